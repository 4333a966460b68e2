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
