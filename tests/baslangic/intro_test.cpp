// The splash and the intro video: timing, a missing or a real video, skipping, and a scene freed early.
#include "baslangic_ortami.hpp"

#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/resources.hpp"
#include "motor/task.hpp"
#include "motor/timer.hpp"
#include "sahne/VideoKontrolu.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace baslangic_test {
namespace {

constexpr double KARE = 0.1; // s; tree time adds up exactly in whole nanoseconds

motor::Control* katman(oyun::Zarvenik* sahne, const char* ad)
{
    return sahne->find_child_as<motor::Control>(ad, false);
}

// The game's resources with the test clip as the intro video.
class VideoluKaynaklar
{
public:
    VideoluKaynaklar()
    {
        onceki_ = motor::resource_dir();
        const std::filesystem::path klip =
            std::filesystem::path(ZARVENIK_KAYNAK_DIZINI).parent_path() / "tests" / "veri" / "test_klip.ogv";
        std::filesystem::create_directories(dizin_.path() / "MEDYA");
        std::filesystem::copy_file(klip, dizin_.path() / "MEDYA" / "zarvenik_intro.ogv");
        motor::set_resource_dir(dizin_.path().string() + "/");
        motor::invalidate_resource_index();
    }
    ~VideoluKaynaklar()
    {
        motor::set_resource_dir(onceki_);
        motor::invalidate_resource_index();
    }

private:
    motor_test::TempDir dizin_;
    std::string onceki_;
};

TEST(Intro, TheSplashLastsItsTimeThenAMissingVideoEndsTheIntroAfterThatFrame)
{
    Ortam ortam;
    motor::SceneTree agac;
    KayitciSahne* sahne = sahne_kur(agac);
    sahne->kayit().clear();
    motor::ConsoleCapture konsol;

    motor::run_frames(agac, 29, KARE); // 2.9 s
    EXPECT_NE(katman(sahne, "INTRO_KAPAK_KATMANI"), nullptr);
    EXPECT_TRUE(sahne->kayit().empty());

    // At 3.0 s the intro layer replaces the splash; the missing file is reported and, once the frame's
    // work is done, the intro ends by itself.
    agac.process_frame(KARE);
    EXPECT_EQ(sahne->kayit(), (Kayit{"_intro_ekranini_goster", "_bekleme_muzigini_durdur", "_introyu_bitir",
                                     "_bekleme_muzigini_baslat"}));
    EXPECT_TRUE(
        konsol.contains("Intro videosu yüklenemedi: " + motor::resource_path("MEDYA/zarvenik_intro.ogv")));
    EXPECT_FALSE(sahne->intro_aktif);
    EXPECT_FALSE(sahne->intro_katmani);
    agac.process_frame(KARE);
    EXPECT_EQ(katman(sahne, "INTRO_KAPAK_KATMANI"), nullptr);
    EXPECT_EQ(katman(sahne, "INTRO_KATMANI"), nullptr);
    EXPECT_TRUE(motor::is_reachable(sahne->bolum_secim_katmani.get())); // the login layer is uncovered
}

TEST(Intro, TheVideoPlaysOverTheCanvasAndItsEndEndsTheIntro)
{
    Ortam ortam;
    VideoluKaynaklar kaynaklar;
    motor::SceneTree agac;
    KayitciSahne* sahne = sahne_kur(agac);
    motor::run_frames(agac, 30, KARE);

    motor::Control* intro = katman(sahne, "INTRO_KATMANI");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(sahne->intro_katmani.get(), intro);
    EXPECT_EQ(intro->z_index(), 1000);
    auto* video = intro->find_child_as<oyun::VideoKontrolu>("INTRO_VIDEO", false);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->rect(), (motor::Rect2{{0.0, 0.0}, {1600.0, 900.0}}));
    EXPECT_EQ(video->mouse_filter(), motor::MouseFilter::Ignore);
    EXPECT_TRUE(video->oynuyor_mu());
    auto* atla = intro->find_child_as<motor::Button>("INTROYU_ATLA_BUTONU", false);
    ASSERT_NE(atla, nullptr);
    EXPECT_EQ(atla->text(), "İNTROYU ATLA");
    EXPECT_EQ(atla->rect(), (motor::Rect2{{625.0, 810.0}, {350.0, 62.0}}));
    EXPECT_EQ(atla->font_size(), 24);
    EXPECT_EQ(atla->z_index(), 2);
    EXPECT_TRUE(motor::is_reachable(atla));
    EXPECT_FALSE(motor::is_reachable(sahne->bolum_secim_katmani.get()));

    motor::run_frames(agac, 5, KARE);
    EXPECT_GT(video->oynatici().stream().frame_index(), 0);
    EXPECT_EQ(sayisi(sahne->kayit(), "_introyu_bitir"), 0);
    // The one-second clip ends and takes the intro with it.
    motor::run_frames(agac, 8, KARE);
    EXPECT_EQ(sayisi(sahne->kayit(), "_introyu_bitir"), 1);
    EXPECT_FALSE(sahne->intro_aktif);
    EXPECT_EQ(katman(sahne, "INTRO_KATMANI"), nullptr);
    EXPECT_EQ(sahne->kayit().back(), "_bekleme_muzigini_baslat");
}

TEST(Intro, TheSkipButtonEndsTheIntroByClickTapOrKey)
{
    enum class Yol { Tik, Dokunma, Tus };
    for (Yol yol : {Yol::Tik, Yol::Dokunma, Yol::Tus}) {
        Ortam ortam;
        VideoluKaynaklar kaynaklar;
        motor::SceneTree agac;
        KayitciSahne* sahne = sahne_kur(agac);
        motor::run_frames(agac, 31, KARE);
        motor::Control* intro = katman(sahne, "INTRO_KATMANI");
        ASSERT_NE(intro, nullptr);
        auto* atla = intro->find_child_as<motor::Button>("INTROYU_ATLA_BUTONU", false);
        const motor::Vec2 merkez = atla->global_center();
        if (yol == Yol::Tik)
            EXPECT_TRUE(motor::click_at(agac, merkez));
        else if (yol == Yol::Dokunma)
            EXPECT_TRUE(motor::tap_at(agac, merkez));
        else
            EXPECT_TRUE(motor::press_key(agac, motor::Key::Enter));
        EXPECT_EQ(sayisi(sahne->kayit(), "_introyu_bitir"), 1) << static_cast<int>(yol);
        EXPECT_FALSE(intro->is_visible());
        EXPECT_FALSE(sahne->intro_aktif);
        motor::run_frames(agac, 20, KARE); // past the clip's end: nothing more
        EXPECT_EQ(katman(sahne, "INTRO_KATMANI"), nullptr);
        EXPECT_EQ(sayisi(sahne->kayit(), "_introyu_bitir"), 1);
    }
}

TEST(Intro, EndingTheIntroDuringTheSplashRemovesItAtOnceAndTheVideoNeverStarts)
{
    Ortam ortam;
    VideoluKaynaklar kaynaklar;
    motor::SceneTree agac;
    KayitciSahne* sahne = sahne_kur(agac);
    motor::run_frames(agac, 10, KARE);
    motor::Control* kapak = sahne->intro_katmani.get();
    ASSERT_NE(kapak, nullptr);

    sahne->_introyu_bitir();
    EXPECT_FALSE(kapak->is_visible());
    EXPECT_FALSE(sahne->intro_katmani);
    motor::run_frames(agac, 40, KARE); // the splash timer still ends: the intro step sees it is over
    EXPECT_EQ(sayisi(sahne->kayit(), "_intro_ekranini_goster"), 1);
    EXPECT_EQ(katman(sahne, "INTRO_KATMANI"), nullptr);
    EXPECT_EQ(katman(sahne, "INTRO_KAPAK_KATMANI"), nullptr);
    // A later call (the login screen's button) only asks for the waiting music again (the login screen
    // asked once itself when it was built).
    sahne->_introyu_bitir();
    EXPECT_EQ(sayisi(sahne->kayit(), "_bekleme_muzigini_baslat"), 3);
}

TEST(Intro, AFreedSceneIgnoresItsSplashTimerAndItsDeferredEnd)
{
    Ortam ortam;
    motor::SceneTree agac;
    KayitciSahne* sahne = sahne_kur(agac);
    std::shared_ptr<Kayit> kayit = sahne->kayit_paylas();
    motor::run_frames(agac, 10, KARE);
    sahne->free();
    kayit->clear();
    motor::run_frames(agac, 40, KARE);
    EXPECT_TRUE(kayit->empty());
    EXPECT_EQ(agac.service<motor::detail::TimerService>().pending_count(), 0u);

    // The end scheduled after a missing video is dropped with its scene too.
    KayitciSahne* ikinci = sahne_kur(agac);
    kayit = ikinci->kayit_paylas();
    ikinci->_intro_ekranini_goster();
    ikinci->free();
    kayit->clear();
    motor::run_frames(agac, 2, KARE);
    EXPECT_TRUE(kayit->empty());
}

} // namespace
} // namespace baslangic_test
