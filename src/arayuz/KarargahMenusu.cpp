// KarargahMenusu: the headquarters hub page: backdrop, shades, header, top bar, race column, commander
// portrait, mode tiles with their counters, shard counters and the rising embers.
#include "arayuz/KarargahMenusu.hpp"

#include "arayuz/KarargahArkaPlani.hpp"
#include "gorsel/gorsel_yollari.hpp"
#include "gorsel/resim_kirpma.hpp"

#include "motor/resources.hpp"
#include "motor/tween.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <utility>

namespace oyun {

namespace {

constexpr std::array<KarargahTemasi, 4> TEMALAR = {{
    {"elf", motor::Color::rgba8(0x8f, 0xce, 0xc0), KARANLIK_ELF_ARKA_PLAN_DOSYASI,
     "Orman uyanıyor. Sancağını yükselt.", "yasli_agac"},
    {"nekromans", motor::Color::rgba8(0xb6, 0xa0, 0xde), NEKROMANSIR_ARKA_PLAN_DOSYASI,
     "Sessizlik bozuldu. Ordunu uyandır.", "dehset_lordu"},
    {"iblis", motor::Color::rgba8(0xec, 0x9a, 0x72), IBLIS_ARKA_PLAN_YOLU,
     "Küllerin içinden yeni bir sefer doğuyor.", "azap_lordu"},
    {"ork", KarargahMenusu::ALTIN, ORK_DIYARI_ARKA_PLAN_DOSYASI,
     "Ateşler yanıyor. Yeni bir sefer seni bekliyor.", "tecrubeli_ork"},
}};
constexpr KarargahTemasi VARSAYILAN_TEMA = {"", KarargahMenusu::ALTIN, ORK_DIYARI_ARKA_PLAN_DOSYASI,
                                            "Ateşler yanıyor. Yeni bir sefer seni bekliyor.", "zirhli_ork"};

const motor::Color SOLUK = motor::Color::rgba8(0xc4, 0xbc, 0xae);
const motor::Color ALT_SATIR_GRISI = motor::Color::rgba8(0xb4, 0xb3, 0xaa);
const motor::Color ANA_KUTU_ZEMINI{0.24f, 0.15f, 0.085f, 0.9f};
const motor::Color OLAGAN_KUTU_ZEMINI{0.045f, 0.04f, 0.035f, 0.74f};
const motor::Color SADE_KUTU_ZEMINI{0.06f, 0.05f, 0.045f, 0.62f};
const motor::Color PASIF_KUTU_ZEMINI{0.03f, 0.028f, 0.026f, 0.8f};
const motor::Color PASIF_SOLUKLUK{0.65f, 0.65f, 0.65f, 1.0f};

// Cap of the progress bar only. The story tile writes its "/ 50" as text of its own, so both must
// change together.
constexpr int TAMAMLANACAK_BOLUM = 50;
// The backdrop drifts between this place and ARKA_PLAN_UC_KONUMU. At 1650 x 930 its right edge
// moves between x 1625 and 1646 and its bottom edge between y 915 and 926, so a canvas of up to
// 1625 x 915 stays covered during the whole drift.
constexpr motor::Vec2 ARKA_PLAN_KONUMU{-25.0, -15.0};
constexpr motor::Vec2 ARKA_PLAN_UC_KONUMU{-4.0, -4.0};
constexpr motor::Vec2 ARKA_PLAN_BOYUTU{1650.0, 930.0};
// Seconds for one way; the full round takes 32.
constexpr double ARKA_PLAN_KAYMA_SURESI = 16.0;
// The portrait box ends at x 500 and y 768; the commander's name follows 10 pixels below it.
constexpr motor::Vec2 PORTRE_KONUMU{80.0, 392.0};
constexpr motor::Vec2 PORTRE_BOYUTU{420.0, 376.0};
// Seconds for growing, and again for shrinking.
constexpr double NEFES_SURESI = 2.6;
constexpr double SAG_SUTUN_X = 872.0;
// Left column texts start at about x 50 and so end at 750, clear of the right column at 872.
constexpr double SOL_SUTUN_GENISLIGI = 700.0;

// Scales the colour and caps each channel at 1, leaving the opacity alone. Factors below 1 darken,
// as for a pressed tile.
motor::Color parlat(motor::Color c, float k)
{
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a};
}

} // namespace

// Creates an empty, named page; the content comes from kur, which needs the scene.
KarargahMenusu::KarargahMenusu() : motor::Control("KARARGAH_MENUSU") {}

// The reference points into constant tables that live as long as the program, so it can be kept.
const KarargahTemasi& KarargahMenusu::tema_al(std::string_view irk)
{
    for (const KarargahTemasi& tema : TEMALAR)
        if (tema.irk == irk)
            return tema;
    return VARSAYILAN_TEMA;
}

// Computes an ember from its number and the clock alone, so nothing is stored per ember and the
// same time always gives the same picture.
Koz KarargahMenusu::koz_al(int i, double zaman)
{
    // The start column is spread over x 55 to 725 and the sway adds up to 15 either way. Ember 10
    // starts from 55 + (837 mod 670) = 222.
    const double x = 55.0 + std::fmod(83.7 * i, 670.0) + 15.0 * std::sin(0.5 * zaman + i);
    // Embers climb from y 810 at 9 to 13 pixels a second, depending on i % 5, and start again
    // below after 450 pixels.
    const double y = 810.0 - std::fmod(47.3 * i + zaman * (9 + (i % 5)), 450.0);
    // The opacity is zero at both ends of the climb and peaks at 0.55 halfway, at y 585, so the
    // jump back to the bottom is not seen. The radius is 1.5 for even numbers and 2.5 for odd
    // ones.
    return {{x, y}, 0.55 * std::sin(std::numbers::pi * (810.0 - y) / 450.0), 1.5 + (i % 2)};
}

// Place of the backdrop in the unmirrored design at a given time; negative times count as zero.
motor::Vec2 KarargahMenusu::arka_plan_konumu_al(double zaman)
{
    // Eased in and out at both ends, one way in ARKA_PLAN_KAYMA_SURESI seconds and back in as many.
    const double tur = std::fmod(std::max(0.0, zaman), 2.0 * ARKA_PLAN_KAYMA_SURESI) / ARKA_PLAN_KAYMA_SURESI;
    // Folds the round trip into 0 to 1 and back. At 24 seconds tur is 1.5 and ilerleme 0.5, which
    // puts the backdrop at (-14.5, -9.5), rounded to (-15, -10).
    const double ilerleme = tur <= 1.0 ? tur : 2.0 - tur;
    const double oran = (1.0 - std::cos(std::numbers::pi * ilerleme)) / 2.0;
    const motor::Vec2 konum = ARKA_PLAN_KONUMU + (ARKA_PLAN_UC_KONUMU - ARKA_PLAN_KONUMU) * oran;
    // Whole pixels: the page under the embers stays the same picture between steps, so it is drawn once.
    return {std::round(konum.x), std::round(konum.y)};
}

// Advances the one clock that both the backdrop drift and the embers read. Either node may be
// absent, and then its part is skipped.
void KarargahMenusu::_process(double delta)
{
    zaman += delta;
    if (motor::TextureRect* arka = arka_plan.get()) {
        // Mirrored after the drift is computed, so in a right-to-left language the scenery also
        // moves the other way.
        const motor::Vec2 konum = duzen.konum(arka_plan_konumu_al(zaman), arka->size().x);
        // The rounded place changes by only 21 pixels across in 16 seconds. Setting it just on a
        // change leaves the page untouched in the frames between.
        if (arka->position() != konum)
            arka->set_position(konum);
    }
    // The embers move with the clock, so their node needs a redraw each frame.
    if (motor::DrawControl* dugum = kozler.get())
        dugum->queue_redraw();
}

void KarargahMenusu::_kozleri_ciz(motor::Canvas& tuval) const
{
    for (int i = 0; i < KOZ_SAYISI; ++i) {
        const Koz koz = koz_al(i, zaman);
        // A circle is placed by its centre, so it is mirrored as a point without width. The
        // opacity is kept from going below zero, which the sine in koz_al would do for a negative
        // clock.
        tuval.draw_circle(duzen.nokta(koz.konum), koz.yaricap,
                          _vurgu(static_cast<float>(std::max(0.0, koz.opaklik))));
    }
}

// Reads the control's width to mirror it, so the size must be set before this call. In a container
// 1000 wide, a box 300 wide designed at x 48 lands at 1000 - 48 - 300 = 652 when mirrored.
void KarargahMenusu::_yerlestir(motor::Control* kontrol, motor::Vec2 tasarim, double kap) const
{
    Dil::konumla(kontrol, duzen.konum(tasarim, kontrol->size().x, kap));
}

// Adds one translated line of text to the page or to a tile and returns the label, which the
// parent then owns. Callers that join text with numbers translate the fixed pieces first; the
// joined line passes through Dil::cevir here once more.
motor::Label* KarargahMenusu::_yazi_ekle(motor::Control* ebeveyn, const std::string& ad,
                                         const std::string& yazi, motor::Vec2 konum, motor::Vec2 boyut,
                                         int font, motor::Color renk, bool ortala)
{
    auto etiket = std::make_unique<motor::Label>(ad, Dil::cevir(yazi));
    etiket->set_size(boyut);
    auto* kap = dynamic_cast<motor::Control*>(ebeveyn);
    // A text inside a tile is mirrored across the tile's width, not the canvas, because its
    // position is relative to the tile.
    _yerlestir(etiket.get(), konum, kap ? kap->size().x : motor::CANVAS_WIDTH);
    etiket->set_font_size(font);
    etiket->set_font_color(renk);
    // Lines break only where the text holds a newline, as in the race title.
    etiket->set_autowrap(false);
    // Captions lie on top of their button, so they must let the mouse through to it.
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    // Centring wins over the reading direction. Other texts start at the right in a right-to-left
    // language.
    if (ortala)
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    else if (Dil::sagdan_sola_mi())
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Right);
    // Ownership moves to the parent here, so only the returned pointer may be used afterwards.
    motor::Label* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(etiket));
    Dil::metni_sigdir(eklenen, font, boyut.x);
    return eklenen;
}

// Builds a tile: a button without text of its own, with captions as child labels so that title and
// second line can differ in size and colour. `tur` picks the look and the layout. It relies on
// `vurgu` and `duzen` being set already.
motor::Button* KarargahMenusu::_kutu_ekle(const std::string& ad, KutuTuru tur, const std::string& baslik,
                                          const std::string& alt_satir, motor::Vec2 konum, motor::Vec2 boyut,
                                          std::function<void()> islem, bool pasif)
{
    motor::Color zemin = OLAGAN_KUTU_ZEMINI;
    float kenar = 0.25f;
    if (tur == KutuTuru::Ana) {
        zemin = ANA_KUTU_ZEMINI;
        kenar = 0.7f;
    } else if (tur == KutuTuru::Sade) {
        zemin = SADE_KUTU_ZEMINI;
        kenar = 0.08f;
    }
    auto stil = [](motor::Color arka, motor::Color cizgi) {
        motor::StyleBox s = motor::StyleBox::flat(arka, 4.0, 0.0);
        s.with_border(1.0, cizgi);
        return s;
    };
    auto kutu = std::make_unique<motor::Button>(ad, "");
    kutu->set_size(boyut);
    _yerlestir(kutu.get(), konum);
    kutu->set_style(motor::ButtonStyle::Normal, stil(zemin, _vurgu(kenar)));
    // Hover and press are derived from the resting fill, so a new tile colour needs no further
    // shades. The accent border goes to full strength in both.
    kutu->set_style(motor::ButtonStyle::Hover, stil(parlat(zemin, 1.45f), _vurgu(1.0f)));
    kutu->set_style(motor::ButtonStyle::Pressed, stil(parlat(zemin, 0.6f), _vurgu(1.0f)));
    kutu->set_style(motor::ButtonStyle::Disabled, stil(PASIF_KUTU_ZEMINI, _vurgu(0.12f)));
    motor::StyleBox odak = stil(zemin, _vurgu(1.0f));
    // Only the border is drawn for focus, so the fill of the tile's current state stays visible.
    odak.draw_center = false;
    kutu->set_style(motor::ButtonStyle::Focus, odak);
    kutu->set_disabled(pasif);
    // A disabled tile is dimmed and its action is never connected. An enabled tile with an empty
    // action is left unconnected too, so no empty function can be called.
    if (pasif)
        kutu->set_modulate(PASIF_SOLUKLUK);
    else if (islem)
        kutu->pressed.connect(std::move(islem));
    motor::Button* eklenen = Dil::kontrol_ekle(this, std::move(kutu));

    // A plain button has one caption spread over its whole area and centred both ways. It returns
    // early, so `alt_satir` is not shown for this kind.
    if (tur == KutuTuru::Sade) {
        motor::Label* yazi = _yazi_ekle(eklenen, "BASLIK", baslik, {0.0, 0.0}, boyut, 16, ACIK, true);
        yazi->set_vertical_alignment(motor::VerticalAlignment::Center);
        return eklenen;
    }
    const bool ana = tur == KutuTuru::Ana;
    // 20 pixels of margin on both sides, which also puts the caption box in the same place when
    // mirrored.
    const double genislik = boyut.x - 40.0;
    // The layout is fixed by kind, not by tile height: the second line ends at y 110 in a main
    // tile and at 74 in an ordinary one, so they need to be taller than that. The current ones are
    // 130 and 90.
    _yazi_ekle(eklenen, "BASLIK", baslik, {20.0, ana ? 26.0 : 18.0}, {genislik, ana ? 44.0 : 28.0},
               ana ? 32 : 20, ACIK);
    if (!alt_satir.empty())
        _yazi_ekle(eklenen, "ALT_SATIR", alt_satir, {20.0, ana ? 84.0 : 52.0}, {genislik, ana ? 26.0 : 22.0},
                   ana ? 17 : 15, ana ? vurgu : ALT_SATIR_GRISI);
    return eklenen;
}

void KarargahMenusu::_arka_plani_kur(Zarvenik& oyun, const KarargahTemasi& tema)
{
    motor::ImagePtr resim = motor::resource_exists(tema.arka_plan)
                                ? oyun._png_texture_yukle(std::string(tema.arka_plan))
                                : nullptr;
    // Covers both a file that is not among the resources and one that fails to load.
    if (!resim)
        resim = karargah_yedek_arka_plani(tema.irk, vurgu);
    auto arka = std::make_unique<motor::TextureRect>("ARKA_PLAN");
    arka->set_texture(std::move(resim));
    arka->set_stretch_mode(motor::StretchMode::KeepAspectCovered);
    arka->set_size(ARKA_PLAN_BOYUTU);
    arka->set_mouse_filter(motor::MouseFilter::Ignore);
    // The scenery turns with the page, so the race's silhouette stays behind the race column.
    arka->set_flip_h(duzen.aynali());
    _yerlestir(arka.get(), arka_plan_konumu_al(0.0));
    // Kept for _process, which moves it. It was placed for time zero, so the first frame shows no
    // jump.
    arka_plan = Dil::kontrol_ekle(this, std::move(arka));
}

// Must run after the backdrop and before the texts and tiles, so that it darkens only the scenery.
void KarargahMenusu::_golgeleri_kur()
{
    auto golge = std::make_unique<motor::TextureRect>("GOLGELER");
    golge->set_texture(karargah_golgeleri());
    // The 160 x 90 picture is stretched over the whole canvas; the shades are smooth gradients, so
    // the scaling hardly shows.
    golge->set_stretch_mode(motor::StretchMode::Scale);
    golge->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    golge->set_mouse_filter(motor::MouseFilter::Ignore);
    // Darkest behind the campaign table, on whichever side it stands.
    golge->set_flip_h(duzen.aynali());
    _yerlestir(golge.get(), {0.0, 0.0});
    Dil::kontrol_ekle(this, std::move(golge));
}

// Shows the commander with the name beneath. Without a path or a loadable picture it adds neither,
// and the rest of the page is built as usual.
void KarargahMenusu::_portreyi_kur(Zarvenik& oyun, const KarargahTemasi& tema)
{
    std::string birlik(tema.komutan);
    // The player's avatar replaces the theme's commander only if it is one of the active race's
    // troops, so a unit of another race never stands on this page.
    for (std::string_view asker : oyun._aktif_irk_askerlerini_al())
        if (asker == oyun.profil_avatar_askeri)
            birlik = oyun.profil_avatar_askeri;
    const std::string yol = oyun._profil_avatar_gorsel_yolu_al(birlik);
    if (yol.empty())
        return;
    motor::ImagePtr resim = oyun._png_texture_yukle(yol);
    if (!resim)
        return;

    auto portre = std::make_unique<motor::TextureRect>("KOMUTAN_PORTRESI");
    // The picture is fitted whole into the box, so transparent margins would make the figure
    // smaller and lift its feet off the name line.
    portre->set_texture(seffaf_kenarlari_kirp(resim));
    portre->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
    portre->set_size(PORTRE_BOYUTU);
    portre->set_mouse_filter(motor::MouseFilter::Ignore);
    // The pivot is the middle of the lower edge, so the feet stand still and the breath goes
    // upwards. At scale 1.018 the 376 pixel box grows by about 6.8 and its top reaches y 385,
    // still below the slogan, which ends at 380.
    portre->set_pivot_offset({PORTRE_BOYUTU.x / 2.0, PORTRE_BOYUTU.y});
    // It breathes every frame: drawn after the still page (it overlaps none of it), so the renderer keeps the
    // page as one cached picture underneath.
    portre->set_z_index(1);
    _yerlestir(portre.get(), PORTRE_KONUMU);
    motor::TextureRect* eklenen = Dil::kontrol_ekle(this, std::move(portre));

    motor::Tween* nefes = motor::create_tween(eklenen);
    // Zero loops means repeating without end. The two steps below run one after the other and
    // return to scale 1, so each 5.2 second round joins the next without a jump.
    nefes->set_loops(0).set_trans(motor::Trans::Sine).set_ease(motor::Ease::InOut);
    nefes->tween_property(eklenen, motor::TweenProperty::Scale, motor::Vec2{1.012, 1.018}, NEFES_SURESI);
    nefes->tween_property(eklenen, motor::TweenProperty::Scale, motor::Vec2{1.0, 1.0}, NEFES_SURESI);

    _yazi_ekle(this, "KOMUTAN_ADI", "—  " + metni_buyuk_harfe_cevir(oyun._asker_adi_al(birlik)) + "  —",
               {PORTRE_KONUMU.x, PORTRE_KONUMU.y + PORTRE_BOYUTU.y + 10.0}, {PORTRE_BOYUTU.x, 26.0}, 18,
               vurgu, true);
}

// Builds the whole page from the scene's current state. Nothing is cleared first, so it expects an
// empty page, and the numbers shown are those of the moment of building. Child order is drawing
// order among nodes with the same z index.
void KarargahMenusu::kur(Zarvenik& oyun)
{
    // The button actions keep this pointer, so the scene has to outlive the page.
    Zarvenik* sahne = &oyun;
    set_name("KARARGAH_MENUSU");
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    set_mouse_filter(motor::MouseFilter::Ignore);
    // Direction and accent come before any child, because the helpers read both while placing and
    // colouring.
    duzen = KarargahDuzeni(Dil::sagdan_sola_mi());
    const KarargahTemasi& tema = tema_al(oyun.aktif_oyuncu_irki);
    vurgu = tema.vurgu;
    const int tamamlanan = oyun.en_yuksek_tamamlanan_bolum;
    auto sayi = [](auto n) { return std::to_string(n); };

    _arka_plani_kur(oyun, tema);
    _golgeleri_kur();

    // Header.
    _yazi_ekle(this, "OYUN_ADI", "Z A R V E N I K", {48.0, 24.0}, {300.0, 34.0}, 25, ACIK);
    _yazi_ekle(this, "KARARGAH_ALT_BASLIGI", "S A V A Ş   K A R A R G Â H I", {50.0, 60.0}, {298.0, 18.0}, 12,
               vurgu);
    // A line as wide as the canvas lands at x 0 in either direction.
    auto cizgi = [this](const char* ad, double y) {
        auto c = std::make_unique<motor::ColorRect>(ad, _vurgu(0.28f));
        c->set_size({motor::CANVAS_WIDTH, 1.0});
        c->set_mouse_filter(motor::MouseFilter::Ignore);
        _yerlestir(c.get(), {0.0, y});
        Dil::kontrol_ekle(this, std::move(c));
    };
    cizgi("UST_CIZGI", 90.0);

    // Top bar, closing at the campaign table's outer edge.
    struct UstButon
    {
        const char* ad;
        const char* yazi;
        double genislik;
        std::function<void()> islem;
    };
    // Listed from left to right as designed; the positions are worked out from the widths, so a
    // button can be added without moving the others by hand.
    const std::array<UstButon, 4> ust_cubuk = {{
        {"BIRLIKLER_BUTONU", "BİRLİKLER", 150.0, [sahne] { sahne->_birlik_ansiklopedisi_ac(); }},
        {"MESAJLAR_BUTONU", "MESAJLAR", 150.0, [sahne] { sahne->_mesajlasma_ekrani_ac(); }},
        {"PROFIL_BUTONU", "PROFİL", 130.0, [sahne] { sahne->_profil_ekrani_ac(); }},
        {"NASIL_OYNANIR_BUTONU", "NASIL OYNANIR?", 200.0,
         [sahne] { sahne->_nasil_oynanir_ekrani_ac(false); }},
    }};
    // Starts at the table's outer edge and steps back by each width plus a gap. That counts one
    // gap too many, which is returned after the loop: 630 of buttons and three gaps of 10 make the
    // row 660 wide.
    double x = SAG_SUTUN_X + ILERLEME_UZUNLUGU;
    for (const UstButon& b : ust_cubuk)
        x -= b.genislik + 10.0;
    x += 10.0;
    for (const UstButon& b : ust_cubuk) {
        _kutu_ekle(b.ad, KutuTuru::Sade, b.yazi, {}, {x, 28.0}, {b.genislik, 40.0}, b.islem);
        x += b.genislik + 10.0;
    }

    // Online row: only a scene with the online player list has it.
    if (oyun._oyunculari_ac_var_mi()) {
        // The second button begins at 48 + 240 + 10 = 298, so a change of this width has to move
        // it too.
        _kutu_ekle("OYUNCULAR_BUTONU", KutuTuru::Sade, "OYUNCULAR / CANLI VS", {}, {48.0, 102.0},
                   {240.0, 36.0}, [sahne] { sahne->_oyunculari_ac(); });
        _kutu_ekle("ARENA_SIRALAMASI_BUTONU", KutuTuru::Sade, "ARENA SIRALAMASI", {}, {298.0, 102.0},
                   {210.0, 36.0}, [sahne] { sahne->_arena_siralamasini_ac(); });
    }

    // Left column: the race.
    _yazi_ekle(this, "ORDU_BEKLIYOR", "ORDUN SENİ BEKLİYOR", {50.0, 168.0}, {SOL_SUTUN_GENISLIGI, 22.0}, 15,
               vurgu);
    // Two lines in one label: the race's name in capitals and the word for its headquarters after
    // the newline. The box starts 4 pixels further left and is 4 wider, so it still ends at x 750.
    _yazi_ekle(this, "IRK_BASLIGI",
               metni_buyuk_harfe_cevir(oyun._aktif_irk_adi_al()) + Dil::cevir("\nKARARGÂHI"), {46.0, 190.0},
               {SOL_SUTUN_GENISLIGI + 4.0, 146.0}, 54, ACIK);
    _yazi_ekle(this, "IRK_SLOGANI", std::string(tema.slogan), {50.0, 350.0}, {SOL_SUTUN_GENISLIGI, 30.0}, 21,
               SOLUK);

    _portreyi_kur(oyun, tema);

    // Right column: the campaign table.
    _yazi_ekle(this, "SEFER_MASASI", "S E F E R   M A S A S I", {SAG_SUTUN_X, 114.0},
               {ILERLEME_UZUNLUGU, 22.0}, 15, vurgu);
    _kutu_ekle("HIKAYE_KUTUSU", KutuTuru::Ana, "SAVAŞA GİR   ›",
               Dil::cevir("HİKÂYE  /  ") + sayi(tamamlanan) + Dil::cevir(" / 50 bölüm tamamlandı"),
               {SAG_SUTUN_X, 140.0}, {ILERLEME_UZUNLUGU, 130.0},
               [sahne] { sahne->_hikaye_klasoru_ekrani_ac(); });

    // Story progress under the story tile.
    {
        // The pale track spans the table's width; the filled part is added later and so lies on
        // top of it.
        auto iz = std::make_unique<motor::ColorRect>("ILERLEME_IZI", motor::Color(1.0f, 1.0f, 1.0f, 0.12f));
        iz->set_size({ILERLEME_UZUNLUGU, 3.0});
        iz->set_mouse_filter(motor::MouseFilter::Ignore);
        _yerlestir(iz.get(), {SAG_SUTUN_X, 280.0});
        Dil::kontrol_ekle(this, std::move(iz));
        // With no chapter finished, no bar is added at all instead of one without width.
        if (tamamlanan > 0) {
            // 20 finished chapters give 0.4, and anything above 50 stays at a full bar. The cast
            // to double keeps the division from rounding down to zero.
            const double oran = std::min(tamamlanan, TAMAMLANACAK_BOLUM) / double(TAMAMLANACAK_BOLUM);
            auto dolu = std::make_unique<motor::ColorRect>("ILERLEME_DOLULUGU", vurgu);
            dolu->set_size({ILERLEME_UZUNLUGU * oran, 3.0});
            dolu->set_mouse_filter(motor::MouseFilter::Ignore);
            // From the track's reading start: its right end when mirrored.
            _yerlestir(dolu.get(), {SAG_SUTUN_X, 280.0});
            Dil::kontrol_ekle(this, std::move(dolu));
        }
    }

    // Two tiles and a gap of 10 fill the table exactly, so the right one ends at its outer edge.
    const double yarim = (ILERLEME_UZUNLUGU - 10.0) / 2.0;
    const double sag_yarim_x = SAG_SUTUN_X + yarim + 10.0;
    const motor::Vec2 olagan{yarim, 90.0};
    // Writes the tries left over the daily limit. It runs while the page is being built, so the
    // text does not follow later changes.
    auto hak = [sahne, &sayi](const char* tur, int limit) {
        return Dil::cevir("Günlük deneme hakkı  ") + sayi(sahne->_gunluk_kalan_hak_al(tur)) + "/" +
               sayi(limit);
    };
    _kutu_ekle("ASI_KOMUTANLAR_KUTUSU", KutuTuru::Olagan, "ASİ KOMUTANLAR", "5 ırk · Her ırkta 50 bölüm",
               {SAG_SUTUN_X, 298.0}, olagan, [sahne] { sahne->_asi_komutanlar_ekrani_ac(); });
    _kutu_ekle("HARITA_KUTUSU", KutuTuru::Olagan, "HARİTA", "Diyarları keşfet · Kaleleri fethet",
               {sag_yarim_x, 298.0}, olagan, [sahne] { sahne->_harita_ekranina_gec(); });
    _kutu_ekle("HARITA_BOSSLARI_KUTUSU", KutuTuru::Olagan, "HARİTA BOSSLARI",
               hak("boss", GUNLUK_BOSS_ZAFER_LIMITI), {SAG_SUTUN_X, 398.0}, olagan,
               [sahne] { sahne->_harita_bosslari_ekrani_ac(); });
    // With four chapters finished the tile is disabled and its second line names the condition;
    // from the fifth on it shows the tries left.
    const bool devriye_acik = tamamlanan >= 5;
    _kutu_ekle(
        "OSMANLI_DEVRIYESI_KUTUSU", KutuTuru::Olagan, "OSMANLI DEVRİYESİ",
        devriye_acik ? hak("devriye", GUNLUK_DEVRIYE_ZAFER_LIMITI) : "5. hikâye bölümünde açılır",
        {sag_yarim_x, 398.0}, olagan, [sahne] { sahne->_osmanli_devriyesi_ekrani_ac(); }, !devriye_acik);

    _yazi_ekle(this, "KARARGAHI_GUCLENDIR", "K A R A R G Â H I N I   G Ü Ç L E N D İ R", {SAG_SUTUN_X, 512.0},
               {ILERLEME_UZUNLUGU, 20.0}, 13, vurgu);
    // Three tiles with two gaps of 10 fill the same width, so each next tile starts ucte_bir + 10
    // further on.
    const double ucte_bir = (ILERLEME_UZUNLUGU - 20.0) / 3.0;
    const motor::Vec2 dar{ucte_bir, 90.0};
    _kutu_ekle("TEKNOLOJI_KUTUSU", KutuTuru::Olagan, "TEKNOLOJİ", "Gücünü geliştir", {SAG_SUTUN_X, 538.0},
               dar, [sahne] { sahne->_teknoloji_ekrani_ac(); });
    _kutu_ekle("ORDU_GELISIMI_KUTUSU", KutuTuru::Olagan, "ORDU GELİŞİMİ", "Birliklerini yükselt",
               {SAG_SUTUN_X + ucte_bir + 10.0, 538.0}, dar, [sahne] { sahne->_odul_envanteri_ekrani_ac(); });
    _kutu_ekle("KLAN_KUTUSU", KutuTuru::Olagan, "KLAN", "Birlikte hükmet",
               {SAG_SUTUN_X + 2.0 * (ucte_bir + 10.0), 538.0}, dar, [sahne] { sahne->_klan_ekrani_ac(); });
    _kutu_ekle("ARENA_KUTUSU", KutuTuru::Olagan, "ARENA", "Rakiplerine meydan oku", {SAG_SUTUN_X, 638.0},
               olagan, [sahne] { sahne->_arena_ekrani_ac(); });
    _kutu_ekle("GIRIS_ODULU_KUTUSU", KutuTuru::Olagan, "30 GÜNLÜK HEDİYE",
               sayi(oyun.giris_odulu_gun_sayisi) + Dil::cevir(" / 30 gün  ·  Ödüllerini gör"),
               {sag_yarim_x, 638.0}, olagan, [sahne] { sahne->_giris_odulu_ekrani_ac(); });

    // Foot: the shared shard pools and the day's story tries.
    cizgi("ALT_CIZGI", 838.0);
    // The box ends at x 830, before the right column's counter starts at 872.
    _yazi_ekle(this, "PARCA_SAYACLARI",
               Dil::cevir("ASKER PARÇASI  ") + sayi(oyun.ortak_asker_parcasi) +
                   Dil::cevir("     /     KOMUTAN PARÇASI  ") + sayi(oyun.ortak_komutan_parcasi),
               {50.0, 856.0}, {780.0, 24.0}, 15, vurgu);
    // The label is kept because _yazi_ekle aligns text to its reading start, and this one needs
    // the opposite end.
    motor::Label* hikaye_hakki =
        _yazi_ekle(this, "HIKAYE_DENEMESI",
                   Dil::cevir("Hikâye denemesi  ") + sayi(oyun._gunluk_kalan_hak_al("hikaye")) + "/" +
                       sayi(GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI),
                   {SAG_SUTUN_X, 856.0}, {ILERLEME_UZUNLUGU, 24.0}, 15, SOLUK);
    // It closes the foot at the table's outer edge in every language.
    hikaye_hakki->set_horizontal_alignment(duzen.dis_kenar());

    // Embers over everything, drawn from the clock alone.
    auto koz_dugumu = std::make_unique<motor::DrawControl>("KOZLER");
    // Covers the canvas from its corner, so the canvas coordinates of koz_al can be drawn without
    // an offset.
    koz_dugumu->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    // The node lies over every button, so it must not take the mouse.
    koz_dugumu->set_mouse_filter(motor::MouseFilter::Ignore);
    // Above the portrait, which has z index 1.
    koz_dugumu->set_z_index(2);
    // The callback holds the page itself, which owns this node. It reads the clock at each redraw,
    // so _process only has to ask for one.
    koz_dugumu->set_draw([this](motor::Canvas& tuval) { _kozleri_ciz(tuval); });
    _yerlestir(koz_dugumu.get(), {0.0, 0.0});
    kozler = Dil::kontrol_ekle(this, std::move(koz_dugumu));
    // Frames are switched on only once the backdrop and ember nodes are in place.
    set_process(true);

    // Fade in.
    set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
    // The page was made fully transparent just above, so it appears from nothing and ends at its
    // normal colours.
    motor::Tween* acilis = motor::create_tween(this);
    acilis
        ->tween_property(this, motor::TweenProperty::Modulate, motor::Color(1.0f, 1.0f, 1.0f, 1.0f),
                         ACILIS_SURESI)
        .set_trans(motor::Trans::Linear);
}

} // namespace oyun
