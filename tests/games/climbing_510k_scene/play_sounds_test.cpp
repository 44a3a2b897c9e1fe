// The voices of plays on the 510K table: over many seeds of the random source, each play's sound is one
// of the files its kind allows, and the face of the play is in the name where the name carries one.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "engine/random.h"
#include "tests/games/climbing_510k_scene/k510_table.h"

namespace k510test {
namespace {

TEST_F(K510Table, EachPlayVoicesOneOfTheFilesOfItsKind) {
    const struct {
        const char* what;
        Bytes lead; // on the table before the play (empty: the play leads)
        Bytes play;
        const char* allowed; // pattern for the path after the game folder
    } cases[] = {
        {"single K leads", {}, {0x0D}, "Male/single(13)?_[01]\\.mp3"},
        {"pair 3 leads", {}, {0x03, 0x13}, "Male/pair(3)?_[01]\\.mp3"},
        {"ten follows", {0x09}, {0x0A}, "(Common/outCard[01]|Male/outScore10_[01])\\.mp3"},
        {"pair of tens follows",
         {0x09, 0x19},
         {0x0A, 0x1A},
         "(Common/outCard[01]|Male/outScore20_[01])\\.mp3"},
        {"five follows", {0x04}, {0x05}, "(Common/outCard[01]|Male/outScore_[0-3])\\.mp3"},
        {"eight follows", {0x04}, {0x08}, "(Common/outCard[01]|Male/single8_[01]|Male/outLarge_[0-5])\\.mp3"},
        {"triple of Ks follows",
         {0x04, 0x14, 0x24},
         {0x0D, 0x1D, 0x2D},
         "(Common/outCard[01]|Male/outScore30_[01])\\.mp3"},
        {"plus 510K", {}, {0x0D, 0x0A, 0x05}, "Male/bombPlus510K_[01]\\.mp3"},
        {"three kings", {}, {0x4F, 0x4E, 0x4E}, "Male/bomb3King_[01]\\.mp3"},
        {"four kings", {}, {0x4F, 0x4F, 0x4E, 0x4E}, "Male/bomb4King_[01]\\.mp3"},
        {"first bomb", {}, {0x07, 0x17, 0x27, 0x37}, "Male/bomb_[01]\\.mp3"},
    };
    Build();
    Deal(Hand27({}));
    ASSERT_TRUE(Feed(108, srv::beginOutCard(3, 15, Bytes(16, 0), Bytes(16, 0), 0, 0)));
    for (const auto& c : cases) {
        for (long seed = 1; seed <= 30; ++seed) {
            // A new trick from chair 3, then the play of chair 1 (a man).
            ASSERT_TRUE(Feed(110, srv::passCard(true, 0, 3, 2, 15)));
            if (!c.lead.empty()) {
                ASSERT_TRUE(Feed(109, srv::outCard(1, 15, 0, 0, 3, false, c.lead)));
            }
            gx::srand48(seed);
            ClearSounds();
            ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 0, 1, false, c.play)));
            const auto effects = Effects();
            ASSERT_EQ(effects.size(), 1u) << c.what;
            const std::string path = effects[0];
            ASSERT_EQ(path.rfind("Game/RiviViro_510K/", 0), 0u) << path;
            EXPECT_TRUE(std::regex_match(path.substr(19), std::regex(c.allowed))) << c.what << ": " << path;
        }
    }
}

TEST_F(K510Table, ASecondBombOfATrickOftenSoundsTheCommonBomb) {
    Build();
    Deal(Hand27({}));
    ASSERT_TRUE(Feed(108, srv::beginOutCard(3, 15, Bytes(16, 0), Bytes(16, 0), 0, 0)));
    int common = 0;
    for (long seed = 1; seed <= 40; ++seed) {
        ASSERT_TRUE(Feed(110, srv::passCard(true, 0, 3, 2, 15)));
        ASSERT_TRUE(Feed(109, srv::outCard(1, 15, 0, 0, 3, false, {0x07, 0x17, 0x27, 0x37})));
        gx::srand48(seed);
        ClearSounds();
        ASSERT_TRUE(Feed(109, srv::outCard(2, 15, 0, 0, 1, false, {0x08, 0x18, 0x28, 0x38})));
        ASSERT_EQ(scene->GetBombsThisTrick(), 2);
        const auto effects = Effects();
        ASSERT_EQ(effects.size(), 1u);
        if (effects[0] == "Game/RiviViro_510K/Common/bomb.mp3")
            ++common;
        else
            EXPECT_TRUE(std::regex_match(effects[0], std::regex("Game/RiviViro_510K/Male/bomb_[01]\\.mp3")))
                << effects[0];
    }
    // Seven times in ten, give or take the draw.
    EXPECT_GT(common, 15);
    EXPECT_LT(common, 40);
}

} // namespace
} // namespace k510test
