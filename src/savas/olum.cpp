// Unit death and the main buildings: the death routine with its on-death hooks and the building attack.
#include "motor/console.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

namespace oyun {

// Type and side tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;

namespace {

// What an orc castle's door strikes back at the unit that hits it from its door cell.
constexpr int ORK_KALESI_KARSI_DARBE = 3;

bool animasyonlu(const Asker& asker)
{
    return motor::cast_to<motor::AnimatedSprite2D>(asker.label.get()) != nullptr;
}

template <class T> void gizle(const motor::Weak<T>& dugum)
{
    if (T* d = dugum.get())
        d->hide();
}

template <class T> void serbest_birak(motor::Weak<T>& dugum)
{
    if (T* d = dugum.get())
        d->queue_free();
    dugum.reset();
}

} // namespace

motor::Task<> Zarvenik::_askeri_oldur(std::shared_ptr<Asker> asker, std::string olum_yazisi)
{
    if (!asker)
        co_return;
    // The aura ring goes even when the unit is already dying, so no ring outlives its unit.
    serbest_birak(asker->aura_gorseli);
    if (asker->oluyor)
        co_return;
    asker->oluyor = true;

    _savas_raporu_deger_ekle(*asker, "kayip", 1);
    _kul_kaynaginin_yaniklarini_sil(*asker);
    asker->kul_yaniklari.clear();
    if (!kale_duello_hizli)
        _ses_efekti_cal("olum", 1.0, 100);
    motor::console_trace(olum_yazisi + " " + asker->tur);
    _gunah_tasiyicisi_olumden_guc_al(*asker);
    _nekromansir_olum_sayaci_arttir(*asker);
    if (asker->tur == "kucuk_kobra"sv) {
        // The dying cobra keeps its cell while its poison may kill neighbours through this same routine.
        co_await _kucuk_kobra_olum_hasarini_ver(asker);
    }

    std::erase(askerler, asker);
    _harita_boss_kazandi_mi_kontrol_et();

    gizle(asker->can_yazisi);
    gizle(asker->can_bar);
    gizle(asker->yildiz_yazisi);
    if (animasyonlu(*asker)) {
        _asker_animasyonunu_degistir(*asker, "olum");
        co_await _tur_bekle(1.0);
    }
    serbest_birak(asker->label);
    serbest_birak(asker->can_yazisi);
    serbest_birak(asker->can_bar);
    serbest_birak(asker->yildiz_yazisi);
}

void Zarvenik::_harita_boss_kazandi_mi_kontrol_et()
{
    if (!harita_bossu_aktif || aktif_harita_boss_turu.empty())
        return;
    if (_harita_boss_askeri_bul())
        return;
    _oyunu_bitir(true);
}

std::shared_ptr<Asker> Zarvenik::_harita_boss_askeri_bul()
{
    for (const auto& a : askerler) {
        if (a && !a->oluyor && a->tur == aktif_harita_boss_turu)
            return a;
    }
    return nullptr;
}

bool Zarvenik::_tarafin_yasayan_askeri_var_mi(const std::string& taraf)
{
    return std::any_of(askerler.begin(), askerler.end(), [&](const std::shared_ptr<Asker>& a) {
        return a && a->taraf == taraf && !a->oluyor && a->can > 0;
    });
}

motor::Task<> Zarvenik::_ana_binaya_saldir(std::shared_ptr<Asker> asker)
{
    if (oyun_bitti || !asker || asker->oluyor)
        co_return;
    if (animasyonlu(*asker)) {
        _asker_animasyonunu_degistir(*asker, "saldiri");
        co_await _tur_bekle(0.45);
        // The battle may have ended, or the unit died, while the blow was swung.
        if (oyun_bitti || asker->oluyor || !askerler_icinde_mi(asker.get()))
            co_return;
    }
    if (!kale_duello_hizli) {
        _asker_saldiri_efekti_cal(*asker);
        _ses_efekti_cal("bina", 1.0, 100);
    }

    const bool kale_tarafi = asker->taraf == "kale"sv;
    if (harita_bossu_aktif && kale_tarafi) {
        if (std::shared_ptr<Asker> boss = _harita_boss_askeri_bul()) {
            const int hasar = std::max(1, asker->hasar - boss->zirh);
            boss->can -= hasar;
            _savas_raporu_hasar_kaydet(*asker, *boss, hasar, std::max(0, boss->zirh));
            if (boss->can <= 0) {
                co_await _askeri_oldur(boss, "Harita bossu öldü:");
                _oyunu_bitir(true);
                co_return;
            }
            if (!kale_duello_hizli) {
                _asker_yazisini_guncelle(*boss);
                _kale_canlarini_guncelle();
            }
            _yurumeye_don_baslat(asker);
            co_return;
        }
    }

    if (kale_baskini_aktif && kale_tarafi) {
        // In a raid the player defends: the gate on the right cannot be struck.
        _yurumeye_don_baslat(asker);
        co_return;
    }

    if (kale_tarafi) {
        osmanli_portal_cani -= asker->hasar;
        _savas_raporu_deger_ekle(*asker, "verilen", asker->hasar);
        _kale_canlarini_guncelle();
        if (osmanli_portal_cani <= 0) {
            _oyunu_bitir(true);
            co_return;
        }
        if (kale_duello_modu && asker->konum == SLOT_KONUM_SAYISI &&
            kale_duello_mac.get_dictionary("sag").get_string("irk") == "ork") {
            if (co_await _kale_karsi_darbesi(asker, "Ork kalesinin karşı saldırısı:"))
                co_return;
        }
    } else if (asker->taraf == "portal"sv) {
        ork_kale_cani -= asker->hasar;
        _savas_raporu_deger_ekle(*asker, "verilen", asker->hasar);
        _kale_canlarini_guncelle();
        if (ork_kale_cani <= 0) {
            _oyunu_bitir(false);
            co_return;
        }
        if (aktif_oyuncu_irki == "ork" && asker->konum == 1) {
            if (co_await _kale_karsi_darbesi(asker, "Ork kalesinin karşı saldırısında asker öldü:"))
                co_return;
        }
    }
    _yurumeye_don_baslat(asker);
}

motor::Task<bool> Zarvenik::_kale_karsi_darbesi(std::shared_ptr<Asker> asker, std::string olum_yazisi)
{
    asker->can -= ORK_KALESI_KARSI_DARBE;
    _savas_raporu_deger_ekle(*asker, "alinan", ORK_KALESI_KARSI_DARBE);
    if (asker->can <= 0) {
        co_await _askeri_oldur(asker, std::move(olum_yazisi));
        co_return true;
    }
    if (!kale_duello_hizli)
        _asker_yazisini_guncelle(*asker);
    co_return false;
}

} // namespace oyun
