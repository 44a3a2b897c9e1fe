/*
 * Resets the CGlobalUnits singleton in place, field by field, so references to it held elsewhere
 * stay valid. Fixed starting values come first, then what is read from the current folder and
 * settings, then the two hooks through which other code reaches the singleton. The list is kept by
 * hand: a field added to CGlobalUnits keeps the previous test's value until it gets a line here.
 */
#include "tests/support/fresh_state.h"

#include <algorithm>
#include <iterator>
#include <type_traits>

#include "core/state/global_units.h"
#include "core/util/platform_hooks.h"
#include "engine/settings.h"

namespace qmtest {

namespace {

template <class T> void blank(T& member) {
    // An array cannot be assigned as a whole, so its elements are filled one by one. This serves
    // arrays of one dimension, since an element that is itself an array could not be assigned
    // either.
    if constexpr (std::is_array_v<T>)
        std::fill(std::begin(member), std::end(member), std::remove_extent_t<T>{});
    else
        member = T{};
}

} // namespace

void freshGlobalState() {
    CGlobalUnits& g = *CGlobalUnits::getInstance();
    // What the class itself starts with.
    g.m_bTestFlag = false;
    g.m_bAllGames = true;
    g.m_cbTaskSwitch = 1;
    blank(g.m_strLogonIP);
    g.m_nLogonPort = 0;
    blank(g.m_strFriendServiceIP);
    g.m_nFriendServicePort = 0;
    blank(g.m_GameServerMap);
    blank(g.m_GameKindList);
    g.m_wCurrentServerID = 0;
    g.m_wCurrentKindID = 0;
    g.m_nTablePage = 0;
    blank(g.m_ServerConfig);
    blank(g.m_RoomUserMap);
    blank(g.m_TableStatusMap);
    g.m_nReturnServerID = 0;
    blank(g.m_NoticeMessageList);
    g.m_nLuckyCount = 0;
    g.m_dwLuckyValue = 0;
    blank(g.m_UserData);
    blank(g.m_strRememberAccount);
    blank(g.m_strRememberPassword);
    blank(g.m_strFriendSession);
    blank(g.m_FriendMap);
    blank(g.m_FriendRecvMap);
    blank(g.m_SearchFriendMap);
    blank(g.m_FriendReqMap);
    blank(g.m_ChatRecordMap);
    blank(g.m_HuihuaList);
    g.m_nOpenChatPeer = 0;
    blank(g.m_SystemChatList);
    blank(g.m_ShownInviters);
    blank(g.m_PendingInviteList);
    g.ClearInviteData(true, true);
    blank(g.m_FriendRoomModel);
    g.SaveFriendRoomCustomRule(-1);
    blank(g.m_CustomRuleResult);
    blank(g.m_BaseConfig);
    blank(g.m_GameList);
    blank(g.m_RoomList);
    blank(g.m_ActiveList);
    g.m_bNewActivity = false;
    blank(g.m_ShopList);
    blank(g.m_ExchangeMap);
    blank(g.m_BasePropMap);
    blank(g.m_UserPropMap);
    blank(g.m_LuckyItemMap);
    blank(g.m_MatchList);
    blank(g.m_PapoMatchList);
    blank(g.m_NoticeTexts);
    g.m_bShareRewardPending = false;
    g.m_bSoundAllowed = true;
    blank(g.m_strBGMusic);
    // What a start reads from the folder.
    g.readGameChickCount();
    gx::Settings& settings = gx::Settings::instance();
    // The second argument is what settings without the key yield, so a fresh folder gives
    // auto-play on and volumes of 70 and 20.
    g.m_bAutoPlayVoice = settings.getBoolForKey("AUTOPLAYVOICE", true);
    g.setSoundVolume(settings.getFloatForKey("SOUNDVOLUME", 70.f));
    g.setMusicVolume(settings.getFloatForKey("MUSICVOLUME", 20.f));
    // A second state a test built over the same files hands these back empty when it goes.
    setLanguageProvider([](const char* key) { return CGlobalUnits::getInstance()->language(key); });
    // Looks the singleton up on each call instead of capturing g.
    setGameSoundPlayer([](const char* path) { return CGlobalUnits::getInstance()->PlayGameSound(path); });
}

} // namespace qmtest
