// The arena on the battle scene: the player's group, the arena lobby and the booking of an arena result.
#include "dunya/DenemeDunyasi.hpp"
#include "gelisim/SavasOdulServisi.hpp"
#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <string>

namespace oyun {

// The group grows with the number of arena heroes and stops at 3; nothing here raises a count
// below 1.
int Zarvenik::_arena_grubu_al()
{
    return std::min(3, _arena_kahraman_sayisi_al());
}

void Zarvenik::_arena_lobisini_ac(int grup)
{
    if (motor::Node* dunya = _deneme_dunyasi_al()) {
        // With a world present, a spent daily right or a group without opponents leads back to the
        // arena screen before any arena state is changed.
        if (_dunya_kalan_hak_al(dunya, "arena") <= 0 || _dunya_arena_adaylari_al(dunya, grup).empty()) {
            _arena_ekrani_ac();
            return;
        }
    }
    // The requested group must still be the player's present one; a request for another group does
    // nothing.
    if (grup != _arena_grubu_al())
        return;
    arena_antrenmani_aktif = true;
    // Cleared for the new match; left set, it would make _arena_sonucunu_isle return without
    // booking the result.
    arena_sonucu_islendi = false;
    _test_lobisini_ac("pvp");
    // Written once the lobby is open, then the lobby is drawn again. _arena_sonucunu_isle reads
    // the group back from here for both sides.
    aktif_test_lobisi.set("arena_grubu", grup);
    _test_lobisini_ciz();
}

std::string Zarvenik::_arena_sonucunu_isle(const std::string& sonuc)
{
    // A result is booked once per lobby: a second call gives an empty text and no points.
    if (arena_sonucu_islendi)
        return {};
    const std::int64_t grup = aktif_test_lobisi.get_int("arena_grubu", 0);
    const motor::Dictionary saldiran{{"id", "yerel_oyuncu"},
                                     {"ad", "SEN"},
                                     {"tamamlanan_bolum", en_yuksek_tamamlanan_bolum},
                                     {"arena_grubu", grup}};
    motor::Dictionary savunan;
    for (const motor::Variant& deger : aktif_test_lobisi.get_array("uyeler")) {
        const motor::Dictionary uye = deger.as_dictionary();
        if (!deger.is_dictionary() || uye.get_string("takim") != "savunan")
            continue;
        savunan = motor::Dictionary{{"id", uye.get_string("profil_id")},
                                    {"ad", uye.get_string("ad", "Rakip")},
                                    {"tamamlanan_bolum", uye.get_int("tamamlanan_bolum")},
                                    {"arena_grubu", grup}};
        break;
    }

    const motor::Dictionary odul =
        SAVAS_ODULLERI::arena_sonucu(arena_siralama_kayitlari, saldiran, savunan, sonuc);
    // Without a reward nothing has been marked or added yet, so the result still counts as
    // unbooked.
    if (odul.empty())
        return Dil::cevir("Arena sonucu işlenemedi: rakip bilgisi eksik.");

    arena_sonucu_islendi = true;
    const std::int64_t teknoloji = odul.get_int("teknoloji");
    oyuncu_teknoloji_puani += teknoloji;
    // The world counts a draw as the attacker's loss, as the ranking does.
    if (motor::Node* dunya = _deneme_dunyasi_al())
        _dunya_arena_sonucunu_say(dunya, sonuc == "galibiyet" ? "galibiyet" : "yenilgi");
    // Saved after the points are added, so the profile holds the new total.
    _yerel_oyuncu_profilini_kaydet();

    if (sonuc == "berabere")
        return Dil::cevir("Savunan kazandı: +2 puan / +500 teknoloji. Saldıran: +0 puan / +250 teknoloji.");
    return motor::format(Dil::cevir("+%d Kişisel Teknoloji Puanı | +%d Arena Puanı"),
                         {teknoloji, odul.get_int("puan")});
}

void Zarvenik::_dunya_arena_sonucunu_say(motor::Node* dunya, const std::string& alan)
{
    DenemeDunyasi* d = deneme_dunyasi(dunya);
    if (!d)
        return;
    // A reference to the world's own record, so that the counter is stored there and d->kaydet()
    // writes it out.
    motor::Dictionary& kayit = d->servis.dunya;
    motor::Dictionary sayac = kayit.get_dictionary("oyuncu_arena");
    // When the stored value is not a dictionary, the fresh one is attached first; otherwise the
    // increment below would be lost with the local handle.
    if (!kayit.get("oyuncu_arena").is_dictionary())
        kayit.set("oyuncu_arena", sayac);
    // A negative stored count is lifted to 0 before adding: -3 becomes 1, and 4 becomes 5.
    sayac.set(alan, std::max<std::int64_t>(0, sayac.get_int(alan)) + 1);
    d->kaydet();
}

} // namespace oyun
