// A XiangShan table built by the factory follows a hand from the server's messages: dice, deal, flower
// replacement, turns, discards, weaves, the win and the end, and answers what the frame asks.
#include <functional>

#include "core/util/node_search.h"
#include "tests/games/mahjong_template/table_fixture.h"

namespace mjtest {
namespace {

using mjt::GS_MJ_DEAL;
using mjt::GS_MJ_DICE;
using mjt::GS_MJ_FLOWER;
using mjt::GS_MJ_FREE;
using mjt::GS_MJ_PLAY;

// The tiles are out of order on purpose: 0x29 comes first and 0x05 last, so a sorted hand can be
// told from the dealt one. The pair of 0x15 and the three 0x31 give the weave test a peng and a
// concealed gang.
const Bytes kDeal13 = {0x29, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x05};

TEST_F(MJTable, TheFactoryBuildsTheTableAndTheOwnChairComesFromTheUsers) {
    ASSERT_NO_FATAL_FAILURE(Build(2));
    EXPECT_EQ(scene->Settings().kind, 51);
    EXPECT_EQ(scene->PlayerCount(), 4);
    EXPECT_EQ(scene->MyChair(), 2);
    EXPECT_EQ(scene->GameStatus(), GS_MJ_FREE);
    // A null record of length zero counts as handled here. Together with the two messages that
    // follow, it must draw no reply, which the empty sent list confirms at the end.
    EXPECT_TRUE(scene->OnSocketRead(100, 1, nullptr, 0));
    EXPECT_TRUE(Feed(115, Bytes(8, 0)));
    EXPECT_TRUE(Feed(110, {}));
    EXPECT_TRUE(frame.sent.empty());
}

// Seats count round from the own chair, which sits at 0. With four chairs and own chair 1, chair 0
// gets (0 - 1 + 4) % 4 = 3. Smaller tables leave gaps: the third of three players sits at seat 3,
// not 2, and the opponent of two sits at seat 2, not 1.
TEST_F(MJTable, SeatsFollowThePlayerCount) {
    struct Case {
        uint16_t chairs, me;
        std::vector<uint16_t> seats; // by chair
    };
    const Case cases[] = {
        {4, 1, {3, 0, 1, 2}},
        {3, 0, {0, 1, 3}},
        {2, 1, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chairs);
        ASSERT_NO_FATAL_FAILURE(Build(c.me, c.chairs));
        for (uint16_t chair = 0; chair < c.chairs; ++chair) {
            EXPECT_EQ(scene->SwitchViewChairID(chair), c.seats[chair]);
            // The way back must undo the gaps too: at a table of three, seat 3 gives chair 2.
            EXPECT_EQ(scene->SwitchViewIDToChairID(c.seats[chair]), chair);
        }
        // A chair equal to the player count is the first one out of range. It and kNoChair itself
        // both map to kNoChair, not to a seat counted round again.
        EXPECT_EQ(scene->SwitchViewChairID(c.chairs), mjt::kNoChair);
        EXPECT_EQ(scene->SwitchViewChairID(mjt::kNoChair), mjt::kNoChair);
    }
}

// One throw reports its end between 2.4 and 2.6 s, two throws between 4.9 and 5.1 s. Checking on
// both sides of the moment catches a message that is early as well as one that is late.
TEST_F(MJTable, DiceEndWithTheDiceDoneMessageOnceOrTwiceThrown) {
    for (bool two : {false, true}) {
        SCOPED_TRACE(two);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_TRUE(Feed(101, srv::gameStart(5, two, 1, 3, {1, 2, 3, 4}, 1, 2)));
        EXPECT_EQ(scene->GameStatus(), GS_MJ_DICE);
        EXPECT_EQ(scene->BankerChair(), 1);
        // With the own chair at 0, chair and view numbers are equal for chair 1, so both read 1
        // here.
        EXPECT_EQ(scene->BankerViewChair(), 1);
        EXPECT_EQ(scene->TaskNumber(), 3);
        EXPECT_EQ(scene->Dice()[3], 4);
        EXPECT_EQ(scene->RoundWindCounter(), 2);
        stage.advance(two ? 4.9 : 2.4);
        EXPECT_TRUE(frame.of(3).empty());
        stage.advance(0.2);
        EXPECT_EQ(frame.of(3).size(), 1u);
        // Five more seconds show that the message is sent once and not repeated by a timer left
        // running.
        stage.advance(5);
        EXPECT_EQ(frame.of(3).size(), 1u);
        // Drops the first pass's message so that it cannot count in the second pass, which expects
        // none before its own dice end.
        frame.sent.clear();
    }
}

// Two ways to end a roll without sub 3: the viewer is only looking on, or the deal arrives while
// the dice still roll. Both run on the same table, so the second game start also has to replace
// the first.
TEST_F(MJTable, ALookerAndAnEarlyDealSendNoDiceDone) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    frame.lookon = true;
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 0, 3, {1, 2, 3, 4}, 1, 2)));
    stage.advance(3);
    EXPECT_TRUE(frame.sent.empty());

    frame.lookon = false;
    ASSERT_TRUE(Feed(101, srv::gameStart(5, true, 0, 3, {1, 2, 3, 4}, 1, 2)));
    // One second is well inside the two-throw roll of about 5 s, so the deal cuts it off. The 6 s
    // after it pass the time at which the dice would have reported.
    stage.advance(1);
    ASSERT_TRUE(Feed(102, srv::startSend(Bytes(14, 0x11))));
    stage.advance(6);
    EXPECT_TRUE(frame.of(3).empty());
    EXPECT_EQ(frame.of(4).size(), 1u); // the deal's end
}

// The wall is what 144 tiles leave after the deal, with one extra tile for the banker. Four
// players: 144 - 4 * 13 - 1 = 91; three: 144 - 40 = 104; two: 144 - 27 = 117.
TEST_F(MJTable, TheDealSortsTheOwnTilesAndSetsTheWall) {
    struct Case {
        uint16_t chairs;
        uint8_t left;
    };
    for (const Case& c : {Case{4, 91}, Case{3, 104}, Case{2, 117}}) {
        SCOPED_TRACE(c.chairs);
        ASSERT_NO_FATAL_FAILURE(Build(0, c.chairs));
        ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 3, {1, 2, 3, 4}, 1, 2)));
        ASSERT_TRUE(Feed(102, srv::startSend(kDeal13)));
        EXPECT_EQ(scene->GameStatus(), GS_MJ_DEAL);
        EXPECT_EQ(scene->LeftCount(), c.left);
        EXPECT_EQ(scene->HandCount(0), 13);
        // The deal record carries the own 13 tiles only. The banker's 14 comes from the chair
        // named in the game start, here chair 1.
        EXPECT_EQ(scene->HandCount(1), 14);
        for (uint16_t chair = 2; chair < c.chairs; ++chair)
            EXPECT_EQ(scene->HandCount(chair), 13);
        const Bytes hand = OwnHand();
        EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end())) << "the logic sorts ascending";
        // The per-tile counts are kept beside the hand array, so their sum has to match the hand's
        // size after each change.
        EXPECT_EQ(OwnIndexTotal(), 13);
        // The dealt order is kept apart from the sorted hand: 0x29 is still first here, while the
        // sorted hand begins with 0x05.
        EXPECT_EQ(scene->DealtHand()[0], 0x29);
    }
}

TEST_F(MJTable, TheBankersFourteenthTileStaysLastAndPlayStartsWithTheBankersTurn) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    Bytes deal = kDeal13;
    // 0x01 is lower than the other thirteen tiles, so a sort over all fourteen would move it to
    // the front. Finding it at index 13 proves that only the first thirteen were sorted.
    deal.push_back(0x01);
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 0, 255, {1, 2, 3, 4}, 0, 1)));
    ASSERT_TRUE(Feed(102, srv::startSend(deal)));
    EXPECT_EQ(scene->OwnHand()[13], 0x01);
    // The start of play brings the hand again, this time sorted throughout. Its last tile, 0x31,
    // then counts as the drawn one in place of 0x01.
    Bytes sorted = deal;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_TRUE(
        Feed(103, srv::startOut(0, {14, 13, 13, 13}, sorted, {Bytes{}, Bytes{0x42}, Bytes{}, Bytes{}})));
    EXPECT_EQ(scene->GameStatus(), GS_MJ_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->LastDrawnCard(), sorted[13]);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_EQ(scene->ClockId(), mjt::CLOCK_TURN);
    EXPECT_EQ(scene->ClockChair(), 0);
    // The 15 s are the fourth value of the configuration fed above, so that record has to arrive
    // before play starts for this check to hold.
    EXPECT_EQ(scene->ClockSeconds(), 15);
    EXPECT_TRUE(scene->TouchCardEnabled());
}

TEST_F(MJTable, FlowersAreReplacedAfterTheDeal) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    Bytes deal = kDeal13;
    // The flower takes the place of 0x05, so the hand starts with twelve plain tiles and one to
    // replace.
    deal[12] = 0x43;
    ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    ASSERT_TRUE(Feed(102, srv::startSend(deal)));
    ASSERT_TRUE(Feed(120, srv::replaceCard(0, 0x43, 0x27, true)));
    EXPECT_EQ(scene->GameStatus(), GS_MJ_FLOWER);
    EXPECT_EQ(scene->FlowerChair(), 0);
    // During flower replacement the acting chair is held in FlowerChair, and no chair has the
    // turn.
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_EQ(scene->FlowerCount(0), 1);
    EXPECT_EQ(scene->Flowers(0)[0], 0x43);
    const Bytes hand = OwnHand();
    EXPECT_EQ(hand.size(), 13u);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x43), 0);
    // The replacement goes to the end unsorted: 0x27 stands behind the higher 0x31 tiles. One tile
    // leaves and one arrives, so the hand stays at 13 while the wall falls from 91 to 90.
    EXPECT_EQ(hand.back(), 0x27);
    EXPECT_EQ(scene->LeftCount(), 90);
    // For another chair the new tile is 0, as its face is not known. The flower is still laid out,
    // and the hand count stays at 13 because the replacement makes up for it.
    ASSERT_TRUE(Feed(120, srv::replaceCard(3, 0x44, 0, false)));
    EXPECT_EQ(scene->FlowerCount(3), 1);
    EXPECT_EQ(scene->HandCount(3), 13);
}

// A discard first lies in the table centre, held by OutCardChair and OutCard. It reaches the
// discarder's pile later, with the next draw or with a cancel message, and each path is checked
// here.
TEST_F(MJTable, DrawsAndDiscardsMoveTilesBetweenHandsPilesAndTheTableCentre) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // Chair 1 began as banker with 14 tiles, so this discard brings it to 13. The turn and the
    // clock end with it, and stay ended until the next message names a chair.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x35, 13)));
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_EQ(scene->ClockId(), 0);
    EXPECT_EQ(scene->HandCount(1), 13);
    EXPECT_EQ(scene->OutCardChair(), 1);
    EXPECT_EQ(scene->OutCard(), 0x35);

    // Nobody took it: the draw puts it on the discarder's pile first.
    ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 14, false)));
    EXPECT_EQ(scene->DiscardCount(1), 1);
    EXPECT_EQ(scene->Discards(1)[0], 0x35);
    EXPECT_EQ(scene->LastDiscardChair(), 1);
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
    EXPECT_EQ(scene->OutCard(), 0);
    EXPECT_EQ(scene->HandCount(2), 14);
    EXPECT_EQ(scene->ClockChair(), 2);
    EXPECT_FALSE(scene->TouchCardEnabled());

    // A flower draw lays the flower out and leaves the counts and the clock alone.
    ASSERT_TRUE(Feed(104, srv::outCard(2, 0x19, 4)));
    // The cancel message moves the tile to the pile at once, so the draw after it finds nothing
    // left in the centre to move.
    ASSERT_TRUE(Feed(116, srv::operateCancel(2, 0x19, 0)));
    EXPECT_EQ(scene->DiscardCount(2), 1);
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
    // The hand count stays at 13 on a flower draw, but the flower still comes off the wall, so the
    // left count has to fall by one.
    const uint8_t left = scene->LeftCount();
    ASSERT_TRUE(Feed(105, srv::sendCard(3, 3, 0x45, 13, false)));
    EXPECT_EQ(scene->FlowerCount(3), 1);
    EXPECT_EQ(scene->HandCount(3), 13);
    EXPECT_EQ(scene->ClockId(), 0);
    EXPECT_EQ(scene->LeftCount(), left - 1);
    ASSERT_TRUE(Feed(105, srv::sendCard(3, srv::kNone, 0, 14, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(3, 0x07, 2)));

    // The own draw goes last; the own discard leaves the hand sorted.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x01, 14, true)));
    EXPECT_EQ(scene->DiscardCount(3), 1);
    EXPECT_EQ(scene->OwnHand()[13], 0x01);
    EXPECT_EQ(scene->LastDrawnCard(), 0x01);
    // The answer flag comes from the last value of the draw record, which is true only for this
    // draw.
    EXPECT_EQ(scene->OwnTurnAnswer(), 1);
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_EQ(OwnIndexTotal(), 14);
    // The tile value decides what leaves, not the slot. The last slot holds the drawn 0x01, yet
    // 0x29 is the one that goes and 0x01 is sorted into the hand.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 20))); // a slot past the hand is taken as the last
    EXPECT_EQ(scene->HandCount(0), 13);
    EXPECT_FALSE(scene->TouchCardEnabled());
    const Bytes hand = OwnHand();
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x29), 0);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x01), 1);
    EXPECT_EQ(OwnIndexTotal(), 13);
}

// One hand is followed through, and its size checks each step: 13 - 2 for the peng is 11, the
// discard makes 10, the draw 11, the concealed gang 7, the next draw 8 and the upgrade 7 again.
TEST_F(MJTable, WeavesTakeTheirTilesOutOfTheHand) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13)); // 0x05 0x11 0x12 0x13 0x15 0x15 0x21 0x22 0x23 0x29 0x31 0x31 0x31
    // Peng of another's 0x15: two tiles leave, the turn is the operator's, the tile is enjoined.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 13)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x08, 0x15, 0)));
    EXPECT_EQ(scene->OfferMask(), 0x08);
    EXPECT_EQ(scene->ClockSeconds(), 8);
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x15, 0)));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->Weaves(0)[0].weaveKind, 0x08);
    // The weave remembers who gave the tile. The later upgrade to a gang must keep this value,
    // although its own result names chair 0 as provider.
    EXPECT_EQ(scene->Weaves(0)[0].provideUser, 1);
    EXPECT_EQ(scene->HandCount(0), 11);
    EXPECT_EQ(scene->CurrentChair(), 0);
    EXPECT_EQ(scene->EnjoinItem().operateCode, 0x08);
    EXPECT_EQ(scene->EnjoinItem().card, 0x15);
    EXPECT_EQ(scene->OfferMask(), 0);
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
    EXPECT_TRUE(scene->TouchCardEnabled());
    EXPECT_EQ(OwnIndexTotal(), 11);
    // The enjoined tile lasts for this one discard only and is cleared by it.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x05, 0)));
    EXPECT_EQ(scene->EnjoinItem().operateCode, 0);

    // A concealed gang of one's own takes four and sets no enjoined tile; the gang's owner draws next.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x31, 11, false)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0x31, 1)));
    EXPECT_EQ(scene->WeaveCount(0), 2);
    EXPECT_EQ(scene->Weaves(0)[1].exposed, 0);
    EXPECT_EQ(scene->HandCount(0), 7);
    // After a gang no chair has the turn until the draw that follows names one. A peng or chi, in
    // contrast, gives the turn to the operator straight away.
    EXPECT_EQ(scene->CurrentChair(), mjt::kNoChair);
    EXPECT_EQ(scene->EnjoinItem().operateCode, 0);
    const Bytes hand = OwnHand();
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x31), 0);

    // The fourth 0x15 upgrades the peng: the weave count stays, one tile leaves.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x15, 8, false)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 0, 0x10, 0x15, 0)));
    EXPECT_EQ(scene->WeaveCount(0), 2);
    EXPECT_EQ(scene->Weaves(0)[0].weaveKind, 0x10);
    // The upgrade rewrites slot 0 in place: the kind turns from 0x08 to 0x10, while the provider
    // is still chair 1 from the peng.
    EXPECT_EQ(scene->Weaves(0)[0].provideUser, 1);
    EXPECT_EQ(scene->HandCount(0), 7);
    EXPECT_EQ(OwnIndexTotal(), 7);

    // Another chair's chi only lowers its count.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, srv::kNone, 0x16, 8, false)));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x16, 7)));
    ASSERT_TRUE(Feed(107, srv::operateResult(1, 0, 0x01, 0x16, 0)));
    // Chair 1 had 14 tiles as banker and discarded one; the chi takes two of its own, so 13 - 2 =
    // 11. The claimed tile came from chair 0 and is not subtracted.
    EXPECT_EQ(scene->HandCount(1), 11);
    EXPECT_EQ(scene->WeaveCount(1), 1);
    EXPECT_EQ(scene->CurrentChair(), 1);
}

TEST_F(MJTable, WeavesTheTableCannotHoldAreLeftOutAndTheResultStands) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // A slot beyond the next free one, beyond the table's four, and an upgrade of a weave that is no peng
    // of that tile: no weave is recorded, but the offer, the menu and the discard in play end and the
    // clock goes to the chair that goes on.
    struct Case {
        const char* name;
        Bytes result;
        uint16_t next;
    } cases[] = {
        {"slot past the next free one", srv::operateResult(0, 1, 0x08, 0x15, 2), 0},
        {"slot beyond the table", srv::operateResult(0, 1, 0x08, 0x15, 7), 0},
        {"upgrade of no peng", srv::operateResult(0, 0, 0x10, 0x13, 0), mjt::kNoChair},
    };
    // The first case runs alone because it needs a table with no weave at all: with none recorded,
    // the next free slot is 0, and slot 2 skips past it.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 13)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    ASSERT_TRUE(Feed(107, cases[0].result)) << cases[0].name;
    EXPECT_EQ(scene->WeaveCount(0), 0);
    EXPECT_EQ(scene->OfferMask(), 0);
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
    EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify")->isVisible());
    EXPECT_EQ(scene->ClockChair(), 0);
    // This chi is valid and fills slot 0. The last case needs it: a gang of 0x13 then meets a
    // weave of that very tile which is not a peng, and must leave it as it is.
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x01, 0x13, 0)));
    for (const Case& c : {cases[1], cases[2]}) {
        // Each pass lays a new discard in the centre, so that the check for an empty centre tests
        // this result and not the one before.
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0x15, 13)));
        ASSERT_TRUE(Feed(107, c.result)) << c.name;
        EXPECT_EQ(scene->WeaveCount(0), 1) << c.name;
        EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair) << c.name;
        EXPECT_EQ(scene->CurrentChair(), c.next) << c.name;
    }
    // Two weave kinds at once make no weave: refused whole.
    EXPECT_FALSE(Feed(107, srv::operateResult(0, 1, 0x18, 0x15, 1)));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->Weaves(0)[0].weaveKind, 0x01);
    // A weave whose tiles the own hand does not hold takes none of the others.
    const Bytes before = OwnHand();
    // The hand holds no 0x37, yet the weave is recorded, since the server's word stands. The hand
    // must stay whole, because removing tiles by count alone would take the wrong ones.
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0x37, 1)));
    EXPECT_EQ(scene->WeaveCount(0), 2);
    EXPECT_EQ(OwnHand(), before);
    EXPECT_EQ(OwnIndexTotal(), static_cast<int>(before.size()));
    // "Nobody operated" ends the offer and changes no weave.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 0)));
    ASSERT_TRUE(Feed(106, srv::operateNotify(1, 0x08, 0x29, 0)));
    // Code 0 with slot 0xFF names no weave. Chair 2 is given as operator but must gain nothing
    // from it.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, srv::kNone, 0x00, 0x00, 0xFF)));
    EXPECT_EQ(scene->OfferMask(), 0);
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
    EXPECT_EQ(scene->WeaveCount(2), 0);
}

// A handler has to check the length and the chair before it writes anything. The records are cut
// short or empty, and the last three are whole but name chairs 7, 9 and 4, which a table of four
// does not have.
TEST_F(MJTable, ShortAndBrokenRecordsChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    const Bytes before = OwnHand();
    const uint8_t left = scene->LeftCount();
    struct Case {
        uint16_t sub;
        Bytes record;
    };
    const Case cases[] = {
        {101, Cut(srv::gameStart(5, false, 0, 3, {}, 0, 0), 18)},
        {102, Cut(srv::startSend(Bytes(13, 0x11)), 13)},
        {103, Cut(srv::startOut(1, {}, {}, {}), 55)},
        {104, Cut(srv::outCard(1, 0x11, 0), 4)},
        {105, Cut(srv::sendCard(2, srv::kNone, 0, 14, false), 7)},
        {106, Cut(srv::operateNotify(0, 0x08, 0x11, 0), 7)},
        {107, Cut(srv::operateResult(0, 1, 0x08, 0x15, 0), 6)},
        {108, Cut(srv::huResult({}), 90)},
        {109, Cut(srv::gameEnd({}), 398)},
        {114, Cut(srv::trustee(0, true), 2)},
        {116, Cut(srv::operateCancel(1, 0x11, 0), 3)},
        {117, Cut(srv::historyScore({}, {}), 63)},
        {118, Bytes{}},
        {120, Cut(srv::replaceCard(0, 0x41, 0x11, false), 4)},
        {104, srv::outCard(7, 0x11, 0)},
        {105, srv::sendCard(9, srv::kNone, 0, 14, false)},
        {114, srv::trustee(4, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        EXPECT_FALSE(Feed(c.sub, c.record));
    }
    // The state is compared once after all the records, so a partial write by any of them would
    // show here, unless a later one hid it.
    EXPECT_EQ(scene->GameStatus(), GS_MJ_PLAY);
    EXPECT_EQ(scene->CurrentChair(), 1);
    EXPECT_EQ(OwnHand(), before);
    EXPECT_EQ(scene->LeftCount(), left);
    EXPECT_FALSE(scene->OwnTrustee());
    EXPECT_EQ(scene->OutCardChair(), mjt::kNoChair);
}

// A second start of play overwrites the counts and flowers of the running hand. That is a quick
// way to give chair 2 no tiles and a full row of eight flowers.
TEST_F(MJTable, ADiscardFromAnEmptyHandOrAFullFlowerRowIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    std::array<std::vector<uint8_t>, 4> flowers;
    flowers[2] = Bytes{0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48};
    ASSERT_TRUE(Feed(103, srv::startOut(1, {13, 14, 0, 13}, kDeal13, flowers)));
    EXPECT_FALSE(Feed(104, srv::outCard(2, 0x11, 0)));
    // The count must stay at 0; taking one from an empty hand would leave a count that fits no
    // hand.
    EXPECT_EQ(scene->HandCount(2), 0);
    // A flower can arrive by a draw or by a replacement. Both paths must refuse a ninth one, so
    // the row stays at 8.
    EXPECT_FALSE(Feed(105, srv::sendCard(2, 2, 0x41, 0, false)));
    EXPECT_FALSE(Feed(120, srv::replaceCard(2, 0x41, 0, false)));
    EXPECT_EQ(scene->FlowerCount(2), 8);
}

TEST_F(MJTable, TrusteeStopsDiscardingAndTheCoverCancelsIt) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, Bytes(14, 0x11)));
    EXPECT_TRUE(scene->TouchCardEnabled());
    ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
    EXPECT_TRUE(scene->OwnTrustee());
    // It is still the own turn, but tiles cannot be touched while the trustee plays. Since the
    // turn itself is kept, cancelling the trustee makes them playable again.
    EXPECT_FALSE(scene->TouchCardEnabled());
    // No offer is taken while the server plays for the player.
    ASSERT_TRUE(Feed(106, srv::operateNotify(0, 0x10, 0x11, 0)));
    // The offer message counts as handled even so; it just leaves no offer behind.
    EXPECT_EQ(scene->OfferMask(), 0);
    // Cancelling sends sub 6 with the single byte 0 and clears the own state at once, without
    // waiting for a server message.
    scene->onButtonCmd(mjt::CMD_CANCEL_TRUSTEE);
    ASSERT_EQ(frame.of(6).size(), 1u);
    EXPECT_EQ(frame.of(6)[0].data, Bytes{0});
    EXPECT_FALSE(scene->OwnTrustee());
    EXPECT_TRUE(scene->TouchCardEnabled());
    ASSERT_TRUE(Feed(114, srv::trustee(3, true)));
    EXPECT_TRUE(scene->Trustee(3));
    // The flags are kept per chair, so chair 3 going into trustee leaves the own chair alone.
    EXPECT_FALSE(scene->OwnTrustee());
}

// Trustee is left on when the hand ends, and nothing cancels it by hand. The flag, the cover and
// the seat's marker must go together, whether the next hand starts or the player changes table.
TEST_F(MJTable, TheTrusteeCoverGoesWithTheResetThatEndsTheTrustee) {
    // (what resets the table after a hand that ended in trustee)
    enum class Then { NextHand, ChangeTable };
    for (Then then : {Then::NextHand, Then::ChangeTable}) {
        SCOPED_TRACE(static_cast<int>(then));
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(0, Bytes(14, 0x11)));
        ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
        // The table is not rebuilt before the last checks, so this node is the same one that the
        // reset has to hide.
        gx::Node* cover = TLSeekNodeByName(scene->GetLayout(), "TrusteePanel");
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(cover->isVisible());
        srv::GameEnd e;
        e.endKind = 1;
        ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
        stage.advance(3.0);
        if (then == Then::NextHand)
            ASSERT_TRUE(Feed(101, srv::gameStart(10, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
        else
            scene->onButtonCmd(mjt::CMD_CHANGE_TABLE);
        EXPECT_FALSE(scene->OwnTrustee());
        EXPECT_FALSE(cover->isVisible());
        EXPECT_FALSE(TLSeekNodeByName(scene->SeatPanel(0), "trustee_user")->isVisible());
    }
}

// Chair 2 claims 0x29 as a peng and later upgrades it to a gang. A win on that very tile with
// chair 2 as provider takes the fourth tile away, so the weave goes back from 0x10 to 0x08.
TEST_F(MJTable, TheWinRobbingAGangTurnsItBackAndTheEndFreesTheTable) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, kDeal13));
    // The table follows the chair in the record: this discard from chair 0 is accepted although
    // the hand began with chair 1's turn.
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x29, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 0, 0x08, 0x29, 0)));
    ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 12, false)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x29, 0)));
    ASSERT_EQ(scene->Weaves(2)[0].weaveKind, 0x10);
    srv::HuResult hu;
    hu.provider = 2;
    hu.tile = 0x29;
    // Flags combine by bits, so 0x08 and 0x01 read back as 0x09. Chair 3 is marked as well, so one
    // result can carry flags for more than one chair.
    hu.flags[0] = 0x08 | 0x01;
    hu.flags[3] = 0x08;
    ASSERT_TRUE(Feed(108, srv::huResult(hu)));
    EXPECT_EQ(scene->Weaves(2)[0].weaveKind, 0x08);
    EXPECT_EQ(scene->HuFlags(0), 0x09u);
    EXPECT_EQ(scene->ClockId(), 0);

    ASSERT_TRUE(Feed(109, srv::gameEnd({})));
    EXPECT_EQ(scene->GameStatus(), GS_MJ_FREE);
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_FALSE(scene->TouchCardEnabled());
}

TEST_F(MJTable, SmallMessagesSetTheirValues) {
    ASSERT_NO_FATAL_FAILURE(Build(1, 2));
    // The first list goes into the kept scores and the second into the shown ones, which can be
    // negative. With two chairs, the 7 for chair 2 is dropped and its place stays 0.
    ASSERT_TRUE(Feed(117, srv::historyScore({1, 2, 3, 4}, {-5, 6, 7, 8})));
    EXPECT_EQ(scene->HistoryScoreShown()[0], -5);
    EXPECT_EQ(scene->HistoryScoreShown()[1], 6);
    EXPECT_EQ(scene->HistoryScoreShown()[2], 0) << "only the present chairs are copied";
    EXPECT_EQ(scene->HistoryScoreKept()[1], 2);
    // The wall count can also be set outright, here by a record of a single byte.
    ASSERT_TRUE(Feed(118, Bytes{42}));
    EXPECT_EQ(scene->LeftCount(), 42);
    ASSERT_TRUE(Feed(119, {}));
    EXPECT_TRUE(scene->EnterBaoShown());
    ASSERT_TRUE(Feed(100, srv::gameConfig(77, 20, 10, 15, 8, 1)));
    EXPECT_EQ(scene->BaseScore(), 77);
    EXPECT_EQ(scene->Config().readyTime, 20);
    EXPECT_EQ(scene->Config().testSwitch, 1);
}

TEST_F(MJTable, ButtonsActForAPlayerAndOnlyBackActsForALooker) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_SIT));
    scene->onButtonCmd(mjt::CMD_READY);
    ASSERT_EQ(frame.sent.size(), 1u);
    EXPECT_EQ(frame.sent[0], (qmtest::SentMessage{100, 2, {}}));
    scene->onButtonCmd(mjt::CMD_CHANGE_TABLE);
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    // Both values are 0xFFFF, so the request names neither a table nor a chair.
    EXPECT_EQ(frame.sitDowns[0], (std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFFF}));
    scene->onButtonCmd(mjt::CMD_GO_BACK);
    EXPECT_EQ(frame.exits, std::vector<bool>{false});

    frame.sent.clear();
    frame.lookon = true;
    // The int braces give every element the same type, which the list needs for its type to be
    // deduced.
    for (int cmd : {int{mjt::CMD_READY}, int{mjt::CMD_CHANGE_TABLE}, int{mjt::CMD_CANCEL_TRUSTEE}, 50008})
        scene->onButtonCmd(cmd);
    EXPECT_TRUE(frame.sent.empty());
    EXPECT_EQ(frame.sitDowns.size(), 1u);
    scene->onButtonCmd(mjt::CMD_GO_BACK);
    // The count goes from 1 to 2: leaving is the one command that still works for a looker.
    EXPECT_EQ(frame.exits.size(), 2u);
}

// The user's status decides this, not an earlier press of the button: the table is built with the
// own user already ready.
TEST_F(MJTable, AReadyUserSendsNoSecondReady) {
    ASSERT_NO_FATAL_FAILURE(Build(0, 4, US_READY));
    scene->onButtonCmd(mjt::CMD_READY);
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(MJTable, ClearGameStopsEveryTimerSoNothingReachesTheFrameAfterIt) {
    // The frame clears the game before it drops it: whatever the scene still had running (the dice, the
    // deal, the wait before the result panel, its countdown, the turn clock) must not send, open a panel
    // or leave the table afterwards.
    struct Moment {
        const char* name;
        std::function<void()> reach;
    };
    const Moment moments[] = {
        {"the dice roll",
         [this] {
             ASSERT_TRUE(Feed(101, srv::gameStart(5, true, 1, 255, {1, 2, 3, 4}, 0, 1)));
             stage.advance(0.1);
         }},
        {"the deal",
         [this] {
             ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
             // Three seconds pass the end of a single throw, at about 2.5 s, so the deal starts
             // with no dice still rolling.
             stage.advance(3.0);
             ASSERT_TRUE(Feed(102, srv::startSend(kDeal13)));
             stage.advance(0.1);
         }},
        {"the turn clock", [this] { StartHand(1, kDeal13); }},
        {"the wait before the result panel",
         [this] {
             StartHand(1, kDeal13);
             ASSERT_TRUE(Feed(109, srv::gameEnd({})));
         }},
        {"the result countdown",
         [this] {
             StartHand(1, kDeal13);
             ASSERT_TRUE(Feed(109, srv::gameEnd({})));
             // Two seconds after the end the panel is open and its countdown runs, which is the
             // timer this case has to stop.
             stage.advance(2.0);
             ASSERT_TRUE(scene->ResultPanel()->isVisible());
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        ASSERT_NO_FATAL_FAILURE(Build(0));
        // A fatal assertion inside the lambda only returns from the lambda. This wrapper ends the
        // test as well, so the checks do not run on a moment that was never reached.
        ASSERT_NO_FATAL_FAILURE(m.reach());
        // The panel is already open in the last case and the game end already counted in the last
        // two. Both are compared with their values before the clear, not with fixed ones.
        const bool panelShown = scene->ResultPanel()->isVisible();
        const int ends = frame.gameEnds;
        scene->ClearGame();
        // Emptied after the clear, so only what a surviving timer sends can show up in the list.
        frame.sent.clear();
        // Far longer than the two-throw roll of about 5 s or the wait of under 2 s before the
        // panel, so a timer that survived has time to fire.
        stage.advance(40.0);
        EXPECT_EQ(frame.subs(), std::vector<uint16_t>{});
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(frame.gameEnds, ends);
        EXPECT_EQ(scene->ResultPanel()->isVisible(), panelShown);
    }
}

} // namespace
} // namespace mjtest
