// The scene tree: root, current scene, scene changes by name, deferred calls and the frame step.
#pragma once

#include "motor/node.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace motor {

// A per-frame service of the tree (timers, tweens, GUI input). Services run in the order of their phase.
class FrameService
{
public:
    virtual ~FrameService() = default;
    virtual void process(double delta) = 0;
    virtual int phase() const = 0;
};

class SceneTree
{
public:
    SceneTree();
    ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The tree constructed last and still alive (the program has one).
    static SceneTree* current();

    Node* root() const { return root_.get(); }
    Node* current_scene() const { return current_scene_.get(); }

    // Long-lived nodes stay under the root beside the scene, found by name ("DilDestegi").
    Node* add_root_child(std::unique_ptr<Node> n) { return root_->add_child(std::move(n)); }

    using SceneFactory = std::function<std::unique_ptr<Node>()>;
    void register_scene(const std::string& name, SceneFactory factory);
    bool has_scene(const std::string& name) const { return factories_.count(name) != 0; }
    // Replaces the current scene after this frame's work; false for an unknown name.
    bool change_scene(const std::string& name);
    // A change asked for this frame has not happened yet.
    bool scene_change_pending() const { return scene_change_pending_; }
    // Replaces the current scene now (start-up and tests).
    Node* set_current_scene(std::unique_ptr<Node> scene);
    template <class T>
    T* current_scene_as() const
    {
        return dynamic_cast<T*>(current_scene());
    }

    // Tree metadata lives on the root, so it survives scene changes.
    void set_meta(const std::string& key, const Variant& value);
    Variant get_meta(const std::string& key, const Variant& def) const;
    bool has_meta(const std::string& key) const;
    void remove_meta(const std::string& key);

    // Runs `fn` after the current frame's processing, in call order; skipped if `bound` died meanwhile.
    void call_deferred(std::function<void()> fn, const Object* bound = nullptr);

    // Frees `n` after this frame's work (Node::queue_free goes here).
    void queue_delete(Node* n);

    // One frame: next-frame waiters, node processing, deferred calls, services (timers, tweens), deferred
    // calls again, queued frees, scene change.
    void process_frame(double delta);
    // Reads the clock, steps one frame with the elapsed time (capped), returns false once quit was asked.
    bool iteration();
    void quit(int exit_code = 0)
    {
        quit_requested_ = true;
        exit_code_ = exit_code;
    }
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // Sum of the deltas of every frame stepped so far, and the frame count.
    double process_time() const { return process_time_; }
    std::uint64_t frame_count() const { return frame_count_; }

    // Per-frame services, created on first use.
    template <class S>
    S& service()
    {
        auto it = services_.find(std::type_index(typeid(S)));
        if (it != services_.end()) return static_cast<S&>(*it->second);
        auto s = std::make_unique<S>(*this);
        S& ref = *s;
        add_service(std::type_index(typeid(S)), std::move(s));
        return ref;
    }
    template <class S>
    S* find_service() const
    {
        auto it = services_.find(std::type_index(typeid(S)));
        return it == services_.end() ? nullptr : static_cast<S*>(it->second.get());
    }

    // Emitted at the start of every frame (next-frame waits resume here).
    Signal<> process_frame_started;
    // Emitted for every node that enters the tree.
    Signal<Node*> node_added;
    // Emitted when the program's window comes back to the foreground (focus regained, restored).
    Signal<> application_resumed;

private:
    friend class Node;
    void add_service(std::type_index t, std::unique_ptr<FrameService> s);
    void node_entered(Node* n);
    void node_exiting(Node* n);
    void set_processing(Node* n, bool on);
    void flush_deferred();
    void flush_deletes();
    void apply_scene_change();

    std::unique_ptr<Node> root_;
    Weak<Node> current_scene_;
    std::map<std::string, SceneFactory> factories_;
    std::string pending_scene_;
    bool scene_change_pending_ = false;

    struct Deferred
    {
        std::function<void()> fn;
        bool bound = false;
        std::shared_ptr<detail::Life> life;
    };
    std::vector<Deferred> deferred_;
    std::vector<Weak<Node>> delete_queue_;
    std::vector<Node*> processing_;
    bool processing_dirty_ = false;

    std::map<std::type_index, std::unique_ptr<FrameService>> services_;
    std::vector<FrameService*> service_order_;

    double process_time_ = 0.0;
    std::uint64_t frame_count_ = 0;
    std::uint64_t last_ticks_ = 0;
    bool have_last_ticks_ = false;
    bool quit_requested_ = false;
    int exit_code_ = 0;
    SceneTree* previous_current_ = nullptr;
};

} // namespace motor
