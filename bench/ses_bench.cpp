// Speed of the start-up synthesis of all eleven sound effects.
#include "motor/rng.hpp"
#include "ses/efekt_sentezi.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_OnBirEfektinSentezi(benchmark::State& state)
{
    // Made once outside the timed loop with a fixed seed, so each run starts from the same
    // generator state.
    motor::Rng gurultu(2024);
    for (auto _ : state) {
        std::size_t ornek = 0;
        for (const oyun::EfektTarifi& tarif : oyun::efekt_tarifleri()) {
            const motor::PcmBuffer tampon = oyun::efekt_sentezle(tarif.ad, tarif.sure, gurultu);
            ornek += tampon.samples.size();
            benchmark::DoNotOptimize(tampon.samples.data());
        }
        // `ornek` restarts at zero in each pass and this assignment overwrites, so the counter is
        // one pass's sample count, not a sum over iterations.
        state.counters["ornek"] = static_cast<double>(ornek);
    }
}
BENCHMARK(BM_OnBirEfektinSentezi)->Unit(benchmark::kMillisecond);

} // namespace
