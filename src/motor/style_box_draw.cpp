// Drawing style boxes: rectangles for square corners, cached antialiased nine-slice pictures for round ones.
#include "motor/canvas.hpp"

#include "motor/style_box.hpp"
#include "motor/text_draw.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace motor {

namespace {

struct Radii
{
    double tl, tr, br, bl;
    bool any() const { return tl > 0 || tr > 0 || br > 0 || bl > 0; }
};

// Radii shrunk together so that neighbouring corners never overlap on a side.
Radii clamp_radii(const Corners& c, Vec2 size)
{
    Radii r{std::max(0.0, c.top_left), std::max(0.0, c.top_right), std::max(0.0, c.bottom_right),
            std::max(0.0, c.bottom_left)};
    double f = 1.0;
    auto limit = [&](double side, double a, double b) {
        if (a + b > side && a + b > 0)
            f = std::min(f, side / (a + b));
    };
    limit(size.x, r.tl, r.tr);
    limit(size.x, r.bl, r.br);
    limit(size.y, r.tl, r.bl);
    limit(size.y, r.tr, r.br);
    return {r.tl * f, r.tr * f, r.br * f, r.bl * f};
}

// Signed distance from p to a rounded rectangle (negative inside).
double rounded_distance(Vec2 p, const Rect2& box, const Radii& r)
{
    Vec2 half = box.size * 0.5;
    Vec2 q = p - (box.position + half);
    double rad = q.x < 0 ? (q.y < 0 ? r.tl : r.bl) : (q.y < 0 ? r.tr : r.br);
    double qx = std::abs(q.x) - half.x + rad, qy = std::abs(q.y) - half.y + rad;
    double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
    return outside + std::min(std::max(qx, qy), 0.0) - rad;
}

std::uint8_t byte(double v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

struct BoxPicture
{
    ImagePtr image;
    // Corner slice sizes in the picture; the middle slice is 3 pixels wide and high, sampled at its centre.
    int left = 0, top = 0, right = 0, bottom = 0;
};

constexpr int MIDDLE = 3;

// A box with the given radii and borders, or (feather > 0) a soft shadow fading over `feather` pixels
// outside the rounded shape, small enough to be stretched by nine slices.
BoxPicture make_box_picture(const Radii& r, const Sides& border, Color bg, Color bc, double feather)
{
    BoxPicture b;
    b.left = static_cast<int>(std::ceil(std::max({r.tl, r.bl, border.left}) + feather));
    b.right = static_cast<int>(std::ceil(std::max({r.tr, r.br, border.right}) + feather));
    b.top = static_cast<int>(std::ceil(std::max({r.tl, r.tr, border.top}) + feather));
    b.bottom = static_cast<int>(std::ceil(std::max({r.bl, r.br, border.bottom}) + feather));
    int w = b.left + MIDDLE + b.right, h = b.top + MIDDLE + b.bottom;
    auto img = std::make_shared<Image>(w, h);
    Rect2 shape(feather, feather, w - 2 * feather, h - 2 * feather);
    bool has_border = border.left > 0 || border.top > 0 || border.right > 0 || border.bottom > 0;
    Rect2 inner(shape.position.x + border.left, shape.position.y + border.top,
                std::max(0.0, shape.size.x - border.horizontal()),
                std::max(0.0, shape.size.y - border.vertical()));
    Radii ir{std::max(0.0, r.tl - std::max(border.left, border.top)),
             std::max(0.0, r.tr - std::max(border.right, border.top)),
             std::max(0.0, r.br - std::max(border.right, border.bottom)),
             std::max(0.0, r.bl - std::max(border.left, border.bottom))};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            Vec2 p(x + 0.5, y + 0.5);
            double d = rounded_distance(p, shape, r);
            std::uint8_t* px = img->pixel(x, y);
            if (feather > 0) {
                double a = d <= 0 ? 1.0 : std::clamp(1.0 - d / feather, 0.0, 1.0);
                a = a * a * (3.0 - 2.0 * a); // smooth fall-off
                px[0] = byte(bg.r), px[1] = byte(bg.g), px[2] = byte(bg.b), px[3] = byte(a * bg.a);
                continue;
            }
            double a_out = std::clamp(0.5 - d, 0.0, 1.0);
            double a_in = a_out;
            if (has_border) {
                a_in = inner.size.x > 0 && inner.size.y > 0
                           ? std::min(a_out, std::clamp(0.5 - rounded_distance(p, inner, ir), 0.0, 1.0))
                           : 0.0;
            }
            // Border over the ring, background inside it, mixed with straight alpha.
            double wb = (a_out - a_in) * bc.a, wc = a_in * bg.a;
            double a = wb + wc;
            if (a <= 0.0)
                continue;
            px[0] = byte((bc.r * wb + bg.r * wc) / a);
            px[1] = byte((bc.g * wb + bg.g * wc) / a);
            px[2] = byte((bc.b * wb + bg.b * wc) / a);
            px[3] = byte(a);
        }
    b.image = std::move(img);
    return b;
}

std::unordered_map<std::string, BoxPicture>& box_cache()
{
    static std::unordered_map<std::string, BoxPicture> cache;
    return cache;
}

const BoxPicture& box_picture(const Radii& r, const Sides& border, Color bg, Color bc, double feather)
{
    std::string key;
    auto put = [&](const auto& v) { key.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    put(r.tl), put(r.tr), put(r.br), put(r.bl);
    put(border.left), put(border.top), put(border.right), put(border.bottom);
    put(bg), put(bc), put(feather);
    auto& cache = box_cache();
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    // Only many differently sized small boxes can grow this; starting over is cheap.
    if (cache.size() > 1024)
        cache.clear();
    return cache.emplace(std::move(key), make_box_picture(r, border, bg, bc, feather)).first->second;
}

// The picture stretched onto `r`: corners at their size, edges stretched, the middle (one colour, `middle`)
// filled as a rectangle.
void draw_nine(Canvas& c, const BoxPicture& b, const Rect2& r, Color middle)
{
    double L = b.left, R = b.right, T = b.top, B = b.bottom;
    // A box smaller than its corners squeezes them in proportion.
    if (L + R > r.size.x && L + R > 0) {
        double f = r.size.x / (L + R);
        L *= f, R *= f;
    }
    if (T + B > r.size.y && T + B > 0) {
        double f = r.size.y / (T + B);
        T *= f, B *= f;
    }
    int iw = b.image->width, ih = b.image->height;
    const double sx[4] = {0, static_cast<double>(b.left), static_cast<double>(iw - b.right),
                          static_cast<double>(iw)};
    const double sy[4] = {0, static_cast<double>(b.top), static_cast<double>(ih - b.bottom),
                          static_cast<double>(ih)};
    const double dx[4] = {r.position.x, r.position.x + L, r.end().x - R, r.end().x};
    const double dy[4] = {r.position.y, r.position.y + T, r.end().y - B, r.end().y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            Rect2 dst(dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
            if (dst.size.x <= 0 || dst.size.y <= 0)
                continue;
            if (i == 1 && j == 1) {
                if (middle.a > 0)
                    c.draw_rect(dst, middle);
                continue;
            }
            // Edges are stretched from the centre row or column of the picture, which no corner reaches.
            double x0 = i == 1 ? sx[1] + 1 : sx[i], x1 = i == 1 ? sx[1] + 2 : sx[i + 1];
            double y0 = j == 1 ? sy[1] + 1 : sy[j], y1 = j == 1 ? sy[1] + 2 : sy[j + 1];
            ImageDraw how;
            how.source = Rect2(x0, y0, x1 - x0, y1 - y0);
            how.smooth = false;
            c.draw_image(b.image, dst, how);
        }
}

// A solid box: the four corners from the picture at their own size, and everything between them (straight
// border bands and the background) as plain rectangles, which the software renderer fills far faster than
// it stretches pictures.
void draw_round_box(Canvas& c, const BoxPicture& b, const Rect2& r, Color bg, Color edge, const Sides& bw)
{
    double L = b.left, R = b.right, T = b.top, B = b.bottom;
    if (L + R > r.size.x || T + B > r.size.y) {
        draw_nine(c, b, r, bg);
        return;
    }
    double x0 = r.position.x, y0 = r.position.y, x1 = r.end().x, y1 = r.end().y;
    int iw = b.image->width, ih = b.image->height;
    auto corner = [&](double sx, double sy, double w, double h, double dx, double dy) {
        ImageDraw how;
        how.source = Rect2(sx, sy, w, h);
        how.smooth = false;
        c.draw_image(b.image, Rect2(dx, dy, w, h), how);
    };
    corner(0, 0, L, T, x0, y0);
    corner(iw - R, 0, R, T, x1 - R, y0);
    corner(0, ih - B, L, B, x0, y1 - B);
    corner(iw - R, ih - B, R, B, x1 - R, y1 - B);
    auto fill = [&](double ax, double ay, double bx, double by, Color col) {
        if (bx > ax && by > ay && col.a > 0)
            c.draw_rect(Rect2(ax, ay, bx - ax, by - ay), col);
    };
    double bl = std::max(0.0, bw.left), bt = std::max(0.0, bw.top), br = std::max(0.0, bw.right),
           bb = std::max(0.0, bw.bottom);
    // Border bands along the straight parts of each side.
    fill(x0 + L, y0, x1 - R, y0 + bt, edge);
    fill(x0 + L, y1 - bb, x1 - R, y1, edge);
    fill(x0, y0 + T, x0 + bl, y1 - B, edge);
    fill(x1 - br, y0 + T, x1, y1 - B, edge);
    // The background inside them, in three parts that do not overlap (a translucent one must not darken
    // where two would).
    fill(x0 + L, y0 + bt, x1 - R, y1 - bb, bg);
    fill(x0 + bl, y0 + T, x0 + L, y1 - B, bg);
    fill(x1 - R, y0 + T, x1 - br, y1 - B, bg);
}

} // namespace

void Canvas::draw_style_box(const Rect2& r, const StyleBox& s)
{
    if (s.empty || r.size.x <= 0 || r.size.y <= 0)
        return;
    Radii rad = clamp_radii(s.corner_radius, r.size);

    if (s.shadow_size > 0 && s.shadow_color.a > 0) {
        double f = s.shadow_size;
        Rect2 sr(r.position + s.shadow_offset - Vec2(f, f), r.size + Vec2(2 * f, 2 * f));
        draw_nine(*this, box_picture(rad, Sides(), s.shadow_color, Color(0, 0, 0, 0), f), sr, s.shadow_color);
    }

    Color bg = s.draw_center ? s.bg_color : Color(0, 0, 0, 0);
    const Sides& bw = s.border_width;
    if (rad.any()) {
        draw_round_box(*this, box_picture(rad, bw, bg, s.border_color, 0.0), r, bg, s.border_color, bw);
        return;
    }
    // Square corners: plain rectangles, nothing to cache.
    double l = std::min(std::max(0.0, bw.left), r.size.x),
           rt = std::min(std::max(0.0, bw.right), r.size.x - l);
    double t = std::min(std::max(0.0, bw.top), r.size.y),
           b = std::min(std::max(0.0, bw.bottom), r.size.y - t);
    Rect2 inner(r.position.x + l, r.position.y + t, r.size.x - l - rt, r.size.y - t - b);
    if (bg.a > 0 && inner.size.x > 0 && inner.size.y > 0)
        draw_rect(inner, bg);
    if (s.border_color.a <= 0)
        return;
    if (t > 0)
        draw_rect(Rect2(r.position.x, r.position.y, r.size.x, t), s.border_color);
    if (b > 0)
        draw_rect(Rect2(r.position.x, r.end().y - b, r.size.x, b), s.border_color);
    if (l > 0)
        draw_rect(Rect2(r.position.x, r.position.y + t, l, inner.size.y), s.border_color);
    if (rt > 0)
        draw_rect(Rect2(r.end().x - rt, r.position.y + t, rt, inner.size.y), s.border_color);
}

void Canvas::draw_text(Vec2 top_left, std::string_view line, const TextStyle& style)
{
    draw_text_picture(text_painter().paint(line, style), top_left);
}

void Canvas::draw_text_picture(const TextPicture& pic, Vec2 top_left, Color mod)
{
    if (pic.empty())
        return;
    Vec2 p = top_left - pic.origin;
    Xform x = transform();
    if (x.scale == Vec2(1.0, 1.0)) {
        Vec2 g = x.apply(p);
        p = Vec2(std::round(g.x), std::round(g.y)) - x.offset;
    }
    ImageDraw how;
    how.modulate = mod;
    draw_image(pic.image, Rect2(p, pic.image->size()), how);
}

} // namespace motor
