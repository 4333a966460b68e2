// OdulKurallari: daily rights, login gift and battle reward rules module.
#include "gelisim/OdulKurallari.hpp"

#include "zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

std::string OdulKurallari::_bugunun_tarih_anahtarini_al()
{
    // Filled by the daily rights and reward rules.
    return {};
}

bool OdulKurallari::_gunluk_haklari_gerekirse_yenile()
{
    // Filled by the daily rights and reward rules.
    return false;
}

int OdulKurallari::_gunluk_limit_al(const std::string& etkinlik_turu)
{
    if (etkinlik_turu == "hikaye")
        return GUNLUK_HIKAYE_TEKRAR_ODUL_LIMITI;
    if (etkinlik_turu == "devriye")
        return GUNLUK_DEVRIYE_ZAFER_LIMITI;
    if (etkinlik_turu == "boss")
        return GUNLUK_BOSS_ZAFER_LIMITI;
    if (etkinlik_turu == "asi")
        return GUNLUK_ASI_DENEME_LIMITI;
    return 0;
}

int OdulKurallari::_gunluk_kullanilan_hak_al(const std::string& /*etkinlik_turu*/)
{
    // Filled by the daily rights and reward rules.
    return 0;
}

int OdulKurallari::_gunluk_kalan_hak_al(const std::string& etkinlik_turu)
{
    // Filled by the daily rights rules (the local world's count); until then the limit less the uses.
    return std::max(0, oyun._gunluk_limit_al(etkinlik_turu) - oyun._gunluk_kullanilan_hak_al(etkinlik_turu));
}

bool OdulKurallari::_gunluk_zafer_hakki_var_mi(const std::string& etkinlik_turu)
{
    return oyun._gunluk_kalan_hak_al(etkinlik_turu) > 0;
}

bool OdulKurallari::_gunluk_zaferi_kaydet(const std::string& /*etkinlik_turu*/, bool /*hemen_kaydet*/)
{
    // Filled by the daily rights and reward rules.
    return false;
}

bool OdulKurallari::_osmanli_devriyesi_zaferini_kaydet(bool /*hemen_kaydet*/)
{
    // Filled by the daily rights and reward rules.
    return false;
}

motor::Dictionary OdulKurallari::_hikaye_zafer_odulunu_ver(int kazanilan_bolum)
{
    // Filled by the reward rules; until then an unpaid reward.
    (void)kazanilan_bolum;
    return motor::Dictionary{{"verildi", false}, {"miktar", 0}, {"yazi", ""}};
}

motor::Dictionary OdulKurallari::_harita_bossu_zafer_odulunu_ver()
{
    // Filled by the reward rules; until then an unpaid reward.
    return motor::Dictionary{{"verildi", false}, {"miktar", 0}, {"yazi", ""}};
}

motor::Dictionary OdulKurallari::_osmanli_devriyesi_zafer_odulunu_ver(int devriye_seviyesi)
{
    // Filled by the reward rules; until then an unpaid reward.
    (void)devriye_seviyesi;
    return motor::Dictionary{{"verildi", false}, {"miktar", 0}, {"yazi", ""}};
}

motor::Dictionary OdulKurallari::_kale_savasi_odulunu_ver(const std::string& savas_kimligi, bool kazandi,
                                                          bool katildi)
{
    // Filled by the reward rules; until then an unpaid reward.
    (void)savas_kimligi;
    (void)kazandi;
    (void)katildi;
    return motor::Dictionary{{"verildi", false}, {"miktar", 0}, {"yazi", ""}};
}

std::string OdulKurallari::_asi_komutan_zaferini_kaydet()
{
    // Filled by the daily rights and reward rules.
    return {};
}

bool OdulKurallari::_giris_odulu_bugunku_girisi_kaydet()
{
    // Filled by the daily rights and reward rules.
    return false;
}

std::string OdulKurallari::_giris_odulu_yazisi_al(int /*gun*/)
{
    // Filled by the daily rights and reward rules.
    return {};
}

bool OdulKurallari::_giris_odulu_alinabilir_mi(int /*gun*/)
{
    // Filled by the daily rights and reward rules.
    return false;
}

void OdulKurallari::_giris_odulunu_al(int /*gun*/)
{
    // Filled by the daily rights and reward rules.
}

void OdulKurallari::_giris_odulu_komutani_sec(const std::string& /*asker_turu*/)
{
    // Filled by the daily rights and reward rules.
}

} // namespace oyun
