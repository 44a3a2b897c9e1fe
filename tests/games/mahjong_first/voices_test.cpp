// Which voice file each of the six games plays, and when: a discarded tile, an operation and a win, by
// the speaker's gender, the game's sound list (QuZhou's and LiShui's keyed table, the others' counted
// plists) and the variant drawn; the flower and lucky-tile voices.
#include "core/util/node_search.h"
#include "tests/games/mahjong_first/voices_fixture.h"

namespace mjftest {
namespace {

// A full hand of a winner (14 tiles, PingYang 17).
srv::Bytes WinningHand(Game g) {
    srv::Bytes hand = {0x01, 0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x15, 0x15, 0x15, 0x21, 0x22, 0x23};
    if (g == Game::PingYang) hand.insert(hand.end(), {0x26, 0x27, 0x28});
    return hand;
}

TEST_F(FirstVoices, ADiscardedTileIsCalledFromTheGamesListInTheDiscardersVoice) {
    const std::vector<SoundEntry> keyed = {{"c33", 3, 1, "bai"}, {"c0", 1, 2, "yiwan"}};
    const std::vector<SoundEntry> counted = {{"t1", 3, 1}, {"z8", 2, 0}};
    struct Case {
        Game game;
        uint16_t chair;
        uint8_t tile;
        std::vector<long> randoms;
        const char* heard; // nullptr: silent
        uint8_t gender = 255; // 255: the fixture's
    } cases[] = {
        {Game::QuZhou, 2, 0x37, {2}, "woman/bai_2"},
        {Game::QuZhou, 1, 0x37, {5}, "man/bai"},
        {Game::LiShui, 1, 0x01, {1}, "man/yiwan_1"},
        {Game::LiShui, 3, 0x02, {}, nullptr}, // no entry for the key
        {Game::LiShui, 1, 0x01, {}, nullptr, 2}, // a gender with no voice
        {Game::RediZovu, 1, 0x21, {7}, "man/t1"}, // one variant: always the base file
        {Game::RediZovu, 2, 0x21, {2}, "woman/t1_2"},
        {Game::PingYang, 3, 0x01, {}, "man/w1"}, // a key missing from the plist counts 0
        {Game::DuQiao, 2, 0x41, {1}, "woman/z8_1"}, // the old lists voice the flowers too
        {Game::RerUdo, 1, 0x35, {}, nullptr, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(srv::nameOf(c.game)) + " chair " + std::to_string(c.chair));
        Lists(c.game, KeyedSounds(c.game) ? keyed : counted);
        Build(c.game, 0);
        StartHand(0);
        if (c.gender != 255) SetGender(c.chair, c.gender);
        Randoms(c.randoms);
        Listen();
        ASSERT_TRUE(Feed(104, srv::outCard(c.game, c.chair, c.tile, 3)));
        const std::vector<std::string> want =
            c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{};
        EXPECT_EQ(Files(Timeline(0.1)), want);
        gx::FileUtils::instance().clearOverlay();
    }
}

TEST_F(FirstVoices, AnOperationSpeaksItsWordAndAConcealedGangItsOwnClip) {
    // QuZhou and LiShui find "an_gang" in their table; the others count the concealed gang under their
    // own key (RediZovu "an_gang", the rest "gang_an") and play "gang_an" files.
    const std::vector<SoundEntry> keyed = {{"peng", 1, 1, "peng"}, {"an_gang", 2, 1, "angang"}};
    const std::vector<SoundEntry> counted = {{"gang_an", 1, 0}, {"an_gang", 2, 0}, {"peng", 0, 2}, {"chi", 0, 1}};
    struct Case {
        Game game;
        uint16_t chair;
        uint8_t code;
        std::vector<long> randoms;
        std::vector<std::string> heard;
    } cases[] = {
        {Game::QuZhou, 1, 0x08, {}, {"man/peng", "op"}},
        {Game::QuZhou, 2, 0x10, {1}, {"woman/angang_1", "op"}},
        {Game::LiShui, 1, 0x01, {}, {"op"}}, // no clip for "chi": the operation sound still follows
        {Game::RediZovu, 1, 0x08, {1}, {"man/peng_1", "op"}},
        {Game::RediZovu, 2, 0x10, {1}, {"woman/gang_an_1", "op"}},
        {Game::DuQiao, 2, 0x10, {}, {"woman/gang_an", "op"}},
        {Game::RerUdo, 1, 0x01, {}, {"man/chi", "op"}},
        {Game::PingYang, 2, 0x08, {}, {}}, // a count of 0: neither the voice nor the operation sound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(srv::nameOf(c.game)) + " code " + std::to_string(c.code));
        Lists(c.game, KeyedSounds(c.game) ? keyed : counted);
        Build(c.game, 0);
        StartHand(0);
        Randoms(c.randoms);
        Listen();
        // A concealed gang is the chair's own; the others are taken from chair 0.
        const uint16_t provider = c.code == 0x10 ? c.chair : 0;
        ASSERT_TRUE(Feed(107, srv::operateResult(c.game, c.chair, provider, c.code, 0x05, 0)));
        EXPECT_EQ(Files(Timeline(0.1)), c.heard);
        gx::FileUtils::instance().clearOverlay();
    }
}

TEST_F(FirstVoices, AWinIsCalledByItsKindAndEachGamesTimes) {
    struct Case {
        const char* name;
        Game game;
        uint16_t winner, provider;
        uint32_t flags;
        uint16_t tai = 0;
        uint8_t piaoCai = 0, huKind = 0, chong = 0;
        std::vector<long> randoms = {};
        std::vector<Heard> heard = {};
    } cases[] = {
        {"QuZhou self-drawn", Game::QuZhou, 0, 0, 0x01, 0, 0, 0, 0, {}, {{0, "woman/zimo"}}},
        {"QuZhou on a discard", Game::QuZhou, 1, 0, 0x01, 0, 0, 0, 0, {1}, {{0, "man/hu_1"}}},
        // RediZovu: a draw of 20 or more out of 100 speaks the kind; the first matching row wins.
        {"RediZovu seven pairs", Game::RediZovu, 1, 0, 0x100 | 0x400, 0, 0, 0, 0, {50, 0}, {{0, "man/chr_qi_dui"}}},
        {"RediZovu variant", Game::RediZovu, 1, 0, 0x100, 0, 0, 0, 0, {50, 2}, {{0, "man/chr_qi_dui_1"}}},
        {"RediZovu no kind", Game::RediZovu, 1, 0, 0x01, 0, 0, 0, 0, {50}, {{0, "man/hu2"}}},
        {"RediZovu plain", Game::RediZovu, 1, 0, 0x100 | 0x02, 0, 0, 0, 0, {19}, {{0, "man/zimo"}}},
        {"RediZovu piao-cai twice", Game::RediZovu, 1, 0, 0x2000, 0, 2, 0, 0, {20}, {{0, "man/chr_piao_cai_two"}}},
        // DuQiao and RerUdo speak 0.2 s after the win is shown.
        {"DuQiao score 400", Game::DuQiao, 0, 0, 0x01, 400, 0, 0x08, 0, {}, {{0.2, "woman/lazi"}}},
        {"DuQiao score 399", Game::DuQiao, 0, 0, 0x01, 399, 0, 0x08, 0, {}, {{0.2, "woman/zimo_qiandang"}}},
        {"DuQiao on a discard", Game::DuQiao, 1, 0, 0x01, 500, 0, 0, 0, {}, {{0.2, "man/lazi"}}},
        {"RerUdo chong 6", Game::RerUdo, 1, 0, 0x01, 0, 0, 0, 6, {}, {{0.2, "man/hu"}}},
        {"RerUdo self-drawn chong 4", Game::RerUdo, 1, 1, 0x01, 0, 0, 0, 4, {2}, {{0.2, "man/zimo_4chong_2"}}},
        {"RerUdo pure suit", Game::RerUdo, 1, 0, 0x80, 0, 0, 0, 8, {}, {{0.2, "man/qingyise"}}},
        // PingYang: the plain shout, then the banker's repeat, the kind and the doubling, one after another.
        {"PingYang banker", Game::PingYang, 0, 0, 0x2000, 16, 0, 0, 0, {},
         {{0, "woman/zimo"}, {0.4, "woman/lian_zhuang"}, {1.4, "woman/chr_pig"}, {2.2, "woman/fanbei"}}},
        {"PingYang other", Game::PingYang, 1, 0, 0x400, 10, 0, 0, 0, {}, {{0, "man/hu"}, {0.4, "man/chr_duidui"}}},
        // LiShui's winners speak at the game end, not here.
        {"LiShui", Game::LiShui, 1, 0, 0x01, 0, 0, 0, 0, {}, {}},
    };
    const std::vector<SoundEntry> keyed = {{"zimo", 1, 1}, {"hu", 2, 2}};
    const std::vector<SoundEntry> counted = {{"chr_qi_dui", 0, 3}, {"zimo_4chong", 0, 3}, {"lazi", 1, 1},
                                             {"zimo_qiandang", 1, 1}, {"lian_zhuang", 1, 1}, {"fanbei", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists(c.game, KeyedSounds(c.game) ? keyed : counted);
        Build(c.game, 0);
        StartHand(0);
        Randoms(c.randoms);
        srv::Hu hu;
        hu.provider = c.provider;
        hu.tile = 0x05;
        hu.flags[c.winner] = c.flags;
        hu.hands[c.winner] = WinningHand(c.game);
        hu.tai[c.winner] = c.tai;
        hu.piaoCai = c.piaoCai;
        hu.huKind[c.winner] = c.huKind;
        hu.chong[c.winner] = c.chong;
        Listen();
        ASSERT_TRUE(Feed(108, srv::huResult(c.game, hu)));
        EXPECT_TRUE(SameTimeline(c.heard, Timeline(3.0)));
        gx::FileUtils::instance().clearOverlay();
    }
}

TEST_F(FirstVoices, LiShuiSpeaksItsWinnersAtTheGameEndAndTheDiscarderOfSeveralWins) {
    struct Case {
        const char* name;
        std::vector<SoundEntry> list;
        uint32_t flags;
        uint8_t vip;
        uint32_t huType;
        std::vector<std::string> heard;
    } cases[] = {
        {"a VIP's own clip", {{"vip_chr_peng", 0, 1}, {"chr_peng", 0, 1}}, 0x01, 1, 0x100, {"man/vip_chr_peng"}},
        {"no VIP clip", {{"chr_peng", 0, 1}}, 0x01, 1, 0x100, {"man/chr_peng"}},
        {"not a VIP", {{"vip_chr_peng", 0, 1}, {"chr_peng", 0, 1}}, 0x01, 0, 0x100, {"man/chr_peng"}},
        {"a robbed gang first", {{"chr_qiang_gang", 0, 1}, {"chr_peng", 0, 1}}, 0x400000, 0, 0x100, {"man/chr_qiang_gang"}},
        {"a robbed gang without its clip", {{"chr_peng", 0, 1}}, 0x08, 0, 0x100, {"man/chr_peng"}},
        {"a kind without its clip", {{"hu", 0, 1}}, 0x01, 0, 0x80, {"man/hu"}},
        {"no kind", {{"hu", 0, 1}}, 0x01, 0, 0x4000, {"man/hu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists(Game::LiShui, c.list);
        Build(Game::LiShui, 0);
        StartHand(0);
        srv::End e;
        e.provider = 2;
        e.tile = 0x05;
        e.flags[1] = c.flags;
        e.total[1] = 3;
        e.vip[1] = c.vip;
        e.huType[1] = c.huType;
        for (int k = 0; k < 4; ++k)
            e.hands[k] = k == 1 ? WinningHand(Game::LiShui) : srv::Bytes(13, 0x31);
        Listen();
        ASSERT_TRUE(Feed(109, srv::gameEnd(Game::LiShui, e)));
        EXPECT_EQ(Files(Timeline(0.1)), c.heard);
        gx::FileUtils::instance().clearOverlay();
    }
    // One discard of chair 2 (a woman) lets two and then three players win.
    for (int winners : {2, 3}) {
        SCOPED_TRACE(winners);
        Lists(Game::LiShui, {{"chr_yipaoer", 1, 0}, {"chr_yipaosan", 1, 0}});
        Build(Game::LiShui, 0);
        StartHand(0);
        srv::Hu hu;
        hu.provider = 2;
        hu.tile = 0x05;
        for (uint16_t w : {0, 1, 3})
            if (w != 3 || winners == 3) {
                hu.flags[w] = 0x01;
                hu.hands[w] = WinningHand(Game::LiShui);
            }
        Listen();
        ASSERT_TRUE(Feed(108, srv::huResult(Game::LiShui, hu)));
        EXPECT_EQ(Files(Timeline(0.1)), (std::vector<std::string>{winners == 2 ? "woman/chr_yipaoer" : "woman/chr_yipaosan"}));
        gx::FileUtils::instance().clearOverlay();
    }
}

TEST_F(FirstVoices, OnlyTheWallsWithFlowersShowAFlowerReplacement) {
    // QuZhou, RediZovu and LiShui keep a replaced flower with its chair, with neither effect nor voice
    // nor a flower row; DuQiao and PingYang play the effect and the voice.
    gx::FileUtils::instance().addOverlayFile("majiang/Animations/BuhuaAni/data.plist",
                                             "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                             "<key>Frames</key><integer>1</integer></dict></plist>");
    struct Case {
        Game game;
        bool shown;
    } cases[] = {{Game::QuZhou, false}, {Game::RediZovu, false}, {Game::LiShui, false},
                 {Game::DuQiao, true},  {Game::PingYang, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        Lists(c.game, {{"buhua", 1, 1}, {"gang", 1, 1}});
        Build(c.game, 0);
        StartHand(0);
        gx::Node* effects = TLSeekNodeByName(scene->GetLayout(), "PlayAniPanel");
        ASSERT_NE(effects, nullptr);
        const size_t before = effects->getChildren().size();
        Listen();
        ASSERT_TRUE(Feed(120, srv::replaceCard(1, 0x41, 0x05, true)));
        EXPECT_EQ(scene->FlowerCount(1), 1);
        EXPECT_EQ(effects->getChildren().size(), before + (c.shown ? 1 : 0));
        EXPECT_EQ(Timeline(0.1).empty(), !c.shown);
        gx::Node* slot = scene->FlowerSlot(1, 0);
        EXPECT_EQ(slot && slot->isVisible(), c.shown);
        gx::FileUtils::instance().clearOverlay();
        gx::FileUtils::instance().addOverlayFile("majiang/Animations/BuhuaAni/data.plist",
                                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                                 "<key>Frames</key><integer>1</integer></dict></plist>");
    }
}

TEST_F(FirstVoices, FlowerAndLuckyTileVoicesUseTheirCounts) {
    // DuQiao's and PingYang's flower replacement (PingYang speaks its gang clip) counts "buhua"; any
    // gender byte but a woman's speaks with the man's voice.
    struct Case {
        Game game;
        uint16_t chair;
        uint8_t gender;
        std::vector<long> randoms;
        const char* heard;
    } cases[] = {
        {Game::DuQiao, 1, 1, {2}, "man/buhua_2"},
        {Game::DuQiao, 1, 2, {0}, "man/buhua"},
        {Game::PingYang, 2, 0, {1}, "woman/gang_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(srv::nameOf(c.game)) + " gender " + std::to_string(c.gender));
        Lists(c.game, {{"buhua", 3, 3}});
        Build(c.game, 0);
        StartHand(0);
        SetGender(c.chair, c.gender);
        Randoms(c.randoms);
        Listen();
        ASSERT_TRUE(Feed(120, srv::replaceCard(c.chair, 0x41, 0x05, true)));
        EXPECT_EQ(Files(Timeline(0.1)), (std::vector<std::string>{c.heard}));
        gx::FileUtils::instance().clearOverlay();
    }
    // RerUdo's lucky tiles are announced in the announcing chair's voice, counted under "zhuachong".
    for (long draw : {0L, 2L}) {
        SCOPED_TRACE(draw);
        Lists(Game::RerUdo, {{"zhuachong", 0, 3}});
        Build(Game::RerUdo, 0);
        StartHand(0);
        srv::Hu hu;
        hu.provider = 2;
        hu.tile = 0x05;
        hu.flags[0] = 0x01;
        hu.hands[0] = WinningHand(Game::RerUdo);
        ASSERT_TRUE(Feed(108, srv::huResult(Game::RerUdo, hu)));
        stage.advance(0.5);
        Randoms({draw});
        Listen();
        ASSERT_TRUE(Feed(119, srv::startLucky(1, 50, {0x01, 0x02})));
        EXPECT_EQ(Files(Timeline(0.1)), (std::vector<std::string>{draw ? "man/zhuachong_2" : "man/zhuachong"}));
        gx::FileUtils::instance().clearOverlay();
    }
}

} // namespace
} // namespace mjftest
