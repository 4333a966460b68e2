// GirisVeProfilMenuleri: menu module of the login, race choice, how-to-play, main menu, profile and message
// screens.
#include "arayuz/GirisVeProfilMenuleri.hpp"
#include "arayuz/giris_menusu_araclari.hpp"

#include "arayuz/KarargahMenusu.hpp"
#include "motor/console.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace oyun {

namespace {

// The toolkit's opaque dark, which the layers this module builds itself share.
const motor::Color KOYU_KATMAN_RENGI{0.035f, 0.025f, 0.02f, 1.0f};
// The race choice gets the higher order of the two layers that katmani_dogrudan_kur builds in this
// module.
constexpr int IRK_SECIM_Z = 250;
constexpr int ANA_SECIM_Z = 200;

const motor::Color KEHRIBAR = motor::Color::rgba8(0xf0, 0xb4, 0x50);
const motor::Color GRI = motor::Color::rgba8(0x8c, 0x88, 0x80);
const motor::Color ACIK_YAZI = motor::Color::rgba8(0xf4, 0xea, 0xd8);
const motor::Color SOLUK_YAZI = motor::Color::rgba8(0xc4, 0xbc, 0xae);
const motor::Color KOYU_KIRMIZI = motor::Color::rgba8(0x6e, 0x14, 0x10);
const motor::Color KART_ZEMINI{0.075f, 0.055f, 0.045f, 0.96f};
// Applied as the modulate of a locked race button. The alpha stays 1, so the button is dimmed and
// not see-through.
const motor::Color KILITLI_SOLUKLUK{0.55f, 0.55f, 0.55f, 1.0f};
const motor::Color BUTON_ZEMINI{0.2f, 0.12f, 0.07f, 1.0f};
const motor::Color BUTON_PARLAK_ZEMINI{0.3f, 0.19f, 0.11f, 1.0f};
const motor::Color BUTON_KOYU_ZEMINI{0.12f, 0.07f, 0.04f, 1.0f};
const motor::Color BUTON_PASIF_ZEMINI{0.08f, 0.07f, 0.06f, 1.0f};

constexpr motor::Vec2 IRK_BUTONU_BOYUTU{460.0, 115.0};
constexpr int IRK_BUTONU_FONT_BOYUTU = 24;

// One race button. irk is the key that later finds the army and the theme, so it must match
// theirs; yazi is just the two line caption.
struct IrkSecenegi
{
    const char* irk;
    const char* yazi;
    motor::Vec2 konum;
};

// With buttons of 460 by 115, the columns at 310 and 830 leave a gap of 60 (310 + 460 = 770) and
// the rows at 250 and 410 leave 45. A larger button needs new positions here.
constexpr std::array<IrkSecenegi, 4> IRK_SECENEKLERI = {{
    {"ork", "ORKLAR\nKarşı saldırı + ucuz asker", {310.0, 250.0}},
    {"elf", "ELFLER\nMenzil + kritik + aura", {830.0, 250.0}},
    {"nekromans", "NEKROMANSLAR\nÖlüm stack + can emme", {310.0, 410.0}},
    {"iblis", "İBLİSLER\nDayanıklılık + can emme", {830.0, 410.0}},
}};

struct OyunAdimi
{
    const char* rakam;
    const char* yazi;
    motor::Color renk;
};

const std::array<OyunAdimi, 3> NASIL_OYNANIR_ADIMLARI = {{
    {"1", "HİKÂYEDE GÜÇLEN\nAskere tıkla ve slot seç veya sürükleyip bırak. Sonra Turu Bitir.",
     motor::Color::rgba8(0xe0, 0x8a, 0x4a)},
    {"2", "ORDUNU GELİŞTİR\nKazandığın ortak parçaları istediğin askere aktar; 15 parça 1 ruha dönüşür.",
     motor::Color::rgba8(0x8f, 0xce, 0xc0)},
    {"3", "HARİTADA İLERLE\nAyak iziyle bağlı kalelere saldır, kaleni savun ve ırk bonuslarını kazan.",
     motor::Color::rgba8(0xb6, 0xa0, 0xde)},
}};

// The node name of a race button: "IRK_" and the key in capitals (keys are plain ASCII).
std::string irk_butonu_adi(const std::string& irk_turu)
{
    std::string ad = "IRK_";
    // The plain ASCII arithmetic does not depend on the locale: "iblis" gives "IRK_IBLIS" with an
    // undotted I. Other bytes pass through unchanged.
    for (char c : irk_turu)
        ad += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return ad;
}

// Frees the current menu layer (it gives its id up at once), disables the end-turn button and builds a
// full-canvas rectangle of that id without the local-world sync of the toolkit.
motor::ColorRect* katmani_dogrudan_kur(Zarvenik& oyun, const std::string& katman_adi, int z,
                                       motor::Color renk)
{
    if (motor::ColorRect* eski = oyun.bolum_secim_katmani.get()) {
        // Queued: this may run inside a handler of one of the old layer's buttons.
        eski->set_name("ESKI_KATMAN_" + std::to_string(eski->object_id()));
        // The old layer exists until the deferred deletion runs. Its temporary name holds the
        // object id, so several layers replaced before that still have different names.
        eski->queue_free();
    }
    // Without this the outgoing layer could still be taken for the current one until the new one
    // is stored below.
    oyun.bolum_secim_katmani.reset();
    // This just disables the button; none of the menu code here enables it again.
    if (motor::Button* tur = oyun.tur_butonu.get())
        tur->set_disabled(true);

    auto katman = std::make_unique<motor::ColorRect>(katman_adi, renk);
    katman->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(katman.get(), {0.0, 0.0});
    katman->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    katman->set_z_index(z);
    oyun.bolum_secim_katmani = Dil::kontrol_ekle(&oyun, std::move(katman));
    // The tree owns the layer now, so callers get a borrowed pointer. It must not be kept past the
    // next change of layer, which queues this one for deletion.
    return oyun.bolum_secim_katmani.get();
}

} // namespace

namespace giris_menusu {

// A plain box behind a screen's content; it takes no pointer events, so the buttons over it stay reachable.
motor::Panel* kart_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum, motor::Vec2 boyut,
                        motor::Color kenar)
{
    auto kart = std::make_unique<motor::Panel>(ad);
    motor::StyleBox stil = motor::StyleBox::flat(KART_ZEMINI, 6.0);
    stil.with_border(1.0, kenar);
    kart->set_style(stil);
    kart->set_size(boyut);
    kart->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(kart.get(), konum);
    // Callers add the card before the texts and buttons that lie on it. The layer takes the
    // ownership and the returned pointer is borrowed.
    return Dil::kontrol_ekle(katman, std::move(kart));
}

// Draws bars and dividing lines as one filled rectangle, where the height in boyut is the
// thickness: 6 for the top bar and 1 for the divider of the entry screen. Like the card it ignores
// the pointer, so it takes no clicks from a button it touches.
motor::ColorRect* serit_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum,
                             motor::Vec2 boyut, motor::Color renk)
{
    auto serit = std::make_unique<motor::ColorRect>(ad, renk);
    serit->set_size(boyut);
    serit->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(serit.get(), konum);
    return Dil::kontrol_ekle(katman, std::move(serit));
}

// The entry screens' buttons in the hub's colours: warm brown with an edge (gold, or a race's accent) that
// lights up on hover.
void menu_butonunu_bicimle(motor::Button* buton, motor::Color vurgu)
{
    // The states differ in their fill and in the opacity of the edge: 0.6 at rest, 1 on hover and
    // press, 0.15 when disabled. The accent's own alpha is replaced by kenar, so a see-through
    // accent changes nothing.
    auto stil = [vurgu](motor::Color zemin, float kenar) {
        motor::StyleBox s = motor::StyleBox::flat(zemin, 4.0, 8.0);
        s.with_border(1.0, motor::Color(vurgu.r, vurgu.g, vurgu.b, kenar));
        return s;
    };
    buton->set_style(motor::ButtonStyle::Normal, stil(BUTON_ZEMINI, 0.6f));
    buton->set_style(motor::ButtonStyle::Hover, stil(BUTON_PARLAK_ZEMINI, 1.0f));
    buton->set_style(motor::ButtonStyle::Pressed, stil(BUTON_KOYU_ZEMINI, 1.0f));
    buton->set_style(motor::ButtonStyle::Disabled, stil(BUTON_PASIF_ZEMINI, 0.15f));
    motor::StyleBox odak = stil(BUTON_ZEMINI, 1.0f);
    // Focus is drawn as an edge without a centre, so it does not cover the fill of the state the
    // button is in.
    odak.draw_center = false;
    buton->set_style(motor::ButtonStyle::Focus, odak);
    buton->set_font_color(ACIK_YAZI);
    buton->set_font_hover_color(ACIK_YAZI);
    buton->set_font_pressed_color(ACIK_YAZI);
    buton->set_font_disabled_color(GRI);
}

// A toolkit label given a name of its own, so tests and the online configuration can find it.
motor::Label* adli_yazi(Zarvenik& oyun, motor::Control* katman, const std::string& ad,
                        const std::string& yazi, motor::Vec2 konum, motor::Vec2 boyut, int font, bool ortala,
                        motor::Color renk)
{
    motor::Label* etiket = oyun._panel_yazisi_ekle(katman, yazi, konum, boyut, font, ortala, renk);
    if (etiket)
        etiket->set_name(ad);
    return etiket;
}

// A toolkit button with its own name and a larger font than the toolkit's 18, fitted again to its width.
motor::Button* adli_buton(Zarvenik& oyun, motor::Control* katman, const std::string& ad,
                          const std::string& yazi, motor::Vec2 konum, motor::Vec2 boyut, int font,
                          std::function<void()> islem)
{
    motor::Button* buton = oyun._panel_butonu_ekle(katman, yazi, konum, boyut, std::move(islem));
    if (!buton)
        return nullptr;
    buton->set_name(ad);
    menu_butonunu_bicimle(buton);
    buton->set_font_size(font);
    // This has to come after the new font size, since the toolkit fitted the caption for its own
    // smaller font. The caption gets the width less 16, so a button of 400 leaves it 384.
    Dil::metni_sigdir(buton, font, boyut.x - 16.0);
    return buton;
}

} // namespace giris_menusu

using namespace giris_menusu;

// Offers a single button. Whether aktif_oyuncu_irki is empty decides both the note above the
// button and where the button leads: to the race choice or straight to the main menu.
void GirisVeProfilMenuleri::_oyuncu_giris_ekrani_olustur()
{
    oyun._savas_muzigini_durdur();
    oyun._katman_yenile("OYUNCU_GIRIS_KATMANI");
    // The new layer is read back from the scene. Without one there is nothing to add the controls
    // to, and the screen is left unbuilt.
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;

    serit_ekle(katman, "UST_SERIT", {0.0, 0.0}, {motor::CANVAS_WIDTH, 6.0}, KOYU_KIRMIZI);
    // The card covers x 380 to 1220 and y 150 to 730. The texts, 800 wide from x 400, keep 20 free
    // on both sides, and the footnote ends inside it at 690.
    kart_ekle(katman, "GIRIS_KARTI", {380.0, 150.0}, {840.0, 580.0},
              motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.3f));
    serit_ekle(katman, "KART_SERIDI", {380.0, 150.0}, {840.0, 3.0}, KOYU_KIRMIZI);
    serit_ekle(katman, "AYRAC", {700.0, 352.0}, {200.0, 1.0}, motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.5f));

    // The game's name is shown as it is in every language.
    adli_yazi(oyun, katman, "OYUN_ADI", "ZARVENIK", {400.0, 195.0}, {800.0, 80.0}, 62, true, ALTIN);
    adli_yazi(oyun, katman, "SLOGAN", "Ordunu geliştir, kaleleri fethet, ırkını yücelt.", {400.0, 295.0},
              {800.0, 36.0}, 24, true, ACIK_YAZI);

    // The note is joined from pieces translated one by one, because the race name in the middle
    // varies and the joined text would match no single entry.
    std::string profil_notu = Dil::cevir("YEREL OYUNCU PROFİLİ");
    if (!oyun.aktif_oyuncu_irki.empty())
        profil_notu += "\n" + oyun._aktif_irk_adi_al() + Dil::cevir(" ile devam et");
    else
        profil_notu += Dil::cevir("\nİlk girişte ırkını seçeceksin");
    adli_yazi(oyun, katman, "PROFIL_NOTU", profil_notu, {400.0, 380.0}, {800.0, 70.0}, 22, true, SOLUK_YAZI);

    adli_buton(oyun, katman, "OYUNA_GIR_BUTONU", "OYUNA GİR", {600.0, 500.0}, {400.0, 80.0}, 28, [this] {
        oyun._introyu_bitir();
        // The race is read at the click, not when the screen was built. Without one the refreshes
        // below are left out here, as _irk_secildi runs them once a race is chosen.
        if (oyun.aktif_oyuncu_irki.empty()) {
            oyun._irk_secim_ekrani_olustur();
            return;
        }
        // A race that is already set did not pass through _irk_secildi on this path, so the
        // background, the castle picture and the unit choices are brought in line with it before
        // the menu opens.
        oyun._savas_arka_planini_guncelle();
        oyun._oyuncu_ana_kale_gorselini_guncelle();
        oyun._asker_secimlerini_irka_gore_guncelle();
        oyun._bolum_secim_ekrani_olustur();
    });

    adli_yazi(oyun, katman, "DIPNOT", "Google ile giriş daha sonra bu yerel profil alanına bağlanacak.",
              {400.0, 660.0}, {800.0, 30.0}, 17, true, GRI);
}

// Opened from the entry screen, and by the main menu when no race is set. It has no back button:
// the ways on are the race buttons, which end in _irk_secildi. The layer must be set up before
// they are added, because _irk_secim_butonu_ekle looks it up on the scene.
void GirisVeProfilMenuleri::_irk_secim_ekrani_olustur()
{
    oyun._savas_muzigini_durdur();
    motor::ColorRect* katman =
        katmani_dogrudan_kur(oyun, "IRK_SECIM_KATMANI", IRK_SECIM_Z, KOYU_KATMAN_RENGI);

    adli_yazi(oyun, katman, "BASLIK", "IRK SEÇ", {300.0, 90.0}, {1000.0, 64.0}, 48, true, ALTIN);
    adli_yazi(oyun, katman, "ALT_BASLIK", "Oyuna başlamadan önce ordunu seç", {300.0, 165.0}, {1000.0, 36.0},
              24, true, SOLUK_YAZI);
    // The last argument leaves each of the listed races unlocked.
    for (const IrkSecenegi& secenek : IRK_SECENEKLERI)
        oyun._irk_secim_butonu_ekle(secenek.irk, secenek.yazi, secenek.konum, false);
}

// Adds one race button to whichever layer is current on the scene. With no layer open it reports
// an error and adds nothing.
void GirisVeProfilMenuleri::_irk_secim_butonu_ekle(const std::string& irk_turu, const std::string& yazi,
                                                   motor::Vec2 pozisyon, bool kilitli)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman) {
        motor::console_error("Irk butonu için açık bir menü katmanı yok: " + irk_turu);
        return;
    }
    // The handler keeps its own copy of irk_turu. The parameter is a reference that may be gone by
    // the time the button is clicked.
    motor::Button* buton = oyun._panel_butonu_ekle(
        katman, yazi, pozisyon, IRK_BUTONU_BOYUTU, [this, irk_turu] { oyun._irk_secildi(irk_turu); },
        kilitli);
    if (!buton)
        return;
    buton->set_name(irk_butonu_adi(irk_turu));
    // The edge takes the accent of the theme that KarargahMenusu holds for this race, so a colour
    // changed there changes here too.
    menu_butonunu_bicimle(buton, KarargahMenusu::tema_al(irk_turu).vurgu);
    buton->set_font_size(IRK_BUTONU_FONT_BOYUTU);
    Dil::metni_sigdir(buton, IRK_BUTONU_FONT_BOYUTU, IRK_BUTONU_BOYUTU.x - 16.0);
    if (kilitli)
        buton->set_modulate(KILITLI_SOLUKLUK);
}

// Commits the choice in a fixed order: check the key, write the race and its first unit to the
// scene, save the profile, refresh the views, then open the instructions.
void GirisVeProfilMenuleri::_irk_secildi(const std::string& irk_turu)
{
    const Ordu* ordu = irk_ordusu_bul(irk_turu);
    // An unknown key, an army without units and a first unit with an empty name are refused before
    // anything is written. The check also makes the front() below valid.
    if (!ordu || ordu->birlikler.empty() || ordu->birlikler.front().empty()) {
        motor::console_error("Bilinmeyen ırk seçilemez: " + irk_turu);
        return;
    }
    oyun.aktif_oyuncu_irki = irk_turu;
    oyun.secili_asker_turu = std::string(ordu->birlikler.front());
    // A failed save is reported by the profile store; the race stays chosen for this run.
    oyun._yerel_oyuncu_profilini_kaydet();
    // Emptied so that a unit picked for a slot before the race changed is not carried into the new
    // army.
    oyun.slota_secilecek_asker = motor::Dictionary();

    // The refreshes follow the assignments above; run earlier, they would still find the previous
    // race and unit on the scene.
    oyun._savas_arka_planini_guncelle();
    oyun._oyuncu_ana_kale_gorselini_guncelle();
    oyun._asker_secimlerini_irka_gore_guncelle();
    oyun._enerji_gorunumunu_guncelle();
    oyun._kale_canlarini_guncelle();
    // Passing true marks the first entry, which makes the closing button record the tutorial.
    oyun._nasil_oynanir_ekrani_ac(true);
}

// Shows the same three steps in both cases; ilk_giris changes just what the closing button does
// before it opens the menu.
void GirisVeProfilMenuleri::_nasil_oynanir_ekrani_ac(bool ilk_giris)
{
    oyun._katman_yenile("NASIL_OYNANIR_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;

    adli_yazi(oyun, katman, "BASLIK", "NASIL OYNANIR?", {300.0, 95.0}, {1000.0, 60.0}, 42, true, KEHRIBAR);
    // A card starts 12 above y and is 112 high, so steps of 140 leave 28 between cards: they cover
    // 188 to 300, 328 to 440 and 468 to 580, clear of the note at 635. A fourth card would cover
    // 608 to 720 and run into both the note and the button.
    double y = 200.0;
    // Counts for the node names. The digit on the screen comes from the entry's rakam, so a
    // reordered list needs its digits changed too.
    int sira = 1;
    for (const OyunAdimi& adim : NASIL_OYNANIR_ADIMLARI) {
        kart_ekle(katman, "ADIM_KARTI_" + std::to_string(sira), {220.0, y - 12.0}, {1160.0, 112.0},
                  motor::Color(adim.renk.r, adim.renk.g, adim.renk.b, 0.35f));
        adli_yazi(oyun, katman, "ADIM_RAKAMI_" + std::to_string(sira), adim.rakam, {240.0, y + 10.0},
                  {80.0, 64.0}, 46, true, adim.renk);
        adli_yazi(oyun, katman, "ADIM_YAZISI_" + std::to_string(sira), adim.yazi, {340.0, y + 8.0},
                  {1020.0, 72.0}, 23, false, ACIK_YAZI);
        y += 140.0;
        ++sira;
    }
    adli_yazi(oyun, katman, "NOT", "Boss zaferleri komutan parçası, devriyeler teknoloji puanı verir.",
              {300.0, 635.0}, {1000.0, 30.0}, 20, true, SOLUK_YAZI);

    // The recorder is called on a first entry and where the scene says it has one. The menu opens
    // either way.
    adli_buton(oyun, katman, "ANLADIM_BUTONU", "ANLADIM — MENÜYE GEÇ", {540.0, 715.0}, {520.0, 76.0}, 24,
               [this, ilk_giris] {
                   // The recorder answers later; the menu does not wait for it.
                   if (ilk_giris && oyun._egitim_tamamla_var_mi())
                       oyun._egitim_tamamla("basic");
                   oyun._bolum_secim_ekrani_olustur();
               });
}

// The main menu, to which the back buttons of the other screens lead. It is also a gate: with no
// race set it opens the race choice instead, so the page is not built for an empty race key.
void GirisVeProfilMenuleri::_bolum_secim_ekrani_olustur()
{
    // Cleared ahead of the race check, so it is empty on both ways out of this method.
    oyun.aktif_asi_komutan_irki.clear();
    oyun._savas_muzigini_durdur();
    if (oyun.aktif_oyuncu_irki.empty()) {
        oyun._irk_secim_ekrani_olustur();
        return;
    }
    motor::ColorRect* katman =
        katmani_dogrudan_kur(oyun, "ANA_SECIM_KATMANI", ANA_SECIM_Z, KOYU_KATMAN_RENGI);
    // The page joins the layer first and is filled second, so kur runs on a page that already has
    // its parent. The layer owns it, and sayfa is a borrowed pointer.
    KarargahMenusu* sayfa = Dil::kontrol_ekle(katman, std::make_unique<KarargahMenusu>());
    sayfa->kur(oyun);
}

} // namespace oyun
