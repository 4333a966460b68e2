// The online commander assignment panel: the local panel over the server's world view, each choice sent as
// "castle_assignment", the title naming the castle by its display name.
#pragma once

#include "harita/KaleKomutanPaneli.hpp"
#include "motor/task.hpp"

#include <string>

namespace oyun {

class SunucuKomutanPaneli : public KaleKomutanPaneli
{
public:
    void kur(DenemeDunyasi* dunya_dugumu, std::int64_t gun_no, const std::string& kale,
             const std::string& irk_adi) override;
    void _kaydet(const std::string& oyuncu, const std::string& rakip, motor::Control* kontrol) override;

private:
    motor::Task<void> _atamayi_gonder(std::string oyuncu, std::string rakip, motor::Weak<motor::Control> kontrol);
};

} // namespace oyun
