// Points of the tricks, the score cards, the heart-five marks, the grab-bottom score and the balance with
// its marks, clock and buttons.
#include "tests/games/tractor_table/table_fixture.h"

#include "core/util/text_util.h"
#include "engine/progress_timer.h"
#include "engine/settings.h"

namespace tractortest {
namespace {

// Checks what the table shows, plays and sends once a hand has points. The builders write the
// server's records byte by byte, low byte first, and the fixture feeds them to the scene under
// their sub numbers. The two-deck tests first walk the table to trick play, then feed a score,
// grab-bottom or balance record, move the staged time on and read the nodes, the sounds and the
// recording frame. Loops that rebuild the table take the old scene off the stage at the end of a
// pass, so that its timers and nodes do not mix with the next one.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put64(Bytes& b, int64_t v) {
    for (int i = 0; i < 8; ++i)
        b.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
}

// Sub 111 of the two-deck table.
Bytes TurnScore(uint32_t scorer, uint32_t banker, uint32_t other, uint32_t points, bool quiet,
                std::vector<uint32_t> chairPoints, uint32_t level = 0, bool broken = false,
                std::vector<uint32_t> first = {0, 0, 0, 0}, std::vector<uint32_t> second = {0, 0, 0, 0}) {
    // With four chairs the record has 70 bytes: 16 for the scorer, the two sides and the points, 1
    // for quiet, 16 for the chair points, 4 for the level, 1 for broken and twice 16 for the
    // heart-five lists. A chair list of another length would shift the fields behind it.
    Bytes b;
    for (uint32_t v : {scorer, banker, other, points})
        Put32(b, v);
    b.push_back(quiet ? 1 : 0);
    for (uint32_t v : chairPoints)
        Put32(b, v);
    Put32(b, level);
    b.push_back(broken ? 1 : 0);
    // Both lists count by chair and lead to different pictures: a count in the first gives
    // breakHeart5_1.png, one in the second breakHeart5_3.png.
    for (uint32_t v : first)
        Put32(b, v);
    for (uint32_t v : second)
        Put32(b, v);
    return b;
}

// Sub 114 of the two-deck table.
struct TwoDeckBalance {
    uint8_t capitulation = 0;
    int32_t banker = 0, other = 0, outcome = 0, base = 10;
    uint32_t bid = 100;
    // The lists go by chair, not by view. With own chair 1, index 0 lands in row 3 of the panel.
    std::vector<int64_t> totals{0, 0, 0, 0}, cards{0, 0, 0, 0}, hearts{0, 0, 0, 0};
    Bytes bankrupt{0, 0, 0, 0};
    std::vector<int64_t> running{0, 0, 0, 0};
    // The record has 165 bytes: 1 + 5 * 4 + 4 + 8 = 33 up to the lists, 12 amounts of 8 bytes, 4
    // bankrupt flags and 4 running totals of 8 bytes.
    Bytes Record() const {
        // The braces make a record of one byte with this value; parentheses would make that many
        // zero bytes.
        Bytes b{capitulation};
        // The bare 0 holds the place of a field that these tests leave unset, so that the base
        // score lands at its offset.
        for (int32_t v : {banker, other, outcome, 0, base})
            Put32(b, static_cast<uint32_t>(v));
        Put32(b, bid);
        Put64(b, 0);
        for (const auto* list : {&totals, &cards, &hearts})
            for (int64_t v : *list)
                Put64(b, v);
        b.insert(b.end(), bankrupt.begin(), bankrupt.end());
        for (int64_t v : running)
            Put64(b, v);
        return b;
    }
};

// Sub 113 of the two-deck table.
Bytes GrabTwoDecks(uint32_t banker, uint32_t other, uint32_t grabber, const Bytes& bottom) {
    // The record has 162 bytes: 1 + 4 * 4 + 4 = 21 up to the hands, four rows of 33 and 9 for the
    // bottom.
    Bytes b{0};
    for (uint32_t v : {banker, other, 0u, grabber})
        Put32(b, v);
    b.insert(b.end(), {1, 1, 1, 1});
    for (int c = 0; c < 4; ++c) {
        // A row holds one card byte and zeros up to its fixed width of 33, which fits the four
        // bytes of 1 written before the rows.
        Bytes p{0x11};
        p.resize(33, 0);
        b.insert(b.end(), p.begin(), p.end());
    }
    Bytes f = bottom;
    // The bottom field is nine bytes wide; a bottom of eight cards gets one zero at its end.
    f.resize(9, 0);
    b.insert(b.end(), f.begin(), f.end());
    return b;
}

// Packs signed values as 32-bit words, low byte first; -1 becomes four bytes of 0xFF.
Bytes Le32(std::initializer_list<int32_t> values) {
    Bytes b;
    for (int32_t v : values)
        Put32(b, static_cast<uint32_t>(v));
    return b;
}

// Adds the walk to trick play and short ways into the balance panel to the table fixture.
class TractorScore : public TractorTable {
protected:
    // Four chairs up to trick play; chair 0 banks with diamonds.
    void ToTrickPlay(uint16_t me, uint32_t rule = 0) {
        // The records go in the order of a real hand: deal, bidding turn, trump choice, bury,
        // begin of play. An ASSERT that fails here leaves this helper but not the calling test, so
        // later failures of that test may be mere followers of the first one.
        Build(kRazev4, me, rule);
        ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(25))));
        ASSERT_TRUE(Feed(102, srv::callScoreNotify(Shape(), 15, 0, 80, 150)));
        Bytes choose = Le32({30, 0, 100});
        // The three words take 12 bytes; the zeros fill the record up to its 22.
        choose.resize(22, 0);
        ASSERT_TRUE(Feed(107, choose));
        Bytes swap = Le32({30, 0});
        swap.push_back(0);
        ASSERT_TRUE(Feed(104, swap));
        Bytes begin = Le32({15, 0});
        begin.resize(14, 0);
        ASSERT_TRUE(Feed(108, begin));
        // Lets what the records started run out, so that a test begins with a table at rest.
        stage.advance(2.5);
    }
    gx::Node* Balance(const char* name) { return Find("Panel_Balance", name); }
    gx::Node* Row(int view, const char* name) {
        // The rows use the same child names, so the row is sought first and the name inside it; a
        // search from the panel itself could not tell the seats apart.
        return TLSeekNodeByName(
            TLSeekNodeByName(Find("Panel_Balance"), ("player" + std::to_string(view)).c_str()), name);
    }
    std::string PictureOf(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
};

TEST_F(TractorScore, TrickPointsUpdateTheSeatsAndSidesAndHintOnce) {
    ToTrickPlay(0);
    // One byte short of the 70: the record is refused, and the checks below start from an
    // untouched table.
    EXPECT_FALSE(Feed(111, Cut(TurnScore(1, 0, 25, 25, false, {0, 25, 0, 0}), 69)));
    ClearSounds();
    // The other side's 125 is spread over three labels, with label 2 for the hundreds, 1 for the
    // tens and 0 for the ones.
    ASSERT_TRUE(Feed(111, TurnScore(1, 0, 125, 25, false, {0, 25, 0, 0})));
    EXPECT_EQ(TextOf(Seat(1, "get_score")), "25");
    EXPECT_EQ(TextOf(Find("num_plyerscore2")), "1");
    EXPECT_EQ(TextOf(Find("num_plyerscore1")), "2");
    EXPECT_EQ(TextOf(Find("num_plyerscore0")), "5");
    EXPECT_EQ(TextOf(Find("num_bankerscore0")), "0") << "a zero total leaves its digits";
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Common/getscore.mp3"));
    // One step is enough for the hint to come up; it is gone again after 3.1 s.
    stage.step();
    EXPECT_TRUE(Shown("board_hintscorecards"));
    stage.advance(3.1);
    EXPECT_FALSE(Shown("board_hintscorecards"));
    // A second scoring trick in the same hand updates the table but must not bring the hint back.
    ASSERT_TRUE(Feed(111, TurnScore(2, 0, 135, 10, false, {0, 25, 10, 0})));
    EXPECT_FALSE(Shown("board_hintscorecards")) << "once a hand";
    stage.advance(10.5);
    EXPECT_FALSE(Shown("btn_showscorecards1")) << "the pointers stop after 10 s";
}

TEST_F(TractorScore, ZeroPointsAndQuietRecordsPlayNoAnimation) {
    ToTrickPlay(0);
    ClearSounds();
    // The chair list already says 30 for chair 2, yet with 0 points in a record that is not quiet
    // the seat's label stays at "0".
    ASSERT_TRUE(Feed(111, TurnScore(2, 0, 0, 0, false, {0, 0, 30, 0})));
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(TextOf(Seat(2, "get_score")), "0");
    // The quiet flag skips the flight of the points: the label takes 40 at once and the heart-five
    // marks are up without any wait. The break's voice is the one sound left.
    ASSERT_TRUE(Feed(111, TurnScore(2, 40, 0, 40, true, {0, 0, 40, 0}, 0, true, {0, 0, 1, 0}, {0, 1, 0, 0})));
    EXPECT_EQ(TextOf(Seat(2, "get_score")), "40");
    EXPECT_EQ(TextOf(Find("num_bankerscore1")), "4");
    EXPECT_EQ(Effects(), (std::vector<std::string>{"Game/RazevUrud_HW/Male/breakHeart5.mp3"}));
    EXPECT_FALSE(Shown("board_hintscorecards"));
    EXPECT_TRUE(Shown(Seat(2, "breakHeart5_0")));
    EXPECT_EQ(PictureOf(Seat(2, "breakHeart5_0")), "Game/RazevUrud_HW/breakHeart5_1.png");
    EXPECT_TRUE(Shown(Seat(1, "breakHeart5_0")));
    EXPECT_EQ(PictureOf(Seat(1, "breakHeart5_0")), "Game/RazevUrud_HW/breakHeart5_3.png");
    // A second break fills the second mark; a seat with both marks takes no more.
    ASSERT_TRUE(Feed(111, TurnScore(2, 40, 0, 0, true, {0, 0, 40, 0}, 0, true, {0, 0, 2, 0})));
    EXPECT_TRUE(Shown(Seat(2, "breakHeart5_1")));
    // Makes sure that both marks of the seat are up before the next record. That record would
    // bring the other picture, so an unchanged breakHeart5_1.png on the second mark shows that it
    // was not taken.
    Seat(2, "breakHeart5_0")->setVisible(true);
    ASSERT_TRUE(Feed(111, TurnScore(2, 40, 0, 0, true, {0, 0, 40, 0}, 0, true, {0, 0, 0, 0}, {0, 0, 1, 0})));
    EXPECT_EQ(PictureOf(Seat(2, "breakHeart5_1")), "Game/RazevUrud_HW/breakHeart5_1.png");
}

TEST_F(TractorScore, ScoreCardsGoToTheirColourSlots) {
    ToTrickPlay(1);
    // Builds a play of the cards by one chair, with the next chair in turn after it: for player 3
    // the first word is (3 + 1) % 4 = 0. The card count goes into one byte ahead of the cards.
    auto play = [](int32_t player, const Bytes& cards) {
        Bytes b = Le32({(player + 1) % 4, player, 0, 1, player, 15});
        b.insert(b.end(), {0, static_cast<uint8_t>(cards.size()), 0});
        b.insert(b.end(), cards.begin(), cards.end());
        return b;
    };
    // The high half of a card byte is the colour and the low half the value, so 0x1A is the ten of
    // colour 1. The 5, 10 and 13 count and take slots 0 to 2; the 7 is worth nothing and leaves
    // slot 3 empty.
    ASSERT_TRUE(Feed(109, play(0, {0x15, 0x1A, 0x1D, 0x17})));
    gx::Node* board = Find("board_outscorecards");
    for (int s = 0; s < 3; ++s)
        EXPECT_TRUE(Shown(board, ("card1_" + std::to_string(s)).c_str())) << s;
    EXPECT_FALSE(Shown(board, "card1_3"));
    EXPECT_EQ(PictureOf(TLSeekNodeByName(board, "card1_1")), "scard/1_10.png");
    // Four more score cards meet three free slots. Slots 3 to 5 take the 5, the 10 and the first
    // 13, and the last card is dropped.
    ASSERT_TRUE(Feed(109, play(1, {0x15, 0x1A, 0x1D, 0x1D})));
    EXPECT_TRUE(Shown(board, "card1_5"));
    EXPECT_EQ(PictureOf(TLSeekNodeByName(board, "card1_5")), "scard/1_13.png") << "the seventh finds no slot";
    // The slots are filled while the board itself is still closed; the button opens it.
    EXPECT_FALSE(Shown(board));
    ASSERT_TRUE(gxtest::tapNode(Find("btn_showscorecards")));
    EXPECT_TRUE(Shown(board));
}

TEST_F(TractorScore, TheGrabBottomScoreShowsTheBottomAndTheSides) {
    ToTrickPlay(1);
    const Bytes bottom{0x15, 0x25, 0x3A, 0x0D, 0x11, 0x12, 0x13, 0x14};
    // Registers a picture under the name the table asks for, so that no image file is needed: 0x3A
    // becomes scard/3_10.png and 0x0D becomes scard/0_13.png.
    for (uint8_t c : bottom)
        gx::TextureCache::instance().addPicture(
            "scard/" + std::to_string(c >> 4) + "_" + std::to_string(c & 15) + ".png", gx::Size(60, 80));
    ClearSounds();
    // One byte less than the full 162 is refused.
    EXPECT_FALSE(Feed(113, Cut(GrabTwoDecks(60, 100, 2, bottom), 161)));
    ASSERT_TRUE(Feed(113, GrabTwoDecks(60, 100, 2, bottom)));
    EXPECT_EQ(scene->GetPhase(), 7);
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Male/fetchbottom.mp3"));
    EXPECT_EQ(Bytes(scene->GetBottomCards(), scene->GetBottomCards() + 8), bottom);
    EXPECT_TRUE(Shown(Find("Panel_Players", "board_bottom")));
    // Tag 7 belongs to the last of the eight bottom cards, counted from 0.
    EXPECT_NE(Find("Panel_Players", "board_bottom")->getChildByTag(7), nullptr);
    // The players panel is dimmed behind the bottom; a snapshot of the next hand must set it back
    // to white.
    EXPECT_EQ(Find("Panel_Players")->getColor(), gx::Color3B(191, 191, 191));
    EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
    EXPECT_EQ(scene->GetCurrentPlayer(), 0);
    EXPECT_EQ(TextOf(Find("num_bankerscore1")), "6");
    EXPECT_EQ(TextOf(Find("num_plyerscore2")), "1");
}

TEST_F(TractorScore, TheBalanceMarksFollowTheOutcome) {
    struct Case {
        const char* what;
        TwoDeckBalance record;
        const char* mark; // null: hidden
        const char* voice;
    };
    // The cases differ from the defaults in as few fields as possible: banker 0, bid 100, outcome
    // 0.
    TwoDeckBalance capitulation;
    capitulation.capitulation = 1;
    TwoDeckBalance bigZero;
    bigZero.outcome = 1;
    TwoDeckBalance smallZero;
    // 49 is just under half of the default bid of 100 and still earns the small mark; 50, used
    // below, is exactly half and earns none.
    smallZero.outcome = 1, smallZero.banker = 49;
    TwoDeckBalance noSmallZero = smallZero;
    noSmallZero.banker = 50;
    TwoDeckBalance full;
    // The banker has 120 in both cases. The bid decides: 120 gives the mark and 119 does not.
    full.bid = 120, full.banker = 120;
    TwoDeckBalance notFull = full;
    notFull.bid = 119;
    const std::vector<Case> cases = {
        {"capitulation", capitulation, "icon_capitulation.png", "bankerCapitulate.mp3"},
        {"big zero", bigZero, "icon_guangL.png", "guangL.mp3"},
        {"small zero", smallZero, "icon_guangS.png", "guangS.mp3"},
        {"half the bid", noSmallZero, nullptr, nullptr},
        {"full control", full, "icon_fullcontrol.png", "fullControl.mp3"},
        {"bid 119", notFull, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToTrickPlay(0);
        ClearSounds();
        ASSERT_TRUE(Feed(114, c.record.Record()));
        EXPECT_EQ(Shown(Balance("hint_guang")), c.mark != nullptr);
        if (c.mark) {
            EXPECT_EQ(PictureOf(Balance("hint_guang")), std::string("Game/RazevUrud_HW/") + c.mark);
        }
        // The voice comes about 2 s after the record, so the check has to wait for it.
        stage.advance(2.1);
        if (c.voice) {
            EXPECT_TRUE(Played(std::string("Game/RazevUrud_HW/Male/") + c.voice));
        }
        scene->removeFromParent();
    }
}

TEST_F(TractorScore, TheBalancePanelShowsEachSeatsAmounts) {
    ToTrickPlay(1);
    TwoDeckBalance b;
    b.banker = 60, b.other = 100, b.base = 20, b.bid = 110;
    // For each chair the card and heart amounts add up to the total, as in -30 + -10 = -40 for
    // chair 0.
    b.totals = {-40, 40, -40, 40};
    b.cards = {-30, 30, 0, 30};
    b.hearts = {-10, 10, -40, 10};
    b.bankrupt = {0, 0, 1, 0};
    ClearSounds();
    // A record of 164 bytes, one short, is refused and must not open the panel.
    EXPECT_FALSE(Feed(114, Cut(b.Record(), 164)));
    EXPECT_FALSE(Shown("Panel_Balance"));
    ASSERT_TRUE(Feed(114, b.Record()));
    EXPECT_TRUE(Shown("Panel_Balance"));
    EXPECT_EQ(scene->GetPhase(), 8);
    EXPECT_EQ(scene->GetSceneStatus(), 0);
    EXPECT_EQ(TextOf(Balance("num_callscore")), "110");
    EXPECT_EQ(TextOf(Balance("num_bankerscore")), "60");
    EXPECT_EQ(TextOf(Balance("num_plyerscore")), "100");
    EXPECT_EQ(TextOf(Balance("num_basescore")), "20");
    EXPECT_EQ(PictureOf(Balance("titile_winlose")), "Game/RazevUrud_HW/icon_win.png");
    EXPECT_TRUE(Played("Game/RazevUrud_HW/Common/gamewin.mp3"));
    // Own chair 1 at view 0; chair 0 (the banker) at view 3.
    EXPECT_EQ(TextOf(Row(0, "nick")), "player1");
    // Amounts above zero carry a plus sign here, while a zero in these columns is a plain "0".
    EXPECT_EQ(TextOf(Row(0, "num_TotalTail")), "+40");
    EXPECT_EQ(TextOf(Row(3, "num_cardTai")), "-30");
    // Row 1 is chair 2, the one with no card amount, -40 for hearts and the bankrupt flag.
    EXPECT_EQ(TextOf(Row(1, "num_cardTai")), "0");
    EXPECT_EQ(TextOf(Row(1, "num_BreakHeart5Tai")), "-40");
    EXPECT_TRUE(Shown(Row(3, "icon_banker")));
    EXPECT_FALSE(Shown(Row(0, "icon_banker")));
    EXPECT_TRUE(Shown(Row(1, "icon_bankrupt")));
    // The frame hears of the end once, and the hand is counted in the stored settings.
    EXPECT_EQ(frame.gameEnds, 1);
    EXPECT_EQ(gx::Settings::instance().getIntegerForKey("RAZEVURUDHW_GambleCount"), 1);
}

TEST_F(TractorScore, TheBalanceClockLeavesTheTable) {
    ToTrickPlay(0);
    // The last value is the length of the balance clock in seconds, here 3.
    ASSERT_TRUE(Feed(100, srv::modeConfig(15, 15, 60, 60, 15, 3)));
    ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
    // The first tick shows the full number and later ticks count down: 3 after 1 s, 1 after 3 s,
    // and the exit comes at 4 s.
    stage.advance(1.01);
    EXPECT_EQ(TextOf(Balance("count_down")), "3");
    stage.advance(2.0);
    EXPECT_EQ(TextOf(Balance("count_down")), "1");
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1.0);
    EXPECT_EQ(frame.exits, (std::vector<bool>{false}));
    // The clock must have stopped with the exit, or a second one would be recorded.
    stage.advance(3.0);
    EXPECT_EQ(frame.exits.size(), 1u);
}

TEST_F(TractorScore, ASnapshotOfTheNextHandEndsTheBalanceStillUp) {
    // The link was lost while the balance counted down; it comes back in the bidding of the next hand.
    for (bool looker : {false, true}) {
        SCOPED_TRACE(looker ? "looker" : "player");
        // A new frame drops the exits recorded by the pass before; the looker flag has to be set
        // after that and before the table is built.
        frame = qmtest::RecordingFrameUI();
        frame.lookon = looker;
        ToTrickPlay(0);
        ASSERT_TRUE(Feed(100, srv::modeConfig(15, 15, 60, 60, 15, 3)));
        // Dims the players panel, which gives the snapshot something to undo.
        ASSERT_TRUE(Feed(113, GrabTwoDecks(60, 100, 2, {0x15, 0x25, 0x3A, 0x0D, 0x11, 0x12, 0x13, 0x14})));
        stage.advance(1.01);
        ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
        stage.advance(1.01);
        ASSERT_TRUE(Shown("Panel_Balance"));
        ASSERT_EQ(Find("Panel_Players")->getColor(), gx::Color3B(191, 191, 191));
        // Phase 3 is the bidding. Chair 2 is asked, so the own seat 0 gets the waiting hint.
        srv::Snapshot s;
        s.phase = 3;
        s.ownHand = MakeHand(scene->GetHandSize());
        s.latestBid = 80, s.lowest = 80, s.highest = 150, s.callChair = 2, s.callSeconds = 12;
        Bytes b = srv::snapshot(Shape(), s);
        ASSERT_TRUE(scene->OnSocketSubGameScene(102, looker, b.data(), static_cast<uint16_t>(b.size())));
        EXPECT_FALSE(Shown("Panel_Balance"));
        EXPECT_EQ(Find("Panel_Players")->getColor(), gx::Color3B(255, 255, 255));
        // Far longer than the 3 s balance clock; if it had survived the snapshot, the player would
        // be sent off the table in the middle of the bidding.
        stage.advance(10.0);
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(scene->GetPhase(), 3);
        EXPECT_TRUE(Shown("hint_waitcall"));
        if (!looker) {
            EXPECT_EQ(scene->HandRow().GetCardCount(), scene->GetHandSize());
        }
        // The next balance counts down from its full setting again.
        ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
        stage.advance(1.01);
        EXPECT_EQ(TextOf(Balance("count_down")), "3");
        scene->removeFromParent();
    }
}

TEST_F(TractorScore, TheNextHandLeavesNoClockOnASeat) {
    ToTrickPlay(0);
    // Clock 4 is the one for playing out cards; trick play has started it on the own seat 0.
    ASSERT_TRUE(scene->ClockRunning(4));
    ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
    ASSERT_TRUE(gxtest::tapNode(Balance("btn_continue")));
    EXPECT_FALSE(scene->ClockRunning(4));
    EXPECT_FALSE(Shown(Seat(0, "bg_timer")));
    int rings = 0;
    // The ring is found by its type among the children of the head picture. One left behind would
    // stay drawn on the seat in the next hand.
    for (gx::Node* child : Seat(0, "img_head")->getChildren())
        rings += dynamic_cast<gx::ProgressTimer*>(child) != nullptr;
    EXPECT_EQ(rings, 0);
    // The balance clock has to stop as well, since its end would make the player leave.
    stage.advance(20.0);
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(TractorScore, FriendRoomsShowRunningTotalsAndRunNoClock) {
    ToTrickPlay(0, SERVER_RULE_FRIEND);
    TwoDeckBalance b;
    // The own total of 0 shows as "+0" in this column, unlike the plain "0" of the card amounts,
    // and -20000 is shortened by TransformToWan.
    b.running = {0, -20000, 30, 0};
    ASSERT_TRUE(Feed(114, b.Record()));
    EXPECT_EQ(TextOf(Row(0, "num_privateSum")), "+0");
    EXPECT_EQ(TextOf(Row(1, "num_privateSum")), TransformToWan(-20000));
    // The running total also goes to the coin label at the seat.
    EXPECT_EQ(TextOf(Seat(2, "num_coin")), "+30");
    stage.advance(30.0);
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(TractorScore, ContinueAndChangeTableStartTheNextHand) {
    struct Case {
        bool looker;
        bool change;
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        frame = qmtest::RecordingFrameUI();
        frame.lookon = c.looker;
        ToTrickPlay(0);
        // Seats a user at chair 2, so that the table change below has a name to take away.
        scene->EventUserEnter(2);
        ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
        ASSERT_TRUE(gxtest::tapNode(Balance(c.change ? "btn_changetable" : "btn_continue")));
        // A looker may continue but not change the table; that tap leaves the panel up and the
        // phase at 8.
        const bool acted = !(c.looker && c.change);
        EXPECT_EQ(Shown("Panel_Balance"), !acted);
        EXPECT_EQ(scene->GetPhase(), acted ? 0 : 8);
        // A looker who continues clears his table but reports no ready, as he does not play.
        EXPECT_EQ(frame.readies, !c.change && !c.looker ? 1 : 0);
        EXPECT_EQ(frame.sitDowns.size(), c.change && !c.looker ? 1u : 0u);
        if (c.change && !c.looker) {
            EXPECT_EQ(frame.sitDowns[0], (std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFFF}));
            EXPECT_FALSE(Shown(Seat(2, "nick")));
        }
        if (acted) {
            EXPECT_EQ(scene->HandRow().GetCardCount(), 0);
            EXPECT_EQ(scene->GetBankerChair(), -1);
        }
        scene->removeFromParent();
    }
}

TEST_F(TractorScore, AHandEndedBeforeItsHeartFiveMarksShowKeepsThemHidden) {
    // The marks of a live break show a second after the record; the hand ends within that second.
    for (const char* button : {"btn_continue", "btn_changetable"}) {
        SCOPED_TRACE(button);
        ToTrickPlay(0);
        // The record is not quiet, so the marks wait: two are due at seat 2 and one at seat 1.
        ASSERT_TRUE(Feed(111, TurnScore(2, 0, 0, 0, false, {0, 0, 0, 0}, 0, true, {0, 0, 2, 0}, {0, 1, 0, 0})));
        ASSERT_FALSE(Shown(Seat(2, "breakHeart5_0")));
        ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
        ASSERT_TRUE(gxtest::tapNode(Balance(button)));
        // Passes the moment at which the marks would have come up, had the tap not cancelled them.
        stage.advance(1.5);
        for (auto [view, mark] : {std::pair{2, "breakHeart5_0"}, {2, "breakHeart5_1"}, {1, "breakHeart5_0"}})
            EXPECT_FALSE(Shown(Seat(view, mark))) << view << " " << mark;
        // The next hand's breaks still show theirs.
        ASSERT_TRUE(Feed(111, TurnScore(2, 0, 0, 0, false, {0, 0, 0, 0}, 0, true, {0, 0, 1, 0})));
        stage.advance(1.05);
        EXPECT_TRUE(Shown(Seat(2, "breakHeart5_0")));
        scene->removeFromParent();
    }
}

TEST_F(TractorScore, AHandEndedWhileTrickPointsFlyTakesTheirAnimationsAway) {
    // The last trick's points break a level: its picture and sound come 1.7 s after the record, the
    // flight to the side's total and the heart-five flight run beside it; the hand ends before.
    for (const char* button : {"btn_continue", "btn_changetable"}) {
        SCOPED_TRACE(button);
        ToTrickPlay(0);
        gx::Node* players = Find("Panel_Players");
        ASSERT_NE(players, nullptr);
        // The panel has children of its own, so the test compares counts: more while the
        // animations run, the same number again after the tap.
        const size_t before = players->getChildrenCount();
        ASSERT_TRUE(Feed(111, TurnScore(1, 0, 25, 25, false, {0, 25, 0, 0}, 1, true, {0, 0, 0, 0}, {0, 1, 0, 0})));
        ASSERT_GT(players->getChildrenCount(), before) << "the animations run on the players panel";
        ASSERT_TRUE(Feed(114, TwoDeckBalance().Record()));
        ASSERT_TRUE(gxtest::tapNode(Balance(button)));
        EXPECT_EQ(players->getChildrenCount(), before);
        // Drops the sounds made so far; the next 3 s include the moment at 1.7 s at which the
        // level's sound was due.
        ClearSounds();
        stage.advance(3);
        EXPECT_FALSE(Played("Game/RazevUrud_HW/Common/break_effect.mp3"));
        scene->removeFromParent();
    }
}

TEST_F(TractorScore, LeavingTheBalanceBeforeItsVoiceSilencesIt) {
    for (const char* button : {"btn_continue", "btn_changetable"}) {
        SCOPED_TRACE(button);
        ToTrickPlay(0);
        TwoDeckBalance surrender;
        surrender.capitulation = 1;
        ASSERT_TRUE(Feed(114, surrender.Record()));
        // Leaves halfway to the voice, which is due about 2 s after the record; the 2 s that
        // follow the tap pass that moment.
        stage.advance(1.0);
        ASSERT_TRUE(gxtest::tapNode(Balance(button)));
        ClearSounds();
        stage.advance(2.0);
        EXPECT_FALSE(Played("Game/RazevUrud_HW/Male/bankerCapitulate.mp3"));
        scene->removeFromParent();
    }
}

TEST_F(TractorTable, TheThreeDeckBalanceShowsItsResultAndXianShang) {
    Build(kRiriDi, 0);
    ASSERT_TRUE(Feed(101, srv::dispatchCard(Shape(), 0, 0, 0x21, Hands(52))));
    ASSERT_TRUE(Feed(107, Le32({30, 0, 100})));
    // This record has no body; its arrival alone brings up the button, whose message is empty too.
    ASSERT_TRUE(Feed(117, {}));
    EXPECT_TRUE(Shown("btn_xianshang"));
    ASSERT_TRUE(gxtest::tapNode(Find("btn_xianshang")));
    EXPECT_EQ(frame.of(666), (std::vector<qmtest::SentMessage>{{200, 666, {}}}));
    for (uint32_t result : {12u, 3u}) {
        Bytes b(152, 0);
        // Sets the low byte of the result. 12 has a picture of its own and hides the number, while
        // 3 shows as the number.
        b[13] = static_cast<uint8_t>(result);
        ASSERT_TRUE(Feed(114, b));
        EXPECT_EQ(Shown(Find("Panel_Balance", "hint_guang")), result == 12);
        EXPECT_EQ(Shown(Find("Panel_Balance", "num_winlose")), result != 12);
        if (result != 12) {
            EXPECT_EQ(TextOf(Find("Panel_Balance", "num_winlose")), "3");
        }
        scene->ResetUI();
    }
    // The three-deck record needs its full 152 bytes.
    EXPECT_FALSE(Feed(114, Bytes(151, 0)));
}

} // namespace
} // namespace tractortest
