#pragma once
// A NiuNiu table reached the way a player reaches it: socket 2 to the scripted game server on 127.0.0.1,
// the user-id logon, the room's configuration and users, a seat at table 3, and the frame that loads the
// game of the table's kind from the factory. The test plays the server's side of the hand and reads
// back, in order, every request the client sends. Written once for the three tables; `Variant` names the
// kind and the table.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "games/niuniu/nn_scenes.h"
#include "tests/support/layout_check.h"
#include "tests/support/nn_records.h"
#include "tests/support/table_loop.h"

namespace nnloop {

using Wire = std::vector<uint8_t>;

template <class S, uint16_t Kind> struct Variant {
    using Scene = S;
    static constexpr uint16_t kKind = Kind;
    static constexpr int N = S::N;
};
using SixSeats = Variant<COM_NiuNiuScene, 20>;
using FourSeats = Variant<COM_SRNiuNiuScene, 21>;
using FiveSeats = Variant<COM_WRNiuNiuScene, 22>;

constexpr uint32_t kSelf = 1000;
constexpr uint16_t kServerId = 62;
constexpr uint16_t kTable = 3;
constexpr uint16_t kMyChair = 1;
// The others at the table are 1000 + their chair (the own user id aside).
constexpr uint32_t idOf(uint16_t chair) { return chair == kMyChair ? kSelf : 2000u + chair; }

using Request = qmtest::LoopRequest;
using qmtest::Describe;

template <class V> class NNLoop : public qmtest::TableLoop, public nn_test::Records<V::N> {
protected:
    using Scene = typename V::Scene;
    static constexpr int N = V::N;

    NNLoop() : TableLoop(kSelf, V::kKind, kServerId, niuniu::registerGameKinds) {}

    void SetUp() override {
        TableLoop::SetUp();
        // The frame asks for the table's state once it holds the game; the server answers with the
        // status and the snapshot the test prepared.
        m_server.server().on(100, 1, [this](qmtest::ServerSession& s, const qmtest::ProtoMessage&) {
            Wire status, snapshot;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                status = m_status;
                snapshot = m_snapshot;
            }
            s.send(100, 100, status);
            s.send(100, 101, snapshot);
            ++m_gameOptions;
        });
    }

    void setSnapshot(uint8_t status, const nn_test::Bytes& snapshot) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_status = {status, 0};
        m_snapshot = snapshot.b;
    }

    // Every chair's score in the free snapshot (the record builder fills only chair 0).
    static nn_test::Bytes freeTable(int32_t base, int64_t score) {
        nn_test::Bytes b = nn_test::Records<N>::freeScene(base, score);
        for (int c = 0; c < N; ++c)
            b.i64(8 + 8 * c, score);
        return b;
    }
    static nn_test::Bytes scores(int64_t score) {
        nn_test::Bytes b(8 * N);
        for (int c = 0; c < N; ++c)
            b.i64(8 * c, score);
        return b;
    }

    static qmtest::gsmsg::User user(uint16_t chair, uint8_t status, bool seated) {
        qmtest::gsmsg::User u;
        u.userId = idOf(chair);
        u.table = seated ? kTable : 0xFFFF;
        u.chair = seated ? chair : 0xFFFF;
        u.status = status;
        u.score = 100000;
        u.nickName = chair == kMyChair ? "me" : "p" + std::to_string(chair);
        return u;
    }

    // A room of N-chair tables where every other chair of table 3 is taken; the player stands in it
    // (or, with `seatedStatus`, already sits at his chair with that status).
    void enterRoom(uint8_t seatedStatus = 0) {
        qmtest::ScriptedGameServer::Script script;
        script.tables = 8;
        script.chairs = N;
        script.tableStates.assign(8, {0, 0});
        script.users.push_back(seatedStatus ? user(kMyChair, seatedStatus, true)
                                            : user(kMyChair, US_FREE, false));
        for (uint16_t c = 0; c < N; ++c)
            if (c != kMyChair)
                script.users.push_back(user(c, seatedStatus ? seatedStatus : uint8_t{US_SIT}, true));
        script.freeTable = kTable;
        script.freeChair = kMyChair;
        connect(script);
    }

    // The running frame's table once it has been handed its `count`th snapshot.
    Scene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    Scene* table() const { return game<Scene>(); }

    // What the client sent and nobody read yet joins the transcript.
    void drain() { drainSession(); }

    // Game records to the client, in order; then the stage runs until `shown` holds.
    bool serve(const std::vector<std::pair<uint16_t, nn_test::Bytes>>& records,
               const std::function<bool()>& shown) {
        for (const auto& [sub, bytes] : records)
            m_server.sendToClient(200, sub, bytes.b);
        return m_stage.runUntil(shown, 5.0);
    }
    void status(uint16_t chair, uint8_t st) {
        m_server.sendToClient(3, 102, qmtest::gsmsg::userStatus(idOf(chair), kTable, chair, st));
    }

    static uint16_t view(uint16_t chair) { return CGlobalUnits::getInstance()->SwitchToViewChairID(chair); }
    static std::string seat(uint16_t chair) { return "User_" + std::to_string(view(chair)); }

    gx::Node* find(const std::string& name) const {
        Scene* t = table();
        return t ? gxtest::seekByName(t->root(), name) : nullptr;
    }
    gx::Node* find(const std::string& parent, const std::string& name) const {
        gx::Node* p = find(parent);
        return p ? gxtest::seekByName(p, name) : nullptr;
    }
    bool shown(const std::string& name) const { return visible(find(name)); }
    bool shown(const std::string& parent, const std::string& name) const { return visible(find(parent, name)); }
    // Taps a widget of the table where a finger would, through the stage's touch dispatch.
    bool tap(const std::string& name) { return tapShown(find(name)); }
    bool tapCard(int i) {
        NNPokerSprite* card = table()->handCard(i);
        if (!card || !card->isVisible()) return false;
        return gxtest::tapNode(card);
    }
    static int played(const std::string& sound) { return effectsPlayed("Game/COM_NiuNiu/" + sound); }

    Wire m_status{0, 0};
    Wire m_snapshot;
};

} // namespace nnloop
