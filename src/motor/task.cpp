// Task frames: the frame pool, resuming with lifetime checks, deferred destruction and detached tasks.
#include "motor/task.hpp"

#include "motor/console.hpp"
#include "motor/scene_tree.hpp"

#include <cstdlib>
#include <new>
#include <vector>

namespace motor::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool POOL_FRAMES = false; // the sanitizer must see every frame's own allocation and free
#else
constexpr bool POOL_FRAMES = true;
#endif

// Frames are pooled by 64-byte classes up to 1 KiB; each class keeps at most this many spare blocks.
constexpr std::size_t POOL_GRAIN = 64;
constexpr std::size_t POOL_CLASSES = 16;
constexpr std::size_t POOL_SPARE_LIMIT = 1024;

struct FreeBlock
{
    FreeBlock* next;
};

// Trivially destructible on purpose: spare blocks are left to the process's end.
struct FramePool
{
    FreeBlock* heads[POOL_CLASSES];
    std::size_t counts[POOL_CLASSES];
};
thread_local FramePool frame_pool{};

std::size_t pool_class(std::size_t size)
{
    return (size + POOL_GRAIN - 1) / POOL_GRAIN - 1;
}

struct Orphan
{
    PromiseBase* promise;
    std::coroutine_handle<> handle;
};
thread_local std::vector<Orphan>* orphans = nullptr;
thread_local bool draining = false;

std::vector<Orphan>& orphan_list()
{
    // Never freed: a frame may be released while the program is shutting down.
    if (!orphans)
        orphans = new std::vector<Orphan>();
    return *orphans;
}

// Some frame of the task, or of the children it awaits, is on the stack.
bool chain_running(const PromiseBase* p)
{
    for (; p; p = p->awaiting)
        if (p->running)
            return true;
    return false;
}

} // namespace

void* frame_allocate(std::size_t size)
{
    if constexpr (POOL_FRAMES) {
        std::size_t c = pool_class(size);
        if (c < POOL_CLASSES) {
            if (FreeBlock* b = frame_pool.heads[c]) {
                frame_pool.heads[c] = b->next;
                --frame_pool.counts[c];
                return b;
            }
            return ::operator new((c + 1) * POOL_GRAIN);
        }
    }
    return ::operator new(size);
}

void frame_free(void* p, std::size_t size)
{
    if constexpr (POOL_FRAMES) {
        std::size_t c = pool_class(size);
        if (c < POOL_CLASSES) {
            if (frame_pool.counts[c] < POOL_SPARE_LIMIT) {
                auto* b = static_cast<FreeBlock*>(p);
                b->next = frame_pool.heads[c];
                frame_pool.heads[c] = b;
                ++frame_pool.counts[c];
                return;
            }
            ::operator delete(p, (c + 1) * POOL_GRAIN);
            return;
        }
    }
    ::operator delete(p, size);
}

void resume(PromiseBase& p, std::coroutine_handle<> h)
{
    if (p.cancelled || p.owner_gone())
        return;
    p.running = true;
    h.resume();
    // Everything this resume started has suspended or finished: frames cancelled meanwhile can go now.
    destroy_finished_orphans();
}

void release(PromiseBase& p, std::coroutine_handle<> h)
{
    if (!chain_running(&p)) {
        h.destroy();
        return;
    }
    // Destroying a running frame would pull the stack from under it: cancel the chain (so no finishing child
    // resumes it) and destroy it after its current run.
    for (PromiseBase* q = &p; q; q = q->awaiting)
        q->cancelled = true;
    orphan_list().push_back({&p, h});
}

void destroy_finished_orphans()
{
    if (!orphans || orphans->empty() || draining)
        return;
    draining = true;
    // Destroying a frame can free nodes that release more tasks (appended here): rescan until nothing moves.
    bool progress = true;
    while (progress) {
        progress = false;
        std::vector<Orphan>& list = *orphans;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (chain_running(list[i].promise))
                continue;
            std::coroutine_handle<> h = list[i].handle;
            list[i] = list.back();
            list.pop_back();
            h.destroy();
            progress = true;
            break;
        }
    }
    draining = false;
}

std::size_t orphan_count()
{
    return orphans ? orphans->size() : 0;
}

namespace {
struct DetachedTask final : Owned
{
    Task<void> task;
    explicit DetachedTask(Task<void>&& t) : task(std::move(t)) {}
    bool finished() const override { return task.done(); }
};
} // namespace

} // namespace motor::detail

namespace motor {

SignalAwaiter<> next_frame(SceneTree& tree)
{
    return SignalAwaiter<>(&tree.process_frame_started);
}

void spawn(Node* owner, Task<void>&& task)
{
    Task<void> t = std::move(task);
    if (t.done())
        return;
    if (!owner) {
        console_error("motor: sahipsiz bir görev başlatılamaz; görev durduruldu");
        return;
    }
    owner->own(std::make_unique<detail::DetachedTask>(std::move(t)));
}

void run_frames(SceneTree& tree, int frames, double delta)
{
    for (int i = 0; i < frames; ++i)
        tree.process_frame(delta);
}

} // namespace motor
