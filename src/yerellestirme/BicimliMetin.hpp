// Placeholders of catalogue texts, the patterns that read values back out of formatted texts, and RTL ratios.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// A printf placeholder as the catalogue uses them: "%", an optional width ("2", "02") and d, s or f.
struct YerTutucu
{
    std::size_t bas = 0;     // byte offset of the "%"
    std::size_t uzunluk = 0; // bytes, "%" and letter included
    char tur = 'd';
};

// Placeholders of a text from left to right.
std::vector<YerTutucu> yer_tutuculari_bul(std::string_view metin);

// Unicode code points of a UTF-8 text (a stray byte counts as one).
std::size_t karakter_sayisi(std::string_view metin);

// A pattern made from a Turkish source text with placeholders: its literal pieces must match exactly and each
// placeholder reads one value (d: sign and digits, f: also a fraction after "." or ",", s: the shortest run
// of anything). The whole text must match. Candidates are tried in the order a backtracking regex engine
// would try `[+-]?\d+`, `[+-]?\d+(?:[.,]\d+)?` and `[\s\S]*?`, so the values read are the same as with such a
// regex.
class BicimKurali
{
public:
    // Nothing for a text without placeholders or with fewer than 12 characters left once they are removed:
    // such short patterns would match far too much.
    static std::optional<BicimKurali> olustur(std::string_view kaynak);

    // True when the whole text matches; `degerler` then holds one value per placeholder, left to right.
    bool eslestir(std::string_view metin, std::vector<std::string>& degerler) const;

    // The pattern in regex notation, anchored, with the literal pieces escaped (for diagnostics and tests).
    const std::string& desen() const { return desen_; }
    std::size_t deger_sayisi() const { return turler_.size(); }

private:
    bool dene(std::string_view metin, std::size_t parca, std::size_t konum,
              std::vector<std::string>& degerler, std::vector<unsigned char>& basarisiz) const;

    std::vector<std::string> sabitler_; // literal before each placeholder, then the rest: turler_.size() + 1
    std::vector<char> turler_;
    std::string desen_;
};

// Puts values into a translated text's placeholders, the n-th from the left getting the n-th value; a
// placeholder without a value becomes empty. Values are inserted as they are, never read as a format.
std::string degerleri_yerlestir(std::string_view ceviri, const std::vector<std::string>& degerler);

// Wraps every ratio (digits, blanks, "/", blanks, digits) in U+2066 ... U+2069 so it keeps its order inside
// right-to-left text; a text that already holds U+2066 comes back as it is.
std::string oranlari_yalit(std::string_view metin);

} // namespace oyun
