// Pictures of the map with its panels open, in Turkish and Arabic. They go to the folder named by
// ZARVENIK_HARITA_GORUNTULERI when it is set (to be looked at), else to the test's temporary folder.
#include "dunya/KaleTurnuvaServisi.hpp"
#include "harita/KaleKomutanPaneli.hpp"
#include "harita/KaleTekrarPaneli.hpp"
#include "harita_ortami.hpp"
#include "motor/image_io.hpp"
#include "motor/window.hpp"

#include <cstdlib>
#include <filesystem>

namespace harita_test {
namespace {

using S = oyun::DenemeDunyasiServisi;

// Drives the real map scene through a headless app and saves a PNG for each panel, once in Turkish
// and once in Arabic. The checks cover only that every picture is written and loads again, so the
// look itself is left to whoever opens the files. The first test runs on a world with a
// registration and an old duel, and its clicks form a chain: a picture shows the state the earlier
// steps left on the same screen. The second test has no world and feeds the tournament table
// through the profile alone.
class HaritaGoruntusu : public HaritaTesti
{
protected:
    // An unset variable and an empty one both lead to the test's own folder. A named folder is
    // created with its missing parents, and one that already exists is not an error.
    std::string klasor()
    {
        const char* d = std::getenv("ZARVENIK_HARITA_GORUNTULERI");
        if (!d || !*d)
            return dizin.path().string();
        std::filesystem::create_directories(d);
        return d;
    }
};

motor::Dictionary birim(const std::string& tur, const std::string& taraf, int slot, int konum, int can)
{
    return motor::Dictionary{{"tur", tur}, {"taraf", taraf}, {"slot", slot}, {"konum", konum}, {"can", can}};
}

TEST_F(HaritaGoruntusu, MapWithItsPanelsInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac, secenek);
    ASSERT_TRUE(uygulama.ok());
    // The profile is on disk before the world node and the map screen are built on its path.
    profil_yaz(motor::Dictionary{{"surum", 1}, {"aktif_oyuncu_irki", "ork"}});
    dunya_kur();
    kare();
    ASSERT_TRUE(dunya->hazir);
    // The test clock stands at 16:30:30 on a Monday, inside the registration hour, so the service
    // accepts the player here.
    ASSERT_EQ(dunya->servis.kaleye_kaydet("kale_025", motor::Dictionary{{"irk", "ork"}}, S::simdi()), S::KAYIT_ALINDI);
    const std::int64_t gun = S::gun_no(S::simdi());
    // One frame is enough: the replay list leaves out finished matches that have no frames.
    const motor::Array kareler{
        motor::Dictionary{{"tur", 3}, {"sol_can", 44}, {"sag_can", 38},
                          {"askerler", motor::Array{birim("ork_milisi", "kale", 1, 4, 40), birim("ork_okcu", "kale", 2, 2, 25),
                                                    birim("okcu", "portal", 1, 9, 18), birim("azap", "portal", 2, 11, 30)}}}};
    // Four days back from Monday 2 March is Thursday 26 February. The duel is stored under that
    // day, so the report and its replay have something to show while today's front stays
    // untouched.
    dunya->servis._sefer_al(gun - 4).set(
        "duellolar",
        motor::Dictionary{{"kale_025", motor::Dictionary{{"maclar", motor::Array{motor::Dictionary{
                                                              {"durum", "bitti"},
                                                              {"sol", motor::Dictionary{{"ad", "SEN"}}},
                                                              {"sag", motor::Dictionary{{"ad", "Kara Ok"}}},
                                                              {"sonuc", motor::Dictionary{{"kazanan", "kale"}, {"tekrar", kareler}}}}}}}}});

    // An ASSERT inside this lambda leaves only the lambda. A failed picture marks the test as
    // failed, but the steps after the call still run. The suffix follows the active language, so
    // the two rounds do not overwrite each other's files.
    const auto cek = [&](const std::string& ad) {
        const std::string ek = oyun::Dil::sagdan_sola_mi() ? "ar" : "tr";
        const std::string yol = klasor() + "/harita_" + ad + "_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        motor::ImageResult resim = motor::load_png(yol);
        ASSERT_TRUE(resim) << resim.error;
        ASSERT_EQ(resim.image->width, 1600);
    };
    const std::vector<const char*> diller{"Türkçe", "العربية"};
    for (const char* dil : diller) {
        oyun::Dil::dil_sec(dil);
        HaritaEkrani* h = harita_ac();
        kare(1.1);
        // Cell (70, 70) lies in the corner that starts at (60, 60), and a tap anywhere in it
        // selects the start castle kale_034.
        tikla(oyun::harita::hucre_merkezi(70, 70));
        cek("bilgi");
        tikla(kale_noktasi(*h, "kale_025"));
        // The player was registered directly on the service, not through the button, so the notice
        // is set by hand and the text rebuilt to show it.
        h->deneme_kayit_bildirimi = std::string(S::KAYIT_ALINDI);
        h->_deneme_kale_metnini_yenile();
        cek("sefer");
        // The boss area starts at cell 49 and is five cells wide, 49 to 53, so 51 is its middle.
        tikla(oyun::harita::hucre_merkezi(51, 51));
        cek("boss");
        h->_deneme_savas_raporu_ac("kale_025");
        cek("rapor");
        // The button is found by its full text, so the key has to go through the translation or
        // the Arabic round would not find it. It belongs to the report opened just before.
        ASSERT_TRUE(motor::press_button(buton(h->kale_bilgi_paneli.get(), oyun::Dil::cevir("DİĞER MAÇLARI İZLE · TUR TEKRARI"))));
        kare();
        cek("tekrar");
        ASSERT_TRUE(motor::press_button(h->find_child("KALE_TEKRAR_PANELI", false), "TEKRAR_KAPAT"));
        kare();
    }
    // Opening the commander panel drafts today's front, which the replay above would then find empty.
    for (const char* dil : diller) {
        oyun::Dil::dil_sec(dil);
        HaritaEkrani* h = harita_ac();
        h->_oyuncuyu_kale_savasina_kaydet(*h->_kale_bilgisini_id_ile_al("kale_025"));
        kare();
        ASSERT_TRUE(h->find_child("KALE_KOMUTAN_PANELI", false));
        cek("komutan");
    }
}

// Without a world: the castle tournament's table, a page of seven matches with a forfeit and a result.
TEST_F(HaritaGoruntusu, TournamentTableInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    motor::App uygulama(agac, secenek);
    ASSERT_TRUE(uygulama.ok());
    const oyun::KaleTurnuvaServisi servis;
    motor::Dictionary turnuva = servis.turnuva_olustur("kale_019", {"elf", "iblis"}, {},
                                                       motor::Dictionary{{"elf", 16}, {"iblis", 30}});
    // The result is recorded before the tournament is put into the profile, so the table has a
    // decided match to draw.
    ASSERT_TRUE(servis.mac_sonucunu_kaydet(turnuva, 0, "elf"));
    profil_yaz(motor::Dictionary{{"surum", 1},
                                 {"aktif_oyuncu_irki", "elf"},
                                 {"oyuncunun_katildigi_kale_savaslari", motor::Array{"kale_019"}},
                                 {"kale_turnuvalari", motor::Dictionary{{"kale_019", turnuva}}}});
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        HaritaEkrani* h = harita_ac();
        h->_kale_turnuva_ekranini_ac("kale_019", 0);
        const std::string yol = klasor() + "/harita_turnuva_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        motor::ImageResult resim = motor::load_png(yol);
        ASSERT_TRUE(resim) << resim.error;
    }
}

} // namespace
} // namespace harita_test
