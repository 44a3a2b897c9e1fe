// The bag: the prop list and its grid, showing and using props, the open-prop reply; the quick-buy popup.
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/widgets/edit_box.h"
#include "lobby/plaza_layers.h"
#include "lobby/prop_scene.h"
#include "lobby/quick_buy_layer.h"
#include "lobby/reward_gift_layer.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"
#include "tests/support/layout_check.h"

namespace {

// Tests run the bag on a bare scene, without the lobby. Replies are fed in by number through
// deliver, and what the bag sends out is read back through requestsTo for server queries and
// posted for the messages meant for the lobby. The prop table and the owned props live in the
// shared state, so they are emptied before and after each test.
class PropTest : public commercetest::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        state()->m_UserPropMap.clear();
        state()->m_BasePropMap.clear();
        // Use types 0 to 3 on props 20 to 23; prop 22 leads to prize 7.
        for (int tp = 0; tp <= 3; ++tp) {
            tagBasePropItem prop{};
            prop.ID = 20 + tp;
            prop.tp = tp;
            // Prop 22 alone gets a prize id. The others keep 0, so a 7 seen in a posted message
            // can have come from no other prop.
            prop.ExID = tp == 2 ? 7 : 0;
            std::snprintf(prop.Name, sizeof prop.Name, "Prop%d", tp);
            std::snprintf(prop.Describe, sizeof prop.Describe, "About %d", tp);
            std::snprintf(prop.ImgPath, sizeof prop.ImgPath, "prop/%d.png", 20 + tp);
            state()->m_BasePropMap[static_cast<uint16_t>(20 + tp)] = prop;
        }
        // The reply tests count from these two amounts: adding -100 to 1000 must give 900, and
        // adding 5 to 3 must give 8.
        state()->m_UserData.lScore = 1000;
        state()->m_UserData.dwTickets = 3;
    }
    void TearDown() override {
        state()->m_UserPropMap.clear();
        state()->m_BasePropMap.clear();
        CommerceTest::TearDown();
    }
    PropScene* open() {
        PropScene* layer = PropScene::create();
        // An ASSERT macro returns without a value and so cannot stand in a function that returns a
        // pointer. The check is an EXPECT, and the null case is guarded by hand.
        EXPECT_NE(layer, nullptr);
        if (layer) scene()->addChild(layer);
        return layer;
    }
    // The player owns one each of props 20 to 23 and three of 99, unknown to the prop table.
    void ownAll(PropScene*) {
        // The bag must already be open, since its grid is filled when this reply arrives. Five
        // different props make two rows.
        deliver(1, R"({"PropList":[{"PropID":20,"PropCount":1},{"PropID":21,"PropCount":1},
                    {"PropID":22,"PropCount":1},{"PropID":23,"PropCount":1},{"PropID":99,"PropCount":3}]})");
    }
    // Finds the button whose tag is the prop id, or null if the grid does not show that prop.
    // Hidden slots are skipped: with five props in rows of four, the second row has one slot in
    // use and three hidden.
    gx::ui::Widget* slotButton(PropScene* layer, int propId) {
        for (gx::ui::Widget* row : layer->grid()->getItems())
            for (int i = 0; i < PropScene::kPerRow; ++i) {
                gx::Node* slot = TLSeekNodeByName(row, "Item" + std::to_string(i));
                gx::Node* button = TLSeekNodeByName(slot, "BtnBuy");
                if (slot->isVisible() && button && button->getTag() == propId)
                    return dynamic_cast<gx::ui::Widget*>(button);
            }
        return nullptr;
    }
    void show(PropScene* layer, int propId) {
        gx::ui::Widget* button = slotButton(layer, propId);
        // A failed ASSERT here leaves this helper but not the test that called it, so the prop id
        // is added to the message to tell which call failed.
        ASSERT_NE(button, nullptr) << propId;
        layer->menuShowProp(button, gx::ui::TouchEventType::ENDED);
    }
    // Calls the handler directly instead of tapping, so it works even while the button is hidden.
    // That is how the tests try to use props that offer no use button.
    void use(PropScene* layer) { layer->menuUseProp(layer->useButton(), gx::ui::TouchEventType::ENDED); }
    // Counts all open requests since the test began, so the expected number grows through a test
    // and is not reset between props.
    size_t openRequests() { return requestsTo("/api/QueryOpenProp?").size(); }
};

TEST_F(PropTest, LayoutsHoldEveryNameTheirScreensBind) {
    std::vector<gxtest::NameLookup> names = {gxtest::seek("ExitProp"),
                                             gxtest::seek("ExchengeList/SubItem"),
                                             gxtest::seek("DescribePanel/bg"),
                                             gxtest::seek("DescribePanel/PropTitle"),
                                             gxtest::seek("DescribePanel/PropDescribe"),
                                             gxtest::seek("DescribePanel/ImageIcon"),
                                             gxtest::seek("DescribePanel/Text_PW"),
                                             gxtest::seek("DescribePanel/ButtonUse"),
                                             gxtest::seek("DescribePanel/BtnUnUse")};
    // Four slots with four names each add sixteen lookups to the nine above.
    for (int i = 0; i < 4; ++i)
        for (const char* name : {"BtnBuy", "Count", "Title", "ItemIcon"})
            names.push_back(gxtest::seek("SubItem/Item" + std::to_string(i) + "/" + name));
    EXPECT_TRUE(gxtest::layoutHasNames(PropScene::kLayoutFile, names));
    EXPECT_TRUE(gxtest::layoutHasNames(QuickBuyLayer::kLayoutFile,
                                       {gxtest::seek("bg"), gxtest::seek("ImageItem"),
                                        gxtest::seek("ButtonExit"), gxtest::seek("ButtonBuy")}));
}

TEST_F(PropTest, PropListFillsTheTableAndTheGridFourToARow) {
    PropScene* layer = open();
    // Opening the bag is enough to ask for the list; no tap is needed.
    const auto asked = requestsTo("/api/QueryUserProp?userID=7001&sessionID=" + std::string(kDigest));
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(layer->describePanel()->isVisible());

    // The entries are out of order and prop 23 comes twice, with counts 4 and 9. Six entries must
    // therefore become five owned props, with 4 kept for prop 23.
    deliver(
        1,
        R"({"PropList":[{"PropID":23,"PropCount":4},{"PropID":20,"PropCount":1},{"PropID":23,"PropCount":9},
                  {"PropID":21,"PropCount":2},{"PropID":99,"PropCount":6},{"PropID":22,"PropCount":5}]})");
    const auto& owned = state()->m_UserPropMap;
    ASSERT_EQ(owned.size(), 5u);
    EXPECT_EQ(owned.at(23).Count, 4); // the first entry of a prop wins

    const auto& rows = layer->grid()->getItems();
    ASSERT_EQ(rows.size(), 2u);
    // The grid follows the prop id, not the order of the reply.
    const int order[] = {20, 21, 22, 23, 99};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Cell i is slot i % 4 of row i / 4. For i = 4 that is Item0 of the second row, which
        // holds prop 99; cells 5 to 7 exist in the layout but stay hidden.
        gx::Node* slot = TLSeekNodeByName(rows[i / 4], "Item" + std::to_string(i % 4));
        ASSERT_EQ(slot->isVisible(), i < 5);
        if (i >= 5) continue;
        gx::ui::Widget* button = in<gx::ui::Widget>(slot, "BtnBuy");
        EXPECT_EQ(button->getTag(), order[i]);
        // The button is fully transparent yet still takes touches, so the slot's picture and texts
        // show through it.
        EXPECT_EQ(button->getOpacity(), 0);
        EXPECT_TRUE(button->isTouchEnabled());
        EXPECT_EQ(in<gx::ui::TextAtlas>(slot, "Count")->getString(),
                  std::to_string(owned.at(order[i]).Count));
        // Prop 99 has no entry in the prop table, so its title is empty, while its count still
        // comes from the reply.
        EXPECT_EQ(in<gx::ui::Text>(slot, "Title")->getString(), i < 4 ? "Prop" + std::to_string(i) : "");
    }

    // A reply without data empties both.
    deliver(1, "");
    EXPECT_TRUE(state()->m_UserPropMap.empty());
    EXPECT_TRUE(layer->grid()->getItems().empty());
}

TEST_F(PropTest, ShowingAPropFillsThePanelByItsUseType) {
    PropScene* layer = open();
    ownAll(layer);
    struct Case {
        int prop;
        bool use, key;
        std::string title;
    };
    // Type 0 offers no use button, types 1 and 2 offer one, and type 3 also needs a key box. The
    // cases run on one panel, so each must undo what the one before it set.
    for (const Case& c : {Case{20, false, false, "Prop0"}, Case{21, true, false, "Prop1"},
                          Case{22, true, false, "Prop2"}, Case{23, true, true, "Prop3"}}) {
        SCOPED_TRACE(c.prop);
        show(layer, c.prop);
        gx::Node* panel = layer->describePanel();
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(layer->useButton()->getTag(), c.prop);
        EXPECT_EQ(layer->useButton()->isVisible(), c.use);
        EXPECT_EQ(in<gx::ui::Text>(panel, "PropTitle")->getString(), c.title);
        EXPECT_EQ(TLSeekNodeByName(panel, "Text_PW")->isVisible(), c.key);
        EXPECT_EQ(layer->keyBox() != nullptr, c.key);
    }
    // Showing the key prop again replaces its box rather than adding one.
    layer->keyBox()->typeText("12");
    show(layer, 23);
    EXPECT_EQ(TLSeekNodeByName(layer->describePanel(), "Text_PW")->getChildren().size(), 1u);
    EXPECT_EQ(layer->keyBox()->getText(), "");
    EXPECT_EQ(layer->keyBox()->getInputMode(), gx::ui::EditBox::InputMode::NUMERIC);

    // An unknown prop opens the panel but nothing in it, and cannot be used: not even what the key
    // prop shown before it left there.
    show(layer, 99);
    EXPECT_TRUE(layer->describePanel()->isVisible());
    EXPECT_EQ(layer->useButton()->getTag(), 99);
    EXPECT_EQ(in<gx::ui::Text>(layer->describePanel(), "PropTitle")->getString(), "");
    EXPECT_EQ(in<gx::ui::Text>(layer->describePanel(), "PropDescribe")->getString(), "");
    EXPECT_FALSE(TLSeekNodeByName(layer->describePanel(), "ImageIcon")->isVisible());
    EXPECT_FALSE(layer->useButton()->isVisible());
    EXPECT_FALSE(TLSeekNodeByName(layer->describePanel(), "Text_PW")->isVisible());
    EXPECT_EQ(layer->keyBox(), nullptr);
    // A known prop after it shows its picture again.
    show(layer, 21);
    EXPECT_TRUE(TLSeekNodeByName(layer->describePanel(), "ImageIcon")->isVisible());
    // Using the unknown prop must cause neither an open request nor the message that leads to the
    // exchange, even when the handler is called with the button hidden.
    show(layer, 99);
    use(layer);
    EXPECT_EQ(openRequests(), 0u);
    EXPECT_TRUE(posted(2).empty());

    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer->describePanel(), "BtnUnUse")));
    EXPECT_FALSE(layer->describePanel()->isVisible());
}

// The four use types are tried one after another on the same bag. Requests and posted messages add
// up along the way, so each count below includes the earlier steps.
TEST_F(PropTest, UsingAPropFollowsItsUseType) {
    PropScene* layer = open();
    ownAll(layer);

    show(layer, 20); // not usable
    use(layer);
    // Using a prop that has no use still closes the panel; it just sends nothing.
    EXPECT_FALSE(layer->describePanel()->isVisible());
    EXPECT_EQ(openRequests(), 0u);

    show(layer, 21); // opened on the server with no key
    use(layer);
    auto sent = requestsTo("/api/QueryOpenProp?");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(
        sent[0].url.find("QueryOpenProp?userID=7001&sessionID=" + std::string(kDigest) + "&propID=21&key="),
        std::string::npos);
    // The address ends right after "key=", so the parameter is sent with an empty value rather
    // than left out.
    EXPECT_EQ(sent[0].url.back(), '=');

    show(layer, 22); // the lobby goes to the exchange at the prop's prize; the bag closes nothing itself
    use(layer);
    ASSERT_EQ(posted(2).size(), 1u);
    // The argument is the ExID of prop 22, not the prop's own id.
    EXPECT_EQ(posted(2)[0].argument, 7);
    EXPECT_TRUE(posted(1).empty());
    // The bag is still in the scene and has not posted message 1 either. Leaving it is up to
    // whoever receives message 2.
    EXPECT_EQ(layer->getParent(), scene());

    show(layer, 23); // a key is needed
    use(layer);
    // With an empty key box the player gets a banner and no request goes out: the count stays at
    // the one sent for prop 21.
    EXPECT_EQ(bannerTexts(), std::vector<std::string>{state()->language("inputPassWord")});
    EXPECT_EQ(openRequests(), 1u);
    show(layer, 23);
    // Showing a key prop makes a new box, so keyBox() is asked for again after show and not kept
    // from before.
    layer->keyBox()->typeText("1234");
    use(layer);
    sent = requestsTo("/api/QueryOpenProp?");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].url.find("&propID=23&key=1234"), std::string::npos) << sent[1].url;
}

TEST_F(PropTest, OpenPropReplyAddsTheAmountsAndAnnouncesThem) {
    PropScene* layer = open();
    ownAll(layer);
    // Taken after opening, so the query made on opening is not mistaken for the one the reply must
    // cause.
    const size_t listQueries = requestsTo("/api/QueryUserProp?").size();

    // The amounts are differences, not new totals, and may be negative: the score goes from 1000
    // to 900 and the tickets from 3 to 8.
    deliver(9, R"({"ErrorCode":0,"AddScore":-100,"AddModel":5,"nPropID":21,"SucessMsg":"Opened"})");
    EXPECT_EQ(state()->m_UserData.lScore, 900);
    EXPECT_EQ(state()->m_UserData.dwTickets, 8u);
    EXPECT_EQ(posted(3).size(), 1u);
    const auto gifts = childrenOf<GiftLayer>(scene());
    // The gift popup is a child of the scene, not of the bag, and its title names the five tickets
    // gained.
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(in<gx::ui::Text>(gifts[0], "ItemTitle")->getString(),
              "5 " + std::string(state()->language("NameModel")));
    // A successful open asks for the list once more, as the owned counts may have changed on the
    // server.
    EXPECT_EQ(requestsTo("/api/QueryUserProp?").size(), listQueries + 1);

    // A key prop confirms with the server's text in a box on the bag instead.
    deliver(9, R"({"ErrorCode":0,"AddScore":50,"AddModel":0,"nPropID":23,"SucessMsg":"Opened"})");
    EXPECT_EQ(state()->m_UserData.lScore, 950);
    EXPECT_EQ(childrenOf<GiftLayer>(scene()).size(), 1u);
    ASSERT_EQ(boxes(layer).size(), 1u);
    EXPECT_EQ(boxes(layer)[0]->text(), "Opened");
    EXPECT_EQ(boxes(layer)[0]->style(), DLG_STYLE_ONE_BUTTON);
}

// Both amounts are clamped when added. A plain sum would overflow the signed score, and the
// unsigned tickets would wrap round to a huge number.
TEST_F(PropTest, OpenPropAmountsStopAtTheLimitsOfTheirFields) {
    open();
    state()->m_UserData.lScore = std::numeric_limits<int64_t>::max() - 10;
    // The score has room for 10 and is given 100, so it stops at the maximum. The tickets would go
    // from 3 to -7 and stop at 0.
    deliver(9, R"({"ErrorCode":0,"AddScore":100,"AddModel":-10,"nPropID":21})");
    EXPECT_EQ(state()->m_UserData.lScore, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(state()->m_UserData.dwTickets, 0u);
}

TEST_F(PropTest, RefusedOpenShowsTheServersTextAndChangesNothing) {
    PropScene* layer = open();
    ownAll(layer);
    const size_t listQueries = requestsTo("/api/QueryUserProp?").size();
    // An error code, a missing error code and an empty body all count as refusals. The second
    // matters most: a reply must state ErrorCode 0 to be taken as a success, even when it carries
    // amounts.
    for (const char* reply : {R"({"ErrorCode":3,"ErrorMsg":"No","AddScore":100,"AddModel":1})",
                              R"({"ErrorMsg":"No","AddScore":100,"AddModel":1})", ""}) {
        SCOPED_TRACE(reply);
        deliver(9, reply);
    }
    EXPECT_EQ(state()->m_UserData.lScore, 1000);
    EXPECT_EQ(state()->m_UserData.dwTickets, 3u);
    // Two banners for three replies: the empty body has no text to show.
    EXPECT_EQ(bannerTexts(), (std::vector<std::string>{"No", "No"}));
    EXPECT_TRUE(childrenOf<GiftLayer>(scene()).empty());
    EXPECT_TRUE(posted(3).empty());
    // A refusal does not ask for the list again, and the five owned props stay as they were.
    EXPECT_EQ(requestsTo("/api/QueryUserProp?").size(), listQueries);
    EXPECT_EQ(state()->m_UserPropMap.size(), 5u);
}

TEST_F(PropTest, NicknameReplyAndClosing) {
    PropScene* layer = open();
    deliver(8, R"({"Ret":1,"Describe":"Name changed"})");
    // This box is looked for in the scene, unlike the key prop's box, which sits on the bag.
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0]->text(), "Name changed");
    EXPECT_EQ(boxes()[0]->style(), DLG_STYLE_TWO_BUTTONS);

    // The box goes first so that it cannot take the tap meant for the exit button.
    boxes()[0]->removeFromParent();
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(layer, "ExitProp")));
    ASSERT_EQ(posted(1).size(), 1u);
    // Closing is a request to the lobby: the bag posts message 1 with argument 0.
    EXPECT_EQ(posted(1)[0].argument, 0);

    // The registry is shared between tests, so it is emptied before the check, to be sure the
    // maker comes from this registration, and again after it.
    plaza_layers::clearLayerMakers();
    RegisterCommerceLayers();
    EXPECT_NE(dynamic_cast<PropScene*>(plaza_layers::makeLayer(plaza_layers::kProps)), nullptr);
    plaza_layers::clearLayerMakers();
}

TEST_F(PropTest, QuickBuyTakesItsItemFromReply12) {
    QuickBuyLayer* popup = QuickBuyLayer::create();
    ASSERT_NE(popup, nullptr);
    scene()->addChild(popup);
    struct Case {
        const char* reply;
        int tag;
    };
    // The item id may come as text or as a number, and a missing one gives 0. All three replies go
    // to the same popup, so the middle case also shows that 42 is not left over from the first.
    for (const Case& c : {Case{R"({"VIPItemID":"42","VIPItemImg":"vip/42.png"})", 42}, Case{R"({})", 0},
                          Case{R"({"VIPItemID":17})", 17}}) {
        SCOPED_TRACE(c.reply);
        deliver(12, c.reply);
        EXPECT_EQ(popup->buyButton()->getTag(), c.tag);
    }
    // The popup opens with an animation. Time is moved past it so that the buttons are in place
    // for the taps.
    m_stage.advance(0.5); // the pop-in
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(popup, "ButtonBuy")));
    // Tapping buy leaves the popup open; the exit button takes it away, after which its pointer is
    // not used again.
    EXPECT_EQ(popup->getParent(), scene());
    ASSERT_TRUE(gxtest::tapNode(TLSeekNodeByName(popup, "ButtonExit")));
    EXPECT_TRUE(childrenOf<QuickBuyLayer>(scene()).empty());

    gx::Scene* own = QuickBuyLayer::createScene();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(childrenOf<QuickBuyLayer>(own).size(), 1u);
}

} // namespace
