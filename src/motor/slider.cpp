// The horizontal slider: snapping to steps, pointer input and its flat look.
#include "motor/slider.hpp"

#include "motor/canvas.hpp"
#include "motor/input_event.hpp"
#include "motor/style_box.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

// Turns pointer positions and values set from code into one snapped value, and draws it as a track
// with a grabber. set_value() is the common path: input and range changes go through it, and it
// emits value_changed only if the snapped result differs. One pointer at a time holds the grabber,
// from its press until release, lost capture or disabling.
HSlider::HSlider(std::string name) : Control(std::move(name))
{
    set_custom_minimum_size({GRABBER_WIDTH * 2.0, 24.0});
}

double HSlider::snapped(double v) const
{
    // NaN would pass through the clamp and compare unequal to everything, so non-finite input
    // becomes the minimum.
    if (!std::isfinite(v))
        v = min_;
    v = std::clamp(v, min_, max_);
    // Steps count from the minimum, and rounding may overshoot: with 0..100 and step 40, 100
    // rounds to 120 and is cut back to 100.
    if (step_ > 0.0)
        v = std::min(max_, min_ + std::round((v - min_) / step_) * step_);
    return v;
}

void HSlider::set_min(double v)
{
    min_ = v;
    // A minimum above the maximum pulls the maximum up with it, so the clamp in snapped() gets a
    // valid range.
    max_ = std::max(max_, min_);
    set_value(value_);
    queue_redraw();
}

void HSlider::set_max(double v)
{
    max_ = std::max(v, min_);
    set_value(value_);
    queue_redraw();
}

void HSlider::set_step(double s)
{
    step_ = s;
    set_value(value_);
}

void HSlider::set_value(double v)
{
    const double yeni = snapped(v);
    // Compared after snapping, so a drag within one step emits nothing.
    if (yeni == value_)
        return;
    value_ = yeni;
    queue_redraw();
    value_changed.emit(value_);
}

void HSlider::set_value_no_signal(double v)
{
    value_ = snapped(v);
    queue_redraw();
}

void HSlider::set_editable(bool e)
{
    editable_ = e;
    // Ends a drag in progress; enabling again does not resume it without a new press.
    if (!e)
        held_pointer_ = NO_POINTER;
    queue_redraw();
}

Rect2 HSlider::grabber_rect() const
{
    const double span = max_ - min_;
    const double ratio = span > 0.0 ? (value_ - min_) / span : 0.0;
    const double travel = std::max(0.0, size_.x - GRABBER_WIDTH);
    return {Vec2(travel * ratio, 0.0), Vec2(GRABBER_WIDTH, size_.y)};
}

double HSlider::value_at(double local_x) const
{
    const double travel = size_.x - GRABBER_WIDTH;
    if (travel <= 0.0)
        return min_;
    // The inverse of grabber_rect(), measured at the grabber's centre. At width 118 and range
    // 0..100 the travel is 100, so x = 34 gives 25, and value 25 puts the grabber's left edge at
    // 25.
    const double ratio = std::clamp((local_x - GRABBER_WIDTH * 0.5) / travel, 0.0, 1.0);
    return min_ + ratio * (max_ - min_);
}

void HSlider::gui_input(InputEvent& e)
{
    if (!e.is_pointer())
        return;
    if (e.is_pointer_press()) {
        // Accepted even when disabled or already held, so the press goes no further as unhandled
        // input.
        e.accept();
        if (!editable_)
            return;
        if (e.pressed) {
            if (held_pointer_ != NO_POINTER)
                return;
            held_pointer_ = e.pointer_id();
            set_value(value_at(to_local(e.position).x));
        } else if (held_pointer_ == e.pointer_id()) {
            held_pointer_ = NO_POINTER;
        }
        return;
    }
    if (e.is_pointer_motion() && held_pointer_ == e.pointer_id()) {
        e.accept();
        set_value(value_at(to_local(e.position).x));
    }
}

void HSlider::pointer_capture_lost(int pointer_id)
{
    if (pointer_id == held_pointer_)
        held_pointer_ = NO_POINTER;
}

void HSlider::draw(Canvas& canvas)
{
    const double track_h = std::min(8.0, size_.y);
    // Inset by half a grabber at each end, so the track's ends lie under the grabber's centre at
    // minimum and maximum.
    const Rect2 track(Vec2(GRABBER_WIDTH * 0.5, (size_.y - track_h) * 0.5),
                      Vec2(std::max(0.0, size_.x - GRABBER_WIDTH), track_h));
    const Rect2 grab = grabber_rect();
    const float dim = editable_ ? 1.0f : 0.45f;
    canvas.draw_style_box(track, StyleBox::flat(Color(0.18f, 0.2f, 0.24f, dim), track_h * 0.5, 0.0));
    const Rect2 filled(track.position, Vec2(std::max(0.0, grab.position.x + grab.size.x * 0.5 - track.position.x), track_h));
    canvas.draw_style_box(filled, StyleBox::flat(Color(0.85f, 0.68f, 0.3f, dim), track_h * 0.5, 0.0));
    StyleBox knob = StyleBox::flat(Color(0.93f, 0.9f, 0.82f, dim), 5.0, 0.0);
    knob.with_border(1.5, Color(0.1f, 0.1f, 0.12f, dim));
    canvas.draw_style_box(grab, knob);
}

} // namespace motor
