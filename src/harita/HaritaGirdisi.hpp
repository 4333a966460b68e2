// The map's pinch zoom state and the placement rule of its floating panels.
#pragma once

#include "motor/input_event.hpp"
#include "motor/math.hpp"

#include <map>

namespace oyun {

// Fingers on the screen and the zoom they pinch. After a pinch no tap counts until every finger is up.
class HaritaYakinlastirma
{
public:
    static constexpr double HARITA_ZOOM_MIN = 0.7;
    static constexpr double HARITA_ZOOM_MAX = 1.6;

    std::map<int, motor::Vec2> aktif_dokunuslar;
    double onceki_sikistirma_mesafesi = 0.0;
    bool coklu_dokunma_aktif = false;
    double zoom = 1.0;

    struct Sonuc
    {
        bool kullanildi = false;   // the event belongs to the pinch: no control and no tap gets it
        bool zoom_degisti = false; // the panels must be placed again
    };
    Sonuc girdi(const motor::InputEvent& olay);
};

// Where a floating panel of `boyut` goes inside `gorunur` so that it keeps clear of `hedef`, and otherwise
// stands on the side away from it; the back button's rectangle is avoided last.
motor::Vec2 bilgi_paneli_konumu(const motor::Rect2& hedef, motor::Vec2 boyut, const motor::Rect2& gorunur,
                                const motor::Rect2& geri_butonu);

} // namespace oyun
