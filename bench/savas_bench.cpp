// Speed of the turn loop in fast mode, as the world's unattended duels run it: a whole story battle from its
// loader to its end, and one turn of a crowded field.
#include "gecici_veri_dizini.hpp"
#include "motor/paths.hpp"
#include "motor/rng.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using bench_ortak::GeciciVeriDizini;

// A hidden battle in fast mode. The story reward's profile save is left out: it measures the disk, not the
// battle.
class HizliSavas : public oyun::Zarvenik
{
public:
    HizliSavas() { kale_duello_hizli = true; }
    bool _yerel_oyuncu_profilini_kaydet() override { return true; }
};

// Level 25 (fifteen waves of 3-star units) against a scripted orc army at 3 stars that keeps both lanes
// busy; the same seed every time, so every iteration fights the same battle.
void BM_HikayeSavasi25(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    sahne.aktif_oyuncu_irki = "ork";
    sahne.ilk_savas_ipucu_goruldu = true;
    sahne.en_yuksek_acik_bolum = 50;
    for (const char* tur : {"ork_milisi", "ork_okcu", "zirhli_ork", "atli_ork", "tecrubeli_ork"})
        sahne.asker_gelisimleri.set(tur, motor::Dictionary{{"yildiz", 3}});
    const char* ust[] = {"zirhli_ork", "ork_milisi", "atli_ork"};
    const char* alt[] = {"ork_okcu", "tecrubeli_ork", "ork_milisi"};
    std::int64_t turlar = 0, savaslar = 0, zaferler = 0;
    for (auto _ : state) {
        motor::game_rng().seed(25);
        sahne._bolumu_yukle(25, "hikaye");
        int tur = 0;
        while (!sahne.oyun_bitti && tur < 500) {
            sahne.slota_secilecek_asker.set(1, ust[tur % 3]);
            sahne.slota_secilecek_asker.set(2, alt[tur % 3]);
            motor::Task<void> t = sahne.tur_bitir();
            benchmark::DoNotOptimize(t.done());
            ++tur;
        }
        turlar += tur;
        ++savaslar;
        zaferler += sahne.osmanli_portal_cani <= 0;
    }
    state.counters["tur"] = static_cast<double>(turlar) / static_cast<double>(savaslar);
    state.counters["zafer"] = static_cast<double>(zaferler) / static_cast<double>(savaslar);
}
BENCHMARK(BM_HikayeSavasi25)->Unit(benchmark::kMicrosecond);

std::shared_ptr<oyun::Asker> birim(HizliSavas& s, const char* tur, const char* taraf, int slot, int konum)
{
    s._asker_cikar(tur, slot, taraf, 2, konum);
    std::shared_ptr<oyun::Asker> a = s.askerler.back();
    // Nobody falls, so every turn of the benchmark is the same turn.
    a->can = a->max_can = 1'000'000'000;
    return a;
}

// 26 units, two full lanes, both fronts fighting: every unit runs its whole action, the front ones attack
// (with counter-attacks and an armoured orc's guard), the ones behind are blocked or shoot over.
void BM_KalabalikTur26(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    sahne.aktif_oyuncu_irki = "ork";
    const char* kale_turleri[] = {"ork_milisi", "ork_okcu", "zirhli_ork"};
    const char* portal_turleri[] = {"azap", "okcu"};
    for (int slot = 1; slot <= 2; ++slot) {
        const int sinir = slot == 1 ? 7 : 6; // 13 a side in all
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum) {
            if (konum <= sinir)
                birim(sahne, kale_turleri[konum % 3], "kale", slot, konum);
            else
                birim(sahne, portal_turleri[konum % 2], "portal", slot, konum);
        }
    }
    for (auto _ : state) {
        motor::Task<void> t = sahne.tur_bitir();
        benchmark::DoNotOptimize(t.done());
    }
    state.counters["asker"] = static_cast<double>(sahne.askerler.size());
}
BENCHMARK(BM_KalabalikTur26)->Unit(benchmark::kMicrosecond);

} // namespace
