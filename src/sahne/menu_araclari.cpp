// The menu toolkit of the battle scene: the one full-screen menu layer, panel labels and panel buttons.
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <memory>
#include <string>
#include <utility>

namespace oyun {

namespace {

// Above the battlefield, its units and labels (up to 180); below the battle result (300, 301), the first
// battle tip (500) and the splash and intro (1000).
constexpr int MENU_KATMANI_Z = 220;
const motor::Color MENU_KATMANI_RENGI{0.035f, 0.025f, 0.02f, 1.0f};

constexpr int PANEL_BUTONU_FONT_BOYUTU = 18;
constexpr double PANEL_BUTONU_KENAR_PAYI = 16.0;
constexpr motor::Vec2 ANA_MENU_BUTONU_BOYUTU{400.0, 90.0};
constexpr int ANA_MENU_BUTONU_FONT_BOYUTU = 26;

// A button with the translated text at its fixed place; the action is connected only when it is enabled,
// so enabling it later gives a button that does nothing.
std::unique_ptr<motor::Button> buton_yap(const std::string& yazi, motor::Vec2 pozisyon, motor::Vec2 boyut,
                                         int font_boyutu, std::function<void()> islem, bool pasif)
{
    auto buton = std::make_unique<motor::Button>("Button", Dil::cevir(yazi));
    buton->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(buton.get(), pozisyon);
    buton->set_size(boyut);
    buton->set_disabled(pasif);
    buton->set_font_size(font_boyutu);
    if (!pasif && islem)
        buton->pressed.connect(std::move(islem));
    return buton;
}

} // namespace

void Zarvenik::_katman_yenile(const std::string& katman_adi)
{
    // Every screen shows the world as it is now.
    _deneme_dunyasini_esitle();

    if (motor::ColorRect* eski = bolum_secim_katmani.get()) {
        // The old layer may be running the button handler that opened this screen, so it is only queued;
        // it gives its name up at once, so the new layer alone answers to the screen id.
        eski->set_name("ESKI_KATMAN_" + std::to_string(eski->object_id()));
        eski->queue_free();
    }
    bolum_secim_katmani.reset();

    auto katman = std::make_unique<motor::ColorRect>(katman_adi, MENU_KATMANI_RENGI);
    katman->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(katman.get(), {0.0, 0.0});
    katman->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    katman->set_z_index(MENU_KATMANI_Z);
    bolum_secim_katmani = Dil::kontrol_ekle(this, std::move(katman));
}

motor::Label* Zarvenik::_panel_yazisi_ekle(motor::Control* parent, const std::string& yazi,
                                           motor::Vec2 pozisyon, motor::Vec2 boyut, int font_boyutu,
                                           bool ortala, motor::Color renk)
{
    if (!parent) {
        motor::console_error("Panel yazısının ekleneceği katman yok: " + yazi);
        return nullptr;
    }
    auto etiket = std::make_unique<motor::Label>("Label", Dil::cevir(yazi));
    etiket->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(etiket.get(), pozisyon);
    etiket->set_size(boyut);
    etiket->set_modulate(renk);
    etiket->set_font_size(font_boyutu);
    etiket->set_autowrap(false);
    if (ortala)
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    else if (Dil::sagdan_sola_mi())
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Right);
    else
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Left);
    motor::Label* eklenen = Dil::kontrol_ekle(parent, std::move(etiket));
    // Fitted after adding: the label measures with the font it has inside the scene.
    Dil::metni_sigdir(eklenen, font_boyutu, boyut.x);
    return eklenen;
}

motor::Button* Zarvenik::_panel_butonu_ekle(motor::Control* parent, const std::string& yazi,
                                            motor::Vec2 pozisyon, motor::Vec2 boyut,
                                            std::function<void()> islem, bool pasif)
{
    if (!parent) {
        motor::console_error("Panel butonunun ekleneceği katman yok: " + yazi);
        return nullptr;
    }
    motor::Button* buton = Dil::kontrol_ekle(
        parent, buton_yap(yazi, pozisyon, boyut, PANEL_BUTONU_FONT_BOYUTU, std::move(islem), pasif));
    Dil::metni_sigdir(buton, PANEL_BUTONU_FONT_BOYUTU, boyut.x - PANEL_BUTONU_KENAR_PAYI);
    return buton;
}

motor::Button* Zarvenik::_ana_menu_butonu_ekle(const std::string& yazi, motor::Vec2 pozisyon,
                                               std::function<void()> islem, bool pasif)
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman) {
        motor::console_error("Ana menü butonu için açık bir menü katmanı yok: " + yazi);
        return nullptr;
    }
    return Dil::kontrol_ekle(katman, buton_yap(yazi, pozisyon, ANA_MENU_BUTONU_BOYUTU,
                                               ANA_MENU_BUTONU_FONT_BOYUTU, std::move(islem), pasif));
}

} // namespace oyun
