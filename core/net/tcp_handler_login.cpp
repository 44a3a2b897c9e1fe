/*
 * Routes login-server messages by main command, leaves their parsing to login_messages, and turns
 * the outcome into posted notifications. A logon success (100) fills state without announcing
 * anything; the finished notice waits for 102, which also closes the login link and restarts the
 * friend connection.
 */
#include "core/net/tcp_handler_login.h"

#include <string>

#include "core/net/friend_reconnect.h"
#include "core/net/login_messages.h"
#include "core/state/global_units.h"
#include "host/bridge.h"

namespace {

constexpr int kLogonSocket = 1;
constexpr int kFriendRetryMs = 1000;

} // namespace

void TcpHandlerLogin::OnTCPSocketLinkError(int, unsigned char) {}

// A Disconnect queues no shut of its own, so closing the link in 101 or 102 leads here only if the
// link had already been dropped.
void TcpHandlerLogin::OnTCPSocketShut(int) { login_messages::Post(NOTIFY_KIND_LOGON, 2); }

void TcpHandlerLogin::OnTCPSocketRead(int, unsigned short main, unsigned short sub, void* data,
                                      unsigned short size) {
    switch (main) {
    case 1:
        OnEventLogon(sub, data, size);
        break;
    case 2:
        OnEventServerList(sub, data, size);
        break;
    default:
        break;
    }
}

void TcpHandlerLogin::OnEventLogon(unsigned short sub, void* data, unsigned short size) {
    CGlobalUnits* global = CGlobalUnits::getInstance();
    switch (sub) {
    case 100: {
        if (!login_messages::OnLogonSuccess(data, size)) return;
        const std::string id = std::to_string(global->m_UserData.dwUserID);
        host::bridge().setAliasAndTags(id, id);
        break;
    }
    case 101: {
        std::string text;
        if (!login_messages::ReadLogonFailureText(data, size, text)) return;
        // Closed before the notification, because Disconnect takes down every link under that id
        // and could otherwise cut one a receiver has just opened.
        TCPSocketManager::getInstance()->Disconnect(kLogonSocket);
        global->ClearRememberedLogon();
        login_messages::Post(NOTIFY_KIND_LOGON, 1, text.data());
        break;
    }
    case 102:
        TCPSocketManager::getInstance()->Disconnect(kLogonSocket);
        // The stored port, not the default: no configured friend service means none is wanted.
        if (global->m_nFriendServicePort != 0) {
            // An existing friend link is closed first, so the session starts anew for the user now
            // logged on.
            TCPSocketManager::getInstance()->Disconnect(FriendReconnect::kSocketId);
            ConnetToFriendService();
        }
        // Emptied before 2/0 goes out, so its receivers find no earlier chat records.
        global->m_ChatRecordMap.clear();
        login_messages::Post(NOTIFY_KIND_LOGON, 0);
        break;
    case 104:
        login_messages::OnReturnServer(data, size);
        break;
    default:
        break;
    }
}

void TcpHandlerLogin::OnEventServerList(unsigned short sub, void* data, unsigned short size) {
    login_messages::OnServerList(sub, data, size);
}

void TcpHandlerLogin::ConnetToFriendService() {
    CGlobalUnits* global = CGlobalUnits::getInstance();
    FriendReconnect::getInstance()->Start(global->GetFriendServiceIP(), global->GetFriendServicePort(), 0,
                                          kFriendRetryMs);
}
