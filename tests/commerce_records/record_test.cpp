// The record book: rows gathered into groups and hands, the group list, and the score table.
#include <algorithm>
#include <string>
#include <vector>

#include "lobby/plaza_layers.h"
#include "lobby/record_layer.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// One row of the reply.
std::string row(int group, int hand, int chair, const char* name, long long score,
                const char* room = "Room A", const char* time = "2024-03-01 10:00") {
    // The texts are put into the JSON as they are, without escaping, so a name, room or time must
    // not hold quotes or backslashes. Scores are written as numbers and can go beyond 32 bits.
    return "{\"GroupID\":" + std::to_string(group) + ",\"DrawID\":" + std::to_string(hand) +
           ",\"ChairID\":" + std::to_string(chair) + ",\"NickName\":\"" + name +
           "\",\"Score\":" + std::to_string(score) + ",\"ServerName\":\"" + room + "\",\"GameTime\":\"" +
           time + "\"}";
}

// Wraps the rows in a successful reply. The comma is put before each row but the first, so one
// row, or none, still gives valid JSON.
std::string reply(const std::vector<std::string>& rows) {
    std::string list;
    for (const std::string& r : rows)
        list += (list.empty() ? "" : ",") + r;
    return R"({"ErrorCode":0,"RecordList":[)" + list + "]}";
}

// A text of the score table with its place in the scroll view's inner container.
struct Cell {
    std::string text;
    float x, y;
};

// The tests read the score table back from the screen: texts collects the labels with their
// places, line picks out one line by its height, and columns returns the backgrounds. Expected
// places are worked out from the view's size, not written as fixed numbers.
class RecordTest : public commercetest::CommerceTest {
protected:
    ZhangDanLayer* open() {
        ZhangDanLayer* layer = ZhangDanLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    static std::vector<Cell> texts(ZhangDanLayer* layer) {
        std::vector<Cell> out;
        for (gx::Node* child : layer->scoreView()->getInnerContainer()->getChildren())
            if (auto* t = dynamic_cast<gx::ui::Text*>(child))
                out.push_back({t->getString(), t->getPositionX(), t->getPositionY()});
        return out;
    }
    static std::vector<gx::ui::Layout*> columns(ZhangDanLayer* layer) {
        return childrenOf<gx::ui::Layout>(layer->scoreView()->getInnerContainer());
    }
    // The texts of one line of the table (by its y), left to right.
    static std::vector<std::string> line(ZhangDanLayer* layer, float y) {
        std::vector<Cell> cells;
        // The heights are compared exactly, so a caller has to work out y in the same way as the
        // screen does, such as h - l / 2 - 2 * l for the third line. A slightly different sum
        // could find nothing.
        for (const Cell& c : texts(layer))
            if (c.y == y) cells.push_back(c);
        // Children come in the order they were added, which need not be left to right, so they are
        // sorted by x.
        std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.x < b.x; });
        std::vector<std::string> out;
        for (const Cell& c : cells)
            out.push_back(c.text);
        return out;
    }
};

TEST_F(RecordTest, LayoutHoldsEveryNameTheScreenBindsAndOpeningAsksForTheRecords) {
    EXPECT_TRUE(gxtest::layoutHasNames(ZhangDanLayer::kLayoutFile,
                                       {gxtest::seek("Button_Close"), gxtest::seek("GameList/subItem/game"),
                                        gxtest::seek("subItem/date"), gxtest::seek("subItem/time"),
                                        gxtest::seek("ScoreList")}));
    ZhangDanLayer* layer = open();
    // The records are asked for on opening, before any tap. The close button then removes the
    // screen from its parent directly.
    EXPECT_EQ(requestsTo("/api/QueryUserGameRecord?userID=7001").size(), 1u);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer, "Button_Close")));
    EXPECT_TRUE(childrenOf<ZhangDanLayer>(scene()).empty());
}

TEST_F(RecordTest, RowsGatherIntoGroupsAndHands) {
    ZhangDanLayer* layer = open();
    // Seven rows make two groups and three hands. The scores of three thousand million do not fit
    // in 32 bits, and the two Ghost rows sit at chairs 8 and -1, just outside the range.
    deliver(30, reply({row(9, 1, 0, "Ann", 5), row(9, 1, 1, "Bob", -5), row(9, 2, 0, "Ann", -3000000000LL),
                       row(9, 2, 1, "Bob", 3000000000LL), row(10, 1, 0, "Cid", 7, "Room B", "2024-03-02"),
                       row(10, 1, 8, "Ghost", 99), row(10, 1, -1, "Ghost", 99)}));
    const auto& groups = layer->groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].groupId, 9);
    EXPECT_STREQ(groups[0].names[1], "Bob");
    EXPECT_STREQ(groups[1].roomName, "Room B");
    EXPECT_STREQ(groups[1].names[1], ""); // chairs outside 0 to 7 are ignored
    const auto& hands = layer->hands();
    // Hands of all groups share one list: 9/1, 9/2 and 10/1. Hand number 1 occurs in both groups,
    // so a hand is known by its group and its number together.
    ASSERT_EQ(hands.size(), 3u);
    EXPECT_EQ(hands[0].handId, 1);
    EXPECT_EQ(hands[1].handId, 2);
    EXPECT_EQ(hands[1].scores[0], -3000000000LL);
    EXPECT_EQ(hands[2].groupId, 10);

    const auto& items = layer->groupList()->getItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(in<gx::ui::Text>(items[1], "game")->getString(), "Room B");
    EXPECT_EQ(in<gx::ui::Text>(items[1], "date")->getString(), "2024-03-02");
    // This time has no space and nothing after the date, so the label for the time of day is
    // hidden.
    EXPECT_FALSE(TLSeekNodeByName(items[1], "time")->isVisible());
    // The first group is chosen without a tap, and the picture on its button shows it.
    EXPECT_EQ(layer->selectedGroup(), 0);
    EXPECT_EQ(static_cast<gx::ui::Button*>(items[0])->getNormalFile(), "vekui_new/zd_bt_sel.png");
    EXPECT_EQ(static_cast<gx::ui::Button*>(items[1])->getNormalFile(), "vekui_new/zd_bt_nor.png");
}

TEST_F(RecordTest, ScoreTableHasAColumnPerPlayerALinePerHandAndTotals) {
    ZhangDanLayer* layer = open();
    // Three players over two hands, with scores picked so that the totals are easy to follow and
    // one of them is again beyond 32 bits.
    deliver(30, reply({row(9, 1, 0, "Ann", 5), row(9, 1, 1, "Bob", -5), row(9, 1, 2, "Cid", 0),
                       row(9, 2, 0, "Ann", -3000000000LL), row(9, 2, 1, "Bob", 3000000000LL),
                       row(9, 2, 2, "Cid", -1)}));
    const gx::Size view = layer->scoreView()->getContentSize();
    // The first column takes 60 and five player columns share the rest of the width. Nine lines
    // fill the height of the view.
    const float c = (view.width - 60) / 5;
    const float l = view.height / 9;
    const float h = layer->scoreView()->getInnerContainerSize().height;
    EXPECT_EQ(h, view.height); // four lines fit the view
    // Centre of the top line. Line n below it, counting from 0, has its centre at y0 - n * l.
    const float y0 = h - l / 2;

    // The first column and five player columns (the minimum) for three players.
    const auto backgrounds = columns(layer);
    ASSERT_EQ(backgrounds.size(), 6u);
    EXPECT_EQ(backgrounds[0]->getPositionX(), 30.f);
    EXPECT_EQ(backgrounds[0]->getBackGroundColorOpacity(), 0);
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        gx::ui::Layout* column = backgrounds[static_cast<size_t>(k + 1)];
        // Positions are the middles of the columns: the first player column is centred at 60 + c /
        // 2, the next at 60 + 3c / 2.
        EXPECT_EQ(column->getPositionX(), 60 + c / 2 + c * k);
        // With the anchor at the middle of the top edge, this hangs the column from the top of the
        // table.
        EXPECT_EQ(column->getPositionY(), h);
        EXPECT_EQ(column->getAnchorPoint(), gx::Vec2(0.5f, 1.f));
        EXPECT_EQ(column->getBackGroundColorOpacity(), k % 2 == 0 ? 100 : 20);
    }
    EXPECT_GE(layer->scoreView()->getInnerContainerSize().width, 60 + 3 * c);

    const std::string title = state()->language("HistoryGameIDTitle");
    const std::string total = state()->language("HistoryTotalScore");
    EXPECT_EQ(line(layer, y0), (std::vector<std::string>{title, "Ann", "Bob", "Cid"}));
    // The totals come right under the names, above the hands. Ann's is 5 - 3000000000 =
    // -2999999995, and Cid's is 0 - 1 = -1.
    EXPECT_EQ(line(layer, y0 - l), (std::vector<std::string>{total, "-2999999995", "2999999995", "-1"}));
    EXPECT_EQ(line(layer, y0 - 2 * l), (std::vector<std::string>{"1", "5", "-5", "0"}));
    EXPECT_EQ(line(layer, y0 - 3 * l), (std::vector<std::string>{"2", "-3000000000", "3000000000", "-1"}));
    // Title, totals and two hands make four lines of four texts. The two columns without a player
    // have a background but no text.
    EXPECT_EQ(texts(layer).size(), 4u * 4u);
}

TEST_F(RecordTest, ManyHandsGrowTheTableAndTheLastHandStaysVisible) {
    ZhangDanLayer* layer = open();
    std::vector<std::string> rows;
    for (int hand = 1; hand <= 8; ++hand)
        rows.push_back(row(4, hand, 0, "Ann", hand));
    deliver(30, reply(rows));
    const gx::Size view = layer->scoreView()->getContentSize();
    const float l = view.height / 9;
    const float h = layer->scoreView()->getInnerContainerSize().height;
    // Eight hands plus the title and total lines make ten, one more than the view holds, so the
    // inner container grows by one line.
    EXPECT_FLOAT_EQ(h, 10 * l);
    EXPECT_EQ(layer->rows().size(), 8u);
    EXPECT_EQ(line(layer, h - l / 2 - 9 * l), (std::vector<std::string>{"8", "8"}));
    // With h = 10 * l, the tenth line's centre is 10l - l/2 - 9l = l/2, so the line ends right at
    // the bottom edge and is not cut off.
    EXPECT_GE(h - l / 2 - 9 * l, l / 2); // the last line's centre is half a line above the bottom
}

TEST_F(RecordTest, ChoosingAGroupRebuildsTheTableAndAnEmptyChairZeroShowsNone) {
    ZhangDanLayer* layer = open();
    deliver(30, reply({row(9, 1, 0, "Ann", 5), row(10, 1, 1, "Bob", 6), row(11, 1, 0, "Cid", 7),
                       row(11, 1, 1, "Dan", 8)}));
    // A line is a ninth of the view's height, so an eighteenth is half a line, which gives the
    // title line. It holds the title and Ann.
    EXPECT_EQ(line(layer, layer->scoreView()->getInnerContainerSize().height -
                              layer->scoreView()->getContentSize().height / 18)
                  .size(),
              2u);

    // Group 10 has no player at chair 0: the table on show stays.
    const auto before = texts(layer).size();
    // The choice itself still moves to group 10, with its button picture, though the table goes on
    // showing group 9.
    ASSERT_TRUE(gxtest::tapNode(layer->groupList()->getItems()[1]));
    EXPECT_EQ(layer->selectedGroup(), 1);
    EXPECT_EQ(texts(layer).size(), before);
    EXPECT_EQ(static_cast<gx::ui::Button*>(layer->groupList()->getItems()[1])->getNormalFile(),
              "vekui_new/zd_bt_sel.png");

    ASSERT_TRUE(gxtest::tapNode(layer->groupList()->getItems()[2]));
    EXPECT_EQ(layer->selectedGroup(), 2);
    const float h = layer->scoreView()->getInnerContainerSize().height;
    const float l = layer->scoreView()->getContentSize().height / 9;
    // The third line is group 11's one hand, with both players' scores. Nothing of the earlier
    // table is left on that line.
    EXPECT_EQ(line(layer, h - l / 2 - 2 * l), (std::vector<std::string>{"1", "7", "8"}));
}

TEST_F(RecordTest, FailedOrEmptyRepliesShowNothing) {
    // In turn: rows without an ErrorCode, rows with a nonzero one, success without a list, and an
    // empty body. The first two show that rows are ignored unless the reply states success.
    for (const char* body : {R"({"RecordList":[{"GroupID":1,"ChairID":0,"NickName":"A"}]})",
                             R"({"ErrorCode":2,"RecordList":[{"GroupID":1,"ChairID":0,"NickName":"A"}]})",
                             R"({"ErrorCode":0})", ""}) {
        SCOPED_TRACE(body);
        ZhangDanLayer* layer = open();
        deliver(30, body);
        EXPECT_TRUE(layer->groups().empty());
        EXPECT_TRUE(layer->groupList()->getItems().empty());
        EXPECT_TRUE(layer->scoreView()->getInnerContainer()->getChildren().empty());
        // Each round opens a fresh screen, so the old one is removed and does not stay in the
        // scene for the next reply.
        layer->removeFromParent();
    }
    plaza_layers::clearLayerMakers();
    RegisterCommerceLayers();
    EXPECT_NE(dynamic_cast<ZhangDanLayer*>(plaza_layers::makeLayer(plaza_layers::kRecords)), nullptr);
    plaza_layers::clearLayerMakers();
}

} // namespace
