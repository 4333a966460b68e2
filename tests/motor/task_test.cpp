// Coroutine tasks: values, synchronous awaits, waits, signals, next frames, and the lifetime rules.
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/timer.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace motor;

namespace {

// Counts destructions, to see that frames holding it were destroyed.
struct Probe
{
    // Points at a counter in the test, which must outlive the frame holding the probe.
    int* destroyed;
    explicit Probe(int* d) : destroyed(d) {}
    // A copy would count a second destruction for the same frame.
    Probe(const Probe&) = delete;
    ~Probe() { ++*destroyed; }
};

std::size_t pending_timers(SceneTree& tree)
{
    // The service is looked up, not created, so a tree where no wait was ever armed reports 0.
    auto* s = tree.find_service<detail::TimerService>();
    return s ? s->pending_count() : 0;
}

// Has no suspension point that waits, so the task is already done when the call returns.
Task<int> parity(int i)
{
    co_return i & 1;
}

Task<long> sum_parities(int n)
{
    long s = 0;
    for (int i = 0; i < n; ++i)
        s += co_await parity(i);
    co_return s;
}

// Each level adds one to the value below it, so depth 2000 gives 2001 with all the frames alive at
// once.
Task<int> nested_sync(int depth)
{
    if (depth == 0)
        co_return 1;
    int below = co_await nested_sync(depth - 1);
    co_return below + 1;
}

// The probe is made only on request and lives in the coroutine frame. It therefore counts both a
// normal finish and a frame destroyed during the wait; count rises only in the first case.
Task<void> wait_then_count(Node* owner, double seconds, int& count, int* destroyed = nullptr)
{
    std::unique_ptr<Probe> p;
    if (destroyed)
        p = std::make_unique<Probe>(destroyed);
    co_await wait(owner, seconds);
    ++count;
}

Task<int> leaf(Node* clock, std::vector<std::string>& log)
{
    co_await wait(clock, 0.5);
    log.push_back("leaf");
    co_return 40;
}

// Waits again after its child returns, so the chain from top needs 0.5 seconds twice and yields 40
// + 1 + 1 = 42.
Task<int> middle(Node* clock, std::vector<std::string>& log)
{
    int v = co_await leaf(clock, log);
    log.push_back("middle");
    co_await wait(clock, 0.5);
    co_return v + 1;
}

Task<int> top(Node* clock, std::vector<std::string>& log)
{
    int v = co_await middle(clock, log);
    log.push_back("top");
    co_return v + 1;
}

} // namespace

TEST(Task, MillionSynchronousAwaitsInOneTaskNeitherSuspendNorGrowTheStack)
{
    // Half of the numbers below a million are odd, hence 500,000. If each finished await resumed
    // its caller through another nested call, this loop would exhaust the stack.
    Task<long> t = sum_parities(1'000'000);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(t.result(), 500'000);
    // Synchronous chains nest as deep as the calls, not deeper.
    Task<int> deep = nested_sync(2000);
    ASSERT_TRUE(deep.done());
    EXPECT_EQ(deep.result(), 2001);
}

TEST(Task, ValuePropagatesThroughNestedSuspendedTasks)
{
    SceneTree tree;
    std::vector<std::string> log;
    Task<int> t = top(tree.root(), log);
    EXPECT_FALSE(t.done());
    tree.process_frame(0.25);
    EXPECT_TRUE(log.empty());
    // The second quarter second ends the leaf's wait, and its caller resumes within the same
    // frame. That caller then arms a new wait, which takes two more frames.
    tree.process_frame(0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle"}));
    EXPECT_FALSE(t.done());
    run_frames(tree, 2, 0.25);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "middle", "top"}));
    EXPECT_EQ(t.result(), 42);
}

TEST(Task, ZeroSecondWaitsCompleteWithinTheCall)
{
    SceneTree tree;
    Node* owner = tree.root();
    // The lambda captures nothing and takes the node as a parameter. Parameters are copied into
    // the coroutine frame, while captures would stay in the lambda object, which the frame does
    // not keep alive.
    auto turn = [](Node* o) -> Task<int> {
        int steps = 0;
        for (int i = 0; i < 100; ++i) {
            co_await wait(o, 0.0);
            ++steps;
        }
        co_await wait(nullptr, 0.0); // even without an owner: nothing is armed
        co_await wait(o, -1.0);
        co_return steps;
    };
    Task<int> t = turn(owner);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(t.result(), 100);
    EXPECT_EQ(tree.frame_count(), 0u);
    // The timer service was never created, which proves that none of the waits, the negative one
    // included, armed a timer.
    EXPECT_EQ(tree.find_service<detail::TimerService>(), nullptr);
}

TEST(Task, WaitCountsTreeTimeOnFrameDeltas)
{
    SceneTree tree;
    int count = 0;
    Task<void> t = wait_then_count(tree.root(), 1.0, count);
    run_frames(tree, 9, 0.1);
    EXPECT_EQ(count, 0);
    // Adding 0.1 ten times in doubles gives slightly less than 1.0, so a timer comparing without
    // tolerance would fire one frame late.
    tree.process_frame(0.1); // ten frames of 0.1 make exactly one second
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(t.done());
    EXPECT_EQ(pending_timers(tree), 0u);
}

TEST(Task, WaitWhoseOwnerIsFreedNeverResumes)
{
    SceneTree tree;
    Node* owner = tree.add_root_child(std::make_unique<Node>("owner"));
    int count = 0, destroyed = 0;
    // Held by the test: the frame outlives the owner and must simply stay suspended.
    Task<void> held = wait_then_count(owner, 1.0, count, &destroyed);
    // Spawned on the owner: freed with it.
    Node* other = tree.add_root_child(std::make_unique<Node>("other"));
    // The task belongs to owner but waits on other, so only the ownership can end it when owner is
    // freed.
    spawn(owner, wait_then_count(other, 1.0, count, &destroyed));
    EXPECT_EQ(pending_timers(tree), 2u);
    owner->free();
    EXPECT_EQ(destroyed, 1);
    // The spawned frame took its timer with it. The one left belongs to held, whose frame still
    // exists but may not resume.
    EXPECT_EQ(pending_timers(tree), 1u);
    run_frames(tree, 4, 0.5);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(held.done());
    held.reset();
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(pending_timers(tree), 0u);
}

TEST(Task, DestroyingASuspendedTaskDestroysItsChildFramesAndTheirWaiters)
{
    SceneTree tree;
    int destroyed = 0, count = 0;
    auto outer = [](Node* clock, int& c, int* d) -> Task<void> {
        Probe p(d);
        co_await wait_then_count(clock, 5.0, c, d);
        ++c;
    };
    Task<void> t = outer(tree.root(), count, &destroyed);
    EXPECT_EQ(pending_timers(tree), 1u);
    tree.process_frame(1.0);
    t.reset();
    // One probe sits in the outer frame and one in the awaited child, so 2 means that both frames
    // were destroyed.
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(pending_timers(tree), 0u);
    run_frames(tree, 10, 1.0);
    EXPECT_EQ(count, 0);
}

TEST(Task, SpawnDropsFinishedTasksAndOwnsRunningOnes)
{
    SceneTree tree;
    Node* owner = tree.add_root_child(std::make_unique<Node>("owner"));
    int count = 0;
    // A wait of zero seconds finishes inside the call, so spawn receives a task that is already
    // done and has nothing to keep.
    spawn(owner, wait_then_count(owner, 0.0, count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(owner->owned_count(), 0u);
    spawn(owner, wait_then_count(owner, 1.0, count));
    EXPECT_EQ(owner->owned_count(), 1u);
    tree.process_frame(1.0);
    EXPECT_EQ(count, 2);
}

TEST(Task, SignalAwaitReturnsTheArguments)
{
    Signal<> ping;
    Signal<int> value;
    Signal<int, const std::string&> pair;
    std::vector<std::string> got;
    auto listen = [](Signal<>& p, Signal<int>& v, Signal<int, const std::string&>& pr,
                     std::vector<std::string>& out) -> Task<int> {
        co_await signal_of(p);
        out.push_back("ping");
        int x = co_await signal_of(v);
        out.push_back(std::to_string(x));
        auto [n, s] = co_await signal_of(pr);
        out.push_back(std::to_string(n) + s);
        co_return x + n;
    };
    Task<int> t = listen(ping, value, pair, got);
    value.emit(99); // not awaited yet: missed
    // The emit resumes the coroutine synchronously. It runs on until it awaits value, so the emit
    // of 7 on the next line already finds it listening.
    ping.emit();
    value.emit(7);
    value.emit(8); // the await took only the first
    // After taking 7 the coroutine moved on to pair, and its connection to value is gone, so 8
    // reaches nobody.
    EXPECT_EQ(value.connection_count(), 0);
    std::string text = "x";
    pair.emit(3, text);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(got, (std::vector<std::string>{"ping", "7", "3x"}));
    // The result adds the two integers received: 7 + 3.
    EXPECT_EQ(t.result(), 10);
}

TEST(Task, SignalWhoseEmitterDiesNeverResumesAndAFrameDestroyedFirstDisconnects)
{
    struct Emitter : Object
    {
        Signal<int> changed;
    };
    auto listen = [](Signal<int>& s, int& got) -> Task<void> { got = co_await signal_of(s); };

    int got = -1;
    auto e = std::make_unique<Emitter>();
    Task<void> t = listen(e->changed, got);
    e.reset();
    EXPECT_FALSE(t.done());
    // The frame goes after its signal here, so its waiter must not try to disconnect from a signal
    // that no longer exists.
    t.reset();
    EXPECT_EQ(got, -1);

    Emitter kept;
    Task<void> t2 = listen(kept.changed, got);
    EXPECT_EQ(kept.changed.connection_count(), 1);
    // Now the reverse order: the signal lives on, and the destroyed frame has to take its
    // connection away, or the emit below would resume freed memory.
    t2.reset();
    EXPECT_EQ(kept.changed.connection_count(), 0);
    kept.changed.emit(5);
    EXPECT_EQ(got, -1);
}

TEST(Task, NextFrameResumesAtEachFrameStart)
{
    SceneTree tree;
    std::vector<std::uint64_t> seen;
    auto frames = [](SceneTree& t, std::vector<std::uint64_t>& out) -> Task<void> {
        for (int i = 0; i < 3; ++i) {
            co_await next_frame(t);
            out.push_back(t.frame_count());
        }
    };
    Task<void> t = frames(tree, seen);
    EXPECT_TRUE(seen.empty());
    // Five frames for three awaits: the last two show that a finished loop records nothing more.
    // The first value is 1, so frame_count has already moved on when the coroutine resumes.
    run_frames(tree, 5, 0.016);
    EXPECT_EQ(seen, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_TRUE(t.done());
}

namespace {
struct Walker : Node
{
    // The counter lives outside the node, so the test can still read it after the node is freed.
    int* steps;
    explicit Walker(int* s) : Node("Walker"), steps(s) {}
    // A member coroutine's frame keeps only a pointer to its node. Resuming it after the node is
    // freed would read steps through a dangling this.
    Task<void> walk(Node* clock)
    {
        co_await wait(clock, 1.0);
        ++*steps;
    }
    // Taking the child by value puts it into this coroutine's frame, which then owns it for as
    // long as it waits.
    Task<void> walk_after(Task<int> child) { *steps += co_await std::move(child); }
    Task<void> listen(Signal<>& s)
    {
        co_await signal_of(s);
        ++*steps;
    }
};
} // namespace

TEST(Task, MemberCoroutineIsNotResumedOnceItsNodeIsGone)
{
    SceneTree tree;
    int steps = 0;
    std::vector<std::string> log;
    Signal<> go;
    auto* w = static_cast<Walker*>(tree.add_root_child(std::make_unique<Walker>(&steps)));
    Task<void> by_timer = w->walk(tree.root());
    Task<void> by_child = w->walk_after(leaf(tree.root(), log));
    Task<void> by_signal = w->listen(go);
    w->free();
    // One and a half seconds covers both the leaf's 0.5 and the walker's 1.0, so each wait would
    // have ended had its node lived.
    run_frames(tree, 3, 0.5);
    go.emit();
    EXPECT_EQ(log, (std::vector<std::string>{"leaf"})); // the child itself ran to its end
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(by_timer.done());
    EXPECT_FALSE(by_child.done());
    EXPECT_FALSE(by_signal.done());
}

namespace {
// How a running detached task ends up freeing the node that owns it.
enum class FreeCase { ThenSuspend, ThenFinish, ChildFreesThenFinishes, ChildFreesThenSuspends };

Task<void> freeing_child(Node* owner, Node* clock, FreeCase how, std::vector<std::string>& log)
{
    co_await wait(clock, 1.0);
    log.push_back("child before free");
    // The owner holds the root task, whose frame holds this one, so the free reaches a coroutine
    // that is still running. The frame must survive until it next suspends or ends, since the
    // lines below still use log, how and clock.
    owner->free();
    log.push_back("child after free");
    if (how == FreeCase::ChildFreesThenSuspends)
        co_await wait(clock, 1.0);
    log.push_back("child end");
}

Task<void> freeing_root(Node* owner, Node* clock, FreeCase how, std::vector<std::string>& log, int* destroyed)
{
    Probe p(destroyed);
    if (how == FreeCase::ChildFreesThenFinishes || how == FreeCase::ChildFreesThenSuspends) {
        co_await freeing_child(owner, clock, how, log);
        // Missing from every expected log: once the owner is gone, a child that ends does not
        // resume its parent.
        log.push_back("root after child");
        co_return;
    }
    co_await wait(clock, 1.0);
    log.push_back("root before free");
    owner->free();
    log.push_back("root after free");
    if (how == FreeCase::ThenSuspend)
        co_await wait(clock, 1.0);
    log.push_back("root end");
}
} // namespace

TEST(Task, RunningDetachedTaskThatFreesItsOwnerIsDestroyedAfterItsRun)
{
    struct Case
    {
        FreeCase how;
        std::vector<std::string> log;
    };
    // The cases cross who frees the owner, the root or its child, with what follows, a further
    // wait or the end. Code after the free runs up to the next suspension and no further.
    const std::vector<Case> cases = {
        {FreeCase::ThenSuspend, {"root before free", "root after free"}},
        {FreeCase::ThenFinish, {"root before free", "root after free", "root end"}},
        {FreeCase::ChildFreesThenFinishes, {"child before free", "child after free", "child end"}},
        {FreeCase::ChildFreesThenSuspends, {"child before free", "child after free"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        SceneTree tree;
        Node* owner = tree.add_root_child(std::make_unique<Node>("owner"));
        std::vector<std::string> log;
        int destroyed = 0;
        spawn(owner, freeing_root(owner, tree.root(), c.how, log, &destroyed));
        tree.process_frame(1.0);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(destroyed, 1);
        // Frames whose destruction was put off must be gone by the time process_frame returns, not
        // at some later frame.
        EXPECT_EQ(detail::orphan_count(), 0u);
        EXPECT_EQ(pending_timers(tree), 0u);
        // A timer left behind by the wait after the free would resume a destroyed frame here.
        run_frames(tree, 3, 1.0);
        EXPECT_EQ(log, c.log);
    }
}

TEST(Task, TaskDestroyedFromASignalHandlerWhileItsFrameEmitsIsDeferred)
{
    // The frame emits a signal whose handler destroys the very task that is emitting.
    SceneTree tree;
    Signal<> boom;
    std::vector<std::string> log;
    int destroyed = 0;
    // Declared after the signal, the log and the counter that its frame refers to, so it is
    // destroyed before them.
    Task<void> t;
    boom.connect([&] { t.reset(); });
    auto body = [](Signal<>& s, Node* clock, std::vector<std::string>& out, int* d) -> Task<void> {
        Probe p(d);
        co_await wait(clock, 1.0);
        // The handler resets the task while this frame is on the call stack. Destruction has to
        // wait for the next suspension, so "after emit" is logged and "never" is not.
        s.emit();
        out.push_back("after emit");
        co_await wait(clock, 1.0);
        out.push_back("never");
    };
    t = body(boom, tree.root(), log, &destroyed);
    run_frames(tree, 4, 1.0);
    EXPECT_EQ(log, (std::vector<std::string>{"after emit"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(detail::orphan_count(), 0u);
}

TEST(Task, FramesOutlivingTheirTreeAreNeverResumedAndDestroyCleanly)
{
    // Declared before the tree, so destroyed after it: their waiters must not reach the dead tree's services.
    int count = 0, destroyed = 0;
    Task<void> waiting, framing;
    {
        SceneTree tree;
        waiting = wait_then_count(tree.root(), 1.0, count, &destroyed);
        auto on_frame = [](SceneTree& t, int& c, int* d) -> Task<void> {
            Probe p(d);
            co_await next_frame(t);
            ++c;
        };
        // The first task waits on a timer and this one on the next frame, so both kinds of waiter
        // outlive the tree.
        framing = on_frame(tree, count, &destroyed);
    }
    // Tearing down the tree must not resume the suspended frames either.
    EXPECT_EQ(count, 0);
    waiting.reset();
    framing.reset();
    EXPECT_EQ(destroyed, 2);
}
