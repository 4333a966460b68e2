// The lookups over the battle scene's data tables.
#include "sahne/zarvenik_tablolar.hpp"

namespace oyun {

// Searches the constant tables row by row for an exact, case-sensitive key and returns the first
// match, or null or an empty view. Results point into static data, so callers may keep them and
// must not free them.
const Ordu* asi_ordusu_bul(std::string_view anahtar)
{
    for (const Ordu& o : ASI_KOMUTAN_ORDULARI) {
        if (o.anahtar == anahtar)
            return &o;
    }
    return nullptr;
}

// "osmanli" has no row here, so it gives null although asi_ordusu_bul finds it.
const Ordu* irk_ordusu_bul(std::string_view irk)
{
    for (const Ordu& o : IRK_ASKER_LISTESI) {
        if (o.anahtar == irk)
            return &o;
    }
    return nullptr;
}

std::string_view asi_irk_adi(std::string_view anahtar)
{
    for (const AnahtarAdi& a : ASI_IRK_ADLARI) {
        if (a.anahtar == anahtar)
            return a.ad;
    }
    return {};
}

std::span<const std::string_view> ansiklopedi_kategorisi(std::string_view kategori)
{
    for (const AnsiklopediKategorisi& k : BIRLIK_ANSIKLOPEDISI_KATEGORILERI) {
        if (k.kategori == kategori)
            return k.birlikler;
    }
    return {};
}

} // namespace oyun
