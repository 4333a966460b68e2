// Markup parsing, escaping, and the rich-text label's content measuring and scrolling.
#include "motor/rich_text.hpp"

#include "motor/input_event.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace motor {

// Turns bracket markup into blocks of styled spans and measures and scrolls them for the label.
// parse_markup splits the input into text and tags and feeds both to Parser, whose style state is
// stamped on the spans it appends to paragraphs or table cells. The label caches the parsed
// result; a change of text or look drops it, and the next measurement parses again. Content height
// depends on the width, and the scroll offset is clamped against it after such changes and after
// resizing.
std::string RichText::plain_text() const
{
    std::string out;
    for (auto& b : blocks) {
        for (auto& s : b.spans)
            out += s.text;
        for (auto& c : b.cells)
            for (auto& s : c.spans)
                out += s.text;
    }
    return out;
}

namespace {
struct Parser
{
    RichText out;
    // A nesting count, not a flag: in "[b][b]x[/b]y" the y is still bold.
    int bold = 0;
    bool centered = false;
    // Open sizes and colours, innermost last; a closing tag returns to the enclosing value.
    std::vector<int> sizes;
    std::vector<Color> colors;
    bool in_table = false;
    bool in_cell = false;

    std::vector<RichSpan>& target()
    {
        if (in_table) {
            // While a table is open no other block is added, so the last block is that table.
            RichBlock& t = out.blocks.back();
            if (!in_cell || t.cells.empty())
                t.cells.emplace_back();
            return t.cells.back().spans;
        }
        // A paragraph runs on until a table or a change of centering intervenes, so a new block is
        // started here and not by the tags themselves.
        if (out.blocks.empty() || out.blocks.back().kind != RichBlock::Kind::Paragraph ||
            out.blocks.back().centered != centered) {
            RichBlock b;
            b.centered = centered;
            out.blocks.push_back(std::move(b));
        }
        return out.blocks.back().spans;
    }

    void text(std::string_view t)
    {
        if (t.empty())
            return;
        // Text between cells of a table (line breaks of the layout) is not shown.
        if (in_table && !in_cell)
            return;
        RichSpan look;
        look.bold = bold > 0;
        // 0 means no size was given and the label's base size applies; the tag accepts 1 to 999,
        // so the two cannot collide.
        look.font_size = sizes.empty() ? 0 : sizes.back();
        if (!colors.empty())
            look.color = colors.back();
        auto& spans = target();
        // Text with an unchanged look joins the previous span, so pieces split by literal brackets
        // or by tags without effect stay one run.
        if (!spans.empty() && spans.back().bold == look.bold && spans.back().font_size == look.font_size &&
            spans.back().color == look.color) {
            spans.back().text.append(t);
            return;
        }
        look.text = std::string(t);
        spans.push_back(std::move(look));
    }

    static bool parse_int(std::string_view s, int& v)
    {
        if (s.empty())
            return false;
        // The whole string must be consumed: "12px" is refused, and so is a number too large for
        // int.
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        return r.ec == std::errc() && r.ptr == s.data() + s.size();
    }

    static bool valid_hex(std::string_view s)
    {
        if (s.size() != 7 && s.size() != 9)
            return false;
        if (s[0] != '#')
            return false;
        for (std::size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i])))
                return false;
        return true;
    }

    // True if `tag` is one of ours and was applied.
    bool tag(std::string_view t)
    {
        if (t == "lb")
            return text("["), true;
        if (t == "rb")
            return text("]"), true;
        if (t == "b")
            return ++bold, true;
        if (t == "/b") {
            if (bold > 0)
                --bold;
            return true;
        }
        if (t == "center")
            return centered = true, true;
        if (t == "/center")
            return centered = false, true;
        if (t.starts_with("font_size=")) {
            int v = 0;
            if (!parse_int(t.substr(10), v) || v < 1 || v > 999)
                return false;
            sizes.push_back(v);
            return true;
        }
        if (t == "/font_size") {
            if (!sizes.empty())
                sizes.pop_back();
            return true;
        }
        if (t.starts_with("color=")) {
            std::string_view hex = t.substr(6);
            if (!valid_hex(hex))
                return false;
            colors.push_back(Color::html(std::string(hex).c_str()));
            return true;
        }
        if (t == "/color") {
            if (!colors.empty())
                colors.pop_back();
            return true;
        }
        if (t.starts_with("table=")) {
            int n = 0;
            // Tables do not nest: an inner table tag is refused, which makes parse_markup treat it
            // as plain text.
            if (in_table || !parse_int(t.substr(6), n) || n < 1 || n > 64)
                return false;
            RichBlock b;
            b.kind = RichBlock::Kind::Table;
            b.centered = centered;
            b.columns = n;
            out.blocks.push_back(std::move(b));
            in_table = true;
            in_cell = false;
            return true;
        }
        if (t == "/table") {
            if (!in_table)
                return false;
            in_table = in_cell = false;
            return true;
        }
        if (t == "cell") {
            if (!in_table)
                return false;
            // Opening a cell also ends the one before it, so "/cell" may be left out between
            // cells.
            out.blocks.back().cells.emplace_back();
            in_cell = true;
            return true;
        }
        if (t == "/cell") {
            if (!in_table)
                return false;
            in_cell = false;
            return true;
        }
        return false;
    }
};
} // namespace

RichText parse_markup(std::string_view m)
{
    Parser p;
    std::size_t i = 0;
    while (i < m.size()) {
        std::size_t open = m.find('[', i);
        if (open == std::string_view::npos) {
            p.text(m.substr(i));
            break;
        }
        p.text(m.substr(i, open - i));
        std::size_t close = m.find(']', open + 1);
        std::size_t next_open = m.find('[', open + 1);
        // A bracket that meets another "[" before its "]" cannot be a tag. In "[[b]x" the first
        // one becomes text and scanning resumes at the second, which opens bold.
        if (close == std::string_view::npos || (next_open != std::string_view::npos && next_open < close)) {
            // Not a tag: the bracket is shown as written.
            p.text("[");
            i = open + 1;
            continue;
        }
        std::string_view t = m.substr(open + 1, close - open - 1);
        // A refused tag is passed on as text with its brackets, so unknown or malformed markup
        // stays readable, except between table cells, where text is dropped.
        if (!p.tag(t))
            p.text(m.substr(open, close - open + 1));
        i = close + 1;
    }
    // The move is explicit because a member of a local object is not moved implicitly on return.
    return std::move(p.out);
}

std::string escape_markup(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping the opening bracket is enough, as "]" has no meaning without one: "[b]" becomes
        // "[lb]b]", which parses back to the text "[b]".
        if (c == '[')
            out += "[lb]";
        else
            out.push_back(c);
    }
    return out;
}

RichTextLabel::RichTextLabel(std::string name, std::string markup)
    : Control(std::move(name)), text_(std::move(markup))
{
    // Like any control it takes the pointer (and scrolls with the wheel): a shown text stops the clicks
    // meant for it from reaching what lies underneath. Plain labels ignore the pointer instead.
    set_clip_contents(true);
}

void RichTextLabel::changed()
{
    // Must come before the calls below, since set_scroll measures the content and would otherwise
    // use the old parse.
    parsed_valid_ = false;
    queue_redraw();
    if (fit_content_)
        notify_minimum_size_changed();
    set_scroll(scroll_);
}

void RichTextLabel::set_text(std::string markup)
{
    if (markup == text_)
        return;
    text_ = std::move(markup);
    changed();
}

void RichTextLabel::append_text(std::string_view markup)
{
    text_.append(markup);
    changed();
}

const RichText& RichTextLabel::parsed() const
{
    // Parses on demand inside a const method. The returned reference points at the cache, so its
    // contents are replaced by the first parse after a change.
    if (!parsed_valid_) {
        parsed_ = parse_markup(text_);
        parsed_valid_ = true;
    }
    return parsed_;
}

void RichTextLabel::set_look(const TextLook& l)
{
    look_ = l;
    changed();
}

void RichTextLabel::set_font_size(int s)
{
    look_.font_size = std::max(1, s);
    changed();
}

void RichTextLabel::set_default_color(Color c)
{
    look_.font_color = c;
    // Colour does not affect the height, so neither the parse nor the scroll offset needs
    // renewing.
    queue_redraw();
}

void RichTextLabel::set_fit_content(bool f)
{
    fit_content_ = f;
    notify_minimum_size_changed();
}

void RichTextLabel::set_cell_separation(double s)
{
    cell_separation_ = s;
    changed();
}

namespace {
// Height of runs wrapped at a width, at the largest size among them.
double spans_height(const std::vector<RichSpan>& spans, int base, double width, const TextLook& look)
{
    std::string plain;
    int size = base;
    for (auto& s : spans) {
        plain += s.text;
        if (s.font_size > 0)
            size = std::max(size, s.font_size);
    }
    if (plain.empty())
        return 0.0;
    const TextMeasurer& m = text_measurer();
    // Without a positive width there is nothing to wrap to, and just the text's own line breaks
    // count.
    auto lines = width > 0 ? m.wrap(plain, size, width, look.direction) : split_lines(plain);
    double n = static_cast<double>(lines.size());
    // Spacing lies between lines only: 3 lines of height 20 with spacing 4 give 3 * 20 + 2 * 4 =
    // 68.
    return n * m.line_height(size) + std::max(0.0, n - 1) * look.line_spacing;
}
} // namespace

double RichTextLabel::content_height() const
{
    double h = 0.0;
    for (auto& b : parsed().blocks) {
        if (b.kind == RichBlock::Kind::Paragraph) {
            h += spans_height(b.spans, look_.font_size, size_.x, look_);
            continue;
        }
        int cols = std::max(1, b.columns);
        // The gaps between columns come off first: width 320 with 3 columns and separation 10
        // leaves (320 - 20) / 3 = 100 per cell.
        double cw = (size_.x - cell_separation_ * (cols - 1)) / cols;
        // A partly filled last row counts too: 5 cells in 3 columns make 2 rows, each as high as
        // its tallest cell.
        for (std::size_t row = 0; row * static_cast<std::size_t>(cols) < b.cells.size(); ++row) {
            double rh = 0.0;
            for (int c = 0; c < cols; ++c) {
                std::size_t i = row * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c);
                if (i < b.cells.size())
                    rh = std::max(rh, spans_height(b.cells[i].spans, look_.font_size, cw, look_));
            }
            h += rh + cell_separation_;
        }
    }
    return h;
}

double RichTextLabel::max_scroll() const
{
    return std::max(0.0, content_height() - size_.y);
}

void RichTextLabel::set_scroll(double y)
{
    // With content 500 high in a label 200 high the range is 0 to 300, so a request for 350 ends
    // at 300; content that fits pins the offset to 0.
    double c = std::clamp(y, 0.0, max_scroll());
    if (c == scroll_)
        return;
    scroll_ = c;
    queue_redraw();
}

Vec2 RichTextLabel::minimum_size() const
{
    if (!fit_content_)
        return {};
    return {0.0, content_height()};
}

void RichTextLabel::set_size(Vec2 s)
{
    double old_width = size_.x;
    Control::set_size(s);
    // A new width wraps the text differently and so changes the fitted height; a new height alone
    // does not.
    if (fit_content_ && size_.x != old_width)
        notify_minimum_size_changed();
    // The old offset may lie beyond the range that the new size allows.
    set_scroll(scroll_);
}

void RichTextLabel::gui_input(InputEvent& e)
{
    // Content that fits leaves the wheel event unaccepted. Otherwise it is accepted even at the
    // ends of the range, where the offset no longer moves.
    if (e.kind == InputKind::MouseWheel && max_scroll() > 0) {
        set_scroll(scroll_ - e.wheel.y * 40.0);
        e.accept();
    }
}

} // namespace motor
