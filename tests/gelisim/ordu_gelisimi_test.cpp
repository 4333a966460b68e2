// Army progression: the records rebuilt from a stored profile, shards moved from the right pool, souls,
// stars, the refusals and the rollback of a change that cannot be saved.
#include "gelisim_ortami.hpp"

#include <functional>

namespace {

using namespace gelisim_test;

// Drives the army rules through the scene and checks each action at four places: the unit's
// record, the shared shard pools, the notice text with its screen counter, and the profile file on
// disk. An action either succeeds and is saved, is refused before anything changes, or is rolled
// back when the save fails. Records are set up directly in memory, so each test chooses the exact
// amounts around a limit.
TEST_F(GelisimTesti, StoredRecordsAreRebuiltForTheTwentyListedUnits)
{
    const auto belge = motor::json::parse_object(R"({
        "ork_milisi": {"parca": 3, "ruh": 2, "yildiz": 0},
        "atli_ork": {"parca": 40.0, "ruh": 1, "yildiz": 7},
        "zirhli_ork": {"parca": -5, "ruh": -1},
        "okcu_elf": "bozuk",
        "kizilkan_azap": {"parca": 9, "ruh": 9, "yildiz": 2}
    })");
    ASSERT_TRUE(belge);
    sahne->_asker_gelisimlerini_hazirla(*belge);

    EXPECT_EQ(sahne->asker_gelisimleri.size(), 20u);
    EXPECT_FALSE(sahne->asker_gelisimleri.has("kizilkan_azap")) << "a unit of no race list is dropped";
    EXPECT_EQ(kayit("ork_milisi"), (motor::Dictionary{{"parca", 3}, {"ruh", 2}, {"yildiz", 1}}))
        << "the first two units never fall below one star";
    EXPECT_EQ(kayit("atli_ork"), (motor::Dictionary{{"parca", 40}, {"ruh", 1}, {"yildiz", 3}}));
    EXPECT_EQ(kayit("zirhli_ork"), (motor::Dictionary{{"parca", 0}, {"ruh", 0}, {"yildiz", 0}}));
    EXPECT_EQ(kayit("okcu_elf"), (motor::Dictionary{{"parca", 0}, {"ruh", 0}, {"yildiz", 1}}));
    EXPECT_EQ(kayit("azap_lordu"), (motor::Dictionary{{"parca", 0}, {"ruh", 0}, {"yildiz", 0}}));

    // The star decides what may be fielded; a unit without a record is locked.
    EXPECT_TRUE(sahne->_asker_acik_mi("ork_milisi"));
    EXPECT_TRUE(sahne->_asker_acik_mi("atli_ork"));
    EXPECT_FALSE(sahne->_asker_acik_mi("zirhli_ork"));
    EXPECT_EQ(sahne->_asker_yildizi_al("atli_ork"), 3);
    sahne->asker_gelisimleri.erase("ork_okcu");
    EXPECT_EQ(sahne->_asker_yildizi_al("ork_okcu"), 0);
    EXPECT_FALSE(sahne->_asker_acik_mi("ork_okcu"));
}

TEST_F(GelisimTesti, ShardsComeFromThePoolOfTheUnitsRole)
{
    // The two pools differ so that a transfer from the wrong one shows at once. The commander pool
    // is kept below the 15 asked for later, which makes the pool and not the request set the
    // amount.
    sahne->ortak_asker_parcasi = 100;
    sahne->ortak_komutan_parcasi = 4;

    ASSERT_TRUE(sahne->_ortak_parcayi_askere_aktar("ork_okcu"));
    EXPECT_EQ(kayit("ork_okcu").get_int("parca"), 1);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 99);
    EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "Ork Okçu: 1 parça aktarıldı.");

    // Asking for 15 with 4 in the commander pool moves the 4.
    ASSERT_TRUE(sahne->_ortak_parcayi_askere_miktarli_aktar("tecrubeli_ork", 15));
    EXPECT_EQ(kayit("tecrubeli_ork").get_int("parca"), 4);
    EXPECT_EQ(sahne->ortak_komutan_parcasi, 0);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 99);
    EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "Tecrübeli Ork: 4 parça aktarıldı.");

    // The whole pool at once.
    ASSERT_TRUE(sahne->_ortak_parcayi_askere_aktar("ork_milisi", true));
    EXPECT_EQ(kayit("ork_milisi").get_int("parca"), 99);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 0);

    EXPECT_EQ(sahne->ordu_ekrani, 3) << "every change reopens the army screen";
    const motor::Dictionary kayitli = dosya();
    // The default of -1 tells a saved 0 from a key that was not written.
    EXPECT_EQ(kayitli.get_int("ortak_asker_parcasi", -1), 0);
    EXPECT_EQ(kayitli.get_dictionary("asker_gelisimleri").get_dictionary("ork_milisi").get_int("parca"), 99);
}

TEST_F(GelisimTesti, ShardsTurnIntoSoulsInWholeGroups)
{
    // A soul costs 15 shards: 44 gives 2 souls and leaves 14, and the 2 are added to the 1 already
    // held. The star is not touched.
    kayit_yaz("ork_okcu", 44, 1, 1);
    ASSERT_TRUE(sahne->_asker_parcalarini_ruha_cevir("ork_okcu"));
    EXPECT_EQ(kayit("ork_okcu"), (motor::Dictionary{{"parca", 14}, {"ruh", 3}, {"yildiz", 1}}));
    EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "Ork Okçu: 2 ruh üretildi.");
    EXPECT_EQ(sahne->ordu_ekrani, 1);
}

TEST_F(GelisimTesti, StarsCostFifteenFifteenAndThirtySouls)
{
    // Levels below 0 cost the same as level 0, and at the top level, 3, the cost is 0. That 0
    // means there is nothing left to buy, not that the star is free, so the upgrade has to check
    // the level as well.
    EXPECT_EQ(sahne->_siradaki_yildiz_ruh_maliyeti_al(-1), 15);
    EXPECT_EQ(sahne->_siradaki_yildiz_ruh_maliyeti_al(0), 15);
    EXPECT_EQ(sahne->_siradaki_yildiz_ruh_maliyeti_al(1), 15);
    EXPECT_EQ(sahne->_siradaki_yildiz_ruh_maliyeti_al(2), 30);
    EXPECT_EQ(sahne->_siradaki_yildiz_ruh_maliyeti_al(3), 0);

    // A locked commander with 15 souls is unlocked, and the army bar is refreshed so it can be fielded.
    kayit_yaz("zirhli_ork", 0, 15, 0);
    ASSERT_TRUE(sahne->_asker_yildizini_yukselt("zirhli_ork"));
    EXPECT_EQ(kayit("zirhli_ork"), (motor::Dictionary{{"parca", 0}, {"ruh", 0}, {"yildiz", 1}}));
    EXPECT_TRUE(sahne->_asker_acik_mi("zirhli_ork"));
    EXPECT_EQ(sahne->ordu_cubugu, 1);
    EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "Zırhlı Ork artık 1 yıldız!");

    // 31 souls against a cost of 30 show that the remainder is kept.
    kayit_yaz("ork_okcu", 0, 31, 2);
    ASSERT_TRUE(sahne->_asker_yildizini_yukselt("ork_okcu"));
    EXPECT_EQ(kayit("ork_okcu"), (motor::Dictionary{{"parca", 0}, {"ruh", 1}, {"yildiz", 3}}));
    EXPECT_EQ(dosya().get_dictionary("asker_gelisimleri").get_dictionary("ork_okcu").get_int("yildiz"), 3);
}

TEST_F(GelisimTesti, ARefusedActionChangesAndSavesNothing)
{
    // The filled commander pool proves that a soldier with an empty pool of its own does not draw
    // on the other one. The amounts of 14 are one short of both the soul price and the star price,
    // while 500 souls at star 3 rule out a lack of souls as the reason.
    sahne->ortak_asker_parcasi = 0;
    sahne->ortak_komutan_parcasi = 5;
    kayit_yaz("ork_okcu", 14, 14, 1);
    kayit_yaz("atli_ork", 0, 14, 0);
    kayit_yaz("tecrubeli_ork", 0, 500, 3);
    // A deep copy is needed: a shallow one would share the unit records and change along with
    // them, so the comparison below could not fail.
    const motor::Dictionary once = sahne->asker_gelisimleri.duplicate(true);

    const std::vector<std::pair<const char*, std::function<bool()>>> durumlar = {
        {"empty soldier pool", [&] { return sahne->_ortak_parcayi_askere_aktar("ork_okcu"); }},
        {"empty soldier pool, all", [&] { return sahne->_ortak_parcayi_askere_aktar("ork_okcu", true); }},
        {"amount of 0", [&] { return sahne->_ortak_parcayi_askere_miktarli_aktar("atli_ork", 0); }},
        {"unit without a record", [&] { return sahne->_ortak_parcayi_askere_aktar("kizilkan_azap"); }},
        {"14 shards", [&] { return sahne->_asker_parcalarini_ruha_cevir("ork_okcu"); }},
        {"14 souls at star 1", [&] { return sahne->_asker_yildizini_yukselt("ork_okcu"); }},
        {"14 souls at star 0", [&] { return sahne->_asker_yildizini_yukselt("atli_ork"); }},
        {"star 3", [&] { return sahne->_asker_yildizini_yukselt("tecrubeli_ork"); }},
        {"no record, star", [&] { return sahne->_asker_yildizini_yukselt("azap"); }},
    };
    for (const auto& [ad, islem] : durumlar) {
        SCOPED_TRACE(ad);
        EXPECT_FALSE(islem());
    }
    EXPECT_EQ(sahne->asker_gelisimleri, once);
    EXPECT_EQ(sahne->ortak_komutan_parcasi, 5);
    EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "");
    EXPECT_EQ(sahne->ordu_ekrani, 0);
    // Setup writes no profile, so a missing file proves that none of the refused actions saved.
    EXPECT_FALSE(motor::fs::exists(sahne->yerel_oyuncu_kayit_yolu));
}

TEST_F(GelisimTesti, AChangeThatCannotBeSavedIsUndone)
{
    // Each action must be able to succeed, or it would be refused before it reaches the save: 37
    // shards make 2 souls, and 30 souls are exactly the price of the third star.
    sahne->ortak_asker_parcasi = 30;
    sahne->ortak_komutan_parcasi = 20;
    kayit_yaz("ork_okcu", 37, 30, 2);
    kayit_yaz("atli_ork", 2, 0, 0);

    const std::vector<std::pair<const char*, std::function<bool()>>> islemler = {
        {"one shard", [&] { return sahne->_ortak_parcayi_askere_aktar("ork_okcu"); }},
        {"all shards", [&] { return sahne->_ortak_parcayi_askere_aktar("atli_ork", true); }},
        {"15 shards", [&] { return sahne->_ortak_parcayi_askere_miktarli_aktar("atli_ork", 15); }},
        {"souls", [&] { return sahne->_asker_parcalarini_ruha_cevir("ork_okcu"); }},
        {"star", [&] { return sahne->_asker_yildizini_yukselt("ork_okcu"); }},
    };
    // One snapshot serves all rows, because each action has to be undone completely before the
    // next one starts.
    const motor::Dictionary once = sahne->asker_gelisimleri.duplicate(true);
    for (const auto& [ad, islem] : islemler) {
        SCOPED_TRACE(ad);
        // Cleared for each row; otherwise the notice left by the previous action would satisfy the
        // check below.
        sahne->son_ordu_gelisim_bildirimi.clear();
        const int ekran = sahne->ordu_ekrani;
        // Makes the next write fail. It is armed again for each action, since one failure is used
        // up by one save.
        motor::fs::testing::fail_writes(1);
        EXPECT_FALSE(islem());
        EXPECT_EQ(sahne->asker_gelisimleri, once);
        EXPECT_EQ(sahne->ortak_asker_parcasi, 30);
        EXPECT_EQ(sahne->ortak_komutan_parcasi, 20);
        EXPECT_EQ(sahne->son_ordu_gelisim_bildirimi, "Değişiklik kaydedilemedi; kaynakların korunuyor.");
        EXPECT_EQ(sahne->ordu_ekrani, ekran + 1) << "the screen shows the values from before the press";
    }
    // The star action is among the rows, so the army bar must not be refreshed for a star that was
    // taken back.
    EXPECT_EQ(sahne->ordu_cubugu, 0);
    EXPECT_FALSE(motor::fs::exists(sahne->yerel_oyuncu_kayit_yolu));
}

} // namespace
