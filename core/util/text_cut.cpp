/*
 * Finds the byte length at which a text can be cut between characters; the string and field
 * variants both rely on that one walk.
 */
#include "core/util/text_cut.h"

#include <cstring>

#include "engine/text_metrics.h"

namespace {

// Length of the GBK character at text[i]: two bytes for a lead byte followed by a trail byte.
std::size_t gbkCharLength(std::string_view text, std::size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // A lead byte that is last or has no valid trail byte counts as one, so the walk still
    // advances.
    if (c < 0x81 || c > 0xFE || i + 1 >= text.size()) return 1;
    const unsigned char t = static_cast<unsigned char>(text[i + 1]);
    if (t < 0x40 || t > 0xFE || t == 0x7F) return 1;
    return 2;
}

} // namespace

std::size_t textCutLength(std::string_view text, std::size_t maxBytes, TextEncoding encoding) {
    if (text.size() <= maxBytes) return text.size();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t n =
            encoding == TextEncoding::Utf8 ? gx::utf8SequenceLength(text, i) : gbkCharLength(text, i);
        // With GBK, two two-byte characters and maxBytes 3, i reaches 2 and stops, since 2 + 2
        // exceeds 3.
        if (i + n > maxBytes) break;
        i += n;
    }
    return i;
}

std::string cutText(std::string_view text, std::size_t maxBytes, TextEncoding encoding) {
    return std::string(text.substr(0, textCutLength(text, maxBytes, encoding)));
}

void copyTextToField(char* field, std::size_t fieldSize, std::string_view text, TextEncoding encoding) {
    if (!field || fieldSize == 0) return;
    std::memset(field, 0, fieldSize);
    const std::size_t zero = text.find('\0');
    if (zero != std::string_view::npos) text = text.substr(0, zero);
    // Holding back one byte keeps the last zero from the memset as the terminator.
    const std::size_t n = textCutLength(text, fieldSize - 1, encoding);
    std::memcpy(field, text.data(), n);
}
