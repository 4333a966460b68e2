// Node tree bookkeeping: children, names, lookup, enter/exit/ready order and freeing.
#include "motor/node.hpp"

#include "motor/scene_tree.hpp"

#include <algorithm>

namespace motor {

// Maintains a tree in which each parent owns its children, keeps sibling names distinct so that
// paths can find them, and carries nodes into and out of a SceneTree. add_child links a node, then
// runs the enter pass over its subtree and after that the ready pass; remove_child runs the exit
// pass and hands ownership back. Enter goes from parent to children, while ready and exit reach
// the children first. Handlers run in the middle of these passes and may change the tree, so the
// loops go by index and check state again.
Node::Node(std::string name) : name_(name.empty() ? std::string("Node") : std::move(name)) {}

Node::~Node()
{
    mark_dead();
    // From here on add_child, queue_free and free do nothing on this node, so code run during the
    // teardown cannot add to it or delete it twice.
    freeing_ = true;
    if (tree_) {
        // Destroyed while still in the tree (the tree itself is going): leave it quietly.
        tree_->node_exiting(this);
        tree_ = nullptr;
    }
    // What the node owns may point at its children: it goes first, newest first.
    while (!owned_.empty()) {
        // Taken out of the list before it is destroyed, so its destructor never meets a half-dead
        // entry in owned_.
        auto last = std::move(owned_.back());
        owned_.pop_back();
        last.reset();
    }
    while (!children_.empty()) {
        auto last = std::move(children_.back());
        children_.pop_back();
        last->parent_ = nullptr;
        last.reset();
    }
}

// Numbering starts at 2: with "Enemy" and "Enemy2" taken, "Enemy" becomes "Enemy3". `except` lets
// a node being renamed keep its own name.
std::string Node::unique_child_name(const std::string& wanted, const Node* except) const
{
    auto taken = [&](const std::string& n) {
        for (auto& c : children_)
            if (c.get() != except && c->name_ == n) return true;
        return false;
    };
    if (!taken(wanted)) return wanted;
    for (int i = 2;; ++i) {
        std::string candidate = wanted + std::to_string(i);
        if (!taken(candidate)) return candidate;
    }
}

void Node::set_name(std::string name)
{
    if (name.empty()) name = "Node";
    name_ = parent_ ? parent_->unique_child_name(name, this) : std::move(name);
}

Node* Node::add_child(std::unique_ptr<Node> child)
{
    // When this node is already being freed, the child passed in is destroyed along with the
    // argument.
    if (!child || child->parent_ || freeing_) return nullptr;
    Node* raw = child.get();
    raw->name_ = unique_child_name(raw->name_, nullptr);
    raw->parent_ = this;
    children_.push_back(std::move(child));
    _children_changed();
    if (tree_) {
        // The whole subtree enters before any of it becomes ready, so _ready can count on its
        // descendants being in the tree.
        raw->propagate_enter(tree_);
        raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child)
{
    if (!child || child->parent_ != this) return nullptr;
    // The exit pass runs while the child is still linked, so its handlers can use the parent and
    // path. They may also alter children_, which is why the position is looked up only afterwards.
    if (child->tree_) child->propagate_exit();
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    if (!freeing_) _children_changed();
    return out;
}

int Node::index() const
{
    if (!parent_) return -1;
    auto& sib = parent_->children_;
    for (std::size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::move_child(Node* child, int to_index)
{
    if (!child || child->parent_ != this) return;
    int from = child->index();
    int n = child_count();
    // Negative indices count from the end: with four children, -1 means 3.
    if (to_index < 0) to_index += n;
    to_index = std::clamp(to_index, 0, n - 1);
    if (from == to_index) return;
    auto moving = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index is the final position, as the child is taken out first: moving a to 2 in a, b, c,
    // d gives b, c, a, d.
    children_.insert(children_.begin() + to_index, std::move(moving));
    _children_changed();
}

bool Node::is_ancestor_of(const Node* n) const
{
    for (const Node* p = n ? n->parent_ : nullptr; p; p = p->parent_)
        if (p == this) return true;
    return false;
}

// All direct children are checked before going deeper, so a direct child wins over a namesake
// inside an earlier sibling.
Node* Node::find_child(std::string_view name, bool recursive) const
{
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive)
        for (auto& c : children_)
            if (Node* f = c->find_child(name, true)) return f;
    return nullptr;
}

// An empty path gives this node, and empty or "." parts are skipped, so "a//b" equals "a/b". Going
// above the root with ".." gives null.
Node* Node::get_node(std::string_view path) const
{
    const Node* at = this;
    if (!path.empty() && path.front() == '/') {
        while (at->parent_) at = at->parent_;
        path.remove_prefix(1);
        // "/root/..." names the root itself first.
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        if (first != at->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            at = at->parent_;
        } else {
            const Node* next = nullptr;
            for (auto& c : at->children_)
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            at = next;
        }
        if (!at) return nullptr;
    }
    return const_cast<Node*>(at);
}

std::string Node::path() const
{
    if (!parent_) return "/" + name_;
    return parent_->path() + "/" + name_;
}

// Without a tree to queue on, the node is freed at once, so callers must not use it after this
// call.
void Node::queue_free()
{
    if (queued_for_deletion_ || freeing_) return;
    queued_for_deletion_ = true;
    if (SceneTree* t = tree_ ? tree_ : SceneTree::current()) {
        t->queue_delete(this);
    } else {
        free();
    }
}

// A node with a parent is destroyed through the pointer remove_child returns. One without deletes
// itself, so it must come from new and no unique_ptr may still hold it.
void Node::free()
{
    if (freeing_) return;
    if (parent_) {
        std::unique_ptr<Node> self = parent_->remove_child(this);
        self.reset();
    } else {
        if (tree_) propagate_exit();
        delete this;
    }
}

void Node::set_process(bool on)
{
    if (processing_ == on) return;
    processing_ = on;
    if (tree_) tree_->set_processing(this, on);
}

void Node::own(std::unique_ptr<detail::Owned> thing)
{
    if (!thing) return;
    // Drop what already finished so long-lived nodes do not collect dead entries.
    if (owned_.size() >= 16)
        std::erase_if(owned_, [](const std::unique_ptr<detail::Owned>& o) { return o->finished(); });
    owned_.push_back(std::move(thing));
}

void Node::propagate_enter(SceneTree* t)
{
    tree_ = t;
    t->node_entered(this);
    _enter_tree();
    // tree_ is already set, so a child added by a handler enters through add_child at once; the
    // check below skips it.
    tree_entered.emit();
    // Children may be added or freed by the handlers above: walk by index and re-check.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (!children_[i]->tree_) children_[i]->propagate_enter(t);
}

void Node::propagate_ready()
{
    // A handler may free this node, so the weak reference is tested before members are touched
    // again.
    Weak<Node> self(this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
        Node* c = children_[i].get();
        if (c->tree_ && !c->ready_done_) c->propagate_ready();
        if (!self) return;
    }
    if (!tree_ || ready_done_) return;
    // Set before the call, so a nested ready pass cannot run _ready a second time.
    ready_done_ = true;
    _ready();
    if (self) ready.emit();
}

void Node::propagate_exit()
{
    // Children leave first, then the node itself.
    for (std::size_t i = children_.size(); i-- > 0;)
        if (i < children_.size() && children_[i]->tree_) children_[i]->propagate_exit();
    if (!tree_) return;
    _exit_tree();
    tree_exiting.emit();
    // tree_ is cleared last so that exit handlers can still reach the tree; it is tested again
    // because one of them may already have taken the node out.
    if (tree_) tree_->node_exiting(this);
    tree_ = nullptr;
}

} // namespace motor
