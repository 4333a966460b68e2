// Resource paths of the battle pictures: unit animation folders, aura rings, backgrounds and buildings.
#pragma once

#include <string_view>

namespace oyun {

// ---- Folders ----
inline constexpr std::string_view ASKER_HAREKETLERI_KLASORU = "ASKER HAREKETLERİ/";
// Ends in a slash, so a name can be appended directly; a caller that adds its own would double it.
inline constexpr std::string_view ARKA_PLAN_KALE_KLASORU = "ARKA PLAN - KALE/";

// ---- Elf aura rings, one per aura star ----
inline constexpr std::string_view ELF_AURASI_1_GORSEL_DOSYASI =
    "ASKER HAREKETLERİ/halka_efektleri/1_yildiz_sari_halka.png";
// The star number in this name has to agree with the path's row in HALKA_DOSYALARI, which is what
// ties a star to its file.
inline constexpr std::string_view ELF_AURASI_2_GORSEL_DOSYASI =
    "ASKER HAREKETLERİ/halka_efektleri/2_yildiz_kirmizi_halka.png";
inline constexpr std::string_view ELF_AURASI_3_GORSEL_DOSYASI =
    "ASKER HAREKETLERİ/halka_efektleri/3_yildiz_mor_halka.png";

// ---- The cobra boss's one still picture ----
inline constexpr std::string_view KIZILKAN_KOBRA_YILANI_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_kobra_yilani_oyun_hazir/kizilkan_kobra_yilani_boss_h768.png";

// ---- The militia's ready-made frame sets (our frame-set description files, see kare_seti_tanimi.hpp) ----
inline constexpr std::string_view ORK_MILISI_YURUME_SETI =
    "ASKER HAREKETLERİ/BALTALI ORK ASKERİ/walk/yurume.kareler.json";
// The folder is named in English and the file in Turkish, and the dotted capital İ takes two bytes
// in UTF-8, so size() counts bytes rather than letters.
inline constexpr std::string_view ORK_MILISI_SALDIRI_SETI =
    "ASKER HAREKETLERİ/BALTALI ORK ASKERİ/attack/atak.kareler.json";
// Frames listed in a description resolve against its own folder, here death/, so moving the JSON
// without its pictures changes every relative path in it.
inline constexpr std::string_view ORK_MILISI_OLUM_SETI =
    "ASKER HAREKETLERİ/BALTALI ORK ASKERİ/death/olum.kareler.json";

// ---- Battle backgrounds: "ARKA PLAN - KALE/" N/N.png, the demon one a folder deeper ----
inline constexpr std::string_view KIZILKAN_KOBRA_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_kobra_arka_plan/kizilkan_kobra_arka_plan.png";
// Folder and file share one stem in these background paths, so renaming a picture set means
// editing the name in both places.
inline constexpr std::string_view KIZILKAN_ASLAN_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_aslan_arka_plan/kizilkan_aslan_arka_plan.png";
inline constexpr std::string_view KIZILKAN_DOMUZ_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_domuz_arka_plan/kizilkan_domuz_arka_plan.png";
inline constexpr std::string_view KIZILKAN_GORIL_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_goril_arka_plan/kizilkan_goril_arka_plan.png";
inline constexpr std::string_view KIZILKAN_KARINCA_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/kizilkan_karinca_arka_plan/kizilkan_karinca_arka_plan.png";
inline constexpr std::string_view KARANLIK_ELF_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/karanlik_elf_arka_plan/karanlik_elf_arka_plan.png";
inline constexpr std::string_view NEKROMANSIR_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/nekromansir_arka_plan/nekromansir_arka_plan.png";
// The folder name really occurs twice before the file name; collapsing the repeat would name a
// different resource.
inline constexpr std::string_view IBLIS_ARKA_PLAN_YOLU =
    "ARKA PLAN - KALE/iblis_arka_plan/iblis_arka_plan/iblis_arka_plan.png";
inline constexpr std::string_view ORK_DIYARI_ARKA_PLAN_DOSYASI =
    "ARKA PLAN - KALE/ork_diyari_arka_plan/ork_diyari_arka_plan.png";

// ---- Main buildings ----
inline constexpr std::string_view ELF_KALESI_YOLU =
    "ARKA PLAN - KALE/elf_kale_oyun_hazir/elf_kale_oyun_hazir/elf_kale/elf_kale.png";
// Two adjacent literals that the language joins into one path, ending in
// nekromansir_kale/nekromansir_kale.png. The first piece must keep its final slash, and a comma
// between them would not compile as one string.
inline constexpr std::string_view NEKROMANSIR_KALESI_YOLU =
    "ARKA PLAN - KALE/nekromansir_kale_oyun_hazir/nekromansir_kale_oyun_hazir/nekromansir_kale/"
    "nekromansir_kale.png";
inline constexpr std::string_view IBLIS_KALESI_YOLU =
    "ARKA PLAN - KALE/iblis_kalesi/iblis_kalesi/iblis_kalesi.png";
// Called a background by its constant, yet it belongs with the main buildings, as does the portal
// below.
inline constexpr std::string_view ORK_KALE_ARKAPLAN_DOSYASI =
    "ARKA PLAN - KALE/ork_kalesi_kule_temiz/ork_kalesi_kule_temiz.png";
inline constexpr std::string_view OSMANLI_PORTAL_ARKAPLAN_DOSYASI =
    "ARKA PLAN - KALE/osmanli_portal_arkaplan/osmanli_portal_arkaplan.png";

} // namespace oyun
