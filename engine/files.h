#pragma once
// File utilities: resource lookup through search paths, the writable folder where the client keeps its
// settings, databases and downloaded pictures, atomic writes, listings, and an in-memory overlay that
// tests use to supply resource files without touching the tree.
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct stat;

namespace gx {

struct FileEntry {
    std::string name;     // file name inside the listed folder
    std::string fullPath; // folder + name
    uint64_t size = 0;
    int64_t modifiedTime = 0; // seconds since the epoch
};

// What tells one version of a file from another without reading it: where the name was found and, on
// disk, the file's identity, size and time of change; for an overlay name, the number of its last change.
struct FileStamp {
    std::string path;
    uint64_t device = 0, inode = 0, size = 0;
    int64_t modifiedNs = 0; // since the epoch
    uint64_t overlayVersion = 0;
    bool operator==(const FileStamp&) const = default;
};

class FileUtils {
public:
    static FileUtils& instance();

    // Relative resource names are looked up in each search path in order (after the overlay); a relative
    // search path is taken below the resource root. The default list is just the resource root, which is
    // $QM_RESOURCE_DIR, else $QM_SOURCE_DIR/resources/, else ./resources/.
    void setResourceRoot(const std::string& dir);
    std::string resourceRoot() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    std::vector<std::string> searchPaths() const;

    // The full path of a name: an overlay name as it stands, an absolute path that exists as it stands,
    // else the first search path holding it; "" when nothing has it.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    bool isDirectoryExist(const std::string& path) const;

    // Contents of a name (resolved as above); nullopt when missing or unreadable.
    std::optional<std::string> getContents(const std::string& name) const;
    // The stamp of a name (resolved as above); nullopt when missing. A file rewritten within the file
    // system's time resolution may keep its stamp: callers that must notice it compare the text of a
    // file whose stamp is that recent (see isRecent).
    std::optional<FileStamp> stampOf(const std::string& name) const;
    // Whether a stamp's time of change is too close to `nowNs` to tell a later rewrite from it.
    static bool isRecent(const FileStamp& stamp, int64_t nowNs);
    static int64_t nowNs();
    // The contents, or "" when missing.
    std::string getStringFromFile(const std::string& name) const;

    // Writes through a temporary file in the same folder and a rename, so a reader (or a crash) never sees
    // half a file. The folder is created when missing. False when anything fails; the old file then stays.
    bool writeStringToFile(const std::string& data, const std::string& path) const;
    bool removeFile(const std::string& path) const;
    bool createDirectory(const std::string& path) const;
    // Regular files directly inside a folder, sorted by name; empty when the folder is missing.
    std::vector<FileEntry> listFiles(const std::string& dir) const;

    // Where the client may write, an absolute path ending with '/' (a relative folder is taken below the
    // current folder when it is set). Default: $QM_WRITABLE_PATH, else ~/.qimoragame/.
    std::string getWritablePath() const;
    void setWritablePath(const std::string& dir);

    // Test overlay: names served from memory before any search path.
    void addOverlayFile(const std::string& name, const std::string& contents);
    void removeOverlayFile(const std::string& name);
    void clearOverlay();

    // Back to the defaults above (search paths, resource root, writable path, empty overlay).
    void reset();

private:
    FileUtils();
    // The full path of a name that is no overlay name; `found` (when given) gets what the file system
    // says of the file found, which a stamp is made of.
    std::string resolveLocked(const std::string& name, struct stat* found = nullptr) const;

    mutable std::mutex mutex_;
    std::string resourceRoot_;
    std::vector<std::string> searchPaths_; // as given
    std::string writablePath_;
    struct Overlaid {
        std::string contents;
        uint64_t version = 0;
    };
    std::unordered_map<std::string, Overlaid> overlay_;
    uint64_t overlayChanges_ = 0;
};

// A folder path with exactly one trailing '/' ("" stays "").
std::string withTrailingSlash(const std::string& dir);
// The folder as an absolute path with one trailing '/': a relative one is taken below the current folder.
std::string absoluteFolder(const std::string& dir);
// Narrows an open file of the user's own that others may read or write to 0600, with a log line that
// `who` begins and that names `path`; any other file is left as it is. For the files that hold what is
// the player's alone and that an older run may have left open to others.
void closeToOthers(int fd, const std::string& path, const char* who);

// What stands at a path where the client keeps a file of its own, as openOwnFile found it.
enum class OwnFile {
    Open,        // a regular file, opened
    Missing,     // nothing there (and nothing was to be made)
    Link,        // a symbolic link: never followed
    NotRegular,  // a folder, a FIFO, a socket, a device: never opened (a FIFO would wait for a writer)
    Refused,     // a regular file that cannot be opened or read as asked (its permissions, a read error)
    TooLarge,    // a regular file above the size its reader takes: never read
    Unavailable, // nothing can be opened now (open files, memory): nothing is known of the file
};

// Opens the regular file at `path` for `flags` (O_RDONLY, O_RDWR, O_WRONLY | O_APPEND, with O_CREAT and
// O_EXCL as asked; a file made gets `mode`) without ever waiting on what is not one and without following
// a link at its end: the path is looked at first (lstat), opened non-blocking and without following, and
// what was opened is looked at again (fstat), so a FIFO or a device put in its place is never waited on.
// Returns the descriptor, blocking again, with *found Open (and *st, when given, its fstat); else -1 with
// *found saying what stands there and errno why.
int openOwnFile(const std::string& path, int flags, OwnFile* found, unsigned mode = 0600,
                struct stat* st = nullptr);
// openOwnFile for reading, then the whole file when it holds at most `maxBytes` (TooLarge, unread, when it
// holds more); `closeFor` (when given) first narrows a file open to others (closeToOthers) with log lines
// that it begins. *error gets the errno of a failure.
OwnFile readOwnFile(const std::string& path, size_t maxBytes, std::string* bytes, int* error,
                    const char* closeFor = nullptr);
// What `found` says of a file, for a log line after its name: "is a symbolic link, which is not followed",
// "is not a regular file", "cannot be read: Permission denied", ...; `error` is the errno of the failure.
std::string ownFileFault(OwnFile found, int error);

// rename(2) that never replaces what stands at `to` (EEXIST then): the file systems without the flag that
// says so install a file by a link, which fails the same way.
int renameNoReplace(const std::string& from, const std::string& to);

// Moves what stands at `path` (a damaged file, a symbolic link, a folder in the way) out of the way under a
// name of its own beside it: "<path>.corrupt-<yyyymmdd-hhmmss>" by the clock's local time, with "-2", "-3",
// ... after it while that name is taken. Nothing already there is ever replaced, so every copy set aside
// is kept; a link is moved as a link, what it points to is left alone. Each companion suffix ("-journal")
// names a file that goes with it (when there is one) to the same name with that suffix; *companionsMoved
// (when given) tells whether all of them went. Returns the new path of `path`, or "" when it cannot be
// moved (errno says why).
std::string setFileAside(const std::string& path, std::initializer_list<const char*> companions = {},
                         bool* companionsMoved = nullptr);

} // namespace gx
