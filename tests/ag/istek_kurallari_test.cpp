// The transport rule, the header builder and the envelope reader, as tables.
#include "ag/istek_kurallari.hpp"

#include "motor/json.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TasimaKurali, HttpsAnywherePlainHttpOnlyToThisMachine)
{
    struct Satir
    {
        const char* adres;
        bool izinli;
    };
    for (const Satir& s : {
             Satir{"https://oyun.example", true},
             Satir{"https://oyun.example:8443/api", true},
             Satir{"http://127.0.0.1:8765", true},
             Satir{"http://127.0.0.1:8765/", true},
             Satir{"http://localhost:1", true},
             Satir{"http://localhost:65535/v", true},
             Satir{"http://127.0.0.1", false},        // no port
             Satir{"http://127.0.0.1:", false},       // empty port
             Satir{"http://127.0.0.1:0", false},      // port out of range
             Satir{"http://127.0.0.1:65536", false},  // port out of range
             Satir{"http://127.0.0.1:123456", false}, // too many digits
             Satir{"http://127.0.0.1:80a", false},    // not digits to the end
             Satir{"http://localhost.evil.example:1/", false},
             Satir{"http://127.0.0.1:1@evil.example/", false},
             Satir{"http://127.0.0.1:1#@evil.example/", false},
             Satir{"http://127.0.0.1:1?x=@evil.example", false},
             Satir{"http://user@127.0.0.1:1/", false},
             Satir{"http://127.0.0.2:8765", false},
             Satir{"http://127.0.0.1.evil.example:80", false},
             Satir{"http://LOCALHOST:8765", false},
             Satir{"HTTP://127.0.0.1:8765", false},
             Satir{"http://[::1]:8765", false},
             Satir{"http://oyun.example", false},
             Satir{"ftp://127.0.0.1:21", false},
             Satir{"", false},
         })
        EXPECT_EQ(oyun::tasima_izinli_mi(s.adres), s.izinli) << s.adres;
}

TEST(IstekBasliklari, InviteCodeOnlyOverHttpsTokenWhenHeldInOrder)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(
        oyun::istek_basliklari("https://o.example", "DAVET", "jeton"),
        (V{"Content-Type: application/json", "X-Selvane-Test-Key: DAVET", "Authorization: Bearer jeton"}));
    EXPECT_EQ(oyun::istek_basliklari("http://127.0.0.1:8765", "DAVET", "jeton"),
              (V{"Content-Type: application/json", "Authorization: Bearer jeton"}));
    EXPECT_EQ(oyun::istek_basliklari("https://o.example", "", ""), (V{"Content-Type: application/json"}));
    // A value with a line break would add a header line of its own: it is not sent at all.
    EXPECT_EQ(oyun::istek_basliklari("https://o.example", "A\r\nX-Yeni: 1", "b\nc"),
              (V{"Content-Type: application/json"}));
}

TEST(YanitZarfi, EveryBodyThatIsNotAnEnvelopeIsInvalidWithItsStatus)
{
    struct Satir
    {
        const char* govde;
        long durum;
        const char* kod; // empty: the envelope comes back as it came
    };
    for (const Satir& s : {
             Satir{"{\"ok\":true,\"data\":{\"a\":1}}", 200, ""},
             Satir{"{\"ok\":false,\"error\":{\"code\":\"stale_game_revision\"}}", 409, "stale_game_revision"},
             Satir{"[1,2]", 200, "invalid_response"},
             Satir{"bu JSON değil", 500, "invalid_response"},
             Satir{"{\"data\":{}}", 200, "invalid_response"},
             Satir{"{\"ok\":1}", 200, "invalid_response"},
             Satir{"", 404, "invalid_response"},
         }) {
        motor::HttpResponse c;
        c.failure = motor::HttpFailure::none;
        c.status = s.durum;
        c.body = s.govde;
        motor::Dictionary y = oyun::yaniti_oku(c);
        EXPECT_EQ(oyun::http_durumu(y), s.durum) << s.govde;
        EXPECT_EQ(oyun::hata_kodu(y), s.kod) << s.govde;
        EXPECT_EQ(oyun::basarili_mi(y), *s.kod == '\0') << s.govde;
    }
    motor::HttpResponse kopuk;
    kopuk.failure = motor::HttpFailure::timeout;
    motor::Dictionary y = oyun::yaniti_oku(kopuk);
    EXPECT_EQ(oyun::hata_kodu(y), "connection_failed");
    EXPECT_FALSE(y.has("http_status"));
}

} // namespace
