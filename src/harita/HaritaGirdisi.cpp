// Pinch zoom from two fingers and the scoring of a floating panel's four candidate places.
#include "harita/HaritaGirdisi.hpp"

#include <algorithm>
#include <array>

namespace oyun {

// Follows the fingers on the map and turns the distance between two of them into a zoom factor;
// separately, picks where a floating panel stands. Each event first updates the finger map, and
// the size of that map then decides the branch. The stored distance of 0 means that no pinch is
// being measured, so the first event with two fingers only records a distance. The multi-touch
// flag outlives the pinch and keeps claiming events until the last finger lifts.
HaritaYakinlastirma::Sonuc HaritaYakinlastirma::girdi(const motor::InputEvent& olay)
{
    Sonuc sonuc;
    if (!motor::track_finger(aktif_dokunuslar, olay))
        return sonuc;

    if (aktif_dokunuslar.size() >= 2) {
        coklu_dokunma_aktif = true;
        // The map is ordered by finger index: the first two are the lowest.
        auto it = aktif_dokunuslar.begin();
        const motor::Vec2 a = it->second;
        const motor::Vec2 b = (++it)->second;
        const double mesafe = a.distance_to(b);
        if (onceki_sikistirma_mesafesi > 0.0) {
            // The ratio is to the previous event, not to the start of the pinch. From zoom 1.0, a
            // distance going 200, 300, 400 gives 1.5, then 2.0 clamped to 1.6.
            const double yeni = std::clamp(zoom * (mesafe / onceki_sikistirma_mesafesi), HARITA_ZOOM_MIN,
                                           HARITA_ZOOM_MAX);
            sonuc.zoom_degisti = yeni != zoom;
            zoom = yeni;
        }
        onceki_sikistirma_mesafesi = mesafe;
        sonuc.kullanildi = true;
        return sonuc;
    }
    // Forgets the distance, so the next pinch starts from its own first measurement and the zoom
    // doesn't jump.
    onceki_sikistirma_mesafesi = 0.0;
    if (coklu_dokunma_aktif) {
        // Set before the flag is cleared, so the event that lifts the last finger still counts as
        // part of the pinch.
        sonuc.kullanildi = true;
        if (aktif_dokunuslar.empty())
            coklu_dokunma_aktif = false;
    }
    return sonuc;
}

namespace {

double alan(const motor::Rect2& r)
{
    return r.size.x * r.size.y;
}

motor::Vec2 merkez(const motor::Rect2& r)
{
    return r.position + r.size * 0.5;
}

// A negative `pay` shrinks the rectangle about the same centre.
motor::Rect2 buyut(const motor::Rect2& r, double pay)
{
    return {r.position - motor::Vec2(pay, pay), r.size + motor::Vec2(2.0 * pay, 2.0 * pay)};
}

} // namespace

motor::Vec2 bilgi_paneli_konumu(const motor::Rect2& hedef, motor::Vec2 boyut, const motor::Rect2& gorunur,
                                const motor::Rect2& geri_butonu)
{
    const motor::Rect2 kullanilir = buyut(gorunur, -20.0);
    const motor::Vec2 en_dusuk = kullanilir.position;
    // A panel larger than the usable area would put the upper limit below the lower one, which
    // std::clamp doesn't allow; the maximum pins it to the top left instead.
    const motor::Vec2 en_yuksek(std::max(en_dusuk.x, kullanilir.end().x - boyut.x),
                                std::max(en_dusuk.y, kullanilir.end().y - boyut.y));
    const motor::Vec2 hedef_merkezi = merkez(hedef);
    const motor::Vec2 ortali(std::clamp(hedef_merkezi.x - boyut.x * 0.5, en_dusuk.x, en_yuksek.x),
                             std::clamp(hedef_merkezi.y - boyut.y * 0.5, en_dusuk.y, en_yuksek.y));
    const std::array<motor::Vec2, 4> adaylar = {{
        {en_dusuk.x, ortali.y},
        {en_yuksek.x, ortali.y},
        {ortali.x, en_dusuk.y},
        {ortali.x, en_yuksek.y},
    }};

    const motor::Vec2 alan_merkezi = merkez(kullanilir);
    // Offsets become fractions of the usable size, so a wide screen doesn't make left and right
    // outweigh up and down.
    const auto olcekle = [&](motor::Vec2 v) {
        return motor::Vec2(kullanilir.size.x != 0.0 ? v.x / kullanilir.size.x : 0.0,
                           kullanilir.size.y != 0.0 ? v.y / kullanilir.size.y : 0.0);
    };
    const motor::Vec2 yon = olcekle(hedef_merkezi - alan_merkezi);
    const motor::Rect2 korunan = buyut(hedef, 24.0);

    motor::Vec2 en_iyi = adaylar[0];
    double en_iyi_puan = 0.0;
    for (std::size_t i = 0; i < adaylar.size(); ++i) {
        const motor::Rect2 panel(adaylar[i], boyut);
        const motor::Vec2 taraf = olcekle(merkez(panel) - alan_merkezi);
        // Overlap with the target costs 1000 per square unit and outweighs the rest. The product
        // is negative on the side opposite the target, so subtracting it rewards that side: a
        // target at -0.25 and a panel at +0.37 add about 0.09.
        const double puan = -1000.0 * alan(panel.intersection(korunan)) - (yon.x * taraf.x + yon.y * taraf.y) -
                            0.000001 * alan(panel.intersection(geri_butonu));
        // Equal scores keep the earlier candidate.
        if (i == 0 || puan > en_iyi_puan) {
            en_iyi = adaylar[i];
            en_iyi_puan = puan;
        }
    }
    return en_iyi;
}

} // namespace oyun
