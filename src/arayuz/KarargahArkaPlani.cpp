// The hub's own pictures: stand-in race backdrops painted pixel by pixel, and the combined dark shades.
#include "arayuz/KarargahArkaPlani.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace oyun {

namespace {

// Shapes are given in the 1650 x 930 coordinates of the backdrop box.
constexpr double OLCEK = 2.0;
// Distance at which the glow round its source reaches zero. The quick box test in ornek uses the
// same number, so cutting off there leaves no visible seam.
constexpr double PARILTI_YARICAPI = 340.0;

// The corners may run clockwise or anticlockwise, since ucgende accepts both.
struct Ucgen
{
    motor::Vec2 a, b, c;
};

// One race's silhouette: boxes and triangles in the ridge's colour, and the parts that glow in the accent.
struct Siluet
{
    std::vector<motor::Rect2> kutular;
    std::vector<Ucgen> ucgenler;
    // Glowing boxes such as windows. They are tested before the dark shapes, so they show even
    // where a tower covers the same point.
    std::vector<motor::Rect2> isiklar;
    std::vector<Ucgen> parlayanlar;
};

// Cross product of a-b and a-p: its sign tells on which side of the line p lies, and zero means on
// the line. For a (0, 0), b (10, 0) and p (5, 3) it is 10 * 3 - 0 * 5 = 30.
double kenar(motor::Vec2 a, motor::Vec2 b, motor::Vec2 p)
{
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A point is inside when its three edge signs do not disagree. Zero counts as neither sign, so
// points on an edge belong to the triangle.
bool ucgende(const Ucgen& u, motor::Vec2 p)
{
    const double d1 = kenar(u.a, u.b, p), d2 = kenar(u.b, u.c, p), d3 = kenar(u.c, u.a, p);
    const bool eksi = d1 < 0 || d2 < 0 || d3<0, arti = d1> 0 || d2 > 0 || d3 > 0;
    return !(eksi && arti);
}

bool kutuda(const motor::Rect2& r, motor::Vec2 p)
{
    return r.has_point(p);
}

// A pine: three stacked triangles on a trunk, its foot at (x, zemin).
void cam_ekle(Siluet& s, double x, double zemin, double boy)
{
    // The trunk runs 40 units below the foot, so a ridge line that dips under the tree leaves no
    // gap.
    s.kutular.push_back({{x - boy * 0.03, zemin - boy * 0.2}, {boy * 0.06, boy * 0.2 + 40.0}});
    for (int k = 0; k < 3; ++k) {
        // Each tier is 0.45 of the height tall but starts only 0.25 above the last, so the tiers
        // overlap. With boy 300 and zemin 655 the lowest spans y 610 to 475 and the highest 460 to
        // 325, which puts the tip at 1.1 times boy above the foot.
        const double alt = zemin - boy * (0.15 + 0.25 * k), ust = alt - boy * 0.45,
                     yari = boy * (0.22 - 0.05 * k);
        s.ucgenler.push_back({{x - yari, alt}, {x, ust}, {x + yari, alt}});
    }
}

// Matches the race id exactly. An unknown or empty id gets the keep, so the result always has
// shapes.
Siluet siluet_al(std::string_view irk)
{
    Siluet s;
    if (irk == "elf") {
        // Each row is x, foot and height, in the order cam_ekle takes them.
        const std::array<std::array<double, 3>, 7> camlar = {{{470, 660, 190},
                                                              {530, 650, 250},
                                                              {600, 655, 300},
                                                              {665, 650, 230},
                                                              {720, 660, 270},
                                                              {790, 665, 200},
                                                              {400, 670, 150}}};
        for (const auto& c : camlar)
            cam_ekle(s, c[0], c[1], c[2]);
        // Glimmers among the trees.
        for (const auto& p : std::array<motor::Vec2, 4>{{{560, 560}, {640, 610}, {700, 540}, {760, 600}}})
            s.isiklar.push_back({p, {5.0, 5.0}});
    } else if (irk == "nekromans") {
        // Each row is centre x, width and height of one spire.
        const std::array<std::array<double, 3>, 3> kuleler = {
            {{560, 30, 250}, {610, 44, 330}, {668, 34, 280}}};
        for (const auto& k : kuleler) {
            const double x = k[0], w = k[1], h = k[2], zemin = 660.0;
            s.kutular.push_back({{x - w / 2, zemin - h}, {w, h + 40.0}});
            // The roof overhangs the wall by 6 on both sides and rises 2.6 widths. The middle
            // spire's wall top is at 660 - 330 = 330, so its tip is at 330 - 44 * 2.6 = 215.6.
            s.ucgenler.push_back(
                {{x - w / 2 - 6, zemin - h}, {x, zemin - h - w * 2.6}, {x + w / 2 + 6, zemin - h}});
            s.isiklar.push_back({{x - 4, zemin - h + 40.0}, {8.0, 16.0}});
        }
        s.kutular.push_back({{520.0, 560.0}, {190.0, 140.0}});
        // Graves on the slope before the spires.
        for (const auto& m : std::array<motor::Vec2, 6>{
                 {{420, 700}, {455, 708}, {740, 702}, {776, 712}, {812, 706}, {380, 715}}}) {
            s.kutular.push_back({{m.x, m.y - 30.0}, {18.0, 40.0}});
            // The crossbar is centred on the 18 wide stone: 7 units stick out on either side, 32
            // in all.
            s.kutular.push_back({{m.x - 7.0, m.y - 22.0}, {32.0, 7.0}});
        }
    } else if (irk == "iblis") {
        // A burning mountain: a cut-off cone, lava in its mouth and down one flank.
        s.ucgenler.push_back({{380.0, 720.0}, {575.0, 430.0}, {640.0, 720.0}});
        s.ucgenler.push_back({{560.0, 720.0}, {645.0, 430.0}, {860.0, 720.0}});
        // Fills the wedge between the two flanks, from one lip of the mouth at x 575 to the other
        // at 645.
        s.kutular.push_back({{575.0, 430.0}, {70.0, 300.0}});
        s.parlayanlar.push_back({{570.0, 436.0}, {610.0, 418.0}, {650.0, 436.0}});
        s.parlayanlar.push_back({{600.0, 436.0}, {618.0, 436.0}, {655.0, 560.0}});
        // Starts at y 540, above the end of the first stream at 560, so the lava reads as one
        // flow.
        s.parlayanlar.push_back({{640.0, 540.0}, {660.0, 548.0}, {690.0, 650.0}});
    } else {
        // The keep with two towers (the orcs and every other race).
        const double x0 = 600.0, zemin = 640.0;
        s.kutular.push_back({{x0, zemin - 120.0}, {90.0, 160.0}});
        s.kutular.push_back({{x0 - 40.0, zemin - 170.0}, {44.0, 210.0}});
        s.kutular.push_back({{x0 + 86.0, zemin - 150.0}, {40.0, 190.0}});
        for (int d = 0; d < 4; ++d)
            s.kutular.push_back({{x0 + 4.0 + d * 23.0, zemin - 134.0}, {12.0, 16.0}});
        // Both roofs overhang their tower by 8 and peak over its middle: the left tower spans x
        // 560 to 604, its roof 552 to 612 with the tip at 582.
        s.ucgenler.push_back(
            {{x0 - 48.0, zemin - 170.0}, {x0 - 18.0, zemin - 218.0}, {x0 + 12.0, zemin - 170.0}});
        s.ucgenler.push_back(
            {{x0 + 78.0, zemin - 150.0}, {x0 + 106.0, zemin - 192.0}, {x0 + 134.0, zemin - 150.0}});
        s.isiklar.push_back({{x0 - 23.0, zemin - 140.0}, {8.0, 14.0}});
        s.isiklar.push_back({{x0 + 40.0, zemin - 95.0}, {8.0, 14.0}});
        s.isiklar.push_back({{x0 + 102.0, zemin - 120.0}, {7.0, 12.0}});
    }
    return s;
}

// A ridge line as a wave: base height, swing, radians per unit of x and phase. `isik` is the share
// of the accent mixed into black for its fill.
struct Sirt
{
    double taban, genlik, frekans, kayma;
    float isik;
};

// Ordered from far to near, with the base lower and the fill darker each time. ornek relies on
// these positions: index 2 hides everything else and index 1 shares its colour with the
// silhouette.
constexpr std::array<Sirt, 3> SIRTLAR = {{
    {560.0, 70.0, 0.0042, 0.7, 0.17f},
    {650.0, 55.0, 0.0067, 2.1, 0.10f},
    {760.0, 40.0, 0.0101, 4.3, 0.045f},
}};

// The sines are subtracted because y grows downwards. The second, faster wave breaks the regular
// swing, and the line stays within 1.35 * genlik of taban: 465.5 to 654.5 for the farthest ridge.
double sirt_yuksekligi(const Sirt& s, double x)
{
    return s.taban - s.genlik * std::sin(x * s.frekans + s.kayma) -
           0.35 * s.genlik * std::sin(x * s.frekans * 2.7 + s.kayma * 1.9);
}

motor::Color karistir(motor::Color a, motor::Color b, float t)
{
    return motor::Color::lerp(a, b, t);
}

// Writes four bytes at p. Channels are clamped before rounding, so a sum slightly above 1 cannot
// wrap round to a dark byte; 0.5 becomes 128. The pixel is always opaque.
void yaz(std::uint8_t* p, motor::Color c)
{
    auto bayt = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    p[0] = bayt(c.r);
    p[1] = bayt(c.g);
    p[2] = bayt(c.b);
    p[3] = 255;
}

// The rectangle around every shape of a silhouette, so points outside it skip the shape tests.
motor::Rect2 siluet_siniri(const Siluet& s)
{
    // The limits start inside out, so the first point sets all four. With no points x1 stays below
    // x0 and the result is an empty rectangle.
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto ekle = [&](motor::Vec2 p) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    };
    for (const auto* kutular : {&s.kutular, &s.isiklar})
        for (const motor::Rect2& r : *kutular) {
            ekle(r.position);
            ekle(r.end());
        }
    for (const auto* ucgenler : {&s.ucgenler, &s.parlayanlar})
        for (const Ucgen& u : *ucgenler) {
            ekle(u.a);
            ekle(u.b);
            ekle(u.c);
        }
    // The extra unit keeps points on the far right and bottom edges inside the rectangle.
    return x1 < x0 ? motor::Rect2() : motor::Rect2(x0, y0, x1 - x0 + 1.0, y1 - y0 + 1.0);
}

// The colour of one point of the backdrop box; `sirt` holds the three ridge heights at its x, `gok` the
// sky's colour at its height.
motor::Color ornek(const Siluet& siluet, const motor::Rect2& sinir, motor::Vec2 p,
                   const std::array<double, 3>& sirt, motor::Color gok, motor::Color vurgu,
                   motor::Vec2 kaynak)
{
    const motor::Color siyah{0.0f, 0.0f, 0.0f, 1.0f};
    motor::Color c = gok;
    const double dx = p.x - kaynak.x, dy = p.y - kaynak.y;
    if (std::abs(dx) < PARILTI_YARICAPI && std::abs(dy) < PARILTI_YARICAPI) {
        // The falloff is squared for a soft rim: 28 % accent at the source, and 0.28 * 0.25 = 7 %
        // at 170 units, half the radius.
        const double parilti = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / PARILTI_YARICAPI);
        c = karistir(c, vurgu, static_cast<float>(0.28 * parilti * parilti));
    }
    // From here the layers are tested from front to back and the first hit returns, so the order
    // of these tests is the order of depth. A larger y lies under the ridge line.
    if (p.y > sirt[2])
        return karistir(siyah, vurgu, SIRTLAR[2].isik);
    const bool yakin = sinir.has_point(p);
    bool isik = false;
    for (const motor::Rect2& r : siluet.isiklar)
        isik = isik || (yakin && kutuda(r, p));
    for (const Ucgen& u : siluet.parlayanlar)
        isik = isik || (yakin && ucgende(u, p));
    if (isik)
        return karistir(vurgu, {1.0f, 0.93f, 0.72f, 1.0f}, 0.35f);
    // The middle ridge and the silhouette share one flag and one colour, so the buildings grow out
    // of the ridge without an edge.
    bool siluette = p.y > sirt[1];
    for (const motor::Rect2& r : siluet.kutular)
        siluette = siluette || (yakin && kutuda(r, p));
    for (const Ucgen& u : siluet.ucgenler)
        siluette = siluette || (yakin && ucgende(u, p));
    if (siluette)
        return karistir(siyah, vurgu, SIRTLAR[1].isik);
    if (p.y > sirt[0])
        return karistir(siyah, vurgu, SIRTLAR[0].isik);
    return c;
}

std::shared_ptr<motor::Image> boya(std::string_view irk, motor::Color vurgu)
{
    const Siluet siluet = siluet_al(irk);
    // The glow sits at the mouth of the mountain for the demons, whose cone is cut off at y 430,
    // and lower for the rest.
    const motor::Vec2 kaynak{600.0, irk == "iblis" ? 430.0 : 500.0};
    auto resim = std::make_shared<motor::Image>(YEDEK_ARKA_PLAN_GENISLIGI, YEDEK_ARKA_PLAN_YUKSEKLIGI);
    const motor::Rect2 sinir = siluet_siniri(siluet);
    // Four samples a pixel, so the edges of the shapes come out smooth; the ridges once per sample column.
    constexpr std::array<motor::Vec2, 4> KAYMALAR = {{{0.5, 0.5}, {1.5, 0.5}, {0.5, 1.5}, {1.5, 1.5}}};
    // One entry for each sample column, 1650 in all, with entry i standing for x = i + 0.5. The
    // doubling here and in the lookups below matches OLCEK and the offsets in KAYMALAR, so they
    // have to change together.
    std::vector<std::array<double, 3>> sirtlar(static_cast<std::size_t>(resim->width) * 2);
    for (std::size_t i = 0; i < sirtlar.size(); ++i)
        for (std::size_t k = 0; k < SIRTLAR.size(); ++k)
            sirtlar[i][k] = sirt_yuksekligi(SIRTLAR[k], static_cast<double>(i) + 0.5);
    // The sky is brightest just above the horizon, at about two thirds of the height.
    std::vector<motor::Color> gokler(static_cast<std::size_t>(resim->height) * 2);
    for (std::size_t i = 0; i < gokler.size(); ++i) {
        const float t =
            static_cast<float>((static_cast<double>(i) + 0.5) / static_cast<double>(gokler.size()));
        // The accent share is 0.07 at the top edge, peaks at 0.33 where t is 0.62 and falls to
        // about 0.17 at the bottom.
        gokler[i] = karistir({0.0f, 0.0f, 0.0f, 1.0f}, vurgu,
                             0.07f + 0.26f * std::max(0.0f, 1.0f - std::abs(t - 0.62f) / 0.62f));
    }
    for (int py = 0; py < resim->height; ++py)
        for (int px = 0; px < resim->width; ++px) {
            motor::Color toplam{0.0f, 0.0f, 0.0f, 0.0f};
            for (const motor::Vec2& k : KAYMALAR) {
                // Pixel 10 with offset 1.5 reads entry 21, which was computed for x 21.5, the same
                // x that ornek receives.
                const auto& sirt = sirtlar[static_cast<std::size_t>(px) * 2 + (k.x > 1.0 ? 1 : 0)];
                const motor::Color gok = gokler[static_cast<std::size_t>(py) * 2 + (k.y > 1.0 ? 1 : 0)];
                const motor::Color c =
                    ornek(siluet, sinir, {px * OLCEK + k.x, py * OLCEK + k.y}, sirt, gok, vurgu, kaynak);
                toplam = {toplam.r + c.r / 4, toplam.g + c.g / 4, toplam.b + c.b / 4, 1.0f};
            }
            yaz(resim->pixel(px, py), toplam);
        }
    return resim;
}

} // namespace

// Returns the same shared picture for the same race and colour, so callers must not paint on it.
// The cache has no lock and belongs to one thread.
motor::ImagePtr karargah_yedek_arka_plani(std::string_view irk, motor::Color vurgu)
{
    static std::map<std::string, motor::ImagePtr, std::less<>> onbellek;
    // std::to_string writes six decimals for each channel, so the three numbers cannot run into
    // each other even without a separator.
    const std::string anahtar =
        std::string(irk) + "/" + std::to_string(vurgu.r) + std::to_string(vurgu.g) + std::to_string(vurgu.b);
    if (auto it = onbellek.find(anahtar); it != onbellek.end())
        return it->second;
    motor::ImagePtr resim = boya(irk, vurgu);
    onbellek.emplace(anahtar, resim);
    return resim;
}

motor::ImagePtr karargah_golgeleri()
{
    // Built on the first call and shared by later ones.
    static motor::ImagePtr resim = [] {
        constexpr int W = 160, H = 90;
        auto r = std::make_shared<motor::Image>(W, H);
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) {
                // x is a fraction of the width, but y is in canvas pixels, because the bottom
                // shade is measured in pixels.
                const double x = (px + 0.5) / W, y = (py + 0.5) / H * motor::CANVAS_HEIGHT;
                const double soldan = 0.20 + (0.94 - 0.20) * x;
                const double ustten = 0.85 * (1.0 - y / motor::CANVAS_HEIGHT);
                const double alt_bas = motor::CANVAS_HEIGHT - 370.0;
                const double alttan = y < alt_bas ? 0.0 : 0.99 * (y - alt_bas) / 370.0;
                // Each shade lets 1 - opacity through and the shares multiply. With 0.57 from the
                // side, 0.425 from the top and none from below, the result is 1 - 0.43 * 0.575 =
                // 0.753. It stays between 0 and 1, so the byte cannot overflow.
                const double opaklik = 1.0 - (1.0 - soldan) * (1.0 - ustten) * (1.0 - alttan);
                std::uint8_t* p = r->pixel(px, py);
                p[0] = p[1] = p[2] = 0;
                p[3] = static_cast<std::uint8_t>(std::lround(255.0 * opaklik));
            }
        return motor::ImagePtr(r);
    }();
    return resim;
}

} // namespace oyun
