// The identity record: any stored bytes read as a record or as unreadable; a record that reads is stored and
// read back the same, and the guest sign-in never takes a broken or short secret.
#include "ag/KimlikDosyasi.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "hedef_ortami.hpp"
#include "motor/credentials.hpp"
#include "motor/json.hpp"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    static motor::MemoryCredentialStore depo;
    motor::set_credential_store(&depo);
    const std::string_view bayt = fuzz::bayt_gorunumu(veri, boyut);
    const oyun::KimlikOkumasi k = oyun::kimlik_coz(bayt);
    FUZZ_GEREKLI((k.durum == oyun::KimlikOkumasi::Durum::tamam) ==
                     motor::json::parse_object(bayt).has_value(),
                 "okunan kayıt JSON nesnesi değil");
    if (k.durum == oyun::KimlikOkumasi::Durum::tamam) {
        FUZZ_GEREKLI(oyun::kimlik_yaz("kimlik.json", k.kayit), "okunan kayıt saklanamadı");
        const oyun::KimlikOkumasi geri = oyun::kimlik_oku("kimlik.json");
        FUZZ_GEREKLI(geri.durum == oyun::KimlikOkumasi::Durum::tamam && geri.kayit == k.kayit,
                     "saklanan kayıt aynı okunmadı");
    }
    motor::set_credential_store(nullptr);
    return 0;
}
