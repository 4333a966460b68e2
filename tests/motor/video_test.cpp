// Theora decoding of the committed test clips: colours, frame timing, end, looping, sound and bad files.
#include "motor/video.hpp"

#include "motor/console.hpp"
#include "motor/image_io.hpp"
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// 60x44 (not a multiple of 16, so the picture is cropped from a larger frame), 10 fps, 1 s, with a 1 s
// 440 Hz mono Vorbis track at 22050 Hz; the _444 clip is the same picture in 4:4:4 without sound. The _kare0
// pictures are their first frames as decoded by another decoder.
std::string test_data(const std::string& name)
{
    // The path is built from a directory fixed at compile time, so the tests find their clips
    // whatever the working directory is.
    return (std::filesystem::path(ZARVENIK_KAYNAK_DIZINI).parent_path() / "tests" / "veri" / name).string();
}

// Averages the absolute difference per colour channel, skipping each fourth byte, which is alpha.
// The loop runs over the first image's bytes, so both pictures must have the same size; callers
// check that first.
double mean_abs_diff(const motor::Image& a, const motor::Image& b)
{
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3)
            sum += std::abs(a.rgba[i] - b.rgba[i]);
    return sum / (static_cast<double>(a.width) * a.height * 3);
}

std::size_t distinct_colours(const motor::Image& img)
{
    std::set<std::uint32_t> seen;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::uint8_t* p = img.pixel(x, y);
            // The three channels are packed into one 24-bit number so that a set can count them.
            // Alpha is left out.
            seen.insert(p[0] << 16 | p[1] << 8 | p[2]);
        }
    return seen.size();
}

TEST(VideoColour, Bt601VideoRangeToRgb)
{
    // Luma runs from 16 for black to 235 for white, so 126 becomes (126 - 16) * 255 / 219, about
    // 128. In the all-zero row red and blue fall below 0 and are clamped, while green comes out
    // near 135.
    struct Case
    {
        std::uint8_t y, cb, cr;
        int r, g, b;
    };
    const Case cases[] = {
        {235, 128, 128, 255, 255, 255}, {16, 128, 128, 0, 0, 0},        {126, 128, 128, 128, 128, 128},
        {81, 90, 240, 255, 0, 0},       {145, 54, 34, 0, 255, 0},       {41, 240, 110, 0, 0, 255},
        {0, 0, 0, 0, 135, 0},           {255, 255, 255, 255, 125, 255}, // out of range clamps
    };
    for (const Case& c : cases) {
        motor::YCbCrPlanes planes;
        // The planes only point at the bytes of the current row, which outlive the call. One pixel
        // at offset 0, 0 is enough to test the arithmetic alone.
        planes.data[0] = &c.y;
        planes.data[1] = &c.cb;
        planes.data[2] = &c.cr;
        motor::Image out(1, 1);
        motor::ycbcr_to_rgba(planes, 0, 0, out);
        // The tolerance of 2 leaves room for rounding in the conversion.
        EXPECT_NEAR(out.rgba[0], c.r, 2) << int(c.y) << " " << int(c.cb) << " " << int(c.cr);
        EXPECT_NEAR(out.rgba[1], c.g, 2) << int(c.y) << " " << int(c.cb) << " " << int(c.cr);
        EXPECT_NEAR(out.rgba[2], c.b, 2) << int(c.y) << " " << int(c.cb) << " " << int(c.cr);
        EXPECT_EQ(out.rgba[3], 255);
    }
}

TEST(VideoStream, DecodesEveryFrameOnTimeUntilTheEnd)
{
    motor::VideoStream v;
    ASSERT_TRUE(v.open(test_data("test_klip.ogv")));
    EXPECT_EQ(v.width(), 60);
    EXPECT_EQ(v.height(), 44);
    EXPECT_DOUBLE_EQ(v.fps(), 10.0);
    ASSERT_EQ(v.frame().width, 60);
    ASSERT_EQ(v.frame().height, 44);
    // Opening already decodes the first picture, so a frame is available before the clock has
    // moved.
    EXPECT_EQ(v.frame_index(), 0);

    // The first picture matches an independent decode of the same clip (nearest chroma, BT.601).
    motor::ImageResult ref = motor::load_png(test_data("test_klip_kare0.png"));
    ASSERT_TRUE(ref) << ref.error;
    EXPECT_LT(mean_abs_diff(v.frame(), *ref.image), 0.5);
    // A copy is taken because the stream's own frame changes as it advances; it is compared again
    // after the rewind.
    const motor::Image first = v.frame();

    // Driven at 30 game frames a second: each video frame comes up when its time is reached.
    std::vector<motor::Image> frames{v.frame()};
    // At 10 fps a video frame lasts three steps, so the index is step / 3: step 3 shows frame 1
    // and step 27 shows frame 9, the last.
    for (int step = 1; step <= 29; ++step) {
        bool changed = v.advance(1.0 / 30);
        EXPECT_EQ(v.frame_index(), step / 3) << step;
        EXPECT_EQ(changed, step % 3 == 0) << step;
        if (changed)
            frames.push_back(v.frame());
        EXPECT_FALSE(v.finished());
    }
    // The thirtieth step reaches 1.0 s, the end of the clip. The stream is then finished but keeps
    // showing frame 9.
    v.advance(1.0 / 30);
    EXPECT_TRUE(v.finished());
    EXPECT_EQ(v.frame_index(), 9);
    EXPECT_FALSE(v.advance(1.0));

    // The picture from opening plus the nine changes make ten.
    ASSERT_EQ(frames.size(), 10u);
    for (const motor::Image& f : frames) {
        EXPECT_GT(distinct_colours(f), 20u);
        for (std::size_t i = 3; i < f.rgba.size(); i += 4)
            ASSERT_EQ(f.rgba[i], 255) << i;
    }
    EXPECT_GT(mean_abs_diff(frames.front(), frames.back()), 1.0); // the picture moves

    // rewind() starts over at the same first picture, as a new revision for texture caches.
    const std::uint64_t revision = v.frame().revision;
    ASSERT_TRUE(v.rewind());
    EXPECT_GT(v.frame().revision, revision);
    EXPECT_FALSE(v.finished());
    EXPECT_EQ(v.frame_index(), 0);
    EXPECT_EQ(v.frame().rgba, first.rgba);
}

TEST(VideoStream, LoopingStartsOverAndNeverFinishes)
{
    motor::VideoStream v;
    v.set_loop(true);
    ASSERT_TRUE(v.open(test_data("test_klip.ogv")));
    const std::vector<std::uint8_t> first = v.frame().rgba;
    // Ten steps of 0.1 s cover the clip's one second, so the stream is back at its first picture
    // with one loop counted.
    for (int i = 0; i < 10; ++i)
        v.advance(0.1);
    EXPECT_FALSE(v.finished());
    EXPECT_EQ(v.loops_done(), 1);
    EXPECT_EQ(v.frame_index(), 0);
    EXPECT_EQ(v.frame().rgba, first);

    // A long jump wraps as many times as it spans.
    v.advance(3.25);
    EXPECT_EQ(v.loops_done(), 4);
    EXPECT_EQ(v.frame_index(), 2);
    EXPECT_NEAR(v.position(), 0.25, 1e-9);
    EXPECT_FALSE(v.finished());
}

TEST(VideoStream, SoundTrackComesOutInTime)
{
    motor::VideoStream v;
    ASSERT_TRUE(v.open(test_data("test_klip.ogv")));
    ASSERT_TRUE(v.has_audio());
    EXPECT_EQ(v.audio_rate(), 22050);
    EXPECT_EQ(v.audio_channels(), 1);

    std::vector<std::int16_t> sound;
    // The second argument is a time in the clip up to which samples are handed out: 0.5 s at 22050
    // Hz is 11025 samples.
    EXPECT_EQ(v.take_audio(sound, 0.5), 11025u);
    while (!v.finished()) {
        v.advance(0.1);
        // Sound is requested 0.15 s ahead of the picture and added to the same buffer. The total
        // near 22050 shows that samples already taken are not delivered again.
        v.take_audio(sound, v.position() + 0.15);
    }
    EXPECT_NEAR(static_cast<double>(sound.size()), 22050.0, 1200.0);
    int peak = 0;
    for (std::int16_t s : sound)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    // An eighth of 32768 is 4096; the margin allows for lossy compression.
    EXPECT_NEAR(peak, 4096, 500); // the tone was made at an eighth of full scale
}

// Covers chroma stored at full resolution, and a clip without a sound track, which must still
// open.
TEST(VideoStream, FullChromaLayout)
{
    motor::VideoStream v;
    ASSERT_TRUE(v.open(test_data("test_klip_444.ogv")));
    EXPECT_FALSE(v.has_audio());
    motor::ImageResult ref = motor::load_png(test_data("test_klip_444_kare0.png"));
    ASSERT_TRUE(ref) << ref.error;
    ASSERT_EQ(v.frame().width, ref.image->width);
    ASSERT_EQ(v.frame().height, ref.image->height);
    EXPECT_LT(mean_abs_diff(v.frame(), *ref.image), 0.5);
}

TEST(VideoStream, MissingOrBrokenFilesAreRefused)
{
    motor_test::TempDir dir;
    std::ofstream(dir / "metin.ogv") << "bu bir video degil\n";
    {
        std::ifstream in(test_data("test_klip.ogv"), std::ios::binary);
        // The first 1500 bytes of a good clip give a file that begins correctly but breaks off, a
        // different failure from one that was never a video.
        std::string head(1500, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::ofstream(dir / "yarim.ogv", std::ios::binary) << head;
    }
    motor::ConsoleCapture capture;
    for (std::string path :
         {test_data("yok.ogv"), dir / "metin.ogv", dir / "yarim.ogv", test_data("test_muzik.mp3")}) {
        // Each path gets a new stream, so no state from an earlier attempt can influence the
        // result. A refused file must leave the stream closed, with an empty frame and a clock
        // that does nothing.
        motor::VideoStream v;
        EXPECT_FALSE(v.open(path)) << path;
        EXPECT_FALSE(v.is_open());
        EXPECT_TRUE(v.frame().empty());
        EXPECT_FALSE(v.advance(1.0));
        EXPECT_TRUE(capture.contains("Video açılamadı: " + path)) << path;
    }
    motor::VideoPlayer p;
    EXPECT_FALSE(p.open(test_data("yok.ogv")));
    // Without an open clip, play() has no effect, so callers need not check the result of open()
    // before calling it.
    p.play();
    EXPECT_FALSE(p.is_playing());
}

TEST(VideoPlayer, SignalsTheEndOnceAndPlaysAgain)
{
    motor::VideoPlayer p;
    int finished = 0;
    // Counts the signal so that both a missing and a repeated one would show.
    p.finished.connect([&] { ++finished; });
    ASSERT_TRUE(p.open(test_data("test_klip.ogv")));
    p.advance(0.5); // not playing yet: the clock stands
    EXPECT_EQ(p.stream().frame_index(), 0);
    p.play();
    EXPECT_TRUE(p.is_playing());
    // The bound of 200 steps, over three seconds for a one-second clip, keeps the test from
    // hanging if the end is never reported.
    for (int i = 0; i < 200 && p.is_playing(); ++i)
        p.advance(1.0 / 60);
    EXPECT_FALSE(p.is_playing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p.stream().frame_index(), 9);
    p.advance(1.0);
    EXPECT_EQ(finished, 1);

    // Playing after the end starts again from the first frame without an explicit rewind.
    p.play();
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(p.stream().frame_index(), 0);
    p.advance(0.35);
    EXPECT_EQ(p.stream().frame_index(), 3);
    // Stopping also returns to the first frame, so it is more than a pause.
    p.stop();
    EXPECT_FALSE(p.is_playing());
    EXPECT_EQ(p.stream().frame_index(), 0);

    p.set_loop(true);
    p.play();
    // 180 steps of 1/60 s are three seconds, or three loops. Looping does not raise the end
    // signal, so the count stays at 1 from the first run.
    for (int i = 0; i < 180; ++i)
        p.advance(1.0 / 60);
    EXPECT_TRUE(p.is_playing());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(p.stream().loops_done(), 3);
}

} // namespace
