// The elf aura's three ring pictures, shipped among the resources as placeholders drawn by code.
#pragma once

#include "motor/image.hpp"

#include <span>
#include <string_view>

namespace oyun {

struct HalkaYerTutucusuDosyasi
{
    int yildiz;           // the aura star the ring stands for
    std::string_view yol; // resource path
};
std::span<const HalkaYerTutucusuDosyasi> halka_yer_tutucusu_dosyalari();

// A square picture of a glowing ring in the star's colour (yellow, red, purple); the battle flattens it into
// an ellipse at a unit's waist.
motor::Image halka_yer_tutucusu_ciz(int yildiz);

} // namespace oyun
