// The written content shipped as data files: its counts, its lengths, that every text has a catalogue entry
// in all four languages, and how a damaged file is read.
#include "arayuz/BirlikAnsiklopedisiVerisi.hpp"
#include "arayuz/TarihVerisi.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/format.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/text_measurer.hpp"
#include "sahne/zarvenik_tablolar.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using oyun::BirlikAnsiklopedisiVerisi;

// Turkish text to its catalogue entry.
const std::map<std::string, motor::Dictionary>& katalog()
{
    // Filled once, on first use. If the file cannot be read or parsed the table stays empty, and
    // each ceviri_var call then fails with the text it looked for.
    static const std::map<std::string, motor::Dictionary> tablo = [] {
        std::map<std::string, motor::Dictionary> t;
        const auto icerik = motor::fs::read_file(motor::resource_path("diller/metinler.json"));
        const auto belge = icerik ? motor::json::parse(*icerik) : std::nullopt;
        // Entries whose key starts with BAGLAM_ONEKI are left out, so a text found only under such
        // a key counts as missing.
        if (belge)
            for (const auto& [anahtar, girdi] : belge->as_dictionary())
                if (!anahtar.as_string_view().starts_with(oyun::DilDestegi::BAGLAM_ONEKI))
                    t[girdi.as_dictionary().get_string("tr")] = girdi.as_dictionary();
        return t;
    }();
    return tablo;
}

// The ASSERT leaves only this helper, not the calling test, so one run reports all the missing
// texts. It also guards the iterator used in the loop.
void ceviri_var(const std::string& metin, const std::string& yer)
{
    // The match is exact: changing a single character of a Turkish text in a data file needs the
    // same change in the catalogue.
    const auto it = katalog().find(metin);
    ASSERT_NE(it, katalog().end()) << yer << ": no catalogue entry for \"" << metin << "\"";
    for (const char* dil : {"en", "ar", "zh_CN"})
        EXPECT_FALSE(it->second.get_string(dil).empty()) << yer << " / " << dil;
}

// Sentences: full stops, question and exclamation marks that end one (a decimal comma never does).
int cumle_sayisi(const std::string& metin)
{
    int n = 0;
    // A mark counts only before a space or at the very end. "Bir. İki!" gives 2, "2.5 can." gives
    // 1, and "..." at the end gives 1 because the first two dots are followed by another dot.
    for (std::size_t i = 0; i < metin.size(); ++i)
        if ((metin[i] == '.' || metin[i] == '!' || metin[i] == '?') && (i + 1 == metin.size() || metin[i + 1] == ' '))
            ++n;
    return n;
}

TEST(Icerik, TheEncyclopediaDescribesEveryTabUnitAndFillsBothPowerTables)
{
    const BirlikAnsiklopedisiVerisi& veri = oyun::birlik_ansiklopedisi_verisi();
    std::set<std::string> birimler;
    // The set merges a unit listed under several tabs, so the count below is of distinct units.
    for (const oyun::AnsiklopediKategorisi& k : oyun::BIRLIK_ANSIKLOPEDISI_KATEGORILERI)
        for (std::string_view b : k.birlikler)
            birimler.insert(std::string(b));
    ASSERT_EQ(birimler.size(), 37u);
    // The same size as the tabs' set, with each key found in it, means that no unit lacks a
    // description.
    EXPECT_EQ(veri.ozellikler.size(), 37u);
    for (const auto& [birim, metin] : veri.ozellikler) {
        EXPECT_TRUE(birimler.contains(birim)) << birim;
        const int cumle = cumle_sayisi(metin);
        EXPECT_TRUE(cumle == 1 || cumle == 2) << birim << ": " << metin;
        // The reader drops empty texts, as the damaged-file test checks, so there is a last
        // character to look at.
        EXPECT_EQ(metin.back(), '.') << birim;
        ceviri_var(metin, "ozellikler/" + birim);
    }

    const std::set<std::string> bosslar = {"kizilkan_kobra_yilani", "kizilkan_aslan",   "kizilkan_domuz",
                                           "kizilkan_goril",        "kizilkan_karinca", "kizilkan_azap",
                                           "kizilkan_okcu",         "kizilkan_akinci",  "kizilkan_tokatci",
                                           "kizilkan_atli_okcu"};
    std::set<std::string> boss_satirlari;
    for (const auto& [birim, metin] : veri.boss_gucleri) {
        boss_satirlari.insert(birim);
        ceviri_var(metin, "boss_gucleri/" + birim);
        // Only the ant's row is filled in: the others hold "%" as plain characters.
        EXPECT_EQ(motor::placeholder_count(metin), birim == "kizilkan_karinca" ? 2 : 0) << birim;
    }
    // Comparing whole sets catches a missing boss as well as an extra one.
    EXPECT_EQ(boss_satirlari, bosslar);
    // The row is filled in with two values, so each translation has to keep both placeholders.
    for (const char* dil : {"en", "ar", "zh_CN"})
        EXPECT_EQ(motor::placeholder_count(katalog().at(veri.boss_gucleri.at("kizilkan_karinca")).get_string(dil)), 2)
            << dil;

    // Every unit of the race and osmanli tabs and the two summoned ones; no boss.
    std::set<std::string> yildiz_satirlari;
    for (const auto& [birim, metinler] : veri.yildiz_gucleri) {
        yildiz_satirlari.insert(birim);
        EXPECT_FALSE(birim.starts_with("kizilkan_")) << birim;
        for (const std::string& metin : metinler)
            ceviri_var(metin, "yildiz_gucleri/" + birim);
    }
    // These 27 rows and the 10 boss rows share no unit, and together they make up the 37 counted
    // above.
    EXPECT_EQ(yildiz_satirlari.size(), 27u);
    EXPECT_TRUE(yildiz_satirlari.contains("kucuk_kobra") && yildiz_satirlari.contains("kucuk_maymun"));
    for (std::string_view kategori : {"osmanli", "ork", "elf", "nekromans", "iblis"})
        for (std::string_view b : oyun::ansiklopedi_kategorisi(kategori))
            EXPECT_TRUE(yildiz_satirlari.contains(std::string(b))) << b;

    // The rows the game's rules quote word for word.
    EXPECT_EQ(veri.yildiz_gucleri.at("azap")[2], "5 turda bir 15 can yeniler.");
    // The index is the position within the unit's row: 0 is the first text, 2 the third.
    EXPECT_EQ(veri.yildiz_gucleri.at("elf_aurasi")[1], "Tüm dostlara +5 zırh ve tur başına +10 can yenileme.");
    EXPECT_EQ(veri.yildiz_gucleri.at("kan_pencesi")[0], "Öldürmede azami canının %10'unu yeniler.");
    EXPECT_EQ(veri.boss_gucleri.at("kizilkan_tokatci"),
              "7 turda bir hedef 600 veya daha az candaysa doğrudan öldürür; üstündeyse mevcut canının %80'ini siler.");
}

TEST(Icerik, ADamagedEncyclopediaFileKeepsItsGoodEntriesAndNamesTheRest)
{
    // Has to exist before the parsing starts, or the messages checked below would not be captured.
    motor::ConsoleCapture konsol;
    // The faults are a number and an empty string in place of a text, a list in place of an
    // object, a row of two texts and a row with a number among its texts.
    const BirlikAnsiklopedisiVerisi veri = oyun::birlik_ansiklopedisi_verisini_coz(R"({
        "ozellikler": {"azap": "Yaya.", "okcu": 7, "akinci": ""},
        "boss_gucleri": ["kizilkan_azap"],
        "yildiz_gucleri": {"azap": ["a", "b", "c"], "okcu": ["a", "b"], "akinci": ["a", 2, "c"]}
    })");
    EXPECT_EQ(veri.ozellikler.size(), 1u);
    EXPECT_EQ(veri.ozellikler.at("azap"), "Yaya.");
    EXPECT_TRUE(veri.boss_gucleri.empty());
    // A row is kept whole or not at all: "akinci" has two good texts out of three and is still
    // dropped.
    ASSERT_EQ(veri.yildiz_gucleri.size(), 1u);
    EXPECT_EQ(veri.yildiz_gucleri.at("azap")[2], "c");
    for (const char* ad : {"\"okcu\"", "\"akinci\"", "\"boss_gucleri\""})
        EXPECT_TRUE(konsol.contains(ad)) << ad;

    // Empty input, JSON that is cut off, and a root that is a list or a string must each give
    // three empty tables.
    for (const char* bozuk : {"", "{\"ozellikler\": ", "[1, 2]", "\"metin\""}) {
        const BirlikAnsiklopedisiVerisi bos = oyun::birlik_ansiklopedisi_verisini_coz(bozuk);
        EXPECT_TRUE(bos.ozellikler.empty() && bos.boss_gucleri.empty() && bos.yildiz_gucleri.empty()) << bozuk;
    }
}

TEST(Icerik, TheHistoryBookHasSixBooksOfSixtyFourPagesAllTranslated)
{
    const auto& kitaplar = oyun::tarih_verisi().KITAPLAR;
    // Stops here on another count, because sayfalar is indexed by book below.
    ASSERT_EQ(kitaplar.size(), 6u);
    const std::size_t sayfalar[] = {1, 22, 17, 10, 8, 6};
    std::size_t toplam = 0;
    for (std::size_t k = 0; k < kitaplar.size(); ++k) {
        const std::string yer = "book " + std::to_string(k);
        EXPECT_EQ(kitaplar[k].pages.size(), sayfalar[k]) << yer;
        // Counts characters, not bytes: "İki" has a length of 3 although it takes 4 bytes in
        // UTF-8.
        EXPECT_LE(motor::utf8_length(kitaplar[k].title), 15u) << yer;
        ceviri_var(kitaplar[k].title, yer);
        for (const oyun::TarihVerisi::Sayfa& s : kitaplar[k].pages) {
            EXPECT_LE(motor::utf8_length(s.title), 60u) << s.title;
            EXPECT_LE(motor::utf8_length(s.text), 1300u) << s.title;
            ceviri_var(s.title, yer + " / " + s.title);
            ceviri_var(s.text, yer + " / " + s.title);
        }
        toplam += kitaplar[k].pages.size();
    }
    // 1 + 22 + 17 + 10 + 8 + 6 = 64.
    EXPECT_EQ(toplam, 64u);
}

TEST(Icerik, ADamagedHistoryFileKeepsTheReadablePagesAndNamesTheRest)
{
    motor::ConsoleCapture konsol;
    // The first book has one good page, one with an empty title and one that is a number. The
    // others have no pages, no title, or are not an object, so only the first survives, with a
    // single page.
    const oyun::TarihVerisi veri = oyun::tarih_verisini_coz(R"({"kitaplar": [
        {"title": "Bir", "pages": [{"title": "a", "text": "b"}, {"title": "", "text": "c"}, 5]},
        {"title": "İki", "pages": []},
        {"pages": [{"title": "a", "text": "b"}]},
        "kitap"
    ]})");
    ASSERT_EQ(veri.KITAPLAR.size(), 1u);
    EXPECT_EQ(veri.KITAPLAR[0].title, "Bir");
    ASSERT_EQ(veri.KITAPLAR[0].pages.size(), 1u);
    EXPECT_EQ(veri.KITAPLAR[0].pages[0].text, "b");
    // Messages count from 1, so the page at index 1 is reported as "2. sayfa"; the books follow
    // the same rule.
    EXPECT_TRUE(konsol.contains("2. sayfa"));
    EXPECT_TRUE(konsol.contains("3. sayfa"));
    EXPECT_TRUE(konsol.contains("2. kitabı"));
    EXPECT_TRUE(konsol.contains("4. kitabı"));
    // Unparsable text, a missing key, a "kitaplar" that is not a list and a root that is not an
    // object all give no books.
    for (const char* bozuk : {"", "{}", "{\"kitaplar\": {}}", "[]"})
        EXPECT_TRUE(oyun::tarih_verisini_coz(bozuk).KITAPLAR.empty()) << bozuk;
}

} // namespace
