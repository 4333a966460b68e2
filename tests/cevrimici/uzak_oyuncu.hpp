// Another player of the stand-in's world, driven straight over HTTP: a guest account with a character,
// loading its state and sending commands on its current revision.
#pragma once

#include "deneme_sunucusu/DenemeSunucusu.hpp"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

namespace cevrimici_test {

class UzakOyuncu
{
public:
    UzakOyuncu(const deneme_sunucusu::DenemeSunucusu& sunucu, const std::string& sir, const std::string& irk,
               std::string dunya = "dunya-1")
        : istemci_("127.0.0.1", sunucu.port()), dunya_(std::move(dunya))
    {
        const nlohmann::json giris = iste("POST", "/v1/auth/guest", {{"device_secret", sir}});
        jeton_ = giris["data"].value("access_token", "");
        hesap = giris["data"].value("account_id", "");
        const nlohmann::json k = iste("POST", "/v1/characters", {{"world_id", dunya_}, {"race", irk}});
        kimlik = k["data"]["character"].value("id", "");
        yukle();
    }

    // The game state (also marks the player as online).
    const nlohmann::json& yukle()
    {
        durum = iste("GET", "/v2/worlds/" + dunya_ + "/game")["data"];
        return durum;
    }
    // The reply envelope of a command on the held revision; the state follows a success.
    nlohmann::json komut(const std::string& eylem, nlohmann::json argumanlar = nlohmann::json::array())
    {
        const nlohmann::json cevap = iste("POST", "/v2/worlds/" + dunya_ + "/game/command",
                                          {{"request_id", "uzak-" + std::to_string(++sayac_)},
                                           {"revision", durum.value("revision", 0)},
                                           {"action", eylem},
                                           {"args", std::move(argumanlar)}});
        if (cevap.value("ok", false))
            durum = cevap["data"];
        return cevap;
    }
    static std::string hata(const nlohmann::json& cevap)
    {
        return cevap.contains("error") ? cevap["error"].value("code", "") : std::string();
    }

    std::string hesap;
    std::string kimlik;
    nlohmann::json durum;

private:
    nlohmann::json iste(const std::string& yontem, const std::string& yol, const nlohmann::json& govde = {})
    {
        httplib::Headers basliklar;
        if (!jeton_.empty())
            basliklar.emplace("Authorization", "Bearer " + jeton_);
        httplib::Result r = yontem == "GET" ? istemci_.Get(yol, basliklar)
                                            : istemci_.Post(yol, basliklar, govde.dump(), "application/json");
        if (!r)
            return nlohmann::json::object();
        return nlohmann::json::parse(r->body, nullptr, false);
    }

    httplib::Client istemci_;
    std::string dunya_;
    std::string jeton_;
    int sayac_ = 0;
};

} // namespace cevrimici_test
