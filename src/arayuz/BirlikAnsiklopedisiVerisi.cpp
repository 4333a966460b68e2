// Reading the unit encyclopedia's content file.
#include "arayuz/BirlikAnsiklopedisiVerisi.hpp"

#include "arayuz/icerik_dosyasi.hpp"
#include "motor/console.hpp"

#include <optional>

namespace oyun {

namespace {

// Turns the encyclopedia's JSON into three lookup tables and drops entries of the wrong shape
// instead of failing as a whole. Both public functions pass the parsed object to belgeden_oku,
// which calls tabloyu_oku for each table with a callback that checks and stores one entry. When
// the callback returns false, the entry is logged and the loop goes on. A missing table is passed
// over silently, while one that is not an object is logged; either way it stays empty.
void tabloyu_oku(const motor::Dictionary& belge, std::string_view tablo, auto&& ekle)
{
    const motor::Variant* deger = belge.find(tablo);
    if (!deger)
        return;
    if (!deger->is_dictionary()) {
        motor::console_error("Birlik ansiklopedisinde \"" + std::string(tablo) + "\" bir nesne değil; atlandı.");
        return;
    }
    for (const auto& [anahtar, girdi] : deger->as_dictionary())
        if (!ekle(anahtar.as_string(), girdi))
            motor::console_error("Birlik ansiklopedisinde \"" + std::string(tablo) + "\" içindeki \"" +
                                 anahtar.as_string() + "\" girdisi okunamadı; atlandı.");
}

bool dolu_metin_mi(const motor::Variant& v)
{
    return v.is_string() && !v.as_string_view().empty();
}

BirlikAnsiklopedisiVerisi belgeden_oku(const motor::Dictionary& belge)
{
    BirlikAnsiklopedisiVerisi veri;
    // Makes the callback for a plain text table. It holds a reference to that table, so it must
    // not outlive veri.
    auto metin_ekle = [](BirlikAnsiklopedisiVerisi::Tablo<std::string>& tablo) {
        return [&tablo](const std::string& anahtar, const motor::Variant& girdi) {
            if (!dolu_metin_mi(girdi))
                return false;
            tablo[anahtar] = girdi.as_string();
            return true;
        };
    };
    tabloyu_oku(belge, "ozellikler", metin_ekle(veri.ozellikler));
    tabloyu_oku(belge, "boss_gucleri", metin_ekle(veri.boss_gucleri));
    tabloyu_oku(belge, "yildiz_gucleri", [&veri](const std::string& anahtar, const motor::Variant& girdi) {
        const motor::Array liste = girdi.as_array();
        if (!girdi.is_array() || liste.size() != 3)
            return false;
        // Collected apart and stored at the end: if the third text is empty, the unit is left out
        // entirely rather than kept with two.
        std::array<std::string, 3> metinler;
        for (std::size_t i = 0; i < 3; ++i) {
            if (!dolu_metin_mi(liste[i]))
                return false;
            metinler[i] = liste[i].as_string();
        }
        veri.yildiz_gucleri[anahtar] = std::move(metinler);
        return true;
    });
    return veri;
}

} // namespace

BirlikAnsiklopedisiVerisi birlik_ansiklopedisi_verisini_coz(std::string_view metin)
{
    const auto belge = icerik_metnini_coz(metin, BirlikAnsiklopedisiVerisi::KAYNAK);
    return belge ? belgeden_oku(*belge) : BirlikAnsiklopedisiVerisi();
}

const BirlikAnsiklopedisiVerisi& birlik_ansiklopedisi_verisi()
{
    // Filled on the first call and kept for the rest of the run. A failed read is kept too, as
    // empty tables, and is not tried again.
    static const BirlikAnsiklopedisiVerisi veri = [] {
        const auto belge = icerik_dosyasini_oku(BirlikAnsiklopedisiVerisi::KAYNAK);
        return belge ? belgeden_oku(*belge) : BirlikAnsiklopedisiVerisi();
    }();
    return veri;
}

} // namespace oyun
