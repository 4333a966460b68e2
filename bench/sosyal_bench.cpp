// Speed of the player directory as the 2 s refresh rebuilds it: 500 players of every race, online and
// offline, sorted in natural order and their first page drawn.
#include "ag/OyunSunucusu.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "gecici_veri_dizini.hpp"
#include "motor/credentials.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void BM_OyuncuListesi500(benchmark::State& state)
{
    bench_ortak::GeciciVeriDizini dizin;
    motor::MemoryCredentialStore depo;
    motor::set_credential_store(&depo);
    {
        motor::SceneTree tree;
        tree.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        auto* baglanti =
            static_cast<oyun::OyunSunucusu*>(tree.add_root_child(std::make_unique<oyun::OyunSunucusu>()));
        tree.set_meta("introyu_atla", true);
        auto* sahne =
            static_cast<oyun::TamSunucuOyunu*>(tree.set_current_scene(oyun::tam_sunucu_sahnesi_olustur()));
        sahne->oturum_acik = true;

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
        baglanti->durum.set("world_view", motor::Dictionary{{"oyuncular", oyuncular}});
        sahne->oyuncu_liste_sayfa = 3;
        for (auto _ : state) {
            sahne->_oyuncu_listesine_don();
            // The replaced layer is freed after the frame.
            tree.process_frame(0.0);
            benchmark::DoNotOptimize(sahne->bolum_secim_katmani.get());
        }
        tree.set_current_scene(nullptr);
    }
    motor::set_credential_store(nullptr);
}
BENCHMARK(BM_OyuncuListesi500)->Unit(benchmark::kMillisecond);

} // namespace
