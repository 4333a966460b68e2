// The API client against the stand-in server: the transport, every malformed reply, and the sign-in flows
// with the identity record.
#include "ag_ortami.hpp"

#include "ag/KimlikDosyasi.hpp"
#include "ag/SunucuIstemcisi.hpp"
#include "ag/istek_kurallari.hpp"
#include "motor/console.hpp"
#include "motor/json.hpp"

#include <regex>

namespace {

using namespace ag_test;
using motor::Dictionary;

class Istemci : public AgOrtami
{
protected:
    void SetUp() override
    {
        AgOrtami::SetUp();
        istemci_ = static_cast<oyun::SunucuIstemcisi*>(
            agac_.add_root_child(std::make_unique<oyun::SunucuIstemcisi>()));
        istemci_->adres = sunucu_.adres();
        istemci_->kimlik_yolu = veri_yolu("kimlik.json");
    }

    Dictionary istek(const std::string& yol, const std::string& yontem = "GET", Dictionary govde = {})
    {
        motor::Task<Dictionary> t = istemci_->_istek(yol, yontem, govde);
        return bitir(agac_, t);
    }
    template <class F> Dictionary calistir(F f)
    {
        motor::Task<Dictionary> t = f();
        return bitir(agac_, t);
    }
    Dictionary kayit() { return oyun::kimlik_oku(istemci_->kimlik_yolu).kayit; }
    void kayit_koy(const Dictionary& d) { ASSERT_TRUE(oyun::kimlik_yaz(istemci_->kimlik_yolu, d)); }
    Istek son_istek()
    {
        std::vector<Istek> g = sunucu_.gunluk();
        EXPECT_FALSE(g.empty());
        return g.empty() ? Istek{} : g.back();
    }

    oyun::SunucuIstemcisi* istemci_ = nullptr;
};

TEST_F(Istemci, AnAddressOutsideTheRuleSendsNothing)
{
    istemci_->adres = "http://127.0.0.1:" + std::to_string(sunucu_.port()) + "@evil.example";
    Dictionary y = istek("/v1/auth/me");
    EXPECT_EQ(oyun::hata_kodu(y), "https_required");
    EXPECT_FALSE(y.has("http_status"));
    istemci_->adres = "http://localhost:" + std::to_string(sunucu_.port());
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::basarili());
    EXPECT_TRUE(oyun::basarili_mi(istek("/v1/auth/me")));
    EXPECT_EQ(sunucu_.istek_sayisi(), 1u);
}

TEST_F(Istemci, GetCarriesNoBodyPostCarriesTheDictionaryAndTheInviteStaysOffLoopback)
{
    istemci_->test_erisim_anahtari = "DAVET-123";
    sunucu_.sirala("GET", "/a", Cevap::basarili());
    sunucu_.sirala("POST", "/b", Cevap::basarili());
    sunucu_.sirala("POST", "/c", Cevap::basarili());
    istek("/a");
    istek("/b", "POST", Dictionary{{"x", 1}});
    istek("/c", "POST");
    std::vector<Istek> g = sunucu_.gunluk();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[0].govde, "");
    EXPECT_EQ(g[1].govde, "{\"x\":1}");
    EXPECT_EQ(g[2].govde, "{}");
    for (const Istek& i : g) {
        EXPECT_EQ(i.bul_baslik("Content-Type"), "application/json");
        EXPECT_FALSE(i.bul_baslik("X-Selvane-Test-Key"));
        EXPECT_FALSE(i.bul_baslik("Authorization"));
    }
}

TEST_F(Istemci, EveryMalformedOrFailedReplyBecomesAnEnvelope)
{
    istemci_->zaman_asimi_sn = 0.3;
    struct Satir
    {
        const char* ad;
        Cevap cevap;
        const char* kod;
        long durum; // -1: no http_status at all
    };
    Cevap gecikmeli = Cevap::basarili();
    gecikmeli.gecikme = std::chrono::milliseconds(1500);
    Cevap kesik = Cevap::basarili();
    kesik.baglantiyi_kes = true;
    const std::vector<Satir> satirlar = {
        {"dizi", Cevap::ham(200, "[{\"ok\":true}]"), "invalid_response", 200},
        {"JSON değil", Cevap::ham(200, "<html>ok</html>", "text/html"), "invalid_response", 200},
        {"ok yok", Cevap::ham(200, "{\"data\":{}}"), "invalid_response", 200},
        {"boş gövde 500", Cevap::ham(500, ""), "invalid_response", 500},
        {"zarfsız 401", Cevap::ham(401, "yetkisiz", "text/plain"), "invalid_response", 401},
        {"zarflı 400", Cevap::hata(400, "bad_request"), "bad_request", 400},
        {"zarflı 401", Cevap::hata(401, "unauthorized"), "unauthorized", 401},
        {"zarflı 403", Cevap::hata(403, "forbidden"), "forbidden", 403},
        {"zarflı 404", Cevap::hata(404, "character_not_found"), "character_not_found", 404},
        {"zarflı 409", Cevap::hata(409, "stale_game_revision"), "stale_game_revision", 409},
        {"zarflı 500", Cevap::hata(500, "internal"), "internal", 500},
        {"8 MiB üstü", Cevap::ham(200, "{\"ok\":true,\"d\":\"" + std::string(8388608, 'x') + "\"}"),
         "connection_failed", -1},
        {"tam 8 MiB", Cevap::ham(200, "{\"ok\":true,\"d\":\"" + std::string(8388608 - 18, 'x') + "\"}"), "",
         200},
        {"kesilen bağlantı", kesik, "connection_failed", -1},
        {"zaman aşımı", gecikmeli, "connection_failed", -1},
    };
    for (const Satir& s : satirlar) {
        sunucu_.sirala("GET", "/v2/worlds/dunya-1/game", s.cevap);
        Dictionary y = istek("/v2/worlds/dunya-1/game");
        EXPECT_EQ(oyun::hata_kodu(y), s.kod) << s.ad;
        EXPECT_EQ(oyun::basarili_mi(y), *s.kod == '\0') << s.ad;
        if (s.durum < 0)
            EXPECT_FALSE(y.has("http_status")) << s.ad;
        else
            EXPECT_EQ(y.get_int("http_status", -1), s.durum) << s.ad;
    }
}

TEST_F(Istemci, ANewGuestGetsARandomSecretStoredBeforeItIsSentAndRegisteredAfterSuccess)
{
    sunucu_.sirala("POST", "/v1/auth/guest", Cevap::basarili({{"access_token", "jeton-1"}}));
    Dictionary y = calistir([&] { return istemci_->konuk_giris("Oyuncu"); });
    ASSERT_TRUE(oyun::basarili_mi(y));
    EXPECT_FALSE(y.get_dictionary("data").has("access_token"));

    Istek i = son_istek();
    EXPECT_EQ(i.yol, "/v1/auth/guest");
    const std::string sir = i.json().value("device_secret", "");
    EXPECT_TRUE(std::regex_match(sir, std::regex("[0-9a-f]{64}"))) << sir;
    EXPECT_EQ(i.json().value("display_name", ""), "Oyuncu");
    EXPECT_EQ(kayit(), (Dictionary{{"device_secret", sir}, {"guest_registered", true}}));

    // The token is held and goes out on the next request.
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::basarili());
    istek("/v1/auth/me");
    EXPECT_EQ(son_istek().bul_baslik("Authorization"), "Bearer jeton-1");
}

TEST_F(Istemci, AFailedFirstSignInKeepsTheSecretUnregisteredSoItIsSentToGuestAgain)
{
    sunucu_.sirala("POST", "/v1/auth/guest", Cevap::hata(500, "internal"));
    Dictionary y = calistir([&] { return istemci_->konuk_giris("Oyuncu"); });
    EXPECT_EQ(oyun::hata_kodu(y), "internal");
    const std::string sir = kayit().get_string("device_secret");
    EXPECT_EQ(kayit().get_bool("guest_registered", true), false);

    sunucu_.sirala("POST", "/v1/auth/guest", Cevap::basarili({{"access_token", "j"}}));
    calistir([&] { return istemci_->konuk_giris("Oyuncu"); });
    EXPECT_EQ(son_istek().yol, "/v1/auth/guest");
    EXPECT_EQ(son_istek().json().value("device_secret", ""), sir);
}

TEST_F(Istemci, AStoredIdentityResumesAShortSecretOrABrokenRecordIsRefused)
{
    const std::string sir(43, 'a');
    kayit_koy(Dictionary{{"device_secret", sir}});
    sunucu_.sirala("POST", "/v1/auth/guest/resume", Cevap::basarili({{"access_token", "j"}}));
    EXPECT_TRUE(oyun::basarili_mi(calistir([&] { return istemci_->konuk_giris("Ad"); })));
    EXPECT_EQ(son_istek().yol, "/v1/auth/guest/resume");
    sunucu_.gunlugu_temizle();

    struct Satir
    {
        const char* ad;
        Dictionary kayit;
    };
    for (const Satir& s : {Satir{"42 karakter", Dictionary{{"device_secret", std::string(42, 'a')}}},
                           Satir{"metin değil", Dictionary{{"device_secret", 42}}},
                           Satir{"sır yok", Dictionary{{"provider", "guest"}}}}) {
        kayit_koy(s.kayit);
        EXPECT_EQ(oyun::hata_kodu(calistir([&] { return istemci_->konuk_giris("Ad"); })),
                  "invalid_local_identity")
            << s.ad;
        EXPECT_EQ(kayit(), s.kayit) << s.ad;
    }
    // Not a JSON object, or a store that cannot be read: refused, and left as it is.
    ASSERT_TRUE(depo_.store(istemci_->kimlik_yolu, "[1]"));
    EXPECT_EQ(oyun::hata_kodu(calistir([&] { return istemci_->konuk_giris("Ad"); })),
              "invalid_local_identity");
    EXPECT_TRUE(istemci_->kimlik_bilgisi().empty());
    depo_.set_unreadable(istemci_->kimlik_yolu);
    EXPECT_EQ(oyun::hata_kodu(calistir([&] { return istemci_->konuk_giris("Ad"); })),
              "invalid_local_identity");
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
}

TEST_F(Istemci, ASecretThatCannotBeStoredIsNeverSent)
{
    depo_.set_fail_writes(true);
    EXPECT_EQ(oyun::hata_kodu(calistir([&] { return istemci_->konuk_giris("Ad"); })), "identity_save_failed");
    EXPECT_EQ(sunucu_.istek_sayisi(), 0u);
}

TEST_F(Istemci, StoredAccountSignInSendsItsTokenAndA401AsksForGoogle)
{
    kayit_koy(Dictionary{
        {"provider", "google"}, {"session_token", "hesap-jetonu"}, {"email", "a@b.c"}, {"account_id", "h1"}});
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::basarili());
    EXPECT_TRUE(oyun::basarili_mi(calistir([&] { return istemci_->oturum_giris("Oyuncu"); })));
    EXPECT_EQ(son_istek().bul_baslik("Authorization"), "Bearer hesap-jetonu");

    for (const char* saglayici : {"google", "review"}) {
        kayit_koy(Dictionary{{"provider", saglayici}, {"session_token", "eski"}});
        sunucu_.sirala("GET", "/v1/auth/me", Cevap::hata(401, "unauthorized"));
        Dictionary y = calistir([&] { return istemci_->oturum_giris("Oyuncu"); });
        EXPECT_EQ(oyun::hata_kodu(y), "google_signin_required") << saglayici;
        // The refused token is dropped.
        sunucu_.sirala("GET", "/x", Cevap::basarili());
        istek("/x");
        EXPECT_FALSE(son_istek().bul_baslik("Authorization")) << saglayici;
    }

    // Any other failure comes back as it came.
    kayit_koy(Dictionary{{"provider", "google"}, {"session_token", "t"}});
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::hata(403, "unauthorized"));
    EXPECT_EQ(oyun::hata_kodu(calistir([&] { return istemci_->oturum_giris("Oyuncu"); })), "unauthorized");
}

TEST_F(Istemci, WithoutAnAccountTheStoredSignInIsTheGuestSignIn)
{
    sunucu_.sirala("POST", "/v1/auth/guest", Cevap::basarili({{"access_token", "j"}}));
    EXPECT_TRUE(oyun::basarili_mi(calistir([&] { return istemci_->oturum_giris("Oyuncu"); })));
    EXPECT_EQ(son_istek().yol, "/v1/auth/guest");
}

TEST_F(Istemci, SignOutEmptiesTheRecordOnlyAfterTheServerAgreed)
{
    const Dictionary hesap{{"provider", "google"},
                           {"session_token", "t"},
                           {"email", "a@b.c"},
                           {"account_id", "h1"},
                           {"guest_registered", true}};
    kayit_koy(hesap);
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::basarili());
    calistir([&] { return istemci_->oturum_giris("Oyuncu"); });

    // Refused: the record stays, the token goes all the same.
    sunucu_.sirala("POST", "/v1/auth/logout", Cevap::hata(500, "internal"));
    motor::Task<bool> t = istemci_->google_oturumunu_kapat();
    EXPECT_FALSE(bitir(agac_, t));
    EXPECT_EQ(kayit(), hesap);
    sunucu_.sirala("GET", "/x", Cevap::basarili());
    istek("/x");
    EXPECT_FALSE(son_istek().bul_baslik("Authorization"));

    sunucu_.sirala("POST", "/v1/auth/logout", Cevap::basarili());
    motor::Task<bool> t2 = istemci_->google_oturumunu_kapat();
    EXPECT_TRUE(bitir(agac_, t2));
    EXPECT_EQ(kayit(), (Dictionary{{"provider", "google"}, {"session_token", ""}}));

    // Signed out: /me goes without a token and its 401 asks for Google.
    sunucu_.sirala("GET", "/v1/auth/me", Cevap::hata(401, "unauthorized"));
    Dictionary y = calistir([&] { return istemci_->oturum_giris("Oyuncu"); });
    EXPECT_EQ(oyun::hata_kodu(y), "google_signin_required");
    EXPECT_FALSE(son_istek().bul_baslik("Authorization"));
}

TEST_F(Istemci, ACompletedGoogleSignInIsHeldUntilAcceptedAndReplacesTheGuestSecret)
{
    kayit_koy(Dictionary{{"device_secret", std::string(64, 'b')}, {"guest_registered", true}});
    EXPECT_FALSE(istemci_->google_oturumunu_kabul_et());

    sunucu_.sirala(
        "POST", "/v1/auth/google/start",
        Cevap::basarili({{"flow_id", "akis"}, {"authorization_url", "https://giris.example/?a=1"}}));
    Dictionary bas = calistir([&] { return istemci_->google_giris_baslat("link", "gizli-akis"); });
    EXPECT_EQ(bas.get_dictionary("data").get_string("flow_id"), "akis");
    EXPECT_EQ(son_istek().json(), (nlohmann::json{{"mode", "link"}, {"flow_secret", "gizli-akis"}}));

    sunucu_.sirala("POST", "/v1/auth/google/poll", Cevap::basarili({{"status", "pending"}}));
    calistir([&] { return istemci_->google_giris_sorgula("akis", "gizli-akis"); });
    EXPECT_FALSE(istemci_->google_oturumu_bekliyor());

    sunucu_.sirala(
        "POST", "/v1/auth/google/poll",
        Cevap::basarili(
            {{"status", "complete"}, {"access_token", "g-jeton"}, {"email", "a@b.c"}, {"account_id", "h7"}}));
    Dictionary y = calistir([&] { return istemci_->google_giris_sorgula("akis", "gizli-akis"); });
    EXPECT_EQ(y.get_dictionary("data").get_string("status"), "complete");
    EXPECT_FALSE(y.get_dictionary("data").has("access_token"));
    EXPECT_TRUE(kayit().has("device_secret")) << "nothing saved before acceptance";

    ASSERT_TRUE(istemci_->google_oturumunu_kabul_et());
    EXPECT_EQ(kayit(), (Dictionary{{"guest_registered", true},
                                   {"provider", "google"},
                                   {"session_token", "g-jeton"},
                                   {"email", "a@b.c"},
                                   {"account_id", "h7"}}));
    EXPECT_FALSE(istemci_->google_oturumunu_kabul_et()) << "accepted once";
    sunucu_.sirala("GET", "/x", Cevap::basarili());
    istek("/x");
    EXPECT_EQ(son_istek().bul_baslik("Authorization"), "Bearer g-jeton");
}

TEST_F(Istemci, ReviewSignInSavesTheAccountOrReportsTheFailedSave)
{
    const nlohmann::json veri{
        {"access_token", "r-jeton"}, {"provider", "review"}, {"email", "r@x"}, {"account_id", "r1"}};
    sunucu_.sirala("POST", "/v1/auth/review/login", Cevap::basarili(veri));
    Dictionary y = calistir([&] { return istemci_->inceleme_girisi("parola-1"); });
    ASSERT_TRUE(oyun::basarili_mi(y));
    EXPECT_FALSE(y.get_dictionary("data").has("access_token"));
    EXPECT_EQ(kayit().get_string("provider"), "review");
    EXPECT_EQ(kayit().get_string("session_token"), "r-jeton");

    depo_.set_fail_writes(true);
    sunucu_.sirala("POST", "/v1/auth/review/login", Cevap::basarili(veri));
    y = calistir([&] { return istemci_->inceleme_girisi("parola-1"); });
    EXPECT_EQ(y, (Dictionary{{"ok", false}, {"error", Dictionary{{"code", "identity_save_failed"}}}}));
}

TEST_F(Istemci, CharacterCallsUseTheEscapedWorldInThePathAndThePlainOneInTheBody)
{
    calistir([&] { return istemci_->profil("dünya/1"); });
    EXPECT_EQ(son_istek().yol, "/v1/worlds/dünya/1/me"); // as the server decodes it
    EXPECT_EQ(son_istek().hedef, "/v1/worlds/d%C3%BCnya%2F1/me");
    calistir([&] { return istemci_->karakter_olustur("dunya-2", "ork"); });
    EXPECT_EQ(son_istek().yol, "/v1/characters");
    EXPECT_EQ(son_istek().json(), (nlohmann::json{{"world_id", "dunya-2"}, {"race", "ork"}}));
    calistir([&] { return istemci_->gunluk_giris("dunya-1"); });
    EXPECT_EQ(son_istek().yol, "/v1/worlds/dunya-1/me/check-in");
    EXPECT_EQ(son_istek().govde, "{}");
}

TEST_F(Istemci, NoSecretTokenOrInviteCodeReachesTheConsole)
{
    motor::ConsoleCapture konsol;
    istemci_->test_erisim_anahtari = "DAVET-GIZLI";
    istemci_->zaman_asimi_sn = 0.2;
    Cevap gec = Cevap::basarili();
    gec.gecikme = std::chrono::milliseconds(800);
    sunucu_.sirala("POST", "/v1/auth/guest", Cevap::basarili({{"access_token", "JETON-GIZLI"}}));
    calistir([&] { return istemci_->konuk_giris("Oyuncu"); });
    const std::string sir = kayit().get_string("device_secret");
    sunucu_.sirala("POST", "/v1/auth/review/login", gec);
    calistir([&] { return istemci_->inceleme_girisi("PAROLA-GIZLI"); });
    sunucu_.sirala("GET", "/x", Cevap::ham(200, "JETON-GIZLI"));
    istek("/x");
    EXPECT_FALSE(konsol.lines().empty());
    for (const char* gizli : {"DAVET-GIZLI", "JETON-GIZLI", "PAROLA-GIZLI"})
        EXPECT_FALSE(konsol.contains(gizli)) << gizli;
    EXPECT_FALSE(konsol.contains(sir));
}

} // namespace
