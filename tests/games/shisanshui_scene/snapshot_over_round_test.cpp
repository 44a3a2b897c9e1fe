// The round reset and the scene records landing on a table still in a round (the frame keeps the table
// across a lost link): the deal, the arranging panel, the sent marks and the comparison with its flying
// scores end, and the table shows only what the reset or the record says. Beside it: a watcher's
// permission over a sent arrangement, a seat whose user left after the comparison, and a free table
// entered before the room's timing record.
#include <functional>

#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

constexpr const char* kGun = "Game/COM_Shisanshui/Common/jiqiang.mp3";

class SszSnapshotOverRound : public SszTable {
protected:
    void Compare() {
        for (uint16_t c = 0; c < 4; ++c)
            ASSERT_TRUE(Feed(103, srv::showCard(c, kHand)));
        srv::Compare compare;
        compare.dunScore = {{{1, 1, 1}, {-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}}};
        compare.shots = {{0, 1, 2, -2}};
        ASSERT_TRUE(Feed(113, srv::compareCard(compare)));
    }
    // The play snapshot's record: chairs 0 to 2 play, 0 and 2 have sent their arrangement.
    static srv::StatusPlay Record() {
        srv::StatusPlay s;
        s.cell = 8;
        s.baipaiLeft = 40;
        s.play = {1, 1, 1, 0};
        s.own = kHand;
        s.finished = {1, 0, 1, 0};
        for (int c = 0; c < 3; ++c) {
            s.arrangement[c] = kHand;
            s.chairCards[c] = kHand;
        }
        s.roundScore = {4, -2, -2, 0};
        return s;
    }
    int DunPanelsShown() {
        int n = 0;
        for (int v = 0; v < 4; ++v)
            n += Shown("Panel_" + std::to_string(v)) ? 1 : 0;
        return n;
    }
    int FinishMarksShown() {
        int n = 0;
        for (int v = 0; v < 4; ++v)
            n += Shown("Image_Finish" + std::to_string(v)) ? 1 : 0;
        return n;
    }
};

TEST_F(SszSnapshotOverRound, AResetOrARecordOverARoundShowsOnlyWhatItSays) {
    const struct {
        const char* what;
        std::function<void()> drive;
    } lives[] = {
        {"the deal running",
         [this] {
             ASSERT_TRUE(Feed(114, srv::config(60, 15, 1, 0, 0)));
             ASSERT_TRUE(Feed(100, srv::dealCard(5, 0, kHand, {1, 1, 1, 1}, 4)));
             stage.advance(1.05);
         }},
        {"arranging, a card raised and chair 1's arrangement sent",
         [this] {
             DealAndArrange(kHand);
             TapCard(C(0, 1));
             ASSERT_TRUE(Feed(112, srv::baipaiFinish(1, kHand)));
         }},
        {"the comparison with scores in flight",
         [this] {
             DealAndArrange(kHand);
             Compare();
             stage.advance(1.5);
         }},
    };
    const struct {
        const char* what;
        std::function<void()> feed;
        uint8_t status;
    } resets[] = {
        {"round reset", [this] { ASSERT_TRUE(Feed(104, {})); }, 0},
        {"free record", [this] { ASSERT_TRUE(Scene(0, {})); }, 0},
        {"arranging record", [this] { ASSERT_TRUE(Scene(102, srv::statusPlay(Record()))); }, 102},
        {"comparing record", [this] { ASSERT_TRUE(Scene(103, srv::statusPlay(Record()))); }, 103},
    };
    for (const auto& live : lives)
        for (const auto& reset : resets) {
            SCOPED_TRACE(std::string(live.what) + ", then the " + reset.what);
            Build(0);
            live.drive();
            frame.sent.clear();
            reset.feed();
            ClearSounds();
            EXPECT_EQ(scene->GetGameStatus(), reset.status);
            stage.advance(0.5);
            EXPECT_FALSE(Shown("board_Dispatch"));
            EXPECT_EQ(scene->DispatchRow().GetCardCount(), 0);
            EXPECT_FALSE(Shown("Image_bai"));
            EXPECT_FALSE(Shown("Button_dui"));
            EXPECT_FALSE(Shown("Button_ok"));
            EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
            EXPECT_EQ(scene->HandRow(2).GetCardCount(), 0);
            EXPECT_EQ(scene->HandRow(3).GetCardCount(), 0);
            switch (reset.status) {
            case 0:
                EXPECT_EQ(scene->HandRow(1).GetCardCount(), 0);
                EXPECT_EQ(DunPanelsShown(), 0);
                EXPECT_EQ(FinishMarksShown(), 0);
                EXPECT_TRUE(Shown("btn_ready"));
                break;
            case 102:
                EXPECT_EQ(RowCards(scene->HandRow(1)), Bytes(13, 0));
                EXPECT_EQ(DunPanelsShown(), 1); // the own sent duns
                EXPECT_EQ(RowCards(scene->OutRow(0, 0)), Bytes(kHand.begin(), kHand.begin() + 3));
                EXPECT_EQ(FinishMarksShown(), 1); // chair 2's
                EXPECT_TRUE(Shown("Image_Finish2"));
                break;
            default:
                EXPECT_EQ(scene->HandRow(1).GetCardCount(), 0);
                EXPECT_EQ(DunPanelsShown(), 3);
                EXPECT_EQ(FinishMarksShown(), 0);
                break;
            }
            stage.advance(29.5);
            for (int v = 0; v < 4; ++v) {
                EXPECT_FALSE(Shown("AtlasLabel_dao" + std::to_string(v))) << v;
                EXPECT_EQ(scene->GetDunTotal(v), 0) << v;
            }
            EXPECT_EQ(PlayedCount(kGun), 0);
            EXPECT_TRUE(frame.sent.empty());
            // Only the free table's ready clock sends the player away, once.
            EXPECT_EQ(frame.exits.size(), reset.status == 0 ? 1u : 0u);
            frame.exits.clear();
            scene->removeFromParent(); // the next case's table alone plays on
            stage.step();
        }
}

// The next round after a reset in the middle of the comparison counts its totals from 0.
TEST_F(SszSnapshotOverRound, TotalsStartAtZeroAfterAResetInTheComparison) {
    Build(0);
    DealAndArrange(kHand);
    Compare();
    stage.advance(1.3); // the middle dun's scores in flight
    ASSERT_TRUE(Feed(104, {}));
    DealAndArrange(kHand);
    Compare();
    stage.advance(30);
    EXPECT_EQ(scene->GetDunTotal(0), 3 + 2);
    EXPECT_EQ(scene->GetDunTotal(1), -3 - 2);
    EXPECT_EQ(TextOf("AtlasLabel_dao0"), "+5");
}

// A watcher's permission withdrawn after the watched player sent his arrangement hides the duns behind
// the finished mark; given again, the duns come back. The hand row stays empty throughout.
TEST_F(SszSnapshotOverRound, TheWatchedSentDunsFollowThePermission) {
    Build(0, {0, 1, 2, 3}, US_LOOKON);
    frame.lookon = true;
    scene->updateLookonState(true);
    DealAndArrange(kHand);
    ASSERT_TRUE(Feed(112, srv::baipaiFinish(0, kHand)));
    ASSERT_TRUE(Shown("Panel_0"));
    for (const bool allowed : {false, true, false}) {
        SCOPED_TRACE(allowed);
        scene->updateLookonState(allowed);
        EXPECT_EQ(Shown("Panel_0"), allowed);
        EXPECT_EQ(Shown("Image_Finish0"), !allowed);
        if (allowed) {
            EXPECT_EQ(RowCards(scene->OutRow(0, 2)), Bytes(kHand.begin() + 8, kHand.end()));
        }
        EXPECT_EQ(scene->HandRow(0).GetCardCount(), 0);
    }
    EXPECT_TRUE(frame.sent.empty());
}

// A seat whose user left after the comparison shows none of its figures.
TEST_F(SszSnapshotOverRound, ASeatWhoseUserLeftShowsNoTotalOrType) {
    Build(0);
    DealAndArrange(kHand);
    for (uint16_t c = 0; c < 4; ++c)
        ASSERT_TRUE(Feed(103, srv::showCard(c, kHand)));
    srv::Compare compare;
    compare.dunScore = {{{1, 1, 1}, {-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}}};
    compare.specialType = {0, 5, 0, 0};
    ASSERT_TRUE(Feed(113, srv::compareCard(compare)));
    stage.advance(10);
    ASSERT_TRUE(Shown("AtlasLabel_dao1"));
    ASSERT_TRUE(Shown("Image_TScardtype1"));
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(2001);
    scene->EventUserLeave(1);
    for (const char* name : {"AtlasLabel_dao1", "Image_TScardtype1", "Panel_1", "Image_score1"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(Shown("AtlasLabel_dao2"));
}

// Before the room's timing record no ready time is known: a free table entered then starts no clock
// (which would send the player away a second later); the record starts it with its time.
TEST_F(SszSnapshotOverRound, AFreeTableBeforeTheTimingRecordStartsItsReadyClockWithTheRecord) {
    Build(0);
    ASSERT_TRUE(Scene(0, {}));
    EXPECT_TRUE(Shown("btn_ready"));
    EXPECT_TRUE(scene->GetTimers().empty());
    stage.advance(5);
    EXPECT_TRUE(frame.exits.empty());
    ASSERT_TRUE(Feed(114, srv::config(60, 9, 0, 0, 0)));
    ASSERT_EQ(scene->GetTimers().size(), 1u);
    stage.advance(9.5);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1);
    EXPECT_EQ(frame.exits.size(), 1u);
    // A second timing record does not start another.
    ASSERT_TRUE(Feed(114, srv::config(60, 9, 0, 0, 0)));
    EXPECT_TRUE(scene->GetTimers().empty());
}

// Once the frame has cleared the game, neither the ready clock nor the comparison runs on.
TEST_F(SszSnapshotOverRound, NothingRunsOnAfterTheFrameClearsTheGame) {
    for (const bool comparing : {false, true}) {
        SCOPED_TRACE(comparing ? "comparison" : "ready clock");
        Build(0);
        DealAndArrange(kHand);
        if (comparing)
            Compare();
        else
            ASSERT_TRUE(Feed(104, {}));
        scene->ClearGame();
        ClearSounds();
        stage.advance(30);
        EXPECT_TRUE(frame.exits.empty());
        EXPECT_EQ(PlayedCount(kGun), 0);
        EXPECT_EQ(scene->GetDunTotal(0), 0);
        scene->removeFromParent();
        stage.step();
    }
}

} // namespace
}  // namespace ssztest
