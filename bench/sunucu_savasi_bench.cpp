// Speed of showing one server frame of 26 units on the online battle scene and drawing it headless with the
// software renderer, text cached: every unit matched by id, its stats copied, its animation switched.
#include "gecici_veri_dizini.hpp"
#include "tahta_sahnesi.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "motor/paths.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using bench_ortak::GeciciVeriDizini;

// The online scene with only what the board stands on; no connection, no sign-in.
using SunucuCizimSahnesi = bench_ortak::TahtaSahnesi<oyun::TamSunucuOyunu>;
using bench_ortak::MetinMotoru;

// Two full lanes, 13 units a side, as a server sends them (numbers as reals); `vurus` alternates health.
motor::Array birimler(bool vurus)
{
    const char* kale_turleri[] = {"ork_milisi", "ork_okcu", "zirhli_ork"};
    const char* portal_turleri[] = {"azap", "okcu"};
    motor::Array liste;
    for (int slot = 1; slot <= 2; ++slot) {
        const int sinir = slot == 1 ? 7 : 6;
        for (int konum = 1; konum <= oyun::SLOT_KONUM_SAYISI; ++konum) {
            const bool kale = konum <= sinir;
            liste.push_back(motor::Dictionary{
                {"network_id", "u" + std::to_string(slot) + "-" + std::to_string(konum)},
                {"tur", kale ? kale_turleri[konum % 3] : portal_turleri[konum % 2]},
                {"slot", static_cast<double>(slot)},
                {"taraf", kale ? "kale" : "portal"},
                {"yildiz", 2.0},
                {"konum", static_cast<double>(konum)},
                {"can", vurus ? 11.0 : 17.0},
                {"max_can", 20.0},
                {"hasar", 6.0},
                {"zirh", 1.0}});
        }
    }
    return liste;
}

void BM_SunucuKaresi26(benchmark::State& state)
{
    GeciciVeriDizini dizin;
    MetinMotoru metin;
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
    oyun::Dil::dil_sec("Türkçe");
    auto* sahne =
        static_cast<SunucuCizimSahnesi*>(agac.set_current_scene(std::make_unique<SunucuCizimSahnesi>()));
    sahne->aktif_oyuncu_irki = "ork";
    sahne->_asker_secimlerini_irka_gore_guncelle();
    sahne->_slot_gorunumunu_guncelle();

    const motor::Array durumlar[2] = {birimler(false), birimler(true)};
    // Every unit attacks in one state and walks in the other, so each frame switches all 26 animations.
    motor::Dictionary saldirilar;
    for (const motor::Variant& b : durumlar[1])
        saldirilar.set(b.as_dictionary().get_string("network_id"), "saldiri");
    const motor::Dictionary animasyonlar[2] = {motor::Dictionary(), saldirilar};

    std::unique_ptr<motor::Renderer> cizici = motor::Renderer::create_headless();
    // The first two frames spawn the units and shape, draw and upload every text.
    for (int i = 0; i < 2; ++i) {
        motor::Task<void> t = sahne->_birimleri_goster(durumlar[i], animasyonlar[i], 0.0);
        agac.process_frame(1.0 / 60.0);
        cizici->render(agac.root());
    }
    int i = 0;
    for (auto _ : state) {
        motor::Task<void> t = sahne->_birimleri_goster(durumlar[i], animasyonlar[i], 0.0);
        benchmark::DoNotOptimize(t.done());
        agac.process_frame(1.0 / 60.0);
        cizici->render(agac.root());
        i ^= 1;
    }
    state.counters["asker"] = static_cast<double>(sahne->sunucu_birimleri.size());
    state.counters["draw_calls"] = cizici->stats().draw_calls;
    state.counters["uploads"] = cizici->stats().texture_uploads;
}
BENCHMARK(BM_SunucuKaresi26)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
