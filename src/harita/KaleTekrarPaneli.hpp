// The replay panel over the world map: a castle front's finished duels replayed frame by frame on a board of
// 2 lanes x 13 cells, with a match chooser, a slider, step buttons and autoplay.
#pragma once

#include "harita/KomutanVeTekrarModelleri.hpp"
#include "motor/controls.hpp"
#include "motor/sprite.hpp"

#include <map>
#include <memory>
#include <string>

namespace oyun {

class Zarvenik;

class KaleTekrarPaneli : public motor::Panel
{
public:
    KaleTekrarPaneli();
    ~KaleTekrarPaneli() override;

    // Matches, frames, the frame shown and the autoplay.
    KaleTekrarModeli tekrar;
    motor::Weak<motor::Control> alan;
    motor::Weak<motor::Label> bilgi;
    motor::Weak<motor::HSlider> kaydir;
    motor::Weak<motor::OptionButton> secici;
    // The battle scene's class as a plain object that never enters the tree: unit pictures and names.
    std::unique_ptr<Zarvenik> goruntu_servisi;
    std::map<std::string, std::shared_ptr<motor::SpriteFrames>, std::less<>> kare_onbellegi;

    void kur(const motor::Array& maclar);
    void _mac_sec(int n);
    void _goster();

protected:
    void _process(double sure) override;
    void _exit_tree() override;

private:
    std::shared_ptr<motor::SpriteFrames> _birim_kareleri(const std::string& tur);
};

} // namespace oyun
