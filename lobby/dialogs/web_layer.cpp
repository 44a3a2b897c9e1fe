#include "lobby/dialogs/web_layer.h"

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/ui_actions.h"
#include "engine/layout.h"
#include "engine/widgets/recording_nodes.h"

namespace {

constexpr const char* kButtonSound = "sound/common/buttonEffect.mp3";
const gx::Size kWebViewSize(870.f, 500.f);
const gx::Vec2 kWebViewPosition(232.f, 110.f);
const gx::Vec2 kLoadingPosition(667.f, 300.f);
constexpr float kLoadingFrameSeconds = 0.1f;

} // namespace

WebLayer::~WebLayer() = default;

bool WebLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    gx::Node* background = TLSeekNodeByName(root, "Image_bg");
    auto* close = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(background, "Button_Close"));
    if (!close) return false;
    addChild(root);
    gx::WeakRef<WebLayer> self(this);
    close->addTouchEventListener([self](gx::Ref*, gx::ui::TouchEventType type) {
        if (type != gx::ui::TouchEventType::ENDED) return;
        WebLayer* layer = self.get();
        if (!layer) return;
        CGlobalUnits::getInstance()->PlayGameSound(kButtonSound);
        layer->removeFromParentAndCleanup(true);
    });
    gx::ui::WebView* page = gx::ui::WebView::create();
    page->setContentSize(kWebViewSize);
    page->setAnchorPoint(gx::Vec2::ZERO);
    page->setPosition(kWebViewPosition);
    page->loadURL(m_strUrl);
    page->setTag(kWebViewTag);
    addChild(page);
    return true;
}

void WebLayer::onExit() {
    removeChildByTag(kWebViewTag, true);
    gx::Layer::onExit();
}

GameLoading::~GameLoading() = default;

bool GameLoading::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    addChild(root);
    RunAtionIn(this, kAnimationFolder, kLoadingPosition, 1.f, 0.f, kLoadingFrameSeconds, true,
               gx::Vec2(-1.f, -1.f));
    return true;
}
