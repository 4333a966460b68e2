// Written content (history book, unit encyclopedia): any file reads without harm; what is kept is only whole,
// non-empty books, pages and rows taken word for word from the file, in its order; everything left out is
// named on the console; a file that is no JSON object gives the empty content with a console line.
#include "arayuz/BirlikAnsiklopedisiVerisi.hpp"
#include "arayuz/TarihVerisi.hpp"
#include "hedef_ortami.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

bool dolu_metin_mi(const motor::Variant& v)
{
    return v.is_string() && !v.as_string_view().empty();
}

// The file's book matches the book read when the titles agree and the pages read are the file's pages with
// some left out, in order.
bool kitap_uyar(const motor::Variant& kaynak, const oyun::TarihVerisi::Kitap& okunan)
{
    if (!kaynak.is_dictionary() || kaynak.as_dictionary().get_string("title") != okunan.title)
        return false;
    std::size_t s = 0;
    for (const motor::Variant& sayfa : kaynak.as_dictionary().get_array("pages")) {
        if (s == okunan.pages.size())
            break;
        const motor::Dictionary d = sayfa.as_dictionary();
        if (sayfa.is_dictionary() && d.get_string("title") == okunan.pages[s].title &&
            d.get_string("text") == okunan.pages[s].text)
            ++s;
    }
    return s == okunan.pages.size();
}

void tarih_kitabini_denetle(std::string_view bayt, const std::optional<motor::Variant>& belge)
{
    motor::ConsoleCapture konsol;
    const oyun::TarihVerisi veri = oyun::tarih_verisini_coz(bayt);
    const std::size_t hatalar = konsol.errors().size();

    for (const oyun::TarihVerisi::Kitap& kitap : veri.KITAPLAR) {
        FUZZ_GEREKLI(!kitap.title.empty() && !kitap.pages.empty(), "başlıksız ya da sayfasız kitap okundu");
        for (const oyun::TarihVerisi::Sayfa& sayfa : kitap.pages)
            FUZZ_GEREKLI(!sayfa.title.empty() && !sayfa.text.empty(), "boş sayfa okundu");
    }
    const motor::Variant* kitaplar =
        belge && belge->is_dictionary() ? belge->as_dictionary().find("kitaplar") : nullptr;
    if (!kitaplar || !kitaplar->is_array()) {
        FUZZ_GEREKLI(veri.KITAPLAR.empty(), "kitap listesi olmayan dosyadan kitap okundu");
        FUZZ_GEREKLI(hatalar >= 1, "okunamayan tarih kitabı konsolda söylenmedi");
        return;
    }
    // Every book read is one of the file's, in order; each book or page left out has its own line.
    const motor::Array kaynak = kitaplar->as_array();
    std::size_t k = 0, atlanan = 0;
    for (const oyun::TarihVerisi::Kitap& kitap : veri.KITAPLAR) {
        while (k < kaynak.size() && !kitap_uyar(kaynak[k], kitap)) {
            ++atlanan;
            ++k;
        }
        FUZZ_GEREKLI(k < kaynak.size(), "dosyada olmayan bir kitap ya da sayfa okundu");
        atlanan += kaynak[k].as_dictionary().get_array("pages").size() - kitap.pages.size();
        ++k;
    }
    atlanan += kaynak.size() - k;
    FUZZ_GEREKLI(hatalar >= atlanan, "atlanan bir kitap ya da sayfa konsolda söylenmedi");
}

// One table of the encyclopedia: every row read is the file's row under that key, and each row left out has
// its own line. `aynisi` compares a row read with the file's value.
template <class Tablo, class Karsilastir>
std::size_t tabloyu_denetle(const std::optional<motor::Variant>& belge, std::string_view ad, const Tablo& okunan,
                            Karsilastir aynisi)
{
    const motor::Variant* tablo = belge && belge->is_dictionary() ? belge->as_dictionary().find(ad) : nullptr;
    if (!tablo || !tablo->is_dictionary()) {
        FUZZ_GEREKLI(okunan.empty(), "dosyada olmayan bir ansiklopedi tablosu okundu");
        return tablo ? 1 : 0; // a table of another shape is named once; a missing one is not a fault
    }
    const motor::Dictionary kaynak = tablo->as_dictionary();
    for (const auto& [anahtar, satir] : okunan) {
        const motor::Variant* deger = kaynak.find(anahtar);
        FUZZ_GEREKLI(deger && aynisi(satir, *deger), "dosyadakinden başka bir ansiklopedi satırı okundu");
    }
    FUZZ_GEREKLI(okunan.size() <= kaynak.size(), "dosyadakinden çok ansiklopedi satırı okundu");
    return kaynak.size() - okunan.size();
}

void ansiklopediyi_denetle(std::string_view bayt, const std::optional<motor::Variant>& belge)
{
    motor::ConsoleCapture konsol;
    const oyun::BirlikAnsiklopedisiVerisi veri = oyun::birlik_ansiklopedisi_verisini_coz(bayt);
    const std::size_t hatalar = konsol.errors().size();

    if (!belge || !belge->is_dictionary()) {
        FUZZ_GEREKLI(veri.ozellikler.empty() && veri.boss_gucleri.empty() && veri.yildiz_gucleri.empty(),
                     "okunamayan ansiklopedi dosyasından satır okundu");
        FUZZ_GEREKLI(hatalar >= 1, "okunamayan ansiklopedi dosyası konsolda söylenmedi");
        return;
    }
    auto ayni_metin = [](const std::string& okunan, const motor::Variant& deger) {
        return !okunan.empty() && dolu_metin_mi(deger) && deger.as_string_view() == okunan;
    };
    auto ayni_uclu = [](const std::array<std::string, 3>& okunan, const motor::Variant& deger) {
        const motor::Array liste = deger.as_array();
        if (!deger.is_array() || liste.size() != 3)
            return false;
        for (std::size_t i = 0; i < 3; ++i)
            if (okunan[i].empty() || !dolu_metin_mi(liste[i]) || liste[i].as_string_view() != okunan[i])
                return false;
        return true;
    };
    std::size_t atlanan = tabloyu_denetle(belge, "ozellikler", veri.ozellikler, ayni_metin);
    atlanan += tabloyu_denetle(belge, "boss_gucleri", veri.boss_gucleri, ayni_metin);
    atlanan += tabloyu_denetle(belge, "yildiz_gucleri", veri.yildiz_gucleri, ayni_uclu);
    FUZZ_GEREKLI(hatalar >= atlanan, "atlanan bir ansiklopedi satırı konsolda söylenmedi");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    // Both readers see every input: a file of one kind is a damaged file of the other.
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    const std::optional<motor::Variant> belge = motor::json::parse(bayt);
    tarih_kitabini_denetle(bayt, belge);
    ansiklopediyi_denetle(bayt, belge);
    return 0;
}
