// Every record of the three message families, written by the server side from the record tables and
// read by the client: the fields land where the tables say, a record one byte short of its layout is
// refused and leaves the reader's output as it was, and the subs mean what their family says.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "games/mahjong/third/mj3_messages.h"
#include "tests/support/mj_third_records.h"

namespace {

namespace srv = qmtest::mj3;
using Bytes = std::vector<uint8_t>;
using mj3::Family;
using srv::Fam;

// One record with its reader, stripped of the message type, so that records of quite different
// structs fit in one vector and go through the same two reads in the test.
struct Case {
    std::string name;
    Bytes record;
    size_t layout; // the size its table gives
    // Reads (data, size); on success checks the fields; returns the reader's answer and whether the
    // output stayed as it was.
    std::function<bool(const Bytes&, size_t, bool& untouched)> read;
};

// The common shape the readers are wrapped into. Family, layout and chair count are bound by the
// lambda, which leaves data, size and output.
template <class T> using Reader = std::function<bool(const void*, uint16_t, T&)>;

// Turns a typed reader and a typed check into an untyped Case. T has to be named at the call,
// since it cannot be deduced from a lambda passed where a std::function is expected.
template <class T>
Case Make(std::string name, Bytes record, size_t layout, Reader<T> read, std::function<void(const T&)> check) {
    // The output is filled, copied and compared as raw bytes below, which is allowed only for such
    // types.
    static_assert(std::is_trivially_copyable_v<T>);
    // The reader and the check are captured by value because the Case outlives this call and its
    // parameters.
    return {std::move(name), std::move(record), layout, [read, check](const Bytes& b, size_t size, bool& untouched) {
                T out{};
                // Overwrites the struct's own defaults as well. A field the family does not send
                // must therefore be set by the reader itself: a check for 0, 255 or kNoChair fails
                // if the reader merely leaves the field alone.
                std::memset(static_cast<void*>(&out), 0xA5, sizeof out);
                T before;
                // A byte copy taken before the read. Comparing the whole object afterwards catches
                // a write to any field, including those the check does not look at.
                std::memcpy(static_cast<void*>(&before), &out, sizeof out);
                const bool ok = read(b.data(), static_cast<uint16_t>(size), out);
                untouched = std::memcmp(&before, &out, sizeof out) == 0;
                // A refused read leaves nothing but the fill pattern, so the fields are checked
                // only after success.
                if (ok) check(out);
                return ok;
            }};
}

// The record writer and the client each have their own family enum. Whatever is neither A nor Z
// becomes C, so a further family would need its own branch here and in Name.
Family Of(Fam f) { return f == Fam::A ? Family::A : f == Fam::Z ? Family::Z : Family::C; }
const char* Name(Fam f) { return f == Fam::A ? "A" : f == Fam::Z ? "Z" : "C"; }

// Builds the table for the round-trip test: first the records that depend on the family, once per
// family, then the shared and single-family ones, then the four end layouts. Sizes are written out
// as literals, so a changed layout has to be changed here too.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // A full hand of fourteen. Its last tile, 0x37 at index 13, proves that whole rows are read;
    // the scenes take the first thirteen, which end in 0x36 at index 12.
    const Bytes hand = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x35, 0x36, 0x37};
    for (Fam f : {Fam::A, Fam::Z, Fam::C}) {
        const Family m = Of(f);
        const std::string p = Name(f);
        // Every value differs from the others, so two swapped fields cannot pass. The last three
        // are bytes 14, 15 and 16 of the config.
        srv::Config cfg{-7, 11, 21, 12, 13, 4, 5, 6};
        cases.push_back(Make<mj3::GameConfig>(
            p + " config", srv::gameConfig(f, cfg), f == Fam::A ? 15 : f == Fam::Z ? 18 : 16,
            [m](const void* d, uint16_t n, mj3::GameConfig& o) { return mj3::ReadGameConfig(m, d, n, o); },
            [f](const mj3::GameConfig& o) {
                EXPECT_EQ(o.cellScore, -7);
                EXPECT_EQ(o.ReadyTime(), 11);
                EXPECT_EQ(o.ResultTime(), 21);
                EXPECT_EQ(o.OutTime(), 12);
                EXPECT_EQ(o.OperateTime(), 13);
                // The records end at different places. A's 15 bytes stop at index 14, C's 16 at
                // index 15, and Z's 18 reach past index 16. The reader has to zero the bytes
                // beyond its family's end, which is why A gives 0 for index 15 and C gives 0 for
                // index 16.
                EXPECT_EQ(o.bytes[14], 4);
                EXPECT_EQ(o.bytes[15], f == Fam::A ? 0 : 5);
                EXPECT_EQ(o.bytes[16], f == Fam::Z ? 6 : 0);
            }));
        // The cell score needs more than 32 bits, so a reader that took only four bytes would lose
        // the top digit.
        srv::Start st{0x123456789LL, 1, 2, 0x27, 9, {6, 5, 4, 3}, 2, 3, 0x26};
        cases.push_back(Make<mj3::GameStart>(
            p + " game start", srv::gameStart(f, st), f == Fam::A ? 20 : f == Fam::Z ? 18 : 19,
            [m](const void* d, uint16_t n, mj3::GameStart& o) { return mj3::ReadGameStart(m, d, n, 4, o); },
            [f](const mj3::GameStart& o) {
                EXPECT_EQ(o.cellScore, 0x123456789LL);
                EXPECT_EQ(o.twoSice, 1);
                EXPECT_EQ(o.banker, 2);
                EXPECT_EQ(o.taskType, 9);
                EXPECT_EQ(o.dice[0], 6);
                EXPECT_EQ(o.dice[3], 3);
                EXPECT_EQ(o.quanFeng, 2);
                EXPECT_EQ(o.quanCount, 3);
                // The tile 0x27 given to the writer means something else in each family: A reads
                // it as the magic card, C as the open card, and Z has no tile in this record. A
                // field the family lacks becomes 0 here, whereas the scene records use 255 for a
                // missing magic or gold card.
                EXPECT_EQ(o.magicCard, f == Fam::A ? 0x27 : 0);
                EXPECT_EQ(o.openCard, f == Fam::C ? 0x27 : 0);
                EXPECT_EQ(o.goldCard, f == Fam::A ? 0x26 : 0);
            }));
        // The sixth byte exists in C only and carries piaoCai; for A and Z the reader has to
        // answer 0.
        cases.push_back(Make<mj3::OutCard>(
            p + " discard", srv::outCard(f, 3, 0x19, 20, 1), f == Fam::C ? 6 : 5,
            [m](const void* d, uint16_t n, mj3::OutCard& o) { return mj3::ReadOutCard(m, d, n, 4, o); },
            [f](const mj3::OutCard& o) {
                EXPECT_EQ(o.chair, 3);
                EXPECT_EQ(o.card, 0x19);
                EXPECT_EQ(o.slot, 20);
                EXPECT_EQ(o.piaoCai, f == Fam::C ? 1 : 0);
            }));
        // All families share the 8-byte size, so the length cannot tell them apart and the family
        // argument alone decides which bytes count.
        cases.push_back(Make<mj3::SendCard>(
            p + " draw", srv::sendCard(1, 2, 0x41, 14, 1), 8,
            [m](const void* d, uint16_t n, mj3::SendCard& o) { return mj3::ReadSendCard(m, d, n, 4, o); },
            [f](const mj3::SendCard& o) {
                EXPECT_EQ(o.current, 1);
                EXPECT_EQ(o.card, 0x41);
                EXPECT_EQ(o.count, 14);
                // A reads neither the replacement seat nor the haidi byte.
                EXPECT_EQ(o.replace, f == Fam::A ? mj3::kNoChair : 2);
                EXPECT_EQ(o.haidi, f == Fam::A ? 0 : 1);
            }));
        // 0xFFFF is a valid answer in the resume field and comes out as kNoChair, unlike the
        // provider of a weave, where the same value is refused. The tai of 300 does not fit in one
        // byte and so proves the wider read.
        cases.push_back(Make<mj3::OperateNotify>(
            p + " offer", srv::operateNotify(0xFFFF, 0x88, 0x15, 300), 8,
            [](const void* d, uint16_t n, mj3::OperateNotify& o) { return mj3::ReadOperateNotify(d, n, 4, o); },
            [](const mj3::OperateNotify& o) {
                EXPECT_EQ(o.resume, mj3::kNoChair);
                EXPECT_EQ(o.mask, 0x88);
                EXPECT_EQ(o.card, 0x15);
                EXPECT_EQ(o.tai, 300);
            }));
        // The tail differs by family: A has the next mask and the concealed gang count, C the mask
        // alone, and Z the tiles of the weave in place of both. The missing parts must read as 0.
        cases.push_back(Make<mj3::OperateResult>(
            p + " operate result",
            srv::operateResult(f, 2, 1, 0x10, 0x15, 1, 0x10, 3, {0x15, 0x15, 0x15, 0x37}),
            f == Fam::A ? 9 : f == Fam::Z ? 10 : 8,
            [m](const void* d, uint16_t n, mj3::OperateResult& o) { return mj3::ReadOperateResult(m, d, n, 4, o); },
            [f](const mj3::OperateResult& o) {
                EXPECT_EQ(o.op, 2);
                EXPECT_EQ(o.provider, 1);
                EXPECT_EQ(o.code, 0x10);
                EXPECT_EQ(o.card, 0x15);
                EXPECT_EQ(o.weaveIndex, 1);
                EXPECT_EQ(o.nextMask, f == Fam::Z ? 0 : 0x10);
                EXPECT_EQ(o.showAnGang, f == Fam::A ? 3 : 0);
                EXPECT_EQ(o.tiles[3], f == Fam::Z ? 0x37 : 0);
            }));
        srv::Hu hu;
        hu.provider = 3;
        hu.tile = 0x29;
        hu.chiHuKind[1] = 2;
        hu.flags[1] = 0x40;
        // Seat 1 holds fourteen tiles and seat 3 a single one. The lone 0x05 is found at the start
        // of row 3 only if the reader steps over the rows before it by their full width and not by
        // their counts.
        hu.hands[1] = hand;
        hu.hands[3] = {0x05};
        cases.push_back(Make<mj3::HuResult>(
            p + " hu result", srv::huResult(f, hu), f == Fam::A ? 89 : f == Fam::Z ? 87 : 88,
            [m](const void* d, uint16_t n, mj3::HuResult& o) { return mj3::ReadHuResult(m, d, n, 4, o); },
            [f](const mj3::HuResult& o) {
                EXPECT_EQ(o.provider, 3);
                EXPECT_EQ(o.huCard, 0x29);
                // C's record has no kind per seat, so the 2 set for seat 1 must not turn up there.
                EXPECT_EQ(o.chiHuKind[1], f == Fam::C ? 0 : 2);
                EXPECT_EQ(o.huFlags[1], 0x40u);
                EXPECT_EQ(o.counts[1], 14);
                EXPECT_EQ(o.cards[1][13], 0x37);
                EXPECT_EQ(o.counts[3], 1);
                EXPECT_EQ(o.cards[3][0], 0x05);
            }));

        // Scene records.
        srv::Scene s;
        // One scene is filled once and handed to every scene writer below; each check then looks
        // at the fields its own record carries. The values stay the same across families, so
        // differences in the expectations come from the layouts.
        s.showCell = 1;
        s.showQuan = 1;
        s.banker = 3;
        s.current = 2;
        s.replace = 1;
        s.baoUser = 0;
        s.task = 4;
        s.gold = 0x26;
        s.magic = 0x27;
        s.open = 0x28;
        s.quan = 2;
        s.quanCount = 1;
        // Zero is a real test value here, since the output was filled with a non-zero pattern
        // before the read.
        s.sendDone = 0;
        s.trustee = {0, 1, 0, 1};
        // One tile fewer than the full hand, so the own count must come out as 13.
        s.own = Bytes(hand.begin(), hand.begin() + 13);
        s.left = 50;
        s.flowers[2] = {0x41, 0x42};
        s.shengZhang = 1;
        s.haidi = 1;
        s.baoResult = 7;
        s.actionCard = 0x15;
        s.actionMask = 0x08;
        s.tai = 5;
        s.outUser = 1;
        s.outCard = 0x15;
        s.discards[1] = {0x09, 0x15};
        s.enjoinCode = 0x08;
        s.enjoinTile = 0x33;
        s.counts = {13, 11, 13, 14};
        // In order: weave kind 0x08, centre tile 0x33, a flag byte, provider seat 0, and the four
        // tile bytes. The third tile, 0x35, differs from the centre, so it can be told from a
        // weave rebuilt out of the centre tile.
        s.weaves[1] = {{0x08, 0x33, 1, 0, {0x33, 0x33, 0x35, 0}}};
        s.elapsedMs = 4200;
        s.userBao = {3, 22, 22, 22};
        using mj3::SceneKind;
        // Binds the scene kind and the family to the common reader. Both are copied into the inner
        // lambda because k is gone once this one returns.
        auto scene = [m](SceneKind k) {
            return [m, k](const void* d, uint16_t n, mj3::Snapshot& o) { return mj3::ReadSnapshot(m, k, d, n, 4, o); };
        };
        // The dice are not set above; the 2 expected in second place comes from the scene record's
        // own defaults.
        cases.push_back(Make<mj3::Snapshot>(p + " scene dice", srv::statusSice(f, s),
                                            f == Fam::A ? 18 : f == Fam::Z ? 16 : 17, scene(SceneKind::Sice),
                                            [f](const mj3::Snapshot& o) {
                                                EXPECT_EQ(o.banker, 3);
                                                EXPECT_EQ(o.dice[1], 2);
                                                EXPECT_EQ(o.taskType, 4);
                                                EXPECT_EQ(o.quanFeng, 2);
                                                EXPECT_EQ(o.quanCount, 1);
                                                EXPECT_EQ(o.sendDone, 0);
                                                EXPECT_EQ(o.trustee[3], 1);
                                                // A missing gold card reads as 255, a missing open
                                                // card as 0. Code that uses a snapshot has to test
                                                // for the right one of the two.
                                                EXPECT_EQ(o.goldCard, f == Fam::A ? 0x26 : 255);
                                                EXPECT_EQ(o.openCard, f == Fam::C ? 0x28 : 0);
                                            }));
        // In every family this record is 15 bytes longer than the dice scene: 33 against 18 for A,
        // 31 against 16 for Z, 32 against 17 for C.
        cases.push_back(Make<mj3::Snapshot>(p + " scene deal", srv::statusSend(f, s),
                                            f == Fam::A ? 33 : f == Fam::Z ? 31 : 32, scene(SceneKind::Send),
                                            [](const mj3::Snapshot& o) {
                                                EXPECT_EQ(o.sendDone, 0);
                                                EXPECT_EQ(o.ownCount, 13);
                                                EXPECT_EQ(o.ownCards[12], 0x36);
                                                EXPECT_EQ(o.trustee[1], 1);
                                                EXPECT_EQ(o.quanCount, 1);
                                            }));
        // Again one size for all three families. The tile 0x27 or 0x28 lands in the magic card for
        // A and Z and in the open card for C, and A ignores the replacement seat.
        cases.push_back(Make<mj3::Snapshot>(p + " scene replacement", srv::statusReplace(f, s), 66,
                                            scene(SceneKind::Replace), [f](const mj3::Snapshot& o) {
                                                EXPECT_EQ(o.replace, f == Fam::A ? mj3::kNoChair : 1);
                                                EXPECT_EQ(o.leftCount, 50);
                                                EXPECT_EQ(o.ownCount, 13);
                                                EXPECT_EQ(o.flowerCount[2], 2);
                                                EXPECT_EQ(o.flowers[2][1], 0x42);
                                                EXPECT_EQ(o.magicCard, f == Fam::C ? 255 : 0x27);
                                                EXPECT_EQ(o.openCard, f == Fam::C ? 0x28 : 0);
                                            }));
        cases.push_back(Make<mj3::Snapshot>(
            p + " scene play", srv::statusPlay(f, s), f == Fam::A ? 416 : f == Fam::Z ? 482 : 415,
            scene(SceneKind::Play), [f](const mj3::Snapshot& o) {
                EXPECT_EQ(o.banker, 3);
                EXPECT_EQ(o.current, 2);
                EXPECT_EQ(o.replace, f == Fam::A ? mj3::kNoChair : 1);
                // Seat 0 is a real seat, so Z's 0 and the kNoChair of the other families must not
                // be confused.
                EXPECT_EQ(o.baoUser, f == Fam::Z ? 0 : mj3::kNoChair);
                EXPECT_EQ(o.baoResult, f == Fam::Z ? 7 : 0);
                EXPECT_EQ(o.goldCard, f == Fam::A ? 0x26 : 255);
                EXPECT_EQ(o.magicCard, f == Fam::C ? 255 : 0x27);
                EXPECT_EQ(o.openCard, f == Fam::C ? 0x28 : 0);
                EXPECT_EQ(o.taskType, 4);
                EXPECT_EQ(o.leftCount, 50);
                // Each of these two flags is missing from a different family: shengZhang from C,
                // haidi from A.
                EXPECT_EQ(o.shengZhang, f == Fam::C ? 0 : 1);
                EXPECT_EQ(o.haidi, f == Fam::A ? 0 : 1);
                EXPECT_EQ(o.actionCard, 0x15);
                EXPECT_EQ(o.actionMask, 0x08);
                EXPECT_EQ(o.tai, 5);
                EXPECT_EQ(o.outUser, 1);
                EXPECT_EQ(o.outCard, 0x15);
                EXPECT_EQ(o.discardCount[1], 2);
                EXPECT_EQ(o.discards[1][1], 0x15);
                EXPECT_EQ(o.enjoin.operateCode, 0x08);
                EXPECT_EQ(o.enjoin.card, 0x33);
                EXPECT_EQ(o.counts[1], 11);
                // The hand and the seat counts are separate fields: seat 1 holds 11 tiles here,
                // while the own hand still has its thirteen.
                EXPECT_EQ(o.ownCards[12], 0x36);
                EXPECT_EQ(o.weaveCount[1], 1);
                EXPECT_EQ(o.weaves[1][0].weaveKind, 0x08);
                EXPECT_EQ(o.weaves[1][0].centreCard, 0x33);
                EXPECT_EQ(o.weaves[1][0].provideUser, 0);
                // Z alone takes the weave's tiles from the record; for A and C the reader must
                // leave them 0 even though the scene above supplies them.
                EXPECT_EQ(o.weaves[1][0].cards[2], f == Fam::Z ? 0x35 : 0);
                // The time already elapsed comes after the long tables of discards and weaves, so
                // a wrong width in one of those would show here too.
                EXPECT_EQ(o.elapsedMs, 4200u);
                EXPECT_EQ(o.trustee[3], 1);
            }));
        // Only Z has these two scenes, so their writers take no family. For the bao scene the dice
        // are again the record's defaults, as in the dice scene.
        if (f == Fam::Z) {
            cases.push_back(Make<mj3::Snapshot>("Z scene bao", srv::statusBao(s), 41, scene(SceneKind::Bao),
                                                [](const mj3::Snapshot& o) {
                                                    EXPECT_EQ(o.current, 2);
                                                    EXPECT_EQ(o.baoResult, 7);
                                                    EXPECT_EQ(o.userBao[0], 3);
                                                    EXPECT_EQ(o.userBao[1], 22);
                                                    EXPECT_EQ(o.dice[2], 3);
                                                    EXPECT_EQ(o.ownCount, 13);
                                                    EXPECT_EQ(o.elapsedMs, 4200u);
                                                    EXPECT_EQ(o.trustee[3], 1);
                                                }));
            cases.push_back(Make<mj3::Snapshot>("Z scene magic", srv::statusMagic(s), 37, scene(SceneKind::Magic),
                                                [](const mj3::Snapshot& o) {
                                                    EXPECT_EQ(o.baoUser, 0);
                                                    EXPECT_EQ(o.baoResult, 7);
                                                    EXPECT_EQ(o.ownCards[0], 0x01);
                                                    EXPECT_EQ(o.elapsedMs, 4200u);
                                                    EXPECT_EQ(o.trustee[1], 1);
                                                }));
        }
    }
    // Records every family lays out alike, and the family extras.
    cases.push_back(Make<mj3::StartSend>("deal", srv::startSend({0x01, 0x02, 0x03}), 4,
                                         [](const void* d, uint16_t n, mj3::StartSend& o) { return mj3::ReadStartSend(d, n, o); },
                                         [](const mj3::StartSend& o) {
                                             EXPECT_EQ(o.count, 3);
                                             EXPECT_EQ(o.cards[2], 0x03);
                                         }));
    // The LongYou flag, not the family, decides on the extra byte: both rounds read as family C,
    // the plain record with 20 bytes and the LongYou one with 21.
    for (bool longYou : {false, true})
        cases.push_back(Make<mj3::StartOut>(
            longYou ? "start of play, LongYou" : "start of play", srv::startOut(1, {13, 14, 13, 13}, hand, longYou, 0x36),
            longYou ? 21 : 20,
            [longYou](const void* d, uint16_t n, mj3::StartOut& o) {
                return mj3::ReadStartOut(Family::C, longYou, d, n, 4, o);
            },
            [longYou](const mj3::StartOut& o) {
                EXPECT_EQ(o.current, 1);
                EXPECT_EQ(o.counts[1], 14);
                EXPECT_EQ(o.cards[13], 0x37);
                // The magic tile sits after the fixed 14-byte hand, whatever the own count.
                EXPECT_EQ(o.magicCard, longYou ? 0x36 : 0);
            }));
    cases.push_back(Make<mj3::Trustee>("trustee", srv::trustee(2, true), 3,
                                       [](const void* d, uint16_t n, mj3::Trustee& o) { return mj3::ReadTrustee(d, n, 4, o); },
                                       [](const mj3::Trustee& o) {
                                           EXPECT_EQ(o.chair, 2);
                                           EXPECT_EQ(o.on, 1);
                                       }));
    cases.push_back(Make<mj3::OperateCancel>(
        "cancel", srv::operateCancel(1, 0x21, 0), 4,
        [](const void* d, uint16_t n, mj3::OperateCancel& o) { return mj3::ReadOperateCancel(d, n, 4, o); },
        [](const mj3::OperateCancel& o) {
            EXPECT_EQ(o.chair, 1);
            EXPECT_EQ(o.card, 0x21);
            EXPECT_EQ(o.ignore, 0);
        }));
    // Two rows of four 64-bit scores make the 64 bytes. Negative values and one beyond 32 bits
    // check both the sign and the full width.
    cases.push_back(Make<mj3::HistoryScore>(
        "history score", srv::historyScore({1, 2, 3, -4}, {-5, 6, 7, 0x7FFFFFFFFFLL}), 64,
        [](const void* d, uint16_t n, mj3::HistoryScore& o) { return mj3::ReadHistoryScore(d, n, o); },
        [](const mj3::HistoryScore& o) {
            EXPECT_EQ(o.kept[3], -4);
            EXPECT_EQ(o.total[0], -5);
            EXPECT_EQ(o.total[3], 0x7FFFFFFFFFLL);
        }));
    // A bare byte is enough as an output type. The pattern put there first is 165, so a reader
    // that writes nothing cannot pass as 77.
    cases.push_back(Make<uint8_t>("tiles left", srv::leftCount(77), 1,
                                  [](const void* d, uint16_t n, uint8_t& o) { return mj3::ReadLeftCount(d, n, o); },
                                  [](const uint8_t& o) { EXPECT_EQ(o, 77); }));
    // The value is a seat, not a number of gangs, and is checked against the four chairs passed
    // in.
    cases.push_back(Make<uint16_t>("A concealed gangs shown", srv::showAnGang(3), 2,
                                   [](const void* d, uint16_t n, uint16_t& o) { return mj3::ReadShowAnGang(d, n, 4, o); },
                                   [](const uint16_t& o) { EXPECT_EQ(o, 3); }));
    cases.push_back(Make<mj3::ReplaceCard>(
        "Z, C replacement", srv::replaceCard(2, 0x43, 0x19, 1), 5,
        [](const void* d, uint16_t n, mj3::ReplaceCard& o) { return mj3::ReadReplaceCard(d, n, 4, o); },
        [](const mj3::ReplaceCard& o) {
            EXPECT_EQ(o.chair, 2);
            EXPECT_EQ(o.flower, 0x43);
            EXPECT_EQ(o.replacement, 0x19);
            EXPECT_EQ(o.playAni, 1);
        }));
    cases.push_back(Make<uint16_t>("Z start of the bao choice", srv::startBao(1), 2,
                                   [](const void* d, uint16_t n, uint16_t& o) { return mj3::ReadStartBao(d, n, 4, o); },
                                   [](const uint16_t& o) { EXPECT_EQ(o, 1); }));
    // The seat that chose and the seat that follows come first, then the choice and its result.
    // Four different values make a swap visible.
    cases.push_back(Make<mj3::BaoResult>(
        "Z bao result", srv::baoResult(1, 2, 9, 12), 6,
        [](const void* d, uint16_t n, mj3::BaoResult& o) { return mj3::ReadBaoResult(d, n, 4, o); },
        [](const mj3::BaoResult& o) {
            EXPECT_EQ(o.chooser, 1);
            EXPECT_EQ(o.next, 2);
            EXPECT_EQ(o.choice, 9);
            EXPECT_EQ(o.result, 12);
        }));
    cases.push_back(Make<mj3::StartSetMagic>(
        "Z start of the magic choice", srv::startSetMagic(3, 20), 3,
        [](const void* d, uint16_t n, mj3::StartSetMagic& o) { return mj3::ReadStartSetMagic(d, n, 4, o); },
        [](const mj3::StartSetMagic& o) {
            EXPECT_EQ(o.baoUser, 3);
            EXPECT_EQ(o.result, 20);
        }));
    cases.push_back(Make<mj3::SetMagic>(
        "Z magic chosen", srv::setMagic(3, 0x24), 3,
        [](const void* d, uint16_t n, mj3::SetMagic& o) { return mj3::ReadSetMagic(d, n, 4, o); },
        [](const mj3::SetMagic& o) {
            EXPECT_EQ(o.chair, 3);
            EXPECT_EQ(o.card, 0x24);
        }));
    cases.push_back(Make<uint8_t>("C followed tile", srv::followedCard(0x31), 1,
                                  [](const void* d, uint16_t n, uint8_t& o) { return mj3::ReadFollowedCard(d, n, o); },
                                  [](const uint8_t& o) { EXPECT_EQ(o, 0x31); }));
    // Three bytes arrive, but a single die value is handed on, so the output is one byte while the
    // size check still covers all three.
    cases.push_back(Make<uint8_t>("LongYou single die", srv::siceData(5), 3,
                                  [](const void* d, uint16_t n, uint8_t& o) { return mj3::ReadSiceData(d, n, o); },
                                  [](const uint8_t& o) { EXPECT_EQ(o, 5); }));

    // The four end-of-hand layouts.
    const struct {
        // The writer and the client name the layouts in separate enums. Each row pairs the two and
        // gives the record size, so a new layout needs a row here and a case in the switch below.
        srv::End end;
        mj3::EndLayout layout;
        size_t size;
        const char* name;
    } ends[] = {{srv::End::ShengZhou, mj3::EndLayout::ShengZhou, 282, "end ShengZhou"},
                {srv::End::DadAr, mj3::EndLayout::DadAr, 200, "end DadAr"},
                {srv::End::RazevUrud, mj3::EndLayout::RazevUrud, 217, "end RazevUrud"},
                {srv::End::LongYou, mj3::EndLayout::LongYou, 246, "end LongYou"}};
    for (const auto& e : ends) {
        // The same values go into all four layouts. Each writer puts down the fields its layout
        // has, and the switch below checks the ones that are not common to all.
        srv::GameEndRecord r;
        r.taskFinish = 1;
        r.provider = 2;
        // The same fact is given in both its forms, as a seat here and as a flag for that seat
        // further down, because the layouts differ in which one they carry.
        r.chengBaoUser = 2;
        r.tile = 0x17;
        r.lianZhuang = 1;
        r.typeCount = 3;
        r.followed = 1;
        r.flags[1] = 0x40;
        r.bankrupt[3] = 1;
        r.hands[1] = hand;
        // Negative scores and gold show that the sign survives the read.
        r.score[2] = -24;
        r.cell = 5;
        r.gold[2] = -1500;
        r.gold[1] = 1500;
        r.chengBao[2] = 1;
        r.totalFan[1] = 9;
        r.selfDraw[1] = 1;
        r.playerEach[1] = 3;
        r.huKind[1][0] = 1;
        r.darkGang[1] = 2;
        r.darkGangFan = 2;
        r.items[1][0] = 4;
        // The tenth item. It is checked for the two layouts that are expected to carry it, while
        // DadAr is checked on the first item only.
        r.items[1][9] = 6;
        r.huFlag[1] = 1;
        r.gangCount[1][1] = 3;
        // A member of e cannot be captured by name, so the layout is copied into a local for the
        // two lambdas.
        const mj3::EndLayout layout = e.layout;
        cases.push_back(Make<mj3::GameEnd>(
            e.name, srv::gameEnd(e.end, r), e.size,
            [layout](const void* d, uint16_t n, mj3::GameEnd& o) { return mj3::ReadGameEnd(layout, d, n, 4, o); },
            [layout](const mj3::GameEnd& o) {
                EXPECT_EQ(o.taskFinish, 1);
                EXPECT_EQ(o.provider, 2);
                EXPECT_EQ(o.huCard, 0x17);
                EXPECT_EQ(o.huFlags[1], 0x40u);
                EXPECT_EQ(o.bankrupt[3], 1);
                EXPECT_EQ(o.counts[1], 14);
                EXPECT_EQ(o.cards[1][13], 0x37);
                EXPECT_EQ(o.gameScore[2], -24);
                EXPECT_EQ(o.cellScore, 5);
                EXPECT_EQ(o.gameGold[2], -1500);
                EXPECT_EQ(o.gameGold[1], 1500);
                // DadAr sends the seat and leaves the flags at 0; the other layouts send a flag
                // per seat and leave the seat at kNoChair. For seat 2 that gives 0 and 2 in DadAr,
                // and 1 and kNoChair elsewhere.
                EXPECT_EQ(o.chengBao[2], layout == mj3::EndLayout::DadAr ? 0 : 1);
                EXPECT_EQ(o.chengBaoUser, layout == mj3::EndLayout::DadAr ? 2 : mj3::kNoChair);
                EXPECT_EQ(o.totalFan[1], 9);
                // There is no default branch: a layout added without a case would be checked on
                // the common fields above and on nothing more.
                switch (layout) {
                case mj3::EndLayout::ShengZhou:
                    EXPECT_EQ(o.detail[1].selfDraw, 1);
                    EXPECT_EQ(o.detail[1].playerEach, 3);
                    EXPECT_EQ(o.detail[1].huKind[0], 1);
                    EXPECT_EQ(o.darkGang[1], 2);
                    EXPECT_EQ(o.darkGangFan, 2);
                    break;
                case mj3::EndLayout::DadAr:
                    EXPECT_EQ(o.lianZhuang, 1);
                    EXPECT_EQ(o.items[1][0], 4);
                    break;
                case mj3::EndLayout::RazevUrud:
                    EXPECT_EQ(o.typeCount, 3);
                    EXPECT_EQ(o.followed, 1);
                    EXPECT_EQ(o.items[1][9], 6);
                    EXPECT_EQ(o.gangCount[1][1], 3);
                    break;
                case mj3::EndLayout::LongYou:
                    EXPECT_EQ(o.lianZhuang, 1);
                    EXPECT_EQ(o.followed, 1);
                    EXPECT_EQ(o.huFlag[1], 1);
                    EXPECT_EQ(o.items[1][9], 6);
                    break;
                }
            }));
    }
    return cases;
}

// Reads every case twice: once at its full size, where the fields are checked, and once a byte
// short, where the reader must refuse and write nothing.
TEST(ThirdMessages, EveryRecordReadsItsFieldsAtItsSizeAndIsRefusedOneByteShort) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Compares two independent sources, the bytes the writer produced and the literal size in
        // the table, before either is used for reading.
        EXPECT_EQ(c.record.size(), c.layout) << "the server side writes the table's size";
        bool untouched = false;
        EXPECT_TRUE(c.read(c.record, c.record.size(), untouched));
        // The size is unsigned, so taking one from 0 would wrap round to a huge value.
        ASSERT_GT(c.layout, 0u);
        // The buffer is still complete and only the stated size is short, so the refusal has to
        // come from the size the reader is told. The flag from the first read is overwritten here
        // and is not looked at before that.
        EXPECT_FALSE(c.read(c.record, c.layout - 1, untouched));
        EXPECT_TRUE(untouched) << "a refused record leaves the output alone";
    }
}

// Nearly every record here has its proper length, so a refusal has to come from the value itself.
// Each case puts one value out of range in an otherwise plain record.
TEST(ThirdMessages, ValuesOffTheTableAreRefused) {
    using mj3::Family;
    struct Bad {
        const char* name;
        std::function<bool()> read;
    };
    const Bad cases[] = {
        {"banker off a three-chair table",
         [] {
             // The chair count passed in sets the limit: on three chairs the seats are 0 to 2, so
             // seat 3 is refused here. The temporary bytes live until the read in the same
             // expression is done.
             mj3::GameStart o;
             return mj3::ReadGameStart(Family::A, srv::gameStart(Fam::A, {.banker = 3}).data(), 20, 3, o);
         }},
        {"discard of no tile",
         [] {
             // 0x0A is one past 0x09, the highest tile of its suit, so it must be refused as a
             // tile even though it is a small number.
             mj3::OutCard o;
             return mj3::ReadOutCard(Family::C, srv::outCard(Fam::C, 1, 0x0A, 0).data(), 6, 4, o);
         }},
        {"deal of fifteen tiles",
         [] {
             // The length agrees with the count, 16 bytes for fifteen tiles, so only the limit of
             // fourteen tiles can stop this one.
             mj3::StartSend o;
             const Bytes b = srv::startSend(Bytes(15, 0x01));
             return mj3::ReadStartSend(b.data(), static_cast<uint16_t>(b.size()), o);
         }},
        {"start of play with a count of fifteen",
         [] {
             // The record keeps its 20 bytes whatever the counts say, so a count of 15 has to be
             // caught by its value before it is used on a fourteen-tile hand.
             mj3::StartOut o;
             return mj3::ReadStartOut(Family::Z, false, srv::startOut(0, {15, 13, 13, 13}, {}).data(), 20, 4, o);
         }},
        {"weave without a provider",
         [] {
             mj3::OperateResult o;
             // A weave needs a real seat as its provider, so the "nobody" value that an offer may
             // carry is refused here.
             return mj3::ReadOperateResult(Family::A, srv::operateResult(Fam::A, 0, 0xFFFF, 0x08, 0x11, 0).data(), 9,
                                           4, o);
         }},
        {"Z weave of a tile byte off the deck",
         [] {
             // The first two tiles are fine and the third is not, so the reader has to look at
             // each tile and not just at the first.
             mj3::OperateResult o;
             return mj3::ReadOperateResult(
                 Family::Z, srv::operateResult(Fam::Z, 0, 1, 0x08, 0, 0, 0, 0, {0x11, 0x11, 0x5F, 0}).data(), 10, 4,
                 o);
         }},
        {"hu hand of fifteen",
         [] {
             srv::Hu h;
             h.hands[0] = Bytes(15, 0x01);
             mj3::HuResult o;
             return mj3::ReadHuResult(Family::C, srv::huResult(Fam::C, h).data(), 88, 4, o);
         }},
        {"end of hand provider off the table",
         [] {
             // Four chairs give seats 0 to 3, so 5 names nobody at the table.
             srv::GameEndRecord e;
             e.provider = 5;
             mj3::GameEnd o;
             return mj3::ReadGameEnd(mj3::EndLayout::DadAr, srv::gameEnd(srv::End::DadAr, e).data(), 200, 4, o);
         }},
        {"play scene with 65 discards",
         [] {
             // The scene is written with 64 discards and the count is then raised to 65 in the
             // finished bytes. The size stays right, and a reader that trusted the count would run
             // past the 64 places.
             srv::Scene s;
             s.discards[0] = Bytes(64, 0x01);
             Bytes b = srv::statusPlay(Fam::A, s);
             b[27] = 65;
             mj3::Snapshot o;
             return mj3::ReadSnapshot(Family::A, mj3::SceneKind::Play, b.data(), static_cast<uint16_t>(b.size()), 4, o);
         }},
        {"play scene weave with a provider off the table",
         [] {
             // The weave is well formed apart from its provider, 7. This shows that seats inside
             // the nested weave table are checked too, not just those at the head of the record.
             srv::Scene s;
             s.weaves[0] = {{0x08, 0x11, 1, 7, {}}};
             Bytes b = srv::statusPlay(Fam::C, s);
             mj3::Snapshot o;
             return mj3::ReadSnapshot(Family::C, mj3::SceneKind::Play, b.data(), static_cast<uint16_t>(b.size()), 4, o);
         }},
        {"replacement scene with nine flowers",
         [] {
             // The scene has no flowers; the count alone is patched to nine in the written bytes,
             // and the 66-byte size stays correct.
             srv::Scene s;
             Bytes b = srv::statusReplace(Fam::Z, s);
             b[30] = 9;
             mj3::Snapshot o;
             return mj3::ReadSnapshot(Family::Z, mj3::SceneKind::Replace, b.data(), 66, 4, o);
         }},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.read());
    }
}

// The same number can mean different messages, so the family has to be part of the lookup: 103 is
// OpenCard for A but StartOut for Z, and 104 is StartOut for A but OutCard for Z. A number the
// family does not use gives Msg::None.
TEST(ThirdMessages, EachFamilyMapsItsOwnSubsAndAssertsOnTheOthers) {
    using mj3::Msg;
    const struct {
        Family f;
        // Matters for C's sub 123, which is SiceData when this is set and Msg::None when it is
        // not.
        bool singleDie;
        uint16_t sub;
        Msg msg;
    } cases[] = {
        {Family::A, false, 103, Msg::OpenCard},      {Family::A, false, 104, Msg::StartOut},
        {Family::A, false, 105, Msg::OutCard},       {Family::A, false, 110, Msg::GameEnd},
        {Family::A, false, 111, Msg::LookOnData},    {Family::A, false, 121, Msg::ShowAnGang},
        {Family::A, false, 120, Msg::None},          {Family::A, false, 122, Msg::None},
        {Family::Z, false, 103, Msg::StartOut},      {Family::Z, false, 104, Msg::OutCard},
        {Family::Z, false, 109, Msg::GameEnd},       {Family::Z, false, 111, Msg::None},
        {Family::Z, false, 120, Msg::ReplaceCard},   {Family::Z, false, 121, Msg::StartBao},
        {Family::Z, false, 124, Msg::SetMagic},      {Family::C, false, 121, Msg::None},
        {Family::C, false, 122, Msg::FollowedCard},  {Family::C, false, 123, Msg::None},
        {Family::C, true, 123, Msg::SiceData},       {Family::C, false, 119, Msg::EnterBao},
        {Family::C, false, 211, Msg::TestControl},   {Family::Z, false, 125, Msg::None},
    };
    for (const auto& c : cases) {
        // The family is a scoped enum and has no stream output of its own, so it is printed as a
        // number.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.f) << " sub " << c.sub);
        EXPECT_EQ(mj3::MessageOf(c.f, c.sub, c.singleDie), c.msg);
    }
}

} // namespace
