// Replays fuzz inputs without libFuzzer: every file named on the command line, or found under a folder named
// there, goes once through the target. Builds that have no libFuzzer run their corpora as tests this way.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool oynat(const std::filesystem::path& dosya)
{
    std::ifstream girdi(dosya, std::ios::binary);
    if (!girdi) {
        std::fprintf(stderr, "Girdi okunamadı: %s\n", dosya.c_str());
        return false;
    }
    const std::string bayt((std::istreambuf_iterator<char>(girdi)), std::istreambuf_iterator<char>());
    // A separate copy of exactly the input's size, so the address sanitizer catches a read past its end.
    std::vector<std::uint8_t> kopya(bayt.begin(), bayt.end());
    LLVMFuzzerTestOneInput(kopya.empty() ? nullptr : kopya.data(), kopya.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int sayi = 0;
    bool tamam = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path yol(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(yol, ec)) {
            std::vector<std::filesystem::path> dosyalar;
            for (const auto& girdi : std::filesystem::recursive_directory_iterator(yol, ec)) {
                if (girdi.is_regular_file())
                    dosyalar.push_back(girdi.path());
            }
            std::sort(dosyalar.begin(), dosyalar.end());
            for (const auto& dosya : dosyalar) {
                tamam = oynat(dosya) && tamam;
                ++sayi;
            }
        } else if (std::filesystem::exists(yol, ec)) {
            tamam = oynat(yol) && tamam;
            ++sayi;
        }
    }
    std::printf("%d girdi oynatıldı\n", sayi);
    // A target without a single input is a broken set-up, not a pass.
    return tamam && sayi > 0 ? 0 : 1;
}
