// Reading and making the nested values of the world record. Numbers come back from the world file with a
// fraction part, and an older file may lack a key or hold a value of another kind: readers take whole numbers
// and treat a missing container as empty, never resetting the world for it.
#pragma once

#include "motor/variant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace oyun::kayit {

// The whole number of a value (17.0 reads as 17); `varsayilan` for anything that is not a number.
inline std::int64_t tam(const motor::Variant& deger, std::int64_t varsayilan = 0)
{
    return deger.is_number() ? deger.as_int(varsayilan) : varsayilan;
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
