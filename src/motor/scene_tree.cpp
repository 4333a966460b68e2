// The scene tree's frame step, deferred calls, deletion queue and scene changes.
#include "motor/scene_tree.hpp"

#include "motor/clock.hpp"

#include <algorithm>

namespace motor {

namespace {
SceneTree* current_tree = nullptr;
// A frame longer than this is treated as this long (a debugger pause must not fire every timer at once).
constexpr double MAX_FRAME_DELTA = 0.25;
} // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root"))
{
    previous_current_ = current_tree;
    current_tree = this;
    root_->propagate_enter(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree()
{
    deferred_.clear();
    delete_queue_.clear();
    if (root_) {
        root_->propagate_exit();
        root_.reset();
    }
    services_.clear();
    if (current_tree == this) current_tree = previous_current_;
}

SceneTree* SceneTree::current() { return current_tree; }

void SceneTree::register_scene(const std::string& name, SceneFactory factory) { factories_[name] = std::move(factory); }

bool SceneTree::change_scene(const std::string& name)
{
    if (!factories_.count(name)) return false;
    pending_scene_ = name;
    scene_change_pending_ = true;
    return true;
}

Node* SceneTree::set_current_scene(std::unique_ptr<Node> scene)
{
    if (Node* old = current_scene_.get()) old->free();
    current_scene_.reset();
    if (!scene) return nullptr;
    Node* raw = scene.get();
    current_scene_ = Weak<Node>(raw);
    root_->add_child(std::move(scene));
    return raw;
}

void SceneTree::call_deferred(std::function<void()> fn, const Object* bound)
{
    Deferred d;
    d.fn = std::move(fn);
    if (bound) {
        d.bound = true;
        d.life = bound->life();
    }
    deferred_.push_back(std::move(d));
}

void SceneTree::queue_delete(Node* n)
{
    if (n) delete_queue_.emplace_back(n);
}

void SceneTree::add_service(std::type_index t, std::unique_ptr<FrameService> s)
{
    FrameService* raw = s.get();
    services_[t] = std::move(s);
    service_order_.push_back(raw);
    std::stable_sort(service_order_.begin(), service_order_.end(),
                     [](FrameService* a, FrameService* b) { return a->phase() < b->phase(); });
}

void SceneTree::node_entered(Node* n)
{
    if (n->processing_) set_processing(n, true);
    node_added.emit(n);
}

void SceneTree::node_exiting(Node* n)
{
    if (n->processing_) set_processing(n, false);
}

void SceneTree::set_processing(Node* n, bool on)
{
    if (on) {
        if (std::find(processing_.begin(), processing_.end(), n) == processing_.end()) processing_.push_back(n);
    } else {
        auto it = std::find(processing_.begin(), processing_.end(), n);
        if (it != processing_.end()) {
            // Never shift the list under a running loop: blank the entry, compact later.
            *it = nullptr;
            processing_dirty_ = true;
        }
    }
}

void SceneTree::flush_deferred()
{
    // Calls queued by deferred calls run in the same flush, in order; a bound on rounds stops a call that
    // re-queues itself forever from hanging the frame.
    for (int round = 0; round < 1000 && !deferred_.empty(); ++round) {
        std::vector<Deferred> batch;
        batch.swap(deferred_);
        for (auto& d : batch) {
            if (d.bound && !d.life->alive) continue;
            d.fn();
        }
    }
}

void SceneTree::flush_deletes()
{
    while (!delete_queue_.empty()) {
        std::vector<Weak<Node>> batch;
        batch.swap(delete_queue_);
        for (auto& w : batch)
            if (Node* n = w.get()) n->free();
    }
}

void SceneTree::apply_scene_change()
{
    if (!scene_change_pending_) return;
    scene_change_pending_ = false;
    auto it = factories_.find(pending_scene_);
    if (it == factories_.end()) return;
    std::unique_ptr<Node> next = it->second();
    set_current_scene(std::move(next));
}

void SceneTree::process_frame(double delta)
{
    if (delta < 0) delta = 0;
    ++frame_count_;
    process_time_ += delta;
    process_frame_started.emit();

    // Processing may add or remove processing nodes: iterate by index over what was there at the start.
    std::size_t n = processing_.size();
    for (std::size_t i = 0; i < n && i < processing_.size(); ++i) {
        Node* node = processing_[i];
        if (node && node->tree_ == this && !node->queued_for_deletion_) node->_process(delta);
    }
    if (processing_dirty_) {
        std::erase(processing_, nullptr);
        processing_dirty_ = false;
    }
    flush_deferred();

    for (std::size_t i = 0; i < service_order_.size(); ++i) service_order_[i]->process(delta);
    flush_deferred();
    flush_deletes();
    apply_scene_change();
    flush_deferred();
}

bool SceneTree::iteration()
{
    std::uint64_t now = clock().ticks_usec();
    double delta = 0.0;
    if (have_last_ticks_ && now > last_ticks_) delta = static_cast<double>(now - last_ticks_) / 1e6;
    last_ticks_ = now;
    have_last_ticks_ = true;
    process_frame(std::min(delta, MAX_FRAME_DELTA));
    return !quit_requested_;
}

} // namespace motor
