// The client's SQLite stores opened from a file of any bytes: byte 0 picks the store (the click counts
// "GameChickCount.db", the table-score history "QMGameScore.db" or the receipt store "IosOrderSave.db"),
// the rest is the file. Whatever the file holds (a damaged database, a table with other columns or types),
// the store reads what it can, or sets the file aside and starts anew, and in either case what the client
// writes next is read back. Each input starts with an empty folder.
#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/services/pay_handle.h"
#include "core/services/table_score_handle.h"
#include "core/state/global_units.h"
#include "fuzz/support/fuzz_setup.h"

namespace {

constexpr const char* kFiles[] = {"GameChickCount.db", "QMGameScore.db", PayHandle::kDatabaseName};

void emptyFolder(const std::string& dir) {
    std::error_code ec;
    for (const char* file : kFiles)
        for (const char* suffix : {"", "-journal", "-wal", "-shm", ".corrupt", ".corrupt-journal", ".corrupt-wal"})
            std::filesystem::remove(dir + file + suffix, ec);
}

void clickCounts() {
    CGlobalUnits* g = CGlobalUnits::getInstance();
    g->readGameChickCount();
    g->m_GameChickCount[104] = 3;
    g->saveGameChickCount();
    g->readGameChickCount();
    if (g->m_GameChickCount.count(104) == 0 || g->m_GameChickCount[104] != 3) std::abort();
    g->m_GameChickCount.clear();
}

void tableScores() {
    TableScoreHandle handle;
    std::vector<tagDBHistoryUser> users;
    std::map<unsigned, std::vector<tagDBHistoryScore>> scores;
    (void)handle.QueryTableScoreFromDB(users, scores);
    tagTableScoreHistory hand;
    hand.dwWriteTime = 4000000000u;
    hand.nGameNO = 1;
    hand.strRoom = "room";
    hand.dwUserID[0] = 7;
    hand.dwUserID[1] = 3;
    hand.lScore[0] = -5;
    hand.lScore[1] = 5;
    const bool wrote = handle.WriteTableScoreToDB(&hand);
    std::vector<tagDBHistoryScore> read;
    if (wrote && (!handle.QueryScoreListFromDB(hand.dwWriteTime, read) || read.empty())) std::abort();
    (void)handle.ClearTableScore(hand.dwWriteTime);
}

void receipts() {
    PayHandle* pay = PayHandle::getInstance();
    pay->CloseDB();
    (void)pay->IOS_ReadOrders();
    const bool wrote = pay->IOS_InsertOrder("fuzz-order", "receipt");
    bool found = false;
    for (const auto& [order, receipt] : pay->IOS_ReadOrders())
        found = found || (order == "fuzz-order" && receipt == "receipt");
    if (wrote && !found) std::abort();
    pay->CloseDB();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        qmfuzz::quietProcess("stores");
        CGlobalUnits::getInstance();
        PayHandle::getInstance()->CloseDB();
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    qmfuzz::FreshTime time;
    const std::string& dir = qmfuzz::scratchFolder("stores");
    emptyFolder(dir);
    const unsigned store = data[0] % 3;
    {
        std::ofstream out(dir + kFiles[store], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    switch (store) {
    case 0:
        clickCounts();
        break;
    case 1:
        tableScores();
        break;
    default:
        receipts();
        break;
    }
    emptyFolder(dir);
    return 0;
}
