#include "games/mahjong/rereza/xjmj_game_logic.h"

namespace mahjong {

namespace {

constexpr uint8_t kMaxMagicListed = 7;

bool Held(const uint8_t counts[kMaxIndex], uint8_t index) {
    return index < kSuitIndexCount && counts[index] > 0;
}

} // namespace

void XjmjMagic::SetMagicCard(uint8_t card, uint8_t slot) {
    if (slot > 1) return;
    if (!tiles::IsValidCard(card)) {
        m_cbMagicCardData[slot] = kNoTile;
        m_cbMagicCardIndex[slot] = kNoIndex;
        return;
    }
    m_cbMagicCardData[slot] = card;
    m_cbMagicCardIndex[slot] = tiles::SwitchToCardIndex(card);
}

uint8_t CXjmjGameLogic::GetMagicCount(const uint8_t counts[kMaxIndex]) const {
    if (counts == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t slot = 0; slot < 2; ++slot)
        if (m_cbMagicCardIndex[slot] < kMaxIndex)
            n = static_cast<uint8_t>(n + counts[m_cbMagicCardIndex[slot]]);
    return n;
}

uint8_t CXjmjGameLogic::GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[]) const {
    if (counts == nullptr || out == nullptr) return 0;
    uint8_t n = 0;
    for (uint8_t slot = 0; slot < 2; ++slot) {
        const uint8_t index = m_cbMagicCardIndex[slot];
        if (!Held(counts, index)) continue;
        for (uint8_t k = 0; k < counts[index] && n < kMaxMagicListed; ++k)
            out[n++] = m_cbMagicCardData[slot];
    }
    return n;
}

uint8_t CXjmjGameLogic::GetMagicCardValid(const uint8_t counts[kMaxIndex]) const {
    if (counts == nullptr) return kNoTile;
    for (uint8_t slot = 0; slot < 2; ++slot)
        if (Held(counts, m_cbMagicCardIndex[slot])) return m_cbMagicCardData[slot];
    return kNoTile;
}

} // namespace mahjong
