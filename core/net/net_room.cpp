/*
 * Builds the room requests and sends them over socket 2, either as a record written field by field
 * or as a bare main and sub number when there is nothing to tell. Versions, own user id and
 * password come from the global state at the moment of the call, so that state must be filled
 * before the logon. RoomReconnect uses the same logon after it has made a new link.
 */
#include "core/net/net_room.h"

#include <algorithm>

#include "core/net/tcp_socket_manager.h"
#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "core/util/text_convert.h"

namespace net_room {
namespace {

constexpr int kRoomSocket = 2;
// Goes into both logon records and twice into the game option, so a change here reaches all of
// them.
constexpr uint32_t kProcessVersion = 0x06060003;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// A writer that reports failure gives 0 and nothing is sent, the same result as for a socket that
// is not connected.
int send(unsigned short main, unsigned short sub, wire::Writer& w) {
    if (!w.ok()) return 0;
    return TCPSocketManager::getInstance()->SendData(kRoomSocket, main, sub, w.data(), w.size());
}

int sendEmpty(unsigned short main, unsigned short sub) {
    return TCPSocketManager::getInstance()->SendData(kRoomSocket, main, sub);
}

// A text sent as raw bytes in a fixed field: at most the field, never half a character, zero-filled.
wire::Writer& rawText(wire::Writer& w, const std::string& text, size_t field) {
    // With a field of 64, a 100-byte text gives at most 64 bytes, or 63 if the last one would be
    // half a character, then one zero; a 10-byte text is followed by 54 zeros.
    const size_t n = wire::gbkCut(text.data(), std::min(text.size(), field));
    return w.bytes(text.data(), n).zeros(field - n);
}

} // namespace

int LogonUserID(unsigned int user, const char* password) {
    wire::Writer w;
    // Keep this field order in step with RequestUpdateScore, which sends the same layout under
    // another sub. The password must already be GBK, as no conversion happens here.
    w.u32(global()->GetPlazaVersion())
        .u32(global()->GetFrameVersion())
        .u32(kProcessVersion)
        .u32(user)
        .text(password, 33)
        .zeros(33);
    return send(1, 1, w);
}

int RequestUpdateScore() {
    wire::Writer w;
    w.u32(global()->GetPlazaVersion())
        .u32(global()->GetFrameVersion())
        .u32(kProcessVersion)
        .u32(global()->m_UserData.dwUserID)
        .text(u2a(global()->m_UserData.szPassword), 33)
        .zeros(33);
    return send(1, 4, w);
}

int sendGameOption(bool allowLookon) {
    wire::Writer w;
    w.boolean(allowLookon).u32(kProcessVersion).u32(kProcessVersion);
    return send(100, 1, w);
}

int sendReady() { return sendEmpty(100, 2); }

// The wish is carried by the sub alone, 5 to lock and 6 to unlock; there is no record.
int requstLockTable(bool lock) { return sendEmpty(100, lock ? 5 : 6); }

int reusetLookon() { return sendEmpty(100, 7); }

int allowLookon(unsigned int user, unsigned char allow) {
    wire::Writer w;
    w.u32(user).u8(allow);
    return send(100, 8, w);
}

int sendCustomRule() {
    wire::Writer w;
    // Sent as raw bytes over the member's full size, so changing its type or length changes the
    // message.
    w.bytes(global()->m_FriendRoomCustomRule, sizeof global()->m_FriendRoomCustomRule);
    return send(100, 9, w);
}

int sendUserChat(std::string& text) {
    wire::Writer w;
    // The length field is a fixed 128, the size of the text field, not the length of the text.
    w.u16(128).zeros(8);
    rawText(w, text, 128);
    return send(100, 10, w);
}

int sendExpression(unsigned short index) {
    wire::Writer w;
    w.u16(index).u32(0);
    return send(100, 11, w);
}

int sendVoiceMessage(unsigned int length, std::string& file) {
    wire::Writer w;
    // The length travels in 16 bits, so 65535 is the largest that arrives unchanged.
    w.u16(static_cast<uint16_t>(length)).zeros(4);
    rawText(w, file, 64);
    return send(100, 12, w);
}

int userLookon(unsigned short table, unsigned short chair) {
    wire::Writer w;
    w.u16(table).u16(chair);
    return send(3, 2, w);
}

int sendSitDown(unsigned short table, unsigned short chair, const char* password) {
    wire::Writer w;
    w.u16(table).u16(chair).text(password, 33);
    return send(3, 3, w);
}

int sendStandUp(unsigned short table, unsigned short chair, bool force) {
    wire::Writer w;
    w.u16(table).u16(chair).boolean(force);
    return send(3, 4, w);
}

int requestChoujiang() { return sendEmpty(3, 12); }

int sendBuyProperty(unsigned char prop, int count, unsigned int target) {
    wire::Writer w;
    // The property number is widened from 8 to 16 bits and the count narrowed to 16, so a count
    // must lie within 0 to 65535.
    w.u8(0).u8(1).u16(static_cast<uint16_t>(count)).u16(prop).u32(target);
    return send(3, 300, w);
}

int QueryBankInfo() {
    wire::Writer w;
    w.u8(0);
    return send(5, 1, w);
}

int BankCun(unsigned int amount) {
    wire::Writer w;
    w.u8(0).i64(static_cast<int64_t>(amount));
    return send(5, 2, w);
}

int BankQu(unsigned int amount) {
    wire::Writer w;
    // Unlike BankCun, taking money out also sends the stored password, converted to GBK.
    w.u8(0).i64(static_cast<int64_t>(amount)).text(u2a(global()->m_UserData.szPassword), 33);
    return send(5, 3, w);
}

} // namespace net_room
