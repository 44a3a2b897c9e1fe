/*
 * Checks and decodes the records both SFT games receive and encodes their one request that carries
 * cards. Each Read function gives its field order and range checks as a lambda to ReadRecord,
 * which fills a temporary record with it. CardsSound is the card check PlayOk builds on, with the
 * logic value supplied by the caller.
 */
#include "games/shedding/sft/sft_wire.h"

namespace sft {

bool CardsSound(const std::uint8_t* cards, std::size_t n, ValueFn value, int decks) {
    if (n > static_cast<std::size_t>(kMaxCards) || (n > 0 && !cards)) return false;
    // One counter for each possible byte, so a card byte is a valid index; at most 54 cards are
    // counted, so no counter overflows.
    std::uint8_t seen[256] = {};
    for (std::size_t i = 0; i < n; ++i) {
        if (value(cards[i]) == 0) return false;
        if (++seen[cards[i]] > decks) return false;
    }
    return true;
}

bool PlayOk(const std::uint8_t* cards, std::uint8_t count, ValueFn value, std::uint16_t finishCount,
            std::uint16_t firstFinish, std::uint16_t secondFinish) {
    if (count == 0 || !CardsSound(cards, count, value)) return false;
    if (finishCount > kChairs) return false;
    if (finishCount >= 1 && !ChairOk(firstFinish, false)) return false;
    // A count of 0 ignores both seats, 1 checks the first, and 2 to 4 check both.
    return finishCount < 2 || ChairOk(secondFinish, false);
}

bool ReadChangeTrustee(const void* data, std::size_t size, CMD_S_ChangeTrustee& out) {
    return ReadRecord(data, size, kTrusteeSize, out, [](wire::Reader& r, CMD_S_ChangeTrustee& v) {
        std::uint8_t on = 0;
        if (!ReadChair(r, v.wChairID, false) || !r.u8(on)) return false;
        v.bTrustee = on != 0;
        return true;
    });
}

bool ReadWinScore(const void* data, std::size_t size, CMD_S_WinScore& out) {
    return ReadRecord(data, size, kWinScoreSize, out,
                      [](wire::Reader& r, CMD_S_WinScore& v) { return ReadArray(r, v.lScore); });
}

bool ReadDrawCard(const void* data, std::size_t size, ValueFn value, CMD_S_DrawCard& out) {
    return ReadRecord(data, size, kDrawCardSize, out, [value](wire::Reader& r, CMD_S_DrawCard& v) {
        if (!r.bytes(v.cbCard, kChairs)) return false;
        // 0 has to pass before the deck test, because value also gives 0 for a byte outside the
        // deck.
        for (std::uint8_t c : v.cbCard)
            if (c != 0 && value(c) == 0) return false;
        return true;
    });
}

bool ReadSwapRoomScore(const void* data, std::size_t size, CMD_S_SwapRoomScore& out) {
    return ReadRecord(data, size, kSwapRoomScoreSize, out,
                      [](wire::Reader& r, CMD_S_SwapRoomScore& v) { return ReadArray(r, v.lScore); });
}

bool ReadStatusFree(const void* data, std::size_t size, CMD_S_StatusFree& out) {
    return ReadRecord(data, size, kStatusFreeSize, out,
                      [](wire::Reader& r, CMD_S_StatusFree& v) { return r.u16(v.wChairID); });
}

std::vector<std::uint8_t> WriteOutCard(const std::uint8_t* cards, std::uint8_t count) {
    // Cut before anything is written, so the leading count matches the cards that follow it.
    if (count > kMaxCards) count = kMaxCards;
    std::vector<std::uint8_t> out;
    out.reserve(count + 1u);
    out.push_back(count);
    for (std::uint8_t i = 0; i < count; ++i)
        out.push_back(cards[i]);
    return out;
}

} // namespace sft
