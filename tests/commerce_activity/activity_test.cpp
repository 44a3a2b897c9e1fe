// The activity page and the activity pop-ups: which activity opens, selecting, and the actions.
#include <cstring>
#include <string>
#include <vector>

#include "lobby/activity_layers.h"
#include "lobby/plaza_layers.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// Every test here starts with an empty activity list and known share settings, then follows one
// path: add() fills the list, page() or the pop-up is built from it, a tap or a direct handler
// call runs an action, and heard() reads what came out. The list lives in state(), outside any
// layer, so it is cleared on both sides of a test.
class ActivityTest : public commercetest::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        state()->m_ActiveList.clear();
        // picturesAsked() searches for "/img/" plus a name, so this base must keep its img/ ending
        // or its counts drop to zero.
        state()->m_BaseConfig.ImgService = "http://127.0.0.1:9/img/";
        tagBaseConfigValues& c = state()->m_BaseConfig;
        c.shareicon = "icon.png";
        c.sharetitle = "T";
        c.sharetext = "X";
        c.shareurl = "https://example.invalid/s";
        c.shareImg = "img.png";
        c.shareType = 0;
    }
    void TearDown() override {
        state()->m_ActiveList.clear();
        CommerceTest::TearDown();
    }
    // Numbering follows the list size: the first entry gets ActiveID 1 but pictures tips/0.png and
    // icon/0.png. Tests refer to activities by that zero-based position, so the list must be
    // cleared before a new set is added.
    void add(int bjp, int utp = 0, const char* url = "") {
        tagActiveData a{};
        const int i = static_cast<int>(state()->m_ActiveList.size());
        a.ActiveID = static_cast<uint16_t>(i + 1);
        a.bjp = static_cast<uint8_t>(bjp);
        a.utp = static_cast<uint8_t>(utp);
        std::snprintf(a.TipsImg, sizeof a.TipsImg, "tips/%d.png", i);
        std::snprintf(a.IconImg, sizeof a.IconImg, "icon/%d.png", i);
        // The copy stops one byte short and the struct starts zeroed, so an overlong address is
        // cut but still ends in a null byte.
        std::strncpy(a.url, url, sizeof a.url - 1);
        state()->m_ActiveList.push_back(a);
    }
    ActiveLayer* page() {
        ActiveLayer* layer = ActiveLayer::create();
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_NE(layer, nullptr);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    size_t picturesAsked(const std::string& name) { return requestsTo("/img/" + name).size(); }
    // What the host and the lobby heard from one action.
    struct Heard {
        size_t pages, links, pictures;
        std::vector<int> lobby; // arguments of 3/1
        bool reward;
    };
    // The counts add up since the last forget(), so a test that wants the effect of a single tap
    // calls forget() just before it.
    Heard heard() {
        Heard h{m_host.callsOf(host::Call::OpenURL).size(),
                m_host.callsOf(host::Call::Share).size(),
                m_host.callsOf(host::Call::ShareImage).size(),
                {},
                state()->m_bShareRewardPending};
        for (const auto& p : posted(1))
            h.lobby.push_back(p.argument);
        return h;
    }
    // Resets each of the sources heard() reads: host calls, posted messages and the pending reward
    // flag.
    void forget() {
        m_host.clearCalls();
        m_posted.clear();
        state()->m_bShareRewardPending = false;
    }
};

TEST_F(ActivityTest, LayoutHoldsEveryNameThePageBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        ActiveLayer::kLayoutFile,
        {gxtest::seek("btn_exit"), gxtest::seek("btn_content"), gxtest::seek("activeList/subItem")}));
}

TEST_F(ActivityTest, PageOpensOnTheFirstPopupActivityOrTheFirstOne) {
    struct Case {
        std::vector<int> bjp;
        int selected;
    };
    // The first entry with a non-zero bjp wins, so {0, 0, 1} opens on 2. With none set the page
    // falls back to 0, and an empty list gives -1 with the content hidden.
    for (const Case& c : {Case{{1, 0, 1}, 0}, Case{{0, 0, 1}, 2}, Case{{0, 0, 0}, 0}, Case{{}, -1}}) {
        SCOPED_TRACE(c.selected);
        state()->m_ActiveList.clear();
        for (int b : c.bjp)
            add(b);
        ActiveLayer* layer = page();
        EXPECT_EQ(layer->selected(), c.selected);
        EXPECT_EQ(layer->icons()->getItems().size(), c.bjp.size());
        EXPECT_EQ(layer->content()->isVisible(), c.selected >= 0);
        // An icon's tag is its position in the list, which is how the one highlighted button is
        // matched to selected().
        for (gx::ui::Widget* item : layer->icons()->getItems()) {
            auto* button = static_cast<gx::ui::Button*>(item);
            EXPECT_EQ(button->getNormalFile(), item->getTag() == c.selected ? "vekui_new/active_btn2.png"
                                                                            : "vekui_new/active_btn1.png");
        }
        layer->removeFromParent();
    }
}

TEST_F(ActivityTest, TappingAnIconSelectsItOnce) {
    add(0);
    add(0);
    ActiveLayer* layer = page();
    // Icon pictures are asked for even when their activity is not selected, while the large tips
    // picture is fetched on selection.
    EXPECT_EQ(picturesAsked("icon/1.png"), 1u);
    EXPECT_EQ(picturesAsked("tips/0.png"), 1u);

    ASSERT_TRUE(gxtest::tapNode(layer->icons()->getItems()[0]));
    EXPECT_EQ(picturesAsked("tips/0.png"), 1u); // the selected one again: nothing
    ASSERT_TRUE(gxtest::tapNode(layer->icons()->getItems()[1]));
    EXPECT_EQ(layer->selected(), 1);
    EXPECT_EQ(picturesAsked("tips/1.png"), 1u);
    EXPECT_EQ(static_cast<gx::ui::Button*>(layer->icons()->getItems()[1])->getPressedFile(),
              "active_btn2.png");
    EXPECT_EQ(static_cast<gx::ui::Button*>(layer->icons()->getItems()[0])->getNormalFile(),
              "vekui_new/active_btn1.png");

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer, "btn_exit")));
    EXPECT_TRUE(childrenOf<ActiveLayer>(scene()).empty());
}

TEST_F(ActivityTest, ContentRunsTheActivitysActionAndThePageStays) {
    struct Case {
        const char* name;
        int utp;
        const char* url;
        int shareType;
        Heard expected;
    };
    // The utp value picks the action: 1 opens the address, 2 to 4 post utp minus 1 to the lobby, 5
    // shares by shareType. Share type 2 reaches no host call yet still marks the reward as
    // pending.
    const Case cases[] = {
        {"web page", 1, "https://example.invalid/a", 0, {1, 0, 0, {}, false}},
        {"not a web address", 1, "javascript:alert(1)", 0, {0, 0, 0, {}, false}},
        {"no address", 1, "", 0, {0, 0, 0, {}, false}},
        {"shop", 2, "", 0, {0, 0, 0, {1}, false}},
        {"exchange", 3, "", 0, {0, 0, 0, {2}, false}},
        {"bag", 4, "", 0, {0, 0, 0, {3}, false}},
        {"share a link", 5, "", 0, {0, 1, 0, {}, true}},
        {"share a picture", 5, "", 1, {0, 0, 1, {}, true}},
        {"share of another type", 5, "", 2, {0, 0, 0, {}, true}},
        {"no action", 9, "", 0, {0, 0, 0, {}, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state()->m_ActiveList.clear();
        add(0, c.utp, c.url);
        state()->m_BaseConfig.shareType = c.shareType;
        ActiveLayer* layer = page();
        // Must come after page() and before the tap: the reward flag set by one share case would
        // otherwise show up in the next.
        forget();
        ASSERT_TRUE(gxtest::tapNode(layer->content()));
        const Heard h = heard();
        EXPECT_EQ(h.pages, c.expected.pages);
        EXPECT_EQ(h.links, c.expected.links);
        EXPECT_EQ(h.pictures, c.expected.pictures);
        EXPECT_EQ(h.lobby, c.expected.lobby);
        EXPECT_EQ(h.reward, c.expected.reward);
        EXPECT_EQ(layer->getParent(), scene());
        layer->removeFromParent();
    }
}

TEST_F(ActivityTest, PopupRunsItsActivityAndAlwaysCloses) {
    add(1, 2);
    add(1, 4);
    plaza_layers::clearLayerMakers();
    RegisterCommerceLayers();
    auto* popup =
        dynamic_cast<ActiveContentLayer*>(plaza_layers::makeLayer(plaza_layers::kActivityContent, {0, 2}));
    ASSERT_NE(popup, nullptr);
    // The makers are a shared registry, so they are emptied again once the pop-up exists and do
    // not reach other tests.
    plaza_layers::clearLayerMakers();
    scene()->addChild(popup);
    EXPECT_EQ(popup->index(), 0);
    EXPECT_EQ(popup->exitButton()->getAnchorPoint(), gx::Vec2(1, 1));
    // The expected spot is the content's top right corner, counted from its centre: content at
    // (400, 300) sized 200 by 100 puts the button at (500, 350).
    const gx::Vec2 at = popup->content()->getPosition();
    const gx::Size size = popup->content()->getContentSize();
    EXPECT_EQ(popup->exitButton()->getPosition(), gx::Vec2(at.x + size.width / 2, at.y + size.height / 2));
    EXPECT_EQ(picturesAsked("tips/0.png"), 1u);

    // The handler takes the pop-up out of the scene, so popup is not used after this call.
    popup->menuContent(popup->content(), gx::ui::TouchEventType::ENDED);
    EXPECT_TRUE(childrenOf<ActiveContentLayer>(scene()).empty());
    ASSERT_EQ(posted(1).size(), 1u);
    EXPECT_EQ(posted(1)[0].argument, 1);

    // An index that names no activity runs nothing but still closes; the exit button closes too.
    for (bool viaExit : {false, true}) {
        ActiveContentLayer* other = ActiveContentLayer::create();
        ASSERT_NE(other, nullptr);
        scene()->addChild(other);
        // Index 5 lies past the two entries. The exit case uses the valid index 1, whose utp 4
        // would post argument 3 if leaving ran the action.
        other->SetContentInfo(viaExit ? 1 : 5, 2);
        if (viaExit)
            other->menuExit(other->exitButton(), gx::ui::TouchEventType::ENDED);
        else
            other->menuContent(other->content(), gx::ui::TouchEventType::ENDED);
        EXPECT_TRUE(childrenOf<ActiveContentLayer>(scene()).empty());
    }
    // The one message is still that of the first pop-up, so neither of the later two posted
    // anything.
    EXPECT_EQ(posted(1).size(), 1u);
}

} // namespace
