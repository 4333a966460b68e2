// SavasOdulServisi: the chapter-boss reward table and the arena's result booking and ranking.
#include "gelisim/SavasOdulServisi.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace oyun {

namespace {

// The text of an id as the rows keep it: a text as it is, a number in decimal, anything else empty.
std::string kimlik_metni(const motor::Variant& v)
{
    if (v.is_string())
        return v.as_string();
    // An id given as the number 12 becomes the text "12", so numeric and text ids can be compared
    // and used as row keys alike.
    if (v.is_number())
        return v.to_display_string();
    // The empty text marks an unusable id, and arena_sonucu refuses a match that has one.
    return {};
}

// Starts a zeroed row for a new player or takes the saved one, then refreshes name, completed
// level and group from oyuncu; points and counts of an existing row are kept.
motor::Dictionary arena_satiri(motor::Dictionary& kayitlar, const std::string& kimlik,
                               const motor::Dictionary& oyuncu)
{
    const motor::Variant* eski = kayitlar.find(kimlik);
    motor::Dictionary satir =
        eski && eski->is_dictionary()
            ? eski->as_dictionary()
            : motor::Dictionary{{"puan", 0}, {"galibiyet", 0}, {"yenilgi", 0}, {"beraberlik", 0}};
    satir.set("id", kimlik);
    satir.set("ad", oyuncu.get_string("ad", kimlik));
    satir.set("tamamlanan_bolum", oyuncu.get_int("tamamlanan_bolum"));
    satir.set("arena_grubu", oyuncu.get_int("arena_grubu"));
    kayitlar.set(kimlik, satir);
    return satir;
}

void ekle(motor::Dictionary& satir, std::string_view alan, std::int64_t miktar)
{
    satir.set(alan, satir.get_int(alan) + miktar);
}

} // namespace

motor::Dictionary SavasOdulServisi::boss_odulu(const std::string& boss_turu, motor::Array& ilk_zaferler)
{
    // An unknown kind leaves before ilk_zaferler is touched, so the list gains only kinds from
    // BOSSLAR here.
    if (std::find(BOSSLAR.begin(), BOSSLAR.end(), boss_turu) == BOSSLAR.end())
        return {};
    // The list is the memory of first wins: the same boss pays 10000 technology once, then 15
    // shards on each later call with that list.
    if (!ilk_zaferler.has(boss_turu)) {
        ilk_zaferler.push_back(boss_turu);
        return motor::Dictionary{{"teknoloji", 10000}, {"asker_parcasi", 0}, {"ilk", true}};
    }
    return motor::Dictionary{{"teknoloji", 0}, {"asker_parcasi", 15}, {"ilk", false}};
}

motor::Dictionary SavasOdulServisi::arena_sonucu(motor::Dictionary& kayitlar,
                                                 const motor::Dictionary& saldiran,
                                                 const motor::Dictionary& savunan, const std::string& sonuc)
{
    // Both refusals come before arena_satiri, which writes to kayitlar, so a refused match changes
    // no row.
    if (sonuc != "galibiyet" && sonuc != "yenilgi" && sonuc != "berabere")
        return {};
    const std::string saldiran_id = kimlik_metni(saldiran.get("id"));
    const std::string savunan_id = kimlik_metni(savunan.get("id"));
    if (saldiran_id.empty() || savunan_id.empty() || saldiran_id == savunan_id)
        return {};

    motor::Dictionary sol = arena_satiri(kayitlar, saldiran_id, saldiran);
    motor::Dictionary sag = arena_satiri(kayitlar, savunan_id, savunan);
    // A draw counts as the defender's win.
    const bool saldiran_kazandi = sonuc == "galibiyet";
    motor::Dictionary& kazanan = saldiran_kazandi ? sol : sag;
    motor::Dictionary& kaybeden = saldiran_kazandi ? sag : sol;
    // In a draw the defender gains 2 points and a win, the attacker a loss, and both a draw as
    // well; the three counts can therefore add up to more than the matches played.
    ekle(kazanan, "puan", 2);
    ekle(kazanan, "galibiyet", 1);
    ekle(kaybeden, "yenilgi", 1);
    if (sonuc == "berabere") {
        ekle(sol, "beraberlik", 1);
        ekle(sag, "beraberlik", 1);
    }
    // A draw pays the attacker as a loss does: 250 technology and 0 points.
    return motor::Dictionary{{"teknoloji", saldiran_kazandi ? 500 : 250}, {"puan", saldiran_kazandi ? 2 : 0}};
}

motor::Array SavasOdulServisi::arena_siralamasi(const motor::Dictionary& kayitlar, int grup)
{
    struct Satir
    {
        std::int64_t puan, bolum;
        std::string sira_id;
        motor::Dictionary kayit;
    };
    std::vector<Satir> satirlar;
    for (const auto& [anahtar, deger] : kayitlar) {
        if (!deger.is_dictionary())
            continue;
        const motor::Dictionary kayit = deger.as_dictionary();
        if (kayit.get_int("arena_grubu") != grup)
            continue;
        const motor::Variant* sira = kayit.find("sort_id");
        satirlar.push_back({kayit.get_int("puan"), kayit.get_int("tamamlanan_bolum"),
                            kimlik_metni(sira ? *sira : kayit.get("id")), kayit.duplicate(true)});
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const Satir& a, const Satir& b) {
        if (a.puan != b.puan)
            return a.puan > b.puan;
        if (a.bolum != b.bolum)
            return a.bolum > b.bolum;
        // Ids compare as text, so "10" comes before "9"; rows equal in all three keys keep their
        // order from kayitlar, since the sort is stable.
        return a.sira_id < b.sira_id;
    });
    motor::Array sonuc;
    for (Satir& s : satirlar)
        sonuc.push_back(std::move(s.kayit));
    return sonuc;
}

} // namespace oyun
