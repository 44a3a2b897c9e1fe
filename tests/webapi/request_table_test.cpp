#include "tests/webapi/web_fixture.h"

#include <tinyxml2.h>

#include "engine/files_log.h"
#include "tests/support/fake_http.h"
#include "tools/world/web_server.h"

namespace {

using webtest::WebTest;

struct RequestCase {
    int id;
    std::vector<WebArg> args;
    const char* url;  // the whole address
    const char* body; // POST form body; null for a GET
};

// Every request id with a web request, with the values its sender passes.
const std::vector<RequestCase>& requestTable() {
    static const std::vector<RequestCase> rows = {
        {0, {"1.2.3", 20003}, "http://web.test/api/getconfig?version=1.2.3&channelID=20003", nullptr},
        {1,
         {7u, "0123456789ABCDEF0123456789ABCDEF"},
         "http://web.test/api/QueryUserProp?userID=7&sessionID=0123456789ABCDEF0123456789ABCDEF",
         nullptr},
        {3,
         {20003, "1.2.3", 501},
         "http://web.test/api/GetLuckWheelConfig?channelID=20003&version=1.2.3&serverid=501",
         nullptr},
        {4, {7, "D1"}, "http://web.test/api/QueryShareReward?userID=7&sessionID=D1", nullptr},
        {5, {7, "D1"}, "http://web.test/api/QueryJiuJiJin?userID=7&sessionID=D1", nullptr},
        {8,
         {7, "D1", "A B&c=d"},
         "http://web.test/ModifyNick/Notify",
         "userID=7&sessionID=D1&nick=A%20B%26c%3Dd"},
        {9,
         {7, "D1", 3, "K+1"},
         "http://web.test/api/QueryOpenProp?userID=7&sessionID=D1&propID=3&key=K%2B1",
         nullptr},
        {10,
         {7, "D1", 4, "13800000000", "李", "Road 1"},
         "http://web.test/api/"
         "QueryDoExchange?userID=7&sessionID=D1&exchangeid=4&mobile=13800000000&name=%E6%9D%8E"
         "&address=Road%201",
         nullptr},
        {11, {7, "D1"}, "http://web.test/api/QueryUserExchangeRecord?&userID=7&sessionID=D1", nullptr},
        {14,
         {7, "D1", 5, 1},
         "http://web.test/api/ModifyFaceID?userID=7&sessionID=D1&faceID=5&gender=1",
         nullptr},
        {15,
         {7, "D1", "138", "1234", "N1"},
         "http://web.test/api/QueryBindMobile?userID=7&sessionID=D1&mobile=138&pincode=1234&newsessionID=N1",
         nullptr},
        {16,
         {7, "D1", "33010019900101001X", "Li"},
         "http://web.test/api/QueryBindPassPort?userID=7&sessionID=D1&passport=33010019900101001X&name=Li",
         nullptr},
        {17,
         {7, "D1", "P2", "1234", "138"},
         "http://web.test/api/"
         "QueryModifyPassWord?userID=7&sessionID=D1&newpassword=P2&pincode=1234&mobile=138",
         nullptr},
        {18,
         {"138&pinType=1"},
         "http://web.test/api/requestmobilepin?mobile=138%26pinType%3D1&pinType=0",
         nullptr},
        {19, {7, "D1"}, "http://web.test/api/QuerySystemNotice?userID=7&sessionID=D1", nullptr},
        {20,
         {7, "D1", 20, 1, 20003},
         "http://web.test/api/CreateOrder?userID=7&sessionID=D1&propID=20&payWay=1&channelID=20003",
         nullptr},
        {21,
         {7, "D1", "O9&userID=8", 20003},
         "http://web.test/api/QueryOrderResult?userID=7&sessionID=D1&orderID=O9%26userID%3D8&channelID=20003",
         nullptr},
        {22,
         {7, "O9", "friend session", "ab+c/d=="},
         "http://web.test/api/SubmitiOSReceipt",
         "UserID=7&OrderID=O9&SessionID=friend%20session&Receipt=ab%2Bc%2Fd%3D%3D"},
        {23, {20003, "1.2.3"}, "http://web.test/api/GetActivConfig?channelID=20003&version=1.2.3", nullptr},
        {24,
         {7, "D1", 5, 0},
         "http://web.test/api/ModifyFaceID?userID=7&sessionID=D1&faceID=5&gender=0",
         nullptr},
        {25, {104, 11}, "http://web.test/api/GetGameAdConfig?kindid=104&serverid=11", nullptr},
        {26,
         {104, 7, 20003},
         "http://web.test/api/QueryMatchInfo?kindid=104&userid=7&channelid=20003",
         nullptr},
        {27,
         {104, 7, 20003},
         "http://web.test/api/QueryPapoInfo?kindid=104&userid=7&channelid=20003",
         nullptr},
        {28,
         {3, 1, 7, "D1"},
         "http://web.test/api/QueryMatchSingUp?matchid=3&cmd=1&userid=7&password=D1",
         nullptr},
        {29, {7}, "http://web.test/api/QuerySingUpInfo?userid=7", nullptr},
        {30, {4294967295u}, "http://web.test/api/QueryUserGameRecord?userID=4294967295", nullptr},
        {31, {20003, 7}, "http://web.test/api/GetExchangeConfig?channelid=20003&userID=7", nullptr},
        {32, {7, "F S"}, "http://web.test/api/QueryUserInfo?userID=7&sessionID=F%20S", nullptr},
    };
    return rows;
}

TEST_F(WebTest, EveryRequestIdGoesToItsAddressWithEncodedValuesAndA15SecondConnectTimeout) {
    gxtest::FakeHttp http;
    web()->setHomeUrl("http://web.test");
    for (const RequestCase& row : requestTable())
        EXPECT_TRUE(web()->SendWebRequest(row.id, row.args)) << row.id;

    // Sent in order from the main thread; the workers may record them in any order.
    ASSERT_TRUE(gxtest::pumpUntil([&] { return http.requestCount() == requestTable().size(); }));
    std::map<std::string, gxtest::RecordedRequest> byTag;
    for (const auto& r : http.requests())
        byTag[r.tag] = r;
    for (const RequestCase& row : requestTable()) {
        SCOPED_TRACE(row.id);
        ASSERT_EQ(byTag.count(std::to_string(row.id)), 1u);
        const gxtest::RecordedRequest& r = byTag[std::to_string(row.id)];
        EXPECT_EQ(r.url, row.url);
        EXPECT_EQ(r.method, row.body ? gx::HttpRequest::Method::Post : gx::HttpRequest::Method::Get);
        EXPECT_EQ(r.body, row.body ? row.body : "");
        EXPECT_EQ(r.connectTimeoutSeconds, 15);
    }
}

TEST_F(WebTest, IdsWithoutAWebRequestAndWrongArgumentCountsSendNothing) {
    gxtest::FakeHttp http;
    web()->setHomeUrl("http://web.test");
    for (int id : {2, 6, 7, 12, 13, 33, -1})
        EXPECT_FALSE(web()->SendWebRequest(id, {7, "D1"})) << id;
    EXPECT_FALSE(web()->SendWebRequest(0, {"1.2.3"}));
    EXPECT_FALSE(web()->SendWebRequest(0, {"1.2.3", 1, 2}));
    m_stage.advance(0.1);
    EXPECT_EQ(http.requestCount(), 0u);
}

TEST(WebEncoding, ReservedAndNonAsciiBytesArePercentEncoded) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"a b", "a%20b"},     {"a&b", "a%26b"},         {"a=b", "a%3Db"},
        {"a+b", "a%2Bb"},     {"中", "%E4%B8%AD"},      {"100%", "100%25"},
        {"?#/", "%3F%23%2F"}, {"Az09-._~", "Az09-._~"}, {"", ""},
        {"\n\x01", "%0A%01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(c.in), c.out) << c.in;
    // A literal percent sign of the format stays; only %d and %s take values.
    EXPECT_EQ(FormatWebQuery("x?a=%d&b=%s&c=100%", {1, "&"}).value_or("refused"), "x?a=1&b=%26&c=100%");
}

TEST_F(WebTest, WithTheTestFlagEveryRequestGoesToTheTestAddressOnPort8002) {
    gxtest::FakeHttp http;
    gx::Settings::instance().setStringForKey(CHTTPRequest::kTestHostKey, "test-host.invalid");
    web()->setHomeUrl("http://configured.invalid");
    state()->m_bTestFlag = true;
    EXPECT_EQ(web()->getHomeUrl(), "http://test-host.invalid:8002");
    web()->SendWebRequest(29, {7});
    web()->SendHttpRequestPost_8002("ModifyNick/Notify", std::string("a=1\0b=2", 7), 8);
    ASSERT_TRUE(gxtest::pumpUntil([&] { return http.requestCount() == 2; }));
    for (const auto& r : http.requests()) {
        EXPECT_EQ(r.url.rfind("http://test-host.invalid:8002/", 0), 0u) << r.url;
        if (r.tag == "8") {
            EXPECT_EQ(r.body, "a=1"); // the body ends at its first zero byte
        }
    }
    state()->m_bTestFlag = false;
}

TEST_F(WebTest, NoLogLineCarriesTheSessionOrTheQuery) {
    std::vector<std::string> lines;
    gx::setLogSink([&](const std::string& line) { lines.push_back(line); });
    {
        gxtest::FakeHttp http;
        http.fail("QueryUserProp");
        web()->setHomeUrl("http://web.test");
        webtest::NotifyRecorder recorder;
        web()->SendWebRequest(1, {7, "SESSIONTEXT42"});
        web()->SendWebRequest(22, {7, "O1", "FRIENDSESSION", "RECEIPT"});
        ASSERT_TRUE(m_stage.runUntil([&] { return recorder.posted().size() == 2; }));
    }
    gx::setLogSink({});
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("SESSIONTEXT42"), std::string::npos) << line;
        EXPECT_EQ(line.find("FRIENDSESSION"), std::string::npos) << line;
        EXPECT_EQ(line.find("userID="), std::string::npos) << line;
    }
}

// ---------------------------------------------------------------------------------------------------
// Replies over loopback

class WebReplyTest : public WebTest {
protected:
    void SetUp() override {
        WebTest::SetUp();
        web()->setHomeUrl(m_server.baseUrl());
    }
    gxtest::WebServer m_server;
};

TEST_F(WebReplyTest, AJsonReplyIsPostedAsKind1WithTheRequestIdAndTheTreeOwned) {
    webtest::NotifyRecorder recorder;
    m_server.reply("QueryUserGameRecord", 200, R"({"ErrorCode":0,"Data":[{"Score":5000000000}]})");
    web()->SendWebRequest(30, {7});
    ASSERT_TRUE(m_stage.runUntil([&] { return !recorder.heard.empty(); }));
    ASSERT_EQ(recorder.heard.size(), 1u);
    const webtest::Heard& h = recorder.heard[0];
    EXPECT_EQ(h.kind, NOTIFY_KIND_HTTP);
    EXPECT_EQ(h.sub, 30);
    EXPECT_EQ(h.argument, 0);
    EXPECT_TRUE(h.owns);
    auto again = gx::JsonDocument::parse(h.json);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->root()["Data"].at(0).getInt("Score"), 5000000000);
    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].target, "/api/QueryUserGameRecord?userID=7");
}

TEST_F(WebReplyTest, AFailedOrUnreadableReplyPosts2Slash5WithTheRequestId) {
    // A JSON reply one byte over the cap on web API replies.
    std::string huge = R"({"ErrorCode":0,"Pad":")";
    huge += std::string(CHTTPRequest::kMaxReplyBytes - huge.size() - 1, 'x') + "\"}";
    const struct {
        int status;
        std::string body;
    } cases[] = {
        {200, ""}, {200, "{\"ErrorCode\":"}, {200, "<html>busy</html>"}, {500, "{\"ErrorCode\":0}"},
        {404, ""}, {200, huge},
    };
    int id = 23;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.substr(0, 40));
        webtest::NotifyRecorder recorder;
        m_server.reply("GetActivConfig", c.status, c.body);
        web()->SendWebRequest(id, {20003, "1.2.3"});
        ASSERT_TRUE(m_stage.runUntil([&] { return !recorder.heard.empty(); }));
        m_stage.advance(0.05);
        ASSERT_EQ(recorder.heard.size(), 1u);
        EXPECT_EQ(recorder.heard[0].kind, NOTIFY_KIND_LOGON);
        EXPECT_EQ(recorder.heard[0].sub, 5);
        EXPECT_EQ(recorder.heard[0].argument, id);
        EXPECT_FALSE(recorder.heard[0].hasData);
    }
}

TEST_F(WebReplyTest, NoServerAtTheAddressPosts2Slash5WithTheRequestId) {
    webtest::NotifyRecorder recorder;
    web()->setHomeUrl("http://127.0.0.1:1");
    web()->SendWebRequest(0, {"1.2.3", 20003});
    ASSERT_TRUE(m_stage.runUntil([&] { return !recorder.heard.empty(); }, 20.0));
    EXPECT_EQ(recorder.posted(), std::vector<std::string>{"2/5"});
    EXPECT_EQ(recorder.heard[0].argument, 0);
}

TEST_F(WebReplyTest, TwoRequestsWithTheSameIdAreAnsweredInCompletionOrder) {
    webtest::NotifyRecorder recorder;
    m_server.reply("QueryUserGameRecord", 200, R"({"which":"first"})", /*held=*/true);
    m_server.reply("QueryUserGameRecord", 200, R"({"which":"second"})");
    web()->SendWebRequest(30, {1});
    ASSERT_TRUE(m_server.waitForRequests(1));
    web()->SendWebRequest(30, {2});
    ASSERT_TRUE(m_stage.runUntil([&] { return recorder.heard.size() == 1; }));
    m_server.releaseHeld();
    ASSERT_TRUE(m_stage.runUntil([&] { return recorder.heard.size() == 2; }));
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0].sub, 30);
    EXPECT_EQ(recorder.heard[1].sub, 30);
    EXPECT_NE(recorder.heard[0].json.find("second"), std::string::npos);
    EXPECT_NE(recorder.heard[1].json.find("first"), std::string::npos);
}

TEST_F(WebReplyTest, APostCarriesItsFormBodyAndItsReplyComesBackUnderItsId) {
    webtest::NotifyRecorder recorder;
    m_server.reply("ModifyNick/Notify", 200, R"({"ErrorCode":0,"SucessMsg":"ok"})");
    web()->SendWebRequest(8, {7, "D1", "新 name&x=1"});
    ASSERT_TRUE(m_stage.runUntil([&] { return !recorder.heard.empty(); }));
    EXPECT_EQ(recorder.heard[0].kind, NOTIFY_KIND_HTTP);
    EXPECT_EQ(recorder.heard[0].sub, 8);
    ASSERT_EQ(m_server.requestCount(), 1u);
    const gxtest::WebRequest r = m_server.requests()[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/ModifyNick/Notify");
    EXPECT_EQ(r.body, "userID=7&sessionID=D1&nick=%E6%96%B0%20name%26x%3D1");
}

TEST_F(WebReplyTest, TheRemoteConfigurationNamesThisServerAsTheWebApi) {
    m_server.setRemoteConfigValue("VerSion", "2.0.1");
    std::vector<gx::HttpResponse> replies;
    gx::HttpRequest request;
    request.url = m_server.baseUrl() + "/config/config3.xml?a=-5";
    request.tag = "requestWebUrl";
    request.onComplete = [&](const gx::HttpResponse& response) { replies.push_back(response); };
    gx::HttpClient::instance().send(request);
    ASSERT_TRUE(m_stage.runUntil([&] { return !replies.empty(); }));
    ASSERT_TRUE(replies[0].ok);
    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse(replies[0].body.c_str(), replies[0].body.size()), tinyxml2::XML_SUCCESS);
    std::map<std::string, std::string> values;
    for (auto* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        values[e->Attribute("key")] = e->Attribute("value");
    EXPECT_EQ(values["VerSion"], "2.0.1");
    EXPECT_EQ(values["weburl"], m_server.baseUrl());
    EXPECT_FALSE(values["reviewurl"].empty());
}

} // namespace
