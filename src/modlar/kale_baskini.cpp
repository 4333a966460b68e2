// The monthly castle raid: its loader, the raiders' waves on fixed turns, the win check, the raid's name and
// the vikings' rage.
#include "motor/label.hpp"
#include "sahne/zarvenik.hpp"
#include "savas/asker.hpp"
#include "savas/yukleyici_ortak.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/buyuk_harf.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace oyun {

// Type tests compare against views: a length check settles most of them without a byte compare.
using namespace std::string_view_literals;

namespace {

constexpr int BASKIN_KALE_CANI = 50;
// The gate is never struck in a raid, so its health only has to outlast the battle.
constexpr int BASKIN_KAPI_CANI = 999999;
constexpr int BASKIN_EN_YUKSEK_SEVIYE = 10;
// Waves can be queued up to and including this turn, so with 15 the win check can first pass on
// turn 16.
constexpr int BASKIN_DALGA_TURU = 15;
// The mixed raid changes its pair after these wave turns.
constexpr int KARMA_ILK_KISIM_SONU = 5;
// Both bounds are inclusive: turn 11 still belongs to the second pair and turn 12 starts the
// third.
constexpr int KARMA_IKINCI_KISIM_SONU = 11;
constexpr int VIKING_OFKE_SURESI = 3;

// Entries that are not numbers are skipped rather than converted, and an empty list gives false.
bool listede(const motor::Array& liste, int deger)
{
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i].is_number() && liste[i].as_int() == deger)
            return true;
    }
    return false;
}

// A viking that is already dying neither gains rage nor has its counter run down, since both rage
// methods filter through this test.
bool canli_viking(const Asker& a, std::string_view taraf)
{
    return a.tur == "viking_savasci"sv && !a.oluyor && a.taraf == taraf;
}

} // namespace

void Zarvenik::_kale_baskini_savasini_yukle(const std::string& baskin_turu, int seviye)
{
    _savas_muzigini_baslat();
    menu_katmanini_kapat(*this);
    _normal_savas_slotlarini_goster();
    osmanli_devriyesi_aktif = false;
    kale_baskini_aktif = true;
    harita_bossu_aktif = false;
    boss_bolumu_aktif = false;
    aktif_kale_baskini_turu = baskin_turu;
    // A level outside the range is pulled to the nearest end instead of refused: 0 plays as 1 and
    // 14 as 10. The title below shows this clamped value, not the argument.
    aktif_kale_baskini_seviyesi = std::clamp(seviye, 1, BASKIN_EN_YUKSEK_SEVIYE);
    aktif_harita_boss_turu.clear();
    aktif_boss_turu.clear();

    bolum_no = 0;
    savas_durumunu_sifirla(*this);
    toplam_bot_dalga_turu = BASKIN_DALGA_TURU;
    // The battle gets its own copy of the turn list, because the wave method keeps reading
    // kale_baskini_dalga_turlari itself during the raid.
    aktif_dalga_turlari = kale_baskini_dalga_turlari.duplicate();
    yildiz_ve_ozel_dalga_turlarini_bosalt(*this);

    ork_kale_cani = BASKIN_KALE_CANI;
    osmanli_portal_cani = BASKIN_KAPI_CANI;
    _savas_enerji_degerlerini_yenile();
    savas_gorunumlerini_yenile(*this);
    // Without a label only the title is skipped; the raid is already set up by then.
    if (motor::Label* baslik = bolum_label.get())
        baslik->set_text(Dil::cevir("KALE BASKINI: ") + metni_buyuk_harfe_cevir(_kale_baskini_adi_al(baskin_turu)) +
                         Dil::cevir(" - SEVİYE ") + std::to_string(aktif_kale_baskini_seviyesi));
}

std::string Zarvenik::_kale_baskini_adi_al(const std::string& baskin_turu)
{
    if (baskin_turu == "ingiliz")
        return Dil::cevir("İngiliz Okçuları");
    if (baskin_turu == "viking")
        return Dil::cevir("Viking Savaşçıları");
    if (baskin_turu == "fransiz")
        return Dil::cevir("Fransız Atlıları");
    if (baskin_turu == "karma")
        return Dil::cevir("Karma Baskın");
    return Dil::cevir("Bilinmeyen Baskın");
}

// An unknown raid type is no error here: both places keep the archers they start with. Every wave
// carries one star, whatever its turn or type.
motor::Dictionary Zarvenik::_kale_baskini_dalgasi_olustur(int dalga_turu)
{
    std::string ust = "ingiliz_okcusu", alt = "ingiliz_okcusu";
    const std::string& tur = aktif_kale_baskini_turu;
    if (tur == "viking") {
        ust = alt = "viking_savasci";
    } else if (tur == "fransiz") {
        ust = alt = "fransiz_atlisi";
    } else if (tur == "karma") {
        // Each branch sets only what differs from the archer default. Turn 5 gives archers as ust
        // and vikings as alt, turn 6 horsemen and vikings, turn 12 archers and horsemen.
        if (dalga_turu <= KARMA_ILK_KISIM_SONU) {
            alt = "viking_savasci";
        } else if (dalga_turu <= KARMA_IKINCI_KISIM_SONU) {
            ust = "fransiz_atlisi";
            alt = "viking_savasci";
        } else {
            alt = "fransiz_atlisi";
        }
    }
    return motor::Dictionary{{"dalga_turu", dalga_turu}, {"ust_tur", ust},       {"alt_tur", alt},
                             {"ust_yildiz", 1},          {"alt_yildiz", 1},      {"yildiz", 1}};
}

void Zarvenik::_kale_baskini_dalgasini_cikar()
{
    if (oyun_bitti)
        return;
    // The wave must enter the queue before the win check below, which refuses to end the battle
    // while anything is still queued.
    if (bot_turu <= toplam_bot_dalga_turu && listede(kale_baskini_dalga_turlari, bot_turu))
        bot_dalga_kuyrugu.push_back(_kale_baskini_dalgasi_olustur(bot_turu));
    _bekleyen_bot_dalgasini_cikarmayi_dene();
    _kale_baskini_kazanma_kontrol_et();
}

// The raid is won only when the last wave turn has passed, the queue is empty and no living
// "portal" soldier remains. A quiet field between two waves therefore ends nothing.
void Zarvenik::_kale_baskini_kazanma_kontrol_et()
{
    if (!kale_baskini_aktif || oyun_bitti || bot_turu <= toplam_bot_dalga_turu || !bot_dalga_kuyrugu.empty())
        return;
    // Dying raiders no longer count; the gate's health never decides a raid.
    const bool akinci_var = std::any_of(askerler.begin(), askerler.end(), [](const std::shared_ptr<Asker>& a) {
        return a && a->taraf == "portal"sv && !a->oluyor;
    });
    if (!akinci_var)
        _oyunu_bitir(true);
}

// ---- Viking rage ----

void Zarvenik::_viking_savasci_oldurduyse_ofke_yay(Asker& saldiran)
{
    // Asked on every kill: the type test settles nearly all of them.
    if (saldiran.tur != "viking_savasci"sv)
        return;
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (!a || !canli_viking(*a, saldiran.taraf))
            continue;
        // The counter is set, not added to, so rage never stacks: a viking with 1 turn left goes
        // back to 3 after another kill. Every living viking on the killer's side gets it, not just
        // the killer.
        a->viking_ofke_turu = VIKING_OFKE_SURESI;
        _asker_yazisini_guncelle(*a);
    }
}

void Zarvenik::_viking_ofke_sayacini_azalt(const std::string& taraf)
{
    // The test for more than 0 stops the counter at zero, and the other side's vikings keep
    // theirs. A fresh rage of 3 is used up after three calls for its side.
    for (const std::shared_ptr<Asker>& a : askerler) {
        if (a && a->viking_ofke_turu > 0 && canli_viking(*a, taraf))
            --a->viking_ofke_turu;
    }
}

} // namespace oyun
