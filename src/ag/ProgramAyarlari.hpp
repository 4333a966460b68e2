// Settings fixed when the online program is configured: the game server, the distribution channel and its
// pages.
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
};

// Read once from the build's configuration (and the one environment variable).
const ProgramAyarlari& program_ayarlari();

} // namespace oyun
