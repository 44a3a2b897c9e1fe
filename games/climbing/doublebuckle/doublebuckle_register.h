#pragma once
// Registers the DoubleBuckle table with the game factory for kind 39. Called once by the application
// (or a test) at start-up.
namespace doublebuckle {
constexpr unsigned short kKindID = 39;
void registerGameKinds();
} // namespace doublebuckle
