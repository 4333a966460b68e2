// Ogg Theora and Vorbis decoding through libogg, libtheora and libvorbis, and the video player.
#include "motor/video.hpp"

#include "motor/audio.hpp"
#include "motor/console.hpp"

#include <ogg/ogg.h>
#include <theora/theoradec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace motor {

namespace {

inline std::uint8_t clamp_byte(int v)
{
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Fixed point in 1/256: 298 = 255/219 (the luma range), the rest the BT.601 chroma weights.
inline void put_pixel(std::uint8_t* o, int luma, int r_add, int g_add, int b_add)
{
    // Fixed-point BT.601 with 128 added so the shift by 8 rounds instead of truncating. Luma 16
    // gives 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255. Traced for Y 81, Cb 90, Cr 240: c =
    // 19498, red (19498 + 45808) >> 8 = 255, green 2 >> 8 = 0, blue -110 >> 8 = -1, which the
    // clamp lifts to 0.
    const int c = 298 * (luma - 16) + 128;
    o[0] = clamp_byte((c + r_add) >> 8);
    o[1] = clamp_byte((c + g_add) >> 8);
    o[2] = clamp_byte((c + b_add) >> 8);
    o[3] = 255;
}

} // namespace

void ycbcr_to_rgba(const YCbCrPlanes& p, int x0, int y0, Image& out)
{
    const int sx = p.chroma_shift_x;
    const int sy = p.chroma_shift_y;
    for (int y = 0; y < out.height; ++y) {
        // Rows and columns are absolute positions in the coded frame, so the chroma lookup stays
        // right for a cropped picture: with y0 = 2 and y = 1 in 4:2:0, luma row 3 uses chroma row
        // 1. Nothing is bounds-checked here; the caller must keep the rectangle inside the planes.
        const int ly = y0 + y;
        const std::uint8_t* yrow = p.data[0] + static_cast<std::ptrdiff_t>(ly) * p.stride[0];
        const std::uint8_t* cbrow = p.data[1] + static_cast<std::ptrdiff_t>(ly >> sy) * p.stride[1];
        const std::uint8_t* crrow = p.data[2] + static_cast<std::ptrdiff_t>(ly >> sy) * p.stride[2];
        std::uint8_t* o = out.pixel(0, y);
        int x = 0;
        // Pairs line up with chroma columns only from an even x0. From x0 = 3, luma 3 and 4 would
        // belong to chroma columns 1 and 2.
        if (sx == 1 && (x0 & 1) == 0) {
            // Two luma samples share one chroma pair: weigh the chroma once.
            for (; x + 1 < out.width; x += 2, o += 8) {
                const int cx = (x0 + x) >> 1;
                const int d = cbrow[cx] - 128;
                const int e = crrow[cx] - 128;
                const int r_add = 409 * e, g_add = -100 * d - 208 * e, b_add = 516 * d;
                put_pixel(o, yrow[x0 + x], r_add, g_add, b_add);
                put_pixel(o + 4, yrow[x0 + x + 1], r_add, g_add, b_add);
            }
        }
        // Takes what the paired loop leaves: the last column of an odd width, or the whole row for
        // 4:4:4 and for an odd x0.
        for (; x < out.width; ++x, o += 4) {
            const int lx = x0 + x;
            const int d = cbrow[lx >> sx] - 128;
            const int e = crrow[lx >> sx] - 128;
            put_pixel(o, yrow[lx], 409 * e, -100 * d - 208 * e, 516 * d);
        }
    }
}

namespace {
constexpr std::size_t READ_CHUNK = 8192;
// Sound the picture has passed by more than this is dropped when nobody takes it.
constexpr double STALE_AUDIO_SECONDS = 0.5;
// Frame times are sums of deltas; a frame due within this much counts as due.
constexpr double TIME_EPSILON = 1e-6;
} // namespace

// Owns the file and all the codec state of one pass. A page goes from the file through sync to the
// packet queue of its stream; Theora packets wait there until a frame is due, Vorbis packets are
// decoded at once into the audio buffer. Looping and rewinding build a new Impl rather than seek
// in this one.
struct VideoStream::Impl
{
    std::FILE* file = nullptr;
    bool eof = false;
    ogg_sync_state sync{};

    bool has_video = false;
    ogg_stream_state vstream{};
    th_info tinfo{};
    th_comment tcomment{};
    th_setup_info* tsetup = nullptr;
    th_dec_ctx* dec = nullptr;
    int theora_headers = 0;
    // Set by a newly decoded picture and cleared by convert_frame(), so several frames decoded in
    // one step cost one RGBA conversion.
    bool picture_changed = false;

    bool has_audio = false;
    ogg_stream_state astream{};
    vorbis_info vinfo{};
    vorbis_comment vcomment{};
    vorbis_dsp_state vdsp{};
    vorbis_block vblock{};
    // True once vdsp and vblock are initialised, whereas has_audio only says that a Vorbis stream
    // was found. Decoding and cleanup of those two depend on this flag.
    bool vorbis_ready = false;
    int vorbis_headers = 0;
    std::vector<std::int16_t> audio; // interleaved, from audio_start on
    std::int64_t audio_start = 0;    // frame index of audio[0]

    Impl()
    {
        ogg_sync_init(&sync);
        th_info_init(&tinfo);
        th_comment_init(&tcomment);
        vorbis_info_init(&vinfo);
        vorbis_comment_init(&vcomment);
    }
    ~Impl()
    {
        // Handles a half-built object too, since each failed open ends here. The stream states are
        // cleared only if their flag says they were taken over, and the Vorbis block and dsp state
        // go before the vorbis_info they refer to.
        if (dec)
            th_decode_free(dec);
        if (tsetup)
            th_setup_free(tsetup);
        th_comment_clear(&tcomment);
        th_info_clear(&tinfo);
        if (has_video)
            ogg_stream_clear(&vstream);
        if (vorbis_ready) {
            vorbis_block_clear(&vblock);
            vorbis_dsp_clear(&vdsp);
        }
        vorbis_comment_clear(&vcomment);
        vorbis_info_clear(&vinfo);
        if (has_audio)
            ogg_stream_clear(&astream);
        ogg_sync_clear(&sync);
        if (file)
            std::fclose(file);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    int channels() const { return vinfo.channels; }
    // One past the last decoded frame, in the same count as audio_start. Needs a parsed Vorbis
    // header: before it the channel count is 0 and this would divide by zero.
    std::int64_t audio_end() const
    {
        return audio_start + static_cast<std::int64_t>(audio.size() / static_cast<std::size_t>(channels()));
    }

    // Gives the next page of any stream, reading more of the file when sync holds no complete one.
    // The page points into sync's buffer, so it must be routed before the next call. False means
    // the file is used up.
    bool read_page(ogg_page& page)
    {
        for (;;) {
            int r = ogg_sync_pageout(&sync, &page);
            if (r == 1)
                return true;
            if (r < 0)
                continue; // skipped garbage; look for the next page
            if (eof)
                return false;
            char* buf = ogg_sync_buffer(&sync, READ_CHUNK);
            std::size_t n = std::fread(buf, 1, READ_CHUNK, file);
            ogg_sync_wrote(&sync, static_cast<long>(n));
            // A read error ends the file the same way as its real end: zero bytes.
            if (n == 0)
                eof = true;
        }
    }

    // Pages of other streams (a second video, subtitles) are skipped.
    void route_page(ogg_page& page)
    {
        int serial = ogg_page_serialno(&page);
        if (has_video && serial == vstream.serialno)
            ogg_stream_pagein(&vstream, &page);
        else if (has_audio && serial == astream.serialno) {
            ogg_stream_pagein(&astream, &page);
            // Until the decoder is set up, the packets just queue in astream; open_internal()
            // drains them afterwards.
            if (vorbis_ready)
                decode_audio();
        }
    }

    void decode_audio()
    {
        ogg_packet op;
        for (;;) {
            int r = ogg_stream_packetout(&astream, &op);
            if (r == 0)
                return;
            if (r < 0)
                continue; // a gap in the data
            if (vorbis_synthesis(&vblock, &op) == 0)
                vorbis_synthesis_blockin(&vdsp, &vblock);
            float** pcm = nullptr;
            int frames;
            // The first packet only primes the decoder and yields no samples.
            // vorbis_synthesis_read() must report the frames taken, or this loop would get the
            // same ones again.
            while ((frames = vorbis_synthesis_pcmout(&vdsp, &pcm)) > 0) {
                const int ch = channels();
                std::size_t at = audio.size();
                audio.resize(at + static_cast<std::size_t>(frames) * ch);
                for (int f = 0; f < frames; ++f)
                    for (int c = 0; c < ch; ++c) {
                        // Decoded peaks can exceed full scale; clamping first keeps the product
                        // within 16 bits. 1.0 becomes 32767 and 0.5 becomes 16384.
                        float v = std::clamp(pcm[c][f], -1.0f, 1.0f);
                        audio[at++] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
                    }
                vorbis_synthesis_read(&vdsp, frames);
            }
        }
    }

    void drop_audio_before(std::int64_t frame)
    {
        if (!vorbis_ready || frame <= audio_start)
            return;
        // Stops at the decoded end, so audio_start never moves past sound that has not been
        // decoded yet. Whole frames are erased, which keeps the channels in step.
        std::int64_t n = std::min(frame, audio_end()) - audio_start;
        audio.erase(audio.begin(), audio.begin() + static_cast<std::ptrdiff_t>(n * channels()));
        audio_start += n;
    }
};

VideoStream::VideoStream() = default;
VideoStream::~VideoStream() = default;

bool VideoStream::open(const std::string& path)
{
    loops_done_ = 0;
    return open_internal(path);
}

// Keeps path_, loop_ and loops_done_: rewinding and looping go through here and still need them.
void VideoStream::close()
{
    impl_.reset();
    frame_ = Image{};
    finished_ = false;
    time_ = 0.0;
    shown_index_ = -1;
}

bool VideoStream::is_open() const
{
    return impl_ != nullptr;
}
int VideoStream::width() const
{
    return impl_ ? static_cast<int>(impl_->tinfo.pic_width) : 0;
}
int VideoStream::height() const
{
    return impl_ ? static_cast<int>(impl_->tinfo.pic_height) : 0;
}

double VideoStream::fps() const
{
    // While a file is open the result is never zero, so advance() can divide by it.
    if (!impl_ || impl_->tinfo.fps_numerator == 0 || impl_->tinfo.fps_denominator == 0)
        return impl_ ? 25.0 : 0.0; // an undefined rate: a common one
    return static_cast<double>(impl_->tinfo.fps_numerator) / impl_->tinfo.fps_denominator;
}

bool VideoStream::has_audio() const
{
    return impl_ && impl_->vorbis_ready;
}
int VideoStream::audio_rate() const
{
    return has_audio() ? static_cast<int>(impl_->vinfo.rate) : 0;
}
int VideoStream::audio_channels() const
{
    return has_audio() ? impl_->vinfo.channels : 0;
}

// Shared by open(), rewind() and the loop in advance(). Everything is built in a local Impl, which
// frees itself on an early return; impl_ is set only after the headers and decoders are ready.
bool VideoStream::open_internal(const std::string& path)
{
    // Texture caches compare revisions: keep counting across reopening (loops, rewinds).
    const std::uint64_t revision = frame_.revision;
    close();
    path_ = path;
    auto m = std::make_unique<Impl>();
    auto fail = [&](const std::string& why) {
        console_error("Video açılamadı: " + path + " (" + why + ")");
        return false;
    };

    m->file = std::fopen(path.c_str(), "rb");
    if (!m->file)
        return fail("dosya bulunamadı");

    // The first pages start the logical streams; take the first Theora and the first Vorbis one.
    ogg_page page;
    ogg_packet op;
    for (;;) {
        if (!m->read_page(page))
            return fail(m->has_video || m->has_audio ? "başlıklar eksik" : "Ogg akışı bulunamadı");
        // Ogg puts the starting pages of all streams first, so the first other page ends the
        // search. It already carries headers or data and has to be routed, not discarded.
        if (!ogg_page_bos(&page)) {
            m->route_page(page);
            break;
        }
        ogg_stream_state probe;
        ogg_stream_init(&probe, ogg_page_serialno(&page));
        ogg_stream_pagein(&probe, &page);
        if (ogg_stream_packetout(&probe, &op) == 1) {
            if (!m->has_video && th_decode_headerin(&m->tinfo, &m->tcomment, &m->tsetup, &op) > 0) {
                // From here vstream owns the buffers, so the `continue` must skip the
                // ogg_stream_clear() below, which would free them.
                std::memcpy(&m->vstream, &probe, sizeof probe); // takes over the stream's buffers
                m->has_video = true;
                m->theora_headers = 1;
                continue;
            }
            if (!m->has_audio && vorbis_synthesis_headerin(&m->vinfo, &m->vcomment, &op) == 0) {
                std::memcpy(&m->astream, &probe, sizeof probe);
                m->has_audio = true;
                m->vorbis_headers = 1;
                continue;
            }
        }
        ogg_stream_clear(&probe);
    }
    if (!m->has_video)
        return fail("Theora görüntü akışı yok");

    // Each codec has three header packets; they may share pages with each other and with data.
    while (m->theora_headers < 3 || (m->has_audio && m->vorbis_headers < 3)) {
        // Stops at exactly three headers, leaving any data packet on the same page queued for
        // decode_next_frame().
        while (m->theora_headers < 3) {
            int r = ogg_stream_packetout(&m->vstream, &op);
            if (r == 0)
                break;
            if (r < 0 || th_decode_headerin(&m->tinfo, &m->tcomment, &m->tsetup, &op) <= 0)
                return fail("Theora başlığı bozuk");
            ++m->theora_headers;
        }
        while (m->has_audio && m->vorbis_headers < 3) {
            int r = ogg_stream_packetout(&m->astream, &op);
            if (r == 0)
                break;
            if (r < 0 || vorbis_synthesis_headerin(&m->vinfo, &m->vcomment, &op) != 0)
                return fail("Vorbis başlığı bozuk");
            ++m->vorbis_headers;
        }
        if (m->theora_headers < 3 || (m->has_audio && m->vorbis_headers < 3)) {
            if (!m->read_page(page))
                return fail("başlıklar eksik");
            m->route_page(page);
        }
    }

    const th_info& ti = m->tinfo;
    // The picture is a window in the larger coded frame. ycbcr_to_rgba() trusts these numbers when
    // it indexes the planes.
    if (ti.pic_width == 0 || ti.pic_height == 0 || ti.pic_x + ti.pic_width > ti.frame_width ||
        ti.pic_y + ti.pic_height > ti.frame_height)
        return fail("görüntü boyutu geçersiz");
    if (ti.pixel_fmt != TH_PF_420 && ti.pixel_fmt != TH_PF_422 && ti.pixel_fmt != TH_PF_444)
        return fail("piksel biçimi desteklenmiyor");
    m->dec = th_decode_alloc(&m->tinfo, m->tsetup);
    th_setup_free(m->tsetup);
    // The decoder no longer needs the setup data; the null keeps the destructor from freeing it
    // twice.
    m->tsetup = nullptr;
    if (!m->dec)
        return fail("Theora çözücü kurulamadı");

    if (m->has_audio) {
        if (vorbis_synthesis_init(&m->vdsp, &m->vinfo) == 0) {
            vorbis_block_init(&m->vdsp, &m->vblock);
            m->vorbis_ready = true;
            m->decode_audio(); // data packets that came with the header pages
        } else {
            console_line("Video sesi çözülemiyor, sessiz oynatılacak: " + path);
        }
    }

    // width(), height() and decode_next_frame() all work through impl_, so it has to be in place
    // first.
    impl_ = std::move(m);
    frame_ = Image(width(), height());
    frame_.revision = revision;
    if (!decode_next_frame()) {
        impl_.reset();
        frame_ = Image{};
        return fail("hiç kare yok");
    }
    shown_index_ = 0;
    time_ = 0.0;
    finished_ = false;
    convert_frame();
    return true;
}

// Decodes one frame, reading pages as needed; sound pages met on the way are routed and decoded
// too. A repeated picture also counts as a frame and returns true, but leaves picture_changed
// alone. False means the file has no more frames.
bool VideoStream::decode_next_frame()
{
    Impl& m = *impl_;
    ogg_packet op;
    for (;;) {
        int r = ogg_stream_packetout(&m.vstream, &op);
        if (r > 0) {
            ogg_int64_t granule = -1;
            int rc = th_decode_packetin(m.dec, &op, &granule);
            if (rc == 0) {
                m.picture_changed = true;
                return true;
            }
            if (rc == TH_DUPFRAME) // the encoder kept the previous picture for this frame
                return true;
            continue; // a packet the decoder rejects: skip it like a missing one
        }
        if (r < 0)
            continue;
        ogg_page page;
        if (!m.read_page(page))
            return false;
        m.route_page(page);
    }
}

void VideoStream::convert_frame()
{
    Impl& m = *impl_;
    m.picture_changed = false;
    th_ycbcr_buffer buf;
    if (th_decode_ycbcr_out(m.dec, buf) != 0)
        return;
    // These pointers lead into the decoder's own buffers and hold only until the next packet is
    // decoded, so they are used up right here.
    YCbCrPlanes planes;
    for (int i = 0; i < 3; ++i) {
        planes.data[i] = buf[i].data;
        planes.stride[i] = buf[i].stride;
    }
    // open_internal() has let through only 4:2:0, 4:2:2 and 4:4:4, so the two tests cover every
    // case.
    planes.chroma_shift_x = m.tinfo.pixel_fmt == TH_PF_444 ? 0 : 1;
    planes.chroma_shift_y = m.tinfo.pixel_fmt == TH_PF_420 ? 1 : 0;
    ycbcr_to_rgba(planes, static_cast<int>(m.tinfo.pic_x), static_cast<int>(m.tinfo.pic_y), frame_);
    ++frame_.revision;
}

bool VideoStream::advance(double seconds)
{
    if (!impl_ || finished_)
        return false;
    if (seconds > 0.0)
        time_ += seconds;
    const double rate = fps();
    // A wrap has already converted its first frame and cleared picture_changed, so the change must
    // be reported separately.
    bool wrapped = false;
    // Frame n + 1 is due when frame n has had its full duration. At 25 fps, frame 1 comes at 0.04
    // s.
    while ((shown_index_ + 1) / rate <= time_ + TIME_EPSILON) {
        if (decode_next_frame()) {
            ++shown_index_;
            continue;
        }
        if (!loop_) {
            finished_ = true;
            break;
        }
        // Start over; a long jump wraps as many whole passes as it spans.
        const double length = (shown_index_ + 1) / rate;
        // Example: 50 frames at 25 fps last 2 s. With the clock at 7 s, rest is 5 s, which adds
        // two more passes to the first wrap: three loops, rest 1 s. After reopening, the outer
        // loop decodes up to frame 25.
        double rest = time_ - length;
        int loops = loops_done_ + 1;
        if (rest >= length) {
            loops += static_cast<int>(rest / length);
            rest = std::fmod(rest, length);
        }
        if (!open_internal(path_)) {
            finished_ = true; // close() in open_internal left nothing to show
            return true;
        }
        loops_done_ = loops;
        time_ = rest;
        wrapped = true;
    }
    // In the first half second the limit is negative and nothing is dropped.
    if (impl_->vorbis_ready)
        impl_->drop_audio_before(static_cast<std::int64_t>((time_ - STALE_AUDIO_SECONDS) *
                                                           static_cast<double>(impl_->vinfo.rate)));
    if (impl_->picture_changed) {
        convert_frame();
        return true;
    }
    return wrapped;
}

bool VideoStream::rewind()
{
    if (path_.empty())
        return false;
    const int loops = loops_done_;
    bool ok = open_internal(path_);
    loops_done_ = loops;
    return ok;
}

std::size_t VideoStream::take_audio(std::vector<std::int16_t>& out, double until_seconds)
{
    if (!has_audio())
        return 0;
    Impl& m = *impl_;
    const auto until =
        static_cast<std::int64_t>(std::llround(until_seconds * static_cast<double>(m.vinfo.rate)));
    // Sound can trail the pictures in the file: read ahead for it (the video pages wait in their stream).
    ogg_page page;
    // The target counts from the start of the current pass: 0.15 s at 48000 Hz is frame 7200. If
    // the file ends first, the caller gets what there is.
    while (m.audio_end() < until && m.read_page(page))
        m.route_page(page);
    // A target before audio_start, for sound already taken or dropped, gives 0 frames.
    const std::int64_t n = std::clamp<std::int64_t>(until - m.audio_start, 0, m.audio_end() - m.audio_start);
    const auto samples = static_cast<std::ptrdiff_t>(n * m.channels());
    out.insert(out.end(), m.audio.begin(), m.audio.begin() + samples);
    m.audio.erase(m.audio.begin(), m.audio.begin() + samples);
    m.audio_start += n;
    return static_cast<std::size_t>(n);
}

// ---------------------------------------------------------------------------------------------------------------
// Player

namespace {
// Sound is handed to the mixer this far ahead of the picture, so it never runs dry between two frames.
constexpr double AUDIO_LEAD_SECONDS = 0.15;
} // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::open(const std::string& path)
{
    playing_ = false;
    if (audio_)
        audio_->stop();
    at_start_ = true;
    return stream_.open(path);
}

void VideoPlayer::play()
{
    if (!stream_.is_open() && stream_.path().empty())
        return;
    // Right after open() or stop() the first frame is already decoded, so the file is not read
    // again. Otherwise, as after finishing, it is.
    if (!at_start_ || !stream_.is_open()) {
        if (!stream_.rewind())
            return;
    }
    at_start_ = false;
    playing_ = true;
    if (stream_.has_audio()) {
        if (!audio_)
            audio_ = std::make_unique<AudioStream>();
        audio_->set_volume_db(volume_db_);
        audio_->start(stream_.audio_rate(), stream_.audio_channels()); // false: no device, sound is dropped
    }
    // Fills the mixer with the first stretch of sound before the clock moves.
    feed_audio();
}

void VideoPlayer::stop()
{
    playing_ = false;
    if (audio_)
        audio_->stop();
    // If the rewind fails, at_start_ stays false and the next play() tries again.
    if (!at_start_ && stream_.rewind())
        at_start_ = true;
}

void VideoPlayer::set_volume_db(double db)
{
    volume_db_ = db;
    if (audio_)
        audio_->set_volume_db(db);
}

void VideoPlayer::feed_audio()
{
    if (!stream_.has_audio())
        return;
    audio_scratch_.clear();
    // Taken even with no active device, so the stream's buffer keeps draining.
    std::size_t frames = stream_.take_audio(audio_scratch_, stream_.position() + AUDIO_LEAD_SECONDS);
    if (frames > 0 && audio_ && audio_->is_active())
        audio_->push(audio_scratch_.data(), frames);
}

void VideoPlayer::advance(double seconds)
{
    if (!playing_)
        return;
    stream_.advance(seconds);
    feed_audio();
    if (stream_.finished()) {
        // Cleared before the signal, so a handler may call play() again and have it stick.
        playing_ = false;
        finished.emit(); // may destroy this player: nothing after this line
    }
}

} // namespace motor
