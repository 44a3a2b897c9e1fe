// The commerce screens reached from the lobby through their registered makers, and the lobby's routes
// between them (bag to exchange, activity to shop, exchange closing itself).
#include <cstring>
#include <string>

#include "engine/scene.h"
#include "lobby/activity_layers.h"
#include "lobby/exchange_scene.h"
#include "lobby/plaza_layers.h"
#include "lobby/plaza_scene.h"
#include "lobby/prop_scene.h"
#include "lobby/record_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shop_register.h"
#include "tests/support/commerce_fixture.h"
#include "tools/world/input.h"

namespace {

// Each test starts with the lobby on the stage, and screens are reached through it rather than
// created directly. What SetUp clears is cleared again in TearDown, because the registered makers
// and the lists held in the state could otherwise carry entries from one test into the next.
class LobbyRoutesTest : public commercetest::CommerceTest {
protected:
    void SetUp() override {
        CommerceTest::SetUp();
        // Clearing comes before registering, so the lobby finds just the makers that
        // RegisterCommerceLayers puts in.
        plaza_layers::clearLayerMakers();
        RegisterCommerceLayers();
        state()->m_ActiveList.clear();
        state()->m_BasePropMap.clear();
        state()->m_ExchangeMap.clear();
        m_stage.show(PlazaScene::createScene());
        m_stage.step();
    }
    void TearDown() override {
        plaza_layers::clearLayerMakers();
        state()->m_ActiveList.clear();
        state()->m_BasePropMap.clear();
        state()->m_ExchangeMap.clear();
        CommerceTest::TearDown();
    }
    // The lobby is the scene's first child. The result is null when there is no scene, no child or
    // a child of another type, which is why the tests assert on it before use.
    PlazaScene* plaza() {
        gx::Scene* s = m_stage.scene();
        return s && !s->getChildren().empty() ? dynamic_cast<PlazaScene*>(s->getChildren()[0]) : nullptr;
    }
    // Null means either that no page is open or that the open page is not a T, so a non-null
    // result also proves the type.
    template <class T> T* sub() { return plaza() ? dynamic_cast<T*>(plaza()->GetSubLayer()) : nullptr; }
};

TEST_F(LobbyRoutesTest, LobbyCommandsOpenTheCommerceScreens) {
    ASSERT_NE(plaza(), nullptr);
    // Each command is sent while the page of the one before is still open, so the checks also
    // cover one page taking the place of another.
    plaza()->onButtonCmd(PlazaScene::kCmdShop);
    EXPECT_NE(sub<ShopLayer>(), nullptr);
    plaza()->onButtonCmd(PlazaScene::kCmdExchange);
    EXPECT_NE(sub<ExchengeScene>(), nullptr);
    plaza()->onButtonCmd(PlazaScene::kCmdProps);
    EXPECT_NE(sub<PropScene>(), nullptr);
    plaza()->onButtonCmd(PlazaScene::kCmdActivity);
    EXPECT_NE(sub<ActiveLayer>(), nullptr);
    plaza()->onButtonCmd(PlazaScene::kCmdRecords);
    EXPECT_NE(sub<ZhangDanLayer>(), nullptr);
}

TEST_F(LobbyRoutesTest, ExchangePropLeadsFromTheBagToItsPrizesForm) {
    tagBasePropItem ticket{};
    ticket.ID = 30;
    ticket.tp = PropScene::kExchange;
    // This prize id must survive the whole route: from the bag's prop, through the lobby, to the
    // tag of the order form.
    ticket.ExID = 7;
    std::strcpy(ticket.Name, "Voucher");
    state()->m_BasePropMap[30] = ticket;

    plaza()->onButtonCmd(PlazaScene::kCmdProps);
    PropScene* bag = sub<PropScene>();
    ASSERT_NE(bag, nullptr);
    // The list reply fills the grid. Prop 30 is the one prop owned, so it sits in Item0 of the
    // first row.
    deliver(1, R"({"PropList":[{"PropID":30,"PropCount":1}]})");
    gx::Node* slot = TLSeekNodeByName(bag->grid()->getItems()[0], "Item0");
    bag->menuShowProp(TLSeekNodeByName(slot, "BtnBuy"), gx::ui::TouchEventType::ENDED);
    bag->menuUseProp(bag->useButton(), gx::ui::TouchEventType::ENDED);

    ExchengeScene* exchange = sub<ExchengeScene>();
    ASSERT_NE(exchange, nullptr);
    // The bag has left the lobby by now, so its pointer is not used from here on.
    EXPECT_TRUE(childrenOf<PropScene>(plaza()).empty());
    // The prize list arrives after the exchange has opened, so the page has to remember prize 7
    // until the reply lets it show the form.
    deliver(31, R"({"ErrorCode":0,"ExchangeConfig":[{"ID":7,"Name":"Watch","Price":0,"bShow":1,"ExTp":1}]})");
    EXPECT_TRUE(exchange->orderPanel()->isVisible());
    EXPECT_EQ(exchange->orderPanel()->getTag(), 7);

    // Its close button hands the page back to the lobby.
    exchange->orderPanel()->setVisible(false);
    exchange->menuExit(nullptr, gx::ui::TouchEventType::ENDED);
    EXPECT_EQ(plaza()->GetSubLayer(), nullptr);
}

TEST_F(LobbyRoutesTest, ShopActivityPopupSendsTheLobbyToTheShop) {
    tagActiveData offer{};
    offer.bjp = 1;
    offer.utp = 2;
    state()->m_ActiveList.push_back(offer);
    plaza()->ShowPopActive();
    const auto popups = childrenOf<ActiveContentLayer>(plaza());
    ASSERT_EQ(popups.size(), 1u);
    // Tapping the content of this entry (bjp 1, utp 2) must both remove the popup and open the
    // shop.
    popups[0]->menuContent(popups[0]->content(), gx::ui::TouchEventType::ENDED);
    EXPECT_TRUE(childrenOf<ActiveContentLayer>(plaza()).empty());
    EXPECT_NE(sub<ShopLayer>(), nullptr);
}

} // namespace
