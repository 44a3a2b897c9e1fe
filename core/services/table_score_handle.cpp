/*
 * Stores each finished hand in SQLite and reads the history back. A write sorts the seats, creates
 * missing tables, then inserts one TableUser row with the names and one TableScore row with the
 * scores. Both rows carry the same WriteTime, which is how a read finds the hands of a table.
 * Writes, queries and deletes open the database on demand through OpenDB, and the connection then
 * stays open until CloseDB, ClearTableScore or the destructor ends it.
 */
#include "core/services/table_score_handle.h"

#include "core/util/store_check.h"
#include "core/util/text_convert.h"
#include "core/util/text_cut.h"
#include "engine/files.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kDatabaseName = "QMGameScore.db";

// A fixed GBK field may lack its terminator; never read past the field.
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// Texts read back are cut to their field without splitting a character; a null column reads as empty.
template <size_t N> void copyCut(char (&field)[N], const unsigned char* text) {
    copyTextToField(field, N, text ? reinterpret_cast<const char*>(text) : "", TextEncoding::Utf8);
}

// Owns one prepared statement for the length of a call.
class Statement {
public:
    // A failed prepare leaves stmt_ null, so callers check ok() before they bind or step.
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt_);
            stmt_ = nullptr;
        }
    }
    // Runs before the connection is closed; sqlite3_close refuses while a statement is still
    // unfinalized.
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }

    // Parameter indexes start at 1, while the column indexes used for reading start at 0.
    bool bindInt64(int index, int64_t value) { return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK; }
    bool bindText(int index, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite take its own copy; callers pass temporaries that are gone
        // before run().
        return sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    // Runs a statement that returns no rows.
    bool run() { return sqlite3_step(stmt_) == SQLITE_DONE; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Column order matters: the insert fills the columns by position and the readers fetch them by
// index.
constexpr const char* kCreateUser =
    "CREATE TABLE IF NOT EXISTS TableUser (WriteTime integer NOT NULL, room varchar(255), user1 "
    "varchar(255), "
    "user2 varchar(255), user3 varchar(255), user4 varchar(255), user5 varchar(255), user6 varchar(255), "
    "user7 varchar(255), user8 varchar(255), PRIMARY KEY (WriteTime))";
// Without a primary key, many hands can share one WriteTime.
constexpr const char* kCreateScore =
    "CREATE TABLE IF NOT EXISTS TableScore (WriteTime integer NOT NULL, gameNO integer, score1 int(32), "
    "score2 int(32), score3 int(32), score4 int(32), score5 int(32), score6 int(32), score7 int(32), "
    "score8 int(32))";

// Expects the columns of "select *": 0 is WriteTime, which the caller already knows, 1 is gameNO,
// and 2 to 9 are the scores of seats 0 to 7.
tagDBHistoryScore readScoreRow(sqlite3_stmt* stmt) {
    tagDBHistoryScore row;
    row.nGameNO = static_cast<int32_t>(sqlite3_column_int64(stmt, 1));
    for (int i = 0; i < kTableScoreSeats; ++i)
        row.lScore[i] = sqlite3_column_int64(stmt, 2 + i);
    return row;
}

} // namespace

TableScoreHandle::~TableScoreHandle() { CloseDB(); }

bool TableScoreHandle::OpenDB() {
    if (m_bOpen) return true;
    const std::string path = gx::FileUtils::instance().getWritablePath() + kDatabaseName;
    sqlite3* db = nullptr;
    // The members change only after a successful open, so a failed one is tried again by the next
    // call.
    if (openCheckedStore(path, "table scores",
                         {{"TableUser", {"WriteTime", "room", "user1", "user2", "user3", "user4", "user5", "user6",
                                         "user7", "user8"},
                           "WriteTime"},
                          {"TableScore", {"WriteTime", "gameNO", "score1", "score2", "score3", "score4", "score5",
                                          "score6", "score7", "score8"},
                           nullptr}},
                         &db) != SQLITE_OK)
        return false;
    m_pDB = db;
    m_bOpen = true;
    return true;
}

void TableScoreHandle::CloseDB() {
    if (!m_bOpen) return;
    sqlite3_close(m_pDB);
    m_pDB = nullptr;
    m_bOpen = false;
}

// Uses m_pDB as it stands, so OpenDB must have succeeded first.
bool TableScoreHandle::exec(const char* sql) {
    return sqlite3_exec(m_pDB, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Names are stored only with the first hand of a table, so a player has to land in the same column
// in every later hand; ordering by user id gives that while the same players sit. Sorting stops at
// the first empty seat: ids 30, 10, 20, 0, 40 become 10, 20, 30, 0, 40.
void TableScoreHandle::SortDataByUserID(tagTableScoreHistory* history) {
    if (!history) return;
    struct Seat {
        uint32_t id;
        int64_t score;
        std::array<char, kTableScoreNameLen> name;
    };
    std::vector<Seat> seats;
    for (int i = 0; i < kTableScoreSeats && history->dwUserID[i] != 0; ++i) {
        Seat s{history->dwUserID[i], history->lScore[i], {}};
        std::memcpy(s.name.data(), history->szNickName[i], kTableScoreNameLen);
        seats.push_back(s);
    }
    if (seats.size() < 2) return;
    std::stable_sort(seats.begin(), seats.end(), [](const Seat& a, const Seat& b) { return a.id < b.id; });
    for (size_t i = 0; i < seats.size(); ++i) {
        history->dwUserID[i] = seats[i].id;
        history->lScore[i] = seats[i].score;
        std::memcpy(history->szNickName[i], seats[i].name.data(), kTableScoreNameLen);
    }
}

// Reorders the seats inside the caller's struct. The result speaks for the hand's row only; the
// outcome of the TableUser insert is ignored because a refused duplicate is the normal case.
bool TableScoreHandle::WriteTableScoreToDB(tagTableScoreHistory* history) {
    if (!history || !OpenDB()) return false;
    SortDataByUserID(history);

    if (!exec(kCreateUser)) return false;
    {
        Statement insert(m_pDB, "insert into TableUser values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        if (insert.ok()) {
            insert.bindInt64(1, history->dwWriteTime);
            insert.bindText(2, a2u(history->strRoom.c_str()));
            for (int i = 0; i < kTableScoreSeats; ++i)
                insert.bindText(3 + i, a2u(fieldText(history->szNickName[i], kTableScoreNameLen)));
            // Every hand after the first repeats the table's time stamp; the primary key refuses it.
            insert.run();
        }
    }

    if (!exec(kCreateScore)) return false;
    Statement insert(m_pDB, "insert into TableScore values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    if (!insert.ok()) return false;
    // One failed bind skips the rest and the insert, since an unbound parameter would be stored as
    // NULL.
    bool bound = insert.bindInt64(1, history->dwWriteTime) && insert.bindInt64(2, history->nGameNO);
    for (int i = 0; i < kTableScoreSeats && bound; ++i) {
        // The column holds 32-bit scores, written with an explicit sign as the store always has.
        char text[16];
        // 150 is written as "+150" and -20 as "-20". The cast keeps the low 32 bits, so 4294967297
        // is written as "+1". The longest text, "-2147483648", fits the buffer with its
        // terminator.
        std::snprintf(text, sizeof text, "%+d",
                      static_cast<int32_t>(static_cast<uint32_t>(history->lScore[i])));
        bound = insert.bindText(3 + i, text);
    }
    return bound && insert.run();
}

// Both deletes are attempted even if the first one fails; a time of 0 empties both tables.
bool TableScoreHandle::ClearTableScore(unsigned time) {
    if (!OpenDB()) return false;
    bool ok = true;
    for (const char* sql :
         {"delete from TableUser where WriteTime >= ?", "delete from TableScore where WriteTime >= ?"}) {
        Statement del(m_pDB, sql);
        // `ok` stands last so that an earlier failure cannot short-circuit this delete.
        ok = del.ok() && del.bindInt64(1, time) && del.run() && ok;
    }
    CloseDB();
    return ok;
}

// Appends to `users` without clearing it; rows read before an error stay there although the result
// is false.
bool TableScoreHandle::QueryUserListFromDB(std::vector<tagDBHistoryUser>& users) {
    if (!OpenDB()) return false;
    Statement select(m_pDB, "SELECT * FROM TableUser");
    if (!select.ok()) return false;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        tagDBHistoryUser row;
        row.dwWriteTime = static_cast<uint32_t>(sqlite3_column_int64(select.get(), 0));
        // SQLite's text pointer is valid only until the next step, so the text is copied at once.
        copyCut(row.szRoom, sqlite3_column_text(select.get(), 1));
        for (int i = 0; i < kTableScoreSeats; ++i)
            copyCut(row.szUserName[i], sqlite3_column_text(select.get(), 2 + i));
        users.push_back(row);
    }
    // Anything other than SQLITE_DONE here means that the loop was ended by an error.
    return rc == SQLITE_DONE;
}

// Appends like QueryUserListFromDB; a time without hands gives true and adds nothing.
bool TableScoreHandle::QueryScoreListFromDB(unsigned time, std::vector<tagDBHistoryScore>& scores) {
    if (!OpenDB()) return false;
    Statement select(m_pDB, "select * from TableScore where WriteTime = ?");
    if (!select.ok() || !select.bindInt64(1, time)) return false;
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
        scores.push_back(readScoreRow(select.get()));
    return rc == SQLITE_DONE;
}

// Reads the tables into a local list first, so rows already in `users` are not queried again and a
// failed read leaves both outputs untouched. Hands are appended to the map's vectors, so passing a
// filled map again repeats them.
bool TableScoreHandle::QueryTableScoreFromDB(std::vector<tagDBHistoryUser>& users,
                                             std::map<unsigned, std::vector<tagDBHistoryScore>>& scores) {
    std::vector<tagDBHistoryUser> read;
    if (!QueryUserListFromDB(read)) return false;
    bool ok = true;
    // A failed hand query makes the result false but does not stop the others. The lookup creates
    // an entry even for a table without hands.
    for (const tagDBHistoryUser& user : read)
        ok = QueryScoreListFromDB(user.dwWriteTime, scores[user.dwWriteTime]) && ok;
    users.insert(users.end(), read.begin(), read.end());
    return ok;
}
