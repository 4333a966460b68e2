// Lookups over the wave tables that need the rebel-army table.
#include "savas/dalga_tablolari.hpp"

#include "sahne/zarvenik_tablolar.hpp"

namespace oyun {

std::string_view asi_ordusu_karsiligi(std::string_view ordu, std::string_view osmanli_turu)
{
    const Ordu* asi = asi_ordusu_bul(ordu);
    const Ordu* osmanli = asi_ordusu_bul("osmanli");
    if (!asi || !osmanli)
        return osmanli_turu;
    for (std::size_t sutun = 0; sutun < osmanli->birlikler.size(); ++sutun) {
        if (osmanli->birlikler[sutun] == osmanli_turu)
            return asi->birlikler[sutun];
    }
    return osmanli_turu;
}

} // namespace oyun
