// Payments against a fake web API and a recording host, on virtual time: order replies, the host's
// answer, the result polling, the credited score in the lobby and in a room, and the iOS receipt store.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/net/tcp_socket_manager.h"
#include "core/services/http_request.h"
#include "core/services/pay_handle.h"
#include "core/state/message_center.h"
#include "engine/http.h"
#include "engine/json.h"
#include "engine/main_queue.h"
#include "host/jni.h"
#include "tests/state/state_fixture.h"
#include "tests/support/damaged_store.h"
#include "tests/support/fake_http.h"
#include "tools/world/scripted_server.h"
#include "tests/support/web_replies.h"

namespace {

// The signed-in user: SetUp stores it in the state, requests carry it as userID or UserID, and the
// room test uses it as the key of the own entry in the room map.
constexpr uint32_t kMe = 777001;
// Stored as the password digest and expected back as the sessionID of order and result requests.
// The receipt request must carry FRIEND-SESSION instead, so the two differ to make a mix-up
// visible.
const char* const kDigest = "0123456789ABCDEF0123456789ABCDEF";

// Records plaza and room notifications as texts in the order they arrive. The message centre is a
// singleton given a raw pointer to this object, so the destructor has to unsubscribe before the
// object is gone.
class Posted : public CNotifyMonitor {
public:
    Posted() {
        for (auto kind : {NOTIFY_KIND_PLAZA, NOTIFY_KIND_ROOM})
            CMessageCenter::getInstance()->AddListenner(kind, this);
    }
    ~Posted() override { CMessageCenter::getInstance()->RemoveAllListenner(this); }
    void Notify(CNotification* n) override {
        // Kind and sub joined by a slash, so kind 5 with sub 10 is heard as "5/10".
        heard.push_back(std::to_string(n->GetKind()) + "/" + std::to_string(n->GetSub()));
    }
    std::vector<std::string> heard;
};

// Runs the PayHandle singleton on the virtual clock of m_stage: timers fire only while a test
// advances it, so the times given below are exact. Overlay changes collect in m_loading, banners
// in m_banners and message boxes in m_boxes.
class PayTest : public statetest::StateTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the lines after it write into the state.
        StateTest::SetUp();
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = kMe;
        std::strcpy(g->m_UserData.szPassword, kDigest);
        g->m_strFriendSession = "FRIEND-SESSION";
        CHTTPRequest::getInstance()->setHomeUrl("http://127.0.0.1:9");
        pay = PayHandle::getInstance();
    }
    // The handler outlives the test; its receipt store is opened again in the next test's own folder.
    void TearDown() override {
        pay->CloseDB();
        StateTest::TearDown();
    }

    // A web reply as the client posts it.
    void deliver(int id, const std::string& body) {
        // The id selects the reply: 20 answers order creation, 21 a result query, 22 a submitted
        // receipt.
        qmtest::deliverJson(id, body);
    }

    // Requests whose address contains `part`, once every transfer asked for so far has been recorded.
    std::vector<gxtest::RecordedRequest> requestsTo(const std::string& part) {
        return qmtest::requestsTo(m_http, part);
    }

    // Goes through the same handler as a real order reply, so it sets the current order and may
    // call the host. It carries no WeChat data; whether the payment becomes pending depends on the
    // answer scripted for the host.
    void orderCreated(int orderId, int payWay = PayHandle::PAY_WX) {
        deliver(20, R"({"ErrorCode":0,"PropID":3,"PayWay":)" + std::to_string(payWay) + R"(,"OrderID":)" +
                        std::to_string(orderId) + "}");
    }

    // A member, so it is in place before SetUp runs and lasts through TearDown.
    gxtest::FakeHttp m_http;
    PayHandle* pay = nullptr;
};

// The overlay timers and the pending payment are independent. Time hides the overlay twice, but
// only an answer from the host ends the pending state, which is why it still holds after two
// minutes.
TEST_F(PayTest, APurchaseAsksForAnOrderAndTheOverlayGoesAfter30AndAgainAfter60Seconds) {
    // Scripted before the order reply, since the host's answer to this call decides whether the
    // payment counts as pending.
    m_host.scriptBool(host::Call::RechargeWX, true);
    pay->payRequest(3, PayHandle::PAY_WX);
    EXPECT_EQ(m_loading, std::vector<bool>{true});
    const auto sent = requestsTo("/api/CreateOrder");
    ASSERT_EQ(sent.size(), 1u);
    // payWay=1 is PAY_WX, the same number that the reply sends back as PayWay.
    EXPECT_EQ(sent[0].url, "http://127.0.0.1:9/api/CreateOrder?userID=777001&sessionID=" +
                               std::string(kDigest) + "&propID=3&payWay=1&channelID=20003");

    // The host's payment screen is open (pending), yet the overlay goes by time.
    orderCreated(1001);
    EXPECT_TRUE(pay->isPayPending());
    m_stage.advance(29.9);
    EXPECT_EQ(m_loading, std::vector<bool>{true});
    // The clock now stands at 30.1 s, just past the first hide; the next step takes it to 60.1 s,
    // past the second.
    m_stage.advance(0.2);
    EXPECT_EQ(m_loading, (std::vector<bool>{true, false}));
    m_stage.advance(30);
    EXPECT_EQ(m_loading, (std::vector<bool>{true, false, false}));
    // Up to 120.1 s no further hide is recorded, so the overlay timers do not repeat.
    m_stage.advance(60);
    EXPECT_EQ(m_loading.size(), 3u);
    EXPECT_TRUE(pay->isPayPending());
}

// Covers the order reply by payment way and outcome. A payment is pending only if ErrorCode is 0
// and the host agrees to start. A refusal by the server or by the host hides the overlay, while
// the iOS rows leave it as it is and make no recharge call.
TEST_F(PayTest, OrderRepliesHandTheRightTextsToTheHost) {
    struct Case {
        const char* name;
        std::string reply;
        bool hostStarts;
        host::Call call;
        std::vector<std::string> args; // empty: the host is not called
        bool pending;
        std::vector<bool> loading;
        std::vector<std::string> banners;
    };
    // A WeChat reply without its data object still calls the host, with each of the seven texts
    // empty. Their order is appid, noncestr, package, partnerid, sign, timestamp, prepayid.
    const std::vector<std::string> sevenEmpty(7, "");
    // The two replies nest the same key names the opposite way: WeChat's fields sit in an object
    // called date, whereas Alipay's single text is the date inside an object called noncestr. A
    // reply that lacks ErrorCode is treated as refused and its ErrorMsg is shown.
    const Case cases[] = {
        {"WeChatWithItsData",
         R"({"ErrorCode":0,"PropID":3,"PayWay":1,"OrderID":1001,"date":{"appid":"wx1","noncestr":"n",
             "package":"Sign=WXPay","partnerid":"p","sign":"s","timestamp":"1700000000","prepayid":"pre"}})",
         true,
         host::Call::RechargeWX,
         {"wx1", "n", "Sign=WXPay", "p", "s", "1700000000", "pre"},
         true,
         {},
         {}},
        {"WeChatWithoutDate",
         R"({"ErrorCode":0,"PropID":3,"PayWay":1,"OrderID":1001})",
         true,
         host::Call::RechargeWX,
         sevenEmpty,
         true,
         {},
         {}},
        {"WeChatRefusedByTheHost",
         R"({"ErrorCode":0,"PropID":3,"PayWay":1,"OrderID":1001})",
         false,
         host::Call::RechargeWX,
         sevenEmpty,
         false,
         {false},
         {}},
        {"Alipay",
         R"({"ErrorCode":0,"PropID":3,"PayWay":2,"OrderID":1001,"noncestr":{"date":"signed-order"}})",
         true,
         host::Call::RechargeAli,
         {"signed-order"},
         true,
         {},
         {}},
        {"AlipayRefusedByTheHost",
         R"({"ErrorCode":0,"PropID":3,"PayWay":2,"OrderID":1001})",
         false,
         host::Call::RechargeAli,
         {""},
         false,
         {false},
         {}},
        {"Refused",
         R"({"ErrorCode":5,"ErrorMsg":"Shop closed","PayWay":1,"OrderID":1001})",
         true,
         host::Call::RechargeWX,
         {},
         false,
         {false},
         {"Shop closed"}},
        {"WithoutErrorCode",
         R"({"ErrorMsg":"odd","PayWay":1,"OrderID":1001})",
         true,
         host::Call::RechargeWX,
         {},
         false,
         {false},
         {"odd"}},
        {"IosUnknownItem",
         R"({"ErrorCode":0,"PropID":99,"PayWay":3,"OrderID":1001})",
         true,
         host::Call::RechargeWX,
         {},
         false,
         {},
         {"该商品暂时无法购买"}},
        {"IosKnownItem",
         R"({"ErrorCode":0,"PropID":3,"PayWay":3,"OrderID":1001})",
         true,
         host::Call::RechargeWX,
         {},
         false,
         {},
         {}},
    };
    tagShopItem item;
    // This one item makes PropID 3 a known product for the iOS rows, while 99 finds nothing and
    // brings up the banner.
    item.ID = 3;
    std::strcpy(item.IosName, "com.example.gold100");
    state()->m_ShopList.push_back(item);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so the records of the previous row must go before the next
        // reply is delivered.
        m_host.clearCalls();
        m_loading.clear();
        m_banners.clear();
        m_host.scriptBool(host::Call::RechargeWX, c.hostStarts);
        m_host.scriptBool(host::Call::RechargeAli, c.hostStarts);
        deliver(20, c.reply);
        const auto calls = m_host.callsOf(c.call);
        // No arguments at all means that neither recharge call was made, and the row's call field
        // is then irrelevant. A list with one empty text, as for the refused Alipay order, still
        // expects one call.
        if (c.args.empty()) {
            EXPECT_TRUE(m_host.callsOf(host::Call::RechargeWX).empty());
            EXPECT_TRUE(m_host.callsOf(host::Call::RechargeAli).empty());
        } else {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].args, c.args);
        }
        EXPECT_EQ(pay->isPayPending(), c.pending);
        EXPECT_EQ(m_loading, c.loading);
        EXPECT_EQ(m_banners, c.banners);
        pay->payCallBack(1); // back to idle
    }
    // Ending the pending state does not forget the order: its id is still needed afterwards by
    // result polls and receipts.
    EXPECT_EQ(pay->currentOrderId(), "1001");
}

// A non-zero host result ends the payment without a single poll. A later 0 for the same order
// starts the polling, which asks at 0.1 s and then every 5 s, six times in all when no answer
// comes.
TEST_F(PayTest, APaidOrderIsPolledAtFiveSecondStepsSixTimesAndAFailureIsNotPolled) {
    orderCreated(1001);
    pay->payCallBack(7); // cancelled
    EXPECT_FALSE(pay->isPayPending());
    m_stage.advance(30);
    EXPECT_TRUE(requestsTo("QueryOrderResult").empty());

    pay->payCallBack(0);
    const double marks[] = {0.1, 5.1, 10.1, 15.1, 20.1, 25.1};
    double now = 0;
    for (size_t i = 0; i < 6; ++i) {
        // Each round stops 0.05 s before the mark and then 0.05 s after it. For the second mark
        // now is 0.15, so the step is 5.1 - 0.05 - 0.15 = 4.9, reaching 5.05 s; the next 0.1 s
        // crosses 5.1.
        m_stage.advance(marks[i] - 0.05 - now);
        EXPECT_EQ(requestsTo("QueryOrderResult").size(), i) << "before " << marks[i];
        m_stage.advance(0.1);
        now = marks[i] + 0.05;
        EXPECT_EQ(requestsTo("QueryOrderResult").size(), i + 1) << "after " << marks[i];
    }
    // Six polls are the limit, so another 30 s must not bring a seventh.
    m_stage.advance(30);
    const auto polls = requestsTo("QueryOrderResult");
    ASSERT_EQ(polls.size(), 6u);
    EXPECT_EQ(polls[0].url, "http://127.0.0.1:9/api/QueryOrderResult?userID=777001&sessionID=" +
                                std::string(kDigest) + "&orderID=1001&channelID=20003");
}

// The second paid order does not start a fresh set of six. It continues the count already running,
// and the polls still to come ask for the new current order.
TEST_F(PayTest, ASecondPurchaseTakesOverTheRemainingPolls) {
    orderCreated(1001);
    pay->payCallBack(0);
    m_stage.advance(6); // polls at 0.1 and 5.1
    // Each poll goes out on its own worker: the first order's are seen before the second order polls.
    ASSERT_TRUE(m_http.waitForRequests("QueryOrderResult", 2));
    orderCreated(1002);
    pay->payCallBack(0);
    m_stage.advance(40);
    const auto polls = requestsTo("QueryOrderResult");
    // Two polls for 1001 plus the remaining four for 1002 make 6; a restarted count would give 2 +
    // 6 = 8.
    ASSERT_EQ(polls.size(), 6u);
    for (size_t i = 0; i < polls.size(); ++i)
        EXPECT_NE(polls[i].url.find(i < 2 ? "orderID=1001" : "orderID=1002"), std::string::npos) << i;
}

// An error in the result reply leaves score, boxes and notifications alone. An ErrorCode of 0
// shows the message, stores the amounts, ends the polling and posts a notification.
TEST_F(PayTest, ACreditedOrderSetsScoreAndTicketsStopsPollingAndTellsTheLobby) {
    Posted posted;
    orderCreated(1001);
    pay->payCallBack(0);
    // One second lets the poll at 0.1 s go out while the one at 5.1 s is still to come.
    m_stage.advance(1);
    deliver(21, R"({"ErrorCode":3})"); // not paid yet
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(posted.heard.empty());

    deliver(21, R"({"ErrorCode":0,"SucessMsg":"Thank you","CurrScore":-5,"CurrModel":12})");
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Thank you");
    EXPECT_EQ(m_boxes[0].style, 101);
    EXPECT_EQ(state()->m_UserData.lScore, -5);
    EXPECT_EQ(state()->m_UserData.dwTickets, 12u);
    // The lobby form of the news. With the own user in a room the same reply posts "5/10" instead.
    EXPECT_EQ(posted.heard, std::vector<std::string>{"3/3"});
    m_stage.advance(40);
    // Still the single poll from 0.1 s: the credited reply cancelled the five that were left.
    EXPECT_EQ(requestsTo("QueryOrderResult").size(), 1u);

    // The score is a 32-bit number, taken with its sign.
    deliver(21, R"({"ErrorCode":0,"CurrScore":4294967295,"CurrModel":1})");
    // 4294967295 is 0xFFFFFFFF, which is -1 when its 32 bits are read as a signed number.
    EXPECT_EQ(state()->m_UserData.lScore, -1);
}

// With the own user in the room map and a game link open, the credited reply stores the score as
// before but also sends a request over that link, and its notification differs from the lobby's.
TEST_F(PayTest, ACreditedOrderInARoomAsksTheGameServerForTheScore) {
    qmtest::ScriptedServer server;
    ASSERT_TRUE(TCPSocketManager::getInstance()->Connect(2, "127.0.0.1", server.port()));
    // The server must have accepted the link before the reply is delivered, because the request is
    // later read from that session.
    ASSERT_TRUE(server.waitForSessions(1));
    tagUserInfo me = statetest::roomUser(kMe, 4, 1, 2);
    state()->m_RoomUserMap[kMe] = me;

    Posted posted;
    deliver(21, R"({"ErrorCode":0,"SucessMsg":"ok","CurrScore":500,"CurrModel":0})");
    EXPECT_EQ(posted.heard, std::vector<std::string>{"5/10"});
    qmtest::ProtoMessage m;
    ASSERT_TRUE(server.session().expect(1, 4, &m));
    EXPECT_EQ(m.data.size(), 82u);
    EXPECT_EQ(state()->m_UserData.lScore, 500);
    // The socket manager is a singleton, so the link is closed here, before the scripted server
    // goes out of scope, and does not reach into the next test.
    TCPSocketManager::getInstance()->Disconnect(2);
}

TEST_F(PayTest, TheHostsCallbackReachesTheHandlerThroughItsEntryPoint) {
    // Registration has to come before the host's call, or the call would have no handler to reach.
    PayHandle::registerEntryPoint();
    orderCreated(1001);
    m_host.scriptBool(host::Call::RechargeWX, true);
    orderCreated(1001);
    ASSERT_TRUE(pay->isPayPending());
    Java_app_JaveToC_payCallback(host::jni::env(), nullptr, 0);
    // Runs the queued tasks before the handler is examined, so that a result passed on through the
    // main queue has arrived.
    gx::runPostedTasks();
    EXPECT_FALSE(pay->isPayPending());
    // Enough for the poll at 0.1 s: the 0 given to the entry point counts as paid, just as in
    // payCallBack(0).
    m_stage.advance(0.2);
    EXPECT_EQ(requestsTo("QueryOrderResult").size(), 1u);
}

TEST_F(PayTest, AReceiptIsStoredAsDataAndSentEncoded) {
    // The quote would break out of an SQL text built by joining strings, and the & would begin a
    // second Receipt field in an unencoded form body. The receipt has to survive both unchanged.
    const std::string receipt = "'; drop table ios_order; --\"&Receipt=x";
    // Makes 1001 the current order; the iOS result names no order itself, and the receipt is
    // stored under this id.
    orderCreated(1001, PayHandle::PAY_IOS);
    pay->IOS_payCallBack(0, receipt);
    EXPECT_EQ(m_loading, std::vector<bool>{false});
    const auto rows = pay->IOS_ReadOrders();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].first, "1001");
    EXPECT_EQ(rows[0].second, receipt);

    const auto sent = requestsTo("SubmitiOSReceipt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, gx::HttpRequest::Method::Post);
    // The receipt travels in the body of a POST, so the address carries no query.
    EXPECT_EQ(sent[0].url, "http://127.0.0.1:9/api/SubmitiOSReceipt");
    EXPECT_EQ(sent[0].body,
              "UserID=777001&OrderID=1001&SessionID=FRIEND-SESSION&Receipt=" + UrlEncode(receipt));

    // The database file holds the table and the receipt as written.
    sqlite3* db = nullptr;
    // A second connection reads the file itself, so the check does not depend on the handler's own
    // way of reading.
    ASSERT_EQ(sqlite3_open((dir() + "IosOrderSave.db").c_str(), &db), SQLITE_OK);
    char** table = nullptr;
    int rowCount = 0, columns = 0;
    ASSERT_EQ(sqlite3_get_table(db, "select receipt from ios_order", &table, &rowCount, &columns, nullptr),
              SQLITE_OK);
    ASSERT_EQ(rowCount, 1);
    // sqlite3_get_table puts the column names first: table[0] is the heading and table[1] the
    // first row's value.
    EXPECT_EQ(std::string(table[1]), receipt);
    sqlite3_free_table(table);
    sqlite3_close(db);
}

// Any answer to a receipt, good or bad, takes it out of the store, so that it is not submitted
// again. Only ErrorCode 0 goes on to ask for the order's result. The answer gives the id as a
// number, while the store is keyed by text.
TEST_F(PayTest, AnsweredReceiptsAreRemovedInAnyCaseAndOnlyAcceptedOnesArePolled) {
    pay->IOS_InsertOrder("1001", "r1");
    pay->IOS_InsertOrder("1002", "r2");
    deliver(22, R"({"ErrorCode":4,"ErrorMsg":"Bad receipt","OrderID":1001})");
    EXPECT_EQ(m_banners, std::vector<std::string>{"Bad receipt"});
    ASSERT_EQ(pay->IOS_ReadOrders().size(), 1u);
    // Long enough to cross the 0.1 s at which a first poll would have gone out.
    m_stage.advance(1);
    EXPECT_TRUE(requestsTo("QueryOrderResult").empty());

    // Polls ask for the current order, so 1002 is made current before its receipt is accepted.
    orderCreated(1002, PayHandle::PAY_IOS);
    deliver(22, R"({"ErrorCode":0,"OrderID":1002})");
    EXPECT_TRUE(pay->IOS_ReadOrders().empty());
    m_stage.advance(1);
    EXPECT_EQ(requestsTo("QueryOrderResult").size(), 1u);
}

// Whatever damage is found, no receipt is offered from it, and the next one is kept.
TEST_F(PayTest, ADamagedReceiptStoreIsSetAsideAndStartedAnew) {
    const std::string path = dir() + PayHandle::kDatabaseName;
    for (const qmtest::DamagedStoreCase& damage : qmtest::damagedStoreCases()) {
        SCOPED_TRACE(damage.name);
        // Closed first, so that the next operation opens the file anew and meets the damage
        // instead of working on over an open connection.
        pay->CloseDB();
        damage.make(path, "ios_order");
        // Taken before the handler touches the file, to be compared with what is set aside.
        const std::string before = qmtest::fileBytes(path);
        qmtest::LogLines log;
        // This read is the first operation to open the damaged file. It gives no rows, and the
        // insert after it already works on the new store.
        EXPECT_TRUE(pay->IOS_ReadOrders().empty());
        EXPECT_TRUE(pay->IOS_InsertOrder("1001", "r1"));
        const std::vector<std::pair<std::string, std::string>> kept = {{"1001", "r1"}};
        EXPECT_EQ(pay->IOS_ReadOrders(), kept);
        qmtest::expectSetAside(path, before, log);
    }
}

// Each tick submits one receipt, the oldest, rather than the whole store. The timer stops itself
// once a tick finds nothing to send.
TEST_F(PayTest, TheResubmissionTimerOffersTheOldestReceiptUntilNoneIsLeft) {
    pay->IOS_InsertOrder("1001", "r1");
    pay->IOS_InsertOrder("1002", "r2");
    pay->startResubmitTimer(10);
    m_stage.advance(10.1);
    auto sent = requestsTo("SubmitiOSReceipt");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].body.find("OrderID=1001"), std::string::npos);

    // No answer is delivered in this test, so the receipts are removed by hand as an answer would
    // do.
    pay->IOS_RemoveOrder("1001");
    pay->IOS_RemoveOrder("1002");
    m_stage.advance(10);
    // The tick at 20 s found an empty store and unscheduled the timer.
    EXPECT_FALSE(m_stage.scheduler().isScheduled(PayHandle::kResubmitKey, pay));
    m_stage.advance(30);
    EXPECT_EQ(requestsTo("SubmitiOSReceipt").size(), 1u);
}

// Results 1 and 2 each have a text of their own, while 9 has none and shows no banner, so three
// calls leave two. None of them stores a receipt.
TEST_F(PayTest, IosResultsOtherThanBoughtShowTheirTexts) {
    pay->IOS_payCallBack(1, "");
    pay->IOS_payCallBack(2, "");
    pay->IOS_payCallBack(9, "");
    EXPECT_EQ(m_banners, (std::vector<std::string>{"购买失败", "未找到该商品"}));
    EXPECT_TRUE(pay->IOS_ReadOrders().empty());
}

} // namespace
