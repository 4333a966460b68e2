// The text engine: fonts with fallback, bidi and shaping, measuring, wrapping, fitting, and drawing text to
// images.
#pragma once

#include "motor/image.hpp"
#include "motor/math.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

enum class TextDirection : std::uint8_t { Auto, LTR, RTL };
enum class TextAlign : std::uint8_t { Left, Center, Right };

// The faces of the fallback chain, listed in their default order.
enum class FontFace : std::uint8_t { Latin, Arabic, Chinese, Symbols, Emoji };
inline constexpr int kFontFaceCount = 5;

// Distances from the baseline in pixels, both positive.
struct LineMetrics
{
    double ascent = 0.0;
    double descent = 0.0;

    double height() const { return ascent + descent; }
    bool operator==(const LineMetrics&) const = default;
};

// A glyph as shaped, positioned relative to its run's left edge and the baseline (y grows downwards).
struct ShapedGlyph
{
    static constexpr std::uint32_t kHidden = 0xFFFFFFFFu; // a control character: takes no room, draws nothing

    std::uint32_t index = 0;   // glyph id in the run's face; 0 is the face's "missing" box
    std::uint32_t cluster = 0; // byte offset in the line text of the first character the glyph stands for
    double x_advance = 0.0;
    double x_offset = 0.0;
    double y_offset = 0.0;
};

// A stretch of one face, one direction and one script.
struct ShapedRun
{
    FontFace face = FontFace::Latin;
    bool rtl = false;
    std::size_t start = 0; // byte range in the line text (logical order)
    std::size_t end = 0;
    double x = 0.0; // left edge from the line's left edge
    double width = 0.0;
    std::vector<ShapedGlyph> glyphs; // left to right on screen
};

struct ShapedLine
{
    std::string text;
    int size = 0;
    bool rtl = false; // the resolved paragraph direction
    double width = 0.0;
    LineMetrics metrics;
    std::vector<ShapedRun> runs; // left to right on screen

    double ascent() const { return metrics.ascent; }
    double height() const { return metrics.height(); }
};
using ShapedLinePtr = std::shared_ptr<const ShapedLine>;

struct TextOptions
{
    int size = 16;
    TextDirection direction = TextDirection::Auto;
    double max_width = 0.0;    // wrap lines longer than this; 0 or less: no wrapping
    double line_spacing = 0.0; // extra pixels between lines

    bool operator==(const TextOptions&) const = default;
};

// Lines of a text split at line breaks and, when asked, wrapped. Each line is shaped on its own.
struct TextLayout
{
    std::vector<ShapedLinePtr> lines;
    std::vector<std::size_t> line_starts; // byte offset of each line in the source text
    std::vector<double> line_tops;        // top edge of each line in the block
    Vec2 size;                            // widest line; all lines' heights plus spacing
};
using TextLayoutPtr = std::shared_ptr<const TextLayout>;

struct TextPaint
{
    Color color;
    int outline_size = 0; // pixels around each glyph; 0: no outline
    Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2 shadow_offset;
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.0f}; // no shadow while its alpha is 0

    bool operator==(const TextPaint&) const = default;
};

// Drawn text. The image is RGBA8 with straight (not premultiplied) alpha, like every motor::Image. It covers
// the layout box and all ink, outline and shadow; `origin` is where the layout box's top-left corner lies in
// it, so the renderer draws the image at (box position - origin).
struct TextImage
{
    ImagePtr image; // null when there is nothing to draw
    Vec2 origin;
    Vec2 size; // the layout box

    bool empty() const { return !image || image->empty(); }
};

// The font files under <resource dir>/diller/fontlar/, their fallback order, coverage and line metrics.
class FontLibrary
{
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The game's resource folder; ZARVENIK_KAYNAK_DIZINI until set. Setting it unloads the fonts.
    void set_resource_dir(std::string dir);
    const std::string& resource_dir() const;
    static const char* file_name(FontFace face);
    std::string font_path(FontFace face) const;

    // Loads each face that is not loaded yet. False when any file is missing or unreadable; a Turkish console
    // line names it, and the faces that did load are used.
    bool load();
    // Loads once: later calls do nothing until the resource folder changes.
    void ensure_loaded();
    bool is_loaded(FontFace face) const;
    const std::string& last_error() const;

    // Puts one face first (the language's own font) with the others after it in default order; nullopt
    // restores the default order.
    void set_preferred(std::optional<FontFace> face);
    std::optional<FontFace> preferred() const;
    // Loaded faces in fallback order.
    std::vector<FontFace> order() const;
    // The first loaded face in order: the one whose metrics every line takes at least.
    std::optional<FontFace> primary() const;

    bool covers(FontFace face, char32_t cp) const;
    // The first face in order that has a glyph for cp.
    std::optional<FontFace> face_for(char32_t cp) const;

    // Line ascent and descent of a face at a pixel size: an override when set, else the font's own.
    void set_line_metrics(FontFace face, int size, LineMetrics metrics);
    void clear_line_metrics(FontFace face);
    LineMetrics line_metrics(FontFace face, int size) const;

    // Changes whenever fonts, order or metrics change; the text engine drops its caches when it does.
    std::uint64_t revision() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

// Shapes, measures, wraps and draws text, caching shaped lines and drawn images. Main thread only.
class TextEngine
{
public:
    TextEngine();
    ~TextEngine();
    TextEngine(const TextEngine&) = delete;
    TextEngine& operator=(const TextEngine&) = delete;

    // The engine the game's controls and renderer share.
    static TextEngine& shared();

    FontLibrary& fonts() { return fonts_; }

    // One line of text; line breaks in it take no room. The result is cached and shared.
    ShapedLinePtr shape(std::string_view text, int size, TextDirection direction = TextDirection::Auto);
    // Lines split at '\n' and wrapped at options.max_width when it is positive.
    TextLayoutPtr layout(std::string_view text, const TextOptions& options);

    // Width of the widest '\n' line and the height of all of them.
    Vec2 measure(std::string_view text, int size, TextDirection direction = TextDirection::Auto);
    // The lines of a wrapped text. Spaces where a line was broken are dropped; no other character is.
    std::vector<std::string> wrap(std::string_view text, int size, double max_width,
                                  TextDirection direction = TextDirection::Auto);
    // The largest size from start_size down to min_size at which the text fits max_width (each '\n' line on
    // its own); with max_height > 0 the text is wrapped at max_width and must also fit that height. min_size
    // when nothing fits.
    int fit(std::string_view text, int min_size, int start_size, double max_width, double max_height = 0.0,
            TextDirection direction = TextDirection::Auto, double line_spacing = 0.0);

    TextImage render(const ShapedLine& line, const TextPaint& paint);
    TextImage render(const TextLayout& layout, TextAlign align, const TextPaint& paint);
    // Layout and drawing together, cached by every argument.
    TextImage render_text(std::string_view text, const TextOptions& options, TextAlign align,
                          const TextPaint& paint);

    // Drops shaped lines, layouts and images (a language switch calls it after changing fonts).
    void clear();
    // Bounds of the image cache; the least recently used images go first.
    void set_image_cache_limits(std::size_t max_entries, std::size_t max_bytes);

    struct CacheStats
    {
        std::size_t lines = 0;
        std::size_t layouts = 0;
        std::size_t images = 0;
        std::size_t image_bytes = 0;
        std::uint64_t line_misses = 0;  // lines shaped since construction
        std::uint64_t image_misses = 0; // images drawn since construction
    };
    CacheStats cache_stats() const;

    struct Caches;

private:
    void sync_revision();
    ShapedLinePtr shape_uncached(std::string_view text, int size, TextDirection direction);
    TextLayoutPtr layout_uncached(std::string_view text, const TextOptions& options);

    FontLibrary fonts_;
    std::unique_ptr<Caches> caches_;
};

} // namespace motor
