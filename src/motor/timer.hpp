// Timers on the tree's process time: one-shot tree timers, Timer nodes and the coroutine wait.
#pragma once

#include "motor/node.hpp"
#include "motor/scene_tree.hpp"
#include "motor/signal.hpp"
#include "motor/task.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace motor {

// Frame services run in phase order; timers go before tweens.
constexpr int PHASE_TIMERS = 100;
constexpr int PHASE_TWEENS = 200;

// Tree time is kept in whole nanoseconds so that frames of 0.1 s add up to exactly one second.
std::int64_t seconds_to_ns(double seconds);
std::int64_t tree_time_ns(const SceneTree& tree);

namespace detail {

class TimerService;

// Something the timer service calls once its deadline passes. Registration is one-shot; the client
// unregisters itself when destroyed.
class TimerClient
{
public:
    TimerClient() = default;
    // A move takes the registration along (awaiters may be moved into their frame).
    TimerClient(TimerClient&& o) noexcept;
    TimerClient& operator=(TimerClient&&) = delete;
    virtual ~TimerClient() { cancel_timer(); }

    bool timer_pending() const { return service_ != nullptr; }
    // Registers with `tree`'s timers to fire `seconds` from now; never fires once `owner` died.
    void arm_timer(SceneTree& tree, double seconds, const Object* owner);
    void arm_timer_at(SceneTree& tree, std::int64_t deadline_ns, const Object* owner);
    void cancel_timer();
    std::int64_t timer_deadline_ns() const { return deadline_ns_; }

protected:
    virtual void on_timeout() = 0;

private:
    friend class TimerService;
    TimerService* service_ = nullptr;
    std::size_t slot_ = 0;
    std::int64_t deadline_ns_ = 0;
};

class TimerService final : public FrameService
{
public:
    explicit TimerService(SceneTree& tree) : tree_(tree) {}
    ~TimerService() override;

    void process(double delta) override;
    int phase() const override { return PHASE_TIMERS; }
    std::int64_t now_ns() const { return tree_time_ns(tree_); }
    // Clients waiting (tests).
    std::size_t pending_count() const { return active_count_; }

private:
    friend class TimerClient;
    void add(TimerClient* c, std::int64_t deadline_ns, const Object* owner);
    void remove(TimerClient* c);
    void compact();

    struct Slot
    {
        TimerClient* client = nullptr; // null once fired or cancelled; slots compact after a pass
        std::int64_t deadline_ns = 0;
        std::uint64_t order = 0;
        std::shared_ptr<Life> owner;
    };
    SceneTree& tree_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> due_; // kept between passes to spare an allocation a frame
    std::size_t active_count_ = 0;
    std::uint64_t next_order_ = 1;
    bool in_pass_ = false;
};

} // namespace detail

// A one-shot timer bound to an owner node, which keeps it: made by create_timer(), it emits `timeout` once
// when its time is up, and never once the owner is gone.
class TreeTimer final : public Object, public detail::Owned, private detail::TimerClient
{
public:
    Signal<> timeout;

    double time_left() const;
    bool has_fired() const { return fired_; }
    bool finished() const override { return fired_ && !emitting_; }

private:
    friend TreeTimer* create_timer(Node* owner, double seconds);
    TreeTimer(SceneTree& tree) : tree_(tree) {}
    void on_timeout() override;

    SceneTree& tree_;
    bool fired_ = false;
    bool emitting_ = false;
};

// The returned timer belongs to `owner` (keep a Weak to hold on to it past its firing). Null, with a console
// line, if the owner is null or in no tree.
TreeTimer* create_timer(Node* owner, double seconds);

// A node that counts down `wait_time` and emits `timeout`; repeats unless one-shot. It only runs inside the
// tree: leaving the tree pauses it, entering again continues.
class Timer : public Node
{
public:
    explicit Timer(std::string name = "Timer");

    double wait_time() const { return wait_time_; }
    void set_wait_time(double s) { wait_time_ = s < 0 ? 0 : s; }
    bool is_one_shot() const { return one_shot_; }
    void set_one_shot(bool o) { one_shot_ = o; }
    bool has_autostart() const { return autostart_; }
    void set_autostart(bool a) { autostart_ = a; }

    // Starts (or restarts) counting `seconds`, or wait_time when not given.
    void start(double seconds = -1.0);
    void stop();
    bool is_stopped() const { return !active_; }
    double time_left() const;

    Signal<> timeout;

protected:
    void _ready() override;
    void _enter_tree() override;
    void _exit_tree() override;

private:
    struct Countdown final : detail::TimerClient
    {
        Timer* timer = nullptr;
        void on_timeout() override { timer->fire(); }
    };
    void fire();

    Countdown countdown_;
    double wait_time_ = 1.0;
    bool one_shot_ = false;
    bool autostart_ = false;
    bool active_ = false;
    std::int64_t paused_left_ns_ = -1; // time left while outside the tree
};

// `co_await wait(owner, seconds)`: resumes after `seconds` of tree time, and never once the owner is gone.
// A wait of zero (or less) is ready at once: no suspension, no timer, no frame boundary.
class WaitAwaiter : public detail::AwaiterTag, private detail::TimerClient
{
public:
    WaitAwaiter(Node* owner, double seconds) : owner_(owner), seconds_(seconds) {}

    bool await_ready() const noexcept { return seconds_ <= 0.0; }
    template <class P> bool await_suspend(std::coroutine_handle<P> h)
    {
        promise_ = &h.promise();
        handle_ = h;
        start();
        promise_->running = false;
        return true;
    }
    void await_resume() const noexcept {}

private:
    void start();
    void on_timeout() override { detail::resume(*promise_, handle_); }

    Node* owner_;
    double seconds_;
    detail::PromiseBase* promise_ = nullptr;
    std::coroutine_handle<> handle_;
};

inline WaitAwaiter wait(Node* owner, double seconds)
{
    return WaitAwaiter(owner, seconds);
}

} // namespace motor
