// Checks the shipped text catalogue: shape, complete translations, placeholders kept, no text translated
// twice.
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/text.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

// The placeholders the safe formatter fills ("%d", "%02d", "%-8s", "%.1f"), in order; "%%" is text.
std::vector<std::string> bicimleyici_yer_tutuculari(std::string_view s)
{
    std::vector<std::string> sonuc;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '%')
            continue;
        // Both characters of "%%" are passed over at once. Otherwise the second '%' would open a
        // placeholder of its own, and "%%d" would wrongly yield "%d".
        if (i + 1 < s.size() && s[i + 1] == '%') {
            ++i;
            continue;
        }
        // j looks ahead while i stays on the '%', so a rejected sequence costs one character only:
        // in "%5%d" the scan fails at the second '%', resumes at '5' and still finds "%d".
        std::size_t j = i + 1;
        while (j < s.size() && (s[j] == '-' || s[j] == '0'))
            ++j;
        // The cast matters for translated text: UTF-8 bytes above 0x7F are negative where char is
        // signed, and std::isdigit is undefined for such values.
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j;
        if (j < s.size() && s[j] == '.') {
            ++j;
            while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
                ++j;
        }
        // A '%' that ends the text or leads to another letter, such as "%x", adds nothing to the
        // list.
        if (j < s.size() && (s[j] == 'd' || s[j] == 's' || s[j] == 'f')) {
            // Flags, width and precision stay in the stored text, so "%d" and "%02d" count as
            // different placeholders.
            sonuc.emplace_back(s.substr(i, j + 1 - i));
            i = j;
        }
    }
    return sonuc;
}

// Reads the file anew on each call. A missing or unparsable file is recorded as a failure and
// gives an empty dictionary, so the caller goes on; gtest's ASSERT macros cannot be used here
// because the function returns a value.
motor::Dictionary katalogu_oku()
{
    const std::string yol = motor::resource_path("diller/metinler.json");
    const auto icerik = motor::fs::read_file(yol);
    EXPECT_TRUE(icerik) << yol;
    std::string hata;
    const auto belge = icerik ? motor::json::parse(*icerik, &hata) : std::nullopt;
    EXPECT_TRUE(belge && belge->is_dictionary()) << yol << ": " << hata;
    return belge ? belge->as_dictionary() : motor::Dictionary();
}

TEST(KatalogDenetimi, EveryEntryIsCompleteAndKeepsItsPlaceholders)
{
    const motor::Dictionary katalog = katalogu_oku();
    // Without this an empty catalogue would pass, since the loops below would check nothing.
    ASSERT_FALSE(katalog.empty());
    // The Turkish texts are collected before the main loop because each translation is compared
    // with entries that come later as well.
    std::set<std::string> kaynaklar;
    for (const auto& [anahtar, girdi] : katalog)
        kaynaklar.insert(girdi.as_dictionary().get_string("tr"));

    for (const auto& [anahtar_v, girdi_v] : katalog) {
        const std::string anahtar = anahtar_v.as_string();
        ASSERT_TRUE(girdi_v.is_dictionary()) << anahtar;
        const motor::Dictionary girdi = girdi_v.as_dictionary();
        const motor::Variant* tr = girdi.find("tr");
        ASSERT_TRUE(tr && tr->is_string() && !tr->as_string().empty()) << anahtar;
        const std::string kaynak = tr->as_string();
        // A negative index from dil_sirasi marks a member name that is no known language code,
        // which catches a mistyped code that would otherwise go unread.
        for (const auto& [uye, metin] : girdi)
            EXPECT_GE(oyun::dil_sirasi(uye.as_string_view()), 0)
                << anahtar << ": unknown member " << uye.as_string();

        for (const auto& dil : oyun::DILLER) {
            if (dil.kod == "tr")
                continue;
            const motor::Variant* ceviri = girdi.find(dil.kod);
            ASSERT_TRUE(ceviri && ceviri->is_string() && !ceviri->as_string().empty())
                << anahtar << " has no " << dil.kod << " text";
            const std::string metin = ceviri->as_string();
            // The lists are compared in order, so a translation that swaps "%s" and "%d" fails
            // even though it keeps both.
            EXPECT_EQ(bicimleyici_yer_tutuculari(metin), bicimleyici_yer_tutuculari(kaynak))
                << anahtar << " / " << dil.kod;
            // A translation that is some other entry's source would be translated again when shown twice.
            EXPECT_FALSE(metin != kaynak && kaynaklar.contains(metin))
                << anahtar << " / " << dil.kod << ": \"" << metin << "\" is another entry's Turkish text";
        }
    }
}

TEST(KatalogDenetimi, EveryDisplayNameHasAnEntry)
{
    const motor::Dictionary katalog = katalogu_oku();
    std::set<std::string> kaynaklar;
    for (const auto& [anahtar, girdi] : katalog)
        kaynaklar.insert(girdi.as_dictionary().get_string("tr"));
    // The lookup is by Turkish text, not by key. The lambda is generic so that it takes each table
    // whose rows have `ad` and `anahtar`.
    auto denetle = [&](const auto& tablo) {
        for (const auto& satir : tablo)
            EXPECT_TRUE(kaynaklar.contains(std::string(satir.ad)))
                << satir.anahtar << " \"" << satir.ad << "\"";
    };
    denetle(oyun::IRK_ADLARI);
    denetle(oyun::BIRLIK_ADLARI);
    denetle(oyun::DURUM_ADLARI);
    // The match is exact, so the space at the end of these two sentences must be in the catalogue
    // too.
    EXPECT_TRUE(kaynaklar.contains("Zaten kayıtlısın: "));
    EXPECT_TRUE(kaynaklar.contains("İyiyim :) Askerlerimi hazırlıyorum. Benim tarzım: "));
}

// Decodes UTF-8 into code points without validating it; the input is expected to be well formed.
std::vector<char32_t> kod_noktalari(std::string_view s)
{
    std::vector<char32_t> sonuc;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The first byte gives the sequence length and the remaining bytes add six bits each. For
        // "ı" (C4 B1), n is 2, the first byte leaves 4, and 4 << 6 | 0x31 gives U+0131.
        const std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // The size check keeps a sequence cut off at the end of the text from reading past it.
        for (std::size_t k = 1; k < n && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        sonuc.push_back(cp);
        i += n;
    }
    return sonuc;
}

// Every character of every text must have a glyph in the shipped fonts: the Chinese font is a subset.
TEST(KatalogDenetimi, ShippedFontsCoverEveryText)
{
    motor::FontLibrary& yazi = motor::TextEngine::shared().fonts();
    yazi.ensure_loaded();
    // A face that failed to load stops the test here instead of being reported once for each
    // character that needs it.
    ASSERT_TRUE(yazi.is_loaded(motor::FontFace::Latin));
    ASSERT_TRUE(yazi.is_loaded(motor::FontFace::Arabic));
    ASSERT_TRUE(yazi.is_loaded(motor::FontFace::Chinese));
    for (const auto& [anahtar, girdi] : katalogu_oku()) {
        for (const auto& [dil, metin] : girdi.as_dictionary()) {
            for (char32_t cp : kod_noktalari(metin.as_string_view())) {
                // Control characters such as line breaks are not drawn, so they need no glyph.
                if (cp < 0x20)
                    continue;
                EXPECT_TRUE(yazi.face_for(cp).has_value())
                    << anahtar.as_string() << " / " << dil.as_string() << ": U+" << std::hex
                    << static_cast<std::uint32_t>(cp);
            }
        }
    }
}

TEST(KatalogDenetimi, FormatterPlaceholderScanner)
{
    // Covers both ways a '%' is left out: the escaped "%%" and the unsupported "%x" at the end.
    EXPECT_EQ(bicimleyici_yer_tutuculari("%d%% of %-8s at %.1f, %02d %x"),
              (std::vector<std::string>{"%d", "%-8s", "%.1f", "%02d"}));
}

} // namespace
