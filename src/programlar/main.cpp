// Program entry: reads the command line, opens the window (or renders headless) and runs the scene tree.
#include "dunya/DenemeDunyasi.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "programlar/deneme_ekrani.hpp"
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

struct Secenekler
{
    // --ekran-goruntusu PATH: render headless and save the last frame there.
    std::string ekran_goruntusu;
    // --kare N: frames to run (windowed: exit after them; screenshot: the one saved is the N-th).
    int kare = 0;
    bool yazilim = false;
    // --veri-dizini PATH: the per-user data directory (profile, world) for tests and screenshots.
    std::string veri_dizini;
    // --deneme-ekrani: the engine's control test screen instead of the game.
    bool deneme_ekrani = false;
    // --ayrintili (or ZARVENIK_AYRINTILI set to anything but "0"): trace lines on the console too.
    bool ayrintili = false;
};

// The main scene's name in the scene registry.
constexpr const char* SAVAS_SAHNESI = "zarvenik";

bool sayi_oku(std::string_view s, int& out)
{
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out > 0;
}

bool secenekleri_oku(int argc, char** argv, Secenekler& s)
{
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        if (a == "--ekran-goruntusu" && i + 1 < argc) {
            s.ekran_goruntusu = argv[++i];
        } else if (a == "--kare" && i + 1 < argc) {
            if (!sayi_oku(argv[++i], s.kare)) {
                motor::console_error(std::string("Geçersiz kare sayısı: ") + argv[i]);
                return false;
            }
        } else if (a == "--yazilim-cizici") {
            s.yazilim = true;
        } else if (a == "--veri-dizini" && i + 1 < argc) {
            s.veri_dizini = argv[++i];
            if (s.veri_dizini.empty()) {
                motor::console_error("Veri dizini boş olamaz.");
                return false;
            }
        } else if (a == "--deneme-ekrani") {
            s.deneme_ekrani = true;
        } else if (a == "--ayrintili") {
            s.ayrintili = true;
        } else {
            motor::console_error(std::string("Bilinmeyen seçenek: ") + argv[i]);
            motor::console_error("Kullanım: zarvenik [--ekran-goruntusu YOL] [--kare N] [--yazilim-cizici] "
                                 "[--veri-dizini YOL] [--deneme-ekrani] [--ayrintili]");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The environment asks for the verbose console as the option does (for runs started by other tools).
    if (const char* ortam = std::getenv("ZARVENIK_AYRINTILI"); ortam && *ortam && std::string_view(ortam) != "0")
        motor::set_console_verbose(true);
    Secenekler s;
    if (!secenekleri_oku(argc, argv, s))
        return 2;
    if (s.ayrintili)
        motor::set_console_verbose(true);

    // Before anything reads the profile: the language service picks its language from it.
    if (!s.veri_dizini.empty())
        motor::set_user_data_dir(s.veri_dizini);

    motor::SceneTree tree;
    motor::AppOptions o;
    o.headless = !s.ekran_goruntusu.empty();
    o.software = s.yazilim;
    // Made first: it installs the text engine's measurer, which the start-up's text fitting uses.
    motor::App app(tree, o);
    if (!app.ok())
        return 1;

    if (s.deneme_ekrani) {
        tree.set_current_scene(deneme_ekrani_olustur());
    } else {
        tree.add_root_child(std::make_unique<oyun::DilDestegi>());
        // The local world is loaded before the battle scene's start-up binds to it.
        tree.add_root_child(std::make_unique<oyun::DenemeDunyasi>());
        tree.register_scene(SAVAS_SAHNESI,
                            [] { return std::unique_ptr<motor::Node>(oyun::zarvenik_sahnesi_olustur()); });
        tree.set_current_scene(oyun::zarvenik_sahnesi_olustur());
    }

    if (o.headless)
        return app.run_headless(s.kare > 0 ? s.kare : 1, s.ekran_goruntusu) ? 0 : 1;
    const int cikis = app.run(s.kare);
    // The window was closed: the world keeps what happened since its last save.
    if (auto* dunya = oyun::deneme_dunyasi(tree.root()->find_child(oyun::DenemeDunyasi::DUGUM_ADI, false)))
        dunya->kapanis_istegi();
    return cikis;
}
