#pragma once
// Lets the modules above the platform core register what the core opens through its entry points: the
// frame its maker, the lobby its scenes and common dialogs, the game families their game kinds (with the
// game factory). Called once before launch.
void registerAppModules();
