// The castles' display names of the online world: the map's castle labels, the panel headers, the commander
// panel's title and the quick-chat phrases show a castle as "K13 · Demirkapı".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace oyun {

struct KaleAdlari
{
    // Castle id to its name, in the castle table's order; the names are shown as they stand in every language.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 24> NAMES = {{
        {"kale_001", "Kuzeyhisar"},  {"kale_002", "Akdoğan"},      {"kale_007", "Ayışığı"},
        {"kale_008", "Gece Nöbeti"}, {"kale_013", "Demirkapı"},    {"kale_014", "Gümüşhisar"},
        {"kale_015", "Bilge Kule"},  {"kale_016", "Şafakkale"},    {"kale_017", "Şahinkaya"},
        {"kale_018", "Sır Kulesi"},  {"kale_019", "Batı Burcu"},   {"kale_020", "Taşköprü"},
        {"kale_021", "Yelkesen"},    {"kale_022", "Doğu Burcu"},   {"kale_023", "Kadim Hisar"},
        {"kale_024", "Kılıçhisar"},  {"kale_025", "Ateşgediği"},   {"kale_026", "Yıldız Kule"},
        {"kale_027", "Güneyhisar"},  {"kale_028", "Karataş"},      {"kale_033", "Kızıl Küller"},
        {"kale_034", "Bozkurthisar"}, {"kale_039", "Sınırhisar"},  {"kale_040", "Son Burç"},
    }};

    // "K" + the id's number with one leading zero dropped + " · " + the name ("kale_013" → "K13 · Demirkapı");
    // an id that is not a castle comes back unchanged.
    static std::string label(std::string_view kale_id);
};

} // namespace oyun
