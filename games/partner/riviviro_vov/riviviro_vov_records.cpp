/*
 * Decodes three server records from raw bytes at fixed offsets into plain structs. Each reader
 * rejects a null pointer or a short buffer before touching an offset, fills its struct, then tests
 * the cards, seats and codes, so a caller gets a checked struct or nullopt.
 */
#include "games/partner/riviviro_vov/riviviro_vov_records.h"

#include <cstring>

#include "games/partner/table/partner_messages.h"

namespace vov {

namespace {

using partner::msg::IsCardOrHidden;
using partner::msg::Le16;

bool SeatOrNone(const partner::TableSettings& s, uint8_t seat) { return seat == 255 || seat < s.seats; }

} // namespace

std::optional<ViewQiao> ReadViewQiao(const partner::TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < kViewQiaoSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    ViewQiao r{};
    r.acted = Le16(p);
    r.turn = Le16(p + 2);
    r.hasActed = p[6] != 0;
    r.cards[0] = p[7];
    r.cards[1] = p[8];
    r.count = p[9];
    std::memcpy(r.qiaoEnable, p + 10, 6);
    std::memcpy(r.dogEnable, p + 16, 6);
    r.seconds = p[51];
    r.banker = p[52];
    r.trumpCode = p[53];
    r.knocked = p[54] != 0;
    r.jokerPicture = p[55] != 0;
    r.stage = p[56];
    r.over = p[57] != 0;
    r.qiaoChair = p[58];
    r.qiaoCode = p[59];
    if (!IsCardOrHidden(r.cards[0]) || !IsCardOrHidden(r.cards[1]) || !SeatOrNone(s, r.banker))
        return std::nullopt;
    // The trump code is tested only once a knock is flagged; before that, a value such as 255
    // passes through.
    if (r.knocked && r.trumpCode > 5) return std::nullopt;
    // Chair and code of the final knock count only when over is set, and 255 is accepted in both.
    if (r.over && (!SeatOrNone(s, r.qiaoChair) || (r.qiaoCode > 5 && r.qiaoCode != 255))) return std::nullopt;
    return r;
}

std::optional<ViewChooseColor> ReadViewChooseColor(const partner::TableSettings& s, const void* data,
                                                   uint16_t size) {
    if (!data || size < kViewChooseColorSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    ViewChooseColor r{};
    r.seat = Le16(p);
    r.count = p[2];
    r.seconds = p[3];
    std::memcpy(r.allowed, p + 33, 6);
    r.restrict = p[39] != 0;
    if (r.seat >= s.seats) return std::nullopt;
    return r;
}

std::optional<SelectDog> ReadSelectDog(const partner::TableSettings& s, const void* data, uint16_t size) {
    if (!data || size < kSelectDogSize) return std::nullopt;
    const auto* p = static_cast<const uint8_t*>(data);
    // The initialiser is positional: bytes 3, 5, 36, 37 and 38 must follow the member order of
    // SelectDog.
    SelectDog r{p[3], p[5], p[36], p[37], Le16(p + 38)};
    // 254 and 255 are no cards, yet they are accepted as values of the call.
    const bool called = IsCardOrHidden(r.card) || r.card == 254 || r.card == 255;
    if (!called || r.trumpCode > 5 || r.dogSeat >= s.seats || r.leader >= s.seats) return std::nullopt;
    return r;
}

} // namespace vov
