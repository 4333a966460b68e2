// Mode entries: story and chapter-boss picks, rebel chapters, patrols (with the refusal mend), the map-boss
// choice, the rebel right without a local world, the first-battle tip and capitals for titles.
#include "dalga_sahnesi.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/rng.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using oyun_test::DalgaSahnesi;

// With level 3 as the highest open one, 4 is just past the limit, while 0 and -1 lie below the
// first level. The refusal has to come before a right is asked for and before anything is loaded,
// which is why bolum_no must still be 2.
TEST(HikayeSecimi, ALockedLevelIsRefusedWithAConsoleNoteOnly)
{
    for (int bolum : {0, 4, -1}) {
        DalgaSahnesi s;
        s.en_yuksek_acik_bolum = 3;
        s.bolum_no = 2;
        motor::ConsoleCapture konsol;
        s._bolum_secildi(bolum);
        EXPECT_TRUE(konsol.contains("Kilitli hikâye bölümü açılamaz: " + std::to_string(bolum)));
        EXPECT_TRUE(s.istenen_haklar.empty());
        EXPECT_EQ(s.bolum_no, 2);
    }
}

// The scene starts with leftovers of another mode, four lanes and an active map boss, so the test
// shows that picking a story level resets them and does not rely on a fresh scene.
TEST(HikayeSecimi, AnOpenLevelClosesTheMenuAndLoadsOnTwoLanes)
{
    DalgaSahnesi s;
    s.en_yuksek_acik_bolum = 3;
    s.aktif_savas_slot_sayisi = 4;
    s.harita_bossu_aktif = true;
    s.bolum_secim_katmani = s.add<motor::ColorRect>("ANA_SECIM_KATMANI");
    s._bolum_secildi(3);
    EXPECT_FALSE(s.bolum_secim_katmani) << "the menu layer is let go";
    EXPECT_EQ(s.aktif_savas_slot_sayisi, 2);
    EXPECT_FALSE(s.harita_bossu_aktif);
    EXPECT_EQ(s.istenen_haklar, std::vector<std::string>{"hikaye"});
    EXPECT_EQ(s.bolum_no, 3);
    // Level 3 is third in the five-level wave cycle, which gives 10 turns.
    EXPECT_EQ(s.aktif_dalga_turlari.size(), 10u);
}

// Each boss has its own handler without arguments, so the table pairs a member function pointer
// with the boss it must load.
TEST(HikayeSecimi, EachChapterBossPickLoadsItsBoss)
{
    using Secim = void (oyun::Zarvenik::*)();
    // The pointers are to Zarvenik members, but they are called on a DalgaSahnesi, so virtual
    // calls made inside them still reach the test scene's recording overrides.
    const std::pair<Secim, const char*> secimler[] = {
        {&oyun::Zarvenik::_boss_bolumu_secildi, "kizilkan_azap"},
        {&oyun::Zarvenik::_kizilkan_okcu_bossu_secildi, "kizilkan_okcu"},
        {&oyun::Zarvenik::_kizilkan_akinci_bossu_secildi, "kizilkan_akinci"},
        {&oyun::Zarvenik::_kizilkan_tokatci_bossu_secildi, "kizilkan_tokatci"},
        {&oyun::Zarvenik::_kizilkan_atli_okcu_bossu_secildi, "kizilkan_atli_okcu"},
    };
    for (const auto& [secim, boss] : secimler) {
        // A new scene per pick, so a boss left over from the previous handler cannot satisfy the
        // checks.
        DalgaSahnesi s;
        s.bolum_secim_katmani = s.add<motor::ColorRect>("HIKAYE_BOLUM_KATMANI");
        (s.*secim)();
        EXPECT_FALSE(s.bolum_secim_katmani);
        EXPECT_TRUE(s.boss_bolumu_aktif);
        EXPECT_EQ(s.aktif_boss_turu, boss);
    }
}

// Callers change progress through the returned record, so it has to share its contents with the
// stored one; with a separate copy, the 4 set below would be lost.
TEST(AsiKomutanlari, AProgressRecordIsMadeOnceAndIsTheStoredOne)
{
    DalgaSahnesi s;
    motor::Dictionary k = s._asi_komutan_ilerlemesi_al("ork");
    EXPECT_EQ(k, (motor::Dictionary{{"tamamlanan", 0}, {"oduller", motor::Array()}}));
    k.set("tamamlanan", 4);
    EXPECT_EQ(s.asi_komutan_ilerlemeleri.get_dictionary("ork").get_int("tamamlanan"), 4);
    EXPECT_EQ(s._asi_komutan_ilerlemesi_al("ork").get_int("tamamlanan"), 4);
    // A stored value of the wrong type is replaced by a fresh record. The fallback of -1 tells the
    // cases apart: a record without the key would give -1, and only a real new one gives 0.
    s.asi_komutan_ilerlemeleri.set("elf", "bozuk");
    EXPECT_EQ(s._asi_komutan_ilerlemesi_al("elf").get_int("tamamlanan", -1), 0);
}

// A chapter may start when it is already won or is the next one. With 10 completed, chapters up to
// 11 open and 12 does not.
TEST(AsiKomutanlari, AChapterStartsOnlyWithinTheArmysProgressAndRights)
{
    // Builds a fresh scene for each press, with the elf army at 10 completed chapters. It writes
    // through the record it gets back, which works only because that is the stored one.
    auto sahne = [] {
        auto s = std::make_unique<DalgaSahnesi>();
        s->_asi_komutan_ilerlemesi_al("elf").set("tamamlanan", 10);
        return s;
    };
    // Presses that do nothing at all.
    for (const auto& [irk, bolum] :
         std::vector<std::pair<std::string, int>>{{"insan", 1}, {"elf", 0}, {"elf", 51}, {"elf", 12}}) {
        // The presses cover an army name that is refused, chapters below and above the range, and
        // a chapter that skips one ahead. None may ask for a right, open a page or mark an army.
        auto s = sahne();
        s->_asi_komutan_bolumu_secildi(irk, bolum);
        EXPECT_TRUE(s->istenen_haklar.empty()) << irk << " " << bolum;
        EXPECT_TRUE(s->asi_sayfalari.empty());
        EXPECT_TRUE(s->aktif_asi_komutan_irki.empty());
    }
    // Won chapters and the next one start.
    for (int bolum : {1, 10, 11}) {
        auto s = sahne();
        // Leftovers of a map-boss battle and a castle raid, on four lanes. Starting a chapter must
        // clear all of them and go back to two lanes.
        s->harita_bossu_aktif = true;
        s->kale_baskini_aktif = true;
        s->aktif_harita_boss_turu = "kizilkan_domuz";
        s->aktif_savas_slot_sayisi = 4;
        s->_asi_komutan_bolumu_secildi("elf", bolum);
        EXPECT_EQ(s->istenen_haklar, std::vector<std::string>{"asi"});
        EXPECT_EQ(s->aktif_asi_komutan_irki, "elf");
        EXPECT_FALSE(s->harita_bossu_aktif);
        EXPECT_FALSE(s->kale_baskini_aktif);
        EXPECT_TRUE(s->aktif_harita_boss_turu.empty());
        EXPECT_EQ(s->aktif_savas_slot_sayisi, 2);
        EXPECT_EQ(s->bolum_no, bolum);
    }
    // No rebel try left today: the army's page of that chapter opens again.
    auto s = sahne();
    // The remaining count is looked at before the right is claimed, so istenen_haklar stays empty
    // here even though hak_ver would grant it.
    s->kalan_hak["asi"] = 0;
    s->_asi_komutan_bolumu_secildi("elf", 11);
    // Chapter 11 is reopened on page 1, so the player returns to the page the press came from and
    // not to page 0.
    EXPECT_EQ(s->asi_sayfalari, (std::vector<std::pair<std::string, int>>{{"elf", 1}}));
    EXPECT_TRUE(s->istenen_haklar.empty());
    EXPECT_TRUE(s->aktif_asi_komutan_irki.empty());
}

// Each row breaks one condition and meets the other two: too few completed levels, a patrol level
// below five, no right left. In each case the patrol screen opens again once and no patrol is
// marked.
TEST(Devriye, APatrolNeedsFiveCompletedLevelsALevelOfFiveOrMoreAndARightLeft)
{
    struct Durum
    {
        int tamamlanan, seviye, kalan;
    };
    for (const Durum& d : {Durum{4, 5, 10}, Durum{30, 4, 10}, Durum{30, 12, 0}}) {
        DalgaSahnesi s;
        s.en_yuksek_tamamlanan_bolum = d.tamamlanan;
        s.kalan_hak["devriye"] = d.kalan;
        const int seviye = d.seviye;
        s._osmanli_devriyesi_savasini_yukle(seviye);
        EXPECT_EQ(s.devriye_ekrani_acildi, 1);
        EXPECT_TRUE(s.istenen_haklar.empty()) << "no right is taken";
        EXPECT_FALSE(s.osmanli_devriyesi_aktif);
    }
}

// The level asked for is limited to the highest completed one: 35 with 30 completed loads level
// 30. The patrol uses that level's story tables and differs in its flag, its right and its title.
TEST(Devriye, APatrolLoadsTheClampedStoryLevelUnderItsOwnTitle)
{
    DalgaSahnesi s;
    s.bolum_label = s.add<motor::Label>("BOLUM_LABEL");
    s.en_yuksek_tamamlanan_bolum = 30;
    s._osmanli_devriyesi_savasini_yukle(35);
    EXPECT_EQ(s.istenen_haklar, std::vector<std::string>{"devriye"});
    EXPECT_EQ(s.aktif_devriye_seviyesi, 30);
    EXPECT_EQ(s.bolum_no, 30);
    // Level 30 is fifth in the five-level cycle, hence 15 turns, and its special band makes 6 of
    // them akinci waves.
    EXPECT_EQ(s.aktif_dalga_turlari.size(), 15u) << "the story tables of level 30";
    EXPECT_EQ(s.akinci_dalga_turlari.size(), 6u);
    EXPECT_TRUE(s.osmanli_devriyesi_aktif);
    EXPECT_EQ(s.bolum_label->text(), "OSMANLI DEVRİYESİ 30");
}

// A refusal reaches the player after the checks on levels and remaining rights have passed, so
// whatever marks a patrol must not survive it. The main menu opens, and the label keeps the text
// it had.
TEST(Devriye, ARefusedPatrolRightLeavesNoPatrolMarkedAndKeepsTheTitle)
{
    DalgaSahnesi s;
    s.bolum_label = s.add<motor::Label>("BOLUM_LABEL", "BÖLÜM 3");
    s.en_yuksek_tamamlanan_bolum = 12;
    // The scene's override still records the request and then answers no, so the test can see that
    // the right was asked for once.
    s.hak_ver = false;
    s._osmanli_devriyesi_savasini_yukle(30);
    EXPECT_EQ(s.istenen_haklar, std::vector<std::string>{"devriye"});
    EXPECT_EQ(s.ana_menu_acildi, 1);
    EXPECT_FALSE(s.osmanli_devriyesi_aktif);
    EXPECT_EQ(s.bolum_label->text(), "BÖLÜM 3");
    // The request for 30 would have been limited to 12, so a bolum_no of 12 would mean that
    // loading went on after the refusal.
    EXPECT_NE(s.bolum_no, 12) << "nothing was loaded";
}

// Choosing a map boss only opens the lobby, with the boss and difficulty passed on unchanged. No
// right is used, and the random state must stay the same.
TEST(HaritaBossu, TheChoiceOpensTheBossLobbyOrTheListAndDrawsNothing)
{
    motor::game_rng().seed(5);
    // Taken before the scene is built, so the comparison below also covers a draw made while
    // constructing it.
    const motor::Rng::State once = motor::game_rng().get_state();
    DalgaSahnesi s;
    s._harita_bossu_secildi("kizilkan_goril", 7);
    ASSERT_EQ(s.lobiler.size(), 1u);
    EXPECT_EQ(s.lobiler[0].tur, "boss");
    EXPECT_EQ(s.lobiler[0].boss, "kizilkan_goril");
    EXPECT_EQ(s.lobiler[0].zorluk, 7);
    EXPECT_TRUE(s.lobiler[0].gercek);
    EXPECT_TRUE(s.gercek_harita_boss_lobisi_aktif);
    EXPECT_TRUE(s.istenen_haklar.empty()) << "the right is taken by the lobby's battle, not by the choice";
    EXPECT_EQ(motor::game_rng().get_state(), once);

    // Without a remaining boss right, the list opens in place of the lobby, and the flag for a
    // real boss lobby must stay off.
    DalgaSahnesi hakki_yok;
    hakki_yok.kalan_hak["boss"] = 0;
    hakki_yok._harita_bossu_secildi("kizilkan_goril", 7);
    EXPECT_EQ(hakki_yok.boss_listesi_acildi, 1);
    EXPECT_TRUE(hakki_yok.lobiler.empty());
    EXPECT_FALSE(hakki_yok.gercek_harita_boss_lobisi_aktif);
}

// Uses Zarvenik itself, because DalgaSahnesi overrides _deneme_savas_hakki_kullan and would answer
// in its place. The other four kinds are granted without touching the rebel counter or the active
// battle kind.
TEST(SavasHakki, WithoutAWorldOnlyRebelAttemptsAreCountedAndFiveADay)
{
    oyun::Zarvenik s;
    // Dates the counter to today, so a change of day plays no part in the test.
    s.gunluk_hak_tarihi = s._bugunun_tarih_anahtarini_al();
    for (const char* tur : {"hikaye", "devriye", "boss", "arena"})
        EXPECT_TRUE(s._deneme_savas_hakki_kullan(tur)) << tur;
    EXPECT_EQ(s.gunluk_asi_deneme_sayisi, 0);
    EXPECT_TRUE(s.deneme_aktif_savas_turu.empty());
    for (int i = 1; i <= oyun::GUNLUK_ASI_DENEME_LIMITI; ++i) {
        // Set before each attempt to show that a granted one clears it, so every new battle starts
        // with its reward not yet given.
        s.deneme_odul_verildi = true;
        EXPECT_TRUE(s._deneme_savas_hakki_kullan("asi")) << "attempt " << i;
        EXPECT_EQ(s.gunluk_asi_deneme_sayisi, i);
        EXPECT_EQ(s.deneme_aktif_savas_turu, "asi");
        EXPECT_FALSE(s.deneme_odul_verildi);
    }
    // The attempt after the limit is refused and must not be counted, so the counter stays at the
    // limit.
    EXPECT_FALSE(s._deneme_savas_hakki_kullan("asi"));
    EXPECT_EQ(s.gunluk_asi_deneme_sayisi, oyun::GUNLUK_ASI_DENEME_LIMITI);
}

// Needs a running scene tree, because the tip is added by a deferred call and the confirmed tip is
// checked for only after another frame.
TEST(IlkSavasIpucu, ShownOnceUntilConfirmedAndConfirmingSavesTheProfile)
{
    motor::SceneTree agac;
    // The tree takes ownership of the scene; s is only a borrowed pointer and is valid while agac
    // keeps that scene.
    auto* s = static_cast<DalgaSahnesi*>(agac.set_current_scene(std::make_unique<DalgaSahnesi>()));
    ASSERT_TRUE(s->_bolumu_yukle(1));
    EXPECT_EQ(s->find_child("ILK_SAVAS_IPUCU", false), nullptr) << "shown by a deferred call";
    agac.process_frame(0.016);
    ASSERT_NE(s->find_child("ILK_SAVAS_IPUCU", false), nullptr);
    // Asks for the tip directly while one is already showing, which must not add another.
    s->_ilk_savas_ipucunu_goster();
    int adet = 0;
    // Counts every child whose name begins with ILK_SAVAS_IPUCU, so a second tip under a name with
    // an added suffix would be found too.
    for (const auto& c : s->children())
        adet += c->name().rfind("ILK_SAVAS_IPUCU", 0) == 0;
    EXPECT_EQ(adet, 1) << "never two tips";

    ASSERT_TRUE(motor::press_button(s, "SAVASA_BASLA"));
    EXPECT_TRUE(s->ilk_savas_ipucu_goruldu);
    agac.process_frame(0.016);
    EXPECT_EQ(s->find_child("ILK_SAVAS_IPUCU", false), nullptr);
    // A second Zarvenik reads the same profile path, so the flag it sees can only have come
    // through the file and not from the first scene's memory.
    oyun::Zarvenik okunan;
    okunan.yerel_oyuncu_kayit_yolu = s->yerel_oyuncu_kayit_yolu;
    okunan._yerel_oyuncu_profilini_yukle();
    EXPECT_TRUE(okunan.ilk_savas_ipucu_goruldu) << "the confirmation reached the profile file";

    // Loading another level after the confirmation must not bring the tip back, even once the
    // deferred calls have run.
    ASSERT_TRUE(s->_bolumu_yukle(2));
    agac.process_frame(0.016);
    EXPECT_EQ(s->find_child("ILK_SAVAS_IPUCU", false), nullptr);
}

// Each condition has to hold the tip back alone, so oyun_bitti is switched off again before
// kale_duello_hizli is tried.
TEST(IlkSavasIpucu, NeverOverAFinishedOrHiddenBattle)
{
    DalgaSahnesi s;
    s.oyun_bitti = true;
    s._ilk_savas_ipucunu_goster();
    EXPECT_EQ(s.find_child("ILK_SAVAS_IPUCU", false), nullptr);
    s.oyun_bitti = false;
    s.kale_duello_hizli = true;
    s._ilk_savas_ipucunu_goster();
    EXPECT_EQ(s.find_child("ILK_SAVAS_IPUCU", false), nullptr);
}

// Capitals follow one fixed mapping whatever the language: both i and ı become I, while İ stays as
// it is. Characters without a single capital, such as ß, and scripts without case come back
// unchanged.
TEST(BuyukHarf, LanguageIndependentCapitals)
{
    struct Durum
    {
        const char* girdi;
        const char* beklenen;
    };
    // Bytes that are not valid UTF-8 must pass through untouched while the letters around them are
    // still raised. The literals are split after \xff because the b that follows would otherwise
    // be read as part of the hex escape.
    for (const Durum& d :
         {Durum{"Kızılkan Okçu", "KIZILKAN OKÇU"}, Durum{"iı İI", "II İI"}, Durum{"çğöşü âé ÿ", "ÇĞÖŞÜ ÂÉ Ÿ"},
          Durum{"straße", "STRAßE"}, Durum{"кобра δ", "КОБРА Δ"}, Durum{"الزعيم 首领 ★", "الزعيم 首领 ★"},
          Durum{"a\xff"
                "b\xc3",
                "A\xff"
                "B\xc3"},
          Durum{"\xc0\xaf", "\xc0\xaf"}})
        EXPECT_EQ(oyun::metni_buyuk_harfe_cevir(d.girdi), d.beklenen) << d.girdi;
}

} // namespace
