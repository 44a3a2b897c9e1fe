/*
 * Builds each request field by field in a wire::Writer and hands it to the socket manager under a
 * main and sub number; logon and registration go out on socket 1, the rest on socket 3. The order
 * and width of the fields are the protocol, so neither may change on this side alone. Requests
 * that carry the friend session take it from m_strFriendSession, which TcpHandlerFriendService
 * fills on logon sub 103, so they belong after that message. Nothing here reads an answer.
 */
#include "core/net/net_plaza.h"

#include <algorithm>

#include "core/net/tcp_socket_manager.h"
#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "core/util/text_convert.h"

namespace net_plaza {
namespace {

constexpr int kLogonSocket = 1;
constexpr int kFriendSocket = 3;
constexpr size_t kChatTextBytes = 128;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// Last step of every request: a writer that reports failure ends here with 0, so callers see the
// same result as for a socket that is not connected.
int send(int socket, unsigned short main, unsigned short sub, wire::Writer& w) {
    if (!w.ok()) return 0;
    return TCPSocketManager::getInstance()->SendData(socket, main, sub, w.data(), w.size());
}

std::string machineIdGbk() { return u2a(global()->GetMachineID()); }

// Own user id and friend session: the head of every friend request.
wire::Writer& friendHead(wire::Writer& w) {
    // 4 bytes of id and 33 of session: the head is 37 bytes, and what follows it starts at offset
    // 37.
    return w.u32(global()->m_UserData.dwUserID).text(global()->m_strFriendSession, 33);
}

// The four callers differ only in their sub, 3 to 6. The record is 37 + 4 + 58 = 99 bytes.
int friendRequest(unsigned short sub, unsigned int user) {
    wire::Writer w;
    friendHead(w).u32(user).zeros(58);
    return send(kFriendSocket, 5, sub, w);
}

int searchRequest(unsigned short sub, const char* text) {
    wire::Writer w;
    friendHead(w).text(text, 32);
    return send(kFriendSocket, 5, sub, w);
}

} // namespace

int LogonAccounts(const char* account, const char* password) {
    wire::Writer w;
    w.u32(static_cast<uint32_t>(global()->GetChannelID()))
        .text(machineIdGbk(), 33)
        .text(password, 33)
        .text(account, 32);
    return send(kLogonSocket, 1, 2, w);
}

int RegisterAccounts(const char* text) {
    // Converted once because the same id fills two fields of the record.
    const std::string machine = machineIdGbk();
    wire::Writer w;
    w.u32(static_cast<uint32_t>(global()->GetChannelID()))
        .u32(global()->GetPlazaVersion())
        .text(machine, 33)
        .text(text, 33)
        .text(machine, 33)
        .u8(1)
        .u8(0)
        .u8(1)
        .zeros(131);
    return send(kLogonSocket, 1, 3, w);
}

int GetSessionid() {
    wire::Writer w;
    w.u32(static_cast<uint32_t>(global()->GetChannelID()))
        .text(machineIdGbk(), 33)
        .u32(global()->m_UserData.dwUserID)
        .text(global()->m_UserData.szPassword, 33);
    return send(kFriendSocket, 1, 4, w);
}

int GetServerIDByGroup(unsigned short kind, unsigned short group) {
    wire::Writer w;
    w.u16(kind).u16(group);
    return send(kFriendSocket, 2, 5, w);
}

int QueryBankInfo() {
    wire::Writer w;
    w.u32(global()->m_UserData.dwUserID);
    return send(kFriendSocket, 3, 404, w);
}

int BankCun(unsigned int amount) {
    wire::Writer w;
    w.u32(global()->m_UserData.dwUserID).i64(static_cast<int64_t>(amount)).text(machineIdGbk(), 33);
    return send(kFriendSocket, 3, 400, w);
}

int BankQu(unsigned int amount) {
    wire::Writer w;
    w.u32(global()->m_UserData.dwUserID)
        .i64(static_cast<int64_t>(amount))
        .text(u2a(global()->m_UserData.szPassword), 33)
        .text(machineIdGbk(), 33);
    return send(kFriendSocket, 3, 401, w);
}

int PlazaChat(unsigned int target, unsigned short type, std::string& text, unsigned short value) {
    const bool voice = type == 1000;
    const bool typed = type == 1001;
    // Voice sends the caller's value, text a fixed 128 whatever its real length, and other types
    // 0.
    const unsigned short lengthOrValue = voice ? value : (typed ? 128 : 0);
    size_t n = 0;
    // The field always takes 128 bytes: a 200-byte text is cut to 128, or to 127 when the cut
    // would split a character, and zeros fill the rest. Other types leave n at 0 and send 128
    // zeros.
    if (voice || typed) n = wire::gbkCut(text.data(), std::min(text.size(), kChatTextBytes));
    wire::Writer w;
    w.u32(target)
        .u32(global()->m_UserData.dwUserID)
        .text(global()->m_strFriendSession, 33)
        .u16(lengthOrValue)
        .u16(type)
        .bytes(text.data(), n)
        .zeros(kChatTextBytes - n);
    return send(kFriendSocket, 5, 2, w);
}

int ReqAddFriend(unsigned int user) { return friendRequest(3, user); }

int AggreeAddFriend(unsigned int user) { return friendRequest(4, user); }

int RepulseAddFriend(unsigned int user) { return friendRequest(5, user); }

int ReqDeleteFriend(unsigned int user) { return friendRequest(6, user); }

int ReqFriendList() {
    // The list replies add only users not there yet, so without this old records would win over
    // new ones and removed friends would stay.
    global()->m_FriendRecvMap.clear();
    wire::Writer w;
    friendHead(w);
    return send(kFriendSocket, 5, 7, w);
}

int InviteFriendToGame(unsigned int friendId, unsigned short server, unsigned short table, const char* key) {
    wire::Writer w;
    friendHead(w).u32(friendId).u16(server).u16(table).text(key, 33);
    return send(kFriendSocket, 5, 8, w);
}

int searchUsers(const char* text) { return searchRequest(9, text); }

int keySearchUsers(const char* text) { return searchRequest(10, text); }

int RepulseInvite(unsigned int inviter) {
    // No session head here: the inviter comes first, then the own id.
    wire::Writer w;
    w.u32(inviter).u32(global()->m_UserData.dwUserID);
    return send(kFriendSocket, 5, 11, w);
}

} // namespace net_plaza
