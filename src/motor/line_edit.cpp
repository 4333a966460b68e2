// The one-line text field: editing by code points, limits, secret display and submit.
#include "motor/line_edit.hpp"

#include "motor/gui.hpp"
#include "motor/input_event.hpp"
#include "motor/scene_tree.hpp"

#include <algorithm>
#include <cmath>

namespace motor {

// Keeps one line of UTF-8 text, a caret counted in code points and a flag that selects the whole
// text, and turns pointer, text and key events into changes of them. Typed text goes through
// insert_text and the delete keys through the two delete methods; these convert the caret to byte
// offsets, change the string, then call text_edited to redraw and emit text_changed. The plain
// setters emit nothing, except that set_max_length does when it cuts the text. The caret must stay
// between 0 and length(), because the edits index the string from it.
LineEdit::LineEdit(std::string name, std::string text) : Control(std::move(name))
{
    set_focus_mode(FocusMode::All);
    style_ = StyleBox::flat(Color(0.1f, 0.1f, 0.12f, 1.0f), 3.0, 6.0);
    style_.with_border(1.0, Color(0.45f, 0.45f, 0.5f, 1.0f));
    // Both variants are copied after the border is set, so they differ from the normal style by
    // one colour each.
    focus_style_ = style_;
    focus_style_.border_color = Color(0.95f, 0.8f, 0.35f, 1.0f);
    read_only_style_ = style_;
    read_only_style_.bg_color = Color(0.16f, 0.16f, 0.17f, 1.0f);
    set_text(std::move(text));
}

int LineEdit::length() const
{
    return static_cast<int>(utf8_length(text_));
}

void LineEdit::set_text(std::string t)
{
    if (max_length_ > 0 && utf8_length(t) > static_cast<std::size_t>(max_length_))
        t = utf8_prefix(t, static_cast<std::size_t>(max_length_));
    text_ = std::move(t);
    // length() reads text_, so the new text must be stored first.
    caret_ = length();
    all_selected_ = false;
    queue_redraw();
}

void LineEdit::select_all()
{
    all_selected_ = true;
    caret_ = length();
    queue_redraw();
}

void LineEdit::set_placeholder(std::string p)
{
    placeholder_ = std::move(p);
    queue_redraw();
}

void LineEdit::set_placeholder_color(Color c)
{
    placeholder_color_ = c;
    queue_redraw();
}

// Negative limits become 0, which means no limit. Lowering the limit to 3 under "hello" with the
// caret at 5 leaves "hel", moves the caret to 3 and emits text_changed.
void LineEdit::set_max_length(int n)
{
    max_length_ = std::max(0, n);
    if (max_length_ > 0 && length() > max_length_) {
        text_ = utf8_prefix(text_, static_cast<std::size_t>(max_length_));
        caret_ = std::min(caret_, length());
        text_edited();
    }
}

void LineEdit::set_secret(bool s)
{
    secret_ = s;
    queue_redraw();
}

void LineEdit::set_secret_character(std::string c)
{
    // One code point; an empty choice keeps the default.
    secret_character_ = c.empty() ? std::string("*") : utf8_prefix(c, 1);
    queue_redraw();
}

void LineEdit::set_editable(bool e)
{
    editable_ = e;
    queue_redraw();
}

void LineEdit::set_caret(int c)
{
    all_selected_ = false;
    caret_ = std::clamp(c, 0, length());
    queue_redraw();
}

void LineEdit::set_look(const TextLook& l)
{
    look_ = l;
    queue_redraw();
    notify_minimum_size_changed();
}

void LineEdit::set_font_size(int s)
{
    look_.font_size = std::max(1, s);
    queue_redraw();
    notify_minimum_size_changed();
}

void LineEdit::set_alignment(HorizontalAlignment a)
{
    alignment_ = a;
    queue_redraw();
}

void LineEdit::set_style(const StyleBox& s)
{
    style_ = s;
    queue_redraw();
    notify_minimum_size_changed();
}

void LineEdit::set_focus_style(const StyleBox& s)
{
    focus_style_ = s;
    queue_redraw();
}

void LineEdit::set_read_only_style(const StyleBox& s)
{
    read_only_style_ = s;
    queue_redraw();
}

// Read-only wins over focus. content_rect() and minimum_size() go through this choice, so margins
// that differ between the styles also move the text and the caret.
const StyleBox& LineEdit::current_style() const
{
    if (!editable_)
        return read_only_style_;
    return has_focus() ? focus_style_ : style_;
}

// One mask character per code point, not per byte, keeps caret_ valid as an index into the result;
// caret_x relies on that.
std::string LineEdit::displayed_text() const
{
    if (!secret_)
        return text_;
    std::string out;
    for (int i = 0; i < length(); ++i)
        out += secret_character_;
    return out;
}

// Measures the shown text twice: in full to find where the aligned line starts, then up to the
// caret. In a content area 100 wide starting at 6, centred text 40 wide with 10 before the caret
// gives 6 + 30 + 10 = 46.
double LineEdit::caret_x() const
{
    Rect2 r = content_rect();
    std::string shown = displayed_text();
    const TextMeasurer& m = text_measurer();
    double full = m.measure(shown, look_.font_size, look_.direction).x;
    double before =
        m.measure(utf8_prefix(shown, static_cast<std::size_t>(caret_)), look_.font_size, look_.direction).x;
    double x = r.position.x;
    if (alignment_ == HorizontalAlignment::Center)
        x += (r.size.x - full) * 0.5;
    if (alignment_ == HorizontalAlignment::Right)
        x += r.size.x - full;
    return x + before;
}

bool LineEdit::caret_visible() const
{
    if (!has_focus() || !editable_)
        return false;
    const Gui* g = tree() ? tree()->find_service<Gui>() : nullptr;
    // Without a Gui the time stays 0 and the caret is steadily on. Otherwise 3.2 seconds shows it
    // and 3.7 hides it.
    double t = g ? g->time() : 0.0;
    // Half a second on, half off.
    return std::fmod(t, 1.0) < 0.5;
}

// The edits call this last, so handlers see the text and caret already in step. A handler that
// calls set_text does not trigger the signal again.
void LineEdit::text_edited()
{
    queue_redraw();
    text_changed.emit(text_);
}

void LineEdit::insert_text(std::string_view utf8)
{
    if (!editable_)
        return;
    // Line breaks and other control characters have no place in one line.
    std::string clean;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t n = utf8_char_length(utf8, i);
        // Where char is signed, bytes from 0x80 up would be negative and pass the test below 0x20;
        // the cast prevents that.
        auto c = static_cast<unsigned char>(utf8[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F)))
            clean.append(utf8.substr(i, n));
        i += n;
    }
    // Returning before the selection is cleared means input made only of control characters leaves
    // the selected text alone.
    if (clean.empty())
        return;
    // The selected text goes before the room is counted, so a full field can still be typed over.
    if (has_selection()) {
        text_.clear();
        caret_ = 0;
    }
    all_selected_ = false;
    // With no limit the byte count serves as room, as it is never less than the number of code
    // points. With limit 5, text "abcd" and the caret at 2, inserting "xyz" has room for one: the
    // result is "abxcd" with the caret at 3.
    std::size_t room =
        max_length_ > 0 ? static_cast<std::size_t>(std::max(0, max_length_ - length())) : clean.size();
    if (room == 0)
        return;
    if (utf8_length(clean) > room)
        clean = utf8_prefix(clean, room);
    std::size_t at = utf8_offset(text_, static_cast<std::size_t>(caret_));
    text_.insert(at, clean);
    caret_ += static_cast<int>(utf8_length(clean));
    text_edited();
}

void LineEdit::delete_backward()
{
    if (editable_ && has_selection()) {
        text_.clear();
        caret_ = 0;
        all_selected_ = false;
        text_edited();
        return;
    }
    if (!editable_ || caret_ == 0)
        return;
    // The caret counts code points while erase takes bytes, so both ends are converted; a two-byte
    // letter before the caret is removed whole.
    std::size_t from = utf8_offset(text_, static_cast<std::size_t>(caret_ - 1));
    std::size_t to = utf8_offset(text_, static_cast<std::size_t>(caret_));
    text_.erase(from, to - from);
    --caret_;
    text_edited();
}

void LineEdit::delete_forward()
{
    if (editable_ && has_selection()) {
        text_.clear();
        caret_ = 0;
        all_selected_ = false;
        text_edited();
        return;
    }
    // The caret itself stays put here, since the text after it moves up to it.
    if (!editable_ || caret_ >= length())
        return;
    std::size_t from = utf8_offset(text_, static_cast<std::size_t>(caret_));
    std::size_t to = utf8_offset(text_, static_cast<std::size_t>(caret_ + 1));
    text_.erase(from, to - from);
    text_edited();
}

Vec2 LineEdit::minimum_size() const
{
    return current_style().minimum_size() + Vec2(0.0, text_measurer().line_height(look_.font_size));
}

void LineEdit::gui_input(InputEvent& e)
{
    switch (e.kind) {
    case InputKind::MouseButton:
    case InputKind::Touch:
        if (e.is_pointer_press() && e.pressed) {
            // Put the caret at the code point nearest the press.
            double x = to_local(e.position).x;
            int n = length(), best = n;
            double best_d = 1e300;
            // caret_x() works from caret_, so each position is tried by really moving the caret
            // there, which also drops the selection. The strict comparison keeps the earlier
            // position on a tie.
            for (int i = 0; i <= n; ++i) {
                set_caret(i);
                double d = std::abs(caret_x() - x);
                if (d < best_d)
                    best_d = d, best = i;
            }
            set_caret(best);
            e.accept();
        }
        break;
    case InputKind::TextInput:
        if (editable_) {
            insert_text(e.text);
            e.accept();
        }
        break;
    case InputKind::Key:
        if (!e.pressed)
            break;
        switch (e.key) {
        case Key::Enter:
            // Enter submits in a read-only field too; the event is accepted before the handlers
            // run.
            e.accept();
            text_submitted.emit(text_);
            break;
        case Key::Backspace:
            e.accept();
            delete_backward();
            break;
        case Key::Delete:
            e.accept();
            delete_forward();
            break;
        case Key::Left:
            e.accept();
            // set_caret clamps, so stepping past either end is harmless, and it also ends a
            // selection.
            set_caret(caret_ - 1);
            break;
        case Key::Right:
            e.accept();
            set_caret(caret_ + 1);
            break;
        case Key::Home:
            e.accept();
            set_caret(0);
            break;
        case Key::End:
            e.accept();
            set_caret(length());
            break;
        default:
            // Printable keys arrive again as text input; take them so they do not trigger game keys.
            if (is_printable_key(e.key) && editable_)
                e.accept();
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace motor
