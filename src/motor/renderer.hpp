// The SDL2 renderer behind Canvas: offscreen (software, headless) or into a window, with texture caches.
#pragma once

#include "motor/canvas.hpp"
#include "motor/draw_list.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace motor {

// Counts of the last frame (draw calls, uploads) and of what is cached now.
struct RenderStats
{
    // Entries drawn one by one, and entries whose pixels came from the cached layer instead.
    int items_drawn = 0;
    int items_from_cache = 0;
    // Entries left out because an opaque cover of the whole canvas lies above them.
    int items_covered = 0;
    int draw_calls = 0;
    int texture_uploads = 0;
    std::size_t textures_cached = 0;
};

// What built-in controls keep between frames so an unchanged screen is not laid out or painted again:
// text lines and their pictures, keyed by each item and checked against everything they depend on.
class DrawCache
{
public:
    DrawCache();
    ~DrawCache();
    DrawCache(const DrawCache&) = delete;
    DrawCache& operator=(const DrawCache&) = delete;
    // Drops what no item used since the last call (items that died or stopped drawing).
    void end_frame();
    // Counts the item's entries as used this frame (its pixels are kept elsewhere, in the cached layer).
    void keep(const Object& item);
    std::size_t entries() const;
    // Layouts made since construction (cache misses).
    std::uint64_t layouts() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

class Renderer : public Canvas
{
public:
    // Draws into an offscreen width x height surface with SDL's software renderer. Needs no video driver or
    // display, so it works headless (and under SDL_VIDEODRIVER=dummy). Null, with a console line, on failure.
    static std::unique_ptr<Renderer> create_headless(int width = static_cast<int>(CANVAS_WIDTH),
                                                     int height = static_cast<int>(CANVAS_HEIGHT));
    // Draws into an SDL window (an SDL_Window*; only window.cpp calls this): the canvas is drawn into an
    // offscreen target and scaled onto the window with letterboxing when the frame ends.
    static std::unique_ptr<Renderer> create_for_window(void* sdl_window, bool vsync, bool software);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool is_software() const;
    // Presenting waits for the display's vertical refresh (asked for and granted by the driver; some
    // drivers still do not wait, which the frame pacer finds out).
    bool presents_with_vsync() const;
    // SDL's name for the render driver ("software", "opengl", ...).
    std::string driver_name() const;
    bool is_windowed() const;
    int width() const;
    int height() const;

    // A whole frame: begin, draw the tree's visible items, end.
    void render(Node* root, Color clear = Color(0.0f, 0.0f, 0.0f, 1.0f));
    void begin_frame(Color clear = Color(0.0f, 0.0f, 0.0f, 1.0f));
    // Draws every visible canvas item under `root` in draw order (see build_draw_list).
    void draw_tree(Node* root);
    // Draws one item as the tree walk would, with the entry's transform, tint and clip.
    void draw_entry(const DrawEntry& e);
    // Windowed: scales the canvas onto the window with black bars and presents. Then drops textures whose
    // picture died.
    void end_frame();

    // The canvas pixels as RGBA8 (the canvas size, also in a window).
    Image capture() const;
    bool save_screenshot(const std::string& path) const;

    const RenderStats& stats() const { return stats_; }
    // The cached layer (on by default): the longest run of entries at the back of the frame that did not
    // change since the last frame is drawn once into a picture, which later frames copy while those entries
    // stay as they are; only the entries above it are drawn again.
    void set_layer_cache(bool on);
    bool layer_cache() const { return layer_cache_; }
    // Drops every cached texture (they are made again on use).
    void clear_texture_cache();

    // Canvas.
    Xform transform() const override { return xform_; }
    Color modulate() const override { return modulate_; }
    void draw_rect(const Rect2& r, Color c, bool filled = true, double width = 1.0) override;
    void draw_line(Vec2 a, Vec2 b, Color c, double width = 1.0) override;
    void draw_polygon(std::span<const Vec2> points, Color c) override;
    using Canvas::draw_image;
    void draw_image(const ImagePtr& image, const Rect2& dest, const ImageDraw& how = {}) override;
    void draw_rects(std::span<const Rect2> rects, Color c) override;
    void draw_triangles(std::span<const Vec2> points, std::span<const int> indices, Color c) override;
    void draw_points(std::span<const Vec2> points, Color c) override;
    void push_clip_rect(const Rect2& r) override;
    void pop_clip_rect() override;

    // Sets the state draw calls use directly (draw_entry sets it per item).
    void set_transform(const Xform& x) { xform_ = x; }
    void set_modulate(Color c) { modulate_ = c; }

    struct Impl;

private:
    explicit Renderer(std::unique_ptr<Impl> impl);
    void apply_clip();
    // Draws list_ from `first` on, through the cached layer when it holds the unchanged entries at the back.
    void draw_entries(std::size_t first);
    bool rebuild_layer(std::size_t first, std::size_t count);
    void flush_clear();

    std::unique_ptr<Impl> impl_;
    Xform xform_;
    Color modulate_;
    // Canvas-space clip rectangles, innermost last; the entry's own clip is the first.
    std::vector<Rect2> clips_;
    bool clip_empty_ = false;
    std::vector<DrawEntry> list_;
    RenderStats stats_;
    Color clear_ = Color(0.0f, 0.0f, 0.0f, 1.0f);

    // What an entry's pixels depend on; equal signatures draw equal pixels.
    struct EntrySignature
    {
        ObjectId id = 0;
        std::uint64_t serial = 0;
        Xform xform;
        Color modulate;
        std::optional<Rect2> clip;
        bool overlay = false;
        Vec2 size;
        const Image* image = nullptr;
        std::uint64_t image_revision = 0;
        // What the item's look follows besides its redraws (a caret's blink).
        int state = 0;
        bool operator==(const EntrySignature&) const = default;
    };
    // Everything besides the entries themselves that the cached pixels depend on.
    struct LayerKey
    {
        Color clear;
        const void* measurer = nullptr;
        const void* painter = nullptr;
        std::uint64_t painter_revision = 0;
        bool operator==(const LayerKey&) const = default;
    };
    bool layer_cache_ = true;
    // Set by begin_frame until the frame's first tree is drawn.
    bool fresh_frame_ = false;
    // begin_frame's clear, not done yet.
    bool pending_clear_ = false;
    LayerKey previous_key_;
    std::vector<EntrySignature> signatures_, previous_signatures_, layer_signatures_;
    LayerKey layer_key_;
    DrawCache cache_;

public:
    DrawCache& draw_cache() { return cache_; }
};

// Draws what a built-in control kind looks like (colour rectangles, labels, buttons, ...); false for an item
// with no built-in look. The renderer calls it before the item's own draw(). Without a cache everything is
// laid out afresh.
bool draw_builtin(Canvas& canvas, CanvasItem& item, DrawCache* cache = nullptr);
// The part drawn over the item's children (see draws_over_children).
void draw_builtin_overlay(Canvas& canvas, CanvasItem& item);

} // namespace motor
