// VideoKontrolu: a control that plays an Ogg Theora file through the engine's video player and draws its
// frame.
#pragma once

#include "motor/control.hpp"
#include "motor/signal.hpp"
#include "motor/video.hpp"

#include <memory>
#include <string>

namespace oyun {

// Plays one video stretched over its rectangle while it is in the tree; the clock is the tree's frame time.
class VideoKontrolu : public motor::Control
{
public:
    explicit VideoKontrolu(std::string ad = "VideoKontrolu");
    ~VideoKontrolu() override;

    // Opens the file; false (with the engine's console line) when it is missing or cannot be read.
    bool ac(const std::string& yol);
    bool acik_mi() const { return oynatici_->is_open(); }
    // Starts from the first frame; the control advances it every frame from then on.
    void oynat();
    // Halts playback and goes back to the first frame; nothing when it is not playing.
    void durdur();
    bool oynuyor_mu() const { return oynatici_->is_playing(); }
    const motor::VideoPlayer& oynatici() const { return *oynatici_; }

    void draw(motor::Canvas& tuval) override;

    // Emitted once when a video that is not looping reaches its end; the handler may free this control.
    motor::Signal<> bitti;

protected:
    void _process(double delta) override;

private:
    // Shared so the drawn picture can point into the player's frame and keep the player as its owner.
    std::shared_ptr<motor::VideoPlayer> oynatici_;
    int son_kare_ = -1;
};

} // namespace oyun
