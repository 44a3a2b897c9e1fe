#pragma once
// Registers the RazevUrud SK table with the game factory for kind 82. Called once at start-up.
namespace CSSK {
void registerGameKinds();
} // namespace CSSK
