// The lobby service: ids and seats per kind, bot invitations with their teams and lanes, acceptance.
#include "modlar/CokOyunculuTestServisi.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using oyun::CokOyunculuTestServisi;

// Exercises the lobby service without a scene. A lobby is a dictionary held by the caller:
// lobi_olustur makes it with the leader seated, rastgele_botlari_davet_et adds invited bots to the
// free seats, bot_davetlerini_kabul_et makes them ready, and lobi_hazir_mi tells whether the
// battle may start. The calls build on each other in that order, while the service keeps the
// running count used in the ids. Which bot gets which seat is left open, so the checks look at
// seats, teams and states.
motor::Array profiller(int adet)
{
    motor::Array liste;
    for (int i = 1; i <= adet; ++i)
        liste.push_back(motor::Dictionary{
            {"bot_id", "bot_" + std::to_string(i)},
            {"ad", "Bot " + std::to_string(i)},
            {"irk", i % 2 ? "elf" : "iblis"},
            {"acik_askerler", motor::Array{"okcu_elf"}},
            {"asker_gelisimleri", motor::Dictionary{{"okcu_elf", motor::Dictionary{{"yildiz", 2}}}}},
            {"tamamlanan_bolum", 30}});
    return liste;
}

// Index 0 is the leader, and index i sits in seat i + 1.
motor::Dictionary uye(const motor::Dictionary& lobi, std::size_t i)
{
    return lobi.get_array("uyeler")[i].as_dictionary();
}

TEST(LobiServisi, EachLobbyTakesTheNextCountInItsIdAndTheSeatsOfItsKind)
{
    // One service makes all four lobbies, because the count in the id runs on across the kinds and
    // does not start again for each.
    CokOyunculuTestServisi servis(7);
    struct Satir
    {
        const char* tur;
        const char* id;
        int koltuk;
    };
    // The last row is a kind the service has no special seats for: it gets two, like "pvp", and
    // its name still goes into the id.
    const Satir satirlar[] = {{"boss", "yerel_boss_0001", 4},
                              {"pvp", "yerel_pvp_0002", 2},
                              {"kale", "yerel_kale_0003", 8},
                              {"baska", "yerel_baska_0004", 2}};
    for (const Satir& s : satirlar) {
        const motor::Dictionary lobi = servis.lobi_olustur(s.tur, "SEN", "ork");
        EXPECT_EQ(lobi.get_string("lobi_id"), s.id);
        EXPECT_EQ(lobi.get_int("gereken_oyuncu"), s.koltuk) << s.tur;
        EXPECT_EQ(lobi.get_string("durum"), "davet_bekliyor");
        ASSERT_EQ(lobi.get_array("uyeler").size(), 1u);
        const motor::Dictionary lider = uye(lobi, 0);
        EXPECT_EQ(lider.get_string("profil_id"), "yerel_oyuncu");
        EXPECT_EQ(lider.get_string("ad"), "SEN");
        EXPECT_EQ(lider.get_string("irk"), "ork");
        EXPECT_EQ(lider.get_int("slot"), 1);
        EXPECT_EQ(lider.get_string("takim"), "saldiran");
        EXPECT_EQ(lider.get_string("durum"), "lider_hazir");
        // The fallback is true, so the leader's record must hold an explicit false.
        EXPECT_FALSE(lider.get_bool("bot", true));
        // Invited bots carry lobi_sirasi; the leader does not, so code that reads it must cope
        // with its absence.
        EXPECT_FALSE(lider.has("lobi_sirasi"));
    }
}

TEST(LobiServisi, InvitesSeatTheTeamsOnTheirLanes)
{
    CokOyunculuTestServisi servis(11);
    motor::Dictionary kale = servis.lobi_olustur("kale", "SEN", "ork");
    // Ten candidates for seven free seats: the lobby fills up and three bots are left over.
    servis.rastgele_botlari_davet_et(kale, profiller(10));
    ASSERT_EQ(kale.get_array("uyeler").size(), 8u);
    EXPECT_EQ(kale.get_string("durum"), "davetler_gonderildi");
    for (std::size_t i = 1; i < 8; ++i) {
        const motor::Dictionary u = uye(kale, i);
        const int koltuk = static_cast<int>(i) + 1;
        SCOPED_TRACE(koltuk);
        EXPECT_EQ(u.get_int("lobi_sirasi"), koltuk);
        EXPECT_EQ(u.get_string("takim"), koltuk <= 4 ? "saldiran" : "savunan");
        // Lanes are counted within a team. Index 3 is seat 4, an attacker on lane 4; index 5 is
        // seat 6, a defender on lane 6 - 4 = 2.
        EXPECT_EQ(u.get_int("slot"), koltuk <= 4 ? koltuk : koltuk - 4);
        EXPECT_EQ(u.get_string("durum"), "davet_edildi");
        EXPECT_TRUE(u.get_bool("bot"));
    }
    // Every bot once.
    std::set<std::string> kimlikler;
    for (std::size_t i = 1; i < 8; ++i)
        kimlikler.insert(uye(kale, i).get_string("profil_id"));
    // A set drops repeated ids, so seven entries mean that no bot was drawn twice.
    EXPECT_EQ(kimlikler.size(), 7u);

    motor::Dictionary pvp = servis.lobi_olustur("pvp", "SEN", "ork");
    servis.rastgele_botlari_davet_et(pvp, profiller(3));
    ASSERT_EQ(pvp.get_array("uyeler").size(), 2u);
    // With two seats the second is already the defender, on lane 1 opposite the leader.
    EXPECT_EQ(uye(pvp, 1).get_string("takim"), "savunan");
    EXPECT_EQ(uye(pvp, 1).get_int("slot"), 1);
    EXPECT_EQ(uye(pvp, 1).get_int("lobi_sirasi"), 2);

    motor::Dictionary boss = servis.lobi_olustur("boss", "SEN", "ork");
    servis.rastgele_botlari_davet_et(boss, profiller(5));
    // A boss lobby has no defenders: the three bots join the leader's team on lanes 2 to 4.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(uye(boss, i).get_string("takim"), "saldiran");
        EXPECT_EQ(uye(boss, i).get_int("slot"), static_cast<int>(i) + 1);
    }
}

TEST(LobiServisi, AMemberCopiesItsProfileWithDefaults)
{
    CokOyunculuTestServisi servis(3);
    const motor::Array kaynak = profiller(1);
    // A profile with nothing but its id, so each value checked below comes from a default.
    motor::Dictionary yalin{{"bot_id", "yalin"}};
    motor::Dictionary lobi = servis.lobi_olustur("pvp", "SEN", "ork");
    servis.rastgele_botlari_davet_et(lobi, motor::Array{yalin});
    const motor::Dictionary bot = uye(lobi, 1);
    EXPECT_EQ(bot.get_string("ad"), "Bot");
    EXPECT_EQ(bot.get_string("irk"), "ork");
    EXPECT_EQ(bot.get_array("asker_duzeni"), (motor::Array{0, 1}));
    EXPECT_EQ(bot.get_int("tamamlanan_bolum"), 5);

    motor::Dictionary ikinci = servis.lobi_olustur("pvp", "SEN", "ork");
    servis.rastgele_botlari_davet_et(ikinci, kaynak);
    motor::Dictionary kopya = uye(ikinci, 1);
    // A value present in the profile wins over the default: 30, not 5.
    EXPECT_EQ(kopya.get_int("tamamlanan_bolum"), 30);
    EXPECT_EQ(kopya.get_dictionary("asker_gelisimleri").get_dictionary("okcu_elf").get_int("yildiz"), 2);
    // The member's records are its own: changing them leaves the world's profile alone.
    kopya.get_dictionary("asker_gelisimleri").get_dictionary("okcu_elf").set("yildiz", 3);
    kopya.get_array("acik_askerler").push_back("yasli_agac");
    const motor::Dictionary profil = kaynak[0].as_dictionary();
    // The star count lies two levels down, so a copy of the outer dictionary alone would still
    // share it and show 3 here.
    EXPECT_EQ(profil.get_dictionary("asker_gelisimleri").get_dictionary("okcu_elf").get_int("yildiz"), 2);
    EXPECT_EQ(profil.get_array("acik_askerler").size(), 1u);
}

TEST(LobiServisi, TooFewCandidatesLeaveSeatsEmptyAndTheLobbyNotReady)
{
    CokOyunculuTestServisi servis(5);
    motor::Dictionary lobi = servis.lobi_olustur("boss", "SEN", "ork");
    servis.rastgele_botlari_davet_et(lobi, motor::Array{});
    EXPECT_EQ(lobi.get_array("uyeler").size(), 1u);
    // The state records that an invite was made, not that anyone was found; readiness is judged
    // separately.
    EXPECT_EQ(lobi.get_string("durum"), "davetler_gonderildi");
    EXPECT_FALSE(servis.lobi_hazir_mi(lobi));

    // Two candidates for three seats; a second invite finds nobody new.
    servis.rastgele_botlari_davet_et(lobi, profiller(2));
    // Bots already seated are passed over, so the leader and two bots make three members and not
    // five.
    servis.rastgele_botlari_davet_et(lobi, profiller(2));
    EXPECT_EQ(lobi.get_array("uyeler").size(), 3u);
    servis.bot_davetlerini_kabul_et(lobi);
    EXPECT_EQ(uye(lobi, 1).get_string("durum"), "hazir");
    EXPECT_EQ(uye(lobi, 0).get_string("durum"), "lider_hazir");
    // Everyone seated is ready, but one of the four seats is empty, and that alone keeps the lobby
    // waiting.
    EXPECT_EQ(lobi.get_string("durum"), "oyuncu_bekleniyor");
    EXPECT_FALSE(servis.lobi_hazir_mi(lobi));

    // bot_1 and bot_2 are in this list again and are skipped, so bot_3 takes the last seat.
    servis.rastgele_botlari_davet_et(lobi, profiller(3));
    EXPECT_FALSE(servis.lobi_hazir_mi(lobi)) << "the new member has not accepted yet";
    // Accepting may be repeated: it brings in the newcomer, and the lobby is ready once all four
    // seats are filled and accepted.
    servis.bot_davetlerini_kabul_et(lobi);
    EXPECT_EQ(lobi.get_string("durum"), "hazir");
    EXPECT_TRUE(servis.lobi_hazir_mi(lobi));
}

} // namespace
