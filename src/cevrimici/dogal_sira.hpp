// The order of player names in the online lists: natural, case-insensitive and Turkish-aware.
#pragma once

#include <string_view>

namespace oyun::cevrimici {

// Negative, 0 or positive as `a` sorts before, with or after `b`. Runs of digits compare by their value
// ("Ali9" before "Ali10"); letters compare without case by the Turkish alphabet (c < ç < d, ı < i, both
// capitals I and İ folding to their own small letter); ties fall back to the bytes, so the order is total.
int dogal_karsilastir(std::string_view a, std::string_view b);

inline bool dogal_once(std::string_view a, std::string_view b)
{
    return dogal_karsilastir(a, b) < 0;
}

} // namespace oyun::cevrimici
