// Reading the history book's content file.
#include "arayuz/TarihVerisi.hpp"

#include "arayuz/icerik_dosyasi.hpp"
#include "motor/console.hpp"

namespace oyun {

namespace {

// Reads the history book's content document into books and pages, either from a given text or once
// from the shipped file. Both ways pass the parsed document to belgeden_oku, which copies the
// usable entries and reports each one it skips. A document that cannot be parsed gives no books,
// so callers must be ready for an empty list.
bool dolu_metin_mi(const motor::Variant& v)
{
    return v.is_string() && !v.as_string_view().empty();
}

TarihVerisi belgeden_oku(const motor::Dictionary& belge)
{
    TarihVerisi veri;
    const motor::Variant* kitaplar = belge.find("kitaplar");
    if (!kitaplar || !kitaplar->is_array()) {
        motor::console_error("Tarih kitabında \"kitaplar\" listesi yok.");
        return veri;
    }
    // Books and pages are counted from 1 and skipped ones count too, so a console line gives the
    // position in the file.
    int kitap_sirasi = 0;
    for (const motor::Variant& kitap_v : kitaplar->as_array()) {
        const std::string yer = "Tarih kitabının " + std::to_string(++kitap_sirasi) + ". kitabı";
        const motor::Dictionary kitap = kitap_v.as_dictionary();
        if (!kitap_v.is_dictionary() || !dolu_metin_mi(kitap.get("title"))) {
            motor::console_error(yer + " okunamadı; atlandı.");
            continue;
        }
        TarihVerisi::Kitap okunan{kitap.get_string("title"), {}};
        int sayfa_sirasi = 0;
        for (const motor::Variant& sayfa_v : kitap.get_array("pages")) {
            ++sayfa_sirasi;
            const motor::Dictionary sayfa = sayfa_v.as_dictionary();
            if (!sayfa_v.is_dictionary() || !dolu_metin_mi(sayfa.get("title")) || !dolu_metin_mi(sayfa.get("text"))) {
                motor::console_error(yer + ", " + std::to_string(sayfa_sirasi) + ". sayfa okunamadı; atlandı.");
                continue;
            }
            okunan.pages.push_back({sayfa.get_string("title"), sayfa.get_string("text")});
        }
        // Tested after the page loop, since a book may list pages and still lose all of them to
        // the checks above.
        if (okunan.pages.empty()) {
            motor::console_error(yer + " hiç sayfa içermiyor; atlandı.");
            continue;
        }
        veri.KITAPLAR.push_back(std::move(okunan));
    }
    return veri;
}

} // namespace

TarihVerisi tarih_verisini_coz(std::string_view metin)
{
    const auto belge = icerik_metnini_coz(metin, TarihVerisi::KAYNAK);
    return belge ? belgeden_oku(*belge) : TarihVerisi();
}

const TarihVerisi& tarih_verisi()
{
    // Filled at the first call and kept, even if the reading failed; later calls return the same
    // object without opening the file again.
    static const TarihVerisi veri = [] {
        const auto belge = icerik_dosyasini_oku(TarihVerisi::KAYNAK);
        return belge ? belgeden_oku(*belge) : TarihVerisi();
    }();
    return veri;
}

} // namespace oyun
