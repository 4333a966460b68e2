// The clan courtyard page: backdrop, the six buildings at their levels with name plates, the clan header,
// the donation points and the courtyard's three buttons.
#include "arayuz/KlanKarargahi.hpp"

#include "gorsel/resim_kirpma.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

namespace oyun {

namespace {

// Builds the clan courtyard once from values read out of the scene, as controls hung directly on
// the page, with only the plate texts nested one level deeper. kur is the entry: it sizes the
// page, lays the backdrop, hands each row of YAPILAR to _yapiyi_kur, then adds the header band,
// its texts and the buttons. Nothing here refreshes a level, name or count afterwards, and kur
// removes no earlier children, so a changed value needs a new page. Missing pictures are replaced
// by plain colours.
const motor::Color AVLU_YEDEK_RENGI{0.16f, 0.13f, 0.1f, 1.0f};
const motor::Color UST_BANT_RENGI{0.03f, 0.025f, 0.02f, 0.82f};
const motor::Color SOGUK_GRI{0.79f, 0.81f, 0.85f, 1.0f};
const motor::Color PLAKA_RENGI{0.06f, 0.05f, 0.04f, 0.9f};
const motor::Color YAPI_YEDEK_RENGI{0.22f, 0.19f, 0.16f, 0.85f};
const motor::Color BUTON_RENGI{0.07f, 0.06f, 0.05f, 0.92f};
const motor::Color BUTON_UZERINDE_RENGI{0.17f, 0.14f, 0.1f, 0.95f};

// The page's gold at a chosen opacity, so borders of different strength share one hue.
motor::Color altin(float opaklik)
{
    return {KlanKarargahi::ALTIN.r, KlanKarargahi::ALTIN.g, KlanKarargahi::ALTIN.b, opaklik};
}

} // namespace

KlanKarargahi::KlanKarargahi() : motor::Control("KLAN_KARARGAHI") {}

// The text is translated in here, so callers can hand over plain Turkish literals. The position is
// relative to `ebeveyn`, which is the page for the header and the plate for a building's name.
motor::Label* KlanKarargahi::_yazi_ekle(motor::Control* ebeveyn, const std::string& ad,
                                        const std::string& yazi, motor::Vec2 konum, motor::Vec2 boyut,
                                        int font, motor::Color renk)
{
    auto etiket = std::make_unique<motor::Label>(ad, Dil::cevir(yazi));
    etiket->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(etiket.get(), konum);
    etiket->set_size(boyut);
    etiket->set_font_size(font);
    etiket->set_font_color(renk);
    etiket->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    etiket->set_vertical_alignment(motor::VerticalAlignment::Center);
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    motor::Label* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(etiket));
    // Fitting runs once text, font size and box are set. It starts from the same `font` as above
    // and takes the box width as its limit.
    Dil::metni_sigdir(eklenen, font, boyut.x);
    return eklenen;
}

motor::Button* KlanKarargahi::_buton_ekle(const std::string& ad, const std::string& yazi, motor::Vec2 konum,
                                          motor::Vec2 boyut, std::function<void()> islem)
{
    // Every state shares the corner radius and border width; only the fill and the strength of the
    // gold border tell them apart.
    auto stil = [](motor::Color arka, float kenar) {
        motor::StyleBox s = motor::StyleBox::flat(arka, 6.0);
        s.with_border(1.0, altin(kenar));
        return s;
    };
    auto buton = std::make_unique<motor::Button>(ad, Dil::cevir(yazi));
    buton->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(buton.get(), konum);
    buton->set_size(boyut);
    buton->set_font_size(17);
    buton->set_font_color(ACIK);
    buton->set_font_hover_color(ACIK);
    buton->set_style(motor::ButtonStyle::Normal, stil(BUTON_RENGI, 0.45f));
    buton->set_style(motor::ButtonStyle::Hover, stil(BUTON_UZERINDE_RENGI, 1.0f));
    buton->set_style(motor::ButtonStyle::Pressed, stil(BUTON_UZERINDE_RENGI, 1.0f));
    // With the centre switched off only the full-strength border is drawn, so focus does not paint
    // over the button's fill.
    motor::StyleBox odak = stil(BUTON_RENGI, 1.0f);
    odak.draw_center = false;
    buton->set_style(motor::ButtonStyle::Focus, odak);
    buton->pressed.connect(std::move(islem));
    motor::Button* eklenen = Dil::kontrol_ekle(this, std::move(buton));
    // The 16 units held back keep the text off the border: the 150 wide back button fits its text
    // into 134.
    Dil::metni_sigdir(eklenen, 17, boyut.x - 16.0);
    return eklenen;
}

// The level picks the picture, so each level needs its own file: "casus" at level 3 loads
// MEDYA/klan/03_casus_kulesi_seviye_3.png.
void KlanKarargahi::_yapiyi_kur(Zarvenik& oyun, const KlanYapisi& yapi)
{
    const int seviye = oyun._klan_yapi_seviyesi_al(std::string(yapi.id));
    const std::string yol =
        std::string(VARLIK_YOLU) + std::string(yapi.gorsel) + "_seviye_" + std::to_string(seviye) + ".png";
    motor::ImagePtr resim = oyun._png_texture_yukle(yol);
    // Cropped before it goes into the box, because the aspect fit works on the picture's bounds
    // and a transparent margin would shrink the building.
    resim = seffaf_kenarlari_kirp(resim);

    // A building whose picture is missing is a plain block in its box, so the plate still has its building.
    std::unique_ptr<motor::Control> dugum;
    if (resim) {
        auto kutu = std::make_unique<motor::TextureRect>(std::string(yapi.id));
        kutu->set_texture(resim);
        kutu->set_stretch_mode(motor::StretchMode::KeepAspectCentered);
        dugum = std::move(kutu);
    } else {
        auto blok = std::make_unique<motor::Panel>(std::string(yapi.id));
        motor::StyleBox s = motor::StyleBox::flat(YAPI_YEDEK_RENGI, 8.0);
        s.with_border(2.0, altin(0.3f));
        blok->set_style(s);
        dugum = std::move(blok);
    }
    // From here on picture and block are treated alike through the base pointer, so both keep the
    // same id, box, tint and pointer behaviour.
    dugum->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(dugum.get(), yapi.konum);
    dugum->set_size(yapi.boyut);
    // The tint multiplies the colours, so pure white comes out as 0.79, 0.81, 0.85: slightly
    // darker and cooler.
    dugum->set_modulate(SOGUK_GRI);
    dugum->set_mouse_filter(motor::MouseFilter::Pass);
    // Keeps the drawn level on the node itself, where it can be read without taking the file name
    // apart.
    dugum->set_meta("gorsel_seviye", seviye);
    Dil::kontrol_ekle(this, std::move(dugum));

    constexpr motor::Vec2 PLAKA{244.0, 32.0};
    auto plaka = std::make_unique<motor::Panel>("PLAKA_" + std::string(yapi.id));
    motor::StyleBox s = motor::StyleBox::flat(PLAKA_RENGI, 5.0, 0.0);
    s.with_border(1.0, altin(0.4f));
    plaka->set_style(s);
    plaka->set_layout_direction(motor::LayoutDirection::LTR);
    // Centred under the box with a gap of 3. For "casus" x is 370 + (185 - 244) / 2 = 340.5 and y
    // is 255 + 245 + 3 = 503; the plate is wider than that box and overhangs it by 29.5 on both
    // sides.
    Dil::konumla(plaka.get(),
                 {yapi.konum.x + (yapi.boyut.x - PLAKA.x) / 2.0, yapi.konum.y + yapi.boyut.y + 3.0});
    plaka->set_size(PLAKA);
    plaka->set_mouse_filter(motor::MouseFilter::Ignore);
    motor::Panel* eklenen = Dil::kontrol_ekle(this, std::move(plaka));
    // Every plate can use the name "YAZI" because each text has its own plate as parent.
    _yazi_ekle(eklenen, "YAZI", Dil::cevir(yapi.etiket) + Dil::cevir("  ·  Sv. ") + std::to_string(seviye),
               {0.0, 0.0}, PLAKA, 15, ACIK);
}

void KlanKarargahi::kur(Zarvenik& oyun)
{
    set_name("KLAN_KARARGAHI");
    set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(this, {0.0, 0.0});
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    set_mouse_filter(motor::MouseFilter::Pass);

    const motor::Rect2 sayfa({0.0, 0.0}, {motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    // Both branches give the backdrop the same name and page-filling rectangle, so later code can
    // find it whichever was built.
    if (motor::ImagePtr avlu = oyun._png_texture_yukle(std::string(VARLIK_YOLU) + "klan_avlusu.png")) {
        auto arka = std::make_unique<motor::TextureRect>("AVLU_ARKA_PLAN");
        arka->set_texture(avlu);
        arka->set_stretch_mode(motor::StretchMode::KeepAspectCovered);
        arka->set_rect(sayfa);
        arka->set_mouse_filter(motor::MouseFilter::Pass);
        Dil::kontrol_ekle(this, std::move(arka));
    } else {
        auto arka = std::make_unique<motor::ColorRect>("AVLU_ARKA_PLAN", AVLU_YEDEK_RENGI);
        arka->set_rect(sayfa);
        arka->set_mouse_filter(motor::MouseFilter::Pass);
        Dil::kontrol_ekle(this, std::move(arka));
    }

    for (const KlanYapisi& yapi : YAPILAR)
        _yapiyi_kur(oyun, yapi);

    // Added after the buildings and before the texts and buttons, which must lie in front of it.
    // All of those end above its lower edge at 96.
    auto bant = std::make_unique<motor::ColorRect>("UST_BANT", UST_BANT_RENGI);
    bant->set_rect({{0.0, 0.0}, {motor::CANVAS_WIDTH, 96.0}});
    bant->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::kontrol_ekle(this, std::move(bant));

    // Offline the player's clan is the world clan "ork", whatever race he plays.
    motor::Dictionary klan;
    // Without a world the dictionary stays empty, and the empty name then gives way to the general
    // title.
    if (motor::Node* dunya = oyun._deneme_dunyasi_al())
        klan = oyun._dunya_klani_al(dunya, "ork");
    const std::string ad = klan.get_string("ad");
    _yazi_ekle(this, "KLAN_ADI", ad.empty() ? Dil::cevir("KLAN KARARGÂHI") : ad, {450.0, 10.0}, {700.0, 42.0},
               30, ACIK);
    // The clan's level is that of its main building. Level 3 with 12 members and room for 20 reads
    // "SEVİYE 3 · 12 / 20".
    _yazi_ekle(this, "KLAN_SEVIYESI",
               Dil::cevir("SEVİYE ") + std::to_string(oyun._klan_yapi_seviyesi_al("ana_bina")) + " · " +
                   std::to_string(klan.get_array("uyeler").size()) + " / " +
                   std::to_string(oyun._klan_uye_kapasitesi_al()),
               {450.0, 54.0}, {700.0, 28.0}, 16, ALTIN);
    _yazi_ekle(this, "BAGIS_PUANI", Dil::cevir("BAĞIŞ PUANI  ") + std::to_string(oyun.klan_bagis_puani),
               {1250.0, 6.0}, {330.0, 30.0}, 18, ALTIN);

    // The handlers run long after kur has returned and keep this plain pointer, so the scene must
    // outlive the buttons.
    Zarvenik* sahne = &oyun;
    _buton_ekle("GERI_BUTONU", "‹  GERİ", {24.0, 24.0}, {150.0, 48.0},
                [sahne] { sahne->_bolum_secim_ekrani_olustur(); });
    _buton_ekle("KLAN_UYELERI_BUTONU", "KLAN ÜYELERİ", {186.0, 24.0}, {220.0, 48.0}, [sahne] {
        // Asked at each press, not when the page is built, so the choice between the two lists
        // follows the scene's state at that moment.
        if (sahne->_oyuncu_klanlarini_ac_var_mi())
            sahne->_oyuncu_klanlarini_ac();
        else
            sahne->_deneme_oyuncularini_goster(sahne->aktif_oyuncu_irki, 0);
    });
    _buton_ekle("KLAN_TEKNOLOJILERI_BUTONU", "KLAN TEKNOLOJİLERİ", {1290.0, 42.0}, {286.0, 46.0},
                [sahne] { sahne->_klan_teknolojileri_ekrani_ac(); });
}

} // namespace oyun
