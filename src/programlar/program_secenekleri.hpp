// The command line both game programs take.
#pragma once

#include "motor/window.hpp"

#include <string>

namespace programlar {

struct Secenekler
{
    // --ekran-goruntusu PATH: render headless and save the last frame there.
    std::string ekran_goruntusu;
    // --kare N: frames to run (windowed: exit after them; screenshot: the one saved is the N-th).
    int kare = 0;
    bool yazilim = false;
    // --veri-dizini PATH: the per-user data directory (profile, world, online settings) for tests and
    // screenshots.
    std::string veri_dizini;
    // --deneme-ekrani: the engine's control test screen instead of the game (offline program only).
    bool deneme_ekrani = false;
    // --ayrintili (or ZARVENIK_AYRINTILI set to anything but "0"): trace lines on the console too.
    bool ayrintili = false;
};

// False (with a console line and the usage) for an option it does not know; `deneme_ekrani_var`: whether
// --deneme-ekrani is among them.
bool secenekleri_oku(int argc, char** argv, Secenekler& s, const char* program, bool deneme_ekrani_var);
// Before the tree exists: the verbose console, and the data folder before anything reads from it.
void secenekleri_uygula(const Secenekler& s);
// The window: headless when a screenshot is asked for, the software renderer on request.
motor::AppOptions pencere_secenekleri(const Secenekler& s);

} // namespace programlar
