// Speed of the soldier routines in fast mode, as the world's unattended duels use them: spawning a full
// field, looking cells up, and killing every unit again.
#include "gecici_veri_dizini.hpp"
#include "motor/paths.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using bench_ortak::GeciciVeriDizini;

std::unique_ptr<oyun::Zarvenik> hizli_sahne()
{
    auto sahne = std::make_unique<oyun::Zarvenik>();
    sahne->kale_duello_hizli = true;
    sahne->oyuncu_teknolojileri = motor::Dictionary{{"can", 10}, {"hasar", 10}, {"zirh", 10}};
    return sahne;
}

// Both sides fill every cell of two lanes, then every unit dies.
void BM_TamSahaCikarVeOldur(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    auto sahne = hizli_sahne();
    for (auto _ : state) {
        for (int slot = 1; slot <= 2; ++slot) {
            for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum)
                sahne->_asker_cikar(konum % 2 ? "ork_milisi" : "azap", slot, konum <= 6 ? "kale" : "portal",
                                    2, konum);
        }
        while (!sahne->askerler.empty()) {
            auto gorev = sahne->_askeri_oldur(sahne->askerler.front(), "Asker öldü:");
            benchmark::DoNotOptimize(gorev.done());
        }
    }
    state.SetItemsProcessed(state.iterations() * 2 * oyun::SLOT_KONUM_SAYISI);
}
BENCHMARK(BM_TamSahaCikarVeOldur);

// The cell look-up every walking step and target search makes, on a full field.
void BM_HucreAramasi(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    auto sahne = hizli_sahne();
    for (int slot = 1; slot <= 2; ++slot)
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum)
            sahne->_asker_cikar("azap", slot, "portal", 1, konum);
    int konum = 0;
    for (auto _ : state) {
        konum = konum % oyun::SLOT_KONUM_SAYISI + 1;
        benchmark::DoNotOptimize(sahne->_asker_bul(2, konum));
    }
}
BENCHMARK(BM_HucreAramasi);

} // namespace
