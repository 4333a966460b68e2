// Picture nodes: a sprite, an animated sprite with named frame sets, and nodes that draw through a callback.
#pragma once

#include "motor/canvas.hpp"
#include "motor/canvas_item.hpp"
#include "motor/control.hpp"
#include "motor/image.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace motor {

class Sprite2D : public Node2D
{
public:
    explicit Sprite2D(std::string name = "Sprite2D", ImagePtr texture = nullptr);

    const ImagePtr& texture() const { return texture_; }
    void set_texture(ImagePtr t);
    // Centred on the node's position (the default), or with its top-left corner there.
    bool is_centered() const { return centered_; }
    void set_centered(bool c);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o);
    bool flip_h() const { return flip_h_; }
    bool flip_v() const { return flip_v_; }
    void set_flip_h(bool f);
    void set_flip_v(bool f);
    // Only this part of the picture (in its pixels) is shown, at its own size.
    bool region_enabled() const { return region_enabled_; }
    const Rect2& region_rect() const { return region_rect_; }
    void set_region(bool enabled, Rect2 r = {});

    // Where the picture lands in local coordinates (empty without a picture).
    Rect2 rect() const;

    void draw(Canvas& canvas) override;

private:
    ImagePtr texture_;
    bool centered_ = true;
    Vec2 offset_;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool region_enabled_ = false;
    Rect2 region_rect_;
};

// Named animations, each a list of pictures with a speed and a loop flag. Shared between the sprites that use
// the same unit's animations.
class SpriteFrames
{
public:
    struct Animation
    {
        std::vector<ImagePtr> frames;
        double fps = 5.0;
        bool loop = true;
    };

    // Replaces an animation of the same name.
    void add_animation(const std::string& name, std::vector<ImagePtr> frames, double fps = 5.0,
                       bool loop = true);
    bool has_animation(const std::string& name) const { return animations_.count(name) != 0; }
    void remove_animation(const std::string& name) { animations_.erase(name); }
    // Null for an unknown name.
    const Animation* animation(const std::string& name) const;
    Animation* animation(const std::string& name);
    int frame_count(const std::string& name) const;
    ImagePtr frame(const std::string& name, int index) const;
    std::vector<std::string> animation_names() const;

private:
    std::map<std::string, Animation> animations_;
};

class AnimatedSprite2D : public Node2D
{
public:
    explicit AnimatedSprite2D(std::string name = "AnimatedSprite2D");

    const std::shared_ptr<SpriteFrames>& sprite_frames() const { return frames_; }
    // Keeps the current animation name if the new set has it, else the first frame of nothing.
    void set_sprite_frames(std::shared_ptr<SpriteFrames> f);

    // Plays `name` (the current animation when empty) from its first frame, or goes on from the current frame
    // when it is already the one playing. An unknown name stops and writes a console line.
    void play(const std::string& name = {});
    // Stops and goes back to frame 0.
    void stop();
    // Stops where it is.
    void pause();
    bool is_playing() const { return playing_; }
    const std::string& animation() const { return animation_; }
    // Chooses the animation without playing it (frame 0).
    void set_animation(const std::string& name);
    int frame() const { return frame_; }
    void set_frame(int f);
    // Multiplies the animation's fps.
    double speed_scale() const { return speed_scale_; }
    void set_speed_scale(double s) { speed_scale_ = s; }

    bool is_centered() const { return centered_; }
    void set_centered(bool c);
    Vec2 offset() const { return offset_; }
    void set_offset(Vec2 o);
    bool flip_h() const { return flip_h_; }
    bool flip_v() const { return flip_v_; }
    void set_flip_h(bool f);
    void set_flip_v(bool f);

    // The picture shown now (null when there is none) and where it lands in local coordinates.
    ImagePtr current_frame() const;
    Rect2 rect() const;

    void draw(Canvas& canvas) override;

    // A non-looping animation reached its last frame's end.
    Signal<> animation_finished;
    // A looping animation wrapped to its first frame.
    Signal<> animation_looped;
    Signal<> frame_changed;

protected:
    void _process(double delta) override;

private:
    std::shared_ptr<SpriteFrames> frames_;
    std::string animation_ = "default";
    int frame_ = 0;
    double progress_ = 0.0;
    double speed_scale_ = 1.0;
    bool playing_ = false;
    bool centered_ = true;
    Vec2 offset_;
    bool flip_h_ = false;
    bool flip_v_ = false;
};

// A 2D node whose drawing is a callback (lines, dashed lines, circles, polygons, picture regions).
class DrawNode : public Node2D
{
public:
    using DrawFn = std::function<void(Canvas&)>;
    explicit DrawNode(std::string name = "DrawNode", DrawFn fn = nullptr);
    void set_draw(DrawFn fn);
    void draw(Canvas& canvas) override;

private:
    DrawFn fn_;
};

// The same as a control, for custom drawing that takes part in layout and input.
class DrawControl : public Control
{
public:
    using DrawFn = std::function<void(Canvas&)>;
    explicit DrawControl(std::string name = "DrawControl", DrawFn fn = nullptr);
    void set_draw(DrawFn fn);
    void draw(Canvas& canvas) override;

private:
    DrawFn fn_;
};

} // namespace motor
