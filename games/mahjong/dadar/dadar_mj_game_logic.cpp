#include "games/mahjong/dadar/dadar_mj_game_logic.h"

namespace mahjong {

namespace {

constexpr uint8_t kMaxBaoResult = 21;
constexpr uint8_t kMaxMagicListed = 8;

// Appends one choice unless the record is full.
void AddChoice(tagOperateWeaveDataDadAr& out, uint8_t a, uint8_t b, uint8_t c, uint8_t d,
               uint8_t weaveIndex) {
    if (out.cbCount >= kMaxDadArChoices) return;
    uint8_t* tiles = out.cbCardData[out.cbCount];
    tiles[0] = a, tiles[1] = b, tiles[2] = c, tiles[3] = d;
    out.cbWeaveIndex[out.cbCount++] = weaveIndex;
}

} // namespace

void DadArMagic::SetBaoResult(uint8_t result) {
    if (result < 1 || result > kMaxBaoResult) return;
    AnalyseBaoResult(result, m_cbMagicMode, m_cbBaoTai);
}

void DadArMagic::AnalyseBaoResult(uint8_t result, uint8_t& mode, uint8_t& tai) {
    if (result < 1 || result > kMaxBaoResult) {
        mode = 0;
        tai = 2;
        return;
    }
    mode = static_cast<uint8_t>((result - 1) % 3);
    tai = static_cast<uint8_t>((result - 1) / 3 + 2);
}

bool DadArMagic::SetMagicCard(uint8_t card) {
    if (m_cbMagicMode == 2 || !tiles::IsValidCard(card)) {
        m_cbMagicCardData = m_cbNextMagicCardData = kNoTile;
        m_cbMagicCardIndex = m_cbNextMagicCardIndex = kNoIndex;
        return false;
    }
    m_cbMagicCardData = card;
    m_cbMagicCardIndex = tiles::SwitchToCardIndex(card);
    SetMagicCardEx();
    return true;
}

void DadArMagic::SetMagicCardEx() {
    if (m_cbMagicMode != 0 || m_cbMagicCardData == kNoTile) return;
    m_cbNextMagicCardData = tiles::GetNextCard(m_cbMagicCardData);
    m_cbNextMagicCardIndex = tiles::SwitchToCardIndex(m_cbNextMagicCardData);
}

bool DadArMagic::IsMagicIndex(uint8_t index) const {
    if (index == kNoIndex) return false;
    if (m_cbMagicMode == 0) return index == m_cbMagicCardIndex || index == m_cbNextMagicCardIndex;
    if (m_cbMagicMode == 1) return index == m_cbMagicCardIndex;
    return false;
}

CDadArMJGameLogic::MagicHand CDadArMJGameLogic::MagicTiles(const uint8_t counts[kMaxIndex]) const {
    MagicHand hand{};
    if (counts == nullptr || m_cbMagicMode == 2) return hand;
    const auto list = [&](uint8_t card, uint8_t index) {
        if (index >= kMaxIndex) return;
        for (uint8_t k = 0; k < counts[index] && hand.count < kMaxMagicListed; ++k)
            hand.tiles[hand.count++] = card;
    };
    list(m_cbMagicCardData, m_cbMagicCardIndex);
    if (m_cbMagicMode == 0) list(m_cbNextMagicCardData, m_cbNextMagicCardIndex);
    return hand;
}

uint8_t CDadArMJGameLogic::GetMagicCard(const uint8_t counts[kMaxIndex], uint8_t out[8]) const {
    if (out == nullptr) return 0;
    const MagicHand hand = MagicTiles(counts);
    for (uint8_t i = 0; i < hand.count; ++i)
        out[i] = hand.tiles[i];
    return hand.count;
}

uint8_t CDadArMJGameLogic::GetMagicCardValid(const uint8_t counts[kMaxIndex]) const {
    if (counts == nullptr) return kNoTile;
    if (m_cbMagicCardIndex < kMaxIndex && counts[m_cbMagicCardIndex] > 0) return m_cbMagicCardData;
    if (m_cbMagicMode == 0 && m_cbNextMagicCardIndex < kMaxIndex && counts[m_cbNextMagicCardIndex] > 0)
        return m_cbNextMagicCardData;
    return kNoTile;
}

// A real tile for a weave: a tile of the set, held, and not of a magic kind. Neighbours computed past
// the end of a suit are no tiles and are never held.
bool CDadArMJGameLogic::HeldPlain(const uint8_t counts[kMaxIndex], uint8_t tile) const {
    if (!IsValidCard(tile)) return false;
    const uint8_t index = SwitchToCardIndex(tile);
    return counts[index] > 0 && !IsMagicIndex(index);
}

uint8_t CDadArMJGameLogic::GetOperateWeaveCard(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t c,
                                               tagOperateWeaveDataDadAr& out, bool fill) const {
    if (counts == nullptr) return 0;
    const MagicHand m = MagicTiles(counts);
    const uint8_t b = m.count;
    tagOperateWeaveDataDadAr ways{};
    const auto add = [&](uint8_t t0, uint8_t t1, uint8_t t2, uint8_t t3) {
        AddChoice(ways, t0, t1, t2, t3, 0);
    };
    const uint8_t held = IsValidCard(c) ? counts[SwitchToCardIndex(c)] : 0;

    switch (kind) {
    case WIK_LEFT:
    case WIK_CENTER:
    case WIK_RIGHT: {
        ways.cbCardCount = 3;
        uint8_t show[4];
        tiles::WeaveTilesShow(kind, c, show);
        const uint8_t x = show[1], y = show[2];
        const bool hx = HeldPlain(counts, x), hy = HeldPlain(counts, y);
        if (hx && hy) add(c, x, y, 0);
        if (b >= 1) {
            if (kind == WIK_RIGHT) {
                if (hx) add(c, x, m.tiles[0], 0);
                if (hy) add(c, m.tiles[0], y, 0);
            } else {
                if (hy) add(c, m.tiles[0], y, 0);
                if (hx) add(c, x, m.tiles[0], 0);
            }
        }
        if (b >= 2) add(c, m.tiles[0], m.tiles[1], 0);
        break;
    }
    case WIK_PENG:
        ways.cbCardCount = 3;
        if (held >= 2) add(c, c, c, 0);
        if (b >= 1 && held >= 1) add(c, c, m.tiles[0], 0);
        if (b >= 2) add(c, m.tiles[0], m.tiles[1], 0);
        break;
    case WIK_GANG:
        ways.cbCardCount = 4;
        if (held >= 3) add(c, c, c, c);
        if (b >= 1 && held >= 2) add(c, c, c, m.tiles[0]);
        if (b >= 2 && held >= 1) add(c, c, m.tiles[0], m.tiles[1]);
        if (b >= 3) add(c, m.tiles[0], m.tiles[1], m.tiles[2]);
        break;
    default:
        return 0;
    }
    if (fill) out = ways;
    return ways.cbCount;
}

uint8_t CDadArMJGameLogic::AnalyseGangCardOperate(const uint8_t counts[kMaxIndex],
                                                  const tagWeaveItemDadAr weaves[], uint8_t weaveCount,
                                                  tagOperateWeaveDataDadAr& out) const {
    out = tagOperateWeaveDataDadAr{};
    if (counts == nullptr) return WIK_NULL;
    const MagicHand m = MagicTiles(counts);
    const uint8_t b = m.count;
    for (uint8_t i = 0; i < kSuitIndexCount; ++i) {
        const uint8_t h = counts[i];
        if (IsMagicIndex(i) || h == 0 || h + b <= 3) continue;
        const uint8_t t = SwitchToCardData(i);
        if (h == 4) AddChoice(out, t, t, t, t, weaveCount);
        if (b >= 1 && h >= 3) AddChoice(out, t, t, t, m.tiles[0], weaveCount);
        if (b >= 2 && h >= 2) AddChoice(out, t, t, m.tiles[0], m.tiles[1], weaveCount);
        if (b >= 3) AddChoice(out, t, m.tiles[0], m.tiles[1], m.tiles[2], weaveCount);
        out.cbCardCount = 4;
    }
    const uint8_t n = weaves == nullptr                    ? 0
                      : weaveCount < Rules().maxWeaveCount ? weaveCount
                                                           : Rules().maxWeaveCount;
    for (uint8_t i = 0; i < n; ++i) {
        const tagWeaveItemDadAr& w = weaves[i];
        if (w.cbWeaveKind != WIK_PENG || !IsValidCard(w.cbCenterCard)) continue;
        const uint8_t h = counts[SwitchToCardIndex(w.cbCenterCard)];
        if (h + b == 0) continue;
        const uint8_t* t = w.cbCardData;
        if (h >= 1) AddChoice(out, t[0], t[1], t[2], w.cbCenterCard, i);
        if (b >= 1) AddChoice(out, t[0], t[1], t[2], m.tiles[0], i);
        out.cbCardCount = 4;
    }
    return out.cbCount > 0 ? WIK_GANG : WIK_NULL;
}

uint8_t CDadArMJGameLogic::GetRealCardInWeave(uint8_t kind, uint8_t c, uint8_t position) {
    uint8_t show[4];
    const uint8_t n = tiles::WeaveTilesShow(kind, c, show);
    return position < n ? show[position] : 0;
}

uint8_t CDadArMJGameLogic::ChangeWeaveCardToSortCard(uint8_t kind, const uint8_t choice[4],
                                                     uint8_t out[4]) const {
    if (choice == nullptr || out == nullptr) return 0;
    uint8_t show[4];
    const uint8_t n = tiles::WeaveTilesShow(kind, choice[0], show);
    if (n == 0) return 0;
    uint8_t marked[4] = {choice[0], 0, 0, 0};
    for (uint8_t p = 1; p < n; ++p)
        marked[p] = static_cast<uint8_t>(show[p] | (IsMagicCard(choice[p]) ? kTileMark : 0));
    static constexpr uint8_t kCentre[3] = {1, 0, 2}, kRight[3] = {1, 2, 0};
    const uint8_t* order = kind == WIK_CENTER ? kCentre : kind == WIK_RIGHT ? kRight : nullptr;
    for (uint8_t p = 0; p < n; ++p)
        out[p] = order != nullptr ? marked[order[p]] : marked[p];
    return n;
}

} // namespace mahjong
