#include "lobby/shop_layer.h"

#include <string>

#include "core/services/download_image.h"
#include "core/services/pay_handle.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_format.h"
#include "engine/layout.h"
#include "lobby/pay_select_layer.h"
#include "lobby/shop_ui.h"

using shop_ui::seek;

void BuyShopItem(const tagShopItem& item, gx::Node* parent) {
    if (CGlobalUnits::getInstance()->m_BaseConfig.PayType == "IOS") {
        PayHandle::getInstance()->payRequest(item.ID, PayHandle::PAY_IOS);
        return;
    }
    if (!parent) return;
    if (BuySelectLayer* chooser = BuySelectLayer::create(item)) {
        chooser->setAnchorPoint(gx::Vec2(0, 0));
        chooser->setPosition(gx::Vec2(0, 0));
        parent->addChild(chooser);
    }
}

ShopLayer* ShopLayer::create() {
    auto* layer = new ShopLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ShopLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("shop: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    if (auto* close = seek<gx::ui::Widget>(root, "Button_close"))
        close->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuExit(s, t); });

    m_pShopList = seek<gx::ui::ListView>(root, "ShopList");
    if (!m_pShopList) return true;
    if (auto* model = seek<gx::ui::Widget>(m_pShopList, "SubItem")) m_pShopList->setItemModel(model);
    m_pShopList->removeAllItems();
    m_pShopList->setScrollBarEnabled(false);
    if (!m_pShopList->getItemModel()) return true;

    CGlobalUnits* g = CGlobalUnits::getInstance();
    for (const tagShopItem& item : g->m_ShopList) {
        m_pShopList->pushBackDefaultItem();
        gx::ui::Widget* row = m_pShopList->getItems().back();
        if (auto* buy = seek<gx::ui::Widget>(row, "BtnBuy")) {
            buy->setTag(item.ID);
            buy->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menubuy(s, t); });
        }
        shop_ui::setLabel(row, "Text_price",
                          formatText(g->language("fmt_price"), std::to_string(item.Price)));
        shop_ui::setLabel(row, "Title", item.Describe);
        if (gx::Node* icon = TLSeekNodeByName(row, "ItemIcon"))
            CDownloadImage::getInstance()->DownloadImage(item.ImgPath, icon, false, false);
        if (gx::Node* hot = TLSeekNodeByName(row, "HotFlag")) hot->setVisible(item.HotFlag > 0);
        if (gx::Node* badge = TLSeekNodeByName(row, "Image_yj")) {
            if (item.Rewards[0] != '\0') {
                shop_ui::setLabel(badge, "price", item.Rewards);
            } else {
                badge->setVisible(false);
            }
        }
    }
    return true;
}

void ShopLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    removeFromParentAndCleanup(true);
}

void ShopLayer::menubuy(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    const int id = button->getTag();
    // A copy: buying may open a chooser that keeps the item while the configuration changes.
    const std::list<tagShopItem> items = CGlobalUnits::getInstance()->m_ShopList;
    for (const tagShopItem& item : items)
        if (item.ID == id) BuyShopItem(item, this);
}
