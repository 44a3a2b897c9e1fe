#pragma once
// The time seam of the transport: the receive thread measures link silence and the first packet draws
// its key from the millisecond clock. Tests install a clock they move by hand, so a 16-second silence
// costs no real time. Read from the receive thread and from senders, so implementations must be
// thread-safe.
#include <cstdint>

namespace netproto {

class NetClock {
public:
    virtual ~NetClock() = default;
    virtual int64_t unixSeconds() const = 0;  // wall clock, whole seconds since the epoch
    virtual int64_t milliseconds() const = 0; // any millisecond count that never runs back
};

// The installed clock (the system clock unless a test installed another).
NetClock& netClock();
// nullptr restores the system clock. The clock must outlive every use of the transport.
void setNetClock(NetClock* clock);

} // namespace netproto
