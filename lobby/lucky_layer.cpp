/*
 * Puts the prize wheel on screen, sends the draw request and turns the server's answer into a ring
 * run followed by a reward popup. Setup fills the slots from the prize map in the global state and
 * remembers each slot's position; a press on the start button only sends the request. The result
 * comes back later through Notify, which looks up the slot holding that prize and hands it to
 * RunLuckWheelAction. Slots count from 0 in the arrays and layout names, but from 1 in the prize
 * map and in the run's target.
 */
#include "lobby/lucky_layer.h"

#include <string>

#include "core/net/net_room.h"
#include "core/net/wire.h"
#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/action_num_to.h"
#include "core/util/node_search.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "core/util/text_format.h"
#include "core/util/ui_actions.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "frame/frame_hooks.h"
#include "lobby/reward_gift_layer.h"

namespace {

// The draw result as the game server sends it.
constexpr size_t kResultSize = 137;
constexpr size_t kReasonField = 128;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// Both values are widened to a signed 64-bit type first, so a difference in signedness cannot
// distort the comparison. Equal values allow the spin.
bool spinAllowed() {
    CGlobalUnits* g = global();
    return static_cast<int64_t>(g->m_dwLuckyValue) >= static_cast<int64_t>(g->m_nLuckyCount);
}

// Takes the 1-based slot number and returns null for a slot without a configured prize. The
// pointer refers into the global map, so use it at once and do not keep it.
const tagLucklyItem* prizeOf(int slot) {
    const auto& items = global()->m_LuckyItemMap;
    auto it = items.find(static_cast<uint32_t>(slot));
    return it == items.end() ? nullptr : &it->second;
}

template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

} // namespace

LucklyLayer* LucklyLayer::create() {
    auto* layer = new LucklyLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

// Registering here and unregistering in the destructor keeps the pair balanced even when create()
// deletes a layer whose init() failed.
LucklyLayer::LucklyLayer() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_LUCKY, this); }

LucklyLayer::~LucklyLayer() { CMessageCenter::getInstance()->RemoveAllListenner(this); }

void LucklyLayer::registerWithFrame() {
    frame_hooks::Hooks& hooks = frame_hooks::editHooks();
    hooks.luckyWheel = [](gx::Node* parent) {
        if (!parent) return;
        if (LucklyLayer* layer = LucklyLayer::create()) parent->addChild(layer, 1000);
    };
    hooks.giftLayer = [](int prop, int count, long long score, int tickets, int z) {
        AddGiftLayer(prop, count, static_cast<int>(score), tickets, z);
    };
}

bool LucklyLayer::init() {
    if (!gx::Layer::init()) return false;
    setTouchEnabled(true);
    m_pRoot = gx::CSLoader::createNode(kLayoutFile);
    if (!m_pRoot) {
        QMLog::logError("lucky wheel: cannot load %s", kLayoutFile);
        return false;
    }
    addChild(m_pRoot);
    // Hooks one named widget to a member handler and returns it, or null when the layout has no
    // such widget; callers must check before using the result.
    auto bind = [this](const char* name, void (LucklyLayer::*handler)(gx::Ref*, gx::ui::TouchEventType)) {
        auto* w = seek<gx::ui::Widget>(m_pRoot, name);
        if (!w) return w;
        w->setTouchEnabled(true);
        w->addTouchEventListener(
            [this, handler](gx::Ref* s, gx::ui::TouchEventType t) { (this->*handler)(s, t); });
        return w;
    };
    bind("BasePanel", &LucklyLayer::menuBase);
    bind("Exit", &LucklyLayer::menuExit);
    gx::ui::Widget* begin = bind("ButtonBegin", &LucklyLayer::menuBegin);
    gx::ui::Widget* rule = bind("btn_rule", &LucklyLayer::menuRule);

    CGlobalUnits* g = global();
    // Worked out once per opening: it decides both whether the start button can be pressed and
    // which tips picture is shown.
    const bool allowed = spinAllowed();
    if (begin) begin->setEnabled(allowed);
    if (gx::Node* cup = TLSeekNodeByName(m_pRoot, "Image_cup"))
        UIplayParticle(cup, "ParticleSystem/lucky_cup.plist", gx::Vec2(70, 120), 1.f, 1.f);
    if (rule) {
        rule->setLocalZOrder(100);
        m_pRulePicture = TLSeekNodeByName(rule, "Image_1");
        if (m_pRulePicture) m_pRulePicture->setVisible(false);
    }
    m_pWheelBg = TLSeekNodeByName(m_pRoot, "ImageLuckBg");
    for (int i = 0; i < kSlots; ++i) {
        // Layout names run from SubItem_0 to SubItem_11 while prizes are keyed 1 to 12, hence the
        // i + 1 in the prize lookup below. Without a wheel background the search covers the whole
        // layout.
        m_pSlots[i] = TLSeekNodeByName(m_pWheelBg ? m_pWheelBg : m_pRoot, formatText("SubItem_%d", i));
        if (!m_pSlots[i]) continue;
        // The ring later travels over these stored points; a slot missing from the layout keeps
        // its default position.
        m_slotPos[i] = m_pSlots[i]->getPosition();
        const tagLucklyItem* prize = prizeOf(i + 1);
        if (gx::Node* icon = TLSeekNodeByName(m_pSlots[i], "ItemIcon"); icon && prize)
            CDownloadImage::getInstance()->DownloadImage(prize->ImgPath, icon, false, false);
        if (auto* count = seek<gx::ui::TextAtlas>(m_pSlots[i], "AtlasLabel_Count")) {
            count->setString(std::to_string(prize ? prize->Num : 0));
            // The number is shown only for two or more, so a single prize or an empty slot has no
            // count.
            count->setVisible(prize && prize->Num > 1);
        }
    }
    if (m_pWheelBg) {
        const gx::Size size = m_pWheelBg->getContentSize();
        gx::Sprite* tips = gx::Sprite::create();
        tips->setTexture(formatText("vekui_new/lucky-tips%d.png", allowed ? 1 : 2));
        tips->setName("LuckyTips");
        tips->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        tips->setPosition(gx::Vec2(size.width / 2, size.height / 2 + 55));
        m_pWheelBg->addChild(tips);
        RunAtionIn(m_pWheelBg, "Animations/lucky", gx::Vec2(size.width / 2, size.height / 2), 1.f, 0.f, 0.4f,
                   true, gx::Vec2(-1, -1));
    }
    // A random 0-based slot, 0 to 11, from which the ring will start.
    m_nCurrentSlot = static_cast<int32_t>(gx::lrand48() % kSlots);
    if (auto* t = seek<gx::ui::Text>(m_pRoot, "Text_1"))
        t->setString(formatText("%d/%d", g->m_dwLuckyValue, g->m_nLuckyCount));
    return true;
}

void LucklyLayer::menuBase(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) ShowRule(false);
}

void LucklyLayer::menuExit(gx::Ref*, gx::ui::TouchEventType type) {
    if (type == gx::ui::TouchEventType::ENDED) removeFromParentAndCleanup(true);
}

void LucklyLayer::menuBegin(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // One spin per opening.
    if (auto* button = dynamic_cast<gx::ui::Widget*>(sender)) button->setEnabled(false);
    global()->PlayGameSound(kButtonSound);
    ShowRule(false);
    net_room::requestChoujiang();
}

void LucklyLayer::menuRule(gx::Ref*, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    // Toggles the picture. When the layout has none this asks to show it, and ShowRule returns
    // without doing anything.
    ShowRule(!(m_pRulePicture && m_pRulePicture->isVisible()));
    global()->PlayGameSound(kButtonSound);
}

void LucklyLayer::ShowRule(bool show) {
    if (!m_pRulePicture) return;
    m_pRulePicture->setVisible(show);
    if (!show) return;
    if (auto* tip = seek<gx::ui::Text>(m_pRulePicture, "rule_tip"))
        tip->setString(formatText(global()->language("leftLuckcount"), global()->m_nLuckyCount));
}

void LucklyLayer::Notify(CNotification* n) {
    if (!n || n->GetKind() != NOTIFY_KIND_LUCKY || n->GetSub() != 0 || !n->GetData()) return;
    // The session only posts results of their full size.
    wire::Reader r(n->GetData(), kResultSize);
    uint8_t success = 0;
    int32_t prop = 0, count = 0;
    std::string reason;
    if (!r.u8(success) || !r.i32(prop) || !r.i32(count) || !r.text(reason, kReasonField)) return;
    if (success == 0) {
        scene_switch::showMessageBox(a2u(reason), scene_switch::kStyleOneButton, {}, 0, getScene());
        return;
    }
    int slot = 0;
    // A prize matches only when both its id and its count agree. There is no early exit, so of two
    // identical prizes the higher slot wins; with no match slot stays 0 and the ring does not run.
    for (int s = 1; s <= kSlots; ++s) {
        const tagLucklyItem* prize = prizeOf(s);
        if (prize && prize->PropID == prop && prize->PropCount == count) slot = s;
    }
    if (slot != 0) RunLuckWheelAction(slot);
}

void LucklyLayer::RunLuckWheelAction(int target) {
    if (!m_pWheelBg || target < 1 || target > kSlots) return;
    gx::Sprite* ring = gx::Sprite::create();
    ring->setTexture("vekui_new/lucky-quan.png");
    ring->setPosition(m_slotPos[m_nCurrentSlot]);
    m_pWheelBg->addChild(ring, 2, kRingTag);
    // k adds zero, one or two extra rounds and lengthens the run to match: 7.5, 9 or 10.5 seconds.
    const long k = gx::lrand48() % 3;
    const float duration = static_cast<float>(k + 5) * 1.5f;
    // The count makes the last point fall on the target, whatever the start. With start 3, target
    // 5 and k = 1 it is 5 + 12 - 3 + 60 = 74 steps; the last has j = 73, and (3 + 73) % 12 = 4 is
    // the 0-based index of slot 5. The 60 is five whole rounds, so it does not move the end point
    // and keeps the count positive.
    const int steps = target + 12 * static_cast<int>(k) - m_nCurrentSlot + 60;
    m_lastRun.clear();
    for (int j = 0; j < steps; ++j)
        m_lastRun.push_back(m_slotPos[(m_nCurrentSlot + j) % kSlots]);
    const tagLucklyItem* prize = prizeOf(target);
    // Copied out now because the popup callback runs seconds later, when the prize pointer may no
    // longer be valid. An id of 0 means no popup.
    const int prop = prize ? prize->PropID : 0;
    const int count = prize ? prize->PropCount : 0;
    ring->runAction(gx::Sequence::create(ActionNumTo::create(duration, m_lastRun, 0, true),
                                         gx::DelayTime::create(0.5f), gx::CallFunc::create([prop, count] {
                                             if (prop != 0) AddGiftLayer(prop, count, 0, 0, 0);
                                         })));
}
