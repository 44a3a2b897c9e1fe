// What DaTong plays and shows for plays, bombs and bonuses; the left cards; and both result panels
// from scripted end records.
#include <set>

#include "engine/random.h"
#include "tests/games/climbing_datong_table/datong_table.h"

namespace dttest {
namespace {

// A lead voice is checked because seat 1 opens the round in each case. With the own user at chair
// 0, chair and seat numbers agree, so the play of chair 1 lands in OutCards1, the row
// BombSprites(1) reads.
TEST_F(DTTable, EachPlayTypeSpeaksAndBombsAnimate) {
    // The picture is registered under the same path that BombSprites compares sprites with, so the
    // animation can be told from the played cards in the same row.
    gx::TextureCache::instance().addPicture(std::string(kFolder) + "bombAni1.png", gx::Size(100, 100));
    struct Case {
        const char* what;
        Bytes cards;
        uint8_t type; // as the server sends it; 0 computed
        std::string voice; // below the player's voice folder, for a lead
        bool bomb;
    };
    // Voice names carry the rank and not the card byte: an ace is 0x01 but speaks as 14, one above
    // the king's 13. The last case sends type 12, which is expected to animate like a bomb.
    const Case cases[] = {
        {"a single king", {0x0D}, 0, "single13.mp3", false},
        {"a pair of aces", {0x01, 0x11}, 0, "pair14.mp3", false},
        {"a triple of nines", {0x09, 0x19, 0x29}, 0, "triple9.mp3", false},
        {"a link of five", {0x03, 0x14, 0x25, 0x06, 0x17}, 0, "singlelink.mp3", false},
        {"a pair link", {0x03, 0x13, 0x04, 0x14}, 0, "pairlink.mp3", false},
        {"a triple link", {0x03, 0x13, 0x23, 0x04, 0x14, 0x24}, 0, "triplelink.mp3", false},
        {"a triple with a pair", {0x03, 0x13, 0x23, 0x04, 0x14}, 0, "triple_pair.mp3", false},
        {"four kings", {0x4E, 0x4E, 0x4F, 0x4F}, 0, "bomb_4king.mp3", true},
        {"a play of a type beyond the rules", {0x05}, 12, "", true},
    };
    for (const Case& c : cases) {
        Build(0);
        DealAndLead(Hand({}), 1);
        // The deal and the lead may have played sounds of their own; from here on the record holds
        // what the play itself causes.
        ClearSounds();
        // Chair 1 is a man.
        ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 0, c.type, c.cards))) << c.what;
        // An empty voice skips the check; it does not assert silence.
        if (!c.voice.empty()) {
            EXPECT_TRUE(Played(std::string(kFolder) + "Male/" + c.voice)) << c.what;
        }
        EXPECT_EQ(BombSprites(1), c.bomb ? 1 : 0) << c.what;
        stage.advance(3.0);
        EXPECT_EQ(BombSprites(1), 0) << c.what << ": the animation removes itself";
    }
}

// Two bombs in one round take different sounds: the first gets the common one, the second, five
// sevens over four sixes, names its size in the voice of chair 0, a woman. The count of bombs in
// the round rises with each and drives no more than this round.
TEST_F(DTTable, TheFirstBombOfARoundSoundsTheCommonBomb) {
    gx::TextureCache::instance().addPicture(std::string(kFolder) + "bombAni1.png", gx::Size(100, 100));
    Build(0);
    DealAndLead(Hand({}), 1);
    ClearSounds();
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0, 15, 0, 0, 0, {0x06, 0x16, 0x26, 0x36})));
    EXPECT_TRUE(Played(std::string(kFolder) + "Common/bomb.mp3"));
    EXPECT_EQ(BombSprites(1), 1);
    EXPECT_EQ(scene->GetRoundBombs(), 1);
    // A bigger bomb over a bomb says its size.
    ClearSounds();
    ASSERT_TRUE(Feed(104, srv::outCard(0, 3, 15, 0, 0, 0, {0x07, 0x17, 0x27, 0x37, 0x07})));
    EXPECT_TRUE(Played(std::string(kFolder) + "Female/bomb5.mp3"));
    EXPECT_EQ(scene->GetRoundBombs(), 2);
    // The leading true says that the pass opens a new round, with chair 0 to lead after chair 3
    // passed. That is what takes the bomb count from 2 back to 0.
    ASSERT_TRUE(Feed(106, srv::passCard(true, 0, 0, 3, 15)));
    EXPECT_EQ(scene->GetRoundBombs(), 0);
}

// The flash comes from the bonus of this one bomb, the label from the totals the server sent, and
// the two need not agree. Chair 1 bombs for 10, so the three others flash -10 and it flashes 3 *
// 10 = +30, while chair 3 flashes -10 beside a total of +5000000000.
TEST_F(DTTable, AnOutBombFlashesItsBonusAndLabelsEveryTotal) {
    Build(0);
    DealAndLead(Hand({}), 1);
    const int64_t totals[4] = {-10, 30, 0, 5000000000LL};
    ASSERT_TRUE(Feed(105, srv::outBomb(1, 10, totals)));
    const char* flashes[4] = {"-10", "+30", "-10", "-10"};
    // Positive totals get a plus sign, zero gets none, and the last value does not fit in 32 bits.
    const char* labels[4] = {"-10", "+30", "0", "+5000000000"};
    for (int v = 0; v < 4; ++v) {
        EXPECT_TRUE(Visible(Player(v, "bomb_bonus"))) << v;
        EXPECT_EQ(TextOf(Player(v, "bomb_bonus")), flashes[v]) << v;
        EXPECT_EQ(TextOf(Player(v, "num_bonusTotal")), labels[v]) << v;
        EXPECT_TRUE(Visible(Player(v, "num_bonusTotal"))) << v;
    }
    stage.advance(1.5);
    EXPECT_FALSE(Visible(Player(1, "bomb_bonus")));
}

// The same record is fed with the jump flag off and on. The flag decides both effects: without it
// the marked cards stay down and the total keeps its 0 although a bonus of 40 came.
TEST_F(DTTable, LeftCardsJumpTheirMarkedValuesAndRefreshTheTotalsOnlyWhenAsked) {
    for (bool jump : {false, true}) {
        Build(0);
        DealAndLead(Hand({}), 1);
        srv::LeftCards l;
        l.cards[1] = {0x05, 0x15, 0x09};
        // The second index is a face, not a place in the hand: marking face 5 covers 0x05 and 0x15
        // and leaves the nine alone.
        l.marks[1][5] = 1;
        l.bonus[1] = 40;
        l.jump[1] = jump;
        l.endKind = 2;
        ClearSounds();
        ASSERT_TRUE(Feed(110, srv::leftCards(l)));
        // The record gives chair 0 no cards, so the own hand row must be emptied as well.
        EXPECT_TRUE(Row().empty());
        EXPECT_EQ(Children(Find("LeftCards1")), 3u);
        EXPECT_TRUE(Played(std::string(kFolder) + "Female/gambleType2.mp3"));
        EXPECT_EQ(TextOf(Player(1, "num_bonusTotal")), jump ? "+40" : "0") << jump;
        stage.advance(1.0);
        // A card counts as raised when it stands higher than 30 after the second has passed; the
        // comparison adds 1 for such a card and 0 for the others.
        int raised = 0;
        for (gx::Node* card : Find("LeftCards1")->getChildren())
            raised += card->getPositionY() > 30.f;
        EXPECT_EQ(raised, jump ? 2 : 0) << "the two fives jump";
    }
}

// The room rule picks the score panel, and the sign of the own total picks the sound and the win
// or lose picture. A total of 0 makes no sound but still takes the win picture.
struct ResultCase {
    const char* what;
    uint32_t rule;
    int64_t myTotal;
    const char* sound;  // below the folder, or "" for none
    const char* panel;
    const char* restype;
};

// A result comes in two steps: the phase, the status and the order panel change as soon as the
// record is fed, and the score panel replaces the order panel within 1.6 s.
TEST_F(DTTable, TheResultShowsTheOrderThenTheScorePanelOfTheRoom) {
    const ResultCase cases[] = {
        {"a win", 0, 120, "Common/gamewin.mp3", "Panel_Result2", "win_type3.png"},
        {"a draw", 0, 0, "", "Panel_Result2", "win_type3.png"},
        {"a loss in a friend room", SERVER_RULE_FRIEND, -120, "Common/gamefail.mp3", "Panel_Result3",
         "lose_type3.png"},
    };
    for (const ResultCase& c : cases) {
        Build(0, US_READY, c.rule);
        DealAndLead(Hand({}), 1);
        srv::Balance b;
        b.base = 7;
        b.kind = 3;
        // Points are indexed by chair and summed by side: chairs 0 and 2 give 60 + 40 = 100 for
        // us, chairs 1 and 3 give 100 + 0 for the others.
        b.points[0] = 60;
        b.points[2] = 40;
        b.points[1] = 100;
        b.bomb[0] = 3;
        b.bonus[0] = -2;
        b.total[0] = c.myTotal;
        b.total[2] = 4000000000LL;
        // The index is the finishing place and the value the chair: chair 2 went out first and
        // chair 1 second, hence hint_rank2.png at seat 1.
        b.order[0] = 2;
        b.order[1] = 1;
        b.bankrupt[3] = 1;
        b.room[2] = -15;
        ClearSounds();
        ASSERT_TRUE(Feed(111, srv::balance(b))) << c.what;
        EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseResult);
        EXPECT_EQ(scene->GetGameStatus(), datong::kStatusFree);
        EXPECT_TRUE(Shown("Panel_Result1")) << c.what;
        EXPECT_TRUE(Shown("Panel_Result1", "order_nocard2")) << c.what;
        EXPECT_EQ(Picture(Find("Panel_Result1", "order_nocard1")), std::string(kFolder) + "hint_rank2.png");
        if (*c.sound) {
            EXPECT_TRUE(Played(std::string(kFolder) + c.sound)) << c.what;
        } else {
            EXPECT_TRUE(Effects().empty()) << c.what;
        }
        EXPECT_FALSE(Shown(c.panel)) << c.what;
        stage.advance(1.6);
        EXPECT_FALSE(Shown("Panel_Result1")) << c.what;
        ASSERT_TRUE(Shown(c.panel)) << c.what;
        gx::Node* panel = Find(c.panel);
        // Names are looked up below the chosen panel because both score panels use the same node
        // names; a search from the table's root could find the other panel's node.
        auto in = [&](const std::string& path) { return TLSeekNodeByName(panel, path.c_str()); };
        EXPECT_EQ(TextOf(in("num_basescore")), "7");
        EXPECT_EQ(Picture(in("icon_restype")), std::string(kFolder) + c.restype) << c.what;
        EXPECT_EQ(TextOf(in("num_oursscore")), "100");
        EXPECT_EQ(TextOf(in("num_othersscore")), "100");
        // Rows follow sides and not chairs: row 0 is me, row 1 my partner at chair 2, rows 2 and 3
        // the opponents at chairs 1 and 3.
        gx::Node* me = in("player0");
        gx::Node* partner = in("player1");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "text_nick")), "player0");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_score")), "60");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_bomb")), "3");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_bonus")), "-2");
        EXPECT_EQ(TextOf(TLSeekNodeByName(me, "num_total")), std::to_string(c.myTotal));
        EXPECT_EQ(TextOf(TLSeekNodeByName(partner, "num_total")), "4000000000");
        EXPECT_EQ(Picture(TLSeekNodeByName(partner, "img_order")), std::string(kFolder) + "icon_order1.png");
        // Row 2 is chair 1, the second out.
        EXPECT_EQ(Picture(TLSeekNodeByName(in("player2"), "img_order")), std::string(kFolder) + "icon_order2.png");
        // A friend room shows the running room score, in the row and in the player's coin label at
        // the table; the other room shows who went bankrupt.
        if (c.rule) {
            EXPECT_EQ(TextOf(TLSeekNodeByName(partner, "num_sum")), "-15");
            EXPECT_EQ(TextOf(Player(2, "num_coin")), "-15");
        } else {
            EXPECT_TRUE(Visible(TLSeekNodeByName(in("player3"), "icon_bankrupt"))) << "row 3 is chair 3";
            EXPECT_TRUE(Visible(in("hint_bankrupt")));
        }
        // Build replaces the recording frame, so the count starts from 0 for each case and 1 means
        // that the end was reported once.
        EXPECT_EQ(frame.gameEnds, 1) << c.what;
    }
}

// No points are set, so the 200 can come from the sweep flag alone. Chair 2 is my partner and
// scores for us; chair 3 scores for the others.
TEST_F(DTTable, ASweepGivesTheWholeTwoHundred) {
    for (int sweeper : {2, 3}) {
        Build(0);
        DealAndLead(Hand({}), 1);
        srv::Balance b;
        b.sweep[sweeper] = 1;
        ASSERT_TRUE(Feed(111, srv::balance(b)));
        stage.advance(1.6);
        const bool ours = sweeper == 2;
        EXPECT_EQ(TextOf("Panel_Result2", "num_oursscore"), ours ? "200" : "0");
        EXPECT_EQ(TextOf("Panel_Result2", "num_othersscore"), ours ? "0" : "200");
    }
}

// A row whose chair has lost its user shows nobody: neither the face an earlier result put in the row
// nor the one left in it from before the table was reset, no name, no place and none of the chair's
// figures (its score, bomb, bonus and total, and a friend room's running total); the other rows keep
// theirs.
TEST_F(DTTable, AResultRowWhoseChairHasNoUserShowsNobody) {
    // The figures are nonzero for chair 2 alone, so one of them left in row 1 would be seen, and
    // the other rows must read 0.
    srv::Balance b;
    b.points[2] = 25;
    b.bomb[2] = 3;
    b.bonus[2] = 4;
    b.total[2] = 40;
    b.room[2] = 70;
    b.order[0] = 2;
    // Four runs: both kinds of room, each with the second result coming straight after the first
    // or after a continue and a new deal.
    for (uint32_t rule : {0u, static_cast<uint32_t>(SERVER_RULE_FRIEND)})
        for (bool continued : {false, true}) {
            SCOPED_TRACE(rule);
            SCOPED_TRACE(continued);
            const char* panelName = rule ? "Panel_Result3" : "Panel_Result2";
            Build(0, US_READY, rule);
            DealAndLead(Hand({}), 1);
            ASSERT_TRUE(Feed(111, srv::balance(b)));
            stage.advance(1.6);
            gx::Node* panel = Find(panelName);
            auto item = [&](int row, const char* name) {
                return TLSeekNodeByName(TLSeekNodeByName(panel, "player" + std::to_string(row)), name);
            };
            // These two checks prove that the row was filled before the user goes; otherwise the
            // empty row below would prove nothing.
            EXPECT_TRUE(Visible(item(1, "img_head")));
            EXPECT_EQ(TextOf(item(1, "num_total")), "40");
            if (continued) {
                Tap(panelName, "btn_continue");
                DealAndLead(Hand({}), 1);
            }
            // User ids are 1000 + chair, so 1002 sits at chair 2. The user leaves the global map
            // first and the table is told after, so a lookup made while it handles the leaving
            // finds nobody.
            CGlobalUnits::getInstance()->m_RoomUserMap.erase(1002);
            scene->EventUserLeave(Chair(2));
            // The same record is fed again: the missing user is the one thing that can empty the
            // row.
            ASSERT_TRUE(Feed(111, srv::balance(b)));
            stage.advance(1.6);
            EXPECT_EQ(TextOf(item(1, "text_nick")), "");
            EXPECT_FALSE(Visible(item(1, "img_head"))) << "row 1 is chair 2, now empty";
            EXPECT_FALSE(Visible(item(1, "img_order")));
            for (const char* figure : {"num_score", "num_bomb", "num_bonus", "num_total"})
                EXPECT_EQ(TextOf(item(1, figure)), "") << figure;
            if (rule) {
                EXPECT_EQ(TextOf(item(1, "num_sum")), "");
            }
            for (int r : {0, 2, 3}) {
                EXPECT_TRUE(Visible(item(r, "img_head"))) << r;
                EXPECT_EQ(TextOf(item(r, "num_total")), "0") << r;
            }
        }
}

// The result panel can be left in two ways. Continue sends ready, closes the panel and returns to
// the idle phase; letting the clock run out makes the table ask the frame for one exit.
TEST_F(DTTable, TheResultClockLeavesTheTableAndContinueSendsReady) {
    Build(0);
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
    stage.advance(1.6);
    Tap("Panel_Result2", "btn_continue");
    EXPECT_EQ(frame.readies, 1);
    EXPECT_FALSE(Shown("Panel_Result2"));
    EXPECT_EQ(scene->GetGamePhase(), datong::kPhaseIdle);

    Build(0);
    DealAndLead(Hand({}), 1);
    ASSERT_TRUE(Feed(111, srv::balance(srv::Balance{})));
    // 1.6 s bring up the score panel, 10 s are the third length in the mode record that Deal
    // sends, and 2 s are slack: 13.6 s in all.
    stage.advance(1.6 + 10 + 2);
    EXPECT_EQ(frame.exits.size(), 1u) << "the mode's result time of 10 s ran out";
}

} // namespace
} // namespace dttest
