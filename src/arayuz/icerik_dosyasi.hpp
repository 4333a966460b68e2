// Reading the game's written content (encyclopedia texts, the history book) from JSON files among the resources.
#pragma once

#include "motor/variant.hpp"

#include <cstddef>
#include <optional>
#include <string_view>

namespace oyun {

// Content files are small; anything larger is not one of ours.
inline constexpr std::size_t ICERIK_DOSYASI_AZAMI_BOYUTU = 4 * 1024 * 1024;

// The JSON object of the content text `metin`; nullopt, with a Turkish console line naming `ad`, when it does
// not parse or is no object.
std::optional<motor::Dictionary> icerik_metnini_coz(std::string_view metin, std::string_view ad);
// The same for the resource file at `kaynak_yolu` ("icerik/..."); a missing file is reported the same way.
std::optional<motor::Dictionary> icerik_dosyasini_oku(std::string_view kaynak_yolu);

} // namespace oyun
