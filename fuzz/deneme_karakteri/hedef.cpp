// The trial launcher's per-character profile from a check-in reply's data and the existing file's bytes
// (split at the first NUL byte; no NUL: no file). A refused reply writes nothing; a file that is no JSON
// object is never changed; a written file reads back as an object with the character's race and id and every
// key the trial does not set as it was.
#include "cevrimici/deneme_karakteri.hpp"
#include "hedef_ortami.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <cstdint>
#include <set>
#include <string>

namespace {

// Keys the trial may overwrite, left out of the comparison at the end. A key the trial newly sets
// must be added here, or an old file holding another value for it fails the check.
const std::set<std::string> DENEME_ANAHTARLARI = {
    "aktif_oyuncu_irki",     "sunucu_deneme_karakteri",      "sunucu_deneme_dunyasi",
    "profil_secili_dil",     "oyuncu_teknoloji_puani",       "klan_bagis_puani",
    "ortak_asker_parcasi",   "ortak_komutan_parcasi",        "giris_odulu_gun_sayisi",
    "giris_odulu_alinan_gunler", "giris_odulu_son_giris_tarihi", "giris_odulu_secilen_komutan",
    "asker_gelisimleri"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    const fuzz::GeciciKlasor& klasor = fuzz::gecici_klasor();
    klasor.temizle();
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    // The first NUL ends the reply: `{}`, NUL, `[1]` means reply `{}` and an old file `[1]`. A NUL
    // as the last byte means an empty file, which is not the same as no file.
    const std::size_t ayrac = bayt.find('\0');
    const std::string_view yanit = bayt.substr(0, ayrac);
    // The test for npos must come first, since npos + 1 wraps to 0 and would pass the whole input
    // off as the old file.
    const std::optional<std::string_view> eski =
        ayrac == std::string_view::npos ? std::nullopt : std::optional<std::string_view>(bayt.substr(ayrac + 1));

    // A reply that doesn't parse becomes an empty object, so race and id are not found and the run
    // takes the refusal branch.
    const motor::Dictionary giris = motor::json::parse_object(yanit).value_or(motor::Dictionary());
    // Must stay a named local: `irk` and `kimlik` point into it until the end of the run.
    const motor::Dictionary karakter = giris.get_dictionary("character");
    const motor::Variant* irk = karakter.find("race");
    const motor::Variant* kimlik = karakter.find("id");
    const bool irk_iyi = irk && irk->is_string() && oyun::deneme_irki_gecerli(irk->as_string_view());
    const bool kimlik_iyi =
        kimlik && kimlik->is_string() && oyun::deneme_karakter_kimligi_gecerli(kimlik->as_string_view());
    // Only an id that passed the check shapes the file name; otherwise "x" stands in, so arbitrary
    // input bytes never form a path and there is still a file to compare after the refusal.
    const std::string yol =
        klasor / oyun::deneme_kaydi_adi(kimlik_iyi ? kimlik->as_string_view() : std::string_view("x"));
    if (eski)
        fuzz::dosyaya_yaz(yol, std::string(*eski));
    // No old file counts as an empty object and is accepted; a file that doesn't parse as an
    // object gives nullopt and must be refused.
    const std::optional<motor::Dictionary> eski_nesne =
        eski ? motor::json::parse_object(*eski) : std::optional<motor::Dictionary>(motor::Dictionary());

    const oyun::DenemeKaydi sonuc = oyun::deneme_kaydini_yaz(giris, "dunya-1", klasor.yol());
    if (!irk_iyi || !kimlik_iyi || !eski_nesne) {
        FUZZ_GEREKLI(!sonuc.hata.empty(), "geçersiz yanıt ya da kayıt kabul edildi");
        // Covers both cases: an old file keeps its exact bytes, and where there was none, none may
        // appear.
        FUZZ_GEREKLI(motor::fs::read_file(yol) == (eski ? std::optional<std::string>(*eski) : std::nullopt),
                     "reddedilen denemede kayıt değişti");
        return 0;
    }
    FUZZ_GEREKLI(sonuc.hata.empty(), "geçerli yanıt ve kayıt yazılamadı");
    // A missing file reads as empty text, which is no JSON object, so the next check reports it.
    const std::optional<motor::Dictionary> yeni = motor::json::parse_object(motor::fs::read_file(yol).value_or(""));
    FUZZ_GEREKLI(yeni.has_value(), "yazılan kayıt JSON nesnesi değil");
    FUZZ_GEREKLI(yeni->get_string("aktif_oyuncu_irki") == irk->as_string_view(), "ırk yazılmadı");
    FUZZ_GEREKLI(yeni->get_string("sunucu_deneme_karakteri") == kimlik->as_string_view(), "kimlik yazılmadı");
    // A missing counter comes back as an empty Variant, which is no integer, so this catches
    // dropped keys as well as reals.
    for (const char* sayi : {"oyuncu_teknoloji_puani", "klan_bagis_puani", "ortak_asker_parcasi",
                             "ortak_komutan_parcasi", "giris_odulu_gun_sayisi"})
        FUZZ_GEREKLI(yeni->get(sayi, motor::Variant()).is_int(), "sayı tam sayı yazılmadı");
    // Dereferencing is valid because the refusal branch has returned for nullopt; with no old file
    // the loop has nothing to visit.
    for (const auto& [anahtar, deger] : *eski_nesne) {
        if (!anahtar.is_string() || DENEME_ANAHTARLARI.count(anahtar.as_string()))
            continue;
        const motor::Variant* kalan = yeni->find(anahtar.as_string_view());
        // The null test catches a dropped key, and comparing the written JSON covers nested values
        // whole.
        FUZZ_GEREKLI(kalan && motor::json::write(*kalan) == motor::json::write(deger), "başka bir anahtar değişti");
    }
    return 0;
}
