// Quick-complete: targets, refusals of unwon levels, repeats paid within the day's rights.
#include "odul_sahnesi.hpp"

namespace {

using namespace odul_test;

// The same text answers both a day with no rights left and a target not yet won and paid, so the
// tests below tell the causes apart by the scene's state.
const std::string BULUNAMADI = "Tamamlanmış bölüm veya günlük hak bulunamadı.";

TEST_F(OdulTest, HizliTamamlaHedefi)
{
    struct Durum
    {
        const char* tur;
        const char* irk;
        int tamamlanan, devriye;
        int hedef;
    };
    // The rebel target comes from this record alone: the "iblis" row finds 6 although its story
    // and patrol progress are both 0. The empty reward list does not matter here, since payment is
    // checked when the repeats are run, not when the target is looked up.
    sahne->asi_komutan_ilerlemeleri.set("iblis",
                                        motor::Dictionary{{"tamamlanan", 6}, {"oduller", motor::Array{}}});
    // A patrol target is the lower of story progress and best patrol, and 0 below story level 5: 7
    // and 9 give 7, 20 and 9 give 9, 4 and 9 give 0. Large progress does not help a rebel row
    // without an army or an arena row.
    const Durum durumlar[] = {
        {"hikaye", "", 12, 0, 12},   {"hikaye", "", 0, 0, 0},   {"devriye", "", 4, 9, 0},
        {"devriye", "", 7, 9, 7},    {"devriye", "", 20, 9, 9}, {"asi", "iblis", 0, 0, 6},
        {"asi", "ingiliz", 0, 0, 0}, {"asi", "", 30, 30, 0},    {"arena", "", 30, 30, 0},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.tur) + "/" + d.irk + " " + std::to_string(d.tamamlanan));
        sahne->en_yuksek_tamamlanan_bolum = d.tamamlanan;
        sahne->en_yuksek_kazanilan_devriye = d.devriye;
        EXPECT_EQ(sahne->_hizli_tamamla_hedefi_al(d.tur, d.irk), d.hedef);
    }
}

TEST_F(OdulTest, HikayeTekrarlariOdenir)
{
    sahne->en_yuksek_tamamlanan_bolum = 12;
    // Level 12 is listed as paid, so each run is a repeat without the first-win bonus: 3 times 12
    // is 36.
    sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{11, 12};
    motor::Dictionary r = sahne->_hizli_tamamla("hikaye", "", 3);
    EXPECT_EQ(r.get_int("adet"), 3);
    EXPECT_EQ(r.get_int("miktar"), 36);
    EXPECT_EQ(r.get_string("yazi"), "3 tekrar tamamlandı.\n+36 Ortak Asker Parçası");
    EXPECT_EQ(sahne->ortak_asker_parcasi, 36);
    EXPECT_EQ(sahne->en_yuksek_tamamlanan_bolum, 12) << "no level is opened";
    EXPECT_EQ(sahne->en_yuksek_acik_bolum, 1);
    EXPECT_EQ(dosya().get_int("ortak_asker_parcasi"), 36) << "each repeat saved";
    // Each repeat goes through the battle guard, and the run must leave it shut, or a later reward
    // call could settle a battle that was never fought.
    EXPECT_EQ(sahne->deneme_aktif_savas_turu, "");
    EXPECT_TRUE(sahne->deneme_odul_verildi);

    // A count beyond what is left is cut to the rights: 7 are left, and then none.
    r = sahne->_hizli_tamamla("hikaye", "", 50);
    // Ten story repeats a day less the 3 above leave 7, which brings the pool to 10 times 12, or
    // 120.
    EXPECT_EQ(r.get_int("adet"), 7);
    EXPECT_EQ(sahne->gunluk_hikaye_tekrar_odul_sayisi, 10);
    r = sahne->_hizli_tamamla("hikaye", "", 1);
    EXPECT_EQ(r.get_int("adet"), 0);
    EXPECT_EQ(r.get_string("yazi"), BULUNAMADI);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 120);
}

TEST_F(OdulTest, KazanilmamisHedefReddedilir)
{
    // Highest completed story level 12 without its first-win reward; a rebel army whose chapter 4 is
    // completed but unpaid; a patrol before story level 5; a zero count.
    sahne->en_yuksek_tamamlanan_bolum = 12;
    sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{11};
    sahne->asi_komutan_ilerlemeleri.set(
        "elf", motor::Dictionary{{"tamamlanan", 4}, {"oduller", motor::Array{1, 2, 3}}});
    // The patrol case is checked after the loop because it needs story progress 4, which would
    // change the target of the story rows.
    const std::tuple<const char*, const char*, int> durumlar[] = {
        {"hikaye", "", 3}, {"asi", "elf", 3}, {"hikaye", "", 0}};
    for (const auto& [tur, irk, adet] : durumlar) {
        SCOPED_TRACE(tur);
        const motor::Dictionary r = sahne->_hizli_tamamla(tur, irk, adet);
        EXPECT_EQ(r.get_int("adet"), 0);
        EXPECT_EQ(r.get_int("miktar"), 0);
        EXPECT_EQ(r.get_string("yazi"), BULUNAMADI);
    }
    sahne->en_yuksek_tamamlanan_bolum = 4;
    sahne->en_yuksek_kazanilan_devriye = 4;
    EXPECT_EQ(sahne->_hizli_tamamla("devriye").get_int("adet"), 0);
    EXPECT_EQ(sahne->ortak_asker_parcasi, 0);
    EXPECT_EQ(sahne->oyuncu_teknoloji_puani, 0);
    // A refusal must come before any right is taken, so the counters stay at 0 as well as the
    // pools.
    EXPECT_EQ(sahne->_gunluk_kullanilan_hak_al("hikaye"), 0);
    EXPECT_EQ(sahne->_gunluk_kullanilan_hak_al("asi"), 0);
}

TEST_F(OdulTest, DevriyeVeAsiTekrarlari)
{
    sahne->en_yuksek_tamamlanan_bolum = 7;
    sahne->en_yuksek_kazanilan_devriye = 9;
    // The target is level 7, the lower of 7 and 9, worth 70 points a win. Winning it must not pull
    // the best patrol down from 9.
    motor::Dictionary r = sahne->_hizli_tamamla("devriye", "", 2);
    EXPECT_EQ(r.get_int("adet"), 2);
    EXPECT_EQ(r.get_int("miktar"), 140);
    EXPECT_EQ(r.get_string("yazi"), "2 tekrar tamamlandı.\n+140 Kişisel Teknoloji Puanı");
    EXPECT_EQ(sahne->en_yuksek_kazanilan_devriye, 9);

    // The rebel reward reads its chapter and army from scene fields. The odd chapter 17 and the
    // unset army show that a run at chapter 4 with "elf" puts both back afterwards.
    sahne->bolum_no = 17;
    sahne->asi_komutan_ilerlemeleri.set(
        "elf", motor::Dictionary{{"tamamlanan", 4}, {"oduller", motor::Array{1, 2, 3, 4}}});
    r = sahne->_hizli_tamamla("asi", "elf", 9);
    EXPECT_EQ(r.get_int("adet"), 5) << "five rebel attempts a day";
    EXPECT_EQ(r.get_int("miktar"), 20) << "chapter 4, no first-win bonus";
    EXPECT_EQ(sahne->gunluk_asi_deneme_sayisi, 5);
    EXPECT_EQ(sahne->bolum_no, 17);
    EXPECT_EQ(sahne->aktif_asi_komutan_irki, "");
    EXPECT_EQ(sahne->asi_komutan_ilerlemeleri.get_dictionary("elf").get_int("tamamlanan"), 4);
}

TEST_F(OdulTest, DunyaHaklariYaridaBitince)
{
    sahne->dunya_bagli = true;
    sahne->en_yuksek_tamamlanan_bolum = 5;
    sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{5};
    sahne->dunya_haklari = {{"hikaye", 4}};
    motor::Dictionary r = sahne->_hizli_tamamla("hikaye", "", 2);
    EXPECT_EQ(r.get_int("adet"), 2);
    EXPECT_EQ(sahne->dunya_haklari["hikaye"], 2);
    EXPECT_EQ(sahne->gunluk_hikaye_tekrar_odul_sayisi, 0) << "the world counted them";

    // The world still reports two but refuses after one more: the loop stops with what it paid.
    sahne->dunya_kabul_siniri = 1;
    r = sahne->_hizli_tamamla("hikaye", "", 2);
    EXPECT_EQ(r.get_int("adet"), 1);
    EXPECT_EQ(r.get_string("yazi"), "1 tekrar tamamlandı.\n+5 Ortak Asker Parçası");
    EXPECT_EQ(sahne->ortak_asker_parcasi, 15);
}

} // namespace
