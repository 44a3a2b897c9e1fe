#pragma once
// Registers the RiviViro 510K table with the game factory for kind 45. Called once by the application (or
// a test) at start-up.
namespace riviviro_510k {
constexpr unsigned short kKindID = 45;
void registerGameKinds();
} // namespace riviviro_510k
