#include "games/mahjong/zidazo/zidazo_mj_messages.h"

#include <cstring>

namespace mahjong {
namespace {

template <class T> bool Copy(const void* data, uint16_t size, T& out) {
    if (data == nullptr || size < sizeof(T)) return false;
    std::memcpy(&out, data, sizeof(T));
    return true;
}

bool Chair(uint16_t chair, uint16_t players, bool allowNone) {
    if (chair == mjt::kNoChair) return allowNone;
    return chair < players && chair < mjt::kChairs;
}

// Hands of the present chairs: counts within the record, tiles real (0 where the server leaves a hole).
bool Hands(const uint8_t counts[mjt::kChairs], const uint8_t hands[mjt::kChairs][mjt::kMaxHand], uint16_t players,
           bool allowNone) {
    for (int c = 0; c < mjt::kChairs && c < players; ++c) {
        if (counts[c] > mjt::kMaxHand) return false;
        for (int i = 0; i < counts[c]; ++i)
            if (!mjt::IsTileByte(hands[c][i], allowNone)) return false;
    }
    return true;
}

} // namespace

bool ReadZidAzoGameConfig(const void* data, uint16_t size, ZIDAZO_CMD_S_GameConfig& out) {
    return Copy(data, size, out);
}

bool ReadZidAzoGameStart(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameStart& out) {
    ZIDAZO_CMD_S_GameStart r;
    if (!Copy(data, size, r) || !Chair(r.bankerChair, players, false) || !mjt::IsTileByte(r.magicCard, true))
        return false;
    out = r;
    return true;
}

bool ReadZidAzoSendCard(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_SendCard& out) {
    ZIDAZO_CMD_S_SendCard r;
    if (!Copy(data, size, r) || !mjt::ReadSendCard(data, size, players, r.send)) return false;
    out = r;
    return true;
}

bool ReadZidAzoStartLucky(const void* data, uint16_t size, ZIDAZO_CMD_S_StartLucky& out) {
    return Copy(data, size, out);
}

bool ReadZidAzoGameEnd(const void* data, uint16_t size, uint16_t players, ZIDAZO_CMD_S_GameEnd& out) {
    ZIDAZO_CMD_S_GameEnd r;
    if (!Copy(data, size, r) || !Chair(r.provideChair, players, true) || !Chair(r.chengbaoChair, players, true))
        return false;
    if (!Hands(r.handCount, r.hands, players, true)) return false;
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
    if (!Copy(data, size, r)) return false;
    if (!Chair(r.bankerChair, players, false) || !Chair(r.outCardChair, players, true)) return false;
    if (!mjt::IsTileByte(r.magicCard, true) || !mjt::IsTileByte(r.outCard, true)) return false;
    if (!Hands(r.handCount, r.hands, players, false)) return false;
    for (int c = 0; c < mjt::kChairs && c < players; ++c) {
        if (r.discardCount[c] > mjt::kMaxSnapshotDiscards || r.weaveCount[c] > mjt::kMaxWeaves) return false;
        for (int i = 0; i < r.discardCount[c]; ++i)
            if (!mjt::IsTileByte(r.discards[c][i], false)) return false;
        for (int j = 0; j < r.weaveCount[c]; ++j) {
            const WeaveItemNamed w = ZidAzoWeaveAt(r, c, j);
            if ((w.weaveKind & 0x1F) == 0 || !mjt::IsSingleWeaveKind(w.weaveKind) ||
                !mjt::IsTileByte(w.centreCard, false) || !Chair(w.provideUser, players, false))
                return false;
        }
    }
    out = r;
    return true;
}

} // namespace mahjong
