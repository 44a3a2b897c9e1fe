/*
 * Turns printf-style messages into engine log entries. The level functions made by the macro
 * differ only in name and letter; each collects its arguments in a va_list and leaves formatting,
 * redaction and output to write().
 */
#include "core/util/qm_log.h"

#include "core/util/log_format.h"
#include "core/util/log_redact.h"
#include "engine/files_log.h"

#include <cstdarg>

namespace {

void write(char level, const char* fmt, va_list args) {
    const std::string line = redactSecrets(formatLogMessage(kQMLogLineMax, fmt, args));
    // The finished text goes in as a %s argument, so a percent sign in it is not read as a
    // conversion.
    gx::log("QM/%c %s", level, line.c_str());
}

} // namespace

#define QM_LOG_LEVEL(name, letter)                                                                           \
    void QMLog::name(const char* fmt, ...) {                                                                 \
        va_list args;                                                                                        \
        va_start(args, fmt);                                                                                 \
        write(letter, fmt, args);                                                                            \
        va_end(args);                                                                                        \
    }

QM_LOG_LEVEL(logDebug, 'D')
QM_LOG_LEVEL(logInfo, 'I')
QM_LOG_LEVEL(logWarning, 'W')
QM_LOG_LEVEL(logError, 'E')

#undef QM_LOG_LEVEL

void QMLog::logFile(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    (void)formatLogMessage(kQMLogLineMax, fmt, args);
    va_end(args);
}
