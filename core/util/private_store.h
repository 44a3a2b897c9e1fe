#pragma once
// The client's own stores (the SQLite databases, the log file) hold what is the player's alone: orders,
// receipts, scores, the log. They are created readable and writable by their owner only; one that is
// already there and open to others (left by an older run) is closed to them when it is opened.
#include <string>

struct sqlite3;

// Makes an empty owner-only file at `path` unless something is there already (a symbolic link is never
// followed). False when nothing is there and it cannot be made.
bool createOwnerOnlyFile(const std::string& path);

// Narrows an open file of the user's own that others may read or write to 0600, with a log line naming
// `path`; any other file is left as it is.
void closeToOthers(int fd, const std::string& path);

// How long a store waits for another client's lock before a statement fails as busy.
inline constexpr int kStoreBusyTimeoutMs = 1000;

// sqlite3_open_v2 (read-write, created when missing) on a file made by createOwnerOnlyFile and closed to
// others, waiting up to kStoreBusyTimeoutMs for a lock; SQLite gives its journal the database's mode. A
// symbolic link at `path` is not followed: it is set aside (gx::setFileAside) with a log line and a new
// store is made. On failure *db is null and the handle SQLite made is closed.
int openOwnerOnlyDatabase(const std::string& path, sqlite3** db);
