// The sign-in identity record, kept in the credential store under the identity file's name.
#pragma once

#include "motor/variant.hpp"

#include <string>
#include <string_view>

namespace oyun {

struct KimlikOkumasi
{
    enum class Durum {
        yok,   // no identity on this device
        tamam, // `kayit` holds the record
        bozuk, // something is stored but it is not a readable JSON object
    };
    Durum durum = Durum::yok;
    motor::Dictionary kayit;
};

// Reads the record stored under `yol`.
KimlikOkumasi kimlik_oku(const std::string& yol);
// The record from the stored bytes (an object, or bozuk).
KimlikOkumasi kimlik_coz(std::string_view metin);
// Stores the whole record; true only when it is stored durably.
bool kimlik_yaz(const std::string& yol, const motor::Dictionary& kayit);

} // namespace oyun
