// Frame pacing: the display's period, detection of a display that does not wait, and the sleep per frame.
#include "motor/frame_pacer.hpp"

#include <algorithm>

namespace motor {

FramePacer::FramePacer(double refresh_hz, bool display_waits)
    : period_(1.0 / (refresh_hz > 0.0 ? std::clamp(refresh_hz, 24.0, 500.0) : 60.0)),
      display_waits_(display_waits)
{
}

double FramePacer::after_present(double now)
{
    if (!started_) {
        started_ = true;
        last_present_ = now;
        deadline_ = now + period_;
        return display_waits_ ? 0.0 : period_;
    }
    const double interval = now - last_present_;
    last_present_ = now;
    if (display_waits_) {
        fast_run_ = interval < period_ / 2.0 ? fast_run_ + 1 : 0;
        if (fast_run_ < UNPACED_RUN)
            return 0.0;
        display_waits_ = false;
        deadline_ = now;
    }
    deadline_ += period_;
    // A frame that took longer than a period starts the timeline again instead of rushing to catch up.
    if (deadline_ < now)
        deadline_ = now;
    return deadline_ - now;
}

} // namespace motor
