// Buttons: a press-and-release button with text, icon and per-state styles, a check box and a drop-down.
#pragma once

#include "motor/control.hpp"
#include "motor/image.hpp"
#include "motor/label.hpp"
#include "motor/style_box.hpp"

#include <string>
#include <vector>

namespace motor {

// What a button looks like right now; the renderer picks style and font colour from it.
enum class ButtonDrawMode { Normal, Hover, Pressed, HoverPressed, Disabled };
// Which of the five style boxes.
enum class ButtonStyle { Normal, Hover, Pressed, Disabled, Focus };

class Button : public Control
{
public:
    explicit Button(std::string name = "Button", std::string text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    const ImagePtr& icon() const { return icon_; }
    void set_icon(ImagePtr i);

    // A disabled button draws as such and never emits anything.
    bool is_disabled() const { return disabled_; }
    void set_disabled(bool d);
    // In toggle mode a press flips button_pressed and emits toggled.
    bool toggle_mode() const { return toggle_mode_; }
    void set_toggle_mode(bool t) { toggle_mode_ = t; }
    bool is_pressed() const { return button_pressed_; }
    // Sets the toggle state; emits toggled when it changes and the button is in toggle mode.
    void set_pressed(bool p);
    // Same without the signal.
    void set_pressed_no_signal(bool p);
    // Flat buttons draw no style box until hovered or pressed.
    bool is_flat() const { return flat_; }
    void set_flat(bool f);

    const StyleBox& style(ButtonStyle which) const { return styles_[static_cast<int>(which)]; }
    void set_style(ButtonStyle which, const StyleBox& s);
    // Every state the same box (a game-wide look in one call).
    void set_all_styles(const StyleBox& s);

    // Text look; font_color of the look is the normal state's colour.
    const TextLook& look() const { return look_; }
    void set_look(const TextLook& l);
    int font_size() const { return look_.font_size; }
    void set_font_size(int s);
    Color font_color(ButtonDrawMode mode) const;
    void set_font_color(Color c);
    void set_font_hover_color(Color c);
    void set_font_pressed_color(Color c);
    void set_font_disabled_color(Color c);
    const TextFit& fit() const { return fit_; }
    void set_fit(const TextFit& f);
    void set_fit_to_width(bool on, int min_font_size = 15, double width = 0.0)
    {
        set_fit(TextFit{on, width, min_font_size});
    }
    int effective_font_size() const;

    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment a);
    // Where the icon sits: Left of the text, Right of it, or Center (behind the text, centred).
    HorizontalAlignment icon_alignment() const { return icon_alignment_; }
    void set_icon_alignment(HorizontalAlignment a);
    // Scale the icon to the content height (keeping its aspect) instead of drawing it at its own size.
    bool expand_icon() const { return expand_icon_; }
    void set_expand_icon(bool e);
    // Pixels between icon and text.
    double icon_separation() const { return icon_separation_; }
    void set_icon_separation(double s);

    ButtonDrawMode draw_mode() const;
    // The style box for the draw mode (a flat button gives an empty box when not hovered or pressed).
    const StyleBox& current_style() const;
    Color current_font_color() const { return font_color(draw_mode()); }
    // Text lines (explicit breaks only) at the effective size, and the text block's and icon's rectangles
    // in local coordinates.
    std::vector<std::string> lines() const;
    Rect2 text_rect() const;
    Rect2 icon_rect() const;

    Vec2 minimum_size() const override;

    // Presses the button as a click would (not when disabled): toggles, emits pressed.
    void press();

    void gui_input(InputEvent& e) override;
    void pointer_capture_lost(int pointer_id) override;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;
    Signal<> button_up;

protected:
    // After a release inside; the default toggles and emits pressed (safe if a handler frees this).
    virtual void on_pressed();
    // Content area inside the normal style's margins (every state keeps the same layout).
    Rect2 content_rect() const;
    // Where text and icon go (a check box keeps room for its box).
    virtual Rect2 label_area() const;
    // Text and icon together, without the style's margins.
    Vec2 content_minimum_size() const;
    Vec2 icon_size() const;
    bool is_held() const { return held_pointer_ != NO_POINTER; }

private:
    static constexpr int NO_POINTER = -1000;

    std::string text_;
    ImagePtr icon_;
    bool disabled_ = false;
    bool toggle_mode_ = false;
    bool button_pressed_ = false;
    bool flat_ = false;
    StyleBox styles_[5];
    TextLook look_;
    Color font_hover_color_{1.0f, 1.0f, 1.0f, 1.0f};
    Color font_pressed_color_{0.85f, 0.85f, 0.85f, 1.0f};
    Color font_disabled_color_{1.0f, 1.0f, 1.0f, 0.45f};
    TextFit fit_;
    HorizontalAlignment alignment_ = HorizontalAlignment::Center;
    HorizontalAlignment icon_alignment_ = HorizontalAlignment::Left;
    bool expand_icon_ = false;
    double icon_separation_ = 4.0;
    // The pointer holding the button down, and whether it is over the button now.
    int held_pointer_ = NO_POINTER;
    bool held_inside_ = false;
};

// A toggle button drawn as a box with a tick before its text.
class CheckBox : public Button
{
public:
    explicit CheckBox(std::string name = "CheckBox", std::string text = {});

    // Side of the square box, and its rectangle in local coordinates.
    double box_size() const { return box_size_; }
    void set_box_size(double s);
    Rect2 box_rect() const;
    Color box_color() const { return box_color_; }
    Color check_color() const { return check_color_; }
    void set_box_colors(Color box, Color check);

    Vec2 minimum_size() const override;

protected:
    Rect2 label_area() const override;

private:
    double box_size_ = 20.0;
    Color box_color_{0.15f, 0.15f, 0.17f, 1.0f};
    Color check_color_{0.95f, 0.85f, 0.4f, 1.0f};
};

class OptionButton;

// The list an OptionButton opens: a full-canvas catcher (a press outside the list closes it) holding one
// button per item. Made and freed by the OptionButton, which puts it under the tree's root (so nothing on
// its screen clips or covers it) and frees it when it leaves the tree itself.
class OptionPopup : public Control
{
public:
    explicit OptionPopup(OptionButton* owner);
    // The panel behind the item buttons, and the item buttons in item order.
    Control* list() const { return list_; }
    Button* item_button(int i) const;
    int item_count() const;

    void gui_input(InputEvent& e) override;

private:
    friend class OptionButton;
    Weak<OptionButton> owner_;
    Control* list_ = nullptr;
};

class OptionButton : public Button
{
public:
    explicit OptionButton(std::string name = "OptionButton");
    ~OptionButton() override;

    struct Item
    {
        std::string text;
        int id = 0;
        bool disabled = false;
    };

    // id -1 means "the item's index".
    void add_item(std::string text, int id = -1);
    void clear();
    int item_count() const { return static_cast<int>(items_.size()); }
    const Item& item(int i) const { return items_.at(static_cast<std::size_t>(i)); }
    const std::vector<Item>& items() const { return items_; }
    void set_item_text(int i, std::string text);
    void set_item_disabled(int i, bool d);
    int item_index(int id) const;

    // -1 when nothing is selected. select() shows the item's text and emits nothing.
    int selected() const { return selected_; }
    int selected_id() const { return selected_ >= 0 ? items_[static_cast<std::size_t>(selected_)].id : -1; }
    void select(int index);

    // The list, while open.
    bool is_popup_open() const { return popup_.get() != nullptr; }
    OptionPopup* popup() const { return popup_.get(); }
    void show_popup();
    void hide_popup();
    // Height of one row in the list.
    double item_height() const { return item_height_; }
    void set_item_height(double h) { item_height_ = h; }
    const StyleBox& popup_style() const { return popup_style_; }
    void set_popup_style(const StyleBox& s) { popup_style_ = s; }

    // Chosen from the list by the user (index).
    Signal<int> item_selected;

protected:
    void on_pressed() override;
    void _exit_tree() override;

private:
    friend class OptionPopup;
    void choose(int index);

    std::vector<Item> items_;
    int selected_ = -1;
    Weak<OptionPopup> popup_;
    double item_height_ = 36.0;
    StyleBox popup_style_;
};

} // namespace motor
