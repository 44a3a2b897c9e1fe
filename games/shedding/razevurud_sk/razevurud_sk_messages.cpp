/*
 * Turns the byte records of the game's messages into typed structs and refuses those whose
 * contents break the table's limits. Each reader hands ReadRecord its expected size and a lambda
 * that takes the fields strictly in wire order, so reads and skips together have to trace the
 * record's layout. Range checks come once the needed fields are in, and a false from the lambda
 * refuses the record. RecordSize gives the size by message number, and CardsOk is the common test
 * for card lists. Nothing is kept between calls.
 */
#include "games/shedding/razevurud_sk/razevurud_sk_messages.h"

#include "games/shedding/razevurud_sk/razevurud_sk_game_logic.h"

namespace CSSK {
namespace {

using sft::ReadArray;
using sft::ReadChair;
using sft::ReadRecord;

// Bounds counts that later serve as lengths into arrays of kHandCards cards; a count equal to
// kHandCards still passes.
bool CountsOk(const std::uint8_t (&counts)[kChairs]) {
    for (std::uint8_t c : counts)
        if (c > kHandCards) return false;
    return true;
}

// A chair of the record's signed fields: a seat, or -1 for none.
bool SignedChairOk(std::int32_t chair) { return chair >= -1 && chair < kChairs; }

} // namespace

// The length test must stay first: the && stops there for a larger n, so CardsSound never walks
// past an array of kHandCards bytes. Rules::LogicValue and kDecks supply this game's card values
// and number of decks.
bool CardsOk(const std::uint8_t* cards, std::size_t n) {
    return n <= static_cast<std::size_t>(kHandCards) && sft::CardsSound(cards, n, &Rules::LogicValue, kDecks);
}

// Returns 0 for a number it doesn't list, so callers have to treat 0 as unknown and not as an
// empty record. The record of ReadStatusPlay has no entry here; its size, kStatusPlaySize, is used
// in that reader alone.
std::size_t RecordSize(std::uint16_t sub) {
    switch (sub) {
    case SUB_S_OUT_CARD: return kOutCardSize;
    case SUB_S_PASS_CARD: return kPassCardSize;
    case SUB_S_GAME_CONCLUDE: return kConcludeSize;
    case SUB_S_CHANGE_TRUSTEE: return sft::kTrusteeSize;
    case SUB_S_WIN_SCORE: return sft::kWinScoreSize;
    case SUB_S_DRAW_CARD: return sft::kDrawCardSize;
    case SUB_S_SWAP_ROOM_SCORE: return sft::kSwapRoomScoreSize;
    case SUB_S_DISPATCH_CARD: return kDispatchSize;
    case SUB_S_FIRST_OUT_CARD: return kFirstOutSize;
    case SUB_S_CONFIG: return kConfigSize;
    case SUB_S_OTHER_SAME_CARD: return kOtherSameCardSize;
    case SUB_S_CHECK_SOME: return kCheckSomeSize;
    case SUB_S_FRIED_CARDS: return kFriedCardsSize;
    case SUB_S_BOMB_COUNT: return kBombCountSize;
    default: return 0;
    }
}

bool ReadOutCard(const void* data, std::size_t size, CMD_S_OutCard& out) {
    return ReadRecord(data, size, kOutCardSize, out, [](wire::Reader& r, CMD_S_OutCard& v) {
        if (!r.u8(v.cbCardCount) || !r.skip(1) || !ReadChair(r, v.wOutCardUser, false) ||
            !ReadChair(r, v.wCurrentUser, true) || !r.skip(4))
            return false;
        if (!r.u8(v.cbClockSeconds) || !r.skip(3) || !r.i32(v.lTurnScore) || !r.skip(4)) return false;
        // The finish fields are read before any check because PlayOk judges the cards together
        // with them.
        if (!r.u16(v.wFinishCount) || !r.u16(v.wFirstFinish) || !r.u16(v.wSecondFinish) || !r.skip(4))
            return false;
        if (!r.bytes(v.cbCardData, kHandCards) || !ReadArray(r, v.lTribute) || !r.u8(v.cbLine)) return false;
        // The count is bounded first, since both calls after it use it as the length of
        // cbCardData.
        return v.cbCardCount <= kHandCards &&
               sft::PlayOk(v.cbCardData, v.cbCardCount, &Rules::LogicValue, v.wFinishCount, v.wFirstFinish,
                           v.wSecondFinish) &&
               CardsOk(v.cbCardData, v.cbCardCount);
    });
}

bool ReadPassCard(const void* data, std::size_t size, CMD_S_PassCard& out) {
    return ReadRecord(data, size, kPassCardSize, out, [](wire::Reader& r, CMD_S_PassCard& v) {
        std::uint8_t over = 0;
        if (!r.u8(over) || !ReadChair(r, v.wCurrentUser, true) || !ReadChair(r, v.wPassCardUser, false))
            return false;
        if (!r.i32(v.lTurnScore) || !r.skip(1) || !r.u8(v.cbClockSeconds)) return false;
        // The flag travels as a byte and any nonzero value means true, so 2 counts like 1. Reading
        // it straight into a bool could store a value that a bool can't hold.
        v.bTurnOver = over != 0;
        return true;
    });
}

bool ReadGameConclude(const void* data, std::size_t size, CMD_S_GameConclude& out) {
    return ReadRecord(data, size, kConcludeSize, out, [](wire::Reader& r, CMD_S_GameConclude& v) {
        if (!r.skip(1) || !r.i32(v.lBaseScore) || !ReadArray(r, v.lRoomScore) || !r.skip(6)) return false;
        for (std::uint16_t& c : v.wFinishOrder)
            if (!ReadChair(r, c, true)) return false;
        if (!r.u8(v.cbWinChair) || !r.skip(1) || !r.u8(v.cbResultType)) return false;
        if (!ReadArray(r, v.lGameScore) || !ReadArray(r, v.lTribute) || !ReadArray(r, v.lGold) || !r.skip(16))
            return false;
        if (!r.bytes(v.cbLeftCount, kChairs)) return false;
        // Each chair takes a full block of kHandCards bytes however few cards it holds; reading
        // only the counted cards would shift every field behind it.
        for (auto& cards : v.cbLeftCards)
            if (!r.bytes(cards, kHandCards)) return false;
        for (auto& cards : v.cbShootCards)
            if (!r.bytes(cards, kHandCards)) return false;
        // The shoot counts are the last field, behind all the cards, so no card list can be judged
        // before this point.
        if (!r.bytes(v.cbShootCount, kChairs) || !CountsOk(v.cbLeftCount) || !CountsOk(v.cbShootCount))
            return false;
        for (int c = 0; c < kChairs; ++c)
            if (!CardsOk(v.cbLeftCards[c], v.cbLeftCount[c]) || !CardsOk(v.cbShootCards[c], v.cbShootCount[c]))
                return false;
        return true;
    });
}

bool ReadDispatchCard(const void* data, std::size_t size, CMD_S_DispatchCard& out) {
    return ReadRecord(data, size, kDispatchSize, out, [](wire::Reader& r, CMD_S_DispatchCard& v) {
        if (!r.i32(v.nDeckPosition) || !r.u8(v.cbTurnedCard) || !ReadChair(r, v.wCurrentUser, false))
            return false;
        for (auto& hand : v.cbHandCard)
            if (!r.bytes(hand, kHandCards)) return false;
        if (!r.bytes(v.cbCardCount, kChairs) || !CountsOk(v.cbCardCount)) return false;
        // The position works as an index into the deck: 0 is the first valid value and kDeckCards
        // itself is already out.
        if (v.nDeckPosition < 0 || v.nDeckPosition >= kDeckCards) return false;
        // A zero byte is accepted as no turned card; any other byte needs a nonzero logic value.
        return v.cbTurnedCard == 0 || Rules::LogicValue(v.cbTurnedCard) != 0;
    });
}

bool ReadFirstOutCard(const void* data, std::size_t size, CMD_S_FirstOutCard& out) {
    return ReadRecord(data, size, kFirstOutSize, out,
                      [](wire::Reader& r, CMD_S_FirstOutCard& v) { return r.u8(v.cbClockSeconds); });
}

bool ReadConfig(const void* data, std::size_t size, CMD_S_Config& out) {
    return ReadRecord(data, size, kConfigSize, out, [](wire::Reader& r, CMD_S_Config& v) {
        if (!r.bytes(v.cbRaw, kConfigSize)) return false;
        // The record is kept whole in cbRaw, and a second reader picks the known fields out of
        // that copy. Its skips count from the start of the record: the three step times lie at
        // offsets 4, 8 and 12, cbOutSeconds at 16, and after 8 skipped bytes fResultDelay at 25.
        // These reads go untested one by one; f.ok() answers for them together, before the values
        // are looked at.
        wire::Reader f(v.cbRaw, kConfigSize);
        f.skip(4);
        f.f32(v.fFlySeconds);
        f.f32(v.fDeckStepSeconds);
        f.f32(v.fHandStepSeconds);
        f.u8(v.cbOutSeconds);
        f.skip(8);
        f.f32(v.fResultDelay);
        // The delay becomes a countdown of whole seconds; a day is more than any table waits.
        return f.ok() && sft::SecondsOk(v.fFlySeconds) && sft::SecondsOk(v.fDeckStepSeconds) &&
               sft::SecondsOk(v.fHandStepSeconds) && sft::SecondsOk(v.fResultDelay) &&
               v.fResultDelay < 86400.f;
    });
}

bool ReadOtherSameCard(const void* data, std::size_t size, CMD_S_OtherSameCard& out) {
    return ReadRecord(data, size, kOtherSameCardSize, out, [](wire::Reader& r, CMD_S_OtherSameCard& v) {
        if (!r.i32(v.nChairA) || !r.i32(v.nChairB) || !r.u8(v.cbCard) || !r.i32(v.nSeconds)) return false;
        // The card is drawn only when both chairs are named; with a chair of none it may be anything.
        const bool shown = v.nChairA != -1 && v.nChairB != -1;
        // With chairs 0 and -1 the card isn't looked at, but with two seats named its logic value
        // must be nonzero. The seconds may reach 86400 inclusive, while the delay in ReadConfig
        // must stay below it.
        return SignedChairOk(v.nChairA) && SignedChairOk(v.nChairB) &&
               (!shown || Rules::LogicValue(v.cbCard) != 0) && v.nSeconds >= 0 && v.nSeconds <= 86400;
    });
}

bool ReadCheckSome(const void* data, std::size_t size, CMD_S_CheckSome& out) {
    return ReadRecord(data, size, kCheckSomeSize, out, [](wire::Reader& r, CMD_S_CheckSome& v) {
        std::uint8_t flag = 0;
        if (!r.u8(flag) || !ReadArray(r, v.lAmount)) return false;
        v.bFlag = flag != 0;
        return true;
    });
}

bool ReadFriedCards(const void* data, std::size_t size, CMD_S_FriedCards& out) {
    return ReadRecord(data, size, kFriedCardsSize, out, [](wire::Reader& r, CMD_S_FriedCards& v) {
        // The count comes after the fixed block of cards, so the whole block is read first and
        // CardsOk then bounds the count and checks that many cards.
        if (!r.bytes(v.cbCards, kHandCards) || !r.u8(v.cbCount) || !ReadChair(r, v.wChairID, false))
            return false;
        return CardsOk(v.cbCards, v.cbCount);
    });
}

bool ReadBombCount(const void* data, std::size_t size, CMD_S_BombCount& out) {
    return ReadRecord(data, size, kBombCountSize, out, [](wire::Reader& r, CMD_S_BombCount& v) {
        // Passes over four bytes for each line; the counts per chair start right behind them.
        if (!r.skip(4 * kLines)) return false;
        for (auto& chair : v.nCount)
            if (!ReadArray(r, chair)) return false;
        return true;
    });
}

bool ReadStatusPlay(const void* data, std::size_t size, CMD_S_StatusPlay& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_StatusPlay& v) {
        if (!r.skip(4) || !ReadChair(r, v.wCurrentUser, true) || !r.u8(v.cbClockSeconds) || !r.skip(13))
            return false;
        if (!r.bytes(v.cbTrustee, kChairs) || !ReadChair(r, v.wTurnUser, true) || !r.u8(v.cbTurnCount) ||
            !r.bytes(v.cbTurnCards, kHandCards))
            return false;
        if (!r.bytes(v.cbHandCards, kHandCards) || !r.bytes(v.cbCardCount, kChairs) ||
            !r.bytes(v.cbFriendCards, kHandCards))
            return false;
        if (!ReadArray(r, v.lRoomScore) || !r.i32(v.nPlayStage) || !r.skip(20) || !ReadArray(r, v.lTribute) ||
            !r.skip(36))
            return false;
        for (auto& chair : v.nBombCount)
            if (!ReadArray(r, chair)) return false;
        // The counts are tested at the very end, after the last array, so a record that breaks off
        // early is refused before its values matter. CardsOk covers the cards of the current turn,
        // with cbTurnCount as their number.
        return CountsOk(v.cbCardCount) && v.cbTurnCount <= kHandCards && CardsOk(v.cbTurnCards, v.cbTurnCount);
    });
}

} // namespace CSSK
