// Control geometry.
#include "motor/control.hpp"

#include <algorithm>

namespace motor {

void Control::set_size(Vec2 s)
{
    Vec2 m = combined_minimum_size();
    s.x = std::max(s.x, m.x);
    s.y = std::max(s.y, m.y);
    if (s == size_) return;
    size_ = s;
    queue_redraw();
    resized.emit();
}

Rect2 Control::global_rect() const
{
    Vec2 a = to_global({0.0, 0.0});
    Vec2 b = to_global(size_);
    return {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::abs(b.x - a.x), std::abs(b.y - a.y))};
}

void Control::set_custom_minimum_size(Vec2 s)
{
    custom_minimum_size_ = s;
    notify_minimum_size_changed();
    if (size_.x < s.x || size_.y < s.y) set_size(size_);
}

Vec2 Control::minimum_size() const { return {}; }

Vec2 Control::combined_minimum_size() const
{
    Vec2 own = minimum_size();
    return {std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y)};
}

void Control::notify_minimum_size_changed() { minimum_size_changed.emit(); }

bool Control::has_global_point(Vec2 p) const
{
    Vec2 local = to_local(p);
    return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

} // namespace motor
