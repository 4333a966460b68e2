// The way into the game pressed through the real buttons: login card, race choice, how-to-play, main menu and
// hub, with the chosen race on disk; and the main menu's rules.
#include "menu_ortami.hpp"

#include "motor/dialogs.hpp"
#include "sistem/ProfilKaydi.hpp"

#include <filesystem>

namespace menu_test {
namespace {

class GirisAkisi : public MenuTesti
{
};

TEST_F(GirisAkisi, FirstRunGoesThroughRaceChoiceAndHowToPlayToTheHubAndTheNextRunStraightIn)
{
    {
        KayitciSahne* sahne = baslat();
        ASSERT_EQ(katman_adi(*sahne), "OYUNCU_GIRIS_KATMANI");
        EXPECT_EQ(motor::label_text(sahne, "PROFIL_NOTU"),
                  "YEREL OYUNCU PROFİLİ\nİlk girişte ırkını seçeceksin");

        ASSERT_TRUE(bas(*sahne, "OYUNA_GIR_BUTONU"));
        EXPECT_EQ(sahne->cagrilar, std::vector<std::string>{"intro_bitti"});
        ASSERT_EQ(katman_adi(*sahne), "IRK_SECIM_KATMANI");
        // No way back from the race choice.
        EXPECT_EQ(motor::find_control(sahne->bolum_secim_katmani.get(), "GERI_BUTONU"), nullptr);

        ASSERT_TRUE(bas(*sahne, "IRK_NEKROMANS"));
        ASSERT_EQ(katman_adi(*sahne), "NASIL_OYNANIR_KATMANI");
        // Saved before the page shows.
        EXPECT_EQ(profil_dosyasi().get_string("aktif_oyuncu_irki"), "nekromans");
        EXPECT_EQ(sahne->aktif_oyuncu_irki, "nekromans");
        EXPECT_EQ(sahne->secili_asker_turu, "iskelet_savasci");

        ASSERT_TRUE(bas(*sahne, "ANLADIM_BUTONU"));
        ASSERT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");
        EXPECT_EQ(motor::label_text(sahne, "IRK_BASLIGI"), "NEKROMANSLAR\nKARARGÂHI");
        // Offline there is no tutorial recorder: nothing was asked of one.
        EXPECT_EQ(sahne->cagrilar, std::vector<std::string>{"intro_bitti"});

        // From the hub's top bar the page is no first entry and leads back again.
        ASSERT_TRUE(bas(*sahne, "NASIL_OYNANIR_BUTONU"));
        ASSERT_EQ(katman_adi(*sahne), "NASIL_OYNANIR_KATMANI");
        ASSERT_TRUE(bas(*sahne, "ANLADIM_BUTONU"));
        EXPECT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");
    }

    // The next start reads the race from the profile: the card says so and leads straight to the hub.
    KayitciSahne* sahne = baslat();
    ASSERT_EQ(katman_adi(*sahne), "OYUNCU_GIRIS_KATMANI");
    EXPECT_EQ(motor::label_text(sahne, "PROFIL_NOTU"), "YEREL OYUNCU PROFİLİ\nNEKROMANSLAR ile devam et");
    ASSERT_TRUE(bas(*sahne, "OYUNA_GIR_BUTONU"));
    EXPECT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");
    EXPECT_NE(motor::find_control(sahne->bolum_secim_katmani.get(), "KARARGAH_MENUSU"), nullptr);
}

TEST_F(GirisAkisi, TheTutorialIsRecordedOnlyOnTheFirstEntryOfASceneThatRecordsIt)
{
    auto kaydedici = std::make_unique<KayitciSahne>();
    kaydedici->egitim_kaydedici = true;
    KayitciSahne* sahne = baslat(std::move(kaydedici));
    sahne->cagrilar.clear();

    sahne->_irk_secildi("elf");
    kare();
    ASSERT_TRUE(bas(*sahne, "ANLADIM_BUTONU"));
    EXPECT_EQ(sahne->cagrilar, std::vector<std::string>{"egitim:basic"});
    EXPECT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");

    sahne->_nasil_oynanir_ekrani_ac(false);
    kare();
    ASSERT_TRUE(bas(*sahne, "ANLADIM_BUTONU"));
    EXPECT_EQ(sahne->cagrilar, std::vector<std::string>{"egitim:basic"});
    EXPECT_EQ(katman_adi(*sahne), "ANA_SECIM_KATMANI");
}

TEST_F(GirisAkisi, AnUnknownRaceIsIgnoredAndNothingIsSaved)
{
    KayitciSahne* sahne = baslat();
    sahne->_irk_secim_ekrani_olustur();
    kare();
    for (const char* irk : {"osmanli", "ejderha", ""}) {
        sahne->_irk_secildi(irk);
        kare();
        EXPECT_EQ(katman_adi(*sahne), "IRK_SECIM_KATMANI") << irk;
        EXPECT_EQ(sahne->aktif_oyuncu_irki, "") << irk;
    }
    EXPECT_FALSE(motor::fs::exists(motor::user_path("oyuncu_profili.json")));
}

// A profile that is there but cannot be read (here a folder in its place) is not a new player's: the
// start-up shows the storage dialog, and choosing a race and fielding its first two units in a battle
// writes nothing over it.
TEST_F(GirisAkisi, AnUnreadableProfileShowsTheDialogAtStartUpAndNothingIsWritten)
{
    const std::string profil = motor::user_path("oyuncu_profili.json");
    std::filesystem::create_directories(profil + "/icerik");
    const std::vector<std::string> once = motor::fs::list_dir(veri_dizini());
    KayitciSahne* sahne = baslat();
    auto* kutu = sahne->find_child_as<motor::AcceptDialog>("KAYIT_HATASI_DIYALOGU", false);
    ASSERT_NE(kutu, nullptr);
    EXPECT_TRUE(kutu->is_visible());
    EXPECT_EQ(kutu->text(), oyun::ProfilKaydi::KAYIT_HATASI_METNI);

    kutu->ok_button()->press();
    kare();
    ASSERT_TRUE(bas(*sahne, "OYUNA_GIR_BUTONU"));
    ASSERT_TRUE(bas(*sahne, "IRK_ELF"));
    ASSERT_TRUE(bas(*sahne, "ANLADIM_BUTONU"));
    // This scene stands in for the story folder; the first story's levels are the real screen.
    sahne->_hikaye_bolum_ekrani_ac(1);
    kare();
    ASSERT_TRUE(bas(*sahne, "BOLUM_1"));
    ASSERT_EQ(sahne->bolum_no, 1);
    // The battle's own buttons are outside the menu layer.
    auto savasta_bas = [&](std::string_view ad) {
        const bool basildi = motor::press_button(sahne, ad);
        kare();
        return basildi;
    };
    if (motor::find_control(sahne, "ILK_SAVAS_IPUCU")) {
        ASSERT_TRUE(savasta_bas("SAVASA_BASLA"));
    }
    ASSERT_TRUE(savasta_bas("ASKER_SECIM_BUTONU_0"));
    ASSERT_TRUE(savasta_bas("YERLESTIR_SLOT_1"));
    ASSERT_TRUE(savasta_bas("ASKER_SECIM_BUTONU_1"));
    ASSERT_TRUE(savasta_bas("YERLESTIR_SLOT_2"));
    EXPECT_EQ(sahne->slota_secilecek_asker.get_string(1), "mizrakli_elf");
    EXPECT_EQ(sahne->slota_secilecek_asker.get_string(2), "okcu_elf");
    EXPECT_EQ(motor::fs::list_dir(veri_dizini()), once);
    EXPECT_TRUE(motor::fs::is_dir(profil + "/icerik"));
}

TEST_F(GirisAkisi, MainMenuFallsBackToRaceChoiceClearsTheRebelArmyAndReplacesItself)
{
    KayitciSahne* sahne = baslat();
    motor::Button* tur = sahne->tur_butonu.get();
    ASSERT_NE(tur, nullptr);
    ASSERT_FALSE(tur->is_disabled());

    sahne->aktif_asi_komutan_irki = "elf";
    sahne->_bolum_secim_ekrani_olustur();
    kare();
    EXPECT_EQ(katman_adi(*sahne), "IRK_SECIM_KATMANI");
    EXPECT_EQ(sahne->aktif_asi_komutan_irki, "");
    EXPECT_TRUE(tur->is_disabled());

    sahne->aktif_oyuncu_irki = "iblis";
    sahne->aktif_asi_komutan_irki = "ork";
    sahne->_bolum_secim_ekrani_olustur();
    motor::ColorRect* ilk = sahne->bolum_secim_katmani.get();
    // Opened over itself in the same frame: the new layer alone answers to the id at once.
    sahne->_bolum_secim_ekrani_olustur();
    motor::ColorRect* ikinci = sahne->bolum_secim_katmani.get();
    EXPECT_NE(ilk, ikinci);
    EXPECT_EQ(sahne->find_child("ANA_SECIM_KATMANI", false), ikinci);
    kare();
    EXPECT_EQ(katman(*sahne), ikinci);
    EXPECT_EQ(sahne->aktif_asi_komutan_irki, "");
}

TEST_F(GirisAkisi, RaceChoiceDrawsAboveToolkitScreens)
{
    KayitciSahne* sahne = baslat();
    const int toolkit_z = sahne->bolum_secim_katmani->z_index();
    sahne->_irk_secim_ekrani_olustur();
    kare();
    EXPECT_EQ(toolkit_z, 220);
    EXPECT_GT(katman(*sahne)->z_index(), toolkit_z);

    // A locked race button is disabled, dimmed and does nothing.
    sahne->_irk_secim_butonu_ekle("elf", "ELFLER\nMenzil + kritik + aura", {0.0, 700.0}, true);
    motor::Button* kilitli = nullptr;
    for (int i = 0; i < katman(*sahne)->child_count(); ++i)
        if (auto* b = dynamic_cast<motor::Button*>(katman(*sahne)->child(i)); b && b->is_disabled())
            kilitli = b;
    ASSERT_NE(kilitli, nullptr);
    EXPECT_LT(kilitli->modulate().r, 1.0f);
    EXPECT_FALSE(motor::press_button(kilitli));
    EXPECT_EQ(sahne->aktif_oyuncu_irki, "");
}

} // namespace
} // namespace menu_test
