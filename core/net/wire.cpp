#include "core/net/wire.h"

namespace wire {

size_t gbkCut(const char* text, size_t n) {
    size_t i = 0;
    while (i < n) {
        auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
        } else if (b >= 0x81 && b <= 0xFE) {
            // A lead byte whose trail was cut off would make the whole text fail to convert.
            if (i + 1 >= n) break;
            i += 2;
        } else {
            // 0x80 and 0xFF start no character; keep them as single bytes, the converter decides.
            ++i;
        }
    }
    return i;
}

} // namespace wire
