// Collecting and ordering the visible canvas items of a tree.
#include "motor/draw_list.hpp"

#include "motor/control.hpp"

#include <algorithm>

namespace motor {

namespace {

struct Walk
{
    std::vector<DrawEntry>& out;
    int order = 0;

    // `parent_mod` is the product of the ancestors' modulate (without self_modulate); `parent_z` the
    // effective z of the nearest canvas-item ancestor.
    void visit(Node* n, const Xform& parent_x, Color parent_mod, int parent_z,
               const std::optional<Rect2>& clip)
    {
        auto* item = dynamic_cast<CanvasItem*>(n);
        if (!item) {
            // Plain nodes pass everything through to their children unchanged.
            for (const auto& c : n->children())
                visit(c.get(), parent_x, parent_mod, parent_z, clip);
            return;
        }
        if (!item->is_visible())
            return;
        Color mod = item->modulate() * parent_mod;
        if (mod.a <= 0.0f)
            return;

        // Same mapping as CanvasItem::to_global: scale about the pivot, then move by the position.
        auto* control = dynamic_cast<Control*>(item);
        Vec2 pv = control ? control->pivot_offset() : Vec2();
        Vec2 s = item->scale();
        Xform local{s, item->position() + pv - pv * s};
        bool top = control && control->is_top_level();
        Xform x = top ? local : parent_x * local;

        int z = item->z_as_relative() ? parent_z + item->z_index() : item->z_index();

        std::optional<Rect2> my_clip = top ? std::nullopt : clip;
        if (control && control->clip_contents()) {
            Rect2 r = x.apply(Rect2(Vec2(), control->size()));
            my_clip = clip ? clip->intersection(r) : r;
        }

        DrawEntry e;
        e.item = item;
        e.xform = x;
        e.modulate = mod * item->self_modulate();
        e.clip = my_clip;
        e.z = z;
        e.order = order++;
        out.push_back(e);

        for (const auto& c : n->children())
            visit(c.get(), x, mod, z, my_clip);
        if (draws_over_children(*item)) {
            e.order = order++;
            e.overlay = true;
            out.push_back(e);
        }
    }
};

} // namespace

void build_draw_list(Node* root, std::vector<DrawEntry>& out)
{
    out.clear();
    if (!root)
        return;
    Walk w{out};
    // A root below other canvas items starts from where they put it.
    Xform start;
    Color mod;
    int z = 0;
    if (auto* item = dynamic_cast<CanvasItem*>(root)) {
        if (CanvasItem* p = item->parent_item()) {
            if (!p->is_visible_in_tree())
                return;
            Vec2 a = p->to_global({0.0, 0.0}), b = p->to_global({1.0, 1.0});
            start = Xform{b - a, a};
            mod = p->global_modulate();
            z = p->effective_z_index();
        }
    }
    w.visit(root, start, mod, z, std::nullopt);
    std::stable_sort(out.begin(), out.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.z < b.z; });
}

std::vector<DrawEntry> build_draw_list(Node* root)
{
    std::vector<DrawEntry> out;
    build_draw_list(root, out);
    return out;
}

} // namespace motor
