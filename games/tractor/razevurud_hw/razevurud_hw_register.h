#pragma once
// Registers the RazevUrud HW table with the game factory for kind 68. Called once at start-up.
namespace tractor {
void registerRazevUrudHWGameKinds();
} // namespace tractor
