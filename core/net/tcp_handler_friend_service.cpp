/*
 * Receives what the friend service sends, sorts it by main and then sub number, and turns it into
 * changes of the global state followed by notifications, banners or message boxes. Logon sub 103
 * stores the session and asks for the friend list, whose records gather in m_FriendRecvMap until
 * sub 105 copies them to m_FriendMap. Chat, invitations and answers are then checked against
 * m_FriendMap, so they depend on that list having arrived. When the link shuts, FriendReconnect
 * takes over if a user is logged on.
 */
#include "core/net/tcp_handler_friend_service.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/net/friend_reconnect.h"
#include "core/net/login_messages.h"
#include "core/net/net_plaza.h"
#include "core/net/wire.h"
#include "core/state/global_units.h"
#include "core/state/scene_switch.h"
#include "core/util/qm_log.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "core/util/text_format.h"
#include "engine/stage.h"

namespace {

constexpr int kReconnectMs = 2000;
// Sum of the fields readFriend takes: 4 + 32 + 2 + 4 + 8 + 4 + 4.
constexpr unsigned short kFriendInfoSize = 58;
// Sum of the fields OnFriendChat reads: 32 + 4 + 4 + 2 + 2 + 128.
constexpr unsigned short kChatSize = 172;
constexpr unsigned short kInviteSize = 78;
constexpr uint8_t kStatusPlaying = US_PLAYING;

using login_messages::Post;
using login_messages::TailText;

CGlobalUnits* global() { return CGlobalUnits::getInstance(); }

// A missing text becomes an empty one, so callers can build strings from the result without a null
// check.
const char* lang(const char* key) {
    const char* text = global()->language(key);
    return text ? text : "";
}

// One tagFriendBaseInfo, nickname converted to UTF-8.
// One tagFriendBaseInfo, nickname converted to UTF-8. The record is packed: fields go through locals.
bool readFriend(wire::Reader& r, tagFriendBaseInfo& out) {
    std::string nick;
    uint32_t id = 0, customFace = 0, tickets = 0;
    uint16_t face = 0;
    int64_t score = 0;
    int32_t status = 0;
    r.u32(id);
    r.text(nick, 32);
    r.u16(face);
    r.u32(customFace);
    r.i64(score);
    r.u32(tickets);
    r.i32(status);
    // One check covers all the reads above. On failure out keeps what it held, since it is written
    // only from the finished record at the end.
    if (!r.ok()) return false;
    tagFriendBaseInfo f = {};
    f.dwUserID = id;
    copyTextToField(f.szNickName, sizeof f.szNickName, a2u(nick), TextEncoding::Utf8);
    f.wFaceID = face;
    f.dwCustomFaceVer = customFace;
    f.lScore = score;
    f.dwTickets = tickets;
    f.nStatus = status;
    out = f;
    return true;
}

bool readFriendAt(const void* data, unsigned short size, size_t offset, tagFriendBaseInfo& out) {
    wire::Reader r(data, size);
    return r.skip(offset) && readFriend(r, out);
}

// A list of whole records added to map where their user is not there yet.
void addFriendList(const void* data, unsigned short size, std::map<uint32_t, tagFriendBaseInfo>& map) {
    // Refused as a whole rather than read in part: 116 bytes are two records, 117 add nothing. An
    // empty message passes and adds nothing either.
    if (size % kFriendInfoSize != 0) {
        QMLog::logWarning("friend list: %u bytes is not a whole number of records", size);
        return;
    }
    wire::Reader r(data, size);
    for (unsigned i = 0; i < size / kFriendInfoSize; ++i) {
        tagFriendBaseInfo f;
        if (!readFriend(r, f)) return;
        // emplace keeps the record already stored, so a user sent twice stays as first received.
        map.emplace(f.dwUserID, f);
    }
}

// False also while there is no own user info, as when the player is in no room.
bool ownUserPlaying() {
    const tagUserInfo* me = global()->GetMyUserInfo();
    return me && me->cbUserStatus > US_LOOKON;
}

} // namespace

void TcpHandlerFriendService::OnTCPSocketLinkError(int, unsigned char) {}

void TcpHandlerFriendService::OnTCPSocketShut(int) {
    // An own user id of 0 means nobody is logged on, so there is no session to bring back and the
    // logon screen is told instead.
    if (global()->m_UserData.dwUserID != 0)
        ReConnetFriendService();
    else
        Post(NOTIFY_KIND_LOGON, 2);
}

void TcpHandlerFriendService::OnTCPSocketRead(int, unsigned short main, unsigned short sub, void* data,
                                              unsigned short size) {
    switch (main) {
    case 1:
        OnEventLogon(sub, data, size);
        break;
    case 2:
        OnEventServerList(sub, data, size);
        break;
    case 3:
        OnUserService(sub, data, size);
        break;
    case 5:
        OnEventFriend(sub, data, size);
        break;
    default:
        break;
    }
}

void TcpHandlerFriendService::ReConnetFriendService() {
    FriendReconnect::getInstance()->Start(global()->GetFriendServiceIP(), global()->GetFriendServicePort(),
                                          kReconnectMs, kReconnectMs);
}

void TcpHandlerFriendService::CancelReconnect() { FriendReconnect::getInstance()->Cancel(); }

void TcpHandlerFriendService::OnEventLogon(unsigned short sub, void* data, unsigned short size) {
    switch (sub) {
    case 100:
        login_messages::OnLogonSuccess(data, size);
        break;
    case 101: {
        std::string text;
        // A message too short to hold a text ends here, before the remembered logon is cleared.
        if (!login_messages::ReadLogonFailureText(data, size, text)) return;
        global()->ClearRememberedLogon();
        // The text is local to this case, so the pointer holds only until the block ends; a
        // receiver that keeps the text must copy it.
        Post(NOTIFY_KIND_LOGON, 1, text.data());
        break;
    }
    case 102:
        global()->m_ChatRecordMap.clear();
        Post(NOTIFY_KIND_LOGON, 0);
        break;
    case 103:
        if (size <= 32) return;
        // The session goes back in 33-byte fields, so it is kept to what one holds.
        global()->m_strFriendSession = TailText(data, size, 0, 33);
        // Must follow the assignment above, because the request carries the session just stored.
        net_plaza::ReqFriendList();
        break;
    case 104:
        login_messages::OnReturnServer(data, size);
        break;
    default:
        break;
    }
}

void TcpHandlerFriendService::OnEventServerList(unsigned short sub, void* data, unsigned short size) {
    login_messages::OnServerList(sub, data, size);
}

void TcpHandlerFriendService::OnUserService(unsigned short sub, void* data, unsigned short size) {
    tagGlobalUserData& user = global()->m_UserData;
    wire::Reader r(data, size);
    int64_t score = 0, bank = 0;
    switch (sub) {
    case 403:
        // Score at offset 6 and bank at 14, but the message must have at least 62 bytes although
        // the reads end at 22.
        if (size <= 61 || !r.skip(6) || !r.i64(score) || !r.i64(bank)) return;
        break;
    case 405:
        // Score at offset 4 and bank at 12, which puts the banner text at 20.
        if (!r.skip(4) || !r.i64(score) || !r.i64(bank)) return;
        scene_switch::showBanner(TailText(data, size, 20));
        break;
    case 406:
        // Carries a text only, so it returns before the amounts are stored; otherwise both would
        // be set to 0.
        if (size >= 4) scene_switch::showBanner(TailText(data, size, 4));
        return;
    default:
        return;
    }
    // Reached only when both amounts were read, so the pair changes together or not at all.
    user.lScore = score;
    user.lBank = bank;
    Post(NOTIFY_KIND_BANK, 0);
    Post(NOTIFY_KIND_PLAZA, 3);
}

void TcpHandlerFriendService::OnEventFriend(unsigned short sub, void* data, unsigned short size) {
    switch (sub) {
    case 101:
        // At least 132 bytes: the 4 skipped and 128 of text.
        if (size > 131) scene_switch::showBanner(TailText(data, size, 4));
        break;
    case 102:
        OnFriendChat(data, size);
        break;
    case 103:
        OnFriendRequest(data, size);
        break;
    case 104:
        addFriendList(data, size, global()->m_FriendRecvMap);
        break;
    case 105:
        // The visible list changes only here, so a list still arriving in several messages is
        // never shown half filled. The copy replaces m_FriendMap whole, which also drops friends
        // the service no longer lists.
        global()->m_FriendMap = global()->m_FriendRecvMap;
        Post(NOTIFY_KIND_FRIEND, 2);
        break;
    case 106:
        OnFriendInvite(data, size);
        break;
    case 107:
        OnFriendAnswer(data, size);
        break;
    case 108:
        addFriendList(data, size, global()->m_SearchFriendMap);
        break;
    case 109:
        Post(NOTIFY_KIND_FRIEND, 0);
        break;
    case 110:
        if (size > 65) scene_switch::showBanner(formatText(lang("RepulseInvite"), TailText(data, size, 12)));
        break;
    default:
        break;
    }
}

void TcpHandlerFriendService::OnFriendChat(void* data, unsigned short size) {
    if (size < kChatSize) return;
    wire::Reader r(data, size);
    std::string name, text;
    uint32_t peer = 0, sender = 0;
    uint16_t value = 0, type = 0;
    r.text(name, 32);
    r.u32(peer);
    r.u32(sender);
    r.u16(value);
    r.u16(type);
    r.text(text, 128);
    if (!r.ok()) return;

    CGlobalUnits* g = global();
    // Sender 0 marks a system message: it goes to its own list with the name in brackets, needs no
    // matching friend and posts nothing.
    if (sender == 0) {
        g->m_SystemChatList.push_back("[" + a2u(name) + "] " + a2u(text));
        return;
    }
    // Looked up by peer, not by sender, and a peer outside the friend list is dropped without a
    // trace.
    auto friendIt = g->m_FriendMap.find(peer);
    if (friendIt == g->m_FriendMap.end()) return;
    const tagFriendBaseInfo& peerInfo = friendIt->second;
    // Only text and voice use the text field. The value is kept for voice alone; a text message's
    // value, which PlazaChat sets to 128, is stored as 0.
    const bool hasContent = type == CHAT_TYPE_TEXT || type == CHAT_TYPE_VOICE;
    g->addChatRecord(static_cast<int>(peer), peer, peerInfo.szNickName, peerInfo.wFaceID,
                     peerInfo.dwCustomFaceVer, type, type == CHAT_TYPE_VOICE ? value : 0,
                     hasContent ? a2u(text) : std::string());
    // The friend notification goes out only when updateHuihuaTime answers 1, the chat one for
    // every stored message, with the peer as its argument.
    if (g->updateHuihuaTime(peer, HUIHUA_CHAT) == 1) Post(NOTIFY_KIND_FRIEND, 1);
    Post(NOTIFY_KIND_CHAT, 0, nullptr, static_cast<int>(peer));
}

void TcpHandlerFriendService::OnFriendRequest(void* data, unsigned short size) {
    // The friend record starts at offset 41 and takes 58 bytes, so 99 is the shortest message that
    // holds it.
    if (size <= 98) return;
    tagFriendBaseInfo f;
    if (!readFriendAt(data, size, 41, f)) return;
    CGlobalUnits* g = global();
    // Someone who is already a friend, or whose request is already waiting, causes no second
    // banner.
    if (g->m_FriendMap.count(f.dwUserID) || g->m_FriendReqMap.count(f.dwUserID)) return;
    g->m_FriendReqMap.emplace(f.dwUserID, f);
    scene_switch::showBanner(formatText(lang("ReqAddFriend"), f.szNickName));
    Post(NOTIFY_KIND_FRIEND, 1);
}

void TcpHandlerFriendService::OnFriendInvite(void* data, unsigned short size) {
    if (size < kInviteSize) return;
    // Shared because the message box answers after this method has returned; the callback's copy
    // keeps the invitation alive until then.
    auto invite = std::make_shared<tagFriendInvite>();
    std::string key;
    uint32_t inviterId = 0, invitedId = 0;
    uint16_t serverId = 0, tableId = 0;
    wire::Reader r(data, size);
    r.u32(inviterId);
    r.bytes(invite->cbInviterData, sizeof invite->cbInviterData);
    r.u32(invitedId);
    r.u16(serverId);
    r.u16(tableId);
    r.text(key, 33);
    if (!r.ok()) return;
    invite->dwInviterID = inviterId;
    invite->dwInvitedID = invitedId;
    invite->wServerID = serverId;
    invite->wTableID = tableId;
    copyTextToField(invite->szRoomKey, sizeof invite->szRoomKey, a2u(key), TextEncoding::Utf8);

    CGlobalUnits* g = global();
    const uint32_t inviter = invite->dwInviterID;
    auto friendIt = g->m_FriendMap.find(inviter);
    auto serverIt = g->m_GameServerMap.find(serverId);
    // An invitation from a stranger or to a server not in the list is dropped, and no refusal is
    // sent back.
    if (friendIt == g->m_FriendMap.end() || serverIt == g->m_GameServerMap.end()) return;

    gx::Scene* scene = gx::Stage::instance().getRunningScene();
    if (scene) {
        bool mayShow = true;
        // While the own user plays, each inviter gets through once: insert tells true the first
        // time and false after that. With inviter 7 asking twice, the first call may show a box
        // and the second goes on to updateHuihuaTime below.
        if (g->GetMyUserInfo() && g->GetMyUserInfo()->cbUserStatus == kStatusPlaying)
            mayShow = g->m_ShownInviters.insert(inviter).second;
        const int tag = static_cast<int>(inviter);
        // The inviter's id is the box's tag, so a second invitation does not stack another box on
        // one still open in this scene.
        if (mayShow && !scene->getChildByTag(tag)) {
            const std::string text =
                formatText(lang("InviteFriends"), friendIt->second.szNickName, serverIt->second.szServerName);
            scene_switch::showMessageBox(
                text, scene_switch::kStyleTwoButtons,
                [this, invite](int select) { afterFriendInvite(select, invite.get()); }, tag, scene);
            return;
        }
    }
    // Reached when no box was shown: no running scene, a box of this inviter still open, or an
    // inviter already shown during play.
    g->updateHuihuaTime(inviter, HUIHUA_INVITE);
}

void TcpHandlerFriendService::OnFriendAnswer(void* data, unsigned short size) {
    // Three 4-byte values and a 58-byte friend record: 12 + 58 = 70 bytes at least.
    if (size <= 69) return;
    wire::Reader r(data, size);
    uint32_t removed = 0, result = 0;
    r.u32(removed);
    r.skip(4);
    r.u32(result);
    tagFriendBaseInfo f;
    // The record must be readable for every result, even for a removal, which uses only the id at
    // the head.
    if (!r.ok() || !readFriend(r, f)) return;
    CGlobalUnits* g = global();
    switch (result) {
    case 0:
        // A friend already in the list keeps the stored record, with no banner and no
        // notification.
        if (g->m_FriendMap.count(f.dwUserID)) return;
        scene_switch::showBanner(formatText(lang("AddFriendSuccess"), f.szNickName));
        g->m_FriendMap.emplace(f.dwUserID, f);
        Post(NOTIFY_KIND_FRIEND, 2);
        break;
    case 1:
        scene_switch::showBanner(formatText(lang("ReqAddFriendRepulse"), f.szNickName));
        break;
    case 2:
        // Uses the id at the head of the message, not the one in the record. erase gives 0 for an
        // unknown id, and then the list is not redrawn.
        if (g->m_FriendMap.erase(removed)) Post(NOTIFY_KIND_FRIEND, 2);
        break;
    default:
        break;
    }
}

void TcpHandlerFriendService::afterReqAddFriend(int, void*) {}

void TcpHandlerFriendService::afterFriendInvite(int select, void* data) {
    if (!data) return;
    const auto* invite = static_cast<const tagFriendInvite*>(data);
    // Any answer but the first button counts as a refusal, and the inviter is told.
    if (select != scene_switch::kFirstButton) {
        net_plaza::RepulseInvite(invite->dwInviterID);
        return;
    }
    // Checked when the player answers, not when the invitation came, because a game may have begun
    // while the box was open. The inviter gets a refusal and the player a notice.
    if (ownUserPlaying()) {
        net_plaza::RepulseInvite(invite->dwInviterID);
        scene_switch::showMessageBox(lang("CanntAcceptInvite"), scene_switch::kStyleOneButton);
        return;
    }
    CGlobalUnits* g = global();
    // Saved before entering: the next call takes the server id from the global state, not from the
    // invitation.
    g->SaveInviteData(invite->wServerID, invite->wTableID, 0xFFFF, invite->szRoomKey);
    g->EnterInviteRoom(g->m_nInviteServerID);
}
