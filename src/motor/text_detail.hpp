// Internals the text engine's source files share: run shaping, glyph bitmaps, character classes and bidi.
#pragma once

#include "motor/text.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace motor::text_detail {

// An ISO 15924 script tag, packed as HarfBuzz packs its script values.
using ScriptTag = std::uint32_t;

ScriptTag script_of(char32_t cp);
// Common, inherited and unknown characters take the script of their neighbours.
bool is_neutral_script(ScriptTag script);
// Marks, joiners, variation selectors and other format characters: they belong to the character before them.
bool clings_to_previous(char32_t cp);
bool is_space_separator(char32_t cp);
// Signs shown as colour emoji unless a text variation selector follows (U+FE0E), and those asked for as emoji
// by U+FE0F: they take the emoji font before the monochrome symbols.
bool wants_emoji(char32_t cp, char32_t next);
bool is_control(char32_t cp);
// Where a line may not be broken: before a mark or joiner, after a zero-width joiner.
bool is_grapheme_boundary(char32_t before, char32_t after);

// Characters that may be broken between on their own (Han, kana, full-width forms), and the punctuation that
// may not start or end a line there.
bool is_cjk(char32_t cp);
bool no_break_before(char32_t cp);
bool no_break_after(char32_t cp);

// UTF-8 to code points; bad bytes become U+FFFD. offsets has one more entry than the result (the text's
// size).
std::u32string decode_utf8(std::string_view text, std::vector<std::size_t>& offsets);

// Glyphs of one run in 26.6 fixed point, cluster being an index into the code points.
struct RunGlyph
{
    std::uint32_t index = 0;
    std::uint32_t cluster = 0;
    std::int32_t x_advance = 0;
    std::int32_t x_offset = 0;
    std::int32_t y_offset = 0; // upwards, as the font has it
};

// Shapes text[start, end) with the rest of the text as context (Arabic joins across font runs).
void shape_run(FontLibrary& fonts, FontFace face, int size, const std::u32string& text, std::size_t start,
               std::size_t end, bool rtl, ScriptTag script, std::vector<RunGlyph>& out);

// A rendered glyph: an 8-bit coverage mask, or for colour glyphs premultiplied RGBA. left/top place the
// bitmap from the pen position on the baseline (top counts upwards).
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool color = false;
    std::vector<std::uint8_t> pixels;
};

// phase: the pen's position within its pixel, in quarters (0..3). Null when the glyph cannot be drawn. The
// pointer stays valid until the next trim_glyph_cache or font change.
const GlyphBitmap* glyph_bitmap(FontLibrary& fonts, FontFace face, int size, std::uint32_t glyph, int phase);
void trim_glyph_cache(FontLibrary& fonts);

struct BidiResult
{
    std::vector<std::uint8_t> levels; // one per code point, after the line rules (trailing spaces)
    bool rtl = false;                 // resolved paragraph direction
};
BidiResult bidi_levels(const std::u32string& text, TextDirection direction);
// Visual order (left to right) of runs given each run's level.
std::vector<std::size_t> visual_order(const std::vector<std::uint8_t>& run_levels);

} // namespace motor::text_detail
