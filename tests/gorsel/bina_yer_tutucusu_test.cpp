// The placeholder building pictures shipped among the resources are exactly what the code draws. Run with
// ZARVENIK_YER_TUTUCU_YAZ=1 to write them again after changing the drawing.
#include "gorsel_ortami.hpp"

#include "gorsel/yer_tutucu.hpp"
#include "motor/paths.hpp"

#include <gtest/gtest.h>

namespace oyun {
namespace {

TEST(BinaYerTutucusu, KaynaklardakiResimKoddanCizilenle)
{
    for (const BinaYerTutucusuDosyasi& d : bina_yer_tutucusu_dosyalari()) {
        const motor::Image cizilen = bina_yer_tutucusu_ciz(d.bina);
        ASSERT_EQ(cizilen.width, d.genislik);
        ASSERT_EQ(cizilen.height, d.yukseklik);
        const std::string yol = motor::resource_path(d.yol);
        oyun_test::kayitli_resim_cizilenle_ayni(cizilen, yol);
    }
}

} // namespace
} // namespace oyun
