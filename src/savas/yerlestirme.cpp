// The battle scene's input: pinch zoom of the battlefield and dragging a unit from the army bar onto a lane.
#include "motor/controls.hpp"
#include "savas/asker.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace oyun {

namespace {

constexpr double SURUKLEME_HEDEF_PAYI = 28.0;
constexpr motor::Vec2 HAYALET_OFSETI{18.0, -28.0};
constexpr motor::Vec2 HAYALET_BOYUTU{210.0, 46.0};
constexpr int HAYALET_KATMANI = 1000;
const motor::Color VURGU_RENGI{1.18f, 1.05f, 0.45f, 1.0f};
const motor::Color BEYAZ{1.0f, 1.0f, 1.0f, 1.0f};

// Two events count as the same only when all of these fields match, positions without tolerance.
// intercept_pointer keeps a copy of an event it let pass, and _input and gui_input use this test
// so that the event is not handled a second time.
bool ayni_olay(const motor::InputEvent& a, const motor::InputEvent& b)
{
    return a.kind == b.kind && a.position == b.position && a.relative == b.relative && a.button == b.button &&
           a.pressed == b.pressed && a.button_mask == b.button_mask && a.finger == b.finger && a.key == b.key;
}

// is_pointer_press() holds for a release too, so the direction has to be read from pressed.
bool serbest_birakma_mi(const motor::InputEvent& olay)
{
    return olay.is_pointer_press() && !olay.pressed;
}

// Cells are looked up by name: slot 2, position 3 gives "SLOT2-3". The result is null without a
// battlefield, without such a child, or when the child is not a Control, so callers must test it.
motor::Control* hucre_al(motor::Control* alan, int slot, int konum)
{
    if (!alan)
        return nullptr;
    return dynamic_cast<motor::Control*>(
        alan->find_child("SLOT" + std::to_string(slot) + "-" + std::to_string(konum), false));
}

} // namespace

// ---- Routing ----

void Zarvenik::_input(motor::InputEvent& olay)
{
    // The event was already handled in intercept_pointer, so it is skipped once. Clearing the flag
    // lets a later event with identical fields be handled normally.
    if (olay.is_pointer() && son_islenen_olay_var && ayni_olay(olay, son_islenen_olay)) {
        son_islenen_olay_var = false;
        return;
    }
    if (_savas_girdisini_isle(olay))
        olay.accept();
}

// The handler needs a mutable event, so it runs on a copy. Both outcomes leave a mark for
// gui_input: a taken event is only accepted there, a passed one is recognised and skipped.
bool Zarvenik::intercept_pointer(const motor::InputEvent& olay)
{
    motor::InputEvent kopya = olay;
    // Handling comes before the decision because it changes the flags tested below: the very move
    // that crosses the drag threshold sets asker_surukleniyor and is therefore already taken.
    const bool yuttu = _savas_girdisini_isle(kopya);
    // The scene takes the pointer only for a pinch or a drag under way: a press that has not yet moved 12
    // stays with its button, whose release is then the click. A release is never taken, so the holder ends
    // its hold itself (the scene already holds every pointer of a drag or a pinch by then).
    if (yuttu && !serbest_birakma_mi(olay) && (coklu_dokunma_aktif || asker_surukleniyor)) {
        alinan_olay_bekleniyor = true;
        son_islenen_olay_var = false;
        return true;
    }
    // Remembered whether or not the handler consumed it, since its effects on finger tracking and
    // the drag have already happened.
    son_islenen_olay = olay;
    son_islenen_olay_var = true;
    return false;
}

void Zarvenik::gui_input(motor::InputEvent& olay)
{
    if (alinan_olay_bekleniyor) {
        alinan_olay_bekleniyor = false;
        olay.accept();
        return;
    }
    if (son_islenen_olay_var && ayni_olay(olay, son_islenen_olay)) {
        son_islenen_olay_var = false;
        return;
    }
    // A different event has arrived, so the remembered one is out of date and must not suppress a
    // later match.
    son_islenen_olay_var = false;
    if (_savas_girdisini_isle(olay))
        olay.accept();
}

// ---- The handler ----

bool Zarvenik::_savas_girdisini_isle(motor::InputEvent& olay)
{
    // With the placement menu open, Escape closes it and is consumed. A press outside its
    // rectangle also closes it but falls through, so the same press still reaches finger tracking
    // below.
    if (motor::Panel* menu = asker_yerlestirme_menusu.get()) {
        if (olay.kind == motor::InputKind::Key && olay.pressed && olay.key == motor::Key::Escape) {
            _asker_yerlestirme_menusunu_kapat();
            return true;
        }
        const bool basma = (olay.kind == motor::InputKind::MouseButton && olay.pressed) ||
                           (olay.kind == motor::InputKind::Touch && olay.pressed);
        if (basma && !menu->global_rect().has_point(olay.position))
            _asker_yerlestirme_menusunu_kapat();
    }

    // The pinch is asked first: while it consumes events, none of them can move or finish a drag
    // in the switch below.
    if (_savas_alani_yakinlastirma_girdisi(olay))
        return true;
    if (surukleme_adayi_asker_turu.empty())
        return false;

    switch (olay.kind) {
    case motor::InputKind::MouseMotion:
        if ((olay.button_mask & motor::MOUSE_MASK_LEFT) == 0)
            return false;
        // Returns true even while the move is below the threshold; intercept_pointer checks
        // asker_surukleniyor itself before taking the pointer.
        _asker_suruklemeyi_guncelle(olay.position);
        return true;
    case motor::InputKind::Drag:
        _asker_suruklemeyi_guncelle(olay.position);
        return true;
    case motor::InputKind::MouseButton:
        if (olay.button != motor::MouseButton::Left || olay.pressed)
            return false;
        // A release ends a real drag with a drop and is consumed. If the threshold was never
        // reached, only the candidate is dropped and false is returned, leaving the release to the
        // button as a click.
        if (asker_surukleniyor) {
            _asker_suruklemeyi_bitir(olay.position);
            return true;
        }
        _asker_suruklemeyi_temizle();
        return false;
    case motor::InputKind::Touch:
        if (olay.pressed)
            return false;
        if (asker_surukleniyor) {
            _asker_suruklemeyi_bitir(olay.position);
            return true;
        }
        _asker_suruklemeyi_temizle();
        return false;
    default:
        return false;
    }
}

// ---- Pinch zoom ----

double Zarvenik::_savas_alani_yakinlastirmasi() const
{
    const motor::Control* alan = savas_alani.get();
    // The pinch sets both axes to the same value, so x stands for the whole scale; without a
    // battlefield the scale counts as 1.
    return alan ? alan->scale().x : 1.0;
}

// Consumes events from the second finger's arrival until the last finger has lifted. An event that
// track_finger does not report as a finger change leaves the pinch state untouched.
bool Zarvenik::_savas_alani_yakinlastirma_girdisi(motor::InputEvent& olay)
{
    if (!motor::track_finger(aktif_dokunuslar, olay))
        return false;

    if (aktif_dokunuslar.size() >= 2) {
        coklu_dokunma_aktif = true;
        // A second finger cancels the drag without a drop, so no lane choice is changed by it.
        if (!surukleme_adayi_asker_turu.empty() || asker_surukleniyor)
            _asker_suruklemeyi_temizle();
        // Every finger of the pinch belongs to the scene from now on, so no button under one of them
        // clicks when it lifts.
        if (motor::Gui* servis = gui()) {
            for (const auto& [parmak, konum] : aktif_dokunuslar) {
                motor::Control* tutan = servis->capturer(parmak);
                if (tutan && tutan != this)
                    servis->capture_pointer(parmak, this);
            }
        }
        // The two lowest finger indices (the map is ordered).
        auto it = aktif_dokunuslar.begin();
        const motor::Vec2 ilk = it->second;
        const motor::Vec2 ikinci = std::next(it)->second;
        const double mesafe = ilk.distance_to(ikinci);
        motor::Control* alan = savas_alani.get();
        // The first event with two fingers has no earlier distance to compare with (the stored
        // value is 0), so it only records one.
        if (alan && onceki_sikistirma_mesafesi > 0.0 && mesafe > 0.0) {
            // The scale grows by the ratio of the new distance to the last one: at scale 1.0,
            // fingers moving from 200 to 220 apart give 1.1, then the limits apply.
            const double olcek =
                std::clamp(_savas_alani_yakinlastirmasi() * mesafe / onceki_sikistirma_mesafesi,
                           SAVAS_ZOOM_MIN, SAVAS_ZOOM_MAX);
            // At a limit the clamp returns the current scale, and the units need not be placed
            // again. When it does change, they are placed after set_scale, so the new scale is
            // already in force.
            if (olcek != _savas_alani_yakinlastirmasi()) {
                // Only the battlefield scales, about its centre: menu layers and the army bar keep their
                // size.
                alan->set_pivot_offset(alan->size() * 0.5);
                alan->set_scale({olcek, olcek});
                _tum_askerleri_yerine_koy();
            }
        }
        // Stored at every event, so each ratio covers only the movement since the previous one and
        // is not applied twice.
        onceki_sikistirma_mesafesi = mesafe;
        return true;
    }

    // Forgetting the distance stops the next pinch from jumping by comparing itself with the last
    // one.
    onceki_sikistirma_mesafesi = 0.0;
    // After one of two fingers lifts, the remaining one is still consumed, and so is its own lift,
    // which clears the flag. The rest of a pinch thus cannot act as a drag.
    if (coklu_dokunma_aktif) {
        if (aktif_dokunuslar.empty())
            coklu_dokunma_aktif = false;
        return true;
    }
    return false;
}

// ---- Drag and drop ----

void Zarvenik::_asker_surukleme_girdisi(motor::InputEvent& olay, int buton_index, motor::Button* /*buton*/)
{
    if (tur_isleniyor || oyun_bitti)
        return;
    const bool fare_basma =
        olay.kind == motor::InputKind::MouseButton && olay.pressed && olay.button == motor::MouseButton::Left;
    const bool dokunma_basma = olay.kind == motor::InputKind::Touch && olay.pressed;
    if (!fare_basma && !dokunma_basma)
        return;
    // A drag blocks the click, and the next press lifts that block. This happens before the index
    // and type checks, so it applies even when the press yields no candidate.
    asker_tiklamasi_suruklemeden_engelli = false;
    const auto liste = _aktif_irk_askerlerini_al();
    if (buton_index < 0 || static_cast<std::size_t>(buton_index) >= liste.size())
        return;
    const std::string tur(liste[static_cast<std::size_t>(buton_index)]);
    // This type cannot be dragged: its press leaves no candidate, so later moves are ignored by
    // the handler.
    if (tur == "elf_aurasi")
        return;
    // Event positions are already on the canvas, for a touch as for the mouse.
    _asker_surukleme_adayini_baslat(tur, olay.position);
}

// Only a candidate is stored here; a non-empty type is what marks one. The drag itself begins in
// _asker_suruklemeyi_guncelle once the pointer has moved far enough from this start point.
void Zarvenik::_asker_surukleme_adayini_baslat(const std::string& asker_turu, motor::Vec2 ekran_pozisyonu)
{
    surukleme_adayi_asker_turu = asker_turu;
    surukleme_baslangic_pozisyonu = ekran_pozisyonu;
    asker_surukleniyor = false;
}

void Zarvenik::_asker_suruklemeyi_guncelle(motor::Vec2 ekran_pozisyonu)
{
    if (!asker_surukleniyor) {
        // Distance is measured in a straight line from the press. With a threshold of 12, a move
        // of (7, 7) is about 9.9 and does nothing, while (0, 12) starts the drag.
        if (ekran_pozisyonu.distance_to(surukleme_baslangic_pozisyonu) < SURUKLEME_BASLAMA_ESIGI)
            return;
        asker_surukleniyor = true;
        // _asker_suruklemeyi_temizle leaves this flag set, so it outlasts the drag.
        asker_tiklamasi_suruklemeden_engelli = true;
        _asker_yerlestirme_menusunu_kapat();
        _surukleme_hayaletini_olustur();
    }
    if (motor::Label* hayalet = surukleme_hayaleti.get())
        hayalet->set_position(to_local(ekran_pozisyonu + HAYALET_OFSETI));
    _surukleme_hedefini_vurgula(_surukleme_hedef_slotunu_al(ekran_pozisyonu));
}

void Zarvenik::_surukleme_hayaletini_olustur()
{
    if (motor::Label* eski = surukleme_hayaleti.get()) {
        eski->hide();
        eski->queue_free();
    }
    // Cleared before the early return, so a fast duel, which shows no label, does not keep a
    // handle to the old one.
    surukleme_hayaleti = {};
    if (kale_duello_hizli)
        return;
    auto hayalet = std::make_unique<motor::Label>(
        "SURUKLEME_HAYALETI", "  " + _asker_adi_al(surukleme_adayi_asker_turu) + "  \u2192  ");
    hayalet->set_size(HAYALET_BOYUTU);
    hayalet->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    hayalet->set_vertical_alignment(motor::VerticalAlignment::Center);
    hayalet->set_font_size(18);
    hayalet->set_font_color(BEYAZ);
    hayalet->set_shadow({0.0f, 0.0f, 0.0f, 1.0f}, {2.0, 2.0});
    // Keeps the label from catching pointer events meant for the controls beneath it.
    hayalet->set_mouse_filter(motor::MouseFilter::Ignore);
    hayalet->set_z_index(HAYALET_KATMANI);
    // Ownership passes to the scene tree; only a weak handle stays here, which is why each use
    // tests get() first.
    surukleme_hayaleti = motor::Weak<motor::Label>(Dil::kontrol_ekle(this, std::move(hayalet)));
}

// Returns the lane under the pointer, or 0 for none. Padded zones can overlap, so the nearest
// centre line wins: with cells spanning y 100 to 160 and 170 to 230, the centres are 130 and 200.
// A pointer at y 160 is 30 and 40 away and picks the first lane.
int Zarvenik::_surukleme_hedef_slotunu_al(motor::Vec2 ekran_pozisyonu)
{
    motor::Control* alan = savas_alani.get();
    int en_iyi = 0;
    double en_yakin = std::numeric_limits<double>::infinity();
    const bool yalniz_kendi = _kendi_slot_savasi_mi();
    for (int slot = 1; slot <= aktif_savas_slot_sayisi; ++slot) {
        if (yalniz_kendi && slot != yerel_oyuncu_slotu)
            continue;
        // The first and last cells are enough to span the lane, and the min and max below make
        // their screen order irrelevant. A lane lacking either cell cannot be a target.
        const motor::Control* ilk = hucre_al(alan, slot, 1);
        const motor::Control* son = hucre_al(alan, slot, SLOT_KONUM_SAYISI);
        if (!ilk || !son)
            continue;
        const motor::Rect2 a = ilk->global_rect();
        const motor::Rect2 b = son->global_rect();
        const double x0 = std::min(a.position.x, b.position.x) - SURUKLEME_HEDEF_PAYI;
        const double y0 = std::min(a.position.y, b.position.y) - SURUKLEME_HEDEF_PAYI;
        const double x1 = std::max(a.end().x, b.end().x) + SURUKLEME_HEDEF_PAYI;
        const double y1 = std::max(a.end().y, b.end().y) + SURUKLEME_HEDEF_PAYI;
        const motor::Rect2 bolge{x0, y0, x1 - x0, y1 - y0};
        if (!bolge.has_point(ekran_pozisyonu))
            continue;
        // Strictly nearer only, so a tie keeps the lower lane.
        const double uzaklik = std::abs((y0 + y1) * 0.5 - ekran_pozisyonu.y);
        if (uzaklik < en_yakin) {
            en_yakin = uzaklik;
            en_iyi = slot;
        }
    }
    return en_iyi;
}

void Zarvenik::_surukleme_hedefini_vurgula(int slot_no)
{
    // Called on every drag move, so the cells are repainted only when the target changes.
    if (slot_no == vurgulanan_surukleme_slotu)
        return;
    motor::Control* alan = savas_alani.get();
    // All lanes are repainted, which also resets the previous target. Lanes start at 1, so slot_no
    // 0 matches none and clears the highlight.
    for (int slot = 1; slot <= aktif_savas_slot_sayisi; ++slot) {
        for (int konum = 1; konum <= SLOT_KONUM_SAYISI; ++konum) {
            if (motor::Control* hucre = hucre_al(alan, slot, konum))
                hucre->set_modulate(slot == slot_no ? VURGU_RENGI : BEYAZ);
        }
    }
    vurgulanan_surukleme_slotu = slot_no;
}

void Zarvenik::_asker_suruklemeyi_bitir(motor::Vec2 ekran_pozisyonu)
{
    // The lane is worked out again from the release position; a drop outside every lane changes no
    // choice and only cleans up.
    const int slot = _surukleme_hedef_slotunu_al(ekran_pozisyonu);
    if (slot > 0 && !surukleme_adayi_asker_turu.empty()) {
        secili_asker_turu = surukleme_adayi_asker_turu;
        slota_secilecek_asker.set(slot, surukleme_adayi_asker_turu);
        _slot_gorunumunu_guncelle();
    }
    // Must come last, because it empties the candidate type read above.
    _asker_suruklemeyi_temizle();
}

void Zarvenik::_asker_suruklemeyi_temizle()
{
    _surukleme_hedefini_vurgula(0);
    if (motor::Label* hayalet = surukleme_hayaleti.get()) {
        hayalet->hide();
        hayalet->queue_free();
    }
    surukleme_hayaleti = {};
    surukleme_adayi_asker_turu.clear();
    asker_surukleniyor = false;
}

} // namespace oyun
