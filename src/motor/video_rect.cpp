// Video control: the player driven by the frame time, its frame drawn fitted or covering.
#include "motor/video_rect.hpp"

#include "motor/canvas.hpp"

#include <algorithm>

namespace motor {

VideoRect::VideoRect(std::string name) : Control(std::move(name)), player_(std::make_shared<VideoPlayer>())
{
    // The player writes each new picture into the same Image object, so this one pointer, set
    // once, keeps showing the current frame.
    frame_ = ImagePtr(player_, &player_->frame());
    player_->finished.connect(this, [this] { finished.emit(); });
}

bool VideoRect::open(const std::string& path)
{
    bool ok = player_->open(path);
    queue_redraw();
    return ok;
}

void VideoRect::play()
{
    player_->play();
    set_process(true);
}

void VideoRect::stop()
{
    player_->stop();
    set_process(false);
    queue_redraw();
}

void VideoRect::set_covers(bool c)
{
    cover_ = c;
    queue_redraw();
}

Rect2 VideoRect::video_rect() const
{
    const Image& f = player_->frame();
    if (f.empty() || size_.x <= 0 || size_.y <= 0)
        return {};
    // Example: a 640x360 video in an 800x600 control has scales 1.25 and 1.67. Fitting takes 1.25:
    // 800x450 at (0, 75). Covering takes 1.67: about 1067x600, starting at x = -133.
    double sx = size_.x / f.width, sy = size_.y / f.height;
    double s = cover_ ? std::max(sx, sy) : std::min(sx, sy);
    Vec2 d = f.size() * s;
    return {(size_ - d) * 0.5, d};
}

void VideoRect::_process(double delta)
{
    if (!player_->is_playing())
        return;
    player_->advance(delta);
    queue_redraw();
}

void VideoRect::draw(Canvas& canvas)
{
    Rect2 r = video_rect();
    if (r.size.x <= 0)
        return;
    // A covering picture can reach past the control's edges, so the surplus is cut off.
    if (cover_)
        canvas.push_clip_rect(Rect2(Vec2(), size_));
    canvas.draw_image(frame_, r);
    if (cover_)
        canvas.pop_clip_rect();
}

} // namespace motor
