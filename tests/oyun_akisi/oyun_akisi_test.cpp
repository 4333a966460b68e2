// A new player's first session played through the real program's tree and buttons: login card, race choice,
// how-to-play, hub, story, level 1 fought turn by turn, the battle report, back to the main menu, and the
// profile on disk.
#include "yerellestirme/DilDestegi.hpp"
#include "motor/clock.hpp"
#include "motor/controls.hpp"
#include "motor/files.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr double KARE = 1.0 / 60.0;

class OyunAkisi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        motor::set_clock(&saat_);
        motor::set_user_data_dir((dizin_.path() / "veri").string());
        // As the program's start does: the language service first, then the battle scene as current scene.
        agac_.add_root_child(std::make_unique<oyun::DilDestegi>());
        // The machine's language would be chosen otherwise; the texts checked below are the Turkish ones.
        oyun::Dil::dil_sec("Türkçe");
        sahne_ = static_cast<oyun::Zarvenik*>(agac_.set_current_scene(oyun::zarvenik_sahnesi_olustur()));
    }
    void TearDown() override
    {
        agac_.set_current_scene(nullptr);
        motor::set_user_data_dir({});
        motor::set_clock(nullptr);
    }

    // One frame with the clock moved by as much, so timers and the turn's budget both see the time pass.
    void kare()
    {
        saat_.advance_seconds(KARE);
        agac_.process_frame(KARE);
    }
    void kareler(int n)
    {
        for (int i = 0; i < n; ++i)
            kare();
    }

    std::string katman_adi() const
    {
        const motor::ColorRect* k = sahne_->bolum_secim_katmani.get();
        return k && k->is_visible_in_tree() ? k->name() : std::string();
    }

    // Presses a button anywhere in the scene by name, as a click at its centre, then runs a frame.
    bool bas(std::string_view ad)
    {
        const bool basildi = motor::press_button(sahne_, ad);
        kare();
        return basildi;
    }

    motor::Dictionary profil_dosyasi() const
    {
        const auto icerik = motor::fs::read_file(motor::user_path("oyuncu_profili.json"));
        if (!icerik)
            return {};
        const auto belge = motor::json::parse(*icerik);
        return belge && belge->is_dictionary() ? belge->as_dictionary() : motor::Dictionary();
    }

    motor::ManualClock saat_{1'000'000, 1767225600.0 + 12 * 3600.0};
    motor_test::TempDir dizin_;
    motor::SceneTree agac_;
    oyun::Zarvenik* sahne_ = nullptr;
};

TEST_F(OyunAkisi, ANewPlayerWinsLevelOneThroughTheButtonsAndTheProfileOnDiskShowsProgressAndReward)
{
    // The splash for its seconds, then the intro, whose missing video ends it at once.
    for (int i = 0; i < 600 && (sahne_->intro_aktif || sahne_->intro_katmani.get()); ++i)
        kare();
    ASSERT_FALSE(sahne_->intro_aktif);
    kare();

    ASSERT_EQ(katman_adi(), "OYUNCU_GIRIS_KATMANI");
    ASSERT_TRUE(bas("OYUNA_GIR_BUTONU"));
    ASSERT_EQ(katman_adi(), "IRK_SECIM_KATMANI");
    ASSERT_TRUE(bas("IRK_ORK"));
    ASSERT_EQ(katman_adi(), "NASIL_OYNANIR_KATMANI");
    ASSERT_TRUE(bas("ANLADIM_BUTONU"));
    ASSERT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    ASSERT_NE(motor::find_control(sahne_, "KARARGAH_MENUSU"), nullptr);

    ASSERT_TRUE(bas("HIKAYE_KUTUSU"));
    ASSERT_EQ(katman_adi(), "HIKAYE_KLASORU_KATMANI");
    ASSERT_TRUE(bas("HIKAYE_1"));
    ASSERT_EQ(katman_adi(), "HIKAYE_BOLUM_KATMANI");
    // Only level 1 is open to a new player.
    EXPECT_FALSE(motor::press_button(sahne_, "BOLUM_2"));
    ASSERT_TRUE(bas("BOLUM_1"));
    ASSERT_EQ(katman_adi(), "");
    ASSERT_EQ(sahne_->bolum_no, 1);
    ASSERT_FALSE(sahne_->oyun_bitti);

    // The first battle's tip covers the field until it is dismissed.
    kareler(2);
    if (motor::find_control(sahne_, "ILK_SAVAS_IPUCU")) {
        ASSERT_TRUE(bas("SAVASA_BASLA"));
    }

    // Every turn: the first unit of the army bar on both lanes, then the turn button, then frames until the
    // turn's waits have run.
    int turlar = 0;
    while (!sahne_->oyun_bitti && turlar < 200) {
        ASSERT_TRUE(bas("ASKER_SECIM_BUTONU_0")) << "turn " << turlar;
        ASSERT_TRUE(bas("YERLESTIR_SLOT_1")) << "turn " << turlar;
        ASSERT_TRUE(bas("ASKER_SECIM_BUTONU_0")) << "turn " << turlar;
        ASSERT_TRUE(bas("YERLESTIR_SLOT_2")) << "turn " << turlar;
        ASSERT_TRUE(bas("TUR_BUTONU")) << "turn " << turlar;
        ++turlar;
        for (int i = 0; i < 2000 && sahne_->tur_isleniyor && !sahne_->oyun_bitti; ++i)
            kare();
        ASSERT_TRUE(!sahne_->tur_isleniyor || sahne_->oyun_bitti) << "turn " << turlar << " never ended";
    }
    ASSERT_TRUE(sahne_->oyun_bitti) << turlar;
    EXPECT_LE(sahne_->osmanli_portal_cani, 0);
    EXPECT_GT(sahne_->ork_kale_cani, 0);

    // The report comes up after the end's own waits.
    motor::Button* devam = sahne_->sonuc_devam_butonu.get();
    ASSERT_NE(devam, nullptr);
    for (int i = 0; i < 1200 && !devam->is_visible_in_tree(); ++i)
        kare();
    ASSERT_TRUE(devam->is_visible_in_tree());
    const auto sonuc = motor::control_text(sahne_, "SONUC_LABEL");
    ASSERT_TRUE(sonuc.has_value());
    EXPECT_NE(sonuc->find("BÖLÜM 1 TAMAMLANDI!"), std::string::npos) << *sonuc;
    EXPECT_NE(sonuc->find("+11 Ortak Asker Parçası"), std::string::npos) << *sonuc;

    ASSERT_TRUE(bas("SONUC_DEVAM_BUTONU"));
    kare();
    EXPECT_EQ(katman_adi(), "ANA_SECIM_KATMANI");
    EXPECT_FALSE(devam->is_visible_in_tree());

    const motor::Dictionary profil = profil_dosyasi();
    ASSERT_FALSE(profil.empty());
    EXPECT_EQ(profil.get_string("aktif_oyuncu_irki"), "ork");
    EXPECT_GE(profil.get("en_yuksek_tamamlanan_bolum", motor::Variant()).as_int(0), 1);
    EXPECT_GE(profil.get("en_yuksek_acik_bolum", motor::Variant()).as_int(0), 2);
    // The first win of level 1 pays its level plus ten once, and books the level as paid.
    EXPECT_EQ(profil.get("ortak_asker_parcasi", motor::Variant()).as_int(-1), 11);
    const motor::Variant odenen = profil.get("hikaye_ilk_odulu_alinan_bolumler", motor::Variant());
    ASSERT_TRUE(odenen.is_array());
    ASSERT_EQ(odenen.as_array().size(), 1u);
    EXPECT_EQ(odenen.as_array()[0].as_int(0), 1);
}

} // namespace
