// Test surroundings of the local world: Turkish wall-clock moments, an injected clock and a rules service
// configured with the world's castles and roads.
#pragma once

#include "dunya/AylikBaskinServisi.hpp"
#include "dunya/DenemeDunyasiServisi.hpp"
#include "dunya/KaleDuelloServisi.hpp"
#include "motor/clock.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace dunya_test {

using oyun::AylikBaskinServisi;
using oyun::DenemeDunyasiServisi;
using oyun::KaleDuelloServisi;

// Unix seconds of a Turkish wall-clock moment (UTC+3 all year).
inline std::int64_t tr(int yil, int ay, int gun, int saat = 0, int dakika = 0, int saniye = 0)
{
    // Days from 1970-01-01 of a civil date.
    const int y = yil - (ay <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (ay + (ay > 2 ? -3 : 9)) + 2) / 5 + gun - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t gunler = static_cast<std::int64_t>(era) * 146097 + doe - 719468;
    return gunler * 86400 + saat * 3600 + dakika * 60 + saniye - 10800;
}

// 2026-03-02 is a Monday, 2026-03-05 a Thursday, 2026-04-01 a Wednesday.
inline const std::int64_t PAZARTESI = tr(2026, 3, 2);
inline const std::int64_t PERSEMBE = tr(2026, 3, 5);

// An injected clock for the test's lifetime.
class ElleSaat
{
public:
    explicit ElleSaat(std::int64_t unix_saniye) : saat_(1000000, static_cast<double>(unix_saniye))
    {
        motor::set_clock(&saat_);
    }
    ~ElleSaat() { motor::set_clock(nullptr); }
    ElleSaat(const ElleSaat&) = delete;
    ElleSaat& operator=(const ElleSaat&) = delete;

    void kur(std::int64_t unix_saniye) { saat_.set_unix_time(static_cast<double>(unix_saniye)); }
    void ilerlet(double saniye) { saat_.advance_seconds(saniye); }
    std::int64_t simdi() const { return DenemeDunyasiServisi::simdi(); }
    motor::ManualClock& saat() { return saat_; }

private:
    motor::ManualClock saat_;
};

// A rules service with the world's castles and roads and a new world made at `baslangic`.
inline void servis_kur(DenemeDunyasiServisi& s, std::int64_t baslangic)
{
    s.kur(oyun::DenemeDunyasiVerisi::ORDULAR, oyun::DenemeDunyasiVerisi::KALELER,
          oyun::yol_grafigi_olustur(oyun::DenemeDunyasiVerisi::KALELER));
    s.yeni_dunya(baslangic);
}

// A published player of a race with a completed story level, as the world keeps him.
inline motor::Dictionary oyuncu(const std::string& kimlik, const std::string& irk, int bolum = 0)
{
    return motor::Dictionary{{"bot_id", kimlik}, {"ad", kimlik}, {"irk", irk}, {"tamamlanan_bolum", bolum}};
}

// Puts a player among the world's published players.
inline void yayinla(DenemeDunyasiServisi& s, const motor::Dictionary& p)
{
    const std::string kimlik = p.get_string("bot_id");
    if (kimlik == DenemeDunyasiServisi::YEREL_OYUNCU) {
        s.dunya.set("oyuncu", p.duplicate(true));
        return;
    }
    motor::Dictionary oyuncular = s.dunya.get_dictionary("oyuncular");
    if (!s.dunya.has("oyuncular"))
        s.dunya.set("oyuncular", oyuncular);
    oyuncular.set(kimlik, p.duplicate(true));
}

// Gives a race a castle (so it may register there and at the castles joined to it).
inline void sahip_yap(DenemeDunyasiServisi& s, const std::string& kale, const std::string& irk)
{
    s.dunya.get_dictionary("sahiplikler").set(kale, motor::Dictionary{{"sahip", irk}, {"bonus_bitis_unix", 0}});
}

inline motor::Dictionary cephe(const DenemeDunyasiServisi& s, std::int64_t gun, const std::string& kale)
{
    return s.dunya.get_dictionary("seferler").get_dictionary(std::to_string(gun)).get_dictionary("duellolar").get_dictionary(kale);
}

} // namespace dunya_test
