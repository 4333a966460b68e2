// Control geometry, size flags, layout direction and focus requests.
#include "motor/control.hpp"

#include "motor/gui.hpp"
#include "motor/scene_tree.hpp"

#include <algorithm>

namespace motor {

// Keeps a control's rectangle at least as large as its minimum, converts points between local and
// canvas space, and finds clipping, text direction and focus through the parent chain and the Gui
// service. set_size raises each axis separately, so a minimum of 50 by 20 turns a request for 30
// by 40 into 50 by 40, and an unchanged result neither redraws nor emits. Hit tests rely on
// to_local and global_rect on to_global, so the two conversions must stay inverses of each other
// for nonzero scales.
void Control::set_size(Vec2 s)
{
    Vec2 m = combined_minimum_size();
    s.x = std::max(s.x, m.x);
    s.y = std::max(s.y, m.y);
    if (s == size_)
        return;
    size_ = s;
    queue_redraw();
    resized.emit();
}

Rect2 Control::global_rect() const
{
    Vec2 a = to_global({0.0, 0.0});
    Vec2 b = to_global(size_);
    // A negative scale swaps the corners, so take the smaller coordinate and the absolute
    // distance: corners at x 100 and 90 give x 90 and width 10.
    return {Vec2(std::min(a.x, b.x), std::min(a.y, b.y)), Vec2(std::abs(b.x - a.x), std::abs(b.y - a.y))};
}

void Control::set_custom_minimum_size(Vec2 s)
{
    custom_minimum_size_ = s;
    notify_minimum_size_changed();
}

Vec2 Control::minimum_size() const
{
    return {};
}

Vec2 Control::combined_minimum_size() const
{
    Vec2 own = minimum_size();
    return {std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y)};
}

void Control::notify_minimum_size_changed()
{
    // A control never stays smaller than what it needs.
    Vec2 m = combined_minimum_size();
    // Passing the current size is enough, as set_size raises it to the new minimum; resized is
    // then emitted before minimum_size_changed.
    if (size_.x < m.x || size_.y < m.y)
        set_size(size_);
    minimum_size_changed.emit();
}

bool Control::has_global_point(Vec2 p) const
{
    Vec2 local = to_local(p);
    // The right and bottom edges are excluded, so a point on an edge shared by two neighbours hits
    // one of them, and an empty control contains no point.
    return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

Vec2 Control::to_global(Vec2 local) const
{
    if (!top_level_)
        return CanvasItem::to_global(local);
    Vec2 pv = pivot();
    // The pivot stays put while the rest scales around it: with position 100, pivot 10 and scale
    // 2, local 10 maps to 110 and local 0 to 90.
    return position_ + pv + (local - pv) * scale_;
}

Vec2 Control::to_local(Vec2 global) const
{
    if (!top_level_)
        return CanvasItem::to_local(global);
    Vec2 pv = pivot();
    // A collapsed axis has no inverse, so the pivot is returned instead of dividing by zero.
    if (scale_.x == 0.0 || scale_.y == 0.0)
        return pv;
    return pv + Vec2((global.x - position_.x - pv.x) / scale_.x, (global.y - position_.y - pv.y) / scale_.y);
}

bool Control::is_point_unclipped(Vec2 p) const
{
    if (top_level_)
        return true;
    for (const CanvasItem* c = parent_item(); c; c = c->parent_item()) {
        auto* ctl = dynamic_cast<const Control*>(c);
        if (!ctl)
            continue;
        // Tested before the top-level check below, because a top-level ancestor's own clipping
        // still applies to its descendants.
        if (ctl->clip_contents_ && !ctl->has_global_point(p))
            return false;
        if (ctl->top_level_)
            break;
    }
    return true;
}

void Control::set_h_size_flags(unsigned f)
{
    h_size_flags_ = f;
    minimum_size_changed.emit();
}

void Control::set_v_size_flags(unsigned f)
{
    v_size_flags_ = f;
    minimum_size_changed.emit();
}

void Control::set_layout_direction(LayoutDirection d)
{
    layout_direction_ = d;
    queue_redraw();
}

bool Control::is_layout_rtl() const
{
    for (const CanvasItem* c = this; c; c = c->parent_item()) {
        auto* ctl = dynamic_cast<const Control*>(c);
        // Unlike the clipping walk, which skips ancestors that are not controls, inheritance ends
        // at the first one.
        if (!ctl)
            break;
        if (ctl->layout_direction_ != LayoutDirection::Inherited)
            return ctl->layout_direction_ == LayoutDirection::RTL;
    }
    return false;
}

Gui* Control::gui() const
{
    return tree() ? &tree()->service<Gui>() : nullptr;
}

void Control::grab_focus()
{
    if (Gui* g = gui())
        g->set_focus(this);
}

void Control::release_focus()
{
    // Gui::release_focus takes no control, so without this check the call could drop the focus
    // held by another control.
    if (!has_focus_)
        return;
    if (Gui* g = gui())
        g->release_focus();
}

} // namespace motor
