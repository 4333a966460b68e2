// The battle trial program in a real window on a virtual X server against the stand-in: its self-test passes
// with the character's race and fails with another, prints its result line and saves the window's picture.
#include "ag/KimlikDosyasi.hpp"
#include "cevrimici/xvfb_ortami.hpp"
#include "cevrimici/deneme_karakteri.hpp"
#include "deneme_sunucusu/DenemeOyunu.hpp"
#include "deneme_sunucusu/DenemeSunucusu.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"
#include "motor/image_io.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>

namespace {

using namespace std::chrono_literals;

class XvfbBaslatici : public xvfb_test::XvfbTesti
{
protected:
    void SetUp() override
    {
        XvfbTesti::SetUp();
        if (!hazir())
            return;
        ASSERT_GT(sunucu_.baslat(), 0);
        std::filesystem::create_directories(veri_);
    }

    // A guest with a character of `irk`; its identity sealed in the file store the program uses without a
    // session bus.
    void karakter_ac(const std::string& irk)
    {
        const std::string sir(64, 'b');
        motor::EncryptedFileStore depo;
        motor::set_credential_store(&depo);
        ASSERT_TRUE(oyun::kimlik_yaz(kimlik_, {{"device_secret", sir}, {"guest_registered", true}}));
        motor::set_credential_store(nullptr);
        karakter_ = oyun_.konuk_karakteri_ac(sir, "dunya-1", irk);
    }

    struct Sonuc
    {
        std::optional<int> kod;
        std::string cikti;
    };
    Sonuc calistir(const std::string& beklenen_irk, const std::string& resim)
    {
        const std::string cikti_yolu = dizin_ / "cikti.txt";
        const int fd = open(cikti_yolu.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        xvfb_test::Surec program;
        // In a sanitizer build the window system's libraries leave allocations behind at exit; leak checks
        // belong to the in-process tests.
        const bool basladi = program.baslat(
            {SUNUCU_DENEMESI_PROGRAMI, "--veri-dizini", veri_, "--yazilim-cizici"},
            {"DISPLAY=" + ekran_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0",
             "MORVATH_GAME_WORLD=dunya-1", "MORVATH_TEST_SERVER_PORT=" + std::to_string(sunucu_.port()),
             "MORVATH_GAME_IDENTITY=" + kimlik_, "MORVATH_GAME_BRIDGE_TEST=1",
             "MORVATH_EXPECTED_RACE=" + beklenen_irk, "MORVATH_BRIDGE_SCREENSHOT=" + resim},
            {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "WAYLAND_DISPLAY",
             "ZARVENIK_VERI_DIZINI"},
            fd);
        close(fd);
        Sonuc s;
        if (basladi)
            s.kod = program.bekle(90s);
        s.cikti = motor::fs::read_file(cikti_yolu).value_or("");
        return s;
    }
    // Where a run's picture goes: ZARVENIK_MENU_GORUNTULERI keeps it for a person to look at.
    std::string resim_yolu(const std::string& ad) const
    {
        const char* klasor = std::getenv("ZARVENIK_MENU_GORUNTULERI");
        return klasor && *klasor ? std::string(klasor) + "/" + ad : dizin_ / ad;
    }

    motor_test::TempDir dizin_;
    std::string veri_ = dizin_ / "veri";
    std::string kimlik_ = dizin_ / "kimlik.json";
    std::string karakter_;
    deneme_sunucusu::DenemeSunucusu sunucu_;
    deneme_sunucusu::DenemeOyunu oyun_{sunucu_};
};

TEST_F(XvfbBaslatici, TheSelfTestPassesWithTheCharactersRaceAndFailsWithAnother)
{
    karakter_ac("elf");
    // A trial profile from before, in Arabic: the language is kept, the menu drawn right to left.
    const std::string kayit = veri_ + "/" + oyun::deneme_kaydi_adi(karakter_);
    ASSERT_TRUE(motor::fs::write_atomic(kayit, R"({"profil_secili_dil":"العربية"})"));

    const std::string resim = resim_yolu("deneme_baslatici_ar.png");
    std::filesystem::remove(resim);
    Sonuc iyi = calistir("elf", resim);
    EXPECT_EQ(iyi.kod, std::optional<int>(0)) << iyi.cikti;
    EXPECT_NE(iyi.cikti.find("SUNUCU_OYUN_TEST|irk=elf|hata=0"), std::string::npos) << iyi.cikti;
    motor::ImageResult png = motor::load_png(resim);
    ASSERT_TRUE(png) << "ekran görüntüsü yok: " << resim;
    EXPECT_EQ(png.image->width, 1600);
    EXPECT_EQ(png.image->height, 900);
    std::optional<std::string> dosya = motor::fs::read_file(kayit);
    ASSERT_TRUE(dosya);
    EXPECT_NE(dosya->find("\"aktif_oyuncu_irki\": \"elf\""), std::string::npos);
    EXPECT_NE(dosya->find("العربية"), std::string::npos);

    // The same character expected as another race: one failed check, its count as the exit code. The
    // language comes from the file at every start.
    ASSERT_TRUE(motor::fs::write_atomic(kayit, R"({"profil_secili_dil":"Türkçe"})"));
    Sonuc kotu = calistir("ork", resim_yolu("deneme_baslatici_tr.png"));
    EXPECT_EQ(kotu.kod, std::optional<int>(1)) << kotu.cikti;
    EXPECT_NE(kotu.cikti.find("SUNUCU_OYUN_TEST|irk=elf|hata=1"), std::string::npos) << kotu.cikti;
}

} // namespace
