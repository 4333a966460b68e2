// INI reader and writer: whatever the reader takes, the writer writes back to the same content; whatever
// name and text the writer accepts, reading its output gives back.
#include "hedef_ortami.hpp"
#include "motor/ini.hpp"

#include <cmath>
#include <cstdint>
#include <string>
#include <variant>

namespace {

bool ayni_deger(const motor::IniValue& a, const motor::IniValue& b)
{
    const auto* x = std::get_if<double>(&a);
    const auto* y = std::get_if<double>(&b);
    if (x && y && std::isnan(*x) && std::isnan(*y))
        return true;
    return a == b;
}

bool ayni_icerik(const motor::IniFile& a, const motor::IniFile& b)
{
    if (a.sections() != b.sections())
        return false;
    for (const std::string& bolum : a.sections()) {
        if (a.keys(bolum) != b.keys(bolum))
            return false;
        for (const std::string& anahtar : a.keys(bolum)) {
            if (!ayni_deger(a.get_value(bolum, anahtar), b.get_value(bolum, anahtar)))
                return false;
        }
    }
    return true;
}

void geri_okunur(const motor::IniFile& ini, const char* aciklama)
{
    const std::string metin = ini.to_text();
    motor::IniFile geri;
    FUZZ_GEREKLI(geri.parse(metin), aciklama);
    FUZZ_GEREKLI(ayni_icerik(ini, geri), aciklama);
    FUZZ_GEREKLI(geri.to_text() == metin, aciklama);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    motor::IniFile okunan;
    okunan.parse(bayt, "girdi");
    geri_okunur(okunan, "okunan dosya yazılıp okununca aynı değil");

    // The same bytes as names and texts for the writer: each line gives a section, a key and a string
    // split at its first two tabs; what set_value accepts must survive the round trip.
    motor::IniFile yazilan;
    std::string_view kalan = bayt;
    while (!kalan.empty()) {
        const std::size_t son = kalan.find('\n');
        std::string_view satir = kalan.substr(0, son);
        kalan.remove_prefix(son == std::string_view::npos ? kalan.size() : son + 1);
        const std::size_t t1 = satir.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : satir.find('\t', t1 + 1);
        const std::string_view bolum = t1 == std::string_view::npos ? std::string_view() : satir.substr(0, t1);
        const std::string_view anahtar =
            t1 == std::string_view::npos ? satir : satir.substr(t1 + 1, t2 == std::string_view::npos ? t2 : t2 - t1 - 1);
        const std::string deger(t2 == std::string_view::npos ? std::string_view() : satir.substr(t2 + 1));
        yazilan.set_value(bolum, anahtar, deger);
    }
    geri_okunur(yazilan, "yazıcının kabul ettiği ad ya da değer geri okunmadı");
    return 0;
}
