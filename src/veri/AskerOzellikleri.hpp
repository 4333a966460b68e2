// Unit stat table module: stat records of every unit type at a star, raider and map-boss scaling.
#pragma once

#include "sahne/duzen_modulu.hpp"
#include "motor/variant.hpp"
#include "veri/AskerTablosu.hpp"

#include <string>
#include <string_view>

namespace oyun {

// The dictionary form of the stat table, for the menus and every caller that reads the record by key. Each
// step goes through the battle scene's operation of the same name; the numbers come from AskerTablosu, which
// the battle's typed lookup (Zarvenik::_asker_istatistigini_al) reads too.
class AskerOzellikleri : public DuzenModulu
{
public:
    static constexpr std::string_view KIMLIK = "veri/AskerOzellikleri";

    explicit AskerOzellikleri(Zarvenik& oyun) : DuzenModulu(oyun) {}

    motor::Dictionary _asker_ozelliklerini_al(const std::string& asker_turu, int yildiz = 1);
    bool _kale_baskini_askeri_mi(const std::string& asker_turu);
    int _kale_baskini_seviye_al();
    int _kale_baskini_lineer_deger_al(int taban_deger, int seviye);
    motor::Dictionary _kale_baskini_asker_ozelliklerini_al(const std::string& asker_turu, int seviye);
    int _seviye_artisli_deger_al(int taban_deger, int seviye, double artis_orani);
    int _harita_boss_dengeli_deger_al(int deger);
};

} // namespace oyun
