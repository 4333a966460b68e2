// Stand-ins for the turn loop's operations that the wave levels call, until the turn loop lands.
#include "zarvenik.hpp"

#include <utility>

namespace oyun {

// Filled by the turn loop: the turn button's text and enabled state.
void Zarvenik::_tur_kuyrugu_gorunumunu_guncelle() {}

// Filled by the army bar display.
void Zarvenik::_slot_gorunumunu_guncelle() {}

// The battle's draws: the duel's own generator in a castle duel, the game-wide source otherwise.
std::int64_t Zarvenik::_kale_duello_zar()
{
    return static_cast<std::int64_t>((kale_duello_modu ? kale_duello_rng : motor::game_rng()).randi());
}

// From the last element down to the second, each swapped with a position from the first to its own.
void Zarvenik::_kale_duello_karistir(motor::Array& liste)
{
    motor::Rng& kaynak = kale_duello_modu ? kale_duello_rng : motor::game_rng();
    for (std::size_t i = liste.size(); i > 1; --i) {
        const std::size_t j = kaynak.bounded(static_cast<std::uint32_t>(i));
        if (j != i - 1)
            std::swap(liste[i - 1], liste[j]);
    }
}

} // namespace oyun
