// SDL set-up and tear-down, the window, the main loop and its frame pacing.
#include "motor/window.hpp"

#include "motor/console.hpp"
#include "motor/gui.hpp"
#include "motor/image_io.hpp"
#include "motor/input_event.hpp"
#include "motor/sdl_input.hpp"
#include "motor/text.hpp"
#include "motor/text_draw.hpp"
#include "motor/text_measurer.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace motor {

namespace {
// Set by each App constructor and put back by the destructor, so nested apps unwind like a stack
// when they are destroyed in reverse order.
App* current_app = nullptr;
} // namespace

// Owns what the app takes from SDL and the text engine. Its destructor body runs before the
// unique_ptr members are freed, so the global text pointers are cleared while their objects still
// exist.
struct App::Impl
{
    SDL_Window* window = nullptr;
    // Stays 0 until an init call succeeds, which tells the destructor there is nothing to quit.
    Uint32 subsystems = 0;
    InputTranslator input;
    // The real text engine for measuring and drawing, while this app runs.
    std::unique_ptr<TextEngineMeasurer> measurer;
    std::unique_ptr<EngineTextPainter> painter;

    ~Impl()
    {
        // Cleared only if the global still points at this app's own measurer, so one installed
        // later by other code stays in place. The painter below follows the same rule.
        if (measurer && &text_measurer() == measurer.get())
            set_text_measurer(nullptr);
        if (painter && &text_painter() == painter.get())
            set_text_painter(nullptr);
        if (window)
            SDL_DestroyWindow(window);
        // Only what this app started: audio and fonts belong to their own owners.
        if (subsystems)
            SDL_QuitSubSystem(subsystems);
    }
};

// Failure does not throw: the constructor prints a line and returns with renderer_ null, which is
// what ok() reports. previous_current_ is read in the initializer list, before the body overwrites
// current_app.
App::App(SceneTree& tree, AppOptions options)
    : tree_(tree), options_(std::move(options)), impl_(std::make_unique<Impl>()),
      previous_current_(current_app)
{
    current_app = this;
    // Done ahead of the headless branch and the early returns, so text is measured the same way
    // with or without a window.
    if (options_.use_text_engine) {
        impl_->measurer = std::make_unique<TextEngineMeasurer>(TextEngine::shared());
        impl_->painter = std::make_unique<EngineTextPainter>(TextEngine::shared());
        set_text_measurer(impl_->measurer.get());
        set_text_painter(impl_->painter.get());
    }
    if (options_.headless) {
        // Headless needs only the event queue. A failed init is not fatal here: subsystems stays 0
        // and the offscreen renderer is still made.
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0)
            impl_->subsystems = SDL_INIT_EVENTS;
        renderer_ = Renderer::create_headless();
        // No display to ask, so the rate is passed as unknown and presenting as not waiting.
        pacer_.emplace(0.0, false);
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        console_error(std::string("Görüntü sistemi başlatılamadı: ") + SDL_GetError());
        return;
    }
    // Recorded at once, so that a window that fails to open below still has its subsystems shut
    // down by ~Impl.
    impl_->subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // A window that fits the screen it opens on, with the canvas aspect kept.
    int ww = std::max(1, options_.window_width), wh = std::max(1, options_.window_height);
    SDL_Rect usable{};
    // A failed query or an empty rectangle leaves the requested size as it is, and a window that
    // already fits is never enlarged.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0 &&
        (ww > usable.w || wh > usable.h)) {
        // The smaller ratio wins so both sides fit, with 5% left over. For 1600 x 900 on a usable
        // 1366 x 728, the ratios are about 0.811 and 0.768, so the window becomes 1229 x 691.
        double s = std::min(usable.w * 0.95 / ww, usable.h * 0.95 / wh);
        ww = static_cast<int>(ww * s);
        wh = static_cast<int>(wh * s);
    }
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (options_.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl_->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     ww, wh, flags);
    if (!impl_->window) {
        console_error(std::string("Pencere açılamadı: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(impl_->window, 320, 180);
    renderer_ = Renderer::create_for_window(impl_->window, options_.vsync, options_.software);
    if (renderer_) {
        const char* video = SDL_GetCurrentVideoDriver();
        console_trace(std::string("Pencere açıldı: görüntü sürücüsü ") + (video ? video : "?") +
                      ", çizici " + renderer_->driver_name());
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(impl_->window);
        // Stays 0.0 when the display or its mode cannot be read, which the pacer takes as an
        // unknown rate.
        const double hz =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0.0;
        // A software renderer never waits for the display; a hardware one says whether it asked to.
        pacer_.emplace(hz, options_.vsync && renderer_->presents_with_vsync());
    }
}

App::~App()
{
    // An app that is no longer the current one leaves the pointer alone, so a newer app stays
    // reachable.
    if (current_app == this)
        current_app = previous_current_;
    // The renderer's textures go before the window they belong to.
    renderer_.reset();
    impl_.reset();
}

App* App::current()
{
    return current_app;
}

void App::set_title(const std::string& title)
{
    options_.title = title;
    if (impl_->window)
        SDL_SetWindowTitle(impl_->window, title.c_str());
}

// Worked out afresh on each call, so a resize needs no notification. It uses the window size in
// screen points, not high-DPI pixels, because SDL reports mouse positions in those units.
Letterbox App::letterbox() const
{
    int w = options_.window_width, h = options_.window_height;
    if (impl_->window)
        SDL_GetWindowSize(impl_->window, &w, &h);
    return Letterbox::fit(Vec2(w, h));
}

void App::poll_events()
{
    Letterbox box = letterbox();
    Vec2 window_size(options_.window_width, options_.window_height);
    if (impl_->window) {
        int w = 0, h = 0;
        SDL_GetWindowSize(impl_->window, &w, &h);
        window_size = Vec2(w, h);
    }
    // The translator gets the size and mapping before any event is read. A resize found in this
    // drain is therefore applied at the next call.
    impl_->input.set_window(window_size, box);
    Gui& gui = tree_.service<Gui>();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // The loop keeps draining after a quit; step() checks the request once the queue is empty.
        if (ev.type == SDL_QUIT) {
            tree_.quit(0);
            continue;
        }
        // There is no continue here: the same event still goes to the translator. Restoring a
        // window can also bring a focus event, so listeners may be told twice.
        if (ev.type == SDL_APP_DIDENTERFOREGROUND ||
            (ev.type == SDL_WINDOWEVENT &&
             (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || ev.window.event == SDL_WINDOWEVENT_RESTORED))) {
            tree_.application_resumed.emit();
        }
        if (std::optional<InputEvent> e = impl_->input.translate(&ev))
            gui.push_event(std::move(*e));
    }
}

void App::render_frame()
{
    if (!renderer_)
        return;
    renderer_->render(tree_.root(), clear_color_);
}

void App::pace_frame()
{
    if (!options_.pace_frames || !pacer_)
        return;
    // Remembered before after_present(), which can change the answer; comparing the two prints the
    // line only on the frame where it changes.
    const bool waited = pacer_->display_waits();
    const double now =
        static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    const double sleep = pacer_->after_present(now);
    if (waited && !pacer_->display_waits())
        console_trace(
            "Ekran kareleri beklemiyor (dikey eşitleme yok); kareler ekranın hızına göre uyutuluyor.");
    // A real sleep: the thread gives the core up rather than spinning until the next frame.
    if (sleep > 0.0)
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

// The quit check sits between polling and stepping, so closing the window runs no further tree
// step. When the step itself ends the run, that last frame is still drawn before false is
// returned.
bool App::step()
{
    poll_events();
    if (tree_.quit_requested())
        return false;
    bool go_on = tree_.iteration();
    render_frame();
    if (renderer_)
        pace_frame();
    return go_on;
}

int App::run(int max_frames)
{
    if (!ok())
        return 1;
    // Zero or a negative max_frames means no limit, and then only step() ends the loop.
    for (int n = 0; max_frames <= 0 || n < max_frames; ++n)
        if (!step())
            break;
    return tree_.exit_code();
}

// Unlike run(), this neither paces frames nor looks at quit requests, so the count is exact: 30
// frames advance the scene by half a second however long they take to draw.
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
