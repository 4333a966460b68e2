// What every fuzz target shares: a check that stops the run when a property fails, and a scratch folder.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

namespace fuzz {

// A property that must hold beyond "no crash": a failure aborts, so libFuzzer keeps the input and the
// replay test fails.
#define FUZZ_GEREKLI(kosul, aciklama)                                                                        \
    do {                                                                                                     \
        if (!(kosul)) {                                                                                      \
            std::fprintf(stderr, "Fuzz özelliği tutmadı: %s (%s:%d)\n", aciklama, __FILE__, __LINE__);     \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

// One scratch folder per process, emptied with temizle() and removed at exit.
class GeciciKlasor
{
public:
    GeciciKlasor()
        : yol_(std::filesystem::temp_directory_path() / ("zarvenik-fuzz-" + std::to_string(::getpid())))
    {
        std::error_code ec;
        std::filesystem::remove_all(yol_, ec);
        std::filesystem::create_directories(yol_, ec);
    }
    ~GeciciKlasor()
    {
        std::error_code ec;
        std::filesystem::remove_all(yol_, ec);
    }
    GeciciKlasor(const GeciciKlasor&) = delete;
    GeciciKlasor& operator=(const GeciciKlasor&) = delete;

    const std::filesystem::path& yol() const { return yol_; }
    std::string operator/(std::string_view ad) const { return (yol_ / ad).string(); }

    void temizle() const
    {
        std::error_code ec;
        for (const auto& girdi : std::filesystem::directory_iterator(yol_, ec))
            std::filesystem::remove_all(girdi.path(), ec);
    }

private:
    std::filesystem::path yol_;
};

inline const GeciciKlasor& gecici_klasor()
{
    static const GeciciKlasor klasor;
    return klasor;
}

inline void dosyaya_yaz(const std::string& yol, std::string_view bayt)
{
    std::filesystem::create_directories(std::filesystem::path(yol).parent_path());
    std::ofstream(yol, std::ios::binary | std::ios::trunc).write(bayt.data(), static_cast<std::streamsize>(bayt.size()));
}

inline std::string_view bayt_gorunumu(const std::uint8_t* veri, std::size_t boyut)
{
    return {reinterpret_cast<const char*>(veri), boyut};
}

} // namespace fuzz
