// A map-castle result booked into the tournament of any profile file: a result that is not booked leaves the
// file byte for byte; a booked one leaves a JSON object whose tournament is the service's booking of the one
// read, whose other writers' keys are kept and whose castle belongs to the winner once the tournament is decided.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "hedef_ortami.hpp"
#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "sahne/zarvenik.hpp"
#include "sistem/ProfilAlanlari.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace {

motor::ManualClock saat{0, 1767300000.0};

bool tablo_anahtari_mi(std::string_view anahtar)
{
    for (const auto& satir : oyun::profil_alanlari::PROFIL_ANAHTARLARI) {
        if (satir.anahtar == anahtar)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    motor::set_user_data_dir(fuzz::gecici_klasor().yol().string());
    motor::set_clock(&saat);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    fuzz::gecici_klasor().temizle();
    const std::string p = motor::user_path("oyuncu_profili.json");
    fuzz::dosyaya_yaz(p, bayt);

    // The battle scene loaded the profile at its start; the match is the pending one the file names.
    std::unique_ptr<oyun::Zarvenik> sahne = oyun::zarvenik_sahnesi_olustur();
    sahne->_yerel_oyuncu_profilini_yukle();
    if (sahne->aktif_oyuncu_irki.empty())
        sahne->aktif_oyuncu_irki = "elf";
    motor::Dictionary mac = sahne->bekleyen_harita_kale_savasi.duplicate(true);
    if (mac.empty())
        mac = motor::Dictionary{{"kale_id", "kale_019"}, {"mac_indexi", 0}, {"irklar", motor::Array{"elf", "iblis"}}};
    sahne->aktif_test_lobisi = motor::Dictionary{{"tur", "kale"}, {"harita_mac", mac}};
    const bool kazandi = boyut % 2 == 0;

    const std::optional<std::string> once = motor::fs::read_file(p);
    const std::optional<motor::Dictionary> belge = once ? motor::json::parse_object(*once) : std::nullopt;
    const bool islendi = sahne->_harita_kale_mac_sonucunu_kaydet(kazandi);
    const std::optional<std::string> sonra = motor::fs::read_file(p);

    FUZZ_GEREKLI(!motor::fs::exists(p + ".tmp"), "geçici dosya kaldı");
    if (!islendi) {
        FUZZ_GEREKLI(sonra == once, "işlenmeyen sonuç profili değiştirdi");
        FUZZ_GEREKLI(sahne->son_kale_turnuva_odul_yazisi.empty(), "işlenmeyen sonuç ödül verdi");
        return 0;
    }
    FUZZ_GEREKLI(belge.has_value(), "okunamayan profile sonuç işlendi");
    const std::optional<motor::Dictionary> yazilan = sonra ? motor::json::parse_object(*sonra) : std::nullopt;
    FUZZ_GEREKLI(yazilan.has_value(), "işlenen profil JSON nesnesi değil");

    // The same booking by the service on the tournament as it was read.
    const std::string kale = mac.get_string("kale_id");
    motor::Dictionary beklenen = belge->get_dictionary("kale_turnuvalari").get_dictionary(kale).duplicate(true);
    const motor::Array irklar = mac.get_array("irklar");
    const std::string& oyuncu = sahne->aktif_oyuncu_irki;
    const std::string kazanan =
        kazandi ? oyuncu : (irklar[0].as_string_view() == oyuncu ? irklar[1].as_string() : irklar[0].as_string());
    FUZZ_GEREKLI(oyun::KaleTurnuvaServisi().mac_sonucunu_kaydet(beklenen, mac.get_int("mac_indexi", -1), kazanan),
                 "hizmetin reddettiği sonuç işlendi");
    const motor::Dictionary yazilan_turnuva = yazilan->get_dictionary("kale_turnuvalari").get_dictionary(kale);
    FUZZ_GEREKLI(motor::json::write(yazilan_turnuva) == motor::json::write(beklenen), "turnuva yanlış işlendi");

    for (const auto& [anahtar, deger] : *belge) {
        if (!tablo_anahtari_mi(anahtar.as_string_view()) && anahtar.as_string_view() != "kale_turnuvalari")
            FUZZ_GEREKLI(yazilan->get(anahtar) == deger, "başka bir yazarın anahtarı değişti");
    }
    if (beklenen.get_string("durum") == oyun::KaleTurnuvaServisi::TAMAMLANDI) {
        const motor::Dictionary sahiplik = yazilan->get_dictionary("harita_kale_sahiplikleri").get_dictionary(kale);
        FUZZ_GEREKLI(sahiplik.get_string("sahip") == beklenen.get_string("kazanan_irk"), "kale kazanana geçmedi");
        FUZZ_GEREKLI(sahiplik.get_int("bonus_bitis_unix") == 1767300000 + 604800, "bonus süresi yanlış");
    }
    return 0;
}
