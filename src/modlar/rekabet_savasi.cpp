// The competition battles of the lobbies, "pvp" (one against one) and "kale" (four against four).
#include "motor/label.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/yukleyici_ortak.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

constexpr int PVP_ANA_BINA_CANI = 50;

} // namespace

void Zarvenik::_test_rekabet_savasini_yukle(const std::string& savas_turu)
{
    arena_sonucu_islendi = false;
    _savas_muzigini_baslat();
    menu_katmanini_kapat(*this);
    const bool kale = savas_turu == "kale";
    if (kale) {
        _harita_boss_slotlarini_goster();
        harita_bossu_aktif = false;
        _osmanli_portal_gorselini_goster(true);
    } else {
        _normal_savas_slotlarini_goster();
    }

    boss_bolumu_aktif = false;
    osmanli_devriyesi_aktif = false;
    kale_baskini_aktif = false;
    harita_bossu_aktif = false;
    aktif_harita_boss_turu.clear();
    bolum_no = 0;
    savas_durumunu_sifirla(*this);
    pvp_savasi_aktif = true;
    // No waves: the other team's bots take the wave step.
    toplam_bot_dalga_turu = 0;
    aktif_dalga_turlari = motor::Array();
    yildiz_ve_ozel_dalga_turlarini_bosalt(*this);

    const int can = kale ? KALE_SAVASI_TEST_ANA_KALE_CANI : PVP_ANA_BINA_CANI;
    ork_kale_cani = can;
    osmanli_portal_cani = can;
    _savas_enerji_degerlerini_yenile();
    savas_gorunumlerini_yenile(*this);
    _tur_kuyrugu_gorunumunu_guncelle();
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(Dil::cevir(kale ? "4'E 4 KALE SAVAŞI TESTİ" : "PVP BOT MAÇI"));
}

} // namespace oyun
