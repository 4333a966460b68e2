// The online world: the castle display names, the world node taking the server's world view (and storing
// nothing), the castle entry through the server, and the stand-in's shared world seen by each character.
#include "sunucu_dunyasi_ortami.hpp"

#include "cevrimici/KaleAdlari.hpp"
#include "cevrimici/SunucuDunyasi.hpp"
#include "dunya/DenemeDunyasiVerisi.hpp"
#include "motor/files.hpp"
#include "motor/json.hpp"
#include "motor/paths.hpp"
#include "motor/scene_tree.hpp"

namespace cevrimici_test {
namespace {

using oyun::KaleAdlari;
using oyun::SunucuDunyasi;

TEST(KaleAdlariTesti, LabelsGiveTheShortNumberAndTheNameAndLeaveOtherIdsAlone)
{
    const std::pair<const char*, const char*> durumlar[] = {
        {"kale_013", "K13 · Demirkapı"}, {"kale_001", "K01 · Kuzeyhisar"}, {"kale_040", "K40 · Son Burç"},
        {"kale_034", "K34 · Bozkurthisar"}, {"kale_099", "kale_099"}, {"kale_13", "kale_13"}, {"", ""},
    };
    for (const auto& [kimlik, beklenen] : durumlar)
        EXPECT_EQ(KaleAdlari::label(kimlik), beklenen) << kimlik;
    // The names cover exactly the castle table, in its order.
    ASSERT_EQ(KaleAdlari::NAMES.size(), oyun::DenemeDunyasiVerisi::KALELER.size());
    for (std::size_t i = 0; i < KaleAdlari::NAMES.size(); ++i)
        EXPECT_EQ(KaleAdlari::NAMES[i].first, oyun::DenemeDunyasiVerisi::KALELER[i].id);
}

// A world view with a bot, one castle owned by the orcs and its road neighbour owned by the elves.
Dictionary ornek_gorunum(const std::string& ork_kalesi, const std::string& elf_kalesi)
{
    return Dictionary{
        {"botlar", Array{Dictionary{{"bot_id", "b1"}, {"irk", "elf"}}}},
        {"sahiplikler", Dictionary{{ork_kalesi, Dictionary{{"sahip", "ork"}}},
                                   {elf_kalesi, Dictionary{{"sahip", "elf"}}}}},
        {"oyuncu_haklari", Dictionary()},
    };
}

TEST_F(SunucuDunyasiTesti, EachViewReplacesTheRecordWholeAndAnEmptyOneLeavesTheWorldNotReady)
{
    int degisim = 0;
    dunya_->degisti.connect(dunya_, [&] { ++degisim; });
    EXPECT_FALSE(dunya_->hazir);

    // Two castles joined by a road in the local world.
    const std::vector<oyun::Yol> yollar = oyun::yol_grafigi_olustur(oyun::DenemeDunyasiVerisi::KALELER);
    const oyun::Yol* yol = nullptr;
    for (const oyun::Yol& y : yollar)
        if (y.a == "kale_015" || y.b == "kale_015")
            yol = &y;
    ASSERT_NE(yol, nullptr);
    const std::string komsu = yol->a == "kale_015" ? yol->b : yol->a;
    Dictionary gorunum = ornek_gorunum(komsu, "kale_015");
    dunya_->uygula(gorunum);
    EXPECT_TRUE(dunya_->hazir);
    EXPECT_EQ(degisim, 1);
    // A deep copy: the caller's dictionary changing later does not reach the world.
    gorunum.get_dictionary("sahiplikler").erase(komsu);
    EXPECT_EQ(dunya_->servis.kale_sahibi(komsu), "ork");
    EXPECT_EQ(dunya_->profiller().size(), 1u);
    // With no roads a race registers only where it owns the castle: the orc castle's neighbour is not open to
    // the orcs, though it would be in the local world.
    EXPECT_TRUE(dunya_->servis.kale_uygun(komsu, "ork"));
    EXPECT_FALSE(dunya_->servis.kale_uygun("kale_015", "ork"));
    oyun::DenemeDunyasiServisi yerel;
    yerel.kur(oyun::DenemeDunyasiVerisi::ORDULAR, oyun::DenemeDunyasiVerisi::KALELER, yollar);
    yerel.dunya = dunya_->servis.dunya.duplicate(true);
    EXPECT_TRUE(yerel.kale_uygun("kale_015", "ork"));

    dunya_->uygula(Dictionary());
    EXPECT_FALSE(dunya_->hazir);
    EXPECT_TRUE(dunya_->servis.dunya.empty());
    EXPECT_TRUE(dunya_->profiller().empty());
    EXPECT_EQ(degisim, 2);
    dunya_->uygula(ornek_gorunum("kale_013", "kale_014"));
    EXPECT_TRUE(dunya_->hazir);
}

TEST_F(SunucuDunyasiTesti, NothingLocalIsStoredChargedOrAdvanced)
{
    dunya_->uygula(ornek_gorunum("kale_013", "kale_014"));
    const std::string oncesi = motor::json::write(dunya_->servis.dunya);
    EXPECT_FALSE(dunya_->kaydet());
    EXPECT_FALSE(dunya_->_json_yaz(dunya_->dunya_yolu, dunya_->servis.dunya));
    EXPECT_FALSE(dunya_->_json_yaz(dunya_->profil_yolu, Dictionary{{"a", 1}}));
    EXPECT_FALSE(dunya_->deneme_baslat("hikaye"));
    EXPECT_FALSE(dunya_->aylik_baskin_sonucunu_kaydet(Dictionary{{"kale_id", "kale_013"}}, true));
    dunya_->oyuncuyu_guncelle(Dictionary{{"ad", "başka"}});
    dunya_->kale_macini_bitir("1:kale_013:0", Dictionary{{"kazanan", "kale"}});
    dunya_->kapanis_istegi();
    for (int i = 0; i < 3; ++i)
        agac_.process_frame(1.0);
    const Dictionary profil{{"aktif_oyuncu_irki", "elf"}};
    EXPECT_EQ(motor::json::write(dunya_->harita_profilini_esitle(profil)), motor::json::write(profil));
    EXPECT_EQ(motor::json::write(dunya_->servis.dunya), oncesi);
    EXPECT_FALSE(motor::fs::exists(dunya_->dunya_yolu));
    EXPECT_FALSE(motor::fs::exists(dunya_->profil_yolu));
    // The same default profile path as the battle scene, so its world lookup finds this node.
    EXPECT_EQ(dunya_->profil_yolu, oyun::varsayilan_profil_yolu());
}

TEST_F(SunucuDunyasiTesti, EveryAcceptedStateBringsTheStandInWorldWithThePlayerAsYerelOyuncu)
{
    baslat();
    bagli_misafir("ork");
    ASSERT_TRUE(dunya_->hazir);
    EXPECT_EQ(sahne_->_deneme_dunyasi_al(), dunya_);
    const Dictionary kayit = dunya_->servis.dunya;
    const Dictionary oyuncular = kayit.get_dictionary("oyuncular");
    EXPECT_EQ(oyuncular.get_dictionary("yerel_oyuncu").get_string("irk"), "ork");
    EXPECT_FALSE(oyuncular.has(karakter().kimlik));
    EXPECT_EQ(oyuncular.get_dictionary("oyuncu-uzak-2").get_string("ad"), "Ay Işığı");
    EXPECT_TRUE(kayit.get("mesajlar").is_array());
    EXPECT_EQ(kayit.get_dictionary("klanlar").size(), 4u);
    EXPECT_FALSE(dunya_->profiller().empty());
    EXPECT_EQ(kayit.get_dictionary("oyuncu").get_string("bot_id"), "yerel_oyuncu");

    // A second character of the same world sees the first by his actor id, and himself as yerel_oyuncu.
    deneme_sunucusu::Karakter ikinci;
    ikinci.kimlik = "karakter-ikinci";
    ikinci.dunya = "dunya-1";
    ikinci.irk = "elf";
    ikinci.ad = "İkinci";
    const json baska = oyun_->dunya_gorunumu(ikinci);
    EXPECT_EQ(baska["oyuncular"][karakter().kimlik]["irk"], "ork");
    EXPECT_EQ(baska["oyuncu"]["irk"], "elf");

    // A reset connection (another world) empties it.
    baglanti()->dunya_sec("dunya-2");
    EXPECT_FALSE(dunya_->hazir);
    EXPECT_EQ(sahne_->_deneme_dunyasi_al(), nullptr);
}

TEST_F(SunucuDunyasiTesti, EnteringACastleMatchAnswersFalseAtOnceAndGoesThroughTheServer)
{
    baslat();
    bagli_misafir("ork");
    const std::string ben = karakter().kimlik;
    // A waiting match of this player at an orc castle.
    oyun_->dunyayi_degistir("dunya-1", [&](json& w) {
        w["seferler"]["20000"] = {{"bitti", false},
                                  {"duellolar",
                                   {{"kale_028",
                                     {{"faz", "savas"},
                                      {"maclar",
                                       {{{"id", "20000:kale_028:0"},
                                         {"durum", "bekliyor"},
                                         {"sol", {{"bot_id", ben}}},
                                         {"sag", {{"bot_id", "garnizon_kale_028_0"}}}}}}}}}}};
    });
    const motor::ObjectId eski = agac_.current_scene()->object_id();
    EXPECT_FALSE(dunya_->kale_macina_gir("kale_028"));
    EXPECT_TRUE(komutlar("castle_interact").empty());
    ASSERT_TRUE(savas_sahnesine_gecildi(eski));
    sakinles();
    EXPECT_EQ(sahne_->son(), "battle");
    const std::vector<json> gonderilen = komutlar("castle_interact");
    ASSERT_EQ(gonderilen.size(), 1u);
    EXPECT_EQ(gonderilen[0]["args"], json::array({"kale_028"}));
    EXPECT_EQ(baglanti()->durum.get_string("view"), "battle");
    EXPECT_EQ(baglanti()->durum.get_dictionary("battle").get_string("castle_match_id"), "20000:kale_028:0");
}

TEST_F(SunucuDunyasiTesti, ARefusedCastleEntryShowsTheCodeInADialogOnTheCurrentScene)
{
    baslat();
    bagli_misafir("ork");
    const motor::ObjectId sahne = agac_.current_scene()->object_id();
    // A raid entry takes the same road; kale_001 belongs to nobody the orcs could register with.
    EXPECT_FALSE(dunya_->aylik_baskina_gir("kale_001", "elf"));
    sakinles();
    EXPECT_EQ(agac_.current_scene()->object_id(), sahne);
    auto* p = dynamic_cast<motor::AcceptDialog*>(
        agac_.current_scene()->find_child(std::string(SunucuDunyasi::HATA_PENCERESI), false));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text(), "İşlem tamamlanamadı: castle_not_eligible");
    EXPECT_TRUE(p->is_visible());
}

} // namespace
} // namespace cevrimici_test
