// A server battle shown by the online battle scene: whatever the bytes, the display ends, every shown unit is
// one checked server unit on a real lane and cell, the shown map and the soldier list agree, and nothing
// outside the battle group changes.
#include "baglanti_ortami.hpp"
#include "cevrimici/TamSunucuOyunu.hpp"
#include "motor/json.hpp"
#include "savas/asker.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace {

using Ortam = fuzz::BaglantiOrtami;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* veri, std::size_t boyut)
{
    static Ortam ortam;
    const auto belge = motor::json::parse(fuzz::bayt_gorunumu(veri, boyut));
    if (!belge || !belge->is_dictionary())
        return 0;
    oyun::TamSunucuOyunu sahne;
    // The fast mode builds no pictures: the reading and matching are the same.
    sahne.kale_duello_hizli = true;
    sahne.cloud = ortam.baglanti.get();
    ortam.baglanti->durum = motor::Dictionary{{"battle", *belge}};
    oyun::TamSunucuOyunu bos;
    bos.kale_duello_hizli = true;

    // Twice: the second display matches the first one's units by their ids.
    for (int tekrar = 0; tekrar < 2; ++tekrar) {
        motor::Task<void> gorev = sahne._savas_goruntusu_yukle();
        FUZZ_GEREKLI(gorev.done(), "ağaç dışındaki gösterim beklemeden bitmedi");
    }

    FUZZ_GEREKLI(sahne.sunucu_birimleri.size() == sahne.askerler.size(), "gösterilen birimler ile askerler ayrıştı");
    for (const auto& [kimlik, asker] : sahne.sunucu_birimleri) {
        FUZZ_GEREKLI(asker && !kimlik.empty(), "kimliksiz ya da boş birim");
        FUZZ_GEREKLI(std::find(sahne.askerler.begin(), sahne.askerler.end(), asker) != sahne.askerler.end(),
                     "gösterilen birim asker listesinde yok");
        FUZZ_GEREKLI(asker->slot >= 1 && asker->slot <= std::max(1, sahne.aktif_savas_slot_sayisi) &&
                         asker->konum >= 1 && asker->konum <= 13,
                     "birim tahtanın dışında");
        FUZZ_GEREKLI(asker->taraf == "kale" || asker->taraf == "portal", "birimin tarafı geçersiz");
    }
    for (const oyun::IsimliAlan& alan : oyun::Zarvenik::isimli_alanlar())
        if (alan.grup != oyun::AlanGrubu::Savas)
            FUZZ_GEREKLI(sahne.alan_al(alan.ad) == bos.alan_al(alan.ad),
                         "savaş grubu dışında bir alan değişti");
    FUZZ_GEREKLI(!sahne.kuyruk_isleniyor && !sahne.ag_gorseli_yukleniyor && !sahne.gorsel_kuruluyor,
                 "gösterimin bayrakları açık kaldı");
    return 0;
}
