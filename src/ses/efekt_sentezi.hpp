// The eleven sound effects synthesised in memory at start-up, and which one a unit's attack plays.
#pragma once

#include "motor/audio.hpp"
#include "motor/rng.hpp"

#include <span>
#include <string_view>

namespace oyun {

// One recipe: the effect's name and its length in seconds.
struct EfektTarifi
{
    std::string_view ad;
    double sure;
};

// Every effect in the order they are made at start-up.
std::span<const EfektTarifi> efekt_tarifleri();
// Null for a name without a recipe.
const EfektTarifi* efekt_tarifi_bul(std::string_view ad);

// Samples in an effect of `sure` seconds: the whole part of the rate times the length.
int efekt_ornek_sayisi(double sure);

// Synthesises one effect as mono 16-bit samples at EFEKT_ORNEKLEME_HIZI. Depends only on its arguments: the
// noise takes one uniform draw in [-1, 1) from `gurultu` per sample (also for the one recipe that does not
// use it), so the same generator state gives the same buffer. An unknown name gives an empty buffer and a
// console line.
motor::PcmBuffer efekt_sentezle(std::string_view efekt_turu, double sure, motor::Rng& gurultu);

// The sound of one attack: which effect, its offset in dB and its minimum interval in ms.
struct SaldiriEfekti
{
    std::string_view efekt;
    double ses_db;
    int asgari_aralik_ms;
};

// Spell casters sound "buyu" whatever their range; other units with range 2 or more "menzilli"; the rest
// "yakin".
SaldiriEfekti saldiri_efekti_sec(std::string_view asker_turu, int menzil);

} // namespace oyun
