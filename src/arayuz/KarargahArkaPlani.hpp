// Pictures the hub makes itself: the stand-in backdrop of each race and the page's dark shades.
#pragma once

#include "motor/canvas_item.hpp"
#include "motor/image.hpp"
#include "motor/math.hpp"

#include <string_view>

namespace oyun {

// Size of the stand-in backdrop: half of the hub's 1650 x 930 backdrop box, shown scaled up (it is soft by
// nature, and half the pixels make it quick to paint).
inline constexpr int YEDEK_ARKA_PLAN_GENISLIGI = 825;
inline constexpr int YEDEK_ARKA_PLAN_YUKSEKLIGI = 465;

// Painted once per race and kept for the run, for a race whose backdrop picture is not among the
// resources: a dusk sky in the accent colour, a glow, three ridges and the race's silhouette (a keep for
// the orcs, pines for the elves, spires and graves for the necromancers, a burning mountain for the demons).
motor::ImagePtr karargah_yedek_arka_plani(std::string_view irk, motor::Color vurgu);

// Three black shades in one picture covering the canvas (160 x 90, shown stretched): left 20 % to right
// 94 %, top 85 % to bottom 0 %, and over the lowest 370 pixels 0 % to 99 % downwards. Black over black, so
// one picture with the combined opacity draws exactly what the three layered ones would.
motor::ImagePtr karargah_golgeleri();

} // namespace oyun
