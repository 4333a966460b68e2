// OrduGelisimi: army progression module: shards, souls and stars of the race units.
#include "gelisim/OrduGelisimi.hpp"

#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

motor::Dictionary OrduGelisimi::_varsayilan_asker_gelisimi_al(int asker_indexi)
{
    return motor::Dictionary{
        {"parca", 0}, {"ruh", 0}, {"yildiz", asker_indexi == 0 || asker_indexi == 1 ? 1 : 0}};
}

void OrduGelisimi::_asker_gelisimlerini_hazirla(const motor::Dictionary& /*kayitli_gelisimler*/)
{
    // Filled by the army progression rules.
}

int OrduGelisimi::_asker_listesindeki_indexi_al(const std::string& asker_turu)
{
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        for (std::size_t i = 0; i < ordu.birlikler.size(); ++i) {
            if (ordu.birlikler[i] == asker_turu)
                return static_cast<int>(i);
        }
    }
    return -1;
}

bool OrduGelisimi::_asker_komutan_mi(const std::string& asker_turu)
{
    return oyun._asker_listesindeki_indexi_al(asker_turu) >= 2;
}

int OrduGelisimi::_asker_yildizi_al(const std::string& asker_turu)
{
    const motor::Variant* kayit = oyun.asker_gelisimleri.find(asker_turu);
    if (!kayit || !kayit->is_dictionary()) {
        // A unit without a record yet (a new profile) has its default record's stars, so a new player's
        // first two units can be fielded.
        const int yer = oyun._asker_listesindeki_indexi_al(asker_turu);
        if (yer < 0)
            return 0;
        return static_cast<int>(oyun._varsayilan_asker_gelisimi_al(yer).get_int("yildiz"));
    }
    return static_cast<int>(std::clamp<std::int64_t>(kayit->as_dictionary().get_int("yildiz"), 0, 3));
}

bool OrduGelisimi::_asker_acik_mi(const std::string& asker_turu)
{
    // Filled by the army progression rules; the first two units of an army are always open, so they count as
    // open even before the army records are prepared.
    const int yer = oyun._asker_listesindeki_indexi_al(asker_turu);
    return yer == 0 || yer == 1 || oyun._asker_yildizi_al(asker_turu) >= 1;
}

bool OrduGelisimi::_ortak_parcayi_askere_aktar(const std::string& /*asker_turu*/, bool /*tumunu_aktar*/)
{
    // Filled by the army progression rules.
    return false;
}

bool OrduGelisimi::_ortak_parcayi_askere_miktarli_aktar(const std::string& /*asker_turu*/,
                                                        int /*istenen_miktar*/)
{
    // Filled by the army progression rules.
    return false;
}

bool OrduGelisimi::_asker_parcalarini_ruha_cevir(const std::string& /*asker_turu*/)
{
    // Filled by the army progression rules.
    return false;
}

int OrduGelisimi::_siradaki_yildiz_ruh_maliyeti_al(int mevcut_yildiz)
{
    if (mevcut_yildiz <= 0)
        return BIR_YILDIZ_RUH_MALIYETI;
    if (mevcut_yildiz == 1)
        return IKI_YILDIZ_RUH_MALIYETI;
    if (mevcut_yildiz == 2)
        return UC_YILDIZ_RUH_MALIYETI;
    return 0;
}

bool OrduGelisimi::_asker_yildizini_yukselt(const std::string& /*asker_turu*/)
{
    // Filled by the army progression rules.
    return false;
}

} // namespace oyun
