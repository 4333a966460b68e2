// Reading and writing the identity record through the credential store.
#include "ag/KimlikDosyasi.hpp"

#include "motor/console.hpp"
#include "motor/credentials.hpp"
#include "motor/json.hpp"

namespace oyun {

// An empty object still counts as tamam; only text that does not parse to an object is bozuk.
KimlikOkumasi kimlik_coz(std::string_view metin)
{
    std::optional<motor::Dictionary> kayit = motor::json::parse_object(metin);
    if (!kayit)
        return {KimlikOkumasi::Durum::bozuk, {}};
    return {KimlikOkumasi::Durum::tamam, *kayit};
}

KimlikOkumasi kimlik_oku(const std::string& yol)
{
    motor::CredentialStore::Item oge = motor::credential_store().load(yol);
    switch (oge.status) {
    case motor::CredentialStore::Status::missing:
        // The default result has the status yok, so a device without an identity is reported
        // without a console line.
        return {};
    case motor::CredentialStore::Status::error:
        // A store failure must not look like yok: the caller has to be able to tell an unreadable
        // identity from none at all.
        return {KimlikOkumasi::Durum::bozuk, {}};
    case motor::CredentialStore::Status::ok:
        break;
    }
    KimlikOkumasi k = kimlik_coz(oge.data);
    if (k.durum == KimlikOkumasi::Durum::bozuk)
        motor::console_error("Kimlik kaydı okunamadı (JSON nesnesi değil): \"" + yol + "\"");
    return k;
}

bool kimlik_yaz(const std::string& yol, const motor::Dictionary& kayit)
{
    // The path serves as the record's name in the store; this code opens no file itself.
    if (!motor::credential_store().store(yol, motor::json::write(kayit))) {
        motor::console_error("Kimlik kaydı saklanamadı: \"" + yol + "\"");
        return false;
    }
    return true;
}

} // namespace oyun
