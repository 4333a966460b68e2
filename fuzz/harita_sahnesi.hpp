// What the map-scene fuzz targets share: a fixed clock, a tree whose battle scene is a bare node, and the
// input written as the player profile of a scratch data folder.
#pragma once

#include "hedef_ortami.hpp"
#include "motor/clock.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace fuzz {

// Made once, in LLVMFuzzerInitialize; it lives for the whole run.
inline motor::SceneTree& harita_agaci()
{
    static motor::ManualClock saat{0, 1767300000.0};
    static motor::SceneTree* agac = [] {
        motor::set_user_data_dir(gecici_klasor().yol().string());
        motor::set_clock(&saat);
        auto* t = new motor::SceneTree();
        t->register_scene("zarvenik", [] { return std::make_unique<motor::Node>("SAVAS_SAHNESI"); });
        return t;
    }();
    return *agac;
}

// The scratch folder emptied and the input written as its player profile; the profile's path.
inline std::string profil_olarak_yaz(std::string_view bayt)
{
    gecici_klasor().temizle();
    const std::string yol = motor::user_path("oyuncu_profili.json");
    dosyaya_yaz(yol, bayt);
    return yol;
}

} // namespace fuzz
