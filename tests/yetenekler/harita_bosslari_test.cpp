// Map bosses through fast-mode turns on the four-lane board: the cobra's small cobras, outbreak, poison and
// target, the small cobra's death poison, the lion's roar and hunting heal, the boar's reflection, the gorilla's
// three-lane attack and monkeys, the ants' reinforcements and death transfer, and the victory rule.
#include "yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace yetenek_test {
namespace {

// A map-boss battle of that kind without its opening units: the four lanes, the boss kind, titles kept.
class HaritaSahnesi : public YetenekSahnesi
{
public:
    explicit HaritaSahnesi(const std::string& boss_turu)
    {
        _harita_boss_slotlarini_goster();
        aktif_harita_boss_turu = boss_turu;
    }
    std::vector<std::string> basliklar;
    void _savas_sonucunu_raporla(const std::string& baslik) override { basliklar.push_back(baslik); }
    bool _yerel_oyuncu_profilini_kaydet() override { return true; }

    void oldur(const std::shared_ptr<Asker>& a)
    {
        motor::Task<> t = _askeri_oldur(a, "test:");
        ASSERT_TRUE(t.done());
    }
};

TEST(Kobra, SmallCobrasOnTheSeventhTurnThenTheOutbreakOnTheTenthPoisonsForFourATick)
{
    HaritaSahnesi s("kizilkan_kobra_yilani");
    // Out of the cobra's reach (cells 9 to 13) and far from the small cobras' road for these turns; listed
    // before the cobra, so the outbreak's pass has no tick left for them.
    auto kukla = s.kukla("kale", 1, 2, 100);
    auto zayif = s.kukla("kale", 4, 2, 12);
    auto kobra = s.koy("kizilkan_kobra_yilani", "portal", 3, 13);
    s.tur_oyna(6);
    EXPECT_TRUE(s.turdekiler("kucuk_kobra").empty());
    s.tur_oyna();
    const auto kucukler = s.turdekiler("kucuk_kobra");
    ASSERT_EQ(kucukler.size(), 4u);
    for (int slot = 1; slot <= 4; ++slot) {
        EXPECT_EQ(kucukler[slot - 1]->slot, slot);
        // Lane 3's cell 13 is the cobra's own.
        EXPECT_EQ(kucukler[slot - 1]->konum, slot == 3 ? 12 : 13);
        EXPECT_EQ(kucukler[slot - 1]->taraf, "portal");
    }
    s.tur_oyna(2);
    EXPECT_EQ(kukla->can, 100);
    EXPECT_FALSE(kukla->kobra_zehirli);
    s.tur_oyna();
    EXPECT_EQ(kukla->can, 96);
    EXPECT_TRUE(kukla->kobra_zehirli);
    EXPECT_EQ(zayif->can, 8);
    EXPECT_FALSE(kobra->kobra_zehirli) << "only the player's side";
    // Four in the player's half and four in the enemy's: 8 health lasts one full turn.
    s.tur_oyna();
    EXPECT_EQ(kukla->can, 88);
    EXPECT_TRUE(zayif->oluyor);
    EXPECT_EQ(s.rapor("kale:azap", "alinan"), 0) << "poison is not in the report";

    // A second outbreak takes 4 and sets the poison back to 4; it does not stack.
    kukla->kobra_zehir_hasari = 7;
    motor::Task<void> t = s._kobra_haritaya_zehir_salgini_yap(kobra);
    ASSERT_TRUE(t.done());
    EXPECT_EQ(kukla->can, 84);
    EXPECT_EQ(kukla->kobra_zehir_hasari, 4);
}

TEST(Kobra, OnItsSeventiethActionTheSmallCobrasComeBeforeTheOutbreak)
{
    HaritaSahnesi s("kizilkan_kobra_yilani");
    auto kobra = s.koy("kizilkan_kobra_yilani", "portal", 3, 13);
    kobra->menzil = 0;
    // Lane 1's cell 13 is held by a unit the outbreak kills: the small cobra must already stand below it.
    auto kapida = s.kukla("kale", 1, 13, 4);
    kobra->kobra_tur_sayaci = 69;
    s.tur_oyna();
    EXPECT_TRUE(kapida->oluyor);
    const auto kucukler = s.turdekiler("kucuk_kobra");
    ASSERT_EQ(kucukler.size(), 4u);
    EXPECT_EQ(kucukler[0]->slot, 1);
    EXPECT_EQ(kucukler[0]->konum, 12);
}

TEST(Kobra, ItShootsTheUnitNearestThePortalThenNearestItsLaneAndNothingBeyondCellNine)
{
    struct Durum
    {
        const char* ad;
        std::vector<std::pair<int, int>> birlikler; // lane, cell, in spawn order
        int beklenen;                               // index of the target, -1 for none
    };
    const std::vector<Durum> durumlar = {
        {"cell 13 before cell 12, whatever the lanes", {{3, 12}, {1, 13}}, 1},
        {"same cell: lane 3 first", {{1, 11}, {2, 11}, {3, 11}}, 2},
        {"same cell: lanes 2 and 4 before lane 1", {{1, 10}, {4, 10}}, 1},
        {"lanes 2 and 4 alike: list order", {{4, 10}, {2, 10}}, 0},
        {"cell 8 is out of reach", {{3, 8}}, -1},
        {"cell 9 is in reach", {{3, 8}, {1, 9}}, 1},
    };
    for (const Durum& d : durumlar) {
        HaritaSahnesi s("kizilkan_kobra_yilani");
        auto kobra = s.koy("kizilkan_kobra_yilani", "portal", 3, 13);
        std::vector<std::shared_ptr<Asker>> birlikler;
        for (auto [slot, konum] : d.birlikler)
            birlikler.push_back(s.kukla("kale", slot, konum));
        s.kukla("portal", 2, 12); // its own side is never a target
        const std::shared_ptr<Asker> hedef = s._harita_boss_hedef_bul(kobra);
        if (d.beklenen < 0)
            EXPECT_EQ(hedef, nullptr) << d.ad;
        else
            EXPECT_EQ(hedef, birlikler[static_cast<std::size_t>(d.beklenen)]) << d.ad;
    }
}

TEST(KucukKobra, ItsDeathTakesFiveFromEachOfItsEightNeighboursButNeverFromItsOwnSide)
{
    HaritaSahnesi s("kizilkan_kobra_yilani");
    auto kucuk = s.koy("kucuk_kobra", "portal", 2, 7);
    std::vector<std::shared_ptr<Asker>> komsular;
    for (int slot = 1; slot <= 3; ++slot)
        for (int konum = 6; konum <= 8; ++konum)
            if (!(slot == 2 && konum == 7) && !(slot == 3 && konum == 8))
                komsular.push_back(s.kukla("kale", slot, konum, slot == 1 && konum == 6 ? 5 : 100, 50));
    auto dost = s.kukla("portal", 3, 8);
    auto uzak = s.kukla("kale", 4, 7);
    s.oldur(kucuk);
    ASSERT_EQ(komsular.size(), 7u);
    EXPECT_TRUE(komsular[0]->oluyor) << "5 health, past its armour";
    for (std::size_t i = 1; i < komsular.size(); ++i)
        EXPECT_EQ(komsular[i]->can, 95) << i;
    EXPECT_EQ(dost->can, 1000);
    EXPECT_EQ(uzak->can, 1000);

    // On the edge lane only the lanes that exist are looked at.
    HaritaSahnesi kenar("kizilkan_kobra_yilani");
    auto ustte = kenar.koy("kucuk_kobra", "portal", 1, 1);
    auto yan = kenar.kukla("kale", 1, 2);
    auto alt = kenar.kukla("kale", 2, 1);
    kenar.oldur(ustte);
    EXPECT_EQ(yan->can, 995);
    EXPECT_EQ(alt->can, 995);
}

TEST(Aslan, TheLowestLanesLionRoarsOnEverySeventhEnemyTurnAndHuntsTheArmyForTheNextTwo)
{
    HaritaSahnesi s("kizilkan_aslan");
    std::vector<std::shared_ptr<Asker>> aslanlar;
    for (int slot = 1; slot <= 4; ++slot) {
        aslanlar.push_back(s.koy("kizilkan_aslan", "portal", slot, 13));
        aslanlar.back()->menzil = 0;
    }
    auto kukla = s.kukla("kale", 2, 3);
    s.tur_oyna(6);
    EXPECT_EQ(kukla->aslan_av_hali_baslama_turu, 0);
    s.tur_oyna();
    EXPECT_EQ(kukla->aslan_av_hali_baslama_turu, 8);
    EXPECT_EQ(kukla->aslan_av_hali_bitis_turu, 9);
    auto sonra = s.kukla("kale", 1, 3);
    s.tur_oyna(6);
    EXPECT_EQ(sonra->aslan_av_hali_baslama_turu, 0) << "units that enter after a roar are not hunted";

    // With the lane-1 lion gone, the lion of the lowest remaining lane roars.
    s.oldur(aslanlar[0]);
    EXPECT_FALSE(s._kizilkan_aslan_ana_aslan_mi(*aslanlar[2]));
    EXPECT_TRUE(s._kizilkan_aslan_ana_aslan_mi(*aslanlar[1]));
    s.tur_oyna();
    EXPECT_EQ(sonra->aslan_av_hali_baslama_turu, 15);
    EXPECT_EQ(kukla->aslan_av_hali_bitis_turu, 16);
}

TEST(Aslan, KillingAHuntedUnitHealsHalfItsMaximumRoundedUpNeverAboveTheLionsOwn)
{
    struct Durum
    {
        int bot_turu;  // the enemy turn of the kill
        int eksik;     // health the lion is missing
        int kazanc;
    };
    const std::vector<Durum> durumlar = {{8, 30, 21}, {9, 30, 21}, {9, 10, 10}, {10, 30, 0}};
    for (const Durum& d : durumlar) {
        HaritaSahnesi s("kizilkan_aslan");
        auto aslan = s.koy("kizilkan_aslan", "portal", 1, 8);
        auto av = s.kukla("kale", 1, 7, 1);
        av->max_can = 41;
        av->aslan_av_hali_baslama_turu = 8;
        av->aslan_av_hali_bitis_turu = 9;
        aslan->can = aslan->max_can - d.eksik;
        s.bot_turu = d.bot_turu - 1;
        s.tur_oyna();
        ASSERT_TRUE(av->oluyor);
        EXPECT_EQ(aslan->can, aslan->max_can - d.eksik + d.kazanc) << d.bot_turu << "/" << d.eksik;
        EXPECT_EQ(s.rapor("portal:kizilkan_aslan", "iyilesme"), d.kazanc);
    }
}

TEST(Domuz, OnItsFifthActionTheBoarReflectsHalfTheDamageOfItsWindowOnTheTwoCellsInFront)
{
    struct Durum
    {
        int vurus;     // what the unit in front deals it each turn; 0: it does not strike
        int yansiyan;  // 0: nothing reflected, the boar strikes as usual
    };
    const std::vector<Durum> durumlar = {{37, 19}, {1, 1}, {0, 0}};
    for (const Durum& d : durumlar) {
        HaritaSahnesi s("kizilkan_domuz");
        auto domuz = s.koy("kizilkan_domuz", "portal", 1, 10);
        // Armour past the boar's damage: its ordinary strikes take 1.
        auto on = s.kukla("kale", 1, 9, 1000, 100000);
        auto arka = s.kukla("kale", 1, 8, 1000, 100000);
        auto yan = s.kukla("kale", 2, 9, 1000, 100000);
        if (d.vurus > 0) {
            // Only its strike in the player's half of turn 5 falls inside the window.
            on->menzil = 1;
            on->hasar = domuz->zirh + d.vurus;
        }
        s.tur_oyna(4);
        EXPECT_TRUE(domuz->domuz_yansitma_hasari_kaydet);
        EXPECT_EQ(domuz->domuz_5_tur_hasari, 0);
        s.tur_oyna();
        EXPECT_FALSE(domuz->domuz_yansitma_hasari_kaydet);
        EXPECT_EQ(domuz->domuz_5_tur_hasari, 0);
        if (d.yansiyan > 0) {
            EXPECT_EQ(on->can, 1000 - 4 - d.yansiyan) << d.vurus;
            EXPECT_EQ(arka->can, 1000 - d.yansiyan) << d.vurus;
        } else {
            EXPECT_EQ(on->can, 1000 - 5) << "it struck in its fifth action";
            EXPECT_EQ(arka->can, 1000);
        }
        EXPECT_EQ(yan->can, 1000) << "its own lane only";
    }
}

TEST(Domuz, WithNobodyInFrontTheRecordedDamageIsLostAndTheBoarWalksOn)
{
    HaritaSahnesi s("kizilkan_domuz");
    auto domuz = s.koy("kizilkan_domuz", "portal", 1, 13, 1, 1);
    domuz->ozel_tur_sayaci = 4;
    domuz->domuz_yansitma_hasari_kaydet = true;
    domuz->domuz_5_tur_hasari = 37;
    s.tur_oyna();
    EXPECT_EQ(domuz->konum, 12);
    EXPECT_EQ(domuz->domuz_5_tur_hasari, 0);
    EXPECT_FALSE(domuz->domuz_yansitma_hasari_kaydet);
}

TEST(Goril, ItHitsTheCellInFrontInThreeLanesAndEachKillCallsAMonkeyBehindWhileThereIsRoom)
{
    HaritaSahnesi s("kizilkan_goril");
    auto goril = s.koy("kizilkan_goril", "portal", 2, 10);
    auto kapali = s.kukla("portal", 2, 13);
    auto ust = s.kukla("kale", 1, 9, 1);
    auto orta = s.kukla("kale", 2, 9, 1);
    auto alt = s.kukla("kale", 3, 9, 1);
    auto saglam = s.kukla("kale", 4, 9); // lane 4 is two lanes away
    s.tur_oyna();
    EXPECT_TRUE(ust->oluyor);
    EXPECT_TRUE(orta->oluyor);
    EXPECT_TRUE(alt->oluyor);
    EXPECT_EQ(saglam->can, 1000);
    // Three kills, two free cells within three behind it (cell 13 is taken).
    const auto maymunlar = s.turdekiler("kucuk_maymun");
    ASSERT_EQ(maymunlar.size(), 2u);
    EXPECT_EQ(maymunlar[0]->konum, 11);
    EXPECT_EQ(maymunlar[1]->konum, 12);
    for (const auto& m : maymunlar) {
        EXPECT_EQ(m->slot, 2);
        EXPECT_EQ(m->taraf, "portal");
    }
    (void)kapali;

    // Survivors answer each hit; the top lane's gorilla looks at lanes 1 and 2 only.
    HaritaSahnesi b("kizilkan_goril");
    auto ustteki = b.koy("kizilkan_goril", "portal", 1, 10);
    auto a1 = b.kukla("kale", 1, 9);
    auto a2 = b.kukla("kale", 2, 9);
    a1->karsi_saldiri = a2->karsi_saldiri = 3;
    b.tur_oyna();
    EXPECT_EQ(a1->can, 1000 - ustteki->hasar);
    EXPECT_EQ(a2->can, 1000 - ustteki->hasar);
    EXPECT_EQ(ustteki->can, ustteki->max_can - 6);
    EXPECT_TRUE(b.turdekiler("kucuk_maymun").empty());
}

TEST(Karinca, EachLaneSendsOneAntATurnWhileItsCellThirteenIsFreeAndFifteenInAll)
{
    HaritaSahnesi s("kizilkan_karinca");
    s._harita_boss_baslangic_dizilimini_kur();
    ASSERT_EQ(s.turdekiler("kizilkan_karinca").size(), 4u);
    // Lanes 2 to 4 keep their first ant on cell 13; lane 1's ants walk into a defender that kills each.
    for (const auto& a : s.turdekiler("kizilkan_karinca"))
        a->hareket = a->slot == 1 ? 1 : 0;
    auto savunucu = s.kukla("kale", 1, 1, 1000000000);
    savunucu->menzil = 3;
    savunucu->hasar = 100000;
    s.ork_kale_cani = 1000000;
    s.tur_oyna(5);
    EXPECT_EQ(s.karinca_slot_cikan_sayilari.get_int(1), 6);
    for (int slot = 2; slot <= 4; ++slot)
        EXPECT_EQ(s.karinca_slot_cikan_sayilari.get_int(slot), 1) << "cell 13 taken: no ant, no count";
    s.tur_oyna(30);
    EXPECT_EQ(s.karinca_slot_cikan_sayilari.get_int(1), 15);
    EXPECT_EQ(s.rapor("portal:kizilkan_karinca", "adet"), 15 + 3);
    EXPECT_EQ(s.rapor("portal:kizilkan_karinca", "kayip"), 15);
    EXPECT_FALSE(s.oyun_bitti) << "ants stand in the other lanes";
}

TEST(Karinca, AnAntKilledByAnOrdinaryHitGivesEveryOtherAntOfItsLaneFourDamageButACounterAttackGivesNone)
{
    HaritaSahnesi s("kizilkan_karinca");
    auto olecek = s.koy("kizilkan_karinca", "portal", 1, 9);
    auto arkadaki = s.koy("kizilkan_karinca", "portal", 1, 12);
    auto baska_serit = s.koy("kizilkan_karinca", "portal", 2, 12);
    auto karsi_ile = s.koy("kizilkan_karinca", "portal", 3, 9);
    auto ayni_seritte = s.koy("kizilkan_karinca", "portal", 3, 12);
    for (const auto& a : {olecek, karsi_ile})
        a->can = 1;
    // Lane 1: a defender strikes the ant; lane 3: the ant strikes a defender and dies of its answer.
    auto vurucu = s.kukla("kale", 1, 8);
    vurucu->menzil = 1;
    auto karsilik = s.kukla("kale", 3, 8);
    karsilik->karsi_saldiri = 5;
    const int taban = arkadaki->hasar;
    s.tur_oyna();
    ASSERT_TRUE(olecek->oluyor);
    ASSERT_TRUE(karsi_ile->oluyor);
    EXPECT_EQ(arkadaki->hasar, taban + 4);
    EXPECT_EQ(baska_serit->hasar, taban);
    EXPECT_EQ(ayni_seritte->hasar, taban);
}

TEST(HaritaBossuZaferi, TheBattleIsWonAtTheDeathOfTheLastUnitOfTheBossKindWhateverElseStands)
{
    struct Durum
    {
        const char* boss;
        const char* yardimci; // a unit of the boss's side that does not count
        int adet;
    };
    const std::vector<Durum> durumlar = {
        {"kizilkan_aslan", "kucuk_maymun", 4},
        {"kizilkan_goril", "kucuk_maymun", 4},
        {"kizilkan_domuz", "kucuk_kobra", 4},
        {"kizilkan_karinca", "kucuk_kobra", 3},
    };
    for (const Durum& d : durumlar) {
        HaritaSahnesi s(d.boss);
        std::vector<std::shared_ptr<Asker>> bosslar;
        for (int i = 0; i < d.adet; ++i)
            bosslar.push_back(s.koy(d.boss, "portal", i + 1, 13));
        auto yardimci = s.koy(d.yardimci, "portal", 1, 10);
        for (std::size_t i = 0; i + 1 < bosslar.size(); ++i) {
            s.oldur(bosslar[i]);
            EXPECT_FALSE(s.oyun_bitti) << d.boss << " #" << i;
        }
        s.oldur(bosslar.back());
        EXPECT_TRUE(s.oyun_bitti) << d.boss;
        ASSERT_EQ(s.basliklar.size(), 1u) << d.boss;
        EXPECT_EQ(s.basliklar[0].rfind("HARİTA BOSSU YENİLDİ!", 0), 0u) << d.boss;
        EXPECT_TRUE(s.askerler_icinde_mi(yardimci.get())) << d.boss;
    }
}

TEST(HaritaBossuZaferi, AFastModeCobraBattleEndsWhenTheCobraFallsWithItsSmallCobrasStillOnTheField)
{
    HaritaSahnesi s("kizilkan_kobra_yilani");
    auto kobra = s.koy("kizilkan_kobra_yilani", "portal", 3, 13);
    // A defender that reaches the portal from the castle strikes the cobra in its place.
    auto topcu = s.kukla("kale", 1, 1);
    topcu->menzil = 13;
    topcu->hasar = kobra->zirh + 10;
    kobra->can = 85; // nine strikes
    s.tur_oyna(8);
    EXPECT_FALSE(s.oyun_bitti);
    EXPECT_EQ(kobra->can, 5);
    s.tur_oyna();
    EXPECT_TRUE(s.oyun_bitti);
    EXPECT_EQ(s.turdekiler("kucuk_kobra").size(), 4u);
    EXPECT_EQ(s.osmanli_portal_cani, 50) << "the portal itself is never struck";
}

} // namespace
} // namespace yetenek_test
