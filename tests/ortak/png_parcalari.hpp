// Hand-built PNG files for reader tests: chunks with their CRC, stored (uncompressed) image data, and the
// damaged files that once hung or flooded the picture loader.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace png_parcalari {

inline std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

inline void buyuk_uc_32(std::string& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

inline std::string parca(std::string_view tur, std::string_view veri)
{
    std::string out;
    buyuk_uc_32(out, static_cast<std::uint32_t>(veri.size()));
    std::string govde(tur);
    govde.append(veri);
    out += govde;
    buyuk_uc_32(out, crc32(govde));
    return out;
}

inline const std::string IMZA("\x89PNG\r\n\x1a\n", 8);

inline std::string ihdr(std::uint32_t w, std::uint32_t h, int derinlik, int renk, int serpistirme = 0)
{
    std::string v;
    buyuk_uc_32(v, w);
    buyuk_uc_32(v, h);
    v.push_back(static_cast<char>(derinlik));
    v.push_back(static_cast<char>(renk));
    v.push_back(0); // deflate
    v.push_back(0); // adaptive filtering
    v.push_back(static_cast<char>(serpistirme));
    return parca("IHDR", v);
}

// A zlib stream of stored blocks: the filtered rows exactly as given, no compression library needed.
inline std::string zlib_saklanmis(std::string_view ham)
{
    std::string out("\x78\x01", 2);
    std::size_t i = 0;
    do {
        const std::size_t n = std::min<std::size_t>(ham.size() - i, 65535);
        const bool son = i + n == ham.size();
        out.push_back(son ? 1 : 0);
        out.push_back(static_cast<char>(n & 0xFF));
        out.push_back(static_cast<char>(n >> 8));
        out.push_back(static_cast<char>(~n & 0xFF));
        out.push_back(static_cast<char>((~n >> 8) & 0xFF));
        out.append(ham.substr(i, n));
        i += n;
    } while (i < ham.size());
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : ham) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    buyuk_uc_32(out, (b << 16) | a);
    return out;
}

// A whole file: signature, IHDR, `ara` (chunks before the data), one IDAT of the rows, IEND. Each row of
// `satirlar` starts with its filter byte.
inline std::string dosya(std::uint32_t w, std::uint32_t h, int derinlik, int renk, std::string_view satirlar,
                         std::string_view ara = {})
{
    return IMZA + ihdr(w, h, derinlik, renk) + std::string(ara) + parca("IDAT", zlib_saklanmis(satirlar)) +
           parca("IEND", {});
}

// A 2 x 2 RGBA picture with a pHYs chunk after its header.
inline std::string physli_rgba()
{
    std::string phys;
    buyuk_uc_32(phys, 2835);
    buyuk_uc_32(phys, 2835);
    phys.push_back(1);
    const std::string satirlar("\0\xff\x00\x00\xff\x00\xff\x00\xff"
                               "\0\x00\x00\xff\xff\xff\xff\xff\x80",
                               18);
    return dosya(2, 2, 8, 6, satirlar, parca("pHYs", phys));
}

// The same file with the first byte of the pHYs length changed from 0x00 to 0x20: the chunk now claims
// about half a gigabyte in a file of a few dozen bytes.
inline std::string sisik_physli()
{
    std::string d = physli_rgba();
    const std::size_t phys = d.find("pHYs");
    d[phys - 4] = '\x20';
    return d;
}

// The start of a layered-paint image (367 bytes, as found under a .png name) that claims a 30000 x 30000
// canvas: a reader that trusts its header asks for gigabytes.
inline std::string katmanli_resim()
{
    std::string d("gimp xcf v011", 13);
    d.push_back('\0');
    buyuk_uc_32(d, 30000);
    buyuk_uc_32(d, 30000);
    buyuk_uc_32(d, 0);
    d.resize(367, '\0');
    return d;
}

} // namespace png_parcalari
