// The game's calendar: Turkish time (UTC+3 all year) dates and day keys from Unix seconds.
#pragma once

#include <cstdint>
#include <string>

namespace oyun {

// Turkish time is UTC+3 all year round (no summer time), so a fixed offset gives its civil date.
inline constexpr std::int64_t TURKIYE_SAAT_FARKI_SANIYE = 10800;

struct TakvimGunu
{
    int yil = 1970;
    int ay = 1;  // 1..12
    int gun = 1; // 1..31
};

// The Turkish-time civil date of a Unix time, worked out by hand so the machine's time zone (and the C
// library's localtime) never comes into it. Fractions of a second count toward the earlier second.
TakvimGunu turkiye_takvim_gunu(double unix_saniye);

// "YYYY-MM-DD" of that date; the key moves to the next date at 21:00 UTC.
std::string turkiye_gun_anahtari(double unix_saniye);

} // namespace oyun
