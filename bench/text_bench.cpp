// Speed of the text engine: first shaping of an Arabic line, cached lookups, wrapping and drawing.
#include "motor/text.hpp"

#include <benchmark/benchmark.h>

#include <string>

using namespace motor;

namespace {

// 40 characters: Arabic words, spaces, a comma and a number.
const std::string kArabicLine = "مرحبا بالعالم، هذا هو المستوى 12 من لعبة";

TextEngine& engine()
{
    // One engine serves every benchmark here, so whatever one leaves cached is still there for the
    // next. Each benchmark therefore clears or warms the cache itself and doesn't depend on the
    // order they run in.
    static TextEngine e;
    e.fonts().ensure_loaded();
    return e;
}

void BM_ShapeArabicFirstTime(benchmark::State& state)
{
    TextEngine& e = engine();
    e.shape(kArabicLine, 20); // per-size font objects are made once, as in the game
    for (auto _ : state) {
        // Clearing has to happen inside the loop, or only the first pass would shape anything; its
        // own cost is part of the measured time.
        e.clear();
        benchmark::DoNotOptimize(e.shape(kArabicLine, 20));
    }
}
BENCHMARK(BM_ShapeArabicFirstTime);

void BM_ShapeCached(benchmark::State& state)
{
    TextEngine& e = engine();
    // This untimed call puts the line in the cache, which the benchmark before may have cleared.
    e.shape(kArabicLine, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.shape(kArabicLine, 20));
}
BENCHMARK(BM_ShapeCached);

void BM_RenderTextCached(benchmark::State& state)
{
    TextEngine& e = engine();
    TextOptions options;
    options.size = 20;
    TextPaint paint;
    paint.outline_size = 2;
    e.render_text(kArabicLine, options, TextAlign::Left, paint);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.render_text(kArabicLine, options, TextAlign::Left, paint));
}
BENCHMARK(BM_RenderTextCached);

void BM_RenderLineWithOutline(benchmark::State& state)
{
    TextEngine& e = engine();
    // Shaped once and held, so the loop times drawing alone.
    ShapedLinePtr line = e.shape(kArabicLine, 20);
    TextPaint paint;
    paint.outline_size = 2;
    paint.shadow_color = Color(0, 0, 0, 0.5f);
    paint.shadow_offset = Vec2(2, 2);
    e.render(*line, paint);
    for (auto _ : state)
        benchmark::DoNotOptimize(e.render(*line, paint));
}
BENCHMARK(BM_RenderLineWithOutline);

void BM_RenderLinePlain(benchmark::State& state)
{
    TextEngine& e = engine();
    ShapedLinePtr line = e.shape(kArabicLine, 20);
    // Default paint, with neither the outline nor the shadow set above, gives the base to compare
    // the outlined figure with.
    e.render(*line, TextPaint{});
    for (auto _ : state)
        benchmark::DoNotOptimize(e.render(*line, TextPaint{}));
}
BENCHMARK(BM_RenderLinePlain);

void BM_WrapParagraphFirstTime(benchmark::State& state)
{
    TextEngine& e = engine();
    // The Chinese sentence has no spaces, so wrapping it can't rely on word gaps as it can in the
    // Turkish part.
    const std::string text =
        "Bu uzun bir Türkçe paragraf: kalenin surları yıkılmadan önce askerlerini hazırla, "
        "yolları tut ve her turda altınını dikkatle harca. 这是一个很长的中文句子。";
    for (auto _ : state) {
        e.clear();
        benchmark::DoNotOptimize(e.wrap(text, 18, 300));
    }
}
BENCHMARK(BM_WrapParagraphFirstTime);

} // namespace
