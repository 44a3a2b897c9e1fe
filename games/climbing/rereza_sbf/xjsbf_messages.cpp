#include "games/climbing/rereza_sbf/xjsbf_messages.h"

template struct climbing::EqualBombWire<xjsbf::Layout>;

namespace xjsbf {

EQUAL_BOMB_READERS(Wire)

// Only the SBF table shows a finished player his partner's hand.
bool ReadFriedCards(const void* data, size_t size, Records::FriendCards& out) {
    if (size < kFriedCardsSize) return false;
    climbing::RecordView v(data, size);
    Records::FriendCards r;
    r.chair = v.i32(44);
    if (!Wire::Cards(v, 0, v.u8(41), r.cards) || !climbing::SeatChair(r.chair, kChairs)) return false;
    out = r;
    return true;
}

} // namespace xjsbf
