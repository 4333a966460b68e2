// motor::Rng, a PCG32 generator with our own bounded draws and shuffle, and the game's two global sources.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace motor {

// PCG32 (64-bit LCG state, XSH-RR 32-bit output). Every draw is defined here in integer arithmetic (and
// one exact scaling for floats), so a seed gives the same sequence on every build, compiler and library:
// never use <random> distributions, std::shuffle or std::random_device for game draws.
// Not thread-safe: each source belongs to one thread.
class Rng
{
public:
    // The sequence picked when no stream is named, and the default-constructed generator's state.
    static constexpr std::uint64_t DEFAULT_STREAM = 0xda3e39cb94b95bdbULL >> 1;
    static constexpr std::uint64_t DEFAULT_STATE = 0x853c49e6748fea9bULL;
    // The presentation source's stream ("present" in ASCII), apart from the game's.
    static constexpr std::uint64_t PRESENTATION_STREAM = 0x70726573656e74ULL;

    struct State
    {
        std::uint64_t state = DEFAULT_STATE;
        std::uint64_t inc = 0xda3e39cb94b95bdbULL; // always odd
        bool operator==(const State&) const = default;
    };

    Rng() = default;
    explicit Rng(std::uint64_t seed_value, std::uint64_t stream = DEFAULT_STREAM)
    {
        seed(seed_value, stream);
    }

    // The reference seeding: generators with different streams give unrelated sequences for one seed.
    void seed(std::uint64_t seed_value, std::uint64_t stream = DEFAULT_STREAM);

    // Next 32 random bits.
    std::uint32_t randi();
    // Uniform in [0, bound), unbiased (multiply-shift with rejection); 0 when bound is 0.
    std::uint32_t bounded(std::uint32_t bound);
    // Uniform in [a, b], both inclusive, for any int64 pair; a > b is taken as [b, a]. Uses one 32-bit draw
    // per try when the range has at most 2^32 values, two otherwise.
    std::int64_t randi_range(std::int64_t a, std::int64_t b);
    // Uniform in [0, 1) from one 32-bit draw: a multiple of 2^-32, exact in a double.
    double randf();
    // a + (b - a) * randf(): in [a, b) up to the rounding of that sum.
    double randf_range(double a, double b);

    // Fisher-Yates from the back, with our own bounded draws.
    template <class T> void shuffle(std::vector<T>& items)
    {
        for (std::size_t i = items.size(); i > 1; --i) {
            const std::size_t j = pick_index(i);
            using std::swap;
            swap(items[i - 1], items[j]);
        }
    }

    // For saving and restoring a generator mid-sequence.
    State get_state() const { return s_; }
    // An even increment is made odd, as PCG requires.
    void set_state(State s)
    {
        s_ = s;
        s_.inc |= 1u;
    }

private:
    // Uniform in [0, n), n >= 1.
    std::size_t pick_index(std::size_t n);
    std::uint64_t bounded64(std::uint64_t bound);
    std::uint64_t next64();

    State s_;
};

// Battle and game draws. Only game rules draw from it, so a seed replays a battle.
Rng& game_rng();
// Cosmetic draws (sound pitch, ambience). Kept apart so that cosmetics never shift the game's sequence.
Rng& presentation_rng();
// Start-up seeding of both sources from the clock (on different streams); returns the game seed, for logs
// and replays.
std::uint64_t seed_global_rngs_from_clock();

} // namespace motor
