#include "games/partner/table/partner_messages.h"

namespace partner::msg {

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::optional<Trustee> ReadTrustee(const void* data, uint16_t size, bool wideFlag) {
    const uint16_t need = wideFlag ? 6 : 3;
    if (!data || size < need) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return Trustee{Le16(p), wideFlag ? Le32(p + 2) != 0 : p[2] != 0};
}

std::optional<UserLeave> ReadUserLeave(const void* data, uint16_t size) {
    if (!data || size < 2) return std::nullopt;
    return UserLeave{Le16(static_cast<const uint8_t*>(data))};
}

std::optional<StandUp> ReadStandUp(const void* data, uint16_t size) {
    if (!data || size < kStandUpSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    return StandUp{Le32(p), Le32(p + 4), Le16(p + 8)};
}

} // namespace partner::msg
