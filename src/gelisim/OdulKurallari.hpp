// Daily rights, login gift and battle reward rules module.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

// The rules keep no state: every count lives in the scene's profile fields (or, with a bound local world, in
// the world), and every operation is reached through the scene's method of the same name.
class OdulKurallari : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "gelisim/OdulKurallari";

    // Shown texts (Turkish sources, translated when used).
    static constexpr std::string_view ZATEN_ISLENDI = "Bu savaşın ödülü zaten işlendi.";
    static constexpr std::string_view HIKAYE_HAKKI_DOLDU = "Günlük hikâye denemelerin doldu.";
    static constexpr std::string_view BOSS_HAKKI_DOLDU = "Günlük boss ödül hakkın doldu.";
    static constexpr std::string_view DEVRIYE_HAKKI_DOLDU = "Günlük devriye ödül hakkın doldu.";

    explicit OdulKurallari(Zarvenik& oyun) : DuzenModulu(oyun) {}

    // -- Day key and daily rights --
    std::string _bugunun_tarih_anahtarini_al();
    bool _gunluk_haklari_gerekirse_yenile();
    int _gunluk_limit_al(const std::string& etkinlik_turu);
    int _gunluk_kullanilan_hak_al(const std::string& etkinlik_turu);
    int _gunluk_kalan_hak_al(const std::string& etkinlik_turu);
    bool _gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu);
    bool _gunluk_zaferi_kaydet(const std::string& etkinlik_turu, bool hemen_kaydet = true);
    bool _osmanli_devriyesi_zaferini_kaydet(bool hemen_kaydet = true);

    // -- Battle rewards: each answers {"verildi", "miktar", "yazi"} (the story reward also "ilk_zafer") --
    motor::Dictionary _hikaye_zafer_odulunu_ver(int kazanilan_bolum);
    motor::Dictionary _harita_bossu_zafer_odulunu_ver();
    motor::Dictionary _osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi);
    motor::Dictionary _kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                               bool katildi = true);
    std::string _asi_komutan_zaferini_kaydet();

    // -- 30-day login gift --
    bool _giris_odulu_bugunku_girisi_kaydet();
    std::string _giris_odulu_yazisi_al(int gun);
    bool _giris_odulu_alinabilir_mi(int gun);
    void _giris_odulunu_al(int gun);
    void _giris_odulu_komutani_sec(const std::string& asker_turu);
    // With a bound local world: pays every counted, unclaimed day 1..29, then saves (also when nothing was
    // due); nothing without a world. Day 30 always waits for the commander pick.
    void _deneme_giris_hediyelerini_al();

    // The patrol reward's amount: level (1..50) x 10, raised by the bonus percent, halves rounded up.
    static std::int64_t devriye_odul_miktari(int devriye_seviyesi, int bonus_yuzdesi);

private:
    // The once-per-battle guard of the story, map-boss and patrol rewards (only with a bound world): true and
    // the battle marked settled on its first reward; false with the refusal in `ret` otherwise.
    bool _savas_odulunu_ilk_kez_al(motor::Dictionary& ret);
    // Adds one login-gift day's row of the calendar to the profile (days 1..29).
    void _giris_odulu_gununu_ode(int gun);
};

} // namespace oyun
