#pragma once
// Registers the RereZa SBF table with the game factory for kind 200. Called once by the application (or
// a test) at start-up.
namespace xjsbf {
void registerGameKinds();
} // namespace xjsbf
