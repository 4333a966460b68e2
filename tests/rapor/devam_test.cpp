// "DEVAM" after every kind of battle: a table of mode flags to the screen or scene that follows, the lobby
// clearing, and the main menu in place of a screen or a map that is not there.
#include "rapor_sahnesi.hpp"

#include "motor/gui_test_helpers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace rapor_test {
namespace {

// This one string is the registered scene key, the name of the node that scene builds and the
// marker in the sonra column, so a map row is recognised by comparing against it.
constexpr const char* HARITA = "HaritaEkrani";

// One row of the table. hazirla runs on a fresh environment before the result is reported, while
// cagrilar covers the button press alone, because the log is emptied just before it.
struct Durum
{
    const char* ad;
    std::function<void(EkranOrtami&)> hazirla;
    std::vector<std::string> cagrilar; // outside calls made by the press, in order
    std::string sonra; // screen id of the menu layer, the map scene's name, or "" when the battle scene stays
};

// Sets up a raid at stage 3 of castle K07, the id that comes back in the expected calls. The flags
// cut the sequence short: without a world no call is expected, and with suruyor false the entry
// call is absent.
void baskin(EkranOrtami& o, bool dunya, bool suruyor, bool girildi)
{
    // Static because the scene keeps a raw pointer to it; the node has to outlive the environment
    // of each row that uses it.
    static motor::Node dunya_dugumu("DenemeDunyasi");
    o.sahne->aylik_baskin_deneme = motor::Dictionary{{"tur", "ingiliz"}, {"asama", 3}, {"kale_id", "K07"}};
    o.sahne->dunya = dunya ? &dunya_dugumu : nullptr;
    o.sahne->baskin_suruyor = suruyor;
    o.sahne->baskina_girildi = girildi;
}

// Raises harita_bossu_aktif for every lobby, so that flag alone must not choose the boss screen:
// the arena and pvp rows have it set too and end elsewhere.
void lobi(EkranOrtami& o, const motor::Dictionary& kayit)
{
    o.sahne->test_savasi_aktif = true;
    o.sahne->test_savas_turu = "kale";
    o.sahne->aktif_test_lobisi = kayit;
    o.sahne->harita_bossu_aktif = true;
}

// Built on the first call and then shared by reference. The rows hold only set-up functions and
// expected values, so running one does not alter another.
const std::vector<Durum>& durumlar()
{
    static const std::vector<Durum> d = {
        {"raid goes on: the world starts the next stage",
         [](EkranOrtami& o) { baskin(o, true, true, true); },
         {"baskin_suruyor_mu:K07", "baskina_gir:K07:ork"},
         ""},
        {"raid the world refuses",
         [](EkranOrtami& o) { baskin(o, true, true, false); },
         {"baskin_suruyor_mu:K07", "baskina_gir:K07:ork"},
         HARITA},
        {"raid over at this castle",
         [](EkranOrtami& o) { baskin(o, true, false, true); },
         {"baskin_suruyor_mu:K07"},
         HARITA},
        {"raid without a ready world", [](EkranOrtami& o) { baskin(o, false, true, true); }, {}, HARITA},
        {"castle duel", [](EkranOrtami& o) { o.sahne->kale_duello_modu = true; }, {}, HARITA},
        {"map-castle match",
         [](EkranOrtami& o) {
             lobi(o, motor::Dictionary{{"harita_mac", motor::Dictionary{{"kale_id", "K01"}}}});
         },
         {"lobi_temizle"},
         HARITA},
        {"team map-boss lobby",
         [](EkranOrtami& o) {
             lobi(o, motor::Dictionary{{"tur", "boss"}});
             o.sahne->gercek_harita_boss_lobisi_aktif = true;
         },
         {"lobi_temizle", "harita_bosslari"},
         "HARITA_BOSSLARI_KATMANI"},
        {"arena match",
         [](EkranOrtami& o) {
             lobi(o, motor::Dictionary{{"arena_grubu", 2}});
             o.sahne->arena_antrenmani_aktif = true;
         },
         {"lobi_temizle", "arena"},
         "ARENA_KATMANI"},
        {"other lobby battle",
         [](EkranOrtami& o) {
             lobi(o, motor::Dictionary{{"tur", "pvp"}});
         },
         {"lobi_temizle", "test_merkezi"},
         "COK_OYUNCULU_TEST_MERKEZI"},
        {"lobby with a null map match is no map match",
         [](EkranOrtami& o) {
             // The key is present but holds null, which separates a check of the value from a
             // check that the key exists; the latter would send this row to the map.
             lobi(o, motor::Dictionary{{"harita_mac", motor::Variant()}});
         },
         {"lobi_temizle", "test_merkezi"},
         "COK_OYUNCULU_TEST_MERKEZI"},
        {"rebel chapter 23",
         [](EkranOrtami& o) {
             o.sahne->aktif_asi_komutan_irki = "ork";
             // The last part of the expected call is a zero-based page of ten chapters, (bolum_no
             // - 1) / 10: 23 gives 2.
             o.sahne->bolum_no = 23;
         },
         {"asi:ork:2"},
         "ASI_KOMUTAN_BOLUMLERI"},
        {"rebel chapter 50",
         [](EkranOrtami& o) {
             o.sahne->aktif_asi_komutan_irki = "elf";
             // Last chapter of its page: 49 / 10 gives 4, where a plain 50 / 10 would give 5.
             o.sahne->bolum_no = 50;
         },
         {"asi:elf:4"},
         "ASI_KOMUTAN_BOLUMLERI"},
        {"rebel chapter 10",
         [](EkranOrtami& o) {
             o.sahne->aktif_asi_komutan_irki = "iblis";
             o.sahne->bolum_no = 10;
         },
         {"asi:iblis:0"},
         "ASI_KOMUTAN_BOLUMLERI"},
        {"story level", [](EkranOrtami& o) { o.sahne->bolum_no = 7; }, {"ana_menu"}, "ANA_SECIM_KATMANI"},
        {"chapter boss",
         [](EkranOrtami& o) {
             o.sahne->boss_bolumu_aktif = true;
             // Chapter 10 again, but with no rebel race set, so the main menu is expected instead
             // of a rebel page.
             o.sahne->bolum_no = 10;
         },
         {"ana_menu"},
         "ANA_SECIM_KATMANI"},
        {"patrol",
         [](EkranOrtami& o) {
             o.sahne->osmanli_devriyesi_aktif = true;
             o.sahne->bolum_no = 12;
         },
         {"ana_menu"},
         "ANA_SECIM_KATMANI"},
        {"arena screen not built yet: the main menu",
         [](EkranOrtami& o) {
             lobi(o, motor::Dictionary{{"arena_grubu", 0}});
             o.sahne->arena_antrenmani_aktif = true;
             // The missing screen is still asked for and logged, so its call comes before ana_menu
             // in the expected list.
             o.sahne->eksik = {"arena"};
         },
         {"lobi_temizle", "arena", "ana_menu"},
         "ANA_SECIM_KATMANI"},
        {"rebel page not built yet: the main menu",
         [](EkranOrtami& o) {
             o.sahne->aktif_asi_komutan_irki = "ork";
             o.sahne->bolum_no = 3;
             o.sahne->eksik = {"asi"};
         },
         {"asi:ork:0", "ana_menu"},
         "ANA_SECIM_KATMANI"},
    };
    return d;
}

TEST(DevamYonlendirmesi, EveryModeLeadsToItsScreenOrScene)
{
    for (const Durum& d : durumlar()) {
        SCOPED_TRACE(d.ad);
        // A new environment for each row keeps mode flags and logged calls from leaking into the
        // next one.
        EkranOrtami o;
        o.agac.register_scene(HARITA, [] { return std::make_unique<motor::Node>(HARITA); });
        d.hazirla(o);
        o.sahne->_savas_sonucunu_raporla("SONUÇ");
        o.kare();
        // Drops whatever the set-up, the report and the first frame logged, leaving only the calls
        // made by the press.
        o.sahne->cagrilar.clear();

        // A failed ASSERT leaves the whole test, so the rows after it are not run; the EXPECT
        // checks let the loop go on.
        ASSERT_TRUE(motor::press_button(o.sahne, "SONUC_DEVAM_BUTONU"));
        EXPECT_EQ(o.sahne->cagrilar, d.cagrilar);
        // sonra has three meanings: the map scene, an empty string for staying in battle, or
        // otherwise the name of a layer.
        const bool harita = d.sonra == HARITA;
        const bool kalir = d.sonra.empty();
        if (!harita && !kalir) {
            ASSERT_NE(o.katman(), nullptr);
            EXPECT_EQ(o.katman()->name(), d.sonra);
            // The result gave way to the screen.
            EXPECT_FALSE(o.sahne->sonuc_label->is_visible());
            EXPECT_FALSE(o.sahne->sonuc_devam_butonu->is_visible());
        }
        if (kalir) {
            EXPECT_TRUE(o.sahne->sonuc_label->is_visible());
        }
        // Only after the frame does the scene change take place (it ends this battle scene).
        o.kare();
        // Comparing two booleans checks both directions: map rows must have changed scene, and all
        // the others must not have.
        EXPECT_EQ(o.agac.current_scene()->name() == HARITA, harita);
    }
}

TEST(DevamYonlendirmesi, ALobbyBattleIsClearedBeforeItsScreenOpens)
{
    EkranOrtami o;
    lobi(o, motor::Dictionary{{"arena_grubu", 1}, {"uyeler", motor::Array{}}});
    o.sahne->arena_antrenmani_aktif = true;
    o.sahne->gercek_harita_boss_lobisi_aktif = false;
    o.sahne->pvp_savasi_aktif = true;
    // Filled with one entry so that the empty check after the press proves something was removed.
    o.sahne->test_bot_savas_durumlari = motor::Dictionary{{"bot_1", motor::Dictionary{}}};
    o.sahne->_savas_sonucunu_raporla("SONUÇ");
    // Calls the handler directly and runs no frame, so the state checked below is what the handler
    // itself leaves behind.
    o.sahne->_savas_raporu_devam_pressed();
    EXPECT_EQ(o.sahne->son(), "arena");
    EXPECT_FALSE(o.sahne->test_savasi_aktif);
    EXPECT_TRUE(o.sahne->test_savas_turu.empty());
    EXPECT_TRUE(o.sahne->aktif_test_lobisi.empty());
    EXPECT_TRUE(o.sahne->test_bot_savas_durumlari.empty());
    EXPECT_FALSE(o.sahne->arena_antrenmani_aktif);
    EXPECT_FALSE(o.sahne->pvp_savasi_aktif);
    EXPECT_FALSE(o.sahne->harita_bossu_aktif);
    EXPECT_EQ(o.sahne->aktif_savas_slot_sayisi, 2);
}

TEST(DevamYonlendirmesi, WithoutTheMapSceneTheDuelLandsOnTheMainMenuWithTheResultPutAway)
{
    EkranOrtami o; // no map scene registered
    o.sahne->kale_duello_modu = true;
    o.sahne->_savas_sonucunu_raporla("SONUÇ");
    o.sahne->_savas_raporu_devam_pressed();
    // The log is not cleared in this test, so the exact match also requires that reporting the
    // result logs no call.
    EXPECT_EQ(o.sahne->cagrilar, std::vector<std::string>{"ana_menu"});
    ASSERT_NE(o.katman(), nullptr);
    EXPECT_EQ(o.katman()->name(), "ANA_SECIM_KATMANI");
    EXPECT_FALSE(o.sahne->sonuc_label->is_visible());
    EXPECT_FALSE(o.sahne->sonuc_devam_butonu->is_visible());
    o.kare();
    // The frame gives any pending scene change its chance to happen; the pointer comparison then
    // shows that the same battle scene is still current.
    EXPECT_EQ(o.agac.current_scene(), o.sahne);
}

} // namespace
} // namespace rapor_test
