// The global state's two stores of its own: the language table (XML shipped with the app) and the
// per-game click counts (SQLite in the writable folder).
#include <sqlite3.h>
#include <tinyxml2.h>

#include "core/state/global_units.h"
#include "core/util/qm_log.h"
#include "core/util/store_check.h"
#include "engine/files.h"

namespace {

constexpr const char* kChickDatabase = "GameChickCount.db";
constexpr const char* kCreateChickTable =
    "create table if not exists ChickTable(gameid int(32) primary key, chickcount int(64) ) ";

// An open database handle that closes itself.
class ChickDatabase {
public:
    ChickDatabase() {
        const std::string path = gx::FileUtils::instance().getWritablePath() + kChickDatabase;
        const int rc = openCheckedStore(path, "click counts", {{"ChickTable", {"gameid", "chickcount"}, "gameid"}}, &m_db);
        if (rc != SQLITE_OK) {
            QMLog::logWarning("click counts: cannot open %s: %s", path.c_str(), sqlite3_errstr(rc));
            return;
        }
        char* error = nullptr;
        if (sqlite3_exec(m_db, kCreateChickTable, nullptr, nullptr, &error) != SQLITE_OK) {
            QMLog::logWarning("click counts: cannot make the table: %s", error ? error : "?");
            sqlite3_free(error);
            close();
        }
    }
    ~ChickDatabase() { close(); }
    ChickDatabase(const ChickDatabase&) = delete;
    ChickDatabase& operator=(const ChickDatabase&) = delete;

    sqlite3* get() const { return m_db; }

private:
    void close() {
        if (m_db) sqlite3_close(m_db);
        m_db = nullptr;
    }
    sqlite3* m_db = nullptr;
};

} // namespace

int CGlobalUnits::loadKV(LanguageMap& map, const std::string& file) {
    const std::optional<std::string> contents = gx::FileUtils::instance().getContents(file);
    if (!contents) {
        QMLog::logWarning("language: %s is missing", file.c_str());
        return 0;
    }
    tinyxml2::XMLDocument doc;
    if (doc.Parse(contents->data(), contents->size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
        QMLog::logWarning("language: %s does not parse: %s", file.c_str(), doc.ErrorStr());
        return 0;
    }
    map.clear();
    for (const tinyxml2::XMLElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        const char* key = e->Attribute("key");
        const char* value = e->Attribute("value");
        if (key && value) map.emplace(key, value);
    }
    return static_cast<int>(map.size());
}

const char* CGlobalUnits::language(const char* key) {
    // Screens hand the text straight to std::string and to formats: a missing one must be empty, not
    // null, or a language file without that key would throw or crash the screen that opens.
    if (!key) return "";
    auto it = m_LanguageMap.find(key);
    return it == m_LanguageMap.end() ? "" : it->second.c_str();
}

void CGlobalUnits::readGameChickCount() {
    m_GameChickCount.clear();
    m_GameChickStored.clear();
    ChickDatabase db;
    if (!db.get()) return;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db.get(), "select * from ChickTable", -1, &select, nullptr) != SQLITE_OK) {
        QMLog::logWarning("click counts: cannot read: %s", sqlite3_errmsg(db.get()));
        return;
    }
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_count(select) < 2) break;
        // A kind the client did not write (a fraction, a text) would be counted under a kind it is not.
        if (sqlite3_column_type(select, 0) != SQLITE_INTEGER) continue;
        const auto kind = static_cast<uint32_t>(sqlite3_column_int64(select, 0));
        m_GameChickCount.emplace(kind, sqlite3_column_int64(select, 1));
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        QMLog::logWarning("click counts: reading stopped: %s", sqlite3_errmsg(db.get()));
    sqlite3_finalize(select);
    m_GameChickStored = m_GameChickCount;
}

void CGlobalUnits::saveGameChickCount() {
    // What this client counted that the store does not hold yet.
    std::map<uint32_t, int64_t> added;
    for (const auto& [kind, count] : m_GameChickCount) {
        const auto stored = m_GameChickStored.find(kind);
        int64_t delta = 0;
        if (__builtin_sub_overflow(count, stored == m_GameChickStored.end() ? 0 : stored->second, &delta))
            delta = count < 0 ? INT64_MIN : INT64_MAX;
        if (delta != 0 || stored == m_GameChickStored.end()) added.emplace(kind, delta);
    }
    if (added.empty()) return;
    ChickDatabase db;
    if (!db.get()) return;
    const auto failed = [&](const char* what) {
        QMLog::logWarning("click counts: %s: %s; %zu counts kept for the next save", what, sqlite3_errmsg(db.get()),
                          added.size());
    };
    // Held from the first write on, so a second client waits for it (a bounded time) rather than fail
    // in the middle.
    if (sqlite3_exec(db.get(), "begin immediate", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed("the store is busy");
        return;
    }
    // The update adds to what is stored, whoever stored it; a count that is no number (not the client's)
    // takes this client's whole count.
    sqlite3_stmt* add = nullptr;
    if (sqlite3_prepare_v2(db.get(),
                           "insert into ChickTable(gameid, chickcount) values (?1, ?3) on conflict(gameid) do "
                           "update set chickcount = case "
                           "when typeof(chickcount) <> 'integer' then ?3 "
                           "when ?2 > 0 and chickcount > 9223372036854775807 - ?2 then 9223372036854775807 "
                           "when ?2 < 0 and chickcount < (-9223372036854775807 - 1) - ?2 "
                           "then (-9223372036854775807 - 1) "
                           "else chickcount + ?2 end",
                           -1, &add, nullptr) != SQLITE_OK) {
        failed("cannot write");
        sqlite3_exec(db.get(), "rollback", nullptr, nullptr, nullptr);
        return;
    }
    bool ok = true;
    for (const auto& [kind, delta] : added) {
        sqlite3_bind_int64(add, 1, kind);
        sqlite3_bind_int64(add, 2, delta);
        sqlite3_bind_int64(add, 3, m_GameChickCount[kind]);
        ok = sqlite3_step(add) == SQLITE_DONE && ok;
        sqlite3_reset(add);
        if (!ok) break;
    }
    sqlite3_finalize(add);
    if (!ok || sqlite3_exec(db.get(), "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        failed("not written");
        sqlite3_exec(db.get(), "rollback", nullptr, nullptr, nullptr);
        return;
    }
    for (const auto& [kind, delta] : added) {
        int64_t& stored = m_GameChickStored[kind];
        if (__builtin_add_overflow(stored, delta, &stored)) stored = m_GameChickCount[kind];
    }
}
