// The world map's pictures, shipped among the resources as placeholders drawn by code: the castle marker,
// the boss fortress and the race decor atlas.
#pragma once

#include "motor/image.hpp"

#include <cstdint>
#include <span>
#include <string_view>

namespace oyun {

enum class HaritaYerTutucusu : std::uint8_t { NormalKale, BossHisari, IrkDekorAtlasi };

struct HaritaYerTutucusuDosyasi
{
    HaritaYerTutucusu resim;
    std::string_view yol; // resource path
    int genislik;         // pixels
    int yukseklik;
};
std::span<const HaritaYerTutucusuDosyasi> harita_yer_tutucusu_dosyalari();

// A grey keep (the owner's colour is the disk the map draws under it), a dark spiked fortress, and the four
// corners' decor in one atlas of 2 x 2 squares: elf woods, necromancer graves, demon fire and an orc camp.
motor::Image harita_yer_tutucusu_ciz(HaritaYerTutucusu resim);

} // namespace oyun
