#pragma once
// Registers the LiangBang table with the game factory for kind 47. Called once by the application (or a
// test) at start-up.
namespace liangbang {
constexpr unsigned short kKindID = 47;
void registerGameKinds();
} // namespace liangbang
