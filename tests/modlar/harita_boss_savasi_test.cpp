// The map-boss loader: each boss's opening layout and portal, the fresh four-lane battle it leaves, its title,
// and the day's "boss" right with the lobby's bots and ticket.
#include "boss_baskin_sahnesi.hpp"
#include "motor/clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace modlar_test {
namespace {

// Runs each row on a scene of its own, so nothing one boss leaves can pass for another's opening.
// The units are compared by position in the scene's list, so the loader has to place them in
// ascending lane order for the rows to match.
TEST(HaritaBossYukleme, EachBossOpensWithItsOwnLayoutAndPortal)
{
    struct Durum
    {
        const char* boss;
        int portal;
        std::vector<int> seritler; // lanes with one unit of the kind on cell 13
    };
    // A row's lane list is also its unit count: the cobra's {3} means one unit in all, on lane 3,
    // while the empty list of "azap" means a portal of 999 and no unit on the field.
    const std::vector<Durum> durumlar = {
        {"kizilkan_kobra_yilani", 999, {3}},       {"kizilkan_aslan", 500, {1, 2, 3, 4}},
        {"kizilkan_domuz", 500, {1, 2, 3, 4}},     {"kizilkan_goril", 500, {1, 2, 3, 4}},
        {"kizilkan_karinca", 500, {1, 2, 3, 4}},   {"azap", 999, {}},
    };
    for (const Durum& d : durumlar) {
        BossBaskinSahnesi s;
        s._harita_boss_savasini_yukle(d.boss, 7);
        EXPECT_EQ(s.osmanli_portal_cani, d.portal) << d.boss;
        EXPECT_EQ(s.ork_kale_cani, 50) << d.boss;
        // Stops the test on a wrong count, because the loop below indexes the scene's units by the
        // row's lanes and would run past the end of a shorter list.
        ASSERT_EQ(s.askerler.size(), d.seritler.size()) << d.boss;
        for (std::size_t i = 0; i < d.seritler.size(); ++i) {
            const Asker& a = *s.askerler[i];
            EXPECT_EQ(a.tur, d.boss);
            EXPECT_EQ(a.taraf, "portal");
            EXPECT_EQ(a.slot, d.seritler[i]) << d.boss;
            EXPECT_EQ(a.konum, 13);
            EXPECT_EQ(a.yildiz, 1);
        }
        EXPECT_EQ(s.aktif_harita_boss_zorlugu, 7) << d.boss;
    }
    // The colony's opening counts its first ant on every lane.
    BossBaskinSahnesi k;
    k._harita_boss_savasini_yukle("kizilkan_karinca");
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(k.karinca_slot_cikan_sayilari.get_int(slot), 1) << slot;
}

// Dirties the scene with another boss's battle, a placed archer, a queued wave and flags of other
// modes, then loads a map boss over it. Each value set here differs from the one expected
// afterwards, so a field the loader forgets to reset shows up.
TEST(HaritaBossYukleme, AnEarlierBattleLeavesNothingBehindAndTheTitleNamesTheBossInCapitals)
{
    BossBaskinSahnesi s;
    ASSERT_TRUE(s._boss_bolumunu_yukle("kizilkan_okcu"));
    s.koy("okcu", "portal", 1, 9);
    s.oyun_bitti = true;
    s.bot_turu = 12;
    s.bot_dalga_kuyrugu.push_back(motor::Dictionary{{"dalga_turu", 3}});
    s.kale_baskini_aktif = true;
    s.osmanli_devriyesi_aktif = true;
    // The title checked below is this name in capitals by Turkish rules: "Kızılkan" becomes
    // "KIZILKAN", the dotless ı giving a plain I.
    s.boss_adi = "Kızılkan Aslan";
    s._harita_boss_savasini_yukle("kizilkan_aslan");

    EXPECT_TRUE(s.harita_bossu_aktif);
    EXPECT_EQ(s.aktif_savas_slot_sayisi, 4);
    EXPECT_FALSE(s.boss_bolumu_aktif);
    EXPECT_FALSE(s.kale_baskini_aktif);
    EXPECT_FALSE(s.osmanli_devriyesi_aktif);
    EXPECT_EQ(s.aktif_boss_turu, "");
    EXPECT_EQ(s.aktif_harita_boss_turu, "kizilkan_aslan");
    // The load above names no level, so this is the default of the second argument.
    EXPECT_EQ(s.aktif_harita_boss_zorlugu, 1);
    EXPECT_EQ(s.bolum_no, 0);
    EXPECT_EQ(s.bot_turu, 0);
    EXPECT_FALSE(s.oyun_bitti);
    EXPECT_TRUE(s.bot_dalga_kuyrugu.empty());
    EXPECT_EQ(s.toplam_bot_dalga_turu, 0);
    EXPECT_TRUE(s.aktif_dalga_turlari.empty());
    EXPECT_EQ(s.turdekiler("okcu").size(), 0u);
    EXPECT_EQ(s.turdekiler("kizilkan_aslan").size(), 4u);
    EXPECT_EQ(s.rapor("portal:kizilkan_aslan", "adet"), 4) << "the report starts afresh with the opening";
    EXPECT_EQ(s.baslik(), "HARİTA BOSS: KIZILKAN ASLAN");

    // No waves come: a few turns bring nothing but the four lions.
    s.ork_kale_cani = 1000000;
    s.tur_oyna(3);
    EXPECT_EQ(s.taraftakiler("portal"), 4);
}

// Each row sets the mode of the scene and the gate's answer, then compares the recorded calls in
// order. A refusal, for instance, has to read "hak:boss", "test_savasini_temizle",
// "harita_bosslari": asked first, then cleared, then back to the boss list.
TEST(HaritaBossYukleme, TheBossRightIsTakenOutsideALobbyAndInARealOneButNotInATrial)
{
    struct Durum
    {
        const char* ad;
        // The row's input: whether a lobby battle is running, whether that lobby is a real one,
        // and what the gate answers if asked.
        bool lobi_savasi, gercek, hak_verilir;
        bool hak_istenir, yuklenir;
        std::vector<std::string> sonraki; // calls after the gate's
    };
    // The trial row has the gate refuse and still expects the battle to load, which shows that the
    // gate is not asked there at all.
    const std::vector<Durum> durumlar = {
        {"outside a lobby", false, false, true, true, true, {}},
        {"outside a lobby, refused", false, false, false, true, false, {"test_savasini_temizle", "harita_bosslari"}},
        {"a trial of the test centre", true, false, false, false, true, {}},
        {"a real lobby", true, true, true, true, true, {}},
        {"a real lobby, refused", true, true, false, true, false, {"test_savasini_temizle", "harita_bosslari"}},
    };
    for (const Durum& d : durumlar) {
        BossBaskinSahnesi s;
        s.hak_verilir = d.hak_verilir;
        s.test_savasi_aktif = d.lobi_savasi;
        s.gercek_harita_boss_lobisi_aktif = d.gercek;
        // The player sits among the members with "bot" false, so the ids handed over with the
        // right must be picked by that flag: "bot_12" and "bot_40", without "yerel_oyuncu".
        if (d.lobi_savasi) {
            s.test_savas_turu = "boss";
            s.aktif_test_lobisi = motor::Dictionary{
                {"lobi_id", "yerel_boss_0003"},
                {"uyeler", motor::Array{motor::Dictionary{{"profil_id", "yerel_oyuncu"}, {"bot", false}},
                                        motor::Dictionary{{"profil_id", "bot_12"}, {"bot", true}},
                                        motor::Dictionary{{"profil_id", "bot_40"}, {"bot", true}}}}};
        }
        s._harita_boss_savasini_yukle("kizilkan_goril", 3);
        std::vector<std::string> beklenen;
        if (d.hak_istenir)
            beklenen.push_back("hak:boss");
        beklenen.insert(beklenen.end(), d.sonraki.begin(), d.sonraki.end());
        EXPECT_EQ(s.cagrilar, beklenen) << d.ad;
        EXPECT_EQ(s.harita_bossu_aktif, d.yuklenir) << d.ad;
        EXPECT_EQ(s.turdekiler("kizilkan_goril").size(), d.yuklenir ? 4u : 0u) << d.ad;
        if (!d.yuklenir) {
            EXPECT_FALSE(s.test_savasi_aktif) << "the lobby battle is cleared: " << d.ad;
        }
        // Without a request there are no bot ids and no ticket to look at.
        if (!d.hak_istenir)
            continue;
        // The bots of a real lobby go with the right; the ticket is the time followed by the lobby's id.
        EXPECT_EQ(s.son_bot_idleri, d.gercek ? (motor::Array{"bot_12", "bot_40"}) : motor::Array()) << d.ad;
        const std::string kimlik = d.lobi_savasi ? "yerel_boss_0003" : "boss";
        // Guards the subtraction below: the sizes are unsigned, so a ticket shorter than the id
        // would wrap to a huge start position and make substr throw.
        ASSERT_GT(s.son_bilet.size(), kimlik.size()) << d.ad;
        EXPECT_EQ(s.son_bilet.substr(s.son_bilet.size() - kimlik.size()), kimlik) << d.ad;
        // strtod reads the number at the front and stops at the first character that cannot belong
        // to it, so the id behind the time does no harm. Five seconds allow for the time passed
        // since the load.
        const double zaman = std::strtod(s.son_bilet.c_str(), nullptr);
        EXPECT_NEAR(zaman, motor::clock().unix_time(), 5.0) << d.ad;
        // The lobby keeps the ticket once the battle has loaded.
        if (d.gercek && d.yuklenir) {
            EXPECT_EQ(s.aktif_test_lobisi.get_string("bot_boss_bileti"), s.son_bilet) << d.ad;
        }
    }
}

// Uses up the day's boss wins instead of setting the gate's answer. The second pass marks a lobby
// battle but no real lobby, which makes it a trial: it loads despite the spent right and records
// no call.
TEST(HaritaBossYukleme, WithoutAWorldAndWithNoBossRightLeftNothingIsLoadedOutsideALobby)
{
    for (const bool lobi_savasi : {false, true}) {
        BossBaskinSahnesi s;
        // The win count is stored beside the day it belongs to, so today's key has to go with it
        // for the limit to hold.
        s.gunluk_hak_tarihi = s._bugunun_tarih_anahtarini_al();
        s.gunluk_boss_zafer_sayisi = oyun::GUNLUK_BOSS_ZAFER_LIMITI;
        s.test_savasi_aktif = lobi_savasi;
        s._harita_boss_savasini_yukle("kizilkan_domuz");
        EXPECT_EQ(s.harita_bossu_aktif, lobi_savasi);
        const std::vector<std::string> beklenen =
            lobi_savasi ? std::vector<std::string>() : std::vector<std::string>{"hak:boss", "harita_bosslari"};
        EXPECT_EQ(s.cagrilar, beklenen);
        EXPECT_EQ(s.askerler.empty(), !lobi_savasi);
    }
}

} // namespace
} // namespace modlar_test
