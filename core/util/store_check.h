#pragma once
// Opening one of the client's SQLite stores whatever the file holds. A store is the player's own file in
// the writable folder, and a crash, a full disk or another program can leave anything there: a file that
// is not a database, a damaged one, or one whose tables have other columns than the client makes. Such a
// store would fail every read and write from then on, so it is set aside (kept, for a look later, as
// "<file>.corrupt", its journal with it) with a log line, and a new, empty store is started in its place,
// as the settings file is, and so is what stands in a store's place and is no regular file (a symbolic link,
// a folder, a FIFO) or cannot be read. A store that is only busy, that can be read but not written, or
// that cannot be opened for a reason that is not its own (the folder's rights, a full disk), is left
// alone.
#include <initializer_list>
#include <string>

struct sqlite3;

// A table the client makes in a store: its name, its columns in order and the column that is its primary
// key (null: none). Without its key a table takes a second row for what the client replaces.
struct StoreTable {
    const char* name;
    std::initializer_list<const char*> columns;
    const char* key;
};

// openOwnerOnlyDatabase on `path`, then the check above for `tables` (their columns' names and key) (a table that is not there yet is
// fine: the client makes it). `what` names the store in the log line. Returns SQLite's code; on failure
// *db is null.
int openCheckedStore(const std::string& path, const char* what, std::initializer_list<StoreTable> tables,
                     sqlite3** db);
