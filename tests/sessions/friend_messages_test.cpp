// The friend service's own messages (session, bank, friends, chat, invitations), fed straight to the
// handler.
#include <cstring>

#include "tests/sessions/session_fixture.h"

namespace {

using namespace sessiontest;
using qmtest::FriendRow;
using qmtest::RecordBuilder;

// Bob is the usual friend in these tests; Carol is a stranger until a test adds her.
constexpr uint32_t kBob = 2002;
constexpr uint32_t kCarol = 3003;

// The two numbers given to toFriend select the message, and the bytes are its body. What follows
// from it is read from the shared state, the recorded notifications, the banners and the message
// boxes.
class FriendMessages : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        state()->m_UserData.dwUserID = kUserId;
        // Makes server 10 of kind 104 known under the name "Landlord room". Invitations point to
        // it by default, and an invitation to an unknown server is dropped.
        qmtest::ServerRow room{104, 0, 10, 9001, 0, 0, "127.0.0.1", "Landlord room", ""};
        toFriend(2, 104, qmtest::gameServerRecord(room));
    }
    // Both messages are needed: 104 only collects the friend, and 105 makes the collected list
    // visible. A second call keeps the friend added by the first.
    void makeFriend(uint32_t id, const std::string& nick) {
        // After the name come face 4, custom face version 1001, score, tickets and status. The
        // chat test expects this face and version in the stored lines.
        toFriend(5, 104, qmtest::friendInfoRecord({id, nick, 4, 1001, 0, 0, 0}));
        toFriend(5, 105, {});
    }
    // Writes the own entry in the room map, from which the invitation tests get US_PLAYING. It
    // replaces the entry as a whole, with everything but id and status zero.
    void setOwnStatus(uint8_t status) {
        tagUserInfo me = {};
        me.dwUserID = kUserId;
        me.cbUserStatus = status;
        state()->m_RoomUserMap[kUserId] = me;
    }
    // Addressed to the own user and for table 4, the number the accepting test finds in the state.
    void invite(uint32_t inviter, uint16_t server = 10, const std::string& key = "K123") {
        toFriend(5, 106, qmtest::inviteRecord(inviter, kUserId, server, 4, key));
    }
    // Points into the live list, or is null if there is no conversation with this peer. Tests look
    // it up again after each message instead of holding on to it.
    const tagHuihua* conversation(uint32_t peer) {
        for (const tagHuihua& h : state()->m_HuihuaList)
            if (h.dwUserID == peer) return &h;
        return nullptr;
    }
};

TEST_F(FriendMessages, SessionTextIsBoundedByItsField) {
    // The record is too short and is dropped whole, although its text would fit, so the session
    // stays empty.
    toFriend(1, 103, RecordBuilder(32).text(0, 32, "SHORT"));
    EXPECT_EQ(state()->m_strFriendSession, "");

    state()->m_FriendRecvMap[9] = {};
    toFriend(1, 103, RecordBuilder(40).text(0, 40, std::string(40, 'S')));
    // Of the 40 characters only the 32 of the field are taken; without a terminator to stop at,
    // the length has to be limited.
    EXPECT_EQ(state()->m_strFriendSession, std::string(32, 'S'));
    // The list request empties the list being received, even with no link to send it on.
    EXPECT_TRUE(state()->m_FriendRecvMap.empty());
}

// The chat history belongs to one logon, so lines kept from earlier are dropped when a new one is
// finished.
TEST_F(FriendMessages, LogonFinishedEmptiesTheChatsAndReports) {
    state()->m_ChatRecordMap[kBob].push_back({});
    toFriend(1, 102, {});
    EXPECT_TRUE(state()->m_ChatRecordMap.empty());
    EXPECT_EQ(count(2, 0), 1u);
}

// Each reply has a minimum length below which nothing of it is used. Accepted amounts are
// announced twice, as 8/0 and as 3/3; a failure changes no amount and shows just its text.
TEST_F(FriendMessages, BankReplies) {
    struct Case {
        const char* name;
        unsigned short sub;
        Bytes data;
        bool stored;
        int64_t score, bank;
        std::vector<std::string> banners;
    };
    // The information reply needs 62 bytes although both amounts end at byte 22, so the 61-byte
    // one is dropped whole. A success has its amounts at 4 and 12 and its text from 20. A failure
    // has its text from 4, so 3 bytes hold nothing to show. The bank amount 4294967295 checks that
    // more than 31 bits are kept.
    const std::vector<Case> cases = {
        {"info of 61 bytes", 403, RecordBuilder(61).i64(6, 1).i64(14, 2), false, 0, 0, {}},
        {"info", 403, RecordBuilder(62).i64(6, 500).i64(14, 4294967295LL), true, 500, 4294967295LL, {}},
        {"success",
         405,
         RecordBuilder(20 + 16).i64(4, 7).i64(12, 8).text(20, 16, "存入成功"),
         true,
         7,
         8,
         {"存入成功"}},
        {"success without its amounts", 405, RecordBuilder(19).i64(4, 7), false, 0, 0, {}},
        {"failure", 406, RecordBuilder(4 + 8).text(4, 8, "no money"), false, 0, 0, {"no money"}},
        {"failure of 3 bytes", 406, Bytes(3, 'x'), false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows that store nothing expect 0, so the amounts of the previous row must not be left
        // standing.
        state()->m_UserData.lScore = 0;
        state()->m_UserData.lBank = 0;
        m_recorder.seen.clear();
        m_banners.clear();
        toFriend(3, c.sub, c.data);
        // The unary plus passes a copy of the value. Without it EXPECT_EQ binds a reference to the
        // field, which a packed struct does not allow.
        EXPECT_EQ(+state()->m_UserData.lScore, c.score);
        EXPECT_EQ(+state()->m_UserData.lBank, c.bank);
        EXPECT_EQ(count(8, 0), c.stored ? 1u : 0u);
        EXPECT_EQ(count(3, 3), c.stored ? 1u : 0u);
        EXPECT_EQ(m_banners, c.banners);
    }
}

TEST_F(FriendMessages, FriendListInPartsBecomesVisibleOnlyWhenComplete) {
    // Stands for the previous list: it stays visible while parts arrive and is gone once the new
    // list replaces it.
    state()->m_FriendMap[99] = {};
    toFriend(5, 104,
             qmtest::join({qmtest::friendInfoRecord({kBob, "鲍勃", 1, 0, 10, 2, -1}),
                           qmtest::friendInfoRecord({kCarol, "Carol", 2, 0, 0, 0, 0})}));
    toFriend(5, 104, qmtest::friendInfoRecord({4004, "Dan", 3, 0, 0, 0, 0x0001000A}));
    Bytes odd = qmtest::friendInfoRecord({5005, "Eve", 0, 0, 0, 0, 0});
    // Records are 58 bytes each, so 59 is no whole number of them and the entire part is dropped,
    // Eve included.
    odd.push_back(0);
    toFriend(5, 104, odd);
    // A user already there keeps his first record.
    toFriend(5, 104, qmtest::friendInfoRecord({kBob, "other", 9, 0, 0, 0, 0}));

    EXPECT_EQ(state()->m_FriendMap.size(), 1u);
    EXPECT_EQ(count(4, 2), 0u);

    toFriend(5, 105, {});
    const auto& friends = state()->m_FriendMap;
    // Bob, Carol and Dan: the old entry 99 was replaced, Eve's part was dropped and the second Bob
    // was not added.
    ASSERT_EQ(friends.size(), 3u);
    EXPECT_STREQ(friends.at(kBob).szNickName, "鲍勃");
    EXPECT_EQ(+friends.at(kBob).wFaceID, 1);
    EXPECT_EQ(+friends.at(kBob).lScore, 10);
    EXPECT_EQ(+friends.at(kBob).dwTickets, 2u);
    EXPECT_EQ(+friends.at(kBob).nStatus, -1);
    EXPECT_EQ(+friends.at(4004).nStatus, 0x0001000A);
    EXPECT_EQ(count(4, 2), 1u);
}

// Unlike the friend list, search results are visible as they arrive. The end message only
// announces them.
TEST_F(FriendMessages, SearchResultsAndSearchEnd) {
    toFriend(5, 108,
             qmtest::join({qmtest::friendInfoRecord({kBob, "Bob", 0, 0, 0, 0, 0}),
                           qmtest::friendInfoRecord({kCarol, "Carol", 0, 0, 0, 0, 0})}));
    // One byte less than a record, so nothing is added.
    toFriend(5, 108, Bytes(57, 1));
    EXPECT_EQ(state()->m_SearchFriendMap.size(), 2u);
    toFriend(5, 109, {});
    EXPECT_EQ(count(4, 0), 1u);
}

TEST_F(FriendMessages, ChatFromAFriendIsKeptAndFromOthersDropped) {
    makeFriend(kBob, "Bob");
    // Adding the friend posted notifications of its own, which would spoil the counts below.
    m_recorder.seen.clear();

    // A stranger's chat, and one a byte short, are dropped.
    toFriend(5, 102, qmtest::friendChatRecord("Carol", kCarol, kCarol, 0, CHAT_TYPE_TEXT, "hi"));
    Bytes shortChat = qmtest::friendChatRecord("Bob", kBob, kBob, 0, CHAT_TYPE_TEXT, "hi");
    shortChat.resize(171);
    toFriend(5, 102, shortChat);
    EXPECT_TRUE(state()->m_ChatRecordMap.empty());
    EXPECT_TRUE(m_recorder.seen.empty());

    // The name in the message is not used: name, face and face version are taken from the friend's
    // own record, hence the "Bob" expected below.
    toFriend(5, 102, qmtest::friendChatRecord("ignored", kBob, kBob, 0, CHAT_TYPE_TEXT, "你好"));
    toFriend(5, 102, qmtest::friendChatRecord("ignored", kBob, kBob, 6, CHAT_TYPE_VOICE, "voice-key"));
    // A type other than text or voice still makes a line and counts as unread, but its value and
    // content are left empty.
    toFriend(5, 102, qmtest::friendChatRecord("ignored", kBob, kBob, 6, 105, "not kept"));

    const auto& list = state()->m_ChatRecordMap.at(kBob);
    ASSERT_EQ(list.size(), 3u);
    auto it = list.begin();
    // Lines are numbered from 0 within the conversation.
    EXPECT_EQ(+it->dwIndex, 0u);
    EXPECT_EQ(+it->dwUserID, kBob);
    EXPECT_STREQ(it->szNickName, "Bob");
    EXPECT_EQ(+it->wFaceID, 4);
    EXPECT_EQ(+it->dwCustomFaceVer, 1001u);
    EXPECT_EQ(+it->wType, CHAT_TYPE_TEXT);
    EXPECT_STREQ(it->szContent, "你好");
    ++it;
    EXPECT_EQ(+it->dwIndex, 1u);
    EXPECT_EQ(+it->wValue, 6);
    EXPECT_STREQ(it->szContent, "voice-key");
    ++it;
    EXPECT_EQ(+it->wType, 105);
    EXPECT_EQ(+it->wValue, 0);
    EXPECT_STREQ(it->szContent, "");

    // The first chat opened the conversation; every chat is announced with the peer.
    EXPECT_EQ(count(4, 1), 1u);
    EXPECT_EQ(count(7, 0), 3u);
    EXPECT_EQ(m_recorder.seen.back().argument, static_cast<int>(kBob));
    ASSERT_NE(conversation(kBob), nullptr);
    EXPECT_EQ(conversation(kBob)->type, HUIHUA_CHAT);
    EXPECT_EQ(+conversation(kBob)->dwUnread, 3u);
}

// Sender 0 marks a system line. It needs no friend, goes to a list of its own with the sender's
// name in brackets, and posts no notification.
TEST_F(FriendMessages, SystemLineFromSenderZero) {
    toFriend(5, 102, qmtest::friendChatRecord("系统", kBob, 0, 0, CHAT_TYPE_TEXT, "维护通知"));
    ASSERT_EQ(state()->m_SystemChatList.size(), 1u);
    EXPECT_EQ(state()->m_SystemChatList.front(), "[系统] 维护通知");
    EXPECT_TRUE(m_recorder.seen.empty());
}

// A request is kept and shown once per user, and not at all from someone who is already a friend.
// Of the four sent here only the third passes.
TEST_F(FriendMessages, FriendRequests) {
    makeFriend(kBob, "Bob");
    m_recorder.seen.clear();
    auto request = [&](uint32_t id, const std::string& nick, size_t size = 99) {
        // The friend record starts at byte 41 and is 58 bytes long, so 41 + 58 = 99 is the full
        // length, and cutting one byte makes the request too short.
        Bytes data =
            RecordBuilder(99).raw(41, qmtest::friendInfoRecord({id, nick, 0, 0, 0, 0, 0}).data(), 58);
        data.resize(size);
        toFriend(5, 103, data);
    };
    request(kCarol, "卡罗尔", 98); // too short
    request(kBob, "Bob");          // already a friend
    request(kCarol, "卡罗尔");
    request(kCarol, "卡罗尔"); // already asked
    ASSERT_EQ(state()->m_FriendReqMap.size(), 1u);
    EXPECT_STREQ(state()->m_FriendReqMap.at(kCarol).szNickName, "卡罗尔");
    EXPECT_EQ(m_banners, (std::vector<std::string>{"ReqAddFriend:卡罗尔"}));
    EXPECT_EQ(count(4, 1), 1u);
}

// Result 0 adds the friend, 1 reports a refusal, and 2 removes the user named at offset 0.
// Repeating an answer that changes nothing must stay silent.
TEST_F(FriendMessages, AnswersToOwnFriendRequests) {
    makeFriend(kBob, "Bob");
    m_recorder.seen.clear();
    auto answer = [&](uint32_t removed, uint32_t result, uint32_t id, const std::string& nick) {
        // The friend record fills bytes 12 to 69, which makes 70 the least length. For a removal
        // it is empty and only offset 0 counts.
        toFriend(5, 107,
                 RecordBuilder(70)
                     .u32(0, removed)
                     .u32(8, result)
                     .raw(12, qmtest::friendInfoRecord({id, nick, 0, 0, 0, 0, 0}).data(), 58));
    };
    toFriend(5, 107, Bytes(69, 0)); // too short
    answer(0, 0, kCarol, "Carol");
    answer(0, 0, kCarol, "Carol"); // already a friend: nothing more
    answer(0, 1, 4004, "Dan");
    answer(kBob, 2, 0, "");
    answer(kBob, 2, 0, ""); // gone already: nothing posted
    EXPECT_EQ(state()->m_FriendMap.count(kCarol), 1u);
    EXPECT_EQ(state()->m_FriendMap.count(4004), 0u);
    EXPECT_EQ(state()->m_FriendMap.count(kBob), 0u);
    EXPECT_EQ(m_banners, (std::vector<std::string>{"AddFriendSuccess:Carol", "ReqAddFriendRepulse:Dan"}));
    // One for Carol added and one for Bob removed; the refusal and the repeated answers do not
    // change the list.
    EXPECT_EQ(count(4, 2), 2u);
}

// Each message is sent once a byte too short and once at its least length, 66 and 132 bytes. The
// refusal names the friend behind a prefix, while the other text is shown as it came.
TEST_F(FriendMessages, InvitationRefusedBanner) {
    toFriend(5, 110, RecordBuilder(65).text(12, 20, "Bob"));
    toFriend(5, 110, RecordBuilder(66).text(12, 20, "鲍勃"));
    toFriend(5, 101, RecordBuilder(131).text(4, 20, "short"));
    toFriend(5, 101, RecordBuilder(132).text(4, 20, "通知"));
    EXPECT_EQ(m_banners, (std::vector<std::string>{"RepulseInvite:鲍勃", "通知"}));
}

TEST_F(FriendMessages, InvitationOnlyFromAFriendForAKnownServer) {
    makeFriend(kBob, "Bob");
    invite(kCarol);   // a stranger
    invite(kBob, 77); // an unknown server
    Bytes shortInvite = qmtest::inviteRecord(kBob, kUserId, 10, 4, "K");
    shortInvite.resize(77);
    toFriend(5, 106, shortInvite);
    // A dropped invitation leaves no conversation behind either, so nothing of it can be opened
    // later.
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_TRUE(state()->m_HuihuaList.empty());

    invite(kBob);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "InviteFriends:Bob:Landlord room");
    EXPECT_EQ(m_boxes[0].style, scene_switch::kStyleTwoButtons);
    // The box is tagged with the inviter's id, which ties it to this friend.
    EXPECT_EQ(m_boxes[0].tag, static_cast<int>(kBob));

    // While that box is open a second invitation only marks the conversation.
    invite(kBob);
    EXPECT_EQ(m_boxes.size(), 1u);
    ASSERT_NE(conversation(kBob), nullptr);
    EXPECT_EQ(conversation(kBob)->type, HUIHUA_INVITE);
}

// During a game the limit is counted per friend: Bob's second invitation only marks the
// conversation, while Carol's first still gets its box.
TEST_F(FriendMessages, WhilePlayingOnlyTheFirstInvitationOfAFriendIsShown) {
    makeFriend(kBob, "Bob");
    makeFriend(kCarol, "Carol");
    setOwnStatus(US_PLAYING);
    invite(kBob);
    ASSERT_EQ(m_boxes.size(), 1u);
    // Closes the first box, so that an open box cannot be the reason why the second invitation
    // shows none.
    m_boxes[0].node->removeFromParent();
    invite(kBob);
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_NE(conversation(kBob), nullptr);
    invite(kCarol);
    EXPECT_EQ(m_boxes.size(), 2u);
}

TEST_F(FriendMessages, AcceptingAnInvitationEntersTheRoom) {
    qmtest::ScriptedServer game;
    // Sends server 10 again with the port of the scripted server, so that accepting connects there
    // and not to port 9001.
    toFriend(2, 104,
             qmtest::gameServerRecord({104, 0, 10, game.port(), 0, 0, "127.0.0.1", "Landlord room", ""}));
    state()->m_GameList.push_back({});
    // The same kind as in the server record.
    state()->m_GameList.back().KindID = 104;
    state()->m_UserData.dwUserID = kUserId;
    std::strcpy(state()->m_UserData.szPassword, kDigest);
    makeFriend(kBob, "Bob");
    invite(kBob, 10, "1");
    ASSERT_EQ(m_boxes.size(), 1u);

    m_boxes[0].callback(scene_switch::kFirstButton);

    // The seat of the invitation is kept and its server entered with the own logon.
    EXPECT_EQ(state()->m_nInviteTable, 4);
    EXPECT_EQ(state()->m_nInviteChair, -1);
    // Of the invitation only table 4 is left in the state, with no particular chair; neither its
    // key nor its server id is there.
    EXPECT_EQ(state()->m_strInviteKey, "");
    EXPECT_EQ(state()->m_nInviteServerID, 0);
    // The link is made over a real socket, so the test waits for it before reading the logon.
    ASSERT_TRUE(game.waitForSessions(1));
    qmtest::ProtoMessage logon;
    ASSERT_TRUE(game.session().expect(1, 1, &logon));
    // The user id is at byte 12 of the logon and shows that the own account enters the room, not
    // the inviter's.
    EXPECT_EQ(qmtest::RecordView(logon.data).u32(12), kUserId);
}

TEST_F(FriendMessages, RefusingAnInvitationKeepsNothing) {
    makeFriend(kBob, "Bob");
    invite(kBob);
    ASSERT_EQ(m_boxes.size(), 1u);
    m_boxes[0].callback(scene_switch::kSecondButton);
    EXPECT_EQ(state()->m_nInviteServerID, 0);
    // -1 means no table, so a later room entry finds no seat of this invitation waiting.
    EXPECT_EQ(state()->m_nInviteTable, -1);
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(FriendMessages, AcceptingWhilePlayingRefuses) {
    makeFriend(kBob, "Bob");
    invite(kBob);
    ASSERT_EQ(m_boxes.size(), 1u);
    // The box was opened while the user was free. The status is looked at again when the button is
    // pressed, so a game begun in between still prevents the move.
    setOwnStatus(US_PLAYING);
    m_boxes[0].callback(scene_switch::kFirstButton);
    EXPECT_EQ(state()->m_nInviteServerID, 0);
    EXPECT_EQ(state()->m_nInviteTable, -1);
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].text, "CanntAcceptInvite:%s");
}

// What a lost friend link leads to depends on the own user id. At 0 there is nobody to log on
// again, so the loss is posted as 2/2 and no reconnect starts.
TEST_F(FriendMessages, LostLinkWithNobodyLoggedOnIsReported) {
    state()->m_UserData.dwUserID = 0;
    friends()->OnTCPSocketShut(3);
    EXPECT_EQ(count(2, 2), 1u);
    EXPECT_FALSE(FriendReconnect::getInstance()->IsBusy());

    state()->m_UserData.dwUserID = kUserId;
    friends()->OnTCPSocketShut(3);
    // The count stays at the one from before: with a user logged on, the loss starts a reconnect
    // and is not reported.
    EXPECT_EQ(count(2, 2), 1u);
    EXPECT_TRUE(FriendReconnect::getInstance()->IsBusy());
}

} // namespace
