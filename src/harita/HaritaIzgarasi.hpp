// The world map's tile grid of 75 x 75 cells, built by rule, its terrain colours and the race colours.
#pragma once

#include "dunya/DenemeDunyasiVerisi.hpp"
#include "motor/math.hpp"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace oyun {

namespace harita {

inline constexpr int HARITA_KENARI = 75;
inline constexpr motor::Vec2 HARITA_BASLANGIC{50.0, 35.0};
inline constexpr double HUCRE_W = 20.0;
inline constexpr double HUCRE_H = 11.0;
inline constexpr int IRK_KOSESI = 15;

struct ZeminRengi
{
    char kod;
    motor::Color renk;
};

// The terrain codes and their colours; any other code is plain ground.
inline constexpr std::array<ZeminRengi, 8> ZEMIN_RENKLERI = {{
    {'.', {0.285f, 0.295f, 0.275f}},
    {'y', {0.075f, 0.255f, 0.325f}},
    {'s', {0.315f, 0.335f, 0.245f}},
    {'m', {0.255f, 0.205f, 0.3f}},
    {'d', {0.205f, 0.105f, 0.09f}},
    {'t', {0.315f, 0.25f, 0.15f}},
    {'x', {0.105f, 0.11f, 0.115f}},
    {'g', {0.335f, 0.335f, 0.32f}},
}};

struct IrkRengi
{
    std::string_view irk;
    motor::Color renk;
};

// Castle marker, panel strip and title colour by owner; also the owners the map accepts from the profile.
inline constexpr std::array<IrkRengi, 5> IRK_KALE_RENKLERI = {{
    {"elf", {1.0f, 1.0f, 0.0f}},
    {"nekromans", {0.439f, 0.188f, 0.627f}},
    {"iblis", {0.45f, 0.02f, 0.02f}},
    {"ork", {1.0f, 0.753f, 0.0f}},
    {"osmanli", {0.5f, 0.5f, 0.5f}},
}};

// The top-left cells of the four boss areas of 5 x 5 cells.
inline constexpr int BOSS_ALANI_KENARI = 5;
inline constexpr std::array<std::array<int, 2>, 4> BOSS_DIYARI_ALANLARI = {{{21, 21}, {49, 21}, {21, 49}, {49, 49}}};

// The resource paths of the map's pictures.
inline constexpr std::string_view NORMAL_KALE_RESMI = "HARITA VARLIKLARI/KALELER/normal_kale.png";
inline constexpr std::string_view BOSS_HISARI_RESMI = "HARITA VARLIKLARI/KALELER/boss_hisari.png";
inline constexpr std::string_view IRK_DEKOR_ATLASI = "HARITA VARLIKLARI/DEKOR/irk_dekor_atlasi.png";
// The atlas holds four squares of this side in two rows and two columns.
inline constexpr int DEKOR_KARESI = 627;

motor::Color zemin_rengi(char kod);
// The owner's colour; an owner outside the table is drawn in the `osmanli` grey.
motor::Color irk_kale_rengi(std::string_view irk);
bool bilinen_sahip_mi(std::string_view irk);

// Top-left corner of cell (x, y) in map units, and its centre.
constexpr motor::Vec2 hucre_pozisyonu(int x, int y)
{
    return {HARITA_BASLANGIC.x + HUCRE_W * x, HARITA_BASLANGIC.y + HUCRE_H * y};
}
constexpr motor::Vec2 hucre_merkezi(int x, int y)
{
    return hucre_pozisyonu(x, y) + motor::Vec2(HUCRE_W * 0.5, HUCRE_H * 0.5);
}
// The box of cells (x, y) to (x + w - 1, y + h - 1) in map units.
constexpr motor::Rect2 hucre_kutusu(int x, int y, int w, int h)
{
    return {hucre_pozisyonu(x, y), motor::Vec2(HUCRE_W * w, HUCRE_H * h)};
}

using HaritaSatirlari = std::array<std::string, HARITA_KENARI>;

// The grid built by laying the map's features in order over plain ground; the castle sites come from the
// castles that are not start castles.
HaritaSatirlari harita_satirlarini_olustur(std::span<const KaleSatiri> kaleler);

class HaritaIzgarasi
{
public:
    explicit HaritaIzgarasi(std::span<const KaleSatiri> kaleler);

    const HaritaSatirlari& satirlar() const { return satirlar_; }
    // The raw code of the cell; empty outside the grid.
    std::string_view kod(int x, int y) const;
    // The code the cell is drawn with: a road inside a race corner takes the corner's ground.
    char cizim_kodu(int x, int y) const;
    bool duvar_mi(int x, int y) const;

private:
    HaritaSatirlari satirlar_;
};

// The grid of the world's castle table, built once.
const HaritaIzgarasi& dunya_izgarasi();

} // namespace harita

} // namespace oyun
