// TarihKitabi: the history book page with its book tabs, page list, read-only text, scroll buttons and page
// turning; and the story screens' opener that lays it over the current menu layer.
#include "arayuz/TarihKitabi.hpp"

#include "arayuz/TarihVerisi.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <memory>

namespace oyun {

namespace {

// Shows the history books on a page that covers the canvas. Zarvenik's opener sets the book number
// and adds the page; _ready then builds the children through _kur, which ends by selecting that
// book. Tabs, the page list and the turning buttons change kitap_no or sayfa_no and then go
// through _goster, which fills the page from those two numbers. The children that change are kept
// as weak pointers and tested before use. The texts come from tarih_verisi and are translated as
// they are shown.
const motor::Color ZEMIN = motor::Color::rgba8(0x14, 0x12, 0x0f);
const motor::Color YAZI = motor::Color::rgba8(0xd6, 0xb6, 0x77);
const motor::Color METIN = motor::Color::rgba8(0xe8, 0xdd, 0xc9);
const motor::Color CUBUK = motor::Color::rgba8(0x29, 0x23, 0x1b);
const motor::Color TUTAMAK = motor::Color::rgba8(0xb5, 0x97, 0x60);
const motor::Color BUTON = motor::Color::rgba8(0x2c, 0x24, 0x1a);
const motor::Color BUTON_PARLAK = motor::Color::rgba8(0x3d, 0x32, 0x23);

constexpr int BUTON_FONTU = 22;
constexpr double SATIR_ARALIGI = 7.0;
constexpr double IC_KENAR = 18.0;
constexpr double CUBUK_GENISLIGI = 56.0;
// Shared by _kur and _goster, since the text view is placed again whenever a page is shown.
constexpr motor::Vec2 METIN_KONUMU{72.0, 318.0};
constexpr motor::Vec2 METIN_BOYUTU{1356.0, 474.0};

// Refers to data that lives until the program ends, so _goster may keep a pointer to a page while
// it works.
const std::vector<TarihVerisi::Kitap>& kitaplar()
{
    return tarih_verisi().KITAPLAR;
}

// The border has the page's text colour and just its opacity varies, which helps tell the button
// states apart: 0.2 disabled, 0.5 normal, 0.9 under the pointer and 1.0 pressed.
motor::StyleBox kutu(motor::Color renk, double kenar_opakligi)
{
    motor::StyleBox s = motor::StyleBox::flat(renk, 6.0, 6.0);
    s.with_border(1.0, motor::Color(YAZI.r, YAZI.g, YAZI.b, kenar_opakligi));
    return s;
}

// A label of the page: translated, in the page's colour, shrunk to its width.
motor::Label* yazi_ekle(motor::Control* sayfa, const std::string& ad, const std::string& yazi, motor::Vec2 konum,
                        motor::Vec2 boyut, int font, bool ortala = false, bool sar = false)
{
    auto etiket = std::make_unique<motor::Label>(ad, Dil::cevir(yazi));
    etiket->set_font_size(font);
    etiket->set_font_color(YAZI);
    etiket->set_size(boyut);
    etiket->set_autowrap(sar);
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    // Centring wins over the language; otherwise the text starts at the right in right-to-left
    // languages and at the left in the others.
    etiket->set_horizontal_alignment(ortala ? motor::HorizontalAlignment::Center
                                     : Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                             : motor::HorizontalAlignment::Left);
    Dil::konumla(etiket.get(), konum);
    // The label is moved into the page here, so from now on it is reached through the returned
    // pointer.
    motor::Label* eklenen = Dil::kontrol_ekle(sayfa, std::move(etiket));
    Dil::metni_sigdir(eklenen, font, boyut.x);
    return eklenen;
}

// The type parameter lets the page list, an OptionButton, share the look and placing of the plain
// buttons, and the caller gets the exact type back.
template <class B = motor::Button>
B* buton_ekle(motor::Control* sayfa, const std::string& ad, const std::string& yazi, motor::Vec2 konum,
              motor::Vec2 boyut, int font = BUTON_FONTU)
{
    auto buton = std::make_unique<B>(ad);
    buton->set_text(Dil::cevir(yazi));
    buton->set_font_size(font);
    buton->set_size(boyut);
    buton->set_style(motor::ButtonStyle::Normal, kutu(BUTON, 0.5f));
    buton->set_style(motor::ButtonStyle::Hover, kutu(BUTON_PARLAK, 0.9f));
    buton->set_style(motor::ButtonStyle::Pressed, kutu(BUTON_PARLAK, 1.0f));
    buton->set_style(motor::ButtonStyle::Disabled, kutu(ZEMIN, 0.2f));
    buton->set_font_color(YAZI);
    buton->set_font_hover_color(METIN);
    Dil::konumla(buton.get(), konum);
    B* eklenen = Dil::kontrol_ekle(sayfa, std::move(buton));
    // Leaves 20 of the width free, so a button 160 wide fits its text into 140.
    Dil::metni_sigdir(eklenen, font, boyut.x - 20.0);
    return eklenen;
}

} // namespace

TarihKitabi::TarihKitabi() : motor::Control(std::string(DUGUM_ADI))
{
    // Sized before it is added: adding keeps a control's own place and size.
    Dil::konumla(this, {0.0, 0.0});
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    set_z_index(10);
    // Nothing of the screen beneath can be touched while the book is open.
    set_mouse_filter(motor::MouseFilter::Stop);
}

void TarihKitabi::_ready()
{
    _kur();
}

// Returns 0 for a book number outside the loaded books, which covers the case that none were
// loaded. The callers take 0 as having no page to show.
int TarihKitabi::_sayfa_sayisi() const
{
    if (kitap_no < 0 || kitap_no >= static_cast<int>(kitaplar().size()))
        return 0;
    return static_cast<int>(kitaplar()[static_cast<std::size_t>(kitap_no)].pages.size());
}

// Creates the controls once and leaves those that depend on the book or page empty; the selection
// at the end fills them.
void TarihKitabi::_kur()
{
    auto zemin = std::make_unique<motor::ColorRect>("ZEMIN", ZEMIN);
    zemin->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    // The background need not catch the mouse, because the page itself already stops it.
    zemin->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::konumla(zemin.get(), {0.0, 0.0});
    Dil::kontrol_ekle(this, std::move(zemin));

    yazi_ekle(this, "KITAP_BASLIGI", "TARİH KİTABI", {72.0, 22.0}, {1100.0, 50.0}, 36);
    yazi_ekle(this, "KITAP_ALT_BASLIGI", "Aynı dünya. Beş halk. Birbirini tutmayan hatıralar.", {72.0, 72.0},
              {1100.0, 32.0}, 21);
    motor::Button* kapat = buton_ekle(this, "KAPAT", "KAPAT", {1368.0, 24.0}, {160.0, 56.0});
    // Removes just the book; the menu layer beneath is left as it was and can be used again.
    kapat->pressed.connect(this, [this] { queue_free(); });

    // Centres a row of six tabs: five steps of 245 and the last tab's width of 232 make 1457. The
    // step leaves a gap of 13 between tabs.
    const double x0 = (motor::CANVAS_WIDTH - (5 * 245.0 + 232.0)) / 2.0;
    for (std::size_t i = 0; i < kitaplar().size(); ++i) {
        motor::Button* sekme = buton_ekle(this, "SEKME_" + std::to_string(i), kitaplar()[i].title,
                                          {x0 + 245.0 * static_cast<double>(i), 118.0}, {232.0, 54.0});
        // Captured by value, so each tab keeps the number of its own book.
        const int kitap = static_cast<int>(i);
        sekme->pressed.connect(this, [this, kitap] { _kitap_sec(kitap); });
        sekmeler.emplace_back(sekme);
    }

    auto* liste = buton_ekle<motor::OptionButton>(this, "BOLUMLER", "", {72.0, 186.0}, {1456.0, 48.0}, 21);
    liste->item_selected.connect(this, [this](int i) {
        // The list has one entry per page in page order, so the chosen index is the page number.
        sayfa_no = std::clamp(i, 0, std::max(0, _sayfa_sayisi() - 1));
        _goster();
    });
    bolumler = liste;

    baslik = yazi_ekle(this, "SAYFA_BASLIGI", "", {72.0, 244.0}, {1456.0, 66.0}, 29, false, true);

    auto view = std::make_unique<motor::TextView>("METIN");
    // The current look is read, changed and set back, so the fields not named here keep their
    // values.
    motor::TextLook gorunum = view->look();
    gorunum.font_size = 25;
    gorunum.font_color = METIN;
    gorunum.line_spacing = SATIR_ARALIGI;
    view->set_look(gorunum);
    motor::StyleBox stil = motor::StyleBox::flat(motor::Color::rgba8(0x1b, 0x18, 0x14), 4.0, IC_KENAR);
    // Room for the wide scroll bar beside the text.
    stil.content_margin.right = IC_KENAR + CUBUK_GENISLIGI;
    // With the bar's room added, the right content margin is 18 + 56 = 74.
    view->set_style(stil);
    view->set_bar(CUBUK_GENISLIGI, CUBUK, TUTAMAK);
    view->set_size(METIN_BOYUTU);
    view->set_focus_mode(motor::FocusMode::None);
    Dil::konumla(view.get(), METIN_KONUMU);
    metin = Dil::kontrol_ekle(this, std::move(view));

    // The two scroll buttons line up with the ends of the text: the upper one starts at 318 like
    // the text, and the lower one ends at 704 + 88 = 792, which is 318 + 474.
    motor::Button* yukari = buton_ekle(this, "METIN_YUKARI", "▲", {1440.0, 318.0}, {88.0, 88.0}, 36);
    yukari->pressed.connect(this, [this] { _metni_kaydir(-1); });
    motor::Button* asagi = buton_ekle(this, "METIN_ASAGI", "▼", {1440.0, 704.0}, {88.0, 88.0}, 36);
    asagi->pressed.connect(this, [this] { _metni_kaydir(1); });

    onceki = buton_ekle(this, "ONCEKI", "‹ ÖNCEKİ", {72.0, 814.0}, {260.0, 60.0});
    onceki->pressed.connect(this, [this] { _sayfa_cevir(-1); });
    sonraki = buton_ekle(this, "SONRAKI", "SONRAKİ ›", {1268.0, 814.0}, {260.0, 60.0});
    sonraki->pressed.connect(this, [this] { _sayfa_cevir(1); });
    sayac = yazi_ekle(this, "SAYAC", "", {350.0, 826.0}, {900.0, 36.0}, 21, true);

    // Has to come last: it fills the list, the tabs, the heading, the text and the counter through
    // the pointers stored above.
    _kitap_sec(kitap_no);
}

// Changing the book always starts at its first page, since a page number of the old book may not
// exist in the new one.
void TarihKitabi::_kitap_sec(int kitap)
{
    kitap_no = kitap;
    sayfa_no = 0;
    if (motor::OptionButton* liste = bolumler.get()) {
        // Emptied before the range check, so a book number without a book leaves an empty list
        // rather than the old titles.
        liste->clear();
        if (kitap >= 0 && kitap < static_cast<int>(kitaplar().size())) {
            const auto& sayfalar = kitaplar()[static_cast<std::size_t>(kitap)].pages;
            for (std::size_t i = 0; i < sayfalar.size(); ++i)
                liste->add_item(std::to_string(i + 1) + " — " + Dil::cevir(sayfalar[i].title));
        }
    }
    // The open book's tab is disabled, which marks it and prevents choosing it again; the same
    // pass enables the tab left behind.
    for (std::size_t i = 0; i < sekmeler.size(); ++i)
        if (motor::Button* sekme = sekmeler[i].get())
            sekme->set_disabled(static_cast<int>(i) == kitap);
    _goster();
}

void TarihKitabi::_sayfa_cevir(int adim)
{
    // The inner max keeps the upper bound at 0 when there are no pages, as std::clamp must not get
    // an upper bound below the lower. In a book of 12 pages, turning on from page 11 stays at 11.
    sayfa_no = std::clamp(sayfa_no + adim, 0, std::max(0, _sayfa_sayisi() - 1));
    _goster();
}

void TarihKitabi::_goster()
{
    const int sayfa_sayisi = _sayfa_sayisi();
    // Null when there is no page, and each use below tests it. The index relies on sayfa_no being
    // in range, which the callers ensure by setting it to 0 or clamping it.
    const TarihVerisi::Sayfa* sayfa =
        sayfa_sayisi > 0 ? &kitaplar()[static_cast<std::size_t>(kitap_no)].pages[static_cast<std::size_t>(sayfa_no)]
                         : nullptr;
    if (motor::Label* b = baslik.get())
        b->set_text(sayfa ? Dil::cevir(sayfa->title) : std::string());
    if (motor::TextView* m = metin.get()) {
        const bool rtl = Dil::sagdan_sola_mi();
        motor::TextLook gorunum = m->look();
        gorunum.direction = rtl ? motor::TextDirection::RTL : motor::TextDirection::LTR;
        m->set_look(gorunum);
        m->set_alignment(rtl ? motor::HorizontalAlignment::Right : motor::HorizontalAlignment::Left);
        Dil::konumla(m, METIN_KONUMU);
        m->set_text(sayfa ? Dil::cevir(sayfa->text) : Dil::cevir("Tarih kitabı okunamadı."));
        // After the new text is set, so that each page opens at its top instead of where the last
        // one was left.
        m->set_scroll(0.0);
    }
    if (motor::OptionButton* liste = bolumler.get())
        if (sayfa)
            liste->select(sayfa_no);
    if (motor::Label* s = sayac.get()) {
        // Page numbers are stored from 0 and shown from 1: sayfa_no 2 in a book of 12 pages reads
        // 3 / 12 after the book's title.
        s->set_text(sayfa ? Dil::cevir(Dil::cevir(kitaplar()[static_cast<std::size_t>(kitap_no)].title) + "  •  " +
                                       std::to_string(sayfa_no + 1) + " / " + std::to_string(sayfa_sayisi))
                          : std::string());
        // Fitted again from size 21 each time, because the length changes with the title and the
        // numbers.
        Dil::metni_sigdir(s, 21, s->size().x);
    }
    if (motor::Button* o = onceki.get())
        o->set_disabled(sayfa_no <= 0);
    // Without pages this compares 0 with -1 and disables the button, as the test above does for
    // going back. A book of one page disables both as well.
    if (motor::Button* s = sonraki.get())
        s->set_disabled(sayfa_no >= sayfa_sayisi - 1);
}

void TarihKitabi::_metni_kaydir(int yon)
{
    motor::TextView* m = metin.get();
    if (!m)
        return;
    // With 12 visible lines the step is 10. In a view of three lines or fewer it is still 1, so a
    // press always asks for some movement.
    const int satir = std::max(1, m->visible_line_count() - 2);
    // A line's step is its height plus the spacing; at a height of 30 and a spacing of 7, ten
    // lines move the text by 370.
    m->set_scroll(m->scroll() + yon * satir * (m->line_height() + m->look().line_spacing));
}

// The book becomes a child of the current menu layer; without a layer nothing is opened.
void Zarvenik::_tarih_kitabi_sayfasi_ekle(int kitap_no)
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    auto sayfa = std::make_unique<TarihKitabi>();
    // Set before the page is added, because the page selects this book while it is being built.
    sayfa->kitap_no = kitap_no;
    Dil::kontrol_ekle(katman, std::move(sayfa));
}

} // namespace oyun
