// GelisimMenuleri: menu module of the login-gift, technology and clan screens.
#include "arayuz/GelisimMenuleri.hpp"

#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

void GelisimMenuleri::_giris_odulu_ekrani_ac()
{
    // Filled by the login-gift, technology and clan screens.
}

std::string GelisimMenuleri::_komutan_ozellik_metni_al(const std::string& /*asker_turu*/)
{
    // Filled by the login-gift, technology and clan screens.
    return {};
}

void GelisimMenuleri::_giris_odulu_komutan_secim_ekrani_ac()
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_giris_odulu_komutan_onayi_ac(const std::string& /*asker_turu*/)
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_teknoloji_ekrani_ac()
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_kisisel_teknoloji_satiri_ekle(const std::string& /*tekno*/, int /*y*/)
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_klan_ekrani_ac()
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_klan_teknolojileri_ekrani_ac()
{
    // Filled by the login-gift, technology and clan screens.
}

void GelisimMenuleri::_klan_teknoloji_satiri_ekle(const std::string& /*tekno*/, int /*y*/)
{
    // Filled by the login-gift, technology and clan screens.
}

} // namespace oyun
