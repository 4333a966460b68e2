// The battle trial launcher's one pass: checks, guest sign-in, check-in, profile file, the battle scene at
// the main menu, and in self-test mode the checks, the screenshot, the result line and the exit code.
#include "cevrimici/SunucuOyunBaslat.hpp"

#include "ag/KimlikDosyasi.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "cevrimici/deneme_karakteri.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/paths.hpp"
#include "motor/renderer.hpp"
#include "motor/scene_tree.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <cstdlib>
#include <memory>
#include <utility>

namespace oyun {

namespace {

std::string ortam_degeri(const char* ad)
{
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    // Unset and set-but-empty therefore both reach the callers as "".
    const char* v = std::getenv(ad);
    return v ? std::string(v) : std::string();
}

// Starts both self-test endings on the console: "SUNUCU_OYUN_TEST|irk=..." after the checks,
// "SUNUCU_OYUN_TEST: ..." when the pass stopped in sorun.
constexpr const char* TEST_SATIRI = "SUNUCU_OYUN_TEST";

} // namespace

DenemeOrtami DenemeOrtami::oku()
{
    DenemeOrtami o;
    o.dunya = ortam_degeri("MORVATH_GAME_WORLD");
    o.port = ortam_degeri("MORVATH_TEST_SERVER_PORT");
    o.kimlik_yolu = ortam_degeri("MORVATH_GAME_IDENTITY");
    // Exactly "1" turns the self-test on; "true", "01" or an unset variable leave normal play.
    o.test_modu = ortam_degeri("MORVATH_GAME_BRIDGE_TEST") == "1";
    o.beklenen_irk = ortam_degeri("MORVATH_EXPECTED_RACE");
    o.ekran_goruntusu = ortam_degeri("MORVATH_BRIDGE_SCREENSHOT");
    return o;
}

SunucuOyunBaslat::SunucuOyunBaslat(DenemeOrtami ortam) : motor::Node("SunucuOyunBaslat"), ortam_(std::move(ortam))
{
}

void SunucuOyunBaslat::_ready()
{
    // The pass adds root children and replaces the current scene, so it starts from a deferred
    // call and not inside this node's own _ready.
    if (motor::SceneTree* agac = tree())
        agac->call_deferred([this] { motor::spawn(this, baslat()); }, this);
}

motor::Task<void> SunucuOyunBaslat::baslat()
{
    motor::SceneTree* agac = tree();
    if (!agac)
        co_return;
    // 1. Only in its own project: the trial's files must never mix with a player's.
    if (motor::app_data_dir_name() != PROJE_VERI_DIZINI) {
        // sorun shows the text but does not end the pass, so each failing step has to return by
        // itself.
        sorun("Ayrı deneme projesi gerekli.");
        co_return;
    }
    // 2.
    if (!deneme_dunyasi_gecerli(ortam_.dunya)) {
        sorun("Dünya seçimi eksik.");
        co_return;
    }
    // 3. Plain HTTP to this machine only, on a port given as digits; any other value leaves no address, so
    // the sign-in below fails as an unreachable server.
    auto* istemci =
        static_cast<SunucuIstemcisi*>(agac->add_root_child(std::make_unique<SunucuIstemcisi>()));
    // The tree owns the client, which may be gone by the time an await resumes. This weak
    // reference is tested after each request, before anything more is done.
    motor::Weak<SunucuIstemcisi> istemci_ref(istemci);
    if (std::optional<int> port = deneme_portu_coz(ortam_.port)) {
        istemci->adres = "http://127.0.0.1:" + std::to_string(*port);
    } else {
        // No return here: the pass goes on, so a missing identity is still reported ahead of the
        // connection failure.
        istemci->adres.clear();
        motor::console_error("MORVATH_TEST_SERVER_PORT 1 ile 65535 arasında yalnız rakamlardan oluşmalı.");
    }
    istemci->kimlik_yolu = ortam_.kimlik_yolu;
    // The identity must exist beforehand. The empty path is tested first, so kimlik_oku is not
    // called with it; a reading other than "yok" goes on to the sign-in.
    if (ortam_.kimlik_yolu.empty() || kimlik_oku(ortam_.kimlik_yolu).durum == KimlikOkumasi::Durum::yok) {
        sorun("Deneme hesabı kimliği bulunamadı.");
        co_return;
    }

    // 4.
    motor::Dictionary giris = co_await istemci->konuk_giris(GORUNEN_AD);
    if (!istemci_ref)
        co_return;
    if (!basarili_mi(giris)) {
        // The error code goes to the console only; the player sees the general sentence from
        // sorun.
        motor::console_error("Konuk girişi başarısız: " + hata_kodu(giris));
        sorun("Sunucuya bağlanılamadı.");
        co_return;
    }
    // 5.
    motor::Dictionary yoklama = co_await istemci->gunluk_giris(ortam_.dunya);
    if (!istemci_ref)
        co_return;
    // The profile is written from this reply's "data", so a failed check-in must stop before the
    // file is touched.
    if (!basarili_mi(yoklama)) {
        motor::console_error("Günlük giriş başarısız: " + hata_kodu(yoklama));
        sorun("Sunucudaki karakter yüklenemedi.");
        co_return;
    }

    // 6. to 10.
    const DenemeKaydi kayit =
        deneme_kaydini_yaz(yoklama.get_dictionary("data"), ortam_.dunya, motor::user_data_dir());
    // An empty hata means the profile was written. Otherwise it is itself the sentence to show,
    // and sorun translates it.
    if (!kayit.hata.empty()) {
        sorun(kayit.hata);
        co_return;
    }
    // Kept for _denetle, which compares it with the points the scene holds after loading the
    // profile file.
    cuzdan_teknoloji_puani_ = kayit.teknoloji_puani;

    // 11. The start-up loads the trial's profile and opens the login card; the intro is skipped.
    agac->set_meta("introyu_atla", true);
    std::unique_ptr<Zarvenik> yeni = zarvenik_sahnesi_olustur();
    // Must be set before the scene is handed to the tree, because the scene's start-up loads its
    // profile from this path.
    yeni->yerel_oyuncu_kayit_yolu = kayit.yol.string();
    // Ownership moves to the tree here. The scene can be replaced during a later await, so it is
    // held weakly and tested after each one.
    motor::Weak<Zarvenik> sahne(static_cast<Zarvenik*>(agac->set_current_scene(std::move(yeni))));

    // 12.
    co_await motor::next_frame(*agac);
    if (!sahne)
        co_return;
    sahne->_savas_arka_planini_guncelle();
    sahne->_oyuncu_ana_kale_gorselini_guncelle();
    sahne->_asker_secimlerini_irka_gore_guncelle();
    sahne->_bolum_secim_ekrani_olustur();
    // For world "w" and race "ork" the title begins "Zarvenik · w · ORK · ". It is kept in the
    // member first, so it can be read even when there is no App to show it.
    pencere_basligi = "Zarvenik · " + ortam_.dunya + " · " + metni_buyuk_harfe_cevir(sahne->aktif_oyuncu_irki) +
                      " · " + Dil::cevir("Yerel savaş denemesi");
    if (motor::App* app = motor::App::current())
        app->set_title(pencere_basligi);
    // Normal play ends the launcher's work here and the scene runs on; what follows belongs to the
    // self-test.
    if (!ortam_.test_modu)
        co_return;

    // 13.
    co_await motor::next_frame(*agac);
    if (!sahne)
        co_return;
    const int hatalar = _denetle(*sahne);
    hata_sayisi = hatalar;
    // Copied before the screenshot's await, so the result line names the race as it was when the
    // checks ran.
    const std::string irk = sahne->aktif_oyuncu_irki;
    if (!ortam_.ekran_goruntusu.empty()) {
        // A missing picture is reported on the console; it is no check of the game.
        const bool alindi = co_await _ekran_goruntusu_al();
        (void)alindi;
        if (!sahne)
            co_return;
    }
    // With race "ork" and two failed checks the line is "SUNUCU_OYUN_TEST|irk=ork|hata=2", and the
    // exit code below is 2.
    motor::console_line(std::string(TEST_SATIRI) + "|irk=" + irk + "|hata=" + std::to_string(hatalar));
    sahne->_savas_muzigini_durdur();
    sahne->_bekleme_muzigini_durdur();
    for (const auto& efekt : sahne->efekt_oynaticilari)
        if (efekt)
            efekt->stop();
    // The count is the exit code, so 0 means that every check passed. sorun also exits with 1; the
    // form of the console line tells the two apart.
    agac->quit(hatalar);
}

// The checks are independent and none returns early, so one run reports every failure and the
// result lies between 0 and 5.
int SunucuOyunBaslat::_denetle(Zarvenik& sahne) const
{
    int hatalar = 0;
    if (sahne.aktif_oyuncu_irki != ortam_.beklenen_irk) {
        motor::console_error("Irk beklenenden farklı: " + sahne.aktif_oyuncu_irki + " (beklenen " +
                             ortam_.beklenen_irk + ")");
        ++hatalar;
    }
    motor::ColorRect* katman = sahne.bolum_secim_katmani.get();
    // The null test comes before name(), so a missing layer counts as one failure and is not
    // dereferenced.
    if (sahne.intro_aktif || !katman || katman->name() != "ANA_SECIM_KATMANI") {
        motor::console_error("Ana menü açık değil.");
        ++hatalar;
    }
    if (sahne.yerel_oyuncu_kayit_yolu == varsayilan_profil_yolu()) {
        motor::console_error("Savaş sahnesi varsayılan profil dosyasını kullanıyor.");
        ++hatalar;
    }
    // Here a found world is the failure: the trial scene has to run without a local world node.
    if (sahne._deneme_dunyasi_al()) {
        motor::console_error("Savaş sahnesi yerel bir dünyaya bağlandı.");
        ++hatalar;
    }
    // Covers the whole way of the value: check-in reply, profile file, scene.
    if (sahne.oyuncu_teknoloji_puani != cuzdan_teknoloji_puani_) {
        motor::console_error("Teknoloji puanı cüzdandakinden farklı.");
        ++hatalar;
    }
    return hatalar;
}

motor::Task<bool> SunucuOyunBaslat::_ekran_goruntusu_al()
{
    motor::App* app = motor::App::current();
    motor::SceneTree* agac = tree();
    if (!app || !app->renderer() || !agac) {
        motor::console_error("Ekran görüntüsü alınamadı: pencere yok");
        co_return false;
    }
    // The frame of the checks is drawn after its processing: the next frame's start finds it on the canvas.
    co_await motor::next_frame(*agac);
    // Read again after the await, since the App or its renderer may have gone during the frame.
    app = motor::App::current();
    if (!app || !app->renderer())
        co_return false;
    co_return app->renderer()->save_screenshot(ortam_.ekran_goruntusu);
}

void SunucuOyunBaslat::sorun(const std::string& metin)
{
    if (motor::SceneTree* agac = tree()) {
        // The screen gets the translated text, while the self-test's console line below keeps the
        // untranslated one and so does not depend on the language.
        auto yazi = std::make_unique<motor::Label>(
            "SORUN", Dil::cevir("Sunucu deneme oyunu açılamadı.") + "\n" + Dil::cevir(metin) + "\n" +
                         Dil::cevir("Pencereyi kapatıp başlatıcıdan tekrar dene."));
        yazi->set_font_size(28);
        yazi->set_autowrap(true);
        yazi->set_horizontal_alignment(motor::HorizontalAlignment::Center);
        yazi->set_vertical_alignment(motor::VerticalAlignment::Center);
        // Starting at x = 100 and 200 narrower than the canvas, the text keeps a margin of 100 on
        // both sides.
        yazi->set_rect(motor::Rect2(100.0, 250.0, motor::CANVAS_WIDTH - 200.0, 400.0));
        agac->add_root_child(std::move(yazi));
        // In normal play the message stays on screen and the window remains open; only the
        // self-test quits, with code 1.
        if (ortam_.test_modu) {
            motor::console_error(std::string(TEST_SATIRI) + ": " + metin);
            agac->quit(1);
        }
    }
}

} // namespace oyun
