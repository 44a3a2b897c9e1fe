#pragma once
// The wall clock that files' stamps are measured against (FileUtils::nowNs, which tells a file just
// written from one that has stood for a while): the machine's, unless a run installs one of its own for
// a path that must not depend on when it runs. Safe from any thread.
#include <cstdint>

namespace gx {

// Nanoseconds since the epoch.
using FileWallClock = int64_t (*)();
// nullptr restores the machine's clock.
void setFileWallClock(FileWallClock now);

} // namespace gx
