#pragma once
// Registers the REZAV table and its friend-room rule panel with the game factory for kind 42. Called once at
// start-up.
namespace tractor {
void registerREZAVGameKinds();
} // namespace tractor
