// Pictures of the login card and the hub as the program draws them, in Turkish and Arabic. They go to the
// folder named by ZARVENIK_MENU_GORUNTULERI when it is set (to be looked at), else to a temporary folder.
#include "menu_ortami.hpp"
#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <cstdlib>
#include <filesystem>

namespace menu_test {
namespace {

struct Renk
{
    int r, g, b;
};

Renk piksel(const motor::Image& resim, int x, int y)
{
    const std::uint8_t* p = resim.pixel(x, y);
    return {p[0], p[1], p[2]};
}

int parlaklik(Renk c)
{
    return c.r + c.g + c.b;
}

class Goruntu : public MenuTesti
{
protected:
    // The folder asked for, or empty.
    static std::string istenen_klasor()
    {
        const char* d = std::getenv("ZARVENIK_MENU_GORUNTULERI");
        return d ? d : "";
    }
    std::string klasor()
    {
        const std::string d = istenen_klasor();
        if (d.empty())
            return dizin_.path().string();
        std::filesystem::create_directories(d);
        return d;
    }
};

TEST_F(Goruntu, LoginCardAndHubAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    // Before the screens are built: the fitting of translated texts measures with the app's text engine.
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    KayitciSahne* sahne = baslat();
    sahne->en_yuksek_tamamlanan_bolum = 12;
    sahne->ortak_asker_parcasi = 140;
    sahne->ortak_komutan_parcasi = 9;
    sahne->giris_odulu_gun_sayisi = 4;

    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";

        sahne->aktif_oyuncu_irki = "";
        sahne->_oyuncu_giris_ekrani_olustur();
        const std::string giris = klasor() + "/giris_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, giris));
        motor::ImageResult g = motor::load_png(giris);
        ASSERT_TRUE(g) << g.error;
        // The gold title stands out of the dark card; the strip runs along the top edge.
        Renk strip = piksel(*g.image, 800, 2);
        EXPECT_GT(strip.r, strip.g + 40);
        EXPECT_LT(parlaklik(piksel(*g.image, 100, 450)), 60);

        // The race choice and the how-to-play page, to be looked at.
        sahne->_irk_secim_ekrani_olustur();
        ASSERT_TRUE(uygulama.run_headless(2, klasor() + "/irk_secimi_" + ek + ".png"));
        sahne->_nasil_oynanir_ekrani_ac(true);
        ASSERT_TRUE(uygulama.run_headless(2, klasor() + "/nasil_oynanir_" + ek + ".png"));

        // Drawing a frame takes a while in software: every race only when the pictures are to be looked at.
        std::vector<std::string> irklar = {ek == "tr" ? "ork" : "elf"};
        if (!istenen_klasor().empty())
            irklar = {"ork", "elf", "nekromans", "iblis"};
        for (const std::string& irk : irklar) {
            sahne->aktif_oyuncu_irki = irk;
            sahne->_bolum_secim_ekrani_olustur();
            // Past the fade-in.
            const std::string karargah = klasor() + "/karargah_" + irk + "_" + ek + ".png";
            ASSERT_TRUE(uygulama.run_headless(24, karargah));
            motor::ImageResult k = motor::load_png(karargah);
            ASSERT_TRUE(k) << k.error;
            // The story tile is lighter than the darkened edge beside it (the page is mirrored in Arabic).
            auto x = [&](int tasarim) { return ek == "ar" ? 1599 - tasarim : tasarim; };
            EXPECT_GT(parlaklik(piksel(*k.image, x(900), 250)), parlaklik(piksel(*k.image, x(1580), 250)) + 30);
        }
    }
}

// The profile, messages and unit encyclopedia screens (and the history book over a story page), in Turkish
// and Arabic.
TEST_F(Goruntu, ProfileMessagesEncyclopediaAndHistoryBookAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    oyun::Zarvenik* sahne = baslat(std::make_unique<oyun::Zarvenik>());
    sahne->aktif_oyuncu_irki = "iblis";
    sahne->en_yuksek_tamamlanan_bolum = 23;
    sahne->en_yuksek_acik_bolum = 24;

    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        sahne->profil_secili_dil = dil;
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        auto ciz = [&](const std::string& ad) {
            const std::string yol = klasor() + "/" + ad + "_" + ek + ".png";
            EXPECT_TRUE(uygulama.run_headless(2, yol)) << yol;
            motor::ImageResult r = motor::load_png(yol);
            EXPECT_TRUE(r) << r.error;
            return r;
        };

        sahne->_profil_ekrani_ac();
        ciz("profil");
        sahne->_mesajlasma_ekrani_ac("kisisel");
        sahne->yerel_mesaj_gecmisi.get_array("kisisel").push_back("SEN → Bora: Kuzeyhisar'da buluşalım mı?");
        sahne->_mesajlasma_ekrani_ac();
        ciz("mesajlar");
        sahne->_birlik_ansiklopedisi_ac("iblis");
        ciz("ansiklopedi");
        sahne->_birlik_ansiklopedisi_ac("boss");
        sahne->_birlik_ansiklopedisi_detay_goster("kizilkan_karinca", "boss");
        motor::ImageResult boss = ciz("ansiklopedi_boss");
        sahne->_hikaye_bolum_ekrani_ac(3);
        sahne->_tarih_kitabi_sayfasi_ekle(2);
        ciz("tarih_kitabi");
        // The detail panel is lighter than the dark layer beside the title.
        if (boss) {
            EXPECT_GT(parlaklik(piksel(*boss.image, 700, 230)), parlaklik(piksel(*boss.image, 20, 450)));
        }
    }
}

} // namespace
} // namespace menu_test
