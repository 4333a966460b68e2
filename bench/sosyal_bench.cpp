// Speed of the player directory as the 2 s refresh rebuilds it: 500 players of every race, online and
// offline, sorted in natural order and their first page drawn.
#include "cevrimici_sahnesi.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_OyuncuListesi500(benchmark::State& state)
{
    bench_ortak::CevrimiciSahnesi ortam;
    static constexpr const char* IRKLAR[] = {"ork", "elf", "nekromans", "iblis"};
    static constexpr const char* ADLAR[] = {"Şahin", "Işık", "çağan", "Öykü", "Demir", "ılgaz", "Zeki"};
    motor::Dictionary oyuncular;
    for (int i = 0; i < 500; ++i)
        oyuncular.set("karakter-" + std::to_string(i),
                      motor::Dictionary{{"ad", std::string(ADLAR[i % 7]) + std::to_string(i * 37 % 500)},
                                        {"irk", IRKLAR[i % 4]},
                                        {"online", i % 3 != 0},
                                        {"busy", i % 11 == 0},
                                        {"tamamlanan_bolum", static_cast<double>(i % 50)}});
    ortam.baglanti->durum.set("world_view", motor::Dictionary{{"oyuncular", oyuncular}});
    ortam.sahne->oyuncu_liste_sayfa = 3;
    for (auto _ : state) {
        ortam.sahne->_oyuncu_listesine_don();
        // The replaced layer is freed after the frame.
        ortam.agac->process_frame(0.0);
        benchmark::DoNotOptimize(ortam.sahne->bolum_secim_katmani.get());
    }
}
BENCHMARK(BM_OyuncuListesi500)->Unit(benchmark::kMillisecond);

} // namespace
