// The bots' formation pick: the next unit of a formation that the bot can afford.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace oyun {

struct DuzenSecimi
{
    std::string asker; // empty when nothing is affordable
    std::int64_t index = 0;
};

// From position `index` on (cycling, one step per formation entry at most), the first unit of
// `irk_askerleri` named by the entry (modulo the list's size) that is in `uygun`; failing that the first of
// `uygun`. The returned index has advanced by the steps taken. A rule of the world's rules service that needs
// no world; the lobby bots are its callers.
DuzenSecimi duzenden_sec(const motor::Array& duzen, std::int64_t index,
                         std::span<const std::string_view> irk_askerleri,
                         std::span<const std::string_view> uygun);

} // namespace oyun
