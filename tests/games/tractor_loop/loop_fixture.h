#pragma once
// The RazevUrud HW table reached the way a player reaches it: socket 2 to the scripted game server on
// 127.0.0.1, the user-id logon, a room of four-chair tables, a seat at table 3, and the frame that loads
// the game of kind 68 from the factory. The test plays the server's side of the table.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "games/tractor/razevurud_hw/razevurud_hw_register.h"
#include "games/tractor/razevurud_hw/razevurud_hw_scene.h"
#include "games/tractor/table/tractor_poker.h"
#include "tests/support/table_loop.h"
#include "tests/support/tractor_records.h"

namespace tractorloop {

namespace srv = qmtest::tractor;
using Bytes = std::vector<uint8_t>;
using Step = std::pair<uint16_t, Bytes>;
using qmtest::Describe;

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kServerId = 62;
constexpr uint16_t kKind = 68;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

inline Bytes Le32(std::initializer_list<int32_t> values) {
    Bytes b;
    for (int32_t v : values)
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return b;
}

class TractorLoop : public qmtest::TableLoop {
protected:
    TractorLoop() : TableLoop(kSelf, kKind, kServerId, tractor::registerRazevUrudHWGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        srv::addTablePictures();
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
            std::vector<Step> frames;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                frames = m_optionReply;
            }
            for (const auto& [sub, bytes] : frames)
                s.send(sub >= 1000 ? 200 : 100, sub >= 1000 ? static_cast<uint16_t>(sub - 1000) : sub, bytes);
            ++m_gameOptions;
        });
        setOptionReply(0, {});
    }

    // The answer to the frame's request for the table's state: main 100 sub 100 with the status, then
    // main 100 sub 101 with the snapshot; `before` (main-200 records) goes first.
    void setOptionReply(uint8_t status, const Bytes& snapshot, const std::vector<Step>& before = {}) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_optionReply.clear();
        for (const auto& [sub, data] : before)
            m_optionReply.push_back({static_cast<uint16_t>(1000 + sub), data});
        m_optionReply.push_back({100, Bytes{status, 0}});
        m_optionReply.push_back({101, snapshot});
    }

    static qmtest::gsmsg::User user(uint32_t id, uint16_t chair, uint8_t status, uint8_t gender,
                                    const char* nick) {
        qmtest::gsmsg::User u;
        u.userId = id;
        u.table = chair == 0xFFFF ? 0xFFFF : kTable;
        u.chair = chair;
        u.status = status;
        u.gender = gender;
        u.score = 5000;
        u.nickName = nick;
        return u;
    }

    // Four-chair tables with three players at table 3; the local player stands in the room (or, with
    // `seatedStatus`, already sits at chair 1 with that status).
    void enterRoom(uint8_t seatedStatus = 0) {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 8;
        script.chairs = 4;
        script.tableStates.assign(8, {0, 0});
        script.users = {seatedStatus ? user(kSelf, kMyChair, seatedStatus, 1, "me")
                                     : user(kSelf, 0xFFFF, 1, 1, "me"),
                        user(1001, 0, US_SIT, 0, "north"), user(1002, 2, US_SIT, 1, "east"),
                        user(1003, 3, US_SIT, 0, "south")};
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    tractor::RazevUrudHWScene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    tractor::RazevUrudHWScene* table() const { return game<tractor::RazevUrudHWScene>(); }

    bool serve(const std::vector<Step>& steps, const std::function<bool()>& shown) {
        for (const auto& [sub, data] : steps)
            m_server.sendToClient(200, sub, data);
        return m_stage.runUntil(shown, 5.0);
    }
    void status(uint32_t id, uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, qmtest::gsmsg::userStatus(id, kTable, chair, st));
    }

    gx::Node* find(const char* name) const {
        auto* t = table();
        return t ? TLSeekNodeByName(t->GetRoot(), name) : nullptr;
    }
    gx::Node* find(const char* parent, const char* name) const {
        gx::Node* p = find(parent);
        return p ? TLSeekNodeByName(p, name) : nullptr;
    }
    bool shown(const char* name) const { return visible(find(name)); }
    bool enabled(gx::Node* n) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(n);
        return w && w->isEnabled();
    }
    bool tap(gx::Node* n) { return tapShown(n); }
    bool tap(const char* name) { return tapShown(find(name)); }
    // Taps the visible strip of the hand card at index.
    void tapCard(int index) {
        auto& row = table()->HandRow();
        tractor::TractorPoker* card = row.GetSprite(index);
        ASSERT_NE(card, nullptr);
        gxtest::tap(row.GetPanel()->convertToWorldSpace(card->getPosition() + gx::Vec2(5.f, 100.f)));
    }
    int indexOf(uint8_t card) const {
        auto& row = table()->HandRow();
        for (int i = 0; i < row.GetCardCount(); ++i)
            if (row.GetCards()[i] == card) return i;
        return -1;
    }

    std::vector<Step> m_optionReply;
};

} // namespace tractorloop
