// Gangs as each game of the group has them: who sees another player's concealed gang, PingYang's
// concealed-gang decision before play (the server's offer listed, pass refusing it, the flower gang, the
// decision clock), LiShui's barred gangs, and the pass on the own turn in the last tiles.
#include "core/util/node_search.h"
#include <algorithm>
#include <string>

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tools/world/input.h"
#include "tests/support/mj_gang_drawing.h"

namespace mjftest {
namespace {

// Adds to the table what the gang tests share: finding nodes and their pictures in the scene's
// layout, and building the PingYang records. Nodes are looked up anew at each call, because Build
// replaces the scene and with it every node found before.
class FirstGangs : public FirstTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    static gx::Node* Face(gx::Node* slot) { return TLSeekNodeByName(slot, "Card"); }
    // A missing node and a node that is not an image both give an empty name, so a comparison
    // fails with a readable message instead of a crash.
    static std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "";
    }
    // A missing node counts as not shown, which lets a test ask about buttons and panels without
    // checking for them first.
    static bool Shown(gx::Node* n) { return n && n->isVisible(); }
    static std::string TilePicture(uint8_t tile) {
        // Tile indexes start at 0 and the picture files at 1.
        return "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(tile) + 1) + ".png";
    }
    gx::ui::ListView* GangList() {
        // The list is searched for inside the gang panel. The result is null when the panel has no
        // such list, so callers check it first.
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(Find("OperateSelectGang"), "OperateSelectList_1"));
    }
    // PingYang's decision record (sub 121): the chair and the offered gangs.
    static Bytes AnGangNotify(uint16_t chair, const Bytes& cards) {
        // Eight bytes: the chair with its low byte first, the number of offers, and five places
        // for tiles. Chair 0 offered 0x46 and 0x01 gives 00 00 02 46 01 00 00 00.
        Bytes b = {static_cast<uint8_t>(chair), static_cast<uint8_t>(chair >> 8), static_cast<uint8_t>(cards.size()),
                   0, 0, 0, 0, 0};
        // The limit of five keeps the writing inside the record.
        for (size_t i = 0; i < cards.size() && i < 5; ++i)
            b[3 + i] = cards[i];
        return b;
    }
    static Bytes AnGangResult(uint16_t chair, uint8_t code, uint8_t card, uint8_t index) {
        // Five bytes: the chair with its low byte first, the code, the tile and the weave index.
        // Chair 0's flower gang is 00 00 10 46 00.
        return {static_cast<uint8_t>(chair), static_cast<uint8_t>(chair >> 8), code, card, index};
    }
    // PingYang dealt with the east-south-west-north flowers and four 0x01 as the banker.
    void PingYangDeal() {
        // Stops after the deal and does not feed sub 103, because the concealed-gang decision
        // comes between the deal and the start of play.
        ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
        srv::Start s;
        ASSERT_TRUE(Feed(101, srv::gameStart(Game::PingYang, s)));
        ASSERT_TRUE(Feed(102, srv::startSend(kPingYangHand)));
    }
    // Seventeen tiles, the banker's full hand: four flowers, a quad of 0x01 and nine others. Both
    // sorts of gang are therefore possible from the deal.
    static inline const Bytes kPingYangHand = {0x45, 0x46, 0x47, 0x48, 0x01, 0x01, 0x01, 0x01, 0x02,
                                               0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x29};
};

// Gives chair 1 a concealed gang and looks at it in two places, at the seat and in the result row;
// then does the same with an own gang, which is not hidden from its owner.
TEST_F(FirstGangs, AnotherPlayersConcealedGangShowsItsFourthFaceOnlyWhereTheGameSaysSo) {
    struct Case {
        const char* name;
        Game game;
        uint8_t showState; // RediZovu's byte 8 of the operate result
        bool fourthFace;
    };
    const Case cases[] = {
        {"QuZhou: face down", Game::QuZhou, 0, false},
        {"PingYang: face down", Game::PingYang, 0, false},
        {"RediZovu with every gang shown", Game::RediZovu, 4, true},
        {"RediZovu with none shown", Game::RediZovu, 0, false},
        {"DuQiao: always shown", Game::DuQiao, 0, true},
        {"RerUdo: always shown", Game::RerUdo, 0, true},
        {"LiShui: always shown", Game::LiShui, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.game, 0);
        StartHand(0);
        // The chair is its own provider and has no peng to upgrade, which makes the gang a
        // concealed one.
        ASSERT_TRUE(Feed(107, srv::operateResult(c.game, 1, 1, 0x10, 0x31, 0, 0, c.showState)));
        const uint16_t seat = scene->SwitchViewChairID(1);
        gx::Node* fourth = scene->WeaveSlot(seat, 0, 3);
        ASSERT_NE(fourth, nullptr);
        EXPECT_TRUE(Shown(fourth));
        EXPECT_EQ(Shown(Face(fourth)), c.fourthFace);
        // The first three tiles hide their faces in every game; the games differ in the fourth
        // alone.
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(Shown(Face(scene->WeaveSlot(seat, 0, k)))) << k;
        // The pictures are checked in these three games only. The other three leave the tiles as
        // the layout has them.
        if (c.game == Game::QuZhou || c.game == Game::PingYang || c.game == Game::RediZovu) {
            EXPECT_EQ(Picture(fourth), c.fourthFace ? "card_mj/card12.png" : "card_mj/card14.png")
                << "a hidden fourth tile lies face down";
        }
        // The result row always shows it.
        gx::Node* row = scene->ResultWeaveSlot(scene->ResultRow(1), 0, 3);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Shown(Face(row)));
        if (c.game == Game::QuZhou || c.game == Game::PingYang || c.game == Game::RediZovu) {
            EXPECT_EQ(Picture(row), "card_mj/card11.png");
        }
        // The own concealed gang shows its fourth face at the own seat.
        ASSERT_TRUE(Feed(107, srv::operateResult(c.game, 0, 0, 0x10, 0x15, 0, 0, c.showState)));
        EXPECT_TRUE(Shown(Face(scene->WeaveSlot(0, 0, 3))));
    }
}

// Puts one gang of a different origin or display state at each of the four seats and leaves the
// comparison of all the tiles to the shared helper.
TEST_F(FirstGangs, EachGameDrawsTheTilesOfConcealedAndClaimedGangsAsItsOwn) {
    using V = mjtest::Fourth;
    const std::pair<Game, mjtest::GangDrawing> cases[] = {
        {Game::QuZhou, {V::Down, V::Down, V::Upright, V::Upright, V::Upright}},
        {Game::PingYang, {V::Down, V::Down, V::Upright, V::Upright, V::Upright}},
        {Game::RediZovu, {V::Upright, V::Down, V::Upright, V::Upright, V::Upright}},
        {Game::DuQiao, {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
        {Game::RerUdo, {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
        {Game::LiShui, {V::Kept, V::Kept, V::Kept, V::Kept, V::Kept}},
    };
    for (const auto& [game, drawing] : cases) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 0);
        StartHand(0);
        // Read before the first gang arrives, since a game that keeps the layout's drawing can be
        // judged only against nodes that nothing has changed yet.
        const mjtest::LayoutFourths layout = mjtest::ReadLayoutFourths(scene);
        // RediZovu's display state: chair 1 shows its first gang, chair 2 none.
        ASSERT_TRUE(Feed(107, srv::operateResult(game, 0, 0, 0x10, 0x15, 0, 0, 4)));
        ASSERT_TRUE(Feed(107, srv::operateResult(game, 1, 1, 0x10, 0x31, 0, 0, 1)));
        ASSERT_TRUE(Feed(107, srv::operateResult(game, 2, 2, 0x10, 0x32, 0, 0, 0)));
        // Chair 3's gang names chair 2 as its provider, so it is a claimed one, unlike the three
        // before it.
        ASSERT_TRUE(Feed(107, srv::operateResult(game, 3, 2, 0x10, 0x33, 0)));
        mjtest::ExpectGangDrawing(scene, drawing, layout);
    }
}

// The state is a number of gangs, not a flag per gang: a gang shows its fourth face while its
// index is below the state.
TEST_F(FirstGangs, RediZovuShowsTheConcealedGangsBelowTheStateAndAllOnceTheServerSaysSo) {
    Build(Game::RediZovu, 0);
    StartHand(0);
    ASSERT_TRUE(Feed(107, srv::operateResult(Game::RediZovu, 1, 1, 0x10, 0x31, 0, 0, 4)));
    // The newer state of 1 replaces the 4 that came with the first gang. Index 0 is still below
    // it, index 1 is not.
    ASSERT_TRUE(Feed(107, srv::operateResult(Game::RediZovu, 1, 1, 0x10, 0x32, 1, 0, 1)));
    const uint16_t seat = scene->SwitchViewChairID(1);
    EXPECT_TRUE(Shown(Face(scene->WeaveSlot(seat, 0, 3)))) << "index 0 is below 1";
    EXPECT_FALSE(Shown(Face(scene->WeaveSlot(seat, 1, 3))));
    // This message turns up the remaining gang without another operate result. In PingYang the
    // same sub number carries the decision record.
    ASSERT_TRUE(Feed(121, {1, 0}));
    EXPECT_TRUE(Shown(Face(scene->WeaveSlot(seat, 1, 3))));
}

// Each row gives an offer, a button and perhaps a pick from the list. An offer with one choice is
// answered by the button itself; with more, the button opens the list and the pick answers.
TEST_F(FirstGangs, PingYangsDecisionListsTheOfferAndAnswersWithSubNine) {
    struct Case {
        const char* name;
        Bytes offer;
        const char* press; // the row's button
        int pick;          // the listed choice picked, -1 none
        size_t listed;
        Bytes sent; // sub 9, empty: nothing
    };
    // An answer is a code and a tile: 0x10 with the chosen tile, or two zeros for a pass. A pick
    // counts in the server's order, so in the last row the second entry, index 1, sends 0x11.
    const Case cases[] = {
        {"pass refuses", {0x46, 0x01}, "BtnNull", -1, 0, {0, 0}},
        {"one offer: gang sends it", {0x01}, "BtnGang", -1, 0, {0x10, 0x01}},
        {"two offers: gang lists them", {0x46, 0x01}, "BtnGang", -1, 2, {}},
        {"the flower group picked", {0x46, 0x01}, "BtnGang", 0, 2, {0x10, 0x46}},
        {"the quad picked", {0x46, 0x01}, "BtnGang", 1, 2, {0x10, 0x01}},
        {"four offers: three listed", {0x46, 0x01, 0x41, 0x02}, "BtnGang", -1, 3, {}},
        // A choice that is not a tile does not cost the record: the valid one beside it still answers.
        {"beside a choice that is not a tile, the quad picked", {0x11, 0x00}, "BtnGang", 0, 2, {0x10, 0x11}},
        {"the choice that is not a tile picked: nothing goes", {0x11, 0x00}, "BtnGang", 1, 2, {}},
        {"a first choice that is not a tile still opens the decision", {0x00, 0x11}, "BtnGang", 1, 2, {0x10, 0x11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Game::PingYang, 0);
        PingYangDeal();
        ASSERT_TRUE(Feed(121, AnGangNotify(0, c.offer)));
        EXPECT_EQ(scene->GameStatus(), 103);
        EXPECT_TRUE(Shown(Find("BtnGang")));
        EXPECT_TRUE(Shown(Find("BtnNull")));
        EXPECT_TRUE(frame.of(9).empty()) << "nothing goes before the player chooses";
        ASSERT_TRUE(gxtest::tapNode(Find(c.press)));
        gx::ui::ListView* list = GangList();
        ASSERT_NE(list, nullptr);
        // The list stays empty after a pass and after a single offer, and it holds three entries
        // even when four are offered.
        EXPECT_EQ(list->getItems().size(), c.listed);
        if (c.listed == 2 && c.offer[0] == 0x46) {
            gx::Node* flowers = list->getItem(0);
            // The one tile 0x46 stands for the whole group, so its entry must show all four
            // flowers, 0x45 to 0x48.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(Picture(TLSeekNodeByName(flowers, ("Card" + std::to_string(k)).c_str())),
                          TilePicture(static_cast<uint8_t>(0x45 + k)));
            EXPECT_EQ(Picture(TLSeekNodeByName(list->getItem(1), "Card3")), TilePicture(0x01));
        }
        if (c.offer[0] == 0x11) {
            EXPECT_EQ(Picture(TLSeekNodeByName(list->getItem(0), "Card3")), TilePicture(0x11));
        }
        // Rows with a pick of -1 end at the button, so the list may still be open for them.
        if (c.pick >= 0) {
            ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(list->getItem(c.pick), "ButtonEat")));
            EXPECT_FALSE(Shown(Find("PanelOperateNotify"))) << "a pick closes the panel, answered or not";
        }
        const auto sent = frame.of(9);
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].data, c.sent);
            EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
        }
        // The decision is answered under sub 9; sub 2 is the answer during play and would be the
        // wrong message here.
        EXPECT_TRUE(frame.of(2).empty()) << "never the play answer";
    }
}

// The same decision reached through the snapshot of a returning player instead of sub 121. The
// entry that is not a tile keeps its place, so the quad is still the second one.
TEST_F(FirstGangs, PingYangsDecisionComesBackFromTheFlowerPhaseWithAChoiceThatIsNotATile) {
    Build(Game::PingYang, 0);
    ASSERT_TRUE(Feed(100, srv::gameConfig(10, 20, 10, 15, 8, 0)));
    srv::Snap s;
    s.banker = 0;
    s.own = kPingYangHand;
    // The counts fit the wall: 17 + 16 * 3 = 65 tiles dealt, and 144 - 65 leaves 79.
    s.counts = {17, 16, 16, 16};
    s.left = 79;
    s.anGangChair = 0;
    s.anGang = {0x00, 0x01};
    Bytes record = srv::statusFlower(Game::PingYang, s);
    ASSERT_TRUE(scene->OnSocketSubGameScene(103, false, record.data(), static_cast<uint16_t>(record.size())));
    EXPECT_EQ(scene->HandCount(0), 17);
    ASSERT_TRUE(Shown(Find("BtnGang")));
    ASSERT_TRUE(gxtest::tapNode(Find("BtnGang")));
    gx::ui::ListView* list = GangList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItems().size(), 2u);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(list->getItem(1), "ButtonEat")));
    const auto sent = frame.of(9);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, (Bytes{0x10, 0x01}));
}

// Feeds the results of the decision one after another and checks that the hand shrinks by four for
// each gang accepted, from 17 to 13 and then to 9.
TEST_F(FirstGangs, PingYangsFlowerGangTakesTheFourFlowersOutOfTheHand) {
    Build(Game::PingYang, 0);
    PingYangDeal();
    ASSERT_EQ(scene->HandCount(0), 17);
    // The record names one flower, yet the hand must lose four different tiles, not four copies of
    // 0x46.
    ASSERT_TRUE(Feed(122, AnGangResult(0, 0x10, 0x46, 0)));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->HandCount(0), 13);
    // Copies just the 13 tiles that are left, so that nothing behind the end of the hand is
    // counted.
    const Bytes hand(scene->OwnHand(), scene->OwnHand() + 13);
    for (uint8_t flower = 0x45; flower <= 0x48; ++flower)
        EXPECT_EQ(std::count(hand.begin(), hand.end(), flower), 0) << int(flower);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), 0x01), 4);
    EXPECT_EQ(Picture(Face(scene->WeaveSlot(0, 0, 3))), TilePicture(0x46));
    // A quad of 0x01 next, and a result at a wrong index changes nothing.
    ASSERT_TRUE(Feed(122, AnGangResult(0, 0x10, 0x01, 3)));
    EXPECT_EQ(scene->WeaveCount(0), 1);
    EXPECT_EQ(scene->HandCount(0), 13);
    ASSERT_TRUE(Feed(122, AnGangResult(0, 0x10, 0x01, 1)));
    EXPECT_EQ(scene->WeaveCount(0), 2);
    EXPECT_EQ(scene->HandCount(0), 9);
    // Another chair's flower gang takes four from its count.
    const uint8_t before = scene->HandCount(1);
    // Another player's tiles are unknown to the scene, so the gang can show in the count alone: 16
    // becomes 12.
    ASSERT_TRUE(Feed(122, AnGangResult(1, 0x10, 0x41, 0)));
    EXPECT_EQ(scene->HandCount(1), before - 4);
}

// Leaves the decision unanswered. The time-out goes under the same sub 8 as a turn's, with 3 in
// place of 1 as its body.
TEST_F(FirstGangs, PingYangsDecisionClockRunningOutSendsTheTimeOutAndClosesThePanel) {
    Build(Game::PingYang, 0);
    PingYangDeal();
    ASSERT_TRUE(Feed(121, AnGangNotify(0, {0x46, 0x01})));
    ASSERT_TRUE(Shown(Find("PanelOperateNotify")));
    stage.advance(8.5); // the operate time of the configuration
    const auto sent = frame.of(8);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].data, Bytes{3});
    EXPECT_FALSE(Shown(Find("PanelOperateNotify")));
}

// The scene works out the possible gangs itself from the hand and the weaves, and has to drop
// those on the server's barred list before it lists or sends one.
TEST_F(FirstGangs, LiShuiNeitherOffersNorSendsAGangTheServerBars) {
    struct Case {
        const char* name;
        Bytes barred;
        Bytes hand;   // besides the peng of 0x15
        size_t listed;
        Bytes sent;   // sub 2, empty: nothing
    };
    // The 0x15 in each hand could be added to the peng, and the first two hands also hold a quad
    // of 0x01. Two choices open the list, one goes at once, and none sends nothing although the
    // server offered a gang.
    const Case cases[] = {
        {"nothing barred: both listed", {}, {0x15, 0x01, 0x01, 0x01, 0x01, 0x02, 0x03, 0x04, 0x11, 0x12, 0x13}, 2, {}},
        {"the added gang barred: the quad goes at once", {0x15}, {0x15, 0x01, 0x01, 0x01, 0x01, 0x02, 0x03, 0x04, 0x11, 0x12, 0x13}, 0, {0x10, 0x01, 1}},
        {"the only gang barred: nothing", {0x15, 0x22}, {0x15, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x11, 0x12, 0x13}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Game::LiShui, 0);
        srv::Snap s;
        s.current = 0;
        s.left = 60;
        s.own = c.hand;
        // Eleven tiles in the hand and three in the peng make the 14 of a player whose turn it is.
        s.counts = {11, 13, 13, 13};
        s.weaves[0] = {{0x08, 0x15, 1, 3}};
        Bytes snap = srv::statusPlay(Game::LiShui, s);
        ASSERT_TRUE(scene->OnSocketSubGameScene(104, false, snap.data(), static_cast<uint16_t>(snap.size())));
        // One byte for the number of barred tiles and four places for them.
        Bytes barred = {static_cast<uint8_t>(c.barred.size()), 0, 0, 0, 0};
        for (size_t i = 0; i < c.barred.size(); ++i)
            barred[1 + i] = c.barred[i];
        // Fed before the offer, since the offer is judged against the list known by then. In
        // PingYang the same sub carries a gang's result.
        ASSERT_TRUE(Feed(122, barred));
        ASSERT_TRUE(Feed(106, srv::operateNotify(Game::LiShui, 0, 0x10, 0, 0)));
        ASSERT_TRUE(gxtest::tapNode(Find("BtnGang")));
        gx::ui::ListView* list = GangList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getItems().size(), c.listed);
        const auto sent = frame.of(2);
        if (c.sent.empty()) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].data, c.sent);
        }
    }
}

TEST_F(FirstGangs, LiShuisRobbedGangLeavesTheTableAndTheResultRowWithItsWeave) {
    // Chair 2 pengs 0x11 and then gangs 0x27 on chair 1's discard; chair 3 robs that gang with LiShui's
    // own bit: the gang goes from the data and from every place it was drawn, the peng stays.
    Build(Game::LiShui, 0);
    StartHand(0);
    ASSERT_TRUE(Feed(107, srv::operateResult(Game::LiShui, 2, 1, 0x08, 0x11, 0)));
    ASSERT_TRUE(Feed(107, srv::operateResult(Game::LiShui, 2, 1, 0x10, 0x27, 1)));
    ASSERT_EQ(scene->WeaveCount(2), 2);
    const uint16_t seat = scene->SwitchViewChairID(2);
    const int row = scene->ResultRow(2);
    // Makes sure that the gang was drawn in both places, as otherwise the checks for its removal
    // would pass without anything having been removed.
    for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(Shown(scene->WeaveSlot(seat, 1, k))) << k;
        ASSERT_TRUE(Shown(scene->ResultWeaveSlot(row, 1, k))) << k;
    }
    srv::Hu hu;
    hu.provider = 2;
    hu.tile = 0x27;
    hu.flags[3] = 0x400000;
    hu.hands[3] = {0x01, 0x02, 0x03, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x29, 0x27};
    ASSERT_TRUE(Feed(108, srv::huResult(Game::LiShui, hu)));
    EXPECT_EQ(scene->WeaveCount(2), 1);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Shown(scene->WeaveSlot(seat, 1, k))) << "the robbed gang on the table";
        EXPECT_FALSE(Shown(scene->ResultWeaveSlot(row, 1, k))) << "the robbed gang in the result row";
        EXPECT_EQ(scene->WeaveSlot(seat, 1, k)->getTag(), 0) << "nothing there to highlight";
        // The peng at index 0 has three tiles, so its fourth slot must stay hidden while the first
        // three remain.
        EXPECT_EQ(Shown(scene->WeaveSlot(seat, 0, k)), k < 3) << "the peng";
    }
}

// Lets chair 0 draw after chair 1's discard, with and without an offered hu, and asks whose clock
// runs afterwards.
TEST_F(FirstGangs, ADrawInTheLastTilesRunsTheDrawersClockWhereTheGameSaysSo) {
    // PingYang's drawer may not discard in the last tiles, but his clock runs; RerUdo's runs only for a
    // hu offered with the draw.
    struct Case {
        Game game;
        uint8_t mask;
        bool clock;
    };
    const Case cases[] = {{Game::PingYang, 0, true}, {Game::RerUdo, 0, false}, {Game::RerUdo, 0x80, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        SCOPED_TRACE(int(c.mask));
        Build(c.game, 0);
        StartHand(1);
        ASSERT_TRUE(Feed(104, srv::outCard(c.game, 1, 0x11, 0)));
        // The discard has stopped the clock for everyone, so a clock seen after the draw must come
        // from the draw.
        ASSERT_EQ(scene->ClockChair(), mjcore::kNoChair);
        srv::Draw d;
        d.current = 0;
        d.tile = 0x29;
        d.count = srv::handOf(c.game);
        // Marks the draw as one of the last tiles.
        d.haidi = 1;
        d.mask = c.mask;
        ASSERT_TRUE(Feed(105, srv::sendCard(c.game, d)));
        // Without a clock the scene names no chair at all, rather than keeping the last one.
        EXPECT_EQ(scene->ClockChair(), c.clock ? 0 : mjcore::kNoChair);
        if (c.clock) {
            EXPECT_EQ(scene->ClockId(), mjcore::CLOCK_TURN);
        }
    }
}

// Offers a hu on the own draw and presses pass. In most rows that is settled at the table without
// a message; three games answer the server, and they do so in the last tiles only.
TEST_F(FirstGangs, PassOnTheOwnTurnAnswersInTheLastTilesWhereTheGameSaysSo) {
    struct Case {
        Game game;
        uint8_t haidi;
        bool sends;
    };
    // The first row of three sends, the second has the same games outside the last tiles, and the
    // third has the games that stay silent even there.
    const Case cases[] = {
        {Game::DuQiao, 1, true},  {Game::RerUdo, 1, true},  {Game::PingYang, 1, true},
        {Game::DuQiao, 0, false}, {Game::RerUdo, 0, false}, {Game::PingYang, 0, false},
        {Game::QuZhou, 1, false}, {Game::RediZovu, 1, false}, {Game::LiShui, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(srv::nameOf(c.game));
        SCOPED_TRACE(int(c.haidi));
        Build(c.game, 0);
        StartHand(1);
        srv::Draw d;
        d.current = 0;
        d.tile = 0x29;
        d.count = srv::handOf(c.game);
        d.haidi = c.haidi;
        d.mask = 0x80; // RerUdo offers with the draw
        ASSERT_TRUE(Feed(105, srv::sendCard(c.game, d)));
        // The other games learn of the offer by a message of its own, so without this record their
        // pass button would not be there to press.
        if (c.game != Game::RerUdo) {
            ASSERT_TRUE(Feed(106, srv::operateNotify(c.game, 0, 0x80, 0x29, 1)));
        }
        ASSERT_TRUE(Shown(Find("BtnNull")));
        ASSERT_TRUE(gxtest::tapNode(Find("BtnNull")));
        const auto sent = frame.of(2);
        if (c.sends) {
            ASSERT_EQ(sent.size(), 1u);
            // A pass has neither a code nor a tile; its third byte is 0xFF.
            EXPECT_EQ(sent[0].data, (Bytes{0, 0, 0xFF}));
        } else {
            EXPECT_TRUE(sent.empty());
        }
    }
}

} // namespace
} // namespace mjftest
