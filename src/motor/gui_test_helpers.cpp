// Test helpers that drive controls through the real input routing.
#include "motor/gui_test_helpers.hpp"

#include "motor/rich_text.hpp"

namespace motor {

// Finds controls by name and drives them with synthetic events sent through Gui::dispatch(), so
// filters, picking, focus and capture act as they do for real input. The press and typing helpers
// first check is_reachable(), which asks the Gui what is on top at the control's centre;
// click_at() and tap_at() send their events unchecked. Events are handled at once, without waiting
// for a frame, and the readers at the end return the text a control holds.
Control* find_control(Node* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // A node of that name that is not a control does not end the search; its children are still
    // looked through.
    if (root->name() == name) {
        if (auto* c = dynamic_cast<Control*>(root))
            return c;
    }
    // Depth first in tree order, so the first match is the one a reader of the tree sees first.
    for (auto& ch : root->children())
        if (Control* c = find_control(ch.get(), name))
            return c;
    return nullptr;
}

bool is_reachable(const Control* c)
{
    if (!c || !c->tree() || !c->is_visible_in_tree())
        return false;
    Control* top = c->tree()->service<Gui>().control_at(c->global_center());
    // A descendant on top counts as well, such as a label inside a button. A covering sibling does
    // not.
    return top && (top == c || c->is_ancestor_of(top));
}

bool press_button(Button* b)
{
    if (!b || b->is_disabled() || !is_reachable(b))
        return false;
    Gui& gui = b->tree()->service<Gui>();
    // Taken before any event is sent, because a handler may move or free the button; `b` is not
    // used after this.
    Vec2 at = b->global_center();
    // The motion comes first so the button is hovered when the press arrives.
    gui.dispatch(InputEvent::mouse_motion(at));
    gui.dispatch(InputEvent::mouse_button(at, MouseButton::Left, true));
    gui.dispatch(InputEvent::mouse_button(at, MouseButton::Left, false));
    return true;
}

bool press_button(Node* root, std::string_view name)
{
    return press_button(find_control_as<Button>(root, name));
}

bool click_at(SceneTree& tree, Vec2 p)
{
    Gui& gui = tree.service<Gui>();
    gui.dispatch(InputEvent::mouse_motion(p));
    // The result is that of the press; whether the release was consumed is not reported.
    bool took = gui.dispatch(InputEvent::mouse_button(p, MouseButton::Left, true));
    gui.dispatch(InputEvent::mouse_button(p, MouseButton::Left, false));
    return took;
}

bool tap_at(SceneTree& tree, Vec2 p, int finger)
{
    Gui& gui = tree.service<Gui>();
    bool took = gui.dispatch(InputEvent::touch(finger, p, true));
    gui.dispatch(InputEvent::touch(finger, p, false));
    return took;
}

bool type_text(Node* root, std::string_view name, std::string_view text)
{
    auto* le = find_control_as<LineEdit>(root, name);
    if (!le || !le->is_editable() || !is_reachable(le))
        return false;
    // The click runs handlers that may free the field, so it is watched weakly and the tree is
    // fetched beforehand.
    Weak<LineEdit> w(le);
    SceneTree& tree = *le->tree();
    click_at(tree, le->global_center());
    if (!w || !w->has_focus())
        return false;
    // The whole text goes out as one event, not one per character.
    tree.service<Gui>().dispatch(InputEvent::text_input(std::string(text)));
    return true;
}

bool press_key(SceneTree& tree, Key k)
{
    Gui& gui = tree.service<Gui>();
    bool took = gui.dispatch(InputEvent::key_event(k, true));
    gui.dispatch(InputEvent::key_event(k, false));
    return took;
}

// The first control of that name decides: if it is none of these types the result is nullopt, even
// when a later one would match.
std::optional<std::string> control_text(Node* root, std::string_view name)
{
    Control* c = find_control(root, name);
    if (auto* l = dynamic_cast<Label*>(c))
        return l->text();
    if (auto* b = dynamic_cast<Button*>(c))
        return b->text();
    if (auto* e = dynamic_cast<LineEdit*>(c))
        return e->text();
    if (auto* r = dynamic_cast<RichTextLabel*>(c))
        return r->text();
    if (auto* v = dynamic_cast<TextView*>(c))
        return v->text();
    return std::nullopt;
}

std::string label_text(Node* root, std::string_view name)
{
    auto* l = find_control_as<Label>(root, name);
    // A missing label and an empty one look the same here; control_text() tells them apart.
    return l ? l->text() : std::string();
}

} // namespace motor
