// The logon and list messages both sessions take (main 1 and main 2), fed straight to the handlers.
#include "core/util/text_convert.h"
#include "tests/sessions/session_fixture.h"

namespace {

using namespace sessiontest;
using qmtest::RecordBuilder;

// SetUp runs once per test, not once per pass, so the tests that loop over both sessions must put
// back by hand whatever the first pass changed. No connection is needed: the handlers are called
// directly and the effects are read from the global state, the settings and the recorders.
class LogonMessages : public SessionTest {
protected:
    // Feeds to the login session (socket 1) or the friend service session (socket 3).
    void to(bool friendService, unsigned short main, unsigned short sub, const Bytes& data) {
        friendService ? toFriend(main, sub, data) : toLogin(main, sub, data);
    }
};

TEST_F(LogonMessages, LogonSuccessFillsTheOwnUserAndSavesTheLogon) {
    for (bool friendService : {false, true}) {
        SCOPED_TRACE(friendService ? "friend service" : "login server");
        // The login pass runs first and registers the device. Without this, its call would still
        // be listed in the friend service pass, which expects none.
        m_host.clearCalls();
        state()->m_UserData = {};
        // alice() sets neither account nor password, so the checks on szAccounts, szPassword and
        // the saved settings look for the two values remembered here.
        state()->m_strRememberAccount = "alice";
        state()->m_strRememberPassword = kDigest;
        // Three stale entries, so that the check for an empty list below shows that the logon
        // clears it.
        state()->m_GameKindList.resize(3);

        to(friendService, 1, 100, qmtest::logonSuccessRecord(alice()));

        const tagGlobalUserData& u = state()->m_UserData;
        // The unary plus hands EXPECT_EQ a promoted copy, so gtest's reference binds to a
        // temporary and not to the struct's field. It also makes a byte such as cbGender compare
        // and print as a number.
        EXPECT_EQ(+u.wFaceID, 7);
        EXPECT_EQ(+u.dwUserID, kUserId);
        EXPECT_EQ(+u.dwCustomFaceVer, 1003u);
        EXPECT_EQ(+u.dwTickets, 55u);
        // Needs more than 32 bits: cut to its low 32 bits it would read 3197704724. The negative
        // bank below checks that the sign survives too.
        EXPECT_EQ(+u.lScore, 123456789012LL);
        EXPECT_EQ(+u.lBank, -42);
        EXPECT_EQ(+u.dwFurtherCount, 9u);
        EXPECT_EQ(+u.cbGender, 1);
        EXPECT_STREQ(u.szNickName, "小明");
        EXPECT_STREQ(u.szPhone, "13800138000");
        EXPECT_STREQ(u.szIdCard, "33010219900101123X");
        EXPECT_STREQ(u.szAccounts, "alice");
        EXPECT_STREQ(u.szPassword, kDigest);
        EXPECT_TRUE(state()->m_GameKindList.empty());

        gx::Settings& settings = gx::Settings::instance();
        EXPECT_EQ(settings.getStringForKey("ACCOUNTS"), "alice");
        EXPECT_EQ(settings.getProtectedStringForKey("PASSWORD"), kDigest);
        // Read without the protected getter, the same key must not show the digest, so it is not
        // stored as plain text.
        EXPECT_NE(settings.getStringForKey("PASSWORD"), kDigest);

        // Only the login server's logon registers the device for push messages.
        auto push = m_host.callsOf(host::Call::SetAliasAndTags);
        if (friendService) {
            EXPECT_TRUE(push.empty());
        } else {
            ASSERT_EQ(push.size(), 1u);
            // Both arguments are the user id 1001 as text.
            EXPECT_EQ(push[0].args, (std::vector<std::string>{"1001", "1001"}));
        }
    }
}

TEST_F(LogonMessages, ShortLogonSuccessChangesNothing) {
    Bytes record = qmtest::logonSuccessRecord(alice());
    // Both sessions must refuse the short record whole. The checks compare with the fresh state
    // from SetUp, so one set of them after both calls covers both handlers.
    record.resize(187);
    toLogin(1, 100, record);
    toFriend(1, 100, record);
    EXPECT_EQ(+state()->m_UserData.dwUserID, 0u);
    EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), "");
    EXPECT_TRUE(m_host.callsOf(host::Call::SetAliasAndTags).empty());
}

// Two limits apply in turn, first the GBK field and then the UTF-8 one. Ten characters take 30
// bytes; byte 31 would be the lone first byte of the eleventh, so the cut has to fall back to a
// character boundary.
TEST_F(LogonMessages, NicknameFillingItsFieldIsCutAtACharacter) {
    qmtest::LogonUser u = alice();
    u.nick = "一二三四五六七八九十一二三四五六"; // 16 characters: 32 GBK bytes, no terminator
    toLogin(1, 100, qmtest::logonSuccessRecord(u));
    // 31 GBK bytes hold 15 characters, whose 45 UTF-8 bytes are cut to the 10 that fit in 31.
    EXPECT_STREQ(state()->m_UserData.szNickName, "一二三四五六七八九十");
}

TEST_F(LogonMessages, LogonFailureForgetsTheLogonAndReportsItsText) {
    struct Case {
        const char* name;
        Bytes data;
        bool reported;
        std::string text;
    };
    // The text starts at offset 4. With 3 bytes the message is ignored and the saved logon stays;
    // with exactly 4 it counts as a failure with empty text. The last case has no terminator after
    // "wrong", so only the message length can end the text.
    const std::vector<Case> cases = {
        {"3 bytes", Bytes(3, 0), false, ""},
        {"4 bytes, no text", Bytes(4, 0), true, ""},
        {"text", RecordBuilder(4 + 40).text(4, 40, "密码错误"), true, "密码错误"},
        {"text to the end of the message", RecordBuilder(4 + 5).text(4, 5, "wrong"), true, "wrong"},
    };
    for (bool friendService : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(friendService ? "friend service: " : "login server: ") + c.name);
            // Saved anew for each case, since a reported failure erases it. Otherwise the 3-byte
            // case of the second pass would find the account already gone.
            gx::Settings::instance().setStringForKey("ACCOUNTS", "alice");
            gx::Settings::instance().setProtectedStringForKey("PASSWORD", kDigest);
            m_recorder.seen.clear();

            to(friendService, 1, 101, c.data);

            EXPECT_EQ(count(2, 1), c.reported ? 1u : 0u);
            if (c.reported) {
                EXPECT_EQ(m_recorder.seen.back().text, c.text);
            }
            EXPECT_EQ(gx::Settings::instance().getStringForKey("ACCOUNTS"), c.reported ? "" : "alice");
            EXPECT_EQ(gx::Settings::instance().getProtectedStringForKey("PASSWORD"),
                      c.reported ? "" : kDigest);
        }
    }
}

TEST_F(LogonMessages, ReturnToServer) {
    struct Case {
        Bytes data;
        int expected;
    };
    // Three bytes are too few for the 32-bit id, so the 9 in them must not be taken. Eight bytes
    // are accepted, with the id read from the first four.
    const std::vector<Case> cases = {
        {RecordBuilder(3).u16(0, 9), 0},
        {RecordBuilder(4).u32(0, 0), 0},
        {RecordBuilder(4).u32(0, 77), 77},
        {RecordBuilder(8).u32(0, 78), 78},
    };
    for (bool friendService : {false, true}) {
        for (const Case& c : cases) {
            // Without the reset, the 78 left by the first pass would fail the 3-byte case of the
            // second, which expects 0.
            state()->m_nReturnServerID = 0;
            to(friendService, 1, 104, c.data);
            EXPECT_EQ(state()->m_nReturnServerID, c.expected) << c.data.size() << " bytes";
        }
    }
}

TEST_F(LogonMessages, GameKindsAreAppendedOnlyInWholeRecords) {
    for (bool friendService : {false, true}) {
        // The handler appends, so the second pass would otherwise end with four entries.
        state()->m_GameKindList.clear();
        const Bytes two = qmtest::join({qmtest::gameKindRecord({3, "斗地主", "landlord", 0xA1}),
                                        qmtest::gameKindRecord({1, "牛牛", "niuniu", 0xB2})});
        to(friendService, 2, 101, two);
        Bytes broken = two;
        // One byte too many spoils the whole message: its two complete records are not appended
        // either, so the size stays 2 and not 4.
        broken.push_back(0);
        to(friendService, 2, 101, broken);

        const auto& kinds = state()->m_GameKindList;
        ASSERT_EQ(kinds.size(), 2u);
        // The list keeps the order of arrival: sort id 3 stays ahead of 1.
        EXPECT_EQ(+kinds[0].wSortID, 3);
        EXPECT_STREQ(kinds[0].szFirstText, "斗地主");
        EXPECT_STREQ(kinds[0].szSecondText, "landlord");
        EXPECT_EQ(+kinds[0].cbHead[3], 0xA1);
        EXPECT_EQ(+kinds[1].wSortID, 1);
        EXPECT_STREQ(kinds[1].szFirstText, "牛牛");
    }
}

TEST_F(LogonMessages, GameServersAreStoredByIdOnlyInWholeRecords) {
    for (bool friendService : {false, true}) {
        // Entries left from the first pass would satisfy the size check even if the friend service
        // handler stored nothing.
        state()->m_GameServerMap.clear();
        const qmtest::ServerRow a{104, 2, 10, 9001, 12, 300, "10.0.0.1", "欢乐场", "x"};
        const qmtest::ServerRow b{200, 0, 11, 9002, 0, 100, "10.0.0.2", "second", ""};
        to(friendService, 2, 104, qmtest::join({qmtest::gameServerRecord(a), qmtest::gameServerRecord(b)}));
        ASSERT_EQ(state()->m_GameServerMap.size(), 2u);

        // 230 bytes is no whole number of records.
        Bytes wrong = qmtest::join({qmtest::gameServerRecord(b), qmtest::gameServerRecord(a)});
        wrong.resize(230);
        to(friendService, 2, 104, wrong);
        EXPECT_EQ(state()->m_GameServerMap.size(), 2u);

        // A second record with a known id replaces the first.
        qmtest::ServerRow again = a;
        again.name = "renamed";
        again.port = 9100;
        to(friendService, 2, 104, qmtest::gameServerRecord(again));
        ASSERT_EQ(state()->m_GameServerMap.size(), 2u);
        // The key is the server id, 10 in row a. Only name and port differ from the first record,
        // so these two show the replacement.
        const tagGameServer& s = state()->m_GameServerMap.at(10);
        EXPECT_EQ(+s.wKindID, 104);
        EXPECT_EQ(+s.wServerGroup, 2);
        EXPECT_EQ(+s.wServerPort, 9100);
        EXPECT_EQ(+s.dwOnLineCount, 12u);
        EXPECT_EQ(+s.dwFullCount, 300u);
        EXPECT_STREQ(s.szServerAddr, "10.0.0.1");
        EXPECT_STREQ(s.szServerName, "renamed");
        EXPECT_STREQ(s.szThirdText, "x");
    }
}

TEST_F(LogonMessages, OneByteCharactersThatGrowThreefoldConvertWhole) {
    // GBK 0x80 is the euro sign, three bytes in UTF-8: a full field of them triples in size.
    const std::vector<uint8_t> euros(32, 0x80);
    Bytes record = qmtest::gameServerRecord({104, 0, 12, 9001, 0, 0, "127.0.0.1", "", ""});
    // Overwrites the name field, 32 bytes from offset 50, leaving no terminator in it. Its 96
    // bytes of UTF-8 must then be cut to fit.
    std::copy(euros.begin(), euros.end(), record.begin() + 50);
    toLogin(2, 104, record);
    std::string expected;
    // Ten signs take 30 bytes; an eleventh would need 33, more than the 31 that fit.
    for (int i = 0; i < 10; ++i)
        expected += "\u20ac";
    EXPECT_EQ(state()->m_GameServerMap.at(12).szServerName, expected);
}

TEST_F(LogonMessages, ServerAnswer) {
    for (bool friendService : {false, true}) {
        m_boxes.clear();
        to(friendService, 2, 106, Bytes(1, 0)); // too short: nothing
        EXPECT_TRUE(m_boxes.empty());
        // Id 0 brings up the box instead of an entry. Its text is the pattern SetUp planted, with
        // %s left unfilled.
        to(friendService, 2, 106, RecordBuilder(2).u16(0, 0));
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes[0].text, "roomFull:%s");
        EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleOneButton);
        // An unknown server is entered nowhere.
        to(friendService, 2, 106, RecordBuilder(2).u16(0, 55));
        // Still the one box from before. The server map is empty here, so 55 is unknown, and the
        // game socket 2 stays closed.
        EXPECT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(sockets()->GetSocketStatus(2), 0);
    }
}

TEST_F(LogonMessages, LostLoginLinkIsReported) {
    // Called by hand, with no logon before it; the loss must reach the listeners once, as kind 2,
    // sub 2.
    login()->OnTCPSocketShut(1);
    EXPECT_EQ(count(2, 2), 1u);
}

TEST_F(LogonMessages, LogonFinishedWithoutFriendServiceStartsNoConnection) {
    // Port 0 stands for no friend service: the end of the logon is still reported, but the
    // reconnector must stay idle.
    state()->m_nFriendServicePort = 0;
    // A record from before the logon, so that the empty map below shows that finishing clears old
    // chats.
    state()->m_ChatRecordMap[5].push_back({});
    toLogin(1, 102, {});
    EXPECT_EQ(count(2, 0), 1u);
    EXPECT_TRUE(state()->m_ChatRecordMap.empty());
    EXPECT_FALSE(FriendReconnect::getInstance()->IsBusy());
}

} // namespace
