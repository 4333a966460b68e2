// SDL set-up and tear-down, the window, the main loop and its frame pacing.
#include "motor/window.hpp"

#include "motor/console.hpp"
#include "motor/gui.hpp"
#include "motor/image_io.hpp"
#include "motor/input_event.hpp"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <optional>

namespace motor {

struct App::Impl
{
    SDL_Window* window = nullptr;
    Uint32 subsystems = 0;
    // SDL's finger ids are arbitrary numbers; the game counts fingers 0, 1, ... in the order they touch.
    std::map<SDL_FingerID, int> fingers;

    int finger_index(SDL_FingerID id, bool down)
    {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        int i = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [i](const auto& f) { return f.second == i; })) ++i;
        if (down) fingers[id] = i;
        return i;
    }

    ~Impl()
    {
        if (window) SDL_DestroyWindow(window);
        // Only what this app started: audio and fonts belong to their own owners.
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }
};

App::App(SceneTree& tree, AppOptions options) : tree_(tree), options_(std::move(options)), impl_(std::make_unique<Impl>())
{
    if (options_.headless) {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) impl_->subsystems = SDL_INIT_EVENTS;
        renderer_ = Renderer::create_headless();
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        console_error(std::string("Görüntü sistemi başlatılamadı: ") + SDL_GetError());
        return;
    }
    impl_->subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // A window that fits the screen it opens on, with the canvas aspect kept.
    int ww = std::max(1, options_.window_width), wh = std::max(1, options_.window_height);
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (ww > usable.w || wh > usable.h)) {
        double s = std::min(usable.w * 0.95 / ww, usable.h * 0.95 / wh);
        ww = static_cast<int>(ww * s);
        wh = static_cast<int>(wh * s);
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     ww, wh, flags);
    if (!impl_->window) {
        console_error(std::string("Pencere açılamadı: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(impl_->window, 320, 180);
    renderer_ = Renderer::create_for_window(impl_->window, options_.vsync, options_.software);
}

App::~App()
{
    // The renderer's textures go before the window they belong to.
    renderer_.reset();
    impl_.reset();
}

Letterbox App::letterbox() const
{
    int w = options_.window_width, h = options_.window_height;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return Letterbox::fit(Vec2(w, h));
}

namespace {

std::optional<Key> key_from_sdl(SDL_Keycode k)
{
    switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_TAB: return Key::Tab;
    case SDLK_PAGEUP: return Key::PageUp;
    case SDLK_PAGEDOWN: return Key::PageDown;
    default: break;
    }
    // Printable keys are their (lower-case) code point in SDL as in our keys.
    if (k >= 0x20 && k < 0x110000 && !(k & SDLK_SCANCODE_MASK)) return key_for_char(static_cast<char32_t>(k));
    return std::nullopt;
}

MouseButton button_from_sdl(Uint8 b)
{
    switch (b) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return MouseButton::None;
    }
}

unsigned mask_from_sdl(Uint32 state)
{
    unsigned m = 0;
    if (state & SDL_BUTTON_LMASK) m |= MOUSE_MASK_LEFT;
    if (state & SDL_BUTTON_RMASK) m |= MOUSE_MASK_RIGHT;
    if (state & SDL_BUTTON_MMASK) m |= MOUSE_MASK_MIDDLE;
    return m;
}

} // namespace

void App::poll_events()
{
    SDL_Event ev;
    Letterbox box = letterbox();
    Vec2 window_size(options_.window_width, options_.window_height);
    if (impl_->window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(impl_->window, &w, &h);
        window_size = Vec2(w, h);
    }
    Gui& gui = tree_.service<Gui>();
    while (SDL_PollEvent(&ev)) {
        std::optional<InputEvent> e;
        switch (ev.type) {
        case SDL_QUIT:
            tree_.quit(0);
            break;
        case SDL_MOUSEMOTION:
            // Touches come as touch events; SDL's mouse copies of them would press everything twice.
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            e = InputEvent::mouse_motion(box.to_canvas(Vec2(ev.motion.x, ev.motion.y)),
                                         Vec2(ev.motion.xrel, ev.motion.yrel) / box.scale, mask_from_sdl(ev.motion.state));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            MouseButton b = button_from_sdl(ev.button.button);
            if (b == MouseButton::None) break;
            e = InputEvent::mouse_button(box.to_canvas(Vec2(ev.button.x, ev.button.y)), b,
                                         ev.type == SDL_MOUSEBUTTONDOWN, ev.button.clicks >= 2);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            double flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
            e = InputEvent::mouse_wheel(box.to_canvas(Vec2(mx, my)),
                                        Vec2(ev.wheel.preciseX * flip, ev.wheel.preciseY * flip));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            bool down = ev.type == SDL_FINGERDOWN;
            int i = impl_->finger_index(ev.tfinger.fingerId, down);
            if (!down) impl_->fingers.erase(ev.tfinger.fingerId);
            Vec2 p(ev.tfinger.x * window_size.x, ev.tfinger.y * window_size.y);
            e = InputEvent::touch(i, box.to_canvas(p), down);
            break;
        }
        case SDL_FINGERMOTION: {
            int i = impl_->finger_index(ev.tfinger.fingerId, false);
            Vec2 p(ev.tfinger.x * window_size.x, ev.tfinger.y * window_size.y);
            Vec2 rel(ev.tfinger.dx * window_size.x / box.scale, ev.tfinger.dy * window_size.y / box.scale);
            e = InputEvent::drag(i, box.to_canvas(p), rel);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            std::optional<Key> k = key_from_sdl(ev.key.keysym.sym);
            if (!k) break;
            InputEvent ke = InputEvent::key_event(*k, ev.type == SDL_KEYDOWN, ev.key.repeat != 0);
            Uint16 mod = ev.key.keysym.mod;
            ke.shift = (mod & KMOD_SHIFT) != 0;
            ke.ctrl = (mod & KMOD_CTRL) != 0;
            ke.alt = (mod & KMOD_ALT) != 0;
            e = ke;
            break;
        }
        case SDL_TEXTINPUT:
            e = InputEvent::text_input(ev.text.text);
            break;
        default:
            break;
        }
        if (e) gui.push_event(std::move(*e));
    }
}

void App::render_frame()
{
    if (!renderer_) return;
    renderer_->render(tree_.root(), clear_color_);
}

void App::pace_frame()
{
    // Vsync paces a hardware window by itself; everything else sleeps off the rest of the frame.
    bool paced = impl_->window && options_.vsync && !renderer_->is_software();
    if (paced || options_.max_fps <= 0) return;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 frame = freq / static_cast<Uint64>(options_.max_fps);
    Uint64 now = SDL_GetPerformanceCounter();
    if (last_present_ && now - last_present_ < frame) {
        Uint64 wait_ms = (frame - (now - last_present_)) * 1000 / freq;
        if (wait_ms > 0) SDL_Delay(static_cast<Uint32>(wait_ms));
    }
    last_present_ = SDL_GetPerformanceCounter();
}

bool App::step()
{
    poll_events();
    if (tree_.quit_requested()) return false;
    bool go_on = tree_.iteration();
    render_frame();
    if (renderer_) pace_frame();
    return go_on;
}

int App::run(int max_frames)
{
    if (!ok()) return 1;
    for (int n = 0; max_frames <= 0 || n < max_frames; ++n)
        if (!step()) break;
    return tree_.exit_code();
}

bool App::run_headless(int frames, const std::string& png_path)
{
    if (!renderer_) {
        console_error("Ekran görüntüsü alınamadı: çizici yok");
        return false;
    }
    frames = std::max(1, frames);
    for (int i = 0; i < frames; ++i) {
        poll_events();
        tree_.process_frame(1.0 / 60.0);
        // Only the last frame is looked at, but every frame is drawn so caches behave as in play.
        render_frame();
    }
    return renderer_->save_screenshot(png_path);
}

} // namespace motor
