// Labels and the read-only text view: line breaking, fitting, alignment and scrolling.
#include "motor/label.hpp"

#include "motor/input_event.hpp"

#include <algorithm>

namespace motor {

namespace {
double widest_line(const std::vector<std::string>& lines, int size, TextDirection dir)
{
    double w = 0.0;
    for (auto& l : lines)
        w = std::max(w, text_measurer().measure(l, size, dir).x);
    return w;
}
} // namespace

int fitted_font_size(std::string_view text, int font_size, double width, int min_font_size,
                     TextDirection direction)
{
    std::vector<std::string> lines = split_lines(text);
    int s = font_size;
    // One point at a time, as the menus expect; sizes are small so this stays cheap.
    while (s > min_font_size && widest_line(lines, s, direction) > width)
        --s;
    return s;
}

Label::Label(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text))
{
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::changed()
{
    queue_redraw();
    notify_minimum_size_changed();
}

void Label::set_text(std::string t)
{
    if (t == text_)
        return;
    text_ = std::move(t);
    changed();
}

void Label::set_look(const TextLook& l)
{
    look_ = l;
    changed();
}

void Label::set_font_size(int s)
{
    look_.font_size = std::max(1, s);
    changed();
}

void Label::set_font_color(Color c)
{
    look_.font_color = c;
    queue_redraw();
}

void Label::set_outline(int size, Color c)
{
    look_.outline_size = size;
    look_.outline_color = c;
    queue_redraw();
}

void Label::set_shadow(Color c, Vec2 offset)
{
    look_.shadow_color = c;
    look_.shadow_offset = offset;
    queue_redraw();
}

void Label::set_text_direction(TextDirection d)
{
    look_.direction = d;
    changed();
}

void Label::set_line_spacing(double s)
{
    look_.line_spacing = s;
    changed();
}

void Label::set_horizontal_alignment(HorizontalAlignment a)
{
    h_align_ = a;
    queue_redraw();
}

void Label::set_vertical_alignment(VerticalAlignment a)
{
    v_align_ = a;
    queue_redraw();
}

void Label::set_autowrap(bool w)
{
    autowrap_ = w;
    changed();
}

void Label::set_clip_text(bool c)
{
    clip_text_ = c;
    changed();
}

void Label::set_fit(const TextFit& f)
{
    fit_ = f;
    changed();
}

int Label::effective_font_size() const
{
    if (!fit_.enabled)
        return look_.font_size;
    double w = fit_.width > 0 ? fit_.width : size_.x;
    return fitted_font_size(text_, look_.font_size, w, fit_.min_font_size, look_.direction);
}

std::vector<std::string> Label::lines() const
{
    int fs = effective_font_size();
    if (autowrap_ && size_.x > 0)
        return text_measurer().wrap(text_, fs, size_.x, look_.direction);
    return split_lines(text_);
}

double Label::line_height() const
{
    return text_measurer().line_height(effective_font_size());
}

Vec2 Label::text_size() const
{
    auto ls = lines();
    double h = static_cast<double>(ls.size()) * line_height() +
               static_cast<double>(ls.size() > 0 ? ls.size() - 1 : 0) * look_.line_spacing;
    return {widest_line(ls, effective_font_size(), look_.direction), h};
}

Vec2 Label::line_position(int i) const
{
    auto ls = lines();
    if (i < 0 || i >= static_cast<int>(ls.size()))
        return {};
    double lh = line_height();
    double block_h =
        static_cast<double>(ls.size()) * lh + static_cast<double>(ls.size() - 1) * look_.line_spacing;
    double y = 0.0;
    if (v_align_ == VerticalAlignment::Center)
        y = (size_.y - block_h) * 0.5;
    if (v_align_ == VerticalAlignment::Bottom)
        y = size_.y - block_h;
    y += i * (lh + look_.line_spacing);
    double w =
        text_measurer().measure(ls[static_cast<std::size_t>(i)], effective_font_size(), look_.direction).x;
    double x = 0.0;
    if (h_align_ == HorizontalAlignment::Center)
        x = (size_.x - w) * 0.5;
    if (h_align_ == HorizontalAlignment::Right)
        x = size_.x - w;
    return {x, y};
}

Vec2 Label::minimum_size() const
{
    if (text_.empty())
        return {};
    int fs = effective_font_size();
    double lh = text_measurer().line_height(fs);
    if (clip_text_)
        return {0.0, lh};
    Vec2 t = text_size();
    if (autowrap_ || fit_.enabled)
        return {0.0, t.y};
    return t;
}

void Label::set_size(Vec2 s)
{
    double old_width = size_.x;
    Control::set_size(s);
    if ((autowrap_ || fit_.enabled) && size_.x != old_width)
        notify_minimum_size_changed();
}

// ---- TextView ----

TextView::TextView(std::string name, std::string text) : Control(std::move(name)), text_(std::move(text))
{
    set_clip_contents(true);
    style_ = StyleBox::flat(Color(0.08f, 0.08f, 0.09f, 0.9f), 0.0, 6.0);
}

void TextView::set_text(std::string t)
{
    text_ = std::move(t);
    set_scroll(scroll_);
    queue_redraw();
}

void TextView::append_text(std::string_view t)
{
    text_.append(t);
    queue_redraw();
}

void TextView::set_look(const TextLook& l)
{
    look_ = l;
    set_scroll(scroll_);
    queue_redraw();
}

void TextView::set_font_size(int s)
{
    look_.font_size = std::max(1, s);
    set_scroll(scroll_);
    queue_redraw();
}

void TextView::set_style(const StyleBox& s)
{
    style_ = s;
    queue_redraw();
}

double TextView::line_height() const
{
    return text_measurer().line_height(look_.font_size);
}

std::vector<std::string> TextView::lines() const
{
    double w = content_rect().size.x;
    if (w <= 0)
        return split_lines(text_);
    return text_measurer().wrap(text_, look_.font_size, w, look_.direction);
}

double TextView::max_scroll() const
{
    auto ls = lines();
    double h = static_cast<double>(ls.size()) * (line_height() + look_.line_spacing) - look_.line_spacing;
    return std::max(0.0, h - content_rect().size.y);
}

void TextView::set_scroll(double y)
{
    double c = std::clamp(y, 0.0, max_scroll());
    if (c == scroll_)
        return;
    scroll_ = c;
    queue_redraw();
}

void TextView::set_alignment(HorizontalAlignment a)
{
    alignment_ = a;
    queue_redraw();
}

void TextView::set_bar(double width, Color track, Color grabber)
{
    bar_width_ = std::max(0.0, width);
    bar_color_ = track;
    grabber_color_ = grabber;
    queue_redraw();
}

Vec2 TextView::line_position(int i) const
{
    Rect2 r = content_rect();
    double x = r.position.x;
    if (alignment_ != HorizontalAlignment::Left) {
        const auto ls = lines();
        const double w = i >= 0 && i < static_cast<int>(ls.size())
                             ? text_measurer().measure(ls[static_cast<std::size_t>(i)], look_.font_size, look_.direction).x
                             : 0.0;
        x += alignment_ == HorizontalAlignment::Right ? r.size.x - w : (r.size.x - w) * 0.5;
    }
    return {x, r.position.y + i * (line_height() + look_.line_spacing) - scroll_};
}

int TextView::visible_line_count() const
{
    const double adim = line_height() + look_.line_spacing;
    if (adim <= 0)
        return 1;
    return std::max(1, static_cast<int>((content_rect().size.y + look_.line_spacing) / adim));
}

void TextView::gui_input(InputEvent& e)
{
    switch (e.kind) {
    case InputKind::MouseWheel:
        if (max_scroll() > 0) {
            set_scroll(scroll_ - e.wheel.y * wheel_step_);
            e.accept();
        }
        break;
    case InputKind::MouseButton:
        if (e.button == MouseButton::Left) {
            dragging_ = e.pressed;
            e.accept();
        }
        break;
    case InputKind::Touch:
        dragging_ = e.pressed;
        e.accept();
        break;
    case InputKind::MouseMotion:
    case InputKind::Drag:
        if (dragging_ && (e.kind == InputKind::Drag || (e.button_mask & MOUSE_MASK_LEFT))) {
            set_scroll(scroll_ - e.relative.y);
            e.accept();
        }
        break;
    default:
        break;
    }
}

} // namespace motor
