// The one folder a fuzz target may write to, and the resource tree it reads. Header-only.
//
// The folder is made on first use under $TMPDIR (else /dev/shm, which keeps the settings' syncs cheap,
// else /tmp) as qm_fuzz_<name>.<pid>.XXXXXX and removed when the process exits. A process that died
// of a fault cannot remove its own, so each new one first removes those whose process is gone.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/files.h"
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

// Folders qm_fuzz_<anything>.<pid>.<suffix> of processes that no longer run.
inline void removeOrphans(const std::string& base) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("qm_fuzz_", 0) != 0) continue;
        const size_t last = name.rfind('.');
        if (last == std::string::npos || last == 0) continue;
        const size_t first = name.rfind('.', last - 1);
        if (first == std::string::npos) continue;
        const std::string digits = name.substr(first + 1, last - first - 1);
        if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) continue;
        const long pid = std::strtol(digits.c_str(), nullptr, 10);
        if (pid <= 0 || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove_all(entry.path(), ec);
    }
}

inline std::string& scratchPath() {
    static std::string path;
    return path;
}

} // namespace detail

// The scratch folder, ending in '/'; the client's writable path points there from the first call.
inline const std::string& scratchFolder(const std::string& name) {
    static const bool made = [&] {
        const std::string base = detail::scratchBase();
        detail::removeOrphans(base);
        std::string pattern = base + "/qm_fuzz_" + name + "." + std::to_string(getpid()) + ".XXXXXX";
        if (!mkdtemp(pattern.data())) std::abort();
        detail::scratchPath() = pattern + "/";
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(detail::scratchPath(), ec);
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
    if (!std::getenv("QM_RESOURCE_DIR") && !std::getenv("QM_SOURCE_DIR"))
        gx::FileUtils::instance().setResourceRoot(QM_FUZZ_RESOURCE_DIR);
#endif
}

} // namespace qmfuzz
