// Server messages for the login and friend-service sessions: the input is a run of messages, each
// (handler and main, sub, length, bytes), handed to OnTCPSocketRead as the dispatcher would. Every
// message is copied to a heap block of its exact size, so a read past its end is caught. A running
// scene and dialogs that answer at once (first or second button in turn) let the invitation path run to
// its buttons.
//
// One message: byte 0: bit 7 the friend service, low bits the main command (mod 7); byte 1: an index
// into the known subs, or 0xFF for a raw 16-bit sub in the next two bytes; then a 16-bit length and
// that many bytes (as many as are left).
#include <cstddef>
#include <cstdint>

#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_handler_login.h"
#include "core/state/global_units.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

constexpr uint16_t kSubs[] = {0,   1,   2,   3,   4,   5,   6,   7,   100, 101, 102, 103, 104,
                              105, 106, 107, 108, 109, 110, 400, 401, 403, 404, 405, 406};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    qmfuzz::quietProcess("session");
    gx::Stage::instance().runWithScene(gx::Scene::create());
    gx::Stage::instance().step(0);
}

void resetState() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_UserData = {};
    g->m_GameServerMap.clear();
    g->m_GameKindList.clear();
    g->m_RoomUserMap.clear();
    g->m_FriendMap.clear();
    g->m_FriendRecvMap.clear();
    g->m_SearchFriendMap.clear();
    g->m_FriendReqMap.clear();
    g->m_ChatRecordMap.clear();
    g->m_HuihuaList.clear();
    g->m_SystemChatList.clear();
    g->m_ShownInviters.clear();
    g->m_nInviteServerID = 0;
    g->m_nReturnServerID = 0;
    if (gx::Scene* scene = gx::Stage::instance().getRunningScene()) scene->removeAllChildren();
    // Drains the release pool: a run frees what it made, so the leak check stays quiet.
    qmfuzz::stepStage(0);
}

// Entering a room would connect to whatever address the input named: every known server is kept
// unreachable (port 0), which the sessions treat as "no such server".
void keepServersOffline() {
    for (auto& [id, server] : CGlobalUnits::getInstance()->m_GameServerMap)
        server.wServerPort = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    qmfuzz::FreshTime time;
    resetState();
    qmfuzz::MessageRun run(data, size);
    while (run.next(kSubs)) {
        const bool toFriend = run.head() & 0x80;
        const unsigned short main = (run.head() & 0x7F) % 7;
        const qmfuzz::ExactCopy message(run.bytes(), run.length());
        run.consume();
        ITcpSocketHandler* handler =
            toFriend ? static_cast<ITcpSocketHandler*>(TcpHandlerFriendService::getInstance())
                     : static_cast<ITcpSocketHandler*>(TcpHandlerLogin::getInstance());
        handler->OnTCPSocketRead(toFriend ? 3 : 1, main, run.sub(), message.data(), message.size());
        keepServersOffline();
    }
    resetState();
    return 0;
}
