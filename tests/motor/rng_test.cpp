// Rng: the published PCG32 sequence, unbiased bounded draws, uniform shuffles, and two independent sources.
#include "motor/rng.hpp"

#include "motor/clock.hpp"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <numeric>
#include <set>

namespace {

using motor::Rng;

// Pearson's statistic for counts that should all be equal.
double chi_square(const std::vector<std::uint64_t>& counts)
{
    const double total = static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}));
    const double expected = total / static_cast<double>(counts.size());
    double chi = 0;
    for (std::uint64_t c : counts)
        chi += (static_cast<double>(c) - expected) * (static_cast<double>(c) - expected) / expected;
    return chi;
}

// The first outputs printed by the PCG authors' reference demo for seed 42 on stream 54.
constexpr std::array<std::uint32_t, 6> PUBLISHED = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                    0x83d2f293, 0xbfa4784b, 0xcbed606e};

TEST(Rng, MatchesPublishedPcg32Outputs)
{
    Rng rng(42, 54);
    for (std::uint32_t expected : PUBLISHED)
        EXPECT_EQ(rng.randi(), expected);

    // Saving and restoring the state resumes the same sequence; another stream is another sequence.
    Rng a(42, 54);
    a.randi();
    const Rng::State saved = a.get_state();
    const std::uint32_t next = a.randi();
    Rng b;
    b.set_state(saved);
    EXPECT_EQ(b.randi(), next);
    EXPECT_EQ(b.get_state(), a.get_state());
    EXPECT_NE(Rng(42, 55).randi(), PUBLISHED[0]);
}

TEST(Rng, BoundedDrawsAreMultiplyShiftOfThePublishedOutputs)
{
    // Game draws must never change across versions: pin the mapping from raw outputs to ranges.
    Rng rng(42, 54);
    for (std::uint32_t raw : PUBLISHED) {
        const auto expected = static_cast<std::int64_t>((std::uint64_t{raw} * 6) >> 32) + 1;
        EXPECT_EQ(rng.randi_range(1, 6), expected);
    }
    Rng f(42, 54);
    EXPECT_EQ(f.randf(), PUBLISHED[0] / 4294967296.0);
    EXPECT_EQ(f.randf_range(10.0, 20.0), 10.0 + 10.0 * (PUBLISHED[1] / 4294967296.0));
    Rng full32(42, 54);
    EXPECT_EQ(full32.randi_range(0, 0xffffffffLL), PUBLISHED[0]);
}

TEST(Rng, RangesStayInsideAndHandleEdges)
{
    Rng rng(7);
    std::set<std::int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t v = rng.randi_range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
        const double f = rng.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
    EXPECT_EQ(seen.size(), 5u);

    EXPECT_EQ(rng.randi_range(9, 9), 9);
    EXPECT_EQ(rng.bounded(0), 0u);

    // Reversed bounds are the same draw as ordered ones.
    Rng x(99), y(99);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(x.randi_range(50, -1000000000000LL), y.randi_range(-1000000000000LL, 50));

    // The full int64 range, and the widest ranges just under it, stay inside and reach both signs.
    constexpr std::int64_t MIN = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t MAX = std::numeric_limits<std::int64_t>::max();
    for (auto [lo, hi] :
         {std::pair{MIN, MAX}, std::pair{MIN + 1, MAX}, std::pair{MIN, MAX - 1}, std::pair{MIN, 0L}}) {
        bool negative = false, positive = false;
        for (int i = 0; i < 200; ++i) {
            const std::int64_t v = rng.randi_range(lo, hi);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            negative |= v < 0;
            positive |= v > 0;
        }
        EXPECT_TRUE(negative);
        EXPECT_EQ(positive, hi > 0);
    }
}

TEST(Rng, BoundedDrawsAreUniform)
{
    // Fixed seeds: these cannot flake. The bounds below the widths' top bits are the ones where a draw
    // without rejection is visibly biased (every third value twice as likely), so bucket by value mod 3.
    struct Case
    {
        std::int64_t lo, hi;
        std::uint64_t buckets;
    };
    const Case cases[] = {
        {1, 6, 6},
        {0, 3LL * (1LL << 30) - 1, 3},
        {std::numeric_limits<std::int64_t>::min(), (1LL << 62) - 1, 3}, // 3 * 2^62 values: the 64-bit path
        {-5, 4, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hi);
        Rng rng(2024);
        std::vector<std::uint64_t> counts(c.buckets);
        for (int i = 0; i < 60000; ++i)
            ++counts[(static_cast<std::uint64_t>(rng.randi_range(c.lo, c.hi)) -
                      static_cast<std::uint64_t>(c.lo)) %
                     c.buckets];
        // 99.99th percentile for up to 9 degrees of freedom is under 34.
        EXPECT_LT(chi_square(counts), 34.0);
    }

    Rng rng(5);
    std::vector<std::uint64_t> counts(10);
    for (int i = 0; i < 60000; ++i)
        ++counts[static_cast<std::size_t>(rng.randf_range(0.0, 10.0))];
    EXPECT_LT(chi_square(counts), 34.0);
}

TEST(Rng, ShuffleIsAUniformPermutation)
{
    Rng rng(11);
    std::vector<int> letters(26);
    std::iota(letters.begin(), letters.end(), 0);
    std::vector<int> shuffled = letters;
    rng.shuffle(shuffled);
    EXPECT_NE(shuffled, letters);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), letters.begin()));

    // All six orders of three items, equally often (a back-to-front swap off by one gives only three).
    std::map<std::vector<int>, std::uint64_t> orders;
    for (int i = 0; i < 60000; ++i) {
        std::vector<int> v = {1, 2, 3};
        rng.shuffle(v);
        ++orders[v];
    }
    ASSERT_EQ(orders.size(), 6u);
    std::vector<std::uint64_t> counts;
    for (const auto& [order, n] : orders)
        counts.push_back(n);
    EXPECT_LT(chi_square(counts), 26.0);

    std::vector<std::string> empty, one = {"tek"};
    rng.shuffle(empty);
    rng.shuffle(one);
    EXPECT_EQ(one, std::vector<std::string>{"tek"});

    // The same seed shuffles the same way.
    Rng p(3), q(3);
    std::vector<int> a = letters, b = letters;
    p.shuffle(a);
    q.shuffle(b);
    EXPECT_EQ(a, b);
}

TEST(Rng, GlobalSourcesAreIndependentAndSeededFromTheClock)
{
    motor::ManualClock clock(123456789, 1767225600.25);
    motor::set_clock(&clock);
    const std::uint64_t seed = motor::seed_global_rngs_from_clock();
    Rng expected_game;
    expected_game.set_state(motor::game_rng().get_state());
    EXPECT_EQ(motor::game_rng().get_state(), Rng(seed).get_state());

    // Cosmetic draws in between must not move the game's sequence.
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < i; ++k)
            motor::presentation_rng().randf_range(0.9, 1.1);
        EXPECT_EQ(motor::game_rng().randi(), expected_game.randi());
    }
    EXPECT_NE(motor::presentation_rng().get_state().inc, motor::game_rng().get_state().inc);
    EXPECT_NE(&motor::presentation_rng(), &motor::game_rng());

    // The same clock gives the same seeds; a later start gives another.
    EXPECT_EQ(motor::seed_global_rngs_from_clock(), seed);
    clock.advance_usec(1);
    EXPECT_NE(motor::seed_global_rngs_from_clock(), seed);
    motor::set_clock(nullptr);
}

} // namespace
