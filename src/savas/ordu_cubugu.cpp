// The army bar, the placement pop-up, the lane buttons and the lane orders of the next spawn stage.
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/format.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <memory>
#include <string>

namespace oyun {

namespace {

// Turns a press in a bar of up to five unit buttons into a lane order for the next spawn. Pressing
// an unlocked unit other than the aura makes it the selection and opens a pop-up of lanes; the
// lane chosen there goes through _slot_secildi, which writes slota_secilecek_asker. Bar and lane
// buttons are repainted by _slot_gorunumunu_guncelle from secili_asker_turu and that order table,
// so a change to either shows once it has run. The controls are held as weak handles, so every
// lookup has to cope with a button that is gone.
constexpr int ORDU_BUTON_SAYISI = 5;
// Left of the board's first cell and below the fourth lane button.
constexpr motor::Vec2 ORDU_ETIKETI_KONUMU{20.0, 282.0};
constexpr motor::Vec2 ORDU_ETIKETI_BOYUTU{180.0, 30.0};
constexpr double ORDU_BUTONU_X = 20.0;
constexpr double ORDU_BUTONU_ILK_Y = 317.0;
// Distance from one button's top to the next: button 0 stands at y 317 and button 4 at 317 + 42 *
// 4 = 485. With 36 px high buttons this leaves a gap of 6 px, so a taller button needs a larger
// step.
constexpr double ORDU_BUTONU_ADIMI = 42.0;
constexpr motor::Vec2 ORDU_BUTONU_BOYUTU{180.0, 36.0};

constexpr double SLOT_BUTONU_X = 155.0;
constexpr motor::Vec2 EK_SLOT_BUTONU_BOYUTU{150.0, 42.0};

constexpr int MENU_KATMANI = 100;
constexpr double MENU_BUTON_ARALIGI = 12.0;

// Every repaint sets one of these two colours, which is how a button loses its green tint when the
// selection or the order goes away.
const motor::Color SECILI_RENGI{0.6f, 1.0f, 0.6f, 1.0f};
const motor::Color BEYAZ{1.0f, 1.0f, 1.0f, 1.0f};

// The one entry in a race's list that takes no lane. A press in the bar activates it at once, and
// in the order table it is kept under key 0.
const std::string ELF_AURASI = "elf_aurasi";

// The suffix is the place in the bar counted from 0, not the unit type, so a button keeps its name
// when another race fills the bar.
std::string ordu_butonu_adi(int i)
{
    return "ASKER_SECIM_BUTONU_" + std::to_string(i);
}

// The margins matter beyond the look: _asker_yerlestirme_menusunu_ac reads them back to place the
// list inside the panel and to work out the panel's size.
motor::StyleBox menu_stili()
{
    motor::StyleBox stil = motor::StyleBox::flat({0.055f, 0.045f, 0.035f, 0.98f}, 10.0);
    stil.with_border(2.0, {0.75f, 0.56f, 0.25f, 1.0f});
    stil.content_margin = {14.0, 12.0, 14.0, 12.0};
    return stil;
}

} // namespace

// ---- Army bar ----

void Zarvenik::_asker_secim_ui_olustur()
{
    // In the fast castle duel no bar is made, so the other methods here must accept an empty label
    // handle and missing buttons.
    if (kale_duello_hizli)
        return;
    if (!asker_secim_label) {
        auto etiket = std::make_unique<motor::Label>("ASKER_SECIM_LABEL");
        etiket->set_size(ORDU_ETIKETI_BOYUTU);
        etiket->set_font_size(18);
        etiket->set_layout_direction(motor::LayoutDirection::LTR);
        Dil::konumla(etiket.get(), ORDU_ETIKETI_KONUMU);
        asker_secim_label = motor::Weak<motor::Label>(Dil::kontrol_ekle(this, std::move(etiket)));
    }
    for (int i = 0; i < ORDU_BUTON_SAYISI; ++i) {
        // operator[] adds an empty handle when the index is new, so an entry in the map does not
        // prove that a button exists; readers have to test the pointer as well. Skipping live
        // buttons makes a second call harmless: it neither doubles them nor connects their signals
        // twice.
        if (asker_secim_butonlari[i])
            continue;
        auto buton = std::make_unique<motor::Button>(ordu_butonu_adi(i));
        buton->set_size(ORDU_BUTONU_BOYUTU);
        buton->set_font_size(15);
        // Translated names with stars and marks may be wider than the bar.
        buton->set_fit_to_width(true, 10);
        buton->set_layout_direction(motor::LayoutDirection::LTR);
        buton->hide();
        Dil::konumla(buton.get(), {ORDU_BUTONU_X, ORDU_BUTONU_ILK_Y + ORDU_BUTONU_ADIMI * i});
        // Ownership passes to the scene here and buton is empty afterwards, so the signals are
        // connected through the returned pointer. On null the handle stays empty and a later call
        // tries this index again.
        motor::Button* eklenen = Dil::kontrol_ekle(this, std::move(buton));
        if (!eklenen)
            continue;
        eklenen->pressed.connect(this, [this, i] { _asker_secim_butonu_basildi(i); });
        eklenen->gui_event.connect(this, [this, i, eklenen](motor::InputEvent& olay) {
            _asker_surukleme_girdisi(olay, i, eklenen);
        });
        asker_secim_butonlari[i] = motor::Weak<motor::Button>(eklenen);
    }
    Dil::degisime_baglan(this, &Zarvenik::_ordu_cubugu_dilini_yenile);
    // The buttons were made hidden and without text; this call shows those the race has a unit for
    // and writes their labels.
    _asker_secimlerini_irka_gore_guncelle();
}

// Repaints at once and then again in a deferred call, so the texts are also rebuilt after the
// current round of work. Without a scene tree only the immediate repaint happens.
void Zarvenik::_ordu_cubugu_dilini_yenile()
{
    _slot_gorunumunu_guncelle();
    if (motor::SceneTree* agac = tree())
        agac->call_deferred([this] { _slot_gorunumunu_guncelle(); }, this);
}

// Matches button i with entry i of the active race's list and hides the buttons past its end: with
// three units, buttons 3 and 4 disappear. It must run again when the race or the unlocked units
// change, because _slot_gorunumunu_guncelle neither shows a hidden bar button nor changes its
// disabled state.
void Zarvenik::_asker_secimlerini_irka_gore_guncelle()
{
    const auto liste = _aktif_irk_askerlerini_al();
    for (int i = 0; i < ORDU_BUTON_SAYISI; ++i) {
        const auto bulunan = asker_secim_butonlari.find(i);
        motor::Button* buton = bulunan == asker_secim_butonlari.end() ? nullptr : bulunan->second.get();
        if (!buton)
            continue;
        if (static_cast<std::size_t>(i) >= liste.size()) {
            buton->hide();
            continue;
        }
        buton->show();
        // Locked units stay visible but disabled. The press handler checks the lock again by
        // itself.
        buton->set_disabled(!_asker_acik_mi(std::string(liste[static_cast<std::size_t>(i)])));
    }
    _slot_gorunumunu_guncelle();
}

// Builds name, cost, then stars or a lock, then a tick for the selection. A locked unit X that
// costs 3 reads "X (3E) 🔒" where the abbreviation is E. The star count is raised to at least 1, so
// an unlocked unit without a recorded star still shows one.
std::string Zarvenik::_asker_secim_butonu_yazisi_al(const std::string& asker_turu)
{
    std::string yazi =
        _asker_adi_al(asker_turu) + " (" + std::to_string(_asker_enerji_maliyetini_al(asker_turu)) +
        Dil::baglamli_cevir("baglam.enerji_kisaltmasi", "E") + ")";
    if (_asker_acik_mi(asker_turu))
        yazi += " " + _yildiz_metni_al(std::max(1, _asker_yildizi_al(asker_turu)));
    else
        yazi += " \U0001F512"; // 🔒
    if (asker_turu == secili_asker_turu)
        yazi += " \u2705"; // ✅
    return yazi;
}

// The common repaint for the bar and, through its last call, the lane buttons. It only reads the
// selection and the orders, so callers change those first and call this afterwards.
void Zarvenik::_slot_gorunumunu_guncelle()
{
    const auto liste = _aktif_irk_askerlerini_al();
    if (motor::Label* etiket = asker_secim_label.get())
        etiket->set_text(liste.empty() ? Dil::cevir("Önce ırk seç") : _aktif_irk_adi_al());
    for (int i = 0; i < ORDU_BUTON_SAYISI; ++i) {
        const auto bulunan = asker_secim_butonlari.find(i);
        motor::Button* buton = bulunan == asker_secim_butonlari.end() ? nullptr : bulunan->second.get();
        if (!buton)
            continue;
        if (static_cast<std::size_t>(i) >= liste.size()) {
            buton->hide();
            continue;
        }
        const std::string tur(liste[static_cast<std::size_t>(i)]);
        buton->set_text(_asker_secim_butonu_yazisi_al(tur));
        buton->set_modulate(tur == secili_asker_turu ? SECILI_RENGI : BEYAZ);
    }
    _slot_secim_butonlarini_guncelle();
}

void Zarvenik::_asker_secim_butonu_basildi(int buton_index)
{
    // A press is dropped while a turn runs, after the battle has ended, and while a drag or a
    // multi-touch gesture is under way, so the release that ends a drag does not also count as a
    // choice.
    if (tur_isleniyor || oyun_bitti || asker_surukleniyor || asker_tiklamasi_suruklemeden_engelli ||
        coklu_dokunma_aktif)
        return;
    const auto liste = _aktif_irk_askerlerini_al();
    if (buton_index < 0 || static_cast<std::size_t>(buton_index) >= liste.size())
        return;
    const std::string tur(liste[static_cast<std::size_t>(buton_index)]);
    if (!_asker_acik_mi(tur)) {
        motor::console_line("Kilitli asker seçilemez: " + tur);
        return;
    }
    // Returns before the selection is touched: the aura opens no lane pop-up and the previously
    // selected unit stays selected.
    if (tur == ELF_AURASI) {
        _elf_aurasini_aktif_et(_asker_yildizi_al(tur));
        return;
    }
    // Has to be set before the next two steps, since the repaint marks this type and the pop-up
    // takes its heading and its orders from it.
    secili_asker_turu = tur;
    _slot_gorunumunu_guncelle();
    const auto bulunan = asker_secim_butonlari.find(buton_index);
    if (bulunan != asker_secim_butonlari.end())
        _asker_yerlestirme_menusunu_ac(bulunan->second.get());
}

// ---- Placement pop-up ----

void Zarvenik::_asker_yerlestirme_menusunu_ac(motor::Button* buton)
{
    // The old pop-up is closed before the checks, so there is never more than one, and a call with
    // a null button simply closes it.
    _asker_yerlestirme_menusunu_kapat();
    if (!buton || kale_duello_hizli)
        return;
    // The lane buttons capture this copy. A pop-up that is still open therefore goes on ordering
    // the unit in its heading, even if the selection changes meanwhile.
    const std::string tur = secili_asker_turu;

    auto menu = std::make_unique<motor::Panel>("ASKER_YERLESTIRME_MENUSU");
    const motor::StyleBox stil = menu_stili();
    menu->set_style(stil);
    menu->set_z_index(MENU_KATMANI);
    menu->set_layout_direction(motor::LayoutDirection::LTR);

    auto liste = std::make_unique<motor::VBoxContainer>("YERLESTIRME_LISTESI");
    liste->set_separation(8.0);
    liste->set_position({stil.content_margin.left, stil.content_margin.top});

    auto baslik = std::make_unique<motor::Label>("YERLESTIRME_BASLIGI", _asker_adi_al(tur));
    baslik->set_font_size(20);
    // The list runs left to right whatever the language; only the texts follow its direction.
    const motor::HorizontalAlignment hiza =
        Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right : motor::HorizontalAlignment::Left;
    baslik->set_horizontal_alignment(hiza);
    liste->add_child(std::move(baslik));

    for (int slot = 1; slot <= aktif_savas_slot_sayisi; ++slot) {
        // Lanes that _slot_secildi would refuse in such a battle get no button, which leaves the
        // player's own lane as the one choice.
        if (_kendi_slot_savasi_mi() && slot != yerel_oyuncu_slotu)
            continue;
        std::string yazi;
        if (aktif_savas_slot_sayisi == NORMAL_SAVAS_SLOT_SAYISI)
            yazi = Dil::cevir(slot == 1 ? "Üst slota koy" : "Alt slota koy");
        else
            yazi = motor::format(Dil::cevir("Hat %d'e koy"), {slot});
        auto slot_butonu = std::make_unique<motor::Button>("YERLESTIR_SLOT_" + std::to_string(slot), yazi);
        slot_butonu->set_custom_minimum_size({270.0, 48.0});
        slot_butonu->set_font_size(20);
        slot_butonu->set_fit_to_width(true, 12);
        slot_butonu->pressed.connect(this, [this, slot, tur] {
            // Tested at the press and not just at opening, because a turn may start or the battle
            // may end while the pop-up is open. The pop-up closes in either case.
            if (!tur_isleniyor && !oyun_bitti) {
                secili_asker_turu = tur;
                // _slot_secildi works as a toggle, so calling it for a lane that already holds
                // this unit would cancel the order. The pop-up means "put it here", so a repeated
                // choice leaves the order standing.
                if (slota_secilecek_asker.get_string(slot) != tur)
                    _slot_secildi(slot);
            }
            _asker_yerlestirme_menusunu_kapat();
        });
        liste->add_child(std::move(slot_butonu));
    }

    auto ipucu =
        std::make_unique<motor::Label>("YERLESTIRME_IPUCU", Dil::cevir("Asker, Turu Bitir'e basınca çıkar."));
    ipucu->set_font_size(16);
    ipucu->set_horizontal_alignment(hiza);
    liste->add_child(std::move(ipucu));

    // Taken before the move, which empties liste; the panel then owns the list and keeps this
    // pointer valid for the measuring below.
    motor::VBoxContainer* liste_ham = liste.get();
    menu->add_child(std::move(liste));
    // The list is laid out before it is measured, and the panel is sized from the result. If the
    // 270 px lane buttons are the widest items, the panel becomes 270 + 14 + 14 = 298 px wide.
    liste_ham->sort_children();
    const motor::Vec2 icerik = liste_ham->combined_minimum_size();
    menu->set_size({icerik.x + stil.content_margin.horizontal(), icerik.y + stil.content_margin.vertical()});

    // Just right of the pressed button, in the scene's own coordinates.
    const motor::Vec2 konum = to_local(buton->global_position() +
                                       motor::Vec2(buton->global_rect().size.x + MENU_BUTON_ARALIGI, 0.0));
    Dil::konumla(menu.get(), konum);
    asker_yerlestirme_menusu = motor::Weak<motor::Panel>(Dil::kontrol_ekle(this, std::move(menu)));
}

void Zarvenik::_asker_yerlestirme_menusunu_kapat()
{
    motor::Panel* menu = asker_yerlestirme_menusu.get();
    // The handle is cleared before the node goes, so a second close finds nothing and a new pop-up
    // can be stored while the old one still waits to be freed.
    asker_yerlestirme_menusu = {};
    if (!menu)
        return;
    menu->hide();
    // Freed after the frame (this may run inside one of its own buttons); the name is free at once.
    menu->set_name("ASKER_YERLESTIRME_MENUSU_KAPANDI");
    menu->queue_free();
}

// ---- Lane orders ----

bool Zarvenik::_kendi_slot_savasi_mi()
{
    // True where the player commands a single lane, yerel_oyuncu_slotu. The pop-up, the order
    // check and the lane buttons all ask here, so they agree on which lane that is.
    return harita_bossu_aktif || (test_savasi_aktif && test_savas_turu == "kale");
}

// Gives, replaces or cancels the order of a lane. With unit A selected, a lane holding B changes
// to A, and a second call for the same lane empties it again. Lane numbers start at 1.
void Zarvenik::_slot_secildi(int slot_no)
{
    if (slot_no < 1 || slot_no > aktif_savas_slot_sayisi)
        return;
    if (_kendi_slot_savasi_mi() && slot_no != yerel_oyuncu_slotu) {
        motor::console_line("Bu savaşta yalnız kendi hattına asker verebilirsin: hat " +
                            std::to_string(slot_no));
        return;
    }
    if (secili_asker_turu == ELF_AURASI) {
        // The aura belongs to no lane and uses key 0, which no lane number can reach. erase tells
        // whether an order was there: if so it is now cancelled, otherwise it is set.
        if (!slota_secilecek_asker.erase(0))
            slota_secilecek_asker.set(0, ELF_AURASI);
        _slot_gorunumunu_guncelle();
        return;
    }
    if (slota_secilecek_asker.get_string(slot_no) == secili_asker_turu)
        slota_secilecek_asker.erase(slot_no);
    else
        slota_secilecek_asker.set(slot_no, secili_asker_turu);
    _slot_gorunumunu_guncelle();
}

void Zarvenik::_ust_slot_secildi()
{
    _slot_secildi(1);
}

void Zarvenik::_alt_slot_secildi()
{
    _slot_secildi(2);
}

// ---- Lane buttons ----

void Zarvenik::_ekstra_slot_butonlarini_olustur()
{
    // Lanes 1 and 2 are the main scene's buttons.
    if (!slot_secim_butonlari[1] && ust_slot_butonu)
        slot_secim_butonlari[1] = ust_slot_butonu;
    if (!slot_secim_butonlari[2] && alt_slot_butonu)
        slot_secim_butonlari[2] = alt_slot_butonu;
    if (kale_duello_hizli)
        return;
    // The extra buttons start hidden; _slot_secim_butonlarini_guncelle decides when they show.
    // Lane 3 is made at y 105 + 2 * 55 = 215 and lane 4 at 270.
    for (int slot = 3; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
        if (slot_secim_butonlari[slot])
            continue;
        auto buton = std::make_unique<motor::Button>("SLOT_" + std::to_string(slot) + "_BUTONU",
                                                     Dil::cevir("SLOT ") + std::to_string(slot));
        buton->set_size(EK_SLOT_BUTONU_BOYUTU);
        buton->set_font_size(16);
        buton->hide();
        Dil::konumla(buton.get(), {SLOT_BUTONU_X, 105.0 + (slot - 1) * 55.0});
        motor::Button* eklenen = Dil::kontrol_ekle(this, std::move(buton));
        if (!eklenen)
            continue;
        eklenen->pressed.connect(this, [this, slot] { _slot_secildi(slot); });
        slot_secim_butonlari[slot] = motor::Weak<motor::Button>(eklenen);
    }
}

// The words for upper and lower fit only a battle with the normal lane count. With any other count
// lanes 1 and 2 are numbered like the rest.
std::string Zarvenik::_slot_buton_normal_adi(int slot_no)
{
    if (aktif_savas_slot_sayisi == NORMAL_SAVAS_SLOT_SAYISI && slot_no == 1)
        return Dil::cevir("ÜST SLOT");
    if (aktif_savas_slot_sayisi == NORMAL_SAVAS_SLOT_SAYISI && slot_no == 2)
        return Dil::cevir("ALT SLOT");
    return Dil::cevir("SLOT ") + std::to_string(slot_no);
}

void Zarvenik::_slot_secim_butonlarini_guncelle()
{
    const bool harita_bossu = harita_bossu_aktif;
    const bool yalniz_kendi = _kendi_slot_savasi_mi();
    for (int slot = 1; slot <= HARITA_BOSS_SLOT_SAYISI; ++slot) {
        motor::Button* buton = nullptr;
        if (const auto bulunan = slot_secim_butonlari.find(slot); bulunan != slot_secim_butonlari.end())
            buton = bulunan->second.get();
        if (!buton && slot == 1)
            buton = ust_slot_butonu.get();
        if (!buton && slot == 2)
            buton = alt_slot_butonu.get();
        if (!buton)
            continue;

        // In a single-lane battle the player's own lane shows, whatever its number; otherwise
        // lanes 1 up to the active count do.
        const bool gosterilir = yalniz_kendi ? slot == yerel_oyuncu_slotu : slot <= aktif_savas_slot_sayisi;
        buton->set_visible(gosterilir);
        // Only shown buttons are placed: a hidden one keeps where it was made, so a later map-boss battle,
        // which leaves every button where it stands, shows lanes 3 and 4 in their own places.
        if (gosterilir && !harita_bossu) {
            if (aktif_savas_slot_sayisi == NORMAL_SAVAS_SLOT_SAYISI) {
                Dil::konumla(buton, {SLOT_BUTONU_X, slot == 1 ? 75.0 : 130.0});
                buton->set_size({150.0, 42.0});
            } else {
                // Tighter rows for more lanes: lane 3 stands at 75 + 2 * 50 = 175 and lane 4 at
                // 225, ending at 265 and so clear of the army label at 282.
                Dil::konumla(buton, {SLOT_BUTONU_X, 75.0 + (slot - 1) * 50.0});
                buton->set_size({150.0, 40.0});
            }
        }
        std::string yazi = _slot_buton_normal_adi(slot);
        const std::string emir = slota_secilecek_asker.get_string(slot);
        if (!emir.empty())
            yazi += ": " + _asker_adi_al(emir) + " \u2705";
        buton->set_fit_to_width(true, 10);
        buton->set_text(yazi);
        buton->set_modulate(emir.empty() ? BEYAZ : SECILI_RENGI);
    }
}

} // namespace oyun
