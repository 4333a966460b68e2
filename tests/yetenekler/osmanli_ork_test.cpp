// Osmanli, orc and raid abilities through fast-mode turns: fear and lock in the turn's order, the volley,
// the slap, the triple strike, the rally, the three-star specials and the French riders' chaos.
#include "motor/console.hpp"
#include "yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace yetenek_test {
namespace {

// Fear and the lock are both set at the start, so the counters left after two turns show which is
// consumed first. The neighbouring enemy's untouched health shows that fear also takes away the
// ordinary attack.
TEST(Korku, AFrightenedUnitLosesItsTurnsAfterTheArmouredOrcsAndTheLordsCountersMoved)
{
    // The turn runs the armoured orc's count and the lords' specials before the fear check, so those counts
    // go on under fear; the specials after it do not.
    YetenekSahnesi s;
    auto ork = s.koy("zirhli_ork", "kale", 1, 3);
    auto lord = s.koy("azap_lordu", "kale", 1, 5);
    auto atli = s.koy("atli_ork", "kale", 2, 3);
    auto hedef = s.kukla("portal", 2, 4);
    for (const auto& a : {ork, lord, atli}) {
        a->korku_turu = 2;
        a->hareket_kilit_turu = 1;
    }
    s.tur_oyna(2);
    EXPECT_EQ(ork->zirhli_tur_sayaci, 2);
    EXPECT_EQ(lord->ozel_tur_sayaci, 2);
    EXPECT_EQ(atli->ozel_tur_sayaci, 0);
    EXPECT_EQ(hedef->can, 1000); // no action either
    for (const auto& a : {ork, lord, atli}) {
        EXPECT_EQ(a->korku_turu, 0);
        EXPECT_EQ(a->hareket_kilit_turu, 1); // the lock is not counted down while frightened
    }
    // With fear spent, the third turn makes the rider's first count and uses up its lock. The lock
    // of 1 is still in force on that turn, yet the enemy one cell ahead is hit, since a lock bars
    // walking and not fighting.
    s.tur_oyna();
    EXPECT_EQ(atli->ozel_tur_sayaci, 1);
    EXPECT_EQ(atli->hareket_kilit_turu, 0);
    EXPECT_LT(hedef->can, 1000);
}

TEST(Korku, AMovementLockedUnitFightsSoldiersButNeitherWalksNorStrikesTheBuilding)
{
    YetenekSahnesi s;
    // This unit stands at the portal's end of lane 1 with no soldier to fight, so the building is
    // its only possible target. A lock of 1 costs it exactly one strike: the portal keeps 50 after
    // the first turn and loses one hit on the second.
    auto kapida = s.koy("ork_milisi", "kale", 1, 13, 1, 1);
    kapida->hareket_kilit_turu = 1;
    auto yuruyen = s.koy("ork_milisi", "kale", 2, 3, 1, 1);
    yuruyen->hareket_kilit_turu = 1;
    auto dusman = s.kukla("portal", 2, 4);
    s.tur_oyna();
    EXPECT_EQ(s.osmanli_portal_cani, 50);
    EXPECT_EQ(yuruyen->konum, 3);
    EXPECT_EQ(dusman->can, 1000 - yuruyen->hasar);
    // Free again: the building is struck.
    s.tur_oyna();
    EXPECT_EQ(s.osmanli_portal_cani, 50 - kapida->hasar);
}

TEST(AtliOkcu, TheVolleyHitsTheThreeNearestEnemiesInRangeOnEveryThirdCountedTurn)
{
    // One layout per row; vuruldu runs parallel to dusmanlar and marks which of them the volley
    // must hit.
    struct Durum
    {
        const char* ad;
        int yildiz;
        std::vector<std::pair<int, int>> dusmanlar; // lane, cell; the archer stands in lane 1, cell 6
        std::vector<bool> vuruldu;
    };
    // Distance counts cells along the lane and adds nothing for a change of lane. From cell 6, {2,
    // 9} is 3 away and within range 3, while {2, 10} is 4 away and needs the 3-star range. In the
    // last row {2, 6} and {2, 7} come first, then {1, 4} and {2, 8} tie at 2 and the own lane
    // wins.
    const std::vector<Durum> durumlar = {
        {"1 star, range 3", 1, {{2, 6}, {2, 9}, {2, 10}}, {true, true, false}},
        {"3 stars, range 4", 3, {{2, 6}, {2, 9}, {2, 10}}, {true, true, true}},
        // Nearest first; at equal distance the archer's own lane (behind it here) before another lane.
        {"2 stars, only three", 2, {{2, 8}, {1, 4}, {2, 7}, {2, 6}}, {false, true, true, true}},
    };
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto okcu = s.koy("atli_okcu", "kale", 1, 6, d.yildiz);
        okcu->hasar = 30;
        std::vector<std::shared_ptr<Asker>> dusmanlar;
        for (auto [slot, konum] : d.dusmanlar)
            dusmanlar.push_back(s.kukla("portal", slot, konum));
        dusmanlar[0]->zirh = 200; // armour past the damage: still 1
        // No enemy stands ahead of the archer in its own lane, so its ordinary attacks leave them
        // all at 1000 and any loss on the third turn comes from the volley.
        s.tur_oyna(2);
        for (const auto& a : dusmanlar)
            EXPECT_EQ(a->can, 1000) << d.ad;
        s.tur_oyna();
        for (std::size_t i = 0; i < dusmanlar.size(); ++i) {
            // Damage is 30 less armour, with a floor of 1: the first enemy, at armour 200, ends at
            // 999 and the others at 970. Enemies the volley passes over stay at 1000, armoured or
            // not.
            const int beklenen = !d.vuruldu[i] ? 1000 : (i == 0 ? 999 : 970);
            EXPECT_EQ(dusmanlar[i]->can, beklenen) << d.ad << " #" << i;
        }
    }
}

TEST(AtliOkcu, WithNobodyInRangeOnItsThirdTurnTheArcherActsAsUsualAndTriesAgainOnItsSixth)
{
    YetenekSahnesi s;
    auto okcu = s.koy("atli_okcu", "kale", 1, 2);
    auto uzak = s.kukla("portal", 2, 9);
    s.tur_oyna(3);
    // The count runs on past a missed volley instead of waiting at three. An enemy that comes
    // within range on turns four and five is therefore left alone until turn six.
    EXPECT_EQ(okcu->ozel_tur_sayaci, 3);
    EXPECT_EQ(uzak->can, 1000);
    uzak->konum = 4;
    s.tur_oyna(2);
    EXPECT_EQ(uzak->can, 1000);
    s.tur_oyna();
    EXPECT_EQ(uzak->can, 1000 - okcu->hasar);
}

TEST(Tokatci, TheSlapKillsAtOrBelowItsThresholdAndOtherwiseLeavesAQuarter)
{
    struct Durum
    {
        int yildiz, can, kalan; // kalan 0: killed
    };
    // The threshold is 200, 300 or 400 by star and is inclusive: 200 dies, 201 survives. A
    // survivor keeps a quarter without the fraction, so 201 leaves 50 and 301 leaves 75.
    const std::vector<Durum> durumlar = {
        {1, 200, 0}, {1, 201, 50}, {2, 300, 0}, {2, 301, 75}, {3, 400, 0}, {3, 1000, 250},
    };
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto tokatci = s.koy("tokatci", "portal", 1, 8, d.yildiz);
        // Armour of 500 would swallow an ordinary hit, so these results also show that the slap
        // ignores armour.
        auto hedef = s.kukla("kale", 1, 7, d.can, 500);
        hedef->karsi_saldiri = 4;
        // The slap falls on the seventh counted turn; starting at 6 makes the next turn that one.
        tokatci->ozel_tur_sayaci = 6;
        s.tur_oyna();
        if (d.kalan == 0) {
            EXPECT_TRUE(hedef->oluyor) << d.yildiz << "/" << d.can;
        } else {
            EXPECT_EQ(hedef->can, d.kalan) << d.yildiz << "/" << d.can;
            // The target answers the slap as a counter-attack.
            EXPECT_EQ(tokatci->can, tokatci->max_can - 4);
        }
    }
}

TEST(AtliOrk, TheTripleStrikeGoesOnAfterAKillAndEndsTheTurnWhenNobodyIsLeftInReach)
{
    YetenekSahnesi s;
    auto atli = s.koy("atli_ork", "kale", 1, 3, 1, 2);
    auto zayif = s.kukla("portal", 1, 4, 1);
    auto uzak = s.kukla("portal", 1, 6);
    // The triple strike comes on the fourth counted turn, so a count of 3 brings it on at once.
    atli->ozel_tur_sayaci = 3;
    s.tur_oyna();
    EXPECT_TRUE(zayif->oluyor);
    EXPECT_EQ(uzak->can, 1000);
    EXPECT_EQ(atli->konum, 3); // the turn was over: it did not walk

    // Three hits in a row on a sturdy target, each answered by its counter-attack.
    YetenekSahnesi b;
    auto atli2 = b.koy("atli_ork", "kale", 1, 3);
    auto saglam = b.kukla("portal", 1, 4, 1000, 10);
    saglam->karsi_saldiri = 2;
    atli2->ozel_tur_sayaci = 3;
    b.tur_oyna();
    // Armour is taken off each of the three hits separately, not once from their sum, and each hit
    // draws its own counter-attack of 2.
    EXPECT_EQ(saglam->can, 1000 - 3 * (atli2->hasar - 10));
    EXPECT_EQ(atli2->can, atli2->max_can - 3 * 2);
}

TEST(TecrubeliOrk, TwoVeteransOnTheirFourthTurnRaiseTheirWholeSideByTen)
{
    YetenekSahnesi s;
    auto v1 = s.koy("tecrubeli_ork", "kale", 1, 2);
    auto v2 = s.koy("tecrubeli_ork", "kale", 2, 2);
    auto milis = s.koy("ork_milisi", "kale", 1, 5);
    auto dusman = s.kukla("portal", 2, 10);
    const int h1 = v1->hasar, hm = milis->hasar, hd = dusman->hasar;
    s.tur_oyna(3);
    EXPECT_EQ(milis->hasar, hm);
    s.tur_oyna();
    // Both veterans reach their fourth turn together, yet the rise is 10 in total and not 10 from
    // each. They share type and star, so h1 serves as the starting damage for both.
    EXPECT_EQ(v1->hasar, h1 + 10);
    EXPECT_EQ(v2->hasar, h1 + 10);
    EXPECT_EQ(milis->hasar, hm + 10);
    EXPECT_EQ(dusman->hasar, hd);
}

TEST(UcYildiz, TheThreeStarAzapHealsFifteenOnItsFifthTurnAndNothingAtFullHealth)
{
    struct Durum
    {
        int yildiz, eksik, kazanc;
    };
    // The heal is 15 but stops at the maximum: 20 missing gains 15, 10 missing gains 10. The
    // 2-star row shows that lower stars lack it.
    const std::vector<Durum> durumlar = {{3, 20, 15}, {3, 10, 10}, {3, 0, 0}, {2, 20, 0}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto azap = s.koy("azap", "portal", 1, 8, d.yildiz);
        s.tur_oyna(4);
        // Health is set after the fourth turn so that the fifth alone accounts for the change.
        azap->can = azap->max_can - d.eksik;
        s.tur_oyna();
        EXPECT_EQ(azap->can, azap->max_can - d.eksik + d.kazanc) << d.yildiz << "/" << d.eksik;
        // Unlike the healing above it, which changes the unit's health, the report gets no entry
        // for this self-heal.
        EXPECT_EQ(s.rapor("portal:azap", "iyilesme"), 0);
    }
}

TEST(UcYildiz, TheThreeStarArcherShootsASecondArrowOnItsFourthTurnUnlessTheFirstKilled)
{
    struct Durum
    {
        int yildiz, hedef_can, kalan;
    };
    // The 3-star archer deals 7 an arrow.
    const std::vector<Durum> durumlar = {{3, 100, 86}, {3, 7, -1}, {2, 100, 94}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto okcu = s.koy("okcu", "portal", 1, 8, d.yildiz);
        auto hedef = s.kukla("kale", 1, 7);
        s.tur_oyna(3);
        // The first three turns' ordinary arrows have already landed, so health is reset here to
        // measure the fourth turn by itself.
        hedef->can = d.hedef_can;
        s.tur_oyna();
        if (d.kalan < 0)
            EXPECT_TRUE(hedef->oluyor);
        else
            EXPECT_EQ(hedef->can, d.kalan) << d.yildiz;
        // The count moves for the 3-star archer even when the first arrow kills; at 2 stars it
        // stays at 0.
        EXPECT_EQ(okcu->ozel_tur_sayaci, d.yildiz == 3 ? 4 : 0);
    }
}

TEST(UcYildiz, TheThreeStarOrcArcherGainsOneDamageAtTheEndOfEveryThirdTurn)
{
    // No enemy is placed, so the gain depends on turns passed and not on hits landed.
    YetenekSahnesi s;
    auto okcu = s.koy("ork_okcu", "kale", 1, 2, 3);
    auto iki = s.koy("ork_okcu", "kale", 2, 2, 2);
    const int h3 = okcu->hasar, h2 = iki->hasar;
    s.tur_oyna(2);
    EXPECT_EQ(okcu->hasar, h3);
    s.tur_oyna();
    EXPECT_EQ(okcu->hasar, h3 + 1);
    s.tur_oyna(3);
    EXPECT_EQ(okcu->hasar, h3 + 2);
    EXPECT_EQ(iki->hasar, h2);
}

TEST(UcYildiz, TheThreeStarMilitiaStrikesOneAndTwoCellsAheadInLanesOneAndTwoOnly)
{
    struct Durum
    {
        const char* ad;
        int milis_serit;
        std::vector<std::pair<int, int>> dusmanlar;
        std::vector<bool> vuruldu;
    };
    // The militia stands at cell 5, so cells 6 and 7 are struck and 8 is out of reach. From lane 3
    // the strike still falls on lanes 1 and 2, and the enemy at {3, 6}, right in front of it, is
    // spared because the strike takes the place of the ordinary attack.
    const std::vector<Durum> durumlar = {
        {"lanes 1 and 2, one and two ahead", 1, {{1, 6}, {1, 7}, {2, 6}, {2, 7}, {1, 8}, {3, 6}},
         {true, true, true, true, false, false}},
        {"from lane 3 of four", 3, {{1, 6}, {2, 7}, {3, 6}}, {true, true, false}},
    };
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        s.aktif_savas_slot_sayisi = 4;
        auto milis = s.koy("ork_milisi", "kale", d.milis_serit, 5, 3);
        milis->ozel_tur_sayaci = 3;
        std::vector<std::shared_ptr<Asker>> dusmanlar;
        for (auto [slot, konum] : d.dusmanlar)
            dusmanlar.push_back(s.kukla("portal", slot, konum));
        for (const auto& a : dusmanlar)
            a->karsi_saldiri = 5;
        s.tur_oyna();
        for (std::size_t i = 0; i < dusmanlar.size(); ++i)
            EXPECT_EQ(dusmanlar[i]->can, d.vuruldu[i] ? 1000 - milis->hasar : 1000) << d.ad << " #" << i;
        // No counter-attack follows the area strike.
        EXPECT_EQ(milis->can, milis->max_can) << d.ad;
    }

    // Nobody there: it acts as usual (here it walks).
    YetenekSahnesi b;
    // The only enemy is in lane 3, outside the struck cells. An empty area strike does not use up
    // the turn, so the militia steps from 5 to 6.
    auto milis = b.koy("ork_milisi", "kale", 3, 5, 3, 1);
    b.aktif_savas_slot_sayisi = 4;
    milis->ozel_tur_sayaci = 3;
    b.kukla("portal", 3, 10);
    b.tur_oyna();
    EXPECT_EQ(milis->konum, 6);
}

TEST(FransizAtlisi, TwoRidersSideBySideHitEveryEnemyOfTheirLaneEachEnemyHalfWhateverItsArmour)
{
    struct Durum
    {
        const char* ad;
        std::vector<int> atlilar;
        int kayip;
    };
    // The loss is per turn and per pair, not per rider: two adjacent riders with chaos 9 cost 9 a
    // turn, so 18 over the two turns played.
    const std::vector<Durum> durumlar = {
        {"side by side", {5, 6}, 9}, {"a cell apart", {5, 7}, 0}, {"alone", {6}, 0}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        for (int konum : d.atlilar) {
            auto atli = s.koy("fransiz_atlisi", "portal", 1, konum);
            atli->kaos_hasar = 9;
            // With no reach the riders cannot attack normally, which leaves chaos as the source of
            // any loss.
            atli->menzil = 0;
        }
        auto zirhli = s.kukla("kale", 1, 2, 1000, 500);
        auto oteki_serit = s.kukla("kale", 2, 2);
        s.tur_oyna(2);
        EXPECT_EQ(zirhli->can, 1000 - 2 * d.kayip) << d.ad;
        EXPECT_EQ(oteki_serit->can, 1000) << d.ad;
        // Chaos leaves no line in the report.
        EXPECT_EQ(s.rapor("kale:azap", "alinan"), 0) << d.ad;
    }
}

} // namespace
} // namespace yetenek_test
