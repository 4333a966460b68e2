// The lobby screen, its next-step button and exits, the start of a lobby battle, the invite candidates, the
// competition loader and the test centre, on a started scene.
#include "modlar/CokOyunculuTestServisi.hpp"
#include "modlar_ortami.hpp"

#include <gtest/gtest.h>

#include <string>

namespace modlar_test {
namespace {

// Drives the lobby screens of a KayitciSahne through button presses and direct calls. The results
// are read in three places: the menu layer bolum_secim_katmani with its labels, the
// aktif_test_lobisi record, and the cagrilar list where the recorder notes calls to other screens.
// Every test begins with a freshly started scene, the ork race and an emptied call list. Bots come
// from test_bot_profilleri, or from dunya_botlari once a dunya node is set. bas() runs a frame
// after its press; a screen opened by a direct call needs its own kare() where the test wants the
// old layer freed first.
motor::Array bot_profilleri()
{
    return motor::Array{
        motor::Dictionary{{"bot_id", "bot_1"},
                          {"ad", "Ayla"},
                          {"irk", "elf"},
                          {"acik_askerler", motor::Array{"mizrakli_elf"}}},
        motor::Dictionary{{"bot_id", "bot_2"},
                          {"ad", "Doruk"},
                          {"irk", "iblis"},
                          {"acik_askerler", motor::Array{"kor_iblisi"}}},
        motor::Dictionary{{"bot_id", "bot_3"}, {"ad", "Kara"}, {"irk", "elf"}},
    };
}

// Looks for the YAZI label inside the named card. A missing card gives "<yok>", so a comparison
// fails with readable text and no null is followed.
std::string yazi(oyun::Zarvenik& s, std::string_view kart)
{
    motor::Node* k = motor::find_control(s.bolum_secim_katmani.get(), kart);
    return k ? motor::label_text(k, "YAZI") : std::string("<yok>");
}

// The scene belongs to the tree once baslat() has handed it over, so the sahne pointer is only
// borrowed and must not be deleted here.
class LobiEkrani : public SahneTesti
{
protected:
    KayitciSahne* sahne = nullptr;
    void SetUp() override
    {
        // The base set-up has to come first: it sets the data folder and puts the language service
        // into the tree before baslat() runs the scene's start-up.
        SahneTesti::SetUp();
        sahne = baslat();
        sahne->aktif_oyuncu_irki = "ork";
        // Drops whatever the start-up recorded, so that a later check of cagrilar.back() cannot be
        // met by an old entry.
        sahne->cagrilar.clear();
    }
    // With no layer open this is an empty string, so a comparison with a screen name fails without
    // following null.
    std::string katman() { return sahne->bolum_secim_katmani ? sahne->bolum_secim_katmani->name() : ""; }
    bool dugme_var(std::string_view ad)
    {
        return motor::find_control(sahne->bolum_secim_katmani.get(), ad) != nullptr;
    }
    std::string durum_satiri() { return motor::label_text(sahne->bolum_secim_katmani.get(), "DURUM"); }
};

TEST_F(LobiEkrani, WithoutBotsABossLobbyKeepsItsEmptySeatsAndOffersTheInviteAgain)
{
    sahne->_test_lobisini_ac("boss", "kizilkan_aslan", 3);
    kare();
    EXPECT_EQ(katman(), "TEST_LOBISI");
    EXPECT_EQ(motor::label_text(sahne->bolum_secim_katmani.get(), "BASLIK"), "BOSS TAKIM LOBİSİ");
    // 1/4 counts the leader alone against the four seats of a boss lobby, and 0001 is the first
    // number the scene's service hands out.
    EXPECT_EQ(durum_satiri(), "Lobi: yerel_boss_0001 | Durum: Davet bekleniyor | Oyuncu: 1/4");
    EXPECT_EQ(yazi(*sahne, "KOLTUK_1"), "SEN | ORK\nSALDIRAN - Hat 1\nLIDER HAZIR");
    for (const char* k : {"KOLTUK_2", "KOLTUK_3", "KOLTUK_4"})
        EXPECT_EQ(yazi(*sahne, k), "BOŞ OYUNCU YERİ\nDavet bekleniyor") << k;
    // Four seats give exactly the cards KOLTUK_1 to KOLTUK_4, so a fifth one would show a wrong
    // seat count.
    EXPECT_FALSE(dugme_var("KOLTUK_5"));

    // With no candidates the invite seats nobody, yet the lobby's state still moves on to
    // "Davetler gönderildi". The count stays at 1/4 and the next-step button remains DAVET_ET, so
    // the player can try again.
    ASSERT_TRUE(bas(*sahne, "DAVET_ET"));
    EXPECT_EQ(durum_satiri(), "Lobi: yerel_boss_0001 | Durum: Davetler gönderildi | Oyuncu: 1/4");
    EXPECT_EQ(yazi(*sahne, "KOLTUK_4"), "BOŞ OYUNCU YERİ\nDavet bekleniyor");
    EXPECT_TRUE(dugme_var("DAVET_ET"));
    EXPECT_FALSE(dugme_var("SAVASI_BASLAT"));
    EXPECT_EQ(sahne->aktif_test_lobisi.get_string("boss_turu"), "kizilkan_aslan");
    EXPECT_EQ(sahne->aktif_test_lobisi.get_int("boss_zorlugu"), 3);
    // The fallback is true, so a missing key fails as well: the record has to hold an explicit
    // false.
    EXPECT_FALSE(sahne->aktif_test_lobisi.get_bool("gercek_etkinlik", true));
}

TEST_F(LobiEkrani, InviteAcceptAndStartLeadIntoTheBattleOfTheKind)
{
    sahne->test_bot_profilleri = bot_profilleri();
    sahne->_test_lobisini_ac("pvp");
    kare();
    // The next-step button changes with the lobby's state: DAVET_ET fills the seat, KABUL_ETTIR
    // makes the bot ready, SAVASI_BASLAT starts the battle. Each press must find its button, or
    // the following steps would have nothing to work on.
    ASSERT_TRUE(bas(*sahne, "DAVET_ET"));
    // Any of the three bots may get the seat, so only the part of the card that is the same for
    // all of them is compared. None of the profiles has tamamlanan_bolum, hence the default "Bölüm
    // 5".
    const std::string kart = yazi(*sahne, "KOLTUK_2");
    EXPECT_NE(kart.find("SAVUNAN - Hat 1\nDAVET EDILDI | Bölüm 5"), std::string::npos) << kart;
    ASSERT_TRUE(bas(*sahne, "KABUL_ETTIR"));
    EXPECT_NE(yazi(*sahne, "KOLTUK_2").find("HAZIR | Bölüm 5"), std::string::npos);
    // Cuts off the lobby id in front of "Durum", which leaves the state and the count: leader plus
    // one bot makes 2/2.
    EXPECT_EQ(durum_satiri().substr(durum_satiri().find("Durum")), "Durum: Hazır | Oyuncu: 2/2");
    ASSERT_TRUE(bas(*sahne, "SAVASI_BASLAT"));

    EXPECT_TRUE(sahne->test_savasi_aktif);
    EXPECT_EQ(sahne->test_savas_turu, "pvp");
    EXPECT_TRUE(sahne->pvp_savasi_aktif);
    EXPECT_EQ(sahne->bolum_secim_katmani.get(), nullptr) << "the battle closes the menu layer";
    // Only the bot gets a battle state, not the player. Its defending seat in the lobby becomes
    // the "portal" side in the battle.
    ASSERT_EQ(sahne->test_bot_savas_durumlari.size(), 1u);
    const motor::Dictionary durum = sahne->test_bot_savas_durumlari.values()[0].as_dictionary();
    EXPECT_EQ(durum.get_string("taraf"), "portal");
    // A second start while the battle runs does nothing.
    sahne->bot_turu = 4;
    // The 4 is a marker: loading a battle sets bot_turu back to 0, so a value that is still 4
    // shows that the second call loaded nothing.
    sahne->_test_lobi_savasini_baslat();
    EXPECT_EQ(sahne->bot_turu, 4);
}

TEST_F(LobiEkrani, TheCompetitionLoaderLaysOutPvpAndKale)
{
    struct Satir
    {
        const char* tur;
        int seritler;
        int can;
        const char* baslik;
    };
    // Both kinds run on the same scene, and the leftovers are set again for each pass, so neither
    // row gains from the clearing done for the other.
    for (const Satir& s :
         {Satir{"kale", 4, 200, "4'E 4 KALE SAVAŞI TESTİ"}, Satir{"pvp", 2, 50, "PVP BOT MAÇI"}}) {
        // Leftovers of an earlier battle that the loader must clear.
        sahne->harita_bossu_aktif = true;
        sahne->kale_baskini_aktif = true;
        sahne->boss_bolumu_aktif = true;
        sahne->bolum_no = 17;
        sahne->bot_turu = 9;
        sahne->oyun_bitti = true;
        sahne->arena_sonucu_islendi = true;
        sahne->aktif_dalga_turlari = motor::Array{1, 2};
        sahne->bot_dalga_kuyrugu.push_back(motor::Dictionary());
        sahne->savas_raporu.set("kale:x", motor::Dictionary());
        // Puts a real unit on the field, so that the later check for an empty askerler has
        // something to prove.
        sahne->_asker_cikar("ork_milisi", 1, "kale");
        // The loader is called directly and not through _test_lobi_savasini_baslat, so the active
        // flag and the kind are set by hand.
        sahne->test_savasi_aktif = true;
        sahne->test_savas_turu = s.tur;
        sahne->_test_rekabet_savasini_yukle(s.tur);
        SCOPED_TRACE(s.tur);
        EXPECT_EQ(sahne->aktif_savas_slot_sayisi, s.seritler);
        EXPECT_FALSE(sahne->harita_bossu_aktif);
        EXPECT_FALSE(sahne->kale_baskini_aktif);
        EXPECT_FALSE(sahne->boss_bolumu_aktif);
        // Both sides get the same health, 200 each for "kale" and 50 each for "pvp", and the two
        // labels further down must show that same number.
        EXPECT_EQ(sahne->ork_kale_cani, s.can);
        EXPECT_EQ(sahne->osmanli_portal_cani, s.can);
        EXPECT_TRUE(sahne->pvp_savasi_aktif);
        EXPECT_FALSE(sahne->oyun_bitti);
        EXPECT_FALSE(sahne->arena_sonucu_islendi);
        EXPECT_EQ(sahne->bolum_no, 0);
        EXPECT_EQ(sahne->bot_turu, 0);
        EXPECT_EQ(sahne->toplam_bot_dalga_turu, 0);
        EXPECT_TRUE(sahne->aktif_dalga_turlari.empty());
        EXPECT_TRUE(sahne->bot_dalga_kuyrugu.empty());
        EXPECT_TRUE(sahne->savas_raporu.empty());
        EXPECT_TRUE(sahne->askerler.empty());
        EXPECT_EQ(sahne->mevcut_enerji, 5);
        EXPECT_EQ(sahne->bolum_label->text(), s.baslik);
        EXPECT_EQ(sahne->ork_kale_label->text(), "Saldıran Takım: " + std::to_string(s.can));
        EXPECT_EQ(sahne->osmanli_portal_label->text(), "Savunan Takım: " + std::to_string(s.can));
        sahne->_test_savasini_temizle();
        // The "kale" row is the one that proves this, going from 4 lanes to 2; "pvp" already plays
        // on 2.
        EXPECT_EQ(sahne->aktif_savas_slot_sayisi, 2) << "the clearing puts two lanes back";
        EXPECT_FALSE(sahne->pvp_savasi_aktif);
    }
}

TEST_F(LobiEkrani, LeavingALobbyGoesBackWhereItCameFrom)
{
    // From the test centre, a "kale" lobby goes back to the test centre.
    sahne->_cok_oyunculu_test_merkezi_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "KALE_SAVASI"));
    EXPECT_EQ(katman(), "TEST_LOBISI");
    // A "kale" lobby seats two teams of four, hence 8.
    EXPECT_EQ(sahne->aktif_test_lobisi.get_int("gereken_oyuncu"), 8);
    ASSERT_TRUE(bas(*sahne, "LOBIDEN_CIK"));
    EXPECT_EQ(katman(), "COK_OYUNCULU_TEST_MERKEZI");
    EXPECT_TRUE(sahne->aktif_test_lobisi.empty());

    // A real map-boss lobby goes to the map-boss list and forgets that it was one.
    sahne->gercek_harita_boss_lobisi_aktif = true;
    // The scene flag is set before the lobby opens, and the last argument marks the lobby itself
    // as a real event.
    sahne->_test_lobisini_ac("boss", "kizilkan_domuz", 2, true);
    kare();
    ASSERT_TRUE(bas(*sahne, "LOBIDEN_CIK"));
    EXPECT_EQ(sahne->cagrilar.back(), "harita_bosslari");
    // If the flag stayed set, a later lobby with a world present would still have its candidates
    // filtered by boss right.
    EXPECT_FALSE(sahne->gercek_harita_boss_lobisi_aktif);

    // An arena lobby goes to the arena screen.
    sahne->arena_antrenmani_aktif = true;
    sahne->_test_lobisini_ac("pvp");
    // An arena lobby is a "pvp" lobby whose record carries arena_grubu. The key goes in after the
    // opening call, which is given only the kind.
    sahne->aktif_test_lobisi.set("arena_grubu", 1);
    ASSERT_TRUE(bas(*sahne, "LOBIDEN_CIK"));
    EXPECT_EQ(sahne->cagrilar.back(), "arena");
    EXPECT_FALSE(sahne->arena_antrenmani_aktif);

    // With a local world the test centre is the world's players screen.
    sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
    sahne->_test_lobisini_ac("kale");
    ASSERT_TRUE(bas(*sahne, "LOBIDEN_CIK"));
    // The entry holds the player's race from SetUp and page 0.
    EXPECT_EQ(sahne->cagrilar.back(), "deneme_oyunculari:ork:0");
}

TEST_F(LobiEkrani, TheStartChecksRightsGroupsAndReadiness)
{
    // Builds a full, accepted lobby through the service, without the buttons. The active flag is
    // cleared first because a start is ignored while a battle runs. Inviting must come before
    // accepting, since accepting only affects members already seated. The candidates depend on the
    // world, the flags and the rights at the time of the call, so a test sets those beforehand.
    // Three bots fill the three free seats of "boss"; "pvp" takes one.
    const auto hazir_lobi = [&](const std::string& tur) {
        sahne->test_savasi_aktif = false;
        sahne->test_bot_profilleri = bot_profilleri();
        sahne->_test_lobisini_ac(tur, tur == "boss" ? "kizilkan_aslan" : "", 3, false);
        oyun::CokOyunculuTestServisi& servis = *sahne->cok_oyunculu_test_servisi;
        servis.rastgele_botlari_davet_et(sahne->aktif_test_lobisi, sahne->_arena_rakip_profilleri_al());
        servis.bot_davetlerini_kabul_et(sahne->aktif_test_lobisi);
    };

    // Not ready: nothing starts.
    sahne->_test_lobisini_ac("boss", "kizilkan_aslan", 3);
    // Only the leader is seated here, so the start has to refuse.
    sahne->_test_lobi_savasini_baslat();
    EXPECT_FALSE(sahne->test_savasi_aktif);

    // A ready team starts the map-boss battle of its boss and difficulty, or the cobra at 1 by default.
    hazir_lobi("boss");
    sahne->_test_lobi_savasini_baslat();
    // The recorder overrides the map-boss loader, so this entry shows the boss and difficulty
    // passed on, and no map is loaded.
    EXPECT_EQ(sahne->cagrilar.back(), "harita_boss_savasi:kizilkan_aslan:3");
    EXPECT_EQ(sahne->test_savas_turu, "boss");
    // Three bots and no entry for the leader.
    EXPECT_EQ(sahne->test_bot_savas_durumlari.size(), 3u);
    hazir_lobi("boss");
    sahne->aktif_test_lobisi.set("boss_turu", "");
    sahne->aktif_test_lobisi.erase("boss_zorlugu");
    sahne->_test_lobi_savasini_baslat();
    EXPECT_EQ(sahne->cagrilar.back(), "harita_boss_savasi:kizilkan_kobra_yilani:1");

    // A real map-boss team with a bot whose right is gone is gathered afresh.
    sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
    sahne->dunya_botlari = bot_profilleri();
    sahne->boss_hakki_olanlar = {"bot_1", "bot_2", "bot_3"};
    sahne->gercek_harita_boss_lobisi_aktif = true;
    hazir_lobi("boss");
    // Each new lobby takes the next number in its id, so a different id later proves that the
    // lobby was replaced and not just emptied.
    const std::string eski_id = sahne->aktif_test_lobisi.get_string("lobi_id");
    // bot_2 loses its right after it was seated and had accepted, so only a check made at the
    // start itself can notice it.
    sahne->boss_hakki_olanlar = {"bot_1", "bot_3"};
    sahne->_test_lobi_savasini_baslat();
    EXPECT_FALSE(sahne->test_savasi_aktif);
    EXPECT_NE(sahne->aktif_test_lobisi.get_string("lobi_id"), eski_id);
    // The fresh lobby holds the leader alone; the bots have to be invited again.
    EXPECT_EQ(sahne->aktif_test_lobisi.get_array("uyeler").size(), 1u);
    EXPECT_TRUE(sahne->aktif_test_lobisi.get_bool("gercek_etkinlik"));
    sahne->gercek_harita_boss_lobisi_aktif = false;
    // Without the world the arena cases below draw their bots from test_bot_profilleri again.
    sahne->dunya.reset();

    // An arena lobby whose group no longer fits the player is dropped; a refused right keeps the lobby.
    sahne->arena_kahraman_sayisi = 2;
    hazir_lobi("pvp");
    sahne->aktif_test_lobisi.set("arena_grubu", 1);
    sahne->_test_lobi_savasini_baslat();
    EXPECT_TRUE(sahne->aktif_test_lobisi.empty());
    EXPECT_EQ(sahne->cagrilar.back(), "arena");
    hazir_lobi("pvp");
    sahne->aktif_test_lobisi.set("arena_grubu", 2);
    sahne->arena_hakki = false;
    sahne->_test_lobi_savasini_baslat();
    EXPECT_EQ(sahne->cagrilar.back(), "arena");
    EXPECT_FALSE(sahne->aktif_test_lobisi.empty());
    EXPECT_FALSE(sahne->test_savasi_aktif);
    sahne->arena_hakki = true;
    // The same lobby starts once the right is granted, without a new invite, so the refusal left
    // its members ready.
    sahne->_test_lobi_savasini_baslat();
    EXPECT_TRUE(sahne->test_savasi_aktif);
    // Using the right is the last recorded call, so no other screen was opened after it.
    EXPECT_EQ(sahne->cagrilar[sahne->cagrilar.size() - 1], "hak:arena");
}

TEST_F(LobiEkrani, TheInviteCandidatesComeFromTheWorldOrTheTestProfiles)
{
    sahne->test_bot_profilleri = bot_profilleri();
    sahne->_test_lobisini_ac("pvp");
    // Outside the arena and without a world the scene hands out its own array, not a copy, so
    // changes to the result would reach the profiles.
    EXPECT_TRUE(sahne->_arena_rakip_profilleri_al().is_same(sahne->test_bot_profilleri));

    // Without a world an arena opponent fields the first 2 + group units of its race.
    sahne->aktif_test_lobisi.set("arena_grubu", 2);
    const motor::Array arena = sahne->_arena_rakip_profilleri_al();
    ASSERT_EQ(arena.size(), 3u);
    // Group 2 gives 2 + 2 = 4 units. Entry 1 is bot_2 of the iblis race, whose own profile opens
    // only kor_iblisi.
    EXPECT_EQ(arena[1].as_dictionary().get_array("acik_askerler"),
              (motor::Array{"kor_iblisi", "kan_pencesi", "kul_aticisi", "gunah_tasiyicisi"}));
    // The longer list must go into a copy: the stored profile still has its single unit.
    EXPECT_EQ(sahne->test_bot_profilleri[1].as_dictionary().get_array("acik_askerler").size(), 1u);

    sahne->dunya = std::make_unique<motor::Node>("DenemeDunyasi");
    sahne->dunya_botlari = bot_profilleri();
    // One arena candidate against three world bots, so the size of the result tells which source
    // was asked.
    sahne->arena_adaylari = motor::Array{bot_profilleri()[0]};
    EXPECT_EQ(sahne->_arena_rakip_profilleri_al().size(), 1u);
    EXPECT_EQ(sahne->cagrilar.back(), "arena_adaylari:2");
    sahne->aktif_test_lobisi.erase("arena_grubu");
    EXPECT_EQ(sahne->_arena_rakip_profilleri_al().size(), 3u);
    sahne->gercek_harita_boss_lobisi_aktif = true;
    // With the real map-boss flag set, the three world bots are narrowed down to those that hold
    // the boss right, here bot_2 alone.
    sahne->boss_hakki_olanlar = {"bot_2"};
    const motor::Array hakli = sahne->_arena_rakip_profilleri_al();
    ASSERT_EQ(hakli.size(), 1u);
    EXPECT_EQ(hakli[0].as_dictionary().get_string("bot_id"), "bot_2");
}

TEST_F(LobiEkrani, TheTestCentreListsBotsByRaceAndOpensItsLobbies)
{
    sahne->test_bot_profilleri = bot_profilleri();
    sahne->_cok_oyunculu_test_merkezi_ac();
    kare();
    EXPECT_EQ(katman(), "COK_OYUNCULU_TEST_MERKEZI");
    // Collects the label texts of one race's column in order. A missing column or list gives an
    // empty result, which then fails the comparison. The cast relies on every child of LISTE being
    // a label.
    const auto satirlar = [&](const char* irk) {
        std::vector<std::string> s;
        motor::Node* liste = motor::find_control(sahne->bolum_secim_katmani.get(), std::string("IRK_") + irk);
        liste = liste ? motor::find_control(liste, "LISTE") : nullptr;
        for (int i = 0; liste && i < liste->child_count(); ++i)
            s.push_back(static_cast<motor::Label*>(liste->child(i))->text());
        return s;
    };
    EXPECT_EQ(satirlar("elf"), (std::vector<std::string>{"● Ayla", "● Kara", "Bölüm 5 ✓"}));
    EXPECT_EQ(satirlar("iblis"), (std::vector<std::string>{"● Doruk", "Bölüm 5 ✓"}));
    // No profile is an ork, so only the closing progress line is left in that column.
    EXPECT_EQ(satirlar("ork"), (std::vector<std::string>{"Bölüm 5 ✓"}));

    ASSERT_TRUE(bas(*sahne, "PVP_MACI"));
    EXPECT_EQ(sahne->aktif_test_lobisi.get_string("tur"), "pvp");
    // The press above replaced the test centre with a lobby, so it has to be opened again before
    // BOSS_TESTI can be found.
    sahne->_cok_oyunculu_test_merkezi_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "BOSS_TESTI"));
    EXPECT_EQ(katman(), "TEST_BOSS_SECIMI");
    const motor::Button* domuz =
        motor::find_control_as<motor::Button>(sahne->bolum_secim_katmani.get(), "BOSS_kizilkan_domuz");
    ASSERT_NE(domuz, nullptr);
    EXPECT_EQ(domuz->text(), "KIZILKAN DOMUZ\nZORLUK 1");
    ASSERT_TRUE(bas(*sahne, "BOSS_kizilkan_domuz"));
    EXPECT_EQ(katman(), "TEST_LOBISI");
    EXPECT_EQ(sahne->aktif_test_lobisi.get_string("tur"), "boss");
    EXPECT_EQ(sahne->aktif_test_lobisi.get_string("boss_turu"), "kizilkan_domuz");
    // The difficulty shown on the button is the one that reaches the lobby record.
    EXPECT_EQ(sahne->aktif_test_lobisi.get_int("boss_zorlugu"), 1);
    EXPECT_FALSE(sahne->aktif_test_lobisi.get_bool("gercek_etkinlik", true));
    // Opened directly because choosing a boss has already left this screen; from here the way back
    // is followed step by step, to the test centre and then to the main menu.
    sahne->_test_boss_secim_ekrani_ac();
    kare();
    ASSERT_TRUE(bas(*sahne, "GERI"));
    EXPECT_EQ(katman(), "COK_OYUNCULU_TEST_MERKEZI");
    ASSERT_TRUE(bas(*sahne, "ANA_MENU"));
    EXPECT_EQ(sahne->cagrilar.back(), "ana_menu");
}

} // namespace
} // namespace modlar_test
