// The online clan routing: the player-clan page, the courtyard and clan technologies that need a clan
// first, the clan score from the world view, and the yes/no question the page asks before risky steps.
#include "cevrimici/OyuncuKlanlari.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"

#include "dunya/kayit_degerleri.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <memory>

namespace oyun {

namespace {

constexpr const char* ONAY_ADI = "ONAY_SORUSU";
// Above every menu and panel; the dialog inside it draws at its own dialog level.
constexpr int ONAY_Z = 890;
const motor::Color ONAY_PERDESI{0.0f, 0.0f, 0.0f, 0.55f};

bool klani_var(const motor::Dictionary& durum)
{
    return !durum.get_dictionary("player_clans").get_dictionary("clan").empty();
}

} // namespace

void TamSunucuOyunu::_oyuncu_klanlarini_ac()
{
    _katman_yenile("OYUNCU_KLANLARI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    OyuncuKlanlari* sayfa = Dil::kontrol_ekle(katman, std::make_unique<OyuncuKlanlari>());
    sayfa->kur(*this);
}

void TamSunucuOyunu::_klan_ekrani_ac()
{
    if (!klani_var(_durum()))
        _oyuncu_klanlarini_ac();
    else
        Zarvenik::_klan_ekrani_ac();
}

void TamSunucuOyunu::_klan_teknolojileri_ekrani_ac()
{
    if (!klani_var(_durum()))
        _oyuncu_klanlarini_ac();
    else
        Zarvenik::_klan_teknolojileri_ekrani_ac();
}

std::int64_t TamSunucuOyunu::_deneme_klan_puani()
{
    const motor::Dictionary klanlar = _durum().get_dictionary("world_view").get_dictionary("klanlar");
    return kayit::tam(klanlar.get_dictionary(aktif_oyuncu_irki), "puan");
}

void TamSunucuOyunu::_onay_sor(const std::string& soru, std::function<void()> islem)
{
    if (motor::Node* eski = find_child(ONAY_ADI, false)) {
        eski->set_name(std::string("ESKI_") + ONAY_ADI);
        eski->queue_free();
    }
    // A full-screen catcher under the dialog keeps the page behind it from taking presses: the box is modal.
    auto perde = std::make_unique<motor::ColorRect>(ONAY_ADI, ONAY_PERDESI);
    perde->set_layout_direction(motor::LayoutDirection::LTR);
    perde->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    perde->set_z_index(ONAY_Z);
    perde->set_mouse_filter(motor::MouseFilter::Stop);
    motor::ColorRect* p = Dil::kontrol_ekle(this, std::move(perde));

    auto pencere = std::make_unique<motor::ConfirmationDialog>("ONAY_PENCERESI");
    pencere->set_text(soru);
    pencere->set_ok_text(Dil::cevir("EVET"));
    pencere->set_cancel_text(Dil::cevir("VAZGEÇ"));
    motor::ConfirmationDialog* d = static_cast<motor::ConfirmationDialog*>(p->add_child(std::move(pencere)));
    motor::Weak<motor::ColorRect> zayif(p);
    auto kapat = [zayif] {
        if (motor::ColorRect* k = zayif.get()) {
            k->hide();
            k->set_name(std::string("ESKI_") + ONAY_ADI);
            k->queue_free();
        }
    };
    d->canceled.connect(p, kapat);
    d->confirmed.connect(p, [kapat, islem = std::move(islem)] {
        kapat();
        islem();
    });
    d->popup_centered({640.0, 150.0});
}

} // namespace oyun
