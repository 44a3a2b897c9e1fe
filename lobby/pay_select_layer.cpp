/*
 * Lets the player choose how to pay for one shop item and passes the choice on to the payment
 * service. The item is stored at creation, shown by name and price, and its id is sent with the
 * pay way of the pressed button.
 */
#include "lobby/pay_select_layer.h"

#include <string>

#include "core/services/pay_handle.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "lobby/shop_ui.h"

// The item is copied in before init(), which already writes its name and price into the labels.
// Returns null when init() fails.
BuySelectLayer* BuySelectLayer::create(const tagShopItem& item) {
    auto* layer = new BuySelectLayer();
    layer->m_item = item;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool BuySelectLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("pay-way chooser: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    using shop_ui::seek;
    // A button missing from the layout is skipped, and the chooser still opens with the others.
    if (auto* b = seek<gx::ui::Widget>(root, "Button_weixin"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnWeiXin(s, t); });
    if (auto* b = seek<gx::ui::Widget>(root, "Button_zhifubao"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnZhifubao(s, t); });
    if (auto* b = seek<gx::ui::Widget>(root, "Button_close"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnSelectClose(s, t); });
    shop_ui::setLabel(root, "Text_name", m_item.Describe);
    shop_ui::setLabel(root, "Text_price", std::to_string(m_item.Price));
    return true;
}

// Common end of both pay buttons. It leaves the chooser open, so only the close button removes it
// from here.
void BuySelectLayer::requestPay(int payWay) { PayHandle::getInstance()->payRequest(m_item.ID, payWay); }

void BuySelectLayer::onBtnWeiXin(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) requestPay(PayHandle::PAY_WX);
}

void BuySelectLayer::onBtnZhifubao(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) requestPay(PayHandle::PAY_ALI);
}

void BuySelectLayer::onBtnSelectClose(gx::Ref*, gx::ui::TouchEventType type) {
    // Closing reacts at once, not on release, so a finger sliding off still closes the chooser.
    if (type == gx::ui::TouchEventType::BEGAN) removeFromParentAndCleanup(true);
}
