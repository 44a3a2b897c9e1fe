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
    if (!key) return nullptr;
    auto it = m_LanguageMap.find(key);
    return it == m_LanguageMap.end() ? nullptr : it->second.c_str();
}

void CGlobalUnits::readGameChickCount() {
    m_GameChickCount.clear();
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
        const auto kind = static_cast<uint32_t>(sqlite3_column_int64(select, 0));
        m_GameChickCount.emplace(kind, sqlite3_column_int64(select, 1));
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        QMLog::logWarning("click counts: reading stopped: %s", sqlite3_errmsg(db.get()));
    sqlite3_finalize(select);
}

void CGlobalUnits::saveGameChickCount() {
    ChickDatabase db;
    if (!db.get()) return;
    sqlite3_stmt* replace = nullptr;
    if (sqlite3_prepare_v2(db.get(), "replace into ChickTable(gameid, chickcount) values (?1, ?2)", -1,
                           &replace, nullptr) != SQLITE_OK) {
        QMLog::logWarning("click counts: cannot write: %s", sqlite3_errmsg(db.get()));
        return;
    }
    for (const auto& [kind, count] : m_GameChickCount) {
        sqlite3_bind_int64(replace, 1, kind);
        sqlite3_bind_int64(replace, 2, count);
        if (sqlite3_step(replace) != SQLITE_DONE)
            QMLog::logWarning("click counts: kind %u not written: %s", kind, sqlite3_errmsg(db.get()));
        sqlite3_reset(replace);
    }
    sqlite3_finalize(replace);
}
