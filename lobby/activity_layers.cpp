#include "lobby/activity_layers.h"

#include <vector>

#include "core/services/android_func.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/util/qm_log.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "lobby/share_reward.h"
#include "lobby/shop_ui.h"

namespace {

const std::vector<tagActiveData>& activities() { return CGlobalUnits::getInstance()->m_ActiveList; }

bool inList(int index) { return index >= 0 && static_cast<size_t>(index) < activities().size(); }

void postPlaza(int sub, int argument) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(NOTIFY_KIND_PLAZA, sub, nullptr, false, argument));
}

} // namespace

void RunActivityAction(const tagActiveData& activity) {
    switch (activity.utp) {
    case 1:
        // Only web addresses: the address comes from the web configuration.
        if (activity.url[0] != '\0') CAndroidFunc::OpenUrlByWebview(activity.url);
        break;
    case 2:
        postPlaza(1, 1);
        break;
    case 3:
        postPlaza(1, 2);
        break;
    case 4:
        postPlaza(1, 3);
        break;
    case 5:
        ShareForReward();
        break;
    default:
        break;
    }
}

ActiveLayer* ActiveLayer::create() {
    auto* layer = new ActiveLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ActiveLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) {
        QMLog::logError("activities: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(root);
    using T = gx::ui::TouchEventType;
    if (auto* exit = shop_ui::seek<gx::ui::Widget>(root, "btn_exit"))
        exit->addTouchEventListener([this](gx::Ref* s, T t) { menuExit(s, t); });
    m_pContent = shop_ui::seek<gx::ui::Button>(root, "btn_content");
    if (m_pContent) {
        m_pContent->addTouchEventListener([this](gx::Ref* s, T t) { menuContent(s, t); });
        // Nothing to show until an activity is selected.
        m_pContent->setVisible(false);
    }
    m_pList = shop_ui::seek<gx::ui::ListView>(root, "activeList");
    if (!m_pList) return true;
    if (auto* model = shop_ui::seek<gx::ui::Widget>(m_pList, "subItem")) m_pList->setItemModel(model);
    m_pList->removeAllItems();
    m_pList->setScrollBarEnabled(false);
    gx::ui::Widget* model = m_pList->getItemModel();
    if (!model) return true;

    const std::vector<tagActiveData>& list = activities();
    int chosen = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        m_pList->pushBackDefaultItem();
        gx::ui::Widget* item = m_pList->getItems().back();
        item->setTag(static_cast<int>(i));
        item->setTouchEnabled(true);
        item->addTouchEventListener([this](gx::Ref* s, T t) { menuItemSelect(s, t); });
        gx::ui::ImageView* icon = gx::ui::ImageView::create();
        const gx::Size& size = model->getContentSize();
        icon->setPosition(gx::Vec2(size.width / 2, size.height / 2));
        item->addChild(icon);
        CDownloadImage::getInstance()->DownloadImage(list[i].IconImg, icon, true, false);
        if (chosen < 0 && list[i].bjp) chosen = static_cast<int>(i);
    }
    if (chosen < 0) chosen = 0;
    if (inList(chosen)) menuItemSelect(m_pList->getItems()[static_cast<size_t>(chosen)], T::ENDED);
    return true;
}

void ActiveLayer::menuItemSelect(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* item = dynamic_cast<gx::Node*>(sender);
    if (!item) return;
    const int index = item->getTag();
    if (index == m_nSelected || !inList(index)) return;
    if (m_pContent) {
        CDownloadImage::getInstance()->DownloadImage(activities()[static_cast<size_t>(index)].TipsImg,
                                                     m_pContent, true, false);
        m_pContent->setVisible(true);
    }
    m_nSelected = index;
    UpdateItemUI();
}

void ActiveLayer::UpdateItemUI() {
    if (!m_pList) return;
    for (gx::ui::Widget* widget : m_pList->getItems()) {
        auto* item = dynamic_cast<gx::ui::Button*>(widget);
        if (!item) continue;
        if (item->getTag() == m_nSelected)
            item->loadTextures("vekui_new/active_btn2.png", "active_btn2.png", "");
        else
            item->loadTextures("vekui_new/active_btn1.png", "vekui_new/active_btn1.png", "");
    }
}

void ActiveLayer::menuContent(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED || !inList(m_nSelected)) return;
    // A copy: the action may post notifications whose listeners change the list.
    const tagActiveData activity = activities()[static_cast<size_t>(m_nSelected)];
    RunActivityAction(activity);
}

void ActiveLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

ActiveContentLayer* ActiveContentLayer::create() {
    auto* layer = new ActiveContentLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool ActiveContentLayer::init() {
    if (!gx::Layer::init()) return false;
    const gx::Size win = gx::Stage::instance().getWinSize();
    using T = gx::ui::TouchEventType;
    m_pContent = gx::ui::Button::create(kContentPicture, kContentPicture);
    m_pExit = gx::ui::Button::create(kExitPicture, kExitPicture);
    if (!m_pContent || !m_pExit) return false;
    m_pContent->setPosition(gx::Vec2(win.width / 2, win.height / 2));
    m_pContent->addTouchEventListener([this](gx::Ref* s, T t) { menuContent(s, t); });
    addChild(m_pContent);
    const gx::Size& size = m_pContent->getContentSize();
    m_pExit->setAnchorPoint(gx::Vec2(1, 1));
    m_pExit->setPosition(gx::Vec2(win.width / 2 + size.width / 2, win.height / 2 + size.height / 2));
    m_pExit->addTouchEventListener([this](gx::Ref* s, T t) { menuExit(s, t); });
    addChild(m_pExit);
    m_nIndex = -1;
    return true;
}

void ActiveContentLayer::SetContentInfo(int index, int) {
    // The index comes from the caller's walk over the list; one outside it names no picture.
    if (inList(index))
        CDownloadImage::getInstance()->DownloadImage(activities()[static_cast<size_t>(index)].TipsImg,
                                                     m_pContent, true, false);
    m_nIndex = index;
    const gx::Vec2& at = m_pContent->getPosition();
    const gx::Size& size = m_pContent->getContentSize();
    m_pExit->setPosition(gx::Vec2(at.x + size.width / 2, at.y + size.height / 2));
}

void ActiveContentLayer::menuContent(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // The action's notifications may make the lobby rebuild its children; this pop-up must outlive them.
    gx::RefPtr<ActiveContentLayer> keep(this);
    if (inList(m_nIndex)) {
        const tagActiveData activity = activities()[static_cast<size_t>(m_nIndex)];
        RunActivityAction(activity);
    }
    removeFromParentAndCleanup(true);
}

void ActiveContentLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}
