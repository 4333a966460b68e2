// Frame pacing: nothing added while the display waits, a display that does not wait found out, frames one
// period apart without drift, and a slow frame not made up for by rushing.
#include "motor/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <vector>

using motor::FramePacer;

namespace {

// Runs frames that each take `work` seconds before presenting, then sleep as told; the start times.
std::vector<double> starts(FramePacer& p, const std::vector<double>& work, double t = 100.0)
{
    std::vector<double> out;
    for (double w : work) {
        out.push_back(t);
        t += w;
        t += p.after_present(t);
    }
    return out;
}

TEST(FramePacer, PeriodFollowsTheDisplayAndIsSixtyHertzWhenUnknown)
{
    EXPECT_DOUBLE_EQ(FramePacer(0.0, false).period(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer(-1.0, true).period(), 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(FramePacer(144.0, true).period(), 1.0 / 144.0);
}

TEST(FramePacer, AWaitingDisplayPacesAloneAndAnotherGetsSleepsToItsRate)
{
    const double p = 1.0 / 60.0;
    // Presenting that waits: the presents come a period apart by themselves and nothing is slept.
    FramePacer bekleyen(60.0, true);
    double t = 0.0;
    for (int i = 0; i < 100; ++i) {
        t += p;
        EXPECT_EQ(bekleyen.after_present(t), 0.0);
    }
    EXPECT_TRUE(bekleyen.display_waits());

    // No waiting: 3 ms of work a frame, and from the second frame on frames start one period apart, with no
    // drift.
    FramePacer serbest(60.0, false);
    const std::vector<double> s = starts(serbest, std::vector<double>(240, 0.003));
    for (std::size_t i = 2; i < s.size(); ++i)
        EXPECT_NEAR(s[i] - s[i - 1], p, 1e-9) << i;
}

TEST(FramePacer, ADisplaySaidToWaitThatLetsFramesThroughIsPacedAfterARun)
{
    const double p = 1.0 / 60.0;
    FramePacer yalanci(60.0, true);
    double t = 0.0;
    yalanci.after_present(t);
    // One quick frame among paced ones (a driver's queue) changes nothing.
    for (double aralik : {0.002, p, 0.002, 0.002, p})
        EXPECT_EQ(yalanci.after_present(t += aralik), 0.0);
    for (int i = 1; i < FramePacer::UNPACED_RUN; ++i)
        EXPECT_EQ(yalanci.after_present(t += 0.001), 0.0) << i;
    EXPECT_TRUE(yalanci.display_waits());
    EXPECT_NEAR(yalanci.after_present(t += 0.001), p, 1e-9);
    EXPECT_FALSE(yalanci.display_waits());
}

TEST(FramePacer, ASlowFrameRestartsTheTimelineInsteadOfRushing)
{
    const double p = 1.0 / 60.0;
    FramePacer pacer(60.0, false);
    const std::vector<double> s = starts(pacer, {0.002, 0.002, 0.050, 0.002, 0.002, 0.002});
    EXPECT_NEAR(s[2] - s[1], p, 1e-9);
    // The 50 ms frame is followed at once, then frames are a period apart again.
    EXPECT_NEAR(s[3] - s[2], 0.050, 1e-9);
    EXPECT_NEAR(s[4] - s[3], p, 1e-9);
    EXPECT_NEAR(s[5] - s[4], p, 1e-9);
}

} // namespace
