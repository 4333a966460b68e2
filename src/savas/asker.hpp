// The soldier record of the battle: one typed struct per unit on the field, plus by-name access to its keys.
#pragma once

#include "motor/basic_controls.hpp"
#include "motor/canvas_item.hpp"
#include "motor/label.hpp"
#include "motor/node.hpp"
#include "motor/variant.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// One ash burn carried by a unit: the thrower's identity token, the base damage and the stage 0..3.
struct KulYanigi
{
    std::int64_t kaynak = 0;
    int temel = 0;
    int kademe = 0;
};

// Owns a node that stands in no tree and has no parent to free it (the fast mode's bare unit label): frees
// it when the last copy of its record goes, unless the death routine or the battle clean-up freed it first.
class SahipsizDugum
{
public:
    explicit SahipsizDugum(std::unique_ptr<motor::Node> dugum) : dugum_(dugum.release()) {}
    ~SahipsizDugum()
    {
        if (motor::Node* d = dugum_.get())
            d->free();
    }
    SahipsizDugum(const SahipsizDugum&) = delete;
    SahipsizDugum& operator=(const SahipsizDugum&) = delete;

private:
    motor::Weak<motor::Node> dugum_;
};

// Where a unit's row of the battle report was found. Every hit, heal and burn of a battle is counted, and the
// look-ups by text cost more than the rest of a hit; only the report's code reads this, and it trusts it only
// while the report, the row and the unit's side and type are still the ones it was found with.
struct RaporSatiriIzi
{
    std::uint64_t donem = 0;                 // the report's period it was found in; 0: not found yet
    std::string taraf;                       // the unit's key then
    std::string tur;
    const motor::Variant* yuva = nullptr;    // the row's place in the report
    std::optional<motor::Dictionary> satir;  // the row, held so that the places below stay its own
    std::uint64_t satir_silmeleri = 0;       // the row's removals then
    std::array<motor::Variant*, 6> sayaclar{}; // the counters' places in the row, each found on first use
};

// A unit of either side. The battle's hot path reads and writes these fields directly; the key names are the
// server's unit keys too, so the by-name functions below map each name onto its field.
struct Asker
{
    // ---- Set when the unit is spawned ----
    std::string tur;       // unit type key
    std::string taraf;     // "kale" (player, castle on the left) or "portal" (enemy, portal on the right)
    int slot = 0;          // lane, 1..active lane count
    int konum = 0;         // cell 1..13 (1 next to the castle)
    int yon = 1;           // walking direction: +1 for "kale", -1 for "portal"
    int can = 0;           // current health; 0 or less means killed
    int max_can = 0;       // ceiling of healing
    int hasar = 0;         // attack damage
    int zirh = 0;          // armour taken off incoming damage
    int menzil = 1;        // attack range in cells
    int hareket = 1;       // cells walked per turn; 0 never walks
    int karsi_saldiri = 0; // counter-attack damage; 0 none
    std::string ikon;      // the type's emoji, shown by units without art

    // Visual nodes (empty in fast mode except the bare label; never written by name).
    motor::Weak<motor::CanvasItem> label;    // animated sprite for types with art, else a text label
    std::shared_ptr<const SahipsizDugum> yalin_label_sahibi; // fast mode: the owner of the bare label
    motor::Weak<motor::Label> can_yazisi;    // stat box (a label used as a container)
    motor::Weak<motor::ColorRect> can_bar;   // kept hidden
    motor::Weak<motor::Label> yildiz_yazisi; // star label

    int yildiz = 1;                // star level 1..3
    int ozel_tur_sayaci = 0;       // the unit's own counted actions, timing periodic specials
    bool atli_ilk_saldiri = false; // makes a mounted first strike
    int ilk_saldiri_menzili = 0;   // reach of that first strike
    bool ilk_saldiri_yapti = false;
    bool zirh_yok_sayar = false; // its hits ignore armour
    int kaos_hasar = 0;          // the raiding rider's chaos damage
    int viking_ofke_turu = 0;    // turns of a viking's rage left

    // ---- Added by spawn hooks (absent unless that hook ran) ----
    std::optional<double> elf_cift_vurus_ihtimali; // elf archers: chance of a double hit
    std::optional<bool> gecici_elf_kritik;         // elf archers: current attack is critical
    std::optional<double> gecici_hasar_katsayisi;  // damage factor of the current attack (1.0 when absent)
    std::optional<int> elf_aurasi_zirh_bonus;      // armour already granted by the elf aura
    motor::Weak<motor::CanvasItem> aura_gorseli;   // the elf aura ring under the unit
    std::optional<int> duello_aura_zirh;           // armour already granted by the castle duel's aura

    // ---- Added later by abilities (the default stands for "absent") ----
    bool oluyor = false;                // dying: every routine skips the record
    int korku_turu = 0;                 // fear: no attack, no counter-attack
    int hareket_kilit_turu = 0;         // cannot walk
    int dehset_turu = 0;                // terror: strikes a random unit of its own side
    int aslan_av_hali_baslama_turu = 0; // lion's hunt mark, first enemy turn
    int aslan_av_hali_bitis_turu = 0;   // and last
    bool kobra_zehirli = false;
    int kobra_zehir_hasari = 4;
    int kobra_tur_sayaci = 0;
    std::int64_t kul_kaynak_kimligi = 0; // an ash thrower's burn-source token; 0 until its first burn
    std::vector<KulYanigi> kul_yaniklari;
    bool gunah_olumu_sayildi = false;
    int domuz_5_tur_hasari = 0;
    bool domuz_yansitma_hasari_kaydet = false;
    int zirhli_dongu_hasari = 0;
    int zirhli_tur_sayaci = 0;
    motor::Variant network_id; // online: the server's id of the unit, as sent; null offline
    std::string ag_animasyon;  // online: the animation last shown

    // Keys written by name that have no field (the server may send more than the game reads).
    motor::Dictionary diger_alanlar;

    // The report's mark of the unit's row; the report keeps it up to date, even through a const record.
    mutable RaporSatiriIzi rapor_izi;

    double hasar_katsayisi() const { return gecici_hasar_katsayisi.value_or(1.0); }
};

// ---- By name (borders only: the online copy, replay frames; never the hot path) ----

// Every key with a field, in the order above (node keys included).
std::span<const std::string_view> asker_alan_adlari();
// The five visual node keys, which are never copied or written by name.
bool asker_dugum_alani_mi(std::string_view ad);
// The key's value: null for an absent optional, for an unknown key not in diger_alanlar, and for a node key
// whose node is gone (else an object reference). Burns come as an array of {kaynak, temel, kademe}.
motor::Variant asker_alani_al(const Asker& asker, std::string_view ad);
// Writes one key. An int field takes a whole number (a real without fraction included); a real field any
// number; null clears an optional field. Unknown keys go to diger_alanlar. False (nothing changed) for a
// node key or a value of the wrong kind.
bool asker_alani_yaz(Asker& asker, std::string_view ad, const motor::Variant& deger);
// The record as a dictionary of its data keys (absent optionals left out, diger_alanlar appended).
motor::Dictionary asker_sozluge_cevir(const Asker& asker);

} // namespace oyun
