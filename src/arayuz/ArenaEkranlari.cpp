// The arena screen with its four arenas by commanders unlocked, and the arena ranking of the player's group.
#include "gelisim/SavasOdulServisi.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <string>

namespace oyun {

namespace {

// Builds two screens on the scene's shared layer: the choice among the arenas, and the ranking of
// the player's group. Each opener first calls _katman_yenile, then fills whatever
// bolum_secim_katmani holds, and draws nothing when that is null. Both take the group from
// _arena_grubu_al; it counts from 0 and is shown plus one. The buttons tie the screens together:
// the choice leads to a lobby, the ranking or the main menu, and the ranking's back button opens
// the choice again, built anew from the current state.
constexpr int ARENA_SAYISI = 4;
// Used as the remaining count when there is no world. The texts of the arena screen spell out the
// 5 themselves ("Günlük 5 saldırı", "%d/5"), so a change here has to be made in those strings and
// their translations too.
constexpr int GUNLUK_ARENA_SALDIRISI = 5;
constexpr std::size_t SIRALAMA_SATIR_SINIRI = 10;
constexpr motor::Vec2 ARENA_BUTONU_BOYUTU{335.0, 170.0};
constexpr double ARENA_BUTONU_ARALIGI = 20.0;
constexpr int ARENA_BUTONU_FONT_BOYUTU = 22;
const motor::Color ACIKLAMA_RENGI{0.82f, 0.78f, 0.68f, 1.0f};
const motor::Color KURAL_RENGI{0.75f, 0.85f, 1.0f, 1.0f};
const motor::Color SATIR_RENGI{0.95f, 0.92f, 0.82f, 1.0f};

// Buttons get names of their own, so that tests and tools can find each.
void adlandir(motor::Button* buton, const std::string& ad)
{
    if (buton)
        buton->set_name(ad);
}

} // namespace

void Zarvenik::_arena_ekrani_ac()
{
    _katman_yenile("ARENA_KATMANI");
    // Fetched after _katman_yenile, not before: a pointer taken earlier could belong to the screen
    // being replaced.
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    const int kahraman = _arena_kahraman_sayisi_al();
    const int grup = _arena_grubu_al();
    motor::Node* dunya = _deneme_dunyasi_al();
    // Without a world nothing counts the attacks here, so the full daily number is shown.
    const int kalan = dunya ? _dunya_kalan_hak_al(dunya, "arena") : GUNLUK_ARENA_SALDIRISI;

    _panel_yazisi_ekle(katman, "ARENA", {100.0, 50.0}, {1400.0, 70.0}, 48, true);
    _panel_yazisi_ekle(katman, motor::format(Dil::cevir("Açtığın kahraman: %d | Arenan: %d"), {kahraman, grup + 1}),
                       {100.0, 140.0}, {1400.0, 40.0}, 26, true);
    _panel_yazisi_ekle(katman,
                       "Günlük 5 saldırı • Kazanmak da kaybetmek de 1 hak tüketir. Kahraman açınca üst arenaya "
                       "geçersin.",
                       {100.0, 190.0}, {1400.0, 36.0}, 21, true, ACIKLAMA_RENGI);
    _panel_yazisi_ekle(katman, motor::format(Dil::cevir("Kalan saldırı: %d/5"), {kalan}), {100.0, 236.0},
                       {1400.0, 36.0}, 24, true);

    // Four buttons of 335 and three gaps of 20 make 1400; half of what the canvas has left over
    // becomes the left margin, which centres the row.
    const double toplam = ARENA_SAYISI * ARENA_BUTONU_BOYUTU.x + (ARENA_SAYISI - 1) * ARENA_BUTONU_ARALIGI;
    const double ilk_x = (motor::CANVAS_WIDTH - toplam) / 2.0;
    for (int arena = 0; arena < ARENA_SAYISI; ++arena) {
        // Just one arena fits the player, the one equal to his group. Lower arenas are closed to
        // him as well as higher ones: with group 1 the button "ARENA 2" is the one that can open.
        const bool uygun = arena == grup;
        // With a world the day's attacks and the group's opponents are the world's.
        const bool acik = uygun && (!dunya || (kalan > 0 && !_dunya_arena_adaylari_al(dunya, arena).empty()));
        // The first three arenas stand for an exact number of commanders, 0, 1 and 2, which equals
        // the loop index. The last one is open-ended and so has a text of its own.
        const std::string kosul = arena < ARENA_SAYISI - 1
                                      ? motor::format(Dil::cevir("%d kahraman açık"), {arena})
                                      : Dil::cevir("3 ve üzeri kahraman açık");
        // Each step is a button plus a gap, 355 in all, so the third button (arena 2) starts 710
        // to the right of ilk_x.
        const motor::Vec2 konum{ilk_x + arena * (ARENA_BUTONU_BOYUTU.x + ARENA_BUTONU_ARALIGI), 320.0};
        // The text given here is the bare pattern; set_text below replaces it with the number, the
        // condition and the second line. The callback captures arena by value, because the loop
        // variable is gone when the button is pressed.
        motor::Button* buton = _panel_butonu_ekle(
            katman, "ARENA %d — %s", konum, ARENA_BUTONU_BOYUTU, [this, arena] { _arena_lobisini_ac(arena); },
            !acik);
        if (!buton)
            continue;
        adlandir(buton, "ARENA_" + std::to_string(arena + 1));
        buton->set_text(motor::format(Dil::cevir("ARENA %d — %s"), {arena + 1, kosul}) + "\n" +
                        Dil::cevir(uygun ? "MAÇA GİR" : "Sana uygun değil"));
        // Comes after set_text, so that the composed and translated text is the one fitted. The
        // width is 16 less than the button's, which leaves a margin at the sides.
        Dil::metni_sigdir(buton, ARENA_BUTONU_FONT_BOYUTU, ARENA_BUTONU_BOYUTU.x - 16.0);
    }

    adlandir(_panel_butonu_ekle(katman, "SIRALAMA VE ÖDÜLLER", {380.0, 600.0}, {400.0, 80.0},
                                [this] { _arena_siralamasini_ac(); }),
             "SIRALAMA");
    adlandir(_panel_butonu_ekle(katman, "ANA MENÜYE DÖN", {820.0, 600.0}, {400.0, 80.0},
                                [this] {
                                    // Cleared before the menu is built, so that arena training
                                    // does not stay switched on after leaving for the main menu.
                                    arena_antrenmani_aktif = false;
                                    _bolum_secim_ekrani_olustur();
                                }),
             "ANA_MENU");
}

void Zarvenik::_arena_siralamasini_ac()
{
    _katman_yenile("ARENA_SIRALAMA");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    const int grup = _arena_grubu_al();
    _panel_yazisi_ekle(katman, motor::format(Dil::cevir("ARENA %d SIRALAMASI"), {grup + 1}), {100.0, 40.0},
                       {1400.0, 64.0}, 42, true);
    _panel_yazisi_ekle(katman, "Zafer: 2 puan / 500 teknoloji · Yenilgi: 0 puan / 250 teknoloji", {100.0, 120.0},
                       {1400.0, 32.0}, 21, true, KURAL_RENGI);
    _panel_yazisi_ekle(katman,
                       "Beraberlikte savunan kazanır: 2 puan / 500 teknoloji; saldıran 0 puan / 250 teknoloji.",
                       {100.0, 156.0}, {1400.0, 32.0}, 21, true, KURAL_RENGI);
    _panel_yazisi_ekle(katman, "Eşit puanda hikâye ilerlemesi esas.", {100.0, 192.0}, {1400.0, 32.0}, 21, true,
                       KURAL_RENGI);

    // The player's own row shows his progress as it is now.
    if (const motor::Variant* kendi = arena_siralama_kayitlari.find("yerel_oyuncu");
        kendi && kendi->is_dictionary()) {
        // Reached when the player already has a record. None is created here, so opening the
        // ranking does not enter a player without one.
        motor::Dictionary kayit = kendi->as_dictionary();
        kayit.set("tamamlanan_bolum", en_yuksek_tamamlanan_bolum);
        kayit.set("arena_grubu", grup);
    }

    const motor::Array liste = SAVAS_ODULLERI::arena_siralamasi(arena_siralama_kayitlari, grup);
    if (liste.empty()) {
        _panel_yazisi_ekle(katman, "Henüz arena sonucu yok.", {100.0, 300.0}, {1400.0, 40.0}, 26, true);
    } else {
        const std::string bolum = Dil::cevir("Bölüm");
        const std::size_t adet = std::min(liste.size(), SIRALAMA_SATIR_SINIRI);
        // Rows are 44 apart from 250 on. The tenth starts at 646 and ends at 686, above the back
        // button at 720; a higher SIRALAMA_SATIR_SINIRI would run into it.
        for (std::size_t i = 0; i < adet; ++i) {
            const motor::Dictionary kayit = liste[i].as_dictionary();
            // The rank is the position in the list, so players with equal points still get
            // different numbers. A record without "ad" is shown by its "id".
            const std::string satir = motor::format(
                Dil::cevir("%d. %s · %d puan · %s %d"),
                {static_cast<int>(i + 1), kayit.get_string("ad", kayit.get_string("id")), kayit.get_int("puan"), bolum,
                 kayit.get_int("tamamlanan_bolum")});
            // Shown as composed: the name is the player's own.
            if (motor::Label* etiket = _panel_yazisi_ekle(katman, {}, {300.0, 250.0 + 44.0 * static_cast<double>(i)},
                                                          {1000.0, 40.0}, 24, false, SATIR_RENGI)) {
                etiket->set_name("SATIR_" + std::to_string(i + 1));
                etiket->set_text(satir);
                // A line that opens with a number and a Latin name still reads right to left in such a
                // language.
                if (Dil::sagdan_sola_mi())
                    etiket->set_text_direction(motor::TextDirection::RTL);
                Dil::metni_sigdir(etiket, 24, 1000.0);
            }
        }
    }
    adlandir(_panel_butonu_ekle(katman, "GERİ", {600.0, 720.0}, {400.0, 80.0}, [this] { _arena_ekrani_ac(); }),
             "GERI");
}

} // namespace oyun
