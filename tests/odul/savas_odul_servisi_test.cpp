// The stateless reward tables: chapter-boss rewards, arena result booking and the arena ranking.
#include "gelisim/SavasOdulServisi.hpp"

#include <gtest/gtest.h>

namespace {

using oyun::SavasOdulServisi;

TEST(SavasOdulServisi, BossOdulu)
{
    // The list is both input and output: the first call finds no entry, pays the technology points
    // and adds the boss. The second finds it and pays 15 soldier pieces instead.
    motor::Array ilk;
    EXPECT_EQ(SavasOdulServisi::boss_odulu("kizilkan_okcu", ilk),
              (motor::Dictionary{{"teknoloji", 10000}, {"asker_parcasi", 0}, {"ilk", true}}));
    EXPECT_EQ(SavasOdulServisi::boss_odulu("kizilkan_okcu", ilk),
              (motor::Dictionary{{"teknoloji", 0}, {"asker_parcasi", 15}, {"ilk", false}}));
    EXPECT_TRUE(SavasOdulServisi::boss_odulu("kizilkan_aslan", ilk).empty())
        << "a map boss is no chapter boss";
    // The refused map boss must not be added to the list.
    EXPECT_EQ(ilk, (motor::Array{"kizilkan_okcu"}));
}

TEST(SavasOdulServisi, ArenaSonucu)
{
    const motor::Dictionary ben{
        {"id", "yerel_oyuncu"}, {"ad", "SEN"}, {"tamamlanan_bolum", 12}, {"arena_grubu", 1}};
    // The opponent has no name on purpose, to reach the fallback to the id.
    const motor::Dictionary rakip{{"id", "bot_3"}, {"tamamlanan_bolum", 9}, {"arena_grubu", 1}};
    motor::Dictionary kayitlar;

    // The returned reward is the challenger's alone, while both players' rows are written into the
    // ledger, which starts empty. A draw is booked twice on each side: as a draw, and as a win for
    // the defender and a loss for the challenger.
    EXPECT_EQ(SavasOdulServisi::arena_sonucu(kayitlar, ben, rakip, "berabere"),
              (motor::Dictionary{{"teknoloji", 250}, {"puan", 0}}));
    motor::Dictionary sav = kayitlar.get_dictionary("bot_3");
    EXPECT_EQ(sav.get_string("ad"), "bot_3") << "the name defaults to the id";
    EXPECT_EQ(sav.get_int("puan"), 2) << "a draw counts as the defender's win";
    EXPECT_EQ(sav.get_int("galibiyet"), 1);
    EXPECT_EQ(sav.get_int("beraberlik"), 1);
    motor::Dictionary sal = kayitlar.get_dictionary("yerel_oyuncu");
    EXPECT_EQ(sal.get_int("yenilgi"), 1);
    EXPECT_EQ(sal.get_int("beraberlik"), 1);
    EXPECT_EQ(sal.get_int("puan"), 0);

    EXPECT_EQ(SavasOdulServisi::arena_sonucu(kayitlar, ben, rakip, "galibiyet"),
              (motor::Dictionary{{"teknoloji", 500}, {"puan", 2}}));
    EXPECT_EQ(kayitlar.get_dictionary("yerel_oyuncu").get_int("puan"), 2);
    EXPECT_EQ(kayitlar.get_dictionary("bot_3").get_int("yenilgi"), 1);

    // Refused: unknown result, a missing id, the same player on both sides; nothing is booked.
    const motor::Dictionary once = kayitlar.duplicate(true);
    EXPECT_TRUE(SavasOdulServisi::arena_sonucu(kayitlar, ben, rakip, "iptal").empty());
    EXPECT_TRUE(
        SavasOdulServisi::arena_sonucu(kayitlar, ben, motor::Dictionary{{"ad", "x"}}, "yenilgi").empty());
    EXPECT_TRUE(SavasOdulServisi::arena_sonucu(kayitlar, ben, ben, "yenilgi").empty());
    EXPECT_EQ(kayitlar, once);
}

TEST(SavasOdulServisi, ArenaSiralamasi)
{
    auto satir = [](const char* id, int puan, int bolum, int grup) {
        return motor::Dictionary{
            {"id", id}, {"puan", puan}, {"tamamlanan_bolum", bolum}, {"arena_grubu", grup}};
    };
    // Row "e" has the most points but belongs to group 1, and "bozuk" is not a dictionary, so both
    // are left out. Rows "b" and "c" tie on points and level, which leaves the order to the last
    // key.
    motor::Dictionary kayitlar{{"c", satir("c", 4, 10, 0)}, {"b", satir("b", 4, 10, 0)},
                               {"a", satir("a", 4, 8, 0)},  {"d", satir("d", 6, 1, 0)},
                               {"e", satir("e", 9, 9, 1)},  {"bozuk", "metin"}};
    // The returned dictionary shares its data with the ledger, so this edits the stored row. Its
    // "0" sorts before the id "b" and puts "c" ahead.
    kayitlar.get_dictionary("c").set("sort_id", "0");
    motor::Array sira = SavasOdulServisi::arena_siralamasi(kayitlar, 0);
    std::vector<std::string> ids;
    for (const motor::Variant& v : sira)
        ids.push_back(v.as_dictionary().get_string("id"));
    EXPECT_EQ(ids, (std::vector<std::string>{"d", "c", "b", "a"})) << "points, level, then sort_id or id";
    // As dictionaries share their data, the ranking must duplicate its rows, or this write would
    // change the player's points in the ledger.
    sira[0].as_dictionary().set("puan", 99);
    EXPECT_EQ(kayitlar.get_dictionary("d").get_int("puan"), 6) << "the ranking hands out copies";
}

} // namespace
