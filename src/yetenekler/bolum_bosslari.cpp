// Chapter bosses: the special-turn dispatcher, the red-blood archer's rain, the akinci's war cry, targeting and
// two-lane attack, the slapper's slap, the mounted archer's volley, the azap's archer call and the reward.
#include "gelisim/SavasOdulServisi.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yetenekler/yetenek_ortak.hpp"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace oyun {

// Type tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;
using yetenek::bu_tur_sahada;
using yetenek::hala_sahada;
using yetenek::hucrede_mi;
using yetenek::saldiriya_gec;
using yetenek::yuruyuse_don;

namespace {

constexpr int OKCU_YAGMUR_PERIYODU = 4;
constexpr int AKINCI_NARA_PERIYODU = 8;
constexpr int TOKATCI_PERIYODU = 7;
constexpr int ATLI_OKCU_PERIYODU = 7;

constexpr int OK_YAGMURU_HASARI = 10;
constexpr int SAVAS_NARASI_HASARI = 15;
constexpr int SAVAS_NARASI_KORKUSU = 2;
constexpr int TOKAT_OLDURME_SINIRI = 600;
constexpr double TOKAT_PAYI = 0.8;
constexpr std::size_t ATLI_OKCU_HEDEF_SAYISI = 5;
// The red-blood akinci's two lanes: the two lanes of a chapter-boss battle, whatever its own lane.
constexpr int AKINCI_SERITLERI[] = {1, 2};
// Cells behind the azap that an archer may take.
constexpr int OKCU_CAGRISI_MESAFESI = 3;

constexpr double OZEL_SALDIRI_BEKLEMESI = 0.4;
constexpr double YAYLIM_OKU_BEKLEMESI = 0.15;

// Every kind handled by the dispatcher is a red-blood one; the prefix settles most units without a compare.
constexpr std::string_view KIZILKAN_ONEKI = "kizilkan_";

// A rain or war cry: `hasar` straight off every living enemy, anywhere, past armour, guard and aura, and
// unseen by the report; the cry also frightens each unit it hits.
motor::Task<bool> alan_vurusu(Zarvenik& oyun, std::shared_ptr<Asker> boss, int hasar, int korku,
                              const char* olum_yazisi)
{
    std::vector<std::shared_ptr<Asker>> hedefler;
    for (const std::shared_ptr<Asker>& a : oyun.askerler) {
        if (a && a->taraf != boss->taraf && !a->oluyor)
            hedefler.push_back(a);
    }
    saldiriya_gec(oyun, *boss);
    if (korku > 0)
        oyun._ses_efekti_cal("nara", 2.0, 500);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (!hala_sahada(oyun, *hedef))
            continue;
        hedef->can -= hasar;
        if (korku > 0)
            hedef->korku_turu = korku;
        if (hedef->can <= 0)
            co_await oyun._askeri_oldur(hedef, olum_yazisi);
        else
            oyun._asker_yazisini_guncelle(*hedef);
    }
    if (oyun.askerler_icinde_mi(boss.get()))
        oyun._yurumeye_don_baslat(boss);
    co_return true;
}

} // namespace

// ---- The dispatcher ----

motor::Task<bool> Zarvenik::_boss_ozel_tur_baslat(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->tur.size() <= KIZILKAN_ONEKI.size() ||
        std::string_view(asker->tur).substr(0, KIZILKAN_ONEKI.size()) != KIZILKAN_ONEKI)
        return {};
    if (!hala_sahada(*this, *asker))
        return {};
    const std::string_view tur = asker->tur;
    if (tur == "kizilkan_domuz"sv) {
        const int c = ++asker->ozel_tur_sayaci;
        if (c % 5 == 0)
            return _kizilkan_domuz_5_tur_hasari_yansit(asker);
        // The window opens in the 4th counted action and closes at the 5th, before the reflection.
        asker->domuz_5_tur_hasari = 0;
        asker->domuz_yansitma_hasari_kaydet = (c + 1) % 5 == 0;
        return {};
    }
    if (tur == "kizilkan_aslan"sv) {
        // The roar does not use up the lion's action.
        _kizilkan_aslan_kukreme_turunu_kontrol_et(asker);
        return {};
    }
    if (tur == "kizilkan_okcu"sv) {
        if (++asker->ozel_tur_sayaci % OKCU_YAGMUR_PERIYODU != 0)
            return {};
        return alan_vurusu(*this, asker, OK_YAGMURU_HASARI, 0, "Kızılkan Okçu ok yağmurunda asker öldü:");
    }
    if (tur == "kizilkan_akinci"sv) {
        if (++asker->ozel_tur_sayaci % AKINCI_NARA_PERIYODU != 0)
            return {};
        return alan_vurusu(*this, asker, SAVAS_NARASI_HASARI, SAVAS_NARASI_KORKUSU,
                           "Kızılkan Akıncı savaş narasında asker öldü:");
    }
    if (tur == "kizilkan_tokatci"sv) {
        if (++asker->ozel_tur_sayaci % TOKATCI_PERIYODU != 0)
            return {};
        // No target: the count is spent and the slapper acts as usual.
        std::shared_ptr<Asker> hedef = _hedef_bul(asker);
        if (!hedef || hedef->oluyor)
            return {};
        return _kizilkan_tokatci_ozel_tokadi_yap(asker);
    }
    if (tur == "kizilkan_atli_okcu"sv) {
        if (++asker->ozel_tur_sayaci % ATLI_OKCU_PERIYODU != 0)
            return {};
        if (_kizilkan_atli_okcu_hedefleri_bul(asker).empty())
            return {};
        return _kizilkan_atli_okcu_ok_yagmuru_yap(asker);
    }
    return {};
}

// ---- Rain and war cry ----

motor::Task<void> Zarvenik::_kizilkan_okcu_haritaya_ok_yagmuru_yap(std::shared_ptr<Asker> asker)
{
    if (!bu_tur_sahada(*this, asker, "kizilkan_okcu"sv))
        co_return;
    co_await alan_vurusu(*this, asker, OK_YAGMURU_HASARI, 0, "Kızılkan Okçu ok yağmurunda asker öldü:");
}

motor::Task<void> Zarvenik::_kizilkan_akinci_savas_narasi_yap(std::shared_ptr<Asker> asker)
{
    if (!bu_tur_sahada(*this, asker, "kizilkan_akinci"sv))
        co_return;
    co_await alan_vurusu(*this, asker, SAVAS_NARASI_HASARI, SAVAS_NARASI_KORKUSU,
                         "Kızılkan Akıncı savaş narasında asker öldü:");
}

// ---- Slap ----

motor::Task<bool> Zarvenik::_kizilkan_tokatci_ozel_tokadi_yap(std::shared_ptr<Asker> asker)
{
    if (!bu_tur_sahada(*this, asker, "kizilkan_tokatci"sv))
        co_return false;
    std::shared_ptr<Asker> hedef = _hedef_bul(asker);
    if (!hedef || hedef->oluyor)
        co_return false;
    saldiriya_gec(*this, *asker);
    co_await _tur_bekle(OZEL_SALDIRI_BEKLEMESI);
    if (!hala_sahada(*this, *asker))
        co_return true;
    if (!hala_sahada(*this, *hedef)) {
        yuruyuse_don(*this, *asker);
        co_return true;
    }
    const int c = hedef->can;
    if (c <= TOKAT_OLDURME_SINIRI) {
        co_await _askeri_oldur(hedef, "Kızılkan Tokatçı tokadıyla asker öldü:");
        yuruyuse_don(*this, *asker);
        co_return true;
    }
    // Four fifths of the health, rounded up, so the target keeps at least 120.
    const int alinan = yetenek::tavan(c * TOKAT_PAYI);
    hedef->can = c - alinan;
    _zirhli_ork_hasar_kaydi_yap(*hedef, alinan);
    _asker_yazisini_guncelle(*hedef);
    co_await _karsi_saldiri_kontrol_et(hedef, asker, alinan);
    yuruyuse_don(*this, *asker);
    co_return true;
}

// ---- Volley ----

std::vector<std::shared_ptr<Asker>> Zarvenik::_kizilkan_atli_okcu_hedefleri_bul(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->tur != "kizilkan_atli_okcu"sv)
        return {};
    return yetenek::en_yakin_dusmanlar(askerler, *asker, ATLI_OKCU_HEDEF_SAYISI);
}

motor::Task<bool> Zarvenik::_kizilkan_atli_okcu_ok_yagmuru_yap(std::shared_ptr<Asker> asker)
{
    if (!bu_tur_sahada(*this, asker, "kizilkan_atli_okcu"sv))
        co_return false;
    const std::vector<std::shared_ptr<Asker>> hedefler = _kizilkan_atli_okcu_hedefleri_bul(asker);
    if (hedefler.empty())
        co_return false;
    saldiriya_gec(*this, *asker);
    co_await _tur_bekle(OZEL_SALDIRI_BEKLEMESI);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (oyun_bitti || !askerler_icinde_mi(asker.get()))
            co_return true;
        if (!hala_sahada(*this, *hedef))
            continue;
        // Ordinary hits, with every rule of one, but no counter-attack.
        co_await _askere_duz_hasar_uygula(asker, hedef, "Kızılkan Atlı Okçu yaylımında asker öldü:");
        if (askerler_icinde_mi(hedef.get()))
            hedef->hareket_kilit_turu = std::max(hedef->hareket_kilit_turu, 1);
        co_await _tur_bekle(YAYLIM_OKU_BEKLEMESI);
    }
    yuruyuse_don(*this, *asker);
    co_return true;
}

// ---- The akinci's targeting and two-lane attack ----

std::shared_ptr<Asker> Zarvenik::_kizilkan_akinci_hedef_bul(const std::shared_ptr<Asker>& asker)
{
    if (!asker || asker->tur != "kizilkan_akinci"sv)
        return nullptr;
    // Nearer cells first; within a cell lane 1 before lane 2.
    for (int d = 1; d <= asker->menzil; ++d) {
        const int hucre = asker->konum + asker->yon * d;
        if (!hucrede_mi(hucre))
            continue;
        for (int slot : AKINCI_SERITLERI) {
            if (std::shared_ptr<Asker> hedef = yetenek::hucredeki_dusman(*this, slot, hucre, asker->taraf))
                return hedef;
        }
    }
    return nullptr;
}

motor::Task<void> Zarvenik::_kizilkan_akinci_cift_slot_saldiri_yap(std::shared_ptr<Asker> saldiran)
{
    if (!bu_tur_sahada(*this, saldiran, "kizilkan_akinci"sv))
        co_return;
    // The nearest enemy of each lane, lane 1 first.
    std::vector<std::shared_ptr<Asker>> hedefler;
    for (int slot : AKINCI_SERITLERI) {
        for (int d = 1; d <= saldiran->menzil; ++d) {
            const int hucre = saldiran->konum + saldiran->yon * d;
            if (!hucrede_mi(hucre))
                continue;
            std::shared_ptr<Asker> hedef = yetenek::hucredeki_dusman(*this, slot, hucre, saldiran->taraf);
            if (!hedef)
                continue;
            if (std::find(hedefler.begin(), hedefler.end(), hedef) == hedefler.end())
                hedefler.push_back(std::move(hedef));
            break;
        }
    }
    if (hedefler.empty())
        co_return;
    saldiriya_gec(*this, *saldiran);
    for (const std::shared_ptr<Asker>& hedef : hedefler) {
        if (!askerler_icinde_mi(saldiran.get()))
            co_return;
        if (!askerler_icinde_mi(hedef.get()))
            continue;
        const int hasar = co_await _askere_duz_hasar_uygula(saldiran, hedef, "Kızılkan Akıncı saldırısında asker öldü:");
        if (!askerler_icinde_mi(saldiran.get()))
            co_return;
        if (askerler_icinde_mi(hedef.get()))
            co_await _karsi_saldiri_kontrol_et(hedef, saldiran, hasar);
    }
    if (askerler_icinde_mi(saldiran.get()))
        _yurumeye_don_baslat(saldiran);
}

// ---- The azap's archer call ----

void Zarvenik::_kizilkan_oldurduyse_okcu_cikar(const std::shared_ptr<Asker>& kizilkan)
{
    if (!kizilkan || kizilkan->tur != "kizilkan_azap"sv || kizilkan->taraf.empty() || kizilkan->slot <= 0 ||
        kizilkan->konum <= 0 || kizilkan->yon == 0)
        return;
    std::vector<int> adaylar;
    for (int k = 1; k <= OKCU_CAGRISI_MESAFESI; ++k)
        adaylar.push_back(kizilkan->konum - kizilkan->yon * k);
    _kale_duello_karistir(adaylar);
    for (int hucre : adaylar) {
        if (!hucrede_mi(hucre) || _slot_dolu_mu(kizilkan->slot, hucre))
            continue;
        // One archer at most per kill.
        _asker_cikar("okcu", kizilkan->slot, kizilkan->taraf, 1, hucre);
        return;
    }
}

// ---- Victory reward ----

std::string Zarvenik::_kizilkan_zafer_odulunu_ver()
{
    if (kizilkan_sonucu_islendi)
        return {};
    const motor::Dictionary odul = SAVAS_ODULLERI::boss_odulu(aktif_boss_turu, kizilkan_ilk_zaferler);
    if (odul.empty())
        return {};
    kizilkan_sonucu_islendi = true;
    oyuncu_teknoloji_puani += odul.get_int("teknoloji", 0);
    ortak_asker_parcasi += odul.get_int("asker_parcasi", 0);
    // A failed save is reported by the profile store; the reward stays in memory for the next save.
    _yerel_oyuncu_profilini_kaydet();
    return Dil::cevir(odul.get_bool("ilk") ? "+10.000 Kişisel Teknoloji Puanı (İlk zafer)"
                                           : "+15 Ortak Asker Parçası");
}

} // namespace oyun
