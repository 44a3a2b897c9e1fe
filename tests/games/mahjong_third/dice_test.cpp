// The throws on the virtual clock: how long a die lies after its roll, when the tile area goes, and in
// ShengZhou and RiriDi when the gold tile shows: only at the end of its own throw after the deal, never
// with the deal.
#include "core/util/node_search.h"
#include "engine/widgets/widget.h"
#include "games/mahjong/common/mj_tiles.h"
#include "tests/games/mahjong_third/table_fixture.h"

namespace mj3test {
namespace {

const Bytes kDeal13 = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x15, 0x15, 0x21, 0x22, 0x23, 0x31, 0x31};

class ThirdDice : public ThirdTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    std::string GoldFace() {
        auto* face = dynamic_cast<gx::ui::ImageView*>(Find("GoldCard"));
        return face ? face->getTextureFile() : "";
    }
};
INSTANTIATE_TEST_SUITE_P(Games, ThirdDice, ::testing::ValuesIn(kGames), GameName);
class GoldThrow : public ThirdDice {};
INSTANTIATE_TEST_SUITE_P(Games, GoldThrow, ::testing::Values(kGames[0], kGames[1]), GameName);

TEST_P(ThirdDice, ADieLiesAfterItsRollAndTakesTheTileAreaWhereTheFamilySays) {
    // (family, seconds the roll takes, seconds it then lies, the tile area hidden with the dice)
    struct Case {
        Fam fam;
        double roll, rest;
        bool takesTiles;
    };
    const Case cases[] = {
        {Fam::A, 31 * 0.03, 0.5, true}, {Fam::Z, 31 * 0.04, 0, false}, {Fam::C, 31 * 0.04, 0, false}};
    const Case* c = nullptr;
    for (const Case& k : cases)
        if (k.fam == F()) c = &k;
    ASSERT_NE(c, nullptr);
    Build(0);
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.twoSice = 0, .banker = 1})));
    gx::Node* dice[2] = {Find("Sprite_sz0"), Find("Sprite_sz1")};
    gx::Node* tiles = Find("AllCard");
    ASSERT_TRUE(dice[0] && dice[1] && tiles);
    stage.advance(c->roll - 0.05);
    for (gx::Node* die : dice)
        EXPECT_TRUE(die->isVisible()) << "rolling";
    EXPECT_TRUE(tiles->isVisible());
    if (c->rest > 0) {
        stage.advance(c->rest);
        for (gx::Node* die : dice)
            EXPECT_TRUE(die->isVisible()) << "lying after the roll";
        EXPECT_TRUE(tiles->isVisible());
    }
    stage.advance(0.1);
    for (gx::Node* die : dice)
        EXPECT_FALSE(die->isVisible()) << "hidden";
    EXPECT_EQ(tiles->isVisible(), !c->takesTiles);
}

TEST_P(GoldThrow, TheGoldTileShowsAtTheEndOfItsThrowNotWithTheDeal) {
    Build(0);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), srv::Config{})));
    ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0, .magic = 0x27, .gold = 0x26})));
    ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
    stage.advance(3.0);
    ASSERT_EQ(frame.of(4).size(), 1u) << "the deal is over";
    gx::Node* panel = Find("GoldCardPanel");
    gx::Node* gold = Find("GoldCard");
    ASSERT_TRUE(panel && gold);
    EXPECT_FALSE(panel->isVisible()) << "the gold tile waits for its throw";
    ASSERT_TRUE(scene->OnSocketRead(200, 103, nullptr, 0));
    gx::Node* die = Find("Sprite_sz0");
    ASSERT_NE(die, nullptr);
    // The dice roll 0.93 s and lie 0.5 s; 0.2 s after they go, the gold tile shows.
    stage.advance(31 * 0.03 + 0.45);
    EXPECT_TRUE(die->isVisible()) << "lying";
    stage.advance(0.1);
    EXPECT_FALSE(die->isVisible());
    EXPECT_FALSE(panel->isVisible());
    stage.advance(0.2);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(gold->isVisible());
    EXPECT_EQ(GoldFace(),
              "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(0x26) + 1) + ".png");
    EXPECT_FALSE(Find("AllCard")->isVisible());
    EXPECT_TRUE(frame.of(5).empty()) << "its done message comes 2 s after the throw";
    stage.advance(0.4);
    EXPECT_EQ(frame.of(5).size(), 1u);
}

// A hand the server starts without a gold tile (255) shows none, whatever the hand before showed.
TEST_P(GoldThrow, AHandWithoutAGoldTileShowsNoneAfterOneThatHadIt) {
    Build(0);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), srv::Config{})));
    gx::Node* panel = Find("GoldCardPanel");
    gx::Node* gold = Find("GoldCard");
    ASSERT_TRUE(panel && gold);
    auto hand = [&](uint8_t goldTile) {
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0, .magic = 0x27, .gold = goldTile})));
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(kDeal13)));
        stage.advance(3.0);
        ASSERT_TRUE(scene->OnSocketRead(200, 103, nullptr, 0));
        stage.advance(2.0);
        ASSERT_TRUE(panel->isVisible());
    };
    hand(0x26);
    EXPECT_TRUE(gold->isVisible());
    srv::GameEndRecord e;
    e.liuJu = 1;
    ASSERT_TRUE(Feed(S::GameEnd, srv::gameEnd(G().end, e)));
    stage.advance(3.0);
    hand(255);
    EXPECT_FALSE(gold->isVisible()) << "the last hand's gold tile";

    // The same through a snapshot of the next hand's deal, taken over the scene of the hand before.
    Build(0);
    ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), srv::Config{})));
    panel = Find("GoldCardPanel");
    gold = Find("GoldCard");
    hand(0x26);
    srv::Scene s;
    s.gold = 255;
    s.magic = 0x27;
    s.own = kDeal13;
    ASSERT_TRUE(Scene(102, srv::statusSend(F(), s)));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(gold->isVisible());
}

} // namespace
} // namespace mj3test
