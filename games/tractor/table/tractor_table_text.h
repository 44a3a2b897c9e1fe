#pragma once
// What every file of the tractor table reaches for: the global state, and a name or a file name with its
// numbers filled in. The patterns are the code's own, never a text from the server.
#include <string>

#include "core/state/global.h"

namespace tractor {

std::string Format(const char* pattern, int value);
std::string Format(const char* pattern, int a, int b);

} // namespace tractor
