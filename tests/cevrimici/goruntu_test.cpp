// Pictures of the online screens as the program draws them, in Turkish and Arabic: the login screen, the
// profile screen's account column with the rename dialog, and the connection-error dialog. They go to the
// folder named by ZARVENIK_MENU_GORUNTULERI when it is set (to be looked at), else to a temporary folder.
#include "cevrimici_ortami.hpp"

#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <cstdlib>
#include <filesystem>

namespace cevrimici_test {
namespace {

class Goruntu : public CevrimiciTesti
{
protected:
    std::string klasor() { return goruntu_klasoru(); }
};

TEST_F(Goruntu, OnlineScreensAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    // Before the screens are built: the fitting of translated texts measures with the app's text engine.
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    baslat();
    bagli_misafir();

    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        sahne_->oturum_acik = false;
        sahne_->_oyuncu_giris_ekrani_olustur();
        const std::string giris = klasor() + "/cevrimici_giris_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, giris));
        ASSERT_TRUE(motor::load_png(giris));

        sahne_->oturum_acik = true;
        sahne_->_profil_ekrani_ac();
        ASSERT_TRUE(uygulama.run_headless(2, klasor() + "/cevrimici_profil_" + ek + ".png"));
        sahne_->_oyuncu_adi_penceresini_ac();
        ASSERT_TRUE(uygulama.run_headless(2, klasor() + "/cevrimici_ad_penceresi_" + ek + ".png"));
        ASSERT_TRUE(motor::press_button(sahne_->oyuncu_adi_penceresi.get(), "CANCEL"));

        baglanti()->hata = "stale_game_revision";
        sahne_->_baglanti_hatasi();
        ASSERT_TRUE(uygulama.run_headless(2, klasor() + "/cevrimici_hata_" + ek + ".png"));
        ASSERT_TRUE(motor::press_button(pencere("SUNUCU_HATA_PENCERESI"), "OK"));
    }
    oyun::Dil::dil_sec("Türkçe");
}

} // namespace
} // namespace cevrimici_test
