// Reading, checking and writing the pending-command file.
#include "ag/BekleyenKomut.hpp"

#include "ag/istek_kurallari.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

namespace oyun {

namespace {

// A missing key, a value of another type and an empty string all give false.
bool dolu_metin(const motor::Dictionary& d, std::string_view anahtar)
{
    const motor::Variant* v = d.find(anahtar);
    return v && v->is_string() && !v->as_string_view().empty();
}

// Absence passes, and so does an empty string; only a present value of another type fails.
bool varsa_metin(const motor::Dictionary& d, std::string_view anahtar)
{
    const motor::Variant* v = d.find(anahtar);
    return !v || v->is_string();
}

} // namespace

// The empty record passes before the field checks because it means nothing is pending. The type
// check on `account` matters later: _bekleyen_uygun_mu reads that field as text without testing it
// again.
bool bekleyen_gecerli_mi(const motor::Dictionary& kayit)
{
    if (kayit.empty())
        return true;
    const motor::Variant* revizyon = kayit.find("revision");
    const motor::Variant* argumanlar = kayit.find("args");
    return dolu_metin(kayit, "world") && dolu_metin(kayit, "action") && dolu_metin(kayit, "request_id") &&
           revizyon && revizyon->is_number() && argumanlar && argumanlar->is_array() &&
           varsa_metin(kayit, "account") && varsa_metin(kayit, "actor_id");
}

bool bekleyen_coz(std::string_view metin, motor::Dictionary& kayit)
{
    std::optional<motor::Dictionary> d = motor::json::parse_object(metin);
    if (!d || !bekleyen_gecerli_mi(*d))
        return false;
    // Assigned only after both checks, so a failed call leaves the caller's record as it was.
    kayit = *d;
    return true;
}

motor::Dictionary bekleyen_oku(const std::string& yol, std::int64_t unix_saniye)
{
    // No file is the normal case on a new device, so it gives no console line and no copy.
    if (!motor::fs::exists(yol))
        return {};
    std::optional<std::string> icerik = motor::fs::read_file(yol);
    motor::Dictionary kayit;
    if (icerik && bekleyen_coz(*icerik, kayit))
        return kayit;
    // The copy holds the raw bytes, and the unusable file itself stays in place until the next
    // write. With 1700000000 the name ends in ".corrupt.1700000000". If reading or copying failed,
    // only the second message appears.
    const std::string kenara = yol + ".corrupt." + std::to_string(unix_saniye);
    if (icerik && motor::fs::write_atomic(kenara, *icerik))
        motor::console_error("Bekleyen oyun işlemi okunamadı, dosya kenara alındı: \"" + kenara + "\"");
    else
        motor::console_error("Bekleyen oyun işlemi okunamadı: \"" + yol + "\"");
    return {};
}

bool bekleyen_yaz(const std::string& yol, const motor::Dictionary& kayit)
{
    return motor::fs::write_atomic(yol, motor::json::write(kayit));
}

motor::Dictionary komut_govdesi(const motor::Dictionary& kayit)
{
    // World, account and actor stay out of the body: the world travels in the request path, the
    // other two serve local checks.
    return motor::Dictionary{{"request_id", kayit.get("request_id")},
                             {"revision", motor::json::whole_reals_to_ints(kayit.get("revision"))},
                             {"action", kayit.get("action")},
                             {"args", motor::json::whole_reals_to_ints(kayit.get("args"))}};
}

} // namespace oyun
