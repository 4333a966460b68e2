// Daily rights, login gift and battle reward rules module.
#pragma once

#include "duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

class OdulKurallari : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "gelisim/OdulKurallari";

    explicit OdulKurallari(Zarvenik& oyun) : DuzenModulu(oyun) {}

    std::string _bugunun_tarih_anahtarini_al();
    bool _gunluk_haklari_gerekirse_yenile();
    int _gunluk_limit_al(const std::string& etkinlik_turu);
    int _gunluk_kullanilan_hak_al(const std::string& etkinlik_turu);
    int _gunluk_kalan_hak_al(const std::string& etkinlik_turu);
    bool _gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu);
    bool _gunluk_zaferi_kaydet(const std::string& etkinlik_turu, bool hemen_kaydet = true);
    bool _osmanli_devriyesi_zaferini_kaydet(bool hemen_kaydet = true);
    motor::Dictionary _hikaye_zafer_odulunu_ver(int kazanilan_bolum);
    motor::Dictionary _harita_bossu_zafer_odulunu_ver();
    motor::Dictionary _osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi);
    motor::Dictionary _kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                               bool katildi = true);
    std::string _asi_komutan_zaferini_kaydet();
    bool _giris_odulu_bugunku_girisi_kaydet();
    std::string _giris_odulu_yazisi_al(int gun);
    bool _giris_odulu_alinabilir_mi(int gun);
    void _giris_odulunu_al(int gun);
    void _giris_odulu_komutani_sec(const std::string& asker_turu);
};

} // namespace oyun
