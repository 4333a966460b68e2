// format(): the placeholders the game uses, agreement with the C library on numbers, and any pattern is safe.
#include "motor/format.hpp"

#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

using motor::format;

TEST(Format, Placeholders)
{
    const std::string isim = "Çağrı";
    struct Case
    {
        std::string got, expected;
    };
    const Case cases[] = {
        {format("%d asker kaldı", {12}), "12 asker kaldı"},
        {format("Tur %02d/%02d", {3, 10}), "Tur 03/10"},
        {format("[%5d][%-5d][%05d]", {-42, -42, -42}), "[  -42][-42  ][-0042]"},
        {format("%s: %d altın", {isim, 250}), "Çağrı: 250 altın"},
        {format("[%-7s][%7s]", {"çığ", std::string_view("şövalye")}), "[çığ    ][şövalye]"},
        {format("[%06s]", {"ab"}), "[    ab]"},
        {format("%.1f saniye", {2.25}), "2.2 saniye"},
        {format("%.1f %.1f %.0f %.0f", {0.05, 0.15, 0.5, 1.5}), "0.1 0.1 0 2"},
        {format("%f", {1.0 / 3.0}), "0.333333"},
        {format("%08.3f|%-8.2f|", {-3.14159, 2.5}), "-003.142|2.50    |"},
        {format("%.2f", {7}), "7.00"},
        {format("%d %d %d", {3.9, -3.9, -0.4}), "3 -3 0"},
        {format("%s %s %s", {0.1, 3.0, 1e20}), "0.1 3 1e+20"},
        {format("%s %s", {-17, 'x'}), "-17 x"},
        {format("%d|%d",
                {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()}),
         "-9223372036854775808|18446744073709551615"},
        {format("%d", {true}), "1"},
        {format("%05f|%5d",
                {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}),
         "  inf|  nan"},
        {format("%d puan", {"yüksek"}), "yüksek puan"},
        {format("%%%d%% indirim, %%", {20}), "%20% indirim, %"},
        {format("yüzde 100%", {}), "yüzde 100%"},
        {format("%x %q % d %", {1}), "%x %q % d %"},
        {format("%d ve %s, %05.1f", {1}), "1 ve %s, %05.1f"},
        {format("%d", {1, 2, 3}), "1"},
        {format("%257d|%256d", {1, 2}).substr(0, 7), "%257d| "},
        {format("%.65f|%.64f", {1.0}).substr(0, 8), "%.65f|1."},
        {format("%.f|%.d", {1.6, 7}), "2|7"},
        {format("", {1}), ""},
        {format(std::string_view("a\0%d", 4), {5}), std::string("a\0"
                                                                "5",
                                                                3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected);
    EXPECT_EQ(format("%256d", {2}).size(), 256u);
}

// Numbers must come out exactly as the C library writes them, so rounding matches what people expect.
TEST(Format, NumbersAgreeWithTheCLibrary)
{
    std::mt19937_64 gen(12345); // only picks test cases; the formatter itself draws nothing
    const char* flag_sets[] = {"", "-", "0", "-0"};
    for (int n = 0; n < 4000; ++n) {
        const std::string flags = flag_sets[gen() % 4];
        const std::string width = gen() % 2 ? std::to_string(gen() % 30) : "";
        const bool real = gen() % 2;
        const std::string precision = real && gen() % 2 ? "." + std::to_string(gen() % 20) : "";
        const std::string pattern_head = "%" + flags + width + precision;
        char expected[512];
        std::string got;
        if (real) {
            const double v = std::ldexp(static_cast<double>(static_cast<std::int64_t>(gen())),
                                        -static_cast<int>(gen() % 80));
            // The oracle's format string is assembled from the fixed grammar above, never from outside text.
            std::snprintf(expected, sizeof expected, (pattern_head + "f").c_str(), v);
            got = format(pattern_head + "f", {v});
        } else {
            const auto v = static_cast<std::int64_t>(gen()) >> (gen() % 64);
            std::snprintf(expected, sizeof expected, (pattern_head + "lld").c_str(), static_cast<long long>(v));
            got = format(pattern_head + "d", {v});
        }
        ASSERT_EQ(got, expected) << pattern_head;
    }
}

// Reference for a pattern with no arguments: every placeholder stays, "%%" becomes "%".
std::string without_args(std::string_view p)
{
    std::string out;
    for (std::size_t i = 0; i < p.size(); ++i) {
        out.push_back(p[i]);
        if (p[i] == '%' && i + 1 < p.size() && p[i + 1] == '%')
            ++i;
    }
    return out;
}

TEST(Format, AnyPatternIsSafe)
{
    std::mt19937 gen(777);
    const std::string alphabet = "%%%%dsf.-0123456789 xnş\xff\x80\n";
    const std::string texts[] = {"", "Öğ", std::string(300, 'a')};
    for (int n = 0; n < 5000; ++n) {
        std::string pattern;
        for (std::size_t len = gen() % 24; len > 0; --len)
            pattern.push_back(alphabet[gen() % alphabet.size()]);
        ASSERT_EQ(format(pattern, {}), without_args(pattern)) << pattern;
        const std::string& t = texts[gen() % 3];
        const double d = std::ldexp(static_cast<double>(gen()), static_cast<int>(gen() % 2000) - 1000);
        const std::string out = format(pattern, {static_cast<std::int64_t>(gen()) - (1LL << 31), t, d, -d});
        // Each placeholder writes at most its width, its argument, or a double in fixed notation.
        ASSERT_LE(out.size(), pattern.size() * (300 + 400)) << pattern;
    }
}

// The count is what format() fills: a pattern with as many placeholders as arguments keeps no '%' of its own.
TEST(Format, PlaceholderCountMatchesWhatFormatFills)
{
    struct Durum
    {
        const char* kalip;
        int sayi;
    };
    for (const Durum& d : {Durum{"", 0}, Durum{"%s ve %s", 2}, Durum{"%%80'ini %s", 1}, Durum{"%80'ini", 0},
                           Durum{"+%d%%", 1}, Durum{"%-8s|%05.1f|%3d", 3}, Durum{"%", 0}, Durum{"%z %9999d", 0}})
        EXPECT_EQ(motor::placeholder_count(d.kalip), d.sayi) << d.kalip;
    EXPECT_EQ(format("%s karınca, +%s hasar", {15, 4}), "15 karınca, +4 hasar");
}

} // namespace
