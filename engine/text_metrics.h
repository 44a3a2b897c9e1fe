#pragma once
// Deterministic text metrics in place of a font renderer: every code point advances by the font size, and
// a line is the font size high. Widths, wrapping and measured sizes are then exact numbers that tests
// can state (a 5-character text at size 24 is 120 points wide).
#include <string>
#include <string_view>
#include <vector>

namespace gx {

struct TextExtent {
    float width = 0.f;
    float height = 0.f;
    int lines = 0;
};

// Length of the UTF-8 sequence starting at s[i] (i < s.size()), or 1 when it is broken or cut off.
size_t utf8SequenceLength(std::string_view s, size_t i);

// Code points of a UTF-8 text; each byte of a broken sequence counts as one.
size_t codePointCount(std::string_view utf8);
// The UTF-8 text split into code points (a broken byte stands alone).
std::vector<std::string_view> splitCodePoints(std::string_view utf8);

float advanceOf(float fontSize);
float lineHeightOf(float fontSize);
// Width of one line (ignores line breaks).
float textWidth(std::string_view utf8, float fontSize);

// Lines after breaking at '\n' and, with wrapWidth > 0, before any code point that would pass the width
// (no spaces needed: the chat's texts break anywhere). Each line keeps at least one code point.
std::vector<std::string> wrapText(std::string_view utf8, float fontSize, float wrapWidth = 0.f);
// Size of the wrapped text: the widest line, and lines times the line height. An empty text is 0 x 0.
TextExtent measureText(std::string_view utf8, float fontSize, float wrapWidth = 0.f);

} // namespace gx
