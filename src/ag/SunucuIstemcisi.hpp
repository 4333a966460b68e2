// The game server's API client: JSON requests, the signed-in account's token, sign-in and character calls.
#pragma once

#include "motor/node.hpp"
#include "motor/task.hpp"
#include "motor/variant.hpp"

#include <string>

namespace oyun {

// Never raises: every call answers a reply envelope, failures with `ok` false and a snake_case code. The
// token stays inside: no reply handed out carries `access_token`, and nothing here logs a body, header or
// secret.
class SunucuIstemcisi : public motor::Node
{
public:
    static constexpr const char* VARSAYILAN_KIMLIK = "sunucu_deneme_kimligi.json";
    // A stored device secret shorter than this is refused.
    static constexpr std::size_t EN_KISA_CIHAZ_SIRRI = 43;

    SunucuIstemcisi();

    std::string adres = "http://127.0.0.1:8765";
    // The name of the identity record (in the per-user data directory unless given otherwise).
    std::string kimlik_yolu;
    // The invite code, sent in X-Selvane-Test-Key over HTTPS only.
    std::string test_erisim_anahtari;
    // Time limit of one request; tests shorten it.
    double zaman_asimi_sn;

    motor::Task<motor::Dictionary> _istek(std::string yol, std::string yontem = "GET",
                                          motor::Dictionary govde = {});

    motor::Task<motor::Dictionary> konuk_giris(std::string gorunen_ad);
    motor::Task<motor::Dictionary> oturum_giris(std::string gorunen_ad);
    motor::Task<motor::Dictionary> google_giris_baslat(std::string mod, std::string akis_sirri);
    motor::Task<motor::Dictionary> google_giris_sorgula(std::string akis_no, std::string akis_sirri);
    bool google_oturumunu_kabul_et();
    motor::Task<bool> google_oturumunu_kapat();
    motor::Task<motor::Dictionary> inceleme_girisi(std::string parola);
    motor::Task<motor::Dictionary> cikis();
    // The identity record; {} when there is none or it cannot be read as a JSON object.
    motor::Dictionary kimlik_bilgisi() const;

    motor::Task<motor::Dictionary> profil(std::string dunya);
    motor::Task<motor::Dictionary> karakter_olustur(std::string dunya, std::string irk);
    motor::Task<motor::Dictionary> gunluk_giris(std::string dunya);

    // Whether a completed Google sign-in waits for google_oturumunu_kabul_et().
    bool google_oturumu_bekliyor() const { return !_bekleyen_google_oturumu.empty(); }

private:
    // Merges an account's sign-in data into the identity record and stores it; false when nothing was stored.
    bool hesap_kimligini_kaydet(const motor::Dictionary& veri);

    std::string _erisim_anahtari;
    motor::Dictionary _bekleyen_google_oturumu;
};

// Removes `access_token` from the reply's `data`, so the token never leaves the client.
void erisim_anahtarini_cikar(motor::Dictionary& yanit);

} // namespace oyun
