// Placeholder scanning, formatted-text patterns (checked against a regex of the same pattern) and ratio
// isolates.
#include "yerellestirme/BicimliMetin.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace {

using oyun::BicimKurali;

// Six specifiers look alike here but four count: %x is not a supported kind, %% is an escaped
// percent and the last % has nothing after it.
TEST(BicimliMetin, PlaceholdersWithWidthsAndNotOthers)
{
    const auto y = oyun::yer_tutuculari_bul("%d ve %02d, %5s ile %f; %x %% %");
    ASSERT_EQ(y.size(), 4u);
    EXPECT_EQ(y[0].tur, 'd');
    // "%d ve " takes up offsets 0 to 5, so the second placeholder starts at 6, and its length of 4
    // covers the whole "%02d", width included.
    EXPECT_EQ(y[1].bas, 6u);
    EXPECT_EQ(y[1].uzunluk, 4u);
    EXPECT_EQ(y[2].tur, 's');
    EXPECT_EQ(y[3].tur, 'f');
}

TEST(BicimliMetin, ShortOrPlaceholderFreeSourcesGetNoPattern)
{
    // " •  üye" is 7 characters (more in bytes): too short to be recognised safely.
    EXPECT_FALSE(BicimKurali::olustur("%s • %d üye"));
    // The text has 20 characters, well over the minimum, so it is refused only because it holds no
    // placeholder.
    EXPECT_FALSE(BicimKurali::olustur("Kalan günlük hak yok"));
    // Exactly 12 characters left is enough; 11 is not. Characters, not bytes, are counted.
    EXPECT_TRUE(BicimKurali::olustur("Şşşşşşşşşşşş%d"));
    // Eleven of these letters take 22 bytes in UTF-8, so counting bytes would wrongly accept this
    // source.
    EXPECT_FALSE(BicimKurali::olustur("Şşşşşşşşşşş%d"));
}

TEST(BicimliMetin, PatternTextEscapesRegexCharacters)
{
    auto k = BicimKurali::olustur("Ödül (x%d) [ek]: %s.");
    ASSERT_TRUE(k);
    // The text is anchored at both ends, %d becomes a signed integer group and %s a lazy group.
    // [\s\S] is used since a dot in this regex grammar does not match a line break.
    EXPECT_EQ(k->desen(), "^Ödül \\(x([+-]?\\d+)\\) \\[ek\\]: ([\\s\\S]*?)\\.$");
}

// The hand-made matcher must read exactly what a backtracking regex of the same pattern reads.
TEST(BicimliMetin, MatchesLikeTheRegexOfItsPattern)
{
    struct Durum
    {
        const char* kaynak;
        std::vector<const char*> metinler;
    };
    // Edge cases in these rows: two %d side by side split "12345" into "1234" and "5", as the
    // first group is greedy but must leave one digit, so "1" fails. With two %s the first takes
    // the shortest text that works: "a", then "b klana katıldı: c".
    const std::vector<Durum> durumlar = {
        {"Kalan günlük hak: %d",
         {"Kalan günlük hak: 12", "Kalan günlük hak: -3", "Kalan günlük hak: +7",
          "Kalan günlük hak: ", "Kalan günlük hak: 1a", "Kalan günlük hak: 3 "}},
        {"Seviye %d kazanıldı, ödül %d altın",
         {"Seviye 12 kazanıldı, ödül 300 altın", "Seviye 12 kazanıldı, ödül altın", "Seviye kazanıldı"}},
        {"Hasar çarpanı: %f kat",
         {"Hasar çarpanı: 1.5 kat", "Hasar çarpanı: 2,25 kat", "Hasar çarpanı: 3 kat",
          "Hasar çarpanı: 3. kat", "Hasar çarpanı: -0.5 kat"}},
        {"Oyuncu %s klana katıldı: %s",
         {"Oyuncu Ali Veli klana katıldı: Kurtlar", "Oyuncu a klana katıldı: b klana katıldı: c",
          "Oyuncu  klana katıldı: ", "Oyuncu çok\nsatırlı klana katıldı: x\ny"}},
        {"%d%d birleşik sayılar burada", {"12345 birleşik sayılar burada", "1 birleşik sayılar burada"}},
        {"%s%s iki metin yan yana duruyor", {"abc iki metin yan yana duruyor"}},
        {"Değer %f%d bitişik olarak yazıldı",
         {"Değer 1.52 bitişik olarak yazıldı", "Değer 12 bitişik olarak yazıldı"}},
        {"%s sonra %d sayı ve nokta.", {"x sonra 4 sayı ve nokta.", "x sonra 4 sayı ve noktaX"}},
    };
    for (const auto& d : durumlar) {
        auto k = BicimKurali::olustur(d.kaynak);
        ASSERT_TRUE(k) << d.kaynak;
        const std::regex re(k->desen());
        for (const char* metin : d.metinler) {
            std::smatch m;
            const std::string s(metin);
            // regex_match needs the whole text to match, which is why "Kalan günlük hak: 3 " with
            // its trailing space must be rejected.
            const bool beklenen = std::regex_match(s, m, re);
            std::vector<std::string> degerler;
            ASSERT_EQ(k->eslestir(s, degerler), beklenen) << d.kaynak << " / " << metin;
            if (!beklenen)
                continue;
            // m[0] is the whole match, so the placeholder values start at m[1].
            ASSERT_EQ(degerler.size(), m.size() - 1);
            for (std::size_t i = 0; i < degerler.size(); ++i)
                EXPECT_EQ(degerler[i], m[i + 1].str()) << d.kaynak << " / " << metin << " value " << i;
        }
    }
}

TEST(BicimliMetin, ValuesGoBackInOrderAndAreNeverReadAsFormats)
{
    EXPECT_EQ(oyun::degerleri_yerlestir("Level %d, reward %d gold", {"12", "300"}),
              "Level 12, reward 300 gold");
    // Missing values leave the placeholder empty; extra values are dropped; a value holding "%s" stays text.
    EXPECT_EQ(oyun::degerleri_yerlestir("%s joined %s (%d)", {"%s%n"}), "%s%n joined  ()");
    EXPECT_EQ(oyun::degerleri_yerlestir("no placeholders", {"1", "2"}), "no placeholders");
}

TEST(BicimliMetin, RatiosAreIsolatedOnce)
{
    const std::string a = "\u2066", b = "\u2069";
    EXPECT_EQ(oyun::oranlari_yalit("Skor 3 / 5 ve 10/20."),
              "Skor " + a + "3 / 5" + b + " ve " + a + "10/20" + b + ".");
    // The scan goes on after a wrapped pair, so the 2 is already used up and "/3" has no left
    // number.
    EXPECT_EQ(oyun::oranlari_yalit("1/2/3"), a + "1/2" + b + "/3");
    EXPECT_EQ(oyun::oranlari_yalit("12 /x ve 4\t/\t9"), "12 /x ve " + a + "4\t/\t9" + b);
    EXPECT_EQ(oyun::oranlari_yalit("oran yok 12"), "oran yok 12");
    // A pattern is isolated before its numbers are filled in.
    EXPECT_EQ(oyun::oranlari_yalit("Enerji: %d / %d | %d/%d"),
              "Enerji: " + a + "%d / %d" + b + " | " + a + "%d/%d" + b);
    // "%%" is a literal percent, so the d after it is plain text and there is no left side for a
    // ratio.
    EXPECT_EQ(oyun::oranlari_yalit("%%d / 5"), "%%d / 5");
    const std::string bir_kez = oyun::oranlari_yalit("3/5");
    // A ratio already inside isolates is left as it is, so a text can pass through twice without
    // nested marks.
    EXPECT_EQ(oyun::oranlari_yalit(bir_kez), bir_kez);
}

} // namespace
