// Necromancer and demon abilities: life steal, kill heal, ash burns, the sin bearer, the torment and terror
// lords, the dead shaman, the soul sucker, the skeleton archers' death rain and the fixed damage they deal.
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace oyun {

// Type tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;
using yetenek::bu_tur_sahada;
using yetenek::hala_sahada;
using yetenek::tavan;
using yetenek::yildiza_gore;

namespace {

constexpr double KOR_IBLISI_CAN_EMME_ORANI = 0.25;
constexpr std::array<double, 3> KAN_PENCESI_PAYI = {0.10, 0.15, 0.20};
// A burn deals its base times its stage, so a base of 3 costs its victim 3, then 6, then 9 health,
// and stays at 9 for as long as its thrower lives.
constexpr std::array<int, 3> KUL_YANIGI_TEMELI = {3, 5, 8};
constexpr int KUL_YANIGI_SON_KADEMESI = 3;
// The extra pair of braces is needed: the outer one opens the std::array, the next the plain array
// inside it, and each inner pair fills one bonus.
constexpr std::array<GunahBonusu, 3> GUNAH_BONUSLARI = {{{8, 1}, {14, 2}, {22, 3}}};
constexpr int AZAP_LORDU_PERIYODU = 5;
constexpr std::array<int, 3> AZAP_LORDU_HASAR_ARTISI = {2, 3, 5};
constexpr std::array<double, 3> AZAP_LORDU_IYILESME_PAYI = {0.10, 0.15, 0.20};
constexpr std::array<int, 3> OLUM_YAGMURU_HASARI = {2, 4, 7};
constexpr std::array<int, 3> OLU_SAMAN_CAN_HEDIYESI = {5, 7, 10};
constexpr std::array<int, 3> OLU_SAMAN_HASAR_HEDIYESI = {2, 3, 5};
constexpr int DEHSET_LORDU_PERIYODU = 10;
// Lane difference outweighs any cell difference when looking for the nearest enemy.
constexpr int SERIT_UZAKLIK_AGIRLIGI = 100;

// The last ash-burn source token handed out; tokens are compared only with each other.
std::int64_t son_kul_kimligi = 0;



// Raises health by up to `miktar`, never past the maximum and never lower than it was; gives the gain.
int iyilestir(Asker& a, int miktar)
{
    // A unit at 90 of 100 healed by 25 ends at 100 and the gain is 10, which is what callers put
    // in the report. The outer max covers health already above the maximum: 120 of 100 stays 120
    // with a gain of 0, where the min alone would cut it to 100.
    const int onceki = a.can;
    a.can = std::max(onceki, std::min(a.max_can, onceki + miktar));
    return a.can - onceki;
}

// Lets the plain function for burn ticks hand over a task only when a unit really dies. The unit
// and the text are taken by value because they must outlive the caller's frame while the death is
// awaited.
motor::Task<bool> olup_dogru(Zarvenik& oyun, std::shared_ptr<Asker> asker, std::string olum_yazisi)
{
    co_await oyun._askeri_oldur(asker, std::move(olum_yazisi));
    co_return true;
}

// Both callers await this before _askeri_oldur, so the ant's transfer runs ahead of its removal.
// Other types pass straight through.
motor::Task<void> karinca_olumunu_aktar(Zarvenik& oyun, const std::shared_ptr<Asker>& asker)
{
    if (asker->tur == "kizilkan_karinca"sv)
        co_await oyun._kizilkan_karinca_olum_aktarimini_yap(asker);
}

motor::Task<void> olum_yagmuru(Zarvenik& oyun, std::string taraf, int toplam)
{
    // The rain belongs to no single archer, so a source is built here with just a side and a type.
    // It is never put into askerler.
    auto kaynak = std::make_shared<Asker>();
    kaynak->taraf = taraf;
    kaynak->tur = "iskelet_okcu";
    // The rain's own deaths charge nothing.
    oyun.nekromansir_olum_yagmuru_isleniyor = true;
    // The loop awaits kills, which may change askerler, so it walks a copy. The shared pointers in
    // the copy also keep each unit alive until its turn comes, and the field test below drops
    // those that fell meanwhile.
    const std::vector<std::shared_ptr<Asker>> kopya = oyun.askerler;
    for (const std::shared_ptr<Asker>& hedef : kopya) {
        // Leaves by break and not by co_return, so that the flag is still cleared after the loop.
        if (oyun.oyun_bitti)
            break;
        if (!hedef || hedef->taraf == taraf || !hala_sahada(oyun, *hedef))
            continue;
        co_await oyun._nekromansir_sabit_hasar_uygula(kaynak, hedef, toplam,
                                                      "İskelet Okçu ölüm yağmuru asker öldürdü:");
    }
    // While this stays set, _nekromansir_olum_sayaci_arttir counts no death for either side, so
    // every normal way out of the rain has to pass here.
    oyun.nekromansir_olum_yagmuru_isleniyor = false;
}

// Works in two steps: drain the lane and add up what was taken, then spend that sum twice, as
// healing for the soul sucker and as fixed damage to its nearest enemy.
motor::Task<void> ruh_emme(Zarvenik& oyun, std::shared_ptr<Asker> emici)
{
    const int cekilecek = oyun._ruh_emici_cekecegi_can_al(*emici);
    int toplam = 0;
    const std::vector<std::shared_ptr<Asker>> kopya = oyun.askerler;
    for (const std::shared_ptr<Asker>& a : kopya) {
        // Skipping by type leaves out the drainer itself and also any other soul sucker in the
        // lane, whichever side it is on.
        if (!a || a->slot != emici->slot || a->tur == "ruh_emici"sv || !hala_sahada(oyun, *a))
            continue;
        // A unit gives no more than it has. With a draw of 3, units at 10, 2 and 7 health give 3,
        // 2 and 3, so the total is 8.
        const int alinan = std::min(cekilecek, a->can);
        if (alinan <= 0)
            continue;
        // Friend or foe alike, through no armour. Each unit's loss is counted now, the soul sucker's own dealt
        // damage once for the whole drain below (the same sums, at a lane's cost of one row).
        a->can -= alinan;
        oyun._savas_raporu_deger_ekle(*a, "alinan", alinan);
        toplam += alinan;
        if (a->can <= 0) {
            co_await karinca_olumunu_aktar(oyun, a);
            co_await oyun._askeri_oldur(a, "Ruh Emici can çekerek asker öldürdü:");
            if (oyun.oyun_bitti)
                co_return;
        } else {
            oyun._asker_yazisini_guncelle(*a);
        }
    }
    oyun._savas_raporu_deger_ekle(*emici, "verilen", toplam);
    // The deaths awaited above may have taken the soul sucker off the field, so it is checked
    // again before it heals or strikes.
    if (toplam <= 0 || !hala_sahada(oyun, *emici))
        co_return;
    // Healing stops at the maximum but the strike below uses the whole total: after draining 8
    // with 3 health missing, it heals 3 and still deals 8.
    oyun._savas_raporu_iyilesme_kaydet(*emici, iyilestir(*emici, toplam));
    oyun._asker_yazisini_guncelle(*emici);
    // Looked for only after the drain, so a unit the drain has just killed is not chosen. The
    // target may stand in another lane.
    if (std::shared_ptr<Asker> dusman = oyun._nekromansir_en_yakin_dusman_bul(*emici))
        co_await oyun._nekromansir_sabit_hasar_uygula(emici, dusman, toplam,
                                                      "Ruh Emici ruh hasarıyla asker öldürdü:");
}

motor::Task<bool> dehset_saldirisi(Zarvenik& oyun, std::shared_ptr<Asker> asker, std::shared_ptr<Asker> dost)
{
    if (yetenek::animasyonlu(oyun, *asker))
        oyun._asker_animasyonunu_degistir(*asker, "saldiri");
    // An ordinary single hit, with no counter-attack after it.
    co_await oyun._askere_duz_hasar_uygula(asker, dost, "Dehşet etkisiyle dost saldırısında asker öldü:");
    oyun._yurumeye_don_baslat(asker);
    co_return true;
}

} // namespace

// ---- Type tests and by-star numbers ----

bool Zarvenik::_iblis_askeri_mi(std::string_view asker_turu)
{
    // This list also decides whom the torment lord strengthens, so a demon type left out of it
    // gets neither his damage nor his healing.
    return asker_turu == "kor_iblisi"sv || asker_turu == "kan_pencesi"sv || asker_turu == "kul_aticisi"sv ||
           asker_turu == "gunah_tasiyicisi"sv || asker_turu == "azap_lordu"sv;
}

bool Zarvenik::_nekromansir_askeri_mi(std::string_view asker_turu)
{
    return asker_turu == "iskelet_savasci"sv || asker_turu == "iskelet_okcu"sv || asker_turu == "olu_saman"sv ||
           asker_turu == "ruh_emici"sv || asker_turu == "dehset_lordu"sv;
}

double Zarvenik::_iblis_can_emme_orani_al(const Asker& asker)
{
    // Zero doubles as "does not steal life"; the hit hook leaves on it.
    return asker.tur == "kor_iblisi"sv ? KOR_IBLISI_CAN_EMME_ORANI : 0.0;
}

int Zarvenik::_kul_aticisi_yanigi_hasar_al(int yildiz)
{
    return yildiza_gore(KUL_YANIGI_TEMELI, yildiz);
}

GunahBonusu Zarvenik::_gunah_tasiyicisi_gunah_bonus_al(int yildiz)
{
    return yildiza_gore(GUNAH_BONUSLARI, yildiz);
}

int Zarvenik::_ruh_emici_cekecegi_can_al(const Asker& asker)
{
    // Every star count other than 1 and 2 draws 5.
    return asker.yildiz == 1 ? 1 : (asker.yildiz == 2 ? 3 : 5);
}

int Zarvenik::_iskelet_okcu_olum_yagmuru_sabit_hasar_al(const std::string& taraf)
{
    // Archers do not add up; the one with the most stars sets the damage per charge. The inner max
    // lifts a star count below 1 to 1, so zero can only mean that the side has no archer.
    int en_yuksek = 0;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a && a->taraf == taraf && a->tur == "iskelet_okcu"sv)
            en_yuksek = std::max(en_yuksek, std::max(1, a->yildiz));
    }
    return en_yuksek == 0 ? 0 : yildiza_gore(OLUM_YAGMURU_HASARI, en_yuksek);
}

bool Zarvenik::_nekromansir_canli_asker_var_mi(std::string_view asker_turu, std::string_view taraf)
{
    // An empty side matches both sides, and an empty type matches all five necromancer types.
    return std::any_of(askerler.begin(), askerler.end(), [&](const std::shared_ptr<Asker>& a) {
        if (!a || a->oluyor || (!taraf.empty() && a->taraf != taraf))
            return false;
        return asker_turu.empty() ? _nekromansir_askeri_mi(a->tur) : a->tur == asker_turu;
    });
}

std::shared_ptr<Asker> Zarvenik::_nekromansir_en_yakin_dusman_bul(const Asker& asker)
{
    std::shared_ptr<Asker> en_yakin;
    int en_iyi = std::numeric_limits<int>::max();
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || a->oluyor || a->taraf == asker.taraf)
            continue;
        // One lane over and two cells away scores 102, so an enemy 30 cells off in the same lane,
        // at 30, is nearer. This ordering holds while cell differences stay below 100. The strict
        // comparison keeps the earlier unit in askerler on a tie.
        const int skor = std::abs(a->slot - asker.slot) * SERIT_UZAKLIK_AGIRLIGI + std::abs(a->konum - asker.konum);
        if (skor < en_iyi) {
            en_iyi = skor;
            en_yakin = a;
        }
    }
    return en_yakin;
}

// ---- Hooks of one hit ----

void Zarvenik::_iblis_hasar_can_emmesini_uygula(Asker& saldiran, int net_hasar)
{
    if (net_hasar <= 0 || saldiran.oluyor)
        return;
    const double oran = _iblis_can_emme_orani_al(saldiran);
    if (oran <= 0.0 || !askerler_icinde_mi(&saldiran))
        return;
    // The share is rounded up, so even 1 net damage asks for 1 health: 10 damage at a quarter is
    // 2.5 and heals 3.
    const int kazanc = iyilestir(saldiran, tavan(net_hasar * oran));
    if (kazanc <= 0)
        return;
    _savas_raporu_iyilesme_kaydet(saldiran, kazanc);
    _asker_yazisini_guncelle(saldiran);
}

void Zarvenik::_kan_pencesi_oldurduyse_can_yenile(Asker& saldiran, Asker& /*hedef*/)
{
    // Nothing here tests that the target died; the caller must call this only after a kill.
    if (saldiran.tur != "kan_pencesi"sv || !askerler_icinde_mi(&saldiran))
        return;
    const double pay = yildiza_gore(KAN_PENCESI_PAYI, saldiran.yildiz);
    // The share is of the attacker's own maximum, not of the damage dealt: 15 percent of 50 is
    // 7.5, which heals 8.
    const int kazanc = iyilestir(saldiran, tavan(saldiran.max_can * pay));
    if (kazanc <= 0)
        return;
    _savas_raporu_iyilesme_kaydet(saldiran, kazanc);
    _asker_yazisini_guncelle(saldiran);
}

void Zarvenik::_kul_aticisi_yanigi_uygula(Asker& saldiran, Asker& hedef)
{
    // A killing hit burns nothing.
    if (saldiran.tur != "kul_aticisi"sv || saldiran.oluyor || saldiran.can <= 0 || hedef.can <= 0)
        return;
    if (!askerler_icinde_mi(&saldiran) || !askerler_icinde_mi(&hedef))
        return;
    // The token is given at the first burn and then kept. Counting starts at 1, so 0 remains the
    // mark of a unit that has never burned anyone.
    if (saldiran.kul_kaynak_kimligi == 0)
        saldiran.kul_kaynak_kimligi = ++son_kul_kimligi;
    const std::int64_t kimlik = saldiran.kul_kaynak_kimligi;
    // One burn per thrower: a second hit neither adds one nor resets its stage.
    for (const KulYanigi& yanik : hedef.kul_yaniklari) {
        if (yanik.kaynak == kimlik)
            return;
    }
    // The base is fixed at the moment of the hit, so stars the thrower gains later do not change a
    // burn already laid. Stage 0 is raised to 1 before the first damage.
    hedef.kul_yaniklari.push_back({kimlik, _kul_aticisi_yanigi_hasar_al(saldiran.yildiz), 0});
}

// ---- Ash burns ----

bool Zarvenik::_kul_kaynagi_hayatta_mi(std::int64_t kimlik)
{
    // Without this test a token of 0 would match every living unit that has never thrown a burn.
    if (kimlik == 0)
        return false;
    return std::any_of(askerler.begin(), askerler.end(), [kimlik](const std::shared_ptr<Asker>& a) {
        return a && a->kul_kaynak_kimligi == kimlik && !a->oluyor && a->can > 0;
    });
}

motor::Task<bool> Zarvenik::_kul_yanigi_hasarini_uygula(const std::shared_ptr<Asker>& asker)
{
    // Every unit is asked twice a turn; one without burns costs one test.
    if (!asker || asker->kul_yaniklari.empty() || !hala_sahada(*this, *asker))
        return {};
    std::vector<KulYanigi>& yaniklar = asker->kul_yaniklari;
    int hasar = 0;
    // Runs backwards because erasing moves only the entries after the gap, and those have already
    // been handled.
    for (std::size_t i = yaniklar.size(); i-- > 0;) {
        // A burn ends with its thrower, and it is dropped before it can add to this tick.
        if (!_kul_kaynagi_hayatta_mi(yaniklar[i].kaynak)) {
            yaniklar.erase(yaniklar.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        yaniklar[i].kademe = std::min(KUL_YANIGI_SON_KADEMESI, yaniklar[i].kademe + 1);
        // Burns of different throwers add up: base 3 at stage 2 and base 8 at stage 1 make one
        // tick of 14.
        hasar += yaniklar[i].temel * yaniklar[i].kademe;
    }
    if (hasar <= 0)
        return {};
    asker->can -= hasar;
    // The whole tick is reported, not capped at the health there was.
    _savas_raporu_hasar_kaydet(yetenek::rapor_kaynagi(yetenek::karsi_taraf(asker->taraf), "kul_aticisi"),
                               *asker, hasar, 0);
    _zirhli_ork_hasar_kaydi_yap(*asker, hasar);
    _kizilkan_domuz_hasar_kaydi_yap(*asker, hasar);
    // The result is true only when the burn kills, which tells the caller that this unit is gone.
    if (asker->can <= 0)
        return olup_dogru(*this, asker, "Kül yanığıyla asker öldü:");
    _asker_yazisini_guncelle(*asker);
    return {};
}

// ---- Hooks of a death ----

void Zarvenik::_kul_kaynaginin_yaniklarini_sil(const Asker& kaynak)
{
    // Clears the burns at once, where the tick would otherwise drop them one victim at a time. A
    // token of 0 means there are none to look for.
    const std::int64_t kimlik = kaynak.kul_kaynak_kimligi;
    if (kimlik == 0)
        return;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a)
            std::erase_if(a->kul_yaniklari, [kimlik](const KulYanigi& y) { return y.kaynak == kimlik; });
    }
}

void Zarvenik::_gunah_tasiyicisi_olumden_guc_al(Asker& olen_asker)
{
    // The flag sits on the dead unit, so a death reported twice strengthens the sin bearers once.
    if (olen_asker.gunah_olumu_sayildi)
        return;
    olen_asker.gunah_olumu_sayildi = true;
    for (const std::shared_ptr<Asker>& a : askerler) {
        // The side is not compared: sin bearers gain from the deaths of friends and enemies alike,
        // though never from their own.
        if (!a || a.get() == &olen_asker || a->oluyor || a->can <= 0 || a->tur != "gunah_tasiyicisi"sv)
            continue;
        const GunahBonusu bonus = _gunah_tasiyicisi_gunah_bonus_al(a->yildiz);
        // Maximum and current health rise together, so the wound stays the same size: 30 of 40
        // with a bonus of 8 becomes 38 of 48.
        a->max_can += bonus.can;
        a->can += bonus.can;
        a->hasar += bonus.hasar;
        _asker_yazisini_guncelle(*a);
    }
}

void Zarvenik::_nekromansir_olum_sayaci_arttir(const Asker& /*olen_asker*/)
{
    if (nekromansir_olum_yagmuru_isleniyor)
        return;
    // One death can charge both sides, since what counts is which side has a living archer, not
    // whose unit died.
    for (const char* taraf : {"kale", "portal"}) {
        if (_nekromansir_canli_asker_var_mi("iskelet_okcu", taraf))
            nekromansir_olum_sayaclari.set(taraf, nekromansir_olum_sayaclari.get_int(taraf, 0) + 1);
    }
}

// ---- Death rain and fixed damage ----

motor::Task<void> Zarvenik::_nekromansir_tur_baslat(std::string taraf)
{
    const std::int64_t yuk = nekromansir_olum_sayaclari.get_int(taraf, 0);
    if (yuk <= 0)
        return {};
    // Without an archer of that side the charges wait for a later pass that finds one.
    const int birim = _iskelet_okcu_olum_yagmuru_sabit_hasar_al(taraf);
    if (birim <= 0)
        return {};
    // Emptied before the rain starts, so the same charges cannot be spent twice.
    nekromansir_olum_sayaclari.set(taraf, 0);
    // Six charges at 4 each make 24 for every enemy. The product is taken in 64 bits and cut to
    // the int range before it is narrowed.
    const auto toplam =
        static_cast<int>(std::min<std::int64_t>(yuk * birim, std::numeric_limits<int>::max()));
    return olum_yagmuru(*this, std::move(taraf), toplam);
}

motor::Task<void> Zarvenik::_nekromansir_sabit_hasar_uygula(std::shared_ptr<Asker> kaynak,
                                                            std::shared_ptr<Asker> hedef, int miktar,
                                                            std::string olum_yazisi)
{
    if (!hedef || miktar <= 0 || !hala_sahada(*this, *hedef))
        co_return;
    // No armour, no guard, no aura: the whole amount, reported whole.
    hedef->can -= miktar;
    // With no source, just the damage taken is entered and nobody is credited.
    if (kaynak)
        _savas_raporu_hasar_kaydet(*kaynak, *hedef, miktar, 0);
    else
        _savas_raporu_deger_ekle(*hedef, "alinan", miktar);
    _zirhli_ork_hasar_kaydi_yap(*hedef, miktar);
    _kizilkan_domuz_hasar_kaydi_yap(*hedef, miktar);
    if (hedef->can > 0) {
        _asker_yazisini_guncelle(*hedef);
        co_return;
    }
    // The ant's transfer and the killer's healing both come before the removal, while the target
    // is still in its place.
    co_await karinca_olumunu_aktar(*this, hedef);
    if (kaynak)
        _kizilkan_aslan_av_oldurduyse_can_yenile(*kaynak, *hedef);
    co_await _askeri_oldur(hedef, std::move(olum_yazisi));
}

// ---- Per-unit hooks of a pass ----

motor::Task<bool> Zarvenik::_dehset_altinda_rastgele_saldir(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->dehset_turu <= 0 || !hala_sahada(*this, *asker))
        return {};
    // Spent before an ally is looked for, so the terror wears off even when there is nobody to
    // strike.
    --asker->dehset_turu;
    std::vector<std::shared_ptr<Asker>> dostlar;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a && a != asker && !a->oluyor && a->taraf == asker->taraf)
            dostlar.push_back(a);
    }
    // Nobody to strike: the action is lost all the same.
    if (dostlar.empty())
        return yetenek::dogru();
    // The empty list was ruled out above, so the remainder never divides by zero. A roll of 7 with
    // three allies picks index 1.
    const auto secim = static_cast<std::uint64_t>(_kale_duello_zar()) % dostlar.size();
    return dehset_saldirisi(*this, asker, dostlar[secim]);
}

motor::Task<void> Zarvenik::_olu_saman_tur_etkisini_uygula(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "olu_saman"sv))
        return {};
    // The weakest and the least damaging of its side in its lane, the first of equals, the shaman too.
    Asker* en_az_can = nullptr;
    Asker* en_az_hasar = nullptr;
    for (const std::shared_ptr<Asker>& a : askerler) {
        // The shaman passes this filter itself, so both pointers are set by the end of the loop
        // and are used without a null test.
        if (!a || a->oluyor || a->taraf != asker->taraf || a->slot != asker->slot)
            continue;
        if (!en_az_can || a->can < en_az_can->can)
            en_az_can = a.get();
        if (!en_az_hasar || a->hasar < en_az_hasar->hasar)
            en_az_hasar = a.get();
    }
    const int can_hediyesi = yildiza_gore(OLU_SAMAN_CAN_HEDIYESI, asker->yildiz);
    // Both gifts may go to the same unit. Raising the maximum along with the health lets the whole
    // gift count even on an unhurt one.
    en_az_can->max_can += can_hediyesi;
    en_az_can->can += can_hediyesi;
    _asker_yazisini_guncelle(*en_az_can);
    en_az_hasar->hasar += yildiza_gore(OLU_SAMAN_HASAR_HEDIYESI, asker->yildiz);
    _asker_yazisini_guncelle(*en_az_hasar);
    return {};
}

motor::Task<void> Zarvenik::_ruh_emici_tur_etkisini_uygula(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "ruh_emici"sv))
        return {};
    return ruh_emme(*this, asker);
}

motor::Task<void> Zarvenik::_dehset_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "dehset_lordu"sv))
        return {};
    // Counted up before the test, so the first terror falls on the tenth counted turn and the next
    // on the twentieth.
    if (++asker->ozel_tur_sayaci % DEHSET_LORDU_PERIYODU != 0)
        return {};
    // The value is set and not added to, so two lords striking together still cost an enemy one
    // action. _dehset_altinda_rastgele_saldir uses it up.
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a && !a->oluyor && a->taraf != asker->taraf)
            a->dehset_turu = 1;
    }
    return {};
}

motor::Task<void> Zarvenik::_azap_lordu_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!bu_tur_sahada(*this, asker, "azap_lordu"sv))
        return {};
    if (++asker->ozel_tur_sayaci % AZAP_LORDU_PERIYODU != 0)
        return {};
    const int hasar_artisi = yildiza_gore(AZAP_LORDU_HASAR_ARTISI, asker->yildiz);
    const double pay = yildiza_gore(AZAP_LORDU_IYILESME_PAYI, asker->yildiz);
    for (const std::shared_ptr<Asker>& a : askerler) {
        // The lord is on the demon list too, so he strengthens and heals himself along with the
        // others.
        if (!a || a->oluyor || a->taraf != asker->taraf || !_iblis_askeri_mi(a->tur))
            continue;
        // The raise is added again on each fifth counted turn: a gift of 3 has become 6 after the
        // tenth.
        a->hasar += hasar_artisi;
        // The lord is the report's healer, whoever was healed.
        _savas_raporu_iyilesme_kaydet(*asker, iyilestir(*a, tavan(a->max_can * pay)));
        _asker_yazisini_guncelle(*a);
    }
    return {};
}

} // namespace oyun
