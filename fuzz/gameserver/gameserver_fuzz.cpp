// Server messages for the game-server session: the input is a run of messages, each (main, sub,
// length, bytes), handed to OnTCPSocketRead as the dispatcher would, in a heap block of its exact size
// so that a read past its end is caught. The own user is fixed, so messages about him (scores, seats,
// knock-out progress) are reachable; dialogs answer at once, first or second button in turn.
//
// One message: byte 0: an index into the known mains; byte 1: an index into the known subs, or 0xFF for
// a raw 16-bit sub in the next two bytes; then a 16-bit length and that many bytes (as many as are left).
#include <cstddef>
#include <cstdint>

#include "core/net/tcp_handler_game_server.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

constexpr uint16_t kMains[] = {1, 2, 3, 4, 5, 6, 7, 100, 200, 1000};
constexpr uint16_t kSubs[] = {0,   1,   2,   3,   5,   100, 101, 102, 103, 104, 105, 106,
                              107, 108, 109, 110, 111, 201, 202, 203, 204, 301, 302, 402};
constexpr uint32_t kSelf = 1000;

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    qmfuzz::quietProcess("gameserver");
    gx::Stage::instance().runWithScene(gx::Scene::create());
    gx::Stage::instance().step(0);
}

void resetState() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->m_UserData = {};
    g->m_UserData.dwUserID = kSelf;
    // No server is reachable: entering another room after "room full" finds nothing to connect to.
    g->m_GameServerMap.clear();
    g->m_RoomList.clear();
    g->m_RoomUserMap.clear();
    g->m_TableStatusMap.clear();
    g->m_ServerConfig = {};
    g->m_NoticeMessageList.clear();
    g->m_PendingInviteList = {5, 6};
    g->ClearInviteData(true, true);
    g->m_wCurrentServerID = 1;
    RoomData::getInstance()->ResetData();
    if (gx::Scene* scene = gx::Stage::instance().getRunningScene()) scene->removeAllChildren();
    qmfuzz::stepStage(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    qmfuzz::FreshTime time;
    resetState();
    TcpHandlerGameServer* handler = TcpHandlerGameServer::getInstance();
    qmfuzz::MessageRun run(data, size);
    while (run.next(kSubs)) {
        const uint16_t main = kMains[run.head() % (sizeof kMains / sizeof kMains[0])];
        const qmfuzz::ExactCopy message(run.bytes(), run.length());
        run.consume();
        handler->OnTCPSocketRead(2, main, run.sub(), message.data(), message.size());
    }
    qmfuzz::stepStage(0);
    return 0;
}
