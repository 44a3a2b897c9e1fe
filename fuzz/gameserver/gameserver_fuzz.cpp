// Server messages for the game-server session: the input is a run of messages, each (main, sub,
// length, bytes), handed to OnTCPSocketRead as the dispatcher would, in a heap block of its exact size
// so that a read past its end is caught. The own user is fixed, so messages about him (scores, seats,
// knock-out progress) are reachable; dialogs answer at once, first or second button in turn.
//
// One message: byte 0: an index into the known mains; byte 1: an index into the known subs, or 0xFF for
// a raw 16-bit sub in the next two bytes; then a 16-bit length and that many bytes (as many as are left).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/net/tcp_handler_game_server.h"
#include "core/state/global_units.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/http.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "host/bridge.h"

namespace {

constexpr uint16_t kMains[] = {1, 2, 3, 4, 5, 6, 7, 100, 200, 1000};
constexpr uint16_t kSubs[] = {0,   1,   2,   3,   5,   100, 101, 102, 103, 104, 105, 106,
                              107, 108, 109, 110, 111, 201, 202, 203, 204, 301, 302, 402};
constexpr uint32_t kSelf = 1000;

bool g_accept = false;

// Web requests fail at once, without leaving the process.
class NoWeb : public gx::HttpTransport {
public:
    gx::HttpResponse perform(const gx::HttpRequest& request, const gx::HttpOptions&) override {
        gx::HttpResponse r;
        r.tag = request.tag;
        r.error = "offline";
        return r;
    }
};

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    gx::setLogSink([](const std::string&) {});
    static host::Bridge quietHost;
    host::setBridge(&quietHost);
    char shm[] = "/dev/shm/qm_gameserver_fuzz_XXXXXX";
    char tmp[] = "/tmp/qm_gameserver_fuzz_XXXXXX";
    const char* dir = mkdtemp(shm);
    if (!dir) dir = mkdtemp(tmp);
    if (dir) gx::FileUtils::instance().setWritablePath(std::string(dir) + "/");
    gx::HttpClient::instance().setTransport(std::make_shared<NoWeb>());
    scene_switch::DialogEntries entries;
    entries.messageBox = [](gx::Node*, const std::string&, int, int, float, scene_switch::DialogCallback cb) {
        g_accept = !g_accept;
        if (cb) cb(g_accept ? scene_switch::kFirstButton : scene_switch::kSecondButton);
    };
    entries.banner = [](const std::string&) {};
    entries.loading = [](gx::Node*, bool) {};
    scene_switch::setDialogEntries(entries);
    CGlobalUnits::getInstance()->m_nFriendServicePort = 0;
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
    gx::Stage::instance().step(0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUpOnce();
    resetState();
    TcpHandlerGameServer* handler = TcpHandlerGameServer::getInstance();
    size_t at = 0;
    while (at + 4 <= size) {
        const uint16_t main = kMains[data[at] % (sizeof kMains / sizeof kMains[0])];
        const uint8_t subIndex = data[at + 1];
        at += 2;
        uint16_t sub;
        if (subIndex == 0xFF) {
            if (at + 2 > size) break;
            sub = static_cast<uint16_t>(data[at] | data[at + 1] << 8);
            at += 2;
        } else {
            sub = kSubs[subIndex % (sizeof kSubs / sizeof kSubs[0])];
        }
        if (at + 2 > size) break;
        size_t length = size_t(data[at] | data[at + 1] << 8);
        at += 2;
        length = std::min(length, size - at);
        std::unique_ptr<uint8_t[]> message(new uint8_t[length ? length : 1]);
        std::copy(data + at, data + at + length, message.get());
        at += length;
        handler->OnTCPSocketRead(2, main, sub, length ? message.get() : nullptr,
                                 static_cast<unsigned short>(length));
    }
    gx::Stage::instance().step(0);
    return 0;
}
