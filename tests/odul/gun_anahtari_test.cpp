// Day keys in Turkish time whatever the machine's zone, and the daily counters' renewal at Turkish midnight.
#include "gelisim/TurkiyeTakvimi.hpp"
#include "odul_sahnesi.hpp"

#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

using namespace odul_test;

// Puts the process in another time zone for one test, then back.
class SaatDilimi
{
public:
    explicit SaatDilimi(const char* tz)
    {
        if (const char* eski = std::getenv("TZ"))
            eski_ = eski;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~SaatDilimi()
    {
        if (eski_)
            setenv("TZ", eski_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> eski_;
};

TEST_F(OdulTest, GunAnahtariTurkiyeSaatiyle)
{
    struct Durum
    {
        double unix;
        const char* anahtar;
    };
    const Durum durumlar[] = {
        {TR_2026_01_01 - 1, "2025-12-31"},          // 23:59:59 Turkish time, 20:59:59 UTC
        {TR_2026_01_01, "2026-01-01"},              // 00:00:00 Turkish time, 21:00:00 UTC
        {TR_2026_01_01 + GUN - 0.25, "2026-01-01"}, // a fraction before the next midnight
        {TR_2026_01_01 + GUN, "2026-01-02"},
        {1709154000.0 - 1, "2024-02-28"}, // the leap day begins at 2024-02-28 21:00 UTC
        {1709154000.0, "2024-02-29"},
        {0.0, "1970-01-01"},
        {-10800.0, "1970-01-01"},
        {-10801.0, "1969-12-31"},
    };
    for (const char* tz : {"America/New_York", "Pacific/Kiritimati", "UTC"}) {
        SaatDilimi dilim(tz);
        for (const Durum& d : durumlar) {
            SCOPED_TRACE(std::string(tz) + " " + std::to_string(d.unix));
            saat.set_unix_time(d.unix);
            EXPECT_EQ(sahne->_bugunun_tarih_anahtarini_al(), d.anahtar);
        }
    }
}

TEST(TurkiyeTakvimi, HerGunUtcTakvimininUcSaatSonrasi)
{
    // gmtime_r knows no time zone, so it is a fair reference for the date three hours after UTC.
    SaatDilimi dilim("America/New_York");
    for (std::int64_t t = -2208988800; t < 4102444800; t += 86400 + 3607) {
        const std::time_t kaydirilmis = static_cast<std::time_t>(t + 10800);
        std::tm beklenen{};
        ASSERT_NE(gmtime_r(&kaydirilmis, &beklenen), nullptr);
        const oyun::TakvimGunu g = oyun::turkiye_takvim_gunu(static_cast<double>(t));
        ASSERT_EQ(std::tuple(g.yil, g.ay, g.gun),
                  std::tuple(beklenen.tm_year + 1900, beklenen.tm_mon + 1, beklenen.tm_mday))
            << t;
    }
}

TEST_F(OdulTest, SayaclarTurkiyeGeceYarisindaYenilenir)
{
    saat.set_unix_time(TR_2026_01_01 + GUN - 1); // 2026-01-01 23:59:59
    sahne->gunluk_hak_tarihi = "2026-01-01";
    sahne->gunluk_hikaye_tekrar_odul_sayisi = 10;
    sahne->gunluk_boss_zafer_sayisi = 5;
    sahne->gunluk_devriye_zafer_sayisi = 4;
    sahne->gunluk_asi_deneme_sayisi = 5;

    EXPECT_FALSE(sahne->_gunluk_haklari_gerekirse_yenile());
    EXPECT_EQ(sahne->_gunluk_kalan_hak_al("hikaye"), 0);
    EXPECT_EQ(sahne->_gunluk_kalan_hak_al("devriye"), 6);

    saat.set_unix_time(TR_2026_01_01 + GUN); // 2026-01-02 00:00:00
    EXPECT_EQ(sahne->_gunluk_kalan_hak_al("hikaye"), 10) << "counting the used rights renews the day";
    EXPECT_EQ(sahne->gunluk_hak_tarihi, "2026-01-02");
    EXPECT_EQ(sahne->gunluk_boss_zafer_sayisi, 0);
    EXPECT_EQ(sahne->gunluk_devriye_zafer_sayisi, 0);
    EXPECT_EQ(sahne->gunluk_asi_deneme_sayisi, 0);
    EXPECT_FALSE(sahne->_gunluk_haklari_gerekirse_yenile()) << "once per day";
}

TEST_F(OdulTest, LimitlerVeKalanHaklar)
{
    const std::pair<const char*, int> limitler[] = {{"hikaye", 10}, {"boss", 5},  {"devriye", 10},
                                                    {"asi", 5},     {"arena", 0}, {"bilinmeyen", 0}};
    for (const auto& [tur, limit] : limitler) {
        SCOPED_TRACE(tur);
        EXPECT_EQ(sahne->_gunluk_limit_al(tur), limit);
        EXPECT_EQ(sahne->_gunluk_kalan_hak_al(tur), limit);
        EXPECT_EQ(sahne->_gunluk_zafer_hakki_var_mi(tur), limit > 0);
    }
    // With a bound world its own count is what is left, whatever the profile's counters say.
    sahne->dunya_bagli = true;
    sahne->dunya_haklari = {{"arena", 3}, {"hikaye", -2}};
    EXPECT_EQ(sahne->_gunluk_kalan_hak_al("arena"), 3);
    EXPECT_EQ(sahne->_gunluk_kalan_hak_al("hikaye"), 0);
    EXPECT_FALSE(sahne->_gunluk_zafer_hakki_var_mi("boss"));
}

} // namespace
