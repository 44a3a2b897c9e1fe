#pragma once
// Registers the RiviViro VOV table with the game factory for kind 15. Called once at start-up.
namespace partner {
void registerRiviViroVOVGameKinds();
} // namespace partner
