// The 30-day login gift: days of play counted once a Turkish day, the calendar, claims, the automatic days
// with a world and the day-30 commander.
#include "odul_sahnesi.hpp"

namespace {

using namespace odul_test;

TEST_F(OdulTest, GirisGunleriOyunGunuBasinaSayilir)
{
    // The clock stands one second before midnight Turkish time, so the single second added below
    // is enough to start a new day.
    saat.set_unix_time(TR_2026_01_01 + GUN - 1); // 2026-01-01 23:59:59
    EXPECT_TRUE(sahne->_giris_odulu_bugunku_girisi_kaydet());
    EXPECT_FALSE(sahne->_giris_odulu_bugunku_girisi_kaydet()) << "once a day";
    saat.advance_seconds(1); // 2026-01-02 00:00:00
    EXPECT_TRUE(sahne->_giris_odulu_bugunku_girisi_kaydet());
    // The last counted day is the 2nd, so two days on it is the 4th, and the count goes up by one,
    // not two.
    saat.advance_seconds(2 * GUN); // the 3rd was not played
    EXPECT_TRUE(sahne->_giris_odulu_bugunku_girisi_kaydet());
    EXPECT_EQ(sahne->giris_odulu_gun_sayisi, 3) << "a day without play is not counted";
    EXPECT_EQ(sahne->giris_odulu_son_giris_tarihi, "2026-01-04");

    // Starting from 29, the next day still counts and brings the total to 30. The day after is
    // refused although its date is new.
    sahne->giris_odulu_gun_sayisi = 29;
    saat.advance_seconds(GUN);
    EXPECT_TRUE(sahne->_giris_odulu_bugunku_girisi_kaydet());
    saat.advance_seconds(GUN);
    EXPECT_FALSE(sahne->_giris_odulu_bugunku_girisi_kaydet()) << "the calendar ends at 30";
    EXPECT_EQ(sahne->giris_odulu_gun_sayisi, 30);
}

TEST_F(OdulTest, TakvimYazilariVeOdemeleri)
{
    // A row gives the day, its text and the amounts it must pay in the three currencies. The
    // weekly days 7, 14 and 21 pay shards and, from 14 on, clan points. Ordinary days pay 1000
    // points, with 10 shards added in the rows from day 22.
    struct Gun
    {
        int gun;
        const char* yazi;
        std::int64_t asker, klan, teknoloji;
    };
    const Gun gunler[] = {
        {1, "1.000 Kişisel Teknoloji Puanı", 0, 0, 1000},
        {7, "50 Ortak Asker Parçası", 50, 0, 0},
        {14, "100 Ortak Asker Parçası + 10.000 Klan Teknoloji Puanı", 100, 10000, 0},
        {20, "1.000 Kişisel Teknoloji Puanı", 0, 0, 1000},
        {21, "200 Ortak Asker Parçası + 20.000 Klan Teknoloji Puanı", 200, 20000, 0},
        {22, "1.000 Kişisel Teknoloji Puanı + 10 Ortak Asker Parçası", 10, 0, 1000},
        {29, "1.000 Kişisel Teknoloji Puanı + 10 Ortak Asker Parçası", 10, 0, 1000},
    };
    // With 29 days counted, each row of the table is open to claim while day 30 is still closed.
    sahne->giris_odulu_gun_sayisi = 29;
    for (const Gun& g : gunler) {
        SCOPED_TRACE(g.gun);
        EXPECT_EQ(sahne->_giris_odulu_yazisi_al(g.gun), g.yazi);
        // The balances add up from row to row, so they are read before each claim and only the
        // differences are checked.
        const std::int64_t asker = sahne->ortak_asker_parcasi, klan = sahne->klan_bagis_puani,
                           tekno = sahne->oyuncu_teknoloji_puani;
        const int ekran = sahne->hediye_ekrani;
        ASSERT_TRUE(sahne->_giris_odulu_alinabilir_mi(g.gun));
        sahne->_giris_odulunu_al(g.gun);
        EXPECT_EQ(sahne->ortak_asker_parcasi - asker, g.asker);
        EXPECT_EQ(sahne->klan_bagis_puani - klan, g.klan);
        EXPECT_EQ(sahne->oyuncu_teknoloji_puani - tekno, g.teknoloji);
        EXPECT_EQ(sahne->hediye_ekrani, ekran + 1) << "the gift screen is opened again";
        EXPECT_FALSE(sahne->_giris_odulu_alinabilir_mi(g.gun));
        // The second claim is made on purpose. The day is already in the claimed list, so the
        // balance must not move.
        sahne->_giris_odulunu_al(g.gun);
        EXPECT_EQ(sahne->ortak_asker_parcasi - asker, g.asker) << "a claimed day pays once";
    }
    EXPECT_EQ(sahne->giris_odulu_alinan_gunler, (motor::Array{1, 7, 14, 20, 21, 22, 29}));
    EXPECT_EQ(dosya().get_array("giris_odulu_alinan_gunler").size(), 7u) << "each claim is saved";
    EXPECT_EQ(sahne->_giris_odulu_yazisi_al(30), "Kendi ırkından 1★ komutan seçimi");
    EXPECT_EQ(sahne->_giris_odulu_yazisi_al(0), "");
    EXPECT_EQ(sahne->_giris_odulu_yazisi_al(31), "");

    // Only counted days may be claimed; day 30 opens the commander pick and pays nothing.
    EXPECT_FALSE(sahne->_giris_odulu_alinabilir_mi(30));
    EXPECT_FALSE(sahne->_giris_odulu_alinabilir_mi(0));
    sahne->giris_odulu_gun_sayisi = 30;
    const std::int64_t tekno = sahne->oyuncu_teknoloji_puani;
    // Claiming day 30 only asks for the commander pick. The day stays claimable until a commander
    // has been chosen.
    sahne->_giris_odulunu_al(30);
    EXPECT_EQ(sahne->komutan_secimi, 1);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, tekno);
    EXPECT_TRUE(sahne->_giris_odulu_alinabilir_mi(30));
}

TEST_F(OdulTest, DunyayleOtomatikGunler)
{
    // All thirty days are counted, so only the missing world connection can hold the gifts back in
    // the first call.
    sahne->giris_odulu_gun_sayisi = 30;
    sahne->giris_odulu_alinan_gunler = motor::Array{3};
    sahne->_deneme_giris_hediyelerini_al();
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 0) << "nothing without a world";

    sahne->dunya_bagli = true;
    sahne->_deneme_giris_hediyelerini_al();
    // Days 1..29 but the claimed 3rd: 25 days of 1000 points (7, 14 and 21 pay shards instead), shards
    // 50 + 100 + 200 + 8 x 10, clan points 10000 + 20000.
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 25000);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 430);
    EXPECT_EQ(sahne->klan_bagis_puani, 30000);
    // The 28 days paid here and the 3rd, claimed beforehand, make 29.
    EXPECT_EQ(sahne->giris_odulu_alinan_gunler.size(), 29u);
    EXPECT_TRUE(sahne->_giris_odulu_alinabilir_mi(30)) << "day 30 waits for the commander pick";
    EXPECT_EQ(dosya().get_int("oyuncu_teknoloji_puani"), 25000);

    sahne->_deneme_giris_hediyelerini_al();
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 25000) << "paid once";
}

TEST_F(OdulTest, OtuzuncuGunKomutani)
{
    sahne->aktif_oyuncu_irki = "ork";
    sahne->giris_odulu_gun_sayisi = 30;
    // This unit already has two stars, which lets the last check show that a refused choice leaves
    // its record alone.
    sahne->asker_gelisimleri.set("tecrubeli_ork", motor::Dictionary{{"parca", 4}, {"ruh", 2}, {"yildiz", 2}});
    for (const char* reddedilen : {"ork_milisi", "ork_okcu", "karanlik_elf", "azap", ""}) {
        SCOPED_TRACE(reddedilen);
        // A refused choice must change nothing: day 30 stays claimable and no commander is stored.
        sahne->_giris_odulu_komutani_sec(reddedilen);
        EXPECT_TRUE(sahne->_giris_odulu_alinabilir_mi(30));
        EXPECT_EQ(sahne->giris_odulu_secilen_komutan, "");
    }
    EXPECT_EQ(sahne->_asker_yildizi_al("atli_ork"), 0);

    // An accepted choice does several things at once: it raises the unit from no star to one,
    // stores the name, marks day 30 as claimed, refreshes the army bar and the gift screen, and
    // saves.
    sahne->_giris_odulu_komutani_sec("atli_ork");
    EXPECT_EQ(sahne->_asker_yildizi_al("atli_ork"), 1);
    EXPECT_EQ(sahne->giris_odulu_secilen_komutan, "atli_ork");
    EXPECT_EQ(sahne->giris_odulu_alinan_gunler, (motor::Array{30}));
    EXPECT_EQ(sahne->ordu_cubugu, 1);
    EXPECT_EQ(sahne->hediye_ekrani, 1);
    EXPECT_EQ(dosya().get_string("giris_odulu_secilen_komutan"), "atli_ork");

    // Claimed once: a second commander is refused, and a higher star is never lowered.
    sahne->_giris_odulu_komutani_sec("tecrubeli_ork");
    // Day 30 is already used up, so the stored commander stays the first one.
    EXPECT_EQ(sahne->giris_odulu_secilen_komutan, "atli_ork");
    EXPECT_EQ(sahne->_asker_yildizi_al("tecrubeli_ork"), 2);
}

// Here day 30 is still unclaimed, so the choice of a two-star unit goes through, unlike the
// refused second pick in the previous test.
TEST_F(OdulTest, KomutanYildiziDusmez)
{
    sahne->aktif_oyuncu_irki = "ork";
    sahne->giris_odulu_gun_sayisi = 30;
    sahne->asker_gelisimleri.set("tecrubeli_ork", motor::Dictionary{{"parca", 4}, {"ruh", 2}, {"yildiz", 2}});
    sahne->_giris_odulu_komutani_sec("tecrubeli_ork");
    const motor::Dictionary kayit = sahne->asker_gelisimleri.get_dictionary("tecrubeli_ork");
    // The gift grants one star, but the unit has two, so the higher value is kept. The choice is
    // still recorded.
    EXPECT_EQ(kayit.get_int("yildiz"), 2);
    EXPECT_EQ(kayit.get_int("parca"), 4) << "the record keeps its shards";
    EXPECT_EQ(sahne->giris_odulu_secilen_komutan, "tecrubeli_ork");
}

} // namespace
