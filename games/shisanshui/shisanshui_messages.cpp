/*
 * Turns server message bodies into records for the game and builds two bodies to send back. Apart
 * from the list of type names, the readers share one path: ReadRecord checks the size, a lambda
 * pulls the fields in wire order into a local record, and the caller's object is assigned at the
 * end. The order of the calls in a lambda is the message layout, so moving or resizing one shifts
 * what follows it. No state is kept between calls.
 */
#include "games/shisanshui/shisanshui_messages.h"

#include <cstring>

#include "core/net/wire.h"

namespace shisanshui {
namespace {

// A record is handed over only once it has been read whole, so a refused one changes nothing.
template <typename Record, typename Fill>
bool ReadRecord(const void* data, size_t size, size_t least, Record& out, Fill fill) {
    // The size is a lower bound: a longer body is accepted and its tail ignored.
    if (!data || size < least) return false;
    wire::Reader r(data, size);
    Record v;
    // A fill may hand back just the result of its last read, so the reader's own state is asked as
    // well.
    if (!fill(r, v) || !r.ok()) return false;
    out = v;
    return true;
}

} // namespace

bool ReadDealCard(const void* data, size_t size, CMD_S_SSS_DealCard& out) {
    return ReadRecord(data, size, kDealCardSize, out, [](wire::Reader& r, CMD_S_SSS_DealCard& v) {
        // The first receiver and the player count drive only the deal animation, which skips a chair
        // without a seat and never deals more cards than the pile holds; the hand goes ahead.
        r.i64(v.lCellScore);
        r.u16(v.wFirstChair);
        r.bytes(v.cbCardData, 13);
        r.bytes(v.cbPlayStatus, kChairs);
        r.u32(v.dwPlayerCount);
        return r.boolean(v.bSpecial);
    });
}

bool ReadShowCard(const void* data, size_t size, CMD_S_SSS_ShowCard& out) {
    return ReadRecord(data, size, kShowCardSize, out, [](wire::Reader& r, CMD_S_SSS_ShowCard& v) {
        // Both thirteen-card blocks are read whichever one is wanted, because the flag that
        // chooses between them lies in the middle of the message.
        uint8_t duns[13] = {}, special[13] = {};
        r.bytes(duns, 13);
        r.u16(v.wChairID);
        r.boolean(v.bSpecial);
        r.bytes(special, 13);
        const uint8_t* from = v.bSpecial ? special : duns;
        // The packed 3 + 5 + 5 cards are spread over three rows of five: packed 0..2 go to 0..2,
        // 3..7 to 5..9 and 8..12 to 10..14. Slots 3 and 4 are not written here.
        std::memcpy(v.cbShowCard, from, 3);
        std::memcpy(v.cbShowCard + 5, from + 3, 5);
        std::memcpy(v.cbShowCard + 10, from + 8, 5);
        return r.ok();
    });
}

bool ReadTrustee(const void* data, size_t size, CMD_S_SSS_Trustee& out) {
    // The chair is 32 bits wide here, against 16 in ReadShowCard and ReadBaipaiFinish.
    return ReadRecord(data, size, kTrusteeSize, out, [](wire::Reader& r, CMD_S_SSS_Trustee& v) {
        r.boolean(v.bTrustee);
        return r.u32(v.dwChairID);
    });
}

bool ReadBaipaiFinish(const void* data, size_t size, CMD_S_SSS_BaipaiFinish& out) {
    return ReadRecord(data, size, kBaipaiFinishSize, out, [](wire::Reader& r, CMD_S_SSS_BaipaiFinish& v) {
        r.u16(v.wChairID);
        r.bytes(v.cbFront, 3);
        r.bytes(v.cbMiddle, 5);
        return r.bytes(v.cbBack, 5);
    });
}

bool ReadCompareCard(const void* data, size_t size, CMD_S_SSS_CompareCard& out) {
    return ReadRecord(data, size, kCompareCardSize, out, [](wire::Reader& r, CMD_S_SSS_CompareCard& v) {
        r.array(v.lGameScore, kChairs);
        // These eight bytes are stored nowhere, but must be passed over for the dun scores to line
        // up.
        r.skip(8);
        for (auto& chair : v.nDunScore)
            r.array(chair, 3);
        // All kMaxShots entries are on the wire, whatever cbShotCount says; it arrives after them.
        // Index i ties a shooter and target here to their scores in the next loop.
        for (int i = 0; i < CMD_S_SSS_CompareCard::kMaxShots; ++i) {
            r.u32(v.dwShooter[i]);
            r.u32(v.dwTarget[i]);
        }
        for (int i = 0; i < CMD_S_SSS_CompareCard::kMaxShots; ++i) {
            r.i32(v.nShooterScore[i]);
            r.i32(v.nTargetScore[i]);
        }
        r.u8(v.cbShotCount);
        r.array(v.nAllShotScore, kChairs);
        r.u16(v.wAllShooter);
        r.bytes(v.cbSpecialType, kChairs);
        r.array(v.lFriendScore, kChairs);
        return r.boolean(v.bShooterShots);
    });
}

bool ReadConfig(const void* data, size_t size, CMD_S_SSS_Config& out) {
    return ReadRecord(data, size, kConfigSize, out, [](wire::Reader& r, CMD_S_SSS_Config& v) {
        r.u32(v.dwBaipaiTime);
        r.u32(v.dwReadyTime);
        r.u8(v.cbSpecialRule);
        r.u8(v.cbStraightRule);
        return r.u8(v.cbCompareMode);
    });
}

bool ReadCardTypeNames(const void* data, size_t size, std::vector<std::pair<uint8_t, std::string>>& out) {
    // An empty body, even with a null pointer, is valid and leaves an empty list; a partial entry
    // refuses the whole message.
    if (size % kCardTypeNameSize != 0 || (size && !data)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    std::vector<std::pair<uint8_t, std::string>> names;
    for (size_t at = 0; at < size; at += kCardTypeNameSize) {
        const char* text = reinterpret_cast<const char*>(p + at + 1);
        size_t n = 0;
        // An entry is one type byte, then text that needs no terminator when it fills the field,
        // hence the bound tested before the character.
        while (n < kCardTypeNameSize - 1 && text[n] != '\0')
            ++n;
        names.emplace_back(p[at], std::string(text, n));
    }
    out = std::move(names);
    return true;
}

bool ReadTotalScore(const void* data, size_t size, CMD_S_SSS_TotalScore& out) {
    return ReadRecord(data, size, kTotalScoreSize, out, [](wire::Reader& r, CMD_S_SSS_TotalScore& v) {
        return r.array(v.lTotalScore, kChairs);
    });
}

bool ReadStatusPlay(const void* data, size_t size, CMD_S_SSS_StatusPlay& out) {
    return ReadRecord(data, size, kStatusPlaySize, out, [](wire::Reader& r, CMD_S_SSS_StatusPlay& v) {
        r.i64(v.lCellScore);
        r.u32(v.dwBaipaiLeft);
        r.bytes(v.cbPlayStatus, kChairs);
        r.bytes(v.cbHandCard, 13);
        for (auto& cards : v.cbChairCard)
            r.bytes(cards, 13);
        r.bytes(v.cbFinished, kChairs);
        r.bytes(v.cbSpecial, kChairs);
        for (auto& arrange : v.cbArrange)
            r.bytes(arrange, 15);
        r.array(v.lRoundScore, kChairs);
        r.array(v.lFriendTotal, kChairs);
        return r.boolean(v.bHaveSpecial);
    });
}

std::vector<uint8_t> WriteBaipai(const uint8_t front[3], const uint8_t middle[5], const uint8_t back[5],
                                 bool special) {
    wire::Writer w;
    w.bytes(front, 3).bytes(middle, 5).bytes(back, 5).boolean(special);
    return w.buffer();
}

// The braces make a list of one element, so the body is a single zero byte, not an empty vector.
std::vector<uint8_t> WriteCancelTrustee() { return {0}; }

} // namespace shisanshui
