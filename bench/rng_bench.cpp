// Speed of the game's random draws: a bounded draw and a 26-item shuffle.
#include "motor/rng.hpp"

#include <benchmark/benchmark.h>
#include <numeric>

namespace {

void BM_RandiRange(benchmark::State& state)
{
    // The fixed seed starts every run from the same generator state, so runs time the same draws.
    motor::Rng rng(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(rng.randi_range(1, 100));
}
BENCHMARK(BM_RandiRange);

// The bounds span 2^41 + 1 values, more than 32 bits can count, unlike the 100 values above.
void BM_RandiRangeWide(benchmark::State& state)
{
    motor::Rng rng(42);
    for (auto _ : state)
        benchmark::DoNotOptimize(rng.randi_range(-(1LL << 40), 1LL << 40));
}
BENCHMARK(BM_RandiRangeWide);

void BM_Shuffle26(benchmark::State& state)
{
    motor::Rng rng(42);
    std::vector<int> items(26);
    std::iota(items.begin(), items.end(), 0);
    for (auto _ : state) {
        // Each shuffle starts from the order the last one left; refilling the list here would add
        // to the measured time.
        rng.shuffle(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_Shuffle26);

} // namespace
