// Menu module of the login-gift, technology and clan screens.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

// Builds its screens on the Zarvenik scene given to the constructor and declares no data of its
// own, so whatever must outlive a screen is kept elsewhere. The commander text and confirmation
// take a unit key; the two technology row methods take a technology key and the row's y.
class GelisimMenuleri : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "arayuz/GelisimMenuleri";

    explicit GelisimMenuleri(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _giris_odulu_ekrani_ac();
    std::string _komutan_ozellik_metni_al(const std::string& asker_turu);
    void _giris_odulu_komutan_secim_ekrani_ac();
    void _giris_odulu_komutan_onayi_ac(const std::string& asker_turu);
    void _teknoloji_ekrani_ac();
    void _kisisel_teknoloji_satiri_ekle(const std::string& tekno, int y);
    void _klan_ekrani_ac();
    void _klan_teknolojileri_ekrani_ac();
    void _klan_teknoloji_satiri_ekle(const std::string& tekno, int y);
};

} // namespace oyun
