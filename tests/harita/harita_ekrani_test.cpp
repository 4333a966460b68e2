// The map scene without a world: the map state in the profile, taps on corners, castles, ground and boss
// areas, panels closed from their own buttons, the pinch through the input phase, and the way back.
#include "harita_ortami.hpp"
#include "motor/console.hpp"

#include <algorithm>

namespace harita_test {
namespace {

using oyun::HaritaKalesi;

class KaydedenHarita : public HaritaEkrani
{
public:
    using HaritaEkrani::HaritaEkrani;
    std::vector<std::string> katilinanlar;
    void _kale_savasina_katil(const HaritaKalesi& kale) override { katilinanlar.push_back(kale.id); }
};

class HaritaDunyasiz : public HaritaTesti
{
};

TEST_F(HaritaDunyasiz, StartUpReadsTheMapStateAndOwnersAndKeepsEveryOtherKey)
{
    profil_yaz(motor::Dictionary{
        {"surum", 1},
        {"aktif_oyuncu_irki", "iblis"},
        {"baska_bir_anahtar", motor::Array{1, 2}},
        {"oyuncunun_katildigi_kale_savaslari", motor::Array{" kale_020 ", "kale_020", "", 7, "kale_021"}},
        {"kale_turnuvalari", motor::Dictionary{{"kale_019", motor::Dictionary{{"durum", "yetersiz_irk"}}}}},
        {"harita_kale_sahiplikleri",
         motor::Dictionary{{"kale_020", motor::Dictionary{{"sahip", "elf"}, {"bonus_bitis_unix", 1800000000.0}}},
                           {"kale_021", "bozuk"},
                           {"kale_022", motor::Dictionary{{"sahip", "ingiliz"}}},
                           {"kale_034", motor::Dictionary{{"sahip", "elf"}}}}},
    });
    HaritaEkrani* h = harita_ac();
    EXPECT_EQ(h->aktif_oyuncu_irki, "iblis");
    EXPECT_EQ(h->model.baglantilar.size(), 61u);
    EXPECT_EQ(h->oyuncunun_katildigi_kale_savaslari, (std::vector<std::string>{"kale_020", "kale_021"}));
    EXPECT_EQ(h->kale_turnuvalari.get_dictionary("kale_019").get_string("durum"), "yetersiz_irk");
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_020")->sahip, "elf");
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_020")->irk, "elf");
    EXPECT_EQ(h->model.sahiplik_bitisleri.at("kale_020"), 1800000000);
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_022")->sahip, "osmanli") << "an unknown owner is ignored";
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_034")->sahip, "ork") << "a start castle keeps its owner";
    // The location was empty: the race's start castle, saved at once beside every other key.
    EXPECT_EQ(h->oyuncunun_bulundugu_kale_id, "kale_033");
    const motor::Dictionary dosya = profil_oku();
    EXPECT_EQ(dosya.get_string("oyuncunun_bulundugu_kale_id"), "kale_033");
    EXPECT_EQ(dosya.get("baska_bir_anahtar"), motor::Variant(motor::Array{1, 2}));
    EXPECT_EQ(dosya.get("surum"), motor::Variant(1));
    EXPECT_TRUE(dosya.has("harita_kale_sahiplikleri"));
    EXPECT_EQ(dosya.get("oyuncunun_katildigi_kale_savaslari"), motor::Variant(motor::Array{"kale_020", "kale_021"}));
    EXPECT_TRUE(motor::fs::exists(profil_yolu + ".bak")) << "replaced like the profile store replaces it";
    // No world at start-up: no refresh timer for the life of the scene.
    EXPECT_EQ(h->find_child("HaritaDunyaZamanlayicisi"), nullptr);
    ASSERT_TRUE(h->geri_butonu);
    EXPECT_EQ(h->geri_butonu->text(), "← ANA MENÜ");
}

TEST_F(HaritaDunyasiz, AMissingProfileGetsTheThreeMapKeysAndABrokenOneIsNeverWritten)
{
    HaritaEkrani* h = harita_ac();
    EXPECT_EQ(h->aktif_oyuncu_irki, "elf");
    EXPECT_EQ(h->oyuncunun_bulundugu_kale_id, "kale_007");
    motor::Dictionary dosya = profil_oku();
    EXPECT_EQ(dosya.keys(), (motor::Array{"oyuncunun_bulundugu_kale_id", "oyuncunun_katildigi_kale_savaslari",
                                          "kale_turnuvalari"}));
    agac.set_current_scene(nullptr);

    ASSERT_TRUE(motor::fs::write_atomic(profil_yolu, "{\"surum\": 1,"));
    motor::ConsoleCapture konsol;
    h = harita_ac();
    EXPECT_EQ(h->oyuncunun_bulundugu_kale_id, "kale_007");
    h->_haritadan_ana_menuye_don();
    EXPECT_EQ(motor::fs::read_file(profil_yolu).value_or(""), "{\"surum\": 1,");
    EXPECT_TRUE(konsol.contains("Harita profili kaydedilemedi:"));
}

TEST_F(HaritaDunyasiz, TapsOpenTheCornerCastleAndBossPanelsAndOpenGroundClosesThem)
{
    profil_yaz(motor::Dictionary{{"aktif_oyuncu_irki", "ork"}});
    HaritaEkrani* h = harita_ac();
    // Anywhere in a race corner: its start castle's info panel.
    tikla(oyun::harita::hucre_merkezi(72, 72));
    ASSERT_TRUE(h->kale_bilgi_paneli);
    EXPECT_EQ(h->secili_kale_id, "kale_034");
    std::vector<std::string> metinler = yazilar(h->kale_bilgi_paneli.get());
    EXPECT_EQ(metinler.front(), "ORK KALESİ");
    EXPECT_NE(std::find(metinler.begin(), metinler.end(), "Durum: IRK ANA KALESİ / FETHEDİLEMEZ"), metinler.end());
    EXPECT_NE(std::find(metinler.begin(), metinler.end(), "SAVUN / DESTEK GÖNDER"), metinler.end());
    // The panel keeps clear of the corner it belongs to.
    EXPECT_FALSE(h->kale_bilgi_paneli->rect().intersects(oyun::HaritaModeli::ana_kale_tiklama_alani(*h->_kale_bilgisini_id_ile_al("kale_034"))));

    // The cell beside another castle selects that castle.
    tikla(oyun::harita::hucre_merkezi(31, 1));
    EXPECT_EQ(h->secili_kale_id, "kale_001");
    motor::Button* saldir = buton(h->kale_bilgi_paneli.get(), "SALDIR - AYAK İZİ YOLU GEREK");
    ASSERT_TRUE(saldir);
    EXPECT_TRUE(saldir->is_disabled());

    // A boss area closes the castle panel and opens its own.
    tikla(oyun::harita::hucre_merkezi(51, 51));
    EXPECT_FALSE(h->kale_bilgi_paneli);
    EXPECT_TRUE(h->secili_kale_id.empty());
    ASSERT_TRUE(h->boss_bilgi_paneli);
    // "BOSSLARI AÇ" changes nothing offline.
    const int cocuk = h->child_count();
    EXPECT_TRUE(motor::press_button(buton(h->boss_bilgi_paneli.get(), "BOSSLARI AÇ")));
    kare();
    EXPECT_TRUE(h->boss_bilgi_paneli);
    EXPECT_EQ(h->child_count(), cocuk);

    // Open ground closes everything; a tap on the back button's place opens nothing.
    tikla(oyun::harita::hucre_merkezi(37, 37));
    EXPECT_FALSE(h->boss_bilgi_paneli);
    EXPECT_FALSE(h->kale_bilgi_paneli);
    h->geri_butonu->hide();
    tikla({100.0, 70.0});
    EXPECT_FALSE(h->kale_bilgi_paneli) << "the back button's rectangle belongs to the button";
}

TEST_F(HaritaDunyasiz, APanelClosedFromItsOwnButtonGoesAfterTheFrame)
{
    HaritaEkrani* h = harita_ac();
    tikla(oyun::harita::hucre_merkezi(10, 10));
    motor::Weak<motor::Control> panel = h->kale_bilgi_paneli;
    ASSERT_TRUE(panel);
    motor::Button* cik = buton(panel.get(), "ÇIK");
    // Heard after the map's own handler: the panel is still alive while its button's press runs out, but
    // gone from the map's state and from sight.
    bool yasiyordu = false, gorunuyordu = true;
    cik->pressed.connect([&] {
        yasiyordu = static_cast<bool>(panel);
        gorunuyordu = panel && panel->is_visible();
    });
    ASSERT_TRUE(motor::press_button(cik));
    EXPECT_TRUE(yasiyordu);
    EXPECT_FALSE(gorunuyordu);
    EXPECT_FALSE(h->kale_bilgi_paneli);
    kare();
    EXPECT_FALSE(panel);
}

TEST_F(HaritaDunyasiz, TheCastleActionWithoutAWorldJoinsTheMapsWar)
{
    profil_yaz(motor::Dictionary{{"aktif_oyuncu_irki", "elf"}});
    KaydedenHarita* h = harita_ac<KaydedenHarita>();
    tikla(oyun::harita::hucre_merkezi(10, 10));
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "SAVUN / DESTEK GÖNDER")));
    tikla(kale_noktasi(*h, "kale_001"));
    ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), "SALDIR")));
    // A castle out of reach does nothing.
    h->_kale_saldir_butonu_basildi(*h->_kale_bilgisini_id_ile_al("kale_040"));
    EXPECT_EQ(h->katilinanlar, (std::vector<std::string>{"kale_007", "kale_001"}));
}

TEST_F(HaritaDunyasiz, APinchZoomsAboutTheCentreAndNoTapCountsUntilEveryFingerIsUp)
{
    HaritaEkrani* h = harita_ac();
    tikla(kale_noktasi(*h, "kale_018"));
    ASSERT_TRUE(h->kale_bilgi_paneli);
    const motor::Vec2 once = h->kale_bilgi_paneli->position();
    // The first finger alone is a tap, here on the open panel, which keeps it; the second starts the pinch.
    const motor::Vec2 ilk = h->kale_bilgi_paneli->global_center() + motor::Vec2(0, 40);
    gui().dispatch(motor::InputEvent::touch(0, ilk, true));
    gui().dispatch(motor::InputEvent::touch(1, ilk + motor::Vec2(400, 0), true));
    gui().dispatch(motor::InputEvent::drag(1, ilk + motor::Vec2(600, 0), {200, 0}));
    EXPECT_DOUBLE_EQ(h->scale().x, 1.5);
    EXPECT_EQ(h->pivot_offset(), HaritaEkrani::HARITA_PIVOTU);
    // The centre stays where it was; the panel was placed again inside the smaller visible area.
    EXPECT_EQ(h->to_global({800, 450}), motor::Vec2(800, 450));
    EXPECT_NE(h->kale_bilgi_paneli->position(), once);
    EXPECT_TRUE(h->_gorunur_alan().position.x > 0.0);

    // The finger left on the glass moves and lifts over a castle: no tap.
    gui().dispatch(motor::InputEvent::touch(1, ilk + motor::Vec2(600, 0), false));
    const motor::Vec2 kale = h->to_global(kale_noktasi(*h, "kale_015"));
    gui().dispatch(motor::InputEvent::drag(0, kale, {}));
    gui().dispatch(motor::InputEvent::touch(0, kale, false));
    EXPECT_EQ(h->secili_kale_id, "kale_018");
    // Every finger up: the next touch is a tap again, at the zoomed place.
    gui().dispatch(motor::InputEvent::touch(0, kale, true));
    gui().dispatch(motor::InputEvent::touch(0, kale, false));
    EXPECT_EQ(h->secili_kale_id, "kale_015");
}

TEST_F(HaritaDunyasiz, BackSavesTheMapStateAndLeavesForTheBattleSceneSkippingTheIntro)
{
    profil_yaz(motor::Dictionary{{"aktif_oyuncu_irki", "nekromans"}, {"altin", 5}});
    HaritaEkrani* h = harita_ac();
    h->oyuncunun_katildigi_kale_savaslari = {"kale_002"};
    ASSERT_TRUE(motor::press_button(h->geri_butonu.get()));
    kare();
    EXPECT_EQ(acilan_sahneler, (std::vector<std::string>{"zarvenik"}));
    EXPECT_TRUE(agac.get_meta("introyu_atla", false).as_bool());
    const motor::Dictionary dosya = profil_oku();
    EXPECT_EQ(dosya.get("oyuncunun_katildigi_kale_savaslari"), motor::Variant(motor::Array{"kale_002"}));
    EXPECT_EQ(dosya.get_string("oyuncunun_bulundugu_kale_id"), "kale_008");
    EXPECT_EQ(dosya.get("altin"), motor::Variant(5));
}

} // namespace
} // namespace harita_test
