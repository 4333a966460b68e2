// The elf aura's rings drawn headless under an elf army, in Turkish and Arabic; with ZARVENIK_GORUNTU_DIZINI
// set the pictures are also kept there for a person to look at.
#include "motor/image_io.hpp"
#include "motor/sprite.hpp"
#include "motor/window.hpp"
#include "yerlestirme_sahnesi.hpp"

#include <array>
#include <cstdlib>
#include <filesystem>

namespace yerlestirme_test {
namespace {

class AuraGoruntusu : public SahneTesti, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(AuraGoruntusu, EveryPlayerUnitWearsThePurpleRingOfAThreeStarAura)
{
    oyun::Dil::dil_sec(GetParam());
    sahne->aktif_oyuncu_irki = "elf";
    sahne->asker_gelisimleri = motor::Dictionary{};
    sahne->_asker_secimlerini_irka_gore_guncelle();
    sahne->_asker_cikar("mizrakli_elf", 1, "kale", 1, 2);
    sahne->_asker_cikar("okcu_elf", 2, "kale", 2, 3);
    sahne->_asker_cikar("yasli_agac", 1, "kale", 3, 4);
    sahne->_asker_cikar("karanlik_elf", 2, "kale", 1, 5);
    sahne->_asker_cikar("azap", 1, "portal", 2, 9);
    sahne->_asker_cikar("okcu", 2, "portal", 1, 10);
    sahne->_elf_aurasini_aktif_et(3);
    ASSERT_TRUE(sahne->elf_aurasi_aktif);
    // The turn's end draws the rings.
    sahne->_elf_aurasi_tur_etkisini_uygula();
    sahne->_enerji_gorunumunu_guncelle();

    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App app(agac, secenek);
    ASSERT_TRUE(app.ok());
    const std::string dil = GetParam() == std::string("العربية") ? "ar" : "tr";
    const std::filesystem::path yol = std::filesystem::path(motor::user_data_dir()) / ("elf_aurasi_" + dil + ".png");
    ASSERT_TRUE(app.run_headless(2, yol.string()));
    const motor::ImageResult okunan = motor::load_png(yol.string());
    ASSERT_TRUE(okunan) << okunan.error;
    const motor::Image& resim = *okunan.image;

    for (const auto& asker : sahne->askerler) {
        SCOPED_TRACE(asker->tur);
        auto* halka = motor::cast_to<motor::Sprite2D>(asker->aura_gorseli.get());
        if (asker->taraf != "kale") {
            EXPECT_EQ(halka, nullptr);
            continue;
        }
        ASSERT_NE(halka, nullptr);
        ASSERT_TRUE(halka->texture());
        // At the ring's band, left and right of its centre at the unit's waist, purple leads.
        const motor::Vec2 merkez = halka->global_position();
        const double yaricap = halka->texture()->width * 0.5 * 0.81 * halka->global_scale().x;
        for (double yon : {-1.0, 1.0}) {
            const std::uint8_t* p = resim.pixel(static_cast<int>(merkez.x + yon * yaricap), static_cast<int>(merkez.y));
            EXPECT_GT(p[2], p[1] + 40);
            EXPECT_GT(p[0], p[1]);
        }
    }

    if (const char* dizin = std::getenv("ZARVENIK_GORUNTU_DIZINI"))
        std::filesystem::copy_file(yol, std::filesystem::path(dizin) / yol.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

INSTANTIATE_TEST_SUITE_P(TurkceVeArapca, AuraGoruntusu, ::testing::Values("Türkçe", "العربية"));

} // namespace
} // namespace yerlestirme_test
