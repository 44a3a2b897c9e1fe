// The one folder a fuzz target may write to, and the resource tree it reads. Header-only.
//
// The folder is made on first use under $TMPDIR (else /dev/shm, which keeps the settings' syncs cheap,
// else /tmp) as qm_fuzz_<name>.<pid>.XXXXXX and removed when the process exits. A process that died
// of a fault cannot remove its own, so each new one first removes those whose process is gone.
//
// The client reaches it through a descriptor the process holds open, as /proc/self/fd/900 (where the
// system has no such path, through a link, qm_fuzz_<name>.<n>, the first number free): the paths it
// builds from it are then the same on every run, where the process number and the random part would
// change their lengths (string growth is counted) and their hashes (the picture cache's buckets), and so
// the coverage.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/files_clock.h"
#include "engine/settings.h"

namespace qmfuzz {

namespace detail {

inline std::string scratchBase() {
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp) return tmp;
    struct stat st {};
    if (stat("/dev/shm", &st) == 0 && S_ISDIR(st.st_mode) && access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return "/tmp";
}

inline int removeOrphanEntry(const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
}

// Folders qm_fuzz_<anything>.<pid>.<suffix> of processes that no longer run. What the folder holds is
// other processes' business, so this is left out of the coverage (coverage_ignore.txt) and calls only
// the C library, whose code is not counted either: otherwise the first input's coverage would vary
// with the leftovers of other runs.
inline void removeOrphans(const std::string& base) {
    DIR* dir = opendir(base.c_str());
    if (!dir) return;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, "qm_fuzz_", 8) != 0) continue;
        char path[PATH_MAX];
        if (std::snprintf(path, sizeof path, "%s/%s", base.c_str(), name) >= static_cast<int>(sizeof path)) continue;
        // A link whose folder went with its dead process.
        struct stat st;
        if (lstat(path, &st) == 0 && S_ISLNK(st.st_mode)) {
            if (stat(path, &st) != 0 && errno == ENOENT) unlink(path);
            continue;
        }
        const char* last = std::strrchr(name, '.');
        if (!last || last == name) continue;
        const char* first = last;
        while (first > name && first[-1] != '.')
            --first;
        if (first == name || first == last) continue;
        bool digits = true;
        for (const char* c = first; c < last; ++c)
            digits = digits && *c >= '0' && *c <= '9';
        if (!digits) continue;
        const long pid = std::strtol(first, nullptr, 10);
        if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        nftw(path, removeOrphanEntry, 16, FTW_DEPTH | FTW_PHYS);
    }
    closedir(dir);
}

inline std::string& scratchPath() {
    static std::string path;
    return path;
}

inline std::string& scratchFolderItself() {
    static std::string path;
    return path;
}

// Links qm_fuzz_<name>.<n> to `folder` for the first n free; the clean-up of the dead and the claim are
// one step for every process of the machine (a lock on the base folder), so no two claim one name.
inline std::string claimLink(const std::string& base, const std::string& name, const std::string& folder) {
    const int lock = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0) flock(lock, LOCK_EX);
    removeOrphans(base);
    std::string link;
    for (int n = 0; n < 10000; ++n) {
        link = base + "/qm_fuzz_" + name + "." + std::to_string(n);
        if (symlink(folder.c_str(), link.c_str()) == 0) break;
        if (errno != EEXIST) {
            link = folder;
            break;
        }
    }
    if (lock >= 0) close(lock);
    return link;
}

// The descriptor the scratch folder is held open at: far above any the client opens, so always free.
constexpr int kScratchDescriptor = 900;

// "/proc/self/fd/<kScratchDescriptor>", standing for `folder` in every process; "" where the system has
// no such path or the descriptor cannot be had.
inline std::string descriptorPath(const std::string& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return {};
    const int held = fcntl(fd, F_DUPFD_CLOEXEC, kScratchDescriptor);
    close(fd);
    if (held < 0) return {};
    const std::string path = "/proc/self/fd/" + std::to_string(held);
    struct stat through {}, direct {};
    if (held != kScratchDescriptor || stat(path.c_str(), &through) != 0 || stat(folder.c_str(), &direct) != 0 ||
        through.st_ino != direct.st_ino || through.st_dev != direct.st_dev) {
        close(held);
        return {};
    }
    return path;
}

} // namespace detail

// The engine's clock outside the inputs (FreshTime gives each input one of its own): a fixed time, so
// that what a process sets up before its first input (the global state's day or night and the timer
// that changes it) is the same at any hour it runs.
inline gx::VirtualClock& stillClock() {
    static gx::VirtualClock clock;
    return clock;
}

// Files' stamps are measured against a fixed time long after any file's (2100-01-01), so no file counts
// as just written, as at any start long after the checkout, however soon after it a run comes.
inline int64_t afterEveryFile() { return int64_t{4102444800} * 1000000000; }

// No clock of the machine is read from here on but libFuzzer's own.
inline void stillClocks() {
    gx::setClock(&stillClock());
    gx::setFileWallClock(&afterEveryFile);
}

// The scratch folder, ending in '/'; the client's writable path points there from the first call, and
// the clocks are the still ones (stillClocks).
inline const std::string& scratchFolder(const std::string& name) {
    static const bool made = [&] {
        stillClocks();
        const std::string base = detail::scratchBase();
        // The process number is written by the C library, whose code is not counted: its number of digits
        // changed the coverage of the first input with the process.
        char pid[24];
        std::snprintf(pid, sizeof pid, ".%ld.XXXXXX", static_cast<long>(getpid()));
        std::string pattern = base + "/qm_fuzz_" + name + pid;
        if (!mkdtemp(pattern.data())) std::abort();
        detail::scratchFolderItself() = pattern;
        // Through a descriptor of the process's own, the path is the same for every process, however many
        // runs of the target share the machine (a link's number depended on them, and so did the coverage).
        const std::string viaDescriptor = detail::descriptorPath(pattern);
        const std::string link = viaDescriptor.empty() ? detail::claimLink(base, name, pattern) : viaDescriptor;
        detail::scratchPath() = link + "/";
        std::atexit([] {
            const std::string& folder = detail::scratchFolderItself();
            const std::string link = detail::scratchPath().substr(0, detail::scratchPath().size() - 1);
            if (link != folder && link.rfind("/proc/", 0) != 0) unlink(link.c_str());
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        gx::FileUtils::instance().setWritablePath(detail::scratchPath());
        return true;
    }();
    (void)made;
    return detail::scratchPath();
}

// An empty settings store with no file behind it, as on a first start; what an input set goes with it.
inline void freshSettings() {
    gx::Settings::resetInstance();
    if (detail::scratchPath().empty()) return;
    std::error_code ec;
    std::filesystem::remove(detail::scratchPath() + "settings.json", ec);
}

// The checkout's resource tree, unless $QM_RESOURCE_DIR or $QM_SOURCE_DIR names one; with
// $QM_FUZZ_NO_RESOURCES set, an empty folder instead, as on a device whose files are missing.
inline void pointAtResources(const std::string& name) {
    if (std::getenv("QM_FUZZ_NO_RESOURCES")) {
        const std::string none = scratchFolder(name) + "no-resources/";
        std::error_code ec;
        std::filesystem::create_directories(none, ec);
        gx::FileUtils::instance().setResourceRoot(none);
        return;
    }
#ifdef QM_FUZZ_RESOURCE_DIR
    if (!std::getenv("QM_RESOURCE_DIR") && !std::getenv("QM_SOURCE_DIR")) {
        // Reached through a link in the scratch folder, so that every path the client builds has the same
        // length whatever the checkout's path (see above).
        const std::string link = scratchFolder(name) + "resources";
        std::error_code ec;
        std::filesystem::create_directory_symlink(QM_FUZZ_RESOURCE_DIR, link, ec);
        gx::FileUtils::instance().setResourceRoot(ec ? std::string(QM_FUZZ_RESOURCE_DIR) : link + "/");
    }
#endif
}

} // namespace qmfuzz
