// The battle's random draws: the castle duel's seeded generator in a duel, the game-wide source otherwise.
#include "sahne/zarvenik.hpp"

#include <utility>

namespace oyun {

motor::Rng& Zarvenik::_savas_rastgele_kaynagi()
{
    // A duel is replayed from its match id, so its draws must never touch the game-wide sequence.
    return kale_duello_modu ? kale_duello_rng : motor::game_rng();
}

std::int64_t Zarvenik::_kale_duello_zar()
{
    return static_cast<std::int64_t>(_savas_rastgele_kaynagi().randi());
}

double Zarvenik::_kale_duello_olasilik()
{
    return _savas_rastgele_kaynagi().randf();
}

namespace {

// From the last element down to the second, each swapped with a position from the first to its own.
template <class Liste> void karistir(motor::Rng& kaynak, Liste& liste)
{
    for (std::size_t i = liste.size(); i > 1; --i) {
        const std::size_t j = kaynak.bounded(static_cast<std::uint32_t>(i));
        if (j != i - 1) {
            using std::swap;
            swap(liste[i - 1], liste[j]);
        }
    }
}

} // namespace

void Zarvenik::_kale_duello_karistir(motor::Array& liste)
{
    karistir(_savas_rastgele_kaynagi(), liste);
}

void Zarvenik::_kale_duello_karistir(std::vector<int>& liste)
{
    karistir(_savas_rastgele_kaynagi(), liste);
}

void Zarvenik::_kale_duello_karistir(std::vector<std::string>& liste)
{
    karistir(_savas_rastgele_kaynagi(), liste);
}

} // namespace oyun
