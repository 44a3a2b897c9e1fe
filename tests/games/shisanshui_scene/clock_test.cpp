// The seat clocks and the arranging clock on the virtual clock, and trustee mode.
#include "engine/progress_timer.h"
#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

constexpr const char* kWarn = "Game/COM_Shisanshui/Common/timer_last3s.mp3";

class SszClock : public SszTable {
protected:
    // Finds the ring through its tag on the seat's head picture. Null covers a missing head, a
    // missing ring and a child of another type alike, so the tests read null as "no clock on this
    // seat".
    gx::ProgressTimer* Ring(int view) {
        gx::Node* head = Find(Seat(view), "img_head");
        return head ? dynamic_cast<gx::ProgressTimer*>(head->getChildByTag(ShisanshuiScene::kRingTag))
                    : nullptr;
    }
    std::string Digits(int view) { return TextOf(Find(Seat(view), "num_timer")); }
    // The picture file the digits are drawn from, which is how the tests see the switch to the
    // warning look. Empty when the node is not a text atlas.
    std::string DigitsMap(int view) {
        auto* a = dynamic_cast<gx::ui::TextAtlas*>(Find(Seat(view), "num_timer"));
        return a ? a->getCharMapFile() : "";
    }
};

TEST_F(SszClock, TheReadyClockCountsDownWarnsSixTimesAndLeavesOneSecondAfterZero) {
    Build(0);
    // The second value, 10, is the ready time in seconds, which the scene record then starts as a
    // clock on the own seat.
    ASSERT_TRUE(Feed(114, srv::config(30, 10, 0, 0, 0)));
    ClearSounds();
    ASSERT_TRUE(Scene(0, {}));
    ASSERT_NE(Ring(0), nullptr);
    EXPECT_FLOAT_EQ(Ring(0)->getPercentage(), 100.f);
    EXPECT_TRUE(Ring(0)->isReverseDirection());
    EXPECT_EQ(Ring(0)->getSprite()->getTexturePath(), "Game/COM_Shisanshui/res/board_timer1.png");
    EXPECT_TRUE(Shown(Find(Seat(0), "bg_timer")));
    EXPECT_EQ(Digits(0), "10");
    // Shifts every later sample 0.05 s past a whole second, so that no check falls exactly on a
    // tick.
    stage.advance(0.05);
    for (int shown = 9; shown >= 0; --shown) {
        stage.advance(1.0);
        EXPECT_EQ(Digits(0), std::to_string(shown));
        // The warning sounds once for each number from 5 down to 0: at 5 the count is 6 - 5 = 1,
        // at 0 it is 6. The digit picture changes at the same number.
        EXPECT_EQ(PlayedCount(kWarn), shown <= 5 ? 6 - shown : 0) << shown;
        EXPECT_EQ(DigitsMap(0), shown <= 5 ? "Game/COM_Shisanshui/res/num_timer2.png"
                                           : "Game/COM_Shisanshui/res/num_timer1.png");
    }
    EXPECT_EQ(Ring(0)->getSprite()->getTexturePath(), "Game/COM_Shisanshui/res/board_timer2.png");
    // Zero on display is not yet the end: at 10.05 s the clock still stands and the game has not
    // been left.
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(1.0); // 11.05 s after the start
    ASSERT_EQ(frame.exits.size(), 1u);
    EXPECT_FALSE(frame.exits[0]);
    EXPECT_EQ(Ring(0), nullptr);
    EXPECT_FALSE(Shown(Find(Seat(0), "bg_timer")));
    EXPECT_TRUE(scene->GetTimers().empty());
    EXPECT_EQ(PlayedCount(kWarn), 6);
}

TEST_F(SszClock, AReadyClockBeyondTheIntRangeShowsItsTopWithoutOverflow) {
    Build(0);
    // Converting a float of 2^31 to a 32-bit int is undefined in C++, so the displayed number has
    // to be limited before the conversion.
    ASSERT_TRUE(Feed(114, srv::config(30, 0x80000000u, 0, 0, 0))); // 2^31 seconds, exact as a float
    ASSERT_TRUE(Scene(0, {}));
    EXPECT_EQ(Digits(0), "2147483647");
    stage.advance(1.05);
    EXPECT_EQ(Digits(0), "2147483647"); // 2^31 - 1 is not a float: the next one down is 2^31 - 128
}

TEST_F(SszClock, OnlyTheExpiredClocksIdDecidesWhetherTheGameIsLeft) {
    Build(0);
    // The arguments are view, clock id, seconds left and full seconds: 2 of 4 gives a ring at 50
    // percent. Each clock ends one second after its zero, so this one is gone at 3 s without an
    // exit and the ready clock at 5 s with one.
    scene->SetGameTimer(1, 7, 2.f, 4.f);
    scene->SetGameTimer(0, ShisanshuiScene::kReadyClockID, 4.f, 4.f);
    ASSERT_NE(Ring(1), nullptr);
    EXPECT_FLOAT_EQ(Ring(1)->getPercentage(), 50.f);
    stage.advance(3.05);
    EXPECT_EQ(scene->GetTimers().size(), 1u);
    EXPECT_EQ(Ring(1), nullptr);
    EXPECT_TRUE(frame.exits.empty());
    stage.advance(2.0);
    EXPECT_EQ(frame.exits.size(), 1u);
    scene->SetGameTimer(9, 1, 3.f, 3.f); // no such seat
    EXPECT_TRUE(scene->GetTimers().empty());
}

TEST_F(SszClock, ANewClockOnASeatReplacesTheOldOneAndKillingLeavesTheGame) {
    Build(0);
    scene->SetGameTimer(0, 1, 10.f, 10.f);
    scene->SetGameTimer(0, 2, 3.f, 3.f);
    ASSERT_EQ(scene->GetTimers().size(), 1u);
    EXPECT_EQ(scene->GetTimers()[0].nTimerID, 2);
    int rings = 0;
    // Counts the children by hand, because a lookup by tag returns a single node and would not
    // reveal a second ring left behind by the replaced clock.
    for (gx::Node* child : Find(Seat(0), "img_head")->getChildren())
        rings += child->getTag() == ShisanshuiScene::kRingTag;
    EXPECT_EQ(rings, 1);
    EXPECT_EQ(Digits(0), "3");
    scene->SetGameTimer(0, 1, 2.f, 2.f);
    scene->KillGameTimer(0);
    EXPECT_TRUE(scene->GetTimers().empty());
    EXPECT_EQ(Ring(0), nullptr);
    // The killed clock would have ended at 2 + 1 = 3 s; waiting 5 s shows that nothing of it fires
    // later.
    stage.advance(5.0);
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(SszClock, TheArrangingClockCountsFromItsSecondsAndHidesOneSecondAfterZero) {
    Build(0);
    ClearSounds();
    // This clock differs from the seat clocks: it pads to two digits, warns from 9 down, which
    // makes ten sounds, and does not leave the game when it ends. It too keeps its zero for one
    // second, so it hides at 31 s.
    scene->SetBaipaiTime(30);
    EXPECT_TRUE(Shown("Image_TimeNum"));
    EXPECT_EQ(TextOf("AtlasLabel_55"), "30");
    stage.advance(1.05);
    EXPECT_EQ(TextOf("AtlasLabel_55"), "29");
    stage.advance(19.0);
    EXPECT_EQ(TextOf("AtlasLabel_55"), "10");
    EXPECT_EQ(PlayedCount(kWarn), 0);
    stage.advance(1.0);
    EXPECT_EQ(TextOf("AtlasLabel_55"), "09");
    EXPECT_EQ(PlayedCount(kWarn), 1);
    stage.advance(9.0);
    EXPECT_EQ(TextOf("AtlasLabel_55"), "00");
    EXPECT_TRUE(Shown("Image_TimeNum"));
    EXPECT_EQ(PlayedCount(kWarn), 10);
    stage.advance(1.0);
    EXPECT_FALSE(Shown("Image_TimeNum"));
    stage.advance(3.0);
    EXPECT_EQ(PlayedCount(kWarn), 10);
    EXPECT_TRUE(frame.exits.empty());
}

TEST_F(SszClock, TrusteeShowsSeatMarksAndTheOwnOverlayForPlayersOnly) {
    Build(1);
    struct Case {
        bool lookon;
        Bytes record;
        bool handled;
        int markSeat; // -1: none
        bool mark, overlay;
    } cases[] = {
        {false, srv::trustee(true, 2), true, 1, true, false},
        {false, srv::trustee(true, 1), true, 0, true, true},
        {false, srv::trustee(false, 1), true, 0, false, false},
        {true, srv::trustee(true, 1), true, 0, true, false},
        {false, Cut(srv::trustee(true, 1), 4), false, -1, false, false},
        {false, srv::trustee(true, 0x10001), true, -1, false, false}, // the chair is the whole 32-bit field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markSeat);
        // The cases share one scene, so marks left by the case before are removed first.
        for (int v = 0; v < 4; ++v)
            Find(Seat(v), "board_trustee")->setVisible(false);
        Find("Panel_Trustee")->setVisible(false);
        frame.lookon = c.lookon;
        EXPECT_EQ(Feed(110, c.record), c.handled);
        for (int v = 0; v < 4; ++v)
            EXPECT_EQ(Shown(Find(Seat(v), "board_trustee")), v == c.markSeat && c.mark) << v;
        EXPECT_EQ(Shown("Panel_Trustee"), c.overlay);
    }
}

TEST_F(SszClock, TouchingTheOverlaySendsTheCancelEachTimeAndTheOverlayWaitsForTheServer) {
    Build(0);
    for (uint16_t c = 0; c < 4; ++c)
        scene->EventUserEnter(c);
    ASSERT_TRUE(Feed(110, srv::trustee(true, 0)));
    ASSERT_TRUE(Shown("Panel_Trustee"));
    gxtest::tap({667.f, 375.f});
    gxtest::tap({100.f, 100.f});
    // Each tap sends its own cancel, as the overlay neither hides nor locks itself after the
    // first. Only the server's answer below takes it away.
    ASSERT_EQ(frame.of(306).size(), 2u);
    EXPECT_EQ(frame.of(306)[0].data, Bytes{0});
    EXPECT_TRUE(Shown("Panel_Trustee"));
    EXPECT_EQ(frame.userInfos.size(), 0u); // the overlay swallowed the touches
    ASSERT_TRUE(Feed(110, srv::trustee(false, 0)));
    EXPECT_FALSE(Shown("Panel_Trustee"));
}

} // namespace
} // namespace ssztest
