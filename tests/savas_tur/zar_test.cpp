// The battle's random draws: a castle duel draws only from its own seeded generator.
#include "motor/rng.hpp"
#include "tur_sahnesi.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace oyun_test {
namespace {

TEST(SavasZari, ADuelDrawsFromItsOwnGeneratorAndLeavesTheGameSourceAlone)
{
    KayitciSahne s;
    s.kale_duello_modu = true;
    s.kale_duello_rng.seed(42);
    motor::Rng ayni(42);
    const motor::Rng::State oyun_durumu = motor::game_rng().get_state();

    EXPECT_EQ(s._kale_duello_zar(), static_cast<std::int64_t>(ayni.randi()));
    EXPECT_DOUBLE_EQ(s._kale_duello_olasilik(), ayni.randf());
    std::vector<int> liste = {1, 2, 3, 4, 5, 6, 7};
    std::vector<int> beklenen = liste;
    s._kale_duello_karistir(liste);
    ayni.shuffle(beklenen);
    EXPECT_EQ(liste, beklenen);
    motor::Array dizi{"a", "b", "c", "d"};
    std::vector<std::string> beklenen_dizi = {"a", "b", "c", "d"};
    s._kale_duello_karistir(dizi);
    ayni.shuffle(beklenen_dizi);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dizi[i].as_string(), beklenen_dizi[i]);
    EXPECT_EQ(motor::game_rng().get_state(), oyun_durumu);

    // Outside a duel the game-wide source draws, and the duel's generator stays where it was.
    s.kale_duello_modu = false;
    const motor::Rng::State duello_durumu = s.kale_duello_rng.get_state();
    motor::Rng kopya;
    kopya.set_state(motor::game_rng().get_state());
    EXPECT_EQ(s._kale_duello_zar(), static_cast<std::int64_t>(kopya.randi()));
    EXPECT_EQ(s.kale_duello_rng.get_state(), duello_durumu);
    const std::int64_t zar = s._kale_duello_zar();
    EXPECT_TRUE(zar >= 0 && zar <= 0xffffffffLL);
}

} // namespace
} // namespace oyun_test
