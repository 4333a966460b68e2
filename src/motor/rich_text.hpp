// A label for the small markup subset the game writes, its parsed form, and escaping of outside text.
#pragma once

#include "motor/control.hpp"
#include "motor/label.hpp"
#include "motor/math.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

// Markup: [b]..[/b], [center]..[/center], [font_size=N]..[/font_size], [color=#rrggbb]..[/color],
// [table=N][cell]..[/cell]..[/table], and [lb] / [rb] for literal brackets. Anything else in brackets is
// shown as written.

// A run of text with one look. Line breaks inside `text` are kept as "\n".
struct RichSpan
{
    std::string text;
    bool bold = false;
    // 0: the label's own size.
    int font_size = 0;
    std::optional<Color> color;
    bool operator==(const RichSpan&) const = default;
};

struct RichCell
{
    std::vector<RichSpan> spans;
};

// A paragraph (runs, centred or not) or a table of cells filled row by row, `columns` to a row.
struct RichBlock
{
    enum class Kind { Paragraph, Table };
    Kind kind = Kind::Paragraph;
    bool centered = false;
    std::vector<RichSpan> spans;
    int columns = 1;
    std::vector<RichCell> cells;
};

struct RichText
{
    std::vector<RichBlock> blocks;
    // Every shown character in order, markup removed (cells joined by nothing).
    std::string plain_text() const;
};

RichText parse_markup(std::string_view markup);
// Makes outside text (a player name, a server message) show as written: "[" becomes "[lb]".
std::string escape_markup(std::string_view text);

class RichTextLabel : public Control
{
public:
    explicit RichTextLabel(std::string name = "RichTextLabel", std::string markup = {});

    const std::string& text() const { return text_; }
    void set_text(std::string markup);
    void append_text(std::string_view markup);
    // Parsed once per change.
    const RichText& parsed() const;
    std::string plain_text() const { return parsed().plain_text(); }

    const TextLook& look() const { return look_; }
    void set_look(const TextLook& l);
    int font_size() const { return look_.font_size; }
    void set_font_size(int s);
    Color default_color() const { return look_.font_color; }
    void set_default_color(Color c);

    // When on, the minimum height is the content's (estimated with the text measurer at the width).
    bool fit_content() const { return fit_content_; }
    void set_fit_content(bool f);
    // Pixels between table cells, both ways.
    double cell_separation() const { return cell_separation_; }
    void set_cell_separation(double s);
    // Scroll offset in pixels when the content is higher than the label (wheel scrolls it).
    double scroll() const { return scroll_; }
    void set_scroll(double y);
    double max_scroll() const;
    // Estimated height of the whole content at the current width.
    double content_height() const;

    Vec2 minimum_size() const override;
    // The content's height follows the width.
    void set_size(Vec2 s) override;
    void gui_input(InputEvent& e) override;

private:
    void changed();

    std::string text_;
    mutable RichText parsed_;
    mutable bool parsed_valid_ = false;
    TextLook look_;
    bool fit_content_ = false;
    double cell_separation_ = 4.0;
    double scroll_ = 0.0;
};

} // namespace motor
