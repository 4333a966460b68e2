// Effect synthesis against the recipes, sample by sample, and the choice of a unit's attack sound.
#include "motor/console.hpp"
#include "motor/rng.hpp"
#include "ses/efekt_sentezi.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace oyun {
namespace {

constexpr double pi = std::numbers::pi;

// The recipes written out again, straight from the effect table: signal times envelope at time t, progress
// p and noise n.
struct Beklenen
{
    const char* ad;
    double sure;
    // The length is written out as a number instead of being computed, so a change in rounding
    // shows up. It is the duration times 22050 with the fraction dropped: 0.55 s gives 12127.5 and
    // so 12127 samples.
    int ornek_sayisi;
    // Gives the value before the common gain of 0.72 and the clamp, which the test applies itself.
    // Progress p runs from 0 to 1 with both ends included, and n lies between -1 and 1.
    std::function<double(double t, double p, double n)> s_e;
};

// A straight line from a at p = 0 to b at p = 1, without clamping: ara(780, 105, 0.5) is 442.5.
double ara(double a, double b, double p)
{
    return a + (b - a) * p;
}

const std::vector<Beklenen>& beklenenler()
{
    // Built on the first call and kept, so the returned reference stays valid. The order of the
    // rows matters, because the test pairs them with efekt_tarifleri() by index.
    static const std::vector<Beklenen> liste = {
        {"yakin", 0.18, 3969,
         [](double t, double p, double n) {
             // The sweep multiplies the current f by the whole elapsed t instead of adding up
             // phase from sample to sample. An accumulated phase would yield different samples,
             // and the same holds for the other sweeps below.
             const double f = ara(780, 105, p);
             return (0.55 * std::sin(2 * pi * f * t) + 0.45 * n) * (1 - p) * (1 - p);
         }},
        {"menzilli", 0.24, 5292,
         [](double t, double p, double n) {
             const double f = ara(1450, 310, p);
             // The cubed fade drops faster than the square used for "yakin": halfway through,
             // 0.125 of the level is left instead of 0.25.
             return (0.42 * std::sin(2 * pi * f * t) + 0.22 * n) * (1 - p) * (1 - p) * (1 - p);
         }},
        {"buyu", 0.42, 9261,
         [](double t, double p, double n) {
             const double f = ara(190, 920, p);
             return (0.52 * std::sin(2 * pi * f * t) + 0.24 * std::sin(2 * pi * f * 1.51 * t) + 0.12 * n) *
                    (1 - p) * (1 - p);
         }},
        {"darbe", 0.16, 3528,
         [](double t, double p, double n) {
             return (0.62 * std::sin(2 * pi * 92 * t) + 0.58 * n) * std::pow(1 - p, 4);
         }},
        {"olum", 0.55, 12127,
         [](double t, double p, double n) {
             const double f = ara(210, 48, p);
             // The min term is a short attack that starts at 0 and reaches full level at p = 1/12,
             // about 0.046 s in; the linear fade runs alongside it.
             return (0.6 * std::sin(2 * pi * f * t) + 0.28 * n) * (1 - p) * std::min(1.0, 12 * p);
         }},
        {"nara", 0.72, 15876,
         [](double t, double p, double n) {
             const double f = ara(115, 68, p);
             // The half sine makes the sound swell and fade: it is 0 at the start, peaks at 0.9 in
             // the middle and returns to about 0 at the end.
             return (0.64 * std::sin(2 * pi * f * t) + 0.25 * std::sin(2 * pi * f * 2.03 * t) + 0.2 * n) *
                    0.9 * std::sin(pi * p);
         }},
        {"bina", 0.34, 7497,
         [](double t, double p, double n) {
             return (0.65 * std::sin(2 * pi * 58 * t) + 0.62 * n) * std::pow(1 - p, 2.5);
         }},
        {"ork_ambiyans", 1.15, 25357,
         [](double t, double p, double n) {
             // The pitch wavers between 59 and 85 instead of sweeping. The 8 is in radians per
             // second, so one swing takes about 0.79 s.
             const double f = 72 + 13 * std::sin(8 * t);
             return (0.66 * std::sin(2 * pi * f * t) + 0.22 * std::sin(2 * pi * f * 0.51 * t) + 0.12 * n) *
                    0.75 * std::sin(pi * p);
         }},
        {"nekro_ambiyans", 1.45, 31972,
         [](double t, double p, double n) {
             const double f = ara(310, 95, p);
             return (0.32 * std::sin(2 * pi * f * t) + 0.24 * std::sin(2 * pi * f * 1.61 * t) + 0.18 * n) *
                    0.62 * std::sin(pi * p);
         }},
        {"elf_ambiyans", 1.65, 36382,
         [](double t, double p, double) {
             // This recipe has no noise term, hence the unnamed parameter. The synthesis must
             // still take one draw per sample, because the generator state is compared for this
             // effect too.
             const double f = 620 + 85 * std::sin(3.2 * t);
             return (0.34 * std::sin(2 * pi * f * t) + 0.16 * std::sin(2 * pi * f * 1.5 * t)) * 0.55 *
                    std::sin(pi * p);
         }},
        {"iblis_ambiyans", 1.3, 28665,
         [](double t, double p, double n) {
             const double f = ara(62, 38, p);
             return (0.72 * std::sin(2 * pi * f * t) + 0.18 * std::sin(2 * pi * f * 2.07 * t) + 0.16 * n) *
                    0.78 * std::sin(pi * p);
         }},
    };
    return liste;
}

TEST(EfektSentezi, EveryEffectFollowsItsRecipeSampleBySample)
{
    // A fatal check, since the loop indexes both tables with the same k and would run past the
    // shorter one.
    ASSERT_EQ(efekt_tarifleri().size(), beklenenler().size());
    std::size_t toplam = 0;
    for (std::size_t k = 0; k < beklenenler().size(); ++k) {
        const Beklenen& b = beklenenler()[k];
        SCOPED_TRACE(b.ad);
        // Made in the table's order, under the table's names and lengths.
        EXPECT_EQ(efekt_tarifleri()[k].ad, b.ad);
        EXPECT_DOUBLE_EQ(efekt_tarifleri()[k].sure, b.sure);

        motor::Rng kaynak(1234 + k);
        // Copied before the synthesis, so that it can replay the very draws the effect is about to
        // use.
        motor::Rng kopya = kaynak;
        const motor::PcmBuffer tampon = efekt_sentezle(b.ad, b.sure, kaynak);
        EXPECT_EQ(tampon.sample_rate, 22050);
        // Fatal as well: the sample positions below are derived from ornek_sayisi and index both
        // the buffer and the noise.
        ASSERT_EQ(tampon.samples.size(), static_cast<std::size_t>(b.ornek_sayisi));
        toplam += tampon.samples.size();

        // One fresh noise draw per sample, in order, and nothing else taken from the source.
        std::vector<double> gurultu(tampon.samples.size());
        for (double& n : gurultu)
            n = kopya.randf_range(-1.0, 1.0);
        EXPECT_EQ(kaynak.get_state(), kopya.get_state());

        const int n_ornek = b.ornek_sayisi;
        bool sessiz_degil = false;
        // The points cover the attack, the body and the last two samples. The shortest effect has
        // 3528 samples, so each index is in range.
        for (int i : {0, 1, 2, 37, n_ornek / 7, n_ornek / 3, n_ornek / 2, 2 * n_ornek / 3, n_ornek - 2,
                      n_ornek - 1}) {
            const double t = i / 22050.0;
            // Dividing by n_ornek - 1 makes p exactly 1 on the last sample, where a fading
            // envelope has to reach 0. Dividing by n_ornek would shift the whole curve slightly.
            const double p = static_cast<double>(i) / (n_ornek - 1);
            const double deger =
                std::clamp(b.s_e(t, p, gurultu[static_cast<std::size_t>(i)]) * 0.72, -1.0, 1.0);
            // Truncation goes towards zero on both sides: 0.5 becomes 16383 and -0.5 becomes
            // -16383.
            const int beklenen = static_cast<int>(std::trunc(deger * 32767));
            // The recipe does not fix the order of its multiplications: allow the last unit of rounding.
            EXPECT_NEAR(tampon.samples[static_cast<std::size_t>(i)], beklenen, 1) << "örnek " << i;
            // Guards against an empty success: if each expected value were near 0, a silent buffer
            // would pass within the tolerance of 1. At least one point must exceed 100.
            sessiz_degil = sessiz_degil || std::abs(beklenen) > 100;
        }
        EXPECT_TRUE(sessiz_degil);
    }
    // About 180 thousand samples in all.
    EXPECT_EQ(toplam, 179926u);
}

TEST(EfektSentezi, SameSourceStateSameBufferAndUnknownNamesGiveNothing)
{
    motor::Rng a(99);
    motor::Rng b(99);
    EXPECT_EQ(efekt_sentezle("darbe", 0.16, a).samples, efekt_sentezle("darbe", 0.16, b).samples);
    // The length is the argument's, not the table's; it is truncated.
    EXPECT_EQ(efekt_sentezle("darbe", 0.01, a).samples.size(), 220u);
    // A zero duration leads to an empty buffer and not to a single sample, for which n - 1 would
    // be a zero divisor in the progress.
    EXPECT_TRUE(efekt_sentezle("darbe", 0.0, a).empty());

    // The capture has to exist before the call whose message it should catch.
    motor::ConsoleCapture konsol;
    // Taken after the earlier effects have used the generator, so the comparison shows that an
    // unknown name costs no draw.
    const motor::Rng::State once = a.get_state();
    EXPECT_TRUE(efekt_sentezle("gok_gurultusu", 0.5, a).empty());
    EXPECT_EQ(a.get_state(), once);
    EXPECT_TRUE(konsol.contains("Bilinmeyen ses efekti: gok_gurultusu"));
}

TEST(SaldiriEfekti, MagicListFirstThenRangeDecides)
{
    struct Durum
    {
        const char* tur;
        int menzil;
        const char* efekt;
        double ses_db;
        int aralik;
    };
    // The range rows pin the boundary: 1 is still close combat and 2 already counts as ranged.
    // "kul_aticisi" appears with 1 and 5 to show that a magic type keeps its sound and its longer
    // interval of 90 at either range.
    const Durum durumlar[] = {
        {"ork_milisi", 1, "yakin", 0.0, 65},
        {"osmanli_okcusu", 7, "menzilli", -1.0, 65},
        {"ork_mizrakcisi", 2, "menzilli", -1.0, 65},
        {"kul_aticisi", 1, "buyu", -1.0, 90},
        {"kul_aticisi", 5, "buyu", -1.0, 90},
        {"olu_saman", 3, "buyu", -1.0, 90},
        {"ruh_emici", 1, "buyu", -1.0, 90},
        {"dehset_lordu", 1, "buyu", -1.0, 90},
        {"elf_aurasi", 2, "buyu", -1.0, 90},
        {"iblis_buyucusu", 4, "buyu", -1.0, 90},
        {"", 0, "yakin", 0.0, 65},
    };
    for (const Durum& d : durumlar) {
        const SaldiriEfekti e = saldiri_efekti_sec(d.tur, d.menzil);
        EXPECT_EQ(e.efekt, d.efekt) << d.tur << " " << d.menzil;
        EXPECT_EQ(e.ses_db, d.ses_db) << d.tur;
        EXPECT_EQ(e.asgari_aralik_ms, d.aralik) << d.tur;
    }
}

} // namespace
} // namespace oyun
