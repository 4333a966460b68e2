// Settings fixed when the online program is configured: the game server, the distribution channel and its
// pages, the sign-in provider and the account pages.
#pragma once

#include <cstdint>
#include <string>

namespace oyun {

struct ProgramAyarlari
{
    // Base address of the game server; the environment variable ZARVENIK_SUNUCU_ADRESI replaces it at run
    // time (a local stand-in server on another port).
    std::string sunucu_adresi;
    // selvane/distribution_channel: "play", "site", or anything else (no update check).
    std::string dagitim_kanali;
    // selvane/version_code: this build's version code.
    std::int64_t surum_kodu = 0;
    // The game's page in the store, and the maker's download page ("?build=<code>" is put after it).
    std::string magaza_sayfasi;
    std::string indirme_sayfasi;
    // The Google provider's authorisation endpoint (only an address that begins with it and "?" is opened),
    // the privacy-policy page and the account-deletion request page.
    std::string google_yetki_adresi;
    std::string gizlilik_sayfasi;
    std::string hesap_silme_sayfasi;
};

// Read once from the build's configuration (and the one environment variable).
const ProgramAyarlari& program_ayarlari();

} // namespace oyun
