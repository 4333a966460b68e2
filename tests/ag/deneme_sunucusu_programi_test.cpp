// The stand-in server as a program: it prints its loopback address, answers unknown routes with an envelope
// and stops on SIGTERM.
#include "ag_ortami.hpp"

#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"

#include <csignal>
#include <cstdio>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace ag_test;

TEST(DenemeSunucusuProgrami, PrintsItsAddressAnswersAndStops)
{
    int boru[2];
    ASSERT_EQ(pipe(boru), 0);
    posix_spawn_file_actions_t eylemler;
    posix_spawn_file_actions_init(&eylemler);
    posix_spawn_file_actions_adddup2(&eylemler, boru[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&eylemler, boru[0]);
    std::string program = DENEME_SUNUCUSU_PROGRAMI;
    std::vector<char*> argv{program.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, program.c_str(), &eylemler, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&eylemler);
    close(boru[1]);

    FILE* cikti = fdopen(boru[0], "r");
    char satir[256] = {};
    ASSERT_NE(std::fgets(satir, sizeof satir, cikti), nullptr);
    std::string adres = satir;
    const std::string on = "DENEME_SUNUCUSU_ADRESI=";
    ASSERT_TRUE(adres.starts_with(on + "http://127.0.0.1:")) << adres;
    adres = adres.substr(on.size());
    adres.erase(adres.find_last_not_of("\r\n") + 1);

    {
        // The client's tree goes first, so no kept-alive connection holds the server at its stop.
        motor::SceneTree agac;
        auto* istemci = static_cast<oyun::SunucuIstemcisi*>(
            agac.add_root_child(std::make_unique<oyun::SunucuIstemcisi>()));
        istemci->adres = adres;
        motor::Task<motor::Dictionary> t = istemci->_istek("/yok");
        motor::Dictionary y = bitir(agac, t);
        EXPECT_EQ(oyun::hata_kodu(y), "not_found");
        EXPECT_EQ(oyun::http_durumu(y), 404);
    }

    kill(pid, SIGTERM);
    int durum = -1;
    ASSERT_EQ(waitpid(pid, &durum, 0), pid);
    EXPECT_TRUE(WIFEXITED(durum) && WEXITSTATUS(durum) == 0);
    std::fclose(cikti);
}

} // namespace
