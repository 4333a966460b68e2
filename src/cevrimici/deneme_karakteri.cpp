// The battle trial's checks and the per-character profile built from a server character.
#include "cevrimici/deneme_karakteri.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <algorithm>
#include <array>

namespace oyun {

namespace {

// A profile far beyond any real one is not read, so a stray huge file cannot stall the start.
constexpr std::size_t AZAMI_KAYIT_BOYUTU = 16u << 20;

// Each key has the same name in the server's wallet and in the profile, so one loop copies them
// all.
constexpr std::array<const char*, 4> CUZDAN_ANAHTARLARI = {"oyuncu_teknoloji_puani", "klan_bagis_puani",
                                                           "ortak_asker_parcasi", "ortak_komutan_parcasi"};

bool onaltilik_mi(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A server count as a whole number: reals are cut to their whole part, anything that is no number is 0.
std::int64_t tam_sayi(const motor::Variant* v)
{
    return v ? v->as_int(0) : 0;
}

// A missing or null value becomes empty text; a value that is no string is given in its display
// form.
std::string metin_degeri(const motor::Variant* v)
{
    if (!v || v->is_null())
        return {};
    return v->is_string() ? v->as_string() : v->to_display_string();
}

} // namespace

bool deneme_dunyasi_gecerli(std::string_view dunya)
{
    return dunya == "dunya-1" || dunya == "dunya-2";
}

std::optional<int> deneme_portu_coz(std::string_view metin)
{
    // At most five digits are accepted, so the sum below can't exceed 99999 or overflow an int.
    if (metin.empty() || metin.size() > 5)
        return std::nullopt;
    int port = 0;
    for (char c : metin) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Builds the number digit by digit: "8080" goes through 8, 80, 808 and 8080. Leading zeros
        // pass, so "00080" gives 80.
        port = port * 10 + (c - '0');
    }
    // Catches what the length limit lets through, such as "0" or "70000".
    if (port < 1 || port > 65535)
        return std::nullopt;
    return port;
}

bool deneme_irki_gecerli(std::string_view irk)
{
    return irk == "ork" || irk == "elf" || irk == "iblis" || irk == "nekromans";
}

bool deneme_karakter_kimligi_gecerli(std::string_view kimlik)
{
    // The fixed length and hexadecimal alphabet also keep path separators and dots out of the file
    // name built by deneme_kaydi_adi.
    return kimlik.size() == 32 && std::all_of(kimlik.begin(), kimlik.end(), onaltilik_mi);
}

std::string deneme_kaydi_adi(std::string_view karakter_kimligi)
{
    // The id is inserted unchecked, so callers must run deneme_karakter_kimligi_gecerli first, as
    // deneme_kaydini_yaz does.
    return "sunucu_karakter_" + std::string(karakter_kimligi) + ".json";
}

void deneme_profilini_doldur(motor::Dictionary& profil, const motor::Dictionary& karakter,
                             std::string_view dunya, const motor::Variant& sunucu_tarihi)
{
    profil.set("aktif_oyuncu_irki", karakter.get_string("race"));
    profil.set("sunucu_deneme_karakteri", karakter.get_string("id"));
    profil.set("sunucu_deneme_dunyasi", std::string(dunya));
    // A language already stored as text is kept; a missing or non-text one is replaced by the
    // default.
    if (const motor::Variant* dil = profil.find("profil_secili_dil"); !dil || !dil->is_string())
        profil.set("profil_secili_dil", "Türkçe");

    const motor::Dictionary cuzdan = karakter.get_dictionary("wallet");
    // A count absent from the wallet is written as 0, replacing any older value in the profile.
    for (const char* anahtar : CUZDAN_ANAHTARLARI)
        profil.set(anahtar, tam_sayi(cuzdan.find(anahtar)));

    profil.set("giris_odulu_gun_sayisi", tam_sayi(karakter.find("giris_odulu_gun_sayisi")));
    const motor::Variant* alinanlar = karakter.find("giris_odulu_alinan_gunler");
    profil.set("giris_odulu_alinan_gunler", alinanlar ? *alinanlar : motor::Variant(motor::Array()));
    profil.set("giris_odulu_son_giris_tarihi", metin_degeri(&sunucu_tarihi));

    const std::string komutan = metin_degeri(karakter.find("giris_odulu_secilen_komutan"));
    profil.set("giris_odulu_secilen_komutan", komutan);
    // With no commander chosen, the empty choice is still stored above, but the unit records stay
    // untouched.
    if (komutan.empty())
        return;
    // The chosen commander is unlocked: its record gets at least one star, the rest stay as they are.
    const motor::Variant* gelisimler = profil.find("asker_gelisimleri");
    // A missing or malformed table is replaced by an empty one, and the same goes for the
    // commander's own record below.
    motor::Dictionary tum = gelisimler && gelisimler->is_dictionary() ? gelisimler->as_dictionary()
                                                                      : motor::Dictionary();
    const motor::Variant* kayit = tum.find(komutan);
    motor::Dictionary birim = kayit && kayit->is_dictionary() ? kayit->as_dictionary() : motor::Dictionary();
    // Raises only what is below one: a missing or 0 star count becomes 1, while 3 stays 3.
    birim.set("yildiz", std::max<std::int64_t>(1, tam_sayi(birim.find("yildiz"))));
    tum.set(komutan, birim);
    profil.set("asker_gelisimleri", tum);
}

DenemeKaydi deneme_kaydini_yaz(const motor::Dictionary& giris_verisi, std::string_view dunya,
                               const std::filesystem::path& dizin)
{
    DenemeKaydi sonuc;
    const motor::Dictionary karakter = giris_verisi.get_dictionary("character");
    const motor::Variant* irk = karakter.find("race");
    if (!irk || !irk->is_string() || !deneme_irki_gecerli(irk->as_string_view())) {
        sonuc.hata = "Sunucu geçersiz ırk döndürdü.";
        return sonuc;
    }
    // The id must pass before the path is built from it; until then sonuc.yol stays empty.
    const motor::Variant* kimlik = karakter.find("id");
    if (!kimlik || !kimlik->is_string() || !deneme_karakter_kimligi_gecerli(kimlik->as_string_view())) {
        sonuc.hata = "Karakter kimliği geçersiz.";
        return sonuc;
    }
    sonuc.irk = irk->as_string();
    sonuc.yol = dizin / deneme_kaydi_adi(kimlik->as_string_view());
    sonuc.teknoloji_puani = tam_sayi(karakter.get_dictionary("wallet").find("oyuncu_teknoloji_puani"));

    motor::Dictionary profil;
    // Only a file that does not exist starts from an empty profile. One that exists but can't be
    // read or parsed ends the call here, because writing would replace the player's stored data.
    if (motor::fs::exists(sonuc.yol)) {
        std::optional<std::string> icerik = motor::fs::read_file(sonuc.yol, AZAMI_KAYIT_BOYUTU);
        std::string neden;
        std::optional<motor::Dictionary> nesne =
            icerik ? motor::json::parse_object(*icerik, &neden) : std::optional<motor::Dictionary>();
        if (!nesne) {
            motor::console_error("Deneme kaydı okunamadı: \"" + sonuc.yol.string() + "\"" +
                                 (neden.empty() ? std::string() : " (" + neden + ")"));
            sonuc.hata = "Deneme kaydı okunamadı; üzerine yazılmadı.";
            return sonuc;
        }
        profil = *nesne;
    }
    // A missing date becomes null, which metin_degeri stores as empty text.
    const motor::Variant tarih = giris_verisi.get("server_date", motor::Variant());
    deneme_profilini_doldur(profil, karakter, dunya, tarih);

    // The path, race and points are already filled in when a write fails, so callers must test
    // hata to learn whether the file was saved.
    switch (motor::fs::write_atomic_staged(sonuc.yol, motor::json::write(profil, motor::json::Indent::Tab))) {
    case motor::fs::AtomicWrite::ok:
        break;
    case motor::fs::AtomicWrite::temp_failed:
        sonuc.hata = "Ayrı deneme kaydı oluşturulamadı.";
        break;
    case motor::fs::AtomicWrite::rename_failed:
        sonuc.hata = "Deneme kaydı saklanamadı.";
        break;
    }
    return sonuc;
}

} // namespace oyun
