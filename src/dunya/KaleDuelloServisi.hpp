// The castle campaign rules: fronts, commanders, one-against-one pairing, results, points, ownership,
// rewards and the war report. Stateless: every operation works on the record of the rules service it is given.
#pragma once

#include "motor/variant.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

class DenemeDunyasiServisi;

class KaleDuelloServisi
{
public:
    KaleDuelloServisi() = delete;

    // Seconds from the pairing (or from the player's last finished live duel) in which a match can be joined.
    static constexpr std::int64_t KATILIM_SURESI = 600;
    // Fighters a race sends in a normal turn, shared among its opposing races.
    static constexpr int MAC_HAKKI = 36;
    // Preparation before an extra turn is paired.
    static constexpr std::int64_t HAZIRLIK_SURESI = 300;
    static constexpr int EK_TUR_SECIM_SAYISI = 3;
    static constexpr std::array<std::string_view, 2> OSMANLI_ORDUSU = {"azap", "okcu"};
    static constexpr int GALIBIYET_ODULU = 10000;
    static constexpr int KATILIM_ODULU = 5000;
    static constexpr std::int64_t BONUS_SURESI = 7 * 86400;

    // ---- Participants ----
    static motor::Dictionary profil_al(const DenemeDunyasiServisi& s, std::string_view kimlik);
    static int bolum(const motor::Dictionary& katilimci);
    static bool sirala(const motor::Dictionary& a, const motor::Dictionary& b);

    // ---- Fronts ----
    static int haftalik_seviye(DenemeDunyasiServisi& s, std::int64_t gun);
    static void hazirla(DenemeDunyasiServisi& s, std::int64_t gun);
    static bool taslak_hazirla(DenemeDunyasiServisi& s, std::int64_t gun, std::int64_t simdi);
    static std::string atama_yap(DenemeDunyasiServisi& s, std::int64_t gun, std::string_view kale_id,
                                 std::string_view komutan, std::string_view oyuncu, std::string_view rakip,
                                 std::int64_t simdi);
    static void eslestir(DenemeDunyasiServisi& s, std::int64_t gun, std::string_view kale_id, std::int64_t zaman);
    static bool hazirliklari_ilerlet(DenemeDunyasiServisi& s, std::int64_t simdi);
    // Shuffles the list in place, the same way for the same key on every build.
    static void _karistir(motor::Array& liste, std::string_view anahtar);

    // ---- Matches ----
    // Every match not finished, in the fronts of the campaigns that are not finished, in record order. The
    // records are the world's own: hold their ids, not the records, across anything that may change the world.
    static motor::Array bekleyenler(const DenemeDunyasiServisi& s);
    static bool bekleyen_var(const DenemeDunyasiServisi& s);
    static motor::Dictionary mac_al(const DenemeDunyasiServisi& s, std::string_view kimlik);
    static bool kaydet(DenemeDunyasiServisi& s, std::string_view kimlik, const motor::Dictionary& sonuc,
                       std::int64_t zaman);
    static bool kaydet(DenemeDunyasiServisi& s, std::string_view kimlik, const motor::Dictionary& sonuc);

    // ---- Results ----
    static motor::Dictionary tablo_al(const motor::Dictionary& cephe, std::int64_t tur = -1);
    static void sonuclandir(DenemeDunyasiServisi& s, std::int64_t gun, std::string_view kale_id,
                            std::int64_t zaman);
    static std::string rapor_metni(const DenemeDunyasiServisi& s, std::string_view kale_id);
    static bool eski_seferleri_yukselt(DenemeDunyasiServisi& s);

    // The forfeit result of a match with one participant.
    static motor::Dictionary hukmen_sonucu(bool sol_var);
};

// The 32-bit FNV-1a hash of a text: the seed of a keyed shuffle, fixed on every build.
std::uint32_t fnv1a_32(std::string_view metin);

} // namespace oyun
