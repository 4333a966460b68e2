// Program entry: reads the command line, opens the window (or renders headless) and runs the scene tree.
#include "dunya/DenemeDunyasi.hpp"
#include "harita/HaritaEkrani.hpp"
#include "yerellestirme/DilDestegi.hpp"
#include "programlar/deneme_ekrani.hpp"
#include "programlar/program_secenekleri.hpp"
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"

#include <memory>
#include <string>

namespace {

// The main scene's name in the scene registry.
constexpr const char* SAVAS_SAHNESI = "zarvenik";

} // namespace

int main(int argc, char** argv)
{
    programlar::Secenekler s;
    if (!programlar::secenekleri_oku(argc, argv, s, "zarvenik", true))
        return 2;
    // Before anything reads the profile: the language service picks its language from it.
    programlar::secenekleri_uygula(s);

    motor::SceneTree tree;
    const motor::AppOptions o = programlar::pencere_secenekleri(s);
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
        tree.register_scene(std::string(oyun::HaritaEkrani::SAHNE_ADI),
                            [] { return std::unique_ptr<motor::Node>(std::make_unique<oyun::HaritaEkrani>()); });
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
