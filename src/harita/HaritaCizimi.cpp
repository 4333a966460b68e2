// Drawing the world map: the tiles with their walls and grid, the seeded dead trees, the footprint roads,
// the boss areas, the race decor and the castle markers.
#include "harita/HaritaEkrani.hpp"

#include "motor/canvas.hpp"
#include "motor/rng.hpp"

#include <algorithm>
#include <array>
#include <cmath>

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

void zemini_ciz(motor::Canvas& t)
{
    const harita::HaritaIzgarasi& iz = harita::dunya_izgarasi();
    const Color duvar_govdesi{0.245f, 0.255f, 0.255f};
    const Color duvar_isigi{0.39f, 0.4f, 0.4f};
    const Color duvar_golgesi{0.12f, 0.13f, 0.14f};
    const Color derz{0.12f, 0.13f, 0.13f, 0.75f};
    const Color izgara{0.08f, 0.08f, 0.07f, 0.22f};
    for (int y = 0; y < harita::HARITA_KENARI; ++y) {
        for (int x = 0; x < harita::HARITA_KENARI; ++x) {
            const Vec2 p = harita::hucre_pozisyonu(x, y);
            const Rect2 hucre(p, {HUCRE_W, HUCRE_H});
            const char kod = iz.cizim_kodu(x, y);
            if (kod != 'x') {
                t.draw_rect(hucre, harita::zemin_rengi(kod));
                t.draw_rect(hucre, izgara, false, 0.65);
                continue;
            }
            t.draw_rect(hucre, duvar_govdesi);
            t.draw_line({p.x, p.y + 0.7}, {p.x + HUCRE_W, p.y + 0.7}, duvar_isigi, 1.4);
            t.draw_line({p.x, p.y + HUCRE_H - 0.7}, {p.x + HUCRE_W, p.y + HUCRE_H - 0.7}, duvar_golgesi, 1.4);
            // A wall end shows an upright joint, a run of wall a lying one.
            if (!iz.duvar_mi(x - 1, y) || !iz.duvar_mi(x + 1, y))
                t.draw_line({p.x + HUCRE_W * 0.5, p.y + 1.0}, {p.x + HUCRE_W * 0.5, p.y + HUCRE_H - 1.0}, derz, 1.0);
            else
                t.draw_line({p.x + 1.0, p.y + HUCRE_H * 0.5}, {p.x + HUCRE_W - 1.0, p.y + HUCRE_H * 0.5}, derz, 1.0);
        }
    }
}

void olu_agaclari_ciz(motor::Canvas& t, const HaritaModeli& model)
{
    // A fresh generator on every drawing: the same trees every time, with no list to keep.
    motor::Rng rng(AGAC_TOHUMU);
    const harita::HaritaIzgarasi& iz = harita::dunya_izgarasi();
    const Color renk{0.095f, 0.075f, 0.06f, 0.78f};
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
        t.draw_line(ayak, tepe, renk, std::max(1.0, 1.45 * s));
        const Vec2 catal = ayak - Vec2(0.0, 5.2 * s);
        t.draw_line(catal, catal + Vec2(-3.2 * s, -2.8 * s), renk, 0.8);
        t.draw_line(catal + Vec2(0.0, 1.2 * s), catal + Vec2(3.0 * s, -1.9 * s), renk, 0.8);
        t.draw_line(tepe, tepe + Vec2(1.6 * s, -1.7 * s), renk, 0.7);
    }
}

void ayak_izi_yolunu_ciz(motor::Canvas& t, Vec2 bas, Vec2 son, bool vurgulu)
{
    const double uzunluk = bas.distance_to(son);
    if (uzunluk < 35.0)
        return;
    const Vec2 d = (son - bas) / uzunluk;
    const Vec2 p(-d.y, d.x);
    const Color renk = vurgulu ? Color(1.0f, 0.72f, 0.2f, 0.88f) : Color(0.22f, 0.15f, 0.075f, 0.64f);
    t.draw_dashed_line(bas + d * 20.0, son - d * 20.0, saydam(renk, renk.a * 0.35f), 1.0, 7.0);
    const int n = std::max(1, static_cast<int>((uzunluk - 45.0) / 17.0));
    const double yaricap = vurgulu ? 2.3 : 1.75;
    for (int i = 0; i < n; ++i) {
        const double taraf = i % 2 == 0 ? -1.0 : 1.0;
        const Vec2 iz = bas + (son - bas) * (static_cast<double>(i + 1) / (n + 1)) + p * (2.4 * taraf);
        t.draw_circle(iz, yaricap, renk);
        t.draw_circle(iz - d * 2.4 + p * (0.8 * taraf), 1.05, renk);
    }
}

void boss_alanlarini_ciz(motor::Canvas& t, const motor::ImagePtr& hisar)
{
    for (std::size_t i = 0; i < harita::BOSS_DIYARI_ALANLARI.size(); ++i) {
        const Rect2 kutu = HaritaModeli::boss_alani(i).kutu;
        const Vec2 merkez = kutu.position + kutu.size * 0.5;
        t.draw_rect(kutu, Color(0.015f, 0.025f, 0.04f, 0.96f));
        t.draw_rect(kutu, Color(0.0f, 0.64f, 0.88f), false, 3.0);
        t.draw_circle(merkez + Vec2(0.0, 4.0), 24.0, Color(0.45f, 0.0f, 0.0f, 0.82f));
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
    for (const HaritaKalesi& k : model.kaleler) {
        if (k.baslangic)
            continue;
        const bool secildi = k.id == secili;
        const double halka = secildi ? 18.0 : 15.0;
        const Vec2 merkez = harita::hucre_merkezi(k.x, k.y);
        const Vec2 disk = merkez + Vec2(0.0, 4.0);
        t.draw_circle(disk, halka + 3.0, Color(0.02f, 0.02f, 0.02f, 0.9f));
        t.draw_circle(disk, halka, saydam(harita::irk_kale_rengi(k.sahip), 0.92f));
        if (secildi)
            t.draw_arc(disk, halka + 5.0, 0.0, motor::TAU, Color(1.0f, 1.0f, 1.0f), 2.0);
        const Vec2 boyut = secildi ? Vec2(54.0, 42.0) : Vec2(48.0, 37.0);
        t.draw_image(resim, Rect2(merkez - Vec2(0.0, 3.0) - boyut * 0.5, boyut));
    }
}

} // namespace

void harita_ciz(motor::Canvas& tuval, const HaritaModeli& model, std::string_view secili_kale_id,
                const HaritaResimleri& resimler)
{
    tuval.draw_rect(Rect2(0, 0, motor::CANVAS_WIDTH, motor::CANVAS_HEIGHT), Color(0.105f, 0.105f, 0.105f));
    zemini_ciz(tuval);
    olu_agaclari_ciz(tuval, model);
    for (const Yol& yol : model.baglantilar) {
        const HaritaKalesi* a = model.kale_al(yol.a);
        const HaritaKalesi* b = model.kale_al(yol.b);
        if (!a || !b)
            continue;
        const bool vurgulu = !secili_kale_id.empty() && (a->id == secili_kale_id || b->id == secili_kale_id);
        ayak_izi_yolunu_ciz(tuval, harita::hucre_merkezi(a->x, a->y), harita::hucre_merkezi(b->x, b->y), vurgulu);
    }
    boss_alanlarini_ciz(tuval, resimler.boss_hisari);
    dekoru_ciz(tuval, resimler.dekor);
    kaleleri_ciz(tuval, model, secili_kale_id, resimler.kale);
}

} // namespace oyun
