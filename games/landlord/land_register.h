#pragma once
// Registers the landlord game's scene and loading layer with the game factory for kind 104. Called once
// by the application (or a test) at start-up.
namespace landlord {
constexpr unsigned short kKindID = 104;
void registerGameKinds();
} // namespace landlord
