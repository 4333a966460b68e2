// The map-castle match: the lobby of the pending match with its seats from bot profiles, a pending match that
// does not fit dropped, and booking the result into the profile's tournament with the castle's new owner and
// the castle-war reward; a result that cannot be booked leaves the profile file as it was.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "harita/HaritaEkrani.hpp"
#include "modlar_ortami.hpp"
#include "motor/clock.hpp"
#include "motor/console.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace modlar_test {
namespace {

// The time shown by the fixture's clock, in Unix seconds. It is a whole number, so the casts to an
// integer below lose nothing when the expected end of the bonus and the reward's id are built from
// it.
constexpr double SIMDI = 1767225600.0;
// Seven days in seconds: 7 * 86400.
constexpr std::int64_t YEDI_GUN = 604800;

// A complete bot profile. Its 9 finished stages differ from the default of 5, so a value that was
// not copied is noticed, and its formation is there to be left out of the lobby member.
motor::Dictionary bot(const std::string& id, const std::string& irk)
{
    return motor::Dictionary{{"bot_id", id},
                             {"ad", id + " adı"},
                             {"irk", irk},
                             {"tamamlanan_bolum", 9},
                             {"acik_askerler", motor::Array{"mizrakli_elf"}},
                             {"asker_duzeni", motor::Array{0, 1}}};
}

// The record of one match, used both as the pending match in the profile and as the lobby's
// "harita_mac". The player's race is fixed to elf, like the profiles written here; the tests vary
// the castle, the index and the races. Key order matters, since one test compares the record as
// JSON text.
motor::Dictionary bekleyen(const std::string& kale, std::int64_t index, motor::Array irklar)
{
    return motor::Dictionary{
        {"kale_id", kale}, {"mac_indexi", index}, {"irklar", irklar}, {"oyuncu_irki", "elf"}};
}

// The start-up empties the bot profiles; these come in as an online client's would, before the lobby opens.
class BotluSahne : public KayitciSahne
{
public:
    explicit BotluSahne(motor::Array botlar = {}) : botlar_(std::move(botlar)) {}
    // The lobby opens during start-up when the profile holds a pending match, so a test cannot
    // fill in the bots after baslat() returns. Setting them here, just before the base method
    // reads them, is late enough to survive the emptying and early enough for the seats.
    void _harita_kale_savasi_lobisini_ac() override
    {
        test_bot_profilleri = botlar_;
        KayitciSahne::_harita_kale_savasi_lobisini_ac();
    }

private:
    motor::Array botlar_;
};

// Gives each test a profile file it can write and read back, a clock that stands still and a
// service that builds tournament records as the game does. Tests either go through the lobby, or
// set a bare lobby with harita_maci and book the result directly.
class HaritaKale : public SahneTesti
{
protected:
    void SetUp() override
    {
        SahneTesti::SetUp();
        motor::set_clock(&saat_);
    }
    void TearDown() override
    {
        // Runs even when a test stopped at a failed assertion between switching write failures on
        // and off, so the failure cannot leak into the next test.
        motor::fs::testing::fail_writes(0);
        // The global clock points at a member of this fixture and must let go of it before the
        // fixture is destroyed.
        motor::set_clock(nullptr);
        SahneTesti::TearDown();
    }
    std::string yol() const { return motor::user_path("oyuncu_profili.json"); }
    // The profile file of an elf player with these extra keys.
    void profil_yaz(const motor::Dictionary& ek)
    {
        // The 100 clan points are the base of the sums below: 10100 after a won tournament, 5100
        // after a lost one, 100 when nothing was paid.
        motor::Dictionary belge{{"surum", 5}, {"aktif_oyuncu_irki", "elf"}, {"klan_bagis_puani", 100}};
        belge.merge(ek, true);
        ASSERT_TRUE(motor::fs::write_atomic(yol(), motor::json::write(belge, motor::json::Indent::Tab)));
    }
    // Reads the disk anew at each call, so a check sees what was saved and not what the scene
    // holds in memory. A missing or unreadable file comes back as an empty dictionary, the same as
    // a file without keys.
    motor::Dictionary dosya() const
    {
        return motor::json::parse_object(motor::fs::read_file(yol()).value_or(""))
            .value_or(motor::Dictionary());
    }
    // A started scene of an elf player whose profile holds that tournament at "kale_019".
    KayitciSahne* turnuvali_sahne(const motor::Dictionary& turnuva)
    {
        // The file has to be there before the scene starts, because the scene takes its race and
        // points from it. The start-up's own calls are then dropped from the record.
        profil_yaz(motor::Dictionary{{"kale_turnuvalari", motor::Dictionary{{"kale_019", turnuva}}}});
        KayitciSahne* s = baslat();
        s->cagrilar.clear();
        return s;
    }
    // Replaces the whole lobby by the two fields needed for booking, so a result can be booked
    // without seats or a battle.
    static void harita_maci(KayitciSahne& s, const motor::Dictionary& mac)
    {
        s.aktif_test_lobisi = motor::Dictionary{{"tur", "kale"}, {"harita_mac", mac}};
    }

    motor::ManualClock saat_{0, SIMDI};
    oyun::KaleTurnuvaServisi servis_;
};

TEST_F(HaritaKale, ThePendingMatchOpensAFullLobbyFromTheBotProfilesAndLeavesTheProfile)
{
    // The match index 2 has no tournament behind it in this profile: opening the lobby needs just
    // the pending record, and the index comes back in the lobby's id.
    profil_yaz(
        motor::Dictionary{{"bekleyen_kale_savasi", bekleyen("kale_019", 2, motor::Array{"elf", "iblis"})}});
    // Walked in order: three elves at most attack, four demons at most defend, others stay out.
    KayitciSahne* s = baslat(std::make_unique<BotluSahne>(
        motor::Array{bot("i1", "iblis"), bot("e1", "elf"), bot("o1", "ork"), bot("i2", "iblis"),
                     bot("e2", "elf"), bot("e3", "elf"), bot("e4", "elf"), bot("i3", "iblis"),
                     bot("i4", "iblis"), bot("i5", "iblis"), motor::Dictionary{{"irk", "elf"}}}));

    ASSERT_EQ(s->bolum_secim_katmani->name(), "TEST_LOBISI");
    const motor::Dictionary& lobi = s->aktif_test_lobisi;
    EXPECT_EQ(lobi.get_string("lobi_id"), "harita_kale_019_2");
    EXPECT_EQ(lobi.get_string("tur"), "kale");
    EXPECT_EQ(lobi.get_string("durum"), "hazir");
    EXPECT_EQ(motor::json::write(lobi.get("harita_mac")),
              R"({"kale_id":"kale_019","mac_indexi":2,"irklar":["elf","iblis"],"oyuncu_irki":"elf"})");

    struct Koltuk
    {
        // "hat" is the lane within a team, "sira" the place in the lobby as a whole.
        std::string id, takim;
        std::int64_t hat, sira;
        // Lets the whole list be compared at once, order included.
        bool operator==(const Koltuk&) const = default;
    };
    std::vector<Koltuk> koltuklar;
    for (const motor::Variant& u : lobi.get_array("uyeler")) {
        const motor::Dictionary uye = u.as_dictionary();
        koltuklar.push_back({uye.get_string("profil_id"), uye.get_string("takim"), uye.get_int("slot"),
                             uye.get_int("lobi_sirasi", 1)});
    }
    // The player takes the first attacking lane, so e1 is on lane 2 but third in the lobby, after
    // i1. The ork belongs to neither side; e4 and i5 come when their teams already have four.
    EXPECT_EQ(koltuklar, (std::vector<Koltuk>{{"yerel_oyuncu", "saldiran", 1, 1},
                                              {"i1", "savunan", 1, 2},
                                              {"e1", "saldiran", 2, 3},
                                              {"i2", "savunan", 2, 4},
                                              {"e2", "saldiran", 3, 5},
                                              {"e3", "saldiran", 4, 6},
                                              {"i3", "savunan", 3, 7},
                                              {"i4", "savunan", 4, 8}}));
    const motor::Dictionary lider = lobi.get_array("uyeler")[0].as_dictionary();
    EXPECT_EQ(motor::json::write(lider.get("acik_askerler")), R"(["mizrakli_elf","okcu_elf"])");
    // A bot member carries no formation, stars or technologies.
    const motor::Dictionary e1 = lobi.get_array("uyeler")[2].as_dictionary();
    EXPECT_EQ(motor::json::write(e1),
              R"({"profil_id":"e1","ad":"e1 adı","irk":"elf","slot":2,"lobi_sirasi":3,"takim":"saldiran",)"
              R"("durum":"hazir","bot":true,"tamamlanan_bolum":9,"acik_askerler":["mizrakli_elf"]})");

    // The start button is there because both teams are full.
    EXPECT_NE(motor::find_control(s->bolum_secim_katmani.get(), "SAVASI_BASLAT"), nullptr);
    EXPECT_TRUE(s->bekleyen_harita_kale_savasi.empty());
    EXPECT_TRUE(dosya().get_dictionary("bekleyen_kale_savasi").empty()) << "offered once";
}

TEST_F(HaritaKale, AMemberWithoutFieldsGetsTheDefaults)
{
    KayitciSahne* s = baslat();
    // Team, lane and lobby order come from the arguments, so they hold even for an empty profile;
    // the id, name, race and stage count fall back to defaults, and the unit list stays empty.
    EXPECT_EQ(motor::json::write(s->_harita_kale_bot_uyesi_olustur(motor::Dictionary(), "savunan", 3, 7)),
              R"({"profil_id":"bot","ad":"Bot","irk":"ork","slot":3,"lobi_sirasi":7,"takim":"savunan",)"
              R"("durum":"hazir","bot":true,"tamamlanan_bolum":5,"acik_askerler":[]})");
}

TEST_F(HaritaKale, APendingMatchThatDoesNotFitThePlayerIsDroppedAndSaved)
{
    // In turn: a pair without the player's elves, a single race, three races, and a pair whose
    // second entry is no text. A match needs exactly two named races, one of them the player's.
    for (const motor::Array& irklar : {motor::Array{"ork", "iblis"}, motor::Array{"elf"},
                                       motor::Array{"elf", "ork", "iblis"}, motor::Array{"elf", 3}}) {
        SCOPED_TRACE(motor::json::write(irklar));
        profil_yaz(motor::Dictionary{{"bekleyen_kale_savasi", bekleyen("kale_019", 0, irklar)}});
        KayitciSahne* s =
            baslat(std::make_unique<BotluSahne>(motor::Array{bot("o1", "ork"), bot("i1", "iblis")}));
        EXPECT_TRUE(s->aktif_test_lobisi.empty());
        EXPECT_EQ(s->cagrilar.back(), "ana_menu");
        EXPECT_TRUE(s->bekleyen_harita_kale_savasi.empty());
        EXPECT_TRUE(dosya().get_dictionary("bekleyen_kale_savasi").empty());
        // get_dictionary gives an empty result for a missing key too; this tells that the key was
        // written back empty.
        EXPECT_TRUE(dosya().has("bekleyen_kale_savasi"));
    }
}

TEST_F(HaritaKale, AWonLastMatchMakesTheWinnerTheOwnerForSevenDaysAndPaysOnce)
{
    // The second tournament and the other castle's owner are bystanders: booking rewrites its own
    // castle's entries, and these must come through unchanged.
    profil_yaz(motor::Dictionary{
        {"kale_turnuvalari",
         motor::Dictionary{{"kale_019", servis_.turnuva_olustur("kale_019", {"elf", "iblis"})},
                           {"kale_002", motor::Dictionary{{"durum", "yetersiz_irk"}}}}},
        {"harita_kale_sahiplikleri", motor::Dictionary{{"kale_001", motor::Dictionary{{"sahip", "ork"}}}}},
        {"bekleyen_kale_savasi", bekleyen("kale_019", 0, motor::Array{"elf", "iblis"})}});
    // Three elves beside the player and four demons make exactly four against four, which the
    // start button needs.
    KayitciSahne* s = baslat(std::make_unique<BotluSahne>(
        motor::Array{bot("e1", "elf"), bot("e2", "elf"), bot("e3", "elf"), bot("i1", "iblis"),
                     bot("i2", "iblis"), bot("i3", "iblis"), bot("i4", "iblis")}));
    ASSERT_TRUE(bas(*s, "SAVASI_BASLAT"));
    ASSERT_TRUE(s->test_savasi_aktif);
    EXPECT_EQ(s->aktif_savas_slot_sayisi, 4);

    // Ends the battle as a win without playing it; the booking happens on this road, before the
    // result text is read.
    s->_oyunu_bitir(true);
    EXPECT_NE(s->sonuc_label->text().find("4'E 4 KALE SAVAŞI KAZANILDI!\nKALE TURNUVASI: maç sonucu puan "
                                          "tablosuna işlendi.\n+10000 Klan Teknoloji Puanı (Kazanan)"),
              std::string::npos)
        << s->sonuc_label->text();

    // The tournament, the owner and the reward all stand in the file after the reward's own save.
    const motor::Dictionary d = dosya();
    const motor::Dictionary turnuva = d.get_dictionary("kale_turnuvalari").get_dictionary("kale_019");
    EXPECT_EQ(turnuva.get_string("durum"), "tamamlandi");
    EXPECT_EQ(turnuva.get_string("kazanan_irk"), "elf");
    EXPECT_EQ(d.get_dictionary("kale_turnuvalari").get_dictionary("kale_002").get_string("durum"),
              "yetersiz_irk");
    // The bonus runs from the moment of booking: 1767225600 + 604800 = 1767830400. The map and the
    // file must agree on it to the letter.
    const std::string sahip = R"({"sahip":"elf","bonus_bitis_unix":)" +
                              std::to_string(static_cast<std::int64_t>(SIMDI) + YEDI_GUN) + "}";
    EXPECT_EQ(motor::json::write(d.get_dictionary("harita_kale_sahiplikleri").get("kale_019")), sahip);
    EXPECT_EQ(motor::json::write(s->harita_kale_sahiplikleri.get("kale_019")), sahip);
    EXPECT_EQ(d.get_dictionary("harita_kale_sahiplikleri").get_dictionary("kale_001").get_string("sahip"),
              "ork");
    EXPECT_EQ(d.get_int("klan_bagis_puani"), 10100);
    // The id of a paid reward is the castle's id followed by the time, here "kale_019_1767225600".
    // It is kept in the profile as the mark that this castle war has been paid.
    const std::string kimlik = "kale_019_" + std::to_string(static_cast<std::int64_t>(SIMDI));
    EXPECT_EQ(motor::json::write(d.get("odulu_alinan_kale_savaslari")), "[\"" + kimlik + "\"]");

    // The decided tournament takes no further result, and pays nothing more.
    EXPECT_FALSE(s->_harita_kale_mac_sonucunu_kaydet(true));
    EXPECT_EQ(dosya().get_int("klan_bagis_puani"), 10100);

    // "DEVAM" goes on to the world map (this test tree has none, so the main menu).
    ASSERT_TRUE(motor::press_button(s->sonuc_devam_butonu.get()));
    kare();
    EXPECT_FALSE(s->test_savasi_aktif);
    EXPECT_EQ(s->cagrilar.back(), "ana_menu");
}

TEST_F(HaritaKale, OnlyTheLastMatchDecidesAndALostTournamentPaysTheLosersShare)
{
    // Three races need more than one match, so the first result leaves the tournament open: no
    // owner, no reward text, and the points stay at 100.
    KayitciSahne* s = turnuvali_sahne(servis_.turnuva_olustur("kale_019", {"elf", "iblis", "ork"}));
    harita_maci(*s, bekleyen("kale_019", 0, motor::Array{"elf", "iblis"}));
    EXPECT_TRUE(s->_harita_kale_mac_sonucunu_kaydet(false));
    EXPECT_TRUE(s->son_kale_turnuva_odul_yazisi.empty());
    EXPECT_FALSE(dosya().get_dictionary("harita_kale_sahiplikleri").has("kale_019"));
    const motor::Dictionary t = dosya().get_dictionary("kale_turnuvalari").get_dictionary("kale_019");
    // The player lost, so the winner booked is the other race of the pair.
    EXPECT_EQ(t.get_array("eslesmeler")[0].as_dictionary().get_string("kazanan"), "iblis");
    EXPECT_EQ(t.get_int("oynanan_mac"), 1);
    EXPECT_EQ(dosya().get_int("klan_bagis_puani"), 100);

    // A two-race tournament lost by the player: the other race owns the castle, the player gets 5000.
    KayitciSahne* s2 = turnuvali_sahne(servis_.turnuva_olustur("kale_019", {"iblis", "elf"}));
    // The player's race stands second this time, so the winner has to be found by race and not by
    // its place in the pair. The helper wrote a new profile, and the points count from 100 again:
    // 100 + 5000.
    harita_maci(*s2, bekleyen("kale_019", 0, motor::Array{"iblis", "elf"}));
    EXPECT_TRUE(s2->_harita_kale_mac_sonucunu_kaydet(false));
    EXPECT_EQ(s2->son_kale_turnuva_odul_yazisi, "+5000 Klan Teknoloji Puanı (Kaybeden)");
    EXPECT_EQ(
        dosya().get_dictionary("harita_kale_sahiplikleri").get_dictionary("kale_019").get_string("sahip"),
        "iblis");
    EXPECT_EQ(dosya().get_int("klan_bagis_puani"), 5100);
}

// Each row breaks one condition of booking and must end in the same way: false returned, the file
// unchanged, no reward, and a line on the console.
TEST_F(HaritaKale, AResultThatCannotBeBookedLeavesTheFileByteForByte)
{
    // Two races make a single match, number 0, so the row with index 1 already points past the
    // end.
    const motor::Dictionary iki = servis_.turnuva_olustur("kale_019", {"elf", "iblis"});
    motor::Dictionary oynanmis = servis_.turnuva_olustur("kale_019", {"elf", "iblis", "ork"});
    // Plays match 0 beforehand. With three races the tournament is still open afterwards, so that
    // row fails on the played match and not on a finished tournament.
    ASSERT_TRUE(servis_.mac_sonucunu_kaydet(oynanmis, 0, "elf"));
    struct Durum
    {
        const char* ad;
        motor::Dictionary turnuvalar;
        motor::Dictionary mac;
        // The one row that loses is the "elf" and "ork" pair: a defeat names the ork as winner,
        // while the stored match is between elf and iblis.
        bool kazandi = true;
    };
    const motor::Array elf_iblis{"elf", "iblis"};
    const std::vector<Durum> durumlar = {
        {"no tournament at the castle", motor::Dictionary{{"kale_020", iki}},
         bekleyen("kale_019", 0, elf_iblis)},
        {"the tournaments are no record", motor::Dictionary(), bekleyen("kale_019", 0, elf_iblis)},
        {"an index past the matches", motor::Dictionary{{"kale_019", iki}},
         bekleyen("kale_019", 1, elf_iblis)},
        {"a played match", motor::Dictionary{{"kale_019", oynanmis}}, bekleyen("kale_019", 0, elf_iblis)},
        {"a winner outside the match", motor::Dictionary{{"kale_019", iki}},
         bekleyen("kale_019", 0, motor::Array{"elf", "ork"}), false},
        {"not the player's match", motor::Dictionary{{"kale_019", iki}},
         bekleyen("kale_019", 0, motor::Array{"ork", "iblis"})},
        {"no castle id", motor::Dictionary{{"kale_019", iki}}, bekleyen("", 0, elf_iblis)},
        {"a negative index", motor::Dictionary{{"kale_019", iki}}, bekleyen("kale_019", -1, elf_iblis)},
        {"one race", motor::Dictionary{{"kale_019", iki}}, bekleyen("kale_019", 0, motor::Array{"elf"})},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // An empty dictionary in a row stands for a profile whose tournaments are an array. Both
        // branches are wrapped in a Variant because the conditional needs one common type.
        profil_yaz(
            motor::Dictionary{{"kale_turnuvalari", d.turnuvalar.empty() ? motor::Variant(motor::Array{"x"})
                                                                        : motor::Variant(d.turnuvalar)}});
        KayitciSahne* s = baslat();
        // Read after the start, so that anything the scene saves while starting up is not mistaken
        // for a write of the booking.
        const std::optional<std::string> once = motor::fs::read_file(yol());
        harita_maci(*s, d.mac);
        // Captures from here on, which leaves the start-up's messages out of the search below.
        motor::ConsoleCapture konsol;
        EXPECT_FALSE(s->_harita_kale_mac_sonucunu_kaydet(d.kazandi));
        EXPECT_EQ(motor::fs::read_file(yol()), once);
        EXPECT_TRUE(s->son_kale_turnuva_odul_yazisi.empty());
        EXPECT_EQ(s->klan_bagis_puani, 100);
        EXPECT_TRUE(konsol.contains("Kale turnuvası maç sonucu işlenmedi")) << "the console says why";
    }
}

TEST_F(HaritaKale, AnUnreadableOrFailedProfileWriteBooksNothingAndPaysNothing)
{
    // A file that is no JSON object is neither read as a tournament nor written over.
    KayitciSahne* s = baslat();
    // Spoiled after the scene has started, so the booking itself meets the broken file.
    ASSERT_TRUE(motor::fs::write_atomic(yol(), "{bozuk"));
    harita_maci(*s, bekleyen("kale_019", 0, motor::Array{"elf", "iblis"}));
    // No profile set the race in this scene. Without it the booking could fail for not being the
    // player's match instead of for the file.
    s->aktif_oyuncu_irki = "elf";
    EXPECT_FALSE(s->_harita_kale_mac_sonucunu_kaydet(true));
    EXPECT_EQ(motor::fs::read_file(yol()), std::optional<std::string>("{bozuk"));
    (void)motor::fs::remove(yol());
    // A missing file is refused as well, and the attempt must not create one.
    EXPECT_FALSE(s->_harita_kale_mac_sonucunu_kaydet(true));
    EXPECT_FALSE(motor::fs::exists(yol()));

    // A write that fails after the tournament was decided: no owner, no reward, the old file whole.
    KayitciSahne* s2 = turnuvali_sahne(servis_.turnuva_olustur("kale_019", {"elf", "iblis"}));
    harita_maci(*s2, bekleyen("kale_019", 0, motor::Array{"elf", "iblis"}));
    const std::optional<std::string> once = motor::fs::read_file(yol());
    motor::ConsoleCapture konsol;
    // Switched on after the helper has written the profile and the old bytes are read, so the
    // failing write is the booking's own.
    motor::fs::testing::fail_writes(1);
    EXPECT_FALSE(s2->_harita_kale_mac_sonucunu_kaydet(true));
    motor::fs::testing::fail_writes(0);
    EXPECT_EQ(motor::fs::read_file(yol()), once);
    // The scene's memory has to stay as it was too: an owner or a paid mark set before the write
    // went through would disagree with the file.
    EXPECT_FALSE(s2->harita_kale_sahiplikleri.has("kale_019"));
    EXPECT_TRUE(s2->son_kale_turnuva_odul_yazisi.empty());
    EXPECT_EQ(s2->klan_bagis_puani, 100);
    EXPECT_TRUE(s2->odulu_alinan_kale_savaslari.empty());
    EXPECT_TRUE(konsol.contains("oyuncu kaydı yazılamadı"));
}

// The whole road: the map without a world starts the war and hands the match over, the battle scene opens its
// lobby at start-up and books the win, and "DEVAM" brings a new map that shows the castle's new owner.
TEST_F(HaritaKale, AMatchHandedOverByTheMapIsFoughtAndTheNextMapShowsTheWinnerAsOwner)
{
    profil_yaz(motor::Dictionary());
    const motor::Array botlar{bot("e1", "elf"),   bot("e2", "elf"),   bot("e3", "elf"),  bot("i1", "iblis"),
                              bot("i2", "iblis"), bot("i3", "iblis"), bot("i4", "iblis")};
    // Scenes are made by name when the tree changes to them. The factory holds a reference to the
    // bot list, which lives in this test's body, so the scene must be created before the test
    // returns.
    agac_.register_scene("zarvenik", [&botlar] {
        auto s = std::make_unique<BotluSahne>(botlar);
        oyun::ana_sahne_dugumlerini_kur(*s);
        return s;
    });
    // The map reads the same profile file the battle scene books into; the result travels between
    // the two scenes through it.
    agac_.register_scene("HaritaEkrani", [this] { return std::make_unique<oyun::HaritaEkrani>(yol()); });

    auto* harita = static_cast<oyun::HaritaEkrani*>(
        agac_.set_current_scene(std::make_unique<oyun::HaritaEkrani>(yol())));
    kare();
    // Hands over a copy of the castle, so the argument does not hang on the map's own list while
    // the war is being started.
    harita->_kale_savasina_katil(oyun::HaritaKalesi(*harita->_kale_bilgisini_id_ile_al("kale_019")));
    // The table's join button hands the match over, and the tree changes to the battle scene.
    harita->_kale_turnuva_ekranini_ac("kale_019");
    ASSERT_TRUE(motor::press_button(harita->find_child("KALE_TURNUVA_KATMANI", false), "MACA_KATIL"));
    kare();

    // From here on the current scene is asked for again; the pointer to the first map belongs to a
    // scene the tree has replaced.
    auto* s = agac_.current_scene_as<BotluSahne>();
    ASSERT_NE(s, nullptr);
    // The joined match is the first of the tournament, hence index 0 at the end of the id.
    EXPECT_EQ(s->aktif_test_lobisi.get_string("lobi_id"), "harita_kale_019_0");
    ASSERT_TRUE(bas(*s, "SAVASI_BASLAT"));
    s->_oyunu_bitir(true);
    EXPECT_NE(s->sonuc_label->text().find("KALE TURNUVASI: maç sonucu puan tablosuna işlendi."),
              std::string::npos);
    ASSERT_TRUE(motor::press_button(s->sonuc_devam_butonu.get()));
    kare();

    auto* yeni = agac_.current_scene_as<oyun::HaritaEkrani>();
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yeni->_kale_bilgisini_id_ile_al("kale_019")->sahip, "elf");
    // The full seven days are left because the clock has not moved since the booking.
    EXPECT_EQ(yeni->_kale_bonusu_kalan_saniye_al("kale_019"), YEDI_GUN);
    EXPECT_EQ(yeni->_kale_turnuva_durum_yazisi_al("kale_019"), "Kazanan: Elfler");
}

} // namespace
} // namespace modlar_test
