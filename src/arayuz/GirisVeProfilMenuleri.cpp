// GirisVeProfilMenuleri: menu module of the login, race choice, how-to-play, main menu, profile and message
// screens.
#include "arayuz/GirisVeProfilMenuleri.hpp"

#include "zarvenik.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

void GirisVeProfilMenuleri::_oyuncu_giris_ekrani_olustur()
{
    // Filled by the login and profile screens; until then the screen is its empty layer.
    oyun._katman_yenile("OYUNCU_GIRIS_KATMANI");
}

void GirisVeProfilMenuleri::_irk_secim_ekrani_olustur()
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_irk_secim_butonu_ekle(const std::string& /*irk_turu*/,
                                                   const std::string& /*yazi*/, motor::Vec2 /*pozisyon*/,
                                                   bool /*kilitli*/)
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_irk_secildi(const std::string& /*irk_turu*/)
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_nasil_oynanir_ekrani_ac(bool /*ilk_giris*/)
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_bolum_secim_ekrani_olustur()
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_profil_ekrani_ac()
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_profil_avatarini_sec(const std::string& /*asker_turu*/)
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_profil_dilini_sec(const std::string& /*dil*/)
{
    // Filled by the login and profile screens.
}

std::string GirisVeProfilMenuleri::_profil_avatar_gorsel_yolu_al(const std::string& /*asker_turu*/)
{
    // Filled by the login and profile screens.
    return {};
}

void GirisVeProfilMenuleri::_mesajlasma_ekrani_ac(const std::string& /*kanal*/)
{
    // Filled by the login and profile screens.
}

void GirisVeProfilMenuleri::_yerel_mesaj_gonder(motor::LineEdit* /*mesaj_girdisi*/)
{
    // Filled by the login and profile screens.
}

} // namespace oyun
