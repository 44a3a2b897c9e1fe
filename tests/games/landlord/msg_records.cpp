// The landlord records read from bytes written by the server side of the tests (tests/support/land_records),
// their size tests at the boundaries, and the refusal of unsound fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/landlord/land_messages.h"
#include "tools/world/land_records.h"

namespace {

namespace srv = qmtest::land;
using Bytes = std::vector<uint8_t>;

// WithChairs passes this to the readers that check chair numbers, so chairs 0 to 2 are in range
// and 3 is the first one outside.
constexpr unsigned kChairs = 3;

// Gives a record exactly the size asked for: a longer one loses its tail, a shorter one is filled
// up with zeros. One full record can so serve for the sizes on both sides of a boundary.
Bytes Cut(Bytes b, size_t size) {
    b.resize(size, 0);
    return b;
}

using Reader = std::function<bool(const Bytes&)>;

// Wraps a reader that takes a chair count, so that readers of different record types fit the one
// Reader signature. Record has to be named at the call because it cannot be deduced from the
// argument, while Fn can. Each call reads into a new Record that is dropped afterwards, so these
// cases test only whether the bytes are accepted.
template <class Record, class Fn> Reader WithChairs(Fn fn) {
    return [fn](const Bytes& b) {
        Record r;
        return fn(b.data(), b.size(), kChairs, r);
    };
}
// The same for readers that take no chair count, such as those of the config and conclude records.
template <class Record, class Fn> Reader Plain(Fn fn) {
    return [fn](const Bytes& b) {
        Record r;
        return fn(b.data(), b.size(), r);
    };
}

// Seventeen different cards, all from the deck. The test that spoils two of them relies on this
// when it expects 15 to remain.
const std::vector<uint8_t> kHand = {0x03, 0x13, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                                    0x0B, 0x0C, 0x0D, 0x01, 0x11, 0x02, 0x12, 0x4E};

// One record and the sizes to try it at. The full record comes from the server side of the tests,
// and each size is applied to it through Cut.
struct SizeCase {
    std::string name;
    Reader read;
    Bytes full;
    std::vector<std::pair<size_t, bool>> sizes; // size -> accepted
};

TEST(LandMessages, SizeTestsAtTheirBoundaries) {
    srv::PlayState play;
    play.counts[0] = 17;
    play.hand = kHand;
    play.bottom = {0x24, 0x25, 0x3A};
    const uint8_t called[3] = {0, 1, 0};
    const bool trustee[3] = {};
    srv::Conclude end;
    // Each record is refused one byte short and accepted at its boundary. Two are also tried one
    // byte over and must be refused there: five played cards make 11 bytes, so 10 and 12 both
    // fail, and the play snapshot takes 110 but neither 109 nor 111.
    const std::vector<SizeCase> cases = {
        {"99 config",
         Plain<land::CMD_S_GameConfig>(land::ReadGameConfig),
         srv::gameConfig(5, 1, 2, 3, 4, 1, 6),
         {{12, false}, {13, true}}},
        {"100 start",
         WithChairs<land::CMD_S_GameStart>(land::ReadGameStart),
         srv::gameStart(1, kHand),
         {{22, false}, {23, true}}},
        {"101 call",
         WithChairs<land::CMD_S_CallScore>(land::ReadCallScore),
         srv::callScore(1, 0, 2),
         {{5, false}, {6, true}}},
        {"102 banker",
         WithChairs<land::CMD_S_BankerInfo>(land::ReadBankerInfo),
         srv::bankerInfo(1, 1, 2, {0x24, 0x25, 0x3A}),
         {{7, false}, {8, true}}},
        {"103 five cards",
         WithChairs<land::CMD_S_OutCard>(land::ReadOutCard),
         srv::outCard(1, 2, 1, {0x03, 0x04, 0x05, 0x06, 0x07}),
         {{10, false}, {11, true}, {12, false}}},
        {"104 pass",
         WithChairs<land::CMD_S_PassCard>(land::ReadPassCard),
         srv::passCard(true, 1, 0),
         {{4, false}, {5, true}}},
        {"105 conclude",
         Plain<land::CMD_S_GameConclude>(land::ReadGameConclude),
         srv::gameConclude(end),
         {{104, false}, {105, true}}},
        {"106 base",
         Plain<land::CMD_S_BaseScore>(land::ReadBaseScore),
         srv::baseScore(9),
         {{3, false}, {4, true}}},
        {"107 trustee",
         WithChairs<land::CMD_S_Trustee>(land::ReadTrustee),
         srv::trustee(2, true),
         {{2, false}, {3, true}}},
        {"108 counter",
         Plain<land::CMD_S_CardRecord>(land::ReadCardRecord),
         srv::cardRecord({}),
         {{14, false}, {15, true}}},
        {"109 snag",
         WithChairs<land::CMD_S_SnagLand>(land::ReadSnagLand),
         srv::snagLand(true, 0, 1, 2, 1),
         {{6, false}, {7, true}}},
        {"110 tasks",
         Plain<land::CMD_S_TaskInfo>(land::ReadTaskInfo),
         srv::taskInfo("a", "b"),
         {{63, false}, {64, true}}},
        {"snapshot 100",
         WithChairs<land::CMD_S_StatusCall>(land::ReadStatusCall),
         srv::statusCall(0, called, kHand, trustee, 9),
         {{77, false}, {78, true}}},
        {"snapshot 101",
         WithChairs<land::CMD_S_StatusSnag>(land::ReadStatusSnag),
         srv::statusSnag(0, kHand, trustee, 9, 1),
         {{79, false}, {80, true}}},
        {"snapshot 102",
         WithChairs<land::CMD_S_StatusPlay>(land::ReadStatusPlay),
         srv::statusPlay(play),
         {{109, false}, {110, true}, {111, false}}},
    };
    for (const auto& c : cases) {
        for (const auto& [size, accepted] : c.sizes)
            EXPECT_EQ(c.read(Cut(c.full, size)), accepted) << c.name << " at " << size << " bytes";
    }
}

TEST(LandMessages, FieldsAtTheirOffsets) {
    land::CMD_S_GameConfig config;
    // The seven values all differ, so a field read from its neighbour's offset gives a wrong
    // number. The negative base score shows that this field is read as signed.
    const Bytes configBytes = srv::gameConfig(-7, 11, 12, 13, 14, 1, 16);
    // The reads use ASSERT because a refused record leaves the struct as it was, and the
    // comparisons after it would then say nothing about offsets.
    ASSERT_TRUE(land::ReadGameConfig(configBytes.data(), configBytes.size(), config));
    EXPECT_EQ(config.lBaseScore, -7);
    EXPECT_EQ(config.cbTimeOutCard, 11);
    EXPECT_EQ(config.cbTimeCallScore, 12);
    EXPECT_EQ(config.cbTimeResult, 13);
    EXPECT_EQ(config.cbTimeHeadOutCard, 14);
    EXPECT_EQ(config.cbCallMode, 1);
    EXPECT_EQ(config.cbTimeStart, 16);

    land::CMD_S_GameStart start;
    const Bytes startBytes = srv::gameStart(2, kHand);
    ASSERT_TRUE(land::ReadGameStart(startBytes.data(), startBytes.size(), kChairs, start));
    EXPECT_EQ(start.wCurrentUser, 2);
    EXPECT_EQ(std::vector<uint8_t>(start.hand.cards, start.hand.cards + start.hand.count), kHand);

    land::CMD_S_CallScore call;
    // 0xFFFF is no chair at the table, yet it is accepted as the current user, and a score of 255
    // passes although 4 is refused. A stricter range check in the reader has to keep both
    // exceptions.
    const Bytes callBytes = srv::callScore(0xFFFF, 2, 255);
    ASSERT_TRUE(land::ReadCallScore(callBytes.data(), callBytes.size(), kChairs, call));
    EXPECT_EQ(call.wCurrentUser, 0xFFFF);
    EXPECT_EQ(call.wCallScoreUser, 2);
    EXPECT_EQ(call.cbCallScore, 255);

    land::CMD_S_BankerInfo banker;
    const Bytes bankerBytes = srv::bankerInfo(1, 2, 6, {0x24, 0x4F, 0x3A});
    ASSERT_TRUE(land::ReadBankerInfo(bankerBytes.data(), bankerBytes.size(), kChairs, banker));
    EXPECT_EQ(banker.wBankerUser, 1);
    EXPECT_EQ(banker.wCurrentUser, 2);
    EXPECT_EQ(banker.cbMultiple, 6);
    EXPECT_EQ(Bytes(banker.cbBankerCard, banker.cbBankerCard + 3), Bytes({0x24, 0x4F, 0x3A}));

    land::CMD_S_OutCard out;
    const Bytes outBytes = srv::outCard(4, 0, 2, {0x4F, 0x4E});
    ASSERT_TRUE(land::ReadOutCard(outBytes.data(), outBytes.size(), kChairs, out));
    EXPECT_EQ(out.cbMultiple, 4);
    EXPECT_EQ(out.wCurrentUser, 0);
    EXPECT_EQ(out.wOutCardUser, 2);
    EXPECT_EQ(Bytes(out.cards.cards, out.cards.cards + out.cards.count), Bytes({0x4F, 0x4E}));

    land::CMD_S_PassCard pass;
    const Bytes passBytes = srv::passCard(true, 2, 1);
    ASSERT_TRUE(land::ReadPassCard(passBytes.data(), passBytes.size(), kChairs, pass));
    EXPECT_TRUE(pass.bTurnOver);
    EXPECT_EQ(pass.wCurrentUser, 2);
    EXPECT_EQ(pass.wPassCardUser, 1);

    srv::Conclude c;
    c.tickets[1] = 5;
    c.score[0] = -40;
    c.score[1] = 20;
    c.score[2] = 20;
    c.spring = 1;
    c.antiSpring = 2;
    c.bombs = 3;
    c.multiple = 8;
    c.rockets = 1;
    // Chair 0 keeps two cards, chair 1 none and chair 2 one. The reader has to split them by three
    // different counts, and the empty list must come out as count 0 without taking chair 2's card.
    c.left[0] = {0x03, 0x13};
    c.left[2] = {0x4E};
    land::CMD_S_GameConclude end;
    const Bytes endBytes = srv::gameConclude(c);
    // Three cards are left over here, and the record still has the 105 bytes that the size test
    // uses as its boundary.
    ASSERT_EQ(endBytes.size(), 105u);
    ASSERT_TRUE(land::ReadGameConclude(endBytes.data(), endBytes.size(), end));
    EXPECT_EQ(end.lTickets[1], 5);
    EXPECT_EQ(end.lGameScore[0], -40);
    EXPECT_EQ(end.lGameScore[2], 20);
    EXPECT_EQ(end.cbChunTian, 1);
    EXPECT_EQ(end.cbFanChunTian, 2);
    EXPECT_EQ(end.cbBombCount, 3);
    EXPECT_EQ(end.cbMultiple, 8);
    EXPECT_EQ(end.cbRocketCount, 1);
    EXPECT_EQ(Bytes(end.left[0].cards, end.left[0].cards + end.left[0].count), Bytes({0x03, 0x13}));
    EXPECT_EQ(end.left[1].count, 0);
    EXPECT_EQ(Bytes(end.left[2].cards, end.left[2].cards + end.left[2].count), Bytes({0x4E}));

    land::CMD_S_SnagLand snag;
    const Bytes snagBytes = srv::snagLand(true, 0xFFFF, 1, 4, 2);
    ASSERT_TRUE(land::ReadSnagLand(snagBytes.data(), snagBytes.size(), kChairs, snag));
    EXPECT_TRUE(snag.bSnag);
    EXPECT_EQ(snag.wSnagUser, 0xFFFF);
    EXPECT_EQ(snag.wCurrentUser, 1);
    EXPECT_EQ(snag.cbMultiple, 4);
    EXPECT_EQ(snag.cbSnagCount, 2);

    land::CMD_S_Trustee trust;
    const Bytes trustBytes = srv::trustee(1, true);
    ASSERT_TRUE(land::ReadTrustee(trustBytes.data(), trustBytes.size(), kChairs, trust));
    EXPECT_EQ(trust.wChairID, 1);
    EXPECT_TRUE(trust.bTrustee);

    land::CMD_S_TaskInfo task;
    // The titles differ in length, so a title that kept its padding, or a second one read from the
    // wrong place, would not compare equal.
    const Bytes taskBytes = srv::taskInfo("first", "second");
    ASSERT_TRUE(land::ReadTaskInfo(taskBytes.data(), taskBytes.size(), task));
    EXPECT_EQ(task.title1, "first");
    EXPECT_EQ(task.title2, "second");

    // One value per chair. A 0 is accepted here, although a call record with a score of 0 is
    // refused, so the two readers cannot share one range check.
    const uint8_t called[3] = {3, 0, 255};
    const bool trustee[3] = {false, true, false};
    land::CMD_S_StatusCall sc;
    const Bytes scBytes = srv::statusCall(2, called, kHand, trustee, 13);
    ASSERT_TRUE(land::ReadStatusCall(scBytes.data(), scBytes.size(), kChairs, sc));
    EXPECT_EQ(sc.wCurrentUser, 2);
    EXPECT_EQ(Bytes(sc.cbScoreInfo, sc.cbScoreInfo + 3), Bytes({3, 0, 255}));
    EXPECT_EQ(sc.hand.count, 17);
    EXPECT_TRUE(sc.bTrustee[1]);
    EXPECT_EQ(sc.wTimeLeft, 13);

    land::CMD_S_StatusSnag ss;
    const Bytes ssBytes = srv::statusSnag(1, kHand, trustee, 7, 2);
    ASSERT_TRUE(land::ReadStatusSnag(ssBytes.data(), ssBytes.size(), kChairs, ss));
    EXPECT_EQ(ss.wCurrentUser, 1);
    EXPECT_EQ(ss.hand.count, 17);
    EXPECT_TRUE(ss.bTrustee[1]);
    EXPECT_EQ(ss.wTimeLeft, 7);
    EXPECT_EQ(ss.cbSnagCount, 2);

    // The hand has three cards and counts[0] is 3 to match. The counts add up to 3 + 12 + 17 = 32,
    // below the 54 of the deck, so this state passes the checks on counts that the next test
    // breaks.
    srv::PlayState p;
    p.banker = 1;
    p.current = 2;
    p.multiple = 6;
    p.turnWinner = 1;
    p.turn = {0x0A, 0x1A};
    p.bottom = {0x24, 0x25, 0x3A};
    p.hand = {0x4F, 0x02, 0x03};
    p.counts[0] = 3;
    p.counts[1] = 12;
    p.counts[2] = 17;
    p.trustee[2] = true;
    p.secondsLeft = 21;
    p.snagCount = 1;
    land::CMD_S_StatusPlay sp;
    const Bytes spBytes = srv::statusPlay(p);
    ASSERT_TRUE(land::ReadStatusPlay(spBytes.data(), spBytes.size(), kChairs, sp));
    EXPECT_EQ(sp.wBankerUser, 1);
    EXPECT_EQ(sp.wCurrentUser, 2);
    EXPECT_EQ(sp.cbMultiple, 6);
    EXPECT_EQ(sp.wTurnWiner, 1);
    EXPECT_EQ(Bytes(sp.turn.cards, sp.turn.cards + sp.turn.count), Bytes({0x0A, 0x1A}));
    EXPECT_EQ(Bytes(sp.cbBankerCard, sp.cbBankerCard + 3), Bytes({0x24, 0x25, 0x3A}));
    EXPECT_EQ(Bytes(sp.hand.cards, sp.hand.cards + sp.hand.count), Bytes({0x4F, 0x02, 0x03}));
    EXPECT_EQ(Bytes(sp.cbHandCardCount, sp.cbHandCardCount + 3), Bytes({3, 12, 17}));
    EXPECT_TRUE(sp.bTrustee[2]);
    EXPECT_EQ(sp.wTimeLeft, 21);
    EXPECT_EQ(sp.cbSnagCount, 1);
}

TEST(LandMessages, UnsoundFieldsRefuseTheRecord) {
    // No single count is above 20, so only the sum, 20 + 20 + 15, can refuse this one: it is one
    // card more than the deck has.
    srv::PlayState tooMany;
    tooMany.counts[0] = 20;
    tooMany.counts[1] = 20;
    tooMany.counts[2] = 15; // 55 cards
    srv::PlayState longTurn;
    longTurn.turn.assign(21, 0x03);
    srv::PlayState badCount;
    badCount.counts[1] = 21;
    srv::Conclude overfull;
    overfull.left[0].assign(21, 0x05);
    srv::Conclude fiveFives;
    // Every byte is a real card and the list is short, but 0x05 comes twice, which one deck cannot
    // give.
    fiveFives.left[0] = {0x05, 0x15, 0x25, 0x35, 0x05};
    // The bytes go to the readers as written, without Cut, so no row is refused because the test
    // shortened it. The rows with chair 3 use the first number past the range 0 to 2.
    const struct {
        std::string name;
        Reader read;
        Bytes bytes;
    } cases[] = {
        {"call of 4", WithChairs<land::CMD_S_CallScore>(land::ReadCallScore), srv::callScore(1, 0, 4)},
        {"call of 0", WithChairs<land::CMD_S_CallScore>(land::ReadCallScore), srv::callScore(1, 0, 0)},
        {"caller chair 3", WithChairs<land::CMD_S_CallScore>(land::ReadCallScore), srv::callScore(1, 3, 1)},
        {"current chair 3", WithChairs<land::CMD_S_GameStart>(land::ReadGameStart), srv::gameStart(3, kHand)},
        {"landlord chair 7", WithChairs<land::CMD_S_BankerInfo>(land::ReadBankerInfo),
         srv::bankerInfo(7, 0, 1, {0x24, 0x25, 0x3A})},
        {"bottom card 0x0E", WithChairs<land::CMD_S_BankerInfo>(land::ReadBankerInfo),
         srv::bankerInfo(0, 0, 1, {0x0E, 0x25, 0x3A})},
        {"played byte 0x50", WithChairs<land::CMD_S_OutCard>(land::ReadOutCard),
         srv::outCard(1, 0, 1, {0x50})},
        {"played card twice", WithChairs<land::CMD_S_OutCard>(land::ReadOutCard),
         srv::outCard(1, 0, 1, {0x03, 0x03})},
        {"21 cards played", WithChairs<land::CMD_S_OutCard>(land::ReadOutCard),
         srv::outCard(1, 0, 1, std::vector<uint8_t>(21, 0x03))},
        {"no cards played", WithChairs<land::CMD_S_OutCard>(land::ReadOutCard), srv::outCard(1, 0, 1, {})},
        {"player chair 3", WithChairs<land::CMD_S_OutCard>(land::ReadOutCard), srv::outCard(1, 0, 3, {0x03})},
        {"passer chair 9", WithChairs<land::CMD_S_PassCard>(land::ReadPassCard), srv::passCard(false, 0, 9)},
        {"trustee chair 3", WithChairs<land::CMD_S_Trustee>(land::ReadTrustee), srv::trustee(3, true)},
        {"snag chair 5", WithChairs<land::CMD_S_SnagLand>(land::ReadSnagLand),
         srv::snagLand(true, 5, 0, 1, 1)},
        {"counts past 54", WithChairs<land::CMD_S_StatusPlay>(land::ReadStatusPlay),
         srv::statusPlay(tooMany)},
        {"turn of 21", WithChairs<land::CMD_S_StatusPlay>(land::ReadStatusPlay), srv::statusPlay(longTurn)},
        {"count of 21", WithChairs<land::CMD_S_StatusPlay>(land::ReadStatusPlay), srv::statusPlay(badCount)},
        {"21 cards left", Plain<land::CMD_S_GameConclude>(land::ReadGameConclude),
         srv::gameConclude(overfull)},
        {"five fives left", Plain<land::CMD_S_GameConclude>(land::ReadGameConclude),
         srv::gameConclude(fiveFives)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(c.read(c.bytes)) << c.name;

    // At a two-chair table chair 2 is refused too.
    land::CMD_S_CallScore call;
    // Chair 2 is the current user. It is in range for three chairs and one past the end for two,
    // so the limit has to come from the argument and not from a fixed three.
    const Bytes twoChairs = srv::callScore(2, 0, 1);
    EXPECT_FALSE(land::ReadCallScore(twoChairs.data(), twoChairs.size(), 2, call));
}

TEST(LandMessages, HandsDropBytesOutsideTheDeck) {
    // Two of the 17 bytes become bytes that are no card. In a hand they are dropped and the rest
    // is kept, 17 - 2 = 15, whereas such a byte among played or bottom cards refuses the whole
    // record.
    std::vector<uint8_t> dealt = kHand;
    dealt[3] = 0x5F;
    dealt[9] = 0x00;
    land::CMD_S_GameStart start;
    const Bytes bytes = srv::gameStart(0, dealt);
    ASSERT_TRUE(land::ReadGameStart(bytes.data(), bytes.size(), kChairs, start));
    EXPECT_EQ(start.hand.count, 15);
    for (int i = 0; i < start.hand.count; ++i)
        EXPECT_NE(start.hand.cards[i], 0x5F);

    // A refused record leaves what the caller held.
    land::CMD_S_CallScore call;
    // The score of 9 below is out of range, and the 2 set here must survive the refusal. A reader
    // therefore has to finish its checks before it writes to the caller's record; filling fields
    // as it goes would leave a mix of old and new.
    call.cbCallScore = 2;
    const Bytes bad = srv::callScore(1, 0, 9);
    EXPECT_FALSE(land::ReadCallScore(bad.data(), bad.size(), kChairs, call));
    EXPECT_EQ(call.cbCallScore, 2);
}

TEST(LandMessages, RequestsAsTheServerReadsThem) {
    // A play is sent as its count followed by the cards in the order given, so two cards make
    // three bytes. The call and snag requests are a single byte with no count in front.
    const uint8_t play[] = {0x4F, 0x4E};
    EXPECT_EQ(land::WriteOutCard(play, 2), Bytes({2, 0x4F, 0x4E}));
    EXPECT_EQ(land::WriteCallScore(3), Bytes({3}));
    EXPECT_EQ(land::WriteSnagLand(true), Bytes({1}));
    EXPECT_EQ(land::WriteSnagLand(false), Bytes({0}));
}

} // namespace
