// Building blocks of the directly built menu layers: the layer, its labels and its buttons.
#include "arayuz/dogrudan_katman.hpp"

#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <memory>
#include <string>
#include <utility>

namespace oyun {

// Sets up the menu layers that are built straight from controls and supplies their labels, buttons
// and coloured areas. A screen first asks for its layer, which takes the place of the one in
// bolum_secim_katmani, and then adds its parts to the returned pointer. The helpers hand ownership
// to the parent through Dil::kontrol_ekle and return a plain pointer for further settings. Texts
// are used as passed, so the caller translates them first.
motor::ColorRect* dogrudan_katman_kur(Zarvenik& oyun, const std::string& ekran_id, motor::Color renk)
{
    if (motor::ColorRect* eski = oyun.bolum_secim_katmani.get()) {
        // The old layer is only queued for freeing, so it gives up its name first; otherwise a
        // screen that is reopened would meet its own name still in use. The object id keeps the
        // names of several waiting layers apart.
        eski->set_name("ESKI_KATMAN_" + std::to_string(eski->object_id()));
        eski->hide();
        eski->queue_free();
    }
    oyun.bolum_secim_katmani.reset();
    auto katman = std::make_unique<motor::ColorRect>(ekran_id, renk);
    katman->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(katman.get(), {0.0, 0.0});
    katman->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    katman->set_z_index(DOGRUDAN_KATMAN_Z);
    katman->set_mouse_filter(motor::MouseFilter::Stop);
    motor::ColorRect* eklenen = Dil::kontrol_ekle(&oyun, std::move(katman));
    // The stored handle is what other screens and the history book use to find the current layer.
    oyun.bolum_secim_katmani = eklenen;
    return eklenen;
}

// The colour is applied to the whole label through modulate, and text that is not centred follows
// the reading direction of the language.
motor::Label* dogrudan_yazi_ekle(motor::Control* katman, const std::string& ad, const std::string& metin,
                                 motor::Vec2 konum, motor::Vec2 boyut, int font_boyutu, bool ortala,
                                 motor::Color renk, bool sarmali)
{
    auto etiket = std::make_unique<motor::Label>(ad, metin);
    etiket->set_layout_direction(motor::LayoutDirection::LTR);
    // Before the size: an unwrapped label is at least as wide as its text.
    etiket->set_autowrap(sarmali);
    Dil::konumla(etiket.get(), konum);
    etiket->set_size(boyut);
    etiket->set_font_size(font_boyutu);
    etiket->set_modulate(renk);
    if (ortala)
        etiket->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    else
        etiket->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                               : motor::HorizontalAlignment::Left);
    return Dil::kontrol_ekle(katman, std::move(etiket));
}

motor::Button* dogrudan_buton_ekle(motor::Control* katman, const std::string& ad, const std::string& metin,
                                   motor::Vec2 konum, motor::Vec2 boyut, int font_boyutu,
                                   std::function<void()> islem, bool pasif)
{
    auto buton = std::make_unique<motor::Button>(ad, metin);
    buton->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(buton.get(), konum);
    buton->set_size(boyut);
    buton->set_font_size(font_boyutu);
    buton->set_disabled(pasif);
    // A disabled button gets no callback at all, so enabling it later would not make it work; the
    // screen has to be built again.
    if (!pasif && islem)
        buton->pressed.connect(std::move(islem));
    return Dil::kontrol_ekle(katman, std::move(buton));
}

motor::ColorRect* renkli_alan_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum,
                                   motor::Vec2 boyut, motor::Color renk)
{
    auto alan = std::make_unique<motor::ColorRect>(ad, renk);
    alan->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(alan.get(), konum);
    alan->set_size(boyut);
    // A coloured area is just background and leaves the mouse to other controls.
    alan->set_mouse_filter(motor::MouseFilter::Ignore);
    return Dil::kontrol_ekle(katman, std::move(alan));
}

} // namespace oyun
