// Elf abilities and the elf aura: critical and double hits, the old tree's stones, the aura's purchase,
// armour, heal and ranged ward, the rebel aura, and the ring and stone nodes of a shown battle.
#include "motor/console.hpp"
#include "motor/label.hpp"
#include "motor/rng.hpp"
#include "motor/scene_tree.hpp"
#include "motor/sprite.hpp"
#include "motor/task.hpp"
#include "yetenek_sahnesi.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace yetenek_test {
namespace {

// Checks elf combat and aura rules by placing units on a YetenekSahnesi, playing a single attack,
// a single hit or whole turns, and reading back health, armour, the battle report and the number
// of chance draws. Draws are scripted through olasiliklar or steered by seeding the game's
// generator. Most tests expect a Task to be done as soon as it returns, while the ring and stone
// tests put the scene in a SceneTree through GosterilenSavas and step frames until the turn ends.
// Setup order matters: the race comes before the purchase, and counters, health and draws are set
// before the turn that uses them.
TEST(ElfKritik, ACriticalHitMultipliesByTwoAndAHalfAndRaisesTheDoubleHitChance)
{
    struct Durum
    {
        const char* ad;
        std::string tur;
        double sans_once;
        std::vector<double> zarlar; // in the order drawn
        int hedef_can;
        int kayip;
        double sans_sonra;
        // The number of draws is checked as well as the damage, because a draw made and then
        // ignored would shift every later value in the script. A plain hit at chance 0.0 stops
        // after one draw.
        int cekilis;
    };
    // An archer of damage 6 against armour 2: 4 a plain hit, 13 a critical one (ceil(6 x 2.5) - 2).
    const std::vector<Durum> durumlar = {
        {"a draw of 0.2 is a critical hit", "okcu_elf", 0.0, {0.2, 0.9}, 100, 13, 0.1, 2},
        {"just above 0.2 is not", "okcu_elf", 0.0, {0.2000001}, 100, 4, 0.0, 1},
        {"the chance grows before the double-hit draw", "okcu_elf", 0.6, {0.1, 0.71}, 100, 13, 0.7, 2},
        {"and stops at 0.7", "okcu_elf", 0.7, {0.1, 0.9}, 100, 13, 0.7, 2},
        {"a double hit with its own draw", "okcu_elf", 0.3, {0.5, 0.3, 0.1}, 100, 4 + 13, 0.4, 3},
        {"a kill leaves no double-hit draw", "okcu_elf", 0.5, {0.5}, 4, 4, 0.5, 1},
        {"the dark elf alike", "karanlik_elf", 0.0, {0.2, 0.9}, 100, 13, 0.1, 2},
    };
    // Row five, traced: 0.5 is no critical hit, so 6 - 2 = 4; 0.3 meets the chance of 0.3, so a
    // second hit follows; its own draw of 0.1 is critical for 15 - 2 = 13. That makes 17 damage,
    // the chance goes from 0.3 to 0.4, and the second hit draws for no third.
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto elf = s.koy(d.tur, "kale", 1, 3);
        elf->hasar = 6;
        elf->elf_cift_vurus_ihtimali = d.sans_once;
        auto hedef = s.kukla("portal", 1, 4, d.hedef_can, 2);
        s.olasiliklar.assign(d.zarlar.begin(), d.zarlar.end());
        motor::Task<void> t = s._saldiri_yap(elf, hedef);
        ASSERT_TRUE(t.done());
        EXPECT_EQ(d.hedef_can - hedef->can, d.kayip) << d.ad;
        EXPECT_DOUBLE_EQ(*elf->elf_cift_vurus_ihtimali, d.sans_sonra) << d.ad;
        EXPECT_EQ(s.olasilik_cekilisi, d.cekilis) << d.ad;
        // Disarmed after the attack.
        EXPECT_EQ(elf->hasar_katsayisi(), 1.0) << d.ad;
        // A flag or multiplier left set would carry the critical damage over into the unit's next
        // hit.
        EXPECT_FALSE(*elf->gecici_elf_kritik) << d.ad;
    }
    // Other units never draw.
    YetenekSahnesi s;
    auto milis = s.koy("ork_milisi", "kale", 1, 3);
    auto hedef = s.kukla("portal", 1, 4);
    motor::Task<void> t = s._saldiri_yap(milis, hedef);
    // An attack that drew here would also use up values scripted for other units.
    EXPECT_EQ(s.olasilik_cekilisi, 0);
    EXPECT_FALSE(milis->gecici_hasar_katsayisi.has_value());
}

// The player's elf army with its aura bought at `yildiz` stars.
void aura_al(YetenekSahnesi& s, int yildiz)
{
    // The race has to be set first, since the purchase is refused to any other race. The scene's
    // starting energy pays for it.
    s.aktif_oyuncu_irki = "elf";
    s._elf_aurasini_aktif_et(yildiz);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // checks still run afterwards.
    ASSERT_TRUE(s.elf_aurasi_aktif);
}

TEST(ElfAurasi, TheThreeStarWardTurnsARangedHitOnAPlayerUnitAsideOneTimeInFive)
{
    struct Durum
    {
        const char* ad;
        int aura_yildizi;
        std::string hedef_tarafi;
        int menzil;
        double zar;
        bool engellendi;
        int cekilis;
    };
    // The first two rows differ only in the draw, 0.2 being the last value that still succeeds.
    // Each of the other three breaks one condition of the ward and must leave the scripted 0.1
    // undrawn, although it would have succeeded.
    const std::vector<Durum> durumlar = {
        {"ranged on a player unit, draw 0.2", 3, "kale", 2, 0.2, true, 1},
        {"ranged on a player unit, draw 0.5", 3, "kale", 2, 0.5, false, 1},
        {"melee: never, and no draw", 3, "kale", 1, 0.1, false, 0},
        {"on an enemy unit: never", 3, "portal", 4, 0.1, false, 0},
        {"two-star aura: never", 2, "kale", 2, 0.1, false, 0},
    };
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        aura_al(s, d.aura_yildizi);
        // The attacker comes from the side opposite the target, so the enemy-unit row has a player
        // unit shooting.
        const std::string saldiran_tarafi = d.hedef_tarafi == "kale" ? "portal" : "kale";
        auto saldiran = s.koy("azap", saldiran_tarafi, 1, 8);
        saldiran->menzil = d.menzil;
        auto hedef = s.kukla(d.hedef_tarafi, 1, 7, 100);
        // Read from the unit after it is placed, because an active aura can add armour to a player
        // unit as it enters.
        const int zirh = hedef->zirh;
        s.olasiliklar = {d.zar};
        const int can = hedef->can;
        motor::Task<int> t = s._askere_duz_hasar_uygula(saldiran, hedef, "Test:");
        ASSERT_TRUE(t.done());
        // A ward that works makes the hit return 0, whereas a hit that lands takes at least 1 even
        // when armour exceeds damage.
        EXPECT_EQ(t.result(), d.engellendi ? 0 : std::max(1, saldiran->hasar - zirh)) << d.ad;
        EXPECT_EQ(hedef->can == can, d.engellendi) << d.ad;
        EXPECT_EQ(s.olasilik_cekilisi, d.cekilis) << d.ad;
    }
}

// The first seed from `tohum` on whose first draw a chance of one in five succeeds (or fails).
std::uint64_t ilk_cekilisi(bool tutar, std::uint64_t tohum = 1)
{
    // The loop has no upper bound; it relies on both outcomes turning up among the first few
    // seeds, success being about one in five.
    for (;; ++tohum) {
        motor::Rng r(tohum);
        // The comparison must stay the same as the ward's, including the equality, or the seed
        // would stand for the wrong outcome.
        if ((r.randf() <= 0.2) == tutar)
            return tohum;
    }
}

TEST(ElfAurasi, OnASeededDrawTheWardRefusesAnArcherAndTheDefenderStillStrikesBack)
{
    for (bool tutar : {true, false}) {
        YetenekSahnesi s;
        aura_al(s, 3);
        auto okcu = s.koy("okcu", "portal", 1, 8);
        auto milis = s.koy("ork_milisi", "kale", 1, 7);
        // With no range the militia cannot attack in its own pass, so whatever the archer loses
        // comes from the counter-attack alone.
        milis->menzil = 0;
        const int can = milis->can;
        // Seeded after the units are placed and right before the turn, so that the ward's draw is
        // the first one taken from this seed.
        motor::game_rng().seed(ilk_cekilisi(tutar));
        s.tur_oyna();
        EXPECT_EQ(milis->can, tutar ? can : can - std::max(1, okcu->hasar - milis->zirh)) << tutar;
        EXPECT_EQ(s.rapor("portal:okcu", "verilen") == 0, tutar);
        // The counter-attack is never turned aside.
        EXPECT_EQ(okcu->can, okcu->max_can - milis->karsi_saldiri);
    }
}

TEST(ElfAurasi, AnEnemyCriticalHitTurnedAsideLeavesItsDoubleHitChanceAsItWas)
{
    YetenekSahnesi s;
    aura_al(s, 3);
    auto elf = s.koy("okcu_elf", "portal", 1, 8);
    auto hedef = s.kukla("kale", 1, 7, 100);
    s.olasiliklar = {0.1, 0.1}; // a critical hit, then the ward
    motor::Task<void> t = s._saldiri_yap(elf, hedef);
    EXPECT_EQ(hedef->can, 100);
    // The same critical hit raises the chance to 0.1 when it lands, so the increase has to wait
    // until the ward has let the hit through.
    EXPECT_EQ(*elf->elf_cift_vurus_ihtimali, 0.0);
    // Only the critical draw and the ward's draw: a refused hit goes on to no double-hit draw.
    EXPECT_EQ(s.olasilik_cekilisi, 2);
}

TEST(ElfAurasi, BoughtOnceForEnergyItsArmourReachesEveryPlayerUnitExactlyOnce)
{
    YetenekSahnesi s;
    s.aktif_oyuncu_irki = "elf";
    std::vector<std::shared_ptr<Asker>> bizim;
    for (int slot = 1; slot <= 2; ++slot)
        bizim.push_back(s.koy("mizrakli_elf", "kale", slot, 2));
    bizim.push_back(s.koy("yasli_agac", "kale", 1, 4));
    auto dusman = s.kukla("portal", 2, 12, 1000, 3);
    // Armour before the purchase, one entry per unit in the order of bizim; the later checks pair
    // the two lists by index.
    std::vector<int> zirhlar;
    for (const auto& a : bizim)
        zirhlar.push_back(a->zirh);
    s._elf_aurasini_aktif_et(2);
    EXPECT_EQ(s.elf_aurasi_yildizi, 2);
    EXPECT_EQ(s.mevcut_enerji, 0);
    EXPECT_EQ(s.savasta_kullanilan_enerji, 10);
    for (std::size_t i = 0; i < bizim.size(); ++i)
        EXPECT_EQ(bizim[i]->zirh, zirhlar[i] + 5);
    EXPECT_EQ(dusman->zirh, 3);

    // A second press spends nothing and changes nothing.
    s.mevcut_enerji = 10;
    motor::ConsoleCapture konsol;
    s._elf_aurasini_aktif_et(3);
    EXPECT_TRUE(konsol.contains("Elf Aurası zaten aktif."));
    EXPECT_EQ(s.mevcut_enerji, 10);
    EXPECT_EQ(s.elf_aurasi_yildizi, 2);

    // Three full turns would show a bonus added again each turn: 5 must not become 10 or more.
    s.tur_oyna(3);
    for (std::size_t i = 0; i < bizim.size(); ++i)
        EXPECT_EQ(bizim[i]->zirh, zirhlar[i] + 5);
    // A unit that enters after the purchase gets the bonus too, measured against its base
    // statistics, and keeps a record of the amount.
    auto sonra = s.koy("mizrakli_elf", "kale", 2, 1);
    EXPECT_EQ(sonra->zirh, s._asker_istatistigini_al("mizrakli_elf").zirh + 5);
    EXPECT_EQ(sonra->elf_aurasi_zirh_bonus.value_or(0), 5);
}

TEST(ElfAurasi, APurchaseThatCannotBeMadeSpendsNothing)
{
    struct Durum
    {
        const char* ad;
        std::string irk;
        int enerji, harcanan;
    };
    // Each row fails on one condition alone: the race, the price of 10, or the battle's spending
    // limit, where 20 + 10 = 30 exceeds 25.
    const std::vector<Durum> durumlar = {
        {"another race", "ork", 10, 0}, {"9 energy", "elf", 9, 0}, {"spend 20 of 25", "elf", 10, 20}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        s.aktif_oyuncu_irki = d.irk;
        s.mevcut_enerji = d.enerji;
        s.savasta_kullanilan_enerji = d.harcanan;
        s._elf_aurasini_aktif_et(3);
        EXPECT_FALSE(s.elf_aurasi_aktif) << d.ad;
        EXPECT_EQ(s.mevcut_enerji, d.enerji) << d.ad;
        EXPECT_EQ(s.savasta_kullanilan_enerji, d.harcanan) << d.ad;
    }
}

TEST(ElfAurasi, TheAuraHealsEveryPlayerUnitAtTheStartOfThePlayersPassOnly)
{
    struct Durum
    {
        int yildiz, eksik, kazanc;
    };
    // The heal is 5, 10 or 20 by star, capped by the missing health: at two stars a unit missing 3
    // gains 3, and one at full health gains 0.
    const std::vector<Durum> durumlar = {{1, 20, 5}, {2, 20, 10}, {3, 30, 20}, {2, 3, 3}, {2, 0, 0}};
    for (const Durum& d : durumlar) {
        YetenekSahnesi s;
        auto elf = s.koy("mizrakli_elf", "kale", 1, 2);
        auto dusman = s.kukla("portal", 2, 12, 1000);
        // The enemy is left wounded so that a heal reaching the wrong side would show.
        dusman->can = 900;
        aura_al(s, d.yildiz);
        elf->can = elf->max_can - d.eksik;
        s.tur_oyna();
        // One turn holds both sides' passes, so a heal given in each would come to twice this gain
        // wherever enough health is missing.
        EXPECT_EQ(elf->can, elf->max_can - d.eksik + d.kazanc) << d.yildiz << "/" << d.eksik;
        EXPECT_EQ(s.rapor("kale:elf_aurasi", "iyilesme"), d.kazanc) << d.yildiz << "/" << d.eksik;
        // A heal of 0 must not even create the report entry.
        EXPECT_EQ(s.savas_raporu.has("kale:elf_aurasi"), d.kazanc > 0);
        EXPECT_EQ(dusman->can, 900);
    }
}

TEST(ElfAurasi, TheTurnsSpawnPhaseBuysTheAuraAtThePlayersStar)
{
    YetenekSahnesi s;
    s.aktif_oyuncu_irki = "elf";
    s.asker_gelisimleri.set("elf_aurasi", motor::Dictionary{{"yildiz", 3}});
    auto elf = s.koy("okcu_elf", "kale", 1, 2);
    const int zirh = elf->zirh;
    // The aura is chosen through a spawn slot like a unit, and its star is read from
    // asker_gelisimleri rather than passed in.
    s.slota_secilecek_asker.set(0, "elf_aurasi");
    s.tur_oyna();
    EXPECT_TRUE(s.elf_aurasi_aktif);
    EXPECT_EQ(s.elf_aurasi_yildizi, 3);
    EXPECT_EQ(elf->zirh, zirh + 10);
}

TEST(AsiElfAurasi, TheRebelAuraHealsEveryEnemyUnitAtTheStartOfTheEnemyPassWithoutArmour)
{
    struct Durum
    {
        int yildiz, eksik, kazanc;
    };
    const std::vector<Durum> durumlar = {{1, 20, 5}, {2, 20, 10}, {3, 30, 20}, {2, 4, 4}};
    for (const Durum& d : durumlar) {
        // Fast mode is off here: it makes no rings at all, so the ring checks below would pass
        // there for the wrong reason.
        YetenekSahnesi s(false);
        s.aktif_asi_komutan_irki = "elf";
        s.asi_elf_aurasi_yildizi = d.yildiz;
        auto asi = s.koy("mizrakli_elf", "portal", 1, 12);
        auto bizim = s.kukla("kale", 2, 2, 1000);
        bizim->can = 900;
        const int zirh = asi->zirh;
        asi->can = asi->max_can - d.eksik;
        s.tur_oyna();
        EXPECT_EQ(asi->can, asi->max_can - d.eksik + d.kazanc) << d.yildiz;
        EXPECT_EQ(asi->zirh, zirh);
        EXPECT_EQ(bizim->can, 900);
        EXPECT_EQ(s.rapor("portal:elf_aurasi", "iyilesme"), d.kazanc);
        EXPECT_FALSE(asi->aura_gorseli.get());
        EXPECT_FALSE(bizim->aura_gorseli.get());
    }
    // Only in a battle against the elf rebels.
    YetenekSahnesi s;
    // The star alone must not be enough; with another commander race the wounded unit stays at 50.
    s.asi_elf_aurasi_yildizi = 3;
    s.aktif_asi_komutan_irki = "ork";
    auto asi = s.kukla("portal", 1, 12, 100);
    asi->can = 50;
    s.tur_oyna();
    EXPECT_EQ(asi->can, 50);
}

TEST(YasliAgac, OnItsThirdTurnTheTreeStonesTheTwoFarthestEnemiesInRangeAndHoldsItsGroundBefore)
{
    YetenekSahnesi s;
    auto agac = s.koy("yasli_agac", "kale", 1, 3, 1, 1);
    agac->menzil = 5;
    std::vector<std::shared_ptr<Asker>> dusmanlar;
    // From cell 3 a range of 5 reaches cell 8, so all three enemies are in range and the stones
    // have to choose. The farthest two stand on 8 and 6, which spares the one on 4.
    for (int konum : {4, 6, 8}) {
        dusmanlar.push_back(s.kukla("portal", 1, konum));
        // An ordinary attack would be answered for 5, so the tree's full health at the end shows
        // that it threw stones only.
        dusmanlar.back()->karsi_saldiri = 5;
    }
    motor::ConsoleCapture konsol;
    s.tur_oyna(2);
    for (const auto& d : dusmanlar)
        EXPECT_EQ(d->can, 1000);
    EXPECT_EQ(agac->konum, 3);
    s.tur_oyna();
    EXPECT_EQ(dusmanlar[0]->can, 1000);
    EXPECT_EQ(dusmanlar[1]->can, 1000 - agac->hasar);
    EXPECT_EQ(dusmanlar[2]->can, 1000 - agac->hasar);
    EXPECT_EQ(agac->can, agac->max_can); // no counter-attack follows a stone
    EXPECT_EQ(agac->konum, 3);
    EXPECT_EQ(s.rapor("kale:yasli_agac", "verilen"), 2 * agac->hasar);
    // A hidden battle writes no waiting line.
    EXPECT_FALSE(konsol.contains("Yaşlı Ağaç bekliyor. Tur: 1"));
}

TEST(YasliAgac, WithAnEnemyOnlyBehindItTheTreeWalksOnAndStonesItOnItsThirdTurn)
{
    YetenekSahnesi s;
    auto agac = s.koy("yasli_agac", "kale", 1, 6, 1, 1);
    agac->menzil = 5;
    // Two turns of walking take the tree from 6 to 8, which leaves this enemy 4 cells behind and
    // still within range 5. Range counts backwards for a stone, but an enemy behind does not stop
    // the walk.
    auto arkada = s.kukla("portal", 1, 4);
    s.tur_oyna(2);
    EXPECT_EQ(agac->konum, 8);
    EXPECT_EQ(arkada->can, 1000);
    s.tur_oyna();
    EXPECT_EQ(arkada->can, 1000 - agac->hasar);
    EXPECT_EQ(agac->konum, 8);
}

TEST(YasliAgac, AStoneTurnWithNobodyInRangeIsNotMadeUpBeforeTheSixth)
{
    YetenekSahnesi s;
    auto agac = s.koy("yasli_agac", "kale", 1, 2);
    agac->menzil = 5;
    auto yakin = s.kukla("portal", 1, 12);
    auto uzak = s.kukla("portal", 1, 13);
    s.tur_oyna(5);
    // The counter runs on past the empty third turn instead of waiting at 3 for a target.
    EXPECT_EQ(agac->ozel_tur_sayaci, 5);
    // Both enemies are moved into reach, cell 7 being the limit from cell 2, only now that the
    // sixth turn is next.
    yakin->konum = 5;
    uzak->konum = 7;
    // A stone for each of the two: an ordinary attack would strike only the nearer one.
    s.tur_oyna();
    EXPECT_EQ(yakin->can, 1000 - agac->hasar);
    EXPECT_EQ(uzak->can, 1000 - agac->hasar);
}

// A map-boss battle whose end only marks the battle over.
struct BossluSahne : YetenekSahnesi
{
    void _oyunu_bitir(bool) override { oyun_bitti = true; }
};

TEST(YasliAgac, AFirstStoneThatEndsTheBattleIsTheLast)
{
    BossluSahne s;
    auto agac = s.koy("yasli_agac", "kale", 1, 3);
    agac->menzil = 5;
    auto yakin = s.kukla("portal", 1, 5);
    // The farthest target is stoned first. The boss on cell 8 has 1 health and dies at once, so
    // the stone meant for cell 5 must not be thrown.
    auto boss = s.kukla("portal", 1, 8, 1);
    // The dummy becomes the boss through its kind, which has to match aktif_harita_boss_turu for
    // its death to end the battle.
    boss->tur = "kizilkan_domuz";
    s.harita_bossu_aktif = true;
    s.aktif_harita_boss_turu = "kizilkan_domuz";
    // Two turns are already counted, so the next one is the stone turn.
    agac->ozel_tur_sayaci = 2;
    s.tur_oyna();
    EXPECT_TRUE(s.oyun_bitti);
    EXPECT_TRUE(boss->oluyor);
    EXPECT_EQ(yakin->can, 1000);
}

// A shown battle in a tree: the cells of the main scene, frames stepped by hand.
struct GosterilenSavas
{
    motor::SceneTree agac;
    // Borrowed: the tree owns the scene, so this pointer is good only as long as the scene stays
    // current in it.
    YetenekSahnesi* s = nullptr;
    explicit GosterilenSavas(bool hizli = false)
    {
        auto sahne = std::make_unique<YetenekSahnesi>(hizli);
        // The cells are built before the scene enters the tree, because rings and stones are
        // placed by them.
        oyun::ana_sahne_dugumlerini_kur(*sahne);
        sahne->intro_aktif = false;
        s = static_cast<YetenekSahnesi*>(agac.set_current_scene(std::move(sahne)));
    }
    void kare(int n = 1) { motor::run_frames(agac, n, 0.05); }
    void tur()
    {
        motor::spawn(s, s->tur_bitir());
        // The cap of 400 frames turns a turn that never finishes into a failed check instead of a
        // hang.
        for (int i = 0; i < 400 && s->tur_isleniyor; ++i)
            kare();
        ASSERT_FALSE(s->tur_isleniyor);
    }
    // Children named so (the tree numbers a second child of the same name).
    int dugum_sayisi(const std::string& ad) const
    {
        int n = 0;
        // rfind from position 0 matches only at the start of the name, so a numbered second node
        // such as ELF_AURA_HALKASI2 is counted too.
        for (const auto& c : s->children())
            n += c->name().rfind(ad, 0) == 0;
        return n;
    }
};

TEST(ElfAurasiHalkasi, EachPlayerUnitGetsAPulsingRingThatFollowsItAndDiesWithIt)
{
    GosterilenSavas g;
    YetenekSahnesi& s = *g.s;
    auto yuruyen = s.koy("mizrakli_elf", "kale", 1, 2, 1, 1);
    auto agac = s.koy("yasli_agac", "kale", 2, 2);
    auto dusman = s.kukla("portal", 2, 12);
    aura_al(s, 2);
    // The purchase draws no ring; the turn's end does.
    EXPECT_FALSE(yuruyen->aura_gorseli.get());
    g.tur();
    auto* halka = dynamic_cast<motor::Sprite2D*>(yuruyen->aura_gorseli.get());
    ASSERT_NE(halka, nullptr);
    EXPECT_NE(agac->aura_gorseli.get(), nullptr);
    EXPECT_FALSE(dusman->aura_gorseli.get());
    EXPECT_EQ(halka->z_index(), 24);
    EXPECT_EQ(halka->scale(), (motor::Vec2{0.09, 0.035}));
    EXPECT_EQ(agac->aura_gorseli->scale(), (motor::Vec2{0.115, 0.04}));
    // At the waist of its unit's cell, and along with it when it walks.
    const motor::Vec2 hucre = s._slot_node_al(1, yuruyen->konum)->global_position();
    EXPECT_EQ(halka->global_position(), (hucre + motor::Vec2{43.0, 95.0}));
    // The pulse: its alpha moves between 0.28 and 0.9.
    const float alfa = halka->modulate().a;
    g.kare(5);
    EXPECT_NE(halka->modulate().a, alfa);
    EXPECT_GE(halka->modulate().a, 0.28f);
    EXPECT_LE(halka->modulate().a, 0.9f);
    g.tur();
    // The same node as in the turn before: the ring is moved and not built anew, and the count of
    // two below rules out leftovers.
    EXPECT_EQ(yuruyen->aura_gorseli.get(), halka);
    EXPECT_EQ(halka->global_position(), (s._slot_node_al(1, 4)->global_position() + motor::Vec2{43.0, 95.0}));
    EXPECT_EQ(g.dugum_sayisi("ELF_AURA_HALKASI"), 2);

    // A weak handle of the test's own, so that the check below sees the node itself freed and not
    // merely the unit's link cleared.
    motor::Weak<motor::CanvasItem> zayif = yuruyen->aura_gorseli;
    motor::Task<> olum = s._askeri_oldur(yuruyen, "Test:");
    for (int i = 0; i < 40 && !olum.done(); ++i)
        g.kare();
    g.kare();
    EXPECT_FALSE(zayif.get());
    EXPECT_EQ(g.dugum_sayisi("ELF_AURA_HALKASI"), 1);
}

TEST(ElfAurasiHalkasi, TheStoneFliesAsALabelThatIsFreedWhenItLands)
{
    GosterilenSavas g;
    YetenekSahnesi& s = *g.s;
    auto agac = s.koy("yasli_agac", "kale", 1, 3);
    agac->menzil = 5;
    auto hedef = s.kukla("portal", 1, 8);
    agac->ozel_tur_sayaci = 2;
    // The turn is started by hand rather than with g.tur(), because the stone exists only between
    // frames of the turn and has to be looked for in each.
    motor::spawn(&s, s.tur_bitir());
    int en_fazla = 0;
    motor::Label* tas = nullptr;
    for (int i = 0; i < 400 && s.tur_isleniyor; ++i) {
        if (motor::Node* n = s.find_child("TAS", false)) {
            tas = dynamic_cast<motor::Label*>(n);
            // The peak is kept because one target must bring one stone, and two in flight at once
            // could go unnoticed after the turn.
            en_fazla = std::max(en_fazla, g.dugum_sayisi("TAS"));
            if (tas) {
                EXPECT_EQ(tas->text(), "\u25CF");
                EXPECT_EQ(tas->z_index(), 220);
            }
        }
        g.kare();
    }
    g.kare();
    EXPECT_EQ(en_fazla, 1);
    // The label is already freed here. The pointer only tells that one was seen and must not be
    // dereferenced.
    EXPECT_NE(tas, nullptr);
    EXPECT_EQ(g.dugum_sayisi("TAS"), 0);
    EXPECT_EQ(hedef->can, 1000 - agac->hasar);
}

TEST(ElfAurasiHalkasi, FastModeMakesNoRingAndNoStone)
{
    GosterilenSavas g(true);
    YetenekSahnesi& s = *g.s;
    s.koy("mizrakli_elf", "kale", 1, 2);
    auto agac = s.koy("yasli_agac", "kale", 2, 3);
    agac->menzil = 5;
    s.kukla("portal", 2, 8);
    aura_al(s, 3);
    // Counted after the units and the aura are in place, so any later growth comes from the turns.
    const std::size_t cocuk = s.children().size();
    // Six turns take in two stone turns, the third and the sixth.
    for (int i = 0; i < 6; ++i) {
        motor::Task<void> t = s.tur_bitir();
        // No frames are stepped here, so in fast mode the whole turn has to finish inside the
        // call.
        ASSERT_TRUE(t.done());
        EXPECT_EQ(s.children().size(), cocuk);
    }
    for (const auto& a : s.askerler)
        EXPECT_FALSE(a->aura_gorseli.get());
}

} // namespace
} // namespace yetenek_test
