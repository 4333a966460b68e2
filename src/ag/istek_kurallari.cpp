// The transport rule, the header builder and the envelope reader.
#include "ag/istek_kurallari.hpp"

#include "motor/json.hpp"

#include <cmath>

namespace oyun {

namespace {

// Holds the rules on both sides of a request, as functions without shared state: which addresses
// may be used, which headers are sent, and how a response becomes an envelope. An envelope has a
// boolean `ok`, and the ones made here for failures carry `error.code`, so callers can treat
// transport and server errors alike. This helper refuses control characters, since a line break in
// a value could start another header.
bool baslik_degeri_guvenli(std::string_view deger)
{
    for (unsigned char c : deger)
        if (c < 0x20 || c == 0x7f)
            return false;
    return true;
}

} // namespace

bool tasima_izinli_mi(std::string_view adres)
{
    if (adres.starts_with("https://"))
        return true;
    constexpr std::string_view duz = "http://";
    if (!adres.starts_with(duz))
        return false;
    std::string_view kalan = adres.substr(duz.size());
    // Both loopback prefixes are ten characters long, colon included, so a port must follow.
    if (kalan.starts_with("127.0.0.1:"))
        kalan.remove_prefix(10);
    else if (kalan.starts_with("localhost:"))
        kalan.remove_prefix(10);
    else
        return false;
    std::size_t n = 0;
    long port = 0;
    while (n < kalan.size() && kalan[n] >= '0' && kalan[n] <= '9') {
        // A sixth digit is refused before it is added, which keeps `port` at 99999 or less; 70000
        // gets through the loop and fails the range check.
        if (n == 5)
            return false;
        port = port * 10 + (kalan[n] - '0');
        ++n;
    }
    if (n == 0 || port < 1 || port > 65535)
        return false;
    // The port must end the address or be followed by a path: "8765/x" passes, "8765x" does not.
    return n == kalan.size() || kalan[n] == '/';
}

std::vector<std::string> istek_basliklari(std::string_view adres, std::string_view davet_kodu,
                                          std::string_view erisim_anahtari)
{
    std::vector<std::string> basliklar{"Content-Type: application/json"};
    // A code that fails a condition is left out and the request goes on without the header.
    if (!davet_kodu.empty() && adres.starts_with("https://") && baslik_degeri_guvenli(davet_kodu))
        basliklar.push_back("X-Selvane-Test-Key: " + std::string(davet_kodu));
    if (!erisim_anahtari.empty() && baslik_degeri_guvenli(erisim_anahtari))
        basliklar.push_back("Authorization: Bearer " + std::string(erisim_anahtari));
    return basliklar;
}

motor::Dictionary hata_yaniti(std::string_view kod)
{
    return motor::Dictionary{{"ok", false}, {"error", motor::Dictionary{{"code", std::string(kod)}}}};
}

motor::Dictionary yaniti_oku(const motor::HttpResponse& cevap)
{
    if (!cevap.arrived())
        return hata_yaniti("connection_failed");
    std::optional<motor::Dictionary> govde = motor::json::parse_object(cevap.body);
    const motor::Variant* ok = govde ? govde->find("ok") : nullptr;
    // Covers a body that is not a JSON object as well as one without a boolean `ok`. The status is
    // kept, so a 502 with an HTML page still shows as 502.
    if (!ok || !ok->is_bool()) {
        motor::Dictionary y = hata_yaniti("invalid_response");
        y.set("http_status", static_cast<std::int64_t>(cevap.status));
        return y;
    }
    // Replaces any `http_status` the body itself contained.
    govde->set("http_status", static_cast<std::int64_t>(cevap.status));
    return *govde;
}

bool basarili_mi(const motor::Dictionary& yanit)
{
    return yanit.get_bool("ok", false);
}

std::string hata_kodu(const motor::Dictionary& yanit)
{
    return yanit.get_dictionary("error").get_string("code");
}

std::int64_t http_durumu(const motor::Dictionary& yanit)
{
    // Envelopes made without a response have no status and give 0.
    return motor::json::whole_number(yanit.get("http_status")).value_or(0);
}

} // namespace oyun
