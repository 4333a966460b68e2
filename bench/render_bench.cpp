// Speed of drawing a menu screen headless with the software renderer: 150 labels and buttons, text cached.
#include "motor/controls.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/sprite.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"

#include <benchmark/benchmark.h>

#include <string>

using namespace motor;

namespace {

// A full-screen menu: backdrop, a panel, 75 rounded bordered buttons and 75 labels in a grid.
struct Menu
{
    SceneTree tree;
    std::unique_ptr<Renderer> renderer = Renderer::create_headless();
    TextEngineMeasurer measurer{TextEngine::shared()};
    EngineTextPainter painter{TextEngine::shared()};

    explicit Menu(float tint = 1.0f)
    {
        set_text_measurer(&measurer);
        set_text_painter(&painter);
        auto scene = std::make_unique<Control>("Menu");
        scene->set_rect(Rect2(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT));
        scene->add<ColorRect>("Arka", Color::rgba8(20, 24, 32))
            ->set_rect(Rect2(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT));
        auto* panel = scene->add<Panel>("Panel");
        StyleBox ps = StyleBox::flat(Color::rgba8(40, 44, 56), 12, 8);
        ps.with_border(2, Color::rgba8(100, 110, 140));
        panel->set_style(ps);
        panel->set_rect(Rect2(20, 20, 1560, 860));
        panel->set_modulate(Color(tint, tint, tint));
        StyleBox bs = StyleBox::flat(Color::rgba8(70, 110, 170), 10, 6);
        bs.with_border(2, Color::rgba8(150, 190, 240));
        for (int i = 0; i < 75; ++i) {
            int col = i % 5, row = i / 5;
            auto* b = panel->add<Button>("Dugme" + std::to_string(i), "Bölüm " + std::to_string(i + 1));
            b->set_all_styles(bs);
            b->set_font_size(18);
            b->set_rect(Rect2(30 + col * 305, 20 + row * 55, 150, 44));
            auto* l =
                panel->add<Label>("Yazi" + std::to_string(i), "Ödül: " + std::to_string(i * 25) + " altın");
            l->set_font_size(16);
            l->set_position(Vec2(190 + col * 305, 30 + row * 55));
        }
        tree.set_current_scene(std::move(scene));
        // The first frame shapes, draws and uploads every text; the benchmark measures the frames after it.
        renderer->render(tree.root());
    }
    ~Menu()
    {
        set_text_measurer(nullptr);
        set_text_painter(nullptr);
    }
};

void BM_MenuFrame(benchmark::State& state)
{
    Menu m;
    for (auto _ : state) {
        m.renderer->render(m.tree.root());
        benchmark::DoNotOptimize(m.renderer->stats().draw_calls);
    }
    state.counters["draw_calls"] = m.renderer->stats().draw_calls;
    state.counters["uploads"] = m.renderer->stats().texture_uploads;
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same screen tinted 1.15 (brightening needs a second, additive pass for every picture).
void BM_MenuFrameBrightened(benchmark::State& state)
{
    Menu m(1.15f);
    for (auto _ : state)
        m.renderer->render(m.tree.root());
    state.counters["draw_calls"] = m.renderer->stats().draw_calls;
}
BENCHMARK(BM_MenuFrameBrightened)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Building the draw order alone for the same tree.
void BM_DrawList(benchmark::State& state)
{
    Menu m;
    std::vector<DrawEntry> list;
    for (auto _ : state) {
        build_draw_list(m.tree.root(), list);
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

} // namespace
