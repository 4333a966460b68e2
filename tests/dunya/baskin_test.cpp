// Monthly raids: raid months and armies, the ten-stage defence, attempts and their tokens.
#include "dunya_ortami.hpp"

namespace dunya_test {
namespace {

using S = DenemeDunyasiServisi;
using A = AylikBaskinServisi;

const std::int64_t NISAN_1 = tr(2026, 4, 1);

// Gives each test a fresh world in which the April raid has begun and ork defends kale_022, the
// only castle under attack.
class Baskin : public ::testing::Test
{
protected:
    S s;
    ElleSaat saat{tr(2026, 4, 1, 10)};
    void SetUp() override
    {
        // The world's first calendar month has no raid, so a world set up in March gets its first
        // one, the English, in April.
        servis_kur(s, tr(2026, 3, 10));
        // The owner has to be set before baslat, which picks the castles at the start of the
        // month. The bonus runs past the raid day so that tests can tell whether it was kept or
        // cleared.
        s.dunya.get_dictionary("sahiplikler")
            .set("kale_022", motor::Dictionary{{"sahip", "ork"}, {"bonus_bitis_unix", tr(2026, 4, 5)}});
        A::baslat(s, NISAN_1);
    }
    motor::Dictionary baskin() const { return A::aktif_baskin(s, "kale_022", tr(2026, 4, 1, 10)); }
    // Reads the stored record straight from the world, whatever the time or the state of the raid,
    // so it also shows raids that are over.
    motor::Dictionary kayitli_baskin() const
    {
        return s.dunya.get_dictionary("aylik_baskinlar")
            .get_dictionary(std::to_string(A::ay_no(NISAN_1)))
            .get_dictionary("kaleler")
            .get_dictionary("kale_022");
    }
};

TEST(BaskinAylari, IkinciTakvimAyindanItibarenIngilizVeFransizSirayla)
{
    S s;
    // Without the fixture no race holds a castle here, which the empty month further down depends
    // on.
    servis_kur(s, tr(2026, 3, 20));
    // An empty string means that the month has no raid.
    EXPECT_EQ(A::tur_al(s, tr(2026, 3, 1)), "");
    EXPECT_EQ(A::tur_al(s, tr(2026, 4, 1)), "ingiliz");
    EXPECT_EQ(A::tur_al(s, tr(2026, 5, 1)), "fransiz");
    EXPECT_EQ(A::tur_al(s, tr(2026, 6, 1)), "ingiliz");
    // The id counts months from zero within the year: April 2026 is 2026 * 12 + 3 = 24315, and one
    // second before midnight it is still 24314.
    EXPECT_EQ(A::ay_no(tr(2026, 4, 1)), 2026 * 12 + 3);
    // The month turns at Turkish midnight.
    EXPECT_EQ(A::ay_no(tr(2026, 4, 1) - 1), 2026 * 12 + 2);

    // No race holds a castle that can be raided: the month is stored empty and says so.
    A::baslat(s, tr(2026, 4, 1));
    const motor::Dictionary ay = s.dunya.get_dictionary("aylik_baskinlar").get_dictionary(std::to_string(2026 * 12 + 3));
    EXPECT_TRUE(ay.get_dictionary("kaleler").empty());
    // `bitis` is the first moment after the raid, midnight of 2 April, while the message below
    // names the last second before it.
    EXPECT_EQ(ay.get_int("bitis"), tr(2026, 4, 2));
    EXPECT_EQ(s.dunya.get_array("mesajlar").get(0).as_dictionary().get_string("metin"),
              "İngiliz aylık baskını başladı. 0 kale, 10 savunma aşaması; son süre TR 23.59.59.");
    // A month starts once; a moment that is not the 1st starts none.
    A::baslat(s, tr(2026, 4, 1));
    // May would be a French month, so only the day keeps this call from adding a second record.
    A::baslat(s, tr(2026, 5, 2));
    EXPECT_EQ(s.dunya.get_dictionary("aylik_baskinlar").size(), 1u);
}

TEST_F(Baskin, YalnizcaIrklarinTuttuguKalelerBasilir)
{
    const motor::Dictionary kaleler = s.dunya.get_dictionary("aylik_baskinlar").get_dictionary(std::to_string(A::ay_no(NISAN_1))).get_dictionary("kaleler");
    // The whole key list is compared, so a castle that no race holds would fail the test if it
    // were raided.
    EXPECT_EQ(kaleler.keys(), (motor::Array{"kale_022"}));
    const motor::Dictionary b = baskin();
    EXPECT_EQ(b.get_string("savunan"), "ork");
    EXPECT_EQ(b.get_string("tur"), "ingiliz");
    EXPECT_EQ(b.get_int("asama"), 1);
    // Both edges lie outside the raid: the end moment itself and the second before the start.
    EXPECT_TRUE(A::aktif_baskin(s, "kale_022", tr(2026, 4, 2)).empty());
    EXPECT_TRUE(A::aktif_baskin(s, "kale_022", NISAN_1 - 1).empty());
}

TEST_F(Baskin, OnAsamaKazanilincaKaleSahibindeKalir)
{
    // Each won attempt moves the raid on by one stage, so the next deneme_baslat must hand out the
    // following number.
    for (int asama = 1; asama <= 10; ++asama) {
        const motor::Dictionary d = A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10));
        ASSERT_FALSE(d.empty()) << asama;
        EXPECT_EQ(d.get_int("asama"), asama);
        // The token ends in its stage, for example ":10" for the last one.
        EXPECT_TRUE(d.get_string("deneme").ends_with(":" + std::to_string(asama)));
        // The stage doubles as the minute, so the results arrive from 10:01 to 10:10, well within
        // the raid day.
        ASSERT_TRUE(A::deneme_bitir(s, d, true, tr(2026, 4, 1, 10, asama)));
    }
    const motor::Dictionary b = kayitli_baskin();
    EXPECT_EQ(b.get_string("durum"), "korundu");
    EXPECT_EQ(b.get_string("neden"), "10 aşama tamamlandı.");
    EXPECT_EQ(b.get_int("tamamlanan"), 10);
    EXPECT_EQ(b.get_array("sonuclar").size(), 10u);
    EXPECT_EQ(s.kale_sahibi("kale_022"), "ork");
    // A successful defence leaves the bonus end from SetUp as it was; a defeat sets it to 0.
    EXPECT_EQ(s.dunya.get_dictionary("sahiplikler").get_dictionary("kale_022").get_int("bonus_bitis_unix"), tr(2026, 4, 5));
    // At 11:00 the raid day is still running, so the refusal comes from the finished raid and not
    // from the clock.
    EXPECT_TRUE(A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 11)).empty());
}

TEST_F(Baskin, DorduncuAsamadaYenilgiKaleyiGarnizonaVerir)
{
    // The attempt returned by deneme_baslat is passed straight on as the token. Three wins bring
    // the raid to stage 4, where the next result is a defeat.
    for (int asama = 1; asama <= 3; ++asama)
        ASSERT_TRUE(A::deneme_bitir(s, A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10)), true, tr(2026, 4, 1, 10)));
    ASSERT_TRUE(A::deneme_bitir(s, A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10)), false, tr(2026, 4, 1, 12)));
    const motor::Dictionary b = kayitli_baskin();
    EXPECT_EQ(b.get_string("durum"), "osmanli");
    EXPECT_EQ(b.get_string("neden"), "4. aşamada yenildi.");
    EXPECT_EQ(b.get_int("sonuc_saati"), tr(2026, 4, 1, 12));
    // Comparing the whole record also shows that nothing else is left in it besides the new owner,
    // the cleared bonus and the garrison.
    EXPECT_EQ(s.dunya.get_dictionary("sahiplikler").get_dictionary("kale_022"),
              (motor::Dictionary{{"sahip", "osmanli"}, {"bonus_bitis_unix", 0}, {"garnizon", "osmanli"}}));
    const motor::Array mesajlar = s.dunya.get_array("mesajlar");
    // New messages go to the end of the list, after the one that announced the raid.
    EXPECT_EQ(mesajlar.get(mesajlar.size() - 1).as_dictionary().get_string("metin"),
              "kale_022: Savunma tamamlanamadı; yabancı ordu çekildi, Osmanlı garnizonu yerleşti.");
}

TEST_F(Baskin, DenemelerVeJetonlarYalnizcaSuranDenemeyiKabulEder)
{
    EXPECT_TRUE(A::deneme_baslat(s, "kale_022", "elf", tr(2026, 4, 1, 10)).empty()); // not the defender
    const motor::Dictionary ilk = A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10));
    ASSERT_FALSE(ilk.empty());
    EXPECT_TRUE(A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10)).empty()); // one attempt at a time
    ASSERT_TRUE(A::deneme_bitir(s, ilk, true, tr(2026, 4, 1, 10)));
    const motor::Dictionary ikinci = A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10));
    // Both attempts start at the same moment, yet the tokens differ because the stage is part of
    // them.
    EXPECT_NE(ikinci.get_string("deneme"), ilk.get_string("deneme"));

    // The first attempt's token is stale, and a token with another stage is foreign.
    EXPECT_FALSE(A::deneme_bitir(s, ilk, true, tr(2026, 4, 1, 11)));
    // The copy is needed because `ikinci` must keep its own stage 2 for the valid attempt further
    // down.
    motor::Dictionary yanlis_asama = ikinci.duplicate();
    yanlis_asama.set("asama", 3);
    EXPECT_FALSE(A::deneme_bitir(s, yanlis_asama, true, tr(2026, 4, 1, 11)));
    // The refused results have not moved the raid on.
    EXPECT_EQ(kayitli_baskin().get_int("asama"), 2);
    // A month id that came back from the file as a number still finds the raid.
    motor::Dictionary sayili = ikinci.duplicate();
    sayili.set("ay", static_cast<double>(A::ay_no(NISAN_1)));
    EXPECT_TRUE(A::deneme_bitir(s, sayili, true, tr(2026, 4, 1, 11)));
    EXPECT_EQ(kayitli_baskin().get_int("asama"), 3);
}

TEST_F(Baskin, SureBitinceSonucGelseDeKaleDuserKabulEdilir)
{
    // The attempt starts ten minutes before the deadline and its result comes five minutes after
    // it. The call still returns true because the token is valid, but the reported win no longer
    // counts.
    const motor::Dictionary d = A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 23, 50));
    EXPECT_TRUE(A::deneme_bitir(s, d, true, tr(2026, 4, 2, 0, 5)));
    const motor::Dictionary b = kayitli_baskin();
    EXPECT_EQ(b.get_string("durum"), "osmanli");
    EXPECT_EQ(b.get_string("neden"), "Savunma süresi doldu.");
    // The loss is dated to the deadline, not to 00:05 when the result arrived.
    EXPECT_EQ(b.get_int("sonuc_saati"), tr(2026, 4, 2));
    EXPECT_TRUE(b.get_array("sonuclar").empty());
}

TEST_F(Baskin, AyBitincedeSurenHerSavunmaKaybedilir)
{
    // One stage is won first, and no attempt is open afterwards: the castle is lost for the
    // unfinished stages alone.
    ASSERT_TRUE(A::deneme_bitir(s, A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10)), true, tr(2026, 4, 1, 10)));
    // The last second of the day still belongs to the defence.
    A::sureleri_bitir(s, tr(2026, 4, 1, 23, 59, 59));
    EXPECT_EQ(kayitli_baskin().get_string("durum"), "suruyor");
    A::sureleri_bitir(s, tr(2026, 4, 2, 3));
    EXPECT_EQ(kayitli_baskin().get_string("neden"), "Savunma süresi doldu.");
    // The sweep ran at 03:00, but the stored time is again the deadline, so a late check does not
    // shift it.
    EXPECT_EQ(kayitli_baskin().get_int("sonuc_saati"), tr(2026, 4, 2));
}

TEST_F(Baskin, SavunmaSirasindaCikilanOyunYenidenAcilincaBaskinKaybedilir)
{
    // A raid without an open attempt is left alone, and false says that nothing changed.
    EXPECT_FALSE(A::yarim_kalanlari_bitir(s, tr(2026, 4, 1, 10)));
    ASSERT_FALSE(A::deneme_baslat(s, "kale_022", "ork", tr(2026, 4, 1, 10)).empty());
    // An attempt still open at this point means that the battle was left, so the castle falls at
    // 10:30 although the raid day is not over.
    EXPECT_TRUE(A::yarim_kalanlari_bitir(s, tr(2026, 4, 1, 10, 30)));
    EXPECT_EQ(kayitli_baskin().get_string("neden"), "Savunma sırasında oyundan çıkıldı.");
    EXPECT_EQ(s.kale_sahibi("kale_022"), "osmanli");
}

} // namespace
} // namespace dunya_test
