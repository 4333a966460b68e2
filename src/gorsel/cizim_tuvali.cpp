// The stand-in painter: scanline polygon coverage with vertical supersampling and exact horizontal spans.
#include "gorsel/cizim_tuvali.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace oyun::cizim {

namespace {

// Each sub-scanline adds at most one fifth to a pixel's coverage. A higher value smooths
// near-horizontal edges at a matching cost in time.
constexpr int ALT_SATIR = 5; // sub-scanlines per pixel row

float sinirla(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

// The product applies ic first and this transform second, so order matters. Moving by 5 times
// scaling by 2 takes x = 3 to 2 * 3 + 5 = 11, while the other order gives 16.
Donusum Donusum::operator*(const Donusum& ic) const
{
    return {a * ic.a + c * ic.b, b * ic.a + d * ic.b,     a * ic.c + c * ic.d,
            b * ic.c + d * ic.d, a * ic.e + c * ic.f + e, b * ic.e + d * ic.f + f};
}

// Read from right to left: the centre is moved to the origin, the turn is made, and the centre is
// moved back. Without the two moves the shape would swing around the canvas origin.
Donusum Donusum::dondur(double radyan, motor::Vec2 merkez)
{
    const double cs = std::cos(radyan);
    const double sn = std::sin(radyan);
    Donusum r{cs, sn, -sn, cs, 0, 0};
    return kaydir(merkez) * r * kaydir({-merkez.x, -merkez.y});
}

// Inverts the 2x2 part, then sends the offset through that inverse and negates it. Doubling and
// moving by 10 becomes halving and moving by -5, so 14 goes back to 2.
Donusum Donusum::ters() const
{
    const double det = a * d - b * c;
    // A transform that flattens the plane has no inverse, and dividing by its determinant would
    // give infinities. A default Donusum is returned instead, with no sign to the caller that this
    // happened.
    if (std::abs(det) < 1e-12)
        return {};
    const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
}

// Sizes below 1 are raised to 1, so later divisions by the width or height never meet zero. The
// pixel buffer is sized from w_ and h_, so both must be declared before it in the class. The cast
// comes first to keep the product out of int range.
Tuval::Tuval(int genislik, int yukseklik)
    : w_(std::max(1, genislik)), h_(std::max(1, yukseklik)), px_(static_cast<std::size_t>(w_) * h_ * 4, 0.0f)
{
}

// Blends one pixel over what is there. The buffer holds colour already multiplied by alpha, while
// renk comes in unmultiplied. White at half coverage on an empty pixel stores 0.5 in all four
// channels; a second such layer raises them to 0.75. Points off the canvas are ignored, so callers
// need not clip for memory's sake.
void Tuval::kapla(int x, int y, float kapsama, motor::Color renk)
{
    if (x < 0 || y < 0 || x >= w_ || y >= h_ || kapsama <= 0.0f)
        return;
    const float a = sinirla(renk.a) * std::min(kapsama, 1.0f);
    float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    const float kalan = 1.0f - a;
    p[0] = sinirla(renk.r) * a + p[0] * kalan;
    p[1] = sinirla(renk.g) * a + p[1] * kalan;
    p[2] = sinirla(renk.b) * a + p[2] * kalan;
    p[3] = a + p[3] * kalan;
}

void Tuval::cokgen(std::span<const motor::Vec2> noktalar, motor::Color renk)
{
    cokgen(noktalar, [renk](motor::Vec2) { return renk; });
}

// Fills by the nonzero winding rule. The points are in shape coordinates and go through the
// current transform; renk is also asked in shape coordinates, so a gradient moves and turns with
// its shape. The outline closes itself from the last point to the first.
void Tuval::cokgen(std::span<const motor::Vec2> noktalar,
                   const std::function<motor::Color(motor::Vec2)>& renk)
{
    if (noktalar.size() < 3)
        return;
    std::vector<motor::Vec2> p;
    p.reserve(noktalar.size());
    double ymin = 1e18, ymax = -1e18, xmin = 1e18, xmax = -1e18;
    for (motor::Vec2 n : noktalar) {
        motor::Vec2 t = donusum_.uygula(n);
        p.push_back(t);
        ymin = std::min(ymin, t.y);
        ymax = std::max(ymax, t.y);
        xmin = std::min(xmin, t.x);
        xmax = std::max(xmax, t.x);
    }
    // The bounds are cut to the canvas before any loop, so a shape wholly outside ends at the next
    // test and a huge one costs no more than the canvas area.
    const int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax)));
    const int x0 = std::max(0, static_cast<int>(std::floor(xmin)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(xmax)));
    if (y0 > y1 || x0 > x1)
        return;

    const Donusum ters = donusum_.ters();
    std::vector<float> satir(static_cast<std::size_t>(x1 - x0 + 2), 0.0f);
    // A place where an edge meets the sub-scanline, with +1 for an edge running towards larger y
    // and -1 for one running back.
    struct Kesisim
    {
        double x;
        int yon;
    };
    std::vector<Kesisim> kesisimler;
    for (int y = y0; y <= y1; ++y) {
        std::fill(satir.begin(), satir.end(), 0.0f);
        bool bos = true;
        for (int s = 0; s < ALT_SATIR; ++s) {
            // Samples sit in the middle of each fifth: row 10 is tested at 10.1, 10.3, 10.5, 10.7
            // and 10.9.
            const double sy = y + (s + 0.5) / ALT_SATIR;
            kesisimler.clear();
            for (std::size_t i = 0; i < p.size(); ++i) {
                motor::Vec2 a = p[i];
                motor::Vec2 b = p[(i + 1) % p.size()];
                // One end counts and the other does not, so a corner lying exactly on the sample
                // line is not counted twice where an edge passes through it. Horizontal edges
                // never match, which also keeps the division below from meeting zero.
                if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
                    const double t = (sy - a.y) / (b.y - a.y);
                    kesisimler.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
                }
            }
            if (kesisimler.empty())
                continue;
            // The winding sum is only meaningful when crossings are walked from left to right.
            std::sort(kesisimler.begin(), kesisimler.end(),
                      [](const Kesisim& a, const Kesisim& b) { return a.x < b.x; });
            int sarim = 0;
            for (std::size_t i = 0; i + 1 < kesisimler.size(); ++i) {
                sarim += kesisimler[i].yon;
                // Zero means the gap up to the next crossing is outside. Directions +1, +1, -1, -1
                // give sums 1, 2, 1, 0, so self-overlapping parts stay filled instead of turning
                // into holes.
                if (sarim == 0)
                    continue;
                // The right limit is x1 + 1 because pixel x1 covers the span up to there. Spans
                // wholly off one side collapse to zero width and are skipped next.
                const double xa = std::clamp(kesisimler[i].x, static_cast<double>(x0), x1 + 1.0);
                const double xb = std::clamp(kesisimler[i + 1].x, static_cast<double>(x0), x1 + 1.0);
                if (xb <= xa)
                    continue;
                bos = false;
                const int pa = static_cast<int>(std::floor(xa));
                // Last pixel the span touches. From 2.25 to 4.5 the pixels are 2, 3 and 4 with
                // overlaps 0.75, 1 and 0.5, which add 0.15, 0.2 and 0.1 to the row.
                const int pb = std::min(x1, static_cast<int>(std::ceil(xb)) - 1);
                for (int px = pa; px <= pb; ++px) {
                    const double ortusme = std::min(xb, px + 1.0) - std::max(xa, static_cast<double>(px));
                    if (ortusme > 0)
                        satir[px - x0] += static_cast<float>(ortusme / ALT_SATIR);
                }
            }
        }
        if (bos)
            continue;
        for (int x = x0; x <= x1; ++x) {
            const float k = satir[x - x0];
            if (k <= 0.0f)
                continue;
            // The colour is taken once per pixel, at its centre mapped back into shape
            // coordinates; only coverage is supersampled. The filter, if set, changes the colour
            // before blending.
            motor::Color c = renk(ters.uygula({x + 0.5, y + 0.5}));
            if (suzgec_)
                c = suzgec_(c);
            kapla(x, y, k, c);
        }
    }
}

// Draws each segment as its own rectangle and then rounds the joints with discs. The pieces
// overlap there and are blended one by one, so a translucent colour comes out denser at the
// corners.
void Tuval::kontur(std::span<const motor::Vec2> noktalar, double kalinlik, motor::Color renk, bool kapali)
{
    const std::size_t n = noktalar.size();
    if (n < 2)
        return;
    const double yari = kalinlik / 2.0;
    const std::size_t parca = kapali ? n : n - 1;
    for (std::size_t i = 0; i < parca; ++i) {
        motor::Vec2 a = noktalar[i];
        motor::Vec2 b = noktalar[(i + 1) % n];
        motor::Vec2 fark = b - a;
        const double uz = fark.length();
        // Repeated points have no direction, and dividing by their length would spoil the corners
        // of the rectangle.
        if (uz < 1e-9)
            continue;
        // Sideways step of half the thickness. A segment from (0,0) to (10,0) with thickness 4
        // gives (0,2), so the rectangle spans y from -2 to 2.
        motor::Vec2 dik{-fark.y / uz * yari, fark.x / uz * yari};
        const motor::Vec2 dortgen[4] = {a + dik, b + dik, b - dik, a - dik};
        cokgen(dortgen, renk);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The two ends of an open line get no disc and stay flat.
        if (!kapali && (i == 0 || i == n - 1))
            continue;
        daire(noktalar[i], yari, renk);
    }
}

void Tuval::daire(motor::Vec2 merkez, double yaricap, motor::Color renk)
{
    elips(merkez, {yaricap, yaricap}, renk);
}

void Tuval::elips(motor::Vec2 merkez, motor::Vec2 yaricap, motor::Color renk)
{
    const auto p = elips_noktalari(merkez, yaricap);
    cokgen(p, renk);
}

// Walks the canvas pixels and looks each one up in the picture, so scaling up or turning leaves no
// gaps. An empty picture or a size that is not positive draws nothing.
void Tuval::resim(const motor::Image& kaynak, motor::Vec2 konum, motor::Vec2 boyut, double opaklik)
{
    if (kaynak.empty() || boyut.x <= 0 || boyut.y <= 0)
        return;
    // Canvas pixel -> picture pixel, through the inverse of (transform after placing the picture).
    const Donusum yerlesim =
        donusum_ * Donusum::kaydir(konum) * Donusum::olcekle(boyut.x / kaynak.width, boyut.y / kaynak.height);
    const Donusum ters = yerlesim.ters();
    double xmin = 1e18, xmax = -1e18, ymin = 1e18, ymax = -1e18;
    // All four corners are needed, since after a turn any of them may be the outermost.
    for (motor::Vec2 k : {motor::Vec2{0, 0}, motor::Vec2{static_cast<double>(kaynak.width), 0},
                          motor::Vec2{0, static_cast<double>(kaynak.height)}, kaynak.size()}) {
        motor::Vec2 t = yerlesim.uygula(k);
        xmin = std::min(xmin, t.x);
        xmax = std::max(xmax, t.x);
        ymin = std::min(ymin, t.y);
        ymax = std::max(ymax, t.y);
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(xmin)));
    const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(xmax)));
    const int y0 = std::max(0, static_cast<int>(std::floor(ymin)));
    const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(ymax)));
    auto oku = [&](int x, int y, int k) -> float {
        // Neighbours beyond the border repeat the edge pixel, so the blend below can ask for
        // column -1 or one past the last.
        x = std::clamp(x, 0, kaynak.width - 1);
        y = std::clamp(y, 0, kaynak.height - 1);
        return kaynak.pixel(x, y)[k] / 255.0f;
    };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            motor::Vec2 s = ters.uygula({x + 0.5, y + 0.5});
            if (s.x < 0 || s.y < 0 || s.x >= kaynak.width || s.y >= kaynak.height)
                continue;
            // Pixel centres lie at half positions. At s.x = 0.25, fx is -0.25, so ix is -1 and tx
            // is 0.75; clamping makes both columns read column 0.
            const double fx = s.x - 0.5, fy = s.y - 0.5;
            const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
            const float tx = static_cast<float>(fx - ix), ty = static_cast<float>(fy - iy);
            // Bilinear on premultiplied values, so transparent edges do not darken.
            float toplam[4] = {0, 0, 0, 0};
            const int dx[4] = {0, 1, 0, 1}, dy[4] = {0, 0, 1, 1};
            const float agirlik[4] = {(1 - tx) * (1 - ty), tx * (1 - ty), (1 - tx) * ty, tx * ty};
            for (int k = 0; k < 4; ++k) {
                const float a = oku(ix + dx[k], iy + dy[k], 3);
                for (int ch = 0; ch < 3; ++ch)
                    toplam[ch] += oku(ix + dx[k], iy + dy[k], ch) * a * agirlik[k];
                toplam[3] += a * agirlik[k];
            }
            if (toplam[3] <= 0.0f)
                continue;
            // Divides the alpha back out because kapla expects an unmultiplied colour and
            // multiplies it again. The test above keeps this division away from zero.
            motor::Color c{toplam[0] / toplam[3], toplam[1] / toplam[3], toplam[2] / toplam[3],
                           toplam[3] * static_cast<float>(opaklik)};
            if (suzgec_)
                c = suzgec_(c);
            kapla(x, y, 1.0f, c);
        }
    }
}

// Meant to be called after the shapes, since it fills only what they left uncovered: a pixel with
// alpha 1 is unchanged. The first row gets ust and the last alt; neither the transform nor the
// filter is applied.
void Tuval::dikey_gecis(motor::Color ust, motor::Color alt)
{
    for (int y = 0; y < h_; ++y) {
        const motor::Color c = karistir(ust, alt, h_ > 1 ? static_cast<double>(y) / (h_ - 1) : 0.0);
        for (int x = 0; x < w_; ++x) {
            float* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
            // Under what is there: dst = src + c * (1 - src.a).
            const float kalan = (1.0f - p[3]) * c.a;
            p[0] += c.r * kalan;
            p[1] += c.g * kalan;
            p[2] += c.b * kalan;
            p[3] += kalan;
        }
    }
}

motor::Image Tuval::bitir() const
{
    return bitir(w_, h_);
}

// Resizes by picking one canvas pixel for each output pixel, without averaging. From height 200 to
// 100, output row 50 reads canvas row 100. The product is taken in long long so large sizes do not
// overflow int.
motor::Image Tuval::bitir(int genislik, int yukseklik) const
{
    motor::Image out(std::max(1, genislik), std::max(1, yukseklik));
    for (int y = 0; y < out.height; ++y) {
        const int sy = std::min(h_ - 1, static_cast<int>((static_cast<long long>(y) * h_) / out.height));
        for (int x = 0; x < out.width; ++x) {
            const int sx = std::min(w_ - 1, static_cast<int>((static_cast<long long>(x) * w_) / out.width));
            const float* p = &px_[(static_cast<std::size_t>(sy) * w_ + sx) * 4];
            std::uint8_t* o = out.pixel(x, y);
            const float a = p[3];
            if (a <= 0.0f) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Output pixels hold unmultiplied colour, so alpha is divided out here; fully empty
            // pixels were written as zeros above to avoid dividing by zero.
            for (int ch = 0; ch < 3; ++ch)
                o[ch] = static_cast<std::uint8_t>(std::lround(sinirla(p[ch] / a) * 255.0f));
            o[3] = static_cast<std::uint8_t>(std::lround(sinirla(a) * 255.0f));
        }
    }
    return out;
}

std::vector<motor::Vec2> dikdortgen(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<motor::Vec2> yuvarlak_dikdortgen(double x0, double y0, double x1, double y1, double yaricap)
{
    // Limits the radius to half the shorter side, or opposite corners would cross. A 40 by 10 box
    // asked for radius 8 gets 5.
    yaricap = std::min({yaricap, (x1 - x0) / 2, (y1 - y0) / 2});
    std::vector<motor::Vec2> p;
    const double pi = std::numbers::pi;
    const motor::Vec2 koseler[4] = {{x1 - yaricap, y0 + yaricap},
                                    {x1 - yaricap, y1 - yaricap},
                                    {x0 + yaricap, y1 - yaricap},
                                    {x0 + yaricap, y0 + yaricap}};
    for (int k = 0; k < 4; ++k) {
        // Corners run from top right through bottom right and bottom left to top left, each a
        // quarter turn of 9 points. This order must match koseler, or the outline would tangle.
        const double bas = -pi / 2 + k * pi / 2;
        for (int i = 0; i <= 8; ++i) {
            const double a = bas + (pi / 2) * i / 8;
            p.push_back({koseler[k].x + std::cos(a) * yaricap, koseler[k].y + std::sin(a) * yaricap});
        }
    }
    return p;
}

// The first point is not repeated at the end because cokgen and closed outlines join the ends
// themselves.
std::vector<motor::Vec2> elips_noktalari(motor::Vec2 merkez, motor::Vec2 yaricap, int parca)
{
    std::vector<motor::Vec2> p;
    p.reserve(static_cast<std::size_t>(parca));
    for (int i = 0; i < parca; ++i) {
        const double a = 2 * std::numbers::pi * i / parca;
        p.push_back({merkez.x + std::cos(a) * yaricap.x, merkez.y + std::sin(a) * yaricap.y});
    }
    return p;
}

std::vector<motor::Vec2> yay_bandi(motor::Vec2 merkez, double ic, double dis, double bas, double son,
                                   int parca)
{
    std::vector<motor::Vec2> p;
    for (int i = 0; i <= parca; ++i) {
        const double a = bas + (son - bas) * i / parca;
        p.push_back({merkez.x + std::cos(a) * dis, merkez.y + std::sin(a) * dis});
    }
    // The inner edge runs backwards so the outline goes round the band once. Run forwards, it
    // would cross itself.
    for (int i = parca; i >= 0; --i) {
        const double a = bas + (son - bas) * i / parca;
        p.push_back({merkez.x + std::cos(a) * ic, merkez.y + std::sin(a) * ic});
    }
    return p;
}

motor::Color karistir(motor::Color a, motor::Color b, double t)
{
    return motor::Color::lerp(a, b, t);
}

// The target carries the alpha of c, so only the colour channels move towards white; koyu does the
// same towards black.
motor::Color acik(motor::Color c, double t)
{
    return karistir(c, {1, 1, 1, c.a}, t);
}

motor::Color koyu(motor::Color c, double t)
{
    return karistir(c, {0, 0, 0, c.a}, t);
}

// Replaces the alpha outright rather than scaling the one already there.
motor::Color saydam(motor::Color c, double a)
{
    c.a = static_cast<float>(a);
    return c;
}

// The outline goes first, centred on the edge, and the fill then covers its inner half. With an
// opaque colour and cizgi 2.5, about 1.25 stays visible outside the shape.
void dolgu(Tuval& t, const std::vector<motor::Vec2>& p, motor::Color renk, double cizgi)
{
    t.kontur(p, cizgi, koyu(renk, 0.6));
    t.cokgen(p, renk);
}

// Spreads at least two teeth evenly, each taking the middle 60 percent of its step. From 0 to 100
// with dis 10 there are 5 steps of 20, so the first tooth runs from 4 to 16. The teeth reach 2
// below y so they overlap what stands there. dis must be greater than zero because it divides the
// width.
void mazgallar(Tuval& t, double x0, double x1, double y, double dis, motor::Color renk)
{
    const int sayi = std::max(2, static_cast<int>((x1 - x0) / (dis * 2)));
    const double adim = (x1 - x0) / sayi;
    for (int i = 0; i < sayi; ++i) {
        const double x = x0 + i * adim + adim * 0.2;
        dolgu(t, dikdortgen(x, y - dis, x + adim * 0.6, y + 2), renk, 2.5);
    }
}

} // namespace oyun::cizim
