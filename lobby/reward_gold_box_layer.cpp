/*
 * Shows four boxes and, when openBox is called, reveals what they held. init collects the widgets
 * of each box into m_Slots and starts a timer that closes the popup. openBox stops that timer,
 * spreads the given boxes over the slots through fillSlot, and queues the closing step that
 * removes this layer and opens the gift popup.
 */
#include "lobby/reward_gold_box_layer.h"

#include <string>

#include "core/services/download_image.h"
#include "core/state/global_units.h"
#include "core/util/node_search.h"
#include "engine/actions.h"
#include "engine/layout.h"
#include "lobby/reward_gift_layer.h"

namespace {

// Shared by init, which starts the close timer under this key, and openBox, which cancels it.
constexpr const char* kCloseKey = "GoldBoxLayer::close";
constexpr float kUnopenedSeconds = 5.f;
constexpr float kOpenedSeconds = 3.f;
constexpr const char* kOpenedPicture = "vekui/goldbox_btn_1.png";

template <class T> T* seek(gx::Node* root, const char* name) {
    return dynamic_cast<T*>(TLSeekNodeByName(root, name));
}

} // namespace

GoldBoxLayer::~GoldBoxLayer() = default;

bool GoldBoxLayer::init() {
    if (!gx::Layer::init()) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayoutFile);
    if (!root) return false;
    for (int i = 0; i < kSlotCount; ++i) {
        gx::Node* sub = TLSeekNodeByName(root, "sub_" + std::to_string(i));
        Slot slot{seek<gx::ui::Button>(sub, "Button_1"), seek<gx::ui::Widget>(sub, "Image_1"),
                  seek<gx::ui::ImageView>(sub, "Image_5"), seek<gx::ui::Text>(sub, "Text_1")};
        // All or nothing: m_Slots holds either four complete slots or none, so openBox can index
        // it after a single check for empty.
        if (!slot.button || !slot.light || !slot.prize || !slot.text) {
            m_Slots.clear();
            return false;
        }
        slot.light->setVisible(false);
        slot.prize->setVisible(false);
        slot.text->setVisible(false);
        slot.button->setTag(i);
        slot.button->addTouchEventListener([](gx::Ref*, gx::ui::TouchEventType) {});
        m_Slots.push_back(slot);
    }
    addChild(root);
    m_nOpened = -1;
    scheduleOnce([this](float) { removeFromParentAndCleanup(true); }, kUnopenedSeconds, kCloseKey);
    return true;
}

// The opened picture is set for all the button's states, so a press does not bring the closed box
// back. A prop missing from the map leaves the layout's picture and text, which are still made
// visible.
void GoldBoxLayer::fillSlot(const Slot& slot, const boxInfo& box) {
    CGlobalUnits* global = CGlobalUnits::getInstance();
    slot.button->loadTextures(kOpenedPicture, kOpenedPicture, kOpenedPicture);
    slot.prize->setVisible(true);
    slot.text->setVisible(true);
    auto it = global->m_BasePropMap.find(static_cast<uint16_t>(box.propId));
    if (it != global->m_BasePropMap.end()) {
        CDownloadImage::getInstance()->DownloadImage(it->second.ImgPath, slot.prize, false, false);
        slot.text->setString(it->second.Name);
    }
    slot.prize->runAction(gx::MoveBy::create(0.2f, gx::Vec2(0.f, 50.f)));
}

void GoldBoxLayer::openBox(int chosenKey, std::vector<boxInfo>& boxes) {
    if (m_Slots.empty()) return;
    // Opened at 4 s, the popup would otherwise be removed 1 s later by the 5 s timer, before the
    // gift popup could be started.
    unschedule(kCloseKey);
    // -1 means that no slot is opened yet; the first one is then taken.
    if (m_nOpened < 0) m_nOpened = 0;
    // The slots left for the boxes not chosen. With slot 0 opened, keys 7, 8, 9, 10 and 9 chosen,
    // box 9 goes to slot 0 and boxes 7, 8, 10 go to slots 1, 2, 3.
    std::vector<int> others;
    for (int i = 0; i < kSlotCount; ++i)
        if (i != m_nOpened) others.push_back(i);
    size_t nextOther = 0;
    bool chosenFound = false;
    boxInfo chosen{};
    for (const boxInfo& box : boxes) {
        if (box.key == chosenKey) {
            const Slot& slot = m_Slots[static_cast<size_t>(m_nOpened)];
            slot.light->setVisible(true);
            slot.light->runAction(gx::RepeatForever::create(gx::RotateBy::create(2.f, 360.f)));
            fillSlot(slot, box);
            // Copied because the closing step runs 3 s later, when the caller's vector may be
            // gone. If two boxes carry the chosen key, the later one is announced.
            chosen = box;
            chosenFound = true;
        } else if (nextOther < others.size()) {
            fillSlot(m_Slots[static_cast<size_t>(others[nextOther++])], box);
        }
    }
    runAction(gx::Sequence::create(gx::DelayTime::create(kOpenedSeconds),
                                   gx::CallFunc::create([this, chosen, chosenFound] {
                                       // Removal can drop the last reference to the layer, and
                                       // with it the action that owns this lambda; keep holds both
                                       // until the captured prize has been read.
                                       gx::RefPtr<GoldBoxLayer> keep(this);
                                       removeFromParentAndCleanup(true);
                                       if (chosenFound) AddGiftLayer(chosen.propId, chosen.count, 0, 0, 0);
                                   })));
}
