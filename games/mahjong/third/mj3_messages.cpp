/*
 * Turns the raw bytes of server messages into typed records for three table families, A, Z and C,
 * whose sub numbers, status numbers and field offsets differ. Tables and switches map a sub or
 * status to a Msg or SceneKind, and the reader for it then takes the bytes. A reader checks the
 * size, copies little-endian fields from fixed offsets, tests the values that have rules, and
 * writes the caller's record last, so a refusal leaves that record untouched. The shared tables
 * are constant and nothing is remembered between calls.
 */
#include "games/mahjong/third/mj3_messages.h"

#include <cstring>

#include "games/mahjong/common/mj_tiles.h"
#include "games/mahjong/table/mj_table_records.h"

namespace mj3 {
namespace {

// Little-endian fields of a record at fixed offsets; the caller has checked the size.
struct Bytes {
    // Borrowed from the caller; the buffer must outlive this view.
    const uint8_t* p;
    uint8_t u8(int at) const { return p[at]; }
    // Built byte by byte, so the offset need not be aligned and the host's byte order does not
    // matter: bytes 34 12 (hex) give 0x1234.
    uint16_t u16(int at) const { return static_cast<uint16_t>(p[at] | p[at + 1] << 8); }
    uint32_t u32(int at) const { return static_cast<uint32_t>(u16(at)) | static_cast<uint32_t>(u16(at + 2)) << 16; }
    // The halves are joined as unsigned, since shifting into the sign bit of a signed value would
    // be a problem; the cast at the end brings the sign back.
    int64_t i64(int at) const {
        return static_cast<int64_t>(static_cast<uint64_t>(u32(at)) | static_cast<uint64_t>(u32(at + 4)) << 32);
    }
    void copy(int at, uint8_t* out, int n) const { std::memcpy(out, p + at, static_cast<size_t>(n)); }
};

// A longer record passes and its tail is ignored; a null pointer fails whatever the size.
bool Sized(const void* data, uint16_t size, uint16_t need) { return data != nullptr && size >= need; }

// kNoChair is decided by allowNone alone. A real chair must be below both the player count and
// kChairs, as it may index arrays of that length.
bool Chair(uint16_t chair, uint16_t players, bool allowNone) {
    if (chair == kNoChair) return allowNone;
    return chair < players && chair < kChairs;
}

// A hand laid open at the end: a 0 tile ends it.
bool ShownHand(uint8_t* cards, uint8_t count) {
    return mjcore::ReadShownHand(cards, count, [](uint8_t card) { return IsTileByte(card, false); });
}

// A magic, gold or opened tile: a tile, or none (0, or 255 where the hand has no such tile).
bool MagicByte(uint8_t card) { return card == 255 || IsTileByte(card, true); }

// Tests exactly count bytes, so a count of 0 passes; allowNone decides whether a 0 byte may stand
// among them.
bool Tiles(const uint8_t* cards, int count, bool allowNone) {
    for (int i = 0; i < count; ++i)
        if (!IsTileByte(cards[i], allowNone)) return false;
    return true;
}

// One pair of wire number and message; the tables serve both directions, Find by number and
// FindSub by message.
struct SubEntry {
    uint16_t sub;
    Msg msg;
};

// Subs every family shares.
constexpr SubEntry kCommonSubs[] = {
    {100, Msg::GameConfig},   {101, Msg::GameStart},    {102, Msg::StartSend}, {114, Msg::Trustee},
    {116, Msg::OperateCancel}, {117, Msg::HistoryScore}, {118, Msg::LeftCount}, {119, Msg::EnterBao},
    {211, Msg::TestControl},
};
// A: the opened tile takes 103, every play message from the start of play up is one higher.
constexpr SubEntry kSubsA[] = {
    {103, Msg::OpenCard},      {104, Msg::StartOut},      {105, Msg::OutCard},  {106, Msg::SendCard},
    {107, Msg::OperateNotify}, {108, Msg::OperateResult}, {109, Msg::HuResult}, {110, Msg::GameEnd},
    {111, Msg::LookOnData},    {121, Msg::ShowAnGang},
};
// Shared by Z and C. Without the opened-tile message at 103, StartOut takes that number and the
// following ones move down by one compared with A.
constexpr SubEntry kSubsZC[] = {
    {103, Msg::StartOut},      {104, Msg::OutCard},  {105, Msg::SendCard},   {106, Msg::OperateNotify},
    {107, Msg::OperateResult}, {108, Msg::HuResult}, {109, Msg::GameEnd},    {110, Msg::LookOnData},
    {120, Msg::ReplaceCard},
};
// Kept apart from C's table because the numbers overlap: 122 is BaoResult in Z but FollowedCard in
// C.
constexpr SubEntry kSubsZ[] = {
    {121, Msg::StartBao}, {122, Msg::BaoResult}, {123, Msg::StartSetMagic}, {124, Msg::SetMagic}};
constexpr SubEntry kSubsC[] = {{122, Msg::FollowedCard}};

// The array length is deduced from the argument, so a table can grow without a count to maintain.
// The first match wins.
template <size_t N> Msg Find(const SubEntry (&table)[N], uint16_t sub) {
    for (const SubEntry& e : table)
        if (e.sub == sub) return e.msg;
    return Msg::None;
}

// Returns 0 when the message is absent. No table uses 0 as a sub, which lets SubOf treat it as
// "not found" and try the next table.
template <size_t N> uint16_t FindSub(const SubEntry (&table)[N], Msg msg) {
    for (const SubEntry& e : table)
        if (e.msg == msg) return e.sub;
    return 0;
}

// Offsets of a scene record's fields; -1: the layout has no such field.
struct SceneLayout {
    // size is the least number of bytes the reader accepts. The rows below are filled by position,
    // so the order of these members must stay the order of the columns.
    uint16_t size;
    int16_t banker, current, replace, baoUser, baoResult, dice, task, gold, magic, open, quan, quanCount;
    int16_t sendDone, trustee, ownCount, ownCards, left, flowerCount, flowers;
    int16_t shengZhang, haidi, actionCard, actionMask, tai, outUser, outCard, discardCount, discards, enjoin;
    int16_t counts, weaveCount, weaves, elapsed, userBao;
};

// Marks an absent field; ReadSnapshot tests for at least 0 before reading, and the record keeps
// its default.
constexpr int16_t X = -1;
// clang-format off
//                              size bank cur  repl baoU baoR dice task gold magi open quan qcnt done trus ownC ownH left flwC flws shZh haid actC actM tai  outU outC disC disc enjo cnts weaC weav elap uBao
constexpr SceneLayout kSiceA  {18,   2,   X,   X,   X,   X,   4,   8,   9,   10,  X,   11,  12,  13,  14,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
// The own hand takes 14 bytes from 15, which leads to the trustee bytes at 29, and four of those
// end the record at 33.
constexpr SceneLayout kSendA  {33,   2,   X,   X,   X,   X,   4,   8,   9,   10,  X,   11,  12,  13,  29,  14,  15,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
// The four flower rows of 8 bytes run from 34 to 66. The replace records of the three families are
// equally long, so the size cannot tell them apart; the family has to be known.
constexpr SceneLayout kReplA  {66,   2,   X,   X,   X,   X,   6,   11,  X,   10,  X,   12,  13,  X,   X,   15,  16,  14,  30,  34,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
// Two spans can be checked against their neighbours: discards 31 + 4 * 64 = 287, where enjoin
// starts, and weaves 312 + 16 * 6 = 408, where elapsed starts.
constexpr SceneLayout kPlayA  {416,  6,   8,   X,   X,   X,   2,   14,  12,  13,  X,   16,  17,  X,   412, X,   293, 15,  X,   X,   18,  X,   20,  21,  22,  24,  26,  27,  31,  287, 289, 308, 312, 408, X};
constexpr SceneLayout kSiceZ  {16,   2,   X,   X,   X,   X,   4,   8,   X,   X,   X,   9,   10,  11,  12,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
constexpr SceneLayout kSendZ  {31,   2,   X,   X,   X,   X,   4,   8,   X,   X,   X,   9,   10,  11,  27,  12,  13,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
constexpr SceneLayout kReplZ  {66,   2,   X,   4,   X,   X,   6,   11,  X,   10,  X,   12,  13,  X,   X,   15,  16,  14,  30,  34,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
// Z's weaves are 10 bytes instead of 6, so 16 of them run from 314 to 474. ReadSnapshot must use
// the same entry size.
constexpr SceneLayout kPlayZ  {482,  6,   8,   10,  12,  14,  2,   16,  X,   15,  X,   18,  19,  X,   478, X,   295, 17,  X,   X,   20,  21,  22,  23,  24,  26,  28,  29,  33,  289, 291, 310, 314, 474, X};
// Unlike the play layouts this one has its own hand count, at 18, and four bytes of userBao
// between 7 and the dice at 11.
constexpr SceneLayout kBaoZ   {41,   2,   4,   X,   X,   6,   11,  15,  X,   X,   X,   16,  17,  X,   37,  18,  19,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   33,  7};
constexpr SceneLayout kMagicZ {37,   2,   X,   X,   4,   6,   7,   11,  X,   X,   X,   12,  13,  X,   33,  14,  15,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   29,  X};
constexpr SceneLayout kSiceC  {17,   2,   X,   X,   X,   X,   4,   8,   X,   X,   9,   10,  11,  12,  13,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
constexpr SceneLayout kSendC  {32,   2,   X,   X,   X,   X,   4,   8,   X,   X,   9,   10,  11,  12,  28,  13,  14,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
constexpr SceneLayout kReplC  {66,   2,   X,   4,   X,   X,   6,   11,  X,   X,   10,  12,  13,  X,   X,   15,  16,  14,  30,  34,  X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X,   X};
// C carries the opened tile at 12 and has no magic or gold column, so its later fields sit at
// other offsets than in A and Z.
constexpr SceneLayout kPlayC  {415,  6,   8,   10,  X,   X,   2,   13,  X,   X,   12,  15,  16,  X,   411, X,   292, 14,  X,   X,   X,   18,  19,  20,  21,  23,  25,  26,  30,  286, 288, 307, 311, 407, X};
// clang-format on

const SceneLayout* LayoutOf(Family f, SceneKind kind) {
    // Gives null for kinds without a table: Free, which ReadSnapshot and SceneSize handle first,
    // and Bao and Magic outside Z. In the conditionals C is what remains after A and Z.
    switch (kind) {
    case SceneKind::Sice:
        return f == Family::A ? &kSiceA : f == Family::Z ? &kSiceZ : &kSiceC;
    case SceneKind::Send:
        return f == Family::A ? &kSendA : f == Family::Z ? &kSendZ : &kSendC;
    case SceneKind::Replace:
        return f == Family::A ? &kReplA : f == Family::Z ? &kReplZ : &kReplC;
    case SceneKind::Play:
        return f == Family::A ? &kPlayA : f == Family::Z ? &kPlayZ : &kPlayC;
    case SceneKind::Bao:
        return f == Family::Z ? &kBaoZ : nullptr;
    case SceneKind::Magic:
        return f == Family::Z ? &kMagicZ : nullptr;
    default:
        return nullptr;
    }
}

// Offsets of an end-of-hand layout's common fields.
struct EndOffsets {
    // As with the scenes, the rows are filled by position and -1 means that the field is absent.
    uint16_t size;
    int16_t chengBaoUser, lianZhuang, typeCount, huFlags, bankrupt, detail, counts, cards, score, cell, gold,
        chengBao, followed;
};
// clang-format off
//                                  size chBU lian type flag bank det  cnt  card scor cell gold chB  foll
constexpr EndOffsets kEndShengZhou {282, X,   X,   X,   12,  28,  32,  136, 140, 196, 212, 220, 252, X};
// The detail block sets the distance to counts: four entries of 14 bytes from 28 end at 84. A
// change to an entry's length must be made in ReadGameEnd as well.
constexpr EndOffsets kEndDadAr     {200, 4,   7,   X,   8,   24,  28,  84,  88,  144, 160, 168, X,   X};
constexpr EndOffsets kEndRazevUrud {217, X,   X,   7,   8,   24,  28,  80,  84,  140, 172, 180, 212, 216};
// Four detail entries of 24 bytes run from 29 to 125, and the single followed byte at 245 closes
// the 246 bytes.
constexpr EndOffsets kEndLongYou   {246, X,   8,   X,   9,   25,  29,  125, 129, 185, 201, 209, 241, 245};
// clang-format on

const EndOffsets& EndOf(EndLayout layout) {
    // LongYou is the default branch, so the returned reference is valid for an unexpected value
    // too.
    switch (layout) {
    case EndLayout::ShengZhou:
        return kEndShengZhou;
    case EndLayout::DadAr:
        return kEndDadAr;
    case EndLayout::RazevUrud:
        return kEndRazevUrud;
    default:
        return kEndLongYou;
    }
}

} // namespace

// A has the OpenDice phase at 103, which puts Flower and Play one number higher than in Z and C.
// SceneOf, PlayStatus and ReplaceStatus encode the same numbers and must change together with
// these tables.
const mjcore::StatusPhase kStatusesA[6] = {{0, mjcore::Phase::Free},       {101, mjcore::Phase::Dice},
                                           {102, mjcore::Phase::Deal},     {103, mjcore::Phase::OpenDice},
                                           {104, mjcore::Phase::Flower},   {105, mjcore::Phase::Play}};
const mjcore::StatusPhase kStatusesZ[7] = {{0, mjcore::Phase::Free},     {101, mjcore::Phase::Dice},
                                           {102, mjcore::Phase::Deal},   {103, mjcore::Phase::Flower},
                                           {104, mjcore::Phase::Play},   {105, mjcore::Phase::Bao},
                                           {106, mjcore::Phase::Magic}};
const mjcore::StatusPhase kStatusesC[5] = {{0, mjcore::Phase::Free},
                                           {101, mjcore::Phase::Dice},
                                           {102, mjcore::Phase::Deal},
                                           {103, mjcore::Phase::Flower},
                                           {104, mjcore::Phase::Play}};

uint8_t PlayStatus(Family family) { return family == Family::A ? 105 : 104; }
uint8_t ReplaceStatus(Family family) { return family == Family::A ? 104 : 103; }

// Looks in the common table first, then in the family's own. Msg::None comes back for a number the
// family does not use.
Msg MessageOf(Family family, uint16_t sub, bool singleDie) {
    if (Msg m = Find(kCommonSubs, sub); m != Msg::None) return m;
    if (family == Family::A) return Find(kSubsA, sub);
    if (Msg m = Find(kSubsZC, sub); m != Msg::None) return m;
    if (family == Family::Z) return Find(kSubsZ, sub);
    // Z has already returned at this point, so its 123 (StartSetMagic) cannot be mistaken for the
    // die message. In C the number counts only at a table with a single die.
    if (sub == 123 && singleDie) return Msg::SiceData;
    return Find(kSubsC, sub);
}

// The reverse of MessageOf, searching in the same order so that both agree; 0 means the family has
// no such message.
uint16_t SubOf(Family family, Msg msg, bool singleDie) {
    if (uint16_t s = FindSub(kCommonSubs, msg)) return s;
    if (family == Family::A) return FindSub(kSubsA, msg);
    if (uint16_t s = FindSub(kSubsZC, msg)) return s;
    if (family == Family::Z) return FindSub(kSubsZ, msg);
    if (msg == Msg::SiceData) return singleDie ? 123 : 0;
    return FindSub(kSubsC, msg);
}

// Filled by position. The sizes follow from the highest offset read: A's HuResult has flags at 13,
// then 16 bytes of flags, 4 counts and 4 * 14 tiles, which makes 89.
RecordSizes SizesOf(Family family) {
    switch (family) {
    case Family::A:
        return {15, 20, 20, 5, 9, 89};
    case Family::Z:
        return {18, 18, 20, 5, 10, 87};
    default:
        return {16, 19, 20, 6, 8, 88};
    }
}

uint16_t EndSize(EndLayout layout) { return EndOf(layout).size; }

// Numbers from 103 up depend on the family: 105 is play in A, Bao in Z and nothing in C. An
// unknown status gives None, for which SceneSize returns 0 and ReadSnapshot refuses.
SceneKind SceneOf(Family family, uint8_t status) {
    switch (status) {
    case 0:
        return SceneKind::Free;
    case 101:
        return SceneKind::Sice;
    case 102:
        return SceneKind::Send;
    case 103:
        // A's opened-tile dice restores as the deal.
        return family == Family::A ? SceneKind::Send : SceneKind::Replace;
    case 104:
        return family == Family::A ? SceneKind::Replace : SceneKind::Play;
    case 105:
        return family == Family::A ? SceneKind::Play : family == Family::Z ? SceneKind::Bao : SceneKind::None;
    case 106:
        return family == Family::Z ? SceneKind::Magic : SceneKind::None;
    default:
        return SceneKind::None;
    }
}

uint16_t SceneSize(Family family, SceneKind kind) {
    // The free scene has no layout row; its two flag bytes are the whole record.
    if (kind == SceneKind::Free) return 2;
    const SceneLayout* l = LayoutOf(family, kind);
    return l ? l->size : 0;
}

// 0 is settled here and does not reach IsValidCard, so each caller states whether "no tile" is
// acceptable.
bool IsTileByte(uint8_t card, bool allowNone) {
    if (card == 0) return allowNone;
    return mahjong::tiles::IsValidCard(card);
}

// Keeps the whole record as raw bytes beside the decoded score, for settings that differ by
// family. The bytes array must hold the longest of the three records, 18 for Z.
bool ReadGameConfig(Family f, const void* data, uint16_t size, GameConfig& out) {
    const uint16_t need = SizesOf(f).gameConfig;
    if (!Sized(data, size, need)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    GameConfig r;
    r.cellScore = b.i64(0);
    b.copy(0, r.bytes, need);
    out = r;
    return true;
}

bool ReadGameStart(Family f, const void* data, uint16_t size, uint16_t players, GameStart& out) {
    if (!Sized(data, size, SizesOf(f).gameStart)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    GameStart r;
    r.cellScore = b.i64(0);
    r.twoSice = b.u8(8);
    r.banker = b.u16(9);
    // A and C have a tile byte at 11 that Z lacks, so Z's fields start one lower. For Z the dice
    // are at 12 to 15 and the round bytes at 16 and 17, which ends its 18 bytes.
    const int task = f == Family::Z ? 11 : 12;
    r.taskType = b.u8(task);
    b.copy(task + 1, r.dice, 4);
    r.quanFeng = b.u8(task + 5);
    r.quanCount = b.u8(task + 6);
    if (f == Family::A) {
        r.magicCard = b.u8(11);
        r.goldCard = b.u8(19);
    } else if (f == Family::C) {
        r.openCard = b.u8(11);
    }
    if (!Chair(r.banker, players, false)) return false;
    // A tile the family does not send keeps its default in GameStart, so that default must pass
    // this test as well.
    if (!MagicByte(r.magicCard) || !MagicByte(r.openCard)) return false;
    out = r;
    return true;
}

// The first byte is the count and the tiles follow, so the needed size depends on the content: 13
// tiles need 14 bytes. The count is therefore read after the first size check and tested before
// the copy.
bool ReadStartSend(const void* data, uint16_t size, StartSend& out) {
    if (!Sized(data, size, 1)) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    const uint8_t count = p[0];
    // A byte that is no tile (a looker's deal comes as zeros) is dealt face down.
    if (count > kMaxHand || size < 1 + count) return false;
    StartSend r;
    r.count = count;
    std::memcpy(r.cards, p + 1, count);
    out = r;
    return true;
}

// The caller chooses the form; it is not guessed from the size. The long form is the short one
// plus a magic tile at offset 20.
bool ReadStartOut(Family, bool longForm, const void* data, uint16_t size, uint16_t players, StartOut& out) {
    if (!Sized(data, size, longForm ? 21 : 20)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    StartOut r;
    r.current = b.u16(0);
    b.copy(2, r.counts, kChairs);
    b.copy(6, r.cards, kMaxHand);
    if (longForm) r.magicCard = b.u8(20);
    if (!Chair(r.current, players, false) || !MagicByte(r.magicCard)) return false;
    // Counts are tested for the chairs in play; the bytes of empty chairs are copied but not
    // judged.
    for (int c = 0; c < kChairs && c < players; ++c)
        if (r.counts[c] > kMaxHand) return false;
    out = r;
    return true;
}

bool ReadOutCard(Family f, const void* data, uint16_t size, uint16_t players, OutCard& out) {
    if (!Sized(data, size, SizesOf(f).outCard)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    OutCard r;
    r.chair = b.u16(0);
    r.card = b.u8(2);
    r.slot = b.u8(3);
    // C's record is six bytes long because of this field; the other families keep the default.
    if (f == Family::C) r.piaoCai = b.u8(5);
    if (!Chair(r.chair, players, false) || !IsTileByte(r.card, false)) return false;
    out = r;
    return true;
}

bool ReadSendCard(Family f, const void* data, uint16_t size, uint16_t players, SendCard& out) {
    if (!Sized(data, size, 8)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    SendCard r;
    r.current = b.u16(0);
    r.card = b.u8(4);
    r.count = b.u8(5);
    // All families send eight bytes, but A's are not read for these two fields. Its replace chair
    // stays at the default, which has to pass the chair test below.
    if (f != Family::A) {
        r.replace = b.u16(2);
        r.haidi = b.u8(7);
    }
    if (!Chair(r.current, players, false) || !Chair(r.replace, players, true)) return false;
    // The drawn tile may be 0, so a caller must be ready for a draw whose tile is not told.
    if (!IsTileByte(r.card, true) || r.count > kMaxHand) return false;
    out = r;
    return true;
}

bool ReadOperateNotify(const void* data, uint16_t size, uint16_t players, OperateNotify& out) {
    if (!Sized(data, size, 8)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    OperateNotify r;
    r.resume = b.u16(0);
    r.mask = b.u8(4);
    r.card = b.u8(5);
    r.tai = b.u16(6);
    // Both the chair to resume and the tile may be none; the mask is passed on without a test.
    if (!Chair(r.resume, players, true) || !IsTileByte(r.card, true)) return false;
    out = r;
    return true;
}

bool ReadOperateResult(Family f, const void* data, uint16_t size, uint16_t players, OperateResult& out) {
    if (!Sized(data, size, SizesOf(f).operateResult)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    OperateResult r;
    r.op = b.u16(0);
    r.provider = b.u16(2);
    r.code = b.u8(4);
    // Z sends the four tiles of the weave and the first is taken as its card, which pushes the
    // index to offset 9. The others send one tile at 5, with the index at 6 and the next mask at
    // 7.
    if (f == Family::Z) {
        b.copy(5, r.tiles, 4);
        r.card = r.tiles[0];
        r.weaveIndex = b.u8(9);
    } else {
        r.card = b.u8(5);
        r.weaveIndex = b.u8(6);
        r.nextMask = b.u8(7);
        if (f == Family::A) r.showAnGang = b.u8(8);
    }
    if (!Chair(r.op, players, false)) return false;
    // "Nobody operated" may come without a provider; a weave needs a real one and real tiles.
    if ((r.code & 0x1F) != 0) {
        // Reached when one of the low five bits of code is set. A code of 0x80 has none of them,
        // so it takes the other branch, where the provider may be missing and the tile is not
        // tested.
        if (!Chair(r.provider, players, false) || !IsTileByte(r.card, false)) return false;
        if (f == Family::Z && !Tiles(r.tiles, 4, true)) return false;
    } else if (!Chair(r.provider, players, true)) {
        return false;
    }
    out = r;
    return true;
}

bool ReadHuResult(Family f, const void* data, uint16_t size, uint16_t players, HuResult& out) {
    if (!Sized(data, size, SizesOf(f).huResult)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    HuResult r;
    r.provider = b.u16(0);
    r.huCard = b.u8(2);
    // Where the flags start depends on what precedes them: A has two sound bytes and four words
    // from 5 to 12, Z four words from 3 to 10, and C is read from 12 directly.
    int flags = 12;
    if (f == Family::A) {
        r.soundBytes[0] = b.u8(3);
        r.soundBytes[1] = b.u8(4);
        for (int c = 0; c < kChairs; ++c)
            r.chiHuKind[c] = b.u16(5 + 2 * c);
        flags = 13;
    } else if (f == Family::Z) {
        for (int c = 0; c < kChairs; ++c)
            r.chiHuKind[c] = b.u16(3 + 2 * c);
        flags = 11;
    }
    for (int c = 0; c < kChairs; ++c)
        r.huFlags[c] = b.u32(flags + 4 * c);
    // Counts and hands follow the 16 bytes of flags, so one base offset serves the three families.
    // In A the counts are at 29 and the hands from 33.
    b.copy(flags + 16, r.counts, kChairs);
    for (int c = 0; c < kChairs; ++c)
        b.copy(flags + 20 + kMaxHand * c, r.cards[c], kMaxHand);
    if (!Chair(r.provider, players, true)) return false;
    // The count is tested first, since ShownHand walks that many tiles of a row.
    for (int c = 0; c < kChairs && c < players; ++c)
        if (r.counts[c] > kMaxHand || !ShownHand(r.cards[c], r.counts[c])) return false;
    out = r;
    return true;
}

// Reads in two steps: the fields all layouts share come through the offset table, and the detail
// each layout arranges its own way comes from the switch. The checks come after both.
bool ReadGameEnd(EndLayout layout, const void* data, uint16_t size, uint16_t players, GameEnd& out) {
    const EndOffsets& o = EndOf(layout);
    if (!Sized(data, size, o.size)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    GameEnd r;
    r.taskFinish = b.u8(0);
    r.liuJu = b.u8(1);
    r.provider = b.u16(2);
    r.huCard = b.u8(6);
    // Optional fields are read where the layout has them; otherwise the record's default stands.
    if (o.chengBaoUser >= 0) r.chengBaoUser = b.u16(o.chengBaoUser);
    if (o.lianZhuang >= 0) r.lianZhuang = b.u8(o.lianZhuang);
    if (o.typeCount >= 0) r.typeCount = b.u8(o.typeCount);
    if (o.followed >= 0) r.followed = b.u8(o.followed);
    for (int c = 0; c < kChairs; ++c) {
        r.huFlags[c] = b.u32(o.huFlags + 4 * c);
        r.bankrupt[c] = b.u8(o.bankrupt + c);
        r.counts[c] = b.u8(o.counts + c);
        b.copy(o.cards + kMaxHand * c, r.cards[c], kMaxHand);
        // The cast restores the sign of a loss: 0xFFFFFFFB becomes -5.
        r.gameScore[c] = static_cast<int32_t>(b.u32(o.score + 4 * c));
        r.gameGold[c] = b.i64(o.gold + 8 * c);
        if (o.chengBao >= 0) r.chengBao[c] = b.u8(o.chengBao + c);
    }
    r.cellScore = b.i64(o.cell);
    switch (layout) {
    case EndLayout::ShengZhou:
        b.copy(7, r.flyBird, kChairs);
        for (int c = 0; c < kChairs; ++c) {
            // An entry is 13 words, 26 bytes: six totals, six kinds and the undertake value at 24.
            // Chair 2 starts at 32 + 52 = 84.
            const int d = o.detail + 26 * c;
            GameEnd::HuDetail& h = r.detail[c];
            h.totalFan = b.u16(d);
            h.selfDraw = b.u16(d + 2);
            h.bankerLose = b.u16(d + 4);
            h.playerEach = b.u16(d + 6);
            h.provideFan = b.u16(d + 8);
            h.othersFan = b.u16(d + 10);
            for (int k = 0; k < 6; ++k)
                h.huKind[k] = b.u16(d + 12 + 2 * k);
            h.outMagicUndertake = b.u16(d + 24);
            // The three kong arrays lie one after another behind the four chengBao bytes at 252,
            // one byte per chair.
            r.gangRobbed[c] = b.u8(256 + c);
            r.lightGang[c] = b.u8(260 + c);
            r.darkGang[c] = b.u8(264 + c);
            r.totalFan[c] = h.totalFan;
        }
        r.lightGangFan = b.u8(268);
        r.darkGangFan = b.u8(269);
        r.roundHu = b.u32(270);
        r.undertakeFan = b.u32(278);
        break;
    case EndLayout::DadAr:
        for (int c = 0; c < kChairs; ++c) {
            // An entry is 14 bytes: a total of two bytes and twelve item bytes. Reading starts at
            // d + 3 because the first of the twelve is skipped, and the eleven left end at d + 13.
            const int d = o.detail + 14 * c;
            r.totalFan[c] = b.u16(d);
            // Entry 0 of the twelve is not an item.
            b.copy(d + 3, r.items[c], 11);
        }
        break;
    case EndLayout::RazevUrud:
        for (int c = 0; c < kChairs; ++c) {
            // Thirteen bytes per chair, with a one-byte total here, then ten items and two kong
            // counts.
            const int d = o.detail + 13 * c;
            r.totalFan[c] = b.u8(d);
            b.copy(d + 1, r.items[c], 10);
            b.copy(d + 11, r.gangCount[c], 2);
        }
        break;
    case EndLayout::LongYou:
        for (int c = 0; c < kChairs; ++c) {
            // Twenty-four bytes per chair: the total, a flag word and twenty items.
            const int d = o.detail + 24 * c;
            r.totalFan[c] = b.u16(d);
            r.huFlag[c] = b.u16(d + 2);
            b.copy(d + 4, r.items[c], 20);
        }
        break;
    }
    // Both chairs may be none, as a drawn hand has no provider. A layout without chengBaoUser
    // leaves its default to this test.
    if (!Chair(r.provider, players, true) || !Chair(r.chengBaoUser, players, true)) return false;
    for (int c = 0; c < kChairs && c < players; ++c)
        if (r.counts[c] > kMaxHand || !ShownHand(r.cards[c], r.counts[c])) return false;
    out = r;
    return true;
}

bool ReadTrustee(const void* data, uint16_t size, uint16_t players, Trustee& out) {
    if (!Sized(data, size, 3)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    // Filled by position, so the order of the reads must match the order of the members; the same
    // holds for the other records built in braces below.
    const Trustee r{b.u16(0), b.u8(2)};
    if (!Chair(r.chair, players, false)) return false;
    out = r;
    return true;
}

bool ReadOperateCancel(const void* data, uint16_t size, uint16_t players, OperateCancel& out) {
    if (!Sized(data, size, 4)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const OperateCancel r{b.u16(0), b.u8(2), b.u8(3)};
    // Chair and tile are tested only while ignore is 0. When it is set they may hold anything, so
    // a caller must look at ignore before using them.
    if (r.ignore == 0 && (!Chair(r.chair, players, false) || !IsTileByte(r.card, false))) return false;
    out = r;
    return true;
}

// Two runs of four 64-bit values, kept at 0 to 31 and total at 32 to 63. After the size check
// nothing can fail, so the result is written directly.
bool ReadHistoryScore(const void* data, uint16_t size, HistoryScore& out) {
    if (!Sized(data, size, 64)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    for (int c = 0; c < kChairs; ++c) {
        out.kept[c] = b.i64(8 * c);
        out.total[c] = b.i64(32 + 8 * c);
    }
    return true;
}

bool ReadLeftCount(const void* data, uint16_t size, uint8_t& out) {
    if (!Sized(data, size, 1)) return false;
    out = *static_cast<const uint8_t*>(data);
    return true;
}

// Here kNoChair is a valid answer; ReadStartBao reads the same two bytes but insists on a real
// chair.
bool ReadShowAnGang(const void* data, uint16_t size, uint16_t players, uint16_t& out) {
    if (!Sized(data, size, 2)) return false;
    const uint16_t chair = Bytes{static_cast<const uint8_t*>(data)}.u16(0);
    if (!Chair(chair, players, true)) return false;
    out = chair;
    return true;
}

bool ReadReplaceCard(const void* data, uint16_t size, uint16_t players, ReplaceCard& out) {
    if (!Sized(data, size, 5)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const ReplaceCard r{b.u16(0), b.u8(2), b.u8(3), b.u8(4)};
    // The flower laid out must be a tile, while its replacement may be 0.
    if (!Chair(r.chair, players, false) || !IsTileByte(r.flower, false) || !IsTileByte(r.replacement, true))
        return false;
    out = r;
    return true;
}

bool ReadStartBao(const void* data, uint16_t size, uint16_t players, uint16_t& out) {
    if (!Sized(data, size, 2)) return false;
    const uint16_t chair = Bytes{static_cast<const uint8_t*>(data)}.u16(0);
    if (!Chair(chair, players, false)) return false;
    out = chair;
    return true;
}

bool ReadBaoResult(const void* data, uint16_t size, uint16_t players, BaoResult& out) {
    if (!Sized(data, size, 6)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const BaoResult r{b.u16(0), b.u16(2), b.u8(4), b.u8(5)};
    // The one who chose must be seated; next may be none.
    if (!Chair(r.chooser, players, false) || !Chair(r.next, players, true)) return false;
    out = r;
    return true;
}

bool ReadStartSetMagic(const void* data, uint16_t size, uint16_t players, StartSetMagic& out) {
    if (!Sized(data, size, 3)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const StartSetMagic r{b.u16(0), b.u8(2)};
    if (!Chair(r.baoUser, players, false)) return false;
    out = r;
    return true;
}

bool ReadSetMagic(const void* data, uint16_t size, uint16_t players, SetMagic& out) {
    if (!Sized(data, size, 3)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    const SetMagic r{b.u16(0), b.u8(2)};
    // The reverse of the usual rule: the chair may be none, but the tile must be real.
    if (!Chair(r.chair, players, true) || !IsTileByte(r.card, false)) return false;
    out = r;
    return true;
}

bool ReadFollowedCard(const void* data, uint16_t size, uint8_t& out) {
    if (!Sized(data, size, 1)) return false;
    const uint8_t card = *static_cast<const uint8_t*>(data);
    if (!IsTileByte(card, false)) return false;
    out = card;
    return true;
}

// Asks for three bytes and hands on the last; the value is not tested here.
bool ReadSiceData(const void* data, uint16_t size, uint8_t& out) {
    if (!Sized(data, size, 3)) return false;
    out = static_cast<const uint8_t*>(data)[2];
    return true;
}

// One reader serves every scene: the layout row says where a field lies, and absent fields keep
// their defaults. Values are gathered first and tested together at the end, so those defaults must
// pass the tests too.
bool ReadSnapshot(Family f, SceneKind kind, const void* data, uint16_t size, uint16_t players, Snapshot& out) {
    if (kind == SceneKind::Free) {
        if (!Sized(data, size, 2)) return false;
        const Bytes b{static_cast<const uint8_t*>(data)};
        Snapshot r;
        r.showCellScore = b.u8(0);
        r.showQuanFeng = b.u8(1);
        out = r;
        return true;
    }
    const SceneLayout* l = LayoutOf(f, kind);
    if (!l || !Sized(data, size, l->size)) return false;
    const Bytes b{static_cast<const uint8_t*>(data)};
    Snapshot r;
    r.showCellScore = b.u8(0);
    r.showQuanFeng = b.u8(1);
    // These two skip a field at -1 and so leave the default in place, which keeps the long list
    // below free of conditions.
    auto u8 = [&b](int16_t at, uint8_t& v) {
        if (at >= 0) v = b.u8(at);
    };
    auto u16 = [&b](int16_t at, uint16_t& v) {
        if (at >= 0) v = b.u16(at);
    };
    u16(l->banker, r.banker);
    u16(l->current, r.current);
    u16(l->replace, r.replace);
    u16(l->baoUser, r.baoUser);
    u8(l->baoResult, r.baoResult);
    // Copied without a test because each layout row has a dice offset; a new row must have one
    // too.
    b.copy(l->dice, r.dice, 4);
    u8(l->task, r.taskType);
    u8(l->gold, r.goldCard);
    u8(l->magic, r.magicCard);
    u8(l->open, r.openCard);
    u8(l->quan, r.quanFeng);
    u8(l->quanCount, r.quanCount);
    u8(l->sendDone, r.sendDone);
    if (l->trustee >= 0) b.copy(l->trustee, r.trustee, kChairs);
    // The play layouts have no own count, so there the length of the own hand comes from counts,
    // while ownCards is still filled.
    u8(l->ownCount, r.ownCount);
    if (l->ownCards >= 0) b.copy(l->ownCards, r.ownCards, kMaxHand);
    u8(l->left, r.leftCount);
    // One test covers both fields: a layout with flower counts must also give the offset of the
    // rows. Discards and weaves below follow the same rule.
    if (l->flowerCount >= 0) {
        b.copy(l->flowerCount, r.flowerCount, kChairs);
        for (int c = 0; c < kChairs; ++c)
            b.copy(l->flowers + kMaxFlowers * c, r.flowers[c], kMaxFlowers);
    }
    u8(l->shengZhang, r.shengZhang);
    u8(l->haidi, r.haidi);
    u8(l->actionCard, r.actionCard);
    u8(l->actionMask, r.actionMask);
    u16(l->tai, r.tai);
    u16(l->outUser, r.outUser);
    u8(l->outCard, r.outCard);
    if (l->discardCount >= 0) {
        b.copy(l->discardCount, r.discardCount, kChairs);
        for (int c = 0; c < kChairs; ++c)
            b.copy(l->discards + kMaxPile * c, r.discards[c], kMaxPile);
    }
    if (l->enjoin >= 0) r.enjoin = {b.u8(l->enjoin), b.u8(l->enjoin + 1)};
    if (l->counts >= 0) b.copy(l->counts, r.counts, kChairs);
    if (l->weaveCount >= 0) {
        b.copy(l->weaveCount, r.weaveCount, kChairs);
        // Must match the spacing assumed by the weave offsets: Z appends the four tiles of the
        // weave to the six bytes the others send.
        const int bytes = f == Family::Z ? 10 : 6;
        for (int c = 0; c < kChairs; ++c)
            for (int i = 0; i < kMaxWeaves; ++i) {
                // Weaves are stored chair by chair, four each. In Z's play scene chair 1, weave 2
                // lies at 314 + 10 * (4 * 1 + 2) = 374.
                const int at = l->weaves + bytes * (kMaxWeaves * c + i);
                mjcore::MJWeave& w = r.weaves[c][i];
                w.weaveKind = b.u8(at);
                w.centreCard = b.u8(at + 1);
                w.exposed = b.u8(at + 2);
                w.reserved = b.u8(at + 3);
                w.provideUser = b.u16(at + 4);
                if (bytes == 10) b.copy(at + 6, w.cards, 4);
            }
    }
    if (l->elapsed >= 0) r.elapsedMs = b.u32(l->elapsed);
    if (l->userBao >= 0) b.copy(l->userBao, r.userBao, kChairs);

    // The values a server could get wrong.
    if (!Chair(r.banker, players, false) || !Chair(r.current, players, true) || !Chair(r.replace, players, true) ||
        !Chair(r.baoUser, players, true) || !Chair(r.outUser, players, true))
        return false;
    // The whole own hand is tested, not just ownCount tiles, since a play record leaves ownCount
    // at its default. Unused slots may be 0.
    if (r.ownCount > kMaxHand || !Tiles(r.ownCards, kMaxHand, true) || !IsTileByte(r.outCard, true) ||
        !IsTileByte(r.actionCard, true))
        return false;
    for (int c = 0; c < kChairs && c < players; ++c) {
        // These limits come before the tile tests below, which use the counts as lengths into
        // fixed rows.
        if (r.counts[c] > kMaxHand || r.flowerCount[c] > kMaxFlowers || r.discardCount[c] > kMaxPile ||
            r.weaveCount[c] > kMaxWeaves)
            return false;
        if (!Tiles(r.flowers[c], r.flowerCount[c], false) || !Tiles(r.discards[c], r.discardCount[c], false))
            return false;
        // Weaves past the count are not judged, so a caller must stay below weaveCount.
        for (int i = 0; i < r.weaveCount[c]; ++i) {
            const mjcore::MJWeave& w = r.weaves[c][i];
            // A weave needs a real centre tile and a seated provider. Its four tiles may be 0,
            // which also has to cover the default left by the six-byte form.
            if (!IsTileByte(w.centreCard, false) || !Chair(w.provideUser, players, false) ||
                !Tiles(w.cards, 4, true))
                return false;
        }
    }
    out = r;
    return true;
}

} // namespace mj3
