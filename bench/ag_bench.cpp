// Online transport: one request's round trip to the stand-in server through the frame loop, and a frame step
// with fifty requests in flight.
#include "ag/SunucuIstemcisi.hpp"
#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "gecici_veri_dizini.hpp"
#include "motor/http.hpp"
#include "motor/scene_tree.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using deneme_sunucusu::Cevap;

struct Ortam
{
    Ortam()
    {
        sunucu.yonlendir([](deneme_sunucusu::Yonlendirici& y) {
            y.ekle("GET", "/v2/worlds/:dunya/game",
                   [](const deneme_sunucusu::Istek&) { return Cevap::basarili({{"revision", 7}, {"view", "main"}}); });
            y.ekle("GET", "/yavas", [](const deneme_sunucusu::Istek&) {
                Cevap c = Cevap::basarili();
                c.gecikme = std::chrono::milliseconds(200);
                return c;
            });
        });
        sunucu.baslat();
        istemci = static_cast<oyun::SunucuIstemcisi*>(agac->add_root_child(std::make_unique<oyun::SunucuIstemcisi>()));
        istemci->adres = sunucu.adres();
    }
    ~Ortam() { agac.reset(); }

    bench_ortak::GeciciVeriDizini veri;
    deneme_sunucusu::DenemeSunucusu sunucu;
    std::unique_ptr<motor::SceneTree> agac = std::make_unique<motor::SceneTree>();
    oyun::SunucuIstemcisi* istemci = nullptr;
};

// Frames run back to back, each waiting at most a millisecond for the socket, as a paced frame loop would.
void BM_IstekGidisDonus(benchmark::State& state)
{
    Ortam o;
    motor::HttpService& http = o.agac->service<motor::HttpService>();
    for (auto _ : state) {
        motor::Task<motor::Dictionary> t = o.istemci->_istek("/v2/worlds/dunya-1/game");
        while (!t.done()) {
            o.agac->process_frame(0.0);
            if (!t.done())
                http.wait(1);
        }
        if (!t.result().get_bool("ok"))
            state.SkipWithError("istek başarısız");
        benchmark::DoNotOptimize(t.result());
    }
}
BENCHMARK(BM_IstekGidisDonus)->UseRealTime()->Unit(benchmark::kMicrosecond);

// One frame step (the network pump included) while fifty slow requests are in flight.
void BM_EllliIstekVarkenKare(benchmark::State& state)
{
    Ortam o;
    motor::HttpService& http = o.agac->service<motor::HttpService>();
    std::vector<motor::Task<motor::Dictionary>> gorevler;
    for (auto _ : state) {
        state.PauseTiming();
        std::erase_if(gorevler, [](const motor::Task<motor::Dictionary>& t) { return t.done(); });
        while (gorevler.size() < 50)
            gorevler.push_back(o.istemci->_istek("/yavas"));
        state.ResumeTiming();
        o.agac->process_frame(1.0 / 60.0);
    }
    state.counters["ucustaki_istek"] = static_cast<double>(http.in_flight());
}
BENCHMARK(BM_EllliIstekVarkenKare)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
