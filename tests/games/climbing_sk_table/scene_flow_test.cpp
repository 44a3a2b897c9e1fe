// The SK table following the server: the deal in each town, the lead, plays and passes with the out check
// and hints, trustee, partner and left cards, scores, bonuses, the mode and the no-bomb question.
#include "tests/games/climbing_sk_table/sk_table.h"

namespace sktest {
namespace {

// Pairs of fives, eights and tens. Hand27 completes them to a full hand of 27, and the tests below
// rely on these six cards being in it.
const Bytes kPairs = {0x05, 0x15, 0x08, 0x18, 0x0A, 0x1A};

// The deal is driven by the stage clock, so the hand is looked at twice: after one second, when it
// is partly dealt, and after 7.5 seconds, when it must be complete and in its final order.
TEST_F(SKTable, TheDealGrowsTheHandAndEndsSortedByTown) {
    // Where sortedWhileDealing is false the order in mid-deal is not checked, only the number of
    // cards.
    struct Case {
        int channel;
        uint32_t mode;
        bool sortedWhileDealing; // the new handler grows a sorted hand
        bool byCount;            // the finished hand grouped by count (mode 0)
    };
    for (const Case& c :
         {Case{kQuZhou, 1, false, false}, Case{kLiShui, 1, true, false}, Case{kLongYou, 2, true, false},
          Case{kShengZhou, 0, false, true}, Case{kXinChang, 1, false, false}}) {
        Build(c.channel);
        // The mode goes in before the dispatch, because the deal must already know it when it puts
        // the finished hand in order.
        ASSERT_TRUE(Feed(111, srv::int32Record(static_cast<int32_t>(c.mode))));
        Bytes hands[4];
        hands[0] = Hand27(kPairs);
        const uint8_t counts[4] = {27, 27, 27, 27};
        ASSERT_TRUE(Feed(100, srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts, 5, 20, 80)));
        EXPECT_EQ(scene->GetGameStatus(), sk::kStatusPlay);
        EXPECT_EQ(scene->GetPhase(), sk::kPhaseDeal);
        EXPECT_TRUE(Shown("board_dispatch"));
        // The pile has 108 cards because four hands of 27 are dealt from it.
        EXPECT_EQ(Children(Find("board_dispatch")), 108u + 4u); // the pile and the four seat marks
        stage.advance(1.0);
        // The bounds are loose on purpose of timing: at one second at least four cards and fewer
        // than 27 must be there, whatever the exact pace of the town's deal.
        const Bytes grown = Row();
        EXPECT_GE(grown.size(), 4u) << c.channel;
        EXPECT_LT(grown.size(), 27u) << c.channel;
        if (c.sortedWhileDealing) {
            Bytes sorted = grown;
            SKGameLogic::SortCardListDescend(sorted.data(), static_cast<uint8_t>(sorted.size()));
            EXPECT_EQ(grown, sorted) << c.channel;
        }
        stage.advance(6.5);
        // A wrong count stops the test here, before the order of the 27 cards is compared.
        ASSERT_EQ(Row().size(), 27u) << c.channel;
        Bytes expected = hands[0];
        if (c.byCount)
            SKGameLogic::SortCardListCount(expected.data(), 27);
        else
            SKGameLogic::SortCardListDescend(expected.data(), 27);
        EXPECT_EQ(Row(), expected) << c.channel;
        scene->removeFromParent();
    }
}

// The two holders named in the dispatch decide what is shown after the deal: one chair twice, two
// chairs, or none. The last part repeats the single-holder message in a no-action town, where the
// outcome differs.
TEST_F(SKTable, TheRevealedCardMarksItsHoldersOutsideTheNoActionTowns) {
    Build(kQuZhou);
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    // Sounds are recorded across the test, so the list is emptied before the message whose voices
    // are checked.
    ClearSounds();
    // One holder of both: the pair shows in that chair's play area.
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x2C, 40, 2, 2, 0, hands, counts, 1, 1, 10)));
    EXPECT_TRUE(Played("Game/QuZhou_SK/sound/Female/begin_dispatch.mp3"));
    stage.advance(3.0);
    EXPECT_EQ(OutCards(2), 2u);
    EXPECT_TRUE(Played("Game/QuZhou_SK/sound/Female/meFirstOut.mp3"));

    // Two holders: the revealed card and its twin stay on the pile as seat marks until the lead.
    Build(kQuZhou);
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x2C, 40, 1, 3, 0, hands, counts, 1, 1, 10)));
    stage.advance(3.0);
    // The pile is looked up again after Build, since a pointer from the previous scene would not
    // belong to this table.
    gx::Node* pile = Find("board_dispatch");
    ASSERT_NE(pile->getChildByTag(SKScene::kTagHolderBase + 1), nullptr);
    ASSERT_NE(pile->getChildByTag(SKScene::kTagHolderBase + 3), nullptr);
    // The lead ends the showing of the marks: both must be gone as soon as this message is
    // handled, without advancing the clock.
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    EXPECT_EQ(pile->getChildByTag(SKScene::kTagHolderBase + 1), nullptr);
    EXPECT_EQ(pile->getChildByTag(SKScene::kTagHolderBase + 3), nullptr);

    // No holders: no voice.
    Build(kQuZhou);
    ClearSounds();
    // Holders of -1 are valid, so the message is accepted and the deal runs; only the first-out
    // voice is left out.
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x2C, 40, -1, -1, 0, hands, counts, 1, 1, 10)));
    stage.advance(3.0);
    EXPECT_FALSE(PlayedPrefix("Game/QuZhou_SK/sound/Female/meFirstOut"));

    // The no-action towns play no first-out voice.
    Build(kShengZhou);
    ClearSounds();
    ASSERT_TRUE(Feed(100, srv::dispatchCard(0x2C, 40, 2, 2, 0, hands, counts, 1, 1, 10)));
    stage.advance(3.0);
    EXPECT_FALSE(PlayedPrefix("Game/ShengZhou_SK/sound/Female/meFirstOut"));
    EXPECT_EQ(OutCards(2), 0u);
    // The revealed card (dealt 41st) stays on the pile, tagged by the dealing order, until the lead.
    pile = Find("board_dispatch");
    // Position 40 counts from zero, which makes it the 41st card. 41 % 4 is 1, so the tag is the
    // base plus 1, although the message names chair 2 as the holder.
    gx::Node* revealed = pile->getChildByTag(SKScene::kTagHolderBase + 41 % 4);
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(dynamic_cast<SKPoker*>(revealed)->getCardData(), 0x2C);
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    EXPECT_EQ(pile->getChildByTag(SKScene::kTagHolderBase + 41 % 4), nullptr);
}

// Two states are tried: a table still waiting for its deal, and one in play where a half-applied
// message would show in the turn, the table, the counts, the mode or the texts.
TEST_F(SKTable, AShortOrBrokenMessageChangesNothing) {
    Build();
    Bytes hands[4];
    hands[0] = Hand27({});
    const uint8_t counts[4] = {27, 27, 27, 27};
    Bytes dispatch = srv::dispatchCard(0x21, 30, 1, 3, 0, hands, counts);
    // One byte less than the 132 the dispatch needs.
    dispatch.resize(131);
    EXPECT_FALSE(Feed(100, dispatch));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseReady);
    EXPECT_EQ(scene->GetGameStatus(), sk::kStatusFree);
    EXPECT_FALSE(Shown("board_dispatch"));

    // This sets the baseline the loop compares with: chair 1 to play, an empty table, 27 cards
    // with chair 1 and mode 1.
    DealAndLead(Hand27(kPairs), 1);
    struct Case {
        uint16_t sub;
        Bytes record;
    };
    const int64_t bonus[4] = {15, -5, -5, -5};
    const Bytes none[4];
    // The record still says two cards but has bytes for only one. Had it been applied, chair 1
    // would drop to 25 and the turn would move to chair 2.
    Bytes shortOut = srv::outCard(1, 2, 15, 0, {0x06, 0x16});
    shortOut.pop_back();
    Bytes shortPass = srv::passCard(2, 1, 15, true);
    shortPass.pop_back();
    Bytes shortBonus = srv::bombBonus(none, bonus);
    shortBonus.pop_back();
    Bytes shortScore = srv::userScore(1, 50, 1, 1, 1);
    shortScore.pop_back();
    // Short records stand next to full-length ones with an impossible chair (7, 9 and 6). Sub 105
    // gets four bytes of five, and 110 and 111 get fewer than the four bytes of their number.
    const Case cases[] = {{103, shortOut},     {103, srv::outCard(7, 2, 15, 0, {0x06})},
                          {104, shortPass},    {104, srv::passCard(2, 9, 15, true)},
                          {112, shortBonus},   {109, shortScore},
                          {105, {1, 1, 0, 0}}, {110, {1, 2}},
                          {111, {2}},          {117, srv::userCai(6, 1)}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Feed(c.sub, c.record)) << c.sub;
        EXPECT_EQ(scene->GetCurrentChair(), 1) << c.sub;
        EXPECT_EQ(scene->GetTableCount(), 0) << c.sub;
        EXPECT_EQ(scene->GetCardCount(1), 27) << c.sub;
        EXPECT_EQ(scene->GetMode(), 1u) << c.sub;
        EXPECT_EQ(OutCards(1), 0u) << c.sub;
        EXPECT_EQ(TextOf(Player(1, "score_get")), "0") << c.sub;
    }
    // Other main commands and unknown subs are let through untouched.
    EXPECT_TRUE(scene->OnSocketRead(100, 103, nullptr, 0));
    EXPECT_TRUE(Feed(250, {}));
}

// Which modes exist depends on the town: LiShui takes 2 but not 3, QuZhou takes 1 but not 0, while
// ShengZhou accepts 0 and XinChang even 9.
TEST_F(SKTable, TheModeInstallsTheTownsRules) {
    struct Case {
        int channel;
        uint32_t mode;
        bool made;
    };
    for (const Case& c :
         {Case{kQuZhou, 0, false}, Case{kQuZhou, 1, true}, Case{kLiShui, 2, true}, Case{kLiShui, 3, false},
          Case{kLongYou, 0, false}, Case{kShengZhou, 0, true}, Case{kXinChang, 9, true}}) {
        Build(c.channel);
        ASSERT_TRUE(Feed(111, srv::int32Record(static_cast<int32_t>(c.mode))));
        EXPECT_EQ(scene->GetLogic() != nullptr, c.made) << c.channel << " " << c.mode;
        // The mode number is kept even when no rules could be made for it, so a caller has to test
        // GetLogic() for null and cannot go by the mode.
        EXPECT_EQ(scene->GetMode(), c.mode);
    }
    // A later mode replaces the rules; an impossible one removes them.
    Build(kLiShui);
    ASSERT_TRUE(Feed(111, srv::int32Record(1)));
    // The message is accepted, yet the rules of mode 1 must not survive it; otherwise plays would
    // be judged by a mode the server has left.
    ASSERT_TRUE(Feed(111, srv::int32Record(5)));
    EXPECT_EQ(scene->GetLogic(), nullptr);
}

TEST_F(SKTable, TheLeadShowsCountsAndOffersTheLeaderAFreePlay) {
    Build();
    DealAndLead(Hand27(kPairs), 0);
    EXPECT_EQ(scene->GetPhase(), sk::kPhasePlay);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    // Out is off because no card is picked yet, and pass is off because a leader has nothing to
    // pass on.
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_TRUE(Shown("Btns_CardSort"));
    EXPECT_TRUE(Shown("nodeTurnScore"));
    // Hints are already searched for an empty table, so the hint button has something to offer the
    // leader.
    EXPECT_GT(scene->GetHints().searchCount, 0);
    for (int s = 1; s < 4; ++s) {
        EXPECT_EQ(TextOf(Player(s, "num_cardleft")), "27");
        EXPECT_TRUE(Visible(Player(s, "cardback")));
        EXPECT_TRUE(Visible(Player(s, "score_get")));
    }
    EXPECT_TRUE(Visible(Player(0, "bg_timer")));
    // My own cards are off the recorder.
    EXPECT_LT(scene->GetRecorderCount(5), 8);

    Build();
    DealAndLead(Hand27(kPairs), 2);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Visible(Player(2, "bg_timer")));
}

// The three plays follow one another on the same table, and the numbers checked in one step depend
// on the steps before it.
TEST_F(SKTable, PlaysMoveCountsTheTableAndTheButtons) {
    Build();
    DealAndLead(Hand27(kPairs), 3);
    ClearSounds();
    // Seat 3 leads a pair of sixes; I play next.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(3), Chair(0), 15, 0, {0x26, 0x36})));
    EXPECT_EQ(OutCards(3), 2u);
    // 27 less the pair is 25, both in the scene's count and in the text on the seat.
    EXPECT_EQ(scene->GetCardCount(Chair(3)), 25);
    EXPECT_EQ(TextOf(Player(3, "num_cardleft")), "25");
    EXPECT_EQ(scene->GetTableCount(), 2);
    EXPECT_EQ(scene->GetCurrentChair(), Chair(0));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    EXPECT_FALSE(Enabled("btn_out"));
    EXPECT_GT(scene->GetHints().searchCount, 0);
    EXPECT_TRUE(PlayedPrefix("Game/LiShui_SK/sound/")) << "the pair is voiced";
    EXPECT_EQ(scene->GetRecorderCount(6), 2); // eight less my four and the two played

    // I answer with the pair of eights: my hand shrinks, the seat's play shows.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(1), 15, 0, {0x18, 0x08})));
    EXPECT_EQ(scene->GetHandCount(), 25);
    EXPECT_EQ(Row().size(), 25u);
    const Bytes row = Row();
    // The eights are removed by their card bytes, so 0x08 may no longer be found in the row. A
    // count of 25 alone would not show that the right cards went.
    EXPECT_EQ(std::count(row.begin(), row.end(), 0x08), 0);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_EQ(OutCards(0), 2u);
    EXPECT_EQ(OutCards(1), 0u);

    // A play that comes back to its player: he leads again, on his own clock, onto an empty table.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(1), 15, 0, {0x2D, 0x3D})));
    EXPECT_EQ(scene->GetCurrentChair(), Chair(1));
    EXPECT_EQ(scene->GetTableCount(), 0);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Visible(Player(s, "bg_timer")), s == 1) << s;
}

// The own play coming back to the own chair (nobody could beat it) is an own lead: the turn stays, the
// hints are those of an empty table, the out button plays, and no pass goes out for him.
TEST_F(SKTable, APlayThatComesBackToTheOwnChairIsAnOwnLead) {
    Build();
    DealAndLead(Hand27(kPairs), 0);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(0), 15, 0, {0x18, 0x08})));
    EXPECT_EQ(scene->GetCurrentChair(), Chair(0));
    EXPECT_EQ(scene->GetTableCount(), 0);
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Enabled("btn_pass"));
    EXPECT_GT(scene->GetHints().searchCount, 0);
    // Earlier requests are dropped, so the checks below count only what these clicks send.
    frame.sent.clear();
    // The pass button is disabled, so its handler is called directly: it has to refuse for a
    // leader by itself and not lean on the button's state.
    scene->OnPassBtnClick();
    ASSERT_TRUE(gxtest::tapNode(Find("btn_hint")));
    EXPECT_TRUE(frame.of(sk::SUB_C_PASS_CARD).empty());
    // The hint has raised cards. They are lowered first, so that the tap leaves only the one five
    // picked.
    scene->Hand().UnShotAllCard();
    TapCard(0x15);
    ASSERT_TRUE(Enabled("btn_out"));
    ASSERT_TRUE(gxtest::tapNode(Find("btn_out")));
    ASSERT_EQ(frame.of(sk::SUB_C_OUT_CARD).size(), 1u);
    EXPECT_TRUE(frame.of(sk::SUB_C_PASS_CARD).empty());
}

// The turn runs from seat 2 to 1 and then to 0. A pass that keeps the round must leave the card to
// beat on the table, and one that opens a new round must clear it.
TEST_F(SKTable, PassesMarkTheSeatAndANewRoundTakesThePassAway) {
    Build();
    DealAndLead(Hand27(kPairs), 2);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(2), Chair(1), 15, 0, {0x03})));
    ClearSounds();
    ASSERT_TRUE(Feed(104, srv::passCard(Chair(0), Chair(1), 15, false)));
    EXPECT_TRUE(Visible(Player(1, "icon_pass")));
    EXPECT_TRUE(PlayedPrefix("Game/LiShui_SK/sound/"));
    EXPECT_TRUE(Shown("Btns_CardShot"));
    EXPECT_TRUE(Enabled("btn_pass"));
    // The single card from seat 2 still has to be beaten, so the pass leaves the table count at 1.
    EXPECT_EQ(scene->GetTableCount(), 1);

    // Everybody passed: I lead, and a leader cannot pass.
    ASSERT_TRUE(Feed(104, srv::passCard(Chair(0), Chair(3), 15, true)));
    EXPECT_EQ(scene->GetTableCount(), 0);
    EXPECT_FALSE(Enabled("btn_pass"));
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(OutCards(s), 0u) << s;
}

// Trustee changes are shown only when the server reports them: a tap on the panel sends a request
// with byte 0 to switch it off, and the panel waits for the answer.
TEST_F(SKTable, TrusteeShowsOnTheSeatAndMyPanel) {
    Build();
    ASSERT_TRUE(Feed(105, srv::setTrustee(true, Chair(2))));
    EXPECT_TRUE(Visible(Player(2, "board_trustee")));
    EXPECT_FALSE(Shown("Panel_Trustee"));
    ASSERT_TRUE(Feed(105, srv::setTrustee(true, Chair(0))));
    EXPECT_TRUE(Shown("Panel_Trustee"));
    Tap("Panel_Trustee");
    ASSERT_EQ(Sent(30).size(), 1u);
    EXPECT_EQ(Sent(30)[0].data, Bytes({0}));
    EXPECT_TRUE(Shown("Panel_Trustee")); // until the server says so
    ASSERT_TRUE(Feed(105, srv::setTrustee(false, Chair(0))));
    EXPECT_FALSE(Shown("Panel_Trustee"));
}

TEST_F(SKTable, MyPartnersCardsShrinkOnlyWithMyPartnersPlays) {
    Build();
    DealAndLead(Hand27(kPairs), 0);
    // I go out with everything (the server decides; the table follows).
    Bytes all = Hand27(kPairs);
    // Playing all 27 cards with rank 1 makes me the first out, which sets the first chair and
    // picks the picture hint_rank1.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(3), 15, 1, Bytes(all.begin(), all.begin() + 27))));
    EXPECT_EQ(scene->GetHandCount(), 0);
    EXPECT_TRUE(Visible(Player(0, "hint_order")));
    EXPECT_EQ(Picture(Player(0, "hint_order")), "Game/LiShui_SK/res/hint_rank1.png");
    EXPECT_EQ(scene->GetFirstChair(), Chair(0));
    ASSERT_TRUE(Feed(106, srv::friendCards({0x07, 0x17, 0x0C, 0x2C})));
    EXPECT_EQ(scene->GetFriendCount(), 4);
    EXPECT_EQ(Children(Find("FriendCards")), 4u);
    // Seat 3 plays 0x0C, a byte that is also among the partner's cards. The pack can hold the same
    // card twice, so matching bytes is not enough: the player's seat decides, and the count stays
    // at 4.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(3), Chair(2), 15, 0, {0x0C})));
    EXPECT_EQ(scene->GetFriendCount(), 4);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(2), Chair(1), 15, 0, {0x2C})));
    EXPECT_EQ(scene->GetFriendCount(), 3);
    EXPECT_EQ(Children(Find("FriendCards")), 3u);
}

TEST_F(SKTable, LeftCardsShowTheRemainingHands) {
    Build();
    DealAndLead(Hand27(kPairs), 0);
    ClearSounds();
    // Seats 0 and 2 have nothing left. My own row must still be emptied, because the remaining
    // hands take over from the cards in play.
    const Bytes left[4] = {{}, {0x01, 0x4F}, {}, {0x09, 0x19, 0x29}};
    // The last argument is the kind of ending, and 3 selects the double voice.
    ASSERT_TRUE(Feed(107, srv::leftCards(left, 3)));
    EXPECT_TRUE(Played("Game/LiShui_SK/sound/Female/balance_double.mp3"));
    EXPECT_EQ(Row().size(), 0u);
    EXPECT_EQ(Children(Find("LeftCards1")), 2u);
    EXPECT_EQ(Children(Find("LeftCards3")), 3u);
    EXPECT_FALSE(Shown("Btns_CardShot"));
    EXPECT_FALSE(Visible(Player(1, "cardback")));
}

// The first part covers a town with seat counters, the second a town where a team board takes
// their place.
TEST_F(SKTable, ScoresCountersAndTheFirstScoreBoard) {
    Build(kLiShui);
    // The three counts are fives, tens and kings. A count of 0 hides its number, so num_k is not
    // visible while the other two are.
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(1), 45, 3, 12, 0)));
    EXPECT_EQ(scene->GetPoints(1), 45);
    EXPECT_EQ(TextOf(Player(1, "score_get")), "45");
    EXPECT_TRUE(Visible(Player(1, "node_510k")));
    EXPECT_TRUE(Visible(Player(1, "num_5")));
    EXPECT_EQ(TextOf(Player(1, "num_10")), "12");
    EXPECT_FALSE(Visible(Player(1, "num_k")));
    ASSERT_TRUE(Feed(110, srv::int32Record(35)));
    EXPECT_EQ(TextOf("num_turnScore"), "35");

    // Towns 2 and 4 show the first-out team board and no counters.
    Build(kXinChang);
    DealAndLead(Hand27(kPairs), 1);
    // Rank 1 makes chair 1 the first out, so his team is chairs 1 and 3, and the board adds up
    // their points.
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(0), 15, 1, {0x03})));
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(1), 35, 1, 1, 1)));
    ASSERT_TRUE(Feed(109, srv::userScore(Chair(3), 40, 1, 1, 1)));
    EXPECT_TRUE(Shown("board_firstscore"));
    // The digits are separate texts with the highest in number 2: 35 + 40 = 75 is shown as 0, 7
    // and 5.
    EXPECT_EQ(TextOf("num_firstscore2"), "0");
    EXPECT_EQ(TextOf("num_firstscore1"), "7");
    EXPECT_EQ(TextOf("num_firstscore0"), "5");
    EXPECT_FALSE(Visible(Player(1, "node_510k")));
}

TEST_F(SKTable, BonusesAndScoreBoardsFlashWhereTheTownShowsThem) {
    Build(kLiShui);
    const Bytes bombs[4] = {{}, {0x05, 0x15, 0x25, 0x35}, {}, {}};
    const int64_t bonus[4] = {-5, 15, -5, -5};
    ASSERT_TRUE(Feed(112, srv::bombBonus(bombs, bonus)));
    // The four bomb cards are laid out in the same node that the left cards use.
    EXPECT_EQ(Children(Find("LeftCards1")), 4u);
    EXPECT_EQ(TextOf(Player(1, "bomb_bonus")), "+15");
    EXPECT_EQ(TextOf(Player(0, "bomb_bonus")), "-5");

    // The message carries what one opponent pays. Seat 2 collects it from three players, 3 * 5 =
    // 15, and the others show -5.
    ASSERT_TRUE(Feed(116, srv::outBonusBomb(5, Chair(2), 0)));
    EXPECT_EQ(TextOf(Player(2, "bomb_bonus")), "+15");
    EXPECT_EQ(TextOf(Player(3, "bomb_bonus")), "-5");

    ASSERT_TRUE(Feed(115, srv::bombScore(2, 3, 4)));
    // No deal was fed to this table, so it is the score message itself that has put it into play.
    EXPECT_EQ(scene->GetGameStatus(), sk::kStatusPlay);
    EXPECT_EQ(TextOf("num_win"), "2");
    EXPECT_EQ(TextOf("num_lose"), "3");
    EXPECT_EQ(TextOf("num_cont"), "4");

    ASSERT_TRUE(Feed(117, srv::userCai(Chair(3), 2)));
    EXPECT_TRUE(Visible(Player(3, "img_hua")));
    EXPECT_EQ(TextOf(Player(3, "text_hua")), "X2");

    // Town 4 flashes the board label whatever the continue count; town 2 only when it is positive.
    for (auto [channel, cont, flashed] : {std::tuple{kXinChang, 0, true}, std::tuple{kShengZhou, 0, false},
                                          std::tuple{kShengZhou, 3, true}}) {
        Build(channel);
        ASSERT_TRUE(Feed(115, srv::bombScore(1, 1, cont)));
        // The label is fetched as a direct child of the panel, because the seats have nodes named
        // bomb_bonus too.
        gx::Node* label = Find("Panel_CardBoards")->getChildByName("bomb_bonus");
        ASSERT_NE(label, nullptr);
        // The flash runs on the stage clock, so a short step is needed before its visibility can
        // be judged.
        stage.advance(0.1);
        EXPECT_EQ(label->isVisible(), flashed) << channel << " " << cont;
    }
    // Towns 2 and 4 show the cai label instead of the seat bonus.
    Build(kShengZhou);
    ASSERT_TRUE(Feed(116, srv::outBonusBomb(5, Chair(2), 3)));
    EXPECT_EQ(TextOf("bomb_cai"), "X 3");
    // The seat label must stay empty here, although the same message filled it with +15 in LiShui.
    EXPECT_EQ(TextOf(Player(2, "bomb_bonus")), "");
}

TEST_F(SKTable, TheNoBombQuestionListsTheAskedAndTakesMyAnswer) {
    Build(kQuZhou);
    // Chairs 0 and 2 are asked. They fill the slots player0 and player1 one after the other, so a
    // slot number is not a chair number.
    const uint8_t flags[4] = {1, 0, 1, 0};
    ASSERT_TRUE(Feed(113, srv::nobombNotify(flags)));
    EXPECT_EQ(scene->GetPhase(), sk::kPhaseNoBomb);
    EXPECT_TRUE(Shown("Panel_NoBomb"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "player0"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "player1"));
    EXPECT_TRUE(Shown("Panel_NoBomb", "btn_nobomb"));
    // To continue sends 0 and takes the buttons away, but the panel stays until message 114 closes
    // it. The other answer, below, sends 1 and closes the panel at once.
    Tap("Panel_NoBomb", "btn_continue");
    ASSERT_EQ(Sent(40).size(), 1u);
    EXPECT_EQ(Sent(40)[0].data, Bytes({0}));
    EXPECT_TRUE(Shown("Panel_NoBomb"));
    EXPECT_FALSE(Shown("Panel_NoBomb", "btn_nobomb"));
    ASSERT_TRUE(Feed(114, {}));
    EXPECT_FALSE(Shown("Panel_NoBomb"));

    ASSERT_TRUE(Feed(113, srv::nobombNotify(flags)));
    Tap("Panel_NoBomb", "btn_nobomb");
    // The first answer is still in the list of sent requests, so the new one is the second entry.
    ASSERT_EQ(Sent(40).size(), 2u);
    EXPECT_EQ(Sent(40)[1].data, Bytes({1}));
    EXPECT_FALSE(Shown("Panel_NoBomb"));

    // LiShui only speaks.
    Build(kLiShui);
    ClearSounds();
    ASSERT_TRUE(Feed(113, srv::nobombNotify(flags)));
    EXPECT_FALSE(Shown("Panel_NoBomb"));
    EXPECT_TRUE(PlayedPrefix("Game/LiShui_SK/sound/Female/zaofan"));
}

TEST_F(SKTable, FriendRoomScoresAreKeptOnlyInAFriendRoom) {
    const int64_t totals[4] = {5, -5, 12, -12};
    Build();
    // The record is complete, so the refusal comes from the room type alone.
    EXPECT_FALSE(Feed(101, srv::swapRoomScore(totals)));
    Build(kLiShui, 0, US_PLAYING, {}, SERVER_RULE_FRIEND);
    ASSERT_TRUE(Feed(101, srv::swapRoomScore(totals)));
    EXPECT_EQ(scene->GetRoomScores()[2], 12);
    // The totals are only stored when they arrive; after the lead they stand in the seats' coin
    // texts, with a plus sign on gains.
    ASSERT_TRUE(Feed(102, srv::beginOutCard(0, 15)));
    EXPECT_EQ(TextOf(Player(1, "num_coin")), "-5");
    EXPECT_EQ(TextOf(Player(2, "num_coin")), "+12");
}

} // namespace
} // namespace sktest
