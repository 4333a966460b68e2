// The API client's request entry, sign-in flows and character calls.
#include "ag/SunucuIstemcisi.hpp"

#include "ag/KimlikDosyasi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/console.hpp"
#include "motor/crypto.hpp"
#include "motor/http.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/uri.hpp"

namespace oyun {

namespace {

// Talks to the game server through one coroutine, `_istek`, which checks the address, adds the
// headers and turns the outcome into a reply envelope. The sign-in calls put the received token
// into `_erisim_anahtari`, from where `_istek` reads it for the requests that follow. The identity
// record on disk carries the guest secret or the account session over to the next start. A Google
// sign-in runs in order: start, poll until the status is "complete", then accept, and the token is
// taken into use by the last step.
const char* aksaklik_adi(motor::HttpFailure f)
{
    switch (f) {
    case motor::HttpFailure::none:
        return "";
    case motor::HttpFailure::not_started:
        return "istek başlatılamadı";
    case motor::HttpFailure::connection:
        return "bağlantı kurulamadı";
    case motor::HttpFailure::timeout:
        return "zaman aşımı";
    case motor::HttpFailure::body_too_large:
        return "yanıt çok büyük";
    }
    return "";
}

// Escaping keeps reserved characters in a world id from changing the shape of the path.
std::string dunya_yolu(const std::string& dunya)
{
    return "/v1/worlds/" + motor::uri_escape(dunya) + "/me";
}

} // namespace

// Edits the reply in place and leaves one without a `data` dictionary as it is. Callers must copy
// the token out first.
void erisim_anahtarini_cikar(motor::Dictionary& yanit)
{
    if (const motor::Variant* veri = yanit.find("data"); veri && veri->is_dictionary())
        veri->as_dictionary().erase("access_token");
}

SunucuIstemcisi::SunucuIstemcisi()
    : motor::Node("SunucuIstemcisi"), kimlik_yolu(motor::user_path(VARSAYILAN_KIMLIK)),
      zaman_asimi_sn(ISTEK_ZAMAN_ASIMI_SN)
{
}

motor::Task<motor::Dictionary> SunucuIstemcisi::_istek(std::string yol, std::string yontem,
                                                       motor::Dictionary govde)
{
    // Checked before the request is built, so a refused address gets its error code without any
    // network traffic.
    if (!tasima_izinli_mi(adres))
        co_return hata_yaniti("https_required");
    motor::HttpRequest istek;
    istek.method = yontem;
    istek.url = adres + yol;
    istek.headers = istek_basliklari(adres, test_erisim_anahtari, _erisim_anahtari);
    // The dictionary is written for POST alone; with another method it is ignored. A POST without
    // arguments, such as the logout, sends an empty object.
    if (yontem == "POST")
        istek.body = motor::json::write(govde);
    istek.timeout_seconds = zaman_asimi_sn;
    istek.max_body_bytes = AZAMI_YANIT_BOYUTU;
    // The coroutine can be suspended here, and `yontem` and `yol` are still needed for the
    // messages below. That is why the parameters are values: references to a caller's temporaries
    // could dangle by then.
    motor::HttpResponse cevap = co_await motor::http_request(tree(), std::move(istek));
    motor::Dictionary yanit = yaniti_oku(cevap);
    // Only the method and path: bodies, headers and the address's user part stay out of the console.
    if (!cevap.arrived())
        motor::console_error("Sunucuya ulaşılamadı: " + yontem + " " + yol + " (" +
                             aksaklik_adi(cevap.failure) + ")");
    else if (hata_kodu(yanit) == "invalid_response")
        motor::console_error("Sunucu yanıtı okunamadı: " + yontem + " " + yol + " (HTTP " +
                             std::to_string(cevap.status) + ")");
    co_return yanit;
}

motor::Task<motor::Dictionary> SunucuIstemcisi::konuk_giris(std::string gorunen_ad)
{
    KimlikOkumasi kimlik = kimlik_oku(kimlik_yolu);
    std::string sir;
    bool devam = false;
    // An unreadable record ends the sign-in instead of being replaced, since a new secret would
    // overwrite the old account's.
    if (kimlik.durum == KimlikOkumasi::Durum::bozuk)
        co_return hata_yaniti("invalid_local_identity");
    if (kimlik.durum == KimlikOkumasi::Durum::tamam) {
        const motor::Variant* v = kimlik.kayit.find("device_secret");
        if (!v || !v->is_string() || v->as_string_view().size() < EN_KISA_CIHAZ_SIRRI)
            co_return hata_yaniti("invalid_local_identity");
        sir = v->as_string();
        // A record without this key counts as registered and takes the resume path.
        devam = kimlik.kayit.get_bool("guest_registered", true);
    } else {
        // The record is first written with `guest_registered` false. If the request then fails,
        // the next call finds the same secret and registers with it again instead of making
        // another one.
        sir = motor::crypto::random_hex(32);
        // The secret goes out only once it is stored whole: a secret the device lost would lose the account.
        if (sir.empty() ||
            !kimlik_yaz(kimlik_yolu, motor::Dictionary{{"device_secret", sir}, {"guest_registered", false}}))
            co_return hata_yaniti("identity_save_failed");
    }
    const std::string yol = devam ? "/v1/auth/guest/resume" : "/v1/auth/guest";
    motor::Dictionary govde{{"device_secret", sir}, {"display_name", gorunen_ad}};
    motor::Dictionary yanit = co_await _istek(yol, "POST", govde);
    if (basarili_mi(yanit)) {
        // The token has to be read before it is stripped from the reply further down.
        _erisim_anahtari = yanit.get_dictionary("data").get_string("access_token");
        kimlik_yaz(kimlik_yolu, motor::Dictionary{{"device_secret", sir}, {"guest_registered", true}});
    }
    erisim_anahtarini_cikar(yanit);
    co_return yanit;
}

motor::Task<motor::Dictionary> SunucuIstemcisi::oturum_giris(std::string gorunen_ad)
{
    // A missing or unreadable record gives an empty dictionary here, so the provider is empty and
    // the guest path decides what to do.
    motor::Dictionary kimlik = kimlik_bilgisi();
    const std::string saglayici = kimlik.get_string("provider");
    if (saglayici != "google" && saglayici != "review")
        co_return co_await konuk_giris(std::move(gorunen_ad));
    // Set before the request, because `_istek` builds the Authorization header from this field.
    _erisim_anahtari = kimlik.get_string("session_token");
    motor::Dictionary yanit = co_await _istek("/v1/auth/me");
    // A 401 means the server refused the session, so the token is dropped. Other failures, such as
    // no connection (status 0), keep it and pass the reply on, so being offline does not sign the
    // player out.
    if (!basarili_mi(yanit) && http_durumu(yanit) == 401) {
        _erisim_anahtari.clear();
        co_return hata_yaniti("google_signin_required");
    }
    co_return yanit;
}

motor::Task<motor::Dictionary> SunucuIstemcisi::google_giris_baslat(std::string mod, std::string akis_sirri)
{
    // Starting a new flow discards a session that was completed but not accepted, so a later
    // accept cannot store the earlier account.
    _bekleyen_google_oturumu = motor::Dictionary();
    motor::Dictionary govde{{"mode", mod}, {"flow_secret", akis_sirri}};
    co_return co_await _istek("/v1/auth/google/start", "POST", govde);
}

motor::Task<motor::Dictionary> SunucuIstemcisi::google_giris_sorgula(std::string akis_no,
                                                                     std::string akis_sirri)
{
    motor::Dictionary govde{{"flow_id", akis_no}, {"flow_secret", akis_sirri}};
    motor::Dictionary yanit = co_await _istek("/v1/auth/google/poll", "POST", govde);
    if (basarili_mi(yanit)) {
        motor::Dictionary veri = yanit.get_dictionary("data");
        // A successful poll may still report an unfinished sign-in. The deep copy keeps the token
        // for the accept step, while the reply itself loses it below.
        if (veri.get_string("status") == "complete")
            _bekleyen_google_oturumu = veri.duplicate(true);
    }
    erisim_anahtarini_cikar(yanit);
    co_return yanit;
}

bool SunucuIstemcisi::google_oturumunu_kabul_et()
{
    // The record is stored before the token is used. If the write fails, the waiting session stays
    // and accepting can be tried again.
    if (_bekleyen_google_oturumu.empty() || !hesap_kimligini_kaydet(_bekleyen_google_oturumu))
        return false;
    _erisim_anahtari = _bekleyen_google_oturumu.get_string("access_token");
    _bekleyen_google_oturumu = motor::Dictionary();
    return true;
}

bool SunucuIstemcisi::hesap_kimligini_kaydet(const motor::Dictionary& veri)
{
    // The token, email and account id must all be strings; otherwise the function returns before
    // the stored record is even read.
    const motor::Variant* anahtar = veri.find("access_token");
    const motor::Variant* eposta = veri.find("email");
    const motor::Variant* hesap = veri.find("account_id");
    if (!anahtar || !anahtar->is_string() || !eposta || !eposta->is_string() || !hesap || !hesap->is_string())
        return false;
    KimlikOkumasi mevcut = kimlik_oku(kimlik_yolu);
    // A stored record we cannot read may be a locked key store: never write over it.
    if (mevcut.durum == KimlikOkumasi::Durum::bozuk)
        return false;
    // Starting from the stored record preserves keys that are not set here. The guest secret is
    // then removed, as the record now belongs to an account.
    motor::Dictionary kayit = mevcut.kayit;
    std::string saglayici = veri.get_string("provider");
    kayit.set("provider", saglayici.empty() ? std::string("google") : saglayici);
    kayit.set("session_token", *anahtar);
    kayit.set("email", *eposta);
    kayit.set("account_id", *hesap);
    kayit.erase("device_secret");
    return kimlik_yaz(kimlik_yolu, kayit);
}

motor::Task<motor::Dictionary> SunucuIstemcisi::inceleme_girisi(std::string parola)
{
    motor::Dictionary govde{{"password", parola}};
    motor::Dictionary yanit = co_await _istek("/v1/auth/review/login", "POST", govde);
    govde.clear();
    parola.assign(parola.size(), '\0');
    if (basarili_mi(yanit)) {
        motor::Dictionary veri = yanit.get_dictionary("data");
        // When the identity cannot be stored, the call fails and the token used until now stays in
        // force.
        if (!hesap_kimligini_kaydet(veri))
            co_return hata_yaniti("identity_save_failed");
        _erisim_anahtari = veri.get_string("access_token");
    }
    erisim_anahtarini_cikar(yanit);
    co_return yanit;
}

motor::Task<motor::Dictionary> SunucuIstemcisi::cikis()
{
    motor::Dictionary yanit = co_await _istek("/v1/auth/logout", "POST");
    // Cleared after the reply, because the logout request itself needs the token in its header. It
    // is cleared on failure too.
    _erisim_anahtari.clear();
    co_return yanit;
}

motor::Task<bool> SunucuIstemcisi::google_oturumunu_kapat()
{
    motor::Dictionary yanit = co_await cikis();
    // After a failed logout the record keeps its session token, so `oturum_giris` can still pick
    // the session up again.
    if (!basarili_mi(yanit))
        co_return false;
    // The provider stays "google" with an empty token, so the next `oturum_giris` asks for the
    // account session and does not create a guest.
    co_return kimlik_yaz(kimlik_yolu, motor::Dictionary{{"provider", "google"}, {"session_token", ""}});
}

motor::Dictionary SunucuIstemcisi::kimlik_bilgisi() const
{
    KimlikOkumasi k = kimlik_oku(kimlik_yolu);
    return k.durum == KimlikOkumasi::Durum::tamam ? k.kayit : motor::Dictionary();
}

motor::Task<motor::Dictionary> SunucuIstemcisi::profil(std::string dunya)
{
    co_return co_await _istek(dunya_yolu(dunya));
}

motor::Task<motor::Dictionary> SunucuIstemcisi::karakter_olustur(std::string dunya, std::string irk)
{
    motor::Dictionary govde{{"world_id", dunya}, {"race", irk}};
    co_return co_await _istek("/v1/characters", "POST", govde);
}

motor::Task<motor::Dictionary> SunucuIstemcisi::gunluk_giris(std::string dunya)
{
    co_return co_await _istek(dunya_yolu(dunya) + "/check-in", "POST");
}

} // namespace oyun
