// Speed of translating shown texts through the Dil facade: exact lookups and formatted texts read by
// patterns.
#include "yerellestirme/DilDestegi.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int GIRDI_SAYISI = 400;

// A catalogue of the size the whole game will have: plain texts and, every fourth entry, a pattern.
struct Ortam
{
    std::filesystem::path dizin = std::filesystem::temp_directory_path() / "zarvenik_dil_bench";
    motor::SceneTree agac;

    Ortam()
    {
        std::filesystem::create_directories(dizin);
        motor::set_user_data_dir(dizin.string());
        motor::Dictionary katalog;
        for (int i = 0; i < GIRDI_SAYISI; ++i) {
            const std::string n = std::to_string(i);
            motor::Dictionary girdi;
            if (i % 4 == 0) {
                girdi.set("tr", "Kalan günlük hak " + n + ": %d / %d");
                girdi.set("en", "Daily rights left " + n + ": %d / %d");
            } else {
                girdi.set("tr", "Metin numarası " + n);
                girdi.set("en", "Text number " + n);
            }
            katalog.set("girdi_" + n, girdi);
        }
        const auto yol = dizin / "metinler.json";
        std::ofstream(yol) << motor::json::write(katalog);
        agac.add_root_child(std::make_unique<oyun::DilDestegi>(yol.string()));
        oyun::Dil::dil_sec("English");
    }
    ~Ortam()
    {
        motor::set_user_data_dir("");
        std::filesystem::remove_all(dizin);
    }
};

void BM_CevirTamEslesme(benchmark::State& state)
{
    Ortam ortam;
    const std::string kaynak = "Metin numarası 201";
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::Dil::cevir(kaynak));
}
BENCHMARK(BM_CevirTamEslesme);

void BM_CevirKatalogdaYok(benchmark::State& state)
{
    Ortam ortam;
    const std::string kaynak = "Katalogda olmayan bir metin";
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::Dil::cevir(kaynak));
}
BENCHMARK(BM_CevirKatalogdaYok);

// The last pattern of the catalogue: every pattern before it is tried and refused first.
void BM_BicimliCevirSonKural(benchmark::State& state)
{
    Ortam ortam;
    const std::string metin = "Kalan günlük hak " + std::to_string(GIRDI_SAYISI - 4) + ": 3 / 5";
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::Dil::bicimli_cevir(metin));
}
BENCHMARK(BM_BicimliCevirSonKural);

void BM_BicimliCevirEslesmeYok(benchmark::State& state)
{
    Ortam ortam;
    const std::string metin = "Kalan günlük hak yok: bugün bitti";
    for (auto _ : state)
        benchmark::DoNotOptimize(oyun::Dil::bicimli_cevir(metin));
}
BENCHMARK(BM_BicimliCevirEslesmeYok);

} // namespace
