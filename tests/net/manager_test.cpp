// The socket manager on loopback against the scripted server: the receive thread's splitting,
// keep-alive, drops and the dispatcher's delivery rules.
#include <gtest/gtest.h>

#include "engine/stage.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include "tests/net/net_fixture.h"
#include "tests/support/test_stage.h"

namespace {

using namespace nettest;

// Never destroyed: the receive thread may read it right up to the end of the process.
ManualClock& testClock() {
    static ManualClock* const clock = new ManualClock();
    return *clock;
}

class Manager : public ::testing::Test {
protected:
    void SetUp() override {
        netproto::setNetClock(&testClock());
        manager()->register_Handler(id, &first);
    }
    void TearDown() override {
        manager()->Disconnect(id);
        dispatchUntil([] { return queuedItems() == 0; });
        netproto::setNetClock(nullptr);
    }

    // Connects the test's socket id and sends the opening packet that gives the server its key.
    void open(uint64_t* connection = nullptr) {
        size_t sessions = server.sessionCount() + 1;
        ASSERT_TRUE(manager()->Connect(id, "127.0.0.1", server.port(), connection));
        ASSERT_TRUE(server.waitForSessions(sessions));
        ASSERT_EQ(manager()->SendData(id, 1, 1), 1);
        ASSERT_TRUE(server.session().expect(1, 1));
    }
    qmtest::ServerSession& session() { return server.session(); }

    size_t count(const std::string& what) {
        size_t n = 0;
        for (const Event& e : log)
            n += e.what == what;
        return n;
    }
    std::vector<std::pair<uint16_t, uint16_t>> reads() {
        std::vector<std::pair<uint16_t, uint16_t>> r;
        for (const Event& e : log)
            if (e.what == "read") r.push_back({e.main, e.sub});
        return r;
    }
    // Runs the dispatcher for a short while, for checks that something does NOT arrive.
    void settle() {
        dispatchUntil([] { return false; }, 100ms);
    }

    int id = freshSocketId();
    std::vector<Event> log;
    RecordingHandler first{log, "first"};
    qmtest::ScriptedServer server;
};

TEST_F(Manager, SplitsJoinedPacketsAndJoinsSplitOnes) {
    open();
    auto a = session().encode(10, 1, {1});
    auto b = session().encode(10, 2, {2, 2});
    std::vector<uint8_t> both = a;
    both.insert(both.end(), b.begin(), b.end());
    session().sendRaw(both);
    ASSERT_TRUE(dispatchUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(reads(), (std::vector<std::pair<uint16_t, uint16_t>>{{10, 1}, {10, 2}}));
    EXPECT_EQ(log[1].data, (std::vector<uint8_t>{2, 2}));

    std::vector<uint8_t> payload(21);
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = uint8_t(i * 13);
    auto c = session().encode(10, 3, payload);
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        session().sendRaw({c[i]});
        std::this_thread::sleep_for(1ms);
    }
    settle();
    EXPECT_EQ(log.size(), 2u) << "delivered before the packet was whole";
    session().sendRaw({c.back()});
    ASSERT_TRUE(dispatchUntil([&] { return log.size() == 3; }));
    EXPECT_EQ(log[2].sub, 3);
    EXPECT_EQ(log[2].data, payload);
    EXPECT_EQ(manager()->GetSocketStatus(id), 2);
}

TEST_F(Manager, KeepAliveIsEchoedAndOtherMainZeroDropped) {
    open();
    session().sendKeepAlive({7, 8, 9});
    qmtest::ProtoMessage echo;
    ASSERT_TRUE(session().expect(0, 1, &echo));
    EXPECT_EQ(echo.data, (std::vector<uint8_t>{7, 8, 9}));

    session().send(0, 2, {1});
    session().send(10, 9);
    ASSERT_TRUE(dispatchUntil([&] { return !log.empty(); }));
    settle();
    EXPECT_EQ(reads(), (std::vector<std::pair<uint16_t, uint16_t>>{{10, 9}}));
    EXPECT_FALSE(session().next(50ms)) << "main 0 sub 2 is not answered";
}

TEST_F(Manager, ImpossibleHeadersGiveExactlyOneShut) {
    struct Case {
        const char* name;
        std::vector<uint8_t> header;
    };
    const Case cases[] = {
        {"kind byte 6", {6, 0, 8, 0, 0, 0, 0, 0}},
        {"size 7", {5, 0, 7, 0, 0, 0, 0, 0}},
        {"size 16385", {5, 0, 0x01, 0x40, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        open();
        session().sendRaw(c.header);
        ASSERT_TRUE(dispatchUntil([&] { return count("shut") == 1; }));
        EXPECT_TRUE(session().waitPeerClosed());
        settle();
        EXPECT_EQ(count("shut"), 1u);
        EXPECT_EQ(count("read"), 0u);
        EXPECT_EQ(manager()->GetSocketStatus(id), 0);
    }
}

TEST_F(Manager, SilenceDropsTheLinkAfterFifteenSecondsButKeepAlivesHoldIt) {
    open();
    for (int i = 0; i < 4; ++i) {
        session().sendKeepAlive();
        ASSERT_TRUE(session().expect(0, 1));
        testClock().advance(5);
    }
    settle();
    EXPECT_EQ(count("shut"), 0u) << "keep-alives every 5 s keep the link";
    EXPECT_EQ(manager()->GetSocketStatus(id), 2);

    testClock().advance(10); // 15 s since the last byte: still allowed
    settle();
    EXPECT_EQ(count("shut"), 0u);
    testClock().advance(1);
    ASSERT_TRUE(dispatchUntil([&] { return count("shut") == 1; }));
    EXPECT_EQ(manager()->GetSocketStatus(id), 0);
    EXPECT_TRUE(session().waitPeerClosed());
}

TEST_F(Manager, DisconnectDropsQueuedMessagesButNotClosedItems) {
    open();
    session().send(10, 1);
    ASSERT_TRUE(qmtest::waitFor([] { return queuedItems() == 1; }));
    manager()->Disconnect(id);
    settle();
    EXPECT_TRUE(log.empty()) << "a message queued before Disconnect is not delivered";

    open();
    session().close();
    ASSERT_TRUE(qmtest::waitFor([&] { return queuedItems() == 1 && manager()->GetSocketStatus(id) == 0; }));
    manager()->Disconnect(id);
    settle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].what, "shut") << "the closed item still arrives";
}

// The server closed the link, its last message and the shut are queued, and the client closes that link
// itself before the dispatcher ran (a room left, a reconnection given up): the message is not handled
// afterwards, the shut still is. Closed by id and by the connection Connect named.
TEST_F(Manager, ClosingALinkTheServerClosedDropsItsUnreadMessagesButNotItsShut) {
    for (const bool byConnection : {false, true}) {
        SCOPED_TRACE(byConnection ? "DisconnectConnection" : "Disconnect");
        log.clear();
        uint64_t connection = 0;
        open(&connection);
        ASSERT_NE(connection, 0u);
        session().send(10, 3, {7});
        session().close();
        ASSERT_TRUE(qmtest::waitFor([&] { return queuedItems() == 2 && manager()->GetSocketStatus(id) == 0; }));
        if (byConnection)
            manager()->DisconnectConnection(connection);
        else
            manager()->Disconnect(id);
        EXPECT_EQ(queuedItems(), 1u);
        settle();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].what, "shut");
    }
}

TEST_F(Manager, ServersLastWordsArriveBeforeItsShutButNeverOnANewConnection) {
    open();
    session().send(10, 2, {42});
    session().close();
    ASSERT_TRUE(dispatchUntil([&] { return log.size() == 2; }));
    EXPECT_EQ(log[0].what, "read");
    EXPECT_EQ(log[0].data, (std::vector<uint8_t>{42}));
    EXPECT_EQ(log[1].what, "shut");

    log.clear();
    open();
    session().send(10, 3);
    session().close();
    ASSERT_TRUE(qmtest::waitFor([] { return queuedItems() == 2; }));
    open(); // a new connection under the same id before the dispatcher ran
    session().send(10, 4);
    ASSERT_TRUE(dispatchUntil([&] { return count("read") == 1; }));
    EXPECT_EQ(reads(), (std::vector<std::pair<uint16_t, uint16_t>>{{10, 4}}))
        << "the old connection's message must not reach the new one";
}

TEST_F(Manager, HandlersAreCalledInRegistrationOrder) {
    RecordingHandler second{log, "second"};
    manager()->register_Handler(id, &second);
    open();
    session().send(10, 5);
    ASSERT_TRUE(dispatchUntil([&] { return log.size() == 2; }));
    session().close();
    ASSERT_TRUE(dispatchUntil([&] { return log.size() == 4; }));
    std::vector<std::string> order;
    for (const Event& e : log)
        order.push_back(e.who + " " + e.what);
    EXPECT_EQ(order, (std::vector<std::string>{"first read", "second read", "first shut", "second shut"}));
}

// Sends 16376-byte blocks on one link from a thread of its own until a send fails; the clock is the
// test's, so a send that waits for room waits until the test moves the clock past the stall limit.
class StuckSender {
public:
    StuckSender(int socketId) : m_id(socketId) {
        m_before = testClock().millisReads();
        m_thread = std::thread([this] {
            std::vector<uint8_t> block(16376, 0x33);
            int result = 1;
            for (int i = 0; i < 4000 && result == 1; ++i)
                result =
                    manager()->SendData(m_id, 10, 10, block.data(), static_cast<unsigned short>(block.size()));
            m_result = result;
            m_done = true;
        });
    }
    ~StuckSender() { finish(); }
    // True once a send is waiting for room (it reads the clock only then).
    bool waitUntilWaiting() {
        return qmtest::waitFor([this] { return m_done || testClock().millisReads() > m_before; }) && !m_done;
    }
    // Moves the clock past the stall limit and waits for the sender to give up.
    int finish() {
        if (m_thread.joinable()) {
            while (!m_done) {
                testClock().advanceMillis(3001);
                std::this_thread::sleep_for(1ms);
            }
            m_thread.join();
        }
        return m_result;
    }
    bool done() const { return m_done; }

private:
    int m_id;
    int64_t m_before = 0;
    std::atomic<bool> m_done{false};
    std::atomic<int> m_result{-1};
    std::thread m_thread;
};

TEST_F(Manager, SendThatCannotFinishDropsTheLinkThroughShut) {
    open();
    session().stall();
    StuckSender sender(id);
    ASSERT_TRUE(sender.waitUntilWaiting());
    EXPECT_EQ(manager()->GetSocketStatus(id), 2) << "a send still waiting for room keeps its link";
    EXPECT_EQ(sender.finish(), 0);
    EXPECT_EQ(manager()->GetSocketStatus(id), 0) << "a half-sent link must not stay listed";
    ASSERT_TRUE(dispatchUntil([&] { return count("shut") == 1; }));
    EXPECT_EQ(manager()->SendData(id, 10, 11), 0);
    settle();
    EXPECT_EQ(count("shut"), 1u);
}

TEST_F(Manager, ASendWaitingForRoomHoldsUpNeitherOtherLinksNorTheReceiveThread) {
    open();
    const int otherId = freshSocketId();
    std::vector<Event> otherLog;
    RecordingHandler otherHandler{otherLog, "other"};
    manager()->register_Handler(otherId, &otherHandler);
    qmtest::ScriptedServer otherServer;
    ASSERT_TRUE(manager()->Connect(otherId, "127.0.0.1", otherServer.port()));
    ASSERT_TRUE(otherServer.waitForSessions(1));
    ASSERT_EQ(manager()->SendData(otherId, 1, 1), 1);
    ASSERT_TRUE(otherServer.session().expect(1, 1));

    session().stall();
    StuckSender sender(id);
    ASSERT_TRUE(sender.waitUntilWaiting());

    // Sent from a thread of its own, so that a send held up behind the stuck link fails the test
    // rather than hang it.
    std::atomic<int> otherResult{-1};
    std::thread other([&] { otherResult = manager()->SendData(otherId, 10, 20, nullptr, 0); });
    EXPECT_TRUE(qmtest::waitFor([&] { return otherResult.load() != -1; })) << "the other link's send waited";
    EXPECT_TRUE(otherServer.session().expect(10, 20));
    otherServer.session().sendKeepAlive({4});
    EXPECT_TRUE(otherServer.session().expect(0, 1)) << "the receive thread waited";
    otherServer.session().send(10, 21);
    EXPECT_TRUE(dispatchUntil([&] { return !otherLog.empty(); }));
    EXPECT_EQ(manager()->GetSocketStatus(otherId), 2);
    EXPECT_FALSE(sender.done()) << "the stuck send is still waiting all along";

    EXPECT_EQ(sender.finish(), 0);
    other.join();
    EXPECT_EQ(otherResult.load(), 1);
    ASSERT_TRUE(dispatchUntil([&] { return count("shut") == 1; }));
    EXPECT_EQ(manager()->GetSocketStatus(otherId), 2) << "only the stuck link is dropped";
    manager()->Disconnect(otherId);
    dispatchUntil([] { return queuedItems() == 0; });
    EXPECT_TRUE(std::none_of(otherLog.begin(), otherLog.end(), [](const Event& e) { return e.what == "shut"; }));
}

TEST_F(Manager, DisconnectDuringASendWaitingForRoomEndsItAndIsSilent) {
    open();
    session().stall();
    StuckSender sender(id);
    ASSERT_TRUE(sender.waitUntilWaiting());
    manager()->Disconnect(id);
    EXPECT_EQ(manager()->GetSocketStatus(id), 0);
    // The shut link wakes the waiting send, which fails without moving the clock.
    EXPECT_TRUE(qmtest::waitFor([&] { return sender.done(); }));
    EXPECT_EQ(sender.finish(), 0);
    session().stall(false);
    EXPECT_TRUE(session().waitPeerClosed());
    settle();
    EXPECT_TRUE(log.empty()) << "Disconnect is silent, even when a send on the link failed after it";
}

TEST_F(Manager, ConnectListsEverySocketOfAnIdAndDisconnectRemovesThemAll) {
    // A port nobody listens on: refused at once, nothing listed, nobody told.
    uint16_t closedPort;
    {
        qmtest::ScriptedServer gone;
        closedPort = gone.port();
    }
    EXPECT_FALSE(manager()->Connect(id, "127.0.0.1", closedPort));
    EXPECT_EQ(manager()->GetSocketStatus(id), 0);

    ASSERT_TRUE(manager()->Connect(id, "127.0.0.1", server.port()));
    ASSERT_TRUE(manager()->Connect(id, "127.0.0.1", server.port()));
    ASSERT_TRUE(server.waitForSessions(2));
    EXPECT_EQ(manager()->GetSocketStatus(id), 2);
    ASSERT_EQ(manager()->SendData(id, 1, 7), 1);
    EXPECT_TRUE(server.session(0).expect(1, 7)) << "sends go through the first listed socket";
    EXPECT_FALSE(server.session(1).next(50ms));
    manager()->Disconnect(id);
    EXPECT_EQ(manager()->GetSocketStatus(id), 0);
    EXPECT_TRUE(server.session(0).waitPeerClosed());
    EXPECT_TRUE(server.session(1).waitPeerClosed());
    settle();
    EXPECT_TRUE(log.empty()) << "Disconnect is silent";
}

TEST_F(Manager, StageRunsTheDispatcherEveryTenthOfASecond) {
    gxtest::TestStage stage;
    manager()->ScheduleDispatch();
    open();
    session().send(10, 6);
    ASSERT_TRUE(qmtest::waitFor([] { return queuedItems() == 1; }));
    stage.advance(0.05);
    EXPECT_TRUE(log.empty());
    stage.advance(0.06);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].sub, 6);
}

} // namespace
