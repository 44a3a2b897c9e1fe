#pragma once
// Registers the RerUdo Vivuz table with the game factory for kind 18. Called once at start-up.
namespace partner {
void registerRerUdoFortyGameKinds();
} // namespace partner
