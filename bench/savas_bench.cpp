// Speed of the turn loop in fast mode, as the world's unattended duels run it: a whole story battle from its
// loader to its end with each race's army, and one turn of a crowded field, with and without abilities.
#include "gecici_veri_dizini.hpp"
#include "motor/paths.hpp"
#include "motor/rng.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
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

// A scripted army at 3 stars that keeps both lanes busy: a unit per lane each turn, three in rotation.
struct HikayeOrdusu
{
    const char* irk;
    std::array<const char*, 3> ust, alt;
};
constexpr std::array<HikayeOrdusu, 4> HIKAYE_ORDULARI = {{
    {"ork", {"zirhli_ork", "ork_milisi", "atli_ork"}, {"ork_okcu", "tecrubeli_ork", "ork_milisi"}},
    {"elf", {"mizrakli_elf", "yasli_agac", "okcu_elf"}, {"okcu_elf", "karanlik_elf", "mizrakli_elf"}},
    {"nekromans", {"iskelet_savasci", "ruh_emici", "dehset_lordu"}, {"iskelet_okcu", "olu_saman", "iskelet_savasci"}},
    {"iblis", {"kor_iblisi", "gunah_tasiyicisi", "azap_lordu"}, {"kul_aticisi", "kan_pencesi", "kor_iblisi"}},
}};

// Level 25 (fifteen waves of 3-star units, the osmanli specials among them) against one race's scripted
// army, its abilities live (the elves buy their aura at once); the same seed every time, so every iteration
// fights the same battle.
void BM_HikayeSavasi25(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    const HikayeOrdusu& ordu = HIKAYE_ORDULARI[static_cast<std::size_t>(state.range(0))];
    sahne.aktif_oyuncu_irki = ordu.irk;
    sahne.ilk_savas_ipucu_goruldu = true;
    sahne.en_yuksek_acik_bolum = 50;
    for (std::string_view tur : sahne._aktif_irk_askerlerini_al())
        sahne.asker_gelisimleri.set(std::string(tur), motor::Dictionary{{"yildiz", 3}});
    std::int64_t turlar = 0, savaslar = 0, zaferler = 0;
    for (auto _ : state) {
        motor::game_rng().seed(25);
        sahne._bolumu_yukle(25, "hikaye");
        int tur = 0;
        while (!sahne.oyun_bitti && tur < 500) {
            if (tur == 0 && std::string_view(ordu.irk) == "elf")
                sahne.slota_secilecek_asker.set(0, "elf_aurasi");
            sahne.slota_secilecek_asker.set(1, ordu.ust[tur % 3]);
            sahne.slota_secilecek_asker.set(2, ordu.alt[tur % 3]);
            motor::Task<void> t = sahne.tur_bitir();
            benchmark::DoNotOptimize(t.done());
            ++tur;
        }
        turlar += tur;
        ++savaslar;
        zaferler += sahne.osmanli_portal_cani <= 0;
    }
    state.SetLabel(ordu.irk);
    state.counters["tur"] = static_cast<double>(turlar) / static_cast<double>(savaslar);
    state.counters["zafer"] = static_cast<double>(zaferler) / static_cast<double>(savaslar);
}
BENCHMARK(BM_HikayeSavasi25)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

std::shared_ptr<oyun::Asker> birim(HizliSavas& s, const char* tur, const char* taraf, int slot, int konum,
                                   int yildiz = 2)
{
    s._asker_cikar(tur, slot, taraf, yildiz, konum);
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

// 26 units with every ability live: the four races on the left under a three-star elf aura (critical and
// double hits, the old tree, burns, life steal, the sin bearer, both lords, the shaman, the soul sucker, the
// skeleton archer), the osmanli at three stars, orc commanders and two French riders side by side on the
// right. Both lanes are full, so nobody walks; nobody falls in the few hundred turns before the field is set
// up again, so every iteration is a turn of the same battle, its periodic specials firing at their rates.
void karisik_alani_kur(HizliSavas& s)
{
    s._savas_askerlerini_temizle();
    s.aktif_oyuncu_irki = "elf";
    s.mevcut_enerji = s.max_enerji;
    s.savasta_kullanilan_enerji = 0;
    s._elf_aurasini_aktif_et(3);
    const char* kale[] = {"mizrakli_elf", "okcu_elf",   "yasli_agac",       "karanlik_elf", "kor_iblisi",
                          "kan_pencesi",  "kul_aticisi", "gunah_tasiyicisi", "azap_lordu",   "iskelet_okcu",
                          "olu_saman",    "ruh_emici",  "dehset_lordu"};
    const char* portal[] = {"azap",        "okcu",       "akinci",         "tokatci",        "atli_okcu",
                            "ork_milisi",  "ork_okcu",   "zirhli_ork",     "atli_ork",       "tecrubeli_ork",
                            "iskelet_savasci", "fransiz_atlisi", "fransiz_atlisi"};
    int k = 0, p = 0;
    for (int slot = 1; slot <= 2; ++slot) {
        const int sinir = slot == 1 ? 7 : 6;
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum) {
            if (konum <= sinir)
                birim(s, kale[k++], "kale", slot, konum, 3);
            else
                birim(s, portal[p++], "portal", slot, konum, 3);
        }
    }
}

void BM_KarisikIrkTur26(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    HizliSavas sahne;
    motor::game_rng().seed(26);
    int tur = 0;
    for (auto _ : state) {
        if (tur++ % 400 == 0) {
            state.PauseTiming();
            karisik_alani_kur(sahne);
            state.ResumeTiming();
        }
        motor::Task<void> t = sahne.tur_bitir();
        benchmark::DoNotOptimize(t.done());
    }
    state.counters["asker"] = static_cast<double>(sahne.askerler.size());
}
BENCHMARK(BM_KarisikIrkTur26)->Unit(benchmark::kMicrosecond);

} // namespace
