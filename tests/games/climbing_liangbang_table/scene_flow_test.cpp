// The table through its messages: the factory and the regions, the deal, turns, touches and buttons, the
// hints, clocks, and messages that are refused.
#include <gtest/gtest.h>

#include <set>

#include "games/climbing/liangbang/liangbang_scene.h"
#include "tests/games/climbing_liangbang_table/liangbang_table.h"

namespace lbtest {
namespace {

using Flow = LiangBangTable;

// Each channel string must lead to its own resource folder, and the folder shows up twice: in the
// scene's own answer and in the path of the table picture. A region that reported the right folder
// but loaded its art from elsewhere would fail here.
TEST_F(Flow, FactoryBuildsTheRegionsTable) {
    const struct {
        const char* channel;
        const char* folder;
    } cases[] = {
        {"1", "Game/RirOdaz_LiangBang/"},   {"100007", "Game/ZidAzo_LiangBang/"},
        {"9", "Game/XiangShan_LiangBang/"}, {"20003", "Game/RerUdo_LiangBang/"},
        {"", "Game/RerUdo_LiangBang/"},
    };
    // A new table is built for each channel. Build() is wrapped because a fatal assertion inside a
    // helper only leaves the helper, so without the wrapper the loop would go on with a half-built
    // scene.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        ASSERT_NO_FATAL_FAILURE(Build(0, US_PLAYING, {}, 0, c.channel));
        EXPECT_EQ(scene->Folder(), c.folder);
        ASSERT_NE(scene->GetLayout(), nullptr);
        EXPECT_EQ(Picture(Find("img_table")), std::string(c.folder) + "table_bg.png");
        EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
        EXPECT_EQ(scene->GetMeChairId(), 0);
    }
}

TEST_F(Flow, DealFillsTheHandInOrderAndPlacesTheFaceUpCopies) {
    Build(1);
    // Hand27 puts the cards given here into a 27-card hand. The low four bits of a card byte are
    // the face and the high four the suit, so 0x02 and 0x12 are two twos, while 0x4F and 0x4E are
    // the jokers.
    const Bytes hand = Hand27({0x4F, 0x4E, 0x02, 0x12});
    Bytes hands[4];
    // Only the own row is filled. The other chairs come as counts without cards.
    hands[1] = hand;
    const uint8_t counts[4] = {27, 27, 27, 27};
    // The face-up card 0x25 stands at place 40 of the deal, and chair 2 is named for both of its
    // copies.
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x25, 40, 2, 2, 3, hands, counts)));
    EXPECT_EQ(scene->GetGameStatus(), 102);
    EXPECT_EQ(scene->GetPhase(), 2);
    EXPECT_EQ(CountPrefix("Game/RerUdo_LiangBang/Male/begin_dispatch"), 1); // chair 1 is male
    gx::Node* board = Find("board_dispatch");
    ASSERT_TRUE(Visible(board));
    // Deal cards are tagged with their place, 0 to 107, because four hands of 27 make 108. The
    // count therefore tells whether the whole board was laid out or cleared.
    auto deckCards = [&] {
        int n = 0;
        for (int t = 0; t < 108; ++t)
            n += board->getChildByTag(t) != nullptr;
        return n;
    };
    EXPECT_EQ(deckCards(), 108);
    EXPECT_NE(board->getChildByTag(40), nullptr);
    // After one second the deal must be under way but unfinished. The two bounds pin down that
    // cards arrive over time without fixing the exact pace.
    stage.advance(1.0);
    EXPECT_GT(scene->Hand().Count(), 5);
    EXPECT_LT(scene->Hand().Count(), 27);
    stage.advance(5.0);
    // The whole hand sorted by count with the jokers first; both face-up copies went to chair 2 (view 1).
    ASSERT_EQ(scene->Hand().Count(), 27);
    EXPECT_EQ(Row()[0], 0x4F);
    EXPECT_EQ(Row()[1], 0x4E);
    EXPECT_EQ(RowSize("OutCards%d", 1), 2u);
    EXPECT_EQ(CountPrefix("Game/RerUdo_LiangBang/Female/fetch_lightcard"), 1);
    // The first lead clears the deal board and the face-up pair.
    ASSERT_TRUE(Feed(102, srv::beginOutCard(1, 15)));
    EXPECT_EQ(scene->GetPhase(), 3);
    EXPECT_EQ(deckCards(), 0);
    EXPECT_EQ(RowSize("OutCards%d", 1), 0u);
    EXPECT_TRUE(Visible(Player(2, "cardback")));
    EXPECT_EQ(TextOf(Player(2, "num_cardleft")), "27");
}

// With two different holders each one gets a marker, tagged kMarkerTag plus the chair, instead of
// both copies lying in one row as in the test above. The first lead has to remove the markers
// along with the board.
TEST_F(Flow, FaceUpCopiesAtTwoHoldersBecomeMarkersOnTheBoard) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({}), 1, 3, 0x21, 30));
    gx::Node* board = Find("board_dispatch");
    EXPECT_NE(board->getChildByTag(LiangBangScene::kMarkerTag + 1), nullptr);
    EXPECT_NE(board->getChildByTag(LiangBangScene::kMarkerTag + 3), nullptr);
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    EXPECT_EQ(board->getChildByTag(LiangBangScene::kMarkerTag + 1), nullptr);
}

TEST_F(Flow, DealWithoutAFullOwnRowKeepsTheHand) {
    Build(0);
    Bytes hands[4];
    hands[0] = Hand27({});
    // The own count says 26 where a full row is 27. The message is still accepted, since Feed
    // returns true, but the cards are not taken over, and even after six seconds of dealing the
    // hand stays empty.
    const uint8_t counts[4] = {26, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 2, 0, hands, counts)));
    stage.advance(6.0);
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(scene->Hand().Count(), 0);
}

// One whole round seen from chair 0. Play runs downwards through the chairs, 0, 3, 2, 1, and each
// server message names both the chair that acted and the one that follows.
TEST_F(Flow, OwnLeadPlaysATappedCardAndTheServerTakesItFromTheHand) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_GT(scene->GetHints().resultCount, 0);
    // A lead cannot be passed.
    scene->OnPassBtnClick();
    EXPECT_TRUE(Sent(20).empty());

    TapCard(0x0C);
    EXPECT_EQ(Raised(), (Bytes{0x0C}));
    EXPECT_TRUE(Played("Game/RerUdo_LiangBang/Common/clickCard.mp3"));
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    // A play is sent as a count byte followed by the card bytes.
    EXPECT_EQ(Sent(10)[0].data, (Bytes{1, 0x0C}));
    // Sending closes the own turn at once, so a second click cannot send another play while the
    // server's answer is pending. The card leaves the hand only with message 103 below.
    EXPECT_EQ(scene->GetCurrentChair(), -1);

    // Arguments: the chair that played, the next chair, the seconds for its turn, the finishing
    // place (0 while the chair still holds cards), the points of the turn, and the cards.
    ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 0, 0, {0x0C})));
    EXPECT_EQ(scene->GetHandCount(), 26);
    EXPECT_EQ(IndexOf(0x0C), -1);
    EXPECT_EQ(RowSize("OutCards%d", 0), 1u);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(scene->GetCurrentChair(), 3);
    EXPECT_TRUE(scene->OutClockRunning());

    // Chair 3 beats it; chairs 2 and 1 pass; the turn comes back to the own chair.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, 10, {0x0D})));
    EXPECT_EQ(TextOf("num_turnScore"), "10");
    EXPECT_EQ(scene->GetCardCount(3), 26);
    // Arguments: whether a new turn starts, the points, the next chair, the chair that passed, and
    // the seconds. Here chair 2 passes and chair 1 follows.
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 1, 2, 15)));
    EXPECT_TRUE(Visible(Player(2, "icon_pass")));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 0, 1, 15)));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    // Two singles were played, yet the count is 1: it is the number of cards to beat, not the
    // number of plays, and the two passes leave it alone.
    EXPECT_EQ(scene->GetTurnCount(), 1);
    Tap("btn_pass");
    ASSERT_EQ(Sent(20).size(), 1u);
    EXPECT_TRUE(Sent(20)[0].data.empty());
}

TEST_F(Flow, PlayCheckFollowsTheRuleLogic) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x07, 0x17})));
    // A single against a pair, then a pair too low, then a pair above it.
    const struct {
        // Against the pair of sevens, a single has the wrong size, the sixes are too low, the
        // jacks win, and a jack with a queen is no pair at all.
        Bytes taps;
        bool ok;
    } cases[] = {{{0x0C}, false}, {{0x06, 0x16}, false}, {{0x0B, 0x1B}, true}, {{0x0B, 0x0C}, false}};
    for (const auto& c : cases) {
        // Each case must start from a lowered row, otherwise cards of the previous case would be
        // judged together with the new ones.
        scene->Hand().UnShotAllCard();
        stage.advance(0.2);
        for (uint8_t card : c.taps) {
            const int i = IndexOf(card);
            ASSERT_GE(i, 0);
            // The card is raised directly instead of by a tap, because a tap against a turn may
            // pull up further cards, as TapRaisesWhatBeatsTheTurn shows.
            scene->Hand().CardAt(i)->shot(true, false);
        }
        EXPECT_EQ(scene->VerdictOutCard(), c.ok) << int(c.taps[0]);
    }
    // The last case left the jack and queen raised, so this click must send nothing. SetShootCard
    // then raises exactly the pair it is given and lowers the queen, which is why the next click
    // sends two cards and not three.
    scene->OnOutBtnClick();
    EXPECT_TRUE(Sent(10).empty());
    uint8_t pair[2] = {0x1B, 0x0B};
    scene->Hand().SetShootCard(pair, 2, false);
    scene->OnOutBtnClick();
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data, (Bytes{2, 0x1B, 0x0B}));
}

TEST_F(Flow, HintsCycleAndHintWithoutAPlayPasses) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    // The hints are copied before the first click, so every round is compared with the same list.
    const tagSearchCardLIANGBANG hints = scene->GetHints();
    ASSERT_GT(hints.resultCount, 1);
    // One round more than there are hints: with three hints, round 3 gives index 0 again, which
    // checks that the cycle wraps to the first hint and does not pass at the end of the list.
    for (int round = 0; round < hints.resultCount + 1; ++round) {
        const int i = round % hints.resultCount;
        scene->OnHintBtnClick();
        Bytes want(hints.resultCards[i], hints.resultCards[i] + hints.cardCount[i]);
        // Raised() is compared in ascending order, so the expected cards are sorted too; the order
        // inside a hint does not matter.
        std::sort(want.begin(), want.end());
        EXPECT_EQ(Raised(), want) << round;
    }
    EXPECT_TRUE(Sent(20).empty());

    // Three of each face cannot beat the largest bomb: the hint passes.
    Build(0);
    Bytes weak;
    // Nine faces, 3 to 11, in three suits give exactly 27 cards, from 0x03 to 0x2B. No face has a
    // fourth card, so the hand holds no bomb to answer with.
    for (uint8_t v = 3; v <= 11; ++v)
        for (uint8_t c = 0; c < 3; ++c)
            weak.push_back(static_cast<uint8_t>(c << 4 | v));
    ASSERT_NO_FATAL_FAILURE(StartPlay(weak, 1));
    ASSERT_TRUE(
        Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x4F, 0x4F, 0x4E, 0x32, 0x32, 0x22, 0x22, 0x12, 0x12})));
    EXPECT_EQ(scene->GetHints().resultCount, 0);
    scene->OnHintBtnClick();
    // With cards on the table and no hint the click acts like the pass button: it sends message 20
    // with the hand unchanged and closes the own turn.
    EXPECT_EQ(Sent(20).size(), 1u);
    EXPECT_EQ(scene->GetCurrentChair(), -1);
}

TEST_F(Flow, HintOnALeadWithoutPlaysDoesNothing) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    // The own hand gone (a looker's view of an empty hand): no hints and no turn cards.
    ASSERT_TRUE(Feed(104, srv::passCard(true, 0, 0, 1, 15)));
    scene->OnHintBtnClick();
    EXPECT_TRUE(Sent(20).empty());
}

TEST_F(Flow, TapRaisesWhatBeatsTheTurn) {
    Build(0);
    // Three queens against a pair of fives: one tap raises two queens.
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x15, 0x05})));
    TapCard(0x1C);
    ASSERT_EQ(Raised().size(), 2u);
    // Only the face is checked. Which queen joins the tapped one is left open.
    for (uint8_t c : Raised())
        EXPECT_EQ(c & 0x0F, 0x0C);
    EXPECT_TRUE(Enabled("btn_out"));

    // Four threes against a triple: one tap raises the bomb.
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({0x03, 0x13, 0x23, 0x33}), 1));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x0A, 0x1A, 0x2A})));
    // Threes are lower than the tens on the table, so no triple of them would do. Only all four
    // together win, and a tap on any one of them has to bring up the rest.
    TapCard(0x13);
    EXPECT_EQ(Raised(), (Bytes{0x03, 0x13, 0x23, 0x33}));

    // On a lead a tap raises only the card.
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({0x03, 0x13, 0x23, 0x33}), 0));
    TapCard(0x13);
    EXPECT_EQ(Raised(), (Bytes{0x13}));
    // A second tap on a raised card lowers it again.
    TapCard(0x13);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(Flow, BothCopiesOfACardAreTaggedAndRaisedTogether) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({0x37, 0x37}), 0));
    gx::Node* panel = Find("HandCards");
    EXPECT_NE(panel->getChildByTag(0x37), nullptr);
    // The second copy of a card is tagged 80 higher. Card values end at 0x4F, which is 79, so the
    // two ranges of tags cannot meet: the two copies of 0x37 are found at 55 and 135.
    EXPECT_NE(panel->getChildByTag(0x37 + 80), nullptr);
    uint8_t pair[2] = {0x37, 0x37};
    // The same value is given twice and must find two different cards. A search by value alone
    // would raise one card twice and leave the other down.
    scene->Hand().SetShootCard(pair, 2, false);
    EXPECT_EQ(Raised(), (Bytes{0x37, 0x37}));
}

TEST_F(Flow, SortButtonsRebuildTheRowAndDisableTheOutButton) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("btn_sortvalue"));
    // Only the button for the order not in use is shown, so the two swap places with each click.
    EXPECT_FALSE(Shown("btn_sortcount"));
    TapCard(0x0C);
    ASSERT_TRUE(Enabled("btn_out"));
    const Bytes byCount = Row();
    Tap("btn_sortvalue");
    EXPECT_EQ(scene->GetSortMode(), LiangBangScene::kSortByValue);
    EXPECT_TRUE(Raised().empty());
    // Rebuilding the row drops the raised cards, so the out button has to go off with them; left
    // on, it would offer a play with nothing selected.
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_TRUE(Shown("btn_sortcount"));
    Bytes byValue = Row();
    EXPECT_NE(byValue, byCount);
    // The ace and the two rank above the king: face 1 becomes 14 and face 2 becomes 15, against 13
    // for the king. Cards of equal rank may stand in any order, as the comparison is strict.
    EXPECT_TRUE(std::is_sorted(byValue.begin(), byValue.end(), [](uint8_t a, uint8_t b) {
        auto logic = [](uint8_t c) { return (c & 0x0F) <= 2 ? (c & 0x0F) + 13 : (c & 0x0F); };
        return logic(a) > logic(b);
    }));
    Tap("btn_sortcount");
    // Going back must give the very same row, so the order by count may not depend on how the
    // cards stood before.
    EXPECT_EQ(Row(), byCount);
    EXPECT_EQ(scene->GetSortMode(), LiangBangScene::kSortByCount);
}

TEST_F(Flow, NewTurnAfterPassesLeavesTheLeaderNoPass) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 5, {0x05})));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 3, 0, 15)));
    EXPECT_TRUE(Visible(Player(0, "icon_pass")));
    EXPECT_FALSE(Shown("Btns_CardShot"));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 2, 3, 15)));
    // The third pass in a row ends the turn. The flag clears the cards to beat and the row of
    // chair 1, which leads again, while the 5 points stay on display.
    ASSERT_TRUE(Feed(104, srv::passCard(true, 5, 1, 2, 15)));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(RowSize("OutCards%d", 1), 0u);
    EXPECT_EQ(TextOf("num_turnScore"), "5");
    // Around again to the own chair, which now leads.
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x06})));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 3, 0, 15)));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 2, 3, 15)));
    // Chair 1 is still the last to have played, but the server names chair 0 as the next leader.
    // The own pass mark from this turn must go, and with nothing to beat the pass button stays
    // off.
    ASSERT_TRUE(Feed(104, srv::passCard(true, 0, 0, 2, 15)));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_FALSE(Visible(Player(0, "icon_pass")));
}

TEST_F(Flow, BombVoicesFollowTheBombsOfTheTurn) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
    // The deal and the first lead make sounds of their own, so they are dropped before the bomb is
    // checked.
    ClearSounds();
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x08, 0x18, 0x28, 0x38})));
    EXPECT_EQ(scene->GetBombsThisTurn(), 1);
    EXPECT_TRUE(Played("Game/RerUdo_LiangBang/Common/bomb.mp3"));
    ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 3, 0, 15)));
    // Six after four, over and over: always the common bomb sound.
    for (int i = 0; i < 20; ++i) {
        ClearSounds();
        ASSERT_TRUE(Feed(103, srv::outCard(3, 2, 15, 0, 0, {0x0A, 0x1A, 0x2A, 0x3A, 0x0A, 0x1A})));
        // The whole list of effects is compared, so an extra voice beside the bomb sound would
        // fail as well. Repeating it twenty times would expose a voice picked at random.
        EXPECT_EQ(Effects(), (std::vector<std::string>{"Game/RerUdo_LiangBang/Common/bomb.mp3"}));
        // Put the table back as it was before the six.
        ASSERT_TRUE(Feed(104, srv::passCard(true, 0, 1, 3, 15)));
        ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x08, 0x18, 0x28, 0x38})));
        ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 3, 0, 15)));
    }
    // The bomb animation plays on the bomber's row after its delay.
    gx::Node* row = Find("OutCards1");
    EXPECT_NE(row->getChildByName("ani_bomb"), nullptr);
}

TEST_F(Flow, PassVoicesCountByRegion) {
    const struct {
        const char* channel;
        int files;
    } cases[] = {{"9", 12}, {"1", 8}, {"20003", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        ASSERT_NO_FATAL_FAILURE(Build(0, US_PLAYING, {}, 0, c.channel));
        ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 1));
        ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, 0, {0x05})));
        ClearSounds();
        std::set<std::string> seen;
        // The voice file changes from pass to pass, so the set of names is gathered over many
        // passes. If twelve files are picked evenly, one given file stays unheard in 600 passes
        // with a chance of (11/12)^600, which is practically nil.
        for (int i = 0; i < 600; ++i) {
            // Chair 0 passes every time, which keeps to one set of voices: the female ones.
            ASSERT_TRUE(Feed(104, srv::passCard(false, 0, 1, 0, 0)));
            for (const auto& e : Effects())
                if (e.find("passCard") != std::string::npos) seen.insert(e);
            ClearSounds();
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.files);
        // The files are numbered from 0, so twelve files end with passCard11. Count and last name
        // together rule out a gap or a shifted range.
        const std::string last = scene->Folder() + "Female/passCard" + std::to_string(c.files - 1) + ".mp3";
        EXPECT_TRUE(seen.count(last)) << last;
    }
}

TEST_F(Flow, OwnLastCardsShowThePartnerAndEmptyTheHand) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    const Bytes hand = Row();
    // The whole hand is played with finishing place 1, which is what opens the first finisher's
    // board and sets the rank picture.
    ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 1, 0, hand)));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_FALSE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("board_firstscore"));
    EXPECT_EQ(Picture(Player(0, "hint_order")), "Game/RerUdo_LiangBang/hint_rank1.png");
    // The voice for the finishing place comes after a delay, so the clock has to move before it is
    // counted.
    stage.advance(1.1);
    EXPECT_EQ(CountPrefix("Game/RerUdo_LiangBang/Female/first_order"), 1); // chair 0 is female
    ASSERT_TRUE(Feed(107, srv::friedCards({0x05, 0x15, 0x06})));
    EXPECT_EQ(RowSize("FriendCards", 0), 3u);
    // Plays of the partner, chair 2, are taken out of the row shown to the own player: three cards
    // less the two fives leave one.
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, 0, {0x05, 0x15})));
    EXPECT_EQ(scene->GetFriendCount(), 1);
    EXPECT_EQ(RowSize("FriendCards", 0), 1u);
    ASSERT_TRUE(Feed(103, srv::outCard(2, 1, 15, 0, 0, {0x06})));
    EXPECT_EQ(RowSize("FriendCards", 0), 0u);
}

TEST_F(Flow, PointsPackTheCountersAndFeedTheFirstFinisherBoard) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    gx::Node* tens = Player(1, "icon_10");
    gx::Node* fives = Player(1, "icon_5");
    // The place of the fives' icon before any points arrive is the first slot, against which the
    // later packing is measured.
    const float slot0 = fives->getPositionX();
    // Arguments: the chair, its points, then the counts of fives, tens and kings. A count of 0
    // hides its pair.
    ASSERT_TRUE(Feed(105, srv::userScore(1, 130, 12, 3, 0)));
    EXPECT_EQ(TextOf(Player(1, "score_get")), "130");
    EXPECT_TRUE(Visible(Player(1, "node_510k")));
    EXPECT_TRUE(Visible(fives));
    EXPECT_FALSE(Visible(Player(1, "icon_k")));
    EXPECT_EQ(TextOf(Player(1, "num_5")), "12");
    EXPECT_FLOAT_EQ(fives->getPositionX(), slot0);
    EXPECT_FLOAT_EQ(tens->getPositionX(), 50.f + 12.f); // second slot, moved by the two-digit fives
    // A left seat drops its missing pair: tens alone take the first slot.
    ASSERT_TRUE(Feed(105, srv::userScore(1, 30, 0, 3, 0)));
    EXPECT_FLOAT_EQ(tens->getPositionX(), slot0);
    EXPECT_FALSE(Visible(fives));

    ASSERT_TRUE(Feed(105, srv::userScore(3, 45, 1, 2, 1)));
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 1, 0, {0x05})));
    // Chair 1 and its partner chair 3: 30 + 45.
    EXPECT_EQ(TextOf("num_firstscore2"), "0");
    EXPECT_EQ(TextOf("num_firstscore1"), "7");
    EXPECT_EQ(TextOf("num_firstscore0"), "5");
    // The board is already open here, so it must follow later points as well: 30 + 145 = 175 turns
    // the hundreds to 1.
    ASSERT_TRUE(Feed(105, srv::userScore(3, 145, 1, 2, 1)));
    EXPECT_EQ(TextOf("num_firstscore2"), "1");
    // The largest points the record holds add up without overflowing: 4294967294.
    ASSERT_TRUE(Feed(105, srv::userScore(1, INT32_MAX, 0, 0, 0)));
    ASSERT_TRUE(Feed(105, srv::userScore(3, INT32_MAX, 0, 0, 0)));
    // The hundreds label keeps two digits: 4294967294 / 100 is 42949672, and its last two digits
    // are 72.
    EXPECT_EQ(TextOf("num_firstscore2"), "72");
    EXPECT_EQ(TextOf("num_firstscore1"), "9");
    EXPECT_EQ(TextOf("num_firstscore0"), "4");
}

// A right-hand seat packs K, 10, 5 from the right; a count of 10 or more moves its own icon and every
// item on its left 12 further left, so three two-digit counts put the five's icon 36 to the left.
TEST_F(Flow, ARightSeatsTwoDigitCountsPushTheirOwnIconsLeft) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    // Icons stand at even places and numbers at odd ones, so k / 2 is the slot and k % 2 tells
    // icon from number.
    const char* const names[6] = {"icon_5", "num_5", "icon_10", "num_10", "icon_k", "num_k"};
    for (int view : {2, 3}) {
        SCOPED_TRACE(view);
        float slot[6];
        // The places are read before any points arrive, since packing moves the nodes themselves.
        for (int k = 0; k < 6; ++k)
            slot[k] = Player(view, names[k])->getPositionX();
        // First case, from the right: 14 kings push their icon by 12; the tens' number takes over
        // that 12 and its icon gets 24; the fives' number takes over 24 and its icon gets 36. In
        // the second case the tens are hidden, so the fives move into their slot and carry only
        // the 12 of the kings.
        const struct {
            uint32_t fives, tens, kings;
            // Where each item stands, as a slot (0 fives, 1 tens, 2 kings) and a shift to the left;
            // slot -1: hidden.
            int at[6];
            float shift[6];
        } cases[] = {
            {12, 13, 14, {0, 0, 1, 1, 2, 2}, {36, 24, 24, 12, 12, 0}},
            {3, 0, 14, {1, 1, -1, -1, 2, 2}, {12, 12, 0, 0, 12, 0}},
            {0, 12, 3, {-1, -1, 1, 1, 2, 2}, {0, 0, 12, 0, 0, 0}},
            {4, 5, 6, {0, 0, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.fives * 10000 + c.tens * 100 + c.kings);
            ASSERT_TRUE(Feed(105, srv::userScore(static_cast<uint16_t>(view), 0, c.fives, c.tens, c.kings)));
            for (int k = 0; k < 6; ++k) {
                gx::Node* item = Player(view, names[k]);
                SCOPED_TRACE(names[k]);
                EXPECT_EQ(Visible(item), c.at[k] >= 0);
                if (c.at[k] >= 0) {
                    // In the second case the fives' icon (k = 0) has slot 1, so it is expected at
                    // slot[2] - 12, the tens' icon place moved left by 12.
                    EXPECT_FLOAT_EQ(item->getPositionX(), slot[2 * c.at[k] + k % 2] - c.shift[k]);
                }
            }
        }
    }
}

TEST_F(Flow, TrusteeMarksAndThePanelThatCancelsIt) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    ASSERT_TRUE(Feed(106, srv::setTrustee(true, 2)));
    EXPECT_TRUE(Visible(Player(2, "board_trustee")));
    EXPECT_FALSE(Shown("Panel_Trustee"));
    ASSERT_TRUE(Feed(106, srv::setTrustee(true, 0)));
    ASSERT_TRUE(Shown("Panel_Trustee"));
    Tap("Panel_Trustee");
    ASSERT_EQ(Sent(30).size(), 1u);
    // The single byte 0 asks the server to switch the trustee mode off.
    EXPECT_EQ(Sent(30)[0].data, (Bytes{0}));
    // High bits set: the seat follows, but it is not the own chair's panel.
    ASSERT_TRUE(Feed(106, srv::setTrustee(false, 0x00010000)));
    EXPECT_FALSE(Visible(Player(0, "board_trustee")));
    EXPECT_TRUE(Shown("Panel_Trustee"));
}

TEST_F(Flow, LeftCardsShowWhatEachChairHeld) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    Bytes left[4] = {{}, {0x05, 0x15}, {}, {0x4F}};
    // Only chair 1 carries the flag, so exactly one freePlay voice is expected, from the male
    // folder.
    const bool free[4] = {false, true, false, false};
    ClearSounds();
    ASSERT_TRUE(Feed(108, srv::leftCards(left, free)));
    EXPECT_EQ(scene->Hand().Count(), 0);
    EXPECT_EQ(RowSize("LeftCards%d", 1), 2u);
    EXPECT_EQ(RowSize("LeftCards%d", 3), 1u);
    EXPECT_FALSE(Visible(Player(1, "cardback")));
    EXPECT_EQ(CountPrefix("Game/RerUdo_LiangBang/Male/freePlay"), 1);
}

// Each message one byte short of its record, or naming a chair off the table, changes nothing.
TEST_F(Flow, RefusedMessagesChangeNothing) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    auto cut = [](Bytes b) {
        b.pop_back();
        return b;
    };
    // Most records would change something visible if they were applied: 0x0C would leave the hand,
    // 99 would show as points, the panel would open, and the clock length would no longer be 15.
    const struct {
        uint16_t sub;
        Bytes bytes;
    } cases[] = {
        {100, cut(srv::dispatchCard(0x21, 3, 0, 0, 0, hands, counts))},
        {102, cut(srv::beginOutCard(1, 15))},
        {103, cut(srv::outCard(0, 3, 15, 1, 0, {0x0C}))},
        {103, srv::outCard(5, 3, 15, 1, 0, {0x0C})},
        {104, cut(srv::passCard(true, 0, 3, 0, 15))},
        {104, srv::passCard(true, 0, 3, 6, 15)},
        {105, cut(srv::userScore(0, 99, 1, 1, 1))},
        {106, cut(srv::setTrustee(true, 0))},
        {107, cut(srv::friedCards({0x01}))},
        {108, cut(srv::leftCards(hands, {true, true, true, true}))},
        {109, cut(srv::balance({}))},
        {110, cut(srv::modeConfig(3, 4, 5))},
    };
    const Bytes row = Row();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sub);
        EXPECT_FALSE(Feed(c.sub, c.bytes));
        EXPECT_EQ(scene->GetPhase(), 3);
        EXPECT_EQ(scene->GetCurrentChair(), 0);
        EXPECT_EQ(Row(), row);
        EXPECT_EQ(scene->GetTurnCount(), 0);
        EXPECT_EQ(scene->GetClockLength(1), 15);
        EXPECT_EQ(TextOf(Player(0, "score_get")), "0");
        EXPECT_FALSE(Shown("Panel_Trustee"));
        EXPECT_TRUE(Shown("Btns_CardShot"));
    }
    // Other subs and mains are accepted and ignored; the room score needs a friend room.
    EXPECT_TRUE(Feed(111, {}));
    // A null pointer with size 0 must be accepted too, so this main has to be let through before
    // any data is read.
    EXPECT_TRUE(scene->OnSocketRead(100, 100, nullptr, 0));
    EXPECT_FALSE(Feed(101, srv::swapRoomScore({1, 2, 3, 4})));
    EXPECT_EQ(scene->GetRoomScore(0), 0);
}

TEST_F(Flow, ClocksRunOnTheVirtualClock) {
    Build(0);
    // The first value is the ready time, and the third shows up at once in the countdown of the
    // result panel.
    ASSERT_TRUE(Feed(110, srv::modeConfig(4, 20, 6)));
    EXPECT_EQ(TextOf("Panel_Result2", "count_down"), "6");
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    ASSERT_TRUE(scene->ReadyClockRunning());
    EXPECT_TRUE(Visible(Player(0, "bg_timer")));
    // With 4 seconds configured nothing has happened at 4.5, and by 5.5 the table has been left
    // exactly once.
    stage.advance(4.5);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(scene->ReadyClockRunning());

    // The turn clock only closes when it runs out.
    frame.exits.clear();
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 2));
    ASSERT_TRUE(scene->OutClockRunning());
    EXPECT_TRUE(Visible(Player(2, "bg_timer")));
    EXPECT_EQ(TextOf(Player(2, "num_timer")), "15");
    // A little over three seconds, so that the third tick is surely in: 15 - 3 = 12.
    stage.advance(3.05);
    EXPECT_EQ(TextOf(Player(2, "num_timer")), "12");
    stage.advance(20.0);
    EXPECT_FALSE(scene->OutClockRunning());
    EXPECT_FALSE(Visible(Player(2, "bg_timer")));
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(Flow, ReadyAndSeats) {
    Build(0, US_READY);
    EXPECT_EQ(scene->GetPhase(), 1);
    EXPECT_TRUE(Visible(Player(0, "icon_ready")));
    EXPECT_EQ(TextOf(Player(1, "nick")), "player1");
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_FALSE(scene->ReadyClockRunning());

    Build(0);
    ASSERT_TRUE(Restore(0, {}));
    Tap("btn_ready");
    // The tap only passes the request to the frame. The button and the clock go away with the
    // ready event, which the test raises itself.
    EXPECT_EQ(frame.readies, 1);
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown("btn_ready"));
    EXPECT_FALSE(scene->ReadyClockRunning());
    EXPECT_EQ(scene->GetPhase(), 1);
    scene->EventUserReady(2, true);
    EXPECT_TRUE(Visible(Player(2, "icon_ready")));

    // A free seat invites, a taken one shows its user.
    Build(0, US_PLAYING, {3});
    Tap("Player3", "btn_head");
    Tap("Player1", "btn_head");
    ASSERT_EQ(frame.invitations.size(), 1u);
    EXPECT_EQ(frame.invitations[0].second, 3);
    EXPECT_EQ(frame.userInfos, (std::vector<uint16_t>{1}));
    scene->EventUserLeave(1);
    EXPECT_FALSE(Visible(Player(1, "nick")));
    EXPECT_EQ(Picture(Player(1, "img_head")), "Game/RerUdo_LiangBang/img_head.png");

    // Chair 9 is off the table, so the call must leave the values it was given; -1 stands for
    // untouched.
    float x = -1, y = -1;
    scene->GetUserPositionInGame(9, x, y);
    EXPECT_EQ(x, -1);
    gx::Vec2 bubble;
    EXPECT_FALSE(scene->GetBubblePosition(1, bubble));
    EXPECT_TRUE(scene->GetBubblePosition(2, bubble));
    EXPECT_TRUE(scene->GetBubblePosition(7, bubble));
    EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
}

TEST_F(Flow, ADragTakenBackLeavesNothingForTheNextTap) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    const Bytes row = Row();
    frame.sent.clear();
    // The cancelled drag must also forget its first card. If card 2 were kept as the start, the
    // tap on card 7 would select everything from 2 to 7.
    gxtest::dragCancelled(CardPoint(2), CardPoint(5));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.sent.empty());
    gxtest::tap(CardPoint(7));
    stage.advance(0.2);
    EXPECT_EQ(Raised(), Bytes({row[7]}));
}

TEST_F(Flow, DragSelectsTheCardsItCrossesAndGreyCardsStayOut) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(StartPlay(Hand27({}), 0));
    const Bytes row = Row();
    gxtest::drag(CardPoint(2), CardPoint(5));
    stage.advance(0.2);
    // Both ends of a drag belong to it: cards 2 to 5 are four cards, and the end iterator stands
    // one past the last.
    Bytes want(row.begin() + 2, row.begin() + 6);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(Raised(), want);
    // A tap beside the cards lowers them all.
    gxtest::tap(scene->Hand().Panel()->convertToWorldSpace(gx::Vec2(1098.f, 225.f)));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    // A greyed card is passed over.
    scene->Hand().CardAt(3)->setColor(gx::Color3B::GRAY);
    gxtest::drag(CardPoint(2), CardPoint(4));
    stage.advance(0.2);
    Bytes two = {row[2], row[4]};
    std::sort(two.begin(), two.end());
    EXPECT_EQ(Raised(), two);
    // Before the first lead the hand takes no touches.
    Build(0);
    // Deal stops short of the first lead, so the hand is on the table while the phase still
    // refuses touches.
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({})));
    TapCard(Row()[0]);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(Flow, SwappedSeatsAreRedrawnAtTheFirstLead) {
    Build(0);
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({}), 1, 3));
    gx::Node* a = Find("Player1");
    gx::Node* b = Find("Player3");
    const gx::Vec2 pa = a->getPosition(), pb = b->getPosition();
    gx::Node* board = Find("board_dispatch");
    gx::Node* marker = board->getChildByTag(LiangBangScene::kMarkerTag + 1);
    ASSERT_NE(marker, nullptr);
    // The landing spot of chair 3 is read before the swap, because the marker of chair 1 has to
    // travel there together with the player's node.
    const gx::Vec2 land3 = TLSeekNodeByName(board, "toPos3")->getPosition();
    scene->EventSwitchUserChair(1, 3);
    stage.advance(1.2);
    EXPECT_EQ(a->getPosition(), pb);
    EXPECT_EQ(marker->getPosition(), land3);
    // The swap moves the nodes themselves. At the first lead they return to their own places,
    // where each one again shows the user of its chair.
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    EXPECT_EQ(a->getPosition(), pa);
    EXPECT_EQ(b->getPosition(), pb);
    EXPECT_EQ(TextOf(Player(1, "nick")), "player1");
}

TEST_F(Flow, CardRowsAreCentredOnTheirAnchor) {
    Build(0);
    // Card 30 of a deal from chair 0 lands at chair 2; its second copy goes to chair 3.
    ASSERT_NO_FATAL_FAILURE(Deal(Hand27({}), 2, 3, 0x21, 30));
    gx::Node* board = Find("board_dispatch");
    EXPECT_EQ(board->getChildByTag(LiangBangScene::kMarkerTag + 2)->getPosition(),
              TLSeekNodeByName(board, "toPos2")->getPosition());
    EXPECT_EQ(board->getChildByTag(LiangBangScene::kMarkerTag + 3)->getPosition(),
              TLSeekNodeByName(board, "toPos3")->getPosition());
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    ASSERT_TRUE(Feed(103, srv::outCard(0, 3, 15, 0, 0, {0x0C})));
    ASSERT_TRUE(Feed(107, srv::friedCards({0x05, 0x15, 0x06})));
    Bytes left[4] = {{}, {0x05, 0x15}, {}, {}};
    auto xs = [&](const char* name) {
        std::vector<float> out;
        for (gx::Node* c : Find(name)->getChildren())
            out.push_back(c->getPositionX());
        // Sorted, so the checks do not depend on the order in which the cards were added.
        std::sort(out.begin(), out.end());
        return out;
    };
    // Half a card is 35.5, so a single card centred in 700 starts at 350 - 35.5 = 314.5. Three
    // cards put the middle one there and the others 32 to each side.
    EXPECT_EQ(xs("OutCards0"), (std::vector<float>{314.5f}));                   // 700 wide, anchor 0.5
    EXPECT_EQ(xs("FriendCards"), (std::vector<float>{282.5f, 314.5f, 346.5f})); // step at most 32
    ASSERT_TRUE(Feed(108, srv::leftCards(left, {false, false, false, false})));
    // With the anchor at the right edge the last card is centred on it, 400 - 35.5 = 364.5, and
    // the one before it stands 34 further left.
    EXPECT_EQ(xs("LeftCards1"), (std::vector<float>{330.5f, 364.5f})); // 400 wide, anchor 1, step 34

    // A fresh deal board with the face-up card at place 30: tag 107 on the left, the cards dealt
    // before the face-up card 15 further right.
    Build(0);
    // The 108 cards, each 71 wide, share a board of 600, so 107 steps cover the remaining 529, a
    // little under 5 each.
    const float step = (600.f - 71.f) / 107.f;
    Bytes hands[4];
    const uint8_t counts[4] = {27, 27, 27, 27};
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts)));
    board = Find("board_dispatch");
    EXPECT_FLOAT_EQ(board->getChildByTag(107)->getPositionX(), 0.f);
    // Place t stands at (107 - t) steps from the left: 77 for place 30 and 78 for place 29. The
    // extra 15 begins with place 29 and leaves a gap beside the face-up card.
    EXPECT_FLOAT_EQ(board->getChildByTag(30)->getPositionX(), 77 * step);
    EXPECT_FLOAT_EQ(board->getChildByTag(29)->getPositionX(), 78 * step + 15.f);
    EXPECT_FLOAT_EQ(board->getChildByTag(0)->getPositionX(), 107 * step + 15.f);
    EXPECT_EQ(dynamic_cast<Poker*>(board->getChildByTag(30))->getCardData(), 0x21);
    // Apart from the face-up card the board shows backs, whose card value is 0.
    EXPECT_EQ(dynamic_cast<Poker*>(board->getChildByTag(31))->getCardData(), 0);
}

} // namespace
} // namespace lbtest
