// The lobby screens' answers to the login and game-server sessions: byte 0 picks the screen (the login
// screen, the lobby, the table list or the user information), made fresh for the input on a fresh scene;
// then a run of messages handed to the login or the game-server handler as the dispatcher would, each in
// a heap block of exactly its size, and lost connections of either. Whatever the messages, the screen
// answers the notifications the handlers post without a crash, a leak or an overflow. No server is
// reachable: nothing the screens ask for connects anywhere.
//
// One message: byte 0: bit 7 the game server (else the login server), the low bits an index into the
// known mains, where the last one is a lost connection; byte 1: an index into the known subs, or 0xFF for
// a raw 16-bit sub in the next two bytes; then a 16-bit length and that many bytes (as many as are left).
#include <cstddef>
#include <cstdint>

#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_handler_login.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "engine/main_queue.h"
#include "fuzz/support/table_fuzz.h"
#include "lobby/dialogs/dialog_layer.h"
#include "lobby/logon_scene.h"
#include "lobby/plaza_scene.h"
#include "lobby/room_scene.h"
#include "lobby/user_info_scene.h"

namespace {

constexpr uint16_t kLoginMains[] = {0, 1, 2, 3, 4, 5, 6};
constexpr uint16_t kRoomMains[] = {1, 2, 3, 4, 5, 6, 7, 100, 200, 1000};
constexpr uint16_t kSubs[] = {0,   1,   2,   3,   4,   5,   6,   7,   100, 101, 102, 103, 104, 105,
                              106, 107, 108, 109, 110, 111, 201, 202, 203, 204, 301, 302, 400, 402};

void setUpOnce() {
    qmfuzz::tableProcess("lobby_sessions", [] { RegisterCommonDialogs(); });
}

void resetState() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_GameServerMap.clear();
    g->m_GameKindList.clear();
    g->m_RoomList.clear();
    g->m_RoomUserMap.clear();
    g->m_TableStatusMap.clear();
    g->m_ServerConfig = {};
    g->m_NoticeMessageList.clear();
    g->ClearInviteData(true, true);
    g->m_wCurrentServerID = 1;
    RoomData::getInstance()->ResetData();
}

// The login screen is not entered: entering starts the configuration fetch and the picture clean-up.
gx::Node* makeScreen(uint8_t which, LogonScene*& detached) {
    switch (which % 4) {
    case 0:
        detached = new LogonScene();
        return nullptr;
    case 1:
        return PlazaScene::create();
    case 2:
        return RoomScene::create();
    default:
        return UserInfoScene::create();
    }
}

// The server list in a message names addresses of the input's own: a screen that lost its room would
// start reconnecting to one of them from a thread of its own, at a moment of its own. Every known server
// is kept unreachable (port 0), which the screens treat as "no such server".
void keepServersOffline() {
    for (auto& [id, server] : CGlobalUnits::getInstance()->m_GameServerMap)
        server.wServerPort = 0;
}

template <size_t N> uint16_t pick(const uint16_t (&mains)[N], uint8_t index, bool& shut) {
    shut = index % (N + 1) == N;
    return shut ? 0 : mains[index % (N + 1)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    setUpOnce();
    qmfuzz::FreshTable world(0, 0);
    resetState();
    LogonScene* logon = nullptr;
    if (gx::Node* screen = makeScreen(data[0], logon)) world.scene()->addChild(screen);
    qmfuzz::MessageRun run(data, size, 1);
    while (run.next(kSubs)) {
        const bool room = (run.head() & 0x80) != 0;
        const uint8_t index = run.head() & 0x7F;
        bool shut = false;
        const uint16_t main = room ? pick(kRoomMains, index, shut) : pick(kLoginMains, index, shut);
        const qmfuzz::ExactCopy message(run.bytes(), run.length());
        run.consume();
        if (room) {
            if (shut)
                TcpHandlerGameServer::getInstance()->OnTCPSocketShut(2);
            else
                TcpHandlerGameServer::getInstance()->OnTCPSocketRead(2, main, run.sub(), message.data(),
                                                                     message.size());
        } else {
            if (shut)
                TcpHandlerLogin::getInstance()->OnTCPSocketShut(1);
            else
                TcpHandlerLogin::getInstance()->OnTCPSocketRead(1, main, run.sub(), message.data(),
                                                                message.size());
        }
        keepServersOffline();
        world.step(1.f / 60);
    }
    world.step(2.f);
    gx::runPostedTasks();
    if (logon) logon->release();
    gx::clearPostedTasks();
    return 0;
}
