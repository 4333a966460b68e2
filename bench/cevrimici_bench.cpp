// Speed of an accepted server state: the reply applied by the connection, its profile written into the online
// battle scene through the profile table, and the hub rebuilt from it.
#include "cevrimici_sahnesi.hpp"
#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "motor/json.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using nlohmann::json;

// A state as the server sends it: the whole profile and a busy world view (24 castles, 40 bots, 200 players,
// four channels of 100 messages, four clans), every whole number as a real.
json tam_durum()
{
    deneme_sunucusu::Karakter k;
    k.kimlik = "karakter-1";
    k.irk = "ork";
    k.ad = "Demir Yumruk";
    k.revizyon = 42;
    k.profil = deneme_sunucusu::DenemeOyunu::yeni_profil("ork");
    k.profil["en_yuksek_tamamlanan_bolum"] = 23.0;
    json kaleler = json::object(), botlar = json::array(), oyuncular = json::array(),
         mesajlar = json::object();
    for (int i = 1; i <= 24; ++i)
        kaleler["kale_" + std::to_string(i)] = {{"sahip", i % 4 == 0 ? "osmanli" : "ork"},
                                                {"bonus_bitis", 1.7e9}};
    for (int i = 0; i < 40; ++i)
        botlar.push_back({{"bot_id", "bot_" + std::to_string(i)},
                          {"ad", "Bot " + std::to_string(i)},
                          {"irk", i % 2 ? "elf" : "iblis"},
                          {"tamamlanan_bolum", double(i)},
                          {"asker_gelisimleri", k.profil["asker_gelisimleri"]},
                          {"teknolojiler", k.profil["oyuncu_teknolojileri"]}});
    for (int i = 0; i < 200; ++i)
        oyuncular.push_back({{"id", "o" + std::to_string(i)},
                             {"ad", "Oyuncu " + std::to_string(i)},
                             {"irk", "ork"},
                             {"cevrimici", i % 3 == 0},
                             {"seviye", double(i % 50)}});
    for (const char* kanal : {"genel", "irk", "klan", "kisisel"}) {
        json satirlar = json::array();
        for (int i = 0; i < 100; ++i)
            satirlar.push_back({{"gonderen", "Oyuncu " + std::to_string(i)},
                                {"metin", "Selam dünya"},
                                {"zaman", 1.7e9 + i}});
        mesajlar[kanal] = satirlar;
    }
    k.dunya_gorunumu = {{"saat", 1.7e9},          {"kaleler", kaleler},   {"botlar", botlar},
                        {"oyuncular", oyuncular}, {"mesajlar", mesajlar}, {"klanlar", json::object()}};
    return json{{"ok", true}, {"data", deneme_sunucusu::DenemeOyunu::durum_verisi(k)}, {"http_status", 200}};
}

void BM_SunucuDurumuUygulaVeKarargahiKur(benchmark::State& state)
{
    bench_ortak::CevrimiciSahnesi ortam;
    oyun::OyunSunucusu* baglanti = ortam.baglanti;
    oyun::TamSunucuOyunu* sahne = ortam.sahne;
    const std::string govde = tam_durum().dump();
    const std::string kapsam = baglanti->kapsam_anahtari();
    for (auto _ : state) {
        // The reply as the client reads it, then its application.
        const auto yanit = motor::json::parse(govde);
        baglanti->_uygula(yanit->as_dictionary(), baglanti->dunya(), kapsam);
        sahne->_profil_uygula();
        sahne->_bolum_secim_ekrani_olustur();
        // The replaced layer is freed after the frame.
        ortam.agac->process_frame(0.0);
        benchmark::DoNotOptimize(sahne->bolum_secim_katmani.get());
    }
}
BENCHMARK(BM_SunucuDurumuUygulaVeKarargahiKur)->Unit(benchmark::kMillisecond);

} // namespace
