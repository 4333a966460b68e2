// Layout modules of the battle scene: one lazily made object per id, and calls that go through the scene.
#include "arayuz/OrduMenuleri.hpp"
#include "sahne/duzen_modulu.hpp"
#include "gelisim/OdulKurallari.hpp"
#include "gelisim/OrduGelisimi.hpp"
#include "motor/console.hpp"
#include "motor/controls.hpp"
#include "motor/gui_test_helpers.hpp"
#include "sahne/zarvenik.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace oyun {
namespace {

TEST(DuzenModulleri, ANewSceneHasNoneAndTwoForwardersOfOneModuleShareOneObject)
{
    Zarvenik sahne;
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 0u);

    // Two different army-progression forwarders; the second also calls the first's operation through the
    // scene.
    EXPECT_EQ(sahne._asker_listesindeki_indexi_al("atli_ork"), 3);
    EXPECT_TRUE(sahne._asker_komutan_mi("atli_ork"));
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 1u);
    ASSERT_TRUE(sahne.duzen_modulu_var_mi("gelisim/OrduGelisimi"));
    DuzenModulu* ilk = sahne._duzen_modulu_al("gelisim/OrduGelisimi");
    EXPECT_EQ(sahne._duzen_modulu_al("gelisim/OrduGelisimi"), ilk);
    EXPECT_EQ(&ilk->oyun, &sahne);

    // A forwarder of another module adds exactly that module, and the first stays the same object.
    EXPECT_TRUE(sahne._gunluk_zafer_hakki_var_mi("boss"));
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 2u);
    EXPECT_TRUE(sahne.duzen_modulu_var_mi("gelisim/OdulKurallari"));
    EXPECT_EQ(sahne._duzen_modulu_al("gelisim/OrduGelisimi"), ilk);

    // Another scene has its own modules.
    Zarvenik baska;
    EXPECT_EQ(baska.duzen_modulu_sayisi(), 0u);
    EXPECT_NE(baska._duzen_modulu_al("gelisim/OrduGelisimi"), ilk);
}

TEST(DuzenModulleri, EveryListedIdMakesItsOwnClassAndAnUnknownIdMakesNothing)
{
    Zarvenik sahne;
    std::set<std::string> kimlikler;
    for (const DuzenModuluKaydi& k : DUZEN_MODULLERI) {
        kimlikler.insert(std::string(k.kimlik));
        DuzenModulu* modul = sahne._duzen_modulu_al(k.kimlik);
        ASSERT_NE(modul, nullptr) << k.kimlik;
        // The id's second word names the class, so the id and the class made for it must agree.
        const std::string sinif = std::string(k.kimlik.substr(k.kimlik.find('/') + 1));
        EXPECT_NE(std::string(typeid(*modul).name()).find(sinif), std::string::npos) << k.kimlik;
    }
    EXPECT_EQ(kimlikler.size(), 9u);
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 9u);
    EXPECT_TRUE(kimlikler.count("veri/AskerOzellikleri") && kimlikler.count("sistem/ProfilKaydi") &&
                kimlikler.count("arayuz/GelisimMenuleri"));

    motor::ConsoleCapture konsol;
    EXPECT_EQ(sahne._duzen_modulu_al("arayuz/Yok"), nullptr);
    EXPECT_EQ(sahne.duzen_modulu_sayisi(), 9u);
    EXPECT_TRUE(konsol.contains("arayuz/Yok"));
}

// A scene that replaces two operations, as the online scene does.
class DegistirilmisSahne : public Zarvenik
{
public:
    std::vector<std::string> yukseltilenler;
    bool _asker_yildizini_yukselt(const std::string& asker_turu) override
    {
        yukseltilenler.push_back(asker_turu);
        return true;
    }
    int _asker_listesindeki_indexi_al(const std::string&) override { return 4; }
};

TEST(DuzenModulleri, AModuleReachesTheScenesReplacementOfAnOperation)
{
    DegistirilmisSahne sahne;
    auto* katman = sahne.add<motor::ColorRect>("ODUL_ENVANTERI_KATMANI");
    sahne.bolum_secim_katmani = katman;

    // The star button is built inside the army screen module; its press must reach the override.
    sahne.asker_gelisimleri.set("ork_okcu", motor::Dictionary{{"parca", 0}, {"ruh", 15}, {"yildiz", 1}});
    sahne._odul_envanteri_asker_satiri_ekle("ork_okcu", 1, 300);
    auto* buton = motor::find_control_as<motor::Button>(katman, "YILDIZ_YUKSELT_ork_okcu");
    ASSERT_NE(buton, nullptr);
    buton->press();
    EXPECT_EQ(sahne.yukseltilenler, std::vector<std::string>{"ork_okcu"});

    // Inside one module too: the commander check asks the roster place through the scene.
    EXPECT_TRUE(sahne._asker_komutan_mi("ork_milisi"));
    EXPECT_FALSE(Zarvenik()._asker_komutan_mi("ork_milisi"));
}

} // namespace
} // namespace oyun
