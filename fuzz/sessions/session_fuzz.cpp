// Server messages for the login and friend-service sessions: the input is a run of messages, each
// (handler and main, sub, length, bytes), handed to OnTCPSocketRead as the dispatcher would. Every
// message is copied to a heap block of its exact size, so a read past its end is caught. A running
// scene and dialogs that answer at once (first or second button in turn) let the invitation path run to
// its buttons.
//
// One message: byte 0: bit 7 the friend service, low bits the main command (mod 7); byte 1: an index
// into the known subs, or 0xFF for a raw 16-bit sub in the next two bytes; then a 16-bit length and
// that many bytes (as many as are left).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_handler_login.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/stage.h"
#include "host/bridge.h"

namespace {

constexpr uint16_t kSubs[] = {0,   1,   2,   3,   4,   5,   6,   7,   100, 101, 102, 103, 104,
                              105, 106, 107, 108, 109, 110, 400, 401, 403, 404, 405, 406};
constexpr size_t kSubCount = sizeof kSubs / sizeof kSubs[0];

bool g_accept = false;

void setUpOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    gx::setLogSink([](const std::string&) {});
    // A host without any method: the desktop one keeps a record of every call, which only grows.
    static host::Bridge quietHost;
    host::setBridge(&quietHost);
    // The logon saves the settings, synced to disk each time: a memory-backed folder keeps runs fast.
    char shm[] = "/dev/shm/qm_session_fuzz_XXXXXX";
    char tmp[] = "/tmp/qm_session_fuzz_XXXXXX";
    const char* dir = mkdtemp(shm);
    if (!dir) dir = mkdtemp(tmp);
    if (dir) gx::FileUtils::instance().setWritablePath(std::string(dir) + "/");
    scene_switch::DialogEntries entries;
    // The box leaves no node behind: nodes made per run would outlive it and set off the leak check
    // on every input.
    entries.messageBox = [](gx::Node*, const std::string&, int, int, float, scene_switch::DialogCallback cb) {
        g_accept = !g_accept;
        if (cb) cb(g_accept ? scene_switch::kFirstButton : scene_switch::kSecondButton);
    };
    entries.banner = [](const std::string&) {};
    entries.loading = [](gx::Node*, bool) {};
    scene_switch::setDialogEntries(entries);
    CGlobalUnits::getInstance()->m_nFriendServicePort = 0; // no background connection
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
    gx::Stage::instance().step(0);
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
    resetState();
    size_t at = 0;
    while (at + 4 <= size) {
        const bool toFriend = data[at] & 0x80;
        const unsigned short main = (data[at] & 0x7F) % 7;
        const uint8_t subIndex = data[at + 1];
        at += 2;
        unsigned short sub;
        if (subIndex == 0xFF) {
            if (at + 2 > size) break;
            sub = static_cast<unsigned short>(data[at] | data[at + 1] << 8);
            at += 2;
        } else {
            sub = kSubs[subIndex % kSubCount];
        }
        if (at + 2 > size) break;
        size_t length = size_t(data[at] | data[at + 1] << 8);
        at += 2;
        length = std::min(length, size - at);
        std::vector<uint8_t> message(data + at, data + at + length);
        at += length;
        ITcpSocketHandler* handler =
            toFriend ? static_cast<ITcpSocketHandler*>(TcpHandlerFriendService::getInstance())
                     : static_cast<ITcpSocketHandler*>(TcpHandlerLogin::getInstance());
        handler->OnTCPSocketRead(toFriend ? 3 : 1, main, sub, message.empty() ? nullptr : message.data(),
                                 static_cast<unsigned short>(message.size()));
        keepServersOffline();
    }
    resetState();
    return 0;
}
