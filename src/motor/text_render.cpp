// Drawing shaped text into RGBA images: glyph masks, colour emoji, outline, shadow and alignment.
#include "motor/text.hpp"
#include "motor/text_detail.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

namespace td = text_detail;

namespace {

// Turns shaped lines into one RGBA picture. Both render() overloads collect glyph bitmaps with
// place_line() and hand them to compose(), which sizes the picture, gathers coverage masks, and
// layers shadow, outline, text and colour glyphs on a Canvas. Colours stay premultiplied floats
// until the last step converts them to straight 8-bit pixels. Glyph positions are relative to the
// text box's top-left corner and may be negative; the result's origin records where that corner
// ended up.
struct Placed
{
    const td::GlyphBitmap* bitmap;
    int x; // top-left of the bitmap in block pixels
    int y;
};

// Premultiplied float colour layer the parts of the picture are laid onto, bottom first.
struct Canvas
{
    int width;
    int height;
    std::vector<float> rgba;

    Canvas(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0.0f) {}

    // The colour passed in must already be multiplied by `a`. Half red (0.5, 0, 0, 0.5) over
    // opaque white leaves (1, 0.5, 0.5, 1).
    void over(std::size_t i, float r, float g, float b, float a)
    {
        float* d = &rgba[i * 4];
        float k = 1.0f - a;
        d[0] = r + d[0] * k;
        d[1] = g + d[1] * k;
        d[2] = b + d[2] * k;
        d[3] = a + d[3] * k;
    }

    // Lays a colour through a coverage mask placed at (dx, dy).
    void fill(const std::vector<float>& mask, int dx, int dy, const Color& c)
    {
        float r = std::clamp(c.r, 0.0f, 1.0f), g = std::clamp(c.g, 0.0f, 1.0f),
              b = std::clamp(c.b, 0.0f, 1.0f);
        float a = std::clamp(c.a, 0.0f, 1.0f);
        if (a <= 0.0f)
            return;
        // The mask must have the canvas's own size. Only the part that still lies on the canvas
        // after the shift is visited: with dx = 3, columns 3 to width - 1 read mask columns 0 to
        // width - 4.
        int x_from = std::max(0, dx), x_to = std::min(width, width + dx);
        int y_from = std::max(0, dy), y_to = std::min(height, height + dy);
        for (int y = y_from; y < y_to; ++y) {
            const float* src = mask.data() + static_cast<std::ptrdiff_t>(y - dy) * width;
            for (int x = x_from; x < x_to; ++x) {
                float m = src[x - dx] * a;
                if (m <= 0.0f)
                    continue;
                over(static_cast<std::size_t>(y) * width + x, r * m, g * m, b * m, m);
            }
        }
    }
};

// Joins two coverages without passing 1: two half-covered edges give 0.75, where a plain sum would
// reach full coverage and make overlaps look hard.
float union_of(float a, float b)
{
    return a + b - a * b;
}

// Grows a mask by a disc of the given radius, with a soft rim so the outline edge stays smooth. One pass per
// disc offset over a zero-bordered copy keeps the inner loop free of bounds checks (and lets the compiler
// vectorize it).
std::vector<float> dilate(const std::vector<float>& mask, int width, int height, int radius)
{
    const int border = radius + 1;
    const int pw = width + 2 * border;
    std::vector<float> padded(static_cast<std::size_t>(pw) * (height + 2 * border), 0.0f);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&mask[static_cast<std::size_t>(y) * width], width,
                    &padded[static_cast<std::size_t>(y + border) * pw + border]);
    }
    std::vector<float> out(mask.size(), 0.0f);
    const double reach = radius + 0.5;
    for (int dy = -border; dy <= border; ++dy) {
        for (int dx = -border; dx <= border; ++dx) {
            // Weight is full up to radius - 0.5 and falls to zero at radius + 0.5. For radius 2,
            // offset (1, 1) gets 1, (2, 0) gets 0.5, (2, 1) about 0.26 and (2, 2) nothing.
            const auto weight = static_cast<float>(std::clamp(reach - std::hypot(dx, dy), 0.0, 1.0));
            if (weight <= 0.0f)
                continue;
            for (int y = 0; y < height; ++y) {
                const float* __restrict src =
                    &padded[static_cast<std::size_t>(y + border + dy) * pw + border + dx];
                float* __restrict dst = &out[static_cast<std::size_t>(y) * width];
                // Taking the maximum makes the order of the passes irrelevant and keeps
                // overlapping offsets from piling up coverage.
                for (int x = 0; x < width; ++x)
                    dst[x] = std::max(dst[x], src[x] * weight);
            }
        }
    }
    return out;
}

// Collects the glyphs of a line whose left edge is at x0 and whose top is at y0.
void place_line(FontLibrary& fonts, const ShapedLine& line, double x0, double y0, std::vector<Placed>& out)
{
    // The baseline is rounded to a whole row because bitmaps have only horizontal sub-pixel
    // phases.
    double baseline = std::round(y0 + line.metrics.ascent);
    for (const ShapedRun& run : line.runs) {
        double pen = x0 + run.x;
        for (const ShapedGlyph& g : run.glyphs) {
            // A hidden glyph draws nothing, but the pen still moves by its advance below.
            if (g.index != ShapedGlyph::kHidden) {
                // Quarter-pixel pen positions keep letter spacing even at small sizes.
                double gx = pen + g.x_offset;
                // For gx = 10.6, quarters is 42, giving pixel 10 and phase 2. Using floor keeps
                // the phase within 0 to 3 left of zero too: -0.3 gives pixel -1 and phase 2.
                double quarters = std::floor(gx * 4.0);
                int ix = static_cast<int>(std::floor(quarters / 4.0));
                int phase = static_cast<int>(quarters - ix * 4.0);
                const td::GlyphBitmap* bm = td::glyph_bitmap(fonts, run.face, line.size, g.index, phase);
                if (bm) {
                    int iy = static_cast<int>(std::lround(baseline + g.y_offset)) - bm->top;
                    out.push_back({bm, ix + bm->left, iy});
                }
            }
            pen += g.x_advance;
        }
    }
}

TextImage compose(const std::vector<Placed>& glyphs, Vec2 box, const TextPaint& paint)
{
    TextImage result;
    result.size = box;
    // Nothing to draw, as with a line of spaces that have no bitmaps: the image stays null, but
    // the size is still set for layout.
    if (glyphs.empty())
        return result;

    // Starts from the whole text box and grows to hold glyphs that reach outside it. The pixel
    // loops below write without bounds checks and depend on this covering every bitmap.
    int x0 = 0, y0 = 0;
    int x1 = static_cast<int>(std::ceil(box.x)), y1 = static_cast<int>(std::ceil(box.y));
    for (const Placed& p : glyphs) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x + p.bitmap->width);
        y1 = std::max(y1, p.y + p.bitmap->height);
    }
    int pad = std::max(0, paint.outline_size);
    x0 -= pad;
    y0 -= pad;
    x1 += pad;
    y1 += pad;
    bool shadow = paint.shadow_color.a > 0.0f;
    int sdx = static_cast<int>(std::lround(paint.shadow_offset.x));
    int sdy = static_cast<int>(std::lround(paint.shadow_offset.y));
    if (shadow) {
        // Widened after the padding, since the shadow follows the outlined shape. From x0 = -2 and
        // x1 = 22, an offset of 3 gives -2 to 25, and an offset of -3 gives -5 to 22.
        x0 = std::min(x0, x0 + sdx);
        y0 = std::min(y0, y0 + sdy);
        x1 = std::max(x1, x1 + sdx);
        y1 = std::max(y1, y1 + sdy);
    }
    int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0)
        return result;

    // Coverage of the plain glyphs, of the colour glyphs, and of both (what outline and shadow follow).
    std::vector<float> plain(static_cast<std::size_t>(width) * height, 0.0f);
    std::vector<float> shape(plain.size(), 0.0f);
    std::vector<float> colour;
    for (const Placed& p : glyphs) {
        const td::GlyphBitmap& bm = *p.bitmap;
        // The colour layer is four floats a pixel, so it is allocated only once a colour glyph
        // turns up; its being empty later skips that pass.
        if (bm.color && colour.empty())
            colour.assign(plain.size() * 4, 0.0f);
        for (int y = 0; y < bm.height; ++y) {
            int ty = p.y + y - y0;
            for (int x = 0; x < bm.width; ++x) {
                int tx = p.x + x - x0;
                std::size_t t = static_cast<std::size_t>(ty) * width + tx;
                std::size_t s = static_cast<std::size_t>(y) * bm.width + x;
                if (bm.color) {
                    const std::uint8_t* px = &bm.pixels[s * 4];
                    float a = px[3] / 255.0f;
                    if (a <= 0.0f)
                        continue;
                    float* d = &colour[t * 4];
                    float k = 1.0f - a;
                    // The bitmap's colours are added without multiplying by alpha, so they are
                    // taken to be premultiplied already.
                    for (int c = 0; c < 3; ++c)
                        d[c] = px[c] / 255.0f + d[c] * k;
                    d[3] = a + d[3] * k;
                    shape[t] = union_of(shape[t], a);
                } else {
                    float a = bm.pixels[s] / 255.0f;
                    if (a <= 0.0f)
                        continue;
                    plain[t] = union_of(plain[t], a);
                    shape[t] = union_of(shape[t], a);
                }
            }
        }
    }

    Canvas canvas(width, height);
    std::vector<float> grown;
    if (pad > 0)
        grown = dilate(shape, width, height, pad);
    // The shadow is cast by the outlined shape when there is an outline, otherwise by the glyphs
    // themselves.
    const std::vector<float>& silhouette = pad > 0 ? grown : shape;
    if (shadow)
        canvas.fill(silhouette, sdx, sdy, paint.shadow_color);
    if (pad > 0)
        canvas.fill(grown, 0, 0, paint.outline_color);
    // Uses `plain` rather than `shape`, so that colour glyphs are not painted over with the text
    // colour.
    canvas.fill(plain, 0, 0, paint.color);
    if (!colour.empty()) {
        // Emoji keep their own colours; only the text colour's alpha fades them.
        float a = std::clamp(paint.color.a, 0.0f, 1.0f);
        // All four channels are scaled by the alpha, because the layer is premultiplied.
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const float* c = &colour[i * 4];
            if (c[3] > 0.0f)
                canvas.over(i, c[0] * a, c[1] * a, c[2] * a, c[3] * a);
        }
    }

    auto image = std::make_shared<Image>(width, height);
    bool any = false;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const float* c = &canvas.rgba[i * 4];
        float a = std::clamp(c[3], 0.0f, 1.0f);
        std::uint8_t* d = &image->rgba[i * 4];
        if (a <= 0.0f)
            continue;
        any = true;
        for (int k = 0; k < 3; ++k) {
            // Dividing by alpha returns to straight colour, and adding 0.5 rounds to nearest:
            // (0.5, 0, 0, 0.5) is stored as 255, 0, 0, 128.
            d[k] = static_cast<std::uint8_t>(std::clamp(c[k] / a, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
        d[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
    }
    // When every pixel came out transparent, for example with all colours at alpha 0, the result
    // has no image, just as for no glyphs.
    if (!any)
        return result;
    image->revision = 1;
    result.image = std::move(image);
    // x0 and y0 never rise above 0, so the origin is never negative. With x0 = -2, the text box
    // starts two pixels into the picture.
    result.origin = Vec2(-x0, -y0);
    return result;
}

} // namespace

TextImage TextEngine::render(const ShapedLine& line, const TextPaint& paint)
{
    sync_revision();
    // Must come before place_line(): the collected entries hold plain pointers to glyph bitmaps,
    // which have to stay valid until compose() has read them.
    td::trim_glyph_cache(fonts_);
    std::vector<Placed> glyphs;
    place_line(fonts_, line, 0.0, 0.0, glyphs);
    return compose(glyphs, Vec2(line.width, line.height()), paint);
}

TextImage TextEngine::render(const TextLayout& layout, TextAlign align, const TextPaint& paint)
{
    sync_revision();
    td::trim_glyph_cache(fonts_);
    std::vector<Placed> glyphs;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const ShapedLine& line = *layout.lines[i];
        double slack = layout.size.x - line.width;
        // In a layout 100 wide, a line of 60 leaves 40 of slack and starts at 0, 20 or 40 for
        // left, centre or right.
        double x = align == TextAlign::Left ? 0.0 : align == TextAlign::Center ? slack / 2.0 : slack;
        place_line(fonts_, line, x, layout.line_tops[i], glyphs);
    }
    // All lines are composed together, so the shadow or outline of one line lies beneath its
    // neighbours' text and not on top of it.
    return compose(glyphs, layout.size, paint);
}

} // namespace motor
