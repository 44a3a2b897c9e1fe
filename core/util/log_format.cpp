#include "core/util/log_format.h"

#include "core/util/text_cut.h"

#include <cstdio>
#include <vector>

std::string formatLogMessage(std::size_t maxBytes, const char* format, va_list args) {
    if (!format) return std::string();
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return std::string();
    // Formatted whole first, so the cut can see where the character at the limit ends.
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return cutText(std::string_view(buf.data(), static_cast<std::size_t>(n)), maxBytes, TextEncoding::Utf8);
}
