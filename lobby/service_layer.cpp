/*
 * Shows the customer-service dialog from its layout and connects its two buttons, one removing the
 * layer and the other dialling. Picture and phone number both come from the global base
 * configuration.
 */
#include "lobby/service_layer.h"

#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/layout.h"

ServiceLayer* ServiceLayer::create() {
    auto* layer = new ServiceLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ServiceLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    const tagBaseConfigValues& config = CGlobalUnits::getInstance()->m_BaseConfig;
    // With no picture configured the layout's own image stays as it is, and nothing is downloaded.
    if (gx::Node* picture = TLSeekNodeByName(root, "Image_bg"); picture && !config.CSImg.empty())
        CDownloadImage::getInstance()->DownloadImage(config.CSImg.c_str(), picture, false, false);
    // Both buttons are optional: one missing from the layout is skipped and init still succeeds.
    if (auto* exit = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "ButtonExit")))
        exit->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuExit(s, t); });
    if (auto* call = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "ButtonCall")))
        call->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuCallPhone(s, t); });
    return true;
}

void ServiceLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParent();
}

// Acts only when the touch ends on the button, so one press dials once. The number is read at that
// moment, not when the dialog opens.
void ServiceLayer::menuCallPhone(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    CAndroidFunc::CallTelephone(CGlobalUnits::getInstance()->m_BaseConfig.CSPhone.c_str());
}
