// The battle scene's sound: effect pool, rate limits, pitch source, fast mode, missing tracks, music
// switching and the race ambience.
#include "motor/audio.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/resources.hpp"
#include "motor/rng.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "motor/timer.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace oyun {
namespace {

namespace fs = std::filesystem;

// The scene without its start-up, so each test prepares exactly the sound it looks at.
class SesSahnesi : public Zarvenik
{
protected:
    // Being empty, this leaves every player and buffer unmade, so a test has to call the _hazirla
    // methods itself before it expects any sound.
    void _baslangic() override {}
};

const std::set<std::string> AMBIYANSLAR = {"ork_ambiyans", "nekro_ambiyans", "elf_ambiyans",
                                           "iblis_ambiyans"};

// A resource folder of its own, optionally with both tracks (the engine tests' short MP3), and a clock that
// moves only by hand.
class SesTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder is set before the index is invalidated, so that an index built for an earlier
        // test's folder is not used for this one.
        motor::set_resource_dir(kaynaklar_.path().string());
        motor::invalidate_resource_index();
        motor::set_clock(&saat_);
    }
    void TearDown() override
    {
        // The global clock pointer refers to a member of this fixture. TearDown runs before the
        // members are destroyed, so the pointer is cleared while saat_ still exists.
        motor::set_clock(nullptr);
        motor::set_resource_dir({});
        motor::invalidate_resource_index();
    }

    void muzikleri_koy()
    {
        // parent_path() drops the last component of ZARVENIK_KAYNAK_DIZINI to reach the tests
        // folder beside it. With a trailing slash it would drop only the slash, so the macro must
        // not end in one.
        const fs::path ornek =
            fs::path(ZARVENIK_KAYNAK_DIZINI).parent_path() / "tests" / "veri" / "test_muzik.mp3";
        for (std::string_view dosya : {Zarvenik::SAVAS_MUZIGI_DOSYASI, Zarvenik::BEKLEME_MUZIGI_DOSYASI}) {
            const fs::path hedef = kaynaklar_.path() / fs::path(std::string(dosya));
            fs::create_directories(hedef.parent_path());
            // copy_file does not create folders, hence the call above, and with no options it
            // throws if the target exists. A test can therefore call this helper only once.
            fs::copy_file(ornek, hedef);
        }
        // SetUp invalidated the index while the folder had no tracks. Doing it again makes the new
        // files findable even if an index was built in between.
        motor::invalidate_resource_index();
    }

    SesSahnesi* agaca_koy()
    {
        // The tree takes ownership and the returned pointer is only borrowed: it dangles once
        // another current scene is set. The cast is valid because the object was created as a
        // SesSahnesi right here.
        return static_cast<SesSahnesi*>(agac_.set_current_scene(std::make_unique<SesSahnesi>()));
    }

    // Frames of a quarter second, the clock moving with them.
    void ilerle(double saniye)
    {
        // The clock moves before the frame, so code run by the frame already sees its end time.
        // 0.25 is exact in binary, so no error builds up: 22.25 s is exactly 89 frames. A length
        // that is no multiple of 0.25 is rounded up, so 0.3 s gives two frames.
        for (double gecen = 0.0; gecen < saniye; gecen += 0.25) {
            saat_.advance_seconds(0.25);
            agac_.process_frame(0.25);
        }
    }

    motor::TreeTimer* zamanlayici(const Zarvenik& sahne)
    {
        return motor::cast_to<motor::TreeTimer>(sahne.bekleme_irk_sesi_zamanlayicisi.get());
    }

    // Members are destroyed in reverse order: the tree with its scene goes first, then the clock,
    // then the folder.
    motor_test::TempDir kaynaklar_;
    // Microseconds, so the tests start at 5000 ms. Effect times are stored in milliseconds on this
    // same scale.
    motor::ManualClock saat_{5'000'000};
    motor::SceneTree agac_;
};

TEST_F(SesTesti, PreparationMakesTenPlayersAndElevenBuffersWithoutTouchingTheGameSource)
{
    // The state is compared instead of a drawn number, since drawing would itself advance the
    // source.
    const motor::Rng::State oyun_kaynagi = motor::game_rng().get_state();
    SesSahnesi sahne;
    sahne._ses_efektlerini_hazirla();
    EXPECT_EQ(motor::game_rng().get_state(), oyun_kaynagi);

    ASSERT_EQ(sahne.efekt_oynaticilari.size(), 10u);
    for (const auto& oynatici : sahne.efekt_oynaticilari)
        EXPECT_EQ(oynatici->volume_db(), -5.0);
    ASSERT_EQ(sahne.efekt_akislari.size(), 11u);
    // At the 22050 samples per second checked below, 3969 samples last 0.18 s. For 1.65 s the
    // product is 36382.5, which fits the 36382 samples of the next line with the fraction cut off.
    EXPECT_EQ(sahne.efekt_akislari.at("yakin")->samples.size(), 3969u);
    EXPECT_EQ(sahne.efekt_akislari.at("elf_ambiyans")->samples.size(), 36382u);
    EXPECT_EQ(sahne.efekt_akislari.at("nara")->sample_rate, 22050);

    // Made once: a second call keeps the same buffers.
    const auto ilk = sahne.efekt_akislari.at("darbe");
    sahne._ses_efektlerini_hazirla();
    EXPECT_EQ(sahne.efekt_akislari.at("darbe"), ilk);
    EXPECT_EQ(sahne.efekt_oynaticilari.size(), 10u);
}

TEST_F(SesTesti, RateLimitPerEffectAndPlayersInTurn)
{
    SesSahnesi sahne;
    sahne._ses_efektlerini_hazirla();
    const auto& havuz = sahne.efekt_oynaticilari;

    // Two hits within 45 ms sound once; a third 50 ms after the first sounds again.
    sahne._ses_efekti_cal("darbe", -1.0, 45);
    // 30 ms is less than 45, so the next call is dropped and uses up no player. The index names
    // the player that will be used next, so it stays at 1 after the single start.
    saat_.advance_usec(30'000);
    sahne._ses_efekti_cal("darbe", -1.0, 45);
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 1);
    // Another effect has its own limit.
    sahne._ses_efekti_cal("bina", 1.0, 100);
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 2);
    // Now 50 ms after the first hit but only 20 ms after the dropped one. The hit sounds, which
    // shows that a dropped call does not renew the stored time; otherwise 20 < 45 would block it
    // again.
    saat_.advance_usec(20'000);
    sahne._ses_efekti_cal("darbe", -1.0, 45);
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 3);
    EXPECT_EQ(sahne.son_efekt_zamanlari.get_int("darbe"), 5050);

    EXPECT_EQ(havuz[0]->buffer(), sahne.efekt_akislari.at("darbe"));
    // The requested volume is added to the pool's base of -5 dB: -5 - 1 = -6 here, and -5 + 1 = -4
    // for the building sound.
    EXPECT_EQ(havuz[0]->volume_db(), -6.0);
    EXPECT_EQ(havuz[1]->buffer(), sahne.efekt_akislari.at("bina"));
    EXPECT_EQ(havuz[1]->volume_db(), -4.0);
    EXPECT_EQ(havuz[2]->buffer(), sahne.efekt_akislari.at("darbe"));
    EXPECT_TRUE(havuz[2]->is_playing());
    EXPECT_FALSE(havuz[3]->buffer());

    // Default interval 70 ms; after ten starts the pool wraps to its first player.
    for (int i = 0; i < 8; ++i) {
        // Exactly the default interval, so an elapsed time equal to the limit is enough. Starting
        // at index 3, the eight calls use players 3 to 9 and then 0, which leaves the index at 1.
        saat_.advance_usec(70'000);
        sahne._ses_efekti_cal("nara", 2.0);
    }
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 1);
    EXPECT_EQ(havuz[9]->buffer(), sahne.efekt_akislari.at("nara"));
    EXPECT_EQ(havuz[0]->buffer(), sahne.efekt_akislari.at("nara"));
    // Player 0 stood at -6 dB from its earlier hit. The result is -5 + 2 = -3, not -4, so the
    // volume is worked out from the base each time and does not accumulate.
    EXPECT_EQ(havuz[0]->volume_db(), -3.0);
    EXPECT_EQ(havuz[1]->buffer(), sahne.efekt_akislari.at("bina"));

    // Names without a buffer are dropped without a trace.
    sahne._ses_efekti_cal("yok_boyle_efekt");
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 1);
    EXPECT_FALSE(sahne.son_efekt_zamanlari.has("yok_boyle_efekt"));
}

TEST_F(SesTesti, PitchComesFromThePresentationSourceOnly)
{
    SesSahnesi sahne;
    sahne._ses_efektlerini_hazirla();
    const motor::Rng::State oyun_kaynagi = motor::game_rng().get_state();
    const motor::Rng::State sunum_kaynagi = motor::presentation_rng().get_state();
    // Both starting values lie outside the expected range on the far side, so the first pitch read
    // replaces them both.
    double en_dusuk = 2.0;
    double en_yuksek = 0.0;
    for (int i = 0; i < 300; ++i) {
        // 100 ms exceeds the default 70 ms limit, so all 300 calls start a sound. That is what
        // makes i % 10 the player used by call i.
        saat_.advance_usec(100'000);
        sahne._ses_efekti_cal("yakin");
        const double perde = sahne.efekt_oynaticilari[static_cast<std::size_t>(i % 10)]->pitch_scale();
        en_dusuk = std::min(en_dusuk, perde);
        en_yuksek = std::max(en_yuksek, perde);
    }
    EXPECT_GE(en_dusuk, 0.9);
    EXPECT_LE(en_yuksek, 1.1);
    // These two bounds show that the pitch really spreads over its range. If the draws are even,
    // the chance that 300 of them all miss the lowest tenth is 0.9^300, about 2 in 10^14.
    EXPECT_LT(en_dusuk, 0.92);
    EXPECT_GT(en_yuksek, 1.08);
    EXPECT_EQ(motor::game_rng().get_state(), oyun_kaynagi);
    EXPECT_NE(motor::presentation_rng().get_state(), sunum_kaynagi);
}

TEST_F(SesTesti, AttackSoundOfAUnit)
{
    SesSahnesi sahne;
    sahne._ses_efektlerini_hazirla();
    // Only the type and the range are set; every other field keeps its default.
    const auto asker = [](const char* tur, int menzil) {
        Asker a;
        a.tur = tur;
        a.menzil = menzil;
        return a;
    };
    // The range is 1, as for the melee unit below, yet the magic sound plays: for this unit the
    // type decides, not the range.
    sahne._asker_saldiri_efekti_cal(asker("kul_aticisi", 1));
    EXPECT_EQ(sahne.efekt_oynaticilari[0]->buffer(), sahne.efekt_akislari.at("buyu"));
    EXPECT_EQ(sahne.efekt_oynaticilari[0]->volume_db(), -6.0);
    // The clock has not moved, but the three attacks use three different effects, so none holds
    // back another.
    sahne._asker_saldiri_efekti_cal(asker("osmanli_okcusu", 7));
    EXPECT_EQ(sahne.efekt_oynaticilari[1]->buffer(), sahne.efekt_akislari.at("menzilli"));
    sahne._asker_saldiri_efekti_cal(asker("ork_milisi", 1));
    EXPECT_EQ(sahne.efekt_oynaticilari[2]->buffer(), sahne.efekt_akislari.at("yakin"));
    EXPECT_EQ(sahne.efekt_oynaticilari[2]->volume_db(), -5.0);
    // The magic sound has its own 90 ms interval.
    saat_.advance_usec(80'000);
    // 80 ms would pass the default 70 ms limit, so the drop proves the longer one. The earlier
    // magic sound came from another unit type, so the limit belongs to the effect and not to the
    // unit.
    sahne._asker_saldiri_efekti_cal(asker("olu_saman", 2));
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 3);
    saat_.advance_usec(10'000);
    sahne._asker_saldiri_efekti_cal(asker("olu_saman", 2));
    EXPECT_EQ(sahne.efekt_oynatici_indeksi, 4);
}

TEST_F(SesTesti, FastModeAndTheBareObjectHaveNoSound)
{
    // With the tracks in place, the silence below cannot be put down to missing files.
    muzikleri_koy();
    const motor::Rng::State oyun_kaynagi = motor::game_rng().get_state();
    const motor::Rng::State sunum_kaynagi = motor::presentation_rng().get_state();
    motor::ConsoleCapture konsol;

    SesSahnesi* hizli = agaca_koy();
    hizli->kale_duello_hizli = true;
    // The intro also keeps the waiting-room music from starting, so it is switched off here to
    // leave fast mode as the cause.
    hizli->intro_aktif = false;
    SesSahnesi ciplak;
    ciplak.intro_aktif = false;
    for (Zarvenik* sahne : {static_cast<Zarvenik*>(hizli), static_cast<Zarvenik*>(&ciplak)}) {
        // Only the fast-mode scene goes through preparation. The bare object, which stands in no
        // tree, has the start, stop and play calls made on it with nothing prepared.
        if (sahne == hizli) {
            sahne->_savas_muzigini_hazirla();
            sahne->_bekleme_muzigini_hazirla();
            sahne->_ses_efektlerini_hazirla();
        }
        sahne->_bekleme_muzigini_baslat();
        sahne->_bekleme_irk_sesini_programla();
        sahne->_bekleme_irk_ambiyansi_cal();
        sahne->_savas_muzigini_baslat();
        sahne->_savas_muzigini_durdur();
        sahne->_bekleme_muzigini_durdur();
        sahne->_ses_efekti_cal("darbe");
        sahne->_asker_saldiri_efekti_cal(Asker{});

        EXPECT_FALSE(sahne->savas_muzigi_oynaticisi || sahne->bekleme_muzigi_oynaticisi);
        EXPECT_TRUE(sahne->efekt_oynaticilari.empty());
        EXPECT_TRUE(sahne->efekt_akislari.empty());
        EXPECT_FALSE(sahne->bekleme_irk_sesi_zamanlayicisi);
        EXPECT_EQ(sahne->owned_count(), 0u);
        EXPECT_EQ(sahne->child_count(), 0);
        EXPECT_TRUE(sahne->son_efekt_zamanlari.empty());
        EXPECT_EQ(sahne->efekt_oynatici_indeksi, 0);
    }
    EXPECT_EQ(motor::game_rng().get_state(), oyun_kaynagi);
    // An unchanged presentation source means that no pitch was drawn for the refused effects.
    EXPECT_EQ(motor::presentation_rng().get_state(), sunum_kaynagi);
    EXPECT_TRUE(konsol.lines().empty());
}

TEST_F(SesTesti, MissingTracksGiveOneLineEachAndSilence)
{
    motor::ConsoleCapture konsol;
    SesSahnesi* sahne = agaca_koy();
    sahne->intro_aktif = false;
    sahne->_savas_muzigini_hazirla();
    sahne->_bekleme_muzigini_hazirla();
    sahne->_ses_efektlerini_hazirla();

    const std::vector<std::string> satirlar = konsol.errors();
    // Exactly two errors also shows that preparing the effects reports none. The assertion stops
    // the test before the indexing below if a line is missing.
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0],
              "Savaş müziği yüklenemedi: " + motor::resource_path(Zarvenik::SAVAS_MUZIGI_DOSYASI));
    EXPECT_EQ(satirlar[1],
              "Bekleme salonu müziği yüklenemedi: " + motor::resource_path(Zarvenik::BEKLEME_MUZIGI_DOSYASI));
    // A player is made and given its volume even when its track cannot be loaded, so callers find
    // a player that merely has no track.
    ASSERT_TRUE(sahne->savas_muzigi_oynaticisi && sahne->bekleme_muzigi_oynaticisi);
    EXPECT_FALSE(sahne->savas_muzigi_oynaticisi->has_track());
    EXPECT_EQ(sahne->savas_muzigi_oynaticisi->volume_db(), -7.0);
    EXPECT_EQ(sahne->bekleme_muzigi_oynaticisi->volume_db(), -13.0);

    // Every later start or stop does nothing, and the silent waiting room schedules no ambience.
    konsol.clear();
    sahne->_savas_muzigini_baslat();
    EXPECT_FALSE(sahne->savas_muzigi_oynaticisi->is_playing());
    sahne->_savas_muzigini_durdur();
    sahne->_bekleme_muzigini_baslat();
    EXPECT_FALSE(sahne->bekleme_muzigi_oynaticisi->is_playing());
    EXPECT_FALSE(sahne->bekleme_irk_sesi_zamanlayicisi);
    // Longer than the longest ambience delay of 22 s, so a timer started by mistake would have
    // fired by now.
    ilerle(30.0);
    EXPECT_TRUE(sahne->son_efekt_zamanlari.empty());
    EXPECT_TRUE(konsol.lines().empty());
    // Preparing again loads nothing and says nothing.
    sahne->_savas_muzigini_hazirla();
    EXPECT_TRUE(konsol.lines().empty());
}

TEST_F(SesTesti, OneTrackAtATimeAndTheAmbienceOnlyInTheWaitingRoom)
{
    muzikleri_koy();
    motor::ConsoleCapture konsol;
    SesSahnesi* sahne = agaca_koy();
    sahne->_savas_muzigini_hazirla();
    sahne->_bekleme_muzigini_hazirla();
    sahne->_ses_efektlerini_hazirla();
    EXPECT_TRUE(konsol.errors().empty());
    motor::MusicPlayer& savas = *sahne->savas_muzigi_oynaticisi;
    motor::MusicPlayer& bekleme = *sahne->bekleme_muzigi_oynaticisi;
    ASSERT_TRUE(savas.has_track() && bekleme.has_track());
    EXPECT_TRUE(savas.loop() && bekleme.loop());

    // Never during the intro.
    sahne->_bekleme_muzigini_baslat();
    // The test relies on a new scene having intro_aktif set, as nothing has changed it so far.
    EXPECT_FALSE(bekleme.is_playing());
    EXPECT_FALSE(sahne->bekleme_irk_sesi_zamanlayicisi);

    sahne->intro_aktif = false;
    sahne->_bekleme_muzigini_baslat();
    EXPECT_TRUE(bekleme.is_playing());
    motor::TreeTimer* ilk = zamanlayici(*sahne);
    ASSERT_TRUE(ilk);
    EXPECT_GE(ilk->time_left(), 9.0);
    EXPECT_LE(ilk->time_left(), 22.0);
    // Asking again neither restarts the track nor adds a second timer.
    sahne->_bekleme_muzigini_baslat();
    // Comparing the pointers shows it is the same timer, not a new one with a similar delay.
    EXPECT_EQ(zamanlayici(*sahne), ilk);

    // The ambience plays at -14 dB within 22 s and the next one is scheduled.
    ilerle(22.25);
    ASSERT_EQ(sahne->son_efekt_zamanlari.size(), 1u);
    // The rate limiter's record is keyed by effect name, so its key tells which ambience was
    // played.
    const std::string calan = sahne->son_efekt_zamanlari.keys()[0].as_string();
    EXPECT_TRUE(AMBIYANSLAR.count(calan)) << calan;
    EXPECT_EQ(sahne->efekt_oynaticilari[0]->buffer(), sahne->efekt_akislari.at(calan));
    EXPECT_EQ(sahne->efekt_oynaticilari[0]->volume_db(), -14.0);
    motor::TreeTimer* ikinci = zamanlayici(*sahne);
    ASSERT_TRUE(ikinci);
    EXPECT_FALSE(ikinci->has_fired());
    EXPECT_GT(ikinci->time_left(), 0.0);

    // A battle stops the waiting room and its pending ambience, which never plays: the forgotten timer
    // calls nothing, even if the waiting room comes back before it runs out.
    const motor::Weak<motor::TreeTimer> eski = ikinci;
    sahne->_savas_muzigini_baslat();
    EXPECT_TRUE(savas.is_playing());
    EXPECT_FALSE(bekleme.is_playing());
    EXPECT_FALSE(sahne->bekleme_irk_sesi_zamanlayicisi);
    ASSERT_TRUE(eski);
    // The timer still exists here although the scene's handle is empty: cancelling cuts its
    // connection and does not wait for the object to go.
    EXPECT_EQ(eski->timeout.connection_count(), 0);
    const int indeks = sahne->efekt_oynatici_indeksi;
    // More than twice the longest delay, so neither the old timer nor one scheduled after it could
    // stay unnoticed. The index would show even a repeat of the same ambience, which leaves the
    // size of the record unchanged.
    ilerle(45.0);
    EXPECT_EQ(sahne->efekt_oynatici_indeksi, indeks);
    EXPECT_EQ(sahne->son_efekt_zamanlari.size(), 1u);
    EXPECT_TRUE(savas.is_playing());

    // Back to a menu: the waiting-room track again and an ambience 9 to 22 s later.
    sahne->_savas_muzigini_durdur();
    EXPECT_FALSE(savas.is_playing());
    EXPECT_TRUE(bekleme.is_playing());
    motor::TreeTimer* ucuncu = zamanlayici(*sahne);
    ASSERT_TRUE(ucuncu);
    EXPECT_GE(ucuncu->time_left(), 9.0);
    EXPECT_LE(ucuncu->time_left(), 22.0);

    // Stopping the waiting room ends the chain.
    sahne->_bekleme_muzigini_durdur();
    EXPECT_FALSE(bekleme.is_playing());
    EXPECT_FALSE(sahne->bekleme_irk_sesi_zamanlayicisi);
    ilerle(25.0);
    EXPECT_EQ(sahne->efekt_oynatici_indeksi, indeks);
}

// The scene owns the timer: freeing the scene with an ambience pending leaves nothing to fire.
TEST_F(SesTesti, APendingAmbienceDiesWithTheScene)
{
    // The tracks are needed for this test, since without a playing waiting-room track no ambience
    // timer is scheduled.
    muzikleri_koy();
    SesSahnesi* sahne = agaca_koy();
    sahne->intro_aktif = false;
    sahne->_bekleme_muzigini_hazirla();
    sahne->_ses_efektlerini_hazirla();
    sahne->_bekleme_muzigini_baslat();
    ASSERT_TRUE(zamanlayici(*sahne));
    motor::Weak<motor::Object> bekleyen = sahne->bekleme_irk_sesi_zamanlayicisi;
    // Replacing the current scene frees the old one at once, so sahne must not be used from here
    // on. The timer goes with it without waiting for a frame, unlike a cancelled timer, which
    // lives on disconnected.
    agac_.set_current_scene(std::make_unique<SesSahnesi>());
    EXPECT_FALSE(bekleyen);
    // No check follows: the frames run past the 22 s limit so that a callback into the freed scene
    // would get its chance to show itself.
    ilerle(25.0);
}

// The real start-up prepares the sound; a hidden fast-mode instance gets none of it.
TEST_F(SesTesti, StartUpPreparesSoundOutsideFastModeOnly)
{
    muzikleri_koy();
    // Set before the scene enters the tree, because start-up runs then. With the intro skipped,
    // the waiting-room music can already be playing when set_current_scene returns.
    agac_.set_meta("introyu_atla", true);
    auto* sahne = static_cast<Zarvenik*>(agac_.set_current_scene(zarvenik_sahnesi_olustur()));
    EXPECT_EQ(sahne->efekt_oynaticilari.size(), 10u);
    EXPECT_EQ(sahne->efekt_akislari.size(), 11u);
    ASSERT_TRUE(sahne->savas_muzigi_oynaticisi && sahne->bekleme_muzigi_oynaticisi);
    EXPECT_TRUE(sahne->savas_muzigi_oynaticisi->has_track());
    EXPECT_TRUE(sahne->bekleme_muzigi_oynaticisi->is_playing());
    EXPECT_TRUE(zamanlayici(*sahne));

    std::unique_ptr<Zarvenik> hizli = zarvenik_sahnesi_olustur();
    // Both flags have to be set before the scene is handed to the tree, since its start-up decides
    // then whether to prepare sound.
    hizli->kale_duello_hizli = true;
    hizli->kale_duello_modu = true;
    // The tree takes over the new scene and drops the previous one, so sahne above is no longer
    // valid.
    auto* gizli = static_cast<Zarvenik*>(agac_.set_current_scene(std::move(hizli)));
    EXPECT_TRUE(gizli->efekt_oynaticilari.empty());
    EXPECT_TRUE(gizli->efekt_akislari.empty());
    EXPECT_FALSE(gizli->savas_muzigi_oynaticisi || gizli->bekleme_muzigi_oynaticisi);
    EXPECT_FALSE(gizli->bekleme_irk_sesi_zamanlayicisi);
}

} // namespace
} // namespace oyun
