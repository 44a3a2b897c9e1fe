// Both sessions against the scripted login server and friend service on 127.0.0.1: logon, guest
// registration, failure, the lists, the friend service's session and list, and the one friend-service
// connection that survives downs, relogins and logouts.
#include "core/net/net_plaza.h"
#include "tests/sessions/session_fixture.h"

namespace {

using namespace sessiontest;
using namespace std::chrono_literals;

constexpr uint32_t kBob = 2002;
constexpr uint32_t kCarol = 3003;

std::vector<qmtest::FriendRow> someFriends(size_t n) {
    std::vector<qmtest::FriendRow> rows;
    for (size_t i = 0; i < n; ++i)
        rows.push_back({kBob + uint32_t(i), "friend" + std::to_string(i), uint16_t(i), 0, 0, 0, 0});
    return rows;
}

// A port with nothing listening on it: the friend service is down.
uint16_t closedPort() {
    qmtest::ScriptedServer probe;
    return probe.port();
}

class Loopback : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        m_login.addAccount("alice", kDigest, alice());
        m_login.setLists({{3, "斗地主", "landlord", 1}, {1, "牛牛", "niuniu", 2}},
                         {{104, 0, 10, 9001, 5, 100, "127.0.0.1", "first name", ""},
                          {104, 1, 11, 9002, 0, 100, "127.0.0.1", "other", ""},
                          {104, 0, 10, 9003, 6, 100, "127.0.0.1", "second name", ""}});
        state()->m_strFriendServiceIP = "127.0.0.1";
    }

    // Logs on as alice over a fresh socket 1 and waits for the logon to finish.
    void logOn() {
        const size_t finished = count(2, 0);
        state()->m_strRememberAccount = "alice";
        state()->m_strRememberPassword = kDigest;
        ASSERT_TRUE(sockets()->Connect(1, "127.0.0.1", m_login.port()));
        ASSERT_EQ(net_plaza::LogonAccounts("alice", kDigest), 1);
        ASSERT_TRUE(runUntil([&] { return count(2, 0) > finished; }));
    }
    bool waitForSession() {
        return runUntil([&] {
            return state()->m_strFriendSession == qmtest::FriendServer::sessionFor(kUserId) &&
                   !FriendReconnect::getInstance()->IsBusy();
        });
    }

    qmtest::LoginServer m_login;
};

TEST_F(Loopback, AccountLogonFillsTheStateClosesTheLoginLinkAndOpensTheFriendService) {
    qmtest::FriendServer service;
    service.addUser(kDigest, alice());
    service.setFriends(someFriends(3), 3);
    state()->m_nFriendServicePort = service.port();

    logOn();

    const auto logons = m_login.logons();
    ASSERT_EQ(logons.size(), 1u);
    EXPECT_EQ(logons[0].channel, 20003u);
    EXPECT_EQ(logons[0].account, "alice");
    EXPECT_EQ(logons[0].password, kDigest);
    EXPECT_EQ(logons[0].machine, state()->GetMachineID());

    EXPECT_EQ(state()->m_UserData.dwUserID, kUserId);
    EXPECT_STREQ(state()->m_UserData.szNickName, "小明");
    ASSERT_EQ(state()->m_GameKindList.size(), 2u);
    EXPECT_STREQ(state()->m_GameKindList[1].szFirstText, "牛牛");
    // The duplicate server id replaced the first record.
    ASSERT_EQ(state()->m_GameServerMap.size(), 2u);
    EXPECT_STREQ(state()->m_GameServerMap.at(10).szServerName, "second name");
    EXPECT_EQ(+state()->m_GameServerMap.at(10).wServerPort, 9003);
    EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), "alice");

    // Finishing closed socket 1.
    EXPECT_EQ(sockets()->GetSocketStatus(1), 0);
    EXPECT_TRUE(m_login.server().session().waitPeerClosed());

    // The friend service got the session request with the own logon, and the list request with the
    // session it gave.
    ASSERT_TRUE(waitForSession());
    ASSERT_TRUE(runUntil([&] { return state()->m_FriendMap.size() == 3; }));
    const auto requests = service.sessionRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].channel, 20003u);
    EXPECT_EQ(requests[0].userId, kUserId);
    EXPECT_EQ(requests[0].password, kDigest);
    EXPECT_EQ(requests[0].machine, state()->GetMachineID());
    const auto lists = service.friendListRequests();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].userId, kUserId);
    EXPECT_EQ(lists[0].session, qmtest::FriendServer::sessionFor(kUserId));
    EXPECT_EQ(service.server().sessionCount(), 1u);

    // A chat from a stranger is dropped, one from a friend kept, in the order they came.
    service.session().send(5, 102,
                           qmtest::friendChatRecord("x", kCarol + 100, kCarol + 100, 0, 1001, "spam"));
    service.session().send(5, 102, qmtest::friendChatRecord("x", kBob, kBob, 0, 1001, "hello"));
    ASSERT_TRUE(runUntil([&] { return state()->m_ChatRecordMap.count(kBob) == 1; }));
    EXPECT_EQ(state()->m_ChatRecordMap.size(), 1u);
    EXPECT_STREQ(state()->m_ChatRecordMap.at(kBob).front().szContent, "hello");
    EXPECT_EQ(count(7, 0), 1u);
}

TEST_F(Loopback, GuestRegistration) {
    qmtest::LogonUser guest = alice();
    guest.userId = 5005;
    guest.nick = "游客5005";
    m_login.setGuest(guest);
    state()->m_nFriendServicePort = 0;
    const std::string machine = state()->GetMachineID();
    state()->m_strRememberAccount = "";
    state()->m_strRememberPassword = machine;

    ASSERT_TRUE(sockets()->Connect(1, "127.0.0.1", m_login.port()));
    ASSERT_EQ(net_plaza::RegisterAccounts(machine.c_str()), 1);
    ASSERT_TRUE(runUntil([&] { return count(2, 0) == 1; }));

    const auto registrations = m_login.registrations();
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].channel, 20003u);
    EXPECT_EQ(registrations[0].plazaVersion, 0x06070003u);
    EXPECT_EQ(registrations[0].machine, machine);
    EXPECT_EQ(registrations[0].text, machine);
    EXPECT_EQ(registrations[0].machineAgain, machine);
    EXPECT_EQ(std::vector<int>(registrations[0].flags, registrations[0].flags + 3),
              (std::vector<int>{1, 0, 1}));

    EXPECT_EQ(state()->m_UserData.dwUserID, 5005u);
    EXPECT_STREQ(state()->m_UserData.szNickName, "游客5005");
    EXPECT_STREQ(state()->m_UserData.szPassword, machine.c_str());
    // No friend service configured: none is connected.
    EXPECT_FALSE(FriendReconnect::getInstance()->IsBusy());
    EXPECT_EQ(sockets()->GetSocketStatus(3), 0);
}

TEST_F(Loopback, LogonFailureClosesTheLinkAndForgetsTheLogon) {
    m_login.setFailureText("密码错误");
    gx::Settings::instance().setStringForKey("ACCOUNTS", "alice");
    gx::Settings::instance().setProtectedStringForKey("PASSWORD", "stale");
    ASSERT_TRUE(sockets()->Connect(1, "127.0.0.1", m_login.port()));
    ASSERT_EQ(net_plaza::LogonAccounts("alice", "ffffffffffffffffffffffffffffffff"), 1);
    ASSERT_TRUE(runUntil([&] { return count(2, 1) == 1; }));

    EXPECT_EQ(m_recorder.seen.back().text, "密码错误");
    EXPECT_EQ(sockets()->GetSocketStatus(1), 0);
    EXPECT_TRUE(m_login.server().session().waitPeerClosed());
    EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), "");
    EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"), "");
    EXPECT_EQ(state()->m_UserData.dwUserID, 0u);
    EXPECT_EQ(count(2, 0), 0u);
}

TEST_F(Loopback, FriendListInThreePartsIsVisibleOnlyWhenComplete) {
    qmtest::FriendServer service;
    service.addUser(kDigest, alice());
    service.setFriends(someFriends(6), 3, /*manual=*/true);
    state()->m_nFriendServicePort = service.port();
    logOn();
    ASSERT_TRUE(runUntil([&] { return service.friendListRequests().size() == 1; }));

    for (int part = 0; part < 3; ++part)
        service.sendFriendPart(service.session(), part);
    ASSERT_TRUE(runUntil([&] { return state()->m_FriendRecvMap.size() == 6; }));
    EXPECT_TRUE(state()->m_FriendMap.empty());
    EXPECT_EQ(count(4, 2), 0u);

    service.sendFriendListEnd(service.session());
    ASSERT_TRUE(runUntil([&] { return count(4, 2) == 1; }));
    EXPECT_EQ(state()->m_FriendMap.size(), 6u);
}

TEST_F(Loopback, FriendServiceDownThenUpAcrossTwoLogonsLeavesOneConnection) {
    const uint16_t port = closedPort();
    state()->m_nFriendServicePort = port;

    logOn();
    // Let a few attempts fail against the closed port.
    settle(1.5);
    EXPECT_TRUE(FriendReconnect::getInstance()->IsBusy());
    logOn();
    settle(1.2);

    qmtest::FriendServer service(port);
    service.addUser(kDigest, alice());
    ASSERT_TRUE(waitForSession());
    // Any second connector would have connected within its retry interval by now.
    settle(2.5);

    EXPECT_EQ(service.server().sessionCount(), 1u);
    EXPECT_EQ(service.sessionRequests().size(), 1u);
    EXPECT_EQ(service.liveSessions(), 1u);
    EXPECT_EQ(service.friendListRequests().size(), 1u);
}

TEST_F(Loopback, RelogonWhileConnectedMakesAFreshConnection) {
    qmtest::FriendServer service;
    service.addUser(kDigest, alice());
    state()->m_nFriendServicePort = service.port();
    logOn();
    ASSERT_TRUE(waitForSession());
    logOn();
    ASSERT_TRUE(runUntil([&] { return service.sessionRequests().size() == 2; }));
    ASSERT_TRUE(waitForSession());
    settle(1.5);
    EXPECT_EQ(service.server().sessionCount(), 2u);
    // The server's reader marks the old session closed when it next runs, however late that is.
    EXPECT_TRUE(service.server().session(0).waitPeerClosed());
    EXPECT_EQ(service.liveSessions(), 1u);
}

TEST_F(Loopback, LostFriendServiceIsReconnectedOnceWhileLoggedOn) {
    qmtest::FriendServer service;
    service.addUser(kDigest, alice());
    state()->m_nFriendServicePort = service.port();
    logOn();
    ASSERT_TRUE(waitForSession());
    // The login link's own end is reported as it comes, which may be later than the logon: what is
    // counted below is what the friend service's loss brings.
    ASSERT_TRUE(runUntil([&] { return sockets()->GetSocketStatus(1) == 0; }));
    settle(0.2);
    const size_t reported = count(2, 2);

    service.session().close();
    ASSERT_TRUE(runUntil([&] { return service.sessionRequests().size() == 2; }, 8.0));
    ASSERT_TRUE(waitForSession());
    settle(2.5);
    EXPECT_EQ(service.server().sessionCount(), 2u);
    // The server's reader marks the session it closed as closed when it next runs, however late that is.
    EXPECT_TRUE(service.server().session(0).waitPeerClosed());
    EXPECT_EQ(service.liveSessions(), 1u);
    // Logged on, a lost link is mended, not reported.
    EXPECT_EQ(count(2, 2), reported);
}

TEST_F(Loopback, LogoutCancelsTheReconnection) {
    const uint16_t port = closedPort();
    state()->m_nFriendServicePort = port;
    logOn();
    settle(0.3);
    ASSERT_TRUE(FriendReconnect::getInstance()->IsBusy());

    friends()->CancelReconnect();
    EXPECT_FALSE(FriendReconnect::getInstance()->IsBusy());
    qmtest::FriendServer service(port);
    settle(2.0);
    EXPECT_EQ(service.server().sessionCount(), 0u);
    EXPECT_EQ(sockets()->GetSocketStatus(3), 0);
}

} // namespace
