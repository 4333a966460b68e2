// Building blocks of the menu screens that make their layer themselves, without the toolkit: the layer, its
// labels and its buttons, at a fixed font size in every language.
#pragma once

#include "motor/controls.hpp"

#include <functional>
#include <string>

namespace oyun {

class Zarvenik;

// Draw order of the directly built menu layers, and their two looks: opaque dark (the toolkit's colour) and
// black at 78 % that lets the battle board show through.
inline constexpr int DOGRUDAN_KATMAN_Z = 200;
inline constexpr motor::Color KOYU_KATMAN_RENGI{0.035f, 0.025f, 0.02f, 1.0f};
inline constexpr motor::Color YARI_SAYDAM_KATMAN_RENGI{0.0f, 0.0f, 0.0f, 0.78f};

// The current layer gives up its id and is freed after the frame (a button of it may be running the handler
// that opened this screen), then the new full-canvas layer of that id is made; no local-world sync runs.
motor::ColorRect* dogrudan_katman_kur(Zarvenik& oyun, const std::string& ekran_id, motor::Color renk);

// A label of a directly built screen: the text is already translated, the font size stays in every
// language. A wrapped label breaks its lines at word boundaries within its width.
motor::Label* dogrudan_yazi_ekle(motor::Control* katman, const std::string& ad, const std::string& metin,
                                 motor::Vec2 konum, motor::Vec2 boyut, int font_boyutu, bool ortala,
                                 motor::Color renk = motor::Color(), bool sarmali = false);

// A button of a directly built screen; its action is connected only when it is enabled.
motor::Button* dogrudan_buton_ekle(motor::Control* katman, const std::string& ad, const std::string& metin,
                                   motor::Vec2 konum, motor::Vec2 boyut, int font_boyutu,
                                   std::function<void()> islem, bool pasif = false);

// A plain coloured area (a card or a row's band) that lets pointer input through to what lies under it.
motor::ColorRect* renkli_alan_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum,
                                   motor::Vec2 boyut, motor::Color renk);

} // namespace oyun
