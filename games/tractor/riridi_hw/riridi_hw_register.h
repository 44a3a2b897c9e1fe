#pragma once
// Registers the RiriDi HW table with the game factory for kind 150. Called once at start-up.
namespace tractor {
void registerRiriDiHWGameKinds();
} // namespace tractor
