#include "core/util/private_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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
    // Without the file SQLite would make it with its own default mode, open to others.
    if (!createOwnerOnlyFile(path)) return SQLITE_CANTOPEN;
    if (const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW); fd >= 0) {
        closeToOthers(fd, path);
        ::close(fd);
    }
    const int rc = sqlite3_open_v2(path.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite hands back a handle even when the open fails; it still has to be released.
        sqlite3_close(*db);
        *db = nullptr;
    }
    return rc;
}
