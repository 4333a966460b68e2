// Containers that place their child controls: boxes, grids, margins, panels and a scrolling view.
#pragma once

#include "motor/control.hpp"
#include "motor/style_box.hpp"

#include <vector>

namespace motor {

// Lays out its visible child controls whenever they, their minimum sizes or its own size change. It grows
// to its minimum size (a container never squeezes its children below theirs).
class Container : public Control
{
public:
    explicit Container(std::string name = "Container");

    // Lays out now (normally automatic).
    void sort_children();
    // The visible child controls, in tree order (the ones a container places).
    std::vector<Control*> layout_children() const;

protected:
    // Places the children; called by sort_children().
    virtual void layout() {}
    // Puts `c` into `r`, honouring its size flags on both axes (`force` fills an axis whatever the flags).
    static constexpr unsigned FORCE_FILL_H = 1, FORCE_FILL_V = 2;
    static void fit_child(Control* c, Rect2 r, unsigned force = 0);
    void _children_changed() override;

private:
    void child_changed();
    void watch_children();
    bool sorting_ = false;
    bool pending_ = false;
};

enum class BoxAlignment { Begin, Center, End };

class BoxContainer : public Container
{
public:
    BoxContainer(std::string name, bool vertical);

    bool is_vertical() const { return vertical_; }
    double separation() const { return separation_; }
    void set_separation(double s);
    BoxAlignment alignment() const { return alignment_; }
    void set_alignment(BoxAlignment a);

    Vec2 minimum_size() const override;

protected:
    void layout() override;

private:
    bool vertical_;
    double separation_ = 4.0;
    BoxAlignment alignment_ = BoxAlignment::Begin;
};

class VBoxContainer : public BoxContainer
{
public:
    explicit VBoxContainer(std::string name = "VBoxContainer") : BoxContainer(std::move(name), true) {}
};

class HBoxContainer : public BoxContainer
{
public:
    explicit HBoxContainer(std::string name = "HBoxContainer") : BoxContainer(std::move(name), false) {}
};

// Children row by row, `columns` to a row; each column as wide as its widest child, each row as high as
// its highest.
class GridContainer : public Container
{
public:
    explicit GridContainer(std::string name = "GridContainer");

    int columns() const { return columns_; }
    void set_columns(int c);
    double h_separation() const { return h_separation_; }
    double v_separation() const { return v_separation_; }
    void set_separation(double h, double v);

    Vec2 minimum_size() const override;

protected:
    void layout() override;

private:
    // Widths of the columns and heights of the rows at the children's minimum sizes.
    void measure(std::vector<double>& widths, std::vector<double>& heights) const;

    int columns_ = 1;
    double h_separation_ = 4.0;
    double v_separation_ = 4.0;
};

// Every child fills the rectangle less the margins.
class MarginContainer : public Container
{
public:
    explicit MarginContainer(std::string name = "MarginContainer");

    const Sides& margins() const { return margins_; }
    void set_margins(const Sides& m);

    Vec2 minimum_size() const override;

protected:
    void layout() override;

private:
    Sides margins_;
};

// A style box drawn behind children that fill its content area.
class PanelContainer : public Container
{
public:
    explicit PanelContainer(std::string name = "PanelContainer");

    const StyleBox& style() const { return style_; }
    void set_style(const StyleBox& s);

    Vec2 minimum_size() const override;

protected:
    void layout() override;

private:
    StyleBox style_;
};

// Shows its first child control through a window that scrolls by wheel, by dragging and by its bars. The
// content is as large as its minimum size, and at least as large as the view on an axis that does not
// scroll (so it fills the width of a vertical list).
class ScrollContainer : public Container
{
public:
    explicit ScrollContainer(std::string name = "ScrollContainer");

    Control* content() const;

    bool horizontal_enabled() const { return h_enabled_; }
    bool vertical_enabled() const { return v_enabled_; }
    void set_horizontal_enabled(bool e);
    void set_vertical_enabled(bool e);

    // Offset of the content's top-left corner from the view's, 0 to max_scroll() on each axis.
    Vec2 scroll() const { return scroll_; }
    void set_scroll(Vec2 s);
    void set_scroll_vertical(double y) { set_scroll({scroll_.x, y}); }
    void set_scroll_horizontal(double x) { set_scroll({x, scroll_.y}); }
    Vec2 max_scroll() const;
    // Pixels a wheel step moves, and how far a press must move before it becomes a drag.
    double wheel_step() const { return wheel_step_; }
    void set_wheel_step(double s) { wheel_step_ = s; }
    double drag_threshold() const { return drag_threshold_; }
    void set_drag_threshold(double d) { drag_threshold_ = d; }
    bool is_dragging() const { return drag_pointer_ != NO_POINTER && dragging_; }

    // Scroll bars (drawn over the content at the right and bottom edges, only while there is something to
    // scroll): the track and the grabber in local coordinates, empty when not shown.
    double bar_width() const { return bar_width_; }
    void set_bar_width(double w);
    bool vertical_bar_visible() const;
    bool horizontal_bar_visible() const;
    Rect2 vertical_bar_rect() const;
    Rect2 vertical_grabber_rect() const;
    Rect2 horizontal_bar_rect() const;
    Rect2 horizontal_grabber_rect() const;
    Color bar_color() const { return bar_color_; }
    Color grabber_color() const { return grabber_color_; }
    void set_bar_colors(Color track, Color grabber);

    // Scrolls the least amount that shows `c` (a descendant of the content) whole.
    void ensure_visible(const Control* c);

    Vec2 minimum_size() const override;
    void gui_input(InputEvent& e) override;
    bool intercept_pointer(const InputEvent& e) override;
    void pointer_capture_lost(int pointer_id) override;

    Signal<> scrolled;

protected:
    void layout() override;

private:
    static constexpr int NO_POINTER = -1000;
    Vec2 content_size() const;
    bool can_scroll() const;

    bool h_enabled_ = false;
    bool v_enabled_ = true;
    Vec2 scroll_;
    double wheel_step_ = 40.0;
    double drag_threshold_ = 10.0;
    double bar_width_ = 10.0;
    Color bar_color_{0.0f, 0.0f, 0.0f, 0.35f};
    Color grabber_color_{0.8f, 0.8f, 0.8f, 0.8f};
    // A press being watched for a drag, and a drag in progress.
    int drag_pointer_ = NO_POINTER;
    Vec2 drag_start_;
    Vec2 drag_start_scroll_;
    bool dragging_ = false;
    // A grabber being dragged (0 none, 1 vertical, 2 horizontal).
    int grabbing_ = 0;
};

} // namespace motor
