// The window's half of GUI input: SDL's events turned into canvas input events.
#pragma once

#include "motor/input_event.hpp"
#include "motor/letterbox.hpp"

#include <cstdint>
#include <map>
#include <optional>

namespace motor {

// Keeps what translation needs between events: the mouse position (wheel events carry none) and the
// finger numbering (SDL's finger ids are large and arbitrary; ours are the smallest free index, so the
// first finger down is 0 and the second 1 while the first is held).
class InputTranslator
{
public:
    // The window's size in points and where the canvas sits in it.
    void set_window(Vec2 window_size, const Letterbox& box)
    {
        window_size_ = window_size;
        box_ = box;
    }

    // `sdl_event` points at an SDL_Event (opaque here so no header shows SDL). Nothing for events that are
    // not input, and for mouse events SDL makes up from touches (the fingers arrive on their own).
    std::optional<InputEvent> translate(const void* sdl_event);

    // The same from plain values; points are window points, finger points 0..1 of the window.
    InputEvent mouse_motion(Vec2 window_point, Vec2 window_relative, unsigned button_mask);
    InputEvent mouse_button(Vec2 window_point, MouseButton b, bool down, int clicks);
    InputEvent mouse_wheel(Vec2 steps);
    InputEvent finger_down(std::int64_t id, Vec2 normalized);
    InputEvent finger_motion(std::int64_t id, Vec2 normalized, Vec2 normalized_delta);
    // A finger that was never seen down (it went down before the window had focus) is given an index.
    InputEvent finger_up(std::int64_t id, Vec2 normalized);
    int finger_count() const { return static_cast<int>(fingers_.size()); }

private:
    Vec2 to_canvas_normalized(Vec2 n) const
    {
        return box_.to_canvas(Vec2(n.x * window_size_.x, n.y * window_size_.y));
    }
    int finger_index(std::int64_t id);

    Vec2 window_size_{CANVAS_WIDTH, CANVAS_HEIGHT};
    Letterbox box_;
    Vec2 mouse_;
    std::map<std::int64_t, int> fingers_;
};

} // namespace motor
