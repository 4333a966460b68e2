// The road graph of the world map.
#include "dunya/DenemeDunyasiVerisi.hpp"

#include <algorithm>
#include <cstdint>

namespace oyun {

std::vector<Yol> yol_grafigi_olustur(std::span<const KaleSatiri> kaleler)
{
    std::vector<Yol> yollar;
    auto yol_var = [&yollar](std::string_view a, std::string_view b) {
        return std::any_of(yollar.begin(), yollar.end(), [a, b](const Yol& y) {
            return (y.a == a && y.b == b) || (y.a == b && y.b == a);
        });
    };
    std::vector<std::pair<std::int64_t, std::size_t>> adaylar;
    for (std::size_t i = 0; i < kaleler.size(); ++i) {
        const KaleSatiri& kale = kaleler[i];
        adaylar.clear();
        for (std::size_t j = 0; j < kaleler.size(); ++j) {
            if (j == i || (kale.baslangic && kaleler[j].baslangic))
                continue;
            // Squared whole-cell distances order exactly like the distances themselves.
            const std::int64_t dx = kaleler[j].x - kale.x;
            const std::int64_t dy = kaleler[j].y - kale.y;
            adaylar.emplace_back(dx * dx + dy * dy, j);
        }
        // Equal distances keep table order, so the graph is the same on every build.
        std::stable_sort(adaylar.begin(), adaylar.end(),
                         [](const auto& l, const auto& r) { return l.first < r.first; });
        const std::size_t adet = std::min<std::size_t>(DenemeDunyasiVerisi::YOL_KOMSU_SAYISI, adaylar.size());
        for (std::size_t k = 0; k < adet; ++k) {
            const KaleSatiri& diger = kaleler[adaylar[k].second];
            if (!yol_var(kale.id, diger.id))
                yollar.push_back({std::string(kale.id), std::string(diger.id)});
        }
    }
    return yollar;
}

} // namespace oyun
