// The global state's web API requests and the replies it keeps: the base configuration, share rewards,
// the relief fund, system notices, activities, lucky-wheel prizes, room advertisements, knock-out rooms,
// signed-up matches and the own score; and the match reminder.
//
// Every reply is untrusted: a missing key reads as its default, a missing array stops the reply there,
// texts are cut to their fields, and amounts and scores are read as 64-bit numbers.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/net/net_room.h"
#include "core/services/http_request.h"
#include "core/state/global_units.h"
#include "core/state/message_center.h"
#include "core/state/room_data.h"
#include "core/state/scene_switch.h"
#include "core/util/qm_log.h"
#include "core/util/safe_math.h"
#include "core/util/text_cut.h"
#include "core/util/text_format.h"
#include "engine/clock.h"
#include "engine/json.h"
#include "engine/stage.h"

namespace {

constexpr const char* kMatchReminderKey = "CGlobalUnits::NotifyEnterMatch";
constexpr int kTestServerPort = 8300;
// Far shorter than the 78 seconds of the announcement window, so a match on its way to the start
// is looked at several times inside it; the announced flag keeps that to one message.
constexpr float kMatchReminderInterval = 5.f;
// A match is announced when it starts in 21 to 99 seconds.
constexpr int64_t kAnnounceLead = 21;
// Counted on top of kAnnounceLead: 21 + 78 gives the upper end of 99 seconds, and both ends belong
// to the window.
constexpr int64_t kAnnounceWindow = 78;
constexpr size_t kReminderTextMax = 127;

// Delivery is synchronous: the listeners run before this returns, so callers store what the
// listeners are to see before they post. There is no data block, and Create drops ownership for
// null data, so the true has no effect here.
void post(enum_Notify_Subject_Kind kind, int sub) {
    CMessageCenter::getInstance()->Notify(CNotification::Create(kind, sub, nullptr, true));
}

// 32-bit fields take the default when the reply's number does not fit them.
int32_t readInt32(const gx::JsonValue& v, std::string_view key, int32_t defaultValue = 0) {
    // Read at full width first, so that 3000000000 is recognised as too large and gives the
    // default instead of wrapping to a negative number.
    const int64_t n = v.getInt(key, defaultValue);
    return n < INT32_MIN || n > INT32_MAX ? defaultValue : static_cast<int32_t>(n);
}

// Ids and kinds keep their low 16 bits, as the wire records do.
uint16_t readUint16(const gx::JsonValue& v, std::string_view key, int64_t defaultValue = 0) {
    // 65537 becomes 1 and -1 becomes 65535; nothing is rejected here, unlike in readInt32.
    return static_cast<uint16_t>(v.getInt(key, defaultValue));
}

// N is deduced from the array itself, so the limit is the field's real size; a plain pointer does
// not compile here.
template <size_t N> void readText(char (&field)[N], const gx::JsonValue& v, std::string_view key) {
    copyTextToField(field, N, v.getString(key), TextEncoding::Utf8);
}

// A decimal text (or a plain number) as a 64-bit number; 0 when it is neither.
int64_t readDecimal(const gx::JsonValue& v, std::string_view key) {
    const gx::JsonValue item = v[key];
    if (item.isInt()) return item.asInt();
    // strtoll reads as far as the digits go: "120s" gives 120, text that does not start with a
    // number gives 0, and a number beyond 64 bits stops at the limit.
    return std::strtoll(item.asString().c_str(), nullptr, 10);
}

// A list the reply must give as an array; anything else there is said as a value of the wrong type.
bool isList(const gx::JsonValue& v) {
    if (v.isArray()) return true;
    gx::JsonTypeWatch::note(v, "an array");
    return false;
}

// The default of -1 makes a reply without an ErrorCode count as a failure.
bool succeeded(const gx::JsonValue& root) { return root.getInt("ErrorCode", -1) == 0; }

// "10,20|30,40": points split at "|", each at its first ","; every piece gives a point, so an empty text
// gives (0, 0).
std::vector<std::pair<float, float>> parseMapInfo(const std::string& text) {
    std::vector<std::pair<float, float>> points;
    size_t start = 0;
    while (true) {
        // For "10,20|30,40" the first bar is at 5, so the first piece is "10,20" and start moves
        // to 6; the next search finds no bar and the rest, "30,40", is the last piece.
        const size_t bar = text.find('|', start);
        const std::string piece =
            text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // Without a comma the whole piece is x and y stays empty: "7" gives (7, 0). In "1,2,3" y
        // is "2,3", of which strtoll takes the 2.
        const size_t comma = piece.find(',');
        const std::string x = piece.substr(0, comma);
        const std::string y = comma == std::string::npos ? std::string() : piece.substr(comma + 1);
        // Whole numbers are read and then converted, so "1.9" gives 1.
        points.emplace_back(static_cast<float>(std::strtoll(x.c_str(), nullptr, 10)),
                            static_cast<float>(std::strtoll(y.c_str(), nullptr, 10)));
        // The end is tested after the point was added, so a text that ends in "|" gives one more
        // point, (0, 0).
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return points;
}

// Same walk as parseMapInfo, with the pieces kept as text. Empty pieces stay in place, so "a||b"
// gives three rewards and an empty text gives one empty reward; the result has at least one
// element.
std::vector<std::string> splitRewards(const std::string& text) {
    std::vector<std::string> rewards;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        rewards.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return rewards;
}

// Match countdowns use the difference between two of these readings, so a constant offset from the
// server's clock cancels out.
int64_t now() { return gx::clock().unixTime(); }

// A reward added to the score; a sum beyond 64 bits stops at the limit rather than wrapping.
void addToScore(int64_t& score, int64_t amount) { score = qm::addSaturated(score, amount); }

} // namespace

// ---------------------------------------------------------------------------------------------------
// Requests

void CGlobalUnits::reuestBaseConfig() {
    // The number is the request id, and the reply comes back to Notify with it as the sub. The
    // values fill the request by position, so their order matters.
    CHTTPRequest::getInstance()->SendWebRequest(0, {GetClientVersion(), GetChannelID()});
}

void CGlobalUnits::QueryUserRrop(int id) {
    // User id 0 means there is no user to ask for, so no request goes out.
    if (m_UserData.dwUserID == 0) return;
    // Row 1 supplies just the query format; the request itself goes out under the id the caller
    // passes. If the row is absent or the formatting gives no query, nothing is sent.
    if (const tagWebRequestFormat* row = FindWebRequestFormat(1)) {
        if (auto query = FormatWebQuery(row->format, {m_UserData.dwUserID, m_UserData.szPassword}))
            CHTTPRequest::getInstance()->SendHttpRequestGet_8002(*query, id);
    }
}

void CGlobalUnits::QueryLuckWheelConfig(int serverId) {
    if (m_UserData.dwUserID == 0) return;
    CHTTPRequest::getInstance()->SendWebRequest(3, {GetChannelID(), GetClientVersion(), serverId});
}

void CGlobalUnits::QueryActiveInfo() {
    CHTTPRequest::getInstance()->SendWebRequest(23, {GetChannelID(), GetClientVersion()});
}

void CGlobalUnits::QueryGameAdImage(int kindId, int serverId) {
    RoomData* room = Singleton<RoomData>::getInstance();
    // Emptied before the request goes out, so a late or failed reply does not leave the previous
    // room's advertisements in place. readRoomAds resets both again when the reply arrives.
    room->m_dwAdIndex = 0;
    room->m_AdImageList.clear();
    CHTTPRequest::getInstance()->SendWebRequest(25, {kindId, serverId});
}

void CGlobalUnits::QueryPapoMatchList(int kindId) {
    CHTTPRequest::getInstance()->SendWebRequest(27, {kindId, m_UserData.dwUserID, GetChannelID()});
}

void CGlobalUnits::QueryEnteredMatch() {
    // The reply fills m_MatchList, which the reminder scheduled below walks. The reminder may run
    // before the reply is there; it then works on the list as it stands, and an empty one costs
    // nothing.
    CHTTPRequest::getInstance()->SendWebRequest(29, {m_UserData.dwUserID});
    // The callback holds this, so the object must outlive the schedule. The interval is passed a
    // second time as the delay before the first call.
    gx::Stage::instance().scheduler().schedule([this](float dt) { NotifyEnterMatch(dt); }, this,
                                               kMatchReminderKey, kMatchReminderInterval,
                                               gx::Scheduler::kRepeatForever, kMatchReminderInterval);
}

void CGlobalUnits::QueryUserInfo() {
    CHTTPRequest::getInstance()->SendWebRequest(32, {m_UserData.dwUserID, m_strFriendSession});
}

// ---------------------------------------------------------------------------------------------------
// Replies

namespace {

// A port the base configuration names for a server, said when it is none (the client cannot reach the
// server there); with zeroMeansNone a 0 says there is no such server.
void notePort(const gx::JsonValue& root, std::string_view key, bool zeroMeansNone) {
    const gx::JsonValue v = root[key];
    // A missing port or one given as text is not judged here.
    if (!v.isInt()) return;
    const int64_t port = v.asInt();
    // With zeroMeansNone a 0 passes quietly; 70000 is logged in either case. The check only
    // reports and changes no stored port.
    if ((port == 0 && zeroMeansNone) || (port >= 1 && port <= 65535)) return;
    // A string_view need not end with a zero, so its length goes along as the precision, which
    // printf expects as an int.
    QMLog::logWarning("base configuration: \"%.*s\" %lld is not a port from 1 to 65535",
                      static_cast<int>(key.size()), key.data(), static_cast<long long>(port));
}

// Three early ends come before the full read: not an object, refused, and update needed. They
// leave the addresses and lists of an earlier configuration as they were; only the full read posts
// LOGON/4.
void readBaseConfig(CGlobalUnits& g, const gx::JsonValue& root) {
    tagBaseConfigValues& c = g.m_BaseConfig;
    // Said in the log, so that a reply that lets nobody log on never passes without a word.
    if (!root.isObject()) {
        QMLog::logWarning("base configuration: the reply is JSON but not an object");
        // Drops the text an earlier refusal may have left, since this reply brings none of its
        // own.
        c.ErrorMsg.clear();
        return;
    }
    if (!succeeded(root)) {
        c.ErrorMsg = root.getString("ErrorMsg");
        // Tells an absent code from a code that really is -1; succeeded() sees both as -1.
        if (root.has("ErrorCode"))
            QMLog::logWarning("base configuration: refused with ErrorCode %lld: %s",
                              static_cast<long long>(root.getInt("ErrorCode", -1)), c.ErrorMsg.c_str());
        else
            QMLog::logWarning("base configuration: refused without an ErrorCode: %s", c.ErrorMsg.c_str());
        return;
    }
    // Stops before any address or list is taken over. The two texts are stored first because the
    // listeners of LOGON/3 run inside Notify.
    if (root.getInt("needupdate") == 1) {
        c.updatetitle = root.getString("updatetitle");
        c.downurl = root.getString("downurl");
        CMessageCenter::getInstance()->Notify(CNotification::Create(NOTIFY_KIND_LOGON, 3, nullptr, false, 1));
        return;
    }
    c.CSImg = root.getString("CSImg");
    c.CSPhone = root.getString("CSPhone");
    c.gzh = root.getString("gzh");
    c.UpLoadUrl = root.getString("UpLoadUrl");
    // Exactly 1 switches this on; any other number counts as off, as does a missing key.
    c.group = root.getInt("group") == 1;
    c.gray = root.getInt("gray") == 1;
    c.PayType = root.getString("PayType");
    c.DefaultShareIcon = root.getString("DefaultShareIcon");
    c.shareicon = root.getString("shareicon");
    c.sharetitle = root.getString("sharetitle");
    c.sharetext = root.getString("sharetext");
    c.shareurl = root.getString("shareurl");
    c.shareImg = root.getString("shareImg");
    c.shareType = readInt32(root, "shareType");
    c.shareAd = root.getString("shareAd");
    c.StartUrl = root.getString("StartUrl");
    c.agreement = root.getString("agreement");
    c.roomaddress = root.getString("roomaddress");
    // The keys ending in Ex belong to the logon server and the plain ones to the friend service;
    // the names make them easy to swap.
    g.m_strLogonIP = root.getString("LogonIPEx");
    g.m_nLogonPort = readInt32(root, "LogonPortEx");
    g.m_strFriendServiceIP = root.getString("LogonIP");
    g.m_nFriendServicePort = readInt32(root, "LogonPort");
    // These look at the numbers in the reply, not at the stored ports, so a value that readInt32
    // replaced with its default is still reported. For LogonPort a 0 is accepted as "no such
    // server".
    notePort(root, "LogonPortEx", false);
    notePort(root, "LogonPort", true);
    // Must stay behind the reads above, or the reply would overwrite the test host. Both servers
    // then share one host and one port.
    if (g.m_bTestFlag) {
        g.m_strLogonIP = g.m_strFriendServiceIP = CHTTPRequest::testHost();
        g.m_nLogonPort = g.m_nFriendServicePort = kTestServerPort;
    }
    c.ImgService = root.getString("ImgService");
    c.adTime = readInt32(root, "adTime");
    c.adImg = root.getString("adImg");
    c.jumpurl = root.getString("jumpurl");
    c.jumptype = readInt32(root, "jumptype");

    const gx::JsonValue games = root["GameListConfig"];
    // This and the three lists below are independent: one that is not an array keeps its earlier
    // contents, and reading goes on with the next. An empty array does empty the list.
    if (isList(games)) {
        g.m_GameList.clear();
        for (size_t i = 0; i < games.size(); ++i) {
            const gx::JsonValue e = games.at(i);
            tagMainGameConfig game;
            game.NodeID = readUint16(e, "NodeID");
            game.KindID = readUint16(e, "KindID");
            game.Use = readInt32(e, "Use");
            readText(game.Name, e, "Name");
            readText(game.ImgPath, e, "ImgPath");
            readText(game.RoomTitleImg, e, "RoomTitleImg");
            game.url = e.getString("url");
            game.RoomTp = readInt32(e, "RoomTp");
            const int64_t clicks = g.m_GameChickCount[game.KindID];
            // The count is kept in 64 bits but the field has 32, so 3000000000 is shown as
            // 2147483647.
            game.clicks = qm::clampTo<int32_t>(clicks);
            // Entries with Use 0 are left out unless m_bAllGames is set.
            if (g.m_bAllGames || game.Use != 0) g.m_GameList.push_back(game);
        }
    }

    const gx::JsonValue rooms = root["RoomListConfig"];
    if (isList(rooms)) {
        g.m_RoomList.clear();
        for (size_t i = 0; i < rooms.size(); ++i) {
            const gx::JsonValue e = rooms.at(i);
            tagRoomListConfig room;
            room.KindID = readUint16(e, "KindID");
            room.ServerID = readUint16(e, "ServerID");
            room.RoomTp = readUint16(e, "RoomTp");
            // A room without a ChairCount gets 4 chairs, not 0.
            room.ChairCount = readUint16(e, "ChairCount", 4);
            readText(room.Address, e, "Address");
            readText(room.RoomName, e, "RoomName");
            readText(room.ImgPath, e, "ImgPath");
            g.m_RoomList.push_back(room);
        }
    }

    const gx::JsonValue props = root["BasePropConfig"];
    if (isList(props)) {
        g.m_BasePropMap.clear();
        for (size_t i = 0; i < props.size(); ++i) {
            const gx::JsonValue e = props.at(i);
            tagBasePropItem prop;
            prop.ID = readInt32(e, "ID");
            prop.tp = readInt32(e, "tp");
            prop.ExID = readInt32(e, "ExID");
            prop.Share = readInt32(e, "Share");
            readText(prop.Name, e, "Name");
            readText(prop.Describe, e, "Describe");
            readText(prop.ImgPath, e, "ImgPath");
            readText(prop.SImgPath, e, "SImgPath");
            // The key holds the low 16 bits of the ID while the record keeps the whole number. Of
            // two entries with the same key the later one wins.
            g.m_BasePropMap[static_cast<uint16_t>(prop.ID)] = prop;
        }
    }

    const gx::JsonValue shop = root["ShopConfig"];
    if (isList(shop)) {
        g.m_ShopList.clear();
        for (size_t i = 0; i < shop.size(); ++i) {
            const gx::JsonValue e = shop.at(i);
            tagShopItem item;
            item.ID = readInt32(e, "ID");
            item.HotFlag = readInt32(e, "HotFlag");
            item.Price = readInt32(e, "Price");
            readText(item.Title, e, "Title");
            readText(item.Describe, e, "Describe");
            readText(item.Rewards, e, "Rewards");
            readText(item.ImgPath, e, "ImgPath");
            readText(item.IosName, e, "IosName");
            g.m_ShopList.push_back(item);
        }
    }

    // Posted last, because listeners run at once and must find the addresses and all four lists in
    // their final state. It is also sent when some lists were skipped.
    post(NOTIFY_KIND_LOGON, 4);
}

void readLuckyPrizes(CGlobalUnits& g, const gx::JsonValue& root) {
    // Cleared before the check, so a reply without a usable list leaves no prizes, whereas
    // readNotices and readActivities keep the old ones. The ErrorCode is not looked at.
    g.m_LuckyItemMap.clear();
    const gx::JsonValue data = root["Data"];
    if (!isList(data)) return;
    for (size_t i = 0; i < data.size(); ++i) {
        const gx::JsonValue e = data.at(i);
        tagLucklyItem item;
        item.ID = static_cast<uint32_t>(e.getInt("ID"));
        item.PropID = readInt32(e, "PropID");
        item.PropCount = readInt32(e, "PropCount");
        item.Num = readInt32(e, "Num");
        readText(item.Name, e, "Name");
        readText(item.ImgPath, e, "ImgPath");
        // A repeated ID replaces the entry before it.
        g.m_LuckyItemMap[item.ID] = item;
    }
}

void readShareReward(CGlobalUnits& g, const gx::JsonValue& root) {
    // A refusal ends silently here; readReliefFund shows the server's message instead.
    if (!succeeded(root)) return;
    addToScore(g.m_UserData.lScore, root.getInt("AddScore"));
    scene_switch::showMessageBox(root.getString("SucessMsg"), scene_switch::kStyleOneButton);
    // Without an own user record the lobby is told to refresh. With one the user is in a room, so
    // the room is told and the game server is asked to update the score as well.
    if (!g.GetMyUserInfo()) {
        post(NOTIFY_KIND_PLAZA, 3);
    } else {
        post(NOTIFY_KIND_ROOM, 10);
        net_room::RequestUpdateScore();
    }
}

void readReliefFund(CGlobalUnits& g, const gx::JsonValue& root) {
    if (!succeeded(root)) {
        scene_switch::showBanner(root.getString("ErrorMsg"));
        return;
    }
    // Added before PLAZA/3 is posted, so its listeners already see the new score.
    addToScore(g.m_UserData.lScore, root.getInt("AddScore"));
    scene_switch::showBanner(root.getString("SucessMsg"));
    post(NOTIFY_KIND_PLAZA, 3);
}

void readNotices(CGlobalUnits& g, const gx::JsonValue& root) {
    const gx::JsonValue list = root["NoticeList"];
    if (!isList(list)) return;
    // Reached only with an array in hand, so a malformed reply keeps the notices shown so far.
    g.m_NoticeTexts.clear();
    for (size_t i = 0; i < list.size(); ++i)
        g.m_NoticeTexts.push_back(list.at(i).getString("Title"));
}

void readActivities(CGlobalUnits& g, const gx::JsonValue& root) {
    const gx::JsonValue data = root["Data"];
    if (!isList(data)) return;
    // Built apart from m_ActiveList, because each new entry is compared with the stored list and
    // the listeners are to see that list before it is replaced.
    std::vector<tagActiveData> fresh;
    for (size_t i = 0; i < data.size(); ++i) {
        const gx::JsonValue e = data.at(i);
        tagActiveData a{};
        a.ActiveID = readUint16(e, "ActiveID", 1);
        a.bjp = e.getInt("bjp") != 0 ? 1 : 0;
        // Keeps the low 8 bits: 256 reads as 0.
        a.utp = static_cast<uint8_t>(e.getInt("utp"));
        readText(a.TipsImg, e, "TipsImg");
        readText(a.IconImg, e, "IconImg");
        readText(a.Title, e, "Title");
        readText(a.url, e, "url");
        a.tm = readInt32(e, "tm");
        // Once the flag is set the search is skipped. Nothing here resets it, so later replies
        // post PLAZA/4 again for as long as it stays set.
        if (!g.m_bNewActivity) {
            const tagActiveData* stored = nullptr;
            for (const tagActiveData& old : g.m_ActiveList)
                if (old.ActiveID == a.ActiveID) {
                    stored = &old;
                    break;
                }
            // News is an ActiveID not stored yet or a changed tm: stored with 5 and now sent with
            // 6 counts. An activity that merely disappeared does not, and with an empty stored
            // list the first entry already does.
            if (!stored || stored->tm != a.tm) g.m_bNewActivity = true;
        }
        fresh.push_back(a);
    }
    // Listeners of 3/4 still see the previous list.
    if (g.m_bNewActivity) post(NOTIFY_KIND_PLAZA, 4);
    g.m_ActiveList = std::move(fresh);
}

void readRoomAds(const gx::JsonValue& root) {
    const gx::JsonValue data = root["Data"];
    if (!isList(data)) return;
    RoomData* room = Singleton<RoomData>::getInstance();
    // Repeats the reset of QueryGameAdImage, because the replies to two requests may arrive one
    // after the other; without it the second would be appended to the first.
    room->m_dwAdIndex = 0;
    room->m_AdImageList.clear();
    for (size_t i = 0; i < data.size(); ++i)
        room->m_AdImageList.push_back(data.at(i).getString("adPath"));
}

void readPapoRooms(CGlobalUnits& g, const gx::JsonValue& root) {
    if (!succeeded(root)) return;
    const gx::JsonValue list = root["PapoInfo"];
    if (!isList(list)) return;
    g.m_PapoMatchList.clear();
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue e = list.at(i);
        tagPapoMatchInfo p;
        p.ImgPath = e.getString("ImgPath");
        p.RoomName = e.getString("RoomName");
        p.MapPath = e.getString("MapPath");
        p.GameRemark = e.getString("GameRemark");
        p.ServerID = readInt32(e, "ServerID");
        p.TotalPool = e.getInt("TotalPool");
        p.BaseScore = e.getInt("BaseScore");
        p.LevelAddScore = e.getInt("LevelAddScore");
        p.MaxLevel = e.getInt("MaxLevel");
        p.WinPercent = e.getInt("WinPercent");
        // The one field that arrives as packed text; it is turned into points once, here, so users
        // of the list need no parsing.
        p.MapInfo = parseMapInfo(e.getString("MapInfo"));
        g.m_PapoMatchList.push_back(std::move(p));
    }
    // Sent to two audiences, the match screens and the game frame, after the list is complete.
    post(NOTIFY_KIND_MATCH, 1);
    post(NOTIFY_KIND_GAMEFRAME, 15);
}

void readSignedUpMatches(CGlobalUnits& g, const gx::JsonValue& root) {
    if (!succeeded(root)) return;
    const int64_t serverTime = readDecimal(root, "ServerTime");
    // Cleared once the reply has succeeded, so success without a list means no signed-up matches,
    // while a refusal above keeps the previous ones.
    g.m_MatchList.clear();
    const gx::JsonValue list = root["MatchInfo"];
    if (!isList(list)) return;
    for (size_t i = 0; i < list.size(); ++i) {
        const gx::JsonValue e = list.at(i);
        tagMatchInfo m;
        // Taken together with SecondsToStart: the reminder later subtracts the time passed since
        // this moment.
        m.ReceivedTime = now();
        m.AdUrl = e.getString("AdUrl");
        m.MatchContent = e.getString("MatchContent");
        m.MatchID = readInt32(e, "MatchID");
        m.ServerID = readInt32(e, "ServerID");
        // Start and server time come from the same server, so their difference does not depend on
        // the local clock: a start at 1000 and a server time of 940 give 60 seconds.
        m.StartTime = readDecimal(e, "strTime");
        m.ServerTime = serverTime;
        m.SingUp = readInt32(e, "SingUp");
        m.rewards = splitRewards(e.getString("MatchReward"));
        // Both are untrusted: a difference that would overflow counts as already started.
        if (__builtin_sub_overflow(m.StartTime, serverTime, &m.SecondsToStart) || m.SecondsToStart < 0) {
            // Set explicitly because after an overflow the builtin leaves the wrapped result
            // behind. With 0 seconds the reminder's remaining time is at most -21, as long as the
            // clock does not run backwards, so such a match is not announced.
            m.SecondsToStart = 0;
            m.StartTime = 0;
        }
        g.m_MatchList.push_back(std::move(m));
    }
}

void readUserInfo(CGlobalUnits& g, const gx::JsonValue& root) {
    if (!succeeded(root)) return;
    // Replaces the score instead of adding to it, unlike the two rewards.
    g.m_UserData.lScore = root.getInt("Score");
    post(NOTIFY_KIND_PLAZA, 3);
}

} // namespace

void CGlobalUnits::Notify(CNotification* notification) {
    if (!notification || notification->GetKind() != NOTIFY_KIND_HTTP) return;
    const int sub = notification->GetSub();
    // Lets through just the subs that have a reader below, before the data is touched. A new reply
    // needs its case in both switches; missing here, it would never reach its reader.
    switch (sub) {
    case 0:
    case 3:
    case 4:
    case 5:
    case 19:
    case 23:
    case 25:
    case 27:
    case 29:
    case 32:
        break;
    default:
        return;
    }
    // The void pointer carries no type, so the cast relies on whoever posts these subs passing a
    // JsonDocument. The tree may be gone once the delivery ends, so the readers finish their work
    // within this call and store what is to be kept.
    const auto* tree = static_cast<const gx::JsonDocument*>(notification->GetData());
    if (!tree) return;
    const gx::JsonValue root = tree->root();
    switch (sub) {
    case 0:
        readBaseConfig(*this, root);
        break;
    case 3:
        readLuckyPrizes(*this, root);
        break;
    case 4:
        readShareReward(*this, root);
        break;
    case 5:
        readReliefFund(*this, root);
        break;
    case 19:
        readNotices(*this, root);
        break;
    case 23:
        readActivities(*this, root);
        break;
    case 25:
        readRoomAds(root);
        break;
    case 27:
        readPapoRooms(*this, root);
        break;
    case 29:
        readSignedUpMatches(*this, root);
        break;
    case 32:
        readUserInfo(*this, root);
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Match reminder

void CGlobalUnits::NotifyEnterMatch(float) {
    // One reading serves all matches of this pass. Elapsed time comes from the clock and not from
    // the scheduler's argument, so late or missed ticks do not add up to an error.
    const int64_t t = now();
    for (tagMatchInfo& m : m_MatchList) {
        if (m.announced) continue;
        // For a match received with 150 seconds to go: after 20 seconds this is 109, too early;
        // after 60 it is 69, so it is announced 90 seconds before the start; after 130 it is -1,
        // too late.
        const int64_t remaining = m.SecondsToStart - (t - m.ReceivedTime) - kAnnounceLead;
        if (remaining < 0 || remaining > kAnnounceWindow) continue;
        // Set before the room check, so a user already in the match's room gets no message later
        // either, even after leaving that room.
        m.announced = 1;
        if (m_wCurrentServerID == m.ServerID) continue;
        const std::string text = cutText(formatText(language("NotifyEnterMatch"), m.MatchContent),
                                         kReminderTextMax, TextEncoding::Utf8);
        // Copied out because the box is answered later, when a new reply may have cleared
        // m_MatchList and the reference m would dangle.
        const int32_t serverId = m.ServerID;
        // The box closes itself when the match starts (its seconds to start as received).
        scene_switch::showMessageBox(
            text, scene_switch::kStyleTwoButtons,
            [this, serverId](int select) {
                // The captured copy is const inside the lambda, and afterEnterMatch takes an
                // address; this local is valid just for the length of that call.
                int32_t data = serverId;
                afterEnterMatch(select, &data);
            },
            0, nullptr, static_cast<float>(m.SecondsToStart));
    }
}
