// Drawing the world map: the tiles with their walls and grid, the seeded dead trees, the footprint roads,
// the boss areas, the race decor and the castle markers.
#include "harita/HaritaEkrani.hpp"

#include "motor/canvas.hpp"
#include "motor/rng.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace oyun {

namespace {

using harita::HUCRE_H;
using harita::HUCRE_W;
using motor::Color;
using motor::Rect2;
using motor::Vec2;

constexpr std::uint64_t AGAC_TOHUMU = 20260812;
constexpr int AGAC_DENEMESI = 145;

Color saydam(Color c, float a)
{
    return {c.r, c.g, c.b, a};
}

// The ground's rectangles by colour. The grid never changes, so they are worked out once; the pixels are
// drawn again on every redraw.
struct ZeminParcalari
{
    std::array<std::vector<Rect2>, harita::ZEMIN_RENKLERI.size()> zeminler;
    std::array<std::vector<Rect2>, harita::ZEMIN_RENKLERI.size()> izgara;
    std::vector<Rect2> duvarlar, isiklar, golgeler, derzler;
};

const Color IZGARA_RENGI{0.08f, 0.08f, 0.07f, 0.22f};

// The faint outline laid over a ground colour, worked out once: it lies on nothing else, so it can be
// filled opaque instead of blended.
Color izgara_rengi(Color zemin)
{
    const float a = IZGARA_RENGI.a;
    return {IZGARA_RENGI.r * a + zemin.r * (1.0f - a), IZGARA_RENGI.g * a + zemin.g * (1.0f - a),
            IZGARA_RENGI.b * a + zemin.b * (1.0f - a)};
}

std::size_t renk_sirasi(char kod)
{
    for (std::size_t i = 0; i < harita::ZEMIN_RENKLERI.size(); ++i)
        if (harita::ZEMIN_RENKLERI[i].kod == kod)
            return i;
    return 0;
}

// Runs of one kind in each row, merged down the rows while the same run repeats: a block of cells of one
// colour becomes one rectangle (the software renderer pays for every rectangle, far less for its pixels).
struct Blok
{
    int x0, x1, y0, y1;
    std::size_t tur;
};

template <class Tur> std::vector<Blok> bloklar(Tur tur_al)
{
    constexpr int N = harita::HARITA_KENARI;
    std::vector<Blok> kapali, acik, yeni;
    for (int y = 0; y < N; ++y) {
        yeni.clear();
        for (int x = 0; x < N;) {
            const std::optional<std::size_t> t = tur_al(x, y);
            if (!t) {
                ++x;
                continue;
            }
            int son = x;
            while (son + 1 < N && tur_al(son + 1, y) == t)
                ++son;
            yeni.push_back({x, son, y, y, *t});
            x = son + 1;
        }
        for (Blok& b : yeni) {
            auto it = std::find_if(acik.begin(), acik.end(), [&b](const Blok& a) {
                return a.x0 == b.x0 && a.x1 == b.x1 && a.tur == b.tur && a.y1 == b.y0 - 1;
            });
            if (it != acik.end()) {
                b.y0 = it->y0;
                acik.erase(it);
            }
        }
        kapali.insert(kapali.end(), acik.begin(), acik.end());
        acik.swap(yeni);
    }
    kapali.insert(kapali.end(), acik.begin(), acik.end());
    return kapali;
}

Rect2 blok_alani(const Blok& b)
{
    const Vec2 p = harita::hucre_pozisyonu(b.x0, b.y0);
    return {p, Vec2(HUCRE_W * (b.x1 - b.x0 + 1), HUCRE_H * (b.y1 - b.y0 + 1))};
}

ZeminParcalari zemin_parcalarini_hazirla()
{
    const harita::HaritaIzgarasi& iz = harita::dunya_izgarasi();
    constexpr int N = harita::HARITA_KENARI;
    ZeminParcalari z;
    const Vec2 bas = harita::HARITA_BASLANGIC, son = harita::hucre_pozisyonu(N, N);
    // Plain ground under the whole grid in one piece, the other kinds over it.
    z.zeminler[0].push_back(Rect2(bas, son - bas));
    for (const Blok& b : bloklar([&iz](int x, int y) -> std::optional<std::size_t> {
             const char kod = iz.cizim_kodu(x, y);
             const std::size_t r = renk_sirasi(kod);
             if (kod == 'x' || r == 0)
                 return std::nullopt;
             return r;
         }))
        z.zeminler[b.tur].push_back(blok_alani(b));

    for (const Blok& b : bloklar([&iz](int x, int y) -> std::optional<std::size_t> {
             return iz.duvar_mi(x, y) ? std::optional<std::size_t>(0) : std::nullopt;
         }))
        z.duvarlar.push_back(blok_alani(b));

    // Every cell that is not a wall has an outline 0.65 wide inside it. Cells of one colour in a row share
    // their top and bottom strips, and in a column their side strips.
    constexpr double W = 0.65;
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N;) {
            const char kod = iz.cizim_kodu(x, y);
            const Vec2 p = harita::hucre_pozisyonu(x, y);
            if (kod == 'x') {
                z.isiklar.emplace_back(p, Vec2(HUCRE_W, 1.4));
                z.golgeler.emplace_back(p + Vec2(0.0, HUCRE_H - 1.4), Vec2(HUCRE_W, 1.4));
                // A wall end shows an upright joint, a run of wall a lying one.
                if (!iz.duvar_mi(x - 1, y) || !iz.duvar_mi(x + 1, y))
                    z.derzler.emplace_back(p + Vec2(HUCRE_W * 0.5 - 0.5, 1.0), Vec2(1.0, HUCRE_H - 2.0));
                else
                    z.derzler.emplace_back(p + Vec2(1.0, HUCRE_H * 0.5 - 0.5), Vec2(HUCRE_W - 2.0, 1.0));
                ++x;
                continue;
            }
            int sag = x;
            while (sag + 1 < N && iz.cizim_kodu(sag + 1, y) == kod)
                ++sag;
            const double genislik = HUCRE_W * (sag - x + 1);
            const std::size_t r = renk_sirasi(kod);
            z.izgara[r].emplace_back(p, Vec2(genislik, W));
            z.izgara[r].emplace_back(p + Vec2(0.0, HUCRE_H - W), Vec2(genislik, W));
            x = sag + 1;
        }
    }
    for (int x = 0; x < N; ++x) {
        for (int y = 0; y < N;) {
            const char kod = iz.cizim_kodu(x, y);
            if (kod == 'x') {
                ++y;
                continue;
            }
            int alt = y;
            while (alt + 1 < N && iz.cizim_kodu(x, alt + 1) == kod)
                ++alt;
            const Vec2 p = harita::hucre_pozisyonu(x, y);
            const double boy = HUCRE_H * (alt - y + 1);
            const std::size_t r = renk_sirasi(kod);
            z.izgara[r].emplace_back(p, Vec2(W, boy));
            z.izgara[r].emplace_back(p + Vec2(HUCRE_W - W, 0.0), Vec2(W, boy));
            y = alt + 1;
        }
    }
    return z;
}

void zemini_ciz(motor::Canvas& t)
{
    static const ZeminParcalari z = zemin_parcalarini_hazirla();
    t.draw_rect(Rect2(0, 0, motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT), Color(0.105f, 0.105f, 0.105f));
    for (std::size_t i = 0; i < z.zeminler.size(); ++i)
        t.draw_rects(z.zeminler[i], harita::ZEMIN_RENKLERI[i].renk);
    for (std::size_t i = 0; i < z.izgara.size(); ++i)
        t.draw_rects(z.izgara[i], izgara_rengi(harita::ZEMIN_RENKLERI[i].renk));
    t.draw_rects(z.duvarlar, Color(0.245f, 0.255f, 0.255f));
    t.draw_rects(z.isiklar, Color(0.39f, 0.4f, 0.4f));
    t.draw_rects(z.golgeler, Color(0.12f, 0.13f, 0.14f));
    t.draw_rects(z.derzler, Color(0.12f, 0.13f, 0.13f, 0.75f));
}

// A filled disc as one rectangle per canvas row (`satir` is a row's height in local units): exact on the
// canvas, and far cheaper than a polygon in the software renderer. A disc under six rows across is drawn
// as three rectangles (a rounded cross), which is what a few pixels of disc look like anyway.
void disk_ekle(std::vector<Rect2>& r, Vec2 m, double yaricap, double satir)
{
    if (yaricap < 3.0 * satir) {
        const double ic = yaricap * 0.6;
        r.emplace_back(m - Vec2(ic, yaricap), Vec2(2.0 * ic, 2.0 * yaricap));
        r.emplace_back(m - Vec2(yaricap, ic), Vec2(yaricap - ic, 2.0 * ic));
        r.emplace_back(m + Vec2(ic, -ic), Vec2(yaricap - ic, 2.0 * ic));
        return;
    }
    const int n = std::max(1, static_cast<int>(std::ceil(2.0 * yaricap / satir)));
    const double h = 2.0 * yaricap / n;
    for (int i = 0; i < n; ++i) {
        const double dy = -yaricap + h * (i + 0.5);
        const double dx = std::sqrt(std::max(0.0, yaricap * yaricap - dy * dy));
        r.emplace_back(Vec2(m.x - dx, m.y - yaricap + h * i), Vec2(2.0 * dx, h));
    }
}

double satir_yuksekligi(const motor::Canvas& t)
{
    const double olcek = std::abs(t.transform().scale.y);
    return olcek > 0.0 ? 1.0 / olcek : 1.0;
}

void olu_agaclari_ciz(motor::Canvas& t, const HaritaModeli& model)
{
    // A fresh generator on every drawing: the same trees every time, with no list to keep.
    motor::Rng rng(AGAC_TOHUMU);
    const harita::HaritaIzgarasi& iz = harita::dunya_izgarasi();
    motor::TriangleBatch dallar;
    std::vector<Rect2> govdeler;
    for (int deneme = 0; deneme < AGAC_DENEMESI; ++deneme) {
        const int x = static_cast<int>(rng.randi_range(0, harita::HARITA_KENARI - 1));
        const int y = static_cast<int>(rng.randi_range(0, harita::HARITA_KENARI - 1));
        const std::string_view kod = iz.kod(x, y);
        if (kod == "x" || kod == "y" || kod == "g")
            continue;
        const bool kale_yakin = std::any_of(model.kaleler.begin(), model.kaleler.end(), [x, y](const HaritaKalesi& k) {
            return std::abs(k.x - x) <= 1 && std::abs(k.y - y) <= 1;
        });
        if (kale_yakin)
            continue;
        const double s = rng.randf_range(0.65, 1.15);
        const Vec2 ayak = harita::hucre_pozisyonu(x, y) + Vec2(10.0, 9.35);
        const Vec2 tepe = ayak - Vec2(0.0, 7.0 * s);
        // The upright trunk is a rectangle, as a line with square ends would be.
        const double kalinlik = std::max(1.0, 1.45 * s);
        govdeler.emplace_back(Vec2(ayak.x - kalinlik * 0.5, tepe.y - kalinlik * 0.5), Vec2(kalinlik, ayak.y - tepe.y + kalinlik));
        const Vec2 catal = ayak - Vec2(0.0, 5.2 * s);
        dallar.add_line(catal, catal + Vec2(-3.2 * s, -2.8 * s), 0.8);
        dallar.add_line(catal + Vec2(0.0, 1.2 * s), catal + Vec2(3.0 * s, -1.9 * s), 0.8);
        dallar.add_line(tepe, tepe + Vec2(1.6 * s, -1.7 * s), 0.7);
    }
    const Color renk(0.095f, 0.075f, 0.06f, 0.78f);
    t.draw_rects(govdeler, renk);
    t.draw_batch(dallar, renk);
}

// The dashes and the footprints of the roads of one kind (highlighted or not), gathered for one call each.
// A one-unit line no wider than a canvas pixel and a bit is drawn as single pixels, else as quads.
struct YolCizimi
{
    std::vector<Vec2> noktalar;
    motor::TriangleBatch cizgiler;
    std::vector<Rect2> izler;

    void temizle()
    {
        noktalar.clear();
        cizgiler.clear();
        izler.clear();
    }
};

constexpr double YOL_CIZGISI = 1.0;
constexpr double YOL_KESIGI = 7.0;

void kesik_cizgi_ekle(YolCizimi& c, Vec2 a, Vec2 b, double satir)
{
    if (satir * 1.25 < YOL_CIZGISI) {
        c.cizgiler.add_dashed_line(a, b, YOL_CIZGISI, YOL_KESIGI);
        return;
    }
    const double uzunluk = a.distance_to(b);
    if (uzunluk <= 0.0)
        return;
    const Vec2 d = (b - a) / uzunluk;
    for (double t = 0.0; t < uzunluk; t += 2.0 * YOL_KESIGI)
        for (double u = t; u <= std::min(t + YOL_KESIGI, uzunluk); u += satir)
            c.noktalar.push_back(a + d * u);
}

void ayak_izi_yolunu_ekle(YolCizimi& c, Vec2 bas, Vec2 son, bool vurgulu, double satir)
{
    const double uzunluk = bas.distance_to(son);
    if (uzunluk < 35.0)
        return;
    const Vec2 d = (son - bas) / uzunluk;
    const Vec2 p(-d.y, d.x);
    kesik_cizgi_ekle(c, bas + d * 20.0, son - d * 20.0, satir);
    const int n = std::max(1, static_cast<int>((uzunluk - 45.0) / 17.0));
    const double yaricap = vurgulu ? 2.3 : 1.75;
    for (int i = 0; i < n; ++i) {
        const double taraf = i % 2 == 0 ? -1.0 : 1.0;
        const Vec2 iz = bas + (son - bas) * (static_cast<double>(i + 1) / (n + 1)) + p * (2.4 * taraf);
        disk_ekle(c.izler, iz, yaricap, satir);
        disk_ekle(c.izler, iz - d * 2.4 + p * (0.8 * taraf), 1.05, satir);
    }
}

void yollari_ciz(motor::Canvas& t, const HaritaModeli& model, std::string_view secili)
{
    // Kept between drawings so that a redraw allocates nothing.
    static YolCizimi sade, vurgulu;
    sade.temizle();
    vurgulu.temizle();
    const double satir = satir_yuksekligi(t);
    for (const Yol& yol : model.baglantilar) {
        const HaritaKalesi* a = model.kale_al(yol.a);
        const HaritaKalesi* b = model.kale_al(yol.b);
        if (!a || !b)
            continue;
        const bool secildi = !secili.empty() && (a->id == secili || b->id == secili);
        ayak_izi_yolunu_ekle(secildi ? vurgulu : sade, harita::hucre_merkezi(a->x, a->y),
                             harita::hucre_merkezi(b->x, b->y), secildi, satir);
    }
    const Color kahve(0.22f, 0.15f, 0.075f, 0.64f), altin(1.0f, 0.72f, 0.2f, 0.88f);
    // The dashes at 35 % of the footprints' opacity.
    for (auto [c, renk] : {std::pair<YolCizimi*, Color>{&sade, kahve}, {&vurgulu, altin}}) {
        const Color cizgi = saydam(renk, renk.a * 0.35f);
        t.draw_points(c->noktalar, cizgi);
        t.draw_batch(c->cizgiler, cizgi);
        t.draw_rects(c->izler, renk);
    }
}

void boss_alanlarini_ciz(motor::Canvas& t, const motor::ImagePtr& hisar)
{
    for (std::size_t i = 0; i < harita::BOSS_DIYARI_ALANLARI.size(); ++i) {
        const Rect2 kutu = HaritaModeli::boss_alani(i).kutu;
        const Vec2 merkez = kutu.position + kutu.size * 0.5;
        t.draw_rect(kutu, Color(0.015f, 0.025f, 0.04f, 0.96f));
        t.draw_rect(kutu, Color(0.0f, 0.64f, 0.88f), false, 3.0);
        std::vector<Rect2> disk;
        disk_ekle(disk, merkez + Vec2(0.0, 4.0), 24.0, satir_yuksekligi(t));
        t.draw_rects(disk, Color(0.45f, 0.0f, 0.0f, 0.82f));
        t.draw_image(hisar, Rect2(merkez - Vec2(38.0, 27.0), {76.0, 54.0}));
    }
}

struct DekorYeri
{
    Vec2 kaynak;
    Rect2 hedef;
};

constexpr std::array<DekorYeri, 4> DEKOR_YERLERI = {{
    {{0, 0}, {70, 55, 250, 140}},
    {{627, 0}, {1280, 55, 250, 145}},
    {{0, 627}, {70, 710, 250, 145}},
    {{627, 627}, {1275, 705, 250, 150}},
}};

void dekoru_ciz(motor::Canvas& t, const motor::ImagePtr& atlas)
{
    for (const DekorYeri& d : DEKOR_YERLERI)
        t.draw_image_region(atlas, d.hedef, Rect2(d.kaynak, {harita::DEKOR_KARESI, harita::DEKOR_KARESI}));
}

void kaleleri_ciz(motor::Canvas& t, const HaritaModeli& model, std::string_view secili, const motor::ImagePtr& resim)
{
    // Markers never overlap, so the discs of one colour go together before the pictures.
    const double satir = satir_yuksekligi(t);
    std::vector<Rect2> golgeler;
    std::array<std::vector<Rect2>, harita::IRK_KALE_RENKLERI.size()> diskler;
    for (const HaritaKalesi& k : model.kaleler) {
        if (k.baslangic)
            continue;
        const double halka = k.id == secili ? 18.0 : 15.0;
        const Vec2 disk = harita::hucre_merkezi(k.x, k.y) + Vec2(0.0, 4.0);
        disk_ekle(golgeler, disk, halka + 3.0, satir);
        std::size_t renk = diskler.size() - 1;
        for (std::size_t i = 0; i < harita::IRK_KALE_RENKLERI.size(); ++i)
            if (harita::IRK_KALE_RENKLERI[i].irk == k.sahip)
                renk = i;
        disk_ekle(diskler[renk], disk, halka, satir);
    }
    t.draw_rects(golgeler, Color(0.02f, 0.02f, 0.02f, 0.9f));
    for (std::size_t i = 0; i < diskler.size(); ++i)
        t.draw_rects(diskler[i], saydam(harita::IRK_KALE_RENKLERI[i].renk, 0.92f));
    for (const HaritaKalesi& k : model.kaleler) {
        if (k.baslangic)
            continue;
        const bool secildi = k.id == secili;
        const Vec2 merkez = harita::hucre_merkezi(k.x, k.y);
        if (secildi)
            t.draw_arc(merkez + Vec2(0.0, 4.0), 23.0, 0.0, motor::TAU, Color(1.0f, 1.0f, 1.0f), 2.0);
        const Vec2 boyut = secildi ? Vec2(54.0, 42.0) : Vec2(48.0, 37.0);
        t.draw_image(resim, Rect2(merkez - Vec2(0.0, 3.0) - boyut * 0.5, boyut));
    }
}

} // namespace

void harita_ciz(motor::Canvas& tuval, const HaritaModeli& model, std::string_view secili_kale_id,
                const HaritaResimleri& resimler)
{
    zemini_ciz(tuval);
    olu_agaclari_ciz(tuval, model);
    yollari_ciz(tuval, model, secili_kale_id);
    boss_alanlarini_ciz(tuval, resimler.boss_hisari);
    dekoru_ciz(tuval, resimler.dekor);
    kaleleri_ciz(tuval, model, secili_kale_id, resimler.kale);
}

} // namespace oyun
