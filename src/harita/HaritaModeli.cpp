// The map's castles and roads: ownership, attack rights, bonus ends and hit tests.
#include "harita/HaritaModeli.hpp"

#include "motor/console.hpp"

#include <algorithm>

namespace oyun {

// Holds the castles as changeable records copied from the fixed table and answers who owns what,
// what may be attacked and what lies under a point. Roads are not built here:
// baglanti_agini_olustur must run before neighbours or attack rights are asked for. Look-ups
// return pointers into `kaleler`, so that list must not grow or shrink while one is held. Owners
// change through sahibini_degistir, which also stores when a bonus ends.
HaritaModeli::HaritaModeli(std::span<const KaleSatiri> tablo) : tablo_(tablo)
{
    kaleler.reserve(tablo.size());
    for (const KaleSatiri& k : tablo)
        kaleler.push_back({std::string(k.id), std::string(k.excel), k.x, k.y, std::string(k.irk),
                           std::string(k.sahip), std::string(k.bonus_turu), k.bonus_orani, k.baslangic});
}

void HaritaModeli::baglanti_agini_olustur()
{
    // Built from the original table, not from `kaleler`, so changes of owner don't alter the
    // roads.
    baglantilar = yol_grafigi_olustur(tablo_);
    motor::console_trace("Harita ayak izi yolları: " + std::to_string(baglantilar.size()));
}

HaritaKalesi* HaritaModeli::kale_al(std::string_view id)
{
    for (HaritaKalesi& k : kaleler)
        if (k.id == id)
            return &k;
    return nullptr;
}

const HaritaKalesi* HaritaModeli::kale_al(std::string_view id) const
{
    // The cast only reuses the search above, which changes nothing, and the result goes out as
    // const again.
    return const_cast<HaritaModeli*>(this)->kale_al(id);
}

std::vector<const HaritaKalesi*> HaritaModeli::bagli_kaleler(std::string_view id) const
{
    std::vector<const HaritaKalesi*> sonuc;
    // A road counts from either end. A far end that names no castle is left out, so the list holds
    // no null pointers.
    for (const Yol& y : baglantilar) {
        std::string_view diger;
        if (y.a == id)
            diger = y.b;
        else if (y.b == id)
            diger = y.a;
        else
            continue;
        if (const HaritaKalesi* k = kale_al(diger))
            sonuc.push_back(k);
    }
    return sonuc;
}

// A castle can be attacked when at least one neighbour belongs to `irk`. Start castles and the
// race's own castles never can, and neither can an unknown id.
bool HaritaModeli::saldirilabilir_mi(std::string_view id, std::string_view irk) const
{
    const HaritaKalesi* kale = kale_al(id);
    if (!kale || kale->baslangic || kale->sahip == irk)
        return false;
    const std::vector<const HaritaKalesi*> komsular = bagli_kaleler(id);
    return std::any_of(komsular.begin(), komsular.end(), [irk](const HaritaKalesi* k) { return k->sahip == irk; });
}

std::string HaritaModeli::ilk_ana_kale(std::string_view irk) const
{
    for (const HaritaKalesi& k : kaleler)
        if (k.baslangic && k.sahip == irk)
            return k.id;
    // An empty string means that the race holds no start castle.
    return {};
}

HaritaModeli::SahipDegisimi HaritaModeli::sahibini_degistir(std::string_view id, std::string_view sahip,
                                                            std::int64_t bonus_bitis)
{
    HaritaKalesi* kale = kale_al(id);
    if (!kale)
        return SahipDegisimi::kale_yok;
    if (kale->baslangic) {
        motor::console_line("Irk ana kalesinin sahibi değişmez: " + kale->id);
        return SahipDegisimi::reddedildi;
    }
    kale->sahip = std::string(sahip);
    // Copied from the new owner, so the line above has to come first.
    kale->irk = kale->sahip;
    // An end of 0 or less leaves an end stored earlier as it is.
    if (bonus_bitis > 0)
        sahiplik_bitisleri[kale->id] = bonus_bitis;
    return SahipDegisimi::degisti;
}

std::int64_t HaritaModeli::bonus_kalan(std::string_view id, std::int64_t simdi) const
{
    auto it = sahiplik_bitisleri.find(id);
    if (it == sahiplik_bitisleri.end())
        return 0;
    // Never negative: an end of 1000 leaves 600 at time 400 and 0 at time 1300.
    return std::max<std::int64_t>(0, it->second - simdi);
}

motor::Rect2 HaritaModeli::ana_kale_tiklama_alani(const HaritaKalesi& kale)
{
    // The whole 15 x 15 corner is the target: a castle at x 7 gives 0, one at x 67 gives 60.
    const int kx = kale.x < harita::IRK_KOSESI ? 0 : harita::HARITA_KENARI - harita::IRK_KOSESI;
    const int ky = kale.y < harita::IRK_KOSESI ? 0 : harita::HARITA_KENARI - harita::IRK_KOSESI;
    return harita::hucre_kutusu(kx, ky, harita::IRK_KOSESI, harita::IRK_KOSESI);
}

motor::Rect2 HaritaModeli::kale_tiklama_alani(const HaritaKalesi& kale)
{
    // The castle's cell and its eight neighbours. Cell (30, 40) gives a box at (630, 464) of 60 x
    // 33 units.
    return harita::hucre_kutusu(kale.x - 1, kale.y - 1, 3, 3);
}

const HaritaKalesi* HaritaModeli::kale_fare_ile(motor::Vec2 nokta) const
{
    // Start castles are tested first, so inside a corner they win over a smaller castle box
    // reaching into it.
    for (const HaritaKalesi& k : kaleler)
        if (k.baslangic && ana_kale_tiklama_alani(k).has_point(nokta))
            return &k;
    for (const HaritaKalesi& k : kaleler)
        if (!k.baslangic && kale_tiklama_alani(k).has_point(nokta))
            return &k;
    return nullptr;
}

BossAlani HaritaModeli::boss_alani(std::size_t sira)
{
    // at() throws for an index past the last area instead of reading beyond the table.
    const auto& [x, y] = harita::BOSS_DIYARI_ALANLARI.at(sira);
    return {x, y, harita::hucre_kutusu(x, y, harita::BOSS_ALANI_KENARI, harita::BOSS_ALANI_KENARI)};
}

std::optional<BossAlani> HaritaModeli::boss_fare_ile(motor::Vec2 nokta)
{
    // The first area whose box holds the point is returned by value. For the one at cell (21, 21)
    // the box starts at (470, 266) and measures 100 x 55.
    for (std::size_t i = 0; i < harita::BOSS_DIYARI_ALANLARI.size(); ++i) {
        BossAlani alan = boss_alani(i);
        if (alan.kutu.has_point(nokta))
            return alan;
    }
    return std::nullopt;
}

} // namespace oyun
