// The program's window (or headless surface) and main loop: events in, a tree step, a frame out.
#pragma once

#include "motor/canvas_item.hpp"
#include "motor/frame_pacer.hpp"
#include "motor/letterbox.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace motor {

struct AppOptions
{
    std::string title = "Zarvenik";
    // No window: an offscreen 1600 x 900 surface drawn by the software renderer.
    bool headless = false;
    // The window's first size in screen points (headless: the pretend window pointer mapping uses).
    int window_width = 1600;
    int window_height = 900;
    bool fullscreen = false;
    bool resizable = true;
    bool vsync = true;
    // Use the software renderer even when hardware acceleration exists.
    bool software = false;
    // Measure and draw text with the text engine while the app runs (otherwise the measurer and painter set
    // elsewhere, or the placeholders).
    bool use_text_engine = true;
    // When presenting does not wait for the display, sleep off the rest of each frame so frames follow the
    // display's refresh rate (60 Hz when unknown; headless: 60 Hz). Off: as fast as the machine goes.
    bool pace_frames = true;
};

class App
{
public:
    App(SceneTree& tree, AppOptions options = {});
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The app made last and still alive (a program has one), for game code that must reach its window.
    static App* current();

    // The window's title (headless: only remembered).
    void set_title(const std::string& title);
    const std::string& title() const { return options_.title; }

    // The window or the headless surface and its renderer were made.
    bool ok() const { return renderer_ != nullptr; }
    bool is_headless() const { return options_.headless; }
    Renderer* renderer() const { return renderer_.get(); }
    SceneTree& tree() const { return tree_; }

    // The current mapping of the window onto the canvas.
    Letterbox letterbox() const;
    Vec2 window_to_canvas(Vec2 window_point) const { return letterbox().to_canvas(window_point); }

    void set_clear_color(Color c) { clear_color_ = c; }

    // One frame: polls events, steps the tree by the clock, renders and presents (then sleeps to the display's
    // rate when presenting did not wait for it). False once quit was asked (window closed, or the tree's quit()).
    bool step();
    // Runs frames until quit, or until `max_frames` frames when positive. Returns the tree's exit code.
    int run(int max_frames = 0);
    // Steps `frames` frames (at least one) with a fixed 1/60 s delta, so a screenshot does not depend on the
    // machine's speed, renders the last one and saves it as a PNG. False with a console line on failure.
    bool run_headless(int frames, const std::string& png_path);

    struct Impl;

private:
    void poll_events();
    void render_frame();
    void pace_frame();

    SceneTree& tree_;
    AppOptions options_;
    std::unique_ptr<Impl> impl_;
    std::unique_ptr<Renderer> renderer_;
    Color clear_color_{0.0f, 0.0f, 0.0f, 1.0f};
    std::optional<FramePacer> pacer_;
    App* previous_current_ = nullptr;
};

} // namespace motor
