// The world map's tile grid built feature by feature, and the colour look-ups.
#include "harita/HaritaIzgarasi.hpp"

namespace oyun::harita {

namespace {

// Paints the map as 75 strings of one-letter codes and answers questions about single cells.
// Features are laid down in a fixed order and each write replaces the code under it, so the order
// decides what shows where they cross. All painting ends in this bounds check, which drops cells
// outside the grid. The finished rows are then only read: by raw code, by the code to draw, or as
// a wall test.
void yaz(HaritaSatirlari& s, int x, int y, char kod)
{
    if (x >= 0 && y >= 0 && x < HARITA_KENARI && y < HARITA_KENARI)
        s[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = kod;
}

// Both ends are included: 0 to 14 paints 15 cells.
void dikdortgen(HaritaSatirlari& s, int x0, int y0, int x1, int y1, char kod)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            yaz(s, x, y, kod);
}

// The eight cells around (x, y).
void cevre(HaritaSatirlari& s, int x, int y, char kod)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                yaz(s, x + dx, y + dy, kod);
}

// The corner a cell lies in, as its ground code; 0 outside the corners.
char kose_zemini(int x, int y)
{
    // The corners take indices 0 to 14 and 60 to 74; the wall lines at 15 and 59 are already
    // outside them.
    const bool sol = x < IRK_KOSESI, ust = y < IRK_KOSESI;
    const bool sag = x >= HARITA_KENARI - IRK_KOSESI, alt = y >= HARITA_KENARI - IRK_KOSESI;
    if (sol && ust)
        return 's';
    if (sag && ust)
        return 'm';
    if (sol && alt)
        return 'd';
    if (sag && alt)
        return 't';
    return 0;
}

} // namespace

motor::Color zemin_rengi(char kod)
{
    for (const ZeminRengi& z : ZEMIN_RENKLERI)
        if (z.kod == kod)
            return z.renk;
    // Relies on plain ground staying the first row of the table.
    return ZEMIN_RENKLERI[0].renk;
}

motor::Color irk_kale_rengi(std::string_view irk)
{
    for (const IrkRengi& r : IRK_KALE_RENKLERI)
        if (r.irk == irk)
            return r.renk;
    // Relies on the grey fallback staying the last row of the table.
    return IRK_KALE_RENKLERI.back().renk;
}

// Unlike the colour look-up, this has no fallback, so an unknown owner can be told from a known
// one.
bool bilinen_sahip_mi(std::string_view irk)
{
    for (const IrkRengi& r : IRK_KALE_RENKLERI)
        if (r.irk == irk)
            return true;
    return false;
}

HaritaSatirlari harita_satirlarini_olustur(std::span<const KaleSatiri> kaleler)
{
    HaritaSatirlari s;
    // Every row gets its full length here, because yaz replaces characters in place and never
    // extends a row.
    s.fill(std::string(HARITA_KENARI, '.'));
    constexpr int K = HARITA_KENARI - 1;
    // 1. The race corners.
    dikdortgen(s, 0, 0, 14, 14, 's');
    dikdortgen(s, 60, 0, K, 14, 'm');
    dikdortgen(s, 0, 60, 14, K, 'd');
    dikdortgen(s, 60, 60, K, K, 't');
    // 2. Their walls, open at the gates.
    for (int sutun : {15, 59})
        for (auto [a, b] : {std::pair{0, 5}, {9, 14}, {60, 65}, {69, 74}})
            dikdortgen(s, sutun, a, sutun, b, 'x');
    // The gaps at 6 to 8 and 66 to 68 are the gates. These rows reach to 15 and from 59, closing
    // the corner cells that the columns above leave open.
    for (int satir : {15, 59})
        for (auto [a, b] : {std::pair{0, 5}, {9, 15}, {59, 65}, {69, 74}})
            dikdortgen(s, a, satir, b, satir, 'x');
    // 3. The gate roads.
    for (int sutun : {7, 67})
        dikdortgen(s, sutun, 8, sutun, 66, 'y');
    // 4. The corner road marks.
    for (auto [x, y] : {std::pair{6, 6}, {68, 6}, {6, 68}, {68, 68}, {11, 11}, {63, 11}, {11, 63}, {63, 63}})
        cevre(s, x, y, 'y');
    // cevre leaves its middle cell alone; of the eight marks, this one is filled.
    yaz(s, 68, 6, 'y');
    for (auto [x, y] : {std::pair{8, 11}, {9, 11}, {65, 11}, {66, 11}, {8, 63}, {9, 63}, {65, 63}, {66, 63}})
        yaz(s, x, y, 'y');
    // 5. The boss areas: a road round a rock.
    for (const auto& [bx, by] : BOSS_DIYARI_ALANLARI) {
        dikdortgen(s, bx, by, bx + BOSS_ALANI_KENARI - 1, by + BOSS_ALANI_KENARI - 1, 'y');
        // Painted after the road square, leaving a ring one cell wide: for the area at 21, road on
        // 21 to 25 and rock on 22 to 24.
        dikdortgen(s, bx + 1, by + 1, bx + BOSS_ALANI_KENARI - 2, by + BOSS_ALANI_KENARI - 2, 'x');
    }
    // 6. to 8. The inner roads, the cross road and its rings.
    for (int sutun : {23, 51})
        dikdortgen(s, sutun, 26, sutun, 48, 'y');
    // The cross road stops at 28 and resumes at 46, so the middle of the map stays free of it.
    dikdortgen(s, 0, 37, 28, 37, 'y');
    dikdortgen(s, 46, 37, K, 37, 'y');
    for (int satir : {36, 38})
        for (int sutun : {0, 1, 26, 27, 28, 46, 47, 48, 73, 74})
            yaz(s, sutun, satir, 'y');
    // 9. The castle sites, over any road.
    for (const KaleSatiri& k : kaleler)
        if (!k.baslangic)
            yaz(s, k.x, k.y, 'g');
    return s;
}

HaritaIzgarasi::HaritaIzgarasi(std::span<const KaleSatiri> kaleler) : satirlar_(harita_satirlarini_olustur(kaleler)) {}

// The view points into the grid's own row, so it must not outlive the grid.
std::string_view HaritaIzgarasi::kod(int x, int y) const
{
    if (x < 0 || y < 0 || x >= HARITA_KENARI || y >= HARITA_KENARI)
        return {};
    return std::string_view(satirlar_[static_cast<std::size_t>(y)]).substr(static_cast<std::size_t>(x), 1);
}

char HaritaIzgarasi::cizim_kodu(int x, int y) const
{
    const std::string_view k = kod(x, y);
    if (k.empty())
        return 0;
    // Only roads are swapped: (7, 10) is stored as 'y' but drawn as 's', while (7, 20) stays a
    // road. Walls and castle sites keep their code in the corners too.
    if (k[0] == 'y')
        if (char zemin = kose_zemini(x, y))
            return zemin;
    return k[0];
}

bool HaritaIzgarasi::duvar_mi(int x, int y) const
{
    // The rocks of the boss areas share this code and count as walls; a cell outside the grid has
    // an empty code and doesn't.
    return kod(x, y) == "x";
}

const HaritaIzgarasi& dunya_izgarasi()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const HaritaIzgarasi izgara(DenemeDunyasiVerisi::KALELER);
    return izgara;
}

} // namespace oyun::harita
