// Server replies: any body and status give an envelope whose `ok` is a truth value, with the status the reply
// had; a success is the body's own object; whole numbers read back the same; a manifest in the reply offers
// only a build newer than the installed one.
#include "ag/SurumDenetimi.hpp"
#include "ag/istek_kurallari.hpp"
#include "hedef_ortami.hpp"
#include "motor/json.hpp"

#include <cmath>
#include <cstdint>

namespace {

// No real without a fraction is left anywhere in the value.
bool tam_gercek_yok(const motor::Variant& v, int derinlik = 0)
{
    if (derinlik > motor::kMaxValueDepth)
        return true;
    if (v.is_float()) {
        const double d = v.as_float();
        return !(std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e18);
    }
    if (v.is_array()) {
        for (const motor::Variant& e : v.as_array())
            if (!tam_gercek_yok(e, derinlik + 1))
                return false;
    }
    if (v.is_dictionary()) {
        for (const auto& [k, e] : v.as_dictionary())
            if (!tam_gercek_yok(e, derinlik + 1))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    // The first byte picks the status, the rest is the body.
    static constexpr long DURUMLAR[] = {200, 400, 401, 403, 404, 409, 500, 201};
    motor::HttpResponse cevap;
    cevap.failure = motor::HttpFailure::none;
    cevap.status = boyut ? DURUMLAR[veri[0] % 8] : 200;
    cevap.body = std::string(fuzz::bayt_gorunumu(veri, boyut).substr(boyut ? 1 : 0));

    const motor::Dictionary y = oyun::yaniti_oku(cevap);
    const motor::Variant* ok = y.find("ok");
    FUZZ_GEREKLI(ok && ok->is_bool(), "zarfın ok alanı doğru/yanlış değil");
    FUZZ_GEREKLI(oyun::http_durumu(y) == cevap.status, "zarf yanıtın HTTP durumunu taşımıyor");
    std::optional<motor::Dictionary> govde = motor::json::parse_object(cevap.body);
    if (oyun::basarili_mi(y))
        FUZZ_GEREKLI(govde && govde->get_bool("ok") == true, "başarı gövdenin kendi zarfından gelmiyor");
    else
        FUZZ_GEREKLI(!oyun::hata_kodu(y).empty() || (govde && govde->find("ok")),
                     "başarısız zarfın kodu yok");

    const motor::Variant duz = motor::json::whole_reals_to_ints(y);
    FUZZ_GEREKLI(tam_gercek_yok(duz), "kesirsiz bir gerçek sayı tam sayıya dönmedi");
    FUZZ_GEREKLI(duz == motor::Variant(y), "tam sayıya çevirmek değeri değiştirdi");

    for (const char* kanal : {"play", "site"}) {
        const motor::Dictionary aday =
            oyun::SurumDenetimi::newer(y.get_dictionary("data"), kanal, 12, "https://m", "https://i");
        FUZZ_GEREKLI(aday.empty() || aday.get_int("code") > 12, "yeni olmayan bir sürüm önerildi");
    }
    return 0;
}
