// The shop, the quick offer, the pay-way chooser and the share panel.
#include <cstring>
#include <string>
#include <vector>

#include "core/services/pay_handle.h"
#include "engine/widgets/scroll_view.h"
#include "lobby/pay_select_layer.h"
#include "lobby/plaza_layers.h"
#include "lobby/quick_recharge_layer.h"
#include "lobby/quick_share_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// Starts each test from an empty shop list and an empty PayType. The screens show their rows as
// soon as create() returns, so a test calls fillShop before it makes one; orders() then reads back
// what the taps sent.
class ShopTest : public commercetest::CommerceTest {
protected:
    void SetUp() override {
        // Runs before the two resets, so nothing the base sets up can overwrite them.
        CommerceTest::SetUp();
        state()->m_ShopList.clear();
        // With an empty pay type a tap on Buy opens the chooser; "IOS" orders at once. Tests that
        // don't set it take the chooser route.
        state()->m_BaseConfig.PayType = "";
    }
    void TearDown() override {
        state()->m_ShopList.clear();
        CommerceTest::TearDown();
    }
    // Items with ids 101, 102, ...; every second one hot, the first with a reward badge.
    void fillShop(int count) {
        for (int i = 0; i < count; ++i) {
            tagShopItem item{};
            // Ids start at 101 so that they can't be mistaken for a row index: an expected 102
            // proves that the id was used.
            item.ID = 101 + i;
            item.Price = 6 * (i + 1);
            // Even rows get 1, row 1 gets -1 and later odd rows get 0. The -1 is there because it
            // is non-zero and must still hide the hot mark, which a plain test for non-zero would
            // get wrong.
            item.HotFlag = i % 2 == 0 ? 1 : (i == 1 ? -1 : 0);
            std::snprintf(item.Describe, sizeof item.Describe, "Pack %d", i);
            std::snprintf(item.ImgPath, sizeof item.ImgPath, "shop/%d.png", i);
            // The other items keep the empty Rewards that item{} gave them, and their rows must
            // hide the badge.
            if (i == 0) std::strcpy(item.Rewards, "+10%");
            state()->m_ShopList.push_back(item);
        }
    }
    // Every create-order request so far, as "<propID>/<payWay>".
    std::vector<std::string> orders() {
        // Builds one entry per request, in the order requestsTo returns them, so back() is the
        // latest. A URL with propID=102 and payWay=3 gives "102/3".
        std::vector<std::string> out;
        for (const auto& r : requestsTo("/api/CreateOrder?")) {
            auto value = [&](const char* key) {
                const size_t at = r.url.find(key);
                // A missing parameter becomes "?", so the comparison fails with a readable value
                // instead of substr throwing.
                if (at == std::string::npos) return std::string("?");
                const size_t start = at + std::strlen(key);
                // The value ends at the next '&'. For the last parameter find returns npos, and
                // npos - start is still far longer than the rest, so substr takes all up to the
                // end.
                return r.url.substr(start, r.url.find('&', start) - start);
            };
            out.push_back(value("propID=") + "/" + value("payWay="));
        }
        return out;
    }
    // The payment's waiting overlay swallows every touch; later taps of a test need it gone.
    void dropPaymentOverlay() { scene()->removeChildByTag(kLoadingOverlayTag); }
    // Sends the press without a release, to tell handlers that act on touch-down from those that
    // act on release. The touch stays down, so the caller has to end it with touchCancel.
    static void touchBeganOn(gx::Node* node) {
        const gx::Size& size = node->getContentSize();
        gxtest::touchDown(node->convertToWorldSpace(gx::Vec2(size.width / 2, size.height / 2)));
    }
};

// The screens find their nodes by name at run time, so a node renamed in a layout would go
// unnoticed by the compiler. This test checks the names against the layout files themselves.
TEST_F(ShopTest, LayoutsHoldEveryNameTheirScreensBind) {
    EXPECT_TRUE(gxtest::layoutHasNames(ShopLayer::kLayoutFile,
                                       {gxtest::seek("Button_close"), gxtest::seek("ShopList/SubItem/BtnBuy"),
                                        gxtest::seek("SubItem/Text_price"), gxtest::seek("SubItem/Title"),
                                        gxtest::seek("SubItem/ItemIcon"), gxtest::seek("SubItem/HotFlag"),
                                        gxtest::seek("SubItem/Image_yj/price")}));
    EXPECT_TRUE(gxtest::layoutHasNames(BuySelectLayer::kLayoutFile,
                                       {gxtest::seek("Button_weixin"), gxtest::seek("Button_zhifubao"),
                                        gxtest::seek("Button_close"), gxtest::seek("Text_name"),
                                        gxtest::seek("Text_price")}));
    std::vector<gxtest::NameLookup> offer = {gxtest::seek("Button_shop"), gxtest::seek("Button_fenxiang"),
                                             gxtest::seek("Button_close")};
    // The same five names occur in each panel, so each is looked up under its panel; a bare
    // "BtnBuy" would pass with just one panel in place. This adds 15 lookups to the three buttons.
    for (const char* panel : {"Panel_0", "Panel_1", "Panel_2"})
        for (const char* name : {"BtnBuy", "price", "Title", "ItemIcon", "HotFlag"})
            offer.push_back(gxtest::seek(std::string(panel) + "/" + name));
    EXPECT_TRUE(gxtest::layoutHasNames(QuickRechageLayer::kLayoutFile, offer));
    EXPECT_TRUE(gxtest::layoutHasNames(QuickFenxiangLayer::kLayoutFile,
                                       {gxtest::seek("Button_share"), gxtest::seek("Button_close")}));
}

TEST_F(ShopTest, ShopListsEveryItemAndTheQuickOfferTheFirstThree) {
    struct Case {
        int items;
        size_t rows;
        int offers;
    };
    // An empty shop, one with fewer items than the offer has panels, and one with more: 5 items
    // give 5 shop rows but 3 offers.
    for (const Case& c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{5, 5, 3}}) {
        SCOPED_TRACE(c.items);
        // fillShop appends, so without this the second case would hold items left from an earlier
        // one.
        state()->m_ShopList.clear();
        fillShop(c.items);

        ShopLayer* shop = ShopLayer::create();
        ASSERT_NE(shop, nullptr);
        ASSERT_NE(shop->list(), nullptr);
        EXPECT_EQ(shop->list()->getItems().size(), c.rows);

        QuickRechageLayer* offer = QuickRechageLayer::create();
        ASSERT_NE(offer, nullptr);
        int shown = 0;
        for (int i = 0; i < QuickRechageLayer::kOffers; ++i) {
            gx::Node* panel = TLSeekNodeByName(offer, "Panel_" + std::to_string(i));
            // Panels without an item must still exist; they are hidden, not removed. With 2 items
            // Panel_2 is found but not counted.
            ASSERT_NE(panel, nullptr);
            if (panel->isVisible()) ++shown;
        }
        EXPECT_EQ(shown, c.offers);
        // The way out stays whatever the shop holds.
        for (const char* name : {"Button_shop", "Button_fenxiang", "Button_close"})
            EXPECT_TRUE(TLSeekNodeByName(offer, name)->isVisible()) << name;
    }
}

TEST_F(ShopTest, ShopRowsShowPriceTitleHotMarkAndBadge) {
    fillShop(3); // hot flags 1, -1, 1; a badge on the first only
    ShopLayer* shop = ShopLayer::create();
    ASSERT_NE(shop, nullptr);
    const auto& rows = shop->list()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    // The expected price is the part of the format before "%s" followed by the number, so the
    // check holds only while the format has nothing after "%s".
    const std::string yuan = state()->language("fmt_price");
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The buy button carries the item id as its tag: 101 on the first row, 103 on the third.
        EXPECT_EQ(in<gx::ui::Widget>(rows[i], "BtnBuy")->getTag(), static_cast<int>(101 + i));
        EXPECT_EQ(in<gx::ui::Text>(rows[i], "Text_price")->getString(),
                  yuan.substr(0, yuan.find("%s")) + std::to_string(6 * (i + 1)));
        EXPECT_EQ(in<gx::ui::Text>(rows[i], "Title")->getString(), "Pack " + std::to_string(i));
        // Row 1 is the one with the flag -1.
        EXPECT_EQ(TLSeekNodeByName(rows[i], "HotFlag")->isVisible(), i != 1);
        EXPECT_EQ(TLSeekNodeByName(rows[i], "Image_yj")->isVisible(), i == 0);
    }
    // Looks for "price" inside the badge, so that no other node of the row can answer to the name.
    EXPECT_EQ(in<gx::ui::Text>(TLSeekNodeByName(rows[0], "Image_yj"), "price")->getString(), "+10%");

    QuickRechageLayer* offer = QuickRechageLayer::create();
    gx::Node* first = TLSeekNodeByName(offer, "Panel_0");
    // The offer draws its price from an atlas, so the string differs from the fmt_price text of
    // the shop rows.
    EXPECT_EQ(in<gx::ui::TextAtlas>(first, "price")->getString(), ".6/0");
    EXPECT_EQ(in<gx::ui::Text>(first, "Title")->getString(), "Pack 0");
    EXPECT_FALSE(TLSeekNodeByName(TLSeekNodeByName(offer, "Panel_1"), "HotFlag")->isVisible());
}

TEST_F(ShopTest, BuyingOnIosGoesToTheStoreAtOnceElseThroughTheChooser) {
    fillShop(2);
    struct Case {
        const char* payType;
        bool fromOffer;
    };
    // Both pay types are tried from both screens, as each screen has its own Buy buttons.
    for (const Case& c : {Case{"IOS", false}, Case{"IOS", true}, Case{"", false}, Case{"", true}}) {
        SCOPED_TRACE(std::string(c.payType) + (c.fromOffer ? " offer" : " shop"));
        // Set before the screen is made and before the tap, so the case holds whichever of the two
        // moments reads it.
        state()->m_BaseConfig.PayType = c.payType;
        // Requests pile up over the cases, so each is measured against the count before it: 0, 1,
        // 2 and 2.
        const size_t before = orders().size();
        gx::Node* screen = c.fromOffer ? static_cast<gx::Node*>(QuickRechageLayer::create())
                                       : static_cast<gx::Node*>(ShopLayer::create());
        ASSERT_NE(screen, nullptr);
        scene()->addChild(screen);
        // The second row or panel, so the expected item is 102 at price 12 and a handler stuck on
        // the first item would fail.
        gx::Node* row = c.fromOffer ? TLSeekNodeByName(screen, "Panel_1")
                                    : static_cast<ShopLayer*>(screen)->list()->getItems()[1];
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(row, "BtnBuy")));
        dropPaymentOverlay();

        // The chooser is looked for among the screen's own children, not the scene's.
        const auto choosers = childrenOf<BuySelectLayer>(screen);
        if (std::string(c.payType) == "IOS") {
            EXPECT_TRUE(choosers.empty());
            ASSERT_EQ(orders().size(), before + 1);
            // The direct route sends pay way 3; the chooser's two buttons send 1 and 2.
            EXPECT_EQ(orders().back(), "102/3");
        } else {
            EXPECT_EQ(orders().size(), before);
            ASSERT_EQ(choosers.size(), 1u);
            EXPECT_EQ(choosers[0]->item().ID, 102);
            EXPECT_EQ(in<gx::ui::Text>(choosers[0], "Text_name")->getString(), "Pack 1");
            // The chooser shows the bare number, without the currency format of the shop rows.
            EXPECT_EQ(in<gx::ui::Text>(choosers[0], "Text_price")->getString(), "12");
        }
        // Takes the open chooser away with the screen, so neither can catch the next case's tap.
        screen->removeFromParent();
    }
}

TEST_F(ShopTest, ChooserPaysOnReleaseAndClosesOnTouch) {
    fillShop(1);
    ShopLayer* shop = ShopLayer::create();
    scene()->addChild(shop);
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(shop->list()->getItems()[0], "BtnBuy")));
    ASSERT_EQ(childrenOf<BuySelectLayer>(shop).size(), 1u);
    // A plain pointer, valid only while the shop holds the chooser. It must not be used after the
    // press on close below.
    BuySelectLayer* chooser = childrenOf<BuySelectLayer>(shop)[0];

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(chooser, "Button_weixin")));
    dropPaymentOverlay();
    // The two orders go out on separate workers: the second is sent once the first has been seen.
    ASSERT_TRUE(m_http.waitForRequests("/api/CreateOrder?", 1));
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(chooser, "Button_zhifubao")));
    dropPaymentOverlay();
    EXPECT_EQ(orders(), (std::vector<std::string>{"101/1", "101/2"}));
    // Paying leaves the chooser open, which is why the second pay button could be tapped at all.
    EXPECT_EQ(childrenOf<BuySelectLayer>(shop).size(), 1u);

    // A press on a pay button alone buys nothing; a press on close is enough to close.
    touchBeganOn(TLSeekNodeByName(chooser, "Button_weixin"));
    // Ends the press without a release, so the button never gets its completed tap.
    gxtest::touchCancel(gx::Vec2(0, 0));
    EXPECT_EQ(orders().size(), 2u);
    touchBeganOn(TLSeekNodeByName(chooser, "Button_close"));
    EXPECT_TRUE(childrenOf<BuySelectLayer>(shop).empty());
    // The pressed button is gone by now, but the touch is still down and has to be ended.
    gxtest::touchCancel(gx::Vec2(0, 0));
}

TEST_F(ShopTest, ChooserKeepsItsOwnCopyOfTheItem) {
    fillShop(1);
    BuySelectLayer* chooser = BuySelectLayer::create(state()->m_ShopList.front());
    ASSERT_NE(chooser, nullptr);
    scene()->addChild(chooser);
    // Destroys the item that create() was given. A chooser holding a reference to it would now
    // read freed memory; with its own copy it still orders 101.
    state()->m_ShopList.clear();
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(chooser, "Button_weixin")));
    EXPECT_EQ(orders(), std::vector<std::string>{"101/1"});
}

TEST_F(ShopTest, OfferButtonsReplaceTheOfferOnItsParent) {
    fillShop(3);
    struct Case {
        const char* button;
        bool shop, share;
    };
    for (const Case& c : {Case{"Button_shop", true, false}, Case{"Button_fenxiang", false, true},
                          Case{"Button_close", false, false}}) {
        SCOPED_TRACE(c.button);
        // A new parent for each case starts the counts at zero and shows that the new layer goes
        // to the offer's parent, not to the scene or under the offer.
        gx::Node* parent = gx::Node::create();
        scene()->addChild(parent);
        QuickRechageLayer* offer = QuickRechageLayer::create();
        parent->addChild(offer);
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(offer, c.button)));
        EXPECT_TRUE(childrenOf<QuickRechageLayer>(parent).empty());
        EXPECT_EQ(childrenOf<ShopLayer>(parent).size(), c.shop ? 1u : 0u);
        EXPECT_EQ(childrenOf<QuickFenxiangLayer>(parent).size(), c.share ? 1u : 0u);
        parent->removeFromParent();
    }
}

TEST_F(ShopTest, OfferBuyForAnItemNoLongerInTheShopDoesNothing) {
    fillShop(2);
    QuickRechageLayer* offer = QuickRechageLayer::create();
    scene()->addChild(offer);
    // Item 102 now sits at index 0. A panel that remembered its position would sell 102 from
    // Panel_0, so the empty result shows that it goes by the item itself.
    state()->m_ShopList.pop_front(); // item 101 has gone
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(TLSeekNodeByName(offer, "Panel_0"), "BtnBuy")));
    EXPECT_TRUE(childrenOf<BuySelectLayer>(offer).empty());
    EXPECT_TRUE(orders().empty());
    // The chooser stays under the offer, which stays too.
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(TLSeekNodeByName(offer, "Panel_1"), "BtnBuy")));
    // Panel_1 still finds 102, although that item has moved from index 1 to 0.
    EXPECT_EQ(childrenOf<BuySelectLayer>(offer).size(), 1u);
    EXPECT_EQ(offer->getParent(), scene());
}

TEST_F(ShopTest, SharePanelSharesByShareTypeAndAlwaysMarksTheReward) {
    // A reference into the shared state, so every assignment through c is seen by the panel.
    tagBaseConfigValues& c = state()->m_BaseConfig;
    c.shareicon = "icon.png";
    c.sharetitle = "Title";
    c.sharetext = "Text";
    c.shareurl = "https://example.invalid/s";
    c.shareImg = "share.png";
    struct Case {
        int type;
        size_t links, pictures;
    };
    // Type 0 shares a link, 1 a picture, and 2 makes neither call, yet the reward is marked in all
    // three.
    for (const Case& k : {Case{0, 1, 0}, Case{1, 0, 1}, Case{2, 0, 0}}) {
        SCOPED_TRACE(k.type);
        c.shareType = k.type;
        // The flag and the recorded calls both outlive a case; left alone, the flag set by the
        // first would make the later ones pass unearned.
        state()->m_bShareRewardPending = false;
        m_host.clearCalls();
        QuickFenxiangLayer* panel = QuickFenxiangLayer::create();
        ASSERT_NE(panel, nullptr);
        scene()->addChild(panel);
        ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(panel, "Button_share")));
        // The panel removes itself on the tap, before anything reports back on the share.
        EXPECT_TRUE(childrenOf<QuickFenxiangLayer>(scene()).empty());
        EXPECT_TRUE(state()->m_bShareRewardPending);
        const auto links = m_host.callsOf(host::Call::Share);
        const auto pictures = m_host.callsOf(host::Call::ShareImage);
        // These stop the test on a wrong count, so that links[0] and pictures[0] below are never
        // read from an empty vector.
        ASSERT_EQ(links.size(), k.links);
        ASSERT_EQ(pictures.size(), k.pictures);
        if (k.links) {
            EXPECT_EQ(links[0].args, (std::vector<std::string>{"true", "icon.png", "Title", "Text",
                                                               "https://example.invalid/s"}));
        }
        if (k.pictures) {
            // The picture call passes the icon and the image but no title, text or address. Flags
            // are recorded as the text "true".
            EXPECT_EQ(pictures[0].args, (std::vector<std::string>{"true", "icon.png", "share.png", "true"}));
        }
    }
}

TEST_F(ShopTest, LobbyMakersOpenTheShopAndTheQuickOffer) {
    // Starts from an empty registry, so the layers made below can only come from
    // RegisterCommerceLayers.
    plaza_layers::clearLayerMakers();
    RegisterCommerceLayers();
    // The cast checks the exact kind behind the returned pointer; a null layer stays null through
    // it and fails too.
    EXPECT_NE(dynamic_cast<ShopLayer*>(plaza_layers::makeLayer(plaza_layers::kShop)), nullptr);
    EXPECT_NE(dynamic_cast<QuickRechageLayer*>(plaza_layers::makeLayer(plaza_layers::kQuickRecharge)),
              nullptr);
    // The makers are shared beyond this test, so they must not stay behind for the next one.
    plaza_layers::clearLayerMakers();
}

} // namespace
