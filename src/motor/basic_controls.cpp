// Panels and picture rectangles: defaults and the stretch-mode geometry.
#include "motor/basic_controls.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

// Works out where a TextureRect's picture lands and which part of it is shown. draw_rect() gives
// the target in local coordinates and source_rect() the matching cut in picture pixels; both
// branch on the stretch mode, so a change to one mode usually concerns both.
Panel::Panel(std::string name) : Control(std::move(name)) {}

TextureRect::TextureRect(std::string name) : Control(std::move(name))
{
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(ImagePtr t)
{
    texture_ = std::move(t);
    queue_redraw();
    // A new picture affects the minimum size only while expand_to_texture_ is on; otherwise
    // minimum_size() stays zero.
    if (expand_to_texture_)
        notify_minimum_size_changed();
}

void TextureRect::set_expand_to_texture(bool e)
{
    expand_to_texture_ = e;
    notify_minimum_size_changed();
}

Vec2 TextureRect::minimum_size() const
{
    if (expand_to_texture_ && texture_ && !texture_->empty())
        return texture_->size();
    return {};
}

Rect2 TextureRect::draw_rect() const
{
    if (!texture_ || texture_->empty())
        return {{}, size_};
    Vec2 ts = texture_->size();
    switch (stretch_mode_) {
    case StretchMode::Scale:
    case StretchMode::Tile:
    case StretchMode::KeepAspectCovered:
        return {{}, size_};
    case StretchMode::Keep:
        return {{}, Vec2(std::min(ts.x, size_.x), std::min(ts.y, size_.y))};
    case StretchMode::KeepCentered: {
        Vec2 s(std::min(ts.x, size_.x), std::min(ts.y, size_.y));
        return {(size_ - s) * 0.5, s};
    }
    case StretchMode::KeepAspect:
    case StretchMode::KeepAspectCentered: {
        // The smaller ratio makes both sides fit: a 200x100 picture in a 100x100 control gives k =
        // 0.5, so 100x50, centred at (0, 25).
        double k = std::min(size_.x / ts.x, size_.y / ts.y);
        Vec2 s = ts * k;
        Vec2 at = stretch_mode_ == StretchMode::KeepAspectCentered ? (size_ - s) * 0.5 : Vec2();
        return {at, s};
    }
    }
    return {{}, size_};
}

Rect2 TextureRect::source_rect() const
{
    if (!texture_ || texture_->empty())
        return {};
    Vec2 ts = texture_->size();
    switch (stretch_mode_) {
    case StretchMode::KeepAspectCovered: {
        // A zero size could make k zero, and the division below would break.
        if (size_.x <= 0 || size_.y <= 0)
            return {{}, ts};
        // The larger ratio covers both sides: 200x100 in 100x100 gives k = 1, showing 100x100 from
        // (50, 0).
        double k = std::max(size_.x / ts.x, size_.y / ts.y);
        Vec2 shown = size_ / k;
        return {(ts - shown) * 0.5, shown};
    }
    case StretchMode::Keep:
        return {{}, Vec2(std::min(ts.x, size_.x), std::min(ts.y, size_.y))};
    case StretchMode::KeepCentered: {
        Vec2 s(std::min(ts.x, size_.x), std::min(ts.y, size_.y));
        return {(ts - s) * 0.5, s};
    }
    default:
        return {{}, ts};
    }
}

} // namespace motor
