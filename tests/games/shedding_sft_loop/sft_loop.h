#pragma once
// An SFT table reached the way a player reaches it: socket 2 to the scripted game server on 127.0.0.1,
// the user-id logon, a room of four-chair tables with three other players at table 3, a seat at chair 1,
// and the frame that loads the game from the factory. The test plays the server's side.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/util/node_search.h"
#include "games/shedding/sft/sft_scene.h"
#include "tests/support/sft_records.h"
#include "tests/support/table_loop.h"

namespace sftloop {

namespace srv = qmtest::sft;
using Bytes = std::vector<uint8_t>;
using Request = qmtest::LoopRequest;
using qmtest::Describe;

constexpr uint32_t kSelf = 3000;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;

struct Step {
    uint16_t sub;
    Bytes data;
};

class SftLoop : public qmtest::TableLoop {
protected:
    SftLoop(uint16_t kind, uint16_t serverId, void (*registerKinds)())
        : TableLoop(kSelf, kind, serverId, registerKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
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
        setOptionReply(0, srv::dy::statusFree(kMyChair));
    }

    // The frame's request for the table's state is answered with `before` (main 200), the status and
    // the scene-state record.
    void setOptionReply(uint8_t status, const Bytes& record, const std::vector<Step>& before = {}) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_optionReply.clear();
        for (const Step& s : before)
            m_optionReply.push_back({static_cast<uint16_t>(1000 + s.sub), s.data});
        m_optionReply.push_back({100, Bytes{status, 0}});
        m_optionReply.push_back({101, record});
    }

    static qmtest::gsmsg::User user(uint32_t id, uint16_t table, uint16_t chair, uint8_t status,
                                    const char* nick) {
        qmtest::gsmsg::User u;
        u.userId = id;
        u.table = table;
        u.chair = chair;
        u.status = status;
        u.gender = static_cast<uint8_t>(chair % 2);
        u.score = 800;
        u.nickName = nick;
        return u;
    }

    // Three players at table 3; the own player stands in the room or, with a status, sits at chair 1.
    void enterRoom(uint8_t seatedStatus = 0) {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 8;
        script.chairs = 4;
        script.tableStates.assign(8, {0, 0});
        script.users = {
            seatedStatus ? user(kSelf, kTable, kMyChair, seatedStatus, "me")
                         : user(kSelf, 0xFFFF, 0xFFFF, 1, "me"),
            user(kSelf + 10, kTable, 0, US_SIT, "zero"),
            user(kSelf + 12, kTable, 2, US_SIT, "two"),
            user(kSelf + 13, kTable, 3, US_SIT, "three"),
        };
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    sft::TableScene* table() const { return game<sft::TableScene>(); }
    sft::TableScene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    bool serve(const std::vector<Step>& steps, const std::function<bool()>& done) {
        for (const Step& s : steps)
            m_server.sendToClient(200, s.sub, s.data);
        return m_stage.runUntil(done, 5.0);
    }
    void status(uint32_t id, uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, qmtest::gsmsg::userStatus(id, kTable, chair, st));
    }
    std::vector<Request> gameRequests() const {
        std::vector<Request> out;
        for (const Request& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            drainSession(i);
    }

    gx::Node* find(const char* parent, const char* name) const {
        sft::TableScene* t = table();
        gx::Node* p = t ? TLSeekNodeByName(t->GetLayout(), parent) : nullptr;
        return p ? TLSeekNodeByName(p, name) : nullptr;
    }
    bool tap(const char* parent, const char* name) { return tapShown(find(parent, name)); }
    // Taps the left strip of the hand's index-th card.
    void tapCard(int index) {
        sft::CardRow& row = table()->HandRow();
        const gx::Vec2 local = row.Card(index)->getPosition() + gx::Vec2(4.f, 60.f);
        gxtest::tap(row.m_pCardLayout->convertToWorldSpace(local));
        m_stage.advance(0.2);
    }
    int indexOf(uint8_t card) const {
        sft::CardRow& row = table()->HandRow();
        for (int i = 0; i < row.m_cbCardCount; ++i)
            if (row.m_cbCardData[i] == card) return i;
        return -1;
    }

    std::vector<std::pair<uint16_t, Bytes>> m_optionReply;
};

} // namespace sftloop
