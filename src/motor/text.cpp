// The text engine: itemizing and shaping lines, layout with wrapping, measuring, fitting, and the caches.
#include "motor/text.hpp"
#include "motor/text_detail.hpp"

#include <algorithm>
#include <cstring>
#include <list>
#include <unordered_map>

namespace motor {

namespace td = text_detail;

namespace text_detail {

// Turns UTF-8 into code points and records where each one starts. `offsets` ends up one entry
// longer than the result, closing with text.size(), so offsets[i] to offsets[j] is the byte slice
// of code points [i, j), also when j is the end. A bad byte becomes U+FFFD and uses up one byte
// only, so decoding picks up again at the next byte.
std::u32string decode_utf8(std::string_view text, std::vector<std::size_t>& offsets)
{
    std::u32string out;
    out.reserve(text.size());
    offsets.clear();
    offsets.reserve(text.size() + 1);
    std::size_t i = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    while (i < text.size()) {
        offsets.push_back(i);
        unsigned char c = s[i];
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 1) {
            cp = c;
        } else if (len > 1 && i + len <= text.size()) {
            // The shift leaves the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for lengths
            // 2, 3 and 4. The bytes C3 A9 give 3 from the lead, then (3 << 6) | 0x29 = 0xE9.
            cp = c & (0x7F >> len);
            bool ok = true;
            for (int k = 1; k < len; ++k) {
                if ((s[i + k] & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (s[i + k] & 0x3F);
            }
            // Overlong forms, surrogates and values past U+10FFFF are as bad as a broken sequence.
            static constexpr char32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
            if (!ok || cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
                cp = 0xFFFD;
                len = 1;
            }
        } else {
            len = 1;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    offsets.push_back(text.size());
    return out;
}

bool is_control(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029;
}

// Tells whether a line may be cut between two neighbouring characters. A zero width joiner
// (U+200D) glues whatever follows it, and a zero width space (U+200B) counts as a boundary even if
// it is classed as clinging to the character before.
bool is_grapheme_boundary(char32_t before, char32_t after)
{
    if (before == 0x200D)
        return false;
    return !clings_to_previous(after) || after == 0x200B;
}

bool is_cjk(char32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x2FFF) || (cp >= 0x3000 && cp <= 0x30FF) ||
           (cp >= 0x3100 && cp <= 0x312F) || (cp >= 0x3190 && cp <= 0x31FF) ||
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

bool no_break_before(char32_t cp)
{
    static constexpr std::u32string_view kClosing =
        U"）〕］｝〉》」』】〙〗〟’”｠»、。，．：；？！‼⁇⁈⁉ー…‥・ヽヾゝゞ々％)]},.:;?!%";
    return kClosing.find(cp) != std::u32string_view::npos;
}

bool no_break_after(char32_t cp)
{
    static constexpr std::u32string_view kOpening = U"（〔［｛〈《「『【〘〖〝‘“｟«([{";
    return kOpening.find(cp) != std::u32string_view::npos;
}

// A variation selector after the character decides first: U+FE0E asks for text and U+FE0F for
// emoji. These tests must stay ahead of the range and table checks, or an explicit request would
// be overruled by the character's default look.
bool wants_emoji(char32_t cp, char32_t next)
{
    if (next == 0xFE0E)
        return false;
    if (next == 0xFE0F)
        return true;
    if (cp >= 0x1F000)
        return true;
    // The characters below U+1F000 whose default look is emoji.
    static constexpr std::u32string_view kBmpEmoji = U"⌚⌛⏩⏪⏫⏬⏰⏳◽◾☔☕♈♉♊♋♌♍♎♏♐♑♒♓♿⚓⚡⚪⚫⚽⚾⛄⛅⛎⛔⛪⛲⛳⛵⛺⛽"
                                                     U"✅✊✋✨❌❎❓❔❕❗➕➖➗➰➿⬛⬜⭐⭕";
    // U+231A is the lowest character in the table, so the comparison spares ordinary text the
    // linear search.
    return cp >= 0x231A && kBmpEmoji.find(cp) != std::u32string_view::npos;
}

} // namespace text_detail

namespace {

// A least-recently-used map from byte keys to values, bounded by entries and by a byte count.
template <class V> class Lru
{
public:
    explicit Lru(std::size_t max_entries, std::size_t max_bytes = SIZE_MAX)
        : max_entries_(max_entries), max_bytes_(max_bytes)
    {
    }

    // A hit moves the item to the front of the list. Splicing keeps list iterators valid, so the
    // index needs no update. The returned pointer lasts only until a put() or clear() removes the
    // item, so callers copy the value out at once.
    V* get(const std::string& key)
    {
        auto it = index_.find(key);
        if (it == index_.end())
            return nullptr;
        items_.splice(items_.begin(), items_, it->second);
        return &it->second->value;
    }

    void put(const std::string& key, V value, std::size_t bytes)
    {
        // An old entry under the same key goes first, taking its byte count with it. Otherwise
        // `bytes_` would count the key twice and the index would keep pointing at the older item.
        if (auto it = index_.find(key); it != index_.end()) {
            bytes_ -= it->second->bytes;
            items_.erase(it->second);
            index_.erase(it);
        }
        items_.push_front(Item{key, std::move(value), bytes});
        index_.emplace(items_.front().key, items_.begin());
        bytes_ += bytes;
        // Evicts from the back, the least recently used end, but never the item just added. A
        // value larger than `max_bytes_` is therefore kept alone and goes at the next put() of
        // another key.
        while (items_.size() > 1 && (items_.size() > max_entries_ || bytes_ > max_bytes_)) {
            bytes_ -= items_.back().bytes;
            index_.erase(items_.back().key);
            items_.pop_back();
        }
    }

    void clear()
    {
        index_.clear();
        items_.clear();
        bytes_ = 0;
    }

    // Changes the bounds without evicting anything; the next put() trims the cache down to them.
    // At least one entry is always allowed.
    void set_limits(std::size_t max_entries, std::size_t max_bytes)
    {
        max_entries_ = std::max<std::size_t>(1, max_entries);
        max_bytes_ = max_bytes;
    }

    std::size_t size() const { return items_.size(); }
    std::size_t bytes() const { return bytes_; }

private:
    struct Item
    {
        std::string key;
        V value;
        std::size_t bytes = 0;
    };
    std::list<Item> items_;
    std::unordered_map<std::string, typename std::list<Item>::iterator> index_;
    std::size_t max_entries_;
    std::size_t max_bytes_;
    std::size_t bytes_ = 0;
};

template <class T> void append_bytes(std::string& key, const T& value)
{
    char raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    key.append(raw, sizeof(T));
}

// Shared by the layout and image keys. An option that changes the layout has to be appended here,
// or two different layouts would answer to one key.
void append_options(std::string& key, const TextOptions& o)
{
    append_bytes(key, o.size);
    append_bytes(key, o.direction);
    append_bytes(key, o.max_width);
    append_bytes(key, o.line_spacing);
}

constexpr double kFitSlack = 0.01; // rounding in the shaper must not turn a fitting line into a broken one

} // namespace

// Lines and layouts are stored with a byte count of 0, so only their entry limits bind. Images are
// held to 2048 entries and 64 MiB, whichever is reached first.
struct TextEngine::Caches
{
    Lru<ShapedLinePtr> lines{4096};
    Lru<TextLayoutPtr> layouts{2048};
    Lru<TextImage> images{2048, 64u << 20};
    // The font revision the cached results were made with; sync_revision() compares it with the
    // current one.
    std::uint64_t revision = 0;
    std::string key; // reused so that a cache hit allocates nothing
    std::uint64_t line_misses = 0;
    std::uint64_t image_misses = 0;
    // Scratch space for shape_run(), reused between runs; its contents matter only until the next
    // run is shaped.
    std::vector<td::RunGlyph> run_glyphs;
};

TextEngine::TextEngine() : caches_(std::make_unique<Caches>()) {}
TextEngine::~TextEngine() = default;

TextEngine& TextEngine::shared()
{
    static TextEngine engine;
    return engine;
}

// Must run before any cache lookup. Cached lines hold glyph indices and metrics that belong to one
// set of fonts, so all three caches are dropped together when the font revision moves. The fonts
// are loaded before the revision is read.
void TextEngine::sync_revision()
{
    fonts_.ensure_loaded();
    if (caches_->revision != fonts_.revision()) {
        caches_->lines.clear();
        caches_->layouts.clear();
        caches_->images.clear();
        caches_->revision = fonts_.revision();
    }
}

// Empties the caches and trims the glyph cache as well. The miss counters and the remembered
// revision stay as they are.
void TextEngine::clear()
{
    caches_->lines.clear();
    caches_->layouts.clear();
    caches_->images.clear();
    td::trim_glyph_cache(fonts_);
}

void TextEngine::set_image_cache_limits(std::size_t max_entries, std::size_t max_bytes)
{
    caches_->images.set_limits(max_entries, max_bytes);
}

TextEngine::CacheStats TextEngine::cache_stats() const
{
    return {caches_->lines.size(),   caches_->layouts.size(), caches_->images.size(),
            caches_->images.bytes(), caches_->line_misses,    caches_->image_misses};
}

ShapedLinePtr TextEngine::shape(std::string_view text, int size, TextDirection direction)
{
    sync_revision();
    // The shared key buffer still holds this text at the put() below because shape_uncached()
    // never calls back into shape(). Adding such a call would overwrite the key and file the line
    // under the wrong text. What follows the text has a fixed length, so even a text with a zero
    // byte in it keeps an unambiguous key.
    std::string& key = caches_->key;
    key.assign(text);
    key.push_back('\0');
    append_bytes(key, size);
    append_bytes(key, direction);
    if (ShapedLinePtr* hit = caches_->lines.get(key))
        return *hit;
    ShapedLinePtr line = shape_uncached(text, size, direction);
    ++caches_->line_misses;
    caches_->lines.put(key, line, 0);
    return line;
}

// Shapes one line: decode, find bidi levels, pick a face and script per character, cut into
// uniform runs, shape each run, then place the runs from left to right. It does not split at
// newlines; layout_uncached() does that beforehand. Without a primary font, or with a size of 0 or
// less, the line carries its text and direction but no runs.
ShapedLinePtr TextEngine::shape_uncached(std::string_view text, int size, TextDirection direction)
{
    auto line = std::make_shared<ShapedLine>();
    line->text.assign(text);
    line->size = size;
    std::vector<std::size_t> offsets;
    std::u32string cps = td::decode_utf8(text, offsets);
    td::BidiResult bidi = td::bidi_levels(cps, direction);
    line->rtl = bidi.rtl;

    std::optional<FontFace> primary = fonts_.primary();
    if (!primary || size <= 0)
        return line;
    line->metrics = fonts_.line_metrics(*primary, size);
    // The metrics are set before this return so that an empty line still has the primary font's
    // height in a layout.
    if (cps.empty())
        return line;

    // Each character's face: the first that covers it, except that marks, joiners and spaces stay with the
    // character before them when they can, so that a word is not split into pieces of different fonts.
    const std::size_t n = cps.size();
    // Starting from the primary face means a character that no face covers is still shaped with a
    // valid face.
    std::vector<FontFace> faces(n, *primary);
    std::vector<td::ScriptTag> scripts(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        char32_t cp = cps[i];
        bool has_prev = i > 0;
        if (has_prev && (td::is_control(cp) || td::clings_to_previous(cp))) {
            faces[i] = faces[i - 1];
        } else if (has_prev && td::is_space_separator(cp) && fonts_.covers(faces[i - 1], cp)) {
            faces[i] = faces[i - 1];
        } else if (td::wants_emoji(cp, i + 1 < n ? cps[i + 1] : 0) && fonts_.covers(FontFace::Emoji, cp)) {
            faces[i] = FontFace::Emoji;
        } else if (auto f = fonts_.face_for(cp)) {
            faces[i] = *f;
        }
        scripts[i] = td::script_of(cp);
    }
    // Neutral characters take the script before them; leading ones the first real script after them.
    td::ScriptTag last = 0;
    // `last` is 0 until a real script is seen, so after this pass only leading characters can
    // still be neutral. The loop at the end of this step fills those and stops at the first real
    // one.
    for (std::size_t i = 0; i < n; ++i) {
        if (td::is_neutral_script(scripts[i])) {
            if (last)
                scripts[i] = last;
        } else {
            last = scripts[i];
        }
    }
    // A text of neutral characters only is all one script, so that "⚔" and its variation selector stay one
    // run.
    td::ScriptTag first_real = td::script_of(U' ');
    for (std::size_t i = 0; i < n; ++i) {
        if (!td::is_neutral_script(scripts[i])) {
            first_real = scripts[i];
            break;
        }
    }
    for (std::size_t i = 0; i < n && td::is_neutral_script(scripts[i]); ++i)
        scripts[i] = first_real;

    // Runs in logical order: one level, one face, one script each.
    struct Piece
    {
        std::size_t start, end;
    };
    std::vector<Piece> pieces;
    std::vector<std::uint8_t> levels;
    // Each piece is the longest stretch with equal level, face and script. For "abc" in one face
    // followed by two characters in another, the pieces are [0, 3) and [3, 5).
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i + 1;
        while (j < n && bidi.levels[j] == bidi.levels[i] && faces[j] == faces[i] && scripts[j] == scripts[i])
            ++j;
        pieces.push_back({i, j});
        levels.push_back(bidi.levels[i]);
        i = j;
    }

    std::vector<ShapedRun> logical(pieces.size());
    bool used[kFontFaceCount] = {};
    for (std::size_t r = 0; r < pieces.size(); ++r) {
        const Piece& p = pieces[r];
        ShapedRun& run = logical[r];
        run.face = faces[p.start];
        // In the bidi algorithm odd embedding levels run right to left and even ones left to
        // right.
        run.rtl = levels[r] % 2 == 1;
        run.start = offsets[p.start];
        run.end = offsets[p.end];
        used[static_cast<int>(run.face)] = true;
        td::shape_run(fonts_, run.face, size, cps, p.start, p.end, run.rtl, scripts[p.start],
                      caches_->run_glyphs);
        run.glyphs.reserve(caches_->run_glyphs.size());
        double pen = 0.0;
        for (const td::RunGlyph& g : caches_->run_glyphs) {
            ShapedGlyph out;
            // The shaper's cluster is an index into the whole line's code points, not into the
            // run. It is clamped to the last character and then turned into a byte offset, the
            // unit that break_paragraph() expects.
            std::size_t cluster = std::min<std::size_t>(g.cluster, n - 1);
            out.cluster = static_cast<std::uint32_t>(offsets[cluster]);
            // Control characters keep a hidden glyph entry instead of being dropped, so their
            // cluster is still present in the run, but the font's glyph and advance for them are
            // ignored.
            if (td::is_control(cps[cluster])) {
                out.index = ShapedGlyph::kHidden;
            } else {
                out.index = g.index;
                // Shaper values are in sixty-fourths, so 96 becomes 1.5. The vertical offset
                // changes sign because y grows downwards in a layout.
                out.x_advance = g.x_advance / 64.0;
                out.x_offset = g.x_offset / 64.0;
                out.y_offset = -g.y_offset / 64.0;
            }
            pen += out.x_advance;
            run.glyphs.push_back(out);
        }
        run.width = pen;
    }

    double x = 0.0;
    // Runs are stored in visual order, each with its left edge in `x`. With logical widths 30, 20,
    // 10 and visual order 0, 2, 1 the edges are 0, 30 and 40.
    for (std::size_t r : td::visual_order(levels)) {
        ShapedRun& run = logical[r];
        run.x = x;
        x += run.width;
        line->runs.push_back(std::move(run));
    }
    line->width = x;
    // Fallback faces can be taller than the primary one, so ascent and descent grow to the largest
    // among the faces used. They never drop below the primary font's values.
    for (int f = 0; f < kFontFaceCount; ++f) {
        if (!used[f])
            continue;
        LineMetrics m = fonts_.line_metrics(static_cast<FontFace>(f), size);
        line->metrics.ascent = std::max(line->metrics.ascent, m.ascent);
        line->metrics.descent = std::max(line->metrics.descent, m.descent);
    }
    return line;
}

namespace {

struct Range
{
    std::size_t start, end; // byte offsets within the paragraph
};

// Greedy line breaking. Widths come from the paragraph shaped once; every chosen line is then shaped on its
// own and stepped back while it is still too wide, since joining and kerning at the break change the width a
// little.
std::vector<Range> break_paragraph(TextEngine& engine, std::string_view para, const ShapedLine& shaped,
                                   double max_width, TextDirection line_dir)
{
    std::vector<std::size_t> offsets;
    std::u32string cps = td::decode_utf8(para, offsets);
    const std::size_t n = cps.size();
    std::vector<Range> out;
    if (n == 0) {
        out.push_back({0, 0});
        return out;
    }

    // prefix[i]: width of code points [0, i), a cluster's advance counted at its first code point.
    std::vector<double> advance(n, 0.0);
    // Runs come in visual order, but adding each advance at its cluster's code point puts the
    // widths back in logical order. The search leaves out the closing entry of `offsets`, which
    // belongs to no character.
    for (const ShapedRun& run : shaped.runs) {
        for (const ShapedGlyph& g : run.glyphs) {
            auto it =
                std::lower_bound(offsets.begin(), offsets.end() - 1, static_cast<std::size_t>(g.cluster));
            std::size_t ci = std::min<std::size_t>(static_cast<std::size_t>(it - offsets.begin()), n - 1);
            advance[ci] += g.x_advance;
        }
    }
    // Advances 5, 5, 3, 6 give 0, 5, 10, 13, 19, so the width of [1, 3) is 13 - 5 = 8.
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + advance[i];
    auto is_break_space = [&](std::size_t i) { return cps[i] == U' ' || cps[i] == U'\t'; };
    // Trailing spaces do not count towards a line's width, so a line is not refused for the spaces
    // at its break.
    auto content_end = [&](std::size_t s, std::size_t e) {
        while (e > s && is_break_space(e - 1))
            --e;
        return e;
    };
    auto boundary = [&](std::size_t i) { return i == n || td::is_grapheme_boundary(cps[i - 1], cps[i]); };
    // A line may end before i: after a run of spaces, or between Chinese characters.
    auto opportunity = [&](std::size_t i) {
        if (i >= n)
            return true;
        if (is_break_space(i - 1))
            return !is_break_space(i);
        if (is_break_space(i) || !boundary(i))
            return false;
        return (td::is_cjk(cps[i - 1]) || td::is_cjk(cps[i])) && !td::no_break_before(cps[i]) &&
               !td::no_break_after(cps[i - 1]);
    };
    // Goes through the shape cache, so a line accepted here can usually be fetched from it when
    // layout_uncached() shapes the same slice with the same size and direction.
    auto exact_fits = [&](std::size_t s, std::size_t e) {
        std::string_view text = para.substr(offsets[s], offsets[e] - offsets[s]);
        return engine.shape(text, shaped.size, line_dir)->width <= max_width + kFitSlack;
    };

    std::size_t s = 0;
    while (s < n) {
        // Break points that fit by the paragraph's widths, nearest first.
        std::vector<std::size_t> fitting;
        // With letters 10 wide, spaces 5 and a limit of 50, "aa bb cc" can break at 3, 6 and 8
        // with content widths 20, 45 and 70. The list becomes {3, 6}, the line is "aa bb", and the
        // next one starts at 6.
        for (std::size_t e = s + 1; e <= n; ++e) {
            if (!opportunity(e))
                continue;
            std::size_t ce = content_end(s, e);
            if (ce == s)
                continue;
            if (prefix[ce] - prefix[s] > max_width + kFitSlack)
                break;
            fitting.push_back(e);
        }
        bool placed = false;
        while (!fitting.empty()) {
            std::size_t e = fitting.back();
            // A line that reaches the paragraph's end keeps its trailing spaces, though the fit
            // test leaves them out; lines before it lose theirs.
            std::size_t ce = e == n ? n : content_end(s, e);
            if (exact_fits(s, content_end(s, e))) {
                out.push_back({offsets[s], offsets[ce]});
                s = e;
                placed = true;
                break;
            }
            fitting.pop_back();
        }
        if (placed)
            continue;
        // Nothing fits whole: break the first word between characters, at least one character a line.
        std::size_t e = s + 1;
        while (e < n && !boundary(e))
            ++e;
        for (std::size_t next = e + 1; next <= n; ++next) {
            if (!boundary(next))
                continue;
            if (prefix[next] - prefix[s] > max_width + kFitSlack || is_break_space(next - 1))
                break;
            e = next;
        }
        // Steps back one grapheme boundary at a time while the piece shaped on its own is too
        // wide. It stops at one character, so `s` moves forward on every pass and the outer loop
        // ends even when the limit is narrower than a single character.
        while (e > s + 1 && !exact_fits(s, e)) {
            std::size_t prev = e - 1;
            while (prev > s + 1 && !boundary(prev))
                --prev;
            e = prev;
        }
        // A lone oversized character still ends where its grapheme does.
        while (e < n && !boundary(e))
            ++e;
        out.push_back({offsets[s], offsets[e]});
        s = e;
        // Spaces right after a forced break are the break's own.
        if (s < n && is_break_space(s)) {
            std::size_t t = s;
            while (t < n && is_break_space(t))
                ++t;
            if (t < n)
                s = t;
        }
    }
    return out;
}

} // namespace

TextLayoutPtr TextEngine::layout(std::string_view text, const TextOptions& options)
{
    sync_revision();
    // A local key, unlike the one in shape(): layout_uncached() calls shape(), which rewrites the
    // shared buffer before the put() below.
    std::string key(text);
    key.push_back('\0');
    append_options(key, options);
    if (TextLayoutPtr* hit = caches_->layouts.get(key))
        return *hit;
    TextLayoutPtr made = layout_uncached(text, options);
    caches_->layouts.put(key, made, 0);
    return made;
}

// Splits at each newline, so "a\n" gives two lines, the second empty, and an empty text gives one.
// A paragraph is shaped whole first and only broken if it is too wide; a max_width of 0 or less
// turns wrapping off.
TextLayoutPtr TextEngine::layout_uncached(std::string_view text, const TextOptions& options)
{
    auto out = std::make_shared<TextLayout>();
    std::size_t pos = 0;
    while (true) {
        std::size_t nl = text.find('\n', pos);
        std::string_view para =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (!para.empty() && para.back() == '\r')
            para.remove_suffix(1);
        ShapedLinePtr whole = shape(para, options.size, options.direction);
        if (options.max_width > 0.0 && whole->width > options.max_width + kFitSlack) {
            // Every line of a wrapped paragraph keeps the paragraph's direction.
            TextDirection dir = whole->rtl ? TextDirection::RTL : TextDirection::LTR;
            for (const Range& r : break_paragraph(*this, para, *whole, options.max_width, dir)) {
                out->lines.push_back(shape(para.substr(r.start, r.end - r.start), options.size, dir));
                // Line starts are byte offsets into the full text, so the paragraph's own position
                // is added.
                out->line_starts.push_back(pos + r.start);
            }
        } else {
            out->lines.push_back(whole);
            out->line_starts.push_back(pos);
        }
        if (nl == std::string_view::npos)
            break;
        pos = nl + 1;
    }
    double y = 0.0;
    double width = 0.0;
    // Spacing goes between lines, not after the last. Three lines of height 20 with spacing 4 have
    // their tops at 0, 24 and 48 and a total height of 68.
    for (std::size_t i = 0; i < out->lines.size(); ++i) {
        if (i > 0)
            y += options.line_spacing;
        out->line_tops.push_back(y);
        y += out->lines[i]->height();
        width = std::max(width, out->lines[i]->width);
    }
    out->size = Vec2(width, y);
    return out;
}

Vec2 TextEngine::measure(std::string_view text, int size, TextDirection direction)
{
    TextOptions options;
    options.size = size;
    options.direction = direction;
    return layout(text, options)->size;
}

// Returns the text of each laid out line. Newlines and the spaces dropped at breaks are not in it,
// so joining the lines does not give back the input.
std::vector<std::string> TextEngine::wrap(std::string_view text, int size, double max_width,
                                          TextDirection direction)
{
    TextOptions options;
    options.size = size;
    options.direction = direction;
    options.max_width = max_width;
    TextLayoutPtr laid = layout(text, options);
    std::vector<std::string> lines;
    lines.reserve(laid->lines.size());
    for (const ShapedLinePtr& line : laid->lines)
        lines.push_back(line->text);
    return lines;
}

// Tries sizes downwards and returns the first that fits. With start 24 and minimum 12 it tests 24
// to 13 and otherwise returns 12 untested, so the result may still overflow. A minimum above the
// start size is lowered to it.
int TextEngine::fit(std::string_view text, int min_size, int start_size, double max_width, double max_height,
                    TextDirection direction, double line_spacing)
{
    min_size = std::min(min_size, start_size);
    for (int size = start_size; size > min_size; --size) {
        TextOptions options;
        options.size = size;
        options.direction = direction;
        options.line_spacing = line_spacing;
        // Wrapping is only used when there is a height limit. With max_height at 0 or less, lines
        // break only at newlines and the width alone decides.
        if (max_height > 0.0)
            options.max_width = max_width;
        Vec2 box = layout(text, options)->size;
        if (box.x <= max_width + kFitSlack && (max_height <= 0.0 || box.y <= max_height + kFitSlack))
            return size;
    }
    return min_size;
}

TextImage TextEngine::render_text(std::string_view text, const TextOptions& options, TextAlign align,
                                  const TextPaint& paint)
{
    sync_revision();
    // Everything that changes the pixels must be in this key: text, layout options, alignment and
    // each paint field used by the renderer. It is local because layout() below runs through the
    // shared buffer in shape().
    std::string key(text);
    key.push_back('\0');
    append_options(key, options);
    append_bytes(key, align);
    append_bytes(key, paint.color);
    append_bytes(key, paint.outline_size);
    append_bytes(key, paint.outline_color);
    append_bytes(key, paint.shadow_offset);
    append_bytes(key, paint.shadow_color);
    if (TextImage* hit = caches_->images.get(key))
        return *hit;
    TextLayoutPtr laid = layout(text, options);
    TextImage image = render(*laid, align, paint);
    ++caches_->image_misses;
    // A result without a picture counts as 0 bytes of pixels, and the key's length is added so
    // that it still weighs something against the byte limit.
    std::size_t bytes = image.image ? image.image->rgba.size() : 0;
    caches_->images.put(key, image, bytes + key.size());
    return image;
}

} // namespace motor
