#include "core/util/private_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/util/qm_log.h"
#include "engine/files.h"

bool createOwnerOnlyFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errno == EEXIST;
    ::close(fd);
    return true;
}

void closeToOthers(int fd, const std::string& path) { gx::closeToOthers(fd, path, "stores"); }

int openOwnerOnlyDatabase(const std::string& path, sqlite3** db) {
    *db = nullptr;
    // A link is never followed: what it points to is not the client's to write. It is moved out of the
    // way (kept, as a link) and a store of the client's own is started in its place.
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        const std::string aside = gx::setFileAside(path);
        if (aside.empty()) {
            QMLog::logWarning("stores: %s is a symbolic link, which is not followed, and cannot be set aside: %s",
                              path.c_str(), std::strerror(errno));
            return SQLITE_CANTOPEN;
        }
        QMLog::logWarning("stores: %s is a symbolic link, which is not followed; set aside as %s, starting a "
                          "new one",
                          path.c_str(), aside.c_str());
    }
    // Without the file SQLite would make it with its own default mode, open to others.
    if (!createOwnerOnlyFile(path)) return SQLITE_CANTOPEN;
    if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
        closeToOthers(fd, path);
        ::close(fd);
    }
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
