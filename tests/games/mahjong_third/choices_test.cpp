// DadAr's choice lists: with magic tiles standing in, every way of an offered chi, peng or gang is listed
// (each chi kind in a list of its own, gangs three to a list), magic tiles drawn as the gold card, and the
// way tapped goes to the server with its four tiles. What the ways are is the tile logic's; these tests
// hold the panel to the logic's list.
#include "core/util/node_search.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_third/table_fixture.h"
#include "tools/world/input.h"

namespace mj3test {
namespace {

class DadArChoices : public ThirdTable {
protected:
    // Me at chair 1 (or 0 for the own turn), the magic tile 0x27 alone (bao result 2: mode 1), my hand.
    void Deal(uint16_t me, const Bytes& own) {
        Build(me);
        ASSERT_TRUE(Feed(S::Config, srv::gameConfig(F(), {.b14 = 15, .b15 = 15})));
        ASSERT_TRUE(Feed(S::Start, srv::gameStart(F(), {.banker = 0})));
        ASSERT_TRUE(Feed(S::StartSend, srv::startSend(own)));
        ASSERT_TRUE(Feed(S::StartSetMagic, srv::startSetMagic(0, 2)));
        ASSERT_TRUE(Feed(S::SetMagic, srv::setMagic(0, 0x27)));
        std::array<uint8_t, 4> counts{14, 13, 13, 13};
        counts[me] = static_cast<uint8_t>(own.size());
        ASSERT_TRUE(Feed(S::StartOut, srv::startOut(0, counts, own)));
    }
    mahjong::CDadArMJGameLogic& Logic() { return dynamic_cast<mahjong::CDadArMJScene&>(*scene).GameLogic(); }
    gx::Node* Node(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    gx::Node* Find(const char* parent, const char* child) {
        return TLSeekNodeByName(TLSeekNodeByName(scene->GetLayout(), parent), child);
    }
    gx::ui::ListView* List(const char* panel, int n) {
        return dynamic_cast<gx::ui::ListView*>(Find(panel, ("OperateSelectList_" + std::to_string(n)).c_str()));
    }
    void Tap(const char* button) {
        auto* b = dynamic_cast<gx::ui::Widget*>(Find("PanelOperateNotify", button));
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(gxtest::tapNode(b));
    }
    static std::string PictureOf(gx::Node* row, int place) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(row, ("Card" + std::to_string(place)).c_str()));
        return i ? i->getTextureFile() : "";
    }
    // The pictures a way is drawn with: the gold card for a marked magic tile.
    std::vector<std::string> Pictures(uint8_t kind, const uint8_t way[4]) {
        uint8_t shown[4] = {};
        const uint8_t n = Logic().ChangeWeaveCardToSortCard(kind, way, shown);
        std::vector<std::string> out;
        for (uint8_t i = 0; i < n; ++i)
            out.push_back(shown[i] & 0x80 ? "card_mj/mjcard/goldcard.png"
                                          : "card_mj/mjcard/" +
                                                std::to_string(mahjong::tiles::SwitchToCardIndex(shown[i] & 0x7F) + 1) +
                                                ".png");
        return out;
    }
    std::vector<std::string> RowPictures(gx::Node* row, size_t n) {
        std::vector<std::string> out;
        for (size_t i = 0; i < n; ++i)
            out.push_back(PictureOf(row, static_cast<int>(i)));
        return out;
    }
};
INSTANTIATE_TEST_SUITE_P(Games, DadArChoices, ::testing::Values(kGames[2]), GameName);

TEST_P(DadArChoices, EveryWayOfEachChiKindIsListedAndTheTappedWaySendsItsTiles) {
    // Right chi (0x02 0x03 take 0x04) and left chi (0x05 0x06 take 0x04), each also with magic tiles.
    const Bytes own = {0x02, 0x03, 0x05, 0x06, 0x11, 0x12, 0x13, 0x21, 0x22, 0x27, 0x27, 0x31, 0x31};
    Deal(1, own);
    ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, 0x04, 3)));
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, 0x04 | 0x01, 0x04, 0)));
    Tap("BtnChi");
    EXPECT_TRUE(frame.of(2).empty()) << "several ways: nothing is sent yet";
    int tag = 0;
    struct Listed {
        uint8_t kind;
        int list;
    };
    std::vector<std::pair<uint8_t, std::array<uint8_t, 4>>> numbered; // by choice number
    for (const Listed l : {Listed{0x04, 1}, Listed{0x01, 2}}) {
        SCOPED_TRACE(int(l.kind));
        mahjong::tagOperateWeaveDataDadAr ways{};
        const uint8_t n = Logic().GetOperateWeaveCard(scene->OwnHandIndex(), l.kind, 0x04, ways, true);
        ASSERT_GE(n, 2) << "the hand's magic tiles give this kind more than one way";
        gx::ui::ListView* list = List("OperateSelect", l.list);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        ASSERT_EQ(list->getItems().size(), std::min<size_t>(n, 4));
        for (size_t k = 0; k < list->getItems().size(); ++k) {
            SCOPED_TRACE(k);
            gx::Node* row = list->getItem(static_cast<ssize_t>(k));
            EXPECT_EQ(RowPictures(row, 3), Pictures(l.kind, ways.cbCardData[k]));
            EXPECT_EQ(TLSeekNodeByName(row, "ButtonEat")->getTag(), tag++) << "numbered list after list";
            std::array<uint8_t, 4> t{};
            std::copy(ways.cbCardData[k], ways.cbCardData[k] + 4, t.begin());
            numbered.push_back({l.kind, t});
        }
    }
    bool gold = false;
    for (const auto& [kind, way] : numbered)
        for (const std::string& p : Pictures(kind, way.data()))
            gold = gold || p == "card_mj/mjcard/goldcard.png";
    EXPECT_TRUE(gold) << "a way with a magic tile shows the gold card";
    EXPECT_FALSE(List("OperateSelect", 3)->isVisible()) << "the centre chi is not offered";
    EXPECT_TRUE(Node("BtnCancelOperate")->isVisible());

    // The last listed way of the left chi.
    gx::ui::ListView* left = List("OperateSelect", 2);
    EXPECT_TRUE(gxtest::tapNode(TLSeekNodeByName(left->getItem(static_cast<ssize_t>(left->getItems().size()) - 1), "ButtonEat")));
    ASSERT_EQ(frame.of(2).size(), 1u);
    const auto& [kind, way] = numbered.back();
    EXPECT_EQ(frame.of(2)[0].data, (Bytes{kind, 0x04, 0, way[0], way[1], way[2], way[3]}));
    EXPECT_FALSE(Node("PanelOperateNotify")->isVisible());
}

TEST_P(DadArChoices, ASingleWayIsSentAtOnceWithItsTiles) {
    // No magic tile in the hand: the chi and the peng each have one way.
    const Bytes own = {0x02, 0x03, 0x05, 0x05, 0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x32};
    struct Case {
        uint8_t mask;
        const char* button;
        uint8_t tile;
        Bytes record;
    };
    const Case cases[] = {
        {0x04, "BtnChi", 0x04, {0x04, 0x04, 0, 0x04, 0x02, 0x03, 0}},
        {0x08, "BtnPeng", 0x05, {0x08, 0x05, 0, 0x05, 0x05, 0x05, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Deal(1, own);
        ASSERT_TRUE(Feed(S::OutCard, srv::outCard(F(), 0, c.tile, 3)));
        ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0xFFFF, c.mask, c.tile, 0)));
        mahjong::tagOperateWeaveDataDadAr ways{};
        ASSERT_EQ(Logic().GetOperateWeaveCard(scene->OwnHandIndex(), c.mask, c.tile, ways, true), 1);
        Tap(c.button);
        ASSERT_EQ(frame.of(2).size(), 1u);
        Bytes expected = {c.mask, c.tile, 0};
        expected.insert(expected.end(), ways.cbCardData[0], ways.cbCardData[0] + 4);
        EXPECT_EQ(frame.of(2)[0].data, expected);
    }
}

TEST_P(DadArChoices, OwnGangsAreListedThreeToAListEachWithItsTileAndWeave) {
    // Concealed gangs in my own turn, some with the magic tile standing in: three in the first list, the
    // rest in the second. The offer names no tile.
    const Bytes own = {0x01, 0x01, 0x01, 0x01, 0x11, 0x11, 0x11, 0x11, 0x21, 0x21, 0x21, 0x27, 0x31, 0x32};
    Deal(0, own);
    ASSERT_TRUE(Feed(S::OperateNotify, srv::operateNotify(0, 0x10, 0, 0)));
    Tap("BtnGang");
    EXPECT_TRUE(frame.of(2).empty());
    mahjong::tagOperateWeaveDataDadAr gangs{};
    const uint8_t n = Logic().AnalyseGangCardOperate(scene->OwnHandIndex(), nullptr, 0, gangs);
    ASSERT_EQ(n, 0x10);
    ASSERT_GT(gangs.cbCount, 3);
    ASSERT_LE(gangs.cbCount, 6);
    gx::ui::ListView* first = List("OperateSelectGang", 1);
    gx::ui::ListView* second = List("OperateSelectGang", 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getItems().size(), 3u);
    EXPECT_EQ(second->getItems().size(), gangs.cbCount - 3u);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(RowPictures(second->getItem(0), 4), Pictures(0x10, gangs.cbCardData[3]));
    EXPECT_TRUE(gxtest::tapNode(TLSeekNodeByName(second->getItem(0), "ButtonEat")));
    ASSERT_EQ(frame.of(2).size(), 1u);
    const uint8_t* way = gangs.cbCardData[3];
    EXPECT_EQ(frame.of(2)[0].data, (Bytes{0x10, way[0], gangs.cbWeaveIndex[3], way[0], way[1], way[2], way[3]}));
}

} // namespace
} // namespace mj3test
