// SeferMenuleri: menu module of the rebel, patrol, map-boss, story and quick-complete choosers.
#include "arayuz/SeferMenuleri.hpp"

#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

void SeferMenuleri::_asi_komutanlar_ekrani_ac()
{
    // Filled by the campaign choosers.
}

void SeferMenuleri::_asi_komutan_bolumleri_ac(const std::string& /*irk*/, int /*sayfa*/)
{
    // Filled by the campaign choosers.
}

void SeferMenuleri::_osmanli_devriyesi_ekrani_ac()
{
    // Filled by the campaign choosers.
}

std::string SeferMenuleri::_harita_boss_adi_al(const std::string& boss_turu)
{
    // Filled by the campaign choosers (translated boss names); until then the key itself.
    return boss_turu;
}

void SeferMenuleri::_harita_boss_butonu_ekle(const std::string& /*boss_turu*/, const std::string& /*yazi*/,
                                             motor::Vec2 /*pozisyon*/)
{
    // Filled by the campaign choosers.
}

void SeferMenuleri::_harita_bosslari_ekrani_ac()
{
    // Filled by the campaign choosers.
}

void SeferMenuleri::_harita_boss_zorluk_butonu_ekle(const std::string& /*boss_turu*/, int /*zorluk*/,
                                                    motor::Vec2 /*pozisyon*/)
{
    // Filled by the campaign choosers.
}

void SeferMenuleri::_harita_boss_zorluk_ekrani_ac(const std::string& /*boss_turu*/)
{
    // Filled by the campaign choosers.
}

} // namespace oyun
