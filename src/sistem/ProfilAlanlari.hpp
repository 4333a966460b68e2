// Keys of the player profile file, their battle-scene fields and kinds, and the rules reading stored values.
#pragma once

#include "motor/variant.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace oyun::profil_alanlari {

inline constexpr std::int64_t PROFIL_SURUMU = 5;

enum class AlanTuru : std::uint8_t {
    surum,             // written as PROFIL_SURUMU, never read
    metin,             // text, else the default
    tam,               // whole number clamped to [en_az, en_cok], else the default
    tamamlanan_bolum,  // as `tam`, but the default is the loaded open level - 1
    mantik,            // truth value
    tam_listesi,       // number list rule
    metin_listesi,     // text list rule
    nesne,             // an object, else {}
    kopya_nesne,       // an object deep-copied, else {}
    asi_ilerlemeleri,  // rebel progress records
    asker_gelisimleri, // rebuilt by the army rules after the table is read
    teknolojiler,      // only the known keys, taken after the daily renewal
};

inline constexpr std::int64_t SINIRSIZ = INT64_MAX;

struct ProfilAnahtari
{
    std::string_view anahtar; // key in the file
    std::string_view alan;    // battle-scene field
    AlanTuru tur;
    std::int64_t varsayilan_tam = 0;
    std::string_view varsayilan_metin = {};
    std::int64_t en_az = 0;
    std::int64_t en_cok = SINIRSIZ;
};

// In the order the load reads them: the open level comes before the completed level, whose default it gives.
inline constexpr std::array<ProfilAnahtari, 32> PROFIL_ANAHTARLARI{{
    {"surum", "", AlanTuru::surum},
    {"aktif_oyuncu_irki", "aktif_oyuncu_irki", AlanTuru::metin},
    {"profil_avatar_askeri", "profil_avatar_askeri", AlanTuru::metin},
    {"profil_secili_dil", "profil_secili_dil", AlanTuru::metin, 0, "Türkçe"},
    {"en_yuksek_acik_bolum", "en_yuksek_acik_bolum", AlanTuru::tam, 1, {}, 1, 50},
    {"en_yuksek_tamamlanan_bolum", "en_yuksek_tamamlanan_bolum", AlanTuru::tamamlanan_bolum, 0, {}, 0, 50},
    {"en_yuksek_kazanilan_devriye", "en_yuksek_kazanilan_devriye", AlanTuru::tam, 0, {}, 0, 50},
    {"asi_komutan_ilerlemeleri", "asi_komutan_ilerlemeleri", AlanTuru::asi_ilerlemeleri},
    {"oyuncu_teknoloji_puani", "oyuncu_teknoloji_puani", AlanTuru::tam},
    {"klan_bagis_puani", "klan_bagis_puani", AlanTuru::tam},
    {"gunluk_hak_tarihi", "gunluk_hak_tarihi", AlanTuru::metin},
    {"gunluk_boss_zafer_sayisi",
     "gunluk_boss_zafer_sayisi",
     AlanTuru::tam,
     0,
     {},
     0,
     GUNLUK_BOSS_ZAFER_LIMITI},
    {"gunluk_devriye_zafer_sayisi",
     "gunluk_devriye_zafer_sayisi",
     AlanTuru::tam,
     0,
     {},
     0,
     GUNLUK_DEVRIYE_ZAFER_LIMITI},
    {"gunluk_hikaye_tekrar_odul_sayisi",
     "gunluk_hikaye_tekrar_odul_sayisi",
     AlanTuru::tam,
     0,
     {},
     0,
     GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI},
    {"gunluk_asi_deneme_sayisi",
     "gunluk_asi_deneme_sayisi",
     AlanTuru::tam,
     0,
     {},
     0,
     GUNLUK_ASI_DENEME_LIMITI},
    {"kizilkan_ilk_zaferler", "kizilkan_ilk_zaferler", AlanTuru::metin_listesi},
    {"arena_siralama_kayitlari", "arena_siralama_kayitlari", AlanTuru::nesne},
    {"hikaye_ilk_odulu_alinan_bolumler", "hikaye_ilk_odulu_alinan_bolumler", AlanTuru::tam_listesi},
    {"ortak_asker_parcasi", "ortak_asker_parcasi", AlanTuru::tam},
    {"ortak_komutan_parcasi", "ortak_komutan_parcasi", AlanTuru::tam},
    {"asker_gelisimleri", "asker_gelisimleri", AlanTuru::asker_gelisimleri},
    {"odulu_alinan_kale_savaslari", "odulu_alinan_kale_savaslari", AlanTuru::metin_listesi},
    {"harita_kale_sahiplikleri", "harita_kale_sahiplikleri", AlanTuru::nesne},
    {"giris_odulu_son_giris_tarihi", "giris_odulu_son_giris_tarihi", AlanTuru::metin},
    {"giris_odulu_gun_sayisi", "giris_odulu_gun_sayisi", AlanTuru::tam, 0, {}, 0, GIRIS_ODULU_TOPLAM_GUN},
    {"giris_odulu_alinan_gunler", "giris_odulu_alinan_gunler", AlanTuru::tam_listesi},
    {"giris_odulu_secilen_komutan", "giris_odulu_secilen_komutan", AlanTuru::metin},
    {"temel_egitim_goruldu", "temel_egitim_goruldu", AlanTuru::mantik},
    {"ilk_savas_ipucu_goruldu", "ilk_savas_ipucu_goruldu", AlanTuru::mantik},
    // The one key whose field bears another name.
    {"bekleyen_kale_savasi", "bekleyen_harita_kale_savasi", AlanTuru::kopya_nesne},
    {"oyuncu_teknolojileri", "oyuncu_teknolojileri", AlanTuru::teknolojiler},
    {"klan_teknolojileri", "klan_teknolojileri", AlanTuru::teknolojiler},
}};

// A stored number as a whole number, cut toward zero. Text, null, bools and numbers beyond 2^53 (where JSON
// readers stop agreeing on whole numbers, and where later sums could overflow) give nothing.
std::optional<std::int64_t> tam_sayi(const motor::Variant& deger);

// Number list rule: not a list -> []; elements as whole numbers, those <= 0 and repeats dropped, ascending.
motor::Array pozitif_benzersiz_int_dizisi(const motor::Variant& deger);
// Text list rule: not a list -> []; elements as trimmed text, empty ones and repeats dropped, first order
// kept; numbers count as their text, null, bools and containers are dropped.
motor::Array benzersiz_string_dizisi(const motor::Variant& deger);

// The value of a plain key (metin, tam, mantik, the two lists, nesne, kopya_nesne) read from `belge` with its
// default and limits. `varsayilan_tam` replaces the row's whole-number default (the completed level's).
motor::Variant deger_oku(const ProfilAnahtari& satir, const motor::Dictionary& belge,
                         std::optional<std::int64_t> varsayilan_tam = std::nullopt);

// Rebel progress: for each army whose stored entry is an object (a missing one counts as {}), the record
// {"tamamlanan": 0..50, "oduller": number list}; other entries and a stored value that is not an object give
// no record.
motor::Dictionary asi_ilerlemeleri_oku(const motor::Variant& deger,
                                       std::span<const std::string_view> ordular);

// Whether reading a stored value (present in the file) into `okunan` loses it: a value of another type, a
// whole number beyond the limits or with a fraction, or list or record elements that the rules drop for
// being unusable (not for being repeats, blank or out of order). Technology objects count only their
// known keys (`bilinen`). The save would write `okunan` in its place, so such a key is worth naming.
bool okurken_kaybolur(const ProfilAnahtari& satir, const motor::Variant& kayitli,
                      const motor::Variant& okunan, const motor::Dictionary& bilinen = {});

// Technology levels: each key of `bilinen` (the known set) present in the stored object with a number takes
// it; the others keep the field's value (the key's value in `bilinen` when the field lacks it). Stored keys
// outside the set are ignored.
void teknolojileri_oku(motor::Dictionary& alan, const motor::Variant& deger,
                       const motor::Dictionary& bilinen);

} // namespace oyun::profil_alanlari
