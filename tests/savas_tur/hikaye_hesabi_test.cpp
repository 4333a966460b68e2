// Whole story battles in fast mode whose outcome is worked out by hand from the unit stats, and the spawn
// phase held back by the battle's spending limit.
#include "savas/asker.hpp"
#include "tur_sahnesi.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

// Every wave unit is a 1-star azap (25 health, 3 damage, range 1, one cell a turn), so the battle can be
// followed cell by cell; the result titles are kept.
class AzapSavasi : public oyun::Zarvenik
{
public:
    std::vector<std::string> basliklar;
    int portal_vuruslari = 0; // strikes on the right building
    int kale_vuruslari = 0;   // strikes on the left building

    AzapSavasi() { kale_duello_hizli = true; }
    std::string _rastgele_osmanli_askeri_sec() override { return "azap"; }
    void _savas_sonucunu_raporla(const std::string& baslik) override { basliklar.push_back(baslik); }
    motor::Task<> _ana_binaya_saldir(std::shared_ptr<Asker> asker) override
    {
        ++(asker->taraf == "kale" ? portal_vuruslari : kale_vuruslari);
        return Zarvenik::_ana_binaya_saldir(std::move(asker));
    }
};

void hazirla(AzapSavasi& s, const std::string& irk)
{
    s.aktif_oyuncu_irki = irk;
    s.ilk_savas_ipucu_goruldu = true;
    s.asker_gelisimleri = motor::Dictionary{{"ork_milisi", motor::Dictionary{{"yildiz", 1}}}};
    ASSERT_TRUE(s._bolumu_yukle(1, "hikaye"));
}

int oyna(AzapSavasi& s, const std::vector<std::pair<int, std::string>>& secimler)
{
    int tur = 0;
    while (!s.oyun_bitti && tur < 300) {
        for (const auto& [serit, asker_turu] : secimler)
            s.slota_secilecek_asker.set(serit, asker_turu);
        motor::Task<void> t = s.tur_bitir();
        EXPECT_TRUE(t.done());
        ++tur;
    }
    return tur;
}

TEST(HikayeHesabi, LevelOneLostWithoutDefendersFallsInTheTwentyFirstTurnAtMinusOne)
{
    // Level 1 brings its first wave in enemy turn 1: one azap per lane on cell 13. Walking a cell a turn it
    // stands on cell 1 in turn 13 and strikes the castle there and in every later turn; the waves behind it
    // queue up and cannot reach. Two lanes take 6 a turn: 50 - 8 x 6 = 2 after turn 20, and lane 1's strike
    // in turn 21 leaves -1. The orc castle strikes each front azap back for 3 from its first blow on: eight
    // blows leave it 25 - 24 = 1, and the ninth, which ends the battle, gets no answer.
    AzapSavasi s;
    hazirla(s, "ork");
    const int turlar = oyna(s, {});
    ASSERT_TRUE(s.oyun_bitti);
    EXPECT_EQ(turlar, 21);
    EXPECT_EQ(s.bot_turu, 21);
    EXPECT_EQ(s.ork_kale_cani, -1);
    EXPECT_EQ(s.osmanli_portal_cani, 50);
    EXPECT_EQ(s.kale_vuruslari, 17);
    EXPECT_EQ(s.basliklar, std::vector<std::string>{"KAYBETTİN!"});
    for (int serit = 1; serit <= 2; ++serit) {
        const std::shared_ptr<Asker> on = s._asker_bul(serit, 1);
        ASSERT_TRUE(on) << serit;
        EXPECT_EQ(on->tur, "azap");
        EXPECT_EQ(on->can, 1) << serit;
        // The next one waits right behind it.
        EXPECT_TRUE(s._asker_bul(serit, 2)) << serit;
    }
}

TEST(HikayeHesabi, LevelOneWonByOneStarMilitiaEndsWithThePortalAtMinusTwo)
{
    // Only 1-star militia (damage 4, no technologies) ever strike the portal, each for its full damage:
    // 50 falls to 2 after twelve strikes and the thirteenth leaves -2.
    AzapSavasi s;
    hazirla(s, "ork");
    oyna(s, {{1, "ork_milisi"}, {2, "ork_milisi"}});
    ASSERT_TRUE(s.oyun_bitti);
    EXPECT_EQ(s.osmanli_portal_cani, -2);
    EXPECT_EQ(s.portal_vuruslari, 13);
    EXPECT_EQ(s.ork_kale_cani, 50 - 3 * s.kale_vuruslari);
    ASSERT_EQ(s.basliklar.size(), 1u);
    EXPECT_EQ(s.basliklar[0].rfind("BÖLÜM 1 TAMAMLANDI!", 0), 0u) << s.basliklar[0];
    EXPECT_EQ(s.en_yuksek_tamamlanan_bolum, 1);
    // Twelve militia at 2 each fill 24 of the limit of 25: the thirteenth can never be paid for.
    EXPECT_LE(s.savasta_kullanilan_enerji, 24);
}

TEST(HikayeHesabi, TheSpendingLimitHoldsBackASpawnThatTheEnergyWouldPayFor)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    s.maliyetler = {{"ork_milisi", 2}};
    s.max_enerji = 10;
    s.mevcut_enerji = 10;
    s.savas_max_enerji_kullanim_limiti = 25;
    s.savasta_kullanilan_enerji = 24;
    s.slota_secilecek_asker.set(1, "ork_milisi");
    s.slota_secilecek_asker.set(2, "ork_milisi");
    motor::Task<void> faz = s._oyuncu_askerlerini_cikar();
    ASSERT_TRUE(faz.done());
    EXPECT_TRUE(s.suzulmus("asker_cikar").empty());
    EXPECT_TRUE(s.askerler.empty());
    EXPECT_EQ(s.mevcut_enerji, 10);
    EXPECT_EQ(s.savasta_kullanilan_enerji, 24);
    EXPECT_TRUE(s.slota_secilecek_asker.empty());

    // One more point of limit lets exactly one of the two through.
    s.savas_max_enerji_kullanim_limiti = 26;
    s.slota_secilecek_asker.set(1, "ork_milisi");
    s.slota_secilecek_asker.set(2, "ork_milisi");
    motor::Task<void> ikinci = s._oyuncu_askerlerini_cikar();
    EXPECT_EQ(s.suzulmus("asker_cikar"), std::vector<std::string>{"asker_cikar:ork_milisi@1*1"});
    EXPECT_EQ(s.mevcut_enerji, 8);
    EXPECT_EQ(s.savasta_kullanilan_enerji, 26);
}

} // namespace
} // namespace oyun_test
