#include "games/shedding/redizovu_sft/redizovu_sft_messages.h"

#include <cmath>
#include <utility>

#include "core/net/wire.h"
#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"

namespace DYSFT {
namespace {

template <typename Record, typename Fill>
bool ReadRecord(const void* data, std::size_t size, std::size_t least, Record& out, Fill fill) {
    if (!data || size < least) return false;
    wire::Reader r(data, size);
    Record v;
    if (!fill(r, v) || !r.ok()) return false;
    out = std::move(v);
    return true;
}

bool Chair(wire::Reader& r, std::uint16_t& out, bool allowNone) {
    return r.u16(out) && sft::ChairOk(out, allowNone);
}

bool Cards(const std::uint8_t* cards, std::size_t n) { return sft::CardsSound(cards, n, &Rules::LogicValue); }

bool Counts(const std::uint8_t (&counts)[kChairs]) {
    for (std::uint8_t c : counts)
        if (c > sft::kMaxCards) return false;
    return true;
}

template <typename T, std::size_t N> bool Array(wire::Reader& r, T (&out)[N]) { return r.array(out, N); }

bool Seconds(float s) { return std::isfinite(s) && s >= 0.f; }

} // namespace

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kOutCardSize, out, [](wire::Reader& r, CMD_S_OutCard& v) {
        std::uint8_t mayPass = 0;
        if (!r.u8(v.cbCardCount) || !r.skip(1) || !r.u8(mayPass)) return false;
        v.bMayPass = mayPass != 0;
        if (!Chair(r, v.wOutCardUser, false) || !Chair(r, v.wCurrentUser, true) || !r.skip(4)) return false;
        if (!r.u8(v.cbClockSeconds) || !r.skip(3) || !r.i32(v.lTurnScore) || !r.i32(v.lTribute)) return false;
        if (!r.u16(v.wFinishCount) || !r.u16(v.wFirstFinish) || !r.u16(v.wSecondFinish) || !r.skip(4)) return false;
        if (!r.bytes(v.cbCardData, sft::kMaxCards) || !Array(r, v.lTributeTotal)) return false;
        if (v.cbCardCount == 0 || !Cards(v.cbCardData, v.cbCardCount)) return false;
        if (v.wFinishCount > kChairs) return false;
        if (v.wFinishCount >= 1 && !sft::ChairOk(v.wFirstFinish, false)) return false;
        return v.wFinishCount < 2 || sft::ChairOk(v.wSecondFinish, false);
    });
}

bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kPassCardSize, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        std::uint8_t newTurn = 0, mayPass = 0;
        if (!r.u8(newTurn) || !Chair(r, v.wCurrentUser, true) || !Chair(r, v.wPassCardUser, false)) return false;
        if (!r.i32(v.lTurnScore) || !r.skip(1) || !r.u8(v.cbClockSeconds) || !r.skip(8) || !r.u8(mayPass))
            return false;
        v.bNewTurn = newTurn != 0;
        v.bMayPass = mayPass != 0;
        return true;
    });
}

bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out) {
    return ReadRecord(data, size, kConcludeSize, out, [](wire::Reader& r, CMD_S_GameConclude& v) {
        if (!r.skip(1) || !r.i32(v.lBaseScore) || !Array(r, v.lCoins) || !r.skip(2)) return false;
        for (std::uint16_t& c : v.wFinishOrder)
            if (!Chair(r, c, true)) return false;
        return Array(r, v.lTotal) && Array(r, v.lGameScore) && Array(r, v.lBombBonus) && Array(r, v.lTribute) &&
               r.bytes(v.cbBankrupt, kChairs);
    });
}

bool ReadChangeTrustee(const void* data, std::size_t size, CMD_S_ChangeTrustee& out) {
    return ReadRecord(data, size, kTrusteeSize, out, [](wire::Reader& r, CMD_S_ChangeTrustee& v) {
        std::uint8_t on = 0;
        if (!Chair(r, v.wChairID, false) || !r.u8(on)) return false;
        v.bTrustee = on != 0;
        return true;
    });
}

bool ReadWinScore(const void* data, std::size_t size, CMD_S_WinScore& out) {
    return ReadRecord(data, size, kWinScoreSize, out,
                      [](wire::Reader& r, CMD_S_WinScore& v) { return Array(r, v.lScore); });
}

bool ReadDrawCard(const void* data, std::size_t size, CMD_S_DrawCard& out) {
    return ReadRecord(data, size, kDrawCardSize, out, [](wire::Reader& r, CMD_S_DrawCard& v) {
        if (!r.bytes(v.cbCard, kChairs)) return false;
        for (std::uint8_t c : v.cbCard)
            if (c != 0 && Rules::LogicValue(c) == 0) return false;
        return true;
    });
}

bool ReadSwapRoomScore(const void* data, std::size_t size, CMD_S_SwapRoomScore& out) {
    return ReadRecord(data, size, kSwapRoomScoreSize, out,
                      [](wire::Reader& r, CMD_S_SwapRoomScore& v) { return Array(r, v.lScore); });
}

bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kDispatchSize, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!r.i32(v.nDeckPosition) || !r.u8(v.cbDrawnCard) || !Chair(r, v.wCurrentUser, false)) return false;
        for (auto& hand : v.cbHandCard)
            if (!r.bytes(hand, sft::kMaxCards)) return false;
        if (!r.bytes(v.cbCardCount, kChairs) || !Counts(v.cbCardCount)) return false;
        if (v.nDeckPosition < 0 || v.nDeckPosition >= kDeckCards) return false;
        return v.cbDrawnCard == 0 || Rules::LogicValue(v.cbDrawnCard) != 0;
    });
}

bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out) {
    return ReadRecord(data, size, kFirstOutSize, out,
                      [](wire::Reader& r, CMD_S_FirstOutCard& v) { return r.u8(v.cbClockSeconds); });
}

bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out) {
    return ReadRecord(data, size, kConfigSize, out, [](wire::Reader& r, CMD_S_Config& v) {
        if (!r.bytes(v.cbRaw, kConfigSize)) return false;
        wire::Reader f(v.cbRaw, kConfigSize);
        f.skip(4);
        f.f32(v.fFlySeconds);
        f.f32(v.fDeckStepSeconds);
        f.f32(v.fHandStepSeconds);
        f.u8(v.cbOutSeconds);
        return f.ok() && Seconds(v.fFlySeconds) && Seconds(v.fDeckStepSeconds) && Seconds(v.fHandStepSeconds);
    });
}

bool ReadStatusFree(const void* data, std::size_t size, CMD_S_StatusFree& out) {
    return ReadRecord(data, size, kStatusFreeSize, out,
                      [](wire::Reader& r, CMD_S_StatusFree& v) { return r.u16(v.wChairID); });
}

bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.skip(4) || !Chair(r, v.wCurrentUser, true) || !r.u8(v.cbClockSeconds) || !r.skip(3)) return false;
        if (!r.u16(v.wFinished) || !r.skip(8) || !r.bytes(v.cbTrustee, kChairs)) return false;
        if (!Chair(r, v.wTurnUser, true) || !r.u8(v.cbTurnCount) || !r.bytes(v.cbTurnCards, sft::kMaxCards))
            return false;
        if (!r.bytes(v.cbHandCards, sft::kMaxCards) || !r.bytes(v.cbCardCount, kChairs)) return false;
        if (!Array(r, v.lRoomScore) || !r.i32(v.nPlayPhase) || !Array(r, v.lWinScore) || !r.i32(v.lTurnScore))
            return false;
        if (!Array(r, v.lTributeTotal) || !r.bytes(v.cbMayPass, kChairs)) return false;
        if (!Counts(v.cbCardCount)) return false;
        return Cards(v.cbTurnCards, v.cbTurnCount);
    });
}

} // namespace DYSFT
