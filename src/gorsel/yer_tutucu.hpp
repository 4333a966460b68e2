// Stand-in pictures drawn by code where the game has no art: unit frames, battle backgrounds and the
// placeholder building pictures shipped among the resources.
#pragma once

#include "gorsel/birim_animasyon_tablosu.hpp"
#include "motor/image.hpp"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// The stand-in frames of a unit row for a kind: a badge in its army's colours with its icon, facing right
// (mirroring turns it), framed plain, in gold for commanders and with a crown for bosses. Walk: two frames
// (a step bob); attack: a lunge with a slash, then the stance; death: the badge greyed and lying down. The
// pictures are sized so that at the row's spawn scale they stand gorunen_genislik x gorunen_yukseklik on the
// canvas, like the art they replace. `ikon_al` gives the unit's icon (an emoji), asked only when a picture
// is drawn; "❓" or empty takes the badge's own. Drawn once per row and kind, then shared.
std::vector<motor::ImagePtr> birim_yer_tutucu_kareleri(const BirimAnimasyonSatiri& satir, AnimasyonTipi tip,
                                                       const std::function<std::string()>& ikon_al = {});

// A painted backdrop standing for the battle background at `arka_plan_yolu` (sky, ridges and ground in
// that place's colours; the orc land for a path it does not know). Drawn once per path.
motor::ImagePtr arka_plan_yer_tutucusu(std::string_view arka_plan_yolu);

// The building pictures the game ships as placeholders, drawn by code (see bina_yer_tutucusu_ciz).
enum class BinaYerTutucusu : std::uint8_t { OrkKalesi, ElfKalesi, NekromansirKalesi, IblisKalesi, Portal };
struct BinaYerTutucusuDosyasi
{
    BinaYerTutucusu bina;
    std::string_view yol; // resource path
    int genislik;         // pixels (twice the size the battle scene shows it at)
    int yukseklik;
};
std::span<const BinaYerTutucusuDosyasi> bina_yer_tutucusu_dosyalari();
motor::Image bina_yer_tutucusu_ciz(BinaYerTutucusu bina);

} // namespace oyun
