// VideoKontrolu: advances the engine's video player once a frame and draws the frame it shows.
#include "sahne/VideoKontrolu.hpp"

#include "motor/canvas.hpp"
#include "motor/object.hpp"

namespace oyun {

VideoKontrolu::VideoKontrolu(std::string ad)
    : motor::Control(std::move(ad)), oynatici_(std::make_shared<motor::VideoPlayer>())
{
    oynatici_->finished.connect(this, [this] {
        set_process(false);
        bitti.emit(); // may free this control (after the frame): touch nothing after
    });
}

VideoKontrolu::~VideoKontrolu() = default;

bool VideoKontrolu::ac(const std::string& yol)
{
    son_kare_ = -1;
    const bool tamam = oynatici_->open(yol);
    queue_redraw();
    return tamam;
}

void VideoKontrolu::oynat()
{
    if (!oynatici_->is_open())
        return;
    oynatici_->play();
    set_process(oynatici_->is_playing());
    queue_redraw();
}

void VideoKontrolu::durdur()
{
    set_process(false);
    if (oynatici_->is_playing())
        oynatici_->stop();
}

void VideoKontrolu::_process(double delta)
{
    motor::Weak<VideoKontrolu> ben(this);
    oynatici_->advance(delta);
    if (!ben)
        return;
    const int kare = oynatici_->stream().frame_index();
    if (kare != son_kare_) {
        son_kare_ = kare;
        queue_redraw();
    }
}

void VideoKontrolu::draw(motor::Canvas& tuval)
{
    const motor::Image& kare = oynatici_->frame();
    if (!oynatici_->is_open() || kare.empty())
        return;
    // Points into the player's frame; the player owns it, so the renderer's cache follows its revisions.
    const motor::ImagePtr resim(oynatici_, &kare);
    tuval.draw_image(resim, motor::Rect2{{0.0, 0.0}, size()});
}

} // namespace oyun
