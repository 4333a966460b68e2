// Test surroundings of the map scene: a tree stepped by hand with the language service, the profile and the
// world file in a temporary folder, an injected clock, a world node when the test wants one, and taps.
#pragma once

#include "dunya/DenemeDunyasi.hpp"
#include "dunya/dunya_ortami.hpp"
#include "harita/HaritaEkrani.hpp"
#include "motor/files.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace harita_test {

using dunya_test::tr;
using oyun::DenemeDunyasi;
using oyun::HaritaEkrani;

class HaritaTesti : public ::testing::Test
{
protected:
    motor_test::TempDir dizin;
    const std::string profil_yolu = dizin / "oyuncu_profili.json";
    const std::string dunya_yolu = dizin / "deneme_dunyasi.json";
    // Half past a minute: whole minutes make the world save by itself.
    dunya_test::ElleSaat saat{tr(2026, 3, 2, 16, 30, 30)};
    motor::SceneTree agac;
    DenemeDunyasi* dunya = nullptr;
    std::vector<std::string> acilan_sahneler;

    void SetUp() override
    {
        motor::set_user_data_dir(dizin.path().string());
        agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
        agac.register_scene("zarvenik", [this] {
            acilan_sahneler.push_back("zarvenik");
            return std::make_unique<motor::Node>("YENI_SAVAS_SAHNESI");
        });
    }
    void TearDown() override
    {
        agac.set_current_scene(nullptr);
        oyun::Dil::dil_sec("Türkçe");
        motor::set_user_data_dir({});
    }

    // The world node as the program adds it, on the test's profile.
    DenemeDunyasi* dunya_kur()
    {
        dunya = static_cast<DenemeDunyasi*>(
            agac.add_root_child(std::make_unique<DenemeDunyasi>(dunya_yolu, profil_yolu)));
        return dunya;
    }

    template <class T = HaritaEkrani> T* harita_ac()
    {
        T* h = static_cast<T*>(agac.set_current_scene(std::make_unique<T>(profil_yolu)));
        kare();
        return h;
    }

    void kare(double sure = 1.0 / 60.0) { agac.process_frame(sure); }
    motor::Gui& gui() { return agac.service<motor::Gui>(); }

    // A left click at a point of the canvas, and the frame after it.
    void tikla(motor::Vec2 nokta)
    {
        gui().dispatch(motor::InputEvent::mouse_button(nokta, motor::MouseButton::Left, true));
        gui().dispatch(motor::InputEvent::mouse_button(nokta, motor::MouseButton::Left, false));
        kare();
    }
    // The centre of a castle's cell on the canvas at zoom 1.
    static motor::Vec2 kale_noktasi(HaritaEkrani& h, std::string_view id)
    {
        const oyun::HaritaKalesi* k = h._kale_bilgisini_id_ile_al(id);
        return oyun::harita::hucre_merkezi(k->x, k->y);
    }

    void profil_yaz(const motor::Dictionary& belge)
    {
        ASSERT_TRUE(motor::fs::write_atomic(profil_yolu, motor::json::write(belge, motor::json::Indent::Tab)));
    }
    motor::Dictionary profil_oku() const
    {
        return motor::json::parse_object(motor::fs::read_file(profil_yolu).value_or("")).value_or(motor::Dictionary());
    }

    // The label texts and button texts under a node, in tree order.
    static std::vector<std::string> yazilar(motor::Node* kok)
    {
        std::vector<std::string> sonuc;
        if (!kok)
            return sonuc;
        if (auto* l = dynamic_cast<motor::Label*>(kok))
            sonuc.push_back(l->text());
        else if (auto* b = dynamic_cast<motor::Button*>(kok))
            sonuc.push_back(b->text());
        for (const auto& c : kok->children())
            for (std::string& s : yazilar(c.get()))
                sonuc.push_back(std::move(s));
        return sonuc;
    }
    static motor::Button* buton(motor::Node* kok, std::string_view yazi)
    {
        if (!kok)
            return nullptr;
        if (auto* b = dynamic_cast<motor::Button*>(kok); b && b->text() == yazi)
            return b;
        for (const auto& c : kok->children())
            if (motor::Button* b = buton(c.get(), yazi))
                return b;
        return nullptr;
    }
};

} // namespace harita_test
