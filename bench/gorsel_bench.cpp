// Speed of picture look-ups: a misplaced picture found through the folded-name index, a cached picture, and
// one unit animation change on a bare battle scene.
#include "gorsel/resim_yukleyici.hpp"
#include "motor/files.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// A resource tree of the game's size: 40 unit folders of 3 kinds with 2 pictures each, and one misplaced one.
struct Kaynaklar
{
    std::filesystem::path dizin = std::filesystem::temp_directory_path() / "zarvenik_gorsel_bench";

    Kaynaklar()
    {
        std::filesystem::remove_all(dizin);
        motor::Image resim(8, 8);
        for (int t = 0; t < 40; ++t) {
            for (const char* tip : {"yurume", "saldiri", "uyuma"}) {
                const std::filesystem::path klasor = dizin / ("birim_" + std::to_string(t)) / tip;
                std::filesystem::create_directories(klasor);
                for (int n = 1; n <= 2; ++n)
                    motor::save_png(
                        resim, (klasor / (std::string(tip) + "_" + std::to_string(n) + ".png")).string());
            }
        }
        std::filesystem::create_directories(dizin / "baska yer");
        motor::save_png(resim, (dizin / "baska yer" / "OKÇU YÜRÜME1.PNG").string());
        motor::set_resource_dir(dizin.string());
        oyun::gorsel_onbellegini_sifirla();
    }
    ~Kaynaklar()
    {
        motor::set_resource_dir({});
        oyun::gorsel_onbellegini_sifirla();
        std::filesystem::remove_all(dizin);
    }
};

void BM_KatlanmisAdAramasi(benchmark::State& state)
{
    Kaynaklar k;
    oyun::res_icinde_dosya_bul("x.png"); // the index is built here, once
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::res_icinde_dosya_bul("yanlis/okcu yurume1.png"));
}
BENCHMARK(BM_KatlanmisAdAramasi);

void BM_OnbellektenPng(benchmark::State& state)
{
    Kaynaklar k;
    oyun::png_yukle("birim_7/saldiri/saldiri_2.png");
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::png_yukle("birim_7/saldiri/saldiri_2.png"));
}
BENCHMARK(BM_OnbellektenPng);

// Stand-in frames (the game ships no unit art): what a spawn or an attack costs after the first one.
void BM_AnimasyonDegistir(benchmark::State& state)
{
    Kaynaklar k;
    oyun::Zarvenik oyun;
    motor::AnimatedSprite2D sprite;
    oyun::Asker asker;
    asker.tur = "okcu_elf";
    asker.yon = -1;
    asker.label = &sprite;
    oyun._asker_animasyonunu_degistir(asker, "saldiri");
    oyun._asker_animasyonunu_degistir(asker, "yurume");
    bool saldiri = false;
    for (auto _ : state) {
        oyun._asker_animasyonunu_degistir(asker, saldiri ? "saldiri" : "yurume");
        saldiri = !saldiri;
    }
}
BENCHMARK(BM_AnimasyonDegistir);

} // namespace
