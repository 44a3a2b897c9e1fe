#pragma once
// The landlord table reached the way a player reaches it: socket 2 to the scripted game server on
// 127.0.0.1, the user-id logon, the room's configuration and users, a seat at table 3, and the frame that
// loads the game of kind 104 from the factory. The test then plays the server's side of the table:
// it sends the game's records and reads back, in order, every request the client sends.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "core/util/node_search.h"
#include "engine/audio.h"
#include "engine/scene.h"
#include "engine/widgets/widget.h"
#include "frame/frame_hooks.h"
#include "frame/game_frame_scene.h"
#include "frame/poker.h"
#include "games/landlord/land_register.h"
#include "games/landlord/land_scene.h"
#include "tests/support/game_server.h"
#include "tests/support/game_server_fixture.h"
#include "tests/support/input.h"
#include "tests/support/land_records.h"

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

// One request as the game server read it.
struct Request {
    uint16_t main = 0, sub = 0;
    Bytes data;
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

class LandLoop : public qmtest::GameServerTest {
protected:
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
        g->m_wCurrentKindID = kKind;
        g->m_bAllGames = true;
        g->ClearInviteData(true, true);
        RoomData::getInstance()->ResetData();
        tagGameServer server = {};
        server.wServerID = kServerId;
        server.wKindID = kKind;
        server.wServerPort = m_server.port();
        std::strcpy(server.szServerAddr, "127.0.0.1");
        g->m_GameServerMap[kServerId] = server;
        tagRoomListConfig room;
        room.KindID = kKind;
        room.ServerID = kServerId;
        g->m_RoomList.push_back(room);

        game_kinds::clearRegistrations();
        landlord::registerGameKinds();
        GameFrameScene::registerMaker();
        frame_hooks::setHooks({});
        scene_switch::registerSceneMaker(scene_switch::SceneId::Room, [] { return named("RoomScene"); });
        scene_switch::registerSceneMaker(scene_switch::SceneId::Plaza, [] { return named("PlazaScene"); });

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
        m_server.setScript(script);
        CGlobalUnits::getInstance()->ConnetRoom(kServerId);
        ASSERT_TRUE(m_stage.runUntil([&] { return m_server.logons().size() == 1; }, 5.0));
    }

    // Snapshots (main 100 sub 101) the frame has been handed so far.
    int scenesHeard() const {
        int n = 0;
        for (const qmtest::Heard& h : m_heard.heard)
            n += h.id() == "6/0" && h.main == 100 && h.messageSub == 101;
        return n;
    }
    // Waits until the running frame holds a landlord table that has been handed its `count`th snapshot.
    LandScene* awaitTable(int count) {
        const bool ok = m_stage.runUntil([&] { return scenesHeard() >= count && table() != nullptr; }, 5.0);
        return ok ? table() : nullptr;
    }

    GameFrameScene* frame() const {
        gx::Scene* scene = m_stage.scene();
        if (!scene || scene->getChildren().empty()) return nullptr;
        return dynamic_cast<GameFrameScene*>(scene->getChildren()[0]);
    }
    LandScene* table() const {
        GameFrameScene* f = frame();
        return f ? dynamic_cast<LandScene*>(f->game()) : nullptr;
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
    // Everything the client sent on any connection and nobody has read yet joins the transcript.
    void drain() {
        for (size_t i = 0; i < m_server.server().sessionCount(); ++i)
            while (auto m = m_server.server().session(i).next(std::chrono::milliseconds(150)))
                if (m->main != 0) m_transcript.push_back({m->main, m->sub, m->data});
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
    bool shown(const char* name) const {
        gx::Node* n = find(name);
        return n && n->isVisible();
    }
    bool shown(const char* parent, const char* name) const {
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
    bool enabled(const char* name) const {
        auto* w = dynamic_cast<gx::ui::Widget*>(find(name));
        return w && w->isEnabled();
    }
    // Taps a widget of the table where a finger would, through the stage's touch dispatch.
    bool tap(const char* name) {
        gx::Node* n = find(name);
        if (!n || !n->isVisible()) return false;
        return gxtest::tapNode(n);
    }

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
    static int played(const std::string& path) {
        int n = 0;
        for (const auto& e : gx::Audio::instance().journal())
            if (e.kind == gx::AudioEvent::Kind::PlayEffect && e.path == path) ++n;
        return n;
    }

    qmtest::ScriptedGameServer m_server;
    qmtest::NotificationRecorder m_heard;
    std::vector<Request> m_transcript;
    std::atomic<int> m_gameOptions{0};
    std::mutex m_mutex;
    std::vector<std::pair<uint16_t, Bytes>> m_optionReply;
};

} // namespace landloop
