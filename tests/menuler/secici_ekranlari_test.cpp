// The rebel, patrol and map-boss choosers: what each enables for a given profile and the day's rights, and
// where each choice leads.
#include "ilerleme_ortami.hpp"

namespace menu_test {
namespace {

// Rebel progress is written straight into the scene's records, so a test can start from any
// chapter without playing up to it.
class Seciciler : public IlerlemeTesti
{
protected:
    // The rebel army's record as the profile keeps it: chapters done and the first-win rewards paid.
    void asi_ilerlemesi(oyun::Zarvenik& s, const std::string& ordu, int tamamlanan,
                        const motor::Array& oduller)
    {
        // Replaces the army's whole record, so no rewards from an earlier table row carry over
        // into the next.
        s.asi_komutan_ilerlemeleri.set(ordu,
                                       motor::Dictionary{{"tamamlanan", tamamlanan}, {"oduller", oduller}});
    }
    // Both ends are included; a last chapter below the first gives an empty list, which is how the
    // row with no rewards gets its (1, 0).
    static motor::Array bolumler(int ilk, int son)
    {
        std::vector<motor::Variant> liste;
        for (int b = ilk; b <= son; ++b)
            liste.emplace_back(b);
        return motor::Array(std::move(liste));
    }
};

TEST_F(Seciciler, RebelChapterPagesEnableUpToTheNextChapter)
{
    struct Durum
    {
        int tamamlanan;
        int oduller_son; // first-win rewards paid for chapters 1..this
        // Out of 5 a day, shared by all armies; 5 means none are left.
        int asi_hakki_kullanilan;
        // Counted from 0, ten chapters to a page. With 23 done the next chapter is 24, on page 2;
        // with all 50 done it stays on the last page, 4.
        int beklenen_sayfa;
        // 0 means that no chapter is enabled, as when the day's tries are used up.
        int acik_son; // chapters up to this are enabled
        // Follows progress alone: with no tries left the pages can still be turned, only their
        // chapters are disabled.
        int acik_sayfa_son;
        // A chapter pays as many pieces as its number, plus 10 while its first win is unpaid:
        // chapter 1 shows 1 + 10 = 11, chapter 21 already paid shows 21.
        const char* ilk_bolum_yazisi;
    };
    const Durum durumlar[] = {
        {0, 0, 0, 0, 1, 0, "BÖLÜM 1\n+11 PARÇA (İLK)"},
        {23, 23, 0, 2, 24, 2, "BÖLÜM 21\n+21 PARÇA"},
        {50, 50, 0, 4, 50, 4, "BÖLÜM 41\n+41 PARÇA"},
        {23, 23, 5, 2, 0, 2, "BÖLÜM 21\nGÜNLÜK DENEME BİTTİ"},
    };
    IlerlemeSahnesi* s = hazirla();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.tamamlanan) + " done, " + std::to_string(d.asi_hakki_kullanilan) +
                     " tries used");
        asi_ilerlemesi(*s, "nekromans", d.tamamlanan, bolumler(1, d.oduller_son));
        s->gunluk_asi_deneme_sayisi = d.asi_hakki_kullanilan;
        // Set before the opening so that the check for an empty value below proves a reset and not
        // just an untouched field.
        s->aktif_asi_komutan_irki = "nekromans";
        s->_asi_komutanlar_ekrani_ac();
        kare();
        ASSERT_EQ(katman_adi(*s), "ASI_KOMUTANLAR");
        EXPECT_EQ(s->aktif_asi_komutan_irki, "") << "opening the list ends a running rebel army";
        EXPECT_EQ(yazi(*s, "ASI_ORDU_nekromans"), "NEKROMANS\n" + std::to_string(d.tamamlanan) + " / 50");
        EXPECT_EQ(yazi(*s, "ASI_HAKKI"), "ASİ DENEMESİ: " + std::to_string(5 - d.asi_hakki_kullanilan) +
                                             "/5 • Tüm ırklar ortak • Hikâyeden bağımsız");

        // Going in through the army's button passes no page from the test, so the page shown is
        // the one the game picks from the progress.
        ASSERT_TRUE(bas(*s, "ASI_ORDU_nekromans"));
        ASSERT_EQ(katman_adi(*s), "ASI_KOMUTAN_BOLUMLERI");
        const int ilk = d.beklenen_sayfa * 10 + 1;
        EXPECT_EQ(yazi(*s, "BOLUM_" + std::to_string(ilk)), d.ilk_bolum_yazisi);
        for (int b = ilk; b < ilk + 10; ++b) {
            motor::Button* bt = buton(*s, "BOLUM_" + std::to_string(b));
            ASSERT_NE(bt, nullptr) << b;
            // Disabled and locked are separate. With 23 done and no tries left, chapter 21 is
            // disabled but carries no lock, while chapter 25 has both.
            EXPECT_EQ(bt->is_disabled(), b > d.acik_son) << b;
            // The next chapter is never shown locked; the minimum keeps the limit at 50 when all
            // are done and there is no chapter 51.
            EXPECT_EQ(bt->text().ends_with(" 🔒"), b > std::min(50, d.tamamlanan + 1)) << b;
        }
        for (int g = 0; g < 5; ++g) {
            motor::Button* sayfa = buton(*s, "SAYFA_" + std::to_string(g));
            EXPECT_EQ(sayfa->is_disabled(), g > d.acik_sayfa_son) << g;
            // Compares two truths: the page button has a tint exactly when it is the page being
            // shown.
            EXPECT_EQ(sayfa->modulate() != motor::Color(), g == d.beklenen_sayfa) << g;
        }
    }
    EXPECT_EQ(yazi(*s, "SAYFA_2"), "21–30");
}

TEST_F(Seciciler, RebelPagesClampAndIgnoreUnknownArmies)
{
    IlerlemeSahnesi* s = hazirla();
    asi_ilerlemesi(*s, "elf", 44, bolumler(1, 44));
    // Page 7 does not exist and is brought back to the last one, 4, which holds chapters 41 to 50.
    s->_asi_komutan_bolumleri_ac("elf", 7);
    kare();
    EXPECT_NE(buton(*s, "BOLUM_41"), nullptr);
    EXPECT_NE(buton(*s, "BOLUM_50"), nullptr);
    EXPECT_EQ(buton(*s, "BOLUM_40"), nullptr);
    // With 44 done, 45 is the next chapter and 46 the first locked one. Its first win is unpaid,
    // so it shows 46 + 10 = 56.
    EXPECT_EQ(yazi(*s, "BOLUM_46"), "BÖLÜM 46\n+56 PARÇA (İLK) 🔒");
    const std::string aciklama = yazi(*s, "ORDU_ACIKLAMASI");
    EXPECT_TRUE(aciklama.starts_with("Başlangıç: Mızraklı Elf + Okçu Elf\n16. bölüm: Yaşlı Ağaç"))
        << aciklama;
    EXPECT_TRUE(
        aciklama.ends_with("\nElf Aurası, mızraklı muhafızlarla gelir ve asi Elf ordusuna can yeniler."));
    EXPECT_NE(aciklama.find("KALAN ASİ DENEMESİ: 5/5 • "), std::string::npos);

    // A chapter press goes to the rebel start with the army and the chapter.
    ASSERT_TRUE(bas(*s, "BOLUM_45"));
    // Comparing the whole list also shows that nothing else was opened on the way.
    EXPECT_EQ(s->cagrilar, std::vector<std::string>{"asi:elf:45"});

    s->_asi_komutan_bolumleri_ac("elf", -3);
    kare();
    EXPECT_NE(buton(*s, "BOLUM_1"), nullptr);
    // The refused call leaves the previous layer standing, so the BOLUM_1 found afterwards belongs
    // to the elf page opened just before.
    s->_asi_komutan_bolumleri_ac("ejderha", 0);
    kare();
    EXPECT_EQ(katman_adi(*s), "ASI_KOMUTAN_BOLUMLERI") << "an unknown army opens nothing";
    EXPECT_NE(buton(*s, "BOLUM_1"), nullptr);
}

TEST_F(Seciciler, PatrolLevelsFollowTheStoryProgress)
{
    IlerlemeSahnesi* s = hazirla();
    // One below the threshold: the request is ignored and the hub stays on screen.
    s->en_yuksek_tamamlanan_bolum = 4;
    s->_osmanli_devriyesi_ekrani_ac();
    kare();
    EXPECT_EQ(katman_adi(*s), "ANA_SECIM_KATMANI") << "locked until story level 5";

    struct Durum
    {
        int tamamlanan;
        // One level for every five finished chapters, rounded down: 27 gives 5 levels, up to level
        // 25, and 50 gives 10.
        int seviye_sayisi;
    };
    for (const Durum& d : {Durum{27, 5}, Durum{50, 10}}) {
        SCOPED_TRACE(d.tamamlanan);
        s->en_yuksek_tamamlanan_bolum = d.tamamlanan;
        s->gunluk_devriye_zafer_sayisi = 3;
        s->_osmanli_devriyesi_ekrani_ac();
        kare();
        ASSERT_EQ(katman_adi(*s), "OSMANLI_DEVRIYESI_KATMANI");
        EXPECT_EQ(yazi(*s, "DEVRIYE_HAKKI"), "BUGÜN KALAN DENEME: 7/10");
        // Goes one step past the highest level, so that a button for 55 would be noticed even with
        // the whole story done.
        for (int seviye = 5; seviye <= 55; seviye += 5) {
            motor::Button* b = buton(*s, "DEVRIYE_" + std::to_string(seviye));
            EXPECT_EQ(b != nullptr, seviye <= d.seviye_sayisi * 5) << seviye;
            if (b) {
                EXPECT_FALSE(b->is_disabled()) << seviye;
            }
        }
        const double ilk_satir = buton(*s, "DEVRIYE_5")->position().y;
        EXPECT_EQ(buton(*s, "DEVRIYE_25")->position().y, ilk_satir) << "five in a row";
        if (d.seviye_sayisi == 10) {
            EXPECT_GT(buton(*s, "DEVRIYE_30")->position().y, ilk_satir);
        }
        // The back button has to stay below the last row, whether there are one or two rows of
        // levels.
        EXPECT_GT(buton(*s, "GERI_BUTONU")->position().y,
                  buton(*s, "DEVRIYE_" + std::to_string(d.seviye_sayisi * 5))->position().y);
    }
    // The reward is ten times the level. The screen is still the one from the last pass, with all
    // ten levels.
    EXPECT_EQ(yazi(*s, "DEVRIYE_35"), "SEVİYE 35\n+350 TP");
    ASSERT_TRUE(bas(*s, "DEVRIYE_35"));
    EXPECT_EQ(s->cagrilar, std::vector<std::string>{"devriye:35"});

    // No patrol right left today: every level is disabled.
    s->gunluk_devriye_zafer_sayisi = 10;
    // Opened again so that the list is built with the new count. Unlike the locked case, having no
    // rights left still shows the screen.
    s->_osmanli_devriyesi_ekrani_ac();
    kare();
    for (int seviye = 5; seviye <= 50; seviye += 5)
        EXPECT_TRUE(buton(*s, "DEVRIYE_" + std::to_string(seviye))->is_disabled()) << seviye;
}

TEST_F(Seciciler, MapBossesNeedADailyRightAndLeadToTheLobby)
{
    IlerlemeSahnesi* s = hazirla();
    // Counts the rights used, not those left: 5 - 2 gives the 3/5 below.
    s->gunluk_boss_zafer_sayisi = 2;
    s->_harita_bosslari_ekrani_ac();
    kare();
    ASSERT_EQ(katman_adi(*s), "HARITA_BOSSLARI_KATMANI");
    EXPECT_EQ(s->bolum_secim_katmani->z_index(), 200);
    EXPECT_EQ(yazi(*s, "BOSS_HAKKI"), "KALAN DENEME: 3/5  |  HER SAVAŞ 1 HAK TÜKETİR");
    EXPECT_EQ(yazi(*s, "HARITA_BOSS_kizilkan_goril"), "4. BOSS: KIZILKAN GORİL");

    ASSERT_TRUE(bas(*s, "HARITA_BOSS_kizilkan_goril"));
    ASSERT_EQ(katman_adi(*s), "HARITA_BOSS_ZORLUK_KATMANI");
    EXPECT_EQ(s->bolum_secim_katmani->color(), motor::Color(0.0f, 0.0f, 0.0f, 0.78f));
    // The list button says GORİL; here a small i becomes a plain capital I, as the mapping does
    // not follow the Turkish rule.
    EXPECT_EQ(yazi(*s, "BOSS_BASLIGI"), "KIZILKAN GORIL") << "capitals by the Unicode mapping";
    EXPECT_EQ(yazi(*s, "BOSS_HAKKI"), "ZORLUK SEÇ  |  KALAN DENEME: 3/5");
    for (int d = 1; d <= 10; ++d)
        EXPECT_FALSE(buton(*s, "ZORLUK_" + std::to_string(d))->is_disabled()) << d;
    EXPECT_EQ(yazi(*s, "ZORLUK_7"), "7. ZORLUK\n+7 KOMUTAN PARÇASI");
    ASSERT_TRUE(bas(*s, "ZORLUK_7"));
    EXPECT_EQ(s->cagrilar, std::vector<std::string>{"lobi:boss:kizilkan_goril:7:gercek"});

    EXPECT_EQ(s->_harita_boss_adi_al("kizilkan_karinca"), "Kızılkan Karınca");
    // An id that is not a map boss comes back unchanged instead of as an empty name.
    EXPECT_EQ(s->_harita_boss_adi_al("kizilkan_azap"), "kizilkan_azap");

    // With the day's rights used up the list is all disabled and the difficulty screen will not open.
    s->gunluk_boss_zafer_sayisi = 5;
    s->_harita_bosslari_ekrani_ac();
    kare();
    for (const char* boss : {"kizilkan_kobra_yilani", "kizilkan_aslan", "kizilkan_domuz", "kizilkan_goril",
                             "kizilkan_karinca"}) {
        motor::Button* b = buton(*s, std::string("HARITA_BOSS_") + boss);
        EXPECT_TRUE(b->is_disabled()) << boss;
        // The notice is added after the boss's name, so the player can still see which boss it is.
        EXPECT_TRUE(b->text().ends_with(" - GÜNLÜK HAK DOLDU")) << b->text();
    }
    // Called directly because the disabled buttons no longer lead here: the method checks the
    // rights itself and leaves the list in place.
    s->_harita_boss_zorluk_ekrani_ac("kizilkan_aslan");
    kare();
    EXPECT_EQ(katman_adi(*s), "HARITA_BOSSLARI_KATMANI");
}

} // namespace
} // namespace menu_test
