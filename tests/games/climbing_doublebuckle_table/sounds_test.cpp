// The DoubleBuckle card-type sounds: which files a play may speak by type, lead or follow, the bombs of
// the turn and the region. Each case plays its operation many times and checks that every file played
// is one of the case's, and that the files the case names as its variants all come up.
#include <set>

#include "engine/random.h"
#include "tests/games/climbing_doublebuckle_table/doublebuckle_table.h"

namespace dbtest {
namespace {

// Checks which sound files DoubleBuckle plays ask for, in two ways. The table-driven test sets up
// a turn with server messages, then calls the scene's sound operations directly and compares the
// files heard with two sets per case. The second test goes through the out-card message alone, so
// it also covers the choice of operation and the bomb count. Both read the fixture's record of
// played effects, which has to be cleared after the set-up and before the plays under check, or
// older sounds would be counted with the new ones.
enum class Turn { Lead, Follow, SecondBomb };

// A name in seen must stand in allowed too: given in seen alone it fails either way, as not
// allowed when it is heard and as missing when it is not. A file that is allowed but left out of
// seen may stay silent, like Female/single14_1.mp3 for the leading ace.
struct Case {
    const char* what;
    int channel;
    Turn turn;
    std::function<void(DoubleBuckleScene&)> play;
    std::set<std::string> allowed; // file names below the folder
    std::set<std::string> seen;    // of which these must all come up
};

TEST_F(DBTable, PlaysSpeakTheirTypeByLeadFollowAndRegion) {
    const std::set<std::string> commonOut = {"Common/outCard0.mp3", "Common/outCard1.mp3"};
    // The first set comes in by value, so commonOut is unchanged for the next row. A following
    // single in RaroRuz gets 2 + 2 = 4 allowed files this way.
    auto with = [](std::set<std::string> a, const std::set<std::string>& b) {
        a.insert(b.begin(), b.end());
        return a;
    };
    // Numbers in a call come back in the expected names: Single(13, 1) wants the Male/single13
    // files, Single(14, 0) the Female/single14 files, and BombLink(1, 3, 7) may speak bomblink3 or
    // bombline7. Rows with the same call on different channels pin the regional difference:
    // Single(9, 1) as a follow may say Male/large.mp3 in DadAr but not in RaroRuz.
    const Case cases[] = {
        {"a leading king", kRaroRuz, Turn::Lead, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Single(13, 1); },
         {"Male/single13_0.mp3", "Male/single13_1.mp3"},
         {"Male/single13_0.mp3", "Male/single13_1.mp3"}},
        {"a leading ace", kPingYang, Turn::Lead, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Single(14, 0); },
         {"Female/single14_0.mp3", "Female/single14_1.mp3"},
         {"Female/single14_0.mp3"}},
        {"a following single in RaroRuz", kRaroRuz, Turn::Follow,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Single(9, 1); },
         with(commonOut, {"Male/single9_0.mp3", "Male/single9_1.mp3"}),
         {"Common/outCard0.mp3", "Male/single9_0.mp3"}},
        {"a following single in DadAr", kDadAr, Turn::Follow,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Single(9, 1); },
         with(commonOut, {"Male/single9_0.mp3", "Male/single9_1.mp3", "Male/large.mp3"}),
         {"Male/large.mp3", "Common/outCard1.mp3"}},
        {"a following triple in RaduZov", kRaduZov, Turn::Follow,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Triple(5, 1); },
         with(commonOut, {"Male/triple.mp3", "Male/triple5_0.mp3", "Male/triple5_1.mp3", "Male/large0.mp3",
                          "Male/large1.mp3", "Male/large2.mp3", "Male/large3.mp3"}),
         {"Male/triple.mp3", "Male/triple5_1.mp3", "Male/large2.mp3"}},
        {"a following pair in PingYang", kPingYang, Turn::Follow,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Couple(7, 0); },
         with(commonOut, {"Female/pair7_0.mp3", "Female/pair7_1.mp3", "Female/pair0.mp3", "Female/pair1.mp3",
                          "Female/large0.mp3", "Female/large1.mp3", "Female/large2.mp3", "Female/large3.mp3"}),
         {"Female/pair1.mp3", "Female/pair7_0.mp3"}},
        {"a leading pair link in DadAr", kDadAr, Turn::Lead, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Link(2, 1); },
         {"Male/link2_0.mp3", "Male/link2_1.mp3", "Male/link2_2.mp3"},
         {"Male/link2_0.mp3", "Male/link2_1.mp3", "Male/link2_2.mp3"}},
        {"a leading single link in DadAr", kDadAr, Turn::Lead, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Link(1, 1); },
         {"Male/link1.mp3"},
         {"Male/link1.mp3"}},
        {"a leading triple pair", kRaduZov, Turn::Lead, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_TriplePair(1); },
         {"Male/triplepair.mp3"},
         {"Male/triplepair.mp3"}},
        {"a leading pair link in RediZovu", kRediZovu, Turn::Lead,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_PairLink(1); },
         {"Male/pairlink0.mp3", "Male/pairlink1.mp3"},
         {"Male/pairlink0.mp3", "Male/pairlink1.mp3"}},
        {"the first bomb of a turn", kRaroRuz, Turn::Follow, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Bomb(1, 4); },
         {"Common/bomb.mp3"},
         {"Common/bomb.mp3"}},
        {"a four-card bomb over a four-card bomb in RaroRuz", kRaroRuz, Turn::SecondBomb,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Bomb(1, 4); },
         {"Common/bomb.mp3", "Male/bomb4_0.mp3", "Male/bomb4_1.mp3", "Male/bomb4_2.mp3"},
         {"Common/bomb.mp3", "Male/bomb4_2.mp3"}},
        {"a longer bomb over a bomb", kRaroRuz, Turn::SecondBomb,
         [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Bomb(1, 5); },
         {"Common/bomb.mp3"},
         {"Common/bomb.mp3"}},
        {"a long bomb in PingYang", kPingYang, Turn::SecondBomb, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_Bomb(1, 4); },
         {"Common/bomb.mp3", "Male/bomb0.mp3", "Male/bomb1.mp3", "Male/bomb2.mp3", "Male/bomb3.mp3", "Male/bomb4.mp3",
          "Male/bomb5.mp3"},
         {"Male/bomb5.mp3"}},
        {"a bomb link", kPingYang, Turn::SecondBomb, [](DoubleBuckleScene& s) { s.PlayOutCardEffect_BombLink(1, 3, 7); },
         {"Common/bomb.mp3", "Male/bombline7_0.mp3", "Male/bombline7_1.mp3", "Male/bomblink3_0.mp3",
          "Male/bomblink3_1.mp3"},
         {"Common/bomb.mp3", "Male/bombline7_1.mp3", "Male/bomblink3_0.mp3"}},
    };
    for (const Case& c : cases) {
        // The checks below print just a file name, so the trace is what tells which row failed.
        SCOPED_TRACE(c.what);
        Build(c.channel);
        const uint32_t mode = c.channel == kPingYang ? 1 : 0;
        DealAndLead(Hand({}), 1, mode);
        // A Lead row feeds nothing here, so no play lies on the table yet. A Follow row has chair
        // 1 put down one card first, which makes the next play an answer while the bomb count
        // stays 0.
        if (c.turn == Turn::Follow) {
            ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x03})));
        } else if (c.turn == Turn::SecondBomb) {
            // Four eights, one value in colours 0 to 3, are the turn's first bomb, so the bomb
            // under test comes second.
            ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x08, 0x18, 0x28, 0x38})));
        }
        // Confirms the set-up before any sound is judged. A failed ASSERT leaves the whole test,
        // so the rows after it do not run.
        ASSERT_EQ(scene->GetBombsThisTurn(), c.turn == Turn::SecondBomb ? 1 : 0);
        // Seeding comes after the set-up, so numbers drawn while dealing cannot shift the sequence
        // that the plays start from.
        gx::srand48(7);
        ClearSounds();
        std::set<std::string> heard;
        // Variants are picked at random, so one play proves little; 300 repeats give each name in
        // seen many chances to come up.
        for (int i = 0; i < 300; ++i)
            c.play(*scene);
        for (const std::string& path : Effects()) {
            // Searching backwards from position 0 can match at the start alone, so this is a
            // prefix test. It must hold before the next line cuts the folder off by its length.
            ASSERT_EQ(path.rfind(scene->GetFolder(), 0), 0u) << path;
            // Game/RaroRuz_DoubleBuckle/Male/single13_0.mp3 becomes Male/single13_0.mp3, the form
            // used in the table.
            heard.insert(path.substr(scene->GetFolder().size()));
        }
        for (const std::string& file : heard)
            EXPECT_TRUE(c.allowed.count(file)) << file;
        // The opposite direction to the loop above: that one catches a file too many, this one a
        // variant that no longer comes up.
        for (const std::string& file : c.seen)
            EXPECT_TRUE(heard.count(file)) << file;
    }
}

// The out-card message picks the operation by the play's type, and a bomb counts for the turn.
TEST_F(DBTable, APlayOnTheTableIsSpokenByItsType) {
    Build(kRaroRuz);
    DealAndLead(Hand({}), 1);
    ClearSounds();
    ASSERT_TRUE(Feed(103, srv::outCard(1, 0, 15, 0, {0x0D}))); // chair 1 is male
    // Just the prefix is checked, since either of the two king variants may be picked.
    EXPECT_TRUE(PlayedPrefix("Game/RaroRuz_DoubleBuckle/Male/single13_"));
    ClearSounds();
    // Nobody beats four kings: the lead comes back to chair 3.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 3, 15, 0, {0x4F, 0x4F, 0x4E, 0x4E})));
    EXPECT_TRUE(PlayedPrefix("Game/RaroRuz_DoubleBuckle/Male/bomb4king_"));
    // Here the bomb came in as a message, and that is what raises the count.
    EXPECT_EQ(scene->GetBombsThisTurn(), 1);
    ClearSounds();
    // Five values in a row, 3 to 7, make a single link. Chair 3 may play it although it does not
    // beat the bomb, because the lead came back to it.
    ASSERT_TRUE(Feed(103, srv::outCard(3, 3, 15, 0, {0x03, 0x04, 0x05, 0x06, 0x07}))); // a new lead
    EXPECT_TRUE(Played("Game/RaroRuz_DoubleBuckle/Male/link1.mp3"));
    // The count went from 1 to 0 with the new lead itself; no other message was fed in between.
    EXPECT_EQ(scene->GetBombsThisTurn(), 0);
}

} // namespace
} // namespace dbtest
