// A one-line text field: placeholder, length limit in code points, secret mode, caret and submit.
#pragma once

#include "motor/control.hpp"
#include "motor/label.hpp"
#include "motor/style_box.hpp"

#include <string>

namespace motor {

class LineEdit : public Control
{
public:
    explicit LineEdit(std::string name = "LineEdit", std::string text = {});

    const std::string& text() const { return text_; }
    // Sets the text (cut to max_length), puts the caret at its end; emits nothing.
    void set_text(std::string t);
    void clear() { set_text({}); }

    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string p);
    Color placeholder_color() const { return placeholder_color_; }
    void set_placeholder_color(Color c);

    // In code points; 0 means no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int n);
    bool is_secret() const { return secret_; }
    void set_secret(bool s);
    const std::string& secret_character() const { return secret_character_; }
    void set_secret_character(std::string c);
    bool is_editable() const { return editable_; }
    void set_editable(bool e);

    // Caret position in code points, 0 to the text's length. Moving it drops the selection.
    int caret() const { return caret_; }
    void set_caret(int c);
    // Selects the whole text (the caret goes to its end): typing replaces it, Backspace or Delete clears it.
    void select_all();
    void deselect() { all_selected_ = false; }
    bool has_selection() const { return all_selected_ && !text_.empty(); }
    // Length of the text in code points.
    int length() const;

    const TextLook& look() const { return look_; }
    void set_look(const TextLook& l);
    int font_size() const { return look_.font_size; }
    void set_font_size(int s);
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment a);
    const StyleBox& style() const { return style_; }
    const StyleBox& focus_style() const { return focus_style_; }
    const StyleBox& read_only_style() const { return read_only_style_; }
    void set_style(const StyleBox& s);
    void set_focus_style(const StyleBox& s);
    void set_read_only_style(const StyleBox& s);
    const StyleBox& current_style() const;

    // What is drawn: the text, or one secret character per code point; empty shows the placeholder.
    std::string displayed_text() const;
    bool showing_placeholder() const { return text_.empty(); }
    // The caret's x in local coordinates (from the displayed text before the caret), and whether it is
    // shown now (only while focused and editable; blinks by the tree's time).
    double caret_x() const;
    bool caret_visible() const;
    Rect2 content_rect() const { return current_style().content_rect(size_); }

    // Editing as typing does (ignored when not editable); each emits text_changed when the text changes.
    void insert_text(std::string_view utf8);
    void delete_backward();
    void delete_forward();

    Vec2 minimum_size() const override;
    void gui_input(InputEvent& e) override;

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

private:
    void text_edited();

    std::string text_;
    std::string placeholder_;
    Color placeholder_color_{1.0f, 1.0f, 1.0f, 0.45f};
    int max_length_ = 0;
    bool secret_ = false;
    std::string secret_character_ = "*";
    bool editable_ = true;
    bool all_selected_ = false;
    int caret_ = 0;
    TextLook look_;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;
    StyleBox style_;
    StyleBox focus_style_;
    StyleBox read_only_style_;
};

} // namespace motor
