// The system clock and the process-wide clock switch.
#include "motor/clock.hpp"

#include <chrono>

namespace motor {

std::uint64_t SystemClock::ticks_usec() const
{
    using namespace std::chrono;
    // Set on the first call, so ticks count up from near zero. It is read before the second now(),
    // so the difference cannot be negative.
    static const auto start = steady_clock::now();
    return static_cast<std::uint64_t>(duration_cast<microseconds>(steady_clock::now() - start).count());
}

double SystemClock::unix_time() const
{
    using namespace std::chrono;
    return duration_cast<duration<double>>(system_clock::now().time_since_epoch()).count();
}

namespace {
SystemClock system_clock_instance;
Clock* active_clock = &system_clock_instance;
} // namespace

Clock& clock() { return *active_clock; }

// The pointer is kept but not owned: a clock set here must outlive its use.
void set_clock(Clock* c) { active_clock = c ? c : &system_clock_instance; }

} // namespace motor
