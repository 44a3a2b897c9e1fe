#pragma once
// The client's own stores (the SQLite databases, the log file) hold what is the player's alone: orders,
// receipts, scores, the log. They are created readable and writable by their owner only; one that is
// already there and open to others (left by an older run) is closed to them when it is opened.
#include <cstddef>
#include <string>

struct sqlite3;

// Narrows an open file of the user's own that others may read or write to 0600, with a log line naming
// `path`; any other file is left as it is.
void closeToOthers(int fd, const std::string& path);

// Moves a store and what SQLite keeps beside it (its journals) out of the way under a name of its own
// (gx::setFileAside); a file left behind would be read into the new store (a journal) or refuse it. The
// new path of the store, or "" (with a log line) when it cannot all be moved.
std::string setStoreAside(const std::string& path);

// The longest path, every link on the way resolved, at which SQLite opens a store: it keeps room beside
// it for the name of the store's journal, and refuses a longer one.
std::size_t longestStorePath();

// How long a store waits for another client's lock before a statement fails as busy.
inline constexpr int kStoreBusyTimeoutMs = 1000;

// sqlite3_open_v2 (read-write, created when missing) on a file made owner-only and closed to others,
// waiting up to kStoreBusyTimeoutMs for a lock; SQLite gives its journal the database's mode. What stands
// at `path` and is no regular file (a symbolic link, never followed; a folder; a FIFO, never waited on),
// or a file that cannot be read, is set aside (gx::setFileAside, with its
// journals) with a log line and a new store is made. On failure *db is null and the handle SQLite made is
// closed.
int openOwnerOnlyDatabase(const std::string& path, sqlite3** db);
