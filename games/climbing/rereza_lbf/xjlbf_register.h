#pragma once
// Registers the RereZa LBF table with the game factory for kind 56. Called once by the application (or
// a test) at start-up.
namespace xjlbf {
void registerGameKinds();
} // namespace xjlbf
