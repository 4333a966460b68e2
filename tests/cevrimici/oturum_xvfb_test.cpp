// A whole session of the online program in a real window on a virtual X server, driven by pointer and keys
// against the stand-in: a guest signs in, chooses a race, reaches the hub, buys a technology, quits, and
// finds the same account and state after starting again.
#include "cevrimici/xvfb_ortami.hpp"
#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using xvfb_test::bekle;
using xvfb_test::calistir;
using xvfb_test::Surec;

class XvfbOturumu : public xvfb_test::XvfbTesti
{
protected:
    void SetUp() override
    {
        XvfbTesti::SetUp();
        if (!hazir())
            return;
        ASSERT_GT(sunucu_.baslat(), 0);
    }

    bool program_baslat()
    {
        // No session bus: the credentials go to the sealed files in the data folder, which outlive the run.
        // In a sanitizer build the window system's libraries leave allocations behind at exit; leak checks
        // belong to the in-process tests, so the child's exit code tells only whether it ended cleanly.
        return program_.baslat(
            {CEVRIMICI_PROGRAM, "--veri-dizini", dizin_.path().string(), "--yazilim-cizici"},
            {"DISPLAY=" + ekran_, "ZARVENIK_SUNUCU_ADRESI=" + sunucu_.adres(), "SDL_VIDEODRIVER=x11",
             "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
            {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "WAYLAND_DISPLAY"});
    }
    std::string xdotool(const std::string& arguman) { return pencere_.xdotool(arguman); }
    bool pencereyi_bul()
    {
        pencere_.ekran_ver(ekran_);
        return pencere_.bul();
    }
    bool tikla(double cx, double cy) { return pencere_.tikla(cx, cy); }
    std::size_t istek(const std::string& yontem, const std::string& yol) const
    {
        return sunucu_.istek_sayisi(yontem, yol);
    }
    std::optional<deneme_sunucusu::Karakter> karakter() const
    {
        auto h = oyun_.hesaplar();
        if (h.size() != 1)
            return std::nullopt;
        return oyun_.karakter(h[0].kimlik, "dunya-1");
    }

    motor_test::TempDir dizin_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    deneme_sunucusu::DenemeOyunu oyun_{sunucu_};
    Surec program_;
    xvfb_test::XvfbPencere pencere_;
};

TEST_F(XvfbOturumu, AGuestPlaysASessionAndFindsTheStateAfterStartingAgain)
{
    ASSERT_TRUE(program_baslat());
    ASSERT_TRUE(pencereyi_bul());
    // The login screen is up once the program asked for the sign-in configuration; the studio splash covers
    // it for its three seconds, longer in a slow build (the intro video is not shipped and ends at once).
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v1/auth/google/config") >= 1; }));
    std::this_thread::sleep_for(6s);

    // Invite code, then "OYUNA GİR"; while the splash still shows, nothing reaches the field or the button, so
    // the field is emptied and the whole step tried again until the sign-in goes out.
    bool kod_gitti = false;
    for (int deneme = 0; deneme < 6 && !kod_gitti; ++deneme) {
        ASSERT_TRUE(tikla(800, 346));
        ASSERT_TRUE(calistir(xdotool("key --delay 20 End BackSpace BackSpace BackSpace BackSpace BackSpace "
                                     "BackSpace BackSpace BackSpace"))
                        .has_value());
        ASSERT_TRUE(calistir(xdotool("type --delay 30 DAVET")).has_value());
        ASSERT_TRUE(tikla(800, 422));
        kod_gitti = bekle([&] { return istek("POST", "/v1/auth/guest") >= 1; }, 15s);
    }
    ASSERT_TRUE(kod_gitti);
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v1/worlds/dunya-1/me") >= 1; }));
    ASSERT_EQ(oyun_.hesaplar().size(), 1u);
    EXPECT_FALSE(karakter().has_value());

    // The race screen: the orcs.
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(tikla(540, 307));
    ASSERT_TRUE(
        bekle([&] { return karakter().has_value() && istek("GET", "/v2/worlds/dunya-1/game") >= 1; }));
    EXPECT_EQ(karakter()->irk, "ork");

    // The hub's technology tile, then the first technology's button.
    std::this_thread::sleep_for(800ms);
    ASSERT_TRUE(tikla(982, 583));
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(tikla(1270, 217));
    ASSERT_TRUE(bekle([&] { return karakter() && karakter()->profil["oyuncu_teknolojileri"]["can"] == 1.0; }))
        << "teknoloji alınmadı";
    EXPECT_EQ(karakter()->profil["oyuncu_teknoloji_puani"], 1500.0);

    // Quit as the desktop asks a program to.
    program_.sinyal_ver(SIGTERM);
    EXPECT_EQ(program_.bekle(10s), std::optional<int>(0));

    // Started again: the stored guest resumes the same account, and its state is the one left.
    const std::size_t yuklemeler = istek("GET", "/v2/worlds/dunya-1/game");
    ASSERT_TRUE(program_baslat());
    ASSERT_TRUE(pencereyi_bul());
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v1/auth/google/config") >= 2; }));
    // The invite code is stored: the field is gone and the button alone signs in. A slow build may still
    // show the splash, which takes no clicks: click again until the sign-in goes out.
    bool giris_gitti = false;
    for (int deneme = 0; deneme < 8 && !giris_gitti; ++deneme) {
        ASSERT_TRUE(tikla(800, 422));
        giris_gitti = bekle([&] { return istek("POST", "/v1/auth/guest/resume") >= 1; }, 2s);
    }
    ASSERT_TRUE(giris_gitti);
    ASSERT_TRUE(bekle([&] { return istek("GET", "/v2/worlds/dunya-1/game") > yuklemeler; }));
    EXPECT_EQ(istek("POST", "/v1/auth/guest"), 1u);
    EXPECT_EQ(istek("POST", "/v1/auth/guest/resume"), 1u);
    EXPECT_EQ(istek("POST", "/v1/characters"), 1u);
    EXPECT_EQ(oyun_.hesaplar().size(), 1u);
    EXPECT_EQ(karakter()->profil["oyuncu_teknolojileri"]["can"], 1.0);
    EXPECT_EQ(karakter()->revizyon, 2);

    program_.sinyal_ver(SIGTERM);
    EXPECT_EQ(program_.bekle(10s), std::optional<int>(0));
}

} // namespace
