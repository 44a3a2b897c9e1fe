/*
 * Lays the head of the shared shop list over a fixed set of panels and turns taps into a purchase
 * or a change of screen. init stores each shown item's ID in its buy button's tag, and onBtnBuy
 * searches the list for that ID again, so no item pointer is kept between the two. The shop and
 * share buttons both go through replaceWith, which attaches the new screen before taking the offer
 * away.
 */
#include "lobby/quick_recharge_layer.h"

#include <list>
#include <string>

#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "engine/layout.h"
#include "lobby/quick_share_layer.h"
#include "lobby/shop_layer.h"
#include "lobby/shop_ui.h"

using shop_ui::seek;

QuickRechageLayer* QuickRechageLayer::create() {
    auto* layer = new QuickRechageLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QuickRechageLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("quick offer: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    if (auto* b = seek<gx::ui::Widget>(root, "Button_shop"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnShop(s, t); });
    if (auto* b = seek<gx::ui::Widget>(root, "Button_fenxiang"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnFenxiang(s, t); });
    if (auto* b = seek<gx::ui::Widget>(root, "Button_close"))
        b->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnClose(s, t); });

    const std::list<tagShopItem>& shop = CGlobalUnits::getInstance()->m_ShopList;
    // The iterator moves on its own, apart from the panel number, and advances only when a panel
    // was filled. If Panel_1 is missing from the layout, the second item goes to Panel_2 instead
    // of being lost.
    auto item = shop.begin();
    for (int i = 0; i < kOffers; ++i) {
        gx::Node* panel = TLSeekNodeByName(root, formatText("Panel_%d", i));
        if (!panel) continue;
        // With two items in the shop, Panel_0 and Panel_1 are filled and Panel_2 is hidden.
        if (item == shop.end()) {
            panel->setVisible(false);
            continue;
        }
        if (auto* buy = seek<gx::ui::Widget>(panel, "BtnBuy")) {
            buy->setTag(item->ID);
            buy->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnBuy(s, t); });
        }
        // A price of 30 gives the text ".30/0".
        shop_ui::setLabel(panel, "price", formatText(".%d/0", item->Price));
        shop_ui::setLabel(panel, "Title", item->Describe);
        if (gx::Node* icon = TLSeekNodeByName(panel, "ItemIcon"))
            CDownloadImage::getInstance()->DownloadImage(item->ImgPath, icon, false, false);
        shop_ui::setVisible(panel, "HotFlag", item->HotFlag > 0);
        ++item;
    }
    return true;
}

// The parent is read first, because after removal the offer no longer has one. A null screen still
// closes the offer. Removal comes last, since it may destroy the object.
void QuickRechageLayer::replaceWith(gx::Node* screen) {
    gx::Node* parent = getParent();
    if (screen && parent) parent->addChild(screen);
    removeFromParentAndCleanup(true);
}

void QuickRechageLayer::onBtnShop(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) replaceWith(ShopLayer::create());
}

void QuickRechageLayer::onBtnFenxiang(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) replaceWith(QuickFenxiangLayer::create());
}

void QuickRechageLayer::onBtnClose(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

// Looks the item up by ID rather than by position, so a shop list reordered since init still gives
// the item that was shown. If the ID is gone, the tap does nothing.
void QuickRechageLayer::onBtnBuy(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    // A copy, so the item passed to BuyShopItem stays valid during the call even if the shared
    // list is refilled meanwhile.
    const std::list<tagShopItem> shop = CGlobalUnits::getInstance()->m_ShopList;
    for (const tagShopItem& item : shop) {
        if (item.ID != button->getTag()) continue;
        BuyShopItem(item, this);
        return;
    }
}
