// Natural, case-insensitive, Turkish-aware comparison of names.
#include "cevrimici/dogal_sira.hpp"

#include <cstddef>
#include <cstdint>

namespace oyun::cevrimici {

namespace {

// One code point of UTF-8 at `i`, moving `i` past it; a broken byte stands for itself.
char32_t sonraki(std::string_view s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xe ? 3 : (b >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
        ++i;
        return b;
    }
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
    for (std::size_t k = 1; k < n; ++k) {
        const auto d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xc0) != 0x80) {
            ++i;
            return b;
        }
        c = (c << 6) | (d & 0x3f);
    }
    i += n;
    return c;
}

// The small letter by Turkish casing: I → ı, İ → i; other Latin capitals by their plain mapping.
char32_t kucult(char32_t c)
{
    if (c == U'I')
        return U'ı';
    if (c == U'İ')
        return U'i';
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    // Latin Extended-A pairs a capital with the small letter after it (Ğ ğ, Ş ş, ...).
    if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x178 &&
        c != 0x17F) {
        const bool cift_buyuk = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (cift_buyuk ? (c % 2 == 1) : (c % 2 == 0))
            return c + 1;
    }
    return c;
}

// The sort weight of a small letter: the Turkish letters sit right after their base letter, every other
// code point keeps its own place above the alphabet.
std::uint32_t agirlik(char32_t c)
{
    struct Ek
    {
        char32_t harf;
        char32_t taban;
    };
    static constexpr Ek EKLER[] = {{U'ç', U'c'}, {U'ğ', U'g'}, {U'ö', U'o'}, {U'ş', U's'}, {U'ü', U'u'}};
    if (c == U'ı') // before i
        return (static_cast<std::uint32_t>(U'i') << 2) - 1;
    for (const Ek& e : EKLER)
        if (c == e.harf)
            return (static_cast<std::uint32_t>(e.taban) << 2) + 1;
    if (c >= U'a' && c <= U'z')
        return static_cast<std::uint32_t>(c) << 2;
    return static_cast<std::uint32_t>(c) + (0x80u << 2);
}

bool rakam(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int dogal_karsilastir(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (rakam(a[i]) && rakam(b[j])) {
            // Leading zeros do not count toward the value; the longer run of significant digits is larger.
            std::size_t ib = i, jb = j;
            while (ib < a.size() && a[ib] == '0')
                ++ib;
            while (jb < b.size() && b[jb] == '0')
                ++jb;
            std::size_t is = ib, js = jb;
            while (is < a.size() && rakam(a[is]))
                ++is;
            while (js < b.size() && rakam(b[js]))
                ++js;
            if (is - ib != js - jb)
                return is - ib < js - jb ? -1 : 1;
            if (const int k = a.substr(ib, is - ib).compare(b.substr(jb, js - jb)); k != 0)
                return k < 0 ? -1 : 1;
            i = is;
            j = js;
            continue;
        }
        const std::uint32_t x = agirlik(kucult(sonraki(a, i)));
        const std::uint32_t y = agirlik(kucult(sonraki(b, j)));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    const int k = a.compare(b);
    return k < 0 ? -1 : k > 0 ? 1 : 0;
}

} // namespace oyun::cevrimici
