// Colour parsing.
#include "motor/math.hpp"

#include <cstring>

namespace motor {

namespace {
// Turns an HTML-style hex string into a Color two digits at a time, with -1 from the digit helper
// marking a bad character.
int hex_digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

Color Color::html(const char* hex)
{
    if (!hex) return {};
    if (*hex == '#') ++hex;
    std::size_t n = std::strlen(hex);
    if (n != 6 && n != 8) return {};
    // Alpha starts at 255 for the six-digit form: "#ff8000" gives 255, 128, 0, 255.
    int v[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < n / 2; ++i) {
        int hi = hex_digit(hex[2 * i]), lo = hex_digit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return {};
        v[i] = hi * 16 + lo;
    }
    return rgba8(v[0], v[1], v[2], v[3]);
}

} // namespace motor
