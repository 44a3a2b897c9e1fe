#pragma once
// Registers the RediZovuDodeDa table with the game factory for kind 81. Called once at
// start-up.
namespace tractor {
void registerRediZovuDodeDaGameKinds();
} // namespace tractor
