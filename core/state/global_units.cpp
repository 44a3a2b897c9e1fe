/*
 * Keeps the process-wide client state (own user, servers, rooms, users in the room, sound,
 * conversations, click counts) and the operations that act on it. The constructor connects it to
 * the socket manager, the message center, the scheduler and the saved settings; the destructor
 * withdraws the listener, timers and callbacks that point back to it. Entering a room runs from a
 * server id through the server map to a connection on socket 2 and then a logon with the stored
 * user. Seat lookups start from the own record in the room user map, so they answer null or
 * INVALID_CHAIR until that record is there.
 */
#include "core/state/global_units.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "core/net/net_room.h"
#include "core/net/tcp_handler_friend_service.h"
#include "core/net/tcp_handler_game_server.h"
#include "core/net/tcp_handler_login.h"
#include "core/net/tcp_socket_manager.h"
#include "core/services/download_image.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/md5.h"
#include "core/util/platform_hooks.h"
#include "core/util/qm_log.h"
#include "core/util/safe_math.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "core/util/text_format.h"
#include "core/util/time_util.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/plist.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "engine/widgets/widget.h"
#include "host/bridge.h"

// The login server and friend service address used when the remote configuration names none.
#ifndef QM_DEFAULT_SERVER_HOST
#define QM_DEFAULT_SERVER_HOST "127.0.0.1"
#endif

namespace {

constexpr const char* kLanguageFile = "config/language_ch.xml";
// The scheduler identifies the background timer by this key together with the target, so
// scheduling and unscheduling must both use it.
constexpr const char* kBackgroundTimerKey = "CGlobalUnits::changePlazaBg";
constexpr int kDefaultLogonPort = 8200;
constexpr int kDefaultFriendServicePort = 8300;
// Face ids above 1000 are custom pictures; 1000 itself still takes a bundled one. loadFaceImage
// also uses the number as the lowest version its cleanup looks for.
constexpr unsigned kFirstCustomFace = 1000;

// Limits a volume to 0..100: -5 becomes 0 and 130 becomes 100. The test is a negated >= because
// every comparison with NaN is false, so the plainer volume < 0 would let a NaN through.
float clampVolume(float volume) {
    if (!(volume >= 0.f)) return 0.f; // also a NaN read from a damaged settings file
    return std::min(volume, 100.f);
}

void postEmpty(enum_Notify_Subject_Kind kind, int sub) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(kind, sub, nullptr, true));
}

} // namespace

CGlobalUnits::CGlobalUnits() {
    m_LanguageMap.rehash(10);

    // The numbers are the socket slots used everywhere else: connectRoom disconnects and connects
    // slot 2, whose traffic goes to the game server handler registered here.
    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    sockets->register_Handler(1, Singleton<TcpHandlerLogin>::getInstance());
    sockets->register_Handler(2, Singleton<TcpHandlerGameServer>::getInstance());
    sockets->register_Handler(3, Singleton<TcpHandlerFriendService>::getInstance());

    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_HTTP, this);

    m_bTestFlag = false;
    // The chat view's expressions and bad-word list are loaded here once the frame's chat view exists;
    // until then there is nothing to load.

    readGameChickCount();

    long long seconds = 0;
    m_bDayState = getTimeState(seconds) != 0;
    // Only starts the cycle. The first run of changePlazaBg removes this timer and, if at least 2
    // seconds remain, schedules itself again under the same key.
    if (seconds > 1)
        gx::Stage::instance().scheduler().schedule([this](float dt) { changePlazaBg(dt); }, this,
                                                   kBackgroundTimerKey, 3.f, 1, 0.f);

    m_bSoundAllowed = true;
    m_wCurrentServerID = 0;
    m_wCurrentKindID = 0;
    m_UserData = tagGlobalUserData{};
    m_ServerConfig = tagServerConfig{};
    std::memset(m_szMachineID, 0, sizeof m_szMachineID);

    gx::Settings& settings = gx::Settings::instance();
    const float sound = settings.getFloatForKey("SOUNDVOLUME", 70.f);
    const float music = settings.getFloatForKey("MUSICVOLUME", 20.f);
    m_bAutoPlayVoice = settings.getBoolForKey("AUTOPLAYVOICE", true);
    // The setters are used instead of plain assignments because they also clamp the stored value,
    // write the clamped one back and pass it to the audio engine.
    setSoundVolume(sound);
    setMusicVolume(music);

    m_nLuckyCount = 0;
    m_dwLuckyValue = 0;
    // Server id 0 means that no invitation is pending, which is what SaveInviteData tests; -1 for
    // table and chair means no particular seat, since 0 is a usable index.
    m_nInviteServerID = 0;
    m_nReturnServerID = 0;
    m_nInviteTable = -1;
    m_nInviteChair = -1;
    m_nOpenChatPeer = 0;

    loadKV(m_LanguageMap, kLanguageFile);

    std::memset(m_FriendRoomModel, 0, sizeof m_FriendRoomModel);
    // Storing -1 sets the first sizeof(int) bytes of the rule to 0xFF and leaves the rest zero.
    SaveFriendRoomCustomRule(-1);
    m_CustomRuleResult = CMD_GF_CustomRuleResult{};

    // The helpers below the global state reach the language table and the effects through these.
    setLanguageProvider([this](const char* key) { return language(key); });
    setGameSoundPlayer([this](const char* path) { return PlayGameSound(path); });
}

// The message center, the scheduler and the two providers all hold this object's address, so each
// has to let go here or a later notification, tick or lookup would reach a destroyed object.
CGlobalUnits::~CGlobalUnits() {
    saveGameChickCount();
    CMessageCenter::getInstance()->RemoveAllListenner(this);
    gx::Stage::instance().scheduler().unscheduleAllForTarget(this);
    setLanguageProvider({});
    setGameSoundPlayer({});
}

// Notify (the web API replies) is in global_web_replies.cpp.

unsigned int CGlobalUnits::GetPlazaVersion() { return m_dwPlazaVersion; }

unsigned int CGlobalUnits::GetFrameVersion() { return m_dwFrameVersion; }

// ---------------------------------------------------------------------------------------------------
// Network entry

tagGameServer CGlobalUnits::GetGameServer(unsigned short serverId) const {
    // Answers a copy, and for an unknown id an empty record. Callers recognise that one by its
    // port of 0, so a server stored with port 0 counts as unknown too.
    auto it = m_GameServerMap.find(serverId);
    return it == m_GameServerMap.end() ? tagGameServer{} : it->second;
}

namespace {

// ConnetRoom with its overlay and its failure box on screen (the running scene when null).
void connectRoom(CGlobalUnits& g, unsigned short serverId, gx::Node* screen) {
    const tagGameServer server = g.GetGameServer(serverId);
    if (server.wServerPort == 0) return;

    // Takes the kind from the first room row with this server id and returns the table list to
    // page 0. A server without a row leaves both untouched.
    for (const tagRoomListConfig& room : g.m_RoomList) {
        if (room.ServerID == serverId) {
            g.m_wCurrentKindID = room.KindID;
            g.m_nTablePage = 0;
            break;
        }
    }

    TCPSocketManager* sockets = TCPSocketManager::getInstance();
    // The previous game connection is dropped first, so slot 2 never serves two servers. If the
    // new connection fails, the player is left without a game connection and sees the failure box.
    sockets->Disconnect(2);
    if (!sockets->Connect(2, server.szServerAddr, server.wServerPort)) {
        scene_switch::showMessageBox(safeText(g.language("conectFail")), scene_switch::kStyleOneButton, {}, 0,
                                     screen);
        return;
    }
    if (g.m_wCurrentKindID == 0) g.m_wCurrentKindID = server.wKindID;
    // Recorded only once the connection stands, so a failed attempt leaves the earlier server id
    // in RoomData.
    RoomData::getInstance()->m_dwServerID = serverId;
    scene_switch::showLoading(true, screen);
    // The string made by u2a is a temporary that lives until the end of this statement, so its
    // c_str() is good for the call but must not be stored by it.
    net_room::LogonUserID(g.m_UserData.dwUserID, u2a(g.m_UserData.szPassword).c_str());
}

} // namespace

void CGlobalUnits::ConnetRoom(unsigned short serverId) { connectRoom(*this, serverId, nullptr); }

// The answer of a confirmation box. Only the first button enters the room; data must then point to
// at least two bytes holding the server id, copied with memcpy so that the pointer needs no
// particular alignment.
void CGlobalUnits::afterEnterMatch(int select, void* data) {
    if (select != scene_switch::kFirstButton || !data) return;
    unsigned short serverId;
    std::memcpy(&serverId, data, sizeof serverId);
    ConnetRoom(serverId);
}

// The first invitation wins: while one is pending, a second is dropped without notice until
// ClearInviteData or EnterInviteRoom resets the server id. The key "1" is stored as an empty
// string.
void CGlobalUnits::SaveInviteData(int server, int table, int chair, std::string key) {
    if (m_nInviteServerID != 0) return;
    m_nInviteServerID = server;
    m_nInviteTable = static_cast<int16_t>(table);
    m_nInviteChair = static_cast<int16_t>(chair);
    m_strInviteKey = key == "1" ? std::string() : std::move(key);
}

// Server and seat are cleared separately because they are used up at different moments:
// EnterInviteRoom resets the server id itself but leaves table, chair and key in place for later.
void CGlobalUnits::ClearInviteData(bool server, bool seat) {
    if (server) m_nInviteServerID = 0;
    if (seat) {
        m_nInviteTable = -1;
        m_nInviteChair = -1;
        m_strInviteKey.clear();
    }
}

void CGlobalUnits::EnterInviteRoom(int serverId) {
    // An unknown server returns before the invitation is reset, so it stays pending and can be
    // tried again once the server map has the entry.
    if (GetGameServer(static_cast<unsigned short>(serverId)).wServerPort == 0) return;
    m_nInviteServerID = 0;

    // Null stands for the running scene. It stays null when the own status is above US_LOOKON,
    // since the lobby is not opened then.
    gx::Node* parent = nullptr;
    const tagUserInfo* me = GetMyUserInfo();
    if (!(me && me->cbUserStatus > US_LOOKON)) parent = scene_switch::switchTo(scene_switch::SceneId::Plaza);

    if (!IsHaveGame(serverId)) {
        scene_switch::showMessageBox(safeText(language("NoGame")), scene_switch::kStyleOneButton, {}, 0,
                                     parent);
        return;
    }
    // The lobby just opened replaces the running scene only at the next frame: the overlay or the
    // failure box belongs on it, not on the scene being left, which takes them away with it.
    connectRoom(*this, static_cast<unsigned short>(serverId), parent);
}

// A server counts as available if the room list names it or the game list has its kind. A server
// of kind 104 missing from the room list is thus still accepted while a game of kind 104 is
// listed.
bool CGlobalUnits::IsHaveGame(int serverId) {
    const tagGameServer server = GetGameServer(static_cast<unsigned short>(serverId));
    if (server.wServerPort == 0) return false;
    for (const tagRoomListConfig& room : m_RoomList)
        if (room.ServerID == serverId) return true;
    for (const tagMainGameConfig& game : m_GameList)
        if (game.KindID == server.wKindID) return true;
    return false;
}

// Unlike GetGameServer, this points into the server map, so changes reach the stored record and
// the pointer must not outlive the entry.
tagGameServer* CGlobalUnits::GetCurrentRoomInfo() {
    if (m_wCurrentServerID == 0) return nullptr;
    auto it = m_GameServerMap.find(m_wCurrentServerID);
    return it == m_GameServerMap.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------------------------------------------
// Scenes

void CGlobalUnits::CreatePlazaSence() { scene_switch::switchTo(scene_switch::SceneId::Plaza); }

void CGlobalUnits::CreateRoomSence() { scene_switch::switchTo(scene_switch::SceneId::Room); }

// ---------------------------------------------------------------------------------------------------
// Users and chairs

tagUserInfo* CGlobalUnits::GetMyUserInfo() { return GetRoomUserInfo(m_UserData.dwUserID); }

// Id 0 means nobody, so GetMyUserInfo is null until a logon has filled in the own id. The pointer
// goes into the room user map; look it up again rather than keep it while users come and go.
tagUserInfo* CGlobalUnits::GetRoomUserInfo(unsigned int userId) {
    if (userId == 0) return nullptr;
    auto it = m_RoomUserMap.find(userId);
    return it == m_RoomUserMap.end() ? nullptr : &it->second;
}

tagUserInfo* CGlobalUnits::GetTableUser(unsigned short chair) {
    const tagUserInfo* me = GetMyUserInfo();
    // Without the INVALID_TABLE test, users who sit nowhere would share a "table" and match each
    // other.
    if (!me || me->wTableID == INVALID_TABLE) return nullptr;
    for (auto& [id, user] : m_RoomUserMap) {
        // Onlookers are passed over, so the result is the player of the seat even when a
        // spectator's record carries the same chair number.
        if (user.wTableID == me->wTableID && user.wChairID == chair && user.cbUserStatus != US_LOOKON)
            return &user;
    }
    return nullptr;
}

// Both mappings refuse anything they cannot place: the chair count and every chair come from the
// server, and a chair at or above the count would otherwise index past a table's seats.
unsigned short CGlobalUnits::SwitchToViewChairID(unsigned short chair) {
    // Rotates the seats so that the own chair becomes view 0. With 3 chairs and own chair 1, chair
    // 1 gives (1+3-1)%3 = 0 and chair 0 gives (0+3-1)%3 = 2. The count is added before the
    // subtraction because the arithmetic is unsigned: 0-1 would wrap to 4294967295, whose
    // remainder by 3 is 0.
    const unsigned count = m_ServerConfig.wChairCount;
    if (count == 0 || chair == INVALID_CHAIR || chair >= count) return INVALID_CHAIR;
    const tagUserInfo* me = GetMyUserInfo();
    if (!me || me->wTableID == INVALID_TABLE || me->wChairID == INVALID_CHAIR || me->wChairID >= count)
        return INVALID_CHAIR;
    return static_cast<unsigned short>((chair + count - me->wChairID) % count);
}

unsigned short CGlobalUnits::SwichToRealChairID(unsigned short viewChair) {
    // The inverse of SwitchToViewChairID under the same checks. With 3 chairs and own chair 1,
    // view 2 gives (2+1)%3 = 0, the chair that mapped to view 2.
    const unsigned count = m_ServerConfig.wChairCount;
    if (count == 0 || viewChair == INVALID_CHAIR || viewChair >= count) return INVALID_CHAIR;
    const tagUserInfo* me = GetMyUserInfo();
    if (!me || me->wTableID == INVALID_TABLE || me->wChairID == INVALID_CHAIR || me->wChairID >= count)
        return INVALID_CHAIR;
    return static_cast<unsigned short>((viewChair + me->wChairID) % count);
}

// ---------------------------------------------------------------------------------------------------
// Pictures and sound

void CGlobalUnits::loadFaceImage(gx::Node* node, unsigned int userId, unsigned short faceId,
                                 unsigned int version, bool spinner) {
    if (!node) return;
    if (faceId > kFirstCustomFace) {
        // Older versions of this user's custom face are stale; they were cached one after the other,
        // so the first missing one ends the search.
        gx::FileUtils& files = gx::FileUtils::instance();
        const std::string folder = files.getWritablePath();
        // Counts in signed 64 bits so that version 0 starts at -1 and skips the loop, where
        // unsigned arithmetic would wrap to a huge version. For version 1005 it tries 1004, 1003
        // and so on down to 1000.
        for (long long v = static_cast<long long>(version) - 1; v >= kFirstCustomFace; --v) {
            char name[48];
            std::snprintf(name, sizeof name, "%u_%lld.png", userId, v);
            std::string digest;
            // The cached file is named by the MD5 of "<user>_<version>.png", not by that text
            // itself. The pattern has to stay the same as the name given to DownloadImage below,
            // or old pictures are no longer found.
            md5Value(name, digest);
            const std::string path = folder + digest + ".png";
            if (!files.isFileExist(path)) break;
            files.removeFile(path);
        }
        char face[48];
        std::snprintf(face, sizeof face, "%u_%u.png", userId, version);
        CDownloadImage::getInstance()->DownloadImage(face, node, spinner, true);
        return;
    }
    // Read through the plist keeper, which tells a changed file by its stamp: every seat of every table
    // shows a face, and a copy of the list each time is a copy thrown away.
    static const std::string kFaceCountFile = "facenew/FaceCount.plist";
    static const std::string kFaceCountKey = "FaceCount";
    const std::shared_ptr<const gx::ValueMap> counts = gx::sharedValueMapFromFile(kFaceCountFile);
    // A list without the key counts as 0 faces, so everyone gets face_0.png.
    auto it = counts->find(kFaceCountKey);
    const int faceCount = it == counts->end() ? 0 : it->second.asInt();
    char picture[48];
    // An id beyond the bundled pictures falls back on the last one: with a count of 20, face 35
    // shows face_20.png. The node's type then picks the loading call, and a node of another type
    // is left as it is.
    std::snprintf(picture, sizeof picture, "facenew/face_%d.png", std::min<int>(faceId, faceCount));
    if (auto* button = dynamic_cast<gx::ui::Button*>(node))
        button->loadTextureNormal(picture);
    else if (auto* image = dynamic_cast<gx::ui::ImageView*>(node))
        image->loadTexture(picture);
    else if (auto* sprite = dynamic_cast<gx::Sprite*>(node))
        sprite->setTexture(picture);
}

// The result tells whether sound is allowed, not whether something was played: a null path plays
// nothing and still answers true while sound is on.
bool CGlobalUnits::PlayGameSound(const char* path) {
    if (m_bSoundAllowed && path) gx::Audio::instance().playEffect(path, false, 1.f, 0.f, 1.f);
    return m_bSoundAllowed;
}

void CGlobalUnits::PlayBGMusic(const char* path, bool loop) {
    // The path is remembered so that ResumeSoundAndMusic can start the track again; a null path is
    // kept as empty, and resuming then starts no music.
    m_strBGMusic = path ? path : "";
    gx::Audio& audio = gx::Audio::instance();
    audio.stopBackgroundMusic();
    audio.playBackgroundMusic(m_strBGMusic, loop);
}

void CGlobalUnits::StopBGMusic() { gx::Audio::instance().stopBackgroundMusic(); }

void CGlobalUnits::PauseSoundAndMusic() {
    // The flag also mutes later PlayGameSound calls, beyond the effects stopped here. The music
    // path is kept, because the music is stopped rather than paused and has to be played anew on
    // resume.
    m_bSoundAllowed = false;
    gx::Audio::instance().stopBackgroundMusic();
    gx::Audio::instance().stopAllEffects();
}

void CGlobalUnits::ResumeSoundAndMusic() {
    m_bSoundAllowed = true;
    if (!m_strBGMusic.empty()) gx::Audio::instance().playBackgroundMusic(m_strBGMusic, true);
}

void CGlobalUnits::setSoundVolume(float volume) {
    // Members and settings use the 0..100 scale while the audio engine takes 0..1, so 70 is saved
    // as 70 and applied as 0.7. setMusicVolume follows the same rule.
    m_fSoundVolume = clampVolume(volume);
    gx::Settings::instance().setFloatForKey("SOUNDVOLUME", m_fSoundVolume);
    gx::Audio::instance().setEffectsVolume(m_fSoundVolume / 100.f);
}

void CGlobalUnits::setMusicVolume(float volume) {
    m_fMusicVolume = clampVolume(volume);
    gx::Settings::instance().setFloatForKey("MUSICVOLUME", m_fMusicVolume);
    gx::Audio::instance().setBackgroundMusicVolume(m_fMusicVolume / 100.f);
}

void CGlobalUnits::setAutoPlayVoic(bool autoPlay) {
    m_bAutoPlayVoice = autoPlay;
    gx::Settings::instance().setBoolForKey("AUTOPLAYVOICE", autoPlay);
}

void CGlobalUnits::preloadEffect(const char*) {}

void CGlobalUnits::unpreloadEffect(const char*) {}

// ---------------------------------------------------------------------------------------------------
// Identity and addresses

int CGlobalUnits::GetChannelID() {
    // Text that does not start with a number, the empty string included, gives 0. Base 10 is
    // explicit so that leading zeros do not turn the id octal: "010" is 10. GameManager derives
    // its region code from this value.
    const std::string text = host::bridge().getChannelID();
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::string CGlobalUnits::GetClientVersion() { return host::bridge().getBundleVersion(); }

const char* CGlobalUnits::GetMachineID() {
    // The digest is made on the first call and kept, so the host is asked once and the returned
    // pointer stays valid as long as this object.
    if (!m_bMachineIDMade) {
        md5Value(host::bridge().getMachidID(), m_szMachineID);
        m_bMachineIDMade = true;
    }
    return m_szMachineID;
}

int CGlobalUnits::GetMACAddress(char*) { return 1; }

std::string CGlobalUnits::GetLogonIP() {
    return m_strLogonIP.empty() ? std::string(QM_DEFAULT_SERVER_HOST) : m_strLogonIP;
}

int CGlobalUnits::GetLogonPort() { return m_nLogonPort != 0 ? m_nLogonPort : kDefaultLogonPort; }

std::string CGlobalUnits::GetFriendServiceIP() {
    return m_strFriendServiceIP.empty() ? std::string(QM_DEFAULT_SERVER_HOST) : m_strFriendServiceIP;
}

int CGlobalUnits::GetFriendServicePort() {
    return m_nFriendServicePort != 0 ? m_nFriendServicePort : kDefaultFriendServicePort;
}

void CGlobalUnits::SaveRememberedLogon() {
    gx::Settings& settings = gx::Settings::instance();
    settings.setStringForKey("ACCOUNTS", m_strRememberAccount);
    // Written and read through the protected calls as a pair; ReadRememberedLogon has to use the
    // matching getter for this key.
    settings.setProtectedStringForKey("PASSWORD", m_strRememberPassword);
}

void CGlobalUnits::ReadRememberedLogon() {
    const gx::Settings& settings = gx::Settings::instance();
    m_strRememberAccount = settings.getStringForKey("ACCOUNTS");
    m_strRememberPassword = settings.getProtectedStringForKey("PASSWORD");
}

void CGlobalUnits::ClearRememberedLogon() {
    gx::Settings& settings = gx::Settings::instance();
    // An empty account is taken as nothing remembered, which spares the settings a write. Only the
    // stored copy is cleared; the two members keep their text.
    if (settings.getStringForKey("ACCOUNTS").empty()) return;
    settings.setStringForKey("ACCOUNTS", "");
    settings.setProtectedStringForKey("PASSWORD", "");
}

// ---------------------------------------------------------------------------------------------------
// Friends and conversations

std::list<tagChatRecord>& CGlobalUnits::getChatRecordList(int peer) { return m_ChatRecordMap[peer]; }

tagChatRecord& CGlobalUnits::addChatRecord(int peer, unsigned int userId, const char* nickName,
                                           unsigned short faceId, unsigned int faceVersion,
                                           unsigned short type, unsigned short value,
                                           std::string_view content) {
    // Asking for a peer without a conversation creates an empty list for it. Adding to a std::list
    // moves no element, so references returned by earlier calls stay valid.
    std::list<tagChatRecord>& list = getChatRecordList(peer);
    tagChatRecord record = {};
    // Taken before the push, so the index is the record's position: the first is 0, the third is
    // 2.
    record.dwIndex = static_cast<uint32_t>(list.size());
    record.dwUserID = userId;
    copyTextToField(record.szNickName, sizeof record.szNickName, nickName ? nickName : "",
                    TextEncoding::Utf8);
    record.wFaceID = faceId;
    record.dwCustomFaceVer = faceVersion;
    record.wType = type;
    record.wValue = value;
    // A full 128-byte message keeps 127 bytes and the terminator, never half a character.
    copyTextToField(record.szContent, sizeof record.szContent, content, TextEncoding::Utf8);
    record.cbPlayed = 0;
    list.push_back(record);
    return list.back();
}

int CGlobalUnits::getHuihuaCount() {
    int count = 0;
    for (const tagHuihua& h : m_HuihuaList)
        count += static_cast<int>(h.dwUnread);
    return count;
}

int CGlobalUnits::updateHuihuaTime(unsigned int peer, enHuihuaType type) {
    const uint64_t now = getTickCount();
    // Peer 0 means no conversation is on screen. A message for the open one is treated as read at
    // once, so its unread count goes to 0; otherwise a count of 2 becomes 3.
    const bool open = m_nOpenChatPeer != 0 && static_cast<unsigned int>(m_nOpenChatPeer) == peer;
    for (tagHuihua& h : m_HuihuaList) {
        if (h.dwUserID != peer) continue;
        h.type = type;
        h.ullTime = now;
        h.dwUnread = open ? 0 : h.dwUnread + 1;
        return 0;
    }
    // A peer not yet in the list is appended and the answer is 1, where an updated entry answers
    // 0; the caller can thus tell a new conversation from a known one.
    m_HuihuaList.push_back(tagHuihua{peer, type, now, open ? 0u : 1u});
    return 1;
}

// ---------------------------------------------------------------------------------------------------
// Friend rooms

void CGlobalUnits::SaveFriendRoomModel(unsigned int* words) {
    if (!words) return;
    // Copies the full size of the member, so the caller's array must hold at least that many
    // bytes. A null pointer keeps the earlier model.
    std::memcpy(m_FriendRoomModel, words, sizeof m_FriendRoomModel);
}

void CGlobalUnits::SaveFriendRoomCustomRule(int value) {
    // The whole buffer is zeroed first, so that no bytes of a longer earlier rule remain behind
    // the int.
    std::memset(m_FriendRoomCustomRule, 0, sizeof m_FriendRoomCustomRule);
    std::memcpy(m_FriendRoomCustomRule, &value, sizeof value);
}

// ---------------------------------------------------------------------------------------------------
// Click counts

int CGlobalUnits::GetVipCount() {
    auto it = m_UserPropMap.find(3);
    return it == m_UserPropMap.end() ? 0 : it->second.Count;
}

void CGlobalUnits::updateGameChickCount(unsigned int kind) {
    // The stored count may already sit at the top of its range.
    int64_t& count = m_GameChickCount[kind];
    count = qm::incrementSaturated(count);
    // The stored count is the lasting one; the rows of the game list are raised alongside it so
    // that the next sortGameIcon sees the click without a reload.
    for (tagMainGameConfig& game : m_GameList)
        if (game.KindID == kind) game.clicks = qm::incrementSaturated(game.clicks);
}

void CGlobalUnits::sortGameIcon(std::list<tagMainGameConfig>& games) {
    // Most clicked first. std::list::sort is stable, so games with equal clicks keep their order;
    // the comparison must remain a strict >, since >= is not a valid ordering.
    games.sort([](const tagMainGameConfig& a, const tagMainGameConfig& b) { return a.clicks > b.clicks; });
}

// ---------------------------------------------------------------------------------------------------
// Day and night

void CGlobalUnits::changePlazaBg(float) {
    // Filled in by getTimeState and used below as the delay of the next run: with 3600 left, the
    // next check comes an hour later.
    long long seconds = 0;
    const bool day = getTimeState(seconds) != 0;
    if (day != m_bDayState) {
        // Updated before the notifications so that a listener reading the state sees the new
        // value. They carry no data and go out only when day and night change over, not at every
        // run.
        m_bDayState = day;
        postEmpty(NOTIFY_KIND_PLAZA, 5);
        postEmpty(NOTIFY_KIND_ROOM, 13);
    }
    // A fresh one-shot: scheduling again from inside the timer's own last run would only renew the
    // interval of a timer that is about to end, and the background would stop changing.
    gx::Scheduler& scheduler = gx::Stage::instance().scheduler();
    scheduler.unschedule(kBackgroundTimerKey, this);
    if (seconds >= 2)
        scheduler.scheduleOnce([this](float dt) { changePlazaBg(dt); }, this, kBackgroundTimerKey,
                               static_cast<float>(seconds));
}
