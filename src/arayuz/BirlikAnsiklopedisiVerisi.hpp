// The unit encyclopedia's written content: one description per unit and the special-power texts, read from
// a content file among the resources (Turkish; the catalogue translates them when shown).
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace oyun {

struct BirlikAnsiklopedisiVerisi
{
    static constexpr std::string_view KAYNAK = "icerik/birlik_ansiklopedisi.json";

    template <class T> using Tablo = std::map<std::string, T, std::less<>>;
    // Unit key to its description (what the unit is and what it is good at), one or two sentences.
    Tablo<std::string> ozellikler;
    // Boss key to its special-power text; the ant's holds two "%s" filled with its constants.
    Tablo<std::string> boss_gucleri;
    // Unit key to its special-power texts for stars 1, 2 and 3.
    Tablo<std::array<std::string, 3>> yildiz_gucleri;
};

// The content of a file's text. The file is an object of the three tables "ozellikler", "boss_gucleri"
// (unit to text) and "yildiz_gucleri" (unit to a list of three texts); an entry of another shape is left out
// with a console line, so its unit falls back to the screen's default text.
BirlikAnsiklopedisiVerisi birlik_ansiklopedisi_verisini_coz(std::string_view metin);
// The shipped content, read once; empty tables when the file cannot be read.
const BirlikAnsiklopedisiVerisi& birlik_ansiklopedisi_verisi();

} // namespace oyun
