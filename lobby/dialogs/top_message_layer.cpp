#include "lobby/dialogs/top_message_layer.h"

#include <cstring>
#include <string>

#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "engine/actions.h"
#include "engine/layout.h"

namespace {

constexpr const char* kTickKey = "TopMessageLayer::showSystemMessage";
constexpr float kTickSeconds = 10.f;
constexpr float kFirstTickSeconds = 0.1f;
const gx::Vec2 kPanelHidden(667.f, 820.f);
const gx::Vec2 kPanelShown(667.f, 710.f);
constexpr float kSlideSeconds = 0.5f;
const gx::Vec2 kTextStart(14.f, 20.f);
constexpr float kShortNoticeSeconds = 7.f;
constexpr float kScrollDelay = 1.f;
constexpr float kScrollPointsPerSecond = 100.f;
constexpr float kAfterScrollSeconds = 4.f;
const gx::Color4B kRoomNoticeColour(250, 250, 250, 255);

} // namespace

TopMessageLayer::TopMessageLayer() {
    schedule([this](float dt) { showSystemMessage(dt); }, kTickSeconds, gx::Scheduler::kRepeatForever,
             kFirstTickSeconds, kTickKey);
}

TopMessageLayer::~TopMessageLayer() = default;

bool TopMessageLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    m_pPanel = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "SystemMessage"));
    m_pText = m_pPanel ? dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(m_pPanel, "SysText")) : nullptr;
    if (!m_pText) {
        m_pPanel = nullptr;
        return false;
    }
    addChild(root);
    m_fStartX = m_pText->getPositionX();
    m_fStartY = m_pText->getPositionY();
    m_pPanel->setVisible(false);
    return true;
}

void TopMessageLayer::showSystemMessage(float) {
    if (!m_pText) return;
    CGlobalUnits* global = CGlobalUnits::getInstance();
    std::string shown;
    if (m_nMode == kModeLobby) {
        if (global->m_NoticeTexts.empty()) return;
        shown = global->m_NoticeTexts.front();
    } else {
        if (global->m_NoticeMessageList.empty()) return;
        const tagNotictMessage& notice = global->m_NoticeMessageList.front();
        // The record's texts are bounded by their fields even when a terminating zero is missing.
        const std::string sender(notice.szSender, strnlen(notice.szSender, sizeof notice.szSender));
        const std::string text(notice.szText, strnlen(notice.szText, sizeof notice.szText));
        shown = formatText("[%s]:%s", sender, text);
        m_pText->setTextColor(kRoomNoticeColour);
    }

    m_pPanel->setVisible(true);
    m_pPanel->setPosition(kPanelHidden);
    m_pPanel->stopAllActions();
    m_pPanel->runAction(gx::MoveTo::create(kSlideSeconds, kPanelShown));
    m_pText->setPosition(kTextStart);
    m_pText->setString(shown);
    m_pText->stopAllActions();

    const float fontSize = m_pText->getFontSize();
    gx::Node* frame = m_pText->getParent();
    const int visible =
        fontSize > 0 && frame ? static_cast<int>(frame->getContentSize().width / fontSize) : 0;
    const int needed = fontSize > 0 ? static_cast<int>(m_pText->getContentSize().width / fontSize) : 0;
    gx::WeakRef<gx::ui::Widget> panel(m_pPanel);
    auto hide = gx::CallFunc::create([panel] {
        if (gx::ui::Widget* p = panel.get()) p->setVisible(false);
    });
    if (needed <= visible) {
        m_pText->runAction(gx::Sequence::create(gx::DelayTime::create(kShortNoticeSeconds), hide));
    } else {
        const float distance = fontSize * static_cast<float>(needed - visible);
        m_pText->runAction(gx::Sequence::create(
            gx::DelayTime::create(kScrollDelay),
            gx::MoveBy::create(distance / kScrollPointsPerSecond, gx::Vec2(-distance, 0.f)),
            gx::DelayTime::create(kAfterScrollSeconds), hide));
    }

    if (m_nMode == kModeLobby) {
        global->m_NoticeTexts.erase(global->m_NoticeTexts.begin());
    } else {
        global->m_NoticeMessageList.pop_front();
    }
}
