// PNG round trips and the error results of missing or broken picture files.
#include "motor/image_io.hpp"

#include "motor/console.hpp"
#include "motor/test_temp_dir.hpp"
#include "ortak/png_parcalari.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class ImageIoTest : public ::testing::Test
{
protected:
    motor_test::TempDir temp_;
    const fs::path& dir_ = temp_.path();
};

TEST_F(ImageIoTest, RoundTripKeepsEveryPixelAndAlpha)
{
    motor::Image img(7, 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            std::uint8_t* p = img.pixel(x, y);
            p[0] = static_cast<std::uint8_t>(x * 37);
            p[1] = static_cast<std::uint8_t>(y * 91);
            p[2] = static_cast<std::uint8_t>(255 - x * 11);
            p[3] = static_cast<std::uint8_t>((x + y) * 40); // includes fully transparent and partial alpha
        }
    // A folder and a name with spaces and Turkish letters.
    fs::path folder = dir_ / "Ekran Görüntüleri ĞÜŞİÖÇ ığüşöç";
    fs::create_directories(folder);
    std::string path = (folder / "kare 1 – çıktı.png").string();

    std::string error;
    ASSERT_TRUE(motor::save_png(img, path, &error)) << error;
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    motor::ImageResult r = motor::load_png(path);
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.code, motor::ImageError::none);
    EXPECT_EQ(r.image->width, 7);
    EXPECT_EQ(r.image->height, 3);
    EXPECT_EQ(r.image->rgba, img.rgba);

    // Saving again replaces the file.
    img.pixel(0, 0)[0] = 200;
    ASSERT_TRUE(motor::save_png(img, path));
    EXPECT_EQ(motor::load_png(path).image->pixel(0, 0)[0], 200);
}

TEST_F(ImageIoTest, MissingBrokenForeignOrOversizedFilesFailWithOneLine)
{
    namespace pp = png_parcalari;
    struct Case
    {
        std::string file;
        std::string bytes;
        motor::ImageError code;
    };
    const Case cases[] = {
        {"yok.png", {}, motor::ImageError::file_not_found},
        {"metin.png", "bu bir resim degil\n", motor::ImageError::not_png},
        {"bos.png", "", motor::ImageError::not_png},
        // Cut short after its signature and part of the header.
        {"yarim.png", pp::IMZA + std::string("\0\0\0\rIHDR", 8), motor::ImageError::decode_failed},
        // A chunk length that claims far more than the file holds once made the reader retry for ever.
        {"sisik_phys.png", pp::sisik_physli(), motor::ImageError::decode_failed},
        // Another format under a .png name once made the reader ask for gigabytes.
        {"katmanli.png", pp::katmanli_resim(), motor::ImageError::not_png},
        {"genis.png", pp::IMZA + pp::ihdr(5000, 1, 8, 6), motor::ImageError::too_large},
        {"buyuk.png", pp::IMZA + pp::ihdr(4096, 4097, 8, 6), motor::ImageError::too_large},
        // A damaged CRC in the header, and image data that stops before the last row.
        {"crc.png",
         [] {
             std::string d = pp::physli_rgba();
             d[29] ^= 1;
             return d;
         }(),
         motor::ImageError::decode_failed},
        {"kisa_veri.png", pp::dosya(2, 2, 8, 6, std::string(9, '\0')), motor::ImageError::decode_failed},
    };
    ASSERT_TRUE(motor::decode_png(pp::physli_rgba(), "iyi")) << "the intact file the damaged ones come from";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::string path = (dir_ / c.file).string();
        if (c.file != "yok.png")
            std::ofstream(path, std::ios::binary) << c.bytes;
        motor::ConsoleCapture console;
        motor::ImageResult r = motor::load_png(path);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.code, c.code);
        EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
        EXPECT_EQ(console.lines(), std::vector<std::string>{r.error});
    }
}

TEST_F(ImageIoTest, EveryPngColourKindReadsAsRgba)
{
    namespace pp = png_parcalari;
    std::string palette("\xff\x00\x00"
                        "\x00\x00\xff",
                        6);
    struct Case
    {
        const char* name;
        std::string file;
        std::vector<std::uint8_t> rgba; // of the first pixel
    };
    const Case cases[] = {
        {"gray 8", pp::dosya(1, 1, 8, 0, std::string("\0\x40", 2)), {0x40, 0x40, 0x40, 255}},
        {"gray 1", pp::dosya(1, 1, 1, 0, std::string("\0\x80", 2)), {255, 255, 255, 255}},
        {"gray alpha", pp::dosya(1, 1, 8, 4, std::string("\0\x40\x10", 3)), {0x40, 0x40, 0x40, 0x10}},
        {"rgb", pp::dosya(1, 1, 8, 2, std::string("\0\x01\x02\x03", 4)), {1, 2, 3, 255}},
        {"rgba 16",
         pp::dosya(1, 1, 16, 6, std::string("\0\x01\xff\x02\xff\x03\xff\x04\xff", 9)),
         {1, 2, 3, 4}},
        {"palette with transparency",
         pp::dosya(1, 1, 8, 3, std::string("\0\x01", 2),
                   pp::parca("PLTE", palette) + pp::parca("tRNS", std::string("\xff\x20", 2))),
         {0, 0, 255, 0x20}},
        // One pixel interlaced: only the first pass holds data.
        {"interlaced",
         pp::IMZA + pp::ihdr(1, 1, 8, 6, 1) +
             pp::parca("IDAT", pp::zlib_saklanmis(std::string("\0\x05\x06\x07\x08", 5))) +
             pp::parca("IEND", {}),
         {5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        motor::ImageResult r = motor::decode_png(c.file, c.name);
        ASSERT_TRUE(r) << r.error;
        ASSERT_EQ(r.image->width, 1);
        EXPECT_EQ(std::vector<std::uint8_t>(r.image->rgba.begin(), r.image->rgba.begin() + 4), c.rgba);
    }
    // The pHYs file itself: every pixel, in order.
    motor::ImageResult r = motor::decode_png(pp::physli_rgba(), "phys");
    ASSERT_TRUE(r);
    EXPECT_EQ(r.image->rgba, (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255,
                                                        255, 255, 128}));
}

TEST_F(ImageIoTest, SaveFailuresReportAndLeaveNothingBehind)
{
    motor::Image img(2, 2);
    std::string error;
    std::string in_missing_dir = (dir_ / "yok" / "a.png").string();
    EXPECT_FALSE(motor::save_png(img, in_missing_dir, &error));
    EXPECT_NE(error.find(in_missing_dir), std::string::npos);
    EXPECT_FALSE(fs::exists(in_missing_dir + ".tmp"));

    EXPECT_FALSE(motor::save_png(motor::Image{}, (dir_ / "bos.png").string()));
    motor::Image bad(2, 2);
    bad.rgba.resize(3); // pixel data that does not match the size
    EXPECT_FALSE(motor::save_png(bad, (dir_ / "bozuk.png").string()));
    EXPECT_TRUE(fs::is_empty(dir_));
}

} // namespace
