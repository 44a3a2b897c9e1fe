/*
 * Keeps the two magic tiles as a pair and answers which slots they make wild, widening a flower
 * magic to its group; the count per magic rests on the same test.
 */
#include "games/mahjong/pingyang/pingyang_mj_game_logic.h"

namespace mahjong {

namespace {

// Flower group of a flower index: 0 for 0x41-0x44, 1 for 0x45-0x48, -1 for anything else.
int FlowerGroup(uint8_t index) {
    if (index >= 34 && index <= 37) return 0;
    if (index >= 38 && index <= 41) return 1;
    return -1;
}

} // namespace

bool PingYangMagic::SetMagicCard(uint8_t first, uint8_t second) {
    // One bad tile clears both, so the pair is never half set.
    if (!tiles::IsValidCard(first) || !tiles::IsValidCard(second)) {
        m_cbMagicCardData = m_cbMagicCardData2 = kNoTile;
        m_cbMagicCardIndex[0] = m_cbMagicCardIndex[1] = kNoIndex;
        return false;
    }
    m_cbMagicCardData = first;
    m_cbMagicCardData2 = second;
    m_cbMagicCardIndex[0] = tiles::SwitchToCardIndex(first);
    m_cbMagicCardIndex[1] = tiles::SwitchToCardIndex(second);
    return true;
}

bool PingYangMagic::IsMagicIndex(uint8_t index, uint8_t which) const {
    if (which > 1) return false;
    const uint8_t magic = m_cbMagicCardIndex[which];
    if (magic == kNoIndex) return false;
    const int group = FlowerGroup(magic);
    // With magic index 35, indices 34 to 37 match and 38 does not.
    if (group >= 0) return FlowerGroup(index) == group;
    return index == magic;
}

bool PingYangMagic::IsSameMagicCard() const {
    const uint8_t a = m_cbMagicCardIndex[0], b = m_cbMagicCardIndex[1];
    // Flowers are compared by group: 34 and 36 are the same magic, 36 and 38 are not.
    if (a > 33 && b > 33) return FlowerGroup(a) == FlowerGroup(b);
    return a == b;
}

uint8_t CPingYangMJGameLogic::GetMagicCount(const uint8_t counts[kMaxIndex], uint8_t which) const {
    if (counts == nullptr) return 0;
    uint8_t n = 0;
    // When both magics are the same, either `which` gives the same count, so adding the two would
    // count the tiles twice.
    for (uint8_t i = 0; i < kSuitIndexCount; ++i)
        if (IsMagicIndex(i, which)) n = static_cast<uint8_t>(n + counts[i]);
    return n;
}

} // namespace mahjong
