/*
 * Measures and wraps UTF-8 text by a fixed rule instead of a real font: each code point is one
 * font size wide and each line one font size high. utf8SequenceLength() finds where a code point
 * ends, and the splitting, counting, wrapping and measuring all rest on it. wrapText() and
 * measureText() each carry the break rule, so a change in one must be made in the other.
 */
#include "engine/text_metrics.h"

#include <algorithm>

namespace gx {

// A broken sequence counts as one byte, so that a damaged text still advances and measures.
size_t utf8SequenceLength(std::string_view s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 1;
    // C0 and C1 could only begin overlong forms, and F5 upwards lies beyond the last code point,
    // so they count as broken bytes.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4;
    if (n == 1 || i + n > s.size()) return 1;
    // For the bytes E2 82 41 the third is no continuation byte, so E2 counts alone, then 82, then
    // 41: three in all.
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
    return n;
}

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> splitCodePoints(std::string_view utf8) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = utf8SequenceLength(utf8, i);
        out.push_back(utf8.substr(i, n));
        i += n;
    }
    return out;
}

size_t codePointCount(std::string_view utf8) {
    size_t count = 0;
    for (size_t i = 0; i < utf8.size(); i += utf8SequenceLength(utf8, i))
        ++count;
    return count;
}

float advanceOf(float fontSize) { return fontSize; }
float lineHeightOf(float fontSize) { return fontSize; }

float textWidth(std::string_view utf8, float fontSize) {
    return static_cast<float>(codePointCount(utf8)) * advanceOf(fontSize);
}

std::vector<std::string> wrapText(std::string_view utf8, float fontSize, float wrapWidth) {
    std::vector<std::string> lines;
    if (utf8.empty()) return lines;
    const float advance = advanceOf(fontSize);
    std::string line;
    float width = 0.f;
    for (std::string_view cp : splitCodePoints(utf8)) {
        if (cp == "\n") {
            lines.push_back(std::move(line));
            // A moved-from string has no promised content, so it is cleared before reuse.
            line.clear();
            width = 0.f;
            continue;
        }
        // At size 20 and wrap width 50, "abcde" breaks into "ab", "cd" and "e", since 40 + 20 >
        // 50. The empty check lets a line take one code point even when that is wider than the
        // limit.
        if (wrapWidth > 0.f && !line.empty() && width + advance > wrapWidth) {
            lines.push_back(std::move(line));
            line.clear();
            width = 0.f;
        }
        line.append(cp);
        width += advance;
    }
    // Text ending in a newline therefore ends with an empty line.
    lines.push_back(std::move(line));
    return lines;
}

// Walks the text as wrapText breaks it, counting instead of copying: every widget measures its text on
// each change, and a table sets hundreds of them as it starts.
TextExtent measureText(std::string_view utf8, float fontSize, float wrapWidth) {
    TextExtent e;
    if (utf8.empty()) return e;
    const float advance = advanceOf(fontSize);
    size_t longest = 0, count = 0;
    float width = 0.f;
    int lines = 1;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = utf8SequenceLength(utf8, i);
        const bool lineBreak = n == 1 && utf8[i] == '\n';
        i += n;
        if (lineBreak || (wrapWidth > 0.f && count > 0 && width + advance > wrapWidth)) {
            longest = std::max(longest, count);
            ++lines;
            count = 0;
            width = 0.f;
            // A newline takes no room, but a code point that caused a wrap must still be counted
            // on the new line.
            if (lineBreak) continue;
        }
        ++count;
        width += advance;
    }
    longest = std::max(longest, count);
    e.width = static_cast<float>(longest) * advance;
    e.lines = lines;
    e.height = static_cast<float>(e.lines) * lineHeightOf(fontSize);
    return e;
}

} // namespace gx
