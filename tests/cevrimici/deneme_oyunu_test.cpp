// The stand-in's stateful game as the client meets it: device secrets, tokens, characters and commands.
#include "cevrimici_ortami.hpp"

#include "ag/istek_kurallari.hpp"

namespace cevrimici_test {
namespace {

class DenemeOyunu : public CevrimiciTesti
{
protected:
    Dictionary istek_at(const std::string& yol, const std::string& yontem = "GET", Dictionary govde = {})
    {
        motor::Task<Dictionary> t = baglanti()->istemci->_istek(yol, yontem, govde);
        return ag_test::bitir(agac_, t);
    }
};

TEST_F(DenemeOyunu, AKnownSecretKeepsItsAccountAndOnlyLiveTokensAreAccepted)
{
    const std::string sir(64, 'a');
    const Dictionary govde{{"device_secret", sir}, {"display_name", "Oyuncu"}};
    const Dictionary ilk = istek_at("/v1/auth/guest", "POST", govde);
    const Dictionary ikinci = istek_at("/v1/auth/guest", "POST", govde);
    ASSERT_TRUE(oyun::basarili_mi(ilk));
    EXPECT_EQ(ilk.get_dictionary("data").get_string("account_id"),
              ikinci.get_dictionary("data").get_string("account_id"));
    EXPECT_EQ(oyun_->hesaplar().size(), 1u);
    EXPECT_EQ(oyun::hata_kodu(istek_at("/v1/auth/guest", "POST", {{"device_secret", "kisa"}})),
              "invalid_device_secret");
    EXPECT_EQ(
        oyun::hata_kodu(istek_at("/v1/auth/guest/resume", "POST", {{"device_secret", std::string(64, 'b')}})),
        "guest_not_found");

    // A stored account whose token the server does not know must sign in with Google again.
    ASSERT_TRUE(
        oyun::kimlik_yaz(motor::user_path(oyun::OyunSunucusu::KIMLIK), {{"provider", "google"},
                                                                        {"session_token", "bilinmeyen"},
                                                                        {"email", "a@deneme.invalid"},
                                                                        {"account_id", "hesap-9"}}));
    motor::Task<Dictionary> t = baglanti()->istemci->oturum_giris("Oyuncu");
    EXPECT_EQ(oyun::hata_kodu(ag_test::bitir(agac_, t)), "google_signin_required");
}

TEST_F(DenemeOyunu, CommandsNeedTheCurrentRevisionAndARequestIdIsAppliedOnce)
{
    baslat();
    bagli_misafir();
    const std::string yol = "/v2/worlds/dunya-1/game/command";
    const Dictionary komut{
        {"request_id", "r1"}, {"revision", 1}, {"action", "technology"}, {"args", Array{"can"}}};
    const Dictionary ilk = istek_at(yol, "POST", komut);
    ASSERT_TRUE(oyun::basarili_mi(ilk));
    EXPECT_EQ(ilk.get_dictionary("data").get_int("revision"), 2);
    // The same id again: the same reply, nothing spent twice.
    const Dictionary yine = istek_at(yol, "POST", komut);
    EXPECT_EQ(yine.get_dictionary("data").get_int("revision"), 2);
    EXPECT_EQ(karakter().profil["oyuncu_teknoloji_puani"], 1500.0);
    // A new id on the old revision is stale; a refused action changes nothing and is definitive.
    Dictionary eski = komut.duplicate(true);
    eski.set("request_id", "r2");
    EXPECT_EQ(oyun::http_durumu(istek_at(yol, "POST", eski)), 409);
    const Dictionary cok{{"request_id", "r3"},
                         {"revision", 2},
                         {"action", "technology"},
                         {"args", Array{"baslangic_enerjisi"}}};
    const Dictionary ret = istek_at(yol, "POST", cok);
    EXPECT_EQ(oyun::hata_kodu(ret), "not_enough_points");
    EXPECT_EQ(oyun::http_durumu(ret), 400);
    EXPECT_EQ(karakter().revizyon, 2);
    EXPECT_EQ(
        oyun::hata_kodu(istek_at(
            yol, "POST", {{"request_id", "r4"}, {"revision", 2}, {"action", "ucmak"}, {"args", Array{}}})),
        "unknown_action");
    // Numbers of the state come as reals, as the client must expect.
    EXPECT_TRUE(ilk.get_dictionary("data").get_dictionary("profile").get("en_yuksek_acik_bolum").is_float());
}

} // namespace
} // namespace cevrimici_test
