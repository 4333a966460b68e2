// The placeholder text painter and the painter in use.
#include "motor/text_draw.hpp"

#include "motor/label.hpp"
#include "motor/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace motor {

namespace {

// Turns one line of text and a TextStyle into a TextPicture, either as plain boxes or through the
// text engine. Callers fetch the painter in use with text_painter() and call paint() on it. The
// placeholder measures with text_measurer(), draws with fill() and keeps its results in a map
// under cache_key(). The engine painter holds no pictures itself and only translates the style
// into the engine's options and paint. Both return an origin beside the image, so that callers
// position the line's box and not the picture's corner.
PlaceholderTextPainter placeholder_painter;
TextPainter* current_painter = nullptr;

std::uint8_t byte(float v)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Paints a filled rectangle over what is there (straight alpha "over" compositing).
void fill(Image& img, int x0, int y0, int x1, int y1, Color c)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, img.width);
    y1 = std::min(y1, img.height);
    float sa = std::clamp(c.a, 0.0f, 1.0f);
    if (sa <= 0.0f)
        return;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint8_t* p = img.pixel(x, y);
            float da = p[3] / 255.0f;
            float oa = sa + da * (1.0f - sa);
            // Pixels hold colour not multiplied by alpha, so the weighted sum is divided by the
            // resulting alpha, which is above zero because sa is. Half-transparent red over opaque
            // white gives oa = 1 and green (0 * 0.5 + 1 * 1 * 0.5) / 1 = 0.5, stored as 128.
            auto mix = [&](float s, std::uint8_t d) { return (s * sa + d / 255.0f * da * (1.0f - sa)) / oa; };
            p[0] = byte(mix(c.r, p[0]));
            p[1] = byte(mix(c.g, p[1]));
            p[2] = byte(mix(c.b, p[2]));
            p[3] = byte(oa);
        }
}

std::string cache_key(std::string_view line, const TextStyle& s)
{
    std::string k;
    k.reserve(line.size() + sizeof(TextStyle) + 1);
    // The style's fields one by one: padding bytes in the struct are not reliable key material.
    auto put = [&](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    put(s.font_size);
    put(s.color);
    put(s.outline_size);
    put(s.outline_color);
    put(s.shadow_color);
    put(s.shadow_offset);
    put(s.direction);
    put(s.bold);
    // What comes before the text has a fixed length, so two different pairs of style and text
    // cannot run together into the same key.
    k.push_back('\0');
    k.append(line);
    return k;
}

} // namespace

TextStyle TextStyle::from_look(const TextLook& look, int font_size, Color color)
{
    TextStyle s;
    s.font_size = font_size;
    s.color = color;
    s.outline_size = look.outline_size;
    s.outline_color = look.outline_color;
    s.shadow_color = look.shadow_color;
    s.shadow_offset = look.shadow_offset;
    s.direction = look.direction;
    return s;
}

TextPicture PlaceholderTextPainter::paint(std::string_view line, const TextStyle& style)
{
    std::string key = cache_key(line, style);
    // A hit copies the small TextPicture; the image behind it is shared between the copies.
    if (auto it = cache_.find(key); it != cache_.end())
        return it->second;
    // A screen full of changing numbers must not grow this without end.
    if (cache_.size() > 4096)
        cache_.clear();
    ++painted_;

    const TextMeasurer& m = text_measurer();
    int fs = std::max(1, style.font_size);
    TextPicture pic;
    pic.size = Vec2(m.measure(line, fs, style.direction).x, m.line_height(fs));
    int pad = std::max(0, style.outline_size) + (style.bold ? 1 : 0);
    bool shadow = style.shadow_color.a > 0.0f;
    Vec2 so = shadow ? style.shadow_offset : Vec2();
    // Only a shadow going left or up moves the box inside the picture; one going right or down
    // just adds to w or h. With a 20 wide line, pad 2 and so.x = -3, left is 5 and w is 20 + 4 + 3
    // = 27.
    int left = pad + static_cast<int>(std::ceil(std::max(0.0, -so.x)));
    int top = pad + static_cast<int>(std::ceil(std::max(0.0, -so.y)));
    int w = static_cast<int>(std::ceil(pic.size.x)) + 2 * pad + static_cast<int>(std::ceil(std::abs(so.x)));
    int h = static_cast<int>(std::ceil(pic.size.y)) + 2 * pad + static_cast<int>(std::ceil(std::abs(so.y)));
    pic.origin = Vec2(left, top);
    // An empty line gets no image but still has its size and origin, so layout can rely on them.
    // It is cached like the others.
    if (w <= 0 || h <= 0 || line.empty()) {
        cache_.emplace(std::move(key), pic);
        return pic;
    }

    auto img = std::make_shared<Image>(w, h);
    // Glyph boxes: from a little below the line's top to its baseline region, one per visible code point.
    struct Box
    {
        int x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    double x = 0.0;
    // With the fallback measurer at size 10 the line is 12 high, so boxes span rows 2 to 10. An
    // advance of 6 puts the first box at columns 1 to 5 and the second at 7 to 11.
    int y0 = static_cast<int>(std::lround(pic.size.y * 0.2)),
        y1 = static_cast<int>(std::lround(pic.size.y * 0.8));
    for (std::size_t i = 0; i < line.size();) {
        std::size_t n = utf8_char_length(line, i);
        std::string_view cp = line.substr(i, n);
        double adv = m.measure(cp, fs, style.direction).x;
        if (cp != " " && cp != "\t" && cp != "\n") {
            int bx0 = static_cast<int>(std::lround(x + adv * 0.1)),
                bx1 = static_cast<int>(std::lround(x + adv * 0.9));
            // At tiny sizes both edges can round to the same column; the box stays at least one
            // pixel wide.
            boxes.push_back({bx0, y0, std::max(bx1, bx0 + 1), y1});
        }
        x += adv;
        i += n;
    }
    auto paint_boxes = [&](Vec2 off, int grow, Color c) {
        for (const Box& b : boxes)
            fill(*img, left + b.x0 - grow + static_cast<int>(off.x),
                 top + b.y0 - grow + static_cast<int>(off.y), left + b.x1 + grow + static_cast<int>(off.x),
                 top + b.y1 + grow + static_cast<int>(off.y), c);
    };
    int bold = style.bold ? 1 : 0;
    // Later boxes cover earlier ones, so the order must be shadow, outline, text. The shadow grows
    // by the same amount as the outline, which is the pad reserved above.
    if (shadow)
        paint_boxes(so, std::max(0, style.outline_size) + bold, style.shadow_color);
    if (style.outline_size > 0)
        paint_boxes(Vec2(), style.outline_size + bold, style.outline_color);
    paint_boxes(Vec2(), bold, style.color);
    pic.image = std::move(img);
    cache_.emplace(std::move(key), pic);
    return pic;
}

// Keeps a plain pointer and owns nothing: the engine must outlive the painter.
EngineTextPainter::EngineTextPainter(TextEngine& engine) : engine_(&engine) {}

TextPicture EngineTextPainter::paint(std::string_view line, const TextStyle& style)
{
    TextOptions o;
    o.size = std::max(1, style.font_size);
    o.direction = style.direction;
    TextPaint p;
    p.color = style.color;
    p.outline_size = std::max(0, style.outline_size);
    p.outline_color = style.outline_color;
    if (style.bold) {
        // Without an outline of its own, bold text is thickened by one in its own colour.
        if (p.outline_size == 0)
            p.outline_color = style.color;
        p.outline_size += 1;
    }
    // With an invisible shadow the paint keeps its defaults, so styles that differ only in an
    // unseen offset ask the engine for the same thing.
    if (style.shadow_color.a > 0.0f) {
        p.shadow_color = style.shadow_color;
        p.shadow_offset = style.shadow_offset;
    }
    TextImage img = engine_->render_text(line, o, TextAlign::Left, p);
    TextPicture pic;
    pic.image = img.image;
    pic.origin = img.origin;
    pic.size = img.size;
    return pic;
}

std::uint64_t EngineTextPainter::revision() const
{
    return engine_->fonts().revision();
}

TextPainter& text_painter()
{
    return current_painter ? *current_painter : placeholder_painter;
}

void set_text_painter(TextPainter* p)
{
    current_painter = p;
}

} // namespace motor
