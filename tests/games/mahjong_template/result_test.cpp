// The end of a hand: the result panel after its wait, its rows banker first with their badges sliding in
// from the sides, the texts of a drawn game and of two players, and the countdown that leaves the table.
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_template/table_fixture.h"

namespace mjtest {
namespace {

// Fixture for the end of a hand. Start brings a configured table into play, the test feeds message
// 109, and the helpers read the panel. Rows are not chairs: they begin with the banker and go down
// through the chairs, wrapping round, so row r shows chair (banker − r) modulo the number of
// chairs. With banker 1 of four, rows 0 to 3 are chairs 1, 0, 3 and 2.
class MJResult : public MJTable {
protected:
    gx::Node* Panel() { return scene->ResultPanel(); }
    gx::Node* In(const char* name) { return TLSeekNodeByName(Panel(), name); }
    // The search goes through the row first because the rows use the same child names. Searching
    // the whole panel for "nametext" could not tell one row's label from another's.
    gx::Node* Row(int u, const char* child) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(TLSeekNodeByName(Panel(), name), child);
    }
    gx::Node* RowPanel(int u) {
        char name[16];
        std::snprintf(name, sizeof name, "EndPanel%d", u);
        return TLSeekNodeByName(Panel(), name);
    }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string Text(gx::Node* n) {
        auto* t = dynamic_cast<gx::ui::Text*>(n);
        return t ? t->getString() : "<none>";
    }
    static std::string Picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // Looks through the shared audio journal, so it tells that the effect was played at some time
    // since the journal was last emptied, not when or how often.
    bool Heard(const std::string& file) {
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == file) return true;
        return false;
    }
    // Leaves a hand in play with a base score of 10, which decides later whether the panel
    // mentions the score. Its ASSERTs leave just this helper, so callers wrap the call.
    void Start(uint16_t chairs = 4, uint16_t banker = 1) {
        ASSERT_NO_FATAL_FAILURE(Build(0, chairs));
        ASSERT_NO_FATAL_FAILURE(StartHand(banker, Bytes(13, 0x11)));
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 15, 10, 15, 8, 0)));
    }
};

// The largest and smallest 64-bit values check the formatting. INT64_MIN has no positive
// counterpart, so printing a minus sign and then the negated amount would overflow.
TEST_F(MJResult, GoldChangesAtTheLimitsShowWithTheirSigns) {
    ASSERT_NO_FATAL_FAILURE(Start(4, 1));
    srv::GameEnd e;
    e.gold[0] = INT64_MAX;
    e.gold[2] = INT64_MIN;
    for (int c = 0; c < 4; ++c)
        e.hands[c] = Bytes(c == 0 ? 14 : 13, 0x12);
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    // Rows: banker 1, then 0, 3, 2.
    EXPECT_EQ(Text(Row(1, "goldCount")), "+9223372036854775807");
    EXPECT_EQ(Text(Row(3, "goldCount")), "-9223372036854775808");
}

TEST_F(MJResult, RowsStartWithTheBankerAndCarryTheirBadges) {
    ASSERT_NO_FATAL_FAILURE(Start(4, 1));
    srv::GameEnd e;
    // Chair 2 gives the tile and chair 0 has the win flag. Provider and winner differ, so this is
    // a win on a discard and not a self-drawn one.
    e.provider = 2;
    e.tile = 0x11;
    e.flags[0] = 0x01;
    // Both bits are set at once to make the two badges compete for the one place in the row.
    e.flags[3] = 0x2000 | 0x1000;
    e.totalTai[0] = 5;
    e.gold[0] = 300;
    e.gold[2] = -300;
    e.baoChair = 1;
    for (int c = 0; c < 4; ++c)
        e.hands[c] = Bytes(c == 0 || c == 3 ? 14 : 13, 0x12);
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    // Rows: banker 1, then 0, 3, 2.
    EXPECT_EQ(Text(Row(0, "nametext")), "mj1");
    EXPECT_EQ(Text(Row(1, "nametext")), "mj0");
    EXPECT_EQ(Text(Row(2, "nametext")), "mj3");
    EXPECT_EQ(Text(Row(3, "nametext")), "mj2");
    struct Case {
        int row;
        std::string badge; // empty: hidden
        bool winBackground;
    } const cases[] = {
        {0, "Game/XiangShan_MJ/res/end_bao_np.png", false}, // chair 1: the bao chair; the provider won nothing
        {1, "majiang/end_hu.png", true},                    // chair 0 won on chair 2's discard
        {2, "Game/XiangShan_MJ/res/end_tianhu.png", true},  // chair 3: tianhu over dihu
        {3, "majiang/end_pao.png", false},                  // chair 2 discarded the winning tile
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Shown(Row(c.row, "chengbao")), !c.badge.empty()) << c.row;
        // The picture matters where a badge is shown; a hidden badge may keep whatever texture it
        // had.
        if (!c.badge.empty()) {
            EXPECT_EQ(Picture(Row(c.row, "chengbao")), c.badge) << c.row;
        }
        EXPECT_EQ(Shown(Row(c.row, "win_bg")), c.winBackground) << c.row;
    }
    // The own chair 0 sits in row 1 here, so the own mark must follow the chair and not stay in
    // the first row.
    EXPECT_TRUE(Shown(Row(1, "me1")));
    EXPECT_FALSE(Shown(Row(0, "me1")));
    EXPECT_EQ(Text(Row(1, "goldCount")), "+300");
    EXPECT_EQ(Text(Row(3, "goldCount")), "-300");
    EXPECT_TRUE(Shown(Row(1, "R_Panel_Detail")));
    EXPECT_FALSE(Shown(Row(0, "R_Panel_Detail")));
    // Winners slide in from the right, the others from the left, after the panel's wait.
    EXPECT_FLOAT_EQ(RowPanel(1)->getPosition().x, 1334.f);
    EXPECT_FLOAT_EQ(RowPanel(0)->getPosition().x, -1334.f);
    EXPECT_FALSE(Shown(Panel()));
    // At 0.45 s the panel is still hidden and at 0.55 s it is shown, which brackets a wait of half
    // a second. A further 0.6 s is enough for the rows to reach x = 100.
    stage.advance(0.45);
    EXPECT_FALSE(Shown(Panel()));
    stage.advance(0.1);
    EXPECT_TRUE(Shown(Panel()));
    stage.advance(0.6);
    EXPECT_FLOAT_EQ(RowPanel(1)->getPosition().x, 100.f);
    EXPECT_FLOAT_EQ(RowPanel(0)->getPosition().x, 100.f);
    EXPECT_TRUE(Heard("Game/XiangShan_MJ/sound/game_win.mp3"));
    EXPECT_EQ(frame.gameEnds, 1);
}

TEST_F(MJResult, ADrawnGameShowsItsMarkAndOnlyBaoBadges) {
    ASSERT_NO_FATAL_FAILURE(Start(2, 0));
    srv::GameEnd e;
    e.endKind = 1;
    // This equals the base score Start configured, so the panel has no reason to mention it. The
    // second half of the test uses 20 to see it shown.
    e.baseScore = 10;
    e.hands[0] = Bytes(13, 0x12);
    e.hands[1] = Bytes(13, 0x13);
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    EXPECT_TRUE(Shown(In("liuju")));
    EXPECT_FALSE(Shown(In("ResultBaseScore")));
    EXPECT_FALSE(Shown(In("winlose"))) << "no win or loss in a drawn game";
    EXPECT_FALSE(Shown(Row(0, "chengbao")));
    EXPECT_FALSE(Shown(Row(1, "chengbao")));
    // Nobody won, so the banker's row comes from the left like any row that is not a winner's.
    EXPECT_FLOAT_EQ(RowPanel(0)->getPosition().x, -1334.f);
    EXPECT_TRUE(Heard("majiang/sound/m_HuangZhuang.mp3"));
    // Two players lose or win by the own flags; a base score other than the table's is told.
    ASSERT_NO_FATAL_FAILURE(Start(2, 0));
    srv::GameEnd lost;
    // Provider and winner are both chair 1, which makes the win self-drawn. The own chair 0 has no
    // win flag and so sees the picture for a loss.
    lost.provider = 1;
    lost.flags[1] = 1;
    lost.baseScore = 20;
    lost.hands[1] = Bytes(14, 0x12);
    ASSERT_TRUE(Feed(109, srv::gameEnd(lost)));
    EXPECT_TRUE(Shown(In("winlose")));
    EXPECT_EQ(Picture(In("winlose")), "majiang/end_result_lose.png");
    EXPECT_TRUE(Shown(In("ResultBaseScore")));
    EXPECT_EQ(Picture(Row(1, "chengbao")), "majiang/end_zimo.png") << "chair 1 drew its own win";
}

TEST_F(MJResult, AShortTableShowsOnlyTheRowsOfItsSeats) {
    // The hidden rows depend on the number of chairs, so each table size is tried with a fresh
    // scene.
    for (uint16_t chairs : {2, 3, 4}) {
        SCOPED_TRACE(chairs);
        ASSERT_NO_FATAL_FAILURE(Start(chairs, 0));
        srv::GameEnd e;
        e.provider = 1;
        e.tile = 0x11;
        e.flags[0] = 0x01;
        e.hands[0] = Bytes(14, 0x11);
        ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
        stage.advance(3.0);
        ASSERT_TRUE(Shown(Panel()));
        for (int r = 0; r < 4; ++r) {
            // Checked on its own because Shown would take a missing row for a hidden one, and the
            // next line uses the pointer directly.
            ASSERT_NE(RowPanel(r), nullptr) << "the layout carries four rows";
            EXPECT_EQ(RowPanel(r)->isVisible(), r < chairs) << "row " << r;
            // The row's tiles lie in panels of their own beside it, with sample tiles in the layout.
            for (const char* format : {"R_Panel_Show%d", "R_Panel_Eat%d", "R_Panel_Flower%d"}) {
                char name[24];
                std::snprintf(name, sizeof name, format, r + 1);
                ASSERT_NE(In(name), nullptr) << name;
                // Nothing is asked of the panels of rows in use: a player without weaves or
                // flowers may well have an empty one hidden.
                if (r >= chairs) {
                    EXPECT_FALSE(In(name)->isVisible()) << name;
                }
            }
        }
        EXPECT_TRUE(Shown(In("R_Panel_Show1")));
        // With banker 0 the last row is chair 1 at each size: for three chairs the rows are 0, 2,
        // 1.
        EXPECT_EQ(Text(Row(chairs - 1, "nametext")), "mj1") << "the last row is filled";
    }
}

// A row whose chair has lost its user shows no head, not the one the result before put in the row; the
// other rows keep theirs.
TEST_F(MJResult, ARowWhoseChairHasNoUserShowsNoHeadAndNoGoldChange) {
    ASSERT_NO_FATAL_FAILURE(Start(4, 1));
    srv::GameEnd e;
    e.endKind = 1;
    e.gold[0] = 300;
    e.gold[3] = -300;
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    // Rows: banker 1, then 0, 3, 2.
    ASSERT_TRUE(Shown(Row(2, "face2")));
    ASSERT_EQ(Text(Row(2, "goldCount")), "-300");
    // The fixture's user ids are 2000 plus the chair, so this is the user of chair 3. The user is
    // taken from the map before the scene hears of the leaving, so it can no longer be looked up
    // there.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2003);
    scene->EventUserLeave(3);
    // The next hand runs in the same scene without a new Build, so the panel still carries what
    // the first result wrote into it.
    ASSERT_NO_FATAL_FAILURE(StartHand(1, Bytes(13, 0x11)));
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    EXPECT_EQ(Text(Row(2, "nametext")), "");
    EXPECT_FALSE(Shown(Row(2, "face2")));
    // The message still has −300 for chair 3, so the empty label comes from the missing user and
    // not from a missing amount.
    EXPECT_EQ(Text(Row(2, "goldCount")), "");
    for (int u : {0, 1, 3})
        EXPECT_TRUE(Shown(Row(u, "face2"))) << u;
    EXPECT_EQ(Text(Row(1, "goldCount")), "+300");
}

TEST_F(MJResult, AHandWithoutATaskShowsNoneOfTheLastHandsTask) {
    // Build is used instead of Start because the hand has to begin with a task: the fourth value
    // of gameStart is 2 here and 255, meaning none, in the second start.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    gx::Node* task = TLSeekNodeByName(scene->GetLayout(), "TaskPanel");
    ASSERT_NE(task, nullptr);
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 15, 10, 15, 8, 0)));
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 2, {1, 2, 3, 4}, 0, 1)));
    ASSERT_TRUE(Shown(task));
    srv::GameEnd e;
    e.endKind = 1;
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    EXPECT_FALSE(Shown(task));
    // Hiding the panel is not enough. The animation is a child added to it and would come back
    // into view with the next hand that has a task.
    EXPECT_EQ(task->getChildByName("taskAni"), nullptr);
}

// The panel comes about 0.5 s after the message and the countdown starts at 10. Reading at 0.6,
// 1.6 and 9.6 s gives 10, 09 and 01, each a little after a tick, and at 10.6 s the table is left
// once.
TEST_F(MJResult, TheCountdownLeavesTheTableUnlessTheNextHandIsAskedFor) {
    ASSERT_NO_FATAL_FAILURE(Start());
    srv::GameEnd e;
    e.endKind = 1;
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    stage.advance(0.6);
    ASSERT_TRUE(Shown(Panel()));
    EXPECT_EQ(Text(In("EndTime")), "10");
    stage.advance(1.0);
    EXPECT_EQ(Text(In("EndTime")), "09");
    stage.advance(8.0);
    EXPECT_EQ(Text(In("EndTime")), "01");
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1.0);
    EXPECT_EQ(frame.exits, std::vector<bool>{false});

    // Continue stops the countdown.
    ASSERT_NO_FATAL_FAILURE(Start());
    // The server would have put the player back from playing to seated after the hand; the test
    // does it by hand before the command for the next one is given.
    CGlobalUnits::getInstance()->m_RoomUserMap[2000].cbUserStatus = US_SIT;
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    stage.advance(2.0);
    scene->onButtonCmd(mjt::CMD_READY);
    EXPECT_FALSE(Shown(Panel()));
    // Longer than what was left of the countdown after two seconds, so one still running behind
    // the hidden panel would have left the table.
    stage.advance(12.0);
    EXPECT_TRUE(frame.exits.empty());
}

// A finished task moves the panel from about 0.5 s to about 2.5 s: it is hidden at 2.4 and shown
// at 2.6. The medal has its time in between, visible at 1 s and gone at 2 s.
TEST_F(MJResult, ADoneTaskWaitsLongerAndAWinShowsTheMedal) {
    ASSERT_NO_FATAL_FAILURE(Start());
    srv::GameEnd e;
    e.taskDone = 1;
    e.provider = 0;
    e.flags[0] = 1;
    e.hands[0] = Bytes(14, 0x12);
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    gx::Node* medal = TLSeekNodeByName(scene->GetLayout(), "QuanPanel");
    stage.advance(1.0);
    EXPECT_TRUE(Shown(medal));
    stage.advance(1.0);
    EXPECT_FALSE(Shown(medal)) << "the medal goes a second before the panel comes";
    stage.advance(0.4);
    EXPECT_FALSE(Shown(Panel()));
    stage.advance(0.2);
    EXPECT_TRUE(Shown(Panel()));
    // The next start takes the panel away.
    ASSERT_TRUE(Feed(101, srv::gameStart(5, false, 1, 255, {1, 2, 3, 4}, 0, 1)));
    EXPECT_FALSE(Shown(Panel()));
}

TEST_F(MJResult, TheWinLaysTheHandsOpenAndARobbedGangTurnsBackIntoAPeng) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x11, 0x11, 0x11, 0x12, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31, 0x05, 0x06, 0x07}));
    // Chair 2 pengs 0x27 from chair 1 and later adds the fourth; chair 0 robs it.
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 1, 0x08, 0x27, 0)));
    ASSERT_TRUE(Feed(105, srv::sendCard(2, srv::kNone, 0, 12, false)));
    // Chair 2 is both taker and provider, which marks the fourth tile as added from its own hand.
    // The peng at index 0 changes its kind from 0x08 to 0x10 and no second weave is made.
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 2, 0x10, 0x27, 0)));
    ASSERT_EQ(scene->Weaves(2)[0].weaveKind, 0x10);
    srv::HuResult hu;
    hu.provider = 2;
    hu.tile = 0x27;
    hu.flags[0] = 0x08;
    hu.hands[0] = Bytes(14, 0x11);
    hu.hands[1] = Bytes(13, 0x12);
    // Ten tiles, because three of chair 2's thirteen lie in the peng that is left once the robbed
    // tile is gone.
    hu.hands[2] = Bytes(10, 0x13);
    hu.hands[3] = Bytes(13, 0x14);
    ASSERT_TRUE(Feed(108, srv::huResult(hu)));
    EXPECT_EQ(scene->Weaves(2)[0].weaveKind, 0x08);
    // Slots count from 0, so 13 is the last of the winner's 14 tiles and 12 the last of chair 1's
    // 13. Seeing the last one shown means the whole hand was laid out.
    EXPECT_TRUE(Shown(scene->ShowSlot(0, 13)));
    EXPECT_TRUE(Shown(scene->ShowSlot(1, 12)));
    EXPECT_FALSE(Shown(TLSeekNodeByName(scene->GetLayout(), "Panel_Hand1")));
    // A game end less than 0.2 s later cancels the win voice.
    gx::Audio::instance().clearJournal();
    srv::GameEnd e;
    e.provider = 2;
    e.flags[0] = 0x08;
    e.hands[0] = Bytes(14, 0x11);
    ASSERT_TRUE(Feed(109, srv::gameEnd(e)));
    // Well past the 0.2 s after which the voice would have sounded, so a voice that was not
    // cancelled would be in the journal.
    stage.advance(0.5);
    for (const auto& ev : gx::Audio::instance().journal())
        EXPECT_EQ(ev.path.find("/hu"), std::string::npos) << ev.path;
}

} // namespace
} // namespace mjtest
