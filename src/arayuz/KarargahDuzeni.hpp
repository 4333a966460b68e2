// Places on the hub page: designed left to right, and mirrored whole in a right-to-left language.
#pragma once

#include "motor/canvas_item.hpp"
#include "motor/label.hpp"
#include "motor/math.hpp"

namespace oyun {

// Every place on the hub goes through here, so the page is mirrored in one piece or not at all: positions
// across the canvas (or across the tile that holds them), the order of a row, the side a bar fills from.
class KarargahDuzeni
{
public:
    explicit KarargahDuzeni(bool aynali = false) : aynali_(aynali) {}

    bool aynali() const { return aynali_; }
    // Where a box `genislik` wide that the design puts at `tasarim` stands inside a container `kap` wide.
    motor::Vec2 konum(motor::Vec2 tasarim, double genislik, double kap = motor::CANVAS_WIDTH) const
    {
        return aynali_ ? motor::Vec2{kap - tasarim.x - genislik, tasarim.y} : tasarim;
    }
    // A point of the design on the canvas.
    motor::Vec2 nokta(motor::Vec2 tasarim) const { return konum(tasarim, 0.0); }
    // A text that closes a row at its outer end: the right end in the design.
    motor::HorizontalAlignment dis_kenar() const
    {
        return aynali_ ? motor::HorizontalAlignment::Left : motor::HorizontalAlignment::Right;
    }

private:
    bool aynali_;
};

} // namespace oyun
