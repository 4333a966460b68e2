// The battle scene's local-world hooks on a real scene beside a real world node: binding, the battle-right
// gate, publishing, the sync, the chat history and the players screen.
#include "dunya/DenemeDunyasi.hpp"
#include "dunya_ortami.hpp"
#include "motor/controls.hpp"
#include "motor/files.hpp"
#include "motor/gui_test_helpers.hpp"
#include "motor/image_io.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"
#include "motor/test_temp_dir.hpp"
#include "motor/window.hpp"
#include "sahne/zarvenik.hpp"
#include "yerellestirme/DilArayuzu.hpp"
#include "yerellestirme/DilDestegi.hpp"

#include <cstdlib>
#include <filesystem>

namespace dunya_test {
namespace {

using oyun::DenemeDunyasi;
using oyun::Zarvenik;

// A missing file or text that is no JSON object comes back as an empty dictionary, so a test fails
// at the value it compares and not inside this helper.
motor::Dictionary dosyadan(const std::string& yol)
{
    return motor::json::parse_object(motor::fs::read_file(yol).value_or("")).value_or(motor::Dictionary());
}

// Each test gets a fresh fixture. Members are destroyed in reverse order, so the tree with its
// nodes goes first, then the injected clock is unset, and the directory object goes last. Keep
// that order when adding members.
class Kancalar : public ::testing::Test
{
protected:
    motor_test::TempDir dizin;
    ElleSaat saat{tr(2026, 3, 3, 10, 0, 30)};
    motor::SceneTree agac;
    // Not owned: the tree holds the node. It stays null until dunya_kur() runs, and klan()
    // dereferences it without a check.
    DenemeDunyasi* dunya = nullptr;

    // The user data directory is redirected before a world or scene node exists, so a path taken
    // from it later lies in the temporary directory.
    void SetUp() override
    {
        motor::set_user_data_dir(dizin.path().string());
        agac.add_root_child(std::make_unique<oyun::DilDestegi>(motor::resource_path("diller/metinler.json")));
        oyun::Dil::dil_sec("Türkçe");
    }
    // The scene is dropped while the directory is still redirected. Language and directory are
    // process-wide settings, so they are put back for the tests that follow.
    void TearDown() override
    {
        agac.set_current_scene(nullptr);
        oyun::Dil::dil_sec("Türkçe");
        motor::set_user_data_dir({});
    }

    // The cast holds because the returned node is the one just made. Tests that want the scene
    // bound call this before sahne_kur(); a test that leaves it out runs the scene without a
    // world.
    void dunya_kur() { dunya = static_cast<DenemeDunyasi*>(agac.add_root_child(std::make_unique<DenemeDunyasi>())); }

    // The battle scene as the program starts it, with the player's race chosen.
    Zarvenik* sahne_kur(const std::string& irk = "ork")
    {
        // Set before the scene is made, so the flag is already on the tree when the scene enters
        // it. The race is assigned before the first frame runs.
        agac.set_meta("introyu_atla", true);
        Zarvenik* s = static_cast<Zarvenik*>(agac.set_current_scene(oyun::zarvenik_sahnesi_olustur()));
        s->aktif_oyuncu_irki = irk;
        motor::run_frames(agac, 1, 1.0 / 60.0);
        return s;
    }

    // A dictionary is a handle on shared content: set() on the returned value changes the world
    // itself, which the sync test relies on.
    motor::Dictionary klan(const std::string& irk) { return dunya->servis.dunya.get_dictionary("klanlar").get_dictionary(irk); }
};

// Two lookups are compared. _deneme_dunyasi_al() gives null in duel mode, for another profile path
// or for a world that is not ready; _hazir_dunya_dugumu_al() still finds the node in the first two
// cases.
TEST_F(Kancalar, DunyaYalnizcaAyniProfilleVeDuelloDisindaBaglanir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    ASSERT_TRUE(dunya->hazir);
    EXPECT_EQ(s->_deneme_dunyasi_al(), dunya);

    s->kale_duello_modu = true;
    EXPECT_EQ(s->_deneme_dunyasi_al(), nullptr);
    // Without a bound world the gate lets the battle start and spends nothing: the count is still
    // 10 afterwards.
    EXPECT_TRUE(s->_deneme_savas_hakki_kullan("hikaye"));
    EXPECT_EQ(dunya->kalan("hikaye"), 10);
    EXPECT_EQ(s->_hazir_dunya_dugumu_al(), dunya); // the duel still hands its result back
    s->kale_duello_modu = false;

    s->yerel_oyuncu_kayit_yolu = dizin / "baska_profil.json";
    EXPECT_EQ(s->_deneme_dunyasi_al(), nullptr);
    EXPECT_TRUE(s->_deneme_savas_hakki_kullan("hikaye"));
    EXPECT_EQ(dunya->kalan("hikaye"), 10);
    EXPECT_EQ(s->_deneme_klan_puani(), 0);
    EXPECT_EQ(s->_hazir_dunya_dugumu_al(), dunya);

    dunya->hazir = false;
    // The matching profile path is restored, so hazir being false is the one remaining reason for
    // the null results.
    s->yerel_oyuncu_kayit_yolu = dunya->profil_yolu;
    EXPECT_EQ(s->_deneme_dunyasi_al(), nullptr);
    EXPECT_EQ(s->_hazir_dunya_dugumu_al(), nullptr);
}

// The daily right is spent when a chapter is loaded, not when its button is shown. Ten loads use
// up the ten rights, the eleventh returns false and leaves the main menu on screen.
TEST_F(Kancalar, DunyaliOnbirinciHikayeSavasiAnaMenuyeDonerBolumButonlariAcikKalir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(s->_bolumu_yukle(1)) << i;
        EXPECT_EQ(s->deneme_aktif_savas_turu, "hikaye");
        EXPECT_FALSE(s->deneme_odul_verildi);
    }
    EXPECT_EQ(dunya->kalan("hikaye"), 0);
    // The file holds rights used, keyed by the day of the injected clock, while kalan() gives
    // rights left: 10 used is 0 left.
    EXPECT_EQ(dosyadan(dunya->dunya_yolu).get_dictionary("oyuncu_haklari").get_dictionary("2026-03-03").get_int("hikaye"), 10);
    EXPECT_FALSE(s->_bolumu_yukle(1));
    ASSERT_NE(s->bolum_secim_katmani.get(), nullptr);
    EXPECT_EQ(s->bolum_secim_katmani->name(), "ANA_SECIM_KATMANI");

    s->_hikaye_bolum_ekrani_ac(1);
    auto* buton = s->find_child_as<motor::Button>("BOLUM_1");
    ASSERT_NE(buton, nullptr);
    // The button stays enabled with no rights left, because the refusal comes from
    // _bolumu_yukle().
    EXPECT_FALSE(buton->is_disabled());
}

// Saving the profile also publishes the player. The world file then has the same record twice,
// under "oyuncu" and under "oyuncular" by the local player's id.
TEST_F(Kancalar, KayittanSonraOyuncuDunyayaYayinlanir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur("elf");
    s->en_yuksek_tamamlanan_bolum = 14;
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    const motor::Dictionary oyuncu_kaydi = dosyadan(dunya->dunya_yolu).get_dictionary("oyuncu");
    EXPECT_EQ(oyuncu_kaydi.get_string("ad"), "SEN");
    EXPECT_EQ(oyuncu_kaydi.get_string("irk"), "elf");
    EXPECT_EQ(oyuncu_kaydi.get_int("tamamlanan_bolum"), 14);
    EXPECT_EQ(oyuncu_kaydi.get_array("asker_duzeni"), (motor::Array{0, 1, 2, 3, 4}));
    EXPECT_EQ(oyuncu_kaydi.get_array("acik_askerler"), (motor::Array{"mizrakli_elf", "okcu_elf"}));
    EXPECT_EQ(dosyadan(dunya->dunya_yolu).get_dictionary("oyuncular").get_dictionary("yerel_oyuncu"), oyuncu_kaydi);
    // The world keeps its own copy.
    EXPECT_FALSE(dunya->servis.dunya.get_dictionary("oyuncu").get_dictionary("asker_gelisimleri").is_same(s->asker_gelisimleri));
}

// A waiting reward is credited by the profile save, and its key is stored in the same profile.
// That key is what stops a second credit.
TEST_F(Kancalar, SeferOdulleriProfilKayitlarindaBirKezIslenir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    // Taken before the reward is placed, so the checks below measure the reward alone.
    const std::int64_t once = s->klan_bagis_puani;
    dunya->servis.dunya.get_dictionary("oyuncu_odulleri").set("20514:kale_022", 5000.0);
    // A save whose write fails credits nothing for good.
    motor::fs::testing::fail_writes(1, motor::fs::testing::FailAt::rename);
    // The failed write must roll the points back too. Otherwise the scene would show a credit that
    // the file lacks, and the retry could add it again.
    EXPECT_FALSE(s->_yerel_oyuncu_profilini_kaydet());
    EXPECT_EQ(s->klan_bagis_puani, once);
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    // The second successful save finds the key already recorded and adds nothing: once + 5000, not
    // once + 10000.
    ASSERT_TRUE(s->_yerel_oyuncu_profilini_kaydet());
    // Reloading replaces the values in memory with those of the file, so the next check covers
    // what was really stored.
    s->_yerel_oyuncu_profilini_yukle();
    EXPECT_EQ(s->klan_bagis_puani, once + 5000);
    EXPECT_EQ(dosyadan(dunya->profil_yolu).get_int("klan_bagis_puani"), once + 5000);
    EXPECT_EQ(dosyadan(dunya->profil_yolu).get_array("deneme_kale_odulleri"), (motor::Array{"20514:kale_022"}));
}

// A screen change runs the sync: clan technologies, castle ownership and clan points come from the
// world, and missed login gifts are credited.
TEST_F(Kancalar, EkranDegisimindeKlanTeknolojileriSahipliklerVeGirisHediyeleriGelir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    // Stored as a double on purpose: the scene has to hand it on as an integer, which the is_int()
    // check below proves.
    klan("ork").get_dictionary("teknolojiler").set("casusluk", 7.0);
    klan("ork").set("puan", 4200.0);
    dunya->servis.dunya.get_dictionary("sahiplikler").set("kale_022", motor::Dictionary{{"sahip", "ork"}, {"bonus_bitis_unix", 5.0}});
    s->giris_odulu_gun_sayisi = 30;
    s->giris_odulu_son_giris_tarihi = "2026-03-03";
    // Thirty login days and none claimed: the sync claims days 1 to 29 and leaves day 30, today's,
    // for the player to take.
    s->giris_odulu_alinan_gunler = motor::Array();
    const std::int64_t puan_once = s->oyuncu_teknoloji_puani;

    s->_katman_yenile("DENEME_EKRANI");
    const motor::Variant casusluk = s->klan_teknolojileri.get("casusluk");
    EXPECT_TRUE(casusluk.is_int());
    EXPECT_EQ(casusluk.as_int(), 7);
    EXPECT_EQ(s->harita_kale_sahiplikleri.get_dictionary("kale_022").get_string("sahip"), "ork");
    EXPECT_EQ(s->_deneme_klan_puani(), 4200);
    EXPECT_EQ(s->giris_odulu_alinan_gunler.size(), 29u);
    EXPECT_FALSE(s->giris_odulu_alinan_gunler.has(30));
    EXPECT_GT(s->oyuncu_teknoloji_puani, puan_once);
    // And the profile file has them.
    const motor::Dictionary profil = dosyadan(dunya->profil_yolu);
    EXPECT_EQ(profil.get_array("giris_odulu_alinan_gunler").size(), 29u);
    EXPECT_EQ(profil.get_dictionary("klan_teknolojileri").get_int("casusluk"), 7);
}

// The history is filtered by the player's race and put into the current language. Times are those
// of the records on the Turkish wall clock, padded to two digits, so 0:05 becomes [00:05].
TEST_F(Kancalar, MesajGecmisiDunyadanKanallaraDoldurulur)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    oyun::Dil::dil_sec("English");
    oyun::DenemeDunyasiServisi& sv = dunya->servis;
    sv.mesaj_ekle("genel", "", "Sistem", "kale_022: kazanan Ork.", tr(2026, 3, 3, 17, 9));
    sv.mesaj_ekle("genel", "elf", "Yaprak [Bot]", "Dengeli bir ordu kurdum", tr(2026, 3, 3, 18, 30));
    // A clan message of another race: it must be missing from the ork player's clan channel below.
    sv.mesaj_ekle("klan", "elf", "Yaprak", "bizim klan", tr(2026, 3, 3, 18, 31));
    sv.mesaj_ekle("klan", "ork", "SEN", "toplanın", tr(2026, 3, 3, 0, 5));
    sv.mesaj_ekle("kisisel", "ork", "SEN", "selam", tr(2026, 3, 3, 23, 59), "Yaprak");
    s->_deneme_mesajlarini_yukle();
    const motor::Dictionary g = s->yerel_mesaj_gecmisi;
    // "Dengeli" is translated inside the text, while words without a translation stay as they were
    // written.
    EXPECT_EQ(g.get_array("genel"), (motor::Array{"[17:09] Sistem: kale_022: kazanan Ork.", "[18:30] Yaprak [Bot]: Balanced bir ordu kurdum"}));
    EXPECT_EQ(g.get_array("klan"), (motor::Array{"[00:05] YOU: toplanın"}));
    EXPECT_TRUE(g.get_array("irk").empty());
    EXPECT_EQ(g.get_array("kisisel"), (motor::Array{"[23:59] YOU: selam"}));
}

// With no world node the screen is filled from test_bot_profilleri and the player's own row. The
// member count and the daily figures are then 0.
TEST_F(Kancalar, OyuncularEkraniDunyasizSabitKlanlardanSayfaSayfaKurulur)
{
    Zarvenik* s = sahne_kur();
    ASSERT_EQ(s->_deneme_dunyasi_al(), nullptr);
    motor::Array botlar;
    for (int i = 0; i < 24; ++i)
        botlar.push_back(motor::Dictionary{{"bot_id", "b" + std::to_string(i)}, {"ad", "Bot " + std::to_string(i)}, {"irk", "ork"}, {"tamamlanan_bolum", i}, {"arena_grubu", 1}});
    // It has no level and no arena group, so it covers the defaults: level 0 and Arena 1.
    botlar.push_back(motor::Dictionary{{"bot_id", "e"}, {"ad", "Elf Bot"}, {"irk", "elf"}});
    s->test_bot_profilleri = botlar;

    s->_deneme_oyuncularini_goster("ork", 0);
    ASSERT_EQ(s->bolum_secim_katmani->name(), "DENEME_OYUNCULARI");
    // Looks in the layer of the moment on each call, since a page change can replace it. A missing
    // label gives "<yok>", which lets the checks below test where a page ends.
    auto yazi = [s](const std::string& ad) {
        auto* l = s->bolum_secim_katmani->find_child_as<motor::Label>(ad);
        return l ? l->text() : std::string("<yok>");
    };
    auto buton = [s](const std::string& ad) { return s->bolum_secim_katmani->find_child_as<motor::Button>(ad); };
    EXPECT_EQ(yazi("KLAN_UYE_SATIRI"), "Bozkurt Ocağı • 0 üye");
    EXPECT_EQ(yazi("OYUNCU_SATIRI_0"), "SEN · Ork  |  Oyuncu  |  Bölüm 1  |  Arena 1  |  Deneme H:0 D:0 B:0 A:0");
    // The arena group counts from 0 and is shown from 1, so group 1 reads as Arena 2.
    EXPECT_EQ(yazi("OYUNCU_SATIRI_1"), "Bot 0  |    |  Bölüm 0  |  Arena 2  |  Deneme H:0 D:0 B:0 A:0");
    EXPECT_NE(yazi("OYUNCU_SATIRI_9"), "<yok>");
    EXPECT_EQ(yazi("OYUNCU_SATIRI_10"), "<yok>");
    EXPECT_TRUE(buton("ONCEKI_BUTONU")->is_disabled());
    EXPECT_FALSE(buton("SONRAKI_BUTONU")->is_disabled());

    // 25 rows: three pages, the third with five rows and no next page.
    ASSERT_TRUE(motor::press_button(buton("SONRAKI_BUTONU")));
    motor::run_frames(agac, 1, 1.0 / 60.0);
    ASSERT_TRUE(motor::press_button(buton("SONRAKI_BUTONU")));
    motor::run_frames(agac, 1, 1.0 / 60.0);
    // Ten rows a page and the player first: row 4 of the third page is row 24 overall, and bot n
    // stands in row n + 1, which gives Bot 23.
    EXPECT_EQ(yazi("OYUNCU_SATIRI_4"), "Bot 23  |    |  Bölüm 23  |  Arena 2  |  Deneme H:0 D:0 B:0 A:0");
    EXPECT_EQ(yazi("OYUNCU_SATIRI_5"), "<yok>");
    EXPECT_TRUE(buton("SONRAKI_BUTONU")->is_disabled());
    EXPECT_FALSE(buton("ONCEKI_BUTONU")->is_disabled());

    // A clan tab opens its race at page 0; the other races have no row of the player.
    ASSERT_TRUE(motor::press_button(buton("KLAN_SEKMESI_elf")));
    motor::run_frames(agac, 1, 1.0 / 60.0);
    EXPECT_EQ(yazi("KLAN_UYE_SATIRI"), "Ay Ormanı • 0 üye");
    EXPECT_EQ(yazi("OYUNCU_SATIRI_0"), "Elf Bot  |    |  Bölüm 0  |  Arena 1  |  Deneme H:0 D:0 B:0 A:0");
    EXPECT_TRUE(buton("SONRAKI_BUTONU")->is_disabled());
    ASSERT_TRUE(motor::press_button(buton("ANA_MENU_BUTONU")));
    EXPECT_EQ(s->bolum_secim_katmani->name(), "ANA_SECIM_KATMANI");
}

// With a world bound, the member count and the daily figures come from it. The row shows rights
// used, not left: two story battles and one boss battle give H:2 and B:1.
TEST_F(Kancalar, OyuncularEkraniDunyaylaKlanUyeleriniVeBugunkuHaklariGosterir)
{
    dunya_kur();
    Zarvenik* s = sahne_kur();
    ASSERT_TRUE(s->_deneme_savas_hakki_kullan("hikaye"));
    ASSERT_TRUE(s->_deneme_savas_hakki_kullan("hikaye"));
    ASSERT_TRUE(s->_deneme_savas_hakki_kullan("boss"));
    s->_deneme_oyuncularini_goster();
    auto* uye = s->bolum_secim_katmani->find_child_as<motor::Label>("KLAN_UYE_SATIRI");
    auto* satir = s->bolum_secim_katmani->find_child_as<motor::Label>("OYUNCU_SATIRI_0");
    ASSERT_TRUE(uye && satir);
    EXPECT_EQ(uye->text(), "Bozkurt Ocağı • 1 üye");
    EXPECT_TRUE(satir->text().ends_with("Deneme H:2 D:0 B:1 A:0")) << satir->text();
}

TEST_F(Kancalar, OyuncularEkraniTurkceVeArapcaCizilir)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac, secenek);
    ASSERT_TRUE(uygulama.ok());
    dunya_kur();
    Zarvenik* s = sahne_kur();
    // When the variable is set, the images go to that folder and outlast the test; otherwise they
    // land in the temporary directory.
    const char* istenen = std::getenv("ZARVENIK_MENU_GORUNTULERI");
    const std::string klasor = istenen ? istenen : dizin.path().string();
    std::filesystem::create_directories(klasor);
    for (const char* dil : {"Türkçe", "العربية"}) {
        // The language is chosen before the screen is built, so its texts are made in that
        // language.
        oyun::Dil::dil_sec(dil);
        s->_deneme_oyuncularini_goster("ork", 0);
        const std::string yol = klasor + "/deneme_oyunculari_" + (std::string(dil) == "Türkçe" ? "tr" : "ar") + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        // The check is that a readable PNG was written; the pixels are not compared.
        EXPECT_TRUE(motor::load_png(yol));
    }
}

TEST_F(Kancalar, BaskinVeKaleSorulariDunyayaGider)
{
    // Set before the world is made, so the world starts on 10 March and the later jump to 1 April
    // crosses the start of a month.
    saat.kur(tr(2026, 3, 10, 0, 0, 30));
    dunya_kur();
    dunya->servis.dunya.get_dictionary("sahiplikler").set("kale_022", motor::Dictionary{{"sahip", "ork"}});
    Zarvenik* s = sahne_kur();
    EXPECT_EQ(s->_dunya_kale_sahibi_al(dunya, "kale_022"), "ork");
    // A castle with no ownership entry belongs to osmanli.
    EXPECT_EQ(s->_dunya_kale_sahibi_al(dunya, "kale_001"), "osmanli");
    saat.kur(tr(2026, 4, 1, 9, 0, 30));
    // Moving the clock alone changes nothing in the world; this call brings it up to the new time
    // and starts the raid on the castle held by a player race.
    dunya->guncelle();
    EXPECT_TRUE(s->_dunya_aylik_baskin_suruyor_mu(dunya, "kale_022"));
    EXPECT_FALSE(s->_dunya_aylik_baskin_suruyor_mu(dunya, "kale_025"));
    EXPECT_EQ(s->_dunya_kalan_hak_al(dunya, "arena"), 5);
    EXPECT_EQ(s->_dunya_sohbet(dunya, "genel", "selam", "", tr(2026, 4, 1, 9)),
              oyun::DenemeDunyasiServisi::SOHBET_BOT_YOK);
    const motor::Dictionary deneme = oyun::AylikBaskinServisi::deneme_baslat(dunya->servis, "kale_022", "ork", tr(2026, 4, 1, 9));
    // The false result is the lost raid: the castle passes from ork to osmanli, as the next check
    // shows.
    EXPECT_TRUE(s->_dunya_aylik_baskin_sonucunu_kaydet(dunya, deneme, false));
    EXPECT_EQ(s->_dunya_kale_sahibi_al(dunya, "kale_022"), "osmanli");
}

} // namespace
} // namespace dunya_test
