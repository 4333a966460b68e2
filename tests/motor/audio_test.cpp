// Audio: dB scale, pitch resampling, effects and music on SDL's dummy driver, and the silent fallback.
#include "motor/audio.hpp"

#include "motor/clock.hpp"
#include "motor/console.hpp"

#include <gtest/gtest.h>


#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <thread>

namespace {

// The test data is found from the parent of ZARVENIK_KAYNAK_DIZINI. parent_path() drops the last
// path component, so the macro must not end in a slash: with one, only the slash would go and the
// path would point inside that directory.
std::string test_data(const std::string& name)
{
    return (std::filesystem::path(ZARVENIK_KAYNAK_DIZINI).parent_path() / "tests" / "veri" / name).string();
}

// Makes a 440 Hz sine at the buffer's own default rate. The peak of 12000 stays well inside the
// 16-bit range, and the sample count is cut to a whole number: at 22050 samples a second, 0.5 s
// would give 11025.
std::shared_ptr<motor::PcmBuffer> tone(double seconds)
{
    auto b = std::make_shared<motor::PcmBuffer>();
    auto n = static_cast<std::size_t>(seconds * b->sample_rate);
    for (std::size_t i = 0; i < n; ++i)
        b->samples.push_back(static_cast<std::int16_t>(
            12000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / b->sample_rate)));
    return b;
}

// Pumps the device like the main loop does until `done` holds or a generous time limit passes.
bool pump_until(const std::function<bool()>& done, double limit_seconds = 10.0)
{
    // The steady clock is used because a change of the system time must not shorten or stretch the
    // wait.
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit_seconds);
    while (std::chrono::steady_clock::now() < end) {
        // The update comes before the check, so a signal it delivers ends the wait in the same
        // pass. With a limit of zero or less, neither runs and the result is false.
        motor::AudioDevice::update();
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The condition never holds, so this runs for its full time. The result is always false and is
// dropped; tests use this to show that nothing more happens.
void pump_for(double seconds)
{
    pump_until([] { return false; }, seconds);
}

TEST(AudioLevels, DecibelsToGainAndMixerVolume)
{
    struct Case
    {
        double db;
        double gain;
        int mix;
    };
    // The gain is 10^(db/20), and the mixer volume is that gain times 128, rounded and held to
    // 0..128. For -13 dB, 0.223872 * 128 = 28.66 gives 29, so cutting off the fraction would fail;
    // +6 dB would give 255 and is held at 128. At -80 dB the formula still gives 0.0001, which the
    // tolerance rejects: the gain must be a real zero there, as for NaN.
    const Case cases[] = {
        {0.0, 1.0, 128}, {-6.0, 0.501187, 64}, {-7.0, 0.446684, 57}, {-13.0, 0.223872, 29},
        {-80.0, 0.0, 0}, {-200.0, 0.0, 0},     {6.0, 1.995262, 128}, {NAN, 0.0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(motor::db_to_gain(c.db), c.gain, 1e-6) << c.db;
        EXPECT_EQ(motor::db_to_mix_volume(c.db), c.mix) << c.db;
    }
}

TEST(AudioResample, LengthFollowsRatesAndPitch)
{
    // The values run to 22049, which fits in 16 bits, so each sample equals its own index and a
    // resampled value shows the position it was read from.
    std::vector<std::int16_t> ramp(22050);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i);

    struct Case
    {
        double out_rate;
        double pitch;
        std::size_t length;
    };
    // The length is 22050 * out_rate / 22050 / pitch: a pitch of 1.1 at the same rate gives
    // 20045.45, so 20045, and a pitch of 0.9 at the doubled rate gives 49000.
    const Case cases[] = {
        {22050, 1.0, 22050}, {22050, 1.1, 20045}, {22050, 0.9, 24500},
        {44100, 1.0, 44100}, {44100, 0.9, 49000}, {44100, 0.0, 44100}, // a pitch of 0 counts as 1
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> out = motor::resample_linear(ramp, 22050, c.out_rate, c.pitch);
        ASSERT_EQ(out.size(), c.length) << c.out_rate << " " << c.pitch;
        // Linear interpolation of a ramp is the ramp at the scaled positions, held at the last sample.
        double step = 22050 * (c.pitch > 0 ? c.pitch : 1.0) / c.out_rate;
        // At a rate of 44100 and a pitch of 0.9 the step is 0.45, so output 97 is read at 43.65
        // and may come out as 44. The tolerance of one half covers that rounding to a whole
        // sample.
        for (std::size_t j = 0; j < out.size(); j += 97)
            EXPECT_NEAR(out[j], std::min(j * step, 22049.0), 0.5 + 1e-9) << j;
    }
    EXPECT_EQ(motor::resample_linear(ramp, 22050, 22050, 1.0), ramp);
    EXPECT_TRUE(motor::resample_linear({}, 22050, 44100).empty());
    // One sample at pitch 4 comes to a quarter of a sample, yet the result keeps one: only empty
    // input may give empty output.
    EXPECT_EQ(motor::resample_linear(std::vector<std::int16_t>{7}, 22050, 22050, 4.0).size(), 1u);
}

// Tests that need a device derive from this. A skip or a failed ASSERT in SetUp keeps the test
// body from running. Nothing closes the device afterwards, so open() also has to succeed when an
// earlier test in the same process left it open.
class AudioDeviceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (!driver || std::string(driver) != "dummy")
            GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy (set by ctest)";
        ASSERT_TRUE(motor::AudioDevice::open());
        ASSERT_GT(motor::AudioDevice::frequency(), 0);
    }
};

TEST_F(AudioDeviceTest, EffectPlaysToItsEndAndSignalsOnce)
{
    motor::EffectPlayer p;
    int finished = 0;
    p.finished.connect([&] { ++finished; });
    p.set_buffer(tone(0.2));
    p.set_volume_db(-5.0);
    p.set_pitch_scale(1.1);
    p.play();
    EXPECT_TRUE(p.is_playing());
    // A higher pitch shortens the sound: 0.2 s / 1.1 is about 0.182 s. The tolerance of 1 ms
    // leaves room for rounding to whole samples.
    EXPECT_NEAR(p.playing_duration(), 0.2 / 1.1, 1e-3);
    ASSERT_TRUE(pump_until([&] { return finished > 0; }));
    EXPECT_FALSE(p.is_playing());
    // More updates after the end would bring out a second signal if the finished state were not
    // cleared.
    pump_for(0.1);
    EXPECT_EQ(finished, 1);

    // A restart cuts the old sound without a signal, and stop() gives none either.
    p.play();
    p.play();
    p.stop();
    EXPECT_FALSE(p.is_playing());
    // The wait is longer than both started sounds would have lasted, so a late signal from the cut
    // or the stopped one would be counted.
    pump_for(0.4);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioDeviceTest, PlayersAreIndependentAndMayDieInTheirHandler)
{
    auto a = std::make_unique<motor::EffectPlayer>();
    motor::EffectPlayer b;
    int b_finished = 0;
    a->set_buffer(tone(0.05));
    b.set_buffer(tone(0.3));
    b.finished.connect([&] { ++b_finished; });
    // The handler destroys the player that is sending the signal, so neither the emission nor
    // update() may touch that player once the handler returns.
    a->finished.connect([&] { a.reset(); });
    a->play();
    b.play();
    ASSERT_TRUE(pump_until([&] { return a == nullptr; }));
    // The second sound is 0.25 s longer than the first, so it must still be running; an end signal
    // sent to every player would show here.
    EXPECT_TRUE(b.is_playing());
    EXPECT_EQ(b_finished, 0);
    ASSERT_TRUE(pump_until([&] { return b_finished == 1; }));
}

TEST_F(AudioDeviceTest, MusicPlaysOnceOrLoopsAndOneTrackPlaysAtATime)
{
    motor::MusicPlayer once;
    int finished = 0;
    once.finished.connect([&] { ++finished; });
    ASSERT_TRUE(once.load(test_data("test_muzik.mp3")));
    once.set_loop(false);
    once.set_volume_db(-13.0);
    once.play();
    EXPECT_TRUE(once.is_playing());
    ASSERT_TRUE(pump_until([&] { return finished > 0; }));
    EXPECT_FALSE(once.is_playing());
    EXPECT_EQ(finished, 1);

    // This player never calls set_loop(), so the check also fixes looping as the default.
    motor::MusicPlayer looping;
    ASSERT_TRUE(looping.load(test_data("test_muzik.mp3")));
    looping.play();
    pump_for(0.7); // over twice the track's 0.3 s
    EXPECT_TRUE(looping.is_playing());
    // Starting one player takes the music output from the other, whose state must change without a
    // call on it.
    once.play();
    EXPECT_FALSE(looping.is_playing());
    EXPECT_TRUE(once.is_playing());
    once.stop();
    pump_for(0.4);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioDeviceTest, MissingOrBrokenMusicIsSilent)
{
    motor::ConsoleCapture capture;
    motor::MusicPlayer m;
    EXPECT_FALSE(m.load(test_data("yok.mp3")));
    // This file is there but is no music, so it takes the decoding failure path, with another
    // message than the missing file.
    EXPECT_FALSE(m.load(test_data("test_klip_kare0.png")));
    EXPECT_FALSE(m.has_track());
    m.play();
    EXPECT_FALSE(m.is_playing());
    EXPECT_TRUE(capture.contains("Müzik dosyası bulunamadı: " + test_data("yok.mp3")));
    EXPECT_TRUE(capture.contains("Müzik yüklenemedi: " + test_data("test_klip_kare0.png")));
}

TEST_F(AudioDeviceTest, StreamConsumesPushedSound)
{
    motor::AudioStream s;
    ASSERT_TRUE(s.start(22050, 1));
    std::shared_ptr<motor::PcmBuffer> t = tone(0.5);
    s.push(t->samples.data(), t->samples.size());
    // Half a second was pushed; the lower bound allows for sound the device has already taken.
    EXPECT_GT(s.buffered_seconds(), 0.3);
    ASSERT_TRUE(pump_until([&] { return s.buffered_seconds() < 0.05; }));
    s.stop();
    EXPECT_FALSE(s.is_active());
    // Up to 0.05 s may still be queued when the wait ends, so an exact zero shows that stop()
    // drops the rest.
    EXPECT_EQ(s.buffered_seconds(), 0.0);
}

// Without any device, players keep their state and effects still end on time by the engine clock.
TEST(AudioSilent, NoDeviceMeansSilentPlayersThatKeepTime)
{
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // The text is copied because setenv() may invalidate the pointer from getenv(). After this,
    // the pointer only tells whether the variable was set.
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "surucu_yok", 1);
    // A device left open by an earlier test has to go first, or open() would not try the unknown
    // driver.
    motor::AudioDevice::close();
    motor::ManualClock clock(1000000);
    motor::set_clock(&clock);

    EXPECT_FALSE(motor::AudioDevice::open());
    EXPECT_FALSE(motor::AudioDevice::is_open());

    motor::EffectPlayer p;
    int finished = 0;
    p.finished.connect([&] { ++finished; });
    p.set_buffer(tone(0.2));
    p.set_pitch_scale(2.0);
    p.play();
    EXPECT_TRUE(p.is_playing());
    // At pitch 2 the 0.2 s tone lasts 0.1 s: at 0.09 s it still plays, at 0.11 s it is over.
    clock.advance_seconds(0.09);
    motor::AudioDevice::update();
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(finished, 0);
    clock.advance_seconds(0.02);
    // The state follows the clock at once, but the signal waits for update(). The second update
    // must not send it again.
    EXPECT_FALSE(p.is_playing());
    motor::AudioDevice::update();
    motor::AudioDevice::update();
    EXPECT_EQ(finished, 1);

    motor::MusicPlayer m;
    EXPECT_TRUE(m.load(test_data("test_muzik.mp3")));
    m.play();
    EXPECT_TRUE(m.is_playing());
    m.stop();
    EXPECT_FALSE(m.is_playing());
    motor::AudioStream s;
    EXPECT_FALSE(s.start(22050, 1));

    // The clock is a local object, so the engine must let go of it before the test returns. The
    // test has only EXPECT checks, so this clean-up also runs after a failure.
    motor::set_clock(nullptr);
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    // Closing last makes the next open() start afresh with the restored driver setting.
    motor::AudioDevice::close();
}

} // namespace
