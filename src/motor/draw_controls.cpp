// How each built-in control kind is drawn, with per-item caches so unchanged text is not redone.
#include "motor/renderer.hpp"

#include "motor/basic_controls.hpp"
#include "motor/button.hpp"
#include "motor/containers.hpp"
#include "motor/label.hpp"
#include "motor/line_edit.hpp"
#include "motor/rich_text.hpp"
#include "motor/text_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace motor {

namespace {

// A line of text placed in an item's local coordinates.
struct PlacedText
{
    TextPicture picture;
    Vec2 position;
};

// One cached layout. Most drawers store painted pictures in `texts`; draw_text_view stores only
// broken lines in `lines` and asks the painter for the visible ones at each draw.
struct CacheEntry
{
    // The cache frame in which the entry was last looked up or kept. end_frame drops entries whose
    // number is not the current one.
    std::uint64_t frame = 0;
    // The input bytes of the stored layout. Empty means nothing was laid out yet, which lookup
    // treats as changed.
    std::string key;
    std::vector<PlacedText> texts;
    std::vector<std::string> lines;
};

// Builds the string an entry's inputs are compared by: every value a layout depends on, byte for byte.
class KeyWriter
{
public:
    // Empties the target at once, so each chain starts from nothing even when it reuses the shared
    // scratch string.
    explicit KeyWriter(std::string& out) : out_(out) { out_.clear(); }
    template <class T> KeyWriter& pod(const T& v)
    {
        // Rejects types such as std::string, whose own bytes hold a pointer and not the
        // characters; those go through text().
        static_assert(std::is_trivially_copyable_v<T>);
        out_.append(reinterpret_cast<const char*>(&v), sizeof(T));
        return *this;
    }
    KeyWriter& text(std::string_view s)
    {
        // The length goes first so neighbouring strings cannot run together: "ab","c" and "a","bc"
        // would otherwise give the same bytes.
        pod(s.size());
        out_.append(s);
        return *this;
    }
    // Written field by field. A look field that affects the picture but is not listed here could
    // change without causing a new layout.
    KeyWriter& look(const TextLook& l)
    {
        return pod(l.font_size)
            .pod(l.font_color)
            .pod(l.outline_size)
            .pod(l.outline_color)
            .pod(l.shadow_color)
            .pod(l.shadow_offset)
            .pod(l.direction)
            .pod(l.line_spacing);
    }
    // What every text layout depends on besides its own inputs: the measurer and painter in use.
    KeyWriter& text_engine()
    {
        const TextMeasurer* m = &text_measurer();
        TextPainter* p = &text_painter();
        // Swapping the measurer or painter, or a new painter revision, changes the key of every
        // text entry, so each is laid out again at its next draw.
        return pod(m).pod(p).pod(p->revision());
    }

private:
    std::string& out_;
};

} // namespace

struct DrawCache::Impl
{
    std::unordered_map<std::uint64_t, CacheEntry> entries;
    // Starts at 1 so that the 0 of a newly made entry is never a current frame.
    std::uint64_t frame = 1;
    // Counts lookups that came out fresh. It only grows.
    std::uint64_t layouts = 0;
    // Key buffer shared by all drawers. This works because lookup compares and copies the key
    // before another drawer writes its own.
    std::string scratch;

    // The entry of (item, slot); `fresh` tells the caller to lay it out again (its inputs changed).
    CacheEntry& lookup(const Object& item, int slot, const std::string& key, bool& fresh)
    {
        // Eight numbers per item: item 5 owns 40 to 47 and item 6 starts at 48, so a slot above 7
        // would land in another item's range. The returned reference survives later insertions, as
        // unordered_map does not move its elements; only erasing the entry ends it.
        CacheEntry& e = entries[item.object_id() * 8 + static_cast<std::uint64_t>(slot)];
        e.frame = frame;
        // The empty test covers a newly made entry, whose key would otherwise equal an empty `key`
        // and pass as already laid out.
        fresh = e.key != key || e.key.empty();
        if (fresh) {
            e.key = key;
            // Callers only append, so old pictures left here would be drawn together with the new
            // ones.
            e.texts.clear();
            e.lines.clear();
            ++layouts;
        }
        return e;
    }
};

DrawCache::DrawCache() : impl_(std::make_unique<Impl>()) {}
DrawCache::~DrawCache() = default;

// Drops every entry not touched since the previous call, then moves to the next frame. An entry
// stamped 7 survives the call that ends frame 7; if nothing touches it during frame 8, the next
// call erases it. Calling this halfway through a frame would therefore discard layouts still to be
// drawn.
void DrawCache::end_frame()
{
    auto& m = impl_->entries;
    for (auto it = m.begin(); it != m.end();) {
        if (it->second.frame != impl_->frame)
            it = m.erase(it);
        else
            ++it;
    }
    ++impl_->frame;
}

// Stamps an item's existing entries as used without drawing it or comparing keys, so end_frame
// leaves them alone. It uses find and not operator[], so no empty entries are created.
void DrawCache::keep(const Object& item)
{
    // An item's entries are its slots, 0 to 7 (see lookup).
    for (std::uint64_t slot = 0; slot < 8; ++slot)
        if (auto it = impl_->entries.find(item.object_id() * 8 + slot); it != impl_->entries.end())
            it->second.frame = impl_->frame;
}

std::size_t DrawCache::entries() const
{
    return impl_->entries.size();
}
std::uint64_t DrawCache::layouts() const
{
    return impl_->layouts;
}

namespace {

// Without a cache (a canvas other than the renderer) a throw-away entry serves one draw.
struct EntryRef
{
    // Storage for the case without a cache. `entry` then points into this very object, which is
    // why copying is deleted.
    CacheEntry local;
    CacheEntry* entry = nullptr;
    // Stays true without a cache, so the caller lays out on every draw; with one, lookup
    // overwrites it.
    bool fresh = true;

    EntryRef(DrawCache* cache, const Object& item, int slot, const std::string& key)
    {
        entry = cache ? &cache->impl().lookup(item, slot, key, fresh) : &local;
    }
    EntryRef(const EntryRef&) = delete;
    EntryRef& operator=(const EntryRef&) = delete;
    CacheEntry* operator->() { return entry; }
};

std::string& scratch(DrawCache* cache)
{
    // Shared by all draws without a cache. The key is still built there, but nothing compares it.
    static std::string fallback;
    return cache ? cache->impl().scratch : fallback;
}

void draw_texts(Canvas& c, const std::vector<PlacedText>& texts)
{
    for (const PlacedText& t : texts)
        c.draw_text_picture(t.picture, t.position);
}

double aligned_x(HorizontalAlignment a, double left, double width, double line_width)
{
    if (a == HorizontalAlignment::Center)
        return left + (width - line_width) * 0.5;
    if (a == HorizontalAlignment::Right)
        return left + width - line_width;
    return left;
}

// ---- ColorRect, Panel, PanelContainer, TextureRect

void draw_color_rect(Canvas& c, ColorRect& r)
{
    c.draw_rect(Rect2(Vec2(), r.size()), r.color());
}

void draw_panel(Canvas& c, Panel& p)
{
    c.draw_style_box(Rect2(Vec2(), p.size()), p.style());
}

void draw_panel_container(Canvas& c, PanelContainer& p)
{
    c.draw_style_box(Rect2(Vec2(), p.size()), p.style());
}

void draw_texture_rect(Canvas& c, TextureRect& t)
{
    const ImagePtr& tex = t.texture();
    // The tiling loops below step by the texture's size and end only if it is positive, so an
    // empty image has to leave here.
    if (!tex || tex->empty())
        return;
    ImageDraw how;
    how.flip_h = t.flip_h();
    how.flip_v = t.flip_v();
    if (t.stretch_mode() == StretchMode::Tile) {
        Rect2 area = t.draw_rect();
        Vec2 ts = tex->size();
        // Tiles are drawn whole, so the last row and column may overhang. An area 100 wide with
        // 32-wide tiles gets tiles at 0, 32, 64 and 96; the last would reach 128 and is cut at
        // 100.
        c.push_clip_rect(area);
        for (double y = area.position.y; y < area.end().y; y += ts.y)
            for (double x = area.position.x; x < area.end().x; x += ts.x)
                c.draw_image(tex, Rect2(Vec2(x, y), ts), how);
        c.pop_clip_rect();
        return;
    }
    // The source region applies only outside tiling; tiles use the whole image.
    how.source = t.source_rect();
    c.draw_image(tex, t.draw_rect(), how);
}

// ---- Label

void draw_label(Canvas& c, Label& l, DrawCache* cache)
{
    // Leaves before the lookup, so an entry from earlier text is not stamped and goes at the end
    // of the frame.
    if (l.text().empty())
        return;
    std::string& key = scratch(cache);
    // clip_text is not part of the key because it acts at draw time and not on the stored
    // pictures.
    KeyWriter(key)
        .text(l.text())
        .look(l.look())
        .pod(l.size())
        .pod(l.horizontal_alignment())
        .pod(l.vertical_alignment())
        .pod(l.autowrap())
        .pod(l.fit().enabled)
        .pod(l.fit().width)
        .pod(l.fit().min_font_size)
        .text_engine();
    EntryRef e(cache, l, 0, key);
    if (e.fresh) {
        std::vector<std::string> lines = l.lines();
        TextStyle style = TextStyle::from_look(l.look(), l.effective_font_size(), l.font_color());
        TextPainter& painter = text_painter();
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            // A blank line needs no picture, but it still uses up its index, so the lines below
            // keep their positions.
            if (lines[i].empty())
                continue;
            e->texts.push_back({painter.paint(lines[i], style), l.line_position(i)});
        }
    }
    if (l.clip_text())
        c.push_clip_rect(Rect2(Vec2(), l.size()));
    draw_texts(c, e->texts);
    if (l.clip_text())
        c.pop_clip_rect();
}

// ---- Buttons

void draw_button_text(Canvas& c, Button& b, DrawCache* cache)
{
    if (b.text().empty())
        return;
    // These three are worked out before the lookup because they belong to the key. The colour is
    // painted into the pictures, so a change of colour alone means painting again.
    int fs = b.effective_font_size();
    Color color = b.current_font_color();
    Rect2 block = b.text_rect();
    std::string& key = scratch(cache);
    KeyWriter(key)
        .text(b.text())
        .look(b.look())
        .pod(fs)
        .pod(color)
        .pod(block)
        .pod(b.alignment())
        .text_engine();
    EntryRef e(cache, b, 0, key);
    if (e.fresh) {
        TextStyle style = TextStyle::from_look(b.look(), fs, color);
        TextPainter& painter = text_painter();
        double lh = text_measurer().line_height(fs);
        std::vector<std::string> lines = b.lines();
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            if (lines[i].empty())
                continue;
            TextPicture pic = painter.paint(lines[i], style);
            double x = aligned_x(b.alignment(), block.position.x, block.size.x, pic.size.x);
            e->texts.push_back({pic, Vec2(x, block.position.y + i * (lh + b.look().line_spacing))});
        }
    }
    draw_texts(c, e->texts);
}

void draw_button_frame(Canvas& c, Button& b)
{
    Rect2 r(Vec2(), b.size());
    c.draw_style_box(r, b.current_style());
    // The focus box goes on top of the box for the current state and does not replace it. A
    // disabled button shows none even while it holds focus.
    if (b.has_focus() && !b.is_disabled())
        c.draw_style_box(r, b.style(ButtonStyle::Focus));
    if (const ImagePtr& icon = b.icon(); icon && !icon->empty()) {
        Rect2 ir = b.icon_rect();
        ImageDraw how;
        if (b.is_disabled())
            how.modulate = Color(1, 1, 1, 0.5f);
        if (ir.size.x > 0 && ir.size.y > 0)
            c.draw_image(icon, ir, how);
    }
}

void draw_button(Canvas& c, Button& b, DrawCache* cache)
{
    draw_button_frame(c, b);
    draw_button_text(c, b, cache);
}

// Draws the button's frame, then the box, the tick and finally the text, each over what came
// before.
void draw_check_box(Canvas& c, CheckBox& b, DrawCache* cache)
{
    draw_button_frame(c, b);
    Rect2 box = b.box_rect();
    Color mark = b.check_color();
    // `mark` colours both the border and the tick, so halving its alpha here fades the two
    // together.
    if (b.is_disabled())
        mark.a *= 0.5f;
    StyleBox frame = StyleBox::flat(b.box_color(), box.size.x * 0.15, 0.0);
    // The border is 8% of the box but at least 1: a box of 20 gets 1.6, a box of 10 gets 1 instead
    // of 0.8. The tick's thickness below follows the same pattern with a floor of 2.
    frame.with_border(std::max(1.0, box.size.x * 0.08), mark);
    c.draw_style_box(box, frame);
    if (b.is_pressed()) {
        // A tick: down to the bottom third, then up to the top right.
        double s = box.size.x;
        // For a box of 20 the tick runs through (4.4, 10.4), (8.4, 14.4) and (15.6, 6), counted
        // from this corner.
        Vec2 o = box.position;
        Vec2 pts[3] = {o + Vec2(s * 0.22, s * 0.52), o + Vec2(s * 0.42, s * 0.72),
                       o + Vec2(s * 0.78, s * 0.3)};
        c.draw_polyline(pts, mark, std::max(2.0, s * 0.14));
    }
    draw_button_text(c, b, cache);
}

// A normal button with an arrow on top. The arrow is placed by the Normal style's content area
// whatever the current state, so it does not shift when another state's style has different
// margins.
void draw_option_button(Canvas& c, OptionButton& b, DrawCache* cache)
{
    draw_button(c, b, cache);
    // The drop-down arrow at the far edge of the content area.
    Rect2 content = b.style(ButtonStyle::Normal).content_rect(b.size());
    // The arrow's scale follows the font within limits: size 20 gives 9, size 10 gives 6 instead
    // of 4.5, size 40 gives 16 instead of 18.
    double s = std::clamp(b.font_size() * 0.45, 6.0, 16.0);
    // The centre sits `s` in from the edge and the arrow reaches 0.6 `s` to each side, leaving a
    // gap of 0.4 `s`. Right-to-left layouts put it at the left.
    double cx = b.is_layout_rtl() ? content.position.x + s : content.end().x - s;
    double cy = content.position.y + content.size.y * 0.5;
    Vec2 tri[3] = {Vec2(cx - s * 0.6, cy - s * 0.3), Vec2(cx + s * 0.6, cy - s * 0.3),
                   Vec2(cx, cy + s * 0.4)};
    c.draw_polygon(tri, b.current_font_color());
}

// ---- Text fields

void draw_line_edit(Canvas& c, LineEdit& le, DrawCache* cache)
{
    c.draw_style_box(Rect2(Vec2(), le.size()), le.current_style());
    Rect2 r = le.content_rect();
    bool placeholder = le.showing_placeholder();
    std::string shown = placeholder ? le.placeholder() : le.displayed_text();
    const TextLook& look = le.look();
    double lh = text_measurer().line_height(look.font_size);
    // Centres one line vertically. If the line is taller than the field, y lies above the content
    // area and the clip cuts both ends equally.
    double y = r.position.y + (r.size.y - lh) * 0.5;
    // Selection, text and caret all stay inside this clip. Nothing between here and the pop may
    // return early, or the clip would stay on the canvas.
    c.push_clip_rect(r);
    if (le.has_selection()) {
        // The caret stands at the end of a whole-text selection.
        double x0 = aligned_x(le.alignment(), r.position.x, r.size.x,
                              text_measurer().measure(shown, look.font_size, look.direction).x);
        c.draw_rect(Rect2(std::round(x0), y, std::max(0.0, le.caret_x() - x0), lh),
                    Color(0.35f, 0.55f, 0.95f, 0.45f));
    }
    if (!shown.empty()) {
        Color color = placeholder ? le.placeholder_color() : look.font_color;
        std::string& key = scratch(cache);
        // y needs no place in the key: it comes from `r`, the font size and the measurer, which
        // are all in it.
        KeyWriter(key).text(shown).look(look).pod(color).pod(r).pod(le.alignment()).text_engine();
        EntryRef e(cache, le, 0, key);
        if (e.fresh) {
            TextPicture pic = text_painter().paint(shown, TextStyle::from_look(look, look.font_size, color));
            double x = aligned_x(le.alignment(), r.position.x, r.size.x, pic.size.x);
            e->texts.push_back({pic, Vec2(x, y)});
        }
        draw_texts(c, e->texts);
    }
    if (le.caret_visible()) {
        // Placeholder text does not move the caret. It stands where a line of zero width would: at
        // the left, middle or right by alignment.
        double x = placeholder ? aligned_x(le.alignment(), r.position.x, r.size.x, 0.0) : le.caret_x();
        c.draw_rect(Rect2(std::round(x), y, 2.0, lh), look.font_color);
    }
    c.pop_clip_rect();
}

void draw_text_view(Canvas& c, TextView& v, DrawCache* cache)
{
    c.draw_style_box(Rect2(Vec2(), v.size()), v.style());
    Rect2 r = v.content_rect();
    std::string& key = scratch(cache);
    // Only the line breaking is cached, so the key holds the content area's size but neither its
    // position nor the scroll offset. Scrolling therefore does not break the text again.
    KeyWriter(key).text(v.text()).look(v.look()).pod(r.size).text_engine();
    EntryRef e(cache, v, 0, key);
    if (e.fresh)
        e->lines = v.lines();
    double lh = v.line_height();
    TextStyle style = TextStyle::from_look(v.look(), v.font_size(), v.look().font_color);
    TextPainter& painter = text_painter();
    c.push_clip_rect(r);
    // Only the lines in view are painted; the painter's own cache keeps the ones scrolled past.
    for (int i = 0; i < static_cast<int>(e->lines.size()); ++i) {
        Vec2 p = v.line_position(i);
        if (p.y + lh < r.position.y || p.y > r.end().y || e->lines[i].empty())
            continue;
        c.draw_text_picture(painter.paint(e->lines[i], style), p);
    }
    c.pop_clip_rect();
    // Besides hiding a useless bar, the max_scroll test keeps the division below from dividing by
    // zero.
    if (v.max_scroll() > 0 && v.bar_width() > 0) {
        double track = r.size.y, total = track + v.max_scroll();
        // The grabber covers the visible share of the text: a track of 100 with 300 to scroll
        // gives 100 * 100 / 400 = 25. With 900 to scroll it would be 10 and is held at 16. The
        // offset below uses the track less the grabber, so full scroll puts it flush with the
        // bottom.
        double h = std::max(16.0, track * track / total);
        double y = r.position.y + (track - h) * (v.scroll() / v.max_scroll());
        // At the view's right edge, beside the text (a wide bar needs the style's right margin).
        const double w = v.bar_width(), x = v.size().x - w;
        if (v.bar_color().a > 0)
            c.draw_style_box(Rect2(x, r.position.y, w, track), StyleBox::flat(v.bar_color(), w / 4, 0.0));
        c.draw_style_box(Rect2(x, y, w, h), StyleBox::flat(v.grabber_color(), w / 4, 0.0));
    }
}

// ---- Rich text

char32_t decode_at(std::string_view s, std::size_t i, std::size_t n)
{
    // Goes through unsigned char because a signed char of 0x80 or more would widen to a huge
    // value. Nothing is checked here: the caller must pass a length `n` that stays inside `s`.
    auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    // The lead byte gives the high bits and each following byte six more: 0xD7 0x90 becomes 0x17
    // << 6 | 0x10 = 0x05D0.
    if (n == 2)
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    if (n == 3)
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    if (n == 4)
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    return b(0);
}

bool starts_right_to_left(std::string_view s)
{
    // The first strong character decides: Hebrew, Arabic and their presentation forms are right-to-left.
    for (std::size_t i = 0; i < s.size();) {
        std::size_t n = utf8_char_length(s, i);
        char32_t cp = decode_at(s, i, n);
        // This test must come before the left-to-right one, whose open range from 0x2E80 also
        // takes in 0xFB1D and 0xFE70.
        if ((cp >= 0x0590 && cp <= 0x08FF) || (cp >= 0xFB1D && cp <= 0xFDFF) ||
            (cp >= 0xFE70 && cp <= 0xFEFF))
            return true;
        // Digits, spaces and ASCII punctuation match neither test and are passed over, so "12 abc"
        // is decided by the "a". A text with no deciding character, or an empty one, counts as
        // left-to-right.
        if ((cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') || (cp >= 0x00C0 && cp <= 0x024F) ||
            (cp >= 0x0370 && cp <= 0x04FF) || cp >= 0x2E80)
            return false;
        i += n;
    }
    return false;
}

// The look of one run after defaults are filled in. Its equality decides which neighbouring words
// layout_paragraph joins into one piece, so a new field takes part in that automatically.
struct RichStyle
{
    int size;
    Color color;
    bool bold;
    bool operator==(const RichStyle&) const = default;
};

struct Token
{
    std::string text;
    RichStyle style;
    bool line_break = false;
};

// Words (each with the spaces after it) and hard line breaks of a paragraph's runs.
std::vector<Token> tokenize(const std::vector<RichSpan>& spans, const TextLook& look)
{
    std::vector<Token> out;
    for (const RichSpan& s : spans) {
        // A font size of zero or less, or a missing colour, falls back to the label's look.
        RichStyle st{s.font_size > 0 ? s.font_size : look.font_size, s.color.value_or(look.font_color),
                     s.bold};
        std::string_view t = s.text;
        std::size_t i = 0;
        // "ab  cd\ne" gives "ab  ", "cd", a break and "e"; spaces at the start of a span form a
        // token of their own. Spans are split separately, so a word that changes style midway
        // becomes two tokens and a line may break between them.
        while (i < t.size()) {
            if (t[i] == '\n') {
                out.push_back({{}, st, true});
                ++i;
                continue;
            }
            std::size_t b = i;
            while (i < t.size() && t[i] != ' ' && t[i] != '\n')
                ++i;
            while (i < t.size() && t[i] == ' ')
                ++i;
            out.push_back({std::string(t.substr(b, i - b)), st, false});
        }
    }
    return out;
}

// Returns a view into the same characters, so the text behind it must outlive the result. Only
// spaces are removed.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Lays a paragraph's runs into lines no wider than `width` from (x, y); returns the height used. Words of
// the same look that end up side by side are painted as one piece, so scripts that join letters shape
// across spaces.
double layout_paragraph(const std::vector<RichSpan>& spans, bool centered, double x, double y, double width,
                        const TextLook& look, std::vector<PlacedText>& out)
{
    const TextMeasurer& m = text_measurer();
    TextPainter& painter = text_painter();
    std::vector<Token> tokens = tokenize(spans, look);
    std::string plain;
    for (const RichSpan& s : spans)
        plain += s.text;
    // Direction is settled once from the whole paragraph, so all its wrapped lines run the same
    // way, whichever script each begins with.
    bool rtl = look.direction == TextDirection::RTL ||
               (look.direction == TextDirection::Auto && starts_right_to_left(plain));

    struct Piece
    {
        std::string text;
        RichStyle style;
        double width = 0.0;
    };
    double top = y;
    std::vector<Piece> line;
    double line_w = 0.0;
    // Finishes the current line: places its pieces, moves y down and empties the line.
    // `keep_empty` is for hard breaks, where a line without pieces still takes up height: "a\n\nb"
    // fills three lines.
    auto flush = [&](bool keep_empty) {
        if (line.empty() && !keep_empty)
            return;
        // Starting from the label's own font size means a line of smaller text is not squeezed,
        // while a larger piece makes it taller.
        double lh = m.line_height(look.font_size);
        for (const Piece& p : line)
            lh = std::max(lh, m.line_height(p.style.size));
        // The last piece's trailing spaces take no room at the line's end.
        double used = line_w;
        if (!line.empty()) {
            Piece& last = line.back();
            std::string_view t = trimmed(last.text);
            double tw = m.measure(t, last.style.size, look.direction).x;
            used -= last.width - tw;
            // `t` views last.text, so the characters are copied into a new string before the
            // assignment replaces them.
            last.text = std::string(t);
            last.width = tw;
        }
        // Centring wins over direction. From x = 0 in a width of 200, a line using 80 starts at 60
        // when centred, at 120 when right-to-left, and otherwise at 0.
        double start = centered ? x + (width - used) * 0.5 : (rtl ? x + width - used : x);
        // Right-to-left lines put the first piece at the right.
        double cx = rtl ? start + used : start;
        for (const Piece& p : line) {
            // A picture is placed by its left edge, so right-to-left steps back before painting
            // and left-to-right steps on afterwards. With the line's right end at 200 and pieces
            // of 50 and 30, the left edges are 150 and 120.
            if (rtl)
                cx -= p.width;
            TextStyle ts;
            ts.font_size = p.style.size;
            ts.color = p.style.color;
            ts.bold = p.style.bold;
            ts.outline_size = look.outline_size;
            ts.outline_color = look.outline_color;
            ts.shadow_color = look.shadow_color;
            ts.shadow_offset = look.shadow_offset;
            ts.direction = look.direction;
            // A line made only of spaces is trimmed to nothing and has no picture, yet its height
            // still counts.
            if (!p.text.empty()) {
                // Pieces of different sizes share a bottom line.
                double py = y + lh - m.line_height(p.style.size);
                out.push_back({painter.paint(p.text, ts), Vec2(cx, py)});
            }
            if (!rtl)
                cx += p.width;
        }
        // Spacing follows the last line too, so the returned height includes it and the next block
        // starts below it.
        y += lh + look.line_spacing;
        line.clear();
        line_w = 0.0;
    };

    for (const Token& t : tokens) {
        if (t.line_break) {
            flush(true);
            continue;
        }
        double w = m.measure(t.text, t.style.size, look.direction).x;
        // The wrap test leaves out trailing spaces. With 60 of 100 used, a word of 40 plus a space
        // of 4 still fits; the line then measures 104 and the next word wraps. A word wider than
        // the whole line is placed alone and sticks out.
        double fit_w = m.measure(trimmed(t.text), t.style.size, look.direction).x;
        if (!line.empty() && line_w + fit_w > width)
            flush(false);
        if (!line.empty() && line.back().style == t.style) {
            line.back().text += t.text;
            // Measured again as a whole and not summed, because joined letters can be narrower or
            // wider than their parts. That is also why the line's width is added up afresh below.
            line.back().width = m.measure(line.back().text, t.style.size, look.direction).x;
        } else {
            line.push_back({t.text, t.style, w});
        }
        line_w = 0.0;
        for (const Piece& p : line)
            line_w += p.width;
    }
    // Passing false means a paragraph that ends in a break gets no extra blank line.
    flush(false);
    return y - top;
}

void draw_rich_text(Canvas& c, RichTextLabel& r, DrawCache* cache)
{
    std::string& key = scratch(cache);
    // The scroll offset is not in the key: positions are stored unscrolled and shifted at draw
    // time, so scrolling reuses the layout.
    KeyWriter(key).text(r.text()).look(r.look()).pod(r.size()).pod(r.cell_separation()).text_engine();
    EntryRef e(cache, r, 0, key);
    if (e.fresh) {
        double width = r.size().x, sep = r.cell_separation(), y = 0.0;
        for (const RichBlock& b : r.parsed().blocks) {
            if (b.kind == RichBlock::Kind::Paragraph) {
                y += layout_paragraph(b.spans, b.centered, 0.0, y, width, r.look(), e->texts);
                continue;
            }
            // At least one column, since the count is a divisor below.
            int cols = std::max(1, b.columns);
            // With a width of 320, separation 10 and 3 columns, each is (320 - 20) / 3 = 100 wide
            // and they start at 0, 110 and 220.
            double cw = (width - sep * (cols - 1)) / cols;
            // Seven cells in three columns make three rows, the last holding a single cell.
            for (std::size_t row = 0; row * static_cast<std::size_t>(cols) < b.cells.size(); ++row) {
                double rh = 0.0;
                for (int col = 0; col < cols; ++col) {
                    std::size_t i = row * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col);
                    if (i >= b.cells.size())
                        break;
                    // All cells of a row start at the same y, and the tallest sets how far the
                    // next row moves down.
                    rh = std::max(rh, layout_paragraph(b.cells[i].spans, b.centered, col * (cw + sep), y, cw,
                                                       r.look(), e->texts));
                }
                y += rh + sep;
            }
        }
    }
    c.push_clip_rect(Rect2(Vec2(), r.size()));
    double scroll = r.scroll();
    for (const PlacedText& t : e->texts)
        c.draw_text_picture(t.picture, t.position - Vec2(0, scroll));
    c.pop_clip_rect();
}

// ---- Dispatch by type

using DrawFn = void (*)(Canvas&, CanvasItem&, DrawCache*);

// Gives a typed drawer the common DrawFn signature. The unchecked cast is valid only because each
// KINDS row pairs it with the is_a test for the same T.
template <class T, void (*F)(Canvas&, T&)> void plain(Canvas& c, CanvasItem& i, DrawCache*)
{
    F(c, static_cast<T&>(i));
}
template <class T, void (*F)(Canvas&, T&, DrawCache*)> void cached(Canvas& c, CanvasItem& i, DrawCache* cache)
{
    F(c, static_cast<T&>(i), cache);
}

struct Kind
{
    bool (*is)(const CanvasItem&);
    DrawFn fn;
};
template <class T> bool is_a(const CanvasItem& i)
{
    // Matches derived classes as well, which is why the order of KINDS matters.
    return dynamic_cast<const T*>(&i) != nullptr;
}

// Not the same as having no drawer: a kind listed with this makes draw_builtin return true, while
// an unlisted type gives null and false.
void draw_nothing(Canvas&, CanvasItem&, DrawCache*) {}

// Most derived kinds first: a check box is a button, a dialog is a panel.
const Kind KINDS[] = {
    {is_a<OptionPopup>, draw_nothing},
    {is_a<OptionButton>, cached<OptionButton, draw_option_button>},
    {is_a<CheckBox>, cached<CheckBox, draw_check_box>},
    {is_a<Button>, cached<Button, draw_button>},
    {is_a<LineEdit>, cached<LineEdit, draw_line_edit>},
    {is_a<RichTextLabel>, cached<RichTextLabel, draw_rich_text>},
    {is_a<TextView>, cached<TextView, draw_text_view>},
    {is_a<Label>, cached<Label, draw_label>},
    {is_a<TextureRect>, plain<TextureRect, draw_texture_rect>},
    {is_a<ColorRect>, plain<ColorRect, draw_color_rect>},
    {is_a<PanelContainer>, plain<PanelContainer, draw_panel_container>},
    {is_a<Panel>, plain<Panel, draw_panel>},
};

// The drawer of each concrete type, found once per type.
DrawFn drawer_for(const CanvasItem& item)
{
    static std::unordered_map<std::type_index, DrawFn> by_type;
    // typeid on a reference to a polymorphic object names its real class, so a class derived from
    // Button gets its own entry holding Button's drawer.
    std::type_index t(typeid(item));
    if (auto it = by_type.find(t); it != by_type.end())
        return it->second;
    DrawFn fn = nullptr;
    for (const Kind& k : KINDS)
        if (k.is(item)) {
            fn = k.fn;
            break;
        }
    // A null result is stored too, so types without a drawer do not go through the table at every
    // draw.
    by_type.emplace(t, fn);
    return fn;
}

} // namespace

bool draw_builtin(Canvas& canvas, CanvasItem& item, DrawCache* cache)
{
    DrawFn fn = drawer_for(item);
    if (!fn)
        return false;
    fn(canvas, item, cache);
    return true;
}

// build_draw_list asks this to decide on a second entry after the item's children. It must name
// the same types draw_builtin_overlay handles, or an overlay would never be listed or would draw
// nothing.
bool draws_over_children(const CanvasItem& item)
{
    return dynamic_cast<const ScrollContainer*>(&item) != nullptr;
}

void draw_builtin_overlay(Canvas& canvas, CanvasItem& item)
{
    auto* s = dynamic_cast<ScrollContainer*>(&item);
    if (!s)
        return;
    double w = s->bar_width();
    StyleBox track = StyleBox::flat(s->bar_color(), w * 0.5, 0.0);
    StyleBox grab = StyleBox::flat(s->grabber_color(), w * 0.5, 0.0);
    // The two bars are independent, and each track goes before its grabber so the grabber lies on
    // top.
    if (s->vertical_bar_visible()) {
        canvas.draw_style_box(s->vertical_bar_rect(), track);
        canvas.draw_style_box(s->vertical_grabber_rect(), grab);
    }
    if (s->horizontal_bar_visible()) {
        canvas.draw_style_box(s->horizontal_bar_rect(), track);
        canvas.draw_style_box(s->horizontal_grabber_rect(), grab);
    }
}

} // namespace motor
