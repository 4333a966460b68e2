// The map's panels and castle actions: the castle info panel, the campaign panel and its text, the war report,
// the boss-land panel, the ready-match bar, the countdown line and the once-a-second world refresh.
#include "harita/HaritaEkrani.hpp"

#include "dunya/DenemeDunyasi.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "harita/KaleKomutanPaneli.hpp"
#include "harita/KalePaneliGorunumleri.hpp"
#include "harita/KaleTekrarPaneli.hpp"
#include "motor/console.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

using S = DenemeDunyasiServisi;

// Builds the panels that float over the map and carries out what their buttons ask for. With a
// deneme world loaded, castles that are not start castles get the campaign panel; otherwise the
// plain info panel opens. Both pass through _secili_kale_paneli_ac, which sets the shared state:
// secili_kale_id and kale_bilgi_paneli. A castle button keeps the castle's id and looks it up in
// the model when pressed, and its action ends in _oyuncuyu_kale_savasina_kaydet. The campaign text
// is rewritten in place by _deneme_kale_metnini_yenile, which both _kare_adimi and
// _deneme_haritayi_yenile call.
const motor::Color BILGI_PANELI_RENGI{0.0f, 0.0f, 0.0f, 0.82f};
const motor::Color SEFER_PANELI_RENGI{0.025f, 0.025f, 0.035f, 0.97f};
const motor::Color ALTIN{1.0f, 0.76f, 0.3f, 1.0f};
constexpr motor::Vec2 BILGI_PANELI_BOYUTU{430.0, 510.0};
constexpr motor::Vec2 SEFER_PANELI_BOYUTU{560.0, 650.0};
constexpr motor::Vec2 BOSS_PANELI_BOYUTU{430.0, 330.0};
constexpr motor::Rect2 RAPOR_ALANI{180.0, 80.0, 1240.0, 740.0};

// The box a campaign panel keeps clear of: 60 x 52 around the castle's cell.
motor::Rect2 sefer_hedefi(const HaritaKalesi& kale)
{
    return {harita::hucre_pozisyonu(kale.x, kale.y) - motor::Vec2(30.0, 26.0), {60.0, 52.0}};
}

// A start castle answers clicks over its whole race corner, so the panel has to keep clear of that
// full area. For other castles the offset is half the box: a cell centre at (500, 300) gives a box
// from (470, 274) to (530, 326).
motor::Rect2 bilgi_hedefi(const HaritaKalesi& kale)
{
    if (kale.baslangic)
        return HaritaModeli::ana_kale_tiklama_alani(kale);
    return {harita::hucre_merkezi(kale.x, kale.y) - motor::Vec2(30.0, 26.0), {60.0, 52.0}};
}

// A scrolling area holding one wrapped label.
motor::Label* kaydirmali_metin(motor::Control* ebeveyn, const std::string& ad, motor::Rect2 alan, int boyut,
                               motor::Vec2 en_az)
{
    auto kaydirma = std::make_unique<motor::ScrollContainer>(ad + "_KAYDIRMA");
    kaydirma->set_rect(alan);
    kaydirma->set_bar_width(10.0);
    auto metin = std::make_unique<motor::Label>(ad);
    metin->set_layout_direction(motor::LayoutDirection::LTR);
    metin->set_font_size(boyut);
    metin->set_autowrap(true);
    // The minimum width plus the 14-unit margin must stay below the area's width, or the content
    // becomes wider than its window. The campaign text needs 490 + 14 = 504 of 515, the report
    // 1165 + 14 = 1179 of 1190.
    metin->set_custom_minimum_size(en_az);
    metin->set_size({en_az.x, 0.0});
    metin->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                          : motor::HorizontalAlignment::Left);
    // The bar is drawn over the content: a margin keeps right-aligned lines clear of it.
    auto kenar = std::make_unique<motor::MarginContainer>(ad + "_KENAR");
    kenar->set_margins({0.0, 0.0, 14.0, 0.0});
    // The raw pointer is taken before the owners are moved: the margin container owns the label,
    // the scroll area owns the container and the parent owns the scroll area. The caller gets a
    // view that is valid as long as that chain lives, and must not delete it.
    auto* ham = static_cast<motor::Label*>(kenar->add_child(std::move(metin)));
    kaydirma->add_child(std::move(kenar));
    ebeveyn->add_child(std::move(kaydirma));
    return ham;
}

} // namespace

// ---- Panel pieces ----

motor::Label* HaritaEkrani::_kale_panel_yazisi_ekle(motor::Control* ebeveyn, double y, const std::string& yazi,
                                                    int boyut, motor::Color renk)
{
    // A missing parent gives a null label, which is why callers that restyle the result test it
    // first. The label runs from x 20 to 410, leaving 20 units on both sides of a 430-wide panel;
    // wider panels resize it afterwards.
    if (!ebeveyn)
        return nullptr;
    auto l = std::make_unique<motor::Label>("PANEL_YAZISI", Dil::cevir(yazi));
    l->set_layout_direction(motor::LayoutDirection::LTR);
    l->set_rect({20.0, y, 390.0, 30.0});
    l->set_font_size(boyut);
    l->set_modulate(renk);
    l->set_mouse_filter(motor::MouseFilter::Ignore);
    l->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                      : motor::HorizontalAlignment::Left);
    motor::Label* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(l));
    Dil::metni_sigdir(eklenen, boyut, 390.0);
    return eklenen;
}

// Adds a 350-wide button at x 40, which centres it in a 430-wide panel. The parent owns the
// button; the returned pointer is for later changes of text, place or state and is null without a
// parent.
motor::Button* HaritaEkrani::_kale_panel_butonu_ekle(motor::Control* ebeveyn, double y, const std::string& yazi,
                                                     std::function<void()> islem, bool pasif)
{
    if (!ebeveyn)
        return nullptr;
    auto b = std::make_unique<motor::Button>("PANEL_BUTONU", Dil::cevir(yazi));
    b->set_layout_direction(motor::LayoutDirection::LTR);
    b->set_rect({40.0, y, 350.0, 50.0});
    b->set_font_size(18);
    b->set_disabled(pasif);
    // A button built disabled gets no handler at all. Enabling it later is therefore not enough:
    // _deneme_kale_metnini_yenile checks the connection count and connects the press itself.
    if (!pasif && islem)
        b->pressed.connect(std::move(islem));
    motor::Button* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(b));
    // The text is fitted to 334 of the button's 350 units, which leaves 8 on either side.
    Dil::metni_sigdir(eklenen, 18, 334.0);
    return eklenen;
}

// ---- The castle info panel ----

std::pair<const HaritaKalesi*, motor::Panel*> HaritaEkrani::_secili_kale_paneli_ac(
    const std::string& id, const std::string& ad, motor::Vec2 boyut, motor::Color renk,
    motor::Rect2 (*hedef)(const HaritaKalesi&))
{
    // The earlier panel goes before the lookup, so an unknown id ends with no castle panel open
    // and a pair of nulls. Callers test the castle pointer and may then use the panel without a
    // test of its own.
    _kale_bilgi_panelini_kapat();
    const HaritaKalesi* kale = model.kale_al(id);
    if (!kale)
        return {nullptr, nullptr};
    secili_kale_id = kale->id;
    queue_redraw();
    // The box to keep clear of is worked out from the model's castle, not from the record the
    // caller passed in. The function pointer lets the info and campaign panels choose different
    // boxes.
    motor::Panel* panel = _yuzen_panel_olustur(ad, boyut, renk, hedef(*kale));
    kale_bilgi_paneli = panel;
    return {kale, panel};
}

void HaritaEkrani::_kale_bilgi_panelini_ac(const HaritaKalesi& kale_kaydi)
{
    // Start castles stay on the info panel even with a world, since they cannot be conquered and
    // have no campaign to show.
    if (_deneme_dunyasi_al() && !kale_kaydi.baslangic) {
        _deneme_kale_paneli(kale_kaydi);
        return;
    }
    const auto [kale, panel] = _secili_kale_paneli_ac(kale_kaydi.id, "KALE_BILGI_PANELI", BILGI_PANELI_BOYUTU,
                                                      BILGI_PANELI_RENGI, bilgi_hedefi);
    if (!kale)
        return;

    // The view function gets its inputs as plain values, so the road check, the remaining bonus
    // and the tournament state are worked out here, once, when the panel opens. The rows do not
    // change while the panel stays open.
    const BilgiPaneliGorunumu v = bilgi_paneli_gorunumu(
        {kale, aktif_oyuncu_irki, oyuncunun_bulundugu_kale_id, _kale_bonusu_kalan_saniye_al(kale->id),
         _kaleye_saldirilabilir_mi(kale->id, aktif_oyuncu_irki), _kale_turnuva_durum_yazisi_al(kale->id)});
    auto serit = std::make_unique<motor::ColorRect>("KALE_SERIDI", v.serit);
    serit->set_rect({0.0, 0.0, 9.0, BILGI_PANELI_BOYUTU.y});
    serit->set_mouse_filter(motor::MouseFilter::Ignore);
    panel->add_child(std::move(serit));
    // The view gives nine rows, or eight for a start castle. The ninth starts at 18 + 8 * 34 = 290
    // and ends at 320, above the first button at 336. The three buttons start at 336, 390 and 444,
    // and the last ends at 494 inside the 510-high panel. Another row or button needs these
    // numbers changed.
    double y = 18.0;
    for (const PanelSatiri& s : v.satirlar) {
        _kale_panel_yazisi_ekle(panel, y, s.metin, s.boyut, s.renk);
        y += 34.0;
    }
    // The handlers outlive this call, so they capture a copy of the id and not the castle pointer.
    // Pressing looks the castle up again, does nothing if it is gone, and hands the action its own
    // copy, which a refresh of the model during the action cannot alter.
    const std::string id = kale->id;
    y = 336.0;
    for (const BilgiPaneliGorunumu::Buton& b : v.butonlar) {
        std::function<void()> islem;
        switch (b.islem) {
        case BilgiPaneliGorunumu::Islem::savun:
            islem = [this, id] {
                if (const HaritaKalesi* k = model.kale_al(id))
                    _kale_savun_butonu_basildi(HaritaKalesi(*k));
            };
            break;
        case BilgiPaneliGorunumu::Islem::saldir:
            islem = [this, id] {
                if (const HaritaKalesi* k = model.kale_al(id))
                    _kale_saldir_butonu_basildi(HaritaKalesi(*k));
            };
            break;
        case BilgiPaneliGorunumu::Islem::turnuva_tablosu:
            islem = [this, id] { _kale_turnuva_ekranini_ac(id, 0); };
            break;
        case BilgiPaneliGorunumu::Islem::cik:
            islem = [this] { _kale_bilgi_panelini_kapat(); };
            break;
        }
        _kale_panel_butonu_ekle(panel, y, b.metin, std::move(islem), b.pasif);
        y += 54.0;
    }
}

// Defending asks for no road, unlike attacking: the action goes straight to the common path.
void HaritaEkrani::_kale_savun_butonu_basildi(const HaritaKalesi& kale)
{
    _oyuncuyu_kale_savasina_kaydet(kale);
}

// Repeats the checks that already disabled the button, because owners and roads are judged again
// at the moment of the press. The start castle test comes first so that it gives its own message;
// both refusals end here without touching the world.
void HaritaEkrani::_kale_saldir_butonu_basildi(const HaritaKalesi& kale)
{
    if (kale.baslangic) {
        motor::console_line("Irk ana kalesine saldırılamaz: " + kale.id);
        return;
    }
    if (!_kaleye_saldirilabilir_mi(kale.id, aktif_oyuncu_irki)) {
        motor::console_line("Bu kaleye giden ayak izi yolu yok: " + kale.id);
        return;
    }
    _oyuncuyu_kale_savasina_kaydet(kale);
}

// ---- The castle action ----

void HaritaEkrani::_oyuncuyu_kale_savasina_kaydet(const HaritaKalesi& kale)
{
    // The steps below form a ladder: the first one that applies returns, so registration is
    // reached only when no preparation, raid or own match claims the press. The time is read once,
    // so that the steps judge the same instant even if the press falls on a closing time.
    DenemeDunyasi* dunya = _deneme_dunyasi_al();
    if (!dunya) {
        _kale_savasina_katil(kale);
        return;
    }
    S& s = dunya->servis;
    const std::int64_t simdi = S::simdi();
    const std::int64_t bugun = S::gun_no(simdi);
    motor::Dictionary sefer = s._sefer_al(bugun);
    // 1. Commander preparation: the provisional fronts are brought up to date first.
    if (simdi < S::kayit_kapanis(bugun) &&
        sefer.get_dictionary("kayitlar").get_array(kale.id).has(std::string_view(S::YEREL_OYUNCU)))
        KaleDuelloServisi::taslak_hazirla(s, bugun, simdi);
    // The front is fetched from the service again because the draft step may just have written it.
    // A player who is not registered here, or a press after closing, skips that step, but a front
    // that already exists is still read and can open the panel.
    const motor::Dictionary cephe = s._sefer_al(bugun).get_dictionary("duellolar").get_dictionary(kale.id);
    const std::string faz = cephe.get_string("faz");
    // The suffix test accepts both the first preparation and the extra turn's "ek_hazirlik". The
    // panel opens for players who are not the commander too; it disables its own controls for
    // them.
    if (!cephe.empty() && (faz == "taslak" || faz.ends_with("hazirlik"))) {
        auto panel = std::make_unique<KaleKomutanPaneli>();
        panel->set_z_index(KOMUTAN_KATMANI);
        KaleKomutanPaneli* eklenen = static_cast<KaleKomutanPaneli*>(add_child(std::move(panel)));
        eklenen->kur(dunya, bugun, kale.id, aktif_oyuncu_irki);
        return;
    }
    // 2. Raid defence, 3. the player's own duel: the world node takes over or refuses.
    if (!AylikBaskinServisi::aktif_baskin(s, kale.id, simdi).empty()) {
        dunya->aylik_baskina_gir(kale.id, aktif_oyuncu_irki);
        return;
    }
    if (!dunya->oyuncu_kale_maci(kale.id).empty()) {
        dunya->kale_macina_gir(kale.id);
        return;
    }
    // 4. Registration: the answer stays on the panel until the next action.
    dunya->guncelle();
    // The answer has to be stored before the panel is rebuilt, because the rebuild reads it into
    // the text. The world is brought up to date before the registration and saved after it, so the
    // saved record includes the new entry.
    deneme_kayit_bildirimi = s.kaleye_kaydet(kale.id, motor::Dictionary{{"irk", aktif_oyuncu_irki}}, simdi);
    dunya->kaydet();
    _deneme_kale_paneli(kale);
}

// ---- The campaign panel ----

void HaritaEkrani::_deneme_kale_paneli(const HaritaKalesi& kale_kaydi)
{
    const auto [kale, panel] = _secili_kale_paneli_ac(kale_kaydi.id, "KALE_SEFER_PANELI", SEFER_PANELI_BOYUTU,
                                                      SEFER_PANELI_RENGI, sefer_hedefi);
    if (!kale)
        return;
    // The helper has already fitted the title to 390 units; this widens only the box, to 520 of
    // the panel's 560.
    if (motor::Label* baslik = _kale_panel_yazisi_ekle(panel, 12.0, Dil::cevir("KALE SEFERİ · ") + kale->excel, 28, ALTIN))
        baslik->set_size({520.0, 34.0});
    // The label and the button are kept in members so that the refresh can change them without
    // building the panel again.
    deneme_panel_metni = kaydirmali_metin(panel, "KALE_SEFER_METNI", {20.0, 50.0, 515.0, 435.0}, 19, {490.0, 430.0});
    const std::string id = kale->id;
    deneme_kayit_butonu = _kale_panel_butonu_ekle(panel, 490.0, "KAYDET · BU KALEYE KATIL", [this, id] {
        if (const HaritaKalesi* k = model.kale_al(id))
            _oyuncuyu_kale_savasina_kaydet(HaritaKalesi(*k));
    });
    _kale_panel_butonu_ekle(panel, 544.0, "SON SAVAŞ RAPORU", [this, id] { _deneme_savas_raporu_ac(id); });
    _kale_panel_butonu_ekle(panel, 598.0, "ÇIK", [this] { _kale_bilgi_panelini_kapat(); });
    // Fills the empty text and gives the button its real label and state. It must come last, since
    // it needs the selected id and the label handle, and it leaves the button alone when its
    // handle is empty.
    _deneme_kale_metnini_yenile();
}

// Works out the whole campaign view again from the world and writes it into the open panel. It
// returns quietly without a world, a label or a selected castle, so the timed callers may call it
// at any moment. The button has its own test because the text can be updated without it.
void HaritaEkrani::_deneme_kale_metnini_yenile()
{
    DenemeDunyasi* dunya = _deneme_dunyasi_al();
    motor::Label* metin = deneme_panel_metni.get();
    if (!dunya || !metin || secili_kale_id.empty())
        return;
    const std::int64_t simdi = S::simdi();
    const KampanyaGorunumu v = kampanya_gorunumu(dunya->servis, secili_kale_id, aktif_oyuncu_irki, simdi,
                                                 deneme_kayit_bildirimi, dunya->oyuncu_kale_maci(secili_kale_id));
    metin->set_text(Dil::sistem_metni_cevir(v.metin));
    if (motor::Button* buton = deneme_kayit_butonu.get()) {
        buton->set_text(v.buton);
        Dil::metni_sigdir(buton, 18, 334.0);
        // The press is connected once, when the panel is built; a button built disabled gets it now.
        if (!v.buton_pasif && buton->pressed.connection_count() == 0) {
            const std::string id = secili_kale_id;
            buton->pressed.connect([this, id] {
                if (const HaritaKalesi* k = model.kale_al(id))
                    _oyuncuyu_kale_savasina_kaydet(HaritaKalesi(*k));
            });
        }
        // Set on each refresh, in both directions: the button may open when registration starts at
        // 16.00 and close again at 17.00 while the same panel stays on screen.
        buton->set_disabled(v.buton_pasif);
    }
}

std::string HaritaEkrani::_kale_geri_sayim_metni(std::int64_t simdi)
{
    return kale_geri_sayim_metni(simdi);
}

// ---- The once-a-second steps ----

void HaritaEkrani::_kare_adimi(double sure)
{
    // Frame times add up until a second has passed, then the count restarts from zero and the
    // excess is dropped. Frames of 0.3 s give 0.3, 0.6, 0.9 and 1.2, so the step runs on the
    // fourth. Steps are thus never less than a second apart, and may be slightly more.
    kale_sayac_bekleme += sure;
    if (kale_sayac_bekleme < 1.0)
        return;
    kale_sayac_bekleme = 0.0;
    if (!_deneme_dunyasi_al())
        return;
    // The line is made on the first step that finds a world and reused after that. It shares the
    // ready-match bar's left edge and width and starts at y 78, just below the bar's end at 20 +
    // 55 = 75.
    if (!kale_geri_sayim) {
        auto satir = std::make_unique<motor::Label>("KALE_GERI_SAYIM");
        satir->set_layout_direction(motor::LayoutDirection::LTR);
        satir->set_rect({410.0, 78.0, 780.0, 36.0});
        satir->set_font_size(23);
        satir->set_horizontal_alignment(motor::HorizontalAlignment::Center);
        satir->set_mouse_filter(motor::MouseFilter::Ignore);
        satir->set_outline(3, {0.0f, 0.0f, 0.0f, 0.85f});
        satir->set_z_index(HAZIR_MAC_KATMANI);
        kale_geri_sayim = Dil::kontrol_ekle(this, std::move(satir));
    }
    if (motor::Label* l = kale_geri_sayim.get())
        l->set_text(_kale_geri_sayim_metni(S::simdi()));
    if (deneme_panel_metni && deneme_kayit_butonu && !secili_kale_id.empty())
        _deneme_kale_metnini_yenile();
}

// Copies the world's present state into the map. The world is updated first, so the match, the
// owners and the bonus ends read below belong to the same state.
void HaritaEkrani::_deneme_haritayi_yenile()
{
    DenemeDunyasi* dunya = _deneme_dunyasi_al();
    if (!dunya)
        return;
    dunya->guncelle();
    if (!deneme_mac_bildirimi) {
        auto bar = std::make_unique<motor::Button>("KALE_HAZIR_MAC_BILDIRIMI");
        bar->set_layout_direction(motor::LayoutDirection::LTR);
        bar->set_rect({410.0, 20.0, 780.0, 55.0});
        bar->set_font_size(20);
        bar->set_all_styles(motor::StyleBox::flat({0.45f, 0.08f, 0.05f, 0.95f}, 10.0, 6.0).with_border(2.0, ALTIN));
        bar->set_z_index(HAZIR_MAC_KATMANI);
        // The bar is built once but matches come and go, so the press asks for the world and the
        // match again instead of keeping those known when it was built. If the match has ended in
        // the meantime, nothing happens.
        bar->pressed.connect(this, [this] {
            DenemeDunyasi* d = _deneme_dunyasi_al();
            if (!d)
                return;
            const motor::Dictionary mac = d->oyuncu_kale_maci();
            if (!mac.empty())
                d->kale_macina_gir(mac.get_string("kale_id"));
        });
        deneme_mac_bildirimi = Dil::kontrol_ekle(this, std::move(bar));
    }
    const motor::Dictionary mac = dunya->oyuncu_kale_maci();
    if (motor::Button* bar = deneme_mac_bildirimi.get()) {
        bar->set_visible(!mac.empty());
        if (!mac.empty()) {
            bar->set_text(hazir_mac_yazisi(mac));
            Dil::metni_sigdir(bar, 20, 760.0);
        }
    }

    // Emptied before the copy, otherwise a castle whose ownership record has disappeared would
    // keep its old bonus end. The owner is asked for every castle, while an end is stored just for
    // castles with a dictionary record.
    model.sahiplik_bitisleri.clear();
    const motor::Dictionary sahiplikler = dunya->servis.dunya.get_dictionary("sahiplikler");
    for (HaritaKalesi& k : model.kaleler) {
        k.sahip = dunya->servis.kale_sahibi(k.id);
        if (const motor::Variant* kayit_degeri = sahiplikler.find(k.id); kayit_degeri && kayit_degeri->is_dictionary())
            model.sahiplik_bitisleri[k.id] = kayit::tam(kayit_degeri->as_dictionary(), "bonus_bitis_unix");
    }
    if (deneme_panel_metni && !secili_kale_id.empty())
        _deneme_kale_metnini_yenile();
    queue_redraw();
}

// ---- The war report ----

void HaritaEkrani::_deneme_savas_raporu_ac(const std::string& kale_id)
{
    DenemeDunyasi* dunya = _deneme_dunyasi_al();
    if (!dunya)
        return;
    // Without a world the method has returned by now and the open panel stays. The text is taken
    // before that panel is closed.
    const std::string rapor = KaleDuelloServisi::rapor_metni(dunya->servis, kale_id);
    _kale_bilgi_panelini_kapat();
    auto panel = std::make_unique<motor::Panel>("KALE_SAVAS_RAPORU");
    panel->set_layout_direction(motor::LayoutDirection::LTR);
    panel->set_rect(RAPOR_ALANI);
    panel->set_style(motor::StyleBox::flat(SEFER_PANELI_RENGI, 12.0, 0.0).with_border(1.5, {0.55f, 0.45f, 0.25f, 1.0f}));
    panel->set_z_index(RAPOR_KATMANI);
    motor::Panel* eklenen = Dil::kontrol_ekle(this, std::move(panel));
    // The report takes the same handle as the castle panels, and its back button uses the same
    // close call, so the next castle panel replaces it.
    kale_bilgi_paneli = eklenen;

    // A castle that the model does not know still gets a report, with its id in the title instead
    // of its excel name.
    const HaritaKalesi* kale = model.kale_al(kale_id);
    if (motor::Label* baslik = _kale_panel_yazisi_ekle(
            eklenen, 18.0, Dil::cevir("KALE SAVAŞ RAPORU · ") + (kale ? kale->excel : kale_id), 27, ALTIN)) {
        baslik->set_rect({25.0, 18.0, 1190.0, 38.0});
        baslik->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    }
    motor::Label* metin = kaydirmali_metin(eklenen, "KALE_RAPOR_METNI", {25.0, 70.0, 1190.0, 560.0}, 21, {1165.0, 0.0});
    metin->set_text(Dil::sistem_metni_cevir(rapor));

    if (motor::Button* b = _kale_panel_butonu_ekle(eklenen, 660.0, "HARİTAYA DÖN", [this] { _kale_bilgi_panelini_kapat(); }))
        b->set_position({40.0, 660.0});
    const std::string id = kale_id;
    if (motor::Button* b = _kale_panel_butonu_ekle(eklenen, 660.0, "DİĞER MAÇLARI İZLE · TUR TEKRARI", [this, id] {
            DenemeDunyasi* d = _deneme_dunyasi_al();
            if (!d)
                return;
            const motor::Dictionary seferler = d->servis.dunya.get_dictionary("seferler");
            motor::Array gunler = seferler.keys();
            // The latest day first: day numbers are compared as numbers, not as texts.
            gunler.sort([](const motor::Variant& a, const motor::Variant& b) {
                // Compared as texts, "9" would come before "10" in this descending order; as
                // numbers 10 comes first. A key without leading digits counts as 0 and sorts after
                // the positive days.
                return std::atoll(a.as_string().c_str()) > std::atoll(b.as_string().c_str());
            });
            // The newest day with a front at this castle wins and the search stops there. If no
            // day has one, the press opens nothing.
            for (const motor::Variant& gun : gunler) {
                const motor::Dictionary cephe =
                    seferler.get_dictionary(gun.as_string_view()).get_dictionary("duellolar").get_dictionary(id);
                if (cephe.empty())
                    continue;
                auto tekrar = std::make_unique<KaleTekrarPaneli>();
                tekrar->set_z_index(TEKRAR_KATMANI);
                static_cast<KaleTekrarPaneli*>(add_child(std::move(tekrar)))->kur(cephe.get_array("maclar"));
                return;
            }
        })) {
        // The helper placed this button over the back button and fitted its text to 334 units. It
        // is moved to the right, from 510 to 1200, and the text is fitted again to 690 - 16 = 674.
        b->set_rect({510.0, 660.0, 690.0, 50.0});
        Dil::metni_sigdir(b, 18, 674.0);
    }
}

// ---- The boss land ----

void HaritaEkrani::_boss_diyari_panelini_ac(const BossAlani& alan)
{
    // The boss panel has a handle of its own, so opening it again replaces the earlier boss panel.
    // It is placed against the box of the boss area that was passed in.
    _boss_diyari_panelini_kapat();
    motor::Panel* panel = _yuzen_panel_olustur("BOSS_DIYARI_PANELI", BOSS_PANELI_BOYUTU, BILGI_PANELI_RENGI, alan.kutu);
    boss_bilgi_paneli = panel;
    _kale_panel_yazisi_ekle(panel, 20.0, "BOSSLAR DİYARI", 26, {0.45f, 0.85f, 1.0f, 1.0f});
    _kale_panel_yazisi_ekle(panel, 72.0, "Harita boss savaşlarına giriş noktası", 18);
    _kale_panel_yazisi_ekle(panel, 106.0, "Kızılkan bossları burada seçilecek.", 18);
    _kale_panel_butonu_ekle(panel, 168.0, "BOSSLARI AÇ", [this] { _bosslar_diyari_butonu_basildi(); });
    _kale_panel_butonu_ekle(panel, 224.0, "ÇIK", [this] { _boss_diyari_panelini_kapat(); });
}

void HaritaEkrani::_bosslar_diyari_butonu_basildi()
{
    motor::console_line("Boss diyarı: yerel haritada boss seçimi bu noktadan açılmaz.");
}

} // namespace oyun
