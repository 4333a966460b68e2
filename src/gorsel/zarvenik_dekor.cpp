// Battle scene: the scenery behind the lanes (background by map boss or race, the two main buildings) and the
// level title.
#include "gorsel/gorsel_yollari.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "gorsel/yer_tutucu.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/resources.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <array>
#include <string>

namespace oyun {

namespace {

// The backdrop lies under both buildings. The refresh functions set these values again, so a new
// depth belongs here and not at one call.
constexpr int ARKA_PLAN_Z = 0;
constexpr int BINA_Z = 2;
// Tints multiply the picture's channels: 0.75 dims a backdrop value of 0.8 to 0.6 so the units
// stand out, while 1.15 lifts the buildings above it.
const motor::Color ARKA_PLAN_TONU{0.75f, 0.75f, 0.75f, 1.0f};
const motor::Color BINA_TONU{1.15f, 1.15f, 1.15f, 1.0f};
// Used only when a building's picture cannot be loaded. The low alpha lets the backdrop show
// through the box.
const motor::Color SOL_BINA_YEDEK_RENGI{0.22f, 0.18f, 0.14f, 0.45f};
const motor::Color SAG_BINA_YEDEK_RENGI{0.16f, 0.2f, 0.28f, 0.35f};
const motor::Color KUTU_RENGI{0.05f, 0.05f, 0.05f, 0.25f};

constexpr motor::Vec2 TUVAL_BOYUTU{motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT};
// Serves twice: for the first build of the left building and as the default place in irkin_kalesi,
// so both agree.
constexpr motor::Vec2 ORK_KALESI_KONUMU{195.0, 235.0};
constexpr motor::Vec2 ORK_KALESI_BOYUTU{130.0, 145.0};
constexpr motor::Vec2 PORTAL_KONUMU{1430.0, 230.0};
constexpr motor::Vec2 PORTAL_BOYUTU{105.0, 155.0};
constexpr motor::Vec2 BOLUM_YAZISI_KONUMU{690.0, 35.0};
constexpr motor::Vec2 BOLUM_YAZISI_BOYUTU{260.0, 45.0};

// Ties a map boss to its own backdrop. Both fields are views and own nothing, so entries need text
// that lives as long as the program.
struct BossArenasi
{
    std::string_view boss;
    std::string_view yol;
};

// Searched by exact name in _savas_arka_plan_dosyasi_al. A boss without an entry gets the backdrop
// of the player's race.
constexpr std::array<BossArenasi, 5> BOSS_ARENALARI = {{
    {"kizilkan_kobra_yilani", KIZILKAN_KOBRA_ARKA_PLAN_DOSYASI},
    {"kizilkan_aslan", KIZILKAN_ASLAN_ARKA_PLAN_DOSYASI},
    {"kizilkan_domuz", KIZILKAN_DOMUZ_ARKA_PLAN_DOSYASI},
    {"kizilkan_goril", KIZILKAN_GORIL_ARKA_PLAN_DOSYASI},
    {"kizilkan_karinca", KIZILKAN_KARINCA_ARKA_PLAN_DOSYASI},
}};

// Where a race's castle stands and how large its box is. The path is a view, so it must point at a
// lasting constant, not at a local string.
struct KaleYeri
{
    std::string_view yol;
    motor::Vec2 konum;
    motor::Vec2 boyut;
};

// The castle of a race as stored; the test lower-cases it and takes the plural forms too.
KaleYeri irkin_kalesi(const std::string& irk)
{
    // Works on a copy and lowers only the letters A to Z, leaving other bytes alone. "Elfler"
    // becomes "elfler" and gets the elf castle.
    std::string k = irk;
    for (char& c : k) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (k == "elf" || k == "elfler")
        return {ELF_KALESI_YOLU, {225.0, 245.0}, {105.0, 105.0}};
    if (k == "nekromans" || k == "nekromanslar")
        return {NEKROMANSIR_KALESI_YOLU, {225.0, 245.0}, {105.0, 105.0}};
    if (k == "iblis" || k == "iblisler")
        return {IBLIS_KALESI_YOLU, {232.0, 251.0}, {102.0, 108.0}};
    // Any other race, an empty one included, gets the orc castle with its larger box.
    return {ORK_KALE_ARKAPLAN_DOSYASI, ORK_KALESI_KONUMU, ORK_KALESI_BOYUTU};
}

// A scenery control: fixed place, laid out left to right, blind to the pointer so touches reach the lanes.
template <class T>
T* yerlestir(motor::Node* ebeveyn, std::unique_ptr<T> kontrol, motor::Vec2 konum, motor::Vec2 boyut)
{
    // Fixed left-to-right layout keeps the scenery from being mirrored in a right-to-left
    // language.
    kontrol->set_layout_direction(motor::LayoutDirection::LTR);
    kontrol->set_mouse_filter(motor::MouseFilter::Ignore);
    kontrol->set_size(boyut);
    Dil::konumla(kontrol.get(), konum);
    // Ownership passes to the parent here, so all setup has to come before the move. The returned
    // pointer is only a handle.
    return Dil::kontrol_ekle(ebeveyn, std::move(kontrol));
}

// Frees a node at the end of the frame, first giving its name up so its replacement can take it.
void eskisini_birak(motor::Node* dugum)
{
    // Null on the first build, when there is nothing to replace.
    if (!dugum)
        return;
    // The old node stays in the tree until the frame ends, beside its successor. "SAVAS_ARKA_PLAN"
    // becomes "SAVAS_ARKA_PLAN_ESKI", which leaves the plain name free.
    dugum->set_name(dugum->name() + "_ESKI");
    dugum->queue_free();
}

} // namespace

// Builds the backdrop first, then a layer holding the two buildings. It may run again: the
// previous nodes are released and the member handles point at the new ones.
void Zarvenik::_savas_arkaplanini_olustur()
{
    if (kale_duello_hizli)
        return;
    motor::Control* en_arka = en_arka_plan.get();
    if (!en_arka)
        en_arka = find_child_as<motor::Control>("EN ARKA PLAN", false);
    // Checked before anything is released, so without a parent the existing scenery stays as it
    // was.
    if (!en_arka) {
        motor::console_error("Savaş arka planı kurulamadı: EN ARKA PLAN yok");
        return;
    }

    // The buildings are children of this layer and go with it, so they need no release of their
    // own.
    eskisini_birak(irk_arkaplan_katmani.get());
    eskisini_birak(ork_diyari_arka_plan.get());

    auto arka = std::make_unique<motor::TextureRect>("SAVAS_ARKA_PLAN");
    arka->set_expand_to_texture(false);
    arka->set_stretch_mode(motor::StretchMode::Scale);
    arka->set_z_index(ARKA_PLAN_Z);
    arka->set_modulate(ARKA_PLAN_TONU);
    motor::TextureRect* arka_ham = yerlestir(en_arka, std::move(arka), {0.0, 0.0}, TUVAL_BOYUTU);
    // A newly added child comes last; index 0 puts the backdrop behind its siblings of the same
    // depth.
    en_arka->move_child(arka_ham, 0);
    // The handle must be set before the call below, which finds the node through it and gives it
    // its picture.
    ork_diyari_arka_plan = arka_ham;
    _savas_arka_planini_guncelle();

    auto katman = std::make_unique<motor::Control>("IRK_ARKAPLAN_KATMANI");
    katman->set_z_index(BINA_Z);
    motor::Control* katman_ham = yerlestir(en_arka, std::move(katman), {0.0, 0.0}, TUVAL_BOYUTU);
    irk_arkaplan_katmani = katman_ham;

    // Makes one building and hangs it in the layer. The result is a picture or a colour box, and
    // the handle kept by the caller fits both.
    auto bina_kur = [&](std::string_view yol, motor::Vec2 konum, motor::Vec2 boyut, motor::Color yedek,
                        const char* ad) -> motor::Control* {
        std::unique_ptr<motor::Control> bina =
            _arkaplan_nesnesi_olustur(std::string(yol), konum, boyut, yedek);
        if (!bina)
            return nullptr;
        bina->set_name(ad);
        // Only a picture is stretched to fill its box and tinted; a colour box fails the cast and
        // keeps its fallback colour.
        if (auto* resimli = motor::cast_to<motor::TextureRect>(bina.get())) {
            resimli->set_stretch_mode(motor::StretchMode::Scale);
            resimli->set_z_index(BINA_Z);
            resimli->set_modulate(BINA_TONU);
        }
        return Dil::kontrol_ekle(katman_ham, std::move(bina));
    };
    // Starts as the orc castle for every race. _oyuncu_ana_kale_gorselini_guncelle puts the race's
    // own castle into this node, so it has to run after this.
    ork_kale_arkaplan = bina_kur(ORK_KALE_ARKAPLAN_DOSYASI, ORK_KALESI_KONUMU, ORK_KALESI_BOYUTU,
                                 SOL_BINA_YEDEK_RENGI, "ORK_KALE_ARKAPLAN");
    osmanli_portal_arkaplan = bina_kur(OSMANLI_PORTAL_ARKAPLAN_DOSYASI, PORTAL_KONUMU, PORTAL_BOYUTU,
                                       SAG_BINA_YEDEK_RENGI, "OSMANLI_PORTAL_ARKAPLAN");
}

// An active map boss goes before the race: with "kizilkan_goril" active an elf player sees the
// gorilla's arena, and the dark elf land once the flag is off. An unlisted boss falls through to
// the race, and an unknown race to the orc land.
std::string Zarvenik::_savas_arka_plan_dosyasi_al()
{
    if (harita_bossu_aktif) {
        for (const BossArenasi& a : BOSS_ARENALARI) {
            if (a.boss == aktif_harita_boss_turu)
                return std::string(a.yol);
        }
    }
    if (aktif_oyuncu_irki == "elf")
        return std::string(KARANLIK_ELF_ARKA_PLAN_DOSYASI);
    if (aktif_oyuncu_irki == "nekromans")
        return std::string(NEKROMANSIR_ARKA_PLAN_DOSYASI);
    if (aktif_oyuncu_irki == "iblis")
        return std::string(IBLIS_ARKA_PLAN_YOLU);
    return std::string(ORK_DIYARI_ARKA_PLAN_DOSYASI);
}

// Tries the wanted picture, then the orc land, then a painted backdrop. Call it after the boss or
// the race changes; it reuses the existing node and does nothing before that is built.
void Zarvenik::_savas_arka_planini_guncelle()
{
    motor::TextureRect* arka = ork_diyari_arka_plan.get();
    if (kale_duello_hizli || !arka)
        return;
    const std::string istenen = _savas_arka_plan_dosyasi_al();
    // A missing file and one that fails to load both give null, so they take the same fallback.
    auto kaynaktan = [this](std::string_view yol) -> motor::ImagePtr {
        return motor::resource_exists(yol) ? _png_texture_yukle(std::string(yol)) : nullptr;
    };
    motor::ImagePtr resim = kaynaktan(istenen);
    // When the orc land itself was wanted, a second try would only repeat the failure.
    if (!resim && istenen != ORK_DIYARI_ARKA_PLAN_DOSYASI) {
        motor::console_line("Savaş arka planı bulunamadı, Ork arka planına dönülüyor: " + istenen);
        resim = kaynaktan(ORK_DIYARI_ARKA_PLAN_DOSYASI);
    }
    if (!resim) {
        // Without the orc land either, a painted backdrop in the colours of the place asked for.
        motor::console_line("Ork arka planı da bulunamadı, çizilmiş arka plan gösteriliyor: " + istenen);
        resim = arka_plan_yer_tutucusu(istenen);
    }
    arka->set_texture(std::move(resim));
    arka->set_expand_to_texture(false);
    arka->set_stretch_mode(motor::StretchMode::Scale);
    Dil::konumla(arka, {0.0, 0.0});
    arka->set_size(TUVAL_BOYUTU);
    arka->set_z_index(ARKA_PLAN_Z);
    arka->set_modulate(ARKA_PLAN_TONU);
}

// The caller owns the result and must add it to the tree, or it is destroyed with the pointer.
// Null comes back only in the kale_duello_hizli mode; a missing picture gives a colour box of the
// same place and size.
std::unique_ptr<motor::Control> Zarvenik::_arkaplan_nesnesi_olustur(const std::string& dosya_yolu,
                                                                    motor::Vec2 konum, motor::Vec2 boyut,
                                                                    motor::Color yedek_renk)
{
    if (kale_duello_hizli)
        return nullptr;
    // A file that is there but does not decode counts as missing: the colour box is readable, nothing is not.
    motor::ImagePtr resim = motor::resource_exists(dosya_yolu) ? _png_texture_yukle(dosya_yolu) : nullptr;
    std::unique_ptr<motor::Control> sonuc;
    if (resim) {
        auto resimli = std::make_unique<motor::TextureRect>();
        resimli->set_expand_to_texture(false);
        resimli->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
        resimli->set_texture(std::move(resim));
        sonuc = std::move(resimli);
    } else {
        sonuc = std::make_unique<motor::ColorRect>("ColorRect", yedek_renk);
    }
    sonuc->set_layout_direction(motor::LayoutDirection::LTR);
    sonuc->set_mouse_filter(motor::MouseFilter::Ignore);
    sonuc->set_size(boyut);
    Dil::konumla(sonuc.get(), konum);
    return sonuc;
}

void Zarvenik::_oyuncu_ana_kale_gorselini_guncelle()
{
    // The race's picture can only go into a TextureRect, so a colour box or a missing node ends
    // the update here.
    auto* kale = motor::cast_to<motor::TextureRect>(ork_kale_arkaplan.get());
    if (kale_duello_hizli || !kale)
        return;
    const KaleYeri yer = irkin_kalesi(aktif_oyuncu_irki);
    const std::string yol(yer.yol);
    // Loaded before the node is touched: on failure the castle keeps its old picture, place and
    // size together.
    motor::ImagePtr resim = _png_texture_yukle(yol);
    if (!resim) {
        motor::console_error("Oyuncu ana kale görseli yüklenemedi: " + yol);
        return;
    }
    kale->show();
    kale->set_texture(std::move(resim));
    kale->set_expand_to_texture(false);
    // Keeps the picture's proportions inside the race's box: a 200x100 picture in a 105x105 box
    // shows as 105x52.5, centred.
    kale->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
    Dil::konumla(kale, yer.konum);
    kale->set_size(yer.boyut);
    kale->set_z_index(BINA_Z);
    kale->set_modulate(BINA_TONU);
    motor::console_trace("Oyuncu ana kale görseli değişti. Irk: " + aktif_oyuncu_irki + " Yol: " + yol);
}

void Zarvenik::_osmanli_portal_gorselini_goster(bool goster)
{
    motor::Control* portal = osmanli_portal_arkaplan.get();
    if (kale_duello_hizli || !portal)
        return;
    // Set before the type is tested, so a colour box is shown and hidden as well.
    portal->set_visible(goster);
    if (!goster)
        return;
    auto* resimli = motor::cast_to<motor::TextureRect>(portal);
    if (!resimli)
        return; // a colour box is only shown
    const std::string yol(OSMANLI_PORTAL_ARKAPLAN_DOSYASI);
    if (motor::resource_exists(yol)) {
        // If loading fails, the portal keeps the texture it already has.
        if (motor::ImagePtr resim = _png_texture_yukle(yol))
            resimli->set_texture(std::move(resim));
    }
    Dil::konumla(resimli, PORTAL_KONUMU);
    resimli->set_size(PORTAL_BOYUTU);
    resimli->set_stretch_mode(motor::StretchMode::Scale);
    resimli->set_z_index(BINA_Z);
    resimli->set_modulate(BINA_TONU);
}

// The portal gives way while a map boss is active and returns afterwards. It reads the flag, so
// call it after the flag changes.
void Zarvenik::_harita_boss_mekan_gorselini_guncelle()
{
    _osmanli_portal_gorselini_goster(!harita_bossu_aktif);
}

// The boxes stay in the tree and are only made faint and blind to the pointer. At alpha 0.25 a
// white background behind them still shows at 0.05 x 0.25 + 0.75, about 0.76.
void Zarvenik::_kale_portal_kutularini_seffaflastir()
{
    motor::Control* alan = savas_alani.get();
    if (!alan)
        alan = find_child_as<motor::Control>("SAVAŞ ALANI", false);
    if (kale_duello_hizli || !alan)
        return;
    for (const char* ad : {"KALE", "PORTAL"}) {
        if (auto* kutu = alan->find_child_as<motor::ColorRect>(ad, false)) {
            kutu->set_color(KUTU_RENGI);
            kutu->set_mouse_filter(motor::MouseFilter::Ignore);
        }
    }
}

// Replaces any earlier title and adds the new one to the scene itself, not to the background node.
void Zarvenik::_bolum_ui_olustur()
{
    if (kale_duello_hizli)
        return;
    eskisini_birak(bolum_label.get());
    auto yazi = std::make_unique<motor::Label>("BOLUM_LABEL");
    yazi->set_font_size(30);
    yazi->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    yazi->set_vertical_alignment(motor::VerticalAlignment::Center);
    // Stands over any background: a dark outline keeps it readable on light skies too.
    yazi->set_outline(5, motor::Color(0.0f, 0.0f, 0.0f, 0.75f));
    // The handle has to be stored first, because the text is written through it.
    bolum_label = yerlestir(this, std::move(yazi), BOLUM_YAZISI_KONUMU, BOLUM_YAZISI_BOYUTU);
    _bolum_label_guncelle();
}

void Zarvenik::_bolum_label_guncelle()
{
    motor::Label* yazi = bolum_label.get();
    if (!yazi)
        return;
    // Only the prefix is translated, its trailing space included, and the number is appended as
    // digits. With no rebel commander race and bolum_no 7 the untranslated title reads "BÖLÜM 7".
    const char* onek = aktif_asi_komutan_irki.empty() ? "BÖLÜM " : "ASİ • ";
    yazi->set_text(Dil::cevir(onek) + std::to_string(bolum_no));
}

} // namespace oyun
