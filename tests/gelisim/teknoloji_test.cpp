// Personal and clan technologies: names, caps, costs with the clan's discounts in double precision, shown
// durations, effect texts, building levels, purchases with and without a local world, and their effect in
// battle.
#include "gelisim_ortami.hpp"

#include "savas/asker.hpp"

#include <cmath>

namespace {

using namespace gelisim_test;

// Checks both technology trees through the scene: prices, durations, texts and building levels are
// read from the level dictionaries, and purchases change those levels together with the points
// that pay for them. Clan levels feed back into personal prices and durations as discounts.
// Without a world a clan purchase is paid from donation points and kept in the profile; with one
// it goes through the world's clan record, and donations fill the gap. The last test follows
// bought levels into a spawned unit and the battle energy.
TEST_F(GelisimTesti, PersonalCostsFollowTheLevelAndTheClansDiscount)
{
    struct Satir
    {
        const char* tekno;
        int seviye;
        int maliyet_azaltma;
        int temel, son;
    };
    // A product that double precision puts just above a whole number goes up to the next one.
    const Satir satirlar[] = {
        {"can", 0, 0, 1000, 1000},
        {"can", 39, 0, 40000, 40000},
        {"hasar", 2, 10, 3000, 2700},
        {"devriye_odul", 0, 0, 500, 500},
        {"devriye_odul", 4, 0, 1500, 1500},
        {"devriye_odul", 4, 40, 1500, 900},
        {"zirh", 0, 18, 1000, 821},
        {"devriye_odul", 0, 18, 500, 411},
        {"baslangic_enerjisi", 0, 19, 10000, 8101},
        {"tur_basi_enerji", 4, 0, 50000, 50000},
        {"bilinmeyen", 3, 0, 0, 1},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(std::string(s.tekno) + " " + std::to_string(s.seviye) + " -" +
                     std::to_string(s.maliyet_azaltma));
        // Both values are set for each row because levels stay in the scene from one row to the
        // next. The last row leaves the discount at 0, which the check after the loop relies on.
        sahne->oyuncu_teknolojileri.set(s.tekno, s.seviye);
        sahne->klan_teknolojileri.set("tekno_maliyet_azaltma", s.maliyet_azaltma);
        EXPECT_EQ(sahne->_kisisel_teknoloji_temel_maliyet_al(s.tekno), s.temel);
        EXPECT_EQ(sahne->_kisisel_teknoloji_son_maliyet_al(s.tekno), s.son);
    }
    EXPECT_DOUBLE_EQ(sahne->_klan_maliyet_indirim_orani_al(), 0.0);
    sahne->klan_teknolojileri.set("tekno_maliyet_azaltma", 40);
    // Compared exactly, with the product written the same way: a difference in the last bit could
    // move a price across a whole number when it is rounded up.
    EXPECT_EQ(sahne->_klan_maliyet_indirim_orani_al(), 0.01 * 40);
}

TEST_F(GelisimTesti, ShownDurationIsTheLevelPlusOneLessTheClansReduction)
{
    sahne->oyuncu_teknolojileri.set("can", 2);
    EXPECT_EQ(sahne->_kisisel_teknoloji_temel_sure_saati_al("can"), 3);
    EXPECT_EQ(sahne->_kisisel_teknoloji_son_sure_saati_al("can"), 3);
    sahne->klan_teknolojileri.set("tekno_sure_azaltma", 40);
    // The reduction is 0.6, so 3 hours become 1.2 and are shown as 2, while 1 hour becomes 0.4 and
    // is shown as 1.
    EXPECT_EQ(sahne->_klan_sure_indirim_orani_al(), 0.015 * 40);
    EXPECT_EQ(sahne->_kisisel_teknoloji_son_sure_saati_al("can"), 2) << "ceil(3 x 0.4)";
    sahne->oyuncu_teknolojileri.set("can", 0);
    EXPECT_EQ(sahne->_kisisel_teknoloji_son_sure_saati_al("can"), 1) << "never below one hour";
}

TEST_F(GelisimTesti, ClanCostsCapsAndNames)
{
    struct Satir
    {
        const char* tekno;
        int seviye;
        int maliyet;
    };
    // Member capacity has its own price steps and costs 0 at its cap of 5, where no further level
    // exists. The battle technologies grow with the level, from 10000 at 0 to 1000000 at 99. An
    // unknown technology costs 0, so a price of 0 must not be read as a free level.
    const Satir satirlar[] = {
        {"uye_kapasitesi", 0, 10000},
        {"uye_kapasitesi", 3, 200000},
        {"uye_kapasitesi", 4, 300000},
        {"uye_kapasitesi", 5, 0},
        {"casusluk", 60, 100000},
        {"tekno_maliyet_azaltma", 9, 50000},
        {"tekno_sure_azaltma", 0, 50000},
        {"klan_savunma_gucu", 0, 10000},
        {"klan_hucum_savunmasi", 99, 1000000},
        {"max_enerji_kullanimi", 3, 100000},
        {"klan_baslangic_enerjisi", 4, 1000000},
        {"bilinmeyen", 2, 0},
    };
    for (const Satir& s : satirlar) {
        SCOPED_TRACE(std::string(s.tekno) + " " + std::to_string(s.seviye));
        sahne->klan_teknolojileri.set(s.tekno, s.seviye);
        EXPECT_EQ(sahne->_klan_teknoloji_maliyet_al(s.tekno), s.maliyet);
    }
    EXPECT_EQ(
        sahne->_kisisel_teknoloji_listesi_al(),
        (motor::Array{"can", "hasar", "zirh", "devriye_odul", "baslangic_enerjisi", "tur_basi_enerji"}));
    EXPECT_EQ(sahne->_klan_teknoloji_listesi_al().size(), 10u);
    EXPECT_EQ(sahne->_kisisel_teknoloji_max_seviye_al("can"), 40);
    EXPECT_EQ(sahne->_kisisel_teknoloji_max_seviye_al("tur_basi_enerji"), 5);
    // Unknown keys fall back to a cap of 40 in the personal tree and 100 in the clan tree, and a
    // clan name falls back to the key itself.
    EXPECT_EQ(sahne->_kisisel_teknoloji_max_seviye_al("bilinmeyen"), 40);
    EXPECT_EQ(sahne->_klan_teknoloji_max_seviye_al("max_enerji_kullanimi"), 50);
    EXPECT_EQ(sahne->_klan_teknoloji_max_seviye_al("bilinmeyen"), 100);
    EXPECT_EQ(sahne->_kisisel_teknoloji_adi_al("devriye_odul"), "Devriye Ödül Artışı");
    EXPECT_EQ(sahne->_klan_teknoloji_adi_al("casusluk"), "Klan Casusluk Ağı");
    EXPECT_EQ(sahne->_klan_teknoloji_adi_al("bilinmeyen"), "bilinmeyen");
}

TEST_F(GelisimTesti, EffectTextsShowTheCurrentLevel)
{
    sahne->oyuncu_teknolojileri.set("can", 5);
    sahne->oyuncu_teknolojileri.set("tur_basi_enerji", 2);
    sahne->klan_teknolojileri.set("tekno_sure_azaltma", 3);
    sahne->klan_teknolojileri.set("max_enerji_kullanimi", 4);
    sahne->klan_teknolojileri.set("klan_baslangic_enerjisi", 1);
    EXPECT_EQ(sahne->_kisisel_teknoloji_etki_yazisi_al("can"), "Tüm kişisel askerlere +%5 can");
    EXPECT_EQ(sahne->_kisisel_teknoloji_etki_yazisi_al("devriye_odul"), "Osmanlı devriyesi ödülü +%0");
    EXPECT_EQ(sahne->_kisisel_teknoloji_etki_yazisi_al("tur_basi_enerji"), "Tur başı enerji yenileme +2");
    EXPECT_EQ(sahne->_kisisel_teknoloji_etki_yazisi_al("bilinmeyen"), "");
    // The duration text keeps one decimal because a level is worth 1.5 percent: 3 levels give 4.5,
    // and level 0 gives 0.0. The cost discount moves in whole percents and is shown without a
    // decimal.
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("tekno_sure_azaltma"), "Kişisel teknoloji süresi -%4.5");
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("tekno_maliyet_azaltma"),
              "Kişisel teknoloji maliyeti -%0");
    // Each level adds 5 to the usable energy, so level 4 shows 20.
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("max_enerji_kullanimi"),
              "Savaş başı max enerji kullanımı +20");
    // The second number is the resulting start energy: the base of 10 plus the level.
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("klan_baslangic_enerjisi"),
              "Savaş başlangıç enerjisi +1 / temel 11");
    sahne->klan_teknolojileri.set("tekno_sure_azaltma", 0);
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("tekno_sure_azaltma"), "Kişisel teknoloji süresi -%0.0");

    sahne->klan_teknolojileri.set("uye_kapasitesi", 2);
    EXPECT_EQ(sahne->_klan_uye_kapasitesi_al(), 46);
    // Below the cap the text shows the current and the next capacity; at level 5 there is no next
    // one, so the mark for the maximum takes its place.
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("uye_kapasitesi"), "Üye kapasitesi: 46 → 64");
    sahne->klan_teknolojileri.set("uye_kapasitesi", 5);
    EXPECT_EQ(sahne->_klan_teknoloji_etki_yazisi_al("uye_kapasitesi"), "Üye kapasitesi: 100 (MAX)");
}

TEST_F(GelisimTesti, ClanBuildingsFollowTheirTechnologies)
{
    // A reference to the scene's own levels, so each set below takes effect at once and the values
    // set earlier stay in force for the later checks.
    motor::Dictionary& t = sahne->klan_teknolojileri;
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("ana_bina"), 1);
    // 27 and 28 lie on both sides of the first step, and level 100 gives the highest building
    // level seen here, 6.
    t.set("casusluk", 27);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("casus"), 1);
    t.set("casusluk", 28);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("casus"), 2);
    t.set("casusluk", 100);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("casus"), 6);

    // The training ground shows the lowest of the four battle levels.
    t.set("klan_savunma_gucu", 30);
    t.set("klan_savunma_saldirisi", 50);
    t.set("klan_hucum_saldirisi", 60);
    t.set("klan_hucum_savunmasi", 90);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("egitim"), 2);

    t.set("max_enerji_kullanimi", 37);
    t.set("klan_baslangic_enerjisi", 5);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("enerji"), 4) << "1 + min(37 div 10, 5)";
    // The lower of the two energy technologies decides: 1 + min(3, 1) = 2, although the other one
    // has not changed.
    t.set("klan_baslangic_enerjisi", 1);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("enerji"), 2);
    t.set("tekno_sure_azaltma", 40);
    t.set("tekno_maliyet_azaltma", 15);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("marangoz"), 6);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("lojistik"), 2);
    // 9 lies above the technology's cap of 5; the building still stops at level 6.
    t.set("uye_kapasitesi", 9);
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("ana_bina"), 6);
    // A building without a technology stays at level 1.
    EXPECT_EQ(sahne->_klan_yapi_seviyesi_al("kuyu"), 1);
}

TEST_F(GelisimTesti, APersonalLevelIsPaidSavedAndShown)
{
    // Enough for the first level at 1000 but not for the second at 2000, so 1500 must remain after
    // both calls.
    sahne->oyuncu_teknoloji_puani = 2500;
    sahne->_kisisel_teknoloji_gelistir("can");
    EXPECT_EQ(sahne->oyuncu_teknolojileri.get_int("can"), 1);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 1500);
    EXPECT_EQ(sahne->teknoloji_ekrani, 1);
    EXPECT_EQ(dosya().get_dictionary("oyuncu_teknolojileri").get_int("can"), 1);

    // 2000 for the next level: too few points, nothing happens.
    sahne->_kisisel_teknoloji_gelistir("can");
    EXPECT_EQ(sahne->oyuncu_teknolojileri.get_int("can"), 1);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 1500);
    EXPECT_EQ(sahne->teknoloji_ekrani, 1);

    // At the cap nothing is bought, whatever the points.
    sahne->oyuncu_teknoloji_puani = 10'000'000;
    // Set directly to the cap. With 10 million points at hand, the cap is what stops the purchase.
    sahne->oyuncu_teknolojileri.set("baslangic_enerjisi", 5);
    sahne->_kisisel_teknoloji_gelistir("baslangic_enerjisi");
    EXPECT_EQ(sahne->oyuncu_teknolojileri.get_int("baslangic_enerjisi"), 5);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 10'000'000);
}

TEST_F(GelisimTesti, APurchaseThatCannotBeSavedIsUndoneWithoutAWorld)
{
    sahne->oyuncu_teknoloji_puani = 5000;
    sahne->klan_bagis_puani = 60000;
    // Fails one write, the profile save of this purchase. Level and points must go back together,
    // or the player would lose points or gain a free level.
    motor::fs::testing::fail_writes(1);
    sahne->_kisisel_teknoloji_gelistir("zirh");
    EXPECT_EQ(sahne->oyuncu_teknolojileri.get_int("zirh"), 0);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 5000);
    EXPECT_EQ(sahne->teknoloji_ekrani, 0) << "the screen is not reopened";

    // Armed again because the first failure is used up. The third purchase below finds none left
    // and is saved.
    motor::fs::testing::fail_writes(1);
    sahne->_klan_teknoloji_gelistir("tekno_maliyet_azaltma");
    EXPECT_EQ(sahne->klan_teknolojileri.get_int("tekno_maliyet_azaltma"), 0);
    EXPECT_EQ(sahne->klan_bagis_puani, 60000);
    EXPECT_EQ(sahne->klan_teknoloji_ekrani, 0);

    // Saved, the clan level is paid from the donation points alone.
    sahne->_klan_teknoloji_gelistir("tekno_maliyet_azaltma");
    EXPECT_EQ(sahne->klan_teknolojileri.get_int("tekno_maliyet_azaltma"), 1);
    // 60000 less the price of 50000. The 10000 left cannot pay for the next level, which costs the
    // same.
    EXPECT_EQ(sahne->klan_bagis_puani, 10000);
    EXPECT_EQ(sahne->klan_teknoloji_ekrani, 1);
    sahne->_klan_teknoloji_gelistir("tekno_maliyet_azaltma");
    EXPECT_EQ(sahne->klan_teknolojileri.get_int("tekno_maliyet_azaltma"), 1) << "too few donation points";
}

TEST_F(GelisimTesti, WithAWorldTheClanPoolPaysTopUpFromDonations)
{
    sahne->dunya_bagli = true;
    sahne->klan_bagis_puani = 30000;
    sahne->ork_klani.set("puan", 20000);
    EXPECT_EQ(sahne->_deneme_klan_puani(), 20000);

    // 50000 needed, 20000 in the pool: the 30000 missing come from the donation points.
    sahne->_klan_teknoloji_gelistir("tekno_sure_azaltma");
    EXPECT_EQ(sahne->ork_klani.get_dictionary("teknolojiler").get_int("tekno_sure_azaltma"), 1);
    // Both balances end at 0: the missing part is moved into the pool first, and the world then
    // takes the full price from there.
    EXPECT_EQ(sahne->ork_klani.get_int("puan"), 0);
    EXPECT_EQ(sahne->klan_bagis_puani, 0);
    EXPECT_EQ(sahne->klan_teknolojileri.get_int("tekno_sure_azaltma"), 0)
        << "the profile's copy follows at the next world sync";
    EXPECT_EQ(sahne->dunya_kayitlari, 1);
    EXPECT_EQ(sahne->klan_teknoloji_ekrani, 1);

    // A pool that holds the cost takes no donation points; the purchase stands when the profile save fails.
    sahne->klan_bagis_puani = 500;
    sahne->ork_klani.set("puan", 120000);
    motor::fs::testing::fail_writes(1);
    sahne->_klan_teknoloji_gelistir("casusluk");
    EXPECT_EQ(sahne->ork_klani.get_dictionary("teknolojiler").get_int("casusluk"), 1);
    EXPECT_EQ(sahne->ork_klani.get_int("puan"), 20000);
    EXPECT_EQ(sahne->klan_bagis_puani, 500);
    EXPECT_EQ(sahne->dunya_kayitlari, 2);

    // Too few points together: nothing moves, nothing is saved.
    sahne->_klan_teknoloji_gelistir("klan_baslangic_enerjisi");
    EXPECT_EQ(sahne->ork_klani.get_int("puan"), 20000);
    EXPECT_EQ(sahne->klan_bagis_puani, 500);
    // Still 2: a purchase refused for lack of points must not save the world either.
    EXPECT_EQ(sahne->dunya_kayitlari, 2);

    // The member capacity never rises by a purchase in the world.
    sahne->klan_bagis_puani = 1'000'000;
    sahne->_klan_teknoloji_gelistir("uye_kapasitesi");
    EXPECT_EQ(sahne->ork_klani.get_dictionary("teknolojiler").get_int("uye_kapasitesi"), 0);
    EXPECT_EQ(sahne->klan_bagis_puani, 1'000'000);

    // A level the world refuses (its cap) gives the donation back.
    sahne->ork_klani.get_dictionary("teknolojiler").set("klan_baslangic_enerjisi", 5);
    // With the pool at 0 the price could come from donations alone, so points left in the pool or
    // lost after the refusal would show in one of the two balances.
    sahne->ork_klani.set("puan", 0);
    sahne->_klan_teknoloji_gelistir("klan_baslangic_enerjisi");
    EXPECT_EQ(sahne->klan_bagis_puani, 1'000'000);
    EXPECT_EQ(sahne->ork_klani.get_int("puan"), 0);
}

TEST_F(GelisimTesti, BoughtLevelsStrengthenSpawnedUnitsAndBattleEnergy)
{
    // Read before any purchase, so it is the baseline that the bought levels are measured against.
    const oyun::AskerIstatistigi temel = sahne->_asker_istatistigini_al("ork_milisi", 1);
    // Covers all five purchases below; the three levels of can alone cost 1000 + 2000 + 3000 =
    // 6000.
    sahne->oyuncu_teknoloji_puani = 1'000'000;
    for (int i = 0; i < 3; ++i)
        sahne->_kisisel_teknoloji_gelistir("can");
    sahne->_kisisel_teknoloji_gelistir("baslangic_enerjisi");
    sahne->_kisisel_teknoloji_gelistir("tur_basi_enerji");
    ASSERT_EQ(sahne->oyuncu_teknolojileri.get_int("can"), 3);

    sahne->kale_duello_hizli = true; // no pictures
    sahne->_asker_cikar("ork_milisi", 1, "kale", 1);
    ASSERT_EQ(sahne->askerler.size(), 1u);
    // 3 levels add 3 percent, rounded up to whole health. The expected value uses the same double
    // expression, so both sides round alike.
    EXPECT_EQ(sahne->askerler.back()->max_can, static_cast<int>(std::ceil(temel.can * (1.0 + 3 * 0.01))));

    // The battle values are derived from the base values and the bought levels, so they must be
    // refreshed after the purchases before they are read.
    sahne->_savas_enerji_degerlerini_yenile();
    EXPECT_EQ(sahne->mevcut_enerji, sahne->temel_baslangic_enerjisi + 1);
    EXPECT_EQ(sahne->tur_basina_enerji_artisi, sahne->temel_tur_basina_enerji_artisi + 1);
}

} // namespace
