#pragma once
// A card table reached the way a player reaches it, for the loopback game tests: socket 2 to the
// scripted game server on 127.0.0.1, the user-id logon, the room's configuration and users, a seat, and
// the frame that loads the game from the factory. The test plays the server's side of the table and
// reads back, in order, every request the client sends. Each game's fixture adds its records, its seats
// and how its table names its widgets.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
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
#include "tools/world/game_server.h"
#include "tests/support/game_server_fixture.h"
#include "tools/world/input.h"

namespace qmtest {

// One request as the game server read it.
struct LoopRequest {
    uint16_t main = 0, sub = 0;
    std::vector<uint8_t> data;
    bool operator==(const LoopRequest&) const = default;
};

inline std::string Describe(const std::vector<LoopRequest>& rs) {
    std::string out;
    for (const LoopRequest& r : rs) {
        out += std::to_string(r.main) + "/" + std::to_string(r.sub) + "{";
        for (size_t i = 0; i < r.data.size(); ++i)
            out += (i ? " " : "") + std::to_string(r.data[i]);
        out += "} ";
    }
    return out;
}

class TableLoop : public GameServerTest {
protected:
    using Request = LoopRequest;

    // The player `self` with a lobby that lists one game server of `kind` (id `serverId`) at the
    // scripted server; `registerKinds` puts the game in the factory.
    TableLoop(uint32_t self, uint16_t kind, uint16_t serverId, void (*registerKinds)())
        : m_self(self), m_kind(kind), m_serverId(serverId), m_registerKinds(registerKinds) {}

    void SetUp() override {
        GameServerTest::SetUp();
        TCPSocketManager::getInstance()->ScheduleDispatch();
        CGlobalUnits* g = CGlobalUnits::getInstance();
        g->m_RoomUserMap.clear();
        g->m_TableStatusMap.clear();
        g->m_ServerConfig = tagServerConfig{};
        g->m_UserData = tagGlobalUserData{};
        g->m_UserData.dwUserID = m_self;
        std::strcpy(g->m_UserData.szPassword, "0123456789abcdef0123456789abcdef");
        g->m_wCurrentKindID = m_kind;
        g->m_bAllGames = true;
        g->ClearInviteData(true, true);
        RoomData::getInstance()->ResetData();
        tagGameServer server = {};
        server.wServerID = m_serverId;
        server.wKindID = m_kind;
        server.wServerPort = m_server.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        g->m_GameServerMap[m_serverId] = server;
        tagRoomListConfig room;
        room.KindID = m_kind;
        room.ServerID = m_serverId;
        g->m_RoomList.push_back(room);

        game_kinds::clearRegistrations();
        m_registerKinds();
        GameFrameScene::registerMaker();
        frame_hooks::setHooks({});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, [] { return named("RoomScene"); });
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [] { return named("PlazaScene"); });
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

    // The room as `script` has it; returns once the player has logged on to it.
    void connect(const ScriptedGameServer::Script& script) {
        m_server.setScript(script);
        CGlobalUnits::getInstance()->ConnetRoom(m_serverId);
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 1; }, 5.0));
    }

    // Snapshots (main 100 sub 101) the frame has been handed so far.
    int scenesHeard() const {
        int n = 0;
        for (const Heard& h : m_heard.heard)
            n += h.id() == "6/0" && h.main == 100 && h.messageSub == 101;
        return n;
    }
    GameFrameScene* frame() const {
        gx::Scene* scene = m_stage.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameFrameScene*>(scene->getChildren()[0]);
    }
    // The running frame's game as a `T`, or null.
    template <class T> T* game() const {
        GameFrameScene* f = frame();
        return f ? dynamic_cast<T*>(f->game()) : nullptr;
    }

    // The next request of the given kind from the client; every request read on the way (keep-alive
    // answers aside) is kept in the transcript.
    std::optional<Request> await(uint16_t main, uint16_t sub) {
        while (auto m = m_server.server().session().next(std::chrono::milliseconds(3000))) {
            if (m->main == 0) continue;
            m_transcript.push_back({m->main, m->sub, m->data});
            if (m->main == main && m->sub == sub) return m_transcript.back();
        }
        return std::nullopt;
    }
    // What the client sent on connection `i` (the latest by default) and nobody read yet joins the
    // transcript.
    void drainSession(size_t i = SIZE_MAX) {
        while (auto m = m_server.server().session(i).next(std::chrono::milliseconds(150)))
            if (m->main != 0) m_transcript.push_back({m->main, m->sub, m->data});
    }

    static bool visible(gx::Node* n) { return n && n->isVisible(); }
    static std::string textOf(gx::Node* n) {
        if (auto* t = dynamic_cast<gx::ui::Text*>(n)) return t->getString();
        if (auto* a = dynamic_cast<gx::ui::TextAtlas*>(n)) return a->getString();
        return "<none>";
    }
    static std::string picture(gx::Node* n) {
        auto* i = dynamic_cast<gx::ui::ImageView*>(n);
        return i ? i->getTextureFile() : "<none>";
    }
    // Taps a shown widget where a finger would, through the stage's touch dispatch.
    static bool tapShown(gx::Node* n) { return visible(n) && gxtest::tapNode(n); }
    // Effects played from `path` so far.
    static int effectsPlayed(const std::string& path) {
        int n = 0;
        for (const gx::AudioEvent& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == path) ++n;
        return n;
    }

    ScriptedGameServer m_server;
    NotificationRecorder m_heard;
    std::vector<Request> m_transcript;
    std::atomic<int> m_gameOptions{0};
    std::mutex m_mutex;

private:
    uint32_t m_self;
    uint16_t m_kind;
    uint16_t m_serverId;
    void (*m_registerKinds)();
};

} // namespace qmtest
