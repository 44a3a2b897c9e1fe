#pragma once
// The time seam: everything that reads the time or waits goes through here, so tests run on virtual
// time that advances with the steps they make.
#include <cstdint>

namespace gx {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;            // monotonic seconds
    virtual int64_t milliseconds() const = 0;      // monotonic milliseconds
    virtual int64_t unixTime() const = 0;          // wall clock, seconds since the epoch
    virtual int64_t unixMilliseconds() const = 0;  // wall clock, milliseconds since the epoch
    virtual int timeZoneOffsetSeconds() const = 0; // local = UTC + offset
};

// The machine's clocks and its local time zone.
class SystemClock : public Clock {
public:
    double seconds() const override;
    int64_t milliseconds() const override;
    int64_t unixTime() const override;
    int64_t unixMilliseconds() const override;
    int timeZoneOffsetSeconds() const override;
};

// Time that moves only when told to; the test stage advances it with every step.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(int64_t unixStart = 1700000000, int timeZoneOffset = 8 * 3600)
        : unixStart_(unixStart), zone_(timeZoneOffset) {}
    double seconds() const override { return now_; }
    int64_t milliseconds() const override { return static_cast<int64_t>(now_ * 1000.0 + 1e-6); }
    int64_t unixTime() const override { return unixStart_ + static_cast<int64_t>(now_ + 1e-9); }
    int64_t unixMilliseconds() const override { return unixStart_ * 1000 + milliseconds(); }
    int timeZoneOffsetSeconds() const override { return zone_; }
    void advance(double s) { now_ += s; }
    void setUnixTime(int64_t t) { unixStart_ = t - static_cast<int64_t>(now_ + 1e-9); }
    void setTimeZoneOffset(int seconds) { zone_ = seconds; }

private:
    double now_ = 0.0;
    int64_t unixStart_;
    int zone_;
};

Clock& clock();
// Installs a clock (not owned); nullptr restores the system clock.
void setClock(Clock* c);

struct LocalTime {
    int year, month, day, hour, minute, second;
    int weekday; // 0 = Sunday
    int yearDay; // 0 = 1 January
};
// Through the installed clock's time zone.
LocalTime localTime(int64_t unixTime);

// The waiting seam: the program's loop sleeps through it; tests install one that only records.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepFor(double seconds) = 0;
};
Sleeper& sleeper();
void setSleeper(Sleeper* s); // nullptr restores the real one

} // namespace gx
