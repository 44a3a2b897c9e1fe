// The match screen: the time-left format, the timed list from its reply, matches starting on the clock,
// signing up and retiring, and the knock-out rooms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/room_data.h"
#include "core/util/node_search.h"
#include "engine/json.h"
#include "lobby/match_layer.h"
#include "tests/support/layout_check.h"
#include "tests/support/social_fixture.h"

namespace {

// Passed to Create and expected back as kindid=104 in the two list queries.
constexpr int kKind = 104;

// Each test puts a real layer on the fixture's stage, feeds it JSON or notifications through the
// helpers below, then looks at the widgets, the global state and the recorded web requests.
class MatchLayerTest : public qmtest::SocialTest {
protected:
    // The two lists live in global state, so rows left there by another test would otherwise be
    // counted in this one.
    void SetUp() override {
        SocialTest::SetUp();
        global()->m_MatchList.clear();
        global()->m_PapoMatchList.clear();
        // Read once: start times and the reply's ServerTime both build on this value, so a match
        // made with startIn 3 has exactly 3 seconds left when its reply arrives.
        m_now = m_stage.clock().unixTime();
    }
    // Hands back null when Create does, without touching the scene, so callers assert on the
    // result first.
    MatchLayer* open(int tab) {
        MatchLayer* layer = MatchLayer::Create(kKind, tab);
        if (layer) m_stage.scene()->addChild(layer);
        return layer;
    }
    // A web reply as the web client delivers it.
    static void reply(int id, const std::string& json) {
        // The handler gets only a raw pointer and the document dies when this function returns, so
        // the reply has to be handled within post. The tests rely on that too: they look at the
        // layer straight after the call.
        auto document = gx::JsonDocument::parse(json);
        ASSERT_TRUE(document);
        post(NOTIFY_KIND_HTTP, id, 0, document.get());
    }
    // startIn is relative to m_now and may be negative for a match already begun. ServerID follows
    // from the id (match 2 is on server 902), and rewards holds the pieces separated by a bar.
    // Nothing is escaped, so keep quotes out of it.
    std::string match(int id, int64_t startIn, int signedUp, const std::string& rewards = "a|b") const {
        return "{\"MatchID\":" + std::to_string(id) + ",\"ServerID\":" + std::to_string(900 + id) +
               ",\"StartTime\":" + std::to_string(m_now + startIn) +
               ",\"SingUp\":" + std::to_string(signedUp) + ",\"MinUser\":8,\"MatchContent\":\"Cup " +
               std::to_string(id) + "\",\"MatchReward\":\"" + rewards + "\"}";
    }
    // Sends the matches in the given order under reply id 26, with ErrorCode 0 and the server's
    // time equal to the test clock.
    void timedReply(const std::vector<std::string>& matches) {
        std::string list;
        for (const std::string& m : matches)
            list += (list.empty() ? "" : ",") + m;
        reply(26,
              "{\"ErrorCode\":0,\"ServerTime\":" + std::to_string(m_now) + ",\"MatchInfo\":[" + list + "]}");
    }
    // Requests reach the fake transport on its worker thread.
    std::vector<gxtest::RecordedRequest> requests(size_t atLeast) {
        // Waiting ends at the limit even when too few requests came, so callers assert the size;
        // an exact comparison also catches a surplus request that has already arrived.
        m_stage.runUntil([&] { return m_http.requests().size() >= atLeast; }, 2.0);
        return m_http.requests();
    }
    static gx::Node* child(gx::Node* row, const char* name) { return TLSeekNodeByName(row, name); }
    // A missing node and a node of another type both end as a null cast, which gives a readable
    // mismatch in the test output instead of a crash.
    static std::string text(gx::Node* row, const char* name) {
        auto* t = dynamic_cast<gx::ui::Text*>(child(row, name));
        return t ? t->getString() : "<none>";
    }
    int64_t m_now = 0;
};

// Nodes are looked up by string at run time, so the compiler cannot notice one renamed in the
// layout; this check does.
TEST_F(MatchLayerTest, LayoutHoldsEveryNameTheScreenBinds) {
    EXPECT_TRUE(gxtest::layoutHasNames(
        MatchLayer::kLayout,
        {gxtest::seek("Panel_bg/Button_Close"), gxtest::seek("Panel_bg/Button_1"),
         gxtest::seek("Panel_bg/Button_2"), gxtest::seek("Panel_Dingshi/ListView_Dingshi/Image_sub/Image_ad"),
         gxtest::seek("ListView_Dingshi/Text_Name"), gxtest::seek("ListView_Dingshi/Button_Enter"),
         gxtest::seek("ListView_Dingshi/Button_Signup"), gxtest::seek("ListView_Dingshi/Text_Day"),
         gxtest::seek("ListView_Dingshi/AtlasLabel_Hours"),
         gxtest::seek("ListView_Dingshi/AtlasLabel_Minute"), gxtest::seek("ListView_Dingshi/Text_player"),
         gxtest::seek("ListView_Dingshi/Text_LeaveTime"),
         gxtest::seek("ListView_Jiang/Image_sub/Text_reward"),
         gxtest::seek("Panel_Papo/ListView_Papo/Image_sub/Text_xianzhi"),
         gxtest::seek("ListView_Papo/Text_jiangchi"), gxtest::seek("ListView_Papo/Button_Enter"),
         gxtest::seek("ListView_Papo/Image_ad")}));
}

TEST_F(MatchLayerTest, TimeLeftReadsDaysThenClock) {
    // 90061 is 86400 + 3600 + 60 + 1, so every part is 1 and the day is singular. 172800 is
    // exactly two days, for the plural, and below one day the day part is left out.
    struct Case {
        int64_t seconds;
        const char* text;
    } cases[] = {{90061, "1 Day 01:01:01"}, {172800, "2 Days 00:00:00"}, {59, "00:00:59"}, {0, "00:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(MatchLayer::getLeaveTimeString(c.seconds), c.text) << c.seconds;
}

TEST_F(MatchLayerTest, TimedReplyFillsRowsAndOnlyTheFirstCanBeEntered) {
    MatchLayer* layer = open(1);
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(requests(1).size(), 1u);
    EXPECT_NE(m_http.requests()[0].url.find("QueryMatchInfo?kindid=104&userid=5001&channelid=20003"),
              std::string::npos);

    // Matches 1 and 2 are both signed up, so only their position can explain a different Enter
    // button. Match 3 began 50 seconds ago and nobody signed up.
    timedReply({match(1, 3, 1, "a|b|"), match(2, 90061, 1, ""), match(3, -50, 0)});
    const auto& matches = layer->matches();
    ASSERT_EQ(matches.size(), 3u);
    // Splitting keeps empty pieces: the bar at the end of "a|b|" yields a third reward.
    EXPECT_EQ(matches[0].rewards, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(matches[1].rewards, (std::vector<std::string>{""}));
    // A start in the past is stored as 0, not as a negative time left.
    EXPECT_EQ(matches[2].StartTime, 0);
    EXPECT_EQ(matches[2].SecondsToStart, 0);
    auto rows = layer->timedList()->getItems();
    ASSERT_EQ(rows.size(), 3u);
    auto* firstEnter = dynamic_cast<gx::ui::Widget*>(child(rows[0], "Button_Enter"));
    auto* secondEnter = dynamic_cast<gx::ui::Widget*>(child(rows[1], "Button_Enter"));
    EXPECT_TRUE(firstEnter->isEnabled());
    EXPECT_TRUE(firstEnter->isVisible());
    EXPECT_FALSE(secondEnter->isEnabled());
    EXPECT_FALSE(secondEnter->isVisible());
    EXPECT_EQ(text(rows[1], "Text_LeaveTime"), "1 Day 01:01:01");
    // This is MinUser; the number signed up is 1 here, so the two cannot be confused.
    EXPECT_EQ(text(rows[0], "Text_player"), "8");
    // The day label shows only from one day up: 3 seconds hide it, 90061 show it.
    EXPECT_FALSE(child(rows[0], "Text_Day")->isVisible());
    EXPECT_TRUE(child(rows[1], "Text_Day")->isVisible());
    // One item for each reward piece, the empty one included, and the third has a picture of its
    // own.
    auto* rewards = dynamic_cast<gx::ui::ListView*>(child(rows[0], "ListView_Jiang"));
    ASSERT_EQ(rewards->getItems().size(), 3u);
    EXPECT_EQ(dynamic_cast<gx::ui::ImageView*>(rewards->getItems()[2])->getTextureFile(),
              "vekui_new/match/match_jiang3.png");
    EXPECT_EQ(dynamic_cast<gx::ui::Button*>(child(rows[2], "Button_Signup"))->getNormalFile(),
              "vekui_new/match/match_signup.png");

    // The clock: the started match (3) goes at once, then match 1 after 3 s; match 2 becomes enterable.
    m_stage.advance(1.05);
    // Just over one second has passed: match 3 is gone while match 1 still has about 2 seconds
    // left.
    ASSERT_EQ(layer->matches().size(), 2u);
    m_stage.advance(3.0);
    ASSERT_EQ(layer->matches().size(), 1u);
    EXPECT_EQ(layer->matches()[0].MatchID, 2);
    // rows is a copy made while three matches were listed, so it is fetched again; match 2 has
    // moved up to index 0.
    rows = layer->timedList()->getItems();
    ASSERT_EQ(rows.size(), 1u);
    secondEnter = dynamic_cast<gx::ui::Widget*>(child(rows[0], "Button_Enter"));
    EXPECT_TRUE(secondEnter->isEnabled());
    EXPECT_TRUE(secondEnter->isVisible());
    // 1.05 + 3.0 seconds make four whole seconds on the countdown.
    EXPECT_EQ(text(rows[0], "Text_LeaveTime"), MatchLayer::getLeaveTimeString(90061 - 4));

    tagGameServer server = {};
    // Must equal the ServerID that match() gives match 2, 900 + 2, for the button press to find
    // this entry.
    server.wServerID = 902;
    global()->m_GameServerMap[902] = server; // port 0: ConnetRoom goes no further
    layer->onBtnEnter(secondEnter, gx::ui::TouchEventType::ENDED);
}

TEST_F(MatchLayerTest, FailedTimedReplyKeepsTheList) {
    MatchLayer* layer = open(1);
    ASSERT_NE(layer, nullptr);
    timedReply({match(1, 100, 0)});
    // Both replies carry an empty list that would wipe the row if it were applied. A reply without
    // any ErrorCode counts as failed, just like code 3.
    reply(26, "{\"ErrorCode\":3,\"MatchInfo\":[]}");
    reply(26, "{\"MatchInfo\":[]}");
    EXPECT_EQ(layer->matches().size(), 1u);
}

TEST_F(MatchLayerTest, SignUpRepliesUpdatePictureListAndScore) {
    MatchLayer* layer = open(1);
    ASSERT_NE(layer, nullptr);
    timedReply({match(1, 100, 0), match(2, 200, 0)});
    // Waits for the list query first; otherwise it could arrive late and be taken for the sign-up
    // request expected at index before.
    const size_t before = requests(1).size();
    gx::ui::Widget* row = layer->timedList()->getItems()[0];
    // These pointers are kept through all the steps below, so a sign-up reply has to change the
    // existing row rather than build a new one.
    auto* signUp = dynamic_cast<gx::ui::Button*>(child(row, "Button_Signup"));
    auto* enter = dynamic_cast<gx::ui::Widget*>(child(row, "Button_Enter"));
    layer->onBtnSignup(signUp, gx::ui::TouchEventType::ENDED);
    ASSERT_EQ(requests(before + 1).size(), before + 1);
    EXPECT_NE(m_http.requests()[before].url.find(
                  "QueryMatchSingUp?matchid=1&cmd=1&userid=5001&password=0123456789abcdef0123456789abcdef"),
              std::string::npos);

    // The steps share one layer and run in order: sign up, retire, then a refused sign-up that
    // must leave the state of the second step alone.
    struct Step {
        std::string body;
        // Comes from SucessMsg on success and from ErrorMsg on failure.
        std::string banner;
        const char* picture;
        bool enterVisible;
        size_t signedUp;
        // Scores are signed 32-bit values: 4294967295 is 2^32 - 1 and reads as -1. The 77 of the
        // failed reply is not taken over, so -1 stays.
        int64_t score;
    } steps[] = {
        {"{\"ErrorCode\":0,\"SucessMsg\":\"in\",\"MatchID\":1,\"Cmd\":1,\"CurrentScore\":-5}", "in",
         "vekui_new/match/match_Retire.png", true, 1, -5},
        {"{\"ErrorCode\":0,\"SucessMsg\":\"out\",\"MatchID\":1,\"Cmd\":2,\"CurrentScore\":4294967295}", "out",
         "vekui_new/match/match_signup.png", false, 0, -1},
        {"{\"ErrorCode\":9,\"ErrorMsg\":\"full\",\"MatchID\":1,\"Cmd\":1,\"CurrentScore\":77}", "full",
         "vekui_new/match/match_signup.png", false, 0, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.banner);
        // Emptied so that each step is compared with its own banner alone.
        m_banners.clear();
        reply(28, s.body);
        EXPECT_EQ(m_banners, (std::vector<std::string>{s.banner}));
        EXPECT_EQ(signUp->getNormalFile(), s.picture);
        EXPECT_EQ(enter->isVisible(), s.enterVisible);
        EXPECT_EQ(global()->m_MatchList.size(), s.signedUp);
        EXPECT_EQ(global()->m_UserData.lScore, s.score);
    }
    EXPECT_EQ(signUp->getTag(), 0);
    EXPECT_EQ(layer->matches()[0].SingUp, 0);
}

TEST_F(MatchLayerTest, KnockOutTabAsksOnceThenShowsTheGlobalList) {
    global()->m_PapoMatchList.push_back(tagPapoMatchInfo{}); // a new screen asks again
    MatchLayer* layer = open(2);
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(global()->m_PapoMatchList.empty());
    ASSERT_EQ(requests(1).size(), 1u);
    EXPECT_NE(m_http.requests()[0].url.find("QueryPapoInfo?kindid=104"), std::string::npos);

    tagPapoMatchInfo room;
    room.RoomName = "Climb";
    room.ServerID = 950;
    room.BaseScore = 1000;
    // Larger than 32 bits can hold, so a narrowed pool would show up as a different text.
    room.TotalPool = 123456789012LL;
    // Unlike the timed list, the rooms do not travel with the notification: they are put in the
    // global list first and the notification only tells the layer to read it.
    global()->m_PapoMatchList.push_back(room);
    post(NOTIFY_KIND_MATCH, 1);
    auto rows = layer->knockOutList()->getItems();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(text(rows[0], "Text_Name"), "Climb");
    EXPECT_EQ(text(rows[0], "Text_xianzhi"), "1000");
    EXPECT_EQ(text(rows[0], "Text_jiangchi"), "123456789012");
    EXPECT_TRUE(TLSeekNodeByName(layer, "Panel_Papo")->isVisible());

    // Pressing the tab already shown sends nothing; the second press then asks for the timed list,
    // which this layer has not had yet.
    layer->onBtnTopBtns(TLSeekNodeByName(layer, "Button_2"), gx::ui::TouchEventType::ENDED);
    layer->onBtnTopBtns(TLSeekNodeByName(layer, "Button_1"), gx::ui::TouchEventType::ENDED);
    ASSERT_EQ(requests(2).size(), 2u); // only the timed query: the knock-out rooms were reused
    EXPECT_NE(m_http.requests()[1].url.find("QueryMatchInfo?kindid=104"), std::string::npos);
}

TEST_F(MatchLayerTest, AListIsShownOnlyUnderItsOwnTab) {
    tagPapoMatchInfo room;
    room.RoomName = "Climb";
    room.ServerID = 950;
    struct Case {
        int first;         // the tab the screen opens on
        bool beforeSwitch; // its list arrives before the player moves to the other tab, or after
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(testing::Message() << c.first << (c.beforeSwitch ? " before" : " after"));
        // The request log keeps growing over the four cases, so each one counts from its own
        // start.
        const size_t asked = m_http.requests().size();
        MatchLayer* layer = open(c.first);
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(requests(asked + 1).size(), asked + 1);
        auto arrive = [&] {
            if (c.first == 1) {
                timedReply({match(1, 600, 0)});
                // Holds after a switch as well: a reply for the hidden tab is stored, just not
                // shown.
                EXPECT_EQ(layer->matches().size(), 1u);
            } else {
                global()->m_PapoMatchList.push_back(room);
                post(NOTIFY_KIND_MATCH, 1);
            }
        };
        // Slot 0 is a filler so that the tab numbers 1 and 2 can index the array directly.
        gx::Node* panels[3] = {nullptr, TLSeekNodeByName(layer, "Panel_Dingshi"),
                               TLSeekNodeByName(layer, "Panel_Papo")};
        // Turns 1 into 2 and 2 into 1.
        const int other = 3 - c.first;
        if (c.beforeSwitch) {
            arrive();
            EXPECT_TRUE(panels[c.first]->isVisible());
        }
        layer->onBtnTopBtns(TLSeekNodeByName(layer, ("Button_" + std::to_string(other)).c_str()),
                            gx::ui::TouchEventType::ENDED);
        ASSERT_EQ(requests(asked + 2).size(), asked + 2);
        if (!c.beforeSwitch) arrive();
        // The other tab waits for its own list; the first tab's list is not shown under it.
        EXPECT_FALSE(panels[c.first]->isVisible());
        EXPECT_FALSE(panels[other]->isVisible());

        // Back on its own tab the list is shown without asking again.
        layer->onBtnTopBtns(TLSeekNodeByName(layer, ("Button_" + std::to_string(c.first)).c_str()),
                            gx::ui::TouchEventType::ENDED);
        EXPECT_TRUE(panels[c.first]->isVisible());
        EXPECT_FALSE(panels[other]->isVisible());
        EXPECT_EQ((c.first == 1 ? layer->timedList() : layer->knockOutList())->getItems().size(), 1u);
        EXPECT_EQ(m_http.requests().size(), asked + 2);
        // Keeps this layer and its room out of the next case, which opens a layer of its own on
        // the same scene.
        layer->removeFromParent();
        global()->m_PapoMatchList.clear();
    }
}

} // namespace
