// The player-clan page: without a clan the founding field and the race's clans to apply to; with one its
// members, the leader's review, transfer and remove buttons, and leaving, each risky step confirmed first.
#include "cevrimici/OyuncuKlanlari.hpp"

#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/metin_kirpma.hpp"
#include "cevrimici/sosyal_ortak.hpp"
#include "dunya/kayit_degerleri.hpp"
#include "motor/format.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <memory>

namespace oyun {

namespace {

using cevrimici::listede;

// Draws the clan page from a copy of the scene's state and sends the player's choices back to the
// scene as named commands. kur() lays the background and the scroll area, then fills the column
// through _yazi() and _buton(), choosing its content by whether the state holds a clan. The button
// handlers keep the ids they were built with, so a press acts on what the page showed, not on
// newer state. kur() removes no earlier children, so it is meant for one call per page object.
const motor::Color ZEMIN_RENGI = motor::Color::rgba8(0x14, 0x20, 0x2a);
const motor::Color BASLIK_RENGI{0.98f, 0.9f, 0.74f, 1.0f};
constexpr motor::Vec2 SUTUN_KONUMU{265.0, 24.0};
// The width is 20 more than the column's 1050, which leaves room for the scroll bar of 10 beside
// it. The area ends at 24 + 756 = 780, above the menu button that starts at 800.
constexpr motor::Vec2 KAYDIRMA_BOYUTU{1070.0, 756.0};
constexpr int KLAN_ADI_SINIRI = 30;

// List entries are variants of any type; one that is not a string reads as an empty id instead of
// being converted.
std::string metin(const motor::Variant& v)
{
    return v.is_string() ? v.as_string() : std::string();
}

} // namespace

OyuncuKlanlari::OyuncuKlanlari() : motor::Control("OYUNCU_KLANLARI_SAYFASI") {}

// Appends a line to the column, so sutun_ must be set before the first call. The column owns the
// label; the returned pointer is only for further styling.
motor::Label* OyuncuKlanlari::_yazi(const std::string& ad, const std::string& yazi, int font)
{
    auto etiket = std::make_unique<motor::Label>(ad, yazi);
    // The placement stays left to right in every language; the reading direction is applied by
    // hand through the alignment and the text direction below.
    etiket->set_layout_direction(motor::LayoutDirection::LTR);
    etiket->set_font_size(font);
    etiket->set_autowrap(true);
    // The height is a minimum with room for one line, 23 * 1.6 = 36.8 at the default font, since a
    // wrapped text can need more.
    etiket->set_custom_minimum_size({SUTUN_GENISLIGI, font * 1.6});
    etiket->set_horizontal_alignment(Dil::sagdan_sola_mi() ? motor::HorizontalAlignment::Right
                                                           : motor::HorizontalAlignment::Left);
    // Names of other players are often Latin; the line still reads right to left in such a language.
    if (Dil::sagdan_sola_mi())
        etiket->set_text_direction(motor::TextDirection::RTL);
    etiket->set_mouse_filter(motor::MouseFilter::Ignore);
    // The column keeps its width, clear of the scroll bar at the right.
    etiket->set_h_size_flags(motor::SIZE_SHRINK_BEGIN);
    return static_cast<motor::Label*>(sutun_->add_child(std::move(etiket)));
}

// Appends a button below whatever the column holds so far, so the order of calls is the order on
// the page. Like _yazi(), it uses sutun_ without a check.
motor::Button* OyuncuKlanlari::_buton(const std::string& ad, const std::string& yazi, std::function<void()> islem,
                                      bool pasif)
{
    auto buton = std::make_unique<motor::Button>(ad, yazi);
    buton->set_layout_direction(motor::LayoutDirection::LTR);
    buton->set_custom_minimum_size({SUTUN_GENISLIGI, BUTON_YUKSEKLIGI});
    buton->set_font_size(20);
    buton->set_disabled(pasif);
    buton->set_h_size_flags(motor::SIZE_SHRINK_BEGIN);
    // A disabled choice sends nothing, so it is never connected.
    if (!pasif)
        buton->pressed.connect(std::move(islem));
    auto* b = static_cast<motor::Button*>(sutun_->add_child(std::move(buton)));
    // Captions can contain player names of any length, so the text is fitted to 1050 - 16 = 1034,
    // which keeps it off the button's edges.
    Dil::metni_sigdir(b, 20, SUTUN_GENISLIGI - 16.0);
    return b;
}

void OyuncuKlanlari::kur(TamSunucuOyunu& oyun)
{
    set_layout_direction(motor::LayoutDirection::LTR);
    set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    auto zemin = std::make_unique<motor::ColorRect>("ZEMIN", ZEMIN_RENGI);
    zemin->set_size({motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT});
    zemin->set_mouse_filter(motor::MouseFilter::Ignore);
    Dil::kontrol_ekle(this, std::move(zemin));

    auto kaydirma = std::make_unique<motor::ScrollContainer>("KLAN_KAYDIRMA");
    kaydirma->set_layout_direction(motor::LayoutDirection::LTR);
    kaydirma->set_horizontal_enabled(false);
    kaydirma->set_vertical_enabled(true);
    kaydirma->set_bar_width(10.0);
    Dil::konumla(kaydirma.get(), SUTUN_KONUMU);
    kaydirma->set_size(KAYDIRMA_BOYUTU);
    motor::ScrollContainer* alan = Dil::kontrol_ekle(this, std::move(kaydirma));
    auto sutun = std::make_unique<motor::VBoxContainer>("KLAN_SUTUNU");
    sutun->set_layout_direction(motor::LayoutDirection::LTR);
    sutun->set_separation(10.0);
    // This has to come before the first _yazi() or _buton() call, as both add to this column. The
    // scroll area owns it; sutun_ merely points to it.
    sutun_ = static_cast<motor::VBoxContainer*>(alan->add_child(std::move(sutun)));

    const motor::Dictionary durum = oyun._durum();
    const motor::Dictionary klanlar = durum.get_dictionary("player_clans");
    // An empty dictionary here stands for a player without a clan and decides both the title and
    // which half of the page is built.
    const motor::Dictionary klan = klanlar.get_dictionary("clan");
    const std::string ben = durum.get_string("actor_id");
    // The handlers run after kur() has returned, so they copy this pointer instead of referring to
    // the parameter. They use it unchecked: the scene has to outlive the page.
    TamSunucuOyunu* sahne = &oyun;

    if (motor::Label* l = _yazi("BASLIK", klan.empty() ? Dil::cevir("KLAN KUR / KATIL") : klan.get_string("name"), 34))
        l->set_font_color(BASLIK_RENGI);
    _yazi("KURAL", Dil::cevir("Klanlar yalnız aynı ırktan oyuncuları kabul eder."), 20);

    if (klan.empty()) {
        auto girdi = std::make_unique<motor::LineEdit>("KLAN_ADI");
        girdi->set_placeholder(Dil::cevir("Klan adı (3–30 karakter)"));
        girdi->set_max_length(KLAN_ADI_SINIRI);
        girdi->set_font_size(21);
        girdi->set_custom_minimum_size({SUTUN_GENISLIGI, BUTON_YUKSEKLIGI});
        girdi->set_focus_mode(motor::FocusMode::All);
        girdi->set_h_size_flags(motor::SIZE_SHRINK_BEGIN);
        // The name is read when the button is pressed, not when the page is built. The weak handle
        // covers a field that is gone by then: get() gives null and no command is sent.
        motor::Weak<motor::LineEdit> ad_alani(static_cast<motor::LineEdit*>(sutun_->add_child(std::move(girdi))));
        _buton("KLAN_KUR", Dil::cevir("KLAN KUR"), [sahne, ad_alani] {
            if (motor::LineEdit* a = ad_alani.get())
                sahne->_komut_baslat("clan_create", motor::Array{cevrimici::kirp(a->text())});
        });

        _yazi("KATILABILECEGIN_KLANLAR", Dil::cevir("KATILABİLECEĞİN KLANLAR"), 27);
        const motor::Array dizin = klanlar.get_array("directory");
        if (dizin.empty())
            _yazi("KLAN_YOK", Dil::cevir("Bu ırkta henüz kurulmuş klan yok. İlk klanı sen kurabilirsin."), 20);
        const motor::Array basvurular = klanlar.get_array("applications");
        // Translated once for all rows. The order of the values is name, members, capacity, so a
        // translation has to keep it: 12 members of 30 read "12/30".
        const std::string kalip = Dil::cevir("%s · %d/%d üye");
        for (std::size_t i = 0; i < dizin.size(); ++i) {
            // A malformed entry is skipped but still uses up its index, so the control names
            // follow the position in the directory and may have gaps.
            if (!dizin[i].is_dictionary())
                continue;
            const motor::Dictionary k = dizin[i].as_dictionary();
            const std::string kimlik = metin(k.get("id"));
            const std::int64_t uye = kayit::tam(k, "members");
            const std::int64_t kapasite = kayit::tam(k, "capacity");
            const std::string sira = std::to_string(i);
            _yazi("KLAN_" + sira, motor::format(kalip, {k.get_string("name"), uye, kapasite}));
            // A clan already applied to offers the withdrawal only, even when it is full. The
            // capacity check concerns new applications: 30 of 30 disables the button, 29 of 30
            // does not.
            if (listede(basvurular, kimlik))
                _buton("GERI_CEK_" + sira, Dil::cevir("BAŞVURUYU GERİ ÇEK"), [sahne, kimlik] {
                    sahne->_komut_baslat("clan_cancel_application", motor::Array{kimlik});
                });
            else
                _buton(
                    "BASVUR_" + sira, Dil::cevir("KATILMA BAŞVURUSU GÖNDER"),
                    [sahne, kimlik] { sahne->_komut_baslat("clan_apply", motor::Array{kimlik}); }, uye >= kapasite);
        }
    } else {
        const std::string lider_kimligi = klan.get_string("leader");
        // Without the test for an empty id, a state lacking both the player's id and the leader
        // would compare equal and show the leader's buttons.
        const bool lider = !ben.empty() && lider_kimligi == ben;
        const motor::Array uyeler = klan.get_array("members");
        _yazi("UYE_SAYISI", motor::format(Dil::cevir("%d/%d üye · Lider: %s"),
                                          {uyeler.size(), kayit::tam(klan, "capacity"), oyun._oyuncu_adi(lider_kimligi)}));
        _buton("KARARGAH", Dil::cevir("KLAN KARARGÂHINA GİT"), [sahne] { sahne->_klan_ekrani_ac(); });

        if (lider) {
            _yazi("BASVURULAR", Dil::cevir("KATILMA BAŞVURULARI"), 27);
            const motor::Array istekler = klan.get_array("requests");
            if (istekler.empty())
                _yazi("BASVURU_YOK", Dil::cevir("Bekleyen başvuru yok."), 20);
            for (std::size_t i = 0; i < istekler.size(); ++i) {
                const std::string kimlik = metin(istekler[i]);
                const std::string ad = oyun._oyuncu_adi(kimlik);
                const std::string sira = std::to_string(i);
                _yazi("BASVURAN_" + sira, ad);
                // Accepting and rejecting are one command that differs in its second argument,
                // true or false. Both are sent at once, without a question in between.
                _buton("KABUL_" + sira, Dil::cevir("KABUL ET · ") + ad,
                       [sahne, kimlik] { sahne->_komut_baslat("clan_review", motor::Array{kimlik, true}); });
                _buton("RET_" + sira, Dil::cevir("REDDET · ") + ad,
                       [sahne, kimlik] { sahne->_komut_baslat("clan_review", motor::Array{kimlik, false}); });
            }
        }

        _yazi("UYELER", Dil::cevir("KLAN ÜYELERİ"), 27);
        for (std::size_t i = 0; i < uyeler.size(); ++i) {
            const std::string kimlik = metin(uyeler[i]);
            const std::string ad = oyun._oyuncu_adi(kimlik);
            const std::string sira = std::to_string(i);
            _yazi("UYE_" + sira, kimlik == lider_kimligi ? ad + Dil::cevir(" · LİDER") : ad);
            // Transfer and removal appear only to the leader and not on the leader's own row;
            // other members see the names alone.
            if (!lider || kimlik == lider_kimligi)
                continue;
            // The press itself changes nothing: it opens the question, and the command sits in the
            // inner handler passed along with it. The name is captured for the question's text,
            // while the command carries the id.
            _buton("DEVRET_" + sira, Dil::cevir("LİDERLİĞİ DEVRET · ") + ad, [sahne, kimlik, ad] {
                sahne->_onay_sor(motor::format(Dil::cevir("Klan liderliği %s oyuncusuna devredilsin mi?"), {ad}),
                                 [sahne, kimlik] {
                                     sahne->_komut_baslat("clan_transfer_leadership", motor::Array{kimlik});
                                 });
            });
            _buton("CIKAR_" + sira, Dil::cevir("KLANDAN ÇIKAR · ") + ad, [sahne, kimlik, ad] {
                sahne->_onay_sor(motor::format(Dil::cevir("%s klandan çıkarılsın mı?"), {ad}), [sahne, kimlik] {
                    sahne->_komut_baslat("clan_kick", motor::Array{kimlik});
                });
            });
        }
        // Offered to the leader as well as to members. The command carries no id, unlike the
        // removal of another member.
        _buton("KLANDAN_AYRIL", Dil::cevir("KLANDAN AYRIL"), [sahne] {
            sahne->_onay_sor(
                Dil::cevir("Klandan ayrılmak istiyor musun? Son üyeysen klan ve ortak kaynakları silinir."),
                [sahne] { sahne->_komut_baslat("clan_leave"); });
        });
    }

    // Added to the page and not to the column, so it stays in place while the column scrolls.
    auto ana_menu = std::make_unique<motor::Button>("ANA_MENU", Dil::cevir("ANA MENÜ"));
    ana_menu->set_layout_direction(motor::LayoutDirection::LTR);
    Dil::konumla(ana_menu.get(), {600.0, 800.0});
    ana_menu->set_size({400.0, 72.0});
    ana_menu->set_font_size(24);
    ana_menu->pressed.connect([sahne] { sahne->_bolum_secim_ekrani_olustur(); });
    Dil::kontrol_ekle(this, std::move(ana_menu));
}

} // namespace oyun
