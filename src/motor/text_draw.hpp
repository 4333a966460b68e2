// Pictures of text lines for drawing, behind an interface the text engine implements (boxes until it is set).
#pragma once

#include "motor/image.hpp"
#include "motor/math.hpp"
#include "motor/text_measurer.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace motor {

struct TextLook;

// Everything a line's picture depends on besides its text.
struct TextStyle
{
    int font_size = 16;
    Color color;
    int outline_size = 0;
    Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
    // No shadow while its alpha is 0.
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadow_offset{1.0, 1.0};
    TextDirection direction = TextDirection::Auto;
    bool bold = false;

    // The look of a label or button at the size it is drawn at, in `color`.
    static TextStyle from_look(const TextLook& look, int font_size, Color color);
    bool operator==(const TextStyle&) const = default;
};

// A drawn line. The picture covers the line's box and everything that spills out of it (outline, shadow);
// `origin` is where the box's top-left corner lies in the picture, so it is drawn at (box position - origin).
struct TextPicture
{
    ImagePtr image;
    Vec2 origin;
    // The line's box: advance width and line height.
    Vec2 size;

    bool empty() const { return !image || image->empty(); }
};

class TextPainter
{
public:
    virtual ~TextPainter() = default;
    // One line (line breaks in it take no room). The same text and style must give the same picture without
    // drawing it again (implementations cache), so a screen that does not change costs no drawing.
    virtual TextPicture paint(std::string_view line, const TextStyle& style) = 0;
    // Changes when every earlier picture is stale (fonts or language changed); callers that keep pictures
    // compare it.
    virtual std::uint64_t revision() const { return 0; }
};

// Stands in for the text engine: a box per character on the measurer's advances, so layout, colours,
// outlines, shadows and clipping can be seen and tested without fonts.
class PlaceholderTextPainter final : public TextPainter
{
public:
    TextPicture paint(std::string_view line, const TextStyle& style) override;
    std::size_t cached() const { return cache_.size(); }
    // Lines drawn since construction (cache misses).
    std::uint64_t painted() const { return painted_; }

private:
    std::unordered_map<std::string, TextPicture> cache_;
    std::uint64_t painted_ = 0;
};

class TextEngine;

// The real thing: lines shaped and drawn by the text engine (fallback fonts, bidi, outlines, shadows), cached
// there by every argument. Bold is drawn as a one-pixel outline in the text's own colour.
class EngineTextPainter final : public TextPainter
{
public:
    explicit EngineTextPainter(TextEngine& engine);
    TextPicture paint(std::string_view line, const TextStyle& style) override;
    std::uint64_t revision() const override;

private:
    TextEngine* engine_;
};

// The painter drawing uses: the one set last, or the placeholder. The caller keeps a set painter alive and
// sets nullptr before destroying it.
TextPainter& text_painter();
void set_text_painter(TextPainter* p);

} // namespace motor
