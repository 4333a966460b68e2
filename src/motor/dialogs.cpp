// Message and confirmation boxes: building, centring, and the buttons' signals.
#include "motor/dialogs.hpp"

#include "motor/input_event.hpp"

#include <algorithm>

namespace motor {

// Builds a hidden box around one column of title, text and button row, and turns button presses
// and Escape into the confirmed and canceled signals. When the column's minimum or the box's size
// changes, relayout() grows the box if needed and fits the column into the style's content area.
// body_ is null until the constructor adds the column, which is why minimum_size() and relayout()
// test it. Callers fill in the texts and then call popup_centered(), which sizes, places, shows
// and focuses the box.
AcceptDialog::AcceptDialog(std::string name) : Panel(std::move(name))
{
    StyleBox s = StyleBox::flat(Color(0.1f, 0.09f, 0.08f, 0.97f), 8.0, 16.0);
    s.with_border(2.0, Color(0.75f, 0.6f, 0.3f, 1.0f));
    s.shadow_size = 8.0;
    set_style(s);
    set_top_level(true);
    set_z_as_relative(false);
    set_z_index(DIALOG_Z_INDEX);
    set_focus_mode(FocusMode::All);
    CanvasItem::set_visible(false);

    body_ = add<VBoxContainer>("BODY");
    body_->set_separation(12.0);
    title_ = body_->add<Label>("TITLE");
    title_->set_font_size(22);
    title_->set_horizontal_alignment(HorizontalAlignment::Center);
    title_->hide();
    label_ = body_->add<Label>("TEXT");
    label_->set_autowrap(true);
    label_->set_horizontal_alignment(HorizontalAlignment::Center);
    // The larger value wins on each axis, so this sets a least width of 360 while the height of 0
    // leaves the label's own minimum in force.
    label_->set_custom_minimum_size({360.0, 0.0});
    buttons_ = body_->add<HBoxContainer>("BUTTONS");
    buttons_->set_alignment(BoxAlignment::Center);
    buttons_->set_separation(16.0);
    ok_ = buttons_->add<Button>("OK", "Tamam");
    ok_->set_custom_minimum_size({120.0, 44.0});
    ok_->pressed.connect(this, &AcceptDialog::ok_pressed);

    body_->minimum_size_changed.connect(this, &AcceptDialog::relayout);
    resized.connect(this, &AcceptDialog::relayout);
    // The signals were connected only after the children were built, so the first layout has to be
    // run by hand.
    relayout();
}

const std::string& AcceptDialog::title() const
{
    return title_->text();
}

void AcceptDialog::set_title(std::string t)
{
    // Visibility is decided before the text is moved out, as t can no longer be relied on
    // afterwards.
    title_->set_visible(!t.empty());
    title_->set_text(std::move(t));
}

const std::string& AcceptDialog::text() const
{
    return label_->text();
}
void AcceptDialog::set_text(std::string t)
{
    label_->set_text(std::move(t));
}
const std::string& AcceptDialog::ok_text() const
{
    return ok_->text();
}
void AcceptDialog::set_ok_text(std::string t)
{
    ok_->set_text(std::move(t));
}

Vec2 AcceptDialog::minimum_size() const
{
    return body_ ? body_->combined_minimum_size() + style().minimum_size() : style().minimum_size();
}

void AcceptDialog::relayout()
{
    if (!body_)
        return;
    // set_size() raises the size to the minimum and emits resized, which enters relayout() again.
    // The nested call finds the box large enough, so the recursion stops there, and the outer call
    // continues with the updated size_.
    if (size_.x < combined_minimum_size().x || size_.y < combined_minimum_size().y)
        set_size(size_);
    Rect2 r = style().content_rect(size_);
    body_->set_position(r.position);
    body_->set_size(r.size);
}

Control* AcceptDialog::add_content_node(std::unique_ptr<Control> control)
{
    auto* c = static_cast<Control*>(body_->add_child(std::move(control)));
    // Taking the button row's index puts the new control just ahead of the buttons, so controls
    // added one after another keep their order.
    body_->move_child(c, buttons_->index());
    return c;
}

void AcceptDialog::popup_centered(Vec2 min_size)
{
    Vec2 m = combined_minimum_size();
    Vec2 s(std::max(m.x, min_size.x), std::max(m.y, min_size.y));
    set_size(s);
    // Uses size_ after set_size() has applied the minimum, so the box is centred by its real size:
    // 400 wide on a canvas of 1000 would start at x 300.
    set_position({(CANVAS_WIDTH - size_.x) * 0.5, (CANVAS_HEIGHT - size_.y) * 0.5});
    show();
    // Enter confirms, Escape cancels: the focus sits on the confirm button.
    ok_->grab_focus();
}

void AcceptDialog::ok_pressed()
{
    // Hidden before the signal goes out, so a handler that shows the box again is not undone.
    if (hide_on_ok_)
        hide();
    confirmed.emit();
}

void AcceptDialog::cancel_pressed()
{
    // Cancelling hides the box whatever hide_on_ok_ says; that flag affects only the confirm
    // button.
    hide();
    canceled.emit();
}

void AcceptDialog::gui_input(InputEvent& e)
{
    // Only the press counts, so releasing Escape does not cancel a second time.
    if (e.kind == InputKind::Key && e.pressed && e.key == Key::Escape) {
        e.accept();
        cancel_pressed();
        return;
    }
    // Presses on the box itself go no further (it is modeless: outside it the screen works as before).
    if (e.is_pointer())
        e.accept();
}

ConfirmationDialog::ConfirmationDialog(std::string name) : AcceptDialog(std::move(name))
{
    cancel_ = button_row()->add<Button>("CANCEL", "Vazgeç");
    cancel_->set_custom_minimum_size({120.0, 44.0});
    // A lambda, because cancel_pressed is protected and a derived class may not form the pointer
    // &AcceptDialog::cancel_pressed.
    cancel_->pressed.connect(this, [this]() { cancel_pressed(); });
}

const std::string& ConfirmationDialog::cancel_text() const
{
    return cancel_->text();
}
void ConfirmationDialog::set_cancel_text(std::string t)
{
    cancel_->set_text(std::move(t));
}

} // namespace motor
