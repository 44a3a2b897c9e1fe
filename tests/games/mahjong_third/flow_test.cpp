// The five tables of the third group built by the factory follow a hand from their family's messages:
// the dice, the deal, A's opened tile, Z and C's flowers, turns, discards, weaves, the win, and refuse
// every record shorter than its layout without changing anything.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/scroll_view.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

#include <algorithm>
#include <functional>

namespace mj3test {
namespace {

// Tests count on two pairs in this hand: 0x15 twice, to peng with, and 0x31 twice at the end.
// There is no 0x09 in it, so a discard of 0x09 touches no own tile.
const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

// Runs each test at all five tables; where the families differ, the test asks F() or G().kind and
// states both outcomes.
class ThirdFlow : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, ThirdFlow, ::testing::ValuesIn(kGames), GameName);

// Besides the starting state this checks the layout itself: a node name the scene looks up but the
// file lacks would otherwise show up only as a missing picture or button.
TEST_P(ThirdFlow, TheFactoryBuildsTheTableOfTheKindFromItsLayout) {
    Build(2);
    EXPECT_EQ(scene->Settings().kind, G().kind);
    EXPECT_EQ(scene->PlayerCount(), 4);
    EXPECT_EQ(scene->MyChair(), 2);
    EXPECT_EQ(scene->GameStatus(), 0);
    ASSERT_NE(scene->GetLayout(), nullptr);
    // A true return means taken care of, not acted on; a refused record returns false, as the
    // short-record test shows.
    EXPECT_TRUE(scene->OnSocketRead(100, 1, nullptr, 0)) << "other main commands are ignored";
    EXPECT_TRUE(Feed(S::LookOn, {})) << "look-on data changes nothing";
    EXPECT_TRUE(scene->OnSocketRead(200, 125, nullptr, 0)) << "an unlisted sub is dropped";
    EXPECT_TRUE(frame.sent.empty());

    std::vector<gxtest::NameLookup> names;
    // A slash in a name is a path: the child is sought below its parent, which matters for names
    // that several panels share.
    for (const char* n : {"Image_MJ", "TextBaseScore", "fengquanPanel", "fengquan", "fengquan_counter", "btn_test",
                          "ResultPanel", "ResultPanel_2", "TrusteePanel", "PanelOperateNotify", "OperateSelect",
                          "OperateSelectGang", "GoldCardPanel", "GoldCardPanel/GoldCard",
                          "GoldCardPanel/LeftCountText", "TaskPanel", "QuanPanel", "PlayAniPanel", "BtnReady",
                          "BtnCancelOperate", "Sprite_sz0", "Sprite_sz1", "AllCard", "OutFlag", "HandCardMove",
                          "PanelSendCard", "ResultPanel/EndPanel0/chengbao", "ResultPanel/ButtonShare",
                          "ResultPanel/ButtonChangeTable", "ResultPanel/EndPanel0/R_Private_Score/history_score",
                          "ResultPanel/EndTime", "ResultPanel_2/winlose"})
        names.push_back(gxtest::seek(n));
    for (int v = 0; v < 4; ++v)
        for (const char* child : {"readyFlag", "bankerFlag", "face", "invite", "trustee_user", "name", "userScore2"})
            names.push_back(gxtest::seek("User" + std::to_string(v) + "/" + child));
    // Names found in one family's layouts alone go in by family, so that a table is not asked for
    // nodes it does not have.
    if (F() == Fam::A) {
        names.push_back(gxtest::seek("shengzhang"));
        names.push_back(gxtest::seek("board_privateinfo/numTimeOutCard"));
        names.push_back(gxtest::seek("ResultPanel/EndPanel0/R_Panel_Detail/FanCount"));
    } else {
        names.push_back(gxtest::seek("Panel_custom_rule"));
        names.push_back(gxtest::seek("ResultPanel/GameNumber"));
    }
    if (F() == Fam::C) {
        names.push_back(gxtest::seek("haidi"));
        names.push_back(gxtest::seek("Panel_FollowedCard/Card"));
    }
    if (F() == Fam::Z) {
        names.push_back(gxtest::seek("GoldCardPanel/GoldCard_2"));
        names.push_back(gxtest::seek("OperateSelect/OperateSelectList_3"));
        names.push_back(gxtest::seek("OperateSelectGang/OperateSelectList_4"));
        names.push_back(gxtest::seek("User0/baojia"));
        names.push_back(gxtest::seek("User3/bao_result"));
        names.push_back(gxtest::seek("ResultPanel/BaoTaiInfo"));
        names.push_back(gxtest::seek("ResultPanel/EndPanel0/baojia"));
    }
    if (G().kind == 83) names.push_back(gxtest::seek("ResultPanel/GameMode"));
    // The file name is put together from the game's folder and name, so each parameter checks its
    // own layout.
    EXPECT_TRUE(gxtest::layoutHasNames(std::string(G().folder) + "MaJiangLayer_" + G().name + ".csb", names));
}

// The layout's sample tiles are visible by default, so the scene has to hide the rows of unused
// places itself; leaving out one row would show tiles of a player who does not exist.
TEST_P(ThirdFlow, AShortTableShowsNoTileAtItsEmptyPlaces) {
    // The places without a chair (opposite at three seats, the sides at two); the layout's rows there
    // hold sample tiles.
    auto onScreen = [](gx::Node* n) {
        // A node counts as on screen when it and all its parents are visible, so hiding either the
        // slot or its whole row is accepted. A missing slot counts as not shown.
        if (!n) return false;
        for (; n; n = n->getParent())
            if (!n->isVisible()) return false;
        return true;
    };
    struct Case {
        uint16_t chairs;
        std::vector<uint16_t> empty;
    };
    const Case cases[] = {{3, {2}}, {2, {1, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chairs);
        Build(0, c.chairs);
        StartHand(0, kDeal13);
        // Lets the animations at the start of the hand run, since one of them could uncover a row
        // again.
        stage.advance(3.0);
        for (uint16_t seat : c.empty) {
            SCOPED_TRACE(seat);
            // Walks through all places a seat can have: 46 discards, 14 hand and 14 shown tiles,
            // and four weaves of four.
            for (int slot = 0; slot < 46; ++slot)
                EXPECT_FALSE(onScreen(scene->DiscardSlot(seat, slot))) << "discard " << slot;
            for (int slot = 0; slot < 14; ++slot) {
                EXPECT_FALSE(onScreen(scene->HandSlot(seat, slot))) << "hand " << slot;
                EXPECT_FALSE(onScreen(scene->ShowSlot(seat, slot))) << "shown " << slot;
            }
            for (int weave = 0; weave < 4; ++weave)
                for (int tile = 0; tile < 4; ++tile)
                    EXPECT_FALSE(onScreen(scene->WeaveSlot(seat, weave, tile))) << "weave " << weave << " " << tile;
        }
    }
}

// The menu stays closed in one combination: no resume chair (0xFFFF) and tile 0. A resume chair
// equal to mine marks the own turn, where tile 0 is a valid offer.
TEST_P(ThirdFlow, AnOfferOpensTheMenuWithoutATileOnlyInTheOwnTurn) {
    // (the offer's resume chair, its tile, the menu shown): an offer on the hand as it stands names no tile.
    struct Case {
        uint16_t resume;
        uint8_t tile;
        bool shown;
    };
    const Case cases[] = {{0, 0, true}, {0, 0x31, true}, {0xFFFF, 0x31, true}, {0xFFFF, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.resume << " " << int(c.tile));
        Build(0);
        StartHand(0, kDeal13);
        // The offer is the same gang and hu in each row, so the difference in the menu can come
        // from the chair and the tile alone.
        ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(c.resume, 0x10 | 0x80, c.tile, 2)));
        gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->isVisible(), c.shown);
    }
}

TEST_P(ThirdFlow, TheHuGlowGivesWayWhileTheHuButtonIsTouched) {
    Build(0);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, 0x08 | 0x80, 0x31, 2)));
    gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify");
    gx::Node* glow = TLSeekNodeByName(panel, "BtnHu_action");
    ASSERT_NE(glow, nullptr);
    // Gives the button's middle in world coordinates, which is what the touch functions take; the
    // name is sought below the panel passed in.
    auto centre = [](const char* name, gx::Node* in) {
        gx::Node* n = TLSeekNodeByName(in, name);
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    };
    // (the button touched, the glow then)
    const std::pair<const char*, bool> cases[] = {{"BtnHu", false}, {"BtnPeng", true}, {"BtnHu", false}};
    // The order matters: the glow expected at BtnPeng shows that it came back after the first
    // touch of BtnHu was cancelled, and the third row that it gives way again.
    for (const auto& [button, shown] : cases) {
        SCOPED_TRACE(button);
        const gx::Vec2 at = centre(button, panel);
        gxtest::touchDown(at);
        EXPECT_EQ(glow->isVisible(), shown);
        // Cancelling instead of lifting the finger ends the touch without a click, so no answer
        // (sub 2) may go out.
        gxtest::touchCancel(at);
    }
    EXPECT_TRUE(frame.of(2).empty()) << "no touch ended on a button";
}

TEST_P(ThirdFlow, ASnapshotDuringTheDealLeavesNoSecondDealDone) {
    // The table is sent again (the deal already reported done) while the deal still runs: whichever
    // way the family deals, nothing of the old deal reports it once more.
    Build(0);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 1})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    // Stops in the middle of the deal at all tables, with its timers or actions still pending.
    stage.advance(0.3);
    srv::Scene s;
    s.banker = 1;
    s.own = kDeal13;
    // Tells the scene that the deal was already reported, so a done message after this could come
    // only from the interrupted deal.
    s.sendDone = 1;
    ASSERT_TRUE(Scene(102, srv::statusSend(F(), s)));
    // Six seconds is far longer than what is left of the deal, so a surviving timer would have
    // fired.
    stage.advance(6.0);
    EXPECT_TRUE(frame.of(4).empty());
}

TEST_P(ThirdFlow, TheDiceEndWithTheDoneMessageAfterTheFamilysWait) {
    // (two-dice byte, seconds before the done message)
    struct Case {
        uint8_t twoSice;
        double wait;
    };
    // The families are opposite: in A two dice end sooner (1.2 s against 2.5 s), in Z and C later
    // (3.0 s against 1.5 s).
    const Case a[] = {{1, 1.2}, {0, 2.5}};
    const Case zc[] = {{1, 3.0}, {0, 1.5}};
    // The conditional picks between two arrays of the same type, which the loop can run over
    // directly. Both tables must keep the same number of rows, or the expression no longer yields
    // an array.
    for (const Case& c : F() == Fam::A ? a : zc) {
        SCOPED_TRACE(c.twoSice);
        Build(0);
        srv::Start s;
        s.twoSice = c.twoSice;
        s.banker = 1;
        s.task = 3;
        s.dice = {1, 2, 3, 4};
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
        EXPECT_EQ(scene->GameStatus(), 101);
        EXPECT_EQ(scene->BankerChair(), 1);
        EXPECT_EQ(scene->TaskNumber(), 3);
        // Looks 0.1 s before and 0.1 s after the due time, so a wait wrong by more than that fails
        // on one side or the other.
        stage.advance(c.wait - 0.1);
        EXPECT_TRUE(frame.of(3).empty());
        stage.advance(0.2);
        EXPECT_EQ(frame.of(3).size(), 1u);
    }
}

// Each entry brings a fresh table to a point where something is pending, clears the game and then
// lets far more time pass than any of these waits needs.
TEST_P(ThirdFlow, ClearGameStopsEveryTimerSoNothingReachesTheFrameAfterIt) {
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
             ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.twoSice = 1, .banker = 1})));
             stage.advance(0.1);
         }},
        {"the deal",
         [this] {
             ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 1})));
             // Gets past the dice, whose longest wait is 3.0 s, so the deal is what is running
             // when the game is cleared.
             stage.advance(4.0);
             ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
             stage.advance(0.1);
         }},
        {"the turn clock", [this] { StartHand(1, kDeal13); }},
        {"the wait before the result panel",
         [this] {
             StartHand(1, kDeal13);
             ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, {})));
         }},
        {"the result countdown",
         [this] {
             StartHand(1, kDeal13);
             ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, {})));
             // Two seconds take the hand past the wait and into the countdown; the entry before
             // stops short of that on purpose.
             stage.advance(2.0);
             ASSERT_TRUE(scene->ResultPanel()->isVisible());
         }},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Build(0);
        // An ASSERT inside the lambda returns from the lambda alone. This wrapper ends the test as
        // well, so the checks below never run on a table that failed to reach its moment.
        ASSERT_NO_FATAL_FAILURE(m.reach());
        // Clearing need not close the panel; what counts is that it does not change afterwards, so
        // its state is kept for comparison.
        const bool panelShown = scene->ResultPanel()->isVisible();
        const int ends = frame.gameEnds;
        scene->ClearGame();
        // Emptied after ClearGame, so the check covers what goes out later and not what clearing
        // itself may send.
        frame.sent.clear();
        stage.advance(40.0);
        EXPECT_EQ(frame.subs(), std::vector<uint16_t>{});
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(frame.gameEnds, ends);
        EXPECT_EQ(scene->ResultPanel()->isVisible(), panelShown);
    }
}

// The full wall of 136 loses 13 tiles a player and the banker's fourteenth: 136 - 52 - 1 = 83, 136
// - 39 - 1 = 96, 136 - 26 - 1 = 109.
TEST_P(ThirdFlow, TheWallAfterTheDealCountsThePlayers) {
    const struct {
        uint16_t chairs;
        int left;
    } cases[] = {{4, 83}, {3, 96}, {2, 109}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chairs);
        Build(0, c.chairs);
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
        EXPECT_EQ(scene->GameStatus(), 102);
        EXPECT_EQ(scene->LeftCount(), c.left);
        // The banker is chair 0, yet his hand counts 13 here: the wall already leaves out his
        // fourteenth tile, while the hand gets it with the start of play.
        EXPECT_EQ(scene->HandCount(0), 13);
        EXPECT_EQ(scene->HandCount(1), 13);
        // Long enough for the slowest way of dealing; the count of exactly one also catches a deal
        // that reports itself twice.
        stage.advance(12.0);
        EXPECT_EQ(frame.of(4).size(), 1u) << "deal done after the animation";
    }
}

TEST_P(ThirdFlow, MagicAndGoldTilesComeWhereTheFamilyBringsThem) {
    Build(1);
    srv::Start s;
    s.banker = 0;
    s.magic = 0x27;
    s.gold = 0x26;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    // The same start record means different things: A takes both fields as they are, C takes its
    // opened tile from the magic field, and Z waits for a player's choice and stays at 255.
    switch (F()) {
    case Fam::A:
        EXPECT_EQ(scene->MagicTile(), 0x27);
        EXPECT_EQ(scene->GoldCard(), 0x26);
        break;
    case Fam::C:
        EXPECT_EQ(scene->GoldCard(), 0x27) << "the opened tile";
        break;
    case Fam::Z:
        EXPECT_EQ(scene->MagicTile(), 255) << "no magic before the choice";
        break;
    }
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    // The gold tile passed here matters at LongYou alone; 0x36 differs from the 0x27 of the start,
    // so the check below can tell which message set it.
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, {14, 13, 13, 13}, kDeal13, IsLongYou(), 0x36)));
    // The number of the play state is 105 in A and 104 in the others; the tests that restore a
    // hand choose their snapshot by the same rule.
    EXPECT_EQ(scene->GameStatus(), F() == Fam::A ? 105 : 104);
    if (IsLongYou()) {
        EXPECT_EQ(scene->GoldCard(), 0x36) << "LongYou's start of play brings it again";
    }
    EXPECT_TRUE(scene->ResultPanel() != nullptr);
    gx::Node* gold = TLSeekNodeByName(scene->GetLayout(), "GoldCardPanel");
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->isVisible());
}

TEST_P(ThirdFlow, FamilyAThrowsForTheOpenedTileAndSaysSoTwoSecondsLater) {
    Build(0);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0, .magic = 0x27, .gold = 0x26})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    // Forgets what went out so far, so the messages counted below belong to the throw.
    frame.sent.clear();
    const uint16_t open = 103;
    const bool handled = scene->OnSocketRead(200, open, nullptr, 0);
    // In Z and C the same number needs a record. Without one it has to be refused, and the state
    // must stay that of the deal.
    if (F() != Fam::A) {
        EXPECT_FALSE(handled) << "103 is the start of play in Z and C, refused without its record";
        EXPECT_EQ(scene->GameStatus(), 102);
        return;
    }
    EXPECT_TRUE(handled);
    EXPECT_EQ(scene->GameStatus(), 103);
    // 1.9 s and then 2.1 s after the message: the done message (sub 5) falls between the two
    // looks.
    stage.advance(1.9);
    EXPECT_TRUE(frame.of(5).empty());
    stage.advance(0.2);
    EXPECT_EQ(frame.of(5).size(), 1u);
    // The throw came before any time had passed for the deal, which is thereby overtaken and must
    // not report itself done.
    EXPECT_TRUE(frame.of(4).empty());
}

// Families Z and C replace flowers; C alone acts on the haidi state.
class ThirdFlowers : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, ThirdFlowers, ::testing::Values(kGames[2], kGames[3], kGames[4]), GameName);
class ThirdHaidi : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, ThirdHaidi, ::testing::Values(kGames[3], kGames[4]), GameName);

// Follows one replacement through all it touches: the seat's flowers, the own hand and the wall.
TEST_P(ThirdFlowers, FlowersReplacedGoToTheSeatAndTheWall) {
    Build(1);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
    Bytes own = kDeal13;
    // Puts a flower at the last place of the dealt hand, so that the replacement below has a tile
    // to take away.
    own[12] = 0x41;
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
    const int left = scene->LeftCount();
    // Chair 1 gives up 0x41 and receives 0x19: the hand stays at 13, the wall loses one tile.
    ASSERT_TRUE(Feed(S::Replace, srv::replaceCard(1, 0x41, 0x19, 1)));
    EXPECT_EQ(scene->GameStatus(), 103);
    EXPECT_EQ(scene->ReplaceUser(), 1);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    EXPECT_EQ(scene->Flowers(1)[0], 0x41);
    EXPECT_EQ(scene->HandCount(1), 13);
    // The new tile stands where the flower was. 0x19 is lower than the 0x21 at index 8, so this
    // also shows that the hand is not sorted again here.
    EXPECT_EQ(scene->OwnHand()[12], 0x19);
    EXPECT_EQ(scene->LeftCount(), left - 1);
    // A ninth flower has no place: refused, nothing changes.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(Feed(S::Replace, srv::replaceCard(2, static_cast<uint8_t>(0x42 + i % 6), 0, 0)));
    // The loop brought seven flowers (0x42 to 0x47, then 0x42 again) and this is the eighth, the
    // last that fits.
    ASSERT_TRUE(Feed(S::Replace, srv::replaceCard(2, 0x48, 0, 0)));
    EXPECT_FALSE(Feed(S::Replace, srv::replaceCard(2, 0x41, 0, 0)));
    EXPECT_EQ(scene->FlowerCount(2), 8);
}

TEST_P(ThirdFlowers, FlowersAreKeptWithoutAPictureAnEffectOrAVoice) {
    Build(1);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    // Sounds from the start of the hand are forgotten, so the search below sees those after the
    // flowers.
    gx::Audio::instance().clearJournal();
    // A replacement at another seat with its effect asked for, then a flower drawn at the own seat.
    ASSERT_TRUE(Feed(S::Replace, srv::replaceCard(2, 0x41, 0x19, 1)));
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, {14, 13, 13, 13}, kDeal13, IsLongYou(), 0x36)));
    // Two ways lead to a flower at a seat: the replacement message for chair 2 and this drawn
    // flower for the own chair. Both must count it without showing it.
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, 1, 0x42, 13)));
    stage.advance(1.0);
    EXPECT_EQ(scene->FlowerCount(2), 1);
    EXPECT_EQ(scene->FlowerCount(1), 1);
    for (const char* panel : {"Panel_Flower0", "Panel_Flower1", "Panel_Flower2", "Panel_Flower3"}) {
        gx::Node* row = TLSeekNodeByName(scene->GetLayout(), panel);
        // A table without such a row passes too; what must not happen is a visible one.
        EXPECT_TRUE(row == nullptr || !row->isVisible()) << panel;
    }
    for (const auto& e : gx::Audio::instance().journal())
        EXPECT_EQ(e.path.find("buhua"), std::string::npos) << e.path;
}

TEST_P(ThirdFlow, ARecordShortOfItsLayoutIsRefusedAndChangesNothing) {
    Build(1);
    StartHand(0, kDeal13);
    // Puts a tile in the centre, so that a short discard, cancel or draw wrongly accepted would
    // have something to move.
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x09, 13)));
    const uint8_t status = scene->GameStatus();
    const uint16_t out = scene->OutCardChair();
    const int count0 = scene->HandCount(0);
    struct Short {
        S sub;
        Bytes record;
    };
    // Each record is complete here and is cut by one byte in the loop, the narrowest case a length
    // check has to catch.
    const Short cases[] = {
        {S::Config, srv::gameConfig(F(), {})},
        {S::Start, srv::gameStart(F(), {.banker = 2})},
        {S::StartSend, srv::startSend(kDeal13)},
        {S::StartOut, srv::startOut(2, {13, 14, 13, 13}, kDeal13, IsLongYou(), 0x36)},
        {S::OutCard, srv::outCard(F(), 2, 0x09, 1)},
        {S::SendCard, srv::sendCard(1, srv::kNone, 0x05, 14)},
        {S::OperateNotify, srv::operateNotify(0xFFFF, 0x08, 0x09, 0)},
        {S::OperateResult, srv::operateResult(F(), 1, 0, 0x08, 0x09, 0, 0, 0, {0x09, 0x09, 0x09, 0})},
        {S::Cancel, srv::operateCancel(0, 0x09, 0)},
        {S::Trustee, srv::trustee(1, true)},
        {S::History, srv::historyScore({1, 1, 1, 1}, {2, 2, 2, 2})},
        {S::HuResult, srv::huResult(F(), srv::Hu{})},
    };
    for (const Short& c : cases) {
        SCOPED_TRACE(srv::sub(F(), c.sub));
        // The values below were taken before the loop and are compared after each record, so the
        // message that changed something is named by the trace.
        EXPECT_FALSE(Feed(c.sub, Cut(c.record, c.record.size() - 1)));
        EXPECT_EQ(scene->GameStatus(), status);
        EXPECT_EQ(scene->OutCardChair(), out);
        EXPECT_EQ(scene->HandCount(0), count0);
        // A draw would make this 14, the peng 11; the same goes for the weave and the trustee flag
        // below.
        EXPECT_EQ(scene->HandCount(1), 13);
        EXPECT_EQ(scene->WeaveCount(1), 0);
        EXPECT_FALSE(scene->Trustee(1));
        EXPECT_EQ(scene->HistoryScoreShown()[0], 0);
    }
    // The result record is laid out by G().end and not by the family, so two tables of one family
    // may differ in its length.
    const srv::GameEndRecord end;
    const Bytes e = srv::gameEnd(G().end, end);
    EXPECT_FALSE(Feed(S::GameEnd, Cut(e, e.size() - 1)));
    EXPECT_EQ(scene->GameStatus(), status);
}

// A discard lies in the centre until the next draw or a cancel sends it to its owner's pile. The
// test goes through both ways and checks the touch, which is open in the own turn alone.
TEST_P(ThirdFlow, DiscardsDrawsAndCancelsMoveTheCentreTileToItsPile) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x09, 20)));
    EXPECT_EQ(scene->OutCardChair(), 0);
    // Chair 0 started with 14 as the banker, so one discard leaves 13.
    EXPECT_EQ(scene->HandCount(0), 13);
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, srv::kNone, 0x05, 14)));
    EXPECT_EQ(scene->DiscardCount(0), 1) << "the draw moves the discard to its pile";
    EXPECT_EQ(scene->OutCardChair(), mj3::kNoChair);
    EXPECT_EQ(scene->LastDrawnCard(), 0x05);
    EXPECT_TRUE(scene->TouchCardEnabled());
    // The turn clock starts with the own draw.
    EXPECT_EQ(scene->ClockId(), 202);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 1, 0x05, 13)));
    EXPECT_EQ(scene->HandCount(1), 13);
    EXPECT_FALSE(scene->TouchCardEnabled());
    ASSERT_TRUE(Feed(S::Cancel, srv::operateCancel(1, 0x05, 1)));
    // The last byte of the record, set to 1, makes the scene ignore it; the same record with 0
    // moves the tile.
    EXPECT_EQ(scene->DiscardCount(1), 0) << "an ignored cancel changes nothing";
    ASSERT_TRUE(Feed(S::Cancel, srv::operateCancel(1, 0x05, 0)));
    EXPECT_EQ(scene->DiscardCount(1), 1);
    // A repeated cancel finds the centre empty. Without that condition the same tile would be
    // added to the pile twice.
    ASSERT_TRUE(Feed(S::Cancel, srv::operateCancel(1, 0x05, 0)));
    EXPECT_EQ(scene->DiscardCount(1), 1) << "no tile in the centre: nothing happens";
    // Another seat's draw carries no tile: only its count changes.
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(2, srv::kNone, 0, 14)));
    // The count in the record is taken as it is; with tile 0 there is nothing to put into a hand.
    EXPECT_EQ(scene->HandCount(2), 14);
    EXPECT_FALSE(scene->TouchCardEnabled());
}

TEST_P(ThirdFlow, APengOnTheOwnSideAndAGangUpgradeKeepItsProvider) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x15, 3)));
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    EXPECT_EQ(scene->OfferMask(), 0x08);
    // Chair 1 acts, chair 0 provided the tile: the weave gets three tiles and the hand loses two,
    // since the third is the discard.
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 1, 0, 0x08, 0x15, 0, 0, 0, {0x15, 0x15, 0x15, 0})));
    EXPECT_EQ(scene->WeaveCount(1), 1);
    EXPECT_EQ(scene->Weaves(1)[0].weaveKind, 0x08);
    EXPECT_EQ(scene->Weaves(1)[0].provideUser, 0);
    EXPECT_EQ(scene->HandCount(1), 11);
    EXPECT_EQ(scene->CurrentChair(), 1);
    // The taken tile leaves the centre; otherwise the next draw would still move it to chair 0's
    // pile.
    EXPECT_EQ(scene->OutCardChair(), mj3::kNoChair);
    // The result also withdraws the offer that led to it, so the menu cannot be answered a second
    // time.
    EXPECT_EQ(scene->OfferMask(), 0);
    EXPECT_TRUE(scene->TouchCardEnabled());
    Bytes left = OwnHand();
    EXPECT_EQ(std::count(left.begin(), left.end(), 0x15), 0);
    // The fourth tile drawn and added to the peng: the weave keeps the peng's provider.
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 1, 0x31, 0)));
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, srv::kNone, 0x15, 11)));
    // The record names chair 1 itself as provider, as the tile was drawn. The upgrade has to keep
    // chair 0 from the peng and change the existing weave instead of adding one.
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 1, 1, 0x10, 0x15, 0, 0, 0, {0x15, 0x15, 0x15, 0x15})));
    EXPECT_EQ(scene->WeaveCount(1), 1);
    EXPECT_EQ(scene->Weaves(1)[0].weaveKind, 0x10);
    EXPECT_EQ(scene->Weaves(1)[0].provideUser, 0);
    // 11 after the peng, 10 after the discard of 0x31, 11 with the drawn 0x15 and 10 once it joins
    // the weave.
    EXPECT_EQ(scene->HandCount(1), 10);
    EXPECT_EQ(scene->CurrentChair(), mj3::kNoChair) << "a replacement draw follows a gang";
}

TEST_P(ThirdFlow, AAndCOfferAFurtherGangAtOnceZDoesNot) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x15, 3)));
    // The 0x10 near the end of the record offers a gang together with the peng's result. No
    // separate offer is fed, so an open menu can come from this field alone.
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 1, 0, 0x08, 0x15, 0, 0x10, 0, {0x15, 0x15, 0x15, 0})));
    gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->isVisible(), F() != Fam::Z);
}

TEST_P(ThirdFlow, TheWinnerByRobbingAGangTakesItBackToAPeng) {
    Build(1);
    StartHand(0, kDeal13);
    // Chair 2 pengs 0x09 and adds the fourth; chair 1 robs it.
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x09, 3)));
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 2, 0, 0x08, 0x09, 0, 0, 0, {0x09, 0x09, 0x09, 0})));
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 2, 2, 0x10, 0x09, 0, 0, 0, {0x09, 0x09, 0x09, 0x09})));
    ASSERT_EQ(scene->Weaves(2)[0].weaveKind, 0x10);
    // The flag that means robbing a gang is not the same at all tables: 0x08 at kinds 67 and 84,
    // 0x40 at the others.
    const uint32_t robbed = G().kind == 67 || G().kind == 84 ? 0x08 : 0x40;
    // The xor yields the other of the two flags: 0x08 ^ 0x48 = 0x40 and 0x40 ^ 0x48 = 0x08. It
    // comes first, because it has to leave the gang as it is, and the true flag then turns that
    // same gang back.
    for (uint32_t bit : {robbed ^ 0x48, robbed}) {
        SCOPED_TRACE(bit);
        srv::Hu h;
        h.provider = 2;
        h.tile = 0x09;
        h.flags[1] = bit;
        h.hands[1] = kDeal13;
        ASSERT_TRUE(Feed(S::HuResult, srv::huResult(F(), h)));
        // The robbed tile goes to the winner, so the weave falls back to the peng it was made
        // from.
        EXPECT_EQ(scene->Weaves(2)[0].weaveKind, bit == robbed ? 0x08 : 0x10);
        EXPECT_EQ(scene->HuFlags(1), bit);
    }
}

TEST_P(ThirdFlow, TrusteeAndTimeOutGoOutOnTheFamilysSubs) {
    Build(1);
    StartHand(1, Bytes(kDeal13.begin(), kDeal13.end()));
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, srv::kNone, 0x05, 14)));
    // Half a second past the 15 s of the turn clock, and the message must have gone out once.
    stage.advance(15.5);
    const auto timeOut = frame.of(srv::timeOutSub(F()));
    ASSERT_EQ(timeOut.size(), 1u);
    EXPECT_EQ(timeOut[0].data, Bytes{1}) << "the own discard's time ran out";
    ASSERT_TRUE(Feed(S::Trustee, srv::trustee(1, true)));
    EXPECT_TRUE(scene->OwnTrustee());
    // The button asks the server to end the trustee: a single byte 0 on the family's own sub.
    scene->onButtonCmd(mjcore::CMD_CANCEL_TRUSTEE);
    const auto trustee = frame.of(srv::trusteeSub(F()));
    ASSERT_EQ(trustee.size(), 1u);
    EXPECT_EQ(trustee[0].data, Bytes{0});
}

TEST_P(ThirdFlow, TheTrusteeCoverGoesWithTheResetThatEndsTheTrustee) {
    // (what resets the table after a hand that ended in trustee)
    enum class Then { NextHand, ChangeTable };
    // Both ways begin from the same hand that ended in trustee, on a new table each time.
    for (Then then : {Then::NextHand, Then::ChangeTable}) {
        SCOPED_TRACE(static_cast<int>(then));
        Build(1);
        StartHand(0, kDeal13);
        ASSERT_TRUE(Feed(S::Trustee, srv::trustee(1, true)));
        gx::Node* cover = TLSeekNodeByName(scene->GetLayout(), "TrusteePanel");
        ASSERT_NE(cover, nullptr);
        ASSERT_TRUE(cover->isVisible());
        srv::GameEndRecord e;
        e.liuJu = 1;
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
        // Lets the result panel open before the table is reset, as it is between two hands.
        stage.advance(3.0);
        if (then == Then::NextHand)
            ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {})));
        else
            scene->onButtonCmd(mjcore::CMD_CHANGE_TABLE);
        EXPECT_FALSE(scene->OwnTrustee());
        EXPECT_FALSE(cover->isVisible());
        // Chair 1 is mine and therefore sits at view seat 0, where the badge has to go together
        // with the cover.
        EXPECT_FALSE(TLSeekNodeByName(scene->SeatPanel(0), "trustee_user")->isVisible());
    }
}

// A play snapshot after a drop: only the clock the record gives runs, and the trustee of every seat is
// the record's, off as well as on.
TEST_P(ThirdFlow, ARestoreRunsOnlyItsOwnClockAndTakesEveryTrusteeFromTheRecord) {
    Build(0);
    Bytes own14 = kDeal13;
    own14.push_back(0x05);
    // Fourteen tiles and banker 0 give me the turn at once, so a clock of my own is running when
    // the snapshot arrives.
    StartHand(0, own14);
    ASSERT_EQ(scene->ClockId(), mjcore::CLOCK_TURN) << "the own discard's clock runs";
    ASSERT_EQ(scene->ClockChair(), 0);
    ASSERT_TRUE(Feed(S::Trustee, srv::trustee(2, true)));
    gx::Node* cover = TLSeekNodeByName(scene->GetLayout(), "TrusteePanel");
    // With me at chair 0 of four, chair and view seat have the same number, so the badge can be
    // looked up by chair.
    auto mark = [&](uint16_t seat) { return TLSeekNodeByName(scene->SeatPanel(seat), "trustee_user")->isVisible(); };
    ASSERT_TRUE(mark(2));

    // Chair 1 is to play when the table comes back, nobody in trustee.
    srv::Scene s;
    s.banker = 0;
    s.current = 1;
    s.magic = s.gold = s.open = 0x35;
    s.own = kDeal13;
    s.counts = {13, 14, 13, 13};
    s.left = 80;
    s.elapsedMs = 3000;
    // Family A numbers its play state 105, the others 104; the snapshot goes in under the table's
    // own number.
    ASSERT_TRUE(Scene(F() == Fam::A ? 105 : 104, srv::statusPlay(F(), s)));
    // Family A runs no clock on another's turn without an offer. Here the clock of my own turn
    // must be stopped, not just left to go on.
    if (F() == Fam::A) {
        EXPECT_EQ(scene->ClockId(), 0) << "no offer: no clock";
    } else {
        EXPECT_EQ(scene->ClockId(), mjcore::CLOCK_TURN);
        EXPECT_EQ(scene->ClockChair(), 1);
        // The record says 3000 ms of the turn are gone, so 15 - 3 = 12 s remain.
        EXPECT_EQ(scene->ClockSeconds(), 12);
    }
    EXPECT_FALSE(mark(2));
    // Longer than the 12 s left, so chair 1's clock runs out here. That must not send a time-out
    // in my name, and neither may my old clock.
    stage.advance(20.0);
    EXPECT_TRUE(frame.of(srv::timeOutSub(F())).empty()) << "no time-out on another's turn";

    // The own trustee of before goes with a record that has it off: the cover, the badge, and the touch
    // of the own turn come back; a seat the record has in trustee gets its badge.
    ASSERT_TRUE(Feed(S::Trustee, srv::trustee(0, true)));
    ASSERT_TRUE(scene->OwnTrustee());
    ASSERT_TRUE(cover->isVisible());
    s.current = 0;
    s.own = own14;
    s.counts = {14, 13, 13, 13};
    // Chair 3 alone is in trustee. The own flag is 0, so both directions are tested by one record:
    // mine has to go and a new one has to come.
    s.trustee = {0, 0, 0, 1};
    ASSERT_TRUE(Scene(F() == Fam::A ? 105 : 104, srv::statusPlay(F(), s)));
    EXPECT_FALSE(scene->OwnTrustee());
    EXPECT_FALSE(cover->isVisible());
    EXPECT_FALSE(mark(0));
    EXPECT_TRUE(mark(3));
    // It is my turn in this record and the trustee is off, so the touch it had blocked must be
    // open again.
    EXPECT_TRUE(scene->TouchCardEnabled());
}

// A snapshot of a hand in progress that lands after the last hand's result (its panel still to open, or
// open with its countdown running) takes that result away: 30 s into the restored hand nothing was sent
// and nothing sent the player out.
TEST_P(ThirdFlow, ARestoredHandTakesTheLastResultAndItsCountdownAway) {
    // At 0.0 the wait before the panel is still pending; at 2.0 the panel is open and counting
    // down. Either one left running would act on the restored hand.
    for (double shownFor : {0.0, 2.0}) {
        SCOPED_TRACE(shownFor == 0.0 ? "before the panel opens" : "with the countdown running");
        Build(0);
        StartHand(1, kDeal13);
        ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, {})));
        stage.advance(shownFor);
        if (shownFor > 0) {
            ASSERT_TRUE(scene->ResultPanel()->isVisible());
        }
        srv::Scene s;
        s.banker = 0;
        s.current = 1;
        s.magic = s.gold = s.open = 0x35;
        s.own = kDeal13;
        s.counts = {13, 14, 13, 13};
        s.left = 80;
        // The result of the last hand may have sent something; the check at the end is about the
        // time after the snapshot.
        frame.sent.clear();
        ASSERT_TRUE(Scene(F() == Fam::A ? 105 : 104, srv::statusPlay(F(), s)));
        // Checked at once and again 30 s later: the first look covers the open panel, the second a
        // wait that was not stopped.
        EXPECT_FALSE(scene->ResultPanel()->isVisible());
        stage.advance(30.0);
        EXPECT_FALSE(scene->ResultPanel()->isVisible());
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_EQ(scene->HandCount(0), 13) << "the restored hand stands";
    }
}

// A reconnection to a free table starts the ready clock; the room may start the next hand before the
// player pressed ready. The clock goes with the free table, so it does not run out during the dice.
TEST_P(ThirdFlow, AStartThatComesBeforeTheOwnReadyEndsTheReadyClock) {
    Build(0, 4, US_SIT);
    // The configuration has to come before the free snapshot here, because family A learns its
    // ready time from it and starts no clock without one.
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {})));
    ASSERT_TRUE(Scene(0, srv::statusFree(true, false)));
    ASSERT_EQ(scene->ClockId(), mjcore::CLOCK_READY);
    // Part of the ready time passes first, so the clock is in mid-run when the hand starts.
    stage.advance(3.0);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 1, .magic = 0x35, .gold = 0x35})));
    EXPECT_EQ(scene->ClockId(), 0);
    EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "BtnReady")->isVisible());
    frame.sent.clear();
    // 30 s cover the rest of the ready clock and the dice; the one message due in that time is sub
    // 3.
    stage.advance(30.0);
    EXPECT_TRUE(frame.exits.empty()) << "the ready clock ran out in the new hand";
    for (const auto& m : frame.sent)
        EXPECT_EQ(m.sub, 3) << "only the dice's done message goes out";
}

// A free snapshot before the configuration: Z and C count the ready time they start with; family A
// knows none, and a clock of no time sent the player out a second after he came back. The ready
// button shows; no clock runs out.
TEST_P(ThirdFlow, AFreeTableBeforeTheConfigurationShowsReadyWithoutAClockThatRunsOut) {
    Build(0, 4, US_SIT);
    ASSERT_TRUE(Scene(0, srv::statusFree(true, false)));
    EXPECT_TRUE(TLSeekNodeByName(scene->GetLayout(), "BtnReady")->isVisible());
    // Tells apart the two outcomes: Z and C run a ready clock, while family A shows the button
    // with no clock at all.
    const bool known = F() != Fam::A;
    EXPECT_EQ(scene->ClockId(), known ? mjcore::CLOCK_READY : 0);
    // Where a clock runs, the test looks while it is still counting; in family A there is nothing
    // to wait for, so it looks over a longer time.
    stage.advance(known ? 10.0 : 30.0);
    EXPECT_TRUE(frame.exits.empty());
}

// A looker (the frame's) at a free table, with no snapshot or the free one: no ready button, no clock,
// and 20 s later nothing sent and no exit; then a deal and the start of play show the watched hand's
// faces only with permission (backs for its count without, the server leaving the row zero), and send
// nothing for him.
TEST_P(ThirdFlow, ALookerAtAFreeTableThenADealSendsNothingAndSeesTheHandAsAllowed) {
    // Four runs: with and without the free snapshot, each with and without permission to see the
    // hand.
    for (bool snapshot : {false, true})
        for (bool allowed : {false, true}) {
            SCOPED_TRACE(std::string(snapshot ? "free snapshot" : "no snapshot") + (allowed ? ", allowed" : ""));
            // The last argument makes the frame's player a looker from the start, before any
            // message could say so.
            Build(0, 4, US_SIT, 0, true);
            if (snapshot) {
                // (the record's own flag left unset: the frame says who looks on)
                ASSERT_TRUE(Scene(0, srv::statusFree(true, false), false));
            }
            // Permission is given after the snapshot, so it must also hold for the tiles dealt
            // later.
            scene->updateLookonState(allowed);
            EXPECT_FALSE(TLSeekNodeByName(scene->GetLayout(), "BtnReady")->isVisible());
            EXPECT_EQ(scene->ClockId(), 0);
            stage.advance(20.0);
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());

            // Without permission the row arrives as 13 zero bytes; the number of tiles is still
            // known, their faces are not.
            const Bytes watched = allowed ? kDeal13 : Bytes(13, 0);
            ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {})));
            ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 1, .magic = 0x35, .gold = 0x35})));
            ASSERT_TRUE(Feed(S::StartSend, srv::startSend(watched)));
            stage.advance(12.0);
            // Family A opens its tile between the deal and the start of play, and the 3 s give the
            // throw time to end. Its done message must not go out for a looker either.
            if (F() == Fam::A) {
                ASSERT_TRUE(Feed(S::OpenCard, {}));
                stage.advance(3.0);
            }
            ASSERT_TRUE(Feed(S::StartOut, srv::startOut(1, {13, 14, 13, 13}, watched, IsLongYou(), 0x36)));
            // Counts visible slots and, among them, visible faces. The slots must match the hand
            // in both cases, so a row that is hidden altogether does not pass as face down.
            auto expectRow = [&](int held) {
                int shown = 0, faces = 0;
                for (int i = 0; i < 14; ++i) {
                    gx::Node* slot = scene->HandSlot(0, i);
                    if (!slot || !slot->isVisible()) continue;
                    ++shown;
                    gx::Node* face = TLSeekNodeByName(slot, "Card");
                    faces += face && face->isVisible();
                }
                EXPECT_EQ(shown, held);
                EXPECT_EQ(faces, allowed ? held : 0);
            };
            expectRow(13);
            // It is chair 1's turn now; the 20 s would bring out any clock wrongly started for the
            // looker.
            stage.advance(20.0);
            EXPECT_TRUE(frame.sent.empty()) << "no done message, time-out or ready for a looker";
            EXPECT_TRUE(frame.exits.empty());

            // The same hand brought back by a play snapshot on the watched player's turn.
            srv::Scene p;
            p.banker = 1;
            // The watched player himself is to play, the case in which his own scene would start a
            // clock and send the time-out.
            p.current = 0;
            p.magic = p.gold = p.open = 0x35;
            p.own = allowed ? kDeal13 : Bytes(13, 0);
            p.own.push_back(allowed ? 0x05 : 0);
            p.counts = {14, 13, 13, 13};
            p.left = 80;
            // This record carries the looker flag itself, unlike the free one above.
            ASSERT_TRUE(Scene(F() == Fam::A ? 105 : 104, srv::statusPlay(F(), p), true));
            expectRow(14);
            stage.advance(20.0);
            EXPECT_TRUE(frame.sent.empty());
            EXPECT_TRUE(frame.exits.empty());
        }
}

TEST_P(ThirdFlow, AHandWithoutAMagicTileIsPlayed) {
    // The server names no magic, gold or opened tile with 255.
    Build(0);
    srv::Start s;
    // With 255 as a tile value the scene must not look for a face or compare it with the hand.
    s.magic = 255;
    s.gold = 255;
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), s)));
    EXPECT_EQ(scene->GameStatus(), 101);
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(Bytes(kDeal13.begin(), kDeal13.end()))));
    Bytes own = kDeal13;
    own.push_back(0x32);
    // LongYou's start of play names the gold tile again, so it has to carry 255 as well.
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, {14, 13, 13, 13}, own, IsLongYou(), 255)));
    EXPECT_EQ(scene->GameStatus(), F() == Fam::A ? 105 : 104);
    EXPECT_EQ(scene->HandCount(0), 14);
    // Left out for Z, which takes no gold tile from this start record; the magic tile below is
    // checked at all tables.
    if (F() != Fam::Z) {
        EXPECT_EQ(scene->GoldCard(), 255);
    }
    EXPECT_EQ(scene->MagicTile(), 255);
    for (int slot = 0; slot < 14; ++slot) {
        gx::Node* tile = scene->HandSlot(0, slot);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->isVisible()) << slot;
        // Full green means the tile keeps its plain colour; a tint for magic tiles would lower it.
        EXPECT_EQ(tile->getColor().g, 255) << "no magic tint at " << slot;
    }
}

TEST_P(ThirdFlow, TheSmallMessagesOfEachFamily) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::LeftCount, srv::leftCount(33)));
    EXPECT_EQ(scene->LeftCount(), 33);
    ASSERT_TRUE(Feed(S::History, srv::historyScore({1, 2, 3, 4}, {-5, 6, 7, 8})));
    // The two arrays of the record land in separate places: the first is kept, the second is the
    // one shown. Taking index 3 of one and 0 of the other also catches a mix-up of the two.
    EXPECT_EQ(scene->HistoryScoreKept()[3], 4);
    EXPECT_EQ(scene->HistoryScoreShown()[0], -5);
    ASSERT_TRUE(Feed(S::EnterBao, {}));
    EXPECT_EQ(scene->EnterBaoShown(), F() != Fam::C) << "C ignores the enter-bao message";
    if (F() == Fam::A) {
        ASSERT_TRUE(Feed(S::ShowAnGang, srv::showAnGang(2)));
        // Seat 2 shows all four tiles of its gang after the message.
        EXPECT_EQ(scene->ShowAnGangCount(2), 4);
        // Four players sit at chairs 0 to 3, so 4 would index past the seats and is refused.
        EXPECT_FALSE(Feed(S::ShowAnGang, srv::showAnGang(4))) << "a seat off the table";
    }
    if (F() == Fam::C) {
        ASSERT_TRUE(Feed(S::Followed, srv::followedCard(0x31)));
        EXPECT_EQ(scene->FollowedCard(), 0x31);
        gx::Node* followed = TLSeekNodeByName(scene->GetLayout(), "Panel_FollowedCard");
        ASSERT_NE(followed, nullptr);
        EXPECT_TRUE(followed->isVisible());
        // Both tables of the family report the message as handled, but only LongYou keeps the
        // number.
        const bool die = Feed(S::SiceData, srv::siceData(5));
        EXPECT_TRUE(die);
        EXPECT_EQ(scene->SingleDie(), IsLongYou() ? 5 : 0) << "RazevUrud has no sub 123";
    }
}

TEST_P(ThirdHaidi, TheHaidiStateStopsTheTouchDiscardAndTakesFlowerDrawsAsNormal) {
    Build(1);
    StartHand(0, kDeal13);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x09, 3)));
    // The last byte sets the haidi state, and it has to be read before the tile is sorted: 0x41
    // would otherwise go to the flowers and leave the hand at 13.
    ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, 1, 0x41, 14, 1)));
    EXPECT_TRUE(scene->Haidi());
    EXPECT_EQ(scene->FlowerCount(1), 0) << "a flower draw in the haidi state is a normal draw";
    EXPECT_EQ(scene->HandCount(1), 14);
    // It is the own turn with 14 tiles, which normally opens the touch; the haidi state alone
    // keeps it shut.
    EXPECT_FALSE(scene->TouchCardEnabled());
    gx::Node* haidi = TLSeekNodeByName(scene->GetLayout(), "haidi");
    ASSERT_NE(haidi, nullptr);
    EXPECT_TRUE(haidi->isVisible());
}

TEST_P(ThirdHaidi, TheHaidiBadgeAndTheFollowedTileGoWithTheTablesReset) {
    // (what resets the table): the ready command after the hand, or a change of table.
    for (int command : {mjcore::CMD_READY, mjcore::CMD_CHANGE_TABLE}) {
        SCOPED_TRACE(command);
        Build(1);
        StartHand(0, kDeal13);
        ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x09, 3)));
        // An ordinary tile this time, so the badge comes from the haidi byte and not from a
        // flower.
        ASSERT_TRUE(Feed(S::SendCard, srv::sendCard(1, srv::kNone, 0x05, 14, 1)));
        ASSERT_TRUE(Feed(S::Followed, srv::followedCard(0x09)));
        gx::Node* haidi = TLSeekNodeByName(scene->GetLayout(), "haidi");
        gx::Node* followed = TLSeekNodeByName(scene->GetLayout(), "Panel_FollowedCard");
        ASSERT_TRUE(haidi && followed);
        // Both have to be visible first, or the checks after the command would pass without a
        // reset.
        ASSERT_TRUE(haidi->isVisible());
        ASSERT_TRUE(followed->isVisible());
        CGlobalUnits::getInstance()->m_RoomUserMap[2001].cbUserStatus = US_SIT;
        scene->onButtonCmd(command);
        EXPECT_FALSE(haidi->isVisible());
        EXPECT_FALSE(followed->isVisible());
    }
}

TEST_P(ThirdHaidi, NoDiscardGoesOutInTheHaidiStateEvenWhereTheTouchIsOn) {
    // A table restored in the haidi state with my turn lets the touch through; the discard stays home.
    for (uint8_t haidi : {1, 0}) {
        SCOPED_TRACE(int(haidi));
        Build(0);
        srv::Scene s;
        s.banker = 0;
        s.current = 0;
        s.haidi = haidi;
        s.open = 0x27;
        s.own = kDeal13;
        s.own.push_back(0x32);
        s.counts = {14, 13, 13, 13};
        s.left = 3;
        ASSERT_TRUE(Scene(104, srv::statusPlay(F(), s)));
        // Makes sure that the discard is held back by the haidi state itself and not by a closed
        // touch.
        ASSERT_TRUE(scene->TouchCardEnabled());
        gx::Node* slot = scene->HandSlot(0, 13);
        ASSERT_NE(slot, nullptr);
        const gx::Size size = slot->getContentSize();
        const gx::Vec2 at = slot->convertToWorldSpace({size.width / 2, size.height / 2});
        gxtest::tap(at);
        stage.step();
        // The place is worked out again, since the first tap may have moved the tile; the old
        // point could miss it.
        gxtest::tap(slot->convertToWorldSpace({size.width / 2, size.height / 2}));
        stage.step();
        EXPECT_EQ(frame.of(1).size(), haidi ? 0u : 1u);
    }
}

// DadAr's answer names the weave's tiles from the hand, magic tiles standing in; hu and pass carry none.
class DadArAnswer : public ThirdTable {};
INSTANTIATE_TEST_SUITE_P(Games, DadArAnswer, ::testing::Values(kGames[2]), GameName);

// Goes from the choice of the magic tile through an offer with two possible pengs to the weave in
// the result, then checks the answer of a hu.
TEST_P(DadArAnswer, TheSevenByteAnswerCarriesTheWeavesTiles) {
    Build(1);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.b14 = 15, .b15 = 15})));
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
    // One 0x15 and two of the magic tile 0x27 (mode 1: the chosen tile alone).
    const Bytes own = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x21, 0x22, 0x23, 0x27, 0x27, 0x31};
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
    // Chair 0 is to choose the magic tile; until SetMagic arrives the table waits in state 106.
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(0, 2)));
    EXPECT_EQ(scene->GameStatus(), 106);
    EXPECT_EQ(scene->BaoUser(), 0);
    ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(0, 0x27)));
    EXPECT_EQ(scene->MagicTile(), 0x27);
    ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, {14, 13, 13, 13}, own)));
    // Chair 0's discard gives the third tile of the peng; the own hand has one 0x15 and needs a
    // magic tile beside it.
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x15, 3)));
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, 0x08, 0x15, 0)));
    gx::Node* panel = TLSeekNodeByName(scene->GetLayout(), "PanelOperateNotify");
    ASSERT_NE(panel, nullptr);
    auto* peng = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(panel, "BtnPeng"));
    ASSERT_NE(peng, nullptr);
    // With more than one way to make the peng the button sends nothing and opens the list; the
    // answer goes out with the choice.
    EXPECT_TRUE(gxtest::tapNode(peng));
    // The peng can be made with the own 0x15 or with the second magic tile: both ways are listed.
    EXPECT_TRUE(frame.of(2).empty());
    auto* list = dynamic_cast<gx::ui::ListView*>(
        TLSeekNodeByName(TLSeekNodeByName(scene->GetLayout(), "OperateSelect"), "OperateSelectList_1"));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getItems().size(), 2u);
    // The first entry uses the own 0x15 and one magic tile.
    EXPECT_TRUE(gxtest::tapNode(TLSeekNodeByName(list->getItem(0), "ButtonEat")));
    const auto answers = frame.of(2);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].data, (Bytes{0x08, 0x15, 0, 0x15, 0x15, 0x27, 0})) << "the taken tile, the own 0x15, a magic";

    // The result writes the 10-byte weave from its tiles and takes the two from the hand.
    ASSERT_TRUE(Feed(S::OperateResult, srv::operateResult(F(), 1, 0, 0x08, 0x15, 0, 0, 0, {0x15, 0x15, 0x27, 0})));
    EXPECT_EQ(scene->WeaveCount(1), 1);
    // The weave keeps the magic tile as it was laid, not as the 0x15 it stands for; the 13 tiles
    // less these two leave 11.
    EXPECT_EQ(scene->Weaves(1)[0].cards[2], 0x27);
    EXPECT_EQ(scene->HandCount(1), 11);
    const Bytes hand = OwnHand();
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x15), 0);
    // One of the two magic tiles stays in the hand: the weave's own tiles are removed, not
    // everything that could fill the place.
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x27), 1);

    // A pass in the own turn is not sent; hu carries four zero bytes.
    frame.sent.clear();
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, 0x80, 0x15, 4)));
    auto* hu = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(panel, "BtnHu"));
    ASSERT_NE(hu, nullptr);
    EXPECT_TRUE(gxtest::tapNode(hu));
    ASSERT_EQ(frame.of(2).size(), 1u);
    // Seven bytes again, but the tile field is 0 and the third byte 0xFF, with no weave to name.
    EXPECT_EQ(frame.of(2)[0].data, (Bytes{0x80, 0, 0xFF, 0, 0, 0, 0}));
}

TEST_P(DadArAnswer, TheBaoAndMagicClocksTimeOutWithTheirReasons) {
    Build(1);
    // The two times differ on purpose, 10 s for the bao and 8 s for the magic tile, so a clock
    // that read the wrong field would be seen.
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.b14 = 10, .b15 = 8})));
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    ASSERT_TRUE(Feed(S::StartBao, srv::startBao(1)));
    EXPECT_EQ(scene->GameStatus(), 105);
    EXPECT_EQ(scene->ClockId(), 203);
    EXPECT_EQ(scene->ClockSeconds(), 10);
    stage.advance(10.5);
    ASSERT_EQ(frame.of(8).size(), 1u);
    // Both time-outs use sub 8 and are told apart by this byte: 3 for the bao, 4 for the magic
    // tile.
    EXPECT_EQ(frame.of(8)[0].data, Bytes{3});
    ASSERT_TRUE(Feed(S::BaoResult, srv::baoResult(1, 2, 0, 0)));
    // The result passes the turn on, so the clock moves from my chair to chair 2.
    EXPECT_EQ(scene->ClockChair(), 2);
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 4)));
    EXPECT_EQ(scene->CurBaoTai(), 4);
    EXPECT_EQ(scene->ClockId(), 204);
    EXPECT_TRUE(scene->TouchCardEnabled()) << "the chooser's touches pick the magic tile";
    // Half a second past the 8 s of the choice; the earlier message is still in the list, hence
    // the count of two.
    stage.advance(8.5);
    ASSERT_EQ(frame.of(8).size(), 2u);
    EXPECT_EQ(frame.of(8)[1].data, Bytes{4});
    // Mode 2 (results 3, 6, ...): no magic tile, no choice, no clock.
    ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(1, 3)));
    // Comes after a choice whose clock had run, so it also shows that nothing of that clock is
    // started again.
    EXPECT_EQ(scene->ClockId(), 0);
}

} // namespace
} // namespace mj3test
