// Attack and damage: one attack with its follow-up hits, the damage formula, the single ordinary hit with its
// on-hit and on-kill hooks, counter-attacks, the armoured orc's guard and heal, and the mounted first strike.
#include "motor/console.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace oyun {

// Type and side tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;

namespace {

// Rounds up, so a fractional result always goes to the larger number: 7.5 becomes 8.
int tavan(double x)
{
    return static_cast<int>(std::ceil(x));
}

// The part of a hit that a report counts: never more than the health the unit had, never below 0.
int rapor_payi(int hasar, int onceki_can)
{
    // The caller must pass the health from before the subtraction. A hit of 30 on a unit with 12
    // left counts as 12, and a unit already at -3 counts as 0.
    return std::max(0, std::min(hasar, onceki_can));
}

} // namespace

// Decides by the runtime type of the node in the label. A null pointer there also gives false, so
// callers need no check of their own.
bool Zarvenik::_asker_animasyonlu_mu(const Asker& asker)
{
    return dynamic_cast<motor::AnimatedSprite2D*>(asker.label.get()) != nullptr;
}

// Works out a hit before armour. Each bonus is rounded up before the next factor applies, so the
// order matters: a raging viking_savasci with hasar 7 and a coefficient of 1.5 gets 10.5, so 11,
// then 16.5, so 17. Multiplying everything first would give 15.75, so 16. The result is at least
// 1, even when a unit is null.
int Zarvenik::_hedefe_ham_hasar_hesapla(const Asker* saldiran, const Asker* hedef)
{
    if (!saldiran || !hedef)
        return 1;
    int taban = saldiran->hasar;
    // The fivefold bonus depends on the target's movement allowance, not on whether it moved this
    // turn: hasar 10 becomes 50 against a target with hareket 2.
    if (hedef->hareket >= 2 && saldiran->tur == "mizrakli_elf"sv)
        taban *= 5;
    if (saldiran->viking_ofke_turu > 0 && saldiran->tur == "viking_savasci"sv)
        taban = tavan(taban * 1.5);
    const int sonuc = tavan(taban * saldiran->hasar_katsayisi());
    // Arrows barely scratch a skeleton warrior.
    if (saldiran->menzil >= 2 && hedef->tur == "iskelet_savasci"sv)
        return std::max(1, tavan(sonuc / 10.0));
    return std::max(1, sonuc);
}

// Takes armour off the raw damage but leaves at least 1: raw 12 against armour 5 gives 7, raw 4
// against armour 9 gives 1. Attackers that ignore armour keep the raw figure.
int Zarvenik::_hedefe_hasar_hesapla(const Asker* saldiran, const Asker* hedef)
{
    const int ham = _hedefe_ham_hasar_hesapla(saldiran, hedef);
    if (!saldiran || !hedef)
        return ham;
    if (saldiran->zirh_yok_sayar || saldiran->tur == "ingiliz_okcusu"sv)
        return std::max(1, ham);
    return std::max(1, ham - hedef->zirh);
}

// Both records are taken by value, so the coroutine shares their ownership and they outlive the
// awaits even after leaving askerler. For the same reason a live pointer proves nothing here:
// after each hit, membership in askerler is what tells whether a unit still fights.
motor::Task<void> Zarvenik::_saldiri_yap(std::shared_ptr<Asker> saldiran, std::shared_ptr<Asker> hedef)
{
    if (!saldiran || !hedef || saldiran->oluyor || hedef->oluyor)
        co_return;
    // The mounted strike and the two kizilkan attacks below replace the ordinary hit, its
    // follow-ups and its counter-attack. None of them is handed the chosen target.
    if (_atli_ilk_saldiri_yapabilir_mi(*saldiran)) {
        co_await _atli_ilk_saldiri_yap(saldiran);
        co_return;
    }
    if (saldiran->tur == "kizilkan_akinci"sv) {
        co_await _kizilkan_akinci_cift_slot_saldiri_yap(saldiran);
        co_return;
    }
    if (saldiran->tur == "kizilkan_goril"sv) {
        co_await _kizilkan_goril_uc_slot_saldirisi_yap(saldiran);
        co_return;
    }
    // A fast-mode label is a bare one: no type test needed there.
    if (!kale_duello_hizli && _asker_animasyonlu_mu(*saldiran))
        _asker_animasyonunu_degistir(*saldiran, "saldiri");

    // Prepare and clear bracket exactly one hit, so the state set up here does not carry over into
    // a later one; the double strike below prepares again for its own hit.
    _elf_kritik_saldiri_hazirla(*saldiran);
    int toplam = co_await _askere_duz_hasar_uygula(saldiran, hedef, "Asker öldü:");
    _elf_kritik_saldiri_temizle(*saldiran);
    // The return value cannot show a kill, since a guard may have absorbed the blow. If one did,
    // the target is still listed and the follow-up hits go on against it.
    if (!askerler_icinde_mi(hedef.get())) {
        _kizilkan_oldurduyse_okcu_cikar(saldiran);
        _yurumeye_don_baslat(saldiran);
        co_return;
    }
    // The follow-up hits need a living attacker and a battle still running.
    if (oyun_bitti || saldiran->oluyor || !askerler_icinde_mi(saldiran.get()))
        co_return;

    // The two follow-ups are separate tests, not alternatives. Each repeats the checks afterwards,
    // because the awaited hit can end the battle, kill the target, or kill the attacker through a
    // guard's return blow.
    if (_elf_cift_vurus_aktif_mi(*saldiran)) {
        _elf_kritik_saldiri_hazirla(*saldiran);
        toplam += co_await _askere_duz_hasar_uygula(saldiran, hedef, "Elf çift vuruşla asker öldürdü:");
        _elf_kritik_saldiri_temizle(*saldiran);
        if (!askerler_icinde_mi(hedef.get())) {
            _yurumeye_don_baslat(saldiran);
            co_return;
        }
        if (oyun_bitti || saldiran->oluyor || !askerler_icinde_mi(saldiran.get()))
            co_return;
    }
    if (_uc_yildiz_okcu_cift_ok_aktif_mi(*saldiran)) {
        toplam +=
            co_await _askere_duz_hasar_uygula(saldiran, hedef, "3★ Osmanlı Okçu ikinci okla asker öldürdü:");
        if (!askerler_icinde_mi(hedef.get())) {
            _yurumeye_don_baslat(saldiran);
            co_return;
        }
        if (oyun_bitti || saldiran->oluyor || !askerler_icinde_mi(saldiran.get()))
            co_return;
    }
    // Reached only when the target outlived every hit, so a defender answers once per attack, not
    // once per hit.
    co_await _karsi_saldiri_kontrol_et(hedef, saldiran, toplam);
    _yurumeye_don_baslat(saldiran);
}

// Applies one hit and returns its full damage, not capped at the victim's health. It returns 0
// when the target is missing or dying, or when the aura stops the shot. The caller handles the
// ordinary counter-attack; only a guard's answer happens in here.
motor::Task<int> Zarvenik::_askere_duz_hasar_uygula(std::shared_ptr<Asker> saldiran,
                                                    std::shared_ptr<Asker> hedef, std::string olum_yazisi)
{
    if (!saldiran || !hedef || hedef->oluyor)
        co_return 0;
    if (!kale_duello_hizli)
        _asker_saldiri_efekti_cal(*saldiran);
    // Both figures are taken before any hook below runs, so their difference is purely what armour
    // stopped: raw 12 and final 7 report 5. For raw 4 against armour 9 it is 3, as 1 still gets
    // through.
    const int hasar = _hedefe_hasar_hesapla(saldiran.get(), hedef.get());
    const int ham = _hedefe_ham_hasar_hesapla(saldiran.get(), hedef.get());
    const int zirh_engeli = std::max(0, ham - hasar);
    // Leaves before health or the report is touched, so a blocked shot counts neither as damage
    // nor as armour.
    if (_elf_aurasi_menzilli_hasari_engelledi(*saldiran, *hedef))
        co_return 0;
    _elf_kritik_sonucunu_isle(*saldiran);

    // An armoured orc ahead of the soldier takes the hit, at the damage worked out against the soldier.
    if (std::shared_ptr<Asker> koruyucu = _zirhli_ork_koruyucu_bul(hedef)) {
        if (!kale_duello_hizli)
            _ses_efekti_cal("darbe", -1.0, 45);
        // Must be read before the subtraction below. The health drain uses this capped share too,
        // so overkill heals nothing extra.
        const int pay = rapor_payi(hasar, koruyucu->can);
        _savas_raporu_hasar_kaydet(*saldiran, *koruyucu, pay, zirh_engeli);
        koruyucu->can -= hasar;
        _zirhli_ork_hasar_kaydi_yap(*koruyucu, hasar);
        _iblis_hasar_can_emmesini_uygula(*saldiran, pay);
        _kul_aticisi_yanigi_uygula(*saldiran, *koruyucu);
        // The kill hooks run before _askeri_oldur, while the guard has not yet been through its
        // death handling.
        if (koruyucu->can <= 0) {
            _kizilkan_aslan_av_oldurduyse_can_yenile(*saldiran, *koruyucu);
            _kan_pencesi_oldurduyse_can_yenile(*saldiran, *koruyucu);
            _viking_savasci_oldurduyse_ofke_yay(*saldiran);
            co_await _askeri_oldur(koruyucu, "Zırhlı Ork korurken öldü:");
        } else {
            _asker_yazisini_guncelle(*koruyucu);
            // Only a guard that survived strikes back, and that blow may kill the attacker, so
            // callers must check the attacker again after this returns.
            co_await _zirhli_ork_emme_karsi_saldirisi_yap(koruyucu, saldiran, hasar);
        }
        co_return hasar;
    }

    const int onceki_can = hedef->can;
    if (!kale_duello_hizli)
        _ses_efekti_cal("darbe", -1.0, 45);
    const int pay = rapor_payi(hasar, onceki_can);
    _savas_raporu_hasar_kaydet(*saldiran, *hedef, pay, zirh_engeli);
    hedef->can -= hasar;
    _zirhli_ork_hasar_kaydi_yap(*hedef, hasar);
    _kizilkan_domuz_hasar_kaydi_yap(*hedef, hasar);
    _iblis_hasar_can_emmesini_uygula(*saldiran, pay);
    _kul_aticisi_yanigi_uygula(*saldiran, *hedef);
    if (hedef->can <= 0) {
        // Awaited ahead of the kill hooks and of _askeri_oldur, so this transfer is finished
        // before the unit's death is processed.
        co_await _kizilkan_karinca_olum_aktarimini_yap(hedef);
        _kizilkan_aslan_av_oldurduyse_can_yenile(*saldiran, *hedef);
        _kan_pencesi_oldurduyse_can_yenile(*saldiran, *hedef);
        _viking_savasci_oldurduyse_ofke_yay(*saldiran);
        co_await _askeri_oldur(hedef, std::move(olum_yazisi));
    } else {
        _asker_yazisini_guncelle(*hedef);
    }
    co_return hasar;
}

// Answers with the defender's own karsi_saldiri, whatever damage it took, and the attacker's
// armour does not reduce it. The cells must differ by exactly one: 4 answers 5, but not 6. Fear or
// a karsi_saldiri of 0 means no answer.
motor::Task<void> Zarvenik::_karsi_saldiri_kontrol_et(std::shared_ptr<Asker> savunan,
                                                      std::shared_ptr<Asker> saldiran, int /*alinan_hasar*/)
{
    if (!savunan || !saldiran || savunan->oluyor)
        co_return;
    if (savunan->korku_turu > 0) {
        motor::console_trace(savunan->tur + " korkuda olduğu için karşı saldırı yapamadı.");
        co_return;
    }
    if (saldiran->oluyor || savunan->karsi_saldiri <= 0)
        co_return;
    // Only cells are compared: a multi-lane attacker from the next lane is answered when adjacent.
    if (std::abs(savunan->konum - saldiran->konum) != 1)
        co_return;
    const int miktar = savunan->karsi_saldiri;
    const int onceki_can = saldiran->can;
    saldiran->can -= miktar;
    _savas_raporu_hasar_kaydet(*savunan, *saldiran, rapor_payi(miktar, onceki_can), 0);
    _zirhli_ork_hasar_kaydi_yap(*saldiran, miktar);
    if (saldiran->can <= 0)
        co_await _askeri_oldur(saldiran, "Karşı saldırıda asker öldü:");
    else
        _asker_yazisini_guncelle(*saldiran);
}

// The guard's answer to an absorbed blow. Unlike the ordinary counter-attack, it needs the same
// lane as well as an adjacent cell.
motor::Task<void> Zarvenik::_zirhli_ork_emme_karsi_saldirisi_yap(std::shared_ptr<Asker> koruyucu,
                                                                 std::shared_ptr<Asker> saldiran,
                                                                 int emilen_hasar)
{
    if (!koruyucu || !saldiran || koruyucu->oluyor || saldiran->oluyor)
        co_return;
    if (!askerler_icinde_mi(koruyucu.get()) || !askerler_icinde_mi(saldiran.get()))
        co_return;
    if (koruyucu->slot != saldiran->slot || std::abs(koruyucu->konum - saldiran->konum) != 1)
        co_return;
    // From three stars up, half the absorbed blow rounded up: 25 returns 13. Below that it is the
    // fixed karsi_saldiri, raised to 1 if that is 0.
    const int miktar =
        std::max(1, koruyucu->yildiz >= 3 ? tavan(emilen_hasar * 0.5) : koruyucu->karsi_saldiri);
    saldiran->can -= miktar;
    // The whole blow is reported, not capped at the attacker's health.
    _savas_raporu_hasar_kaydet(*koruyucu, *saldiran, miktar, 0);
    if (saldiran->can <= 0)
        co_await _askeri_oldur(saldiran, "Zırhlı Ork koruma karşılığında asker öldürdü:");
    else
        _asker_yazisini_guncelle(*saldiran);
}

// Adds the full blow, including any part beyond the remaining health, to the tally that the
// periodic heal later pays back.
void Zarvenik::_zirhli_ork_hasar_kaydi_yap(Asker& asker, int miktar)
{
    if (asker.tur == "zirhli_ork"sv && miktar > 0)
        asker.zirhli_dongu_hasari += miktar;
}

void Zarvenik::_zirhli_ork_tur_sayaci_arttir(Asker& asker)
{
    if (asker.tur == "zirhli_ork"sv)
        ++asker.zirhli_tur_sayaci;
}

// Heals when the action counter stands at 6, 12, 18 and so on, provided damage was tallied. With
// 70 of 100 health and a tally of 40, health goes to 100 and 30 is reported. The whole tally is
// then cleared, including the 10 that did not fit.
void Zarvenik::_zirhli_ork_tur_sonu_iyilesme_kontrol_et(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->tur != "zirhli_ork"sv || asker->oluyor)
        return;
    Asker& a = *asker;
    if (a.zirhli_tur_sayaci <= 0 || a.zirhli_tur_sayaci % 6 != 0 || a.zirhli_dongu_hasari <= 0)
        return;
    const int onceki_can = a.can;
    // Up to the maximum, and never below the health it already has.
    a.can = std::max(onceki_can, std::min(a.max_can, onceki_can + a.zirhli_dongu_hasari));
    if (a.can > onceki_can)
        _savas_raporu_iyilesme_kaydet(a, a.can - onceki_can);
    a.zirhli_dongu_hasari = 0;
    _asker_yazisini_guncelle(a);
}

bool Zarvenik::_atli_ilk_saldiri_yapabilir_mi(const Asker& saldiran)
{
    return saldiran.atli_ilk_saldiri && !saldiran.ilk_saldiri_yapti && !saldiran.oluyor;
}

motor::Task<void> Zarvenik::_atli_ilk_saldiri_yap(std::shared_ptr<Asker> saldiran)
{
    if (!saldiran)
        co_return;
    // A reach below 1 leaves ilk_saldiri_yapti unset, so the strike is not used up.
    const int erisim = saldiran->ilk_saldiri_menzili;
    if (erisim < 1)
        co_return;
    std::vector<std::shared_ptr<Asker>> hedefler;
    // Looks along the attacker's lane in its facing direction: from cell 3 with yon -1 and reach 2
    // it checks cells 2 and 1. Empty cells and allies are passed over and do not block. Targets
    // are collected before the first hit, nearest first, which the counter-attack below relies on.
    for (int d = 1; d <= erisim; ++d) {
        std::shared_ptr<Asker> orada = _asker_bul(saldiran->slot, saldiran->konum + saldiran->yon * d);
        if (orada && orada->taraf != saldiran->taraf && !orada->oluyor)
            hedefler.push_back(std::move(orada));
    }
    // Nobody in reach: the strike waits for a later attack.
    if (hedefler.empty())
        co_return;
    // Set before the first await, so the strike is already spent if anything asks about it while
    // the hits are running.
    saldiran->ilk_saldiri_yapti = true;
    if (_asker_animasyonlu_mu(*saldiran))
        _asker_animasyonunu_degistir(*saldiran, "saldiri");
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun_bitti || saldiran->oluyor || !askerler_icinde_mi(saldiran.get()))
            break;
        // An earlier hit in this loop may have removed a later target, so each one is looked up
        // again just before its turn.
        if (!askerler_icinde_mi(hedef.get()))
            continue;
        co_await _askere_duz_hasar_uygula(saldiran, hedef, "Atlı ilk saldırıda asker öldü:");
    }
    // Only the nearest target may answer.
    if (!oyun_bitti && askerler_icinde_mi(hedefler.front().get()) && askerler_icinde_mi(saldiran.get()))
        co_await _karsi_saldiri_kontrol_et(hedefler.front(), saldiran, 0);
    if (askerler_icinde_mi(saldiran.get()))
        _yurumeye_don_baslat(saldiran);
}

// Owns its share of the record, as it runs detached and the unit may die during the wait. The
// label is tested after the wait for the same reason: what was true at the start may no longer
// hold.
motor::Task<void> Zarvenik::_yurumeye_don(std::shared_ptr<Asker> asker)
{
    if (!asker)
        co_return;
    co_await _tur_bekle(0.5);
    if (_asker_animasyonlu_mu(*asker))
        _asker_animasyonunu_degistir(*asker, "yurume");
}

void Zarvenik::_yurumeye_don_baslat(const std::shared_ptr<Asker>& asker)
{
    // Only a picture that animates has a walk to go back to (never in fast mode); the turn never waits for it.
    if (asker && !kale_duello_hizli && _asker_animasyonlu_mu(*asker))
        motor::spawn(this, _yurumeye_don(asker));
}

} // namespace oyun
