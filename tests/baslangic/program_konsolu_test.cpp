// The program's console: trace lines only with --ayrintili or ZARVENIK_AYRINTILI, errors in every run.
#include "motor/test_temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Runs the program headless for one frame over a data folder whose profile does not parse; what it printed
// on both streams.
std::string calistir(const motor_test::TempDir& dizin, const std::string& ortam, const std::string& secenek)
{
    const std::string komut = ortam + " '" ZARVENIK_PROGRAMI "' --veri-dizini '" + dizin / "veri" +
                              "' --ekran-goruntusu '" + dizin / "kare.png" + "' --kare 1 " + secenek + " 2>&1";
    std::string cikti;
    if (std::FILE* boru = popen(komut.c_str(), "r")) {
        char parca[4096];
        while (std::size_t n = std::fread(parca, 1, sizeof parca, boru))
            cikti.append(parca, n);
        EXPECT_EQ(pclose(boru), 0) << cikti;
    }
    return cikti;
}

TEST(ProgramKonsolu, TraceLinesOnlyWhenAskedForAndErrorsAlways)
{
    struct Durum
    {
        const char* ortam;
        const char* secenek;
        bool iz;
    };
    for (const Durum& d : {
             Durum{"env -u ZARVENIK_AYRINTILI", "", false},
             Durum{"env ZARVENIK_AYRINTILI=0", "", false},
             Durum{"env -u ZARVENIK_AYRINTILI", "--ayrintili", true},
             Durum{"env ZARVENIK_AYRINTILI=1", "", true},
         }) {
        SCOPED_TRACE(std::string(d.ortam) + " " + d.secenek);
        motor_test::TempDir dizin;
        std::filesystem::create_directories(dizin / "veri");
        std::ofstream(dizin / "veri/oyuncu_profili.json") << "{bozuk";
        const std::string cikti = calistir(dizin, d.ortam, d.secenek);
        // A trace line of the start-up, and the error of the profile that does not parse.
        EXPECT_EQ(cikti.find("Oyuncu ana kale görseli değişti.") != std::string::npos, d.iz) << cikti;
        EXPECT_NE(cikti.find("Oyuncu kaydı JSON nesnesi olarak okunamadı"), std::string::npos) << cikti;
    }
}

} // namespace
