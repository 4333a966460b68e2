// Spawning a unit: the soldier record with its stats, technology and aura bonuses, and the cell look-ups.
#include "motor/console.hpp"
#include "motor/sprite.hpp"
#include "savas/asker.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace oyun {

namespace {

// Technology products are rounded up after a plain double multiplication, so a product that lands a hair
// above a whole number goes to the next one (100 x 1.1 gives 111).
int yukari_yuvarla(int deger, double carpan)
{
    return static_cast<int>(std::ceil(static_cast<double>(deger) * carpan));
}

} // namespace

// The order matters: the cell is checked, the record filled, its visuals built, bonuses and auras
// applied, and only then does the unit join askerler. A refused spawn is only traced, so the
// caller gets no result to test.
void Zarvenik::_asker_cikar(const std::string& asker_turu, int slot_satiri, const std::string& taraf,
                            int yildiz, int ozel_konum)
{
    // Star levels outside the range are pulled to the nearest end: 0 becomes 1 and 5 becomes 3.
    yildiz = std::clamp(yildiz, 1, 3);
    const bool portal_tarafi = taraf == "portal";
    int konum = portal_tarafi ? SLOT_KONUM_SAYISI : 1;
    // A requested cell outside the lane is ignored, not clamped, so the unit starts at its side's
    // own end.
    if (ozel_konum >= 1 && ozel_konum <= SLOT_KONUM_SAYISI)
        konum = ozel_konum;

    if (_slot_dolu_mu(slot_satiri, konum)) {
        motor::console_trace("Spawn dolu, asker çıkmadı.");
        return;
    }

    const AskerIstatistigi ist = _asker_istatistigini_al(asker_turu, yildiz);
    auto yeni = std::make_shared<Asker>();
    Asker& asker = *yeni;
    asker.tur = asker_turu;
    asker.taraf = taraf;
    asker.slot = slot_satiri;
    asker.konum = konum;
    asker.yon = portal_tarafi ? -1 : 1;
    asker.can = ist.can;
    asker.max_can = ist.can;
    asker.hasar = ist.hasar;
    asker.zirh = ist.zirh;
    asker.menzil = ist.menzil;
    asker.hareket = ist.hareket;
    asker.karsi_saldiri = ist.karsi_saldiri;
    asker.ikon = std::string(ist.ikon);
    asker.yildiz = yildiz;
    asker.atli_ilk_saldiri = ist.atli_ilk_saldiri;
    asker.ilk_saldiri_menzili = ist.ilk_saldiri_menzili;
    asker.zirh_yok_sayar = ist.zirh_yok_sayar;
    asker.kaos_hasar = ist.kaos_hasar;

    _asker_gorsellerini_olustur(asker);

    _savas_raporu_askerini_kaydet(asker);
    // Runs before the aura steps, so the percentages are taken from the type's own stats and not
    // from armour an aura adds.
    _oyuncu_teknoloji_bonuslarini_askere_uygula(asker);

    // Other types leave these fields absent, and hasar_katsayisi() reads an absent factor as 1.0.
    if (asker_turu == "okcu_elf" || asker_turu == "karanlik_elf") {
        asker.elf_cift_vurus_ihtimali = 0.0;
        asker.gecici_elf_kritik = false;
        asker.gecici_hasar_katsayisi = 1.0;
    }

    const bool kale_tarafi = taraf == "kale";
    if (kale_tarafi)
        _elf_aurasi_zirh_bonusunu_uygula(asker);

    if (!kale_duello_hizli && motor::cast_to<motor::AnimatedSprite2D>(asker.label.get()))
        _asker_animasyonunu_degistir(asker, "yurume");

    // Covers a unit that arrives while the aura is already active. The fast mode skips the ring
    // but still applies the effect.
    if (elf_aurasi_aktif && kale_tarafi) {
        _elf_aurasi_askere_kalici_etki_uygula(asker);
        if (!kale_duello_hizli)
            _elf_aura_gorseli_ekle(asker);
    }

    if (kale_duello_modu)
        _kale_duello_aura_zirh(asker);

    // The move empties yeni, but the reference asker still points at the same object, which the
    // list now owns. The calls below rely on that.
    askerler.push_back(std::move(yeni));

    if (!kale_duello_hizli) {
        _askeri_yerine_koy(asker);
        _asker_yazisini_guncelle(asker);
        _elf_aurasi_gorselini_guncelle(asker);
    }
}

// A dying unit still fills its cell for as long as its record is in the list, because oluyor is
// not looked at.
bool Zarvenik::_slot_dolu_mu(int slot_satiri, int konum)
{
    return std::any_of(askerler.begin(), askerler.end(), [&](const std::shared_ptr<Asker>& a) {
        return a && a->slot == slot_satiri && a->konum == konum;
    });
}

// Returns a shared pointer, so the caller keeps the unit alive even if it leaves the list
// meanwhile. Null means an empty cell.
std::shared_ptr<Asker> Zarvenik::_asker_bul(int slot_satiri, int konum)
{
    for (const auto& a : askerler) {
        if (a && a->slot == slot_satiri && a->konum == konum)
            return a;
    }
    return nullptr;
}

// Compares addresses only and never reads through the pointer.
bool Zarvenik::askerler_icinde_mi(const Asker* asker) const
{
    if (!asker)
        return false;
    // Most asks are about the unit whose turn it is: where the pass found it is tried first.
    if (asker_yeri_ipucu < askerler.size() && askerler[asker_yeri_ipucu].get() == asker)
        return true;
    return std::any_of(askerler.begin(), askerler.end(),
                       [asker](const std::shared_ptr<Asker>& a) { return a.get() == asker; });
}

double Zarvenik::_oyuncu_can_teknoloji_orani_al()
{
    // Each level is worth one percent: level 5 gives 0.05, and a missing key gives 0.
    return static_cast<double>(oyuncu_teknolojileri.get_int("can", 0)) * 0.01;
}

double Zarvenik::_oyuncu_hasar_teknoloji_orani_al()
{
    return static_cast<double>(oyuncu_teknolojileri.get_int("hasar", 0)) * 0.01;
}

double Zarvenik::_oyuncu_zirh_teknoloji_orani_al()
{
    return static_cast<double>(oyuncu_teknolojileri.get_int("zirh", 0)) * 0.01;
}

// Meant for a fresh unit: health is set to the raised maximum, so a second call would heal it and
// compound the bonuses.
void Zarvenik::_oyuncu_teknoloji_bonuslarini_askere_uygula(Asker& asker)
{
    if (test_botu_asker_cikariyor) {
        // The bot's own levels, whatever the side; the player's never mix in.
        auto bot_carpani = [&](const char* alan) {
            return 1.0 + static_cast<double>(aktif_bot_teknolojileri.get_int(alan, 0)) / 100.0;
        };
        asker.can = yukari_yuvarla(asker.can, bot_carpani("can"));
        asker.hasar = yukari_yuvarla(asker.hasar, bot_carpani("hasar"));
        asker.zirh = yukari_yuvarla(asker.zirh, bot_carpani("zirh"));
        // The maximum follows the raised health, so the unit starts at full health.
        asker.max_can = asker.can;
        return;
    }
    if (asker.taraf != "kale")
        return;
    const double can_orani = _oyuncu_can_teknoloji_orani_al();
    const double hasar_orani = _oyuncu_hasar_teknoloji_orani_al();
    const double zirh_orani = _oyuncu_zirh_teknoloji_orani_al();
    // A level of zero leaves the stat untouched. At level 5 a health of 45 becomes 47.25, rounded
    // up to 48.
    if (can_orani > 0.0) {
        asker.max_can = yukari_yuvarla(asker.max_can, 1.0 + can_orani);
        asker.can = asker.max_can;
    }
    if (hasar_orani > 0.0)
        asker.hasar = yukari_yuvarla(asker.hasar, 1.0 + hasar_orani);
    if (zirh_orani > 0.0)
        asker.zirh = yukari_yuvarla(asker.zirh, 1.0 + zirh_orani);
}

} // namespace oyun
