// Text controls: a label (alignment, wrap, clipping, fit-to-width) and a read-only scrolling text view.
#pragma once

#include "motor/control.hpp"
#include "motor/style_box.hpp"
#include "motor/text_measurer.hpp"

#include <string>
#include <vector>

namespace motor {

// How text is drawn: shared by labels, buttons and text fields.
struct TextLook
{
    int font_size = 16;
    Color font_color{1.0f, 1.0f, 1.0f, 1.0f};
    // Outline around the glyphs, none at size 0.
    int outline_size = 0;
    Color outline_color{0.0f, 0.0f, 0.0f, 1.0f};
    // A copy under the text, moved by the offset; none while fully transparent.
    Color shadow_color{0.0f, 0.0f, 0.0f, 0.0f};
    Vec2 shadow_offset{1.0, 1.0};
    TextDirection direction = TextDirection::Auto;
    // Extra pixels between lines (may be negative).
    double line_spacing = 0.0;
    bool operator==(const TextLook&) const = default;
};

// Shrinking text one point at a time until it fits a width, never below a floor.
struct TextFit
{
    bool enabled = false;
    // The width to fit into; 0 means the control's own width (less its margins).
    double width = 0.0;
    int min_font_size = 15;
    bool operator==(const TextFit&) const = default;
};

// The largest size from `font_size` down to `min_font_size` at which every line of `text` is at most
// `width` wide (the floor if none is).
int fitted_font_size(std::string_view text, int font_size, double width, int min_font_size,
                     TextDirection direction);

class Label : public Control
{
public:
    explicit Label(std::string name = "Label", std::string text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string t);

    const TextLook& look() const { return look_; }
    void set_look(const TextLook& l);
    int font_size() const { return look_.font_size; }
    void set_font_size(int s);
    Color font_color() const { return look_.font_color; }
    void set_font_color(Color c);
    void set_outline(int size, Color c);
    void set_shadow(Color c, Vec2 offset);
    TextDirection text_direction() const { return look_.direction; }
    void set_text_direction(TextDirection d);
    double line_spacing() const { return look_.line_spacing; }
    void set_line_spacing(double s);

    HorizontalAlignment horizontal_alignment() const { return h_align_; }
    void set_horizontal_alignment(HorizontalAlignment a);
    VerticalAlignment vertical_alignment() const { return v_align_; }
    void set_vertical_alignment(VerticalAlignment a);

    // Wrapped lines break at the label's width; the minimum width is then 0.
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool w);
    // Text beyond the rectangle is cut off; the minimum width is then 0.
    bool clip_text() const { return clip_text_; }
    void set_clip_text(bool c);

    // Fit-to-width: the font size actually used shrinks until the text fits (see TextFit); the minimum
    // width is then 0, since text at the floor size may still overflow.
    const TextFit& fit() const { return fit_; }
    void set_fit(const TextFit& f);
    void set_fit_to_width(bool on, int min_font_size = 15, double width = 0.0)
    {
        set_fit(TextFit{on, width, min_font_size});
    }

    // The size the text is drawn at (font_size unless fitted).
    int effective_font_size() const;
    // The lines as drawn: explicit breaks, then wrapping at the width when autowrap is on.
    std::vector<std::string> lines() const;
    double line_height() const;
    // Width and height of the text block as drawn (widest line, lines with spacing).
    Vec2 text_size() const;
    // Top-left of line `i` in local coordinates, from the alignments (right-to-left text with Left
    // alignment still starts at the left: alignment is the caller's choice).
    Vec2 line_position(int i) const;

    Vec2 minimum_size() const override;
    // A wrapping label's height follows its width.
    void set_size(Vec2 s) override;

private:
    void changed();

    std::string text_;
    TextLook look_;
    TextFit fit_;
    HorizontalAlignment h_align_ = HorizontalAlignment::Left;
    VerticalAlignment v_align_ = VerticalAlignment::Top;
    bool autowrap_ = false;
    bool clip_text_ = false;
};

// Read-only multi-line text that wraps at its width and scrolls by wheel or drag.
class TextView : public Control
{
public:
    explicit TextView(std::string name = "TextView", std::string text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    // Appends text (a line break is not added).
    void append_text(std::string_view t);

    const TextLook& look() const { return look_; }
    void set_look(const TextLook& l);
    int font_size() const { return look_.font_size; }
    void set_font_size(int s);

    const StyleBox& style() const { return style_; }
    void set_style(const StyleBox& s);

    // Scroll offset in pixels from the top, 0 to max_scroll().
    double scroll() const { return scroll_; }
    void set_scroll(double y);
    double max_scroll() const;
    void scroll_to_end() { set_scroll(max_scroll()); }
    // Pixels a wheel step moves.
    double wheel_step() const { return wheel_step_; }
    void set_wheel_step(double s) { wheel_step_ = s; }

    // Where each line sits in the content area (a right-to-left text reads best aligned right).
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment a);
    // The vertical scroll bar, drawn at the view's right edge beside the content area while there is something
    // to scroll.
    double bar_width() const { return bar_width_; }
    Color bar_color() const { return bar_color_; }
    Color grabber_color() const { return grabber_color_; }
    void set_bar(double width, Color track, Color grabber);

    // The wrapped lines inside the style box's content area, and where line `i` starts (scroll applied;
    // aligned lines measure their width).
    std::vector<std::string> lines() const;
    double line_height() const;
    Vec2 line_position(int i) const;
    // Whole lines that fit the content area at once (at least 1).
    int visible_line_count() const;
    Rect2 content_rect() const { return style_.content_rect(size_); }

    void gui_input(InputEvent& e) override;

private:
    std::string text_;
    TextLook look_;
    StyleBox style_;
    double scroll_ = 0.0;
    double wheel_step_ = 40.0;
    bool dragging_ = false;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;
    double bar_width_ = 4.0;
    Color bar_color_{0.0f, 0.0f, 0.0f, 0.0f};
    Color grabber_color_{1.0f, 1.0f, 1.0f, 0.35f};
};

} // namespace motor
