#pragma once
// A card table over the loopback to the scripted game server: the player sits at `myChair` of a room of
// tables among the others, the game server answers the game options with the records the test
// set to come first, then the status and scene record the test set, and the fixture finds the loaded
// table, its widgets and the game's requests. `Scene` is the table's class.
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "core/util/node_search.h"
#include "tests/support/table_loop.h"

namespace qmtest {

template <class Scene> class CardTableLoop : public TableLoop {
protected:
    using Bytes = std::vector<uint8_t>;
    using Records = std::vector<std::pair<uint16_t, Bytes>>;

    // Users other than the player are `otherBase` + chair; `leading` goes out on the game's main id
    // before every scene state. The room has `tables` tables of `chairs` chairs; everyone holds `score`.
    CardTableLoop(uint32_t self, uint16_t kind, uint16_t serverId, void (*registerKinds)(), uint16_t table,
                  uint16_t myChair, uint32_t otherBase, Records leading, uint16_t tables = 6,
                  uint16_t chairs = 4, int32_t score = 9000)
        : TableLoop(self, kind, serverId, registerKinds), m_self(self), m_table(table), m_myChair(myChair),
          m_otherBase(otherBase), m_leading(std::move(leading)), m_tables(tables), m_chairs(chairs),
          m_score(score) {}

    void SetUp() override {
        TableLoop::SetUp();
        m_server.server().on(100, 1, [this](ServerSession& s, const ProtoMessage&) {
            uint8_t status;
            Bytes record;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                status = m_status;
                record = m_record;
            }
            for (const auto& [sub, bytes] : m_leading)
                s.send(200, sub, bytes);
            s.send(100, 100, Bytes{status, 0});
            s.send(100, 101, record);
            ++m_gameOptions;
        });
    }

    void setScene(uint8_t status, const Bytes& record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = status;
        m_record = record;
    }

    uint32_t idOf(uint16_t chair) const { return chair == m_myChair ? m_self : m_otherBase + chair; }

    gsmsg::User user(uint16_t chair, uint8_t status, bool seated) const {
        gsmsg::User u;
        u.userId = idOf(chair);
        u.table = seated ? m_table : 0xFFFF;
        u.chair = seated ? chair : 0xFFFF;
        u.status = status;
        u.score = m_score;
        u.nickName = "p" + std::to_string(chair);
        return u;
    }

    // The player stands in the room, or sits with `seatedStatus`; the others sit ready, or with it.
    void enterRoom(uint8_t seatedStatus = 0) {
        ScriptedGameServer::Script script;
        script.tables = m_tables;
        script.chairs = m_chairs;
        script.tableStates.assign(m_tables, {0, 0});
        script.users.push_back(seatedStatus ? user(m_myChair, seatedStatus, true)
                                            : user(m_myChair, US_FREE, false));
        for (uint16_t c = 0; c < m_chairs; ++c)
            if (c != m_myChair)
                script.users.push_back(user(c, seatedStatus ? seatedStatus : uint8_t{US_READY}, true));
        script.freeTable = m_table;
        script.freeChair = m_myChair;
        connect(script);
    }

    // Real seconds a step waits for the client: a loaded machine running the sanitizers may take many
    // times the usual, and a step that gets what it waits for returns at once.
    static constexpr double kWaitSeconds = 30.0;

    Scene* table() const { return game<Scene>(); }
    Scene* awaitTable(int count) {
        const bool ok =
            m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, kWaitSeconds);
        return ok ? table() : nullptr;
    }
    // Tables name their top node differently.
    static gx::Node* rootOf(Scene* t) {
        if constexpr (requires { t->GetRootNode(); })
            return t->GetRootNode();
        else if constexpr (requires { t->GetRoot(); })
            return t->GetRoot();
        else
            return t->GetLayout();
    }
    gx::Node* find(const std::string& name) const {
        Scene* t = table();
        return t ? TLSeekNodeByName(rootOf(t), name) : nullptr;
    }
    bool shown(const std::string& name) const { return visible(find(name)); }
    bool tap(const std::string& name) { return tapShown(find(name)); }
    bool serve(const Records& records, const std::function<bool()>& done) {
        for (const auto& [sub, bytes] : records)
            m_server.sendToClient(200, sub, bytes);
        return m_stage.runUntil(done, kWaitSeconds);
    }
    void status(uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, gsmsg::userStatus(idOf(chair), m_table, chair, st));
    }
    std::vector<LoopRequest> gameRequests() {
        drainSession();
        std::vector<LoopRequest> out;
        for (const auto& r : m_transcript)
            if (r.main == 200) out.push_back(r);
        return out;
    }

    const uint32_t m_self;
    const uint16_t m_table;
    const uint16_t m_myChair;
    const uint32_t m_otherBase;
    const Records m_leading;
    const uint16_t m_tables;
    const uint16_t m_chairs;
    const int32_t m_score;
    uint8_t m_status = 0;
    Bytes m_record;
};

} // namespace qmtest
