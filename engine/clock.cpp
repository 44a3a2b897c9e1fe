/*
 * Supplies the program's time and waiting through two replaceable pointers, and turns Unix times
 * into calendar dates with integer arithmetic. A null pointer selects the built-in clock or
 * sleeper. The pointers are plain globals without locking or ownership, so an installed object
 * must outlive its use.
 */
#include "engine/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

namespace gx {
namespace {

SystemClock& systemClock() {
    static SystemClock c;
    return c;
}
Clock* g_clock = nullptr;

class RealSleeper : public Sleeper {
public:
    void sleepFor(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
};
RealSleeper& realSleeper() {
    static RealSleeper s;
    return s;
}
Sleeper* g_sleeper = nullptr;

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end of the year. 1970-01-01
    // thus belongs to year 1969: era 4, year 369 of the era, day 306 of the year, and the sum
    // comes to 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

} // namespace

double SystemClock::seconds() const {
    using namespace std::chrono;
    // The steady clock does not jump when the wall clock is set, so differences between readings
    // are usable as elapsed time.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::unixTime() const { return static_cast<int64_t>(std::time(nullptr)); }

int64_t SystemClock::unixMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemClock::timeZoneOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is the one in force now, in seconds east of UTC, daylight saving included.
    return static_cast<int>(local.tm_gmtoff);
}

Clock& clock() { return g_clock ? *g_clock : systemClock(); }
void setClock(Clock* c) { g_clock = c; }

Sleeper& sleeper() { return g_sleeper ? *g_sleeper : realSleeper(); }
void setSleeper(Sleeper* s) { g_sleeper = s; }

LocalTime localTime(int64_t unixTime) {
    int64_t t = unixTime + clock().timeZoneOffsetSeconds();
    int64_t days = t / 86400;
    int64_t rem = t % 86400;
    // Division rounds towards zero, so times before the epoch need a step back. With offset 0, -1
    // gives rem 86399 and day -1: 1969-12-31 23:59:59.
    if (rem < 0) {
        rem += 86400;
        --days;
    }
    // Civil date from a day count (Howard Hinnant's algorithm).
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March = 0. Day 306 gives mp = 10, which becomes January, and d = 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next calendar year. This must come before yearDay is
    // worked out from y.
    y += m <= 2;

    LocalTime lt{};
    lt.year = static_cast<int>(y);
    lt.month = static_cast<int>(m);
    lt.day = static_cast<int>(d);
    lt.hour = static_cast<int>(rem / 3600);
    lt.minute = static_cast<int>(rem % 3600 / 60);
    lt.second = static_cast<int>(rem % 60);
    int64_t wd = (days + 4) % 7; // 1970-01-01 was a Thursday
    lt.weekday = static_cast<int>(wd < 0 ? wd + 7 : wd);
    lt.yearDay = static_cast<int>(days - daysFromCivil(y, 1, 1));
    return lt;
}

} // namespace gx
