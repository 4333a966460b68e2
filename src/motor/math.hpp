// Small value types of the 2D canvas: vectors, rectangles, colours.
#pragma once

#include <algorithm>
#include <cmath>

namespace motor {

// Plain value types for canvas geometry and colour, with arithmetic that returns new values and
// leaves the operands alone. Rect2 is built from two Vec2, a top-left position and a size, and its
// tests expect sizes that are not negative. The equality operators compare the stored
// floating-point values exactly, with no tolerance.
struct Vec2
{
    double x = 0.0;
    double y = 0.0;

    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
    double distance_to(Vec2 o) const { return (*this - o).length(); }
};

struct Rect2
{
    Vec2 position;
    Vec2 size;

    constexpr Rect2() = default;
    constexpr Rect2(Vec2 p, Vec2 s) : position(p), size(s) {}
    constexpr Rect2(double x, double y, double w, double h) : position(x, y), size(w, h) {}

    constexpr Vec2 end() const { return position + size; }
    // The left and top edges belong to the rectangle, the right and bottom do not, so a point on
    // the border of two adjoining rectangles hits just one.
    constexpr bool has_point(Vec2 p) const
    {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x && p.y < position.y + size.y;
    }
    // Strict comparisons mean that rectangles sharing only an edge do not intersect: x from 0 to
    // 10 and x from 10 to 15 give false.
    constexpr bool intersects(const Rect2& o) const
    {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    Rect2 intersection(const Rect2& o) const
    {
        double x0 = std::max(position.x, o.position.x), y0 = std::max(position.y, o.position.y);
        double x1 = std::min(end().x, o.end().x), y1 = std::min(end().y, o.end().y);
        // Without overlap the size is zero rather than negative: (0, 0, 10, 10) with (20, 5, 10,
        // 10) gives (20, 5, 0, 0).
        if (x1 <= x0 || y1 <= y0) return Rect2(x0, y0, 0, 0);
        return Rect2(x0, y0, x1 - x0, y1 - y0);
    }
    constexpr bool operator==(const Rect2&) const = default;
};

// Colour channels are floats; values above 1.0 brighten (a modulate of 1.15 is a tint, not an error).
struct Color
{
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Multiplies alpha as well, so two half-transparent colours give 0.25. Nothing is clamped,
    // which lets tints above 1.0 through.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color rgba8(int r, int g, int b, int a = 255)
    {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    // "#rrggbb" or "#rrggbbaa"; anything else gives white.
    static Color html(const char* hex);
    // t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
    static Color lerp(const Color& a, const Color& b, double t)
    {
        auto f = static_cast<float>(t);
        return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f};
    }
};

inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

} // namespace motor
