/*
 * Turns Unix times, mostly the engine clock's current one, into calendar fields, short texts and a
 * countdown to the next 06:00 or 18:00.
 */
#include "core/util/time_util.h"

#include "engine/clock.h"

#include <cstdio>

unsigned long long getTickCount() {
    // Seconds and milliseconds of one reading of the wall clock: stamps taken in turn never step back.
    return static_cast<unsigned long long>(gx::clock().unixMilliseconds());
}

tm* getTimeTM() {
    // One per thread, so the returned pointer outlives the call, but the thread's next call
    // overwrites what it points to.
    thread_local tm now{};
    const gx::LocalTime t = gx::localTime(gx::clock().unixTime());
    now = tm{};
    now.tm_year = t.year - 1900;
    now.tm_mon = t.month - 1;
    now.tm_mday = t.day;
    now.tm_hour = t.hour;
    now.tm_min = t.minute;
    now.tm_sec = t.second;
    now.tm_wday = t.weekday;
    now.tm_yday = t.yearDay;
    now.tm_isdst = 0;
    return &now;
}

const char* ll2DateTimeStr(const long long& t) {
    thread_local char buf[64];
    const gx::LocalTime lt = gx::localTime(t);
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d", lt.year, lt.month, lt.day, lt.hour, lt.minute);
    return buf;
}

std::string GetNowSystemTime() {
    const gx::LocalTime lt = gx::localTime(gx::clock().unixTime());
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", lt.hour, lt.minute);
    return buf;
}

int getTimeState(long long& seconds) {
    const gx::LocalTime lt = gx::localTime(gx::clock().unixTime());
    const long long h = lt.hour;
    const long long m = lt.minute;
    const long long s = lt.second;
    if (h >= 6 && h < 18) {
        // Counts to 18:00: at 17:59:30 this is 0 + 0 + 30 seconds.
        seconds = (17 - h) * 3600 + (59 - m) * 60 + (60 - s);
        return 1;
    }
    seconds = (5 - h) * 3600 + (59 - m) * 60 + (60 - s);
    // Before midnight the hours term is negative: 20:00:00 gives -50400, and the added day makes
    // it 36000, ten hours to 06:00.
    if (h >= 18) seconds += 86400;
    return 0;
}
