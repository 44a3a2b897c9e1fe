/*
 * Builds the server records of six mahjong games as raw little-endian byte buffers, each laid out
 * at fixed offsets chosen by game. A typical builder allocates a zero-filled buffer of the
 * record's full size and then writes each field at its absolute position, so bytes it does not
 * write stay zero. Nothing is shared between calls: data goes from the argument struct straight
 * into the returned buffer. Fields a game's record lacks are ignored even if the caller fills them
 * in. Most games share one fallback layout, while RerUdo and PingYang usually have their own
 * branch, and deal snapshots are built on top of dice snapshots.
 */
#include "tests/support/mj_first_records.h"

namespace qmtest::mjf {
namespace {

// Writes one byte, growing the buffer with zeros when the offset lies past its end. An offset
// beyond the allocated size therefore lengthens the record instead of writing out of bounds, and a
// size comparison reveals it.
void set8(Bytes& b, size_t at, uint8_t v) {
    if (b.size() < at + 1) b.resize(at + 1, 0);
    b[at] = v;
}
// Writes the low n bytes of v, lowest byte first: 0x0102 with n = 2 at offset 3 puts 02 at 3 and
// 01 at 4. n must not exceed 8, because a shift by 64 bits or more is undefined.
void setN(Bytes& b, size_t at, uint64_t v, int n) {
    for (int i = 0; i < n; ++i)
        set8(b, at + static_cast<size_t>(i), static_cast<uint8_t>(v >> (8 * i)));
}
void set16(Bytes& b, size_t at, uint16_t v) { setN(b, at, v, 2); }
void set32(Bytes& b, size_t at, uint32_t v) { setN(b, at, v, 4); }
// Takes a signed value because scores can be negative. The cast keeps the two's complement bits,
// so -2 becomes FE followed by seven FF bytes.
void set64(Bytes& b, size_t at, int64_t v) { setN(b, at, static_cast<uint64_t>(v), 8); }
// Writes the whole field, not just the tiles given: the remainder is set to zero even if the
// buffer held something there, which statusDeal depends on. Tiles beyond the field are dropped,
// but callers write the count byte from the full vector, so lists must fit their field for the two
// to agree.
void setTiles(Bytes& b, size_t at, const std::vector<uint8_t>& tiles, size_t field) {
    for (size_t i = 0; i < field; ++i)
        set8(b, at + i, i < tiles.size() ? tiles[i] : 0);
}
Bytes sized(size_t n) { return Bytes(n, 0); }

} // namespace

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// game added to the enum but not here. The return after it is reached only by a value outside the
// enum.
const char* nameOf(Game g) {
    switch (g) {
    case Game::QuZhou: return "QuZhou";
    case Game::RediZovu: return "RediZovu";
    case Game::DuQiao: return "DuQiao";
    case Game::RerUdo: return "RerUdo";
    case Game::LiShui: return "LiShui";
    case Game::PingYang: return "PingYang";
    }
    return "";
}

// The numbers do not follow the enum order, so they cannot be derived from the enum value and each
// game needs its own case.
uint16_t kindOf(Game g) {
    switch (g) {
    case Game::QuZhou: return 61;
    case Game::RediZovu: return 57;
    case Game::DuQiao: return 49;
    case Game::RerUdo: return 40;
    case Game::LiShui: return 64;
    case Game::PingYang: return 54;
    }
    return 0;
}

// The size of a full hand including the drawn tile; dealtStartOut takes one off for the players
// who are not banker. The record builders write their hand widths (14 or 17) out themselves, so a
// change here must be repeated there.
uint8_t handOf(Game g) { return g == Game::PingYang ? 17 : 14; }

// One layout for all games. Bytes 8 and 13 are not written and stay zero, which is why the offsets
// jump from the score to 9 and from 12 to 14.
Bytes gameConfig(int64_t baseScore, uint8_t readyTime, uint8_t resultTime, uint8_t discardTime, uint8_t operateTime,
                 uint8_t testSwitch, uint8_t ruleMode) {
    Bytes b = sized(16);
    set64(b, 0, baseScore);
    set8(b, 9, readyTime);
    set8(b, 10, resultTime);
    set8(b, 11, discardTime);
    set8(b, 12, operateTime);
    set8(b, 14, testSwitch);
    set8(b, 15, ruleMode);
    return b;
}

Bytes gameStart(Game g, const Start& s) {
    Bytes b;
    // RerUdo's record has no throw flag after the score, so the banker moves up to 8 and the dice
    // to 12. The throw flag and the round wind in s are ignored.
    if (g == Game::RerUdo) {
        b = sized(16);
        set64(b, 0, s.baseScore);
        set16(b, 8, s.banker);
        set8(b, 10, s.magic);
        set8(b, 11, s.task);
        for (int i = 0; i < 4; ++i)
            set8(b, 12 + i, s.dice[i]);
        return b;
    }
    // The second magic tile at 12 pushes the task, dice and round wind one byte further than in
    // the shared layout below.
    if (g == Game::PingYang) {
        b = sized(20);
        set64(b, 0, s.baseScore);
        set8(b, 8, s.twoThrows);
        set16(b, 9, s.banker);
        set8(b, 11, s.magic);
        set8(b, 12, s.magic2);
        set8(b, 13, s.task);
        for (int i = 0; i < 4; ++i)
            set8(b, 14 + i, s.dice[i]);
        set8(b, 18, s.roundWind);
        set8(b, 19, s.roundWindCounter);
        return b;
    }
    b = sized(19);
    set64(b, 0, s.baseScore);
    set8(b, 8, s.twoThrows);
    set16(b, 9, s.banker);
    // DuQiao keeps the shared 19-byte layout but leaves the bytes it has no value for at zero. Its
    // byte 11 is thus 0 even though s.magic defaults to 255, and so are 17 and 18.
    if (g != Game::DuQiao) set8(b, 11, s.magic);
    set8(b, 12, s.task);
    for (int i = 0; i < 4; ++i)
        set8(b, 13 + i, s.dice[i]);
    if (g != Game::DuQiao) {
        set8(b, 17, s.roundWind);
        set8(b, 18, s.roundWindCounter);
    }
    return b;
}

Bytes startSend(const std::vector<uint8_t>& tiles) {
    // Braces make a one-element vector holding the count; parentheses would make a vector of that
    // many zeros instead. The record has no padding, so 13 tiles give 14 bytes.
    Bytes b{static_cast<uint8_t>(tiles.size())};
    b.insert(b.end(), tiles.begin(), tiles.end());
    return b;
}

StartOut dealtStartOut(Game g, uint16_t banker, const std::vector<uint8_t>& own, uint16_t chairs) {
    StartOut o;
    o.current = banker;
    // Everyone starts one tile short of a full hand and the banker holds the extra one: 13 and 14,
    // or 16 and 17 in PingYang. With three chairs the fourth count stays 0. The own hand is not
    // checked against the counts, so the caller must pass a list of the matching length.
    const auto dealt = static_cast<uint8_t>(handOf(g) - 1);
    for (uint16_t c = 0; c < chairs && c < 4; ++c)
        o.counts[c] = static_cast<uint8_t>(c == banker ? dealt + 1 : dealt);
    o.own = own;
    return o;
}

Bytes startOut(Game g, const StartOut& s) {
    Bytes b;
    switch (g) {
    case Game::RerUdo:
        // The own hand has no count byte of its own; its length can only be read from the chair's
        // entry in counts. The hand fills 7 to 20, which puts the tai at 21.
        b = sized(23);
        set16(b, 0, s.current);
        set8(b, 2, s.mask);
        for (int c = 0; c < 4; ++c)
            set8(b, 3 + c, s.counts[c]);
        setTiles(b, 7, s.own, 14);
        set16(b, 21, s.tai);
        return b;
    case Game::PingYang:
        b = sized(75);
        set16(b, 0, s.current);
        for (int c = 0; c < 4; ++c)
            set8(b, 2 + c, s.counts[c]);
        setTiles(b, 6, s.own, 17);
        for (int c = 0; c < 4; ++c) {
            set8(b, 23 + c, static_cast<uint8_t>(s.flowers[c].size()));
            // Each chair has a fixed block of 12 flower tiles whatever its count, so chair 2
            // starts at 27 + 24 = 51 and the last block ends at the record's 75 bytes.
            setTiles(b, 27 + 12 * c, s.flowers[c], 12);
        }
        return b;
    default:
        // DuQiao is the shared 20-byte record with flowers appended: four counts at 20, then four
        // blocks of 8 from 24, which makes 24 + 32 = 56. The other games' flowers are ignored.
        b = sized(g == Game::DuQiao ? 56 : 20);
        set16(b, 0, s.current);
        for (int c = 0; c < 4; ++c)
            set8(b, 2 + c, s.counts[c]);
        setTiles(b, 6, s.own, 14);
        if (g == Game::DuQiao)
            for (int c = 0; c < 4; ++c) {
                set8(b, 20 + c, static_cast<uint8_t>(s.flowers[c].size()));
                setTiles(b, 24 + 8 * c, s.flowers[c], 8);
            }
        return b;
    }
}

Bytes followedCard(uint8_t tile) {
    Bytes b = sized(1);
    set8(b, 0, tile);
    return b;
}

Bytes outCard(Game g, uint16_t chair, uint8_t tile, uint8_t slot, bool piaoCai) {
    // Byte 4 is left at zero in every game; RediZovu's extra flag comes after it, at 5.
    Bytes b = sized(g == Game::RediZovu ? 6 : 5);
    set16(b, 0, chair);
    set8(b, 2, tile);
    set8(b, 3, slot);
    if (g == Game::RediZovu) set8(b, 5, piaoCai);
    return b;
}

Bytes sendCard(Game g, const Draw& d) {
    // RerUdo has no flower chair, so the tile moves up to 2, and the mask and tai are carried
    // here. The shared layout below ignores d.mask and d.tai, and RerUdo ignores d.flowerChair.
    if (g == Game::RerUdo) {
        Bytes b = sized(9);
        set16(b, 0, d.current);
        set8(b, 2, d.tile);
        set8(b, 3, d.count);
        set8(b, 4, d.mask);
        set8(b, 6, d.haidi);
        set16(b, 7, d.tai);
        return b;
    }
    Bytes b = sized(8);
    set16(b, 0, d.current);
    set16(b, 2, d.flowerChair);
    set8(b, 4, d.tile);
    set8(b, 5, d.count);
    set8(b, 7, d.haidi);
    return b;
}

Bytes operateNotify(Game g, uint16_t current, uint8_t mask, uint8_t tile, uint16_t tai) {
    if (g == Game::RerUdo) {
        Bytes b = sized(6);
        set16(b, 0, current); // the chair of the discard; the client only compares it
        set8(b, 2, mask);
        set8(b, 3, tile);
        set16(b, 4, tai);
        return b;
    }
    // Bytes 2 and 3 stay zero, so the mask sits at 4 here against 2 in RerUdo's shorter record.
    Bytes b = sized(8);
    set16(b, 0, current);
    set8(b, 4, mask);
    set8(b, 5, tile);
    set16(b, 6, tai);
    return b;
}

Bytes operateResult(Game g, uint16_t op, uint16_t provider, uint8_t code, uint8_t tile, uint8_t weaveIndex,
                    uint8_t followMask, uint8_t anGangState) {
    Bytes b = sized(g == Game::RediZovu ? 9 : 7);
    set16(b, 0, op);
    set16(b, 2, provider);
    set8(b, 4, code);
    set8(b, 5, tile);
    set8(b, 6, weaveIndex);
    if (g == Game::RediZovu) {
        set8(b, 7, followMask);
        set8(b, 8, anGangState);
    }
    return b;
}

Bytes huResult(Game g, const Hu& h) {
    // These defaults are the layout of QuZhou and LiShui; the switch changes only what differs.
    // The offsets follow from each other: tai at 3 takes 8 bytes, flags at 11 take 16, counts at
    // 27 take 4, and hands at 31 take 4 * 14, ending at 87. A field inserted in front must move
    // all that follow and the size.
    size_t size = 87, flags = 11, counts = 27, hands = 31, hand = 14;
    switch (g) {
    case Game::RediZovu: size = 89, flags = 13, counts = 29, hands = 33; break;
    case Game::DuQiao: size = 91, flags = 15, counts = 31, hands = 35; break;
    case Game::RerUdo: size = 83, flags = 3, counts = 19, hands = 23; break;
    case Game::PingYang: size = 99, hand = 17; break;
    default: break;
    }
    Bytes b = sized(size);
    set16(b, 0, h.provider);
    set8(b, 2, h.tile);
    // The tai start after whatever the game puts behind the tile: two single bytes in RediZovu,
    // four kind bytes in DuQiao. RerUdo has no tai at all, so its flags begin at 3 and the value
    // computed here is not used for it.
    const size_t tai = g == Game::RediZovu ? 5 : g == Game::DuQiao ? 7 : 3;
    if (g == Game::RediZovu) {
        set8(b, 3, h.piaoCai);
        set8(b, 4, h.gangQiao);
    }
    for (size_t c = 0; c < 4; ++c) {
        if (g != Game::RerUdo) set16(b, tai + 2 * c, h.tai[c]);
        if (g == Game::DuQiao) set8(b, 3 + c, h.huKind[c]);
        // RerUdo's chong bytes come last, after the hands: 23 + 4 * 14 = 79.
        if (g == Game::RerUdo) set8(b, 79 + c, h.chong[c]);
        set32(b, flags + 4 * c, h.flags[c]);
        set8(b, counts + c, static_cast<uint8_t>(h.hands[c].size()));
        setTiles(b, hands + hand * c, h.hands[c], hand);
    }
    return b;
}

Bytes gameEnd(Game g, const End& e) {
    struct L {
        size_t size, chengbao, flags, bankrupt, detail, detailBytes, counts, hands, hand, round, base, score;
    };
    // The initial values are QuZhou's offsets, and the switch replaces the whole set for the other
    // games. The entries are positional, so their order must match the members of L. detailBytes
    // is the distance between two chairs' detail blocks: in QuZhou 27 + 4 * 27 = 135, exactly
    // where the hand counts begin.
    L l{251, 4, 7, 23, 27, 27, 135, 139, 14, 195, 211, 219};
    switch (g) {
    case Game::RediZovu: l = {346, 0, 9, 25, 29, 49, 225, 229, 14, 285, 301, 309}; break;
    case Game::DuQiao: l = {287, 4, 11, 27, 31, 35, 171, 175, 14, 231, 247, 255}; break;
    case Game::RerUdo: l = {191, 4, 11, 27, 35, 10, 75, 79, 14, 135, 151, 159}; break;
    case Game::LiShui: l = {204, 4, 8, 24, 28, 7, 72, 76, 14, 132, 164, 172}; break;
    case Game::PingYang: l = {339, 4, 7, 23, 27, 46, 211, 215, 17, 283, 299, 307}; break;
    default: break;
    }
    Bytes b = sized(l.size);
    set8(b, 0, e.taskDone);
    set8(b, 1, e.endKind);
    set16(b, 2, e.provider);
    // Offset 0 means that the game has no such field; it can serve as the mark because byte 0
    // always belongs to taskDone.
    if (l.chengbao) set16(b, l.chengbao, e.chengbao);
    set8(b, 6, e.tile);
    // This extra byte is why LiShui's flags start at 8 rather than at 7.
    if (g == Game::LiShui) set8(b, 7, e.followed);
    set64(b, l.base, e.baseScore);
    for (size_t c = 0; c < 4; ++c) {
        set32(b, l.flags + 4 * c, e.flags[c]);
        // RerUdo's total is a single byte, so values above 255 lose their high part; the other
        // games write two bytes. Only the start of each detail block is filled and the rest stays
        // zero, except in LiShui, whose block is written in full below.
        if (g == Game::RerUdo)
            set8(b, l.detail + l.detailBytes * c, static_cast<uint8_t>(e.total[c]));
        else
            set16(b, l.detail + l.detailBytes * c, e.total[c]);
        // LiShui's 7-byte block is the total (2), the VIP level (1) and the kind of win (4). For
        // chair 1 they land at 35, 37 and 38.
        if (g == Game::LiShui) {
            set8(b, l.detail + l.detailBytes * c + 2, e.vip[c]);
            set32(b, l.detail + l.detailBytes * c + 3, e.huType[c]);
        }
        set8(b, l.counts + c, static_cast<uint8_t>(e.hands[c].size()));
        setTiles(b, l.hands + l.hand * c, e.hands[c], l.hand);
        set64(b, l.score + 8 * c, e.score[c]);
    }
    return b;
}

Bytes trustee(uint16_t chair, bool on) {
    Bytes b = sized(3);
    set16(b, 0, chair);
    set8(b, 2, on);
    return b;
}

Bytes operateCancel(uint16_t chair, uint8_t tile, uint8_t flag) {
    Bytes b = sized(4);
    set16(b, 0, chair);
    set8(b, 2, tile);
    set8(b, 3, flag);
    return b;
}

Bytes historyScore(std::array<int64_t, 4> kept, std::array<int64_t, 4> shown) {
    // Two runs of four 8-byte scores, all kept ones before all shown ones, so chair 3 has its kept
    // score at 24 and its shown score at 56.
    Bytes b = sized(64);
    for (size_t c = 0; c < 4; ++c) {
        set64(b, 8 * c, kept[c]);
        set64(b, 32 + 8 * c, shown[c]);
    }
    return b;
}

Bytes replaceCard(uint16_t chair, uint8_t flower, uint8_t replacement, bool flag) {
    Bytes b = sized(5);
    set16(b, 0, chair);
    set8(b, 2, flower);
    set8(b, 3, replacement);
    set8(b, 4, flag);
    return b;
}

Bytes startLucky(uint16_t voiceChair, uint8_t left, const std::vector<uint8_t>& tiles) {
    // The tile field always takes six bytes, so the record is 10 bytes long however few tiles
    // there are; the count at 3 tells how many are real.
    Bytes b = sized(10);
    set16(b, 0, voiceChair);
    set8(b, 2, left);
    set8(b, 3, static_cast<uint8_t>(tiles.size()));
    setTiles(b, 4, tiles, 6);
    return b;
}

// Most sizes are repeated by hand from the builders above and must be changed together with them.
// Subs 108 and 109 are measured on a record built from default values, which works because their
// length does not depend on the contents. Sub 102 falls to 0, since its length follows the number
// of tiles.
size_t recordSize(Game g, uint16_t sub) {
    const bool rerudo = g == Game::RerUdo;
    switch (sub) {
    case 100: return 16;
    case 101: return rerudo ? 16 : g == Game::PingYang ? 20 : 19;
    case 103: return rerudo ? 23 : g == Game::PingYang ? 75 : g == Game::DuQiao ? 56 : 20;
    case 104: return g == Game::RediZovu ? 6 : 5;
    case 105: return rerudo ? 9 : 8;
    case 106: return rerudo ? 6 : 8;
    case 107: return g == Game::RediZovu ? 9 : 7;
    case 108: return huResult(g, {}).size();
    case 109: return gameEnd(g, {}).size();
    case 114: return 3;
    case 116: return 4;
    case 117: return 64;
    case 118: return 1;
    default: return 0;
    }
}

Bytes statusFree(Game g, bool showBaseScore, bool showRoundWind) {
    // The braces list the bytes themselves, giving a one-byte record here and a two-byte one
    // below, not a vector of that length.
    if (g == Game::RerUdo) return {static_cast<uint8_t>(showBaseScore)};
    return {static_cast<uint8_t>(showBaseScore), static_cast<uint8_t>(showRoundWind)};
}

} // namespace qmtest::mjf

namespace qmtest::mjf {
namespace {

// Each chair owns perChair slots of 6 bytes, and weaves beyond that are dropped so they cannot run
// into the next chair's slots. With at = 311 and four slots, weave 1 of chair 2 starts at 311 + 6
// * 9 = 365. Byte 3 of a slot and all unused slots are not written, so the buffer must already be
// zero there.
void setWeaves(Bytes& b, size_t at, const std::array<std::vector<Snap::Weave>, 4>& weaves, size_t perChair) {
    for (size_t c = 0; c < 4; ++c)
        for (size_t w = 0; w < weaves[c].size() && w < perChair; ++w) {
            const size_t o = at + 6 * (c * perChair + w);
            set8(b, o, weaves[c][w].kind);
            set8(b, o + 1, weaves[c][w].centre);
            set8(b, o + 2, weaves[c][w].exposed);
            set16(b, o + 4, weaves[c][w].provider);
        }
}

// Each chair's discards take a fixed 64 bytes, so the four blocks cover 256 and the next field can
// start no earlier than at + 256.
void setDiscards(Bytes& b, size_t countsAt, size_t at, const Snap& s) {
    for (size_t c = 0; c < 4; ++c) {
        set8(b, countsAt + c, static_cast<uint8_t>(s.discards[c].size()));
        setTiles(b, at + 64 * c, s.discards[c], 64);
    }
}

void setCounts(Bytes& b, size_t at, const std::array<uint8_t, 4>& counts) {
    for (size_t c = 0; c < 4; ++c)
        set8(b, at + c, counts[c]);
}

void setFlowers(Bytes& b, size_t countsAt, size_t at, const Snap& s, size_t perChair) {
    for (size_t c = 0; c < 4; ++c) {
        set8(b, countsAt + c, static_cast<uint8_t>(s.flowers[c].size()));
        setTiles(b, at + perChair * c, s.flowers[c], perChair);
    }
}

void setDice(Bytes& b, size_t at, const Snap& s) {
    for (size_t i = 0; i < 4; ++i)
        set8(b, at + i, s.dice[i]);
}

} // namespace

// The order of the fields differs, not just their offsets: RerUdo puts the trustee flags before
// the done flag, the other games after it. statusDeal extends the buffer made here, so a change to
// this layout also changes the deal snapshot.
Bytes statusDice(Game g, const Snap& s) {
    Bytes b;
    if (g == Game::RerUdo) {
        b = sized(14);
        set8(b, 0, s.showBase);
        set16(b, 1, s.banker);
        setDice(b, 3, s);
        set8(b, 7, s.task);
        set8(b, 8, s.magic);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 9 + c, s.trustee[c]);
        set8(b, 13, s.done);
        return b;
    }
    if (g == Game::PingYang) {
        b = sized(18);
        set8(b, 0, s.showBase);
        set8(b, 1, s.showWind);
        set16(b, 2, s.banker);
        setDice(b, 4, s);
        set8(b, 8, s.task);
        set8(b, 9, s.magic);
        set8(b, 10, s.magic2);
        set8(b, 11, s.wind);
        set8(b, 12, s.counter);
        set8(b, 13, s.done);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 14 + c, s.trustee[c]);
        return b;
    }
    b = sized(17);
    set8(b, 0, s.showBase);
    set8(b, 1, s.showWind);
    set16(b, 2, s.banker);
    setDice(b, 4, s);
    set8(b, 8, s.task);
    set8(b, 9, s.magic);
    set8(b, 10, s.wind);
    set8(b, 11, s.counter);
    set8(b, 12, s.done);
    for (size_t c = 0; c < 4; ++c)
        set8(b, 13 + c, s.trustee[c]);
    return b;
}

Bytes statusDeal(Game g, const Snap& s) {
    Bytes b = statusDice(g, s);
    if (g == Game::RerUdo) {
        // RerUdo's dice record is a true prefix of its deal record, so the hand is simply appended
        // behind the done flag at 13.
        b.resize(29, 0);
        set8(b, 14, static_cast<uint8_t>(s.own.size()));
        setTiles(b, 15, s.own, 14);
        return b;
    }
    if (g == Game::PingYang) {
        // In the dice record the trustee flags occupy 14 to 17, where the hand now goes. The count
        // and the full 17-tile field overwrite them, zeros included, and the flags are written
        // again behind the hand at 32.
        b.resize(36, 0);
        set8(b, 14, static_cast<uint8_t>(s.own.size()));
        setTiles(b, 15, s.own, 17);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 32 + c, s.trustee[c]);
        return b;
    }
    // The trustee flags from 13 to 16 are replaced in the same way by the count and the hand
    // field, then written again at 28. Even an empty hand clears the old flags, because setTiles
    // fills all 14 bytes.
    b.resize(32, 0);
    set8(b, 13, static_cast<uint8_t>(s.own.size()));
    setTiles(b, 14, s.own, 14);
    for (size_t c = 0; c < 4; ++c)
        set8(b, 28 + c, s.trustee[c]);
    return b;
}

// Must not be called for RerUdo, which would get the shared 66-byte layout below without any
// error.
Bytes statusFlower(Game g, const Snap& s) {
    if (g == Game::PingYang) {
        Bytes b = sized(229);
        set8(b, 0, s.showBase);
        set8(b, 1, s.showWind);
        set16(b, 2, s.banker);
        set16(b, 4, s.flowerUser);
        setDice(b, 6, s);
        set8(b, 10, s.magic);
        set8(b, 11, s.magic2);
        set8(b, 12, s.task);
        set8(b, 13, s.wind);
        set8(b, 14, s.counter);
        set8(b, 15, s.left);
        setCounts(b, 16, s.counts);
        // No count byte precedes the hand in this layout; its length comes from the counts at 16.
        // The shared layout below does the opposite: it has a count at 15 and does not write
        // s.counts.
        setTiles(b, 20, s.own, 17);
        setFlowers(b, 37, 41, s, 12);
        set16(b, 93, s.anGangChair);
        set8(b, 95, static_cast<uint8_t>(s.anGang.size()));
        setTiles(b, 96, s.anGang, 5);
        // PingYang allows five weaves per chair, so the slots take 4 * 5 * 6 = 120 bytes and end
        // at 225, where the elapsed time begins. Their counts stand in front of them, from 101.
        setWeaves(b, 105, s.weaves, 5);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 101 + c, static_cast<uint8_t>(s.weaves[c].size()));
        set32(b, 225, s.elapsedMs);
        return b;
    }
    Bytes b = sized(66);
    set8(b, 0, s.showBase);
    set8(b, 1, s.showWind);
    set16(b, 2, s.banker);
    set16(b, 4, s.flowerUser);
    setDice(b, 6, s);
    set8(b, 10, s.magic);
    set8(b, 11, s.task);
    set8(b, 12, s.wind);
    set8(b, 13, s.counter);
    set8(b, 14, s.left);
    set8(b, 15, static_cast<uint8_t>(s.own.size()));
    setTiles(b, 16, s.own, 14);
    setFlowers(b, 30, 34, s, 8);
    return b;
}

Bytes statusPlay(Game g, const Snap& s) {
    Bytes b;
    if (g == Game::RerUdo) {
        b = sized(408);
        set8(b, 0, s.showBase);
        setDice(b, 1, s);
        set16(b, 5, s.banker);
        set16(b, 7, s.current);
        set8(b, 9, s.magic);
        set8(b, 10, s.task);
        set8(b, 11, s.left);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 12 + c, s.trustee[c]);
        set8(b, 16, s.offerCard);
        set8(b, 17, s.offerMask);
        set16(b, 18, s.outUser);
        set8(b, 20, s.outCard);
        setDiscards(b, 21, 25, s);
        // The discards end at 25 + 256 = 281. The hand that follows ends at 298 and byte 299 is
        // left at zero, so the weave counts start at 300 and not directly behind the hand.
        setCounts(b, 281, s.counts);
        setTiles(b, 285, s.own, 14);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 300 + c, static_cast<uint8_t>(s.weaves[c].size()));
        setWeaves(b, 304, s.weaves, 4);
        set32(b, 400, s.elapsedMs);
        // Here the tai comes at the end, after the elapsed time and an unwritten byte at 404; the
        // other games keep it next to the offer mask.
        set16(b, 405, s.offerTai);
        return b;
    }
    if (g == Game::PingYang) {
        b = sized(495);
        set8(b, 0, s.showBase);
        set8(b, 1, s.showWind);
        setDice(b, 2, s);
        set16(b, 6, s.banker);
        set16(b, 8, s.current);
        set16(b, 10, s.flowerUser);
        set8(b, 12, s.magic);
        set8(b, 13, s.magic2);
        set8(b, 14, s.task);
        set8(b, 15, s.left);
        set8(b, 16, s.wind);
        set8(b, 17, s.counter);
        set8(b, 19, s.marker);
        set8(b, 20, s.offerCard);
        set8(b, 21, s.offerMask);
        set16(b, 22, s.offerTai);
        set16(b, 24, s.outUser);
        set8(b, 26, s.outCard);
        setDiscards(b, 27, 31, s);
        // The discards end at 287, but the counts start at 289: bytes 287 and 288 stay zero.
        setCounts(b, 289, s.counts);
        setTiles(b, 293, s.own, 17);
        setFlowers(b, 311, 315, s, 12);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 363 + c, static_cast<uint8_t>(s.weaves[c].size()));
        setWeaves(b, 367, s.weaves, 5);
        set32(b, 487, s.elapsedMs);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 491 + c, s.trustee[c]);
        return b;
    }
    // QuZhou's layout; LiShui puts its followed tile at 288 and the rest one byte later; DuQiao has no
    // enjoined item and carries the flowers.
    const size_t shift = g == Game::LiShui ? 1 : 0;
    // QuZhou and RediZovu use 415 bytes and LiShui 416. The fields up to the discards are common
    // to all four games; the offsets part from 286 on.
    b = sized(g == Game::DuQiao ? 449 : 415 + shift);
    set8(b, 0, s.showBase);
    set8(b, 1, s.showWind);
    setDice(b, 2, s);
    set16(b, 6, s.banker);
    set16(b, 8, s.current);
    set16(b, 10, s.flowerUser);
    set8(b, 12, s.magic);
    set8(b, 13, s.task);
    set8(b, 14, s.left);
    set8(b, 15, s.wind);
    set8(b, 16, s.counter);
    set8(b, 17, s.marker);
    set8(b, 19, s.offerCard);
    set8(b, 20, s.offerMask);
    set16(b, 21, s.offerTai);
    set16(b, 23, s.outUser);
    set8(b, 25, s.outCard);
    setDiscards(b, 26, 30, s);
    if (g == Game::DuQiao) {
        // DuQiao's counts follow the discards at once, at 286 instead of 288. The flowers then
        // push the weaves back to 345, and 4 * 4 * 6 bytes later the elapsed time is at 441.
        setCounts(b, 286, s.counts);
        setTiles(b, 290, s.own, 14);
        setFlowers(b, 305, 309, s, 8);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 341 + c, static_cast<uint8_t>(s.weaves[c].size()));
        setWeaves(b, 345, s.weaves, 4);
        set32(b, 441, s.elapsedMs);
        for (size_t c = 0; c < 4; ++c)
            set8(b, 445 + c, s.trustee[c]);
        return b;
    }
    if (g == Game::LiShui) set8(b, 288, s.followed);
    // Every offset from here on needs the shift, since LiShui's followed tile has taken byte 288.
    // The weave slots end at 311 + 96 = 407, so the elapsed time is at 407, or 408 in LiShui.
    setCounts(b, 288 + shift, s.counts);
    setTiles(b, 292 + shift, s.own, 14);
    for (size_t c = 0; c < 4; ++c)
        set8(b, 307 + shift + c, static_cast<uint8_t>(s.weaves[c].size()));
    setWeaves(b, 311 + shift, s.weaves, 4);
    set32(b, 407 + shift, s.elapsedMs);
    for (size_t c = 0; c < 4; ++c)
        set8(b, 411 + shift + c, s.trustee[c]);
    return b;
}

// Takes no game because only RerUdo has this status. All four hands are written with their counts;
// s.own and s.counts are not used.
Bytes statusResult(const Snap& s) {
    Bytes b = sized(484);
    set8(b, 0, s.showBase);
    setDice(b, 1, s);
    set16(b, 5, s.banker);
    set8(b, 7, s.magic);
    set8(b, 8, s.task);
    set8(b, 9, s.left);
    for (size_t c = 0; c < 4; ++c) {
        set8(b, 10 + c, s.trustee[c]);
        set32(b, 14 + 4 * c, s.huFlags[c]);
        set8(b, 293 + c, static_cast<uint8_t>(s.hands[c].size()));
        setTiles(b, 297 + 14 * c, s.hands[c], 14);
        set8(b, 353 + c, static_cast<uint8_t>(s.weaves[c].size()));
    }
    set16(b, 30, s.provider);
    set8(b, 32, s.huCard);
    setDiscards(b, 33, 37, s);
    setWeaves(b, 357, s.weaves, 4);
    // Written as kNone whatever the snapshot holds; the bytes from 455 to the end at 484 stay
    // zero.
    set16(b, 453, kNone);
    return b;
}

} // namespace qmtest::mjf
