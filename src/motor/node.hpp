// Nodes of the scene tree: names, parent and children, processing, freeing, and things a node owns.
#pragma once

#include "motor/object.hpp"
#include "motor/signal.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

class SceneTree;
class Variant;
class Dictionary;
struct InputEvent;

namespace detail {
// Something that dies with its owner node (a detached coroutine, a timer, a tween). The node destroys what it
// owns before its children.
struct Owned
{
    virtual ~Owned() = default;
    // Owned things that finished on their own may be dropped early.
    virtual bool finished() const { return false; }
};
} // namespace detail

class Node : public Object
{
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& name() const { return name_; }
    // A name taken by a sibling is made unique by a number ("KATMAN" -> "KATMAN2").
    void set_name(std::string name);

    Node* parent() const { return parent_; }
    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }

    // Children. The parent owns them; add_child returns the raw pointer for convenience.
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... A>
    T* add(A&&... args)
    {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        add_child(std::move(c));
        return raw;
    }
    std::unique_ptr<Node> remove_child(Node* child);
    int child_count() const { return static_cast<int>(children_.size()); }
    Node* child(int i) const { return (i >= 0 && i < child_count()) ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    int index() const;
    void move_child(Node* child, int to_index);
    bool is_ancestor_of(const Node* n) const;

    // Lookup by exact name among the children (or the whole subtree), and by path "A/B/C", ".." and "/root/...".
    Node* find_child(std::string_view name, bool recursive = true) const;
    Node* get_node(std::string_view path) const;
    bool has_node(std::string_view path) const { return get_node(path) != nullptr; }
    template <class T>
    T* get_node_as(std::string_view path) const
    {
        return dynamic_cast<T*>(get_node(path));
    }
    template <class T>
    T* find_child_as(std::string_view name, bool recursive = true) const
    {
        return dynamic_cast<T*>(find_child(name, recursive));
    }
    std::string path() const;

    // Freeing. queue_free() frees after the current frame's work; free() now. A node without a parent that is
    // freed must not be owned by anyone else (free() deletes it).
    void queue_free();
    bool is_queued_for_deletion() const { return queued_for_deletion_; }
    void free();

    // Metadata (string keys to values).
    void set_meta(const std::string& key, const Variant& value);
    Variant get_meta(const std::string& key, const Variant& def) const;
    Variant get_meta(const std::string& key) const;
    bool has_meta(const std::string& key) const;
    void remove_meta(const std::string& key);

    // Per-frame processing: _process(delta) runs each frame while enabled and inside the tree.
    void set_process(bool on);
    bool is_processing() const { return processing_; }

    // Keeps `thing` alive until this node dies; it is destroyed before the children.
    void own(std::unique_ptr<detail::Owned> thing);
    std::size_t owned_count() const { return owned_.size(); }

    // Lets subclasses answer input routed to them by the GUI (default: nothing).
    virtual void _input(InputEvent&) {}

    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> ready;

protected:
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double) {}
    // Called when a child is added or removed, so containers can lay out again.
    virtual void _children_changed() {}

private:
    friend class SceneTree;
    void propagate_enter(SceneTree* t);
    void propagate_ready();
    void propagate_exit();
    std::string unique_child_name(const std::string& wanted, const Node* except) const;

    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<detail::Owned>> owned_;
    std::unique_ptr<Dictionary, void (*)(Dictionary*)> meta_{nullptr, nullptr};
    bool processing_ = false;
    bool ready_done_ = false;
    bool queued_for_deletion_ = false;
    bool freeing_ = false;
};

} // namespace motor
