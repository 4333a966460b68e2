// Speed of record reads by text key and of JSON reading and writing on a save-sized document.
#include "motor/json.hpp"
#include "motor/variant.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A unit-like record of 30 keys, as game code reads them.
motor::Dictionary make_record(int seed)
{
    motor::Dictionary d;
    for (int i = 0; i < 30; ++i) {
        // The index picks both key and type: with seed 7, i = 12 gives "alan_12" holding the
        // integer 19, and i = 14 gives "alan_14_deger" holding "metin_7".
        const std::string key = "alan_" + std::to_string(i) + (i % 3 ? "_deger" : "");
        if (i % 4 == 0) {
            d.set(key, seed + i);
        } else if (i % 4 == 1) {
            d.set(key, (seed + i) * 0.5);
        } else if (i % 4 == 2) {
            d.set(key, "metin_" + std::to_string(seed));
        } else {
            // Only 3, 7, 11 and so on get here; 3, 11, 19 and 27 hold true, 7, 15 and 23 false.
            d.set(key, i % 8 == 3);
        }
    }
    return d;
}

void BM_DictionaryGetIntByCString(benchmark::State& state)
{
    const motor::Dictionary d = make_record(7);
    const char* keys[] = {"alan_0", "alan_12", "alan_28", "alan_16", "alan_4", "alan_yok"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.get_int(keys[i], -1));
        i = (i + 1) % std::size(keys);
    }
}
BENCHMARK(BM_DictionaryGetIntByCString);

void BM_DictionaryGetVariantByString(benchmark::State& state)
{
    const motor::Dictionary d = make_record(7);
    // All four indices leave remainder 2 when divided by 4 and are no multiples of 3, so each key
    // is in the record and holds text.
    const std::string keys[] = {"alan_2_deger", "alan_14_deger", "alan_26_deger", "alan_10_deger"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.get(keys[i]));
        i = (i + 1) % std::size(keys);
    }
}
BENCHMARK(BM_DictionaryGetVariantByString);

std::string make_document()
{
    motor::Array units;
    // The array goes into `doc` before the loop fills it, so the records reach the written text
    // only as long as the stored array shares its elements with `units`.
    motor::Dictionary doc{{"surum", 3}, {"birlikler", units}};
    std::size_t estimate = 0;
    // Stops after the first record that brings the sum of separately written sizes to 50000 or
    // more. The real length differs from this sum, so the benchmarks use the text's own size.
    for (int i = 0; estimate < 50000; ++i) {
        motor::Dictionary r = make_record(i);
        r.set("etiketler", motor::Array{"okcu", "atli", i});
        estimate += motor::json::write(r, motor::json::Indent::Tab).size();
        units.push_back(r);
    }
    return motor::json::write(doc, motor::json::Indent::Tab);
}

void BM_JsonParse50KB(benchmark::State& state)
{
    const std::string text = make_document();
    for (auto _ : state) {
        // The parsed value dies at the end of each pass, so freeing it is timed too.
        auto v = motor::json::parse(text);
        benchmark::DoNotOptimize(v);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_JsonParse50KB);

void BM_JsonWrite50KB(benchmark::State& state)
{
    const std::string text = make_document();
    const motor::Variant v = *motor::json::parse(text);
    for (auto _ : state) {
        std::string out = motor::json::write(v, motor::json::Indent::Tab);
        benchmark::DoNotOptimize(out);
    }
    // Throughput counts the length of the source text, not of `out`.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonWrite50KB);

} // namespace
