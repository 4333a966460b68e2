// The base of every GUI control: a rectangle on the canvas with a size, a pivot and a mouse filter.
#pragma once

#include "motor/canvas_item.hpp"

namespace motor {

enum class MouseFilter {
    Stop,   // takes the event and stops it
    Pass,   // takes the event and lets it go on to the controls below
    Ignore, // never receives pointer events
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

    Signal<> resized;
    Signal<> minimum_size_changed;

protected:
    Vec2 pivot() const override { return pivot_offset_; }
    void notify_minimum_size_changed();

    Vec2 size_;

private:
    Vec2 custom_minimum_size_;
    Vec2 pivot_offset_;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    bool clip_contents_ = false;
};

} // namespace motor
