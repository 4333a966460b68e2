// Where the fixed canvas lands in a window of any size, and window points mapped back to the canvas.
#pragma once

#include "motor/canvas_item.hpp"
#include "motor/math.hpp"

namespace motor {

// As large as fits with the canvas aspect kept, centred, black bars around it.
struct Letterbox
{
    Rect2 viewport{0.0, 0.0, CANVAS_WIDTH, CANVAS_HEIGHT};
    double scale = 1.0;

    static Letterbox fit(Vec2 window_size, Vec2 canvas_size = {CANVAS_WIDTH, CANVAS_HEIGHT})
    {
        Letterbox b;
        if (canvas_size.x <= 0 || canvas_size.y <= 0 || window_size.x <= 0 || window_size.y <= 0)
            return b;
        b.scale = std::min(window_size.x / canvas_size.x, window_size.y / canvas_size.y);
        Vec2 size = canvas_size * b.scale;
        b.viewport = Rect2((window_size - size) * 0.5, size);
        return b;
    }
    // A window point in canvas coordinates (points on the bars map outside the canvas).
    Vec2 to_canvas(Vec2 window_point) const { return (window_point - viewport.position) / scale; }
    Vec2 to_window(Vec2 canvas_point) const { return viewport.position + canvas_point * scale; }
};

} // namespace motor
