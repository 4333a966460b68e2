// The local world's players screen: the clans by race, their members and the player's row, ten a page.
#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <vector>

namespace oyun {

namespace {

// Builds the players screen for one race and one page. The rows are gathered first, from the
// player and test_bot_profilleri; then come the clan tabs, the member line, the visible slice of
// rows and the navigation. No page state is stored: tabs and page buttons call
// _deneme_oyuncularini_goster again with a new race or page, and the whole layer is rebuilt. The
// local world is optional and supplies the saved clan data and the player's used or remaining
// counts.
const motor::Color BASLIK_RENGI{0.98f, 0.9f, 0.74f, 1.0f};
const motor::Color SECILI_SEKME_RENGI{1.0f, 0.86f, 0.45f, 1.0f};
constexpr int SAYFA_SATIRI = 10;

// One line of the list, in the same form for the player and the bots. arena_grubu counts from 0
// and is shown plus one; haklar holds the day's counts and stays empty for bots.
struct OyuncuSatiri
{
    std::string ad;
    std::string stil;
    std::int64_t bolum = 0;
    std::int64_t arena_grubu = 0;
    motor::Dictionary haklar;
};

} // namespace

void Zarvenik::_deneme_oyuncularini_goster(const std::string& irk, int sayfa)
{
    _katman_yenile("DENEME_OYUNCULARI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    Zarvenik* sahne = this;
    // Negative pages become 0. There is no upper limit: a page past the end shows no rows, and its
    // next button is disabled.
    sayfa = std::max(0, sayfa);
    // Without a world the screen is built from the clans' static names; nothing reads a missing world.
    const DenemeDunyasi* dunya = deneme_dunyasi(_deneme_dunyasi_al());
    const motor::Dictionary klanlar =
        dunya ? dunya->servis.dunya.get_dictionary("klanlar") : motor::Dictionary();

    std::vector<OyuncuSatiri> satirlar;
    // The player belongs to the orcs here, so his row appears under that race alone. It is added
    // before the bots and therefore heads the first page.
    if (irk == "ork") {
        motor::Dictionary haklar;
        if (dunya) {
            // The counts are stored by date. Taking the entry for the present day means that
            // yesterday's numbers do not show up.
            haklar = dunya->servis.dunya.get_dictionary("oyuncu_haklari").get_dictionary(
                DenemeDunyasiServisi::tarih(DenemeDunyasiServisi::simdi()));
        }
        satirlar.push_back({Dil::cevir("SEN · Ork"), "Oyuncu", en_yuksek_acik_bolum, _arena_kahraman_sayisi_al(),
                            haklar});
    }
    for (const motor::Variant& bot : test_bot_profilleri) {
        const motor::Dictionary p = bot.as_dictionary();
        if (p.get_string("irk") != irk)
            continue;
        satirlar.push_back({p.get_string("ad"), p.get_string("stil"), kayit::tam(p, "tamamlanan_bolum"),
                            kayit::tam(p, "arena_grubu"), motor::Dictionary()});
    }

    _panel_yazisi_ekle(katman, "OYUNCULAR", {300.0, 40.0}, {1000.0, 60.0}, 38, true, BASLIK_RENGI);
    _panel_yazisi_ekle(katman, "Kale kaydı Pzt/Per 16.00–17.00 • Hazırlık 17.00–17.05 • Savaş 17.05 (TR)",
                       {200.0, 110.0}, {1200.0, 30.0}, 18, true);

    std::string klan_adi;
    std::int64_t uye_sayisi = 0;
    for (std::size_t i = 0; i < DenemeDunyasiServisi::IRKLAR.size(); ++i) {
        const std::string sekme_irki(DenemeDunyasiServisi::IRKLAR[i]);
        const motor::Dictionary klan = klanlar.get_dictionary(sekme_irki);
        // The name saved in the world comes first; the static name serves when there is no world
        // or no saved name.
        const std::string ad = klan.get_string("ad", DenemeDunyasiServisi::klan_adi(sekme_irki));
        // The member line below the tabs gets its name and count here, on the way through the
        // loop. The count is the size of the world's "uyeler" list, not the number of rows
        // gathered above, so without a world it is 0.
        if (sekme_irki == irk) {
            klan_adi = ad;
            uye_sayisi = static_cast<std::int64_t>(klan.get_array("uyeler").size());
        }
        // Tabs are 285 wide and start 305 apart, which leaves gaps of 20. A tab opens page 0,
        // since the current page number may not exist in another clan.
        motor::Button* sekme = _panel_butonu_ekle(
            katman, ad, {200.0 + 305.0 * static_cast<double>(i), 160.0}, {285.0, 56.0},
            [sahne, sekme_irki] { sahne->_deneme_oyuncularini_goster(sekme_irki, 0); });
        if (sekme) {
            sekme->set_name("KLAN_SEKMESI_" + sekme_irki);
            if (sekme_irki == irk)
                sekme->set_modulate(SECILI_SEKME_RENGI);
        }
    }
    if (motor::Label* l = _panel_yazisi_ekle(katman, motor::format(Dil::cevir("%s • %d üye"), {Dil::cevir(klan_adi), uye_sayisi}),
                                             {200.0, 235.0}, {1200.0, 34.0}, 22, true))
        l->set_name("KLAN_UYE_SATIRI");

    // Pages count from 0, so page 2 starts at row 20.
    const std::size_t ilk = static_cast<std::size_t>(sayfa) * SAYFA_SATIRI;
    // The first bound ends a short last page, the second a full one. Names and positions use i -
    // ilk, so every page has its rows from OYUNCU_SATIRI_0 on; the tenth starts at 609 and ends at
    // 641, above the page buttons at 670.
    for (std::size_t i = ilk; i < satirlar.size() && i < ilk + SAYFA_SATIRI; ++i) {
        const OyuncuSatiri& s = satirlar[i];
        const std::string metin =
            motor::format(Dil::cevir("%s  |  %s  |  Bölüm %d  |  Arena %d  |  Deneme H:%d D:%d B:%d A:%d"),
                          {s.ad, s.stil.empty() ? std::string() : Dil::cevir(s.stil), s.bolum, s.arena_grubu + 1,
                           kayit::tam(s.haklar, "hikaye"), kayit::tam(s.haklar, "devriye"),
                           kayit::tam(s.haklar, "boss"), kayit::tam(s.haklar, "arena")});
        if (motor::Label* l = _panel_yazisi_ekle(katman, metin, {200.0, 285.0 + 36.0 * static_cast<double>(i - ilk)},
                                                 {1200.0, 32.0}, 18))
            l->set_name("OYUNCU_SATIRI_" + std::to_string(i - ilk));
    }

    // With 23 rows, page 1 gives 20 >= 23 and is not the last, while page 2 gives 30 >= 23 and is.
    // With exactly 20 rows page 1 is already the last, so no empty page follows.
    const bool son_sayfa = static_cast<std::size_t>(sayfa + 1) * SAYFA_SATIRI >= satirlar.size();
    if (motor::Button* b = _panel_butonu_ekle(
            katman, "ÖNCEKİ", {440.0, 670.0}, {340.0, 60.0},
            [sahne, irk, sayfa] { sahne->_deneme_oyuncularini_goster(irk, sayfa - 1); }, sayfa == 0))
        b->set_name("ONCEKI_BUTONU");
    if (motor::Button* b = _panel_butonu_ekle(
            katman, "SONRAKİ", {820.0, 670.0}, {340.0, 60.0},
            [sahne, irk, sayfa] { sahne->_deneme_oyuncularini_goster(irk, sayfa + 1); }, son_sayfa))
        b->set_name("SONRAKI_BUTONU");
    if (motor::Button* b = _panel_butonu_ekle(katman, "ARENA", {200.0, 770.0}, {280.0, 64.0},
                                              [sahne] { sahne->_arena_ekrani_ac(); }))
        b->set_name("ARENA_BUTONU");
    if (motor::Button* b = _panel_butonu_ekle(katman, "SOHBET", {505.0, 770.0}, {280.0, 64.0},
                                              [sahne] { sahne->_mesajlasma_ekrani_ac("genel"); }))
        b->set_name("SOHBET_BUTONU");
    if (motor::Button* b = _panel_butonu_ekle(katman, "KLAN", {810.0, 770.0}, {280.0, 64.0},
                                              [sahne] { sahne->_klan_ekrani_ac(); }))
        b->set_name("KLAN_BUTONU");
    if (motor::Button* b = _panel_butonu_ekle(katman, "ANA MENÜ", {1115.0, 770.0}, {285.0, 64.0},
                                              [sahne] { sahne->_bolum_secim_ekrani_olustur(); }))
        b->set_name("ANA_MENU_BUTONU");
}

} // namespace oyun
