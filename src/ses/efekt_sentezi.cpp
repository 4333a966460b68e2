// Recipes and synthesis of the in-memory sound effects, and the choice of a unit's attack sound.
#include "ses/efekt_sentezi.hpp"

#include "motor/console.hpp"
#include "sahne/zarvenik_tablolar.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace oyun {
namespace {

constexpr double PI = std::numbers::pi;

// p runs from 0 at the first sample to 1 at the last, so a is the starting value and b the final
// one.
double lerp(double a, double b, double p)
{
    return a + (b - a) * p;
}

// The phase is frequency times time for each sample, never accumulated, so a sweep's pitch at a sample
// depends on that sample alone.
double ton(double f, double t)
{
    return std::sin(2.0 * PI * f * t);
}

// Each recipe gives signal times envelope for one sample at time t, progress p and noise n.
using OrnekFonksiyonu = double (*)(double t, double p, double n);

// The squared envelope falls quickly from full strength: halfway through, a quarter of the level
// is left, and the last sample is silent.
double yakin(double t, double p, double n)
{
    const double f = lerp(780.0, 105.0, p);
    return (0.55 * ton(f, t) + 0.45 * n) * std::pow(1.0 - p, 2.0);
}

double menzilli(double t, double p, double n)
{
    const double f = lerp(1450.0, 310.0, p);
    return (0.42 * ton(f, t) + 0.22 * n) * std::pow(1.0 - p, 3.0);
}

double buyu(double t, double p, double n)
{
    const double f = lerp(190.0, 920.0, p);
    return (0.52 * ton(f, t) + 0.24 * ton(f * 1.51, t) + 0.12 * n) * std::pow(1.0 - p, 2.0);
}

double darbe(double t, double p, double n)
{
    const double f = 92.0;
    return (0.62 * ton(f, t) + 0.58 * n) * std::pow(1.0 - p, 4.0);
}

// The factor 12p fades the sound in over its first twelfth, avoiding an abrupt start, while 1 - p
// fades it out. At p 0.05 the envelope is 0.95 * 0.6 = 0.57.
double olum(double t, double p, double n)
{
    const double f = lerp(210.0, 48.0, p);
    return (0.6 * ton(f, t) + 0.28 * n) * ((1.0 - p) * std::min(1.0, 12.0 * p));
}

// The half sine envelope is zero at both ends and peaks at 0.9 in the middle, so the sound swells
// and fades; the ambience recipes use the same shape.
double nara(double t, double p, double n)
{
    const double f = lerp(115.0, 68.0, p);
    return (0.64 * ton(f, t) + 0.25 * ton(f * 2.03, t) + 0.2 * n) * (0.9 * std::sin(PI * p));
}

double bina(double t, double p, double n)
{
    const double f = 58.0;
    return (0.65 * ton(f, t) + 0.62 * n) * std::pow(1.0 - p, 2.5);
}

double ork_ambiyans(double t, double p, double n)
{
    const double f = 72.0 + 13.0 * std::sin(8.0 * t);
    return (0.66 * ton(f, t) + 0.22 * ton(f * 0.51, t) + 0.12 * n) * (0.75 * std::sin(PI * p));
}

double nekro_ambiyans(double t, double p, double n)
{
    const double f = lerp(310.0, 95.0, p);
    return (0.32 * ton(f, t) + 0.24 * ton(f * 1.61, t) + 0.18 * n) * (0.62 * std::sin(PI * p));
}

// The only recipe without noise; its noise argument is left unnamed.
double elf_ambiyans(double t, double p, double)
{
    const double f = 620.0 + 85.0 * std::sin(3.2 * t);
    return (0.34 * ton(f, t) + 0.16 * ton(f * 1.5, t)) * (0.55 * std::sin(PI * p));
}

double iblis_ambiyans(double t, double p, double n)
{
    const double f = lerp(62.0, 38.0, p);
    return (0.72 * ton(f, t) + 0.18 * ton(f * 2.07, t) + 0.16 * n) * (0.78 * std::sin(PI * p));
}

// The position in this table selects the function in FONKSIYONLAR, so an entry added, removed or
// moved here needs the same change there.
constexpr std::array<EfektTarifi, 11> TARIFLER = {{
    {"yakin", 0.18},
    {"menzilli", 0.24},
    {"buyu", 0.42},
    {"darbe", 0.16},
    {"olum", 0.55},
    {"nara", 0.72},
    {"bina", 0.34},
    {"ork_ambiyans", 1.15},
    {"nekro_ambiyans", 1.45},
    {"elf_ambiyans", 1.65},
    {"iblis_ambiyans", 1.3},
}};

// In the order of TARIFLER.
constexpr std::array<OrnekFonksiyonu, 11> FONKSIYONLAR = {
    yakin, menzilli,     buyu,           darbe,        olum,           nara,
    bina,  ork_ambiyans, nekro_ambiyans, elf_ambiyans, iblis_ambiyans,
};

constexpr std::array<std::string_view, 6> BUYU_SESLI_ASKERLER = {
    "olu_saman", "ruh_emici", "dehset_lordu", "elf_aurasi", "iblis_buyucusu", "kul_aticisi",
};

} // namespace

std::span<const EfektTarifi> efekt_tarifleri()
{
    return TARIFLER;
}

// The pointer refers into TARIFLER itself, never to a copy; efekt_sentezle relies on that to
// compute an index. An unknown name gives null.
const EfektTarifi* efekt_tarifi_bul(std::string_view ad)
{
    for (const EfektTarifi& tarif : TARIFLER)
        if (tarif.ad == ad)
            return &tarif;
    return nullptr;
}

int efekt_ornek_sayisi(double sure)
{
    const double n = static_cast<double>(EFEKT_ORNEKLEME_HIZI) * sure;
    // The fraction of a sample is cut off; a zero, negative or NaN duration gives 0.
    return n > 0.0 ? static_cast<int>(n) : 0;
}

// The length comes from sure, not from the recipe's own duration. An unknown name logs an error
// and returns a buffer with no samples but a valid rate, without drawing from gurultu.
motor::PcmBuffer efekt_sentezle(std::string_view efekt_turu, double sure, motor::Rng& gurultu)
{
    motor::PcmBuffer tampon;
    tampon.sample_rate = EFEKT_ORNEKLEME_HIZI;
    const EfektTarifi* tarif = efekt_tarifi_bul(efekt_turu);
    if (!tarif) {
        motor::console_error("Bilinmeyen ses efekti: " + std::string(efekt_turu));
        return tampon;
    }
    // The entry's offset in the table is the function's index: "menzilli" is the second entry, so
    // it gives 1.
    const OrnekFonksiyonu ornek = FONKSIYONLAR[static_cast<std::size_t>(tarif - TARIFLER.data())];
    const int n = efekt_ornek_sayisi(sure);
    // Dividing by n - 1 puts the last sample exactly at p = 1, where the envelopes end. The lower
    // bound of 1 avoids dividing by zero for a single sample, which then has p = 0.
    const double bolen = static_cast<double>(std::max(1, n - 1));
    tampon.samples.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(EFEKT_ORNEKLEME_HIZI);
        const double p = static_cast<double>(i) / bolen;
        // One value is drawn per sample even for a recipe that ignores it, so the generator
        // advances by the same number of draws for any effect of that length.
        const double gurultu_degeri = gurultu.randf_range(-1.0, 1.0);
        // The clamp keeps the cast below within -32767 to 32767. For "yakin" at the first sample
        // the tone is 0, so noise 1 gives 0.45 * 0.72 = 0.324, stored as 10616.
        const double deger = std::clamp(ornek(t, p, gurultu_degeri) * 0.72, -1.0, 1.0);
        // The cast drops the fraction towards zero, as the recipe asks.
        tampon.samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(deger * 32767.0);
    }
    return tampon;
}

// The magic list is checked before the range, so "elf_aurasi" gets "buyu" at any menzil. Other
// types get "menzilli" from range 2 upwards and "yakin" below that, including zero or negative
// values.
SaldiriEfekti saldiri_efekti_sec(std::string_view asker_turu, int menzil)
{
    if (std::find(BUYU_SESLI_ASKERLER.begin(), BUYU_SESLI_ASKERLER.end(), asker_turu) !=
        BUYU_SESLI_ASKERLER.end())
        return {"buyu", -1.0, 90};
    if (menzil >= 2)
        return {"menzilli", -1.0, 65};
    return {"yakin", 0.0, 65};
}

} // namespace oyun
