// A small software painter for stand-in pictures: antialiased polygons, strokes, discs and pictures drawn
// through an affine transform into an RGBA picture.
#pragma once

#include "motor/image.hpp"
#include "motor/math.hpp"

#include <functional>
#include <span>
#include <vector>

namespace oyun::cizim {

// x' = a x + c y + e, y' = b x + d y + f.
struct Donusum
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    motor::Vec2 uygula(motor::Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This transform applied after `ic`.
    Donusum operator*(const Donusum& ic) const;
    static Donusum kaydir(motor::Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Donusum olcekle(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise on screen (y points down) by `radyan` about `merkez`.
    static Donusum dondur(double radyan, motor::Vec2 merkez);
    Donusum ters() const;
};

// Applied to every colour painted, so one figure can be drawn plain, greyed or faded.
using RenkSuzgeci = std::function<motor::Color(motor::Color)>;

class Tuval
{
public:
    Tuval(int genislik, int yukseklik);

    int genislik() const { return w_; }
    int yukseklik() const { return h_; }

    // Every point goes through the transform; every colour through the filter.
    void set_donusum(const Donusum& d) { donusum_ = d; }
    const Donusum& donusum() const { return donusum_; }
    void set_suzgec(RenkSuzgeci s) { suzgec_ = std::move(s); }

    // A filled polygon (non-zero winding), in one colour or coloured per pixel (the function takes the
    // point in the polygon's own coordinates, before the transform).
    void cokgen(std::span<const motor::Vec2> noktalar, motor::Color renk);
    void cokgen(std::span<const motor::Vec2> noktalar, const std::function<motor::Color(motor::Vec2)>& renk);
    // Straight segments `kalinlik` wide with round joins (closed adds the last-to-first segment).
    void kontur(std::span<const motor::Vec2> noktalar, double kalinlik, motor::Color renk,
                bool kapali = true);
    void daire(motor::Vec2 merkez, double yaricap, motor::Color renk);
    void elips(motor::Vec2 merkez, motor::Vec2 yaricap, motor::Color renk);
    // A picture with its top-left corner at `konum`, `boyut` large, sampled bilinearly.
    void resim(const motor::Image& kaynak, motor::Vec2 konum, motor::Vec2 boyut, double opaklik = 1.0);
    // A whole-canvas vertical gradient under everything drawn so far.
    void dikey_gecis(motor::Color ust, motor::Color alt);

    // Straight-alpha RGBA8, at the canvas size or stretched (nearest pixel) to another size.
    motor::Image bitir() const;
    motor::Image bitir(int genislik, int yukseklik) const;

private:
    void kapla(int x, int y, float kapsama, motor::Color renk);

    int w_;
    int h_;
    std::vector<float> px_; // premultiplied RGBA
    Donusum donusum_;
    RenkSuzgeci suzgec_;
};

// ---- Point lists ----
std::vector<motor::Vec2> dikdortgen(double x0, double y0, double x1, double y1);
std::vector<motor::Vec2> yuvarlak_dikdortgen(double x0, double y0, double x1, double y1, double yaricap);
std::vector<motor::Vec2> elips_noktalari(motor::Vec2 merkez, motor::Vec2 yaricap, int parca = 48);
// A ring segment between two radii from `bas` to `son` radians.
std::vector<motor::Vec2> yay_bandi(motor::Vec2 merkez, double ic, double dis, double bas, double son,
                                   int parca = 24);

// ---- Colours ----
motor::Color karistir(motor::Color a, motor::Color b, double t);
motor::Color acik(motor::Color c, double t);   // towards white
motor::Color koyu(motor::Color c, double t);   // towards black
motor::Color saydam(motor::Color c, double a); // with alpha a

// ---- Stand-in building pieces ----
// A filled shape with a darker outline.
void dolgu(Tuval& t, const std::vector<motor::Vec2>& p, motor::Color renk, double cizgi = 3.0);
// Battlements along the top of a wall from x0 to x1 at height y.
void mazgallar(Tuval& t, double x0, double x1, double y, double dis, motor::Color renk);

} // namespace oyun::cizim
