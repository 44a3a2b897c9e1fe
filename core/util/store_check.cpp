#include "core/util/store_check.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/util/private_store.h"
#include "core/util/qm_log.h"
#include "engine/files.h"

namespace {

// A store that is locked by another run, or that cannot be read or written for now (the disk, the
// folder's rights), is not damaged: setting it aside would lose it. Any other refusal of the file (not a
// database, damaged, a format or schema SQLite cannot read) is about its bytes. That includes running out
// of memory: a damaged record or schema can ask for more than SQLite will allocate, which it reports so,
// and the client's stores are small enough that a real shortage is not the likely cause.
bool damageCode(int rc) {
    switch (rc & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_INTERRUPT:
    case SQLITE_FULL:
    case SQLITE_PROTOCOL:
        return false;
    default:
        return true;
    }
}

// Why the open store cannot be used as it is, or empty when it can; *failed gets a code that is not
// about the bytes (the store is then left as it is).
std::string damage(sqlite3* db, std::initializer_list<StoreTable> tables, int* failed) {
    *failed = SQLITE_OK;
    // A refusal of the bytes is the damage; any other failure leaves the store as it is.
    const auto refused = [&](int rc, const char* why) -> std::string {
        if (damageCode(rc)) return why;
        *failed = rc;
        return {};
    };
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(check);
        return refused(rc, sqlite3_errmsg(db));
    }
    rc = sqlite3_step(check);
    const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
    std::string text = verdict ? reinterpret_cast<const char*>(verdict) : "";
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return refused(rc, sqlite3_errstr(rc));
    if (text != "ok") return text.empty() ? "it fails the database's own check" : text;
    for (const StoreTable& table : tables) {
        sqlite3_stmt* info = nullptr;
        rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info(?1)", -1, &info, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(info);
            return refused(rc, sqlite3_errmsg(db));
        }
        sqlite3_bind_text(info, 1, table.name, -1, SQLITE_STATIC);
        std::vector<std::string> found;
        bool keyed = true; // the key column, and only it, is the primary key
        while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
            const unsigned char* name = sqlite3_column_text(info, 0);
            found.emplace_back(name ? reinterpret_cast<const char*>(name) : "");
            const bool isKey = table.key && sqlite3_stricmp(found.back().c_str(), table.key) == 0;
            keyed = keyed && (sqlite3_column_int(info, 1) != 0) == isKey;
        }
        sqlite3_finalize(info);
        if (rc != SQLITE_DONE) return refused(rc, sqlite3_errstr(rc));
        if (found.empty()) continue; // made by the client when it is first needed
        bool same = found.size() == table.columns.size();
        size_t i = 0;
        for (const char* column : table.columns)
            same = same && sqlite3_stricmp(found[i++].c_str(), column) == 0;
        if (!same) return std::string("its table ") + table.name + " has other columns";
        if (!keyed) return std::string("its table ") + table.name + " has another primary key";
    }
    return {};
}

} // namespace

int openCheckedStore(const std::string& path, const char* what, std::initializer_list<StoreTable> tables,
                     sqlite3** db) {
    int rc = openOwnerOnlyDatabase(path, db);
    if (rc != SQLITE_OK) return rc;
    int failed = SQLITE_OK;
    const std::string why = damage(*db, tables, &failed);
    if (why.empty() && failed == SQLITE_OK) return SQLITE_OK;
    sqlite3_close(*db);
    *db = nullptr;
    if (why.empty()) return failed;
    const std::string aside = setStoreAside(path);
    if (aside.empty()) {
        QMLog::logWarning("%s: %s is damaged (%s) and cannot be set aside", what, path.c_str(), why.c_str());
        return SQLITE_CANTOPEN;
    }
    QMLog::logWarning("%s: %s is damaged (%s); set aside as %s, starting a new one", what, path.c_str(),
                      why.c_str(), aside.c_str());
    return openOwnerOnlyDatabase(path, db);
}
