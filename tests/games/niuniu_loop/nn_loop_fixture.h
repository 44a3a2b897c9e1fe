#pragma once
// A NiuNiu table reached the way a player reaches it: socket 2 to the scripted game server on 127.0.0.1,
// the user-id logon, the room's configuration and users, a seat at table 3, and the frame that loads the
// game of the table's kind from the factory. The test plays the server's side of the hand and reads
// back, in order, every request the client sends. Written once for the three tables; `Variant` names the
// kind and the table.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/net/net_room.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/game_kinds.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_scene.h"
#include "games/niuniu/nn_scenes.h"
#include "tests/support/game_server.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/input.h"
#include "tests/support/layout_check.h"
#include "tests/support/nn_records.h"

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

// One request as the game server read it.
struct Request {
    uint16_t main = 0, sub = 0;
    Wire data;
    bool operator==(const Request&) const = default;
};

inline std::string Describe(const std::vector<Request>& rs) {
    std::string out;
    for (const Request& r : rs) {
        out += std::to_string(r.main) + "/" + std::to_string(r.sub) + "{";
        for (size_t i = 0; i < r.data.size(); ++i)
            out += (i ? " " : "") + std::to_string(r.data[i]);
        out += "} ";
    }
    return out;
}

template <class V> class NNLoop : public qmtest::GameServerTest, public nn_test::Records<V::N> {
protected:
    using Scene = typename V::Scene;
    static constexpr int N = V::N;

    void SetUp() override {
        GameServerTest::SetUp();
        TCPSocketManager::getInstance()->ScheduleDispatch();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        g->m_RoomUserMap.clear();
        g->m_TableStatusMap.clear();
        g->m_ServerConfig = tagServerConfig{};
        g->m_UserData = tagGlobalUserData{};
        g->m_UserData.dwUserID = kSelf;
        std::strcpy(g->m_UserData.szPassword, "0123456789abcdef0123456789abcdef");
        g->m_wCurrentKindID = V::kKind;
        g->m_bAllGames = true;
        g->ClearInviteData(true, true);
        RoomData::getInstance()->ResetData();
        tagGameServer server = {};
        server.wServerID = kServerId;
        server.wKindID = V::kKind;
        server.wServerPort = m_server.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        g->m_GameServerMap[kServerId] = server;
        tagRoomListConfig room;
        room.KindID = V::kKind;
        room.ServerID = kServerId;
        g->m_RoomList.push_back(room);

        game_kinds::clearRegistrations();
        niuniu::registerGameKinds();
        GameFrameScene::registerMaker();
        frame_hooks::setHooks({});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, [] { return named("RoomScene"); });
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [] { return named("PlazaScene"); });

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

    void TearDown() override {
        CGlobalUnits::getInstance()->m_wCurrentServerID = 0;
        TCPSocketManager::getInstance()->Disconnect(2);
        frame_hooks::setHooks({});
        RoomData::registerGameFrameMaker({});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, {});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, {});
        game_kinds::clearRegistrations();
        GameServerTest::TearDown();
    }

    static gx::Scene* named(const char* name) {
        gx::Scene* s = gx::Scene::create();
        s->setName(name);
        return s;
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
        m_server.setScript(script);
        CGlobalUnits::getInstance()->ConnetRoom(kServerId);
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 1; }, 5.0));
    }

    int scenesHeard() const {
        int n = 0;
        for (const qmtest::Heard& h : m_heard.heard)
            n += h.id() == "6/0" && h.main == 100 && h.messageSub == 101;
        return n;
    }
    // The running frame's table once it has been handed its `count`th snapshot.
    Scene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }
    GameFrameScene* frame() const {
        gx::Scene* scene = m_stage.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameFrameScene*>(scene->getChildren()[0]);
    }
    Scene* table() const {
        GameFrameScene* f = frame();
        return f ? dynamic_cast<Scene*>(f->game()) : nullptr;
    }

    // The next request of the given kind; every request read on the way (keep-alives aside) joins the
    // transcript.
    std::optional<Request> await(uint16_t main, uint16_t sub) {
        while (auto m = m_server.server().session().next(std::chrono::milliseconds(3000))) {
            if (m->main == 0) continue;
            m_transcript.push_back({m->main, m->sub, m->data});
            if (m->main == main && m->sub == sub) return m_transcript.back();
        }
        return std::nullopt;
    }
    // What the client sent and nobody read yet joins the transcript.
    void drain() {
        while (auto m = m_server.server().session().next(std::chrono::milliseconds(150)))
            if (m->main != 0) m_transcript.push_back({m->main, m->sub, m->data});
    }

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
    bool shown(const std::string& name) const {
        gx::Node* n = find(name);
        return n && n->isVisible();
    }
    bool shown(const std::string& parent, const std::string& name) const {
        gx::Node* n = find(parent, name);
        return n && n->isVisible();
    }
    static std::string textOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    static std::string picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // Taps a widget of the table where a finger would, through the stage's touch dispatch.
    bool tap(const std::string& name) {
        gx::Node* n = find(name);
        if (!n || !n->isVisible()) return false;
        return gxtest::tapNode(n);
    }
    bool tapCard(int i) {
        NNPokerSprite* card = table()->handCard(i);
        if (!card || !card->isVisible()) return false;
        return gxtest::tapNode(card);
    }
    static int played(const std::string& sound) {
        int n = 0;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == "Game/COM_NiuNiu/" + sound) ++n;
        return n;
    }

    qmtest::ScriptedGameServer m_server;
    qmtest::NotificationRecorder m_heard;
    std::vector<Request> m_transcript;
    std::atomic<int> m_gameOptions{0};
    std::mutex m_mutex;
    Wire m_status{0, 0};
    Wire m_snapshot;
};

} // namespace nnloop
