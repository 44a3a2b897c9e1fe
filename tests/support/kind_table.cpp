#include "tests/support/kind_table.h"

#include <algorithm>
#include <cstdio>
#include <deque>

#include "core/state/game_manager.h"
#include "core/state/global_units.h"
#include "core/state/records.h"
#include "engine/label.h"
#include "tools/world/input.h"

namespace qmtest {

KindTable::KindTable(gxtest::TestStage& stage) : m_stage(stage) {
    m_panel = gx::ui::Layout::create();
    m_panel->retain();
    m_stage.scene()->addChild(m_panel);
}

KindTable::~KindTable() {
    close();
    m_panel->removeFromParent();
    m_panel->release();
}

void KindTable::seatTheRoom(uint16_t chairs, bool looker) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_RoomUserMap.clear();
    g->m_ServerConfig.wChairCount = chairs;
    g->m_UserData.dwUserID = kOwnUser;
    auto seat = [g](uint32_t id, uint16_t chair, uint8_t status) {
        tagUserInfo u{};
        u.dwUserID = id;
        u.wTableID = 1;
        u.wChairID = chair;
        u.cbUserStatus = status;
        u.lScore = 100000;
        std::snprintf(u.szNickName, sizeof u.szNickName, "p%u", id);
        g->m_RoomUserMap[id] = u;
    };
    seat(kOwnUser, 0, looker ? US_LOOKON : US_SIT);
    if (looker) seat(300, 0, US_SIT);
    for (uint16_t c = 1; c < chairs; ++c)
        seat(200 + c, c, US_SIT);
}

void KindTable::enterTheTable(IGameFrameUISink* sink) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    const uint16_t own = g->m_RoomUserMap[kOwnUser].wChairID; // packed: copied, never bound
    sink->EventUserEnter(own);
    std::vector<uint16_t> chairs;
    for (const auto& [id, user] : g->m_RoomUserMap)
        if (id != kOwnUser && user.wTableID == 1 && user.cbUserStatus != US_LOOKON) {
            const uint16_t chair = user.wChairID;
            chairs.push_back(chair);
        }
    for (uint16_t chair : chairs)
        sink->EventUserEnter(chair);
}

IGameFrameUISink* KindTable::open(uint16_t kind, bool looker, std::initializer_list<uint16_t> chairCounts) {
    frame = RecordingFrameUI{};
    frame.lookon = looker;
    for (uint16_t chairs : chairCounts) {
        seatTheRoom(chairs, looker);
        IGameFrameUISink* sink = nullptr;
        GameManager::getInstance()->startupGame(kind, m_panel, &sink, &frame);
        if (sink && m_panel->getChildrenCount() == 1) {
            m_stage.step();
            enterTheTable(sink);
            frame.sent.clear();
            m_sink = sink;
            m_chairs = chairs;
            return sink;
        }
        close();
    }
    return nullptr;
}

void KindTable::close() {
    m_sink = nullptr;
    m_chairs = 0;
    m_panel->removeAllChildren();
    m_stage.step();
}

namespace {
// Each shown text, after the path of names that leads to it when `paths` is set.
void collectTexts(const gx::Node* n, const std::string& path, bool paths, std::vector<std::string>& out) {
    if (!n->isVisible()) return;
    const std::string at = paths ? path + "/" + n->getName() : std::string();
    const std::string* text = nullptr;
    if (auto* t = dynamic_cast<const gx::ui::Text*>(n)) text = &t->getString();
    if (auto* t = dynamic_cast<const gx::Label*>(n)) text = &t->getString();
    if (auto* t = dynamic_cast<const gx::ui::TextAtlas*>(n)) text = &t->getString();
    if (auto* t = dynamic_cast<const gx::LabelAtlas*>(n)) text = &t->getString();
    if (text) out.push_back(paths ? at + ": " + *text : *text);
    for (const gx::Node* child : n->getChildren())
        collectTexts(child, at, paths, out);
}
} // namespace

std::vector<std::string> KindTable::shownTexts(bool withPaths) const {
    std::vector<std::string> texts;
    collectTexts(m_panel, "", withPaths, texts);
    return texts;
}

bool KindTable::shows(const std::string& text) const {
    for (const std::string& t : shownTexts())
        if (t.find(text) != std::string::npos) return true;
    return false;
}

bool TableDriver::play(uint16_t sub, const std::vector<uint8_t>& record) {
    std::vector<uint8_t> copy = record;
    return sink()->OnSocketRead(200, sub, copy.empty() ? nullptr : copy.data(), static_cast<uint16_t>(copy.size()));
}

bool TableDriver::snapshot(uint8_t status, const std::vector<uint8_t>& record) {
    std::vector<uint8_t> copy = record;
    return sink()->OnSocketSubGameScene(status, looker(), copy.empty() ? nullptr : copy.data(),
                                        static_cast<uint16_t>(copy.size()));
}

void TableDriver::advance(double seconds) {
    while (seconds > 1e-9) {
        const double dt = std::min(seconds, kStepSeconds);
        m_stage.step(dt);
        seconds -= dt;
    }
}

namespace {
bool shownInTree(const gx::Node* n) {
    for (const gx::Node* p = n; p; p = p->getParent())
        if (!p->isVisible()) return false;
    return n->getParent() != nullptr;
}
} // namespace

bool TableDriver::tap(const std::string& widgetName) {
    std::deque<gx::Node*> queue{root()};
    while (!queue.empty()) {
        gx::Node* n = queue.front();
        queue.pop_front();
        if (n->getName() == widgetName)
            if (auto* w = dynamic_cast<gx::ui::Widget*>(n);
                w && w->isEnabled() && w->isTouchEnabled() && shownInTree(n)) {
                gxtest::tapNode(n);
                m_stage.step(kStepSeconds);
                return true;
            }
        for (gx::Node* child : n->getChildren())
            queue.push_back(child);
    }
    return false;
}

void TableDriver::tapAt(float x, float y) {
    gxtest::tap({x, y});
    m_stage.step(kStepSeconds);
}

void TableDriver::userLeaves(uint16_t chair) {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    for (auto& [id, user] : g->m_RoomUserMap)
        if (id != KindTable::kOwnUser && user.wTableID == 1 && user.wChairID == chair &&
            user.cbUserStatus != US_LOOKON) {
            user.wTableID = 0xFFFF;
            user.wChairID = 0xFFFF;
            user.cbUserStatus = US_FREE;
        }
    sink()->EventUserLeave(chair);
}

} // namespace qmtest
