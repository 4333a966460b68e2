// Menu module of the login, race choice, how-to-play, main menu, profile and message screens.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

// Holds the handlers that lead from the entry screen through race choice and instructions to the
// main menu, and the profile and message screens that return to it. The chosen race, avatar,
// language and channel are kept on the scene, and the methods call each other through it.
class GirisVeProfilMenuleri : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "arayuz/GirisVeProfilMenuleri";

    explicit GirisVeProfilMenuleri(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _oyuncu_giris_ekrani_olustur();
    void _irk_secim_ekrani_olustur();
    void _irk_secim_butonu_ekle(const std::string& irk_turu, const std::string& yazi, motor::Vec2 pozisyon,
                                bool kilitli);
    void _irk_secildi(const std::string& irk_turu);
    // True comes from _irk_secildi after a race is chosen.
    void _nasil_oynanir_ekrani_ac(bool ilk_giris = false);
    void _bolum_secim_ekrani_olustur();
    void _profil_ekrani_ac();
    void _profil_avatarini_sec(const std::string& asker_turu);
    void _profil_dilini_sec(const std::string& dil);
    std::string _profil_avatar_gorsel_yolu_al(const std::string& asker_turu);
    // An empty kanal keeps the channel that was shown last.
    void _mesajlasma_ekrani_ac(const std::string& kanal = {});
    void _yerel_mesaj_gonder(motor::LineEdit* mesaj_girdisi);
};

} // namespace oyun
