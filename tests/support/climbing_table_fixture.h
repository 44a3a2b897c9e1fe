#pragma once
// A four-chair climbing table over the loopback: the player (user 1001) sits on chair 1 of table 2
// among three others who play, the game server answers the game options with the scene state the test
// sets, and the fixture finds the loaded table, its widgets and the game's requests. `Scene` is the
// table's class; each game adds its records and its own scene states.
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "tests/support/table_loop.h"

namespace qmtest {

template <class Scene> class ClimbingTableLoop : public TableLoop {
protected:
    using Bytes = std::vector<uint8_t>;
    static constexpr uint32_t kSelf = 1001;
    static constexpr uint16_t kTable = 2;
    static constexpr uint16_t kMyChair = 1;

    ClimbingTableLoop(uint16_t kind, uint16_t serverId, void (*registerKinds)())
        : TableLoop(kSelf, kind, serverId, registerKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        m_server.server().on(100, 1, [this](ServerSession& s, const ProtoMessage&) {
            std::vector<std::pair<uint16_t, Bytes>> frames;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                frames = m_reply;
            }
            for (const auto& [sub, bytes] : frames)
                s.send(100, sub, bytes);
            ++m_gameOptions;
        });
    }

    void setReply(uint8_t status, const Bytes& state) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_reply = {{100, Bytes{status, 0}}, {101, state}};
    }

    static gsmsg::User user(uint32_t id, uint16_t chair, uint8_t gender, const char* nick) {
        gsmsg::User u;
        u.userId = id;
        u.table = kTable;
        u.chair = chair;
        u.status = US_PLAYING;
        u.gender = gender;
        u.score = 5000;
        u.nickName = nick;
        return u;
    }

    void enterSeated() {
        ScriptedGameServer::Script script;
        script.tables = 4;
        script.chairs = 4;
        script.tableStates.assign(4, {0, 0});
        script.users = {user(1000, 0, 0, "north"), user(kSelf, kMyChair, 1, "me"), user(1002, 2, 0, "south"),
                        user(1003, 3, 1, "west")};
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    Scene* table() const { return game<Scene>(); }
    Scene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    gx::Node* find(const char* name) const {
        Scene* t = table();
        return t ? TLSeekNodeByName(t->GetLayout(), name) : nullptr;
    }
    bool tap(const char* name) { return tapShown(find(name)); }
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            drainSession(i);
    }
    std::vector<LoopRequest> gameRequests() const {
        std::vector<LoopRequest> out;
        for (const LoopRequest& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }

    std::vector<std::pair<uint16_t, Bytes>> m_reply;
};

} // namespace qmtest
