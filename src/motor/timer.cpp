// The tree's timer service, tree timers, Timer nodes and coroutine waits.
#include "motor/timer.hpp"

#include "motor/console.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace motor {

std::int64_t seconds_to_ns(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    return std::llround(seconds * 1e9);
}

std::int64_t tree_time_ns(const SceneTree& tree)
{
    return std::llround(tree.process_time() * 1e9);
}

namespace {
SceneTree* tree_of(const Node* n)
{
    return n->tree() ? n->tree() : SceneTree::current();
}
double ns_to_seconds(std::int64_t ns)
{
    return static_cast<double>(ns) / 1e9;
}
} // namespace

namespace detail {

TimerClient::TimerClient(TimerClient&& o) noexcept
    : service_(std::exchange(o.service_, nullptr)), slot_(o.slot_), deadline_ns_(o.deadline_ns_)
{
    if (service_)
        service_->slots_[slot_].client = this;
}

void TimerClient::arm_timer(SceneTree& tree, double seconds, const Object* owner)
{
    TimerService& s = tree.service<TimerService>();
    arm_timer_at(tree, s.now_ns() + seconds_to_ns(seconds), owner);
}

void TimerClient::arm_timer_at(SceneTree& tree, std::int64_t deadline_ns, const Object* owner)
{
    cancel_timer();
    tree.service<TimerService>().add(this, deadline_ns, owner);
}

void TimerClient::cancel_timer()
{
    if (service_)
        service_->remove(this);
}

TimerService::~TimerService()
{
    // Clients outliving the tree must not call back into it.
    for (Slot& s : slots_)
        if (s.client)
            s.client->service_ = nullptr;
}

void TimerService::add(TimerClient* c, std::int64_t deadline_ns, const Object* owner)
{
    compact();
    Slot s;
    s.client = c;
    s.deadline_ns = deadline_ns;
    s.order = next_order_++;
    if (owner)
        s.owner = owner->life();
    c->service_ = this;
    c->slot_ = slots_.size();
    c->deadline_ns_ = deadline_ns;
    slots_.push_back(std::move(s));
    ++active_count_;
}

void TimerService::compact()
{
    // Fired and cancelled slots are only blanked; squeeze them out when they dominate (never during a pass,
    // which walks slots by index).
    if (in_pass_ || slots_.size() < 32 || slots_.size() < 2 * active_count_)
        return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < slots_.size(); ++r) {
        if (!slots_[r].client)
            continue;
        if (w != r)
            slots_[w] = std::move(slots_[r]);
        slots_[w].client->slot_ = w;
        ++w;
    }
    slots_.resize(w);
}

void TimerService::remove(TimerClient* c)
{
    Slot& s = slots_[c->slot_];
    s.client = nullptr;
    s.owner.reset();
    c->service_ = nullptr;
    --active_count_;
}

void TimerService::process(double)
{
    if (in_pass_)
        return;
    in_pass_ = true;
    const std::int64_t now = now_ns();
    std::vector<std::size_t>& due = due_;
    due.clear();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        if (!s.client)
            continue;
        if (s.owner && !s.owner->alive) {
            remove(s.client); // its owner died: it never fires
            continue;
        }
        if (s.deadline_ns <= now)
            due.push_back(i);
    }
    // Earliest deadline first, then the order they were set, so a long frame keeps their sequence.
    std::sort(due.begin(), due.end(), [this](std::size_t a, std::size_t b) {
        if (slots_[a].deadline_ns != slots_[b].deadline_ns)
            return slots_[a].deadline_ns < slots_[b].deadline_ns;
        return slots_[a].order < slots_[b].order;
    });
    for (std::size_t i : due) {
        // Earlier callbacks may have cancelled this one, killed its owner or added slots (never moved
        // mid-pass).
        TimerClient* c = slots_[i].client;
        if (!c)
            continue;
        bool owner_dead = slots_[i].owner && !slots_[i].owner->alive;
        remove(c);
        if (!owner_dead)
            c->on_timeout();
    }
    in_pass_ = false;
    compact();
}

} // namespace detail

// --- Tree timers ---

double TreeTimer::time_left() const
{
    if (!timer_pending())
        return 0.0;
    return std::max(0.0, ns_to_seconds(timer_deadline_ns() - tree_time_ns(tree_)));
}

void TreeTimer::on_timeout()
{
    fired_ = true;
    // While emitting it is not "finished", so the owner's clean-up of finished things cannot take it away
    // from under its own handlers.
    emitting_ = true;
    Weak<TreeTimer> self(this);
    timeout.emit();
    if (self)
        emitting_ = false;
}

TreeTimer* create_timer(Node* owner, double seconds)
{
    if (!owner) {
        console_error("motor: zamanlayıcı için sahip düğüm verilmedi");
        return nullptr;
    }
    SceneTree* tree = tree_of(owner);
    if (!tree) {
        console_error("motor: zamanlayıcının sahibi bir ağaçta değil: " + owner->name());
        return nullptr;
    }
    std::unique_ptr<TreeTimer> t(new TreeTimer(*tree));
    t->arm_timer(*tree, seconds, owner);
    TreeTimer* raw = t.get();
    owner->own(std::move(t));
    return raw;
}

// --- Timer nodes ---

Timer::Timer(std::string name) : Node(std::move(name))
{
    countdown_.timer = this;
}

void Timer::start(double seconds)
{
    if (seconds > 0.0)
        wait_time_ = seconds;
    active_ = true;
    countdown_.cancel_timer();
    if (tree()) {
        countdown_.arm_timer(*tree(), wait_time_, this);
        paused_left_ns_ = -1;
    } else {
        // Counts once it enters the tree.
        paused_left_ns_ = seconds_to_ns(wait_time_);
    }
}

void Timer::stop()
{
    active_ = false;
    countdown_.cancel_timer();
    paused_left_ns_ = -1;
}

double Timer::time_left() const
{
    if (!active_)
        return 0.0;
    if (countdown_.timer_pending() && tree())
        return std::max(0.0, ns_to_seconds(countdown_.timer_deadline_ns() - tree_time_ns(*tree())));
    return paused_left_ns_ > 0 ? ns_to_seconds(paused_left_ns_) : 0.0;
}

void Timer::_ready()
{
    if (autostart_ && !active_)
        start();
}

void Timer::_enter_tree()
{
    if (active_ && !countdown_.timer_pending()) {
        countdown_.arm_timer_at(*tree(), tree_time_ns(*tree()) + std::max<std::int64_t>(paused_left_ns_, 0),
                                this);
        paused_left_ns_ = -1;
    }
}

void Timer::_exit_tree()
{
    if (countdown_.timer_pending()) {
        paused_left_ns_ = std::max<std::int64_t>(0, countdown_.timer_deadline_ns() - tree_time_ns(*tree()));
        countdown_.cancel_timer();
    }
}

void Timer::fire()
{
    if (one_shot_) {
        active_ = false;
    } else if (tree()) {
        // Counted from the deadline, not from now, so a repeating timer does not drift; after a very long
        // frame it catches up one timeout per frame.
        countdown_.arm_timer_at(*tree(), countdown_.timer_deadline_ns() + seconds_to_ns(wait_time_), this);
    }
    timeout.emit();
}

// --- Coroutine waits ---

void WaitAwaiter::start()
{
    if (!owner_) {
        console_error("motor: bekleme için sahip düğüm verilmedi; görev sürmeyecek");
        return;
    }
    SceneTree* tree = tree_of(owner_);
    if (!tree) {
        console_error("motor: beklemenin sahibi bir ağaçta değil; görev sürmeyecek: " + owner_->name());
        return;
    }
    arm_timer(*tree, seconds_, owner_);
}

} // namespace motor
