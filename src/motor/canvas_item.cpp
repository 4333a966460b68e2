// Canvas item visibility, tints, z-order and coordinate mapping.
#include "motor/canvas_item.hpp"

namespace motor {

void CanvasItem::set_visible(bool v)
{
    // Setting the same value again neither redraws nor emits. Past this point the flag changes
    // before the signal, so handlers read the new state.
    if (visible_ == v) return;
    visible_ = v;
    queue_redraw();
    visibility_changed.emit();
}

CanvasItem* CanvasItem::parent_item() const
{
    // Plain nodes in between are skipped, so they pass positions, tints and visibility through
    // from the item above them.
    for (Node* p = parent(); p; p = p->parent())
        if (auto* c = dynamic_cast<CanvasItem*>(p)) return c;
    return nullptr;
}

bool CanvasItem::is_visible_in_tree() const
{
    for (const CanvasItem* c = this; c; c = c->parent_item())
        if (!c->visible_) return false;
    return true;
}

void CanvasItem::set_modulate(Color c)
{
    modulate_ = c;
    queue_redraw();
}

void CanvasItem::set_self_modulate(Color c)
{
    self_modulate_ = c;
    queue_redraw();
}

Color CanvasItem::global_modulate() const
{
    // Starts from this item's own tint; self_modulate_ is left out here, for this item and its
    // ancestors alike.
    Color c = modulate_;
    for (const CanvasItem* p = parent_item(); p; p = p->parent_item()) c = c * p->modulate_;
    return c;
}

void CanvasItem::set_z_index(int z)
{
    z_index_ = z;
    queue_redraw();
}

int CanvasItem::effective_z_index() const
{
    // An absolute item ends the climb: a relative item at 2 under an absolute one at 5 gives 7,
    // whatever lies above.
    if (!z_as_relative_) return z_index_;
    const CanvasItem* p = parent_item();
    return z_index_ + (p ? p->effective_z_index() : 0);
}

void CanvasItem::set_position(Vec2 p)
{
    position_ = p;
    queue_redraw();
}

void CanvasItem::set_scale(Vec2 s)
{
    scale_ = s;
    queue_redraw();
}

Vec2 CanvasItem::to_global(Vec2 local) const
{
    // Scale about the pivot, then move by the position, then the parent's mapping.
    Vec2 pv = pivot();
    // The pivot stays put while the rest scales around it: position 100, pivot 50 and scale 2 put
    // local 0 at 50 and local 50 at 150.
    Vec2 in_parent = position_ + pv + (local - pv) * scale_;
    const CanvasItem* p = parent_item();
    return p ? p->to_global(in_parent) : in_parent;
}

Vec2 CanvasItem::to_local(Vec2 global) const
{
    const CanvasItem* p = parent_item();
    // Undoes to_global from the outermost ancestor inwards, so the two must change together.
    Vec2 in_parent = p ? p->to_local(global) : global;
    Vec2 pv = pivot();
    Vec2 s = scale_;
    // A zero scale on either axis flattens the item and cannot be inverted, so every point maps to
    // the pivot.
    if (s.x == 0.0 || s.y == 0.0) return pv;
    return pv + Vec2((in_parent.x - position_.x - pv.x) / s.x, (in_parent.y - position_.y - pv.y) / s.y);
}

// Maps the local origin, so with a pivot and a scale other than 1 the result differs from the
// summed positions.
Vec2 CanvasItem::global_position() const { return to_global({}); }

Vec2 CanvasItem::global_scale() const
{
    Vec2 s = scale_;
    for (const CanvasItem* p = parent_item(); p; p = p->parent_item()) s = s * p->scale_;
    return s;
}

} // namespace motor
