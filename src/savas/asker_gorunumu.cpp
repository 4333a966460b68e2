// Units on the board: the per-type picture and companions, placement on the cell, the stat box and stars.
#include "motor/controls.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace oyun {

namespace {

// How a unit type with art stands on its cell. Offsets are from the cell's top-left corner on the canvas at
// the default zoom; the star label's layer is 20 unless the row raises it to 50 on placement.
struct GorselSatiri
{
    // Key of the table. gorsel_satiri takes the first row that matches, so a second row for the
    // same type would have no effect.
    AskerTuru tur;
    // Both scales are multiplied by the battlefield zoom at creation and again at each placement.
    // A row with 0.08 at zoom 1.5 gives the sprite a scale of 0.12.
    double olcek_x;
    double olcek_y;
    // Empty leaves the sprite's modulate untouched. Setup applies the tint and placement does not;
    // rozeti_yerlestir later reads it back from the sprite rather than from this row.
    std::optional<motor::Color> renk; // tint of the picture
    // The zero itself hides nothing: setup replaces it with 24, and the hiding is done by type
    // name in yildizi_gizli_mi. A row with 0 therefore needs its type listed there too.
    int yildiz_font;                  // 0: the star label stays hidden
    motor::Vec2 yildiz_kutusu;
    // Given at zoom 1 and multiplied by the zoom when placed: {38, 88} at zoom 0.5 puts the
    // picture 19 right of and 44 below the cell's corner.
    motor::Vec2 resim_ofseti;
    motor::Vec2 yildiz_ofseti;
    // Placement raises the layer for true but does not lower it for false, so a label that was
    // raised once keeps the higher layer.
    bool yildiz_ustte;
};

constexpr motor::Vec2 KUTU{70.0, 30.0};
constexpr motor::Vec2 GENIS_KUTU{90.0, 30.0};
constexpr motor::Vec2 OSMANLI_YILDIZ{24.0, -8.0};
constexpr motor::Vec2 UST_YILDIZ{25.0, -10.0};
const motor::Color KIZILKAN{0.75f, 0.1f, 0.1f, 1.0f};

using AT = AskerTuru;

// clang-format off
const std::array<GorselSatiri, 37> GORSEL_TABLOSU = {{
    {AT::ork_milisi, 0.315, 0.315, {}, 24, KUTU, {35, 82}, OSMANLI_YILDIZ, false},
    {AT::zirhli_ork, 0.12, 0.12, {}, 24, KUTU, {35, 82}, OSMANLI_YILDIZ, false},
    {AT::ork_okcu, 0.09, 0.09, {}, 24, KUTU, {30, 82}, OSMANLI_YILDIZ, false},
    {AT::atli_ork, 0.08, 0.08, {}, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::tecrubeli_ork, 0.09, 0.09, {}, 24, KUTU, {36, 92}, OSMANLI_YILDIZ, false},
    {AT::azap, 0.105, 0.105, {}, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::okcu, 0.08, 0.08, {}, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::akinci, 0.115, 0.115, motor::Color{0.85f, 0.65f, 0.35f, 1.0f}, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::tokatci, 0.08, 0.08, {}, 24, KUTU, {36, 92}, OSMANLI_YILDIZ, false},
    {AT::atli_okcu, 0.075, 0.075, {}, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::kizilkan_azap, 0.105, 0.105, KIZILKAN, 24, KUTU, {35, 84}, OSMANLI_YILDIZ, false},
    {AT::kizilkan_okcu, 0.095, 0.095, KIZILKAN, 24, KUTU, {35, 84}, OSMANLI_YILDIZ, false},
    {AT::kizilkan_akinci, 0.13, 0.13, KIZILKAN, 24, KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::kizilkan_atli_okcu, 0.09, 0.09, KIZILKAN, 20, GENIS_KUTU, {38, 88}, OSMANLI_YILDIZ, false},
    {AT::kizilkan_tokatci, 0.095, 0.095, motor::Color{0.85f, 0.05f, 0.05f, 1.0f}, 20, GENIS_KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::ingiliz_okcusu, 0.075, 0.075, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::fransiz_atlisi, 0.075, 0.075, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::mizrakli_elf, 0.08, 0.08, {}, 24, KUTU, {38, 82}, {24, 28}, true},
    {AT::okcu_elf, 0.08, 0.08, {}, 24, KUTU, {38, 82}, {24, 28}, true},
    {AT::karanlik_elf, 0.08, 0.08, {}, 24, KUTU, {38, 82}, {24, 28}, true},
    {AT::yasli_agac, 0.06, 0.06, {}, 24, KUTU, {35, 72}, {24, 8}, true},
    {AT::kor_iblisi, 0.07, 0.07, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::kan_pencesi, 0.072, 0.072, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::kul_aticisi, 0.074, 0.074, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::gunah_tasiyicisi, 0.06, 0.06, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::azap_lordu, 0.058, 0.058, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::iskelet_savasci, 0.08, 0.08, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::iskelet_okcu, 0.08, 0.08, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::olu_saman, 0.075, 0.075, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::ruh_emici, 0.072, 0.072, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::dehset_lordu, 0.067, 0.067, {}, 24, KUTU, {35, 85}, UST_YILDIZ, true},
    {AT::kizilkan_aslan, 0.075, 0.075, {}, 24, KUTU, {35, 62}, {45, -12}, false},
    {AT::kizilkan_domuz, 0.085, 0.085, {}, 17, GENIS_KUTU, {35, 76}, {14, -12}, false},
    {AT::kizilkan_goril, 0.075, 0.075, {}, 17, GENIS_KUTU, {36, 72}, {14, -15}, false},
    {AT::kucuk_maymun, 0.05, 0.05, {}, 0, KUTU, {40, 82}, {}, false},
    {AT::kizilkan_karinca, 0.055, 0.055, {}, 0, KUTU, {38, 82}, {}, false},
    {AT::kucuk_kobra, 0.075, 0.075, {}, 18, {60, 25}, {35, 65}, UST_YILDIZ, false},
}};
// clang-format on

// The cobra boss stands on the portal and shows no companions.
constexpr double KOBRA_OLCEK_X = 0.212;
constexpr double KOBRA_OLCEK_Y = 0.175;
// Measured from the centre of the portal, not from a cell corner like the offsets in the table,
// and multiplied by the zoom.
constexpr motor::Vec2 KOBRA_PORTAL_OFSETI{-5.0, -10.0};

// Used for units without a table row, which are drawn as an icon label instead of a sprite.
constexpr motor::Vec2 IKON_OFSETI{20.0, 40.0};
constexpr motor::Vec2 IKON_BOYUTU{56.0, 56.0};
constexpr motor::Vec2 STAT_KUTUSU_OFSETI{6.0, 6.0};
constexpr motor::Vec2 STAT_KUTUSU_BOYUTU{80.0, 120.0};
constexpr motor::Vec2 STAT_YAZISI_BOYUTU{45.0, 20.0};

constexpr int RESIM_KATMANI = 10;
constexpr int YAZI_KATMANI = 20;
// Above the pictures and the ordinary star labels, but below the stars that a row raises to 50.
constexpr int STAT_KATMANI = 40;
constexpr int YILDIZ_UST_KATMANI = 50;

// The badge that stands in for a picture that did not load: the unit's icon and short name on a rounded
// box in its side's colour, inside the free part of the cell between the stat lines.
constexpr motor::Vec2 ROZET_OFSETI{6.0, 28.0};
// Upper limit of the badge height before zoom; a low cell makes the badge smaller than this.
constexpr double ROZET_EN_YUKSEK = 96.0;
constexpr motor::Vec2 KOBRA_ROZETI{120.0, 120.0};
const motor::Color KALE_ROZET_RENGI{0.16f, 0.30f, 0.52f, 0.92f};
const motor::Color KALE_ROZET_KENARI{0.55f, 0.78f, 1.0f, 1.0f};
const motor::Color PORTAL_ROZET_RENGI{0.50f, 0.13f, 0.13f, 0.92f};
const motor::Color PORTAL_ROZET_KENARI{1.0f, 0.62f, 0.45f, 1.0f};

// Returns a pointer into the static table, so it stays valid and must not be freed. Null means the
// type has no row, and callers must then handle the cobra or fall back to the icon label.
const GorselSatiri* gorsel_satiri(std::string_view tur)
{
    const AskerTuru bulunan = asker_turu_bul(tur);
    for (const GorselSatiri& satir : GORSEL_TABLOSU)
        if (satir.tur == bulunan)
            return &satir;
    return nullptr;
}

// Setup, placement and the stat refresh all branch on this one test. They have to agree, because
// the cobra's table row may be null and its position comes from the portal.
bool kobra_bossu_mu(const Asker& asker)
{
    return asker.tur == "kizilkan_kobra_yilani";
}

// Asked at creation, at placement and at each stat refresh. The refresh sets the star's visibility
// anew from this answer, so hiding the label once at creation would not last.
bool yildizi_gizli_mi(const Asker& asker)
{
    return asker.tur == "kucuk_maymun" || asker.tur == "kizilkan_karinca";
}

// Common base for the labels of this file; the caller owns the result until it hands it to a
// parent. Text starts centred and left to right, and callers override what differs, such as left
// alignment for the stats or automatic direction for a name.
std::unique_ptr<motor::Label> yazi_etiketi(std::string ad, int font, motor::Vec2 boyut, int katman)
{
    auto etiket = std::make_unique<motor::Label>(std::move(ad));
    etiket->set_font_size(font);
    etiket->set_size(boyut);
    etiket->set_z_index(katman);
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    etiket->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    etiket->set_text_direction(motor::TextDirection::LTR);
    etiket->set_layout_direction(motor::LayoutDirection::LTR);
    return etiket;
}

// Builds the stand-in badge under a sprite; it is shown only while the sprite has no picture.
void rozet_ekle(motor::AnimatedSprite2D& resim, const Asker& asker, const std::string& kisa_ad)
{
    // Any side other than "kale" gets the portal colours.
    const bool kale = asker.taraf == "kale";
    motor::StyleBox stil = motor::StyleBox::flat(kale ? KALE_ROZET_RENGI : PORTAL_ROZET_RENGI, 12.0, 2.0);
    stil.with_border(2.0, kale ? KALE_ROZET_KENARI : PORTAL_ROZET_KENARI);
    auto rozet = std::make_unique<motor::Panel>("YEDEK_ROZET");
    rozet->set_style(stil);
    rozet->set_mouse_filter(motor::MouseFilter::Ignore);
    rozet->set_layout_direction(motor::LayoutDirection::LTR);
    // The badge has no size or position yet; rozeti_yerlestir sets both and decides whether it is
    // shown.
    rozet->hide();

    // The empty size is filled in by rozeti_yerlestir, which finds this label and ROZET_ADI by
    // name. Renaming either one here alone would leave it without a rectangle.
    std::unique_ptr<motor::Label> ikon = yazi_etiketi("ROZET_IKONU", 34, {}, 0);
    ikon->set_text(asker.ikon.empty() ? std::string("\u2753") : asker.ikon);
    ikon->set_vertical_alignment(motor::VerticalAlignment::Center);
    rozet->add_child(std::move(ikon));

    std::unique_ptr<motor::Label> ad = yazi_etiketi("ROZET_ADI", 12, {}, 0);
    ad->set_text(kisa_ad);
    // The name is words rather than digits, so it drops the forced left-to-right direction set by
    // yazi_etiketi and follows its own script.
    ad->set_text_direction(motor::TextDirection::Auto);
    ad->set_fit_to_width(true, 8);
    ad->set_outline(2, {0.0f, 0.0f, 0.0f, 0.8f});
    rozet->add_child(std::move(ad));
    resim.add_child(std::move(rozet));
}

// Puts the badge (if the sprite has one and shows no picture) over the given canvas rectangle; its text
// follows the battlefield's zoom, not the sprite's own scale.
void rozeti_yerlestir(motor::AnimatedSprite2D& resim, motor::Rect2 alan, double zum)
{
    auto* rozet = dynamic_cast<motor::Panel*>(resim.find_child("YEDEK_ROZET", false));
    if (!rozet)
        return;
    // Besides hiding the badge behind a loaded picture, this keeps zero out of the divisions by
    // the sprite's scale and by the zoom further down.
    if (resim.current_frame() || resim.scale().x == 0.0 || resim.scale().y == 0.0 || zum <= 0.0) {
        rozet->hide();
        return;
    }
    // A tinted picture (the chapter bosses' red) tints its children too; the badge undoes the tint, keeps its
    // side's colour and wears the tint on its border instead.
    const motor::Color renk = resim.modulate();
    // Reciprocal of a tint channel, so that tint times result is 1. For the tint 0.75, 0.1, 0.1 it
    // gives about 1.33, 10, 10. Channels at or below 0.01 stay at 1, which avoids dividing by
    // zero.
    auto ters = [](float c) { return c > 0.01f ? 1.0f / c : 1.0f; };
    rozet->set_modulate({ters(renk.r), ters(renk.g), ters(renk.b), 1.0f});
    if (!(renk == motor::Color())) {
        // Dividing by the strongest channel brings the border to full brightness while keeping the
        // hue: 0.75, 0.1, 0.1 becomes about 1, 0.13, 0.13. The 0.01 floor covers a black tint.
        const float en_buyuk = std::max({renk.r, renk.g, renk.b, 0.01f});
        // Works on a copy of the style and writes it back. The border is computed from the
        // sprite's tint, not from the previous border, so repeated placements give the same
        // result.
        motor::StyleBox stil = rozet->style();
        stil.border_color = {renk.r / en_buyuk, renk.g / en_buyuk, renk.b / en_buyuk, 1.0f};
        stil.border_width = motor::Sides::all(3.0);
        rozet->set_style(stil);
    }
    // The badge is a child of the sprite, so the sprite's scale multiplies its own. With a row
    // scale of 0.08 and zoom 1.5 the sprite has 0.12, the badge gets 1.5 / 0.12 = 12.5, and the
    // net scale is 1.5, the plain zoom.
    rozet->set_scale({zum / resim.scale().x, zum / resim.scale().y});
    // The rectangle is in global coordinates and is converted through the sprite's transform, so
    // callers must set the sprite's scale and position before calling this.
    rozet->set_position(resim.to_local(alan.position));
    // The net scale is the zoom, so the size is divided by it once. A badge 96 high then has an
    // icon area 76 high and a name strip that starts at 76.
    const motor::Vec2 boyut = alan.size / zum;
    rozet->set_size(boyut);
    if (auto* ikon = dynamic_cast<motor::Label*>(rozet->find_child("ROZET_IKONU", false)))
        ikon->set_rect({{0.0, 2.0}, {boyut.x, boyut.y - 20.0}});
    if (auto* ad = dynamic_cast<motor::Label*>(rozet->find_child("ROZET_ADI", false)))
        ad->set_rect({{2.0, boyut.y - 20.0}, {boyut.x - 4.0, 18.0}});
    rozet->show();
}

// The cobra boss stands on the portal: its stat box, health bar and stars stay hidden.
void stat_kutusunu_gizle(Asker& asker)
{
    // Each of these handles can be empty, since fast mode and the icon fallback create no
    // companions; every one is checked on its own.
    if (motor::Label* kutu = asker.can_yazisi.get()) {
        kutu->hide();
        for (const char* ad : {"STAT_H", "STAT_C", "STAT_Z"})
            if (auto* yazi = dynamic_cast<motor::Label*>(kutu->find_child(ad, false)))
                yazi->hide();
    }
    if (motor::ColorRect* cubuk = asker.can_bar.get())
        cubuk->hide();
    if (motor::Label* yildiz = asker.yildiz_yazisi.get())
        yildiz->hide();
}

} // namespace

// ---- Visual set-up ----

void Zarvenik::_asker_gorsellerini_olustur(Asker& asker)
{
    // Fast mode draws nothing: a bare label with no text and no companions, kept out of the tree, so the
    // rules that look at a unit's label see one.
    if (kale_duello_hizli) {
        auto yalin = std::make_unique<motor::Label>("ASKER_IKONU");
        // The weak handle is taken before the move, because yalin is null afterwards. The label
        // does not change address, so the handle stays good for as long as yalin_label_sahibi owns
        // it.
        asker.label = motor::Weak<motor::CanvasItem>(yalin.get());
        asker.yalin_label_sahibi = std::make_shared<const SahipsizDugum>(std::move(yalin));
        return;
    }
    const double zum = _savas_alani_yakinlastirmasi();
    const GorselSatiri* satir = gorsel_satiri(asker.tur);
    const bool kobra = kobra_bossu_mu(asker);
    // This fallback makes the icon label and nothing else: no stat box, health bar or star label.
    // The other methods must therefore accept empty handles for those three.
    if (!satir && !kobra) {
        std::unique_ptr<motor::Label> ikon = yazi_etiketi("ASKER_IKONU", 32, IKON_BOYUTU, RESIM_KATMANI);
        ikon->set_text(asker.ikon.empty() ? std::string("\u2753") : asker.ikon);
        ikon->set_vertical_alignment(motor::VerticalAlignment::Center);
        ikon->set_scale({zum, zum});
        asker.label = motor::Weak<motor::CanvasItem>(Dil::kontrol_ekle(this, std::move(ikon)));
        return;
    }

    auto resim = std::make_unique<motor::AnimatedSprite2D>("ASKER_RESMI");
    // The cobra test comes first because satir may be null for it. In the other branch the early
    // return above guarantees a row.
    const double olcek_x = kobra ? KOBRA_OLCEK_X : satir->olcek_x;
    const double olcek_y = kobra ? KOBRA_OLCEK_Y : satir->olcek_y;
    resim->set_scale({olcek_x * zum, olcek_y * zum});
    resim->set_z_index(RESIM_KATMANI);
    if (satir && satir->renk)
        resim->set_modulate(*satir->renk);
    // The badge is attached while resim still owns the sprite; after the move in the next
    // statement the pointer is null.
    rozet_ekle(*resim, asker, _asker_kisa_adi_al(asker.tur));
    asker.label = motor::Weak<motor::CanvasItem>(Dil::kontrol_ekle(this, std::move(resim)));

    std::unique_ptr<motor::Label> kutu = yazi_etiketi("CAN_YAZISI", 13, STAT_KUTUSU_BOYUTU, STAT_KATMANI);
    kutu->set_horizontal_alignment(motor::HorizontalAlignment::Left);
    asker.can_yazisi = motor::Weak<motor::Label>(Dil::kontrol_ekle(this, std::move(kutu)));

    auto cubuk = std::make_unique<motor::ColorRect>("CAN_BAR", motor::Color{0.2f, 0.85f, 0.3f, 1.0f});
    cubuk->set_size({60.0, 6.0});
    cubuk->set_z_index(YAZI_KATMANI);
    cubuk->set_mouse_filter(motor::MouseFilter::Ignore);
    // The bar starts hidden and the stat refresh hides it again; health is read from the STAT_C
    // number.
    cubuk->hide();
    asker.can_bar = motor::Weak<motor::ColorRect>(Dil::kontrol_ekle(this, std::move(cubuk)));

    // Covers the cobra, which may have no row, and the rows with font 0: both get 24, so the label
    // has a usable font even while hidden.
    const int yildiz_font = satir && satir->yildiz_font > 0 ? satir->yildiz_font : 24;
    const motor::Vec2 yildiz_kutusu = satir ? satir->yildiz_kutusu : KUTU;
    std::unique_ptr<motor::Label> yildiz =
        yazi_etiketi("YILDIZ_YAZISI", yildiz_font, yildiz_kutusu, YAZI_KATMANI);
    yildiz->set_font_color({1.0f, 0.84f, 0.2f, 1.0f});
    yildiz->set_outline(2, {0.0f, 0.0f, 0.0f, 0.85f});
    yildiz->set_scale({zum, zum});
    if (yildizi_gizli_mi(asker) || kobra)
        yildiz->hide();
    asker.yildiz_yazisi = motor::Weak<motor::Label>(Dil::kontrol_ekle(this, std::move(yildiz)));
}

// ---- Placement ----

void Zarvenik::_askeri_yerine_koy(Asker& asker)
{
    if (kale_duello_hizli)
        return;
    // Cells are looked up by a name built from slot and position: slot 2, position 5 is "SLOT2-5".
    // The format must match the names given to the cells and the same look-up in
    // _asker_yazisini_guncelle.
    motor::Control* alan = savas_alani.get();
    motor::Control* hucre =
        alan ? dynamic_cast<motor::Control*>(alan->find_child(
                   "SLOT" + std::to_string(asker.slot) + "-" + std::to_string(asker.konum), false))
             : nullptr;
    motor::CanvasItem* resim = asker.label.get();
    // Without a cell or a picture the unit stays where it was, and the aura update at the end is
    // skipped as well.
    if (!hucre || !resim)
        return;
    const double zum = _savas_alani_yakinlastirmasi();
    const motor::Vec2 hucre_konumu = hucre->global_position();
    const motor::Rect2 hucre_alani = hucre->global_rect();
    // The picture and its companions are children of this node, so global cell positions have to
    // be turned into its local space before they are set.
    auto yerel = [this](motor::Vec2 ekran) { return to_local(ekran); };

    auto* sprite = dynamic_cast<motor::AnimatedSprite2D*>(resim);
    const GorselSatiri* satir = gorsel_satiri(asker.tur);
    if (sprite && kobra_bossu_mu(asker)) {
        motor::Vec2 merkez = hucre_konumu;
        // Without a portal the cobra falls back to the corner of its own cell.
        if (motor::Control* portal = osmanli_portal_arkaplan.get())
            merkez = portal->global_center();
        // The scale is set again because the zoom may differ from the one at creation.
        sprite->set_scale({KOBRA_OLCEK_X * zum, KOBRA_OLCEK_Y * zum});
        sprite->set_position(yerel(merkez + KOBRA_PORTAL_OFSETI * zum));
        // Centres the badge on the sprite: at zoom 1.5 the 120 square covers 180, so its corner
        // lies 90 left of and above the sprite's position. That position is read back here, after
        // it was set.
        rozeti_yerlestir(*sprite,
                         {sprite->global_position() - KOBRA_ROZETI * (0.5 * zum), KOBRA_ROZETI * zum}, zum);
        stat_kutusunu_gizle(asker);
    } else if (sprite && satir) {
        sprite->set_scale({satir->olcek_x * zum, satir->olcek_y * zum});
        sprite->set_position(yerel(hucre_konumu + satir->resim_ofseti * zum));
        // Takes 28 off the top and 28 off the bottom for the stat lines. A cell 140 high at zoom 1
        // leaves 84; one 200 high would leave 144 and is capped at 96. The width below loses 6 on
        // each side.
        const double rozet_yuksekligi = std::min(ROZET_EN_YUKSEK, hucre_alani.size.y / zum - 56.0);
        rozeti_yerlestir(*sprite,
                         {hucre_konumu + ROZET_OFSETI * zum,
                          motor::Vec2(hucre_alani.size.x / zum - 12.0, rozet_yuksekligi) * zum},
                         zum);
        if (motor::Label* yildiz = asker.yildiz_yazisi.get(); yildiz && !yildizi_gizli_mi(asker)) {
            yildiz->set_scale({zum, zum});
            yildiz->set_position(yerel(hucre_konumu + satir->yildiz_ofseti * zum));
            if (satir->yildiz_ustte)
                yildiz->set_z_index(YILDIZ_UST_KATMANI);
        }
    } else {
        resim->set_scale({zum, zum});
        resim->set_position(yerel(hucre_konumu + IKON_OFSETI * zum));
    }
    // Comes last so that the aura update sees the unit already in its new place.
    _elf_aurasi_gorselini_guncelle(asker);
}

// ---- Stat refresh ----

void Zarvenik::_asker_yazisini_guncelle(Asker& asker)
{
    if (kale_duello_hizli)
        return;
    if (kobra_bossu_mu(asker)) {
        // Hides the companions again on every refresh and returns before the code below, which
        // would make the star and the stat box visible.
        stat_kutusunu_gizle(asker);
        // The cobra's health is read on the portal's label.
        _kale_canlarini_guncelle();
        return;
    }
    motor::CanvasItem* resim = asker.label.get();
    if (!resim)
        return;
    if (motor::ColorRect* cubuk = asker.can_bar.get())
        cubuk->hide();
    if (motor::Label* yildiz = asker.yildiz_yazisi.get()) {
        // A star count of zero or less is shown as one star.
        yildiz->set_text(_yildiz_metni_al(asker.yildiz > 0 ? asker.yildiz : 1));
        yildiz->set_visible(!yildizi_gizli_mi(asker));
    }
    if (motor::Label* kutu = asker.can_yazisi.get()) {
        const double zum = _savas_alani_yakinlastirmasi();
        kutu->show();
        // The box itself carries no text; the numbers are in its three child labels, which it
        // positions and scales.
        kutu->set_text({});
        kutu->set_size(STAT_KUTUSU_BOYUTU);
        kutu->set_z_index(STAT_KATMANI);
        kutu->set_mouse_filter(motor::MouseFilter::Ignore);
        kutu->set_scale({zum, zum});
        motor::Control* alan = savas_alani.get();
        // If the cell is not found the box keeps its last position, but the numbers below are
        // still refreshed.
        if (auto* hucre =
                alan ? dynamic_cast<motor::Control*>(alan->find_child(
                           "SLOT" + std::to_string(asker.slot) + "-" + std::to_string(asker.konum), false))
                     : nullptr)
            Dil::konumla(kutu, to_local(hucre->global_position() + STAT_KUTUSU_OFSETI * zum));
        struct StatSatiri
        {
            // Doubles as the child's node name, by which later refreshes and stat_kutusunu_gizle
            // find the label, so the names must stay the same in both places.
            const char* ad;
            const char* onek;
            int deger;
            // Relative to the box and before zoom, since the box's own scale already applies the
            // zoom to its children.
            motor::Vec2 konum;
        };
        const StatSatiri satirlar[] = {
            {"STAT_H", "H:", asker.hasar, {0.0, 0.0}},
            {"STAT_C", "C:", asker.can, {0.0, 123.0}},
            {"STAT_Z", "Z:", asker.zirh, {42.0, 123.0}},
        };
        for (const StatSatiri& s : satirlar) {
            // The labels are created on the first refresh and reused afterwards, so repeated calls
            // do not pile up duplicates.
            auto* yazi = dynamic_cast<motor::Label*>(kutu->find_child(s.ad, false));
            if (!yazi) {
                std::unique_ptr<motor::Label> yeni = yazi_etiketi(s.ad, 13, STAT_YAZISI_BOYUTU, 1);
                yeni->set_horizontal_alignment(motor::HorizontalAlignment::Left);
                yeni->set_outline(2, {0.0f, 0.0f, 0.0f, 0.85f});
                // Health and armour stand side by side 42 apart: a long number shrinks before it meets the
                // next one.
                yeni->set_fit_to_width(true, 8, s.konum.x == 0.0 && s.konum.y > 0.0 ? 41.0 : 0.0);
                yazi = Dil::kontrol_ekle(kutu, std::move(yeni));
            }
            if (!yazi)
                continue;
            // Needed because stat_kutusunu_gizle hides these labels one by one, and showing the
            // box alone would not bring them back.
            yazi->show();
            Dil::konumla(yazi, s.konum);
            yazi->set_text(Dil::cevir(s.onek) + std::to_string(s.deger));
        }
    }
    // Units drawn as an icon label have no stat box; for them a refresh only sets the icon again,
    // with the same question mark when it is empty.
    if (!asker.can_yazisi && !dynamic_cast<motor::AnimatedSprite2D*>(resim)) {
        if (auto* ikon = dynamic_cast<motor::Label*>(resim))
            ikon->set_text(asker.ikon.empty() ? std::string("\u2753") : asker.ikon);
    }
}

// ---- Look-ups and refreshes ----

motor::Vec2 Zarvenik::_asker_ekran_merkezi_al(const Asker* asker)
{
    // A missing unit or picture gives the zero vector, which a caller cannot tell apart from a
    // real position at the origin.
    if (!asker)
        return {};
    motor::CanvasItem* resim = asker->label.get();
    if (!resim)
        return {};
    if (auto* sprite = dynamic_cast<motor::AnimatedSprite2D*>(resim)) {
        // The centre of the picture's rectangle is converted through the sprite's transform, so
        // scale and zoom are included. With no picture the rectangle may be empty, and the
        // sprite's own position is used instead.
        const motor::Rect2 r = sprite->rect();
        if (r.size.x > 0.0 && r.size.y > 0.0)
            return sprite->to_global(r.position + r.size * 0.5);
        return sprite->global_position();
    }
    if (auto* kontrol = dynamic_cast<motor::Control*>(resim))
        return kontrol->global_center();
    return resim->global_position();
}

// Brings every unit back in line with the current cells and zoom by running placement and then the
// stat refresh on each.
void Zarvenik::_tum_askerleri_yerine_koy()
{
    if (kale_duello_hizli)
        return;
    // Copies the list of shared pointers, so the loop stays valid and the units stay alive even if
    // a call below changes askerler.
    const std::vector<std::shared_ptr<Asker>> liste = askerler;
    for (const std::shared_ptr<Asker>& asker : liste) {
        // Units marked oluyor are left as they are, neither moved nor refreshed.
        if (!asker || asker->oluyor)
            continue;
        _askeri_yerine_koy(*asker);
        _asker_yazisini_guncelle(*asker);
    }
}

} // namespace oyun
