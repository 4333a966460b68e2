// The GUI input service: routes pointer, key and text events to controls in draw order, hover, capture
// and focus, and offers what no control took to the nodes' _input.
#pragma once

#include "motor/control.hpp"
#include "motor/input_event.hpp"
#include "motor/scene_tree.hpp"

#include <deque>
#include <functional>
#include <map>
#include <vector>

namespace motor {

// Every canvas item under `root` in draw order, back to front: effective z-index first, then tree order
// (a parent before its children, earlier siblings before later ones). Hidden items and their subtrees
// are left out.
std::vector<CanvasItem*> draw_order(Node* root);

class Gui final : public FrameService
{
public:
    explicit Gui(SceneTree& tree);
    ~Gui() override;

    // Queued events are dispatched at the start of the frame's services (phase 0), in order.
    void push_event(InputEvent e);
    std::size_t pending_events() const { return queue_.size(); }
    // Routes one event now; true if something consumed it (a filter, a control, or a node's _input).
    bool dispatch(InputEvent e);

    // A handler that hears every event before any control does (a map's pinch and taps), while `owner`
    // is inside this tree, in the order the handlers were added. An event it accepts reaches no control
    // and no _input; the fingers and the mouse position are still kept, and a held pointer it takes the
    // release of is let go. Dropped when the owner dies.
    void add_input_filter(Node* owner, std::function<void(InputEvent&)> handler);

    void process(double delta) override;
    int phase() const override { return 0; }

    // The controls that can take a pointer event at `p`, topmost first, ending with the first one whose
    // filter is Stop (visible, not Ignore, inside every clipping ancestor).
    std::vector<Control*> controls_at(Vec2 p) const;
    // The topmost of them, or null.
    Control* control_at(Vec2 p) const;

    Control* focus_owner() const;
    void set_focus(Control* c);
    void release_focus();
    // Moves the focus to the next (or previous) control that takes focus, in tree order.
    void focus_next(bool backwards = false);

    // Controls under the mouse (topmost first).
    std::vector<Control*> hovered() const;
    // The control a held pointer sends its events to, or null.
    Control* capturer(int pointer_id) const;
    // Moves a held pointer to `c` (the old holder hears pointer_capture_lost).
    void capture_pointer(int pointer_id, Control* c);
    Vec2 mouse_position() const { return mouse_position_; }
    // Fingers down now and where they are (pinch handling reads these).
    const std::map<int, Vec2>& touches() const { return touches_; }

    // Elapsed time the caret blink and double clicks go by.
    double time() const { return time_; }

private:
    // Offers `e` to the filters; true when one accepted it.
    bool run_filters(InputEvent& e);
    // What the Gui keeps of an event no control saw: fingers, mouse position, the end of a hold.
    void note_filtered(const InputEvent& e);
    void route_pointer(InputEvent& e);
    void route_wheel(InputEvent& e);
    void route_focus(InputEvent& e);
    void offer_unhandled(InputEvent& e);
    void update_hover(Vec2 p);
    void focus_on_press(Vec2 p);
    // Offers `e` to `c` (signal, then virtual); false if `c` died meanwhile.
    bool deliver(Control* c, InputEvent& e);
    // Lets ancestors of `target` take the pointer; returns who gets the event.
    Control* intercept(Control* target, InputEvent& e);
    bool usable(const Control* c) const;

    SceneTree& tree_;
    struct Filter
    {
        Weak<Node> owner;
        std::function<void(InputEvent&)> handler;
    };
    std::vector<Filter> filters_;
    std::deque<InputEvent> queue_;
    std::map<int, Weak<Control>> capture_;
    std::vector<Weak<Control>> hovered_;
    Weak<Control> focus_;
    std::map<int, Vec2> touches_;
    Vec2 mouse_position_;
    bool mouse_seen_ = false;
    double time_ = 0.0;
};

} // namespace motor
