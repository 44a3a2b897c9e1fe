#pragma once
// The ways a store's file can be found damaged, for the tests of each store: whatever is there, the store
// sets it aside whole under a name of its own ("<file>.corrupt-<time>", every earlier copy kept), says so in
// the log and works again from empty.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files_log.h"

namespace qmtest {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs SQL on a database file of its own, outside the store under test.
inline void runSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// A database of several pages: a table of rows long enough to fill them.
inline void manyPages(const std::string& path, const std::string& table) {
    std::filesystem::remove(path);
    runSql(path, "CREATE TABLE " + table + "_filler(x TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                 "SELECT i + 1 FROM n WHERE i < 200) INSERT INTO " + table +
                 "_filler SELECT printf('%0400d', i) FROM n;");
}

struct DamagedStoreCase {
    const char* name;
    // Leaves the damaged file at the path; `table` is the store's own table.
    std::function<void(const std::string& path, const std::string& table)> make;
};

inline std::vector<DamagedStoreCase> damagedStoreCases() {
    return {
        {"NotADatabase", [](const std::string& path, const std::string&) { writeBytes(path, std::string(4096, 'Z')); }},
        {"CutShort",
         [](const std::string& path, const std::string& table) {
             manyPages(path, table);
             const std::string bytes = fileBytes(path);
             writeBytes(path, bytes.substr(0, bytes.size() / 3 + 100));
         }},
        {"PagesOverwritten",
         [](const std::string& path, const std::string& table) {
             manyPages(path, table);
             std::string bytes = fileBytes(path);
             for (size_t i = 4096; i < bytes.size() && i < 3 * 4096; ++i)
                 bytes[i] = static_cast<char>(i * 37);
             writeBytes(path, bytes);
         }},
        {"TableWithOtherColumns",
         [](const std::string& path, const std::string& table) {
             std::filesystem::remove(path);
             runSql(path, "CREATE TABLE " + table + "(something TEXT); INSERT INTO " + table + " VALUES ('x');");
         }},
    };
}

// The log lines of a test.
class LogLines {
public:
    LogLines() {
        gx::setLogSink([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogLines() { gx::setLogSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    bool has(const std::string& part) const {
        for (const std::string& line : lines_)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string out;
        for (const std::string& line : lines_)
            out += line + "\n";
        return out;
    }

private:
    std::vector<std::string> lines_;
};

// The copies of a file set aside beside it (not their journals), by the length of their names, then the
// names: not the order they were made in ("-2" sorts after a copy of the next second).
inline std::vector<std::string> asideCopies(const std::string& path) {
    const std::filesystem::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        if (name.find("-journal") != std::string::npos || name.find("-wal") != std::string::npos) continue;
        found.push_back(entry.path().string());
    }
    std::sort(found.begin(), found.end(), [](const std::string& a, const std::string& b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    return found;
}

// What every damaged case must show once the store has been used: the old bytes kept aside whole under
// the name the log line gives, and a new database in its place.
inline void expectSetAside(const std::string& path, const std::string& before, const LogLines& log) {
    std::string kept;
    for (const std::string& copy : asideCopies(path))
        if (fileBytes(copy) == before) kept = copy;
    ASSERT_FALSE(kept.empty()) << "no copy of the damaged file beside " << path;
    EXPECT_TRUE(log.has(path + " is damaged")) << log.all();
    EXPECT_TRUE(log.has("set aside as " + kept)) << log.all();
    EXPECT_NE(fileBytes(path), before);
}

} // namespace qmtest
