// The online settings file: plain keys in an INI file, the invite code in the credential store.
#pragma once

#include "motor/ini.hpp"

#include <string>

namespace oyun {

class SunucuAyarlari
{
public:
    // The document in memory; [cloud] access is in it like any other key while the program runs.
    motor::IniFile belge;

    // Reads the file at `yol` and the invite code stored for it. A file with lines that could not be read is
    // copied aside (path + ".corrupt." + Unix seconds) before a later save can drop them.
    void yukle(const std::string& yol, std::int64_t unix_saniye);
    // Stores the invite code in the credential store and the other keys in the file (temporary file and
    // rename); false when either failed.
    bool kaydet() const;

    const std::string& yol() const { return yol_; }
    // The credential store's name for the invite code.
    std::string erisim_ogesi() const { return yol_ + ".access"; }

private:
    std::string yol_;
    // The stored invite code could not be read: an empty code must not remove it.
    bool erisim_okunamadi_ = false;
};

} // namespace oyun
