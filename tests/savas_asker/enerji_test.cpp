// Battle energy: start values, spend test and limit, growth to the cap, the bar, and what can still be
// fielded.
#include "kayitci_sahne.hpp"
#include "motor/gui_test_helpers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

// Follows battle energy through its two separate budgets: the current energy, which refills up to
// a cap, and the spending limit, which only counts up during a battle. The refresh call sets both
// from the personal and clan technologies, and a spend has to pass both tests before it changes
// anything. The later tests ask whether the player or the bots could still field some unit, which
// compares costs with the cap and the remaining limit. The last ones check the energy display and
// the arena's hero count.
TEST(Enerji, SavasBasiDegerleri)
{
    struct Durum
    {
        const char* aciklama;
        motor::Dictionary kisisel;
        motor::Dictionary klan;
        int enerji, limit, artis;
    };
    // In the second row 5 + 5 + 5 would be 15 and is cut to 10. In the third, 5 + 2 gives 7, the
    // clan technology at 3 lifts the limit from 25 to 40, and the gain per turn is 2 + 3.
    const std::vector<Durum> durumlar = {
        {"no technologies", {}, {}, 5, 25, 2},
        {"both start technologies at 5: cut to the cap",
         {{"baslangic_enerjisi", 5}},
         {{"klan_baslangic_enerjisi", 5}},
         10,
         25,
         2},
        {"gain and clan spend",
         {{"tur_basi_enerji", 3}, {"baslangic_enerjisi", 2}},
         {{"max_enerji_kullanimi", 3}},
         7,
         40,
         5},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne(false);
        sahne.oyuncu_teknolojileri = d.kisisel;
        sahne.klan_teknolojileri = d.klan;
        // Leftovers from an earlier battle. The refresh must overwrite both, or the new battle
        // would start with energy already spent and a wrong cap.
        sahne.savasta_kullanilan_enerji = 17;
        sahne.max_enerji = 3;
        sahne._savas_enerji_degerlerini_yenile();
        EXPECT_EQ(sahne.mevcut_enerji, d.enerji) << d.aciklama;
        EXPECT_EQ(sahne.max_enerji, 10) << d.aciklama;
        EXPECT_EQ(sahne.savas_max_enerji_kullanim_limiti, d.limit) << d.aciklama;
        EXPECT_EQ(sahne.tur_basina_enerji_artisi, d.artis) << d.aciklama;
        EXPECT_EQ(sahne.savasta_kullanilan_enerji, 0) << d.aciklama;
    }
}

TEST(Enerji, HarcamaEnerjiVeLimitleSinirli)
{
    KayitciSahne sahne(false);
    sahne.mevcut_enerji = 5;
    sahne.savasta_kullanilan_enerji = 21;
    sahne.savas_max_enerji_kullanim_limiti = 25;
    // 21 + 5 is 26, one over the limit. A refusal must leave both counters alone, which the next
    // two checks confirm.
    EXPECT_FALSE(sahne._savas_enerji_harca(5)) << "the energy would do, the limit does not";
    EXPECT_EQ(sahne.mevcut_enerji, 5);
    EXPECT_EQ(sahne.savasta_kullanilan_enerji, 21);
    EXPECT_FALSE(sahne._savas_enerji_harca(6)) << "more than the energy";
    // 21 + 4 lands exactly on 25, so the limit itself may be reached.
    EXPECT_TRUE(sahne._savas_enerji_harca(4));
    EXPECT_EQ(sahne.mevcut_enerji, 1);
    EXPECT_EQ(sahne.savasta_kullanilan_enerji, 25);
    sahne.mevcut_enerji = 10;
    EXPECT_FALSE(sahne._savas_enerji_kullanilabilir_mi(1)) << "nothing more in this battle";
    // A cost of 0 passes even with the limit used up, because the total does not go above it.
    EXPECT_TRUE(sahne._savas_enerji_kullanilabilir_mi(0));
}

TEST(Enerji, OndanPahaliBirimHicCikamaz)
{
    // Energy never goes above the cap of 10, so a cost of 12 is refused at any time.
    KayitciSahne sahne(false);
    sahne._savas_enerji_degerlerini_yenile();
    // Starting from 5 and gaining 2 a turn, the energy goes 7, 9, 10 and then stays there for the
    // remaining turns.
    for (int tur = 0; tur < 10; ++tur)
        sahne._enerji_arttir(sahne.tur_basina_enerji_artisi);
    EXPECT_EQ(sahne.mevcut_enerji, 10);
    EXPECT_EQ(sahne._asker_enerji_maliyetini_al("karanlik_elf"), 12);
    EXPECT_FALSE(sahne._savas_enerji_kullanilabilir_mi(12));
    EXPECT_FALSE(sahne._savas_enerji_harca(12));
    EXPECT_EQ(sahne.mevcut_enerji, 10);

    // An elf player whose only open unit is the dark elf can field nothing, even with the whole limit left.
    sahne.aktif_oyuncu_irki = "elf";
    sahne.hepsi_acik = false;
    sahne.acik_askerler = {"karanlik_elf"};
    // The unit costs 12 against a cap of 10, so waiting for more energy cannot help and the answer
    // is no.
    EXPECT_FALSE(sahne._oyuncu_yeni_asker_cikarabilir_mi());
}

TEST(Enerji, ArtisTavandaKesilir)
{
    KayitciSahne sahne(false);
    sahne.mevcut_enerji = 9;
    sahne.savasta_kullanilan_enerji = 20;
    // 9 + 2 would be 11; the part above the cap is lost.
    sahne._enerji_arttir(2);
    EXPECT_EQ(sahne.mevcut_enerji, 10);
    EXPECT_EQ(sahne.savasta_kullanilan_enerji, 20) << "energy refills, the limit does not";
    sahne.mevcut_enerji = 3;
    sahne._enerji_arttir(2);
    EXPECT_EQ(sahne.mevcut_enerji, 5);
}

TEST(Enerji, OyuncununCikarabilecegiAskerVarMi)
{
    // One question per row: which units are open, how much of the limit is gone, and whether a bot
    // plays the player's side.
    struct Durum
    {
        const char* aciklama;
        std::vector<std::string> acik; // empty: everything open
        int harcanan;
        bool otomatik_duello;
        bool beklenen;
    };
    // Orc costs in roster order: 2, 3, 5, 6, 7.
    const std::vector<Durum> durumlar = {
        {"all open, nothing spent", {}, 0, false, true},
        {"22 of 25 spent, cheapest open unit costs 5", {"zirhli_ork", "atli_ork"}, 22, false, false},
        {"22 of 25 spent, the archer costs exactly the 3 left", {"ork_okcu", "zirhli_ork"}, 22, false, true},
        {"22 of 25 spent, the militia costs 2", {"ork_milisi"}, 22, false, true},
        {"every affordable unit locked", {"tecrubeli_ork"}, 20, false, false},
        {"a bot plays the player's side of a duel", {}, 0, true, false},
    };
    // What remains of the limit decides. After 22 of 25 there are 3 left, enough for the archer at
    // 3 but not for a unit at 5. After 20 there are 5 left, and the only open unit costs 7.
    for (const auto& d : durumlar) {
        KayitciSahne sahne(false);
        sahne.aktif_oyuncu_irki = "ork";
        sahne.hepsi_acik = d.acik.empty();
        sahne.acik_askerler = {d.acik.begin(), d.acik.end()};
        sahne.savasta_kullanilan_enerji = d.harcanan;
        sahne.mevcut_enerji = 0; // the test is against the cap, not the current energy
        // Both flags are set together because the row describes an automatic duel. The answer is
        // then no, although nothing is spent and everything is open.
        sahne.kale_duello_modu = d.otomatik_duello;
        sahne.kale_duello_otomatik = d.otomatik_duello;
        EXPECT_EQ(sahne._oyuncu_yeni_asker_cikarabilir_mi(), d.beklenen) << d.aciklama;
    }

    // The aura stops counting once the duel aura of the player's side is open.
    KayitciSahne elf(false);
    elf.aktif_oyuncu_irki = "elf";
    elf.hepsi_acik = false;
    elf.acik_askerler = {"elf_aurasi"};
    EXPECT_TRUE(elf._oyuncu_yeni_asker_cikarabilir_mi());
    // The aura was the only open unit, so once it stops counting nothing is left to field.
    elf.kale_duello_aura = motor::Dictionary{{"kale", 2}};
    EXPECT_FALSE(elf._oyuncu_yeni_asker_cikarabilir_mi());
}

TEST(Enerji, BotlarinCikarabilecegiAskerVarMi)
{
    KayitciSahne sahne(false);
    // Without any bot state the answer is no.
    EXPECT_FALSE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
    motor::Dictionary uye{{"acik_askerler", motor::Array{"tecrubeli_ork", "elf_aurasi"}}};
    motor::Dictionary durum{{"uye", uye}, {"taraf", "portal"}, {"harcanan", 19}};
    sahne.test_bot_savas_durumlari = motor::Dictionary{{"bot_1", durum}};
    // Limit 25 (missing) - 19 = 6: the veteran (7) is out, the aura (10) too.
    EXPECT_FALSE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
    // The state already stored in the scene sees this change, because copies of a Dictionary share
    // their contents. The limit now leaves 30 - 19 = 11, enough for the veteran at 7.
    durum.set("harcama_limiti", 30);
    EXPECT_TRUE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
    // The bot's own cap is a second bound: with 6, neither the veteran nor the aura can ever be
    // paid for, whatever the limit leaves.
    durum.set("max_enerji", 6);
    EXPECT_FALSE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
    // Only the aura is open now. Its cost of 10 fits the restored cap and the 11 left, until the
    // next step opens the duel aura for the portal side.
    uye.set("acik_askerler", motor::Array{"elf_aurasi"});
    durum.set("max_enerji", 10);
    EXPECT_TRUE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
    sahne.kale_duello_aura = motor::Dictionary{{"portal", 1}};
    EXPECT_FALSE(sahne._test_botlari_yeni_asker_cikarabilir_mi());
}

TEST(Enerji, GostergeMetinleriVeCubuk)
{
    KayitciSahne sahne;
    sahne.aktif_oyuncu_irki = "ork";
    sahne._savas_enerji_degerlerini_yenile();
    sahne._enerji_ui_olustur();
    ASSERT_TRUE(sahne.enerji_label);
    ASSERT_TRUE(sahne.enerji_bar_doluluk);
    ASSERT_TRUE(sahne.enerji_alt_label);
    ASSERT_TRUE(sahne.enerji_bar_arkaplan);
    EXPECT_EQ(sahne.enerji_label->text(), "Enerji: 5 / 10 | Harcama: 0/25");
    // Half of the cap fills 110 units of width, so each point of energy is worth 22. After the
    // spend below, 2 points give 44.
    EXPECT_DOUBLE_EQ(sahne.enerji_bar_doluluk->size().x, 110.0);
    // The short names are taken from the scene, so this checks the order of the roster and the
    // costs, not the wording of the names.
    EXPECT_EQ(sahne.enerji_alt_label->text(),
              "Her tur +2 enerji | " + sahne._asker_kisa_adi_al("ork_milisi") + ":2 | " +
                  sahne._asker_kisa_adi_al("ork_okcu") + ":3 | " + sahne._asker_kisa_adi_al("zirhli_ork") +
                  ":5 | " + sahne._asker_kisa_adi_al("atli_ork") + ":6 | " +
                  sahne._asker_kisa_adi_al("tecrubeli_ork") + ":7");

    // Nothing refreshes the display between this call and the checks: a successful spend updates
    // the text and the bar itself.
    ASSERT_TRUE(sahne._savas_enerji_harca(3));
    EXPECT_EQ(sahne.enerji_label->text(), "Enerji: 2 / 10 | Harcama: 3/25");
    EXPECT_DOUBLE_EQ(sahne.enerji_bar_doluluk->size().x, 44.0);

    // Built once.
    const int cocuk_sayisi = sahne.child_count();
    // A second call must not stack another set of nodes over the first.
    sahne._enerji_ui_olustur();
    EXPECT_EQ(sahne.child_count(), cocuk_sayisi);

    // Without a race there is no roster to list, so only the lower line changes; the energy line
    // keeps its numbers.
    sahne.aktif_oyuncu_irki.clear();
    sahne._enerji_gorunumunu_guncelle();
    EXPECT_EQ(sahne.enerji_alt_label->text(), "Irk seçilmedi");
    EXPECT_EQ(sahne.enerji_label->text(), "Enerji: 2 / 10 | Harcama: 3/25");
}

TEST(Enerji, HizliModdaGostergeYok)
{
    KayitciSahne sahne;
    // Has to be set before the display is built, since the build call is what checks it. Spending
    // must then work without a label or a bar.
    sahne.kale_duello_hizli = true;
    const int cocuk_sayisi = sahne.child_count();
    sahne._enerji_ui_olustur();
    EXPECT_EQ(sahne.child_count(), cocuk_sayisi);
    EXPECT_FALSE(sahne.enerji_label);
    EXPECT_TRUE(sahne._savas_enerji_harca(2)) << "the numbers still work";
}

TEST(Enerji, ArenaKahramanSayisi)
{
    KayitciSahne sahne(false);
    sahne.aktif_oyuncu_irki = "elf";
    sahne.hepsi_acik = false;
    sahne.acik_askerler = {"mizrakli_elf", "okcu_elf", "elf_aurasi"};
    // Three units are open but the result is 1, so this number is not simply the size of the open
    // set.
    EXPECT_EQ(sahne._arena_kahraman_sayisi_al(), 1);
    sahne.hepsi_acik = true;
    EXPECT_EQ(sahne._arena_kahraman_sayisi_al(), 3);
    sahne.aktif_oyuncu_irki.clear();
    // Everything is still open here, yet without a race there is no roster to count from.
    EXPECT_EQ(sahne._arena_kahraman_sayisi_al(), 0);
}

} // namespace
} // namespace oyun_test
