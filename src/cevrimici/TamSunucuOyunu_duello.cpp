// Friendly duels outside the battle: the waiting screen of an invitation sent and the panel of one
// received, which lies above every menu layer and never over a server battle.
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/sosyal_ortak.hpp"

#include "motor/format.hpp"
#include "motor/style_box.hpp"

namespace oyun {

namespace {

// The node name doubles as the lookup key: _duel_davetini_guncelle uses it to find the panel
// already on screen before it builds another.
constexpr const char* DAVET_PANELI = "CANLI_DUELLO_DAVETI";
// Above the menu layers (220 and the hub's own) and below the battle result (300).
constexpr int DAVET_PANELI_Z = 280;
const motor::Color PANEL_RENGI{0.06f, 0.07f, 0.09f, 0.96f};
const motor::Color KENAR_RENGI{0.85f, 0.72f, 0.47f, 0.8f};

} // namespace

// Replaces the current layer with the waiting screen. The layer is read back from
// bolum_secim_katmani after _katman_yenile, and nothing is drawn when that pointer is empty. The
// server battle flag is cleared before that, so it is down even then.
void TamSunucuOyunu::_duel_bekleme_ekrani()
{
    sunucu_savas_aktif = false;
    _katman_yenile("CANLI_DUELLO_BEKLEME");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    _panel_yazisi_ekle(katman, "DOSTLUK DÜELLOSU", {300.0, 150.0}, {1000.0, 60.0}, 38, true);
    // The duel clock's label: it counts down from the invitation's seconds as the state last brought them.
    duel_sure_yazisi = cevrimici::duz_yazi(*this, katman, "DUELLO_SAATI", {}, {300.0, 250.0}, {1000.0, 44.0}, 28, true);
    _panel_yazisi_ekle(katman,
                       "Rakibin daveti kabul etmesi gerekiyor.\nPuan ve ödül yok. Kabul edilince iki taraf da "
                       "kendi ordusunu yönetir.",
                       {200.0, 330.0}, {1200.0, 80.0}, 24, true);
    if (motor::Button* b = _panel_butonu_ekle(katman, "DAVETİ İPTAL ET", {600.0, 500.0}, {400.0, 72.0},
                                              [this] { _komut_baslat("duel_cancel"); }))
        b->set_name("DAVETI_IPTAL_ET");
    // The clock label was created without text, so its first value is written here, once
    // duel_sure_yazisi points to it.
    _duel_sure_yazisini_guncelle();
}

// Removes the panel that is up and builds a new one from the current state, so it can be called
// again after a state change. With no invitation, or during a server battle, it stops after the
// removal, which is how a panel disappears. Of several invitations the first in the list is shown.
void TamSunucuOyunu::_duel_davetini_guncelle()
{
    if (motor::Node* eski = find_child(DAVET_PANELI, false)) {
        // queue_free removes the node later, so it gives up its name now. Otherwise the new panel
        // would share the name and the next find_child could return the one that is going away.
        eski->set_name(std::string("ESKI_") + DAVET_PANELI);
        eski->queue_free();
    }
    const motor::Dictionary durum = _durum();
    const motor::Array davetler = durum.get_array("duel_invitations");
    // The emptiness test stands first because davetler[0] is read in the same condition.
    if (davetler.empty() || sunucu_savas_aktif || !davetler[0].is_dictionary())
        return;
    const motor::Dictionary davet = davetler[0].as_dictionary();
    const std::string kimlik = davet.get_string("id");
    // The invitation carries the sender's id, which is looked up among the players of the world
    // view. An empty result falls back to the translated general word below.
    std::string ad = durum.get_dictionary("world_view")
                         .get_dictionary("oyuncular")
                         .get_dictionary(davet.get_string("from"))
                         .get_string("ad");
    if (ad.empty())
        ad = Dil::cevir("Oyuncu");

    auto panel = std::make_unique<motor::Panel>(DAVET_PANELI);
    motor::StyleBox stil = motor::StyleBox::flat(PANEL_RENGI, 10.0);
    stil.with_border(1.0, KENAR_RENGI);
    panel->set_style(stil);
    panel->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(panel.get(), {400.0, 14.0});
    panel->set_size({800.0, 128.0});
    panel->set_z_index(DAVET_PANELI_Z);
    // Ownership moves to the scene here; p is the plain pointer through which the text and both
    // buttons are attached.
    motor::Panel* p = Dil::kontrol_ekle(this, std::move(panel));

    cevrimici::duz_yazi(*this, p, "DAVET_YAZISI",
                        motor::format(Dil::cevir("%s · DÜELLO DAVETİ · %d sn"),
                                      {ad, kayit::tam(davet, "seconds_left")}),
                        {20.0, 12.0}, {760.0, 40.0}, 24, true);
    // The handler holds its own copy of the id, so a press answers the invitation this panel was
    // built for, even if the state has changed since.
    if (motor::Button* b = _panel_butonu_ekle(p, "KABUL ET", {150.0, 62.0}, {240.0, 52.0},
                                              [this, kimlik] { _komut_baslat("duel_accept", motor::Array{kimlik}); }))
        b->set_name("KABUL_ET");
    if (motor::Button* b = _panel_butonu_ekle(p, "REDDET", {410.0, 62.0}, {240.0, 52.0},
                                              [this, kimlik] { _komut_baslat("duel_reject", motor::Array{kimlik}); }))
        b->set_name("REDDET");
}

} // namespace oyun
