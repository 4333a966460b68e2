// The castle war of a map without a world: joining it, its tournament kept in the profile, the tournament
// table with its pages, and the hand-over of the player's next match to the battle scene.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "harita/HaritaEkrani.hpp"
#include "harita/KaleTurnuvaGorunumu.hpp"
#include "motor/console.hpp"
#include "motor/scene_tree.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <memory>

namespace oyun {

namespace {

// Lets the player join a castle's war, shows its tournament and sends the player to the next
// match. The tournament lives in `kale_turnuvalari` as one dictionary per castle id; joining
// creates it at most once, and the table only reads it. Every page turn removes the whole layer
// and builds a new one from the stored dictionary, so nothing on screen is updated in place. The
// match button writes the chosen match into the profile first and changes the scene afterwards,
// because the profile is what carries the match across.
constexpr std::string_view TURNUVA_KATMANI_ADI = "KALE_TURNUVA_KATMANI";
constexpr motor::Rect2 TURNUVA_ALANI{170.0, 70.0, 1260.0, 760.0};
const motor::Color TURNUVA_RENGI{0.025f, 0.025f, 0.03f, 0.97f};
const motor::Color ALTIN{1.0f, 0.76f, 0.3f, 1.0f};
constexpr motor::Vec2 SAYFA_BUTONU_BOYUTU{180.0, 46.0};
constexpr int SAYFA_BUTONU_YAZI_BOYUTU = 17;
constexpr double SATIR_GENISLIGI = 1180.0;

// The stored tournament of a castle; empty when there is none (or the stored value is no record).
motor::Dictionary turnuva_al(const motor::Dictionary& turnuvalar, const std::string& kale_id)
{
    // Callers test the result with empty(), so a missing entry and one of the wrong type take the
    // same path.
    const motor::Variant* t = turnuvalar.find(kale_id);
    return t && t->is_dictionary() ? t->as_dictionary() : motor::Dictionary();
}

// Out of the tree at once, so the next table alone answers to the name; deleted after the frame, since the
// button running this lives on it.
void katmani_kaldir(motor::Node* katman)
{
    motor::Node* ebeveyn = katman->parent();
    std::unique_ptr<motor::Node> ayrilan = ebeveyn ? ebeveyn->remove_child(katman) : nullptr;
    motor::SceneTree* agac = motor::SceneTree::current();
    // With no current tree there is no deferred call to hold the node, and `ayrilan` deletes it on
    // return.
    if (!ayrilan || !agac)
        return;
    // Shared ownership keeps the lambda copyable, which a captured unique_ptr would not. The empty
    // call does nothing itself: the node dies with the last copy of the capture.
    std::shared_ptr<motor::Node> tutulan(ayrilan.release());
    agac->call_deferred([tutulan] {});
}

} // namespace

// ---- Joining ----

void HaritaEkrani::_kale_savasina_katil(const HaritaKalesi& kale_kaydi)
{
    // Only the id of the passed record is used; the start castle test and all later steps go by
    // the model's own entry.
    const HaritaKalesi* kale = model.kale_al(kale_kaydi.id);
    if (kale_kaydi.id.empty() || !kale || kale->baslangic)
        return;
    const std::string id = kale->id;
    // Joining again must not list the castle twice, but it still makes it the player's current
    // castle below.
    if (std::find(oyuncunun_katildigi_kale_savaslari.begin(), oyuncunun_katildigi_kale_savaslari.end(), id) ==
        oyuncunun_katildigi_kale_savaslari.end())
        oyuncunun_katildigi_kale_savaslari.push_back(id);
    oyuncunun_bulundugu_kale_id = id;
    // Started once: a finished tournament stays and is never replaced.
    if (turnuva_al(kale_turnuvalari, id).empty()) {
        const std::vector<std::string> irklar = _kale_savasina_ulasan_irklar_al(id);
        // With fewer than two races no tournament is made. The joining is still saved, and a later
        // call tries again because the stored entry is still empty.
        if (irklar.size() >= 2)
            _kale_turnuvasini_baslat(id, irklar, _irk_kale_sayilarini_al());
    }
    // Comes after the list, the current castle and the tournament are all set, so one save covers
    // the three.
    _harita_oyuncu_durumunu_kaydet();
    // Looked up afresh and passed as a copy, so the panel isn't handed a reference into the
    // model's list.
    if (const HaritaKalesi* k = model.kale_al(id))
        _kale_bilgi_panelini_ac(HaritaKalesi(*k));
}

std::vector<std::string> HaritaEkrani::_kale_savasina_ulasan_irklar_al(const std::string& kale_id) const
{
    const HaritaKalesi* kale = model.kale_al(kale_id);
    if (!kale)
        return {};
    // The owners of the castles one road away, with repeats when a race holds several of them.
    std::vector<std::string> bagli;
    for (const HaritaKalesi* k : model.bagli_kaleler(kale_id))
        bagli.push_back(k->sahip);
    return kale_savasina_ulasan_irklar(kale->sahip, bagli);
}

motor::Dictionary HaritaEkrani::_irk_kale_sayilarini_al() const
{
    // One entry per castle, start castles included, so a race appears as often as it owns a
    // castle.
    std::vector<std::string> sahipler;
    for (const HaritaKalesi& k : model.kaleler)
        sahipler.push_back(k.sahip);
    return irk_kale_sayilari(sahipler);
}

// Builds the tournament and stores it under the castle's id without looking for an earlier one.
// The caller has to make that check, as _kale_savasina_katil does, and also has to save the
// profile.
motor::Dictionary HaritaEkrani::_kale_turnuvasini_baslat(const std::string& kale_id,
                                                         const std::vector<std::string>& irklar,
                                                         const motor::Dictionary& kale_sayilari,
                                                         const motor::Dictionary& oyuncu_sayilari)
{
    const HaritaKalesi* kale = model.kale_al(kale_id);
    if (!kale || kale->baslangic)
        return {};
    motor::Dictionary turnuva =
        KaleTurnuvaServisi().turnuva_olustur(kale_id, irklar, kale_sayilari, oyuncu_sayilari);
    kale_turnuvalari.set(kale_id, turnuva);
    return turnuva;
}

std::string HaritaEkrani::_kale_turnuva_durum_yazisi_al(const std::string& kale_id)
{
    return kale_turnuva_durum_yazisi(turnuva_al(kale_turnuvalari, kale_id));
}

std::int64_t HaritaEkrani::_oyuncunun_siradaki_mac_indexini_al(const motor::Dictionary& turnuva) const
{
    return siradaki_mac_indexi(turnuva, aktif_oyuncu_irki);
}

// ---- The tournament table ----

motor::Button* HaritaEkrani::_kale_turnuva_sayfa_butonu_ekle(motor::Control* ebeveyn, const std::string& yazi,
                                                             motor::Vec2 konum, std::function<void()> islem,
                                                             bool pasif)
{
    if (!ebeveyn)
        return nullptr;
    auto b = std::make_unique<motor::Button>("SAYFA_BUTONU", Dil::cevir(yazi));
    b->set_layout_direction(motor::LayoutDirection::LTR);
    b->set_rect({konum, SAYFA_BUTONU_BOYUTU});
    b->set_font_size(SAYFA_BUTONU_YAZI_BOYUTU);
    b->set_disabled(pasif);
    // A disabled button gets no handler at all, so it can't run the action even if it is enabled
    // later.
    if (!pasif && islem)
        b->pressed.connect(std::move(islem));
    // Ownership goes to the parent here; the returned pointer is only borrowed.
    motor::Button* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(b));
    // Leaves 6 units free on either side: 168 of the 180 are for the text.
    Dil::metni_sigdir(eklenen, SAYFA_BUTONU_YAZI_BOYUTU, SAYFA_BUTONU_BOYUTU.x - 12.0);
    return eklenen;
}

// Opens the table or, when called from a page button, replaces it. In that case `kale_id` can
// refer to the string captured by the old button's handler, so the old layer has to outlive this
// call; katmani_kaldir's deferred deletion provides for that.
void HaritaEkrani::_kale_turnuva_ekranini_ac(const std::string& kale_id, int sayfa)
{
    _kale_bilgi_panelini_kapat();
    // The old layer must go before the new one is added, as both carry the same name.
    if (motor::Node* eski = find_child(TURNUVA_KATMANI_ADI, false))
        katmani_kaldir(eski);

    auto katman = std::make_unique<motor::Panel>(std::string(TURNUVA_KATMANI_ADI));
    katman->set_layout_direction(motor::LayoutDirection::LTR);
    katman->set_style(
        motor::StyleBox::flat(TURNUVA_RENGI, 12.0, 0.0).with_border(1.5, {0.55f, 0.45f, 0.25f, 1.0f}));
    katman->set_size(TURNUVA_ALANI.size);
    katman->set_z_index(TURNUVA_KATMANI);
    motor::Panel* panel = Dil::kontrol_ekle(this, std::move(katman));
    // Must be set before the placement call, which finds the layer through this member.
    kale_turnuva_katmani = panel;
    _kale_turnuva_katmanini_yerlestir();

    const TurnuvaTablosuGorunumu v = kale_turnuva_tablosu_gorunumu(
        {kale_id, turnuva_al(kale_turnuvalari, kale_id), sayfa, _irk_kale_sayilarini_al(),
         std::find(oyuncunun_katildigi_kale_savaslari.begin(), oyuncunun_katildigi_kale_savaslari.end(),
                   kale_id) != oyuncunun_katildigi_kale_savaslari.end(),
         aktif_oyuncu_irki});

    // The panel lines of the castle panels, widened to the table.
    const auto satir = [this, panel](double y, const std::string& metin, int boyut, motor::Color renk,
                                     const std::string& ad) {
        motor::Label* l = _kale_panel_yazisi_ekle(panel, y, metin, boyut, renk);
        if (!l)
            return;
        l->set_name(ad);
        // 40 units from the left plus 1180 of width leave 40 on the right of the 1260 wide table.
        // The text is fitted again afterwards because the width has changed.
        l->set_rect({40.0, y, SATIR_GENISLIGI, boyut + 12.0});
        Dil::metni_sigdir(l, boyut, SATIR_GENISLIGI);
    };
    satir(22.0, v.baslik, 32, ALTIN, "TURNUVA_BASLIGI");
    if (motor::Label* baslik = panel->find_child_as<motor::Label>("TURNUVA_BASLIGI", false))
        baslik->set_horizontal_alignment(motor::HorizontalAlignment::Center);

    // The table's buttons are named, so that tests and tools can find each; the panel's own buttons are moved
    // into the bottom row.
    const auto adlandir = [](motor::Button* b, const char* ad) {
        if (b)
            b->set_name(ad);
        return b;
    };
    // Places a castle panel button at its own x in the bottom row. These helpers capture each
    // other by reference, which holds only because they run before this method returns; the click
    // handlers run later and capture `this` and copies.
    const auto panel_butonu = [this, panel, &adlandir](const char* yazi, std::function<void()> islem,
                                                       bool pasif, const char* ad, double x) {
        if (motor::Button* b =
                adlandir(_kale_panel_butonu_ekle(panel, 688.0, yazi, std::move(islem), pasif), ad))
            b->set_position({x, 688.0});
    };
    const auto geri_butonu = [this, &panel_butonu] {
        panel_butonu(
            "HARİTAYA DÖN",
            [this] {
                if (motor::Control* k = kale_turnuva_katmani.get())
                    katmani_kaldir(k);
                // Cleared once the layer is out of the tree, so a later placement call finds
                // nothing to move.
                kale_turnuva_katmani.reset();
            },
            false, "HARITAYA_DON", 870.0);
    };
    // Without a tournament the table has just its title, one message and the way back.
    if (!v.turnuva_var) {
        satir(96.0, v.bos_yazisi, 20, motor::Color(1.0f, 1.0f, 1.0f, 1.0f), "TURNUVA_BOS");
        geri_butonu();
        return;
    }

    for (std::size_t i = 0; i < v.irk_satirlari.size(); ++i)
        satir(86.0 + 34.0 * static_cast<double>(i), v.irk_satirlari[i].metin, 19, v.irk_satirlari[i].renk,
              "TURNUVA_IRKI_" + std::to_string(i + 1));
    // Four races at most, so the seven rows always end above the page line.
    const double durum_y =
        86.0 + 34.0 * static_cast<double>(std::max<std::size_t>(1, v.irk_satirlari.size())) + 14.0;
    satir(durum_y, v.durum.metin, 20, v.durum.renk, "TURNUVA_DURUMU");
    for (std::size_t i = 0; i < v.mac_satirlari.size(); ++i)
        satir(durum_y + 50.0 + 40.0 * static_cast<double>(i), v.mac_satirlari[i].metin, 19,
              v.mac_satirlari[i].renk, "TURNUVA_MACI_" + std::to_string(i + 1));
    satir(580.0, v.sayfa_yazisi.metin, 18, v.sayfa_yazisi.renk, "TURNUVA_SAYFASI");

    // Paging counts from the page the view reports, which need not be the one asked for.
    const int gosterilen = v.sayfa;
    adlandir(_kale_turnuva_sayfa_butonu_ekle(
                 panel, "← ÖNCEKİ", {40.0, 690.0},
                 [this, kale_id, gosterilen] { _kale_turnuva_ekranini_ac(kale_id, gosterilen - 1); },
                 v.onceki_pasif),
             "ONCEKI_SAYFA");
    adlandir(_kale_turnuva_sayfa_butonu_ekle(
                 panel, "SONRAKİ →", {236.0, 690.0},
                 [this, kale_id, gosterilen] { _kale_turnuva_ekranini_ac(kale_id, gosterilen + 1); },
                 v.sonraki_pasif),
             "SONRAKI_SAYFA");
    // The handler keeps the index from when the table was built, so _harita_kale_macina_gec checks
    // it against the stored tournament again.
    const std::int64_t siradaki = v.siradaki_mac;
    panel_butonu(
        "SIRADAKİ 4'E 4 MAÇA KATIL",
        [this, kale_id, siradaki] { _harita_kale_macina_gec(kale_id, siradaki); }, v.katil_pasif,
        "MACA_KATIL", 470.0);
    geri_butonu();
}

void HaritaEkrani::_kale_turnuva_katmanini_yerlestir()
{
    // The table keeps its place and size on the screen whatever the map's zoom.
    motor::Control* katman = kale_turnuva_katmani.get();
    if (!katman)
        return;
    // A zoom of 0 or less would break the division and counts as 1.
    const double z = yakinlastirma.zoom > 0.0 ? yakinlastirma.zoom : 1.0;
    // The inverse scale cancels the map's: at zoom 1.6 the layer gets 0.625. Both scale and
    // position depend on the current zoom, so this must run again whenever the zoom changes.
    katman->set_scale({1.0 / z, 1.0 / z});
    katman->set_position(to_local(TURNUVA_ALANI.position));
}

// ---- The hand-over ----

void HaritaEkrani::_harita_kale_macina_gec(const std::string& kale_id, std::int64_t mac_indexi)
{
    // With a world present this way into a match is closed.
    if (_deneme_dunyasi_al())
        return;
    const motor::Dictionary turnuva = turnuva_al(kale_turnuvalari, kale_id);
    const motor::Array maclar = turnuva.get_array("eslesmeler");
    // Rejects a castle without a tournament and an index outside its match list, such as a
    // negative one.
    if (turnuva.empty() || mac_indexi < 0 || mac_indexi >= static_cast<std::int64_t>(maclar.size()))
        return;
    const motor::Variant& mac = maclar[static_cast<std::size_t>(mac_indexi)];
    // A match entry that isn't a dictionary gives an empty race list, and the hand-over still goes
    // on.
    const motor::Array irklar =
        mac.is_dictionary() ? mac.as_dictionary().get_array("irklar") : motor::Array();

    // The whole profile is read, one key is set and everything is written back, so the other
    // entries are kept.
    motor::Dictionary profil = _yerel_profili_sozluk_olarak_al();
    profil.set("bekleyen_kale_savasi", motor::Dictionary{{"kale_id", kale_id},
                                                         {"mac_indexi", mac_indexi},
                                                         {"irklar", irklar.duplicate(true)},
                                                         {"oyuncu_irki", aktif_oyuncu_irki}});
    // The battle scene opens its entry screen when it finds no pending match, so the player is not stuck
    // here.
    if (!_yerel_profili_sozlukten_kaydet(profil))
        motor::console_error("Kale maçı oyuncu kaydına yazılamadı (" + kale_id + ", maç " +
                             std::to_string(mac_indexi) + "); savaş sahnesine yine de geçiliyor.");
    motor::SceneTree* agac = tree();
    if (!agac)
        return;
    // Set before the change, so the mark is already on the tree when the next scene starts.
    agac->set_meta("introyu_atla", true);
    if (!agac->change_scene(std::string(SAVAS_SAHNESI)))
        motor::console_error("Savaş sahnesi açılamadı: haritada kalındı.");
}

} // namespace oyun
