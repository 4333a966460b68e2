// The frame's draw order: every visible canvas item with its transform, tint and clip, sorted by z then tree.
#pragma once

#include "motor/canvas.hpp"
#include "motor/canvas_item.hpp"

#include <optional>
#include <vector>

namespace motor {

struct DrawEntry
{
    CanvasItem* item = nullptr;
    // Local coordinates to the canvas.
    Xform xform;
    // The product of the item's and its ancestors' modulate, times its self_modulate: what its own drawing is
    // tinted by.
    Color modulate;
    // The canvas rectangle its drawing is cut to (from clip_contents controls at or above it).
    std::optional<Rect2> clip;
    int z = 0;
    // Position in tree order (pre-order), which breaks z ties.
    int order = 0;
    // The second visit of an item that draws over its children (scroll bars), right after its subtree.
    bool overlay = false;
};

// Items with a part drawn over their children get a second entry (see draw_builtin_overlay).
bool draws_over_children(const CanvasItem& item);

// Visible canvas items under `root` (hidden ones and everything below them left out, as are fully
// transparent subtrees), ordered back to front: effective z-index, then tree order. A top-level control is
// placed on the canvas by itself and no ancestor clips it.
std::vector<DrawEntry> build_draw_list(Node* root);
// The same into a list the caller keeps, so a frame does not allocate.
void build_draw_list(Node* root, std::vector<DrawEntry>& out);

} // namespace motor
