// The online settings file: loading any bytes never changes the file; saving writes every plain key back,
// keeps the invite code out of the file and in the credential store, and reads back the same.
#include "ag/SunucuAyarlari.hpp"
#include "hedef_ortami.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace {

// The keys of a section as the file holds them: the invite code lives elsewhere.
std::vector<std::string> duz_anahtarlar(const motor::IniFile& ini, const std::string& bolum)
{
    std::vector<std::string> anahtarlar = ini.keys(bolum);
    if (bolum == "cloud")
        std::erase(anahtarlar, "access");
    return anahtarlar;
}

bool ayni_deger(const motor::IniValue& a, const motor::IniValue& b)
{
    const auto* x = std::get_if<double>(&a);
    const auto* y = std::get_if<double>(&b);
    return (x && y && std::isnan(*x) && std::isnan(*y)) || a == b;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    motor::MemoryCredentialStore depo;
    motor::set_credential_store(&depo);
    const fuzz::GeciciKlasor& klasor = fuzz::gecici_klasor();
    klasor.temizle();
    const std::string yol = klasor / "sunucu_ayarlar.cfg";
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    fuzz::dosyaya_yaz(yol, bayt);

    oyun::SunucuAyarlari a;
    a.yukle(yol, 1);
    FUZZ_GEREKLI(motor::fs::read_file(yol) == std::string(bayt), "yüklemek dosyayı değiştirdi");
    const std::string davet = a.belge.get_string("cloud", "access");
    FUZZ_GEREKLI(a.kaydet(), "okunan ayarlar kaydedilemedi");

    oyun::SunucuAyarlari geri;
    geri.yukle(yol, 1);
    FUZZ_GEREKLI(!geri.belge.has_errors(), "kaydedilen ayarlar okunamadı");
    FUZZ_GEREKLI(geri.belge.get_string("cloud", "access") == davet, "davet kodu geri okunmadı");
    for (const std::string& bolum : a.belge.sections()) {
        FUZZ_GEREKLI(duz_anahtarlar(a.belge, bolum) == duz_anahtarlar(geri.belge, bolum),
                     "anahtarlar geri okunmadı");
        for (const std::string& anahtar : duz_anahtarlar(a.belge, bolum))
            FUZZ_GEREKLI(ayni_deger(a.belge.get_value(bolum, anahtar), geri.belge.get_value(bolum, anahtar)),
                         "bir değer geri okunmadı");
    }
    if (!davet.empty()) {
        FUZZ_GEREKLI(depo.load(a.erisim_ogesi()).data == davet, "davet kodu depoda değil");
        motor::IniFile dosya;
        dosya.load(yol);
        FUZZ_GEREKLI(!dosya.has_key("cloud", "access"), "davet kodu dosyaya açık yazıldı");
    }
    motor::set_credential_store(nullptr);
    return 0;
}
