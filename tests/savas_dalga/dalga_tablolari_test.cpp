// Shape and values of the wave tables: turn lists, star and special counts, unit draws, rebel columns.
#include "savas/dalga_tablolari.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace oyun;

// std::span has no operator==, so the tests copy a span into a vector that EXPECT_EQ can compare.
std::vector<int> v(std::span<const int> s)
{
    return {s.begin(), s.end()};
}

// Checks each row of the turn table by itself, and across rows that no count is listed twice,
// since a lookup by count needs one clear answer.
TEST(DalgaTablolari, EveryTurnRowIsAscendingWithinTheEnemyTurnsAndMatchesItsCount)
{
    std::set<int> sayilar;
    for (const DalgaTurSatiri& satir : BOLUM_DALGA_TURLARI) {
        // The range of sayi is asserted first because the later checks lean on it: front() and
        // back() on an empty list would be undefined.
        ASSERT_GE(satir.sayi, 1);
        ASSERT_LE(satir.sayi, BOLUM_TOPLAM_BOT_DALGA_TURU);
        EXPECT_TRUE(sayilar.insert(satir.sayi).second) << "count listed twice: " << satir.sayi;
        const auto liste = satir.liste();
        EXPECT_EQ(liste.size(), static_cast<std::size_t>(satir.sayi));
        EXPECT_TRUE(std::is_sorted(liste.begin(), liste.end()));
        // is_sorted accepts equal neighbours, so 1, 2, 2 would pass it; adjacent_find is what
        // rejects a repeated turn.
        EXPECT_EQ(std::adjacent_find(liste.begin(), liste.end()), liste.end()) << "repeated turn";
        EXPECT_EQ(liste.front(), 1) << "every level has a wave on the first enemy turn";
        EXPECT_LE(liste.back(), BOLUM_TOPLAM_BOT_DALGA_TURU);
        // Unused tail entries stay zero, so no hidden turn can leak in.
        for (std::size_t i = liste.size(); i < satir.turlar.size(); ++i)
            EXPECT_EQ(satir.turlar[i], 0);
    }
    // With this many distinct ascending turns, none above the total, the last row has to contain
    // every enemy turn without a gap.
    EXPECT_EQ(BOLUM_DALGA_TURLARI.back().sayi, BOLUM_TOPLAM_BOT_DALGA_TURU);
}

// The count depends on the place within a group of five: level 7 gives (7 - 1) % 5 = 1 and so 8
// waves. Levels outside the story do not continue the cycle: 51 would be 6 by that formula but
// gets 15.
TEST(DalgaTablolari, WaveCountsFollowTheFiveLevelCycle)
{
    const int beklenen[5] = {6, 8, 10, 12, 15};
    for (int n = 1; n <= HIKAYE_BOLUM_SAYISI; ++n)
        EXPECT_EQ(bolum_dalga_sayisi(n), beklenen[(n - 1) % 5]) << "level " << n;
    for (int n : {0, -3, 51, 1000})
        EXPECT_EQ(bolum_dalga_sayisi(n), 15) << "level " << n;

    EXPECT_EQ(v(dalga_sayisinin_turlari(6)), (std::vector<int>{1, 2, 5, 8, 11, 14}));
    EXPECT_EQ(v(dalga_sayisinin_turlari(12)), (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 14, 15}));
    // A count above the largest row gets the full list.
    EXPECT_EQ(dalga_sayisinin_turlari(40).size(), 15u);
    // A count that has no row gives an empty list; 7 is not rounded to the row for 6 or 8. Callers
    // must be ready for no turns at all.
    for (int sayi : {0, -1, 7, 14})
        EXPECT_TRUE(dalga_sayisinin_turlari(sayi).empty()) << "count " << sayi;
}

// The samples sit on both sides of each change. Two-star waves begin at level 6 with 2, and by
// level 12 they fill all 8 of its waves. At level 21 the two-star count returns to 0 and
// three-star waves take over with 6. Levels outside the story have neither.
TEST(DalgaTablolari, StarCountsByLevel)
{
    struct Satir
    {
        int bolum, iki, uc;
    };
    for (const Satir& s : {Satir{1, 0, 0}, Satir{5, 0, 0}, Satir{6, 2, 0}, Satir{7, 3, 0}, Satir{10, 6, 0},
                           Satir{11, 6, 0}, Satir{12, 8, 0}, Satir{20, 15, 0}, Satir{21, 0, 6},
                           Satir{50, 0, 15}, Satir{51, 0, 0}, Satir{0, 0, 0}}) {
        EXPECT_EQ(bolum_iki_yildizli_dalga_sayisi(s.bolum), s.iki) << "level " << s.bolum;
        EXPECT_EQ(bolum_uc_yildizli_dalga_sayisi(s.bolum), s.uc) << "level " << s.bolum;
        // A star set never asks for more turns than the level has.
        EXPECT_LE(bolum_iki_yildizli_dalga_sayisi(s.bolum), bolum_dalga_sayisi(s.bolum));
    }
}

// Tests the bands twice: first the table's own layout, then the answers of bolum_ozel_dalga_sayisi
// for every story level.
TEST(DalgaTablolari, SpecialBandsAreDisjointAndFitTheirLevels)
{
    for (std::size_t i = 0; i < OZEL_DALGA_BANTLARI.size(); ++i) {
        const OzelDalgaBandi& b = OZEL_DALGA_BANTLARI[i];
        EXPECT_GE(b.ilk_bolum, 1);
        EXPECT_LE(b.ilk_bolum + OZEL_DALGA_BANT_UZUNLUGU - 1, HIKAYE_BOLUM_SAYISI);
        // The second loop walks only the kinds in OZEL_DALGA_ONCELIGI, so a band with a kind
        // missing from that list would escape it unnoticed.
        EXPECT_TRUE(std::find(OZEL_DALGA_ONCELIGI.begin(), OZEL_DALGA_ONCELIGI.end(), b.tur) !=
                    OZEL_DALGA_ONCELIGI.end());
        if (i > 0) {
            // Neighbouring bands may touch but not overlap, and they must be listed in ascending
            // order. A band of length L starting at level n lets the next one start at n + L at
            // the earliest.
            EXPECT_GE(b.ilk_bolum, OZEL_DALGA_BANTLARI[i - 1].ilk_bolum + OZEL_DALGA_BANT_UZUNLUGU);
        }
    }
    for (int n = 1; n <= HIKAYE_BOLUM_SAYISI; ++n) {
        int kac_tur = 0;
        for (std::string_view tur : OZEL_DALGA_ONCELIGI) {
            const int sayi = bolum_ozel_dalga_sayisi(n, tur);
            EXPECT_LE(sayi, bolum_dalga_sayisi(n)) << "level " << n;
            // The comparison adds 1 for each kind with at least one wave on this level.
            kac_tur += sayi > 0;
        }
        EXPECT_LE(kac_tur, 1) << "one special kind per level, level " << n;
    }
    EXPECT_EQ(bolum_ozel_dalga_sayisi(16, "akinci"), 2);
    EXPECT_EQ(bolum_ozel_dalga_sayisi(30, "akinci"), 6);
    // Level 25 lies between two akinci bands, so a kind may appear, pause and come back later.
    EXPECT_EQ(bolum_ozel_dalga_sayisi(25, "akinci"), 0);
    EXPECT_EQ(bolum_ozel_dalga_sayisi(38, "tokatci"), 4);
    EXPECT_EQ(bolum_ozel_dalga_sayisi(38, "akinci"), 0);
    EXPECT_EQ(bolum_ozel_dalga_sayisi(47, "atli_okcu"), 3);
    EXPECT_EQ(ozel_dalga_yildizi(28, "akinci"), 2);
    EXPECT_EQ(ozel_dalga_yildizi(18, "akinci"), 1);
    EXPECT_EQ(ozel_dalga_yildizi(48, "atli_okcu"), 1);
}

// The draw r is passed in, so thresholds are tested exactly and without a random generator. A
// limit is the first draw that no longer belongs to its kind: on level 1, 34 is still okcu and 35
// is azap. Levels 0 and 51 show that numbers outside the story also get a kind.
TEST(DalgaTablolari, OsmanliDrawsGiveTheRightKindAtEachThreshold)
{
    struct Satir
    {
        int bolum, r;
        std::string_view tur;
    };
    for (const Satir& s : {
             Satir{1, 34, "okcu"},    Satir{1, 35, "azap"},     Satir{2, 0, "okcu"},
             Satir{3, 44, "okcu"},    Satir{5, 45, "azap"},     Satir{6, 49, "okcu"},
             Satir{10, 50, "azap"},   Satir{11, 44, "okcu"},    Satir{15, 45, "azap"},
             Satir{16, 49, "okcu"},   Satir{30, 50, "azap"},    Satir{31, 33, "azap"},
             Satir{35, 34, "okcu"},   Satir{40, 66, "okcu"},    Satir{40, 67, "akinci"},
             Satir{41, 49, "akinci"}, Satir{50, 50, "tokatci"}, Satir{50, 99, "tokatci"},
             Satir{51, 49, "okcu"},   Satir{0, 34, "okcu"},
         })
        EXPECT_EQ(osmanli_secimi(s.bolum, s.r), s.tur) << "level " << s.bolum << " draw " << s.r;

    // Every band's thresholds rise and end at 100, so each draw 0..99 has a kind.
    for (const OsmanliSecimBandi& b : OSMANLI_SECIM_BANTLARI) {
        // Asserted, not just expected, because esik_sayisi - 1 is used as an index right after; 0
        // would wrap round to a huge position.
        ASSERT_GE(b.esik_sayisi, 1);
        ASSERT_LE(b.esik_sayisi, static_cast<int>(b.esikler.size()));
        EXPECT_EQ(b.esikler[static_cast<std::size_t>(b.esik_sayisi - 1)].sinir, 100);
        // The limits must rise strictly: two equal neighbours would leave the second kind with no
        // draw at all.
        for (int i = 1; i < b.esik_sayisi; ++i)
            EXPECT_LT(b.esikler[static_cast<std::size_t>(i - 1)].sinir,
                      b.esikler[static_cast<std::size_t>(i)].sinir);
    }
}

// A fixed star replaces the wave's star only for certain kinds within levels 41 to 50: akinci
// asked at 1 gets 3, tokatci asked at 3 gets 2. Okcu has no fixed star and keeps the 3 it was
// asked for, and levels 40 and 51 pass the wave's star through.
TEST(DalgaTablolari, FixedStarsOnlyInTheLastTenLevels)
{
    EXPECT_EQ(dalga_asker_yildizi(41, "akinci", 1), 3);
    EXPECT_EQ(dalga_asker_yildizi(50, "tokatci", 3), 2);
    EXPECT_EQ(dalga_asker_yildizi(45, "atli_okcu", 3), 1);
    EXPECT_EQ(dalga_asker_yildizi(45, "okcu", 3), 3);
    EXPECT_EQ(dalga_asker_yildizi(40, "akinci", 1), 1);
    EXPECT_EQ(dalga_asker_yildizi(51, "akinci", 2), 2);
}

// The lookup needs both an army and an Osmanli kind. When either has no match, the name comes back
// unchanged: "insan" with azap stays azap, and kizilkan_azap stays itself even in the ork army.
TEST(DalgaTablolari, RebelColumnsFollowTheOsmanliRow)
{
    struct Satir
    {
        std::string_view ordu, osmanli, beklenen;
    };
    for (const Satir& s : {
             Satir{"ork", "akinci", "atli_ork"},
             Satir{"ork", "tokatci", "zirhli_ork"},
             Satir{"elf", "atli_okcu", "elf_aurasi"},
             Satir{"elf", "azap", "mizrakli_elf"},
             Satir{"nekromans", "okcu", "iskelet_okcu"},
             Satir{"iblis", "okcu", "kul_aticisi"},
             Satir{"osmanli", "tokatci", "tokatci"},
             Satir{"", "akinci", "akinci"},
             Satir{"insan", "azap", "azap"},
             Satir{"ork", "kizilkan_azap", "kizilkan_azap"},
         })
        EXPECT_EQ(asi_ordusu_karsiligi(s.ordu, s.osmanli), s.beklenen) << s.ordu << " / " << s.osmanli;
}

// A name listed twice would make the set smaller than the array. The prefix test takes 9
// characters, the length of "kizilkan_" with its underscore.
TEST(DalgaTablolari, ChapterBossesAreDistinctKizilkanUnits)
{
    std::set<std::string_view> gorulen(KIZILKAN_BOLUM_BOSSLARI.begin(), KIZILKAN_BOLUM_BOSSLARI.end());
    EXPECT_EQ(gorulen.size(), KIZILKAN_BOLUM_BOSSLARI.size());
    for (std::string_view boss : KIZILKAN_BOLUM_BOSSLARI)
        EXPECT_EQ(boss.substr(0, 9), "kizilkan_");
    EXPECT_EQ(std::vector<int>(BOSS_DALGA_TURLARI.begin(), BOSS_DALGA_TURLARI.end()), std::vector<int>{1});
}

} // namespace
