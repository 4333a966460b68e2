// Tests of the text engine: fallback fonts, shaping and bidi order, metrics, wrapping, fitting, drawing,
// errors.
#include "motor/console.hpp"
#include "motor/text.hpp"
#include "motor/text_measurer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace motor;

namespace {

// Runs every Text test against the real fonts, mostly through the one engine made here, so its
// loaded fonts and cached lines carry over from test to test. Tests that change the font order,
// empty a cache, set cache limits or point at another font folder build a local TextEngine
// instead, or they would disturb the others. run_with and glyph_x turn a byte offset in the text
// into a run or a screen position, which is how the bidi tests compare logical with visual order.
TextEngine& engine()
{
    static TextEngine e;
    return e;
}

// Runs cover half-open byte ranges, so a byte at r.end belongs to another run. The pointer refers
// into the line and must not outlive it; a byte that no run covers gives nullptr, which callers
// check first.
const ShapedRun* run_with(const ShapedLine& line, std::size_t byte)
{
    for (const ShapedRun& r : line.runs) {
        if (byte >= r.start && byte < r.end)
            return &r;
    }
    return nullptr;
}

// Left edge on screen of the glyph drawn for the character at a byte offset, or -1 when none is.
double glyph_x(const ShapedLine& line, std::size_t byte)
{
    for (const ShapedRun& r : line.runs) {
        double x = r.x;
        // The pen starts at the run's left edge and moves by advances alone. x_offset shifts only
        // the glyph being drawn, so it is added to the result and never to the pen.
        for (const ShapedGlyph& g : r.glyphs) {
            // Only an exact match counts: a byte in the middle of a UTF-8 character starts no
            // cluster and ends in -1.
            if (g.cluster == byte)
                return x + g.x_offset;
            x += g.x_advance;
        }
    }
    return -1.0;
}

// Any alpha above zero counts, so soft glyph edges and a half-transparent shadow are included.
int opaque_pixels(const Image& img)
{
    int n = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x)
            n += img.pixel(x, y)[3] > 0;
    }
    return n;
}

} // namespace

TEST(Text, AllFontsLoadFromTheRepository)
{
    FontLibrary& f = engine().fonts();
    // This test may run alone, before anything has been shaped, so it asks for the fonts itself
    // before is_loaded is queried.
    f.ensure_loaded();
    for (int i = 0; i < kFontFaceCount; ++i) {
        EXPECT_TRUE(f.is_loaded(static_cast<FontFace>(i))) << f.font_path(static_cast<FontFace>(i));
    }
    EXPECT_EQ(f.order().front(), FontFace::Latin);
}

TEST(Text, FallbackPicksTheFaceThatHasTheGlyph)
{
    struct Case
    {
        const char* text;
        FontFace face;
    };
    // The sword appears twice: bare it belongs to the symbol font, and followed by the variation
    // selector U+FE0F it must come from the emoji font. The full-width comma must come from the
    // Chinese font like the characters around it.
    const Case cases[] = {
        {"A", FontFace::Latin},      {"İ", FontFace::Latin},      {"ب", FontFace::Arabic},
        {"中文", FontFace::Chinese}, {"，", FontFace::Chinese},   {"★", FontFace::Symbols},
        {"⚔", FontFace::Symbols},    {"⚔️", FontFace::Emoji}, {"✅", FontFace::Emoji},
        {"🔒", FontFace::Emoji},      {"❌", FontFace::Emoji},      {"⭐", FontFace::Emoji},
        {"💀", FontFace::Emoji},      {"🏰", FontFace::Emoji},
    };
    for (const Case& c : cases) {
        ShapedLinePtr line = engine().shape(c.text, 20);
        // A single run also proves that a variation selector stays with its base character instead
        // of splitting off into another font.
        ASSERT_EQ(line->runs.size(), 1u) << c.text;
        EXPECT_EQ(line->runs[0].face, c.face) << c.text;
        // Index 0 is the font's missing-glyph box, so the right face alone is not enough.
        for (const ShapedGlyph& g : line->runs[0].glyphs)
            EXPECT_NE(g.index, 0u) << c.text;
    }
}

TEST(Text, TurkishLettersHaveRealGlyphsInTheDefaultFont)
{
    ShapedLinePtr line = engine().shape("İıŞşĞğÜüÖöÇç", 18);
    ASSERT_EQ(line->runs.size(), 1u);
    EXPECT_EQ(line->runs[0].face, FontFace::Latin);
    // Twelve letters must give twelve glyphs, so no letter is built from a base glyph plus a
    // separate mark.
    ASSERT_EQ(line->runs[0].glyphs.size(), 12u);
    for (const ShapedGlyph& g : line->runs[0].glyphs)
        EXPECT_NE(g.index, 0u);
}

TEST(Text, ArabicLettersAreJoined)
{
    const std::string word = "مرحبا";
    ShapedLinePtr shaped = engine().shape(word, 24);
    ASSERT_EQ(shaped->runs.size(), 1u);
    EXPECT_TRUE(shaped->runs[0].rtl);
    EXPECT_EQ(shaped->runs[0].face, FontFace::Arabic);
    double isolated = 0.0;
    // Each of the five letters takes two bytes in UTF-8, so steps of 2 cut out whole letters.
    // Shaped alone, each one gets its isolated form.
    for (std::size_t i = 0; i < word.size(); i += 2)
        isolated += engine().shape(word.substr(i, 2), 24)->width;
    // Joined letters use other forms with other widths. Without joining, the word would be just as
    // wide as the sum of its letters; the difference may go either way, hence the absolute value.
    EXPECT_GT(std::abs(shaped->width - isolated), 1.0) << shaped->width << " vs " << isolated;
}

TEST(Text, BidiPutsRunsInVisualOrder)
{
    // An Arabic line with a number: right to left, the number on the left and its digits left to right.
    ShapedLinePtr level = engine().shape("المستوى 12", 20);
    EXPECT_TRUE(level->rtl);
    // Seven Arabic letters of two bytes and a space put the first digit at byte 15.
    const std::size_t digits_at = std::string("المستوى ").size();
    const ShapedRun* digits = run_with(*level, digits_at);
    const ShapedRun* word = run_with(*level, 0);
    ASSERT_TRUE(digits && word);
    EXPECT_LT(digits->x, word->x);
    ASSERT_EQ(digits->glyphs.size(), 2u);
    // Glyphs are stored left to right as drawn, so rising clusters mean that the digits read left
    // to right even inside a right-to-left line.
    EXPECT_EQ(digits->glyphs[0].cluster, digits_at);
    EXPECT_EQ(digits->glyphs[1].cluster, digits_at + 1);

    // A Latin line with an Arabic word: the word's letters come last-first on screen.
    ShapedLinePtr mixed = engine().shape("abc المستوى", 20);
    EXPECT_FALSE(mixed->rtl);
    ASSERT_EQ(mixed->runs.size(), 2u);
    EXPECT_EQ(mixed->runs[0].start, 0u);
    EXPECT_FALSE(mixed->runs[0].rtl);
    const ShapedRun& arabic = mixed->runs[1];
    EXPECT_TRUE(arabic.rtl);
    // Runs touch on screen: the second starts exactly where the first one's width ends.
    EXPECT_DOUBLE_EQ(arabic.x, mixed->runs[0].width);
    EXPECT_GT(arabic.glyphs.front().cluster, arabic.glyphs.back().cluster);

    // Forced directions override the first strong letter.
    EXPECT_TRUE(engine().shape("abc", 20, TextDirection::RTL)->rtl);
    EXPECT_FALSE(engine().shape("المستوى", 20, TextDirection::LTR)->rtl);
    // Digits are not strong letters, so a line of nothing else falls back to left to right.
    EXPECT_FALSE(engine().shape("123", 20)->rtl);
}

TEST(Text, IsolatedRatiosKeepTheirOrderInArabicAndLatinLinesAreUnchanged)
{
    // The language layer wraps every ratio of an Arabic text in U+2066 ... U+2069; the engine must draw its
    // numerator, slash and denominator left to right while the words around it still read right to left.
    // A ratio without blanks needs no isolate, and Latin lines keep their plain order.
    const std::string lri = "\u2066", pdi = "\u2069";
    struct Case
    {
        std::string before, ratio, after;
        bool rtl;
    };
    const Case cases[] = {
        {"القصة  /  " + lri, "12 / 50", pdi + " مرحلة مكتملة", true},
        {lri, "23 / 50", pdi + " مرحلة", true}, // the paragraph's direction comes from past the isolate
        {"المحاولات اليومية  ", "3/5", "", true},
        {"HİKÂYE  /  ", "12 / 50", " bölüm tamamlandı", false},
        {"STORY  /  ", "12 / 50", " levels completed", false},
    };
    for (const Case& c : cases) {
        const std::string text = c.before + c.ratio + c.after;
        SCOPED_TRACE(text);
        ShapedLinePtr line = engine().shape(text, 20);
        EXPECT_EQ(line->rtl, c.rtl);
        // Every drawn character of the ratio stands right of the one before it.
        double last = -1.0;
        // The ratio is plain ASCII, so each byte is one character, and its place in the whole text
        // is its index plus the length of the part before it.
        for (std::size_t i = 0; i < c.ratio.size(); ++i) {
            // Blanks are left out of the comparison; only the digits and the slash have to rise in
            // x.
            if (c.ratio[i] == ' ')
                continue;
            double x = glyph_x(*line, c.before.size() + i);
            ASSERT_GE(x, 0.0) << "no glyph at byte " << i;
            EXPECT_GT(x, last) << "byte " << i << " of the ratio";
            last = x;
        }
        // The words: before the ratio on its right in Arabic, on its left in Latin text; after it the other
        // way round.
        const double ratio_x = glyph_x(*line, c.before.size());
        if (!c.after.empty()) {
            std::size_t word = c.before.size() + c.ratio.size();
            // The closing isolate is three bytes with nothing to look at, so the search for the
            // first word after the ratio steps over it. The Latin cases have none and go straight
            // to the spaces.
            if (text.compare(word, pdi.size(), pdi) == 0)
                word += pdi.size();
            while (text[word] == ' ')
                ++word;
            // One comparison serves both directions: with c.rtl true the following word must lie
            // left of the ratio, with c.rtl false it must not.
            EXPECT_EQ(glyph_x(*line, word) < ratio_x, c.rtl);
        }
        // A part no longer than the opening isolate's three bytes holds no word, so there is
        // nothing to compare. This skips the second case, where the isolate opens the text.
        if (c.before.size() > lri.size()) {
            EXPECT_EQ(glyph_x(*line, 0) > ratio_x, c.rtl);
        }
    }
}

TEST(Text, FallbackFontsTakeTheDefaultLineHeight)
{
    FontLibrary& f = engine().fonts();
    // From 12 to 64 a fallback font gets 0.95 of the size as ascent and 0.3 as descent: at 20 that
    // is 19 and 6, at the upper end 64 it is 60.8 and 19.2.
    EXPECT_EQ(f.line_metrics(FontFace::Arabic, 20), (LineMetrics{19.0, 6.0}));
    EXPECT_EQ(f.line_metrics(FontFace::Chinese, 64), (LineMetrics{0.95 * 64, 0.3 * 64}));
    // Outside 12..64 the Arabic font's own, much taller, metrics apply.
    EXPECT_GT(f.line_metrics(FontFace::Arabic, 80).ascent, 0.95 * 80 + 10);
    // A line is as tall as the default font and every font it uses.
    for (int size : {12, 20, 64}) {
        ShapedLinePtr latin = engine().shape("Seviye", size);
        EXPECT_DOUBLE_EQ(latin->ascent(), f.line_metrics(FontFace::Latin, size).ascent);
        for (const char* other : {"المستوى", "你好"}) {
            ShapedLinePtr line = engine().shape(other, size);
            // The ascent of a fallback line equals that of a Latin line, so mixed scripts do not
            // make lines jump. Only the descent may grow, up to the larger of the default font's
            // and 0.3 of the size.
            EXPECT_DOUBLE_EQ(line->ascent(), latin->ascent()) << other << size;
            EXPECT_DOUBLE_EQ(line->metrics.descent, std::max(latin->metrics.descent, 0.3 * size))
                << other << size;
        }
    }
    EXPECT_GT(engine().shape("المستوى", 80)->height(), engine().shape("Seviye", 80)->height() + 20);
}

TEST(Text, PreferredFontComesFirstAndKeepsTheOthers)
{
    TextEngine local;
    local.fonts().ensure_loaded();
    ShapedLinePtr before = local.shape("المستوى 12", 20);
    // The default font has digits too and comes first in the order, so it draws the number
    // although the words beside it are Arabic.
    EXPECT_EQ(run_with(*before, std::string("المستوى ").size())->face, FontFace::Latin);

    local.fonts().set_preferred(FontFace::Arabic);
    // The preferred font moves to the front and the rest keep their relative order.
    EXPECT_EQ(local.fonts().order(),
              (std::vector<FontFace>{FontFace::Arabic, FontFace::Latin, FontFace::Chinese, FontFace::Symbols,
                                     FontFace::Emoji}));
    ShapedLinePtr after = local.shape("المستوى 12", 20);
    // The text and size are the same as before, so a line cached under the old font order must not
    // come back.
    EXPECT_NE(before, after);
    // The Arabic font has digits and a space of its own, so once it is first it draws the whole
    // line.
    for (const ShapedRun& r : after->runs)
        EXPECT_EQ(r.face, FontFace::Arabic);
    // Characters the preferred font lacks still fall through to the fonts behind it.
    EXPECT_EQ(local.shape("中文", 20)->runs[0].face, FontFace::Chinese);
    EXPECT_EQ(local.shape("Ğ", 20)->runs[0].face, FontFace::Latin);
}

TEST(Text, ShapedLinesAreCachedUntilCleared)
{
    TextEngine local;
    ShapedLinePtr a = local.shape("Merhaba", 20);
    // Pointers are compared, not contents: the same text, size and direction must return the very
    // same line, while a change in size or direction must shape a new one.
    EXPECT_EQ(local.shape("Merhaba", 20), a);
    EXPECT_NE(local.shape("Merhaba", 21), a);
    EXPECT_NE(local.shape("Merhaba", 20, TextDirection::RTL), a);
    std::uint64_t misses = local.cache_stats().line_misses;
    local.clear();
    ShapedLinePtr b = local.shape("Merhaba", 20);
    EXPECT_NE(b, a);
    // The count was taken just before clear, so exactly one new miss shows that the line was
    // shaped again and that clearing does not reset the statistics.
    EXPECT_EQ(local.cache_stats().line_misses, misses + 1);
    EXPECT_DOUBLE_EQ(b->width, a->width);
}

TEST(Text, MeasurerInterfaceAnswersFromTheEngine)
{
    const TextEngineMeasurer m(engine());
    ShapedLinePtr line = engine().shape("المستوى 12", 22);
    EXPECT_EQ(m.measure("المستوى 12", 22, TextDirection::Auto), Vec2(line->width, line->height()));
    // line_height takes no text; it answers with the height of a line in the default font.
    EXPECT_DOUBLE_EQ(m.line_height(22), engine().shape("Seviye", 22)->height());
    const std::string text = "这是一个很长的中文句子，需要换行显示。";
    EXPECT_EQ(m.wrap(text, 20, 90, TextDirection::Auto), engine().wrap(text, 20, 90));
    // Three newlines make four lines. The blank one in the middle and the one after the last
    // newline are kept as empty strings.
    EXPECT_EQ(m.wrap("a\n\nb\n", 20, 90, TextDirection::Auto), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(Text, OddInputShapesWithoutTrouble)
{
    EXPECT_DOUBLE_EQ(engine().shape("", 20)->width, 0.0);
    // An empty line has no width but keeps its height, so blank lines still take up room in a
    // layout.
    EXPECT_GT(engine().shape("", 20)->height(), 0.0);
    // 0xff and 0xfe never occur in UTF-8, and the last two bytes are the start of a three-byte
    // character that is cut short. The readable part between them must still be drawn.
    EXPECT_GT(engine().shape("\xff\xfe abc \xe2\x82", 20)->width, 0.0);
    // Control characters take no room.
    EXPECT_DOUBLE_EQ(engine().shape("ab\tc\r", 20)->width, engine().shape("abc", 20)->width);
    Vec2 two = engine().measure("Birinci satır\nİkinci", 20);
    // The width is that of the widest line, here the first, and the height is the sum of both.
    EXPECT_DOUBLE_EQ(two.x, engine().shape("Birinci satır", 20)->width);
    EXPECT_DOUBLE_EQ(two.y, 2 * engine().shape("Birinci satır", 20)->height());
}

TEST(Text, WrapNeverLosesCharacters)
{
    struct Case
    {
        std::string text;
        double width;
    };
    // The long single word has no space to break at and must be split inside, and "x" in a box of
    // width 1 must still give a line although it cannot fit.
    const std::vector<Case> cases = {
        {"Bu uzun bir Türkçe cümle, sarılması gerekir ve hiçbir harf kaybolmamalı.", 150},
        {"The quick brown fox jumps over the lazy dog again and again.", 120},
        {"  leading spaces and   several   spaces between words  ", 90},
        {"Çekoslovakyalılaştıramadıklarımızdanmışsınızcasına kısa", 100},
        {"这是一个很长的中文句子，需要换行显示。我们不能丢失任何字符！", 100},
        {"هذه جملة عربية طويلة تحتاج إلى التفاف في عدة أسطر", 110},
        {"Seviye 12 المستوى ★ 你好，世界 ✅ done", 80},
        {"x", 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = engine().wrap(c.text, 20, c.width);
        ASSERT_FALSE(lines.empty()) << c.text;
        if (c.text != "x") {
            EXPECT_GT(lines.size(), 1u) << c.text;
        }
        // The joined lines are the text with some spaces taken out, and nothing else.
        std::string joined;
        for (const std::string& l : lines)
            joined += l;
        // Walks the text while j marks the next unmatched byte of the joined lines; a byte that
        // does not match must be a dropped space. For "aaa bbb ccc" wrapped as "aaa bbb" and
        // "ccc", the joined text has 10 bytes, the second space is skipped, and j ends at 10.
        std::size_t j = 0;
        for (char ch : c.text) {
            if (j < joined.size() && joined[j] == ch) {
                ++j;
            } else {
                EXPECT_EQ(ch, ' ') << c.text;
            }
        }
        // j at the end means that wrapping added nothing, such as a hyphen or a repeated
        // character.
        EXPECT_EQ(j, joined.size()) << c.text;
        for (const std::string& l : lines) {
            EXPECT_FALSE(l.empty()) << c.text;
            ShapedLinePtr shaped = engine().shape(l, 20);
            // Only a line of a single character may be wider than the box.
            if (l.size() > 4) {
                EXPECT_LE(shaped->width, c.width + 0.01) << c.text << " | " << l;
            }
        }
    }
    // Chinese breaks between characters, but never before closing punctuation.
    for (const std::string& l : engine().wrap(cases[4].text, 20, 100)) {
        // rfind with position 0 looks only at the start of the line, so it returns 0 exactly when
        // the line begins with that mark.
        EXPECT_NE(l.rfind("，", 0), 0u) << l;
        EXPECT_NE(l.rfind("。", 0), 0u) << l;
    }
    // Lines break at spaces when there are any.
    EXPECT_EQ(engine().wrap("aaa bbb ccc", 20, engine().shape("aaa bbb", 20)->width),
              (std::vector<std::string>{"aaa bbb", "ccc"}));
}

TEST(Text, WrappedArabicKeepsItsDirectionOnEveryLine)
{
    TextOptions o;
    o.size = 20;
    o.max_width = 110;
    o.line_spacing = 3;
    // The text ends in Latin words. A last line of only "Level 5", judged by itself, would turn
    // left to right, so each line has to take the direction of the whole paragraph.
    TextLayoutPtr laid = engine().layout("هذه جملة عربية طويلة تحتاج إلى التفاف Level 5", o);
    ASSERT_GT(laid->lines.size(), 2u);
    for (const ShapedLinePtr& l : laid->lines)
        EXPECT_TRUE(l->rtl) << l->text;
    // The spacing of 3 goes between lines, on top of the full height of the first.
    EXPECT_DOUBLE_EQ(laid->line_tops[1], laid->lines[0]->height() + 3);
    EXPECT_LE(laid->size.x, 110.01);
}

TEST(Text, FitShrinksOnlyWhatDoesNotFit)
{
    const std::string long_text = "Bu metin dar bir kutuya sığmayacak kadar uzun";
    int size = engine().fit(long_text, 12, 32, 400);
    EXPECT_LT(size, 32);
    EXPECT_GT(size, 12);
    // The answer has to be the largest size that fits: the text fits at this size and no longer
    // fits one step up.
    EXPECT_LE(engine().measure(long_text, size).x, 400.0);
    EXPECT_GT(engine().measure(long_text, size + 1).x, 400.0);

    EXPECT_EQ(engine().fit("Tamam", 12, 32, 400), 32);
    EXPECT_EQ(engine().fit(long_text, 12, 32, 20), 12); // nothing fits: the floor

    // Wrapped into a box: shrink until the lines fit the height too.
    int boxed = engine().fit(long_text, 10, 40, 200, 60);
    TextOptions o;
    o.size = boxed;
    o.max_width = 200;
    EXPECT_LE(engine().layout(long_text, o)->size.y, 60.0);
    o.size = boxed + 1;
    EXPECT_GT(engine().layout(long_text, o)->size.y, 60.0);
}

TEST(Text, RenderDrawsTextOutlineAndShadow)
{
    TextOptions o;
    o.size = 24;
    TextPaint plain;
    plain.color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    TextImage a = engine().render_text("Merhaba", o, TextAlign::Left, plain);
    ASSERT_FALSE(a.empty());
    const Image& img = *a.image;
    EXPECT_GE(img.width, static_cast<int>(a.size.x));
    int full = 0;
    for (int y = 0; y < img.height; ++y) {
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.pixel(x, y);
            // Only fully opaque pixels are compared, since glyph edges are partly transparent. The
            // paint's 0.5 becomes 128, because 127.5 is rounded up.
            if (p[3] == 255) {
                ++full;
                EXPECT_EQ(p[0], 255);
                EXPECT_EQ(p[1], 128);
                EXPECT_EQ(p[2], 0);
            }
        }
    }
    EXPECT_GT(full, 30);

    TextPaint outlined = plain;
    outlined.outline_size = 2;
    outlined.shadow_offset = Vec2(3, 4);
    outlined.shadow_color = Color(0, 0, 0, 0.5f);
    TextImage b = engine().render_text("Merhaba", o, TextAlign::Left, outlined);
    ASSERT_FALSE(b.empty());
    // The outline adds 2 on every side, so 4 in each direction, and the shadow adds its offset of
    // 3 to the width and 4 to the height.
    EXPECT_EQ(b.image->width, img.width + 4 + 3);
    EXPECT_EQ(b.image->height, img.height + 4 + 4);
    // Only the outline moves the origin. The shadow falls to the right and below, so it adds
    // nothing on the left.
    EXPECT_DOUBLE_EQ(b.origin.x, a.origin.x + 2);
    EXPECT_GT(opaque_pixels(*b.image), opaque_pixels(img) * 2);

    // The same arguments give the cached image; emoji keep their own colours.
    EXPECT_EQ(engine().render_text("Merhaba", o, TextAlign::Left, plain).image, a.image);
    TextImage emoji = engine().render_text("✅", o, TextAlign::Left, plain);
    ASSERT_FALSE(emoji.empty());
    bool greenish = false;
    for (std::size_t i = 0; i + 3 < emoji.image->rgba.size(); i += 4) {
        const std::uint8_t* p = &emoji.image->rgba[i];
        // The paint is orange, with red far above green, so a pixel whose green leads red by more
        // than 40 can only have come from the emoji's own colours.
        greenish |= p[3] > 200 && p[1] > p[0] + 40;
    }
    EXPECT_TRUE(greenish);
    // Blanks have a width but no pixels, so no image is made for them.
    EXPECT_TRUE(engine().render_text("   ", o, TextAlign::Left, plain).empty());
}

TEST(Text, ImageCacheIsBounded)
{
    TextEngine local;
    // At most three images are kept, and SIZE_MAX keeps the second limit out of play.
    local.set_image_cache_limits(3, SIZE_MAX);
    TextOptions o;
    for (const char* t : {"bir", "iki", "üç", "dört", "beş"})
        local.render_text(t, o, TextAlign::Left, TextPaint{});
    EXPECT_EQ(local.cache_stats().images, 3u);
    // Five different texts made five misses and left the last three in the cache. The newest one
    // is therefore a hit, while the first was pushed out and costs a sixth miss.
    local.render_text("beş", o, TextAlign::Left, TextPaint{});
    EXPECT_EQ(local.cache_stats().image_misses, 5u);
    local.render_text("bir", o, TextAlign::Left, TextPaint{});
    EXPECT_EQ(local.cache_stats().image_misses, 6u);
}

TEST(Text, MissingFontFilesGiveAnErrorNotACrash)
{
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run side by side out of each other's
    // folder.
    fs::path dir = fs::temp_directory_path() / ("metin_test_" + std::to_string(::getpid()));
    fs::create_directories(dir / "diller" / "fontlar");
    TextEngine local;
    local.fonts().set_resource_dir(dir.string());
    {
        ConsoleCapture console;
        EXPECT_FALSE(local.fonts().load());
        EXPECT_TRUE(console.contains("Yazı tipi dosyası bulunamadı"));
    }
    EXPECT_NE(local.fonts().last_error().find("NotoColorEmoji.ttf"), std::string::npos);
    EXPECT_TRUE(local.fonts().order().empty());
    EXPECT_DOUBLE_EQ(local.shape("Merhaba", 20)->width, 0.0);
    EXPECT_TRUE(local.render_text("Merhaba", TextOptions{}, TextAlign::Left, TextPaint{}).empty());
    // With no fonts every width is 0, so everything fits and the largest size comes back.
    EXPECT_EQ(local.fit("Merhaba", 12, 20, 100), 20);

    // With only the default font, other scripts draw its missing-glyph box but still take room.
    fs::copy_file(fs::path(ZARVENIK_KAYNAK_DIZINI) / "diller" / "fontlar" / "NotoSans.ttf",
                  dir / "diller" / "fontlar" / "NotoSans.ttf");
    // The temporary stream is destroyed at the end of this statement, which writes and closes the
    // file before load reads it.
    std::ofstream(dir / "diller" / "fontlar" / "NotoSansSC.ttf") << "not a font";
    local.fonts().set_resource_dir(dir.string());
    {
        ConsoleCapture console;
        // load reports false as soon as any font is missing or unreadable, yet it keeps the ones
        // it could open: the default font is usable afterwards.
        EXPECT_FALSE(local.fonts().load());
        EXPECT_TRUE(console.contains("Yazı tipi okunamadı"));
    }
    EXPECT_TRUE(local.fonts().is_loaded(FontFace::Latin));
    ShapedLinePtr chinese = local.shape("中文", 20);
    ASSERT_EQ(chinese->runs.size(), 1u);
    EXPECT_EQ(chinese->runs[0].face, FontFace::Latin);
    EXPECT_EQ(chinese->runs[0].glyphs[0].index, 0u);
    EXPECT_GT(chinese->width, 0.0);
    fs::remove_all(dir);
}
