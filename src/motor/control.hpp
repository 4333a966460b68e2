// The base of every GUI control: a rectangle on the canvas with a size, a pivot, a mouse filter and focus.
#pragma once

#include "motor/canvas_item.hpp"

namespace motor {

struct InputEvent;
class Gui;

enum class MouseFilter {
    Stop,   // takes the event and stops it
    Pass,   // takes the event and lets it go on to the controls below
    Ignore, // never receives pointer events
};

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// Whether a click or Tab gives the control the keyboard focus.
enum class FocusMode { None, Click, All };

// Direction in which a control's own content (text, icon order) runs; Inherited asks the parent control.
enum class LayoutDirection { Inherited, LTR, RTL };

// How a container sizes a child along one axis.
enum SizeFlags : unsigned {
    SIZE_SHRINK_BEGIN = 0,
    SIZE_FILL = 1,
    SIZE_EXPAND = 2,
    SIZE_EXPAND_FILL = SIZE_FILL | SIZE_EXPAND,
    SIZE_SHRINK_CENTER = 4,
    SIZE_SHRINK_END = 8,
};

class Control : public CanvasItem
{
public:
    explicit Control(std::string name = "Control") : CanvasItem(std::move(name)) {}

    Vec2 size() const { return size_; }
    virtual void set_size(Vec2 s);
    Rect2 rect() const { return {position_, size_}; }
    void set_rect(Rect2 r)
    {
        set_position(r.position);
        set_size(r.size);
    }
    // The rectangle on the canvas (position and size through every ancestor's scale).
    Rect2 global_rect() const;
    // The centre of the rectangle on the canvas.
    Vec2 global_center() const { return to_global(size_ * 0.5); }

    Vec2 custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(Vec2 s);
    // What the control needs at least: its own content or the custom minimum, whichever is larger.
    virtual Vec2 minimum_size() const;
    Vec2 combined_minimum_size() const;

    Vec2 pivot_offset() const { return pivot_offset_; }
    void set_pivot_offset(Vec2 p)
    {
        pivot_offset_ = p;
        queue_redraw();
    }

    MouseFilter mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter f) { mouse_filter_ = f; }

    // Children outside the rectangle are cut off when drawing (and cannot be picked there).
    bool clip_contents() const { return clip_contents_; }
    void set_clip_contents(bool c)
    {
        clip_contents_ = c;
        queue_redraw();
    }

    // A point on the canvas inside this control's rectangle.
    bool has_global_point(Vec2 p) const;

    // A top-level control (pop-ups, dialogs) is placed in canvas coordinates whatever its parents' positions
    // and scales, and its ancestors' clip_contents cut neither its drawing nor its hit area. Give it an
    // absolute z-index (set_z_as_relative(false)) so it draws above the screen it belongs to.
    bool is_top_level() const { return top_level_; }
    void set_top_level(bool t)
    {
        top_level_ = t;
        queue_redraw();
    }
    Vec2 to_global(Vec2 local) const override;
    Vec2 to_local(Vec2 global) const override;
    // Whether `p` (canvas) is inside every clip_contents ancestor up to the nearest top-level control.
    bool is_point_unclipped(Vec2 p) const;

    // Sizing inside containers (SizeFlags bits).
    unsigned h_size_flags() const { return h_size_flags_; }
    unsigned v_size_flags() const { return v_size_flags_; }
    void set_h_size_flags(unsigned f);
    void set_v_size_flags(unsigned f);

    LayoutDirection layout_direction() const { return layout_direction_; }
    void set_layout_direction(LayoutDirection d);
    // The direction in force: the first explicit one up the control chain, left-to-right at the top.
    bool is_layout_rtl() const;

    // Keyboard focus, kept by the tree's Gui service.
    FocusMode focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode m) { focus_mode_ = m; }
    bool has_focus() const { return has_focus_; }
    void grab_focus();
    void release_focus();

    // The mouse pointer is over this control (and nothing that stops events covers it).
    bool is_hovered() const { return hovered_; }

    // Events the Gui routes here. The signal runs first (handlers may accept() the event); the virtual
    // gui_input runs after it unless the event was consumed or the control died.
    virtual void gui_input(InputEvent&) {}
    // Offered every pointer event meant for a descendant, nearest ancestor first; returning true takes the
    // pointer away from the descendant (scroll containers start a drag this way).
    virtual bool intercept_pointer(const InputEvent&) { return false; }
    // The Gui no longer sends this pointer's events here (another control took it, or it was hidden).
    virtual void pointer_capture_lost(int /*pointer_id*/) {}

    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<InputEvent&> gui_event;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;

protected:
    Vec2 pivot() const override { return pivot_offset_; }
    void notify_minimum_size_changed();
    // The tree's Gui service, or null outside a tree.
    Gui* gui() const;

    Vec2 size_;

private:
    friend class Gui;

    Vec2 custom_minimum_size_;
    Vec2 pivot_offset_;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    bool clip_contents_ = false;
    bool top_level_ = false;
    unsigned h_size_flags_ = SIZE_FILL;
    unsigned v_size_flags_ = SIZE_FILL;
    LayoutDirection layout_direction_ = LayoutDirection::Inherited;
    FocusMode focus_mode_ = FocusMode::None;
    bool has_focus_ = false;
    bool hovered_ = false;
};

} // namespace motor
