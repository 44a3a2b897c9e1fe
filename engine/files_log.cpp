/*
 * Formats each message before taking the mutex, which then covers both delivery and sink
 * replacement, so lines never interleave.
 */
#include "engine/files_log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace gx {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

LogState& state() {
    static LogState s;
    return s;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring consumes a va_list, so the writing pass needs its own.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        // The count omits the terminating zero: "abc" gives n = 3 and needs 4 bytes.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(args);

    LogState& s = state();
    // Held while the sink runs, so a sink must not call log or setLogSink.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.sink)
        s.sink(line);
    else
        std::fprintf(stderr, "gx: %s\n", line.c_str());
}

void setLogSink(LogSink sink) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

} // namespace gx
