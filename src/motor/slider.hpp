// A horizontal slider over a range of values in steps: pressed, dragged or set from code.
#pragma once

#include "motor/control.hpp"
#include "motor/signal.hpp"

#include <string>

namespace motor {

class HSlider : public Control
{
public:
    explicit HSlider(std::string name = "HSlider");

    double min_value() const { return min_; }
    double max_value() const { return max_; }
    double step() const { return step_; }
    double value() const { return value_; }
    // The range never runs backwards: a maximum below the minimum is the minimum. The value is held in the
    // new range (with the signal when that moves it).
    void set_min(double v);
    void set_max(double v);
    // 0 or less: any value in the range.
    void set_step(double s);
    // Held in the range and put on the nearest step from the minimum; value_changed when it moved.
    void set_value(double v);
    void set_value_no_signal(double v);

    // A disabled slider draws dimmed and takes no input.
    bool is_editable() const { return editable_; }
    void set_editable(bool e);

    // The grabber's rectangle in local coordinates, and the value a point of the track stands for.
    Rect2 grabber_rect() const;
    double value_at(double local_x) const;

    void gui_input(InputEvent& e) override;
    void pointer_capture_lost(int pointer_id) override;
    void draw(Canvas& canvas) override;

    Signal<double> value_changed;

    static constexpr double GRABBER_WIDTH = 18.0;

private:
    static constexpr int NO_POINTER = -1000;
    double snapped(double v) const;

    double min_ = 0.0;
    double max_ = 100.0;
    double step_ = 1.0;
    double value_ = 0.0;
    bool editable_ = true;
    int held_pointer_ = NO_POINTER;
};

} // namespace motor
