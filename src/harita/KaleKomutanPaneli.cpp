// The commander assignment panel: built once from the front, choices applied through the campaign rules and
// undone when the world cannot be saved, controls enabled only for the commander while preparation runs.
#include "harita/KaleKomutanPaneli.hpp"

#include "dunya/DenemeDunyasi.hpp"
#include "harita/KomutanVeTekrarModelleri.hpp"
#include "yerellestirme/DilArayuzu.hpp"


namespace oyun {

namespace {

// Lets a race's commander assign the members of one castle front, and shows the same rows locked
// to others. kur stores which world, day, castle and race the panel belongs to, then builds a
// control for each row; three vectors with the same index tie a control to its member and its
// entry values. A choice goes to _kaydet, which applies it, saves the world or puts the old front
// back, and then has _secimi_goster set the control from the stored front. _process reads the
// front again on each call to renew the time line and the enabled state.
constexpr double SATIR_YUKSEKLIGI = 52.0;

// Centring wins over the reading direction; otherwise the text follows the language's side. The
// parent owns the label, and the label ignores the mouse so that it does not take clicks or
// scrolling from what lies under it.
motor::Label* etiket_ekle(motor::Control* ebeveyn, const std::string& ad, const std::string& metin, motor::Rect2 alan,
                          int boyut, bool ortala = false)
{
    auto l = std::make_unique<motor::Label>(ad, metin);
    l->set_layout_direction(motor::LayoutDirection::LTR);
    l->set_rect(alan);
    l->set_font_size(boyut);
    l->set_horizontal_alignment(ortala                  ? motor::HorizontalAlignment::Center
                                : Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                        : motor::HorizontalAlignment::Left);
    l->set_mouse_filter(motor::MouseFilter::Ignore);
    return static_cast<motor::Label*>(ebeveyn->add_child(std::move(l)));
}

} // namespace

KaleKomutanPaneli::KaleKomutanPaneli() : motor::Panel("KALE_KOMUTAN_PANELI") {}

KaleKomutanPaneli::~KaleKomutanPaneli() = default;

motor::Dictionary KaleKomutanPaneli::_cephe_al() const
{
    // The world is held weakly and may go before the panel does. An empty front is then returned,
    // so callers can read from it without a test.
    DenemeDunyasi* d = dunya.get();
    if (!d)
        return {};
    return d->servis._sefer_al(gun).get_dictionary("duellolar").get_dictionary(kale_id);
}

void KaleKomutanPaneli::kur(DenemeDunyasi* dunya_dugumu, std::int64_t gun_no, const std::string& kale,
                            const std::string& irk_adi)
{
    // These four must be stored before the first _cephe_al call below, which finds the front
    // through them.
    dunya = motor::Weak<DenemeDunyasi>(dunya_dugumu);
    gun = gun_no;
    kale_id = kale;
    irk = irk_adi;
    set_layout_direction(motor::LayoutDirection::LTR);
    set_rect({160.0, 60.0, 1280.0, 780.0});
    set_style(motor::StyleBox::flat({0.015f, 0.015f, 0.02f, 0.97f}, 12.0, 0.0).with_border(1.5, {0.55f, 0.45f, 0.25f, 1.0f}));

    const motor::Dictionary cephe = _cephe_al();
    const KomutanPaneliGorunumu v = komutan_paneli_gorunumu(cephe, irk, kale_id);
    etiket_ekle(this, "KOMUTAN_BASLIGI", v.baslik, {30.0, 16.0, 1220.0, 40.0}, 28, true)
        ->set_font_color({1.0f, 0.76f, 0.3f, 1.0f});
    zaman = etiket_ekle(this, "KOMUTAN_ZAMANI", "", {30.0, 62.0, 1220.0, 30.0}, 19, true);

    auto kaydirma = std::make_unique<motor::ScrollContainer>("KOMUTAN_LISTESI");
    kaydirma->set_rect({25.0, 100.0, 1230.0, 565.0});
    auto icerik = std::make_unique<motor::Control>("KOMUTAN_SATIRLARI");
    icerik->set_mouse_filter(motor::MouseFilter::Pass);
    // One slot more than there are rows, because the information line takes the first. With 20
    // rows the content is 21 * 52 = 1092 high and scrolls in the 565-high window; row 0 starts at
    // 52 and row 19 at 1040.
    icerik->set_custom_minimum_size({1200.0, SATIR_YUKSEKLIGI * static_cast<double>(v.satirlar.size() + 1)});
    motor::Control* liste = static_cast<motor::Control*>(kaydirma->add_child(std::move(icerik)));
    add_child(std::move(kaydirma));

    etiket_ekle(liste, "KOMUTAN_BILGISI", v.bilgi, {10.0, 8.0, 1180.0, 36.0}, 20);
    // Looks at the commander alone. The _process call at the end of kur replaces this first state
    // with one that also takes the time into account.
    const bool acik = cephe.get_dictionary("komutanlar").get_string(irk) == DenemeDunyasiServisi::YEREL_OYUNCU;
    for (std::size_t i = 0; i < v.satirlar.size(); ++i) {
        const KomutanSatiri& s = v.satirlar[i];
        const double y = SATIR_YUKSEKLIGI * static_cast<double>(i + 1);
        etiket_ekle(liste, "KOMUTAN_SATIRI_" + std::to_string(i), s.ad_yazisi, {10.0, y + 8.0, 700.0, 36.0}, 19);
        const std::string oyuncu = s.oyuncu;
        motor::Control* kontrol = nullptr;
        // Stays empty for a check box but is still appended below, so that the index of a row
        // means the same in the three vectors.
        std::vector<std::string> degerler;
        if (s.ek_tur) {
            auto secim = std::make_unique<motor::CheckBox>("EK_TUR_SECIMI_" + std::to_string(i),
                                                           Dil::cevir("Ek turdaki 3 kişiden biri"));
            secim->set_pressed_no_signal(s.secili);
            motor::CheckBox* ham = secim.get();
            // The new state of the box is not passed on: the rule gets the member with an empty
            // opponent, and the box is then set from the stored result.
            secim->toggled.connect(this, [this, oyuncu, ham](bool) { _kaydet(oyuncu, "", ham); });
            kontrol = secim.release();
        } else {
            auto secim = std::make_unique<motor::OptionButton>("RAKIP_SECIMI_" + std::to_string(i));
            for (const auto& [yazi, deger] : s.secenekler) {
                secim->add_item(yazi);
                degerler.push_back(deger);
            }
            secim->select(s.secili_sira);
            motor::OptionButton* ham = secim.get();
            const std::size_t satir = i;
            secim->item_selected.connect(this, [this, oyuncu, ham, satir](int sira) {
                // The values are read through the row index at the time of the choice, since the
                // local list is moved into the member further down. A position outside the list,
                // such as -1, is ignored.
                const std::vector<std::string>& d = kontrol_degerleri[satir];
                if (sira >= 0 && static_cast<std::size_t>(sira) < d.size())
                    _kaydet(oyuncu, d[static_cast<std::size_t>(sira)], ham);
            });
            kontrol = secim.release();
        }
        kontrol->set_rect({740.0, y + 4.0, 440.0, 44.0});
        static_cast<motor::Button*>(kontrol)->set_disabled(!acik);
        static_cast<motor::Button*>(kontrol)->set_font_size(18);
        // Takes back the ownership given up by release above. From here the list owns the control,
        // and the panel's vector and the handlers just refer to it.
        liste->add_child(std::unique_ptr<motor::Control>(kontrol));
        kontroller.emplace_back(kontrol);
        kontrol_oyunculari.push_back(oyuncu);
        kontrol_degerleri.push_back(std::move(degerler));
    }

    durum = etiket_ekle(this, "KOMUTAN_DURUMU",
                        Dil::cevir("Her oyuncu tek cepheye atanır. Eksik seçimleri sistem tamamlar. Seçilmeyen "
                                   "kayıtlılar da ödül alır."),
                        {30.0, 672.0, 1220.0, 30.0}, 17, true);
    if (motor::Label* d = durum.get())
        Dil::metni_sigdir(d, 17, 1220.0);
    auto geri = std::make_unique<motor::Button>("KOMUTAN_HARITAYA_DON", Dil::cevir("HARİTAYA DÖN"));
    geri->set_layout_direction(motor::LayoutDirection::LTR);
    geri->set_rect({465.0, 712.0, 350.0, 50.0});
    geri->set_font_size(18);
    geri->pressed.connect(this, [this] {
        // Pressed from inside the panel: it goes at the end of the frame.
        hide();
        queue_free();
    });
    add_child(std::move(geri));
    set_process(true);
    // Run once by hand so that the time text and the locks are right before the first frame.
    _process(0.0);
}

void KaleKomutanPaneli::_kaydet(const std::string& oyuncu, const std::string& rakip, motor::Control* kontrol)
{
    DenemeDunyasi* d = dunya.get();
    if (!d)
        return;
    const motor::Dictionary cephe = _cephe_al();
    // A deep copy, taken before the rule may change the front. If the save fails this copy is
    // written back, so memory does not keep an assignment that the saved world lacks.
    const motor::Dictionary yedek = cephe.duplicate(true);
    std::string mesaj = KaleDuelloServisi::atama_yap(d->servis, gun, kale_id, DenemeDunyasiServisi::YEREL_OYUNCU,
                                                     oyuncu, rakip, DenemeDunyasiServisi::simdi());
    if (!d->kaydet()) {
        d->servis._sefer_al(gun).get_dictionary("duellolar").set(kale_id, yedek);
        mesaj = Dil::cevir("Kayıt başarısız; değişiklik geri alındı.");
    }
    if (motor::Label* l = durum.get())
        l->set_text(Dil::bicimli_cevir(mesaj));
    // Runs after success, refusal and a failed save alike, because the control already shows the
    // player's choice, which may not be the stored one.
    _secimi_goster(oyuncu, kontrol);
}

void KaleKomutanPaneli::_secimi_goster(const std::string& oyuncu, motor::Control* kontrol)
{
    // The control shows what is stored, so a refused choice snaps back; no change signal is raised.
    const motor::Dictionary simdiki = _cephe_al();
    if (auto* secim = dynamic_cast<motor::CheckBox*>(kontrol)) {
        secim->set_pressed_no_signal(ek_secimde_mi(simdiki, irk, oyuncu));
    } else if (auto* liste = dynamic_cast<motor::OptionButton*>(kontrol)) {
        // The control's position gives its list of entry values. The option texts are left blank
        // in the pairs, because just the index to select is needed here.
        for (std::size_t k = 0; k < kontroller.size(); ++k) {
            if (kontroller[k].get() != kontrol)
                continue;
            std::vector<std::pair<std::string, std::string>> secenekler;
            for (const std::string& deger : kontrol_degerleri[k])
                secenekler.emplace_back(std::string(), deger);
            liste->select(atama_sirasi(simdiki, irk, oyuncu, secenekler));
        }
    }
}

void KaleKomutanPaneli::_process(double)
{
    const motor::Dictionary cephe = _cephe_al();
    const std::int64_t simdi = DenemeDunyasiServisi::simdi();
    if (motor::Label* z = zaman.get())
        z->set_text(komutan_zaman_yazisi(cephe, simdi));
    const bool acik = komutan_kontrolleri_acik(cephe, irk, simdi);
    // A control that is gone gives a null pointer, the cast of null stays null, and the row is
    // skipped.
    for (const motor::Weak<motor::Control>& w : kontroller)
        if (auto* b = dynamic_cast<motor::Button*>(w.get()))
            b->set_disabled(!acik);
}

} // namespace oyun
