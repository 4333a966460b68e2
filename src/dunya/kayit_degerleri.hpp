// Reading and making the nested values of the world record. Numbers come back from the world file with a
// fraction part, and an older file may lack a key or hold a value of another kind: readers take whole numbers
// and treat a missing container as empty, never resetting the world for it.
#pragma once

#include "motor/variant.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace oyun::kayit {

// Every whole number the world uses (Unix seconds, day numbers, counts, points) lies well within this, so
// arithmetic on the numbers of a damaged file cannot overflow.
inline constexpr std::int64_t TAM_SAYI_SINIRI = std::int64_t{1} << 40;

// The whole number of a value (17.0 reads as 17), held within TAM_SAYI_SINIRI; `varsayilan` for anything
// that is not a number.
inline std::int64_t tam(const motor::Variant& deger, std::int64_t varsayilan = 0)
{
    if (!deger.is_number())
        return varsayilan;
    return std::clamp(deger.as_int(varsayilan), -TAM_SAYI_SINIRI, TAM_SAYI_SINIRI);
}

inline std::int64_t tam(const motor::Dictionary& kayit, std::string_view anahtar, std::int64_t varsayilan = 0)
{
    const motor::Variant* deger = kayit.find(anahtar);
    return deger ? tam(*deger, varsayilan) : varsayilan;
}

// The dictionary stored under the key, made (or put in place of a value of another kind) when missing.
inline motor::Dictionary sozluk(motor::Dictionary kayit, std::string_view anahtar)
{
    if (const motor::Variant* deger = kayit.find(anahtar); deger && deger->is_dictionary())
        return deger->as_dictionary();
    motor::Dictionary yeni;
    kayit.set(std::string(anahtar), yeni);
    return yeni;
}

// The same for a list.
inline motor::Array liste(motor::Dictionary kayit, std::string_view anahtar)
{
    if (const motor::Variant* deger = kayit.find(anahtar); deger && deger->is_array())
        return deger->as_array();
    motor::Array yeni;
    kayit.set(std::string(anahtar), yeni);
    return yeni;
}

// A day or month number as the text key it is stored under.
inline std::string anahtar(std::int64_t sayi)
{
    return std::to_string(sayi);
}

} // namespace oyun::kayit
