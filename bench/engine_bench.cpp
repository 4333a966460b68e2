// Speed of the engine's coroutine and frame paths: synchronous child tasks, a frame of a full screen with
// running tweens, and coroutines waking from timers.
#include "motor/control.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"
#include "motor/timer.hpp"
#include "motor/tween.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

motor::Task<int> child(int i)
{
    co_return i & 1;
}

motor::Task<long> parent(int n)
{
    long s = 0;
    for (int i = 0; i < n; ++i)
        s += co_await child(i);
    co_return s;
}

// One million child tasks that finish at once, awaited in a loop: frame allocation included.
void BM_MillionSynchronousAwaits(benchmark::State& state)
{
    constexpr int N = 1'000'000;
    for (auto _ : state) {
        motor::Task<long> t = parent(N);
        benchmark::DoNotOptimize(t.result());
    }
    state.SetItemsProcessed(state.iterations() * N);
    // Seconds per child task (printed with an SI prefix, e.g. "20n").
    state.counters["per_child"] =
        benchmark::Counter(N, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MillionSynchronousAwaits)->Unit(benchmark::kMillisecond);

// A screen of 2,000 controls (40 panels of 50) with 50 of them tweening forever, stepped one frame at a time.
void BM_FrameWith2000ControlsAnd50Tweens(benchmark::State& state)
{
    motor::SceneTree tree;
    auto scene = std::make_unique<motor::Control>("Sahne");
    motor::Control* root = scene.get();
    tree.set_current_scene(std::move(scene));
    std::vector<motor::Control*> items;
    for (int p = 0; p < 40; ++p) {
        auto* panel = root->add<motor::Control>("Panel");
        items.push_back(panel);
        for (int c = 0; c < 49; ++c)
            items.push_back(panel->add<motor::Control>("Oge"));
    }
    for (int i = 0; i < 50; ++i) {
        motor::Control* target = items[static_cast<std::size_t>(i) * 40 + 1];
        motor::Tween* t = motor::create_tween(root);
        t->set_loops(0).set_trans(motor::Trans::Sine).set_ease(motor::Ease::InOut);
        t->tween_property(target, motor::TweenProperty::Position, motor::Vec2(100, 50), 0.5 + i * 0.01);
        t->parallel().tween_property(target, motor::TweenProperty::Modulate, motor::Color(1, 1, 1, 0.5), 0.4);
        t->tween_property(target, motor::TweenProperty::Position, motor::Vec2(0, 0), 0.5);
    }
    for (auto _ : state)
        tree.process_frame(1.0 / 60.0);
    state.counters["controls"] = static_cast<double>(items.size() + 1);
}
BENCHMARK(BM_FrameWith2000ControlsAnd50Tweens)->Unit(benchmark::kMicrosecond);

// 1,000 coroutines each waiting a frame's worth of tree time over and over: a timer pass that wakes all.
void BM_ThousandWaitsWakingEachFrame(benchmark::State& state)
{
    motor::SceneTree tree;
    motor::Node* owner = tree.root();
    auto sleeper = [](motor::Node* o) -> motor::Task<void> {
        for (;;)
            co_await motor::wait(o, 0.01);
    };
    for (int i = 0; i < 1000; ++i)
        motor::spawn(owner, sleeper(owner));
    for (auto _ : state)
        tree.process_frame(0.01);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ThousandWaitsWakingEachFrame)->Unit(benchmark::kMicrosecond);

} // namespace
