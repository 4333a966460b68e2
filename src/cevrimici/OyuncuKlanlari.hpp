// OyuncuKlanlari: the player-clan page of the online game (found, apply, withdraw, review, transfer,
// remove, leave), one scrolling column drawn from the state's player clans.
#pragma once

#include "motor/controls.hpp"

#include <functional>
#include <string>

namespace oyun {

class TamSunucuOyunu;

class OyuncuKlanlari : public motor::Control
{
public:
    static constexpr double SUTUN_GENISLIGI = 1050.0;
    static constexpr double BUTON_YUKSEKLIGI = 48.0;

    OyuncuKlanlari();

    // Builds the page from the scene's state.
    void kur(TamSunucuOyunu& oyun);

private:
    motor::Label* _yazi(const std::string& ad, const std::string& metin, int font = 23);
    motor::Button* _buton(const std::string& ad, const std::string& metin, std::function<void()> islem,
                          bool pasif = false);

    motor::VBoxContainer* sutun_ = nullptr;
};

} // namespace oyun
