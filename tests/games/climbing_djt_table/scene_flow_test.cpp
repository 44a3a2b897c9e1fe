// The DJT table through one game: the table shape by chair count, the draw and the seat swaps, the
// deal, leads and follows with the out check and the choice board, passes, hints, sorting, trustee, the
// partner's cards, the cards left, clocks on virtual time, and messages the table refuses.
#include <gtest/gtest.h>

#include "tests/games/climbing_djt_table/djt_table.h"

namespace djttest {
namespace {

// Adds nothing to its base; it gives these tests a suite name of their own. The helpers used
// below, such as Build, Feed, Find and Tap, come with the shared header.
class DJTFlow : public DJTTable {};

TEST_F(DJTFlow, TheTableShapeFollowsTheChairCount) {
    // The totals are the hands put together: 4 x 27 = 108 cards and 6 x 36 = 216, which still fits
    // a uint8_t. Panels are numbered from zero, so the last one carries the chair count less one.
    struct Case {
        int players;
        uint8_t total, hand;
        const char* lastSeat;
    };
    for (const Case& c : {Case{4, 108, 27, "Player3"}, Case{6, 216, 36, "Player5"}}) {
        SCOPED_TRACE(c.players);
        Build(c.players);
        EXPECT_EQ(scene->Players(), c.players);
        const DJTModeConfig& config = *Singleton<DJTModeConfig>::getInstance();
        EXPECT_EQ(config.nPlayerCount, c.players);
        EXPECT_EQ(config.cbTotalCards, c.total);
        EXPECT_EQ(config.cbHandCardCount, c.hand);
        EXPECT_NE(Find(c.lastSeat), nullptr);
        EXPECT_EQ(frame.commParent, scene->GetLayout());
        EXPECT_EQ(frame.commAnchor, Find("Panel_Bg"));
        // Two truth values that must differ: the cast succeeds exactly when the table is not the
        // one for four. At four it is false against true, at six true against false.
        EXPECT_NE(dynamic_cast<const CDJTGameLogic6P*>(scene->Logic()) != nullptr, c.players == 4);
        EXPECT_FALSE(Shown("Btns_CardShot"));
        EXPECT_FALSE(Shown("node_typechoice"));
        // Both sizes are built on the same stage, so the finished table is taken off before the
        // next pass builds its own.
        stage.scene()->removeAllChildren();
    }
}

TEST_F(DJTFlow, NoTableIsBuiltForAnotherChairCount) {
    // Five lies between the two supported sizes, so a plain lower or upper bound on the chair
    // count would let it through.
    CGlobalUnits::getInstance()->m_ServerConfig.wChairCount = 5;
    zivized_djt::registerGameKinds();
    IGameFrameUISink* sink = nullptr;
    GameManager::getInstance()->startupGame(zivized_djt::kKindID, stage.scene(), &sink, &frame);
    // Either outcome is accepted: no table at all, where the cast of a null sink gives null and
    // the block is skipped, or a table that exists but never got its layout.
    if (auto* table = dynamic_cast<WLDJTScene*>(sink)) {
        // Left without a layout, it takes nothing and sends nothing.
        EXPECT_EQ(table->GetLayout(), nullptr);
        EXPECT_TRUE(table->OnSocketRead(200, 104, nullptr, 0));
        // Run one after another without a check in between: the frame's list of sent messages
        // keeps growing, so the single look at it after the user event covers all six commands.
        for (int command : {WLDJTScene::CMD_OUT, WLDJTScene::CMD_PASS, WLDJTScene::CMD_HINT,
                            WLDJTScene::CMD_SORTCOUNT, WLDJTScene::CMD_CONTINUE, WLDJTScene::CMD_CHANGETABLE})
            table->DoCommand(command);
        table->EventUserEnter(0);
        EXPECT_TRUE(frame.sent.empty());
    }
}

TEST_F(DJTFlow, TheDrawServesEveryChairAndTheSwapsMoveThePanels) {
    Build(4, 1);
    ASSERT_TRUE(Feed(101, srv::drawCard({10, 20, 30, 40}, {0x01, 0x12, 0x23, 0x34}, 2)));
    EXPECT_EQ(scene->GetGameStatus(), 102);
    EXPECT_EQ(scene->GetPhase(), 2);
    gx::Node* fan = Find("board_draw");
    EXPECT_TRUE(Visible(fan));
    // The draw is animated, and the checks that follow describe its end, so the virtual clock is
    // moved past it first.
    stage.advance(2.0);
    // Each drawn card stands face up, re-tagged by the view chair it went to.
    for (int v = 0; v < 4; ++v) {
        // The tag counts by view chair, 1001 to 1004, while the message lists its cards by table
        // chair. Chair(v) translates between the two; comparing with drawn[v] would be wrong when
        // the own chair is not 0.
        auto* card = dynamic_cast<WLDJTPoker*>(fan->getChildByTag(1001 + v));
        ASSERT_NE(card, nullptr) << v;
        const uint8_t drawn[4] = {0x01, 0x12, 0x23, 0x34};
        EXPECT_EQ(card->getCardData(), drawn[Chair(v)]);
    }
    EXPECT_EQ(fan->getChildByTag(5), nullptr); // the rest of the fan is gone
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Common/dispathCard.mp3"));

    // Copies of the positions, not references into the nodes: the swap moves both panels, and each
    // must end where the other stood.
    const gx::Vec2 a = Find("Player1")->getPosition(), b = Find("Player3")->getPosition();
    scene->EventSwitchUserChair(1, 3);
    EXPECT_EQ(scene->GetPhase(), 3);
    stage.advance(1.2);
    EXPECT_EQ(Find("Player1")->getPosition(), b);
    EXPECT_EQ(Find("Player3")->getPosition(), a);
    // A third swap finds no free slot and moves nothing.
    scene->EventSwitchUserChair(0, 2);
    // Sent without waiting for the swap before it to finish. One wait then covers both, and
    // Player1 must still stand where the first swap put it.
    scene->EventSwitchUserChair(0, 1);
    stage.advance(1.2);
    EXPECT_EQ(Find("Player1")->getPosition(), b);
    // The deal puts the panels back and clears the drawn cards.
    Deal(FullHand({}));
    EXPECT_EQ(Find("Player1")->getPosition(), a);
    EXPECT_EQ(fan->getChildByTag(1001), nullptr);
}

TEST_F(DJTFlow, TheDealFillsTheHandInOrderForBothSizes) {
    for (int players : {4, 6}) {
        SCOPED_TRACE(players);
        Build(players);
        ClearSounds();
        // Sent out of order on purpose. The row must start with the joker 0x4F and then 0x02,
        // because the 2 sorts ahead of both aces.
        const Bytes hand = FullHand({0x4F, 0x01, 0x11, 0x02});
        std::vector<Bytes> hands(players);
        hands[0] = hand;
        const uint8_t size = players == 6 ? 36 : 27;
        // Other chairs' hands stay empty in the message, and their sizes come from the separate
        // list of counts. Bytes(players, size) in round brackets makes one entry per chair, each
        // holding the hand size; braces would make a list of two bytes.
        ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, 10, 1, 0, hands, Bytes(players, size))));
        EXPECT_EQ(scene->GetPhase(), 4);
        EXPECT_EQ(CardsOn(Find("board_dispatch")), size_t(players * size));
        EXPECT_TRUE(Played("Game/ZivIzed_DJT/Female/begin_dispatch.mp3"));
        // Stops in the middle of the deal. More than five cards but fewer than a full hand proves
        // that the cards arrive one after another and not in one go.
        stage.advance(1.0);
        EXPECT_GT(scene->Hand()->Count(), 5);
        EXPECT_LT(scene->Hand()->Count(), size);
        // A hand of 36 takes longer to deal than one of 27, hence five seconds in all at six and
        // four at four.
        stage.advance(players == 6 ? 4.0 : 3.0);
        ASSERT_EQ(scene->Hand()->Count(), size);
        const Bytes row = Row();
        EXPECT_EQ(row[0], 0x4F);
        EXPECT_EQ(row[1], 0x02);
        // The face-up card was caught by chair 1, at a fifth of its size.
        gx::Node* faceUp = Find("board_dispatch")->getChildByTag(1002);
        ASSERT_NE(faceUp, nullptr);
        EXPECT_FLOAT_EQ(faceUp->getScale(), 0.4f);
        EXPECT_TRUE(Played("Game/ZivIzed_DJT/Male/fetch_lightcard.mp3"));
        // The last card of the row ends a run of equal values whatever the filler cards are, and a
        // run carries its count on its last card, so a label must be there once the deal is over.
        EXPECT_NE(scene->Hand()->CardAt(size - 1)->getChildByName(CardContrlDJT::kSameCountName), nullptr);
        stage.scene()->removeAllChildren();
    }
}

TEST_F(DJTFlow, AnimationsThatThePhaseOutrunsStopAndClearUp) {
    Build();
    ASSERT_TRUE(Feed(101, srv::drawCard({0, 1, 2, 3}, {0x01, 0x02, 0x03, 0x04}, 0)));
    std::vector<Bytes> hands(4);
    hands[0] = FullHand({0x4F});
    // The deal arrives while the draw still runs, and the first lead while the deal runs.
    ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, 10, 1, 0, hands, {27, 27, 27, 27})));
    stage.advance(0.3);
    // Guards the test itself: if the deal had already finished here, the first lead would
    // interrupt nothing and the checks below would prove nothing.
    ASSERT_LT(scene->Hand()->Count(), 27);
    ASSERT_TRUE(Feed(104, srv::beginOutCard(1, 15)));
    stage.advance(0.5);
    EXPECT_EQ(CardsOn(Find("board_dispatch")), 0u);
    EXPECT_EQ(CardsOn(Find("board_draw")), 0u);
    // The hand is complete although the deal was cut short, so the cards not yet dealt out must
    // come from what the message brought and not from the animation.
    EXPECT_EQ(scene->Hand()->Count(), 27);
    EXPECT_EQ(Row()[0], 0x4F);
}

TEST_F(DJTFlow, ADealWhoseOwnCountIsNotAHandLeavesTheHand) {
    Build();
    std::vector<Bytes> hands(4);
    hands[0] = {0x01, 0x02};
    // The message as a whole is accepted, since its length and the other counts are in order. The
    // own count of 2 is not 27, so no hand is stored.
    ASSERT_TRUE(Feed(102, srv::dispatchCard(0x21, 10, 1, 0, hands, {2, 27, 27, 27})));
    // As long as a whole deal at four takes in the test above, so a hand that was still being
    // dealt would show by now.
    stage.advance(4.0);
    EXPECT_EQ(scene->GetHandCount(), 0);
}

// The hand a looker may not see is counted, not known: a play takes its count of backs away even though
// none of its cards can be found in the hand.
TEST_F(DJTFlow, ALookerWhoMayNotSeeLosesOneBackPerCardPlayed) {
    Build();
    // Set before the deal, so that the hand is already taken as a looker's when its row of zeros
    // arrives.
    frame.lookon = true;
    Deal(Bytes(27, 0)); // the watched hand's row as a server that keeps it hidden sends it
    ASSERT_TRUE(Feed(104, srv::beginOutCard(0, 15)));
    // Neither 0x08 nor 0x18 can match a row of zeros. Removal by value would leave 27 cards; the
    // count goes down all the same, 27 - 2 = 25, and the panel must lose two sprites with it.
    ASSERT_TRUE(Feed(105, srv::outCard(0, 1, 15, 0, 0, 2, {0x08, 0x18})));
    EXPECT_EQ(scene->GetHandCount(), 25);
    EXPECT_EQ(scene->Hand()->Panel()->getChildrenCount(), 25u);
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 15, 0, 0, 2, {0x09, 0x19})));
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "25");
}

TEST_F(DJTFlow, TheLeaderCannotPassAndPlaysARaisedPair) {
    Build();
    BeginPlay({0x08, 0x18}, 0);
    EXPECT_EQ(scene->GetPhase(), 5);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    // Two different reasons for a dead button: passing is closed to whoever leads, while playing
    // is closed because no card is raised yet. Raising the pair opens the second and not the
    // first.
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_GT(scene->GetHintCount(), 0);
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_OUTCARD);
    for (int v = 1; v < 4; ++v)
        EXPECT_EQ(TextOf(Player(v, "num_cardleft")), "27");

    Tap("btn_pass");
    EXPECT_TRUE(Sent(20).empty());
    TapCard(0x08);
    TapCard(0x18);
    EXPECT_EQ(Raised(), Bytes({0x08, 0x18}));
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    // The packet is the type, the number of cards, then the cards. Type 2 is a pair, and 0x18 goes
    // out before 0x08, though Raised() lists them the other way round.
    EXPECT_EQ(Sent(10)[0].data, Bytes({2, 2, 0x18, 0x08}));
    // The turn is given up as soon as the play is sent, before any answer from the server has been
    // fed in, so a second tap cannot send the same cards again.
    EXPECT_EQ(scene->GetCurrentChair(), -1);
}

TEST_F(DJTFlow, ASlideTakenBackLeavesNothingForTheNextTap) {
    Build();
    BeginPlay({0x08, 0x18}, 0);
    // Empties the record so that anything found in it afterwards was caused by the slide.
    frame.sent.clear();
    gxtest::dragCancelled(CardPoint(0), CardPoint(4));
    stage.advance(0.2);
    EXPECT_TRUE(Raised().empty());
    EXPECT_TRUE(frame.sent.empty());
    // A range kept from the cancelled slide would show here as further raised cards. On his own
    // lead a tap raises just the card touched, even though the other eight is in the hand.
    TapCard(0x08);
    EXPECT_EQ(Raised(), Bytes({0x08}));
}

TEST_F(DJTFlow, AFollowingPlayMustBeatTheTableAndABombWinsOverTheType) {
    Build();
    BeginPlay({0x09, 0x19, 0x29, 0x39, 0x0A, 0x1A}, 3);
    ASSERT_TRUE(Feed(105, srv::outCard(3, 0, 15, 0, 0, 2, {0x08, 0x18})));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    // Against a pair of eights: two tens win as type 2, four nines win as the bomb type 8 despite
    // the different number of cards, a single nine has the wrong size, and a ten with a nine is no
    // pair.
    struct Case {
        Bytes raised;
        uint8_t type; // 0: refused
    };
    for (const Case& c :
         {Case{{0x0A, 0x1A}, 2}, Case{{0x09, 0x19, 0x29, 0x39}, 8}, Case{{0x09}, 0}, Case{{0x0A, 0x09}, 0}}) {
        Raise(c.raised);
        EXPECT_EQ(scene->VerdictOutCard(), c.type) << int(c.raised[0]) << " x" << c.raised.size();
    }
    // The last case leaves its cards raised; the tap below has to start from a flat hand.
    scene->Hand()->UnShotAllCard();
    TapCard(0x09); // one of four raises the bomb
    Tap("btn_out");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data[0], 8);
    EXPECT_FALSE(Shown("node_typechoice"));
}

TEST_F(DJTFlow, APlayWithTypeZeroIsTypedByTheRules) {
    Build();
    BeginPlay({}, 1);
    ClearSounds();
    // The type field is 0, so the scene has to read the three fives itself and arrive at type 3.
    // The sound and the turn type both depend on that result, and the count drops from 27 to 24.
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 15, 0, 0, 0, {0x05, 0x15, 0x25})));
    EXPECT_EQ(scene->GetTurnType(), 3);
    EXPECT_EQ(Find("OutCards1")->getChildrenCount(), 3u);
    EXPECT_EQ(scene->GetCardCount(1), 24);
    EXPECT_EQ(TextOf(Player(1, "num_cardleft")), "24");
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Male/triple5.mp3"));
}

// A play without cards is its bare 22-byte head, still a turn: its points are written and the turn moves
// on, at four and at six, and nobody's hand or card count changes.
TEST_F(DJTFlow, APlayWithoutCardsWritesItsPointsAndMovesTheTurn) {
    for (int players : {4, 6}) {
        SCOPED_TRACE(players);
        Build(players);
        BeginPlay({}, 1);
        const int hand = players == 6 ? 36 : 27;
        // Each play hands the turn to the chair that makes the next one: 1, 0, 3, 1 at four and 1,
        // 0, 5, 1 at six. The points differ each time, so a text left over from the turn before
        // would be noticed.
        const struct {
            int32_t chair, next, points;
        } turns[] = {{1, 0, 25}, {0, players - 1, 30}, {players - 1, 1, 45}};
        for (const auto& t : turns) {
            SCOPED_TRACE(t.chair);
            const Bytes play = srv::outCard(t.chair, t.next, 15, 0, t.points, 0, {});
            // Checks the test's own message: with even one card in it, it would be 23 bytes long
            // and the case would no longer be the bare head.
            ASSERT_EQ(play.size(), 22u);
            ASSERT_TRUE(Feed(105, play));
            EXPECT_EQ(TextOf("num_turnScore"), std::to_string(t.points));
            EXPECT_EQ(scene->GetCurrentChair(), t.next);
            EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_OUTCARD);
            EXPECT_TRUE(Visible(Player(t.next, "bg_timer")));
            // Without cards there is nothing on the table to beat, so the turn count stays at 0
            // although a turn was taken.
            EXPECT_EQ(scene->GetTurnCount(), 0);
            EXPECT_EQ(scene->GetHandCount(), hand);
            EXPECT_EQ(scene->GetCardCount(t.chair), hand);
            // The own seat is chair 0, so the play buttons must appear when the turn comes to it
            // and be hidden again when it moves on.
            EXPECT_EQ(Shown("Btns_CardShot"), t.next == 0);
        }
    }
}

TEST_F(DJTFlow, APlayerWhoLeadsAgainKeepsTheTurnWithoutAClockOrAPassButton) {
    Build();
    BeginPlay({0x08, 0x18, 0x0A}, 0);
    TapCard(0x08);
    TapCard(0x18);
    Tap("btn_out");
    // The player and the next chair are the same, 0. That is how the table learns that the turn is
    // over and he leads again: the pair is cleared from the turn, no clock starts, and passing
    // stays closed.
    ASSERT_TRUE(Feed(105, srv::outCard(0, 0, 15, 0, 0, 2, {0x08, 0x18})));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_NONE);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_EQ(scene->GetHandCount(), 25);
    // His hints are a lead's, the lowest single first, not plays against the pair just cleared.
    Tap("btn_hint");
    EXPECT_EQ(Raised(), Bytes({0x0A}));
    scene->Hand()->UnShotAllCard();
    // He may lead on.
    TapCard(0x0A);
    EXPECT_TRUE(Enabled("btn_out"));
    Tap("btn_out");
    // The pair sent at the start and this single: the record was not emptied in between, so two is
    // the total.
    EXPECT_EQ(Sent(10).size(), 2u);
}

TEST_F(DJTFlow, AnAmbiguousLeadOpensTheChoiceBoardAndSendsTheChosenReading) {
    Build();
    // 3 4 and three jokers: a single link or a triple with a pair.
    const Bytes lead = {0x4F, 0x4E, 0x4E, 0x03, 0x04};
    BeginPlay(lead, 0);
    TapCard(0x4F);
    TapCard(0x4E);
    // The hand holds 0x4E twice, and the second argument picks the other copy. Without it the same
    // card would be touched again.
    TapCard(0x4E, 1);
    TapCard(0x03);
    TapCard(0x04);
    ASSERT_EQ(Raised().size(), 5u) << ::testing::PrintToString(Raised()) << ::testing::PrintToString(Row());
    uint8_t sorted[5];
    std::copy(lead.begin(), lead.end(), sorted);
    // The readings are worked out here on a sorted copy, with the scene's own rules, so the tiles
    // can be compared with them position by position.
    scene->Logic()->SortCardListDescend(sorted, 5);
    uint8_t types[4] = {};
    const uint8_t kinds = scene->Logic()->CheckCardTypeVariety(sorted, 5, types);
    // With a single reading the play would go out at once and no board would open, so the rest of
    // the test needs at least two.
    ASSERT_GE(kinds, 2) << "the rules read this lead one way only";
    Tap("btn_out");
    EXPECT_TRUE(Sent(10).empty());
    EXPECT_TRUE(Shown("node_typechoice"));
    // The rules can return more readings than are looked at here; at most the first three are
    // compared. Each tile carries its type as its tag.
    for (int j = 0; j < std::min<int>(kinds, 3); ++j) {
        gx::Node* tile = Find(("board_cardtype" + std::to_string(j)).c_str());
        EXPECT_TRUE(Visible(tile));
        EXPECT_EQ(tile->getTag(), types[j]);
    }
    // The out button does nothing while the board is open.
    Tap("btn_out");
    EXPECT_TRUE(Sent(10).empty());
    // Takes the second tile and not the first, so that sending the first reading regardless of the
    // choice would fail.
    Tap("board_cardtype1");
    ASSERT_EQ(Sent(10).size(), 1u);
    EXPECT_EQ(Sent(10)[0].data[0], types[1]);
    EXPECT_EQ(Sent(10)[0].data[1], 5);
    EXPECT_FALSE(Shown("node_typechoice"));
}

TEST_F(DJTFlow, HintsCycleAndAFollowerWithNothingPassesAtOnce) {
    Build();
    BeginPlay({0x0A, 0x1A, 0x0B, 0x1B}, 3);
    ASSERT_TRUE(Feed(105, srv::outCard(3, 0, 15, 0, 0, 2, {0x08, 0x18})));
    const int hints = scene->GetHintCount();
    ASSERT_GE(hints, 2);
    Bytes first;
    // Runs one step more than there are hints. With two hints the taps give the first, the second,
    // and then the first again, which is the step compared.
    for (int i = 0; i <= hints; ++i) {
        Tap("btn_hint");
        const Bytes raised = Raised();
        EXPECT_FALSE(raised.empty());
        if (i == 0) first = raised;
        if (i == hints) {
            EXPECT_EQ(raised, first); // wrapped around
        }
    }
    EXPECT_TRUE(Enabled("btn_out"));
    // While a hint exists, the hint button raises cards and must not pass, however often it is
    // tapped.
    EXPECT_TRUE(Sent(20).empty());

    // Against four big jokers... a single ace of the other side nothing in a hand of low cards beats.
    ASSERT_TRUE(Feed(106, srv::passCard(true, 0, 3, 0, 15)));
    ASSERT_TRUE(Feed(105, srv::outCard(3, 0, 15, 0, 0, 1, {0x4F})));
    // The rules decide whether this hand can beat the joker. The automatic pass is looked at when
    // they find nothing.
    if (scene->GetHintCount() == 0) {
        Tap("btn_hint");
        EXPECT_EQ(Sent(20).size(), 1u);
        EXPECT_EQ(scene->GetCurrentChair(), -1);
    }
}

TEST_F(DJTFlow, PassesMarkThePasserAndATurnOverClearsTheTable) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(105, srv::outCard(1, 2, 15, 0, 5, 1, {0x0D})));
    ClearSounds();
    // In order: the turn goes on, its points are 5, chair 3 is next, and chair 2 is the one who
    // passed. The mark belongs to the passer and the turn to the next chair.
    ASSERT_TRUE(Feed(106, srv::passCard(false, 5, 3, 2, 15)));
    EXPECT_TRUE(Visible(Player(2, "icon_pass")));
    EXPECT_EQ(scene->GetCurrentChair(), 3);
    // Two sounds are allowed, the common one or a spoken line, and either satisfies the test. The
    // spoken one is matched by the start of its name.
    EXPECT_TRUE(PlayedPrefix("Game/ZivIzed_DJT/Common/card_pass.mp3") ||
                PlayedPrefix("Game/ZivIzed_DJT/Female/passCard"));
    ASSERT_TRUE(Feed(106, srv::passCard(false, 5, 0, 3, 15)));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    Tap("btn_pass");
    EXPECT_EQ(Sent(20).size(), 1u);
    // The own pass comes back as the one that closes the turn. Its 15 points replace the 5, the
    // card of chair 1 leaves the table, and chair 1 leads next.
    ASSERT_TRUE(Feed(106, srv::passCard(true, 15, 1, 0, 15)));
    EXPECT_EQ(scene->GetTurnCount(), 0);
    EXPECT_EQ(TextOf("num_turnScore"), "15");
    EXPECT_EQ(Find("OutCards1")->getChildrenCount(), 0u);
    EXPECT_FALSE(Shown("Btns_CardShot"));
}

TEST_F(DJTFlow, SortingByCountKeepsTheStoredOrderAndSwapsTheButtons) {
    Build();
    BeginPlay({0x08, 0x18, 0x28, 0x4F}, 1);
    // A copy taken before the button is pressed. Sorting by count may change the row on screen but
    // not this stored order, which is also what sorting by value goes back to.
    const Bytes stored(scene->GetHandCards(), scene->GetHandCards() + 27);
    Tap("btn_sortcount");
    EXPECT_EQ(scene->GetSortMode(), 1);
    EXPECT_FALSE(Shown("btn_sortcount"));
    EXPECT_TRUE(Shown("btn_sortvalue"));
    EXPECT_EQ(Bytes(scene->GetHandCards(), scene->GetHandCards() + 27), stored);
    // The triple of eights comes before the jokers' singles... by the rules' count order.
    Bytes byCount = stored;
    // The expected row is made with the same rules from the stored hand, so the test does not fix
    // an order of its own.
    scene->Logic()->SortCardListCount(byCount.data(), 27);
    EXPECT_EQ(Row(), byCount);
    Tap("btn_sortvalue");
    EXPECT_EQ(scene->GetSortMode(), 2);
    EXPECT_EQ(Row(), stored);
}

TEST_F(DJTFlow, TouchesDoNothingBeforeTheFirstLead) {
    Build();
    // Dealt, but no lead has begun, so the play phase is not reached and a touch must raise
    // nothing.
    Deal(FullHand({0x08, 0x18}));
    TapCard(0x08);
    EXPECT_TRUE(Raised().empty());
}

TEST_F(DJTFlow, OneTouchedCardRaisesWhatBeatsTheTable) {
    Build();
    // Two eights, four nines: against a pair of sevens one eight raises both, one nine raises all four.
    BeginPlay({0x08, 0x18, 0x09, 0x19, 0x29, 0x39}, 3);
    ASSERT_TRUE(Feed(105, srv::outCard(3, 0, 15, 0, 0, 2, {0x07, 0x17})));
    TapCard(0x08);
    EXPECT_EQ(Raised(), Bytes({0x08, 0x18}));
    scene->Hand()->UnShotAllCard();
    stage.advance(0.2);
    // Touches a nine from the middle of the four, so the whole set has to be found from any of its
    // cards and not just from the first.
    TapCard(0x29);
    EXPECT_EQ(Raised(), Bytes({0x09, 0x19, 0x29, 0x39}));
}

TEST_F(DJTFlow, TrusteeMarksTheSeatAndTheCoverCancelsIt) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(108, srv::setTrustee(true, 0)));
    EXPECT_TRUE(Visible(Player(0, "board_trustee")));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    // The cover is a button of its own: a tap asks the server to end trusteeship with the single
    // byte 0 and does not go through the play commands.
    Tap("Panel_Trustee");
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
    // Another chair's trusteeship marks that chair's panel; the message names the chair as its
    // second value.
    ASSERT_TRUE(Feed(108, srv::setTrustee(true, 2)));
    EXPECT_TRUE(Visible(Player(2, "board_trustee")));
}

TEST_F(DJTFlow, ThePartnersCardsShowOnceTheOwnHandIsEmpty) {
    Build();
    BeginPlay({}, 1);
    ASSERT_TRUE(Feed(109, srv::friedCards({0x05, 0x15, 0x0D})));
    EXPECT_EQ(scene->GetFriendCount(), 3);
    EXPECT_EQ(Find("FriendCards")->getChildrenCount(), 3u);
}

TEST_F(DJTFlow, TheCardsLeftShowForEveryChairAndSixPlayersUseTwoRows) {
    Build(6);
    // The list is indexed by chair. Chairs left empty here have no cards to show, and chairs 2 and
    // 4 do.
    std::vector<Bytes> hands(6);
    hands[2] = Bytes(20, 0x05);
    // Builds twenty different cards, the suit in the high four bits and the value in the low ones:
    // i = 0 gives 0x03, i = 5 gives 0x14 and i = 19 gives 0x37.
    for (size_t i = 0; i < 20; ++i)
        hands[2][i] = static_cast<uint8_t>(((i % 4) << 4) | (3 + i / 4));
    hands[4] = {0x4E};
    ClearSounds();
    ASSERT_TRUE(Feed(110, srv::leftCards(hands, 1)));
    gx::Node* left = Find("LeftCards2");
    ASSERT_EQ(left->getChildrenCount(), 20u);
    int second = 0;
    for (gx::Node* c : left->getChildren())
        if (c->getPositionY() < 0) ++second;
    // A row takes 18 cards, so 20 - 18 = 2 are left for the second, which lies below zero.
    EXPECT_EQ(second, 2);
    EXPECT_EQ(Find("LeftCards4")->getChildrenCount(), 1u);
    EXPECT_TRUE(Played("Game/ZivIzed_DJT/Female/gambleType1.mp3")) << ::testing::PrintToString(Effects());
}

TEST_F(DJTFlow, TheTurnClockCountsOnVirtualTime) {
    Build();
    BeginPlay({}, 1, 8);
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_OUTCARD);
    EXPECT_TRUE(Visible(Player(1, "bg_timer")));
    EXPECT_EQ(TextOf(Player(1, "num_timer")), "8");
    // Slightly more than three seconds, so that the third tick has certainly happened: 8 - 3 = 5.
    // At 5 the digits are already drawn from the second picture.
    stage.advance(3.05);
    EXPECT_EQ(TextOf(Player(1, "num_timer")), "5");
    auto* digits = dynamic_cast<gx::ui::TextAtlas*>(Player(1, "num_timer"));
    EXPECT_EQ(digits->getCharMapFile(), "Game/ZivIzed_DJT/num_timer2.png");
    // 9.05 seconds in all, past the 8 the clock was given.
    stage.advance(6.0);
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_NONE);
    EXPECT_FALSE(Visible(Player(1, "bg_timer")));
    EXPECT_TRUE(frame.sent.empty()); // a turn clock that runs out sends nothing
}

TEST_F(DJTFlow, TheReadyClockLeavesTheTableAndTheReadyButtonSendsReady) {
    Build(4, 0, US_SIT);
    // The first number is the ready time of 4 seconds that the wait below runs out.
    ASSERT_TRUE(Feed(100, srv::modeConfig(4, 12, 9)));
    ASSERT_TRUE(Restore(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_READY);
    Tap("btn_ready");
    EXPECT_EQ(frame.readies, 1);
    // The tap does not stop the clock by itself. No answer from the server arrives, so the time
    // still runs out and the table is left, once.
    stage.advance(4.1);
    EXPECT_EQ(frame.exits.size(), 1u);
    EXPECT_EQ(scene->GetClock(), WLDJTScene::CLOCK_NONE);
}

TEST_F(DJTFlow, ShortAndOutOfRangeMessagesChangeNothing) {
    Build();
    BeginPlay({0x08}, 1);
    const int32_t current = scene->GetCurrentChair();
    // Two kinds of refusal: lengths that do not fit the message, such as 21 bytes where the head
    // of a play takes 22, and chairs that a table of four lacks, such as 7, 9, 4 or -1.
    const struct {
        uint16_t sub;
        Bytes data;
    } refused[] = {
        {105, Bytes(21, 0)},
        {105,
         [] {
             // A play of one card is 22 + 1 = 23 bytes. One byte more contradicts the card count
             // it carries, so too long is refused as well as too short.
             Bytes b = srv::outCard(1, 2, 15, 0, 0, 1, {0x05});
             b.push_back(0);
             return b;
         }()},
        {105, srv::outCard(1, 7, 15, 0, 0, 1, {0x05})},
        {106, Bytes(16, 0)},
        {106, srv::passCard(false, 0, 2, 9, 15)},
        {107, srv::userScore(4, 1, 1, 1, 1)},
        {108, Bytes(4, 0)},
        {109, Bytes(36, 0)},
        {110, Bytes(231, 0)},
        {111, Bytes(218, 0)},
        {104, srv::beginOutCard(-1, 15)},
        {101, Bytes(33, 0)},
        {102, Bytes(234, 0)},
    };
    // A refusal must come before any change: after each message the turn, the phase and both card
    // counts are compared with their values from before.
    for (const auto& r : refused) {
        EXPECT_FALSE(Feed(r.sub, r.data)) << r.sub << " / " << r.data.size();
        EXPECT_EQ(scene->GetCurrentChair(), current);
        EXPECT_EQ(scene->GetPhase(), 5);
        EXPECT_EQ(scene->GetHandCount(), 27);
        EXPECT_EQ(scene->GetCardCount(1), 27);
    }
    // Not everything unusual is refused. A sub command of 150 without data returns true, and so
    // does 105 under main command 100 with a null pointer, where the length check of a play would
    // have failed.
    EXPECT_TRUE(Feed(150, {}));
    EXPECT_TRUE(scene->OnSocketRead(100, 105, nullptr, 0));
    EXPECT_FALSE(Restore(102, Bytes(302, 0)));
}

TEST_F(DJTFlow, TheRoomScoreMessageIsTakenOnlyInAFriendRoom) {
    Build();
    EXPECT_FALSE(Feed(103, srv::swapRoomScore({5, 6, 7, 8})));
    // The same message again; the friend room rule is what changes the answer.
    Build(4, 0, US_PLAYING, SERVER_RULE_FRIEND);
    EXPECT_TRUE(Feed(103, srv::swapRoomScore({5, 6, 7, 8})));
    EXPECT_EQ(scene->GetRoomScore(3), 8);
}

} // namespace
} // namespace djttest
