// The comparison display on the virtual clock: reveals dun by dun, type labels, dun totals, the shot
// timeline, the game scores, friend-room values, and a reset in the middle dropping what is pending.
#include "engine/widgets/recording_nodes.h"
#include "tests/games/shisanshui_scene/ssz_table.h"

namespace ssztest {
namespace {

constexpr const char* kGun = "Game/COM_Shisanshui/Common/jiqiang.mp3";

// One arrangement per chair, front 3, middle 5, back 5, each in order.
const Hand kDuns[4] = {
    {C(0, 2), C(1, 3), C(2, 5), C(0, 8), C(1, 8), C(2, 9), C(3, 10), C(0, 11), C(0, 12), C(1, 12), C(2, 12),
     C(3, 4), C(0, 4)},
    {C(1, 2), C(2, 3), C(3, 6), C(1, 9), C(2, 9), C(0, 10), C(1, 10), C(2, 11), C(1, 1), C(1, 4), C(1, 6),
     C(1, 7), C(1, 11)},
    {C(2, 2), C(3, 3), C(0, 7), C(2, 7), C(3, 7), C(0, 13), C(1, 5), C(2, 6), C(3, 9), C(3, 9 - 4), C(0, 9),
     C(1, 13), C(2, 13)},
    {C(3, 2), C(0, 3), C(1, 5), C(3, 11), C(0, 6), C(2, 4), C(2, 10), C(3, 12), C(3, 13), C(3, 8), C(3, 6),
     C(3, 3), C(3, 1)},
};

class SszCompare : public SszTable {
protected:
    // Takes a fresh table through names, config, deal, the end of arranging and one shown hand per
    // chair, which leaves the scene in status 102, ready for the comparison record. It rebuilds
    // everything, so tests call it once per case. Sounds are cleared last, so that later counts
    // start from zero.
    void Ready(uint32_t rule = 0, std::array<uint8_t, 4> special = {}) {
        Build(0, {0, 1, 2, 3}, US_PLAYING, rule);
        for (uint16_t c = 0; c < 4; ++c)
            scene->EventUserEnter(c);
        std::vector<std::pair<uint8_t, std::string>> names;
        // Each type's name carries its number, so a label's text tells which type the scene worked
        // out or was given.
        for (uint8_t t = 1; t <= 26; ++t)
            names.push_back({t, "name" + std::to_string(t)});
        ASSERT_TRUE(Feed(115, srv::cardTypeNames(names)));
        ASSERT_TRUE(Feed(114, srv::config(60, 15, 1, 0, 0)));
        ASSERT_TRUE(Feed(100, srv::dealCard(5, 0, kDuns[0], {1, 1, 1, 1}, 4)));
        stage.advance(6.0);
        ASSERT_TRUE(Feed(111, {}));
        for (uint16_t c = 0; c < 4; ++c)
            ASSERT_TRUE(Feed(103, srv::showCard(c, kDuns[c], special[c] != 0, kDuns[c])));
        ClearSounds();
    }
    // Bytes of one dun as the table shows it: zeros are cards lying face down, an empty result is
    // a row without cards.
    Bytes Row(int view, int dun) { return RowCards(scene->OutRow(view, dun)); }
    // Cuts a dun out of the 13 cards: 0 is cards 0 to 2, 1 is cards 3 to 7 and 2 is cards 8 to 12.
    // Other values of d would run outside the hand.
    static Bytes DunOf(const Hand& h, int d) {
        return d == 0 ? Bytes(h.begin(), h.begin() + 3)
                      : Bytes(h.begin() + 3 + 5 * (d - 1), h.begin() + 8 + 5 * (d - 1));
    }
    bool ScoreShown() { return Shown("Image_score0"); }
};

TEST_F(SszCompare, DunsAreRevealedOneByOneWithTheirTypesAndTotals) {
    Ready();
    // Starts the arranging clock only so that the comparison has something to hide.
    scene->SetBaipaiTime(30);
    srv::Compare c;
    c.gameScore = {3, -1, 0, -2};
    // Indexed by chair, then dun. The rows add up to 3, 1, -1 and -3, the totals expected once all
    // three duns have landed.
    c.dunScore = {{{1, 1, 1}, {0, -1, 2}, {-1, 0, 0}, {0, 0, -3}}};
    ASSERT_TRUE(Feed(113, srv::compareCard(c)));
    EXPECT_EQ(scene->GetGameStatus(), 103);
    EXPECT_FALSE(Shown("Image_TimeNum"));
    for (int v = 0; v < 4; ++v)
        EXPECT_TRUE(Shown("Panel_" + std::to_string(v)));
    // The front is turned at once; the own middle and back are face up, the others' still backs.
    for (int v = 0; v < 4; ++v)
        EXPECT_EQ(Row(v, 0), DunOf(kDuns[v], 0)) << v;
    EXPECT_EQ(Row(0, 2), DunOf(kDuns[0], 2));
    EXPECT_EQ(Row(1, 1), Bytes(5, 0));
    EXPECT_EQ(Row(3, 2), Bytes(5, 0));
    stage.step();
    EXPECT_TRUE(Shown("Image_cardtype1"));
    // The flying number of seat 0, with its trail, over the seat's total.
    gx::Node* number = Find("AtlasLabel_dao0")->getChildByName("ssz_dao_number");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(TextOf(number), "+1");
    EXPECT_EQ(dynamic_cast<gx::ui::TextAtlas*>(number)->getCharMapFile(),
              "Game/COM_Shisanshui/res/winscore.png");
    ASSERT_EQ(number->getChildrenCount(), 1u);
    auto* trail = dynamic_cast<gx::ParticleSystemQuad*>(number->getChildren()[0]);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->getFile(), "Game/COM_Shisanshui/plist/bw.plist");
    EXPECT_FLOAT_EQ(trail->getEmissionRate(), 50.f);
    // A score of zero flies in the losing digits: the fourth chair's front is 0. The plates at the
    // end treat zero the other way and give it the winning background.
    EXPECT_EQ(dynamic_cast<gx::ui::TextAtlas*>(Find("AtlasLabel_dao3")->getChildByName("ssz_dao_number"))
                  ->getCharMapFile(),
              "Game/COM_Shisanshui/res/losescore.png");
    EXPECT_EQ(TextOf("Image_cardtype1", "Text_1"), "name1"); // 2, 3, 6 of the second chair: high card
    stage.advance(0.8);
    EXPECT_FALSE(Shown("Image_cardtype1"));
    EXPECT_EQ(TextOf("AtlasLabel_dao0"), "+1");
    EXPECT_EQ(TextOf("AtlasLabel_dao3"), "0"); // a zero lands without changing the total
    EXPECT_EQ(scene->GetDunTotal(3), 0);
    stage.advance(0.5); // 1.3 s: the middle
    EXPECT_EQ(Row(1, 1), DunOf(kDuns[1], 1));
    // At 1.3 s only the middle has been turned; the back must still lie face down.
    EXPECT_EQ(Row(1, 2), Bytes(5, 0));
    EXPECT_TRUE(Shown("Image_cardtype2"));
    EXPECT_EQ(scene->m_pTextCardType[2]->getParent()->getPosition(), gx::Vec2(665.f, 635.f - 65.f));
    stage.advance(1.2); // 2.5 s: the back
    EXPECT_EQ(Row(3, 2), DunOf(kDuns[3], 2));
    // At 3.2 s the last numbers have landed, but the final scores are still held back.
    stage.advance(0.7);
    EXPECT_EQ(scene->GetDunTotal(0), 3);
    EXPECT_EQ(scene->GetDunTotal(1), 1);
    EXPECT_EQ(TextOf("AtlasLabel_dao1"), "+1");
    EXPECT_EQ(TextOf("AtlasLabel_dao2"), "-1");
    EXPECT_EQ(TextOf("AtlasLabel_dao3"), "-3");
    EXPECT_FALSE(ScoreShown());
    stage.advance(0.5); // 3.7 s: no shots, the scores
    EXPECT_TRUE(ScoreShown());
    EXPECT_EQ(TextOf("Image_score0", "AtlasLabel_23"), "+3");
    auto* plate = dynamic_cast<gx::ui::ImageView*>(Find("Image_score1"));
    EXPECT_EQ(plate->getTextureFile(), "Game/COM_Shisanshui/res/losescorebg.png");
    EXPECT_EQ(TextOf("Image_score2", "AtlasLabel_23"), "0");
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(Find("Image_score2"))->getTextureFile(),
              "Game/COM_Shisanshui/res/winscorebg.png");
    EXPECT_EQ(PlayedCount(kGun), 0);
}

TEST_F(SszCompare, ShotsAndTheWholeTableShotFollowTheirTimeline) {
    struct Case {
        const char* name;
        std::vector<srv::Shot> shots;
        uint16_t allShooter;
        bool shooterShots;
        std::vector<double> gunTimes; // every gun sound, shots and the whole-table shot
        double scores;
    } cases[] = {
        {"two shots", {{0, 1, 2, -2}, {2, 3, 1, -1}}, 0xFFFF, false, {3.6, 5.6}, 7.6},
        {"whole table, own shots folded",
         {{1, 0, 2, -2}, {1, 2, 2, -2}, {1, 3, 2, -2}, {0, 2, 1, -1}, {3, 2, 1, -1}},
         1,
         false,
         {3.6, 5.6, 7.6},
         10.6},
        {"whole table, own shots shown",
         {{1, 0, 2, -2}, {1, 2, 2, -2}, {1, 3, 2, -2}, {0, 2, 1, -1}, {3, 2, 1, -1}},
         1,
         true,
         {3.6, 5.6, 7.6, 9.6, 11.6, 13.6},
         16.6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Ready();
        srv::Compare c;
        c.shots = k.shots;
        c.allShooter = k.allShooter;
        c.shooterShots = k.shooterShots;
        c.allShotScore = {-3, 9, -3, -3};
        ASSERT_TRUE(Feed(113, srv::compareCard(c)));
        double now = 0.0;
        // Moves the clock to a time counted from the record. Times must be given in rising order,
        // as the step is the difference to the last one.
        auto at = [&](double t) {
            stage.advance(t - now);
            now = t;
        };
        for (size_t i = 0; i < k.gunTimes.size(); ++i) {
            // Sampling 0.05 s before and after each expected time pins the moment of the sound as
            // well as the number of sounds.
            at(k.gunTimes[i] - 0.05);
            EXPECT_EQ(PlayedCount(kGun), static_cast<int>(i)) << k.gunTimes[i];
            at(k.gunTimes[i] + 0.05);
            EXPECT_EQ(PlayedCount(kGun), static_cast<int>(i + 1)) << k.gunTimes[i];
        }
        at(k.scores - 0.05);
        EXPECT_FALSE(ScoreShown());
        at(k.scores + 0.1);
        EXPECT_TRUE(ScoreShown());
        at(k.scores + 5.0);
        EXPECT_EQ(PlayedCount(kGun), static_cast<int>(k.gunTimes.size()));
    }
}

TEST_F(SszCompare, TheRunningTotalCountsDunShotAndWholeTableScoresAsTheyLand) {
    Ready();
    srv::Compare c;
    c.dunScore = {{{1, 1, 1}, {-1, -1, -1}, {0, 0, 0}, {0, 0, 0}}};
    c.shots = {{0, 1, 6, -6}};
    c.allShooter = 0;
    // Chair 0 is the whole-table shooter as well, so without this flag its single shot would be
    // folded away and the 6 would not be counted.
    c.shooterShots = true;
    c.allShotScore = {12, -4, -4, -4};
    ASSERT_TRUE(Feed(113, srv::compareCard(c)));
    stage.advance(3.0);
    EXPECT_EQ(scene->GetDunTotal(0), 3);
    stage.advance(3.0); // the shot's numbers land 1.5 + 0.5 s after 3.6 s
    // 3 from the duns plus 6 from the shot. At 6.0 s the whole-table step has already begun, but
    // its 12 has not landed; by 9.0 s it has, giving 21.
    EXPECT_EQ(scene->GetDunTotal(0), 9);
    EXPECT_EQ(scene->GetDunTotal(1), -9);
    stage.advance(3.0); // whole-table step at 5.6 s
    EXPECT_EQ(scene->GetDunTotal(0), 21);
    EXPECT_EQ(scene->GetDunTotal(2), -4);
    EXPECT_EQ(TextOf("AtlasLabel_dao0"), "+21");
}

TEST_F(SszCompare, ASpecialHandShowsItsBadgeAndCardsAtOnceWithoutTypeLabels) {
    Ready(0, {0, 1, 0, 0});
    srv::Compare c;
    // The type number names the badge, so 16 must read "name16". Chair 1 was already marked as
    // special when its hand was shown in Ready.
    c.specialType = {0, 16, 0, 0};
    c.dunScore = {{{0, 0, 0}, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}}};
    ASSERT_TRUE(Feed(113, srv::compareCard(c)));
    EXPECT_TRUE(Shown("Image_TScardtype1"));
    EXPECT_EQ(TextOf("Image_TScardtype1", "Text_1"), "name16");
    EXPECT_EQ(Row(1, 2), DunOf(kDuns[1], 2));
    stage.step();
    // Only the special seat goes without a label; an ordinary seat keeps its own.
    EXPECT_FALSE(Shown("Image_cardtype1"));
    EXPECT_TRUE(Shown("Image_cardtype2"));
    stage.advance(3.0);
    // The dun scores of a special hand still land one dun after another: 3 * 2 = 6.
    EXPECT_EQ(scene->GetDunTotal(1), 6);
}

TEST_F(SszCompare, AFriendRoomShowsTheScoreValuesAtTheEndOthersLeaveThem) {
    for (uint32_t rule : {0u, SERVER_RULE_FRIEND}) {
        SCOPED_TRACE(rule);
        Ready(rule);
        // Taken before the record arrives, since outside a friend room the right value is whatever
        // the seat showed already.
        const std::string before = TextOf(Seat(1), "num_coin");
        srv::Compare c;
        c.friendScore = {0, -5, 25000000, 7};
        ASSERT_TRUE(Feed(113, srv::compareCard(c)));
        // Just short of the end of the display, where even a friend room must still show the old
        // value. The next 0.3 s passes the point where the scores appear.
        stage.advance(3.5);
        EXPECT_EQ(TextOf(Seat(1), "num_coin"), before);
        stage.advance(0.3);
        if (rule) {
            EXPECT_EQ(TextOf(Seat(0), "num_coin"), "+0");
            EXPECT_EQ(TextOf(Seat(1), "num_coin"), "-5");
            EXPECT_EQ(TextOf(Seat(2), "num_coin"), "+" + TransformToWan(25000000));
        } else {
            EXPECT_EQ(TextOf(Seat(1), "num_coin"), before);
        }
    }
}

TEST_F(SszCompare, TheRoundResetDropsWhatIsPendingAndAShortRecordChangesNothing) {
    Ready();
    srv::Compare c;
    c.shots = {{0, 1, 2, -2}, {2, 3, 1, -1}};
    Bytes record = srv::compareCard(c);
    // The cut record still counts as handled, but the scene must take nothing from it: the status
    // stays 102 and no row is filled.
    ASSERT_TRUE(Feed(113, Cut(record, 239)));
    EXPECT_EQ(scene->GetGameStatus(), 102);
    EXPECT_EQ(Row(1, 0), Bytes{});
    ASSERT_TRUE(Feed(113, record));
    // The reset arrives after the front has been turned and before the middle, with two shots and
    // the scores still pending.
    stage.advance(1.0);
    ASSERT_TRUE(Feed(104, {}));
    EXPECT_EQ(scene->GetGameStatus(), 0);
    EXPECT_TRUE(Shown("btn_ready"));
    // Long enough for everything dropped to have shown up: the shots were due at 3.6 and 5.6 s and
    // the scores at 7.6 s.
    stage.advance(20.0);
    EXPECT_EQ(PlayedCount(kGun), 0);
    EXPECT_FALSE(ScoreShown());
    EXPECT_EQ(Row(1, 1), Bytes{}); // emptied with the rest: the middle was never turned
    for (int v = 0; v < 4; ++v)
        EXPECT_FALSE(Shown("Panel_" + std::to_string(v)));
}

TEST_F(SszCompare, ShotChairsBeyondTheTableHaveNoSeatAndTheShotCountStopsAtSix) {
    Ready();
    srv::Compare c;
    c.shots = {{9, 0, 5, -5}, {0, 0xFFFFFFFF, 4, -4}, {1, 2, 1, -1},
               {1, 2, 1, -1}, {1, 2, 1, -1},          {1, 2, 1, -1}};
    // Claims far more shots than the six entries given, so the scene has to limit the count before
    // it reads them.
    c.shotCount = 200;
    // No such chair, but also not 0xFFFF, so the whole-table step still runs and adds its sound
    // and scores. No shot has shooter 7, hence none is folded.
    c.allShooter = 7;
    c.allShotScore = {1, 1, 1, 1};
    ASSERT_TRUE(Feed(113, srv::compareCard(c)));
    // Six shots put the whole-table step at 3.6 + 6 * 2 = 15.6 s and the scores at 18.6 s, so
    // everything has ended by now.
    stage.advance(30.0);
    // Six shots and the whole-table step; the seatless shooter and target land nothing.
    EXPECT_EQ(PlayedCount(kGun), 7);
    EXPECT_EQ(scene->GetDunTotal(0),
              -5 + 4 + 1); // shot by nobody, shooting nobody, and the whole-table score
    // Four shots at chair 2 for 1 each, plus 1 from the whole-table step; chair 2 mirrors it with
    // -4 + 1.
    EXPECT_EQ(scene->GetDunTotal(1), 4 + 1);
    EXPECT_EQ(scene->GetDunTotal(2), -4 + 1);
    EXPECT_EQ(scene->GetDunTotal(3), 1);
}

} // namespace
} // namespace ssztest
