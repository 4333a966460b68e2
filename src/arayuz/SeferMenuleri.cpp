// SeferMenuleri: menu module of the rebel, patrol, map-boss, story and quick-complete choosers (the story
// screens are in SeferMenuleri_hikaye.cpp).
#include "arayuz/SeferMenuleri.hpp"

#include "arayuz/dogrudan_katman.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/dalga_tablolari.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

namespace {

// Five pages of ten chapters cover the 50 chapters named in the screen texts; the page clamp and
// the chapter numbers both build on these two values.
constexpr int ASI_SAYFA_SAYISI = 5;
constexpr int ASI_SAYFA_BOLUMU = 10;
constexpr int DEVRIYE_ADIMI = 5;
constexpr int ZORLUK_SAYISI = 10;
constexpr const char* KILIT = " 🔒";

const motor::Color BASLIK_RENGI{0.98f, 0.9f, 0.74f, 1.0f};
const motor::Color ALTIN_RENK{1.0f, 0.82f, 0.42f, 1.0f};
const motor::Color KEHRIBAR_TON{1.0f, 0.8f, 0.45f, 1.0f};
const motor::Color KILITLI_RENK{0.55f, 0.55f, 0.55f, 1.0f};

constexpr motor::Vec2 BOSS_BUTONU_BOYUTU{460.0, 110.0};
constexpr motor::Vec2 ZORLUK_BUTONU_BOYUTU{240.0, 100.0};

// One entry of the boss list. The views point at string literals, so entries can be copied freely
// without owning any text.
struct HaritaBossu
{
    // Key that identifies the boss in callbacks and control names; it is also what
    // _harita_boss_adi_al compares against, so it must stay untranslated.
    std::string_view tur;
    // The number is part of the text, so reordering the table means renumbering these strings as
    // well.
    std::string_view buton_yazisi; // shown translated
    std::string_view ad;           // shown translated
};

// The map bosses in list order.
constexpr std::array<HaritaBossu, 5> HARITA_BOSS_SECENEKLERI = {{
    {"kizilkan_kobra_yilani", "1. BOSS: KIZILKAN KOBRA YILANI", "Kızılkan Kobra Yılanı"},
    {"kizilkan_aslan", "2. BOSS: KIZILKAN ASLAN", "Kızılkan Aslan"},
    {"kizilkan_domuz", "3. BOSS: KIZILKAN DOMUZ", "Kızılkan Domuz"},
    {"kizilkan_goril", "4. BOSS: KIZILKAN GORİL", "Kızılkan Goril"},
    {"kizilkan_karinca", "5. BOSS: KIZILKAN KARINCA", "Kızılkan Karınca"},
}};

// Accepting null lets callers wrap a creation call directly, without storing its result and
// testing it first.
void adlandir(motor::Control* kontrol, const std::string& ad)
{
    if (kontrol)
        kontrol->set_name(ad);
}

// The left edge of a row of `adet` controls `genislik` wide, `aralik` apart, centred on the canvas.
double ortali_satir_solu(int adet, double genislik, double aralik)
{
    // Five controls 240 wide and 24 apart take 5 * 240 + 4 * 24 = 1296, and half of the remaining
    // width goes to the left. With a single control the gap term is zero.
    return (motor::CANVAS_WIDTH - adet * genislik - (adet - 1) * aralik) / 2.0;
}

} // namespace

// ---- Rebel commanders ----

void SeferMenuleri::_asi_komutanlar_ekrani_ac()
{
    // Both rebel choosers clear the active race and stop the battle music before building their
    // layer, so neither carries over from an earlier battle into the menus.
    oyun.aktif_asi_komutan_irki.clear();
    oyun._savas_muzigini_durdur();
    oyun._katman_yenile("ASI_KOMUTANLAR");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "ASİ KOMUTANLAR", {300.0, 40.0}, {1000.0, 56.0}, 40, true, BASLIK_RENGI);
    oyun._panel_yazisi_ekle(katman, "Her ırkta 50 bölüm • Sıralı ilerleme • 15 tur • Ara boss yok",
                            {200.0, 104.0}, {1200.0, 34.0}, 24, true);
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 40.0}, {160.0, 56.0},
                                     [sahne] { sahne->_bolum_secim_ekrani_olustur(); }),
             "GERI_BUTONU");
    // The count is formatted when the screen is built, and one allowance under the key "asi"
    // serves all races, so it appears once here and not per army.
    adlandir(oyun._panel_yazisi_ekle(katman,
                                     motor::format(Dil::cevir("ASİ DENEMESİ: %d/5 • Tüm ırklar ortak • "
                                                              "Hikâyeden bağımsız"),
                                                   {oyun._gunluk_kalan_hak_al("asi")}),
                                     {200.0, 146.0}, {1200.0, 30.0}, 22, true),
             "ASI_HAKKI");

    // Two columns filled row by row; the fifth army alone in the first column.
    for (std::size_t i = 0; i < ASI_KOMUTAN_ORDULARI.size(); ++i) {
        // The key is copied into a string of its own because the button's callback captures it and
        // runs long after the loop has ended.
        const std::string ordu(ASI_KOMUTAN_ORDULARI[i].anahtar);
        const int tamamlanan =
            static_cast<int>(oyun._asi_komutan_ilerlemesi_al(ordu).get_int("tamamlanan", 0));
        // Opens the page that holds the next chapter to play. 10 finished chapters give page index
        // 1, which starts at chapter 11, and 23 give index 2, chapters 21 to 30. All 50 would give
        // 5, so min holds it at the last index, 4.
        const int sayfa = std::min(ASI_SAYFA_SAYISI - 1, std::max(0, tamamlanan) / ASI_SAYFA_BOLUMU);
        // Even indices go to the left column and i / 2 is the row, so index 4 lands at x 370, y
        // 490.
        const motor::Vec2 konum{i % 2 == 0 ? 370.0 : 830.0, 230.0 + static_cast<double>(i / 2) * 130.0};
        adlandir(oyun._ana_menu_butonu_ekle(
                     Dil::cevir(asi_irk_adi(ordu)) + "\n" + std::to_string(tamamlanan) + " / 50", konum,
                     [sahne, ordu, sayfa] { sahne->_asi_komutan_bolumleri_ac(ordu, sayfa); }),
                 "ASI_ORDU_" + ordu);
    }
}

void SeferMenuleri::_asi_komutan_bolumleri_ac(const std::string& irk, int sayfa)
{
    // An unknown race leaves before any state is cleared or the layer is renewed, so the current
    // screen stays as it is.
    const Ordu* ordu = asi_ordusu_bul(irk);
    if (!ordu)
        return;
    oyun.aktif_asi_komutan_irki.clear();
    oyun._savas_muzigini_durdur();
    // Page indices count from 0; clamping means an out-of-range argument still shows an existing
    // page.
    sayfa = std::clamp(sayfa, 0, ASI_SAYFA_SAYISI - 1);
    oyun._katman_yenile("ASI_KOMUTAN_BOLUMLERI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    const motor::Dictionary ilerleme = oyun._asi_komutan_ilerlemesi_al(irk);
    // The chapter after the last finished one is open too: 0 finished opens chapter 1, 23 opens
    // chapter 24. The cap stops a completed run from opening a chapter past the end.
    const int acik =
        static_cast<int>(std::min<std::int64_t>(HIKAYE_BOLUM_SAYISI, ilerleme.get_int("tamamlanan") + 1));
    const motor::Array oduller = ilerleme.get_array("oduller");

    oyun._panel_yazisi_ekle(katman, Dil::cevir(asi_irk_adi(irk)) + Dil::cevir(" • ASİ KOMUTANLAR"),
                            {300.0, 24.0}, {1000.0, 50.0}, 36, true, BASLIK_RENGI);
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 24.0}, {160.0, 56.0},
                                     [sahne] { sahne->_asi_komutanlar_ekrani_ac(); }),
             "GERI_BUTONU");

    constexpr motor::Vec2 SAYFA_BUTONU{200.0, 50.0};
    const double sayfa_solu = ortali_satir_solu(ASI_SAYFA_SAYISI, SAYFA_BUTONU.x, 14.0);
    // Each page button reopens this same method with its own index. A page is disabled when its
    // first chapter is still locked: with chapter 24 open, 21–30 can be chosen and 31–40 can't.
    for (int g = 0; g < ASI_SAYFA_SAYISI; ++g) {
        const int ilk = g * ASI_SAYFA_BOLUMU + 1;
        motor::Button* b = oyun._panel_butonu_ekle(
            katman, std::to_string(ilk) + "–" + std::to_string(ilk + ASI_SAYFA_BOLUMU - 1),
            {sayfa_solu + g * (SAYFA_BUTONU.x + 14.0), 92.0}, SAYFA_BUTONU,
            [sahne, irk, g] { sahne->_asi_komutan_bolumleri_ac(irk, g); }, ilk > acik);
        adlandir(b, "SAYFA_" + std::to_string(g));
        // The current page is marked by tint alone and stays clickable, which simply rebuilds it.
        if (b && g == sayfa)
            b->set_modulate(KEHRIBAR_TON);
    }

    constexpr motor::Vec2 BOLUM_BUTONU{240.0, 100.0};
    const double bolum_solu = ortali_satir_solu(5, BOLUM_BUTONU.x, 24.0);
    // The two queries serve different ends: hak_var picks the reward text of chapters already
    // rewarded, while deneme_kaldi decides whether chapter buttons can be pressed.
    const bool hak_var = oyun._gunluk_zafer_hakki_var_mi("asi");
    const bool deneme_kaldi = oyun._gunluk_kalan_hak_al("asi") > 0;
    for (int k = 0; k < ASI_SAYFA_BOLUMU; ++k) {
        const int bolum = sayfa * ASI_SAYFA_BOLUMU + k + 1;
        std::string metin = Dil::cevir("BÖLÜM ") + std::to_string(bolum) + "\n";
        // The oduller list holds chapter numbers. A chapter absent from it shows the first-win
        // reward, so chapter 12 reads +22 at first and +12 afterwards. This test comes before the
        // daily one, so an unclaimed first reward stays visible even when the day's attempts are
        // used up.
        if (!oduller.has(bolum))
            metin += "+" + std::to_string(bolum + 10) + Dil::cevir(" PARÇA (İLK)");
        else if (hak_var)
            metin += "+" + std::to_string(bolum) + Dil::cevir(" PARÇA");
        else
            metin += Dil::cevir("GÜNLÜK DENEME BİTTİ");
        if (bolum > acik)
            metin += KILIT;
        // Ten buttons fill two rows of five: k = 7 falls in column 2 of row 1, at y 288. The
        // callback captures the chapter number, not k, so it doesn't depend on the page.
        motor::Button* b = oyun._panel_butonu_ekle(
            katman, metin, {bolum_solu + (k % 5) * (BOLUM_BUTONU.x + 24.0), 170.0 + (k / 5) * 118.0},
            BOLUM_BUTONU, [sahne, irk, bolum] { sahne->_asi_komutan_bolumu_secildi(irk, bolum); },
            bolum > acik || !deneme_kaldi);
        if (b) {
            b->set_name("BOLUM_" + std::to_string(bolum));
            b->set_font_size(20);
            // The fitting starts from the font size set just above and gets 224 as its width, 8
            // less than the button on either side.
            Dil::metni_sigdir(b, 20, BOLUM_BUTONU.x - 16.0);
            // Only locked chapters are greyed by hand. One disabled merely because no attempts
            // remain gets neither this tint nor the lock sign, so the two cases can be told apart.
            if (bolum > acik)
                b->set_modulate(KILITLI_RENK);
        }
    }

    // All five unit slots are read without a size check, so each army in the table must list at
    // least five. Their order carries meaning: the first two are shown as the starting units, the
    // others as joining at chapters 16, 36 and 46.
    const std::array<std::string, 5> adlar = {oyun._asker_adi_al(std::string(ordu->birlikler[0])),
                                              oyun._asker_adi_al(std::string(ordu->birlikler[1])),
                                              oyun._asker_adi_al(std::string(ordu->birlikler[2])),
                                              oyun._asker_adi_al(std::string(ordu->birlikler[3])),
                                              oyun._asker_adi_al(std::string(ordu->birlikler[4]))};
    std::string aciklama = Dil::cevir("Başlangıç: ") + adlar[0] + " + " + adlar[1];
    aciklama += "\n" + Dil::cevir("16. bölüm: ") + adlar[2] + Dil::cevir("  •  36. bölüm: ") + adlar[3] +
                Dil::cevir("  •  46. bölüm: ") + adlar[4];
    aciklama += "\n" + Dil::cevir("İlk zafer ödülleri her ırkta ayrıdır. Günlük 5 Asi denemesi hikâyeden "
                                  "bağımsızdır; tüm ırklar ortak kullanır.");
    aciklama += "\n" + motor::format(Dil::cevir("KALAN ASİ DENEMESİ: %d/5 • Girişte 1 hak düşer; yenilgi de "
                                                "sayılır. TR 00.00’da yenilenir."),
                                     {oyun._gunluk_kalan_hak_al("asi")});
    // The race key is compared in its raw form, before translation, so this extra line doesn't
    // depend on the chosen language.
    if (irk == "elf")
        aciklama +=
            "\n" + Dil::cevir("Elf Aurası, mızraklı muhafızlarla gelir ve asi Elf ordusuna can yeniler.");
    adlandir(oyun._panel_yazisi_ekle(katman, aciklama, {50.0, 420.0}, {1500.0, 150.0}, 22, true),
             "ORDU_ACIKLAMASI");

    oyun._hizli_tamamla_butonu_ekle("asi", irk, {440.0, 800.0}, {720.0, 72.0});
}

// ---- Patrol ----

void SeferMenuleri::_osmanli_devriyesi_ekrani_ac()
{
    // The gate stands before the layer is renewed, so a locked patrol goes straight back to the
    // chapter chooser and no half-built screen appears. Past this point at least one level button
    // will exist, provided the minimum is not above 50.
    if (oyun.en_yuksek_tamamlanan_bolum < DEVRIYE_MIN_SEVIYE) {
        motor::console_line("Osmanlı Devriyesi kilitli. Önce 5. hikâye bölümünü tamamlamalısın.");
        oyun._bolum_secim_ekrani_olustur();
        return;
    }
    oyun._katman_yenile("OSMANLI_DEVRIYESI_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    oyun._panel_yazisi_ekle(katman, "OSMANLI DEVRİYESİ", {300.0, 36.0}, {1000.0, 56.0}, 42, true, ALTIN_RENK);
    adlandir(oyun._panel_yazisi_ekle(katman,
                                     Dil::cevir("BUGÜN KALAN DENEME: ") +
                                         std::to_string(oyun._gunluk_kalan_hak_al("devriye")) + "/" +
                                         std::to_string(GUNLUK_DEVRIYE_ZAFER_LIMITI),
                                     {300.0, 102.0}, {1000.0, 40.0}, 28, true),
             "DEVRIYE_HAKKI");
    oyun._panel_yazisi_ekle(katman,
                            Dil::cevir("Ödül: Devriye seviyesi × 10 Kişisel Teknoloji Puanı.") + "\n" +
                                Dil::cevir("Devriye Ödül Artışı teknolojisi ayrıca uygulanır. Yenilgide de 1 "
                                           "deneme harcanır."),
                            {150.0, 150.0}, {1300.0, 56.0}, 20, true);
    oyun._hizli_tamamla_butonu_ekle("devriye", "", {440.0, 226.0}, {720.0, 64.0});

    constexpr motor::Vec2 SEVIYE_BUTONU{240.0, 100.0};
    const double sol = ortali_satir_solu(5, SEVIYE_BUTONU.x, 24.0);
    const bool hak_var = oyun._gunluk_zafer_hakki_var_mi("devriye");
    int sira = 0;
    // Levels rise in steps of 5 up to the highest finished chapter, with 50 as the ceiling.
    // Starting from 5 with 23 chapters finished gives 5, 10, 15 and 20. The counter sira advances
    // along with the level and supplies the grid position.
    for (int seviye = DEVRIYE_MIN_SEVIYE; seviye <= 50 && seviye <= oyun.en_yuksek_tamamlanan_bolum;
         seviye += DEVRIYE_ADIMI, ++sira) {
        // The reward on the button is the base amount, level times 10, so level 15 reads +150.
        // Without a daily right the levels stay visible but disabled.
        adlandir(oyun._panel_butonu_ekle(
                     katman,
                     Dil::cevir("SEVİYE ") + std::to_string(seviye) + "\n+" + std::to_string(seviye * 10) +
                         Dil::cevir(" TP"),
                     {sol + (sira % 5) * (SEVIYE_BUTONU.x + 24.0), 320.0 + (sira / 5) * 124.0}, SEVIYE_BUTONU,
                     [sahne, seviye] { sahne->_osmanli_devriyesi_savasini_yukle(seviye); }, !hak_var),
                 "DEVRIYE_" + std::to_string(seviye));
    }
    // Rounds up to full rows of five: 4 or 5 buttons make one row, 6 make two. After the loop sira
    // equals the number of buttons, so the back button moves down with the grid, to y 460 for one
    // row.
    const int satir = (sira + 4) / 5;
    adlandir(oyun._panel_butonu_ekle(katman, "GERİ", {600.0, 320.0 + satir * 124.0 + 16.0}, {400.0, 72.0},
                                     [sahne] { sahne->_bolum_secim_ekrani_olustur(); }),
             "GERI_BUTONU");
}

// ---- Map bosses ----

std::string SeferMenuleri::_harita_boss_adi_al(const std::string& boss_turu)
{
    // The search is linear over the short table. A key that isn't found is returned unchanged, so
    // the caller still has a title to show.
    for (const HaritaBossu& boss : HARITA_BOSS_SECENEKLERI)
        if (boss.tur == boss_turu)
            return Dil::cevir(boss.ad);
    return boss_turu;
}

void SeferMenuleri::_harita_boss_butonu_ekle(const std::string& boss_turu, const std::string& yazi,
                                             motor::Vec2 pozisyon)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;
    // When the daily right is gone the boss stays listed, with a note added to its text and the
    // button disabled. The text is translated here, so callers pass it untranslated.
    const bool hak_var = oyun._gunluk_zafer_hakki_var_mi("boss");
    const std::string metin =
        hak_var ? Dil::cevir(yazi) : Dil::cevir(yazi) + Dil::cevir(" - GÜNLÜK HAK DOLDU");
    dogrudan_buton_ekle(
        katman, "HARITA_BOSS_" + boss_turu, metin, pozisyon, BOSS_BUTONU_BOYUTU, 22,
        [sahne, boss_turu] { sahne->_harita_boss_zorluk_ekrani_ac(boss_turu); }, !hak_var);
}

void SeferMenuleri::_harita_bosslari_ekrani_ac()
{
    // _harita_boss_butonu_ekle fetches its layer from oyun.bolum_secim_katmani and not from this
    // pointer, so the layer has to be set up before the loop at the end runs.
    motor::ColorRect* katman = dogrudan_katman_kur(oyun, "HARITA_BOSSLARI_KATMANI", KOYU_KATMAN_RENGI);
    Zarvenik* sahne = &oyun;

    dogrudan_yazi_ekle(katman, "HARITA_BOSSLARI_BASLIGI", Dil::cevir("HARİTA BOSSLARI"), {300.0, 40.0},
                       {1000.0, 60.0}, 42, true, BASLIK_RENGI);
    dogrudan_yazi_ekle(katman, "BOSS_HAKKI",
                       Dil::cevir("KALAN DENEME: ") + std::to_string(oyun._gunluk_kalan_hak_al("boss")) +
                           "/" + std::to_string(GUNLUK_BOSS_ZAFER_LIMITI) +
                           Dil::cevir("  |  HER SAVAŞ 1 HAK TÜKETİR"),
                       {200.0, 112.0}, {1200.0, 34.0}, 22, true);
    dogrudan_buton_ekle(katman, "GERI_BUTONU", Dil::cevir("GERİ"), {40.0, 40.0}, {200.0, 64.0}, 22,
                        [sahne] { sahne->_bolum_secim_ekrani_olustur(); });

    // Bosses 1 and 2 side by side, 3 and 4 below them, 5 centred below.
    const double sol = ortali_satir_solu(2, BOSS_BUTONU_BOYUTU.x, 40.0);
    // These places are matched to the bosses by index, so a new boss needs a new place here. The
    // pairs take 2 * 460 + 40 = 960 across, and the last place is centred as a row of one.
    const std::array<motor::Vec2, 5> yerler = {{
        {sol, 200.0},
        {sol + BOSS_BUTONU_BOYUTU.x + 40.0, 200.0},
        {sol, 340.0},
        {sol + BOSS_BUTONU_BOYUTU.x + 40.0, 340.0},
        {ortali_satir_solu(1, BOSS_BUTONU_BOYUTU.x, 0.0), 480.0},
    }};
    for (std::size_t i = 0; i < HARITA_BOSS_SECENEKLERI.size(); ++i)
        oyun._harita_boss_butonu_ekle(std::string(HARITA_BOSS_SECENEKLERI[i].tur),
                                      std::string(HARITA_BOSS_SECENEKLERI[i].buton_yazisi), yerler[i]);
}

void SeferMenuleri::_harita_boss_zorluk_butonu_ekle(const std::string& boss_turu, int zorluk,
                                                    motor::Vec2 pozisyon)
{
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;
    const std::string d = std::to_string(zorluk);
    // The shown reward equals the difficulty, so 7 reads +7. No disabled flag is passed, because
    // _harita_boss_zorluk_ekrani_ac has already checked the daily right before it adds these
    // buttons.
    dogrudan_buton_ekle(katman, "ZORLUK_" + d,
                        d + Dil::cevir(". ZORLUK") + "\n+" + d + Dil::cevir(" KOMUTAN PARÇASI"), pozisyon,
                        ZORLUK_BUTONU_BOYUTU, 16,
                        [sahne, boss_turu, zorluk] { sahne->_harita_bossu_secildi(boss_turu, zorluk); });
}

void SeferMenuleri::_harita_boss_zorluk_ekrani_ac(const std::string& boss_turu)
{
    // Although the boss buttons are disabled without a right, the check is repeated here for any
    // other way in. It returns to the boss list before this screen's layer is set up, and the list
    // then shows the bosses as used up for the day.
    if (!oyun._gunluk_zafer_hakki_var_mi("boss")) {
        motor::console_line("Günlük harita bossu zafer hakkı doldu.");
        oyun._harita_bosslari_ekrani_ac();
        return;
    }
    motor::ColorRect* katman =
        dogrudan_katman_kur(oyun, "HARITA_BOSS_ZORLUK_KATMANI", YARI_SAYDAM_KATMAN_RENGI);
    Zarvenik* sahne = &oyun;

    // The name is translated first and put into capitals afterwards, so the lookup sees the
    // spelling stored in the table.
    dogrudan_yazi_ekle(katman, "BOSS_BASLIGI", metni_buyuk_harfe_cevir(oyun._harita_boss_adi_al(boss_turu)),
                       {300.0, 60.0}, {1000.0, 56.0}, 38, true, BASLIK_RENGI);
    dogrudan_yazi_ekle(katman, "BOSS_HAKKI",
                       Dil::cevir("ZORLUK SEÇ  |  KALAN DENEME: ") +
                           std::to_string(oyun._gunluk_kalan_hak_al("boss")) + "/" +
                           std::to_string(GUNLUK_BOSS_ZAFER_LIMITI),
                       {200.0, 130.0}, {1200.0, 38.0}, 26, true);
    dogrudan_buton_ekle(katman, "GERI_BUTONU", Dil::cevir("GERİ"), {40.0, 40.0}, {200.0, 64.0}, 22,
                        [sahne] { sahne->_harita_bosslari_ekrani_ac(); });

    const double sol = ortali_satir_solu(5, ZORLUK_BUTONU_BOYUTU.x, 24.0);
    // Difficulties count from 1 and grid positions from 0, hence k. Difficulty 7 has k = 6, which
    // is column 1 of the second row, at y 360.
    for (int d = 1; d <= ZORLUK_SAYISI; ++d) {
        const int k = d - 1;
        oyun._harita_boss_zorluk_butonu_ekle(
            boss_turu, d, {sol + (k % 5) * (ZORLUK_BUTONU_BOYUTU.x + 24.0), 230.0 + (k / 5) * 130.0});
    }
}

} // namespace oyun
