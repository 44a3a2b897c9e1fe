/*
 * Fills one or two ints into a printf pattern and returns the text.
 */
#include "games/tractor/table/tractor_table_text.h"

#include <cstdio>

namespace tractor {

std::string Format(const char* pattern, int value) {
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string Format(const char* pattern, int a, int b) {
    // Room for 127 characters; snprintf cuts off the rest.
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b);
    return text;
}

} // namespace tractor
