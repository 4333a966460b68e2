// The font library: font files read once, per-size HarfBuzz/FreeType objects, coverage, metrics, glyph
// bitmaps.
#include "motor/console.hpp"
#include "motor/text.hpp"
#include "motor/text_detail.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MULTIPLE_MASTERS_H
#include FT_OUTLINE_H
#include FT_SIZES_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#ifndef ZARVENIK_KAYNAK_DIZINI
// A relative path, so it is looked up from the working directory unless the build defines its own.
// With it, the first face is read from kaynaklar/diller/fontlar/NotoSans.ttf.
#define ZARVENIK_KAYNAK_DIZINI "kaynaklar"
#endif

namespace motor {

namespace {

// Indexed by the value of FontFace, so the order here must follow that enum. The search loops
// below walk the faces in the same order, so an earlier face wins where none is preferred.
constexpr std::array<const char*, kFontFaceCount> kFileNames = {
    "NotoSans.ttf", "NotoSansArabic.ttf", "NotoSansSC.ttf", "NotoSansSymbols.ttf", "NotoColorEmoji.ttf"};

// The language fonts are drawn at weight 400 when a file carries a weight axis.
constexpr float kWeight = 400.0f;
constexpr hb_tag_t kWeightTag = HB_TAG('w', 'g', 'h', 't');

// Glyph bitmaps are dropped all at once past this; a frame redraws only what it shows.
constexpr std::size_t kGlyphCacheBytes = 48u << 20;

// One pixel size of one face. ft stays null for bitmap-only faces and when FreeType cannot make
// the size; shaping needs only hb, so runs can still be shaped then.
struct SizeData
{
    hb_font_t* hb = nullptr;
    FT_Size ft = nullptr;
};

struct FaceData
{
    bool loaded = false;
    std::vector<unsigned char> bytes; // FreeType and HarfBuzz both read from this copy of the file
    FT_Face ft = nullptr;
    hb_face_t* hb_face = nullptr;
    bool scalable = true;
    int strike_ppem = 0; // bitmap-only faces: the size their pictures were drawn at
    bool has_weight_axis = false;
    double units_per_em = 1000.0;
    double ascender = 0.0; // font units, positive
    double descender = 0.0;
    std::unordered_map<int, SizeData> sizes;
    // Exact pixel sizes whose line metrics replace the font's own. unload leaves them alone, so
    // they outlast a change of resource directory.
    std::unordered_map<int, LineMetrics> overrides;
};

// Packs a glyph's identity into one cache key: face in bits 0-3, phase in 4-5, size in 8-23, glyph
// index from 24 up. Glyph 5 at size 16, phase 2, face 1 gives 0x05001021. Keys stay distinct only
// for sizes up to 65535 and phases 0 to 3.
std::uint64_t glyph_key(FontFace face, int size, std::uint32_t glyph, int phase)
{
    return (static_cast<std::uint64_t>(glyph) << 24) | (static_cast<std::uint64_t>(size & 0xFFFF) << 8) |
           (static_cast<std::uint64_t>(phase & 3) << 4) | static_cast<std::uint64_t>(face);
}

} // namespace

struct FontLibrary::Impl
{
    FT_Library ft = nullptr;
    std::string resource_dir = ZARVENIK_KAYNAK_DIZINI;
    std::array<FaceData, kFontFaceCount> faces;
    std::optional<FontFace> preferred;
    // Raised by newly loaded faces, a changed preference, line metric edits and a new resource
    // directory, so an equal value means text laid out earlier still fits the library's state.
    std::uint64_t revision = 1;
    // Set by load() even when it fails, so ensure_loaded does not go back to the disk on each
    // call.
    bool load_attempted = false;
    std::string last_error;
    // Shared by all shape_run calls, so two runs must not be shaped at the same time on one
    // library.
    hb_buffer_t* buffer = nullptr;
    std::unordered_map<std::uint64_t, text_detail::GlyphBitmap> glyphs;
    std::size_t glyph_bytes = 0;

    FaceData& face(FontFace f) { return faces[static_cast<std::size_t>(f)]; }
    const FaceData& face(FontFace f) const { return faces[static_cast<std::size_t>(f)]; }

    // Order matters: the sizes go before their face, because FT_Done_Face frees any size still
    // attached and a later FT_Done_Size would free it twice. The bytes go last, since both
    // libraries read from them until their faces are gone. A slot that was never loaded passes
    // through harmlessly, as its pointers are null.
    void unload(FaceData& f)
    {
        for (auto& [size, data] : f.sizes) {
            if (data.hb)
                hb_font_destroy(data.hb);
            if (data.ft)
                FT_Done_Size(data.ft);
        }
        f.sizes.clear();
        if (f.hb_face)
            hb_face_destroy(f.hb_face);
        if (f.ft)
            FT_Done_Face(f.ft);
        f.hb_face = nullptr;
        f.ft = nullptr;
        f.bytes.clear();
        f.bytes.shrink_to_fit();
        f.loaded = false;
    }

    void drop_glyphs()
    {
        glyphs.clear();
        glyph_bytes = 0;
    }

    // Fills one face slot. A failure leaves it unloaded and overwrites last_error, so after load()
    // that text names only the last face that failed, while the console has them all.
    bool load_face(FontFace which, const std::string& path)
    {
        FaceData& f = face(which);
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            last_error = "Yazı tipi dosyası bulunamadı: " + path;
            console_error(last_error);
            return false;
        }
        f.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        FT_Error err = FT_New_Memory_Face(ft, f.bytes.data(), static_cast<FT_Long>(f.bytes.size()), 0, &f.ft);
        if (err || !f.ft) {
            last_error = "Yazı tipi okunamadı: " + path + " (FreeType hata kodu " + std::to_string(err) + ")";
            console_error(last_error);
            f.ft = nullptr;
            f.bytes.clear();
            return false;
        }
        // READONLY mode makes HarfBuzz use the vector's memory without copying it, as
        // FT_New_Memory_Face does too. The vector must therefore not be resized or reassigned
        // while the face is loaded.
        hb_blob_t* blob =
            hb_blob_create(reinterpret_cast<const char*>(f.bytes.data()),
                           static_cast<unsigned>(f.bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        f.hb_face = hb_face_create(blob, 0);
        // hb_face holds its own reference to the blob, so this gives up only ours.
        hb_blob_destroy(blob);

        f.scalable = FT_IS_SCALABLE(f.ft);
        // line_metrics divides by this, so a face that reports no em size gets 1000 instead of
        // zero.
        f.units_per_em = f.ft->units_per_EM > 0 ? f.ft->units_per_EM : 1000.0;
        f.ascender = std::abs(static_cast<double>(f.ft->ascender));
        // FreeType gives the descender as a negative number below the baseline; here it is stored
        // as a positive depth.
        f.descender = std::abs(static_cast<double>(f.ft->descender));
        // A bitmap-only face must have a strike selected before its glyphs can be loaded. It is
        // chosen once here and stays active, because size_data makes no FT_Size for such faces.
        if (!f.scalable) {
            if (f.ft->num_fixed_sizes < 1 || FT_Select_Size(f.ft, 0) != 0) {
                last_error = "Yazı tipinde çizilebilir boyut yok: " + path;
                console_error(last_error);
                unload(f);
                return false;
            }
            // y_ppem is in 1/64 pixel, so 6976 becomes 109. The minimum of 1 keeps the scale
            // division in render_glyph away from zero.
            f.strike_ppem = std::max(1, static_cast<int>(f.ft->available_sizes[0].y_ppem >> 6));
        }
        set_weight(f);
        f.loaded = true;
        return true;
    }

    // A variable font is pinned to weight 400 on its "wght" axis; static files are already regular.
    void set_weight(FaceData& f)
    {
        hb_ot_var_axis_info_t info;
        // Remembered for size_data, which sets the same weight on each HarfBuzz font; otherwise
        // the advances would belong to another weight than the drawn outlines.
        f.has_weight_axis = hb_ot_var_find_axis_info(f.hb_face, kWeightTag, &info);
        if (!f.has_weight_axis || !FT_HAS_MULTIPLE_MASTERS(f.ft))
            return;
        FT_MM_Var* mm = nullptr;
        if (FT_Get_MM_Var(f.ft, &mm) != 0 || !mm)
            return;
        std::vector<FT_Fixed> coords(mm->num_axis);
        // FreeType takes a value for each axis in 16.16 fixed point, so weight 400 is passed as
        // 26214400 and the other axes keep their defaults.
        for (FT_UInt i = 0; i < mm->num_axis; ++i) {
            coords[i] =
                mm->axis[i].tag == kWeightTag ? static_cast<FT_Fixed>(kWeight * 65536.0f) : mm->axis[i].def;
        }
        FT_Set_Var_Design_Coordinates(f.ft, mm->num_axis, coords.data());
        FT_Done_MM_Var(ft, mm);
    }

    // Finds or builds the shaping and drawing objects for one size; null if the face is not loaded
    // or the size is not positive. The pointer stays good while other sizes are added, because
    // unordered_map does not move its elements, but unload ends it.
    SizeData* size_data(FontFace which, int size)
    {
        FaceData& f = face(which);
        if (!f.loaded || size <= 0)
            return nullptr;
        auto it = f.sizes.find(size);
        if (it != f.sizes.end())
            return &it->second;
        SizeData data;
        data.hb = hb_font_create(f.hb_face);
        hb_ot_font_set_funcs(data.hb);
        // HarfBuzz results come out in these units, 1/64 pixel: at size 16 an em is 1024, and an
        // advance of 640 is 10 pixels.
        hb_font_set_scale(data.hb, size * 64, size * 64);
        hb_font_set_ppem(data.hb, static_cast<unsigned>(size), static_cast<unsigned>(size));
        if (f.has_weight_axis) {
            hb_variation_t v{kWeightTag, kWeight};
            hb_font_set_variations(data.hb, &v, 1);
        }
        if (f.scalable) {
            if (FT_New_Size(f.ft, &data.ft) == 0) {
                // FT_Set_Pixel_Sizes changes whichever size is active on the face, so without this
                // step it would resize the one used before.
                FT_Activate_Size(data.ft);
                FT_Set_Pixel_Sizes(f.ft, 0, static_cast<FT_UInt>(size));
            } else {
                data.ft = nullptr;
            }
        }
        return &f.sizes.emplace(size, data).first->second;
    }
};

FontLibrary::FontLibrary() : impl_(std::make_unique<Impl>())
{
    // With ft left null, load() returns false at once, no face is ever loaded, and the drawing and
    // shaping calls find nothing to work with.
    if (FT_Init_FreeType(&impl_->ft) != 0) {
        impl_->ft = nullptr;
        impl_->last_error = "FreeType başlatılamadı; metinler çizilemeyecek";
        console_error(impl_->last_error);
    }
    impl_->buffer = hb_buffer_create();
    // The fallback fonts take the default font's line height: Arabic and Chinese fonts are much taller.
    for (FontFace f : {FontFace::Arabic, FontFace::Chinese, FontFace::Symbols, FontFace::Emoji}) {
        for (int size = 12; size <= 64; ++size) {
            // Size 20 gets 19 above the baseline and 6 below. Sizes outside 12 to 64 have no entry
            // and fall back to the font's own metrics in line_metrics.
            impl_->face(f).overrides[size] = LineMetrics{0.95 * size, 0.3 * size};
        }
    }
}

// Faces must be released before the FreeType library that made them, because FT_Done_FreeType
// destroys the faces it still owns.
FontLibrary::~FontLibrary()
{
    for (auto& f : impl_->faces)
        impl_->unload(f);
    hb_buffer_destroy(impl_->buffer);
    if (impl_->ft)
        FT_Done_FreeType(impl_->ft);
}

// Cached glyphs are dropped because their keys do not say which directory the font came from.
// Nothing is read here: the cleared flag lets the next ensure_loaded do it. Pointers from
// glyph_bitmap are dead after this call.
void FontLibrary::set_resource_dir(std::string dir)
{
    impl_->resource_dir = std::move(dir);
    impl_->drop_glyphs();
    for (auto& f : impl_->faces)
        impl_->unload(f);
    impl_->load_attempted = false;
    impl_->last_error.clear();
    ++impl_->revision;
}

const std::string& FontLibrary::resource_dir() const
{
    return impl_->resource_dir;
}

const char* FontLibrary::file_name(FontFace face)
{
    return kFileNames[static_cast<std::size_t>(face)];
}

std::string FontLibrary::font_path(FontFace face) const
{
    return impl_->resource_dir + "/diller/fontlar/" + file_name(face);
}

// Faces already loaded are skipped, so calling it again retries only the missing ones. If one face
// loads and another fails, it returns false but still raises the revision, since coverage has
// changed.
bool FontLibrary::load()
{
    impl_->load_attempted = true;
    if (!impl_->ft)
        return false;
    bool all = true;
    bool changed = false;
    for (int i = 0; i < kFontFaceCount; ++i) {
        auto face = static_cast<FontFace>(i);
        if (impl_->face(face).loaded)
            continue;
        if (impl_->load_face(face, font_path(face))) {
            changed = true;
        } else {
            all = false;
        }
    }
    if (changed)
        ++impl_->revision;
    return all;
}

void FontLibrary::ensure_loaded()
{
    if (!impl_->load_attempted)
        load();
}

bool FontLibrary::is_loaded(FontFace face) const
{
    return impl_->face(face).loaded;
}

const std::string& FontLibrary::last_error() const
{
    return impl_->last_error;
}

void FontLibrary::set_preferred(std::optional<FontFace> face)
{
    if (impl_->preferred == face)
        return;
    impl_->preferred = face;
    ++impl_->revision;
}

std::optional<FontFace> FontLibrary::preferred() const
{
    return impl_->preferred;
}

// Loaded faces, the preferred one first and none twice. With five loaded and face 2 preferred, the
// result is 2, 0, 1, 3, 4. An empty preference compares unequal to each face, so then none is
// skipped in the loop.
std::vector<FontFace> FontLibrary::order() const
{
    std::vector<FontFace> out;
    out.reserve(kFontFaceCount);
    if (impl_->preferred && is_loaded(*impl_->preferred))
        out.push_back(*impl_->preferred);
    for (int i = 0; i < kFontFaceCount; ++i) {
        auto face = static_cast<FontFace>(i);
        if (is_loaded(face) && face != impl_->preferred)
            out.push_back(face);
    }
    return out;
}

// Gives the same face as the front of order(), without building the list.
std::optional<FontFace> FontLibrary::primary() const
{
    if (impl_->preferred && is_loaded(*impl_->preferred))
        return impl_->preferred;
    for (int i = 0; i < kFontFaceCount; ++i) {
        if (is_loaded(static_cast<FontFace>(i)))
            return static_cast<FontFace>(i);
    }
    return std::nullopt;
}

// Glyph index 0 is the font's "missing" glyph, so it means no coverage. The loaded test must come
// first, because f.ft is null otherwise.
bool FontLibrary::covers(FontFace face, char32_t cp) const
{
    const FaceData& f = impl_->face(face);
    return f.loaded && FT_Get_Char_Index(f.ft, cp) != 0;
}

// The preferred face wins whenever it has the character; nullopt means no loaded face can draw it.
std::optional<FontFace> FontLibrary::face_for(char32_t cp) const
{
    if (impl_->preferred && covers(*impl_->preferred, cp))
        return impl_->preferred;
    for (int i = 0; i < kFontFaceCount; ++i) {
        auto face = static_cast<FontFace>(i);
        if (face != impl_->preferred && covers(face, cp))
            return face;
    }
    return std::nullopt;
}

void FontLibrary::set_line_metrics(FontFace face, int size, LineMetrics metrics)
{
    impl_->face(face).overrides[size] = metrics;
    ++impl_->revision;
}

// Also removes the line heights the constructor gave the fallback faces, which then return to
// their fonts' own metrics.
void FontLibrary::clear_line_metrics(FontFace face)
{
    impl_->face(face).overrides.clear();
    ++impl_->revision;
}

// An override counts even if the face is not loaded. Without one, font units are scaled to pixels:
// an ascender of 1069 at 1000 units per em and size 20 gives 21.38.
LineMetrics FontLibrary::line_metrics(FontFace face, int size) const
{
    const FaceData& f = impl_->face(face);
    auto it = f.overrides.find(size);
    if (it != f.overrides.end())
        return it->second;
    if (!f.loaded)
        return {};
    return {f.ascender * size / f.units_per_em, f.descender * size / f.units_per_em};
}

std::uint64_t FontLibrary::revision() const
{
    return impl_->revision;
}

namespace text_detail {

// ScriptTag carries HarfBuzz's own script value, so shape_run and is_neutral_script can cast it
// back unchanged.
ScriptTag script_of(char32_t cp)
{
    return static_cast<ScriptTag>(hb_unicode_script(hb_unicode_funcs_get_default(), cp));
}

// Characters with no script of their own: a digit is Common, a combining accent such as U+0301 is
// Inherited.
bool is_neutral_script(ScriptTag script)
{
    auto s = static_cast<hb_script_t>(script);
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool clings_to_previous(char32_t cp)
{
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), cp)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        return true;
    default:
        // Variation selectors and emoji skin tones are not all in the categories above.
        return (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0xE0100 && cp <= 0xE01EF) ||
               (cp >= 0x1F3FB && cp <= 0x1F3FF);
    }
}

// True for the space, U+00A0 and U+3000, but false for tab and newline, which Unicode classes as
// control characters.
bool is_space_separator(char32_t cp)
{
    return hb_unicode_general_category(hb_unicode_funcs_get_default(), cp) ==
           HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR;
}

// Shapes text[start, end) with one face and direction. out is left empty for an unloaded face, a
// bad size or an empty range. The face must already be loaded, as nothing here calls
// ensure_loaded.
void shape_run(FontLibrary& fonts, FontFace face, int size, const std::u32string& text, std::size_t start,
               std::size_t end, bool rtl, ScriptTag script, std::vector<RunGlyph>& out)
{
    out.clear();
    auto& impl = fonts.impl();
    SizeData* sd = impl.size_data(face, size);
    if (!sd || end <= start)
        return;
    hb_buffer_t* buf = impl.buffer;
    hb_buffer_clear_contents(buf);
    // The whole text is passed with the run marked inside it, so HarfBuzz sees the neighbours and
    // Arabic letters at the run's edge still take their joined forms. Cluster values are therefore
    // indices into text, not into the run.
    hb_buffer_add_utf32(buf, reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), static_cast<unsigned>(start),
                        static_cast<int>(end - start));
    hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, static_cast<hb_script_t>(script));
    // Keeps a base character and its marks in one cluster, with cluster values in steady order:
    // rising for left-to-right runs, falling for right-to-left ones.
    hb_buffer_set_cluster_level(buf, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    hb_shape(sd->hb, buf, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, nullptr);
    out.resize(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, codepoint holds a glyph index of this face, no longer a character. The
        // values are copied because the arrays belong to the shared buffer and the next run
        // overwrites them.
        out[i] =
            RunGlyph{info[i].codepoint, info[i].cluster, pos[i].x_advance, pos[i].x_offset, pos[i].y_offset};
    }
}

namespace {

// Area-averaging resize of premultiplied RGBA: colour emoji come as large pictures and are shrunk to the
// size.
void resample_rgba(const std::uint8_t* src, int sw, int sh, int pitch, std::vector<std::uint8_t>& dst, int dw,
                   int dh)
{
    dst.assign(static_cast<std::size_t>(dw) * dh * 4, 0);
    // Each target pixel covers a box of sx by sy source pixels, and each source pixel counts by
    // its overlap. Shrinking 3 columns to 2 gives sx 1.5: target 0 takes column 0 with weight 1
    // and column 1 with 0.5. dw and dh must be at least 1.
    double sx = static_cast<double>(sw) / dw;
    double sy = static_cast<double>(sh) / dh;
    for (int y = 0; y < dh; ++y) {
        double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < dw; ++x) {
            double x0 = x * sx, x1 = (x + 1) * sx;
            double acc[4] = {0, 0, 0, 0};
            double total = 0.0;
            for (int yy = static_cast<int>(y0); yy < std::min(sh, static_cast<int>(std::ceil(y1))); ++yy) {
                double wy = std::min<double>(yy + 1, y1) - std::max<double>(yy, y0);
                if (wy <= 0)
                    continue;
                for (int xx = static_cast<int>(x0); xx < std::min(sw, static_cast<int>(std::ceil(x1)));
                     ++xx) {
                    double wx = std::min<double>(xx + 1, x1) - std::max<double>(xx, x0);
                    if (wx <= 0)
                        continue;
                    const std::uint8_t* p = src + static_cast<std::ptrdiff_t>(yy) * pitch + xx * 4;
                    double w = wx * wy;
                    // FreeType gives BGRA; store RGBA.
                    acc[0] += p[2] * w;
                    acc[1] += p[1] * w;
                    acc[2] += p[0] * w;
                    acc[3] += p[3] * w;
                    total += w;
                }
            }
            std::uint8_t* d = &dst[(static_cast<std::size_t>(y) * dw + x) * 4];
            for (int c = 0; c < 4; ++c) {
                double v = total > 0 ? acc[c] / total : 0.0;
                d[c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
            }
        }
    }
}

// Draws one glyph into out; false leaves the caller to store an empty bitmap. Scalable faces give
// one grey byte per pixel, bitmap faces a resized RGBA picture.
bool render_glyph(FontLibrary::Impl& impl, FontFace which, int size, std::uint32_t glyph, int phase,
                  text_detail::GlyphBitmap& out)
{
    FaceData& f = impl.face(which);
    if (f.scalable) {
        SizeData* sd = impl.size_data(which, size);
        if (!sd || !sd->ft)
            return false;
        // The sizes of a face share one FT_Face, and the last one activated may be another.
        FT_Activate_Size(sd->ft);
        if (FT_Load_Glyph(f.ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0)
            return false;
        FT_GlyphSlot slot = f.ft->glyph;
        // Shifts the outline right by quarter pixels before it is rasterised: phase 3 moves it
        // 48/64, or 0.75 pixel. Light hinting adjusts only the vertical direction, so it does not
        // undo such shifts.
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE)
            FT_Outline_Translate(&slot->outline, phase * 16, 0);
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0)
            return false;
        const FT_Bitmap& bm = slot->bitmap;
        if (bm.pixel_mode != FT_PIXEL_MODE_GRAY)
            return false;
        out.width = static_cast<int>(bm.width);
        out.height = static_cast<int>(bm.rows);
        out.left = slot->bitmap_left;
        out.top = slot->bitmap_top;
        out.color = false;
        out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
        // Copied row by row because FreeType's pitch can differ from the width, while out.pixels
        // is packed tight.
        for (int y = 0; y < out.height; ++y) {
            const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
            std::copy(row, row + out.width, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
        }
        return true;
    }
    if (FT_Load_Glyph(f.ft, glyph, FT_LOAD_COLOR) != 0)
        return false;
    FT_GlyphSlot slot = f.ft->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0)
        return false;
    // For a strike of 100 and size 20 the scale is 0.2, so a picture 130 wide becomes 26. A side
    // that would round to 0 is kept at 1, as resample_rgba divides by it.
    double scale = static_cast<double>(size) / f.strike_ppem;
    int dw = std::max(1, static_cast<int>(std::lround(bm.width * scale)));
    int dh = std::max(1, static_cast<int>(std::lround(bm.rows * scale)));
    resample_rgba(bm.buffer, static_cast<int>(bm.width), static_cast<int>(bm.rows), bm.pitch, out.pixels, dw,
                  dh);
    out.width = dw;
    out.height = dh;
    out.left = static_cast<int>(std::lround(slot->bitmap_left * scale));
    out.top = static_cast<int>(std::lround(slot->bitmap_top * scale));
    out.color = true;
    return true;
}

} // namespace

// Returns the cached bitmap, drawing it on first use; null if there is nothing to draw. The
// pointer lasts until the cache is dropped, and adding glyphs does not move it. phase must be 0 to
// 3, since the key keeps just those two bits.
const GlyphBitmap* glyph_bitmap(FontLibrary& fonts, FontFace face, int size, std::uint32_t glyph, int phase)
{
    auto& impl = fonts.impl();
    if (!impl.face(face).loaded || size <= 0)
        return nullptr;
    // Pictures are not shifted by phase, so all phases share one cache entry.
    if (!impl.face(face).scalable)
        phase = 0;
    std::uint64_t key = glyph_key(face, size, glyph, phase);
    auto it = impl.glyphs.find(key);
    if (it != impl.glyphs.end())
        return it->second.width > 0 ? &it->second : nullptr;
    GlyphBitmap bm;
    if (!render_glyph(impl, face, size, glyph, phase, bm))
        bm = GlyphBitmap{};
    // Counted before the move takes the pixels out of bm. Empty entries add to the total too, so
    // they also bring the limit nearer.
    impl.glyph_bytes += bm.pixels.size() + sizeof(GlyphBitmap) + 32;
    auto& stored = impl.glyphs.emplace(key, std::move(bm)).first->second;
    return stored.width > 0 ? &stored : nullptr;
}

// Kept apart from glyph_bitmap because it invalidates the pointers that one returned: call it only
// when none are still in use.
void trim_glyph_cache(FontLibrary& fonts)
{
    auto& impl = fonts.impl();
    if (impl.glyph_bytes > kGlyphCacheBytes)
        impl.drop_glyphs();
}

} // namespace text_detail

} // namespace motor
