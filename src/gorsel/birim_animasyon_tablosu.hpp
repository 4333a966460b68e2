// The unit animation table: which pictures, speed, loop and mirroring every unit type's walk, attack and
// death take, and the decision of what a requested animation kind shows.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// How a type's sprite is treated when its animation changes.
enum class AnimasyonGrubu : std::uint8_t {
    Genel,      // osmanli, orc, elf and necromancer units: own rates, mirrored by direction
    Milis,      // the orc militia: ready-made shared frame sets
    Iblis,      // demons: pictures listed by the demon unit rules, 4/6 fps, mirrored by direction
    Baskinci,   // monthly raiders: 4/6 fps, mirrored by direction
    KucukKobra, // the small cobra: 4/5 fps, mirroring left alone
    HayvanBoss, // animal map bosses and the small monkey: 4/5 fps, and made visible, white, draw order 25
    KobraBoss,  // the cobra boss: one still picture for every kind
};

// Who a stand-in picture is drawn for: its colours and its frame.
enum class BirimRolu : std::uint8_t { Asker, Komutan, Boss };

struct BirimAnimasyonSatiri
{
    std::string_view tur;
    AnimasyonGrubu grup;
    double yurume_hizi; // frames a second
    double saldiri_hizi;
    double olcek_x; // the scale the spawn gives the sprite
    double olcek_y;
    // Picture paths under "ASKER HAREKETLERİ/" ("ARKA PLAN - KALE/..." as written); {t} is the type key and
    // {n} the frame number 1 or 2. Empty for the militia, whose sets are description files.
    std::string_view yurume;
    std::string_view saldiri;
    std::string_view olum;
    // Stand-in look: the army whose colours it takes, its role, and its size on the canvas.
    std::string_view ordu;
    BirimRolu rol;
    double gorunen_genislik;
    double gorunen_yukseklik;
};

std::span<const BirimAnimasyonSatiri> birim_animasyon_satirlari();
// The row of a type that has pictures, or null (viking_savasci, elf_aurasi, unknown keys).
const BirimAnimasyonSatiri* birim_animasyon_satiri(std::string_view tur);
// The type whose pictures a unit shows: the chapter bosses show their osmanli counterparts'.
std::string_view kare_turu_al(std::string_view tur);

enum class AnimasyonTipi : std::uint8_t { Yurume, Saldiri, Olum };
// "saldiri" is the attack; "olum" and "uyuma" (sleep) the death picture; every other kind the walk.
AnimasyonTipi animasyon_tipini_coz(std::string_view tip);
std::string_view animasyon_tipi_adi(AnimasyonTipi tip);

// What one request shows.
struct AnimasyonPlani
{
    const BirimAnimasyonSatiri* satir = nullptr; // null: the type has no pictures and nothing changes
    AnimasyonTipi tip = AnimasyonTipi::Yurume;   // for the cobra boss always its still (Yurume)
    std::vector<std::string> resimler;           // resource paths in play order (empty for the militia)
    std::string_view hazir_set;                  // the militia's frame-set description
    double hiz = 1.0;
    bool dongu = false;
    bool yone_gore_aynala = false; // mirrored exactly when the direction is negative
    bool hayvan_gorunumu = false;  // made visible, tinted plain white, draw order 25
};

// The plan for a unit of type `tur` asked for the kind `tip` (chapter bosses through their counterpart).
AnimasyonPlani birim_animasyon_plani(std::string_view tur, std::string_view tip);
// The picture paths of a row for a kind: two walk or attack frames, or the one death picture; the cobra
// boss's still for every kind; empty for the militia.
std::vector<std::string> birim_resim_yollari(const BirimAnimasyonSatiri& satir, AnimasyonTipi tip);

} // namespace oyun
