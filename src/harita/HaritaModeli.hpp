// The map's own copy of the castles, the footprint-road network between them, who holds and may attack
// what, the conquest bonus ends, and the hit tests of castles, race corners and boss areas.
#pragma once

#include "dunya/DenemeDunyasiVerisi.hpp"
#include "harita/HaritaIzgarasi.hpp"
#include "motor/math.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace oyun {

// One castle as the map keeps it: owner and race change in the map's copy only.
struct HaritaKalesi
{
    std::string id;
    std::string excel;
    int x = 0;
    int y = 0;
    std::string irk;
    std::string sahip;
    std::string bonus_turu;
    int bonus_orani = 0;
    bool baslangic = false;
};

// A boss area: its top-left cell and its 5 x 5-cell box.
struct BossAlani
{
    int x = 0;
    int y = 0;
    motor::Rect2 kutu;
};

class HaritaModeli
{
public:
    explicit HaritaModeli(std::span<const KaleSatiri> tablo = DenemeDunyasiVerisi::KALELER);

    std::vector<HaritaKalesi> kaleler;
    std::vector<Yol> baglantilar;
    std::map<std::string, std::int64_t, std::less<>> sahiplik_bitisleri;

    // The same network the world's rules use, built over the castle table's cells.
    void baglanti_agini_olustur();

    HaritaKalesi* kale_al(std::string_view id);
    const HaritaKalesi* kale_al(std::string_view id) const;
    // The castles at the other ends of the castle's roads, in network order.
    std::vector<const HaritaKalesi*> bagli_kaleler(std::string_view id) const;
    bool saldirilabilir_mi(std::string_view id, std::string_view irk) const;
    // First castle in table order that is a start castle held by the race; empty if none.
    std::string ilk_ana_kale(std::string_view irk) const;

    enum class SahipDegisimi { kale_yok, reddedildi, degisti };
    // A start castle keeps its owner. A bonus end of 0 leaves an earlier stored end in place.
    SahipDegisimi sahibini_degistir(std::string_view id, std::string_view sahip, std::int64_t bonus_bitis = 0);
    std::int64_t bonus_kalan(std::string_view id, std::int64_t simdi) const;

    // Start castles answer for their whole race corner, the others for the 3 x 3 cells around them.
    const HaritaKalesi* kale_fare_ile(motor::Vec2 nokta) const;
    static motor::Rect2 ana_kale_tiklama_alani(const HaritaKalesi& kale);
    static motor::Rect2 kale_tiklama_alani(const HaritaKalesi& kale);
    static std::optional<BossAlani> boss_fare_ile(motor::Vec2 nokta);
    static BossAlani boss_alani(std::size_t sira);

private:
    std::span<const KaleSatiri> tablo_;
};

} // namespace oyun
