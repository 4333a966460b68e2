// Helpers for headless tests of screens: find controls by name and drive them through the real routing.
#pragma once

#include "motor/button.hpp"
#include "motor/gui.hpp"
#include "motor/label.hpp"
#include "motor/line_edit.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace motor {

// The first control named `name` in the subtree of `root` (root included), or null.
Control* find_control(Node* root, std::string_view name);
template <class T> T* find_control_as(Node* root, std::string_view name)
{
    return dynamic_cast<T*>(find_control(root, name));
}

// Whether a real press at the control's centre would reach it: inside the tree, visible, and the topmost
// control there is it or one of its descendants.
bool is_reachable(const Control* c);

// Presses and releases the button named `name` at its centre through the tree's Gui. False (and nothing
// sent) if there is no such button, it is disabled or hidden, or something else covers its centre.
bool press_button(Node* root, std::string_view name);
bool press_button(Button* b);
// A left click (press and release) at a canvas point; true if a control consumed the press.
bool click_at(SceneTree& tree, Vec2 p);
// Taps with a finger (touch down and up) at a canvas point.
bool tap_at(SceneTree& tree, Vec2 p, int finger = 0);
// Clicks the LineEdit named `name` (giving it focus) and types `text` as text input. False if it is
// missing, not editable, covered or did not take the focus.
bool type_text(Node* root, std::string_view name, std::string_view text);
// Sends a key press and release to the focused control.
bool press_key(SceneTree& tree, Key k);
// The text of the Label (or Button, LineEdit, RichTextLabel, TextView) named `name`; nullopt if none.
std::optional<std::string> control_text(Node* root, std::string_view name);
// The text of the Label named `name`; empty if there is none.
std::string label_text(Node* root, std::string_view name);

} // namespace motor
