// The placeholder building pictures shipped among the resources are exactly what the code draws. Run with
// ZARVENIK_YER_TUTUCU_YAZ=1 to write them again after changing the drawing.
#include "gorsel/yer_tutucu.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace oyun {
namespace {

TEST(BinaYerTutucusu, KaynaklardakiResimKoddanCizilenle)
{
    const bool yaz = std::getenv("ZARVENIK_YER_TUTUCU_YAZ") != nullptr;
    for (const BinaYerTutucusuDosyasi& d : bina_yer_tutucusu_dosyalari()) {
        const motor::Image cizilen = bina_yer_tutucusu_ciz(d.bina);
        ASSERT_EQ(cizilen.width, d.genislik);
        ASSERT_EQ(cizilen.height, d.yukseklik);
        const std::string yol = motor::resource_path(d.yol);
        if (yaz) {
            std::filesystem::create_directories(std::filesystem::path(yol).parent_path());
            ASSERT_TRUE(motor::save_png(cizilen, yol));
        }
        motor::ImageResult dosya = motor::load_png(yol);
        ASSERT_TRUE(dosya) << yol;
        EXPECT_EQ(dosya.image->width, cizilen.width) << yol;
        EXPECT_EQ(dosya.image->height, cizilen.height) << yol;
        EXPECT_TRUE(dosya.image->rgba == cizilen.rgba) << yol << ": run with ZARVENIK_YER_TUTUCU_YAZ=1";
    }
}

} // namespace
} // namespace oyun
