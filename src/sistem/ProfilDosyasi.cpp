// File steps of the player profile: reading it as a JSON object, recovery from the backup, and the safe
// replace.
#include "sistem/ProfilDosyasi.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <filesystem>
#include <optional>

namespace oyun::profil_dosyasi {

namespace fs = motor::fs;

Okuma oku(const std::string& yol)
{
    Okuma sonuc;
    if (!fs::exists(yol))
        return sonuc;
    std::optional<std::string> icerik = fs::read_file(yol);
    if (!icerik) {
        sonuc.durum = OkumaDurumu::acilamadi;
        return sonuc;
    }
    sonuc.icerik = std::move(*icerik);
    std::string hata;
    std::optional<motor::Dictionary> belge = motor::json::parse_object(sonuc.icerik, &hata);
    if (!belge) {
        sonuc.durum = OkumaDurumu::bozuk;
        motor::console_error("Oyuncu kaydı JSON nesnesi olarak okunamadı: \"" + yol + "\" (" + hata + ")");
        return sonuc;
    }
    sonuc.durum = OkumaDurumu::tamam;
    sonuc.belge = std::move(*belge);
    return sonuc;
}

bool json_nesnesi_mi(const std::string& yol)
{
    std::optional<std::string> icerik = fs::read_file(yol);
    return icerik && motor::json::parse_object(*icerik).has_value();
}

bool yedekten_kurtar(const std::string& yol, std::int64_t unix_saniye)
{
    if (json_nesnesi_mi(yol))
        return true;
    const std::string yedek = yol + ".bak";
    if (!json_nesnesi_mi(yedek))
        return false;
    if (fs::exists(yol)) {
        // The broken file is evidence: keep it beside the profile before the backup takes its place.
        const std::string kenara = yol + ".corrupt." + std::to_string(unix_saniye);
        if (!fs::copy_file(yol, kenara)) {
            motor::console_error("Bozuk oyuncu kaydı kenara alınamadı, yedek yüklenmedi: \"" + yol + "\"");
            return false;
        }
        motor::console_line("Bozuk oyuncu kaydı kenara alındı: \"" + kenara + "\"");
    }
    if (!fs::copy_file(yedek, yol))
        return false;
    motor::console_line("Oyuncu kaydı yedekten kurtarıldı: \"" + yol + "\"");
    return true;
}

bool belgeyi_yerine_yaz(const std::string& yol, const std::string& metin, const std::string* eski_icerik)
{
    // A temporary file left by a crash may be a link or have any mode: start each one from nothing. One
    // that a failed save would leave behind may take the last free space: it goes on every failure.
    const std::string gecici = yol + ".tmp";
    (void)fs::remove(gecici);
    const auto vazgec = [&gecici] {
        (void)fs::remove(gecici);
        return false;
    };
    if (!fs::write_in_place(gecici, metin))
        return vazgec();
    // The backup gets the previous P through P + ".bak.tmp", which the atomic write removes itself when it
    // fails, so a failure never leaves half a backup.
    if (eski_icerik && !fs::write_atomic(yol + ".bak", *eski_icerik))
        return vazgec();
    if (!fs::rename(gecici, yol))
        return vazgec();
    (void)fs::sync_dir(std::filesystem::path(yol).parent_path());
    return true;
}

} // namespace oyun::profil_dosyasi
