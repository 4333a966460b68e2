// Necromancer and demon abilities through fast-mode turns: life steal, kill heal, ash burns, the sin bearer,
// the torment lord, the death rain, the dead shaman, the soul sucker and the terror lord.
#include "motor/rng.hpp"
#include "yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace yetenek_test {
namespace {

void oldur(YetenekSahnesi& s, const std::shared_ptr<Asker>& a)
{
    motor::Task<> t = s._askeri_oldur(a, "Test:");
    ASSERT_TRUE(t.done());
}

TEST(KorIblisi, LifeStealHealsAQuarterOfTheDamageDealtRoundedUpAndCappedAtTheTargetsHealth)
{
    struct Durum
    {
        int hedef_can, eksik, kazanc;
    };
    // A hit of 9: a quarter of 9 is 2.25, so 3; a target with 4 left counts 4, so 1; never past the maximum.
    const std::vector<Durum> durumlar = {{20, 10, 3}, {4, 10, 1}, {20, 2, 2}, {20, 0, 0}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto iblis = s.koy("kor_iblisi", "kale", 1, 3);
        iblis->hasar = 9;
        iblis->can = iblis->max_can - d.eksik;
        s.kukla("portal", 1, 4, d.hedef_can);
        s.tur_oyna();
        EXPECT_EQ(iblis->can, iblis->max_can - d.eksik + d.kazanc) << d.hedef_can << "/" << d.eksik;
        EXPECT_EQ(s.rapor("kale:kor_iblisi", "iyilesme"), d.kazanc);
    }
}

TEST(KanPencesi, AKillHealsAShareOfTheMaximumByStarNeverPastIt)
{
    struct Durum
    {
        int yildiz, max_can, eksik, kazanc;
    };
    const std::vector<Durum> durumlar = {
        {1, 100, 50, 10}, {2, 125, 50, 19}, {3, 100, 50, 20}, {2, 125, 5, 5}, {2, 125, 0, 0},
    };
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto pence = s.koy("kan_pencesi", "kale", 1, 3, d.yildiz);
        pence->max_can = d.max_can;
        pence->can = d.max_can - d.eksik;
        s.kukla("portal", 1, 4, 1);
        s.tur_oyna();
        EXPECT_EQ(pence->can, d.max_can - d.eksik + d.kazanc) << d.yildiz << "/" << d.eksik;
        EXPECT_EQ(s.rapor("kale:kan_pencesi", "iyilesme"), d.kazanc);
    }
    // A hit that leaves the target standing heals nothing.
    YetenekSahnesi s;
    auto pence = s.koy("kan_pencesi", "kale", 1, 3);
    pence->can = 10;
    s.kukla("portal", 1, 4);
    s.tur_oyna();
    EXPECT_EQ(pence->can, 10);
}

TEST(KulAticisi, ABurnGrowsInThreeStagesAndTicksInBothHalvesOfATurn)
{
    for (int yildiz = 1; yildiz <= 3; ++yildiz) {
        const int b = std::array{3, 5, 8}[yildiz - 1];
        YetenekSahnesi s;
        auto atici = s.koy("kul_aticisi", "kale", 1, 3, yildiz);
        auto hedef = s.kukla("portal", 1, 4, 1000, 1000); // its hits deal 1
        s.tur_oyna();
        // The hit, then the tick in the player's half (b) and in the enemy's (2b).
        EXPECT_EQ(hedef->can, 1000 - 1 - 3 * b) << yildiz;
        atici->menzil = 0;
        s.tur_oyna();
        EXPECT_EQ(hedef->can, 1000 - 1 - 9 * b) << yildiz;
        s.tur_oyna();
        EXPECT_EQ(hedef->can, 1000 - 1 - 15 * b) << yildiz;
        // Reported whole, as the thrower's side's ash throwers' damage.
        EXPECT_EQ(s.rapor("kale:kul_aticisi", "verilen"), 1 + 15 * b) << yildiz;
        EXPECT_EQ(s.rapor("portal:azap", "alinan"), 1 + 15 * b) << yildiz;
    }
}

TEST(KulAticisi, EachThrowerBurnsOnceAndItsBurnsEndWhenItDies)
{
    YetenekSahnesi s;
    auto birinci = s.koy("kul_aticisi", "kale", 1, 3);
    auto ikinci = s.koy("kul_aticisi", "kale", 1, 2);
    auto hedef = s.kukla("portal", 1, 4, 1000, 1000);
    auto oteki = s.kukla("portal", 1, 5, 1000, 1000);
    s.tur_oyna();
    ASSERT_EQ(hedef->kul_yaniklari.size(), 2u);
    EXPECT_EQ(hedef->kul_yaniklari[0].kademe, 2);
    // Hit again: no new burn, and the stage goes on instead of starting over.
    s.tur_oyna();
    ASSERT_EQ(hedef->kul_yaniklari.size(), 2u);
    EXPECT_EQ(hedef->kul_yaniklari[0].kademe, 3);
    EXPECT_EQ(hedef->kul_yaniklari[1].kademe, 3);
    // Only the unit struck burns.
    EXPECT_TRUE(oteki->kul_yaniklari.empty());

    oldur(s, birinci);
    ASSERT_EQ(hedef->kul_yaniklari.size(), 1u);
    EXPECT_EQ(hedef->kul_yaniklari[0].kaynak, ikinci->kul_kaynak_kimligi);
    oldur(s, ikinci);
    EXPECT_TRUE(hedef->kul_yaniklari.empty());
    const int can = hedef->can;
    s.tur_oyna();
    EXPECT_EQ(hedef->can, can);
}

TEST(KulAticisi, ABurnWhoseThrowerIsNoLongerAliveEndsAtItsNextTick)
{
    YetenekSahnesi s;
    auto atici = s.koy("kul_aticisi", "kale", 1, 3);
    auto hedef = s.kukla("portal", 1, 4, 1000, 1000);
    s.tur_oyna();
    atici->menzil = 0;
    atici->can = 0; // beyond its health, not yet through the death
    const int can = hedef->can;
    s.tur_oyna();
    EXPECT_EQ(hedef->can, can);
    EXPECT_TRUE(hedef->kul_yaniklari.empty());
}

TEST(GunahTasiyicisi, EveryDeathOfEitherSideStrengthensEverySinBearerOnce)
{
    struct Durum
    {
        int yildiz, can, hasar; // per death
    };
    const std::vector<Durum> durumlar = {{1, 8, 1}, {2, 14, 2}, {3, 22, 3}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto bizim = s.koy("gunah_tasiyicisi", "kale", 2, 2, d.yildiz);
        auto onlarin = s.koy("gunah_tasiyicisi", "portal", 2, 12, d.yildiz);
        const int max_can = bizim->max_can, can = bizim->can, hasar = bizim->hasar;
        s.koy("ork_milisi", "kale", 1, 3);
        s.koy("ork_milisi", "kale", 2, 5);
        s.kukla("portal", 1, 4, 1);
        s.kukla("portal", 2, 6, 1);
        // Two deaths in the player's half.
        s.tur_oyna();
        for (const auto& g : {bizim, onlarin}) {
            EXPECT_EQ(g->max_can, max_can + 2 * d.can) << d.yildiz;
            EXPECT_EQ(g->can, can + 2 * d.can) << d.yildiz;
            EXPECT_EQ(g->hasar, hasar + 2 * d.hasar) << d.yildiz;
        }
        // A dying bearer gains nothing from its own death; the one left gains from it.
        oldur(s, onlarin);
        EXPECT_EQ(onlarin->hasar, hasar + 2 * d.hasar);
        EXPECT_EQ(bizim->hasar, hasar + 3 * d.hasar);
        // A death is counted once however often the routine is called.
        oldur(s, onlarin);
        EXPECT_EQ(bizim->hasar, hasar + 3 * d.hasar);
    }
}

TEST(AzapLordu, EveryFifthCountedTurnTheLordRaisesAndHealsEveryDemonOfItsSide)
{
    struct Durum
    {
        int yildiz, hasar;
        double pay;
    };
    const std::vector<Durum> durumlar = {{1, 2, 0.10}, {2, 3, 0.15}, {3, 5, 0.20}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto lord = s.koy("azap_lordu", "kale", 1, 2, d.yildiz);
        auto iblis = s.koy("kor_iblisi", "kale", 2, 2, 2);
        auto milis = s.koy("ork_milisi", "kale", 1, 5);
        auto dusman = s.koy("kor_iblisi", "portal", 2, 12);
        const int lord_hasar = lord->hasar, iblis_hasar = iblis->hasar;
        s.tur_oyna(4);
        EXPECT_EQ(iblis->hasar, iblis_hasar);
        lord->can = lord->max_can - 1;
        iblis->can = 1;
        milis->can = 1;
        const int iblis_kazanci = static_cast<int>(std::ceil(iblis->max_can * d.pay));
        s.tur_oyna();
        EXPECT_EQ(lord->hasar, lord_hasar + d.hasar) << d.yildiz;
        EXPECT_EQ(iblis->hasar, iblis_hasar + d.hasar) << d.yildiz;
        EXPECT_EQ(lord->can, lord->max_can) << d.yildiz;
        EXPECT_EQ(iblis->can, 1 + iblis_kazanci) << d.yildiz;
        EXPECT_EQ(milis->can, 1);
        EXPECT_EQ(dusman->can, dusman->max_can);
        // The lord is the report's healer.
        EXPECT_EQ(s.rapor("kale:azap_lordu", "iyilesme"), 1 + iblis_kazanci) << d.yildiz;
        // The next order comes on the tenth counted turn.
        s.tur_oyna(4);
        EXPECT_EQ(iblis->hasar, iblis_hasar + d.hasar);
        s.tur_oyna();
        EXPECT_EQ(iblis->hasar, iblis_hasar + 2 * d.hasar);
    }
}

TEST(IskeletOkcu, DeathsChargeTheRainThatFallsOnEveryEnemyAtTheStartOfTheSidesPass)
{
    YetenekSahnesi s;
    s.koy("iskelet_okcu", "kale", 1, 1, 2);
    s.koy("iskelet_okcu", "kale", 2, 1, 1);
    auto d1 = s.kukla("portal", 1, 11);
    auto d2 = s.kukla("portal", 2, 12);
    auto dost = s.kukla("kale", 2, 6);
    // Three deaths of either side since the last pass; the enemy side has no archer and counts nothing.
    for (int konum : {8, 9, 10})
        oldur(s, s.kukla(konum == 8 ? "kale" : "portal", 1, konum));
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("kale"), 3);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("portal"), 0);
    s.tur_oyna();
    // Three charges at the best archer's 4.
    EXPECT_EQ(d1->can, 1000 - 12);
    EXPECT_EQ(d2->can, 1000 - 12);
    EXPECT_EQ(dost->can, 1000);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("kale"), 0);
    EXPECT_EQ(s.rapor("kale:iskelet_okcu", "verilen"), 24);
}

TEST(IskeletOkcu, TheRainsOwnDeathsChargeNothingAndTheRainGoesOnPastThem)
{
    YetenekSahnesi s;
    s.koy("iskelet_okcu", "kale", 1, 1, 3);
    auto onlarin = s.koy("iskelet_okcu", "portal", 2, 13);
    onlarin->can = onlarin->max_can = 1000;
    auto zayif = s.kukla("portal", 1, 11, 20);
    auto guclu = s.kukla("portal", 1, 12);
    s.nekromansir_olum_sayaclari.set("kale", 4);
    s.tur_oyna();
    EXPECT_TRUE(zayif->oluyor);
    EXPECT_EQ(guclu->can, 1000 - 28);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("kale"), 0);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("portal"), 0);
    EXPECT_FALSE(s.nekromansir_olum_yagmuru_isleniyor);
    // An ordinary death afterwards charges both sides.
    oldur(s, guclu);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("kale"), 1);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("portal"), 1);
}

TEST(IskeletOkcu, ChargesOfASideWithoutAnArcherWaitForOne)
{
    YetenekSahnesi s;
    auto dusman = s.kukla("portal", 1, 11);
    s.nekromansir_olum_sayaclari.set("kale", 2);
    s.tur_oyna();
    EXPECT_EQ(dusman->can, 1000);
    EXPECT_EQ(s.nekromansir_olum_sayaclari.get_int("kale"), 2);
    s.koy("iskelet_okcu", "kale", 1, 1, 1);
    s.tur_oyna();
    EXPECT_EQ(dusman->can, 1000 - 4);
}

TEST(OluSaman, GivesHealthToTheWeakestAndDamageToTheWeakestHitterOfItsSideInItsLane)
{
    struct Durum
    {
        int yildiz, can, hasar;
    };
    const std::vector<Durum> durumlar = {{1, 5, 2}, {2, 7, 3}, {3, 10, 5}};
    for (const Durum& d : durumlar) {
        // Alone in its lane it gives both gifts to itself.
        YetenekSahnesi s;
        auto saman = s.koy("olu_saman", "kale", 1, 2, d.yildiz);
        auto baska_serit = s.kukla("kale", 2, 2, 1);
        const int max_can = saman->max_can, hasar = saman->hasar;
        s.tur_oyna();
        EXPECT_EQ(saman->max_can, max_can + d.can) << d.yildiz;
        EXPECT_EQ(saman->can, max_can + d.can) << d.yildiz;
        EXPECT_EQ(saman->hasar, hasar + d.hasar) << d.yildiz;
        EXPECT_EQ(baska_serit->can, 1);
    }
    YetenekSahnesi s;
    auto saman = s.koy("olu_saman", "kale", 1, 2);
    auto zayif1 = s.kukla("kale", 1, 4, 30);
    auto zayif2 = s.kukla("kale", 1, 5, 30);
    zayif2->hasar = 1;
    auto dusman = s.kukla("portal", 1, 12, 1);
    dusman->hasar = 0;
    s.tur_oyna();
    EXPECT_EQ(zayif1->can, 35); // the first of two equally weak
    EXPECT_EQ(zayif2->can, 30);
    EXPECT_EQ(zayif2->hasar, 3);
    EXPECT_EQ(saman->can, saman->max_can);
    EXPECT_EQ(dusman->hasar, 0);
}

TEST(RuhEmici, DrainsEveryOtherUnitOfItsLaneHealsAndStrikesTheNearestEnemy)
{
    YetenekSahnesi s;
    auto emici = s.koy("ruh_emici", "kale", 1, 5, 3);
    auto dost = s.kukla("kale", 1, 3, 2);
    auto dusman = s.kukla("portal", 1, 9, 20);
    auto baska_serit = s.kukla("portal", 2, 5);
    emici->can = emici->max_can - 20;
    s.tur_oyna();
    // 2 from the ally (which dies) and 5 from the enemy; 7 healed; 7 more to the nearest enemy, the same one.
    EXPECT_TRUE(dost->oluyor);
    EXPECT_EQ(dusman->can, 20 - 5 - 7);
    EXPECT_EQ(baska_serit->can, 1000);
    EXPECT_EQ(emici->can, emici->max_can - 13);
    EXPECT_EQ(s.rapor("kale:ruh_emici", "iyilesme"), 7);
    EXPECT_EQ(s.rapor("kale:ruh_emici", "verilen"), 14);

    // The drain by star: 1, 3, 5; the nearest enemy is in the own lane before any other.
    for (int yildiz = 1; yildiz <= 3; ++yildiz) {
        YetenekSahnesi b;
        auto e = b.koy("ruh_emici", "kale", 1, 5, yildiz);
        auto serit = b.kukla("portal", 1, 12);
        auto yakin_ama_yanda = b.kukla("portal", 2, 5);
        b.tur_oyna();
        const int cekilen = std::array{1, 3, 5}[yildiz - 1];
        EXPECT_EQ(serit->can, 1000 - 2 * cekilen) << yildiz;
        EXPECT_EQ(yakin_ama_yanda->can, 1000) << yildiz;
        EXPECT_EQ(e->can, e->max_can);
    }
}

// Terror: which ally each terrified enemy strikes, from a generator seeded like the battle's source.
std::map<Asker*, int> dehset_kayiplari(YetenekSahnesi& s, motor::Rng& kaynak, std::uint64_t tohum)
{
    auto lord = s.koy("dehset_lordu", "kale", 2, 1);
    std::vector<std::shared_ptr<Asker>> dusmanlar;
    for (int i = 0; i < 3; ++i) {
        dusmanlar.push_back(s.kukla("portal", 1, 9 + i));
        dusmanlar.back()->hasar = std::array{100, 10, 1}[i];
    }
    lord->ozel_tur_sayaci = 9;
    kaynak.seed(tohum);
    s.tur_oyna();
    std::map<Asker*, int> kayip;
    for (const auto& d : dusmanlar)
        kayip[d.get()] = 1000 - d->can;
    return kayip;
}

TEST(DehsetLordu, OnItsTenthTurnEveryEnemyStrikesARandomAllyDrawnFromTheBattlesSource)
{
    for (bool duello : {false, true}) {
        for (std::uint64_t tohum : {1u, 7u, 2024u}) {
            YetenekSahnesi s;
            s.kale_duello_modu = duello;
            motor::Rng& kaynak = duello ? s.kale_duello_rng : motor::game_rng();
            motor::game_rng().seed(99);
            const std::map<Asker*, int> kayip = dehset_kayiplari(s, kaynak, tohum);
            // The same draws by hand: each enemy in turn picks among the other two, in list order.
            motor::Rng el(tohum);
            std::vector<Asker*> sira;
            for (const auto& [a, k] : kayip)
                sira.push_back(a);
            std::sort(sira.begin(), sira.end(), [&](Asker* x, Asker* y) { return x->konum < y->konum; });
            std::map<Asker*, int> beklenen;
            for (Asker* a : sira) {
                std::vector<Asker*> dostlar;
                for (Asker* b : sira)
                    if (b != a)
                        dostlar.push_back(b);
                beklenen[dostlar[el.randi() % dostlar.size()]] += a->hasar;
            }
            for (Asker* a : sira)
                EXPECT_EQ(kayip.at(a), beklenen[a]) << duello << "/" << tohum;
            EXPECT_EQ(sira[0]->dehset_turu, 0);
            // A duel's draws never touch the game-wide source.
            if (duello) {
                EXPECT_EQ(motor::game_rng().randi(), motor::Rng(99).randi());
            }
        }
    }
}

TEST(DehsetLordu, ATerrifiedUnitWithoutAlliesLosesItsAction)
{
    YetenekSahnesi s;
    auto lord = s.koy("dehset_lordu", "kale", 2, 1);
    auto yalniz = s.koy("azap", "portal", 1, 8);
    auto hedef = s.kukla("kale", 1, 7);
    lord->ozel_tur_sayaci = 9;
    s.tur_oyna();
    EXPECT_EQ(hedef->can, 1000);
    EXPECT_EQ(yalniz->dehset_turu, 0);
    s.tur_oyna();
    EXPECT_EQ(hedef->can, 1000 - yalniz->hasar);
}

} // namespace
} // namespace yetenek_test
