// Speed of a whole four-lane map-boss battle in fast mode, from its loader to its end, for each of the five
// map bosses, and of a whole castle-raid stage.
#include "gecici_veri_dizini.hpp"
#include "motor/rng.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

using bench_ortak::GeciciVeriDizini;

// A hidden battle in fast mode; the reward's profile save is left out: it measures the disk, not the battle.
class HizliSavas : public oyun::Zarvenik
{
public:
    HizliSavas()
    {
        kale_duello_hizli = true;
        aktif_oyuncu_irki = "ork";
        ilk_savas_ipucu_goruldu = true;
        for (const char* tur : {"ork_milisi", "ork_okcu", "zirhli_ork", "atli_ork", "tecrubeli_ork"})
            asker_gelisimleri.set(tur, motor::Dictionary{{"yildiz", 3}});
    }
    bool _yerel_oyuncu_profilini_kaydet() override { return true; }
    // Four players side by side: the energy of four (each 10 at most, +2 a turn, 25 to spend in the battle),
    // pooled, so every lane can field units as a lobby's bots would.
    bool dort_oyuncu = false;
    void _savas_enerji_degerlerini_yenile() override
    {
        Zarvenik::_savas_enerji_degerlerini_yenile();
        if (!dort_oyuncu)
            return;
        max_enerji = 4 * max_enerji;
        mevcut_enerji = 4 * mevcut_enerji;
        tur_basina_enerji_artisi = 4 * tur_basina_enerji_artisi;
        savas_max_enerji_kullanim_limiti = 4 * savas_max_enerji_kullanim_limiti;
    }
};

constexpr std::array<const char*, 5> BOSSLAR = {"kizilkan_kobra_yilani", "kizilkan_aslan", "kizilkan_domuz",
                                                 "kizilkan_goril", "kizilkan_karinca"};
constexpr std::array<const char*, 3> ORDU = {"zirhli_ork", "ork_milisi", "ork_okcu"};

// Plays the loaded battle to its end: each turn one unit ordered on every lane, three kinds in rotation.
// Adds the units standing at each turn's start to `asker_turlari`.
int sonuna_kadar_oyna(HizliSavas& sahne, int seritler, std::int64_t& asker_turlari)
{
    int tur = 0;
    while (!sahne.oyun_bitti && tur < 500) {
        asker_turlari += static_cast<std::int64_t>(sahne.askerler.size());
        for (int slot = 1; slot <= seritler; ++slot)
            sahne.slota_secilecek_asker.set(slot, ORDU[static_cast<std::size_t>(tur + slot) % ORDU.size()]);
        motor::Task<void> t = sahne.tur_bitir();
        benchmark::DoNotOptimize(t.done());
        ++tur;
    }
    return tur;
}

// A map-boss battle at difficulty 1 (a lobby's default) or 5; the same seed every time, so every iteration
// fights the same battle.
void BM_HaritaBossSavasi(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    const char* boss = BOSSLAR[static_cast<std::size_t>(state.range(0))];
    const int zorluk = static_cast<int>(state.range(1));
    state.SetLabel(std::string(boss) + " " + std::to_string(zorluk));
    std::int64_t turlar = 0, savaslar = 0, zaferler = 0, asker_turlari = 0;
    sahne.dort_oyuncu = true;
    for (auto _ : state) {
        motor::game_rng().seed(7);
        // A won battle spends a day's boss right; the benchmark fights the same battle every time.
        sahne.gunluk_boss_zafer_sayisi = 0;
        sahne._harita_boss_savasini_yukle(boss, zorluk);
        turlar += sonuna_kadar_oyna(sahne, oyun::HARITA_BOSS_SLOT_SAYISI, asker_turlari);
        ++savaslar;
        zaferler += sahne.ork_kale_cani > 0;
    }
    state.counters["tur"] = static_cast<double>(turlar) / static_cast<double>(savaslar);
    state.counters["zafer"] = static_cast<double>(zaferler) / static_cast<double>(savaslar);
    state.counters["asker"] = static_cast<double>(asker_turlari) / static_cast<double>(turlar);
}
BENCHMARK(BM_HaritaBossSavasi)
    ->ArgsProduct({benchmark::CreateDenseRange(0, static_cast<int>(BOSSLAR.size()) - 1, 1), {1, 5}})
    ->Unit(benchmark::kMicrosecond);

// A mixed raid at stage 10 on two lanes under the player's own energy, to the win after turn 15 or the castle's
// fall.
void BM_KaleBaskiniAsamasi(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    std::int64_t turlar = 0, savaslar = 0, zaferler = 0, asker_turlari = 0;
    for (auto _ : state) {
        motor::game_rng().seed(7);
        sahne._kale_baskini_savasini_yukle("karma", 10);
        turlar += sonuna_kadar_oyna(sahne, oyun::NORMAL_SAVAS_SLOT_SAYISI, asker_turlari);
        ++savaslar;
        zaferler += sahne.ork_kale_cani > 0;
    }
    state.counters["tur"] = static_cast<double>(turlar) / static_cast<double>(savaslar);
    state.counters["zafer"] = static_cast<double>(zaferler) / static_cast<double>(savaslar);
    state.counters["asker"] = static_cast<double>(asker_turlari) / static_cast<double>(turlar);
}
BENCHMARK(BM_KaleBaskiniAsamasi)->Unit(benchmark::kMicrosecond);

} // namespace
