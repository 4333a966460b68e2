// Spawning: start cells, refusals, the order of the spawn hooks, technology bonuses and fast mode.
#include "kayitci_sahne.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

// Spawns units through the scene's spawn call and checks the record it appends to the soldier
// list, along with the hooks it runs on the way. The first test is driven by rows of this type,
// each giving the inputs and the cell, direction and stars expected. Later tests cover a refused
// spawn, lookups by cell, the hook order with and without the elf aura, and fast mode. The last
// two call the technology functions directly, without spawning anything.
struct CikisDurumu
{
    const char* taraf;
    int yildiz;
    int ozel_konum;
    int beklenen_konum;
    int beklenen_yon;
    int beklenen_yildiz;
};

TEST(AskerCikar, BaslangicHucresiYonVeYildiz)
{
    // With -1 there is no special cell, so the side decides: kale enters at cell 1 facing 1,
    // portal at cell 13 facing -1. A valid special cell moves the unit but does not turn it, as
    // with portal on cell 5, still facing -1.
    const std::vector<CikisDurumu> durumlar = {
        {"kale", 1, -1, 1, 1, 1},  {"portal", 2, -1, 13, -1, 2}, {"portal", 1, 5, 5, -1, 1},
        {"kale", 0, 14, 1, 1, 1},  // a special cell outside 1..13 is ignored; stars 0 give 1
        {"kale", 7, 13, 13, 1, 3}, // stars 7 give 3; the direction stays the side's
    };
    for (const auto& d : durumlar) {
        // Each row needs its own scene, because a unit left by an earlier row could hold the entry
        // cell and block the spawn.
        KayitciSahne sahne(false);
        sahne._asker_cikar("azap", 2, d.taraf, d.yildiz, d.ozel_konum);
        ASSERT_EQ(sahne.askerler.size(), 1u) << d.taraf << " " << d.ozel_konum;
        const auto& a = *sahne.son();
        EXPECT_EQ(a.konum, d.beklenen_konum);
        EXPECT_EQ(a.yon, d.beklenen_yon);
        EXPECT_EQ(a.yildiz, d.beklenen_yildiz);
        EXPECT_EQ(a.slot, 2);
        EXPECT_EQ(a.taraf, d.taraf);
        EXPECT_FALSE(a.oluyor);
        EXPECT_EQ(a.ozel_tur_sayaci, 0);
        EXPECT_EQ(sahne._asker_bul(2, d.beklenen_konum), sahne.son());
    }
}

TEST(AskerCikar, IstatistiklerKayidaGecer)
{
    KayitciSahne sahne(false);
    sahne._asker_cikar("akinci", 1, "portal", 1);
    ASSERT_EQ(sahne.askerler.size(), 1u);
    // The expected numbers come from the scene's own stat lookup, so changing the balance of this
    // unit does not break the test.
    const auto ist = sahne._asker_istatistigini_al("akinci", 1);
    const auto& a = *sahne.son();
    EXPECT_EQ(a.can, ist.can);
    EXPECT_EQ(a.max_can, ist.can);
    EXPECT_EQ(a.hasar, ist.hasar);
    EXPECT_EQ(a.menzil, ist.menzil);
    EXPECT_EQ(a.hareket, ist.hareket);
    EXPECT_TRUE(a.atli_ilk_saldiri);
    EXPECT_EQ(a.ilk_saldiri_menzili, ist.ilk_saldiri_menzili);
    // The mounted first strike is granted at spawn but not yet used up.
    EXPECT_FALSE(a.ilk_saldiri_yapti);

    // An unknown type stands with the fallback stats.
    sahne._asker_cikar("yok_boyle_asker", 2, "kale");
    ASSERT_EQ(sahne.askerler.size(), 2u);
    EXPECT_EQ(sahne.son()->ikon, "❓");
    EXPECT_EQ(sahne.son()->can, 1);
}

TEST(AskerCikar, DoluHucreyeCikilmazVeHicbirSeyYapilmaz)
{
    KayitciSahne sahne(false);
    sahne._asker_cikar("azap", 1, "portal", 1, 1); // an enemy on the player's entry cell
    ASSERT_EQ(sahne.askerler.size(), 1u);
    auto dusman = sahne.son();
    dusman->oluyor = true; // a dying unit still holds its cell
    // Drops the calls of the first spawn, so that whatever is recorded below comes from the
    // refused one.
    sahne.cagrilar.clear();

    motor::ConsoleCapture konsol;
    sahne._asker_cikar("ork_milisi", 1, "kale");
    EXPECT_EQ(sahne.askerler.size(), 1u);
    EXPECT_EQ(sahne.son(), dusman);
    EXPECT_TRUE(sahne.cagrilar.empty()) << "no node, no report entry";
    EXPECT_TRUE(konsol.contains("Spawn dolu, asker çıkmadı."));

    // The other lane is free.
    sahne._asker_cikar("ork_milisi", 2, "kale");
    EXPECT_EQ(sahne.askerler.size(), 2u);
}

TEST(AskerCikar, HucreAramalariIlkKaydiBulur)
{
    KayitciSahne sahne(false);
    EXPECT_EQ(sahne._asker_bul(1, 4), nullptr);
    EXPECT_FALSE(sahne._slot_dolu_mu(1, 4));
    sahne._asker_cikar("azap", 1, "portal", 1, 4);
    auto ilk = sahne.son();
    // A second record on the same cell (the online view can put one there) is never the one found.
    auto ikinci = std::make_shared<Asker>(*ilk);
    // The copy goes behind the original, so list order decides which of the two the lookup
    // returns.
    sahne.askerler.push_back(ikinci);
    sahne.askerler.insert(sahne.askerler.begin(), nullptr); // holes are skipped
    EXPECT_EQ(sahne._asker_bul(1, 4), ilk);
    EXPECT_TRUE(sahne._slot_dolu_mu(1, 4));
    EXPECT_FALSE(sahne._slot_dolu_mu(2, 4));
    // Membership goes by address, not by content: the copy has the same values as the first record
    // and is still found as itself.
    EXPECT_TRUE(sahne.askerler_icinde_mi(ikinci.get()));
    Asker disarida;
    EXPECT_FALSE(sahne.askerler_icinde_mi(&disarida));
}

TEST(AskerCikar, KancalarSirayla)
{
    KayitciSahne sahne;
    // These three switches bring in the optional hooks: a picture allows the walk animation, the
    // elf aura adds its armour, lasting effect and ring, and duel mode adds the duel armour.
    sahne.resimli_asker = true;
    sahne.elf_aurasi_aktif = true;
    sahne.kale_duello_modu = true;
    sahne._asker_cikar("okcu_elf", 1, "kale");
    ASSERT_EQ(sahne.askerler.size(), 1u);
    // The suffixes record state at the moment of the call. The elf fields are already set when the
    // aura armour runs. The duel armour hook finds the unit not yet in the soldier list, while the
    // placement hook finds it there, so the unit is added between those two steps. Moving either
    // step changes this list.
    const std::vector<std::string> beklenen = {
        "gorsel",         "rapor",     "teknoloji",   "elf_zirh:elf_alanlari_var", "animasyon:yurume",
        "elf_kalici",     "elf_halka", "duello_zirh", "yerine_koy:listede",        "yazi",
        "halka_guncelle",
    };
    EXPECT_EQ(sahne.cagrilar, beklenen);
    const auto& a = *sahne.son();
    EXPECT_EQ(a.elf_cift_vurus_ihtimali, 0.0);
    EXPECT_EQ(a.gecici_elf_kritik, false);
    EXPECT_EQ(a.gecici_hasar_katsayisi, 1.0);
    EXPECT_TRUE(a.label);

    // An enemy unit outside a duel: no aura hooks, no picture, no walk animation, no elf keys.
    KayitciSahne duz;
    duz._asker_cikar("azap", 1, "portal");
    const std::vector<std::string> dusman = {"gorsel", "rapor",         "teknoloji", "yerine_koy:listede",
                                             "yazi",   "halka_guncelle"};
    EXPECT_EQ(duz.cagrilar, dusman);
    // Unset, not 1.0: the elf keys are given only when the aura applies.
    EXPECT_FALSE(duz.son()->gecici_hasar_katsayisi.has_value());
}

TEST(AskerCikar, HizliModDugumYapmaz)
{
    KayitciSahne sahne;
    sahne.resimli_asker = true;
    sahne.kale_duello_hizli = true;
    sahne.kale_duello_modu = true;
    sahne.elf_aurasi_aktif = true;
    // Taken before the spawn, so an equal count afterwards shows that the scene gained no child.
    const int cocuk_sayisi = sahne.child_count();
    sahne._asker_cikar("okcu_elf", 1, "kale");
    ASSERT_EQ(sahne.askerler.size(), 1u);
    EXPECT_EQ(sahne.child_count(), cocuk_sayisi);
    // The record still gets a label object, although it hangs nowhere in the scene, so code that
    // reads the label finds one. The health text stays empty.
    EXPECT_NE(motor::cast_to<motor::Label>(sahne.son()->label.get()), nullptr);
    EXPECT_FALSE(sahne.son()->can_yazisi);
    // No placement, stat text, walk animation or aura ring.
    const std::vector<std::string> beklenen = {"gorsel",     "rapor",      "teknoloji", "elf_zirh:elf_alanlari_var",
                                               "elf_kalici", "duello_zirh"};
    EXPECT_EQ(sahne.cagrilar, beklenen);
}

// One row of the bonus test. The same base value goes into health, damage and armour, and the same
// result is expected from all of them.
struct TeknolojiDurumu
{
    const char* aciklama;
    const char* taraf;
    // Chooses whose technologies count: the bot's own set or the player's.
    bool bot;
    int seviye; // for "can", "hasar" and "zirh" alike
    int temel;
    int beklenen;
};

TEST(AskerCikar, TeknolojiBonuslari)
{
    // Results are rounded up, and floating-point noise counts: 100 raised by 10 percent lands just
    // above 110 and becomes 111. Player and bot do not always agree, since level 70 on 30 gives 52
    // for the player but 51 for the bot. Merging the two calculations would break one of those
    // rows.
    const std::vector<TeknolojiDurumu> durumlar = {
        {"player 10 on 100 (110.00000000000001 rounds up)", "kale", false, 10, 100, 111},
        {"player 10 on 20", "kale", false, 10, 20, 22},
        {"player 10 on 50", "kale", false, 10, 50, 56},
        {"player 70 on 30", "kale", false, 70, 30, 52},
        {"bot 70 on 30", "portal", true, 70, 30, 51},
        {"bot 40 on 30 equals the player's 40", "kale", true, 40, 30, 42},
        {"player 40 on 30", "kale", false, 40, 30, 42},
        {"player technology never on portal units", "portal", false, 10, 100, 100},
        {"bot without technologies", "kale", true, 0, 37, 37},
        {"player level 0", "kale", false, 0, 37, 37},
    };
    for (const auto& d : durumlar) {
        KayitciSahne sahne(false);
        // The player's levels stay at 10 in the bot rows, to show that they are not used there. If
        // they were, the bot without technologies would turn 37 into 41.
        sahne.oyuncu_teknolojileri = motor::Dictionary{{"can", 10}, {"hasar", 10}, {"zirh", 10}};
        if (d.bot) {
            sahne.test_botu_asker_cikariyor = true;
            sahne.aktif_bot_teknolojileri =
                d.seviye ? motor::Dictionary{{"can", d.seviye}, {"hasar", d.seviye}, {"zirh", d.seviye}}
                         : motor::Dictionary{};
        } else {
            sahne.oyuncu_teknolojileri =
                motor::Dictionary{{"can", d.seviye}, {"hasar", d.seviye}, {"zirh", d.seviye}};
        }
        Asker a;
        a.taraf = d.taraf;
        a.can = a.hasar = a.zirh = d.temel;
        a.max_can = d.bot ? 1 : d.temel; // the bot path sets max_can from the new health
        sahne._oyuncu_teknoloji_bonuslarini_askere_uygula(a);
        EXPECT_EQ(a.can, d.beklenen) << d.aciklama;
        EXPECT_EQ(a.max_can, d.beklenen) << d.aciklama;
        EXPECT_EQ(a.hasar, d.beklenen) << d.aciklama;
        EXPECT_EQ(a.zirh, d.beklenen) << d.aciklama;
    }
}

TEST(AskerCikar, TeknolojiOranlari)
{
    KayitciSahne sahne(false);
    // Levels are percentages and may be stored as reals or integers. A missing key counts as level
    // 0.
    sahne.oyuncu_teknolojileri = motor::Dictionary{{"can", 12.0}, {"hasar", 3}};
    EXPECT_DOUBLE_EQ(sahne._oyuncu_can_teknoloji_orani_al(), 0.12);
    EXPECT_DOUBLE_EQ(sahne._oyuncu_hasar_teknoloji_orani_al(), 0.03);
    EXPECT_DOUBLE_EQ(sahne._oyuncu_zirh_teknoloji_orani_al(), 0.0);
}

} // namespace
} // namespace oyun_test
