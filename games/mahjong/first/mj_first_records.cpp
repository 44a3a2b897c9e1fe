/*
 * Turns the server's raw messages into the first group's records. A reader wraps the buffer in
 * Bytes, compares its size with a fixed length or with the layout the game's RecordShape names,
 * and reads the fields by offset. Most readers fill a local record, check its chairs and tiles,
 * and copy it out last, so a false result leaves the caller's record as it was. A field that a
 * game does not send has the offset kAbsent and reads as a default, which lets one reader serve
 * games with different layouts.
 */
#include "games/mahjong/first/mj_first_records.h"

#include <cstring>

#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_records.h"

namespace mjf {
namespace {

// Little-endian fields of a record whose size has been checked against its layout.
class Bytes {
public:
    // Null data counts as size 0, so every later read falls back to its default.
    Bytes(const void* data, uint16_t size) : m_p(static_cast<const uint8_t*>(data)), m_size(data ? size : 0) {}
    uint16_t size() const { return m_size; }
    // The sum is made in int, so a large offset cannot wrap. With 7 bytes a two-byte field fits at
    // 5 but not at 6. The test for negative offsets is what makes an absent field read as its
    // default.
    bool has(int16_t at, int width) const { return at >= 0 && at + width <= m_size; }
    uint8_t u8(int16_t at, uint8_t none = 0) const { return has(at, 1) ? m_p[at] : none; }
    uint16_t u16(int16_t at, uint16_t none = 0) const {
        // The low byte comes first: 0x34 0x12 reads as 0x1234.
        return has(at, 2) ? static_cast<uint16_t>(m_p[at] | m_p[at + 1] << 8) : none;
    }
    uint32_t u32(int16_t at) const {
        if (!has(at, 4)) return 0;
        uint32_t v = 0;
        // Goes from the highest byte down, so the byte at the offset ends up lowest.
        for (int i = 3; i >= 0; --i)
            v = v << 8 | m_p[at + i];
        return v;
    }
    int64_t i64(int16_t at) const {
        if (!has(at, 8)) return 0;
        // Gathered unsigned, so that shifting into the top bit is well defined; the cast then
        // gives back a negative score.
        uint64_t v = 0;
        for (int i = 7; i >= 0; --i)
            v = v << 8 | m_p[at + i];
        return static_cast<int64_t>(v);
    }
    int32_t i32(int16_t at) const { return static_cast<int32_t>(u32(at)); }
    void copy(int16_t at, uint8_t* out, int n) const {
        // All or nothing: if the whole run does not fit, out keeps what it held, so callers pass
        // arrays that already have their defaults.
        if (has(at, n)) std::memcpy(out, m_p + at, static_cast<size_t>(n));
    }

private:
    const uint8_t* m_p;
    uint16_t m_size;
};

// Measured against the seats in play, so chair 2 is refused at a two-player table. kNoChair passes
// only for fields that may name nobody.
bool ChairOk(uint16_t chair, const RecordShape& s, bool allowNone) {
    return chair < s.players || (allowNone && chair == kNoChair);
}

// An empty run passes. The count is not limited here, so callers bound it to the array first.
bool TilesOk(const uint8_t* cards, int n, bool allowNone) {
    for (int i = 0; i < n; ++i)
        if (!IsTileByte(cards[i], allowNone)) return false;
    return true;
}

// A hand laid open at the end: a 0 tile ends it.
bool ShownHandOk(uint8_t* cards, uint8_t count) {
    return mjcore::ReadShownHand(cards, count, [](uint8_t card) { return IsTileByte(card, false); });
}

// The same at a hand result or a game end, where the views take what the server sends: they limit a
// count beyond the hand and draw a tile off the deck with the failed picture, so only the 0 is read here.
void EndShownHand(uint8_t* cards, uint8_t count, uint8_t handLen) {
    // Only the reading is limited: the caller's count stays as the server sent it.
    mjcore::ReadShownHand(cards, count < handLen ? count : handLen, [](uint8_t) { return true; });
}

} // namespace

// A 0 byte means no tile and passes only where the caller allows it; everything else must be a
// tile of the deck.
bool IsTileByte(uint8_t card, bool allowNone) {
    if (card == 0) return allowNone;
    return mahjong::tiles::IsValidCard(card);
}

uint16_t GameEnd::Total(int chair, uint8_t detailBytes) const {
    if (chair < 0 || chair >= kChairs) return 0;
    // RerUdo's ten-byte block holds its total in one byte.
    if (detailBytes == 10) return detail[chair][0];
    // Other blocks start with a two-byte total, low byte first: 0x2C 0x01 gives 300.
    return static_cast<uint16_t>(detail[chair][0] | detail[chair][1] << 8);
}

bool ReadGameConfig(const void* data, uint16_t size, GameConfig& out) {
    // The base score takes the first eight bytes and the eight after it are kept raw.
    const Bytes b(data, size);
    if (b.size() < 16) return false;
    out.baseScore = b.i64(0);
    b.copy(8, out.bytes, 8);
    return true;
}

bool ReadGameStart(const void* data, uint16_t size, const RecordShape& s, GameStart& out) {
    const GameStartLayout& l = s.layouts->gameStart;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    GameStart r;
    r.baseScore = b.i64(0);
    r.twoThrows = b.u8(l.twoThrows) != 0;
    r.banker = b.u16(l.banker);
    r.magic = b.u8(l.magic);
    r.magic2 = b.u8(l.magic2);
    // An absent task reads as 255, which keeps it apart from a sent 0.
    r.task = b.u8(l.task, 255);
    b.copy(l.dice, r.dice, 4);
    r.roundWind = b.u8(l.roundWind);
    r.roundWindCounter = b.u8(l.roundWindCounter);
    // A round cannot start without a banker, so kNoChair is refused here.
    if (!ChairOk(r.banker, s, false)) return false;
    // 255 and 0 both mean "no magic tile" to the tile logic; anything else must be a tile.
    for (uint8_t m : {r.magic, r.magic2})
        if (m != 255 && !IsTileByte(m, true)) return false;
    out = r;
    return true;
}

// The watched flag lets 0 bytes through in the dealt tiles; without it a single 0 refuses the
// whole record.
bool ReadStartSend(const void* data, uint16_t size, const RecordShape& s, StartSend& out, bool watched) {
    const Bytes b(data, size);
    if (b.size() < 1) return false;
    StartSend r;
    r.count = b.u8(0);
    // The message is as long as its count says: 13 tiles need 14 bytes. The count is held to the
    // hand length before anything is copied.
    if (r.count > s.handLen || b.size() < 1 + r.count) return false;
    b.copy(1, r.cards, r.count);
    if (!TilesOk(r.cards, r.count, watched)) return false;
    out = r;
    return true;
}

bool ReadStartOut(const void* data, uint16_t size, const RecordShape& s, StartOut& out) {
    const StartOutLayout& l = s.layouts->startOut;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    StartOut r;
    r.current = b.u16(l.current);
    r.mask = b.u8(l.mask);
    b.copy(l.counts, r.counts, kChairs);
    b.copy(l.hand, r.hand, s.handLen);
    r.tai = b.u16(l.tai);
    // Tells a game without flower fields from one whose players have drawn none.
    r.hasFlowers = l.flowers != kAbsent;
    if (!ChairOk(r.current, s, false)) return false;
    for (uint16_t c = 0; c < s.players; ++c)
        if (r.counts[c] > s.handLen) return false;
    if (r.hasFlowers) {
        b.copy(l.flowerCounts, r.flowerCount, kChairs);
        for (int c = 0; c < kChairs; ++c) {
            // The message has a block for each of the kChairs chairs, flowerLen bytes apart,
            // whatever the table size. Only seats in play are checked, so the blocks of empty
            // seats may hold anything.
            b.copy(static_cast<int16_t>(l.flowers + c * s.flowerLen), r.flowers[c], s.flowerLen);
            if (c < s.players && r.flowerCount[c] > s.flowerLen) return false;
            if (c < s.players && !TilesOk(r.flowers[c], r.flowerCount[c], false)) return false;
        }
    }
    out = r;
    return true;
}

bool ReadOutCard(const void* data, uint16_t size, const RecordShape& s, OutCard& out) {
    const OutCardLayout& l = s.layouts->outCard;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    OutCard r;
    r.chair = b.u16(0);
    r.card = b.u8(2);
    const uint8_t last = static_cast<uint8_t>(s.handLen - 1);
    // A slot past the hand is pulled back to the last one instead of losing the discard: with 14
    // slots, 200 becomes 13.
    r.slot = b.u8(3) > last ? last : b.u8(3);
    r.piaoCai = b.u8(l.piaoCai);
    if (!ChairOk(r.chair, s, false) || !IsTileByte(r.card, false)) return false;
    out = r;
    return true;
}

bool ReadSendCard(const void* data, uint16_t size, const RecordShape& s, SendCard& out) {
    const SendCardLayout& l = s.layouts->sendCard;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    SendCard r;
    r.current = b.u16(l.current);
    // An absent chair must become kNoChair, because the default 0 would name a real seat.
    r.flowerChair = l.flowerChair == kAbsent ? kNoChair : b.u16(l.flowerChair);
    r.card = b.u8(l.card);
    r.count = b.u8(l.count);
    r.mask = b.u8(l.mask);
    r.haidi = b.u8(l.haidi);
    r.tai = b.u16(l.tai);
    if (!ChairOk(r.current, s, false) || !ChairOk(r.flowerChair, s, true)) return false;
    // A 0 tile is accepted, so a draw may come without its face.
    if (!IsTileByte(r.card, true) || r.count > s.handLen) return false;
    out = r;
    return true;
}

bool ReadOperateNotify(const void* data, uint16_t size, const RecordShape& s, OperateNotify& out) {
    const OperateNotifyLayout& l = s.layouts->operateNotify;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    OperateNotify r;
    // The flag separates a game that never names the chair from a message that names nobody;
    // current is kNoChair in both cases.
    r.hasCurrent = l.current != kAbsent;
    r.current = r.hasCurrent ? b.u16(l.current) : kNoChair;
    r.mask = b.u8(l.mask);
    r.card = b.u8(l.card);
    r.tai = b.u16(l.tai);
    if (!ChairOk(r.current, s, true) || !IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

// The first seven bytes are the same in every layout; just the follow mask and the concealed-gang
// state depend on the game. The chairs and the tile are checked, while the code and the weave
// index are handed on as sent.
bool ReadOperateResult(const void* data, uint16_t size, const RecordShape& s, OperateResult& out) {
    const OperateResultLayout& l = s.layouts->operateResult;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    OperateResult r;
    r.op = b.u16(0);
    r.provider = b.u16(2);
    r.code = b.u8(4);
    r.card = b.u8(5);
    r.weaveIndex = b.u8(6);
    r.followMask = b.u8(l.followMask);
    r.anGangState = b.u8(l.anGangState);
    if (!ChairOk(r.op, s, false) || !ChairOk(r.provider, s, true)) return false;
    if (!IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

bool ReadTrustee(const void* data, uint16_t size, const RecordShape& s, Trustee& out) {
    const Bytes b(data, size);
    if (b.size() < 3) return false;
    const Trustee r{b.u16(0), b.u8(2)};
    if (!ChairOk(r.chair, s, false)) return false;
    out = r;
    return true;
}

bool ReadOperateCancel(const void* data, uint16_t size, const RecordShape& s, OperateCancel& out) {
    const Bytes b(data, size);
    if (b.size() < 4) return false;
    const OperateCancel r{b.u16(0), b.u8(2), b.u8(3)};
    if (!ChairOk(r.chair, s, false) || !IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

bool ReadHistoryScore(const void* data, uint16_t size, HistoryScore& out) {
    const Bytes b(data, size);
    // Two runs of four 64-bit scores: chair 2 has its kept score at byte 16 and its shown score at
    // byte 48.
    if (b.size() < 64) return false;
    for (int c = 0; c < kChairs; ++c) {
        out.kept[c] = b.i64(static_cast<int16_t>(8 * c));
        out.shown[c] = b.i64(static_cast<int16_t>(32 + 8 * c));
    }
    return true;
}

bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out) {
    const Bytes b(data, size);
    if (b.size() < 1) return false;
    out = b.u8(0);
    return true;
}

bool ReadReplaceCard(const void* data, uint16_t size, const RecordShape& s, ReplaceCard& out) {
    const Bytes b(data, size);
    if (b.size() < 5) return false;
    const ReplaceCard r{b.u16(0), b.u8(2), b.u8(3), b.u8(4)};
    // The flower laid down must be a real tile, whereas its replacement may be 0.
    if (!ChairOk(r.chair, s, false) || !IsTileByte(r.flower, false) || !IsTileByte(r.replacement, true))
        return false;
    out = r;
    return true;
}

bool ReadHuResult(const void* data, uint16_t size, const RecordShape& s, HuResult& out) {
    const HuResultLayout& l = s.layouts->huResult;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    HuResult r;
    r.provider = b.u16(0);
    r.huCard = b.u8(2);
    r.piaoCai = b.u8(l.piaoCai);
    r.gangQiao = b.u8(l.gangQiao);
    // The provider and the winning tile are only compared with: a provider off the table names nobody.
    for (uint16_t c = 0; c < s.players; ++c) {
        const auto i = static_cast<int16_t>(c);
        // The absent case is tested before the chair is added, since kAbsent plus a chair number
        // could turn into a valid offset and read a foreign byte.
        r.huKind[c] = b.u8(static_cast<int16_t>(l.huKind == kAbsent ? kAbsent : l.huKind + i));
        r.tai[c] = b.u16(static_cast<int16_t>(l.tai == kAbsent ? kAbsent : l.tai + 2 * i));
        r.flags[c] = b.u32(static_cast<int16_t>(l.flags + 4 * i));
        r.counts[c] = b.u8(static_cast<int16_t>(l.counts + i));
        r.chong[c] = b.u8(static_cast<int16_t>(l.chong == kAbsent ? kAbsent : l.chong + i));
        // In DuQiao's 91-byte layout the hands start at 35 with 14 bytes each, so chair 2's tiles
        // begin at 63 and chair 3's end with the record.
        b.copy(static_cast<int16_t>(l.hands + i * s.handLen), r.hands[c], s.handLen);
        EndShownHand(r.hands[c], r.counts[c], s.handLen);
    }
    out = r;
    return true;
}

bool ReadGameEnd(const void* data, uint16_t size, const RecordShape& s, GameEnd& out) {
    const GameEndLayout& l = s.layouts->gameEnd;
    const Bytes b(data, size);
    if (b.size() < l.size) return false;
    GameEnd r;
    r.taskDone = b.u8(0);
    r.endKind = b.u8(1);
    r.provider = b.u16(2);
    // This chair is compared with the seats, so an absent one must be kNoChair and not chair 0.
    r.chengbao = l.chengbao == kAbsent ? kNoChair : b.u16(l.chengbao);
    r.huCard = b.u8(6);
    r.baseScore = b.i64(l.baseScore);
    r.typeCount12 = b.u8(l.typeCount12);
    r.typeCount4 = b.u8(l.typeCount4);
    r.followedCount = b.u8(l.followedCount);
    r.followedCard = b.u8(l.followedCard);
    // The provider and the chengbao chair are only compared with: off the table they name nobody.
    if (!IsTileByte(r.huCard, true) || !IsTileByte(r.followedCard, true)) return false;
    // Offset of chair c's entry in a run of equal steps; an absent run stays absent for every
    // chair.
    auto at = [](int16_t base, int step, uint16_t c) {
        return base == kAbsent ? kAbsent : static_cast<int16_t>(base + step * c);
    };
    // Seats beyond the table size are not read and keep the record's initial values.
    for (uint16_t c = 0; c < s.players; ++c) {
        r.flags[c] = b.u32(at(l.flags, 4, c));
        r.bankrupt[c] = b.u8(at(l.bankrupt, 1, c));
        // The block's length differs between games, and GameEnd::Total needs the same detailBytes
        // to know how wide the total is.
        b.copy(at(l.detail, l.detailBytes, c), r.detail[c], l.detailBytes);
        r.counts[c] = b.u8(at(l.counts, 1, c));
        b.copy(at(l.hands, s.handLen, c), r.hands[c], s.handLen);
        EndShownHand(r.hands[c], r.counts[c], s.handLen);
        r.roundScore[c] = b.i32(at(l.roundScore, 4, c));
        r.score[c] = b.i64(at(l.score, 8, c));
        r.chengbaoFlags[c] = b.u8(at(l.chengbaoFlags, 1, c));
        r.ypyFlags[c] = b.u8(at(l.ypyFlags, 1, c));
        r.luckyCount[c] = b.u8(at(l.luckyCount, 1, c));
        b.copy(at(l.gangDetail, 4, c), r.gangDetail[c], 4);
    }
    out = r;
    return true;
}

bool ReadShowAngang(const void* data, uint16_t size, const RecordShape& s, uint16_t& chair) {
    const Bytes b(data, size);
    // kNoChair passes and is handed on to the caller.
    if (b.size() < 2 || !ChairOk(b.u16(0), s, true)) return false;
    chair = b.u16(0);
    return true;
}

bool ReadFollowedCard(const void* data, uint16_t size, uint8_t& card) {
    const Bytes b(data, size);
    if (b.size() < 1 || !IsTileByte(b.u8(0), true)) return false;
    card = b.u8(0);
    return true;
}

bool ReadEnjoinGangCard(const void* data, uint16_t size, EnjoinGangCard& out) {
    const Bytes b(data, size);
    if (b.size() < 5) return false;
    EnjoinGangCard r;
    r.count = b.u8(0);
    b.copy(1, r.cards, 4);
    // The count is tested first because cards has room for four; the bytes after the count are not
    // looked at.
    if (r.count > 4 || !TilesOk(r.cards, r.count, false)) return false;
    out = r;
    return true;
}

bool ReadAnGangNotify(const void* data, uint16_t size, const RecordShape& s, AnGangNotify& out) {
    const Bytes b(data, size);
    if (b.size() < 8) return false;
    AnGangNotify r;
    r.chair = b.u16(0);
    r.count = b.u8(2);
    b.copy(3, r.cards, 5);
    // The choices are taken as sent: one that is not a tile is listed without a face and sends nothing
    // when it is picked, so the valid ones beside it still answer. The count is bounded where it is read.
    if (!ChairOk(r.chair, s, false)) return false;
    out = r;
    return true;
}

bool ReadAnGangResult(const void* data, uint16_t size, const RecordShape& s, AnGangResult& out) {
    const Bytes b(data, size);
    if (b.size() < 5) return false;
    const AnGangResult r{b.u16(0), b.u8(2), b.u8(3), b.u8(4)};
    if (!ChairOk(r.chair, s, false) || !IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

bool ReadStartLucky(const void* data, uint16_t size, const RecordShape& s, StartLucky& out) {
    const Bytes b(data, size);
    if (b.size() < 10) return false;
    StartLucky r;
    r.voiceChair = b.u16(0);
    r.leftCount = b.u8(2);
    r.count = b.u8(3);
    // The tiles fill bytes 4 to 9, and all six are stored even when the count is smaller.
    for (int k = 0; k < StartLucky::kTiles; ++k) r.cards[k] = b.u8(4 + k);
    // A count beyond the row is read as sent: the wall and the voice follow it, no tile is drawn.
    const int drawn = r.count < StartLucky::kTiles ? r.count : StartLucky::kTiles;
    if (!ChairOk(r.voiceChair, s, true) || !TilesOk(r.cards, drawn, false)) return false;
    out = r;
    return true;
}

bool ReadFillCard(const void* data, uint16_t size, const RecordShape& s, FillCard& out) {
    const Bytes b(data, size);
    if (b.size() < 3) return false;
    const FillCard r{b.u16(0), b.u8(2)};
    if (!ChairOk(r.chair, s, false) || !IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

} // namespace mjf

namespace mjf {

// One reader for snapshots of different shapes, such as DuQiao's dice, deal, flower and play
// layouts. The has flags tell the caller which parts were really sent. Everything is read first
// with its counts limited, then chairs, tiles and weaves are checked before the record is handed
// out.
bool ReadSnapshot(const void* data, uint16_t size, const RecordShape& s, const SnapshotLayout& l, uint16_t own,
                  uint8_t weaveSlots, Snapshot& out, bool watched) {
    const Bytes b(data, size);
    // A layout of size 0 is one the game does not have, so nothing can match it.
    if (l.size == 0 || b.size() < l.size) return false;
    auto at = [](int16_t base, int step, int i) {
        return base == kAbsent ? kAbsent : static_cast<int16_t>(base + step * i);
    };
    // Counts beyond their array are cut instead of refused, so the loops below stay inside the
    // record: a count of 200 becomes 14 for a 14-tile hand.
    auto limit = [](uint8_t v, int most) { return static_cast<uint8_t>(v > most ? most : v); };
    Snapshot r;
    r.showBase = b.u8(l.showBase);
    r.showWind = b.u8(l.showWind);
    r.banker = b.u16(l.banker, kNoChair);
    b.copy(l.dice, r.dice, 4);
    r.task = b.u8(l.task, 255);
    // 255 is the "no magic tile" value, so a game without the field passes the check below and has
    // none.
    r.magic = b.u8(l.magic, 255);
    r.magic2 = b.u8(l.magic2, 255);
    r.wind = b.u8(l.wind);
    r.counter = b.u8(l.counter);
    r.hasDone = l.done != kAbsent;
    r.done = b.u8(l.done);
    r.hasTrustee = l.trustee != kAbsent;
    b.copy(l.trustee, r.trustee, kChairs);
    r.flowerUser = b.u16(l.flowerUser, kNoChair);
    r.hasLeft = l.left != kAbsent;
    r.left = b.u8(l.left);
    r.hasOwnCount = l.ownCount != kAbsent;
    r.ownCount = limit(b.u8(l.ownCount), s.handLen);
    r.hasChairCounts = l.chairCounts != kAbsent;
    for (int c = 0; c < kChairs; ++c)
        r.counts[c] = limit(b.u8(at(l.chairCounts, 1, c)), s.handLen);
    b.copy(l.hand, r.hand, s.handLen);
    r.hasFlowers = l.flowers != kAbsent;
    for (int c = 0; c < kChairs && r.hasFlowers; ++c) {
        r.flowerCount[c] = limit(b.u8(at(l.flowerCounts, 1, c)), s.flowerLen);
        b.copy(at(l.flowers, s.flowerLen, c), r.flowers[c], s.flowerLen);
    }
    r.current = b.u16(l.current, kNoChair);
    r.marker = b.u8(l.marker);
    r.sendFlag = b.u8(l.sendFlag);
    r.offerCard = b.u8(l.offerCard);
    r.offerMask = b.u8(l.offerMask);
    r.offerTai = b.u16(l.offerTai);
    r.outUser = b.u16(l.outUser, kNoChair);
    r.outCard = b.u8(l.outCard);
    r.hasDiscards = l.discards != kAbsent;
    for (int c = 0; c < kChairs && r.hasDiscards; ++c) {
        // Each chair has a fixed pile of 64 slots, used or not. In DuQiao's play layout the piles
        // start at 30, so chair 1's begins at 94 and chair 3's ends just before 286.
        r.discardCount[c] = limit(b.u8(at(l.discardCounts, 1, c)), 64);
        b.copy(at(l.discards, 64, c), r.discards[c], 64);
    }
    r.enjoinCode = b.u8(l.enjoin);
    // The tile is the byte right after the code; going through the helper keeps it absent when the
    // code is.
    r.enjoinCard = b.u8(at(l.enjoin, 1, 1));
    r.enjoinOutCard = b.u8(l.enjoinCard);
    r.followed = b.u8(l.followed);
    r.hasWeaves = l.weaves != kAbsent;
    for (int c = 0; c < kChairs && r.hasWeaves; ++c) {
        r.weaveCount[c] = limit(b.u8(at(l.weaveCounts, 1, c)), weaveSlots);
        for (int w = 0; w < weaveSlots; ++w) {
            // Six bytes a weave, the fourth unread and the provider in the last two. With DuQiao's
            // weaves at 345 and four slots a chair, chair 2's weave 1 starts at 345 + 6 * 9 = 399
            // and its provider is at 403.
            const int16_t base = at(l.weaves, 6, c * weaveSlots + w);
            r.weaves[c][w] = {b.u8(base), b.u8(at(base, 1, 1)), b.u8(at(base, 1, 2)), b.u16(at(base, 1, 4))};
        }
    }
    r.elapsedMs = b.u32(l.elapsed);
    r.anGangChair = b.u16(l.anGangChair, kNoChair);
    r.anGangCount = limit(b.u8(l.anGangCount), 5);
    b.copy(l.anGangCards, r.anGangCards, 5);
    for (int c = 0; c < kChairs; ++c) {
        r.huFlags[c] = b.u32(at(l.huFlags, 4, c));
        b.copy(at(l.hands, s.handLen, c), r.hands[c], s.handLen);
    }
    r.provider = b.u16(l.provider, kNoChair);
    r.huCard = b.u8(l.huCard);
    r.luckyIndex = b.u16(l.luckyIndex, kNoChair);
    r.luckyDone = b.u8(l.luckyDone);
    // The index picks whose row of six tiles is read, so it must name a seat before it enters an
    // offset. With kNoChair the lucky count and tiles keep their initial values.
    if (r.luckyIndex < kChairs) {
        r.luckyCount = limit(b.u8(at(l.luckyCounts, 1, r.luckyIndex)), 6);
        b.copy(at(l.luckyCards, 6, r.luckyIndex), r.luckyCards, 6);
    }

    // What a server could get wrong: chairs, tiles of the own hand, piles, weaves and flowers.
    const bool banker = l.banker == kAbsent || ChairOk(r.banker, s, false);
    // The banker is demanded only where the layout carries one; the other chairs may name nobody.
    if (!banker || !ChairOk(r.current, s, true) || !ChairOk(r.flowerUser, s, true) || !ChairOk(r.outUser, s, true) ||
        !ChairOk(r.provider, s, true) || !ChairOk(r.anGangChair, s, true))
        return false;
    if (r.luckyIndex != kNoChair && r.luckyIndex >= s.players) return false;
    if (!IsTileByte(r.outCard, true) || !IsTileByte(r.offerCard, true) || !IsTileByte(r.huCard, true) ||
        !IsTileByte(r.followed, true) || !IsTileByte(r.enjoinCard, true) || !IsTileByte(r.enjoinOutCard, true))
        return false;
    for (uint8_t m : {r.magic, r.magic2})
        if (m != 255 && !IsTileByte(m, true)) return false;
    // The length of the own hand comes from the per-chair counts if they were sent, else from the
    // single count. A viewer without a seat gets 0, so no hand tile is checked.
    const uint8_t ownTiles = own < kChairs ? (r.hasChairCounts ? r.counts[own] : r.ownCount) : 0;
    if (l.hand != kAbsent && !TilesOk(r.hand, ownTiles, watched)) return false;
    for (uint16_t c = 0; c < s.players; ++c) {
        if (!TilesOk(r.discards[c], r.discardCount[c], false)) return false;
        if (!TilesOk(r.flowers[c], r.flowerCount[c], false)) return false;
        // Stricter than at a game end: here a shown tile that is not in the deck refuses the
        // snapshot.
        if (l.hands != kAbsent && !ShownHandOk(r.hands[c], r.counts[c])) return false;
        // Just the weaves within the count are checked; the unused slots may hold anything.
        for (int w = 0; w < r.weaveCount[c]; ++w) {
            const Snapshot::Weave& wv = r.weaves[c][w];
            if (!IsTileByte(wv.centre, false) || !ChairOk(wv.provider, s, false)) return false;
            // Exactly one of the low five bits must be set, and higher bits are ignored. 0x48
            // passes as 0x08, while 0x0C fails because 0x0C & 0x0B leaves 0x08.
            const uint8_t kind = wv.kind & 0x1F;
            if (kind == 0 || (kind & (kind - 1)) != 0) return false;
        }
    }
    // PingYang's concealed-gang choices are taken as the decision record takes them: checked when picked.
    if (!TilesOk(r.luckyCards, r.luckyCount, false)) return false;
    out = r;
    return true;
}

} // namespace mjf
