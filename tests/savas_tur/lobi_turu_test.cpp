// A lobby battle's turn: the bots send units after the player's spawn phase and in the enemy's wave step, and
// gain energy right after the player.
#include "tur_sahnesi.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace oyun_test {
namespace {

TEST(LobiTuru, TheBotsSpawnAndGainEnergyInTheirPlaces)
{
    for (const std::string tur : {"pvp", "kale"}) {
        KayitciSahne s;
        s.kale_duello_hizli = true;
        s.test_savasi_aktif = true;
        s.test_savas_turu = tur;
        s.pvp_savasi_aktif = true;
        // A bot that can still field a unit keeps the exhaustion rule from ending the battle.
        s.test_bot_savas_durumlari = motor::Dictionary{
            {"bot1",
             motor::Dictionary{{"uye", motor::Dictionary{{"acik_askerler", motor::Array{"ork_milisi"}}}}}}};
        motor::Task<void> t = s.tur_bitir();
        ASSERT_TRUE(t.done());
        const std::vector<std::string> beklenen = {
            "elf_aurasi_tur_baslat:kale", "nekromansir:kale", "slot_gorunumu", "test_bot_askerleri:kale",
            "viking_ofke:portal", "fransiz_kaos:portal", "asi_elf_aurasi", "elf_aurasi_tur_baslat:portal",
            "nekromansir:portal",
            // The wave step of a "pvp" or "kale" lobby is the enemy bots' spawn.
            "bot_dalgasi", "test_bot_askerleri:portal", "enerji_arttir:2", "test_bot_enerjileri",
            "elf_aurasi_tur_etkisi", "enerji_tukenmesi"};
        EXPECT_EQ(s.kayit, beklenen) << tur;
        EXPECT_FALSE(s.oyun_bitti) << tur;
        EXPECT_FALSE(s.tur_isleniyor) << tur;
    }

    // A map-boss lobby's wave step belongs to the map boss, not to the bots.
    KayitciSahne s;
    s.kale_duello_hizli = true;
    s.test_savasi_aktif = true;
    s.test_savas_turu = "boss";
    s.harita_bossu_aktif = true;
    s.aktif_harita_boss_turu = "kizilkan_goril";
    motor::Task<void> t = s.tur_bitir();
    EXPECT_EQ(s.suzulmus("test_bot_askerleri"), std::vector<std::string>{"test_bot_askerleri:kale"});
    EXPECT_EQ(s.suzulmus("test_bot_enerjileri").size(), 1u);
}

} // namespace
} // namespace oyun_test
