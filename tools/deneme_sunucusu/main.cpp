// The stand-in game server as a program: listens on loopback, prints its address, runs until stopped;
// with --oyun it plays the stateful game (accounts, characters, game state and commands).
#include "DenemeOyunu.hpp"
#include "DenemeSunucusu.hpp"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <pthread.h>

int main(int argc, char** argv)
{
    int port = 0;
    bool oyun = false;
    std::string davet_kodu;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            char* son = nullptr;
            const long p = std::strtol(argv[++i], &son, 10);
            if (!son || *son || p < 0 || p > 65535) {
                std::fprintf(stderr, "Geçersiz port: %s\n", argv[i]);
                return 2;
            }
            port = static_cast<int>(p);
        } else if (std::strcmp(argv[i], "--oyun") == 0) {
            oyun = true;
        } else if (std::strcmp(argv[i], "--davet-kodu") == 0 && i + 1 < argc) {
            davet_kodu = argv[++i];
        } else {
            std::fprintf(stderr, "Kullanım: deneme_sunucusu [--port N] [--oyun] [--davet-kodu KOD]\n"
                                 "  --port 0 ya da hiçbiri: boş bir port; --oyun: hesaplar, karakterler ve oyun\n"
                                 "  durumu; DENEME_INCELEME_PAROLASI ortam değişkeni inceleme girişini açar.\n");
            return 2;
        }
    }
    // Stop signals are taken by sigwait below, not by the server's threads.
    sigset_t sinyaller;
    sigemptyset(&sinyaller);
    sigaddset(&sinyaller, SIGINT);
    sigaddset(&sinyaller, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &sinyaller, nullptr);

    deneme_sunucusu::DenemeSunucusu sunucu;
    std::unique_ptr<deneme_sunucusu::DenemeOyunu> oyun_durumu;
    if (oyun) {
        oyun_durumu = std::make_unique<deneme_sunucusu::DenemeOyunu>(sunucu);
        oyun_durumu->davet_kodu_iste(davet_kodu);
        // The review password comes from the environment, never from the command line others can read.
        if (const char* parola = std::getenv("DENEME_INCELEME_PAROLASI"))
            oyun_durumu->inceleme_parolasi_ayarla(parola);
    }
    if (sunucu.baslat(port) < 0) {
        std::fprintf(stderr, "Deneme sunucusu başlatılamadı (port %d)\n", port);
        return 1;
    }
    // The first line is for programs that start this one: the address to talk to.
    std::printf("DENEME_SUNUCUSU_ADRESI=%s\n", sunucu.adres().c_str());
    std::fflush(stdout);
    int sinyal = 0;
    sigwait(&sinyaller, &sinyal);
    sunucu.durdur();
    return 0;
}
