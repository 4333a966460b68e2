// Bidirectional text: FriBiDi's embedding levels, the paragraph direction, and the visual order of runs.
#include "motor/text_detail.hpp"

#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace motor::text_detail {

BidiResult bidi_levels(const std::u32string& text, TextDirection direction)
{
    BidiResult out;
    out.rtl = direction == TextDirection::RTL;
    auto n = static_cast<FriBidiStrIndex>(text.size());
    if (n == 0)
        return out;
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());

    std::vector<FriBidiCharType> types(text.size());
    std::vector<FriBidiBracketType> brackets(text.size());
    std::vector<FriBidiLevel> levels(text.size(), 0);
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());

    // Auto: the first strong letter decides (no strong letter: left to right).
    FriBidiParType base = direction == TextDirection::LTR   ? FRIBIDI_PAR_LTR
                          : direction == TextDirection::RTL ? FRIBIDI_PAR_RTL
                                                            : FRIBIDI_PAR_ON;
    FriBidiLevel max_level =
        fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data());
    out.levels.assign(text.size(), out.rtl ? 1 : 0);
    if (max_level == 0)
        return out; // FriBiDi failed: keep the text in one direction
    out.rtl = FRIBIDI_IS_RTL(base);
    // The line rules: trailing spaces and the spaces before tabs take the paragraph's level. Should they
    // fail, the paragraph's levels are still right for everything but those spaces.
    [[maybe_unused]] FriBidiLevel line_max =
        fribidi_reorder_line(0, types.data(), n, 0, base, levels.data(), nullptr, nullptr);
    std::copy(levels.begin(), levels.end(), out.levels.begin());
    return out;
}

std::vector<std::size_t> visual_order(const std::vector<std::uint8_t>& run_levels)
{
    std::vector<std::size_t> order(run_levels.size());
    std::iota(order.begin(), order.end(), 0);
    if (run_levels.empty())
        return order;
    std::uint8_t highest = *std::max_element(run_levels.begin(), run_levels.end());
    std::uint8_t lowest_odd = 255;
    for (auto level : run_levels) {
        if (level % 2 == 1)
            lowest_odd = std::min(lowest_odd, level);
    }
    if (lowest_odd == 255)
        return order;
    // From the highest level down to the lowest odd one, reverse every stretch at that level or above.
    for (int level = highest; level >= lowest_odd; --level) {
        std::size_t i = 0;
        while (i < order.size()) {
            if (run_levels[order[i]] < level) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < order.size() && run_levels[order[j]] >= level)
                ++j;
            std::reverse(order.begin() + static_cast<std::ptrdiff_t>(i),
                         order.begin() + static_cast<std::ptrdiff_t>(j));
            i = j;
        }
    }
    return order;
}

} // namespace motor::text_detail
