// The operation panel's choice lists as the group draws them: the tiles of each chi form in the order
// the weave gives them, the white dragon standing where the magic tile's face would be.
#include <string>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "tests/games/mahjong_first/first_fixture.h"
#include "tools/world/input.h"

namespace mjftest {
namespace {

class FirstOperatePanel : public FirstTable {
protected:
    gx::Node* Find(const char* name) { return TLSeekNodeByName(scene->GetLayout(), name); }
    static std::string Picture(gx::Node* n) {
        auto* image = dynamic_cast<gx::ui::ImageView*>(n);
        return image ? image->getTextureFile() : "";
    }
    static std::string TilePicture(uint8_t tile) {
        return "card_mj/mjcard/" + std::to_string(mahjong::tiles::SwitchToCardIndex(tile) + 1) + ".png";
    }
    gx::ui::ListView* ChiList() {
        return dynamic_cast<gx::ui::ListView*>(TLSeekNodeByName(Find("OperateSelect"), "OperateSelectList_1"));
    }
    // A hand started with `magic` (255: none), chair 0 the banker, the own chair 1.
    void StartWithMagic(uint8_t magic) {
        srv::Start s;
        s.magic = magic;
        StartHand(0, s);
    }
};

TEST_F(FirstOperatePanel, ChiRowsShowTheWeavesTilesInTheirOwnOrder) {
    using Row = std::vector<uint8_t>;
    struct Case {
        Game game;
        uint8_t magic;
        uint8_t discard;
        std::vector<Row> rows; // right, centre, left chi
    };
    const Case cases[] = {
        // The white dragon is taken as the magic tile's face and shown in its place, not sorted to the end.
        {Game::QuZhou, 0x05, 0x37, {{0x03, 0x04, 0x37}, {0x04, 0x37, 0x06}, {0x37, 0x06, 0x07}}},
        {Game::LiShui, 0x05, 0x37, {{0x03, 0x04, 0x37}, {0x04, 0x37, 0x06}, {0x37, 0x06, 0x07}}},
        // A chi through the magic face itself shows the white dragon there.
        {Game::QuZhou, 0x05, 0x06, {{0x04, 0x37, 0x06}, {0x37, 0x06, 0x07}, {0x06, 0x07, 0x08}}},
        {Game::RediZovu, 0x05, 0x03, {{0x01, 0x02, 0x03}, {0x02, 0x03, 0x04}, {0x03, 0x04, 0x05}}},
        {Game::QuZhou, 255, 0x13, {{0x11, 0x12, 0x13}, {0x12, 0x13, 0x14}, {0x13, 0x14, 0x15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(srv::nameOf(c.game)) + " discard " + std::to_string(c.discard));
        Build(c.game, 1);
        StartWithMagic(c.magic);
        ASSERT_TRUE(Feed(104, srv::outCard(c.game, 0, c.discard, 13)));
        ASSERT_TRUE(Feed(106, srv::operateNotify(c.game, 0xFFFF, 0x07, c.discard, 0)));
        ASSERT_TRUE(gxtest::tapNode(Find("BtnChi")));
        gx::ui::ListView* list = ChiList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getItems().size(), c.rows.size());
        for (size_t r = 0; r < c.rows.size(); ++r)
            for (size_t k = 0; k < 3; ++k)
                EXPECT_EQ(Picture(TLSeekNodeByName(list->getItem(static_cast<ssize_t>(r)),
                                                   ("Card" + std::to_string(k)).c_str())),
                          TilePicture(c.rows[r][k]))
                    << "row " << r << " tile " << k;
        EXPECT_TRUE(frame.of(2).empty()) << "several forms are listed, not sent";
    }
}

TEST_F(FirstOperatePanel, TheHuGlowGivesWayToTheTouchedHuButtonAndACancelledTouchAnswersNothing) {
    for (Game game : {Game::QuZhou, Game::RerUdo, Game::PingYang}) {
        SCOPED_TRACE(srv::nameOf(game));
        Build(game, 1);
        StartWithMagic(255);
        ASSERT_TRUE(Feed(104, srv::outCard(game, 0, 0x05, 13)));
        ASSERT_TRUE(Feed(106, srv::operateNotify(game, 0xFFFF, 0x01 | 0x08 | 0x80, 0x05, 2)));
        gx::Node* panel = Find("PanelOperateNotify");
        gx::Node* glow = TLSeekNodeByName(panel, "BtnHu_action");
        ASSERT_NE(glow, nullptr);
        auto centre = [panel](const char* name) {
            gx::Node* n = TLSeekNodeByName(panel, name);
            const gx::Size size = n->getContentSize();
            return n->convertToWorldSpace({size.width / 2, size.height / 2});
        };
        // (the button touched, the glow while the finger is on it)
        const std::pair<const char*, bool> touches[] = {
            {"BtnHu", false}, {"BtnPeng", true}, {"BtnHu", false}, {"BtnChi", true}, {"BtnNull", true}};
        for (const auto& [button, shown] : touches) {
            SCOPED_TRACE(button);
            const gx::Vec2 at = centre(button);
            gxtest::touchDown(at);
            EXPECT_EQ(glow->isVisible(), shown);
            gxtest::touchCancel(at);
        }
        EXPECT_TRUE(frame.of(2).empty()) << "no touch ended on a button";
        EXPECT_TRUE(panel->isVisible()) << "the offer is still open";
        EXPECT_FALSE(Find("OperateSelect")->isVisible());
    }
}

} // namespace
} // namespace mjftest
