// The voices of the second-template tables: which clip an action plays, by game and by the acting
// player's gender, and what a look-on user is shown.
#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

Bytes Win(Game g, int32_t winner) {
    if (srv::IsFlowerGame(g)) {
        srv::FlowerEnd e;
        e.endKind = 2;
        e.winner = winner;
        return srv::flowerEnd(e);
    }
    srv::TileEnd e;
    e.endKind = 2;
    e.winner = winner;
    return srv::tileEnd(g, e);
}

TEST_F(WildTableTest, OperationAndFlowerVoicesByGame) {
    struct Case {
        const char* what;
        Game g;
        uint16_t sub;
        Bytes bytes;
        const char* clip; // chair 1 is a man, chair 2 a woman
    };
    using srv::Op;
    const std::vector<Case> cases = {
        // The hu plays with the result: self-drawn when the winner is the chair whose turn it is.
        {"self-drawn hu", Game::RaduzovMJ, 104, Win(Game::RaduzovMJ, 1), "Game/Raduzov_MJ/sound/man/op/zimo.mp3"},
        {"hu on a discard", Game::RaduzovMJ, 104, Win(Game::RaduzovMJ, 2), "Game/Raduzov_MJ/sound/woman/op/hu.mp3"},
        {"flower hu", Game::ReredoWH, 104, Win(Game::ReredoWH, 2), "Game/Reredo_WH/sound/woman/op/hu.mp3"},
        {"mahjong gang", Game::ReredoMJ, 127, srv::opCard(Game::ReredoMJ, Op{2, 1, 0x04, 0, {}, 0, {5, 5, 5, 5}, 4}),
         "Game/Reredo_MJ/sound/woman/op/gang.mp3"},
        {"flower chi", Game::ZivizedWH, 127, srv::opCard(Game::ZivizedWH, Op{1, 0, 0x01, 0, {}, 0, {1, 1, 2}, 3}),
         "Game/Zivized_WH/sound/man/op/chi.mp3"},
        {"flower kai-gang", Game::ReredoWH, 127, srv::opCard(Game::ReredoWH, Op{2, 0, 0x08, 0, {}, 0, {1, 1, 1}, 3}),
         "Game/Reredo_WH/sound/woman/op/gang.mp3"},
        {"flower buhua", Game::ZivizedWH, 126, srv::buhua(Game::ZivizedWH, 1, {1}, {}, 1),
         "Game/Zivized_WH/sound/man/op/buhua.mp3"},
        {"RaduZov buhua", Game::RaduzovMJ, 126, srv::buhua(Game::RaduzovMJ, 2, {1}, {0x41}, 1),
         "Game/Raduzov_MJ/sound/woman/op/buhua.mp3"},
        {"Reredo buhua, caishen not 0x37", Game::ReredoMJ, 126, srv::buhua(Game::ReredoMJ, 2, {1}, {0x37}, 1),
         "Game/Reredo_MJ/sound/woman/op/fanbaiban.mp3"},
        {"xianhua", Game::ReredoWH, 120, srv::sendCard(Game::ReredoWH, 1, 0, 1),
         "Game/Reredo_WH/sound/man/op/xianhua.mp3"},
        {"taohua", Game::ZivizedWH, 123, srv::taohua(2, 2), "Game/Zivized_WH/sound/woman/op/taohua.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Build(c.g, 0);
        Bytes hand = OwnHand();
        ASSERT_TRUE(Feed(101, srv::gameStart(c.g, 10, 1, {2, 4, 1, 3}, hand, true, 0x36)));
        ASSERT_TRUE(Feed(119, {}));
        ASSERT_TRUE(Feed(121, srv::tellOut(1)));
        const std::string clip = c.clip;
        const int before = Effects(clip);
        ASSERT_TRUE(Feed(c.sub, c.bytes));
        EXPECT_EQ(Effects(clip), before + 1);
    }
    // A flower kai-chi shows and plays nothing.
    Build(Game::ZivizedWH, 0);
    StartHand(1);
    const int chi = Effects("Game/Zivized_WH/sound/man/op/chi.mp3");
    ASSERT_TRUE(Feed(127, srv::opCard(Game::ZivizedWH, Op{1, 0, 0x02, 0, {}, 0, {1, 1, 1}, 3})));
    EXPECT_EQ(Effects("Game/Zivized_WH/sound/man/op/chi.mp3"), chi);
}

TEST_F(WildTableTest, ALookerSeesTheHandsOnlyWithPermission) {
    Build(Game::RaduzovMJ, 0, 4, 0, true);
    StartHand(1);
    EXPECT_FALSE(Shown(Path("Panel_Hand0/H1/Card")));
    EXPECT_TRUE(Shown(Path("Panel_Hand0/H1")));
    ASSERT_TRUE(Feed(121, srv::tellOut(1)));
    scene->updateLookonState(true);
    EXPECT_TRUE(Shown(Path("Panel_Hand0/H1/Card")));
    // A looker's touches are never claimed, and the trustee cover is not shown to a looker.
    frame.sent.clear();
    gxtest::tap({150.f, 62.f});
    EXPECT_TRUE(frame.sent.empty());
    ASSERT_TRUE(Feed(110, srv::trustee(0, true)));
    EXPECT_FALSE(Shown(Path("Panel_Tuoguan")));
}

} // namespace
} // namespace wildtest
