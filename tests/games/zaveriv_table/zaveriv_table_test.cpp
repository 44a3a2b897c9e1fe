// The RaroRuz Zaveriv table (kind 46) in the recording frame: its layout, its records refused when short,
// a hand from the deal through bidding, the bottom exchange, the trump choice and the tricks to the balance
// by taps, its voices and follow rule, and the snapshot of every phase.
#include "tests/games/tractor_table/table_fixture.h"

#include "games/tractor/zaveriv/zaveriv_register.h"
#include "games/tractor/zaveriv/zaveriv_scene.h"
#include "tests/support/layout_check.h"
#include "tests/support/zaveriv_records.h"

namespace tractortest {
namespace {

namespace zv = qmtest::zaveriv;
constexpr Game kZaveriv{46, 3, "Zaveriv"};
const std::string kF = "Game/RaroRuz_Zaveriv/";

class ZaverivTable : public TractorTable {
protected:
    void Open(uint16_t me = 0, uint32_t rule = 0) {
        kq_zaveriv::registerZaverivGameKinds();
        gx::Settings::instance().removeKey("LHZaveriv_GambleCount");
        Build(kZaveriv, me, rule);
    }
    std::vector<Bytes> Deal() { return {MakeHand(33), MakeHand(33, 11), MakeHand(33, 22)}; }
    // The first copy of the card in the hand row that is raised (or lowered) as asked.
    int IndexOf(uint8_t card, bool raised = false) {
        for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
            if (scene->HandRow().GetCards()[i] == card && scene->HandRow().GetSprite(i)->m_bShoot == raised)
                return i;
        return -1;
    }
    void TapCard(uint8_t card, bool raised = false) {
        const int i = IndexOf(card, raised);
        ASSERT_GE(i, 0) << int(card);
        tractor::TractorPoker* sprite = scene->HandRow().GetSprite(i);
        gxtest::tap(scene->HandRow().GetPanel()->convertToWorldSpace(sprite->getPosition() + gx::Vec2(5.f, 100.f)));
    }
    // Dealt, bid by the own chair and made banker, the bottom exchanged and the trump chosen: trick play.
    void ToTrickPlay(const Bytes& hand, int leader, uint8_t trump = 1) {
        Open(0);
        std::vector<Bytes> hands = Deal();
        hands[0] = hand;
        ASSERT_TRUE(Feed(101, zv::deal(0, hands)));
        stage.advance(25.0);
        ASSERT_TRUE(Feed(104, zv::swapNotice(60, 0, 80, 0, {})));
        ASSERT_TRUE(Feed(106, zv::bankerCards(hand, Bytes(9, 0x3D))));
        ASSERT_TRUE(Feed(107, zv::plusNotice(60, 0)));
        ASSERT_TRUE(Feed(108, zv::beginOut(leader, 15, trump)));
    }
};

TEST(ZaverivLayout, EveryNameTheTableLooksUpIsThere) {
    gxtest::TestStage stage;
    std::vector<gxtest::NameLookup> names;
    for (const char* n :
         {"Panel_bg/btn_voice", "Panel_Trustee", "Panel_CardBoards/board_dispatch", "Panel_CardBoards/board_hand",
          "Panel_Players/btn_ready", "Panel_Players/btn_out", "Panel_Players/btn_xianshang",
          "Panel_Players/btn_bottom", "Panel_Players/btn_lastturn", "Panel_Players/board_hintscorecards",
          "board_gambleInfo/num_callscore", "board_gambleInfo/img_pluscolor", "Panel_Players/btn_showscorecards",
          "Panel_Players/board_lastturn", "Panel_CallScore/hint_waitcall", "call_btns/btn_nocall",
          "call_btns/btn_call", "board_callscore/num_score", "board_callscore/btn_add",
          "board_callscore/btn_reduce", "Panel_SwapBottom/hint_waitswap", "Panel_SwapBottom/board_bottom",
          "Panel_SwapBottom/board_bottom/btn_swap", "Panel_SwapBottom/board_bottom/btn_capitulation",
          "Panel_SwapBottom/board_bottom/card8", "Panel_Players/board_bottom/cardpos8", "hint_cover/num_inserted",
          "Panel_PlusChoice/hint_waitChoice", "board_choice/card_color3", "board_choice/btn_choose",
          "node_grabbottom/num_grabscore", "Panel_Balance/count_down", "Panel_Balance/btn_quit",
          "Panel_Balance/btn_changetable", "Panel_Balance/btn_continue", "Panel_Balance/titile_winlose",
          "Panel_Balance/num_bankerscore", "Panel_Balance/num_plyerscore", "Panel_Balance/board", "Panel_Balance/num_basescore",
          "Panel_Balance/hint_guang", "Panel_Balance/hint_bankrupt", "board_outnum0/data_num"})
        names.push_back(gxtest::seek(n));
    for (int v = 0; v < 3; ++v) {
        const std::string seat = "Panel_Players/player" + std::to_string(v) + "/";
        for (const char* n : {"img_head/bg_timer/num_timer", "btn_head", "nick", "num_coin", "get_score",
                              "plus_color", "icon_banker", "icon_ready", "board_trustee"})
            names.push_back(gxtest::seek(seat + n));
        const std::string row = "Panel_Balance/player" + std::to_string(v) + "/";
        for (const char* n : {"icon_banker", "nick", "num_cardTai", "num_ThrowFailTai", "num_TotalTail",
                              "icon_bankrupt"})
            names.push_back(gxtest::seek(row + n));
        const std::string v_ = std::to_string(v);
        for (const std::string& n : {"board_out" + v_, "board_outnum" + v_, "board_dispatch/toPos" + v_,
                                     "hint_callscore" + v_ + "/num_score", "hint_nocall" + v_})
            names.push_back(gxtest::seek(n));
    }
    EXPECT_TRUE(gxtest::layoutHasNames(kF + "ZaverivScene.csb", names));
}

TEST_F(ZaverivTable, RegisteredForKind46WithThreeChairsOf33AndABottomOf9) {
    Open(0);
    EXPECT_NE(dynamic_cast<kq_zaveriv::ZaverivScene*>(scene), nullptr);
    EXPECT_EQ(scene->GetChairCount(), 3);
    EXPECT_EQ(scene->GetHandSize(), 33);
    EXPECT_EQ(scene->GetBottomSize(), 9);
    const int seconds[6] = {15, 15, 60, 60, 15, 15};
    for (int clock = 0; clock < 6; ++clock)
        EXPECT_EQ(scene->GetClockSetting(clock), seconds[clock]);
    EXPECT_TRUE(Feed(100, Bytes(24, 9))) << "no mode configuration";
    EXPECT_EQ(scene->GetClockSetting(0), 15);
}

// A looker at a free table, then a hand for the player he watches: no ready button, no ready clock that
// sends him out, no bid, colour or offer to give up for him, and no exit when the balance runs out.
TEST_F(ZaverivTable, ALookerIsNeverReadyNorSentOutAndActsForNobody) {
    for (bool snapshot : {false, true}) {
        SCOPED_TRACE(snapshot ? "free snapshot" : "no snapshot");
        frame = qmtest::RecordingFrameUI{};
        frame.lookon = true;
        Open(1);
        if (snapshot) {
            ASSERT_TRUE(scene->OnSocketSubGameScene(0, true, nullptr, 0));
        }
        EXPECT_FALSE(Shown("btn_ready"));
        stage.advance(20.0);
        TapAnyway(Find("Panel_Players", "btn_ready"));
        ExpectNothingSent("at the free table");
        ASSERT_TRUE(Feed(101, zv::deal(0, Deal())));
        stage.advance(25.0);
        ASSERT_TRUE(Feed(102, zv::callNotify(15, 1, 80, 200, 0)));
        EXPECT_FALSE(Shown("call_btns"));
        TapAnyway(Find("call_btns", "btn_call"));
        ASSERT_TRUE(Feed(104, zv::swapNotice(60, 1, 80, 0, {})));
        ASSERT_TRUE(Feed(107, zv::plusNotice(60, 1)));
        EXPECT_FALSE(Shown("board_choice"));
        TapAnyway(Find("board_choice", "card_color0"));
        TapAnyway(Find("board_choice", "btn_choose"));
        ASSERT_TRUE(Feed(108, zv::beginOut(1, 15, 1)));
        ASSERT_TRUE(Feed(112, zv::lastTurn(1, 1, 15, {{}, {}, {}}, 1)));
        EXPECT_FALSE(Shown("btn_xianshang")) << "the offer is the watched banker's";
        TapAnyway(Find("Panel_Players", "btn_xianshang"));
        stage.advance(20.0);
        ExpectNothingSent("during the hand");
        ASSERT_TRUE(Feed(114, zv::balance(zv::Balance{})));
        stage.advance(60.0);
        ExpectNothingSent("after the balance");
        scene->removeFromParent();
    }
}

// The frame clears the game as the player leaves: whatever clock ran (the ready clock of a free table,
// the own bidding turn, the balance's count-down), 30 s later nothing was sent and nobody left.
TEST_F(ZaverivTable, NothingRunsOnAfterTheFrameClearsTheGame) {
    for (const char* at : {"free table", "own bid", "balance"}) {
        SCOPED_TRACE(at);
        frame = qmtest::RecordingFrameUI{};
        Open(0);
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, nullptr, 0));
        if (at != std::string("free table")) {
            // The own player gets ready for the hand, ending the free table's ready clock.
            scene->EventUserReady(0, true);
            ASSERT_TRUE(Feed(101, zv::deal(0, Deal())));
            stage.advance(25.0);
            ASSERT_TRUE(Feed(102, zv::callNotify(15, 0, 80, 200, 0)));
        }
        if (at == std::string("balance")) {
            ASSERT_TRUE(Feed(114, zv::balance(zv::Balance{})));
        }
        stage.advance(1.0);
        frame.sent.clear();
        frame.readies = 0;
        scene->ClearGame();
        stage.advance(30.0);
        ExpectNothingSent("after the game was cleared");
        scene->removeFromParent();
    }
}

TEST_F(ZaverivTable, ShortRecordsChangeNothing) {
    struct Case {
        uint16_t sub;
        Bytes record;
    };
    const std::vector<Bytes> cards{{0x21}, {0x22}, {0x23}};
    const std::vector<Case> cases{
        {101, zv::deal(0, Deal())},
        {102, zv::callNotify(15, 0, 80, 200, 0)},
        {103, zv::callInfo(1, 85)},
        {104, zv::swapNotice(60, 0, 80, 1, Bytes(9, 0x21))},
        {105, zv::bankerCards(MakeHand(33), Bytes(9, 0x21))},
        {106, zv::bankerCards(MakeHand(33), Bytes(9, 0x21))},
        {107, zv::plusNotice(60, 0)},
        {108, zv::beginOut(1, 15, 2)},
        {111, zv::turnScore({.scorer = 1, .points = 10})},
        {112, zv::lastTurn(1, 1, 15, cards, 1)},
        {113, zv::grabBottom(40, 60, 20, 1, cards, Bytes(9, 0x25))},
        {114, zv::balance({.special = 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        Open(0);
        const int phase = scene->GetPhase();
        EXPECT_FALSE(Feed(c.sub, Cut(c.record, c.record.size() - 1)));
        EXPECT_EQ(scene->GetPhase(), phase);
        EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
        EXPECT_FALSE(Shown("Panel_Balance", "board"));
        EXPECT_EQ(scene->GetBankerChair(), -1);
        scene->removeFromParent();
    }
    // A play whose size is not its count + 31 is refused, only stopping the out-card clock, and so is a
    // snapshot under 412 bytes.
    ToTrickPlay(MakeHand(33), 1);
    ASSERT_TRUE(scene->ClockRunning(4));
    Bytes play = zv::outCard(2, 1, 0, 1, 1, 15, {0x21});
    play.push_back(0);
    EXPECT_FALSE(Feed(109, play));
    EXPECT_EQ(scene->TableRow(1).GetCardCount(), 0);
    EXPECT_FALSE(scene->ClockRunning(4));
    scene->removeFromParent();
    Open(0);
    zv::Snapshot s;
    s.phase = 3;
    const Bytes snap = zv::snapshot(s);
    EXPECT_FALSE(scene->OnSocketSubGameScene(102, false, Cut(snap, 411).data(), 411));
    EXPECT_EQ(scene->GetSceneStatus(), 102) << "only the status is kept";
    EXPECT_EQ(scene->GetPhase(), 0);
}

TEST_F(ZaverivTable, AHandFromTheDealToTheBalanceByTaps) {
    Open(0);
    ClearSounds();
    const std::vector<Bytes> hands = Deal();
    ASSERT_TRUE(Feed(101, zv::deal(0, hands)));
    EXPECT_EQ(scene->GetPhase(), 2);
    EXPECT_TRUE(Played(kF + "Male/begin_dispatch.mp3"));
    ASSERT_TRUE(Feed(102, zv::callNotify(15, 0, 80, 200, 0)));
    stage.advance(25.0);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 33);
    EXPECT_TRUE(Played(kF + "Common/dispathCard.mp3"));

    // Bidding: the own turn, the bid sent, the voice of 80.
    EXPECT_TRUE(Enabled(Find("call_btns", "btn_nocall")));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Find("call_btns", "btn_call")));
    ASSERT_EQ(frame.of(10).size(), 1u);
    EXPECT_EQ(frame.of(10)[0].data, (Bytes{80, 0, 0, 0}));
    ClearSounds();
    ASSERT_TRUE(Feed(103, zv::callInfo(0, 80)));
    EXPECT_TRUE(Played(kF + "Male/callscore80.mp3"));

    // The bottom comes to the own banker: 42 cards sorted without a trump, nine buried by taps.
    const Bytes bottom{0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39};
    ASSERT_TRUE(Feed(104, zv::swapNotice(60, 0, 80, 0, bottom)));
    EXPECT_EQ(scene->GetPhase(), 3) << "the banker picks once the bottom has been shown";
    EXPECT_EQ(scene->HandRow().GetCardCount(), 42);
    EXPECT_TRUE(Shown("Panel_SwapBottom", "board_bottom"));
    EXPECT_FALSE(Enabled(Find("board_bottom", "btn_swap")));
    stage.advance(2.1);
    EXPECT_EQ(scene->GetPhase(), 4);
    for (uint8_t card : bottom) {
        TapCard(card);
    }
    EXPECT_EQ(scene->GetInsertedCount(), 9);
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Find("Panel_SwapBottom", "btn_swap")));
    ASSERT_EQ(frame.of(20).size(), 1u);
    EXPECT_EQ(frame.of(20)[0].data.size(), 10u);
    EXPECT_EQ(frame.of(20)[0].data[9], 9);
    ASSERT_TRUE(Feed(106, zv::bankerCards(hands[0], bottom)));
    EXPECT_EQ(scene->GetPhase(), 5);

    // The trump choice, then the first lead with the trump colour.
    ASSERT_TRUE(Feed(107, zv::plusNotice(60, 0)));
    EXPECT_TRUE(Shown("Panel_PlusChoice", "board_choice"));
    ASSERT_TRUE(gxtest::tapNode(Find("board_choice", "card_color1")));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Find("board_choice", "btn_choose")));
    ASSERT_EQ(frame.of(30).size(), 1u);
    EXPECT_EQ(frame.of(30)[0].data, (Bytes{1}));
    ClearSounds();
    ASSERT_TRUE(Feed(108, zv::beginOut(0, 15, 1)));
    EXPECT_EQ(scene->GetPhase(), 6);
    EXPECT_EQ(scene->GetTrumpColor(), 1);
    EXPECT_TRUE(Played(kF + "Male/callplus1.mp3"));
    EXPECT_TRUE(Shown("Panel_Players", "btn_out"));
    EXPECT_FALSE(Enabled(Out()));

    // The own lead by taps, the others follow, the trick closes offering XianShang.
    const uint8_t lead = hands[0][0];
    TapCard(lead);
    EXPECT_TRUE(Enabled(Out()));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Out()));
    ASSERT_EQ(frame.of(40).size(), 1u);
    EXPECT_EQ(frame.of(40)[0].data, (Bytes{1, lead}));
    ASSERT_TRUE(Feed(109, zv::outCard(1, 0, 0, 1, 0, 15, {lead})));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 32);
    EXPECT_EQ(scene->GetLeadType(), 1);
    ASSERT_TRUE(Feed(109, zv::outCard(2, 1, 0, 1, 0, 15, {hands[1][0]})));
    EXPECT_FALSE(Feed(109, zv::outCard(-1, 2, 0, 1, 0, 15, {hands[2][0]}))) << "nobody plays next";
    ASSERT_TRUE(Feed(112, zv::lastTurn(0, 0, 15, {{lead}, {hands[1][0]}, {hands[2][0]}}, 1)));
    EXPECT_TRUE(Shown("Panel_Players", "btn_xianshang"));
    EXPECT_EQ(scene->GetLeadCount(), 0);
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Find("Panel_Players", "btn_xianshang")));
    ASSERT_EQ(frame.of(60).size(), 1u);
    EXPECT_TRUE(frame.of(60)[0].data.empty());

    // Points, the bottom, and a balance ended by XianShang.
    ASSERT_TRUE(Feed(111, zv::turnScore({.scorer = 0, .bankerSide = 10, .points = 10, .chairPoints = {10, 0, 0}})));
    EXPECT_EQ(TextOf(Seat(0, "get_score")), "10");
    ASSERT_TRUE(Feed(113, zv::grabBottom(10, 0, 0, 0, {{}, {}, {}}, bottom)));
    EXPECT_EQ(scene->GetPhase(), 7);
    EXPECT_EQ(TextOf(Find("node_grabbottom", "num_grabscore")), "0");
    zv::Balance b{.special = 2, .bankerSide = 10, .baseScore = 5};
    b.totals[0] = 30, b.totals[1] = -15, b.totals[2] = -15;
    ClearSounds();
    ASSERT_TRUE(Feed(114, zv::balance(b)));
    EXPECT_TRUE(Shown("Panel_Balance", "board"));
    EXPECT_TRUE(Shown("Panel_Balance", "hint_guang"));
    EXPECT_TRUE(Played(kF + "Common/gamewin.mp3"));
    EXPECT_EQ(TextOf(Find("player1", "num_TotalTail")), TextOf(Find("player2", "num_TotalTail")));
    EXPECT_EQ(gx::Settings::instance().getIntegerForKey("LHZaveriv_GambleCount", 0), 1);
    // Continue: the next ready.
    const int readies = frame.readies;
    scene->onButtonCmd(kq_zaveriv::ZaverivScene::CMD_CONTINUE);
    EXPECT_EQ(frame.readies, readies + 1);
    EXPECT_FALSE(Shown("Panel_Balance", "board"));
}

// A Zaveriv card rises and drops at once, with no move left running.
TEST_F(ZaverivTable, ATappedCardRisesAndDropsAtOnce) {
    const Bytes hand = MakeHand(33);
    ToTrickPlay(hand, 0);
    const uint8_t card = scene->HandRow().GetCards()[0];
    const struct {
        bool raised;
        float y;
    } taps[] = {{false, Poker::kShotHeight}, {true, 0.f}, {false, Poker::kShotHeight}};
    for (const auto& t : taps) {
        const int i = IndexOf(card, t.raised);
        ASSERT_GE(i, 0);
        TapCard(card, t.raised);
        tractor::TractorPoker* sprite = scene->HandRow().GetSprite(i);
        EXPECT_FLOAT_EQ(sprite->getPositionY(), t.y);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ZaverivTable, TheBalanceClockCountsToZeroThenLeavesInEveryRoom) {
    for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)}) {
        SCOPED_TRACE(rule);
        Open(0, rule);
        frame.exits.clear();
        ASSERT_TRUE(Feed(114, zv::balance({.subGrade = 1, .grade = 3})));
        EXPECT_TRUE(Shown("Panel_Balance", "hint_guang"));
        EXPECT_FALSE(Shown("Panel_Balance", "titile_winlose")) << "an even hand shows no title";
        stage.advance(15.5);
        EXPECT_EQ(TextOf(Find("Panel_Balance", "count_down")), "1");
        stage.advance(1.0);
        EXPECT_EQ(TextOf(Find("Panel_Balance", "count_down")), "0");
        EXPECT_TRUE(frame.exits.empty());
        stage.advance(1.0);
        EXPECT_EQ(frame.exits.size(), 1u);
        scene->removeFromParent();
    }
    struct Grade {
        int32_t special, grade, sub;
        bool shown;
    };
    for (const Grade& g : {Grade{0, 2, 0, true}, Grade{0, 2, 1, false}, Grade{0, 5, 0, false}, Grade{1, 0, 0, true},
                           Grade{7, 0, 0, true}}) {
        Open(0);
        ASSERT_TRUE(Feed(104, zv::swapNotice(60, 0, 80, 0, {})));
        ClearSounds();
        ASSERT_TRUE(Feed(114, zv::balance({.special = g.special, .subGrade = g.sub, .grade = g.grade})));
        EXPECT_EQ(Shown("Panel_Balance", "hint_guang"), g.shown) << g.special << " " << g.grade << " " << g.sub;
        EXPECT_EQ(Played(kF + "Male/bankerCapitulate0.mp3") || Played(kF + "Female/bankerCapitulate0.mp3"),
                  g.special == 7);
        scene->removeFromParent();
    }
}

TEST_F(ZaverivTable, BidVoicesAndTheChangeOfTable) {
    struct Voice {
        int32_t bid;
        const char* file; // null: no voice
    };
    Open(0);
    for (const Voice& v : {Voice{0, "callscore0_0.mp3"}, Voice{80, "callscore80.mp3"}, Voice{72, nullptr},
                           Voice{175, nullptr}, Voice{200, "callscore200.mp3"}}) {
        SCOPED_TRACE(v.bid);
        ClearSounds();
        ASSERT_TRUE(Feed(103, zv::callInfo(0, v.bid)));
        std::vector<std::string> voices;
        for (const std::string& e : Effects())
            if (e.find("/Male/") != std::string::npos) voices.push_back(e);
        if (v.file) {
            EXPECT_EQ(voices, std::vector<std::string>{kF + "Male/" + v.file});
        } else {
            EXPECT_TRUE(voices.empty());
        }
    }
    frame.sitDowns.clear();
    const int readies = frame.readies;
    scene->onButtonCmd(kq_zaveriv::ZaverivScene::CMD_CHANGE_TABLE);
    ASSERT_EQ(frame.sitDowns.size(), 1u);
    EXPECT_EQ(frame.sitDowns[0], (std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFFF}));
    EXPECT_EQ(frame.readies, readies + 1);
    frame.lookon = true;
    scene->onButtonCmd(kq_zaveriv::ZaverivScene::CMD_CHANGE_TABLE);
    EXPECT_EQ(frame.sitDowns.size(), 1u) << "a looker only closes the balance";
}

TEST_F(ZaverivTable, EightOfAKindLimitsNothingOnArrivalAndAsksForEveryColourGroup) {
    // Two hearts (colour 2) in the own hand; the trump colour is 1.
    Bytes hand{0x22, 0x23};
    for (int i = 0; i < 31; ++i)
        hand.push_back(static_cast<uint8_t>(i % 2 == 0 ? 0x03 : 0x34));
    ToTrickPlay(hand, 2);
    ASSERT_TRUE(Feed(109, zv::outCard(0, 2, 0, 5, 2, 15, Bytes(8, 0x07))));
    EXPECT_EQ(scene->GetLeadType(), 5);
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i) {
        EXPECT_FALSE(scene->HandRow().GetSprite(i)->IsDisabled());
        EXPECT_FALSE(scene->HandRow().GetSprite(i)->m_bShoot);
    }
    // Eight cards without both hearts are refused; with both hearts and two of each other group, allowed.
    for (uint8_t c : {0x03, 0x03, 0x03, 0x03, 0x34, 0x34, 0x34, 0x22})
        TapCard(c);
    EXPECT_FALSE(Enabled(Out())) << "one heart of two";
    TapCard(0x03, true);
    TapCard(0x23);
    EXPECT_TRUE(Enabled(Out())) << "both hearts, three of each other colour";
    TapCard(0x34, true);
    TapCard(0x03);
    EXPECT_TRUE(Enabled(Out())) << "two of a colour is enough";
    TapCard(0x34, true);
    TapCard(0x03);
    EXPECT_FALSE(Enabled(Out())) << "one spade of fifteen";
}

TEST_F(ZaverivTable, ASnapshotOfEveryPhaseComesBackAsItStood) {
    const Bytes hand = MakeHand(33);
    struct Case {
        int32_t phase;
        uint16_t me;
        const char* shown;
    };
    for (const Case& c : {Case{3, 0, "call_btns"}, Case{4, 0, "board_swap"}, Case{4, 1, "hint_waitswap"},
                          Case{5, 0, "board_choice"}, Case{5, 1, "hint_waitChoice"}, Case{6, 1, "btn_xianshang"},
                          Case{7, 1, "node_grabbottom"}}) {
        SCOPED_TRACE(std::to_string(c.phase) + " as " + std::to_string(c.me));
        Open(c.me);
        zv::Snapshot s;
        s.phase = c.phase;
        s.hand = hand;
        s.latest = 85;
        s.lowest = 90;
        s.highest = 200;
        s.caller = 0;
        s.callClock = 10;
        s.banker = 0;
        s.bottom = Bytes(9, 0x21);
        s.bottomCount = c.phase == 4 ? 9 : 0;
        s.swapClock = 40;
        s.plusClock = 30;
        s.trump = 2;
        s.current = 1;
        s.leader = 0;
        s.largest = 0;
        s.leadColour = 3;
        s.leadType = 5;
        s.table[0] = Bytes(8, 0x07);
        s.outClock = 12;
        s.xianShang = 1;
        s.grabScore = 35;
        const Bytes snap = zv::snapshot(s);
        ASSERT_TRUE(scene->OnSocketSubGameScene(102, false, const_cast<uint8_t*>(snap.data()),
                                                static_cast<uint16_t>(snap.size())));
        EXPECT_EQ(scene->GetPhase(), c.phase);
        EXPECT_TRUE(std::string(c.shown) == "board_swap" ? Shown("Panel_SwapBottom", "board_bottom") : Shown(c.shown))
            << c.shown;
        EXPECT_EQ(TextOf(Find("board_gambleInfo", "num_callscore")), "85");
        if (c.phase == 6) {
            EXPECT_EQ(scene->GetTrumpColor(), 2);
            EXPECT_EQ(scene->GetLeadType(), 5);
            EXPECT_EQ(scene->GetLeadCount(), 8);
            EXPECT_EQ(scene->TableRow(scene->ViewOf(0)).GetCardCount(), 8);
            for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
                EXPECT_FALSE(scene->HandRow().GetSprite(i)->IsDisabled()) << "eight of a kind greys nothing";
            EXPECT_TRUE(scene->ClockRunning(4));
        }
        if (c.phase == 7) {
            EXPECT_EQ(TextOf(Find("node_grabbottom", "num_grabscore")), "35");
            EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
        }
        scene->removeFromParent();
    }
}


namespace rows {

// Colour groups of a row laid out from cards: a copy of the row's own group bytes.
std::vector<uint8_t> Groups(const tractor::TractorCardContrl& row) {
    std::vector<uint8_t> out;
    for (int i = 0; i < row.GetCardCount(); ++i)
        out.push_back(row.GetSprite(i)->m_cbColorGroup);
    return out;
}

} // namespace rows

TEST_F(ZaverivTable, AColourGroupSpreadsInRowsOverTwentyAtGapsOfFiftyToEighty) {
    struct Case {
        int cards;
        bool spreads;
        float gap; // between two cards of the spread group
    };
    Open(0);
    tractor::TractorCardContrl& row = scene->HandRow();
    const float width = row.GetPanel()->getContentSize().width;
    ASSERT_GT(width, 0.f);
    for (const Case& c : {Case{20, false, 0.f}, Case{21, true, std::clamp((width - 127.8f) / 20, 50.f, 80.f)},
                          Case{33, true, std::clamp((width - 127.8f) / 32, 50.f, 80.f)}}) {
        SCOPED_TRACE(c.cards);
        // Diamonds first, then clubs: the second group is tapped.
        Bytes cards;
        for (int i = 0; i < c.cards; ++i)
            cards.push_back(static_cast<uint8_t>(i < c.cards / 2 ? 0x02 + i % 12 : 0x12 + i % 12));
        row.SetCardDate(cards.data(), static_cast<uint8_t>(cards.size()), tractor::POKER_HAND);
        const std::vector<uint8_t> groups = rows::Groups(row);
        const int first = static_cast<int>(std::find(groups.begin(), groups.end(), groups.back()) - groups.begin());
        EXPECT_EQ(row.SetCardSpace(groups.back()), c.spreads);
        stage.advance(0.5);
        if (!c.spreads) continue;
        EXPECT_NEAR(row.GetSprite(first + 1)->getPositionX() - row.GetSprite(first)->getPositionX(), c.gap, 0.01f);
    }
    // The banker's exchange has no bury layout: a plain group spreads as in play.
    scene->removeFromParent();
    Open(0);
    ASSERT_TRUE(Feed(101, zv::deal(0, Deal())));
    stage.advance(25.0);
    ASSERT_TRUE(Feed(104, zv::swapNotice(60, 0, 80, 1, Bytes(9, 0x3D))));
    stage.advance(2.5);
    ASSERT_EQ(scene->GetPhase(), 4);
    ASSERT_EQ(scene->HandRow().GetCardCount(), 42);
    const std::vector<uint8_t> groups = rows::Groups(scene->HandRow());
    const uint8_t plain = groups.front() == 5 ? groups.back() : groups.front();
    const int first = static_cast<int>(std::find(groups.begin(), groups.end(), plain) - groups.begin());
    EXPECT_TRUE(scene->HandRow().SetCardSpace(plain));
    stage.advance(0.5);
    EXPECT_NEAR(scene->HandRow().GetSprite(first + 1)->getPositionX() - scene->HandRow().GetSprite(first)->getPositionX(),
                50.f, 0.01f);
}

// The card under the point where a touch ends is not picked: a tap that spread the hand re-lays it under
// the finger.
TEST_F(ZaverivTable, ATouchPicksTheCardsItBeganOnAndCrossedNotTheOneItEndsOn) {
    ToTrickPlay(MakeHand(33), 0);
    tractor::TractorCardContrl& row = scene->HandRow();
    auto at = [&](int i) {
        return row.GetPanel()->convertToWorldSpace(row.GetSprite(i)->getPosition() + gx::Vec2(5.f, 100.f));
    };
    stage.advance(0.5);
    gxtest::touchDown(at(3));
    gxtest::touchUp(at(20));
    stage.advance(0.3);
    std::vector<int> raised;
    for (int i = 0; i < row.GetCardCount(); ++i)
        if (row.GetSprite(i)->m_bShoot) raised.push_back(i);
    EXPECT_EQ(raised, std::vector<int>{3});
}

// A drag adds each card the finger comes to and drops none it passed: no swept line.
TEST_F(ZaverivTable, ADragAddsTheCardUnderTheFingerAndDropsNone) {
    ToTrickPlay(MakeHand(33), 0);
    tractor::TractorCardContrl& row = scene->HandRow();
    auto at = [&](int i) {
        return row.GetPanel()->convertToWorldSpace(row.GetSprite(i)->getPosition() + gx::Vec2(5.f, 100.f));
    };
    gxtest::touchDown(at(3));
    stage.advance(0.3); // the tapped colour group is spread
    gxtest::touchMove(at(10));
    gxtest::touchMove(at(5));
    gxtest::touchUp(at(5));
    stage.advance(0.3);
    std::vector<int> raised;
    for (int i = 0; i < row.GetCardCount(); ++i)
        if (row.GetSprite(i)->m_bShoot) raised.push_back(i);
    EXPECT_EQ(raised, (std::vector<int>{3, 5, 10}));
}

// What a lead from another chair does to the own hand: the lead's colour group is spread and the cards
// that may not follow greyed, all raised cards dropped first; after eight of a kind nothing is touched.
TEST_F(ZaverivTable, ALeadSpreadsItsColourAndDropsWhatWasRaised) {
    struct Case {
        const char* what;
        uint8_t before; // raised (and its group spread) before the lead comes
        int32_t leadColour, leadType;
        Bytes lead;
        uint8_t expandedGroup;
        bool othersGreyed;
        std::vector<uint8_t> raised; // after the lead
    };
    // The own hand, trump colour 1: colour 0 from 1 to 13 without the ten, the trumps, colour 2 from 1 to 7.
    const std::vector<Case> cases{
        {"a single of colour 0 against twelve", 0x26, 0, 1, {0x03}, 0, true, {}},
        {"eight of colour 2 against seven", 0x05, 2, 4, {0x21, 0x21, 0x22, 0x22, 0x23, 0x23, 0x24, 0x25}, 2, false,
         {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27}},
        {"eight of a kind", 0x26, 0, 5, {0x03, 0x03, 0x13, 0x13, 0x23, 0x23, 0x33, 0x33}, 2, false, {0x26}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToTrickPlay(MakeHand(33), 1);
        TapCard(c.before);
        stage.advance(0.3);
        ASSERT_GE(IndexOf(c.before, true), 0);
        ASSERT_TRUE(Feed(109, zv::outCard(0, 1, c.leadColour, c.leadType, 1, 15, c.lead)));
        stage.advance(0.3);
        tractor::TractorCardContrl& row = scene->HandRow();
        EXPECT_EQ(row.m_cbExpandedGroup, c.expandedGroup);
        std::vector<uint8_t> raised;
        bool greyed = false;
        for (int i = 0; i < row.GetCardCount(); ++i) {
            if (row.GetSprite(i)->m_bShoot) raised.push_back(row.GetCards()[i]);
            greyed = greyed || row.GetSprite(i)->IsDisabled();
        }
        std::sort(raised.begin(), raised.end());
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(greyed, c.othersGreyed);
        scene->removeFromParent();
    }
}

// A tap on a greyed card picks nothing and drops the raised cards; a tap beside the cards drops them in
// play but leaves the banker's buried cards up.
TEST_F(ZaverivTable, ATapOnAGreyedCardOrBesideTheCardsDropsOnlyInPlay) {
    ToTrickPlay(MakeHand(33), 1);
    ASSERT_TRUE(Feed(109, zv::outCard(0, 1, 0, 1, 1, 15, {0x03})));
    TapCard(0x05);
    stage.advance(0.3);
    ASSERT_GE(IndexOf(0x05, true), 0);
    const int grey = IndexOf(0x21);
    ASSERT_GE(grey, 0);
    ASSERT_TRUE(scene->HandRow().GetSprite(grey)->IsDisabled());
    TapCard(0x21);
    stage.advance(0.3);
    EXPECT_LT(IndexOf(0x05, true), 0) << "the raised diamond dropped";
    EXPECT_LT(IndexOf(0x21, true), 0) << "the greyed club was not picked";
    scene->removeFromParent();

    // The banker's exchange: two cards into the board, then a tap below the row.
    Open(0);
    ASSERT_TRUE(Feed(101, zv::deal(0, Deal())));
    stage.advance(25.0);
    ASSERT_TRUE(Feed(104, zv::swapNotice(60, 0, 80, 0, Bytes(9, 0x3D))));
    stage.advance(2.5);
    ASSERT_EQ(scene->GetPhase(), 4);
    const uint8_t a = scene->HandRow().GetCards()[0], b = scene->HandRow().GetCards()[1];
    TapCard(a);
    TapCard(b, a == b);
    ASSERT_EQ(scene->GetInsertedCount(), 2);
    gxtest::tap(scene->HandRow().GetPanel()->convertToWorldSpace(gx::Vec2(5.f, -40.f)));
    int raised = 0;
    for (int i = 0; i < scene->HandRow().GetCardCount(); ++i)
        raised += scene->HandRow().GetSprite(i)->m_bShoot ? 1 : 0;
    EXPECT_EQ(raised, 2) << "the buried cards stay up beside their board";
    EXPECT_EQ(scene->GetInsertedCount(), 2);
}

// Zaveriv shows its ready button from the start and starts the ready clock when the own user sits down
// unready; the snapshot of a free table lays the table as that arrival does, so it starts the clock too
// (a table coming back free after a hand has one running, as a fresh one has). RazevUrud HW's clock comes
// with that snapshot alone.
TEST_F(ZaverivTable, TheReadyClockStartsWhenTheOwnUserSitsDownAndWithAFreeSnapshot) {
    struct Case {
        Game game;
        bool buttonAtStart, clockOnEnter, clockOnSnapshot;
    };
    for (const Case& c : {Case{kZaveriv, true, true, true}, Case{kRazev4, false, false, true}}) {
        SCOPED_TRACE(c.game.name);
        auto open = [&] {
            if (c.game.kind == kZaveriv.kind)
                Open(0);
            else
                Build(c.game, 0);
        };
        open();
        EXPECT_EQ(Shown("Panel_Players", "btn_ready"), c.buttonAtStart);
        ASSERT_TRUE(scene->OnSocketSubGameScene(0, false, nullptr, 0));
        EXPECT_EQ(scene->ClockRunning(0), c.clockOnSnapshot);
        scene->removeFromParent();

        open();
        frame.exits.clear();
        scene->EventUserEnter(0);
        EXPECT_EQ(scene->ClockRunning(0), c.clockOnEnter);
        stage.advance(16.5);
        EXPECT_EQ(frame.exits.size(), c.clockOnEnter ? 1u : 0u) << "the ready clock ran out";
        scene->removeFromParent();
    }
}

// A looker's table is cleared before every deal, also when no balance was seen since it came in.
TEST_F(ZaverivTable, ALookerWhoSawNoBalanceStillGetsACleanTableForTheDeal) {
    frame.lookon = true;
    Open(1);
    zv::Snapshot s;
    s.phase = 6;
    s.hand = MakeHand(33);
    s.banker = 0;
    s.trump = 2;
    s.leader = 0;
    s.current = 1;
    s.largest = 0;
    s.leadColour = 3;
    s.table[0] = Bytes(2, 0x07);
    s.outClock = 12;
    const Bytes snap = zv::snapshot(s);
    ASSERT_TRUE(scene->OnSocketSubGameScene(102, true, const_cast<uint8_t*>(snap.data()),
                                            static_cast<uint16_t>(snap.size())));
    ASSERT_EQ(scene->GetBankerChair(), 0);
    ASSERT_TRUE(Shown(Seat(scene->ViewOf(0), "icon_banker")));
    ASSERT_TRUE(Feed(101, zv::deal(0, Deal())));
    EXPECT_EQ(scene->GetBankerChair(), -1);
    EXPECT_EQ(scene->GetTrumpColor(), -1);
    EXPECT_FALSE(Shown(Seat(scene->ViewOf(0), "icon_banker")));
    EXPECT_EQ(scene->TableRow(scene->ViewOf(0)).GetCardCount(), 0);
    EXPECT_FALSE(scene->ClockRunning(4));
}

// A looker with leave sees the hand marked as if no colour were trump: tens and jokers only.
TEST_F(ZaverivTable, ALookerWithLeaveSeesOnlyTheTensAndJokersMarked) {
    ToTrickPlay(MakeHand(33), 1, 1);
    frame.lookon = true;
    scene->updateLookonState(true);
    tractor::TractorCardContrl& row = scene->HandRow();
    ASSERT_EQ(row.GetCardCount(), 33);
    auto marked = [&](uint8_t card) {
        const int i = IndexOf(card);
        if (i < 0) return false;
        for (gx::Node* child : row.GetSprite(i)->getChildren())
            if (auto* sprite = dynamic_cast<gx::Sprite*>(child);
                sprite && sprite->getTexturePath() == kF + "res/icon_pluscard.png")
                return true;
        return false;
    };
    EXPECT_TRUE(marked(0x0A)) << "a ten";
    EXPECT_TRUE(marked(0x1A)) << "the trump colour's ten";
    EXPECT_FALSE(marked(0x11)) << "an ace of the trump colour";
    EXPECT_FALSE(marked(0x05));
}

// Zaveriv's deal has no card face up: whatever its first bytes hold, the pile shows backs only and every
// pile card leaves the table once it reached its seat.
TEST_F(ZaverivTable, TheDealShowsNoCardFaceUpAndTakesEveryPileCardAway) {
    Open(0);
    Bytes deal = zv::deal(0, Deal());
    deal[0] = 3;
    deal[12] = 0x21;
    ASSERT_TRUE(Feed(101, deal));
    gx::Node* pile = Find("board_dispatch");
    ASSERT_NE(pile, nullptr);
    auto cards = [&] {
        int backs = 0, faces = 0;
        for (gx::Node* child : pile->getChildren()) {
            if (dynamic_cast<tractor::TractorPoker*>(child))
                ++faces;
            else if (dynamic_cast<gx::Sprite*>(child) && child->getTag() >= 0 && child->getTag() < 99)
                ++backs;
        }
        return std::pair{backs, faces};
    };
    EXPECT_EQ(cards().second, 0) << "no card face up";
    EXPECT_GT(cards().first, 90);
    stage.advance(12.0);
    EXPECT_EQ(cards(), (std::pair{0, 0})) << "every pile card went to its seat and away";
}

// The table's command buttons sound the click, then run their command.
TEST_F(ZaverivTable, TheCommandButtonsSoundTheClickAndRunTheirCommand) {
    struct Case {
        const char* parent;
        const char* button;
    };
    for (const Case& c : {Case{"Panel_Players", "btn_xianshang"}, Case{"Panel_Balance", "btn_quit"},
                          Case{"Panel_Balance", "btn_continue"}, Case{"Panel_Balance", "btn_changetable"}}) {
        SCOPED_TRACE(c.button);
        Open(0);
        ASSERT_TRUE(Feed(114, zv::balance({.special = 1})));
        gx::Node* button = Find(c.parent, c.button);
        ASSERT_NE(button, nullptr);
        button->setVisible(true);
        frame.sent.clear();
        frame.exits.clear();
        const int readies = frame.readies;
        ClearSounds();
        ASSERT_TRUE(gxtest::tapNode(button));
        EXPECT_TRUE(Played("sound/common/buttonEffect.mp3"));
        const bool ran = !frame.of(60).empty() || !frame.exits.empty() || frame.readies > readies;
        EXPECT_TRUE(ran);
        scene->removeFromParent();
    }
}

TEST_F(ZaverivTable, TheDealLaysTheHandSoFarEveryThirdOfASecond) {
    Open(0);
    std::vector<Bytes> hands = Deal();
    std::reverse(hands[0].begin(), hands[0].end());
    ASSERT_TRUE(Feed(101, zv::deal(0, hands)));
    struct Step {
        double after;
        int shown;
    };
    for (const Step& s : {Step{0.0, 1}, Step{0.29, 1}, Step{0.02, 2}, Step{0.3, 3}, Step{0.9, 6}}) {
        stage.advance(s.after);
        ASSERT_EQ(scene->HandRow().GetCardCount(), s.shown) << "after " << s.after;
        // In the order dealt: the row only sorts at the end.
        EXPECT_TRUE(std::equal(hands[0].begin(), hands[0].begin() + s.shown, scene->HandRow().GetCards()));
    }
    stage.advance(12.0);
    EXPECT_EQ(scene->HandRow().GetCardCount(), 33);
}

TEST_F(ZaverivTable, AFailedThrowSpeaksOneVoiceWithoutANumber) {
    ToTrickPlay(MakeHand(33), 1);
    ClearSounds();
    ASSERT_TRUE(Feed(110, zv::throwFailed(1, 2, 15, 0, {0x21, 0x21, 0x2D}, {0x21})));
    std::vector<std::string> voices;
    for (const std::string& e : Effects())
        if (e.find("throwCards") != std::string::npos) voices.push_back(e.substr(e.rfind('/') + 1));
    EXPECT_EQ(voices, std::vector<std::string>{"throwCards.mp3"});
}

TEST_F(ZaverivTable, TheBalanceBoardComesAndGoesInAPanelThatStaysUp) {
    Open(0);
    gx::Node* panel = Find("Panel_Balance");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->getLocalZOrder(), 2);
    auto* widget = dynamic_cast<gx::ui::Widget*>(panel);
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(widget->isSwallowTouches());
    EXPECT_FALSE(Shown("Panel_Balance", "board"));

    // A looker: the balance's buttons stay, the surrender button goes; its ready leaves the balance up.
    frame.lookon = true;
    ASSERT_NE(Find("btn_capitulation"), nullptr);
    Find("btn_capitulation")->setVisible(true);
    zv::Snapshot s;
    s.phase = 4;
    const Bytes snap = zv::snapshot(s);
    ASSERT_TRUE(scene->OnSocketSubGameScene(102, true, const_cast<uint8_t*>(snap.data()), static_cast<uint16_t>(snap.size())));
    EXPECT_FALSE(Shown("btn_capitulation"));
    EXPECT_TRUE(Shown("Panel_Balance", "btn_changetable"));
    ASSERT_TRUE(Feed(114, zv::balance({.special = 1})));
    EXPECT_TRUE(Shown("Panel_Balance", "board"));
    scene->EventUserReady(0, false);
    EXPECT_TRUE(Shown("Panel_Balance", "board"));
    // A looker's continue closes only the board; quit leaves the table, a looker too.
    scene->onButtonCmd(kq_zaveriv::ZaverivScene::CMD_CONTINUE);
    EXPECT_FALSE(Shown("Panel_Balance", "board"));
    EXPECT_TRUE(panel->isVisible());
    scene->onButtonCmd(kq_zaveriv::ZaverivScene::CMD_QUIT);
    EXPECT_EQ(frame.exits, std::vector<bool>{false});
}

} // namespace
} // namespace tractortest
