// Tree timers and Timer nodes: timing on frame deltas, zero timers, owners dying, repeats and pauses.
#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "motor/timer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace motor;

// Drives a SceneTree by hand with chosen frame deltas and counts what its timers emit, so no test
// waits for real time. TreeTimers fire once and belong to the node they were made on; Timer nodes
// sit in the tree, repeat unless set to one shot, and can be stopped and restarted. Both advance
// only inside process_frame, and freeing the owner or parent must silence them.
TEST(TreeTimer, FiresOnceAfterFramesSummingToItsTime)
{
    SceneTree tree;
    int fired = 0;
    TreeTimer* t = create_timer(tree.root(), 1.0);
    ASSERT_NE(t, nullptr);
    t->timeout.connect([&] { ++fired; });
    run_frames(tree, 9, 0.1);
    EXPECT_NEAR(t->time_left(), 0.1, 1e-9);
    EXPECT_EQ(fired, 0);
    // Ten deltas of 0.1 add up to a rounding below 1.0 in doubles; the timer still fires on the tenth.
    tree.process_frame(0.1);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(t->has_fired());
    EXPECT_EQ(t->time_left(), 0.0);
    run_frames(tree, 5, 0.1);
    EXPECT_EQ(fired, 1);
}

TEST(TreeTimer, ZeroTimerFiresOnTheNextTimerPass)
{
    SceneTree tree;
    std::vector<std::string> log;
    create_timer(tree.root(), 0.0)->timeout.connect([&] {
        // The log reads zero@1, so the frame count has already gone up when the timers of that
        // frame run.
        log.push_back("zero@" + std::to_string(tree.frame_count()));
        // Made during a timer pass: it waits for the next one.
        create_timer(tree.root(), 0.0)->timeout.connect([&] {
            log.push_back("inner@" + std::to_string(tree.frame_count()));
        });
    });
    // Even a zero wait does not fire inside create_timer, so there is time to connect a handler
    // first.
    EXPECT_TRUE(log.empty());
    tree.process_frame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1"}));
    tree.process_frame(0.0);
    EXPECT_EQ(log, (std::vector<std::string>{"zero@1", "inner@2"}));
}

TEST(TreeTimer, OneLongFrameFiresTimersInDeadlineOrder)
{
    SceneTree tree;
    std::vector<int> order;
    // The timers are made out of order and all fall due in one frame of 5 seconds, so only sorting
    // by deadline gives 1, 2, 3.
    for (int s : {3, 1, 2})
        create_timer(tree.root(), s)->timeout.connect([&order, s] { order.push_back(s); });
    tree.process_frame(5.0);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TreeTimer, NeverFiresOnceItsOwnerIsGone)
{
    SceneTree tree;
    Node* owner = tree.add_root_child(std::make_unique<Node>("owner"));
    Node* other = tree.add_root_child(std::make_unique<Node>("other"));
    int fired = 0;
    create_timer(owner, 1.0)->timeout.connect([&] { ++fired; });
    // A handler that frees the owner of the next timer due in the same pass.
    create_timer(other, 0.5)->timeout.connect([&] { owner->free(); });
    tree.process_frame(2.0);
    EXPECT_EQ(fired, 0);
    // A dead owner's timer must also leave the pending list, not just stay silent.
    EXPECT_EQ(tree.find_service<detail::TimerService>()->pending_count(), 0u);

    ConsoleCapture capture;
    EXPECT_EQ(create_timer(nullptr, 1.0), nullptr);
    EXPECT_FALSE(capture.errors().empty());
}

TEST(TreeTimer, HandlerFreeingTheOwnerMidEmitStillReachesTheOtherHandlers)
{
    SceneTree tree;
    Node* owner = tree.add_root_child(std::make_unique<Node>("owner"));
    int seen = 0;
    TreeTimer* t = create_timer(owner, 0.1);
    // The weak handle watches the timer without keeping it alive, so it shows whether the timer
    // was destroyed with its owner.
    Weak<TreeTimer> weak(t);
    t->timeout.connect([&] {
        ++seen;
        // Making more timers on the same owner lets it drop finished ones: not this one while it emits.
        for (int i = 0; i < 20; ++i)
            create_timer(owner, 10.0);
    });
    t->timeout.connect([&] { ++seen; });
    t->timeout.connect([&] { owner->free(); });
    tree.process_frame(0.1);
    // The first two handlers each count once. The third destroys the timer's owner during the
    // emit, and the timer itself is gone by the time the frame returns.
    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(weak.expired());
}

TEST(TimerNode, RepeatsWithoutDriftAndStops)
{
    SceneTree tree;
    auto* timer = static_cast<Timer*>(tree.add_root_child(std::make_unique<Timer>()));
    timer->set_wait_time(0.5);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    timer->start();
    run_frames(tree, 6, 0.2); // 1.2 s: timeouts at 0.5 and 1.0
    EXPECT_EQ(fired, 2);
    // The next timeout is due at 1.5, so 0.3 is left at 1.2. The first timeout came in the frame
    // ending at 0.6; restarting the wait from there instead of from 0.5 would leave 0.5 here.
    EXPECT_NEAR(timer->time_left(), 0.3, 1e-9);
    run_frames(tree, 2, 0.2); // 1.6 s
    EXPECT_EQ(fired, 3);
    timer->stop();
    EXPECT_TRUE(timer->is_stopped());
    EXPECT_EQ(timer->time_left(), 0.0);
    run_frames(tree, 10, 0.2);
    EXPECT_EQ(fired, 3);
}

TEST(TimerNode, OneShotAutostartAndRestart)
{
    SceneTree tree;
    auto t = std::make_unique<Timer>("Kisa");
    t->set_wait_time(1.0);
    t->set_one_shot(true);
    // Autostart is set before the node joins the tree, since joining is what starts the timer.
    t->set_autostart(true);
    int fired = 0;
    t->timeout.connect([&] { ++fired; });
    Timer* timer = static_cast<Timer*>(tree.add_root_child(std::move(t)));
    EXPECT_FALSE(timer->is_stopped());
    // Three frames of a full wait time each would fire a repeating timer three times; one shot
    // stops it after the first.
    run_frames(tree, 3, 1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer->is_stopped());
    timer->start(0.25); // a time given to start becomes the wait time
    EXPECT_DOUBLE_EQ(timer->wait_time(), 0.25);
    tree.process_frame(0.25);
    EXPECT_EQ(fired, 2);
}

TEST(TimerNode, PausesOutsideTheTreeAndDiesWithItsParent)
{
    SceneTree tree;
    Node* parent = tree.add_root_child(std::make_unique<Node>("parent"));
    auto* timer = static_cast<Timer*>(parent->add_child(std::make_unique<Timer>()));
    timer->set_wait_time(1.0);
    int fired = 0;
    timer->timeout.connect([&] { ++fired; });
    timer->start();
    tree.process_frame(0.4);
    // remove_child hands the node over to this pointer, which keeps timer valid while it is
    // outside the tree.
    std::unique_ptr<Node> out = parent->remove_child(timer);
    run_frames(tree, 5, 1.0);
    EXPECT_EQ(fired, 0);
    // The five seconds outside the tree do not count: 1.0 less the first frame's 0.4 is still 0.6,
    // and the two frames after the return use up just that.
    EXPECT_NEAR(timer->time_left(), 0.6, 1e-9);
    parent->add_child(std::move(out));
    tree.process_frame(0.5);
    EXPECT_EQ(fired, 0);
    tree.process_frame(0.1);
    EXPECT_EQ(fired, 1);
    // This timer repeats, so it would fire again in the frames below if it outlived its parent.
    parent->free();
    run_frames(tree, 5, 1.0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(tree.find_service<detail::TimerService>()->pending_count(), 0u);
}
