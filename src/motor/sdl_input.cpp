// SDL event translation: mouse, wheel, fingers, keys and text into canvas input events.
#include "motor/sdl_input.hpp"

#include <SDL.h>

namespace motor {

namespace {
// Named keys are matched first because their codes would mislead the printable test below: Delete
// is 127, inside that range, while Enter, Tab, Escape and Backspace lie under 0x20. Key::None
// makes translate() drop the event.
Key key_from_sdl(SDL_Keycode k)
{
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_PAGEUP:
        return Key::PageUp;
    case SDLK_PAGEDOWN:
        return Key::PageDown;
    default:
        break;
    }
    // SDL's printable key codes are their (lower-case) code points.
    if (k >= 0x20 && k < 0x110000 && !(k & SDLK_SCANCODE_MASK))
        return key_for_char(static_cast<char32_t>(k));
    return Key::None;
}

// Side buttons and other extras become None, which translate() discards.
MouseButton button_from_sdl(Uint8 b)
{
    switch (b) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return MouseButton::None;
    }
}

// Several buttons can be held during one motion, so each bit is tested on its own.
unsigned mask_from_sdl(Uint32 state)
{
    unsigned m = 0;
    if (state & SDL_BUTTON_LMASK)
        m |= MOUSE_MASK_LEFT;
    if (state & SDL_BUTTON_RMASK)
        m |= MOUSE_MASK_RIGHT;
    if (state & SDL_BUTTON_MMASK)
        m |= MOUSE_MASK_MIDDLE;
    return m;
}
} // namespace

InputEvent InputTranslator::mouse_motion(Vec2 window_point, Vec2 window_relative, unsigned button_mask)
{
    // The point is remembered because mouse_wheel() takes no position of its own.
    mouse_ = box_.to_canvas(window_point);
    // A movement is only scaled, since it has no origin to map: 10 window pixels at scale 2 become
    // 5 canvas units.
    return InputEvent::mouse_motion(mouse_, window_relative / box_.scale, button_mask);
}

InputEvent InputTranslator::mouse_button(Vec2 window_point, MouseButton b, bool down, int clicks)
{
    mouse_ = box_.to_canvas(window_point);
    // A release is never a double click, while a third quick press still counts as one.
    return InputEvent::mouse_button(mouse_, b, down, down && clicks >= 2);
}

InputEvent InputTranslator::mouse_wheel(Vec2 steps)
{
    return InputEvent::mouse_wheel(mouse_, steps);
}

// A finger keeps its index from first sight until finger_up(). New ids get the lowest free index:
// with 0 and 2 held, the next finger gets 1.
int InputTranslator::finger_index(std::int64_t id)
{
    auto it = fingers_.find(id);
    if (it != fingers_.end())
        return it->second;
    int i = 0;
    for (bool taken = true; taken; ++i) {
        taken = false;
        for (auto& f : fingers_)
            if (f.second == i)
                taken = true;
        // Leaves before the loop's ++i, which would otherwise step past the free index.
        if (!taken)
            break;
    }
    fingers_[id] = i;
    return i;
}

InputEvent InputTranslator::finger_down(std::int64_t id, Vec2 normalized)
{
    return InputEvent::touch(finger_index(id), to_canvas_normalized(normalized), true);
}

InputEvent InputTranslator::finger_motion(std::int64_t id, Vec2 normalized, Vec2 normalized_delta)
{
    // Deltas are fractions of the window, so they become pixels first: 0.1 of an 800-pixel width
    // at scale 2 is 40 canvas units.
    Vec2 rel(normalized_delta.x * window_size_.x / box_.scale,
             normalized_delta.y * window_size_.y / box_.scale);
    return InputEvent::drag(finger_index(id), to_canvas_normalized(normalized), rel);
}

InputEvent InputTranslator::finger_up(std::int64_t id, Vec2 normalized)
{
    // Look up before erasing, so the release carries the same index as the touch. An id not seen
    // before gets an index just for this event.
    int i = finger_index(id);
    fingers_.erase(id);
    return InputEvent::touch(i, to_canvas_normalized(normalized), false);
}

std::optional<InputEvent> InputTranslator::translate(const void* sdl_event)
{
    if (!sdl_event)
        return std::nullopt;
    const SDL_Event& ev = *static_cast<const SDL_Event*>(sdl_event);
    switch (ev.type) {
    case SDL_MOUSEMOTION:
        // SDL can also report touches as mouse events under this id. The finger cases below handle
        // them, so passing these on would deliver one touch twice.
        if (ev.motion.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        return mouse_motion(Vec2(ev.motion.x, ev.motion.y), Vec2(ev.motion.xrel, ev.motion.yrel),
                            mask_from_sdl(ev.motion.state));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (ev.button.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        MouseButton b = button_from_sdl(ev.button.button);
        if (b == MouseButton::None)
            return std::nullopt;
        return mouse_button(Vec2(ev.button.x, ev.button.y), b, ev.type == SDL_MOUSEBUTTONDOWN,
                            ev.button.clicks);
    }
    case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID)
            return std::nullopt;
        // A flipped wheel reports reversed signs, so a y of 1 becomes -1 here.
        double flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
        return mouse_wheel(Vec2(ev.wheel.x * flip, ev.wheel.y * flip));
    }
    case SDL_FINGERDOWN:
        return finger_down(ev.tfinger.fingerId, Vec2(ev.tfinger.x, ev.tfinger.y));
    case SDL_FINGERMOTION:
        return finger_motion(ev.tfinger.fingerId, Vec2(ev.tfinger.x, ev.tfinger.y),
                             Vec2(ev.tfinger.dx, ev.tfinger.dy));
    case SDL_FINGERUP:
        return finger_up(ev.tfinger.fingerId, Vec2(ev.tfinger.x, ev.tfinger.y));
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        Key k = key_from_sdl(ev.key.keysym.sym);
        if (k == Key::None)
            return std::nullopt;
        InputEvent e = InputEvent::key_event(k, ev.type == SDL_KEYDOWN, ev.key.repeat != 0);
        Uint16 mod = ev.key.keysym.mod;
        // The KMOD masks cover both the left and right keys.
        e.shift = (mod & KMOD_SHIFT) != 0;
        e.ctrl = (mod & KMOD_CTRL) != 0;
        e.alt = (mod & KMOD_ALT) != 0;
        return e;
    }
    case SDL_TEXTINPUT:
        // Typed characters arrive here as UTF-8, apart from key events, so one key press can yield
        // both.
        return InputEvent::text_input(ev.text.text);
    default:
        return std::nullopt;
    }
}

} // namespace motor
