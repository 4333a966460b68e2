// The map's pictures shipped among the resources are exactly what the code draws, at the sizes the map
// expects, and load by their paths. Run with ZARVENIK_YER_TUTUCU_YAZ=1 to write them again after changing
// the drawing.
#include "gorsel_ortami.hpp"

#include "gorsel/harita_yer_tutucusu.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "harita/HaritaIzgarasi.hpp"
#include "motor/paths.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

TEST(HaritaYerTutucusu, KaynaklardakiHaritaResimleriKoddanCizilenle)
{
    ASSERT_EQ(harita_yer_tutucusu_dosyalari().size(), 3u);
    EXPECT_EQ(harita_yer_tutucusu_dosyalari()[0].yol, harita::NORMAL_KALE_RESMI);
    EXPECT_EQ(harita_yer_tutucusu_dosyalari()[1].yol, harita::BOSS_HISARI_RESMI);
    EXPECT_EQ(harita_yer_tutucusu_dosyalari()[2].yol, harita::IRK_DEKOR_ATLASI);
    EXPECT_EQ(harita_yer_tutucusu_dosyalari()[2].genislik, 2 * harita::DEKOR_KARESI);
    for (const HaritaYerTutucusuDosyasi& d : harita_yer_tutucusu_dosyalari()) {
        const motor::Image cizilen = harita_yer_tutucusu_ciz(d.resim);
        ASSERT_EQ(cizilen.width, d.genislik);
        ASSERT_EQ(cizilen.height, d.yukseklik);
        const std::string yol = motor::resource_path(d.yol);
        oyun_test::kayitli_resim_cizilenle_ayni(cizilen, yol);
        // Transparent corners, so the map's ground shows round the figure.
        EXPECT_EQ(cizilen.rgba[3], 0) << yol;
        EXPECT_TRUE(png_yukle(std::string(d.yol))) << yol;
    }
    // Every quarter of the atlas holds its corner's figure.
    const motor::Image atlas = harita_yer_tutucusu_ciz(HaritaYerTutucusu::IrkDekorAtlasi);
    for (int kare = 0; kare < 4; ++kare) {
        int dolu = 0;
        const int x0 = harita::DEKOR_KARESI * (kare % 2), y0 = harita::DEKOR_KARESI * (kare / 2);
        for (int y = y0; y < y0 + harita::DEKOR_KARESI; y += 7)
            for (int x = x0; x < x0 + harita::DEKOR_KARESI; x += 7)
                dolu += atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + x) * 4 + 3] > 128 ? 1 : 0;
        EXPECT_GT(dolu, 400) << kare;
    }
}

} // namespace
} // namespace oyun
