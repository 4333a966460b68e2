// The battle trial program's entry: its own data folder, the language service and the launcher at the
// root; the launcher then starts the offline battle scene on a server character's profile.
#include "cevrimici/SunucuOyunBaslat.hpp"
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "programlar/program_secenekleri.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <memory>

int main(int argc, char** argv)
{
    programlar::Secenekler s;
    if (!programlar::secenekleri_oku(argc, argv, s, "zarvenik_sunucu_denemesi", false))
        return 2;
    // Before anything touches the data folder: the trial keeps its files apart from the game's.
    motor::set_app_data_dir_name(oyun::SunucuOyunBaslat::PROJE_VERI_DIZINI);
    programlar::secenekleri_uygula(s);

    motor::SceneTree tree;
    const motor::AppOptions o = programlar::pencere_secenekleri(s);
    // Made first: it installs the text engine's measurer, which the start-up's text fitting uses.
    motor::App app(tree, o);
    if (!app.ok())
        return 1;

    tree.add_root_child(std::make_unique<oyun::DilDestegi>());
    tree.add_root_child(std::make_unique<oyun::SunucuOyunBaslat>(oyun::DenemeOrtami::oku()));

    if (o.headless) {
        const bool kaydedildi = app.run_headless(s.kare > 0 ? s.kare : 1, s.ekran_goruntusu);
        // A self-test that ended within the frames gives its own code.
        if (tree.quit_requested())
            return tree.exit_code();
        return kaydedildi ? 0 : 1;
    }
    return app.run(s.kare);
}
