/*
 * Decodes the game's server messages from raw bytes into their structs. Each reader gives
 * ReadRecord the expected size and a function that takes the fields one after another. The order
 * of the reads is therefore the wire layout, and moving or dropping one, skips included, shifts
 * every field after it. A failed read or check makes that function return false. Card values are
 * judged by Rules::LogicValue, the same function the game logic uses.
 */
#include "games/shedding/redizovu_sft/redizovu_sft_messages.h"

#include "games/shedding/redizovu_sft/redizovu_sft_game_logic.h"

namespace DYSFT {
namespace {

// Ties the shared card check to this game's values, so a card counts as known here just when the
// rules know it.
bool Cards(const std::uint8_t* cards, std::size_t n) { return sft::CardsSound(cards, n, &Rules::LogicValue); }

using sft::ReadArray;
using sft::ReadChair;
using sft::ReadRecord;

} // namespace

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kOutCardSize, out, [](wire::Reader& r, CMD_S_OutCard& v) {
        // Flags arrive as bytes and are turned into bool by hand, so any nonzero value means true.
        std::uint8_t mayPass = 0;
        if (!r.u8(v.cbCardCount) || !r.skip(1) || !r.u8(mayPass)) return false;
        v.bMayPass = mayPass != 0;
        if (!ReadChair(r, v.wOutCardUser, false) || !ReadChair(r, v.wCurrentUser, true) || !r.skip(4))
            return false;
        if (!r.u8(v.cbClockSeconds) || !r.skip(3) || !r.i32(v.lTurnScore) || !r.i32(v.lTribute)) return false;
        if (!r.u16(v.wFinishCount) || !r.u16(v.wFirstFinish) || !r.u16(v.wSecondFinish) || !r.skip(4))
            return false;
        // The card block has a fixed length on the wire and is read in full whatever cbCardCount
        // says; reading only the cards in use would misplace the tribute totals.
        if (!r.bytes(v.cbCardData, sft::kMaxCards) || !ReadArray(r, v.lTributeTotal)) return false;
        // The play can be checked only now, as it needs the count from the start of the record
        // together with the cards and finish fields read later.
        return sft::PlayOk(v.cbCardData, v.cbCardCount, &Rules::LogicValue, v.wFinishCount, v.wFirstFinish,
                           v.wSecondFinish);
    });
}

bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kPassCardSize, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        std::uint8_t newTurn = 0, mayPass = 0;
        if (!r.u8(newTurn) || !ReadChair(r, v.wCurrentUser, true) || !ReadChair(r, v.wPassCardUser, false))
            return false;
        if (!r.i32(v.lTurnScore) || !r.skip(1) || !r.u8(v.cbClockSeconds) || !r.skip(8) || !r.u8(mayPass))
            return false;
        // The flags are stored once all reads have succeeded.
        v.bNewTurn = newTurn != 0;
        v.bMayPass = mayPass != 0;
        return true;
    });
}

bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out) {
    return ReadRecord(data, size, kConcludeSize, out, [](wire::Reader& r, CMD_S_GameConclude& v) {
        if (!r.skip(1) || !r.i32(v.lBaseScore) || !ReadArray(r, v.lCoins) || !r.skip(2)) return false;
        // Chairs are read one at a time so that each goes through ReadChair, which a plain array
        // read would not do.
        for (std::uint16_t& c : v.wFinishOrder)
            if (!ReadChair(r, c, true)) return false;
        // The && chain runs from left to right, which keeps the arrays in wire order and stops at
        // the first failed read.
        return ReadArray(r, v.lTotal) && ReadArray(r, v.lGameScore) && ReadArray(r, v.lBombBonus) &&
               ReadArray(r, v.lTribute) && r.bytes(v.cbBankrupt, kChairs);
    });
}

bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kDispatchSize, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!r.i32(v.nDeckPosition) || !r.u8(v.cbDrawnCard) || !ReadChair(r, v.wCurrentUser, false))
            return false;
        for (auto& hand : v.cbHandCard)
            if (!r.bytes(hand, sft::kMaxCards)) return false;
        // The counts follow all the hands on the wire, so they are checked after the cards have
        // been copied.
        if (!r.bytes(v.cbCardCount, kChairs) || !sft::CountsOk(v.cbCardCount)) return false;
        // The position is a zero-based index into the deck, so kDeckCards itself is already out of
        // range.
        if (v.nDeckPosition < 0 || v.nDeckPosition >= kDeckCards) return false;
        // A drawn card of 0 is accepted as it stands; any other must have a value in the rules.
        return v.cbDrawnCard == 0 || Rules::LogicValue(v.cbDrawnCard) != 0;
    });
}

bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out) {
    return ReadRecord(data, size, kFirstOutSize, out,
                      [](wire::Reader& r, CMD_S_FirstOutCard& v) { return r.u8(v.cbClockSeconds); });
}

bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out) {
    return ReadRecord(data, size, kConfigSize, out, [](wire::Reader& r, CMD_S_Config& v) {
        // The whole block is kept in cbRaw, and a second reader then picks the known fields out of
        // that copy.
        if (!r.bytes(v.cbRaw, kConfigSize)) return false;
        wire::Reader f(v.cbRaw, kConfigSize);
        // These reads are not tested one by one; f.ok() answers for them together before the
        // durations are checked.
        f.skip(4);
        f.f32(v.fFlySeconds);
        f.f32(v.fDeckStepSeconds);
        f.f32(v.fHandStepSeconds);
        f.u8(v.cbOutSeconds);
        return f.ok() && sft::SecondsOk(v.fFlySeconds) && sft::SecondsOk(v.fDeckStepSeconds) &&
               sft::SecondsOk(v.fHandStepSeconds);
    });
}

// Restores a game in progress: the turn, the cards on the table, the hand, the card counts and the
// scores.
bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.skip(4) || !ReadChair(r, v.wCurrentUser, true) || !r.u8(v.cbClockSeconds) || !r.skip(3))
            return false;
        if (!r.u16(v.wFinished) || !r.skip(8) || !r.bytes(v.cbTrustee, kChairs)) return false;
        if (!ReadChair(r, v.wTurnUser, true) || !r.u8(v.cbTurnCount) ||
            !r.bytes(v.cbTurnCards, sft::kMaxCards))
            return false;
        if (!r.bytes(v.cbHandCards, sft::kMaxCards) || !r.bytes(v.cbCardCount, kChairs)) return false;
        if (!ReadArray(r, v.lRoomScore) || !r.i32(v.nPlayPhase) || !ReadArray(r, v.lWinScore) ||
            !r.i32(v.lTurnScore))
            return false;
        if (!ReadArray(r, v.lTributeTotal) || !r.bytes(v.cbMayPass, kChairs)) return false;
        // The checks wait until the full record is read. The card counts come first, then the
        // table cards, of which cbTurnCount gives the number.
        if (!sft::CountsOk(v.cbCardCount)) return false;
        return Cards(v.cbTurnCards, v.cbTurnCount);
    });
}

} // namespace DYSFT
