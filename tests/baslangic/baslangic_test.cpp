// The battle scene's start-up: its order, the metadata hand-overs, the three instance kinds and the language.
#include "baslangic_ortami.hpp"

#include "modlar/CokOyunculuTestServisi.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/rng.hpp"
#include "motor/task.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace baslangic_test {
namespace {

// The interface steps, in their order, that every instance kind runs.
const Kayit ARAYUZ_ADIMLARI = {
    "_asker_secim_ui_olustur",
    "_enerji_ui_olustur",
    "_savas_arkaplanini_olustur",
    "_oyuncu_ana_kale_gorselini_guncelle",
    "_kale_portal_kutularini_seffaflastir",
    "_bolum_ui_olustur",
    "_kale_canlarini_guncelle",
    "_slot_numaralarini_gizle",
    "_normal_slot_pozisyonlarini_kaydet",
    "_ekstra_slot_butonlarini_olustur",
    "_normal_savas_slotlarini_goster",
};

// Joins step lists in argument order into one expected log. The tests compare it with the recorded
// log by equality, so a missing, extra, repeated or swapped step fails. The full start-up, for
// example, is 3 audio + 11 interface + 4 profile + 5 login and splash steps = 23 entries.
Kayit birlestir(std::initializer_list<Kayit> parcalar)
{
    Kayit k;
    for (const Kayit& p : parcalar)
        k.insert(k.end(), p.begin(), p.end());
    return k;
}

// Recorded by the main scene and by a handed-over duel, but not by a hidden fast-mode instance,
// which is why the audio steps are kept apart from the interface steps.
const Kayit SES_ADIMLARI = {"_savas_muzigini_hazirla", "_bekleme_muzigini_hazirla",
                            "_ses_efektlerini_hazirla"};
// Profile and language, then the world sync.
const Kayit PROFIL_ADIMLARI = {"_yerel_oyuncu_profilini_yukle", "_savas_dilini_yenile",
                               "_kale_canlarini_guncelle", "_deneme_dunyasini_esitle"};
// The login screen (it stops the battle music, which asks for the waiting music, and its layer syncs the
// world again), then the splash.
const Kayit GIRIS_VE_KAPAK = {"_oyuncu_giris_ekrani_olustur", "_bekleme_muzigini_baslat",
                              "_deneme_dunyasini_esitle", "_intro_kapagini_goster", "_bekleme_muzigini_durdur"};

TEST(Baslangic, TheMainSceneRunsEveryStepInOrderAndBuildsItsNodes)
{
    // Declared before the tree, so it is destroyed after it: the scene goes away while the
    // temporary data directory is still the one in use.
    Ortam ortam;
    motor::SceneTree agac;
    // Taken before the scene exists, because the start-up changes the shared game generator while
    // the scene is being added.
    const motor::Rng::State once = motor::game_rng().get_state();
    auto yeni = std::make_unique<KayitciSahne>();
    // A leftover bot profile planted before the start-up, so that the empty list found afterwards
    // shows it was cleared rather than never filled.
    yeni->test_bot_profilleri.push_back(motor::Dictionary{{"bot_id", "eski"}});
    // Must be listening before the scene is added: the missing splash picture is reported during
    // the start-up itself.
    motor::ConsoleCapture konsol;
    // The whole start-up runs inside this call. No frame is processed in this test, so everything
    // checked below was built synchronously.
    KayitciSahne* sahne = sahne_kur(agac, std::move(yeni));

    // _kale_canlarini_guncelle is expected twice, once among the interface steps and once after
    // the profile and language. _deneme_dunyasini_esitle also comes twice, from the profile steps
    // and from the login layer.
    EXPECT_EQ(sahne->kayit(), birlestir({SES_ADIMLARI, ARAYUZ_ADIMLARI, PROFIL_ADIMLARI, GIRIS_VE_KAPAK}));
    EXPECT_NE(motor::game_rng().get_state(), once); // seeded from the clock
    // The lobby service before the army bar; the result and building nodes between it and the energy bar.
    EXPECT_TRUE(sahne->lobi_servisi_ordu_cubugundan_once);
    // False is also the flag's initial value. It carries meaning here because the log compared
    // above already proves that the army bar step ran and set it.
    EXPECT_FALSE(sahne->sonuc_yazisi_ordu_cubugundan_once);
    EXPECT_TRUE(sahne->sonuc_dugumleri_enerjiden_once);
    EXPECT_TRUE(sahne->test_bot_profilleri.empty());

    const motor::RichTextLabel* sonuc = sahne->sonuc_label.get();
    ASSERT_NE(sonuc, nullptr);
    EXPECT_EQ(sonuc->parent(), sahne);
    EXPECT_EQ(sonuc->rect(), (motor::Rect2{{180.0, 95.0}, {1240.0, 650.0}}));
    EXPECT_EQ(sonuc->font_size(), 24);
    EXPECT_EQ(sonuc->z_index(), 300);
    EXPECT_FALSE(sonuc->is_visible());
    motor::Button* devam = sahne->sonuc_devam_butonu.get();
    ASSERT_NE(devam, nullptr);
    EXPECT_EQ(devam->text(), "DEVAM");
    EXPECT_EQ(devam->rect(), (motor::Rect2{{650.0, 770.0}, {300.0, 70.0}}));
    EXPECT_EQ(devam->font_size(), 24);
    EXPECT_EQ(devam->z_index(), 301);
    EXPECT_FALSE(devam->is_visible());
    // Pressed directly while still hidden, so this tests the connection and not whether a player
    // can reach the button. The step is in none of the start-up lists, so a count of 1 comes from
    // this press alone.
    devam->press();
    EXPECT_EQ(sayisi(sahne->kayit(), "_savas_raporu_devam_pressed"), 1);
    ASSERT_TRUE(sahne->ork_kale_label && sahne->osmanli_portal_label);
    EXPECT_EQ(sahne->ork_kale_label->position(), motor::Vec2(220.0, 170.0));
    EXPECT_EQ(sahne->osmanli_portal_label->position(), motor::Vec2(1425.0, 170.0));
    EXPECT_EQ(sahne->ork_kale_label->font_size(), 24);

    // The login layer under the splash, which covers the canvas with the picture's fallback.
    ASSERT_TRUE(sahne->bolum_secim_katmani);
    EXPECT_EQ(sahne->bolum_secim_katmani->name(), "OYUNCU_GIRIS_KATMANI");
    EXPECT_TRUE(sahne->intro_aktif);
    motor::Control* kapak = sahne->intro_katmani.get();
    ASSERT_NE(kapak, nullptr);
    EXPECT_EQ(kapak->name(), "INTRO_KAPAK_KATMANI");
    EXPECT_EQ(kapak->parent(), sahne);
    EXPECT_EQ(kapak->rect(), (motor::Rect2{{0.0, 0.0}, {1600.0, 900.0}}));
    EXPECT_EQ(kapak->z_index(), 1000);
    auto* resim = kapak->find_child_as<motor::TextureRect>("VIRESKA_INTRO_KAPAGI");
    ASSERT_NE(resim, nullptr);
    EXPECT_EQ(resim->stretch_mode(), motor::StretchMode::KeepAspectCentered);
    EXPECT_EQ(resim->size(), motor::Vec2(1600.0, 900.0));
    // The game ships no splash picture: the game's name stands in, and the console says why.
    EXPECT_EQ(motor::label_text(kapak, "OYUN_ADI"), "ZARVENİK");
    EXPECT_TRUE(konsol.contains("Açılış görseli yüklenemedi"));
    // Nothing under the splash can be pressed.
    EXPECT_FALSE(motor::is_reachable(sahne->tur_butonu.get()));
}

TEST(Baslangic, TheTurnAndLaneButtonsAreConnectedAndRecordedAsLanesOneAndTwo)
{
    Ortam ortam;
    motor::SceneTree agac;
    KayitciSahne* sahne = sahne_kur(agac);
    // Drops the start-up's entries, leaving just the three presses to compare.
    sahne->kayit().clear();
    sahne->tur_butonu->press();
    sahne->ust_slot_butonu->press();
    sahne->alt_slot_butonu->press();
    EXPECT_EQ(sahne->kayit(), (Kayit{"tur_bitir", "_ust_slot_secildi", "_alt_slot_secildi"}));
    // An assertion that stops the test, since the lookups below need both lanes. The keys are the
    // lane numbers, 1 for the upper and 2 for the lower, not positions counted from zero.
    ASSERT_EQ(sahne->slot_secim_butonlari.size(), 2u);
    EXPECT_EQ(sahne->slot_secim_butonlari.at(1).get(), sahne->ust_slot_butonu.get());
    EXPECT_EQ(sahne->slot_secim_butonlari.at(2).get(), sahne->alt_slot_butonu.get());
}

TEST(Baslangic, SkippingTheIntroStartsTheWaitingMusicAtOnceAndActsOnce)
{
    Ortam ortam;
    motor::SceneTree agac;
    // Set on the tree before the scene is added, because the start-up reads it there and removes
    // it.
    agac.set_meta("introyu_atla", true);
    KayitciSahne* sahne = sahne_kur(agac);
    // The first waiting-music entry comes from building the login screen, the second from the
    // skipped intro. _introyu_bitir is absent, so skipping takes its own path instead of opening
    // the splash and ending it.
    EXPECT_EQ(sahne->kayit(), birlestir({SES_ADIMLARI,
                                         ARAYUZ_ADIMLARI,
                                         PROFIL_ADIMLARI,
                                         {"_oyuncu_giris_ekrani_olustur", "_bekleme_muzigini_baslat",
                                          "_deneme_dunyasini_esitle", "_bekleme_muzigini_baslat"}}));
    EXPECT_FALSE(sahne->intro_aktif);
    EXPECT_FALSE(sahne->intro_katmani);
    EXPECT_FALSE(agac.has_meta("introyu_atla"));

    // The next battle scene shows the splash again; a false request is no request.
    agac.set_meta("introyu_atla", false);
    // Replaces the first scene as the current one, so the checks from here on use the new pointer.
    KayitciSahne* sonraki = sahne_kur(agac);
    EXPECT_EQ(sayisi(sonraki->kayit(), "_intro_kapagini_goster"), 1);
    EXPECT_TRUE(sonraki->intro_aktif);
}

TEST(Baslangic, AMonthlyRaidIsLoadedAtOnceWithItsTypeAsTextAndItsStageAsAWholeNumber)
{
    struct Durum
    {
        motor::Variant tur, asama;
        std::string beklenen_tur;
        int beklenen_seviye;
    };
    // Each row gives a type and stage as they may arrive, then what the loader must receive. The
    // number 7 becomes the text "7", the text "3" becomes 3, 2.0 becomes 2, and an empty stage
    // falls back to 1.
    const std::vector<Durum> durumlar = {
        {"ingiliz", 4, "ingiliz", 4},
        {7, "3", "7", 3},
        {"viking", 2.0, "viking", 2},
        {"karma", motor::Variant(), "karma", 1},
    };
    for (const Durum& d : durumlar) {
        // A new environment and tree for each row: the skip request is still set when a row ends
        // and would otherwise carry over into the next.
        Ortam ortam;
        motor::SceneTree agac;
        const motor::Dictionary deneme{{"id", "b1"}, {"tur", d.tur}, {"asama", d.asama}, {"kale_id", "k03"}};
        agac.set_meta("aylik_baskin", deneme);
        // Both requests are present at once to show which wins: the raid ends the start-up before
        // the skip request is read.
        agac.set_meta("introyu_atla", true);
        KayitciSahne* sahne = sahne_kur(agac);
        EXPECT_EQ(
            sahne->kayit(),
            birlestir({SES_ADIMLARI, ARAYUZ_ADIMLARI, PROFIL_ADIMLARI, {"_kale_baskini_savasini_yukle"}}))
            << d.beklenen_tur;
        EXPECT_EQ(sahne->baskin_turu, d.beklenen_tur);
        EXPECT_EQ(sahne->baskin_seviyesi, d.beklenen_seviye);
        // The scene keeps the very dictionary that was handed over, unlike a duel's match record,
        // which it copies.
        EXPECT_TRUE(sahne->aylik_baskin_deneme.is_same(deneme));
        EXPECT_FALSE(agac.has_meta("aylik_baskin"));
        EXPECT_FALSE(sahne->intro_aktif);
        EXPECT_FALSE(sahne->bolum_secim_katmani);   // the login screen is never built
        EXPECT_TRUE(agac.has_meta("introyu_atla")); // the raid stops before the intro step
    }
}

TEST(Baslangic, APendingMapCastleBattleOpensTheLobbyWithTheSplashStillOverIt)
{
    Ortam ortam;
    motor::SceneTree agac;
    auto yeni = std::make_unique<KayitciSahne>();
    // The recording profile load moves this into the scene's pending battle. The start-up can
    // therefore see it only if it looks after the profile step.
    yeni->profildeki_kale_savasi = motor::Dictionary{{"kale_id", "k07"}, {"mac_indexi", 0}};
    KayitciSahne* sahne = sahne_kur(agac, std::move(yeni));
    // The lobby takes the place of the login screen. Its step only records here, so the
    // waiting-music and world-sync entries that the login screen would add are missing too.
    EXPECT_EQ(sahne->kayit(), birlestir({SES_ADIMLARI,
                                         ARAYUZ_ADIMLARI,
                                         PROFIL_ADIMLARI,
                                         {"_harita_kale_savasi_lobisini_ac", "_intro_kapagini_goster",
                                          "_bekleme_muzigini_durdur"}}));
    EXPECT_TRUE(sahne->intro_katmani);
}

TEST(Baslangic, AHandedOverDuelBuildsTheInterfaceAndStartsAfterTheStartUpWithoutTheProfile)
{
    Ortam ortam;
    motor::SceneTree agac;
    const motor::Dictionary mac{{"id", "mac-9"}, {"sol", motor::Dictionary{{"ad", "SEN"}}}};
    agac.set_meta("kale_duello_mac", mac);
    KayitciSahne* sahne = sahne_kur(agac);

    // The log ends with the interface: kale_duello_baslat is not in it yet, because the start is
    // put off until a frame is processed.
    EXPECT_EQ(sahne->kayit(), birlestir({SES_ADIMLARI, ARAYUZ_ADIMLARI}));
    EXPECT_TRUE(sahne->kale_duello_modu);
    EXPECT_FALSE(sahne->intro_aktif);
    EXPECT_FALSE(sahne->intro_katmani);
    EXPECT_FALSE(sahne->bolum_secim_katmani);
    EXPECT_FALSE(agac.has_meta("kale_duello_mac"));
    // A copy: the world's record is not the scene's.
    EXPECT_FALSE(sahne->kale_duello_mac.is_same(mac));
    EXPECT_EQ(sahne->kale_duello_mac.get_string("id"), "mac-9");

    // One frame is enough to run the deferred start, which must happen exactly once.
    agac.process_frame(1.0 / 60.0);
    EXPECT_EQ(sayisi(sahne->kayit(), "kale_duello_baslat"), 1);
    EXPECT_EQ(sahne->duello_maci.get_string("id"), "mac-9");
    // The recorder starts with this as true, so false can only have come from the call's argument.
    EXPECT_FALSE(sahne->duello_otomatik);
    EXPECT_EQ(sahne->duzen_modulu_sayisi(), 0u); // no profile store, no login screen

    // An empty match record: duel mode, but no duel starts.
    agac.set_meta("kale_duello_mac", motor::Dictionary());
    KayitciSahne* bos = sahne_kur(agac);
    // Several frames, so that a start deferred by more than one frame would still show up in the
    // count.
    motor::run_frames(agac, 3, 1.0 / 60.0);
    EXPECT_TRUE(bos->kale_duello_modu);
    EXPECT_EQ(sayisi(bos->kayit(), "kale_duello_baslat"), 0);
}

TEST(Baslangic, AHiddenFastModeInstanceBuildsTheInterfaceAndStopsLeavingTheDuelKeyAlone)
{
    Ortam ortam;
    motor::SceneTree agac;
    const motor::Dictionary mac{{"id", "oyuncunun-maci"}};
    agac.set_meta("kale_duello_mac", mac);
    // A known seed and its saved state make any draw or reseeding visible. The main scene reseeds
    // this shared generator, and a hidden instance running beside it must not disturb it.
    motor::game_rng().seed(42);
    const motor::Rng::State once = motor::game_rng().get_state();

    // As the world's duel runner makes it: flags first, then into the tree under the world's node.
    auto yeni = std::make_unique<KayitciSahne>();
    // The flags have to be set before the scene enters the tree, because entering runs the
    // start-up, which chooses its path by them.
    yeni->kale_duello_modu = true;
    yeni->kale_duello_hizli = true;
    yeni->hide();
    // Added under the root rather than made the current scene. The tree takes ownership, and the
    // raw pointer stays usable while the node is in it.
    auto* sahne = static_cast<KayitciSahne*>(agac.root()->add_child(std::move(yeni)));
    motor::run_frames(agac, 2, 1.0 / 60.0);

    EXPECT_EQ(sahne->kayit(), ARAYUZ_ADIMLARI); // no audio, no profile, no screen, no duel of its own
    EXPECT_EQ(motor::game_rng().get_state(), once);
    // The match record belongs to the player's own battle scene. If a hidden instance consumed it,
    // that scene would find no duel to start.
    EXPECT_TRUE(agac.has_meta("kale_duello_mac"));
    EXPECT_TRUE(sahne->kale_duello_mac.empty());
    EXPECT_FALSE(sahne->intro_aktif);
    EXPECT_FALSE(sahne->intro_katmani);
    EXPECT_TRUE(sahne->sonuc_label && sahne->sonuc_devam_butonu);
    EXPECT_NE(sahne->cok_oyunculu_test_servisi, nullptr);
    EXPECT_EQ(sahne->duzen_modulu_sayisi(), 0u);
}

TEST(Baslangic, ABareObjectTouchesNothing)
{
    Ortam ortam;
    motor::SceneTree agac;
    agac.set_meta("kale_duello_mac", motor::Dictionary{{"id", "m"}});
    motor::game_rng().seed(7);
    const motor::Rng::State once = motor::game_rng().get_state();
    {
        // The plain class, not the recorder, whose constructor already adds the main scene's nodes
        // and would spoil the child count. The inner block ends its life before the last checks,
        // so they cover destruction as well as construction.
        oyun::Zarvenik bos;
        EXPECT_FALSE(bos.is_inside_tree());
        EXPECT_EQ(bos.child_count(), 0);
        EXPECT_EQ(bos.cok_oyunculu_test_servisi, nullptr);
        EXPECT_FALSE(bos.sonuc_label || bos.intro_katmani || bos.bolum_secim_katmani);
        // True from construction: it is the start-up's skip, raid and duel paths that turn it off,
        // and none has run here.
        EXPECT_TRUE(bos.intro_aktif);
        EXPECT_FALSE(bos.kale_duello_modu);
        EXPECT_EQ(bos.duzen_modulu_sayisi(), 0u);
        EXPECT_EQ(bos.owned_count(), 0u);
    }
    EXPECT_EQ(motor::game_rng().get_state(), once);
    EXPECT_TRUE(agac.has_meta("kale_duello_mac"));
    EXPECT_EQ(agac.root()->child_count(), 0);
}

TEST(Baslangic, TheLobbyServiceDrawsFromItsOwnSource)
{
    oyun::CokOyunculuTestServisi a(5), b(5);
    // Compared before any number is drawn, since the draw below advances the state of the first
    // service.
    EXPECT_EQ(a.rng.get_state(), b.rng.get_state());
    motor::Rng oyun_kaynagi(5);
    EXPECT_NE(a.rng.randi(), oyun_kaynagi.randi()); // same seed, another stream
}

// The profile's language is applied after the load, and the battle's texts follow every later switch.
TEST(Baslangic, TheProfilesLanguageIsAppliedAndTheBattleTextsFollowLaterSwitches)
{
    Ortam ortam;
    motor::SceneTree agac;
    // Added under the root and not inside the scene, so language support is in place before the
    // battle scene starts up.
    agac.add_root_child(std::make_unique<oyun::DilDestegi>());
    ASSERT_EQ(oyun::Dil::etkin_dil_adi(), "Türkçe"); // the device language: no profile yet

    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the scene reads it.
    std::ofstream(motor::user_path("oyuncu_profili.json"))
        << R"({"surum": 1, "profil_secili_dil": "English"})";
    // The real scene is needed here, because the recorder's profile load never reads a file.
    auto* sahne = static_cast<oyun::Zarvenik*>(agac.set_current_scene(oyun::zarvenik_sahnesi_olustur()));
    EXPECT_EQ(sahne->profil_secili_dil, "English");
    EXPECT_EQ(oyun::Dil::etkin_dil_adi(), "English");
    EXPECT_EQ(sahne->tur_butonu->text(), "END TURN");
    EXPECT_EQ(sahne->ust_slot_butonu->text(), "UPPER LANE");

    // No frame is processed and no scene rebuilt after the switch, so the button texts must change
    // within this call.
    oyun::Dil::dil_sec("Türkçe");
    EXPECT_EQ(sahne->tur_butonu->text(), "TURU BİTİR");
    EXPECT_EQ(sahne->alt_slot_butonu->text(), "ALT SLOT");
}

TEST(Baslangic, WithoutAProfileTheDevicesLanguageStays)
{
    Ortam ortam;
    // Declared after the environment, so it replaces the Turkish LANG set there and is destroyed
    // first.
    dil_test::OrtamDegiskeni lang("LANG", "ar_EG.UTF-8");
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<oyun::DilDestegi>());
    auto* sahne = static_cast<oyun::Zarvenik*>(agac.set_current_scene(oyun::zarvenik_sahnesi_olustur()));
    // With no profile to read, the scene's own language field must hold the device's language too,
    // not just the active one.
    EXPECT_EQ(sahne->profil_secili_dil, "العربية");
    EXPECT_EQ(oyun::Dil::etkin_dil_adi(), "العربية");
    EXPECT_EQ(sahne->tur_butonu->text(), "إنهاء الدور");
}

} // namespace
} // namespace baslangic_test
