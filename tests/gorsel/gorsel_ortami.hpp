// Picture tests' fixture: a temporary resource folder with files written by the test, and the check that a
// stand-in picture shipped among the resources is what the code draws.
#pragma once

#include "gorsel/resim_yukleyici.hpp"
#include "motor/files.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace oyun_test {

// The resource file at `yol` holds exactly the drawn picture. With ZARVENIK_YER_TUTUCU_YAZ set (after a change
// to the drawing) the file is written from the drawing first.
inline void kayitli_resim_cizilenle_ayni(const motor::Image& cizilen, const std::string& yol)
{
    if (std::getenv("ZARVENIK_YER_TUTUCU_YAZ")) {
        std::filesystem::create_directories(std::filesystem::path(yol).parent_path());
        ASSERT_TRUE(motor::save_png(cizilen, yol));
    }
    motor::ImageResult dosya = motor::load_png(yol);
    ASSERT_TRUE(dosya) << yol;
    EXPECT_EQ(dosya.image->width, cizilen.width) << yol;
    EXPECT_EQ(dosya.image->height, cizilen.height) << yol;
    EXPECT_TRUE(dosya.image->rgba == cizilen.rgba) << yol << ": run with ZARVENIK_YER_TUTUCU_YAZ=1";
}

class GeciciKaynaklar
{
public:
    GeciciKaynaklar()
    {
        motor::set_resource_dir(dizin_.path().string());
        oyun::gorsel_onbellegini_sifirla();
    }
    ~GeciciKaynaklar()
    {
        motor::set_resource_dir({});
        oyun::gorsel_onbellegini_sifirla();
    }
    GeciciKaynaklar(const GeciciKaynaklar&) = delete;
    GeciciKaynaklar& operator=(const GeciciKaynaklar&) = delete;

    // A w x h PNG of one colour at a resource path; call hazir() after the last file.
    void png(const std::string& yol, int w = 4, int h = 6, std::uint8_t kirmizi = 200)
    {
        motor::Image resim(w, h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = resim.pixel(x, y);
                p[0] = kirmizi;
                p[1] = 40;
                p[2] = 40;
                p[3] = 255;
            }
        }
        klasor_ac(yol);
        motor::save_png(resim, dizin_ / yol);
    }
    void yaz(const std::string& yol, const std::string& metin)
    {
        klasor_ac(yol);
        motor::fs::write_atomic(dizin_ / yol, metin);
    }
    // The resources changed: every index and cache starts again.
    void hazir() { oyun::gorsel_onbellegini_sifirla(); }

private:
    void klasor_ac(const std::string& yol)
    {
        std::filesystem::create_directories(std::filesystem::path(dizin_ / yol).parent_path());
    }
    motor_test::TempDir dizin_;
};

} // namespace oyun_test
