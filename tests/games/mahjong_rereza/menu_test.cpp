// The RereZa operation menu: which ways of a chi, peng or gang are offered with one and two magic tiles
// standing in, what the 7-byte answer holds, passing, and recycling a magic tile out of a weave for the
// real tile, with the hand and the weave before and after.
#include <algorithm>
#include <functional>

#include "engine/stage.h"
#include "tests/games/mahjong_rereza/xj_fixture.h"

namespace xjtest {
namespace {

class XjMenu : public XjTable {
protected:
    // Own chair 0, banker 1 discarding `tile`; magic tiles 0x05 and 0x37.
    void OfferOnDiscard(const Tiles& own, uint8_t tile, uint8_t mask) {
        ASSERT_NO_FATAL_FAILURE(Build(0));
        ASSERT_NO_FATAL_FAILURE(StartHand(1, own, 0x05, 0x37));
        ASSERT_TRUE(Feed(104, srv::outCard(1, tile, 13)));
        frame.sent.clear();
        ASSERT_TRUE(Feed(106, srv::operateNotify(1, mask, tile, 0)));
    }
    Bytes LastAnswer() const {
        const auto answers = Sent(2);
        return answers.empty() ? Bytes{} : answers.back().data;
    }
    // The tiles a row shows, the gold tile as 0xFF.
    Tiles RowFaces(gx::Node* row, int n) const {
        Tiles out;
        for (int k = 0; k < n; ++k) {
            auto* image = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(row, ("Card" + std::to_string(k)).c_str()));
            const std::string f = image ? image->getTextureFile() : "";
            if (f == "card_mj/mjcard/goldcard.png") {
                out.push_back(0xFF);
                continue;
            }
            const int index = std::atoi(f.substr(f.rfind('/') + 1).c_str()) - 1;
            out.push_back(mahjong::tiles::SwitchToCardData(static_cast<uint8_t>(index)));
        }
        return out;
    }
    int RowTag(gx::Node* row) const { return TLSeekNodeByName(row, "ButtonEat")->getTag(); }
};

TEST_F(XjMenu, ChoicesWithMagicTilesStandingInAndTheAnswerEachSends) {
    struct Case {
        const char* name;
        Tiles hand;
        uint8_t tile, mask;
        const char* button;
        std::vector<int> rows;       // rows per list of the panel; empty: answered at once
        std::vector<Tiles> faces;    // what the first list's rows show
        int pick;                    // the row (in display order) tapped
        Bytes answer;
    };
    const Tiles rest = {0x31, 0x32, 0x33, 0x34, 0x36, 0x21, 0x22, 0x23, 0x24};
    auto with = [&](Tiles h) {
        for (uint8_t t : rest)
            if (h.size() < 13) h.push_back(t);
        return h;
    };
    const Case cases[] = {
        {"peng on a tile held once with one magic tile: at once", with({0x15, 0x05}), 0x15, 0x08, "BtnPeng", {}, {}, 0,
         {0, 0x08, 0x15, 0x15, 0x15, 0x05, 0}},
        {"peng with both magic kinds: natural-and-magic, then two magic", with({0x15, 0x05, 0x37}), 0x15, 0x08,
         "BtnPeng", {2, 0, 0}, {{0x15, 0x15, 0xFF}, {0x15, 0xFF, 0xFF}}, 1, {0, 0x08, 0x15, 0x15, 0x05, 0x37, 0}},
        {"chi of two kinds, one way each: two lists", with({0x12, 0x13, 0x15, 0x16}), 0x14, 0x05, "BtnChi", {1, 1, 0},
         {{0x12, 0x13, 0x14}}, 1, {0, 0x01, 0x14, 0x14, 0x15, 0x16, 0}},
        {"chi of one kind with natural and magic ways: one list", with({0x12, 0x13, 0x05}), 0x11, 0x01, "BtnChi",
         {3, 0, 0}, {{0x11, 0x12, 0x13}, {0x11, 0xFF, 0x13}, {0x11, 0x12, 0xFF}}, 1,
         {0, 0x01, 0x11, 0x11, 0x05, 0x13, 0}},
        {"chi whose only way is a magic tile: at once", with({0x12, 0x05}), 0x11, 0x01, "BtnChi", {}, {}, 0,
         {0, 0x01, 0x11, 0x11, 0x12, 0x05, 0}},
        {"gang on a discard of three magic tiles: at once", with({0x05, 0x37, 0x37}), 0x27, 0x10, "BtnGang", {}, {}, 0,
         {0, 0x10, 0x27, 0x27, 0x05, 0x37, 0x37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OfferOnDiscard(c.hand, c.tile, c.mask));
        ASSERT_TRUE(Shown(c.button));
        Tap(c.button);
        if (c.rows.empty()) {
            EXPECT_EQ(LastAnswer(), c.answer);
            EXPECT_FALSE(Shown("OperateSelect"));
            EXPECT_FALSE(Shown("PanelOperateNotify"));
            continue;
        }
        EXPECT_TRUE(Sent(2).empty()) << "a panel, not an answer";
        const char* panel = c.mask == 0x10 ? "OperateSelectGang" : "OperateSelect";
        const auto lists = Rows(panel, 3);
        std::vector<int> counts;
        std::vector<gx::Node*> all;
        for (const auto& l : lists) {
            counts.push_back(static_cast<int>(l.size()));
            all.insert(all.end(), l.begin(), l.end());
        }
        EXPECT_EQ(counts, c.rows);
        ASSERT_FALSE(lists[0].empty());
        for (size_t i = 0; i < c.faces.size() && i < lists[0].size(); ++i)
            EXPECT_EQ(RowFaces(lists[0][i], 3), c.faces[i]) << "row " << i;
        EXPECT_TRUE(Shown("BtnCancelOperate"));
        scene->onBtnOperateSelect(RowTag(all[static_cast<size_t>(c.pick)]));
        EXPECT_EQ(LastAnswer(), c.answer);
        EXPECT_FALSE(Shown(panel));
        EXPECT_FALSE(Shown("BtnCancelOperate"));
        EXPECT_EQ(scene->ClockId(), 0);
    }
}

TEST_F(XjMenu, TwoChiKindsOfFourWaysEachGiveEightButtonsWithTheirOwnAnswers) {
    ASSERT_NO_FATAL_FAILURE(OfferOnDiscard({0x12, 0x13, 0x15, 0x05, 0x37, 0x31, 0x32, 0x33, 0x34, 0x21, 0x22, 0x23, 0x24}, 0x14, 0x06));
    Tap("BtnChi");
    const auto lists = Rows("OperateSelect", 3);
    ASSERT_EQ(lists[0].size(), 4u);
    ASSERT_EQ(lists[1].size(), 4u);
    const std::vector<Bytes> expected = {
        {0, 0x04, 0x14, 0x14, 0x12, 0x13, 0}, {0, 0x04, 0x14, 0x14, 0x05, 0x13, 0},
        {0, 0x04, 0x14, 0x14, 0x12, 0x05, 0}, {0, 0x04, 0x14, 0x14, 0x05, 0x37, 0},
        {0, 0x02, 0x14, 0x14, 0x13, 0x15, 0}, {0, 0x02, 0x14, 0x14, 0x05, 0x15, 0},
        {0, 0x02, 0x14, 0x14, 0x13, 0x05, 0}, {0, 0x02, 0x14, 0x14, 0x05, 0x37, 0}};
    std::vector<int> tags;
    for (const auto& l : lists)
        for (gx::Node* row : l)
            tags.push_back(RowTag(row));
    ASSERT_EQ(tags.size(), 8u);
    for (size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tags[i], static_cast<int>(i));
        const auto& a = scene->OperateAnswers()[tags[i]];
        EXPECT_EQ((Bytes{a.weaveIndex, a.operateCode, a.operateCard, a.cards[0], a.cards[1], a.cards[2], a.cards[3]}),
                  expected[i]);
    }
    // The first list is the chi with the tile highest; its magic tile shows as gold in rising order.
    EXPECT_EQ(RowFaces(lists[0][1], 3), (Tiles{0xFF, 0x13, 0x14}));
    // Backing out keeps the menu up; the last button answers with its own record.
    Tap("BtnCancelOperate");
    EXPECT_FALSE(Shown("OperateSelect"));
    EXPECT_TRUE(Shown("PanelOperateNotify"));
    Tap("BtnChi");
    scene->onBtnOperateSelect(7);
    EXPECT_EQ(LastAnswer(), expected[7]);
}

TEST_F(XjMenu, PassingAnswersADiscardOnlyAndHuSendsNoTiles) {
    ASSERT_NO_FATAL_FAILURE(OfferOnDiscard({0x15, 0x15, 0x31, 0x32, 0x33, 0x34, 0x36, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26}, 0x15, 0x88));
    Tap("BtnNull");
    EXPECT_EQ(LastAnswer(), (Bytes{255, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    ASSERT_TRUE(Feed(106, srv::operateNotify(1, 0x88, 0x15, 2)));
    Tap("BtnHu");
    EXPECT_EQ(LastAnswer(), (Bytes{255, 0x80, 0, 0, 0, 0, 0}));

    // On the own turn the pass only closes the menu.
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24, 0x24}, 0x05, 0x37, 0x80));
    ASSERT_TRUE(Shown("BtnHu"));
    frame.sent.clear();
    Tap("BtnNull");
    EXPECT_TRUE(Sent(2).empty());
    EXPECT_FALSE(Shown("PanelOperateNotify"));
    // Nothing is answered while the own trustee is on.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, 0, 0, 0)));
    ASSERT_TRUE(Feed(114, srv::trustee(0, true)));
    scene->ShowOperateSelect(0x08, 0x24);
    EXPECT_TRUE(Sent(2).empty());
}

TEST_F(XjMenu, OwnGangsWithMagicTilesAreListedThreeAList) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // Three magic tiles make a gang of every tile held: eleven ways at the own turn, three a list.
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x21, 0x21, 0x21, 0x13, 0x05, 0x37, 0x37, 0x31, 0x32, 0x33, 0x34, 0x25, 0x26, 0x27}, 0x05, 0x37, 0x10));
    Tap("BtnGang");
    const auto lists = Rows("OperateSelectGang", 4);
    std::vector<int> counts;
    for (const auto& l : lists)
        counts.push_back(static_cast<int>(l.size()));
    ASSERT_EQ(counts, (std::vector<int>{3, 3, 3, 2}));
    EXPECT_EQ(RowFaces(lists[0][0], 4), (Tiles{0x13, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(RowFaces(lists[0][1], 4), (Tiles{0x21, 0x21, 0x21, 0xFF}));
    scene->onBtnOperateSelect(RowTag(lists[1][0]));
    EXPECT_EQ(LastAnswer(), (Bytes{0, 0x10, 0x21, 0x21, 0x05, 0x37, 0x37}));
}

TEST_F(XjMenu, EveryListedChoiceStandsOnTheScreenInsideItsListAndAnswersItsTap) {
    // Each choice in turn: the panel opened afresh, its row's tiles and button inside the list that
    // clips them and on the screen, and a tap on the button sends that choice's own answer.
    struct Case {
        const char* name;
        const char* panel;
        int lists;
        size_t choices;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"three own gangs", "OperateSelectGang", 4, 3,
         [this] {
             ASSERT_NO_FATAL_FAILURE(Build(0));
             ASSERT_NO_FATAL_FAILURE(StartHand(
                 0, {0x21, 0x21, 0x21, 0x21, 0x22, 0x22, 0x22, 0x22, 0x23, 0x23, 0x23, 0x23, 0x11, 0x12}, 0x05, 0x37,
                 0x10));
             Tap("BtnGang");
         }},
        {"eleven own gangs with magic tiles", "OperateSelectGang", 4, 11,
         [this] {
             ASSERT_NO_FATAL_FAILURE(Build(0));
             ASSERT_NO_FATAL_FAILURE(StartHand(
                 0, {0x21, 0x21, 0x21, 0x13, 0x05, 0x37, 0x37, 0x31, 0x32, 0x33, 0x34, 0x25, 0x26, 0x27}, 0x05, 0x37,
                 0x10));
             Tap("BtnGang");
         }},
        {"two chi kinds of four ways", "OperateSelect", 3, 8,
         [this] {
             ASSERT_NO_FATAL_FAILURE(OfferOnDiscard(
                 {0x12, 0x13, 0x15, 0x05, 0x37, 0x31, 0x32, 0x33, 0x34, 0x21, 0x22, 0x23, 0x24}, 0x14, 0x06));
             Tap("BtnChi");
         }},
    };
    const gx::Size screen = gx::Stage::instance().getVisibleSize();
    auto centre = [](gx::Node* n) {
        const gx::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    };
    auto inside = [](const gx::Vec2& p, const gx::Vec2& low, const gx::Vec2& high) {
        return p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Bytes> answers;
        for (size_t i = 0;; ++i) {
            SCOPED_TRACE(i);
            ASSERT_NO_FATAL_FAILURE(c.open());
            std::vector<std::pair<gx::Node*, gx::Node*>> rows; // (list, row) in display order
            gx::Node* panel = Seek(c.panel);
            for (int k = 1; k <= c.lists; ++k) {
                auto* list = dynamic_cast<gx::ui::ListView*>(
                    TLSeekNodeByName(panel, ("OperateSelectList_" + std::to_string(k)).c_str()));
                if (list && list->isVisible())
                    for (auto* item : list->getItems())
                        rows.emplace_back(list, item);
            }
            ASSERT_EQ(rows.size(), c.choices);
            if (i == rows.size()) break;
            auto [list, row] = rows[i];
            const gx::Vec2 low = list->convertToWorldSpace({0, 0});
            const gx::Vec2 high = list->convertToWorldSpace({list->getContentSize().width, list->getContentSize().height});
            gx::Node* eat = TLSeekNodeByName(row, "ButtonEat");
            ASSERT_NE(eat, nullptr);
            std::vector<gx::Node*> shown = {eat};
            for (int k = 0; k < 4; ++k)
                if (gx::Node* face = TLSeekNodeByName(row, ("Card" + std::to_string(k)).c_str()); face && face->isVisible())
                    shown.push_back(face);
            for (gx::Node* n : shown) {
                SCOPED_TRACE(n->getName());
                EXPECT_TRUE(inside(centre(n), low, high)) << "clipped by its list";
                EXPECT_TRUE(inside(centre(n), {0, 0}, {screen.width, screen.height})) << "off the screen";
            }
            const auto& a = scene->OperateAnswers()[RowTag(row)];
            const Bytes expected = {a.weaveIndex, a.operateCode, a.operateCard, a.cards[0], a.cards[1], a.cards[2], a.cards[3]};
            frame.sent.clear();
            Tap(eat);
            EXPECT_EQ(LastAnswer(), expected);
            EXPECT_FALSE(Shown(c.panel));
            answers.push_back(expected);
        }
        std::sort(answers.begin(), answers.end());
        EXPECT_EQ(std::adjacent_find(answers.begin(), answers.end()), answers.end()) << "every choice answers its own";
    }
}

TEST_F(XjMenu, RecyclingAMagicTileOutOfAPengForTheRealTile) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x05, 0x13, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x33, 0x34, 0x36, 0x36}, 0x05, 0x37));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x13, 13)));
    ASSERT_TRUE(Feed(107, srv::operateResult(0, 1, 0x08, 0, {0x13, 0x13, 0x05, 0})));
    ASSERT_TRUE(Feed(104, srv::outCard(0, 0x33, 10)));
    ASSERT_TRUE(Feed(105, srv::sendCard(1, 0, 0, 0)));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x29, 13)));
    frame.sent.clear();
    // The own draw is the real tile 0x13: the server offers the recycle.
    ASSERT_TRUE(Feed(105, srv::sendCard(0, 0x13, 0x20, 0)));
    EXPECT_EQ(OwnHand(), (Tiles{0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x34, 0x36, 0x36, 0x13}));
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x05}));
    ASSERT_TRUE(Shown("BtnChou"));
    Tap("BtnChou");
    EXPECT_TRUE(Shown("OperateSelectChou"));
    EXPECT_FALSE(Shown("OperateChou"));
    const auto lists = Rows("OperateSelectChou", 2);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_TRUE(lists[1].empty());
    EXPECT_EQ(TLSeekNodeByName(lists[0][0], "EatCard2")->getColor(), (gx::Color3B{245, 235, 168}));
    EXPECT_EQ(TLSeekNodeByName(lists[0][0], "EatCard0")->getColor(), (gx::Color3B{255, 255, 255}));
    EXPECT_FALSE(TLSeekNodeByName(lists[0][0], "EatCard3")->isVisible());
    EXPECT_EQ(RowFaces(lists[0][0], 3), (Tiles{0x13, 0x13, 0x13}));
    scene->onBtnSelectRecycle(RowTag(lists[0][0]));
    EXPECT_TRUE(Shown("OperateChou"));
    EXPECT_TRUE(Shown("ChouCard0"));
    EXPECT_FALSE(Shown("ChouCard1"));
    EXPECT_FALSE(Shown("ChouCard2"));
    Tap("ChouCard0");
    ASSERT_EQ(Sent(8).size(), 1u);
    // The real tile, its slot in a 14-slot hand (the last of 11 tiles: 10 + 14 - 11), position 2, weave 0.
    EXPECT_EQ(Sent(8)[0].data, (Bytes{0x13, 13, 2, 0}));
    EXPECT_FALSE(Shown("OperateSelectChou"));
    EXPECT_FALSE(Shown("PanelOperateNotify"));

    // The server's answer: the magic tile comes into the hand in the real tile's place (the drawn tile
    // keeps its place, the others are sorted magic-first); the weave takes the real tile with its mark.
    ASSERT_TRUE(Feed(115, srv::recycleMagic(0, 0x13, 13, 2, 0, 0x80, 0x05, 4)));
    EXPECT_EQ(OwnHand(), (Tiles{0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x34, 0x36, 0x36, 0x05}));
    EXPECT_EQ(scene->HandCount(0), 11);
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x13 | 0x80}));
    EXPECT_EQ(scene->LastDrawnCard(), 0x05);
    EXPECT_TRUE(Shown("BtnHu"));
    EXPECT_EQ(scene->ClockId(), 202);
    EXPECT_EQ(scene->ClockSeconds(), 10) << "the operation seconds";
    // The marked tile is no magic tile any more: the same position cannot be recycled again.
    const Tiles after = OwnHand();
    EXPECT_TRUE(Feed(115, srv::recycleMagic(0, 0x13, 13, 2, 0, 0, 0, 0)));
    EXPECT_EQ(OwnHand(), after);
    // Records naming what the chair does not hold are refused.
    EXPECT_FALSE(Feed(115, srv::recycleMagic(0, 0x13, 13, 2, 1, 0, 0, 0))) << "weave index beyond the weaves";
    EXPECT_FALSE(Feed(115, Cut(srv::recycleMagic(0, 0x13, 13, 2, 0, 0, 0, 0), 9)));
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x13 | 0x80}));
}

TEST_F(XjMenu, AnotherPlayersRecycleRedrawsOnlyThatPlayersWeavesAndCount) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    ASSERT_NO_FATAL_FAILURE(StartHand(1, {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x21, 0x22, 0x23, 0x24}, 0x05, 0x37));
    ASSERT_TRUE(Feed(104, srv::outCard(1, 0x27, 13)));
    ASSERT_TRUE(Feed(107, srv::operateResult(2, 1, 0x01, 0, {0x27, 0x37, 0x29, 0})));
    const Tiles own = OwnHand();
    EXPECT_FALSE(Feed(115, srv::recycleMagic(2, 0x28, 13, 3, 0, 0, 0, 0))) << "a chi has no fourth place";
    ASSERT_TRUE(Feed(115, srv::recycleMagic(2, 0x28, 13, 1, 0, 0x80, 0, 0)));
    EXPECT_EQ(WeaveTiles(2, 0), (Tiles{0x27, 0x28 | 0x80, 0x29}));
    EXPECT_EQ(scene->HandCount(2), 11);
    EXPECT_EQ(OwnHand(), own);
    EXPECT_FALSE(Shown("PanelOperateNotify")) << "another chair's mask is not shown";
}

} // namespace
} // namespace xjtest

namespace xjtest {
namespace {

TEST_F(XjMenu, ARecycledTileInTheMiddleOfTheHandIsSortedAmongTheFirstTiles) {
    ASSERT_NO_FATAL_FAILURE(Build(0));
    // The real tile 0x13 stands early in the hand; the drawn tile is 0x39-free 0x34.
    ASSERT_NO_FATAL_FAILURE(StartHand(0, {0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x31, 0x36, 0x36, 0x11, 0x11, 0x12, 0x13, 0x34}, 0x05, 0x37));
    // A peng (0x13, 0x13, magic) is restored from a snapshot to keep the hand as it stands.
    srv::Snapshot s;
    s.banker = 0;
    s.current = 0;
    s.magic[0] = 0x05;
    s.magic[1] = 0x37;
    s.handCount = {11, 13, 13, 13};
    s.ownHand = {0x11, 0x12, 0x13, 0x21, 0x22, 0x23, 0x31, 0x31, 0x36, 0x36, 0x34};
    s.weaves[0] = {{0x08, 0x13, 1, 1, {0x13, 0x13, 0x05, 0}}};
    s.offerMask = 0x20;
    s.offerTile = 0x34;
    ASSERT_TRUE(Restore(104, srv::statusPlay(s)));
    // Sorted on restore: 0x11 0x12 0x13 0x21 0x22 0x23 0x31 0x31 0x34 0x36 0x36; 0x13 is at index 2.
    ASSERT_EQ(OwnHand()[2], 0x13);
    ASSERT_TRUE(Feed(115, srv::recycleMagic(0, 0x13, 2 + 14 - 11, 2, 0, 0, 0x36, 0)));
    EXPECT_EQ(OwnHand(), (Tiles{0x05, 0x11, 0x12, 0x21, 0x22, 0x23, 0x31, 0x31, 0x34, 0x36, 0x36}));
    EXPECT_EQ(WeaveTiles(0, 0), (Tiles{0x13, 0x13, 0x13 | 0x80}));
}

} // namespace
} // namespace xjtest
