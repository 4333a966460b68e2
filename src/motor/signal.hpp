// Typed signals. A connection bound to a target object is dropped silently once the target dies.
#pragma once

#include "motor/object.hpp"

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace motor {

// Delivers typed calls from a signal to its connected functions while letting those functions
// change the signal as they run. Each connection is a slot in a shared State, created by the first
// connect; Connection handles refer to it weakly, so a handle can outlive its signal.
// Disconnecting marks a slot dead, and dead slots are erased once no emission is running. emit()
// works on a copy of the slot list and checks each slot again just before calling it.
enum ConnectFlags : unsigned {
    CONNECT_DEFAULT = 0,
    CONNECT_ONE_SHOT = 1, // disconnected before its first call
};

namespace detail {
// Lets a Connection work without knowing the signal's argument types.
struct SignalStateBase
{
    virtual ~SignalStateBase() = default;
    virtual void disconnect_id(std::uint64_t id) = 0;
    virtual bool has_id(std::uint64_t id) const = 0;
};

// A member-function connection is identified by its target and method, so "connect unless connected" works.
template <class M>
std::string method_key(M m)
{
    std::string k(typeid(M).name());
    k.push_back('#');
    // A member pointer cannot be cast to an integer, so its raw bytes form the key. They may
    // include zeros, hence the append with an explicit length; the type name keeps equal bytes of
    // different method types apart.
    char bytes[sizeof(M)];
    std::memcpy(bytes, &m, sizeof(M));
    k.append(bytes, sizeof(M));
    return k;
}
} // namespace detail

// A handle on one connection; copying it does not copy the connection. It does not disconnect by itself.
class Connection
{
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SignalStateBase> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}

    void disconnect()
    {
        if (auto s = state_.lock()) s->disconnect_id(id_);
        // After this the handle refers to no signal, so a second disconnect() does nothing.
        state_.reset();
    }
    bool connected() const
    {
        auto s = state_.lock();
        return s && s->has_id(id_);
    }
    // Ids are unique only within one signal, so the owners must match too. owner_before compares
    // ownership and so still works after the signal has died. Two default handles are equal.
    bool operator==(const Connection& o) const { return id_ == o.id_ && !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

private:
    std::weak_ptr<detail::SignalStateBase> state_;
    // Slot ids start at 1, so 0 matches no connection.
    std::uint64_t id_ = 0;
};

template <class... Args>
class Signal
{
public:
    using Function = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal()
    {
        // An emission in progress holds its own reference to the state; this flag tells it to stop
        // calling handlers.
        if (state_) state_->closed = true;
    }

    // Unbound: lives until disconnected or until the signal dies.
    Connection connect(Function fn, unsigned flags = CONNECT_DEFAULT) { return add(nullptr, {}, std::move(fn), flags); }

    // Bound to a target: never called once the target is gone.
    Connection connect(const Object* target, Function fn, unsigned flags = CONNECT_DEFAULT)
    {
        return add(target, {}, std::move(fn), flags);
    }

    // A method of a target; comparable with is_connected() / disconnect().
    template <class T, class R, class... P>
    Connection connect(T* target, R (T::*method)(P...), unsigned flags = CONNECT_DEFAULT)
    {
        // Only the number of arguments must match; their types may differ as long as they convert.
        static_assert(sizeof...(P) == sizeof...(Args), "method must take the signal's arguments");
        return add(target, detail::method_key(method),
                   [target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); }, flags);
    }

    template <class T, class R, class... P>
    bool is_connected(const T* target, R (T::*method)(P...)) const
    {
        return find(target, detail::method_key(method)) != nullptr;
    }

    template <class T, class R, class... P>
    void disconnect(const T* target, R (T::*method)(P...))
    {
        // Marking comes before compact() because compact() erases nothing during an emission; the
        // mark alone keeps the slot from being called.
        if (Slot* s = find(target, detail::method_key(method))) s->dead = true;
        compact();
    }

    void disconnect_all()
    {
        if (!state_) return;
        for (auto& s : state_->slots) s->dead = true;
        compact();
    }

    // Number of live connections (targets still alive).
    int connection_count() const
    {
        int n = 0;
        if (state_)
            for (auto& s : state_->slots)
                if (!s->dead && (!s->bound || s->target_life->alive)) ++n;
        return n;
    }

    // Calls every live connection in connection order. Safe against the handlers connecting, disconnecting,
    // freeing their targets or even destroying the signal itself.
    void emit(Args... args)
    {
        if (!state_ || state_->slots.empty()) return;
        // Keeps the state alive if a handler destroys the signal.
        std::shared_ptr<State> st = state_;
        // The copy keeps iteration valid when handlers connect, and keeps a running function alive
        // when its own slot is dropped. A connection made during this emission is first called by
        // the next one.
        std::vector<std::shared_ptr<Slot>> snapshot = st->slots;
        // A counter, not a flag, since a handler may emit this signal again; slots are erased only
        // after the outermost emission ends.
        ++st->emitting;
        for (auto& s : snapshot) {
            if (s->dead || st->closed) continue;
            if (s->bound && !s->target_life->alive) {
                s->dead = true;
                continue;
            }
            // Marked before the call, so a handler that emits the same signal again does not run
            // twice.
            if (s->one_shot) s->dead = true;
            // Passed as lvalues, not moved, so one handler cannot empty an argument that the next
            // one still needs.
            s->fn(args...);
        }
        --st->emitting;
        // When closed is set the signal itself is gone, and compact() would read its members; only
        // the local st may be used.
        if (!st->closed) compact();
    }

private:
    struct Slot
    {
        std::uint64_t id = 0;
        bool bound = false;
        bool one_shot = false;
        bool dead = false;
        ObjectId target_id = 0;
        // Shared with the target, so whether it is alive can be read after the target is gone.
        std::shared_ptr<detail::Life> target_life;
        std::string key;
        Function fn;
    };
    struct State final : detail::SignalStateBase
    {
        std::vector<std::shared_ptr<Slot>> slots;
        std::uint64_t next_id = 1;
        int emitting = 0;
        bool closed = false;
        void disconnect_id(std::uint64_t id) override
        {
            for (auto& s : slots)
                if (s->id == id) s->dead = true;
            // During an emission the slot stays in the list, marked dead, until compact() or a
            // later disconnect removes it.
            if (!emitting) std::erase_if(slots, [](const std::shared_ptr<Slot>& s) { return s->dead; });
        }
        bool has_id(std::uint64_t id) const override
        {
            for (auto& s : slots)
                if (s->id == id) return !s->dead && (!s->bound || s->target_life->alive);
            return false;
        }
    };

    Connection add(const Object* target, std::string key, Function fn, unsigned flags)
    {
        if (!state_) state_ = std::make_shared<State>();
        auto s = std::make_shared<Slot>();
        s->id = state_->next_id++;
        s->bound = target != nullptr;
        if (target) {
            s->target_id = target->object_id();
            s->target_life = target->life();
        }
        s->one_shot = (flags & CONNECT_ONE_SHOT) != 0;
        s->key = std::move(key);
        s->fn = std::move(fn);
        state_->slots.push_back(s);
        return Connection(std::weak_ptr<detail::SignalStateBase>(state_), s->id);
    }

    Slot* find(const Object* target, const std::string& key) const
    {
        // Unbound slots carry no target and cannot be found this way; only their Connection or
        // disconnect_all() drops them.
        if (!state_ || !target) return nullptr;
        for (auto& s : state_->slots)
            if (!s->dead && s->bound && s->target_life->alive && s->target_id == target->object_id() && s->key == key)
                return s.get();
        return nullptr;
    }

    void compact()
    {
        if (state_ && !state_->emitting)
            std::erase_if(state_->slots, [](const std::shared_ptr<Slot>& s) {
                return s->dead || (s->bound && !s->target_life->alive);
            });
    }

    std::shared_ptr<State> state_;
};

} // namespace motor
