// The lobby bots in battle: their states, the formation pick, waiting for energy, the spending limit, the
// garrison's stars and bonuses, the lanes they enter on and the duel aura they open.
#include "modlar_ortami.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace modlar_test {
namespace {

// A battle scene out of any tree, in fast mode (no nodes), with a "pvp" lobby battle of the given bots.
struct BotSavasi
{
    oyun::Zarvenik sahne;

    // The lobby must be complete before the states are prepared, because they are made from its
    // members. A bot's dictionary therefore has to be filled in before it is passed here.
    explicit BotSavasi(std::vector<motor::Dictionary> botlar, const std::string& tur = "pvp")
    {
        sahne.kale_duello_hizli = true;
        sahne.test_savasi_aktif = true;
        sahne.test_savas_turu = tur;
        // The "kale" lobby is fought on four lanes and the others here on two, which is why a seat
        // on lane 3 makes sense only there.
        sahne.aktif_savas_slot_sayisi = tur == "kale" ? 4 : 2;
        // The human member comes first in the list, so every test also runs with a member the bot
        // code has to pass over.
        motor::Array uyeler{motor::Dictionary{{"profil_id", "yerel_oyuncu"}, {"bot", false}}};
        for (const motor::Dictionary& b : botlar)
            uyeler.push_back(b);
        sahne.aktif_test_lobisi = motor::Dictionary{{"tur", tur}, {"uyeler", uyeler}};
        sahne._test_bot_savas_durumlarini_hazirla();
    }
    motor::Dictionary durum(const std::string& id)
    {
        // The returned dictionary is the scene's own state and not a copy: the tests set "enerji"
        // and "harcanan" through it and the next pass sees the change.
        return sahne.test_bot_savas_durumlari.get_dictionary(id);
    }
    std::vector<std::string> birimler()
    {
        std::vector<std::string> s;
        // A unit reads as kind, side and lane, cell, then stars: "ork_milisi@kale3:1*1" is a
        // one-star militia of "kale" on lane 3, cell 1.
        for (const auto& a : sahne.askerler)
            s.push_back(a->tur + "@" + a->taraf + std::to_string(a->slot) + ":" + std::to_string(a->konum) +
                        "*" + std::to_string(a->yildiz));
        return s;
    }
};

motor::Dictionary bot(const std::string& id, motor::Array acik, motor::Variant duzen = motor::Variant(),
                      const char* takim = "saldiran", int slot = 1)
{
    motor::Dictionary u{{"profil_id", id}, {"bot", true},  {"irk", "ork"},
                        {"takim", takim},  {"slot", slot}, {"acik_askerler", acik}};
    // Without a formation the key is left out altogether, so the bot looks like a member that has
    // none, not like one holding a null.
    if (!duzen.is_null())
        u.set("asker_duzeni", duzen);
    return u;
}

TEST(LobiBotlari, EachBotMemberGetsAStateFromItsTechnologies)
{
    motor::Dictionary zengin = bot("zengin", {}, motor::Variant(), "savunan");
    zengin.set("teknolojiler", motor::Dictionary{{"baslangic_enerjisi", 3}, {"tur_basi_enerji", 1}});
    zengin.set("klan_teknolojileri",
               motor::Dictionary{{"klan_baslangic_enerjisi", 4}, {"max_enerji_kullanimi", 2}});
    motor::Dictionary takimsiz = bot("takimsiz", {});
    // A member without a team lands on the "kale" side, and one without an id is filed under
    // "bot".
    takimsiz.erase("takim");
    motor::Dictionary kimliksiz = bot("", {});
    kimliksiz.erase("profil_id");
    BotSavasi s({zengin, takimsiz, kimliksiz});

    EXPECT_EQ(s.sahne.test_bot_savas_durumlari.size(), 3u) << "the player gets no state";
    const motor::Dictionary z = s.durum("zengin");
    EXPECT_EQ(z.get_string("taraf"), "portal");
    EXPECT_EQ(z.get_int("enerji"), 10) << "5 + 3 + 4 capped at 10";
    EXPECT_EQ(z.get_int("max_enerji"), 10);
    EXPECT_EQ(z.get_int("harcanan"), 0);
    // The base limit is 25, as the bot without technologies shows; two levels of
    // max_enerji_kullanimi raise it to 35. In the same way one level of tur_basi_enerji makes 3
    // out of a base of 2.
    EXPECT_EQ(z.get_int("harcama_limiti"), 35);
    EXPECT_EQ(z.get_int("duzen_indexi"), 0);
    EXPECT_EQ(z.get_int("tur_basi_enerji"), 3);
    EXPECT_EQ(z.get_dictionary("uye").get_string("profil_id"), "zengin");
    const motor::Dictionary t = s.durum("takimsiz");
    EXPECT_EQ(t.get_string("taraf"), "kale");
    EXPECT_EQ(t.get_int("enerji"), 5);
    EXPECT_EQ(t.get_int("harcama_limiti"), 25);
    EXPECT_EQ(t.get_int("tur_basi_enerji"), 2);
    EXPECT_TRUE(s.sahne.test_bot_savas_durumlari.has("bot"));

    // Energy grows by the bot's own rate up to its cap.
    s.sahne._test_bot_enerjilerini_arttir();
    EXPECT_EQ(s.durum("zengin").get_int("enerji"), 10);
    // The plain bot goes from 5 to 7 by its 2 a turn, while the rich one is already at its cap and
    // gains nothing.
    EXPECT_EQ(s.durum("takimsiz").get_int("enerji"), 7);
}

TEST(LobiBotlari, AnUnaffordableChoiceWaitsWithItsFormationIndex)
{
    // The formation wants the veteran (7) first; the bot starts with 5 energy.
    BotSavasi s({bot("b", {"tecrubeli_ork", "ork_milisi"}, motor::Array{4, 0})});
    // The second pass must keep the pending choice. If it picked anew, the index would move on to
    // 2 and the militia would be sent in the veteran's place.
    for (int tur = 0; tur < 2; ++tur) {
        s.sahne._test_bot_askerlerini_cikar("kale");
        EXPECT_TRUE(s.sahne.askerler.empty());
        EXPECT_EQ(s.durum("b").get_string("bekleyen_asker_turu"), "tecrubeli_ork");
        EXPECT_EQ(s.durum("b").get_int("duzen_indexi"), 1);
        EXPECT_EQ(s.durum("b").get_int("enerji"), 5);
    }
    s.sahne._test_bot_enerjilerini_arttir();
    // One growth step lifts the energy from 5 to 7, exactly the veteran's price. Paying empties
    // the store, books 7 as spent and clears the pending choice.
    s.sahne._test_bot_askerlerini_cikar("kale");
    EXPECT_EQ(s.birimler(), (std::vector<std::string>{"tecrubeli_ork@kale1:1*1"}));
    EXPECT_EQ(s.durum("b").get_int("enerji"), 0);
    EXPECT_EQ(s.durum("b").get_int("harcanan"), 7);
    EXPECT_EQ(s.durum("b").get_string("bekleyen_asker_turu"), "");
    // The side's pass would walk it on; moved by hand here, so the entry cell is free for the next one.
    s.sahne.askerler[0]->konum = 5;
    // Two energy is exactly the price of the militia, the formation's second entry.
    s.durum("b").set("enerji", 2);
    s.sahne._test_bot_askerlerini_cikar("kale");
    EXPECT_EQ(s.sahne.askerler.back()->tur, "ork_milisi");
    // The index is stored as a running count: after two picks it stands at 2, the length of this
    // formation, and is not set back to 0.
    EXPECT_EQ(s.durum("b").get_int("duzen_indexi"), 2);
}

TEST(LobiBotlari, TheSpendingLimitCountsWhatTheBotSpent)
{
    struct Satir
    {
        const char* tur;
        bool cikar;
    };
    for (const Satir& satir : {Satir{"ork_milisi", true}, Satir{"ork_okcu", false}}) {
        BotSavasi s({bot("b", {satir.tur})});
        // With 23 of 25 spent there is room for 2 more. The militia costs 2 and fits; the archer
        // doesn't. Energy is set to 10 so that the limit, not the purse, is what decides.
        s.durum("b").set("harcanan", 23);
        s.durum("b").set("enerji", 10);
        s.sahne._test_bot_askerlerini_cikar("kale");
        EXPECT_EQ(s.sahne.askerler.size(), satir.cikar ? 1u : 0u) << satir.tur;
        // A unit above the remaining limit is not kept as pending, unlike one that merely costs
        // too much energy for now, since waiting would not make it affordable.
        EXPECT_EQ(s.durum("b").get_string("bekleyen_asker_turu"), "") << satir.tur << ": nothing chosen";
        // Nothing affordable and nothing standing: the lobby battle is over by the exhaustion rule.
        EXPECT_EQ(s.sahne._test_botlari_yeni_asker_cikarabilir_mi(), false) << satir.tur;
    }
}

TEST(LobiBotlari, AGarrisonLevelSetsTheStarAndTheFightBonuses)
{
    struct Satir
    {
        int seviye;
        int yildiz;
        int yuzde;
    };
    // The levels lie at the edges of the star steps: 1 to 4 give one star, 5 to 8 two, and 9 and
    // 10 three. The bonus is 10 % for each level above the first, so level 5 gives 40 %.
    const Satir satirlar[] = {{1, 1, 0}, {4, 1, 30}, {5, 2, 40}, {8, 2, 70}, {9, 3, 80}, {10, 3, 90}};
    for (const Satir& satir : satirlar) {
        motor::Dictionary garnizon = bot("g", {"azap"}, motor::Array{0, 1, 0, 1}, "savunan");
        garnizon.set("irk", "osmanli");
        garnizon.set("garnizon_seviyesi", satir.seviye);
        // The bot's own development says one star, so the two and three stars expected in the
        // later rows can come from the garrison level alone.
        garnizon.set("asker_gelisimleri", motor::Dictionary{{"azap", motor::Dictionary{{"yildiz", 1}}}});
        BotSavasi s({garnizon}, "kale");
        // The player's own technologies never reach a bot's unit.
        s.sahne.oyuncu_teknolojileri.set("can", 50);
        s.sahne._test_bot_askerlerini_cikar("portal");
        ASSERT_EQ(s.sahne.askerler.size(), 1u) << satir.seviye;
        const oyun::Asker& a = *s.sahne.askerler[0];
        const oyun::AskerIstatistigi temel = s.sahne._asker_istatistigini_al("azap", satir.yildiz);
        // The expected values round up from a double product, so the arithmetic here has to match
        // the scene's. A tiny excess is enough to add a point: 50 * 1.1 comes out just above 55
        // and rounds up to 56.
        const double carpan = 1.0 + satir.yuzde / 100.0;
        SCOPED_TRACE(satir.seviye);
        EXPECT_EQ(a.yildiz, satir.yildiz);
        EXPECT_EQ(a.can, static_cast<int>(std::ceil(temel.can * carpan)));
        EXPECT_EQ(a.max_can, a.can);
        EXPECT_EQ(a.hasar, static_cast<int>(std::ceil(temel.hasar * carpan)));
        EXPECT_EQ(a.zirh, static_cast<int>(std::ceil(temel.zirh * carpan)));
        EXPECT_EQ(a.slot, 1) << "a kale-lobby defender keeps its seat's lane";
        EXPECT_EQ(a.konum, 13);
        // Bot spawning leaves neither its flag nor a bot's technologies behind, so nothing of this
        // bot carries over to the next unit that enters.
        EXPECT_FALSE(s.sahne.test_botu_asker_cikariyor);
        EXPECT_TRUE(s.sahne.aktif_bot_teknolojileri.empty());
    }
    // Level 9 in numbers: 3 stars and +80 %.
    motor::Dictionary g9 = bot("g", {"azap"}, motor::Variant(), "savunan");
    g9.set("garnizon_seviyesi", 9);
    BotSavasi s({g9}, "kale");
    s.sahne._test_bot_askerlerini_cikar("portal");
    const oyun::AskerIstatistigi uc = s.sahne._asker_istatistigini_al("azap", 3);
    // The factor is written out as 1.8, so this check doesn't depend on the formula used in the
    // loop.
    EXPECT_EQ(s.sahne.askerler[0]->can, static_cast<int>(std::ceil(uc.can * 1.8)));
}

TEST(LobiBotlari, BotsEnterOnTheirLaneOrOnARandomFreeOne)
{
    // A "kale" attacker enters on its seat's lane, and waits while that entry cell is taken.
    BotSavasi kale({bot("s3", {"ork_milisi"}, motor::Variant(), "saldiran", 3)}, "kale");
    // The blocker belongs to the other side and is put straight on cell 1 of lane 3, the
    // attacker's entry cell; an enemy there closes the lane too.
    kale.sahne._asker_cikar("azap", 3, "portal", 1, 1);
    kale.sahne._test_bot_askerlerini_cikar("kale");
    EXPECT_EQ(kale.sahne.askerler.size(), 1u);
    EXPECT_EQ(kale.durum("s3").get_string("bekleyen_asker_turu"), "") << "a blocked bot chooses nothing";
    kale.sahne.askerler.clear();
    kale.sahne._test_bot_askerlerini_cikar("kale");
    EXPECT_EQ(kale.birimler(), (std::vector<std::string>{"ork_milisi@kale3:1*1"}));

    // A "pvp" defender takes a free lane whatever its seat says; with none free it waits.
    BotSavasi pvp({bot("d", {"ork_milisi"}, motor::Variant(), "savunan", 1)});
    pvp.durum("d").set("enerji", 10);
    // Lane 1, the defender's own seat, is blocked at cell 13. Lane 2 is then the one free lane,
    // which makes the random pick predictable.
    pvp.sahne._asker_cikar("azap", 1, "kale", 1, 13);
    pvp.sahne._test_bot_askerlerini_cikar("portal");
    EXPECT_EQ(pvp.birimler().back(), "ork_milisi@portal2:13*1");
    // Now the bot's own militia holds lane 2's entry and no lane is left. The energy of 8 shows
    // that one militia was paid for and the failed pass cost nothing.
    pvp.sahne._test_bot_askerlerini_cikar("portal");
    EXPECT_EQ(pvp.sahne.askerler.size(), 2u);
    EXPECT_EQ(pvp.durum("d").get_int("enerji"), 8);
}

TEST(LobiBotlari, ADuelBotOpensItsSidesAuraOnceInsteadOfSpawning)
{
    motor::Dictionary elf = bot("elf", {"elf_aurasi", "mizrakli_elf"}, motor::Array{3}, "savunan");
    elf.set("irk", "elf");
    elf.set("asker_gelisimleri", motor::Dictionary{{"elf_aurasi", motor::Dictionary{{"yildiz", 3}}}});
    BotSavasi s({elf});
    // The aura is opened by duel rules, so the scene is switched to duel mode before the bot acts.
    s.sahne.kale_duello_modu = true;
    s.durum("elf").set("enerji", 10);
    s.sahne._test_bot_askerlerini_cikar("portal");
    EXPECT_TRUE(s.sahne.askerler.empty());
    // The aura takes its three stars from the bot's own development and uses up all 10 energy
    // without putting a unit on the field.
    EXPECT_EQ(s.sahne.kale_duello_aura, (motor::Dictionary{{"portal", 3}}));
    EXPECT_EQ(s.durum("elf").get_int("harcanan"), 10);
    // The formation asks for the aura again; it is no longer a choice.
    s.durum("elf").set("enerji", 10);
    s.sahne._test_bot_askerlerini_cikar("portal");
    ASSERT_EQ(s.sahne.askerler.size(), 1u);
    const oyun::Asker& mizrakli = *s.sahne.askerler[0];
    EXPECT_EQ(mizrakli.tur, "mizrakli_elf");
    EXPECT_EQ(mizrakli.duello_aura_zirh, 10) << "a unit entering under a 3-star aura";
    // The armour is the plain one-star value plus the aura's 10, added at entry with no separate
    // call.
    EXPECT_EQ(mizrakli.zirh, s.sahne._asker_istatistigini_al("mizrakli_elf").zirh + 10);
    EXPECT_EQ(s.sahne.savas_raporu.get_dictionary("portal:elf_aurasi").get_int("adet"), 1);
}

} // namespace
} // namespace modlar_test
