// The elf aura's ring pictures drawn by code: three bands, a soft glow, the ring and a bright line.
#include "gorsel/halka_yer_tutucusu.hpp"

#include "gorsel/cizim_tuvali.hpp"
#include "gorsel/gorsel_yollari.hpp"

#include <algorithm>
#include <array>
#include <numbers>

namespace oyun {

namespace {

// Square, and large: the battle shows it at scale 0.09 x 0.035, about a cell wide.
constexpr int HALKA_BOYUTU = 960;

constexpr std::array<HalkaYerTutucusuDosyasi, 3> HALKA_DOSYALARI = {{
    {1, ELF_AURASI_1_GORSEL_DOSYASI},
    {2, ELF_AURASI_2_GORSEL_DOSYASI},
    {3, ELF_AURASI_3_GORSEL_DOSYASI},
}};

constexpr std::array<motor::Color, 3> HALKA_RENKLERI = {{
    {1.00f, 0.84f, 0.22f, 1.0f}, // yellow
    {0.95f, 0.22f, 0.18f, 1.0f}, // red
    {0.66f, 0.32f, 0.98f, 1.0f}, // purple
}};

} // namespace

std::span<const HalkaYerTutucusuDosyasi> halka_yer_tutucusu_dosyalari()
{
    return HALKA_DOSYALARI;
}

motor::Image halka_yer_tutucusu_ciz(int yildiz)
{
    const motor::Color renk = HALKA_RENKLERI[static_cast<std::size_t>(std::clamp(yildiz, 1, 3) - 1)];
    const double r = HALKA_BOYUTU * 0.5;
    const motor::Vec2 merkez{r, r};
    constexpr double TUR = 2.0 * std::numbers::pi;
    cizim::Tuval t(HALKA_BOYUTU, HALKA_BOYUTU);
    // Thick enough to read once the battle flattens it to a few pixels' height.
    t.cokgen(cizim::yay_bandi(merkez, r * 0.60, r * 0.98, 0.0, TUR, 180), cizim::saydam(renk, 0.22));
    t.cokgen(cizim::yay_bandi(merkez, r * 0.68, r * 0.92, 0.0, TUR, 180), cizim::saydam(renk, 0.55));
    t.cokgen(cizim::yay_bandi(merkez, r * 0.74, r * 0.88, 0.0, TUR, 180), renk);
    t.cokgen(cizim::yay_bandi(merkez, r * 0.79, r * 0.83, 0.0, TUR, 180), cizim::acik(renk, 0.6));
    return t.bitir();
}

} // namespace oyun
