// Plain rules of the server battle view: replay schedule, server unit reading, move sets.
#include "cevrimici/sunucu_savasi.hpp"

#include "sahne/zarvenik_tablolar.hpp"
#include "veri/AskerTablosu.hpp"

#include <algorithm>
#include <cmath>

namespace oyun::sunucu_savasi {

// The keys are skipped and only the animation names are compared, so one attacking unit makes the
// whole frame count as an attack. An empty dictionary gives false, and kare_sureleri then leaves
// that frame unstretched.
bool saldiri_karesi_mi(const motor::Dictionary& animasyonlar)
{
    for (const auto& [_, ad] : animasyonlar)
        if (ad.as_string_view() == "saldiri")
            return true;
    return false;
}

std::vector<double> kare_sureleri(const motor::Array& kareler, double butce)
{
    std::vector<double> sureler;
    sureler.reserve(kareler.size());
    // A non-finite budget becomes 0, because infinity would never run out and NaN would spoil
    // every later subtraction.
    double kalan = std::isfinite(butce) ? std::max(0.0, butce) : 0.0;
    for (std::size_t i = 0; i < kareler.size(); ++i) {
        const motor::Dictionary kare = kareler[i].as_dictionary();
        double saniye = kare.get("seconds").as_float(0.0);
        if (!std::isfinite(saniye) || saniye < 0.0)
            saniye = 0.0;
        // The stretch comes before the cut, so it cannot push the total past the budget. With a
        // budget of 2.0, an attack frame of 1.0 s gets 1.35, a plain one of 1.0 s gets the
        // remaining 0.65 and a third gets 0.
        const double olcekli =
            saniye * (saldiri_karesi_mi(kare.get_dictionary("animations")) ? SALDIRI_KARESI_CARPANI : 1.0);
        const double sure = std::min(olcekli, kalan);
        sureler.push_back(sure);
        kalan = std::max(0.0, kalan - sure);
    }
    return sureler;
}

double sonraki_butce(double gecen_saniye)
{
    return std::max(EN_KISA_TUR_BUTCESI, TUR_GORSEL_BEKLEME_BUTCESI - gecen_saniye);
}

// Gives one text for one unit whichever type carries its id: "7", 7 and 7.0 all become "7".
// birimi_oku rejects a unit whose text comes out empty.
std::string birim_kimligi(const motor::Variant& network_id)
{
    if (network_id.is_string())
        return network_id.as_string();
    if (network_id.is_int())
        return std::to_string(network_id.as_int());
    if (network_id.is_float()) {
        // Below 2^53 a double holds every whole number exactly, and the cast to std::int64_t
        // cannot overflow.
        const double d = network_id.as_float();
        // A whole number that crossed a float type is the same unit as its integer form.
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 0x1p53)
            return std::to_string(static_cast<std::int64_t>(d));
        return std::isfinite(d) ? network_id.to_display_string() : std::string();
    }
    return {};
}

namespace {

// A whole number (an int, or a real without fraction) within [en_az, en_cok].
std::optional<int> tam_sayi(const motor::Variant* v, int en_az, int en_cok)
{
    if (!v || !v->is_number())
        return std::nullopt;
    const double d = v->as_float();
    // The range is tested on the double, since casting an out-of-range value to int is undefined.
    // 3.0 passes as 3, while 3.5 and NaN are refused.
    if (!std::isfinite(d) || d != std::floor(d) || d < en_az || d > en_cok)
        return std::nullopt;
    return static_cast<int>(d);
}

} // namespace

// The checks stop at the first failure, so hata holds one reason, and a success leaves it
// untouched. The identity is read first because the later messages quote it.
std::optional<SunucuBirimi> birimi_oku(const motor::Variant& kayit, int slot_sayisi, std::string& hata)
{
    if (!kayit.is_dictionary()) {
        hata = "Sunucu birimi kayıt değil; atlandı.";
        return std::nullopt;
    }
    const motor::Dictionary d = kayit.as_dictionary();
    SunucuBirimi b;
    b.kimlik = birim_kimligi(d.get("network_id"));
    if (b.kimlik.empty()) {
        hata = "Sunucu biriminin network_id değeri yok; atlandı.";
        return std::nullopt;
    }
    const std::string onek = "Sunucu birimi " + b.kimlik + " atlandı: ";
    b.tur = d.get_string("tur");
    const AskerTuru tur = asker_turu_bul(b.tur);
    if (tur == AskerTuru::Bilinmeyen || tur == AskerTuru::elf_aurasi) {
        hata = onek + "bilinmeyen birim türü.";
        return std::nullopt;
    }
    // With a slot_sayisi of 0 or less the upper bound is still 1, so the range never turns empty.
    const std::optional<int> slot = tam_sayi(d.find("slot"), 1, std::max(1, slot_sayisi));
    if (!slot) {
        hata = onek + "geçersiz şerit.";
        return std::nullopt;
    }
    b.slot = *slot;
    b.taraf = d.get_string("taraf");
    if (b.taraf != "kale" && b.taraf != "portal") {
        hata = onek + "geçersiz taraf.";
        return std::nullopt;
    }
    const std::optional<int> konum = tam_sayi(d.find("konum"), 1, SLOT_KONUM_SAYISI);
    if (!konum) {
        hata = onek + "geçersiz hücre.";
        return std::nullopt;
    }
    b.konum = *konum;
    // An absent key keeps the default of 1, but a present and invalid value rejects the whole
    // unit.
    if (const motor::Variant* yildiz = d.find("yildiz")) {
        const std::optional<int> y = tam_sayi(yildiz, 1, 3);
        if (!y) {
            hata = onek + "geçersiz yıldız.";
            return std::nullopt;
        }
        b.yildiz = *y;
    }
    return b;
}

motor::Dictionary hamle_seti(const motor::Dictionary& slota_secilecek_asker)
{
    motor::Dictionary hamle;
    for (const auto& [serit, tur] : slota_secilecek_asker) {
        if (!tur.is_string())
            continue;
        hamle.set(serit.is_string() ? serit.as_string() : serit.to_display_string(), tur.as_string());
    }
    return hamle;
}

} // namespace oyun::sunucu_savasi
