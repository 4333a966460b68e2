// The online map and commander panel against the stand-in: start-up only while connected, the castle name
// labels, the profile from the state, each outcome of "castle_interact", the continuation that ends when the
// map was replaced, the 3-second reload, and the commander's picks sent as "castle_assignment".
#include "sunucu_dunyasi_ortami.hpp"

#include "cevrimici/KaleAdlari.hpp"
#include "cevrimici/SunucuKomutanPaneli.hpp"
#include "dunya/DenemeDunyasiServisi.hpp"
#include "motor/files.hpp"
#include "motor/image_io.hpp"
#include "motor/paths.hpp"
#include "motor/window.hpp"


namespace cevrimici_test {
namespace {

using oyun::KaleAdlari;
using oyun::TamSunucuHarita;

std::string bugun()
{
    return std::to_string(oyun::DenemeDunyasiServisi::gun_no(oyun::DenemeDunyasiServisi::simdi()));
}

// The label and button texts under a node, joined.
std::string yazilar(const motor::Node* kok)
{
    std::string sonuc;
    if (const auto* l = dynamic_cast<const motor::Label*>(kok))
        sonuc += l->text() + "\n";
    for (const auto& c : kok->children())
        sonuc += yazilar(c.get());
    return sonuc;
}

class SunucuHaritasi : public SunucuDunyasiTesti
{
protected:
    // A connected orc guest on the online map.
    TamSunucuHarita* haritayi_ac()
    {
        baslat();
        bagli_misafir("ork");
        ben_ = karakter().kimlik;
        haritaya_gec();
        agac_.process_frame(0.0);
        return harita_;
    }
    // The map as the scene on screen, its start-up run, no frame yet.
    TamSunucuHarita* haritaya_gec()
    {
        sahne_ = nullptr;
        harita_ = static_cast<TamSunucuHarita*>(agac_.set_current_scene(std::make_unique<TamSunucuHarita>()));
        return harita_;
    }
    // Frames until the connection is idle; the map is not a battle scene, so the fixture's wait is not used.
    void harita_sakinles()
    {
        ASSERT_TRUE(bekle([&] { return !ag_suruyor(); }));
    }
    void etkiles(const std::string& kale)
    {
        const oyun::HaritaKalesi* k = harita_->_kale_bilgisini_id_ile_al(kale);
        ASSERT_NE(k, nullptr);
        harita_->_oyuncuyu_kale_savasina_kaydet(oyun::HaritaKalesi(*k));
        harita_sakinles();
    }
    // A front being prepared at the castle on `gun`, the player commanding the orcs beside a fabricated orc,
    // against the elves.
    void cephe_kur(const std::string& gun, const std::string& kale, const std::string& faz = "hazirlik")
    {
        oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
            w["seferler"][gun] = {
                {"bitti", false},
                {"duellolar",
                 {{kale,
                   {{"faz", faz},
                    {"savunan", "elf"},
                    {"hazirlik_bitis", 4.0e9},
                    {"komutanlar", {{"ork", ben_}}},
                    {"taraflar",
                     {{"ork", {{{"bot_id", ben_}, {"ad", "SEN"}, {"irk", "ork"}, {"tamamlanan_bolum", 3.0}},
                               {{"bot_id", "oyuncu-uzak-1"}, {"ad", "Demir Yürek"}, {"irk", "ork"},
                                {"tamamlanan_bolum", 14.0}}}},
                      {"elf", {{{"bot_id", "oyuncu-uzak-2"}, {"ad", "Ay Işığı"}, {"irk", "elf"}}}}}},
                    {"atamalar", json::object()},
                    {"maclar", json::array()}}}}}};
        });
    }

    // A match of the player waiting at kale_028.
    void bekleyen_mac_kur()
    {
        oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
            w["seferler"]["20500"] = {
                {"bitti", false},
                {"duellolar",
                 {{"kale_028",
                   {{"faz", "savas"},
                    {"maclar",
                     {{{"id", "20500:kale_028:0"}, {"durum", "bekliyor"}, {"sol", {{"bot_id", ben_}}}}}}}}}}};
        });
    }

    TamSunucuHarita* harita_ = nullptr;
    std::string ben_;
};

TEST_F(SunucuHaritasi, OpeningTheMapWhileNotConnectedReturnsToTheBattleSceneAtOnce)
{
    baglanti();
    TamSunucuHarita* h = haritaya_gec();
    EXPECT_EQ(h->find_child("HaritaGeriButonu", false), nullptr);
    EXPECT_EQ(h->find_child("KALE_ADI_kale_013", false), nullptr);
    const motor::ObjectId eski = h->object_id();
    agac_.process_frame(0.0);
    ASSERT_NE(agac_.current_scene(), nullptr);
    EXPECT_NE(agac_.current_scene()->object_id(), eski);
    EXPECT_NE(dynamic_cast<CevrimiciSahne*>(agac_.current_scene()), nullptr);
}

TEST_F(SunucuHaritasi, EachCastleShowsItsLabelUnderItsCellKeptOnTheCanvas)
{
    TamSunucuHarita* h = haritayi_ac();
    int kirpilan = 0;
    for (const oyun::HaritaKalesi& k : h->HARITA_KALELERI()) {
        auto* l = dynamic_cast<motor::Label*>(h->find_child("KALE_ADI_" + k.id, false));
        ASSERT_NE(l, nullptr) << k.id;
        EXPECT_EQ(l->text(), KaleAdlari::label(k.id));
        EXPECT_EQ(l->mouse_filter(), motor::MouseFilter::Ignore);
        // At least its box; a longer name widens it.
        EXPECT_GE(l->size().x, 154.0);
        const motor::Vec2 p = l->position();
        EXPECT_GE(p.x, 2.0) << k.id;
        EXPECT_LE(p.x, 1444.0) << k.id;
        EXPECT_LE(p.y, 873.0) << k.id;
        const motor::Vec2 ham = TamSunucuHarita::_harita_hucresi_pozisyonu_al(k.x, k.y) + motor::Vec2(-67.0, 24.0);
        if (ham.x != p.x || ham.y != p.y)
            ++kirpilan;
        else
            EXPECT_EQ(p.x, ham.x);
    }
    // The castles at the map's right and bottom edges are the ones held on the canvas.
    EXPECT_GT(kirpilan, 0);
    EXPECT_EQ(dynamic_cast<motor::Label*>(h->find_child("KALE_ADI_kale_034", false))->text(), "K34 · Bozkurthisar");
}

TEST_F(SunucuHaritasi, TheProfileComesFromTheStateAndNothingIsWritten)
{
    TamSunucuHarita* h = haritayi_ac();
    EXPECT_EQ(h->aktif_oyuncu_irki, "ork");
    EXPECT_EQ(h->_yerel_profili_sozluk_olarak_al().get_string("aktif_oyuncu_irki"), "ork");
    EXPECT_FALSE(h->_yerel_profili_sozlukten_kaydet(Dictionary{{"aktif_oyuncu_irki", "elf"}}));
    h->_harita_oyuncu_durumunu_kaydet();
    // The world's owners reach the map at its once-a-second refresh: the stand-in gives the orcs kale_028.
    agac_.process_frame(1.0);
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_028")->sahip, "ork");
    EXPECT_FALSE(motor::fs::exists(motor::user_path("oyuncu_profili.json")));
    EXPECT_FALSE(motor::fs::exists(motor::user_path("deneme_dunyasi.json")));
}

TEST_F(SunucuHaritasi, ARefusedCastleActionShowsTheCodeInTheOpenPanel)
{
    TamSunucuHarita* h = haritayi_ac();
    h->_deneme_kale_paneli(*h->_kale_bilgisini_id_ile_al("kale_015"));
    motor::Control* panel = h->kale_bilgi_paneli.get();
    ASSERT_NE(panel, nullptr);
    etkiles("kale_015");
    EXPECT_EQ(komutlar("castle_interact").size(), 1u);
    EXPECT_EQ(h->deneme_kayit_bildirimi, "castle_not_eligible");
    // The same panel, its text refreshed with the code.
    EXPECT_EQ(h->kale_bilgi_paneli.get(), panel);
    EXPECT_NE(h->deneme_panel_metni->text().find("castle_not_eligible"), std::string::npos);
}

TEST_F(SunucuHaritasi, AnAcceptedRegistrationRefreshesTheMapAndBuildsThePanelAgainWithTheCastleLabel)
{
    TamSunucuHarita* h = haritayi_ac();
    h->_deneme_kale_paneli(*h->_kale_bilgisini_id_ile_al("kale_028"));
    const motor::ObjectId eski_panel = h->kale_bilgi_paneli->object_id();
    etkiles("kale_028");
    ASSERT_EQ(komutlar("castle_interact").size(), 1u);
    EXPECT_EQ(komutlar("castle_interact")[0]["args"], json::array({"kale_028"}));
    EXPECT_TRUE(dunya_->servis.dunya.get_dictionary("seferler")
                    .get_dictionary(bugun())
                    .get_dictionary("kayitlar")
                    .get_array("kale_028")
                    .has(std::string_view("yerel_oyuncu")));
    motor::Control* panel = h->kale_bilgi_paneli.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(panel->object_id(), eski_panel);
    const std::string metin = yazilar(panel);
    EXPECT_NE(metin.find("K28 · Karataş\n"), std::string::npos);
    EXPECT_EQ(metin.find(oyun::Dil::cevir("KALE SEFERİ · ")), std::string::npos);
    EXPECT_NE(h->deneme_panel_metni->text().find("• SEN"), std::string::npos);

    // Registering twice is the server's refusal, shown in the panel.
    etkiles("kale_027");
    EXPECT_EQ(h->deneme_kayit_bildirimi, "already_registered");
}

TEST_F(SunucuHaritasi, TheWarReportHeaderNamesTheCastle)
{
    TamSunucuHarita* h = haritayi_ac();
    h->_deneme_savas_raporu_ac("kale_013");
    ASSERT_NE(h->kale_bilgi_paneli.get(), nullptr);
    const std::string metin = yazilar(h->kale_bilgi_paneli.get());
    EXPECT_NE(metin.find("K13 · Demirkapı\n"), std::string::npos);
    EXPECT_EQ(metin.find(oyun::Dil::cevir("KALE SAVAŞ RAPORU · ")), std::string::npos);
}

TEST_F(SunucuHaritasi, AnAssignmentViewOpensTheOnlineCommanderPanelForTheDayCastleAndRaceOfItsArguments)
{
    TamSunucuHarita* h = haritayi_ac();
    cephe_kur("20500", "kale_028");
    etkiles("kale_028");
    EXPECT_EQ(baglanti()->durum.get_string("view"), "castle_assignment");
    auto* panel = dynamic_cast<oyun::SunucuKomutanPaneli*>(h->find_child("KALE_KOMUTAN_PANELI", false));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gun, 20500);
    EXPECT_EQ(panel->kale_id, "kale_028");
    EXPECT_EQ(panel->irk, "ork");
    auto* baslik = dynamic_cast<motor::Label*>(motor::find_control(panel, "KOMUTAN_BASLIGI"));
    ASSERT_NE(baslik, nullptr);
    EXPECT_TRUE(baslik->text().ends_with(" · K28 · Karataş")) << baslik->text();
    EXPECT_EQ(baslik->text().find("kale_028"), std::string::npos);
}

TEST_F(SunucuHaritasi, TheCommandersPickIsSentAndTheControlShowsTheServersChoice)
{
    TamSunucuHarita* h = haritayi_ac();
    cephe_kur("20500", "kale_028");
    etkiles("kale_028");
    auto* panel = dynamic_cast<oyun::SunucuKomutanPaneli*>(h->find_child("KALE_KOMUTAN_PANELI", false));
    ASSERT_NE(panel, nullptr);
    // The row of the fabricated orc: pick the elves for him.
    std::size_t satir = 0;
    while (satir < panel->kontrol_oyunculari.size() && panel->kontrol_oyunculari[satir] != "oyuncu-uzak-1")
        ++satir;
    ASSERT_LT(satir, panel->kontrol_oyunculari.size());
    auto* secim = dynamic_cast<motor::OptionButton*>(panel->kontroller[satir].get());
    ASSERT_NE(secim, nullptr);
    const std::vector<std::string>& degerler = panel->kontrol_degerleri[satir];
    const auto elf = std::find(degerler.begin(), degerler.end(), "elf");
    ASSERT_NE(elf, degerler.end());
    const int elf_sirasi = static_cast<int>(elf - degerler.begin());

    panel->_kaydet("oyuncu-uzak-1", "elf", secim);
    EXPECT_TRUE(secim->is_disabled());
    harita_sakinles();
    const std::vector<json> gonderilen = komutlar("castle_assignment");
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0]["args"], json({20500, "kale_028", "oyuncu-uzak-1", "elf"}));
    EXPECT_EQ(oyun_->dunya_kaydi("dunya-1")["seferler"]["20500"]["duellolar"]["kale_028"]["atamalar"]["ork"]
                  ["oyuncu-uzak-1"],
              "elf");
    EXPECT_EQ(secim->selected(), elf_sirasi);

    // A refusal shows the code and puts the control back on the stored choice.
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["seferler"]["20500"]["duellolar"]["kale_028"]["komutanlar"]["ork"] = "oyuncu-uzak-1";
    });
    secim->select(0);
    panel->_kaydet("oyuncu-uzak-1", "", secim);
    harita_sakinles();
    EXPECT_EQ(panel->durum->text(), "not_commander");
    EXPECT_EQ(secim->selected(), elf_sirasi);
}

TEST_F(SunucuHaritasi, TheExtraTurnToggleIsSentWithAnEmptyOpponentAndFollowsTheServer)
{
    TamSunucuHarita* h = haritayi_ac();
    cephe_kur("20500", "kale_028", "ek_hazirlik");
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["seferler"]["20500"]["duellolar"]["kale_028"]["ek_irklar"] = {"ork", "elf"};
    });
    etkiles("kale_028");
    auto* panel = dynamic_cast<oyun::SunucuKomutanPaneli*>(h->find_child("KALE_KOMUTAN_PANELI", false));
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->kontroller.empty());
    auto* secim = dynamic_cast<motor::CheckBox*>(panel->kontroller[0].get());
    ASSERT_NE(secim, nullptr);
    secim->set_pressed(true);
    harita_sakinles();
    const std::vector<json> gonderilen = komutlar("castle_assignment");
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0]["args"][3], "");
    EXPECT_TRUE(secim->is_pressed());
    EXPECT_EQ(oyun_->dunya_kaydi("dunya-1")["seferler"]["20500"]["duellolar"]["kale_028"]["ek_secimler"]["ork"].size(),
              1u);
}

TEST_F(SunucuHaritasi, AWaitingMatchTakesThePlayerToTheBattleScene)
{
    haritayi_ac();
    bekleyen_mac_kur();
    const motor::ObjectId eski = harita_->object_id();
    const oyun::HaritaKalesi k = *harita_->_kale_bilgisini_id_ile_al("kale_028");
    harita_->_oyuncuyu_kale_savasina_kaydet(k);
    ASSERT_TRUE(savas_sahnesine_gecildi(eski));
    sakinles();
    EXPECT_EQ(sahne_->son(), "battle");
}

TEST_F(SunucuHaritasi, AnAnswerThatComesAfterTheMapWasReplacedChangesNothing)
{
    haritayi_ac();
    bekleyen_mac_kur();
    agac_.register_scene("BASKA", [] { return std::make_unique<motor::Node>("BASKA_SAHNE"); });
    // Another scene is asked for in the very frame the answer arrives, before the map's continuation runs.
    baglanti()->islem_bitti.connect(harita_, [this] { agac_.change_scene("BASKA"); });
    const oyun::HaritaKalesi k = *harita_->_kale_bilgisini_id_ile_al("kale_028");
    harita_->_oyuncuyu_kale_savasina_kaydet(k);
    ASSERT_TRUE(bekle([&] { return agac_.current_scene() && agac_.current_scene()->name() == "BASKA_SAHNE"; }));
    harita_ = nullptr;
    for (int i = 0; i < 10; ++i)
        agac_.process_frame(0.0);
    EXPECT_EQ(agac_.current_scene()->name(), "BASKA_SAHNE");
    // The server did take the command: only the map's follow-up was dropped.
    EXPECT_EQ(baglanti()->durum.get_string("view"), "battle");
}

TEST_F(SunucuHaritasi, TheStateIsReloadedEveryThreeSecondsAndTheMapRedrawnFromIt)
{
    TamSunucuHarita* h = haritayi_ac();
    harita_sakinles();
    const std::size_t once = istek("GET", "/v2/worlds/dunya-1/game");
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_015")->sahip, "osmanli");
    oyun_->dunyayi_degistir("dunya-1", [](json& w) { w["sahiplikler"]["kale_015"] = {{"sahip", "ork"}}; });
    agac_.process_frame(2.9);
    harita_sakinles();
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), once);
    agac_.process_frame(0.2);
    harita_sakinles();
    EXPECT_EQ(istek("GET", "/v2/worlds/dunya-1/game"), once + 1);
    EXPECT_EQ(h->_kale_bilgisini_id_ile_al("kale_015")->sahip, "ork");
}

TEST_F(SunucuHaritasi, TheBossRealmButtonReturnsToTheBattleSceneForTheBossMenu)
{
    TamSunucuHarita* h = haritayi_ac();
    const motor::ObjectId eski = h->object_id();
    h->_bosslar_diyari_butonu_basildi();
    EXPECT_EQ(agac_.get_meta("sunucu_menu", motor::Variant()).as_string(), "boss");
    EXPECT_TRUE(agac_.get_meta("introyu_atla", motor::Variant()).as_bool());
    ASSERT_TRUE(savas_sahnesine_gecildi(eski));
    sakinles();
    EXPECT_EQ(sahne_->son(), "map_bosses");
}

// Pictures of the online map with its castle names, a campaign panel after a registration and the commander
// panel, in Turkish and Arabic; to the folder named by ZARVENIK_MENU_GORUNTULERI when it is set.
TEST_F(SunucuHaritasi, TheOnlineMapAndCommanderPanelAreDrawnInTurkishAndArabic)
{
    motor::AppOptions secenek;
    secenek.headless = true;
    // Before the screens are built: the fitting of translated texts measures with the app's text engine.
    motor::App uygulama(agac_, secenek);
    ASSERT_TRUE(uygulama.ok());
    const std::string klasor = goruntu_klasoru();
    haritayi_ac();
    etkiles("kale_028");
    cephe_kur("20500", "kale_027");
    for (const char* dil : {"Türkçe", "العربية"}) {
        oyun::Dil::dil_sec(dil);
        const std::string ek = std::string(dil) == "Türkçe" ? "tr" : "ar";
        haritaya_gec();
        agac_.process_frame(1.0);
        harita_->_deneme_kale_paneli(*harita_->_kale_bilgisini_id_ile_al("kale_028"));
        const std::string yol = klasor + "/cevrimici_harita_" + ek + ".png";
        ASSERT_TRUE(uygulama.run_headless(2, yol));
        ASSERT_TRUE(motor::load_png(yol));
        etkiles("kale_027");
        ASSERT_NE(harita_->find_child("KALE_KOMUTAN_PANELI", false), nullptr);
        ASSERT_TRUE(uygulama.run_headless(2, klasor + "/cevrimici_komutan_" + ek + ".png"));
    }
    oyun::Dil::dil_sec("Türkçe");
}

} // namespace
} // namespace cevrimici_test
