// SDL2_mixer behind the engine's audio types: device, channels, music, effects and streams.
#include "motor/audio.hpp"

#include "motor/clock.hpp"
#include "motor/console.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace motor {

// Plays sound through SDL2_mixer for three kinds of client: music, of which one player at a time
// holds the stream, effects with a channel each, and pushed streams. The first use opens the
// device. The mixer's callbacks only set atomic flags; AudioDevice::update() polls the clients,
// and their finished signals are sent from there. Without a device, music and effects still keep a
// playing state, while streams refuse to start. Before the device closes, each client is told to
// drop its mixer objects. Levels become gains by 10^(dB/20), with silence at -80 dB and below.
double db_to_gain(double db)
{
    if (!(db > -80.0)) // also NaN
        return 0.0;
    return std::pow(10.0, db / 20.0);
}

// The mixer's scale ends at 128. A level of -6 dB has a gain of about 0.501 and gives 64; 0 dB
// gives 128, and anything louder is held there.
int db_to_mix_volume(double db)
{
    double v = std::round(db_to_gain(db) * MIX_MAX_VOLUME);
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(MIX_MAX_VOLUME)));
}

namespace {

// Sane bounds keep a stray pitch from making a huge or an empty sound.
double usable_pitch(double pitch)
{
    // Written as a negated test so that NaN falls in here too, along with zero, negative and
    // infinite values.
    if (!(pitch > 0.0) || !std::isfinite(pitch))
        return 1.0;
    return std::clamp(pitch, 0.05, 20.0);
}

} // namespace

// Converts the rate and applies the pitch in one pass, by linear interpolation between
// neighbouring samples. Empty input or a rate that is not positive gives an empty result;
// otherwise at least one sample comes out.
std::vector<std::int16_t> resample_linear(std::span<const std::int16_t> in, double in_rate, double out_rate,
                                          double pitch)
{
    if (in.empty() || !(in_rate > 0.0) || !(out_rate > 0.0))
        return {};
    pitch = usable_pitch(pitch);
    // Input samples advanced per output sample.
    const double step = in_rate * pitch / out_rate;
    // One second at 22050 Hz for a 44100 Hz device has a step of 0.5 and gives 44100 samples. With
    // pitch 2 the step is 1, and 22050 samples play in half the time.
    const auto n = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(in.size() / step)));
    std::vector<std::int16_t> out(n);
    const std::size_t last = in.size() - 1;
    for (std::size_t i = 0; i < n; ++i) {
        double pos = static_cast<double>(i) * step;
        auto idx = static_cast<std::size_t>(pos);
        // The last sample has no right neighbour to blend with, so it is held. With 4 samples and
        // a step of 0.5, outputs 6 and 7 both repeat sample 3.
        if (idx >= last) {
            out[i] = in[last];
            continue;
        }
        double frac = pos - static_cast<double>(idx);
        // Between two int16 values, so no clamp; floor(v + 0.5) rounds like lround without the library call.
        double v = in[idx] + (in[idx + 1] - in[idx]) * frac;
        out[i] = static_cast<std::int16_t>(std::floor(v + 0.5));
    }
    return out;
}

namespace {

// Also the size of the flag array below, which the audio thread writes to and which therefore must
// not move or grow.
constexpr int MAX_CHANNELS = 256;
constexpr int CHANNEL_STEP = 16;

// Written by SDL_mixer's callbacks (on the audio thread, or on ours inside a halt), read by poll().
std::array<std::atomic<bool>, MAX_CHANNELS> channel_done{};
// One flag is enough, because the mixer has a single music stream.
std::atomic<bool> music_done{false};

void on_channel_done(int channel)
{
    // The release order pairs with the acquire in the players' reads.
    if (channel >= 0 && channel < MAX_CHANNELS)
        channel_done[channel].store(true, std::memory_order_release);
}

void on_music_done()
{
    music_done.store(true, std::memory_order_release);
}

struct Device
{
    // Remembers an attempt, failed ones included, so that a machine without sound is not asked
    // again on every play.
    bool tried = false;
    bool open = false;
    int frequency = 0;
    int channels = 0;
    int allocated = 0;
    // One entry per allocated channel; its size must follow `allocated`.
    std::vector<bool> channel_used;
    // Not owned: players enter in their constructor and leave in their destructor.
    std::vector<detail::AudioClient*> clients;
    // Only compared with `this`, never followed.
    const MusicPlayer* music_owner = nullptr;
};

Device& device()
{
    // Built on first use, so a player constructed during static initialisation already finds it.
    static Device d;
    return d;
}

// Hands out the lowest free channel, adding more when all are taken. The result is -1 without an
// open device or once the limit is reached.
int acquire_channel()
{
    Device& d = device();
    if (!d.open)
        return -1;
    for (int i = 0; i < d.allocated; ++i)
        if (!d.channel_used[i]) {
            d.channel_used[i] = true;
            return i;
        }
    if (d.allocated >= MAX_CHANNELS) {
        console_error("Ses kanalı kalmadı: en çok " + std::to_string(MAX_CHANNELS) +
                      " oynatıcı ses verebilir");
        return -1;
    }
    // The count grows in steps, 16 to 32 and so on up to 256. Channels already handed out keep
    // their numbers, and the new entries start as free.
    int want = std::min(MAX_CHANNELS, d.allocated + CHANNEL_STEP);
    d.allocated = Mix_AllocateChannels(want);
    d.channel_used.resize(d.allocated, false);
    return acquire_channel();
}

void release_channel(int channel)
{
    Device& d = device();
    // A player that never got a channel passes -1, which ends here.
    if (!d.open || channel < 0 || channel >= d.allocated)
        return;
    Mix_HaltChannel(channel);
    // The halt sets this flag through the callback. Left set, it would look like an end of
    // playback to the channel's next holder.
    channel_done[channel].store(false);
    d.channel_used[channel] = false;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Device

namespace {
// Forgets a device that SDL no longer has (an SDL_Quit() elsewhere) so the next open() starts afresh.
void forget_lost_device()
{
    Device& d = device();
    if (!d.open || SDL_WasInit(SDL_INIT_AUDIO))
        return;
    // A copy, so that a client leaving the list during its notice cannot upset the loop. The
    // clients must free their music and chunks before the mixer is closed below.
    std::vector<detail::AudioClient*> clients = d.clients;
    for (detail::AudioClient* c : clients)
        c->device_closing();
    Mix_CloseAudio();
    // No SDL_QuitSubSystem here, unlike in close(): the audio subsystem is already gone. Clearing
    // `tried` is what lets open() try again.
    d.open = d.tried = false;
    d.frequency = d.channels = d.allocated = 0;
    d.channel_used.clear();
    d.music_owner = nullptr;
}
} // namespace

// Can be called before every sound: after the first attempt it only returns the remembered result,
// until close() or the loss of the device clears it.
bool AudioDevice::open()
{
    Device& d = device();
    forget_lost_device();
    if (d.tried)
        return d.open;
    d.tried = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        console_line(std::string("Ses aygıtı başlatılamadı, ses kapalı: ") + SDL_GetError());
        return false;
    }
    // A missing decoder does not stop the opening, since effects and streams use raw samples and
    // need none.
    int decoders = Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (!(decoders & MIX_INIT_MP3))
        console_line("Uyarı: MP3 çözücü yüklenemedi, MP3 müzikler çalmayacak");
    if (Mix_OpenAudio(FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        console_line(std::string("Ses aygıtı açılamadı, ses kapalı: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    // The device may run at another rate or channel count than asked for, so the real values are
    // read back; effects and streams convert to these.
    Mix_QuerySpec(&d.frequency, &format, &d.channels);
    if (format != AUDIO_S16SYS || d.channels < 1 || d.frequency <= 0) {
        // Mix_OpenAudio lets only the rate and channel count change, so this is a broken driver.
        console_line("Ses aygıtı beklenmeyen biçimde açıldı, ses kapalı");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        d.frequency = d.channels = 0;
        return false;
    }
    // Cleared before the callbacks are installed, so that no notice from an earlier device is
    // taken for a new one.
    for (auto& f : channel_done)
        f.store(false);
    music_done.store(false);
    d.allocated = Mix_AllocateChannels(CHANNEL_STEP);
    d.channel_used.assign(d.allocated, false);
    Mix_ChannelFinished(on_channel_done);
    Mix_HookMusicFinished(on_music_done);
    // Set last, once channels and callbacks are in place; until then acquire_channel() refuses.
    d.open = true;
    return true;
}

bool AudioDevice::is_open()
{
    return device().open;
}
int AudioDevice::frequency()
{
    return device().frequency;
}
int AudioDevice::channels()
{
    return device().channels;
}

void AudioDevice::close()
{
    Device& d = device();
    if (d.open) {
        // Clients are told while the device is still open, because they free mixer objects in
        // their handlers.
        std::vector<detail::AudioClient*> clients = d.clients;
        for (detail::AudioClient* c : clients)
            c->device_closing();
        // The callbacks go before the halts, which would otherwise report every stopped channel as
        // finished.
        Mix_HookMusicFinished(nullptr);
        Mix_ChannelFinished(nullptr);
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d.open = false;
    // Reset even if nothing was open, so that close() after a failed attempt allows another one.
    d.tried = false;
    d.frequency = d.channels = d.allocated = 0;
    d.channel_used.clear();
    d.music_owner = nullptr;
}

void AudioDevice::update()
{
    // A finished handler may destroy players, this one or others: walk a copy and skip the departed.
    std::vector<detail::AudioClient*> snapshot = device().clients;
    // If one client's handler destroys another, the search fails and the stale pointer is never
    // followed. Clients added by a handler wait for the next update.
    for (detail::AudioClient* c : snapshot) {
        const auto& live = device().clients;
        if (std::find(live.begin(), live.end(), c) != live.end())
            c->poll();
    }
}

void AudioDevice::add_client(detail::AudioClient* c)
{
    device().clients.push_back(c);
}

void AudioDevice::remove_client(detail::AudioClient* c)
{
    std::erase(device().clients, c);
}

// ---------------------------------------------------------------------------------------------------------------
// Music

struct MusicPlayer::Impl
{
    Mix_Music* music = nullptr;
};

MusicPlayer::MusicPlayer() : impl_(std::make_unique<Impl>())
{
    AudioDevice::add_client(this);
}

MusicPlayer::~MusicPlayer()
{
    unload();
    AudioDevice::remove_client(this);
}

bool MusicPlayer::load(const std::string& path)
{
    unload();
    path_ = path;
    // Checked before the device is opened, so a missing file is reported even on a machine without
    // sound.
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
        std::fclose(f);
    else {
        console_error("Müzik dosyası bulunamadı: " + path);
        return false;
    }
    if (AudioDevice::open()) {
        impl_->music = Mix_LoadMUS(path.c_str());
        if (!impl_->music) {
            console_error("Müzik yüklenemedi: " + path + " (" + Mix_GetError() + ")");
            return false;
        }
    }
    // Reached without a device too: the track counts as loaded, and play() loads it if a device is
    // there by then.
    has_track_ = true;
    return true;
}

void MusicPlayer::unload()
{
    // The track must not be playing when it is freed, and stopping also gives up the music stream.
    stop();
    if (impl_->music) {
        Mix_FreeMusic(impl_->music);
        impl_->music = nullptr;
    }
    has_track_ = false;
}

void MusicPlayer::set_volume_db(double db)
{
    volume_db_ = db;
    // The mixer has one music volume for all, so only the player that holds the stream may set it.
    // The others keep their value until play().
    if (device().open && device().music_owner == this)
        Mix_VolumeMusic(db_to_mix_volume(db));
}

void MusicPlayer::play()
{
    if (!has_track_)
        return;
    Device& d = device();
    if (AudioDevice::open()) {
        if (!impl_->music) // the device was closed and opened again since load()
            impl_->music = Mix_LoadMUS(path_.c_str());
        if (!impl_->music) {
            console_error("Müzik yüklenemedi: " + path_ + " (" + Mix_GetError() + ")");
            return;
        }
        // The halt reports the old track as finished; that notice belongs to no one now.
        Mix_HaltMusic();
        music_done.store(false);
        // The volume still in force may be that of the previous holder.
        Mix_VolumeMusic(db_to_mix_volume(volume_db_));
        if (Mix_PlayMusic(impl_->music, loop_ ? -1 : 1) != 0) {
            console_error("Müzik çalınamadı: " + path_ + " (" + Mix_GetError() + ")");
            playing_ = false;
            return;
        }
    }
    // Taken without a device as well. The previous holder sees the change in its next poll() and
    // stops playing without a finished signal.
    d.music_owner = this;
    playing_ = true;
}

void MusicPlayer::stop()
{
    Device& d = device();
    // Only the holder halts the stream; a player that has lost it must not silence its successor.
    if (d.music_owner == this) {
        if (d.open) {
            Mix_HaltMusic();
            music_done.store(false);
        }
        d.music_owner = nullptr;
    }
    playing_ = false;
}

bool MusicPlayer::is_playing() const
{
    const Device& d = device();
    if (!playing_ || d.music_owner != this)
        return false;
    // Without a device a track has no end, looped or not: it counts as playing until it is stopped
    // or another player takes over.
    return !d.open || !music_done.load(std::memory_order_acquire);
}

void MusicPlayer::poll()
{
    Device& d = device();
    if (!playing_)
        return;
    if (d.music_owner != this) { // another player took the music stream
        playing_ = false;
        return;
    }
    // The exchange takes the notice away as it reads it, so one end is announced once.
    if (d.open && music_done.exchange(false, std::memory_order_acq_rel)) {
        playing_ = false;
        // State is settled before the signal, so a handler may start this player again without
        // having that undone here.
        d.music_owner = nullptr;
        finished.emit();
    }
}

void MusicPlayer::device_closing()
{
    // The path and the loaded mark stay, which is how play() can load the track again on a new
    // device.
    if (impl_->music) {
        Mix_FreeMusic(impl_->music);
        impl_->music = nullptr;
    }
    playing_ = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Effects

struct EffectPlayer::Impl
{
    // Taken at the first play and kept for later ones; -1 means none.
    int channel = -1;
    // Tells whether the current sound runs on the mixer or is only timed by the clock.
    bool on_device = false;
    Mix_Chunk* chunk = nullptr;
    std::vector<std::int16_t> data; // device format; the chunk points into it
};

EffectPlayer::EffectPlayer() : impl_(std::make_unique<Impl>())
{
    AudioDevice::add_client(this);
}

EffectPlayer::~EffectPlayer()
{
    stop();
    release_chunk();
    // Comes after the chunk is gone, because from here on another player may be given the channel.
    release_channel(impl_->channel);
    AudioDevice::remove_client(this);
}

void EffectPlayer::set_buffer(std::shared_ptr<const PcmBuffer> buffer)
{
    // Takes effect at the next play(); a running sound uses its own converted copy.
    buffer_ = std::move(buffer);
}

void EffectPlayer::set_volume_db(double db)
{
    volume_db_ = db;
    if (impl_->on_device && impl_->channel >= 0)
        Mix_Volume(impl_->channel, db_to_mix_volume(db));
}

void EffectPlayer::release_chunk()
{
    if (impl_->chunk) {
        // Frees the header only (QuickLoad chunks do not own their samples) after halting its channel.
        Mix_FreeChunk(impl_->chunk);
        impl_->chunk = nullptr;
    }
    // Only after the chunk is freed, as it points into this data.
    impl_->data.clear();
}

void EffectPlayer::play()
{
    // A player has one voice, so a new play() cuts off the sound still running.
    stop();
    if (!buffer_ || buffer_->empty() || buffer_->sample_rate <= 0)
        return;
    const double pitch = usable_pitch(pitch_);
    // A sound of 2 seconds at pitch 2 lasts 1 second. This value times the sound when there is no
    // device or no free channel.
    duration_ = buffer_->duration() / pitch;

    impl_->on_device = false;
    if (AudioDevice::open()) {
        if (impl_->channel < 0)
            impl_->channel = acquire_channel();
        if (impl_->channel >= 0) {
            // The old chunk has to go before `data` is refilled, since the resize can move the
            // samples it points to.
            release_chunk();
            const int rate = AudioDevice::frequency();
            const int chans = AudioDevice::channels();
            // The pitch is worked into the samples here, so a later change is heard only from the
            // next play().
            std::vector<std::int16_t> mono =
                resample_linear(buffer_->samples, buffer_->sample_rate, rate, pitch);
            duration_ = static_cast<double>(mono.size()) / rate;
            impl_->data.resize(mono.size() * chans);
            // Copies each mono sample to all device channels: on stereo, a, b becomes a, a, b, b.
            for (std::size_t i = 0; i < mono.size(); ++i)
                std::fill_n(impl_->data.begin() + static_cast<std::ptrdiff_t>(i * chans), chans, mono[i]);
            impl_->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(impl_->data.data()),
                                             static_cast<Uint32>(impl_->data.size() * sizeof(std::int16_t)));
            if (!impl_->chunk) {
                console_error(std::string("Ses efekti hazırlanamadı: ") + Mix_GetError());
                return;
            }
            Mix_Volume(impl_->channel, db_to_mix_volume(volume_db_));
            // Cleared before the start, not after it: a very short sound could end in between, and
            // its notice would be lost.
            channel_done[impl_->channel].store(false);
            if (Mix_PlayChannel(impl_->channel, impl_->chunk, 0) < 0) {
                console_error(std::string("Ses efekti çalınamadı: ") + Mix_GetError());
                return;
            }
            impl_->on_device = true;
        }
    }
    // Also reached when nothing went to the mixer; such a sound is silent but still finishes on
    // time.
    started_usec_ = clock().ticks_usec();
    playing_ = true;
}

void EffectPlayer::stop()
{
    if (impl_->on_device && impl_->channel >= 0) {
        Mix_HaltChannel(impl_->channel);
        // The halt's own finish notice is not an end of playback.
        channel_done[impl_->channel].store(false);
    }
    playing_ = false;
}

bool EffectPlayer::is_playing() const
{
    if (!playing_)
        return false;
    // Only read here; poll() is the one to consume the flag, so asking does not swallow the
    // finished signal.
    if (impl_->on_device)
        return !channel_done[impl_->channel].load(std::memory_order_acquire);
    return static_cast<double>(clock().ticks_usec() - started_usec_) < duration_ * 1e6;
}

void EffectPlayer::poll()
{
    if (!playing_)
        return;
    bool done = impl_->on_device
                    ? channel_done[impl_->channel].exchange(false, std::memory_order_acq_rel)
                    : static_cast<double>(clock().ticks_usec() - started_usec_) >= duration_ * 1e6;
    if (done) {
        playing_ = false;
        finished.emit(); // may destroy this player: nothing after this line
    }
}

void EffectPlayer::device_closing()
{
    // A sound on the device ends here without a finished signal, while one timed by the clock runs
    // on to its end.
    if (impl_->on_device)
        playing_ = false;
    release_chunk();
    impl_->channel = -1;
    impl_->on_device = false;
}

// ---------------------------------------------------------------------------------------------------------------
// Streams

namespace {

// Shared with the audio thread under its mutex.
struct StreamShared
{
    std::mutex mutex;
    int src_rate = 0;
    int src_channels = 0;
    int dev_channels = 0;
    double step = 1.0; // source frames per device frame
    double pos = 0.0;  // fraction of the way from ring frame 0 to frame 1
    std::vector<std::int16_t> ring;
    std::size_t head = 0; // first unplayed sample in `ring`

    // Counts whole unplayed frames: 10 samples with head at 4 in stereo leave 3. It divides by
    // src_channels, so start() must have set that first.
    std::size_t frames() const { return (ring.size() - head) / static_cast<std::size_t>(src_channels); }
    std::int16_t at(std::size_t frame, int ch) const
    {
        return ring[head + frame * static_cast<std::size_t>(src_channels) + static_cast<std::size_t>(ch)];
    }
};

// Maps source channels to device channels. Mono goes to all; a mono device gets the mean of the
// first two; otherwise device channels past the source's last repeat it, so stereo on six channels
// puts source channel 1 on channels 1 to 5.
double source_sample(const StreamShared& s, std::size_t frame, int dev_ch)
{
    if (s.src_channels == 1)
        return s.at(frame, 0);
    if (s.dev_channels == 1)
        return (static_cast<double>(s.at(frame, 0)) + s.at(frame, 1)) * 0.5;
    return s.at(frame, std::min(dev_ch, s.src_channels - 1));
}

// Runs on the audio thread for each block of the channel and writes the queued sound over the
// silent chunk, converting rate and channels on the way.
void stream_effect(int, void* stream, int len, void* udata)
{
    auto* s = static_cast<StreamShared*>(udata);
    auto* out = static_cast<std::int16_t*>(stream);
    const int dev_ch = s->dev_channels;
    // A block of 4096 bytes in stereo is 1024 frames.
    const std::size_t out_frames = static_cast<std::size_t>(len) / sizeof(std::int16_t) / dev_ch;
    std::lock_guard lock(s->mutex);
    for (std::size_t f = 0; f < out_frames; ++f) {
        std::int16_t* o = out + f * dev_ch;
        // Two frames are needed to blend between, so the last pushed frame waits for the next
        // push.
        if (s->frames() < 2) { // underrun: silence until more is pushed
            std::fill_n(o, dev_ch, std::int16_t{0});
            continue;
        }
        for (int c = 0; c < dev_ch; ++c) {
            double a = source_sample(*s, 0, c);
            double b = source_sample(*s, 1, c);
            o[c] = static_cast<std::int16_t>(std::lround(a + (b - a) * s->pos));
        }
        s->pos += s->step;
        // Moves on by whole source frames and keeps the fraction. From 22050 to 44100 Hz the step
        // is 0.5, so each source frame serves two device frames.
        while (s->pos >= 1.0 && s->frames() >= 2) {
            s->pos -= 1.0;
            s->head += static_cast<std::size_t>(s->src_channels);
        }
    }
    // Drop played samples now and then rather than shifting on every frame.
    if (s->head > 65536 && s->head * 2 > s->ring.size()) {
        // Played samples are more than half the buffer here, so fewer are moved than dropped, and
        // the cost stays small.
        s->ring.erase(s->ring.begin(), s->ring.begin() + static_cast<std::ptrdiff_t>(s->head));
        s->head = 0;
    }
}

} // namespace

struct AudioStream::Impl
{
    int channel = -1;
    bool active = false;
    Mix_Chunk* silence_chunk = nullptr;
    // The chunk only points at these samples, so they must live and stay in place as long as it
    // does.
    std::vector<std::int16_t> silence;
    // The mixer holds this address while the effect is registered, so the channel must be halted
    // before Impl goes.
    StreamShared shared;
};

AudioStream::AudioStream() : impl_(std::make_unique<Impl>())
{
    AudioDevice::add_client(this);
}

AudioStream::~AudioStream()
{
    stop();
    release_channel(impl_->channel);
    AudioDevice::remove_client(this);
}

bool AudioStream::start(int sample_rate, int channels)
{
    // Starting again drops whatever was still queued.
    stop();
    if (sample_rate <= 0 || channels < 1 || channels > 8 || !AudioDevice::open())
        return false;
    if (impl_->channel < 0)
        impl_->channel = acquire_channel();
    if (impl_->channel < 0)
        return false;
    {
        std::lock_guard lock(impl_->shared.mutex);
        StreamShared& s = impl_->shared;
        s.src_rate = sample_rate;
        s.src_channels = channels;
        s.dev_channels = AudioDevice::channels();
        // A 22050 Hz source on a 44100 Hz device advances 0.5 source frames per device frame.
        s.step = static_cast<double>(sample_rate) / AudioDevice::frequency();
        s.pos = 0.0;
        s.ring.clear();
        s.head = 0;
    }
    // A looping silent chunk keeps the channel running; the effect overwrites what it mixes.
    impl_->silence.assign(static_cast<std::size_t>(1024 * AudioDevice::channels()), 0);
    impl_->silence_chunk =
        Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(impl_->silence.data()),
                          static_cast<Uint32>(impl_->silence.size() * sizeof(std::int16_t)));
    if (!impl_->silence_chunk)
        return false;
    Mix_Volume(impl_->channel, db_to_mix_volume(volume_db_));
    // Effects are dropped when a channel stops, so register after starting it.
    if (Mix_PlayChannel(impl_->channel, impl_->silence_chunk, -1) < 0 ||
        !Mix_RegisterEffect(impl_->channel, stream_effect, nullptr, &impl_->shared)) {
        console_error(std::string("Ses akışı başlatılamadı: ") + Mix_GetError());
        // Halts the channel, which may already be running without its effect, and frees the chunk.
        stop();
        return false;
    }
    impl_->active = true;
    return true;
}

void AudioStream::stop()
{
    // The channel itself is kept for the next start(); only the destructor gives it back.
    if (impl_->channel >= 0 && device().open) {
        Mix_HaltChannel(impl_->channel); // also unregisters the effect
        channel_done[impl_->channel].store(false);
    }
    if (impl_->silence_chunk) {
        Mix_FreeChunk(impl_->silence_chunk);
        impl_->silence_chunk = nullptr;
    }
    impl_->active = false;
    // Taken only after the halt. The audio thread waits for this mutex while holding the mixer's
    // own lock, which the halt needs, so halting with the mutex held could lock both up.
    std::lock_guard lock(impl_->shared.mutex);
    impl_->shared.ring.clear();
    impl_->shared.head = 0;
}

bool AudioStream::is_active() const
{
    return impl_->active;
}

void AudioStream::set_volume_db(double db)
{
    volume_db_ = db;
    if (impl_->active)
        Mix_Volume(impl_->channel, db_to_mix_volume(db));
}

void AudioStream::push(const std::int16_t* samples, std::size_t frames)
{
    // Samples pushed before start() or after stop() are dropped.
    if (!impl_->active || !samples || frames == 0)
        return;
    StreamShared& s = impl_->shared;
    std::lock_guard lock(s.mutex);
    // `frames` counts one sample per source channel, interleaved: 100 stereo frames are 200
    // values. They are copied, so the caller may reuse its buffer at once.
    s.ring.insert(s.ring.end(), samples, samples + frames * static_cast<std::size_t>(s.src_channels));
}

double AudioStream::buffered_seconds() const
{
    if (!impl_->active)
        return 0.0;
    StreamShared& s = impl_->shared;
    std::lock_guard lock(s.mutex);
    // Measured at the source rate: 11025 frames at 22050 Hz are 0.5 seconds. Callers can use this
    // to judge how much to push.
    return static_cast<double>(s.frames()) / s.src_rate;
}

void AudioStream::device_closing()
{
    // Freeing the chunk stops the channel playing it, so the effect no longer runs. The queue is
    // left as it is, since start() empties it.
    if (impl_->silence_chunk) {
        Mix_FreeChunk(impl_->silence_chunk);
        impl_->silence_chunk = nullptr;
    }
    impl_->active = false;
    // The number belonged to the closing device; the next start() asks for a new one.
    impl_->channel = -1;
}

} // namespace motor
