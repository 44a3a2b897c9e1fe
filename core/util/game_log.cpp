#include "core/util/game_log.h"

#include "core/util/log_format.h"
#include "core/util/log_redact.h"
#include "core/util/private_store.h"
#include "core/util/qm_log.h"
#include "engine/clock.h"
#include "engine/files.h"
#include "engine/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {

std::mutex& fileMutex() {
    static std::mutex m;
    return m;
}

std::string defaultLogDirectory() {
#ifdef __ANDROID__
    return "/sdcard/";
#else
    return gx::FileUtils::instance().getWritablePath();
#endif
}

} // namespace

std::string gameLogDirectory() {
    const std::string dir = gx::Settings::instance().getStringForKey(kLogDirectoryKey, "");
    return gx::withTrailingSlash(dir.empty() ? defaultLogDirectory() : dir);
}

std::string gameLogPath() { return gameLogDirectory() + "GameLog.txt"; }

void CCLogEx(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string message = redactSecrets(formatLogMessage(kGameLogMessageMax, format, args));
    va_end(args);

    const int64_t now = gx::clock().unixMilliseconds();
    const gx::LocalTime t = gx::localTime(now / 1000);
    const int millis = static_cast<int>(now % 1000);
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "[%02d-%02d-%02d %02d:%02d:%02d %d]  ", t.year - 2000, t.month, t.day,
                  t.hour, t.minute, t.second, millis);
    const std::string line = stamp + message + "\r\n";
    const std::string path = gameLogPath();

    std::lock_guard<std::mutex> lock(fileMutex());
    // The log is the player's own: made readable by its owner only. A link is never followed (what it
    // points to is not the client's to write), a FIFO is never waited on, a folder cannot be written:
    // what stands in its place that is not a regular file, or that cannot be written, is set aside (kept
    // as it is, a link as a link) and a new log begun.
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT;
    gx::OwnFile found;
    int fd = gx::openOwnFile(path, kFlags, &found);
    if (fd < 0 && (found == gx::OwnFile::Link || found == gx::OwnFile::NotRegular || found == gx::OwnFile::Refused)) {
        const std::string why = found == gx::OwnFile::Refused
                                    ? std::string("cannot be written: ") + std::strerror(errno)
                                    : gx::ownFileFault(found, errno);
        const std::string aside = gx::setFileAside(path);
        if (aside.empty()) {
            QMLog::logWarning("log: %s %s, and cannot be set aside: %s", path.c_str(), why.c_str(),
                              std::strerror(errno));
            return;
        }
        QMLog::logWarning("log: %s %s; set aside as %s, starting a new log", path.c_str(), why.c_str(),
                          aside.c_str());
        fd = gx::openOwnFile(path, kFlags | O_EXCL, &found);
    }
    if (fd < 0) return;
    closeToOthers(fd, path);
    for (size_t done = 0; done < line.size();) {
        const ssize_t n = ::write(fd, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
}
