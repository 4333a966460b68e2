// GUI input routing: picking in draw order, hover, pointer capture, focus, and unhandled input for nodes.
#include "motor/gui.hpp"

#include <algorithm>

namespace motor {

namespace {
// Routes input to controls and then to plain nodes. Events enter through push_event() and
// process(), or directly through dispatch(), which tries the filters, then the pointer, wheel or
// focus route, and last the nodes' _input while nothing has consumed the event. Picking is the
// draw order read backwards, so the control drawn last is asked first. Handlers may free controls
// or change the tree in the middle of an event, so the routes hold Weak references and test them
// again after each call out. The capture, hover and focus records are updated before the matching
// signals go out.
struct Ordered
{
    int z;
    std::size_t seq;
    CanvasItem* item;
};

// Walks the tree parent first and records the effective z of each visible canvas item. A relative
// z_index adds to the parent's: under a parent at 2, an index of 3 gives 5, while an absolute 3
// stays 3. A node that is no canvas item passes its parent's z on unchanged.
void collect(Node* n, int parent_z, std::vector<Ordered>& out)
{
    int z = parent_z;
    if (auto* ci = dynamic_cast<CanvasItem*>(n)) {
        // Returning here skips the children too, so a hidden item hides its whole subtree from
        // drawing and picking.
        if (!ci->is_visible())
            return;
        z = ci->z_as_relative() ? parent_z + ci->z_index() : ci->z_index();
        out.push_back({z, out.size(), ci});
    }
    for (auto& c : n->children())
        collect(c.get(), z, out);
}

// Lists the subtree parent first, hidden nodes included. The references are weak because callers
// run handlers while walking the list.
void collect_nodes(Node* n, std::vector<Weak<Node>>& out)
{
    out.emplace_back(n);
    for (auto& c : n->children())
        collect_nodes(c.get(), out);
}
} // namespace

std::vector<CanvasItem*> draw_order(Node* root)
{
    std::vector<Ordered> items;
    if (root)
        collect(root, 0, items);
    // The sort must be stable: items of equal z keep their tree order. With z values 0, 5, 0 the
    // result is first, third, second.
    std::stable_sort(items.begin(), items.end(),
                     [](const Ordered& a, const Ordered& b) { return a.z < b.z; });
    std::vector<CanvasItem*> out;
    out.reserve(items.size());
    for (auto& o : items)
        out.push_back(o.item);
    return out;
}

Gui::Gui(SceneTree& tree) : tree_(tree) {}

Gui::~Gui() = default;

void Gui::push_event(InputEvent e)
{
    queue_.push_back(std::move(e));
}

void Gui::process(double delta)
{
    time_ += delta;
    // Events queued by handlers run in the next frame, so a handler cannot keep this loop going.
    std::deque<InputEvent> batch;
    // Swapping empties the queue before the first handler runs, so events pushed meanwhile land in
    // the fresh queue and not in the batch being walked.
    batch.swap(queue_);
    for (auto& e : batch)
        dispatch(std::move(e));
    // Screens change under a still mouse: hover follows what is under it now, not only on motion.
    if (mouse_seen_)
        update_hover(mouse_position_);
}

// The test repeated before a control is handed an event: not null, still in this Gui's tree, and
// visible together with its ancestors.
bool Gui::usable(const Control* c) const
{
    return c && c->tree() == &tree_ && c->is_visible_in_tree();
}

std::vector<Control*> Gui::controls_at(Vec2 p) const
{
    std::vector<Control*> out;
    std::vector<CanvasItem*> order = draw_order(tree_.root());
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        // Canvas items that are not controls, and controls set to Ignore, neither receive the
        // pointer nor block what lies behind them.
        auto* c = dynamic_cast<Control*>(*it);
        if (!c || c->mouse_filter() == MouseFilter::Ignore)
            continue;
        if (!c->has_global_point(p) || !c->is_point_unclipped(p))
            continue;
        out.push_back(c);
        // The Stop control is itself part of the list; what lies behind it is not.
        if (c->mouse_filter() == MouseFilter::Stop)
            break;
    }
    return out;
}

Control* Gui::control_at(Vec2 p) const
{
    auto list = controls_at(p);
    return list.empty() ? nullptr : list.front();
}

bool Gui::deliver(Control* c, InputEvent& e)
{
    // A handler of the signal may free the control, so it is checked before the virtual call and
    // again for the result.
    Weak<Control> w(c);
    c->gui_event.emit(e);
    if (!w)
        return false;
    if (!e.consumed)
        c->gui_input(e);
    return static_cast<bool>(w);
}

// Asks the target's ancestors, nearest first, whether they want the pointer, as a scrolling
// container might once a press turns into a drag. The first to accept gets the event in place of
// the target, and takes over the hold if there is one. Null means the one who should get the event
// died during the calls.
Control* Gui::intercept(Control* target, InputEvent& e)
{
    std::vector<Weak<Control>> ancestors;
    for (CanvasItem* p = target->parent_item(); p; p = p->parent_item())
        if (auto* c = dynamic_cast<Control*>(p))
            ancestors.emplace_back(c);
    Weak<Control> t(target);
    int id = e.pointer_id();
    for (auto& w : ancestors) {
        Control* a = w.get();
        if (!a || !usable(a))
            continue;
        if (!a->intercept_pointer(e)) {
            if (!t)
                return nullptr;
            continue;
        }
        if (!w)
            return nullptr;
        bool held = capture_.count(id) != 0;
        // A release must not leave a new hold behind, since no later event would end it.
        bool ends = e.is_pointer_press() && !e.pressed;
        if (Control* old = t.get(); old && held && capture_[id].get() == old) {
            // The map names the new holder before the old one is told, so a handler that asks
            // capturer() sees the current state.
            capture_[id] = Weak<Control>(a);
            old->pointer_capture_lost(id);
        } else if (held && !ends) {
            capture_[id] = Weak<Control>(a);
        }
        // Read through the weak reference again, because pointer_capture_lost may have freed the
        // ancestor.
        return w.get();
    }
    return t.get();
}

// A held pointer goes straight to its holder, wherever it is now. Otherwise the controls under the
// point are asked from the top down until one consumes the event or has the Stop filter.
void Gui::route_pointer(InputEvent& e)
{
    int id = e.pointer_id();
    bool is_press = e.is_pointer_press() && e.pressed;
    bool is_release = e.is_pointer_press() && !e.pressed;

    auto held = capture_.find(id);
    if (held != capture_.end()) {
        // A copy, because the map entry may be erased while the control is still needed.
        Weak<Control> w = held->second;
        Control* c = w.get();
        if (c && !usable(c)) {
            // Hidden or taken out of the tree while held: it loses the pointer.
            capture_.erase(id);
            c->pointer_capture_lost(id);
            c = nullptr;
        }
        if (c) {
            // The hold ends before the release is delivered, so the handler already finds the
            // pointer free.
            if (is_release)
                capture_.erase(id);
            Control* target = intercept(c, e);
            if (target)
                deliver(target, e);
            // A held pointer's events belong to its holder alone.
            e.consumed = true;
            return;
        }
        // The holder died or became unusable: forget it and pick afresh, as for a pointer nobody
        // holds.
        capture_.erase(id);
    }

    std::vector<Weak<Control>> list;
    for (Control* c : controls_at(e.position))
        list.emplace_back(c);
    for (auto& w : list) {
        Control* c = w.get();
        if (!c || !usable(c))
            continue;
        // Read before delivery, since the control may be gone afterwards.
        MouseFilter filter = c->mouse_filter();
        Control* target = intercept(c, e);
        if (!target)
            continue;
        Weak<Control> tw(target);
        deliver(target, e);
        bool stops = e.consumed || filter == MouseFilter::Stop;
        // Whoever received a press that stops here holds the pointer, so it hears later moves and
        // the release even outside its own area. If an ancestor intercepted, the ancestor becomes
        // the holder.
        if (is_press && stops && tw && usable(tw.get()))
            capture_[id] = tw;
        // A Stop control ends the route even when it ignored the event, and marking it consumed
        // keeps it from the nodes' _input.
        if (stops) {
            e.consumed = true;
            return;
        }
    }
}

// The wheel neither uses nor creates a hold: it goes to what is under the point, from the top
// down.
void Gui::route_wheel(InputEvent& e)
{
    std::vector<Weak<Control>> list;
    for (Control* c : controls_at(e.position))
        list.emplace_back(c);
    for (auto& w : list) {
        Control* c = w.get();
        if (!c || !usable(c))
            continue;
        MouseFilter filter = c->mouse_filter();
        // Collected before delivery, because a handler may free the control or move it to another
        // parent.
        std::vector<Weak<Control>> ancestors;
        for (CanvasItem* p = c->parent_item(); p; p = p->parent_item())
            if (auto* a = dynamic_cast<Control*>(p))
                ancestors.emplace_back(a);
        deliver(c, e);
        if (e.consumed)
            return;
        if (filter == MouseFilter::Stop) {
            // A control that stops the wheel without using it leaves it to what holds it (a scroll view
            // behind a list of buttons).
            for (auto& aw : ancestors) {
                Control* a = aw.get();
                if (!a || !usable(a))
                    continue;
                deliver(a, e);
                if (e.consumed)
                    return;
            }
            e.consumed = true;
            return;
        }
    }
}

// With no usable focus owner the event is left unconsumed, Tab included, and dispatch() offers it
// to the nodes.
void Gui::route_focus(InputEvent& e)
{
    Control* f = focus_owner();
    if (!f)
        return;
    // The focused control first, then its ancestors (a dialog hears Escape from its focused button).
    std::vector<Weak<Control>> chain;
    for (CanvasItem* p = f; p; p = p->parent_item())
        if (auto* c = dynamic_cast<Control*>(p))
            chain.emplace_back(c);
    for (auto& w : chain) {
        Control* c = w.get();
        if (!c || !usable(c))
            continue;
        deliver(c, e);
        if (e.consumed)
            return;
    }
    // Tab moves the focus only after the whole chain declined it, so a control can keep Tab for
    // itself. Shift reverses the direction.
    if (e.kind == InputKind::Key && e.pressed && e.key == Key::Tab) {
        focus_next(e.shift);
        e.accept();
    }
}

void Gui::offer_unhandled(InputEvent& e)
{
    // Later and deeper nodes first: what is drawn on top hears it first.
    std::vector<Weak<Node>> nodes;
    collect_nodes(tree_.root(), nodes);
    // For a root holding A (with child B) and then C, the order is C, B, A, root.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        Node* n = it->get();
        if (!n || n->tree() != &tree_)
            continue;
        n->_input(e);
        if (e.consumed)
            return;
    }
}

// Compares the old and new sets under the mouse and signals just the differences: going from A, B
// to B, C, A hears the exit, C the entry and B nothing.
void Gui::update_hover(Vec2 p)
{
    std::vector<Control*> now = controls_at(p);
    std::vector<Weak<Control>> left, entered;
    for (auto& w : hovered_)
        if (Control* c = w.get(); c && std::find(now.begin(), now.end(), c) == now.end())
            left.push_back(w);
    for (Control* c : now) {
        bool was = std::any_of(hovered_.begin(), hovered_.end(),
                               [c](const Weak<Control>& w) { return w.get() == c; });
        if (!was)
            entered.emplace_back(c);
    }
    // The new set is stored before any signal, so handlers that call hovered() see it. Exits are
    // sent before entries.
    hovered_.clear();
    for (Control* c : now)
        hovered_.emplace_back(c);
    for (auto& w : left)
        if (Control* c = w.get()) {
            c->hovered_ = false;
            c->queue_redraw();
            c->mouse_exited.emit();
        }
    for (auto& w : entered)
        if (Control* c = w.get()) {
            c->hovered_ = true;
            c->queue_redraw();
            c->mouse_entered.emit();
        }
}

void Gui::focus_on_press(Vec2 p)
{
    // A press moves the focus to what takes it, or away from everything.
    Control* top = control_at(p);
    // The topmost control decides alone; a focusable one behind it is not considered. If the top
    // takes no focus but sits inside the focused control, the focus stays where it is.
    if (top && top->focus_mode() != FocusMode::None)
        set_focus(top);
    else if (Control* f = focus_owner(); f && f != top && !f->is_ancestor_of(top))
        release_focus();
}

void Gui::add_input_filter(Node* owner, std::function<void(InputEvent&)> handler)
{
    if (owner && handler)
        filters_.push_back({Weak<Node>(owner), std::move(handler)});
}

// Filters run in the order they were added, and the first to consume the event ends the walk. One
// whose owner is alive but outside the tree is skipped and kept for its return.
bool Gui::run_filters(InputEvent& e)
{
    std::erase_if(filters_, [](const Filter& f) { return !f.owner; });
    // A handler may add filters or free owners: walk a copy of the owners' list.
    std::vector<Filter> now = filters_;
    for (Filter& f : now) {
        Node* n = f.owner.get();
        if (!n || n->tree() != &tree_)
            continue;
        f.handler(e);
        if (e.consumed)
            return true;
    }
    return false;
}

// Repeats the bookkeeping dispatch() does itself for unfiltered events; the two must stay in step.
// Hover is not touched here: process() brings it up to date after its batch.
void Gui::note_filtered(const InputEvent& e)
{
    switch (e.kind) {
    case InputKind::MouseButton:
    case InputKind::MouseMotion:
        mouse_position_ = e.position;
        mouse_seen_ = true;
        break;
    case InputKind::Touch:
        if (e.pressed)
            touches_[e.finger] = e.position;
        else
            touches_.erase(e.finger);
        break;
    case InputKind::Drag:
        touches_[e.finger] = e.position;
        break;
    default:
        break;
    }
    // The control holding this pointer never hears its release: it lets go now.
    if (e.is_pointer_press() && !e.pressed) {
        auto held = capture_.find(e.pointer_id());
        if (held != capture_.end()) {
            Weak<Control> w = held->second;
            // Erased before the call, so the control already finds the pointer free when it hears
            // of the loss.
            capture_.erase(held);
            if (Control* c = w.get())
                c->pointer_capture_lost(e.pointer_id());
        }
    }
}

bool Gui::dispatch(InputEvent e)
{
    if (!filters_.empty() && run_filters(e)) {
        note_filtered(e);
        return true;
    }
    switch (e.kind) {
    case InputKind::MouseButton:
    case InputKind::MouseMotion:
        mouse_position_ = e.position;
        mouse_seen_ = true;
        // Hover comes before routing, so a control hears mouse_entered before the press that
        // arrives with it.
        update_hover(e.position);
        // The focus moves before the press is delivered, so the pressed control already has it in
        // its handler. Other mouse buttons leave the focus alone.
        if (e.kind == InputKind::MouseButton && e.pressed && e.button == MouseButton::Left)
            focus_on_press(e.position);
        route_pointer(e);
        break;
    case InputKind::Touch:
        if (e.pressed) {
            touches_[e.finger] = e.position;
            focus_on_press(e.position);
        } else {
            // The finger is removed before routing: while a release is handled, touches() holds
            // just the fingers still down.
            touches_.erase(e.finger);
        }
        route_pointer(e);
        break;
    case InputKind::Drag:
        touches_[e.finger] = e.position;
        route_pointer(e);
        break;
    case InputKind::MouseWheel:
        route_wheel(e);
        break;
    case InputKind::Key:
    case InputKind::TextInput:
        route_focus(e);
        break;
    }
    if (!e.consumed)
        offer_unhandled(e);
    return e.consumed;
}

// A focused control that is hidden reads as null here but is not forgotten; it owns the focus
// again once visible, unless the focus moved meanwhile.
Control* Gui::focus_owner() const
{
    Control* f = focus_.get();
    return usable(f) ? f : nullptr;
}

// Null or an unusable control changes nothing; use release_focus() to clear the focus.
void Gui::set_focus(Control* c)
{
    if (!c || !usable(c))
        return;
    // Taken from the raw reference and not from focus_owner(), so that a hidden old owner also
    // loses its flag and hears focus_exited.
    Control* old = focus_.get();
    if (old == c)
        return;
    Weak<Control> nw(c);
    focus_ = nw;
    if (old) {
        old->has_focus_ = false;
        old->queue_redraw();
        old->focus_exited.emit();
    }
    // The old owner's handler may have moved the focus elsewhere or freed the new one.
    if (Control* n = nw.get(); n && focus_.get() == n) {
        n->has_focus_ = true;
        n->queue_redraw();
        n->focus_entered.emit();
    }
}

void Gui::release_focus()
{
    Control* old = focus_.get();
    // Cleared before the signal, so a handler may set a new focus without it being wiped
    // afterwards.
    focus_.reset();
    if (old) {
        old->has_focus_ = false;
        old->queue_redraw();
        old->focus_exited.emit();
    }
}

// Builds the ring anew on each call from the usable controls whose mode is FocusMode::All, in tree
// order.
void Gui::focus_next(bool backwards)
{
    std::vector<Control*> ring;
    std::vector<Weak<Node>> nodes;
    collect_nodes(tree_.root(), nodes);
    for (auto& w : nodes)
        if (auto* c = dynamic_cast<Control*>(w.get()); c && c->focus_mode() == FocusMode::All && usable(c))
            ring.push_back(c);
    if (ring.empty())
        return;
    auto at = std::find(ring.begin(), ring.end(), focus_owner());
    std::size_t i = 0;
    if (at != ring.end()) {
        std::size_t k = static_cast<std::size_t>(at - ring.begin());
        // Wraps at both ends. With three controls, backwards from 0 gives (0 + 3 - 1) % 3 = 2, and
        // forwards from 2 gives 0. Adding the size first keeps the unsigned value from going below
        // zero.
        i = backwards ? (k + ring.size() - 1) % ring.size() : (k + 1) % ring.size();
    } else if (backwards) {
        // Without a current owner, going backwards starts at the last control and going forwards
        // at the first.
        i = ring.size() - 1;
    }
    set_focus(ring[i]);
}

std::vector<Control*> Gui::hovered() const
{
    std::vector<Control*> out;
    for (auto& w : hovered_)
        if (Control* c = w.get())
            out.push_back(c);
    return out;
}

Control* Gui::capturer(int pointer_id) const
{
    auto it = capture_.find(pointer_id);
    // Also null when the entry remains but its control has died.
    return it == capture_.end() ? nullptr : it->second.get();
}

// A null `c` just ends the hold. The map changes before the old holder is told, so its handler
// sees the new state.
void Gui::capture_pointer(int pointer_id, Control* c)
{
    Control* old = capturer(pointer_id);
    if (old == c)
        return;
    if (c)
        capture_[pointer_id] = Weak<Control>(c);
    else
        capture_.erase(pointer_id);
    if (old)
        old->pointer_capture_lost(pointer_id);
}

} // namespace motor
