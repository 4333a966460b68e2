// The battle scene of these tests: the main scene's nodes and the part of the start-up that builds the army
// bar and the lanes, under a language service with the shipped catalogue; and input helpers.
#pragma once

#include "yerellestirme/DilDestegi.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace yerlestirme_test {

class DenemeSahnesi : public oyun::Zarvenik
{
public:
    DenemeSahnesi() { oyun::ana_sahne_dugumlerini_kur(*this); }

protected:
    // No profile, no menus, no intro: only what deployment and the unit display stand on.
    void _baslangic() override
    {
        intro_aktif = false;
        Zarvenik* sahne = this;
        if (motor::Button* b = ust_slot_butonu.get())
            b->pressed.connect(sahne, &Zarvenik::_ust_slot_secildi);
        if (motor::Button* b = alt_slot_butonu.get())
            b->pressed.connect(sahne, &Zarvenik::_alt_slot_secildi);
        slot_secim_butonlari[1] = ust_slot_butonu;
        slot_secim_butonlari[2] = alt_slot_butonu;
        _asker_secim_ui_olustur();
        // As the start-up does, after the army bar: its refresh puts the plain lane captions back.
        oyun::Dil::degisime_baglan(sahne, &Zarvenik::_savas_dilini_yenile);
        _enerji_ui_olustur();
        _kale_canlarini_guncelle();
        _slot_numaralarini_gizle();
        _normal_slot_pozisyonlarini_kaydet();
        _ekstra_slot_butonlarini_olustur();
        _normal_savas_slotlarini_goster();
    }
};

// Orc army: militia at 2 stars, archer at 1, the armoured orc and the veteran locked, the rider at 3.
inline motor::Dictionary ork_gelisimleri()
{
    auto yildiz = [](int y) { return motor::Dictionary{{"parca", 0}, {"ruh", 0}, {"yildiz", y}}; };
    return motor::Dictionary{{"ork_milisi", yildiz(2)},
                             {"ork_okcu", yildiz(1)},
                             {"zirhli_ork", yildiz(0)},
                             {"atli_ork", yildiz(3)},
                             {"tecrubeli_ork", yildiz(0)}};
}

class SahneTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
        auto yeni = std::make_unique<DenemeSahnesi>();
        yeni->kale_duello_hizli = hizli_mod();
        sahne = static_cast<DenemeSahnesi*>(agac.set_current_scene(std::move(yeni)));
        sahne->aktif_oyuncu_irki = "ork";
        sahne->asker_gelisimleri = ork_gelisimleri();
        sahne->_asker_secimlerini_irka_gore_guncelle();
    }
    virtual bool hizli_mod() const { return false; }

    motor::Gui& gui() { return agac.service<motor::Gui>(); }
    motor::Button* ordu_butonu(int i) { return sahne->asker_secim_butonlari[i].get(); }
    motor::Control* hucre(int slot, int konum)
    {
        return motor::find_control(sahne->savas_alani.get(),
                                   "SLOT" + std::to_string(slot) + "-" + std::to_string(konum));
    }
    std::string emir(int slot) { return sahne->slota_secilecek_asker.get_string(slot); }

    motor::SceneTree agac;
    DenemeSahnesi* sahne = nullptr;
};

// One pointer driven through the GUI: the mouse (left button) or finger 0.
enum class Isaretci { Fare, Dokunma };

inline void bas(motor::Gui& gui, Isaretci i, motor::Vec2 p, int parmak = 0)
{
    if (i == Isaretci::Fare) {
        gui.dispatch(motor::InputEvent::mouse_motion(p));
        gui.dispatch(motor::InputEvent::mouse_button(p, motor::MouseButton::Left, true));
    } else {
        gui.dispatch(motor::InputEvent::touch(parmak, p, true));
    }
}
inline void surukle(motor::Gui& gui, Isaretci i, motor::Vec2 p, int parmak = 0)
{
    if (i == Isaretci::Fare)
        gui.dispatch(motor::InputEvent::mouse_motion(p, {}, motor::MOUSE_MASK_LEFT));
    else
        gui.dispatch(motor::InputEvent::drag(parmak, p, {}));
}
inline void birak(motor::Gui& gui, Isaretci i, motor::Vec2 p, int parmak = 0)
{
    if (i == Isaretci::Fare)
        gui.dispatch(motor::InputEvent::mouse_button(p, motor::MouseButton::Left, false));
    else
        gui.dispatch(motor::InputEvent::touch(parmak, p, false));
}

} // namespace yerlestirme_test
