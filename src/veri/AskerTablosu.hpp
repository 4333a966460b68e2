// The unit stat table as plain data and plain functions: unit types, stats by star and level, names, costs.
#pragma once

#include "motor/variant.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace oyun {

// Every unit type that a table below lists, grouped; the order is the order of ASKER_TURU_ANAHTARLARI and of
// each group's stat table. Bilinmeyen stands for any other key.
enum class AskerTuru : std::uint8_t {
    // race units
    ork_milisi,
    ork_okcu,
    zirhli_ork,
    atli_ork,
    tecrubeli_ork,
    mizrakli_elf,
    okcu_elf,
    yasli_agac,
    karanlik_elf,
    iskelet_savasci,
    iskelet_okcu,
    olu_saman,
    ruh_emici,
    dehset_lordu,
    kor_iblisi,
    kan_pencesi,
    kul_aticisi,
    gunah_tasiyicisi,
    azap_lordu,
    // osmanli units
    azap,
    okcu,
    akinci,
    tokatci,
    atli_okcu,
    // chapter bosses
    kizilkan_azap,
    kizilkan_okcu,
    kizilkan_akinci,
    kizilkan_tokatci,
    kizilkan_atli_okcu,
    // map bosses and the units they summon
    kizilkan_goril,
    kucuk_maymun,
    kizilkan_karinca,
    kizilkan_domuz,
    kizilkan_aslan,
    kizilkan_kobra_yilani,
    kucuk_kobra,
    // monthly raiders
    ingiliz_okcusu,
    viking_savasci,
    fransiz_atlisi,
    // named and priced, but never on the board: spent as an aura, so it has no stats of its own
    elf_aurasi,
    Bilinmeyen,
};

inline constexpr std::size_t ASKER_TURU_SAYISI = static_cast<std::size_t>(AskerTuru::Bilinmeyen);

enum class AskerGrubu : std::uint8_t { Irk, Osmanli, BolumBossu, HaritaBossu, Baskinci, Yok };

inline constexpr std::array<std::string_view, ASKER_TURU_SAYISI> ASKER_TURU_ANAHTARLARI = {
    "ork_milisi",    "ork_okcu",         "zirhli_ork",       "atli_ork",           "tecrubeli_ork",
    "mizrakli_elf",  "okcu_elf",         "yasli_agac",       "karanlik_elf",       "iskelet_savasci",
    "iskelet_okcu",  "olu_saman",        "ruh_emici",        "dehset_lordu",       "kor_iblisi",
    "kan_pencesi",   "kul_aticisi",      "gunah_tasiyicisi", "azap_lordu",         "azap",
    "okcu",          "akinci",           "tokatci",          "atli_okcu",          "kizilkan_azap",
    "kizilkan_okcu", "kizilkan_akinci",  "kizilkan_tokatci", "kizilkan_atli_okcu", "kizilkan_goril",
    "kucuk_maymun",  "kizilkan_karinca", "kizilkan_domuz",   "kizilkan_aslan",     "kizilkan_kobra_yilani",
    "kucuk_kobra",   "ingiliz_okcusu",   "viking_savasci",   "fransiz_atlisi",     "elf_aurasi",
};

constexpr std::string_view asker_turu_anahtari(AskerTuru tur)
{
    return tur == AskerTuru::Bilinmeyen ? std::string_view{}
                                        : ASKER_TURU_ANAHTARLARI[static_cast<std::size_t>(tur)];
}

// The type of a key: one hash and one comparison, so the spawn can afford it every time.
AskerTuru asker_turu_bul(std::string_view anahtar);

constexpr AskerGrubu asker_grubu(AskerTuru tur)
{
    if (tur < AskerTuru::azap)
        return AskerGrubu::Irk;
    if (tur < AskerTuru::kizilkan_azap)
        return AskerGrubu::Osmanli;
    if (tur < AskerTuru::kizilkan_goril)
        return AskerGrubu::BolumBossu;
    if (tur < AskerTuru::ingiliz_okcusu)
        return AskerGrubu::HaritaBossu;
    if (tur < AskerTuru::elf_aurasi)
        return AskerGrubu::Baskinci;
    return AskerGrubu::Yok;
}

// The typed stat record. The keys beyond the first seven exist only for the units the table gives them to,
// and the dictionary form carries them only there; the typed form always holds them (false / 0 elsewhere).
struct AskerIstatistigi
{
    std::string_view ikon = "\u2753"; // ❓
    int can = 1;
    int hasar = 1;
    int zirh = 0;
    int menzil = 1;
    int hareket = 1;
    int karsi_saldiri = 0;
    bool atli_ilk_saldiri = false; // with ilk_saldiri_menzili: akinci and kizilkan_akinci only
    int ilk_saldiri_menzili = 0;
    bool baskin_anahtarlari = false; // the record carries zirh_yok_sayar and kaos_hasar (raider lookups)
    bool zirh_yok_sayar = false;
    int kaos_hasar = 0;

    // The record with the keys the table gives this unit, built anew on every call.
    motor::Dictionary sozluk() const;
    bool operator==(const AskerIstatistigi&) const = default;
};

// ---- Stat tables ----

// Race and osmanli units: each array holds the values at 1, 2 and 3 stars.
struct YildizliSatir
{
    AskerTuru tur;
    std::string_view ikon;
    std::array<int, 3> can, hasar, zirh, menzil, hareket, karsi_saldiri;
    std::array<int, 3> ilk_saldiri_menzili; // all 0: no mounted first strike
};

// clang-format off
inline constexpr std::array<YildizliSatir, 24> YILDIZLI_ASKERLER = {{
    // key, icon, can, hasar, zirh, menzil,
    //     hareket, karsi_saldiri, ilk_saldiri_menzili
    {AskerTuru::ork_milisi, "\U0001F479", {20, 40, 95}, {4, 6, 12}, {2, 3, 6}, {1, 1, 1},
        {1, 1, 1}, {3, 7, 13}, {}},
    {AskerTuru::ork_okcu, "\U0001F3F9", {14, 32, 60}, {4, 6, 10}, {1, 3, 5}, {2, 2, 2},
        {1, 1, 1}, {2, 5, 9}, {}},
    {AskerTuru::zirhli_ork, "\U0001F6E1\uFE0F", {200, 400, 600}, {6, 12, 18}, {25, 50, 75}, {1, 1, 1},
        {1, 1, 1}, {10, 20, 30}, {}},
    {AskerTuru::atli_ork, "\U0001F417", {120, 240, 360}, {40, 80, 120}, {10, 20, 30}, {1, 1, 1},
        {2, 3, 3}, {10, 20, 30}, {}},
    {AskerTuru::tecrubeli_ork, "\U0001FA93", {250, 500, 750}, {125, 175, 225}, {60, 90, 120}, {1, 1, 1},
        {1, 1, 1}, {10, 20, 30}, {}},
    {AskerTuru::mizrakli_elf, "\U0001F9DD", {35, 70, 105}, {3, 4, 6}, {0, 1, 3}, {2, 2, 2},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::okcu_elf, "\U0001F3F9", {20, 40, 60}, {6, 8, 10}, {0, 1, 2}, {4, 4, 5},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::yasli_agac, "\U0001F333", {300, 600, 900}, {25, 50, 75}, {25, 40, 70}, {5, 5, 5},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::karanlik_elf, "\U0001F311", {100, 200, 300}, {100, 200, 300}, {20, 40, 60}, {5, 5, 5},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::iskelet_savasci, "\U0001F480", {10, 20, 40}, {3, 5, 10}, {3, 6, 10}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::iskelet_okcu, "\U0001F3F9", {10, 20, 30}, {3, 5, 9}, {3, 6, 9}, {3, 3, 3},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::olu_saman, "\u2620\uFE0F", {100, 250, 400}, {20, 35, 50}, {15, 25, 35}, {4, 4, 4},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::ruh_emici, "\U0001F56F\uFE0F", {500, 1000, 1500}, {20, 30, 40}, {5, 10, 15}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::dehset_lordu, "\U0001F608", {150, 300, 600}, {50, 100, 200}, {30, 60, 90}, {4, 4, 4},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::kor_iblisi, "\U0001F525", {55, 110, 190}, {5, 9, 15}, {2, 4, 7}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::kan_pencesi, "\U0001FA78", {80, 160, 260}, {10, 19, 30}, {2, 5, 8}, {1, 1, 1},
        {2, 2, 3}, {0, 0, 0}, {}},
    {AskerTuru::kul_aticisi, "\U0001F30B", {60, 120, 200}, {8, 15, 25}, {2, 4, 7}, {3, 3, 4},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::gunah_tasiyicisi, "\u26D3\uFE0F", {170, 320, 520}, {10, 18, 30}, {12, 22, 35}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::azap_lordu, "\U0001F479", {260, 480, 800}, {35, 60, 95}, {10, 20, 35}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::azap, "\u2694\uFE0F", {25, 45, 100}, {3, 5, 10}, {0, 1, 3}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::okcu, "\U0001F3F9", {10, 22, 35}, {4, 6, 7}, {0, 0, 0}, {2, 2, 2},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::akinci, "\U0001F40E", {70, 120, 200}, {14, 25, 40}, {0, 2, 4}, {1, 1, 1},
        {3, 3, 3}, {0, 0, 0}, {2, 2, 3}},
    {AskerTuru::tokatci, "\u270B", {600, 1200, 1800}, {70, 140, 210}, {0, 0, 0}, {1, 1, 1},
        {1, 1, 1}, {0, 0, 0}, {}},
    {AskerTuru::atli_okcu, "\U0001F3F9", {200, 400, 600}, {80, 160, 240}, {15, 30, 45}, {3, 3, 4},
        {3, 3, 3}, {0, 0, 0}, {}},
}};
// clang-format on

// Chapter bosses: the same values at every star.
struct SabitSatir
{
    AskerTuru tur;
    std::string_view ikon;
    int can, hasar, zirh, menzil, hareket, karsi_saldiri;
    int ilk_saldiri_menzili; // 0: no mounted first strike
};

inline constexpr std::array<SabitSatir, 5> BOLUM_BOSSLARI = {{
    {AskerTuru::kizilkan_azap, "\U0001FA78", 300, 20, 0, 1, 1, 0, 0},
    {AskerTuru::kizilkan_okcu, "\U0001FA78", 200, 20, 5, 12, 1, 0, 0},
    {AskerTuru::kizilkan_akinci, "\U0001F40E", 400, 60, 6, 1, 3, 0, 3},
    {AskerTuru::kizilkan_tokatci, "\U0001FA78", 3500, 250, 10, 1, 1, 0, 0},
    {AskerTuru::kizilkan_atli_okcu, "\U0001FA78", 2000, 350, 80, 7, 3, 0, 0},
}};

// A map-boss stat: a fixed value (no map-boss factor), compound growth of a base then the factor, or n times
// the level then the factor.
struct SeviyeliDeger
{
    enum class Bicim : std::uint8_t { Sabit, Buyume, SeviyeKati };
    Bicim bicim;
    int taban;
    double artis_orani = 0.0;
};

struct HaritaBossSatiri
{
    AskerTuru tur;
    std::string_view ikon;
    SeviyeliDeger can, hasar, zirh;
    int menzil, hareket, karsi_saldiri;
};

namespace detail {
constexpr SeviyeliDeger sabit(int v)
{
    return {SeviyeliDeger::Bicim::Sabit, v};
}
constexpr SeviyeliDeger buyume(int taban, double oran)
{
    return {SeviyeliDeger::Bicim::Buyume, taban, oran};
}
constexpr SeviyeliDeger seviye_kati(int n)
{
    return {SeviyeliDeger::Bicim::SeviyeKati, n};
}
} // namespace detail

inline constexpr std::array<HaritaBossSatiri, 7> HARITA_BOSSLARI = {{
    {AskerTuru::kizilkan_goril, "\U0001F98D", detail::buyume(3000, 0.35), detail::buyume(25, 0.35),
     detail::sabit(0), 1, 1, 0},
    {AskerTuru::kucuk_maymun, "\U0001F412", detail::buyume(50, 0.35), detail::buyume(10, 0.35),
     detail::sabit(0), 3, 1, 0},
    {AskerTuru::kizilkan_karinca, "\U0001F41C", detail::seviye_kati(100), detail::seviye_kati(15),
     detail::seviye_kati(5), 2, 1, 0},
    {AskerTuru::kizilkan_domuz, "\U0001F417", detail::buyume(1000, 0.4), detail::buyume(10, 0.4),
     detail::buyume(20, 0.4), 1, 2, 0},
    {AskerTuru::kizilkan_aslan, "\U0001F981", detail::buyume(500, 0.4), detail::buyume(20, 0.4),
     detail::buyume(8, 0.4), 1, 1, 0},
    {AskerTuru::kizilkan_kobra_yilani, "\U0001F40D", detail::buyume(1500, 0.3), detail::buyume(20, 0.3),
     detail::buyume(5, 0.3), 5, 0, 0},
    {AskerTuru::kucuk_kobra, "\U0001F40D", detail::buyume(100, 0.3), detail::buyume(10, 0.3),
     detail::buyume(2, 0.3), 3, 1, 0},
}};

// Raiders: level-1 bases of health, damage and armour, and the fixed keys.
struct BaskinciSatiri
{
    AskerTuru tur;
    std::string_view ikon;
    int can, hasar, zirh; // at level 1
    int menzil, hareket;
    bool zirh_yok_sayar;
    bool kaos; // chaos damage 5 + 2 x (level - 1)
};

inline constexpr std::array<BaskinciSatiri, 3> BASKINCILAR = {{
    {AskerTuru::ingiliz_okcusu, "\U0001F3F9", 35, 5, 1, 7, 1, true, false},
    {AskerTuru::viking_savasci, "\U0001FA93", 60, 10, 3, 1, 1, false, false},
    {AskerTuru::fransiz_atlisi, "\U0001F40E", 130, 16, 5, 1, 4, false, true},
}};

// ---- Names and costs ----

// Short name for the battle HUD's energy line (empty: the display name) and energy cost. Display names are
// Dil's unit-name table (BIRLIK_ADLARI).
struct AskerKatalogSatiri
{
    std::string_view kisa_ad;
    bool kisa_ad_cevrilmez; // shown as it stands in every language
    int enerji;
};

inline constexpr int VARSAYILAN_ENERJI_MALIYETI = 3;

inline constexpr std::array<AskerKatalogSatiri, ASKER_TURU_SAYISI> ASKER_KATALOGU = {{
    {"Milis", false, 2},    // ork_milisi
    {"Okçu", false, 3},     // ork_okcu
    {"Zırhlı", false, 5},   // zirhli_ork
    {"Atlı", false, 6},     // atli_ork
    {"Tecr.", true, 7},     // tecrubeli_ork
    {"Mızrak", false, 4},   // mizrakli_elf
    {"Elf Okçu", false, 6}, // okcu_elf
    {"Ağaç", false, 8},     // yasli_agac
    {"K.Elf", true, 12},    // karanlik_elf: more than a side's energy store can hold, so never fielded
    {"İsk.Sav", false, 3},  // iskelet_savasci
    {"İsk.Okçu", false, 4}, // iskelet_okcu
    {"Şaman", false, 7},    // olu_saman
    {"Ruh", false, 9},      // ruh_emici
    {"Dehşet", false, 10},  // dehset_lordu
    {"Kor", false, 4},      // kor_iblisi
    {"Pençe", false, 6},    // kan_pencesi
    {"Kül", false, 7},      // kul_aticisi
    {"Günah", false, 9},    // gunah_tasiyicisi
    {"Azap", false, 12},    // azap_lordu: more than a side's energy store can hold, so never fielded
    {{}, false, 3},         // azap
    {{}, false, 3},         // okcu
    {{}, false, 3},         // akinci
    {{}, false, 3},         // tokatci
    {{}, false, 3},         // atli_okcu
    {{}, false, 3},         // kizilkan_azap
    {{}, false, 3},         // kizilkan_okcu
    {{}, false, 3},         // kizilkan_akinci
    {{}, false, 3},         // kizilkan_tokatci
    {{}, false, 3},         // kizilkan_atli_okcu
    {{}, false, 3},         // kizilkan_goril
    {{}, false, 3},         // kucuk_maymun
    {{}, false, 3},         // kizilkan_karinca
    {{}, false, 3},         // kizilkan_domuz
    {{}, false, 3},         // kizilkan_aslan
    {{}, false, 3},         // kizilkan_kobra_yilani
    {{}, false, 3},         // kucuk_kobra
    {{}, false, 3},         // ingiliz_okcusu
    {{}, false, 3},         // viking_savasci
    {{}, false, 3},         // fransiz_atlisi
    {"Aura", false, 10},    // elf_aurasi
}};

// Race titles (shown translated); any other race value, the empty one included, has IRK_SECILMEDI_BASLIGI.
struct IrkBasligi
{
    std::string_view irk;
    std::string_view baslik;
};
inline constexpr std::array<IrkBasligi, 4> IRK_BASLIKLARI = {{
    {"ork", "ORKLAR"},
    {"elf", "ELFLER"},
    {"nekromans", "NEKROMANSLAR"},
    {"iblis", "İBLİSLER"},
}};
inline constexpr std::string_view IRK_SECILMEDI_BASLIGI = "IRK SEÇİLMEDİ";

constexpr int asker_enerji_maliyeti(AskerTuru tur)
{
    return tur == AskerTuru::Bilinmeyen ? VARSAYILAN_ENERJI_MALIYETI
                                        : ASKER_KATALOGU[static_cast<std::size_t>(tur)].enerji;
}

// ---- Stat arithmetic ----
// Every product is taken in IEEE double precision in exactly the form below and rounded up: a product that
// floating point puts just above a whole number goes to the next one, and that is part of the game's numbers.

// Compound growth: a level below 1 counts as 1; level - 1 times, value = ceil(value x (1 + rate)).
int seviye_artisli_deger(int taban_deger, int seviye, double artis_orani);
// Map-boss factor: ceil(value x HARITA_BOSS_GUC_CARPANI), at least 1.
int harita_boss_dengeli_deger(int deger);
// Raider stat: level brought into 1..10; ceil(base x (1 + (level - 1) x 0.1)), at least 1.
int kale_baskini_lineer_deger(int taban_deger, int seviye);

// The levels the scaled units use, from the four mode fields of the battle scene.
struct IstatistikSeviyeleri
{
    int harita_boss_seviyesi = 1; // map bosses and summons, the lion excepted
    int aslan_seviyesi = 1;       // the lion follows the chosen difficulty even outside a map-boss battle
    int baskin_seviyesi = 1;      // raiders, already brought into 1..10
};
IstatistikSeviyeleri istatistik_seviyeleri(bool harita_bossu_aktif, int aktif_harita_boss_zorlugu,
                                           bool kale_baskini_aktif, int aktif_kale_baskini_seviyesi);

// A map boss's (or summon's) level: the lion's level for the lion, the map-boss level for the others.
constexpr int harita_boss_seviyesi(AskerTuru tur, const IstatistikSeviyeleri& s)
{
    return tur == AskerTuru::kizilkan_aslan ? s.aslan_seviyesi : s.harita_boss_seviyesi;
}

// The record of a type at a star (brought into 1..3) and the levels: the whole lookup as a plain function.
AskerIstatistigi asker_istatistigi(AskerTuru tur, int yildiz, const IstatistikSeviyeleri& seviyeler);
// A star-table or chapter-boss record (the fallback for any other type).
AskerIstatistigi yildizli_istatistik(AskerTuru tur, int yildiz);
// A raider at a level (brought into 1..10); any other type gets the fallback with the raider keys.
AskerIstatistigi kale_baskini_istatistigi(AskerTuru tur, int seviye);
// A map boss at level L; any other type gets the fallback.
AskerIstatistigi harita_bossu_istatistigi(AskerTuru tur, int seviye);

// The two scaled groups with their arithmetic given by the caller, so the module can route each step
// through the battle scene's operation of that name and still share these tables with the plain path.
template <class Buyut, class Dengele>
AskerIstatistigi harita_bossu_istatistigi(AskerTuru tur, int seviye, Buyut&& buyut, Dengele&& dengele)
{
    if (asker_grubu(tur) != AskerGrubu::HaritaBossu)
        return {};
    const HaritaBossSatiri& s =
        HARITA_BOSSLARI[static_cast<std::size_t>(tur) - static_cast<std::size_t>(AskerTuru::kizilkan_goril)];
    auto deger = [&](const SeviyeliDeger& d) -> int {
        switch (d.bicim) {
        case SeviyeliDeger::Bicim::Sabit:
            return d.taban;
        case SeviyeliDeger::Bicim::Buyume:
            return dengele(buyut(d.taban, seviye, d.artis_orani));
        case SeviyeliDeger::Bicim::SeviyeKati:
            break;
        }
        // Whole-number arithmetic; held to the int range so an absurd level cannot overflow.
        constexpr std::int64_t EN_BUYUK = std::numeric_limits<int>::max();
        constexpr std::int64_t EN_KUCUK = std::numeric_limits<int>::min();
        const std::int64_t kat = static_cast<std::int64_t>(d.taban) * seviye;
        return dengele(static_cast<int>(kat > EN_BUYUK ? EN_BUYUK : kat < EN_KUCUK ? EN_KUCUK : kat));
    };
    AskerIstatistigi k;
    k.ikon = s.ikon;
    k.can = deger(s.can);
    k.hasar = deger(s.hasar);
    k.zirh = deger(s.zirh);
    k.menzil = s.menzil;
    k.hareket = s.hareket;
    k.karsi_saldiri = s.karsi_saldiri;
    return k;
}

template <class Dogrusal>
AskerIstatistigi kale_baskini_istatistigi(AskerTuru tur, int seviye, Dogrusal&& dogrusal)
{
    seviye = seviye < 1 ? 1 : seviye > 10 ? 10 : seviye;
    AskerIstatistigi k;
    k.baskin_anahtarlari = true;
    if (asker_grubu(tur) != AskerGrubu::Baskinci)
        return k;
    const BaskinciSatiri& s =
        BASKINCILAR[static_cast<std::size_t>(tur) - static_cast<std::size_t>(AskerTuru::ingiliz_okcusu)];
    k.ikon = s.ikon;
    k.can = dogrusal(s.can, seviye);
    k.hasar = dogrusal(s.hasar, seviye);
    k.zirh = dogrusal(s.zirh, seviye);
    k.menzil = s.menzil;
    k.hareket = s.hareket;
    k.karsi_saldiri = 0;
    k.zirh_yok_sayar = s.zirh_yok_sayar;
    k.kaos_hasar = s.kaos ? 5 + 2 * (seviye - 1) : 0;
    return k;
}

} // namespace oyun
