// The level loaders: a dirty battle comes back to a fresh one with the level's own values, refusals change
// nothing, and the wave sets follow the level's tables under a seeded source.
#include "dalga_sahnesi.hpp"
#include "motor/controls.hpp"
#include "motor/rng.hpp"
#include "savas/dalga_tablolari.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using oyun_test::DalgaSahnesi;

// Turns a script array into plain ints that can be compared. The fallback -999 is no wave turn, so
// an entry without a number would break the comparison instead of passing as a real turn.
std::vector<int> ints(const motor::Array& a)
{
    std::vector<int> v;
    for (const motor::Variant& x : a)
        v.push_back(static_cast<int>(x.as_int(-999)));
    return v;
}

// True if every turn of alt occurs exactly once in ust, so a turn listed twice in ust fails as
// well. An empty alt passes, which the levels without a special set rely on.
bool alt_kume_mi(const std::vector<int>& alt, const std::vector<int>& ust)
{
    return std::all_of(alt.begin(), alt.end(),
                       [&](int t) { return std::count(ust.begin(), ust.end(), t) == 1; });
}

// A scene left as a lost, half-played battle would leave it: every field a loader resets is off its default.
struct KirliSavas
{
    DalgaSahnesi sahne;
    // Parent of the old unit's picture. It lives outside the scene, so the picture only goes away
    // if the loader removes it.
    motor::Control alan{"ALAN"};
    // Turns empty once the picture is freed, so the test can ask about the node without keeping it
    // alive.
    motor::Weak<motor::Node> eski_gorsel;
    // A second owner of the old unit's record, which therefore stays readable after the scene's
    // list is emptied.
    std::shared_ptr<oyun::Asker> eski_asker;

    KirliSavas()
    {
        sahne.bolum_label = sahne.add<motor::Label>("BOLUM_LABEL", "eski");
        sahne.tur_butonu = sahne.add<motor::Button>("TUR_BUTONU", "TURU BİTİR");
        sahne.sonuc_label = sahne.add<motor::RichTextLabel>("SONUC");
        sahne.sonuc_devam_butonu = sahne.add<motor::Button>("DEVAM", "DEVAM");

        // One unit per side, so clearing just one side would be noticed. The refusal tests count
        // on exactly these two units.
        eski_asker = sahne.yerlestir("okcu", 1, 9, "portal");
        eski_asker->label = alan.add<motor::Label>("ESKI_GORSEL", "x");
        eski_gorsel = eski_asker->label.get();
        sahne.yerlestir("ork_milisi", 2, 3);

        // The odd values 44 and 17, the text "eski" and the single queued wave are read back by
        // the refusal tests; change them here and there together.
        sahne.bolum_no = 44;
        sahne.bot_turu = 17;
        sahne.oyun_bitti = true;
        sahne.tur_isleniyor = true;
        sahne.pvp_savasi_aktif = true;
        sahne.bekleyen_pve_tur_sayisi = 6;
        sahne.aktif_tur_baslangic_ms = 123456;
        sahne.boss_bolumu_aktif = true;
        sahne.osmanli_devriyesi_aktif = true;
        sahne.toplam_bot_dalga_turu = 0;
        sahne.bot_dalga_kuyrugu.push_back(motor::Dictionary{{"ust_tur", "azap"}, {"alt_tur", "okcu"}});
        sahne.savas_raporu.set("kale:ork_milisi", motor::Dictionary{{"adet", 3}});
        sahne.slota_secilecek_asker.set(1, "ork_okcu");
        // The star and rider sets are filled as well, because a level that has none must empty
        // them and not just leave them unwritten.
        sahne.aktif_dalga_turlari = motor::Array{3, 4};
        sahne.iki_yildizli_dalga_turlari = motor::Array{3};
        sahne.uc_yildizli_dalga_turlari = motor::Array{4};
        sahne.akinci_dalga_turlari = motor::Array{3};
        sahne.tokatci_dalga_turlari = motor::Array{4};
        sahne.atli_okcu_dalga_turlari = motor::Array{3};
        sahne.ork_kale_cani = -4;
        sahne.osmanli_portal_cani = 12;
        sahne.mevcut_enerji = 0;
        sahne.savasta_kullanilan_enerji = 25;
        sahne.asi_elf_aurasi_yildizi = 3;
        // Both sides get different counts, so resetting only one of them shows.
        sahne.nekromansir_olum_sayaclari = motor::Dictionary{{"kale", 4}, {"portal", 9}};
        sahne.nekromansir_olum_yagmuru_isleniyor = true;
        sahne.elf_aurasi_aktif = true;
        sahne.elf_aurasi_yildizi = 2;
        sahne.kizilkan_sonucu_islendi = true;
        sahne.tur_butonu->set_disabled(true);
        sahne.sonuc_label->set_visible(true);
        sahne.sonuc_devam_butonu->set_visible(true);
        sahne.ilk_savas_ipucu_goruldu = true;
    }

    // The fields every wave loader resets, whatever the level.
    void ortak_sifirlamayi_dogrula()
    {
        EXPECT_EQ(sahne.bot_turu, 0);
        EXPECT_FALSE(sahne.oyun_bitti);
        EXPECT_FALSE(sahne.tur_isleniyor);
        EXPECT_FALSE(sahne.pvp_savasi_aktif);
        EXPECT_EQ(sahne.bekleyen_pve_tur_sayisi, 0);
        EXPECT_EQ(sahne.aktif_tur_baslangic_ms, -1);
        EXPECT_EQ(sahne.toplam_bot_dalga_turu, 15);
        EXPECT_TRUE(sahne.bot_dalga_kuyrugu.empty());
        EXPECT_TRUE(sahne.savas_raporu.empty());
        EXPECT_TRUE(sahne.slota_secilecek_asker.empty());
        EXPECT_TRUE(sahne.askerler.empty());
        // The picture may be gone already or merely be queued for deletion; both are accepted. The
        // empty handle has to be tested first, since the second half reads through it.
        EXPECT_TRUE(!eski_gorsel || eski_gorsel->is_queued_for_deletion())
            << "the old unit's picture is freed";
        EXPECT_EQ(sahne.ork_kale_cani, 50);
        EXPECT_EQ(sahne.osmanli_portal_cani, 50);
        EXPECT_EQ(sahne.savasta_kullanilan_enerji, 0);
        // Only checked to be above zero, as the starting amount is not this test's subject; the
        // dirty scene had 0.
        EXPECT_GT(sahne.mevcut_enerji, 0);
        EXPECT_EQ(sahne.asi_elf_aurasi_yildizi, 0);
        // The fallback -1 makes a missing key fail too: both counters have to exist and be 0, not
        // just be absent.
        EXPECT_EQ(sahne.nekromansir_olum_sayaclari.get_int("kale", -1), 0);
        EXPECT_EQ(sahne.nekromansir_olum_sayaclari.get_int("portal", -1), 0);
        EXPECT_FALSE(sahne.nekromansir_olum_yagmuru_isleniyor);
        EXPECT_FALSE(sahne.elf_aurasi_aktif);
        EXPECT_EQ(sahne.elf_aurasi_yildizi, 0);
        EXPECT_FALSE(sahne.tur_butonu->is_disabled());
        EXPECT_FALSE(sahne.sonuc_label->is_visible());
        EXPECT_FALSE(sahne.sonuc_devam_butonu->is_visible());
    }
};

// Loads a level over the half-played scene, then loads the same level again without the commander
// to show that the title depends on the commander's race.
TEST(BolumYukleme, ADirtyBattleComesBackFreshWithTheLevelsOwnValues)
{
    KirliSavas k;
    k.sahne.aktif_asi_komutan_irki = "ork";
    k.sahne.harita_bossu_aktif = false;
    // A fixed seed keeps every run of this test on the same random choices.
    motor::game_rng().seed(7);
    ASSERT_TRUE(k.sahne._bolumu_yukle(12, "asi"));

    k.ortak_sifirlamayi_dogrula();
    // The right is asked for exactly once, under the kind given to the loader.
    EXPECT_EQ(k.sahne.istenen_haklar, std::vector<std::string>{"asi"});
    EXPECT_EQ(k.sahne.bolum_no, 12);
    EXPECT_FALSE(k.sahne.boss_bolumu_aktif);
    EXPECT_FALSE(k.sahne.osmanli_devriyesi_aktif);
    EXPECT_EQ(ints(k.sahne.aktif_dalga_turlari), (std::vector<int>{1, 2, 4, 6, 8, 10, 12, 14}));
    // Compared with the wave turns themselves, so every wave of the level must be in the set and
    // none besides.
    EXPECT_EQ(ints(k.sahne.iki_yildizli_dalga_turlari), ints(k.sahne.aktif_dalga_turlari))
        << "11-20: all 2-star";
    EXPECT_TRUE(k.sahne.uc_yildizli_dalga_turlari.empty());
    EXPECT_TRUE(k.sahne.akinci_dalga_turlari.empty());
    EXPECT_TRUE(k.sahne.tokatci_dalga_turlari.empty());
    EXPECT_TRUE(k.sahne.atli_okcu_dalga_turlari.empty());
    // The loader leaves the mode's army alone and titles the battle by it.
    EXPECT_EQ(k.sahne.aktif_asi_komutan_irki, "ork");
    EXPECT_EQ(k.sahne.bolum_label->text(), "ASİ • 12");

    // With no commander set and the kind left out, the same level gets the plain story title.
    k.sahne.aktif_asi_komutan_irki.clear();
    ASSERT_TRUE(k.sahne._bolumu_yukle(12));
    EXPECT_EQ(k.sahne.bolum_label->text(), "BÖLÜM 12");
}

// The right has to be checked before anything is reset: every value the dirty scene started with
// must still be there after a refusal.
TEST(BolumYukleme, ARefusedRightLoadsNothingAndOpensTheChooser)
{
    struct Durum
    {
        const char* tur;
        int bolum;
        int sayfa; // -1: the main menu
    };
    // The page holds ten levels and counts from zero, so it is (level - 1) / 10 in whole numbers:
    // level 11 gives 1, level 1 gives 0 and level 50 gives 4.
    for (const Durum& d : {Durum{"asi", 11, 1}, Durum{"asi", 1, 0}, Durum{"asi", 50, 4},
                           Durum{"hikaye", 7, -1}, Durum{"devriye", 9, -1}}) {
        KirliSavas k;
        // The commander is set in all rows, also for "hikaye" and "devriye". Those still go to the
        // main menu, so the kind passed in decides and not the commander.
        k.sahne.aktif_asi_komutan_irki = "elf";
        k.sahne.hak_ver = false;
        EXPECT_FALSE(k.sahne._bolumu_yukle(d.bolum, d.tur)) << d.tur;
        EXPECT_EQ(k.sahne.bolum_no, 44) << d.tur;
        EXPECT_EQ(k.sahne.bot_turu, 17);
        EXPECT_EQ(k.sahne.askerler.size(), 2u);
        EXPECT_EQ(k.sahne.bot_dalga_kuyrugu.size(), 1u);
        EXPECT_EQ(k.sahne.bolum_label->text(), "eski");
        // Exactly one of the two screens opens, so each branch also checks that the other stayed
        // closed.
        if (d.sayfa >= 0) {
            EXPECT_EQ(k.sahne.asi_sayfalari, (std::vector<std::pair<std::string, int>>{{"elf", d.sayfa}}));
            EXPECT_EQ(k.sahne.ana_menu_acildi, 0);
        } else {
            EXPECT_TRUE(k.sahne.asi_sayfalari.empty());
            EXPECT_EQ(k.sahne.ana_menu_acildi, 1);
        }
    }
}

TEST(BolumYukleme, WaveSetsFollowTheLevelTables)
{
    // Holds set sizes and not the turns themselves, because some sets are drawn at random and only
    // their size is fixed by the level.
    struct Beklenen
    {
        int bolum, dalga, iki, uc, akinci, tokatci, atli_okcu;
    };
    // Level 16, for example, has 6 waves, all of them 2-star, and 2 of them akinci waves; level 30
    // has 15 waves, all 3-star. Level 51 lies beyond the tables and gets 15 waves with no special
    // set.
    for (const Beklenen& b :
         {Beklenen{1, 6, 0, 0, 0, 0, 0}, Beklenen{10, 15, 6, 0, 0, 0, 0}, Beklenen{16, 6, 6, 0, 2, 0, 0},
          Beklenen{30, 15, 0, 15, 6, 0, 0}, Beklenen{38, 10, 0, 10, 0, 4, 0}, Beklenen{47, 8, 0, 8, 0, 0, 3},
          Beklenen{51, 15, 0, 0, 0, 0, 0}}) {
        DalgaSahnesi s;
        ASSERT_TRUE(s._bolumu_yukle(b.bolum));
        const std::vector<int> turlar = ints(s.aktif_dalga_turlari);
        EXPECT_EQ(turlar.size(), static_cast<std::size_t>(b.dalga)) << "level " << b.bolum;
        // Pairs each set with its expected size. The pointers lead into this round's scene, so
        // they are only good inside the loop body.
        const std::pair<const motor::Array*, int> kumeler[] = {{&s.iki_yildizli_dalga_turlari, b.iki},
                                                               {&s.uc_yildizli_dalga_turlari, b.uc},
                                                               {&s.akinci_dalga_turlari, b.akinci},
                                                               {&s.tokatci_dalga_turlari, b.tokatci},
                                                               {&s.atli_okcu_dalga_turlari, b.atli_okcu}};
        for (const auto& [kume, boyut] : kumeler) {
            const std::vector<int> v = ints(*kume);
            EXPECT_EQ(v.size(), static_cast<std::size_t>(boyut)) << "level " << b.bolum;
            // Even a drawn set is expected in ascending order, and the next check wants each of
            // its turns to be a wave turn of the level.
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << "level " << b.bolum;
            EXPECT_TRUE(alt_kume_mi(v, turlar)) << "level " << b.bolum;
        }
    }
}

TEST(BolumYukleme, TheSameSeedGivesTheSameSetsAndWaves)
{
    // Every call builds a new scene and seeds the shared source before loading, so nothing carries
    // over from the call before. The result holds the 2-star set and, as 0 or 1, whether the upper
    // and lower unit of one wave are archers.
    auto yukle = [](std::uint64_t tohum) {
        DalgaSahnesi s;
        motor::game_rng().seed(tohum);
        s._bolumu_yukle(9);
        std::vector<std::vector<int>> sonuc = {ints(s.iki_yildizli_dalga_turlari)};
        // Built after loading, from the same random source, so the comparison also covers the
        // draws that follow the level's own.
        const motor::Dictionary dalga = s._bot_dalgasi_olustur(1, 1);
        sonuc.push_back({dalga.get_string("ust_tur") == "okcu", dalga.get_string("alt_tur") == "okcu"});
        return sonuc;
    };
    EXPECT_EQ(yukle(2024), yukle(2024));
    // Level 9 draws 5 of its 12 wave turns; over a few seeds the choice must vary.
    bool farkli = false;
    // One seed could hit the same set by chance, as there are 792 ways to pick 5 of 12, so up to
    // five are tried and the first difference ends the loop. The seeds are fixed, which keeps the
    // outcome repeatable.
    for (std::uint64_t t = 1; t < 6 && !farkli; ++t)
        farkli = yukle(t)[0] != yukle(2024)[0];
    EXPECT_TRUE(farkli);
}

TEST(BolumYukleme, TheChapterBossLoaderSetsOneBossWave)
{
    KirliSavas k;
    // A map boss and four slots are left over from another mode; the loader must drop the first
    // and bring the slots back to two.
    k.sahne.harita_bossu_aktif = true;
    k.sahne.aktif_harita_boss_turu = "kizilkan_aslan";
    k.sahne.aktif_savas_slot_sayisi = 4;
    // Taken after the dirty scene is built, so that only draws made by the loader can change it.
    const motor::Rng::State once = motor::game_rng().get_state();
    ASSERT_TRUE(k.sahne._boss_bolumunu_yukle("kizilkan_okcu"));

    k.ortak_sifirlamayi_dogrula();
    // The chapter boss asks for the story right; it has none of its own.
    EXPECT_EQ(k.sahne.istenen_haklar, std::vector<std::string>{"hikaye"});
    EXPECT_TRUE(k.sahne.boss_bolumu_aktif);
    EXPECT_FALSE(k.sahne.kizilkan_sonucu_islendi);
    EXPECT_EQ(k.sahne.aktif_boss_turu, "kizilkan_okcu");
    EXPECT_EQ(k.sahne.bolum_no, 10);
    EXPECT_FALSE(k.sahne.harita_bossu_aktif);
    EXPECT_TRUE(k.sahne.aktif_harita_boss_turu.empty());
    EXPECT_EQ(k.sahne.aktif_savas_slot_sayisi, 2);
    // A single wave on turn 1, and none of the star or rider sets applies to it.
    EXPECT_EQ(ints(k.sahne.aktif_dalga_turlari), std::vector<int>{1});
    for (const motor::Array* kume :
         {&k.sahne.iki_yildizli_dalga_turlari, &k.sahne.uc_yildizli_dalga_turlari,
          &k.sahne.akinci_dalga_turlari, &k.sahne.tokatci_dalga_turlari, &k.sahne.atli_okcu_dalga_turlari})
        EXPECT_TRUE(kume->empty());
    // Capitals by the language-independent mapping: "Okçu" keeps its Ç, the dotless ı becomes I.
    EXPECT_EQ(k.sahne.bolum_label->text(), "BOSS: KIZILKAN OKÇU");
    EXPECT_EQ(motor::game_rng().get_state(), once) << "a boss battle draws nothing while loading";

    // The second argument is 3, yet all star values come out as 1 and both units are the boss. The
    // whole dictionary is compared, so an extra key would fail too.
    const motor::Dictionary dalga = k.sahne._bot_dalgasi_olustur(1, 3);
    EXPECT_EQ(dalga, (motor::Dictionary{{"dalga_turu", 1},
                                        {"ust_tur", "kizilkan_okcu"},
                                        {"alt_tur", "kizilkan_okcu"},
                                        {"ust_yildiz", 1},
                                        {"alt_yildiz", 1},
                                        {"yildiz", 1}}));

    // A refusal leaves the boss kind as it was: the requested "kizilkan_akinci" must not be
    // stored, both old units stay, and the main menu opens once.
    KirliSavas reddedilen;
    reddedilen.sahne.hak_ver = false;
    EXPECT_FALSE(reddedilen.sahne._boss_bolumunu_yukle("kizilkan_akinci"));
    EXPECT_EQ(reddedilen.sahne.ana_menu_acildi, 1);
    EXPECT_EQ(reddedilen.sahne.aktif_boss_turu, "kizilkan_azap");
    EXPECT_EQ(reddedilen.sahne.askerler.size(), 2u);
}

} // namespace
