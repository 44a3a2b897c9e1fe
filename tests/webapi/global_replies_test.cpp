/*
 * Feeds web API replies to the global state's handlers and checks the values they store, the
 * notifications they post and the message boxes or banners they show. Most tests call deliver()
 * with a reply number and a JSON body, which skips the network; NotifyRecorder then lists the
 * posts as "kind/sub" in the order they came. Timed behaviour, such as match reminders and the
 * change of day and night, is driven by advancing the stage's clock. The last tests send requests
 * through a loopback server or a fake HTTP layer to check addresses, and that nothing is sent
 * without a user.
 */
#include "tests/webapi/web_fixture.h"

#include <algorithm>
#include <cstring>

#include "core/state/room_data.h"
#include "core/util/text_format.h"
#include "tests/support/damaged_store.h"
#include "tests/support/fake_http.h"
#include "tools/world/web_server.h"

namespace {

using gxtest::webFixture;
using webtest::NotifyRecorder;
using webtest::WebTest;

using Posted = std::vector<std::string>;

TEST_F(WebTest, BaseConfigurationFillsValuesListsAndRecordsThenPosts2Slash4) {
    // Set before the reply arrives: the count kept for a game is copied into the clicks of its new
    // record.
    state()->m_GameChickCount[104] = 7;
    NotifyRecorder recorder;
    deliver(0, webFixture("getconfig.json"));
    EXPECT_EQ(recorder.posted(), Posted{"2/4"});

    const tagBaseConfigValues& c = state()->m_BaseConfig;
    EXPECT_EQ(c.CSPhone, "400-800-1234");
    EXPECT_EQ(c.UpLoadUrl, "http://127.0.0.1:1/upload/");
    EXPECT_EQ(c.ImgService, "http://127.0.0.1:1/img/");
    EXPECT_TRUE(c.group);
    EXPECT_FALSE(c.gray);
    EXPECT_EQ(c.PayType, "IOS");
    EXPECT_EQ(c.shareType, 2);
    EXPECT_EQ(c.StartUrl, "https://example.invalid/invite?");
    EXPECT_EQ(c.adTime, 3);
    EXPECT_EQ(c.jumpurl, "https://example.invalid/promo");
    EXPECT_EQ(c.jumptype, 1);
    // "Ex" names the login server; the plain keys name the friend service.
    EXPECT_EQ(state()->m_strLogonIP, "login.example.invalid");
    EXPECT_EQ(state()->m_nLogonPort, 8200);
    EXPECT_EQ(state()->m_strFriendServiceIP, "friends.example.invalid");
    EXPECT_EQ(state()->m_nFriendServicePort, 8300);

    ASSERT_EQ(state()->m_GameList.size(), 2u); // "Use": 0 is kept while the all-games flag is set
    const tagMainGameConfig& first = state()->m_GameList.front();
    const tagMainGameConfig& second = state()->m_GameList.back();
    EXPECT_EQ(first.KindID, 104);
    EXPECT_EQ(first.clicks, 7);
    EXPECT_EQ(first.RoomTp, 3);
    // 63 characters and the closing zero fill the name field, so a longer name is cut and still
    // ends properly.
    EXPECT_EQ(std::strlen(second.Name), 63u);
    EXPECT_EQ(
        std::string(second.Name),
        std::string("A game name far longer than the sixty-three bytes that the record keeps").substr(0, 63));
    EXPECT_EQ(second.url, "https://example.invalid/302");
    // The count is checked first, because the operator[] on the next line would itself create a 0
    // for a missing game. The handler is expected to have added the entry.
    EXPECT_EQ(state()->m_GameChickCount.count(302), 1u);
    EXPECT_EQ(state()->m_GameChickCount[302], 0);

    ASSERT_EQ(state()->m_RoomList.size(), 2u);
    EXPECT_EQ(state()->m_RoomList[0].ChairCount, 3);
    EXPECT_EQ(state()->m_RoomList[1].ChairCount, 4); // the default
    EXPECT_EQ(state()->m_RoomList[1].RoomTp, 8);
    EXPECT_STREQ(state()->m_RoomList[1].RoomName, "Friends");

    // The map key is the low 16 bits of the id.
    ASSERT_EQ(state()->m_BasePropMap.size(), 2u);
    EXPECT_STREQ(state()->m_BasePropMap[3].Name, "VIP card");
    // The full id stays in the record: 65541 is 65536 + 5, so its low 16 bits give the key 5.
    EXPECT_EQ(state()->m_BasePropMap[5].ID, 65541);
    EXPECT_EQ(state()->m_BasePropMap[5].ExID, 7);

    ASSERT_EQ(state()->m_ShopList.size(), 2u);
    EXPECT_EQ(state()->m_ShopList.back().Price, 30);
    EXPECT_STREQ(state()->m_ShopList.back().IosName, "com.example.gold300");
}

TEST_F(WebTest, AnUpdateOfferPosts2Slash3AndReadsNothingElse) {
    NotifyRecorder recorder;
    // A full configuration is loaded first, so that the values checked at the end would show any
    // change made by the update offer.
    deliver(0, webFixture("getconfig.json"));
    recorder.heard.clear();
    deliver(0, webFixture("getconfig_needupdate.json"));
    EXPECT_EQ(recorder.posted(), Posted{"2/3"});
    // Heard before or after the reply itself, as the listeners happen to be ordered.
    const auto offer = std::find_if(recorder.heard.begin(), recorder.heard.end(),
                                    [](const webtest::Heard& h) { return h.kind == NOTIFY_KIND_LOGON; });
    ASSERT_NE(offer, recorder.heard.end());
    // The offer travels as a plain argument of 1 and hands no data over, so the listener has
    // nothing to free.
    EXPECT_EQ(offer->argument, 1);
    EXPECT_FALSE(offer->owns);
    EXPECT_EQ(state()->m_BaseConfig.updatetitle, "Version 2.0 is ready");
    EXPECT_EQ(state()->m_BaseConfig.downurl, "https://example.invalid/app-2.0.apk");
    EXPECT_EQ(state()->m_BaseConfig.CSPhone, "400-800-1234");
    EXPECT_EQ(state()->m_strLogonIP, "login.example.invalid");
    EXPECT_EQ(state()->m_ShopList.size(), 2u);
}

TEST_F(WebTest, ARefusedBaseConfigurationKeepsOnlyItsErrorText) {
    NotifyRecorder recorder;
    deliver(0, webFixture("getconfig_refused.json"));
    EXPECT_TRUE(recorder.posted().empty());
    EXPECT_EQ(state()->m_BaseConfig.ErrorMsg, "This version is no longer served");
    EXPECT_EQ(state()->m_BaseConfig.CSPhone, "");
    // A reply without "ErrorCode" is refused the same way.
    deliver(0, R"({"ErrorMsg":"no code","CSPhone":"x"})");
    EXPECT_TRUE(recorder.posted().empty());
    // Each refusal replaces the error text of the one before.
    EXPECT_EQ(state()->m_BaseConfig.ErrorMsg, "no code");
}

// A base configuration that names no way to log on is said in the log, with what it carries: the
// runner's summary and a user reading the log learn why the logon never came.
TEST_F(WebTest, ABaseConfigurationThatLetsNobodyLogOnIsSaidInTheLog) {
    struct Case {
        const char* reply;
        const char* said; // "" when nothing is wrong with it
    };
    // Ports are judged before they are narrowed. Cut to 16 bits, 70000 would become 4464 and look
    // valid; cut to 32 bits, 4294967296 would become 0. The messages therefore show the number as
    // it was sent. For "LogonPortEx" 0 is an error, while for "LogonPort" it is accepted.
    const Case cases[] = {
        {"[1, 2, 3]", "base configuration: the reply is JSON but not an object"},
        {"\"maintenance\"", "base configuration: the reply is JSON but not an object"},
        {R"({"ErrorCode": 3, "ErrorMsg": "server under maintenance"})",
         "base configuration: refused with ErrorCode 3: server under maintenance"},
        {R"({"ErrorMsg": "no code"})", "base configuration: refused without an ErrorCode: no code"},
        {R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": 70000})",
         "base configuration: \"LogonPortEx\" 70000 is not a port from 1 to 65535"},
        {R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": 4294967296})",
         "base configuration: \"LogonPortEx\" 4294967296 is not a port from 1 to 65535"},
        {R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": 0})",
         "base configuration: \"LogonPortEx\" 0 is not a port from 1 to 65535"},
        {R"({"ErrorCode": 0, "LogonPortEx": 8300, "LogonPort": -1})",
         "base configuration: \"LogonPort\" -1 is not a port from 1 to 65535"},
        // No friend service is a port of 0; a login port in range is none of the log's business.
        {R"({"ErrorCode": 0, "LogonIPEx": "127.0.0.1", "LogonPortEx": 65535, "LogonPort": 0})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A fresh collector per case keeps a line logged for one reply from satisfying the check
        // of the next.
        qmtest::LogLines log;
        deliver(0, c.reply);
        // An empty expectation means more than a missing text: no line with the common prefix may
        // appear at all.
        if (*c.said)
            EXPECT_TRUE(log.has(c.said)) << log.all();
        else
            EXPECT_FALSE(log.has("base configuration: ")) << log.all();
    }
}

TEST_F(WebTest, AMissingArrayKeepsTheOldListAndFlagsNeedExactlyOne) {
    // Fills the lists first, since a list can only be seen to survive when it had something in it.
    deliver(0, webFixture("getconfig.json"));
    NotifyRecorder recorder;
    deliver(0, webFixture("getconfig_noshop.json"));
    EXPECT_EQ(recorder.posted(), Posted{"2/4"});
    EXPECT_EQ(state()->m_ShopList.size(), 2u); // no "ShopConfig": kept
    EXPECT_EQ(state()->m_RoomList.size(), 2u); // no "RoomListConfig": kept
    ASSERT_EQ(state()->m_GameList.size(), 1u); // replaced
    EXPECT_EQ(state()->m_GameList.front().KindID, 200);
    // A repeated prop id keeps the second record.
    ASSERT_EQ(state()->m_BasePropMap.size(), 1u);
    EXPECT_STREQ(state()->m_BasePropMap[9].Name, "Second");
    // Flags are true for exactly 1. The 2 sent here counts as false, although it isn't zero.
    EXPECT_FALSE(state()->m_BaseConfig.group); // "group": 2
    EXPECT_TRUE(state()->m_BaseConfig.gray);   // "gray": 1
}

TEST_F(WebTest, TheTestFlagPointsBothServersAtTheTestHostOnPort8300AndUnusedGamesNeedTheAllGamesFlag) {
    gx::Settings::instance().setStringForKey(CHTTPRequest::kTestHostKey, "127.0.0.2");
    // Both switches must be set before the reply is delivered, because the handler reads them
    // while it stores the servers and filters the games.
    state()->m_bTestFlag = true;
    state()->m_bAllGames = false;
    deliver(0, webFixture("getconfig.json"));
    EXPECT_EQ(state()->m_strLogonIP, "127.0.0.2");
    EXPECT_EQ(state()->m_strFriendServiceIP, "127.0.0.2");
    EXPECT_EQ(state()->m_nLogonPort, 8300);
    EXPECT_EQ(state()->m_nFriendServicePort, 8300);
    // With the all-games flag off, the record with "Use": 0 is left out and one of the fixture's
    // two games remains.
    ASSERT_EQ(state()->m_GameList.size(), 1u);
    EXPECT_EQ(state()->m_GameList.front().KindID, 104);
}

TEST_F(WebTest, OnlyTheGlobalRepliesAreRead) {
    NotifyRecorder recorder;
    // Each of these numbers gets a body that would be a valid base configuration. Empty lists and
    // no posts afterwards show that the handler goes by the number and not by the content.
    for (int sub : {1, 2, 6, 8, 26, 30, 31, 33})
        deliver(sub, webFixture("getconfig.json"));
    EXPECT_TRUE(recorder.posted().empty());
    EXPECT_TRUE(state()->m_GameList.empty());
    EXPECT_EQ(state()->m_BaseConfig.CSPhone, "");
}

// ---------------------------------------------------------------------------------------------------

class ActivityListener : public CNotifyMonitor {
public:
    ActivityListener() { CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_PLAZA, this); }
    ~ActivityListener() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        // Notes the size at the moment of the post, which a recorder that is read afterwards
        // couldn't tell.
        if (n->GetSub() == 4) seen.push_back(CGlobalUnits::getInstance()->m_ActiveList.size());
    }
    std::vector<size_t> seen; // the stored list's size at each 3/4
};

TEST_F(WebTest, ActivitiesPost3Slash4OnlyForNewIdsOrStampsWhileTheFlagIsClear) {
    ActivityListener listener;
    const std::string list = webFixture("GetActivConfig.json");
    // The post comes before the new list is stored, so on this first reply the listener still sees
    // 0 entries, although two are there once deliver() returns.
    deliver(23, list);
    EXPECT_EQ(listener.seen, std::vector<size_t>{0}); // listeners see the list before the reply
    ASSERT_EQ(state()->m_ActiveList.size(), 2u);
    EXPECT_EQ(state()->m_ActiveList[0].bjp, 1);
    EXPECT_EQ(state()->m_ActiveList[1].tm, 200);

    state()->m_bNewActivity = false; // the lobby opened the activity screen
    // The same ids and stamps with the flag cleared are no news, so the count stays at 1.
    deliver(23, list);
    EXPECT_EQ(listener.seen.size(), 1u);

    std::string changed = list;
    // The 9 is the length of "tm": 200 with its quotes and space. If the fixture's spacing
    // changed, find() would return npos and replace() would throw.
    changed.replace(changed.find("\"tm\": 200"), 9, "\"tm\": 201");
    deliver(23, changed);
    EXPECT_EQ(listener.seen.size(), 2u);
    // Nothing in the list is new here, but m_bNewActivity is still set from the reply before, and
    // that alone causes another post.
    deliver(23, changed); // the flag is still set
    EXPECT_EQ(listener.seen.size(), 3u);
    EXPECT_TRUE(state()->m_bNewActivity);

    deliver(23, R"({"ErrorCode":0})"); // no "Data": the list stays
    EXPECT_EQ(state()->m_ActiveList.size(), 2u);
}

TEST_F(WebTest, PrizesNoticesAndRoomAdvertisementsReplaceTheirLists) {
    NotifyRecorder recorder;
    // A leftover entry makes the emptying visible. Prizes are cleared before "Data" is looked for,
    // so even an incomplete reply removes them.
    state()->m_LuckyItemMap[99] = tagLucklyItem{};
    deliver(3, R"({"ErrorCode":0})"); // emptied before the missing "Data" stops it
    EXPECT_TRUE(state()->m_LuckyItemMap.empty());
    deliver(3, webFixture("GetLuckWheelConfig.json"));
    ASSERT_EQ(state()->m_LuckyItemMap.size(), 2u);
    EXPECT_EQ(state()->m_LuckyItemMap[2].PropCount, 900);

    state()->m_NoticeTexts = {"old"};
    // Notices behave the other way round: without "Data" the old texts stay.
    deliver(19, R"({"ErrorCode":0})");
    EXPECT_EQ(state()->m_NoticeTexts, std::vector<std::string>{"old"});
    deliver(19, webFixture("QuerySystemNotice.json"));
    EXPECT_EQ(state()->m_NoticeTexts, (std::vector<std::string>{"Maintenance at 03:00", "New game: NiuNiu"}));

    RoomData* room = RoomData::getInstance();
    // The index would point at the second picture of the old list, so it has to go back to 0 when
    // the list is replaced.
    room->m_dwAdIndex = 1;
    room->m_AdImageList = {"stale.png"};
    deliver(25, webFixture("GetGameAdConfig.json"));
    EXPECT_EQ(room->m_dwAdIndex, 0u);
    EXPECT_EQ(room->m_AdImageList, (std::vector<std::string>{"ad/room1.png", "ad/room2.png"}));
    EXPECT_TRUE(recorder.posted().empty());
}

TEST_F(WebTest, KnockOutRoomsReadMapPointsAnd64BitAmountsThenPostToMatchesAndFrame) {
    NotifyRecorder recorder;
    deliver(27, webFixture("QueryPapoInfo.json"));
    EXPECT_EQ(recorder.posted(), (Posted{"10/1", "6/15"}));
    const auto& rooms = state()->m_PapoMatchList;
    ASSERT_EQ(rooms.size(), 3u);
    // Five billion doesn't fit in 32 bits, so a narrower field on the way would change it.
    EXPECT_EQ(rooms[0].TotalPool, 5000000000);
    EXPECT_EQ(rooms[0].ServerID, 601);
    using Points = std::vector<std::pair<float, float>>;
    // Points are pairs split by "|", with x and y split by a comma. An empty or missing text gives
    // one point at 0, 0 and not an empty list, so there is a point to use in each of the three
    // rooms.
    const struct {
        size_t room;
        Points points;
    } cases[] = {
        {0, {{10.f, 20.f}, {30.f, 40.f}}}, // "10,20|30,40"
        {1, {{0.f, 0.f}}},                 // ""
        {2, {{0.f, 0.f}}},                 // missing
    };
    for (const auto& c : cases)
        EXPECT_EQ(rooms[c.room].MapInfo, c.points) << c.room;

    recorder.heard.clear();
    // An error code stops the reply even though it brings a list, and a success without "PapoInfo"
    // is ignored too. The three rooms stay and nothing is posted.
    deliver(27, R"({"ErrorCode":1,"PapoInfo":[]})");
    deliver(27, R"({"ErrorCode":0})");
    EXPECT_TRUE(recorder.posted().empty());
    EXPECT_EQ(state()->m_PapoMatchList.size(), 3u);
}

TEST_F(WebTest, ScoreRepliesAreSixtyFourBitAndTellTheLobbyOrTheRoom) {
    NotifyRecorder recorder;
    state()->m_UserData.dwUserID = 7;
    state()->m_UserData.lScore = 100;

    deliver(4, webFixture("QueryShareReward.json")); // not in a room
    // The reward is added to the balance: 100 + 3000000000 = 3000000100, already more than a
    // signed 32-bit number can hold.
    EXPECT_EQ(state()->m_UserData.lScore, 3000000100);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Thanks for sharing");
    EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleOneButton);

    tagUserInfo me = {};
    me.dwUserID = 7;
    // Being listed under the own id in m_RoomUserMap is what counts as sitting in a room, and it
    // turns the post from 3/3 into 5/10.
    state()->m_RoomUserMap[7] = me;
    deliver(4, webFixture("QueryShareReward.json")); // in a room: the room hears it
    EXPECT_EQ(state()->m_UserData.lScore, 6000000100);

    deliver(4, R"({"ErrorCode":2,"AddScore":5})");
    EXPECT_EQ(state()->m_UserData.lScore, 6000000100);

    deliver(32, webFixture("QueryUserInfo.json"));
    // This reply sets the balance and doesn't add to it: the earlier 6000000100 is replaced by
    // 5000000000.
    EXPECT_EQ(state()->m_UserData.lScore, 5000000000);

    deliver(5, webFixture("QueryJiuJiJin.json"));
    // The relief fund adds again: 5000000000 + 2000.
    EXPECT_EQ(state()->m_UserData.lScore, 5000002000);
    deliver(5, R"({"ErrorCode":1,"ErrorMsg":"Come back tomorrow"})");
    // Success and refusal both show their text as a banner, but the refusal leaves the balance
    // alone.
    EXPECT_EQ(m_banners, (std::vector<std::string>{"Relief fund received", "Come back tomorrow"}));

    // In order: the reward outside a room, the reward inside one, the user info and the relief
    // fund. The two refused replies add nothing.
    EXPECT_EQ(recorder.posted(), (Posted{"3/3", "5/10", "3/3", "3/3"}));
}

TEST_F(WebTest, RewardsBeyondSixtyFourBitsStopAtTheLimit) {
    // Starting from 5, the largest reward would pass the limit by 5. The sum stops at INT64_MAX
    // instead of wrapping to a negative balance.
    state()->m_UserData.lScore = 5;
    deliver(4, R"({"ErrorCode":0,"AddScore":9223372036854775807})");
    EXPECT_EQ(state()->m_UserData.lScore, INT64_MAX);
    deliver(5, R"({"ErrorCode":0,"AddScore":9223372036854775807})");
    EXPECT_EQ(state()->m_UserData.lScore, INT64_MAX);
    // The lower end is guarded too: -5 plus -9223372036854775807 lies 4 below INT64_MIN and is
    // held there.
    state()->m_UserData.lScore = -5;
    deliver(5, R"({"ErrorCode":0,"AddScore":-9223372036854775807})");
    EXPECT_EQ(state()->m_UserData.lScore, INT64_MIN);
}

// ---------------------------------------------------------------------------------------------------
// Matches

TEST_F(WebTest, MatchesStartingIn21To99SecondsAreAnnouncedOnce) {
    deliver(29, webFixture("QuerySingUpInfo.json"));
    auto& matches = state()->m_MatchList;
    ASSERT_EQ(matches.size(), 5u);
    EXPECT_EQ(matches[0].SecondsToStart, 20);
    EXPECT_EQ(matches[0].ServerTime, 1700000000);
    EXPECT_EQ(matches[0].ReceivedTime, 1700000000);
    // The empty third reward is kept, so a reward's position in the list still tells its rank.
    EXPECT_EQ(matches[0].rewards, (std::vector<std::string>{"100 gold", "VIP card", ""}));
    EXPECT_EQ(matches[3].rewards, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(matches[0].ImgPath.empty());
    // Started before the server's time: both times are 0.
    EXPECT_EQ(matches[4].SecondsToStart, 0);
    EXPECT_EQ(matches[4].StartTime, 0);

    // The player is already in that match's room, so it is marked as announced without a box. That
    // is why two matches are marked below but one box appears.
    state()->m_wCurrentServerID = 503; // already in the 99-second match's room
    state()->NotifyEnterMatch(0.f);
    const struct {
        const char* name;
        uint8_t announced;
    } expected[] = {{"20 s", 0}, {"21 s", 1}, {"99 s", 1}, {"100 s", 0}, {"started", 0}};
    for (size_t i = 0; i < matches.size(); ++i)
        EXPECT_EQ(matches[i].announced, expected[i].announced) << expected[i].name;
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, formatText(state()->language("NotifyEnterMatch"), "Starts in 21"));
    EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleTwoButtons);
    EXPECT_EQ(m_boxes[0].closeTime, 21.f); // closes itself when the match starts

    // The announced marks are stored with the matches, so a second call finds nothing left to
    // tell.
    state()->NotifyEnterMatch(0.f); // announced matches are not announced again
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(WebTest, TheMatchReminderRunsEveryFiveSecondsAfterTheSignedUpQuery) {
    gxtest::FakeHttp http;
    web()->setHomeUrl("http://web.test");
    state()->m_UserData.dwUserID = 7;
    deliver(29, webFixture("QuerySingUpInfo.json"));
    // Besides sending its request, this starts the five-second reminder. The matches were
    // delivered beforehand, so the reminder has something to look at.
    state()->QueryEnteredMatch();
    // 4.9 s is just short of the first reminder, and the next 0.2 s carries the clock past 5 s.
    m_stage.advance(4.9);
    EXPECT_TRUE(m_boxes.empty());
    m_stage.advance(0.2);
    // At 5 s the 99- and 100-second matches start in 94 and 95 s.
    ASSERT_EQ(m_boxes.size(), 2u);
    // At 5 s the 20- and 21-second matches are down to 15 and 16 s, below the window of 21 to 99,
    // so they are never announced. The other two have had their box, and 80 s more add none.
    m_stage.advance(80.0); // the 20- and 21-second ones have started, the others were announced
    EXPECT_EQ(m_boxes.size(), 2u);
    ASSERT_TRUE(gxtest::pumpUntil([&] { return http.requestCount() == 1; }));
    EXPECT_EQ(http.requests()[0].url, "http://web.test/api/QuerySingUpInfo?userid=7");

    // Unlike a missing "ShopConfig" in the base configuration, a missing "MatchInfo" empties the
    // list.
    deliver(29, R"({"ErrorCode":0,"ServerTime":"1700000000"})"); // no "MatchInfo": emptied
    EXPECT_TRUE(state()->m_MatchList.empty());
}

// ---------------------------------------------------------------------------------------------------
// Day and night

// A state started now, as the client starts: the process-wide one was started by whichever test came
// first, on another clock, and its timer went with that test's stage.
class StartedState : public CGlobalUnits {};

TEST_F(WebTest, TheDayNightTimerKeepsRunningOverTwoBoundaries) {
    // The process-wide state has a timer of its own. Left running, it could post the same
    // notifications and spoil the counts below.
    m_stage.scheduler().unscheduleAllForTarget(state());
    // 17:59:50 local time (UTC+8) on 15 November 2023.
    m_stage.clock().setUnixTime(1700006400 + 9 * 3600 + 59 * 60 + 50);
    // Built after the clock is set, since the state works out day or night when it starts.
    // 1700006400 is midnight UTC, 08:00 local time, and 9 h 59 min 50 s more give 17:59:50, which
    // is still day.
    StartedState started;
    NotifyRecorder recorder;
    ASSERT_TRUE(started.m_bDayState);
    // Thirty steps of one second lead from 17:59:50 to 18:00:20, across the change to night.
    for (int i = 0; i < 30; ++i)
        m_stage.step(1.0);
    EXPECT_EQ(recorder.posted(), (Posted{"3/5", "5/13"}));
    EXPECT_FALSE(started.m_bDayState);
    // Another twelve hours end at 06:00:20, just after the change back to day. This proves that
    // the timer was set again after it had fired once.
    for (int i = 0; i < 12 * 3600; ++i)
        m_stage.step(1.0);
    // Each change posts one pair, 3/5 and then 5/13, so two changes make four entries.
    EXPECT_EQ(recorder.posted(), (Posted{"3/5", "5/13", "3/5", "5/13"}));
    EXPECT_TRUE(started.m_bDayState);
}

// ---------------------------------------------------------------------------------------------------
// The requests of the global state, end to end on loopback.

TEST_F(WebTest, BaseConfigurationFromTheScriptedWebApi) {
    gxtest::WebServer server;
    web()->setHomeUrl(server.baseUrl());
    NotifyRecorder recorder;
    state()->reuestBaseConfig();
    // The reply travels over a real socket, so frames are run until the first post is heard.
    ASSERT_TRUE(m_stage.runUntil([&] { return !recorder.posted().empty(); }));
    EXPECT_EQ(recorder.posted(), Posted{"2/4"});
    EXPECT_EQ(server.requests()[0].target, "/api/getconfig?version=1.2.3&channelID=20003");
    EXPECT_EQ(state()->m_GameList.size(), 2u);

    // The rest of the global requests, each reaching its fixture and its handler.
    state()->m_UserData.dwUserID = 7;
    // The 32-character password hash serves as the session id of the property request below, while
    // the user info request sends the friend session.
    std::strcpy(state()->m_UserData.szPassword, "0123456789ABCDEF0123456789ABCDEF");
    // The space is there on purpose: it has to arrive as %20 in the address.
    state()->m_strFriendSession = "fs 1";
    recorder.heard.clear();
    state()->QueryLuckWheelConfig(501);
    state()->QueryActiveInfo();
    state()->QueryGameAdImage(104, 11);
    state()->QueryPapoMatchList(104);
    state()->QueryUserInfo();
    state()->QueryUserRrop(1);
    // Five replies with their posts (3/4, 10/1, 6/15, 3/3) and 2/5 for the props, which have no fixture.
    ASSERT_TRUE(m_stage.runUntil([&] { return recorder.heard.size() == 5 + 4 + 1; }));
    // Requests may reach the server in any order, so each target is looked up in a set.
    std::set<std::string> targets;
    for (const auto& r : server.requests())
        targets.insert(r.target);
    for (const char* t :
         {"/api/GetLuckWheelConfig?channelID=20003&version=1.2.3&serverid=501",
          "/api/GetActivConfig?channelID=20003&version=1.2.3", "/api/GetGameAdConfig?kindid=104&serverid=11",
          "/api/QueryPapoInfo?kindid=104&userid=7&channelid=20003",
          "/api/QueryUserInfo?userID=7&sessionID=fs%201",
          "/api/QueryUserProp?userID=7&sessionID=0123456789ABCDEF0123456789ABCDEF"})
        EXPECT_EQ(targets.count(t), 1u) << t;
    // The sizes and the balance prove that the replies also got to their handlers, beyond being
    // requested and answered.
    EXPECT_EQ(state()->m_LuckyItemMap.size(), 2u);
    EXPECT_EQ(state()->m_ActiveList.size(), 2u);
    EXPECT_EQ(RoomData::getInstance()->m_AdImageList.size(), 2u);
    EXPECT_EQ(state()->m_PapoMatchList.size(), 3u);
    EXPECT_EQ(state()->m_UserData.lScore, 5000000000);
}

TEST_F(WebTest, RequestsThatNeedAnOwnUserSendNothingWithoutOne) {
    gxtest::FakeHttp http;
    web()->setHomeUrl("http://web.test");
    // No user id is set in this test. The prize request is held back as well, although its address
    // carries no user id.
    state()->QueryUserRrop(1);
    state()->QueryLuckWheelConfig(501);
    // Gives a request that was queued by mistake time to go out before the count is read.
    m_stage.advance(0.1);
    EXPECT_EQ(http.requestCount(), 0u);
}

} // namespace
