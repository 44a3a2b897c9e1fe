/*
 * Tests the score history on a real SQLite file in a temporary folder. A hand written through the
 * handle is sorted by user id and split in two: TableUser keeps the names once per write time,
 * TableScore keeps one row per hand, and the write time joins them when they are read back. The
 * handle opens the file when an operation first needs it, so tests close it before changing the
 * file underneath. A second, direct connection plants rows or looks at what was really stored.
 */
#include "core/services/table_score_handle.h"

#include "engine/files.h"
#include "tests/support/damaged_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh writable folder, so the store starts empty.
class ScoreStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the generated name over the X characters, so it needs a modifiable array
        // and not a string literal.
        char tmpl[] = "/tmp/qm_score_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        // The handle was built before this line but has not opened anything yet; it looks up the
        // writable path when it first opens the store.
        gx::FileUtils::instance().setWritablePath(dir_);
    }
    void TearDown() override {
        // The store is closed before its folder is deleted, and the process-wide writable path is
        // reset so that it does not keep pointing at a folder that is gone.
        handle_.CloseDB();
        gx::FileUtils::instance().reset();
        fs::remove_all(dir_);
    }

    // Must name the same file as the handle uses, because damage, raw rows and checks are all
    // applied to this path.
    std::string dbPath() const { return dir_ + "/QMGameScore.db"; }

    // Name and score are both derived from the user id, so seat data that gets separated by
    // sorting shows at once: id 30 has the name "p30" and the score 30. Seats without an id stay
    // zero. The list may hold at most kTableScoreSeats ids.
    static tagTableScoreHistory record(uint32_t time, int32_t hand, std::initializer_list<uint32_t> ids) {
        tagTableScoreHistory h;
        h.dwWriteTime = time;
        h.nGameNO = hand;
        h.strRoom = "room";
        int i = 0;
        for (uint32_t id : ids) {
            h.dwUserID[i] = id;
            std::snprintf(h.szNickName[i], kTableScoreNameLen, "p%u", id);
            h.lScore[i] = id;
            ++i;
        }
        return h;
    }

    // Runs SQL straight on the file, beside the handle, to look at or plant raw rows.
    void raw(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        // err is still null after a success, which sqlite3_free accepts.
        sqlite3_free(err);
        sqlite3_close(db);
    }
    std::string rawValue(const std::string& sql) {
        sqlite3* db = nullptr;
        sqlite3_open(dbPath().c_str(), &db);
        sqlite3_stmt* stmt = nullptr;
        std::string out = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            out = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The column text belongs to the statement and goes with it, so it has been copied into
        // out before this.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }

    std::string dir_;
    TableScoreHandle handle_;
};

// Whatever damage is found, in either table, the history starts again from the hand being written.
TEST_F(ScoreStoreTest, ADamagedStoreIsSetAsideAndStartedAnew) {
    for (const qmtest::DamagedStoreCase& damage : qmtest::damagedStoreCases()) {
        for (const char* table : {"TableUser", "TableScore"}) {
            SCOPED_TRACE(std::string(damage.name) + " " + table);
            // Lets go of the store of the previous round; otherwise the handle would keep its
            // connection and never meet the new damage.
            handle_.CloseDB();
            damage.make(dbPath(), table);
            const std::string before = qmtest::fileBytes(dbPath());
            qmtest::LogLines log;
            tagTableScoreHistory hand = record(100, 1, {7, 3});
            // The write is the first to open the damaged file, and it has to succeed in the new
            // store rather than report the damage as a failure.
            EXPECT_TRUE(handle_.WriteTableScoreToDB(&hand));
            std::vector<tagDBHistoryUser> users;
            std::map<unsigned, std::vector<tagDBHistoryScore>> scores;
            EXPECT_TRUE(handle_.QueryTableScoreFromDB(users, scores));
            ASSERT_EQ(users.size(), 1u);
            EXPECT_EQ(users[0].dwWriteTime, 100u);
            EXPECT_EQ(scores[100].size(), 1u);
            qmtest::expectSetAside(dbPath(), before, log);
        }
    }
}

TEST_F(ScoreStoreTest, SortMovesNamesAndScoresWithTheirSeats) {
    tagTableScoreHistory h = record(1, 1, {30, 10, 20});
    // Seats past the first empty one are left alone, even when they hold something.
    h.dwUserID[4] = 5;
    h.lScore[4] = 55;
    std::strcpy(h.szNickName[4], "late");

    // Sorting stops at the first seat with id 0, here seat 3. Seat 4 holds id 5, which would move
    // to the front if it were included.
    handle_.SortDataByUserID(&h);

    const uint32_t ids[] = {10, 20, 30, 0, 5};
    const char* names[] = {"p10", "p20", "p30", "", "late"};
    const int64_t scores[] = {10, 20, 30, 0, 55};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.dwUserID[i], ids[i]) << i;
        EXPECT_STREQ(h.szNickName[i], names[i]) << i;
        EXPECT_EQ(h.lScore[i], scores[i]) << i;
    }
}

// The leading runs are 0, 1 and 0 seats long. In {0, 9, 3} the first seat is already empty, so 9
// and 3 keep their unsorted order.
TEST_F(ScoreStoreTest, SortLeavesFewerThanTwoLeadingSeatsAlone) {
    for (auto ids : {std::initializer_list<uint32_t>{}, {7}, {0, 9, 3}}) {
        tagTableScoreHistory h = record(1, 1, ids);
        tagTableScoreHistory before = h;
        handle_.SortDataByUserID(&h);
        EXPECT_EQ(std::memcmp(h.dwUserID, before.dwUserID, sizeof h.dwUserID), 0);
        EXPECT_EQ(std::memcmp(h.szNickName, before.szNickName, sizeof h.szNickName), 0);
    }
    // A null record is accepted and ignored.
    handle_.SortDataByUserID(nullptr);
}

// A store without data is reported as a failure, not as a successful read of nothing, and the
// caller's containers stay empty.
TEST_F(ScoreStoreTest, ReadingBeforeAnyWriteFails) {
    std::vector<tagDBHistoryUser> users;
    std::vector<tagDBHistoryScore> scores;
    std::map<unsigned, std::vector<tagDBHistoryScore>> byTime;
    EXPECT_FALSE(handle_.QueryUserListFromDB(users));
    EXPECT_FALSE(handle_.QueryScoreListFromDB(1, scores));
    EXPECT_FALSE(handle_.QueryTableScoreFromDB(users, byTime));
    EXPECT_TRUE(users.empty());
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(byTime.empty());
}

// Seats come back in ascending order of user id, whatever order they had in the record: 10, 20,
// 30. Texts go in as GBK and are read back as UTF-8.
TEST_F(ScoreStoreTest, WriteAndReadBackSortedSeatsSignedScoresAndTexts) {
    tagTableScoreHistory h = record(1700000000u, 3, {30, 10, 20});
    h.lScore[0] = -15;                    // id 30
    h.lScore[1] = 0;                      // id 10
    h.lScore[2] = (int64_t{1} << 32) + 7; // id 20: only the low 32 bits are kept
    // Both kinds of quote and a statement end; the name must be stored as plain data and come back
    // unchanged.
    std::strcpy(h.szNickName[0], "O'B\"; DROP TABLE TableUser;--");
    std::strcpy(h.szNickName[1], "\xC4\xE3\xBA\xC3"); // GBK for 你好
    h.strRoom = "\xB7\xBF 8";                         // GBK 房
    ASSERT_TRUE(handle_.WriteTableScoreToDB(&h));

    std::vector<tagDBHistoryUser> users;
    ASSERT_TRUE(handle_.QueryUserListFromDB(users));
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].dwWriteTime, 1700000000u);
    EXPECT_STREQ(users[0].szRoom, "房 8");
    EXPECT_STREQ(users[0].szUserName[0], "你好");
    EXPECT_STREQ(users[0].szUserName[1], "p20");
    EXPECT_STREQ(users[0].szUserName[2], "O'B\"; DROP TABLE TableUser;--");
    for (int i = 3; i < kTableScoreSeats; ++i)
        EXPECT_STREQ(users[0].szUserName[i], "") << i;

    std::vector<tagDBHistoryScore> scores;
    ASSERT_TRUE(handle_.QueryScoreListFromDB(1700000000u, scores));
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].nGameNO, 3);
    // Sorted seats: 10 has 0, 20 has 7 because 2^32 + 7 loses its upper half, and 30 keeps the
    // sign of -15.
    const int64_t expected[kTableScoreSeats] = {0, 7, -15, 0, 0, 0, 0, 0};
    for (int i = 0; i < kTableScoreSeats; ++i)
        EXPECT_EQ(scores[0].lScore[i], expected[i]) << i;

    // The signed text lands as a number in the file, so other readers see integers.
    handle_.CloseDB();
    // Columns count from 1 and follow the sorted seats, so score3 is the -15 of user 30.
    EXPECT_EQ(rawValue("select typeof(score1) || ' ' || typeof(score3) || ' ' || score3 from TableScore"),
              "integer integer -15");
}

// Two hands with the write time 100 belong to one table. The second adds a score row but no user
// row, so its changed name is not taken over.
TEST_F(ScoreStoreTest, LaterHandsOfATableKeepItsFirstUserRow) {
    tagTableScoreHistory first = record(100, 1, {1, 2});
    ASSERT_TRUE(handle_.WriteTableScoreToDB(&first));
    tagTableScoreHistory second = record(100, 2, {1, 2});
    std::strcpy(second.szNickName[0], "renamed");
    second.lScore[0] = -4;
    ASSERT_TRUE(handle_.WriteTableScoreToDB(&second));
    // 4000000000 does not fit a signed 32-bit number; it must come back unchanged and as the later
    // table.
    tagTableScoreHistory other = record(4000000000u, 1, {3, 4});
    ASSERT_TRUE(handle_.WriteTableScoreToDB(&other));

    std::vector<tagDBHistoryUser> users;
    std::map<unsigned, std::vector<tagDBHistoryScore>> byTime;
    ASSERT_TRUE(handle_.QueryTableScoreFromDB(users, byTime));
    ASSERT_EQ(users.size(), 2u);
    EXPECT_STREQ(users[0].szUserName[0], "p1");
    ASSERT_EQ(byTime[100].size(), 2u);
    EXPECT_EQ(byTime[100][0].nGameNO, 1);
    EXPECT_EQ(byTime[100][1].nGameNO, 2);
    EXPECT_EQ(byTime[100][1].lScore[0], -4);
    EXPECT_EQ(users[1].dwWriteTime, 4000000000u);
    ASSERT_EQ(byTime[4000000000u].size(), 1u);
    EXPECT_EQ(byTime[4000000000u][0].lScore[1], 4);

    // The process-wide handle, opening the file afresh as a later run of the app would, finds the same rows.
    TableScoreHandle* later = Singleton<TableScoreHandle>::getInstance();
    std::vector<tagDBHistoryScore> scores;
    EXPECT_TRUE(later->QueryScoreListFromDB(100, scores));
    // The process-wide handle outlives this test, so it releases the file before the folder is
    // deleted.
    later->CloseDB();
    EXPECT_EQ(scores.size(), 2u);
}

TEST_F(ScoreStoreTest, ClearRemovesTablesAtOrAfterTheTime) {
    // Time stamps past 2^31 must still count as later than the rest.
    for (uint32_t t : {100u, 200u, 0xF0000000u}) {
        tagTableScoreHistory h = record(t, 1, {1, 2});
        ASSERT_TRUE(handle_.WriteTableScoreToDB(&h));
    }
    // The bound itself is included: 200 and 0xF0000000 go and 100 stays. Read as signed,
    // 0xF0000000 would be -268435456 and would wrongly survive.
    ASSERT_TRUE(handle_.ClearTableScore(200));

    std::vector<tagDBHistoryUser> users;
    std::map<unsigned, std::vector<tagDBHistoryScore>> byTime;
    ASSERT_TRUE(handle_.QueryTableScoreFromDB(users, byTime)); // reopens after the clear closed it
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users[0].dwWriteTime, 100u);
    // The score rows of the removed tables must go as well, leaving just the one hand of time 100.
    EXPECT_EQ(rawValue("select count(*) from TableScore"), "1");
}

// A bound of 0 covers any time stamp, so the failure comes from the absent store and not from the
// bound.
TEST_F(ScoreStoreTest, ClearOnAStoreNeverWrittenFails) { EXPECT_FALSE(handle_.ClearTableScore(0)); }

TEST_F(ScoreStoreTest, UnopenableFolderFailsEveryOperation) {
    // A folder that cannot exist: its parent is a plain file.
    std::ofstream(dir_ + "/plain") << "x";
    // Takes effect because the handle has not opened a store in this test; the next open uses the
    // new path.
    gx::FileUtils::instance().setWritablePath(dir_ + "/plain/store");
    tagTableScoreHistory h = record(1, 1, {1, 2});
    std::vector<tagDBHistoryUser> users;
    EXPECT_FALSE(handle_.OpenDB());
    EXPECT_FALSE(handle_.WriteTableScoreToDB(&h));
    EXPECT_FALSE(handle_.WriteTableScoreToDB(nullptr));
    EXPECT_FALSE(handle_.QueryUserListFromDB(users));
    EXPECT_FALSE(handle_.ClearTableScore(0));
}

TEST_F(ScoreStoreTest, FieldsAreBoundedBothWays) {
    // A name filling its whole field without a terminator is read no further than the field.
    tagTableScoreHistory h = record(5, 1, {1, 2});
    // Fills all 32 bytes of the name, leaving no room for a terminator.
    std::memset(h.szNickName[0], 'a', kTableScoreNameLen);
    ASSERT_TRUE(handle_.WriteTableScoreToDB(&h));
    handle_.CloseDB();
    EXPECT_EQ(rawValue("select length(user1) from TableUser"), "32");

    // Rows planted by another writer: an over-long multi-byte text is cut before a split character, and a
    // null text reads as empty.
    std::string longName;
    for (int i = 0; i < 12; ++i)
        longName += "你"; // 3 bytes each: 36 bytes
    raw("insert into TableUser (WriteTime, room, user1) values (6, NULL, '" + longName + "')");

    std::vector<tagDBHistoryUser> users;
    ASSERT_TRUE(handle_.QueryUserListFromDB(users));
    ASSERT_EQ(users.size(), 2u);
    // All 32 bytes are stored, but the field read into has the same size and needs its last byte
    // for the terminator, so 31 remain.
    EXPECT_EQ(std::string(users[0].szUserName[0]), std::string(31, 'a'));
    // 31 bytes are available for text. Ten characters take 30, and an eleventh would need 33, so
    // the cut falls at 30 instead of leaving one stray byte.
    EXPECT_EQ(std::string(users[1].szUserName[0]), longName.substr(0, 30));
    EXPECT_STREQ(users[1].szRoom, "");
    EXPECT_STREQ(users[1].szUserName[1], "");
}

} // namespace
