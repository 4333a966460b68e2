// Tween steps, the tween timeline and the tree's tween service.
#include "motor/tween.hpp"

#include "motor/console.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motor {

// Runs timelines of steps against the tree's nanosecond clock. create_tween() puts a Tween on its
// owner node, and the constructor registers it with the tree's TweenService. Once a frame the
// service passes the current time to advance(), which works through groups of parallel steps in
// order and gives each step the time past its delay. A step's apply() turns that time into a value
// through ease(), or calls user code. That code may kill or free the tween, so state is settled
// before such calls and checked again after them.
double ease(double t, Trans trans, Ease e)
{
    t = std::clamp(t, 0.0, 1.0);
    if (trans == Trans::Linear)
        return t;
    // Halfway through, In gives about 0.29, Out about 0.71 and InOut exactly 0.5.
    switch (e) {
    case Ease::In:
        return 1.0 - std::cos(t * std::numbers::pi / 2.0);
    case Ease::Out:
        return std::sin(t * std::numbers::pi / 2.0);
    case Ease::InOut:
        return 0.5 * (1.0 - std::cos(t * std::numbers::pi));
    }
    return t;
}

namespace {

bool kind_fits(TweenProperty p, const TweenValue& v)
{
    // Both sides must agree: Modulate needs a colour, Position and Scale need a vector.
    return (p == TweenProperty::Modulate) == (v.kind == TweenValue::Kind::Color);
}

TweenValue mix(const TweenValue& a, const TweenValue& b, double k)
{
    TweenValue r = a;
    for (int i = 0; i < 4; ++i)
        r.v[i] = a.v[i] + (b.v[i] - a.v[i]) * k;
    return r;
}

double progress(std::int64_t local_ns, std::int64_t duration_ns)
{
    // Callers handle local_ns >= duration_ns first, so with a non-negative local time the divisor
    // is above zero even for zero-length steps.
    return static_cast<double>(local_ns) / static_cast<double>(duration_ns);
}

// Keeps a tween on its owner; the owner's clean-up drops it once it stopped.
struct OwnedTween final : detail::Owned
{
    std::unique_ptr<Tween> tween;
    explicit OwnedTween(std::unique_ptr<Tween> t) : tween(std::move(t)) {}
    // can_drop() is false while `finished` is being emitted, so the tween outlives its own
    // handlers.
    bool finished() const override { return tween->can_drop(); }
};

} // namespace

// --- Steps ---

PropertyTweener::PropertyTweener(CanvasItem* target, TweenProperty p, TweenValue to, double duration, Trans t,
                                 Ease e)
    : target_(target), property_(p), to_(to), trans_(t), ease_(e)
{
    duration_ns_ = seconds_to_ns(duration);
}

PropertyTweener& PropertyTweener::set_delay(double seconds)
{
    delay_ns_ = seconds_to_ns(seconds);
    return *this;
}

PropertyTweener& PropertyTweener::from(TweenValue start)
{
    if (!kind_fits(property_, start)) {
        console_error("motor: ara geçişin başlangıç değeri özelliğin türüne uymuyor; yok sayıldı");
        return *this;
    }
    start_ = start;
    has_from_ = true;
    return *this;
}

TweenValue PropertyTweener::read(CanvasItem* t) const
{
    switch (property_) {
    case TweenProperty::Position:
        return t->position();
    case TweenProperty::Scale:
        return t->scale();
    case TweenProperty::Modulate:
        return t->modulate();
    }
    return {};
}

void PropertyTweener::write(CanvasItem* t, const TweenValue& v) const
{
    switch (property_) {
    case TweenProperty::Position:
        t->set_position(v.as_vec2());
        break;
    case TweenProperty::Scale:
        t->set_scale(v.as_vec2());
        break;
    case TweenProperty::Modulate:
        t->set_modulate(v.as_color());
        break;
    }
}

void PropertyTweener::apply(std::int64_t local_ns)
{
    CanvasItem* t = target_.get();
    if (!t) {
        // The target died: keep the step's time, touch nothing.
        if (local_ns >= duration_ns_)
            done_ = true;
        return;
    }
    // The start is captured on the first apply(), so it includes what earlier steps wrote.
    // restart() clears started_, so a looping relative step accumulates: an offset of 10 from 100
    // ends at 110, then at 120, unless from() fixed the start.
    if (!started_) {
        started_ = true;
        from_value_ = has_from_ ? start_ : read(t);
        final_ = to_;
        if (relative_)
            for (int i = 0; i < 4; ++i)
                final_.v[i] = from_value_.v[i] + to_.v[i];
    }
    if (local_ns >= duration_ns_) {
        // Set before write(), because the setter may destroy this step.
        done_ = true;
        // Exactly the final value, not an interpolation that lands a rounding short.
        write(t, final_);
        return;
    }
    write(t, mix(from_value_, final_, ease(progress(local_ns, duration_ns_), trans_, ease_)));
}

MethodTweener::MethodTweener(std::function<void(double)> fn, double from, double to, double duration,
                             const Object* bound, Trans t, Ease e)
    : fn_(std::move(fn)), from_(from), to_(to), trans_(t), ease_(e)
{
    duration_ns_ = seconds_to_ns(duration);
    if (bound) {
        // bound_ tells "no object given" from "object died"; the shared life record can still be
        // read after the object is gone.
        bound_ = true;
        bound_life_ = bound->life();
    }
}

MethodTweener& MethodTweener::set_delay(double seconds)
{
    delay_ns_ = seconds_to_ns(seconds);
    return *this;
}

void MethodTweener::apply(std::int64_t local_ns)
{
    const bool last = local_ns >= duration_ns_;
    // A dead bound object suppresses the call only; the step still takes its full time.
    if (last)
        done_ = true;
    if (!fn_ || (bound_ && !bound_life_->alive))
        return;
    // The last call passes to_ itself, free of rounding. Linear from 10 to 20, half the duration
    // gives 15.
    fn_(last ? to_ : from_ + (to_ - from_) * ease(progress(local_ns, duration_ns_), trans_, ease_));
}

CallbackTweener::CallbackTweener(std::function<void()> fn, const Object* bound) : fn_(std::move(fn))
{
    if (bound) {
        bound_ = true;
        bound_life_ = bound->life();
    }
}

CallbackTweener& CallbackTweener::set_delay(double seconds)
{
    delay_ns_ = seconds_to_ns(seconds);
    return *this;
}

void CallbackTweener::apply(std::int64_t)
{
    // With no duration, the callback runs in the first frame at or past its delay. Marking it done
    // first leaves no member to touch after fn_, which may free the step.
    done_ = true;
    if (fn_ && !(bound_ && !bound_life_->alive))
        fn_();
}

IntervalTweener::IntervalTweener(double seconds)
{
    duration_ns_ = seconds_to_ns(seconds);
}

void IntervalTweener::apply(std::int64_t local_ns)
{
    if (local_ns >= duration_ns_)
        done_ = true;
}

// --- Tween ---

Tween::Tween(SceneTree& tree)
{
    detail::TweenService& s = tree.service<detail::TweenService>();
    // Time counts from creation, not from the first step added or the first frame.
    loop_start_ns_ = tree_time_ns(tree);
    s.add(this);
}

Tween::~Tween()
{
    mark_dead();
    // service_ is null after remove() or once the service is gone, so a slot is given up at most
    // once.
    if (service_)
        service_->remove(this);
}

template <class S> S& Tween::add_step(std::unique_ptr<S> s)
{
    S& ref = *s;
    // chain() wins over both parallel settings, and the one-shot flags are used up by this step.
    // Adding A, parallel(), B, then C makes the groups {A, B} and {C}.
    bool join = !groups_.empty() && !next_chain_ && (parallel_ || next_parallel_);
    next_parallel_ = false;
    next_chain_ = false;
    if (!join)
        groups_.emplace_back();
    // The size before the push is the new step's index.
    groups_.back().steps.push_back(steps_.size());
    steps_.push_back(std::move(s));
    return ref;
}

PropertyTweener& Tween::tween_property(CanvasItem* target, TweenProperty property, TweenValue to,
                                       double duration)
{
    if (!target)
        console_error("motor: ara geçişin hedefi yok; adım yalnızca süresini bekleyecek");
    if (!kind_fits(property, to)) {
        console_error(
            "motor: ara geçişin değeri özelliğin türüne uymuyor; adım yalnızca süresini bekleyecek");
        // Without a target, apply() only keeps time, so later steps start when planned.
        target = nullptr;
    }
    return add_step(
        std::unique_ptr<PropertyTweener>(new PropertyTweener(target, property, to, duration, trans_, ease_)));
}

MethodTweener& Tween::tween_method(std::function<void(double)> fn, double from, double to, double duration,
                                   const Object* bound)
{
    return add_step(std::unique_ptr<MethodTweener>(
        new MethodTweener(std::move(fn), from, to, duration, bound, trans_, ease_)));
}

CallbackTweener& Tween::tween_callback(std::function<void()> fn, const Object* bound)
{
    return add_step(std::unique_ptr<CallbackTweener>(new CallbackTweener(std::move(fn), bound)));
}

IntervalTweener& Tween::tween_interval(double seconds)
{
    return add_step(std::unique_ptr<IntervalTweener>(new IntervalTweener(seconds)));
}

void Tween::kill()
{
    // advance() tests running_ after each step, so a kill from inside a callback stops the pass
    // there. finished_ stays false.
    running_ = false;
    if (service_)
        service_->remove(this);
}

std::int64_t Tween::group_span(std::size_t g) const
{
    // A group lasts as long as its slowest member, delay included: 0.5 s delay plus 1 s beats a
    // plain 1.2 s step, giving 1.5 s.
    std::int64_t span = 0;
    for (std::size_t i : groups_[g].steps)
        span = std::max(span, steps_[i]->span_ns());
    return span;
}

void Tween::advance(std::int64_t now_ns)
{
    if (!running_)
        return;
    if (groups_.empty()) {
        finish();
        return;
    }
    // Steps run user code (setters, callbacks) that may kill this tween or free its owner and with it the
    // tween: check after each one, and index containers afresh since steps may be added meanwhile.
    Weak<Tween> self(this);
    std::int64_t pos = now_ns - loop_start_ns_;
    // One long frame may cross several groups and loops. With groups of 0.3 s and 0.5 s and two
    // loops, a position of 1.0 s completes both groups, then continues 0.2 s into the second loop.
    for (;;) {
        while (current_ < groups_.size()) {
            if (pos < current_start_ns_)
                return;
            const std::int64_t local = pos - current_start_ns_;
            bool group_done = true;
            for (std::size_t k = 0; k < groups_[current_].steps.size(); ++k) {
                detail::TweenStep* step = steps_[groups_[current_].steps[k]].get();
                // A finished step waits for its group without being applied again, so a callback
                // runs once per loop.
                if (step->done_)
                    continue;
                if (local >= step->delay_ns_) {
                    step->apply(local - step->delay_ns_);
                    // self must be tested first: running_ cannot be read if the tween was freed.
                    if (!self || !running_)
                        return;
                }
                if (!step->done_)
                    group_done = false;
            }
            if (!group_done)
                return;
            // Advances by the planned span, not the frame time, so a 0.3 s group seen at 0.35 s
            // leaves 0.05 s for the next one.
            current_start_ns_ += group_span(current_);
            ++current_;
        }
        ++loops_done_;
        // loops_ of 0 never satisfies this, so the tween repeats until killed or freed.
        if (loops_ > 0 && loops_done_ >= loops_) {
            finish();
            return;
        }
        // The time past the loop's end carries into the next loop.
        const std::int64_t total = current_start_ns_;
        loop_start_ns_ += total;
        pos -= total;
        current_ = 0;
        current_start_ns_ = 0;
        for (auto& s : steps_)
            s->restart();
        // A loop of no length runs once a frame, never forever within one.
        if (total <= 0)
            return;
    }
}

void Tween::finish()
{
    // State and registration are settled before the emit, so handlers already see a finished
    // tween. A handler may free it, hence the check before clearing emitting_.
    running_ = false;
    finished_ = true;
    if (service_)
        service_->remove(this);
    emitting_ = true;
    Weak<Tween> self(this);
    finished.emit();
    if (self)
        emitting_ = false;
}

Tween* create_tween(Node* owner)
{
    if (!owner) {
        console_error("motor: ara geçiş için sahip düğüm verilmedi");
        return nullptr;
    }
    // An owner outside a tree falls back to the current tree; null is returned only if there is
    // none either.
    SceneTree* tree = owner->tree() ? owner->tree() : SceneTree::current();
    if (!tree) {
        console_error("motor: ara geçişin sahibi bir ağaçta değil: " + owner->name());
        return nullptr;
    }
    std::unique_ptr<Tween> t(new Tween(*tree));
    Tween* raw = t.get();
    // The node now owns the tween; the returned pointer is valid only until the owner drops it.
    owner->own(std::make_unique<OwnedTween>(std::move(t)));
    return raw;
}

// --- Service ---

namespace detail {

TweenService::~TweenService()
{
    for (Tween* t : tweens_)
        if (t)
            t->service_ = nullptr;
}

void TweenService::add(Tween* t)
{
    // Compacts only when at least half the slots are empty: 40 slots with 20 live qualify, with 21
    // they don't. Never during a pass, since process() is walking the indices.
    if (!in_pass_ && tweens_.size() >= 32 && tweens_.size() >= 2 * count_) {
        std::erase(tweens_, nullptr);
        for (std::size_t i = 0; i < tweens_.size(); ++i)
            tweens_[i]->slot_ = i;
    }
    t->service_ = this;
    t->slot_ = tweens_.size();
    tweens_.push_back(t);
    ++count_;
}

void TweenService::remove(Tween* t)
{
    // The slot is emptied, not erased, so other tweens' slot_ values and a running pass stay
    // valid.
    tweens_[t->slot_] = nullptr;
    t->service_ = nullptr;
    --count_;
}

void TweenService::process(double)
{
    // A step's code may run the services again; the nested call does nothing.
    if (in_pass_)
        return;
    in_pass_ = true;
    const std::int64_t now = tree_time_ns(tree_);
    // Tweens made during the pass start with the next one.
    const std::size_t n = tweens_.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Tween* t = tweens_[i])
            t->advance(now);
    in_pass_ = false;
    // The extra 8 spares small lists: 3 live tweens are compacted only from 14 slots up.
    if (tweens_.size() >= 2 * count_ + 8) {
        std::erase(tweens_, nullptr);
        // remove() finds tweens by slot_, so every index must be renewed after the erase.
        for (std::size_t i = 0; i < tweens_.size(); ++i)
            tweens_[i]->slot_ = i;
    }
}

} // namespace detail

TweenAwaiter::TweenAwaiter(Tween* t) : SignalAwaiter<>(t ? &t->finished : nullptr)
{
    // `finished` is emitted once, so a tween already past it must count as ready.
    ready_ = t && t->is_finished();
}

} // namespace motor
