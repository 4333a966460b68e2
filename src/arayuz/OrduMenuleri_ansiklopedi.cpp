// OrduMenuleri's unit encyclopedia: seven tabs, a unit list, and a detail panel with the unit's role,
// description, stat cards and special-power texts.
#include "arayuz/BirlikAnsiklopedisiVerisi.hpp"
#include "arayuz/OrduMenuleri.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace oyun {

namespace {

// Draws the encyclopedia screen and fills its detail panel. Opening it renews the layer, adds the
// tabs and two scrolling lists, then shows the category's first unit. A tab press opens the whole
// screen again with another category, while a unit press replaces only the detail list's contents.
// That list is the shared state: the opener stores it in the scene, and the detail and card
// methods fetch it from there and do nothing when it is gone. The steps call one another through
// the scene's methods of the same names.
const motor::Color ALTIN{1.0f, 0.82f, 0.42f, 1.0f};
const motor::Color GRI{0.62f, 0.6f, 0.56f, 1.0f};
const motor::Color ACIK_MAVI{0.6f, 0.8f, 0.96f, 1.0f};
const motor::Color ACIK_YAZI{0.94f, 0.9f, 0.84f, 1.0f};
const motor::Color SOLUK_YESIL{0.7f, 0.94f, 0.66f, 1.0f};
const motor::Color KEHRIBAR_TON{1.0f, 0.72f, 0.32f, 1.0f};
const motor::Color PANEL_ZEMINI{0.07f, 0.05f, 0.04f, 0.94f};
const motor::Color KART_ZEMINI{0.11f, 0.08f, 0.06f, 1.0f};
const motor::Color BOSS_KIRMIZISI{0.95f, 0.35f, 0.3f, 1.0f};

// Heading and accent colour of one star's card; the array index is the star number less one.
struct YildizKarti
{
    const char* baslik;
    motor::Color renk;
};

// Gold, red-orange and violet, for stars 1 to 3.
const std::array<YildizKarti, 3> YILDIZ_KARTLARI = {{
    {"★ 1 YILDIZ", {1.0f, 0.82f, 0.42f, 1.0f}},
    {"★★ 2 YILDIZ", {1.0f, 0.5f, 0.28f, 1.0f}},
    {"★★★ 3 YILDIZ", {0.74f, 0.56f, 1.0f, 1.0f}},
}};

// One tab. `kategori` is the key the other methods compare against and `yazi` the Turkish label,
// so a label can change without touching the logic.
struct Sekme
{
    const char* kategori;
    const char* yazi;
};

constexpr std::array<Sekme, 7> SEKMELER = {{
    {"osmanli", "OSMANLI"},
    {"ork", "ORK"},
    {"elf", "ELF"},
    {"nekromans", "NEKROMANS"},
    {"iblis", "İBLİS"},
    {"kizilkan", "KIZILKAN"},
    {"boss", "BOSSLAR"},
}};

// Within the "boss" tab these get the map boss role; every other boss there counts as a story
// boss.
constexpr std::array<std::string_view, 5> ANSIKLOPEDI_HARITA_BOSSLARI = {
    "kizilkan_kobra_yilani", "kizilkan_aslan", "kizilkan_domuz", "kizilkan_goril", "kizilkan_karinca"};

// Both conditions must hold: "kizilkan_aslan" gets the single boss card under "boss" or
// "kizilkan", while a boss without the prefix gets the three star cards.
bool boss_karti_mi(const std::string& asker_turu, const std::string& kategori)
{
    return (kategori == "boss" || kategori == "kizilkan") && asker_turu.starts_with("kizilkan_");
}

std::string buyuk_harfli_anahtar(std::string_view s)
{
    std::string ad;
    for (char c : s)
        ad += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return ad;
}

// A dark box holding a scrolling vertical list; the list is returned.
motor::VBoxContainer* kaydirmali_liste_ekle(motor::Control* katman, const std::string& ad, motor::Vec2 konum,
                                            motor::Vec2 boyut, double aralik)
{
    // The box is a sibling of the scroll area and not its parent, so it must be added first to lie
    // behind it.
    auto zemin = std::make_unique<motor::Panel>(ad + "_ZEMINI");
    motor::StyleBox stil = motor::StyleBox::flat(PANEL_ZEMINI, 8.0);
    stil.with_border(1.0, motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.3f));
    zemin->set_style(stil);
    zemin->set_size(boyut);
    zemin->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(zemin.get(), konum);
    Dil::kontrol_ekle(katman, std::move(zemin));

    auto kaydirma = std::make_unique<motor::ScrollContainer>(ad + "_KAYDIRMA");
    // Leaves a margin of 12 on each side: a box of 470 by 670 holds a scroll area of 446 by 646.
    kaydirma->set_size({boyut.x - 24.0, boyut.y - 24.0});
    kaydirma->set_bar_width(10.0);
    Dil::konumla(kaydirma.get(), {konum.x + 12.0, konum.y + 12.0});
    auto liste = std::make_unique<motor::VBoxContainer>(ad);
    liste->set_separation(aralik);
    // Taken before ownership moves to the scroll container. The pointer is only good while that
    // container lives.
    motor::VBoxContainer* liste_ham = liste.get();
    kaydirma->add_child(std::move(liste));
    Dil::kontrol_ekle(katman, std::move(kaydirma));
    return liste_ham;
}

// A label for a vertical list: translated text, wrapped at its width when asked.
std::unique_ptr<motor::Label> liste_yazisi(const std::string& ad, const std::string& yazi, int font,
                                           motor::Color renk, bool sar)
{
    auto etiket = std::make_unique<motor::Label>(ad, Dil::cevir(yazi));
    etiket->set_font_size(font);
    etiket->set_font_color(renk);
    etiket->set_autowrap(sar);
    // Lists follow the reading direction, so right-to-left languages get right-aligned text.
    etiket->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                           : motor::HorizontalAlignment::Left);
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    return etiket;
}

} // namespace

void OrduMenuleri::_birlik_ansiklopedisi_ac(const std::string& kategori)
{
    // The layer is renewed before its pointer is read; a pointer taken earlier could belong to the
    // old layer.
    oyun._katman_yenile("BIRLIK_ANSIKLOPEDISI_KATMANI");
    motor::ColorRect* katman = oyun.bolum_secim_katmani.get();
    if (!katman)
        return;
    Zarvenik* sahne = &oyun;

    if (motor::Label* l = oyun._panel_yazisi_ekle(katman, "BİRLİKLER ANSİKLOPEDİSİ", {300.0, 28.0},
                                                  {1000.0, 56.0}, 38, true, ALTIN))
        l->set_name("BASLIK");
    if (motor::Label* l = oyun._panel_yazisi_ekle(katman, "Askerlerin, kahramanların ve bossların savaş kaynakçası",
                                                  {300.0, 86.0}, {1000.0, 28.0}, 18, true, GRI))
        l->set_name("ALT_BASLIK");
    if (motor::Button* geri = oyun._panel_butonu_ekle(katman, "GERİ", {40.0, 30.0}, {180.0, 60.0},
                                                      [sahne] { sahne->_bolum_secim_ekrani_olustur(); }))
        geri->set_name("GERI_BUTONU");

    double x = 90.0;
    for (const Sekme& s : SEKMELER) {
        // An owned copy, which the press handler captures by value because it runs long after the
        // loop.
        const std::string sekme_kategorisi = s.kategori;
        motor::Button* sekme =
            oyun._panel_butonu_ekle(katman, s.yazi, {x, 128.0}, {196.0, 56.0},
                                    [sahne, sekme_kategorisi] { sahne->_birlik_ansiklopedisi_ac(sekme_kategorisi); });
        if (sekme) {
            sekme->set_name("SEKME_" + buyuk_harfli_anahtar(s.kategori));
            if (sekme_kategorisi == kategori)
                sekme->set_modulate(KEHRIBAR_TON);
        }
        // Tabs are 196 wide with a gap of 8. The seventh starts at 90 + 6 * 204 = 1314 and ends at
        // 1510, level with the right edge of the detail panel, so another tab would stick out past
        // it.
        x += 204.0;
    }

    motor::VBoxContainer* liste = kaydirmali_liste_ekle(katman, "BIRLIK_LISTESI", {90.0, 200.0}, {470.0, 670.0}, 9.0);
    // Must be stored before the first unit is shown below, since the detail method returns at once
    // without it.
    oyun.birlik_ansiklopedi_detay =
        kaydirmali_liste_ekle(katman, "BIRLIK_DETAYI", {580.0, 200.0}, {930.0, 670.0}, 12.0);

    const auto birlikler = ansiklopedi_kategorisi(kategori);
    for (std::string_view birlik : birlikler) {
        const std::string tur(birlik);
        auto buton = std::make_unique<motor::Button>("BIRLIK_" + buyuk_harfli_anahtar(tur),
                                                     oyun._birlik_ansiklopedisi_liste_yazisi_al(tur, kategori));
        buton->set_alignment(motor::HorizontalAlignment::Left);
        buton->set_font_size(19);
        // Tall enough for the two-line caption; the zero leaves the width to the list.
        buton->set_custom_minimum_size({0.0, 76.0});
        // `tur` and `kategori` are captured as copies, because both are gone by the time the
        // button is pressed.
        buton->pressed.connect(sahne, [sahne, tur, kategori] { sahne->_birlik_ansiklopedisi_detay_goster(tur, kategori); });
        liste->add_child(std::move(buton));
    }
    // Shows the first unit at once so the panel does not open blank; an empty category leaves it
    // empty.
    if (!birlikler.empty())
        oyun._birlik_ansiklopedisi_detay_goster(std::string(birlikler.front()), kategori);
}

// Two lines: icon and name, then the role indented beneath. The icon comes from the one-star
// stats, with crossed swords when there is none.
std::string OrduMenuleri::_birlik_ansiklopedisi_liste_yazisi_al(const std::string& asker_turu,
                                                                const std::string& kategori)
{
    std::string ikon = oyun._asker_ozelliklerini_al(asker_turu, 1).get_string("ikon");
    if (ikon.empty())
        ikon = "⚔";
    return "  " + ikon + "  " + oyun._asker_adi_al(asker_turu) + "\n      " +
           oyun._birlik_ansiklopedisi_rol_al(asker_turu, kategori);
}

// The first matching test decides, so the order matters: helpers, then the boss categories, then
// the place in an army list.
std::string OrduMenuleri::_birlik_ansiklopedisi_rol_al(const std::string& asker_turu, const std::string& kategori)
{
    // "ASKER" is also the battle report's column heading, which translates otherwise.
    auto asker = [] { return Dil::baglamli_cevir("baglam.ansiklopedi.rol_asker", "ASKER"); };
    // Tested before any category, so these two are helpers in whichever tab they appear.
    if (asker_turu == "kucuk_kobra" || asker_turu == "kucuk_maymun")
        return Dil::cevir("YARDIMCI BİRLİK");
    if (kategori == "boss") {
        const bool harita = std::find(ANSIKLOPEDI_HARITA_BOSSLARI.begin(), ANSIKLOPEDI_HARITA_BOSSLARI.end(), asker_turu) !=
                            ANSIKLOPEDI_HARITA_BOSSLARI.end();
        return Dil::cevir(harita ? "HARİTA BOSSU" : "HİKÂYE BOSSU");
    }
    if (kategori == "kizilkan")
        return Dil::cevir("HİKÂYE BOSSU");
    if (kategori == "osmanli") {
        const auto liste = ansiklopedi_kategorisi("osmanli");
        const auto yer = std::find(liste.begin(), liste.end(), asker_turu);
        // The place in the list carries the meaning: indexes 0 and 1 are soldiers and from index 2
        // on they are heroes. Reordering the list therefore changes roles. A unit not found counts
        // as a soldier.
        return yer != liste.end() && yer - liste.begin() >= 2 ? Dil::cevir("KAHRAMAN") : asker();
    }
    // From here the category no longer matters; the first army containing the unit decides, by the
    // same rule that index 2 and up are commanders.
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        const auto yer = std::find(ordu.birlikler.begin(), ordu.birlikler.end(), asker_turu);
        if (yer != ordu.birlikler.end())
            return yer - ordu.birlikler.begin() >= 2 ? Dil::cevir("KAHRAMAN / KOMUTAN") : asker();
    }
    return Dil::cevir("BİRLİK");
}

// Replaces the panel's contents: name, role and description first, then either one boss card with
// a note or three star cards.
void OrduMenuleri::_birlik_ansiklopedisi_detay_goster(const std::string& asker_turu, const std::string& kategori)
{
    motor::VBoxContainer* detay = oyun.birlik_ansiklopedi_detay.get();
    if (!detay)
        return;
    for (int i = detay->child_count() - 1; i >= 0; --i) {
        motor::Node* eski = detay->child(i);
        // Renamed first, so the new items can take the same names at once.
        eski->set_name("ESKI_" + std::to_string(eski->object_id()));
        eski->queue_free();
        // Deletion is deferred, so the old items are hidden to keep them from showing beside the
        // new ones until then.
        if (auto* k = dynamic_cast<motor::Control*>(eski))
            k->hide();
    }

    // Display names may hold Turkish letters, which buyuk_harfli_anahtar would leave small, so the
    // text-aware conversion is used here.
    detay->add_child(liste_yazisi("BIRLIK_ADI", metni_buyuk_harfe_cevir(oyun._asker_adi_al(asker_turu)), 34,
                                  ALTIN, false));
    detay->add_child(liste_yazisi("BIRLIK_ROLU", oyun._birlik_ansiklopedisi_rol_al(asker_turu, kategori), 19,
                                  ACIK_MAVI, false));
    const auto& ozellikler = birlik_ansiklopedisi_verisi().ozellikler;
    const auto ozellik = ozellikler.find(asker_turu);
    detay->add_child(liste_yazisi("BIRLIK_OZELLIGI",
                                  ozellik != ozellikler.end() ? ozellik->second
                                                              : "Bu birliğin özel bilgisi keşfedilmeyi bekliyor.",
                                  20, ACIK_YAZI, true));

    if (boss_karti_mi(asker_turu, kategori)) {
        // Bosses have no star steps here, so the star 1 values stand for their base values.
        oyun._birlik_ansiklopedisi_istatistik_satiri_ekle("BOSS TEMEL DEĞERLERİ",
                                                          oyun._asker_ozelliklerini_al(asker_turu, 1), BOSS_KIRMIZISI,
                                                          asker_turu, 1, kategori);
        detay->add_child(liste_yazisi(
            "BOSS_NOTU", "Boss gücü seçilen zorluğa ve takım savaşındaki denge çarpanına göre ayrıca ölçeklenir.",
            17, GRI, true));
        return;
    }
    // Stars count from 1 and the card table from 0, hence the shift by one.
    for (int yildiz = 1; yildiz <= 3; ++yildiz) {
        const YildizKarti& kart = YILDIZ_KARTLARI[static_cast<std::size_t>(yildiz - 1)];
        oyun._birlik_ansiklopedisi_istatistik_satiri_ekle(kart.baslik, oyun._asker_ozelliklerini_al(asker_turu, yildiz),
                                                          kart.renk, asker_turu, yildiz, kategori);
    }
}

void OrduMenuleri::_birlik_ansiklopedisi_istatistik_satiri_ekle(const std::string& yildiz_basligi,
                                                                const motor::Dictionary& degerler, motor::Color renk,
                                                                const std::string& asker_turu, int yildiz,
                                                                const std::string& kategori)
{
    motor::VBoxContainer* detay = oyun.birlik_ansiklopedi_detay.get();
    if (!detay)
        return;
    // A missing or null stat shows "-", while a real zero still shows "0". Numbers are printed as
    // integers and anything else as its text.
    auto deger = [&degerler](const char* ad) -> std::string {
        const motor::Variant* v = degerler.find(ad);
        if (!v || v->is_null())
            return "-";
        return v->is_number() ? std::to_string(v->as_int()) : v->as_string();
    };

    // The child count grows with every card, which keeps the names apart. In a fresh panel the
    // three texts come first, so the cards are KART_3, KART_4 and KART_5. Old items awaiting
    // deletion also count, so the numbers are not fixed.
    auto kart = std::make_unique<motor::PanelContainer>("KART_" + std::to_string(detay->child_count()));
    motor::StyleBox stil = motor::StyleBox::flat(KART_ZEMINI, 6.0, 12.0);
    stil.with_border(1.0, motor::Color(renk.r, renk.g, renk.b, 0.45f));
    kart->set_style(stil);
    kart->set_mouse_filter(motor::MouseFilter::Ignore);
    auto grup = std::make_unique<motor::VBoxContainer>("KART_ICERIGI");
    grup->set_separation(6.0);
    grup->add_child(liste_yazisi("KART_BASLIGI", yildiz_basligi, 23, renk, false));
    // The template is translated before the values go in, so the lookup sees a fixed text. The six
    // values must stay in the order of its placeholders.
    grup->add_child(liste_yazisi(
        "KART_DEGERLERI",
        motor::format(Dil::cevir("CAN  %s     HASAR  %s     ZIRH  %s     MENZİL  %s     HAREKET  %s     KARŞI "
                                 "SALDIRI  %s"),
                      {deger("can"), deger("hasar"), deger("zirh"), deger("menzil"), deger("hareket"),
                       deger("karsi_saldiri")}),
        19, ACIK_YAZI, true));

    std::string guc = Dil::cevir("ÖZEL GÜÇ  •  ") + oyun._birlik_ansiklopedisi_ozel_guc_metni_al(asker_turu, yildiz, kategori);
    // A missing value counts as 0, so units without a counterattack get no sentence about one.
    const std::int64_t karsi = degerler.get_int("karsi_saldiri", 0);
    if (karsi > 0)
        guc += Dil::cevir(" Hayattaysa ve korku altında değilse, 1 nokta uzaktaki saldırana ") + std::to_string(karsi) +
               Dil::cevir(" gerçek karşı saldırı hasarı verir. Bu hasar düşmanın zırhını yok sayar; doğrudan canını "
                          "azaltır.");
    grup->add_child(liste_yazisi("KART_OZEL_GUCU", guc, 17, SOLUK_YESIL, true));
    kart->add_child(std::move(grup));
    detay->add_child(std::move(kart));
}

// Uses the same boss test as the detail method, so a boss card also gets its text from the boss
// table and not from the star table.
std::string OrduMenuleri::_birlik_ansiklopedisi_ozel_guc_metni_al(const std::string& asker_turu, int yildiz,
                                                                  const std::string& kategori)
{
    const BirlikAnsiklopedisiVerisi& veri = birlik_ansiklopedisi_verisi();
    if (boss_karti_mi(asker_turu, kategori)) {
        const auto satir = veri.boss_gucleri.find(asker_turu);
        if (satir == veri.boss_gucleri.end())
            return Dil::cevir("Bossun özel gücü savaş koşuluna göre tetiklenir.");
        // The other boss texts need no numbers and are returned as translated.
        if (asker_turu != "kizilkan_karinca")
            return Dil::cevir(satir->second);
        // The one text with numbers filled in, from the ant's constants; a translation that lost or gained a
        // placeholder falls back to the Turkish text rather than show a half-filled one.
        std::string sablon = Dil::cevir(satir->second);
        if (motor::placeholder_count(sablon) != 2)
            sablon = satir->second;
        // The order is fixed by the sentence: the total per slot fills the first placeholder, the
        // damage increase on death the second.
        return motor::format(sablon, {KIZILKAN_KARINCA_SLOT_BASINA_TOPLAM, KIZILKAN_KARINCA_OLUM_HASAR_ARTISI});
    }
    const auto satir = veri.yildiz_gucleri.find(asker_turu);
    if (satir == veri.yildiz_gucleri.end())
        return Dil::cevir("Bu yıldızda yalnızca temel savaş değerlerini kullanır.");
    // The clamp keeps the index within 0 to 2: star 0 reads the first text, star 3 the third, and
    // star 7 also the third.
    return Dil::cevir(satir->second[static_cast<std::size_t>(std::clamp(yildiz, 1, 3) - 1)]);
}

} // namespace oyun
