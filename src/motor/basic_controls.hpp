// Simple drawn controls: a colour rectangle, a panel with a style box and a picture rectangle.
#pragma once

#include "motor/control.hpp"
#include "motor/image.hpp"
#include "motor/style_box.hpp"

namespace motor {

// A filled rectangle of one colour (menu layers are made of these).
class ColorRect : public Control
{
public:
    explicit ColorRect(std::string name = "ColorRect", Color c = Color())
        : Control(std::move(name)), color_(c)
    {
    }

    Color color() const { return color_; }
    void set_color(Color c)
    {
        color_ = c;
        queue_redraw();
    }

private:
    Color color_;
};

// A box drawn with a style box; children are placed freely.
class Panel : public Control
{
public:
    explicit Panel(std::string name = "Panel");

    const StyleBox& style() const { return style_; }
    void set_style(const StyleBox& s)
    {
        style_ = s;
        queue_redraw();
    }

private:
    StyleBox style_;
};

enum class StretchMode {
    Scale,              // the picture fills the rectangle, aspect ignored
    Tile,               // repeated at its own size from the top-left corner
    Keep,               // its own size at the top-left corner
    KeepCentered,       // its own size, centred
    KeepAspect,         // as large as fits, aspect kept, at the top-left corner
    KeepAspectCentered, // as large as fits, aspect kept, centred
    KeepAspectCovered,  // covers the rectangle, aspect kept, centred, the overflow cut off
};

class TextureRect : public Control
{
public:
    explicit TextureRect(std::string name = "TextureRect");

    const ImagePtr& texture() const { return texture_; }
    void set_texture(ImagePtr t);
    StretchMode stretch_mode() const { return stretch_mode_; }
    void set_stretch_mode(StretchMode m)
    {
        stretch_mode_ = m;
        queue_redraw();
    }
    bool flip_h() const { return flip_h_; }
    bool flip_v() const { return flip_v_; }
    void set_flip_h(bool f)
    {
        flip_h_ = f;
        queue_redraw();
    }
    void set_flip_v(bool f)
    {
        flip_v_ = f;
        queue_redraw();
    }
    // When on, the picture's own size is the minimum size (off by default: the rectangle decides).
    bool expand_to_texture() const { return expand_to_texture_; }
    void set_expand_to_texture(bool e);

    Vec2 minimum_size() const override;

    // Where the picture goes, in local coordinates, for the stretch mode (Tile: the whole rectangle, to be
    // filled with copies at the picture's own size; KeepAspectCovered: the whole rectangle).
    Rect2 draw_rect() const;
    // The part of the picture shown, in picture pixels: all of it, except KeepAspectCovered, which cuts the
    // overflow equally from both sides. Keep and KeepCentered cut what does not fit in the rectangle.
    Rect2 source_rect() const;

private:
    ImagePtr texture_;
    StretchMode stretch_mode_ = StretchMode::Scale;
    bool flip_h_ = false;
    bool flip_v_ = false;
    bool expand_to_texture_ = false;
};

} // namespace motor
