// The game-server session fed message by message: size limits of every sub, the seat and status
// transitions with their exact notifications, table states, user records, bank and system texts.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/state/message_center.h"
#include "tests/gameserver/gameserver_fixture.h"

namespace {

using gstest::kSelf;
using qmtest::Bytes;
namespace msg = qmtest::gsmsg;

constexpr uint32_t kOther = 2000;
constexpr uint16_t kTable = 5;

class HandlerTest : public gstest::SessionTest {};

// A message of n bytes of 'A' (no terminating zero anywhere), with a user id written at `idAt`.
Bytes filled(size_t n, int idAt = -1, uint32_t id = 0) {
    // Bytes that are not set hold 0x41, so a 16-bit field reads 0x4141 and a text has no end of
    // its own: a handler that looks for a zero would run off the block.
    Bytes b(n, 'A');
    // The id is written only if all four of its bytes fit. The test for a negative idAt has to
    // come first, since -1 cast to size_t would be a huge offset.
    if (idAt >= 0 && n >= static_cast<size_t>(idAt) + 4) std::memcpy(b.data() + idAt, &id, 4);
    return b;
}

// Sends each sub twice, one byte short of its minimum and exactly at it. The short one must be
// refused without a notification or a change in the number of users; the other must be taken even
// though its contents are filler.
TEST_F(HandlerTest, EverySubIsIgnoredBelowItsMinimumSizeAndTakenAtIt) {
    struct Row {
        uint16_t main, sub;
        size_t minimum;
        int idAt = -1;
        uint32_t id = 0;
    };
    // Subs that look a user up need a real id: 3/100 carries it at offset 4 and brings in 3000,
    // who is not in the room yet, while 3/101, 3/102 and 3/402 carry it at offset 0 and name a
    // user already there.
    const std::vector<Row> rows = {
        {1, 101, 4},
        {2, 101, 10},
        {2, 105, 54},
        {3, 100, 110, 4, 3000},
        {3, 101, 64, 0, kOther},
        {3, 102, 9, 0, kOther},
        {3, 103, 4},
        {3, 105, 4},
        {3, 106, 6},
        {3, 108, 37},
        {3, 109, 137},
        {3, 110, 8},
        {3, 111, 8},
        {3, 301, 13},
        {3, 402, 14, 0, kSelf},
        {4, 101, 4},
        {5, 100, 55},
        {5, 101, 17},
        {5, 102, 5},
    };
    for (const Row& row : rows) {
        for (size_t size : {row.minimum - 1, row.minimum}) {
            SCOPED_TRACE(std::to_string(row.main) + "/" + std::to_string(row.sub) + " at " +
                         std::to_string(size));
            // The room is rebuilt for every message, because one that is taken may add, move or
            // remove users and would spoil the count of 2 checked below.
            global()->m_RoomUserMap.clear();
            put(kSelf, kTable, 0, 2);
            put(kOther, kTable, 1, 2);
            m_heard->clear();
            const bool taken = take(row.main, row.sub, filled(size, row.idAt, row.id));
            EXPECT_EQ(taken, size == row.minimum);
            if (!taken) {
                EXPECT_TRUE(m_heard->heard.empty()) << m_heard->sequence();
                EXPECT_EQ(global()->m_RoomUserMap.size(), 2u);
            }
        }
    }
    // The room-full box and the failure text box both need more than 3 bytes.
    EXPECT_EQ(m_boxes.size(), 1u);
    // Boxes add up over the whole loop, so the count of one covers all the messages sent, short
    // and full.
    EXPECT_EQ(m_boxes[0].text, "") << "the text ends with the message";
}

TEST_F(HandlerTest, ExactSizeRecordsAcceptOnlyTheirSize) {
    struct Row {
        uint16_t main, sub;
        Bytes bytes;
        bool taken;
    };
    // A one-byte count comes first and fixes the whole size. Sub 2/100 needs 1 + 18 per entry, so
    // 2 entries make 37; sub 2/102 needs 1 + 38 per entry, so 3 make 115. An entry count of 0 is
    // valid with just the count byte.
    auto counted = [](uint8_t n, size_t size) {
        Bytes b(size, 0);
        b[0] = n;
        return b;
    };
    // Here the count takes two bytes, and the size must be 2050 + 2 per table: 3 tables make 2056
    // and 0 make 2050. A message holding just the count and its pairs, 2 + 3 * 2 = 8 bytes, is
    // refused.
    auto tables = [](uint16_t n, size_t size) {
        Bytes b(size, 0);
        std::memcpy(b.data(), &n, 2);
        return b;
    };
    const std::vector<Row> rows = {
        {2, 100, counted(2, 37), true},
        {2, 100, counted(2, 36), false},
        {2, 100, counted(2, 38), false},
        {2, 100, counted(0, 1), true},
        {2, 100, {}, false},
        {2, 102, counted(3, 115), true},
        {2, 102, counted(3, 114), false},
        {4, 100, tables(3, 2056), true},
        {4, 100, tables(3, 8), false},
        {4, 100, tables(3, 2055), false},
        {4, 100, tables(3, 2057), false},
        {4, 100, tables(0, 2050), true},
        {4, 100, tables(0, 2), false},
        {1000, 1, msg::systemMessage(1, "abc"), true},
        {1000, 1, msg::systemMessage(1, ""), false},
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(take(rows[i].main, rows[i].sub, rows[i].bytes), rows[i].taken);
    }
    // Dropping the last byte leaves the message one short of what the builder made for this text,
    // and that alone must get it refused.
    Bytes wrongLength = msg::systemMessage(1, "abc");
    wrongLength.pop_back();
    EXPECT_FALSE(take(1000, 1, wrongLength));
}

TEST_F(HandlerTest, TableStatusListReadsOnlyTheCountedPairs) {
    global()->m_TableStatusMap[9] = {1, 1};
    feed(4, 100, msg::tableStatusList({{1, 0}, {0, 1}, {1, 1}}));
    auto& tables = global()->m_TableStatusMap;
    // The unary plus turns the byte into an int, so a failure prints a number instead of a
    // character and no reference to the field is taken.
    EXPECT_EQ(+tables[0].cbTableLock, 1);
    EXPECT_EQ(+tables[0].cbPlayStatus, 0);
    EXPECT_EQ(+tables[1].cbPlayStatus, 1);
    EXPECT_EQ(+tables[2].cbTableLock, 1);
    // count() is used because operator[] would itself create the entry for table 3 whose absence
    // is being checked.
    EXPECT_EQ(tables.count(3), 0u);

    // One table's change, at the own table too.
    put(kSelf, 2, 0, 2);
    m_heard->clear();
    feed(4, 101, msg::tableStatus(2, 1, 0));
    feed(4, 101, msg::tableStatus(4, 0, 1));
    // The change at table 2, where the own user sits, is heard by room and frame (5/6, 6/9); the
    // one at table 4 by the room alone. The argument is the table, first the lock and second the
    // play status.
    EXPECT_EQ(m_heard->sequence(), "5/6 6/9 5/6");
    EXPECT_EQ(m_heard->heard[1].argument, 2);
    EXPECT_EQ(m_heard->heard[1].first, 1);
    EXPECT_EQ(m_heard->heard[2].argument, 4);
    EXPECT_EQ(m_heard->heard[2].second, 1);
}

// Moves another user while the own user stays on chair 0 of table 5. Each case starts from a fresh
// room, sends one status message and compares the whole sequence, so an extra notification fails
// as well as a missing one.
TEST_F(HandlerTest, StatusTransitionsPostExactlyTheirNotifications) {
    // Stands for both no table and no chair.
    constexpr uint16_t kNone = 0xFFFF;
    struct Case {
        const char* what;
        uint16_t fromTable, fromChair;
        uint8_t fromStatus;
        uint16_t toTable, toChair;
        uint8_t toStatus;
        const char* heard;
        int argument; // of the last notification
        bool remains;
    };
    // The 5/x notifications follow seats at any table, the 6/x ones the own table only. For 6/x
    // the argument is the chair, the old one on leaving: 6/4 gives 1 after chair 1 was left. For
    // 5/x it is 0. Status 4 is special: sitting down with it gives 6/5 without 5/8, and getting up
    // gives nothing. Status 0 removes the user from the room.
    const std::vector<Case> cases = {
        {"sits at the own table", kNone, kNone, 1, kTable, 1, 2, "5/8 6/5", 1, true},
        {"seat to seat", kTable, 1, 2, kTable, 2, 2, "5/8 6/5", 2, true},
        {"sits to look on", kNone, kNone, 1, kTable, 1, 4, "6/5", 1, true},
        {"sits down ready", kNone, kNone, 1, kTable, 3, 3, "5/8 6/5 6/6", 3, true},
        {"leaves the own table", kTable, 1, 2, kNone, kNone, 1, "5/7 6/4", 1, true},
        {"looker leaves", kTable, 1, 4, kNone, kNone, 1, "", 0, true},
        {"gets ready", kTable, 1, 2, kTable, 1, 3, "6/6", 1, true},
        {"starts playing", kTable, 1, 3, kTable, 1, 5, "6/7", 1, true},
        {"looker's state changes", kTable, 1, 4, kTable, 1, 4, "", 0, true},
        {"sits at another table", kNone, kNone, 1, 7, 0, 2, "5/8", 0, true},
        {"ready at another table", 7, 0, 2, 7, 0, 3, "", 0, true},
        {"leaves another table", 7, 0, 2, kNone, kNone, 1, "5/7", 0, true},
        {"leaves the room from a seat", kTable, 1, 2, kNone, kNone, 0, "5/7 6/4", 1, false},
        {"leaves the room unseated", kNone, kNone, 1, kNone, kNone, 0, "", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global()->m_RoomUserMap.clear();
        put(kSelf, kTable, 0, 2);
        put(kOther, c.fromTable, c.fromChair, c.fromStatus);
        // Set beforehand so that the check at the end shows that another user's moves, even
        // leaving the room, do not end the own game.
        room()->m_bInGame = true;
        m_heard->clear();
        feed(3, 102, msg::userStatus(kOther, c.toTable, c.toChair, c.toStatus));
        EXPECT_EQ(m_heard->sequence(), c.heard);
        if (!m_heard->heard.empty()) {
            EXPECT_EQ(m_heard->heard.back().argument, c.argument);
        }
        for (const qmtest::Heard& h : m_heard->heard) {
            // The seat reported is the one being left. It has to come from the old record, since
            // the message itself only holds the new seat.
            if (h.id() == "5/7") {
                EXPECT_EQ(h.first, c.fromTable);
                EXPECT_EQ(h.second, c.fromChair);
            }
            if (h.id() == "5/8" || h.id() == "6/5") {
                tagUserInfo seen;
                // The payload is raw bytes, so it is copied into a record rather than cast, which
                // avoids any question of alignment. It must already show the state after the
                // change.
                std::memcpy(&seen, h.bytes.data(), sizeof seen);
                EXPECT_EQ(+seen.dwUserID, kOther);
                EXPECT_EQ(+seen.wTableID, c.toTable);
                EXPECT_EQ(+seen.cbUserStatus, c.toStatus);
            }
        }
        EXPECT_EQ(global()->m_RoomUserMap.count(kOther) == 1, c.remains);
        EXPECT_TRUE(room()->m_bInGame);
    }
    // The own user never moved, and nobody else's seat may open a frame.
    EXPECT_TRUE(m_framesOpened.empty());
}

TEST_F(HandlerTest, OwnSeatOpensTheFrameOnceAndLeavingItEndsTheGame) {
    put(kSelf, 0xFFFF, 0xFFFF, 1);
    feed(3, 102, msg::userStatus(kSelf, kTable, 2, 2));
    // Just 5/8 here: 6/5 is missing for the move that opens the frame, while the next change of
    // seat, made with the frame open, posts both.
    EXPECT_EQ(m_heard->sequence(), "5/8");
    EXPECT_EQ(m_framesOpened, (std::vector<unsigned short>{gstest::kKind}));
    EXPECT_TRUE(room()->m_bInGame);

    // Changing seat inside the frame: the frame hears it, no second frame.
    m_heard->clear();
    feed(3, 102, msg::userStatus(kSelf, kTable, 3, 2));
    EXPECT_EQ(m_heard->sequence(), "5/8 6/5");
    EXPECT_EQ(m_framesOpened.size(), 1u);

    m_heard->clear();
    feed(3, 102, msg::userStatus(kSelf, 0xFFFF, 0xFFFF, 1));
    // When the own user gets up, the room hears 5/7 but there is no 6/4, unlike when another user
    // leaves this table.
    EXPECT_EQ(m_heard->sequence(), "5/7");
    EXPECT_FALSE(room()->m_bInGame);

    // Without the own user in the room nothing is followed.
    global()->m_RoomUserMap.erase(kSelf);
    put(kOther, 0xFFFF, 0xFFFF, 1);
    m_heard->clear();
    feed(3, 102, msg::userStatus(kOther, kTable, 1, 2));
    EXPECT_EQ(m_heard->sequence(), "");
    EXPECT_EQ(+global()->m_RoomUserMap[kOther].wTableID, 0xFFFF);
}

// Each item has a type and a declared length: 10 is the nickname, 11 the first text, 12 the
// second. An unknown type such as 99 is skipped by its length, so the items after it are still
// read. The fixed part must arrive intact however the list ends.
TEST_F(HandlerTest, UserEnterItemsInAnyOrderStopAtTypeZeroAndAtAnOverrun) {
    msg::User u;
    u.userId = kOther;
    u.score = 500;
    u.secondScore = 70;
    u.table = 2;
    u.chair = 1;
    u.status = 2;
    u.counters[6] = 99;
    struct Case {
        const char* what;
        std::vector<Bytes> items;
        const char *nick, *first, *second;
    };
    // A field whose item was not reached stays empty. In the overrun case the item declares 40
    // bytes but brings 5, so it is dropped whole while the text read before it is kept. In the GBK
    // case four bytes become six, two characters of three UTF-8 bytes each.
    const std::vector<Case> cases = {
        {"in any order",
         {msg::item(12, "two"), msg::item(99, "skip"), msg::item(10, "Nick"), msg::item(11, "one")},
         "Nick",
         "one",
         "two"},
        {"type 0 ends the list",
         {msg::item(10, "Nick"), msg::item(0, "xx"), msg::item(11, "one")},
         "Nick",
         "",
         ""},
        {"an overrun ends the list", {msg::item(11, "one"), msg::item(10, 40, "short")}, "", "one", ""},
        {"a long text is cut to its field",
         {msg::item(10, std::string(40, 'n'))},
         "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn",
         "",
         ""},
        {"GBK is converted", {msg::item(10, "\xC4\xE3\xBA\xC3")}, "\xE4\xBD\xA0\xE5\xA5\xBD", "", ""},
        {"a dangling header is ignored", {Bytes{1, 0}}, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        global()->m_RoomUserMap.clear();
        feed(3, 100, msg::userEnter(u, c.items));
        // Must stop the test here, because operator[] on the next line would create an empty
        // record and hide that the user never entered.
        ASSERT_EQ(global()->m_RoomUserMap.count(kOther), 1u);
        const tagUserInfo& got = global()->m_RoomUserMap[kOther];
        EXPECT_STREQ(got.szNickName, c.nick);
        EXPECT_STREQ(got.szFirstText, c.first);
        EXPECT_STREQ(got.szSecondText, c.second);
        EXPECT_EQ(+got.lScore, 500);
        EXPECT_EQ(+got.wTableID, 2);
        EXPECT_EQ(+got.wChairID, 1);
        EXPECT_EQ(+got.cbFirstByte, 0xA1);
        // The builder's counters start at 0, so counters[6] arrives as the seventh.
        EXPECT_EQ(+got.dwCounter7, 99u);
    }

    // In a knock-out room the score is the second score; the own score follows the message's score.
    global()->m_ServerConfig.dwServerRule = SERVER_RULE_PAPO;
    // The same message now enters the own user: the room record takes 70, the second score, while
    // the own data takes 500.
    u.userId = kSelf;
    feed(3, 100, msg::userEnter(u));
    EXPECT_EQ(+global()->m_RoomUserMap[kSelf].lScore, 70);
    EXPECT_EQ(+global()->m_UserData.lScore, 500);
    // A user id of 0 is nobody.
    u.userId = 0;
    const size_t before = global()->m_RoomUserMap.size();
    feed(3, 100, msg::userEnter(u));
    EXPECT_EQ(global()->m_RoomUserMap.size(), before);
}

TEST_F(HandlerTest, ScoresOfTheOwnUserAndOfTheOwnTable) {
    put(kSelf, kTable, 0, 2);
    put(kOther, kTable, 3, 2);
    put(3000, 9, 0, 2);
    feed(3, 101, msg::userScore(kSelf, 800, 8, 900, 42, 6));
    feed(3, 101, msg::userScore(kOther, 100, 1, 200));
    feed(3, 101, msg::userScore(3000, 100, 1, 200));
    feed(3, 101, msg::userScore(4000, 100, 1, 200)); // unknown: ignored
    // The first three come from the own user's message, the last from the other user at the same
    // table. User 3000 sits at table 9, so that score posts nothing, and neither does the unknown
    // 4000. The argument of 6/10 is the chair, 0 and then 3.
    EXPECT_EQ(m_heard->sequence(), "5/10 6/12 6/10 6/10");
    EXPECT_EQ(m_heard->heard[2].argument, 0);
    EXPECT_EQ(m_heard->heard[3].argument, 3);
    EXPECT_EQ(+global()->m_UserData.lScore, 800);
    EXPECT_EQ(+global()->m_UserData.lBank, 900);
    EXPECT_EQ(global()->m_UserData.dwTickets, 6u);
    EXPECT_EQ(global()->m_dwLuckyValue, 42u);
    const tagUserInfo& other = global()->m_RoomUserMap[kOther];
    EXPECT_EQ(+other.lScore, 100);
    EXPECT_EQ(+other.lBank, 200);
    EXPECT_EQ(+other.dwCounter4, 14u);
    EXPECT_EQ(+other.dwCounter7, 17u);
}

TEST_F(HandlerTest, ChairSwapAtTheOwnTable) {
    put(kSelf, kTable, 0, 2);
    put(kOther, kTable, 1, 2);
    put(3000, kTable, 2, 2);
    // Worked out before the message, as the expected values for the view chairs that 6/11 reports.
    const uint16_t viewOf1 = global()->SwitchToViewChairID(1);
    const uint16_t viewOf2 = global()->SwitchToViewChairID(2);
    feed(3, 106, msg::chairSwap(kTable, 1, 2));
    EXPECT_EQ(+global()->m_RoomUserMap[kOther].wChairID, 2);
    EXPECT_EQ(+global()->m_RoomUserMap[3000].wChairID, 1);
    ASSERT_EQ(m_heard->sequence(), "5/12 6/11");
    // The view chairs come crosswise: for a swap of 1 and 2, first holds the view of chair 2 and
    // second that of chair 1.
    EXPECT_EQ(m_heard->heard[1].first, viewOf2);
    EXPECT_EQ(m_heard->heard[1].second, viewOf1);

    // One side missing: nobody moves, the room still hears of it.
    m_heard->clear();
    // After the first swap user 3000 sits on chair 1 and chair 3 is empty, so this swap has only
    // one side.
    feed(3, 106, msg::chairSwap(kTable, 1, 3));
    EXPECT_EQ(+global()->m_RoomUserMap[3000].wChairID, 1);
    EXPECT_EQ(m_heard->sequence(), "5/12 6/11");
}

TEST_F(HandlerTest, SystemMessagesQueueNoticesOrCloseTheGameOrRoom) {
    // The sender's name in a notice is looked up under this key, so the test has to supply it.
    global()->m_LanguageMap["NameSystem"] = "System";
    struct Case {
        uint16_t type;
        size_t notices;
        const char* heard;
    };
    // The type is a set of bits. Bits 0x1 and 0x2 each queue a notice of their own, so 0x3 gives
    // two. With 0x200 the frame hears 6/2, and 0x201 still queues its notice while 0x202 does not.
    // The types with 0x100 or 0x400 post 5/1 and 6/3 and queue nothing, even 0x403 with both low
    // bits set.
    const std::vector<Case> cases = {
        {0x1, 1, ""},      {0x2, 1, ""},          {0x3, 2, ""},          {0x201, 1, "6/2"},
        {0x202, 0, "6/2"}, {0x101, 0, "5/1 6/3"}, {0x403, 0, "5/1 6/3"}, {0x0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        global()->m_NoticeMessageList.clear();
        m_heard->clear();
        feed(1000, 1, msg::systemMessage(c.type, "hello"));
        EXPECT_EQ(global()->m_NoticeMessageList.size(), c.notices);
        EXPECT_EQ(m_heard->sequence(), c.heard);
        for (const tagNotictMessage& n : global()->m_NoticeMessageList) {
            EXPECT_STREQ(n.szSender, "System");
            EXPECT_STREQ(n.szText, "hello");
        }
    }
    // A text longer than the notice is cut to it.
    global()->m_NoticeMessageList.clear();
    feed(1000, 1, msg::systemMessage(1, std::string(2000, 'x')));
    ASSERT_EQ(global()->m_NoticeMessageList.size(), 1u);
    // 2000 characters come down to 1023, which with the terminating zero makes 1024.
    EXPECT_EQ(std::strlen(global()->m_NoticeMessageList.front().szText), 1023u);
}

TEST_F(HandlerTest, BankResultsUpdateTheOwnScoresAndShowTheirTexts) {
    put(kSelf, kTable, 0, 2);
    // Score and bank go both to the own data and to the own record in the room. The two messages
    // check opposite halves: here the data's score and the record's bank, below the data's bank
    // and the record's score.
    feed(5, 100, msg::bankInfo(300, 4000));
    EXPECT_EQ(+global()->m_UserData.lScore, 300);
    EXPECT_EQ(+global()->m_RoomUserMap[kSelf].lBank, 4000);
    feed(5, 101, msg::bankResult(250, 4050, "ok"));
    EXPECT_EQ(+global()->m_UserData.lBank, 4050);
    EXPECT_EQ(+global()->m_RoomUserMap[kSelf].lScore, 250);
    feed(5, 102, Bytes{0, 0, 0, 0, 0, 'n', 'o'});
    // The first two messages post 8/0 and 5/10 each. The failure adds no notification, just its
    // banner; its text starts after five bytes and ends with the message, without a zero.
    EXPECT_EQ(m_heard->sequence(), "8/0 5/10 8/0 5/10");
    EXPECT_EQ(m_banners, (std::vector<std::string>{"ok", "no"}));
}

TEST_F(HandlerTest, KnockOutBlocksAndRoomTexts) {
    Bytes block(54, 0);
    block[5] = 11; // above the highest level
    block[36] = 0x10;
    // Low byte first: 0x10 + 0x27 * 256 = 16 + 9984 = 10000.
    block[37] = 0x27; // 10000
    feed(2, 105, block);
    EXPECT_EQ(room()->GetPapoLevel(), 0);
    EXPECT_EQ(room()->GetPapoPrizePool(), 10000);

    Bytes progress(14, 0);
    std::memcpy(progress.data(), &kSelf, 4);
    // Offset 5 holds the level and the first four bytes the user it belongs to. With the own id it
    // becomes 7; the 9 sent below under another id must leave it there.
    progress[5] = 7;
    feed(3, 402, progress);
    EXPECT_EQ(room()->GetPapoLevel(), 7);
    uint32_t someone = kSelf + 1;
    std::memcpy(progress.data(), &someone, 4);
    progress[5] = 9;
    feed(3, 402, progress);
    EXPECT_EQ(room()->GetPapoLevel(), 7);
    // One notification for the three messages so far, so the one about somebody else is silent
    // too.
    EXPECT_EQ(m_heard->sequence(), "6/14");

    // Four bytes come before the text. With no zero after the 40 characters, its length can only
    // come from the message size.
    Bytes notice(4, 0);
    notice.insert(notice.end(), 40, 'r');
    feed(3, 108, notice);
    EXPECT_EQ(room()->m_strRoomText, std::string(40, 'r'));

    // The friend-room key, as received, bounded by the message; the pending invitations go out.
    global()->m_PendingInviteList = {11, 12};
    m_heard->clear();
    feed(3, 105, Bytes{3, 0, 0, 0, '8', '1', '2'});
    EXPECT_EQ(room()->m_strRoomText, "812");
    EXPECT_TRUE(global()->m_PendingInviteList.empty());
    EXPECT_EQ(m_heard->sequence(), "6/16");
}

TEST_F(HandlerTest, RequestFailureReachesItsListenersZeroTerminated) {
    struct Listener : CNotifyMonitor {
        void Notify(CNotification* n) override {
            // Skips the four bytes before the text. Assigning from a char pointer reads up to a
            // zero, which the message fed below does not contain, so the handler has to supply
            // one.
            if (n->GetSub() == 11) text = static_cast<const char*>(n->GetData()) + 4;
        }
        std::string text;
    } listener;
    CMessageCenter::getInstance()->AddListenner(NOTIFY_KIND_ROOM, &listener);
    feed(3, 103, Bytes{1, 0, 0, 0, 'b', 'a', 'd'});
    // The listener is a local object, so it must be taken out of the message center before the
    // test returns, and before a check could end it early.
    CMessageCenter::getInstance()->RemoveAllListenner(&listener);
    EXPECT_EQ(listener.text, "bad");
}

// Mains 200, 100 and 7 reach the frame as 6/0 with main, sub and bytes unchanged, even when the
// message is empty. Mains 6 and 999 are fed last and must add nothing.
TEST_F(HandlerTest, FrameAndGameMessagesAreForwardedAsTheyCame) {
    feed(200, 101, Bytes{1, 2, 3});
    feed(100, 106, Bytes(28, 9));
    feed(7, 1, {});
    feed(6, 1, Bytes{1});
    feed(999, 1, Bytes{1});
    ASSERT_EQ(m_heard->sequence(), "6/0 6/0 6/0");
    EXPECT_EQ(m_heard->heard[0].main, 200);
    EXPECT_EQ(m_heard->heard[0].messageSub, 101);
    EXPECT_EQ(m_heard->heard[0].bytes, (Bytes{1, 2, 3}));
    EXPECT_EQ(m_heard->heard[1].bytes.size(), 28u);
    EXPECT_EQ(m_heard->heard[2].main, 7);
}

TEST_F(HandlerTest, LostConnectionTellsRoomAndFrameAndDropsTheOverlay) {
    handler()->OnTCPSocketShut(2);
    // The room is told before the frame, and the loading overlay is switched off exactly once.
    EXPECT_EQ(m_heard->sequence(), "5/0 6/1");
    EXPECT_EQ(m_loading, (std::vector<bool>{false}));
}

} // namespace
