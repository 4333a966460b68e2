// File steps of the player profile: reading it as a JSON object, recovery from the backup, and the safe
// replace.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>

namespace oyun::profil_dosyasi {

enum class OkumaDurumu {
    yok,       // no file at the path
    acilamadi, // there, but its bytes could not be read
    bozuk,     // read, but not a JSON object
    tamam,
};

struct Okuma
{
    OkumaDurumu durum = OkumaDurumu::yok;
    motor::Dictionary belge; // the parsed object when `tamam`
    std::string icerik;      // the file's bytes when they could be read
};

// Reads the file; a broken one is named in a console line.
Okuma oku(const std::string& yol);
// True when the whole file parses as JSON and its top value is an object.
bool json_nesnesi_mi(const std::string& yol);

// Backup recovery, run before every load. True when P is (again) a JSON object. A broken P is first set aside
// as P + ".corrupt." + unix_saniye; if that copy fails, P is not touched.
bool yedekten_kurtar(const std::string& yol, std::int64_t unix_saniye);

// The save's file steps: `metin` into P + ".tmp" (fsynced); when `eski_icerik` is given (P existed), those
// bytes into P + ".bak.tmp", renamed over P + ".bak"; then P + ".tmp" renamed over P. False at the first
// failing step, with P as it was.
bool belgeyi_yerine_yaz(const std::string& yol, const std::string& metin, const std::string* eski_icerik);

} // namespace oyun::profil_dosyasi
