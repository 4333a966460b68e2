// Coroutine tasks: Task<T>, awaiting tasks and signals, next-frame waits and detached tasks owned by nodes.
#pragma once

#include "motor/node.hpp"
#include "motor/signal.hpp"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace motor {

class SceneTree;

template <class T = void> class Task;

namespace detail {

// Our awaitables derive from this; a Task refuses to await anything else, because every suspension must keep
// the frame's running flag honest (see PromiseBase).
struct AwaiterTag
{
};

// Bookkeeping shared by every task frame.
//  running:   the frame is executing (between a resume or its eager start and its next suspension). A task
//             destroyed while its frame, or a child frame it awaits, is running is not destroyed there and
//             then: it is marked cancelled and destroyed once nothing of it runs any more.
//  cancelled: destruction was asked for; nothing resumes this frame again.
//  self_life: the object a member coroutine runs on; once it dies the frame is never resumed.
struct PromiseBase
{
    std::coroutine_handle<> continuation; // the frame awaiting this one, once it truly suspended
    PromiseBase* parent = nullptr;        // that frame's promise
    PromiseBase* awaiting = nullptr;      // the child task this frame is suspended on
    std::shared_ptr<Life> self_life;
    bool running = true; // tasks start eagerly
    bool cancelled = false;

    PromiseBase() = default;
    // A member coroutine's promise is constructed from (*this, args...): keep a weak hold on the object.
    template <class Self, class... A> explicit PromiseBase(Self& self, A&...)
    {
        if constexpr (std::is_base_of_v<Object, std::remove_cv_t<Self>>)
            self_life = static_cast<const Object&>(self).life();
    }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;
    ~PromiseBase()
    {
        if (parent && parent->awaiting == this)
            parent->awaiting = nullptr;
        if (awaiting && awaiting->parent == this) {
            awaiting->parent = nullptr;
            awaiting->continuation = {};
        }
    }

    bool owner_gone() const { return self_life && !self_life->alive; }

    // Frames come from a small per-thread free list (plain new/delete under the address sanitizer).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);
};

void* frame_allocate(std::size_t size);
void frame_free(void* p, std::size_t size);
inline void* PromiseBase::operator new(std::size_t size)
{
    return frame_allocate(size);
}
inline void PromiseBase::operator delete(void* p, std::size_t size)
{
    frame_free(p, size);
}

// Resumes a suspended frame unless it was cancelled or its object died; afterwards destroys cancelled frames
// that no longer run.
void resume(PromiseBase& p, std::coroutine_handle<> h);
// Destroys a task's frame now, or, if it or a frame it awaits is running, cancels it and destroys it later.
void release(PromiseBase& p, std::coroutine_handle<> h);
// Destroys the cancelled frames that no longer run.
void destroy_finished_orphans();
// Number of cancelled frames still waiting to be destroyed (tests).
std::size_t orphan_count();

struct FinalAwaiter
{
    bool await_ready() const noexcept { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept
    {
        PromiseBase& p = h.promise();
        p.running = false;
        PromiseBase* parent = p.parent;
        if (!parent)
            return std::noop_coroutine();
        std::coroutine_handle<> next = p.continuation;
        p.parent = nullptr;
        p.continuation = {};
        parent->awaiting = nullptr;
        if (p.cancelled || parent->cancelled || parent->owner_gone())
            return std::noop_coroutine();
        parent->running = true;
        return next;
    }
    void await_resume() const noexcept {}
};

template <class T> struct TaskAwaiter;

template <class T> struct TaskResult
{
    std::optional<T> value;
    void return_value(T v) { value.emplace(std::move(v)); }
};
template <> struct TaskResult<void>
{
    void return_void() {}
};

template <class A>
concept OurAwaitable = std::is_base_of_v<AwaiterTag, std::remove_cvref_t<A>>;

} // namespace detail

// A coroutine that starts at once, runs until its first real suspension and can be awaited for its value.
// It owns its frame: destroying the task destroys the frame and every child task the frame awaits.
template <class T> class [[nodiscard]] Task
{
public:
    struct promise_type : detail::PromiseBase, detail::TaskResult<T>
    {
        using detail::PromiseBase::PromiseBase;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        detail::FinalAwaiter final_suspend() const noexcept { return {}; }
        // Exceptions are not used here.
        void unhandled_exception() const noexcept { std::terminate(); }

        template <class U> detail::TaskAwaiter<U> await_transform(Task<U>&& t)
        {
            return detail::TaskAwaiter<U>(std::move(t));
        }
        // Awaiting a task by reference would leave its frame outside ours: move it in instead.
        template <class U> void await_transform(Task<U>& t) = delete;
        template <detail::OurAwaitable A> A&& await_transform(A&& a) { return std::forward<A>(a); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept
    {
        if (this != &o) {
            reset();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    // Finished: the body returned (an empty task counts as done).
    bool done() const { return !h_ || h_.done(); }
    // The returned value; only once done().
    template <class U = T>
    requires(!std::is_void_v<U>) U& result()
    {
        if (!h_ || !h_.done() || !h_.promise().value)
            std::terminate();
        return *h_.promise().value;
    }

    // Destroys the frame (see detail::release for a frame that is running).
    void reset()
    {
        if (!h_)
            return;
        Handle h = std::exchange(h_, {});
        detail::release(h.promise(), h);
    }

private:
    template <class U> friend struct detail::TaskAwaiter;
    explicit Task(Handle h) : h_(h) {}
    Handle h_;
};

namespace detail {

// `co_await task()`: a task that already finished continues without suspending (no stack grows, however
// many run in a row); otherwise the child resumes us when it finishes.
template <class T> struct TaskAwaiter : AwaiterTag
{
    Task<T> task;

    explicit TaskAwaiter(Task<T>&& t) : task(std::move(t)) {}

    bool await_ready() const noexcept { return task.done(); }
    template <class P> bool await_suspend(std::coroutine_handle<P> h) noexcept
    {
        PromiseBase& me = h.promise();
        PromiseBase& child = task.h_.promise();
        child.continuation = h;
        child.parent = &me;
        me.awaiting = &child;
        me.running = false;
        return true;
    }
    T await_resume()
    {
        if constexpr (!std::is_void_v<T>) {
            if (!task.h_ || !task.h_.promise().value)
                std::terminate();
            return std::move(*task.h_.promise().value);
        }
    }
};

template <class... A> struct SignalResult
{
    using Stored = std::tuple<std::decay_t<A>...>;
    using Type = Stored;
    static Type take(std::optional<Stored>& s) { return std::move(*s); }
};
template <class A> struct SignalResult<A>
{
    using Stored = std::tuple<std::decay_t<A>>;
    using Type = std::decay_t<A>;
    static Type take(std::optional<Stored>& s) { return std::move(std::get<0>(*s)); }
};
template <> struct SignalResult<>
{
    using Stored = std::tuple<>;
    using Type = void;
    static void take(std::optional<Stored>&) {}
};

} // namespace detail

// `co_await signal_of(sig)`: resumes at the signal's next emission with its arguments (nothing, the one
// value, or a tuple). If the signal dies first the frame is simply never resumed; if the frame dies first the
// connection goes with it.
template <class... Args> class SignalAwaiter : public detail::AwaiterTag
{
public:
    explicit SignalAwaiter(Signal<Args...>* signal) : signal_(signal) {}
    // The compiler may move an awaiter into the frame before awaiting it; it is never moved once connected.
    SignalAwaiter(SignalAwaiter&& o) noexcept : ready_(o.ready_), signal_(o.signal_) {}
    SignalAwaiter& operator=(SignalAwaiter&&) = delete;
    ~SignalAwaiter() { connection_.disconnect(); }

    bool await_ready() const noexcept { return ready_; }
    template <class P> bool await_suspend(std::coroutine_handle<P> h)
    {
        detail::PromiseBase* promise = &h.promise();
        if (signal_) {
            connection_ = signal_->connect(
                [this, promise, h](Args... args) {
                    result_.emplace(args...);
                    // Once resumed, this awaiter may be gone with its frame: touch nothing after.
                    detail::resume(*promise, h);
                },
                CONNECT_ONE_SHOT);
        }
        promise->running = false;
        return true;
    }
    typename detail::SignalResult<Args...>::Type await_resume()
    {
        connection_ = {};
        return detail::SignalResult<Args...>::take(result_);
    }

protected:
    bool ready_ = false;

private:
    Signal<Args...>* signal_;
    Connection connection_;
    std::optional<typename detail::SignalResult<Args...>::Stored> result_;
};

template <class... Args> SignalAwaiter<Args...> signal_of(Signal<Args...>& signal)
{
    return SignalAwaiter<Args...>(&signal);
}

// Resumes at the start of the tree's next frame.
SignalAwaiter<> next_frame(SceneTree& tree);

// Hands a running task to `owner`: it is destroyed, never resumed, when the owner is freed. A task that
// already finished is simply dropped.
void spawn(Node* owner, Task<void>&& task);

// Steps `frames` frames of `delta` seconds (tests and tools).
void run_frames(SceneTree& tree, int frames, double delta);

} // namespace motor
