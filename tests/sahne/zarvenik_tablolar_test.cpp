// Shapes of the battle scene's data tables: rebel armies, race rosters, rebel titles and the encyclopedia.
#include "sahne/zarvenik_tablolar.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace oyun {
namespace {

TEST(ZarvenikTablolari, RebelArmiesAreFiveRowsOfFiveRolesWithTheOsmanliTemplateFirst)
{
    ASSERT_EQ(ASI_KOMUTAN_ORDULARI.size(), 5u);
    EXPECT_EQ(ASI_KOMUTAN_ORDULARI[0].anahtar, "osmanli");
    EXPECT_EQ(ASI_KOMUTAN_ORDULARI[0].birlikler[4], "atli_okcu");
    std::set<std::string_view> birimler;
    for (const Ordu& o : ASI_KOMUTAN_ORDULARI) {
        for (std::string_view b : o.birlikler) {
            EXPECT_FALSE(b.empty()) << o.anahtar;
            birimler.insert(b);
        }
    }
    EXPECT_EQ(birimler.size(), 25u); // no unit serves in two rows

    // In a rebel elf battle a story wave's "atli_okcu" becomes the elf aura (column 5).
    const Ordu* elf = asi_ordusu_bul("elf");
    ASSERT_NE(elf, nullptr);
    EXPECT_EQ(elf->birlikler[4], "elf_aurasi");
    EXPECT_EQ(asi_ordusu_bul("ork")->birlikler[2], "atli_ork");
    EXPECT_EQ(asi_ordusu_bul("iblis")->birlikler[1], "kul_aticisi");
    EXPECT_EQ(asi_ordusu_bul("ingiliz"), nullptr);

    // Titles follow the rebel table's order.
    ASSERT_EQ(ASI_IRK_ADLARI.size(), ASI_KOMUTAN_ORDULARI.size());
    for (std::size_t i = 0; i < ASI_IRK_ADLARI.size(); ++i)
        EXPECT_EQ(ASI_IRK_ADLARI[i].anahtar, ASI_KOMUTAN_ORDULARI[i].anahtar);
    EXPECT_EQ(asi_irk_adi("iblis"), "İBLİS");
}

TEST(ZarvenikTablolari, RaceRostersHoldTheRebelRowsUnitsInRosterOrder)
{
    ASSERT_EQ(IRK_ASKER_LISTESI.size(), 4u);
    for (const Ordu& irk : IRK_ASKER_LISTESI) {
        const Ordu* asi = asi_ordusu_bul(irk.anahtar);
        ASSERT_NE(asi, nullptr) << irk.anahtar;
        auto a = irk.birlikler, b = asi->birlikler;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << irk.anahtar;
        EXPECT_EQ(irk.birlikler[0], asi->birlikler[0]) << irk.anahtar;
    }
    EXPECT_EQ(irk_ordusu_bul("ork")->birlikler[2], "zirhli_ork");
    EXPECT_EQ(irk_ordusu_bul("elf")->birlikler[3], "elf_aurasi");
    EXPECT_EQ(irk_ordusu_bul("osmanli"), nullptr);
}

TEST(ZarvenikTablolari, TheEncyclopediaTabsListThirtySevenUnits)
{
    ASSERT_EQ(BIRLIK_ANSIKLOPEDISI_KATEGORILERI.size(), 7u);
    std::set<std::string_view> birimler;
    std::size_t toplam = 0;
    for (const AnsiklopediKategorisi& k : BIRLIK_ANSIKLOPEDISI_KATEGORILERI) {
        EXPECT_EQ(k.birlikler.size(), k.kategori == "boss" ? 7u : 5u) << k.kategori;
        for (std::string_view b : k.birlikler)
            birimler.insert(b);
        toplam += k.birlikler.size();
    }
    EXPECT_EQ(toplam, 37u);
    EXPECT_EQ(birimler.size(), 37u);
    // The race categories list their race's units (in the encyclopedia's own order).
    for (const Ordu& irk : IRK_ASKER_LISTESI) {
        const auto liste = ansiklopedi_kategorisi(irk.anahtar);
        for (std::string_view b : irk.birlikler)
            EXPECT_NE(std::find(liste.begin(), liste.end(), b), liste.end()) << b;
    }
    EXPECT_TRUE(ansiklopedi_kategorisi("ingiliz").empty());
}

} // namespace
} // namespace oyun
