// Menu module of the rebel, patrol, map-boss, story and quick-complete choosers.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/controls.hpp"
#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

// Holds the openers of the battle choosers and adds no data member of its own: the constructor
// passes the Zarvenik reference to DuzenModulu, and the screens read their state through it. A
// screen is chosen by plain arguments, such as a story number, or a tur with an irk for
// quick-complete, so a back button can reopen it from those values alone.
class SeferMenuleri : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "arayuz/SeferMenuleri";

    explicit SeferMenuleri(Zarvenik& oyun) : DuzenModulu(oyun) {}

    void _asi_komutanlar_ekrani_ac();
    void _asi_komutan_bolumleri_ac(const std::string& irk, int sayfa = 0);
    void _osmanli_devriyesi_ekrani_ac();
    std::string _harita_boss_adi_al(const std::string& boss_turu);
    void _harita_boss_butonu_ekle(const std::string& boss_turu, const std::string& yazi,
                                  motor::Vec2 pozisyon);
    void _harita_bosslari_ekrani_ac();
    void _harita_boss_zorluk_butonu_ekle(const std::string& boss_turu, int zorluk, motor::Vec2 pozisyon);
    void _harita_boss_zorluk_ekrani_ac(const std::string& boss_turu);
    void _hikaye_klasoru_ekrani_ac();
    void _hikaye_bolum_ekrani_ac(int hikaye_no);
    void _hizli_tamamla_butonu_ekle(const std::string& tur, const std::string& irk, motor::Vec2 konum,
                                    motor::Vec2 boyut);
    // The empty irk serves modes without a people, and an empty sonuc opens the screen without a
    // result line.
    void _hizli_tamamla_ekrani_ac(const std::string& tur, const std::string& irk = {},
                                  const std::string& sonuc = {});
};

} // namespace oyun
