// A hand on the second-template table: the start and the deal, draws, discards and their landing,
// flowers, the operation panel and its answers, the operations shown, touch discard and the voices.
#include <cstring>
#include <functional>

#include "tests/games/wildcard_table/table_fixture.h"

namespace wildtest {
namespace {

TEST_F(WildTableTest, TheStartStoresTheHandAndTheDealRunsFromItsChair) {
    // Flower cards: banker 2, first throw (3, 5) as faces 4 and 6: the deal starts at chair 1.
    Build(Game::ZivizedWH, 0);
    ASSERT_TRUE(Feed(101, srv::gameStart(Game::ZivizedWH, 7, 2, {3, 5, 0, 1}, OwnHand())));
    EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_STARTED);
    EXPECT_EQ(scene->m_wDealStartChair, (2 + 3 + 5 - 1) % 4);
    EXPECT_EQ(scene->m_lCellScore, 7);
    EXPECT_EQ(scene->m_nWallTakenCount, 80);
    EXPECT_EQ(scene->m_cbHandCardCount[3], 20);
    EXPECT_EQ(TextOf(Path("Text_CellScore")), "7");
    EXPECT_TRUE(Shown(Path("Panel_Yaoshaizi")));
    stage.advance(3.1);
    EXPECT_FALSE(Shown(Path("Panel_Yaoshaizi")));
    EXPECT_TRUE(Shown(Path("Panel_Taohua")));
    stage.advance(2.6);
    EXPECT_TRUE(Shown(Path("Panel_LeftCardCnt")));
    EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), "56");
    // The own hand shows its 20 cards, the drawn slot empty.
    int shown = 0;
    for (int i = 1; i <= 21; ++i)
        shown += Shown(Path("Panel_Hand0/H" + std::to_string(i)));
    EXPECT_EQ(shown, 20);
    EXPECT_FALSE(Shown(Path("Panel_Hand0/H21")));

    // RaduZov with one throw and two players: the banker 14, the other 13; a 119 during the dice cuts
    // the animations short and shows every hand complete.
    Build(Game::RaduzovMJ, 1, 2);
    Bytes hand = OwnHand();
    ASSERT_TRUE(Feed(101, srv::gameStart(Game::RaduzovMJ, 1, 0, {1, 1, 2, 3}, hand, false)));
    EXPECT_EQ(scene->m_nWallTakenCount, 2 * 13 + 1);
    EXPECT_EQ(scene->m_cbHandCardCount[0], 14);
    EXPECT_EQ(scene->m_cbHandCardCount[1], 13);
    EXPECT_EQ(scene->m_nLastCardAction[0], 3);
    ASSERT_TRUE(Feed(119, {}));
    EXPECT_EQ(Root()->getActionByTag(wildcard::TAG_START), nullptr);
    EXPECT_TRUE(Shown(Path("Panel_Hand0/H1")));
    EXPECT_FALSE(Shown(Path("Panel_Hand0/H14"))); // the own 13, drawn slot empty
    EXPECT_TRUE(Shown(Path("Panel_Hand2/H14")));  // the banker's last tile apart
    EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), "117");
}

TEST_F(WildTableTest, TheFlowerCardWallCounterShowsTheLastBacks) {
    struct Case {
        int taken, backs;
        float x;
    };
    for (const Case& c : {Case{130, 6, 153.f}, Case{129, 7, 199.f}, Case{128, 8, 199.f}, Case{127, 8, 199.f}}) {
        Build(Game::ReredoWH, 0);
        StartHand(0);
        scene->m_nWallTakenCount = c.taken - 1;
        ASSERT_TRUE(Feed(120, srv::sendCard(Game::ReredoWH, 1, 0)));
        int backs = 0;
        for (int i = 0; i < 8; ++i)
            backs += Shown(Path("Panel_LeftCardCnt/LeftCard" + std::to_string(i)));
        EXPECT_EQ(backs, c.backs) << c.taken;
        EXPECT_EQ(Path("Panel_LeftCardCnt/Panel_Text")->getPositionX(), c.x) << c.taken;
    }
}

TEST_F(WildTableTest, DrawsDiscardsAndTheirLanding) {
    Build(Game::RaduzovMJ, 0);
    StartHand(1);
    // A draw from the back of the wall counts there.
    ASSERT_TRUE(Feed(120, srv::sendCard(Game::RaduzovMJ, 0, 0x27, 1)));
    EXPECT_EQ(scene->m_nWallTakenBack, 1);
    EXPECT_EQ(scene->m_cbHandCardCount[0], 14);
    EXPECT_EQ(scene->m_cbHandCardData[0][13], 0x27);
    EXPECT_TRUE(Shown(Path("Panel_Hand0/H14")));
    ASSERT_TRUE(Feed(121, srv::tellOut(0)));
    EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_WAIT_OUT);
    EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_OUT);
    EXPECT_EQ(scene->m_nClockLeft[0], 1500);
    // The own discard leaves the row.
    ASSERT_TRUE(Feed(122, srv::chairCard(0, 0x27, 1)));
    EXPECT_EQ(scene->m_cbHandCardCount[0], 13);
    EXPECT_TRUE(Shown(Path("PanelOperateCard/UserOperate0")));
    EXPECT_EQ(scene->m_nOutCardTimes, 1);
    // A discard the own row does not hold leaves it as it was.
    ASSERT_TRUE(Feed(122, srv::chairCard(0, 0x09, 1)));
    EXPECT_EQ(scene->m_cbHandCardCount[0], 13);
    // A discard not from the hand leaves every count.
    ASSERT_TRUE(Feed(122, srv::chairCard(2, 0x09, 0)));
    EXPECT_EQ(scene->m_cbHandCardCount[2], 13);
    // 21 discards land in the 20 places, the last one showing the newest, with the arrow there.
    for (int i = 0; i < 21; ++i)
        ASSERT_TRUE(Feed(124, srv::chairCard(2, i == 20 ? 0x31 : 0x01, 0)));
    stage.advance(1.0);
    EXPECT_EQ(scene->m_nDiscardCount[2], 21);
    gx::Node* last = Path("Panel_OutCard2/O20");
    EXPECT_TRUE(Shown(last));
    EXPECT_EQ(Picture(Path("Panel_OutCard2/O20/Image_6285")), "card_mj/mjcard/28.png");
    EXPECT_TRUE(Shown(Path("Panel_Jiantou")));
}

// A new hand or the player's ready inside a discard's landing: the landing does not finish on the idle
// table (no discard place, no arrow, no operate card).
TEST_F(WildTableTest, ALandingCutShortByANewHandShowsNothing) {
    const struct {
        const char* what;
        std::function<void()> step;
    } cases[] = {
        {"a new hand", [this] { StartHand(1); }},
        {"the own ready", [this] { scene->EventUserReady(0, true); }},
    };
    for (Game g : {Game::ZivizedWH, Game::ReredoMJ}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + ": " + c.what);
            Build(g, 0);
            StartHand(1);
            const uint8_t card = Flower() ? 5 : 0x05;
            ASSERT_TRUE(Feed(122, srv::chairCard(2, card, 1)));
            ASSERT_TRUE(Feed(124, srv::chairCard(2, card, 0)));
            stage.advance(0.2);
            c.step();
            stage.advance(1.0);
            EXPECT_FALSE(Shown(Path("Panel_Jiantou")));
            EXPECT_FALSE(Shown(Path("Panel_OutCard2/O1")));
            EXPECT_FALSE(Shown(Path("PanelOperateCard/UserOperate2")));
        }
    }
}

// Another chair's draw carries no card for this client: whatever its byte holds, the chair's count grows
// and its hand shows one more back, set apart; the own draw must bring a card of the deck.
TEST_F(WildTableTest, AnotherChairsDrawReadsNoCard) {
    for (Game g : AllGames()) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        StartHand(0);
        const int slots = g == Game::RaduzovMJ ? 14 : g == Game::ReredoMJ ? 17 : 21;
        for (uint8_t byte : {uint8_t(0xFF), uint8_t(0x49), uint8_t(118)}) {
            ASSERT_TRUE(Feed(121, srv::tellOut(2)));
            ASSERT_TRUE(Feed(122, srv::chairCard(2, Flower() ? 5 : 0x05, 1)));
            const int before = scene->m_cbHandCardCount[2];
            const Bytes row(scene->m_cbHandCardData[0], scene->m_cbHandCardData[0] + 21);
            // The Reredo flower cards' xianhua effect shows a drawn card only when the byte is one.
            ASSERT_TRUE(Feed(120, srv::sendCard(g, 2, byte, 1))) << int(byte);
            EXPECT_EQ(scene->m_cbHandCardCount[2], before + 1);
            EXPECT_EQ(scene->m_wCurrentChair, 2);
            EXPECT_TRUE(Shown(Path("Panel_Hand2/H" + std::to_string(slots)))) << "the drawn card apart";
            EXPECT_EQ(Bytes(scene->m_cbHandCardData[0], scene->m_cbHandCardData[0] + 21), row);
        }
        if (g == Game::ReredoWH) {
            EXPECT_EQ(Picture(Path("PanelShowOp/Sprite2/Card/Card")).find("card118"), std::string::npos);
        }
        // The own draw of a byte that is no card is refused.
        ASSERT_TRUE(Feed(122, srv::chairCard(0, Flower() ? 1 : 0x01, 1)));
        const int own = scene->m_cbHandCardCount[0];
        EXPECT_FALSE(Feed(120, srv::sendCard(g, 0, 0xFF)));
        EXPECT_EQ(scene->m_cbHandCardCount[0], own);
        // A byte 0 (what a look-on user without the right to see the cards is sent) is still a draw.
        EXPECT_TRUE(Feed(120, srv::sendCard(g, 0, 0)));
        EXPECT_EQ(scene->m_cbHandCardCount[0], own + 1);
        EXPECT_EQ(scene->m_wCurrentChair, 0);
    }
}

TEST_F(WildTableTest, TheReredoXianhuaFrameShowsOnlyTheDrawnCard) {
    // The frame shows the drawn card and goes with the effect; a draw sent without its card (byte 0,
    // what other chairs are sent) shows the frame without a face, and a reset of the table while an
    // effect runs leaves no frame standing.
    Build(Game::ReredoWH, 0);
    StartHand(0);
    gx::Node* frameNode = Path("PanelShowOp/Sprite2/Card");
    gx::Node* face = Path("PanelShowOp/Sprite2/Card/Card");
    ASSERT_NE(face, nullptr);
    ASSERT_TRUE(Feed(120, srv::sendCard(Game::ReredoWH, 2, 5, 1)));
    EXPECT_TRUE(Shown(frameNode));
    EXPECT_TRUE(Shown(face));
    const std::string five = Picture(face);
    stage.advance(3.0);
    EXPECT_FALSE(Shown(frameNode));

    ASSERT_TRUE(Feed(122, srv::chairCard(2, 5, 1)));
    ASSERT_TRUE(Feed(120, srv::sendCard(Game::ReredoWH, 2, 0, 1)));
    EXPECT_TRUE(Shown(frameNode));
    EXPECT_FALSE(Shown(face)) << Picture(face);
    stage.advance(3.0);

    ASSERT_TRUE(Feed(122, srv::chairCard(2, 5, 1)));
    ASSERT_TRUE(Feed(120, srv::sendCard(Game::ReredoWH, 2, 6, 1)));
    EXPECT_TRUE(Shown(face));
    EXPECT_NE(Picture(face), five);
    scene->ResetTable();
    EXPECT_FALSE(Shown(frameNode));
    stage.advance(3.0);
    EXPECT_FALSE(Shown(frameNode));
}

TEST_F(WildTableTest, AResetOfTheTableSilencesTheYaozhangReels) {
    // The reels tick 105 times over about 4 s; every way the table is reset stops the ticking with them.
    struct Case {
        const char* name;
        std::function<void(wildcard::WildTable&)> reset;
    };
    const std::vector<Case> cases{
        {"reset", [](wildcard::WildTable& t) { t.ResetTable(); }},
        {"own ready", [](wildcard::WildTable& t) { t.EventUserReady(0, false); }},
    };
    for (Game g : {Game::ZivizedWH, Game::ReredoWH}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + c.name);
            Build(g, 0);
            const std::string sound = std::string("Game/") + (g == Game::ZivizedWH ? "Zivized_WH" : "Reredo_WH") +
                                      "/sound/zhuanpan.mp3";
            const int before = Effects(sound);
            ASSERT_TRUE(Feed(101, srv::gameStart(g, 10, 1, {2, 4, 1, 3}, OwnHand())));
            stage.advance(1.0);
            const int ticked = Effects(sound);
            EXPECT_GT(ticked, before);
            c.reset(*scene);
            stage.advance(10.0);
            EXPECT_EQ(Effects(sound), ticked);
        }
    }
}

TEST_F(WildTableTest, FlowerReplacementsByGame) {
    // Reredo mahjong with caishen 0x37 replaces the 0x35 tiles and plays the red-dragon clip.
    Build(Game::ReredoMJ, 1);
    Bytes hand = {0x35, 0x01, 0x37, 0x35};
    ASSERT_TRUE(Feed(101, srv::gameStart(Game::ReredoMJ, 1, 0, {0, 0, 0, 0}, hand, true, 0x37)));
    scene->m_cbHandCardCount[1] = 4;
    ASSERT_TRUE(Feed(126, srv::buhua(Game::ReredoMJ, 1, {0x11, 0x12}, {0x35, 0x35}, 2)));
    EXPECT_EQ(Bytes(scene->m_cbHandCardData[1], scene->m_cbHandCardData[1] + 4), (Bytes{0x11, 0x01, 0x37, 0x12}));
    EXPECT_EQ(scene->m_nWallTakenBack, 2);
    EXPECT_EQ(scene->m_nHuaCard[1][0], 0x35);
    EXPECT_TRUE(Shown(Path("Panel_Buhua/Panel_1/B1")));
    EXPECT_GE(Effects("Game/Reredo_MJ/sound/man/op/fanhongzhong.mp3"), 1);

    // RaduZov: a chair's row holds eight flowers; a ninth finds no place.
    Build(Game::RaduzovMJ, 0);
    StartHand(0);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(Feed(126, srv::buhua(Game::RaduzovMJ, 2, {0x01}, {uint8_t(0x41 + i % 8)}, 1)));
    EXPECT_EQ(scene->m_nHuaCard[2][7], 0x48);

    // Flower cards: the count per chair; after the third discard it hides the taohua buttons, after the
    // fourth it does not.
    Build(Game::ZivizedWH, 0);
    StartHand(0);
    for (int discards : {3, 4}) {
        scene->m_nOutCardTimes = discards;
        scene->m_bBuhuaDone = 0;
        ASSERT_TRUE(Feed(121, srv::tellOut(0)));
        EXPECT_TRUE(Shown(Path("Button_Taohua")));
        ASSERT_TRUE(Feed(126, srv::buhua(Game::ZivizedWH, 0, {1}, {}, 1)));
        EXPECT_EQ(Shown(Path("Button_Taohua")), discards >= 4) << discards;
    }
    EXPECT_EQ(scene->m_nBuhuaCount[0], 2);
    EXPECT_EQ(TextOf(Path("PanelUser/User0/Panel_Hua/Text_59")), "X2");
    // Taohua: a declaration marks the seat; any other choice shows nothing.
    ASSERT_TRUE(Feed(123, srv::taohua(2, 1)));
    EXPECT_FALSE(Shown(Path("PanelUser/User2/Image_Taohua")));
    ASSERT_TRUE(Feed(123, srv::taohua(2, 2)));
    EXPECT_TRUE(Shown(Path("PanelUser/User2/Image_Taohua")));
}

// A replacement count beyond the record's places uses every place and no more: the own flowers past them
// stay in the hand, the counters take the count as the record gives it.
TEST_F(WildTableTest, AFlowerReplacementCountBeyondItsPlacesUsesThePlaces) {
    const struct {
        Game game;
        uint8_t flower;      // what the own hand replaces
        uint8_t replacement; // what the record brings
        int places;
    } cases[] = {
        {Game::ZivizedWH, 110, 5, 10},
        {Game::ReredoWH, 117, 5, 10},
        {Game::RaduzovMJ, 0x43, 0x05, 8},
        {Game::ReredoMJ, 0x35, 0x05, 12}, // caishen 0x37: the white dragons are the flowers
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.game));
        Build(c.game, 0);
        StartHand(1);
        const int count = c.places + 1;
        const int held = scene->m_cbHandCardCount[0];
        for (int i = 0; i < held; ++i)
            scene->m_cbHandCardData[0][i] = i < count ? c.flower : c.replacement;
        const int wallBefore = scene->m_nWallTakenCount, backBefore = scene->m_nWallTakenBack;
        const Bytes flowers(static_cast<size_t>(c.places), 0x41);
        ASSERT_TRUE(Feed(126, srv::buhua(c.game, 0, Bytes(static_cast<size_t>(c.places), c.replacement),
                                         Flower() ? Bytes{} : flowers, count)));
        int replaced = 0, kept = 0;
        for (int i = 0; i < held; ++i) {
            replaced += scene->m_cbHandCardData[0][i] == c.replacement;
            kept += scene->m_cbHandCardData[0][i] == c.flower;
        }
        EXPECT_EQ(kept, 1);
        EXPECT_EQ(replaced, held - 1);
        const int deck = c.game == Game::RaduzovMJ ? 144 : 136;
        const int left = deck - wallBefore - backBefore - count;
        EXPECT_EQ(TextOf(Path("Panel_LeftCardCnt/Panel_Text/Text2")), std::to_string(left));
        if (Flower()) {
            EXPECT_EQ(scene->m_nBuhuaCount[0], count);
            EXPECT_EQ(TextOf(Path("PanelUser/User0/Panel_Hua/Text_59")), "X" + std::to_string(count));
        } else {
            for (int j = 0; j < c.places; ++j)
                EXPECT_EQ(scene->m_nHuaCard[0][j], 0x41) << j;
            EXPECT_TRUE(Shown(Path("Panel_Buhua/Panel_1/B" + std::to_string(c.places))));
        }
    }
}

// Another chair's operation leaves the own flower-card panel open; the next offer shows its own choices
// only.
TEST_F(WildTableTest, AFlowerCardOfferShowsOnlyItsChoices) {
    const struct {
        uint8_t first, second;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {0x05, 0x10, {"Button_Hu", "Panel_Hu"}, {"Panel_Chi", "Panel_Gang"}},
        {0x12, 0x04, {"Panel_Gang"}, {"Button_Hu", "Panel_Hu", "Panel_Tihuan"}},
        {0x18, 0x01, {"Panel_Chi", "Button_Guo"}, {"Button_Hu", "Panel_Hu", "Panel_Gang"}},
    };
    for (Game g : {Game::ZivizedWH, Game::ReredoWH}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + std::to_string(c.first) + " then " +
                         std::to_string(c.second));
            Build(g, 0);
            StartHand(1);
            ASSERT_TRUE(Feed(122, srv::chairCard(1, 5, 1)));
            ASSERT_TRUE(Feed(125, srv::tellOp(g, {c.first, 0, 1, 0})));
            ASSERT_TRUE(Feed(127, srv::opCard(g, {2, 0, 0x01, 0, {}, 2, {5, 5}, 2})));
            ASSERT_TRUE(Shown(Path("Panel_Caozuo")));
            ASSERT_TRUE(Feed(122, srv::chairCard(2, 6, 1)));
            ASSERT_TRUE(Feed(125, srv::tellOp(g, {c.second, 0, 0, 0})));
            for (const char* name : c.shown)
                EXPECT_TRUE(Shown(Path(std::string("Panel_Caozuo/") + name))) << name;
            for (const char* name : c.hidden)
                EXPECT_FALSE(Shown(Path(std::string("Panel_Caozuo/") + name))) << name;
        }
    }
}

TEST_F(WildTableTest, TheMahjongOperationPanelAndItsAnswers) {
    Build(Game::RaduzovMJ, 0);
    StartHand(1);
    ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::RaduzovMJ, {0x13, 0, 0, 0}, {0x03, 0, 0, 0}, {37, 0, 0, 0})));
    EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_WAIT_OP);
    EXPECT_EQ(scene->m_nClockID[0], wildcard::CLOCK_OPERATE);
    EXPECT_TRUE(Shown(Path("Panel_Caozuo")));
    EXPECT_EQ(Path("Panel_Caozuo/Button_Guo")->getPositionX(), 0.f);
    EXPECT_EQ(Path("Panel_Caozuo/Button_Hu")->getPositionX(), -120.f);
    EXPECT_EQ(Path("Panel_Caozuo/Button_peng")->getPositionX(), -280.f);
    EXPECT_EQ(Path("Panel_Caozuo/Button_chi")->getPositionX(), -400.f);
    EXPECT_EQ(Path("Panel_Caozuo/Panel_Chi")->getPositionX(), -520.f);
    EXPECT_FALSE(Shown(Path("Panel_Caozuo/Button_Gang")));
    EXPECT_EQ(TextOf(Path("Panel_Caozuo/Button_Hu/hutou/hushu")), "37");
    // Two chi ways: the button opens the choice and sends nothing.
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Button_chi")));
    EXPECT_TRUE(frame.of(309).empty());
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Chi")));
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Chi/Panel_1")));
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Chi/Panel_2")));
    EXPECT_FALSE(Shown(Path("Panel_Caozuo/Panel_Chi/Panel_3")));
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Panel_Chi/Panel_2/Button")));
    ASSERT_EQ(frame.of(309).size(), 1u);
    EXPECT_EQ(frame.of(309)[0].data, (Bytes{0x01, 2, 0}));
    EXPECT_FALSE(Shown(Path("Panel_Caozuo")));

    // One chi way sends at once; the gang button with two pungs matched sends nothing.
    struct Case {
        uint8_t mask, chiKinds;
        const char* button;
        Bytes sent; // empty: nothing
    };
    const Case cases[] = {
        {0x01, 0x04, "Panel_Caozuo/Button_chi", {0x01, 4, 0}},
        {0x02, 0, "Panel_Caozuo/Button_peng", {0x02, 0, 0}},
        {0x10, 0, "Panel_Caozuo/Button_Hu", {0x10, 0, 0}},
        {0x12, 0, "Panel_Caozuo/Button_Guo", {0, 0, 0}},
        {0x04, 0, "Panel_Caozuo/Button_Gang", {0x04, 0, 0}},
    };
    for (const Case& c : cases) {
        frame.sent.clear();
        ASSERT_TRUE(Feed(125, srv::tellOp(Game::RaduzovMJ, {c.mask, 0, 0, 0}, {c.chiKinds, 0, 0, 0})));
        ASSERT_TRUE(gxtest::tapNode(Path(c.button))) << c.button;
        ASSERT_EQ(frame.of(309).size(), 1u) << c.button;
        EXPECT_EQ(frame.of(309)[0].data, c.sent) << c.button;
    }
    // Added gang: two pungs in the hand give the choice panel; its button sends the tile.
    scene->m_nZuheCount[0] = 2;
    scene->m_MJZuheCard[0][0] = {};
    scene->m_MJZuheCard[0][0].nKind = 2;
    scene->m_MJZuheCard[0][0].nCardCount = 3;
    std::memset(scene->m_MJZuheCard[0][0].cbCardData, 0x01, 3);
    scene->m_MJZuheCard[0][1] = scene->m_MJZuheCard[0][0];
    std::memset(scene->m_MJZuheCard[0][1].cbCardData, 0x02, 3);
    frame.sent.clear();
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::RaduzovMJ, {0x08, 0, 0, 0})));
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Button_Gang")));
    EXPECT_TRUE(frame.of(309).empty());
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Kaigang/Panel_2")));
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Panel_Kaigang/Panel_2/Button")));
    ASSERT_EQ(frame.of(309).size(), 1u);
    EXPECT_EQ(frame.of(309)[0].data, (Bytes{0x08, 0, 0x02}));
}

TEST_F(WildTableTest, TheHuBadgeCarriesOnlyThisOffersCount) {
    // Each offer's own count, or no badge when it has none: an offer with hu but a count of 0 (and an
    // offer without hu, whose count the server leaves 0) shows no number left by an earlier one.
    for (Game g : {Game::RaduzovMJ, Game::ReredoMJ}) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        StartHand(1);
        gx::Node* badge = Path("Panel_Caozuo/Button_Hu/hutou");
        gx::Node* text = Path("Panel_Caozuo/Button_Hu/hutou/hushu");
        struct Step {
            uint8_t mask;
            int32_t count;
            bool shown;
            const char* text;
        };
        for (const Step& st : {Step{0x12, 37, true, "37"}, Step{0x12, 0, false, nullptr}, Step{0x02, 0, false, nullptr},
                               Step{0x10, 5, true, "5"}, Step{0x10, -1, false, nullptr}}) {
            SCOPED_TRACE(st.count);
            ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
            ASSERT_TRUE(Feed(125, srv::tellOp(g, {st.mask, 0, 0, 0}, {}, {st.count, 0, 0, 0})));
            EXPECT_TRUE(Shown(Path("Panel_Caozuo/Button_Hu")) == ((st.mask & 0x10) != 0));
            EXPECT_EQ(Shown(badge), st.shown);
            if (st.text) {
                EXPECT_EQ(TextOf(text), st.text);
            }
            ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Button_Guo")));
        }
    }
}

// The tile a pung took from the seat on the right lies turned at the right end (place 6 for place 3),
// from the left at the left end (place 5 for place 1), from across not at all: the same place in play
// and on the end panel.
TEST_F(WildTableTest, TheTakenTileLiesTurnedAtTheProvidersSideInPlayAndAtTheEnd) {
    struct Case {
        const char* name;
        uint16_t provider; // its view, the own chair being 0
        bool shown[6];     // places 1 to 6
    };
    const Case cases[] = {
        {"right", 1, {true, true, false, false, false, true}},
        {"across", 2, {true, true, true, false, false, false}},
        {"left", 3, {false, true, true, false, true, false}},
    };
    for (Game g : {Game::RaduzovMJ, Game::ReredoMJ})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(g)) + " " + c.name);
            Build(g, 0);
            StartHand(c.provider);
            ASSERT_TRUE(Feed(122, srv::chairCard(c.provider, 0x05, 1)));
            ASSERT_TRUE(Feed(127, srv::opCard(g, {0, c.provider, 0x02, 0, {0x05, 0x05}, 2, {0x05, 0x05, 0x05}, 3})));
            ASSERT_EQ(scene->m_nZuheCount[0], 1);
            srv::TileEnd e;
            ASSERT_TRUE(Feed(104, srv::tileEnd(g, e)));
            const std::string play = "Panel_Eat0/E1/E1-";
            const std::string end = "Panel_End/Panel_1/Panel_Card/Panel_Zuhe/E1/E1-";
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(Shown(Path(play + std::to_string(k + 1))), c.shown[k]) << "in play, place " << k + 1;
            stage.advance(0.6);
            ASSERT_TRUE(Shown(Path("Panel_End")));
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(Shown(Path(end + std::to_string(k + 1))), c.shown[k]) << "at the end, place " << k + 1;
            const std::string face = Picture(Path(play + "2/Card"));
            for (int k = 0; k < 6; ++k)
                if (c.shown[k]) {
                    EXPECT_EQ(Picture(Path(play + std::to_string(k + 1) + "/Card")), face) << k + 1;
                    EXPECT_EQ(Picture(Path(end + std::to_string(k + 1) + "/Card")), face) << k + 1;
                }
        }
}

TEST_F(WildTableTest, MahjongOperationsLayOutTheirMelds) {
    Build(Game::RaduzovMJ, 0);
    StartHand(1);
    ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
    ASSERT_TRUE(Feed(127, srv::opCard(Game::RaduzovMJ, {0, 1, 0x02, 0, {0x05, 0x05}, 2, {0x05, 0x05, 0x05}, 3})));
    EXPECT_EQ(scene->m_nZuheCount[0], 1);
    EXPECT_EQ(scene->m_cbHandCardCount[0], 11);
    EXPECT_EQ(scene->m_wCurrentChair, 0);
    EXPECT_FALSE(Shown(Path("PanelOperateCard/UserOperate1")));
    EXPECT_TRUE(Shown(Path("Panel_Eat0/E1/E1-2")));
    EXPECT_GE(Effects("Game/Raduzov_MJ/sound/woman/op/peng.mp3"), 1);
    // The added gang, then the robbed kong turns it back into a pung of three.
    scene->m_cbHandCardData[0][0] = 0x05;
    ASSERT_TRUE(Feed(127, srv::opCard(Game::RaduzovMJ, {0, 0, 0x08, 0, {0x05}, 1, {0x05}, 1})));
    EXPECT_EQ(scene->m_nZuheCount[0], 1);
    EXPECT_EQ(int32_t{scene->m_MJZuheCard[0][0].nCardCount}, 4);
    EXPECT_EQ(int32_t{scene->m_MJZuheCard[0][0].nKind}, 8);
    ASSERT_TRUE(Feed(128, srv::qiangGang(0, 0x05)));
    EXPECT_EQ(int32_t{scene->m_MJZuheCard[0][0].nCardCount}, 3);
    EXPECT_EQ(int32_t{scene->m_MJZuheCard[0][0].nKind}, 2);
    // A hu only closes the clocks and the panel.
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::RaduzovMJ, {0x10, 0, 0, 0})));
    ASSERT_TRUE(Feed(127, srv::opCard(Game::RaduzovMJ, {2, 1, 0x10, 0, {}, 0, {}, 0})));
    EXPECT_FALSE(Shown(Path("Panel_Caozuo")));
    EXPECT_EQ(scene->m_nClockID[0], 0);
    EXPECT_EQ(scene->m_wCurrentChair, 0);
}

// With every combination place of the chair taken only the new combination is not written: the turn,
// the clocks, the panel, the hand count and the effect follow the operation as ever.
TEST_F(WildTableTest, AnOperationWithEveryPlaceTakenStillMovesTheTurnAndTheHand) {
    const struct {
        Game game;
        int places;
        srv::Op op;
    } cases[] = {
        {Game::RaduzovMJ, 4, {2, 1, 0x02, 0, {0x05, 0x05}, 2, {0x05, 0x05, 0x05}, 3}},
        {Game::ReredoMJ, 5, {2, 1, 0x01, 1, {0x06, 0x07}, 2, {0x05, 0x06, 0x07}, 3}},
        {Game::ZivizedWH, 10, {2, 0, 0x01, 0, {1, 2}, 2, {1, 1, 2}, 3}},
        {Game::ReredoWH, 10, {2, 0, 0x04, 0, {4, 4, 4}, 3, {4, 4, 4}, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.game));
        Build(c.game, 0);
        StartHand(1);
        ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
        scene->m_nZuheCount[2] = c.places;
        const int before = scene->m_cbHandCardCount[2];
        gx::Audio::instance().reset();
        ASSERT_TRUE(Feed(127, srv::opCard(c.game, c.op)));
        EXPECT_EQ(scene->m_nZuheCount[2], c.places);
        EXPECT_EQ(scene->m_cbHandCardCount[2], before - c.op.outCount);
        EXPECT_EQ(scene->m_wCurrentChair, 2);
        EXPECT_EQ(scene->m_nLastCardAction[2], 2);
        EXPECT_EQ(scene->m_nClockID[2], 0);
        int effects = 0;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            effects += e.kind == gx::AudioEvent::Kind::PlayEffect;
        EXPECT_GE(effects, 1) << "the operation's sound";
    }
}

// Counts beyond the record's arrays take the arrays' cards only; the operation itself goes on: the turn,
// the clock, the combination and the hand move as for any operation.
TEST_F(WildTableTest, AnOperationsCountsBeyondItsArraysTakeOnlyTheArrays) {
    const struct {
        Game game;
        srv::Op op;
        int32_t out, combo; // as taken
    } cases[] = {
        {Game::ZivizedWH, {2, 0, 0x01, 0, {1, 2, 3}, 4, {1, 2, 3}, 5}, 3, 3},
        {Game::ReredoWH, {2, 0, 0x04, 0, {4, 4, 4}, 9, {4, 4, 4}, -1}, 3, 0},
        {Game::RaduzovMJ, {2, 1, 0x02, 0, {0x05, 0x05, 0x05, 0x05}, 6, {0x05, 0x05, 0x05, 0x05}, 5}, 4, 4},
        {Game::ReredoMJ, {2, 1, 0x01, 1, {0x06, 0x07}, 2, {0x05, 0x06, 0x07, 0x08}, 0x7FFFFFFF}, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.game));
        Build(c.game, 0);
        StartHand(1);
        ASSERT_TRUE(Feed(122, srv::chairCard(1, 0x05, 1)));
        const int before = scene->m_cbHandCardCount[2];
        ASSERT_TRUE(Feed(127, srv::opCard(c.game, c.op)));
        EXPECT_EQ(scene->m_cbHandCardCount[2], before - c.out);
        EXPECT_EQ(scene->m_wCurrentChair, 2);
        EXPECT_EQ(scene->m_nLastCardAction[2], 2);
        EXPECT_EQ(scene->m_nClockID[2], 0);
        ASSERT_EQ(scene->m_nZuheCount[2], 1);
        const int32_t written = Flower() ? int32_t{scene->m_ZuheCard[2][0].nCardCount}
                                         : int32_t{scene->m_MJZuheCard[2][0].nCardCount};
        EXPECT_EQ(written, c.combo);
    }
}

// The count of cards leaving the hand: 0 or less takes nothing out of the own row, and below 0 it raises
// the chair's count by as much.
TEST_F(WildTableTest, AnOperationsCountOfZeroOrLessTakesNothingOutAndRaisesTheHand) {
    const struct {
        Game game;
        uint16_t chair;
        int32_t outCount;
    } cases[] = {
        {Game::ZivizedWH, 2, -1}, {Game::ReredoWH, 0, -1}, {Game::ReredoWH, 0, 0},
        {Game::RaduzovMJ, 0, -1}, {Game::ReredoMJ, 3, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(NameOf(c.game)) + " chair " + std::to_string(c.chair) + " count " +
                     std::to_string(c.outCount));
        Build(c.game, 0);
        StartHand(1);
        const uint8_t card = Flower() ? 1 : 0x01; // held in the own hand
        const int before = scene->m_cbHandCardCount[c.chair];
        const Bytes row(scene->m_cbHandCardData[0], scene->m_cbHandCardData[0] + 21);
        srv::Op op{c.chair, 1, 0x01, 1, {card}, c.outCount, {card, card, card}, 3};
        ASSERT_TRUE(Feed(127, srv::opCard(c.game, op)));
        EXPECT_EQ(scene->m_cbHandCardCount[c.chair], before - c.outCount);
        EXPECT_EQ(Bytes(scene->m_cbHandCardData[0], scene->m_cbHandCardData[0] + 21), row);
        EXPECT_EQ(scene->m_wCurrentChair, c.chair);
        EXPECT_EQ(scene->m_nZuheCount[c.chair], 1);
    }
}

// A negative leaving count raises the hand; one that would raise it past its slots fills the slots and
// skips only the rest: the operation stands, with its combination, its turn and its effect.
TEST_F(WildTableTest, ANegativeLeavingCountRaisesTheHandNoFurtherThanItsSlots) {
    for (Game g : AllGames())
        for (uint16_t chair : {uint16_t{0}, uint16_t{2}}) {
            SCOPED_TRACE(std::string(NameOf(g)) + " chair " + std::to_string(chair));
            Build(g, 0);
            StartHand(1);
            const uint8_t card = Flower() ? 1 : 0x05;
            ASSERT_TRUE(Feed(122, srv::chairCard(1, card, 1)));
            const int slots = srv::HandSlots(g);
            const int before = scene->m_cbHandCardCount[chair];
            ASSERT_LT(before, slots);
            gx::Audio::instance().reset();
            srv::Op op{chair, 1, 0x01, 1, {}, -(slots - before + 2), {card, card, card}, 3};
            ASSERT_TRUE(Feed(127, srv::opCard(g, op)));
            EXPECT_EQ(scene->m_cbHandCardCount[chair], slots);
            EXPECT_EQ(scene->m_nZuheCount[chair], 1);
            EXPECT_EQ(scene->m_wCurrentChair, chair);
            EXPECT_EQ(scene->m_nLastCardAction[chair], 2);
            EXPECT_TRUE(Shown(Path("Panel_Eat" + std::to_string(chair) + "/E1")));
        }
}

TEST_F(WildTableTest, TheFlowerCardOperationPanel) {
    Build(Game::ZivizedWH, 0);
    StartHand(1);
    ASSERT_TRUE(Feed(122, srv::chairCard(1, 1, 1)));
    // Hu and chi: the pass shows (x from 160) and the background is 235 wide.
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::ZivizedWH, {0x11, 0, 0, 0})));
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Button_Guo")));
    EXPECT_EQ(Path("Panel_Caozuo/Button_Hu")->getPositionX(), 160.f);
    EXPECT_EQ(Path("Panel_Caozuo/Image_1")->getContentSize().width, 235.f);
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Chi")));
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Button_Hu")));
    ASSERT_EQ(frame.of(309).size(), 1u);
    EXPECT_EQ(frame.of(309)[0].data, (Bytes{0x10, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Shown(Path("Panel_Caozuo")));
    // Gang alone: no pass, the gang panel at 260, a hidden 10-wide background.
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::ZivizedWH, {0x04, 0, 0, 0})));
    EXPECT_FALSE(Shown(Path("Panel_Caozuo/Button_Guo")));
    EXPECT_EQ(Path("Panel_Caozuo/Panel_Gang")->getPositionX(), 260.f);
    EXPECT_FALSE(Shown(Path("Panel_Caozuo/Image_1")));
    EXPECT_EQ(Path("Panel_Caozuo/Image_1")->getContentSize().width, 10.f);
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Caozuo/Panel_Gang/Button")));
    ASSERT_EQ(frame.of(309).size(), 1u);
    EXPECT_EQ(frame.of(309)[0].data[0], 0x04);
    // An operation lays the combination out and shrinks the hand.
    ASSERT_TRUE(Feed(127, srv::opCard(Game::ZivizedWH, {0, 0, 0x01, 0, {1, 2}, 2, {1, 1, 2}, 3})));
    EXPECT_EQ(scene->m_nZuheCount[0], 1);
    EXPECT_EQ(scene->m_ZuheCard[0][0].nLogicValue, 0);
    EXPECT_EQ(scene->m_cbHandCardCount[0], 18);
    EXPECT_TRUE(Shown(Path("Panel_Eat0/E1/E1-3")));
    // A kai-chi without a matching combination changes none.
    ASSERT_TRUE(Feed(127, srv::opCard(Game::ZivizedWH, {0, 0, 0x02, 0, {3}, 1, {3, 3, 3}, 3})));
    EXPECT_EQ(scene->m_nZuheCount[0], 1);
    // Taohua buttons send 307 and close the panel.
    Path("Panel_Taohua")->setVisible(true);
    frame.sent.clear();
    ASSERT_TRUE(gxtest::tapNode(Path("Panel_Taohua/Button_Quxiao")));
    ASSERT_EQ(frame.of(307).size(), 1u);
    EXPECT_EQ(frame.of(307)[0].data, (Bytes{1, 0, 0, 0}));
    EXPECT_FALSE(Shown(Path("Panel_Taohua")));
}

TEST_F(WildTableTest, TouchRaisesThenDiscards) {
    for (Game g : {Game::RaduzovMJ, Game::ReredoWH}) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(121, srv::tellOut(0)));
        const auto [slot, home, at] = FifthPlace();
        ASSERT_TRUE(Shown(slot));
        frame.sent.clear();
        gxtest::tap(at);
        EXPECT_EQ(slot->getPositionY(), home + 15.f);
        EXPECT_TRUE(frame.of(308).empty());
        // Tapping another card moves the raise; a drag of a freshly raised card by 150 or less leaves it
        // raised; a second tap discards it.
        const gx::Vec2 at6 = at + gx::Vec2{Flower() ? 52.f : 52.f, 0.f};
        gxtest::drag(at6, at6 + gx::Vec2{0.f, 100.f});
        EXPECT_EQ(slot->getPositionY(), home);
        EXPECT_TRUE(frame.of(308).empty());
        gxtest::tap(at6 + gx::Vec2{0.f, 15.f});
        ASSERT_EQ(frame.of(308).size(), 1u);
        EXPECT_EQ(frame.of(308)[0].data.size(), 3u);
        EXPECT_EQ(frame.of(308)[0].data[0], 0);
        EXPECT_NE(frame.of(308)[0].data[2], 0);
        // A fresh card dragged beyond 150 is discarded on release.
        gxtest::drag(at, at + gx::Vec2{0.f, 200.f});
        EXPECT_EQ(frame.of(308).size(), 2u);
        // Out of turn nothing is sent and a touched raised card drops as soon as the finger moves.
        ASSERT_TRUE(Feed(121, srv::tellOut(1)));
        frame.sent.clear();
        gx::Node* slot6 = Path("Panel_Hand0/H6");
        gxtest::tap(at6);
        EXPECT_EQ(slot6->getPositionY(), home + 15.f);
        gxtest::drag(at6 + gx::Vec2{0.f, 15.f}, at6 + gx::Vec2{0.f, 300.f});
        EXPECT_TRUE(frame.of(308).empty());
        EXPECT_EQ(slot6->getPositionY(), home);
    }
}

// A card raised when a hand ends is not raised through the next hand's deal, in either kind of game.
TEST_F(WildTableTest, ANewHandStartsWithNothingRaised) {
    for (Game g : {Game::RaduzovMJ, Game::ReredoWH, Game::ZivizedWH}) {
        SCOPED_TRACE(NameOf(g));
        const auto [slot, home, at] = RaiseFifthOnTheOwnTurn(g);
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->getPositionY(), home + 15.f);
        ASSERT_TRUE(Feed(101, srv::gameStart(g, 10, 1, {2, 4, 1, 3}, OwnHand(), true, 0x37)));
        stage.advance(2.0); // the dice and the deal under way
        EXPECT_EQ(slot->getPositionY(), home) << "during the deal";
        ASSERT_TRUE(Feed(119, {}));
        EXPECT_EQ(slot->getPositionY(), home);
        EXPECT_EQ(scene->m_nSelectIndex, -1);
    }
}

TEST_F(WildTableTest, ADragTakenBackDiscardsNothingAndLowersTheCard) {
    for (Game g : {Game::RaduzovMJ, Game::ReredoWH}) {
        SCOPED_TRACE(NameOf(g));
        const auto [slot, home, at] = RaiseFifthOnTheOwnTurn(g);
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->getPositionY(), home + 15.f);
        // The raised card pulled out of the hand, then the gesture taken back.
        gxtest::dragCancelled(at + gx::Vec2{0.f, 15.f}, at + gx::Vec2{0.f, 300.f});
        EXPECT_TRUE(frame.of(308).empty());
        EXPECT_EQ(slot->getPositionY(), home);
        EXPECT_EQ(Path("Panel_Touch/Panel_MoveCard"), nullptr) << "no copy is left";
        // The next tap only raises the card again; the one after discards it.
        gxtest::tap(at);
        EXPECT_TRUE(frame.of(308).empty());
        EXPECT_EQ(slot->getPositionY(), home + 15.f);
        gxtest::tap(at + gx::Vec2{0.f, 15.f});
        EXPECT_EQ(frame.of(308).size(), 1u);
    }
}

TEST_F(WildTableTest, TheDiscardVoiceFollowsTheGender) {
    struct Case {
        Game g;
        uint16_t chair;
        uint8_t card;
        const char* clip;
    };
    const Case cases[] = {
        {Game::RaduzovMJ, 1, 0x11, "Game/Raduzov_MJ/sound/man/card/9.mp3"},
        {Game::RaduzovMJ, 2, 0x31, "Game/Raduzov_MJ/sound/woman/card/27.mp3"},
        {Game::ZivizedWH, 1, 37, "Game/Zivized_WH/sound/man/card/0.mp3"},
        {Game::ReredoWH, 2, 2, "Game/Reredo_WH/sound/woman/card/1.mp3"},
    };
    for (const Case& c : cases) {
        Build(c.g, 0);
        StartHand(0);
        const int before = Effects(c.clip);
        ASSERT_TRUE(Feed(122, srv::chairCard(c.chair, c.card, 0)));
        EXPECT_EQ(Effects(c.clip), before + 1) << c.clip;
    }
    // A discard by a chair whose user has left plays nothing and is still shown.
    Build(Game::RaduzovMJ, 0);
    StartHand(0);
    CGlobalUnits::getInstance()->m_RoomUserMap.erase(3002);
    const int before = Effects("Game/Raduzov_MJ/sound/woman/card/10.mp3");
    ASSERT_TRUE(Feed(122, srv::chairCard(2, 0x12, 0)));
    EXPECT_EQ(Effects("Game/Raduzov_MJ/sound/woman/card/10.mp3"), before);
    EXPECT_TRUE(Shown(Path("PanelOperateCard/UserOperate2")));
}

} // namespace
} // namespace wildtest

namespace wildtest {
namespace {

TEST_F(WildTableTest, AResetTableIsTheIdleTableOfANewOne) {
    for (Game g : {Game::ReredoWH, Game::ReredoMJ}) {
        SCOPED_TRACE(NameOf(g));
        Build(g, 0);
        StartHand(0);
        ASSERT_TRUE(Feed(121, srv::tellOut(0)));
        ASSERT_TRUE(Feed(122, srv::chairCard(2, Flower() ? 5 : 0x05, 1)));
        ASSERT_TRUE(Feed(125, srv::tellOp(g, {1, 0, 0, 0})));
        ASSERT_TRUE(Feed(110, srv::trustee(0, true)));
        scene->ResetTable();
        EXPECT_EQ(scene->m_cbGameStatus, wildcard::GS_WILD_FREE);
        EXPECT_EQ(scene->m_wCurrentChair, wildcard::kNoChair);
        EXPECT_EQ(scene->m_cbHandCardCount[0], 0);
        EXPECT_EQ(scene->m_cbUserAction[0], 0);
        EXPECT_EQ(scene->m_nOperateTime, 15);
        EXPECT_EQ(scene->m_nClockLeft[0], -1);
        for (const char* hidden : {"Panel_Caozuo", "PanelOperateCard", "Panel_Tuoguan", "Panel_LeftCardCnt",
                                   "Panel_Hand0", "Panel_OutCard2"})
            EXPECT_FALSE(Shown(Path(hidden))) << hidden;
        EXPECT_TRUE(Shown(Path("Image_6")));
        // Nothing scheduled by the hand runs on: no clock acts later.
        frame.sent.clear();
        stage.advance(20.0);
        EXPECT_TRUE(frame.sent.empty());
        EXPECT_TRUE(frame.exits.empty());
    }
}

} // namespace
} // namespace wildtest

namespace wildtest {
namespace {

TEST_F(WildTableTest, TheExtrasOfTheReredoGames) {
    // Reredo mahjong: the caishen shows under the wall counter once the deal ends, with its mark on the
    // own tiles equal to it; sub 130 shows the remaining-tiles notice for 2.5 s.
    Build(Game::ReredoMJ, 0);
    Bytes hand = OwnHand();
    hand[0] = 0x21;
    ASSERT_TRUE(Feed(101, srv::gameStart(Game::ReredoMJ, 1, 1, {0, 0, 0, 0}, hand, true, 0x21)));
    EXPECT_FALSE(Shown(Path("Panel_LeftCardCnt/Caishen")));
    ASSERT_TRUE(Feed(119, {}));
    EXPECT_TRUE(Shown(Path("Panel_LeftCardCnt/Caishen")));
    EXPECT_EQ(Picture(Path("Panel_LeftCardCnt/Caishen/Card")), "card_mj/mjcard/19.png");
    EXPECT_EQ(Picture(Path("Panel_End/Caishen/Card")), "card_mj/mjcard/19.png");
    int marked = 0;
    for (int i = 1; i <= 17; ++i)
        marked += Shown(Path("Panel_Hand0/H" + std::to_string(i))) &&
                  Shown(Path("Panel_Hand0/H" + std::to_string(i) + "/Card/Card_Caishen"));
    EXPECT_EQ(marked, 2); // the two 0x21 of the hand
    ASSERT_TRUE(Feed(130, {}));
    EXPECT_TRUE(Shown(Path("Image_Shengpai")));
    stage.advance(2.6);
    EXPECT_FALSE(Shown(Path("Image_Shengpai")));

    // Reredo flower cards: the last-five card shows, and the hu offer looks for it in the hand.
    Build(Game::ReredoWH, 0);
    StartHand(1);
    ASSERT_TRUE(Feed(129, srv::last5Card(2, 7)));
    EXPECT_TRUE(Shown(Path("Panel_Last5Card")));
    EXPECT_EQ(Picture(Path("Panel_Last5Card/Y1_0/card")), "Game/Reredo_WH/res/whcard/card7.png");
    EXPECT_EQ(scene->m_wLast5CardChair, 2);
    ASSERT_TRUE(Feed(125, srv::tellOp(Game::ReredoWH, {0x10, 0, 0, 0})));
    EXPECT_TRUE(Shown(Path("Panel_Caozuo/Panel_Hu")));
    // A new hand forgets it.
    StartHand(1);
    EXPECT_FALSE(Shown(Path("Panel_Last5Card")));
    EXPECT_EQ(scene->m_bLast5Card, 0);
    EXPECT_EQ(scene->m_wLast5CardChair, wildcard::kNoChair);
}

} // namespace
} // namespace wildtest
