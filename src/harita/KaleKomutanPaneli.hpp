// The commander assignment panel over the world map: one race's registrants at a castle's front, and the
// commander's choice of opponent for each (or of the three who fight an extra turn).
#pragma once

#include "motor/controls.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace oyun {

class DenemeDunyasi;

// The online panel derives from this one and replaces kur and _kaydet.
class KaleKomutanPaneli : public motor::Panel
{
public:
    KaleKomutanPaneli();
    ~KaleKomutanPaneli() override;

    motor::Weak<DenemeDunyasi> dunya;
    std::int64_t gun = 0;
    std::string kale_id;
    std::string irk;
    motor::Weak<motor::Label> durum;
    motor::Weak<motor::Label> zaman;
    // The row controls in row order, with the member each one sets and a drop-down's entry values.
    std::vector<motor::Weak<motor::Control>> kontroller;
    std::vector<std::string> kontrol_oyunculari;
    std::vector<std::vector<std::string>> kontrol_degerleri;

    virtual void kur(DenemeDunyasi* dunya_dugumu, std::int64_t gun_no, const std::string& kale, const std::string& irk_adi);
    virtual void _kaydet(const std::string& oyuncu, const std::string& rakip, motor::Control* kontrol);

    // The front as the world holds it now (empty without a world).
    motor::Dictionary _cephe_al() const;
    // Sets the member's control to the choice the world holds now.
    void _secimi_goster(const std::string& oyuncu, motor::Control* kontrol);

protected:
    void _process(double sure) override;
};

} // namespace oyun
