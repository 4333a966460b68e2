// Things drawn on the 1600 x 900 canvas: visibility, tint, z-index, position and scale.
#pragma once

#include "motor/math.hpp"
#include "motor/node.hpp"

namespace motor {

class Canvas;

// The game's fixed canvas.
constexpr double CANVAS_WIDTH = 1600.0;
constexpr double CANVAS_HEIGHT = 900.0;

class CanvasItem : public Node
{
public:
    using Node::Node;

    bool is_visible() const { return visible_; }
    void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and every canvas-item ancestor visible.
    bool is_visible_in_tree() const;

    // Tints multiply down the tree; channels above 1.0 brighten.
    Color modulate() const { return modulate_; }
    void set_modulate(Color c);
    // Applies to this item only, not its children.
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c);
    Color global_modulate() const;

    // Draw order: z-index first (relative to the parent's unless set absolute), then tree order.
    int z_index() const { return z_index_; }
    void set_z_index(int z);
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool r) { z_as_relative_ = r; }
    int effective_z_index() const;

    // Position relative to the parent item; scale about the item's pivot (controls) or origin (2D nodes).
    Vec2 position() const { return position_; }
    virtual void set_position(Vec2 p);
    Vec2 scale() const { return scale_; }
    virtual void set_scale(Vec2 s);
    // Position on the canvas, through the ancestors' positions and scales.
    virtual Vec2 global_position() const;
    // Maps a point in this item's local space to the canvas.
    virtual Vec2 to_global(Vec2 local) const;
    virtual Vec2 to_local(Vec2 global) const;
    // Total scale from the canvas to this item's local space.
    Vec2 global_scale() const;

    // Drawing hook: the renderer calls it with this item's local coordinates set up.
    virtual void draw(Canvas&) {}
    void queue_redraw() { ++redraw_serial_; }
    std::uint64_t redraw_serial() const { return redraw_serial_; }

    // The nearest canvas-item ancestor (skipping plain nodes).
    CanvasItem* parent_item() const;

    Signal<> visibility_changed;

protected:
    // Offset the item's scale pivots on (controls use their pivot offset).
    virtual Vec2 pivot() const { return {}; }

    Vec2 position_;
    Vec2 scale_{1.0, 1.0};

private:
    bool visible_ = true;
    Color modulate_;
    Color self_modulate_;
    int z_index_ = 0;
    bool z_as_relative_ = true;
    std::uint64_t redraw_serial_ = 0;
};

// A free-standing 2D item (sprites, custom drawing).
class Node2D : public CanvasItem
{
public:
    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) {}
};

} // namespace motor
