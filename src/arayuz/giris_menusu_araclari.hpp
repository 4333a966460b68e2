// Widgets shared by the screens of GirisVeProfilMenuleri: named labels and buttons in the hub's colours.
#pragma once

#include "motor/controls.hpp"

#include <functional>
#include <string>

namespace oyun {

class Zarvenik;

namespace giris_menusu {

inline constexpr motor::Color ALTIN = motor::Color::rgba8(0xd9, 0xb7, 0x79);

// A plain box behind a screen's content; it takes no pointer events, so the buttons over it stay reachable.
motor::Panel* kart_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum, motor::Vec2 boyut,
                        motor::Color kenar);
motor::ColorRect* serit_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum,
                             motor::Vec2 boyut, motor::Color renk);
// Warm brown with an edge (gold, or a race's accent) that lights up on hover.
void menu_butonunu_bicimle(motor::Button* buton, motor::Color vurgu = ALTIN);
// A toolkit label given a name of its own, so tests and the online configuration can find it.
motor::Label* adli_yazi(Zarvenik& oyun, motor::Control* katman, const std::string& ad, const std::string& yazi,
                        motor::Vec2 konum, motor::Vec2 boyut, int font, bool ortala, motor::Color renk);
// A toolkit button with its own name and a larger font than the toolkit's 18, fitted again to its width.
motor::Button* adli_buton(Zarvenik& oyun, motor::Control* katman, const std::string& ad,
                          const std::string& yazi, motor::Vec2 konum, motor::Vec2 boyut, int font,
                          std::function<void()> islem);

} // namespace giris_menusu
} // namespace oyun
