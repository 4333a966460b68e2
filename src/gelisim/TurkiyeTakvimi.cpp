// Turkish-time civil dates from Unix seconds, without the C library's time-zone machinery.
#include "gelisim/TurkiyeTakvimi.hpp"

#include "motor/format.hpp"

#include <algorithm>
#include <cmath>

namespace oyun {

namespace {

// Floor division: negative times (before 1970) still fall on the day before, not the day after.
std::int64_t asagi_bol(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Civil date of a day count from 1970-01-01 in the proleptic Gregorian calendar: the days are counted in
// 400-year eras that begin on 1 March, so the leap day falls at the end of each era year.
TakvimGunu gunden_tarihe(std::int64_t gunler)
{
    const std::int64_t z = gunler + 719468; // days from 0000-03-01
    const std::int64_t cag = asagi_bol(z, 146097);
    const std::int64_t cag_gunu = z - cag * 146097; // 0..146096
    const std::int64_t cag_yili =
        (cag_gunu - cag_gunu / 1460 + cag_gunu / 36524 - cag_gunu / 146096) / 365;             // 0..399
    const std::int64_t yil_gunu = cag_gunu - (365 * cag_yili + cag_yili / 4 - cag_yili / 100); // 0..365
    const std::int64_t mart_ayi = (5 * yil_gunu + 2) / 153; // 0..11, March first
    TakvimGunu t;
    t.gun = static_cast<int>(yil_gunu - (153 * mart_ayi + 2) / 5 + 1);
    t.ay = static_cast<int>(mart_ayi < 10 ? mart_ayi + 3 : mart_ayi - 9);
    t.yil = static_cast<int>(cag_yili + cag * 400 + (t.ay <= 2 ? 1 : 0));
    return t;
}

} // namespace

TakvimGunu turkiye_takvim_gunu(double unix_saniye)
{
    // Far outside any clock's range a time is cut back, so the conversion to whole seconds stays defined.
    if (!std::isfinite(unix_saniye))
        unix_saniye = 0.0;
    unix_saniye = std::clamp(unix_saniye, -1e14, 1e14);
    const auto saniye = static_cast<std::int64_t>(std::floor(unix_saniye));
    return gunden_tarihe(asagi_bol(saniye + TURKIYE_SAAT_FARKI_SANIYE, 86400));
}

std::string turkiye_gun_anahtari(double unix_saniye)
{
    const TakvimGunu t = turkiye_takvim_gunu(unix_saniye);
    return motor::format("%04d-%02d-%02d", {t.yil, t.ay, t.gun});
}

} // namespace oyun
