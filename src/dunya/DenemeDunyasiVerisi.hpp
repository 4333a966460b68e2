// The static world data: the five unit kinds of each race, the 24 castles and the road graph between them.
#pragma once

#include "sahne/zarvenik_tablolar.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// One castle of the world map.
struct KaleSatiri
{
    std::string_view id;
    std::string_view excel; // the map cell's spreadsheet name: column letters from x, row y + 1
    int x = 0;              // cell on the 75 x 75 world map
    int y = 0;
    std::string_view irk;        // the castle's race
    std::string_view sahip;      // its owner in a new world
    std::string_view bonus_turu; // "can", "saldiri", "arastirma" or "baslangic"
    int bonus_orani = 0;         // percent
    bool baslangic = false;      // a race start castle: no campaign, raid or registration touches it
};

// A road joins two castles; it runs both ways.
struct Yol
{
    std::string a;
    std::string b;
};

struct DenemeDunyasiVerisi
{
    // Race to its five unit kinds: the battle scene's race roster is the same table.
    static constexpr std::span<const Ordu> ORDULAR = IRK_ASKER_LISTESI;

    // The order of this table is the order of every walk over the castles.
    static constexpr std::array<KaleSatiri, 24> KALELER = {{
        {"kale_001", "AE1", 30, 0, "osmanli", "osmanli", "can", 1, false},
        {"kale_002", "AS1", 44, 0, "osmanli", "osmanli", "can", 1, false},
        {"kale_007", "G7", 6, 6, "elf", "elf", "baslangic", 0, true},
        {"kale_008", "BQ7", 68, 6, "nekromans", "nekromans", "baslangic", 0, true},
        {"kale_013", "AE16", 30, 15, "osmanli", "osmanli", "can", 1, false},
        {"kale_014", "AS16", 44, 15, "osmanli", "osmanli", "can", 1, false},
        {"kale_015", "AL28", 37, 27, "osmanli", "osmanli", "arastirma", 1, false},
        {"kale_016", "P31", 15, 30, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_017", "BH31", 59, 30, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_018", "AL34", 37, 33, "osmanli", "osmanli", "arastirma", 1, false},
        {"kale_019", "A38", 0, 37, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_020", "AB38", 27, 37, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_021", "AV38", 47, 37, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_022", "BW38", 74, 37, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_023", "AL42", 37, 41, "osmanli", "osmanli", "arastirma", 1, false},
        {"kale_024", "P45", 15, 44, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_025", "BH45", 59, 44, "osmanli", "osmanli", "saldiri", 1, false},
        {"kale_026", "AL48", 37, 47, "osmanli", "osmanli", "arastirma", 1, false},
        {"kale_027", "AE60", 30, 59, "osmanli", "osmanli", "can", 1, false},
        {"kale_028", "AS60", 44, 59, "osmanli", "osmanli", "can", 1, false},
        {"kale_033", "G69", 6, 68, "iblis", "iblis", "baslangic", 0, true},
        {"kale_034", "BQ69", 68, 68, "ork", "ork", "baslangic", 0, true},
        {"kale_039", "AE75", 30, 74, "osmanli", "osmanli", "can", 1, false},
        {"kale_040", "AS75", 44, 74, "osmanli", "osmanli", "can", 1, false},
    }};

    // How many nearest castles each castle is joined to.
    static constexpr int YOL_KOMSU_SAYISI = 4;
};

// The road graph: every castle, in table order, joined to its four nearest castles by straight-line distance
// (two race start castles are never joined), each road once whichever way it was found.
std::vector<Yol> yol_grafigi_olustur(std::span<const KaleSatiri> kaleler);

} // namespace oyun
