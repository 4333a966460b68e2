// The map-boss battle: its loader, with the day's "boss" right and the lobby's ticket, and the opening layout.
#include "motor/clock.hpp"
#include "motor/label.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "savas/yukleyici_ortak.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <charconv>
#include <string>
#include <string_view>

namespace oyun {

namespace {

constexpr int HARITA_BOSS_KALE_CANI = 50;
// The portal of the lion, boar, gorilla and ant battles; the cobra and any other kind get the larger one.
constexpr int HARITA_BOSS_PORTAL_CANI = 500;
constexpr int HARITA_BOSS_BUYUK_PORTAL_CANI = 999;
constexpr int KOBRA_SERIDI = 3;
constexpr std::string_view VARSAYILAN_LOBI_KIMLIGI = "boss";

bool dort_seritli_suru_mu(std::string_view tur)
{
    return tur == "kizilkan_aslan" || tur == "kizilkan_domuz" || tur == "kizilkan_goril";
}

// The Unix time in seconds with its fraction, in the shortest form that reads back the same.
std::string unix_zamani_metni()
{
    char tampon[64];
    const auto sonuc = std::to_chars(tampon, tampon + sizeof tampon, motor::clock().unix_time());
    return std::string(tampon, sonuc.ptr);
}

} // namespace

void Zarvenik::_harita_boss_savasini_yukle(const std::string& boss_turu, int zorluk)
{
    const bool gercek_lobi = gercek_harita_boss_lobisi_aktif;
    motor::Array bot_idleri;
    if (gercek_lobi) {
        for (const motor::Variant& uye : aktif_test_lobisi.get_array("uyeler")) {
            if (uye.is_dictionary() && uye.as_dictionary().get_bool("bot"))
                bot_idleri.push_back(uye.as_dictionary().get_string("profil_id"));
        }
    }
    const std::string lobi_kimligi = aktif_test_lobisi.get_string("lobi_id", std::string(VARSAYILAN_LOBI_KIMLIGI));
    const std::string bilet = unix_zamani_metni() + lobi_kimligi;

    // A boss trial of the test centre takes no right.
    if (!test_savasi_aktif || gercek_lobi) {
        if (!_deneme_savas_hakki_kullan("boss", bot_idleri, bilet)) {
            _test_savasini_temizle();
            _harita_bosslari_ekrani_ac();
            return;
        }
    }
    // Kept in the lobby for the bots' end of battle; no lobby record is made just to hold it.
    if (!aktif_test_lobisi.empty())
        aktif_test_lobisi.set("bot_boss_bileti", bilet);
    if (!_deneme_dunyasi_al() && !test_savasi_aktif && !_gunluk_zafer_hakki_var_mi("boss")) {
        _harita_bosslari_ekrani_ac();
        return;
    }

    _savas_muzigini_baslat();
    menu_katmanini_kapat(*this);
    osmanli_devriyesi_aktif = false;
    _harita_boss_slotlarini_goster();
    _osmanli_portal_gorselini_goster(false);

    harita_bossu_aktif = true;
    boss_bolumu_aktif = false;
    // A raid is fought in a scene of its own; a raid flag left from an earlier battle must not bring waves.
    kale_baskini_aktif = false;
    aktif_boss_turu.clear();
    aktif_harita_boss_turu = boss_turu;
    aktif_harita_boss_zorlugu = zorluk;
    _savas_arka_planini_guncelle();
    _harita_boss_mekan_gorselini_guncelle();

    bolum_no = 0;
    savas_durumunu_sifirla(*this);
    toplam_bot_dalga_turu = 0;
    aktif_dalga_turlari = motor::Array();
    yildiz_ve_ozel_dalga_turlarini_bosalt(*this);

    ork_kale_cani = HARITA_BOSS_KALE_CANI;
    osmanli_portal_cani = dort_seritli_suru_mu(boss_turu) || boss_turu == "kizilkan_karinca"
                              ? HARITA_BOSS_PORTAL_CANI
                              : HARITA_BOSS_BUYUK_PORTAL_CANI;
    _savas_enerji_degerlerini_yenile();
    savas_gorunumlerini_yenile(*this);

    _harita_boss_baslangic_dizilimini_kur();
    _kale_canlarini_guncelle();
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(Dil::cevir("HARİTA BOSS: ") + metni_buyuk_harfe_cevir(_harita_boss_adi_al(boss_turu)));
}

void Zarvenik::_harita_boss_baslangic_dizilimini_kur()
{
    const std::string& tur = aktif_harita_boss_turu;
    if (tur == "kizilkan_kobra_yilani") {
        _asker_cikar(tur, KOBRA_SERIDI, "portal", 1, SLOT_KONUM_SAYISI);
    } else if (dort_seritli_suru_mu(tur)) {
        for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot)
            _asker_cikar(tur, slot, "portal", 1, SLOT_KONUM_SAYISI);
    } else if (tur == "kizilkan_karinca") {
        karinca_slot_cikan_sayilari = motor::Dictionary();
        for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
            karinca_slot_cikan_sayilari.set(slot, 0);
            _kizilkan_karinca_slotta_yeni_karinca_cikar(slot);
        }
    }
}

} // namespace oyun
