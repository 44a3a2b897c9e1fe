#include "tests/support/partner_records.h"

namespace qmtest::partner {

void put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

Bytes trustee(uint16_t chair, bool on, bool wideFlag) {
    Bytes b;
    put16(b, chair);
    if (wideFlag)
        put32(b, on ? 1u : 0u);
    else
        b.push_back(on ? 1 : 0);
    return b;
}

Bytes userLeave(uint16_t chair) {
    Bytes b;
    put16(b, chair);
    return b;
}

Bytes standUp(uint32_t number, uint32_t userId, uint16_t chair) {
    Bytes b;
    put32(b, number);
    put32(b, userId);
    put16(b, chair);
    return b;
}

} // namespace qmtest::partner
