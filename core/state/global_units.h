#pragma once
// The process-wide state of the platform: the own user, the servers and rooms, the game list, the users
// and tables of the current room, friends and conversations, the invitation being followed, the friend-
// room rule, sounds, the language table and the per-game click counts; and the operations many screens
// share (chair mapping, user lookup, face pictures, sounds, scene switching, entering a game server).
//
// Built on first use through Singleton<CGlobalUnits>::getInstance(); building it starts the network
// layer and registers the socket handlers that exist: Singleton<TcpHandlerLogin> from
// "core/net/tcp_handler_login.h" for socket 1, Singleton<TcpHandlerGameServer> from
// "core/net/tcp_handler_game_server.h" for socket 2, Singleton<TcpHandlerFriendService> from
// "core/net/tcp_handler_friend_service.h" for socket 3. Main thread only, except that the reconnect threads
// read the friend-service address and port and the own user id, which do not change while they run.
//
// The data members are public: the sessions, the web replies and the screens fill and read them
// directly, as the one shared record of the client.
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/state/notification.h"
#include "core/state/records.h"
#include "core/state/records_config.h"
#include "core/util/singleton.h"
#include "engine/ref.h"

namespace gx {
class Node;
}

// The own user (cleared to zero at construction, filled at logon success).
struct tagGlobalUserData {
    uint32_t dwUserID = 0;
    char szAccounts[32] = {};
    char szNickName[32] = {}; // UTF-8
    char szPassword[33] = {}; // the 32-hex-digit credential sent at logon
    int64_t lScore = 0;
    int64_t lBank = 0;
    uint32_t dwTickets = 0;
    uint32_t dwFurtherCount = 0;
    uint8_t cbGender = 0;   // 0 woman
    char szPhone[12] = {};  // UTF-8
    char szIdCard[19] = {}; // UTF-8
    uint16_t wFaceID = 0;
    uint32_t dwCustomFaceVer = 0;
};

// Values of the base configuration (filled by the web replies), named by the keys they come from.
struct tagBaseConfigValues {
    std::string ErrorMsg;
    std::string updatetitle, downurl;
    std::string CSImg, CSPhone, gzh, UpLoadUrl, ImgService;
    bool group = false;
    bool gray = false;
    std::string PayType;
    std::string DefaultShareIcon, shareicon, sharetitle, sharetext, shareurl, shareImg, shareAd;
    int32_t shareType = 0;
    std::string StartUrl, agreement, roomaddress;
    int32_t adTime = 0;
    std::string adImg, jumpurl;
    int32_t jumptype = 0;
};

using LanguageMap = std::unordered_map<std::string, std::string>;

class CGlobalUnits : public gx::Ref, public Singleton<CGlobalUnits>, public CNotifyMonitor {
public:
    // Saves the click counts and stops listening.
    ~CGlobalUnits() override;

    // Web API replies (notification kind 1).
    void Notify(CNotification* notification) override;
    virtual unsigned int GetPlazaVersion(); // 0x06070003
    virtual unsigned int GetFrameVersion(); // 0x06060003

    // --- Network entry -----------------------------------------------------------------------------
    // Connects socket 2 to that server and logs on with the own user id; "conectFail" on failure.
    void ConnetRoom(unsigned short serverId);
    // Match dialog callback: the first button enters the server data points to (a uint16 server id).
    void afterEnterMatch(int select, void* data);
    // Keeps the first invitation only; a key "1" is stored as empty.
    void SaveInviteData(int server, int table, int chair, std::string key);
    void ClearInviteData(bool server, bool seat);
    void EnterInviteRoom(int serverId);
    bool IsHaveGame(int serverId);
    // The current server's record (in the server map), or null when none is current.
    tagGameServer* GetCurrentRoomInfo();
    // The record of a server id, all zero (port 0) when unknown; never adds to the map.
    tagGameServer GetGameServer(unsigned short serverId) const;

    // --- Scenes --------------------------------------------------------------------------------------
    void CreatePlazaSence();
    void CreateRoomSence();

    // --- Users and chairs ----------------------------------------------------------------------------
    tagUserInfo* GetMyUserInfo();
    tagUserInfo* GetRoomUserInfo(unsigned int userId);
    // The user at that chair of the own table who is not looking on, or null.
    tagUserInfo* GetTableUser(unsigned short chair);
    // Server chair -> screen position (own seat 0) and back; 0xFFFF when either cannot be computed.
    unsigned short SwitchToViewChairID(unsigned short chair);
    unsigned short SwichToRealChairID(unsigned short viewChair);

    // --- Pictures and sound --------------------------------------------------------------------------
    void loadFaceImage(gx::Node* node, unsigned int userId, unsigned short faceId, unsigned int version,
                       bool spinner);
    bool PlayGameSound(const char* path);
    void PlayBGMusic(const char* path, bool loop);
    void StopBGMusic();
    void PauseSoundAndMusic();
    void ResumeSoundAndMusic();
    void setSoundVolume(float volume);
    void setMusicVolume(float volume);
    float getSoundVolume() const { return m_fSoundVolume; }
    float getMusicVolume() const { return m_fMusicVolume; }
    void setAutoPlayVoic(bool autoPlay);
    void preloadEffect(const char* path);
    void unpreloadEffect(const char* path);

    // --- Identity and addresses ----------------------------------------------------------------------
    int GetChannelID();
    std::string GetClientVersion();
    const char* GetMachineID();
    int GetMACAddress(char* out);
    std::string GetLogonIP();
    int GetLogonPort();
    std::string GetFriendServiceIP();
    int GetFriendServicePort();

    // The remembered login ("ACCOUNTS" and "PASSWORD"); the password digest is kept only in the
    // settings store's protected form. Save writes m_strRememberAccount / m_strRememberPassword; Read
    // fills them from the store; Clear empties both keys when "ACCOUNTS" is not empty.
    void SaveRememberedLogon();
    void ReadRememberedLogon();
    void ClearRememberedLogon();

    // --- Friends and conversations -------------------------------------------------------------------
    std::list<tagChatRecord>& getChatRecordList(int peer);
    // Appends a record to the peer's list: index = records already there, played 0, content cut to
    // 127 bytes at a UTF-8 character boundary and terminated. Returns the stored record.
    tagChatRecord& addChatRecord(int peer, unsigned int userId, const char* nickName, unsigned short faceId,
                                 unsigned int faceVersion, unsigned short type, unsigned short value,
                                 std::string_view content);
    int getHuihuaCount();
    // 1 when a new conversation was made, 0 when an existing one was updated.
    int updateHuihuaTime(unsigned int peer, enHuihuaType type);

    // --- Friend rooms --------------------------------------------------------------------------------
    void SaveFriendRoomModel(unsigned int* words); // 10 words
    void SaveFriendRoomCustomRule(int value);

    // --- Language ------------------------------------------------------------------------------------
    // Entries read from an XML file (children of the root: attributes "key" and "value"); 0 and the map
    // unchanged on a parse error.
    int loadKV(LanguageMap& map, const std::string& file);
    // The text for key; an empty text (never null) for a missing key, a null key or a missing table, so
    // every screen that puts a text in a label or a format shows nothing in its place.
    const char* language(const char* key);

    // --- Click counts ("GameChickCount.db" in the writable folder) ------------------------------------
    // A save adds to each stored count what this client counted since it read or last saved it, in one
    // transaction; a store that stays busy past its timeout is logged and the clicks wait for the next save.
    void readGameChickCount();
    void saveGameChickCount();
    void updateGameChickCount(unsigned int kind);
    void sortGameIcon(std::list<tagMainGameConfig>& games);
    int GetVipCount();

    // --- Day and night -------------------------------------------------------------------------------
    // The day/night timer: stores a changed state (posting 3/5 and 5/13) and schedules the next check.
    void changePlazaBg(float dt);

    // --- Web API requests whose replies Notify reads (core/state/global_web_replies.cpp) --------------
    void reuestBaseConfig();
    void QueryUserRrop(int id);              // only with an own user id
    void QueryLuckWheelConfig(int serverId); // only with an own user id
    void QueryActiveInfo();
    void QueryGameAdImage(int kindId, int serverId);
    void QueryPapoMatchList(int kindId);
    // Also starts the match reminder (NotifyEnterMatch every 5 s).
    void QueryEnteredMatch();
    void QueryUserInfo();
    void NotifyEnterMatch(float dt);

    // ================================= data ==========================================================
    // Connection and server data.
    bool m_bTestFlag = false;
    bool m_bAllGames = true;
    // The task feature of the mahjong tables (task panel, medal, the longer wait before the result).
    uint8_t m_cbTaskSwitch = 1;
    std::string m_strLogonIP;
    int m_nLogonPort = 0;
    std::string m_strFriendServiceIP;
    int m_nFriendServicePort = 0;
    std::map<uint16_t, tagGameServer> m_GameServerMap;
    std::vector<tagGameKind> m_GameKindList;
    uint16_t m_wCurrentServerID = 0;
    uint16_t m_wCurrentKindID = 0;
    int m_nTablePage = 0;
    tagServerConfig m_ServerConfig = {};
    std::map<uint32_t, tagUserInfo> m_RoomUserMap;
    std::map<uint16_t, tagTableStatus> m_TableStatusMap;
    int m_nReturnServerID = 0;
    std::list<tagNotictMessage> m_NoticeMessageList;
    int m_nLuckyCount = 0;
    uint32_t m_dwLuckyValue = 0;

    // Own user.
    tagGlobalUserData m_UserData;
    std::string m_strRememberAccount;
    std::string m_strRememberPassword;

    // Friends and chat.
    std::string m_strFriendSession;
    std::map<uint32_t, tagFriendBaseInfo> m_FriendMap;       // current friends
    std::map<uint32_t, tagFriendBaseInfo> m_FriendRecvMap;   // friends being received
    std::map<uint32_t, tagFriendBaseInfo> m_SearchFriendMap; // search results
    std::map<uint32_t, tagFriendBaseInfo> m_FriendReqMap;    // friend requests received
    std::map<int, std::list<tagChatRecord>> m_ChatRecordMap;
    std::vector<tagHuihua> m_HuihuaList;
    int m_nOpenChatPeer = 0;
    std::list<std::string> m_SystemChatList;
    std::set<uint32_t> m_ShownInviters;
    std::list<uint32_t> m_PendingInviteList;

    // Invitation being followed.
    int m_nInviteServerID = 0;
    int16_t m_nInviteTable = -1;
    int16_t m_nInviteChair = -1;
    std::string m_strInviteKey;

    // Friend rooms.
    uint32_t m_FriendRoomModel[10] = {};
    uint8_t m_FriendRoomCustomRule[24] = {};
    CMD_GF_CustomRuleResult m_CustomRuleResult = {};

    // Configuration from the web API.
    tagBaseConfigValues m_BaseConfig;
    std::list<tagMainGameConfig> m_GameList;
    std::vector<tagRoomListConfig> m_RoomList;
    std::vector<tagActiveData> m_ActiveList;
    bool m_bNewActivity = false;
    std::list<tagShopItem> m_ShopList;
    std::map<uint16_t, tagExchangeItem> m_ExchangeMap;
    std::map<uint16_t, tagBasePropItem> m_BasePropMap;
    std::map<uint16_t, tagUserPropInfo> m_UserPropMap;
    std::map<uint32_t, tagLucklyItem> m_LuckyItemMap;
    std::vector<tagMatchInfo> m_MatchList;
    std::vector<tagPapoMatchInfo> m_PapoMatchList;
    std::vector<std::string> m_NoticeTexts;
    bool m_bDayState = true;
    // Set by the screens that start a rewarded share; the host's share callback asks for the reward.
    bool m_bShareRewardPending = false;

    // Sound.
    float m_fSoundVolume = 70.f;
    float m_fMusicVolume = 20.f;
    bool m_bAutoPlayVoice = true;
    bool m_bSoundAllowed = true;
    std::string m_strBGMusic;

    // Click counts by game kind.
    std::map<uint32_t, int64_t> m_GameChickCount;
    // What the store holds of each count as far as this client knows (read, or added by it): a save adds
    // only the difference, so the clicks of another client on the same folder are never written over.
    std::map<uint32_t, int64_t> m_GameChickStored;

    // Language table.
    LanguageMap m_LanguageMap;

protected:
    friend class Singleton<CGlobalUnits>;
    // Protected rather than private so that a test can build a second state over the same files (a
    // restart) without touching the process-wide one.
    CGlobalUnits();

private:
    unsigned int m_dwPlazaVersion = 0x06070003;
    unsigned int m_dwFrameVersion = 0x06060003;
    char m_szMachineID[33] = {};
    bool m_bMachineIDMade = false;
};
