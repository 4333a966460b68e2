// Tweens: timed steps on canvas items' position, scale and modulate, methods, intervals and callbacks.
#pragma once

#include "motor/canvas_item.hpp"
#include "motor/math.hpp"
#include "motor/scene_tree.hpp"
#include "motor/signal.hpp"
#include "motor/task.hpp"
#include "motor/timer.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace motor {

enum class TweenProperty { Position, Scale, Modulate };
enum class Trans { Linear, Sine };
enum class Ease { In, Out, InOut };

// Eased progress for `t` in [0, 1].
double ease(double t, Trans trans, Ease ease);

// What a property step moves to: a vector (position, scale) or a colour (modulate).
struct TweenValue
{
    enum class Kind { Vector, Color };
    Kind kind = Kind::Vector;
    double v[4] = {0, 0, 0, 0};

    TweenValue() = default;
    TweenValue(Vec2 p) : kind(Kind::Vector), v{p.x, p.y, 0, 0} {}
    TweenValue(Color c) : kind(Kind::Color), v{c.r, c.g, c.b, c.a} {}
    Vec2 as_vec2() const { return {v[0], v[1]}; }
    Color as_color() const
    {
        return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]),
                static_cast<float>(v[3])};
    }
};

class Tween;

namespace detail {
class TweenService;

// One step of a tween. Times are in tree nanoseconds from the start of the step's group.
class TweenStep
{
public:
    virtual ~TweenStep() = default;

protected:
    friend class motor::Tween;
    std::int64_t span_ns() const { return delay_ns_ + duration_ns_; }
    // Brings the step to `local_ns` past its delay; sets done_ once it reached its end. May run user code (a
    // setter, a callback) which may destroy the tween: nothing is touched after that call.
    virtual void apply(std::int64_t local_ns) = 0;
    virtual void restart() { done_ = false; }

    std::int64_t delay_ns_ = 0;
    std::int64_t duration_ns_ = 0;
    bool done_ = false;
};
} // namespace detail

// Moves a canvas item's property from its value when the step starts (or from()) to a final value.
class PropertyTweener final : public detail::TweenStep
{
public:
    PropertyTweener& set_trans(Trans t)
    {
        trans_ = t;
        return *this;
    }
    PropertyTweener& set_ease(Ease e)
    {
        ease_ = e;
        return *this;
    }
    PropertyTweener& set_delay(double seconds);
    // Starts from this value instead of the property's value when the step begins.
    PropertyTweener& from(TweenValue start);
    // The final value is an offset from the start value.
    PropertyTweener& as_relative()
    {
        relative_ = true;
        return *this;
    }

private:
    friend class Tween;
    PropertyTweener(CanvasItem* target, TweenProperty p, TweenValue to, double duration, Trans t, Ease e);
    void apply(std::int64_t local_ns) override;
    void restart() override
    {
        done_ = false;
        started_ = false;
    }
    TweenValue read(CanvasItem* t) const;
    void write(CanvasItem* t, const TweenValue& v) const;

    Weak<CanvasItem> target_;
    TweenProperty property_;
    TweenValue to_;
    TweenValue start_;      // from(), if given
    TweenValue from_value_; // where this run of the step started
    TweenValue final_;
    bool has_from_ = false;
    bool relative_ = false;
    bool started_ = false;
    Trans trans_;
    Ease ease_;
};

// Calls a function with a value moving from `from` to `to`.
class MethodTweener final : public detail::TweenStep
{
public:
    MethodTweener& set_trans(Trans t)
    {
        trans_ = t;
        return *this;
    }
    MethodTweener& set_ease(Ease e)
    {
        ease_ = e;
        return *this;
    }
    MethodTweener& set_delay(double seconds);

private:
    friend class Tween;
    MethodTweener(std::function<void(double)> fn, double from, double to, double duration,
                  const Object* bound, Trans t, Ease e);
    void apply(std::int64_t local_ns) override;

    std::function<void(double)> fn_;
    double from_;
    double to_;
    bool bound_ = false;
    std::shared_ptr<detail::Life> bound_life_;
    Trans trans_;
    Ease ease_;
};

class CallbackTweener final : public detail::TweenStep
{
public:
    CallbackTweener& set_delay(double seconds);

private:
    friend class Tween;
    CallbackTweener(std::function<void()> fn, const Object* bound);
    void apply(std::int64_t local_ns) override;

    std::function<void()> fn_;
    bool bound_ = false;
    std::shared_ptr<detail::Life> bound_life_;
};

class IntervalTweener final : public detail::TweenStep
{
private:
    friend class Tween;
    explicit IntervalTweener(double seconds);
    void apply(std::int64_t local_ns) override;
};

// A timeline of steps, run on the tree's frame deltas. Steps run one after another unless made parallel;
// the whole runs `loops` times (0: forever) and then emits `finished` once. A tween belongs to its owner node
// and dies with it; a step whose target died stops touching it but keeps its time.
class Tween final : public Object
{
public:
    ~Tween() override;

    PropertyTweener& tween_property(CanvasItem* target, TweenProperty property, TweenValue to,
                                    double duration);
    MethodTweener& tween_method(std::function<void(double)> fn, double from, double to, double duration,
                                const Object* bound = nullptr);
    CallbackTweener& tween_callback(std::function<void()> fn, const Object* bound = nullptr);
    IntervalTweener& tween_interval(double seconds);

    // From now on, every step runs with the one before it.
    Tween& set_parallel(bool parallel = true)
    {
        parallel_ = parallel;
        return *this;
    }
    // The next step runs with the previous one.
    Tween& parallel()
    {
        next_parallel_ = true;
        return *this;
    }
    // The next step starts after the previous ones, even in parallel mode.
    Tween& chain()
    {
        next_chain_ = true;
        return *this;
    }
    Tween& set_loops(int loops = 0)
    {
        loops_ = loops < 0 ? 0 : loops;
        return *this;
    }
    // Defaults for the steps added after this.
    Tween& set_trans(Trans t)
    {
        trans_ = t;
        return *this;
    }
    Tween& set_ease(Ease e)
    {
        ease_ = e;
        return *this;
    }

    // Stops for good, without emitting finished.
    void kill();
    bool is_running() const { return running_; }
    bool is_finished() const { return finished_; }
    int loops_done() const { return loops_done_; }
    // Stopped and not emitting: the owner may drop it.
    bool can_drop() const { return !running_ && !emitting_; }

    Signal<> finished;

private:
    friend Tween* create_tween(Node* owner);
    friend class detail::TweenService;
    explicit Tween(SceneTree& tree);
    template <class S> S& add_step(std::unique_ptr<S> s);
    void advance(std::int64_t now_ns);
    void finish();

    struct Group
    {
        std::vector<std::size_t> steps;
    };
    std::int64_t group_span(std::size_t g) const;

    detail::TweenService* service_ = nullptr;
    std::size_t slot_ = 0;
    std::vector<std::unique_ptr<detail::TweenStep>> steps_;
    std::vector<Group> groups_;
    std::int64_t loop_start_ns_ = 0;
    std::size_t current_ = 0;
    std::int64_t current_start_ns_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    Trans trans_ = Trans::Linear;
    Ease ease_ = Ease::InOut;
    bool parallel_ = false;
    bool next_parallel_ = false;
    bool next_chain_ = false;
    bool running_ = true;
    bool finished_ = false;
    bool emitting_ = false;
};

// A tween owned by `owner` (null, with a console line, if the owner is null or in no tree).
Tween* create_tween(Node* owner);

namespace detail {
class TweenService final : public FrameService
{
public:
    explicit TweenService(SceneTree& tree) : tree_(tree) {}
    ~TweenService() override;
    void process(double delta) override;
    int phase() const override { return PHASE_TWEENS; }
    std::size_t running_count() const { return count_; }

private:
    friend class motor::Tween;
    void add(Tween* t);
    void remove(Tween* t);

    SceneTree& tree_;
    std::vector<Tween*> tweens_; // null where one stopped; compacted between passes
    std::size_t count_ = 0;
    bool in_pass_ = false;
};
} // namespace detail

// `co_await tween_finished(t)`: resumes when the tween finishes (at once if it already did). A tween that is
// killed or dies with its owner never resumes its waiters.
class TweenAwaiter : public SignalAwaiter<>
{
public:
    explicit TweenAwaiter(Tween* t);
};
inline TweenAwaiter tween_finished(Tween* t)
{
    return TweenAwaiter(t);
}

} // namespace motor
