/*
 * Runs the client's real handlers, socket manager and global state inside a test, with the host
 * and the dialogs replaced by recorders. A test feeds a message straight to a handler or connects
 * real sockets and lets the stage run, then reads the effects from the state and the recorders.
 * Handlers, state and message center are singletons that outlive a test, so SetUp resets or hooks
 * them and TearDown unhooks them. A derived SetUp must call this one first.
 */
#pragma once
// A fresh client for one session test: its own writable folder, a virtual stage whose dispatcher runs
// the socket manager, a recording host, recorded dialogs (a box with a tag also leaves a child with that
// tag on its parent, as the real box does) and recorded notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/net/friend_reconnect.h"
#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_handler_login.h"
#include "core/net/tcp_socket_manager.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "engine/files.h"
#include "engine/node.h"
#include "engine/settings.h"
#include "tests/support/fresh_state.h"
#include "tools/world/friend_server.h"
#include "tools/world/login_server.h"
#include "tools/world/recording_host.h"
#include "tests/support/test_stage.h"

namespace sessiontest {

using qmtest::Bytes;

struct Seen {
    int kind = 0;
    int sub = 0;
    int argument = 0;
    std::string text; // 2/1: the failure text
};

// The callback is kept, not run, so a test can answer the box by calling it. The node stays null
// if the box had no parent or its tag was 0.
struct ShownBox {
    std::string text;
    int style = 0;
    int tag = 0;
    scene_switch::DialogCallback callback;
    gx::Node* node = nullptr;
};

class Recorder : public CNotifyMonitor {
public:
    void Notify(CNotification* n) override {
        Seen s{n->GetKind(), n->GetSub(), n->GetArgument(), {}};
        // The data is taken as a C string for this one pair only. It is copied, so the text does
        // not depend on how long the pointer stays valid; a null pointer leaves it empty.
        if (n->GetKind() == NOTIFY_KIND_LOGON && n->GetSub() == 1 && n->GetData())
            s.text = static_cast<const char*>(n->GetData());
        seen.push_back(s);
    }
    std::vector<Seen> seen;
};

constexpr const char* kDigest = "0123456789abcdef0123456789abcdef";
constexpr uint32_t kUserId = 1001;

// The numbers all differ, so a handler that mixes up two fields is noticed. Account and password
// are left unset.
inline qmtest::LogonUser alice() {
    qmtest::LogonUser u;
    u.faceId = 7;
    u.userId = kUserId;
    u.customFace = 1003;
    u.tickets = 55;
    u.score = 123456789012LL;
    u.bank = -42;
    u.further = 9;
    u.gender = 1;
    u.nick = "小明";
    u.phone = "13800138000";
    u.idCard = "33010219900101123X";
    return u;
}

class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/qm_sessions_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = std::string(pattern) + "/";
        gx::FileUtils::instance().setWritablePath(m_dir);
        gx::Settings::resetInstance();
        qmtest::freshGlobalState();
        // The logon requests carry this text as the number 20003.
        m_host.scriptString(host::Call::GetChannelID, "20003");
        m_host.scriptString(host::Call::GetMachidID, "device-1");
        scene_switch::DialogEntries entries;
        // The lambda holds this, so it must not stay installed after the test; TearDown replaces
        // the entries.
        entries.messageBox = [this](gx::Node* parent, const std::string& text, int style, int tag, float,
                                    scene_switch::DialogCallback callback,
                                    const scene_switch::ButtonPictures&) {
            gx::Node* node = nullptr;
            if (parent && tag != 0) {
                node = gx::Node::create();
                parent->addChild(node, 0, tag);
            }
            m_boxes.push_back({text, style, tag, std::move(callback), node});
        };
        entries.banner = [this](const std::string& text) { m_banners.push_back(text); };
        entries.loading = [](gx::Node*, bool) {};
        scene_switch::setDialogEntries(entries);

        CGlobalUnits* g = state();
        TCPSocketManager::getInstance()->ScheduleDispatch();
        // Plain patterns, so the checks do not hang on the shipped wording.
        for (const char* key : {"roomFull", "ReqAddFriend", "AddFriendSuccess", "ReqAddFriendRepulse",
                                "RepulseInvite", "CanntAcceptInvite"})
            g->m_LanguageMap[key] = std::string(key) + ":%s";
        // Takes two values, unlike the patterns above.
        g->m_LanguageMap["InviteFriends"] = "InviteFriends:%s:%s";
        // Notifications of other kinds are not recorded, so count() gives 0 for them whatever
        // happens. Add a kind here before checking it.
        for (int kind : {2, 3, 4, 7, 8})
            CMessageCenter::getInstance()->AddListenner(static_cast<enum_Notify_Subject_Kind>(kind),
                                                        &m_recorder);
    }

    void TearDown() override {
        // Cancelled before the sockets are closed, so that a pending reconnection cannot open
        // socket 3 again afterwards.
        FriendReconnect::getInstance()->Cancel();
        for (int id : {1, 2, 3})
            TCPSocketManager::getInstance()->Disconnect(id);
        // The recorder dies with the test while the message center lives on and would keep a
        // dangling pointer.
        CMessageCenter::getInstance()->RemoveAllListenner(&m_recorder);
        scene_switch::setDialogEntries({});
        gx::Settings::resetInstance();
        // With an error code remove_all reports a failure there instead of throwing, so a leftover
        // folder does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }

    CGlobalUnits* state() { return CGlobalUnits::getInstance(); }
    TcpHandlerLogin* login() { return TcpHandlerLogin::getInstance(); }
    TcpHandlerFriendService* friends() { return TcpHandlerFriendService::getInstance(); }
    TCPSocketManager* sockets() { return TCPSocketManager::getInstance(); }

    // Takes its own copy of the bytes, so the caller's data stays as it was. An empty message
    // arrives as a null pointer with size 0. The size travels as an unsigned short: 65536 bytes
    // would arrive as 0, so keep messages below that.
    static void feed(ITcpSocketHandler* h, int socket, unsigned short main, unsigned short sub, Bytes data) {
        h->OnTCPSocketRead(socket, main, sub, data.empty() ? nullptr : data.data(),
                           static_cast<unsigned short>(data.size()));
    }
    void toLogin(unsigned short main, unsigned short sub, const Bytes& data) {
        feed(login(), 1, main, sub, data);
    }
    void toFriend(unsigned short main, unsigned short sub, const Bytes& data) {
        feed(friends(), 3, main, sub, data);
    }

    size_t count(int kind, int sub) const {
        size_t n = 0;
        // Each comparison adds 1 when both numbers match. The count runs since the start of the
        // test or the last clear of seen, so compare with an earlier count if there may be older
        // ones.
        for (const Seen& s : m_recorder.seen)
            n += s.kind == kind && s.sub == sub;
        return n;
    }
    bool runUntil(const std::function<bool()>& pred, double seconds = 5.0) {
        return m_stage.runUntil(pred, seconds);
    }
    // Runs the client for a while for checks that something does NOT happen.
    void settle(double seconds) {
        // The condition never holds, so the full time is always spent; keep it short.
        m_stage.runUntil([] { return false; }, seconds);
    }

    // Declared first, so it is built before the host and the recorders and destroyed after them.
    gxtest::TestStage m_stage;
    gxtest::RecordingHost m_host;
    Recorder m_recorder;
    std::vector<ShownBox> m_boxes;
    std::vector<std::string> m_banners;

private:
    std::string m_dir;
};

} // namespace sessiontest
