// GelisimMenuleri: menu module of the login-gift, technology and clan screens.
#include "arayuz/GelisimMenuleri.hpp"

#include "arayuz/KlanKarargahi.hpp"
#include "arayuz/dogrudan_katman.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

namespace {

// Draws the gift calendar, the choice and confirmation of the day-30 commander, and the personal
// and clan technology lists, and opens the clan page. The state belongs to the scene, reached
// through oyun; the methods here read it and lay it out. Each screen method calls _katman_yenile
// first and then fills bolum_secim_katmani, stopping when that is null; the two row methods add to
// the layer that is already open. Buttons call back into the scene, which does the actual
// claiming, choosing and upgrading.
const motor::Color ALTIN{0.85f, 0.72f, 0.47f, 1.0f};
const motor::Color KEHRIBAR{1.0f, 0.75f, 0.32f, 1.0f};
const motor::Color SATIR_RENGI{0.08f, 0.065f, 0.05f, 1.0f};

// The card height is also the basis of the label inside the card, so a change moves both.
constexpr double HEDIYE_KARTI_YUKSEKLIGI = 150.0;
constexpr double HEDIYE_SUTUN_ARASI = 20.0;
constexpr double HEDIYE_SATIR_ARASI = 16.0;
constexpr motor::Vec2 HEDIYE_ALANI_KONUMU{180.0, 130.0};
constexpr motor::Vec2 HEDIYE_ALANI_BOYUTU{1240.0, 740.0};

// Ties a unit key to its description. Both views point at string literals, which live as long as
// the program.
struct KomutanAciklamasi
{
    std::string_view asker;
    std::string_view aciklama; // shown translated
};

// Looked up by key, so the order of the entries is free. The array size is written out: a new
// entry needs a higher number, or the code does not compile.
constexpr std::array<KomutanAciklamasi, 12> KOMUTAN_ACIKLAMALARI = {{
    {"zirhli_ork", "Hasarı takım arkadaşları adına karşılar; 6. turda kaydettiği hasarı iyileştirir."},
    {"atli_ork", "Hızlı ilerler; özel turunda art arda 3 saldırı yapar."},
    {"tecrubeli_ork", "Takımındaki askerlere kalıcı saldırı desteği verir."},
    {"yasli_agac", "Dayanıklı ön hat komutanıdır ve Elf takımını destekler."},
    {"elf_aurasi", "Sahaya birlik olarak çıkmaz; bütün Elf ordusuna aura sağlar."},
    {"karanlik_elf", "Kritik saldırılarla yüksek tek hedef hasarı üretir."},
    {"olu_saman", "Ölülerin gücünü kullanan destek komutanıdır."},
    {"ruh_emici", "Düşmandan yaşam çekerek savaşta kalır."},
    {"dehset_lordu", "Düşman ordusuna dehşet yayarak dostlarına saldırmalarını sağlayabilir."},
    {"kul_aticisi", "Uzak mesafeden saldırır ve hedefte devam eden kül yanığı bırakır."},
    {"gunah_tasiyicisi", "Ölümlerden güç toplayarak savaş uzadıkça kuvvetlenir."},
    {"azap_lordu", "İblis ordusunun ağır ve yıkıcı komutanıdır."},
}};

// Shown for a unit that has no entry in the table above.
constexpr std::string_view VARSAYILAN_KOMUTAN_ACIKLAMASI = "Özel yeteneği savaş içinde devreye girer.";

// Accepts null, so the result of an adding call can be passed straight in without a check at each
// place.
void adlandir(motor::Control* kontrol, const std::string& ad)
{
    if (kontrol)
        kontrol->set_name(ad);
}

// A gift text with each of its parts on a line of its own ("A + B" becomes "A\n+ B").
std::string hediye_satirlari(const std::string& yazi)
{
    // Copies the text piece by piece and starts a new line at each " + ". With "A + B + C" the
    // first match is at 1, "A" and a line break with "+ " are added, and the search goes on from
    // 4; the result is "A\n+ B\n+ C". A text without " + " comes back unchanged.
    std::string sonuc;
    std::size_t bas = 0;
    for (std::size_t i = yazi.find(" + "); i != std::string::npos; i = yazi.find(" + ", bas)) {
        sonuc += yazi.substr(bas, i - bas) + "\n+ ";
        bas = i + 3;
    }
    return sonuc + yazi.substr(bas);
}

} // namespace

// A day's card has one of three states: taken, ready to take, or locked. The state is worked out
// once, when the screen is built, so a change shows after the screen is opened again.
void GelisimMenuleri::_giris_odulu_ekrani_ac()
{
    oyun._katman_yenile("GIRIS_ODULU_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "30 GÜNLÜK HEDİYE", {300.0, 26.0}, {1000.0, 50.0}, 38, true, ALTIN);
    // The "/30" is part of the translated text, whereas the number of cards comes from
    // GIRIS_ODULU_TOPLAM_GUN. The two have to be changed together.
    adlandir(oyun._panel_yazisi_ekle(katman,
                                     Dil::cevir("İlerleme: ") + std::to_string(oyun.giris_odulu_gun_sayisi) +
                                         Dil::cevir("/30 | Gün kaçırınca seri sıfırlanmaz."),
                                     {200.0, 84.0}, {1200.0, 30.0}, 21, true),
             "ILERLEME");
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 26.0}, {160.0, 56.0},
                                     [sahne] { sahne->_bolum_secim_ekrani_olustur(); }),
             "GERI_BUTONU");

    auto kaydirma = std::make_unique<motor::ScrollContainer>("HediyeKaydirma");
    // The direction is fixed here and again on the grid, the cards and their labels, so that the
    // calendar keeps its left-to-right order of days when the language reads from right to left.
    kaydirma->set_layout_direction(motor::LayoutDirection::LTR);
    kaydirma->set_horizontal_enabled(false);
    kaydirma->set_vertical_enabled(true);
    Dil::konumla(kaydirma.get(), HEDIYE_ALANI_KONUMU);
    kaydirma->set_size(HEDIYE_ALANI_BOYUTU);
    // Ownership moves to the layer here and kaydirma is empty afterwards; from now on the
    // container is reached through alan.
    motor::ScrollContainer* alan = Dil::kontrol_ekle(katman, std::move(kaydirma));

    auto izgara = std::make_unique<motor::GridContainer>("HediyeIzgarasi");
    izgara->set_layout_direction(motor::LayoutDirection::LTR);
    izgara->set_columns(3);
    izgara->set_separation(HEDIYE_SUTUN_ARASI, HEDIYE_SATIR_ARASI);
    // Children of containers are added plainly: the containers place them, not the design rectangle.
    auto* kartlar = static_cast<motor::GridContainer*>(alan->add_child(std::move(izgara)));

    // The columns share the width that the scroll bar leaves.
    const double sutun = std::floor((HEDIYE_ALANI_BOYUTU.x - 2.0 * HEDIYE_SUTUN_ARASI - 16.0) / 3.0);
    // sutun is 394 here: 1240 less two gaps of 20 and 16 for the scroll bar is 1184, and a third
    // of that, 394.67, is rounded down so that three columns never exceed the width.
    for (int gun = 1; gun <= GIRIS_ODULU_TOPLAM_GUN; ++gun) {
        const bool alindi = oyun.giris_odulu_alinan_gunler.has(gun);
        const bool alinabilir = oyun._giris_odulu_alinabilir_mi(gun);
        // The tick is tested first, so a day already taken shows it whatever alinabilir says.
        const std::string isaret = alindi ? "✓" : alinabilir ? Dil::cevir("AL") : "🔒";
        const std::string metin = Dil::cevir("GÜN ") + std::to_string(gun) + "  " + isaret + "\n" +
                                  hediye_satirlari(oyun._giris_odulu_yazisi_al(gun));

        // The button itself has no text. Its caption is a separate label, which can wrap and keep
        // its own margins inside the card.
        auto kart = std::make_unique<motor::Button>("GUN_" + std::to_string(gun), "");
        kart->set_layout_direction(motor::LayoutDirection::LTR);
        // Given as a minimum size because the grid does the placing; a position set here would
        // have no part in the layout.
        kart->set_custom_minimum_size({sutun, HEDIYE_KARTI_YUKSEKLIGI});
        kart->set_disabled(!alinabilir);
        // The handler is connected just for days that can be taken, so the other cards have
        // nothing to run besides being disabled. gun is captured by value, as each card needs its
        // own day.
        if (alinabilir)
            kart->pressed.connect([sahne, gun] { sahne->_giris_odulunu_al(gun); });
        auto* eklenen = static_cast<motor::Button*>(kartlar->add_child(std::move(kart)));

        auto yazi = std::make_unique<motor::Label>("YAZI", metin);
        yazi->set_layout_direction(motor::LayoutDirection::LTR);
        yazi->set_autowrap(true);
        yazi->set_position({16.0, 12.0});
        // The margins are 16 at the sides and 12 above and below, which leaves 362 by 126 for the
        // text.
        yazi->set_size({sutun - 32.0, HEDIYE_KARTI_YUKSEKLIGI - 24.0});
        yazi->set_font_size(22);
        yazi->set_horizontal_alignment(motor::HorizontalAlignment::Center);
        yazi->set_vertical_alignment(motor::VerticalAlignment::Center);
        // The label covers nearly the whole card. Without this it would take the clicks meant for
        // the button under it.
        yazi->set_mouse_filter(motor::MouseFilter::Ignore);
        // Dims taken and locked days alike; the mark in the text tells them apart.
        if (!alinabilir)
            yazi->set_modulate({0.65f, 0.65f, 0.65f, 1.0f});
        Dil::kontrol_ekle(eklenen, std::move(yazi));
    }
}

// Builds two lines: the unit's stats, then its description. The stats are asked for with 1, in
// line with the one star that the choice screen promises.
std::string GelisimMenuleri::_komutan_ozellik_metni_al(const std::string& asker_turu)
{
    const motor::Dictionary ozellikler = oyun._asker_ozelliklerini_al(asker_turu, 1);
    // Starts as the default and is replaced when the loop finds the unit's key, so an unknown key
    // still gets a description.
    std::string_view aciklama = VARSAYILAN_KOMUTAN_ACIKLAMASI;
    for (const KomutanAciklamasi& k : KOMUTAN_ACIKLAMALARI)
        if (k.asker == asker_turu)
            aciklama = k.aciklama;
    return Dil::cevir("Can: ") + std::to_string(ozellikler.get_int("can")) + Dil::cevir(" | Hasar: ") +
           std::to_string(ozellikler.get_int("hasar")) + Dil::cevir(" | Zırh: ") +
           std::to_string(ozellikler.get_int("zirh")) + Dil::cevir(" | Hareket: ") +
           std::to_string(ozellikler.get_int("hareket")) + "\n" + Dil::cevir(aciklama);
}

// First of two steps for the day-30 gift. Choosing here grants nothing yet; it opens the
// confirmation with the unit's key.
void GelisimMenuleri::_giris_odulu_komutan_secim_ekrani_ac()
{
    oyun._katman_yenile("GIRIS_ODULU_KOMUTAN_SECIMI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "30. GÜN — KOMUTANINI SEÇ", {300.0, 60.0}, {1000.0, 50.0}, 36, true,
                            KEHRIBAR);
    oyun._panel_yazisi_ekle(katman, "Seçtiğin komutan 1 yıldız açılır. Seçim kalıcıdır.", {200.0, 124.0},
                            {1200.0, 30.0}, 21, true);
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 40.0}, {160.0, 56.0},
                                     [sahne] { sahne->_giris_odulu_ekrani_ac(); }),
             "GERI_BUTONU");

    const auto askerler = oyun._aktif_irk_askerlerini_al();
    constexpr double SUTUN_GENISLIGI = 440.0;
    constexpr double SUTUN_ARASI = 40.0;
    // Offers the third to fifth units of the race's list and skips the first two. The order of
    // _aktif_irk_askerlerini_al therefore decides who can be chosen. A shorter list gives fewer
    // columns and no error.
    for (std::size_t i = 2; i < askerler.size() && i <= 4; ++i) {
        const std::string asker(askerler[i]);
        // Three columns of 440 and two gaps of 40 make 1400, which is centred on the canvas; each
        // column starts 480 after the one before. The margin is always worked out for three, so
        // fewer columns stand to the left.
        const double x = (motor::CANVAS_WIDTH - 3.0 * SUTUN_GENISLIGI - 2.0 * SUTUN_ARASI) / 2.0 +
                         static_cast<double>(i - 2) * (SUTUN_GENISLIGI + SUTUN_ARASI);
        adlandir(oyun._panel_yazisi_ekle(katman, oyun._asker_adi_al(asker), {x, 240.0},
                                         {SUTUN_GENISLIGI, 40.0}, 28, true, ALTIN),
                 "AD_" + asker);
        dogrudan_yazi_ekle(katman, "ACIKLAMA_" + asker, oyun._komutan_ozellik_metni_al(asker), {x, 300.0},
                           {SUTUN_GENISLIGI, 220.0}, 19, true, motor::Color(), true);
        // Inset by 40 on both sides of the column, which makes the button 360 wide. The unit's key
        // is part of the name, so each column's button can be told apart.
        adlandir(oyun._panel_butonu_ekle(katman, "BU KOMUTANI SEÇ", {x + 40.0, 560.0},
                                         {SUTUN_GENISLIGI - 80.0, 72.0},
                                         [sahne, asker] { sahne->_giris_odulu_komutan_onayi_ac(asker); }),
                 "SEC_" + asker);
    }
}

// Second step of the choice. The text says that it cannot be changed, so the choice is passed on
// just from the yes button; the other button goes back to the three commanders with nothing done.
void GelisimMenuleri::_giris_odulu_komutan_onayi_ac(const std::string& asker_turu)
{
    oyun._katman_yenile("GIRIS_ODULU_KOMUTAN_ONAYI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    adlandir(oyun._panel_yazisi_ekle(katman, oyun._asker_adi_al(asker_turu) + Dil::cevir(" seçilecek."),
                                     {200.0, 280.0}, {1200.0, 50.0}, 34, true),
             "SECILECEK");
    oyun._panel_yazisi_ekle(katman, "Bu seçim değiştirilemez. Emin misin?", {200.0, 350.0}, {1200.0, 36.0},
                            24, true);
    adlandir(oyun._panel_butonu_ekle(katman, "VAZGEÇ", {440.0, 460.0}, {320.0, 80.0},
                                     [sahne] { sahne->_giris_odulu_komutan_secim_ekrani_ac(); }),
             "VAZGEC_BUTONU");
    adlandir(oyun._panel_butonu_ekle(katman, "EVET, 1★ AÇ", {840.0, 460.0}, {320.0, 80.0},
                                     [sahne, asker_turu] { sahne->_giris_odulu_komutani_sec(asker_turu); }),
             "EVET_BUTONU");
}

void GelisimMenuleri::_teknoloji_ekrani_ac()
{
    oyun._katman_yenile("KISISSEL_TEKNOLOJI_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "KİŞİSEL TEKNOLOJİLER", {300.0, 40.0}, {1000.0, 50.0}, 38, true, ALTIN);
    adlandir(oyun._panel_yazisi_ekle(
                 katman, Dil::cevir("Teknoloji Puanı: ") + std::to_string(oyun.oyuncu_teknoloji_puani),
                 {300.0, 100.0}, {1000.0, 34.0}, 24, true),
             "PUAN");
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 40.0}, {160.0, 56.0},
                                     [sahne] { sahne->_bolum_secim_ekrani_olustur(); }),
             "GERI_BUTONU");

    const motor::Array liste = oyun._kisisel_teknoloji_listesi_al();
    // Rows start 95 apart and are 85 high, which leaves a gap of 10: the first is at 175, the
    // third at 365. A change of the row height in _kisisel_teknoloji_satiri_ekle has to fit this
    // step.
    for (std::size_t i = 0; i < liste.size(); ++i)
        oyun._kisisel_teknoloji_satiri_ekle(liste[i].as_string(), 175 + static_cast<int>(i) * 95);
}

// Adds one row to the open layer without clearing it, so a screen must have been opened first. y
// is the top edge of the row, and everything in the row is placed relative to it.
void GelisimMenuleri::_kisisel_teknoloji_satiri_ekle(const std::string& tekno, int y)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    const std::int64_t seviye = oyun.oyuncu_teknolojileri.get_int(tekno);
    const int en_cok = oyun._kisisel_teknoloji_max_seviye_al(tekno);
    // Tested with >= so that a stored level above the maximum also counts as finished.
    const bool tamam = seviye >= en_cok;
    const int maliyet = oyun._kisisel_teknoloji_son_maliyet_al(tekno);
    const int saat = oyun._kisisel_teknoloji_son_sure_saati_al(tekno);
    const double ust = static_cast<double>(y);

    renkli_alan_ekle(katman, "SATIR_" + tekno, {200.0, ust}, {1200.0, 85.0}, SATIR_RENGI);
    std::string metin = oyun._kisisel_teknoloji_adi_al(tekno) + Dil::cevir(" | Seviye: ") +
                        std::to_string(seviye) + "/" + std::to_string(en_cok) + "\n" +
                        oyun._kisisel_teknoloji_etki_yazisi_al(tekno);
    // A finished technology shows neither cost nor time, since there is no next level to pay for.
    if (tamam)
        metin += "\n" + Dil::cevir("MAX SEVİYE");
    else
        metin += "\n" + Dil::cevir("Maliyet: ") + std::to_string(maliyet) + Dil::cevir(" | Süre: ") +
                 std::to_string(saat) + Dil::cevir(" saat");
    adlandir(oyun._panel_yazisi_ekle(katman, metin, {220.0, ust + 8.0}, {920.0, 70.0}, 17), "BILGI_" + tekno);

    Zarvenik* sahne = &oyun;
    // Disabled at the highest level or when the points fall short. Exactly enough is enough: 500
    // points against a cost of 500 leave the button active.
    adlandir(oyun._panel_butonu_ekle(
                 katman, tamam ? "MAX" : "GELİŞTİR", {1160.0, ust + 14.0}, {220.0, 56.0},
                 [sahne, tekno] { sahne->_kisisel_teknoloji_gelistir(tekno); },
                 tamam || oyun.oyuncu_teknoloji_puani < maliyet),
             "GELISTIR_" + tekno);
}

void GelisimMenuleri::_klan_ekrani_ac()
{
    oyun._katman_yenile("KLAN_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    // The layer takes ownership of the page and hands back a plain pointer. The page is attached
    // first and filled by kur afterwards, so its contents are built while it already has its place
    // in the layer.
    KlanKarargahi* sayfa = Dil::kontrol_ekle(katman, std::make_unique<KlanKarargahi>());
    sayfa->kur(oyun);
}

// Shows the player's own donation points next to the clan's shared points, because both count
// towards an upgrade. The back button leads to the clan page, not to the main menu.
void GelisimMenuleri::_klan_teknolojileri_ekrani_ac()
{
    oyun._katman_yenile("KLAN_TEKNOLOJI_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "KLAN TEKNOLOJİLERİ", {300.0, 30.0}, {1000.0, 50.0}, 38, true, ALTIN);
    adlandir(oyun._panel_yazisi_ekle(katman,
                                     motor::format(Dil::cevir("Bağışın: %d | Ortak klan puanı: %d"),
                                                   {oyun.klan_bagis_puani, oyun._deneme_klan_puani()}),
                                     {300.0, 88.0}, {1000.0, 32.0}, 22, true),
             "PUAN");
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 30.0}, {160.0, 56.0},
                                     [sahne] { sahne->_klan_ekrani_ac(); }),
             "GERI_BUTONU");

    const motor::Array liste = oyun._klan_teknoloji_listesi_al();
    // Rows start 72 apart and are 64 high, tighter than in the personal list: the first is at 150,
    // the second at 222.
    for (std::size_t i = 0; i < liste.size(); ++i)
        oyun._klan_teknoloji_satiri_ekle(liste[i].as_string(), 150 + static_cast<int>(i) * 72);
}

// Counterpart of _kisisel_teknoloji_satiri_ekle for the clan. It has no upgrade time to show, and
// its text takes two lines instead of three to fit the lower row.
void GelisimMenuleri::_klan_teknoloji_satiri_ekle(const std::string& tekno, int y)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    const std::int64_t seviye = oyun.klan_teknolojileri.get_int(tekno);
    const int en_cok = oyun._klan_teknoloji_max_seviye_al(tekno);
    const bool tamam = seviye >= en_cok;
    const int maliyet = oyun._klan_teknoloji_maliyet_al(tekno);
    const double ust = static_cast<double>(y);

    renkli_alan_ekle(katman, "SATIR_" + tekno, {200.0, ust}, {1200.0, 64.0}, SATIR_RENGI);
    std::string metin = oyun._klan_teknoloji_adi_al(tekno) + Dil::cevir(" | Seviye: ") +
                        std::to_string(seviye) + "/" + std::to_string(en_cok) + "\n" +
                        oyun._klan_teknoloji_etki_yazisi_al(tekno);
    // Appended to the effect line without a line break, as the text area is just 50 high.
    if (tamam)
        metin += Dil::cevir(" | MAX SEVİYE");
    else
        metin += Dil::cevir(" | Maliyet: ") + std::to_string(maliyet) + Dil::cevir(" bağış");
    adlandir(oyun._panel_yazisi_ekle(katman, metin, {220.0, ust + 7.0}, {920.0, 50.0}, 16), "BILGI_" + tekno);

    // The player's donation points and the clan's shared pool pay together.
    const std::int64_t eldeki = oyun.klan_bagis_puani + oyun._deneme_klan_puani();
    Zarvenik* sahne = &oyun;
    // Affordability is judged by the sum: 300 donated points and 200 shared ones are enough for a
    // cost of 500, though neither would do alone. At the highest level the button stays disabled
    // whatever the sum.
    adlandir(oyun._panel_butonu_ekle(
                 katman, tamam ? "MAX" : "GELİŞTİR", {1160.0, ust + 8.0}, {220.0, 48.0},
                 [sahne, tekno] { sahne->_klan_teknoloji_gelistir(tekno); }, tamam || eldeki < maliyet),
             "GELISTIR_" + tekno);
}

} // namespace oyun
