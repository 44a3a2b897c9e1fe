#pragma once
// Registers the PingYang SFT table with the game factory for kind 50. Called once at start-up. The
// factory makes loading layers for other kinds only, so the game's loading layer is not registered.
namespace PYSFT {
void registerGameKinds();
} // namespace PYSFT
