// Shapes built on the canvas primitives: polylines, dashes, circles, arcs, and polygon triangulation.
#include "motor/canvas.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

void Canvas::draw_image(const ImagePtr& image, Vec2 position, Color mod)
{
    // The destination takes its size from the image, so a null pointer has to stop here before
    // image->size() is read.
    if (!image || image->empty())
        return;
    ImageDraw how;
    how.modulate = mod;
    draw_image(image, Rect2(position, image->size()), how);
}

void Canvas::draw_image_region(const ImagePtr& image, const Rect2& dest, const Rect2& source, Color mod)
{
    ImageDraw how;
    how.source = source;
    how.modulate = mod;
    draw_image(image, dest, how);
}

void Canvas::draw_polyline(std::span<const Vec2> points, Color c, double width, bool closed)
{
    if (points.size() < 2)
        return;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        draw_line(points[i], points[i + 1], c, width);
    // With two points the closing segment would lie on top of the first one and a translucent
    // colour would blend twice, so closing starts at three points.
    if (closed && points.size() > 2)
        draw_line(points.back(), points.front(), c, width);
}

void Canvas::draw_dashed_line(Vec2 a, Vec2 b, Color c, double width, double dash, double gap)
{
    // A negative gap means "as long as the dash": dash 4 and gap -1 give a step of 8, so dashes
    // start at 0, 8, 16 and so on.
    if (gap < 0.0)
        gap = dash;
    double length = a.distance_to(b);
    if (length <= 0.0)
        return;
    // A dash of zero or less has no pattern to repeat and could leave the step at zero, so the
    // line is drawn solid.
    if (dash <= 0.0) {
        draw_line(a, b, c, width);
        return;
    }
    Vec2 dir = (b - a) / length;
    // A bound on the dash count keeps a tiny dash on a long line from drawing forever.
    double step = dash + std::max(gap, 0.0);
    if (length / step > 10000.0)
        step = length / 10000.0;
    for (double t = 0.0; t < length; t += step) {
        // The last dash is cut at b: with length 10, dash 4 and gap 4, the second dash runs from 8
        // to 10.
        double end = std::min(t + dash, length);
        draw_line(a + dir * t, a + dir * end, c, width);
    }
}

void Canvas::draw_rects(std::span<const Rect2> rects, Color c)
{
    for (const Rect2& r : rects)
        draw_rect(r, c);
}

void Canvas::draw_triangles(std::span<const Vec2> points, std::span<const int> indices, Color c)
{
    const int n = static_cast<int>(points.size());
    // Stops before an incomplete last triple, so one or two leftover indices are ignored.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        // One index outside the points drops its whole triangle; the triangles after it are still
        // drawn.
        if (indices[i] < 0 || indices[i + 1] < 0 || indices[i + 2] < 0 || indices[i] >= n || indices[i + 1] >= n ||
            indices[i + 2] >= n)
            continue;
        const Vec2 tri[3] = {points[static_cast<std::size_t>(indices[i])], points[static_cast<std::size_t>(indices[i + 1])],
                             points[static_cast<std::size_t>(indices[i + 2])]};
        draw_polygon(tri, c);
    }
}

void Canvas::draw_points(std::span<const Vec2> points, Color c)
{
    const Xform x = transform();
    // The size of one canvas pixel in local units, which the mapping scales back to 1: at scale 2
    // the square is 0.5 wide. Mirroring scales are made positive, and a zero scale falls back to 1
    // to avoid dividing by zero.
    const Vec2 pixel(x.scale.x != 0.0 ? 1.0 / std::abs(x.scale.x) : 1.0, x.scale.y != 0.0 ? 1.0 / std::abs(x.scale.y) : 1.0);
    for (Vec2 p : points)
        draw_rect(Rect2(p - pixel * 0.5, pixel), c);
}

void TriangleBatch::add_convex(std::span<const Vec2> polygon)
{
    if (polygon.size() < 3)
        return;
    // Indices count from the start of the whole batch, so the new polygon's are shifted by the
    // number of points already gathered. This must be read before the insert.
    const int first = static_cast<int>(points.size());
    points.insert(points.end(), polygon.begin(), polygon.end());
    // Every triangle shares the first corner: five points give (0,1,2), (0,2,3) and (0,3,4), plus
    // the shift. That covers the shape properly only if it is convex.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i)
        indices.insert(indices.end(), {first, first + i, first + i + 1});
}

void TriangleBatch::add_circle(Vec2 center, double radius, int segments)
{
    // Rejecting fewer than three segments also keeps arc_points from picking a count of its own,
    // which it does for zero or less.
    if (radius <= 0.0 || segments < 3)
        return;
    std::vector<Vec2> pts = arc_points(center, radius, 0.0, TAU, segments);
    // A full turn ends where it began, so the repeated point is dropped before the fan is built.
    pts.pop_back();
    add_convex(pts);
}

void TriangleBatch::add_line(Vec2 a, Vec2 b, double width)
{
    const double len = a.distance_to(b);
    if (len <= 0.0 || width <= 0.0)
        return;
    const Vec2 dir = (b - a) / len;
    // The line's normal, half the width long; adding and subtracting it gives the two long edges.
    const Vec2 n(-dir.y * width / 2.0, dir.x * width / 2.0);
    const Vec2 ext = dir * (width / 2.0);
    const Vec2 p0 = a - ext, p1 = b + ext;
    const Vec2 quad[4] = {p0 + n, p1 + n, p1 - n, p0 - n};
    add_convex(quad);
}

void TriangleBatch::add_dashed_line(Vec2 a, Vec2 b, double width, double dash, double gap)
{
    if (gap < 0.0)
        gap = dash;
    const double length = a.distance_to(b);
    if (length <= 0.0)
        return;
    if (dash <= 0.0) {
        add_line(a, b, width);
        return;
    }
    const Vec2 dir = (b - a) / length;
    double step = dash + std::max(gap, 0.0);
    if (length / step > 10000.0)
        step = length / 10000.0;
    for (double t = 0.0; t < length; t += step)
        add_line(a + dir * t, a + dir * std::min(t + dash, length), width);
}

int Canvas::circle_segments(double radius) const
{
    Xform x = transform();
    // Uses the larger axis scale, so a stretched circle gets enough segments for its longer
    // direction. At scale 1, radius 30 gives 62 segments, radius 1 is raised to 12 and radius 200
    // is held at 256.
    double r = radius * std::max(std::abs(x.scale.x), std::abs(x.scale.y));
    // About one segment per 3 canvas pixels of circumference, within sensible limits.
    return std::clamp(static_cast<int>(TAU * r / 3.0), 12, 256);
}

std::vector<Vec2> arc_points(Vec2 center, double radius, double start, double end, int segments)
{
    // This fallback uses the radius as passed, with no canvas scale, since a free function has no
    // transform to ask.
    if (segments <= 0)
        segments = std::clamp(static_cast<int>(std::abs(end - start) * radius / 3.0), 8, 256);
    std::vector<Vec2> pts;
    pts.reserve(static_cast<std::size_t>(segments) + 1);
    // Both ends are included, hence one point more than there are segments. An end below start
    // simply walks the other way.
    for (int i = 0; i <= segments; ++i) {
        double t = start + (end - start) * i / segments;
        pts.emplace_back(center.x + std::cos(t) * radius, center.y + std::sin(t) * radius);
    }
    return pts;
}

void Canvas::draw_circle(Vec2 center, double radius, Color c)
{
    if (radius <= 0.0)
        return;
    std::vector<Vec2> pts = arc_points(center, radius, 0.0, TAU, circle_segments(radius));
    pts.pop_back(); // the last point repeats the first
    draw_polygon(pts, c);
}

void Canvas::draw_arc(Vec2 center, double radius, double start, double end, Color c, double width,
                      int segments)
{
    if (radius <= 0.0 || start == end)
        return;
    // The arc gets its share of a full circle's segments: a quarter turn at radius 30 and scale 1
    // takes 15 of 62. Sweeps beyond a full turn count as one, and the minimum is 2.
    if (segments <= 0) {
        double part = std::min(std::abs(end - start), TAU) / TAU;
        segments = std::max(2, static_cast<int>(circle_segments(radius) * part));
    }
    // A ring made of quads between the inner and outer edge, so joints have no gaps or overlaps.
    double inner = std::max(0.0, radius - width / 2.0), outer = radius + width / 2.0;
    // Both edges use the same angles and count, so in[i] and out[i] lie on one ray and
    // neighbouring quads share an edge. A width of twice the radius or more makes the inner edge
    // collapse to the centre.
    std::vector<Vec2> in = arc_points(center, inner, start, end, segments);
    std::vector<Vec2> out = arc_points(center, outer, start, end, segments);
    for (int i = 0; i < segments; ++i) {
        Vec2 quad[4] = {in[i], out[i], out[i + 1], in[i + 1]};
        draw_polygon(quad, c);
    }
}

namespace {

// Twice the signed area of triangle o, a, b: positive when the turn from a to b about o goes from
// +x towards +y, zero when the three are in line.
double cross(Vec2 o, Vec2 a, Vec2 b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The point is outside only if it lies on different sides of two edges. Zero counts as neither
// side, so points on an edge or corner are inside, and the winding does not matter.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c)
{
    double d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

} // namespace

std::vector<int> triangulate_polygon(std::span<const Vec2> points)
{
    std::vector<int> out;
    int n = static_cast<int>(points.size());
    if (n < 3)
        return out;
    // Shoelace sum, twice the signed area; only its sign is used, to choose the order in which idx
    // walks the points.
    double area = 0.0;
    for (int i = 0; i < n; ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % n];
        area += p.x * q.y - q.x * p.y;
    }
    // Work counter-clockwise in the maths sense so an ear is a corner with a positive cross product.
    std::vector<int> idx(n);
    for (int i = 0; i < n; ++i)
        idx[i] = area >= 0 ? i : n - 1 - i;

    // Each ear removes one corner and the closing fan covers the rest, so the result is always n -
    // 2 triangles.
    out.reserve(static_cast<std::size_t>(n - 2) * 3);
    int guard = 0;
    while (idx.size() > 3 && guard < n * n) {
        ++guard;
        bool cut = false;
        int m = static_cast<int>(idx.size());
        for (int i = 0; i < m; ++i) {
            int ia = idx[(i + m - 1) % m], ib = idx[i], ic = idx[(i + 1) % m];
            Vec2 a = points[ia], b = points[ib], c = points[ic];
            // Cutting here would add area outside the outline, or a triangle with no area.
            if (cross(a, b, c) <= 0)
                continue; // reflex or flat corner
            bool blocked = false;
            for (int j = 0; j < m && !blocked; ++j) {
                int ij = idx[j];
                if (ij == ia || ij == ib || ij == ic)
                    continue;
                // A remaining corner inside or on the edge of the candidate blocks it, as the cut
                // would run across or touch the outline there.
                blocked = inside_triangle(points[ij], a, b, c);
            }
            if (blocked)
                continue;
            // Indices refer to the caller's points, not to positions in idx. For the square (0,0),
            // (4,0), (4,4), (0,4) the first ear is 3, 0, 1 and the fan below adds 1, 2, 3.
            out.insert(out.end(), {ia, ib, ic});
            idx.erase(idx.begin() + i);
            cut = true;
            break;
        }
        // A self-crossing or degenerate outline has no ear left: fan the rest rather than loop.
        if (!cut)
            break;
    }
    // Normally three corners are left and this adds the final triangle; after an early stop it
    // fans whatever remains.
    for (std::size_t i = 1; i + 1 < idx.size(); ++i)
        out.insert(out.end(), {idx[0], idx[i], idx[i + 1]});
    return out;
}

} // namespace motor
