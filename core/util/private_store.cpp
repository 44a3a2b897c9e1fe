#include "core/util/private_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/util/qm_log.h"
#include "engine/files.h"

void closeToOthers(int fd, const std::string& path) { gx::closeToOthers(fd, path, "stores"); }

std::string setStoreAside(const std::string& path) {
    bool companionsMoved = true;
    const std::string aside = gx::setFileAside(path, {"-journal", "-wal"}, &companionsMoved);
    if (aside.empty()) {
        QMLog::logWarning("stores: cannot set %s aside: %s", path.c_str(), std::strerror(errno));
        return {};
    }
    std::remove((path + "-shm").c_str());
    return companionsMoved ? aside : std::string();
}

std::size_t longestStorePath() {
    // The pager refuses a store whose path leaves no room for its "-journal" within the file system
    // layer's longest name.
    constexpr std::size_t kJournalRoom = 8;
    const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    const std::size_t longest = vfs && vfs->mxPathname > 0 ? static_cast<std::size_t>(vfs->mxPathname) : 0;
    return longest > kJournalRoom ? longest - kJournalRoom : 0;
}

int openOwnerOnlyDatabase(const std::string& path, sqlite3** db) {
    *db = nullptr;
    // Made owner-only when missing: SQLite would make it with its own default mode, open to others. What
    // is not a regular file of the client's own is never opened as the store: a link (what it points to
    // is not the client's to write), a folder (every open would fail), a FIFO (an open would wait for a
    // writer) or a file that cannot even be read. It is moved out of the way (kept as it is, a link as a
    // link, with the journals beside it) and a new store is started in its place. A store that can be
    // read but not written is still read: what it holds (receipts not yet answered) is offered.
    gx::OwnFile found;
    int fd = gx::openOwnFile(path, O_RDONLY | O_CREAT, &found);
    if (fd < 0 && (found == gx::OwnFile::Link || found == gx::OwnFile::NotRegular || found == gx::OwnFile::Refused)) {
        const std::string why = gx::ownFileFault(found, errno);
        const std::string aside = setStoreAside(path);
        if (aside.empty()) {
            QMLog::logWarning("stores: %s %s, and cannot be set aside", path.c_str(), why.c_str());
            return SQLITE_CANTOPEN;
        }
        QMLog::logWarning("stores: %s %s; set aside as %s, starting a new one", path.c_str(), why.c_str(),
                          aside.c_str());
        fd = gx::openOwnFile(path, O_RDONLY | O_CREAT | O_EXCL, &found);
    }
    if (fd < 0) return SQLITE_CANTOPEN;
    closeToOthers(fd, path);
    ::close(fd);
    // SQLite's own no-follow flag would also refuse a folder on the way that is a link (a linked home
    // folder), so only the file itself is checked, above.
    const int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite hands back a handle even when the open fails; it still has to be released.
        sqlite3_close(*db);
        *db = nullptr;
        return rc;
    }
    // Another client on the same folder holds a store only for a moment: wait for it, a bounded time.
    sqlite3_busy_timeout(*db, kStoreBusyTimeoutMs);
    return rc;
}
