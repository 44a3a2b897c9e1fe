// What the SBF table does on its own: the voices of plays and passes, the bomb animations by size and
// seat, the partner's hand for a player who has played out, the result lines by finishing place and the
// one seat swap it shows.
#include "tests/games/climbing_twins_table/fixed_random.h"
#include "tests/games/climbing_twins_table/twins_probe.h"

namespace twinstest {
namespace {

// Adds nothing to the shared table fixture; it gives the tests below their own suite name and ties
// them to the SBF messages.
class SbfTable : public TwinTable<SBF> {};

TEST_F(SbfTable, PlayVoicesFollowTheTableAndTheBomb) {
    const Bytes six(6, 0x09), seven = {0x09, 0x19, 0x29, 0x39, 0x09, 0x19, 0x29},
                              five = {0x08, 0x18, 0x28, 0x38, 0x08};
    // An empty turn means the play is a lead; otherwise it holds the cards to be beaten. The
    // random value is fixed per case, since it picks both the kind of voice and its number: for a
    // led two, 1 gives 1_15_1 and 3 gives single1. In the file names a two counts as 15, the small
    // joker as 16 and the big one as 17.
    const struct {
        const char* name;
        long random;
        Bytes cards, turn;
        int32_t bombSound;
        const char* sound;
        size_t animations;
    } cases[] = {
        {"bomb of six on a lead", 0, {0x09, 0x19, 0x29, 0x39, 0x09, 0x19}, {}, 0, "Male/bomb0.mp3", 1},
        {"bomb of seven on a single", 1, seven, {0x05}, 0, "Male/7bomb_1.mp3", 2},
        {"the bomb-sound flag", 0, {0x09, 0x19, 0x29, 0x39, 0x09, 0x19}, {}, 1, "Common/bomb.mp3", 1},
        {"a bigger bomb on a bomb", 0, {0x09, 0x19, 0x29, 0x39, 0x09, 0x19}, five, 0, "Common/bomb.mp3", 1},
        {"a higher bomb of the same size", 2, {0x09, 0x19, 0x29, 0x39, 0x09}, five, 0, "Male/bomb2.mp3", 1},
        {"a single two led, first half", 1, {0x02}, {}, 0, "Male/1_15_1.mp3", 0},
        {"a single two led, second half", 3, {0x02}, {}, 0, "Male/single1.mp3", 0},
        {"a big joker led", 0, {0x4F}, {}, 0, "Male/1_17_0.mp3", 0},
        {"a pair led", 1, {0x0B, 0x1B}, {}, 0, "Male/double1.mp3", 0},
        {"a follow mostly plays the common card", 0, {0x0B}, {0x05}, 0, "Common/outCard0.mp3", 0},
        {"a single joker on a follow", 4, {0x4E}, {0x05}, 0, "Male/1_16_0.mp3", 0},
    };
    (void)six;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the play, because the voice is drawn while the play is handled, and kept
        // until the end of the case.
        FixedRandom random(c.random);
        Play(c.cards, c.turn, c.bombSound);
        EXPECT_TRUE(Played(c.sound));
        // Plays that are no bomb expect no animation, bombs of five and six cards expect one, and
        // the bomb of seven expects two.
        EXPECT_EQ(Animations(0), c.animations);
        // The scene is taken off the stage before the next case, so that cases do not pile up on
        // it.
        scene->removeFromParent();
        stage.step();
    }
}

TEST_F(SbfTable, SideSeatsAnchorTheBombAtTheirInnerEdge) {
    Build(0);
    Playing({0x0D}, {}, {}, 1);
    // Views 1 and 3 mirror each other: 1 and 0 for a bomb of four, 0.8 and 0.2 for one of seven.
    // View 2 keeps the middle.
    const struct {
        int view;
        size_t count;
        float anchor;
    } cases[] = {{1, 4, 1.f}, {3, 4, 0.f}, {2, 4, 0.5f}, {1, 7, 0.8f}, {3, 7, 0.2f}};
    for (const auto& c : cases) {
        // Packs both values into one number for the failure text: view 3 with 7 cards reads 307.
        SCOPED_TRACE(c.view * 100 + c.count);
        gx::Node* panel = scene->OutRow(c.view).m_pCardLayout;
        // The check reads the first child of the panel, so whatever an earlier case left there has
        // to go first.
        panel->removeAllChildren();
        scene->PlayBombAni(c.view, static_cast<int>(c.count));
        // Must stop the test, as front() on an empty list is undefined.
        ASSERT_FALSE(panel->getChildren().empty());
        EXPECT_FLOAT_EQ(panel->getChildren().front()->getAnchorPoint().x, c.anchor);
    }
}

TEST_F(SbfTable, PassVoices) {
    const struct {
        long random;
        const char* sound;
    } cases[] = {{0, "Common/card_pass.mp3"}, {9, "Male/card_pass0.mp3"}};
    for (const auto& c : cases) {
        // Drawn at 0 the pass plays the common sound, at 9 the spoken one.
        FixedRandom random(c.random);
        Build(0);
        Playing({0x0D}, {0x05}, {}, 3);
        // Drops what was heard while the table was set up, so that a match can come only from the
        // pass.
        ClearSounds();
        ASSERT_TRUE(Feed(SBF::kPass, SBF::pass(2, false, 0, 1, 20)));
        EXPECT_TRUE(Played(c.sound)) << c.random;
        scene->removeFromParent();
        stage.step();
    }
}

TEST_F(SbfTable, APlayerWhoHasPlayedOutSeesThePartnersHand) {
    Build(0);
    Playing({0x0D}, {}, {}, 0);
    // Chair 0 plays 0x0D, the one card it holds, and is out from here on; the partner's cards in
    // the next message are shown because of that.
    ASSERT_TRUE(Feed(SBF::kOutCard, SBF::outCard(0, 3, 1, 20, false, {}, 0, 0, {0x0D})));
    ASSERT_TRUE(Feed(109, rec::sbf::friedCards({0x05, 0x0A, 0x15, 0x1A, 0x25}, 2)));
    // Reads through the scene at each call, so it stays valid after the scene is built again
    // further down.
    auto row = [&] {
        return Bytes(scene->FriendRow().m_cbCardData,
                     scene->FriendRow().m_cbCardData + scene->FriendRow().m_cbCardCount);
    };
    // The three fives come before the two tens although ten is the higher face: larger groups
    // stand first, and inside a group the higher colour.
    EXPECT_EQ(row(), Bytes({0x25, 0x15, 0x05, 0x1A, 0x0A}));
    // The partner's own play has to take its cards out of the row shown here.
    ASSERT_TRUE(Feed(SBF::kOutCard, SBF::outCard(2, 1, 0, 20, false, {}, 0, 0, {0x1A, 0x0A})));
    EXPECT_EQ(row(), Bytes({0x25, 0x15, 0x05}));
    // A reconnection shows it again.
    scene->removeFromParent();
    stage.step();
    Build(0);
    rec::Status s;
    // Chair 0 has an empty hand, which is what marks it as played out in a snapshot; its partner
    // is chair 2.
    s.hands = {{}, {0x03}, {0x07, 0x17}, {0x04}};
    s.current = 1;
    ASSERT_TRUE(Snapshot(102, SBF::status(s)));
    EXPECT_EQ(scene->GetPartnerChair(), 2);
    EXPECT_EQ(row(), Bytes({0x17, 0x07}));
    // As a server sends it, with the partner's row the only one filled; a partner's row that is not
    // his hand refuses the state.
    const struct {
        const char* name;
        Bytes partnerRow;
        Bytes shown;
    } cases[] = {
        {"partner's row filled", {0x07, 0x17}, {0x17, 0x07}},
        {"partner's row empty", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeFromParent();
        stage.step();
        Build(0);
        rec::Status only;
        only.hands = {{}, {}, c.partnerRow, {}};
        // Chairs 1 and 3 have cards but empty rows, so their 5 and 6 are known from the counts
        // alone. Chair 2 has a count of 2, which an empty row contradicts in the second case.
        only.counts = {0, 5, 2, 6};
        only.current = 1;
        // True in both cases, so a refused state shows only in what follows: no row, phase 0 and
        // no card counts, where the accepted one gives phase 3 and 6 cards for chair 3.
        EXPECT_TRUE(Snapshot(102, SBF::status(only)));
        EXPECT_EQ(row(), c.shown);
        EXPECT_EQ(scene->GetPhase(), c.shown.empty() ? 0 : 3);
        EXPECT_EQ(scene->GetCardCount(3), c.shown.empty() ? 0 : 6);
    }
}

// Passes are not taken from a list but worked out from who laid the cards on the table and whose
// turn it is. The turn runs downwards, so from chair 3 to chair 0 it went through 2 and 1.
TEST_F(SbfTable, AReconnectionShowsTheTwoFirstFinishersAndThePassesOfTheTurn) {
    Build(0);
    rec::Status s;
    s.hands = {{0x0D, 0x05}, {0x03}, {0x04}, {}};
    s.current = 0;
    s.tableChair = 3; // (current + 3) mod 4: chairs 1 and 2 passed
    s.turn = {0x06};
    // The -1 stands for a second place nobody has taken yet.
    s.finishers = {3, -1};
    ASSERT_TRUE(Snapshot(102, SBF::status(s)));
    EXPECT_TRUE(Shown(SeatItem(1, "icon_pass")));
    EXPECT_TRUE(Shown(SeatItem(2, "icon_pass")));
    EXPECT_FALSE(Shown(SeatItem(3, "icon_pass")));
    EXPECT_EQ(Picture(SeatItem(3, "hint_order")), "Game/RereZa_SBF/hint_rank1.png");
    EXPECT_TRUE(Shown("layer_firstscore"));
    s.tableChair = 2; // only chair 1 passed, and chair 1 has played out
    // Chair 1 still lies between chair 2 and chair 0, but with no cards left it had no turn to
    // pass.
    s.hands[1] = {};
    Build(0);
    ASSERT_TRUE(Snapshot(102, SBF::status(s)));
    EXPECT_FALSE(Shown(SeatItem(1, "icon_pass")));
    EXPECT_FALSE(Shown(SeatItem(3, "icon_pass")));
}

TEST_F(SbfTable, ResultLinesFollowTheFinishingPlaces) {
    Build(0);
    Playing({0x0D}, {});
    rec::Result r;
    r.baseScore = 20;
    // Chairs 0 and 2 are one side, 1 and 3 the other, so the side scores below are 50 + 30 = 80
    // and 20 + 0 = 20.
    r.points = {50, 20, 30, 0};
    r.totals = {60, -60, 60, -60};
    r.bonus = {10, 0, -10, 0};
    // Indexed by place, not by chair: chair 0 stands at index 2, so its picture is that of the
    // third place.
    r.placeChairs = {2, 1, 0, 3};
    r.placeEmpty = {0, 0, 0, 1};
    r.bankrupt = {0, 1, 0, 0};
    ASSERT_TRUE(Feed(SBF::kBalance, SBF::balance(r)));
    gx::Node* result2 = Find("Panel_Result2");
    gx::Node* own = TLSeekNodeByName(result2, "player0");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "text_nick")), "player0");
    EXPECT_EQ(Picture(TLSeekNodeByName(own, "img_order")), "Game/RereZa_SBF/icon_order3.png");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_score")), "+50");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_bonus")), "+10");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_total")), "+60");
    EXPECT_EQ(TextOf(TLSeekNodeByName(result2, "num_oursscore")), "80");
    EXPECT_EQ(TextOf(TLSeekNodeByName(result2, "num_othersscore")), "20");
    EXPECT_EQ(TextOf(TLSeekNodeByName(result2, "num_basescore")), "20");
    EXPECT_EQ(Picture(TLSeekNodeByName(result2, "icon_restype")), "Game/RereZa_SBF/win_type1.png");
    // The last place names chair 3 but nobody finished there: no place picture, the line still shows.
    gx::Node* last = TLSeekNodeByName(result2, "player3");
    EXPECT_FALSE(Shown(TLSeekNodeByName(last, "img_order")));
    EXPECT_FALSE(Shown(TLSeekNodeByName(Find("Panel_Result1"), "order_nocard3")));
    EXPECT_EQ(TextOf(TLSeekNodeByName(last, "text_nick")), "player3");
    EXPECT_EQ(TextOf(TLSeekNodeByName(last, "num_total")), "-60");
    EXPECT_TRUE(Shown(TLSeekNodeByName(TLSeekNodeByName(result2, "player1"), "icon_bankrupt")));
    EXPECT_TRUE(Shown(TLSeekNodeByName(result2, "hint_bankrupt")));

    // Amounts beyond 32 bits are written whole, with their own sign.
    r.bonus = {3000000000LL, 0, 0, 0};
    // The smallest 64-bit value has no positive counterpart, so writing it by negating it first
    // would overflow. It sits at index 3 because the line of chair 3 is read below.
    r.totals = {-5000000000LL, 0, 0, INT64_MIN};
    ASSERT_TRUE(Feed(SBF::kBalance, SBF::balance(r)));
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_bonus")), "+3000000000");
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_total")), "-5000000000");
    EXPECT_EQ(TextOf(TLSeekNodeByName(last, "num_total")), "-9223372036854775808");
}

// A seat whose chair has no user shows nobody in its line, also after a result that filled it: no face,
// name, amounts or place, and no place or amount over the table.
TEST_F(SbfTable, AResultLineWithoutAUserShowsNobody) {
    Build(0);
    Playing({0x0D}, {});
    rec::Result r;
    // No place is marked empty here, so chair 3 first gets a full line with a place picture;
    // otherwise there would be nothing left over to clear.
    r.points = {50, 20, 30, 5};
    r.totals = {60, -60, 60, -60};
    r.bonus = {10, 0, -10, 4};
    r.placeChairs = {2, 1, 0, 3};
    ASSERT_TRUE(Feed(SBF::kBalance, SBF::balance(r)));
    gx::Node* result1 = Find("Panel_Result1");
    gx::Node* line = TLSeekNodeByName(Find("Panel_Result2"), "player3");
    EXPECT_EQ(TextOf(TLSeekNodeByName(line, "text_nick")), "player3");
    EXPECT_TRUE(Shown(TLSeekNodeByName(line, "img_order")));

    CGlobalUnits::getInstance()->m_RoomUserMap.erase(1003);
    scene->EventUserLeave(3);
    // The same result is sent again with the amounts of chair 3 still in it, so the blank line
    // comes from the absent user and not from the data.
    ASSERT_TRUE(Feed(SBF::kBalance, SBF::balance(r)));
    EXPECT_EQ(TextOf(TLSeekNodeByName(line, "text_nick")), "");
    for (const char* hidden : {"img_head", "img_order"})
        EXPECT_FALSE(Shown(TLSeekNodeByName(line, hidden))) << hidden;
    for (const char* text : {"num_score", "num_bonus", "num_total"})
        EXPECT_EQ(TextOf(TLSeekNodeByName(line, text)), "") << text;
    EXPECT_FALSE(Shown(TLSeekNodeByName(result1, "order_nocard3")));
    EXPECT_EQ(TextOf(TLSeekNodeByName(result1, "num_winlose3")), "");
    // Clearing one line must leave the others filled.
    gx::Node* own = TLSeekNodeByName(Find("Panel_Result2"), "player0");
    EXPECT_TRUE(Shown(TLSeekNodeByName(own, "img_head")));
    EXPECT_EQ(TextOf(TLSeekNodeByName(own, "num_total")), "+60");
}

TEST_F(SbfTable, OnlyTheFirstSeatSwapIsShownForTheTablesLife) {
    Build(0);
    // Taken before the first swap, so the final check also requires seat 1 to be back where it
    // began.
    const gx::Vec2 p1 = Seat(1)->getPosition(), p3 = Seat(3)->getPosition();
    scene->EventSwitchUserChair(1, 2);
    stage.advance(1.2);
    // Neither a refresh of the players nor a reset of the round's data may make a further swap
    // visible.
    scene->RefreshPlayerView();
    scene->ResetData();
    scene->EventSwitchUserChair(1, 3);
    stage.advance(1.2);
    EXPECT_EQ(Seat(1)->getPosition(), p1);
    EXPECT_EQ(Seat(3)->getPosition(), p3);
}

} // namespace
} // namespace twinstest
