// Unicode's simple upper-case mapping over UTF-8 for the scripts the shown texts use.
#include "yerellestirme/buyuk_harf.hpp"

#include <cstdint>

namespace oyun {

namespace {

// Works on one code point; case pairs lie a fixed distance apart or side by side, and the
// exceptions are tested before the ranges that would mis-map them.
char32_t buyuk_harf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c < 0x80)
        return c;
    if (c == 0x00B5)
        return 0x039C;
    // é (0xE9) becomes É (0xC9). The division sign 0xF7 sits among the letters but has no case, so
    // it is left out.
    if (c >= 0x00E0 && c <= 0x00FE && c != 0x00F7)
        return c - 0x20;
    // The capital of ÿ lies outside Latin-1, so the 0x20 step cannot reach it.
    if (c == 0x00FF)
        return 0x0178;
    if (c == 0x0131) // dotless i: the plain capital, as for the dotted one
        return U'I';
    if (c == 0x017F)
        return U'S';
    // Latin Extended-A pairs: capital first, then small.
    if ((c >= 0x0100 && c <= 0x012F) || (c >= 0x0132 && c <= 0x0137) || (c >= 0x014A && c <= 0x0177))
        return (c & 1u) ? c - 1 : c;
    // In these runs the capital is the odd one: ź (0x017A) becomes Ź (0x0179).
    if ((c >= 0x0139 && c <= 0x0148) || (c >= 0x0179 && c <= 0x017E))
        return (c & 1u) ? c : c - 1;
    // Final sigma shares its capital with the ordinary sigma; subtracting 0x20 would give the
    // unassigned 0x03A2.
    if (c == 0x03C2)
        return 0x03A3;
    if ((c >= 0x03B1 && c <= 0x03C1) || (c >= 0x03C3 && c <= 0x03CB))
        return c - 0x20;
    if (c >= 0x0430 && c <= 0x044F)
        return c - 0x20;
    if (c >= 0x0450 && c <= 0x045F)
        return c - 0x50;
    return c;
}

// Expects a valid code point and checks nothing itself. Ş (0x015E) takes the two-byte branch:
// 0xC5, 0x9E.
void utf8_ekle(std::string& cikti, char32_t c)
{
    if (c < 0x80) {
        cikti += static_cast<char>(c);
    } else if (c < 0x800) {
        cikti += static_cast<char>(0xC0 | (c >> 6));
        cikti += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        cikti += static_cast<char>(0xE0 | (c >> 12));
        cikti += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        cikti += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        cikti += static_cast<char>(0xF0 | (c >> 18));
        cikti += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        cikti += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        cikti += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string metni_buyuk_harfe_cevir(std::string_view metin)
{
    std::string cikti;
    // No mapping lengthens its character's encoding, so the input size is enough.
    cikti.reserve(metin.size());
    std::size_t i = 0;
    while (i < metin.size()) {
        const auto b0 = static_cast<unsigned char>(metin[i]);
        std::size_t uzunluk = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            uzunluk = 1;
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            uzunluk = 2;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            uzunluk = 3;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            uzunluk = 4;
            c = b0 & 0x07;
        }
        // A stray continuation byte leaves the length at 0, and a sequence cut off by the end
        // fails here before any read past it.
        bool gecerli = uzunluk > 0 && i + uzunluk <= metin.size();
        for (std::size_t k = 1; gecerli && k < uzunluk; ++k) {
            const auto b = static_cast<unsigned char>(metin[i + k]);
            if ((b & 0xC0) != 0x80)
                gecerli = false;
            else
                c = (c << 6) | (b & 0x3F);
        }
        // Overlong forms are taken as invalid, so a byte copied through is never re-encoded differently.
        static constexpr char32_t EN_KUCUK[5] = {0, 0, 0x80, 0x800, 0x10000};
        // 0xC0 0xAF decodes to 0x2F, below the two-byte minimum 0x80, so it is rejected;
        // surrogates are too.
        if (gecerli && (c < EN_KUCUK[uzunluk] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)))
            gecerli = false;
        // Only one byte is skipped, so a letter right after a broken lead byte is still
        // capitalised.
        if (!gecerli) {
            cikti += metin[i];
            ++i;
            continue;
        }
        utf8_ekle(cikti, buyuk_harf(c));
        i += uzunluk;
    }
    return cikti;
}

} // namespace oyun
