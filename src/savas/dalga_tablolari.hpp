// Wave tables of the two-lane levels: wave turns per level, star and special-wave counts, unit draws.
#pragma once

#include <array>
#include <climits>
#include <span>
#include <string_view>

namespace oyun {

// ---- Levels and battles ----
inline constexpr int HIKAYE_BOLUM_SAYISI = 50;         // story levels and chapters of each rebel army
inline constexpr int BOLUM_TOPLAM_BOT_DALGA_TURU = 15; // enemy turns that may bring a wave
inline constexpr int BOLUM_ANA_BINA_CANI = 50;         // both main buildings of a wave level
inline constexpr int BOSS_BOLUMU_NO = 10;              // the level number a chapter-boss battle runs as
inline constexpr int DEVRIYE_MIN_SEVIYE = 5;           // lowest patrol level (and story progress it needs)
inline constexpr int ASI_SAYFA_BOLUM_SAYISI = 10;      // chapters on one page of a rebel army
inline constexpr int ASI_SON_SAYFA = 4;                // pages 0 to 4
inline constexpr int PORTAL_GIRIS_KONUMU = 13;         // enemy entry cell of every lane

// ---- Wave turns ----

// A wave count and the fixed enemy turns (1-based, ascending) that bring its waves; only the first `sayi`
// entries of `turlar` are used.
struct DalgaTurSatiri
{
    int sayi;
    std::array<int, BOLUM_TOPLAM_BOT_DALGA_TURU> turlar;
    constexpr std::span<const int> liste() const { return std::span<const int>(turlar.data(), sayi); }
};

// Row r serves the levels n with (n - 1) mod 5 == r. The last row (every turn) also serves every count of
// 15 or more and every level outside 1..50.
inline constexpr std::array<DalgaTurSatiri, 5> BOLUM_DALGA_TURLARI = {{
    {6, {1, 2, 5, 8, 11, 14}},
    {8, {1, 2, 4, 6, 8, 10, 12, 14}},
    {10, {1, 2, 3, 5, 6, 8, 9, 11, 13, 15}},
    {12, {1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15}},
    {15, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
}};

// The single wave of a chapter-boss battle.
inline constexpr std::array<int, 1> BOSS_DALGA_TURLARI = {1};

// Number of waves of a level.
constexpr int bolum_dalga_sayisi(int bolum)
{
    if (bolum < 1 || bolum > HIKAYE_BOLUM_SAYISI)
        return BOLUM_DALGA_TURLARI.back().sayi;
    return BOLUM_DALGA_TURLARI[static_cast<std::size_t>((bolum - 1) % 5)].sayi;
}

// The fixed turn list for a wave count: 15 or more gives every turn, a count of no row gives none.
constexpr std::span<const int> dalga_sayisinin_turlari(int sayi)
{
    if (sayi >= BOLUM_DALGA_TURLARI.back().sayi)
        return BOLUM_DALGA_TURLARI.back().liste();
    for (const DalgaTurSatiri& satir : BOLUM_DALGA_TURLARI) {
        if (satir.sayi == sayi)
            return satir.liste();
    }
    return {};
}

// ---- Star sets ----

// 2-star waves of levels 6 to 10; levels 11 to 20 make every wave 2-star, levels 21 to 50 every wave 3-star.
inline constexpr int IKI_YILDIZ_GECIS_ILK_BOLUM = 6;
inline constexpr std::array<int, 5> IKI_YILDIZ_GECIS_SAYILARI = {2, 3, 4, 5, 6};
inline constexpr int IKI_YILDIZ_TAM_ILK_BOLUM = 11;
inline constexpr int IKI_YILDIZ_TAM_SON_BOLUM = 20;
inline constexpr int UC_YILDIZ_ILK_BOLUM = 21;

constexpr int bolum_iki_yildizli_dalga_sayisi(int bolum)
{
    const int gecis = bolum - IKI_YILDIZ_GECIS_ILK_BOLUM;
    if (gecis >= 0 && gecis < static_cast<int>(IKI_YILDIZ_GECIS_SAYILARI.size()))
        return IKI_YILDIZ_GECIS_SAYILARI[static_cast<std::size_t>(gecis)];
    if (bolum >= IKI_YILDIZ_TAM_ILK_BOLUM && bolum <= IKI_YILDIZ_TAM_SON_BOLUM)
        return bolum_dalga_sayisi(bolum);
    return 0;
}

constexpr int bolum_uc_yildizli_dalga_sayisi(int bolum)
{
    return bolum >= UC_YILDIZ_ILK_BOLUM && bolum <= HIKAYE_BOLUM_SAYISI ? bolum_dalga_sayisi(bolum) : 0;
}

// ---- Special waves: one kind per band of five levels, both lanes of the wave that kind ----

struct OzelDalgaBandi
{
    int ilk_bolum;
    std::string_view tur; // "akinci", "tokatci" or "atli_okcu"
    int yildiz;           // star of both units of such a wave
};

inline constexpr int OZEL_DALGA_BANT_UZUNLUGU = 5;
// Count of special waves at the band's 1st to 5th level.
inline constexpr std::array<int, OZEL_DALGA_BANT_UZUNLUGU> OZEL_DALGA_SAYILARI = {2, 3, 4, 5, 6};
inline constexpr std::array<OzelDalgaBandi, 4> OZEL_DALGA_BANTLARI = {{
    {16, "akinci", 1},
    {26, "akinci", 2},
    {36, "tokatci", 1},
    {46, "atli_okcu", 1},
}};
// The order in which a wave turn is tested against the special sets (first match wins).
inline constexpr std::array<std::string_view, 3> OZEL_DALGA_ONCELIGI = {"atli_okcu", "tokatci", "akinci"};

// The band of that kind holding the level; null when none does.
constexpr const OzelDalgaBandi* ozel_dalga_bandi(int bolum, std::string_view tur)
{
    for (const OzelDalgaBandi& bant : OZEL_DALGA_BANTLARI) {
        if (bant.tur == tur && bolum >= bant.ilk_bolum && bolum < bant.ilk_bolum + OZEL_DALGA_BANT_UZUNLUGU)
            return &bant;
    }
    return nullptr;
}

constexpr int bolum_ozel_dalga_sayisi(int bolum, std::string_view tur)
{
    const OzelDalgaBandi* bant = ozel_dalga_bandi(bolum, tur);
    return bant ? OZEL_DALGA_SAYILARI[static_cast<std::size_t>(bolum - bant->ilk_bolum)] : 0;
}

// Star of both units of a special wave of that kind at that level (1 outside its band).
constexpr int ozel_dalga_yildizi(int bolum, std::string_view tur)
{
    const OzelDalgaBandi* bant = ozel_dalga_bandi(bolum, tur);
    return bant ? bant->yildiz : 1;
}

// ---- Random osmanli unit of a wave lane ----

// One draw r in 0..99 gives the kind of the first threshold that r is below.
struct OsmanliSecimEsigi
{
    int sinir;
    std::string_view tur;
};

struct OsmanliSecimBandi
{
    int ilk_bolum;
    int son_bolum;
    int esik_sayisi;
    std::array<OsmanliSecimEsigi, 3> esikler; // the last threshold is 100
};

// Tested in order, first band holding the level wins; the last band reaches every level from 16 on.
inline constexpr std::array<OsmanliSecimBandi, 7> OSMANLI_SECIM_BANTLARI = {{
    {41, 50, 2, {{{50, "akinci"}, {100, "tokatci"}}}},
    {31, 40, 3, {{{34, "azap"}, {67, "okcu"}, {100, "akinci"}}}},
    {INT_MIN, 2, 2, {{{35, "okcu"}, {100, "azap"}}}},
    {3, 5, 2, {{{45, "okcu"}, {100, "azap"}}}},
    {6, 10, 2, {{{50, "okcu"}, {100, "azap"}}}},
    {11, 15, 2, {{{45, "okcu"}, {100, "azap"}}}},
    {16, INT_MAX, 2, {{{50, "okcu"}, {100, "azap"}}}},
}};

// The kind for draw r (0..99) at that level.
constexpr std::string_view osmanli_secimi(int bolum, int r)
{
    for (const OsmanliSecimBandi& bant : OSMANLI_SECIM_BANTLARI) {
        if (bolum < bant.ilk_bolum || bolum > bant.son_bolum)
            continue;
        for (int i = 0; i < bant.esik_sayisi; ++i) {
            if (r < bant.esikler[static_cast<std::size_t>(i)].sinir)
                return bant.esikler[static_cast<std::size_t>(i)].tur;
        }
        return bant.esikler[static_cast<std::size_t>(bant.esik_sayisi - 1)].tur;
    }
    return "azap";
}

// ---- Unit stars fixed by kind in the last ten levels ----

struct SabitDalgaYildizi
{
    std::string_view tur;
    int yildiz;
};

inline constexpr int SABIT_YILDIZ_ILK_BOLUM = 41;
inline constexpr std::array<SabitDalgaYildizi, 3> SABIT_DALGA_YILDIZLARI = {{
    {"akinci", 3},
    {"tokatci", 2},
    {"atli_okcu", 1},
}};

// Star of one wave unit: fixed by kind at levels 41 to 50, else the wave's star.
constexpr int dalga_asker_yildizi(int bolum, std::string_view tur, int varsayilan)
{
    if (bolum >= SABIT_YILDIZ_ILK_BOLUM && bolum <= HIKAYE_BOLUM_SAYISI) {
        for (const SabitDalgaYildizi& s : SABIT_DALGA_YILDIZLARI) {
            if (s.tur == tur)
                return s.yildiz;
        }
    }
    return varsayilan;
}

// ---- Chapter bosses, in the story chooser's order ----
inline constexpr std::array<std::string_view, 5> KIZILKAN_BOLUM_BOSSLARI = {
    "kizilkan_azap", "kizilkan_okcu", "kizilkan_akinci", "kizilkan_tokatci", "kizilkan_atli_okcu"};

// ---- Rebel armies ----

// The rebel army's unit in the column of that osmanli kind; the kind itself when the army or the kind is not
// in ASI_KOMUTAN_ORDULARI (so the "osmanli" army keeps every kind).
std::string_view asi_ordusu_karsiligi(std::string_view ordu, std::string_view osmanli_turu);

} // namespace oyun
