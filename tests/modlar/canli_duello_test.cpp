// A castle duel shown on screen: its start from the world's hand-over, the bot's take-over after 120 idle
// seconds, the result that goes to the world and the result screen, with or without a ready world.
#include "modlar_ortami.hpp"

#include "motor/clock.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <string>

namespace modlar_test {
namespace {

class CanliDuello : public SahneTesti
{
protected:
    void SetUp() override
    {
        SahneTesti::SetUp();
        // Turn budgets read this clock; it stands still, so no wait is cut short.
        motor::set_clock(&saat_);
    }
    void TearDown() override
    {
        SahneTesti::TearDown();
        motor::set_clock(nullptr);
    }

    // The world hands the match over and opens the battle scene; the duel starts once start-up is done.
    KayitciSahne* duello_ac(const std::string& id, bool dunya_hazir)
    {
        motor::Dictionary sol = katilimci("yerel_oyuncu", "ork", 2);
        sol.set("ad", "SEN");
        agac_.set_meta("kale_duello_mac", mac(id, sol, katilimci("rakip", "iblis")));
        auto sahne = std::make_unique<KayitciSahne>();
        if (dunya_hazir)
            sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
        KayitciSahne* s = baslat(std::move(sahne));
        kare();
        return s;
    }

    motor::ManualClock saat_{1'000'000};
};

TEST_F(CanliDuello, TheHandedOverMatchStartsWithTheBotOnTheRight)
{
    KayitciSahne* s = duello_ac("3:K08:1", true);
    EXPECT_FALSE(agac_.has_meta("kale_duello_mac"));
    EXPECT_TRUE(s->kale_duello_modu);
    EXPECT_FALSE(s->kale_duello_otomatik);
    EXPECT_EQ(s->aktif_oyuncu_irki, "ork");
    EXPECT_EQ(s->asker_gelisimleri.get_dictionary("zirhli_ork").get_int("yildiz"), 2);
    EXPECT_EQ(s->bolum_label->text(), "KALE 1V1 · SEN / rakip adı");
    EXPECT_EQ(motor::label_text(s, "KALE_DUELLO_NOTU"), "120 sn hareketsizlikte bot devralır.");
    EXPECT_EQ(s->cagrilar, std::vector<std::string>{"canli_kale_oyunu"});
    EXPECT_EQ(s->test_bot_savas_durumlari.keys(), motor::Array{"rakip"});
    EXPECT_EQ(s->aktif_test_lobisi.get_string("lobi_id"), "3:K08:1");
    EXPECT_EQ(s->ork_kale_label->text(), "ORK · 50/50");
    EXPECT_EQ(s->osmanli_portal_label->text(), "İBLİS · 50/50");
}

TEST_F(CanliDuello, AfterTwoIdleMinutesTheBotFinishesTheDuelForThePlayer)
{
    KayitciSahne* s = duello_ac("3:K08:2", true);
    s->mevcut_enerji = 3;
    s->savasta_kullanilan_enerji = 4;
    s->slota_secilecek_asker.set(1, "ork_milisi");
    for (int i = 0; i < 119 * 4; ++i)
        kare(0.25);
    EXPECT_FALSE(s->kale_duello_otomatik) << "119 s";
    EXPECT_EQ(s->kale_duello_tur, 0);
    kare(0.25);
    kare(0.25);
    kare(0.25);
    EXPECT_FALSE(s->kale_duello_otomatik) << "119.75 s";
    kare(0.25);
    ASSERT_TRUE(s->kale_duello_otomatik);
    EXPECT_EQ(s->bolum_label->text(), "KALE 1V1 · BOTUN MAÇI TAMAMLIYOR");
    for (const motor::Variant& uye : s->aktif_test_lobisi.get_array("uyeler"))
        EXPECT_TRUE(uye.as_dictionary().get_bool("bot"));
    // The player's side gets a fresh state with the energy he had (the first bot turn may already have
    // spent some of it: spending moves energy into the spent count); the right bot keeps its own.
    const motor::Dictionary sol = s->test_bot_savas_durumlari.get_dictionary("yerel_oyuncu");
    EXPECT_EQ(sol.get_int("enerji") + sol.get_int("harcanan"), 3 + 4);
    EXPECT_GE(sol.get_int("harcanan"), 4);
    EXPECT_EQ(s->test_bot_savas_durumlari.keys(), (motor::Array{"yerel_oyuncu", "rakip"}));
    EXPECT_TRUE(s->slota_secilecek_asker.empty());

    // Turns follow one another without a press, and the energy view follows the left bot.
    int kareler = 0;
    while (s->kale_duello_tur < 2 && kareler++ < 2000)
        kare(0.25);
    EXPECT_EQ(s->mevcut_enerji, s->test_bot_savas_durumlari.get_dictionary("yerel_oyuncu").get_int("enerji"));
    while (!s->oyun_bitti && kareler++ < 200000)
        kare(0.25);
    ASSERT_TRUE(s->oyun_bitti);

    const motor::Dictionary sonuc = s->kale_duello_sonuc;
    EXPECT_TRUE(sonuc.get_bool("insan"));
    EXPECT_TRUE(sonuc.get_bool("afk"));
    ASSERT_EQ(s->biten_maclar.size(), 1u);
    EXPECT_EQ(s->biten_maclar[0].first, "3:K08:2");
    EXPECT_EQ(s->biten_maclar[0].second, sonuc);
    EXPECT_TRUE(s->sonuc_label->is_visible());
    EXPECT_NE(s->sonuc_label->text().find("KALE 1V1 · "), std::string::npos);
    EXPECT_NE(s->sonuc_label->text().find("Diğer maçların için haritaya dön."), std::string::npos);
    EXPECT_TRUE(s->sonuc_devam_butonu->is_visible());
    EXPECT_NE(s->find_child("KALE_RAPOR_PERDESI", false), nullptr);
    EXPECT_TRUE(s->tur_butonu->is_disabled());
}

TEST_F(CanliDuello, WithoutAReadyWorldTheResultIsShownAndSaidToBeUnbooked)
{
    KayitciSahne* s = duello_ac("4:K11:0", false);
    EXPECT_TRUE(s->cagrilar.empty()) << "no world to register with";
    motor::ConsoleCapture konsol;
    s->osmanli_portal_cani = 0;
    s->_oyunu_bitir(true);
    EXPECT_TRUE(konsol.contains("kale düellosunun sonucu kaydedilmedi: 4:K11:0"));
    EXPECT_EQ(s->kale_duello_sonuc.get_string("kazanan"), "kale");
    EXPECT_FALSE(s->kale_duello_sonuc.get_bool("afk", true));
    EXPECT_TRUE(s->sonuc_label->is_visible());
    EXPECT_NE(s->sonuc_label->text().find("KALE 1V1 · ZAFER"), std::string::npos);
    EXPECT_NE(s->sonuc_label->text().find("Ana kale yıkıldı."), std::string::npos);
}

} // namespace
} // namespace modlar_test
