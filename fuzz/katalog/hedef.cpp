// Text catalogue: any file gives a service that translates every text in every language, and in Turkish
// gives each text back as it is.
#include "hedef_ortami.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string yol = fuzz::gecici_klasor() / "metinler.json";
    fuzz::dosyaya_yaz(yol, fuzz::bayt_gorunumu(veri, boyut));
    oyun::DilDestegi dil(yol);

    // The catalogue's own Turkish texts, placeholders among them, and a few the game fills in.
    std::vector<std::string> metinler = {"Tamam", "BÖLÜM %d", "%s kazandı: %d puan", "", "%", "%%d"};
    for (const auto& [anahtar, girdi] : dil.katalog()) {
        (void)anahtar;
        metinler.push_back(girdi.as_dictionary().get_string("tr"));
    }
    for (const std::string& metin : metinler)
        FUZZ_GEREKLI(dil.cevir(metin) == metin, "Türkçe metin kendisine çevrilmedi");
    for (const oyun::DilSatiri& d : oyun::DILLER) {
        dil.dil_sec(d.ad);
        for (const std::string& metin : metinler) {
            (void)dil.cevir(metin);
            (void)dil.bicimli_cevir(metin);
            (void)dil.bicimli_cevir(metin + " 12");
            (void)dil.sistem_metni_cevir(metin + "\n" + metin);
        }
    }
    return 0;
}
