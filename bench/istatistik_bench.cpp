// Speed of the unit stat lookups a spawn makes: the typed record and the dictionary record by key.
#include "motor/paths.hpp"
#include "veri/AskerTablosu.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A bare battle scene; its default profile path must not land in the developer's data directory.
std::unique_ptr<oyun::Zarvenik> sahne_yap()
{
    const auto dizin = std::filesystem::temp_directory_path() / "zarvenik_istatistik_bench";
    std::filesystem::create_directories(dizin);
    motor::set_user_data_dir(dizin.string());
    return std::make_unique<oyun::Zarvenik>();
}

// The spawn's path: a race unit at 2 stars as a typed record.
void BM_TipliIrkAskeri2Yildiz(benchmark::State& state)
{
    auto sahne = sahne_yap();
    const std::string tur = "ork_okcu";
    for (auto _ : state)
        benchmark::DoNotOptimize(sahne->_asker_istatistigini_al(tur, 2));
}
BENCHMARK(BM_TipliIrkAskeri2Yildiz);

// The same record as the module's dictionary, as the menus read it.
void BM_SozlukIrkAskeri2Yildiz(benchmark::State& state)
{
    auto sahne = sahne_yap();
    const std::string tur = "ork_okcu";
    for (auto _ : state)
        benchmark::DoNotOptimize(sahne->_asker_ozelliklerini_al(tur, 2));
}
BENCHMARK(BM_SozlukIrkAskeri2Yildiz);

// The costliest typed lookup: a map boss at difficulty 10, nine growth steps for each of three stats.
void BM_TipliHaritaBossu10(benchmark::State& state)
{
    auto sahne = sahne_yap();
    sahne->harita_bossu_aktif = true;
    sahne->aktif_harita_boss_zorlugu = 10;
    const std::string tur = "kizilkan_domuz";
    for (auto _ : state)
        benchmark::DoNotOptimize(sahne->_asker_istatistigini_al(tur, 1));
}
BENCHMARK(BM_TipliHaritaBossu10);

} // namespace
