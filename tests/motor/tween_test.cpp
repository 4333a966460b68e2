// Tweens: timing on frame deltas, easing, sequences and parallel steps, loops, the finished signal, and
// targets, owners and callbacks that die or tear things down mid-step.
#include "motor/control.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/tween.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace motor;

namespace {
// Gives each tween test a fresh tree with one control to animate and a count of finished signals.
// The tests lay out steps on a tween, push time forward with fixed frame deltas and compare the
// control's values or a log with the point reached on the timeline. The tree owns the control, so
// item dangles once a test frees it.
struct TweenFixture : ::testing::Test
{
    SceneTree tree;
    Control* item = nullptr;
    int finished = 0;

    void SetUp() override
    {
        item = static_cast<Control*>(tree.add_root_child(std::make_unique<Control>("Kutu")));
    }
    // Every tween made here belongs to the root and adds to the same finished count. Tests about a
    // dying owner call create_tween themselves, and such tweens are not counted.
    Tween* make()
    {
        Tween* t = create_tween(tree.root());
        t->finished.connect([this] { ++finished; });
        return t;
    }
};
} // namespace

TEST_F(TweenFixture, LinearIsHalfWayAtHalfTimeAndExactlyFinalAtTheEnd)
{
    item->set_position({0.1, 0.2});
    Tween* t = make();
    t->tween_property(item, TweenProperty::Position, Vec2(0.7, 0.3), 1.0);
    run_frames(tree, 5, 0.1);
    EXPECT_NEAR(item->position().x, 0.4, 1e-12);
    EXPECT_NEAR(item->position().y, 0.25, 1e-12);
    run_frames(tree, 5, 0.1); // ten deltas of 0.1 sum a rounding below 1.0
    // The comparison is exact: the last frame must set the final value itself, not an
    // interpolation at a time slightly below 1.0.
    EXPECT_EQ(item->position(), Vec2(0.7, 0.3));
    EXPECT_FALSE(t->is_running());
    EXPECT_EQ(finished, 1);
    run_frames(tree, 3, 0.1);
    EXPECT_EQ(finished, 1);
}

TEST(TweenEase, SineCurves)
{
    struct Case
    {
        Trans trans;
        Ease ease;
        double at_half;
    };
    // Sine in is 1 - cos(t * pi / 2), which at half time is 1 - sqrt(0.5), about 0.293; sine out
    // is the sine of the same angle, about 0.707.
    for (const Case& c :
         {Case{Trans::Linear, Ease::In, 0.5}, Case{Trans::Sine, Ease::InOut, 0.5},
          Case{Trans::Sine, Ease::In, 1.0 - std::sqrt(0.5)}, Case{Trans::Sine, Ease::Out, std::sqrt(0.5)}}) {
        EXPECT_NEAR(ease(0.5, c.trans, c.ease), c.at_half, 1e-12);
        EXPECT_NEAR(ease(0.0, c.trans, c.ease), 0.0, 1e-12);
        EXPECT_NEAR(ease(1.0, c.trans, c.ease), 1.0, 1e-12);
    }
    // Here the in-out curve has reached only about 0.146, against 0.25 for a straight line.
    EXPECT_LT(ease(0.25, Trans::Sine, Ease::InOut), 0.25); // slow start
}

TEST_F(TweenFixture, SineEaseInOutOnAProperty)
{
    item->set_scale({1, 1});
    Tween* t = make();
    t->tween_property(item, TweenProperty::Scale, Vec2(3, 5), 0.4)
        .set_trans(Trans::Sine)
        .set_ease(Ease::InOut);
    tree.process_frame(0.2);
    // The in-out curve passes 0.5 at half time, so the scale is midway between (1, 1) and (3, 5).
    EXPECT_NEAR(item->scale().x, 2.0, 1e-12);
    EXPECT_NEAR(item->scale().y, 3.0, 1e-12);
    tree.process_frame(0.2);
    EXPECT_EQ(item->scale(), Vec2(3, 5));
}

TEST_F(TweenFixture, SequentialStepsAddUpParallelStepsOverlap)
{
    struct Case
    {
        const char* name;
        int mode; // 0 sequential, 1 parallel(), 2 set_parallel
        double total;
    };
    for (const Case& c :
         {Case{"sequential", 0, 1.5}, Case{"parallel()", 1, 1.0}, Case{"set_parallel", 2, 1.0}}) {
        SCOPED_TRACE(c.name);
        // All three cases share one control and one counter, so both are put back before each
        // case; otherwise the control would start at its final values.
        finished = 0;
        item->set_position({0, 0});
        item->set_modulate(Color(1, 1, 1, 1));
        Tween* t = make();
        if (c.mode == 2)
            t->set_parallel(true);
        t->tween_property(item, TweenProperty::Position, Vec2(10, 0), 0.5);
        // parallel() joins only the next step to the one before it, whereas set_parallel above
        // applies to all the steps that follow.
        if (c.mode == 1)
            t->parallel();
        t->tween_property(item, TweenProperty::Modulate, Color(1, 1, 1, 0), 1.0);
        // Stops one frame short of the end: 14 frames when the steps follow each other (0.5 +
        // 1.0), 9 when they overlap and the longer one decides.
        run_frames(tree, static_cast<int>(c.total * 10) - 1, 0.1);
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(t->is_running());
        tree.process_frame(0.1);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(item->position(), Vec2(10, 0));
        EXPECT_EQ(item->modulate(), Color(1, 1, 1, 0));
    }
}

TEST_F(TweenFixture, ChainBreaksParallelModeAndCallbacksRunInTimelineOrder)
{
    std::vector<std::string> log;
    Tween* t = make();
    t->set_parallel(true);
    t->tween_callback([&] { log.push_back("a"); });
    t->tween_interval(0.5);
    t->tween_callback([&] { log.push_back("b"); }).set_delay(0.2);
    // The first three steps start together and last 0.5 in all, set by the interval. chain() makes
    // "c" wait for the whole group, so it runs at 0.5 and not right after "b" at 0.2.
    t->chain().tween_callback([&] { log.push_back("c"); });
    tree.process_frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    tree.process_frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    tree.process_frame(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    tree.process_frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, LoopsRestartFromTheStartValueAndFinishOnce)
{
    Tween* t = make();
    t->set_loops(3);
    // The fixed start value makes each loop run from 0 to 10 again, wherever the last one left the
    // control.
    t->tween_property(item, TweenProperty::Position, Vec2(10, 0), 0.5).from(Vec2(0, 0));
    run_frames(tree, 3, 0.25); // 0.75 s: half-way through the second loop
    EXPECT_NEAR(item->position().x, 5.0, 1e-12);
    EXPECT_EQ(t->loops_done(), 1);
    tree.process_frame(0.6); // one frame over a loop's end carries into the next loop
    EXPECT_EQ(t->loops_done(), 2);
    // The time is now 0.75 + 0.6 = 1.35, which is 0.35 into the third loop of 0.5, so 70 percent
    // of the way. Dropping the time left over at the loop's end would show less.
    EXPECT_NEAR(item->position().x, 7.0, 1e-12);
    tree.process_frame(0.15);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(item->position(), Vec2(10, 0));

    Tween* forever = make();
    // Zero loops means endless: 100 frames of 0.05 make 5 seconds, or 50 loops of 0.1, and the
    // finished signal never comes.
    forever->set_loops(0);
    forever->tween_interval(0.1);
    run_frames(tree, 100, 0.05);
    EXPECT_TRUE(forever->is_running());
    EXPECT_EQ(forever->loops_done(), 50);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, RelativeStepsAndMethods)
{
    item->set_position({5, 5});
    std::vector<double> values;
    Tween* t = make();
    // as_relative adds the given value to the position at the start: (5, 5) + (10, -5) = (15, 0).
    t->tween_property(item, TweenProperty::Position, Vec2(10, -5), 0.2).as_relative();
    t->tween_method([&](double v) { values.push_back(v); }, 2.0, 4.0, 0.2);
    run_frames(tree, 4, 0.1);
    EXPECT_EQ(item->position(), Vec2(15, 0));
    // The method's step starts in the frame the property's ends: it first sees its start value.
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0], 2.0);
    EXPECT_NEAR(values[1], 3.0, 1e-12);
    EXPECT_EQ(values[2], 4.0);
}

TEST_F(TweenFixture, FreedTargetStopsItsStepButTheTimelineGoesOn)
{
    auto* other = static_cast<Control*>(tree.add_root_child(std::make_unique<Control>("Diger")));
    std::vector<std::string> log;
    Tween* t = make();
    t->tween_property(item, TweenProperty::Position, Vec2(100, 0), 1.0);
    t->parallel().tween_property(other, TweenProperty::Position, Vec2(0, 100), 1.0);
    t->tween_callback([&] { log.push_back("end"); });
    tree.process_frame(0.5);
    // Only the step on the freed control ends. The step beside it still runs its full second, so
    // the callback comes at 1.0 and not earlier.
    item->free();
    tree.process_frame(0.25);
    EXPECT_NEAR(other->position().y, 75.0, 1e-12);
    EXPECT_TRUE(log.empty());
    tree.process_frame(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenFixture, OwnerFreedOrKilledTweenNeverRunsAgain)
{
    Node* owner = tree.add_root_child(std::make_unique<Node>("sahip"));
    int calls = 0;
    Tween* owned = create_tween(owner);
    owned->tween_method([&](double) { ++calls; }, 0, 1, 1.0);
    // Watches the owner's tween without keeping it alive, to show that freeing the owner destroys
    // it at once.
    Weak<Tween> weak(owned);
    Tween* killed = make();
    killed->tween_method([&](double) { ++calls; }, 0, 1, 1.0);
    tree.process_frame(0.1);
    EXPECT_EQ(calls, 2);
    owner->free();
    // A killed tween stops but can still be asked whether it runs, unlike the one destroyed with
    // its owner. Being killed is not finishing, so the signal stays silent.
    killed->kill();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(killed->is_running());
    run_frames(tree, 20, 0.1);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenFixture, CallbackThatFreesTheOwnerStopsTheTweenInPlace)
{
    Node* owner = tree.add_root_child(std::make_unique<Node>("sahip"));
    std::vector<std::string> log;
    Tween* t = create_tween(owner);
    t->tween_callback([&] {
        log.push_back("free");
        owner->free(); // destroys this tween while it steps
    });
    // This callback is due in the same frame as the one that frees the owner, so the tween has to
    // notice its own destruction between two callbacks of a single step.
    t->parallel().tween_callback([&] { log.push_back("never"); });
    tree.process_frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"free"}));
    run_frames(tree, 3, 0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"free"}));
}

TEST_F(TweenFixture, AwaitingATweensEnd)
{
    std::vector<std::string> log;
    Tween* t = make();
    t->tween_interval(0.5);
    // The coroutine takes its tween and log as parameters and captures nothing: captures live in
    // the lambda object, not in the coroutine's own frame, and could be gone when it resumes.
    auto body = [](Tween* tw, std::vector<std::string>& out) -> Task<void> {
        co_await tween_finished(tw);
        out.push_back("first");
        co_await tween_finished(tw); // already finished: continues at once
        out.push_back("second");
    };
    Task<void> task = body(t, log);
    tree.process_frame(0.25);
    EXPECT_TRUE(log.empty());
    tree.process_frame(0.25);
    // Both entries arrive in one frame, because awaiting a tween that has already finished does
    // not wait for another frame.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(task.done());

    // A tween that dies with its owner leaves its waiter suspended, never resumed.
    Node* owner = tree.add_root_child(std::make_unique<Node>("sahip"));
    Tween* doomed = create_tween(owner);
    doomed->tween_interval(0.5);
    Task<void> waiting = body(doomed, log);
    owner->free();
    run_frames(tree, 5, 0.25);
    // The finished signal never comes, so the task stays at its first await and the log keeps just
    // the two entries from before.
    EXPECT_FALSE(waiting.done());
    EXPECT_EQ(log.size(), 2u);
}
