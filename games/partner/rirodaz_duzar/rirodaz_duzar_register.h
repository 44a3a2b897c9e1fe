#pragma once
// Registers the RirOdaz DuZar table with the game factory for kind 16. Called once at start-up.
namespace partner {
void registerRirOdazDuZarGameKinds();
} // namespace partner
