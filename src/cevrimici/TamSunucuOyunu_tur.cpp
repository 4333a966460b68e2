// The server battle view's turns: the queue of move sets and its sender, the attack-preparation effect,
// the group-battle and duel controls with the duel clock, and the online first-battle tip.
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/sunucu_savasi.hpp"

#include "ag/OyunSunucusu.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/sprite.hpp"
#include "motor/timer.hpp"
#include "motor/tween.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <cstdlib>

namespace oyun {

namespace {

using namespace sunucu_savasi;

// Sends the player's turns to the server one at a time and draws what surrounds them. tur_bitir
// snapshots the slot orders into tur_kuyrugu and starts _turlari_isle only when no sender is
// running; that loop plays the preparation effect while the request is out, then reloads the
// battle view and takes the next entry. The "battle" dictionary from _durum() decides which rules
// and labels apply: plain, group or duel. The duel clock counts down from the last seconds stored
// by _duel_saati_esitle, so the label needs that call to be current.
constexpr const char* DUELLO_SURESI_ADI = "DUELLO_SURESI";
constexpr const char* DUELLO_CEKIL_ADI = "DUELLO_CEKIL";
constexpr const char* IPUCU_ADI = "ILK_SAVAS_IPUCU";
// The clock stands centred between the title and the board; the forfeit button at the lower right.
constexpr motor::Vec2 DUELLO_SURESI_KONUMU{450.0, 200.0};
constexpr motor::Vec2 DUELLO_SURESI_BOYUTU{700.0, 40.0};
constexpr motor::Vec2 DUELLO_CEKIL_KONUMU{1310.0, 800.0};
constexpr motor::Vec2 DUELLO_CEKIL_BOYUTU{260.0, 60.0};
constexpr int DUELLO_KONTROL_Z = 200;

std::int64_t simdi_ms()
{
    return static_cast<std::int64_t>(motor::clock().ticks_msec());
}

} // namespace

// ---- Queueing and sending turns ----

motor::Task<void> TamSunucuOyunu::tur_bitir()
{
    if (!sunucu_savas_aktif || oyun_bitti)
        co_return;
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    // In a group battle a submitted turn blocks further ones until the state stops reporting
    // "submitted".
    if (savas.get_bool("group", false) && savas.get_bool("submitted", false))
        co_return;
    // A duel has at most one turn on its way.
    if (savas.get_bool("duel", false) && (kuyruk_isleniyor || !tur_kuyrugu.empty()))
        co_return;
    // The entry being sent stays at the front of the queue until it succeeds, so the limit is the
    // allowed waiting turns plus that one.
    if (tur_kuyrugu.size() >= static_cast<std::size_t>(MAX_BEKLEYEN_PVE_TURU) + 1) {
        motor::console_line(motor::format("Sunucu tur kuyruğu dolu. Bekleyen tur: %d", {bekleyen_pve_tur_sayisi}));
        co_return;
    }
    tur_kuyrugu.push_back(hamle_seti(slota_secilecek_asker));
    // New containers: nothing that still holds the old orders sees them vanish.
    slota_secilecek_asker = motor::Dictionary();
    _slot_gorunumunu_guncelle();
    // The front entry counts as on its way, not as waiting: three entries give 2, a single one
    // gives 0.
    bekleyen_pve_tur_sayisi = std::max(0, static_cast<int>(tur_kuyrugu.size()) - 1);
    _tur_kuyrugu_gorunumunu_guncelle();
    // A running sender reaches the new entry through its own loop. A second sender would post the
    // same front entry again.
    if (!kuyruk_isleniyor)
        motor::spawn(this, _turlari_isle());
}

motor::Task<void> TamSunucuOyunu::_turlari_isle()
{
    // Set before the first co_await and cleared only after the loop, so tur_bitir sees the sender
    // as running through all of its suspensions.
    kuyruk_isleniyor = true;
    tur_isleniyor = true;
    while (!tur_kuyrugu.empty() && !oyun_bitti) {
        const std::int64_t baslangic = simdi_ms();
        _tur_saldiri_hazirligi_baslat();

        OyunSunucusu* s = cloud.get();
        if (!s)
            break;
        const motor::Dictionary savas = s->durum.get_dictionary("battle");
        const bool duello = savas.get_bool("duel", false);
        const motor::Variant hamle = tur_kuyrugu[0];
        // Awaited into names: the compiler mishandles an await inside a condition.
        motor::Array argumanlar;
        // The duel command takes the round number before the move set, as [round, hamle]; the
        // plain "turn" takes [hamle] alone.
        if (duello)
            argumanlar.push_back(savas.get_int("round", 0));
        argumanlar.push_back(hamle);
        const bool gonderildi = co_await s->komut(duello ? "duel_turn" : "turn", argumanlar);
        bool tamam = gonderildi;
        // The server object may go away while the coroutine is suspended, so the pointer is
        // fetched again after an await instead of reusing the old one.
        s = cloud.get();
        if (!tamam && duello && s && s->hata == "duel_round_expired") {
            // The round ended without this move; a fresh state shows what the server made of it.
            const bool yenilendi = co_await s->yukle();
            s = cloud.get();
            tamam = yenilendi && s;
        }
        if (tamam && !ag_hazirlik.empty()) {
            // Keeps the effect up for its full display time after a quick reply: one that comes
            // 250 ms after the start waits AG_SALDIRI_GORSEL_SURESI minus 0.25 s. A reply slower
            // than the display time gives a value of zero or less and no wait.
            const double kalan = AG_SALDIRI_GORSEL_SURESI - static_cast<double>(simdi_ms() - ag_hazirlik_baslangic_ms) / 1000.0;
            if (kalan > 0.0 && is_inside_tree())
                co_await motor::wait(this, kalan);
        }
        // Runs on success and failure alike, so the soldiers have their saved look back before the
        // view is reloaded or the error is shown.
        _tur_saldiri_hazirligi_bitir();
        // One failed turn drops the whole queue, so the turns planned behind it are not sent.
        if (!tamam || !s) {
            tur_kuyrugu = motor::Array();
            _baglanti_hatasi();
            break;
        }
        // The measured time covers the request, any state refresh and the wait for the effect;
        // 1500 ms is passed on as 1.5 s.
        ag_sonraki_gorsel_butce = sonraki_butce(static_cast<double>(simdi_ms() - baslangic) / 1000.0);
        tur_kuyrugu.remove_at(0);
        _profil_uygula();
        co_await _savas_goruntusu_yukle();
        // Counted again after the await because tur_bitir can add turns while the view loads.
        bekleyen_pve_tur_sayisi = std::max(0, static_cast<int>(tur_kuyrugu.size()) - 1);
    }
    kuyruk_isleniyor = false;
    tur_isleniyor = false;
    bekleyen_pve_tur_sayisi = 0;
    _tur_kuyrugu_gorunumunu_guncelle();
}

// ---- Attack preparation ----

void TamSunucuOyunu::_tur_saldiri_hazirligi_baslat()
{
    // Puts back any earlier effect first. Otherwise the scale and colour read below could be
    // half-tweened values, which would then be saved as the originals.
    _tur_saldiri_hazirligi_bitir();
    if (!is_inside_tree() || kale_duello_hizli)
        return;
    for (const auto& [_, asker] : sunucu_birimleri) {
        if (!asker || !_asker_animasyonlu_mu(*asker))
            continue;
        auto* resim = motor::cast_to<motor::AnimatedSprite2D>(asker->label.get());
        const motor::Vec2 olcek = resim->scale();
        const motor::Color renk = resim->modulate();
        // Saved before anything changes, so _tur_saldiri_hazirligi_bitir can restore it. A soldier
        // without a recorded animation goes back to "yurume".
        ag_hazirlik_birimleri.push_back(
            {motor::Weak<motor::AnimatedSprite2D>(resim), olcek, renk, asker,
             asker->ag_animasyon.empty() ? std::string("yurume") : asker->ag_animasyon});
        // The structured binding is captured by a named reference: clang 14 cannot capture one directly.
        const Asker& birim = *asker;
        // A target is a soldier of the other side in the same slot, within menzil but at least 1.
        // From konum 5 a menzil of 3 reaches 8 but not 9, and a menzil of 0 still reaches 6.
        const bool hedef_var = std::any_of(sunucu_birimleri.begin(), sunucu_birimleri.end(), [&](const auto& d) {
            const std::shared_ptr<Asker>& o = d.second;
            return o && o->taraf != birim.taraf && o->slot == birim.slot &&
                   std::abs(o->konum - birim.konum) <= std::max(1, birim.menzil);
        });
        // Soldiers with no target in reach keep their current animation and only get the colour
        // and scale pulse below.
        if (hedef_var) {
            _asker_animasyonunu_degistir(*asker, "saldiri");
            resim->set_speed_scale(AG_SALDIRI_HIZI);
        }
        // The tween is the picture's, so it dies with it.
        motor::Tween* t = motor::create_tween(resim);
        if (!t)
            continue;
        // Red rises most and blue least, which warms the picture: a grey of 0.5 becomes 0.58, 0.55
        // and 0.51. Alpha is kept, so a faded soldier stays faded.
        const motor::Color parlak{renk.r * 1.16f, renk.g * 1.10f, renk.b * 1.02f, renk.a};
        const motor::Vec2 gergin{olcek.x * 1.025, olcek.y * 0.975};
        // Colour and scale move together, 0.2 s out and 0.4 s back, and end on the saved values
        // after 0.6 s.
        t->tween_property(resim, motor::TweenProperty::Modulate, parlak, 0.2);
        t->parallel().tween_property(resim, motor::TweenProperty::Scale, gergin, 0.2);
        t->tween_property(resim, motor::TweenProperty::Modulate, renk, 0.4);
        t->parallel().tween_property(resim, motor::TweenProperty::Scale, olcek, 0.4);
        ag_hazirlik.emplace_back(t);
    }
    if (ag_hazirlik_birimleri.empty()) {
        ag_hazirlik.clear();
        return;
    }
    // The sender measures the remaining display time from here. With no animated soldier the field
    // keeps the -1 set by the cleanup above.
    ag_hazirlik_baslangic_ms = simdi_ms();
}

void TamSunucuOyunu::_tur_saldiri_hazirligi_bitir()
{
    // The tweens stop before the restore below, since one still running would overwrite the
    // restored colour and scale.
    for (const motor::Weak<motor::Tween>& t : ag_hazirlik)
        if (motor::Tween* tw = t.get())
            tw->kill();
    ag_hazirlik.clear();
    for (AgHazirlikBirimi& b : ag_hazirlik_birimleri) {
        motor::AnimatedSprite2D* resim = b.resim.get();
        if (!resim || !b.asker)
            continue;
        resim->set_scale(b.olcek);
        resim->set_modulate(b.renk);
        _asker_animasyonunu_degistir(*b.asker, b.animasyon);
        // A soldier that was already attacking before the effect keeps the attack speed; the
        // others return to normal speed.
        resim->set_speed_scale(b.animasyon == "saldiri" ? AG_SALDIRI_HIZI : 1.0);
    }
    ag_hazirlik_birimleri.clear();
    ag_hazirlik_baslangic_ms = -1;
}

// ---- Turn button, building labels and the duel controls ----

void TamSunucuOyunu::_tur_kuyrugu_gorunumunu_guncelle()
{
    // The base class draws the button first; the group-battle text and lock must come after it or
    // they would be overwritten.
    Zarvenik::_tur_kuyrugu_gorunumunu_guncelle();
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    if (savas.get_bool("group", false) && savas.get_bool("submitted", false) &&
        savas.get_string("status") == "active") {
        if (motor::Button* b = tur_butonu.get()) {
            b->set_text(Dil::cevir("RAKİP BEKLENİYOR"));
            b->set_disabled(true);
        }
    }
}

void TamSunucuOyunu::_kale_canlarini_guncelle()
{
    Zarvenik::_kale_canlarini_guncelle();
    if (!sunucu_savas_aktif || !_durum().get_dictionary("battle").get_bool("duel", false))
        return;
    // In a duel both castles belong to players, so the labels are worded from the viewer's side:
    // ork_kale_cani is shown as the player's own castle and osmanli_portal_cani as the rival's.
    if (motor::Label* sol = ork_kale_label.get())
        sol->set_text(motor::format(Dil::cevir("Senin Kalen: %d"), {ork_kale_cani}));
    if (motor::Label* sag = osmanli_portal_label.get())
        sag->set_text(motor::format(Dil::cevir("Rakibin Kalesi: %d"), {osmanli_portal_cani}));
}

void TamSunucuOyunu::_duel_savas_dugmeleri()
{
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    if (savas.get_string("status") != "active") {
        // The controls are hidden rather than removed, and the button is shown again by the next
        // active duel.
        for (const char* ad : {DUELLO_SURESI_ADI, DUELLO_CEKIL_ADI})
            if (motor::CanvasItem* n = find_child_as<motor::CanvasItem>(ad, false))
                n->hide();
        return;
    }
    if (motor::Node* eski = find_child(DUELLO_SURESI_ADI, false)) {
        // queue_free removes the node later, so the old label gives up its name at once and a
        // search by name can't return it in place of the new one.
        eski->set_name(std::string("ESKI_") + DUELLO_SURESI_ADI);
        eski->queue_free();
    }
    auto yazi = std::make_unique<motor::Label>(DUELLO_SURESI_ADI);
    yazi->set_font_size(20);
    yazi->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    yazi->set_size(DUELLO_SURESI_BOYUTU);
    yazi->set_z_index(DUELLO_KONTROL_Z);
    yazi->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(yazi.get(), DUELLO_SURESI_KONUMU);
    duel_sure_yazisi = Dil::kontrol_ekle(this, std::move(yazi));

    // An existing button is reused, which keeps its single "duel_forfeit" connection.
    if (auto* cekil = find_child_as<motor::Button>(DUELLO_CEKIL_ADI, false)) {
        // Left hidden by a finished duel, or drawn in another language.
        cekil->set_text(Dil::cevir("DÜELLODAN ÇEKİL"));
        cekil->show();
    } else {
        auto buton = std::make_unique<motor::Button>(DUELLO_CEKIL_ADI, Dil::cevir("DÜELLODAN ÇEKİL"));
        buton->set_size(DUELLO_CEKIL_BOYUTU);
        buton->set_font_size(20);
        buton->set_z_index(DUELLO_KONTROL_Z);
        Dil::konumla(buton.get(), DUELLO_CEKIL_KONUMU);
        buton->pressed.connect(this, [this] { _komut_baslat("duel_forfeit"); });
        Dil::kontrol_ekle(this, std::move(buton));
    }
    _duel_sure_yazisini_guncelle();
}

void TamSunucuOyunu::_duel_saati_esitle()
{
    const motor::Dictionary durum = _durum();
    const motor::Dictionary savas = durum.get_dictionary("battle");
    // A running duel carries its clock in "battle"; before that, the time left comes from the
    // separate "duel" record.
    const motor::Dictionary kaynak = savas.get_bool("duel", false) ? savas : durum.get_dictionary("duel");
    // Held between 0 and one day, so the value fits an int: -5 becomes 0 and 100000 becomes 86400.
    duel_saat_saniye = static_cast<int>(std::clamp<std::int64_t>(kaynak.get_int("seconds_left", 0), 0, 86400));
    duel_saat_baslangici = simdi_ms();
}

void TamSunucuOyunu::_duel_sure_yazisini_guncelle()
{
    motor::Label* yazi = duel_sure_yazisi.get();
    if (!yazi)
        return;
    // Whole seconds since the last sync: with 30 s stored and 2500 ms gone, 2 is subtracted and 28
    // shown. The count stops at 0 until new data arrives.
    const std::int64_t gecen = (simdi_ms() - duel_saat_baslangici) / 1000;
    const std::int64_t kalan = std::max<std::int64_t>(0, duel_saat_saniye - gecen);
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    std::string metin;
    if (savas.get_bool("duel", false))
        metin = Dil::cevir(savas.get_bool("submitted", false) ? "Rakibin hamlesi bekleniyor"
                                                              : "Hamleni seç ve TURU BİTİR");
    else
        metin = Dil::cevir("Kabul / ret bekleniyor");
    metin += " · " + motor::format(Dil::cevir("%d sn"), {kalan});
    // Once per frame: only a changed text is laid out again.
    if (yazi->text() != metin)
        yazi->set_text(metin);
}

// ---- First-battle tip ----

void TamSunucuOyunu::_ilk_savas_ipucunu_goster()
{
    const motor::Dictionary savas = _durum().get_dictionary("battle");
    if (savas.get_bool("duel", false))
        return;
    // The name search keeps a second panel from opening while one is still on screen.
    if (ilk_savas_ipucu_goruldu || oyun_bitti || find_child(IPUCU_ADI, false))
        return;
    // The base class builds the panel; only its button's handler is replaced afterwards.
    Zarvenik::_ilk_savas_ipucunu_goster();
    auto* panel = find_child_as<motor::Control>(IPUCU_ADI, false);
    auto* buton = panel ? panel->find_child_as<motor::Button>("SAVASA_BASLA", false) : nullptr;
    if (!buton)
        return;
    // Online the server records the tip; its profile brings the field back.
    buton->pressed.disconnect_all();
    // The panel can disappear while the server is answering, so the handler holds a weak reference
    // and the coroutine tests it after its await.
    motor::Weak<motor::Control> panel_ref(panel);
    buton->pressed.connect(this, [this, panel_ref] { motor::spawn(this, _ilk_savas_ipucunu_onayla(panel_ref)); });
}

motor::Task<void> TamSunucuOyunu::_ilk_savas_ipucunu_onayla(motor::Weak<motor::Control> ipucu)
{
    motor::Array argumanlar;
    argumanlar.push_back("first_battle");
    const bool tamam = co_await _komut("tutorial", argumanlar);
    // On failure the tip stays, so the player can try again.
    if (motor::Control* panel = ipucu.get(); tamam && panel) {
        // Renamed before the delayed removal, so the search in _ilk_savas_ipucunu_goster no longer
        // finds it.
        panel->set_name(std::string("ESKI_") + IPUCU_ADI);
        panel->queue_free();
    }
}

} // namespace oyun
