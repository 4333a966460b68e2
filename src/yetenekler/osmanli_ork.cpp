// Osmanli, orc and raid abilities: fear and movement lock, the mounted orc's triple strike, the veteran's
// rally, the mounted archer's volley, the slap, the three-star specials and the French riders' chaos.
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>

namespace oyun {

// Type tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;
using yetenek::bu_tur_sahada;
using yetenek::hala_sahada;
using yetenek::saldiriya_gec;
using yetenek::tavan;
using yetenek::yildiza_gore;
using yetenek::yuruyuse_don;

namespace {

constexpr int ATLI_ORK_PERIYODU = 4;
constexpr int ATLI_ORK_VURUS_SAYISI = 3;
constexpr int TECRUBELI_ORK_PERIYODU = 4;
constexpr int TECRUBELI_ORK_HASAR_ARTISI = 5;
constexpr int ATLI_OKCU_PERIYODU = 3;
constexpr std::size_t ATLI_OKCU_HEDEF_SAYISI = 3;
constexpr int TOKATCI_PERIYODU = 7;
constexpr std::array<int, 3> TOKAT_OLDURME_SINIRI = {200, 300, 400};
constexpr double TOKAT_PAYI = 0.75;
constexpr int UC_YILDIZ_AZAP_PERIYODU = 5;
constexpr int UC_YILDIZ_AZAP_IYILESMESI = 15;
constexpr int UC_YILDIZ_MILIS_PERIYODU = 4;
constexpr int UC_YILDIZ_OKCU_PERIYODU = 4;
constexpr int UC_YILDIZ_ORK_OKCU_PERIYODU = 3;
// A rider whose record carries no chaos damage of its own.
constexpr int FRANSIZ_VARSAYILAN_KAOSU = 5;

// Paced waits of the specials, in nominal seconds.
constexpr double OZEL_SALDIRI_BEKLEMESI = 0.35;
constexpr double YAYLIM_OKU_BEKLEMESI = 0.15;

bool uc_yildizli_mi(const Asker& a)
{
    return a.yildiz == 3;
}

motor::Task<bool> uclu_saldiri(Zarvenik& oyun, std::shared_ptr<Asker> atli)
{
    saldiriya_gec(oyun, *atli);
    for (int vurus = 0; vurus < ATLI_ORK_VURUS_SAYISI; ++vurus) {
        if (oyun.oyun_bitti || !hala_sahada(oyun, *atli))
            co_return true;
        // Found anew each time: after a kill it is the next enemy in reach.
        std::shared_ptr<Asker> hedef = oyun._hedef_bul(atli);
        if (!hedef || !oyun.askerler_icinde_mi(hedef.get()))
            break;
        const int hasar =
            co_await oyun._askere_duz_hasar_uygula(atli, hedef, "Atlı Ork üçlü saldırısında asker öldü:");
        if (!oyun.askerler_icinde_mi(atli.get()))
            co_return true;
        if (oyun.askerler_icinde_mi(hedef.get()))
            co_await oyun._karsi_saldiri_kontrol_et(hedef, atli, hasar);
    }
    oyun._yurumeye_don_baslat(atli);
    co_return true;
}

motor::Task<bool> atli_okcu_yaylimi(Zarvenik& oyun, std::shared_ptr<Asker> okcu,
                                     std::vector<std::shared_ptr<Asker>> hedefler)
{
    saldiriya_gec(oyun, *okcu);
    co_await oyun._tur_bekle(OZEL_SALDIRI_BEKLEMESI);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun.oyun_bitti || !hala_sahada(oyun, *okcu))
            break;
        if (!hala_sahada(oyun, *hedef))
            continue;
        // Plain arrows: armour only, none of the single hit's other rules.
        const int hasar = std::max(1, okcu->hasar - hedef->zirh);
        hedef->can -= hasar;
        oyun._zirhli_ork_hasar_kaydi_yap(*hedef, hasar);
        if (hedef->can <= 0)
            co_await oyun._askeri_oldur(hedef, "Atlı Okçu yaylımında asker öldü:");
        else
            oyun._asker_yazisini_guncelle(*hedef);
        co_await oyun._tur_bekle(YAYLIM_OKU_BEKLEMESI);
    }
    yuruyuse_don(oyun, *okcu);
    co_return true;
}

motor::Task<bool> tokat(Zarvenik& oyun, std::shared_ptr<Asker> tokatci, std::shared_ptr<Asker> hedef)
{
    saldiriya_gec(oyun, *tokatci);
    co_await oyun._tur_bekle(OZEL_SALDIRI_BEKLEMESI);
    if (oyun.oyun_bitti || !hala_sahada(oyun, *tokatci))
        co_return true;
    if (!hala_sahada(oyun, *hedef)) {
        yuruyuse_don(oyun, *tokatci);
        co_return true;
    }
    // Below the threshold the slap kills outright, whatever the armour.
    if (hedef->can <= yildiza_gore(TOKAT_OLDURME_SINIRI, tokatci->yildiz)) {
        co_await oyun._askeri_oldur(hedef, "Tokatçı tokadıyla asker öldü:");
        yuruyuse_don(oyun, *tokatci);
        co_return true;
    }
    // Otherwise the target keeps a quarter of its health, the fraction dropped.
    const int hasar = tavan(TOKAT_PAYI * hedef->can);
    hedef->can -= hasar;
    oyun._zirhli_ork_hasar_kaydi_yap(*hedef, hasar);
    oyun._asker_yazisini_guncelle(*hedef);
    co_await oyun._karsi_saldiri_kontrol_et(hedef, tokatci, hasar);
    yuruyuse_don(oyun, *tokatci);
    co_return true;
}

// The militia's area candidates: lanes 1 and 2 (whatever its own lane), one and two cells ahead.
std::vector<std::shared_ptr<Asker>> milis_adaylari(Zarvenik& oyun, const Asker& milis)
{
    std::vector<std::shared_ptr<Asker>> adaylar;
    for (int slot = 1; slot <= 2; ++slot) {
        for (int uzaklik = 1; uzaklik <= 2; ++uzaklik) {
            const int hucre = milis.konum + milis.yon * uzaklik;
            if (hucre < 1 || hucre > SLOT_KONUM_SAYISI)
                continue;
            std::shared_ptr<Asker> orada = oyun._asker_bul(slot, hucre);
            if (!orada || orada->taraf == milis.taraf || orada->oluyor)
                continue;
            if (std::find(adaylar.begin(), adaylar.end(), orada) == adaylar.end())
                adaylar.push_back(std::move(orada));
        }
    }
    return adaylar;
}

bool fransiz_atlisi_mi(const Asker& a, const std::string& taraf)
{
    return !a.oluyor && a.tur == "fransiz_atlisi"sv && a.taraf == taraf;
}

motor::Task<void> fransiz_kaosu(Zarvenik& oyun, std::string taraf)
{
    for (int slot = 1; slot <= oyun.aktif_savas_slot_sayisi; ++slot) {
        if (oyun.oyun_bitti)
            co_return;
        const int hasar = oyun._fransiz_atlisi_slot_kaos_hasari_al(taraf, slot);
        if (hasar <= 0)
            continue;
        const std::vector<std::shared_ptr<Asker>> kopya = oyun.askerler;
        for (const std::shared_ptr<Asker>& a : kopya) {
            if (!a || a->slot != slot || a->taraf == taraf || !hala_sahada(oyun, *a))
                continue;
            // Chaos ignores armour and every other rule, and the report does not see it.
            a->can -= hasar;
            if (a->can <= 0)
                co_await oyun._askeri_oldur(a, "Fransız atlısı kaosunda asker öldü:");
            else
                oyun._asker_yazisini_guncelle(*a);
        }
    }
}

} // namespace

// ---- Status checks ----

bool Zarvenik::_asker_korku_altinda_mi(Asker& asker)
{
    if (asker.korku_turu <= 0 || asker.oluyor || !askerler_icinde_mi(&asker))
        return false;
    --asker.korku_turu;
    return true;
}

bool Zarvenik::_asker_hareket_kilitli_mi(Asker& asker)
{
    if (asker.hareket_kilit_turu <= 0 || asker.oluyor || !askerler_icinde_mi(&asker))
        return false;
    --asker.hareket_kilit_turu;
    return true;
}

// ---- Orc commanders ----

motor::Task<bool> Zarvenik::_atli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "atli_ork"sv))
        return {};
    if (++asker->ozel_tur_sayaci % ATLI_ORK_PERIYODU != 0)
        return {};
    // With nobody in reach the count is spent and the unit acts as usual.
    if (!_hedef_bul(asker))
        return {};
    return uclu_saldiri(*this, asker);
}

motor::Task<void> Zarvenik::_tecrubeli_ork_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "tecrubeli_ork"sv))
        return {};
    if (++asker->ozel_tur_sayaci % TECRUBELI_ORK_PERIYODU != 0)
        return {};
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a->oluyor || a->taraf != asker->taraf)
            continue;
        a->hasar += TECRUBELI_ORK_HASAR_ARTISI;
        _asker_yazisini_guncelle(*a);
    }
    return {};
}

// ---- Osmanli specials ----

std::vector<std::shared_ptr<Asker>> Zarvenik::_atli_okcu_ozel_hedefleri_bul(const std::shared_ptr<Asker>& asker)
{
    if (!asker)
        return {};
    return yetenek::en_yakin_dusmanlar(askerler, *asker, ATLI_OKCU_HEDEF_SAYISI);
}

motor::Task<bool> Zarvenik::_atli_okcu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "atli_okcu"sv))
        return {};
    if (++asker->ozel_tur_sayaci % ATLI_OKCU_PERIYODU != 0)
        return {};
    std::vector<std::shared_ptr<Asker>> hedefler = _atli_okcu_ozel_hedefleri_bul(asker);
    // No target: the count stands, so the next volley comes three counted turns later.
    if (hedefler.empty())
        return {};
    return atli_okcu_yaylimi(*this, asker, std::move(hedefler));
}

motor::Task<bool> Zarvenik::_tokatci_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "tokatci"sv))
        return {};
    if (++asker->ozel_tur_sayaci % TOKATCI_PERIYODU != 0)
        return {};
    std::shared_ptr<Asker> hedef = _hedef_bul(asker);
    if (!hedef || !hala_sahada(*this, *hedef))
        return {};
    return tokat(*this, asker, std::move(hedef));
}

// ---- Three-star specials ----

motor::Task<bool> Zarvenik::_uc_yildiz_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!asker || !uc_yildizli_mi(*asker))
        return {};
    const bool azap = asker->tur == "azap"sv;
    const bool milis = asker->tur == "ork_milisi"sv;
    if (!azap && !milis && asker->tur != "okcu"sv && asker->tur != "ork_okcu"sv)
        return {};
    if (!hala_sahada(*this, *asker))
        return {};
    // The archers only count here: the attack and the end of the turn read the count.
    const int sayac = ++asker->ozel_tur_sayaci;
    if (azap && sayac % UC_YILDIZ_AZAP_PERIYODU == 0)
        _uc_yildiz_azap_can_yenile(*asker);
    else if (milis && sayac % UC_YILDIZ_MILIS_PERIYODU == 0 && !milis_adaylari(*this, *asker).empty())
        return _uc_yildiz_ork_milisi_alana_vur(asker);
    return {};
}

void Zarvenik::_uc_yildiz_azap_can_yenile(Asker& asker)
{
    if (asker.can >= asker.max_can)
        return;
    // Not entered in the battle report.
    asker.can = std::min(asker.max_can, asker.can + UC_YILDIZ_AZAP_IYILESMESI);
    _asker_yazisini_guncelle(asker);
}

motor::Task<bool> Zarvenik::_uc_yildiz_ork_milisi_alana_vur(std::shared_ptr<Asker> asker)
{
    if (!asker)
        co_return false;
    const std::vector<std::shared_ptr<Asker>> hedefler = milis_adaylari(*this, *asker);
    if (hedefler.empty())
        co_return false;
    saldiriya_gec(*this, *asker);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun_bitti || !hala_sahada(*this, *asker))
            co_return true;
        if (!askerler_icinde_mi(hedef.get()))
            continue;
        // No counter-attack follows these hits.
        co_await _askere_duz_hasar_uygula(asker, hedef, "3★ Ork Milisi alan saldırısında asker öldü:");
    }
    _yurumeye_don_baslat(asker);
    co_return true;
}

bool Zarvenik::_uc_yildiz_okcu_cift_ok_aktif_mi(Asker& saldiran)
{
    return uc_yildizli_mi(saldiran) && saldiran.ozel_tur_sayaci > 0 &&
           saldiran.ozel_tur_sayaci % UC_YILDIZ_OKCU_PERIYODU == 0 && saldiran.tur == "okcu"sv;
}

motor::Task<void> Zarvenik::_uc_yildiz_ozel_tur_bitir(const std::shared_ptr<Asker>& asker)
{
    if (!asker || !uc_yildizli_mi(*asker) || asker->ozel_tur_sayaci <= 0 ||
        asker->ozel_tur_sayaci % UC_YILDIZ_ORK_OKCU_PERIYODU != 0 || asker->tur != "ork_okcu"sv)
        return {};
    if (!hala_sahada(*this, *asker))
        return {};
    ++asker->hasar;
    _asker_yazisini_guncelle(*asker);
    return {};
}

// ---- French riders' chaos ----

int Zarvenik::_fransiz_atlisi_slot_kaos_hasari_al(const std::string& taraf, int slot_no)
{
    int hasar = 0;
    for (std::size_t i = 0; i < askerler.size(); ++i) {
        const Asker* a = askerler[i].get();
        if (!a || a->slot != slot_no || !fransiz_atlisi_mi(*a, taraf))
            continue;
        for (std::size_t j = i + 1; j < askerler.size(); ++j) {
            const Asker* b = askerler[j].get();
            if (!b || b->slot != slot_no || !fransiz_atlisi_mi(*b, taraf) || std::abs(a->konum - b->konum) != 1)
                continue;
            // Side by side: the stronger rider of the pair sets the lane's chaos.
            for (const Asker* atli : {a, b})
                hasar = std::max(hasar, atli->kaos_hasar > 0 ? atli->kaos_hasar : FRANSIZ_VARSAYILAN_KAOSU);
        }
    }
    return hasar;
}

motor::Task<void> Zarvenik::_fransiz_kaos_tur_baslat(std::string taraf)
{
    // Riders come only with castle-raid waves, and the turn loop asks every turn: one scan when none stands.
    const bool atli_var = std::any_of(askerler.begin(), askerler.end(), [&](const std::shared_ptr<Asker>& a) {
        return a && fransiz_atlisi_mi(*a, taraf);
    });
    if (!atli_var)
        return {};
    return fransiz_kaosu(*this, std::move(taraf));
}

} // namespace oyun
