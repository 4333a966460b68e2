// Ogg Theora video: a decoder that yields RGBA frames on a clock the caller drives, and a player on top.
#pragma once

#include "motor/image.hpp"
#include "motor/signal.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class AudioStream;

// Three 8-bit planes of a Y'CbCr picture; the chroma planes are halved in x and/or y by the shifts
// (4:2:0 = 1,1; 4:2:2 = 1,0; 4:4:4 = 0,0).
struct YCbCrPlanes
{
    const std::uint8_t* data[3] = {nullptr, nullptr, nullptr};
    int stride[3] = {0, 0, 0};
    int chroma_shift_x = 1;
    int chroma_shift_y = 1;
};

// Writes out.width x out.height opaque pixels, taken from the planes from luma position (x0, y0) on. Video
// range BT.601, the matrix Theora streams use.
void ycbcr_to_rgba(const YCbCrPlanes& planes, int x0, int y0, Image& out);

// Reads one file: the first Theora stream, and the first Vorbis stream if there is one. Frames are decoded
// as the caller's clock reaches them; only the frame shown is converted to RGBA.
class VideoStream
{
public:
    VideoStream();
    ~VideoStream();
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    // Reads the headers and decodes the first frame. A missing or broken file gives false and a Turkish
    // console line.
    bool open(const std::string& path);
    void close();
    bool is_open() const;
    const std::string& path() const { return path_; }

    // The displayed picture's size and the nominal frame rate.
    int width() const;
    int height() const;
    double fps() const;

    // When looping, the end of the stream starts it again instead of finishing.
    void set_loop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Moves the clock on by `seconds` and decodes every frame due by then. True when frame() changed.
    bool advance(double seconds);
    // Back to the first frame at time 0 (the file is read again).
    bool rewind();
    // Seconds since the start of the current pass, and the index of the frame shown.
    double position() const { return time_; }
    int frame_index() const { return shown_index_; }
    // The last frame has been shown for its whole duration and there is no next one (never while looping).
    bool finished() const { return finished_; }
    const Image& frame() const { return frame_; }
    // Times the stream wrapped around since open().
    int loops_done() const { return loops_done_; }

    bool has_audio() const;
    int audio_rate() const;
    int audio_channels() const;
    // Appends the decoded sound that is due before `until_seconds` (interleaved 16-bit) and forgets it;
    // returns the frames appended. Sound nobody takes is dropped once the picture is half a second past it.
    std::size_t take_audio(std::vector<std::int16_t>& out, double until_seconds);

private:
    struct Impl;
    bool open_internal(const std::string& path);
    bool decode_next_frame();
    void convert_frame();

    std::unique_ptr<Impl> impl_;
    std::string path_;
    Image frame_;
    bool loop_ = false;
    bool finished_ = false;
    double time_ = 0.0;
    int shown_index_ = -1;
    int loops_done_ = 0;
};

// Plays a video file: call advance() once a frame with the frame's delta. The sound track, if any, goes to a
// mixer channel of its own (or is dropped when there is no audio device).
class VideoPlayer
{
public:
    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // False with a Turkish console line for a missing or broken file.
    bool open(const std::string& path);
    bool is_open() const { return stream_.is_open(); }

    // Starts from the first frame (also after finishing); stop() halts and goes back to the start.
    void play();
    void stop();
    bool is_playing() const { return playing_; }
    void set_loop(bool loop) { stream_.set_loop(loop); }
    bool loop() const { return stream_.loop(); }
    void set_volume_db(double db);

    // Runs the clock while playing; emits `finished` here, on the caller's thread, when a non-looping video
    // ends.
    void advance(double seconds);

    const Image& frame() const { return stream_.frame(); }
    int width() const { return stream_.width(); }
    int height() const { return stream_.height(); }
    const VideoStream& stream() const { return stream_; }

    Signal<> finished;

private:
    void feed_audio();

    VideoStream stream_;
    std::unique_ptr<AudioStream> audio_;
    std::vector<std::int16_t> audio_scratch_;
    bool playing_ = false;
    bool at_start_ = true;
    double volume_db_ = 0.0;
};

} // namespace motor
