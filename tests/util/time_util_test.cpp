#include "core/util/time_util.h"

#include <chrono>

#include "engine/clock.h"
#include "util_fixture.h"

namespace {

using utiltest::UtilTest;

TEST_F(UtilTest, TimeStateSwitchesAtSixAndEighteen) {
    const struct {
        int h, m, s;
        int state;
        long long seconds;
    } cases[] = {
        {5, 59, 59, 0, 1},    {6, 0, 0, 1, 43200},    {12, 30, 0, 1, 19800}, {17, 59, 59, 1, 1},
        {18, 0, 0, 0, 43200}, {23, 59, 59, 0, 21601}, {0, 0, 0, 0, 21600},
    };
    for (const auto& c : cases) {
        setLocalTime(c.h, c.m, c.s);
        long long seconds = -1;
        EXPECT_EQ(getTimeState(seconds), c.state) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(seconds, c.seconds) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST_F(UtilTest, TimeStateFollowsTheInstalledZone) {
    setLocalTime(5, 0, 0); // 05:00 at +8 h is 21:00 the day before at UTC
    long long seconds = 0;
    EXPECT_EQ(getTimeState(seconds), 0);
    EXPECT_EQ(seconds, 3600);
    clock_.setTimeZoneOffset(0);
    EXPECT_EQ(getTimeState(seconds), 0);
    EXPECT_EQ(seconds, 9 * 3600); // 21:00 to the next 06:00
}

TEST_F(UtilTest, ClockTextsUseLocalTime) {
    setLocalTime(9, 5, 7);
    EXPECT_EQ(GetNowSystemTime(), "09:05");
    const tm* now = getTimeTM();
    EXPECT_EQ(now->tm_year, 124);
    EXPECT_EQ(now->tm_mon, 2);
    EXPECT_EQ(now->tm_mday, 5);
    EXPECT_EQ(now->tm_hour, 9);
    EXPECT_EQ(now->tm_min, 5);
    EXPECT_EQ(now->tm_sec, 7);
    EXPECT_EQ(now->tm_wday, 2); // a Tuesday
    // 1709640000 is 12:00 UTC, 20:00 at +8 h.
    EXPECT_STREQ(ll2DateTimeStr(1709640000), "2024-03-05 20:00");
    EXPECT_STREQ(ll2DateTimeStr(0), "1970-01-01 08:00");
}

TEST_F(UtilTest, TickCountIsEpochMilliseconds) {
    clock_.advance(0.25);
    clock_.setUnixTime(1709640000);
    EXPECT_EQ(getTickCount(), 1709640000250ull);
    clock_.advance(1.5);
    EXPECT_EQ(getTickCount(), 1709640001750ull);
}

// On the machine's own clocks a stamp is one reading of the wall clock: it lies between the wall clock read
// just before and just after, and stamps taken in turn never go back (seconds of the wall clock with the
// milliseconds of another clock went back by up to a second).
TEST_F(UtilTest, TickCountOnTheSystemClockIsOneReadingOfTheWallClock) {
    gx::setClock(nullptr);
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    unsigned long long last = 0;
    for (int i = 0; i < 2000; ++i) {
        const auto before = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const unsigned long long tick = getTickCount();
        const auto after = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        ASSERT_GE(tick, static_cast<unsigned long long>(before));
        ASSERT_LE(tick, static_cast<unsigned long long>(after));
        ASSERT_GE(tick, last);
        last = tick;
    }
    gx::setClock(&clock_);
}

} // namespace
