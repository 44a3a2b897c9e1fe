#include "lobby/table_layer.h"

#include <cstdlib>

#include "core/net/net_room.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "core/util/node_search.h"
#include "core/util/text_format.h"
#include "engine/layout.h"
#include "engine/stage.h"

namespace {

// Seat positions by chair count (index chairs - 2).
constexpr gx::Vec2 kSeats[5][TableLayer::kMaxChairs] = {
    {{117, 137}, {306, 137}},
    {{117, 194}, {212, 81}, {306, 194}},
    {{117, 194}, {117, 81}, {306, 81}, {306, 194}},
    {{117, 194}, {117, 81}, {212, 81}, {306, 81}, {306, 194}},
    {{117, 194}, {117, 81}, {212, 81}, {306, 81}, {306, 194}, {212, 194}},
};

gx::Vec2 seatPosition(int chairs, int seat) {
    if (chairs < 2) return gx::Vec2(0, 0);
    return kSeats[chairs - 2][seat];
}

// Moves a node from the layout onto the cell, keeping where it stands on screen relative to the cell.
void moveTo(gx::Node* node, gx::Node* cell, int z) {
    node->retain();
    node->removeFromParentAndCleanup(false);
    cell->addChild(node, z);
    node->release();
}

} // namespace

TableLayer* TableLayer::create(int chairs) {
    if (chairs < 0 || chairs > kMaxChairs) return nullptr;
    auto* cell = new TableLayer(chairs);
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

bool TableLayer::init() {
    if (!gx::ui::Layout::init()) return false;
    if (m_nChairCount < 0 || m_nChairCount > kMaxChairs) return false;
    gx::Node* root = gx::CSLoader::createNode(kLayout);
    if (!root) return false;
    addChild(root);
    setContentSize(root->getContentSize());

    m_tableNumber = dynamic_cast<gx::ui::TextAtlas*>(TLSeekNodeByName(root, "AtlasLabel_TableIndex"));
    m_playing = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Image_state"));
    m_versus = dynamic_cast<gx::ui::ImageView*>(TLSeekNodeByName(root, "Image_state_0"));
    m_lock = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, "Image_lock"));
    if (!m_tableNumber || !m_playing || !m_versus || !m_lock) return false;

    m_versus->setPosition(m_nChairCount % 2 == 0 ? gx::Vec2(210, 128) : gx::Vec2(210, 182));
    if (m_nChairCount > 5) m_versus->setVisible(false);
    m_lock->setVisible(false);
    moveTo(m_lock, this, 2);

    for (int s = 0; s < kMaxChairs; ++s) {
        auto* name = dynamic_cast<gx::ui::Text*>(TLSeekNodeByName(root, formatText("Text_%d", s)));
        auto* head = dynamic_cast<gx::ui::Widget*>(TLSeekNodeByName(root, formatText("Head_%d", s)));
        if (!name || !head) return false;
        name->setColor(gx::Color3B{255, 255, 255});
        moveTo(head, this, 1);
        if (s >= m_nChairCount) {
            head->removeFromParent();
            name->removeFromParent();
            continue;
        }
        head->setAnchorPoint(gx::Vec2(0.5f, 0.5f));
        head->setPosition(seatPosition(m_nChairCount, s));
        head->setTouchEnabled(true);
        head->setName(std::to_string(s));
        head->addTouchEventListener(
            [this](gx::Ref* sender, gx::ui::TouchEventType type) { onBtnChair(sender, type); });
        name->setPosition(head->getPosition() - gx::Vec2(0, 55));
        name->setVisible(false);
        m_heads[s] = head;
        m_names[s] = name;
    }
    return true;
}

void TableLayer::SetTableIndex(int index) {
    m_nTableIndex = index;
    if (m_tableNumber) m_tableNumber->setString(std::to_string(index + 1));
}

bool TableLayer::IsSeatTaken(int chair) const {
    return chair >= 0 && chair < m_nChairCount && m_seatTaken[chair] != 0;
}

gx::ui::Widget* TableLayer::GetHead(int chair) const {
    return chair >= 0 && chair < m_nChairCount ? m_heads[chair] : nullptr;
}

gx::ui::Text* TableLayer::GetName(int chair) const {
    return chair >= 0 && chair < m_nChairCount ? m_names[chair] : nullptr;
}

void TableLayer::updateState(bool playing, bool locked) {
    m_playing->setVisible(playing);
    if (m_nChairCount <= 5)
        m_versus->loadTexture(playing ? "vekui_new/room_VS_0.png" : "vekui_new/room_VS_1.png");
    m_lock->setVisible(locked);
}

void TableLayer::ShowSitter(int chair, const char* nickName, unsigned userId, unsigned short faceId,
                            unsigned faceVersion) {
    if (chair < 0 || chair >= m_nChairCount) return;
    m_names[chair]->setString(nickName ? nickName : "");
    m_names[chair]->setVisible(true);
    if (auto* head = dynamic_cast<gx::ui::Button*>(m_heads[chair]))
        head->loadTextures(kDefaultHead, kDefaultHead, kDefaultHead);
    else if (auto* image = dynamic_cast<gx::ui::ImageView*>(m_heads[chair]))
        image->loadTexture(kDefaultHead);
    CGlobalUnits::getInstance()->loadFaceImage(m_heads[chair], userId, faceId, faceVersion, false);
    m_seatTaken[chair] = 1;
}

void TableLayer::ClearSeat(int chair) {
    if (chair < 0 || chair >= m_nChairCount) return;
    m_names[chair]->setVisible(false);
    if (auto* head = dynamic_cast<gx::ui::Button*>(m_heads[chair]))
        head->loadTextures(kFreeHead, kFreeHead, kFreeHead);
    else if (auto* image = dynamic_cast<gx::ui::ImageView*>(m_heads[chair]))
        image->loadTexture(kFreeHead);
    m_seatTaken[chair] = 0;
}

void TableLayer::onBtnChair(gx::Ref* sender, gx::ui::TouchEventType type) {
    if (type != gx::ui::TouchEventType::ENDED) return;
    auto* head = dynamic_cast<gx::Node*>(sender);
    if (!head) return;
    const int chair = std::atoi(head->getName().c_str());
    if (chair < 0 || chair >= m_nChairCount) return;
    scene_switch::showLoading(true, gx::Stage::instance().getRunningScene());
    const auto table = static_cast<unsigned short>(m_nTableIndex);
    if (m_seatTaken[chair])
        net_room::userLookon(table, static_cast<unsigned short>(chair));
    else
        net_room::sendSitDown(table, static_cast<unsigned short>(chair), nullptr);
}
