// The multiplayer test centre and its choice of map boss for the four-player trial.
#include "modlar/CokOyunculuTestServisi.hpp"
#include "motor/controls.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

namespace {

// Draws the screen from which test lobbies are opened, with one column of bots per race, and a
// second screen for choosing the boss. If a trial world exists, the centre hands over to the
// world's player screen and draws nothing itself. Both screens renew the shared layer
// bolum_secim_katmani and build their widgets on it from nothing, so they hold no state between
// visits. Every choice of battle ends in _test_lobisini_ac.
constexpr double SUTUN_GENISLIGI = 340.0;
constexpr double SUTUN_ARALIGI = 20.0;
constexpr double SUTUN_ILK_X = 90.0;
constexpr double SUTUN_Y = 190.0;
constexpr double SUTUN_LISTE_YUKSEKLIGI = 250.0;
constexpr double SATIR_YUKSEKLIGI = 30.0;
const motor::Color SUTUN_RENGI{0.1f, 0.09f, 0.08f, 1.0f};
const motor::Color BOT_YAZI_RENGI{0.85f, 0.9f, 1.0f, 1.0f};
const motor::Color BOLUM_YAZI_RENGI{0.6f, 0.9f, 0.6f, 1.0f};
const motor::Color NOT_RENGI{0.8f, 0.76f, 0.66f, 1.0f};

// The key goes to the lobby and into the button's name, while the text is looked up for
// translation. Both views point at string literals, so the table owns nothing.
struct TestBossu
{
    std::string_view tur;
    std::string_view yazi;
};

constexpr std::array<TestBossu, 5> TEST_BOSSLARI = {{
    {"kizilkan_kobra_yilani", "KIZILKAN KOBRA YILANI"},
    {"kizilkan_aslan", "KIZILKAN ASLAN"},
    {"kizilkan_domuz", "KIZILKAN DOMUZ"},
    {"kizilkan_goril", "KIZILKAN GORİL"},
    {"kizilkan_karinca", "KIZILKAN KARINCA"},
}};

// Buttons get names of their own, so that tests and tools can find each.
void adlandir(motor::Button* buton, const char* ad)
{
    // Null is passed over, so callers need not check what _panel_butonu_ekle returned.
    if (buton)
        buton->set_name(ad);
}

motor::Label* satir_ekle(motor::Control* liste, const std::string& metin, motor::Color renk)
{
    auto yazi = std::make_unique<motor::Label>("SATIR", metin);
    yazi->set_layout_direction(motor::LayoutDirection::LTR);
    // A minimum size, because the list decides the final place and size of its lines. The width of
    // 310 stays within the 320 of the scrolling box.
    yazi->set_custom_minimum_size({SUTUN_GENISLIGI - 30.0, SATIR_YUKSEKLIGI});
    yazi->set_font_size(19);
    yazi->set_modulate(renk);
    yazi->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                         : motor::HorizontalAlignment::Left);
    // Added as the list's own child: the list places its lines, which a fixed-position add would undo.
    auto* eklenen = static_cast<motor::Label*>(liste->add_child(std::move(yazi)));
    // Fits the text to the same 310, so a long bot name does not run out of the column.
    Dil::metni_sigdir(eklenen, 19, SUTUN_GENISLIGI - 30.0);
    return eklenen;
}

} // namespace

void Zarvenik::_cok_oyunculu_test_merkezi_ac()
{
    // The world has its own player screen, so this check comes before the layer is touched.
    if (_deneme_dunyasi_al()) {
        _deneme_oyuncularini_goster();
        return;
    }
    _katman_yenile("COK_OYUNCULU_TEST_MERKEZI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    _panel_yazisi_ekle(katman, "ÇOK OYUNCULU TEST MERKEZİ", {100.0, 40.0}, {1400.0, 60.0}, 40, true);
    _panel_yazisi_ekle(katman, "Henüz bağlı oyuncu yok.", {100.0, 120.0}, {1400.0, 40.0}, 22, true);

    for (std::size_t i = 0; i < CokOyunculuTestServisi::IRKLAR.size(); ++i) {
        const std::string_view irk = CokOyunculuTestServisi::IRKLAR[i];
        // Columns start 360 apart: the first at 90, the second at 450, the third at 810.
        const double x = SUTUN_ILK_X + static_cast<double>(i) * (SUTUN_GENISLIGI + SUTUN_ARALIGI);
        auto zemin = std::make_unique<motor::ColorRect>("IRK_" + std::string(irk), SUTUN_RENGI);
        zemin->set_layout_direction(motor::LayoutDirection::LTR);
        Dil::konumla(zemin.get(), {x, SUTUN_Y});
        // The list starts at 55 and is 250 high, so it ends at 305 inside a column of 310. The
        // column itself ends at 190 + 310 = 500, above the buttons at 530.
        zemin->set_size({SUTUN_GENISLIGI, SUTUN_LISTE_YUKSEKLIGI + 60.0});
        motor::ColorRect* sutun = Dil::kontrol_ekle(katman, std::move(zemin));
        // Upper case comes last: applied before the translation, it would change the text that is
        // looked up.
        _panel_yazisi_ekle(sutun, metni_buyuk_harfe_cevir(Dil::cevir(CokOyunculuTestServisi::irk_adi(irk))),
                           {10.0, 10.0}, {SUTUN_GENISLIGI - 20.0, 40.0}, 26, true);

        // Every bot of the race, however many the world or the server sends: the list scrolls.
        auto kaydirma = std::make_unique<motor::ScrollContainer>("BOTLAR");
        kaydirma->set_layout_direction(motor::LayoutDirection::LTR);
        Dil::konumla(kaydirma.get(), {15.0, 55.0});
        kaydirma->set_size({SUTUN_GENISLIGI - 20.0, SUTUN_LISTE_YUKSEKLIGI});
        motor::ScrollContainer* liste_kutusu = Dil::kontrol_ekle(sutun, std::move(kaydirma));
        // The scrolling box gets this list as its one child, and the lines go into the list, which
        // stacks them.
        auto* liste = static_cast<motor::VBoxContainer*>(
            liste_kutusu->add_child(std::make_unique<motor::VBoxContainer>("LISTE")));
        // The whole profile list is walked once per race. A profile whose race is not in IRKLAR
        // appears in no column, and one without a name is shown as "Bot".
        for (const motor::Variant& p : test_bot_profilleri) {
            const motor::Dictionary profil = p.as_dictionary();
            if (p.is_dictionary() && profil.get_string("irk") == irk)
                satir_ekle(liste, "● " + profil.get_string("ad", "Bot"), BOT_YAZI_RENGI);
        }
        // Added after the loop, so it closes the list even for a race without bots.
        satir_ekle(liste, Dil::cevir("Bölüm 5 ✓"), BOLUM_YAZI_RENGI);
    }

    adlandir(_panel_butonu_ekle(katman, "4 KİŞİLİK BOSS TESTİ", {110.0, 530.0}, {440.0, 70.0},
                                [this] { _test_boss_secim_ekrani_ac(); }),
             "BOSS_TESTI");
    // Only the type is given here; the boss arguments keep their defaults, which the competition
    // loader does not take.
    adlandir(_panel_butonu_ekle(katman, "1'E 1 PVP BOT MAÇI", {580.0, 530.0}, {440.0, 70.0},
                                [this] { _test_lobisini_ac("pvp"); }),
             "PVP_MACI");
    adlandir(_panel_butonu_ekle(katman, "4'E 4 KALE SAVAŞI", {1050.0, 530.0}, {440.0, 70.0},
                                [this] { _test_lobisini_ac("kale"); }),
             "KALE_SAVASI");
    _panel_yazisi_ekle(katman, "Yerel simülasyon: sonuçlar ödül, günlük hak veya kale sahipliği değiştirmez.",
                       {100.0, 630.0}, {1400.0, 34.0}, 20, true, NOT_RENGI);
    _panel_yazisi_ekle(katman, "Davet → kabul → hazır akışı daha sonra gerçek oyuncu sunucusuna bağlanacak.",
                       {100.0, 668.0}, {1400.0, 34.0}, 20, true, NOT_RENGI);
    adlandir(_panel_butonu_ekle(katman, "ANA MENÜYE DÖN", {600.0, 760.0}, {400.0, 70.0},
                                [this] { _bolum_secim_ekrani_olustur(); }),
             "ANA_MENU");
}

// Each choice opens a lobby of difficulty 1 with the real-event mark off, which keeps it apart
// from the real map-boss lobby.
void Zarvenik::_test_boss_secim_ekrani_ac()
{
    _katman_yenile("TEST_BOSS_SECIMI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    _panel_yazisi_ekle(katman, "4 KİŞİLİK BOSS TESTİ", {100.0, 60.0}, {1400.0, 60.0}, 40, true);
    _panel_yazisi_ekle(katman, "Boss seç; senin yanına üç rastgele test oyuncusu çağrılacak.", {100.0, 140.0},
                       {1400.0, 40.0}, 22, true);
    // Buttons start 298 apart and are 278 wide, so the fifth runs from 70 + 4 * 298 = 1262 to
    // 1540.
    for (std::size_t i = 0; i < TEST_BOSSLARI.size(); ++i) {
        const TestBossu& boss = TEST_BOSSLARI[i];
        // An owned copy for the handler to capture, as the button is pressed long after this loop
        // step has ended.
        const std::string tur(boss.tur);
        motor::Button* buton =
            _panel_butonu_ekle(katman, std::string(boss.yazi), {70.0 + static_cast<double>(i) * 298.0, 300.0},
                               {278.0, 120.0}, [this, tur] { _test_lobisini_ac("boss", tur, 1, false); });
        // Two lines: the boss's name, then its difficulty.
        if (buton) {
            // The name is built from the key, not the shown text, so it stays the same in every
            // language, as in BOSS_kizilkan_aslan.
            buton->set_name("BOSS_" + tur);
            buton->set_text(Dil::cevir(boss.yazi) + "\n" + Dil::cevir("ZORLUK 1"));
        }
    }
    adlandir(_panel_butonu_ekle(katman, "GERİ", {600.0, 700.0}, {400.0, 70.0},
                                [this] { _cok_oyunculu_test_merkezi_ac(); }),
             "GERI");
}

} // namespace oyun
