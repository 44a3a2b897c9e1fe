#pragma once
// The engine's console: one line per call, to stderr by default. Services report refused input here
// (a malformed layout, a corrupt settings file) so that a bad file never passes silently; tests install a
// sink to see the lines. Safe from any thread.
#include <functional>
#include <string>

namespace gx {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces the destination of every line (tests capture them); an empty function restores stderr.
using LogSink = std::function<void(const std::string& line)>;
void setLogSink(LogSink sink);

} // namespace gx
