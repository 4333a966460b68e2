// The measuring side of text that GUI layout needs, behind an interface the text engine implements.
#pragma once

#include "motor/math.hpp"
#include "motor/text.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace motor {

class TextMeasurer
{
public:
    virtual ~TextMeasurer() = default;
    // Size of one line (no line breaks in it) at a font size in pixels.
    virtual Vec2 measure(std::string_view line, int font_size, TextDirection direction) const = 0;
    // Height of one line at a font size (ascent plus descent).
    virtual double line_height(int font_size) const = 0;
    // Breaks text into lines no wider than `width`: "\n" always breaks, words are kept whole where they fit
    // and a word wider than the width is cut between code points. The default does this greedily with
    // measure(); an implementation with shaping may do better.
    virtual std::vector<std::string> wrap(std::string_view text, int font_size, double width,
                                          TextDirection direction) const;
};

// A headless stand-in: every code point is 0.6 x the size wide and a line is 1.2 x the size high.
class FallbackTextMeasurer final : public TextMeasurer
{
public:
    Vec2 measure(std::string_view line, int font_size, TextDirection direction) const override;
    double line_height(int font_size) const override;
};

// Measures with the text engine's shaping and fonts (what the renderer draws with).
class TextEngineMeasurer final : public TextMeasurer
{
public:
    explicit TextEngineMeasurer(TextEngine& engine = TextEngine::shared()) : engine_(&engine) {}
    Vec2 measure(std::string_view line, int font_size, TextDirection direction) const override;
    double line_height(int font_size) const override;
    std::vector<std::string> wrap(std::string_view text, int font_size, double width,
                                  TextDirection direction) const override;

private:
    TextEngine* engine_;
};

// The measurer layout uses: the one set last, or the fallback. The caller keeps a set measurer alive and
// sets nullptr before destroying it.
const TextMeasurer& text_measurer();
void set_text_measurer(const TextMeasurer* m);

// Splits at "\n" (a trailing "\n" gives a last empty line).
std::vector<std::string> split_lines(std::string_view text);

// UTF-8 helpers. Bad bytes count as one code point each, so nothing loops or reads past the end.
std::size_t utf8_length(std::string_view s);
// Byte offset of code point `index` (clamped to the end).
std::size_t utf8_offset(std::string_view s, std::size_t index);
// The first `count` code points.
std::string utf8_prefix(std::string_view s, std::size_t count);
// Byte length of the code point starting at s[i] (1 for a bad byte).
std::size_t utf8_char_length(std::string_view s, std::size_t i);
// Encodes one code point.
std::string utf8_encode(char32_t c);

} // namespace motor
