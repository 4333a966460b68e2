// CokOyunculuTestServisi: the local team-lobby service the battle scene makes at start-up.
#pragma once

#include "motor/rng.hpp"

#include <cstdint>

namespace oyun {

// A plain object with a random source of its own, so lobby draws (bot picks, seats) never shift the
// battle's or the game's sequence. The lobby operations themselves come with the team lobby.
class CokOyunculuTestServisi
{
public:
    // Seed 0 (the default) seeds the source from the clock.
    explicit CokOyunculuTestServisi(std::uint64_t tohum = 0);

    motor::Rng rng;
};

} // namespace oyun
