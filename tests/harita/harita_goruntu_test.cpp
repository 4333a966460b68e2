// Pictures of the map with its panels open, in Turkish and Arabic. They go to the folder named by
// ZARVENIK_HARITA_GORUNTULERI when it is set (to be looked at), else to the test's temporary folder.
#include "harita_ortami.hpp"
#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <cstdlib>
#include <filesystem>

namespace harita_test {
namespace {

class HaritaGoruntusu : public HaritaTesti
{
protected:
    std::string klasor()
    {
        const char* d = std::getenv("ZARVENIK_HARITA_GORUNTULERI");
        if (!d || !*d)
            return dizin.path().string();
        std::filesystem::create_directories(d);
        return d;
    }
};

TEST_F(HaritaGoruntusu, MapWithPanelsInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac, secenek);
    ASSERT_TRUE(uygulama.ok());
    profil_yaz(motor::Dictionary{{"surum", 1}, {"aktif_oyuncu_irki", "ork"}});
    dunya_kur();
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        HaritaEkrani* h = harita_ac();
        tikla(kale_noktasi(*h, "kale_025"));
        tikla(oyun::harita::hucre_merkezi(51, 51));
        kare(1.1);
        const std::string yol = klasor() + "/harita_sefer_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        motor::ImageResult resim = motor::load_png(yol);
        ASSERT_TRUE(resim) << resim.error;
    }
}

} // namespace
} // namespace harita_test
