/*
 * Finds and reads resources, and handles the program's own files: opening them without following
 * links, replacing them whole, and moving damaged ones aside. FileUtils looks a name up in the
 * in-memory overlay first, then on disk, below the search paths and the resource root. Its mutex
 * guards the paths and the overlay, while file contents are read and written outside it. The free
 * functions keep no state and report failures through errno, a result code or the log.
 */
#include "engine/files.h"

#include "engine/clock.h"
#include "engine/files_clock.h"
#include "engine/files_log.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>

namespace gx {
namespace {

bool isAbsolute(const std::string& p) { return !p.empty() && p[0] == '/'; }

std::string defaultResourceRoot() {
    // A variable that is set but empty counts as unset. The order is the resource folder, then the
    // source folder, then "resources/" below the current folder.
    if (const char* r = std::getenv("QM_RESOURCE_DIR"); r && *r) return withTrailingSlash(r);
    if (const char* s = std::getenv("QM_SOURCE_DIR"); s && *s)
        return withTrailingSlash(std::string(s) + "/resources");
    return "resources/";
}

std::string defaultWritablePath() {
    if (const char* w = std::getenv("QM_WRITABLE_PATH"); w && *w) return absoluteFolder(w);
    if (const char* h = std::getenv("HOME"); h && *h) return absoluteFolder(std::string(h) + "/.qimoragame");
    return absoluteFolder("qimoragame-data");
}

bool makeDirs(const std::string& path) {
    if (path.empty()) return true;
    std::string cur;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        cur = path.substr(0, next);
        // Makes each parent in turn: "a/b/c" tries "a", "a/b" and "a/b/c". A leading slash gives
        // an empty first piece, which is skipped. New folders are open to their owner only.
        if (!cur.empty() && ::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
        pos = next + 1;
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the end result is
    // checked to be a folder.
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool readWholeFile(const std::string& path, std::string* out) {
    // Never waits: a FIFO put where a file was looked up is refused below, not waited on for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    // Checks the opened descriptor rather than the path, so the file tested is the file read. The
    // caller's string is set only after a complete read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    std::string data;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    *out = std::move(data);
    return true;
}

} // namespace

std::string withTrailingSlash(const std::string& dir) {
    if (dir.empty()) return dir;
    std::string d = dir;
    // Stops at one character so that "/" survives: "a//" becomes "a/", and "/" stays "/". An empty
    // name stays empty and does not turn into the root.
    while (d.size() > 1 && d.back() == '/')
        d.pop_back();
    if (d != "/") d.push_back('/');
    return d;
}

// A relative name is looked up below the resource root, so a relative writable folder would read the
// resources' files and write the current folder's: it is fixed against the current folder once, here.
std::string absoluteFolder(const std::string& dir) {
    if (dir.empty() || dir[0] == '/') return withTrailingSlash(dir);
    char cwd[4096];
    // If the current folder cannot be told, the name stays relative.
    if (!::getcwd(cwd, sizeof cwd)) return withTrailingSlash(dir);
    std::string rel = dir;
    // With the current folder /work, both "./data" and "data" give "/work/data/", and "." gives
    // "/work/".
    while (rel.rfind("./", 0) == 0)
        rel.erase(0, 2);
    if (rel == ".") rel.clear();
    return withTrailingSlash(withTrailingSlash(cwd) + rel);
}

void closeToOthers(int fd, const std::string& path, const char* who) {
    struct stat st;
    // Only a regular file owned by this user with some group or other permission is touched. Mode
    // 0644 & 077 is 044, so it is changed; 0600 gives 0 and is left alone. Failure is only logged,
    // and the caller carries on.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) == 0)
        return;
    if (::fchmod(fd, 0600) == 0)
        log("%s: %s was open to others (mode %03o); it is now readable by its owner only", who, path.c_str(),
            static_cast<unsigned>(st.st_mode & 0777));
    else
        log("%s: %s is open to others and cannot be closed to them: %s", who, path.c_str(),
            std::strerror(errno));
}

namespace {

bool nothingAt(const std::string& path) {
    struct stat st;
    // lstat sees a dangling link as something that is there. An error other than ENOENT also
    // counts as occupied, so doubt never leads to overwriting.
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

} // namespace

int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two errors mean that the flag or the call is unsupported. Others, such as EEXIST
    // or ENOENT, are real answers and go back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without the flag: a link is made only where nothing is. A folder cannot be linked, nor
    // anything on a file system without links: there it looks first, which leaves only a narrow race.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST) return -1;
    // Plain rename would replace the target, so the target must be seen to be absent first.
    if (!nothingAt(to)) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

namespace {

// What a failed look at or open of a file of the client's own says of it.
OwnFile ownFileFailed(int error) {
    // Sorts errors by what they tell about the file. Running out of descriptors or memory says
    // nothing about it, so Unavailable is kept apart from Refused, and a caller can treat the file
    // as possibly still good.
    switch (error) {
    case ELOOP:
        return OwnFile::Link;
    case ENOENT:
        return OwnFile::Missing;
    case EISDIR:
    case ENXIO:
        return OwnFile::NotRegular;
    case EMFILE:
    case ENFILE:
    case ENOMEM:
        return OwnFile::Unavailable;
    default:
        return OwnFile::Refused;
    }
}

} // namespace

// Returns a descriptor the caller must close, or -1 with errno set and the reason in *found. When
// st is given, on success it describes the file actually opened. The mode matters only when flags
// contain O_CREAT.
int openOwnFile(const std::string& path, int flags, OwnFile* found, unsigned mode, struct stat* st) {
    struct stat own;
    struct stat& s = st ? *st : own;
    if (::lstat(path.c_str(), &s) != 0) {
        const int error = errno;
        // A missing file is no failure when the caller asked to create it; the open below then
        // makes it.
        if (error != ENOENT || !(flags & O_CREAT)) {
            *found = ownFileFailed(error);
            errno = error;
            return -1;
        }
    } else if (S_ISLNK(s.st_mode)) {
        *found = OwnFile::Link;
        errno = ELOOP;
        return -1;
    } else if (!S_ISREG(s.st_mode)) {
        *found = OwnFile::NotRegular;
        // No system call failed here, so errno is set by hand to a code that ownFileFailed would
        // also sort as NotRegular.
        errno = S_ISDIR(s.st_mode) ? EISDIR : ENXIO;
        return -1;
    }
    // What was looked at may be replaced before the open: the open itself neither follows nor waits.
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int error = errno;
        *found = ownFileFailed(error);
        errno = error;
        return -1;
    }
    // The path may have changed since the lstat, so the type is checked again on the descriptor.
    if (::fstat(fd, &s) != 0 || !S_ISREG(s.st_mode)) {
        ::close(fd);
        *found = OwnFile::NotRegular;
        errno = ENXIO;
        return -1;
    }
    // O_NONBLOCK was wanted only for the open; the caller gets a descriptor in ordinary blocking
    // mode.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    *found = OwnFile::Open;
    return fd;
}

// Reads at most maxBytes, with a file of exactly that size still accepted. *bytes is changed only
// on success, and *error is 0 then. A non-null closeFor names the caller in the log and asks for
// the file's permissions to be narrowed as well.
OwnFile readOwnFile(const std::string& path, size_t maxBytes, std::string* bytes, int* error,
                    const char* closeFor) {
    *error = 0;
    OwnFile found;
    struct stat st;
    const int fd = openOwnFile(path, O_RDONLY, &found, 0600, &st);
    if (fd < 0) {
        *error = errno;
        return found;
    }
    // Refuses by the recorded size before reserving memory for it, and before the permissions are
    // touched.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        *error = EFBIG;
        return OwnFile::TooLarge;
    }
    if (closeFor) closeToOthers(fd, path, closeFor);
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        // One byte past the limit tells a file that grew after its look from one that did not.
        const size_t left = maxBytes - std::min(maxBytes, data.size());
        // With a limit of 10 and 10 bytes read, left is 0 and room is 1: a read of 0 is the true
        // end, while 1 more byte makes 11 and TooLarge. The sum left + 1 cannot overflow, since
        // left is below the buffer size there.
        const size_t room = left >= sizeof buf ? sizeof buf : left + 1;
        const ssize_t n = ::read(fd, buf, room);
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = errno;
            ::close(fd);
            return OwnFile::Refused;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
        if (data.size() > maxBytes) {
            ::close(fd);
            *error = EFBIG;
            return OwnFile::TooLarge;
        }
    }
    ::close(fd);
    *bytes = std::move(data);
    return OwnFile::Open;
}

// Gives the end of a sentence that starts with the file's name. The error number is used only for
// Refused and Unavailable.
std::string ownFileFault(OwnFile found, int error) {
    switch (found) {
    case OwnFile::Open:
        return "is usable";
    case OwnFile::Missing:
        return "is missing";
    case OwnFile::Link:
        return "is a symbolic link, which is not followed";
    case OwnFile::NotRegular:
        return "is not a regular file";
    case OwnFile::TooLarge:
        return "is larger than it may be";
    case OwnFile::Refused:
        return std::string("cannot be read: ") + std::strerror(error);
    case OwnFile::Unavailable:
        return std::string("cannot be opened now: ") + std::strerror(error);
    }
    return {};
}

// Moves path to a free name and returns that name, or an empty string with errno set. Companions
// are suffixes of files that belong to it, and they keep the same pairing: with "-log", path-log
// goes to the new name plus "-log". *companionsMoved turns false only when an existing companion
// could not follow.
std::string setFileAside(const std::string& path, std::initializer_list<const char*> companions,
                         bool* companionsMoved) {
    if (companionsMoved) *companionsMoved = true;
    const LocalTime t = localTime(clock().unixTime());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    const std::string base = path + ".corrupt-" + stamp;
    for (int n = 1; n < 10000; ++n) {
        // A file set aside at 07:08:09 on 5 March 2024 gets ".corrupt-20240305-070809"; if that is
        // taken, the next try adds "-2".
        const std::string aside = n == 1 ? base : base + "-" + std::to_string(n);
        // The name must be free for the companions too, or one of them could not follow under the
        // same name.
        bool free = nothingAt(aside);
        for (const char* suffix : companions)
            free = free && nothingAt(aside + suffix);
        if (!free) continue;
        if (renameNoReplace(path, aside) != 0) {
            // Something took the name after the look above, so the next number is tried. Any other
            // error would recur with each name and ends the search.
            if (errno == EEXIST) continue;
            return {};
        }
        for (const char* suffix : companions) {
            // A companion that does not exist is fine. One that fails to move is logged, and the
            // main file stays at its new name.
            if (renameNoReplace(path + suffix, aside + suffix) != 0 && errno != ENOENT) {
                log("files: cannot set %s%s aside: %s", path.c_str(), suffix, std::strerror(errno));
                if (companionsMoved) *companionsMoved = false;
            }
        }
        return aside;
    }
    errno = EEXIST;
    return {};
}

FileUtils& FileUtils::instance() {
    static FileUtils f;
    return f;
}

FileUtils::FileUtils() { reset(); }

// Reads the environment again and drops search paths and overlay files. overlayChanges_ is left to
// run on, so a stamp taken before the reset cannot match an overlay file added after it.
void FileUtils::reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    resourceRoot_ = defaultResourceRoot();
    searchPaths_.clear();
    writablePath_ = defaultWritablePath();
    overlay_.clear();
}

void FileUtils::setResourceRoot(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    // resolveLocked appends names directly to the root, so the slash must be there.
    resourceRoot_ = withTrailingSlash(dir);
}

std::string FileUtils::resourceRoot() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resourceRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::mutex> lock(mutex_);
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), path);
    else
        searchPaths_.push_back(path);
}

std::vector<std::string> FileUtils::searchPaths() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return searchPaths_;
}

// The caller must hold mutex_. Returns the path of the first regular file that matches, or an
// empty string. *found describes that file only when the result came from disk: an overlay hit
// leaves it unset, and failed tries may leave other data in it.
std::string FileUtils::resolveLocked(const std::string& name, struct stat* found) const {
    if (name.empty()) return {};
    if (overlay_.count(name)) return name;
    struct stat own;
    struct stat* st = found ? found : &own;
    auto regular = [st](const std::string& p) { return ::stat(p.c_str(), st) == 0 && S_ISREG(st->st_mode); };
    if (isAbsolute(name)) return regular(name) ? name : std::string();
    // The path is written in one string: sounds and pictures are looked up here by the hundred a hand.
    auto tryDir = [&](const std::string& dir) -> std::string {
        const bool absolute = isAbsolute(dir);
        // With root "resources/", folder "sounds//" and name "a.ogg", keep is 6 and the path
        // becomes "resources/sounds/a.ogg". An absolute folder ignores the root.
        size_t keep = dir.size(); // the folder without its trailing slashes, as withTrailingSlash has it
        while (keep > 1 && dir[keep - 1] == '/')
            --keep;
        std::string p;
        p.reserve((absolute ? 0 : resourceRoot_.size()) + keep + 1 + name.size());
        if (!absolute) p += resourceRoot_;
        if (keep != 0) {
            p.append(dir, 0, keep);
            if (!(keep == 1 && dir[0] == '/')) p += '/';
        }
        p += name;
        return regular(p) ? p : std::string();
    };
    // The bare root is searched only when there are no search paths; once some are set, it needs
    // an empty entry among them. The first match wins, so order sets priority.
    if (searchPaths_.empty()) return tryDir("");
    for (const auto& sp : searchPaths_) {
        if (std::string p = tryDir(sp); !p.empty()) return p;
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return resolveLocked(name);
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

bool FileUtils::isDirectoryExist(const std::string& path) const {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::optional<std::string> FileUtils::getContents(const std::string& name) const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The overlay must be asked first, because resolveLocked returns an overlay name as if it
        // were a path, and the read below would look for it on disk.
        if (auto it = overlay_.find(name); it != overlay_.end()) return it->second.contents;
        path = resolveLocked(name);
    }
    if (path.empty()) return std::nullopt;
    std::string data;
    // The lock is released by now, so a slow read does not hold up other look-ups. A file that
    // vanished in between gives nullopt.
    if (!readWholeFile(path, &data)) return std::nullopt;
    return data;
}

std::optional<FileStamp> FileUtils::stampOf(const std::string& name) const {
    FileStamp stamp;
    // The look-up's own look at the file is the stamp: one call to the file system, not two.
    struct stat st;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = overlay_.find(name); it != overlay_.end()) {
            stamp.path = name;
            stamp.overlayVersion = it->second.version;
            return stamp;
        }
        // Overlay names have already returned, so a non-empty path here means that st was filled
        // from that file.
        stamp.path = resolveLocked(name, &st);
    }
    if (stamp.path.empty()) return std::nullopt;
    stamp.device = static_cast<uint64_t>(st.st_dev);
    stamp.inode = static_cast<uint64_t>(st.st_ino);
    stamp.size = static_cast<uint64_t>(st.st_size);
    stamp.modifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return stamp;
}

bool FileUtils::isRecent(const FileStamp& stamp, int64_t nowNs) {
    // Overlay versions are exact. File times are coarser than they look (the kernel's clock tick; whole
    // seconds, or two, on some file systems): a rewrite of the same size soon after can keep them.
    constexpr int64_t kResolutionNs = 3'000'000'000;
    // A file changed at 10 s is recent at 12 s (10 >= 9) but not at 14 s (10 < 11). While it is
    // recent, an equal stamp does not prove equal contents.
    return stamp.overlayVersion == 0 && stamp.modifiedNs >= nowNs - kResolutionNs;
}

namespace {
std::atomic<FileWallClock> g_fileWallClock{nullptr};
} // namespace

// Null brings back the system clock. The release store pairs with the acquire load in nowNs(), so
// what the installing thread wrote beforehand is visible to a thread that calls the function.
void setFileWallClock(FileWallClock now) { g_fileWallClock.store(now, std::memory_order_release); }

int64_t FileUtils::nowNs() {
    if (const FileWallClock installed = g_fileWallClock.load(std::memory_order_acquire)) return installed();
    struct timespec ts;
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    // A missing file and an empty one look alike here; getContents tells them apart.
    return getContents(name).value_or("");
}

// Writes to a temporary file beside the target and renames it over, so a reader sees the old
// contents or the new, never a part. The path is used as given, not looked up below the resource
// root. Missing parent folders are made.
bool FileUtils::writeStringToFile(const std::string& data, const std::string& path) const {
    if (path.empty() || path.back() == '/') return false;
    const size_t slash = path.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash);
    if (!dir.empty() && !makeDirs(dir)) return false;

    // A name of its own for each writer (thread or process), made by the C library: one built from the
    // process number would change length with it, and a fuzz run's coverage with it (string growth is
    // counted).
    std::string tmp = path + ".tmp.XXXXXX";
    // Fills in the X's of tmp in place, so tmp is the real name afterwards. The file is made with
    // mode 0600, and the target takes that mode over with the rename.
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const char* p = data.data();
    size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ok = false;
            break;
        }
        // A write may take only part of the data; the loop goes on from where it stopped.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (ok && ::fsync(fd) != 0) ok = false;
    // Closed on failure too, and a late write error reported by close also prevents the rename.
    if (::close(fd) != 0) ok = false;
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        log("files: cannot write %s: %s", path.c_str(), std::strerror(errno));
    }
    return ok;
}

bool FileUtils::removeFile(const std::string& path) const { return ::unlink(path.c_str()) == 0; }

bool FileUtils::createDirectory(const std::string& path) const { return makeDirs(path); }

std::vector<FileEntry> FileUtils::listFiles(const std::string& dir) const {
    std::vector<FileEntry> out;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return out;
    const std::string base = withTrailingSlash(dir);
    while (dirent* e = ::readdir(d)) {
        std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        FileEntry fe;
        fe.name = name;
        fe.fullPath = base + name;
        struct stat st;
        // stat follows links, so a link to a regular file is listed with its target's size and
        // time. Folders and entries that vanished since readdir are skipped.
        if (::stat(fe.fullPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        fe.size = static_cast<uint64_t>(st.st_size);
        fe.modifiedTime = static_cast<int64_t>(st.st_mtime);
        out.push_back(std::move(fe));
    }
    ::closedir(d);
    // readdir gives no fixed order, so sorting by name makes the result repeatable.
    std::sort(out.begin(), out.end(), [](const FileEntry& a, const FileEntry& b) { return a.name < b.name; });
    return out;
}

std::string FileUtils::getWritablePath() const {
    std::string w;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        w = writablePath_;
    }
    // Makes the folder on each call, outside the lock. The result is not checked, so the path
    // comes back even when the folder cannot be made. The trailing slash is cut off first, except
    // for "/" itself.
    makeDirs(w.size() > 1 ? w.substr(0, w.size() - 1) : w);
    return w;
}

void FileUtils::setWritablePath(const std::string& dir) {
    std::lock_guard<std::mutex> lock(mutex_);
    writablePath_ = absoluteFolder(dir);
}

void FileUtils::addOverlayFile(const std::string& name, const std::string& contents) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The counter is raised before use, so versions start at 1 and stay distinct from the 0 that
    // isRecent takes as a disk file. Adding the same contents again still gives a new version.
    overlay_[name] = Overlaid{contents, ++overlayChanges_};
}

void FileUtils::removeOverlayFile(const std::string& name) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Look-ups of this name go to the disk again from here on.
    overlay_.erase(name);
}

void FileUtils::clearOverlay() {
    std::lock_guard<std::mutex> lock(mutex_);
    overlay_.clear();
}

} // namespace gx
