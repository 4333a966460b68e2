// Player profile: any file loads without harm; a file that does not read as a JSON object is never
// overwritten; one that does is saved and reads back the same, with the keys of other writers kept and the
// previous save as the backup.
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

// A rebel army without a record plays as one at chapter 0 with no bonus paid (the record is made on first
// use), and the saved file gives it that record when read again: the two are the same progress.
motor::Dictionary asi_ilerlemeleri(const oyun::Zarvenik& sahne)
{
    const motor::Variant alan = sahne.alan_al("asi_komutan_ilerlemeleri");
    motor::Dictionary sonuc;
    if (!alan.is_dictionary() || alan.as_dictionary().empty())
        return sonuc;
    for (const oyun::Ordu& ordu : oyun::ASI_KOMUTAN_ORDULARI) {
        const motor::Variant* kayit = alan.as_dictionary().find(ordu.anahtar);
        sonuc.set(ordu.anahtar, kayit ? *kayit
                                      : motor::Variant(motor::Dictionary{{"tamamlanan", 0}, {"oduller", motor::Array()}}));
    }
    return sonuc;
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
    const std::optional<motor::Dictionary> belge = motor::json::parse_object(bayt);

    std::unique_ptr<oyun::Zarvenik> sahne = oyun::zarvenik_sahnesi_olustur();
    sahne->_yerel_oyuncu_profilini_yukle();
    const bool kaydedildi = sahne->_yerel_oyuncu_profilini_kaydet();
    const std::optional<std::string> sonra = motor::fs::read_file(p);

    if (!belge) {
        FUZZ_GEREKLI(!kaydedildi, "okunamayan profilin üzerine kaydedildi");
        FUZZ_GEREKLI(sonra && *sonra == bayt, "okunamayan profil değişti");
        return 0;
    }
    FUZZ_GEREKLI(kaydedildi, "okunan profil kaydedilemedi");
    const std::optional<motor::Dictionary> yazilan = sonra ? motor::json::parse_object(*sonra) : std::nullopt;
    FUZZ_GEREKLI(yazilan.has_value(), "kaydedilen profil JSON nesnesi değil");
    for (const auto& [anahtar, deger] : *belge) {
        if (!tablo_anahtari_mi(anahtar.as_string_view()))
            FUZZ_GEREKLI(yazilan->get(anahtar) == deger, "başka bir yazarın anahtarı kayboldu");
    }

    // Loaded again, the saved file gives the same fields, and saving it again changes nothing.
    std::unique_ptr<oyun::Zarvenik> ikinci = oyun::zarvenik_sahnesi_olustur();
    ikinci->_yerel_oyuncu_profilini_yukle();
    for (const oyun::IsimliAlan& alan : oyun::Zarvenik::profil_alanlari()) {
        if (alan.ad == "asi_komutan_ilerlemeleri")
            continue; // compared below
        if (ikinci->alan_al(alan.ad) != sahne->alan_al(alan.ad))
            std::fprintf(stderr, "Farklı alan: %s\n", std::string(alan.ad).c_str());
        FUZZ_GEREKLI(ikinci->alan_al(alan.ad) == sahne->alan_al(alan.ad), "kaydedilen profil aynı okunmadı");
    }
    FUZZ_GEREKLI(asi_ilerlemeleri(*ikinci) == asi_ilerlemeleri(*sahne), "isyancı ilerlemeleri aynı okunmadı");
    FUZZ_GEREKLI(ikinci->_yerel_oyuncu_profilini_kaydet(), "ikinci kayıt başarısız");
    FUZZ_GEREKLI(motor::fs::read_file(p + ".bak") == sonra, "yedek bir önceki kayıt değil");
    return 0;
}
