// AskerOzellikleri: unit stat table module: stat records of every unit type at a star, raider and map-boss
// scaling.
#include "veri/AskerOzellikleri.hpp"

#include "sahne/zarvenik.hpp"

#include <algorithm>

namespace oyun {

// Raiders scale with the raid level, map bosses with the boss difficulty, and every other type
// with its star; an unknown key ends in the fallback record with 1 health and 1 damage.
motor::Dictionary AskerOzellikleri::_asker_ozelliklerini_al(const std::string& asker_turu, int yildiz)
{
    yildiz = std::clamp(yildiz, 1, 3);
    // Raiders must leave here: the star table has no rows for them and would return the fallback
    // record.
    if (oyun._kale_baskini_askeri_mi(asker_turu))
        return oyun._kale_baskini_asker_ozelliklerini_al(asker_turu, oyun._kale_baskini_seviye_al());

    const AskerTuru tur = asker_turu_bul(asker_turu);
    if (asker_grubu(tur) != AskerGrubu::HaritaBossu)
        return yildizli_istatistik(tur, yildiz).sozluk();

    // The lion takes the chosen difficulty even with no map-boss battle active, while the other
    // bosses drop to level 1.
    const IstatistikSeviyeleri seviyeler =
        istatistik_seviyeleri(oyun.harita_bossu_aktif, oyun.aktif_harita_boss_zorlugu,
                              oyun.kale_baskini_aktif, oyun.aktif_kale_baskini_seviyesi);
    // Fixed stats bypass both callbacks, so the gorilla's armour stays 0 instead of being raised
    // to the factor's minimum of 1.
    return harita_bossu_istatistigi(
               tur, harita_boss_seviyesi(tur, seviyeler),
               [this](int taban, int seviye, double oran) {
                   return oyun._seviye_artisli_deger_al(taban, seviye, oran);
               },
               [this](int deger) { return oyun._harita_boss_dengeli_deger_al(deger); })
        .sozluk();
}

bool AskerOzellikleri::_kale_baskini_askeri_mi(const std::string& asker_turu)
{
    return asker_grubu(asker_turu_bul(asker_turu)) == AskerGrubu::Baskinci;
}

int AskerOzellikleri::_kale_baskini_seviye_al()
{
    return istatistik_seviyeleri(oyun.harita_bossu_aktif, oyun.aktif_harita_boss_zorlugu,
                                 oyun.kale_baskini_aktif, oyun.aktif_kale_baskini_seviyesi)
        .baskin_seviyesi;
}

// Base 16 at level 2 gives 17.6, rounded up to 18.
int AskerOzellikleri::_kale_baskini_lineer_deger_al(int taban_deger, int seviye)
{
    return kale_baskini_lineer_deger(taban_deger, seviye);
}

motor::Dictionary AskerOzellikleri::_kale_baskini_asker_ozelliklerini_al(const std::string& asker_turu,
                                                                         int seviye)
{
    return kale_baskini_istatistigi(
               asker_turu_bul(asker_turu), seviye,
               [this](int taban, int l) { return oyun._kale_baskini_lineer_deger_al(taban, l); })
        .sozluk();
}

// Rounding up at each step compounds: base 2 at rate 0.3 goes 3, 4, 6 by level 4, where rounding
// once would give 5.
int AskerOzellikleri::_seviye_artisli_deger_al(int taban_deger, int seviye, double artis_orani)
{
    return seviye_artisli_deger(taban_deger, seviye, artis_orani);
}

int AskerOzellikleri::_harita_boss_dengeli_deger_al(int deger)
{
    return harita_boss_dengeli_deger(deger);
}

} // namespace oyun
