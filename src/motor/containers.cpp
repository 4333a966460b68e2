// Container layout: boxes, grids, margins, panel containers and the scrolling view.
#include "motor/containers.hpp"

#include "motor/input_event.hpp"

#include <algorithm>

namespace motor {

// ---- Container ----

Container::Container(std::string name) : Control(std::move(name))
{
    set_mouse_filter(MouseFilter::Pass);
    // A resize that arrives in the middle of a layout only sets pending_, so this connection does
    // not recurse.
    resized.connect(this, [this]() { sort_children(); });
}

std::vector<Control*> Container::layout_children() const
{
    std::vector<Control*> out;
    for (auto& n : children()) {
        auto* c = dynamic_cast<Control*>(n.get());
        if (c && c->is_visible() && !c->is_top_level())
            out.push_back(c);
    }
    return out;
}

// Runs after each change of the child list, so the is_connected checks keep older children from
// being connected twice. Hidden and top-level children are watched as well: showing a hidden one
// must trigger a layout, although layout_children() leaves it out for now.
void Container::watch_children()
{
    for (auto& n : children()) {
        auto* c = dynamic_cast<Control*>(n.get());
        if (!c)
            continue;
        if (!c->minimum_size_changed.is_connected(this, &Container::child_changed))
            c->minimum_size_changed.connect(this, &Container::child_changed);
        if (!c->visibility_changed.is_connected(this, &Container::child_changed))
            c->visibility_changed.connect(this, &Container::child_changed);
    }
}

void Container::_children_changed()
{
    watch_children();
    child_changed();
}

void Container::child_changed()
{
    // This container's minimum comes from its children's, so the change is announced before they
    // are placed again.
    notify_minimum_size_changed();
    sort_children();
}

void Container::sort_children()
{
    // Placing children resizes them, which can ask for another layout of this one: run again, not nested.
    if (sorting_) {
        pending_ = true;
        return;
    }
    sorting_ = true;
    // Handlers run by set_size() or layout() may destroy this container. After each of them `self`
    // is checked before a member is touched, sorting_ included.
    Weak<Container> self(this);
    // Four rounds at most, so children that keep asking for a new layout cannot loop forever. A
    // request made in the last round is dropped, and the next call starts afresh.
    for (int round = 0; round < 4; ++round) {
        pending_ = false;
        Vec2 m = combined_minimum_size();
        // The growth is left to set_size(), which is handed the current size. It comes before
        // layout() so that children are placed in the final size.
        if (size_.x < m.x || size_.y < m.y)
            set_size(size_);
        if (!self)
            return;
        layout();
        if (!self)
            return;
        if (!pending_)
            break;
    }
    sorting_ = false;
}

// Works out each axis alone. For a cell at 10 with room 100 and a child needing 40, fill gives
// position 10 and length 100, shrink-center 40 and 40, shrink-end 70 and 40, and no flag 10 and
// 40. Fill wins over the shrink flags, and end wins over center.
void Container::fit_child(Control* c, Rect2 r, unsigned force)
{
    Vec2 m = c->combined_minimum_size();
    auto place = [](unsigned flags, double at, double room, double need, double& pos, double& len) {
        if (flags & SIZE_FILL) {
            pos = at;
            // A cell smaller than the child's minimum does not squeeze it: room 30 and need 40
            // give length 40, which runs past the cell.
            len = std::max(room, need);
            return;
        }
        len = need;
        pos = at;
        if (flags & SIZE_SHRINK_CENTER)
            pos = at + (room - need) * 0.5;
        if (flags & SIZE_SHRINK_END)
            pos = at + room - need;
    };
    double x, y, w, h;
    // Forcing adds SIZE_FILL to the child's own flags, and place() tests that one first, so a
    // shrink flag has no effect on a forced axis.
    place(c->h_size_flags() | ((force & FORCE_FILL_H) ? SIZE_FILL : 0u), r.position.x, r.size.x, m.x, x, w);
    place(c->v_size_flags() | ((force & FORCE_FILL_V) ? SIZE_FILL : 0u), r.position.y, r.size.y, m.y, y, h);
    c->set_position({x, y});
    c->set_size({w, h});
}

// ---- BoxContainer ----

BoxContainer::BoxContainer(std::string name, bool vertical) : Container(std::move(name)), vertical_(vertical)
{
}

void BoxContainer::set_separation(double s)
{
    separation_ = s;
    notify_minimum_size_changed();
    sort_children();
}

void BoxContainer::set_alignment(BoxAlignment a)
{
    alignment_ = a;
    // Alignment moves children without changing what they need, so no minimum size change is
    // announced, unlike in set_separation().
    sort_children();
}

// Sums along the main axis and takes the largest across it. A vertical box with children of 30x10
// and 50x20 and separation 4 needs 50x34.
Vec2 BoxContainer::minimum_size() const
{
    double main = 0.0, cross = 0.0;
    auto kids = layout_children();
    for (Control* c : kids) {
        Vec2 m = c->combined_minimum_size();
        main += vertical_ ? m.y : m.x;
        cross = std::max(cross, vertical_ ? m.x : m.y);
    }
    // Also guards the unsigned size() - 1, which would wrap to a huge number with no children.
    if (kids.size() > 1)
        main += separation_ * static_cast<double>(kids.size() - 1);
    return vertical_ ? Vec2(cross, main) : Vec2(main, cross);
}

// The first pass adds up the minimums and counts the expanding children, the second hands out the
// spare room. With room 200, children needing 50 and 30 and separation 4, the need is 84 and the
// spare 116. If only the second expands it gets 146; if both do, each gets 58 more.
void BoxContainer::layout()
{
    std::vector<Control*> kids = layout_children();
    if (kids.empty())
        return;
    // A row runs right to left in a right-to-left layout.
    if (!vertical_ && is_layout_rtl())
        std::reverse(kids.begin(), kids.end());
    double room = vertical_ ? size_.y : size_.x;
    double cross = vertical_ ? size_.x : size_.y;
    double need = 0.0;
    int expanders = 0;
    std::vector<Weak<Control>> weak;
    for (Control* c : kids) {
        Vec2 m = c->combined_minimum_size();
        need += vertical_ ? m.y : m.x;
        if ((vertical_ ? c->v_size_flags() : c->h_size_flags()) & SIZE_EXPAND)
            ++expanders;
        weak.emplace_back(c);
    }
    // The early return for an empty list keeps size() - 1 from wrapping here.
    need += separation_ * static_cast<double>(kids.size() - 1);
    double spare = std::max(0.0, room - need);
    double at = 0.0;
    // Expanding children use up the spare room, so alignment matters only when there are none.
    if (expanders == 0) {
        if (alignment_ == BoxAlignment::Center)
            at = spare * 0.5;
        if (alignment_ == BoxAlignment::End)
            at = spare;
    }
    for (auto& w : weak) {
        Control* c = w.get();
        // A resize handler may have freed a child.
        if (!c)
            continue;
        // Read again, since placing an earlier child may have changed this one's minimum. The
        // spare room and the expander count stay those of the first pass, so the share of a child
        // freed meanwhile is not handed out again.
        Vec2 m = c->combined_minimum_size();
        double len = vertical_ ? m.y : m.x;
        if (expanders > 0 && ((vertical_ ? c->v_size_flags() : c->h_size_flags()) & SIZE_EXPAND))
            len += spare / expanders;
        // Across the main axis the cell spans the whole box, and there the child's own fill and
        // shrink flags decide.
        Rect2 cell = vertical_ ? Rect2(0.0, at, cross, len) : Rect2(at, 0.0, len, cross);
        // Along the main axis the child takes its share whatever its flags.
        fit_child(c, cell, vertical_ ? FORCE_FILL_V : FORCE_FILL_H);
        at += len + separation_;
    }
}

// ---- GridContainer ----

GridContainer::GridContainer(std::string name) : Container(std::move(name)) {}

void GridContainer::set_columns(int c)
{
    // At least one column, so that measure() does not divide by zero once there is a child.
    columns_ = std::max(1, c);
    notify_minimum_size_changed();
    sort_children();
}

void GridContainer::set_separation(double h, double v)
{
    h_separation_ = h;
    v_separation_ = v;
    notify_minimum_size_changed();
    sort_children();
}

// Columns are capped at the number of children, so two children in a three-column grid make two
// columns and no gap for a third. Rows are rounded up: five children in three columns make (5 + 2)
// / 3 = 2 rows, and the child at index 4 lands in column 1, row 1.
void GridContainer::measure(std::vector<double>& widths, std::vector<double>& heights) const
{
    auto kids = layout_children();
    int cols = std::min<int>(columns_, static_cast<int>(kids.size()));
    // Without children both lists are empty and the loop below does not run, so cols is not used
    // as a divisor when it is 0.
    widths.assign(static_cast<std::size_t>(std::max(cols, 0)), 0.0);
    heights.assign(
        cols > 0 ? (kids.size() + static_cast<std::size_t>(cols) - 1) / static_cast<std::size_t>(cols) : 0,
        0.0);
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vec2 m = kids[i]->combined_minimum_size();
        std::size_t col = i % static_cast<std::size_t>(cols), row = i / static_cast<std::size_t>(cols);
        widths[col] = std::max(widths[col], m.x);
        heights[row] = std::max(heights[row], m.y);
    }
}

Vec2 GridContainer::minimum_size() const
{
    std::vector<double> w, h;
    measure(w, h);
    double tw = 0.0, th = 0.0;
    for (double x : w)
        tw += x;
    for (double y : h)
        th += y;
    // A gap goes between columns, not after the last one; the size test also keeps the unsigned
    // subtraction from wrapping.
    if (w.size() > 1)
        tw += h_separation_ * static_cast<double>(w.size() - 1);
    if (h.size() > 1)
        th += v_separation_ * static_cast<double>(h.size() - 1);
    return {tw, th};
}

// Cells keep their measured sizes: space beyond the minimum is left over after the last column and
// row, and SIZE_EXPAND plays no part.
void GridContainer::layout()
{
    std::vector<double> w, h;
    measure(w, h);
    std::vector<Weak<Control>> kids;
    for (Control* c : layout_children())
        kids.emplace_back(c);
    if (w.empty())
        return;
    bool rtl = is_layout_rtl();
    double y = 0.0;
    for (std::size_t row = 0; row < h.size(); ++row) {
        double x = 0.0;
        for (std::size_t col = 0; col < w.size(); ++col) {
            std::size_t i = row * w.size() + col;
            // The last row may be short.
            if (i >= kids.size())
                break;
            // Mirrors the column from the right edge. In a width of 100 with columns of 30 and 20
            // and separation 4, the first starts at 70 and the second at 100 - 34 - 20 = 46.
            double cx = rtl ? size_.x - x - w[col] : x;
            // A child freed by an earlier resize leaves its cell empty; the others keep their
            // places, because indices and sizes were fixed before placing began.
            if (Control* c = kids[i].get())
                fit_child(c, Rect2(cx, y, w[col], h[row]));
            x += w[col] + h_separation_;
        }
        y += h[row] + v_separation_;
    }
}

// ---- MarginContainer and PanelContainer ----

namespace {
// The children share one rectangle and overlap, so the largest on each axis is enough. Width and
// height may come from different children.
Vec2 largest_child_minimum(const std::vector<Control*>& kids)
{
    Vec2 m;
    for (Control* c : kids) {
        Vec2 k = c->combined_minimum_size();
        m = Vec2(std::max(m.x, k.x), std::max(m.y, k.y));
    }
    return m;
}

// fit_child() is protected, so this free function cannot name it and takes it as a pointer from
// the calling container. Weak references are used because placing one child may free another.
void fill_all(const std::vector<Control*>& kids, Rect2 r, void (*fit)(Control*, Rect2, unsigned))
{
    std::vector<Weak<Control>> weak(kids.begin(), kids.end());
    for (auto& w : weak)
        if (Control* c = w.get())
            fit(c, r, 0);
}
} // namespace

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {}

void MarginContainer::set_margins(const Sides& m)
{
    margins_ = m;
    notify_minimum_size_changed();
    sort_children();
}

Vec2 MarginContainer::minimum_size() const
{
    return largest_child_minimum(layout_children()) + Vec2(margins_.horizontal(), margins_.vertical());
}

void MarginContainer::layout()
{
    // Margins larger than the container give an empty rectangle, not a negative one; fit_child()
    // still gives each child its minimum.
    Rect2 r(margins_.left, margins_.top, std::max(0.0, size_.x - margins_.horizontal()),
            std::max(0.0, size_.y - margins_.vertical()));
    fill_all(layout_children(), r, &Container::fit_child);
}

PanelContainer::PanelContainer(std::string name) : Container(std::move(name))
{
    set_mouse_filter(MouseFilter::Stop);
    style_ = StyleBox::flat(Color(0.12f, 0.12f, 0.14f, 0.95f), 6.0, 8.0);
}

void PanelContainer::set_style(const StyleBox& s)
{
    // The style counts in minimum_size() and in the content rectangle, so a new one needs a fresh
    // layout as well as a redraw.
    style_ = s;
    queue_redraw();
    notify_minimum_size_changed();
    sort_children();
}

Vec2 PanelContainer::minimum_size() const
{
    return largest_child_minimum(layout_children()) + style_.minimum_size();
}

void PanelContainer::layout()
{
    fill_all(layout_children(), style_.content_rect(size_), &Container::fit_child);
}

// ---- ScrollContainer ----

ScrollContainer::ScrollContainer(std::string name) : Container(std::move(name))
{
    // The content may be larger than the view and sits at negative offsets once scrolled, so it
    // has to be clipped.
    set_clip_contents(true);
    set_mouse_filter(MouseFilter::Stop);
}

// A hidden child still counts as the content here, unlike in layout_children(). Later child
// controls are not placed by layout().
Control* ScrollContainer::content() const
{
    for (auto& n : children())
        if (auto* c = dynamic_cast<Control*>(n.get()); c && !c->is_top_level())
            return c;
    return nullptr;
}

// Scrolling on an axis removes the content's minimum from that axis. The layout that follows
// clamps the scroll again, so turning the axis off brings its offset back to 0.
void ScrollContainer::set_horizontal_enabled(bool e)
{
    h_enabled_ = e;
    notify_minimum_size_changed();
    sort_children();
}

void ScrollContainer::set_vertical_enabled(bool e)
{
    v_enabled_ = e;
    notify_minimum_size_changed();
    sort_children();
}

Vec2 ScrollContainer::content_size() const
{
    Control* c = content();
    return c ? c->size() : Vec2();
}

// Content 500 high in a view of 200 can scroll by 300. Content smaller than the view gives 0, not
// a negative limit, which keeps the clamp in set_scroll() valid.
Vec2 ScrollContainer::max_scroll() const
{
    Vec2 cs = content_size();
    return {h_enabled_ ? std::max(0.0, cs.x - size_.x) : 0.0,
            v_enabled_ ? std::max(0.0, cs.y - size_.y) : 0.0};
}

bool ScrollContainer::can_scroll() const
{
    Vec2 m = max_scroll();
    return m.x > 0 || m.y > 0;
}

void ScrollContainer::set_scroll(Vec2 s)
{
    Vec2 m = max_scroll();
    Vec2 c(std::clamp(s.x, 0.0, m.x), std::clamp(s.y, 0.0, m.y));
    Control* content_control = content();
    // Done before the equality test, because layout() calls this with the current scroll and still
    // needs the content put in place.
    if (content_control)
        content_control->set_position(Vec2() - c);
    if (c == scroll_)
        return;
    scroll_ = c;
    queue_redraw();
    // Emitted last and only on a real change, so handlers read the new offset from scroll().
    scrolled.emit();
}

void ScrollContainer::set_bar_width(double w)
{
    bar_width_ = w;
    queue_redraw();
}

void ScrollContainer::set_bar_colors(Color track, Color grabber)
{
    bar_color_ = track;
    grabber_color_ = grabber;
    queue_redraw();
}

// A scrolling axis asks for nothing, so a parent may make the view smaller than its content. The
// other axis asks for the content's full minimum, as it could not be scrolled into view.
Vec2 ScrollContainer::minimum_size() const
{
    Control* c = content();
    if (!c || !c->is_visible())
        return {};
    Vec2 m = c->combined_minimum_size();
    return {h_enabled_ ? 0.0 : m.x, v_enabled_ ? 0.0 : m.y};
}

void ScrollContainer::layout()
{
    Control* c = content();
    if (!c)
        return;
    Vec2 m = c->combined_minimum_size();
    // The content fills at least the view on both axes, whatever its size flags.
    c->set_size({std::max(m.x, size_.x), std::max(m.y, size_.y)});
    // The limits may have shrunk with the content: at offset 300, content now 400 high in a view
    // of 200 pulls the scroll back to 200.
    set_scroll(scroll_);
}

bool ScrollContainer::vertical_bar_visible() const
{
    return max_scroll().y > 0;
}
bool ScrollContainer::horizontal_bar_visible() const
{
    return max_scroll().x > 0;
}

Rect2 ScrollContainer::vertical_bar_rect() const
{
    if (!vertical_bar_visible())
        return {};
    // When both bars show, each stops short by the other's width so they do not overlap in the
    // corner.
    double h = size_.y - (horizontal_bar_visible() ? bar_width_ : 0.0);
    return {Vec2(size_.x - bar_width_, 0.0), Vec2(bar_width_, std::max(0.0, h))};
}

Rect2 ScrollContainer::horizontal_bar_rect() const
{
    if (!horizontal_bar_visible())
        return {};
    double w = size_.x - (vertical_bar_visible() ? bar_width_ : 0.0);
    return {Vec2(0.0, size_.y - bar_width_), Vec2(std::max(0.0, w), bar_width_)};
}

namespace {
// The grabber's offset and length along a track, from view and content lengths and the scroll.
void grabber_span(double track, double view, double content, double scroll, double max, double min_len,
                  double& at, double& len)
{
    // With track 200, view 200 and content 800 the grabber is 50 long; at scroll 300 of 600 it
    // sits at 150 * 300 / 600 = 75. The inner min() keeps the lower bound of the clamp from
    // passing the upper one on a track shorter than min_len.
    len = content > 0 ? std::clamp(track * view / content, std::min(min_len, track), track) : track;
    at = max > 0 ? (track - len) * scroll / max : 0.0;
}
} // namespace

Rect2 ScrollContainer::vertical_grabber_rect() const
{
    Rect2 bar = vertical_bar_rect();
    if (bar.size.y <= 0)
        return {};
    double at, len;
    // The grabber is kept at least twice as long as the bar is wide, 20 at the default width, so
    // long content does not shrink it to a sliver.
    grabber_span(bar.size.y, size_.y, content_size().y, scroll_.y, max_scroll().y, 2 * bar_width_, at, len);
    return {Vec2(bar.position.x, bar.position.y + at), Vec2(bar.size.x, len)};
}

Rect2 ScrollContainer::horizontal_grabber_rect() const
{
    Rect2 bar = horizontal_bar_rect();
    if (bar.size.x <= 0)
        return {};
    double at, len;
    grabber_span(bar.size.x, size_.x, content_size().x, scroll_.x, max_scroll().x, 2 * bar_width_, at, len);
    return {Vec2(bar.position.x + at, bar.position.y), Vec2(len, bar.size.y)};
}

// A control past the far edge moves in by its overhang, but no further than brings its near edge
// to the view's. With the view at 100 to 300, a control at 350 to 400 scrolls by 100; one at 350
// to 650 would need 350 but scrolls 250, which shows its top. A null or unrelated control is
// ignored.
void ScrollContainer::ensure_visible(const Control* c)
{
    if (!c || !is_ancestor_of(c))
        return;
    Rect2 view = global_rect();
    Rect2 r = c->global_rect();
    Vec2 s = scroll_;
    if (r.position.y < view.position.y)
        s.y -= view.position.y - r.position.y;
    else if (r.end().y > view.end().y)
        s.y += std::min(r.end().y - view.end().y, r.position.y - view.position.y);
    if (r.position.x < view.position.x)
        s.x -= view.position.x - r.position.x;
    else if (r.end().x > view.end().x)
        s.x += std::min(r.end().x - view.end().x, r.position.x - view.position.x);
    // set_scroll() clamps the result, which also cancels a move on an axis that does not scroll.
    set_scroll(s);
}

void ScrollContainer::gui_input(InputEvent& e)
{
    if (e.kind == InputKind::MouseWheel) {
        Vec2 before = scroll_;
        Vec2 m = max_scroll();
        // With only the horizontal axis scrolling, the ordinary wheel moves it.
        double dx = e.wheel.x, dy = e.wheel.y;
        // A positive wheel y lowers the vertical offset, so it is negated here to lower the
        // horizontal one in the same way.
        if (m.y <= 0 && m.x > 0 && dx == 0)
            dx = -dy, dy = 0;
        set_scroll({scroll_.x + dx * wheel_step_, scroll_.y - dy * wheel_step_});
        // The wheel is taken even at the end of the range as long as there is something to scroll.
        // Otherwise the event stays unaccepted.
        if (!(before == scroll_) || can_scroll())
            e.accept();
        return;
    }
    if (!e.is_pointer())
        return;
    Vec2 local = to_local(e.position);
    if (e.is_pointer_press() && e.pressed) {
        // Start position and start scroll are kept together because motion is worked out from the
        // press, not from the previous event; clamping on the way therefore adds up no error.
        drag_pointer_ = e.pointer_id();
        drag_start_ = e.position;
        drag_start_scroll_ = scroll_;
        dragging_ = false;
        grabbing_ = 0;
        // The grabbers lie inside their bars, so they are tested first; otherwise a press on one
        // would count as a press on the track.
        if (vertical_grabber_rect().has_point(local))
            grabbing_ = 1;
        else if (horizontal_grabber_rect().has_point(local))
            grabbing_ = 2;
        else if (vertical_bar_rect().has_point(local)) {
            // A press on the track pages toward it.
            double page = size_.y;
            set_scroll_vertical(scroll_.y + (local.y < vertical_grabber_rect().position.y ? -page : page));
        } else if (horizontal_bar_rect().has_point(local)) {
            double page = size_.x;
            set_scroll_horizontal(scroll_.x +
                                  (local.x < horizontal_grabber_rect().position.x ? -page : page));
        }
        e.accept();
        return;
    }
    // Only the pointer that made the press can drag or end the drag, so a second finger does not
    // disturb it.
    if (e.pointer_id() != drag_pointer_)
        return;
    if (e.is_pointer_press() && !e.pressed) {
        drag_pointer_ = NO_POINTER;
        dragging_ = false;
        grabbing_ = 0;
        e.accept();
        return;
    }
    if (!e.is_pointer_motion())
        return;
    if (e.kind == InputKind::MouseMotion && !(e.button_mask & MOUSE_MASK_LEFT)) {
        // The release was missed (outside the window): the drag is over.
        drag_pointer_ = NO_POINTER;
        dragging_ = false;
        grabbing_ = 0;
        return;
    }
    Vec2 delta = e.position - drag_start_;
    Vec2 gs = global_scale();
    // Event positions are global while scroll offsets are local, so the distance is divided by the
    // scale. A zero scale is left alone to avoid dividing by zero.
    if (gs.x != 0 && gs.y != 0)
        delta = Vec2(delta.x / gs.x, delta.y / gs.y);
    if (grabbing_ == 1) {
        Rect2 bar = vertical_bar_rect(), grab = vertical_grabber_rect();
        // The reverse of grabber_span(): with a track of 200, a grabber of 50 and a scroll range
        // of 600, moving 10 along the track scrolls 10 * 600 / 150 = 40. A grabber as long as its
        // track has no free length and cannot be dragged.
        double free_len = bar.size.y - grab.size.y;
        if (free_len > 0)
            set_scroll_vertical(drag_start_scroll_.y + delta.y * max_scroll().y / free_len);
    } else if (grabbing_ == 2) {
        Rect2 bar = horizontal_bar_rect(), grab = horizontal_grabber_rect();
        double free_len = bar.size.x - grab.size.x;
        if (free_len > 0)
            set_scroll_horizontal(drag_start_scroll_.x + delta.x * max_scroll().x / free_len);
    } else {
        // Once past the threshold the drag stays on, even if the pointer comes back near its
        // start.
        if (!dragging_ && delta.length() > drag_threshold_)
            dragging_ = true;
        // The content follows the pointer, so the offset changes the other way: moving up by 30
        // scrolls down by 30.
        if (dragging_)
            set_scroll(drag_start_scroll_ - delta);
    }
    e.accept();
}

// Fills the same drag fields as gui_input(), so a drag claimed here can go on there from the
// original press. Returning false leaves the event to the control under the pointer.
bool ScrollContainer::intercept_pointer(const InputEvent& e)
{
    if (!e.is_pointer() || e.kind == InputKind::MouseWheel)
        return false;
    if (e.is_pointer_press() && e.pressed) {
        // Watch the press: if it moves far enough, it becomes a drag of the list, not a tap on the item.
        drag_pointer_ = e.pointer_id();
        drag_start_ = e.position;
        drag_start_scroll_ = scroll_;
        dragging_ = false;
        grabbing_ = 0;
        return false;
    }
    if (e.pointer_id() != drag_pointer_)
        return false;
    // A release before the threshold is not claimed, so the pressed item still gets its tap.
    if (e.is_pointer_press() && !e.pressed) {
        drag_pointer_ = NO_POINTER;
        dragging_ = false;
        return false;
    }
    // With nothing to scroll no motion is claimed, and items keep their own drags.
    if (!e.is_pointer_motion() || !can_scroll())
        return false;
    if (e.kind == InputKind::MouseMotion && !(e.button_mask & MOUSE_MASK_LEFT))
        return false;
    if ((e.position - drag_start_).length() <= drag_threshold_)
        return false;
    dragging_ = true;
    return true;
}

// Ends the drag as a release would. Without it is_dragging() could stay true and later motion of
// that pointer would go on scrolling; the loss of some other pointer changes nothing.
void ScrollContainer::pointer_capture_lost(int pointer_id)
{
    if (pointer_id != drag_pointer_)
        return;
    drag_pointer_ = NO_POINTER;
    dragging_ = false;
    grabbing_ = 0;
}

} // namespace motor
