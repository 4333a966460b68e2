// The map's placeholder pictures drawn by code: a stone keep, the boss fortress and the race decor atlas.
#include "gorsel/harita_yer_tutucusu.hpp"

#include "gorsel/cizim_tuvali.hpp"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace oyun {

namespace {

using cizim::Donusum;
using cizim::dolgu;
using cizim::mazgallar;
using cizim::Tuval;
using motor::Color;
using motor::Vec2;

constexpr double PI = std::numbers::pi;
// Side of one atlas square in pixels. The atlas is two squares each way, 1254 x 1254, and the
// decor painters size nearly everything as a fraction of this side, so a change rescales them
// together.
constexpr int DEKOR_KARESI = 627;

// One row per enum value: the row gives both the resource path and the canvas size used for
// drawing. A value without a row here makes harita_yer_tutucusu_ciz return an empty picture.
constexpr std::array<HaritaYerTutucusuDosyasi, 3> DOSYALAR = {{
    {HaritaYerTutucusu::NormalKale, "HARITA VARLIKLARI/KALELER/normal_kale.png", 192, 148},
    {HaritaYerTutucusu::BossHisari, "HARITA VARLIKLARI/KALELER/boss_hisari.png", 228, 162},
    {HaritaYerTutucusu::IrkDekorAtlasi, "HARITA VARLIKLARI/DEKOR/irk_dekor_atlasi.png", 2 * DEKOR_KARESI,
     2 * DEKOR_KARESI},
}};

// Outline of a round-topped doorway standing on `taban`, `gen` wide and `boy` high, crown
// included. `boy` should be at least gen / 2, since the half circle alone takes that much height.
// The closing edge along the floor is left to the polygon fill.
std::vector<Vec2> kemer(double cx, double taban, double gen, double boy)
{
    std::vector<Vec2> p = {{cx - gen / 2, taban}};
    for (int i = 0; i <= 16; ++i) {
        // The angle runs from PI to 2 PI, where the sine is negative; with y pointing down that
        // lifts the points, so the arc goes left, over the top, then right. For the keep's door
        // (taban 139.12, gen 30.72, boy 44.4) the arc's centre is at y 110.08 and its crown, at i
        // = 8, at 94.72, which is taban - boy.
        const double a = PI + PI * i / 16;
        p.push_back({cx + std::cos(a) * gen / 2, taban - boy + gen / 2 + std::sin(a) * gen / 2});
    }
    p.push_back({cx + gen / 2, taban});
    return p;
}

// Painted back to front, since later shapes cover earlier ones: ground shadow, wall, side towers,
// central keep, door, then the flag. Sizes are mostly fractions of W and H, but battlement
// heights, slits and outlines are in pixels and do not grow with the canvas.
void normal_kale(Tuval& t, double W, double H)
{
    const Color tas{0.70f, 0.68f, 0.63f}, koyu_tas{0.52f, 0.50f, 0.46f}, kapi{0.30f, 0.20f, 0.12f};
    t.elips({W * 0.5, H * 0.95}, {W * 0.44, H * 0.05}, Color(0.0f, 0.0f, 0.0f, 0.35f));
    dolgu(t, cizim::dikdortgen(W * 0.20, H * 0.42, W * 0.80, H * 0.94), koyu_tas);
    mazgallar(t, W * 0.20, W * 0.80, H * 0.42, 11, koyu_tas);
    // Each tower reaches 0.11 W either side of its centre, so the left one covers 0.06 to 0.28 and
    // hides the wall's end at 0.20.
    for (double cx : {W * 0.17, W * 0.83}) {
        dolgu(t, cizim::dikdortgen(cx - W * 0.11, H * 0.26, cx + W * 0.11, H * 0.94), tas);
        mazgallar(t, cx - W * 0.12, cx + W * 0.12, H * 0.26, 9, tas);
        // A slit 8 pixels wide with a corner radius of 4, so its ends are full half circles.
        t.cokgen(cizim::yuvarlak_dikdortgen(cx - 4, H * 0.40, cx + 4, H * 0.54, 4), Color(0.10f, 0.08f, 0.07f));
    }
    dolgu(t, cizim::dikdortgen(W * 0.38, H * 0.14, W * 0.62, H * 0.94), tas);
    mazgallar(t, W * 0.37, W * 0.63, H * 0.14, 9, tas);
    dolgu(t, kemer(W * 0.5, H * 0.94, W * 0.16, H * 0.30), kapi, 2.5);
    // A white pennant: the map's disk under the picture tells the owner.
    t.cokgen(cizim::dikdortgen(W * 0.495, H * 0.0, W * 0.51, H * 0.16), Color(0.25f, 0.2f, 0.16f));
    // The pennant's straight side lies on the pole's right edge at 0.51 W; move both together.
    dolgu(t, std::vector<Vec2>{{W * 0.51, H * 0.01}, {W * 0.66, H * 0.05}, {W * 0.51, H * 0.10}},
          Color(0.95f, 0.93f, 0.86f), 1.5);
}

// Same back-to-front scheme as the keep: shadow, sloping body, three towers, wall spikes, then the
// gate with its glow on top.
void boss_hisari(Tuval& t, double W, double H)
{
    const Color govde{0.16f, 0.13f, 0.17f}, kenar{0.26f, 0.22f, 0.28f}, isik{1.0f, 0.35f, 0.12f};
    t.elips({W * 0.5, H * 0.94}, {W * 0.46, H * 0.06}, Color(0.0f, 0.0f, 0.0f, 0.4f));
    dolgu(t, std::vector<Vec2>{{W * 0.08, H * 0.94}, {W * 0.14, H * 0.40}, {W * 0.86, H * 0.40}, {W * 0.92, H * 0.94}},
          govde);
    // Spiked towers.
    for (double cx : {W * 0.16, W * 0.5, W * 0.84}) {
        // The exact comparison of doubles holds because the list above computes the middle value
        // with the same expression, W * 0.5. Write both the same way, or the middle tower drops to
        // the height of the side ones.
        const double ust = cx == W * 0.5 ? H * 0.16 : H * 0.28;
        dolgu(t, cizim::dikdortgen(cx - W * 0.09, ust, cx + W * 0.09, H * 0.94), kenar);
        // The roof's base sits 2 pixels below the tower top so no gap shows. The middle tip lands
        // at 0.16 H - 0.16 H = 0, right at the canvas edge, so a taller roof or tower there would
        // be cut off.
        dolgu(t, std::vector<Vec2>{{cx - W * 0.11, ust + 2}, {cx, ust - H * 0.16}, {cx + W * 0.11, ust + 2}}, govde, 2.0);
        t.cokgen(cizim::yuvarlak_dikdortgen(cx - 5, ust + H * 0.10, cx + 5, ust + H * 0.22, 5), isik);
    }
    for (int i = 0; i < 6; ++i) {
        // Centres run 0.22, 0.33 and so on to 0.77 of W. Only those at 0.33 and 0.66 stand clear
        // of the towers; the others are drawn in front of them. The bases at 0.42 H sink slightly
        // below the body's top at 0.40 H.
        const double x = W * (0.22 + 0.11 * i);
        dolgu(t, std::vector<Vec2>{{x - 6, H * 0.42}, {x, H * 0.30}, {x + 6, H * 0.42}}, kenar, 1.5);
    }
    dolgu(t, kemer(W * 0.5, H * 0.94, W * 0.20, H * 0.34), Color(0.05f, 0.02f, 0.03f), 2.5);
    t.elips({W * 0.5, H * 0.80}, {W * 0.05, H * 0.05}, cizim::saydam(isik, 0.8));
}

// ---- The decor atlas, one square per race corner ----

void agac(Tuval& t, double x, double taban, double boy, Color yaprak)
{
    t.cokgen(cizim::dikdortgen(x - boy * 0.05, taban - boy * 0.45, x + boy * 0.05, taban), Color(0.35f, 0.26f, 0.16f));
    // Three tiers from the bottom up, each 0.32 of `boy` high but only 0.2 above the last, so each
    // overlaps the one beneath. The top tier starts at 0.8 and ends at 1.12, so a tree stands 12
    // percent taller than `boy`.
    for (int k = 0; k < 3; ++k) {
        const double y = taban - boy * (0.40 + 0.2 * k);
        const double g = boy * (0.42 - 0.1 * k);
        dolgu(t, std::vector<Vec2>{{x - g, y}, {x, y - boy * 0.32}, {x + g, y}}, cizim::acik(yaprak, 0.08 * k), 3.0);
    }
}

void elf_dekoru(Tuval& t)
{
    const double S = DEKOR_KARESI;
    const Color yaprak{0.30f, 0.60f, 0.26f}, tas{0.86f, 0.90f, 0.82f};
    t.elips({S * 0.5, S * 0.86}, {S * 0.46, S * 0.08}, Color(0.22f, 0.36f, 0.16f, 0.55f));
    // Heights alternate between 0.42 S and 0.48 S and the sine shifts the feet slightly, giving an
    // uneven row that is still the same on each run. The third tree stands at 0.5 S, where the
    // tower painted next covers its middle.
    for (int i = 0; i < 5; ++i)
        agac(t, S * (0.10 + 0.2 * i), S * (0.84 + 0.03 * std::sin(i * 2.1)), S * (0.42 + 0.06 * (i % 2)), yaprak);
    // A slender white tower among the trees.
    dolgu(t, cizim::dikdortgen(S * 0.44, S * 0.30, S * 0.56, S * 0.86), tas);
    dolgu(t, std::vector<Vec2>{{S * 0.40, S * 0.31}, {S * 0.5, S * 0.06}, {S * 0.60, S * 0.31}}, Color(0.14f, 0.56f, 0.50f));
    t.cokgen(cizim::yuvarlak_dikdortgen(S * 0.48, S * 0.40, S * 0.52, S * 0.50, 8), Color(0.95f, 0.9f, 0.45f));
    for (int i = 0; i < 9; ++i)
        t.daire({S * (0.08 + 0.1 * i), S * (0.90 - 0.03 * (i % 3))}, 8, Color(0.98f, 0.95f, 0.55f, 0.8f));
}

void nekromans_dekoru(Tuval& t)
{
    const double S = DEKOR_KARESI;
    const Color tas{0.42f, 0.38f, 0.48f}, sis{0.55f, 0.35f, 0.75f, 0.35f};
    t.elips({S * 0.5, S * 0.86}, {S * 0.47, S * 0.08}, Color(0.18f, 0.12f, 0.24f, 0.6f));
    // A crypt with a pointed door.
    dolgu(t, cizim::dikdortgen(S * 0.36, S * 0.44, S * 0.64, S * 0.86), tas);
    dolgu(t, std::vector<Vec2>{{S * 0.32, S * 0.45}, {S * 0.5, S * 0.22}, {S * 0.68, S * 0.45}}, cizim::koyu(tas, 0.3));
    dolgu(t, kemer(S * 0.5, S * 0.86, S * 0.12, S * 0.24), Color(0.08f, 0.05f, 0.12f), 3.0);
    // The cross's post runs down to 0.24 S, past the roof's tip at 0.22 S, so it looks planted in
    // the roof; it must be painted after the roof.
    t.cokgen(cizim::dikdortgen(S * 0.492, S * 0.10, S * 0.508, S * 0.24), cizim::koyu(tas, 0.4));
    t.cokgen(cizim::dikdortgen(S * 0.46, S * 0.14, S * 0.54, S * 0.16), cizim::koyu(tas, 0.4));
    // Gravestones either side.
    for (double x : {0.10, 0.20, 0.76, 0.88}) {
        const double cx = S * x, taban = S * 0.86;
        dolgu(t, cizim::yuvarlak_dikdortgen(cx - S * 0.035, taban - S * 0.14, cx + S * 0.035, taban, S * 0.03), tas, 2.5);
    }
    // Mist goes over the crypt and the stones, so it comes after them. The strips are 0.24 S wide
    // and 0.18 S apart, so neighbours overlap and form one band.
    for (int i = 0; i < 5; ++i)
        t.elips({S * (0.15 + 0.18 * i), S * 0.80}, {S * 0.12, S * 0.035}, sis);
    for (double x : {0.28, 0.72})
        t.daire({S * x, S * 0.30}, 10, Color(0.6f, 1.0f, 0.7f, 0.85f));
}

void iblis_dekoru(Tuval& t)
{
    const double S = DEKOR_KARESI;
    const Color kaya{0.24f, 0.09f, 0.07f}, lav{1.0f, 0.45f, 0.1f};
    t.elips({S * 0.5, S * 0.86}, {S * 0.47, S * 0.08}, Color(0.30f, 0.06f, 0.03f, 0.6f));
    // Jagged rocks and a burning gate.
    for (int i = 0; i < 6; ++i) {
        // (i * 7) % 3 cycles through 0, 1, 2, which gives rock heights of 0.22, 0.34 and 0.46 S in
        // turn.
        const double x = S * (0.08 + 0.17 * i), boy = S * (0.22 + 0.12 * ((i * 7) % 3));
        dolgu(t, std::vector<Vec2>{{x - S * 0.07, S * 0.87}, {x - S * 0.01, S * 0.87 - boy}, {x + S * 0.07, S * 0.87}}, kaya);
    }
    dolgu(t, std::vector<Vec2>{{S * 0.38, S * 0.87}, {S * 0.40, S * 0.40}, {S * 0.5, S * 0.28}, {S * 0.60, S * 0.40}, {S * 0.62, S * 0.87}},
          cizim::koyu(kaya, 0.2));
    dolgu(t, kemer(S * 0.5, S * 0.87, S * 0.12, S * 0.30), lav, 2.0);
    for (int i = 0; i < 7; ++i) {
        const double x = S * (0.1 + 0.13 * i);
        t.cokgen(std::vector<Vec2>{{x - 10, S * 0.90}, {x, S * 0.90 - 34 - 8 * (i % 3)}, {x + 10, S * 0.90}},
                 cizim::saydam(lav, 0.85));
    }
    // The false leaves the line open; closed, it would gain a straight segment back from the right
    // end to the left one.
    t.kontur(std::vector<Vec2>{{S * 0.05, S * 0.93}, {S * 0.3, S * 0.90}, {S * 0.55, S * 0.94}, {S * 0.95, S * 0.91}}, 5.0,
             cizim::saydam(lav, 0.9), false);
}

void ork_dekoru(Tuval& t)
{
    const double S = DEKOR_KARESI;
    const Color deri{0.55f, 0.38f, 0.20f}, ahsap{0.40f, 0.26f, 0.13f};
    t.elips({S * 0.5, S * 0.86}, {S * 0.47, S * 0.08}, Color(0.32f, 0.22f, 0.10f, 0.6f));
    // Tents.
    for (double x : {0.16, 0.80}) {
        const double cx = S * x;
        dolgu(t, std::vector<Vec2>{{cx - S * 0.14, S * 0.86}, {cx, S * 0.50}, {cx + S * 0.14, S * 0.86}}, deri);
        t.cokgen(std::vector<Vec2>{{cx - S * 0.03, S * 0.86}, {cx, S * 0.70}, {cx + S * 0.03, S * 0.86}}, Color(0.15f, 0.09f, 0.04f));
        // The pole spans 0.44 S to 0.52 S, crossing the tent's tip at 0.50 S, so it seems to stick
        // out of the top.
        t.cokgen(cizim::dikdortgen(cx - 3, S * 0.44, cx + 3, S * 0.52), ahsap);
    }
    // A totem with a skull and a bonfire.
    dolgu(t, cizim::dikdortgen(S * 0.47, S * 0.26, S * 0.53, S * 0.86), ahsap);
    // The disc reaches down to 0.29 S and so covers the top of the post at 0.26 S. The two eyes
    // sit 0.015 S either side of its centre and have to follow it.
    t.daire({S * 0.5, S * 0.24}, S * 0.05, Color(0.92f, 0.88f, 0.78f));
    t.daire({S * 0.485, S * 0.235}, S * 0.012, Color(0.1f, 0.08f, 0.06f));
    t.daire({S * 0.515, S * 0.235}, S * 0.012, Color(0.1f, 0.08f, 0.06f));
    dolgu(t, std::vector<Vec2>{{S * 0.40, S * 0.36}, {S * 0.60, S * 0.36}, {S * 0.56, S * 0.42}, {S * 0.44, S * 0.42}}, deri, 2.0);
    for (int i = 0; i < 3; ++i)
        t.cokgen(cizim::dikdortgen(S * (0.30 + 0.02 * i), S * 0.84, S * (0.40 - 0.02 * i), S * 0.87), ahsap);
    // The wider orange flame comes first, so the smaller yellow one on the same centre shows
    // inside it.
    t.cokgen(std::vector<Vec2>{{S * 0.31, S * 0.85}, {S * 0.35, S * 0.70}, {S * 0.39, S * 0.85}}, Color(1.0f, 0.55f, 0.1f, 0.9f));
    t.cokgen(std::vector<Vec2>{{S * 0.33, S * 0.85}, {S * 0.35, S * 0.76}, {S * 0.37, S * 0.85}}, Color(1.0f, 0.9f, 0.3f, 0.95f));
}

} // namespace

// The span views a static constant table, so it stays valid for the whole run and nothing is
// copied.
std::span<const HaritaYerTutucusuDosyasi> harita_yer_tutucusu_dosyalari()
{
    return DOSYALAR;
}

// Looks the picture up in DOSYALAR, opens a canvas of the size given there and hands it to the
// matching painter, so table and drawing cannot disagree on size.
motor::Image harita_yer_tutucusu_ciz(HaritaYerTutucusu resim)
{
    for (const HaritaYerTutucusuDosyasi& d : DOSYALAR) {
        if (d.resim != resim)
            continue;
        Tuval t(d.genislik, d.yukseklik);
        if (resim == HaritaYerTutucusu::NormalKale)
            normal_kale(t, d.genislik, d.yukseklik);
        else if (resim == HaritaYerTutucusu::BossHisari)
            boss_hisari(t, d.genislik, d.yukseklik);
        else {
            // Squares in reading order: elf, necromancer, demon, orc (the corners they stand for).
            constexpr std::array<void (*)(Tuval&), 4> KARELER = {elf_dekoru, nekromans_dekoru, iblis_dekoru, ork_dekoru};
            for (std::size_t i = 0; i < KARELER.size(); ++i) {
                // The column is i % 2 and the row i / 2, so i = 2 starts at (0, 627) and i = 3 at
                // (627, 627). set_donusum replaces the previous transform, so the shifts do not
                // add up and each painter can work in coordinates from its own square's corner.
                t.set_donusum(Donusum::kaydir({DEKOR_KARESI * static_cast<double>(i % 2),
                                               DEKOR_KARESI * static_cast<double>(i / 2)}));
                KARELER[i](t);
            }
        }
        return t.bitir();
    }
    // Reached when no row matches `resim`; the caller then gets a default-made Image.
    return {};
}

} // namespace oyun
