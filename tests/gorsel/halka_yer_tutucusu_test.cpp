// The elf aura's ring pictures shipped among the resources are exactly what the code draws, and the battle
// loads them. Run with ZARVENIK_YER_TUTUCU_YAZ=1 to write them again after changing the drawing.
#include "gorsel_ortami.hpp"

#include "gorsel/halka_yer_tutucusu.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "motor/paths.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

TEST(HalkaYerTutucusu, KaynaklardakiHalkalarKoddanCizilenle)
{
    ASSERT_EQ(halka_yer_tutucusu_dosyalari().size(), 3u);
    for (const HalkaYerTutucusuDosyasi& d : halka_yer_tutucusu_dosyalari()) {
        const motor::Image cizilen = halka_yer_tutucusu_ciz(d.yildiz);
        const std::string yol = motor::resource_path(d.yol);
        oyun_test::kayitli_resim_cizilenle_ayni(cizilen, yol);
        // Its centre is empty and its band opaque, so the unit shows through the ring.
        const auto alfa = [&](int x, int y) { return cizilen.rgba[(static_cast<std::size_t>(y) * cizilen.width + x) * 4 + 3]; };
        EXPECT_EQ(alfa(cizilen.width / 2, cizilen.height / 2), 0) << yol;
        EXPECT_EQ(alfa(cizilen.width / 2 + static_cast<int>(cizilen.width * 0.405), cizilen.height / 2), 255) << yol;
        EXPECT_TRUE(png_yukle(std::string(d.yol))) << yol;
    }
}

} // namespace
} // namespace oyun
