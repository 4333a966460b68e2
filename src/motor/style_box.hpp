// A flat box style: background, borders, rounded corners, content margins and an optional shadow.
#pragma once

#include "motor/math.hpp"

namespace motor {

struct Sides
{
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;

    static constexpr Sides all(double v) { return {v, v, v, v}; }
    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }
    constexpr bool operator==(const Sides&) const = default;
};

struct Corners
{
    double top_left = 0.0;
    double top_right = 0.0;
    double bottom_right = 0.0;
    double bottom_left = 0.0;

    static constexpr Corners all(double v) { return {v, v, v, v}; }
    constexpr bool operator==(const Corners&) const = default;
};

struct StyleBox
{
    // An empty box draws nothing and only keeps its content margins.
    bool empty = false;
    bool draw_center = true;
    Color bg_color{0.2f, 0.2f, 0.22f, 1.0f};
    Sides border_width;
    Color border_color{0.8f, 0.8f, 0.8f, 1.0f};
    Corners corner_radius;
    Sides content_margin = Sides::all(4.0);
    // Drawn under the box, grown by shadow_size on every side and moved by shadow_offset; none at size 0.
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.6f};
    double shadow_size = 0.0;
    Vec2 shadow_offset;

    static StyleBox flat(Color bg, double corner = 0.0, double margin = 4.0)
    {
        StyleBox s;
        s.bg_color = bg;
        s.corner_radius = Corners::all(corner);
        s.content_margin = Sides::all(margin);
        return s;
    }
    static StyleBox none(double margin = 0.0)
    {
        StyleBox s;
        s.empty = true;
        s.content_margin = Sides::all(margin);
        return s;
    }
    StyleBox& with_border(double width, Color color)
    {
        border_width = Sides::all(width);
        border_color = color;
        return *this;
    }

    // The room the margins take around the content.
    Vec2 minimum_size() const { return {content_margin.horizontal(), content_margin.vertical()}; }
    // The content area of a box of the given size, in the box's own coordinates.
    Rect2 content_rect(Vec2 box_size) const
    {
        return {Vec2(content_margin.left, content_margin.top),
                Vec2(std::max(0.0, box_size.x - content_margin.horizontal()),
                     std::max(0.0, box_size.y - content_margin.vertical()))};
    }
    bool operator==(const StyleBox&) const = default;
};

} // namespace motor
