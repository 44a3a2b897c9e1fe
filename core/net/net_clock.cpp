#include "core/net/net_clock.h"

#include <atomic>
#include <chrono>

namespace netproto {
namespace {

class SystemNetClock : public NetClock {
public:
    int64_t unixSeconds() const override {
        using namespace std::chrono;
        return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    }
    int64_t milliseconds() const override {
        using namespace std::chrono;
        // Steady: a send's bounded wait is measured with it, which a wall clock set back would stretch.
        return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
    }
};

SystemNetClock& systemClock() {
    static SystemNetClock* const clock = new SystemNetClock();
    return *clock;
}

std::atomic<NetClock*> g_installed{nullptr};

} // namespace

NetClock& netClock() {
    NetClock* c = g_installed.load(std::memory_order_acquire);
    return c ? *c : systemClock();
}

void setNetClock(NetClock* clock) { g_installed.store(clock, std::memory_order_release); }

} // namespace netproto
