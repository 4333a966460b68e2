// A control that plays a video in its rectangle, the picture kept in proportion and centred.
#pragma once

#include "motor/control.hpp"
#include "motor/video.hpp"

#include <memory>
#include <string>

namespace motor {

class VideoRect : public Control
{
public:
    explicit VideoRect(std::string name = "VideoRect");

    // False with a Turkish console line (from the player) for a missing or broken file.
    bool open(const std::string& path);
    VideoPlayer& player() { return *player_; }
    // Plays from the start; the tree's frame time drives it while it is in the tree.
    void play();
    void stop();
    bool is_playing() const { return player_->is_playing(); }

    // Fill the rectangle and cut the overflow instead of fitting inside it.
    bool covers() const { return cover_; }
    void set_covers(bool c);
    // Where the picture lands in local coordinates (empty before a video is open).
    Rect2 video_rect() const;

    void draw(Canvas& canvas) override;

    // A video that does not loop reached its end.
    Signal<> finished;

protected:
    void _process(double delta) override;

private:
    std::shared_ptr<VideoPlayer> player_;
    // The player's frame, shared for as long as the player lives, so the renderer keeps one texture for it
    // and only uploads new pixels when the frame's revision moves.
    ImagePtr frame_;
    bool cover_ = false;
};

} // namespace motor
