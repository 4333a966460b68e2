// Plain rules of the server battle view: the replay schedule of a turn's frames, reading one server unit,
// and the move set a turn sends. Nothing here touches the scene.
#pragma once

#include "motor/variant.hpp"

#include <optional>
#include <string>
#include <vector>

namespace oyun::sunucu_savasi {

// Seconds of the attack-preparation effect while a turn is on its way.
inline constexpr double AG_SALDIRI_GORSEL_SURESI = 0.6;
// Playback speed of a server unit's attack animation.
inline constexpr double AG_SALDIRI_HIZI = 0.72;
// An attack frame is stretched by this much, within the budget.
inline constexpr double SALDIRI_KARESI_CARPANI = 1.35;
// The smallest replay budget after a turn, so a slow reply still shows its frames briefly.
inline constexpr double EN_KISA_TUR_BUTCESI = 0.35;

// Whether a frame's animations name an attack for any unit.
bool saldiri_karesi_mi(const motor::Dictionary& animasyonlar);

// How long each frame is shown within `butce` seconds: its nominal seconds (x1.35 for an attack frame), cut
// to what is left of the budget; once it is spent every later frame gets 0 (applied at once). A missing,
// negative or non-finite length counts as 0. One entry per element of `kareler`.
std::vector<double> kare_sureleri(const motor::Array& kareler, double butce);

// The budget of the display after a turn whose request took `gecen_saniye`.
double sonraki_butce(double gecen_saniye);

// The identity of a server unit as text ("" when it has none a text can hold).
std::string birim_kimligi(const motor::Variant& network_id);

// What the spawn needs of a server unit, checked.
struct SunucuBirimi
{
    std::string kimlik;
    std::string tur;
    int slot = 0;
    std::string taraf;
    int yildiz = 1;
    int konum = 0;
};

// Reads one server unit: a record with an identity, a known unit type that stands on the board, a lane
// 1..`slot_sayisi`, a side "kale" or "portal", a cell 1..13 and stars 1..3 (1 when absent). nullopt and a
// Turkish reason in `hata` otherwise.
std::optional<SunucuBirimi> birimi_oku(const motor::Variant& kayit, int slot_sayisi, std::string& hata);

// A turn's move set: every lane order of `slota_secilecek_asker` (lane -> unit type) with the lane written
// as text; orders whose type is not a text are left out.
motor::Dictionary hamle_seti(const motor::Dictionary& slota_secilecek_asker);

} // namespace oyun::sunucu_savasi
