// The bots' formation pick.
#include "modlar/duzen_secimi.hpp"

#include <algorithm>

namespace oyun {

namespace {

// The remainder in 0..n-1, also for negative entries that outside data may hold.
std::int64_t pozitif_mod(std::int64_t a, std::int64_t n)
{
    // In C++ the remainder takes the sign of the dividend: -1 % 4 is -1, which the next line turns
    // into 3.
    const std::int64_t r = a % n;
    return r < 0 ? r + n : r;
}

} // namespace

DuzenSecimi duzenden_sec(const motor::Array& duzen, std::int64_t index,
                         std::span<const std::string_view> irk_askerleri,
                         std::span<const std::string_view> uygun)
{
    // With nothing affordable the index comes back unchanged, so the formation resumes at the same
    // entry next time.
    if (uygun.empty())
        return {{}, index};
    const auto boyut = static_cast<std::int64_t>(duzen.size());
    const auto liste_boyutu = static_cast<std::int64_t>(irk_askerleri.size());
    // An empty formation or unit list skips the loop, which also keeps both remainders from
    // dividing by 0.
    for (std::int64_t deneme = 0; deneme < boyut && liste_boyutu > 0; ++deneme) {
        const std::int64_t sira = pozitif_mod(index, boyut);
        // Advanced before the test, so an unaffordable entry is used up too and the next call
        // starts after it.
        ++index;
        const std::string_view aday = irk_askerleri[static_cast<std::size_t>(
            pozitif_mod(duzen[static_cast<std::size_t>(sira)].as_int(0), liste_boyutu))];
        if (std::find(uygun.begin(), uygun.end(), aday) != uygun.end())
            return {std::string(aday), index};
    }
    return {std::string(uygun.front()), index};
}

} // namespace oyun
