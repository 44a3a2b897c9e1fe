/*
 * Decodes the game's server messages from raw bytes into their structs. Each reader gives
 * ReadRecord the expected record size and a callback that takes the fields in wire order, and a
 * false from the callback marks the record as bad. Skips step over bytes that are not kept. Checks
 * that need several fields, such as a card list with its count, come after those fields are read.
 */
#include "games/shedding/pingyang_sft/pingyang_sft_messages.h"

#include "games/shedding/pingyang_sft/pingyang_sft_game_logic.h"

namespace PYSFT {
namespace {

using sft::ReadArray;
using sft::ReadChair;
using sft::ReadRecord;

// Binds the shared card check to this game's card values, so the readers below need only a list
// and its length.
bool Cards(const std::uint8_t* cards, std::size_t n) { return sft::CardsSound(cards, n, &Rules::LogicValue); }

// Any non-zero byte counts as true, and out is left unchanged when the read fails.
bool Flag(wire::Reader& r, bool& out) {
    std::uint8_t b = 0;
    if (!r.u8(b)) return false;
    out = b != 0;
    return true;
}

} // namespace

// The order of the conditions is the wire order. Short-circuit evaluation runs them left to right,
// so moving one would shift every field after it.
bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kOutCardSize, out, [](wire::Reader& r, CMD_S_OutCard& v) {
        if (!r.u8(v.cbCardCount) || !ReadChair(r, v.wCurrentUser, true) || !Flag(r, v.bFei) ||
            !Flag(r, v.bNormalTurn) || !ReadChair(r, v.wOutCardUser, false))
            return false;
        if (!r.i32(v.lTurnScore) || !r.u16(v.wFinishCount) || !r.u16(v.wFirstScore) || !r.skip(2))
            return false;
        if (!r.u8(v.cbClockSeconds) || !r.skip(3) || !r.i32(v.lTribute) || !r.u16(v.wFirstFinish) ||
            !r.u16(v.wSecondFinish) || !r.skip(4))
            return false;
        if (!r.bytes(v.cbFeiAllowed, kChairs) || !r.bytes(v.cbCardData, sft::kMaxCards) ||
            !ReadArray(r, v.lTributeTotal))
            return false;
        // Runs last because it weighs the cards and their count against the finish fields, which
        // lie in different places in the record.
        return sft::PlayOk(v.cbCardData, v.cbCardCount, &Rules::LogicValue, v.wFinishCount, v.wFirstFinish,
                           v.wSecondFinish);
    });
}

bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kPassCardSize, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        return Flag(r, v.bNewTurn) && ReadChair(r, v.wCurrentUser, true) &&
               ReadChair(r, v.wPassCardUser, false) && r.i32(v.lTurnScore) && Flag(r, v.bNormalTurn) &&
               r.u8(v.cbClockSeconds) && r.skip(3) && Flag(r, v.bFirstScore) && r.u16(v.wFirstScore);
    });
}

// A finish count above kChairs is lowered to kChairs instead of failing the record, so the rest of
// the result can still be used.
bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out) {
    return ReadRecord(data, size, kConcludeSize, out, [](wire::Reader& r, CMD_S_GameConclude& v) {
        if (!r.u8(v.cbResultKind) || !r.skip(1) || !r.i32(v.lBaseScore) || !ReadArray(r, v.lCoins) ||
            !ReadArray(r, v.lBonus) || !r.u16(v.wFinishCount))
            return false;
        // Every slot is read whatever wFinishCount says, because the totals follow the full array.
        // Stopping at the count would read leftover chairs as scores.
        for (std::uint16_t& c : v.wFinishOrder)
            if (!ReadChair(r, c, true)) return false;
        if (!ReadArray(r, v.lTotal) || !ReadArray(r, v.lGameScore)) return false;
        // Only the listed finishers are read from the order.
        if (v.wFinishCount > kChairs) v.wFinishCount = kChairs;
        return true;
    });
}

bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kDispatchSize, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!ReadChair(r, v.wCurrentUser, false)) return false;
        for (auto& hand : v.cbHandCard)
            if (!r.bytes(hand, sft::kMaxCards)) return false;
        // The counts come after all the hands on the wire, so they can be checked only at this
        // point.
        return r.bytes(v.cbCardCount, kChairs) && sft::CountsOk(v.cbCardCount);
    });
}

bool ReadShowKings(const void* data, std::size_t size, CMD_S_ShowKings& out) {
    return ReadRecord(data, size, kShowKingsSize, out, [](wire::Reader& r, CMD_S_ShowKings& v) {
        if (!ReadArray(r, v.lTributeTotal) || !r.bytes(v.cbShowCount, kChairs)) return false;
        for (auto& shown : v.cbShowCards)
            if (!r.bytes(shown, sft::kMaxCards)) return false;
        // Must come before the loop below, which uses each count as the length of a card list.
        if (!sft::CountsOk(v.cbShowCount)) return false;
        for (int c = 0; c < kChairs; ++c)
            if (!Cards(v.cbShowCards[c], v.cbShowCount[c])) return false;
        return true;
    });
}

bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out) {
    return ReadRecord(data, size, kFirstOutSize, out,
                      [](wire::Reader& r, CMD_S_FirstOutCard& v) { return r.u8(v.cbClockSeconds); });
}

// The count follows the card array here, so the full array is read first and the cards are checked
// at the end, over the first cbCardCount entries.
bool ReadFriedCards(const void* data, std::size_t size, CMD_S_FriedCards& out) {
    return ReadRecord(data, size, kFriedCardsSize, out, [](wire::Reader& r, CMD_S_FriedCards& v) {
        return r.bytes(v.cbCardData, sft::kMaxCards) && r.u8(v.cbCardCount) &&
               ReadChair(r, v.wChairID, false) && Cards(v.cbCardData, v.cbCardCount);
    });
}

// Both step times must pass SecondsOk, otherwise the whole configuration is refused.
bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out) {
    return ReadRecord(data, size, kConfigSize, out, [](wire::Reader& r, CMD_S_Config& v) {
        return r.f32(v.fDeckStepSeconds) && r.f32(v.fHandStepSeconds) && r.u8(v.cbOutSeconds) &&
               sft::SecondsOk(v.fDeckStepSeconds) && sft::SecondsOk(v.fHandStepSeconds);
    });
}

// Restores a game in progress. Five skips step over 4, 3, 8, 12 and 54 bytes, 81 in all. They hold
// the later fields in place, so a newly read field must take its bytes out of the skip that covers
// it.
bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.skip(4) || !ReadChair(r, v.wCurrentUser, true) || !r.u8(v.cbClockSeconds) || !r.skip(3))
            return false;
        if (!r.u16(v.wFinished) || !r.skip(8) || !r.bytes(v.cbTrustee, kChairs) || !r.i32(v.lFirstScore) ||
            !r.skip(12))
            return false;
        if (!ReadChair(r, v.wTurnUser, true) || !r.u8(v.cbTurnCount) ||
            !r.bytes(v.cbTurnCards, sft::kMaxCards) || !r.skip(54))
            return false;
        if (!r.bytes(v.cbHandCards, sft::kMaxCards) || !r.bytes(v.cbCardCount, kChairs) ||
            !r.bytes(v.cbFriendCards, sft::kMaxCards))
            return false;
        if (!ReadArray(r, v.lRoomScore) || !r.i32(v.nPlayPhase)) return false;
        // The hand counts and the cards of the current turn are checked together once everything
        // is read. cbTurnCount sets how many of the turn cards are looked at.
        return sft::CountsOk(v.cbCardCount) && Cards(v.cbTurnCards, v.cbTurnCount);
    });
}

} // namespace PYSFT
