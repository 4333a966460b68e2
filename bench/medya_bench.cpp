// Speed of the media paths that run while playing: a full-canvas video frame to RGBA, an effect's pitch
// resampling.
#include "motor/audio.hpp"
#include "motor/video.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

void BM_YCbCr420ToRgba1600x900(benchmark::State& state)
{
    const int w = 1600, h = 912; // Theora frames are padded to multiples of 16
    std::vector<std::uint8_t> y(static_cast<std::size_t>(w) * h), cb(y.size() / 4), cr(y.size() / 4);
    for (std::size_t i = 0; i < y.size(); ++i)
        y[i] = static_cast<std::uint8_t>(16 + i % 220);
    for (std::size_t i = 0; i < cb.size(); ++i) {
        cb[i] = static_cast<std::uint8_t>(i * 7);
        cr[i] = static_cast<std::uint8_t>(i * 13);
    }
    motor::YCbCrPlanes planes;
    planes.data[0] = y.data();
    planes.data[1] = cb.data();
    planes.data[2] = cr.data();
    planes.stride[0] = w;
    planes.stride[1] = planes.stride[2] = w / 2;
    motor::Image out(1600, 900);
    for (auto _ : state) {
        motor::ycbcr_to_rgba(planes, 0, 6, out);
        benchmark::DoNotOptimize(out.rgba.data());
    }
    state.SetItemsProcessed(state.iterations() * 1600 * 900);
}
BENCHMARK(BM_YCbCr420ToRgba1600x900)->Unit(benchmark::kMillisecond);

// The longest effect (0.72 s at 22050 Hz) to a 44100 Hz device at a random-looking pitch.
void BM_ResampleEffect(benchmark::State& state)
{
    std::vector<std::int16_t> in(15876);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = static_cast<std::int16_t>(10000 * std::sin(static_cast<double>(i) * 0.05));
    for (auto _ : state)
        benchmark::DoNotOptimize(motor::resample_linear(in, 22050, 44100, 1.07));
}
BENCHMARK(BM_ResampleEffect)->Unit(benchmark::kMicrosecond);

} // namespace
