// The battle trial's rules: which worlds, ports, races and character ids it takes, and the per-character
// profile it writes from a server character's daily check-in.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace oyun {

// "dunya-1" or "dunya-2".
bool deneme_dunyasi_gecerli(std::string_view dunya);
// Only digits, 1 to 65535; anything else (a sign, a blank, "1@evil.example") gives nullopt.
std::optional<int> deneme_portu_coz(std::string_view metin);
// "ork", "elf", "iblis" or "nekromans".
bool deneme_irki_gecerli(std::string_view irk);
// Exactly 32 hexadecimal digits, no prefix.
bool deneme_karakter_kimligi_gecerli(std::string_view kimlik);

// "sunucu_karakter_<id>.json".
std::string deneme_kaydi_adi(std::string_view karakter_kimligi);

// Sets the trial's keys of `profil` from the check-in's character: race, character and world ids, the kept
// or default language, the wallet's four counts, the login-gift state with the server's date, and at least
// one star for the chosen login-gift commander. Every other key of `profil` stays as it was.
void deneme_profilini_doldur(motor::Dictionary& profil, const motor::Dictionary& karakter,
                             std::string_view dunya, const motor::Variant& sunucu_tarihi);

struct DenemeKaydi
{
    // The failure's shown text; empty when the file was written.
    std::string hata;
    std::filesystem::path yol;
    std::string irk;
    // The wallet's technology points, which the self-test compares with the scene's.
    std::int64_t teknoloji_puani = 0;
};

// From the check-in reply's `data` ({character, server_date}): checks the race and the character id, reads
// the character's existing profile in `dizin` (a file that is not a JSON object is left untouched), sets the
// trial's keys and writes it through a temporary file and a rename.
DenemeKaydi deneme_kaydini_yaz(const motor::Dictionary& giris_verisi, std::string_view dunya,
                               const std::filesystem::path& dizin);

} // namespace oyun
