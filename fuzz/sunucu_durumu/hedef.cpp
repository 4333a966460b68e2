// An accepted server state applied to the online battle scene: whatever the bytes, only fields of the profile
// group change, through the profile table, and every number without a fraction lands as a whole number.
#include "baglanti_ortami.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "motor/json.hpp"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Whether a value holds a real with no fraction anywhere inside it.
bool tam_gercek_var(const motor::Variant& v)
{
    if (v.is_float())
        return std::isfinite(v.as_float()) && std::trunc(v.as_float()) == v.as_float() &&
               std::fabs(v.as_float()) < 9.0e18;
    if (v.is_array()) {
        for (const motor::Variant& e : v.as_array())
            if (tam_gercek_var(e))
                return true;
    } else if (v.is_dictionary()) {
        for (const auto& [_, e] : v.as_dictionary())
            if (tam_gercek_var(e))
                return true;
    }
    return false;
}

using Ortam = fuzz::BaglantiOrtami;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    static Ortam ortam;
    const auto belge = motor::json::parse(fuzz::bayt_gorunumu(veri, boyut));
    if (!belge || !belge->is_dictionary())
        return 0;
    oyun::TamSunucuOyunu sahne;
    sahne.cloud = ortam.baglanti.get();
    ortam.baglanti->durum = belge->as_dictionary();
    const oyun::TamSunucuOyunu bos;
    sahne._profil_uygula();

    for (const oyun::IsimliAlan& alan : oyun::Zarvenik::isimli_alanlar()) {
        const motor::Variant deger = sahne.alan_al(alan.ad);
        if (alan.grup != oyun::AlanGrubu::Profil) {
            // test_bot_profilleri is the one battle field the profile step sets (from the world view).
            if (alan.ad == "test_bot_profilleri")
                FUZZ_GEREKLI(!tam_gercek_var(deger), "bot profillerinde tam sayı olan bir gerçek sayı kaldı");
            else
                FUZZ_GEREKLI(deger == bos.alan_al(alan.ad), "profil dışı bir alan değişti");
        } else {
            FUZZ_GEREKLI(!tam_gercek_var(deger), "tam sayı olan bir gerçek sayı kaldı");
        }
    }
    FUZZ_GEREKLI(!sahne.oturum_acik && !sahne.komut_isleniyor && sahne.dunya.empty(),
                 "oturum alanları değişti");
    return 0;
}
