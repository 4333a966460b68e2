// IniFile: typed values survive a write and a read exactly; hand-edited files are read leniently.
#include "motor/ini.hpp"

#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/test_temp_dir.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using motor::IniFile;
using motor::IniValue;
using V = std::vector<std::string>;

// Drives IniFile through its in-memory setters, its parser and its disk calls, and checks that
// what one side writes the other reads back with the same type, value and order. Sections and keys
// keep the order of first use, with the nameless global section at the front. Parsing goes on past
// bad lines and counts them, while setters refuse names that the text form could not carry. Both
// parse and load replace the earlier contents. Console output is captured where the number of
// messages matters.
TEST(IniFile, EveryValueTypeRoundTripsExactly)
{
    // Strings such as "true", "42" and a lone quote look like other values or syntax, so they come
    // back as strings only if the writer quotes and escapes them. The numbers cover the ends of
    // the 64-bit range, negative zero, the smallest positive double and both infinities.
    const std::vector<IniValue> values = {
        IniValue(std::string()),
        IniValue(std::string("Kılıç ustası Çağrı — ağır zırh")),
        IniValue(std::string("tırnak \" ters \\ bölü \\n değil\nyeni satır\r\tsekme ; # = [x]")),
        IniValue(std::string("  baştaki ve sondaki boşluk  ")),
        IniValue(std::string("true")),
        IniValue(std::string("42")),
        IniValue(std::string("\"")),
        IniValue(std::string("sonda ters bölü \\")),
        IniValue(std::int64_t{0}),
        IniValue(std::int64_t{-17}),
        IniValue(std::numeric_limits<std::int64_t>::max()),
        IniValue(std::numeric_limits<std::int64_t>::min()),
        IniValue(0.1),
        IniValue(1.0),
        IniValue(-0.0),
        IniValue(1e300),
        IniValue(5e-324),
        IniValue(-123456789.125),
        IniValue(std::numeric_limits<double>::infinity()),
        IniValue(-std::numeric_limits<double>::infinity()),
        IniValue(true),
        IniValue(false),
    };
    IniFile ini;
    for (std::size_t i = 0; i < values.size(); ++i)
        ASSERT_TRUE(ini.set_value(i % 2 ? "bulut" : "", "k" + std::to_string(i), values[i]));
    // Kept out of the list because NaN is not equal to itself, so the comparison in the loop below
    // would fail on it.
    ASSERT_TRUE(ini.set_value("ölçü", "nan", std::numeric_limits<double>::quiet_NaN()));

    motor_test::TempDir tmp;
    const std::string path = tmp / "ayarlar dosyası.ini";
    ASSERT_TRUE(ini.save(path));
    IniFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_FALSE(back.has_errors()) << back.to_text();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The fallback is a string that is not among the values, so a lost key cannot pass as a
        // match.
        const IniValue got =
            back.get_value(i % 2 ? "bulut" : "", "k" + std::to_string(i), IniValue(std::string("\x01yok")));
        // Checked first and fatal: the std::get below would throw if the type had changed.
        ASSERT_EQ(got.index(), values[i].index()) << i;
        EXPECT_TRUE(got == values[i]) << i;
        if (const double* d = std::get_if<double>(&got)) {
            // -0.0 == 0.0 holds, so equality alone would miss a lost minus sign.
            EXPECT_EQ(std::signbit(*d), std::signbit(std::get<double>(values[i]))) << i;
        }
    }
    EXPECT_TRUE(std::isnan(back.get_float("ölçü", "nan")));
    // Equal text also covers the order of sections and keys, which the lookups above do not see.
    EXPECT_EQ(back.to_text(), ini.to_text());
}

TEST(IniFile, TextFormatAndOrder)
{
    IniFile ini;
    ini.set_value("bulut", "kullanici", std::string("Ayşe"));
    ini.set_value("ses", "muzik", 0.5);
    ini.set_value("bulut", "surum", 3);
    // Set after two named sections, yet written first. Global keys have no header, so further down
    // the text they would be read as part of the section above them.
    ini.set_value("", "dil", std::string("tr"));
    ini.set_value("bulut", "kullanici", std::string("Ali")); // keeps its place
    ini.set_value("boş", "x", true);
    // Erasing its last key leaves the section in place, still written as a bare header and found
    // again on reading.
    ini.erase_key("boş", "x");
    EXPECT_EQ(ini.to_text(), "dil=\"tr\"\n"
                             "\n[bulut]\nkullanici=\"Ali\"\nsurum=3\n"
                             "\n[ses]\nmuzik=0.5\n"
                             "\n[boş]\n");
    EXPECT_EQ(ini.sections(), (V{"", "bulut", "ses", "boş"}));
    EXPECT_EQ(ini.keys("bulut"), (V{"kullanici", "surum"}));
    EXPECT_TRUE(ini.has_section("boş"));
    EXPECT_FALSE(ini.has_key("boş", "x"));

    IniFile back;
    EXPECT_TRUE(back.parse(ini.to_text()));
    EXPECT_EQ(back.sections(), ini.sections());

    EXPECT_TRUE(ini.erase_section("bulut"));
    // The return value tells whether something was removed, so the second call gives false.
    EXPECT_FALSE(ini.erase_section("bulut"));
    EXPECT_FALSE(ini.erase_key("ses", "yok"));
    EXPECT_FALSE(ini.has_key("bulut", "surum"));
    EXPECT_EQ(ini.sections(), (V{"", "ses", "boş"}));
}

TEST(IniFile, HandEditedTextIsReadLenientlyAndBadLinesCounted)
{
    // The byte-order mark at the start is skipped, and CRLF and LF endings are mixed on purpose.
    // The line without '=' is the thirteenth, which the console check below relies on.
    const std::string text = "\xEF\xBB\xBF"
                             "; yorum\r\n"
                             "  # başka yorum\r\n"
                             "\r\n"
                             "genel = 1\r\n"
                             "[ bulut ]   ; başlık yorumu\r\n"
                             "  ad   =   Çağrı Yılmaz  \r\n"
                             "sayi=+12\n"
                             "oran=-2.5e-3\n"
                             "tam=7\n"
                             "etiket=\"yazı\"   # not\n"
                             "bos=\n"
                             "tam=8\n"                      // a repeated key: last wins, first place kept
                             "satir eşitsiz\n"              // bad: no '='
                             "=degersiz\n"                  // bad: no key
                             "kotu=\"kapanmamış\n"          // bad: unterminated
                             "kacis=\"bilinmeyen \\q\"\n"   // bad: unknown escape
                             "artik=\"a\" b\n"              // bad: text after the string
                             "tasma=99999999999999999999\n" // bad: integer overflow
                             "[yarım\n"                     // bad header...
                             "kayip=1\n"                    // ...and the key under it
                             "[ses]\n"
                             "acik=true\n"
                             "[bulut]\n" // a repeated section merges into the first
                             "son=false\n";
    IniFile ini;
    motor::ConsoleCapture capture;
    EXPECT_FALSE(ini.parse(text, "ayarlar.ini"));
    EXPECT_TRUE(ini.has_errors());
    // Six bad entries, the unclosed header and the key under it. That key is dropped because its
    // section is unknown; it must not land in the section before.
    EXPECT_EQ(ini.error_count(), 8);
    // Eight bad lines give one console error, which names the file and the first bad line.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_TRUE(capture.contains("ayarlar.ini"));
    EXPECT_TRUE(capture.contains("satır 13"));

    EXPECT_EQ(ini.sections(), (V{"", "bulut", "ses"}));
    // "tam" stands once, at its first place but with the later value 8, and "son" from the second
    // "[bulut]" joins the end of the first.
    EXPECT_EQ(ini.keys("bulut"), (V{"ad", "sayi", "oran", "tam", "etiket", "bos", "son"}));
    EXPECT_EQ(ini.get_int("", "genel"), 1);
    EXPECT_EQ(ini.get_string("bulut", "ad"), "Çağrı Yılmaz");
    EXPECT_EQ(ini.get_int("bulut", "sayi"), 12);
    EXPECT_EQ(ini.get_float("bulut", "oran"), -2.5e-3);
    EXPECT_EQ(ini.get_int("bulut", "tam"), 8);
    EXPECT_EQ(ini.get_string("bulut", "etiket"), "yazı");
    // A key with nothing after '=' is present and holds an empty string, so the fallback is not
    // used.
    EXPECT_EQ(ini.get_string("bulut", "bos", "x"), "");
    EXPECT_TRUE(ini.get_bool("ses", "acik"));
    // The fallback is true, so false can only come from the file.
    EXPECT_FALSE(ini.get_bool("bulut", "son", true));
    EXPECT_FALSE(ini.has_key("yarım", "kayip"));
    EXPECT_FALSE(ini.has_key("ses", "kayip"));

    EXPECT_TRUE(ini.parse("a=1\n"));
    EXPECT_FALSE(ini.has_errors()) << "parse starts afresh";
    EXPECT_EQ(ini.sections(), (V{""}));
}

TEST(IniFile, TypedReadsFallBackOnMissingOrOtherType)
{
    IniFile ini;
    ini.parse("[a]\ns=\"metin\"\ni=5\nf=2.5\nb=true\n");
    // A value of another type counts as missing and gives the fallback; text is not converted to a
    // number.
    EXPECT_EQ(ini.get_int("a", "s", -1), -1);
    EXPECT_EQ(ini.get_string("a", "i", "yedek"), "yedek");
    // The one conversion seen here: an integer reads as a float. The reverse gives the fallback,
    // as 2.5 would lose its fraction.
    EXPECT_EQ(ini.get_float("a", "i"), 5.0);
    EXPECT_EQ(ini.get_int("a", "f", -1), -1);
    // Integers do not turn into booleans; a conversion of 5 would have given true.
    EXPECT_EQ(ini.get_bool("a", "i", false), false);
    EXPECT_EQ(ini.get_float("yok", "f", 9.5), 9.5);
    EXPECT_TRUE(ini.get_value("a", "yok", IniValue(std::int64_t{3})) == IniValue(std::int64_t{3}));
}

TEST(IniFile, UnreadableNamesAreRefusedByTheWriterAndTheReader)
{
    const std::string bom = "\xEF\xBB\xBF";
    IniFile ini;
    motor::ConsoleCapture capture;
    // Each name would read back differently: '=' ends the key early, a leading '[' looks like a
    // header, ';' or '#' like a comment, and outer spaces are trimmed. The explicit length 3 keeps
    // the zero byte, where a plain literal would stop.
    const std::string keys[] = {"",      "a=b",    "satır\nsonu", "a\rb",    "a\tb", std::string("a\0b", 3),
                                "a\x01", "a\x7f",  " boşluk",     "boşluk ", "[k",   ";k",
                                "#k",    bom + "k"};
    for (const std::string& key : keys)
        EXPECT_FALSE(ini.set_value("s", key, 1)) << key;
    for (const std::string& section :
         {std::string("a]b"), std::string("a\nb"), std::string(" a"), std::string("a\x1b"), bom + "a"})
        EXPECT_FALSE(ini.set_value(section, "k", 1)) << section;
    // A refused key does not leave its section behind either.
    EXPECT_TRUE(ini.sections().empty());
    // Each refusal reports exactly one error: 14 keys and 5 sections.
    EXPECT_EQ(capture.errors().size(), std::size(keys) + 5);
    // The rules depend on place: '[' inside a section name, ']' in a key and a mark in the middle
    // of a key all survive the round trip.
    EXPECT_TRUE(ini.set_value("a[b", "k]", 1));
    EXPECT_TRUE(ini.set_value("a[b", "ortada" + bom + "bom", 2));
    IniFile back;
    EXPECT_TRUE(back.parse(ini.to_text()));
    EXPECT_EQ(back.get_int("a[b", "k]"), 1);
    EXPECT_EQ(back.get_int("a[b", "ortada" + bom + "bom"), 2);

    // A key with a byte-order mark in front, first in a file, would lose the mark when read back, so the
    // reader refuses such keys too: whatever it loads, it can save unchanged.
    EXPECT_FALSE(back.parse("a=1\n" + bom + "k=2\n[b\x01]\nc=3\n"));
    // The key with the mark, the header with a control byte, and "c", which has no valid section
    // to go to.
    EXPECT_EQ(back.error_count(), 3);
    EXPECT_EQ(back.sections(), (V{""}));
    EXPECT_EQ(back.keys(""), (V{"a"}));

    // An emptied global section and a bare "[]" header leave nothing that the text cannot hold.
    EXPECT_TRUE(back.erase_key("", "a"));
    // Unlike a named section, the global one disappears with its last key, as it has no header to
    // be written.
    EXPECT_TRUE(back.sections().empty());
    EXPECT_TRUE(back.parse("[]\n[x]\n"));
    EXPECT_EQ(back.sections(), (V{"x"}));
}

TEST(IniFile, LoadMissingAndFailedSave)
{
    motor_test::TempDir tmp;
    IniFile ini;
    ini.parse("x=1\n");
    motor::ConsoleCapture capture;
    EXPECT_FALSE(ini.load(tmp / "yok.ini"));
    // A failed load still clears the old contents, so "x" from the earlier parse is gone.
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_TRUE(capture.lines().empty()) << "a first run has no settings file yet";

    const std::string path = tmp / "ayar.ini";
    ini.set_value("", "x", 1);
    ASSERT_TRUE(ini.save(path));
    ini.set_value("", "x", 2);
    // Makes the next save fail at its rename step. The file must then still hold the earlier 1,
    // and loading it replaces the 2 in memory.
    motor::fs::testing::fail_writes(1, motor::fs::testing::FailAt::rename);
    EXPECT_FALSE(ini.save(path));
    ASSERT_TRUE(ini.load(path));
    EXPECT_EQ(ini.get_int("", "x"), 1);
}

} // namespace
