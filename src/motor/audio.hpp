// Sound output: the mixer device, music tracks, in-memory PCM effects and a streamed PCM channel.
#pragma once

#include "motor/signal.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace motor {

// Levels in dB: 0 is full volume, -80 and below are silence. The mixer's scale is linear, 0..128.
double db_to_gain(double db);
int db_to_mix_volume(double db);

// Mono signed 16-bit samples, as the game synthesises its effects.
struct PcmBuffer
{
    static constexpr int DEFAULT_RATE = 22050;

    int sample_rate = DEFAULT_RATE;
    std::vector<std::int16_t> samples;

    bool empty() const { return samples.empty(); }
    double duration() const
    {
        return sample_rate > 0 ? static_cast<double>(samples.size()) / sample_rate : 0.0;
    }
};

// Linear-interpolation resampling of mono samples. A pitch above 1 plays faster and higher: the result holds
// round(size * out_rate / (in_rate * pitch)) samples. A pitch that is not positive counts as 1.
std::vector<std::int16_t> resample_linear(std::span<const std::int16_t> in, double in_rate, double out_rate,
                                          double pitch = 1.0);

namespace detail {
// Players register with the device so that update() can hand them finish notices and close() can detach them.
class AudioClient
{
public:
    virtual ~AudioClient() = default;
    virtual void poll() = 0;
    virtual void device_closing() = 0;
};
} // namespace detail

// The one mixer output of the process, opened on first use by any player. When no device can be opened every
// player keeps its state but stays silent; the attempt is not repeated until close().
class AudioDevice
{
public:
    static constexpr int FREQUENCY = 44100;

    // True when sound really plays (the dummy driver counts: it consumes samples in real time).
    static bool open();
    static bool is_open();
    // Device format after opening (0 when silent): frames per second and interleaved channels.
    static int frequency();
    static int channels();
    // Stops every player and closes the device; the next open() tries again (tests switch drivers this way).
    static void close();
    // Hands the audio thread's finish notices to the players' signals. Call once a frame on the main thread.
    static void update();

    static void add_client(detail::AudioClient* c);
    static void remove_client(detail::AudioClient* c);
};

// One music track (MP3, OGG, WAV: whatever SDL_mixer decodes), streamed from its file. The mixer has a single
// music stream, so starting one player's track stops any other's.
class MusicPlayer final : public detail::AudioClient
{
public:
    MusicPlayer();
    ~MusicPlayer() override;
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // False with a Turkish console line for a missing or undecodable file; the player then stays silent.
    // Without a device only the file's presence is checked.
    bool load(const std::string& path);
    void unload();
    bool has_track() const { return has_track_; }
    const std::string& path() const { return path_; }

    void set_loop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }
    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }

    // Starts from the beginning (restarts a running track).
    void play();
    void stop();
    // Silent mode reports a started track as playing until stop(): its length is unknown without a decoder.
    bool is_playing() const;

    // Emitted from update()/poll() when a non-looping track reached its end (not on stop()).
    Signal<> finished;
    void poll() override;

private:
    void device_closing() override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    bool has_track_ = false;
    bool loop_ = true;
    bool playing_ = false;
    double volume_db_ = 0.0;
};

// Plays a PcmBuffer on a mixer channel of its own, at a volume in dB and a pitch scale. Cheap to make: a pool
// of them plays overlapping effects.
class EffectPlayer final : public detail::AudioClient
{
public:
    EffectPlayer();
    ~EffectPlayer() override;
    EffectPlayer(const EffectPlayer&) = delete;
    EffectPlayer& operator=(const EffectPlayer&) = delete;

    void set_buffer(std::shared_ptr<const PcmBuffer> buffer);
    const std::shared_ptr<const PcmBuffer>& buffer() const { return buffer_; }
    void set_volume_db(double db);
    double volume_db() const { return volume_db_; }
    // Applies from the next play(); 1 is the buffer's own speed.
    void set_pitch_scale(double pitch) { pitch_ = pitch; }
    double pitch_scale() const { return pitch_; }

    // Starts the buffer from its beginning, cutting off what this player was playing (without `finished`).
    void play();
    void stop();
    bool is_playing() const;
    // Seconds the current sound lasts at the current pitch.
    double playing_duration() const { return duration_; }

    // Emitted from update()/poll() on the main thread when a sound played to its end (not on stop or
    // restart). Without a device it follows motor::clock(), so silent runs keep their timing.
    Signal<> finished;
    void poll() override;

private:
    void device_closing() override;
    void release_chunk();

    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<const PcmBuffer> buffer_;
    double volume_db_ = 0.0;
    double pitch_ = 1.0;
    double duration_ = 0.0;
    bool playing_ = false;
    std::uint64_t started_usec_ = 0;
};

// Interleaved 16-bit PCM pushed from the main thread and played as it comes (a video's sound track).
// Resampled to the device on the audio thread; what is not pushed in time is played as silence.
class AudioStream final : public detail::AudioClient
{
public:
    AudioStream();
    ~AudioStream() override;
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Sets the source format and starts the channel; false when silent or the format is unusable.
    bool start(int sample_rate, int channels);
    void stop();
    bool is_active() const;
    void set_volume_db(double db);

    // `frames` frames of `channels` interleaved samples each.
    void push(const std::int16_t* samples, std::size_t frames);
    // Seconds of pushed sound not yet played.
    double buffered_seconds() const;

    void poll() override {}

private:
    void device_closing() override;

    struct Impl;
    std::unique_ptr<Impl> impl_;
    double volume_db_ = 0.0;
};

} // namespace motor
