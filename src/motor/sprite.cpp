// Sprites, frame sets, frame advance of animated sprites, and callback-drawn nodes.
#include "motor/sprite.hpp"

#include "motor/console.hpp"

namespace motor {

namespace {

// Draws pictures, whole or in part, steps animations through their pictures over time, and lets
// nodes draw through a callback. Setters store a value and queue a redraw; draw() then places the
// picture with rect(), and both go through picture_rect(). An animated sprite keeps just an
// animation name and a frame index and looks the picture up in its shared SpriteFrames when
// needed. Its time runs in _process(), whose signals may change or free the sprite midway.
Rect2 picture_rect(Vec2 size, bool centered, Vec2 offset)
{
    Vec2 p = offset;
    // The offset is added on top of centring: a 64x32 picture with offset (10, 0) starts at (-22,
    // -16).
    if (centered)
        p -= size * 0.5;
    return {p, size};
}

} // namespace

// ---- Sprite2D

Sprite2D::Sprite2D(std::string name, ImagePtr texture) : Node2D(std::move(name)), texture_(std::move(texture))
{
}

void Sprite2D::set_texture(ImagePtr t)
{
    texture_ = std::move(t);
    queue_redraw();
}

void Sprite2D::set_centered(bool c)
{
    centered_ = c;
    queue_redraw();
}

void Sprite2D::set_offset(Vec2 o)
{
    offset_ = o;
    queue_redraw();
}

void Sprite2D::set_flip_h(bool f)
{
    flip_h_ = f;
    queue_redraw();
}

void Sprite2D::set_flip_v(bool f)
{
    flip_v_ = f;
    queue_redraw();
}

void Sprite2D::set_region(bool enabled, Rect2 r)
{
    region_enabled_ = enabled;
    region_rect_ = r;
    queue_redraw();
}

Rect2 Sprite2D::rect() const
{
    if (!texture_ || texture_->empty())
        return {};
    // A region is shown at its own size, so the target takes the region's size and the picture is
    // not stretched.
    Vec2 size = region_enabled_ ? region_rect_.size : texture_->size();
    return picture_rect(size, centered_, offset_);
}

void Sprite2D::draw(Canvas& canvas)
{
    if (!texture_ || texture_->empty())
        return;
    ImageDraw how;
    if (region_enabled_)
        how.source = region_rect_;
    how.flip_h = flip_h_;
    how.flip_v = flip_v_;
    canvas.draw_image(texture_, rect(), how);
}

// ---- SpriteFrames

void SpriteFrames::add_animation(const std::string& name, std::vector<ImagePtr> frames, double fps, bool loop)
{
    // Assigns into the existing entry if there is one, so pointers from animation() stay valid,
    // though their frames change.
    animations_[name] = Animation{std::move(frames), fps, loop};
}

const SpriteFrames::Animation* SpriteFrames::animation(const std::string& name) const
{
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

SpriteFrames::Animation* SpriteFrames::animation(const std::string& name)
{
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : &it->second;
}

int SpriteFrames::frame_count(const std::string& name) const
{
    const Animation* a = animation(name);
    return a ? static_cast<int>(a->frames.size()) : 0;
}

ImagePtr SpriteFrames::frame(const std::string& name, int index) const
{
    const Animation* a = animation(name);
    // An unknown name or an index out of range gives null, so callers can pass a frame index
    // without checking it first.
    if (!a || index < 0 || index >= static_cast<int>(a->frames.size()))
        return nullptr;
    return a->frames[static_cast<std::size_t>(index)];
}

std::vector<std::string> SpriteFrames::animation_names() const
{
    std::vector<std::string> out;
    // The map keeps its keys sorted, so names come out in alphabetical order, not in the order
    // added.
    for (const auto& [name, a] : animations_)
        out.push_back(name);
    return out;
}

// ---- AnimatedSprite2D

AnimatedSprite2D::AnimatedSprite2D(std::string name) : Node2D(std::move(name)) {}

void AnimatedSprite2D::set_sprite_frames(std::shared_ptr<SpriteFrames> f)
{
    frames_ = std::move(f);
    // The animation name is kept even when the new set lacks it, so a later set that has it shows
    // its first picture.
    if (!frames_ || !frames_->has_animation(animation_)) {
        playing_ = false;
        frame_ = 0;
    } else {
        // Going from frame 5 to a set with 3 pictures lands on 2; an animation without pictures
        // gives 0.
        frame_ = std::min(frame_, std::max(0, frames_->frame_count(animation_) - 1));
    }
    progress_ = 0.0;
    queue_redraw();
}

void AnimatedSprite2D::play(const std::string& name)
{
    // An empty name replays the current animation.
    std::string wanted = name.empty() ? animation_ : name;
    if (!frames_ || !frames_->has_animation(wanted)) {
        console_error("Animasyon bulunamadı: " + wanted + " (" + this->name() + ")");
        playing_ = false;
        return;
    }
    if (wanted != animation_) {
        animation_ = wanted;
        frame_ = 0;
        progress_ = 0.0;
        frame_changed.emit();
    } else if (!playing_) {
        // A non-looping animation that ended starts over when played again.
        const SpriteFrames::Animation* a = frames_->animation(animation_);
        // With 4 pictures this holds from frame 3 on. A sprite paused earlier keeps both its frame
        // and its progress and goes on from there.
        if (!a->loop && frame_ >= static_cast<int>(a->frames.size()) - 1) {
            frame_ = 0;
            progress_ = 0.0;
        }
    }
    playing_ = true;
    set_process(true);
    queue_redraw();
}

void AnimatedSprite2D::stop()
{
    playing_ = false;
    frame_ = 0;
    progress_ = 0.0;
    set_process(false);
    queue_redraw();
}

void AnimatedSprite2D::pause()
{
    // Frame and progress stay, so play() resumes partway through the same picture.
    playing_ = false;
    set_process(false);
}

void AnimatedSprite2D::set_animation(const std::string& name)
{
    if (name == animation_)
        return;
    // The name is not checked against the set; while it is unknown current_frame() is null and
    // nothing is drawn. A playing sprite goes on playing under the new name.
    animation_ = name;
    frame_ = 0;
    progress_ = 0.0;
    queue_redraw();
}

void AnimatedSprite2D::set_frame(int f)
{
    int count = frames_ ? frames_->frame_count(animation_) : 0;
    f = count > 0 ? std::clamp(f, 0, count - 1) : 0;
    // Reset even when the frame stays the same, so the chosen picture gets its full time.
    progress_ = 0.0;
    if (f == frame_)
        return;
    frame_ = f;
    queue_redraw();
    frame_changed.emit();
}

void AnimatedSprite2D::set_centered(bool c)
{
    centered_ = c;
    queue_redraw();
}

void AnimatedSprite2D::set_offset(Vec2 o)
{
    offset_ = o;
    queue_redraw();
}

void AnimatedSprite2D::set_flip_h(bool f)
{
    flip_h_ = f;
    queue_redraw();
}

void AnimatedSprite2D::set_flip_v(bool f)
{
    flip_v_ = f;
    queue_redraw();
}

ImagePtr AnimatedSprite2D::current_frame() const
{
    return frames_ ? frames_->frame(animation_, frame_) : nullptr;
}

Rect2 AnimatedSprite2D::rect() const
{
    ImagePtr img = current_frame();
    if (!img || img->empty())
        return {};
    return picture_rect(img->size(), centered_, offset_);
}

void AnimatedSprite2D::_process(double delta)
{
    if (!playing_ || !frames_)
        return;
    const SpriteFrames::Animation* a = frames_->animation(animation_);
    // Without pictures, or with a speed of zero or less, time does not advance, but the sprite
    // still counts as playing.
    if (!a || a->frames.empty() || a->fps <= 0.0 || speed_scale_ <= 0.0)
        return;
    int count = static_cast<int>(a->frames.size());
    // Tells after each signal whether a handler freed this sprite; members may be read only while
    // it holds.
    Weak<AnimatedSprite2D> self(this);
    // Progress is counted in pictures: 0.25 s at 10 fps and scale 1 adds 2.5, which makes two
    // steps and leaves 0.5 for the next call.
    progress_ += delta * a->fps * speed_scale_;
    // A long frame (a hitch) may cross several pictures; each crossing is one step.
    while (progress_ >= 1.0) {
        progress_ -= 1.0;
        if (frame_ + 1 < count) {
            ++frame_;
            queue_redraw();
            frame_changed.emit();
        } else if (a->loop) {
            // An animation of one picture also comes here, so it signals a change and a loop each
            // period though the picture is the same.
            frame_ = 0;
            queue_redraw();
            frame_changed.emit();
            if (self)
                animation_looped.emit();
        } else {
            // Stays on the last picture; the handler may free this sprite, so nothing is touched after it.
            playing_ = false;
            // State is settled before the signal, so a handler may call play() and start the
            // animation over from frame 0.
            progress_ = 0.0;
            set_process(false);
            animation_finished.emit();
            return;
        }
        // Handlers may have freed this sprite or changed the animation or the frame set.
        if (!self)
            return;
        // Looked up again because a handler may have swapped the set or removed the animation,
        // leaving the old pointer dangling.
        a = frames_ ? frames_->animation(animation_) : nullptr;
        if (!playing_ || !a || a->frames.empty())
            return;
        // The new animation may have fewer pictures, and the next step must compare with its
        // count.
        count = static_cast<int>(a->frames.size());
    }
}

void AnimatedSprite2D::draw(Canvas& canvas)
{
    ImagePtr img = current_frame();
    if (!img || img->empty())
        return;
    ImageDraw how;
    how.flip_h = flip_h_;
    how.flip_v = flip_v_;
    canvas.draw_image(img, rect(), how);
}

// ---- DrawNode, DrawControl

DrawNode::DrawNode(std::string name, DrawFn fn) : Node2D(std::move(name)), fn_(std::move(fn)) {}

void DrawNode::set_draw(DrawFn fn)
{
    fn_ = std::move(fn);
    queue_redraw();
}

void DrawNode::draw(Canvas& canvas)
{
    // Calling an empty std::function throws, so a node without a callback draws nothing.
    if (fn_)
        fn_(canvas);
}

DrawControl::DrawControl(std::string name, DrawFn fn) : Control(std::move(name)), fn_(std::move(fn)) {}

void DrawControl::set_draw(DrawFn fn)
{
    // The old callback is dropped here, along with whatever it captured.
    fn_ = std::move(fn);
    queue_redraw();
}

void DrawControl::draw(Canvas& canvas)
{
    if (fn_)
        fn_(canvas);
}

} // namespace motor
