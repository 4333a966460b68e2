// Targeting, attack and damage: the damage formula, the single hit, the armoured orc's guard and heal,
// counter-attacks, the mounted first strike, and a unit that dies in its own attack.
#include "motor/console.hpp"
#include "tur_sahnesi.hpp"

#include <gtest/gtest.h>

namespace oyun_test {
namespace {

// Awaits a task that must finish within the call (fast mode) and gives its value.
template <class T> T hemen(motor::Task<T>&& t)
{
    EXPECT_TRUE(t.done());
    return t.result();
}

TEST(Saldiri, DamageBeforeAndAfterArmour)
{
    struct Durum
    {
        const char* ad;
        std::string saldiran_turu;
        int hasar, menzil;
        std::string hedef_turu;
        int hedef_hareket, zirh;
        int ham, net;
        int ofke = 0;
        double katsayi = 1.0;
    };
    const std::vector<Durum> durumlar = {
        {"armour above the damage still lets 1 through", "okcu", 4, 1, "azap", 1, 9, 4, 1},
        {"plain", "okcu", 10, 2, "azap", 1, 3, 10, 7},
        {"arrows on a skeleton warrior: a tenth, rounded up", "okcu", 25, 2, "iskelet_savasci", 1, 1, 3, 2},
        {"a skeleton warrior struck in melee", "azap", 25, 1, "iskelet_savasci", 1, 1, 25, 24},
        {"a tenth never below 1", "okcu", 4, 3, "iskelet_savasci", 1, 0, 1, 1},
        {"spear elf on a fast target", "mizrakli_elf", 6, 1, "akinci", 2, 5, 30, 25},
        {"spear elf on a slow target", "mizrakli_elf", 6, 1, "azap", 1, 5, 6, 1},
        {"raging viking: 1.5 times, rounded up", "viking_savasci", 5, 1, "azap", 1, 2, 8, 6, 2},
        {"calm viking", "viking_savasci", 5, 1, "azap", 1, 2, 5, 3, 0},
        {"english archer ignores armour", "ingiliz_okcusu", 6, 3, "azap", 1, 40, 6, 6},
        {"an armed critical factor", "okcu_elf", 5, 3, "azap", 1, 1, 13, 12, 0, 2.5},
    };
    KayitciSahne s;
    for (const Durum& d : durumlar) {
        auto saldiran = birim("A", "kale", 1, 3, 20, d.hasar, 0, d.menzil);
        saldiran->tur = d.saldiran_turu;
        saldiran->viking_ofke_turu = d.ofke;
        if (d.katsayi != 1.0)
            saldiran->gecici_hasar_katsayisi = d.katsayi;
        auto hedef = birim("H", "portal", 1, 4, 20, 1, d.zirh, 1, d.hedef_hareket);
        hedef->tur = d.hedef_turu;
        EXPECT_EQ(s._hedefe_ham_hasar_hesapla(saldiran.get(), hedef.get()), d.ham) << d.ad;
        EXPECT_EQ(s._hedefe_hasar_hesapla(saldiran.get(), hedef.get()), d.net) << d.ad;
    }
    EXPECT_EQ(s._hedefe_ham_hasar_hesapla(nullptr, nullptr), 1);
}

// A scene that records the report's damage rows.
struct RaporluSahne : KayitciSahne
{
    std::vector<std::string> rapor;
    void _savas_raporu_hasar_kaydet(const Asker& s, const Asker& h, int hasar, int zirh) override
    {
        rapor.push_back(s.ikon + ">" + h.ikon + ":" + std::to_string(hasar) + "/" + std::to_string(zirh));
    }
    void _savas_raporu_iyilesme_kaydet(const Asker& a, int miktar) override
    {
        rapor.push_back(a.ikon + "+" + std::to_string(miktar));
    }
};

TEST(Saldiri, AHitLowersHealthReportsTheCappedDamageAndAKillGoesThroughTheDeath)
{
    RaporluSahne s;
    s.kale_duello_hizli = true;
    auto saldiran = birim("A", "portal", 1, 5, 20, 9);
    auto hedef = birim("H", "kale", 1, 4, 20, 1, 2);
    s.askerler = {saldiran, hedef};
    EXPECT_EQ(hemen(s._askere_duz_hasar_uygula(saldiran, hedef, "Asker öldü:")), 7);
    EXPECT_EQ(hedef->can, 13);
    EXPECT_EQ(hemen(s._askere_duz_hasar_uygula(saldiran, hedef, "Asker öldü:")), 7);
    EXPECT_EQ(hemen(s._askere_duz_hasar_uygula(saldiran, hedef, "Asker öldü:")), 7);
    EXPECT_EQ(hedef->can, -1);
    EXPECT_TRUE(hedef->oluyor);
    EXPECT_EQ(s.askerler.size(), 1u);
    // Damage taken below 0 is reported only up to the health there was.
    EXPECT_EQ(s.rapor, (std::vector<std::string>{"A>H:7/2", "A>H:7/2", "A>H:6/2"}));
    // A dying target takes nothing.
    EXPECT_EQ(hemen(s._askere_duz_hasar_uygula(saldiran, hedef, "Asker öldü:")), 0);
    EXPECT_EQ(hedef->can, -1);
}

TEST(Saldiri, AnArmouredOrcAheadTakesTheHitAndStrikesBackWhenNextToTheAttacker)
{
    struct Durum
    {
        int orc_konumu, orc_yildizi;
        int saldiran_can; // after the hit
        const char* rapor;
    };
    // The soldier at cell 5 (armour 5) is struck for 30 by an enemy on cell 7: the orc takes 25, computed
    // against the soldier's armour, not its own 25.
    const std::vector<Durum> durumlar = {
        {6, 1, 40 - 4, "P>Z:25/5 Z>P:4/0"},   // next to the attacker: its counter-attack value
        {6, 3, 40 - 13, "P>Z:25/5 Z>P:13/0"}, // three stars: half of what it absorbed, rounded up
        {4, 1, 40, ""},                       // behind the soldier: no guard, the soldier is hit
    };
    for (const Durum& d : durumlar) {
        RaporluSahne s;
        s.kale_duello_hizli = true;
        auto asker = birim("S", "kale", 1, 5, 50, 1, 5);
        auto ork = birim("Z", "kale", 1, d.orc_konumu, 200, 6, 25);
        ork->tur = "zirhli_ork";
        ork->yildiz = d.orc_yildizi;
        ork->karsi_saldiri = 4;
        auto saldiran = birim("P", "portal", 1, 7, 40, 30);
        s.askerler = {asker, ork, saldiran};
        const int verilen = hemen(s._askere_duz_hasar_uygula(saldiran, asker, "Asker öldü:"));
        EXPECT_EQ(verilen, 25);
        std::string rapor;
        for (const std::string& r : s.rapor)
            rapor += (rapor.empty() ? "" : " ") + r;
        if (d.orc_konumu == 6) {
            EXPECT_EQ(asker->can, 50);
            EXPECT_EQ(ork->can, 175);
            EXPECT_EQ(ork->zirhli_dongu_hasari, 25);
            EXPECT_EQ(rapor, d.rapor);
        } else {
            EXPECT_EQ(asker->can, 25);
            EXPECT_EQ(ork->can, 200);
        }
        EXPECT_EQ(saldiran->can, d.saldiran_can);
    }
}

TEST(Saldiri, AGuardingOrcThatDiesDoesNotStrikeBackAndAnOrcIsNeverGuarded)
{
    RaporluSahne s;
    s.kale_duello_hizli = true;
    auto asker = birim("S", "kale", 1, 5, 50);
    auto ork = birim("Z", "kale", 1, 6, 10, 6, 25);
    ork->tur = "zirhli_ork";
    ork->karsi_saldiri = 4;
    auto ikinci = birim("Y", "kale", 1, 3, 200, 6, 25);
    ikinci->tur = "zirhli_ork";
    auto saldiran = birim("P", "portal", 1, 7, 40, 30);
    s.askerler = {asker, ork, ikinci, saldiran};
    EXPECT_EQ(s._zirhli_ork_koruyucu_bul(asker), ork);
    EXPECT_EQ(s._zirhli_ork_koruyucu_bul(ikinci), nullptr);
    hemen(s._askere_duz_hasar_uygula(saldiran, asker, "Asker öldü:"));
    EXPECT_TRUE(ork->oluyor);
    EXPECT_EQ(saldiran->can, 40);
    EXPECT_EQ(s.rapor, std::vector<std::string>{"P>Z:10/0"});
    // With that orc gone the soldier stands unguarded.
    EXPECT_EQ(s._zirhli_ork_koruyucu_bul(asker), nullptr);
}

TEST(Saldiri, TheArmouredOrcHealsWhatItTookAtEverySixthOwnAction)
{
    RaporluSahne s;
    s.kale_duello_hizli = true;
    auto ork = birim("Z", "kale", 1, 2, 200, 6, 25, 1, 0); // static: acts without walking
    ork->tur = "zirhli_ork";
    ork->can = 150;
    ork->zirhli_dongu_hasari = 30;
    s.askerler = {ork};
    for (int tur = 1; tur <= 5; ++tur) {
        motor::Task<void> t = s.tur_bitir();
    }
    EXPECT_EQ(ork->can, 150);
    motor::Task<void> altinci = s.tur_bitir();
    EXPECT_EQ(ork->zirhli_tur_sayaci, 6);
    EXPECT_EQ(ork->can, 180);
    EXPECT_EQ(ork->zirhli_dongu_hasari, 0);
    EXPECT_EQ(s.rapor, std::vector<std::string>{"Z+30"});

    // Never above the maximum.
    ork->zirhli_dongu_hasari = 50;
    for (int tur = 0; tur < 6; ++tur) {
        motor::Task<void> t = s.tur_bitir();
    }
    EXPECT_EQ(ork->can, 200);
    EXPECT_EQ(s.rapor.back(), "Z+20");
}

TEST(Saldiri, CounterAttacks)
{
    struct Durum
    {
        const char* ad;
        int savunan_konum, karsi, korku;
        int saldiran_can_sonra;
    };
    const std::vector<Durum> durumlar = {
        {"adjacent", 5, 3, 0, 7},
        {"a frightened defender does not answer", 5, 3, 2, 10},
        {"two cells away", 6, 3, 0, 10},
        {"no counter-attack value", 5, 0, 0, 10},
        {"a counter-attack that kills", 5, 12, 0, -2},
    };
    for (const Durum& d : durumlar) {
        RaporluSahne s;
        s.kale_duello_hizli = true;
        auto saldiran = birim("A", "kale", 1, 4, 10, 1, 0, 2);
        auto savunan = birim("D", "portal", 1, d.savunan_konum, 50);
        savunan->karsi_saldiri = d.karsi;
        savunan->korku_turu = d.korku;
        s.askerler = {saldiran, savunan};
        motor::ConsoleCapture konsol;
        motor::Task<void> t = s._saldiri_yap(saldiran, savunan);
        EXPECT_TRUE(t.done());
        EXPECT_EQ(savunan->can, 49) << d.ad;
        EXPECT_EQ(saldiran->can, d.saldiran_can_sonra) << d.ad;
        EXPECT_EQ(saldiran->oluyor, d.saldiran_can_sonra <= 0) << d.ad;
        EXPECT_EQ(konsol.contains("korkuda olduğu için karşı saldırı yapamadı."), d.korku > 0) << d.ad;
    }
    // The report counts a killing counter-attack only up to the attacker's health.
    RaporluSahne s;
    s.kale_duello_hizli = true;
    auto saldiran = birim("A", "kale", 1, 4, 10, 1);
    auto savunan = birim("D", "portal", 1, 5, 50);
    savunan->karsi_saldiri = 12;
    s.askerler = {saldiran, savunan};
    motor::Task<void> t = s._saldiri_yap(saldiran, savunan);
    EXPECT_EQ(s.rapor, (std::vector<std::string>{"A>D:1/0", "D>A:10/0"}));
}

TEST(Saldiri, AUnitKilledByTheCounterToItsOwnAttackDoesNothingMoreAndThePassGoesOn)
{
    KayitciSahne s;
    s.kale_duello_hizli = true;
    auto cilgin = birim("K", "kale", 1, 5, 2, 1);
    auto milis = birim("M", "portal", 1, 6, 20, 4, 2);
    milis->karsi_saldiri = 3;
    auto sonraki = birim("L", "kale", 2, 3);
    s.askerler = {cilgin, milis, sonraki};
    motor::Task<void> tur = s.tur_bitir();
    ASSERT_TRUE(tur.done());
    EXPECT_TRUE(cilgin->oluyor);
    EXPECT_EQ(milis->can, 19);
    // Its action stopped at the attack: no end-of-action steps for it, and the next unit acted in full.
    EXPECT_TRUE(s.suzulmus("zirhli_iyilesme:K").empty());
    EXPECT_TRUE(s.suzulmus("_uc_yildiz_ozel_tur_bitir:K").empty());
    EXPECT_EQ(s.suzulmus("zirhli_iyilesme:L").size(), 1u);
    EXPECT_EQ(sonraki->konum, 4);
}

TEST(Saldiri, TheMountedFirstStrikeHitsEveryEnemyInReachOnceAndOnlyTheNearestAnswers)
{
    RaporluSahne s;
    s.kale_duello_hizli = true;
    auto akinci = birim("A", "portal", 1, 8, 30, 6, 0, 1);
    akinci->tur = "akinci";
    akinci->atli_ilk_saldiri = true;
    akinci->ilk_saldiri_menzili = 2;
    auto yakin = birim("Y", "kale", 1, 7, 20);
    yakin->karsi_saldiri = 3;
    auto uzak = birim("U", "kale", 1, 6, 20);
    uzak->karsi_saldiri = 5;
    auto baska_serit = birim("B", "kale", 2, 7, 20);
    s.askerler = {akinci, yakin, uzak, baska_serit};
    ASSERT_TRUE(s._atli_ilk_saldiri_yapabilir_mi(*akinci));
    motor::Task<void> t = s._saldiri_yap(akinci, yakin);
    EXPECT_TRUE(t.done());
    EXPECT_EQ(yakin->can, 14);
    EXPECT_EQ(uzak->can, 14);
    EXPECT_EQ(baska_serit->can, 20);
    EXPECT_EQ(akinci->can, 27);
    EXPECT_TRUE(akinci->ilk_saldiri_yapti);
    EXPECT_FALSE(s._atli_ilk_saldiri_yapabilir_mi(*akinci));
    // From now on an ordinary attack: one hit on the target.
    motor::Task<void> t2 = s._saldiri_yap(akinci, yakin);
    EXPECT_EQ(yakin->can, 8);
    EXPECT_EQ(uzak->can, 14);

    // Nobody in its own lane within reach: nothing happens and the strike stays available.
    RaporluSahne b;
    b.kale_duello_hizli = true;
    auto a2 = birim("A", "portal", 1, 8, 30, 6);
    a2->atli_ilk_saldiri = true;
    a2->ilk_saldiri_menzili = 2;
    auto yan = birim("Y", "kale", 2, 7, 20);
    b.askerler = {a2, yan};
    motor::Task<void> t3 = b._saldiri_yap(a2, yan);
    EXPECT_EQ(yan->can, 20);
    EXPECT_FALSE(a2->ilk_saldiri_yapti);
}

TEST(Saldiri, TheTargetIsTheNearestEnemyAheadInTheLaneWithinRange)
{
    KayitciSahne s;
    auto okcu = birim("O", "kale", 1, 4, 10, 2, 0, 3);
    auto dost = birim("D", "kale", 1, 5);
    auto uzak = birim("U", "portal", 1, 7);
    auto arkada = birim("R", "portal", 1, 3);
    auto yanda = birim("Y", "portal", 2, 5);
    s.askerler = {okcu, dost, uzak, arkada, yanda};
    EXPECT_EQ(s._hedef_bul(okcu), uzak); // allies do not block the view
    okcu->menzil = 2;
    EXPECT_EQ(s._hedef_bul(okcu), nullptr); // behind it and in other lanes never count
    okcu->menzil = 0;
    EXPECT_EQ(s._hedef_bul(okcu), nullptr);

    // The building's reach: cell 14 for the left side's units, cell 0 for the right side's.
    auto sag = birim("S", "kale", 1, 12, 10, 1, 0, 2);
    auto sol = birim("L", "portal", 1, 2, 10, 1, 0, 2);
    EXPECT_TRUE(s._ana_bina_menzilinde_mi(*sag));
    EXPECT_TRUE(s._ana_bina_menzilinde_mi(*sol));
    sag->konum = 11;
    sol->konum = 3;
    EXPECT_FALSE(s._ana_bina_menzilinde_mi(*sag));
    EXPECT_FALSE(s._ana_bina_menzilinde_mi(*sol));
}

} // namespace
} // namespace oyun_test
