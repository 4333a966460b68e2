// OrduGelisimi: army progression module: shards, souls and stars of the race units.
#include "gelisim/OrduGelisimi.hpp"

#include "motor/format.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace oyun {

namespace {

// The unit's record in asker_gelisimleri; a missing one (or one of another type) gives null.
const motor::Variant* kayit_bul(const Zarvenik& oyun, const std::string& asker_turu)
{
    const motor::Variant* kayit = oyun.asker_gelisimleri.find(asker_turu);
    // Callers treat null as a unit without progress: its star count reads as 0, and transfers,
    // conversions and upgrades are refused.
    return kayit && kayit->is_dictionary() ? kayit : nullptr;
}

} // namespace

// The first two units of a race start with one star and are open at once; the others start locked
// at 0.
motor::Dictionary OrduGelisimi::_varsayilan_asker_gelisimi_al(int asker_indexi)
{
    return motor::Dictionary{
        {"parca", 0}, {"ruh", 0}, {"yildiz", asker_indexi == 0 || asker_indexi == 1 ? 1 : 0}};
}

// Rebuilds the whole table from the race lists, not from the save: a listed unit missing from the
// save gets its defaults, and a saved name that is not in the lists is dropped.
void OrduGelisimi::_asker_gelisimlerini_hazirla(const motor::Dictionary& kayitli_gelisimler)
{
    motor::Dictionary yeni;
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        for (std::size_t i = 0; i < ordu.birlikler.size(); ++i) {
            const std::string asker_turu(ordu.birlikler[i]);
            const int index = static_cast<int>(i);
            motor::Dictionary kayit = oyun._varsayilan_asker_gelisimi_al(index);
            if (const motor::Variant* kayitli = kayitli_gelisimler.find(asker_turu);
                kayitli && kayitli->is_dictionary()) {
                const motor::Dictionary& k = kayitli->as_dictionary();
                kayit.set("parca", std::max<std::int64_t>(0, k.get_int("parca")));
                kayit.set("ruh", std::max<std::int64_t>(0, k.get_int("ruh")));
                // A record without a star count falls back to the unit's default, and a stored 7
                // becomes 3.
                kayit.set("yildiz",
                          std::clamp<std::int64_t>(k.get_int("yildiz", kayit.get_int("yildiz")), 0, 3));
            }
            // Comes after the saved values, so even a stored 0 cannot lock one of the first two
            // units.
            if (index <= 1)
                kayit.set("yildiz", std::max<std::int64_t>(1, kayit.get_int("yildiz")));
            yeni.set(asker_turu, kayit);
        }
    }
    oyun.asker_gelisimleri = yeni;
}

// The position is counted within the unit's own race, not across all of them. An unknown name
// gives -1.
int OrduGelisimi::_asker_listesindeki_indexi_al(const std::string& asker_turu)
{
    for (const Ordu& ordu : IRK_ASKER_LISTESI) {
        for (std::size_t i = 0; i < ordu.birlikler.size(); ++i) {
            if (ordu.birlikler[i] == asker_turu)
                return static_cast<int>(i);
        }
    }
    return -1;
}

bool OrduGelisimi::_asker_komutan_mi(const std::string& asker_turu)
{
    // From the third unit of a race on, all are commanders. The -1 of an unknown name falls on the
    // soldier side.
    return oyun._asker_listesindeki_indexi_al(asker_turu) >= 2;
}

int OrduGelisimi::_asker_yildizi_al(const std::string& asker_turu)
{
    const motor::Variant* kayit = kayit_bul(oyun, asker_turu);
    if (!kayit)
        return 0;
    return static_cast<int>(std::clamp<std::int64_t>(kayit->as_dictionary().get_int("yildiz"), 0, 3));
}

bool OrduGelisimi::_asker_acik_mi(const std::string& asker_turu)
{
    return oyun._asker_yildizi_al(asker_turu) >= 1;
}

// Saves a change already made in memory, or undoes it. The caller must have taken the old values
// before its first change. On failure this also replaces the success message and reopens the
// inventory screen, so callers just return false.
bool OrduGelisimi::_kaydet_ya_da_geri_al(const std::string& asker_turu, const motor::Dictionary& eski_kayit,
                                         std::int64_t eski_asker_parcasi, std::int64_t eski_komutan_parcasi)
{
    if (oyun._yerel_oyuncu_profilini_kaydet())
        return true;
    oyun.asker_gelisimleri.set(asker_turu, eski_kayit);
    // Both pools are put back whichever one was used, so every caller can share this one undo.
    oyun.ortak_asker_parcasi = eski_asker_parcasi;
    oyun.ortak_komutan_parcasi = eski_komutan_parcasi;
    oyun.son_ordu_gelisim_bildirimi = Dil::cevir("Değişiklik kaydedilemedi; kaynakların korunuyor.");
    oyun._odul_envanteri_ekrani_ac();
    return false;
}

// Moves shards from a shared pool to one unit: commanders draw on the commander pool, other units
// on the soldier pool. A request above the pool is cut to what is there, so asking for 50 with 30
// left moves 30.
bool OrduGelisimi::_parca_aktar(const std::string& asker_turu, std::int64_t istenen, bool tumunu_aktar)
{
    const motor::Variant* kayit_degeri = kayit_bul(oyun, asker_turu);
    if (!kayit_degeri)
        return false;
    // A reference, so the subtraction further down changes the profile's own pool and not a local
    // number.
    std::int64_t& havuz =
        oyun._asker_komutan_mi(asker_turu) ? oyun.ortak_komutan_parcasi : oyun.ortak_asker_parcasi;
    if (havuz <= 0)
        return false;
    const std::int64_t aktarilan = tumunu_aktar ? havuz : std::min(istenen, havuz);
    if (aktarilan <= 0)
        return false;

    motor::Dictionary kayit = kayit_degeri->as_dictionary();
    // A deep copy made before the first change; it is what a failed save puts back.
    const motor::Dictionary eski_kayit = kayit.duplicate(true);
    const std::int64_t eski_asker = oyun.ortak_asker_parcasi, eski_komutan = oyun.ortak_komutan_parcasi;
    kayit.set("parca", kayit.get_int("parca") + aktarilan);
    havuz -= aktarilan;
    // Set before saving, because a failed save overwrites it with its own message.
    oyun.son_ordu_gelisim_bildirimi =
        oyun._asker_adi_al(asker_turu) + ": " + std::to_string(aktarilan) + Dil::cevir(" parça aktarıldı.");

    if (!_kaydet_ya_da_geri_al(asker_turu, eski_kayit, eski_asker, eski_komutan))
        return false;
    oyun._odul_envanteri_ekrani_ac();
    return true;
}

// Moves a single shard unless the whole pool is asked for, in which case the 1 is ignored.
bool OrduGelisimi::_ortak_parcayi_askere_aktar(const std::string& asker_turu, bool tumunu_aktar)
{
    return _parca_aktar(asker_turu, 1, tumunu_aktar);
}

bool OrduGelisimi::_ortak_parcayi_askere_miktarli_aktar(const std::string& asker_turu, int istenen_miktar)
{
    if (istenen_miktar <= 0)
        return false;
    return _parca_aktar(asker_turu, istenen_miktar, false);
}

bool OrduGelisimi::_asker_parcalarini_ruha_cevir(const std::string& asker_turu)
{
    const motor::Variant* kayit_degeri = kayit_bul(oyun, asker_turu);
    if (!kayit_degeri)
        return false;
    motor::Dictionary kayit = kayit_degeri->as_dictionary();
    const std::int64_t parca = std::max<std::int64_t>(0, kayit.get_int("parca"));
    // Whole division gives only complete souls. If a soul cost 10 shards, 37 shards would make 3
    // souls and leave 7; with fewer than one soul's worth nothing changes.
    const std::int64_t yeni_ruh = parca / PARCA_RUHA_DONUSUM_MALIYETI;
    if (yeni_ruh <= 0)
        return false;

    const motor::Dictionary eski_kayit = kayit.duplicate(true);
    const std::int64_t eski_asker = oyun.ortak_asker_parcasi, eski_komutan = oyun.ortak_komutan_parcasi;
    // The shards short of a whole soul stay with the unit.
    kayit.set("parca", parca - yeni_ruh * PARCA_RUHA_DONUSUM_MALIYETI);
    kayit.set("ruh", kayit.get_int("ruh") + yeni_ruh);
    oyun.son_ordu_gelisim_bildirimi =
        oyun._asker_adi_al(asker_turu) + ": " + std::to_string(yeni_ruh) + Dil::cevir(" ruh üretildi.");

    if (!_kaydet_ya_da_geri_al(asker_turu, eski_kayit, eski_asker, eski_komutan))
        return false;
    oyun._odul_envanteri_ekrani_ac();
    return true;
}

// The cost of the step from the given star count to the next. 0 means that there is no further
// star, and the upgrade reads it as a refusal.
int OrduGelisimi::_siradaki_yildiz_ruh_maliyeti_al(int mevcut_yildiz)
{
    if (mevcut_yildiz <= 0)
        return BIR_YILDIZ_RUH_MALIYETI;
    if (mevcut_yildiz == 1)
        return IKI_YILDIZ_RUH_MALIYETI;
    if (mevcut_yildiz == 2)
        return UC_YILDIZ_RUH_MALIYETI;
    return 0;
}

bool OrduGelisimi::_asker_yildizini_yukselt(const std::string& asker_turu)
{
    const motor::Variant* kayit_degeri = kayit_bul(oyun, asker_turu);
    if (!kayit_degeri)
        return false;
    motor::Dictionary kayit = kayit_degeri->as_dictionary();
    const int yildiz = static_cast<int>(std::clamp<std::int64_t>(kayit.get_int("yildiz"), 0, 3));
    const int maliyet = oyun._siradaki_yildiz_ruh_maliyeti_al(yildiz);
    // The cost test comes first, since a unit at three stars has a cost of 0 and any soul count
    // would satisfy the second test.
    if (maliyet <= 0 || kayit.get_int("ruh") < maliyet)
        return false;

    const motor::Dictionary eski_kayit = kayit.duplicate(true);
    const std::int64_t eski_asker = oyun.ortak_asker_parcasi, eski_komutan = oyun.ortak_komutan_parcasi;
    kayit.set("ruh", kayit.get_int("ruh") - maliyet);
    // Built on the clamped count, so a stored value below 0 is upgraded to 1 and the result never
    // passes 3.
    kayit.set("yildiz", yildiz + 1);
    oyun.son_ordu_gelisim_bildirimi =
        motor::format(Dil::cevir("%s artık %d yıldız!"), {oyun._asker_adi_al(asker_turu), yildiz + 1});

    if (!_kaydet_ya_da_geri_al(asker_turu, eski_kayit, eski_asker, eski_komutan))
        return false;
    // A commander unlocked now can be fielded from the army bar at once.
    oyun._asker_secimlerini_irka_gore_guncelle();
    oyun._odul_envanteri_ekrani_ac();
    return true;
}

} // namespace oyun
