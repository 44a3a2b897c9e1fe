// The voice and picture of each kind of play by town, for plays that open a round (no random answer
// voice is drawn then), and the bomb marks.
#include <utility>
#include <vector>

#include "engine/random.h"
#include "tests/games/climbing_sk_table/sk_table.h"
#include "tests/support/scripted_random.h"

namespace sktest {
namespace {

TEST_F(SKTable, AnOpeningPlayIsVoicedByItsKindAndTown) {
    struct Case {
        int channel;
        Bytes cards;
        const char* sound; // below the town's folder; chair 1 is male
    };
    const Case cases[] = {
        {kQuZhou, {0x07, 0x17, 0x27}, "sound/Male/triple.mp3"},
        {kShengZhou, {0x07, 0x17, 0x27}, "sound/Male/triple7.mp3"},
        {kXinChang, {0x09}, "sound/Male/single.mp3"},
        {kXinChang, {0x02}, "sound/Male/single15.mp3"},
        {kXinChang, {0x0A, 0x1A}, "sound/Male/pair.mp3"},
        {kQuZhou, {0x0A, 0x1A}, "sound/Male/pair10.mp3"},
        {kShengZhou, {0x08, 0x18, 0x28, 0x05, 0x15}, "sound/Male/sandaier.mp3"},
        {kShengZhou, {0x09, 0x19, 0x08, 0x18, 0x07, 0x17}, "sound/Male/liandui.mp3"},
        {kQuZhou, {0x09, 0x19, 0x08, 0x18, 0x07, 0x17}, "sound/Male/link2.mp3"},
        {kQuZhou, {0x09, 0x18, 0x27, 0x36, 0x05}, "sound/Male/link1.mp3"},
        {kQuZhou, {0x06, 0x16, 0x26, 0x36}, "sound/Common/bomb.mp3"},
        {kShengZhou, {0x06, 0x16, 0x26, 0x36, 0x06}, "sound/Male/bomb5.mp3"},
        {kXinChang, {0x06, 0x16, 0x26, 0x36}, "sound/Common/bomb.mp3"},
        {kQuZhou, {0x4F, 0x4F, 0x4E}, "sound/Common/bomb.mp3"}, // three kings
        {kQuZhou, {0x4F, 0x4F, 0x4E, 0x4E}, "sound/Common/bomb.mp3"},
    };
    for (const Case& c : cases) {
        Build(c.channel);
        DealAndLead(Hand27({}), 1);
        ClearSounds();
        ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(0), 15, 0, c.cards)));
        const std::string expected = scene->GetFolder() + c.sound;
        EXPECT_TRUE(Played(expected)) << expected;
    }
}

TEST_F(SKTable, BombsShowTheirLevelAndAnimation) {
    Build(kLiShui);
    DealAndLead(Hand27({}), 1);
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(0), 15, 0, {0x06, 0x16, 0x26, 0x36, 0x06})));
    gx::Node* level = Find("ImgXian1");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->isVisible());
    EXPECT_EQ(Picture(level), "Game/LiShui_SK/res/5.png");
    EXPECT_EQ(scene->GetRoundBombs(), 1);
    gx::Node* ani = Find("OutCards1")->getChildByName("bombAni");
    ASSERT_NE(ani, nullptr);
    EXPECT_FALSE(ani->isVisible());
    stage.advance(0.6);
    ani = Find("OutCards1")->getChildByName("bombAni");
    EXPECT_TRUE(ani == nullptr || ani->isVisible());
    // A plain answer hides the level again.
    ASSERT_TRUE(Feed(104, srv::passCard(Chair(1), Chair(0), 15, true)));
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(0), 15, 0, {0x03})));
    EXPECT_FALSE(Find("ImgXian1")->isVisible());
    EXPECT_EQ(scene->GetRoundBombs(), 0);
}

TEST_F(SKTable, FinishRanksMarkTheSeatAndVoiceTheFirst) {
    Build(kShengZhou);
    DealAndLead(Hand27({}), 1);
    ClearSounds();
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(1), Chair(0), 15, 1, {0x03})));
    EXPECT_EQ(scene->GetFirstChair(), Chair(1));
    EXPECT_EQ(Picture(Player(1, "hint_order")), "Game/ShengZhou_SK/res/hint_rank1.png");
    EXPECT_TRUE(Played("Game/ShengZhou_SK/sound/Male/meFirstWin.mp3"));
    EXPECT_FALSE(PlayedPrefix("Game/ShengZhou_SK/sound/Male/first_order"));
    stage.advance(1.1);
    EXPECT_TRUE(PlayedPrefix("Game/ShengZhou_SK/sound/Male/first_order"));
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(0), Chair(3), 15, 2, {0x05})));
    EXPECT_EQ(Picture(Player(0, "hint_order")), "Game/ShengZhou_SK/res/hint_rank2.png");
}


TEST_F(SKTable, TheFirstOutTakeIsDrawnWhenItPlaysAfterTheVoiceOfTheMoment) {
    // Chair 2 stands empty, so its play draws for no play effect: the first draw picks the LiShui win
    // voice at once, the second the take of the voice a second later.
    Build(kLiShui, 0, US_READY, {2});
    DealAndLead(Hand27({}), 2);
    ClearSounds();
    qmtest::InstalledRandom draws({1, 0});
    ASSERT_TRUE(Feed(103, srv::outCard(Chair(2), Chair(1), 15, 1, {0x03})));
    EXPECT_TRUE(Played("Game/LiShui_SK/sound/Female/meFirstWin1.mp3"));
    stage.advance(1.1);
    EXPECT_TRUE(Played("Game/LiShui_SK/sound/Female/first_order0.mp3"));
    EXPECT_FALSE(Played("Game/LiShui_SK/sound/Female/first_order1.mp3"));
}

} // namespace
} // namespace sktest
