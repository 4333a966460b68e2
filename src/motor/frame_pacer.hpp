// Frame pacing of the main loop: how long to sleep after a frame so frames follow the display's rate.
#pragma once

namespace motor {

// Keeps frames one display period apart. When presenting waits for the display (vsync) nothing is added;
// when it does not (a virtual display, a driver that ignores the swap interval) the loop sleeps off the rest
// of each period instead of drawing frames nobody sees. A display that was said to wait but lets frames
// through much faster than its rate is found out after a run of such frames and paced from then on.
class FramePacer
{
public:
    // Frames in a row, each under half a period, that show presenting does not wait after all.
    static constexpr int UNPACED_RUN = 10;

    // `refresh_hz` of the display, 0 or less when unknown (then 60).
    FramePacer(double refresh_hz, bool display_waits);

    double period() const { return period_; }
    bool display_waits() const { return display_waits_; }

    // Called right after a frame was presented, `now` in seconds on a monotonic clock. Returns the seconds to
    // sleep before the next frame starts (0 when there is nothing to wait for).
    double after_present(double now);

private:
    double period_;
    bool display_waits_;
    bool started_ = false;
    double last_present_ = 0.0;
    // The start of the next frame on an even timeline, so sleep overshoot does not lower the rate.
    double deadline_ = 0.0;
    int fast_run_ = 0;
};

} // namespace motor
