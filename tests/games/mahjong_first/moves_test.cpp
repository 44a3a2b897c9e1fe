// The first group's movements on the virtual clock: the deal dropped into place four tiles at a time
// (QuZhou, RediZovu, LiShui) and the timed deal's last round of each other game, each game's flight of
// a played tile into its pile and slide of the result rows, the followed tile shown for a moment and
// RediZovu's piao-cai effect.
#include <cstdlib>
#include <functional>

#include "core/util/node_search.h"
#include "engine/sprite.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_first/voices_fixture.h"

namespace mjftest {
namespace {

class FirstMoves : public FirstVoices {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    // The number in the wall counter's text (-1 without one).
    int Counter() {
        auto* t = dynamic_cast<gx::ui::Text*>(Find("LeftCountText"));
        if (!t) return -1;
        const std::string s = t->getString();
        const size_t at = s.find_first_of("0123456789");
        return at == std::string::npos ? -1 : std::atoi(s.c_str() + at);
    }
    int TilesShown(uint16_t seat) {
        int n = 0;
        for (int i = 0; i < scene->Settings().handSlots; ++i)
            n += Shown(scene->HandSlot(seat, i)) ? 1 : 0;
        return n;
    }
    size_t Played(const std::string& path) {
        size_t n = 0;
        const auto& journal = gx::Audio::instance().journal();
        for (size_t i = m_seen; i < journal.size(); ++i)
            n += journal[i].kind == gx::AudioEvent::Kind::PlayEffect && journal[i].path == path ? 1 : 0;
        return n;
    }
    // Steps in 0.05 s until the deal-done message goes out; its time, or -1 within `limit`.
    double DealDoneAfter(double limit) {
        for (double t = 0; t < limit; t += 0.05) {
            if (!frame.of(4).empty()) return t;
            stage.advance(0.05);
        }
        return -1;
    }
    void ToTheDeal(uint16_t banker) {
        srv::Start s;
        s.banker = banker;
        ASSERT_TRUE(Feed(101, srv::gameStart(game_, s)));
        stage.advance(6.0);
        frame.sent.clear();
    }
};

TEST_F(FirstMoves, TheDealDropsTheTilesIntoPlaceFourAtATimeAndEndsWhenTheLastHasLanded) {
    struct Case {
        Game game;
        uint16_t chairs, banker;
        std::vector<int> counters; // as the four groups appear
    } cases[] = {
        {Game::QuZhou, 4, 0, {136, 120, 104, 83}},
        {Game::RediZovu, 4, 1, {136, 120, 104, 83}},
        {Game::LiShui, 2, 0, {136, 128, 120, 109}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0, c.chairs);
        ToTheDeal(c.banker);
        const int own = c.banker == 0 ? 14 : 13;
        const uint16_t bankerSeat = scene->BankerViewChair();
        Listen();
        ASSERT_TRUE(Feed(102, srv::startSend(Deal(c.banker == 0))));
        EXPECT_FALSE(Shown(Find("AllCard")));
        std::vector<int> counters;
        std::vector<int> ownShown, bankerShown;
        float dropFrom = 0;
        for (int k = 0; k < 20; ++k) { // 1.0 s in steps of 0.05
            stage.advance(0.05);
            if (counters.empty() || counters.back() != Counter()) counters.push_back(Counter());
            if (k == 12) dropFrom = scene->HandSlot(0, 12)->getPosition().y; // group 3 has just appeared
            if (k % 4 == 0) {
                ownShown.push_back(TilesShown(0));
                bankerShown.push_back(TilesShown(bankerSeat));
            }
        }
        EXPECT_EQ(counters, c.counters);
        // Four at a time: after 0.05, 0.25, 0.45 and 0.65 s, then all.
        EXPECT_EQ(ownShown, (std::vector<int>{4, 8, 12, own, own}));
        EXPECT_EQ(bankerShown, (std::vector<int>{4, 8, 12, 14, 14}));
        EXPECT_TRUE(frame.of(4).empty()) << "the last tile is still falling";
        stage.advance(0.1);
        ASSERT_EQ(frame.of(4).size(), 1u);
        // Sampled a moment after it appeared, a little way into its fall.
        EXPECT_NEAR(dropFrom - scene->HandSlot(0, 12)->getPosition().y, 92.f, 8.f) << "a tile drops 100 points";
        EXPECT_EQ(Played("majiang/sound/m_FaPai.mp3"), static_cast<size_t>(own)) << "a deal sound for each own tile";
        stage.advance(2.0);
        EXPECT_EQ(frame.of(4).size(), 1u);
    }
    // A looker sees the deal and sends nothing; play that starts while the tiles still fall ends the deal.
    for (bool looker : {true, false}) {
        SCOPED_TRACE(looker ? "looker" : "start of play");
        Build(Game::QuZhou, 0);
        ToTheDeal(0);
        frame.lookon = looker;
        ASSERT_TRUE(Feed(102, srv::startSend(Deal(true))));
        stage.advance(0.5);
        if (!looker) {
            srv::StartOut o;
            o.current = 0;
            o.counts = {14, 13, 13, 13};
            o.own = Deal(true);
            ASSERT_TRUE(Feed(103, srv::startOut(game_, o)));
            EXPECT_EQ(TilesShown(0), 14);
        }
        stage.advance(2.0);
        EXPECT_TRUE(frame.of(4).empty());
        if (!looker) {
            EXPECT_EQ(TilesShown(0), 14);
        }
    }
}

TEST_F(FirstMoves, TheTimedDealsLastRoundFollowsTheGame) {
    // The timed deal: 0.5 s of fade, a round every 0.8 s. RerUdo's own banker gets his last two tiles
    // together, with two deal sounds 0.2 s apart and one more; PingYang flies only the own banker's
    // seventeenth tile and ends at once for the others. Every last round leaves the wall after the
    // deal on the counter (PingYang 143 - 16 x players), not the last group's 144 - 16 x players.
    struct Case {
        const char* name;
        Game game;
        uint16_t chairs, banker;
        double lastRound, done;
        size_t lastRoundSounds;
        bool twoTiles;
        int wall;
    } cases[] = {
        {"DuQiao", Game::DuQiao, 4, 0, 3.7, 4.2, 1, false, 91},
        {"RerUdo banker", Game::RerUdo, 4, 0, 3.7, 4.2, 3, true, 83},
        {"RerUdo", Game::RerUdo, 4, 1, 3.7, 4.2, 2, false, 83},
        {"PingYang banker", Game::PingYang, 4, 0, 4.5, 5.0, 1, false, 79},
        {"PingYang", Game::PingYang, 4, 1, 4.5, 4.5, 0, false, 79},
        {"PingYang two players banker", Game::PingYang, 2, 0, 4.5, 5.0, 1, false, 111},
        {"PingYang two players", Game::PingYang, 2, 1, 4.5, 4.5, 0, false, 111},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.game, 0, c.chairs);
        ToTheDeal(c.banker);
        ASSERT_TRUE(Feed(102, srv::startSend(Deal(c.banker == 0))));
        stage.advance(c.lastRound - 0.1);
        Listen();
        stage.advance(0.15);
        EXPECT_EQ(Shown(Find("PanelSendCard")) && Shown(Find("SendCard2")), c.twoTiles);
        const double done = c.lastRound + 0.05 + DealDoneAfter(1.0);
        EXPECT_NEAR(done, c.done, 0.06);
        stage.advance(0.3);
        EXPECT_EQ(Played("majiang/sound/m_FaPai.mp3"), c.lastRoundSounds);
        EXPECT_EQ(TilesShown(0), srv::handOf(c.game) - (c.banker == 0 ? 0 : 1));
        EXPECT_EQ(Counter(), c.wall);
    }
}

TEST_F(FirstMoves, AStartOfPlayDuringTheDealEndsItWithoutItsDoneMessage) {
    // Play may begin while the deal still runs, as late as its last flight: the deal ends there, the
    // hands stand as the start of play drew them, and no deal-done message follows.
    for (Game g : srv::kGames) {
        for (uint16_t banker : {uint16_t{0}, uint16_t{1}}) {
            SCOPED_TRACE(srv::nameOf(g));
            SCOPED_TRACE(banker);
            // When the deal ends by itself.
            Build(g, 0);
            ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
            ToTheDeal(banker);
            ASSERT_TRUE(Feed(102, srv::startSend(Deal(banker == 0))));
            const double done = DealDoneAfter(8.0);
            ASSERT_GT(done, 0.1);
            // The same deal, with play starting just before that moment.
            Build(g, 0);
            ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
            ToTheDeal(banker);
            const Bytes own = Deal(banker == 0);
            ASSERT_TRUE(Feed(102, srv::startSend(own)));
            stage.advance(done - 0.1);
            ASSERT_TRUE(frame.of(4).empty());
            ASSERT_TRUE(Feed(103, srv::startOut(g, srv::dealtStartOut(g, banker, own))));
            stage.advance(10);
            EXPECT_TRUE(frame.of(4).empty());
            EXPECT_EQ(TilesShown(0), static_cast<int>(own.size()));
            EXPECT_FALSE(Shown(Find("PanelSendCard")));
            EXPECT_EQ(scene->TouchCardEnabled(), banker == 0);
        }
    }
}

TEST_F(FirstMoves, PingYangsTwoMagicTilesShowFromTheDealsFadeInOn) {
    // Both tiles come with the counter panel's fade-in and stay through the deal's end; a second byte
    // that is not a tile leaves its place as the layout drew it.
    struct Case {
        const char* name;
        uint8_t magic, magic2;
        const char* second; // the picture of "GoldCard1"
    } cases[] = {
        {"two tiles", 0x05, 0x24, "card_mj/mjcard/22.png"},
        {"one tile", 0x05, 0xFF, "card_mj/mjcard/1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Game::PingYang, 0);
        srv::Start s;
        s.banker = 1;
        s.magic = c.magic;
        s.magic2 = c.magic2;
        ASSERT_TRUE(Feed(101, srv::gameStart(Game::PingYang, s)));
        stage.advance(6.0);
        ASSERT_TRUE(Feed(102, srv::startSend(Deal(false))));
        gx::Node* gold[2] = {Find("GoldCard0"), Find("GoldCard1")};
        ASSERT_NE(gold[0], nullptr);
        ASSERT_NE(gold[1], nullptr);
        auto face = [](gx::Node* n) {
            auto* image = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(n, "Card"));
            return image ? image->getTextureFile() : std::string("<none>");
        };
        double now = 0;
        for (double at : {1.1, 5.5}) { // the fade-in over (0.5 s out, 0.5 s in); the deal ended
            SCOPED_TRACE(at);
            stage.advance(at - now);
            now = at;
            EXPECT_TRUE(Shown(Find("GoldCardPanel")));
            EXPECT_TRUE(Shown(gold[0]));
            EXPECT_EQ(face(gold[0]), "card_mj/mjcard/5.png");
            EXPECT_EQ(face(gold[1]), c.second);
        }
        EXPECT_EQ(frame.of(4).size(), 1u) << "the deal has ended";
    }
}

TEST_F(FirstMoves, EachGameFliesAPlayedTileAndSlidesTheResultRowsInItsOwnTimes) {
    struct Case {
        Game game;
        double flight, panelWait, slide;
    } cases[] = {
        {Game::QuZhou, 0.1, 0.1, 0.2},   {Game::RediZovu, 0.2, 0.1, 0.2}, {Game::DuQiao, 0.8, 0.5, 0.5},
        {Game::RerUdo, 0.8, 0.5, 0.5},   {Game::LiShui, 0.1, 0.1, 0.2},   {Game::PingYang, 0.8, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Build(c.game, 0);
        StartHand(0);
        // Chair 1's discard settles into its pile when chair 2 draws.
        ASSERT_TRUE(Feed(104, srv::outCard(c.game, 1, 0x27, 3)));
        stage.advance(0.5);
        gx::Node* played = Find("UserOperate1");
        ASSERT_TRUE(Shown(played));
        srv::Draw d;
        d.current = 2;
        d.count = static_cast<uint8_t>(srv::handOf(c.game));
        ASSERT_TRUE(Feed(105, srv::sendCard(c.game, d)));
        stage.advance(c.flight - 0.04);
        EXPECT_TRUE(Shown(played)) << "still flying";
        stage.advance(0.08);
        EXPECT_FALSE(Shown(played));
        EXPECT_EQ(scene->DiscardCount(1), 1);
        // A drawn hand: every row slides in from the left once the panel opens.
        gx::Node* row = TLSeekNodeByName(scene->ResultPanel(), "EndPanel0");
        ASSERT_NE(row, nullptr);
        const gx::Vec2 home = row->getPosition();
        srv::End e;
        e.endKind = 1;
        ASSERT_TRUE(Feed(109, srv::gameEnd(c.game, e)));
        stage.advance(c.panelWait + c.slide - 0.08);
        EXPECT_LT(row->getPosition().x, home.x - 1.f) << "still sliding";
        stage.advance(0.12);
        EXPECT_FLOAT_EQ(row->getPosition().x, home.x);
    }
}

TEST_F(FirstMoves, TheFollowedTileShowsForAMomentAndAPiaoCaiDiscardHasItsEffect) {
    for (auto [game, sub] : {std::pair{Game::RediZovu, uint16_t{122}}, std::pair{Game::LiShui, uint16_t{121}}}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        StartHand(0);
        gx::Node* panel = Find("Panel_FollowedCard");
        ASSERT_NE(panel, nullptr);
        auto* card = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(panel, "Card"));
        ASSERT_NE(card, nullptr);
        gx::Node* holder = card->getParent();
        EXPECT_FALSE(Shown(panel));
        ASSERT_TRUE(Feed(sub, srv::followedCard(0x05)));
        EXPECT_EQ(scene->FollowedCard(), 0x05);
        EXPECT_TRUE(Shown(panel));
        EXPECT_EQ(card->getTextureFile(), "card_mj/mjcard/5.png");
        EXPECT_FLOAT_EQ(holder->getScale(), 0.01f);
        stage.advance(0.15);
        EXPECT_FLOAT_EQ(holder->getScale(), 1.f);
        stage.advance(0.85);
        EXPECT_TRUE(Shown(panel)) << "shown for 0.8 s, then shrinking";
        stage.advance(0.2);
        EXPECT_FALSE(Shown(panel));
        // A flower has no face of its own here: the panel shows the tile before it.
        ASSERT_TRUE(Feed(sub, srv::followedCard(0x41)));
        EXPECT_TRUE(Shown(panel));
        EXPECT_EQ(card->getTextureFile(), "card_mj/mjcard/5.png");
        stage.advance(1.3);
        ASSERT_TRUE(Feed(sub, srv::followedCard(0)));
        EXPECT_FALSE(Shown(panel));
    }
    // LiShui's game end shows the hand's followed tile with its score (3 for a plain suit tile).
    Build(Game::LiShui, 0);
    StartHand(0);
    srv::End e;
    e.endKind = 1;
    e.followed = 0x05;
    ASSERT_TRUE(Feed(109, srv::gameEnd(Game::LiShui, e)));
    gx::Node* follow = TLSeekNodeByName(scene->ResultPanel(), "R_Panel_Follow");
    ASSERT_NE(follow, nullptr);
    EXPECT_TRUE(follow->isVisible());
    auto* score = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(follow, "FollowedScore"));
    ASSERT_NE(score, nullptr);
    const std::string text = score->getString();
    EXPECT_EQ(text.substr(text.size() - 2), "x3") << text;
    // RediZovu's discard with its piao-cai byte set drops the piao picture at the discarder's place.
    for (bool piaoCai : {true, false}) {
        SCOPED_TRACE(piaoCai);
        Build(Game::RediZovu, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(104, srv::outCard(Game::RediZovu, 1, 0x27, 3, piaoCai)));
        auto piao = [this] {
            int n = 0;
            for (gx::Node* child : Find("PlayAniPanel")->getChildren())
                if (auto* s = dynamic_cast<gx::Sprite*>(child); s && s->getTexturePath() == "Game/RediZovu_MJ/res/ani_piao.png")
                    ++n;
            return n;
        };
        EXPECT_EQ(piao(), piaoCai ? 1 : 0);
        stage.advance(0.8);
        EXPECT_EQ(piao(), 0) << "the effect removes itself";
    }
}

TEST_F(FirstMoves, DuQiaosFlowersShowItsOwnPictures) {
    for (auto [game, picture] : {std::pair{Game::DuQiao, "Game/RerUdo_DuQiao_MJ/res/mjcard/35.png"},
                                 std::pair{Game::PingYang, "card_mj/mjcard/35.png"}}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(120, srv::replaceCard(1, 0x41, 0x05, false)));
        gx::Node* slot = scene->FlowerSlot(1, 0);
        ASSERT_NE(slot, nullptr);
        auto* face = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(slot, "Card"));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->getTextureFile(), picture);
    }
}

TEST_F(FirstMoves, LiShuisWallCountShowsItsGoldCardPanelFromTheDealOn) {
    // LiShui's wall count shows the panel that holds it at every update, so the dropped deal shows it
    // with its first tiles; QuZhou's stays hidden until play begins. A new hand hides it again.
    for (auto [game, shown] : {std::pair{Game::LiShui, true}, std::pair{Game::QuZhou, false}}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        // LiShui's magic tile's image waits hidden in the panel until there is a tile to show.
        gx::Node* gold = TLSeekNodeByName(Find("GoldCardPanel"), "GoldCard");
        ASSERT_NE(gold, nullptr);
        EXPECT_EQ(gold->isVisible(), !shown);
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        srv::Start st;
        st.banker = 0;
        ASSERT_TRUE(Feed(101, srv::gameStart(game, st)));
        EXPECT_FALSE(Shown(Find("GoldCardPanel")));
        ASSERT_TRUE(Feed(102, srv::startSend(Deal(true))));
        stage.advance(0.1);
        EXPECT_EQ(Shown(Find("GoldCardPanel")), shown);
        ASSERT_TRUE(Feed(101, srv::gameStart(game, st)));
        EXPECT_FALSE(Shown(Find("GoldCardPanel")));
    }
}

TEST_F(FirstMoves, TheStartOfPlayShowsEveryFlowerPanelEvenWithoutFlowers) {
    for (Game game : {Game::DuQiao, Game::PingYang}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_FALSE(Shown(Find(("Panel_Flower" + std::to_string(seat)).c_str()))) << seat;
        StartHand(0);
        for (int seat = 0; seat < 4; ++seat) {
            SCOPED_TRACE(seat);
            EXPECT_TRUE(Shown(Find(("Panel_Flower" + std::to_string(seat)).c_str())));
            EXPECT_FALSE(Shown(scene->FlowerSlot(static_cast<uint16_t>(seat), 0)));
        }
    }
}

TEST_F(FirstMoves, EveryResetHidesTheFollowedTileAndTheLuckyTilesAtOnce) {
    // Whoever resets the table (a new hand's start, a looker's player getting ready), the group's own
    // panels of the hand go with it, even while their animation still runs.
    for (auto [game, sub] : {std::pair{Game::RediZovu, uint16_t{122}}, std::pair{Game::LiShui, uint16_t{121}}}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(sub, srv::followedCard(0x05)));
        stage.advance(0.2);
        ASSERT_TRUE(Shown(Find("Panel_FollowedCard")));
        ASSERT_TRUE(Feed(101, srv::gameStart(game, {})));
        EXPECT_FALSE(Shown(Find("Panel_FollowedCard")));
    }
    // RerUdo's lucky tiles after the banker's win, then the watched player gets ready.
    Build(Game::RerUdo, 0);
    StartHand(0);
    srv::Hu hu;
    hu.provider = 2;
    hu.tile = 0x05;
    hu.flags[0] = 0x01;
    hu.hands[0] = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
    ASSERT_TRUE(Feed(108, srv::huResult(Game::RerUdo, hu)));
    ASSERT_TRUE(Feed(119, srv::startLucky(0, 50, {0x01, 0x05})));
    stage.advance(0.5);
    gx::Node* lucky = Find("PanelLuckyCard");
    ASSERT_TRUE(Shown(lucky));
    ASSERT_TRUE(Shown(scene->ResultLuckyTile(0, 0)));
    frame.lookon = true;
    scene->EventUserReady(0, true);
    EXPECT_FALSE(Shown(lucky));
    EXPECT_FALSE(Shown(scene->ResultLuckyTile(0, 0)));
    stage.advance(3.0);
    EXPECT_FALSE(Shown(lucky)) << "its flight stopped with it";
}

TEST_F(FirstMoves, PingYangsHaidiMarkerIsHiddenAtLoadAndByEveryReset) {
    // The marker of the last tiles goes the way "shengzhang" goes elsewhere: hidden when the table is
    // built and at every reset of the table, not only at the next hand's start.
    struct Reset {
        const char* name;
        uint8_t ownStatus;
        std::function<void()> run;
    };
    const Reset resets[] = {
        {"ready", US_SIT, [this] { scene->onButtonCmd(mjcore::CMD_READY); }},
        {"change table", US_SIT, [this] { scene->onButtonCmd(mjcore::CMD_CHANGE_TABLE); }},
        {"a looker's player gets ready", US_PLAYING,
         [this] {
             frame.lookon = true;
             scene->EventUserReady(0, true);
         }},
    };
    for (const Reset& r : resets) {
        SCOPED_TRACE(r.name);
        Build(Game::PingYang, 0, 4, r.ownStatus);
        gx::Node* haidi = Find("haidi");
        ASSERT_NE(haidi, nullptr);
        EXPECT_FALSE(Shown(haidi));
        StartHand(1);
        ASSERT_TRUE(Feed(104, srv::outCard(game_, 1, 0x11, 0)));
        srv::Draw d;
        d.current = 2;
        d.count = srv::handOf(game_);
        d.haidi = 1;
        ASSERT_TRUE(Feed(105, srv::sendCard(game_, d)));
        ASSERT_TRUE(Shown(haidi));
        r.run();
        EXPECT_FALSE(Shown(haidi));
    }
}

} // namespace
} // namespace mjftest
