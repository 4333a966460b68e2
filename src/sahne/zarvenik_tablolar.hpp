// The battle scene's tuning constants and data tables: rebel armies, race rosters, encyclopedia tabs, modules.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace oyun {

// ---- Start-up and audio ----
inline constexpr double INTRO_KAPAK_SURESI = 3.0;       // s
inline constexpr double SAVAS_MUZIGI_SESI_DB = -7.0;    // dB
inline constexpr double BEKLEME_MUZIGI_SESI_DB = -13.0; // dB
inline constexpr int EFEKT_ORNEKLEME_HIZI = 22050;      // Hz
inline constexpr int EFEKT_OYNATICI_SAYISI = 10;

// ---- Lanes and cells ----
inline constexpr int NORMAL_SAVAS_SLOT_SAYISI = 2;
inline constexpr int HARITA_BOSS_SLOT_SAYISI = 4;
inline constexpr int SLOT_KONUM_SAYISI = 13;

// ---- Turn pacing (nominal seconds; every battle wait is scaled by SAVAS_BEKLEME_HIZ_CARPANI) ----
inline constexpr int MAX_BEKLEYEN_PVE_TURU = 20;
inline constexpr double TUR_TARAF_ARASI_BEKLEME = 0.0;
inline constexpr double TUR_SPAWN_ARASI_BEKLEME = 0.1;
inline constexpr double TUR_DALGA_SONU_BEKLEME = 0.45;
inline constexpr double TUR_HAREKET_ADIM_BEKLEME = 0.18;
inline constexpr double SAVAS_BEKLEME_HIZ_CARPANI = 0.12;
inline constexpr double TUR_GORSEL_BEKLEME_BUTCESI = 2.4; // s of wall clock per turn

// ---- Input ----
inline constexpr double SAVAS_ZOOM_MIN = 0.75;
inline constexpr double SAVAS_ZOOM_MAX = 1.4;
inline constexpr double SURUKLEME_BASLAMA_ESIGI = 12.0; // px

// ---- Unit stats and bosses ----
inline constexpr double HARITA_BOSS_GUC_CARPANI = 0.75;
inline constexpr int KIZILKAN_KARINCA_SLOT_BASINA_TOPLAM = 15;
inline constexpr int KIZILKAN_KARINCA_OLUM_HASAR_ARTISI = 4;

// ---- Daily rights, army costs, rewards ----
inline constexpr int GUNLUK_ASI_DENEME_LIMITI = 5;
inline constexpr int GUNLUK_BOSS_ZAFER_LIMITI = 5;
inline constexpr int GUNLUK_DEVRIYE_ZAFER_LIMITI = 10;
inline constexpr int GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI = 10;
inline constexpr int PARCA_RUHA_DONUSUM_MALIYETI = 15;
inline constexpr int BIR_YILDIZ_RUH_MALIYETI = 15;
inline constexpr int IKI_YILDIZ_RUH_MALIYETI = 15;
inline constexpr int UC_YILDIZ_RUH_MALIYETI = 30;
inline constexpr int KALE_SAVASI_KAZANAN_KLAN_TEKNO_ODULU = 10000;
inline constexpr int KALE_SAVASI_KAYBEDEN_KLAN_TEKNO_ODULU = 5000;
inline constexpr int GIRIS_ODULU_TOPLAM_GUN = 30;
inline constexpr int KALE_SAVASI_TEST_ANA_KALE_CANI = 200;

// ---- Data tables ----

// A race or rebel army: its key and its five unit types.
struct Ordu
{
    std::string_view anahtar;
    std::array<std::string_view, 5> birlikler;
};

// Rebel armies. The "osmanli" row is the role template: a story wave's unit is found in it and replaced by
// the unit of the same column in the rebel army's row. Row order is also the rebel screen's order.
inline constexpr std::array<Ordu, 5> ASI_KOMUTAN_ORDULARI = {{
    {"osmanli", {"azap", "okcu", "akinci", "tokatci", "atli_okcu"}},
    {"ork", {"ork_milisi", "ork_okcu", "atli_ork", "zirhli_ork", "tecrubeli_ork"}},
    {"elf", {"mizrakli_elf", "okcu_elf", "yasli_agac", "karanlik_elf", "elf_aurasi"}},
    {"nekromans", {"iskelet_savasci", "iskelet_okcu", "olu_saman", "ruh_emici", "dehset_lordu"}},
    {"iblis", {"kor_iblisi", "kul_aticisi", "kan_pencesi", "gunah_tasiyicisi", "azap_lordu"}},
}};

// Race armies in roster order: the first two are soldiers, the last three commanders. The column order is
// not the rebel table's ("zirhli_ork" before "atli_ork" here).
inline constexpr std::array<Ordu, 4> IRK_ASKER_LISTESI = {{
    {"ork", {"ork_milisi", "ork_okcu", "zirhli_ork", "atli_ork", "tecrubeli_ork"}},
    {"elf", {"mizrakli_elf", "okcu_elf", "yasli_agac", "elf_aurasi", "karanlik_elf"}},
    {"nekromans", {"iskelet_savasci", "iskelet_okcu", "olu_saman", "ruh_emici", "dehset_lordu"}},
    {"iblis", {"kor_iblisi", "kan_pencesi", "kul_aticisi", "gunah_tasiyicisi", "azap_lordu"}},
}};

struct AnahtarAdi
{
    std::string_view anahtar;
    std::string_view ad;
};

// Titles of the rebel armies (shown translated).
inline constexpr std::array<AnahtarAdi, 5> ASI_IRK_ADLARI = {{
    {"osmanli", "OSMANLI"},
    {"ork", "ORK"},
    {"elf", "ELF"},
    {"nekromans", "NEKROMANS"},
    {"iblis", "İBLİS"},
}};

namespace detail {
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_OSMANLI = {"azap", "okcu", "akinci", "tokatci",
                                                                        "atli_okcu"};
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_ORK = {"ork_milisi", "ork_okcu", "zirhli_ork",
                                                                    "atli_ork", "tecrubeli_ork"};
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_ELF = {"mizrakli_elf", "okcu_elf", "yasli_agac",
                                                                    "elf_aurasi", "karanlik_elf"};
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_NEKROMANS = {
    "iskelet_savasci", "iskelet_okcu", "olu_saman", "ruh_emici", "dehset_lordu"};
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_IBLIS = {
    "kor_iblisi", "kan_pencesi", "kul_aticisi", "gunah_tasiyicisi", "azap_lordu"};
inline constexpr std::array<std::string_view, 5> ANSIKLOPEDI_KIZILKAN = {
    "kizilkan_azap", "kizilkan_okcu", "kizilkan_akinci", "kizilkan_tokatci", "kizilkan_atli_okcu"};
inline constexpr std::array<std::string_view, 7> ANSIKLOPEDI_BOSS = {
    "kizilkan_kobra_yilani", "kucuk_kobra",  "kizilkan_aslan",  "kizilkan_domuz",
    "kizilkan_goril",        "kucuk_maymun", "kizilkan_karinca"};
} // namespace detail

struct AnsiklopediKategorisi
{
    std::string_view kategori;
    std::span<const std::string_view> birlikler;
};

// Unit encyclopedia: category to its units, in list order.
inline constexpr std::array<AnsiklopediKategorisi, 7> BIRLIK_ANSIKLOPEDISI_KATEGORILERI = {{
    {"osmanli", detail::ANSIKLOPEDI_OSMANLI},
    {"ork", detail::ANSIKLOPEDI_ORK},
    {"elf", detail::ANSIKLOPEDI_ELF},
    {"nekromans", detail::ANSIKLOPEDI_NEKROMANS},
    {"iblis", detail::ANSIKLOPEDI_IBLIS},
    {"kizilkan", detail::ANSIKLOPEDI_KIZILKAN},
    {"boss", detail::ANSIKLOPEDI_BOSS},
}};

// ---- Lookups over the tables (empty / null when the key is not listed) ----
const Ordu* asi_ordusu_bul(std::string_view anahtar);
const Ordu* irk_ordusu_bul(std::string_view irk);
std::string_view asi_irk_adi(std::string_view anahtar);
std::span<const std::string_view> ansiklopedi_kategorisi(std::string_view kategori);

// ---- Layout modules ----

class Zarvenik;
class DuzenModulu;

// Module id ("folder/Class") to the maker of its class.
struct DuzenModuluKaydi
{
    std::string_view kimlik;
    std::unique_ptr<DuzenModulu> (*olustur)(Zarvenik& oyun);
};

inline constexpr std::size_t DUZEN_MODUL_SAYISI = 9;
extern const std::array<DuzenModuluKaydi, DUZEN_MODUL_SAYISI> DUZEN_MODULLERI;

} // namespace oyun
