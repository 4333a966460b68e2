// Buttons and check boxes: states, styles, text and icon placement, and press-and-release behaviour.
#include "motor/button.hpp"

#include "motor/input_event.hpp"

#include <algorithm>

namespace motor {

namespace {
// Turns pointer and key input into button signals, and derives look and layout from the current
// state on demand. gui_input() records the pressing pointer in held_pointer_; a release by that
// same pointer inside the button ends in on_pressed(), which also serves press(). draw_mode()
// combines the disabled, held, toggle and hover state, and current_style() picks the box from it.
// Layout starts from label_area(): text_rect() places text and side icon as one group, and
// icon_rect() works back from the text. CheckBox reuses this with a label area that leaves room
// for its box.
StyleBox default_style(Color bg)
{
    StyleBox s = StyleBox::flat(bg, 4.0, 0.0);
    s.content_margin = {8.0, 4.0, 8.0, 4.0};
    return s;
}

const StyleBox& empty_box()
{
    // Static because current_style() hands out a reference, which has to outlive the call.
    static const StyleBox box = StyleBox::none();
    return box;
}
} // namespace

Button::Button(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text))
{
    styles_[static_cast<int>(ButtonStyle::Normal)] = default_style(Color(0.22f, 0.22f, 0.25f, 1.0f));
    styles_[static_cast<int>(ButtonStyle::Hover)] = default_style(Color(0.3f, 0.3f, 0.34f, 1.0f));
    styles_[static_cast<int>(ButtonStyle::Pressed)] = default_style(Color(0.14f, 0.14f, 0.16f, 1.0f));
    styles_[static_cast<int>(ButtonStyle::Disabled)] = default_style(Color(0.22f, 0.22f, 0.25f, 0.5f));
    // Border only, with no centre. current_style() never returns this box; it is reached through
    // style().
    StyleBox focus = default_style(Color(0.0f, 0.0f, 0.0f, 0.0f));
    focus.draw_center = false;
    focus.with_border(2.0, Color(0.9f, 0.9f, 0.9f, 0.75f));
    styles_[static_cast<int>(ButtonStyle::Focus)] = focus;
}

void Button::set_text(std::string t)
{
    if (t == text_)
        return;
    text_ = std::move(t);
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_icon(ImagePtr i)
{
    icon_ = std::move(i);
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_disabled(bool d)
{
    if (d == disabled_)
        return;
    disabled_ = d;
    // Forgetting the pointer cancels a press in progress: its release then fails the pointer check
    // in gui_input() and emits nothing.
    held_pointer_ = NO_POINTER;
    queue_redraw();
}

void Button::set_pressed(bool p)
{
    if (p == button_pressed_)
        return;
    button_pressed_ = p;
    queue_redraw();
    // The state is stored in either mode, but only toggle buttons announce it, and `pressed` is
    // not emitted. The emit stays last so that nothing touches the button after the handlers.
    if (toggle_mode_)
        toggled.emit(p);
}

void Button::set_pressed_no_signal(bool p)
{
    button_pressed_ = p;
    queue_redraw();
}

void Button::set_flat(bool f)
{
    flat_ = f;
    queue_redraw();
}

void Button::set_style(ButtonStyle which, const StyleBox& s)
{
    styles_[static_cast<int>(which)] = s;
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_all_styles(const StyleBox& s)
{
    // Covers the focus style too, so the border set in the constructor is replaced.
    for (auto& st : styles_)
        st = s;
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_look(const TextLook& l)
{
    look_ = l;
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_font_size(int s)
{
    look_.font_size = std::max(1, s);
    queue_redraw();
    notify_minimum_size_changed();
}

Color Button::font_color(ButtonDrawMode mode) const
{
    switch (mode) {
    case ButtonDrawMode::Hover:
        return font_hover_color_;
    case ButtonDrawMode::Pressed:
    case ButtonDrawMode::HoverPressed:
        return font_pressed_color_;
    case ButtonDrawMode::Disabled:
        return font_disabled_color_;
    case ButtonDrawMode::Normal:
        break;
    }
    return look_.font_color;
}

void Button::set_font_color(Color c)
{
    look_.font_color = c;
    queue_redraw();
}

void Button::set_font_hover_color(Color c)
{
    font_hover_color_ = c;
    queue_redraw();
}

void Button::set_font_pressed_color(Color c)
{
    font_pressed_color_ = c;
    queue_redraw();
}

void Button::set_font_disabled_color(Color c)
{
    font_disabled_color_ = c;
    queue_redraw();
}

void Button::set_fit(const TextFit& f)
{
    fit_ = f;
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_alignment(HorizontalAlignment a)
{
    alignment_ = a;
    queue_redraw();
}

void Button::set_icon_alignment(HorizontalAlignment a)
{
    icon_alignment_ = a;
    queue_redraw();
}

void Button::set_expand_icon(bool e)
{
    expand_icon_ = e;
    queue_redraw();
    notify_minimum_size_changed();
}

void Button::set_icon_separation(double s)
{
    icon_separation_ = s;
    queue_redraw();
    notify_minimum_size_changed();
}

ButtonDrawMode Button::draw_mode() const
{
    if (disabled_)
        return ButtonDrawMode::Disabled;
    // A held pointer that slid outside no longer counts as down, while a switched-on toggle stays
    // down wherever the pointer is.
    bool down = (is_held() && held_inside_) || (toggle_mode_ && button_pressed_);
    if (down)
        return is_hovered() ? ButtonDrawMode::HoverPressed : ButtonDrawMode::Pressed;
    return is_hovered() ? ButtonDrawMode::Hover : ButtonDrawMode::Normal;
}

const StyleBox& Button::current_style() const
{
    ButtonDrawMode m = draw_mode();
    // Flat hides the box only at rest or when disabled; hovering and pressing still show theirs.
    if (flat_ && (m == ButtonDrawMode::Normal || m == ButtonDrawMode::Disabled))
        return empty_box();
    switch (m) {
    case ButtonDrawMode::Hover:
        return style(ButtonStyle::Hover);
    case ButtonDrawMode::Pressed:
    case ButtonDrawMode::HoverPressed:
        return style(ButtonStyle::Pressed);
    case ButtonDrawMode::Disabled:
        return style(ButtonStyle::Disabled);
    case ButtonDrawMode::Normal:
        break;
    }
    return style(ButtonStyle::Normal);
}

Rect2 Button::content_rect() const
{
    // Uses the normal style whatever state is drawn, so text and icon don't shift on hover or
    // press. minimum_size() adds the margins of the same style.
    return style(ButtonStyle::Normal).content_rect(size_);
}

Rect2 Button::label_area() const
{
    return content_rect();
}

Vec2 Button::icon_size() const
{
    if (!icon_ || icon_->empty())
        return {};
    Vec2 s = icon_->size();
    if (!expand_icon_)
        return s;
    // An expanded icon takes the label area's height and keeps its aspect: 64x32 in an area 20
    // high becomes 40x20.
    double h = label_area().size.y;
    return s.y > 0 ? Vec2(s.x * h / s.y, h) : Vec2();
}

int Button::effective_font_size() const
{
    if (!fit_.enabled)
        return look_.font_size;
    double w = fit_.width;
    // Without a width of its own the fit uses the label area, less a side icon and its gap: 200
    // wide with a 24 icon and a gap of 4 leaves 172.
    if (w <= 0) {
        w = label_area().size.x;
        if (icon_ && icon_alignment_ != HorizontalAlignment::Center)
            w -= icon_size().x + icon_separation_;
    }
    return fitted_font_size(text_, look_.font_size, w, fit_.min_font_size, look_.direction);
}

std::vector<std::string> Button::lines() const
{
    return split_lines(text_);
}

namespace {
Vec2 block_size(const std::vector<std::string>& lines, int fs, const TextLook& look)
{
    double w = 0.0;
    for (auto& l : lines)
        w = std::max(w, text_measurer().measure(l, fs, look.direction).x);
    double n = static_cast<double>(lines.size());
    // Spacing goes between lines only: three lines of 20 with spacing 2 make 64. The max keeps an
    // empty list from yielding negative spacing.
    return {w, n * text_measurer().line_height(fs) + std::max(0.0, n - 1) * look.line_spacing};
}
} // namespace

Rect2 Button::text_rect() const
{
    Rect2 area = label_area();
    Vec2 ts = text_.empty() ? Vec2() : block_size(lines(), effective_font_size(), look_);
    Vec2 is = icon_size();
    bool side_icon = icon_ && icon_alignment_ != HorizontalAlignment::Center && is.x > 0;
    // Text 60, icon 20 and gap 4 form a group of 84; centred in an area 100 wide it starts at 8.
    // With the icon on the left the text moves on to 32, and icon_rect() steps back to 8.
    double group = ts.x + (side_icon ? is.x + (ts.x > 0 ? icon_separation_ : 0.0) : 0.0);
    double x = area.position.x;
    if (alignment_ == HorizontalAlignment::Center)
        x += (area.size.x - group) * 0.5;
    if (alignment_ == HorizontalAlignment::Right)
        x += area.size.x - group;
    if (side_icon && icon_alignment_ == HorizontalAlignment::Left)
        x += is.x + icon_separation_;
    double y = area.position.y + (area.size.y - ts.y) * 0.5;
    return {Vec2(x, y), ts};
}

Rect2 Button::icon_rect() const
{
    Vec2 is = icon_size();
    if (is.x <= 0)
        return {};
    Rect2 area = label_area();
    double y = area.position.y + (area.size.y - is.y) * 0.5;
    // A centred icon ignores the text's position and may overlap it.
    if (icon_alignment_ == HorizontalAlignment::Center)
        return {Vec2(area.position.x + (area.size.x - is.x) * 0.5, y), is};
    Rect2 t = text_rect();
    if (icon_alignment_ == HorizontalAlignment::Left)
        return {Vec2(t.position.x - icon_separation_ - is.x, y), is};
    return {Vec2(t.position.x + t.size.x + (text_.empty() ? 0.0 : icon_separation_), y), is};
}

Vec2 Button::content_minimum_size() const
{
    Vec2 ts = text_.empty() ? Vec2() : block_size(lines(), effective_font_size(), look_);
    // Fitted text shrinks to the width it gets, so it demands none; its height still counts.
    if (fit_.enabled)
        ts.x = 0.0;
    // An expanded icon is sized from the button, so it must not in turn set the button's minimum.
    Vec2 is = icon_ && !icon_->empty() && !expand_icon_ ? icon_->size() : Vec2();
    if (icon_alignment_ == HorizontalAlignment::Center)
        return {std::max(ts.x, is.x), std::max(ts.y, is.y)};
    double gap = (is.x > 0 && ts.x > 0) ? icon_separation_ : 0.0;
    return {ts.x + gap + is.x, std::max(ts.y, is.y)};
}

Vec2 Button::minimum_size() const
{
    return content_minimum_size() + style(ButtonStyle::Normal).minimum_size();
}

void Button::on_pressed()
{
    // A `toggled` handler may destroy the button; the weak reference catches that before `pressed`
    // is touched. The state flips before the emit, so handlers read the new value.
    Weak<Button> self(this);
    if (toggle_mode_) {
        button_pressed_ = !button_pressed_;
        queue_redraw();
        toggled.emit(button_pressed_);
        if (!self)
            return;
    }
    pressed.emit();
}

void Button::press()
{
    if (!disabled_)
        on_pressed();
}

void Button::gui_input(InputEvent& e)
{
    Weak<Button> self(this);
    if (e.kind == InputKind::Key) {
        // Enter or Space press a focused button.
        if (e.pressed && !e.echo && has_focus() && (e.key == Key::Enter || e.key == Key::Space)) {
            e.accept();
            press();
        }
        return;
    }
    if (!e.is_pointer())
        return;
    if (e.is_pointer_press()) {
        e.accept();
        if (disabled_)
            return;
        if (e.pressed) {
            // While one pointer holds the button, further presses are accepted but otherwise
            // ignored.
            if (is_held())
                return;
            held_pointer_ = e.pointer_id();
            held_inside_ = true;
            queue_redraw();
            button_down.emit();
            return;
        }
        if (held_pointer_ != e.pointer_id())
            return;
        // Released before `button_up`, so handlers see the button as no longer held. The inside
        // test also comes first, since a handler may move or free the button.
        held_pointer_ = NO_POINTER;
        bool inside = has_global_point(e.position);
        queue_redraw();
        button_up.emit();
        // A handler may have freed or disabled the button.
        if (!self || disabled_)
            return;
        if (inside)
            on_pressed();
        return;
    }
    if (e.is_pointer_motion() && held_pointer_ == e.pointer_id()) {
        bool inside = has_global_point(e.position);
        // Leaving only changes the look; the pointer stays held, so sliding back in and releasing
        // still presses.
        if (inside != held_inside_) {
            held_inside_ = inside;
            queue_redraw();
        }
        e.accept();
    }
}

void Button::pointer_capture_lost(int pointer_id)
{
    if (held_pointer_ != pointer_id)
        return;
    // Ends the hold without `button_up` or `pressed`; a later release from this pointer no longer
    // matches.
    held_pointer_ = NO_POINTER;
    held_inside_ = false;
    queue_redraw();
}

// ---- CheckBox ----

CheckBox::CheckBox(std::string name, std::string text) : Button(std::move(name), std::move(text))
{
    set_toggle_mode(true);
    // One bare box for every state: only the margins remain, and hover or press changes no
    // background.
    StyleBox s = StyleBox::none();
    s.content_margin = {4.0, 4.0, 4.0, 4.0};
    set_all_styles(s);
    set_alignment(HorizontalAlignment::Left);
}

void CheckBox::set_box_size(double s)
{
    box_size_ = s;
    queue_redraw();
    notify_minimum_size_changed();
}

void CheckBox::set_box_colors(Color box, Color check)
{
    box_color_ = box;
    check_color_ = check;
    queue_redraw();
}

Rect2 CheckBox::box_rect() const
{
    Rect2 c = content_rect();
    double y = c.position.y + (c.size.y - box_size_) * 0.5;
    // For content 100x24 at (4, 4) and a box of 16, the box sits at (4, 8), or at (88, 8) in a
    // right-to-left layout.
    double x = is_layout_rtl() ? c.position.x + c.size.x - box_size_ : c.position.x;
    return {Vec2(x, y), Vec2(box_size_, box_size_)};
}

Rect2 CheckBox::label_area() const
{
    Rect2 c = content_rect();
    double skip = box_size_ + icon_separation();
    Rect2 r = c;
    // With the same content and a gap of 4, the label keeps 80 of 100. Only left-to-right layouts
    // shift its start, as the box is otherwise on the far side. The clamp covers controls narrower
    // than the box.
    r.size.x = std::max(0.0, c.size.x - skip);
    if (!is_layout_rtl())
        r.position.x += skip;
    return r;
}

Vec2 CheckBox::minimum_size() const
{
    Vec2 m = content_minimum_size();
    // The gap counts only when there is content beside the box: 16 + 4 + 50 = 70 wide, or just 16
    // without a label.
    Vec2 box(box_size_ + (m.x > 0 ? icon_separation() : 0.0) + m.x, std::max(box_size_, m.y));
    return box + style(ButtonStyle::Normal).minimum_size();
}

} // namespace motor
