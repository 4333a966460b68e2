// Pictures of a map-boss battle and of a castle-raid stage as the program draws them, in Turkish and Arabic.
// With ZARVENIK_GORUNTU_DIZINI set they are also kept there for a person to look at.
#include "motor/image_io.hpp"
#include "motor/label.hpp"
#include "motor/test_temp_dir.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace modlar_test {
namespace {

// Draws the current frame headless to the data folder under `ad`, reads it back and keeps a copy when asked.
void ciz(motor::App& app, const std::string& ad)
{
    const std::filesystem::path yol = std::filesystem::path(motor::user_data_dir()) / ad;
    ASSERT_TRUE(app.run_headless(2, yol.string())) << ad;
    const motor::ImageResult resim = motor::load_png(yol.string());
    ASSERT_TRUE(resim) << resim.error;
    EXPECT_EQ(resim.image->width, 1600) << ad;
    if (const char* dizin = std::getenv("ZARVENIK_GORUNTU_DIZINI"))
        std::filesystem::copy_file(yol, std::filesystem::path(dizin) / yol.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST(BossBaskinGoruntusu, AMapBossBattleAndARaidStageAreDrawnWithTheirTitlesInTurkishAndArabic)
{
    // The scene saves its profile and the pictures go to the data folder: a folder of the test's own, never
    // the user's, which other test programs running beside this one may be using.
    motor_test::TempDir dizin;
    motor::set_user_data_dir(dizin.path().string());
    struct Geri
    {
        ~Geri() { motor::set_user_data_dir({}); }
    } geri;
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
    agac.set_meta("introyu_atla", true);
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App app(agac, secenek);
    ASSERT_TRUE(app.ok());
    auto yeni = std::make_unique<oyun::Zarvenik>();
    oyun::ana_sahne_dugumlerini_kur(*yeni);
    auto* sahne = static_cast<oyun::Zarvenik*>(agac.set_current_scene(std::move(yeni)));
    agac.process_frame(1.0 / 60.0);
    sahne->aktif_oyuncu_irki = "ork";
    sahne->_asker_secimlerini_irka_gore_guncelle();

    for (const char* dil_adi : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil_adi);
        const std::string dil = dil_adi == std::string("Türkçe") ? "tr" : "ar";

        sahne->_harita_boss_savasini_yukle("kizilkan_goril", 3);
        ASSERT_FALSE(sahne->bolum_secim_katmani) << "the menu layer is closed";
        EXPECT_EQ(sahne->bolum_label->text().rfind(oyun::Dil::cevir("HARİTA BOSS: "), 0), 0u);
        sahne->_asker_cikar("ork_milisi", 1, "kale", 2, 9);
        sahne->_asker_cikar("zirhli_ork", 2, "kale", 1, 10);
        sahne->_asker_cikar("kucuk_maymun", 3, "portal", 1, 11);
        EXPECT_FALSE(sahne->osmanli_portal_arkaplan->is_visible_in_tree()) << "the boss stands for the portal";
        ciz(app, "harita_bossu_" + dil + ".png");

        sahne->_kale_baskini_savasini_yukle("karma", 4);
        EXPECT_EQ(sahne->bolum_label->text(), oyun::Dil::cevir("KALE BASKINI: ") +
                                                  oyun::metni_buyuk_harfe_cevir(oyun::Dil::cevir("Karma Baskın")) +
                                                  oyun::Dil::cevir(" - SEVİYE ") + "4");
        sahne->_asker_cikar("ingiliz_okcusu", 1, "portal", 1, 11);
        sahne->_asker_cikar("viking_savasci", 2, "portal", 1, 12);
        sahne->_asker_cikar("ork_okcu", 1, "kale", 1, 3);
        EXPECT_TRUE(sahne->osmanli_portal_arkaplan->is_visible_in_tree());
        ciz(app, "kale_baskini_" + dil + ".png");
    }
    oyun::Dil::dil_sec("Türkçe");
    agac.set_current_scene(nullptr);
}

} // namespace
} // namespace modlar_test
