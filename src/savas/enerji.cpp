// Battle energy: start values from the technologies, the spend test, the gain per turn and the energy bar.
#include "motor/basic_controls.hpp"
#include "motor/console.hpp"
#include "motor/format.hpp"
#include "motor/label.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <memory>
#include <string>

namespace oyun {

namespace {

// The level loaders call _savas_enerji_degerlerini_yenile, which derives start energy, gain per
// turn and spending limit from base values plus technology levels. From then on
// _savas_enerji_harca and _enerji_arttir change mevcut_enerji and redraw the controls that
// _enerji_ui_olustur built. Two limits hold together: the energy in hand, and the total spent in
// this battle, which a gain does not lower. In fast mode the numbers still change, but no control
// is built or redrawn.
constexpr double ENERJI_BAR_GENISLIGI = 220.0;
constexpr double ENERJI_BAR_YUKSEKLIGI = 22.0;
const motor::Color ENERJI_BAR_ARKA_RENGI{0.15, 0.15, 0.15, 1.0};
const motor::Color ENERJI_BAR_DOLU_RENGI{0.2, 0.6, 1.0, 1.0};

int seviye(const motor::Dictionary& tablo, const char* anahtar)
{
    // A technology missing from the table counts as level 0, so an empty table leaves the base
    // values as they are.
    return static_cast<int>(tablo.get_int(anahtar, 0));
}

} // namespace

int Zarvenik::_savas_baslangic_enerjisi_al()
{
    // Each level of either technology adds one point: player level 3 and clan level 2 start 5
    // above the base. The cap is applied by the caller.
    return temel_baslangic_enerjisi + seviye(oyuncu_teknolojileri, "baslangic_enerjisi") +
           seviye(klan_teknolojileri, "klan_baslangic_enerjisi");
}

int Zarvenik::_savas_tur_basina_enerji_artisi_al()
{
    return temel_tur_basina_enerji_artisi + seviye(oyuncu_teknolojileri, "tur_basi_enerji");
}

int Zarvenik::_savas_max_enerji_kullanim_limiti_al()
{
    // Each clan level adds 5, so level 3 raises the limit by 15.
    return savas_temel_max_enerji_kullanim_limiti + 5 * seviye(klan_teknolojileri, "max_enerji_kullanimi");
}

void Zarvenik::_savas_enerji_degerlerini_yenile()
{
    tur_basina_enerji_artisi = _savas_tur_basina_enerji_artisi_al();
    savas_max_enerji_kullanim_limiti = _savas_max_enerji_kullanim_limiti_al();
    // Cleared here so that the spending limit counts per battle.
    savasta_kullanilan_enerji = 0;
    // Set before the clamp below, which uses it as the upper bound.
    max_enerji = temel_max_enerji;
    // No technology raises the cap: start energy above it is cut.
    mevcut_enerji = std::clamp(_savas_baslangic_enerjisi_al(), 0, max_enerji);
    motor::console_trace(motor::format(
        "Savaş enerjisi: %d/%d, tur başına +%d, harcama limiti %d",
        {mevcut_enerji, max_enerji, tur_basina_enerji_artisi, savas_max_enerji_kullanim_limiti}));
}

bool Zarvenik::_savas_enerji_kullanilabilir_mi(int miktar)
{
    // A free action passes even with no energy left or the limit used up.
    if (miktar <= 0)
        return true;
    if (mevcut_enerji < miktar)
        return false;
    // Reaching the limit exactly is allowed. With 28 spent of 30 and enough energy in hand, a cost
    // of 2 passes and a cost of 3 is refused.
    return savasta_kullanilan_enerji + miktar <= savas_max_enerji_kullanim_limiti;
}

bool Zarvenik::_savas_enerji_harca(int miktar)
{
    // Both limits are tested before anything is subtracted, so a refusal changes nothing and a
    // spend cannot take the energy below 0.
    if (!_savas_enerji_kullanilabilir_mi(miktar)) {
        motor::console_trace(motor::format(
            "Enerji yetmedi: gereken %d, enerji %d, harcanan %d/%d",
            {miktar, mevcut_enerji, savasta_kullanilan_enerji, savas_max_enerji_kullanim_limiti}));
        return false;
    }
    // A spend of 0 or less is allowed and changes nothing; callers only pass unit costs.
    if (miktar > 0) {
        mevcut_enerji -= miktar;
        savasta_kullanilan_enerji += miktar;
    }
    _enerji_gorunumunu_guncelle();
    return true;
}

void Zarvenik::_enerji_arttir(int miktar)
{
    // Gain beyond the cap is lost: 95 + 10 with a cap of 100 gives 100. A negative amount stops at
    // 0.
    mevcut_enerji = std::clamp(mevcut_enerji + miktar, 0, max_enerji);
    // A hidden fast-mode battle gains energy every turn of thousands of unattended duels: no line for each.
    if (!kale_duello_hizli)
        motor::console_trace(motor::format("Enerji +%d: %d/%d", {miktar, mevcut_enerji, max_enerji}));
    _enerji_gorunumunu_guncelle();
}

void Zarvenik::_enerji_ui_olustur()
{
    // The label stands for the whole set: while it exists, a repeated call adds no second bar.
    if (kale_duello_hizli || enerji_label)
        return;

    // In the band above the board, between the lane buttons and the turn button: four lanes fill the bottom.
    auto yazi = std::make_unique<motor::Label>("ENERJI_LABEL");
    yazi->set_rect({{340.0, 95.0}, {260.0, 30.0}});
    yazi->set_font_size(24);
    // Fixed so that a right-to-left language does not mirror the energy display.
    yazi->set_layout_direction(motor::LayoutDirection::LTR);
    enerji_label = Dil::kontrol_ekle(this, std::move(yazi));

    auto arka = std::make_unique<motor::ColorRect>("ENERJI_BAR_ARKAPLAN", ENERJI_BAR_ARKA_RENGI);
    arka->set_rect({{340.0, 130.0}, {ENERJI_BAR_GENISLIGI, ENERJI_BAR_YUKSEKLIGI}});
    arka->set_layout_direction(motor::LayoutDirection::LTR);
    enerji_bar_arkaplan = Dil::kontrol_ekle(this, std::move(arka));

    // Added after the background at the same place, so it is drawn on top. Later updates change
    // its width only.
    auto dolu = std::make_unique<motor::ColorRect>("ENERJI_BAR_DOLULUK", ENERJI_BAR_DOLU_RENGI);
    dolu->set_rect({{340.0, 130.0}, {ENERJI_BAR_GENISLIGI, ENERJI_BAR_YUKSEKLIGI}});
    dolu->set_layout_direction(motor::LayoutDirection::LTR);
    enerji_bar_doluluk = Dil::kontrol_ekle(this, std::move(dolu));

    auto alt = std::make_unique<motor::Label>("ENERJI_ALT_LABEL");
    alt->set_rect({{340.0, 157.0}, {320.0, 30.0}});
    alt->set_font_size(18);
    alt->set_layout_direction(motor::LayoutDirection::LTR);
    enerji_alt_label = Dil::kontrol_ekle(this, std::move(alt));

    // The labels have no text until this first update.
    _enerji_gorunumunu_guncelle();
}

void Zarvenik::_enerji_gorunumunu_guncelle()
{
    // Energy can change before the controls exist, so a missing one means there is nothing to
    // draw.
    if (kale_duello_hizli || !enerji_label || !enerji_bar_doluluk || !enerji_alt_label)
        return;

    // The cast avoids whole-number division, which would give 0 below a full bar. 25 of 100 gives
    // 0.25, a width of 55 out of 220. A cap of 0 shows an empty bar instead of dividing by it.
    const double oran =
        max_enerji > 0 ? std::clamp(static_cast<double>(mevcut_enerji) / max_enerji, 0.0, 1.0) : 0.0;
    enerji_bar_doluluk->set_size({ENERJI_BAR_GENISLIGI * oran, ENERJI_BAR_YUKSEKLIGI});

    enerji_label->set_text(motor::format(
        Dil::cevir("Enerji: %d / %d | Harcama: %d/%d"),
        {mevcut_enerji, max_enerji, savasta_kullanilan_enerji, savas_max_enerji_kullanim_limiti}));

    const auto birlikler = _aktif_irk_askerlerini_al();
    // The bar and the main label are already up to date here; only the lower line depends on the
    // chosen race.
    if (birlikler.empty()) {
        enerji_alt_label->set_text(Dil::cevir("Irk seçilmedi"));
        return;
    }
    std::string satir = motor::format(Dil::cevir("Her tur +%d enerji"), {tur_basina_enerji_artisi});
    for (const std::string_view birlik : birlikler) {
        const std::string tur(birlik);
        satir += " | " + _asker_kisa_adi_al(tur) + ":" + std::to_string(_asker_enerji_maliyetini_al(tur));
    }
    enerji_alt_label->set_text(satir);
}

int Zarvenik::_arena_kahraman_sayisi_al()
{
    const auto birlikler = _aktif_irk_askerlerini_al();
    int sayi = 0;
    // The first two units of the race are left out of the count, so a list of two or fewer gives
    // 0. With five units, only the last three are tested, and two open ones among them give 2.
    for (std::size_t i = 2; i < birlikler.size(); ++i) {
        if (_asker_acik_mi(std::string(birlikler[i])))
            ++sayi;
    }
    return sayi;
}

} // namespace oyun
