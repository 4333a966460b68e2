// The castle label: the castle's short number and its display name.
#include "cevrimici/KaleAdlari.hpp"

namespace oyun {

std::string KaleAdlari::label(std::string_view kale_id)
{
    for (const auto& [kimlik, ad] : NAMES) {
        if (kimlik != kale_id)
            continue;
        std::string_view numara = kimlik.substr(kimlik.find('_') + 1);
        if (numara.starts_with('0'))
            numara.remove_prefix(1);
        std::string sonuc = "K";
        sonuc.append(numara).append(" · ").append(ad);
        return sonuc;
    }
    return std::string(kale_id);
}

} // namespace oyun
