// Web API reply bodies, as the global state reads them: the first byte picks the request id among the
// replies it handles, the rest is the body. Whatever the body, the state takes it or refuses it without a
// crash, a leak or an overflow, and the match reminder can walk what was stored.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "engine/files.h"
#include "engine/files_log.h"
#include "engine/json.h"
#include "core/state/room_data.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

constexpr int kReplies[] = {0, 3, 4, 5, 19, 23, 25, 27, 29, 32};

CGlobalUnits* state() {
    static CGlobalUnits* s = [] {
        qmfuzz::scratchFolder("webapi");
        gx::setLogSink([](const std::string&) {});
        qmfuzz::offlineWeb();
        return CGlobalUnits::getInstance();
    }();
    return s;
}

// What the replies change, as it was before the first input.
struct Replied {
    tagBaseConfigValues baseConfig;
    std::list<tagMainGameConfig> gameList;
    std::vector<tagRoomListConfig> roomList;
    std::vector<tagActiveData> activeList;
    std::list<tagShopItem> shopList;
    std::map<uint16_t, tagBasePropItem> basePropMap;
    std::map<uint32_t, tagLucklyItem> luckyItemMap;
    std::vector<tagMatchInfo> matchList;
    std::vector<tagPapoMatchInfo> papoMatchList;
    std::vector<std::string> noticeTexts;
    std::map<uint32_t, int64_t> clickCounts;
    tagGlobalUserData userData;
    std::string logonIP, friendServiceIP;
    int logonPort = 0, friendServicePort = 0;
    bool allGames = true, newActivity = false;
    uint16_t currentServerID = 0;

    static Replied of(const CGlobalUnits& g) {
        return {g.m_BaseConfig,  g.m_GameList,         g.m_RoomList,      g.m_ActiveList,
                g.m_ShopList,    g.m_BasePropMap,      g.m_LuckyItemMap,  g.m_MatchList,
                g.m_PapoMatchList, g.m_NoticeTexts,    g.m_GameChickCount, g.m_UserData,
                g.m_strLogonIP,  g.m_strFriendServiceIP, g.m_nLogonPort,  g.m_nFriendServicePort,
                g.m_bAllGames,   g.m_bNewActivity,     g.m_wCurrentServerID};
    }
    void restore(CGlobalUnits& g) const {
        g.m_BaseConfig = baseConfig;
        g.m_GameList = gameList;
        g.m_RoomList = roomList;
        g.m_ActiveList = activeList;
        g.m_ShopList = shopList;
        g.m_BasePropMap = basePropMap;
        g.m_LuckyItemMap = luckyItemMap;
        g.m_MatchList = matchList;
        g.m_PapoMatchList = papoMatchList;
        g.m_NoticeTexts = noticeTexts;
        g.m_GameChickCount = clickCounts;
        g.m_UserData = userData;
        g.m_strLogonIP = logonIP;
        g.m_strFriendServiceIP = friendServiceIP;
        g.m_nLogonPort = logonPort;
        g.m_nFriendServicePort = friendServicePort;
        g.m_bAllGames = allGames;
        g.m_bNewActivity = newActivity;
        g.m_wCurrentServerID = currentServerID;
        RoomData::getInstance()->m_dwAdIndex = 0;
        RoomData::getInstance()->m_AdImageList.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    CGlobalUnits* g = state();
    static const Replied initial = Replied::of(*g);
    initial.restore(*g);
    qmfuzz::FreshTime time;
    const int id = kReplies[data[0] % (sizeof kReplies / sizeof kReplies[0])];
    g->m_bTestFlag = (data[0] & 0x80) != 0;
    auto tree = gx::JsonDocument::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    if (!tree) return 0;
    CMessageCenter::getInstance()->Notify(
        CNotification::CreateOwned<gx::JsonDocument>(NOTIFY_KIND_HTTP, id, tree.release()));
    g->NotifyEnterMatch(0.f);
    // What this input stored goes again, so the next one starts as it did.
    initial.restore(*g);
    return 0;
}
