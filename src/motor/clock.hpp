// Monotonic and wall clocks, injectable so tests run time by hand.
#pragma once

#include <cstdint>

namespace motor {

class Clock
{
public:
    virtual ~Clock() = default;
    // Monotonic microseconds since an arbitrary start.
    virtual std::uint64_t ticks_usec() const = 0;
    // Seconds since the Unix epoch, with fractions.
    virtual double unix_time() const = 0;

    std::uint64_t ticks_msec() const { return ticks_usec() / 1000; }
};

class SystemClock final : public Clock
{
public:
    std::uint64_t ticks_usec() const override;
    double unix_time() const override;
};

// A clock that only moves when told to.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(std::uint64_t start_usec = 0, double unix_start = 1767225600.0)
        : usec_(start_usec), unix_(unix_start)
    {
    }
    std::uint64_t ticks_usec() const override { return usec_; }
    double unix_time() const override { return unix_; }

    void advance_usec(std::uint64_t us)
    {
        usec_ += us;
        unix_ += static_cast<double>(us) / 1e6;
    }
    void advance_seconds(double s) { advance_usec(static_cast<std::uint64_t>(s * 1e6 + 0.5)); }
    void set_unix_time(double t) { unix_ = t; }

private:
    std::uint64_t usec_;
    double unix_;
};

// The process-wide clock; set_clock(nullptr) restores the system clock.
Clock& clock();
void set_clock(Clock* c);

} // namespace motor
