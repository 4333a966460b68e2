// Speed of the castle duel as the world's runner plays it: a whole unattended duel between two full bot
// armies in a hidden fast-mode scene, from the match record to the result with its replay frames.
#include "gecici_veri_dizini.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using bench_ortak::GeciciVeriDizini;

// Every unit of the race open at 3 stars, in roster order; `butce` clan levels of spending limit.
motor::Dictionary tam_ordu(const std::string& bot_id, const std::string& irk, int butce)
{
    motor::Array acik;
    motor::Dictionary yildizlar;
    for (std::string_view tur : oyun::irk_ordusu_bul(irk)->birlikler) {
        acik.push_back(std::string(tur));
        yildizlar.set(std::string(tur), motor::Dictionary{{"yildiz", 3}});
    }
    return motor::Dictionary{{"bot_id", bot_id},
                             {"ad", bot_id},
                             {"irk", irk},
                             {"acik_askerler", acik},
                             {"asker_duzeni", motor::Array{0, 1, 2, 3, 4, 1, 0}},
                             {"asker_gelisimleri", yildizlar},
                             {"teknolojiler", motor::Dictionary{{"can", 10}, {"hasar", 10}, {"zirh", 10}}},
                             {"klan_teknolojileri", motor::Dictionary{{"max_enerji_kullanimi", butce}}}};
}

// Duels of the four pairings in turn. `uzun`: budgets that never run out and buildings that never fall, so
// every duel runs its full 120 turns with both lanes busy, the runner's worst case.
void duellolar(benchmark::State& state, bool uzun)
{
    GeciciVeriDizini dizin;
    auto sahne = std::make_unique<oyun::Zarvenik>();
    sahne->kale_duello_modu = true;
    sahne->kale_duello_hizli = true;
    const char* eslesmeler[][2] = {
        {"ork", "elf"}, {"nekromans", "iblis"}, {"elf", "nekromans"}, {"iblis", "ork"}};
    const int butce = uzun ? 60 : 0;
    std::int64_t turlar = 0, duello = 0, kareler = 0;
    for (auto _ : state) {
        const auto& e = eslesmeler[duello % 4];
        const motor::Dictionary mac{{"id", "7:K12:" + std::to_string(duello % 4)},
                                    {"sol", tam_ordu("sol", e[0], butce)},
                                    {"sag", tam_ordu("sag", e[1], butce)}};
        sahne->kale_duello_baslat(mac, true);
        if (uzun)
            sahne->ork_kale_cani = sahne->osmanli_portal_cani = 1'000'000;
        while (!sahne->oyun_bitti) {
            motor::Task<void> t = sahne->tur_bitir();
            benchmark::DoNotOptimize(t.done());
        }
        benchmark::DoNotOptimize(sahne->kale_duello_sonuc.size());
        turlar += sahne->kale_duello_tur;
        kareler += static_cast<std::int64_t>(sahne->kale_tekrar_kareleri.size());
        ++duello;
    }
    state.counters["tur"] = static_cast<double>(turlar) / static_cast<double>(duello);
    state.counters["kare"] = static_cast<double>(kareler) / static_cast<double>(duello);
}

void BM_KaleDuellosu120Tur(benchmark::State& state)
{
    duellolar(state, true);
}
BENCHMARK(BM_KaleDuellosu120Tur)->Unit(benchmark::kMicrosecond);

// The same armies with the ordinary spending limit of 25: the duel ends when a castle falls or both
// armies are spent.
void BM_KaleDuellosuOlagan(benchmark::State& state)
{
    duellolar(state, false);
}
BENCHMARK(BM_KaleDuellosuOlagan)->Unit(benchmark::kMicrosecond);

} // namespace
