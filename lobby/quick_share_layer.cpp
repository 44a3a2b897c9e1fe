/*
 * Shows a panel whose share button doubles as the picture holder: init has the configured image
 * loaded straight into the button. Both buttons end by removing the panel, which may destroy it,
 * so whatever follows the removal must not use the object.
 */
#include "lobby/quick_share_layer.h"

#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "lobby/share_reward.h"
#include "lobby/shop_ui.h"

QuickFenxiangLayer* QuickFenxiangLayer::create() {
    auto* layer = new QuickFenxiangLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool QuickFenxiangLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("share panel: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    // Without this button in the layout no picture is requested, and the panel can still be
    // closed.
    if (auto* share = shop_ui::seek<gx::ui::Widget>(root, "Button_share")) {
        share->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnFenxiang(s, t); });
        CDownloadImage::getInstance()->DownloadImage(
            CGlobalUnits::getInstance()->m_BaseConfig.shareAd.c_str(), share, false, false);
    }
    if (auto* close = shop_ui::seek<gx::ui::Widget>(root, "Button_close"))
        close->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { onBtnClose(s, t); });
    return true;
}

void QuickFenxiangLayer::onBtnFenxiang(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // The panel goes first, so it is no longer on screen when sharing starts. ShareForReward is a
    // free function and needs nothing from the layer, which may be gone by then.
    removeFromParentAndCleanup(true);
    ShareForReward();
}

void QuickFenxiangLayer::onBtnClose(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}
