// Building waves and letting them in: kinds and stars by level, special waves, rebel columns, the rebel elf
// aura, and the queue that waits for free entry cells in first-in first-out order.
#include "dalga_sahnesi.hpp"
#include "motor/console.hpp"
#include "motor/rng.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using oyun_test::DalgaSahnesi;

// Builds a wave record with the six keys the tests compare against, so one EXPECT_EQ checks the
// turn, both lanes and all stars at once. The lane stars come before the wave's own star: dalga(2,
// "akinci", "akinci", 2, 2, 3) is turn 2 with akinci at 2 stars on both lanes, in a wave asked for
// at star 3.
motor::Dictionary dalga(int tur, const char* ust, const char* alt, int ust_y, int alt_y, int y)
{
    return motor::Dictionary{{"dalga_turu", tur},   {"ust_tur", ust},      {"alt_tur", alt},
                             {"ust_yildiz", ust_y}, {"alt_yildiz", alt_y}, {"yildiz", y}};
}

// Draws 200 waves per case and collects both lanes, 400 draws in all. Comparing whole sets works
// in both directions: a kind outside the level's list fails, and so does a listed kind that never
// turns up.
TEST(DalgaKurma, RandomKindsAndStarsFollowTheLevel)
{
    struct Durum
    {
        // yildiz is the star asked for, which need not be the star on the lanes: at level 45 a
        // wave asked for at 1 still fields akinci at 3 and tokatci at 2.
        int bolum, yildiz;
        std::set<std::string> turlar;
        std::set<std::string> yildizlar; // "kind*star" of every lane drawn
    };
    const Durum durumlar[] = {
        {1, 1, {"okcu", "azap"}, {"okcu*1", "azap*1"}},
        {33, 3, {"okcu", "azap", "akinci"}, {"okcu*3", "azap*3", "akinci*3"}},
        // 41-50: the kind fixes the star whatever the wave's star.
        {45, 3, {"akinci", "tokatci"}, {"akinci*3", "tokatci*2"}},
        {45, 1, {"akinci", "tokatci"}, {"akinci*3", "tokatci*2"}},
    };
    // Seeded once, before the loop, so the cases share one random sequence; adding or reordering
    // cases changes the draws the later ones see.
    motor::game_rng().seed(99);
    for (const Durum& d : durumlar) {
        DalgaSahnesi s;
        s.bolum_no = d.bolum;
        std::set<std::string> gorulen, gorulen_yildiz;
        for (int i = 0; i < 200; ++i) {
            const motor::Dictionary w = s._bot_dalgasi_olustur(4, d.yildiz);
            EXPECT_EQ(w.get_int("dalga_turu"), 4);
            EXPECT_EQ(w.get_int("yildiz"), d.yildiz) << "the wave keeps its requested star";
            for (const char* serit : {"ust", "alt"}) {
                const std::string tur = w.get_string(std::string(serit) + "_tur");
                gorulen.insert(tur);
                gorulen_yildiz.insert(tur + "*" + std::to_string(w.get_int(std::string(serit) + "_yildiz")));
            }
        }
        EXPECT_EQ(gorulen, d.turlar) << "level " << d.bolum;
        EXPECT_EQ(gorulen_yildiz, d.yildizlar) << "level " << d.bolum;
    }
}

// The turn lists are filled by hand so that they overlap, which makes the order of choice visible:
// atli_okcu beats tokatci, and tokatci beats akinci. Both lanes get the chosen kind with its
// band's star, while the yildiz key keeps the star that was asked for.
TEST(DalgaKurma, SpecialWavesWinInTheirOrderAndTakeTheBandsStar)
{
    DalgaSahnesi s;
    s.bolum_no = 28;
    s.akinci_dalga_turlari = motor::Array{2, 5};
    s.tokatci_dalga_turlari = motor::Array{5, 7};
    s.atli_okcu_dalga_turlari = motor::Array{7};
    EXPECT_EQ(s._bot_dalgasi_olustur(2, 3), dalga(2, "akinci", "akinci", 2, 2, 3)) << "akinci at 2 in 26-30";
    // Turn 5 is in the akinci list as well. Had akinci won, the lanes would hold akinci at 2
    // stars, as on turn 2.
    EXPECT_EQ(s._bot_dalgasi_olustur(5, 3), dalga(5, "tokatci", "tokatci", 1, 1, 3))
        << "tokatci before akinci";
    EXPECT_EQ(s._bot_dalgasi_olustur(7, 3), dalga(7, "atli_okcu", "atli_okcu", 1, 1, 3));
    // Only the level changes; the lists stay, so turn 2 is still an akinci wave and the lane star
    // alone drops from 2 to 1.
    s.bolum_no = 18;
    EXPECT_EQ(s._bot_dalgasi_olustur(2, 2), dalga(2, "akinci", "akinci", 1, 1, 2)) << "akinci at 1 in 16-20";
}

// The Osmanli kind is settled first and then swapped for the army's unit in that column. The ork
// army on turn 2 gets tokatci from the list and fields zirhli_ork. The star is the one of the
// Osmanli kind, and "osmanli" or an empty army name leaves the kind unchanged.
TEST(DalgaKurma, RebelArmiesTakeTheUnitOfTheSameColumn)
{
    DalgaSahnesi s;
    s.bolum_no = 37;
    s.akinci_dalga_turlari = motor::Array{1};
    s.tokatci_dalga_turlari = motor::Array{2};
    s.atli_okcu_dalga_turlari = motor::Array{3};
    struct Durum
    {
        const char* ordu;
        int tur;
        const char* beklenen;
    };
    // Each list above holds a single turn, so the turn number picks the column: 1 is akinci, 2
    // tokatci and 3 atli_okcu.
    for (const Durum& d :
         {Durum{"ork", 1, "atli_ork"}, Durum{"ork", 2, "zirhli_ork"}, Durum{"elf", 3, "elf_aurasi"},
          Durum{"nekromans", 2, "ruh_emici"}, Durum{"iblis", 1, "kan_pencesi"},
          Durum{"osmanli", 2, "tokatci"}, Durum{"", 1, "akinci"}}) {
        s.aktif_asi_komutan_irki = d.ordu;
        const motor::Dictionary w = s._bot_dalgasi_olustur(d.tur, 3);
        EXPECT_EQ(w.get_string("ust_tur"), d.beklenen) << d.ordu;
        EXPECT_EQ(w.get_string("alt_tur"), d.beklenen) << d.ordu;
        EXPECT_EQ(w.get_int("ust_yildiz"), 1) << "stars stay";
    }
    // Random lanes are mapped too: level 1 only draws azap and okcu.
    s.bolum_no = 1;
    s.aktif_asi_komutan_irki = "nekromans";
    std::set<std::string> gorulen;
    // Turn 8 is in none of the lists, so the lanes are drawn at random. Any Osmanli name that
    // escaped the mapping would show up in the set.
    for (int i = 0; i < 100; ++i)
        gorulen.insert(s._bot_dalgasi_olustur(8, 1).get_string("ust_tur"));
    EXPECT_EQ(gorulen, (std::set<std::string>{"iskelet_savasci", "iskelet_okcu"}));
}

// Follows two queued waves through one scene. Each step depends on the units the previous one left
// on cell 13, so the order of the calls matters.
TEST(DalgaKuyrugu, WavesWaitForEveryEntryCellAndKeepTheirOrder)
{
    DalgaSahnesi s;
    motor::ConsoleCapture konsol;
    s.bot_dalga_kuyrugu.push_back(dalga(1, "azap", "okcu", 2, 3, 1));
    s.bot_dalga_kuyrugu.push_back(dalga(2, "akinci", "tokatci", 1, 1, 1));
    // The blocker belongs to the "kale" side, the default of yerlestir, so the entry check has to
    // count units of both sides.
    auto tikac = s.yerlestir("ork_milisi", 2, 13);

    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.askerler.size(), 1u) << "lane 2's entry cell is taken: nothing enters, not even on lane 1";
    EXPECT_EQ(s.bot_dalga_kuyrugu.size(), 2u);
    EXPECT_TRUE(konsol.contains("Portal"));

    // A dying unit still holds its cell.
    tikac->oluyor = true;
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.bot_dalga_kuyrugu.size(), 2u);

    // Removing the unit from askerler is what frees the cell; the oluyor flag alone did not.
    s.askerler.clear();
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.dizilim(), (std::vector<std::string>{"azap@1-13*2", "okcu@2-13*3"}))
        << "the oldest wave, lane 1 first";
    for (const auto& a : s.askerler)
        EXPECT_EQ(a->taraf, "portal");
    // One call lets in one wave at most, so the second record is still queued although the first
    // has gone in.
    ASSERT_EQ(s.bot_dalga_kuyrugu.size(), 1u);
    EXPECT_EQ(s.bot_dalga_kuyrugu[0].as_dictionary().get_int("dalga_turu"), 2);

    // The wave just let in stands on the entry cells, so the next one waits for it to move on.
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.askerler.size(), 2u);
    // Portal units walk towards lower cells, so 12 is one step in from the entry. Lane 1 is free
    // now, but a wave needs both lanes at once.
    s.askerler[0]->konum = 12;
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.askerler.size(), 2u) << "lane 2 is still taken";
    s.askerler[1]->konum = 12;
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.askerler.size(), 4u);
    EXPECT_TRUE(s.bot_dalga_kuyrugu.empty());

    // An empty queue does nothing.
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.askerler.size(), 4u);
}

// A lane's star is looked up in three steps: its own key, then the wave's yildiz, then 1. In the
// second record lane 1 has neither key and enters at 1, while lane 2 keeps its own 3.
TEST(DalgaKuyrugu, MissingLaneStarsFallBackToTheWaveStarThenOne)
{
    DalgaSahnesi s;
    s.bot_dalga_kuyrugu.push_back(motor::Dictionary{{"ust_tur", "azap"}, {"alt_tur", "okcu"}, {"yildiz", 2}});
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    // Frees both entry cells; otherwise the second record would stay in the queue.
    s.askerler.clear();
    s.bot_dalga_kuyrugu.push_back(
        motor::Dictionary{{"ust_tur", "azap"}, {"alt_tur", "okcu"}, {"alt_yildiz", 3}});
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.dizilim(), (std::vector<std::string>{"azap@1-13*1", "okcu@2-13*3"}));
    s.askerler.clear();
    // A value that is not a wave record is dropped instead of blocking the queue for good.
    s.bot_dalga_kuyrugu.push_back("bozuk");
    s.bot_dalga_kuyrugu.push_back(dalga(3, "akinci", "akinci", 2, 2, 2));
    // The bad entry uses up this whole call. The wave behind it enters only on the next one, so
    // the queue moves by one entry per call.
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_TRUE(s.askerler.empty());
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.dizilim(), (std::vector<std::string>{"akinci@1-13*2", "akinci@2-13*2"}));
}

// The same unit on lane 4 blocks entry or not depending on aktif_savas_slot_sayisi alone, so the
// check must read the active lane count each time and ignore units on lanes above it.
TEST(DalgaKuyrugu, FourLaneBattlesWaitForEveryActiveLane)
{
    DalgaSahnesi s;
    s.aktif_savas_slot_sayisi = 4;
    s.yerlestir("okcu", 4, 13, "portal");
    EXPECT_FALSE(s._portal_spawn_alani_bos_mu());
    s.aktif_savas_slot_sayisi = 2;
    EXPECT_TRUE(s._portal_spawn_alani_bos_mu()) << "lane 4 is not active in a two-lane battle";
    s.yerlestir("okcu", 1, 12, "portal");
    EXPECT_TRUE(s._portal_spawn_alani_bos_mu()) << "only cell 13 counts";
}

// For the elf army, elf_aurasi is a name in the wave record and not a unit on the field: it enters
// as mizrakli_elf and its star feeds asi_elf_aurasi_yildizi. That value keeps the highest star
// seen, so the calls with 2, 1 and 3 leave it at 2, 2 and 3.
TEST(AsiElfAurasi, TheAuraUnitEntersAsASpearElfAndRaisesTheArmysAura)
{
    DalgaSahnesi s;
    s.aktif_asi_komutan_irki = "elf";
    s._asi_dalga_askerini_cikar("elf_aurasi", 1, 2);
    EXPECT_EQ(s.dizilim(), std::vector<std::string>{"mizrakli_elf@1-13*2"});
    EXPECT_EQ(s.askerler.back()->taraf, "portal");
    EXPECT_EQ(s.asi_elf_aurasi_yildizi, 2);
    s._asi_dalga_askerini_cikar("elf_aurasi", 2, 1);
    EXPECT_EQ(s.asi_elf_aurasi_yildizi, 2) << "a weaker aura unit never lowers it";
    EXPECT_EQ(s.askerler.back()->tur, "mizrakli_elf");
    // The cell is taken: nothing enters, yet the aura still rises.
    s._asi_dalga_askerini_cikar("elf_aurasi", 1, 3);
    EXPECT_EQ(s.askerler.size(), 2u);
    EXPECT_EQ(s.asi_elf_aurasi_yildizi, 3);

    // A second scene starts with its aura at 0, so the 0 expected below shows that the ork army
    // never touched it.
    DalgaSahnesi baska;
    baska.aktif_asi_komutan_irki = "ork";
    baska._asi_dalga_askerini_cikar("elf_aurasi", 1, 2);
    EXPECT_EQ(baska.dizilim(), std::vector<std::string>{"elf_aurasi@1-13*2"})
        << "other armies send kinds as they are";
    EXPECT_EQ(baska.asi_elf_aurasi_yildizi, 0);
}

// Runs the whole path: the loader fills the turn lists, the wave is built, queued and let in. The
// record still says elf_aurasi; the change to mizrakli_elf happens only when the unit enters.
TEST(AsiElfAurasi, AMountedArcherWaveOfARebelElfChapterBringsSpearElvesAndTheAura)
{
    DalgaSahnesi s;
    // Set before loading, and the loader has to leave it in place, because both the wave builder
    // and the spawn step read it later.
    s.aktif_asi_komutan_irki = "elf";
    ASSERT_TRUE(s._bolumu_yukle(47, "asi"));
    ASSERT_FALSE(s.atli_okcu_dalga_turlari.empty());
    // The turn is read from the loaded list, so the test does not depend on which turns the table
    // gives to this kind.
    const int tur = static_cast<int>(s.atli_okcu_dalga_turlari[0].as_int());
    const motor::Dictionary w = s._bot_dalgasi_olustur(tur, 3);
    EXPECT_EQ(w, dalga(tur, "elf_aurasi", "elf_aurasi", 1, 1, 3)) << "the atli_okcu column is the aura";
    s.bot_dalga_kuyrugu.push_back(w);
    s._bekleyen_bot_dalgasini_cikarmayi_dene();
    EXPECT_EQ(s.dizilim(), (std::vector<std::string>{"mizrakli_elf@1-13*1", "mizrakli_elf@2-13*1"}));
    EXPECT_EQ(s.asi_elf_aurasi_yildizi, 1);
    // The next loader clears it.
    ASSERT_TRUE(s._bolumu_yukle(47, "asi"));
    EXPECT_EQ(s.asi_elf_aurasi_yildizi, 0);
}

} // namespace
