// AskerOzellikleri: unit stat table module: stat records of every unit type at a star, raider and map-boss
// scaling.
#include "veri/AskerOzellikleri.hpp"

#include "zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

motor::Dictionary AskerOzellikleri::_asker_ozelliklerini_al(const std::string& asker_turu, int yildiz)
{
    // Filled by the unit stat table; until then every unit gets the fallback record of an unknown key.
    (void)asker_turu;
    (void)yildiz;
    return motor::Dictionary{{"ikon", "❓"}, {"can", 1},     {"hasar", 1},        {"zirh", 0},
                             {"menzil", 1}, {"hareket", 1}, {"karsi_saldiri", 0}};
}

bool AskerOzellikleri::_kale_baskini_askeri_mi(const std::string& asker_turu)
{
    return asker_turu == "ingiliz_okcusu" || asker_turu == "viking_savasci" || asker_turu == "fransiz_atlisi";
}

int AskerOzellikleri::_kale_baskini_seviye_al()
{
    if (!oyun.kale_baskini_aktif)
        return 1;
    return std::clamp(oyun.aktif_kale_baskini_seviyesi, 1, 10);
}

int AskerOzellikleri::_kale_baskini_lineer_deger_al(int taban_deger, int seviye)
{
    // Filled by the unit stat table (the level-1 value until then).
    (void)seviye;
    return taban_deger;
}

motor::Dictionary AskerOzellikleri::_kale_baskini_asker_ozelliklerini_al(const std::string& asker_turu,
                                                                         int seviye)
{
    // Filled by the unit stat table (the fallback record until then).
    (void)seviye;
    return oyun._asker_ozelliklerini_al(asker_turu);
}

int AskerOzellikleri::_seviye_artisli_deger_al(int taban_deger, int seviye, double artis_orani)
{
    // Filled by the unit stat table (the level-1 value until then).
    (void)seviye;
    (void)artis_orani;
    return taban_deger;
}

int AskerOzellikleri::_harita_boss_dengeli_deger_al(int deger)
{
    // Filled by the unit stat table (the value unscaled until then).
    return deger;
}

} // namespace oyun
