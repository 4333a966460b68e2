// The pending command: its file, which outlives lost connections and restarts, and the body it is sent with.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun {

// Whether a record read back can be sent: {} (nothing pending), or text `world`, `action` and `request_id`,
// a numeric `revision`, an array `args`, and `account` / `actor_id` as text when present.
bool bekleyen_gecerli_mi(const motor::Dictionary& kayit);
// The record from the file's bytes; false when they are not a JSON object holding a valid record.
bool bekleyen_coz(std::string_view metin, motor::Dictionary& kayit);
// The pending record in the file, or {} when there is none. A file that cannot be used is copied aside as
// path + ".corrupt." + Unix seconds (with a console line), so the next write cannot destroy it.
motor::Dictionary bekleyen_oku(const std::string& yol, std::int64_t unix_saniye);
// The whole record, through a temporary file and a rename; true only when it is on disk.
bool bekleyen_yaz(const std::string& yol, const motor::Dictionary& kayit);

// {request_id, revision, action, args} with every whole real written as an integer (a 3.0 read back from the
// file goes out as 3).
motor::Dictionary komut_govdesi(const motor::Dictionary& kayit);

} // namespace oyun
