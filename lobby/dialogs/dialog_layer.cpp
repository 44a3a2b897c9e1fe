#include "lobby/dialogs/dialog_layer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "frame/frame_hooks.h"
#include "lobby/dialogs/top_message_layer.h"
#include "lobby/dialogs/web_layer.h"
#include "lobby/plaza_layers.h"

namespace {

constexpr const char* kCloseTimerKey = "DialogLayer::ShowTime";
const gx::Vec2 kSingleButtonPosition(270.f, 52.f);

const gx::Vec2 kBannerHidden(267.f, 810.f);
const gx::Vec2 kBannerShown(267.f, 693.f);
constexpr float kBannerSlideSeconds = 0.3f;
const gx::Vec2 kBannerTextAlone(359.f, 28.f);
const gx::Vec2 kBannerTextWithOk(307.f, 28.f);

constexpr const char* kLoadingPicture = "vekui/loading.png";
constexpr uint8_t kLoadingDimOpacity = 100;
constexpr float kLoadingTurnSeconds = 2.f;

template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

// Builds, initialises and adds a layer; a layer whose init fails is destroyed and nothing is added.
template <class T> T* addInitialised(gx::Node* parent, T* layer, int z) {
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    parent->addChild(layer, z);
    layer->release();
    return layer;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Message box

DialogLayer::DialogLayer(const std::string& text, EDlgStyle style, gx::Ref* target,
                         SEL_DialogCallback callback, float closeTime)
    : m_eStyle(style), m_strText(text), m_fCloseTime(closeTime) {
    if (target && callback) {
        m_target = gx::WeakRef<gx::Ref>(target);
        m_callback = callback;
    }
}

DialogLayer::DialogLayer(const std::string& text, EDlgStyle style, DialogFunction callback, float closeTime)
    : m_eStyle(style), m_function(std::move(callback)), m_strText(text), m_fCloseTime(closeTime) {}

DialogLayer::~DialogLayer() { freeUserData(); }

bool DialogLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    auto* info = seek<gx::ui::Text>(root, "Info");
    m_pBtnOk = seek<gx::ui::Button>(root, "Button_1");
    m_pBtnCancel = seek<gx::ui::Button>(root, "Button_2");
    if (!info || !m_pBtnOk || !m_pBtnCancel) {
        QMLog::logError("%s lacks Info, Button_1 or Button_2", kLayoutFile);
        m_pBtnOk = m_pBtnCancel = nullptr;
        return false;
    }
    addChild(root);
    info->setString(m_strText);
    gx::WeakRef<DialogLayer> self(this);
    auto handler = [self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (DialogLayer* box = self.get()) box->onMenuItemCallback(sender, type);
    };
    m_pBtnOk->setTag(BTN_SELECT_OK);
    m_pBtnOk->addTouchEventListener(handler);
    m_pBtnCancel->setTag(BTN_SELECT_CANCEL);
    m_pBtnCancel->addTouchEventListener(handler);
    if (m_eStyle == DLG_STYLE_ONE_BUTTON) {
        m_pBtnCancel->setVisible(false);
        m_pBtnOk->setPosition(kSingleButtonPosition);
    }
    if (m_fCloseTime > 0.f) scheduleOnce([this](float dt) { ShowTime(dt); }, m_fCloseTime, kCloseTimerKey);
    return true;
}

void DialogLayer::onMenuItemCallback(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* button = dynamic_cast<gx::Node*>(sender);
    if (!button) return;
    close(button->getTag() == BTN_SELECT_OK ? BTN_SELECT_OK : BTN_SELECT_CANCEL);
}

void DialogLayer::ShowTime(float) { close(BTN_SELECT_CANCEL); }

void DialogLayer::close(__BtnSelect select) {
    if (m_bClosed) return;
    m_bClosed = true;
    // The callback may replace the scene or remove the box's parent; the box stays alive until it is done.
    gx::RefPtr<DialogLayer> keep(this);
    unschedule(kCloseTimerKey);
    if (m_callback) {
        if (gx::Ref* target = m_target.get()) (target->*m_callback)(select, m_pUserData);
    } else if (m_function) {
        m_function(select, m_pUserData);
    }
    freeUserData();
    removeFromParentAndCleanup(true);
}

void DialogLayer::SetBtnOkTextures(const std::string& normal, const std::string& pressed,
                                   const std::string& disabled, gx::ui::TextureResType type) {
    if (m_pBtnOk) m_pBtnOk->loadTextures(normal, pressed, disabled, type);
}

void DialogLayer::SetBtnCancelTextures(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, gx::ui::TextureResType type) {
    if (m_pBtnCancel) m_pBtnCancel->loadTextures(normal, pressed, disabled, type);
}

void DialogLayer::attachUserData(const void* bytes, std::size_t size) {
    freeUserData();
    if (!bytes || size == 0) return;
    m_pUserData = std::malloc(size);
    if (m_pUserData) std::memcpy(m_pUserData, bytes, size);
}

void DialogLayer::freeUserData() {
    std::free(m_pUserData);
    m_pUserData = nullptr;
}

DialogLayer* CCMessageBoxEx(gx::Node* parent, const std::string& text, EDlgStyle style, gx::Ref* target,
                            SEL_DialogCallback callback, float closeTime) {
    if (!parent) return nullptr;
    return addInitialised(parent, new DialogLayer(text, style, target, callback, closeTime),
                          DialogLayer::kZOrder);
}

DialogLayer* CCMessageBoxEx(gx::Node* parent, const std::string& text, EDlgStyle style,
                            DialogFunction callback, float closeTime) {
    if (!parent) return nullptr;
    return addInitialised(parent, new DialogLayer(text, style, std::move(callback), closeTime),
                          DialogLayer::kZOrder);
}

// ---------------------------------------------------------------------------------------------------
// Banner

DialogTopLayer::DialogTopLayer(const std::string& text, EDlgStyle style, gx::Ref* target,
                               SEL_DialogCallback callback)
    : m_eStyle(style), m_strText(text) {
    if (target && callback) {
        m_target = gx::WeakRef<gx::Ref>(target);
        m_callback = callback;
    }
}

DialogTopLayer::~DialogTopLayer() = default;

bool DialogTopLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    auto* background = seek<gx::ui::Widget>(root, "Image_bg");
    auto* message = seek<gx::ui::Text>(root, "Text_Msg");
    gx::Node* ok = TLSeekNodeByName(root, "Text_Ok");
    if (!background || !message || !ok) {
        QMLog::logError("%s lacks Image_bg, Text_Msg or Text_Ok", kLayoutFile);
        return false;
    }
    addChild(root);
    background->setTag(BTN_SELECT_CANCEL);
    gx::WeakRef<DialogTopLayer> self(this);
    background->addTouchEventListener([self](gx::Ref* sender, gx::ui::TouchEventType type) {
        if (DialogTopLayer* banner = self.get()) banner->onMenuItemCallback(sender, type);
    });
    message->setString(m_strText);
    const bool tappable = m_eStyle != DLG_STYLE_BANNER;
    background->setTouchEnabled(tappable);
    background->setEnabled(tappable);
    ok->setVisible(tappable);
    message->setPosition(tappable ? kBannerTextWithOk : kBannerTextAlone);
    return true;
}

void DialogTopLayer::onMenuItemCallback(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || m_eStyle == DLG_STYLE_BANNER) return;
    gx::RefPtr<DialogTopLayer> keep(this);
    if (m_callback) {
        if (gx::Ref* target = m_target.get()) (target->*m_callback)(BTN_SELECT_CANCEL, &m_nUserData);
    }
    stopAllActions();
    removeFromParentAndCleanup(true);
}

DialogTopLayer* ShowMessage(gx::Node* parent, const std::string& text, float seconds, EDlgStyle style,
                            gx::Ref* target, SEL_DialogCallback callback) {
    if (!parent) return nullptr;
    DialogTopLayer* banner =
        addInitialised(parent, new DialogTopLayer(text, style, target, callback), DialogLayer::kZOrder);
    if (!banner) return nullptr;
    banner->setPosition(kBannerHidden);
    banner->runAction(gx::Sequence::create(
        gx::MoveTo::create(kBannerSlideSeconds, kBannerShown), gx::DelayTime::create(seconds),
        gx::MoveTo::create(kBannerSlideSeconds, kBannerHidden), gx::RemoveSelf::create(true)));
    return banner;
}

// ---------------------------------------------------------------------------------------------------
// Loading overlay

void ShowLoadingEx(gx::Node* parent, bool show, bool dim) {
    if (!parent) return;
    if (!show) {
        parent->removeChildByTag(kLoadingOverlayTag, true);
        return;
    }
    if (parent->getChildByTag(kLoadingOverlayTag)) return;
    const gx::Size window = gx::Stage::instance().getWinSize();
    gx::ui::Layout* overlay = gx::ui::Layout::create();
    overlay->setAnchorPoint(gx::Vec2::ZERO);
    overlay->setPosition(gx::Vec2::ZERO);
    overlay->setContentSize(window);
    overlay->setBackGroundColorType(gx::ui::Layout::BackGroundColorType::SOLID);
    overlay->setBackGroundColor(gx::Color3B::BLACK);
    overlay->setBackGroundColorOpacity(dim ? kLoadingDimOpacity : 0);
    overlay->setTouchEnabled(true);
    overlay->setSwallowTouches(true);
    // An image widget keeps the picture's name even where the picture is not shipped.
    gx::ui::ImageView* spinner = gx::ui::ImageView::create(kLoadingPicture);
    spinner->setPosition(gx::Vec2(window.width / 2, window.height / 2));
    spinner->runAction(gx::RepeatForever::create(gx::RotateBy::create(kLoadingTurnSeconds, 360.f)));
    overlay->addChild(spinner);
    parent->addChild(overlay, kLoadingOverlayTag, kLoadingOverlayTag);
}

// ---------------------------------------------------------------------------------------------------
// The core's entries

void RegisterCommonDialogs() {
    scene_switch::DialogEntries entries;
    entries.messageBox = [](gx::Node* parent, const std::string& text, int style, int tag, float closeTime,
                            scene_switch::DialogCallback callback,
                            const scene_switch::ButtonPictures& pictures) {
        DialogFunction call;
        if (callback) call = [callback](__BtnSelect select, void*) { callback(select); };
        DialogLayer* box =
            CCMessageBoxEx(parent, text, static_cast<EDlgStyle>(style), std::move(call), closeTime);
        if (!box) return;
        if (tag != 0) box->setTag(tag);
        if (!pictures.first.empty()) box->SetBtnOkTextures(pictures.first, pictures.first, pictures.first);
        if (!pictures.second.empty())
            box->SetBtnCancelTextures(pictures.second, pictures.second, pictures.second);
    };
    entries.banner = [](const std::string& text) {
        ShowMessage(gx::Stage::instance().getRunningScene(), text, 3.f, DLG_STYLE_BANNER);
    };
    entries.loading = [](gx::Node* parent, bool show) { ShowLoadingEx(parent, show, false); };
    scene_switch::setDialogEntries(std::move(entries));

    // The table frame's notice ticker and rule page are these dialogs too.
    frame_hooks::Hooks& hooks = frame_hooks::editHooks();
    hooks.topMessage = [](gx::Node* parent) {
        if (!parent) return;
        if (auto* ticker = plaza_layers::BuildLayer<TopMessageLayer>(
                [](TopMessageLayer& t) { t.setMode(TopMessageLayer::kModeRoom); }))
            parent->addChild(ticker);
    };
    hooks.webLayer = [](gx::Node* parent, int z, int tag, const std::string& url) {
        if (!parent) return;
        if (auto* web = plaza_layers::BuildLayer<WebLayer>([&](WebLayer& w) { w.setUrl(url); }))
            parent->addChild(web, z, tag);
    };
}
