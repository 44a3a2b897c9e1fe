/*
 * Turns the messages of the game room's socket into changes of CGlobalUnits and RoomData and into
 * notifications for the room, game frame, bank and lucky listeners. OnTCPSocketRead picks a
 * handler by the main number; the handlers check the size, read the fields in wire order through
 * wire::Reader, store them and then post. The room configuration has to be in place before the
 * logon finishes, because its rule bits decide whether the user sits down, goes straight into the
 * game frame or stays in the room. Listeners may change the user map during a post, so record
 * pointers are looked up again afterwards.
 */
#include "core/net/tcp_handler_game_server.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/net/login_messages.h"
#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "core/util/text_format.h"

namespace {

// Minimum sizes of the messages that are read.
constexpr unsigned short kLogonFailureMin = 4;
constexpr unsigned short kServerConfigMin = 10;
constexpr unsigned short kKindRecordSize = 18;
constexpr unsigned short kColumnRecordSize = 38;
constexpr unsigned short kUserEnterMin = 110;
constexpr unsigned short kUserScoreMin = 64;
constexpr unsigned short kUserStatusMin = 9;
constexpr unsigned short kRequestFailureMin = 4;
constexpr unsigned short kFriendRoomMin = 4;
constexpr unsigned short kChairSwapMin = 6;
constexpr unsigned short kRoomNoticeMin = 37;
constexpr unsigned short kLuckyWheelMin = 137;
constexpr unsigned short kLuckyStateMin = 8;
constexpr unsigned short kRewardMin = 8;
constexpr unsigned short kPropertyMin = 13;
// Part of an exact size test rather than a minimum: a table list must be this long plus two bytes
// for every table it counts.
constexpr unsigned short kTableStatusListBase = 2050;
constexpr unsigned short kTableStatusMin = 4;
constexpr unsigned short kBankInfoMin = 55;
constexpr unsigned short kBankSuccessMin = 17;
constexpr unsigned short kBankFailureMin = 5;
constexpr unsigned short kSystemHeader = 4;

// Extension item types that OnUserEnter stores. An item of another type is passed over by its
// size, so new types do no harm.
constexpr uint16_t kItemNickName = 10;
constexpr uint16_t kItemFirstText = 11;
constexpr uint16_t kItemSecondText = 12;
// Limit in bytes of the received text, before conversion. The UTF-8 result can be longer and is
// bounded separately by the size of the field.
constexpr size_t kItemTextMax = 32;

// Bits of the type word of a system message. They can be combined, and OnSystemMessage tests them
// in a fixed order of priority.
constexpr uint16_t kSystemNoticeOnce = 0x0001;
constexpr uint16_t kSystemNoticeTwice = 0x0002;
constexpr uint16_t kSystemCloseGame = 0x0200;
constexpr uint16_t kSystemCloseRoom = 0x0100;
constexpr uint16_t kSystemShutdown = 0x0400;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }
RoomData* room() { return RoomData::getInstance(); }

// Callers often pass the address of a local variable or of the receive buffer as data. It is gone
// once the handler returns, so a listener must not keep that pointer.
void post(enum_Notify_Subject_Kind kind, int sub, void* data = nullptr, int argument = 0) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(kind, sub, data, false, argument));
}

// Decides which of a user's two scores counts: with this rule bit set, lScore in the room record
// holds the second score.
bool isPapoRoom() { return (global()->m_ServerConfig.dwServerRule & SERVER_RULE_PAPO) != 0; }

// The own user's record when he sits at a table, else null.
tagUserInfo* seatedSelf() {
    // The own record can be missing, so callers must expect null. Ask again after a post instead
    // of keeping the pointer.
    tagUserInfo* me = global()->GetMyUserInfo();
    return me && me->wTableID != INVALID_TABLE ? me : nullptr;
}

// The next value of a reader (0 once it failed), for filling packed records field by field.
template <class T> T next(wire::Reader& r) {
    // Starting at zero gives a failed read a defined value, so a caller can read a whole record
    // and test r.ok() once at the end. Every call moves the reader on, so the order of the calls
    // is the wire layout.
    T v = 0;
    if constexpr (std::is_same_v<T, uint8_t>)
        r.u8(v);
    else if constexpr (std::is_same_v<T, uint16_t>)
        r.u16(v);
    else if constexpr (std::is_same_v<T, uint32_t>)
        r.u32(v);
    else
        r.i64(v);
    return v;
}

// The text from `offset` to the first zero or the end of the message, as received.
std::string rawTail(const void* data, unsigned short size, unsigned short offset) {
    // Rejecting an offset at or past the end also keeps size - offset from going below zero. With
    // size 10 and offset 4 at most 6 bytes are searched, and a text without a closing zero ends
    // with the message.
    if (!data || offset >= size) return {};
    const char* start = static_cast<const char*>(data) + offset;
    const size_t limit = size - offset;
    const void* zero = std::memchr(start, '\0', limit);
    return std::string(start, zero ? static_cast<const char*>(zero) - start : limit);
}

// Only appends to the list; calling it twice with one text makes two entries. The text must
// already be UTF-8 and is cut to the size of the field.
void queueSystemNotice(const std::string& text) {
    tagNotictMessage notice = {};
    notice.cbType = 0;
    copyTextToField(notice.szSender, sizeof notice.szSender, safeText(global()->language("NameSystem")),
                    TextEncoding::Utf8);
    copyTextToField(notice.szText, sizeof notice.szText, text, TextEncoding::Utf8);
    global()->m_NoticeMessageList.push_back(notice);
}

} // namespace

void TcpHandlerGameServer::OnTCPSocketLinkError(int, unsigned char) {}

// Tells both the room and the game frame, whichever is showing, and takes the loading display away
// in case the link was lost during a logon.
void TcpHandlerGameServer::OnTCPSocketShut(int) {
    post(NOTIFY_KIND_ROOM, 0);
    post(NOTIFY_KIND_GAMEFRAME, 1);
    scene_switch::showLoading(false);
}

void TcpHandlerGameServer::OnTCPSocketRead(int, unsigned short main, unsigned short sub, void* data,
                                           unsigned short size) {
    // The handlers' results are not used here: false only means that a message was not accepted,
    // and the link stays open.
    switch (main) {
    case 1:
        OnSocketMainLogon(sub, data, size);
        break;
    case 2:
        OnSocketMainConfig(sub, data, size);
        break;
    case 3:
        OnSocketMainUser(sub, data, size);
        break;
    case 4:
        OnSocketMainStatus(sub, data, size);
        break;
    case 5:
        OnEventInSure(sub, data, size);
        break;
    case 6:
        OnSocketMainManager(sub, data, size);
        break;
    case 7:
    case 100:
    case 200: {
        // Game messages go on unread. The struct lives on the stack and points into the received
        // data, so the frame has to take what it needs during the notification.
        tagGameFrameMessage message = {main, sub, data, size};
        post(NOTIFY_KIND_GAMEFRAME, 0, &message);
        break;
    }
    case 1000:
        OnSocketMainSystem(sub, data, size);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Main 1: logon

bool TcpHandlerGameServer::OnSocketMainLogon(unsigned short sub, void* data, unsigned short size) {
    CGlobalUnits* g = global();
    switch (sub) {
    case 100:
        // The server id is read before ResetData, so it does not depend on what the reset does to
        // RoomData. Until this point m_wCurrentServerID does not name the new room.
        g->m_wCurrentServerID = static_cast<uint16_t>(room()->m_dwServerID);
        room()->ResetData();
        g->QueryGameAdImage(g->m_wCurrentKindID, g->m_wCurrentServerID);
        return true;
    case 101: {
        scene_switch::showLoading(false);
        // Stays false when the message is too short to hold a code. The link is closed in that
        // case too, only without a box.
        bool shown = false;
        if (size >= kLogonFailureMin) {
            wire::Reader r(data, size);
            uint32_t code = 0;
            r.u32(code);
            // A full room gets its own text and a second button, since the first one leads to
            // another server. Any other code shows the server's text, which starts after the
            // 4-byte code.
            if (code == kRoomFullCode) {
                scene_switch::showMessageBox(safeText(g->language("EnterRoomFull")),
                                             scene_switch::kStyleTwoButtons,
                                             [this](int select) { afterLogonFailureMan(select, nullptr); });
            } else {
                scene_switch::showMessageBox(login_messages::TailText(data, size, 4),
                                             scene_switch::kStyleOneButton,
                                             [this](int select) { afterLogonFailure(select, nullptr); });
            }
            shown = true;
        }
        TCPSocketManager::getInstance()->Disconnect(kSocketId);
        return shown;
    }
    case 102:
        OnLogonFinished();
        return true;
    default:
        return false;
    }
}

// The first matching case wins: already seated, automatic start or papo, automatic seat, friend
// room, and last the plain room view. With both the automatic seat and the friend bit set, for
// example, the user is seated without a key and the kept invitation is not used.
void TcpHandlerGameServer::OnLogonFinished() {
    CGlobalUnits* g = global();
    const uint32_t rule = g->m_ServerConfig.dwServerRule;
    const tagUserInfo* me = g->GetMyUserInfo();
    // The own record can name a table before the user has sat down in this session. The game frame
    // is then started at once and no seat is requested.
    if (me && me->wTableID != INVALID_TABLE && !room()->m_bInGame) {
        if (rule & SERVER_RULE_PAPO) g->QueryPapoMatchList(g->m_wCurrentKindID);
        room()->StartGameFrame();
        return;
    }
    if (room()->m_bAutoStart || (rule & SERVER_RULE_PAPO)) {
        room()->StartGameFrame();
        return;
    }
    if (rule & SERVER_RULE_AUTO_SEAT) {
        net_room::sendSitDown(INVALID_TABLE, INVALID_CHAIR, nullptr);
        return;
    }
    if (rule & SERVER_RULE_FRIEND) {
        if (!g->m_strInviteKey.empty()) {
            // A copy of the key, so the pointer given to sendSitDown does not hang on the member
            // that ClearInviteData deals with next.
            const std::string key = g->m_strInviteKey;
            net_room::sendSitDown(INVALID_TABLE, INVALID_CHAIR, key.c_str());
            g->ClearInviteData(false, true);
        } else {
            net_room::sendSitDown(INVALID_TABLE, INVALID_CHAIR, nullptr);
        }
        return;
    }
    post(NOTIFY_KIND_ROOM, 4);
    // -1 means that no invitation is waiting. It has to be tested before the cast, which would
    // turn it into 65535.
    if (g->m_nInviteTable != -1) {
        const auto table = static_cast<uint16_t>(g->m_nInviteTable);
        const auto chair = static_cast<uint16_t>(g->m_nInviteChair);
        const std::string key = g->m_strInviteKey;
        net_room::sendSitDown(table, chair, key.c_str());
        g->ClearInviteData(false, true);
    }
}

void TcpHandlerGameServer::afterLogonFailure(int select, void*) {
    if (select != scene_switch::kFirstButton) return;
    CGlobalUnits* g = global();
    // A server id of 0 means the room has been given up already, so the plaza is not built a
    // second time.
    if (g->m_wCurrentServerID == 0) return;
    g->m_wCurrentServerID = 0;
    g->CreatePlazaSence();
}

// Looks for another server of the same kind and group as the refused one and connects to the one
// with the lowest share of users. The choice works on the lists held in CGlobalUnits and asks the
// server nothing.
void TcpHandlerGameServer::afterLogonFailureMan(int select, void*) {
    if (select != scene_switch::kFirstButton) return;
    CGlobalUnits* g = global();
    g->m_wCurrentServerID = 0;
    const uint16_t kind = g->m_wCurrentKindID;
    // The refused server comes from RoomData, because m_wCurrentServerID is filled only after an
    // accepted logon and has just been set to 0.
    const uint16_t full = static_cast<uint16_t>(room()->m_dwServerID);

    auto serverOf = [g](uint16_t id) -> const tagGameServer* {
        auto it = g->m_GameServerMap.find(id);
        return it == g->m_GameServerMap.end() ? nullptr : &it->second;
    };
    // Stays 0 when the refused server is missing from the room list or the server map; the search
    // below then takes only servers of group 0.
    uint16_t group = 0;
    for (const tagRoomListConfig& entry : g->m_RoomList) {
        if (entry.KindID != kind || entry.ServerID != full) continue;
        if (const tagGameServer* s = serverOf(entry.ServerID)) group = s->wServerGroup;
        break;
    }

    const tagGameServer* chosen = nullptr;
    double chosenRatio = 0;
    for (const tagRoomListConfig& entry : g->m_RoomList) {
        if (entry.KindID != kind) continue;
        const tagGameServer* s = serverOf(entry.ServerID);
        if (!s || s->wServerGroup != group) continue;
        // A server that reports no capacity has no room to offer: it counts as full, never as a
        // division by zero.
        const double ratio = s->dwFullCount == 0 ? std::numeric_limits<double>::infinity()
                                                 : static_cast<double>(s->dwOnLineCount) / s->dwFullCount;
        // The first candidate is taken whatever its ratio, so a group in which no server reports a
        // capacity still yields one. After that only a strictly lower ratio wins: 90 of 100 gives
        // 0.9 and loses to 30 of 50 with 0.6, while a tie keeps the earlier entry.
        if (!chosen || ratio < chosenRatio) {
            chosen = s;
            chosenRatio = ratio;
        }
    }
    // Without a candidate nothing is connected, and the current server id stays 0.
    if (chosen) g->ConnetRoom(chosen->wServerID);
}

// ---------------------------------------------------------------------------------------------------
// Main 2: room configuration

bool TcpHandlerGameServer::OnSocketMainConfig(unsigned short sub, void* data, unsigned short size) {
    wire::Reader r(data, size);
    switch (sub) {
    case 100:
    case 102: {
        uint8_t count = 0;
        if (!r.u8(count)) return false;
        // These lists are only checked, not stored. The size must fit exactly: two records of sub
        // 100 need 1 + 2 * 18 = 37 bytes, two of sub 102 need 1 + 2 * 38 = 77.
        const unsigned record = sub == 100 ? kKindRecordSize : kColumnRecordSize;
        return size == 1 + record * count;
    }
    case 101: {
        if (size < kServerConfigMin) return false;
        tagServerConfig config = {};
        uint16_t tables = 0, chairs = 0, type = 0;
        uint32_t rule = 0;
        r.u16(tables);
        r.u16(chairs);
        r.u16(type);
        r.u32(rule);
        config.wTableCount = tables;
        config.wChairCount = chairs;
        config.wServerType = type;
        config.dwServerRule = rule;
        // OnUserEnter and OnUserScore look at this rule when they choose a score. Records stored
        // earlier are not recalculated when it changes.
        global()->m_ServerConfig = config;
        room()->m_dwTableCount = tables;
        room()->m_dwChairCount = chairs;
        room()->m_bAutoStart = (type & SERVER_TYPE_AUTO_START) != 0;
        return true;
    }
    case 103:
        global()->CreateRoomSence();
        return true;
    case 105: {
        uint8_t block[RoomData::kPapoRoomSize];
        // Read into a local block first, so a short message leaves the stored block as it was and
        // an excessive level is never stored from here.
        if (!r.bytes(block, sizeof block)) return false;
        if (block[RoomData::kPapoLevelOffset] > RoomData::kPapoMaxLevel)
            block[RoomData::kPapoLevelOffset] = 0;
        std::memcpy(room()->m_cbPapoRoom, block, sizeof block);
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Main 3: users

bool TcpHandlerGameServer::OnSocketMainUser(unsigned short sub, void* data, unsigned short size) {
    CGlobalUnits* g = global();
    switch (sub) {
    case 100:
        return OnUserEnter(data, size);
    case 101:
        return OnUserScore(data, size);
    case 102:
        return OnUserStatus(data, size);
    case 103: {
        if (size < kRequestFailureMin) return false;
        // Its readers take the text at byte 4 up to a zero: the copy guarantees one.
        std::vector<char> record(static_cast<const char*>(data), static_cast<const char*>(data) + size);
        record.push_back('\0');
        post(NOTIFY_KIND_ROOM, 11, record.data());
        return true;
    }
    case 105:
        return OnFriendRoomCreated(data, size);
    case 106:
        return OnChairSwap(data, size);
    case 108:
        if (size < kRoomNoticeMin) return false;
        room()->m_strRoomText = login_messages::TailText(data, size, 4);
        return true;
    case 109:
        if (size < kLuckyWheelMin) return false;
        // The bytes go on as received; the size test above is what assures the listener of the
        // full 137.
        post(NOTIFY_KIND_LUCKY, 0, data);
        return true;
    case 110: {
        if (size < kLuckyStateMin) return false;
        wire::Reader r(data, size);
        uint32_t value = 0;
        int32_t count = 0;
        r.u32(value);
        r.i32(count);
        g->m_nLuckyCount = count;
        g->m_dwLuckyValue = value;
        if (count >= 1) g->QueryLuckWheelConfig(g->m_wCurrentServerID);
        return true;
    }
    case 111:
        if (size < kRewardMin) return false;
        post(NOTIFY_KIND_GAMEFRAME, 13, data);
        return true;
    case 301:
        if (size < kPropertyMin) return false;
        post(NOTIFY_KIND_GAMEFRAME, 8, data);
        return true;
    case 402: {
        wire::Reader r(data, size);
        uint32_t user = 0;
        if (size < RoomData::kPapoProgressSize || !r.u32(user)) return false;
        // Progress of another user counts as handled but is dropped, since RoomData holds one
        // block, for the own user.
        if (user != g->m_UserData.dwUserID) return true;
        std::memcpy(room()->m_cbPapoProgress, data, RoomData::kPapoProgressSize);
        room()->m_cbPapoRoom[RoomData::kPapoLevelOffset] =
            room()->m_cbPapoProgress[RoomData::kPapoLevelOffset];
        post(NOTIFY_KIND_GAMEFRAME, 14, data);
        return true;
    }
    default:
        return false;
    }
}

bool TcpHandlerGameServer::OnUserEnter(void* data, unsigned short size) {
    if (size < kUserEnterMin) return false;
    wire::Reader r(data, size);
    tagUserInfo user = {};
    // These calls follow the wire layout field by field. Moving one, or changing its type, shifts
    // every field after it.
    user.dwFirstValue = next<uint32_t>(r);
    user.dwUserID = next<uint32_t>(r);
    user.dwSecondValue = next<uint32_t>(r);
    user.wFaceID = next<uint16_t>(r);
    user.dwCustomFaceVer = next<uint32_t>(r);
    user.cbGender = next<uint8_t>(r);
    user.cbFirstByte = next<uint8_t>(r);
    user.cbSecondByte = next<uint8_t>(r);
    user.wTableID = next<uint16_t>(r);
    user.wChairID = next<uint16_t>(r);
    user.cbUserStatus = next<uint8_t>(r);
    user.lScore = next<int64_t>(r);
    user.lSecondScore = next<int64_t>(r);
    user.lBank = next<int64_t>(r);
    user.dwCounter1 = next<uint32_t>(r);
    user.dwCounter2 = next<uint32_t>(r);
    user.dwCounter3 = next<uint32_t>(r);
    user.dwCounter4 = next<uint32_t>(r);
    user.dwCounter5 = next<uint32_t>(r);
    user.dwCounter6 = next<uint32_t>(r);
    user.dwCounter7 = next<uint32_t>(r);
    // The fields above take 78 bytes, so this passes over 32 and the extension items start at byte
    // 110.
    r.skip(kUserEnterMin - r.offset());
    // Checked before anything is stored, so a damaged record does not reach the map. Id 0 is
    // refused as a key.
    if (!r.ok() || user.dwUserID == 0) return false;

    // Extension items {uint16 size, uint16 type, data} run to the end; type 0 or an overrun ends them.
    while (r.remaining() >= 4) {
        uint16_t itemSize = 0, itemType = 0;
        r.u16(itemSize);
        r.u16(itemType);
        // Ending here does not reject the user: the items read so far are kept, and the texts not
        // reached stay empty.
        if (itemType == 0 || itemSize > r.remaining()) break;
        const char* item = static_cast<const char*>(data) + r.offset();
        // The reader moves past the item before its type is looked at, so the continue for an
        // unknown type goes on with the next item instead of reading this one again.
        r.skip(itemSize);
        char* field = nullptr;
        switch (itemType) {
        case kItemNickName:
            field = user.szNickName;
            break;
        case kItemFirstText:
            field = user.szFirstText;
            break;
        case kItemSecondText:
            field = user.szSecondText;
            break;
        default:
            continue;
        }
        // The text ends at the first zero or after 32 bytes. An item of 40 bytes with a zero at
        // index 6 gives a length of 6; gbkCut then sets the final length before the conversion to
        // UTF-8.
        size_t length = std::min<size_t>(itemSize, kItemTextMax);
        if (const void* zero = std::memchr(item, '\0', length))
            length = static_cast<const char*>(zero) - item;
        const std::string utf8 = a2u(std::string(item, wire::gbkCut(item, length)));
        // The size of szNickName bounds the copy for all three targets, so the three fields must
        // be kept the same size.
        copyTextToField(field, sizeof user.szNickName, utf8, TextEncoding::Utf8);
    }

    // Saved before the papo rule replaces it. With scores 500 and 20 in a papo room, the room
    // record shows 20 while the own account data keeps 500.
    const int64_t messageScore = user.lScore;
    if (isPapoRoom()) user.lScore = user.lSecondScore;
    CGlobalUnits* g = global();
    if (user.dwUserID == g->m_UserData.dwUserID) g->m_UserData.lScore = messageScore;
    // Replaces the whole record if the id is already known, so pointers to it stay valid but its
    // texts and counters change.
    g->m_RoomUserMap[user.dwUserID] = user;
    return true;
}

bool TcpHandlerGameServer::OnUserScore(void* data, unsigned short size) {
    if (size < kUserScoreMin) return false;
    wire::Reader r(data, size);
    uint32_t id = 0, counter1 = 0, counter2 = 0, counter3 = 0, lucky = 0, counter4 = 0, tickets = 0;
    uint32_t counter6 = 0, counter7 = 0;
    int64_t score = 0, second = 0, bank = 0;
    r.u32(id);
    r.i64(score);
    r.i64(second);
    r.i64(bank);
    r.u32(counter1);
    r.u32(counter2);
    r.u32(counter3);
    r.u32(lucky);
    // Four bytes are passed over here, and the ticket count sits between the fourth and sixth
    // counters. dwCounter5 is not part of this message and keeps its value from OnUserEnter.
    r.skip(4);
    r.u32(counter4);
    r.u32(tickets);
    r.u32(counter6);
    r.u32(counter7);
    // Nothing is written until all fields have been read, so a failed message cannot leave a half
    // updated record.
    if (!r.ok()) return false;

    CGlobalUnits* g = global();
    tagUserInfo* user = g->GetRoomUserInfo(id);
    if (!user) return false;
    user->lScore = isPapoRoom() ? second : score;
    user->lSecondScore = second;
    user->lBank = bank;
    user->dwCounter1 = counter1;
    user->dwCounter2 = counter2;
    user->dwCounter3 = counter3;
    user->dwCounter4 = counter4;
    user->dwCounter6 = counter6;
    user->dwCounter7 = counter7;

    if (id == g->m_UserData.dwUserID) {
        g->m_UserData.lScore = score;
        g->m_UserData.lBank = bank;
        g->m_UserData.dwTickets = tickets;
        post(NOTIFY_KIND_ROOM, 10);
        // Set before the next post, so the new value is in place when the game frame is told.
        g->m_dwLuckyValue = lucky;
        post(NOTIFY_KIND_GAMEFRAME, 12);
    }
    // The record may have moved if a listener changed the map: look both up again.
    const tagUserInfo* me = seatedSelf();
    user = g->GetRoomUserInfo(id);
    if (me && user && user->wTableID == me->wTableID)
        post(NOTIFY_KIND_GAMEFRAME, 10, nullptr, user->wChairID);
    return true;
}

// Works in steps: store the new place, report a seat that was left, report a seat that was taken,
// report ready or playing, and finally drop a user who has gone. One message can go through
// several of them.
bool TcpHandlerGameServer::OnUserStatus(void* data, unsigned short size) {
    if (size < kUserStatusMin) return false;
    wire::Reader r(data, size);
    uint32_t id = 0;
    uint16_t table = 0, chair = 0;
    uint8_t status = 0;
    r.u32(id);
    r.u16(table);
    r.u16(chair);
    r.u8(status);
    if (!r.ok()) return false;

    CGlobalUnits* g = global();
    tagUserInfo* user = g->GetRoomUserInfo(id);
    if (!user || !g->GetMyUserInfo()) return false;

    // The old place is kept because the record is overwritten next, while the steps below compare
    // old with new and report the old seat.
    const uint16_t oldTable = user->wTableID;
    const uint16_t oldChair = user->wChairID;
    const uint8_t oldStatus = user->cbUserStatus;
    user->wTableID = table;
    user->wChairID = chair;
    user->cbUserStatus = status;
    const bool seatChanged = oldTable != table || oldChair != chair;
    const bool isSelf = id == g->m_UserData.dwUserID;
    // A copy: listeners may change the room-user map while it is being delivered.
    tagUserInfo record = *user;

    // A status below US_SIT together with a changed place means the seat was given up. Onlookers
    // hold no seat, so their leaving is not announced as a freed one.
    if (oldTable != INVALID_TABLE && seatChanged && status < US_SIT) {
        if (oldStatus != US_LOOKON) {
            tagSeatPosition seat = {oldTable, oldChair};
            post(NOTIFY_KIND_ROOM, 7, &seat);
        }
        const tagUserInfo* me = seatedSelf();
        // The own user leaving his seat is no longer at a table, so his own record no longer names it.
        if (isSelf) room()->m_bInGame = false;
        if (me && me->wTableID == oldTable) {
            if (oldChair == me->wChairID) room()->m_bInGame = false;
            if (oldStatus != US_LOOKON) post(NOTIFY_KIND_GAMEFRAME, 4, nullptr, oldChair);
        }
    }

    if (table != INVALID_TABLE && seatChanged) {
        if (status != US_LOOKON) post(NOTIFY_KIND_ROOM, 8, &record);
        const tagUserInfo* me = seatedSelf();
        if (me) {
            // When the own user has just sat down, the game frame is started instead of being
            // notified. Later arrivals at his table are passed to the frame, with the chair as
            // argument.
            if (isSelf && !room()->m_bInGame)
                room()->StartGameFrame();
            else if (table == me->wTableID)
                post(NOTIFY_KIND_GAMEFRAME, 5, &record, chair);
        }
    }

    // Does not depend on a change of seat. If a user on table 3, chair 2 only becomes ready, both
    // blocks above are skipped and just the ready notification goes out, with argument 2.
    if (table != INVALID_TABLE && status != US_LOOKON) {
        const tagUserInfo* me = seatedSelf();
        if (me && me->wTableID == table) {
            if (status == US_READY) post(NOTIFY_KIND_GAMEFRAME, 6, nullptr, chair);
            if (status == US_PLAYING) post(NOTIFY_KIND_GAMEFRAME, 7, nullptr, chair);
        }
    }

    // Comes last because the steps above still need the own record when the own user is the one
    // leaving. It erases by id, as a listener may have changed the map meanwhile.
    if (status == US_NULL) g->m_RoomUserMap.erase(id);
    return true;
}

bool TcpHandlerGameServer::OnFriendRoomCreated(void* data, unsigned short size) {
    if (size < kFriendRoomMin) return false;
    wire::Reader r(data, size);
    uint16_t table = 0;
    r.u16(table);
    // The key starts at byte 4; a message of exactly 4 bytes gives an empty key.
    const std::string key = rawTail(data, size, 4);
    CGlobalUnits* g = global();
    room()->m_strRoomText = key;
    net_room::sendReady();
    for (uint32_t friendId : g->m_PendingInviteList)
        net_plaza::InviteFriendToGame(friendId, g->m_wCurrentServerID, table, key.c_str());
    // Emptied after sending, so friends chosen for this table are not invited again when the next
    // one is created.
    g->m_PendingInviteList.clear();
    post(NOTIFY_KIND_GAMEFRAME, 16);
    return true;
}

bool TcpHandlerGameServer::OnChairSwap(void* data, unsigned short size) {
    if (size < kChairSwapMin) return false;
    wire::Reader r(data, size);
    uint16_t table = 0, chairA = 0, chairB = 0;
    r.u16(table);
    r.u16(chairA);
    r.u16(chairB);
    CGlobalUnits* g = global();
    // The view chairs are worked out before the swap, since the own user may be one of the two and
    // his chair number is about to change.
    const uint16_t viewA = g->SwitchToViewChairID(chairA);
    const uint16_t viewB = g->SwitchToViewChairID(chairB);

    tagUserInfo* userA = nullptr;
    tagUserInfo* userB = nullptr;
    // Both users are found before either is changed. Swapping inside the loop could match the
    // first one again under his new chair.
    for (auto& [id, user] : g->m_RoomUserMap) {
        if (user.wTableID != table || user.cbUserStatus == US_LOOKON) continue;
        if (!userA && user.wChairID == chairA)
            userA = &user;
        else if (!userB && user.wChairID == chairB)
            userB = &user;
    }
    if (userA && userB && userA != userB) {
        userA->wChairID = chairB;
        userB->wChairID = chairA;
    }

    post(NOTIFY_KIND_ROOM, 12, data);
    const tagUserInfo* me = seatedSelf();
    if (me && me->wTableID == table) {
        // Given in swapped order, B before A, in contrast to the raw message that the room
        // listeners receive.
        tagViewChairPair pair = {viewB, viewA};
        post(NOTIFY_KIND_GAMEFRAME, 11, &pair);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Main 4: table states

bool TcpHandlerGameServer::OnSocketMainStatus(unsigned short sub, void* data, unsigned short size) {
    wire::Reader r(data, size);
    CGlobalUnits* g = global();
    switch (sub) {
    case 100: {
        uint16_t count = 0;
        if (!r.u16(count) || size != kTableStatusListBase + 2u * count) return false;
        const auto* bytes = static_cast<const uint8_t*>(data);
        // The size test keeps the index inside the message: with 3 tables the size must be 2056
        // and bytes 2 to 7 are read, two per table. Tables beyond the count keep their earlier
        // entries.
        for (uint16_t i = 0; i < count; ++i)
            g->m_TableStatusMap[i] = tagTableStatus{bytes[2 + 2 * i], bytes[3 + 2 * i]};
        return true;
    }
    case 101: {
        if (size < kTableStatusMin) return false;
        uint16_t table = 0;
        uint8_t lock = 0, playing = 0;
        r.u16(table);
        r.u8(lock);
        r.u8(playing);
        tagTableStatus status = {lock, playing};
        g->m_TableStatusMap[table] = status;
        post(NOTIFY_KIND_ROOM, 6, &status, table);
        const tagUserInfo* me = seatedSelf();
        if (me && me->wTableID == table) post(NOTIFY_KIND_GAMEFRAME, 9, &status, table);
        return true;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Main 5: bank

bool TcpHandlerGameServer::OnEventInSure(unsigned short sub, void* data, unsigned short size) {
    CGlobalUnits* g = global();
    // Writes the account data first and then the own room record, which may not exist yet.
    auto storeScores = [g](int64_t score, int64_t bank) {
        g->m_UserData.lScore = score;
        g->m_UserData.lBank = bank;
        if (tagUserInfo* me = g->GetMyUserInfo()) {
            me->lScore = score;
            me->lBank = bank;
        }
    };
    wire::Reader r(data, size);
    switch (sub) {
    case 100: {
        if (size < kBankInfoMin) return false;
        int64_t score = 0, bank = 0;
        // Seven bytes are passed over, so the score lies at bytes 7 to 14 and the bank at 15 to
        // 22. The rest of the 55 is required but not read.
        r.skip(7);
        r.i64(score);
        r.i64(bank);
        storeScores(score, bank);
        post(NOTIFY_KIND_BANK, 0);
        post(NOTIFY_KIND_ROOM, 10);
        return true;
    }
    case 101: {
        if (size < kBankSuccessMin) return false;
        int64_t score = 0, bank = 0;
        r.skip(1);
        r.i64(score);
        r.i64(bank);
        storeScores(score, bank);
        // The minimum size is also where the text begins: 1 byte passed over and two 8-byte
        // amounts make 17.
        scene_switch::showBanner(login_messages::TailText(data, size, kBankSuccessMin));
        post(NOTIFY_KIND_BANK, 0);
        post(NOTIFY_KIND_ROOM, 10);
        return true;
    }
    case 102:
        if (size < kBankFailureMin) return false;
        // A failure changes no amounts, so only its text is shown and no bank or room listener is
        // told.
        scene_switch::showBanner(login_messages::TailText(data, size, kBankFailureMin));
        return true;
    default:
        return false;
    }
}

bool TcpHandlerGameServer::OnSocketMainManager(unsigned short, void*, unsigned short) { return false; }

// ---------------------------------------------------------------------------------------------------
// Main 1000: system messages

bool TcpHandlerGameServer::OnSocketMainSystem(unsigned short sub, void* data, unsigned short size) {
    if (sub != 1) return false;
    return OnSystemMessage(data, size);
}

bool TcpHandlerGameServer::OnSystemMessage(void* data, unsigned short size) {
    wire::Reader r(data, size);
    uint16_t type = 0, length = 0;
    // The length field counts the text without the header: 20 bytes of text need a size of 24. A
    // message with no text at all is refused, even if it carries a closing bit.
    if (size <= kSystemHeader || !r.u16(type) || !r.u16(length) || size != kSystemHeader + length)
        return false;

    // Closing takes priority over everything else in the word, and the text is then not queued.
    if (type & (kSystemCloseRoom | kSystemShutdown)) {
        post(NOTIFY_KIND_ROOM, 1);
        post(NOTIFY_KIND_GAMEFRAME, 3);
        return true;
    }
    const std::string text = login_messages::TailText(data, size, kSystemHeader);
    if (type & kSystemNoticeOnce) queueSystemNotice(text);
    // Closing the game suppresses the second notice but not the first. Type 0x0003 queues the text
    // twice, 0x0201 queues it once and closes the game, and 0x0202 only closes the game.
    if (type & kSystemCloseGame)
        post(NOTIFY_KIND_GAMEFRAME, 2);
    else if (type & kSystemNoticeTwice)
        queueSystemNotice(text);
    return true;
}
