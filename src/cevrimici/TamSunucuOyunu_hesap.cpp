// Accounts in the online scene: the profile screen's player name, rename dialog, account line and links,
// the account screen with sign-out, and the opener of the chat-safety overlay.
#include "cevrimici/TamSunucuOyunu.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "arayuz/giris_menusu_araclari.hpp"
#include "motor/text_measurer.hpp"
#include "motor/url_opener.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

using namespace giris_menusu;

const motor::Color ACIK_YAZI = motor::Color::rgba8(0xf4, 0xea, 0xd8);
const motor::Color IPUCU_ZEMINI{0.06f, 0.05f, 0.04f, 0.96f};

// The label's size and the cutting in _profil_adini_guncelle both use this width and the font size
// below. If one side used other values, the name would be cut too early or run past its label.
constexpr double AD_GENISLIGI = 520.0;
constexpr int AD_FONTU = 21;

constexpr const char* PENCERE_ADI = "OYUNCU_ADI_DUZENLE";
// _oyuncu_adini_kaydet finds the field and the status line again by these names, before and after
// its request.
constexpr const char* GIRDI_ADI = "OYUNCU_ADI_GIRDISI";
constexpr const char* MESAJ_ADI = "OYUNCU_ADI_MESAJI";
// Replaces the save label while an earlier rename has no definite answer, because the button then
// repeats that command.
constexpr const char* AYNI_ISLEM = "AYNI İŞLEMİ TEKRAR DENE";

// Blanks at both ends dropped, every run of blanks inside made one blank.
std::string adi_duzelt(std::string_view ham)
{
    std::string ad;
    // A blank is only noted here and written before the next visible character, so blanks at the
    // end vanish by themselves. Two blanks, Ali, three blanks, Veli and one blank become Ali Veli:
    // the first two find ad still empty, the three give one blank, and the last has nothing after
    // it.
    bool bosluk = false;
    for (char c : ham) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            bosluk = !ad.empty();
            continue;
        }
        if (bosluk)
            ad += ' ';
        bosluk = false;
        ad += c;
    }
    return ad;
}

// The text, cut by code points with an ellipsis until it fits `genislik` at that size.
std::string sigacak_kadar_kes(const std::string& metin, int font, double genislik)
{
    const motor::TextMeasurer& olcer = motor::text_measurer();
    if (olcer.measure(metin, font, motor::TextDirection::Auto).x <= genislik)
        return metin;
    // Each round keeps one code point fewer. A text of four starts with three and the ellipsis and
    // ends with the ellipsis alone, which is returned even if it does not fit either.
    for (std::size_t n = motor::utf8_length(metin); n > 0; --n) {
        std::string kisa = motor::utf8_prefix(metin, n - 1) + "…";
        if (olcer.measure(kisa, font, motor::TextDirection::Auto).x <= genislik)
            return kisa;
    }
    return "…";
}

struct RenameMetni
{
    std::string_view kod;
    std::string_view metin;
};

// Several codes share a sentence, since the lookup goes by code alone. A new server code needs its
// own row here, or the player sees the general connection message.
constexpr RenameMetni AD_HATALARI[] = {
    {"invalid_player_name", "Oyuncu adı 3–20 karakter olmalı; harf, rakam, boşluk, _ veya - kullan."},
    {"invalid_display_name", "Oyuncu adı 3–20 karakter olmalı; harf, rakam, boşluk, _ veya - kullan."},
    {"player_name_taken", "Bu dünyada bu adı başka bir oyuncu kullanıyor. Farklı bir ad seç."},
    {"name_taken", "Bu dünyada bu adı başka bir oyuncu kullanıyor. Farklı bir ad seç."},
    {"battle_active", "Oyuncu adını değiştirmek için önce devam eden savaşı bitir."},
    {"duel_battle_active", "Oyuncu adını değiştirmek için önce devam eden savaşı bitir."},
    {"group_battle_active", "Oyuncu adını değiştirmek için önce devam eden savaşı bitir."},
    {"duel_invitation_pending", "Önce VS davetinin sonuçlanmasını bekle veya daveti iptal et."},
    {"stale_game_revision", "Son kayıt yenilendi. Yeni adını koruduk; yeniden kaydedebilirsin."},
    {"pending_other_account", "Bekleyen işlem farklı bir hesaba ait; bu hesapta uygulanmadı."},
    {"pending_command", "Önce bekleyen oyun işlemini tamamla. Yeni adını koruduk."},
};

// The first row with an equal code wins. An empty or unlisted code is reported as an unfinished
// connection with an invitation to repeat the command.
std::string ad_hatasi_metni(std::string_view kod)
{
    for (const RenameMetni& r : AD_HATALARI)
        if (r.kod == kod)
            return std::string(r.metin);
    return "Bağlantı tamamlanamadı. Yeni adın korunuyor; aynı işlemi tekrar dene.";
}

// Hides the dialog at once and frees its name, because the queued removal comes later. Null is
// accepted. The member oyuncu_adi_penceresi is not touched here, so callers reset it themselves.
void pencereyi_kapat(motor::AcceptDialog* p)
{
    if (!p)
        return;
    p->hide();
    p->set_name(std::string("ESKI_") + PENCERE_ADI);
    p->queue_free();
}

} // namespace

// Tries player_name, then the name in the world view, then a fixed word, so the result is not
// empty. _oyuncu_adini_kaydet compares the typed name with this result to notice that nothing
// changed.
std::string TamSunucuOyunu::_sunucu_oyuncu_adi()
{
    const motor::Dictionary d = _durum();
    std::string ad = d.get_string("player_name");
    if (ad.empty())
        ad = d.get_dictionary("world_view").get_dictionary("oyuncu").get_string("ad");
    return ad.empty() ? std::string("Oyuncu") : ad;
}

// Does nothing while no profile label exists. The translated prefix is measured together with the
// name, so a longer prefix leaves fewer letters of the name; the hover label receives the name
// uncut.
void TamSunucuOyunu::_profil_adini_guncelle()
{
    motor::Label* etiket = profil_ad_yazisi.get();
    if (!etiket)
        return;
    const std::string ad = _sunucu_oyuncu_adi();
    etiket->set_text(sigacak_kadar_kes(Dil::cevir("OYUNCU ADI: ") + ad, AD_FONTU, AD_GENISLIGI));
    if (auto* ipucu = dynamic_cast<motor::Label*>(etiket->find_child("IPUCU_YAZISI", true)))
        ipucu->set_text(ad);
}

// Lets the base class build its profile screen and then adds the account column to that layer. The
// base call has to come first, as the layer and PROFIL_BILGISI are looked up afterwards.
void TamSunucuOyunu::_profil_ekrani_ac()
{
    Zarvenik::_profil_ekrani_ac();
    motor::ColorRect* katman = bolum_secim_katmani.get();
    // The name check keeps the account controls off a layer that belongs to another screen.
    if (!katman || katman->name() != "PROFIL_KATMANI")
        return;
    // The profile's facts keep the left part of their block; the account column stands beside them.
    if (auto* bilgi = dynamic_cast<motor::Label*>(katman->find_child("PROFIL_BILGISI", false))) {
        bilgi->set_size({410.0, bilgi->size().y});
        Dil::metni_sigdir(bilgi, 25, 410.0);
    }

    profil_ad_yazisi = adli_yazi(*this, katman, "OYUNCU_ADI", "OYUNCU ADI: ", {1030.0, 128.0},
                                 {AD_GENISLIGI, 34.0}, AD_FONTU, false, ALTIN);
    if (motor::Label* etiket = profil_ad_yazisi.get()) {
        // The whole name shows over the label while the pointer rests on it.
        etiket->set_mouse_filter(motor::MouseFilter::Pass);
        auto ipucu = std::make_unique<motor::Panel>("OYUNCU_ADI_IPUCU");
        motor::StyleBox stil = motor::StyleBox::flat(IPUCU_ZEMINI, 4.0, 8.0);
        stil.with_border(1.0, ALTIN);
        ipucu->set_style(stil);
        ipucu->set_size({AD_GENISLIGI, 40.0});
        ipucu->set_position({0.0, 38.0});
        ipucu->set_z_index(5);
        // The panel and its text ignore the mouse, so showing them does not draw the pointer away
        // from the label, which could hide the panel again through mouse_exited.
        ipucu->set_mouse_filter(motor::MouseFilter::Ignore);
        ipucu->hide();
        auto yazi = std::make_unique<motor::Label>("IPUCU_YAZISI");
        yazi->set_font_size(18);
        yazi->set_font_color(ACIK_YAZI);
        // From 520 the 16 leave 504; with the text starting at 8 this gives a margin of 8 on both
        // sides.
        yazi->set_size({AD_GENISLIGI - 16.0, 32.0});
        yazi->set_position({8.0, 4.0});
        yazi->set_clip_text(true);
        yazi->set_mouse_filter(motor::MouseFilter::Ignore);
        ipucu->add_child(std::move(yazi));
        motor::Panel* p = static_cast<motor::Panel*>(etiket->add_child(std::move(ipucu)));
        etiket->mouse_entered.connect(p, [p] { p->show(); });
        etiket->mouse_exited.connect(p, [p] { p->hide(); });
    }
    // The label was created with the prefix alone. Name and hover text are filled in here, by the
    // same method that can refresh them later.
    _profil_adini_guncelle();

    adli_buton(*this, katman, "OYUNCU_ADI_DEGISTIR", "AD DEĞİŞTİR", {1030.0, 170.0}, {250.0, 46.0}, 18,
               [this] { _oyuncu_adi_penceresini_ac(); });

    const std::string tur = _kimlik_turu();
    // An identity that is neither google nor review, including none at all, is shown as a guest
    // account. The e-mail stays empty when the client is missing.
    std::string hesap_satiri;
    if (tur == "google")
        hesap_satiri = Dil::cevir("Google hesabı: ") +
                       (istemci ? istemci->kimlik_bilgisi().get_string("email") : std::string());
    else
        hesap_satiri =
            Dil::cevir(tur == "review" ? "Play inceleme hesabı" : "Misafir hesap · Google’a bağlanmadı");
    adli_yazi(*this, katman, "HESAP_SATIRI", hesap_satiri, {1030.0, 232.0}, {AD_GENISLIGI, 30.0}, 17, false,
              ACIK_YAZI);

    // Pages that are not configured in this build cannot be opened.
    const std::string gizlilik = ayarlar.gizlilik_sayfasi;
    // The page addresses are held as local strings so that each button's handler can keep its own
    // copy.
    const std::string silme = ayarlar.hesap_silme_sayfasi;
    if (motor::Button* b =
            adli_buton(*this, katman, "GIZLILIK_BUTONU", "Gizlilik politikası", {1030.0, 272.0},
                       {255.0, 44.0}, 16, [gizlilik] { motor::open_url(gizlilik); }))
        b->set_disabled(!motor::is_openable_url(gizlilik));
    if (motor::Button* b =
            adli_buton(*this, katman, "HESAP_SILME_BUTONU", "Hesap silme talebi", {1295.0, 272.0},
                       {255.0, 44.0}, 16, [silme] { motor::open_url(silme); }))
        b->set_disabled(!motor::is_openable_url(silme));
    adli_buton(*this, katman, "HESAP_BUTONU", "HESAP / DÜNYA / GOOGLE", {1030.0, 330.0}, {AD_GENISLIGI, 50.0},
               18, [this] { _hesap_ekrani_ac(); });
}

// Opens the rename dialog, or brings back the one that is already up. A rename of this world that
// still waits for its answer opens as a retry with a locked field. Any other pending command is
// reported through _baglanti_hatasi, and no dialog appears.
void TamSunucuOyunu::_oyuncu_adi_penceresini_ac()
{
    if (komut_isleniyor || kuyruk_isleniyor || oyuncu_adi_kaydediliyor)
        return;
    if (motor::ConfirmationDialog* p = oyuncu_adi_penceresi.get()) {
        p->popup_centered({640.0, 300.0});
        return;
    }
    OyunSunucusu* s = cloud.get();
    if (!s)
        return;
    const motor::Dictionary& bekleyen = s->bekleyen;
    // The world is compared as well as the action, so a rename begun in one world is not offered
    // for a retry while another is selected.
    const bool bekleyen_ad = !bekleyen.empty() && bekleyen.get_string("action") == "rename" &&
                             bekleyen.get_string("world") == s->dunya();
    if (!bekleyen.empty() && !bekleyen_ad) {
        // The code is placed in hata before the call, since _baglanti_hatasi receives no argument.
        s->hata = bekleyen.get_string("world") != s->dunya() ? "pending_other_world" : "pending_command";
        _baglanti_hatasi();
        return;
    }

    auto pencere = std::make_unique<motor::ConfirmationDialog>(PENCERE_ADI);
    pencere->set_title("OYUNCU ADINI DEĞİŞTİR");
    pencere->set_text(
        "Bu dünyadaki oyuncu adın değişir. 3–20 karakter kullan: harf, rakam, boşluk, _ veya -.");
    pencere->set_ok_text("KAYDET");
    pencere->set_cancel_text("VAZGEÇ");
    // A failed save keeps the dialog up with its status.
    pencere->set_hide_on_ok(false);
    auto girdi = std::make_unique<motor::LineEdit>(GIRDI_ADI);
    // The limit lies above the 20 characters named in the text because surplus blanks are removed
    // only on saving; a longer input can still end up as a valid name.
    girdi->set_max_length(120);
    girdi->set_font_size(20);
    girdi->set_custom_minimum_size({520.0, 46.0});
    girdi->set_focus_mode(motor::FocusMode::All);
    // A draft left by a cancelled or failed attempt takes precedence over the current name, so the
    // player does not have to type it again.
    girdi->set_text(oyuncu_adi_taslagi.empty() ? _sunucu_oyuncu_adi() : oyuncu_adi_taslagi);
    motor::LineEdit* g = pencere->add_content(std::move(girdi));
    auto durum = std::make_unique<motor::Label>(MESAJ_ADI);
    durum->set_font_size(17);
    durum->set_font_color(ALTIN);
    durum->set_autowrap(true);
    durum->set_horizontal_alignment(motor::HorizontalAlignment::Center);
    durum->set_custom_minimum_size({520.0, 24.0});
    motor::Label* d = pencere->add_content(std::move(durum));
    if (bekleyen_ad) {
        // A retry has to repeat the command as it was sent, so the field shows the earlier
        // argument and is locked. The argument list is tested for emptiness before its first entry
        // is read.
        g->set_text(bekleyen.get_array("args").empty() ? std::string()
                                                       : bekleyen.get_array("args")[0].as_string());
        g->set_editable(false);
        pencere->set_ok_text(AYNI_ISLEM);
        d->set_text("Önceki ad değişikliği henüz doğrulanmadı. Aynı işlemi tekrar deneyebilirsin.");
    }
    motor::ConfirmationDialog* p = pencere.get();
    add_child(std::move(pencere));
    oyuncu_adi_penceresi = p;

    // The button and the Enter key start the same save. If both fire, the second call finds
    // oyuncu_adi_kaydediliyor set and leaves.
    p->confirmed.connect(this, [this] { motor::spawn(this, _oyuncu_adini_kaydet()); });
    g->text_submitted.connect(this,
                              [this](const std::string&) { motor::spawn(this, _oyuncu_adini_kaydet()); });
    motor::Weak<motor::LineEdit> zayif_girdi(g);
    // Cancelling keeps the text as typed for the next opening, blanks included. The field is held
    // weakly because the dialog that owns it may already be gone.
    p->canceled.connect(this, [this, zayif_girdi] {
        if (motor::LineEdit* gi = zayif_girdi.get())
            oyuncu_adi_taslagi = gi->text();
        pencereyi_kapat(oyuncu_adi_penceresi.get());
        oyuncu_adi_penceresi.reset();
    });
    p->popup_centered({640.0, 300.0});
    g->grab_focus();
    g->select_all();
}

// Sends the name as a rename command and closes the dialog only after success. On failure the
// dialog stays up with the reason, and its controls are set according to whether the command is
// still pending.
motor::Task<void> TamSunucuOyunu::_oyuncu_adini_kaydet()
{
    if (oyuncu_adi_kaydediliyor || komut_isleniyor || kuyruk_isleniyor)
        co_return;
    motor::ConfirmationDialog* p = oyuncu_adi_penceresi.get();
    OyunSunucusu* s = cloud.get();
    if (!p || !s)
        co_return;
    auto* g = dynamic_cast<motor::LineEdit*>(p->find_child(GIRDI_ADI, true));
    auto* d = dynamic_cast<motor::Label*>(p->find_child(MESAJ_ADI, true));
    if (!g || !d)
        co_return;
    const std::string ad = adi_duzelt(g->text());
    // The draft is stored before the name is checked, so it survives a failed request and the
    // closing of the dialog; the paths that finish the rename clear it.
    oyuncu_adi_taslagi = ad;
    if (ad.empty()) {
        d->set_text("Oyuncu adı 3–20 karakter olmalı.");
        co_return;
    }
    // With nothing pending, an unchanged name needs no request and the dialog just closes. With a
    // command pending it is sent even if the state already shows that name, because its outcome
    // still has to be settled.
    if (s->bekleyen.empty() && ad == _sunucu_oyuncu_adi()) {
        oyuncu_adi_taslagi.clear();
        pencereyi_kapat(p);
        oyuncu_adi_penceresi.reset();
        co_return;
    }
    // The first flag blocks a second save. The second is also tested by _hesap_ekrani_ac, so the
    // account screen cannot open while the request runs.
    oyuncu_adi_kaydediliyor = true;
    komut_isleniyor = true;
    p->ok_button()->set_disabled(true);
    g->set_editable(false);
    d->set_text("Oyuncu adın kaydediliyor…");

    // Named first: the compiler cannot take a braced temporary inside the await.
    const motor::Array argumanlar{ad};
    const bool tamam = co_await s->komut("rename", argumanlar);
    // Both flags are lowered before the returns below, so a dialog that disappeared during the
    // request does not leave them set.
    oyuncu_adi_kaydediliyor = false;
    komut_isleniyor = false;
    // The scene may have changed during the wait, so the dialog, the server object and later the
    // field and status line are all fetched again instead of using the earlier pointers.
    p = oyuncu_adi_penceresi.get();
    s = cloud.get();
    // Success is handled before the null check on the dialog, so the profile is refreshed even if
    // the dialog is gone; pencereyi_kapat accepts null.
    if (tamam) {
        oyuncu_adi_taslagi.clear();
        _profil_uygula();
        pencereyi_kapat(p);
        oyuncu_adi_penceresi.reset();
        co_return;
    }
    if (!p || !s)
        co_return;
    g = dynamic_cast<motor::LineEdit*>(p->find_child(GIRDI_ADI, true));
    d = dynamic_cast<motor::Label*>(p->find_child(MESAJ_ADI, true));
    if (!g || !d)
        co_return;
    d->set_text(ad_hatasi_metni(s->hata));
    // A reply that was not definitive leaves the command pending: only the same rename can follow.
    const bool bekliyor = !s->bekleyen.empty();
    g->set_editable(!bekliyor);
    p->set_ok_text(bekliyor ? AYNI_ISLEM : "KAYDET");
    // The button stays disabled for a command of another account, since repeating it from this
    // account would not apply it. After any other error it works again.
    p->ok_button()->set_disabled(s->hata == "pending_other_account");
}

// Reuses the login screen as the account screen. It refuses while a command runs or waits, because
// the player could change account or world there. Lowering oturum_acik makes _irk_secildi ignore
// choices until _sunucuya_baglan has opened a session again.
void TamSunucuOyunu::_hesap_ekrani_ac()
{
    OyunSunucusu* s = cloud.get();
    if (komut_isleniyor || kuyruk_isleniyor || (s && !s->bekleyen.empty()))
        return;
    oturum_acik = false;
    _oyuncu_giris_ekrani_olustur();
    const std::string tur = _kimlik_turu();
    motor::ColorRect* katman = bolum_secim_katmani.get();
    // The sign-out button is added on top of the finished login screen and offered for google and
    // review identities only; a guest does not get it.
    if (katman && (tur == "google" || tur == "review"))
        adli_buton(*this, katman, "HESAPTAN_CIKIS_BUTONU", "Hesaptan çıkış yap", {600.0, 778.0},
                   {400.0, 46.0}, 17, [this] { motor::spawn(this, _hesaptan_cik()); });
}

// If the session could not be closed, the screen stays as it is and the button can be pressed
// again. Otherwise the connection state is reset first, and the rebuilt screen reads the identity
// anew through _kimlik_turu.
motor::Task<void> TamSunucuOyunu::_hesaptan_cik()
{
    SunucuIstemcisi* i = istemci.get();
    if (!i)
        co_return;
    const bool cikildi = co_await i->google_oturumunu_kapat();
    if (!cikildi)
        co_return;
    if (OyunSunucusu* s = cloud.get())
        s->_baglantiyi_sifirla();
    _oyuncu_giris_ekrani_olustur();
}

// Keeps at most one overlay open by looking for its node name, so a repeated call has no effect.
// When no overlay could be built, nothing is added.
void TamSunucuOyunu::_sohbet_guvenligini_ac()
{
    if (find_child("SOHBET_GUVENLIGI", false))
        return;
    std::unique_ptr<motor::Node> katman = _sohbet_guvenligi_katmani_olustur();
    if (!katman)
        return;
    // The name is set here because the test at the top depends on it; under another name a second
    // overlay could be opened over the first.
    katman->set_name("SOHBET_GUVENLIGI");
    add_child(std::move(katman));
}

} // namespace oyun
