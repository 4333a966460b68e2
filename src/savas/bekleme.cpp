// Battle pacing: scaled waits under the per-turn budget, the turn button's texts and its reminder pulse, and
// the castle duel's idle take-over, all on the battle scene.
#include "motor/clock.hpp"
#include "motor/format.hpp"
#include "motor/timer.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "sahne/zarvenik.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oyun {

namespace {

// The pulse: plain for 2.1 s, then one swell and fade in the last 0.9 s of every 3-second cycle.
constexpr double HATIRLATMA_DONGUSU = 3.0;
constexpr double HATIRLATMA_BASLANGICI = 2.1;
constexpr double HATIRLATMA_SURESI = 0.9;
constexpr double HATIRLATMA_GUCU = 0.65;
const motor::Color HATIRLATMA_RENGI{1.6f, 1.3f, 0.65f, 1.0f};
const motor::Color BEYAZ{1.0f, 1.0f, 1.0f, 1.0f};

// Seconds a shown castle duel may stand without a turn before a bot finishes it.
constexpr double KALE_DUELLO_BOS_SURE_SINIRI = 120.0;

} // namespace

double Zarvenik::_savas_suresi_al(double normal_sure)
{
    if (kale_duello_hizli || normal_sure <= 0.0)
        return 0.0;
    const double olcekli = std::max(0.01, normal_sure * SAVAS_BEKLEME_HIZ_CARPANI);
    if (aktif_tur_baslangic_ms < 0)
        return olcekli;
    // The budget counts wall-clock time since the turn began, computing included, so a crowded turn simply
    // drops its remaining waits.
    const auto simdi = static_cast<std::int64_t>(motor::clock().ticks_msec());
    const double gecen = static_cast<double>(simdi - aktif_tur_baslangic_ms) / 1000.0;
    const double kalan = TUR_GORSEL_BEKLEME_BUTCESI - gecen;
    if (kalan <= 0.0)
        return 0.0;
    return std::min(olcekli, kalan);
}

namespace {

motor::Task<void> zamanli_bekle(motor::Node* sahip, double saniye)
{
    co_await motor::wait(sahip, saniye);
}

} // namespace

motor::Task<void> Zarvenik::_tur_bekle(double sure)
{
    // No wait gives an empty task, awaited without a frame: fast mode makes many of these per turn.
    if (kale_duello_hizli || sure <= 0.0)
        return {};
    const double olcekli = _savas_suresi_al(sure);
    // A scene outside any tree has no timers; waiting there would never end.
    if (olcekli <= 0.0 || !is_inside_tree())
        return {};
    return zamanli_bekle(this, olcekli);
}

void Zarvenik::_tur_kuyrugu_gorunumunu_guncelle()
{
    motor::Button* buton = tur_butonu.get();
    if (!buton || kale_duello_hizli)
        return;
    if (oyun_bitti) {
        buton->set_disabled(true);
        return;
    }
    if (!tur_isleniyor) {
        buton->set_text(Dil::cevir("TURU BİTİR"));
        buton->set_disabled(false);
    } else if (pvp_savasi_aktif) {
        buton->set_text(Dil::cevir("RAKİP BEKLENİYOR"));
        buton->set_disabled(true);
    } else if (bekleyen_pve_tur_sayisi > 0) {
        buton->set_text(Dil::cevir("TUR EKLE (+") + std::to_string(bekleyen_pve_tur_sayisi) + ")");
        buton->set_disabled(false);
    } else {
        buton->set_text(Dil::cevir("SONRAKİ TURU EKLE"));
        buton->set_disabled(false);
    }
}

void Zarvenik::_enter_tree()
{
    set_process(true);
}

void Zarvenik::_process(double delta)
{
    if (kale_duello_hizli)
        return;

    if (kale_duello_modu && !oyun_bitti && !tur_isleniyor) {
        kale_duello_bos_sure += delta;
        if (!kale_duello_otomatik && kale_duello_bos_sure >= KALE_DUELLO_BOS_SURE_SINIRI) {
            kale_duello_otomatik = true;
            if (motor::Label* baslik = bolum_label.get())
                baslik->set_text(Dil::cevir("KALE 1V1 · BOTUN MAÇI TAMAMLIYOR"));
            const motor::Array uyeler = aktif_test_lobisi.get_array("uyeler");
            for (std::size_t i = 0; i < uyeler.size(); ++i) {
                if (uyeler[i].is_dictionary())
                    uyeler[i].as_dictionary().set("bot", true);
            }
            // The rebuild makes a state for the left player; the bots that already fought keep theirs.
            const motor::Dictionary eski_durumlar = test_bot_savas_durumlari.duplicate(true);
            _test_bot_savas_durumlarini_hazirla();
            for (const auto& [anahtar, durum] : eski_durumlar)
                test_bot_savas_durumlari.set(anahtar, durum);
            const motor::Variant sol_bot = kale_duello_mac.get_dictionary("sol").get("bot_id", {});
            if (const motor::Variant* durum = test_bot_savas_durumlari.find(sol_bot);
                durum && durum->is_dictionary()) {
                motor::Dictionary sol = durum->as_dictionary();
                sol.set("enerji", mevcut_enerji);
                sol.set("harcanan", savasta_kullanilan_enerji);
            }
            slota_secilecek_asker.clear();
            kale_duello_bos_sure = 0.0;
        }
        // Under bot control a turn follows the last one frame by frame.
        if (kale_duello_otomatik)
            motor::spawn(this, tur_bitir());
    }

    motor::Button* buton = tur_butonu.get();
    const motor::ColorRect* menu = bolum_secim_katmani.get();
    const bool acik = !intro_aktif && !oyun_bitti && !tur_isleniyor && !(menu && menu->is_visible()) &&
                      find_child("ILK_SAVAS_IPUCU") == nullptr;
    if (!acik) {
        tur_hatirlatma_suresi = 0.0;
        if (buton)
            buton->set_self_modulate(BEYAZ);
        _asker_yerlestirme_menusunu_kapat();
        return;
    }
    tur_hatirlatma_suresi = std::fmod(tur_hatirlatma_suresi + delta, HATIRLATMA_DONGUSU);
    const double oran =
        std::clamp((tur_hatirlatma_suresi - HATIRLATMA_BASLANGICI) / HATIRLATMA_SURESI, 0.0, 1.0);
    const double parilti = std::sin(oran * std::numbers::pi);
    if (buton)
        buton->set_self_modulate(motor::Color::lerp(BEYAZ, HATIRLATMA_RENGI, parilti * HATIRLATMA_GUCU));
}

} // namespace oyun
