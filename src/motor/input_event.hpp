// Input events on the canvas: mouse, wheel, touch fingers, keys and text, with a consumed flag.
#pragma once

#include "motor/math.hpp"

#include <cstdint>
#include <map>
#include <string>

namespace motor {

enum class InputKind { MouseButton, MouseMotion, MouseWheel, Touch, Drag, Key, TextInput };

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 3 };

// Bits of InputEvent::button_mask.
constexpr unsigned MOUSE_MASK_LEFT = 1u << 0;
constexpr unsigned MOUSE_MASK_RIGHT = 1u << 1;
constexpr unsigned MOUSE_MASK_MIDDLE = 1u << 2;

// Named keys live above the Unicode range; a printable key is its (lower-case) code point.
enum class Key : std::uint32_t {
    None = 0,
    Space = ' ',
    Enter = 0x40000001,
    Escape,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Tab,
    PageUp,
    PageDown,
};
constexpr Key key_for_char(char32_t c)
{
    return static_cast<Key>(c);
}
constexpr bool is_printable_key(Key k)
{
    return static_cast<std::uint32_t>(k) >= 0x20 && static_cast<std::uint32_t>(k) < 0x110000;
}

// The pointer id of the mouse; touch fingers use their finger index (0, 1, ...).
constexpr int MOUSE_POINTER = -1;

struct InputEvent
{
    InputKind kind = InputKind::MouseMotion;
    // Canvas coordinates (1600 x 900) for every pointer event.
    Vec2 position;
    // Movement since the last motion or drag event of the same pointer.
    Vec2 relative;
    // MouseButton: which button; pressed for down, not pressed for up.
    MouseButton button = MouseButton::None;
    bool pressed = false;
    bool double_click = false;
    // MouseMotion: buttons held (MOUSE_MASK_* bits).
    unsigned button_mask = 0;
    // MouseWheel: steps, positive y away from the user (scroll up), positive x to the right.
    Vec2 wheel;
    // Touch and Drag: the finger.
    int finger = 0;
    // Key: pressed for down; echo for auto-repeat.
    Key key = Key::None;
    bool echo = false;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    // TextInput: UTF-8 text to insert.
    std::string text;

    bool consumed = false;
    void accept() { consumed = true; }

    bool is_pointer() const { return kind != InputKind::Key && kind != InputKind::TextInput; }
    // MOUSE_POINTER for mouse events, the finger index for touch and drag events.
    int pointer_id() const
    {
        return (kind == InputKind::Touch || kind == InputKind::Drag) ? finger : MOUSE_POINTER;
    }
    // A press or release that starts or ends a pointer's hold: a left mouse button or a finger.
    bool is_pointer_press() const
    {
        return (kind == InputKind::MouseButton && button == MouseButton::Left) || kind == InputKind::Touch;
    }
    bool is_pointer_motion() const { return kind == InputKind::MouseMotion || kind == InputKind::Drag; }

    static InputEvent mouse_button(Vec2 pos, MouseButton b, bool down, bool dbl = false)
    {
        InputEvent e;
        e.kind = InputKind::MouseButton;
        e.position = pos;
        e.button = b;
        e.pressed = down;
        e.double_click = dbl;
        return e;
    }
    static InputEvent mouse_motion(Vec2 pos, Vec2 rel = {}, unsigned mask = 0)
    {
        InputEvent e;
        e.kind = InputKind::MouseMotion;
        e.position = pos;
        e.relative = rel;
        e.button_mask = mask;
        return e;
    }
    static InputEvent mouse_wheel(Vec2 pos, Vec2 steps)
    {
        InputEvent e;
        e.kind = InputKind::MouseWheel;
        e.position = pos;
        e.wheel = steps;
        return e;
    }
    static InputEvent touch(int finger, Vec2 pos, bool down)
    {
        InputEvent e;
        e.kind = InputKind::Touch;
        e.finger = finger;
        e.position = pos;
        e.pressed = down;
        return e;
    }
    static InputEvent drag(int finger, Vec2 pos, Vec2 rel)
    {
        InputEvent e;
        e.kind = InputKind::Drag;
        e.finger = finger;
        e.position = pos;
        e.relative = rel;
        return e;
    }
    static InputEvent key_event(Key k, bool down = true, bool echo_ = false)
    {
        InputEvent e;
        e.kind = InputKind::Key;
        e.key = k;
        e.pressed = down;
        e.echo = echo_;
        return e;
    }
    static InputEvent text_input(std::string utf8)
    {
        InputEvent e;
        e.kind = InputKind::TextInput;
        e.text = std::move(utf8);
        return e;
    }
};

// Keeps the positions of the fingers that are down: a touch adds or removes its finger, a drag moves it.
// Any other event leaves the map alone and answers false.
inline bool track_finger(std::map<int, Vec2>& fingers, const InputEvent& e)
{
    if (e.kind == InputKind::Touch) {
        if (e.pressed)
            fingers[e.finger] = e.position;
        else
            fingers.erase(e.finger);
        return true;
    }
    if (e.kind == InputKind::Drag) {
        fingers[e.finger] = e.position;
        return true;
    }
    return false;
}

} // namespace motor
