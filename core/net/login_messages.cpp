/*
 * Decodes the binary logon and server-list packets and stores the results in the shared
 * CGlobalUnits object. Fields are read in wire order through wire::Reader, and a record is stored
 * only when its reads have succeeded. Strings arrive as GBK and are kept as UTF-8. A successful
 * logon fills m_UserData and empties the kind list, so the list packets that refill it through
 * OnServerList have to be handled after it.
 */
#include "core/net/login_messages.h"

#include <cstring>

#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/scene_switch.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"

namespace login_messages {
namespace {

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// A GBK field of the wire into a UTF-8 array, cut at a character and terminated.
template <size_t N> void storeUtf8(char (&out)[N], const std::string& gbk) {
    copyTextToField(out, N, a2u(gbk), TextEncoding::Utf8);
}

// Staging copy of the packet: OnLogonSuccess touches m_UserData only after the whole packet has
// been read, so a short one leaves the previous user data as it was.
struct LogonSuccess {
    uint16_t faceId = 0;
    uint32_t userId = 0;
    uint32_t customFace = 0;
    uint32_t tickets = 0;
    int64_t score = 0;
    int64_t bank = 0;
    uint32_t further = 0;
    uint8_t gender = 0;
    std::string nick, phone, idCard;
};

bool readLogonSuccess(const void* data, unsigned short size, LogonSuccess& out) {
    if (size < kLogonSuccessSize) return false;
    wire::Reader r(data, size);
    r.u16(out.faceId);
    r.u32(out.userId);
    r.skip(8);
    r.u32(out.customFace);
    r.u32(out.tickets);
    r.skip(8);
    r.i64(out.score);
    r.i64(out.bank);
    r.skip(8);
    r.u32(out.further);
    r.u8(out.gender);
    // The skips are written as target offset minus current offset. The fields up to gender end at
    // byte 59 and nick starts at 92; its 32 bytes end at 124, and phone starts at 156. Changing a
    // field above means redoing these numbers.
    r.skip(92 - 59);
    r.text(out.nick, 32);
    r.skip(156 - 124);
    r.text(out.phone, 12);
    r.text(out.idCard, 19);
    return r.ok();
}

// The records are packed, so fields are read into locals first (no reference to a packed member).
bool readGameKind(wire::Reader& r, tagGameKind& kind) {
    std::string first, second;
    uint16_t sortKey = 0;
    r.bytes(kind.cbHead, sizeof kind.cbHead);
    r.u16(sortKey);
    r.bytes(kind.cbMiddle, sizeof kind.cbMiddle);
    r.text(first, 32);
    r.text(second, 32);
    // One check covers all the reads above, and it comes before the sort key and texts are stored.
    if (!r.ok()) return false;
    kind.wSortID = sortKey;
    storeUtf8(kind.szFirstText, first);
    storeUtf8(kind.szSecondText, second);
    return true;
}

bool readGameServer(wire::Reader& r, tagGameServer& server) {
    std::string address, name, third;
    uint16_t kind = 0, group = 0, reserved = 0, id = 0, port = 0;
    uint32_t online = 0, capacity = 0;
    r.u16(kind);
    r.u16(group);
    r.u16(reserved);
    r.u16(id);
    r.u16(port);
    r.u32(online);
    r.u32(capacity);
    r.text(address, 32);
    r.text(name, 32);
    r.text(third, 32);
    if (!r.ok()) return false;
    server.wKindID = kind;
    server.wServerGroup = group;
    server.wReserved = reserved;
    server.wServerID = id;
    server.wServerPort = port;
    server.dwOnLineCount = online;
    server.dwFullCount = capacity;
    storeUtf8(server.szServerAddr, address);
    storeUtf8(server.szServerName, name);
    storeUtf8(server.szThirdText, third);
    return true;
}

void onGameKinds(const void* data, unsigned short size) {
    // An empty packet passes this check and adds nothing, since the loop then runs zero times.
    if (size % kGameKindSize != 0) {
        QMLog::logWarning("game kinds: %u bytes is not a whole number of records", size);
        return;
    }
    wire::Reader r(data, size);
    for (unsigned i = 0; i < size / kGameKindSize; ++i) {
        tagGameKind kind = {};
        if (!readGameKind(r, kind)) return;
        // Kinds are appended, so a list sent in several packets accumulates; OnLogonSuccess does
        // the clearing.
        global()->m_GameKindList.push_back(kind);
    }
}

void onGameServers(const void* data, unsigned short size) {
    if (size % kGameServerSize != 0) {
        QMLog::logWarning("game servers: %u bytes is not a whole number of records", size);
        return;
    }
    wire::Reader r(data, size);
    for (unsigned i = 0; i < size / kGameServerSize; ++i) {
        tagGameServer server = {};
        if (!readGameServer(r, server)) return;
        // Keyed by server id, so a server sent again replaces its earlier entry instead of
        // appearing twice.
        global()->m_GameServerMap[server.wServerID] = server;
    }
}

void onServerAnswer(const void* data, unsigned short size) {
    wire::Reader r(data, size);
    uint16_t serverId = 0;
    if (!r.u16(serverId)) return;
    // Id 0 means no room was given: the player gets the roomFull text, or an empty box if that
    // text is missing. Any other id is the room to connect to.
    if (serverId == 0) {
        const char* text = global()->language("roomFull");
        scene_switch::showMessageBox(text ? text : "", scene_switch::kStyleOneButton);
        return;
    }
    global()->ConnetRoom(serverId);
}

} // namespace

bool OnLogonSuccess(const void* data, unsigned short size) {
    LogonSuccess in;
    if (!readLogonSuccess(data, size, in)) {
        QMLog::logWarning("logon success: %u bytes, %u needed", size, kLogonSuccessSize);
        return false;
    }
    CGlobalUnits* g = global();
    tagGlobalUserData& user = g->m_UserData;
    user.wFaceID = in.faceId;
    user.dwUserID = in.userId;
    user.dwCustomFaceVer = in.customFace;
    user.dwTickets = in.tickets;
    user.lScore = in.score;
    user.lBank = in.bank;
    user.dwFurtherCount = in.further;
    user.cbGender = in.gender;
    storeUtf8(user.szNickName, in.nick);
    storeUtf8(user.szPhone, in.phone);
    storeUtf8(user.szIdCard, in.idCard);
    copyTextToField(user.szAccounts, sizeof user.szAccounts, g->m_strRememberAccount, TextEncoding::Utf8);

    // onGameKinds only appends, so without this a second logon would list the kinds twice.
    g->m_GameKindList.clear();

    g->SaveRememberedLogon();
    // Copied after SaveRememberedLogon, so it takes the value m_strRememberPassword holds once
    // that call has returned.
    copyTextToField(user.szPassword, sizeof user.szPassword, g->m_strRememberPassword, TextEncoding::Utf8);
    return true;
}

// The text starts after the first four bytes. A packet of exactly 4 bytes still returns true, with
// an empty text.
bool ReadLogonFailureText(const void* data, unsigned short size, std::string& text) {
    if (size <= 3) return false;
    text = TailText(data, size, 4);
    return true;
}

void OnReturnServer(const void* data, unsigned short size) {
    if (size <= 3) return;
    wire::Reader r(data, size);
    uint32_t serverId = 0;
    // Zero is ignored, so m_nReturnServerID keeps its earlier value.
    if (!r.u32(serverId) || serverId == 0) return;
    global()->m_nReturnServerID = static_cast<int>(serverId);
}

void OnServerList(unsigned short sub, const void* data, unsigned short size) {
    switch (sub) {
    case 101:
        onGameKinds(data, size);
        break;
    case 104:
        onGameServers(data, size);
        break;
    case 106:
        onServerAnswer(data, size);
        break;
    default:
        break;
    }
}

std::string TailText(const void* data, unsigned short size, unsigned short offset, size_t field) {
    if (!data || offset >= size) return {};
    const char* start = static_cast<const char*>(data) + offset;
    size_t limit = size - offset;
    // A bounded field gives up its last byte to the terminator. With size 40, offset 4 and field
    // 32, 36 bytes remain but at most 31 are used.
    if (field != SIZE_MAX) limit = std::min(limit, field > 0 ? field - 1 : 0);
    const void* zero = std::memchr(start, '\0', limit);
    const size_t length = zero ? static_cast<size_t>(static_cast<const char*>(zero) - start) : limit;
    // The cut is made on the GBK bytes before conversion, so the limit counts wire bytes and not
    // UTF-8 bytes.
    return a2u(std::string(start, wire::gbkCut(start, length)));
}

// The cast does not check kind, so callers must pass a value of enum_Notify_Subject_Kind.
void Post(int kind, int sub, void* data, int argument) {
    CMessageCenter::getInstance()->Notify(
        CNotification::Create(static_cast<enum_Notify_Subject_Kind>(kind), sub, data, false, argument));
}

} // namespace login_messages
