// Text measuring: the fallback measurer, greedy wrapping and UTF-8 helpers.
#include "motor/text_measurer.hpp"

#include <cmath>

namespace motor {

namespace {
// Measures lines, breaks text to a width and walks UTF-8 by code point. Layout asks
// text_measurer() for the measurer in use, which is the fallback until another is set. The default
// wrap() splits paragraphs with split_lines() and fills lines using the virtual measure(), so it
// works for any measurer that does not override it. All stepping through text rests on
// utf8_char_length(), which keeps cuts off the middle of a valid character.
FallbackTextMeasurer fallback_measurer;
const TextMeasurer* current_measurer = nullptr;

bool is_space(std::string_view s, std::size_t i)
{
    return s[i] == ' ' || s[i] == '\t';
}
} // namespace

const TextMeasurer& text_measurer()
{
    return current_measurer ? *current_measurer : fallback_measurer;
}

void set_text_measurer(const TextMeasurer* m)
{
    current_measurer = m;
}

Vec2 FallbackTextMeasurer::measure(std::string_view line, int font_size, TextDirection) const
{
    // Depends only on the number of code points: five of them at size 10 measure 30 by 12,
    // whatever the characters or direction.
    return {0.6 * font_size * static_cast<double>(utf8_length(line)), line_height(font_size)};
}

double FallbackTextMeasurer::line_height(int font_size) const
{
    return 1.2 * font_size;
}

Vec2 TextEngineMeasurer::measure(std::string_view line, int font_size, TextDirection direction) const
{
    ShapedLinePtr l = engine_->shape(line, font_size, direction);
    return {l->width, l->height()};
}

double TextEngineMeasurer::line_height(int font_size) const
{
    // An empty line is shaped just to read the height that the fonts give at this size.
    double h = engine_->shape("", font_size, TextDirection::Auto)->height();
    // Without any font the engine knows no metrics: keep layout sane with the fallback's height.
    return h > 0 ? h : fallback_measurer.line_height(font_size);
}

std::vector<std::string> TextEngineMeasurer::wrap(std::string_view text, int font_size, double width,
                                                  TextDirection direction) const
{
    // Without a positive width there is no limit to wrap to, so only line breaks split the text.
    if (width <= 0)
        return split_lines(text);
    return engine_->wrap(text, font_size, width, direction);
}

std::vector<std::string> TextMeasurer::wrap(std::string_view text, int font_size, double width,
                                            TextDirection direction) const
{
    std::vector<std::string> out;
    for (const std::string& para : split_lines(text)) {
        std::string_view p = para;
        // A blank line in the text must stay a line of its own, or everything below it would move
        // up.
        if (p.empty()) {
            out.emplace_back();
            continue;
        }
        std::string line;
        std::size_t i = 0;
        while (i < p.size()) {
            // Next word with the spaces before it.
            std::size_t ws = i;
            while (i < p.size() && is_space(p, i))
                ++i;
            std::size_t wb = i;
            while (i < p.size() && !is_space(p, i))
                i += utf8_char_length(p, i);
            std::string_view spaces = p.substr(ws, wb - ws);
            std::string_view word = p.substr(wb, i - wb);
            std::string candidate = line;
            candidate.append(spaces).append(word);
            // The first word is taken even when too wide, and the cutting loop below deals with
            // it. With five code points to a line, "ab cdefghi" gives "ab", then "cdefg" and "hi".
            if (line.empty() || measure(candidate, font_size, direction).x <= width) {
                line = std::move(candidate);
            } else {
                out.push_back(std::move(line));
                // The spaces at the break are dropped, so a wrapped line does not begin with them.
                line = std::string(word);
            }
            // A word wider than the whole width is cut between code points.
            while (utf8_length(line) > 1 && measure(line, font_size, direction).x > width) {
                // At least one code point is taken each round, even if it is wider than the width
                // by itself; otherwise the loop would never end.
                std::size_t keep = 1;
                std::size_t n = utf8_length(line);
                while (keep + 1 < n && measure(utf8_prefix(line, keep + 1), font_size, direction).x <= width)
                    ++keep;
                std::size_t cut = utf8_offset(line, keep);
                out.push_back(line.substr(0, cut));
                // The rest stays in `line` instead of being pushed, so the next word can still
                // join it.
                line.erase(0, cut);
            }
        }
        out.push_back(std::move(line));
    }
    return out;
}

std::vector<std::string> split_lines(std::string_view text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        if (nl == std::string_view::npos) {
            out.emplace_back(text.substr(start));
            return out;
        }
        out.emplace_back(text.substr(start, nl - start));
        start = nl + 1;
    }
}

std::size_t utf8_char_length(std::string_view s, std::size_t i)
{
    if (i >= s.size())
        return 0;
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte tell the length: 0xC3 starts two bytes, 0xE2 three. A
    // continuation byte found here matches no pattern and counts as one.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text counts byte by byte, so the checks below never
    // read beyond it.
    if (i + n > s.size())
        return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

std::size_t utf8_length(std::string_view s)
{
    std::size_t n = 0;
    // Inside the text the step is at least 1; the length function returns 0 only at or past the
    // end.
    for (std::size_t i = 0; i < s.size(); i += utf8_char_length(s, i))
        ++n;
    return n;
}

std::size_t utf8_offset(std::string_view s, std::size_t index)
{
    std::size_t i = 0;
    for (std::size_t k = 0; k < index && i < s.size(); ++k)
        i += utf8_char_length(s, i);
    return i;
}

std::string utf8_prefix(std::string_view s, std::size_t count)
{
    return std::string(s.substr(0, utf8_offset(s, count)));
}

std::string utf8_encode(char32_t c)
{
    std::string out;
    // Each range takes one more byte, with six bits in each following byte: 0x20AC becomes E2 82
    // AC. Values from 0x110000 up match no branch and give an empty string.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x110000) {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

} // namespace motor
