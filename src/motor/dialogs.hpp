// Message and confirmation boxes: a title, a text, and buttons that emit and hide the box.
#pragma once

#include "motor/basic_controls.hpp"
#include "motor/button.hpp"
#include "motor/containers.hpp"
#include "motor/label.hpp"

#include <memory>
#include <string>

namespace motor {

// A modeless box with one confirm button. It starts hidden; popup_centered() shows it in the middle of the
// canvas above other controls (absolute drawing order DIALOG_Z_INDEX unless changed).
class AcceptDialog : public Panel
{
public:
    static constexpr int DIALOG_Z_INDEX = 900;

    explicit AcceptDialog(std::string name = "AcceptDialog");

    const std::string& title() const;
    void set_title(std::string t);
    const std::string& text() const;
    void set_text(std::string t);
    const std::string& ok_text() const;
    void set_ok_text(std::string t);

    // Shows the box with at least `min_size` (its content's minimum otherwise), centred on the canvas.
    void popup_centered(Vec2 min_size = {});
    // Hides when a button is pressed (on by default).
    bool hide_on_ok() const { return hide_on_ok_; }
    void set_hide_on_ok(bool h) { hide_on_ok_ = h; }

    // Puts a control (an input, a status line) into the box between its text and its buttons; returns it.
    template <class T> T* add_content(std::unique_ptr<T> control)
    {
        return static_cast<T*>(add_content_node(std::move(control)));
    }

    Label* title_label() const { return title_; }
    Label* text_label() const { return label_; }
    Button* ok_button() const { return ok_; }
    HBoxContainer* button_row() const { return buttons_; }

    Vec2 minimum_size() const override;
    void gui_input(InputEvent& e) override;

    Signal<> confirmed;
    // Emitted when the box goes away without confirming (Escape, or the cancel button of a confirmation).
    Signal<> canceled;

protected:
    void ok_pressed();
    void cancel_pressed();
    VBoxContainer* body() const { return body_; }

private:
    void relayout();
    Control* add_content_node(std::unique_ptr<Control> control);

    VBoxContainer* body_ = nullptr;
    Label* title_ = nullptr;
    Label* label_ = nullptr;
    HBoxContainer* buttons_ = nullptr;
    Button* ok_ = nullptr;
    bool hide_on_ok_ = true;
};

// The same with a cancel button beside the confirm button.
class ConfirmationDialog : public AcceptDialog
{
public:
    explicit ConfirmationDialog(std::string name = "ConfirmationDialog");

    const std::string& cancel_text() const;
    void set_cancel_text(std::string t);
    Button* cancel_button() const { return cancel_; }

private:
    Button* cancel_ = nullptr;
};

} // namespace motor
