// The story folder, the chapter pages and the quick-complete button and screen: what is open, locked or
// used up, what each button calls, and a quick-complete played through the real rules.
#include "rapor_sahnesi.hpp"

#include "motor/gui_test_helpers.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rapor_test {
namespace {

// Drives the story folder, the chapter pages and the quick-complete screen by pressing named
// buttons on the scene's current layer, then checks the new layer or the last call the scene
// recorded. Each case builds its own EkranOrtami, sets the progress fields, and only then opens a
// screen, since labels and locks are checked as they stand after opening. A press usually replaces
// the layer, so buttons are looked up again after each one instead of being kept. Rights and the
// quick-complete target come from the real rules unless a test scripts them in the scene.
const motor::Color GRI{0.55f, 0.55f, 0.55f, 1.0f};
// A space and a four-byte UTF-8 lock sign, five bytes in all; kilitli() relies on that length.
const char* const KILIT = " 🔒";

// Searches the current layer only and gives null when the button is not there, which one test uses
// to prove that a boss is absent.
motor::Button* buton(EkranOrtami& o, const std::string& ad)
{
    return motor::find_control_as<motor::Button>(o.katman(), ad);
}

// Presses a button of the current layer and lets the frame end (the old layer goes).
void bas(EkranOrtami& o, const std::string& ad)
{
    // A failed ASSERT leaves only this helper, so the calling test goes on with the old layer
    // still open.
    ASSERT_TRUE(motor::press_button(o.katman(), ad)) << ad;
    o.kare();
}

// Both signs of a lock must agree: the button is disabled and its text ends in the lock sign. The
// size check keeps the subtraction from wrapping and also demands some label before the sign.
bool kilitli(motor::Button* b)
{
    const std::string& t = b->text();
    return b->is_disabled() && t.size() > 5 && t.compare(t.size() - 5, 5, KILIT) == 0;
}

// The scene runs in a fresh data directory and the test sets no progress, so these are the
// starting values of a profile.
TEST(HikayeEkranlari, ANewProfileOpensOnlyTheFirstStoryAndItsFirstLevel)
{
    EkranOrtami o;
    o.sahne->_hikaye_klasoru_ekrani_ac();
    ASSERT_NE(o.katman(), nullptr);
    EXPECT_EQ(o.katman()->name(), "HIKAYE_KLASORU_KATMANI");
    EXPECT_EQ(o.katman()->color(), (motor::Color{0.0f, 0.0f, 0.0f, 0.78f}));
    EXPECT_EQ(o.katman()->z_index(), 200);
    EXPECT_EQ(o.katman()->rect(), (motor::Rect2{{0.0, 0.0}, {1600.0, 900.0}}));
    EXPECT_EQ(motor::label_text(o.katman(), "HIKAYE_BASLIGI"), "HİKAYE");
    EXPECT_FALSE(buton(o, "HIKAYE_1")->is_disabled());
    EXPECT_EQ(buton(o, "HIKAYE_1")->text(), "HİKAYE 1");
    for (int i = 2; i <= 5; ++i) {
        motor::Button* b = buton(o, "HIKAYE_" + std::to_string(i));
        EXPECT_EQ(b->text(), "HİKAYE " + std::to_string(i) + KILIT);
        EXPECT_TRUE(b->is_disabled());
        EXPECT_EQ(b->modulate(), GRI);
    }
    motor::Button* hizli = buton(o, "HIZLI_TAMAMLA_BUTONU");
    ASSERT_NE(hizli, nullptr);
    EXPECT_EQ(hizli->text(), "HIZLI TAMAMLA • Önce bir savaş kazan");
    EXPECT_TRUE(hizli->is_disabled());
    EXPECT_EQ(hizli->font_size(), 22);

    bas(o, "HIKAYE_1");
    EXPECT_EQ(o.katman()->name(), "HIKAYE_BOLUM_KATMANI");
    EXPECT_EQ(o.katman()->color(), (motor::Color{0.035f, 0.025f, 0.02f, 1.0f}));
    EXPECT_EQ(motor::label_text(o.katman(), "HIKAYE_BASLIGI"), "HİKAYE 1");
    // A first win pays ten pieces more than the level number, so level 1 gives 11; the repeat
    // reward is the level number alone.
    EXPECT_EQ(buton(o, "BOLUM_1")->text(), "BÖLÜM 1\n+11 PARÇA (İLK)");
    EXPECT_FALSE(buton(o, "BOLUM_1")->is_disabled());
    for (int i = 2; i <= 10; ++i) {
        motor::Button* b = buton(o, "BOLUM_" + std::to_string(i));
        EXPECT_TRUE(kilitli(b)) << b->text();
        EXPECT_EQ(b->modulate(), GRI);
    }
    motor::Button* boss = buton(o, "HIKAYE_BOSS_BUTONU");
    EXPECT_EQ(boss->text(), std::string("BOSS 1: KIZILKAN AZAP") + KILIT);
    EXPECT_TRUE(boss->is_disabled());
    // A locked boss is not tinted.
    EXPECT_EQ(boss->modulate(), motor::Color());
    bas(o, "BOLUM_1");
    EXPECT_EQ(o.sahne->son(), "bolum:1");
}

// Story k opens once the highest open level reaches 10 * (k - 1) + 1. Story 2 is therefore still
// shut at 10 and open at 11, and story 5 changes between 40 and 41.
TEST(HikayeEkranlari, AStoryOpensWithItsFirstLevel)
{
    struct Durum
    {
        int acik;
        int hikaye;
        bool acik_mi;
    };
    // The last row has progress well past the story's first level: with level 50 open, story 4
    // must still be open.
    for (const Durum d : {Durum{10, 2, false}, Durum{11, 2, true}, Durum{40, 5, false}, Durum{41, 5, true},
                          Durum{50, 4, true}}) {
        EkranOrtami o;
        o.sahne->en_yuksek_acik_bolum = d.acik;
        o.sahne->_hikaye_klasoru_ekrani_ac();
        motor::Button* b = buton(o, "HIKAYE_" + std::to_string(d.hikaye));
        EXPECT_EQ(!b->is_disabled(), d.acik_mi) << d.acik << " / " << d.hikaye;
        if (d.acik_mi) {
            bas(o, "HIKAYE_" + std::to_string(d.hikaye));
            EXPECT_EQ(motor::label_text(o.katman(), "HIKAYE_BASLIGI"), "HİKAYE " + std::to_string(d.hikaye));
        }
    }
}

// The reward line and the lock are independent. Used-up rights replace the reward text only on
// levels whose first reward was taken, and only a level above the highest open one is disabled.
TEST(HikayeEkranlari, LevelButtonsShowFirstWinRepeatOrUsedUpAndOpenLevelsStayPlayable)
{
    struct Durum
    {
        int haklar;
        int bolum;
        const char* yazi;
        bool acik;
    };
    // With level 14 as the highest open one, 15 and 16 are locked whatever rights remain. Level 14
    // keeps its first-win reward of 24 even at 0 rights, while 11 and 12 show the used-up text but
    // can still be played.
    const std::vector<Durum> durumlar = {
        {3, 11, "BÖLÜM 11\n+11 PARÇA", true},          {3, 13, "BÖLÜM 13\n+23 PARÇA (İLK)", true},
        {3, 15, "BÖLÜM 15\n+25 PARÇA (İLK) 🔒", false}, {0, 11, "BÖLÜM 11\nTEKRAR ÖDÜLÜ DOLDU", true},
        {0, 12, "BÖLÜM 12\nTEKRAR ÖDÜLÜ DOLDU", true}, {0, 14, "BÖLÜM 14\n+24 PARÇA (İLK)", true},
        {0, 16, "BÖLÜM 16\n+26 PARÇA (İLK) 🔒", false},
    };
    for (const Durum& d : durumlar) {
        EkranOrtami o;
        o.sahne->en_yuksek_acik_bolum = 14;
        // One entry is an integer and the other a floating-point number; level 12 must count as
        // already rewarded although it is stored as 12.0.
        o.sahne->hikaye_ilk_odulu_alinan_bolumler = motor::Array{11, 12.0};
        o.sahne->kalan_haklar["hikaye"] = d.haklar;
        o.sahne->_hikaye_bolum_ekrani_ac(2);
        motor::Button* b = buton(o, "BOLUM_" + std::to_string(d.bolum));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), d.yazi);
        EXPECT_EQ(!b->is_disabled(), d.acik) << d.yazi;
        if (d.acik) {
            bas(o, "BOLUM_" + std::to_string(d.bolum));
            EXPECT_EQ(o.sahne->son(), "bolum:" + std::to_string(d.bolum));
        }
    }
}

// The boss depends on the highest completed level, not the highest open one. For story 3,
// completing 29 already opens level 30, but the boss stays locked until 30 itself is completed.
TEST(HikayeEkranlari, EachChapterBossOpensAtItsThresholdAndCallsItsPick)
{
    const char* const bosslar[] = {"kizilkan_azap", "kizilkan_okcu", "kizilkan_akinci", "kizilkan_tokatci",
                                   "kizilkan_atli_okcu"};
    for (int k = 1; k <= 5; ++k) {
        for (int tamamlanan : {10 * k - 1, 10 * k}) {
            EkranOrtami o;
            o.sahne->en_yuksek_tamamlanan_bolum = tamamlanan;
            // The cap matters for the last story: completing level 50 must not open a level 51.
            o.sahne->en_yuksek_acik_bolum = std::min(50, tamamlanan + 1);
            o.sahne->_hikaye_bolum_ekrani_ac(k);
            motor::Button* b = buton(o, "HIKAYE_BOSS_BUTONU");
            const bool acik = tamamlanan >= 10 * k;
            EXPECT_EQ(!b->is_disabled(), acik) << k << " / " << tamamlanan;
            EXPECT_EQ(kilitli(b), !acik) << b->text();
            if (acik) {
                bas(o, "HIKAYE_BOSS_BUTONU");
                EXPECT_EQ(o.sahne->son(), std::string("boss:") + bosslar[k - 1]);
            }
        }
    }
    // Outside the five stories there is no boss, and no level opens.
    EkranOrtami o;
    o.sahne->en_yuksek_acik_bolum = 50;
    o.sahne->en_yuksek_tamamlanan_bolum = 50;
    o.sahne->_hikaye_bolum_ekrani_ac(6);
    EXPECT_EQ(buton(o, "HIKAYE_BOSS_BUTONU"), nullptr);
    // The page for story 6 still builds its level buttons, but 51 lies above the highest open
    // level, 50, and so stays disabled.
    EXPECT_TRUE(buton(o, "BOLUM_51")->is_disabled());
}

TEST(HikayeEkranlari, EachExcerptOpensItsPeoplesBookAndTheFolderOpensTheTimeline)
{
    const int kitaplar[] = {5, 5, 1, 2, 3, 4, 4}; // stories 0 to 6; out of range clamps to the nearest row
    std::vector<std::string> basliklar;
    for (int hikaye = 0; hikaye <= 6; ++hikaye) {
        EkranOrtami o;
        o.sahne->_hikaye_bolum_ekrani_ac(hikaye);
        const std::string baslik = motor::label_text(o.katman(), "TARIH_BASLIGI");
        EXPECT_FALSE(baslik.empty());
        EXPECT_FALSE(motor::label_text(o.katman(), "TARIH_METNI").empty());
        // The out-of-range stories 0 and 6 reuse a neighbour's excerpt, so their titles would
        // count as duplicates in the check below.
        if (hikaye >= 1 && hikaye <= 5)
            basliklar.push_back(baslik);
        bas(o, "TARIH_DEVAM_BUTONU");
        EXPECT_EQ(o.sahne->son(), "tarih_kitabi:" + std::to_string(kitaplar[hikaye])) << hikaye;
    }
    // std::unique drops only adjacent equals, so the titles must be sorted first; an unchanged end
    // then means all five differ.
    std::sort(basliklar.begin(), basliklar.end());
    EXPECT_EQ(std::unique(basliklar.begin(), basliklar.end()), basliklar.end());

    EkranOrtami o;
    o.sahne->_hikaye_klasoru_ekrani_ac();
    bas(o, "TARIH_KITABI_BUTONU");
    // Book number 0 stands for the timeline, while the excerpts use 1 to 5.
    EXPECT_EQ(o.sahne->son(), "tarih_kitabi:0");
}

TEST(HikayeEkranlari, BackLeadsFromTheChapterPageToTheFolderAndFromTheFolderToTheMainMenu)
{
    EkranOrtami o;
    o.sahne->_hikaye_bolum_ekrani_ac(1);
    bas(o, "GERI_BUTONU");
    EXPECT_EQ(o.katman()->name(), "HIKAYE_KLASORU_KATMANI");
    bas(o, "GERI_BUTONU");
    EXPECT_EQ(o.sahne->son(), "ana_menu");
    EXPECT_EQ(o.katman()->name(), "ANA_SECIM_KATMANI");
}

// Neither rights nor target are scripted here, so the scene's overrides pass through to the engine
// and pieces are really paid out.
TEST(HizliTamamla, AWonLevelIsRepeatedThroughTheRealRulesUntilTheDaysRightsAreUsed)
{
    EkranOrtami o;
    RaporSahnesi& s = *o.sahne;
    s.en_yuksek_acik_bolum = 13;
    s.en_yuksek_tamamlanan_bolum = 12;
    // The first reward of level 12 is marked as taken, so each repeat pays the plain 12 pieces.
    s.hikaye_ilk_odulu_alinan_bolumler = motor::Array{12};
    s._hikaye_klasoru_ekrani_ac();
    EXPECT_EQ(buton(o, "HIZLI_TAMAMLA_BUTONU")->text(), "HIZLI TAMAMLA • Bölüm 12 • 10 hak");
    bas(o, "HIZLI_TAMAMLA_BUTONU");

    EXPECT_EQ(o.katman()->name(), "HIZLI_TAMAMLA");
    EXPECT_EQ(o.katman()->z_index(), 220);
    EXPECT_EQ(motor::label_text(o.katman(), "HIZLI_TAMAMLA_ACIKLAMA"),
              "HİKÂYE • Kazanılmış bölüm: 12\nKalan günlük hak: 10\nHer tekrar 1 hak kullanır. Yeni bölüm "
              "açılmaz.");
    // The result label exists only once there is a result to show.
    EXPECT_EQ(motor::find_control(o.katman(), "HIZLI_TAMAMLA_SONUC"), nullptr);
    EXPECT_EQ(buton(o, "KALANI_TAMAMLA_BUTONU")->text(), "KALAN 10 HAKKI TAMAMLA");

    // Taken before the first run, so that the later sums do not depend on the profile's starting
    // amount.
    const std::int64_t parca = s.ortak_asker_parcasi;
    bas(o, "BIR_KEZ_TAMAMLA_BUTONU");
    // The gap between the two colons is the empty race, which the story mode does not use.
    EXPECT_EQ(s.son(), "hizli_tamamla:hikaye::1");
    EXPECT_EQ(s.ortak_asker_parcasi, parca + 12);
    const std::string sonuc = motor::label_text(o.katman(), "HIZLI_TAMAMLA_SONUC");
    EXPECT_NE(sonuc.find("1 tekrar tamamlandı."), std::string::npos) << sonuc;
    EXPECT_EQ(buton(o, "KALANI_TAMAMLA_BUTONU")->text(), "KALAN 9 HAKKI TAMAMLA");

    bas(o, "KALANI_TAMAMLA_BUTONU");
    EXPECT_EQ(s.son(), "hizli_tamamla:hikaye::9");
    // One repeat and then nine make ten at 12 pieces each, 120 in all.
    EXPECT_EQ(s.ortak_asker_parcasi, parca + 120);
    // Rebuilt after the last right: nothing left to take.
    EXPECT_NE(motor::label_text(o.katman(), "HIZLI_TAMAMLA_ACIKLAMA").find("Kalan günlük hak: 0"),
              std::string::npos);
    EXPECT_TRUE(buton(o, "BIR_KEZ_TAMAMLA_BUTONU")->is_disabled());
    EXPECT_TRUE(buton(o, "KALANI_TAMAMLA_BUTONU")->is_disabled());

    bas(o, "GERI_BUTONU");
    EXPECT_EQ(o.katman()->name(), "HIKAYE_KLASORU_KATMANI");
    motor::Button* hizli = buton(o, "HIZLI_TAMAMLA_BUTONU");
    EXPECT_EQ(hizli->text(), "HIZLI TAMAMLA • Günlük hakların doldu");
    EXPECT_TRUE(hizli->is_disabled());
}

// Target and rights are scripted so that the heading and button texts are known in every mode,
// while the quick-complete call itself still goes on to the real rules.
TEST(HizliTamamla, EachModeNamesItselfAndGoesBackToItsOwnScreen)
{
    struct Durum
    {
        const char* tur;
        const char* irk;
        const char* ad;
        const char* geri; // the call of the back button ("" when it is the story folder)
    };
    const std::vector<Durum> durumlar = {
        {"hikaye", "", "HİKÂYE", ""},
        {"devriye", "", "OSMANLI DEVRİYESİ", "devriye"},
        {"asi", "ork", "ORK ASİ KOMUTANLAR", "asi:ork:0"},
        {"asi", "iblis", "İBLİS ASİ KOMUTANLAR", "asi:iblis:0"},
        {"asi", "yok", " ASİ KOMUTANLAR", "asi:yok:0"},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(std::string(d.tur) + "/" + d.irk);
        EkranOrtami o;
        o.sahne->hizli_hedef = 7;
        o.sahne->kalan_haklar[d.tur] = 3;
        o.sahne->_hizli_tamamla_ekrani_ac(d.tur, d.irk, "");
        EXPECT_EQ(motor::label_text(o.katman(), "HIZLI_TAMAMLA_ACIKLAMA"),
                  std::string(d.ad) + " • Kazanılmış bölüm: 7\nKalan günlük hak: 3\nHer tekrar 1 hak "
                                      "kullanır. Yeni bölüm açılmaz.");
        EXPECT_EQ(buton(o, "KALANI_TAMAMLA_BUTONU")->text(), "KALAN 3 HAKKI TAMAMLA");
        bas(o, "KALANI_TAMAMLA_BUTONU");
        EXPECT_EQ(o.sahne->son(), std::string("hizli_tamamla:") + d.tur + ":" + d.irk + ":3");
        // The screen shows what the rules answered.
        EXPECT_FALSE(motor::label_text(o.katman(), "HIZLI_TAMAMLA_SONUC").empty());
        bas(o, "GERI_BUTONU");
        // Opening the story folder records no call, so that mode is recognised by its layer name
        // instead.
        if (*d.geri) {
            EXPECT_EQ(o.sahne->son(), d.geri);
        } else {
            EXPECT_EQ(o.katman()->name(), "HIKAYE_KLASORU_KATMANI");
        }
    }
}

// Either lack alone is enough: the first pair has rights but no won level, the second a won level
// but no rights.
TEST(HizliTamamla, WithoutAWonLevelOrARightBothActionsAreDisabled)
{
    for (const auto& [hedef, hak] : {std::pair{0, 5}, std::pair{4, 0}}) {
        EkranOrtami o;
        o.sahne->hizli_hedef = hedef;
        o.sahne->kalan_haklar["devriye"] = hak;
        // The third argument is the text of an earlier result; it must be shown even though both
        // actions are disabled.
        o.sahne->_hizli_tamamla_ekrani_ac("devriye", "", "önceki sonuç");
        EXPECT_TRUE(buton(o, "BIR_KEZ_TAMAMLA_BUTONU")->is_disabled());
        EXPECT_TRUE(buton(o, "KALANI_TAMAMLA_BUTONU")->is_disabled());
        EXPECT_EQ(motor::label_text(o.katman(), "HIZLI_TAMAMLA_SONUC"), "önceki sonuç");
        // Puts a fresh layer in place of the quick-complete screen, so the entry button added next
        // is tested on its own.
        o.sahne->_katman_yenile("OSMANLI_DEVRIYESI_KATMANI");
        o.sahne->_hizli_tamamla_butonu_ekle("devriye", "", {100.0, 100.0}, {600.0, 70.0});
        motor::Button* b = buton(o, "HIZLI_TAMAMLA_BUTONU");
        EXPECT_TRUE(b->is_disabled());
        EXPECT_EQ(b->text(), hedef <= 0 ? "HIZLI TAMAMLA • Önce bir savaş kazan"
                                        : "HIZLI TAMAMLA • Günlük hakların doldu");
    }
}

} // namespace
} // namespace rapor_test
