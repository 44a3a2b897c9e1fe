/*
 * Builds a small popup whose content arrives through the message centre. init finds the picture
 * and the buy button and may leave either null; Notify later fills whichever exists, storing the
 * item's id in the buy button's tag. Until such a reply comes, the popup shows what its layout
 * file contains.
 */
#include "lobby/quick_buy_layer.h"

#include <cstdlib>
#include <string>

#include "core/services/download_image.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "core/util/ui_actions.h"
#include "engine/json.h"
#include "engine/layout.h"
#include "engine/scene.h"
#include "lobby/shop_ui.h"

// The scene is returned even when the layer cannot be built; it is then empty, so a caller cannot
// take a non-null result as proof that the popup loaded.
gx::Scene* QuickBuyLayer::createScene() {
    gx::Scene* scene = gx::Scene::create();
    if (QuickBuyLayer* layer = create()) scene->addChild(layer);
    return scene;
}

QuickBuyLayer* QuickBuyLayer::create() {
    auto* layer = new QuickBuyLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Paired with the destructor, which takes the pointer back out. This also covers a failed init,
// since create deletes the layer then.
QuickBuyLayer::QuickBuyLayer() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this); }

QuickBuyLayer::~QuickBuyLayer() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

bool QuickBuyLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("quick buy: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    m_pItemImage = TLSeekNodeByName(root, "ImageItem");
    if (auto* exit = shop_ui::seek<gx::ui::Widget>(root, "ButtonExit"))
        exit->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuExit(s, t); });
    m_pBuyButton = shop_ui::seek<gx::ui::Widget>(root, "ButtonBuy");
    if (m_pBuyButton)
        m_pBuyButton->addTouchEventListener([this](gx::Ref* s, gx::ui::TouchEventType t) { menuBuy(s, t); });
    if (gx::Node* bg = TLSeekNodeByName(root, "bg")) {
        // Shrunk to a tenth before the action starts, so the popup does not flash at full size
        // first.
        bg->setScale(0.1f);
        UIScaleShowAction(bg);
    }
    return true;
}

// Replies to other requests arrive under the same kind, so the sub code has to match as well.
void QuickBuyLayer::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_HTTP || n->GetSub() != kItemRequest) return;
    auto* tree = static_cast<gx::JsonDocument*>(n->GetData());
    if (!tree) return;
    const gx::JsonValue root = tree->root();
    if (m_pItemImage)
        CDownloadImage::getInstance()->DownloadImage(root.getString("VIPItemImg", "0").c_str(), m_pItemImage,
                                                     false, false);
    const gx::JsonValue id = root["VIPItemID"];
    // The id may come as a number or as text, and both 37 and "37" give tag 37. Text that does not
    // start with a number gives 0.
    const long long number = id.isInt() ? id.asInt() : std::strtoll(id.asString("0").c_str(), nullptr, 10);
    if (m_pBuyButton) m_pBuyButton->setTag(static_cast<int>(number));
}

void QuickBuyLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    // Removal may destroy the layer, so nothing may use its members after this call.
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

void QuickBuyLayer::menuBuy(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // The item's id is all the button knows; no purchase is defined for this popup.
    if (auto* button = dynamic_cast<gx::Node*>(sender)) (void)button->getTag();
}
