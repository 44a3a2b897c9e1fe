#pragma once
// The platform log: four levels to the engine's console under the tag "QM". Lines are cut to
// kQMLogLineMax bytes at a character boundary and pass through redactSecrets(). Safe from any thread.
#include <cstddef>

inline constexpr std::size_t kQMLogLineMax = 16380;

class QMLog {
public:
    static void logDebug(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void logInfo(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void logWarning(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    static void logError(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
    // Formats the line and writes it nowhere.
    static void logFile(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
};
