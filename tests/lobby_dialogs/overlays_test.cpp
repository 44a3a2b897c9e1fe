// The notice ticker, the web page panel, the game-loading layer, the status icons and the console; and
// the layout names of every common dialog.
#include <cstring>
#include <string>

#include "core/util/node_search.h"
#include "engine/widgets/recording_nodes.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/dialogs/status_layers.h"
#include "lobby/dialogs/top_message_layer.h"
#include "lobby/dialogs/web_layer.h"
#include "tests/lobby_dialogs/dialogs_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

using dialogtest::DialogTest;

// Makes a ticker that is owned by its parent: after addChild the reference from new is released,
// so the pointer returned is good only while the parent keeps the node. The mode is set before
// init.
TopMessageLayer* addTicker(gx::Node* parent, int mode) {
    auto* ticker = new TopMessageLayer();
    ticker->setMode(mode);
    EXPECT_TRUE(ticker->init());
    parent->addChild(ticker);
    ticker->release();
    return ticker;
}

// How many whole characters fit the ticker's window.
int visibleCharacters(TopMessageLayer* ticker) {
    // Counts a character as wide as the font size and rounds down: a window 409 wide at size 20
    // would give 20. The text's parent is the window that clips it.
    return static_cast<int>(ticker->text()->getParent()->getContentSize().width /
                            ticker->text()->getFontSize());
}

TEST_F(DialogTest, TickerLeavesANoticeAsWideAsItsWindowStill) {
    TopMessageLayer* ticker = addTicker(scene(), TopMessageLayer::kModeLobby);
    const int visible = visibleCharacters(ticker);
    ASSERT_GT(visible, 5);
    // Exactly as many characters as fit, which is the longest notice that must not scroll. The
    // second entry shows that one notice is taken at a time.
    state()->m_NoticeTexts = {std::string(static_cast<size_t>(visible), 'a'), "next"};
    EXPECT_FALSE(ticker->panel()->isVisible());
    // The ticker first looks at the queue after 0.1 s; the extra frame makes sure that this moment
    // has passed.
    m_stage.advance(0.1 + 1.0 / 60);
    ASSERT_TRUE(ticker->panel()->isVisible());
    EXPECT_EQ(ticker->text()->getString(), std::string(static_cast<size_t>(visible), 'a'));
    EXPECT_EQ(state()->m_NoticeTexts, std::vector<std::string>{"next"})
        << "the shown notice leaves the queue";
    m_stage.advance(0.6);
    EXPECT_EQ(ticker->panel()->getPosition(), gx::Vec2(667.f, 710.f));
    // About 6.9 s after it appeared the notice must still be there and unmoved, and 0.2 s later it
    // must be gone. That puts its whole stay at about 7 s.
    m_stage.advance(6.3);
    EXPECT_TRUE(ticker->panel()->isVisible());
    EXPECT_EQ(ticker->text()->getPosition(), gx::Vec2(14.f, 20.f));
    m_stage.advance(0.2);
    EXPECT_FALSE(ticker->panel()->isVisible());
}

TEST_F(DialogTest, TickerScrollsAWiderNoticeByItsExcessAtAHundredPointsASecond) {
    TopMessageLayer* ticker = addTicker(scene(), TopMessageLayer::kModeLobby);
    const int visible = visibleCharacters(ticker);
    const float f = ticker->text()->getFontSize();
    // Five characters too many, so the text has to travel five times the font size.
    state()->m_NoticeTexts = {std::string(static_cast<size_t>(visible + 5), 'b')};
    m_stage.advance(0.1 + 1.0 / 60);
    ASSERT_TRUE(ticker->panel()->isVisible());
    m_stage.advance(0.95);
    EXPECT_EQ(ticker->text()->getPositionX(), 14.f) << "still for the first second";
    const float distance = 5 * f;
    // Completes the still second, adds the travel time at 100 points a second and leaves two
    // frames of slack. At font size 20 the way is 100 points and takes 1 s.
    m_stage.advance(0.05 + distance / 100.f + 2.0 / 60);
    EXPECT_NEAR(ticker->text()->getPositionX(), 14.f - distance, 0.01f);
    // After the scroll the notice stays for about 4 s more: still visible after 3.9 s, gone 0.2 s
    // later.
    m_stage.advance(3.9);
    EXPECT_TRUE(ticker->panel()->isVisible());
    m_stage.advance(0.2);
    EXPECT_FALSE(ticker->panel()->isVisible());
}

TEST_F(DialogTest, TickerShowsRoomNoticesWithTheirSenderAndWaitsOnAnEmptyQueue) {
    TopMessageLayer* ticker = addTicker(scene(), TopMessageLayer::kModeRoom);
    m_stage.advance(0.2);
    EXPECT_FALSE(ticker->panel()->isVisible());
    tagNotictMessage notice{};
    // Copies the six letters without a terminating zero; the rest of the field is already zero
    // from the initialiser.
    std::memcpy(notice.szSender, "System", 6);
    // A text that fills its field without a terminating zero is read up to the field's end.
    std::memset(notice.szText, 'x', sizeof notice.szText);
    state()->m_NoticeMessageList.push_back(notice);
    // The first tick, at 0.1 s, found the queue empty and the next comes 10 s later. At 9.2 s the
    // notice is still waiting, and at 10.2 s it is shown.
    m_stage.advance(9.0);
    EXPECT_FALSE(ticker->panel()->isVisible()) << "a notice waits for the next tick";
    m_stage.advance(1.0);
    ASSERT_TRUE(ticker->panel()->isVisible());
    EXPECT_EQ(ticker->text()->getString(), "[System]:" + std::string(sizeof notice.szText, 'x'));
    EXPECT_EQ(ticker->text()->getTextColor().r, 250);
    EXPECT_TRUE(state()->m_NoticeMessageList.empty());
}

TEST_F(DialogTest, TickerTickDuringAScrollStartsTheNextNotice) {
    TopMessageLayer* ticker = addTicker(scene(), TopMessageLayer::kModeLobby);
    // Long enough to be still on its way at 5 s. The tick at about 10.1 s must then drop it, take
    // the next notice and put the text back at its starting point, 14.
    state()->m_NoticeTexts = {std::string(400, 'c'), "short"};
    m_stage.advance(5.0);
    EXPECT_LT(ticker->text()->getPositionX(), 14.f);
    m_stage.advance(5.2);
    EXPECT_EQ(ticker->text()->getString(), "short");
    EXPECT_EQ(ticker->text()->getPositionX(), 14.f);
}

TEST_F(DialogTest, WebPanelShowsItsPageAndTakesItAlongWhenItGoes) {
    auto* panel = new WebLayer();
    panel->setUrl("https://example.test/qimoragame/rule/104/index.html");
    ASSERT_TRUE(panel->init());
    scene()->addChild(panel, 0, WebLayer::kTag);
    panel->release();
    m_stage.step();
    auto* page = dynamic_cast<gx::ui::WebView*>(panel->getChildByTag(WebLayer::kWebViewTag));
    ASSERT_NE(page, nullptr);
    // Keeps the page alive after its panel has gone, so that its state can still be read. A plain
    // pointer might refer to freed memory by then.
    gx::RefPtr<gx::ui::WebView> kept(page);
    EXPECT_EQ(page->getURL(), "https://example.test/qimoragame/rule/104/index.html");
    EXPECT_EQ(page->getShownRect().origin, gx::Vec2(232.f, 110.f));
    EXPECT_EQ(page->getShownRect().size, gx::Size(870.f, 500.f));
    EXPECT_TRUE(page->isShown());
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "Button_Close")));
    m_stage.step();
    EXPECT_EQ(scene()->getChildByTag(WebLayer::kTag), nullptr);
    EXPECT_FALSE(page->isShown());
    EXPECT_EQ(page->getParent(), nullptr) << "the page goes before the panel exits";
}

TEST_F(DialogTest, GameLoadingPlaysItsAnimation) {
    auto* loading = new GameLoading();
    ASSERT_TRUE(loading->init());
    scene()->addChild(loading, GameLoading::kZOrder);
    loading->release();
    EXPECT_NE(loading->getChildByName("GameLodingLayer"), nullptr);
}

// One answer from the host and the two pictures it must lead to. The first number in net is the
// kind of network.
struct StatusCase {
    std::vector<int> net;
    int battery;
    const char* network;
    const char* batteryPicture;
};

TEST_F(DialogTest, StatusIconsFollowTheHost) {
    // The battery values sit at the edges of the steps: 4 and 5 fall on two sides of one edge, 69
    // and 70 on two sides of another. The picture numbers run the other way, from 5 for the lowest
    // charge to 1 for the highest.
    const StatusCase cases[] = {
        {{1, 0}, 4, "wifi3.png", "dianchi5.png"},    {{1, 2}, 5, "wifi2.png", "dianchi4.png"},
        {{1, 4}, 29, "wifi1.png", "dianchi4.png"},   {{1, 7}, 49, "wifi1.png", "dianchi3.png"},
        {{2, 0}, 69, "xinhao1.png", "dianchi2.png"}, {{5, 1}, 70, "xinhao1.png", "dianchi1.png"},
    };
    auto* status = new WifiAndBatteryLayer();
    // Scripted before init, so that whatever it reads from the host is already there. Kind 9
    // matches none of the cases above.
    m_host.scriptInts(host::Call::GetNetInfo, {9, 9});
    m_host.scriptInt(host::Call::GetBatteryLevel, 100);
    ASSERT_TRUE(status->init());
    scene()->addChild(status);
    status->release();
    const std::string folder = WifiAndBatteryLayer::kPictureFolder;
    EXPECT_EQ(status->networkSprite()->getTexturePath(), folder + "xinhao3.png") << "unknown kind keeps it";
    EXPECT_EQ(status->networkSprite()->getPosition(), gx::Vec2(15.f, 10.f));
    EXPECT_EQ(status->batterySprite()->getPosition(), gx::Vec2(65.f, 10.f));
    for (const StatusCase& c : cases) {
        m_host.scriptInts(host::Call::GetNetInfo, c.net);
        m_host.scriptInt(host::Call::GetBatteryLevel, c.battery);
        // The layer is not told about a change. It has to ask the host again by itself, and one
        // second must be enough for that.
        m_stage.advance(1.0);
        EXPECT_EQ(status->networkSprite()->getTexturePath(), folder + c.network)
            << c.net[0] << "/" << c.net[1];
        EXPECT_EQ(status->batterySprite()->getTexturePath(), folder + c.batteryPicture) << c.battery;
    }
}

TEST_F(DialogTest, ConsoleAppendsTimedLinesAndClears) {
    m_stage.clock().setUnixTime(1700000000);
    gx::Scene* console = DubugLayer::createScene();
    auto* layer = dynamic_cast<DubugLayer*>(console->getChildren().at(0));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->list()->getTag(), DubugLayer::kListTag);
    layer->OutPutDebugStringEx("hello");
    layer->OutPutDebugStringEx("world");
    ASSERT_EQ(layer->list()->getItems().size(), 2u);
    auto* line = dynamic_cast<gx::ui::Text*>(layer->list()->getItem(1));
    ASSERT_NE(line, nullptr);
    const std::string text = line->getString();
    // Only the shape of the time stamp is checked, not its digits: a bracket at 0, a colon at 3
    // and the closing bracket at 6, 13 characters with the word.
    ASSERT_EQ(text.size(), std::strlen("[hh:mm] world"));
    EXPECT_EQ(text.substr(0, 1), "[");
    EXPECT_EQ(text.substr(3, 1), ":");
    EXPECT_EQ(text.substr(6), "] world");
    EXPECT_EQ(line->getFontSize(), 18.f);
    layer->ClearOutPut();
    EXPECT_TRUE(layer->list()->getItems().empty());
}

// Needs no stage, so it is a plain test. It compares the layout files with the names the layers
// search for, which would otherwise fail only when a dialog is opened. A name changed on one side
// has to change here too.
TEST(DialogLayouts, HoldEveryNameTheirLayersLookUp) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        "DialogLayer.csb", {gxtest::seek("Info"), gxtest::seek("Button_1"), gxtest::seek("Button_2")}));
    EXPECT_TRUE(gxtest::layoutHasNames(
        "DialogTopLayer.csb", {gxtest::seek("Image_bg"), gxtest::seek("Text_Msg"), gxtest::seek("Text_Ok")}));
    EXPECT_TRUE(gxtest::layoutHasNames("TopMessage.csb", {gxtest::seek("SystemMessage/SysText")}));
    EXPECT_TRUE(gxtest::layoutHasNames("RuleWebLayer.csb", {gxtest::seek("Image_bg/Button_Close")}));
    EXPECT_TRUE(gxtest::layoutHasNames("GameLodingLayer.csb", {}));
}

} // namespace
