// Castle tournaments: the races that compete, the matches and forfeits with their ids, the interleaved order
// under the cap, booking results and deciding by wins and then fewest castles.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "dunya_ortami.hpp"
#include "motor/json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dunya_test {
namespace {

using oyun::KaleTurnuvaServisi;

// Pins the tournament service by building records from race lists, castle counts and player
// counts, then comparing the matches, totals and final state in them. The record is a plain
// dictionary owned by the test: turnuva_olustur returns it, and mac_sonucunu_kaydet changes it in
// place and reports whether it took the result. Two helpers flatten the nested arrays into values
// that gtest can compare. Matches are addressed by their position in the list when a result is
// booked, not by their id.
struct MacOzeti
{
    std::int64_t id;
    std::string birinci, ikinci;
    bool hukmen;
    std::string kazanan;
    bool operator==(const MacOzeti&) const = default;
};

// Fits records on which nothing has been booked yet: it expects the played flag to equal the
// forfeit flag, and a booked match is played without being a forfeit. The check is an EXPECT
// because the ASSERT macros need a function that returns void.
std::vector<MacOzeti> maclar(const motor::Dictionary& t)
{
    std::vector<MacOzeti> liste;
    for (const motor::Variant& m : t.get_array("eslesmeler")) {
        const motor::Dictionary mac = m.as_dictionary();
        const motor::Array irklar = mac.get_array("irklar");
        EXPECT_EQ(mac.get_bool("oynandi"), mac.get_bool("hukmen"));
        liste.push_back({mac.get_int("mac_id"), irklar[0].as_string(), irklar[1].as_string(),
                         mac.get_bool("hukmen"), mac.get_string("kazanan")});
    }
    return liste;
}

// The key parameter lets the same reader serve the race list and the finalists, which are both
// arrays of race names.
std::vector<std::string> irklar(const motor::Dictionary& t, const char* anahtar = "irklar")
{
    std::vector<std::string> liste;
    for (const motor::Variant& i : t.get_array(anahtar))
        liste.push_back(i.as_string());
    return liste;
}

// gtest builds a new fixture for each test. The clock stands at PAZARTESI, which makes the time at
// the end of turnuva_id predictable, and it is declared first so that it exists before the
// service.
class Turnuva : public ::testing::Test
{
protected:
    ElleSaat saat_{PAZARTESI};
    KaleTurnuvaServisi servis_;
};

TEST_F(Turnuva, TwoRacesWithoutCountsMeetOnceAndTheRecordHasEveryField)
{
    const motor::Dictionary t = servis_.turnuva_olustur("kale_019", {"elf", "iblis"});
    // Comparing the whole text also fixes the order of the fields and shows that the numbers are
    // written without a fraction. With no player counts the pair gets a single open match.
    EXPECT_EQ(motor::json::write(t),
              R"({"kale_id":"kale_019","turnuva_id":"kale_019_)" + std::to_string(PAZARTESI) +
                  R"(","irklar":["elf","iblis"],"kale_sayilari":{},"oyuncu_sayilari":{},"eslesmeler":[)"
                  R"({"mac_id":1,"irklar":["elf","iblis"],"oynandi":false,"hukmen":false,"kazanan":""}],)"
                  R"("oynanan_mac":0,"galibiyetler":{"elf":0,"iblis":0},"durum":"maclar_bekleniyor",)"
                  R"("finalistler":[],"final_sonuclandi":false,"kazanan_irk":""})");
}

TEST_F(Turnuva, RacesAreTrimmedWithoutTheOttomansBlanksOrRepeats)
{
    // Repeats have to be looked for after trimming: " ork" and "ork" count as one race, which
    // keeps the place of its first appearance.
    const motor::Dictionary t = servis_.turnuva_olustur("k", {" ork", "osmanli", "ork", "", "  ", "iblis "});
    EXPECT_EQ(irklar(t), (std::vector<std::string>{"ork", "iblis"}));
    EXPECT_EQ(maclar(t), (std::vector<MacOzeti>{{1, "ork", "iblis", false, ""}}));
}

TEST_F(Turnuva, FewerThanTwoRacesMakeNoMatch)
{
    // The first element spells out its type because the loop cannot deduce one from bare braces.
    // The third list shrinks to "elf" alone once the excluded race and the repeat are gone.
    for (const std::vector<std::string>& ulasan :
         {std::vector<std::string>{}, {"elf"}, {"osmanli", "elf", " elf"}}) {
        const motor::Dictionary t = servis_.turnuva_olustur("k", ulasan);
        EXPECT_EQ(t.get_string("durum"), "yetersiz_irk");
        EXPECT_TRUE(t.get_array("eslesmeler").empty());
        EXPECT_TRUE(t.get_string("kazanan_irk").empty());
    }
}

TEST_F(Turnuva, ThreeRacesPlayEachPairOnceInPairOrder)
{
    const motor::Dictionary t = servis_.turnuva_olustur("k", {"elf", "ork", "nekromans"});
    // An id is 100 times the pair's index plus the match number within the pair, so the first
    // matches of pairs 0, 1 and 2 are 1, 101 and 201.
    EXPECT_EQ(maclar(t), (std::vector<MacOzeti>{{1, "elf", "ork", false, ""},
                                                {101, "elf", "nekromans", false, ""},
                                                {201, "ork", "nekromans", false, ""}}));
}

TEST_F(Turnuva, TeamsOfFourDecideTheForfeitsOfEachPair)
{
    // ork 9 players: 3 teams; elf 4: 1 team; iblis missing from the counts: none.
    const motor::Dictionary t = servis_.turnuva_olustur(
        "k", {"ork", "elf", "iblis"}, {}, motor::Dictionary{{"ork", 9}, {"elf", 4}, {"nekromans", 2}});
    // Teams are players divided by 4, rounded up. A pair gets as many matches as its larger side
    // has teams, and a match whose number exceeds one side's teams goes to the other side. Ork
    // against elf has 3 matches: number 1 is open, 2 and 3 are forfeits. The list takes match 1 of
    // each pair, then match 2, then match 3, skipping pairs that have run out.
    EXPECT_EQ(maclar(t), (std::vector<MacOzeti>{
                             {1, "ork", "elf", false, ""},
                             {101, "ork", "iblis", true, "ork"},
                             {201, "elf", "iblis", true, "elf"},
                             {2, "ork", "elf", true, "ork"},
                             {102, "ork", "iblis", true, "ork"},
                             {3, "ork", "elf", true, "ork"},
                             {103, "ork", "iblis", true, "ork"},
                         }));
    // Forfeits count as played at creation: 7 matches less the open one. Ork has 2 wins over elf
    // and 3 over iblis, elf has 1 over iblis. The one open match keeps the tournament waiting.
    EXPECT_EQ(t.get_int("oynanan_mac"), 6);
    EXPECT_EQ(t.get_dictionary("galibiyetler").get_int("ork"), 5);
    EXPECT_EQ(t.get_dictionary("galibiyetler").get_int("elf"), 1);
    EXPECT_EQ(t.get_string("durum"), "maclar_bekleniyor");
    EXPECT_EQ(t.get_dictionary("oyuncu_sayilari").get_int("nekromans"), 2) << "the counts are kept as given";

    // The second race holds the teams: its forfeits.
    const motor::Dictionary ters =
        servis_.turnuva_olustur("k", {"elf", "ork"}, {}, motor::Dictionary{{"elf", 1}, {"ork", 5}});
    // 5 players round up to 2 teams and 1 player still makes 1, so match 1 is open and match 2 has
    // an opponent on one side only.
    EXPECT_EQ(maclar(ters), (std::vector<MacOzeti>{{1, "elf", "ork", false, ""}, {2, "elf", "ork", true, "ork"}}));
}

TEST_F(Turnuva, FourRacesOfAHundredKeepTheFirstSixtyOfTheInterleavedOrder)
{
    const motor::Dictionary sayilar{{"ork", 100}, {"elf", 100}, {"nekromans", 100}, {"iblis", 100}};
    const motor::Dictionary t = servis_.turnuva_olustur("k", {"ork", "elf", "nekromans", "iblis"}, {}, sayilar);
    const std::vector<MacOzeti> liste = maclar(t);
    // Six pairs of 25 teams would make 150 matches; the cap of 60 leaves the first 10 of each
    // pair. The size is asserted before the loop so that a wrong list stops the test here.
    ASSERT_EQ(liste.size(), 60u);
    // Traced: i = 0 gives id 1, i = 6 gives id 2 and i = 59 gives 5 * 100 + 9 + 1 = 510.
    for (std::size_t i = 0; i < liste.size(); ++i) {
        // Step i / 6 takes match (i / 6) of every pair, pairs in order.
        EXPECT_EQ(liste[i].id, static_cast<std::int64_t>(i % 6) * 100 + static_cast<std::int64_t>(i / 6) + 1);
        EXPECT_FALSE(liste[i].hukmen);
    }

    // A huge count stays within the cap as well.
    const motor::Dictionary dev = servis_.turnuva_olustur(
        "k", {"ork", "elf"}, {}, motor::Dictionary{{"ork", std::int64_t{1} << 62}, {"elf", 1}});
    // 2^62 players make 2^60 teams, so building every match first and cutting the list afterwards
    // would not finish. Match 1 is open and the other 59 are forfeits.
    ASSERT_EQ(dev.get_array("eslesmeler").size(), 60u);
    EXPECT_EQ(dev.get_int("oynanan_mac"), 59);
}

TEST_F(Turnuva, AllForfeitsDecideTheTournamentAtItsCreation)
{
    // 8 players make 2 teams against none, so both matches are forfeits and no later booking is
    // left to trigger the decision.
    const motor::Dictionary t =
        servis_.turnuva_olustur("k", {"ork", "elf"}, {}, motor::Dictionary{{"ork", 8}, {"elf", 0}});
    EXPECT_EQ(t.get_string("durum"), "tamamlandi");
    EXPECT_EQ(t.get_string("kazanan_irk"), "ork");
    EXPECT_EQ(t.get_int("oynanan_mac"), 2);
}

TEST_F(Turnuva, BookingAResultRefusesWhatDoesNotFitAndLeavesTheRecordAlone)
{
    motor::Dictionary t = servis_.turnuva_olustur("k", {"ork", "elf", "iblis"});
    // The snapshot is text, so it stays as it was even if the record's nested dictionaries are
    // changed later.
    const std::string once = motor::json::write(t);
    struct Red
    {
        std::int64_t index;
        const char* kazanan;
    };
    // Three matches have the positions 0 to 2, so -1 and 3 lie just outside. Match 0 is ork
    // against elf, which makes iblis a race of the tournament but not of that match.
    for (const Red r : {Red{-1, "ork"}, Red{3, "ork"}, Red{0, "iblis"}, Red{0, ""}, Red{0, "osmanli"}}) {
        EXPECT_FALSE(servis_.mac_sonucunu_kaydet(t, r.index, r.kazanan)) << r.index << " " << r.kazanan;
        EXPECT_EQ(motor::json::write(t), once);
    }

    ASSERT_TRUE(servis_.mac_sonucunu_kaydet(t, 0, "elf"));
    const std::string sonra = motor::json::write(t);
    EXPECT_FALSE(servis_.mac_sonucunu_kaydet(t, 0, "ork")) << "a played match";
    EXPECT_EQ(motor::json::write(t), sonra);
    EXPECT_EQ(t.get_int("oynanan_mac"), 1);
    EXPECT_EQ(t.get_dictionary("galibiyetler").get_int("elf"), 1);
    EXPECT_EQ(t.get_array("eslesmeler")[0].as_dictionary().get_string("kazanan"), "elf");

    // A tournament that no longer waits for matches takes nothing.
    motor::Dictionary yetersiz = servis_.turnuva_olustur("k", {"ork"});
    EXPECT_FALSE(servis_.mac_sonucunu_kaydet(yetersiz, 0, "ork"));
    motor::Dictionary bitmis =
        servis_.turnuva_olustur("k", {"ork", "elf"}, {}, motor::Dictionary{{"ork", 4}, {"elf", 0}});
    // Clearing the played flag leaves the tournament's state as the reason to refuse. The write
    // goes through the returned containers and reaches the record because they share their
    // contents.
    bitmis.get_array("eslesmeler")[0].as_dictionary().set("oynandi", false);
    EXPECT_FALSE(servis_.mac_sonucunu_kaydet(bitmis, 0, "ork"));
}

TEST_F(Turnuva, TheLastResultDecidesByWinsThenFewestCastlesElseAFinalWaits)
{
    struct Durum
    {
        const char* ad;
        motor::Dictionary kaleler;
        // Entry i is booked at position i. The position differs from the match id, which runs 1,
        // 101, 201 here.
        std::vector<const char*> kazananlar; // of the matches elf-ork, elf-iblis, ork-iblis
        const char* durum;
        std::string kazanan;
        std::vector<std::string> finalistler;
    };
    // In the last three rows each race wins once, so the castles decide. With no entry iblis
    // counts as 0 and beats ork's 1; with ork and iblis both at 1 the two become finalists, in the
    // order of the race list.
    const std::vector<Durum> durumlar = {
        {"most wins", {}, {"elf", "elf", "ork"}, "tamamlandi", "elf", {}},
        {"a race missing from the castle counts holds none",
         motor::Dictionary{{"elf", 3}, {"ork", 1}},
         {"elf", "iblis", "ork"},
         "tamamlandi",
         "iblis",
         {}},
        {"three-way tie, one holds fewest",
         motor::Dictionary{{"elf", 3}, {"ork", 1}, {"iblis", 2}},
         {"elf", "iblis", "ork"},
         "tamamlandi",
         "ork",
         {}},
        {"three-way tie, two hold fewest",
         motor::Dictionary{{"elf", 3}, {"ork", 1}, {"iblis", 1}},
         {"elf", "iblis", "ork"},
         "final_bekleniyor",
         "",
         {"ork", "iblis"}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        motor::Dictionary t = servis_.turnuva_olustur("k", {"elf", "ork", "iblis"}, d.kaleler);
        for (std::size_t i = 0; i < d.kazananlar.size(); ++i) {
            // Checked before each booking, so a decision taken before the last result would fail
            // here.
            EXPECT_EQ(t.get_string("durum"), "maclar_bekleniyor");
            ASSERT_TRUE(servis_.mac_sonucunu_kaydet(t, static_cast<std::int64_t>(i), d.kazananlar[i]));
        }
        EXPECT_EQ(t.get_string("durum"), d.durum);
        EXPECT_EQ(t.get_string("kazanan_irk"), d.kazanan);
        EXPECT_EQ(irklar(t, "finalistler"), d.finalistler);
        // Stays false even when the castles settle the tie, and also while a final is still to be
        // played.
        EXPECT_FALSE(t.get_bool("final_sonuclandi"));
        EXPECT_FALSE(servis_.mac_sonucunu_kaydet(t, 0, "elf")) << "a decided tournament takes nothing more";
    }
}

TEST_F(Turnuva, ARecordReadBackFromTheProfileBooksLikeANewOne)
{
    // Whole numbers may come back as reals, and the counts and wins may be missing.
    motor::Dictionary t = *motor::json::parse_object(
        R"({"kale_id":"k","irklar":["ork","elf"],"durum":"maclar_bekleniyor","oynanan_mac":0.0,)"
        R"("eslesmeler":[{"mac_id":1.0,"irklar":["ork","elf"],"oynandi":false,"hukmen":false,"kazanan":""}]})");
    // Booking has to work without galibiyetler and the castle counts: the missing wins start from
    // zero, and this one result, 1 to 0, closes the tournament.
    ASSERT_TRUE(servis_.mac_sonucunu_kaydet(t, 0, "ork"));
    EXPECT_EQ(t.get_string("durum"), "tamamlandi");
    EXPECT_EQ(t.get_string("kazanan_irk"), "ork");
    EXPECT_EQ(t.get_int("oynanan_mac"), 1);
}

} // namespace
} // namespace dunya_test
