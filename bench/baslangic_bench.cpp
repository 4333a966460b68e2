// Speed of the battle scene's start-up to its first drawn frame (headless, catalogue and fonts loaded) and
// of making a bare battle-scene object, as the world's replay panel does.
#include "gecici_veri_dizini.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using bench_ortak::GeciciVeriDizini;

void BM_AnaSahneIlkKareye(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    GeciciVeriDizini veri;
    motor::SceneTree agac;
    motor::AppOptions secenekler;
    secenekler.headless = true;
    secenekler.vsync = false;
    secenekler.pace_frames = false;
    motor::App uygulama(agac, secenekler);
    if (!uygulama.ok()) {
        state.SkipWithError("Başsız çizici açılamadı");
        return;
    }
    agac.add_root_child(std::make_unique<oyun::DilDestegi>());
    // One start-up first: fonts are loaded and the catalogue read, as they are when the game starts.
    agac.set_current_scene(oyun::zarvenik_sahnesi_olustur());
    uygulama.step();

    for (auto _ : state) {
        state.PauseTiming();
        agac.set_current_scene(std::make_unique<motor::Node>("bos"));
        state.ResumeTiming();
        // The start-up runs on entering the tree; the step draws the first frame (the splash).
        agac.set_current_scene(oyun::zarvenik_sahnesi_olustur());
        uygulama.step();
    }
}
BENCHMARK(BM_AnaSahneIlkKareye)->Unit(benchmark::kMillisecond);

void BM_CiplakSavasSahnesi(benchmark::State& state)
{
    for (auto _ : state) {
        oyun::Zarvenik sahne;
        benchmark::DoNotOptimize(&sahne);
    }
}
BENCHMARK(BM_CiplakSavasSahnesi)->Unit(benchmark::kMicrosecond);

} // namespace
