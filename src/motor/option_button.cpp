// The drop-down button: items, selection and the pop-up list it opens.
#include "motor/button.hpp"

#include "motor/basic_controls.hpp"
#include "motor/input_event.hpp"
#include "motor/scene_tree.hpp"

#include <algorithm>

namespace motor {

// Runs a drop-down button: a press opens a popup over the whole canvas with one button per item,
// and pressing an item closes the popup, selects that index and emits item_selected. The popup
// copies texts, disabled flags and geometry while it is built, so later item changes show only at
// the next opening. The two sides refer to each other through weak references, since the popup
// normally hangs under the tree's root and not under its button.
OptionPopup::OptionPopup(OptionButton* owner) : Control("OptionPopup"), owner_(owner)
{
    // Above everything on the owner's screen, in canvas coordinates, whatever clips the owner.
    set_top_level(true);
    set_z_as_relative(false);
    set_z_index(owner->effective_z_index() + 100);
    set_position({0.0, 0.0});
    set_size({CANVAS_WIDTH, CANVAS_HEIGHT});

    auto list = std::make_unique<Panel>("LIST");
    list->set_style(owner->popup_style());
    Rect2 at = owner->global_rect();
    // Four items of 30 with vertical margins of 8 give 128. On a canvas 1000 high, a button
    // spanning 900 to 940 would push the list to 1068, so it starts at 772 instead.
    double h = owner->item_height() * owner->item_count() + owner->popup_style().content_margin.vertical();
    double y = at.position.y + at.size.y;
    // Opens upwards when the list would leave the canvas at the bottom.
    if (y + h > CANVAS_HEIGHT && at.position.y - h >= 0)
        y = at.position.y - h;
    list->set_rect({Vec2(at.position.x, y), Vec2(at.size.x, h)});
    list_ = list.get();
    add_child(std::move(list));

    Rect2 inner = owner->popup_style().content_rect(list_->size());
    for (int i = 0; i < owner->item_count(); ++i) {
        auto b = std::make_unique<Button>("ITEM" + std::to_string(i), owner->item(i).text);
        b->set_flat(true);
        b->set_alignment(HorizontalAlignment::Left);
        b->set_font_size(owner->font_size());
        b->set_disabled(owner->item(i).disabled);
        b->set_toggle_mode(true);
        b->set_pressed_no_signal(i == owner->selected());
        b->set_rect({Vec2(inner.position.x, inner.position.y + i * owner->item_height()),
                     Vec2(inner.size.x, owner->item_height())});
        // choose() frees the popup, and with it the button whose signal is running, so the handler
        // captures only a weak owner and an index.
        Weak<OptionButton> w(owner);
        b->pressed.connect(owner, [w, i]() {
            if (OptionButton* o = w.get())
                o->choose(i);
        });
        list_->add_child(std::move(b));
    }
}

Button* OptionPopup::item_button(int i) const
{
    return dynamic_cast<Button*>(list_->child(i));
}

int OptionPopup::item_count() const
{
    return list_->child_count();
}

void OptionPopup::gui_input(InputEvent& e)
{
    // A press anywhere outside the list closes it (and is not passed on).
    if (e.is_pointer_press() && e.pressed) {
        e.accept();
        if (OptionButton* o = owner_.get())
            o->hide_popup();
    }
}

OptionButton::OptionButton(std::string name) : Button(std::move(name))
{
    set_alignment(HorizontalAlignment::Left);
    popup_style_ = StyleBox::flat(Color(0.12f, 0.12f, 0.14f, 0.98f), 4.0, 4.0);
    popup_style_.with_border(1.0, Color(0.5f, 0.5f, 0.55f, 1.0f));
}

OptionButton::~OptionButton()
{
    // The root may own the popup, so destroying this button's children would not remove it.
    hide_popup();
}

void OptionButton::_exit_tree()
{
    hide_popup();
}

void OptionButton::add_item(std::string text, int id)
{
    // A negative id becomes the index the item is about to get: the third item added with -1 has
    // id 2.
    items_.push_back(Item{std::move(text), id < 0 ? item_count() : id, false});
    // With nothing selected, item 0 is chosen, whichever item was just added, and item_selected is
    // not emitted.
    if (selected_ < 0)
        select(0);
}

void OptionButton::clear()
{
    hide_popup();
    items_.clear();
    selected_ = -1;
    set_text({});
}

void OptionButton::set_item_text(int i, std::string text)
{
    if (i < 0 || i >= item_count())
        return;
    items_[static_cast<std::size_t>(i)].text = std::move(text);
    if (i == selected_)
        set_text(items_[static_cast<std::size_t>(i)].text);
}

void OptionButton::set_item_disabled(int i, bool d)
{
    if (i >= 0 && i < item_count())
        items_[static_cast<std::size_t>(i)].disabled = d;
}

int OptionButton::item_index(int id) const
{
    for (int i = 0; i < item_count(); ++i)
        if (items_[static_cast<std::size_t>(i)].id == id)
            return i;
    return -1;
}

void OptionButton::select(int index)
{
    // -1 is valid and clears the selection and text; other indices out of range leave both
    // unchanged.
    if (index < -1 || index >= item_count())
        return;
    selected_ = index;
    set_text(index >= 0 ? items_[static_cast<std::size_t>(index)].text : std::string());
}

void OptionButton::show_popup()
{
    if (is_popup_open() || items_.empty())
        return;
    auto p = std::make_unique<OptionPopup>(this);
    popup_ = Weak<OptionPopup>(p.get());
    // Outside a tree there is no root, so the popup becomes a child of the button itself.
    Node* host = tree() ? tree()->root() : this;
    host->add_child(std::move(p));
}

void OptionButton::hide_popup()
{
    // Freed at once: the routing and the item button's own handler re-check what is still alive.
    if (OptionPopup* p = popup_.get())
        p->free();
    popup_.reset();
}

void OptionButton::on_pressed()
{
    // A handler of pressed may free this button, so no member is touched afterwards until the weak
    // reference has been checked.
    Weak<OptionButton> self(this);
    pressed.emit();
    if (!self)
        return;
    if (is_popup_open())
        hide_popup();
    else
        show_popup();
}

void OptionButton::choose(int index)
{
    // The list closes even when the index is then rejected.
    hide_popup();
    if (index < 0 || index >= item_count() || items_[static_cast<std::size_t>(index)].disabled)
        return;
    select(index);
    // Emitted after the selection and text are updated, and also when the current item is chosen
    // again.
    item_selected.emit(index);
}

} // namespace motor
