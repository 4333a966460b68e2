// Speed of the local world: a campaign evening with every castle's front paired and its duels played in the
// hidden scene, one advance over a quiet day of a year-old world, and that year's world file saved.
#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/clock.hpp"
#include "motor/files.hpp"
#include "motor/scene_tree.hpp"
#include "motor/task.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

using oyun::DenemeDunyasi;
using S = oyun::DenemeDunyasiServisi;
using D = oyun::KaleDuelloServisi;

// Unix seconds of a Turkish wall-clock moment.
std::int64_t tr(int yil, int ay, int gun, int saat = 0, int dakika = 0, int saniye = 0)
{
    const int y = yil - (ay <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (ay + (ay > 2 ? -3 : 9)) + 2) / 5 + gun - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t gunler = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return gunler * 86400 + saat * 3600 + dakika * 60 + saniye - 10800;
}

// A scratch folder, in memory where the system has one: the evening's figure is the world's work, not the
// disk's flush after each match.
class Klasor
{
public:
    explicit Klasor(bool bellekte)
    {
        std::filesystem::path kok = std::filesystem::temp_directory_path();
        if (bellekte && std::filesystem::is_directory("/dev/shm"))
            kok = "/dev/shm";
        yol_ = kok / ("zarvenik-dunya-bench-" + std::to_string(getpid()) + (bellekte ? "-b" : "-d"));
        std::filesystem::create_directories(yol_);
    }
    ~Klasor()
    {
        std::error_code hata;
        std::filesystem::remove_all(yol_, hata);
    }
    std::string operator/(const std::string& ad) const { return (yol_ / ad).string(); }

private:
    std::filesystem::path yol_;
};

// A player of a race with its whole army open at 3 stars.
motor::Dictionary katilimci(const std::string& kimlik, const std::string& irk)
{
    motor::Array acik;
    motor::Dictionary gelisimler;
    for (const oyun::Ordu& ordu : oyun::DenemeDunyasiVerisi::ORDULAR) {
        if (ordu.anahtar != irk)
            continue;
        for (std::string_view tur : ordu.birlikler) {
            acik.push_back(tur);
            gelisimler.set(tur, motor::Dictionary{{"yildiz", 3}});
        }
    }
    return motor::Dictionary{{"bot_id", kimlik},           {"ad", kimlik},
                             {"irk", irk},                 {"tamamlanan_bolum", 20},
                             {"asker_gelisimleri", gelisimler}, {"teknolojiler", motor::Dictionary{{"can", 10}}},
                             {"acik_askerler", acik},      {"asker_duzeni", motor::Array{0, 1, 2, 3, 4}},
                             {"arena_grubu", 3}};
}

// A world node on a tree of its own, started on files in `klasor`.
struct Dunya
{
    motor::ManualClock saat;
    motor::SceneTree agac;
    DenemeDunyasi* dugum = nullptr;

    Dunya(const Klasor& klasor, std::int64_t baslangic) : saat(0, static_cast<double>(baslangic))
    {
        motor::set_clock(&saat);
        dugum = static_cast<DenemeDunyasi*>(agac.add_root_child(
            std::make_unique<DenemeDunyasi>(klasor / "deneme_dunyasi.json", klasor / "oyuncu_profili.json")));
    }
    ~Dunya() { motor::set_clock(nullptr); }

    // Steps frames until the runner has played every match it can; false when a whole run played nothing.
    bool maclari_oynat()
    {
        std::size_t onceki = static_cast<std::size_t>(-1);
        for (int kare = 0; kare < 1000000; ++kare) {
            if (!dugum->kale_isleniyor) {
                const std::size_t kalan = D::bekleyenler(dugum->servis).size();
                if (kalan == 0 || kalan == onceki)
                    return kalan == 0;
                onceki = kalan;
                dugum->guncelle();
            }
            motor::run_frames(agac, 1, 1.0 / 60.0);
        }
        return false;
    }
};

void BM_KaleSeferiAksami(benchmark::State& state)
{
    Klasor klasor(true);
    // A Monday 17:05, far past any player's deadline.
    const std::int64_t gun = S::gun_no(tr(2026, 3, 2));
    Dunya dunya(klasor, tr(2026, 3, 2, 17, 5, 30));
    S& s = dunya.dugum->servis;
    // One registrant of a race at every castle that can be fought over: a front each, with one duel against
    // the garrison and 35 forfeits.
    motor::Dictionary oyuncular;
    motor::Dictionary kayitlar;
    const char* irklar[] = {"ork", "elf", "nekromans", "iblis"};
    int i = 0;
    for (const oyun::KaleSatiri& kale : oyun::DenemeDunyasiVerisi::KALELER) {
        if (kale.baslangic)
            continue;
        const std::string kimlik = "oyuncu_" + std::string(kale.id);
        oyuncular.set(kimlik, katilimci(kimlik, irklar[i++ % 4]));
        kayitlar.set(kale.id, motor::Array{kimlik});
    }
    s.dunya.set("oyuncular", oyuncular);
    s.dunya.set("son_islenen", tr(2026, 3, 2, 17, 5, 30));
    const motor::Dictionary once = s.dunya.duplicate(true);
    std::int64_t duello = 0, aksam = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.dunya = once.duplicate(true);
        s._sefer_al(gun).set("kayitlar", kayitlar.duplicate(true));
        state.ResumeTiming();
        s._seferi_sonuclandir(gun);
        duello += static_cast<std::int64_t>(D::bekleyenler(s).size());
        if (!dunya.maclari_oynat()) {
            state.SkipWithError("the hidden runner stopped with matches left");
            break;
        }
        ++aksam;
    }
    state.counters["duello"] = aksam ? static_cast<double>(duello) / static_cast<double>(aksam) : 0.0;
    state.counters["bayt"] = static_cast<double>(std::filesystem::file_size(dunya.dugum->dunya_yolu));
}
BENCHMARK(BM_KaleSeferiAksami)->Unit(benchmark::kMillisecond);

// A year from 1 January 2026 with the player registered at every campaign, twice a week, his duels played by
// the bots once his deadline has passed, the monthly raids running their course.
struct YillikDunya
{
    Klasor klasor{false};
    motor::Dictionary kayit;
    bool tamam = false;
};

const YillikDunya& yillik_dunya()
{
    static YillikDunya y;
    static bool kuruldu = false;
    if (kuruldu)
        return y;
    kuruldu = true;
    Dunya dunya(y.klasor, tr(2026, 1, 1, 0, 0, 30));
    DenemeDunyasi& d = *dunya.dugum;
    d.oyuncuyu_guncelle(katilimci("yerel_oyuncu", "ork"));
    const std::int64_t ilk = S::gun_no(tr(2026, 1, 1));
    for (std::int64_t gun = ilk; gun < ilk + 365; ++gun) {
        if (!S::kale_gunu(gun))
            continue;
        dunya.saat.set_unix_time(static_cast<double>(S::kayit_acilis(gun) + 1800));
        d.guncelle();
        for (const oyun::KaleSatiri& kale : oyun::DenemeDunyasiVerisi::KALELER) {
            if (d.servis.kaleye_kaydet(kale.id, motor::Dictionary{{"irk", "ork"}}, S::simdi()) == S::KAYIT_ALINDI)
                break;
        }
        // Past the join deadline, and on through any extra turn.
        for (std::int64_t an = S::savas_saati(gun) + 601; an < S::savas_saati(gun) + 3600; an += 301) {
            dunya.saat.set_unix_time(static_cast<double>(an));
            if (!dunya.maclari_oynat())
                return y;
        }
    }
    dunya.saat.set_unix_time(static_cast<double>(tr(2026, 12, 31, 23, 0, 30)));
    d.guncelle();
    y.kayit = d.servis.dunya;
    y.tamam = true;
    return y;
}

void BM_SessizGunIlerlet(benchmark::State& state)
{
    const YillikDunya& y = yillik_dunya();
    if (!y.tamam) {
        state.SkipWithError("the year's duels could not be played");
        return;
    }
    S s;
    s.kur(oyun::DenemeDunyasiVerisi::ORDULAR, oyun::DenemeDunyasiVerisi::KALELER,
          oyun::yol_grafigi_olustur(oyun::DenemeDunyasiVerisi::KALELER));
    s.dunya = y.kayit.duplicate(true);
    // Tuesday 5 January 2027: no campaign, no raid.
    const std::int64_t gece = tr(2027, 1, 5);
    bool degisti = false;
    for (auto _ : state) {
        s.dunya.set("son_islenen", gece);
        degisti = s.ilerlet(gece + 86399) || degisti;
    }
    if (degisti)
        state.SkipWithError("the quiet day was not quiet");
}
BENCHMARK(BM_SessizGunIlerlet)->Unit(benchmark::kMicrosecond);

void BM_YillikDunyaKaydi(benchmark::State& state)
{
    const YillikDunya& y = yillik_dunya();
    if (!y.tamam) {
        state.SkipWithError("the year's duels could not be played");
        return;
    }
    // On the disk of the temporary folder, flushed as every save is.
    Klasor klasor(false);
    DenemeDunyasi dugum(klasor / "deneme_dunyasi.json", klasor / "oyuncu_profili.json");
    motor::ManualClock saat(0, static_cast<double>(tr(2026, 12, 31, 23, 0, 30)));
    motor::set_clock(&saat);
    dugum.baslat();
    motor::set_clock(nullptr);
    dugum.servis.dunya = y.kayit.duplicate(true);
    for (auto _ : state) {
        if (!dugum.kaydet()) {
            state.SkipWithError("the world could not be saved");
            break;
        }
    }
    std::int64_t seferler = 0, maclar = 0, kareler = 0;
    for (const auto& [g, sefer] : y.kayit.get_dictionary("seferler")) {
        ++seferler;
        for (const auto& [k, cephe] : sefer.as_dictionary().get_dictionary("duellolar")) {
            for (const motor::Variant& mac : cephe.as_dictionary().get_array("maclar")) {
                ++maclar;
                kareler += static_cast<std::int64_t>(
                    mac.as_dictionary().get_dictionary("sonuc").get_array("tekrar").size());
            }
        }
    }
    state.counters["bayt"] = static_cast<double>(std::filesystem::file_size(dugum.dunya_yolu));
    state.counters["sefer"] = static_cast<double>(seferler);
    state.counters["mac"] = static_cast<double>(maclar);
    state.counters["kare"] = static_cast<double>(kareler);
}
BENCHMARK(BM_YillikDunyaKaydi)->Unit(benchmark::kMillisecond);

} // namespace
