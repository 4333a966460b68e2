// The monthly castle raid: its loader and title, the waves by raid kind on odd turns only, the win after turn
// 15 with an empty queue and no raider left, the untouchable gate, the stage cap, the booking of the result
// into the world, and the vikings' rage.
#include "boss_baskin_sahnesi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace modlar_test {
namespace {

// Each row loads the raid on top of a finished map-boss battle, so a field the loader forgets to
// reset shows up as a leftover of that battle.
TEST(KaleBaskiniYukleme, TheRaidIsATwoLaneBattleAgainstAGateThatOutlastsIt)
{
    struct Durum
    {
        const char* tur;
        int seviye, beklenen_seviye;
        const char* baslik;
    };
    // The stage is held between 1 and 10: 12 loads as 10 and 0 as 1, and the title shows the held
    // value. A kind the loader doesn't know still loads and keeps its name in
    // aktif_kale_baskini_turu; only its title falls back to the unknown-raid text.
    const std::vector<Durum> durumlar = {
        {"ingiliz", 4, 4, "KALE BASKINI: İNGILIZ OKÇULARI - SEVİYE 4"},
        {"fransiz", 12, 10, "KALE BASKINI: FRANSIZ ATLILARI - SEVİYE 10"},
        {"viking", 0, 1, "KALE BASKINI: VIKING SAVAŞÇILARI - SEVİYE 1"},
        {"karma", 10, 10, "KALE BASKINI: KARMA BASKIN - SEVİYE 10"},
        {"korsan", 2, 2, "KALE BASKINI: BILINMEYEN BASKIN - SEVİYE 2"},
    };
    for (const Durum& d : durumlar) {
        BossBaskinSahnesi s;
        s._harita_boss_savasini_yukle("kizilkan_aslan");
        s.oyun_bitti = true;
        // Whatever the map-boss load recorded is dropped here, so the check for empty calls at the
        // end of the loop speaks for the raid loader alone.
        s.cagrilar.clear();
        s._kale_baskini_savasini_yukle(d.tur, d.seviye);
        EXPECT_EQ(s.baslik(), d.baslik);
        EXPECT_EQ(s.aktif_kale_baskini_seviyesi, d.beklenen_seviye) << d.tur;
        EXPECT_EQ(s.aktif_kale_baskini_turu, d.tur);
        EXPECT_TRUE(s.kale_baskini_aktif);
        EXPECT_FALSE(s.harita_bossu_aktif);
        EXPECT_EQ(s.aktif_harita_boss_turu, "");
        EXPECT_EQ(s.aktif_savas_slot_sayisi, 2);
        EXPECT_FALSE(s.oyun_bitti);
        EXPECT_TRUE(s.askerler.empty());
        EXPECT_EQ(s.ork_kale_cani, 50);
        EXPECT_EQ(s.osmanli_portal_cani, 999999);
        EXPECT_EQ(s.toplam_bot_dalga_turu, 15);
        EXPECT_EQ(s.aktif_dalga_turlari, (motor::Array{1, 3, 5, 7, 9, 11, 13, 15}));
        EXPECT_TRUE(s.cagrilar.empty()) << "a raid takes no daily right";
    }
    // The battle's wave list is a copy: changing it leaves the raid's own turns alone.
    BossBaskinSahnesi s;
    s._kale_baskini_savasini_yukle("ingiliz");
    s.aktif_dalga_turlari.push_back(2);
    EXPECT_EQ(s.kale_baskini_dalga_turlari.size(), 8u);
}

// The wave builder needs nothing but the raid kind, so the kind is set directly and no battle is
// loaded.
TEST(KaleBaskiniDalgalari, EachRaidKindBringsItsPairAtStarOneAndTheMixedRaidChangesItsPairByTurn)
{
    struct Durum
    {
        const char* tur;
        int dalga_turu;
        const char* ust;
        const char* alt;
    };
    // The mixed raid's rows sit on both sides of its changes: turns 1 and 5 share a pair, 7 and 11
    // the next, and 13 has the third. An unknown kind gets archers on both lanes.
    const std::vector<Durum> durumlar = {
        {"ingiliz", 7, "ingiliz_okcusu", "ingiliz_okcusu"}, {"fransiz", 1, "fransiz_atlisi", "fransiz_atlisi"},
        {"viking", 15, "viking_savasci", "viking_savasci"}, {"karma", 1, "ingiliz_okcusu", "viking_savasci"},
        {"karma", 5, "ingiliz_okcusu", "viking_savasci"},   {"karma", 7, "fransiz_atlisi", "viking_savasci"},
        {"karma", 11, "fransiz_atlisi", "viking_savasci"},  {"karma", 13, "ingiliz_okcusu", "fransiz_atlisi"},
        {"korsan", 3, "ingiliz_okcusu", "ingiliz_okcusu"},
    };
    for (const Durum& d : durumlar) {
        BossBaskinSahnesi s;
        s.aktif_kale_baskini_turu = d.tur;
        const motor::Dictionary dalga = s._kale_baskini_dalgasi_olustur(d.dalga_turu);
        EXPECT_EQ(dalga.get_string("ust_tur"), d.ust) << d.tur << " " << d.dalga_turu;
        EXPECT_EQ(dalga.get_string("alt_tur"), d.alt) << d.tur << " " << d.dalga_turu;
        EXPECT_EQ(dalga.get_int("dalga_turu"), d.dalga_turu);
        for (const char* yildiz : {"ust_yildiz", "alt_yildiz", "yildiz"})
            EXPECT_EQ(dalga.get_int(yildiz), 1) << yildiz;
    }
}

// A raid whose castle kills every raider the turn after it enters: a shooter on each lane's cell 1 that reaches
// cell 13 but not the gate, and on lane 1 a unit that reaches only the gate.
void savunmayi_kur(BossBaskinSahnesi& s)
{
    // Range 12 from cell 1 ends at cell 13, where the raiders enter, one cell short of what the
    // unit on cell 2 reaches. The huge health keeps the defenders alive through the whole raid.
    for (int slot = 1; slot <= 2; ++slot) {
        auto atici = s.kukla("kale", slot, 1, 1000000000);
        atici->menzil = 12;
        atici->hasar = 100000;
    }
    auto kapiya = s.kukla("kale", 1, 2, 1000000000);
    kapiya->menzil = 12;
    kapiya->hasar = 100000;
}

TEST(KaleBaskiniSavasi, WavesComeOnOddTurnsOnlyAndTheRaidIsWonOnTurnSixteenWithTheGateUntouched)
{
    BossBaskinSahnesi s;
    s._kale_baskini_savasini_yukle("ingiliz", 1);
    savunmayi_kur(s);
    // The expected count relies on integer division: turn 1 gives 2, turn 2 still gives 2 (3 / 2
    // is 1), turn 3 gives 4 and turn 15 gives 16. The two raiders of an odd turn stand at its end
    // and are gone at the end of the even one.
    for (int tur = 1; tur <= 15; ++tur) {
        s.tur_oyna();
        EXPECT_EQ(s.rapor("portal:ingiliz_okcusu", "adet"), 2 * ((tur + 1) / 2)) << "turn " << tur;
        EXPECT_EQ(s.taraftakiler("portal"), tur % 2 == 1 ? 2 : 0) << "turn " << tur;
        ASSERT_FALSE(s.oyun_bitti) << "turn " << tur;
    }
    // The wave of turn 15 is still standing when that turn ends, so the win has to wait for the
    // turn that kills it.
    s.tur_oyna();
    EXPECT_TRUE(s.oyun_bitti);
    EXPECT_EQ(s.sonuc, true);
    EXPECT_EQ(s.osmanli_portal_cani, 999999);
    // Eight waves of two make 16 raiders at 35 each, 560 in all. The shooters' hasar of 100000
    // doesn't show up, nor does anything from the unit that reaches the gate.
    EXPECT_EQ(s.rapor("kale:azap", "verilen"), 16 * 35) << "only the raiders were struck";
}

TEST(KaleBaskiniSavasi, AWaveWaitingInTheQueueKeepsTheRaidFromBeingWon)
{
    BossBaskinSahnesi s;
    s._kale_baskini_savasini_yukle("ingiliz", 1);
    savunmayi_kur(s);
    // Turn 12 clears the wave of turn 11, so the field is empty before the blocker is placed.
    s.tur_oyna(12);
    // Lane 2's entry cell is held from here on: the waves of turns 13 and 15 wait.
    auto tikac = s.kukla("kale", 2, 13, 1000000000);
    // This runs through turn 20, well past the last wave turn. With no raider on the field, the
    // two queued entries are what keeps the raid open.
    s.tur_oyna(8);
    EXPECT_FALSE(s.oyun_bitti);
    EXPECT_EQ(s.bot_dalga_kuyrugu.size(), 2u);
    EXPECT_EQ(s.taraftakiler("portal"), 0);
    // The kill is a task; it must have finished at once, or the blocker could still hold the entry
    // cell in the turns that follow.
    motor::Task<> t = s._askeri_oldur(tikac, "test:");
    ASSERT_TRUE(t.done());
    s.tur_oyna(2);
    EXPECT_FALSE(s.oyun_bitti) << "the last wave has just come in";
    EXPECT_TRUE(s.bot_dalga_kuyrugu.empty());
    // The raider that came in last is struck one turn after its entry, which empties both the
    // queue and the field.
    s.tur_oyna();
    EXPECT_TRUE(s.oyun_bitti);
    EXPECT_EQ(s.sonuc, true);
}

TEST(KaleBaskiniSavasi, AStageAboveTenFightsTheRaidersOfStageTen)
{
    // The first wave arrives on turn 1, so one turn is enough to read a raider's full health. The
    // checked at(0) makes a missing raider an error instead of a read past the end.
    auto ilk_akinci_cani = [](int seviye) {
        BossBaskinSahnesi s;
        s._kale_baskini_savasini_yukle("viking", seviye);
        s.tur_oyna();
        return s.turdekiler("viking_savasci").at(0)->max_can;
    };
    EXPECT_EQ(ilk_akinci_cani(12), ilk_akinci_cani(10));
    // Stage 10 must beat stage 9, otherwise the equality above would also hold if the stage had no
    // effect on health.
    EXPECT_GT(ilk_akinci_cani(10), ilk_akinci_cani(9));
}

TEST(KaleBaskiniSavasi, TheResultOfAWonStageIsBookedIntoTheWorldOnce)
{
    BossBaskinSahnesi s;
    motor::Node dunya("DenemeDunyasi");
    s.dunya = &dunya;
    // The record carries the same kind and stage as the load below; the heading checked at the end
    // shows its stage 3 out of 10.
    const motor::Dictionary deneme{{"id", "b7"}, {"kale_id", "k04"}, {"tur", "ingiliz"}, {"asama", 3}};
    s.aylik_baskin_deneme = deneme;
    s._kale_baskini_savasini_yukle("ingiliz", 3);
    savunmayi_kur(s);
    s.tur_oyna(16);
    ASSERT_TRUE(s.oyun_bitti);
    ASSERT_EQ(s.baskin_kayitlari.size(), 1u);
    // Identity is checked, not equality: the booking must hand over this very record and not a
    // copy with the same contents.
    EXPECT_TRUE(s.baskin_kayitlari[0].first.is_same(deneme));
    EXPECT_TRUE(s.baskin_kayitlari[0].second);
    ASSERT_EQ(s.basliklar.size(), 1u);
    EXPECT_EQ(s.basliklar[0], "AYLIK BASKIN · 3/10 AŞAMA SAVUNULDU");
}

// The viking on lane 1 makes the kills, while the one on lane 2 hits a sturdy dummy whose health
// loss per turn shows whether the rage is on.
TEST(VikingOfkesi, AVikingsKillEnragesItsSideForThreePassesAndASecondKillSetsItBackToThree)
{
    struct Durum
    {
        bool ikinci_olum; // a second kill in turn 2
        int ilk_normal_tur;
    };
    // One kill on turn 1 covers turns 1 to 3, so turn 4 is the first normal one. A second kill on
    // turn 2 covers turns 2 to 4, which makes it turn 5; if the passes added up, the rage would
    // last longer than that.
    for (const Durum d : {Durum{false, 4}, Durum{true, 5}}) {
        BossBaskinSahnesi s;
        auto vuran = s.koy("viking_savasci", "portal", 1, 8);
        auto diger = s.koy("viking_savasci", "portal", 2, 8);
        s.kukla("kale", 1, 7, 1);
        auto saglam = s.kukla("kale", 2, 7, 100000);
        const int normal = diger->hasar;
        // Adding 1 before halving rounds up in integers: 9 gives 28 / 2 = 14, and 10 gives 31 / 2
        // = 15.
        const int ofkeli = (normal * 3 + 1) / 2; // half as much again, rounded up
        ASSERT_GT(ofkeli, normal);
        for (int tur = 1; tur <= 6; ++tur) {
            // The fresh one-health dummy goes in before the turn is played, so the lane 1 viking
            // can kill it within turn 2.
            if (tur == 2 && d.ikinci_olum)
                s.kukla("kale", 1, 7, 1);
            const int once = saglam->can;
            s.tur_oyna();
            // The kill of turn 1 comes before the second viking's strike in the same pass.
            const int beklenen = tur < d.ilk_normal_tur ? ofkeli : normal;
            EXPECT_EQ(once - saglam->can, beklenen) << "second kill " << d.ikinci_olum << ", turn " << tur;
        }
        EXPECT_EQ(vuran->viking_ofke_turu, 0);
        EXPECT_EQ(diger->viking_ofke_turu, 0);
    }

    // Another killer's kill enrages nobody.
    BossBaskinSahnesi b;
    auto okcu = b.koy("ingiliz_okcusu", "portal", 1, 8);
    // Lane 2 holds no enemy, so the dummy on lane 1 is left to the archer.
    auto viking = b.koy("viking_savasci", "portal", 2, 8);
    b.kukla("kale", 1, 7, 1);
    b.tur_oyna();
    EXPECT_EQ(viking->viking_ofke_turu, 0);
    (void)okcu;
}

} // namespace
} // namespace modlar_test
