// Battle rewards: daily limits at their edges, amounts and texts, the once-per-battle guard, castle wars,
// and payments kept in memory when the profile cannot be written.
#include "gelisim/OdulKurallari.hpp"
#include "motor/console.hpp"
#include "odul_sahnesi.hpp"

#include <functional>

namespace {

using namespace odul_test;
using oyun::OdulKurallari;

TEST_F(OdulTest, GunlukLimitinSinirinda)
{
    // The lambdas take the scene as an argument because each row builds a new one; a captured
    // pointer would dangle after the next SetUp.
    struct Durum
    {
        const char* tur;
        int limit;
        std::function<motor::Dictionary(OdulSahnesi&)> odul;
        // Reads the pool this kind of win pays into, so the loop can compare its real growth with
        // the reported amount.
        std::function<std::int64_t(const OdulSahnesi&)> havuz;
        std::string_view doldu;
    };
    const Durum durumlar[] = {
        {"hikaye", 10, [](OdulSahnesi& s) { return s._hikaye_zafer_odulunu_ver(3); },
         [](const OdulSahnesi& s) { return s.ortak_asker_parcasi; }, OdulKurallari::HIKAYE_HAKKI_DOLDU},
        {"boss", 5, [](OdulSahnesi& s) { return s._harita_bossu_zafer_odulunu_ver(); },
         [](const OdulSahnesi& s) { return s.ortak_komutan_parcasi; }, OdulKurallari::BOSS_HAKKI_DOLDU},
        {"devriye", 10, [](OdulSahnesi& s) { return s._osmanli_devriyesi_zafer_odulunu_ver(3); },
         [](const OdulSahnesi& s) { return s.oyuncu_teknoloji_puani; }, OdulKurallari::DEVRIYE_HAKKI_DOLDU},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.tur);
        // Each row starts with a new scene and unused counters. The clock is a fixture member that
        // SetUp does not rewind, so every row after the first begins a day later than the one
        // before.
        SetUp();
        sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{3}; // story wins below are repeats
        sahne->aktif_harita_boss_zorlugu = 3;
        for (int i = 1; i <= d.limit; ++i) {
            const std::int64_t once = d.havuz(*sahne);
            // With no world bound, the reward call itself takes the day's right, so no gate call
            // is needed before it.
            const motor::Dictionary r = d.odul(*sahne);
            ASSERT_TRUE(r.get_bool("verildi")) << "win " << i;
            EXPECT_EQ(d.havuz(*sahne) - once, r.get_int("miktar"));
            // The right is charged in the same call that pays: after the third story win 10 - 3 =
            // 7 are left.
            EXPECT_EQ(sahne->_gunluk_kalan_hak_al(d.tur), d.limit - i);
        }
        const std::int64_t once = d.havuz(*sahne);
        const motor::Dictionary r = d.odul(*sahne);
        EXPECT_FALSE(r.get_bool("verildi")) << "one past the limit";
        EXPECT_EQ(r.get_int("miktar"), 0);
        EXPECT_EQ(r.get_string("yazi"), d.doldu);
        EXPECT_EQ(d.havuz(*sahne), once);
        // The refused win must not be counted either, so the used rights stay at the limit and do
        // not run past it.
        EXPECT_EQ(sahne->_gunluk_kullanilan_hak_al(d.tur), d.limit);

        saat.advance_seconds(GUN); // the next Turkish day brings the rights back
        EXPECT_TRUE(d.odul(*sahne).get_bool("verildi"));
        // Google Test calls TearDown again after the last row. That is harmless for the scene, as
        // resetting an empty unique_ptr does nothing.
        TearDown();
    }
}

TEST_F(OdulTest, HikayeIlkZaferHakTukenmisOlsaBileOdenir)
{
    // The counter only holds if it is stamped with today's key. With another date the first look
    // at the rights would renew the day, and the test would no longer start with all ten used.
    sahne->gunluk_hak_tarihi = sahne->_bugunun_tarih_anahtarini_al();
    sahne->gunluk_hikaye_tekrar_odul_sayisi = 10;
    // Level 50 is not in the paid list, so this is a first win: 50 for the level plus 10, without
    // asking for a repeat right. The second call finds 50 listed and meets the used-up limit.
    motor::Dictionary r = sahne->_hikaye_zafer_odulunu_ver(50);
    EXPECT_TRUE(r.get_bool("verildi"));
    EXPECT_TRUE(r.get_bool("ilk_zafer"));
    EXPECT_EQ(r.get_int("miktar"), 60);
    EXPECT_EQ(r.get_string("yazi"), "+60 Ortak Asker Parçası (50 bölüm + 10 ilk zafer)");
    EXPECT_EQ(sahne->hikaye_ilk_odulu_alinan_bolumler, (motor::Array{50}));
    EXPECT_EQ(sahne->_hikaye_zafer_odulunu_ver(50).get_string("yazi"), OdulKurallari::HIKAYE_HAKKI_DOLDU);

    // Outside 1..50 nothing is paid or recorded.
    for (int bolum : {0, 51}) {
        r = sahne->_hikaye_zafer_odulunu_ver(bolum);
        EXPECT_FALSE(r.get_bool("verildi"));
        EXPECT_EQ(r.get_string("yazi"), "");
    }
    EXPECT_EQ(sahne->ortak_asker_parcasi, 60);
}

TEST_F(OdulTest, MiktarlarVeYazilar)
{
    // Level 12 is listed and pays as a repeat, while 7 is not and earns the bonus. Level 2 is
    // there so that 7 has to be inserted between two entries.
    sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{2, 12};
    EXPECT_EQ(sahne->_hikaye_zafer_odulunu_ver(12).get_string("yazi"),
              "+12 Ortak Asker Parçası | Kalan tekrar ödülü: 9/10");
    // A first win uses no repeat right, so its text carries no remaining count.
    EXPECT_EQ(sahne->_hikaye_zafer_odulunu_ver(7).get_string("yazi"),
              "+17 Ortak Asker Parçası (7 bölüm + 10 ilk zafer)");
    EXPECT_EQ(sahne->hikaye_ilk_odulu_alinan_bolumler, (motor::Array{2, 7, 12})) << "kept sorted";

    sahne->aktif_harita_boss_zorlugu = 12;
    motor::Dictionary r = sahne->_harita_bossu_zafer_odulunu_ver();
    EXPECT_EQ(r.get_int("miktar"), 10) << "difficulty clamped to 10";
    EXPECT_EQ(r.get_string("yazi"), "+10 Ortak Komutan Parçası | Kalan boss ödülü: 4/5");

    // Level 12 gives 120 points, and the 5 percent from the technology makes it 126.
    sahne->oyuncu_teknolojileri.set("devriye_odul", 5);
    sahne->en_yuksek_kazanilan_devriye = 3;
    r = sahne->_osmanli_devriyesi_zafer_odulunu_ver(12);
    EXPECT_EQ(r.get_string("yazi"), "+126 Kişisel Teknoloji Puanı | Kalan devriye denemesi: 9/10");
    EXPECT_EQ(sahne->en_yuksek_kazanilan_devriye, 12);
    sahne->oyuncu_teknolojileri.set("devriye_odul", 0);
    EXPECT_EQ(sahne->_osmanli_devriyesi_zafer_odulunu_ver(7).get_int("miktar"), 70);
    EXPECT_EQ(sahne->en_yuksek_kazanilan_devriye, 12) << "never lowered";

    // The amount is ten points a level, raised by the percentage and rounded: level 1 at 5 percent
    // is 10.5 and gives 11, level 3 is 31.5 and gives 32. Levels are held to 1..50 and a negative
    // percentage counts as 0, so 0 pays 10 and 99 at -4 pays 500.
    struct Devriye
    {
        int seviye, yuzde;
        std::int64_t miktar;
    };
    for (const Devriye& d : {Devriye{7, 0, 70}, Devriye{12, 5, 126}, Devriye{1, 5, 11}, Devriye{3, 5, 32},
                             Devriye{50, 15, 575}, Devriye{0, 0, 10}, Devriye{99, -4, 500}})
        EXPECT_EQ(OdulKurallari::devriye_odul_miktari(d.seviye, d.yuzde), d.miktar)
            << d.seviye << " / " << d.yuzde << " % (halves away from zero)";
}

TEST_F(OdulTest, AsiOdulu)
{
    // Without a world the gate takes the attempt at the battle's start and opens the guard.
    sahne->aktif_asi_komutan_irki = "elf";
    sahne->bolum_no = 1;
    ASSERT_TRUE(sahne->_deneme_savas_hakki_kullan("asi"));
    // The count already reads 4/5 because the gate charged the attempt at the start; the reward
    // call only reports it. The amount is chapter 1 plus the bonus of 10.
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(),
              "+11 Ortak Asker Parçası (İlk zafer) | Kalan Asi denemesi: 4/5");
    EXPECT_EQ(sahne->ortak_asker_parcasi, 11);
    motor::Dictionary kayit = sahne->asi_komutan_ilerlemeleri.get_dictionary("elf");
    EXPECT_EQ(kayit.get_int("tamamlanan"), 1);
    EXPECT_EQ(kayit.get_array("oduller"), (motor::Array{1}));
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(), "") << "once per battle";

    // Chapter 3 is two past the completed chapter: nothing, and the guard stays open.
    ASSERT_TRUE(sahne->_deneme_savas_hakki_kullan("asi"));
    sahne->bolum_no = 3;
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(), "");
    // The open guard lets the same battle still be settled for chapter 1. The 3/5 in that text
    // covers the two gate calls only, so the refused chapter cost no attempt.
    EXPECT_FALSE(sahne->deneme_odul_verildi);
    sahne->bolum_no = 1;
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(), "+1 Ortak Asker Parçası | Kalan Asi denemesi: 3/5");

    // No rebel battle's right taken, or an unknown army: nothing.
    sahne->deneme_aktif_savas_turu = "hikaye";
    sahne->deneme_odul_verildi = false;
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(), "");
    sahne->deneme_aktif_savas_turu = "asi";
    sahne->aktif_asi_komutan_irki = "ingiliz";
    EXPECT_EQ(sahne->_asi_komutan_zaferini_kaydet(), "");
    EXPECT_EQ(sahne->ortak_asker_parcasi, 12);
}

TEST_F(OdulTest, DunyayleHerSavasBirKezOder)
{
    sahne->dunya_bagli = true;
    sahne->dunya_haklari = {{"hikaye", 5}, {"boss", 5}, {"devriye", 5}};
    sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{4};

    // No battle right taken: nothing to settle.
    motor::Dictionary r = sahne->_hikaye_zafer_odulunu_ver(4);
    EXPECT_FALSE(r.get_bool("verildi"));
    EXPECT_EQ(r.get_string("yazi"), OdulKurallari::ZATEN_ISLENDI);

    ASSERT_TRUE(sahne->_deneme_savas_hakki_kullan("hikaye"));
    r = sahne->_hikaye_zafer_odulunu_ver(4);
    EXPECT_TRUE(r.get_bool("verildi"));
    // The 4 is what the world has left of its five, while the 10 is still the fixed daily limit.
    EXPECT_EQ(r.get_string("yazi"), "+4 Ortak Asker Parçası | Kalan tekrar ödülü: 4/10")
        << "the world's count is shown";
    EXPECT_EQ(sahne->gunluk_hikaye_tekrar_odul_sayisi, 0) << "the world counts, not the profile";
    // The guard is one flag for all kinds: once the story battle is settled, a boss reward is
    // refused too, although the world has five boss rights.
    EXPECT_EQ(sahne->_harita_bossu_zafer_odulunu_ver().get_string("yazi"), OdulKurallari::ZATEN_ISLENDI);
    EXPECT_EQ(sahne->_hikaye_zafer_odulunu_ver(4).get_string("yazi"), OdulKurallari::ZATEN_ISLENDI);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 4);

    // A map-boss reward pays only for a battle started as "boss": here the guard closes the story battle
    // and the charge refuses.
    ASSERT_TRUE(sahne->_deneme_savas_hakki_kullan("hikaye"));
    r = sahne->_harita_bossu_zafer_odulunu_ver();
    // The full-limit text appears here with boss rights still left, because the charge compares
    // the battle's kind as well. The story battle is spent, so a fresh gate call is needed before
    // the boss can pay.
    EXPECT_EQ(r.get_string("yazi"), OdulKurallari::BOSS_HAKKI_DOLDU);
    EXPECT_TRUE(sahne->deneme_odul_verildi);
    ASSERT_TRUE(sahne->_deneme_savas_hakki_kullan("boss"));
    EXPECT_TRUE(sahne->_harita_bossu_zafer_odulunu_ver().get_bool("verildi"));
    EXPECT_EQ(sahne->ortak_komutan_parcasi, 1);
}

TEST_F(OdulTest, KaleSavasiOdulu)
{
    motor::Dictionary r = sahne->_kale_savasi_odulunu_ver("sefer-7", true);
    EXPECT_EQ(r.get_int("miktar"), 10000);
    EXPECT_EQ(r.get_string("yazi"), "+10000 Klan Teknoloji Puanı (Kazanan)");
    // Ids are trimmed before they are compared, so this is the same war as above. A claimed war
    // stays claimed even when the second call reports the other result.
    r = sahne->_kale_savasi_odulunu_ver("  sefer-7\t", false);
    EXPECT_FALSE(r.get_bool("verildi"));
    EXPECT_EQ(r.get_string("yazi"), "Bu kale savaşının ödülü daha önce alındı.");
    EXPECT_EQ(sahne->_kale_savasi_odulunu_ver(" sefer-8 ", false).get_string("yazi"),
              "+5000 Klan Teknoloji Puanı (Kaybeden)");
    // The third argument tells whether the player took part. A refusal for that reason does not
    // record the id, as the list at the end shows.
    EXPECT_EQ(sahne->_kale_savasi_odulunu_ver("sefer-9", true, false).get_string("yazi"),
              "Kale savaşına katılmadığın için ödül verilmedi.");
    EXPECT_EQ(sahne->_kale_savasi_odulunu_ver("   ", true).get_string("yazi"),
              "Kale savaşı kimliği olmadan ödül verilemez.");
    EXPECT_EQ(sahne->klan_bagis_puani, 15000);
    EXPECT_EQ(sahne->odulu_alinan_kale_savaslari, (motor::Array{"sefer-7", "sefer-8"}));
}

TEST_F(OdulTest, KayitBasarisizsaOdemeBellekteKalir)
{
    // The field name in each row serves twice: it reads the live value from the scene and is the
    // key of the same value in the saved profile.
    struct Durum
    {
        const char* ad;
        std::function<void(OdulSahnesi&)> ode;
        const char* alan;
        std::int64_t miktar;
    };
    const Durum durumlar[] = {
        {"hikaye", [](OdulSahnesi& s) { s._hikaye_zafer_odulunu_ver(5); }, "ortak_asker_parcasi", 15},
        {"kale", [](OdulSahnesi& s) { s._kale_savasi_odulunu_ver("k", true); }, "klan_bagis_puani", 10000},
        {"giris",
         [](OdulSahnesi& s) {
             // The day-seven gift can only be taken once the day count has reached it, so the
             // count is set first.
             s.giris_odulu_gun_sayisi = 7;
             s._giris_odulunu_al(7);
         },
         "ortak_asker_parcasi", 50},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        SetUp();
        // A good save first puts a profile with the unpaid amount on disk. Without it the later
        // check for 0 would also pass on a missing file, which reads as an empty dictionary.
        ASSERT_TRUE(sahne->_yerel_oyuncu_profilini_kaydet());
        // Just one write fails, so the payment's own save hits it and the save further down
        // succeeds.
        motor::fs::testing::fail_writes(1);
        motor::ConsoleCapture konsol;
        d.ode(*sahne);
        EXPECT_TRUE(konsol.contains("Oyuncu kaydı hatası"));
        // The payment is not rolled back when its save fails. Memory is ahead of the file until
        // the next save, which writes the whole profile and brings the two together.
        EXPECT_EQ(sahne->alan_al(d.alan).as_int(), d.miktar) << "paid in memory";
        EXPECT_EQ(dosya().get_int(d.alan), 0) << "the old file stands";
        EXPECT_TRUE(sahne->has_node("KAYIT_HATASI_DIYALOGU")) << "the store showed its dialog";

        ASSERT_TRUE(sahne->_yerel_oyuncu_profilini_kaydet());
        EXPECT_EQ(dosya().get_int(d.alan), d.miktar) << "the next good save writes it";
        TearDown();
    }
}

} // namespace
