// The world map scene: start-up, the map state in the profile, owners, the input handler with its pinch,
// the placement of the floating panels and the way back to the battle scene.
#include "harita/HaritaEkrani.hpp"

#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "gorsel/resim_yukleyici.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"
#include "motor/scene_tree.hpp"
#include "motor/timer.hpp"
#include "sahne/zarvenik.hpp"
#include "sistem/ProfilDosyasi.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>

namespace oyun {

namespace {

constexpr const char* INTROYU_ATLA = "introyu_atla";
// Meta key under which a floating panel carries its target rectangle in map units.
// _yuzen_panel_olustur writes it and _bilgi_panellerini_konumlandir reads it after a zoom, so the
// panel can be placed again without knowing which castle or boss area it belongs to.
constexpr const char* HEDEF_ALANI = "hedef_alani";
const motor::Color GERI_BUTONU_RENGI{0.1f, 0.09f, 0.08f, 0.92f};

// The rectangle is kept as a dictionary of four numbers so that it can be stored as a meta value.
// The keys must stay the same as those read in sozlukten_alan.
motor::Dictionary alan_sozlugu(const motor::Rect2& r)
{
    return motor::Dictionary{{"x", r.position.x}, {"y", r.position.y}, {"w", r.size.x}, {"h", r.size.y}};
}

motor::Rect2 sozlukten_alan(const motor::Dictionary& d)
{
    return {d.get("x").as_float(), d.get("y").as_float(), d.get("w").as_float(), d.get("h").as_float()};
}

} // namespace

HaritaResimleri harita_resimlerini_yukle()
{
    return {png_yukle(harita::NORMAL_KALE_RESMI), png_yukle(harita::BOSS_HISARI_RESMI),
            png_yukle(harita::IRK_DEKOR_ATLASI)};
}

HaritaEkrani::HaritaEkrani(std::string profil_yolu)
    : motor::Control(std::string(SAHNE_ADI)),
      yerel_oyuncu_kayit_yolu(profil_yolu.empty() ? varsayilan_profil_yolu() : std::move(profil_yolu))
{
}

HaritaEkrani::~HaritaEkrani() = default;

// Start-up runs from here rather than from the constructor, where a virtual call would not reach
// the override of a derived map.
void HaritaEkrani::_ready()
{
    _baslangic();
}

void HaritaEkrani::_baslangic()
{
    set_position({0.0, 0.0});
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    set_pivot_offset(HARITA_PIVOTU);
    set_mouse_filter(motor::MouseFilter::Stop);
    set_layout_direction(motor::LayoutDirection::LTR);
    resimler_ = harita_resimlerini_yukle();

    // This also selects the player's castle and may already write the profile, so
    // yerel_oyuncu_kayit_yolu must have its final value before this point.
    _harita_profilini_yukle();
    _kale_baglanti_agini_olustur();

    auto geri = std::make_unique<motor::Button>("HaritaGeriButonu", Dil::cevir("← ANA MENÜ"));
    geri->set_layout_direction(motor::LayoutDirection::LTR);
    geri->set_rect(GERI_BUTONU_ALANI);
    geri->set_font_size(20);
    geri->set_all_styles(motor::StyleBox::flat(GERI_BUTONU_RENGI, 8.0, 6.0).with_border(1.5, {0.85f, 0.68f, 0.3f, 1.0f}));
    geri->pressed.connect(this, &HaritaEkrani::_haritadan_ana_menuye_don);
    geri_butonu = Dil::kontrol_ekle(this, std::move(geri));

    // The one-second refresh exists only if a ready world for this profile is found at this
    // moment; without one the map gets no timer here.
    if (_deneme_dunyasi_al()) {
        auto* zamanlayici = add<motor::Timer>("HaritaDunyaZamanlayicisi");
        zamanlayici->set_wait_time(1.0);
        zamanlayici->timeout.connect(this, &HaritaEkrani::_deneme_haritayi_yenile);
        zamanlayici->start();
    }

    if (motor::SceneTree* agac = tree())
        agac->service<motor::Gui>().add_input_filter(this, [this](motor::InputEvent& e) { _harita_girdisi(e); });
    set_process(true);
    queue_redraw();
}

// Gives the world only while this screen is in the tree, the world is ready and it works on the
// same profile path as this map; otherwise null. The pointer is looked up anew at each call and is
// not owned, so callers use it at once and do not keep it.
DenemeDunyasi* HaritaEkrani::_deneme_dunyasi_al() const
{
    if (!is_inside_tree())
        return nullptr;
    motor::SceneTree* agac = tree();
    DenemeDunyasi* dunya = deneme_dunyasi(agac->root()->find_child(DenemeDunyasi::DUGUM_ADI, false));
    if (!dunya || !dunya->hazir || dunya->profil_yolu != yerel_oyuncu_kayit_yolu)
        return nullptr;
    return dunya;
}

// Turns a profile value into a clean list: entries that are not strings are skipped, blanks at
// both ends are cut, and empty or repeated texts are dropped while the first-seen order stays. For
// example [" a ", "a", 5, "", "b"] gives ["a", "b"]. A value that is not an array gives an empty
// list.
std::vector<std::string> HaritaEkrani::_benzersiz_string_dizisi_al(const motor::Variant& deger)
{
    std::vector<std::string> sonuc;
    if (!deger.is_array())
        return sonuc;
    for (const motor::Variant& v : deger.as_array()) {
        if (!v.is_string())
            continue;
        std::string_view metin = v.as_string_view();
        const auto bosluk = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
        while (!metin.empty() && bosluk(metin.front()))
            metin.remove_prefix(1);
        while (!metin.empty() && bosluk(metin.back()))
            metin.remove_suffix(1);
        if (!metin.empty() && std::find(sonuc.begin(), sonuc.end(), metin) == sonuc.end())
            sonuc.emplace_back(metin);
    }
    return sonuc;
}

// ---- The profile file ----

motor::Dictionary HaritaEkrani::_yerel_profili_sozluk_olarak_al()
{
    // Any outcome other than a complete read gives an empty dictionary, so callers cannot tell a
    // missing profile from an unreadable one; the check in _yerel_profili_sozlukten_kaydet is what
    // makes that difference.
    profil_dosyasi::Okuma okuma = profil_dosyasi::oku(yerel_oyuncu_kayit_yolu);
    return okuma.durum == profil_dosyasi::OkumaDurumu::tamam ? okuma.belge : motor::Dictionary();
}

bool HaritaEkrani::_yerel_profili_sozlukten_kaydet(const motor::Dictionary& belge)
{
    // The file is read again before writing to learn its state: damaged or unopenable refuses the
    // save, a good read hands its old content on to the replacement, and any other state writes
    // with no old content.
    const profil_dosyasi::Okuma mevcut = profil_dosyasi::oku(yerel_oyuncu_kayit_yolu);
    if (mevcut.durum == profil_dosyasi::OkumaDurumu::bozuk || mevcut.durum == profil_dosyasi::OkumaDurumu::acilamadi) {
        // The profile store recovers such a file from its backup; the map never writes over it.
        motor::console_error("Harita profili kaydedilemedi: \"" + yerel_oyuncu_kayit_yolu +
                             "\" okunamayan bir kayıt, üzerine yazılmadı.");
        return false;
    }
    const std::string metin = motor::json::write(belge, motor::json::Indent::Tab);
    const bool eski_var = mevcut.durum == profil_dosyasi::OkumaDurumu::tamam;
    if (!profil_dosyasi::belgeyi_yerine_yaz(yerel_oyuncu_kayit_yolu, metin, eski_var ? &mevcut.icerik : nullptr)) {
        motor::console_error("Harita profili kaydedilemedi: \"" + yerel_oyuncu_kayit_yolu + "\" yazılamadı.");
        return false;
    }
    return true;
}

void HaritaEkrani::_harita_profilini_yukle()
{
    // With a world, its state is merged into the profile and saved first. The profile is then read
    // again below, so the fields come from what the file really holds, even if that save failed.
    if (DenemeDunyasi* dunya = _deneme_dunyasi_al()) {
        dunya->guncelle();
        _yerel_profili_sozlukten_kaydet(dunya->harita_profilini_esitle(_yerel_profili_sozluk_olarak_al()));
    }
    const motor::Dictionary profil = _yerel_profili_sozluk_olarak_al();
    // A missing or non-text race leaves the field's initial value in place.
    if (const motor::Variant* irk = profil.find("aktif_oyuncu_irki"); irk && irk->is_string())
        aktif_oyuncu_irki = irk->as_string();
    oyuncunun_bulundugu_kale_id = profil.get_string("oyuncunun_bulundugu_kale_id");
    oyuncunun_katildigi_kale_savaslari = _benzersiz_string_dizisi_al(profil.get("oyuncunun_katildigi_kale_savaslari"));
    if (const motor::Variant* t = profil.find("kale_turnuvalari"); t && t->is_dictionary())
        kale_turnuvalari = t->as_dictionary().duplicate(true);

    // An empty castle id, or one the model does not know, falls back to the first main castle of
    // the race and is saved at once. This must come after the war list and the tournaments are
    // loaded: the save writes all three fields and would otherwise replace the stored ones with
    // empty values.
    if (oyuncunun_bulundugu_kale_id.empty() || !model.kale_al(oyuncunun_bulundugu_kale_id)) {
        oyuncunun_bulundugu_kale_id = _irkin_ilk_ana_kalesini_al(aktif_oyuncu_irki);
        _harita_oyuncu_durumunu_kaydet();
    }

    if (const motor::Variant* s = profil.find("harita_kale_sahiplikleri"); s && s->is_dictionary()) {
        for (const auto& [kimlik, kayit_degeri] : s->as_dictionary()) {
            if (!kayit_degeri.is_dictionary())
                continue;
            const motor::Dictionary k = kayit_degeri.as_dictionary();
            const std::string sahip = k.get_string("sahip", "osmanli");
            // An entry without an owner counts as "osmanli"; an owner the map does not know is
            // skipped, and the castle keeps the one it has in the model.
            if (harita::bilinen_sahip_mi(sahip))
                _kale_sahibini_degistir(kimlik.as_string(), sahip, kayit::tam(k, "bonus_bitis_unix"));
        }
    }
}

void HaritaEkrani::_harita_oyuncu_durumunu_kaydet()
{
    // Starts from the whole stored profile and replaces three keys, so everything else in it
    // survives the save.
    motor::Dictionary profil = _yerel_profili_sozluk_olarak_al();
    profil.set("oyuncunun_bulundugu_kale_id", oyuncunun_bulundugu_kale_id);
    motor::Array katildigi;
    for (const std::string& k : oyuncunun_katildigi_kale_savaslari)
        katildigi.push_back(k);
    profil.set("oyuncunun_katildigi_kale_savaslari", katildigi);
    profil.set("kale_turnuvalari", kale_turnuvalari.duplicate(true));
    _yerel_profili_sozlukten_kaydet(profil);
}

void HaritaEkrani::_haritadan_ana_menuye_don()
{
    _harita_oyuncu_durumunu_kaydet();
    motor::SceneTree* agac = tree();
    if (!agac)
        return;
    // Set before the scene change, so the mark is already on the tree when the next scene starts.
    agac->set_meta(INTROYU_ATLA, true);
    if (!agac->change_scene(std::string(SAVAS_SAHNESI)))
        motor::console_error("Savaş sahnesi açılamadı: haritada kalındı.");
}

// ---- Owners ----

void HaritaEkrani::_kale_sahibini_degistir(std::string_view id, std::string_view sahip, std::int64_t bonus_bitis)
{
    if (model.sahibini_degistir(id, sahip, bonus_bitis) == HaritaModeli::SahipDegisimi::degisti)
        queue_redraw();
}

std::int64_t HaritaEkrani::_kale_bonusu_kalan_saniye_al(std::string_view id) const
{
    return model.bonus_kalan(id, DenemeDunyasiServisi::simdi());
}

// ---- Input ----

bool HaritaEkrani::_harita_yakinlastirma_girdisi(motor::InputEvent& olay)
{
    // The two results are independent: an event can belong to the gesture without changing the
    // zoom. The scale is set before the panels are placed, because their placement converts screen
    // corners through it.
    const HaritaYakinlastirma::Sonuc sonuc = yakinlastirma.girdi(olay);
    if (sonuc.zoom_degisti) {
        set_scale({yakinlastirma.zoom, yakinlastirma.zoom});
        _bilgi_panellerini_konumlandir();
        _kale_turnuva_katmanini_yerlestir();
    }
    if (sonuc.kullanildi)
        olay.accept();
    return sonuc.kullanildi;
}

void HaritaEkrani::_harita_girdisi(motor::InputEvent& olay)
{
    if (_harita_yakinlastirma_girdisi(olay))
        return;
    const bool tiklama = (olay.kind == motor::InputKind::MouseButton && olay.button == motor::MouseButton::Left &&
                          olay.pressed) ||
                         (olay.kind == motor::InputKind::Touch && olay.pressed);
    // The open tournament table covers the map: taps go to its buttons only.
    if (!tiklama || kale_turnuva_katmani)
        return;
    // Panel rectangles, the back button's area, castles and boss areas are all compared in map
    // units, so the screen point is converted once here.
    const motor::Vec2 nokta = to_local(olay.position);
    // The control under the point answers it.
    const auto icinde = [&nokta](const motor::Weak<motor::Control>& panel) {
        const motor::Control* p = panel.get();
        return p && p->is_visible() && p->rect().has_point(nokta);
    };
    // Returns without accepting the event, so it still reaches the panel or button, and a tap
    // there does not select a castle lying beneath.
    if (icinde(kale_bilgi_paneli) || icinde(boss_bilgi_paneli) || GERI_BUTONU_ALANI.has_point(nokta))
        return;
    // Boss areas are tested before castles, so they win where both would match. Each branch closes
    // the other kind of panel, and a tap on empty ground closes both.
    if (std::optional<BossAlani> alan = _boss_diyari_fare_ile_al(nokta)) {
        _kale_bilgi_panelini_kapat();
        _boss_diyari_panelini_ac(*alan);
        return;
    }
    const HaritaKalesi* kale = _kale_bilgisini_fare_ile_al(nokta);
    if (!kale) {
        _kale_bilgi_panelini_kapat();
        _boss_diyari_panelini_kapat();
        return;
    }
    _boss_diyari_panelini_kapat();
    // A copy: opening the panel may change the castle table it points into.
    const HaritaKalesi secilen = *kale;
    _kale_bilgi_panelini_ac(secilen);
}

// ---- Floating panels ----

motor::Rect2 HaritaEkrani::_gorunur_alan() const
{
    // The screen corners are taken back through the map's scale. At zoom 2 around the pivot (800,
    // 450), the screen's top left corner becomes 800 - 800/2 = 400 and 450 - 450/2 = 225 in map
    // units.
    const motor::Vec2 ust_sol = to_local({0.0, 0.0});
    const motor::Vec2 alt_sag = to_local({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    return {ust_sol, alt_sag - ust_sol};
}

// The parent takes ownership of the panel; the returned pointer is only for filling it and for a
// weak reference.
motor::Panel* HaritaEkrani::_yuzen_panel_olustur(const std::string& ad, motor::Vec2 boyut, motor::Color renk,
                                                  const motor::Rect2& hedef)
{
    auto panel = std::make_unique<motor::Panel>(ad);
    panel->set_layout_direction(motor::LayoutDirection::LTR);
    panel->set_size(boyut);
    panel->set_style(motor::StyleBox::flat(renk, 10.0, 0.0).with_border(1.0, {0.35f, 0.32f, 0.28f, 0.9f}));
    panel->set_z_index(PANEL_KATMANI);
    panel->set_meta(HEDEF_ALANI, alan_sozlugu(hedef));
    panel->set_position(_bilgi_paneli_konumu_al(hedef, boyut, _gorunur_alan()));
    return Dil::kontrol_ekle(this, std::move(panel));
}

void HaritaEkrani::_bilgi_panellerini_konumlandir()
{
    const motor::Rect2 gorunur = _gorunur_alan();
    // A closed panel gives null here, and one without a stored target stays where it is.
    for (motor::Weak<motor::Control>* panel : {&kale_bilgi_paneli, &boss_bilgi_paneli}) {
        motor::Control* p = panel->get();
        if (!p || !p->has_meta(HEDEF_ALANI))
            continue;
        const motor::Rect2 hedef = sozlukten_alan(p->get_meta(HEDEF_ALANI).as_dictionary());
        p->set_position(_bilgi_paneli_konumu_al(hedef, p->size(), gorunur));
    }
}

void HaritaEkrani::_paneli_kaldir(motor::Weak<motor::Control>& panel)
{
    if (motor::Control* p = panel.get()) {
        // Out of sight and out of the way at once; freed after the frame, since its own button may be
        // running this.
        p->hide();
        // The node lives on until the end of the frame, so it gives up its name for a new panel of
        // the same name opened meanwhile. The object id keeps the names of several closing panels
        // apart.
        p->set_name("KAPANAN_PANEL_" + std::to_string(p->object_id()));
        p->queue_free();
    }
    // Taps and placement stop seeing the panel at once, although it has not been freed yet.
    panel.reset();
}

// Also clears the selection, which is drawn on the map itself and so needs a redraw. Calling it
// with no panel open does no harm.
void HaritaEkrani::_kale_bilgi_panelini_kapat()
{
    _paneli_kaldir(kale_bilgi_paneli);
    deneme_panel_metni.reset();
    deneme_kayit_butonu.reset();
    secili_kale_id.clear();
    queue_redraw();
}

void HaritaEkrani::_boss_diyari_panelini_kapat()
{
    _paneli_kaldir(boss_bilgi_paneli);
}

void HaritaEkrani::_process(double sure)
{
    // Goes through the virtual step, so a derived map changes the frame's work there.
    _kare_adimi(sure);
}

void HaritaEkrani::draw(motor::Canvas& tuval)
{
    harita_ciz(tuval, model, secili_kale_id, resimler_);
}

} // namespace oyun
