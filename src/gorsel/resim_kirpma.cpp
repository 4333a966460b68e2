// Trimming a picture to the rectangle of its non-transparent pixels.
#include "gorsel/resim_kirpma.hpp"

#include <algorithm>
#include <memory>

namespace oyun {

// Finds the smallest box holding every pixel with alpha above zero, then copies it row by row into
// a new picture. The input is never altered, but may itself be returned.
motor::ImagePtr seffaf_kenarlari_kirp(const motor::ImagePtr& resim)
{
    if (!resim)
        return resim;
    int sol = resim->width, ust = resim->height, sag = -1, alt = -1;
    for (int y = 0; y < resim->height; ++y)
        for (int x = 0; x < resim->width; ++x)
            if (resim->pixel(x, y)[3] != 0) {
                sol = std::min(sol, x);
                sag = std::max(sag, x);
                ust = std::min(ust, y);
                alt = std::max(alt, y);
            }
    // `sag` is still -1 when nothing is visible; such a picture comes back whole, as does one
    // without empty margins.
    if (sag < 0 || (sol == 0 && ust == 0 && sag == resim->width - 1 && alt == resim->height - 1))
        return resim;
    auto kirpik = std::make_shared<motor::Image>(sag - sol + 1, alt - ust + 1);
    for (int y = 0; y < kirpik->height; ++y)
        std::copy_n(resim->pixel(sol, ust + y), static_cast<std::size_t>(kirpik->width) * 4,
                    kirpik->pixel(0, y));
    return kirpik;
}

} // namespace oyun
