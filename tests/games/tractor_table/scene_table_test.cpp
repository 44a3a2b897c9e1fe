// The tractor tables as the frame sees them: building from the factory, the layouts, the dispatch of
// main-200 messages, the mode configuration and the deal.
#include "tests/games/tractor_table/table_fixture.h"

#include "tests/support/layout_check.h"

namespace tractortest {
namespace {

// Checks the card tables from outside: the layout files must hold the nodes the table looks up,
// and a scene made through Build must react rightly to the server messages handed to it by Feed.
// The first test reads layouts only; the others share the fixture's scene, frame and stage, so
// Build comes before any Feed or Find. Deals are animated, so those tests move time on by hand
// with stage.advance and look at the state between steps. Tests that loop over several games take
// each scene off its parent before building the next.
TEST(TractorLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    struct File {
        const char* file;
        int chairs;
        int bottom;
        bool riridi;
    };
    for (const File& f : {File{"Game/RazevUrud_HW/RazevUrudHWScene4P.csb", 4, 8, false},
                          File{"Game/RazevUrud_HW/RazevUrudHWScene3P.csb", 3, 9, false},
                          File{"Game/RiriDi_HW/RiriDiHWScene.csb", 3, 6, true}}) {
        SCOPED_TRACE(f.file);
        // A path need not start at the top of the layout: board_lastturn is looked up as a child
        // of Panel_Players and also serves as the start of board_lastturn/cards0.
        std::vector<gxtest::NameLookup> names;
        for (const char* n : {"Panel_bg/btn_voice",
                              "Panel_bg/btn_lucky",
                              "Panel_Trustee",
                              "Panel_CardBoards/board_dispatch",
                              "Panel_CardBoards/board_hand",
                              "Panel_Players/btn_ready",
                              "Panel_Players/btn_out",
                              "Panel_Players/btn_bottom",
                              "Panel_Players/btn_lastturn",
                              "Panel_Players/board_hintscorecards",
                              "board_gambleInfo/num_callscore",
                              "board_gambleInfo/img_pluscolor",
                              "board_gambleInfo/btn_showscorecards3",
                              "board_gambleInfo/num_bankerscore2",
                              "board_gambleInfo/num_plyerscore0",
                              "board_privateinfo/numRoundCur",
                              "board_privateinfo/numRoundCur2",
                              "board_privateinfo/numRoundTotal",
                              "board_privateinfo/symbolDivide",
                              "board_privateinfo/numTimeOutCard",
                              "board_privateinfo/wordRound2",
                              "Panel_Players/btn_showscorecards",
                              "Panel_Players/board_lastturn",
                              "board_outscorecards/card3_5",
                              "Panel_CallScore/hint_waitcall",
                              "call_btns/btn_nocall",
                              "call_btns/btn_call",
                              "board_callscore/num_score",
                              "board_callscore/btn_add",
                              "board_callscore/btn_reduce",
                              "Panel_SwapBottom/hint_waitswap",
                              "Panel_SwapBottom/board_bottom",
                              "Panel_SwapBottom/board_bottom/btn_swap",
                              "hint_cover/num_inserted",
                              "Panel_PlusChoice/hint_waitChoice",
                              "board_choice/card_color3",
                              "board_choice/boder_colorchoice",
                              "board_choice/btn_choose",
                              "Panel_Balance/count_down",
                              "Panel_Balance/btn_quit",
                              "Panel_Balance/btn_share",
                              "Panel_Balance/btn_changetable",
                              "Panel_Balance/btn_continue",
                              "Panel_Balance/titile_winlose",
                              "Panel_Balance/num_callscore",
                              "Panel_Balance/num_bankerscore",
                              "Panel_Balance/num_plyerscore",
                              "Panel_Balance/num_basescore",
                              "Panel_Balance/hint_guang",
                              "Panel_Balance/word_sum",
                              "Panel_Balance/hint_bankrupt",
                              "board_lastturn/cards0",
                              "board_outnum0/data_num"})
            names.push_back(gxtest::seek(n));
        // Card nodes count from 0, so the last one is bottom - 1: cardpos7 for a bottom of 8,
        // cardpos8 for 9, cardpos5 for 6. Only this highest index is looked up, in the play panel
        // and in the swap panel, which is enough to catch a layout with too few places.
        names.push_back(gxtest::seek("Panel_Players/board_bottom/cardpos" + std::to_string(f.bottom - 1)));
        names.push_back(gxtest::seek("Panel_SwapBottom/board_bottom/card" + std::to_string(f.bottom - 1)));
        // The two kinds of table share the long list above and differ in these names. A node that
        // only one kind uses belongs in its branch, otherwise the test would demand it of a layout
        // that has no need of it.
        if (f.riridi) {
            for (const char* n :
                 {"Panel_Balance/num_winlose", "Panel_Balance/unit_winlose", "Panel_Players/btn_xianshang",
                  "node_grabbottom/num_grabscore", "node_grabbottom/word_holdbottom",
                  "board_gambleInfo/plyerBreakHeart5_1", "board_gambleInfo/bankerBreakHeart5_0"})
                names.push_back(gxtest::seek(n));
        } else {
            names.push_back(gxtest::seek("Panel_SwapBottom/board_bottom/btn_capitulation"));
        }
        // Seats run from 0 to chairs - 1, so the three-chair layouts are not asked for a player3.
        for (int v = 0; v < f.chairs; ++v) {
            const std::string seat = "Panel_Players/player" + std::to_string(v) + "/";
            for (const char* n : {"img_head/bg_timer/num_timer", "btn_head", "nick", "num_coin", "icon_coin",
                                  "get_score", "plus_color", "icon_banker", "icon_ready", "board_trustee"})
                names.push_back(gxtest::seek(seat + n));
            // Here the node hangs under each seat; for the other kind the matching names sit in
            // board_gambleInfo and are listed above.
            if (!f.riridi) names.push_back(gxtest::seek(seat + "breakHeart5_1"));
            const std::string row = "Panel_Balance/player" + std::to_string(v) + "/";
            for (const char* n : {"icon_banker", "nick", "word_self", "num_cardTai", "num_BreakHeart5Tai",
                                  "num_TotalTail", "icon_bankrupt", "num_privateSum"})
                names.push_back(gxtest::seek(row + n));
            if (f.riridi) names.push_back(gxtest::seek(row + "num_ThrowFailTai"));
            names.push_back(gxtest::seek("board_lastturn/cards" + std::to_string(v)));
            const std::string v_ = std::to_string(v);
            for (const std::string& n :
                 {"board_out" + v_, "board_outnum" + v_, "revolutionCards" + v_, "board_dispatch/toPos" + v_,
                  "hint_callscore" + v_ + "/num_score", "hint_nocall" + v_, "Panel_bg/chat_msg" + v_})
                names.push_back(gxtest::seek(n));
        }
        // EXPECT rather than ASSERT lets the loop go on, so one run reports on all three layouts;
        // the trace tells which file failed.
        EXPECT_TRUE(gxtest::layoutHasNames(f.file, names));
    }
}

TEST_F(TractorTable, TheFactoryBuildsEachTableForItsKind) {
    // The pile is what the players are dealt, hand times chairs, without the bottom: 25 * 4 = 100,
    // 33 * 3 = 99 and 52 * 3 = 156. A change to a hand size has to change the pile with it.
    struct Case {
        Game game;
        int hand, bottom, pile;
        const char* layout;
    };
    for (const Case& c :
         {Case{kRazev4, 25, 8, 100, "RazevUrudHWScene4P"}, Case{kRazev3, 33, 9, 99, "RazevUrudHWScene3P"},
          Case{kRiriDi, 52, 6, 156, "RiriDiHWScene"}}) {
        SCOPED_TRACE(c.game.name);
        Build(c.game);
        EXPECT_EQ(scene->GetRoot()->getName(), c.layout);
        EXPECT_EQ(scene->GetChairCount(), c.game.chairs);
        EXPECT_EQ(scene->GetHandSize(), c.hand);
        EXPECT_EQ(scene->GetBottomSize(), c.bottom);
        EXPECT_EQ(scene->GetPileCount(), c.pile);
        // The scene hands the frame its own root as parent for the common controls, at depth 1,
        // with the background panel as anchor.
        EXPECT_EQ(frame.commParent, scene->GetRoot());
        EXPECT_EQ(frame.commZ, 1);
        EXPECT_EQ(frame.commAnchor, Find("Panel_bg"));
        EXPECT_EQ(scene->GetSceneStatus(), 0);
        EXPECT_EQ(scene->GetPhase(), 0);
        const int defaults[] = {15, 15, 60, 60, 15, 15};
        for (int clock = 0; clock < 6; ++clock)
            EXPECT_EQ(scene->GetClockSetting(clock), defaults[clock]);
        // A fresh table already has clocks 0 and 5 at their full setting of 15, while clock 1
        // reads -1 although its setting is 15 too. The setting and the time left are therefore
        // separate values.
        EXPECT_EQ(scene->GetClockLeft(0), 15);
        EXPECT_EQ(scene->GetClockLeft(1), -1);
        EXPECT_EQ(scene->GetClockLeft(5), 15);
        for (const char* hidden :
             {"Panel_Trustee", "board_dispatch", "btn_ready", "board_gambleInfo", "hint_waitcall",
              "call_btns", "hint_callscore0", "hint_nocall1", "board_outnum0"})
            EXPECT_FALSE(Shown(hidden)) << hidden;
        EXPECT_FALSE(Shown(Seat(0, "icon_ready")));
        EXPECT_EQ(scene->GetChatBtnPos(), gx::Vec2(1279.5f, 343.f));
        EXPECT_EQ(scene->GetVoiceBtnPos(), Find("btn_voice")->getPosition());
        // Takes this table off the stage before the next pass builds another one into the same
        // fixture.
        scene->removeFromParent();
    }
}

// No layout fits a room of five: the factory makes no game of it, and the frame is left without one.
TEST_F(TractorTable, ARoomOfAnotherChairCountGetsNoGame) {
    Build(kRazev4);
    // The four-chair call is the control: with the same kind accepted here, the refusal below can
    // only come from the chair count.
    EXPECT_TRUE(FactoryMakes(68, 4));
    EXPECT_FALSE(FactoryMakes(68, 5));
}

TEST_F(TractorTable, SubsWithoutAHandlerAreTakenAndChangeNothing) {
    for (const Game& g : {kRazev4, kRiriDi}) {
        SCOPED_TRACE(g.name);
        Build(g);
        // The body is long and has no zero byte, so a handler that did read it would be likely to
        // leave a visible trace in the clock, phase or status checks below.
        const Bytes junk(200, 0x01);
        std::vector<uint16_t> subs = {0, 99, 118, 500};
        // These three are tried only on games of kind 68; the other numbers are tried on both
        // kinds.
        if (g.kind == 68) subs.insert(subs.end(), {110, 116, 117});
        for (uint16_t sub : subs)
            EXPECT_TRUE(Feed(sub, junk)) << sub;
        // A well-formed mode configuration sent under main 100 instead of 200. Were it read, clock
        // 0 would become 1 instead of staying at 15. The call still returns true, so a foreign
        // message counts as taken and not as an error.
        Bytes copy = srv::modeConfig(1, 2, 3, 4, 5, 6);
        EXPECT_TRUE(scene->OnSocketRead(100, 100, copy.data(), static_cast<uint16_t>(copy.size())));
        EXPECT_EQ(scene->GetClockSetting(0), 15) << "only main 200 is read";
        EXPECT_EQ(scene->GetPhase(), 0);
        EXPECT_EQ(scene->GetSceneStatus(), 0);
        scene->removeFromParent();
    }
}

TEST_F(TractorTable, ModeConfigSetsTheClocksAndShowsTheirSeconds) {
    // The rule decides which label shows a clock: without it count_down shows the last value sent,
    // 14, and with the friend rule numTimeOutCard shows the one before, 13.
    struct Case {
        uint32_t rule;
        const char* parent;
        const char* node;
        const char* text;
    };
    for (const Case& c : {Case{0, "Panel_Balance", "count_down", "14"},
                          Case{SERVER_RULE_FRIEND, "board_privateinfo", "numTimeOutCard", "13"}}) {
        Build(kRazev4, 0, c.rule);
        // Remembers the text of the label that this rule does not use. It must be read before the
        // message is fed, since the check at the end of the pass wants it unchanged.
        const std::string other = c.rule ? TextOf(Find("Panel_Balance", "count_down"))
                                         : TextOf(Find("board_privateinfo", "numTimeOutCard"));
        // A body cut to 23 bytes has to be refused before anything is stored: clock 0 still reads
        // 15, not 11.
        EXPECT_FALSE(Feed(100, Cut(srv::modeConfig(11, 12, 61, 62, 13, 14), 23)));
        EXPECT_EQ(scene->GetClockSetting(0), 15);
        EXPECT_TRUE(Feed(100, srv::modeConfig(11, 12, 61, 62, 13, 14)));
        const int seconds[] = {11, 12, 61, 62, 13, 14};
        for (int clock = 0; clock < 6; ++clock)
            EXPECT_EQ(scene->GetClockSetting(clock), seconds[clock]);
        // The new settings also reach the clocks' time left, so a clock does not keep the 15 it
        // was built with.
        EXPECT_EQ(scene->GetClockLeft(0), 11);
        EXPECT_EQ(scene->GetClockLeft(5), 14);
        EXPECT_EQ(TextOf(Find(c.parent, c.node)), c.text);
        const std::string otherNow = c.rule ? TextOf(Find("Panel_Balance", "count_down"))
                                            : TextOf(Find("board_privateinfo", "numTimeOutCard"));
        EXPECT_EQ(otherNow, other);
        scene->removeFromParent();
    }
}

TEST_F(TractorTable, TheDealFliesThePileAndFillsTheSortedHand) {
    // pileSeconds is the number of pile cards times the flight step: 100 * 0.025 = 2.5 s, 99 *
    // 0.033333 = about 3.3 s and 156 * 0.025 = 3.9 s. It has to follow the steps used by the
    // scene, or the checks at the end of the deal come too early.
    struct Case {
        Game game;
        double pileSeconds;
    };
    for (const Case& c :
         {Case{kRazev4, 100 * 0.025}, Case{kRazev3, 99 * 0.033333}, Case{kRiriDi, 156 * 0.025}}) {
        SCOPED_TRACE(c.game.name);
        Build(c.game, 1);
        const int hand = scene->GetHandSize();
        // Forgets the sounds made while building, so the voice found below must come from the
        // deal.
        ClearSounds();
        EXPECT_FALSE(Feed(
            101, Cut(srv::dispatchCard(Shape(), 5, 2, 0x4F, Hands(hand)), c.game.kind == 150 ? 171 : 148)))
            << "a short deal is refused";
        EXPECT_EQ(scene->GetPhase(), 0);
        // The icon is hidden on a fresh table, so it is shown by hand first; otherwise the check
        // that the deal hides it would pass without the deal doing anything.
        Seat(0, "icon_ready")->setVisible(true);
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 5, 2, 0x4F, Hands(hand))));
        EXPECT_EQ(scene->GetSceneStatus(), 102);
        EXPECT_EQ(scene->GetPhase(), 2);
        EXPECT_FALSE(Shown(Seat(0, "icon_ready")));
        EXPECT_TRUE(Shown("board_gambleInfo"));
        EXPECT_FALSE(Shown("board_gambleInfo", "img_pluscolor")) << "no trump is chosen yet";
        for (const char* pointer : {"btn_showscorecards1", "btn_showscorecards2", "btn_showscorecards3"})
            EXPECT_FALSE(Shown("board_gambleInfo", pointer)) << pointer;
        EXPECT_TRUE(Shown("btn_showscorecards"));
        EXPECT_TRUE(Shown("board_dispatch"));
        // The count for chair 2 is complete as soon as the message is handled, while the player's
        // own row still grows card by card. Code that needs the cards on show must ask the row,
        // not this count.
        EXPECT_EQ(scene->GetHandCount(2), hand);
        // Chair 1 is a woman.
        const std::string voice =
            c.game.kind == 150 ? "Game/RiriDi_HW/Sound/Female/" : "Game/RazevUrud_HW/Female/";
        EXPECT_TRUE(Played(voice + "begin_dispatch.mp3"));
        EXPECT_EQ(scene->HandRow().GetCardCount(), 1) << "the first card at once";
        // Index 1 is the player's own chair, as given to Build. The first card shown is the first
        // in the message's order; the row is compared in sorted order only after the deal.
        EXPECT_EQ(scene->HandRow().GetCards()[0], Hands(hand)[1][0]);
        // The face-up card lies at index 5 of the pile.
        gx::Node* pile = scene->PileRow().GetPanel();
        // Pile sprites carry their index as tag. The ASSERT stops the test here if the card is
        // absent, because the next line goes through the pointer.
        ASSERT_NE(pile->getChildByTag(5), nullptr);
        EXPECT_EQ(dynamic_cast<Poker*>(pile->getChildByTag(5))->getCardData(), 0x4F);
        // The first card went to the start chair, the next to the chair before it.
        EXPECT_EQ(scene->GetDealChair(), 1);
        // Half a second lands in the middle of even the shortest deal, so the row must hold more
        // than three cards but not yet the whole hand.
        stage.advance(0.5);
        EXPECT_GT(scene->HandRow().GetCardCount(), 3);
        EXPECT_LT(scene->HandRow().GetCardCount(), hand);
        // Allows a tenth of a second per hand card plus the whole pile time: 2.5 + 2.5 = 5 s for
        // four chairs, 5.2 + 3.9 = 9.1 s for the 52-card hand. Adding the two leaves room whether
        // hand and pile run side by side or one after the other.
        stage.advance(0.1 * hand + c.pileSeconds);
        // Sorted: trumps first, then spades, hearts, clubs, diamonds, high to low.
        Bytes sorted = Hands(hand)[1];
        // The expected order comes from the scene's own rules object, by both sorts in this
        // sequence. The test thus shows that the row follows the rules, not that the rules sort
        // rightly.
        tractor::rules::SortCardListDescend(*scene->Settings().rules, sorted.data(),
                                            static_cast<uint8_t>(hand), -1);
        tractor::rules::SortCardListByColorNoPlus(*scene->Settings().rules, sorted.data(),
                                                  static_cast<uint8_t>(hand));
        EXPECT_EQ(HandRow(), sorted);
        // One sprite per card: a sprite left over from the dealing would make the panel hold more
        // children than the hand has cards.
        EXPECT_EQ(scene->HandRow().GetPanel()->getChildrenCount(), static_cast<size_t>(hand));
        // Only the face-up card is left of the pile.
        EXPECT_EQ(pile->getChildByTag(5) != nullptr, true);
        // The first and last tags stand for the rest of the pile; the last is 99, 98 or 155
        // depending on the game.
        EXPECT_EQ(pile->getChildByTag(0), nullptr);
        EXPECT_EQ(pile->getChildByTag(scene->GetPileCount() - 1), nullptr);
        scene->removeFromParent();
    }
}

TEST_F(TractorTable, AFaceUpIndexBeyondThePileLeavesNoCardBehind) {
    Build(kRazev4, 0);
    // The largest unsigned value matches no tag from 0 to 99. Turned into a signed 32-bit number
    // it would be -1, which a bare test for less than 100 lets through, so the range check has to
    // hold for it as well.
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0xFFFFFFFFu, 0, 0x21, Hands(25))));
    stage.advance(0.1 * 25 + 100 * 0.025);
    gx::Node* pile = scene->PileRow().GetPanel();
    for (int tag = 0; tag < scene->GetPileCount(); ++tag)
        EXPECT_EQ(pile->getChildByTag(tag), nullptr) << tag;
    // The odd index must not disturb the rest of the deal: the hand still fills completely.
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
}

TEST_F(TractorTable, ABiddingTurnDuringTheDealEndsItAtOnce) {
    Build(kRazev4, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 7, 0, 0x21, Hands(25))));
    // Stops well inside a deal that needs about 2.5 s, so both pile and hand are unfinished when
    // the turn arrives.
    stage.advance(0.35);
    ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 1, 80, 150)));
    EXPECT_EQ(scene->GetPhase(), 3);
    gx::Node* pile = scene->PileRow().GetPanel();
    // Checked before time moves on, so the card has to go while the message is being handled and
    // not at a later animation step.
    EXPECT_EQ(pile->getChildByTag(7), nullptr) << "the turn takes the face-up card away";
    // Together with the 0.35 s before, this makes 0.46 s and crosses the 0.4 s mark, where the
    // next tenth-of-a-second hand step falls. That single step must bring all the remaining cards.
    stage.advance(0.11);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25) << "the whole hand at the next hand step";
    for (int tag = 0; tag < scene->GetPileCount(); ++tag)
        EXPECT_EQ(pile->getChildByTag(tag), nullptr) << tag;
    // Outlasts what was left of the normal deal. A dealing step still scheduled would push the row
    // past 25 cards here.
    stage.advance(3.0);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 25);
}

TEST_F(TractorTable, ALookerSeesBacksUntilThePlayerAllowsLooking) {
    // Set before Build, so the table is a looker's from the start and the deal arrives in that
    // state.
    frame.lookon = true;
    Build(kRiriDi, 2);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    gx::Node* hand = scene->HandRow().GetPanel();
    // The looker gets all 52 backs at once, with no time advanced. The ASSERT also keeps the loop
    // below from passing on an empty panel.
    ASSERT_EQ(hand->getChildrenCount(), 52u);
    for (gx::Node* child : hand->getChildren())
        EXPECT_EQ(dynamic_cast<Poker*>(child)->getCardData(), 0);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0) << "backs are not cards a touch could find";
    // Longer than the 5.2 s that 52 hand steps would take, so a deal running on in the background
    // would have added cards by now.
    stage.advance(6.0);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    // No new message comes with the permission, so the scene must have kept the dealt cards while
    // showing backs.
    scene->updateLookonState(true);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 52);
    // The sprite order has to agree with the row's card list, or a touch on one card would pick
    // another.
    EXPECT_EQ(dynamic_cast<Poker*>(scene->HandRow().GetSprite(0))->getCardData(), HandRow()[0]);
    // Permission can be withdrawn: the row has no cards again, yet the panel still holds 52
    // sprites, neither emptied nor doubled by the switch.
    scene->updateLookonState(false);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_EQ(hand->getChildrenCount(), 52u);
}

} // namespace
} // namespace tractortest
