// Console lines reach the capture in order, per stream, and nested captures each see them.
#include "motor/console.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Console, CaptureRecordsBothStreamsInOrderAndNests)
{
    motor::ConsoleCapture outer;
    motor::console_line("Oyun başlıyor");
    {
        motor::ConsoleCapture inner;
        motor::console_error("Dosya okunamadı: \"ayarlar.ini\"");
        motor::console_line("");
        ASSERT_EQ(inner.entries().size(), 2u);
        EXPECT_TRUE(inner.entries()[0].error);
        EXPECT_EQ(inner.entries()[1].text, "");
        EXPECT_FALSE(inner.contains("başlıyor"));
    }
    motor::console_line("Son satır");

    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"Oyun başlıyor", "Dosya okunamadı: \"ayarlar.ini\"",
                                                       "", "Son satır"}));
    EXPECT_EQ(outer.errors(), (std::vector<std::string>{"Dosya okunamadı: \"ayarlar.ini\""}));
    EXPECT_TRUE(outer.contains("ayarlar.ini"));
    EXPECT_FALSE(outer.contains("yok böyle"));

    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
    motor::console_line("temizden sonra");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"temizden sonra"}));
}

TEST(Console, NoCaptureMeansNothingIsKept)
{
    motor::console_line("kimse dinlemiyor");
    motor::ConsoleCapture late;
    EXPECT_TRUE(late.entries().empty());
}

} // namespace

namespace {

// A normal run prints warnings and errors, each text once, and no trace; a verbose one prints every line.
// The capture sees every line either way, so tests read the lines a run did not print.
TEST(Console, TraceLinesShowOnlyWhenVerboseAndRepeatsOnlyOnce)
{
    ASSERT_FALSE(motor::console_verbose());
    motor::ConsoleCapture c;
    motor::console_trace("Enerji +2: 7/10");
    motor::console_error("Kayıt yazılamadı: \"profil.json\" (test 1)");
    motor::console_line("PNG yüklenemedi: yok.png (test 1)");
    motor::console_line("PNG yüklenemedi: yok.png (test 1)");
    motor::console_error("Kayıt yazılamadı: \"profil.json\" (test 1)");
    EXPECT_EQ(c.printed(), (std::vector<std::string>{"Kayıt yazılamadı: \"profil.json\" (test 1)",
                                                     "PNG yüklenemedi: yok.png (test 1)"}));
    EXPECT_EQ(c.lines().size(), 5u);
    EXPECT_EQ(c.entries()[0].level, motor::ConsoleLevel::Trace);
    EXPECT_EQ(c.entries()[1].level, motor::ConsoleLevel::Error);
    EXPECT_EQ(c.entries()[2].level, motor::ConsoleLevel::Warning);

    c.clear();
    motor::set_console_verbose(true);
    motor::console_trace("Enerji +2: 7/10");
    motor::console_trace("Enerji +2: 7/10");
    motor::console_line("PNG yüklenemedi: yok.png (test 1)");
    motor::console_error("Kayıt yazılamadı: \"profil.json\" (test 1)");
    motor::set_console_verbose(false);
    EXPECT_EQ(c.printed().size(), 4u);
}

} // namespace
