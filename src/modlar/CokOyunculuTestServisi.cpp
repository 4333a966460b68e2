// CokOyunculuTestServisi: construction and seeding of the lobby service's own random source.
#include "modlar/CokOyunculuTestServisi.hpp"

#include "motor/clock.hpp"

#include <bit>

namespace oyun {

namespace {
// Its own stream, so a lobby seeded like the game source still draws another sequence.
constexpr std::uint64_t LOBI_AKISI = 0x6c6f6269ULL; // "lobi"
} // namespace

CokOyunculuTestServisi::CokOyunculuTestServisi(std::uint64_t tohum)
{
    if (tohum == 0) {
        const motor::Clock& saat = motor::clock();
        tohum = saat.ticks_usec() ^ std::bit_cast<std::uint64_t>(saat.unix_time());
    }
    rng.seed(tohum, LOBI_AKISI);
}

} // namespace oyun
