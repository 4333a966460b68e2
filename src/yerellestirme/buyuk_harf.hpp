// Capitals for shown texts: Unicode's language-independent upper-case mapping, never the Turkish one.
#pragma once

#include <string>
#include <string_view>

namespace oyun {

// The UTF-8 text in capitals by the simple one-to-one mappings of Basic Latin, Latin-1, Latin Extended-A,
// Greek and Cyrillic: both the dotted and the dotless small i become the plain capital I; ß and characters
// without a capital stay as they are. Bytes that are not valid UTF-8 are copied unchanged.
std::string metni_buyuk_harfe_cevir(std::string_view metin);

} // namespace oyun
