#pragma once
// Cutting a text to a byte width without splitting a character, for every fixed text field: a text cut
// in the middle of a character would fail to convert and be lost whole. Used by the wire writers
// (GBK fields), by the records that keep UTF-8 texts, and by the log.
#include <cstddef>
#include <string>
#include <string_view>

enum class TextEncoding { Utf8, Gbk };

// The length of the longest prefix of text that is at most maxBytes long and ends after a whole
// character. Stray bytes that start no valid character count as one byte each.
std::size_t textCutLength(std::string_view text, std::size_t maxBytes, TextEncoding encoding);

// text cut to at most maxBytes bytes at a character boundary.
std::string cutText(std::string_view text, std::size_t maxBytes, TextEncoding encoding);

// Copies text into a fixed field of fieldSize bytes: cut to fieldSize - 1 bytes at a character
// boundary, the rest of the field zero-filled, so the field always ends with a terminating zero. A text
// with an embedded zero ends there.
void copyTextToField(char* field, std::size_t fieldSize, std::string_view text, TextEncoding encoding);
