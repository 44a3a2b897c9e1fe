#pragma once
// Registers the RereZa DodeDa table with the game factory for kind 17. Called once at start-up.
namespace partner {
void registerRereZaDodeDaGameKinds();
} // namespace partner
