// Loading and saving the online settings, keeping the invite code out of the file.
#include "ag/SunucuAyarlari.hpp"

#include "motor/console.hpp"
#include "motor/credentials.hpp"
#include "motor/files.hpp"

namespace oyun {

// Joins the settings file and the invite code into one document in memory, and splits them again
// on saving. Loading must come first, because it sets the path that names both the file and the
// credential item, and without a path saving returns false. A failed read of the code is
// remembered so that a later save does not mistake the missing code for a cleared one.
void SunucuAyarlari::yukle(const std::string& yol, std::int64_t unix_saniye)
{
    yol_ = yol;
    erisim_okunamadi_ = false;
    belge.load(yol);
    if (belge.has_errors()) {
        const std::string kenara = yol + ".corrupt." + std::to_string(unix_saniye);
        if (motor::fs::copy_file(yol, kenara))
            motor::console_error("Sunucu ayarlarında okunamayan satırlar var, dosyanın kopyası: \"" + kenara +
                                 "\"");
    }
    motor::CredentialStore::Item oge = motor::credential_store().load(erisim_ogesi());
    if (oge.status == motor::CredentialStore::Status::ok)
        belge.set_value("cloud", "access", oge.data);
    else if (oge.status == motor::CredentialStore::Status::error) {
        erisim_okunamadi_ = true;
        motor::console_error("Davet kodu okunamadı: \"" + erisim_ogesi() + "\"");
    }
}

bool SunucuAyarlari::kaydet() const
{
    if (yol_.empty())
        return false;
    const std::string erisim = belge.get_string("cloud", "access");
    motor::CredentialStore& depo = motor::credential_store();
    // The credential store goes first: when it fails, the file on disk is still untouched.
    if (!erisim.empty()) {
        if (!depo.store(erisim_ogesi(), erisim)) {
            motor::console_error("Davet kodu saklanamadı: \"" + erisim_ogesi() + "\"");
            return false;
        }
    } else if (!erisim_okunamadi_ && !depo.remove(erisim_ogesi())) {
        return false;
    }
    // The key is erased from a copy, so the running program keeps the code in `belge`.
    motor::IniFile dosya = belge;
    dosya.erase_key("cloud", "access");
    return dosya.save(yol_);
}

} // namespace oyun
