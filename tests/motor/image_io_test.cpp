// PNG round trips and the error results of missing or broken picture files.
#include "motor/image_io.hpp"

#include "motor/test_temp_dir.hpp"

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

TEST_F(ImageIoTest, MissingOrBrokenFilesGiveErrors)
{
    std::ofstream(dir_ / "metin.png") << "bu bir resim degil\n";
    std::ofstream(dir_ / "bos.png");
    // A PNG cut short after its signature and part of the header.
    std::ofstream(dir_ / "yarim.png", std::ios::binary) << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

    struct Case
    {
        std::string file;
        motor::ImageError code;
    };
    const Case cases[] = {
        {"yok.png", motor::ImageError::file_not_found},
        {"metin.png", motor::ImageError::decode_failed},
        {"bos.png", motor::ImageError::decode_failed},
        {"yarim.png", motor::ImageError::decode_failed},
    };
    for (const Case& c : cases) {
        std::string path = (dir_ / c.file).string();
        motor::ImageResult r = motor::load_png(path);
        EXPECT_FALSE(r) << c.file;
        EXPECT_EQ(r.code, c.code) << c.file;
        EXPECT_NE(r.error.find(path), std::string::npos) << r.error;
    }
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
