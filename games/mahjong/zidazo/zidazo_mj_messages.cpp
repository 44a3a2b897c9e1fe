#include "games/mahjong/zidazo/zidazo_mj_messages.h"

#include <cstring>

namespace mahjong {
namespace {

using mjt::CopyRecord;
using mjt::IsTableChair;

// The present chairs' hands in full: counts within the record and every tile a real one.
bool WholeHands(const uint8_t counts[mjt::kChairs], const uint8_t hands[mjt::kChairs][mjt::kMaxHand],
                uint16_t players) {
    for (int c = 0; c < mjt::kChairs && c < players; ++c)
        if (counts[c] > mjt::kMaxHand || !mjt::AreTiles(hands[c], counts[c])) return false;
    return true;
}

// The magic tile of a hand, or none: 0xFF (or 0) names no magic tile, as at every magic game of the group.
bool IsMagicByte(uint8_t card) { return card == 0xFF || mjt::IsTileByte(card, true); }

} // namespace

bool ReadZidAzoGameConfig(const void* data, uint16_t size, ZIDAZO_CMD_S_GameConfig& out) {
    return CopyRecord(data, size, out);
}

bool ReadZidAzoGameStart(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameStart& out) {
    ZIDAZO_CMD_S_GameStart r;
    // A magic byte that is not a tile starts a hand without a magic tile; it does not cost the hand.
    if (!CopyRecord(data, size, r) || !IsTableChair(r.bankerChair, players, false)) return false;
    out = r;
    return true;
}

bool ReadZidAzoSendCard(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_SendCard& out) {
    ZIDAZO_CMD_S_SendCard r;
    if (!CopyRecord(data, size, r) || !mjt::ReadSendCard(data, size, players, r.send)) return false;
    out = r;
    return true;
}

bool ReadZidAzoStartLucky(const void* data, uint16_t size, ZIDAZO_CMD_S_StartLucky& out) {
    return CopyRecord(data, size, out);
}

bool ReadZidAzoGameEnd(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameEnd& out) {
    ZIDAZO_CMD_S_GameEnd r;
    if (!CopyRecord(data, size, r) || !IsTableChair(r.provideChair, players, true) ||
        !IsTableChair(r.chengbaoChair, players, true))
        return false;
    if (!mjt::AreHands(r.handCount, r.hands, players)) return false;
    out = r;
    return true;
}

WeaveItemNamed ZidAzoWeaveAt(const ZIDAZO_CMD_S_StatusLucky& r, int chair, int index) {
    WeaveItemNamed w{};
    if (chair >= 0 && chair < mjt::kChairs && index >= 0 && index < mjt::kMaxWeaves)
        std::memcpy(&w, r.weaves[chair][index], sizeof w);
    return w;
}

bool ReadZidAzoStatusLucky(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_StatusLucky& out) {
    ZIDAZO_CMD_S_StatusLucky r;
    if (!CopyRecord(data, size, r)) return false;
    if (!IsTableChair(r.bankerChair, players, false) || !IsTableChair(r.outCardChair, players, true))
        return false;
    if (!IsMagicByte(r.magicCard) || !mjt::IsTileByte(r.outCard, true) ||
        !WholeHands(r.handCount, r.hands, players))
        return false;
    for (int c = 0; c < mjt::kChairs && c < players; ++c) {
        if (r.discardCount[c] > mjt::kMaxSnapshotDiscards || r.weaveCount[c] > mjt::kMaxWeaves ||
            !mjt::AreTiles(r.discards[c], r.discardCount[c]))
            return false;
        for (int j = 0; j < r.weaveCount[c]; ++j) {
            const WeaveItemNamed w = ZidAzoWeaveAt(r, c, j);
            if ((w.weaveKind & 0x1F) == 0 || !mjt::IsSingleWeaveKind(w.weaveKind) ||
                !mjt::IsTileByte(w.centreCard, false) || !IsTableChair(w.provideUser, players, false))
                return false;
        }
    }
    out = r;
    return true;
}

} // namespace mahjong
