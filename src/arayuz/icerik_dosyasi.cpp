// Reading content files: size limit, parse, a Turkish console line for each fault.
#include "arayuz/icerik_dosyasi.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"

#include <string>

namespace oyun {

std::optional<motor::Dictionary> icerik_metnini_coz(std::string_view metin, std::string_view ad)
{
    std::string hata;
    const auto belge = motor::json::parse(metin, &hata);
    if (!belge) {
        motor::console_error("İçerik dosyası okunamadı: " + std::string(ad) + ": " + hata);
        return std::nullopt;
    }
    if (!belge->is_dictionary()) {
        motor::console_error("İçerik dosyası bir JSON nesnesi değil: " + std::string(ad));
        return std::nullopt;
    }
    return belge->as_dictionary();
}

std::optional<motor::Dictionary> icerik_dosyasini_oku(std::string_view kaynak_yolu)
{
    const std::string yol = motor::resource_path(kaynak_yolu);
    // A file over the size limit is refused by the reader with a console line of its own.
    const auto icerik = motor::fs::read_file(yol, ICERIK_DOSYASI_AZAMI_BOYUTU);
    if (!icerik) {
        motor::console_error("İçerik dosyası okunamadı: " + yol);
        return std::nullopt;
    }
    return icerik_metnini_coz(*icerik, yol);
}

} // namespace oyun
