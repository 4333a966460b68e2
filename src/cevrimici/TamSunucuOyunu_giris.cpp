// Sign-in of the online scene: the login screen with its world picker and invite field, the connect flow
// behind "OYUNA GİR", the race choice, Google sign-in through the system browser and the review account.
#include "cevrimici/TamSunucuOyunu.hpp"
#include "cevrimici/metin_kirpma.hpp"

#include "ag/OyunSunucusu.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "arayuz/giris_menusu_araclari.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/crypto.hpp"
#include "motor/timer.hpp"
#include "motor/url_opener.hpp"
#include "yerellestirme/DilArayuzu.hpp"

namespace oyun {

namespace {

using cevrimici::kirp;

using namespace giris_menusu;

const motor::Color ACIK_YAZI = motor::Color::rgba8(0xf4, 0xea, 0xd8);
const motor::Color SOLUK_YAZI = motor::Color::rgba8(0xc4, 0xbc, 0xae);
const motor::Color KOYU_KIRMIZI = motor::Color::rgba8(0x6e, 0x14, 0x10);

constexpr const char* BEKLEYEN_VAR = "Önce OYUNA GİR ile bekleyen oyun işlemini tamamla.";

// Accepts null, because the handles passed in may be empty when a screen without that button is
// up.
void etkinlestir(motor::Button* b, bool etkin)
{
    if (b)
        b->set_disabled(!etkin);
}

} // namespace

// A message is dropped when no login label exists, so the sign-in coroutines can report without
// checking which screen is showing.
void TamSunucuOyunu::_giris_mesaji(const std::string& metin)
{
    if (motor::Label* l = giris_mesaj.get())
        l->set_text(metin);
}

// Switches the sign-in buttons as a group. The link button exists for guests alone; for other
// identities its handle is empty and is skipped.
void TamSunucuOyunu::_giris_butonlarini_etkinlestir(bool etkin)
{
    etkinlestir(giris_buton.get(), etkin);
    etkinlestir(google_giris_buton.get(), etkin);
    etkinlestir(google_bagla_buton.get(), etkin);
}

// Builds the login screen from the stored state, so cancelling, signing out and a failed character
// creation call it again instead of repairing single controls. The identity kind, the stored
// access key and google_giris_zorunlu decide which controls appear.
void TamSunucuOyunu::_oyuncu_giris_ekrani_olustur()
{
    _savas_muzigini_durdur();
    _katman_yenile("OYUNCU_GIRIS_KATMANI");
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    // The client may be missing. The screen is still built then, with the invite field visible.
    SunucuIstemcisi* i = istemci.get();

    serit_ekle(katman, "UST_SERIT", {0.0, 0.0}, {motor::CANVAS_WIDTH, 6.0}, KOYU_KIRMIZI);
    kart_ekle(katman, "GIRIS_KARTI", {380.0, 70.0}, {840.0, 770.0},
              motor::Color(ALTIN.r, ALTIN.g, ALTIN.b, 0.3f));
    serit_ekle(katman, "KART_SERIDI", {380.0, 70.0}, {840.0, 3.0}, KOYU_KIRMIZI);
    // The game's name is shown as it is in every language.
    adli_yazi(*this, katman, "OYUN_ADI", "ZARVENIK", {400.0, 95.0}, {800.0, 76.0}, 58, true, ALTIN);
    adli_yazi(*this, katman, "SLOGAN", "Ordunu geliştir, kaleleri fethet, ırkını yücelt.", {400.0, 175.0},
              {800.0, 34.0}, 22, true, ACIK_YAZI);

    adli_yazi(*this, katman, "DUNYA_SECIM_BASLIGI", "DÜNYANI SEÇ", {400.0, 228.0}, {800.0, 28.0}, 19, true,
              ALTIN);
    {
        auto secim = std::make_unique<motor::OptionButton>("GIRIS_DUNYA");
        // The world names are shown as written.
        secim->add_item("Dünya 1");
        secim->add_item("Dünya 2");
        // Index 0 stands for dunya-1, and any other stored value selects index 1.
        // _giris_alanlarini_al reverses this by adding one to the index, so the order of the two
        // add_item calls must match the world numbers.
        secim->select(dunya == "dunya-1" ? 0 : 1);
        secim->set_size({300.0, 48.0});
        secim->set_font_size(20);
        menu_butonunu_bicimle(secim.get());
        Dil::konumla(secim.get(), {650.0, 262.0});
        giris_dunya = Dil::kontrol_ekle(katman, std::move(secim));
    }
    {
        auto kod = std::make_unique<motor::LineEdit>("GIRIS_KODU");
        kod->set_secret(true);
        kod->set_secret_character("•");
        kod->set_placeholder("Davet kodun · yalnızca ilk bağlantıda");
        kod->set_font_size(19);
        kod->set_size({440.0, 48.0});
        kod->set_focus_mode(motor::FocusMode::All);
        // The code is asked for only while no key is held. Hiding the field also switches off the
        // empty-code checks in _sunucuya_baglan and _google_giris_baslat, since both test
        // is_visible first.
        kod->set_visible(!i || i->test_erisim_anahtari.empty());
        Dil::konumla(kod.get(), {580.0, 322.0});
        giris_kod = Dil::kontrol_ekle(katman, std::move(kod));
    }
    giris_buton = adli_buton(*this, katman, "OYUNA_GIR_BUTONU", "OYUNA GİR", {600.0, 384.0}, {400.0, 76.0},
                             28, [this] { motor::spawn(this, _sunucuya_baglan()); });
    giris_mesaj = adli_yazi(*this, katman, "GIRIS_MESAJI", "Hesabın ve ödüllerin sunucuda korunur.",
                            {400.0, 470.0}, {800.0, 60.0}, 19, true, SOLUK_YAZI);
    if (motor::Label* m = giris_mesaj.get())
        m->set_autowrap(true);
    google_giris_buton =
        adli_buton(*this, katman, "GOOGLE_GIRIS_BUTONU", "Google ile giriş yap", {600.0, 540.0},
                   {400.0, 54.0}, 21, [this] { motor::spawn(this, _google_giris_baslat("login")); });

    const std::string tur = _kimlik_turu();
    // The handle is cleared before the identity is examined, so that a screen rebuilt for another
    // kind of account does not keep the link button of the previous one.
    google_bagla_buton.reset();
    if (tur == "google") {
        _giris_mesaji("Google hesabı: " + (i ? i->kimlik_bilgisi().get_string("email") : std::string()));
    } else if (tur == "guest") {
        google_bagla_buton = adli_buton(
            *this, katman, "GOOGLE_BAGLA_BUTONU", "Bu cihazdaki ilerlemeyi Google’a bağla", {560.0, 604.0},
            {480.0, 50.0}, 19, [this] { motor::spawn(this, _google_giris_baslat("link")); });
    }
    adli_buton(*this, katman, "INCELEME_GIRISI_BUTONU", "Play inceleme girişi", {600.0, 666.0}, {400.0, 46.0},
               17, [this] { _inceleme_girisini_ac(); });
    // With a key stored the field starts hidden, and this button brings it back. Text entered
    // there replaces the stored key when _giris_alanlarini_al next runs.
    if (i && !i->test_erisim_anahtari.empty())
        adli_buton(*this, katman, "DAVET_KODU_DEGISTIR", "Davet kodunu değiştir", {600.0, 722.0},
                   {400.0, 46.0}, 17, [this] {
                       if (motor::LineEdit* k = giris_kod.get()) {
                           k->show();
                           k->grab_focus();
                       }
                   });
    // A configuration already read shapes a rebuilt screen the same way.
    if (google_giris_zorunlu)
        _google_zorunlulugunu_goster();
}

// Adapts the screen to a server that demands Google. The main button keeps its play label for
// google and review identities and otherwise carries the Google label. The separate Google button
// then offers a change of account, so it is hidden while no identity is stored.
void TamSunucuOyunu::_google_zorunlulugunu_goster()
{
    const std::string tur = _kimlik_turu();
    if (motor::LineEdit* k = giris_kod.get())
        k->hide();
    if (motor::Button* b = giris_buton.get())
        b->set_text(tur == "google" || tur == "review" ? "OYUNA GİR" : "GOOGLE İLE GİRİŞ YAP");
    if (motor::Button* g = google_giris_buton.get()) {
        g->set_text("Başka Google hesabıyla giriş yap");
        g->set_visible(!tur.empty());
    }
}

// Finds the picker and its heading by node name in the current layer, so the names must match
// those given in _oyuncu_giris_ekrani_olustur. A name that is not found is skipped.
void TamSunucuOyunu::_giris_dunya_secimini_goster(bool goster)
{
    motor::ColorRect* katman = bolum_secim_katmani.get();
    if (!katman)
        return;
    for (const char* ad : {"GIRIS_DUNYA", "DUNYA_SECIM_BASLIGI"})
        if (auto* c = dynamic_cast<motor::Control*>(katman->find_child(ad, false)))
            c->set_visible(goster);
}

// Fetches the server's Google settings and remembers whether Google is required. The whole reply
// is returned because _sunucuya_baglan also reads the enabled value from it. On failure
// google_giris_zorunlu keeps its earlier value.
motor::Task<motor::Dictionary> TamSunucuOyunu::_google_giris_ayarlarini_yukle()
{
    SunucuIstemcisi* i = istemci.get();
    if (!i)
        co_return hata_yaniti("connection_failed");
    motor::Dictionary yanit = co_await i->_istek("/v1/auth/google/config");
    if (!basarili_mi(yanit))
        co_return yanit;
    google_giris_zorunlu = yanit.get_dictionary("data").get_bool("required", false);
    if (google_giris_zorunlu)
        _google_zorunlulugunu_goster();
    co_return yanit;
}

// Moves what the player typed and chose into the client and into dunya, and must therefore run
// before the first request of a sign-in. A hidden or blank code field leaves the stored key as it
// is.
void TamSunucuOyunu::_giris_alanlarini_al()
{
    motor::LineEdit* k = giris_kod.get();
    SunucuIstemcisi* i = istemci.get();
    if (k && i && k->is_visible()) {
        const std::string kod = kirp(k->text());
        if (!kod.empty())
            i->test_erisim_anahtari = kod;
    }
    // A negative index, as with no selection, is raised to 0 and gives dunya-1 instead of dunya-0;
    // index 1 gives dunya-2.
    if (motor::OptionButton* d = giris_dunya.get())
        dunya = "dunya-" + std::to_string(std::max(0, d->selected()) + 1);
}

// The connect flow goes through the settings, the invite check, a possible detour to Google, the
// session, the profile and the world load, in that order. giris_isleniyor is held on the way, so a
// second press returns at once.
motor::Task<void> TamSunucuOyunu::_sunucuya_baglan()
{
    if (giris_isleniyor)
        co_return;
    _introyu_bitir();
    _giris_alanlarini_al();
    giris_isleniyor = true;
    etkinlestir(giris_buton.get(), false);
    _giris_mesaji("Dünyana bağlanılıyor…");
    // Undoes the flag and the disabled button. An exit that skips it must clear giris_isleniyor
    // itself, as the Google detour does, or later presses would be ignored.
    auto dur = [this] {
        giris_isleniyor = false;
        etkinlestir(giris_buton.get(), true);
    };

    const motor::Dictionary ayar = co_await _google_giris_ayarlarini_yukle();
    if (!basarili_mi(ayar)) {
        _giris_hatasi(ayar);
        dur();
        co_return;
    }
    // The field is read after the wait, because the settings may just have hidden it. A hidden
    // field means no code is demanded.
    motor::LineEdit* kod = giris_kod.get();
    if (!google_giris_zorunlu && kod && kod->is_visible() && kirp(kod->text()).empty()) {
        _giris_mesaji("İlk bağlantı için davet kodunu gir.");
        dur();
        co_return;
    }
    OyunSunucusu* s = cloud.get();
    SunucuIstemcisi* i = istemci.get();
    if (!s || !i) {
        dur();
        co_return;
    }
    const std::string tur = _kimlik_turu();
    // A pending command is delivered by the stored identity first: a new Google account would leave it
    // stranded. The Google step runs at the next press, once nothing is pending.
    if (ayar.get_dictionary("data").get_bool("enabled", false) && tur != "google" && tur != "review" &&
        s->bekleyen.empty()) {
        // _google_giris_baslat returns at once while this flag is set, so it is cleared before the
        // call. A guest goes there with link, which ties Google to the progress on this device; a
        // device without an identity uses login.
        giris_isleniyor = false;
        co_await _google_giris_baslat(tur == "guest" ? "link" : "login");
        co_return;
    }

    const motor::Dictionary giris = co_await i->oturum_giris("Oyuncu");
    if (!basarili_mi(giris)) {
        _giris_hatasi(giris);
        dur();
        co_return;
    }
    // With a session open again, the exception that let Google sign-in pass a pending command
    // ends.
    google_girisi_istendi = false;
    oturum_acik = true;
    if (!_giris_ayarlarini_kaydet()) {
        _giris_mesaji("Bağlantı ayarları saklanamadı. Cihazındaki boş alanı kontrol et.");
        dur();
        co_return;
    }
    // character_not_found is not treated as a failure: the account has no character in this world
    // yet, so the race choice opens instead of an error message.
    const motor::Dictionary karakter = co_await i->profil(dunya);
    if (!basarili_mi(karakter)) {
        if (hata_kodu(karakter) == "character_not_found")
            _irk_secim_ekrani_olustur();
        else
            _giris_hatasi(karakter);
        // This is needed after the race choice too: _irk_secildi refuses a choice while
        // giris_isleniyor is set.
        dur();
        co_return;
    }
    co_await _dunyayi_yukle();
    dur();
}

// A choice counts only with an open session and no other sign-in step running; a repeated click
// during the creation request is therefore ignored.
void TamSunucuOyunu::_irk_secildi(const std::string& irk_turu)
{
    if (giris_isleniyor || !oturum_acik)
        return;
    motor::spawn(this, _irk_karakteri_olustur(irk_turu));
}

// Creates the character in the world chosen at login and then loads that world. The race is taken
// by value, because the coroutine can outlive the reference _irk_secildi received. On failure the
// login screen is rebuilt before _giris_hatasi runs, since that method writes into the screen's
// message label.
motor::Task<void> TamSunucuOyunu::_irk_karakteri_olustur(std::string irk)
{
    SunucuIstemcisi* i = istemci.get();
    if (!i)
        co_return;
    giris_isleniyor = true;
    const motor::Dictionary yanit = co_await i->karakter_olustur(dunya, irk);
    giris_isleniyor = false;
    if (!basarili_mi(yanit)) {
        _oyuncu_giris_ekrani_olustur();
        _giris_hatasi(yanit);
        co_return;
    }
    co_await _dunyayi_yukle();
}

// Turns a failed reply into one of three messages and prepares the retry. A reply without a code
// counts as connection_failed and gets the general message. The status is tested together with the
// first code, so a 403 brings back the invite field whatever code it carries.
void TamSunucuOyunu::_giris_hatasi(const motor::Dictionary& yanit)
{
    std::string kod = hata_kodu(yanit);
    if (kod.empty())
        kod = "connection_failed";
    if (kod == "unauthorized" || http_durumu(yanit) == 403) {
        if (motor::LineEdit* k = giris_kod.get())
            k->show();
        _giris_mesaji("Davet kodunu kontrol edip tekrar dene.");
    } else if (kod == "google_signin_required") {
        // The stored account's session ended: Google and review sign-in open up even with a command pending.
        google_girisi_istendi = true;
        _giris_mesaji("Oturumun sona ermiş. Google ile giriş yap düğmesini kullan.");
    } else {
        _giris_mesaji("Bağlantı kurulamadı. İnternetini kontrol edip yeniden dene.");
    }
}

// Guards the two entrances that can change the identity, Google and review. It shows the reason
// itself when it returns true, so callers just leave. google_girisi_istendi lifts the guard,
// because a stored account whose session has ended could not deliver the command anyway.
bool TamSunucuOyunu::_bekleyen_girisi_engelliyor()
{
    const OyunSunucusu* s = cloud.get();
    if (!s || s->bekleyen.empty() || google_girisi_istendi)
        return false;
    _giris_mesaji(BEKLEYEN_VAR);
    return true;
}

// Runs Google sign-in in two parts: a start request whose address opens in the system browser,
// then repeated queries until the server reports complete, refuses or the time runs out. mod is
// link for attaching the guest account and login otherwise. Success hands over to _sunucuya_baglan
// for the session and the world.
motor::Task<void> TamSunucuOyunu::_google_giris_baslat(std::string mod)
{
    if (giris_isleniyor)
        co_return;
    if (_bekleyen_girisi_engelliyor()) {
        etkinlestir(giris_buton.get(), true);
        co_return;
    }
    _giris_alanlarini_al();
    const motor::Dictionary ayar = co_await _google_giris_ayarlarini_yukle();
    // Tested a second time because the flag is still down during the wait above, so another
    // sign-in may have started meanwhile.
    if (giris_isleniyor)
        co_return;
    if (!basarili_mi(ayar)) {
        _giris_hatasi(ayar);
        // _sunucuya_baglan can arrive here with the play button disabled and does not enable it
        // afterwards, so this exit has to.
        etkinlestir(giris_buton.get(), true);
        co_return;
    }
    motor::LineEdit* kod = giris_kod.get();
    if (!google_giris_zorunlu && kod && kod->is_visible() && kirp(kod->text()).empty()) {
        _giris_mesaji("Bu özel sürümde önce davet kodunu gir.");
        etkinlestir(giris_buton.get(), true);
        co_return;
    }
    SunucuIstemcisi* i = istemci.get();
    if (!i)
        co_return;
    giris_isleniyor = true;
    _giris_butonlarini_etkinlestir(false);
    // The number of this attempt. Cancelling or starting again raises google_akis_no, so a
    // comparison after an await shows whether this run is out of date. Such a run leaves without
    // touching the flag or the buttons, which by then belong to the newer state.
    const int akis = ++google_akis_no;

    if (mod == "link") {
        // The start request must carry the guest account's token.
        const motor::Dictionary giris = co_await i->oturum_giris("Oyuncu");
        if (akis != google_akis_no)
            co_return;
        if (!basarili_mi(giris)) {
            _google_giris_hatasi("Mevcut oyun hesabına bağlanılamadı.");
            co_return;
        }
    }
    // Sent with the start and every poll, never shown.
    const std::string sir = motor::crypto::random_hex(32);
    const motor::Dictionary baslangic = co_await i->google_giris_baslat(mod, sir);
    if (akis != google_akis_no)
        co_return;
    if (!basarili_mi(baslangic)) {
        _google_giris_hatasi(hata_kodu(baslangic) == "google_login_not_configured"
                                 ? "Google giriş ayarı henüz tamamlanmadı."
                                 : "Google girişi başlatılamadı. Yeniden dene.");
        co_return;
    }
    const motor::Dictionary veri = baslangic.get_dictionary("data");
    const std::string adres = veri.get_string("authorization_url");
    // The question mark belongs to the prefix, so the configured address must match in full up to
    // its query. An address that only begins the same and goes on with more letters is refused.
    // open_url stands last in the condition below and runs only after the other tests have passed.
    const std::string onek = ayarlar.google_yetki_adresi + "?";
    // Only the configured provider's page opens: a server cannot send the browser anywhere else.
    if (sir.empty() || ayarlar.google_yetki_adresi.empty() || !adres.starts_with(onek) ||
        !motor::open_url(adres)) {
        _google_giris_hatasi("Google giriş ekranı açılamadı.");
        co_return;
    }
    const std::string akis_kimligi = veri.get_string("flow_id");
    _giris_mesaji("Tarayıcıda Google hesabını seç, sonra oyuna geri dön.");
    if (motor::ColorRect* katman = bolum_secim_katmani.get())
        adli_buton(*this, katman, "GOOGLE_IPTAL_BUTONU", "Girişi iptal et", {600.0, 778.0}, {400.0, 46.0}, 17,
                   [this] {
                       // Raising the number makes the waiting loop drop out at its next
                       // comparison. That run then no longer clears the flag, so it is cleared
                       // here.
                       ++google_akis_no;
                       giris_isleniyor = false;
                       _oyuncu_giris_ekrani_olustur();
                   });

    // The limit is tested between queries, so an answer to a query already under way when the time
    // runs out is still used.
    const std::uint64_t son = motor::clock().ticks_msec() + GOOGLE_AKIS_SINIRI_MS;
    while (motor::clock().ticks_msec() < son) {
        // The pause stands at the top of the loop, so both continue branches below wait before the
        // next query instead of repeating it at once.
        co_await motor::wait(this, GOOGLE_SORGU_ARALIGI);
        if (akis != google_akis_no)
            co_return;
        const motor::Dictionary yanit = co_await i->google_giris_sorgula(akis_kimligi, sir);
        if (akis != google_akis_no)
            co_return;
        if (!basarili_mi(yanit)) {
            const std::string kod_adi = hata_kodu(yanit);
            // A lost connection does not end the attempt, since the player may still be busy in
            // the browser; the next round asks again. Other error codes are final.
            if (kod_adi == "connection_failed")
                continue;
            _google_giris_hatasi(kod_adi == "google_account_has_save"
                                     ? "Bu Google hesabında zaten başka bir kayıt var. Google ile giriş yap "
                                       "seçeneğini kullan; iki ilerleme birleştirilmedi."
                                     : "Google girişi tamamlanamadı veya iptal edildi. Yeniden dene.");
            co_return;
        }
        // A status other than complete means the player has not finished, and the loop goes on
        // until the limit.
        if (yanit.get_dictionary("data").get_string("status") != "complete")
            continue;
        // The new session has to be accepted on the device before the old connection state is
        // reset. If that fails, the connection is left as it was and the player can try again.
        if (!i->google_oturumunu_kabul_et()) {
            _google_giris_hatasi("Google hesabı cihazda saklanamadı. Yeniden dene.");
            co_return;
        }
        if (OyunSunucusu* s = cloud.get())
            s->_baglantiyi_sifirla();
        // Cleared before the call because _sunucuya_baglan takes the flag itself and would return
        // at once if it were still set.
        giris_isleniyor = false;
        _giris_ayarlarini_kaydet();
        co_await _sunucuya_baglan();
        co_return;
    }
    if (akis == google_akis_no)
        _google_giris_hatasi("Google giriş süresi doldu. Yeniden dene.");
}

// The common end of a failed Google attempt. Callers compare their attempt number after an await
// before they come here, so an outdated run does not unlock the screen under a newer one.
void TamSunucuOyunu::_google_giris_hatasi(const std::string& mesaj)
{
    giris_isleniyor = false;
    _giris_mesaji(mesaj);
    _giris_butonlarini_etkinlestir(true);
}

// Opens the password dialog for the review account. The OK button and the Enter key both lead to
// onayla, so there is one path by which the password is taken and sent.
void TamSunucuOyunu::_inceleme_girisini_ac()
{
    if (giris_isleniyor || _bekleyen_girisi_engelliyor())
        return;
    if (motor::Node* eski = find_child("INCELEME_GIRISI", false)) {
        // The old dialog stays in the tree until its queued removal, so it gives up the name that
        // the new one takes.
        eski->set_name("ESKI_INCELEME_GIRISI");
        eski->queue_free();
    }
    auto pencere = std::make_unique<motor::ConfirmationDialog>("INCELEME_GIRISI");
    pencere->set_title("Play inceleme hesabı");
    pencere->set_text(
        "Yalnızca inceleme ekibine verilen giriş parolası içindir. Oyuncular Google ile giriş yapar.");
    pencere->set_ok_text("GİRİŞ YAP");
    pencere->set_cancel_text("VAZGEÇ");
    auto alan = std::make_unique<motor::LineEdit>("INCELEME_PAROLASI");
    alan->set_secret(true);
    alan->set_secret_character("•");
    alan->set_placeholder("İnceleme parolası");
    alan->set_font_size(19);
    alan->set_custom_minimum_size({360.0, 46.0});
    alan->set_focus_mode(motor::FocusMode::All);
    motor::LineEdit* parola_alani = pencere->add_content(std::move(alan));
    motor::ConfirmationDialog* p = pencere.get();
    add_child(std::move(pencere));

    // The handlers hold weak references, because the dialog and its field are removed by a queued
    // free and may be gone when a handler runs; get then returns null.
    motor::Weak<motor::LineEdit> zayif_alan(parola_alani);
    motor::Weak<motor::ConfirmationDialog> zayif_pencere(p);
    auto kapat = [zayif_pencere] {
        if (motor::ConfirmationDialog* d = zayif_pencere.get()) {
            d->hide();
            d->queue_free();
        }
    };
    p->canceled.connect(p, [zayif_alan, kapat] {
        if (motor::LineEdit* a = zayif_alan.get())
            a->clear();
        kapat();
    });
    auto onayla = [this, zayif_alan, kapat] {
        motor::LineEdit* a = zayif_alan.get();
        if (!a)
            return;
        // The text is moved out and the field emptied before the dialog closes, so the password
        // does not remain in a control that is still waiting for removal.
        std::string parola = a->text();
        a->clear();
        kapat();
        motor::spawn(this, _inceleme_girisi(std::move(parola)));
    };
    p->confirmed.connect(p, onayla);
    parola_alani->text_submitted.connect(parola_alani, [onayla](const std::string&) { onayla(); });
    p->popup_centered({560.0, 260.0});
    parola_alani->grab_focus();
}

// Exchanges the review password for an identity and then follows the same connect flow as a
// player. giris_isleniyor is released before that call, since _sunucuya_baglan refuses to start
// while it is set. A refused password leaves the existing connection state alone.
motor::Task<void> TamSunucuOyunu::_inceleme_girisi(std::string parola)
{
    SunucuIstemcisi* i = istemci.get();
    if (!i || giris_isleniyor)
        co_return;
    giris_isleniyor = true;
    etkinlestir(giris_buton.get(), false);
    const motor::Dictionary yanit = co_await i->inceleme_girisi(parola);
    // Sent once and forgotten.
    parola.assign(parola.size(), '\0');
    parola.clear();
    giris_isleniyor = false;
    etkinlestir(giris_buton.get(), true);
    if (!basarili_mi(yanit)) {
        _giris_mesaji("İnceleme girişi başarısız. Normal oyuncular Google ile giriş yapmalıdır.");
        co_return;
    }
    // The reset stands between the change of identity and the new connect flow, as in the Google
    // path.
    if (OyunSunucusu* s = cloud.get())
        s->_baglantiyi_sifirla();
    co_await _sunucuya_baglan();
}

} // namespace oyun
