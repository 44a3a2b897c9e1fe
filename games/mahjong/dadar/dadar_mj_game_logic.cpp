/*
 * Holds the magic settings of a hand and uses them to list the ways an operation can be made. A
 * bao result sets mode and stake, and the magic tile must be set after it, because setting the
 * tile reads the mode. From then on the index test and the list of magic tiles held are handed to
 * the shared magic_choices functions, which work out the choices.
 */
#include "games/mahjong/dadar/dadar_mj_game_logic.h"

namespace mahjong {

namespace {

// Three modes at each of seven stakes, 2 to 8.
constexpr uint8_t kMaxBaoResult = 21;
// Two magic tiles of four copies each; it is also the size callers must give the out array of
// GetMagicCard.
constexpr uint8_t kMaxMagicListed = 8;

} // namespace

void DadArMagic::SetBaoResult(uint8_t result) {
    // Checked here as well, because AnalyseBaoResult would overwrite the mode and stake in force
    // with its defaults.
    if (result < 1 || result > kMaxBaoResult) return;
    AnalyseBaoResult(result, m_cbMagicMode, m_cbBaoTai);
}

void DadArMagic::AnalyseBaoResult(uint8_t result, uint8_t& mode, uint8_t& tai) {
    if (result < 1 || result > kMaxBaoResult) {
        mode = 0;
        tai = 2;
        return;
    }
    // Result 5 gives mode 4 % 3 = 1 at stake 4 / 3 + 2 = 3; result 21 gives mode 2 at stake 8.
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
    // The successor wraps within its ring, so 0x37 brings in 0x35. A flower has none: the 255
    // returned converts to kNoIndex, leaving a single magic tile.
    m_cbNextMagicCardData = tiles::GetNextCard(m_cbMagicCardData);
    m_cbNextMagicCardIndex = tiles::SwitchToCardIndex(m_cbNextMagicCardData);
}

bool DadArMagic::IsMagicIndex(uint8_t index) const {
    // Unset magic slots also hold kNoIndex, so without this test a byte that is no tile would
    // count as magic.
    if (index == kNoIndex) return false;
    if (m_cbMagicMode == 0) return index == m_cbMagicCardIndex || index == m_cbNextMagicCardIndex;
    if (m_cbMagicMode == 1) return index == m_cbMagicCardIndex;
    return false;
}

CDadArMJGameLogic::MagicHand CDadArMJGameLogic::MagicTiles(const uint8_t counts[kMaxIndex]) const {
    MagicHand hand{};
    if (counts == nullptr || m_cbMagicMode == 2) return hand;
    const auto list = [&](uint8_t card, uint8_t index) {
        // Skips a magic tile that is not set, whose index of 255 lies outside counts.
        if (index >= kMaxIndex) return;
        for (uint8_t k = 0; k < counts[index] && hand.count < kMaxMagicListed; ++k)
            hand.tiles[hand.count++] = card;
    };
    list(m_cbMagicCardData, m_cbMagicCardIndex);
    // The mode is tested because in mode 1 the second tile may still hold an earlier value.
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
    // The chosen tile takes precedence; its successor is reported only when the hand holds no copy
    // of the chosen one.
    if (m_cbMagicCardIndex < kMaxIndex && counts[m_cbMagicCardIndex] > 0) return m_cbMagicCardData;
    if (m_cbMagicMode == 0 && m_cbNextMagicCardIndex < kMaxIndex && counts[m_cbNextMagicCardIndex] > 0)
        return m_cbNextMagicCardData;
    return kNoTile;
}

// The ways themselves are the common design of weaves with magic tiles standing in; this game lists the
// one-magic ways of a chi with the tile highest with the last place filled first.
uint8_t CDadArMJGameLogic::GetOperateWeaveCard(const uint8_t counts[kMaxIndex], uint8_t kind, uint8_t c,
                                               tagOperateWeaveDataDadAr& out, bool fill) const {
    if (counts == nullptr) return 0;
    return magic_choices::WeaveChoices(
        counts, kind, c, MagicTiles(counts), [this](uint8_t i) { return IsMagicIndex(i); },
        magic_choices::ChiOrder::RightFillsLastPlace, out, fill);
}

uint8_t CDadArMJGameLogic::AnalyseGangCardOperate(const uint8_t counts[kMaxIndex],
                                                  const tagWeaveItemDadAr weaves[], uint8_t weaveCount,
                                                  tagOperateWeaveDataDadAr& out) const {
    if (counts == nullptr) {
        // Emptied so that the caller reads zero choices and not those of an earlier call.
        out = tagOperateWeaveDataDadAr{};
        return WIK_NULL;
    }
    return magic_choices::GangChoices(counts, weaves, weaveCount, Rules().maxWeaveCount, MagicTiles(counts),
                                      [this](uint8_t i) { return IsMagicIndex(i); }, out);
}

uint8_t CDadArMJGameLogic::GetRealCardInWeave(uint8_t kind, uint8_t c, uint8_t position) {
    return magic_choices::RealCardInWeave(kind, c, position);
}

uint8_t CDadArMJGameLogic::ChangeWeaveCardToSortCard(uint8_t kind, const uint8_t choice[4],
                                                     uint8_t out[4]) const {
    return magic_choices::SortedWeave(kind, choice, [this](uint8_t t) { return IsMagicCard(t); }, out);
}

} // namespace mahjong
