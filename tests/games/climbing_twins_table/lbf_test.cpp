// What the LBF table does on its own: the voices of plays and passes, the bomb animations by size, the
// result lines by team and the two seat swaps of a game.
#include "tests/games/climbing_twins_table/fixed_random.h"
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

// The base is a concrete type here, so the tests use the table's members without this->.
class LbfTable : public TwinTable<LBF> {};

TEST_F(LbfTable, PlayVoicesFollowTheTableAndTheBomb) {
    // Eight nines, each of four bytes twice. The ninth card in the next hand is a third 0x09, and
    // that one card more raises the bomb from one animation to two.
    const Bytes eight = {0x09, 0x19, 0x29, 0x39, 0x09, 0x19, 0x29, 0x39};
    const Bytes nine = {0x09, 0x19, 0x29, 0x39, 0x09, 0x19, 0x29, 0x39, 0x09};
    const struct {
        const char* name;
        // The value every random draw gives in this case. It settles both the choice between voice
        // and plain sound and the variant number in the file name: draw 2 on a follow passes the
        // three-in-ten test and then picks single7_0, while draw 3 gives the plain card sound.
        long random;
        Bytes cards, turn;
        // With the flag set, the plain bomb sound replaces the voice even for a bomb that is led.
        // An odd draw would otherwise name the bomb's size.
        int32_t bombSound;
        const char* sound;
        size_t animations;
    } cases[] = {
        {"a single led", 1, {0x07}, {}, 0, "Male/single7_1.mp3", 0},
        {"a pair led", 0, {0x07, 0x17}, {}, 0, "Male/pair7_0.mp3", 0},
        {"a triple led", 0, {0x07, 0x17, 0x27}, {}, 0, "Male/triple7_0.mp3", 0},
        {"a follow, seven times in ten", 3, {0x07}, {0x05}, 0, "Common/outCard1.mp3", 0},
        {"a follow, three times in ten", 2, {0x07}, {0x05}, 0, "Male/single7_0.mp3", 0},
        {"an even draw names the bomb", 0, eight, {}, 0, "Male/bomb0.mp3", 1},
        {"an odd draw names its size", 1, nine, {}, 0, "Male/bomb9_1.mp3", 2},
        {"a bigger bomb on a bomb", 0, nine, eight, 0, "Common/bomb.mp3", 2},
        {"the bomb-sound flag", 1, eight, {}, 1, "Common/bomb.mp3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed draw has to be in place before the play is fed and stays until the end of this
        // pass of the loop.
        FixedRandom random(c.random);
        Play(c.cards, c.turn, c.bombSound);
        EXPECT_TRUE(Played(c.sound));
        EXPECT_EQ(Animations(0), c.animations);
        scene->removeFromParent();
        stage.step();
    }
}

TEST_F(LbfTable, PassVoices) {
    const struct {
        // Passes split at the same point as follows: 3 gives the common sound, and 2 gives a voice
        // whose file name carries the draw itself.
        long random;
        const char* sound;
    } cases[] = {{3, "Common/card_pass.mp3"}, {2, "Male/passCard2.mp3"}};
    for (const auto& c : cases) {
        FixedRandom random(c.random);
        Build(0);
        Playing({0x0D}, {0x05}, {}, 5);
        // Sounds from building and dealing are dropped, so only the pass can satisfy the check
        // below.
        ClearSounds();
        ASSERT_TRUE(Feed(LBF::kPass, LBF::pass(4, false, 0, 3, 20)));
        EXPECT_TRUE(Played(c.sound)) << c.random;
        scene->removeFromParent();
        stage.step();
    }
}

TEST_F(LbfTable, ResultLinesShowTheOwnTeamFirst) {
    Build(1);
    Playing({0x0D}, {});
    rec::Result r;
    r.baseScore = 7;
    r.resultType = 2;
    // Each chair has its own figure, so a line filled from the wrong chair shows at once.
    r.points = {10, 20, 30, 40, 50, 60};
    r.totals = {-5, 5, -5, 5, -5, 5};
    r.bonus = {0, 3, 0, 0, 0, 0};
    // The index is the finishing place and the value is the chair: chair 3 came first, chair 0
    // second, and the other places are empty.
    r.placeChairs = {3, 0, -1, -1, -1, -1};
    r.bankrupt = {0, 0, 0, 0, 1, 0};
    ASSERT_TRUE(Feed(LBF::kBalance, LBF::balance(r)));
    gx::Node* result2 = Find("Panel_Result2");
    // Own chair 1: lines 0-2 are chairs 1, 3, 5; lines 3-5 chairs 2, 4, 0.
    const int chairs[6] = {1, 3, 5, 2, 4, 0};
    for (int line = 0; line < 6; ++line) {
        gx::Node* row = TLSeekNodeByName(result2, ("player" + std::to_string(line)).c_str());
        EXPECT_EQ(TextOf(TLSeekNodeByName(row, "text_nick")), "player" + std::to_string(chairs[line]))
            << line;
        EXPECT_EQ(TextOf(TLSeekNodeByName(row, "num_score")), std::to_string(r.points[chairs[line]])) << line;
    }
    auto* ownNick =
        dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(TLSeekNodeByName(result2, "player0"), "text_nick"));
    // The own name stands out by its colour, of which only the green part is checked.
    EXPECT_EQ(ownNick->getTextColor().g, 0);
    EXPECT_EQ(Picture(TLSeekNodeByName(TLSeekNodeByName(result2, "player1"), "img_order")),
              "Game/RereZa_LBF/icon_order1.png");
    EXPECT_TRUE(Shown(TLSeekNodeByName(TLSeekNodeByName(result2, "player4"), "icon_bankrupt")));
    // The own side sums chairs 1, 3 and 5, 20 + 40 + 60 = 120, and the others 10 + 30 + 50 = 90.
    EXPECT_EQ(TextOf(TLSeekNodeByName(result2, "num_oursscore")), "120");
    EXPECT_EQ(TextOf(TLSeekNodeByName(result2, "num_othersscore")), "90");
    EXPECT_EQ(Picture(TLSeekNodeByName(result2, "icon_restype")), "Game/RereZa_LBF/win_type2.png");
    // Places with no chair show no picture; the taken ones on the table overlay by view.
    gx::Node* result1 = Find("Panel_Result1");
    EXPECT_TRUE(Shown(TLSeekNodeByName(result1, ("order_nocard" + std::to_string(View(3))).c_str())));
    EXPECT_FALSE(Shown(TLSeekNodeByName(result1, ("order_nocard" + std::to_string(View(2))).c_str())));
    // View 0 is the own seat, chair 1, whose total of 5 is written with a plus sign.
    EXPECT_EQ(TextOf(TLSeekNodeByName(result1, "num_winlose0")), "+5");
}

// A line whose chair has no user shows no name and no face, also after a result that filled it.
// A line whose chair has no user shows nobody: no name, face or place, and none of the chair's figures.
TEST_F(LbfTable, AResultLineWithoutAUserShowsNobody) {
    Build(1);
    Playing({0x0D}, {});
    rec::Result r;
    r.placeChairs = {3, 0, -1, -1, -1, -1};
    ASSERT_TRUE(Feed(LBF::kBalance, LBF::balance(r)));
    gx::Node* result2 = Find("Panel_Result2");
    // Finds an item inside one result line. The line has to be found first, because each line
    // repeats the same item names.
    auto line = [&](int n, const char* item) {
        return TLSeekNodeByName(TLSeekNodeByName(result2, ("player" + std::to_string(n)).c_str()), item);
    };
    // Own chair 1: line 3 is chair 2.
    EXPECT_EQ(TextOf(line(3, "text_nick")), "player2");
    EXPECT_TRUE(Shown(line(3, "img_head")));
    // The user of chair 2 leaves the room's map before the scene hears of it, so the scene finds
    // nobody when it looks the chair up.
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
    scene->EventUserLeave(2);
    // The same record is fed again, so text or a face left over from the first result would show
    // here.
    ASSERT_TRUE(Feed(LBF::kBalance, LBF::balance(r)));
    EXPECT_EQ(TextOf(line(3, "text_nick")), "");
    EXPECT_FALSE(Shown(line(3, "img_head")));
    for (const char* figure : {"num_score", "num_bonus", "num_total"})
        EXPECT_EQ(TextOf(line(3, figure)), "") << figure;
    EXPECT_EQ(TextOf(TLSeekNodeByName(Find("Panel_Result1"), ("num_winlose" + std::to_string(View(2))).c_str())), "");
    EXPECT_NE(TextOf(line(0, "num_total")), "");
    // One missing user must not empty the other five lines.
    for (int n : {0, 1, 2, 4, 5})
        EXPECT_TRUE(Shown(line(n, "img_head"))) << n;
}

TEST_F(LbfTable, TwoSeatSwapsAGameAreShown) {
    Build(0);
    // The own chair is 0, so chair and view numbers agree. The places are saved before a swap
    // moves the seats.
    const gx::Vec2 p[6] = {Seat(0)->getPosition(), Seat(1)->getPosition(), Seat(2)->getPosition(),
                           Seat(3)->getPosition(), Seat(4)->getPosition(), Seat(5)->getPosition()};
    scene->EventSwitchUserChair(1, 2);
    scene->EventSwitchUserChair(3, 4);
    scene->EventSwitchUserChair(0, 5); // both slots taken: not shown
    // The seats slide to their new places, so the time has to run before positions are compared.
    stage.advance(1.2);
    EXPECT_EQ(Seat(1)->getPosition(), p[2]);
    EXPECT_EQ(Seat(3)->getPosition(), p[4]);
    EXPECT_EQ(Seat(0)->getPosition(), p[0]);
    // A refresh puts the seats back in their own places. It does not free the two swap slots,
    // which ResetData does below.
    scene->RefreshPlayerView();
    EXPECT_EQ(Seat(1)->getPosition(), p[1]);
    EXPECT_EQ(Seat(4)->getPosition(), p[4]);
    // The next game starts with free slots.
    scene->ResetData();
    scene->EventSwitchUserChair(0, 5);
    stage.advance(1.2);
    EXPECT_EQ(Seat(0)->getPosition(), p[5]);
}

TEST_F(LbfTable, FinishingPlacesOnReconnectionStopAtTheFirstGap) {
    Build(0);
    rec::Status s;
    s.hands.assign(6, Bytes{0x03});
    s.hands[0] = {0x0D};
    s.current = 0;
    // Chair 2 finished first and the second place is empty. Chair 4 comes after that gap, so its
    // mark stays hidden although the record names it.
    s.finishers = {2, -1, 4, -1};
    ASSERT_TRUE(Snapshot(102, LBF::status(s)));
    EXPECT_TRUE(Shown(SeatItem(View(2), "hint_order")));
    EXPECT_FALSE(Shown(SeatItem(View(4), "hint_order")));
}

} // namespace
} // namespace twinstest
