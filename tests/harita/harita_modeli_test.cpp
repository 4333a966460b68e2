// The map's plain parts: the tile grid, the roads and who may attack what, hit tests, the pinch zoom and the
// placement of floating panels.
#include "harita/HaritaGirdisi.hpp"
#include "harita/HaritaIzgarasi.hpp"
#include "harita/HaritaModeli.hpp"
#include "ortak/veri_dizini_ortami.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace oyun {
namespace {

[[maybe_unused]] const ::testing::Environment* const veri_dizini = motor_test::veri_dizini_ortamini_kaydet();

using harita::dunya_izgarasi;
using harita::hucre_merkezi;
using harita::hucre_pozisyonu;

TEST(HaritaIzgarasi, FeaturesGiveTheCountsOfEveryTileKind)
{
    std::map<char, int> sayim;
    for (const std::string& satir : dunya_izgarasi().satirlar()) {
        ASSERT_EQ(satir.size(), 75u);
        for (char c : satir)
            ++sayim[c];
    }
    EXPECT_EQ(sayim, (std::map<char, int>{{'.', 4299}, {'y', 371}, {'s', 200}, {'d', 200}, {'t', 200},
                                          {'m', 199}, {'x', 136}, {'g', 20}}));
    // Castle sites overwrite the cross road; outside the grid there is no code.
    for (int x : {0, 27, 47, 74})
        EXPECT_EQ(dunya_izgarasi().kod(x, 37), "g") << x;
    EXPECT_EQ(dunya_izgarasi().kod(-1, 0), "");
    EXPECT_EQ(dunya_izgarasi().kod(0, 75), "");
    EXPECT_EQ(dunya_izgarasi().kod(68, 6), "y") << "the nekromans start castle stands on a road mark";
}

TEST(HaritaIzgarasi, RoadsInsideACornerAreDrawnInTheCornersGround)
{
    const harita::HaritaIzgarasi& iz = dunya_izgarasi();
    // The column-7 road runs from row 8 to 66 but shows only between the corners.
    for (int y = 8; y <= 66; ++y) {
        ASSERT_EQ(iz.kod(7, y), "y") << y;
        const char beklenen = y < 15 ? 's' : y >= 60 ? 'd' : 'y';
        EXPECT_EQ(iz.cizim_kodu(7, y), beklenen) << y;
    }
    EXPECT_EQ(iz.cizim_kodu(67, 10), 'm');
    EXPECT_EQ(iz.cizim_kodu(67, 62), 't');
    EXPECT_EQ(iz.cizim_kodu(15, 0), 'x') << "walls stay walls";
    EXPECT_EQ(harita::zemin_rengi('?').r, harita::zemin_rengi('.').r);
}

std::set<std::string> kimlikler(const std::vector<const HaritaKalesi*>& kaleler)
{
    std::set<std::string> s;
    for (const HaritaKalesi* k : kaleler)
        s.insert(k->id);
    return s;
}

TEST(HaritaModeli, NetworkHas61RoadsAndOnlyRoadsLetARaceAttack)
{
    HaritaModeli m;
    m.baglanti_agini_olustur();
    EXPECT_EQ(m.baglantilar.size(), 61u);
    for (const Yol& y : m.baglantilar)
        EXPECT_FALSE(m.kale_al(y.a)->baslangic && m.kale_al(y.b)->baslangic) << y.a << "|" << y.b;
    EXPECT_EQ(kimlikler(m.bagli_kaleler("kale_007")),
              (std::set<std::string>{"kale_001", "kale_013", "kale_016", "kale_019"}));

    std::set<std::string> hedefler;
    for (const HaritaKalesi& k : m.kaleler)
        if (m.saldirilabilir_mi(k.id, "nekromans"))
            hedefler.insert(k.id);
    EXPECT_EQ(hedefler, (std::set<std::string>{"kale_002", "kale_014", "kale_017", "kale_022"}));
    for (const HaritaKalesi& k : m.kaleler) {
        if (!k.baslangic)
            continue;
        for (std::string_view irk : {"elf", "ork", "nekromans", "iblis", "osmanli"})
            EXPECT_FALSE(m.saldirilabilir_mi(k.id, irk)) << k.id << " " << irk;
    }
    EXPECT_FALSE(m.saldirilabilir_mi("kale_999", "elf"));

    // Taking a castle opens the next one; a castle the race holds is not a target.
    ASSERT_EQ(m.sahibini_degistir("kale_014", "nekromans"), HaritaModeli::SahipDegisimi::degisti);
    EXPECT_FALSE(m.saldirilabilir_mi("kale_014", "nekromans"));
    EXPECT_TRUE(m.saldirilabilir_mi("kale_015", "nekromans"));
}

TEST(HaritaModeli, OwnersChangeButStartCastlesAndKeepTheirBonusEnd)
{
    HaritaModeli m;
    EXPECT_EQ(m.sahibini_degistir("kale_034", "elf"), HaritaModeli::SahipDegisimi::reddedildi);
    EXPECT_EQ(m.kale_al("kale_034")->sahip, "ork");
    EXPECT_EQ(m.sahibini_degistir("yok", "elf"), HaritaModeli::SahipDegisimi::kale_yok);

    m.sahibini_degistir("kale_020", "iblis", 1000);
    m.sahibini_degistir("kale_020", "elf"); // no new end: the old one stays
    EXPECT_EQ(m.kale_al("kale_020")->irk, "elf");
    EXPECT_EQ(m.bonus_kalan("kale_020", 400), 600);
    EXPECT_EQ(m.bonus_kalan("kale_020", 5000), 0);
    EXPECT_EQ(m.bonus_kalan("kale_021", 0), 0);
    EXPECT_EQ(m.ilk_ana_kale("iblis"), "kale_033");
    EXPECT_EQ(m.ilk_ana_kale("osmanli"), "");
}

TEST(HaritaModeli, TapsFindCornersCastlesAndBossAreas)
{
    HaritaModeli m;
    struct Vaka
    {
        motor::Vec2 nokta;
        std::string kale;
    };
    const std::vector<Vaka> vakalar = {
        {hucre_merkezi(0, 0), "kale_007"},        // anywhere in the elf corner
        {hucre_merkezi(14, 14), "kale_007"},
        {hucre_merkezi(74, 0), "kale_008"},
        {hucre_merkezi(60, 74), "kale_034"},
        {hucre_merkezi(0, 60), "kale_033"},
        {hucre_merkezi(31, 1), "kale_001"},       // the cell beside a castle
        {hucre_merkezi(29, 0), "kale_001"},
        {hucre_pozisyonu(32, 0), ""},              // two cells away
        {hucre_merkezi(37, 37), ""},               // open ground
        {hucre_merkezi(15, 0), ""},                // the corner's wall is outside it
    };
    for (const Vaka& v : vakalar) {
        const HaritaKalesi* k = m.kale_fare_ile(v.nokta);
        EXPECT_EQ(k ? k->id : "", v.kale) << v.nokta.x << "," << v.nokta.y;
    }
    const motor::Rect2 kose = HaritaModeli::ana_kale_tiklama_alani(*m.kale_al("kale_034"));
    EXPECT_EQ(kose, motor::Rect2(hucre_pozisyonu(60, 60), {300.0, 165.0}));

    const std::optional<BossAlani> boss = HaritaModeli::boss_fare_ile(hucre_merkezi(53, 53));
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->x, 49);
    EXPECT_EQ(boss->kutu, motor::Rect2(hucre_pozisyonu(49, 49), {100.0, 55.0}));
    EXPECT_FALSE(HaritaModeli::boss_fare_ile(hucre_merkezi(54, 54)));
    EXPECT_FALSE(m.kale_fare_ile(hucre_merkezi(22, 22))) << "a boss area holds no castle";
}

motor::InputEvent parmak(int i, motor::Vec2 p, bool basili)
{
    return motor::InputEvent::touch(i, p, basili);
}

TEST(HaritaYakinlastirma, PinchZoomsWithinLimitsAndSwallowsTheFingersUntilAllAreUp)
{
    HaritaYakinlastirma z;
    // One finger alone is a tap: not used.
    EXPECT_FALSE(z.girdi(parmak(0, {700, 450}, true)).kullanildi);
    EXPECT_TRUE(z.girdi(parmak(1, {900, 450}, true)).kullanildi);
    EXPECT_EQ(z.zoom, 1.0) << "the first distance is only remembered";
    EXPECT_TRUE(z.girdi(motor::InputEvent::drag(1, {1000, 450}, {})).zoom_degisti);
    EXPECT_DOUBLE_EQ(z.zoom, 1.5);
    z.girdi(motor::InputEvent::drag(1, {1700, 450}, {}));
    EXPECT_EQ(z.zoom, HaritaYakinlastirma::HARITA_ZOOM_MAX);
    z.girdi(motor::InputEvent::drag(1, {701, 450}, {}));
    EXPECT_EQ(z.zoom, HaritaYakinlastirma::HARITA_ZOOM_MIN);

    // After the pinch the finger that stayed down moves and lifts without a tap.
    EXPECT_TRUE(z.girdi(parmak(1, {701, 450}, false)).kullanildi);
    EXPECT_EQ(z.onceki_sikistirma_mesafesi, 0.0);
    EXPECT_TRUE(z.girdi(motor::InputEvent::drag(0, {720, 460}, {})).kullanildi);
    EXPECT_TRUE(z.girdi(parmak(0, {720, 460}, false)).kullanildi);
    EXPECT_FALSE(z.coklu_dokunma_aktif);
    // All fingers up: the next touch is a tap again, and the mouse is never the pinch's.
    EXPECT_FALSE(z.girdi(parmak(0, {720, 460}, true)).kullanildi);
    EXPECT_FALSE(z.girdi(motor::InputEvent::mouse_button({5, 5}, motor::MouseButton::Left, true)).kullanildi);
}

TEST(PanelYerlesimi, PanelsKeepClearOfTheirTargetOrStandAwayFromIt)
{
    const motor::Rect2 ekran(0, 0, 1600, 900);
    const motor::Rect2 geri(65, 48, 180, 58);
    const motor::Vec2 boyut(430, 510);
    // A castle near the left edge: the panel goes to the right of the usable area, centred on the target.
    const motor::Rect2 sol(hucre_pozisyonu(0, 37) - motor::Vec2(20, 21), {60, 52});
    EXPECT_EQ(bilgi_paneli_konumu(sol, boyut, ekran, geri), motor::Vec2(1600 - 20 - 430, 447.0 - 510 / 2));
    // Near the right edge: the left side.
    const motor::Rect2 sag(hucre_pozisyonu(74, 37) - motor::Vec2(20, 21), {60, 52});
    EXPECT_EQ(bilgi_paneli_konumu(sag, boyut, ekran, geri).x, 20.0);
    // At the top centre: the bottom.
    const motor::Rect2 ust(hucre_pozisyonu(37, 0) - motor::Vec2(20, 21), {60, 52});
    EXPECT_EQ(bilgi_paneli_konumu(ust, boyut, ekran, geri).y, 900.0 - 20 - 510);
    // A panel taller than the visible area stands at its top.
    const motor::Rect2 dar(400, 250, 800, 400);
    const motor::Vec2 yer = bilgi_paneli_konumu(sol, {560, 650}, dar, geri);
    EXPECT_EQ(yer.y, 270.0);
    EXPECT_EQ(yer.x, 1200.0 - 20 - 560);
}

} // namespace
} // namespace oyun
