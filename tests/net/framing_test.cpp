// Framing and scrambling of one connection, checked against the independent server side of the
// protocol, plus golden bytes that pin the scramble parameters.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/net/protocol_config.h"
#include "core/net/tcp_socket.h"
#include "engine/files.h"

#include "tests/net/net_fixture.h"
#include <nlohmann/json.hpp>

namespace {

using namespace nettest;
using qmtest::ScriptedServer;

// Seven is odd, so i * 7 runs through all 256 byte values before it repeats, and i >> 8 shifts
// each further block by one, so blocks that trade places are noticed. pattern(3, 9) gives 9, 16,
// 23.
std::vector<uint8_t> pattern(size_t n, uint8_t seed) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(seed + i * 7 + (i >> 8));
    return v;
}

// Two lower-case digits per byte, high half first, so 5 becomes "05" and the golden strings can be
// compared as text.
std::string hex(const std::vector<uint8_t>& v) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (uint8_t b : v) {
        s += digits[b >> 4];
        s += digits[b & 15];
    }
    return s;
}

// Reverses hex(). A single digit left over at the end is ignored, and stoul throws when a pair
// does not start with a hex digit.
std::vector<uint8_t> fromHex(const std::string& h) {
    std::vector<uint8_t> v;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        v.push_back(uint8_t(std::stoul(h.substr(i, 2), nullptr, 16)));
    return v;
}

// A bare loopback listener, to see the client's bytes exactly as they go out.
class RawListener {
public:
    RawListener() {
        // The address below leaves the port at 0, so the system picks a free one and getsockname
        // reads it back. Parallel runs therefore do not fight over a port.
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 1);
        socklen_t len = sizeof a;
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~RawListener() {
        // There is a peer only once read() has accepted one.
        if (m_peer >= 0) ::close(m_peer);
        ::close(m_fd);
    }
    uint16_t port() const { return m_port; }
    // Exactly n bytes from the accepted connection (fewer on time-out).
    std::vector<uint8_t> read(size_t n) {
        // The connection is accepted at the first read. Until then it waits in the listen queue,
        // where the client can already connect and send. Later reads go on with the same peer.
        if (m_peer < 0) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, 3000) <= 0) return {};
            m_peer = ::accept(m_fd, nullptr, nullptr);
        }
        std::vector<uint8_t> out;
        while (out.size() < n) {
            pollfd p{m_peer, POLLIN, 0};
            // The three seconds apply to each wait for more bytes, not to the whole read.
            if (::poll(&p, 1, 3000) <= 0) break;
            uint8_t buf[4096];
            // Never takes more than was asked for, so the next read begins exactly at the
            // following packet.
            ssize_t got = ::recv(m_peer, buf, std::min(sizeof buf, n - out.size()), 0);
            // Zero means the peer closed and a negative value is an error; either way the bytes so
            // far are returned.
            if (got <= 0) break;
            out.insert(out.end(), buf, buf + got);
        }
        return out;
    }

private:
    int m_fd = -1;
    int m_peer = -1;
    uint16_t m_port = 0;
};

// The manual clock stands still unless a test moves it, which keeps anything derived from the time
// repeatable. The scripted server plays the other end of the connection.
class Framing : public ::testing::Test {
protected:
    void SetUp() override { netproto::setNetClock(&clock); }
    // The network code holds a pointer to this fixture's clock, so it is taken back before the
    // member is destroyed.
    void TearDown() override { netproto::setNetClock(nullptr); }

    // Connects `socket` to the scripted server and waits for its session.
    void connect(CTCPSocket& socket, size_t sessions) {
        // Connect answers 0 on success. The session number is a running total since the server
        // started, so a test that connects repeatedly passes a higher one each time.
        ASSERT_EQ(socket.Connect(7, "127.0.0.1", server.port()), 0);
        ASSERT_TRUE(server.waitForSessions(sessions));
    }
    // A server packet unscrambled by the client: returns main, sub, data.
    qmtest::ProtoMessage unscramble(CTCPSocket& socket, std::vector<uint8_t> wire) {
        // Works in place on the by-value copy, so the caller's bytes stay scrambled. It also moves
        // the socket's receive state on, so packets have to be passed in the order they were
        // encoded.
        socket.CrevasseBuffer(wire.data(), static_cast<unsigned short>(wire.size()));
        qmtest::ProtoMessage m;
        // Both numbers are little-endian and follow the four header bytes: 0x1234 arrives as 34
        // 12.
        m.main = uint16_t(wire[4] | wire[5] << 8);
        m.sub = uint16_t(wire[6] | wire[7] << 8);
        m.data.assign(wire.begin() + 8, wire.end());
        return m;
    }

    ManualClock clock;
    ScriptedServer server;
};

// The position matters because the client's first packet carries four key bytes more than its
// later ones.
struct RoundTripCase {
    size_t dataSize; // packet length is dataSize + 8
    bool first;      // the connection's first packet in that direction
};

TEST_F(Framing, RoundTripsEveryLengthBothDirections) {
    // The sizes 0 to 5 reach every remainder modulo 4. The large ones are the limits: 16372 + 8 +
    // 4 key bytes and 16376 + 8 both make 16384 bytes on the wire.
    const RoundTripCase cases[] = {
        {0, true},  {1, true},  {2, true},  {3, true},  {4, true},  {5, true},  {16372, true},
        {0, false}, {1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {16376, false},
    };
    size_t sessions = 0;
    for (const RoundTripCase& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.dataSize + 8) + (c.first ? " first" : " later"));
        // A new socket for each case, since the scramble state runs on from packet to packet
        // within a connection.
        CTCPSocket socket;
        connect(socket, ++sessions);
        qmtest::ServerSession& session = server.session();

        // Client to server.
        if (!c.first) {
            // This opener uses up the role of first packet, so the one under test goes out without
            // the key.
            auto opener = pattern(3, 9);
            ASSERT_EQ(socket.SendData(1, 1, opener.data(), 3), 1);
            ASSERT_TRUE(session.expect(1, 1));
        }
        auto up = pattern(c.dataSize, uint8_t(c.dataSize));
        // All four bytes of the two numbers differ, so swapped bytes or swapped numbers cannot go
        // unnoticed.
        ASSERT_EQ(socket.SendData(0x1234, 0xABCD, up.data(), static_cast<unsigned short>(up.size())), 1);
        qmtest::ProtoMessage got;
        ASSERT_TRUE(session.expect(0x1234, 0xABCD, &got)) << session.protocolErrorText();
        EXPECT_EQ(got.data, up);

        // Server to client.
        if (!c.first) {
            EXPECT_EQ(unscramble(socket, session.encode(2, 2, pattern(5, 1))).data, pattern(5, 1));
        }
        // Seeded differently from the data sent up, so an echo of that data would not pass.
        auto down = pattern(c.dataSize, uint8_t(c.dataSize + 1));
        auto wire = session.encode(0xBEEF, 0x0102, down);
        // Server packets never have the key added, not even the first: the length is always data
        // plus 8.
        ASSERT_EQ(wire.size(), c.dataSize + 8);
        qmtest::ProtoMessage back = unscramble(socket, wire);
        EXPECT_EQ(back.main, 0xBEEF);
        EXPECT_EQ(back.sub, 0x0102);
        EXPECT_EQ(back.data, down);
        socket.CloseSocket();
    }
}

TEST_F(Framing, SendRefusesWhatCannotBeFramed) {
    CTCPSocket socket;
    // One byte more than even a later packet may carry.
    std::vector<uint8_t> big(16377, 0x5A);
    EXPECT_EQ(socket.SendData(1, 1), 0) << "closed socket";
    connect(socket, 1);
    // The first packet also carries the key, so its data stops 4 bytes short of the later maximum.
    EXPECT_EQ(socket.SendData(1, 1, big.data(), 16373), 0);
    // 16373 + 8 + 4 would be 16385, one too many, while this one just fits. It still has to carry
    // the key for the server to read it, so the refused send must not have counted as the first
    // packet.
    EXPECT_EQ(socket.SendData(1, 1, big.data(), 16372), 1);
    EXPECT_EQ(socket.SendData(1, 2, big.data(), 16377), 0);
    EXPECT_EQ(socket.SendData(1, 3, big.data(), 16376), 1);
    qmtest::ServerSession& session = server.session();
    EXPECT_TRUE(session.expect(1, 1));
    // Decoding this packet also proves that the refused one before it left the send state where it
    // was.
    EXPECT_TRUE(session.expect(1, 3)) << session.protocolErrorText();
    EXPECT_FALSE(session.next(50ms)) << "refused packets must send nothing";
}

TEST_F(Framing, BrokenStreamFailsTheCheck) {
    CTCPSocket socket;
    connect(socket, 1);
    ASSERT_EQ(socket.SendData(1, 1), 1);
    qmtest::ServerSession& session = server.session();
    ASSERT_TRUE(session.expect(1, 1));

    struct Case {
        const char* name;
        // Gets two packets encoded one after the other and returns what the client is to receive
        // in their place.
        std::function<std::vector<std::vector<uint8_t>>(std::vector<uint8_t>, std::vector<uint8_t>)> deliver;
    };
    // Scrambling depends on the position in the stream, so intact bytes fail as well when they
    // come at the wrong point: the second packet without the first, or the first one twice.
    const Case cases[] = {
        {"bad check byte",
         [](std::vector<uint8_t> a, std::vector<uint8_t>) {
             // Byte 1 is the check byte; flipping a single bit of it leaves the contents as they
             // were.
             a[1] ^= 0x01;
             return std::vector<std::vector<uint8_t>>{a};
         }},
        {"dropped packet",
         [](std::vector<uint8_t>, std::vector<uint8_t> b) { return std::vector<std::vector<uint8_t>>{b}; }},
        {"doubled packet",
         [](std::vector<uint8_t> a, std::vector<uint8_t>) {
             return std::vector<std::vector<uint8_t>>{a, a};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs its own connection, because a broken stream leaves the receive state
        // out of step.
        CTCPSocket fresh;
        connect(fresh, server.sessionCount() + 1);
        ASSERT_EQ(fresh.SendData(1, 1), 1);
        qmtest::ServerSession& s = server.session();
        ASSERT_TRUE(s.expect(1, 1));
        // Both are encoded before any is delivered, so the server's state has moved past the first
        // packet even when the client never sees it.
        auto a = s.encode(3, 4, pattern(6, 3));
        auto b = s.encode(3, 5, pattern(10, 4));
        auto packets = c.deliver(a, b);
        // One throw among the delivered packets is enough. An exception of another type is not
        // caught here and fails the test.
        bool threw = false;
        for (auto& p : packets) {
            try {
                fresh.CrevasseBuffer(p.data(), static_cast<unsigned short>(p.size()));
            } catch (const CTCPSocketError&) {
                threw = true;
            }
        }
        EXPECT_TRUE(threw);
    }
    // Impossible sizes are refused without reading past them.
    uint8_t tiny[4] = {5, 0, 4, 0};
    // The size field says 4 and so agrees with the buffer, yet a packet needs at least its 8 bytes
    // of header and numbers.
    EXPECT_THROW(socket.CrevasseBuffer(tiny, 4), CTCPSocketError);
}

TEST_F(Framing, SecondConnectionStartsWithAFreshFirstKey) {
    CTCPSocket socket;
    connect(socket, 1);
    // The temporary vector lives until the end of the full expression, so its pointer stays valid
    // throughout the call.
    ASSERT_EQ(socket.SendData(1, 1, pattern(5, 1).data(), 5), 1);
    // A second packet takes the connection past its keyed start before it is closed, so there is
    // old state to get rid of.
    ASSERT_EQ(socket.SendData(1, 2), 1);
    ASSERT_TRUE(server.session(0).expect(1, 1));
    ASSERT_TRUE(server.session(0).expect(1, 2));
    socket.CloseSocket();
    EXPECT_EQ(socket.GetDescriptor(), -1);
    EXPECT_EQ(socket.GetState(), 0);

    // Moved before reconnecting, so the new first key is made at a different time from the old
    // one, as the last expectation requires.
    clock.setMillis(98765);
    connect(socket, 2);
    ASSERT_EQ(socket.SendData(1, 3, pattern(5, 2).data(), 5), 1);
    qmtest::ProtoMessage m;
    // The second session knows nothing of the first, so it can read this packet only if the reused
    // socket started over and sent a key again.
    ASSERT_TRUE(server.session(1).expect(1, 3, &m)) << server.session(1).protocolErrorText();
    EXPECT_EQ(m.data, pattern(5, 2));
    EXPECT_NE(server.session(0).firstKey(), server.session(1).firstKey());
}

// The scramble parameters are a key shared with the servers: these bytes change only when the
// parameters (or the algorithm) change, which must never happen unnoticed.
TEST_F(Framing, GoldenBytesPinTheParameters) {
    RawListener raw;
    CTCPSocket socket;
    ASSERT_EQ(socket.Connect(1, "127.0.0.1", raw.port()), 0);
    uint8_t data[3] = {0x10, 0x20, 0x30};
    ASSERT_EQ(socket.SendData(1, 2, data, 3), 1);
    ASSERT_EQ(socket.SendData(3, 4), 1);
    // 15 bytes are 8 + 4 key bytes + 3 of data. The second packet has neither key nor data, which
    // leaves 8.
    std::vector<uint8_t> first = raw.read(15);
    std::vector<uint8_t> later = raw.read(8);
    EXPECT_EQ(hex(first), "059d0f00464bc232252ca476b7aaf4");
    EXPECT_EQ(hex(later), "05f90800d5795639");

    // The independent server side agrees on every byte, both ways.
    qmtest::ServerCodec server;
    std::vector<uint8_t> stream = first;
    // Both packets sit in one buffer, and decode takes a message off its front, so the second call
    // finds the second packet.
    stream.insert(stream.end(), later.begin(), later.end());
    qmtest::ProtoMessage got;
    ASSERT_EQ(server.decode(stream, got), qmtest::ServerCodec::Result::Message);
    EXPECT_EQ(got.data, (std::vector<uint8_t>{0x10, 0x20, 0x30}));
    ASSERT_EQ(server.decode(stream, got), qmtest::ServerCodec::Result::Message);
    EXPECT_EQ(got.main, 3);
    // Used in both directions: the codec has to produce exactly these bytes, then the client has
    // to read them. The codec encodes only after decoding the client's packets, which brought it
    // the key.
    const std::string reply = "05e60d00a8dcdd25b59a97bf43";
    uint8_t five[5] = {1, 2, 3, 4, 5};
    EXPECT_EQ(hex(server.encode(5, 6, five, 5)), reply);

    // The server's reply under that connection's key, decoded by the client.
    qmtest::ProtoMessage m = unscramble(socket, fromHex(reply));
    EXPECT_EQ(m.main, 5);
    EXPECT_EQ(m.sub, 6);
    EXPECT_EQ(m.data, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
}

TEST(Resolution, NumericHostsAndTheirFamilies) {
    EXPECT_FALSE(isIPV6Net("127.0.0.1"));
    EXPECT_TRUE(isIPV6Net("::1"));
    EXPECT_EQ(domainToIP("127.0.0.1", false), "127.0.0.1");
    EXPECT_EQ(domainToIP("::1", true), "::1");
    EXPECT_EQ(domainToIP("127.0.0.1", true), "::ffff:127.0.0.1")
        << "IPv4 answers are mapped for an IPv6 socket";
    // An IPv6 address has no IPv4 form. That request and a null host both come back as a value to
    // test, not as an exception.
    EXPECT_EQ(domainToIP("::1", false), "");
    EXPECT_EQ(domainToIP(nullptr, false), "");
}

TEST(Resolution, AnIPv6HostIsConnectedOverIPv6) {
    int fd = ::socket(AF_INET6, SOCK_STREAM, 0);
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    // Machines without IPv6 fail at one of these steps, and the test is then skipped rather than
    // failed. The descriptor is closed first if the socket was opened.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, 1) != 0) {
        if (fd >= 0) ::close(fd);
        GTEST_SKIP() << "no IPv6 loopback here";
    }
    socklen_t len = sizeof a;
    getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    CTCPSocket socket;
    EXPECT_EQ(socket.Connect(3, "::1", ntohs(a.sin6_port)), 0);
    // State 2 is an open connection. Nobody has to accept it, since the listen queue completes the
    // connection.
    EXPECT_EQ(socket.GetState(), 2);
    EXPECT_EQ(socket.Connect(3, "::1", ntohs(a.sin6_port)), 1) << "an open socket refuses a second Connect";
    socket.CloseSocket();
    // Closing also resets the id, which was 3.
    EXPECT_EQ(socket.GetSocketID(), 0);
    ::close(fd);
}

TEST(ProtocolSettings, ShippedFileHoldsTheBuiltInValues) {
    auto text = gx::FileUtils::instance().getContents("config/protocol.json");
    ASSERT_TRUE(text) << "resources/config/protocol.json must ship";
    std::string error;
    auto parsed = netproto::parseParams(*text, error);
    ASSERT_TRUE(parsed) << error;
    // The same values exist in the file and in the code; a change to just one of them fails here.
    // The next line checks that the parameters in use are those too.
    EXPECT_TRUE(*parsed == netproto::shippedParams());
    EXPECT_TRUE(netproto::params() == netproto::shippedParams());
}

TEST(ProtocolSettings, RefusesBrokenFiles) {
    auto text = gx::FileUtils::instance().getContents("config/protocol.json");
    ASSERT_TRUE(text);
    // Stays untouched: each case spoils one field of its own copy, so a refusal can only come from
    // that field.
    const nlohmann::json shipped = nlohmann::json::parse(*text);
    // 256 bytes as 512 hex digits. The first 510 digits plus the first two again keep the length
    // right but repeat a byte, while 510 alone are one byte short.
    std::string table = shipped["sendTable"];
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> spoil;
    };
    // Common number parsers would accept some of these: strtoul takes a minus sign and stops
    // quietly at junk, reading 0x12zz as 0x12. 0x1FFFFFFFF needs 33 bits, and 0x10000 is one above
    // the largest 16-bit value.
    const Case cases[] = {
        {"repeated byte",
         [&](nlohmann::json& j) { j["sendTable"] = table.substr(0, 510) + table.substr(0, 2); }},
        {"short table", [&](nlohmann::json& j) { j["recvTable"] = table.substr(0, 510); }},
        {"not hex", [&](nlohmann::json& j) { j["recvTable"] = "zz" + table.substr(2); }},
        {"multiplier above 32 bits", [](nlohmann::json& j) { j["keyMultiplier"] = "0x1FFFFFFFF"; }},
        {"high half above 16 bits", [](nlohmann::json& j) { j["firstKeyHigh"] = "0x10000"; }},
        {"negative", [](nlohmann::json& j) { j["keyMask"] = "-1"; }},
        {"trailing junk", [](nlohmann::json& j) { j["keyIncrement"] = "0x12zz"; }},
        {"missing key", [](nlohmann::json& j) { j.erase("initialKey"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json j = shipped;
        c.spoil(j);
        // Declared inside the loop, so the message of an earlier case cannot satisfy the check
        // below.
        std::string error;
        EXPECT_FALSE(netproto::parseParams(j.dump(), error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // Text that is not JSON at all is reported through the result, not by an exception from the
    // parser.
    EXPECT_FALSE(netproto::parseParams("{not json", error));
    nlohmann::json plain = shipped;
    plain["keyMask"] = 0x6719331D;
    EXPECT_TRUE(netproto::parseParams(plain.dump(), error)) << "plain JSON numbers are accepted";
}

} // namespace
