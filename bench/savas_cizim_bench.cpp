// Speed of drawing one frame of a battle headless with the software renderer: 26 units walking, text cached.
#include "gecici_veri_dizini.hpp"
#include "tahta_sahnesi.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "motor/paths.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using bench_ortak::GeciciVeriDizini;

using CizimSahnesi = bench_ortak::TahtaSahnesi<oyun::Zarvenik>;
using bench_ortak::MetinMotoru;

void BM_SavasKaresi26(benchmark::State& state)
{
    // Locals are destroyed in reverse order: the renderer goes first, then the tree with its
    // scene, then the text engine and the data folder, so the scene never outlives what was set up
    // before it.
    GeciciVeriDizini dizin;
    MetinMotoru metin;
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
    oyun::Dil::dil_sec("Türkçe");
    // The tree owns the scene; this pointer only borrows it and holds while the scene stays
    // current.
    auto* sahne = static_cast<CizimSahnesi*>(agac.set_current_scene(std::make_unique<CizimSahnesi>()));
    sahne->aktif_oyuncu_irki = "ork";
    sahne->_asker_secimlerini_irka_gore_guncelle();
    sahne->_slot_gorunumunu_guncelle();

    // 13 a side over two full lanes, every one walking.
    const char* kale_turleri[] = {"ork_milisi", "ork_okcu", "zirhli_ork"};
    const char* portal_turleri[] = {"azap", "okcu"};
    for (int slot = 1; slot <= 2; ++slot) {
        // The split mirrors between lanes: on lane 1 kale holds positions 1 to 7 and portal 8 to
        // 13, on lane 2 kale holds 1 to 6 and portal 7 to 13. The remainder of the position picks
        // the kind, so kale's position 1 is an ork_okcu and position 3 an ork_milisi.
        const int sinir = slot == 1 ? 7 : 6;
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum) {
            if (konum <= sinir)
                sahne->_asker_cikar(kale_turleri[konum % 3], slot, "kale", 2, konum);
            else
                sahne->_asker_cikar(portal_turleri[konum % 2], slot, "portal", 2, konum);
        }
    }
    for (const auto& asker : sahne->askerler)
        sahne->_asker_animasyonunu_degistir(*asker, "yurume");

    std::unique_ptr<motor::Renderer> cizici = motor::Renderer::create_headless();
    // The first frame shapes, draws and uploads every text; the benchmark measures the frames after it.
    agac.process_frame(1.0 / 60.0);
    cizici->render(agac.root());
    for (auto _ : state) {
        // A fixed step of 1/60 s keeps the simulated time per frame independent of the machine's
        // speed. The timing covers this update as well as the drawing, and no turn is played.
        agac.process_frame(1.0 / 60.0);
        cizici->render(agac.root());
        benchmark::DoNotOptimize(cizici->stats().draw_calls);
    }
    state.counters["asker"] = static_cast<double>(sahne->askerler.size());
    state.counters["draw_calls"] = cizici->stats().draw_calls;
    state.counters["uploads"] = cizici->stats().texture_uploads;
}
// Each repetition calls the function again and so rebuilds the scene, outside the timed loop.
BENCHMARK(BM_SavasKaresi26)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
