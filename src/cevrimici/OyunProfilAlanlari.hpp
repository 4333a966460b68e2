// The server profile keys the online scene copies, each to the battle-scene field it fills.
#pragma once

#include <array>
#include <string_view>

namespace oyun {

// Serves as a compile-time map between two sets of names, so that code walking it can move profile
// values without spelling out each field. Both halves of a row are plain strings: the compiler
// notices neither a typo nor a field renamed on one side only. The row count is part of the
// array's type. A row beyond it does not compile, while a count set too high does, and leaves rows
// with two empty names at the end.
class OyunProfilAlanlari
{
public:
    // The two names are separate because they can differ: the server's "bekleyen_kale_savasi"
    // fills "bekleyen_harita_kale_savasi", so using the key for both sides would miss that field.
    struct Alan
    {
        // Views into string literals, which live as long as the program; a row can be copied
        // freely and owns nothing.
        std::string_view anahtar; // key in the server's profile
        std::string_view alan;    // battle-scene field of the profile group
    };

    // Every key is the field's own name, except the pending map-castle battle.
    static constexpr std::array<Alan, 31> FIELDS = {{
        {"aktif_oyuncu_irki", "aktif_oyuncu_irki"},
        {"profil_avatar_askeri", "profil_avatar_askeri"},
        {"profil_secili_dil", "profil_secili_dil"},
        {"en_yuksek_acik_bolum", "en_yuksek_acik_bolum"},
        {"en_yuksek_tamamlanan_bolum", "en_yuksek_tamamlanan_bolum"},
        {"en_yuksek_kazanilan_devriye", "en_yuksek_kazanilan_devriye"},
        {"asi_komutan_ilerlemeleri", "asi_komutan_ilerlemeleri"},
        {"oyuncu_teknoloji_puani", "oyuncu_teknoloji_puani"},
        {"klan_bagis_puani", "klan_bagis_puani"},
        {"gunluk_hak_tarihi", "gunluk_hak_tarihi"},
        {"gunluk_boss_zafer_sayisi", "gunluk_boss_zafer_sayisi"},
        {"gunluk_devriye_zafer_sayisi", "gunluk_devriye_zafer_sayisi"},
        {"gunluk_hikaye_tekrar_odul_sayisi", "gunluk_hikaye_tekrar_odul_sayisi"},
        {"gunluk_asi_deneme_sayisi", "gunluk_asi_deneme_sayisi"},
        {"kizilkan_ilk_zaferler", "kizilkan_ilk_zaferler"},
        {"arena_siralama_kayitlari", "arena_siralama_kayitlari"},
        {"hikaye_ilk_odulu_alinan_bolumler", "hikaye_ilk_odulu_alinan_bolumler"},
        {"ortak_asker_parcasi", "ortak_asker_parcasi"},
        {"ortak_komutan_parcasi", "ortak_komutan_parcasi"},
        {"asker_gelisimleri", "asker_gelisimleri"},
        {"odulu_alinan_kale_savaslari", "odulu_alinan_kale_savaslari"},
        {"harita_kale_sahiplikleri", "harita_kale_sahiplikleri"},
        {"giris_odulu_son_giris_tarihi", "giris_odulu_son_giris_tarihi"},
        {"giris_odulu_gun_sayisi", "giris_odulu_gun_sayisi"},
        {"giris_odulu_alinan_gunler", "giris_odulu_alinan_gunler"},
        {"giris_odulu_secilen_komutan", "giris_odulu_secilen_komutan"},
        {"temel_egitim_goruldu", "temel_egitim_goruldu"},
        {"ilk_savas_ipucu_goruldu", "ilk_savas_ipucu_goruldu"},
        {"bekleyen_kale_savasi", "bekleyen_harita_kale_savasi"},
        {"oyuncu_teknolojileri", "oyuncu_teknolojileri"},
        {"klan_teknolojileri", "klan_teknolojileri"},
    }};
};

} // namespace oyun
