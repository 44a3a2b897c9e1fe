// Every request builder against a server on loopback: what arrives must be the record byte for byte.
// The expected records are laid out here by offset, independently of the builders' sequential writing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/net/net_plaza.h"
#include "core/net/net_room.h"
#include "core/net/tcp_socket_manager.h"
#include "core/util/md5.h"
#include "tests/state/state_fixture.h"
#include "tools/world/scripted_server.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A zeroed record of a given size with fields placed at offsets.
struct Record {
    // Everything starts at zero, so a field that a case does not set is expected to arrive as
    // zero, padding and the rest of short texts included.
    explicit Record(size_t size) : bytes(size, 0) {}
    // The setters return the record, so a case can chain them and end with .bytes.
    Record& u8(size_t at, uint8_t v) { return put(at, v, 1); }
    Record& u16(size_t at, uint64_t v) { return put(at, v, 2); }
    Record& u32(size_t at, uint64_t v) { return put(at, v, 4); }
    Record& u64(size_t at, uint64_t v) { return put(at, v, 8); }
    // Copies the characters without a terminator and leans on the zeros already there. The text
    // must fit between its offset and the end of the record.
    Record& text(size_t at, const std::string& s) {
        std::memcpy(bytes.data() + at, s.data(), s.size());
        return *this;
    }
    // Writes the lowest byte first whatever the host's byte order: 0x0102 with width 2 becomes 02
    // 01. The width may be at most 8, and the field must lie inside the record.
    Record& put(size_t at, uint64_t v, size_t width) {
        for (size_t i = 0; i < width; ++i)
            bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    Bytes bytes;
};

constexpr uint32_t kChannel = 20003;
constexpr uint32_t kUser = 777001;
constexpr uint32_t kPlaza = 0x06070003;
constexpr uint32_t kFrame = 0x06060003;
// 32 characters, so with the terminator it fills a 33-byte field. SetUp stores it, the user id and
// the session in the global state, where requests without such arguments must find them.
const std::string kDigest = "0123456789ABCDEF0123456789ABCDEF";
const std::string kSession = "SESSION-42";

// The digest expected wherever a request carries the machine id. The cases pass only if the
// builders hash the same device name.
std::string machineId() {
    std::string digest;
    md5Value("device-1", digest);
    return digest;
}

// Longer than any text field it is sent in, so the expected records show where each builder cuts:
// after 31 characters for an account, after 32 for a seat password.
const std::string kLong(200, 'x');
// 100 two-byte GBK characters: a 32-byte field keeps 15 of them (30 bytes), never half of one.
std::string gbkLong() {
    std::string s;
    for (int i = 0; i < 100; ++i)
        s += "\xC4\xE3";
    return s;
}

// One request and what the server must receive. The send function is stored and not called at
// once, because the table is built before any request goes out.
struct Case {
    const char* name;
    int socket;
    uint16_t main;
    uint16_t sub;
    std::function<int()> send;
    Bytes expected;
};

class BuildersTest : public statetest::StateTest {
protected:
    // The user, digest and session are in place before a case sends anything, since several
    // builders take them from the state and not from arguments.
    void SetUp() override {
        StateTest::SetUp();
        CGlobalUnits* g = state();
        g->m_UserData.dwUserID = kUser;
        // 33 bytes are the 32 characters and the terminator.
        std::memcpy(g->m_UserData.szPassword, kDigest.c_str(), 33);
        g->m_strFriendSession = kSession;
        TCPSocketManager* sockets = TCPSocketManager::getInstance();
        // Connects one socket at a time and waits until the server has accepted it before opening
        // the next. Without the wait the sessions could be accepted in another order, and
        // sessionOf would read the wrong one.
        for (int socket = 1; socket <= 3; ++socket) {
            ASSERT_TRUE(sockets->Connect(socket, "127.0.0.1", m_server.port()));
            ASSERT_TRUE(m_server.waitForSessions(static_cast<size_t>(socket)));
        }
    }
    void TearDown() override {
        // The sockets are closed before the base fixture cleans up, while m_server still exists,
        // as members are destroyed after TearDown.
        for (int socket = 1; socket <= 3; ++socket)
            TCPSocketManager::getInstance()->Disconnect(socket);
        StateTest::TearDown();
    }

    // Sessions are accepted in socket order.
    qmtest::ServerSession& sessionOf(int socket) { return m_server.session(static_cast<size_t>(socket - 1)); }

    qmtest::ScriptedServer m_server;
};

// Requests on sockets 1 and 3. The chat strings are static because their lambdas run after this
// function has returned; the machine id is captured by value for the same reason.
std::vector<Case> plazaCases() {
    const std::string mid = machineId();
    static std::string chat = "hello";
    static std::string longChat = std::string(200, 'c');
    static std::string voiceKey = "voice-key-1";
    // Passed on purpose: the expected record has nothing but zeros from offset 45, so a builder
    // that copied the text would fail.
    static std::string expressionText = "ignored";
    // The offsets follow from the field widths. In LogonAccounts the channel takes 4 bytes, the
    // machine id 33 (4 to 36), the digest 33 (37 to 69) and the account the last 32 (70 to 101),
    // which makes 102; 31 characters of a long account leave room for the terminator. The chat
    // text has 128 bytes from 45 to the end at 173 and may fill them all. The number at 41 is 128
    // for text whatever its length, the caller's value for voice, and 0 for an expression.
    return {
        {"LogonAccounts", 1, 1, 2, [] { return net_plaza::LogonAccounts("player1", kDigest.c_str()); },
         Record(102).u32(0, kChannel).text(4, mid).text(37, kDigest).text(70, "player1").bytes},
        {"LogonAccountsLongAccount", 1, 1, 2,
         [] { return net_plaza::LogonAccounts(kLong.c_str(), kDigest.c_str()); },
         Record(102).u32(0, kChannel).text(4, mid).text(37, kDigest).text(70, kLong.substr(0, 31)).bytes},
        {"RegisterAccounts", 1, 1, 3, [mid] { return net_plaza::RegisterAccounts(mid.c_str()); },
         Record(241)
             .u32(0, kChannel)
             .u32(4, kPlaza)
             .text(8, mid)
             .text(41, mid)
             .text(74, mid)
             .u8(107, 1)
             .u8(109, 1)
             .bytes},
        {"GetSessionid", 3, 1, 4, [] { return net_plaza::GetSessionid(); },
         Record(74).u32(0, kChannel).text(4, mid).u32(37, kUser).text(41, kDigest).bytes},
        {"GetServerIDByGroup", 3, 2, 5, [] { return net_plaza::GetServerIDByGroup(104, 0xBEEF); },
         Record(4).u16(0, 104).u16(2, 0xBEEF).bytes},
        {"QueryBankInfo", 3, 3, 404, [] { return net_plaza::QueryBankInfo(); },
         Record(4).u32(0, kUser).bytes},
        {"BankCunLargestAmount", 3, 3, 400, [] { return net_plaza::BankCun(4294967295u); },
         Record(45).u32(0, kUser).u64(4, 4294967295ull).text(12, mid).bytes},
        {"BankQu", 3, 3, 401, [] { return net_plaza::BankQu(4294967295u); },
         Record(78).u32(0, kUser).u64(4, 4294967295ull).text(12, kDigest).text(45, mid).bytes},
        {"PlazaChatText", 3, 5, 2, [] { return net_plaza::PlazaChat(55, 1001, chat, 9); },
         Record(173)
             .u32(0, 55)
             .u32(4, kUser)
             .text(8, kSession)
             .u16(41, 128)
             .u16(43, 1001)
             .text(45, "hello")
             .bytes},
        {"PlazaChatLongText", 3, 5, 2, [] { return net_plaza::PlazaChat(55, 1001, longChat, 0); },
         Record(173)
             .u32(0, 55)
             .u32(4, kUser)
             .text(8, kSession)
             .u16(41, 128)
             .u16(43, 1001)
             .text(45, longChat.substr(0, 128))
             .bytes},
        {"PlazaChatVoice", 3, 5, 2, [] { return net_plaza::PlazaChat(55, 1000, voiceKey, 7); },
         Record(173)
             .u32(0, 55)
             .u32(4, kUser)
             .text(8, kSession)
             .u16(41, 7)
             .u16(43, 1000)
             .text(45, voiceKey)
             .bytes},
        {"PlazaChatExpressionCarriesNoText", 3, 5, 2,
         [] { return net_plaza::PlazaChat(55, 12, expressionText, 9); },
         Record(173).u32(0, 55).u32(4, kUser).text(8, kSession).u16(41, 0).u16(43, 12).bytes},
        {"ReqAddFriend", 3, 5, 3, [] { return net_plaza::ReqAddFriend(4242); },
         Record(99).u32(0, kUser).text(4, kSession).u32(37, 4242).bytes},
        {"AggreeAddFriend", 3, 5, 4, [] { return net_plaza::AggreeAddFriend(4242); },
         Record(99).u32(0, kUser).text(4, kSession).u32(37, 4242).bytes},
        {"RepulseAddFriend", 3, 5, 5, [] { return net_plaza::RepulseAddFriend(4242); },
         Record(99).u32(0, kUser).text(4, kSession).u32(37, 4242).bytes},
        {"ReqDeleteFriend", 3, 5, 6, [] { return net_plaza::ReqDeleteFriend(4242); },
         Record(99).u32(0, kUser).text(4, kSession).u32(37, 4242).bytes},
        {"ReqFriendList", 3, 5, 7, [] { return net_plaza::ReqFriendList(); },
         Record(37).u32(0, kUser).text(4, kSession).bytes},
        {"InviteFriendToGame", 3, 5, 8, [] { return net_plaza::InviteFriendToGame(4242, 301, 17, "KEY9"); },
         Record(78)
             .u32(0, kUser)
             .text(4, kSession)
             .u32(37, 4242)
             .u16(41, 301)
             .u16(43, 17)
             .text(45, "KEY9")
             .bytes},
        {"InviteFriendToGameLongKey", 3, 5, 8,
         [] { return net_plaza::InviteFriendToGame(4242, 301, 17, kLong.c_str()); },
         Record(78)
             .u32(0, kUser)
             .text(4, kSession)
             .u32(37, 4242)
             .u16(41, 301)
             .u16(43, 17)
             .text(45, kLong.substr(0, 32))
             .bytes},
        {"searchUsersLongText", 3, 5, 9, [] { return net_plaza::searchUsers(kLong.c_str()); },
         Record(69).u32(0, kUser).text(4, kSession).text(37, kLong.substr(0, 31)).bytes},
        {"keySearchUsersGbkCutAtCharacter", 3, 5, 10,
         [] { return net_plaza::keySearchUsers(gbkLong().c_str()); },
         Record(69).u32(0, kUser).text(4, kSession).text(37, gbkLong().substr(0, 30)).bytes},
        {"RepulseInvite", 3, 5, 11, [] { return net_plaza::RepulseInvite(9001); },
         Record(8).u32(0, 9001).u32(4, kUser).bytes},
    };
}

// Requests of the room, all on socket 2. The strings are static for the same reason as in
// plazaCases.
std::vector<Case> roomCases() {
    static std::string chat = "table talk";
    static std::string longChat = std::string(200, 't');
    static std::string voiceFile = "voice/file-1";
    static std::string longVoice = std::string(200, 'v');
    // Empty Bytes stand for requests that consist of their two command numbers with no body.
    // Elsewhere the text closes the record: user chat starts at 10 and has 128 bytes, giving 138,
    // and a voice key starts at 6 and has 64, giving 70. Both may be filled to the last byte. A
    // seat password starts at 4 in a record of 37, so 32 characters still leave one zero. The bank
    // amounts start at offset 1, so these records have no alignment gaps.
    return {
        {"LogonUserID", 2, 1, 1, [] { return net_room::LogonUserID(kUser, kDigest.c_str()); },
         Record(82).u32(0, kPlaza).u32(4, kFrame).u32(8, kFrame).u32(12, kUser).text(16, kDigest).bytes},
        {"RequestUpdateScore", 2, 1, 4, [] { return net_room::RequestUpdateScore(); },
         Record(82).u32(0, kPlaza).u32(4, kFrame).u32(8, kFrame).u32(12, kUser).text(16, kDigest).bytes},
        {"sendGameOption", 2, 100, 1, [] { return net_room::sendGameOption(true); },
         Record(9).u8(0, 1).u32(1, kFrame).u32(5, kFrame).bytes},
        {"sendReady", 2, 100, 2, [] { return net_room::sendReady(); }, Bytes{}},
        {"requstLockTableLock", 2, 100, 5, [] { return net_room::requstLockTable(true); }, Bytes{}},
        {"requstLockTableUnlock", 2, 100, 6, [] { return net_room::requstLockTable(false); }, Bytes{}},
        {"reusetLookon", 2, 100, 7, [] { return net_room::reusetLookon(); }, Bytes{}},
        {"allowLookon", 2, 100, 8, [] { return net_room::allowLookon(31337, 1); },
         Record(5).u32(0, 31337).u8(4, 1).bytes},
        {"sendCustomRuleAsStored", 2, 100, 9, [] { return net_room::sendCustomRule(); },
         Record(24).u32(0, 0xFFFFFFFFu).bytes},
        {"sendUserChat", 2, 100, 10, [] { return net_room::sendUserChat(chat); },
         Record(138).u16(0, 128).text(10, chat).bytes},
        {"sendUserChatLong", 2, 100, 10, [] { return net_room::sendUserChat(longChat); },
         Record(138).u16(0, 128).text(10, longChat.substr(0, 128)).bytes},
        {"sendExpression", 2, 100, 11, [] { return net_room::sendExpression(23); },
         Record(6).u16(0, 23).bytes},
        {"sendVoiceMessage", 2, 100, 12, [] { return net_room::sendVoiceMessage(6, voiceFile); },
         Record(70).u16(0, 6).text(6, voiceFile).bytes},
        {"sendVoiceMessageLong", 2, 100, 12, [] { return net_room::sendVoiceMessage(6, longVoice); },
         Record(70).u16(0, 6).text(6, longVoice.substr(0, 64)).bytes},
        {"userLookon", 2, 3, 2, [] { return net_room::userLookon(12, 3); },
         Record(4).u16(0, 12).u16(2, 3).bytes},
        {"sendSitDownAnySeat", 2, 3, 3, [] { return net_room::sendSitDown(0xFFFF, 0xFFFF, nullptr); },
         Record(37).u16(0, 0xFFFF).u16(2, 0xFFFF).bytes},
        {"sendSitDownLongPassword", 2, 3, 3, [] { return net_room::sendSitDown(4, 1, kLong.c_str()); },
         Record(37).u16(0, 4).u16(2, 1).text(4, kLong.substr(0, 32)).bytes},
        {"sendStandUp", 2, 3, 4, [] { return net_room::sendStandUp(4, 1, true); },
         Record(5).u16(0, 4).u16(2, 1).u8(4, 1).bytes},
        {"requestChoujiang", 2, 3, 12, [] { return net_room::requestChoujiang(); }, Bytes{}},
        {"sendBuyProperty", 2, 3, 300, [] { return net_room::sendBuyProperty(7, 10, 31337); },
         Record(10).u8(1, 1).u16(2, 10).u16(4, 7).u32(6, 31337).bytes},
        {"QueryBankInfo", 2, 5, 1, [] { return net_room::QueryBankInfo(); }, Record(1).bytes},
        {"BankCunLargestAmount", 2, 5, 2, [] { return net_room::BankCun(4294967295u); },
         Record(9).u64(1, 4294967295ull).bytes},
        {"BankQu", 2, 5, 3, [] { return net_room::BankQu(123456); },
         Record(42).u64(1, 123456).text(9, kDigest).bytes},
    };
}

// Sends the cases one after another and takes one message from the matching session after each, so
// the queues stay in step with the table.
void runCases(const std::vector<Case>& cases, const std::function<qmtest::ServerSession&(int)>& sessionOf) {
    for (const Case& c : cases) {
        // Adds the case name to any failure below, as the checks are shared by the whole table.
        SCOPED_TRACE(c.name);
        // 1 means sent; the closed-socket test shows 0 for the opposite.
        EXPECT_EQ(c.send(), 1);
        auto got = sessionOf(c.socket).next();
        // Leaves the function when nothing arrived: there is no message to compare, and the
        // remaining cases are not run.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->main, c.main);
        EXPECT_EQ(got->sub, c.sub);
        // Checked apart from the content, so a wrong record length shows as two plain numbers.
        EXPECT_EQ(got->data.size(), c.expected.size());
        EXPECT_EQ(got->data, c.expected);
    }
}

TEST_F(BuildersTest, PlazaRequestsArriveByteForByte) {
    // The return type is spelled out because a lambda would otherwise return a session by value,
    // not the server's own.
    runCases(plazaCases(), [this](int s) -> qmtest::ServerSession& { return sessionOf(s); });
}

TEST_F(BuildersTest, RoomRequestsArriveByteForByte) {
    runCases(roomCases(), [this](int s) -> qmtest::ServerSession& { return sessionOf(s); });
}

// The same friend is put in both maps, so the test can see that the request empties the receiving
// map and leaves the current one alone.
TEST_F(BuildersTest, FriendListRequestStartsAFreshList) {
    tagFriendBaseInfo old = {};
    old.dwUserID = 5;
    state()->m_FriendRecvMap[5] = old;
    state()->m_FriendMap[5] = old;
    EXPECT_EQ(net_plaza::ReqFriendList(), 1);
    EXPECT_TRUE(state()->m_FriendRecvMap.empty());
    EXPECT_EQ(state()->m_FriendMap.size(), 1u); // the current friends stay until the new list is complete
}

// Sockets 3 and 2 are closed, and a request on either must answer 0, with a body or without.
// TearDown disconnects them a second time, so closing a closed socket has to be harmless.
TEST_F(BuildersTest, RequestOnAClosedSocketIsNotSent) {
    TCPSocketManager::getInstance()->Disconnect(3);
    TCPSocketManager::getInstance()->Disconnect(2);
    EXPECT_EQ(net_plaza::ReqAddFriend(1), 0);
    EXPECT_EQ(net_room::sendReady(), 0);
    EXPECT_EQ(net_room::sendSitDown(0xFFFF, 0xFFFF, nullptr), 0);
}

} // namespace

namespace {

TEST_F(BuildersTest, CustomRuleGoesOutAsLastSaved) {
    state()->SaveFriendRoomCustomRule(0x01020304);
    EXPECT_EQ(net_room::sendCustomRule(), 1);
    auto got = sessionOf(2).next();
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->sub, 9);
    // The value leaves lowest byte first, as 04 03 02 01, followed by 20 zero bytes. The room
    // table sends the same request without saving a rule and expects 0xFFFFFFFF there.
    EXPECT_EQ(got->data, Record(24).u32(0, 0x01020304).bytes);
}

} // namespace
