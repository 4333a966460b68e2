// The castle duel played headless: the same match gives the same battle, the ends and their results, the
// replay frames, the per-side aura; and no node is made.
#include "modlar_ortami.hpp"

#include "motor/rng.hpp"

#include <gtest/gtest.h>

#include <string>

namespace modlar_test {
namespace {

// Every entry cell reads as taken: no unit ever enters, yet every bot could still afford one.
class KapaliGirisler : public oyun::Zarvenik
{
public:
    // With no unit on the field nothing damages a building, and since the bots could still pay,
    // the exhaustion rule doesn't end the duel either. That leaves the turn limit as the way out.
    bool _slot_dolu_mu(int, int) override { return true; }
};

// Both armies are fixed and the id is the one thing that varies, so two different duels from this
// helper differ because of their ids.
motor::Dictionary ordu_maci(const std::string& id)
{
    return mac(id, katilimci("sol_bot", "ork", 2), katilimci("sag_bot", "elf", 2));
}

motor::Dictionary son_kare(const motor::Dictionary& sonuc)
{
    const motor::Array kareler = sonuc.get_array("tekrar");
    // An empty array has no index size - 1, so a duel without frames yields an empty dictionary.
    return kareler.empty() ? motor::Dictionary() : kareler[kareler.size() - 1].as_dictionary();
}

TEST(KaleDuellosu, TheSameMatchPlaysTheSameDuel)
{
    const motor::Dictionary m = ordu_maci("12:K05:3");
    // The copy is deep, so a change to a nested participant or unit list in the original would
    // show in the comparison below.
    const motor::Dictionary kopya = m.duplicate(true);
    const motor::Dictionary ilk = gizli_duello(m);
    // The game-wide source moving in between changes nothing: the duel draws only from its own.
    for (int i = 0; i < 17; ++i)
        motor::game_rng().randi();
    const motor::Dictionary ikinci = gizli_duello(m);

    EXPECT_EQ(ilk, ikinci);
    EXPECT_EQ(m, kopya) << "the world's record is left as it was";
    const motor::Array kareler = ilk.get_array("tekrar");
    ASSERT_FALSE(kareler.empty());
    // There is one frame for the opening position and one for each turn, and frame i carries turn
    // i. A duel of one turn therefore has two frames.
    EXPECT_EQ(static_cast<std::int64_t>(kareler.size()), ilk.get_int("tur") + 1);
    for (std::size_t i = 0; i < kareler.size(); ++i)
        EXPECT_EQ(kareler[i].as_dictionary().get_int("tur"), static_cast<std::int64_t>(i));
    // The fallback is true, so a result that lacks the key fails here just as a wrong value would.
    EXPECT_FALSE(ilk.get_bool("insan", true));
    EXPECT_FALSE(ilk.get_bool("afk", true));
    // Both armies fought, and the report came with the result.
    EXPECT_TRUE(ilk.get_dictionary("birlikler").has("kale:ork_milisi"));
    // The left participant fights as "kale" and the right one as "portal"; the report keys are the
    // side and the unit kind.
    EXPECT_TRUE(ilk.get_dictionary("birlikler").has("portal:mizrakli_elf"));

    // Another match id seeds another sequence.
    EXPECT_NE(gizli_duello(ordu_maci("12:K05:4")).get_array("tekrar"), kareler);
}

// With no unlocked unit on either side nobody can be fielded, so the exhaustion rule ends the duel
// on turn 1 with both buildings at their starting 50.
TEST(KaleDuellosu, TwoEmptyArmiesDrawAfterTheFirstTurn)
{
    motor::Dictionary sol = katilimci("a", "ork");
    motor::Dictionary sag = katilimci("b", "iblis");
    sol.set("acik_askerler", motor::Array());
    sag.set("acik_askerler", motor::Array());
    const motor::Dictionary sonuc = gizli_duello(mac("1:K01:0", sol, sag));
    EXPECT_EQ(sonuc.get_string("kazanan"), "berabere");
    EXPECT_EQ(sonuc.get_string("neden"), "Ordular tükendi; kale canları eşit.");
    EXPECT_EQ(sonuc.get_int("tur"), 1);
    EXPECT_EQ(sonuc.get_int("sol_can"), 50);
    EXPECT_EQ(sonuc.get_int("sag_can"), 50);
    const motor::Dictionary bos_kare{
        {"tur", 0}, {"sol_can", 50}, {"sag_can", 50}, {"askerler", motor::Array()}};
    // A dictionary is shared when it is passed around, so the second frame is a duplicate; setting
    // its turn on the original would change both expected frames.
    motor::Dictionary son = bos_kare.duplicate(true);
    son.set("tur", 1);
    EXPECT_EQ(sonuc.get_array("tekrar"), (motor::Array{bos_kare, son}));
}

TEST(KaleDuellosu, The120thEnemyTurnEndsTheDuelByBuildingHealth)
{
    struct Satir
    {
        int sol;
        int sag;
        const char* kazanan;
    };
    // The rows show that a lead of a single point decides the duel and that equal health is a
    // draw.
    for (const Satir& s : {Satir{12, 12, "berabere"}, Satir{13, 12, "kale"}, Satir{12, 13, "portal"}}) {
        KapaliGirisler sahne;
        // This scene is built directly and not through gizli_sahne, so the duel and fast modes
        // have to be switched on by hand before the start.
        sahne.kale_duello_modu = true;
        sahne.kale_duello_hizli = true;
        sahne.kale_duello_baslat(ordu_maci("5:K09:1"), true);
        // The healths are set once the duel has started. No unit can enter to change them, so they
        // are still the same when the limit is reached.
        sahne.ork_kale_cani = s.sol;
        sahne.osmanli_portal_cani = s.sag;
        EXPECT_EQ(sonuna_kadar_oyna(sahne), 120);
        const motor::Dictionary sonuc = sahne.kale_duello_sonuc;
        EXPECT_EQ(sonuc.get_string("kazanan"), s.kazanan);
        EXPECT_EQ(sonuc.get_string("neden"), "120 tur sınırı; kalan kale canları karşılaştırıldı.");
        EXPECT_EQ(sonuc.get_int("tur"), 120);
        const motor::Array kareler = sonuc.get_array("tekrar");
        // The opening frame plus 120 turns make 121. The size is asserted because index 120 is
        // read next.
        ASSERT_EQ(kareler.size(), 121u);
        EXPECT_EQ(kareler[120].as_dictionary().get_int("tur"), 120);
        EXPECT_EQ(kareler[120].as_dictionary().get_int("sol_can"), s.sol);
    }
}

// The ends are called directly, without playing a turn, so the healths set by hand are exactly
// what the result is made from.
TEST(KaleDuellosu, TheResultClampsHealthAtZeroAndIsWrittenOnce)
{
    auto sahne = gizli_sahne();
    sahne->kale_duello_baslat(ordu_maci("2:K03:0"), true);
    sahne->ork_kale_cani = -4;
    sahne->osmanli_portal_cani = 30;
    // A left building at -4 counts as fallen: the other side wins, and the result reports 0 where
    // the frame still says -4.
    sahne->_oyunu_bitir(false);
    motor::Dictionary sonuc = sahne->kale_duello_sonuc;
    EXPECT_EQ(sonuc.get_string("kazanan"), "portal");
    EXPECT_EQ(sonuc.get_string("neden"), "Ana kale yıkıldı.");
    EXPECT_EQ(sonuc.get_int("sol_can"), 0);
    EXPECT_EQ(sonuc.get_int("sag_can"), 30);
    EXPECT_EQ(son_kare(sonuc).get_int("sol_can"), -4) << "the frame keeps the raw health";
    EXPECT_TRUE(sahne->oyun_bitti);
    EXPECT_FALSE(sahne->tur_isleniyor);

    // A second end changes neither the result nor the frames.
    sahne->_kale_duello_bitir("kale", "ikinci");
    // Both late calls name an outcome other than the "portal" already written, so an overwrite by
    // either would be noticed.
    sahne->_savasi_berabere_bitir();
    EXPECT_EQ(sahne->kale_duello_sonuc.get_string("kazanan"), "portal");
    EXPECT_EQ(sahne->kale_tekrar_kareleri.size(), 1u);

    // Ended by the budgets with both buildings standing, the higher health wins.
    sahne->kale_duello_baslat(ordu_maci("2:K03:1"), true);
    // Starting again on the same scene reopens the result that was closed above. Here neither
    // building has fallen, so the reason text is a different one and 40 against 30 decides.
    sahne->ork_kale_cani = 40;
    sahne->osmanli_portal_cani = 30;
    sahne->_oyunu_bitir(true);
    EXPECT_EQ(sahne->kale_duello_sonuc.get_string("kazanan"), "kale");
    EXPECT_EQ(sahne->kale_duello_sonuc.get_string("neden"),
              "Ordular ve bütçeler tükendi; kalan kale canı belirledi.");
    EXPECT_EQ(sahne->kale_duello_sonuc.get_array("tekrar").size(), 1u) << "the restart dropped the old frame";
}

TEST(KaleDuellosu, AFrameListsTheLivingUnitsInBattleOrder)
{
    auto sahne = gizli_sahne();
    sahne->kale_duello_baslat(ordu_maci("4:K02:0"), true);
    // The spawn order is deliberately mixed in sides and lanes: the frame must follow the order of
    // askerler, not group by side or sort by lane.
    sahne->_asker_cikar("ork_milisi", 2, "kale");
    sahne->_asker_cikar("mizrakli_elf", 1, "portal");
    sahne->_asker_cikar("zirhli_ork", 1, "kale");
    // A unit without an icon is still given one in the frame: the expected entry below shows the
    // sword mark.
    sahne->askerler[0]->ikon.clear();
    // The dying unit stays in askerler; the frame has to skip it by this flag, not by its absence.
    sahne->askerler[2]->oluyor = true;
    sahne->askerler[1]->can = 7;
    sahne->_kale_tekrar_kaydet();
    const motor::Dictionary kare = sahne->kale_tekrar_kareleri[0].as_dictionary();
    const motor::Array birimler = kare.get_array("askerler");
    ASSERT_EQ(birimler.size(), 2u) << "a dying unit is left out";
    EXPECT_EQ(birimler[0], (motor::Dictionary{{"tur", "ork_milisi"},
                                              {"ikon", "⚔"},
                                              {"taraf", "kale"},
                                              {"slot", 2},
                                              {"konum", 1},
                                              {"can", sahne->askerler[0]->can}}));
    EXPECT_EQ(birimler[1].as_dictionary().get_string("tur"), "mizrakli_elf");
    // Units of "portal" enter at cell 13 and those of "kale" at cell 1, the two ends of a lane.
    EXPECT_EQ(birimler[1].as_dictionary().get_int("konum"), 13);
    EXPECT_EQ(birimler[1].as_dictionary().get_int("can"), 7);

    // Outside a duel there are no frames.
    oyun::Zarvenik duz;
    duz._kale_tekrar_kaydet();
    EXPECT_TRUE(duz.kale_tekrar_kareleri.empty());
}

TEST(KaleDuellosu, EachSidesAuraOpensOnceAndArmoursItsUnitsOnce)
{
    auto sahne = gizli_sahne();
    sahne->kale_duello_baslat(ordu_maci("6:K04:0"), true);
    sahne->_asker_cikar("ork_milisi", 1, "kale");
    sahne->_asker_cikar("mizrakli_elf", 1, "portal");
    // Both units are on the field before any aura opens, so this part covers the bonus given to
    // standing units; the later spawn covers the one given at entry.
    oyun::Asker& sol = *sahne->askerler[0];
    oyun::Asker& sag = *sahne->askerler[1];
    const int sol_zirh = sol.zirh;
    const int sag_zirh = sag.zirh;

    sahne->_kale_duello_aura_ac("kale", 3);
    // A second opening must neither lower the stored 3 to 2 nor add another 5 armour, and the
    // direct armour call after it must find the unit already served.
    sahne->_kale_duello_aura_ac("kale", 2);
    sahne->_kale_duello_aura_zirh(sol);
    EXPECT_EQ(sol.zirh, sol_zirh + 10) << "granted once, at the first star";
    EXPECT_EQ(sag.zirh, sag_zirh);
    EXPECT_EQ(sahne->kale_duello_aura.get_int("kale"), 3);
    EXPECT_EQ(sahne->savas_raporu.get_dictionary("kale:elf_aurasi").get_int("adet"), 1);

    sahne->_kale_duello_aura_ac("portal", 2);
    // Two stars are worth 5 armour where three are worth 10, and the other side's unit stays as it
    // was.
    EXPECT_EQ(sag.zirh, sag_zirh + 5);
    EXPECT_EQ(sol.zirh, sol_zirh + 10);
    // A unit entering afterwards gets its side's bonus at its spawn.
    sahne->_asker_cikar("ork_okcu", 2, "kale");
    EXPECT_EQ(sahne->askerler[2]->duello_aura_zirh, 10);

    // Once its side's aura is on, a bot with nothing but the aura can field nothing more.
    sahne->aktif_test_lobisi = motor::Dictionary{
        {"uyeler", motor::Array{motor::Dictionary{{"profil_id", "e"},
                                                  {"bot", true},
                                                  {"takim", "savunan"},
                                                  {"acik_askerler", motor::Array{"elf_aurasi"}}}}}};
    // The bot states are built from the lobby's members, so the lobby has to be assigned first.
    // The defending team plays as "portal".
    sahne->_test_bot_savas_durumlarini_hazirla();
    // The aura opened for this side above is taken away again, which makes it something the bot
    // can still choose.
    sahne->kale_duello_aura.erase("portal");
    EXPECT_TRUE(sahne->_test_botlari_yeni_asker_cikarabilir_mi());
    sahne->_kale_duello_aura_ac("portal", 1);
    EXPECT_FALSE(sahne->_test_botlari_yeni_asker_cikarabilir_mi());
}

TEST(KaleDuellosu, TheAuraHealsItsSideByStarUpToFullHealth)
{
    struct Satir
    {
        int yildiz;
        int eksik;
        int iyilesme;
    };
    // The stars heal 5, 10 and 20. A unit that lacks just 7 gets 7 even at three stars, and one at
    // full health gets nothing, so max_can is not passed.
    const Satir satirlar[] = {{1, 30, 5}, {2, 30, 10}, {3, 30, 20}, {3, 7, 7}, {2, 0, 0}};
    for (const Satir& s : satirlar) {
        auto sahne = gizli_sahne();
        sahne->kale_duello_baslat(ordu_maci("7:K06:0"), true);
        sahne->_asker_cikar("zirhli_ork", 1, "kale");
        sahne->_asker_cikar("zirhli_ork", 1, "portal");
        sahne->_asker_cikar("ork_milisi", 2, "kale");
        for (auto& a : sahne->askerler)
            a->can = a->max_can - s.eksik;
        // The third unit is on the healed side and as wounded as the first, so its dying flag is
        // the reason it gets nothing.
        sahne->askerler[2]->oluyor = true;
        // Opening the aura heals nobody by itself: after one healing call the gain is exactly one
        // step.
        sahne->_kale_duello_aura_ac("kale", s.yildiz);
        sahne->_kale_duello_aura_iyilestir("kale");
        sahne->_kale_duello_aura_iyilestir("portal");
        SCOPED_TRACE(std::to_string(s.yildiz) + " " + std::to_string(s.eksik));
        EXPECT_EQ(sahne->askerler[0]->can, sahne->askerler[0]->max_can - s.eksik + s.iyilesme);
        EXPECT_EQ(sahne->askerler[1]->can, sahne->askerler[1]->max_can - s.eksik) << "no aura on that side";
        EXPECT_EQ(sahne->askerler[2]->can, sahne->askerler[2]->max_can - s.eksik)
            << "a dying unit is not healed";
        // The report counts the health really given back, 7 and not 20 in the fourth row, and
        // leaves out the dying unit.
        EXPECT_EQ(sahne->savas_raporu.get_dictionary("kale:elf_aurasi").get_int("iyilesme"), s.iyilesme);
    }
}

TEST(KaleDuellosu, TheHiddenSceneMakesNoNode)
{
    auto sahne = gizli_sahne();
    // The count is taken before the start, so children the scene already has don't matter; any
    // node added by the start, the turns or the end would.
    const int once = sahne->child_count();
    sahne->kale_duello_baslat(ordu_maci("8:K07:2"), true);
    sonuna_kadar_oyna(*sahne);
    EXPECT_TRUE(sahne->oyun_bitti);
    EXPECT_EQ(sahne->child_count(), once);
    // A unit's bare label stays out of every tree.
    for (const auto& a : sahne->askerler)
        EXPECT_TRUE(!a->label || !a->label->is_inside_tree());
}

} // namespace
} // namespace modlar_test
