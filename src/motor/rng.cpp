// PCG32 steps, bounded draws and the global sources.
#include "motor/rng.hpp"

#include "motor/clock.hpp"

#include <bit>
#include <cstring>
#include <limits>

namespace motor {

namespace {
constexpr std::uint64_t PCG_MULTIPLIER = 6364136223846793005ULL;

// Spreads clock bits over the whole seed (splitmix64 finaliser).
std::uint64_t mix64(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// High and low 64-bit halves of a * b, portable (no 128-bit type).
void mul64x64(std::uint64_t a, std::uint64_t b, std::uint64_t& hi, std::uint64_t& lo)
{
    const std::uint64_t a_lo = a & 0xffffffffu, a_hi = a >> 32;
    const std::uint64_t b_lo = b & 0xffffffffu, b_hi = b >> 32;
    const std::uint64_t ll = a_lo * b_lo, lh = a_lo * b_hi, hl = a_hi * b_lo, hh = a_hi * b_hi;
    const std::uint64_t mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    lo = (mid << 32) | (ll & 0xffffffffu);
    hi = hh + (lh >> 32) + (hl >> 32) + (mid >> 32);
}
} // namespace

void Rng::seed(std::uint64_t seed_value, std::uint64_t stream)
{
    s_.state = 0;
    s_.inc = (stream << 1) | 1u;
    randi();
    s_.state += seed_value;
    randi();
}

std::uint32_t Rng::randi()
{
    const std::uint64_t old = s_.state;
    s_.state = old * PCG_MULTIPLIER + s_.inc;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rot = static_cast<int>(old >> 59);
    return std::rotr(xorshifted, rot);
}

std::uint32_t Rng::bounded(std::uint32_t bound)
{
    if (bound == 0)
        return 0;
    // Lemire: the high half of x * bound is uniform once the low halves below 2^32 mod bound are rejected.
    std::uint64_t m = std::uint64_t{randi()} * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = std::uint64_t{randi()} * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

std::uint64_t Rng::next64()
{
    const std::uint64_t hi = randi();
    return (hi << 32) | randi();
}

std::uint64_t Rng::bounded64(std::uint64_t bound)
{
    std::uint64_t hi, lo;
    mul64x64(next64(), bound, hi, lo);
    if (lo < bound) {
        const std::uint64_t threshold = (0 - bound) % bound;
        while (lo < threshold)
            mul64x64(next64(), bound, hi, lo);
    }
    return hi;
}

std::int64_t Rng::randi_range(std::int64_t a, std::int64_t b)
{
    if (a > b)
        std::swap(a, b);
    // Unsigned arithmetic: the span of [INT64_MIN, INT64_MAX] does not fit an int64.
    const std::uint64_t span = static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
    std::uint64_t offset;
    if (span < 0xffffffffULL)
        offset = bounded(static_cast<std::uint32_t>(span + 1));
    else if (span == 0xffffffffULL)
        offset = randi();
    else if (span == std::numeric_limits<std::uint64_t>::max())
        offset = next64();
    else
        offset = bounded64(span + 1);
    // Wraps back into range: a + offset <= b.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + offset);
}

double Rng::randf()
{
    return static_cast<double>(randi()) * (1.0 / 4294967296.0);
}

double Rng::randf_range(double a, double b)
{
    return a + (b - a) * randf();
}

std::size_t Rng::pick_index(std::size_t n)
{
    if (n <= 0xffffffffULL)
        return bounded(static_cast<std::uint32_t>(n));
    return static_cast<std::size_t>(bounded64(n));
}

Rng& game_rng()
{
    static Rng rng;
    return rng;
}

Rng& presentation_rng()
{
    // Another stream from the start, so the two never run in step even before start-up seeding.
    static Rng rng(Rng::DEFAULT_STATE, Rng::PRESENTATION_STREAM);
    return rng;
}

std::uint64_t seed_global_rngs_from_clock()
{
    const double unix = clock().unix_time();
    std::uint64_t unix_bits;
    std::memcpy(&unix_bits, &unix, sizeof unix_bits);
    const std::uint64_t game_seed = mix64(unix_bits ^ mix64(clock().ticks_usec()));
    game_rng().seed(game_seed);
    presentation_rng().seed(mix64(game_seed), Rng::PRESENTATION_STREAM);
    return game_seed;
}

} // namespace motor
