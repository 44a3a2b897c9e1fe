/*
 * Translates between the raw NiuNiu records and plain structs, for three table variants whose
 * layouts differ. A reader wraps the bytes in Rec, checks the length once with holds, then picks
 * fields at fixed offsets. Chairs that will serve as indexes are checked next, and the struct is
 * copied to the caller last, so a refused record leaves the caller's struct untouched. The bet and
 * play snapshots share readBetFields and take their offsets from SceneOffsets. The writers at the
 * end build the bytes of the player's own actions.
 */
#include "games/niuniu/nn_messages.h"

#include <cstring>

#include "core/net/wire.h"
#include "core/util/qm_log.h"

namespace {

// Fixed-offset view of a record whose whole layout is known to be there.
class Rec {
public:
    // A null pointer is given size 0, so holds refuses it like a short record.
    Rec(const void* data, size_t size) : m_p(static_cast<const uint8_t*>(data)), m_n(data ? size : 0) {}
    bool holds(size_t layout) const { return m_p && m_n >= layout; }

    uint8_t u8(size_t at) const { return get<uint8_t>(at, &wire::Reader::u8); }
    uint16_t u16(size_t at) const { return get<uint16_t>(at, &wire::Reader::u16); }
    uint32_t u32(size_t at) const { return get<uint32_t>(at, &wire::Reader::u32); }
    int32_t i32(size_t at) const { return get<int32_t>(at, &wire::Reader::i32); }
    int64_t i64(size_t at) const { return get<int64_t>(at, &wire::Reader::i64); }
    // The caller must have passed holds for a layout that covers this field: with an offset past
    // the end, the unsigned m_n - at would wrap to a huge length.
    void bytes(size_t at, uint8_t* out, size_t n) const { wire::Reader(m_p + at, m_n - at).bytes(out, n); }

private:
    // Takes the matching Reader member as a pointer, so one body serves every width. The read's
    // own result is dropped because holds has already vouched for the length.
    template <class T> T get(size_t at, bool (wire::Reader::*read)(T&)) const {
        T v{};
        wire::Reader r(m_p + at, m_n - at);
        (r.*read)(v);
        return v;
    }
    const uint8_t* m_p;
    size_t m_n;
};

// Returns false so that a reader can log and leave in one statement; the text names the check that
// failed.
bool refuse(const char* what, size_t size) {
    QMLog::logWarning("NiuNiu: refused %s record of %zu bytes", what, size);
    return false;
}

bool seatChair(uint16_t chair, int count) { return chair < count; }
// For fields that may name nobody, such as the banker of a snapshot. seatChair is the strict form,
// for values that must be a real seat.
bool chairOrNone(uint16_t chair, int count) { return chair == NN_NO_CHAIR || chair < count; }

// Offsets of the bet and play snapshots (0 where the variant has no such field).
struct SceneOffsets {
    // 0 can stand for an absent field because offset 0 is always the first chair's score. The
    // initialisers below are positional, so reordering these members would silently shift every
    // offset.
    size_t offered, bankerTimes, playerCount, banker, clock, values;
    size_t betPlaying, betSize;
    size_t cards, niu, two, announced, playing, opened, playPlayerCount, playSize;
};
// The play figures chain by chair count. For six chairs, cards start at 122 and take 6 x 5 bytes
// to 152, niu 6 x 3 to 170, two 6 x 2 to 182, announced and playing 6 each to 194, and opened 6 x
// 4 to 218, where the player count ends the record at 220.
const SceneOffsets kSceneSix{0, 104, 128, 106, 108, 114, 122, 130, 122, 152, 170, 182, 188, 194, 218, 220};
const SceneOffsets kSceneFive{0, 92, 88, 94, 96, 102, 110, 115, 110, 135, 150, 160, 165, 170, 88, 190};
const SceneOffsets kSceneFour{72, 0, 212, 200, 202, 0, 208, 214, 208, 228, 240, 248, 252, 256, 272, 274};

const SceneOffsets& sceneOffsets(NNVariant v) {
    return v == NNVariant::Six ? kSceneSix : v == NNVariant::Five ? kSceneFive : kSceneFour;
}

// The last two numbers of each row repeat betSize and playSize from the scene tables, which are
// what the snapshot readers check, so a layout change must touch both places.
const NNRecordSizes kSizesSix{34, 4, 7, 204, 14, 10, 48, 3, 4, 10, 62, 88, 130, 220};
const NNRecordSizes kSizesFive{34, 4, 7, 170, 14, 11, 40, 3, 4, 10, 50, 77, 115, 190};
const NNRecordSizes kSizesFour{140, 10, 7, 136, 14, 15, 32, 3, 4, 10, 42, 178, 214, 274};

} // namespace

const NNRecordSizes& NNCodec::sizes() const {
    return m_variant == NNVariant::Six ? kSizesSix : m_variant == NNVariant::Five ? kSizesFive : kSizesFour;
}

// Everything is gathered in a local v and copied to out only after the last check, so a failure
// halfway never shows the caller a partly filled hand.
bool NNCodec::ReadGameStart(const void* data, size_t size, NNGameStart& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().gameStart)) return refuse("hand start", size);
    const int n = chairCount();
    NNGameStart v;
    v.betUnit = r.i64(0);
    // The four-player record carries four 64-bit amounts for each chair, 8 + 4 x 32 = 136 bytes
    // before the clock. The other two carry four 16-bit values for the whole table and a list of
    // chairs.
    if (m_variant == NNVariant::Four) {
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                v.offered[c][k] = r.i64(8 + 32 * c + 8 * k);
        v.betClock = r.u16(136);
        v.banker = r.u16(138);
    } else {
        v.betClock = r.u16(8);
        v.banker = r.u16(10);
        for (int k = 0; k < 4; ++k)
            v.betValues[k] = r.u16(12 + 2 * k);
        for (int c = 0; c < n; ++c)
            v.rollChairs[c] = r.u16(20 + 2 * c);
        // The count follows the n chair slots: at 32 for six chairs and at 30 for five, where the
        // banker's multiplier then fills 32. Both records therefore end at 34.
        v.rollCount = r.u16(20 + 2 * n);
        if (m_variant == NNVariant::Five) v.bankerTimes = r.u16(32);
        // Must come before the loop, which uses the count to index rollChairs. Only the entries
        // the count covers are checked; later slots keep whatever the record held.
        if (v.rollCount > n) return refuse("hand start (roll count)", size);
        for (int i = 0; i < v.rollCount; ++i)
            if (!seatChair(v.rollChairs[i], n)) return refuse("hand start (roll chair)", size);
    }
    if (!seatChair(v.banker, n)) return refuse("hand start (banker)", size);
    out = v;
    return true;
}

bool NNCodec::ReadAddScore(const void* data, size_t size, NNAddScore& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().addScore)) return refuse("bet", size);
    NNAddScore v;
    // Order and width both differ: a 64-bit amount followed by the chair here, the chair followed
    // by a 16-bit amount at the other tables.
    if (m_variant == NNVariant::Four) {
        v.amount = r.i64(0);
        v.chair = r.u16(8);
    } else {
        v.chair = r.u16(0);
        v.amount = r.u16(2);
    }
    if (!seatChair(v.chair, chairCount())) return refuse("bet (chair)", size);
    out = v;
    return true;
}

bool NNCodec::ReadSendCard(const void* data, size_t size, NNSendCard& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().sendCard)) return refuse("own cards", size);
    // Written straight to out because the length is the only check, and it has already passed. The
    // card bytes are handed on as they came.
    out.clock = r.u16(0);
    r.bytes(2, out.cards, 5);
    return true;
}

bool NNCodec::ReadGameEnd(const void* data, size_t size, NNGameEnd& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().gameEnd)) return refuse("result", size);
    const int n = chairCount();
    NNGameEnd v;
    // Fields are grouped by kind, not by chair, so each block's start scales with n. The first 8 x
    // n bytes are skipped and the layout ends at 34 x n, which is 204 for six chairs.
    for (int c = 0; c < n; ++c) {
        v.change[c] = r.i64(8 * n + 8 * c);
        v.score[c] = r.i64(16 * n + 8 * c);
        r.bytes(24 * n + 5 * c, v.cards[c], 5);
        r.bytes(29 * n + 3 * c, v.niu[c], 3);
        r.bytes(32 * n + 2 * c, v.two[c], 2);
    }
    out = v;
    return true;
}

bool NNCodec::ReadOpenCard(const void* data, size_t size, NNOpenCard& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().openCard)) return refuse("seat opened", size);
    NNOpenCard v;
    v.chair = r.u16(0);
    // Byte 3 belongs to no field read here; the cards begin at 4 and the arrangement at 9.
    v.noNiu = r.u8(2) != 0;
    r.bytes(4, v.cards, 5);
    r.bytes(9, v.arrangement, 5);
    if (!seatChair(v.chair, chairCount())) return refuse("seat opened (chair)", size);
    out = v;
    return true;
}

bool NNCodec::ReadCallBanker(const void* data, size_t size, NNCallBanker& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().callBanker)) return refuse("hand begins", size);
    const int n = chairCount();
    NNCallBanker v;
    // The same facts sit in a different order for each variant, so each case has its own offsets.
    // Only the four-player record names the chair being asked, and so only that case has chairs to
    // check.
    switch (m_variant) {
    case NNVariant::Six:
        for (int c = 0; c < n; ++c)
            v.playing[c] = r.u8(c) != 0;
        v.clock = r.u16(6);
        v.playerCount = r.u16(8);
        break;
    case NNVariant::Five:
        v.playerCount = r.u16(0);
        v.clock = r.u16(4);
        for (int c = 0; c < n; ++c)
            v.playing[c] = r.u8(6 + c) != 0;
        break;
    case NNVariant::Four:
        for (int c = 0; c < n; ++c)
            v.playing[c] = r.u8(c) != 0;
        v.clock = r.u16(4);
        v.askedNow = r.u16(6);
        v.playerCount = r.u16(8);
        v.askedBefore = r.u16(12);
        v.firstTurn = r.u8(14) != 0;
        if (!seatChair(v.askedNow, n)) return refuse("grab turn (chair)", size);
        // Nobody asked before may arrive as NN_NO_CHAIR or as 255. Both are stored as 255, and
        // this must precede the seat check, which would otherwise refuse NN_NO_CHAIR.
        if (v.askedBefore == NN_NO_CHAIR) v.askedBefore = 255;
        if (v.askedBefore != 255 && !seatChair(v.askedBefore, n)) return refuse("grab turn (before)", size);
        break;
    }
    out = v;
    return true;
}

bool NNCodec::ReadScores(const void* data, size_t size, NNScores& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().scores)) return refuse("scores", size);
    NNScores v;
    for (int c = 0; c < chairCount(); ++c)
        v.score[c] = r.i64(8 * c);
    out = v;
    return true;
}

bool NNCodec::ReadTrustee(const void* data, size_t size, NNTrustee& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().trustee)) return refuse("trustee", size);
    NNTrustee v;
    v.chair = r.u16(0);
    v.on = r.u8(2) != 0;
    if (!seatChair(v.chair, chairCount())) return refuse("trustee (chair)", size);
    out = v;
    return true;
}

bool NNCodec::ReadGrabShown(const void* data, size_t size, NNGrabShown& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().grabShown)) return refuse("grab choice", size);
    NNGrabShown v;
    v.chair = r.u16(0);
    v.choice = r.u16(2);
    if (!seatChair(v.chair, chairCount())) return refuse("grab choice (chair)", size);
    out = v;
    return true;
}

bool NNCodec::ReadUserStandUp(const void* data, size_t size, NNUserStandUp& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().standUp)) return refuse("stand up", size);
    // Length is the only condition, so the three fields go directly into out.
    out.userValue = r.u32(0);
    out.userId = r.u32(4);
    out.chair = r.u16(8);
    return true;
}

bool NNCodec::ReadFreeScene(const void* data, size_t size, NNFreeScene& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().freeScene)) return refuse("free snapshot", size);
    NNFreeScene v;
    // The base score takes four bytes, yet the scores start at 8; bytes 4 to 7 are not read.
    v.baseScore = r.i32(0);
    for (int c = 0; c < chairCount(); ++c)
        v.score[c] = r.i64(8 + 8 * c);
    if (m_variant == NNVariant::Six) v.minStake = r.u16(60);
    out = v;
    return true;
}

bool NNCodec::ReadGrabScene(const void* data, size_t size, NNGrabScene& out) const {
    Rec r(data, size);
    if (!r.holds(sizes().grabScene)) return refuse("grab snapshot", size);
    const int n = chairCount();
    NNGrabScene v;
    for (int c = 0; c < n; ++c)
        v.score[c] = r.i64(8 * c);
    // These two offsets are set by the switch and used by the shared loop below it. choices stays
    // 0 for the four-player table, which has no such list.
    size_t choices = 0, playing = 0;
    switch (m_variant) {
    case NNVariant::Six:
        v.clock = r.u16(48);
        choices = 62;
        playing = 74;
        v.playerCount = r.u16(80);
        v.baseScore = r.i32(84);
        break;
    case NNVariant::Five:
        v.playerCount = r.u16(40);
        v.clock = r.u16(44);
        choices = 58;
        playing = 68;
        // The offset is odd because five one-byte flags end at 73. Fields are not aligned, so they
        // have to be read at their offsets and not through an overlaid struct.
        v.baseScore = r.i32(73);
        break;
    case NNVariant::Four:
        v.clock = r.u16(160);
        playing = 166;
        v.playerCount = r.u16(170);
        v.baseScore = r.i32(174);
        v.hasChoices = false;
        break;
    }
    for (int c = 0; c < n; ++c) {
        // Without a list each chair gets 0xFFFF, and hasChoices tells the caller that this is a
        // filler.
        v.choice[c] = choices ? r.u16(choices + 2 * c) : 0xFFFF;
        v.playing[c] = r.u8(playing + c) != 0;
    }
    out = v;
    return true;
}

namespace {
// The fields the bet and play snapshots share.
void readBetFields(const Rec& r, NNVariant variant, int n, size_t playerCountAt, NNBetScene& v) {
    // The caller must have checked its own record size first. The player count's offset is a
    // parameter because the snapshots may place it differently: for six chairs it is at 128 in the
    // bet record and at 218 in the play record.
    const SceneOffsets& o = sceneOffsets(variant);
    for (int c = 0; c < n; ++c) {
        v.score[c] = r.i64(8 * c);
        v.bet[c] = r.i64(8 * n + 8 * c);
    }
    v.betUnit = r.i64(16 * n);
    // Fields whose offset is 0 are skipped and keep the struct's initial values. The loops can use
    // a fixed 4 because only the four-player table has this block.
    if (o.offered)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                v.offered[c][k] = r.i64(o.offered + 32 * c + 8 * k);
    if (o.bankerTimes) v.bankerTimes = r.u16(o.bankerTimes);
    v.playerCount = r.u16(playerCountAt);
    v.banker = r.u16(o.banker);
    v.clock = r.u16(o.clock);
    if (o.values)
        for (int k = 0; k < 4; ++k)
            v.betValues[k] = r.u16(o.values + 2 * k);
}
} // namespace

bool NNCodec::ReadBetScene(const void* data, size_t size, NNBetScene& out) const {
    Rec r(data, size);
    const SceneOffsets& o = sceneOffsets(m_variant);
    if (!r.holds(o.betSize)) return refuse("bet snapshot", size);
    const int n = chairCount();
    NNBetScene v;
    readBetFields(r, m_variant, n, o.playerCount, v);
    // Read outside the shared helper because the two snapshots part ways here: for six chairs,
    // offset 122 holds these flags in the bet record but the first card in the play record.
    for (int c = 0; c < n; ++c)
        v.playing[c] = r.u8(o.betPlaying + c) != 0;
    if (!chairOrNone(v.banker, n)) return refuse("bet snapshot (banker)", size);
    out = v;
    return true;
}

bool NNCodec::ReadPlayScene(const void* data, size_t size, NNPlayScene& out) const {
    Rec r(data, size);
    const SceneOffsets& o = sceneOffsets(m_variant);
    if (!r.holds(o.playSize)) return refuse("play snapshot", size);
    const int n = chairCount();
    NNPlayScene v;
    // Fills the betting part of v through the NNBetScene reference; the per-chair card fields
    // follow below.
    readBetFields(r, m_variant, n, o.playPlayerCount, v);
    for (int c = 0; c < n; ++c) {
        r.bytes(o.cards + 5 * c, v.cards[c], 5);
        r.bytes(o.niu + 3 * c, v.niu[c], 3);
        r.bytes(o.two + 2 * c, v.two[c], 2);
        v.announced[c] = r.u8(o.announced + c);
        v.playing[c] = r.u8(o.playing + c) != 0;
        // Each opened flag is four bytes wide, unlike the one-byte playing flag, hence the step of
        // 4.
        v.opened[c] = r.u32(o.opened + 4 * c) != 0;
    }
    if (!chairOrNone(v.banker, n)) return refuse("play snapshot (banker)", size);
    out = v;
    return true;
}

std::vector<uint8_t> NNCodec::CallBanker(uint16_t choice) const {
    wire::Writer w;
    w.u16(choice);
    return w.buffer();
}

std::vector<uint8_t> NNCodec::AddScore(int64_t valueOrAmount) const {
    wire::Writer w;
    // The four-player table sends the amount in eight bytes. The others send two, so a value above
    // 65535 would lose its high bits: 65537 would go out as 1.
    if (m_variant == NNVariant::Four)
        w.i64(valueOrAmount);
    else
        w.u16(static_cast<uint16_t>(valueOrAmount));
    return w.buffer();
}

std::vector<uint8_t> NNCodec::OpenCard(bool withNiu, const uint8_t three[3], const uint8_t two[2]) const {
    wire::Writer w;
    // The record is six bytes in either case: the flag, then three and two cards or five zeros.
    // Both pointers are needed for cards to be written.
    w.u8(withNiu ? 1 : 0);
    if (withNiu && three && two)
        w.bytes(three, 3).bytes(two, 2);
    else
        w.zeros(5);
    return w.buffer();
}
