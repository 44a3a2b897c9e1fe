#pragma once
// Registers the DaTong table for its game kind.
namespace datong {
void registerGameKinds();
} // namespace datong
