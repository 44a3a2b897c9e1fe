#pragma once
// Lets the modules above the platform core register what the core opens through its entry points: the
// game families their game kinds (with the game factory). Each family that is built into the program is
// registered; one that is not is simply absent, as an unknown kind is. Called once before launch.
void registerAppModules();
