#pragma once
// Friend-room score history kept on the device in "QMGameScore.db": one TableUser row per table (keyed by
// the time the table was first written) and one TableScore row per hand. The game code shares one handle,
// Singleton<TableScoreHandle>::getInstance(); main thread only.
#include "core/util/singleton.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct sqlite3;

constexpr int kTableScoreSeats = 8;
constexpr int kTableScoreNameLen = 32;

// One hand of one table, as the game hands it over. Texts are GBK; a seat with user id 0 is empty.
struct tagTableScoreHistory {
    char szNickName[kTableScoreSeats][kTableScoreNameLen] = {};
    int64_t lScore[kTableScoreSeats] = {};
    uint32_t dwUserID[kTableScoreSeats] = {};
    int32_t nGameNO = 0;
    uint32_t dwWriteTime = 0;
    std::string strRoom;
};

// One TableUser row as read back. Texts are UTF-8, cut to their field at a character boundary.
struct tagDBHistoryUser {
    uint32_t dwWriteTime = 0;
    char szUserName[kTableScoreSeats][kTableScoreNameLen] = {};
    char szRoom[32] = {};
};

// One TableScore row as read back.
struct tagDBHistoryScore {
    int64_t lScore[kTableScoreSeats] = {};
    int32_t nGameNO = 0;
};

class TableScoreHandle {
public:
    TableScoreHandle() = default;
    ~TableScoreHandle();
    TableScoreHandle(const TableScoreHandle&) = delete;
    TableScoreHandle& operator=(const TableScoreHandle&) = delete;

    // Opens the database in the writable folder unless it is open already; true when open.
    bool OpenDB();
    void CloseDB();

    // Writes the table (once per time stamp) and one hand; true when the hand's row was written.
    bool WriteTableScoreToDB(tagTableScoreHistory* history);
    // Orders the occupied leading seats by user id, each seat keeping its name and score.
    void SortDataByUserID(tagTableScoreHistory* history);
    // Deletes every table and hand written at or after `time`, then closes the database.
    bool ClearTableScore(unsigned time);

    bool QueryUserListFromDB(std::vector<tagDBHistoryUser>& users);
    bool QueryScoreListFromDB(unsigned time, std::vector<tagDBHistoryScore>& scores);
    bool QueryTableScoreFromDB(std::vector<tagDBHistoryUser>& users,
                               std::map<unsigned, std::vector<tagDBHistoryScore>>& scores);

private:
    bool exec(const char* sql);

    sqlite3* m_pDB = nullptr;
    bool m_bOpen = false;
};
