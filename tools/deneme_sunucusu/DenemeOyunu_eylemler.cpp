// The stand-in game's command actions: progression (technologies, army, login gift, profile, name,
// tutorials, quick-complete) and the mode entries that open a battle, each moving the state's view.
#include "DenemeOyunu.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace deneme_sunucusu {

namespace {

using nlohmann::json;

// Ties a race to its roster. Positions carry meaning: 0 and 1 are soldiers, 2 to 4 commanders, and
// birlik_sirasi, yeni_profil and the shard transfer all rely on that split.
struct IrkOrdusu
{
    std::string_view irk;
    std::array<std::string_view, 5> birlikler; // two soldiers, then three commanders
};

// Unit ids have to be unique across all races, because yeni_profil puts them into one flat object
// where a repeated id would overwrite the earlier entry.
constexpr std::array<IrkOrdusu, 4> ORDULAR = {{
    {"ork", {"ork_milisi", "ork_okcu", "zirhli_ork", "atli_ork", "tecrubeli_ork"}},
    {"elf", {"mizrakli_elf", "okcu_elf", "yasli_agac", "elf_aurasi", "karanlik_elf"}},
    {"nekromans", {"iskelet_savasci", "iskelet_okcu", "olu_saman", "ruh_emici", "dehset_lordu"}},
    {"iblis", {"kor_iblisi", "kan_pencesi", "kul_aticisi", "gunah_tasiyicisi", "azap_lordu"}},
}};

// A personal technology and the highest level that can be bought for it.
struct Teknoloji
{
    std::string_view anahtar;
    int en_cok;
};

// The accepted names for the "technology" action. kisisel_maliyet picks its price rule by name, so
// a new entry falls into the 10000 step unless it gets a rule of its own there.
constexpr std::array<Teknoloji, 6> KISISEL = {{{"can", 40},
                                               {"hasar", 40},
                                               {"zirh", 40},
                                               {"devriye_odul", 40},
                                               {"baslangic_enerjisi", 5},
                                               {"tur_basi_enerji", 5}}};
// Names only: the "clan_technology" action uses this list for its name check and yeni_profil to
// create the levels.
constexpr std::array<std::string_view, 10> KLAN = {"uye_kapasitesi",        "casusluk",
                                                   "tekno_maliyet_azaltma", "tekno_sure_azaltma",
                                                   "klan_savunma_gucu",     "klan_savunma_saldirisi",
                                                   "klan_hucum_saldirisi",  "klan_hucum_savunmasi",
                                                   "max_enerji_kullanimi",  "klan_baslangic_enerjisi"};

// Enough for a few first steps: one level each of "can" and "hasar" at 1000 and one of
// "devriye_odul" at 500 use it up exactly. A first energy level costs 10000 and is out of reach.
constexpr std::int64_t BASLANGIC_TEKNOLOJI_PUANI = 2500;

Ret ret(int durum, std::string kod)
{
    return Ret{durum, std::move(kod)};
}

// Whole numbers are stored as reals, as a server whose numbers pass through a float type sends them.
json gercek(std::int64_t n)
{
    return static_cast<double>(n);
}

std::int64_t tam(const json& j, std::int64_t varsayilan = 0)
{
    // Rounds down and replaces any non-number by the fallback, so a level or balance absent from
    // the profile reads as 0 unless the caller asks for another value.
    return j.is_number() ? static_cast<std::int64_t>(std::floor(j.get<double>())) : varsayilan;
}

std::string metin_arg(const json& a, std::size_t i)
{
    // Anything but a text at that position becomes "", which fails the name checks of the actions
    // in the same way as a missing argument.
    return i < a.size() && a[i].is_string() ? a[i].get<std::string>() : std::string();
}

// Keeps "no number given" apart from 0, so each action picks its own fallback: "sweep" takes 1,
// while "story" takes 0 and thereby refuses the request.
std::optional<std::int64_t> sayi_arg(const json& a, std::size_t i)
{
    if (i < a.size() && a[i].is_number())
        return tam(a[i]);
    return std::nullopt;
}

// The unit's roster index in the character's race, or -1.
int birlik_sirasi(const Karakter& k, const std::string& birlik)
{
    // Only the roster of the character's own race is searched, so another race's unit gives -1
    // just like an unknown name. Callers rely on this: "< 0" rejects both, and "< 2" rejects
    // soldiers as well.
    for (const IrkOrdusu& o : ORDULAR)
        if (o.irk == k.irk)
            for (std::size_t i = 0; i < o.birlikler.size(); ++i)
                if (o.birlikler[i] == birlik)
                    return static_cast<int>(i);
    return -1;
}

// Price of the next level, given the current one. At level 0 "can" costs 1000 and at level 39 it
// costs 40000; "devriye_odul" runs from 500 to 10250; the two energy technologies go from 10000 up
// to 50000 for the fifth level.
std::int64_t kisisel_maliyet(const std::string& tekno, std::int64_t seviye)
{
    if (tekno == "can" || tekno == "hasar" || tekno == "zirh")
        return (seviye + 1) * 1000;
    if (tekno == "devriye_odul")
        return 500 + seviye * 250;
    return (seviye + 1) * 10000;
}

// Names of 3 to 20 code points of letters, digits, blanks, "_" and "-" (every non-ASCII code point counts
// as a letter).
bool ad_gecerli(const std::string& ad)
{
    std::size_t uzunluk = 0;
    // Read as unsigned char because std::isalnum is undefined for negative values, which bytes of
    // non-ASCII letters can have where char is signed.
    for (unsigned char c : ad) {
        // UTF-8 continuation bytes are skipped, so length is counted in code points: "Yürek" has
        // six bytes but counts as 5.
        if ((c & 0xc0) == 0x80)
            continue;
        ++uzunluk;
        if (c < 0x80 && !std::isalnum(c) && c != ' ' && c != '_' && c != '-')
            return false;
    }
    // The length test comes first and keeps front() and back() from being called on an empty text.
    // A blank is allowed inside the name but not at either end.
    return uzunluk >= 3 && uzunluk <= 20 && ad.front() != ' ' && ad.back() != ' ';
}

} // namespace

// Shared entry of all battle modes: the properties tell the modes apart, the rest of the record
// starts the same. Returns an error or, on success, nullopt, which callers pass on or test before
// continuing.
EylemSonucu savas_ac(Karakter& k, json ozellikler)
{
    // Only an active battle blocks a new one; a record with another status is simply replaced.
    // Emptiness is tested first because value() throws on null.
    if (!k.savas.empty() && k.savas.value("status", "") == "active")
        return ret(409, "battle_active");
    k.savas = {{"status", "active"},
               {"properties", std::move(ozellikler)},
               {"group", false},
               {"duel", false},
               {"round", 1},
               {"units", json::array()},
               {"frames", json::array()},
               {"report", json::object()},
               {"title", ""}};
    // Runs after the record is reset, since it works on the character whose k.savas was just
    // filled; called earlier, its results would be overwritten.
    savas_senaryosu_kur(k);
    k.gorunum = "battle";
    k.gorunum_argumanlari = json::array();
    return std::nullopt;
}

// Builds the starting profile. The race goes only into "aktif_oyuncu_irki"; the progress table is
// the same for all races.
json DenemeOyunu::yeni_profil(const std::string& irk)
{
    json gelisim = json::object();
    // Covers the units of all four races. Soldiers, at index 0 and 1, begin with one star and
    // commanders with none.
    for (const IrkOrdusu& o : ORDULAR)
        for (std::size_t i = 0; i < o.birlikler.size(); ++i)
            gelisim[std::string(o.birlikler[i])] = {
                {"parca", 0.0}, {"ruh", 0.0}, {"yildiz", gercek(i <= 1 ? 1 : 0)}};
    json kisisel = json::object();
    for (const Teknoloji& t : KISISEL)
        kisisel[std::string(t.anahtar)] = 0.0;
    json klan = json::object();
    for (std::string_view t : KLAN)
        klan[std::string(t)] = 0.0;
    // The starting values fix what is open at first: story chapter 1 and login day 1 can be used,
    // while "sweep" and "patrol" wait for completed chapters. Members read by the actions below
    // must keep these exact names, since a misspelt one would read as null and count as 0.
    return json{{"aktif_oyuncu_irki", irk},
                {"profil_avatar_askeri", ""},
                {"profil_secili_dil", "Türkçe"},
                {"en_yuksek_acik_bolum", 1.0},
                {"en_yuksek_tamamlanan_bolum", 0.0},
                {"en_yuksek_kazanilan_devriye", 0.0},
                {"asi_komutan_ilerlemeleri", json::object()},
                {"oyuncu_teknoloji_puani", gercek(BASLANGIC_TEKNOLOJI_PUANI)},
                {"klan_bagis_puani", 0.0},
                {"gunluk_hak_tarihi", "2026-01-01"},
                {"gunluk_boss_zafer_sayisi", 0.0},
                {"gunluk_devriye_zafer_sayisi", 0.0},
                {"gunluk_hikaye_tekrar_odul_sayisi", 0.0},
                {"gunluk_asi_deneme_sayisi", 0.0},
                {"kizilkan_ilk_zaferler", json::array()},
                {"arena_siralama_kayitlari", json::object()},
                {"hikaye_ilk_odulu_alinan_bolumler", json::array()},
                {"ortak_asker_parcasi", 40.0},
                {"ortak_komutan_parcasi", 0.0},
                {"asker_gelisimleri", gelisim},
                {"odulu_alinan_kale_savaslari", json::array()},
                {"harita_kale_sahiplikleri", json::object()},
                {"giris_odulu_son_giris_tarihi", "2026-01-01"},
                {"giris_odulu_gun_sayisi", 1.0},
                {"giris_odulu_alinan_gunler", json::array()},
                {"giris_odulu_secilen_komutan", ""},
                {"temel_egitim_goruldu", false},
                {"ilk_savas_ipucu_goruldu", false},
                {"bekleyen_kale_savasi", json::object()},
                {"oyuncu_teknolojileri", kisisel},
                {"klan_teknolojileri", klan}};
}

// Fills eylemler_ with handlers that check first and change the profile afterwards, so a refused
// action leaves levels and balances as they were. A returned Ret is a refusal, nullopt a success.
void DenemeOyunu::eylemleri_ekle()
{
    eylemler_["technology"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string tekno = metin_arg(a, 0);
        auto t = std::find_if(KISISEL.begin(), KISISEL.end(),
                              [&](const Teknoloji& x) { return x.anahtar == tekno; });
        // The name has to be verified before it is used as a key, because operator[] would add an
        // unknown one to the profile.
        if (t == KISISEL.end())
            return ret(400, "invalid_technology");
        json& seviyeler = k.profil["oyuncu_teknolojileri"];
        const std::int64_t seviye = tam(seviyeler[tekno]);
        if (seviye >= t->en_cok)
            return ret(400, "technology_max_level");
        const std::int64_t puan = tam(k.profil["oyuncu_teknoloji_puani"]);
        const std::int64_t maliyet = kisisel_maliyet(tekno, seviye);
        if (puan < maliyet)
            return ret(400, "not_enough_points");
        // Points and level change together once all checks have passed. From 2500 points, "can"
        // goes to level 1 and leaves 1500; the second level costs 2000 and is refused.
        k.profil["oyuncu_teknoloji_puani"] = gercek(puan - maliyet);
        seviyeler[tekno] = gercek(seviye + 1);
        k.gorunum = "technology";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };

    eylemler_["clan_technology"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string tekno = metin_arg(a, 0);
        if (std::find(KLAN.begin(), KLAN.end(), tekno) == KLAN.end())
            return ret(400, "invalid_technology");
        // Paid from this character's own donation points and stored in his profile; the clan
        // levels in the shared world record are not touched.
        json& seviyeler = k.profil["klan_teknolojileri"];
        const std::int64_t seviye = tam(seviyeler[tekno]);
        const std::int64_t puan = tam(k.profil["klan_bagis_puani"]);
        // The step is 500 per level: 500 for the first, 1000 for the second.
        const std::int64_t maliyet = (seviye + 1) * 500;
        if (puan < maliyet)
            return ret(400, "not_enough_points");
        k.profil["klan_bagis_puani"] = gercek(puan - maliyet);
        seviyeler[tekno] = gercek(seviye + 1);
        k.gorunum = "clan_technology";
        return std::nullopt;
    };

    eylemler_["daily"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::optional<std::int64_t> gun = sayi_arg(a, 0);
        json& alinan = k.profil["giris_odulu_alinan_gunler"];
        // The empty optional is tested first, as reading its value would be undefined. Any reached
        // day not yet claimed is accepted, so days can be collected late and in any order.
        if (!gun || *gun < 1 || *gun > tam(k.profil["giris_odulu_gun_sayisi"]) ||
            std::any_of(alinan.begin(), alinan.end(), [&](const json& g) { return tam(g) == *gun; }))
            return ret(400, "daily_not_available");
        alinan.push_back(gercek(*gun));
        // The reward grows with the day: day 1 lifts the starting 40 shards to 50, and day 3 gives
        // 30.
        k.profil["ortak_asker_parcasi"] = gercek(tam(k.profil["ortak_asker_parcasi"]) + 10 * *gun);
        k.gorunum = "daily";
        return std::nullopt;
    };

    eylemler_["commander"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string birlik = metin_arg(a, 0);
        // Covers two cases at once: -1 for units that are not in the roster and 0 or 1 for
        // soldiers.
        if (birlik_sirasi(k, birlik) < 2)
            return ret(400, "invalid_commander");
        k.profil["giris_odulu_secilen_komutan"] = birlik;
        k.gorunum = "daily";
        return std::nullopt;
    };

    eylemler_["avatar"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string birlik = metin_arg(a, 0);
        // Soldiers and commanders are both allowed as a picture, so only the -1 result is refused.
        if (birlik_sirasi(k, birlik) < 0)
            return ret(400, "invalid_avatar");
        k.profil["profil_avatar_askeri"] = birlik;
        k.gorunum = "profile";
        return std::nullopt;
    };

    eylemler_["language"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string dil = metin_arg(a, 0);
        // Languages are identified by their own names, compared exactly, and stored in that form.
        if (dil != "Türkçe" && dil != "English" && dil != "العربية" && dil != "简体中文")
            return ret(400, "invalid_language");
        k.profil["profil_secili_dil"] = dil;
        k.gorunum = "profile";
        return std::nullopt;
    };

    // Shards from the shared pool of the unit's kind (soldier or commander) onto the unit.
    auto aktar = [](Karakter& k, const std::string& birlik, std::int64_t istenen) -> EylemSonucu {
        const int sira = birlik_sirasi(k, birlik);
        // An amount of 0 also stands for a missing argument of army_transfer_amount, so it is
        // refused here together with negative ones.
        if (sira < 0 || istenen < 1)
            return ret(400, "invalid_unit");
        const char* havuz = sira <= 1 ? "ortak_asker_parcasi" : "ortak_komutan_parcasi";
        const std::int64_t var = tam(k.profil[havuz]);
        if (var < 1)
            return ret(400, "not_enough_shards");
        // A request above the pool takes what is there: asking for 60 with 40 available moves 40.
        // The same amount is added to the unit and taken from the pool, so the total stays
        // constant.
        const std::int64_t miktar = std::min(var, istenen);
        json& kayit = k.profil["asker_gelisimleri"][birlik];
        kayit["parca"] = gercek(tam(kayit["parca"]) + miktar);
        k.profil[havuz] = gercek(var - miktar);
        k.gorunum = "army";
        return std::nullopt;
    };
    // `aktar` is captured by copy because the handlers stay in eylemler_ after this function and
    // its locals are gone.
    eylemler_["army_transfer"] = [aktar](Karakter& k, const json& a) {
        const bool tumu = a.size() > 1 && a[1].is_boolean() && a[1].get<bool>();
        // INT64_MAX stands for "all of it"; the minimum in `aktar` cuts it to the pool, so it
        // never enters an addition. Without the flag, one shard is moved.
        return aktar(k, metin_arg(a, 0), tumu ? INT64_MAX : 1);
    };
    eylemler_["army_transfer_amount"] = [aktar](Karakter& k, const json& a) {
        return aktar(k, metin_arg(a, 0), sayi_arg(a, 1).value_or(0));
    };

    eylemler_["army_souls"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string birlik = metin_arg(a, 0);
        if (birlik_sirasi(k, birlik) < 0)
            return ret(400, "invalid_unit");
        json& kayit = k.profil["asker_gelisimleri"][birlik];
        const std::int64_t parca = tam(kayit["parca"]);
        if (parca < 15)
            return ret(400, "not_enough_shards");
        // Fifteen shards make one soul and the remainder stays: 40 shards give 2 souls and leave
        // 10.
        kayit["ruh"] = gercek(tam(kayit["ruh"]) + parca / 15);
        kayit["parca"] = gercek(parca % 15);
        k.gorunum = "army";
        return std::nullopt;
    };

    eylemler_["army_star"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string birlik = metin_arg(a, 0);
        if (birlik_sirasi(k, birlik) < 0)
            return ret(400, "invalid_unit");
        json& kayit = k.profil["asker_gelisimleri"][birlik];
        const std::int64_t yildiz = tam(kayit["yildiz"]);
        if (yildiz >= 3)
            return ret(400, "max_star");
        // The first two stars cost 15 souls each and the third 30. A commander starting at none
        // needs 60 souls in total, a soldier starting at one needs 45.
        const std::int64_t maliyet = yildiz >= 2 ? 30 : 15;
        const std::int64_t ruh = tam(kayit["ruh"]);
        if (ruh < maliyet)
            return ret(400, "not_enough_souls");
        kayit["ruh"] = gercek(ruh - maliyet);
        kayit["yildiz"] = gercek(yildiz + 1);
        k.gorunum = "army";
        return std::nullopt;
    };

    eylemler_["sweep"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string tur = metin_arg(a, 0);
        // Kept between 1 and 10, with 1 for a missing count. A request for 25 is treated as 10 and
        // earns 50 shards, and the text shown to the player also names 10.
        const std::int64_t adet = std::clamp<std::int64_t>(sayi_arg(a, 2).value_or(1), 1, 10);
        if (tur != "hikaye" && tur != "devriye" && tur != "asi")
            return ret(400, "invalid_sweep");
        if (tam(k.profil["en_yuksek_tamamlanan_bolum"]) < 1)
            return ret(400, "nothing_to_sweep");
        // The reward goes to the soldier pool at the same rate for all three kinds.
        k.profil["ortak_asker_parcasi"] = gercek(tam(k.profil["ortak_asker_parcasi"]) + 5 * adet);
        k.gorunum = "sweep";
        k.gorunum_argumanlari = {tur, metin_arg(a, 1), std::to_string(adet) + " tekrar tamamlandı."};
        return std::nullopt;
    };

    eylemler_["tutorial"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::string tur = metin_arg(a, 0);
        if (tur.empty())
            return ret(400, "invalid_tutorial");
        // "first_battle" marks the battle hint; any other non-empty name marks the basic tutorial.
        // The view stays where it was.
        k.profil[tur == "first_battle" ? "ilk_savas_ipucu_goruldu" : "temel_egitim_goruldu"] = true;
        return std::nullopt;
    };

    eylemler_["rename"] = [this](Karakter& k, const json& a) -> EylemSonucu {
        const std::string ad = metin_arg(a, 0);
        if (!ad_gecerli(ad))
            return ret(400, "invalid_player_name");
        if (!k.savas.empty() && k.savas.value("status", "") == "active")
            return ret(409, "battle_active");
        // Names are unique per world and compared exactly. The character's own entry is left out,
        // so sending his present name again succeeds.
        for (const auto& [_, diger] : karakterler_)
            if (diger.kimlik != k.kimlik && diger.dunya == k.dunya && diger.ad == ad)
                return ret(409, "player_name_taken");
        k.ad = ad;
        k.gorunum = "profile";
        return std::nullopt;
    };

    eylemler_["story"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::int64_t bolum = sayi_arg(a, 0).value_or(0);
        // Earlier chapters stay playable, since only the upper bound depends on progress. If the
        // profile holds no number there, chapter 1 counts as open.
        if (bolum < 1 || bolum > tam(k.profil["en_yuksek_acik_bolum"], 1))
            return ret(400, "chapter_locked");
        return savas_ac(k, {{"bolum_no", gercek(bolum)}});
    };
    eylemler_["rebel"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::int64_t bolum = sayi_arg(a, 1).value_or(0);
        // The race comes first and the chapter second, unlike "story", where the chapter is the
        // first argument.
        if (metin_arg(a, 0).empty() || bolum < 1)
            return ret(400, "invalid_rebel");
        return savas_ac(k, {{"bolum_no", gercek(bolum)}, {"aktif_asi_komutan_irki", metin_arg(a, 0)}});
    };
    eylemler_["chapter_boss"] = [](Karakter& k, const json& a) -> EylemSonucu {
        // The chapter number is fixed; which boss is meant travels in "aktif_boss_turu", empty
        // when the argument is missing.
        return savas_ac(
            k, {{"bolum_no", 10.0}, {"boss_bolumu_aktif", true}, {"aktif_boss_turu", metin_arg(a, 0)}});
    };
    eylemler_["patrol"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::int64_t seviye = sayi_arg(a, 0).value_or(0);
        // Patrols open once chapter 5 is completed. The requested level goes into
        // "aktif_devriye_seviyesi", while "bolum_no" stays at 1.
        if (seviye < 1 || tam(k.profil["en_yuksek_tamamlanan_bolum"]) < 5)
            return ret(400, "patrol_locked");
        return savas_ac(k, {{"bolum_no", 1.0},
                            {"osmanli_devriyesi_aktif", true},
                            {"aktif_devriye_seviyesi", gercek(seviye)}});
    };
    eylemler_["arena_start"] = [](Karakter& k, const json& a) -> EylemSonucu {
        const std::int64_t grup = sayi_arg(a, 0).value_or(0);
        // Groups count from 1, so the fallback 0 for a missing argument is refused too.
        if (grup < 1)
            return ret(400, "invalid_arena_group");
        return savas_ac(k,
                        {{"bolum_no", 1.0}, {"arena_antrenmani_aktif", true}, {"arena_grubu", gercek(grup)}});
    };
    eylemler_["leave_battle"] = [](Karakter& k, const json&) -> EylemSonucu {
        if (k.savas.empty())
            return ret(400, "no_battle");
        // An emptied record no longer counts as active, so "rename" and the battle entries are
        // accepted again. Nothing is credited to the profile on leaving.
        k.savas = json::object();
        k.gorunum = "main";
        k.gorunum_argumanlari = json::array();
        return std::nullopt;
    };
}

} // namespace deneme_sunucusu
