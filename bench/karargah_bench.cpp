// Speed of drawing the entry screens headless with the software renderer: the login card and the hub (drawn
// backdrop, shades, tiles and embers) over the battle scene, text cached.
#include "yerellestirme/DilDestegi.hpp"
#include "motor/paths.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A data folder of its own, so no profile of the developer's is read.
struct VeriDizini
{
    std::filesystem::path yol = std::filesystem::temp_directory_path() / "zarvenik_karargah_bench";
    VeriDizini() { std::filesystem::create_directories(yol); }
    ~VeriDizini()
    {
        std::error_code hata;
        std::filesystem::remove_all(yol, hata);
    }
};

struct Ekran
{
    VeriDizini dizin;
    motor::SceneTree tree;
    std::unique_ptr<motor::Renderer> renderer = motor::Renderer::create_headless();
    motor::TextEngineMeasurer measurer{motor::TextEngine::shared()};
    motor::EngineTextPainter painter{motor::TextEngine::shared()};
    oyun::Zarvenik* sahne = nullptr;

    Ekran()
    {
        motor::set_user_data_dir(dizin.yol.string());
        motor::set_text_measurer(&measurer);
        motor::set_text_painter(&painter);
        tree.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        tree.set_meta("introyu_atla", true);
        sahne = static_cast<oyun::Zarvenik*>(tree.set_current_scene(oyun::zarvenik_sahnesi_olustur()));
    }
    ~Ekran()
    {
        tree.set_current_scene(nullptr);
        motor::set_text_measurer(nullptr);
        motor::set_text_painter(nullptr);
        motor::set_user_data_dir({});
    }
    // Runs past the fade-in, then draws once so every text is shaped and uploaded before timing.
    void hazirla()
    {
        for (int i = 0; i < 30; ++i)
            tree.process_frame(1.0 / 60.0);
        renderer->render(tree.root());
    }
};

void BM_GirisKarti(benchmark::State& state)
{
    Ekran e;
    e.hazirla();
    for (auto _ : state)
        e.renderer->render(e.tree.root());
    state.counters["draw_calls"] = e.renderer->stats().draw_calls;
}
BENCHMARK(BM_GirisKarti)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The hub with its frame work: the backdrop's pan, the ember redraw.
void BM_Karargah(benchmark::State& state)
{
    Ekran e;
    e.sahne->aktif_oyuncu_irki = "ork";
    e.sahne->_bolum_secim_ekrani_olustur();
    e.hazirla();
    for (auto _ : state) {
        e.tree.process_frame(1.0 / 60.0);
        e.renderer->render(e.tree.root());
    }
    state.counters["draw_calls"] = e.renderer->stats().draw_calls;
}
BENCHMARK(BM_Karargah)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
