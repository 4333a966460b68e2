// The online program's entry: the same window and loop as the offline one, with the server connection at
// the root and the online battle scene registered in the scene factory.
#include "ag/OyunSunucusu.hpp"
#include "cevrimici/SunucuDunyasi.hpp"
#include "cevrimici/TamSunucuHarita.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "motor/console.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "programlar/program_secenekleri.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <memory>

namespace {

// The main scene's name in the scene registry.
constexpr const char* SAVAS_SAHNESI = "zarvenik";

} // namespace

int main(int argc, char** argv)
{
    programlar::Secenekler s;
    if (!programlar::secenekleri_oku(argc, argv, s, "zarvenik_cevrimici", false))
        return 2;
    // Before the connection reads its settings and identity from the data folder.
    programlar::secenekleri_uygula(s);

    motor::SceneTree tree;
    const motor::AppOptions o = programlar::pencere_secenekleri(s);
    // Made first: it installs the text engine's measurer, which the start-up's text fitting uses.
    motor::App app(tree, o);
    if (!app.ok())
        return 1;

    tree.add_root_child(std::make_unique<oyun::DilDestegi>());
    // The connection lives for the whole run; the battle scene finds it by name at every start-up.
    tree.add_root_child(std::make_unique<oyun::OyunSunucusu>());
    // The world screens find the server's world view under the local world node's name.
    tree.add_root_child(std::make_unique<oyun::SunucuDunyasi>());
    tree.register_scene(SAVAS_SAHNESI,
                        [] { return std::unique_ptr<motor::Node>(oyun::tam_sunucu_sahnesi_olustur()); });
    tree.register_scene(std::string(oyun::HaritaEkrani::SAHNE_ADI),
                        [] { return std::unique_ptr<motor::Node>(std::make_unique<oyun::TamSunucuHarita>()); });
    tree.set_current_scene(oyun::tam_sunucu_sahnesi_olustur());

    if (o.headless)
        return app.run_headless(s.kare > 0 ? s.kare : 1, s.ekran_goruntusu) ? 0 : 1;
    return app.run(s.kare);
}
