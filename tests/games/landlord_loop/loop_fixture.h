#pragma once
// The landlord table reached the way a player reaches it: socket 2 to the scripted game server on
// 127.0.0.1, the user-id logon, the room's configuration and users, a seat at table 3, and the frame that
// loads the game of kind 104 from the factory. The test then plays the server's side of the table:
// it sends the game's records and reads back, in order, every request the client sends.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "frame/poker.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"
#include "tools/world/land_records.h"
#include "tests/support/table_loop.h"

namespace landloop {

namespace srv = qmtest::land;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t kSelf = 1000;
constexpr uint32_t kLeft = 1001;  // chair 0
constexpr uint32_t kRight = 1002; // chair 2
constexpr uint16_t kServerId = 61;
constexpr uint16_t kKind = 104;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;
constexpr uint16_t kNone = srv::kNone;

using Request = qmtest::LoopRequest;
using qmtest::Describe;

class LandLoop : public qmtest::TableLoop {
protected:
    LandLoop() : TableLoop(kSelf, kKind, kServerId, landlord::registerGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        // The frame asks for the table's state once it holds the game; the server answers with what the
        // test prepared (nothing at a free table).
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
            std::vector<std::pair<uint16_t, Bytes>> frames;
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
    // main 100 sub 101 with the snapshot; `before` goes first (main-200 records, e.g. the configuration).
    void setOptionReply(uint8_t status, const Bytes& snapshot, const std::vector<srv::Step>& before = {}) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_optionReply.clear();
        for (const srv::Step& s : before)
            m_optionReply.push_back({static_cast<uint16_t>(1000 + s.sub), s.data});
        m_optionReply.push_back({100, Bytes{status, 0}});
        m_optionReply.push_back({101, snapshot});
    }

    static qmtest::gsmsg::User user(uint32_t id, uint16_t table, uint16_t chair, uint8_t status,
                                    uint8_t gender, const char* nick) {
        qmtest::gsmsg::User u;
        u.userId = id;
        u.table = table;
        u.chair = chair;
        u.status = status;
        u.gender = gender;
        u.score = 5000;
        u.nickName = nick;
        return u;
    }

    // The room of three-chair tables with two players at table 3; the local player stands in the room
    // (or, with `seatedStatus`, already sits at chair 1 with that status).
    void enterRoom(uint8_t seatedStatus = 0) {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 8;
        script.chairs = 3;
        script.tableStates.assign(8, {0, 0});
        script.users = {
            seatedStatus ? user(kSelf, kTable, kMyChair, seatedStatus, 1, "me")
                         : user(kSelf, 0xFFFF, 0xFFFF, 1, 1, "me"),
            user(kLeft, kTable, 0, US_SIT, 0, "left"),
            user(kRight, kTable, 2, US_SIT, 1, "right"),
        };
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    // Waits until the running frame holds a landlord table that has been handed its `count`th snapshot.
    LandScene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }

    LandScene* table() const { return game<LandScene>(); }

    // Everything the client sent on any connection and nobody has read yet joins the transcript.
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            drainSession(i);
    }
    // Main-200 requests of the transcript.
    std::vector<Request> gameRequests() const {
        std::vector<Request> out;
        for (const Request& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }

    // Server records to the client, in order; then the stage runs until `shown` holds.
    bool serve(const std::vector<srv::Step>& steps, const std::function<bool()>& shown) {
        for (const srv::Step& s : steps)
            m_server.sendToClient(200, s.sub, s.data);
        return m_stage.runUntil(shown, 5.0);
    }
    void status(uint32_t id, uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, qmtest::gsmsg::userStatus(id, kTable, chair, st));
    }

    gx::Node* find(const char* name) const {
        LandScene* t = table();
        return t ? TLSeekNodeByName(t->GetLayout(), name) : nullptr;
    }
    gx::Node* find(const char* parent, const char* name) const {
        gx::Node* p = find(parent);
        return p ? TLSeekNodeByName(p, name) : nullptr;
    }
    bool shown(const char* name) const { return visible(find(name)); }
    bool shown(const char* parent, const char* name) const { return visible(find(parent, name)); }
    bool enabled(const char* name) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(find(name));
        return w && w->isEnabled();
    }
    // Taps a widget of the table where a finger would, through the stage's touch dispatch.
    bool tap(const char* name) { return tapShown(find(name)); }

    uint16_t view(uint16_t chair) const { return table()->SwitchViewChairID(chair); }
    std::string seat(const char* base, uint16_t chair) const { return base + std::to_string(view(chair)); }

    Bytes handRow() const {
        CardContrl& row = table()->HandRow(0);
        return Bytes(row.m_cbCardData, row.m_cbCardData + row.m_cbCardCount);
    }
    Bytes raised() const {
        Bytes out;
        CardContrl& row = table()->HandRow(0);
        for (int i = 0; i < row.m_cbCardCount; ++i) {
            auto* p = dynamic_cast<Poker*>(row.m_pCardLayout->getChildByTag(row.m_cbCardData[i]));
            if (p && p->m_bShoot) out.push_back(row.m_cbCardData[i]);
        }
        return out;
    }
    static int played(const std::string& path) { return effectsPlayed(path); }

    std::vector<std::pair<uint16_t, Bytes>> m_optionReply;
};

} // namespace landloop
