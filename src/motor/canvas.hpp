// The drawing interface items use in draw(): shapes, pictures and clipping in the item's local coordinates.
#pragma once

#include "motor/image.hpp"
#include "motor/math.hpp"

#include <numbers>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace motor {

struct StyleBox;
struct TextStyle;
struct TextPicture;

// A mapping without rotation: canvas = offset + local * scale (the only kind canvas items have).
struct Xform
{
    Vec2 scale{1.0, 1.0};
    Vec2 offset;

    constexpr Vec2 apply(Vec2 p) const { return offset + p * scale; }
    // The rectangle's image, normalised so its size is never negative (a mirroring scale flips it).
    constexpr Rect2 apply(const Rect2& r) const
    {
        Vec2 a = apply(r.position), b = apply(r.end());
        Vec2 lo(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y);
        Vec2 hi(a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
        return {lo, hi - lo};
    }
    // This mapping after `inner` (inner first).
    constexpr Xform operator*(const Xform& inner) const { return {scale * inner.scale, apply(inner.offset)}; }
    constexpr bool operator==(const Xform&) const = default;
};

// What a picture is drawn with besides its rectangle.
struct ImageDraw
{
    // Part of the picture in its pixels; the whole picture when empty.
    std::optional<Rect2> source;
    Color modulate;
    bool flip_h = false;
    bool flip_v = false;
    // Filtered when scaled; off for pictures that are only stretched along uniform rows or columns, which
    // look the same and draw much faster in the software renderer.
    bool smooth = true;
};

// Triangles of one colour gathered for one draw call: many small shapes (footprints, dashes, twigs) cost
// one call instead of one each.
struct TriangleBatch
{
    std::vector<Vec2> points;
    std::vector<int> indices;

    bool empty() const { return indices.empty(); }
    void clear()
    {
        points.clear();
        indices.clear();
    }
    // A convex polygon as a fan.
    void add_convex(std::span<const Vec2> polygon);
    // A disc of `segments` sides.
    void add_circle(Vec2 center, double radius, int segments);
    // A line `width` wide with square ends at the points, as Canvas::draw_line draws it.
    void add_line(Vec2 a, Vec2 b, double width);
    // Dashes as Canvas::draw_dashed_line draws them.
    void add_dashed_line(Vec2 a, Vec2 b, double width, double dash, double gap = -1.0);
};

class Canvas
{
public:
    virtual ~Canvas() = default;

    // The current mapping from local coordinates to the canvas, and the tint everything is multiplied by
    // (channels above 1.0 brighten).
    virtual Xform transform() const = 0;
    virtual Color modulate() const = 0;

    // A filled rectangle, or its outline `width` pixels wide drawn inside it.
    virtual void draw_rect(const Rect2& r, Color c, bool filled = true, double width = 1.0) = 0;
    // A line `width` pixels wide with square ends at the points.
    virtual void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0) = 0;
    // A filled simple polygon (convex or not, in either winding).
    virtual void draw_polygon(std::span<const Vec2> points, Color c) = 0;
    // A picture into `dest`; a null or empty picture draws nothing.
    virtual void draw_image(const ImagePtr& image, const Rect2& dest, const ImageDraw& how = {}) = 0;
    // Many filled rectangles of one colour, and many triangles of one colour (`indices` three to a triangle
    // into `points`), each in one call; they look as if drawn one by one in order.
    virtual void draw_rects(std::span<const Rect2> rects, Color c);
    virtual void draw_triangles(std::span<const Vec2> points, std::span<const int> indices, Color c);
    void draw_batch(const TriangleBatch& batch, Color c) { draw_triangles(batch.points, batch.indices, c); }
    // One canvas pixel at each point (hairlines a pixel wide, dotted or dashed), in one call.
    virtual void draw_points(std::span<const Vec2> points, Color c);

    // Cuts everything drawn until the matching pop to the rectangle (and every outer clip).
    virtual void push_clip_rect(const Rect2& r) = 0;
    virtual void pop_clip_rect() = 0;

    // Built on the primitives above.
    void draw_image(const ImagePtr& image, Vec2 position, Color modulate = {});
    void draw_image_region(const ImagePtr& image, const Rect2& dest, const Rect2& source,
                           Color modulate = {});
    // Joined segments; closed adds the segment back to the first point.
    void draw_polyline(std::span<const Vec2> points, Color c, double width = 1.0, bool closed = false);
    // Dashes `dash` long with gaps as long (gap < 0) or `gap` long, starting with a dash at `a`.
    void draw_dashed_line(Vec2 a, Vec2 b, Color c, double width = 1.0, double dash = 4.0, double gap = -1.0);
    // A filled disc.
    void draw_circle(Vec2 center, double radius, Color c);
    // A ring from `start` to `end` radians (0 along +x, clockwise on screen since y points down).
    void draw_arc(Vec2 center, double radius, double start, double end, Color c, double width = 1.0,
                  int segments = 0);

    // A style box filling `r`: shadow, background, per-side border, rounded corners (antialiased).
    void draw_style_box(const Rect2& r, const StyleBox& style);
    // One line of text with its box's top-left corner at `top_left`, through the text painter in use.
    void draw_text(Vec2 top_left, std::string_view line, const TextStyle& style);
    // A line drawn earlier by a text painter; on an unscaled canvas it is put on whole pixels so it stays
    // sharp.
    void draw_text_picture(const TextPicture& picture, Vec2 top_left, Color modulate = {});

    // Segments a curve of this radius needs to look round on the canvas.
    int circle_segments(double radius) const;
};

// Points of an arc, `segments` + 1 of them (segments 0 picks a count from the radius in canvas pixels).
std::vector<Vec2> arc_points(Vec2 center, double radius, double start, double end, int segments);

// Triangles (as index triples) covering a simple polygon, by ear clipping; empty for fewer than 3 points.
std::vector<int> triangulate_polygon(std::span<const Vec2> points);

constexpr double TAU = 2.0 * std::numbers::pi;

} // namespace motor
