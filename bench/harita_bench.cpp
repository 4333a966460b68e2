// Speed of the world map: a full redraw of the map (tiles, trees, roads, boss areas, decor and markers) in
// the software renderer at 1600 x 900, and one refresh of an open campaign panel's text and button over a
// world with a registered castle, alone and with the frame that shows it.
#include "dunya/DenemeDunyasi.hpp"
#include "gecici_veri_dizini.hpp"
#include "harita/HaritaEkrani.hpp"
#include "motor/clock.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using oyun::DenemeDunyasi;
using oyun::HaritaEkrani;

// Monday 2 March 2026, 16:30:30 Turkish time: registration is open.
constexpr double PAZARTESI_1630 = 1772458230.0;

struct Harita
{
    bench_ortak::GeciciVeriDizini veri;
    motor::ManualClock saat{1000000, PAZARTESI_1630};
    motor::SceneTree agac;
    std::unique_ptr<motor::Renderer> cizici = motor::Renderer::create_headless();
    motor::TextEngineMeasurer olcucu{motor::TextEngine::shared()};
    motor::EngineTextPainter boyaci{motor::TextEngine::shared()};
    HaritaEkrani* harita = nullptr;

    explicit Harita(bool dunyali)
    {
        motor::set_clock(&saat);
        motor::set_text_measurer(&olcucu);
        motor::set_text_painter(&boyaci);
        if (dunyali)
            agac.add_root_child(std::make_unique<DenemeDunyasi>());
        harita = static_cast<HaritaEkrani*>(agac.set_current_scene(std::make_unique<HaritaEkrani>()));
        agac.process_frame(1.0 / 60.0);
        cizici->render(agac.root());
    }
    ~Harita()
    {
        agac.set_current_scene(nullptr);
        motor::set_text_measurer(nullptr);
        motor::set_text_painter(nullptr);
        motor::set_clock(nullptr);
    }
};

void BM_HaritaTamCizim(benchmark::State& state)
{
    Harita h(false);
    h.harita->secili_kale_id = "kale_025";
    for (auto _ : state) {
        // A redraw was asked: the map is drawn whole, not copied from the renderer's cached layer.
        h.harita->queue_redraw();
        h.cizici->render(h.agac.root());
        benchmark::DoNotOptimize(h.cizici->stats().draw_calls);
    }
    state.counters["draw_calls"] = h.cizici->stats().draw_calls;
}
BENCHMARK(BM_HaritaTamCizim)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_SeferPaneliYenileme(benchmark::State& state)
{
    Harita h(true);
    DenemeDunyasi* dunya = h.harita->_deneme_dunyasi_al();
    if (!dunya) {
        state.SkipWithError("no world");
        return;
    }
    dunya->servis.kaleye_kaydet("kale_025", motor::Dictionary{{"irk", "ork"}}, oyun::DenemeDunyasiServisi::simdi());
    h.harita->aktif_oyuncu_irki = "ork";
    const oyun::HaritaKalesi kale = *h.harita->_kale_bilgisini_id_ile_al("kale_025");
    h.harita->_deneme_kale_paneli(kale);
    if (!h.harita->deneme_panel_metni || h.harita->deneme_panel_metni->text().empty()) {
        state.SkipWithError("no campaign text");
        return;
    }
    const bool ciz = state.range(0) != 0;
    h.cizici->render(h.agac.root());
    bool tek = false;
    for (auto _ : state) {
        // A second on: the countdown in the text changes as it does once a second on screen.
        tek = !tek;
        h.saat.set_unix_time(PAZARTESI_1630 + (tek ? 1.0 : 0.0));
        h.harita->_deneme_kale_metnini_yenile();
        // With the frame that shows it: the text is laid out and drawn again, the map comes from the cache.
        if (ciz)
            h.cizici->render(h.agac.root());
        benchmark::DoNotOptimize(h.harita->deneme_panel_metni.get());
    }
}
BENCHMARK(BM_SeferPaneliYenileme)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
