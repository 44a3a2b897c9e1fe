#include "games/tractor/table/tractor_messages.h"

#include <algorithm>
#include <cstring>

#include "games/tractor/common/tractor_game_logic.h"

namespace tractor::msg {

namespace {

uint32_t U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

int32_t I32(const uint8_t* p) { return static_cast<int32_t>(U32(p)); }

void PutI32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

uint8_t CardOrEmpty(uint8_t card) { return rules::IsValidCard(card) ? card : 0; }

} // namespace

bool ReadModeConfig(const void* data, std::size_t size, ModeConfig& out) {
    if (!data || size < kModeConfigSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    for (int i = 0; i < kClockCount; ++i)
        out.seconds[i] = U32(p + 4 * i);
    return true;
}

bool ReadDispatchCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                      int handSize, DispatchCard& out) {
    if (!data || size < DispatchSize(shape) || shape.dealChairs > kMaxChairs || shape.dealStride > kMaxHand)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    DispatchCard d;
    d.faceUpIndex = U32(p);
    d.startChair = U32(p + 8);
    if (d.startChair >= static_cast<uint32_t>(chairCount)) return false;
    d.faceUpCard = CardOrEmpty(p[12]);
    const uint8_t* counts = p + 13 + static_cast<std::size_t>(shape.dealChairs) * shape.dealStride;
    for (int c = 0; c < shape.dealChairs; ++c) {
        // A chair beyond the table holds nothing, whatever the record says.
        const uint8_t count = c < chairCount ? counts[c] : 0;
        if (count > handSize || count > shape.dealStride) return false;
        d.counts[c] = count;
        for (int i = 0; i < count; ++i)
            d.hands[c][i] = CardOrEmpty(p[13 + c * shape.dealStride + i]);
    }
    out = d;
    return true;
}

bool ReadCallScoreNotify(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         CallScoreNotify& out) {
    if (!data || size < shape.callNotifySize || size < 16) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    CallScoreNotify n;
    n.seconds = I32(p);
    n.chair = I32(p + 4);
    n.lowest = I32(p + 8);
    n.highest = I32(p + 12);
    n.noPass = shape.callNotifySize > 16 ? p[16] : 0;
    if (n.chair < 0 || n.chair >= chairCount) return false;
    out = n;
    return true;
}

bool ReadCallScoreInfo(const void* data, std::size_t size, int chairCount, CallScoreInfo& out) {
    if (!data || size < kCallScoreInfoSize) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    CallScoreInfo info;
    // Only the low 16 bits name the user.
    info.chair = static_cast<int32_t>(U32(p) & 0xFFFF);
    info.score = I32(p + 4);
    if (info.chair >= chairCount) return false;
    out = info;
    return true;
}

bool ReadChoosePlusColor(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                         int bottomSize, ChoosePlusColor& out) {
    if (!data || size < ChoosePlusSize(shape) || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    ChoosePlusColor c;
    c.seconds = I32(p);
    c.banker = I32(p + 4);
    c.score = I32(p + 8);
    if (c.banker < 0 || c.banker >= chairCount) return false;
    if (shape.bottomWithChoice) {
        c.bottomCount = p[12 + shape.bottomField];
        if (c.bottomCount > bottomSize || c.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < c.bottomCount; ++i)
            c.bottom[i] = CardOrEmpty(p[12 + i]);
    }
    out = c;
    return true;
}

bool ReadSwapBottomCard(const void* data, std::size_t size, const MessageShape& shape, int chairCount,
                        int bottomSize, SwapBottomCard& out) {
    if (!data || size < SwapBottomSize(shape) || shape.bottomField > 9) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    SwapBottomCard s;
    s.seconds = I32(p);
    if (shape.bottomWithChoice) {
        s.trump = I32(p + 4);
        s.surrender = p[8] != 0;
    } else {
        s.banker = I32(p + 4);
        s.trump = I32(p + 8);
        if (s.banker < 0 || s.banker >= chairCount) return false;
        s.bottomCount = p[12 + shape.bottomField];
        if (s.bottomCount > bottomSize || s.bottomCount > shape.bottomField) return false;
        for (int i = 0; i < s.bottomCount; ++i)
            s.bottom[i] = CardOrEmpty(p[12 + i]);
    }
    // The colour names pictures, voices and the sort of every hand.
    if (s.trump < 0 || s.trump > 3) return false;
    out = s;
    return true;
}

bool ReadBankerCards(const void* data, std::size_t size, const MessageShape& shape, BankerCards& out) {
    if (!data || size < BankerCardsSize(shape) || shape.dealStride > kMaxHand || shape.bottomField > 9)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    BankerCards b;
    for (int i = 0; i < shape.dealStride; ++i)
        b.hand[i] = CardOrEmpty(p[i]);
    for (int i = 0; i < shape.bottomField; ++i)
        b.bottom[i] = CardOrEmpty(p[shape.dealStride + i]);
    out = b;
    return true;
}

std::vector<uint8_t> ChoosePlus(uint8_t colour) { return {colour}; }

std::vector<uint8_t> SwapBottom(const MessageShape& shape, const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out(SwapBottomRequestSize(shape), 0);
    const uint8_t taken = std::min<uint8_t>(count, static_cast<uint8_t>(shape.bottomField));
    if (cards) std::copy(cards, cards + taken, out.begin());
    out.back() = cards ? count : 0;
    return out;
}

std::vector<uint8_t> CallScore(int32_t score) {
    std::vector<uint8_t> out;
    PutI32(out, score);
    return out;
}

std::vector<uint8_t> CancelTrustee() { return {0}; }

std::vector<uint8_t> OutCard(const uint8_t* cards, uint8_t count) {
    std::vector<uint8_t> out{count};
    out.insert(out.end(), cards, cards + count);
    return out;
}

} // namespace tractor::msg
