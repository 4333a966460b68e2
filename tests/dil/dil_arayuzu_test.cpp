// The text facade without a language service, and fixed placement of controls with and without it.
#include "dil_ortami.hpp"
#include "motor/control.hpp"
#include "yerellestirme/DilArayuzu.hpp"

#include <gtest/gtest.h>

namespace {

using oyun::Dil;

struct Dinleyici : motor::Node
{
    int cagri = 0;
    void _dili_yenile() { ++cagri; }
};

// Both "no tree at all" (a tool, a bare object) and "a tree without the service" must fall back.
void yedekleri_denetle()
{
    EXPECT_EQ(Dil::servis(), nullptr);
    EXPECT_EQ(Dil::cevir("DEVAM"), "DEVAM");
    EXPECT_EQ(Dil::bicimli_cevir("Kalan günlük hak: 3"), "Kalan günlük hak: 3");
    EXPECT_EQ(Dil::sistem_metni_cevir("a\nb"), "a\nb");
    EXPECT_EQ(Dil::dil_sec("English"), "English");
    EXPECT_EQ(Dil::dil_sec("bilinmez"), "bilinmez");
    EXPECT_EQ(Dil::etkin_dil_adi(), "Türkçe");
    EXPECT_FALSE(Dil::sagdan_sola_mi());
    EXPECT_EQ(Dil::birlik_adi("okcu"), "Osmanlı Okçu");
    EXPECT_EQ(Dil::birlik_adi("kizilkan_atli_okcu"), "Kızılkan Atlı Okçu");
    EXPECT_EQ(Dil::irk_adi("iblis"), "İBLİS");
    EXPECT_EQ(Dil::durum_adi("davetler_gonderildi"), "Davetler gönderildi");
    EXPECT_EQ(Dil::durum_adi("yeni_durum"), "yeni_durum");
    Dinleyici d;
    Dil::degisime_baglan(&d, &Dinleyici::_dili_yenile);
    EXPECT_EQ(Dil::dil_sec("ar"), "ar");
    EXPECT_EQ(d.cagri, 0);
}

TEST(DilArayuzu, FallsBackWithoutTheService)
{
    yedekleri_denetle();
    motor::SceneTree agac;
    agac.add_root_child(std::make_unique<motor::Node>("DenemeDunyasi"));
    // A node that only bears the name is not the service.
    agac.add_root_child(std::make_unique<motor::Node>("DilDestegi"));
    yedekleri_denetle();
}

TEST(DilArayuzu, ServiceIsFoundOnlyAsARootChild)
{
    dil_test::DilOrtami ortam;
    motor::SceneTree agac;
    motor::Node* sahne = agac.add_root_child(std::make_unique<motor::Node>("zarvenik"));
    sahne->add_child(std::make_unique<oyun::DilDestegi>(ortam.katalog_yolu()));
    EXPECT_EQ(Dil::servis(), nullptr);
    oyun::DilDestegi* s = ortam.servis_kur(agac);
    EXPECT_EQ(Dil::servis(), s);
}

// A parent that lays its children out on its own, as containers do.
struct DuzenleyenEbeveyn : motor::Control
{
    void _children_changed() override
    {
        for (const auto& c : children())
            if (auto* k = dynamic_cast<motor::Control*>(c.get()))
                k->set_rect({{0, 0}, {10, 10}});
    }
};

TEST(DilArayuzu, AddedControlsKeepTheirFixedPositionAndSize)
{
    dil_test::DilOrtami ortam;
    for (bool servisli : {false, true}) {
        motor::SceneTree agac;
        if (servisli)
            ortam.servis_kur(agac);
        auto* ebeveyn =
            static_cast<DuzenleyenEbeveyn*>(agac.add_root_child(std::make_unique<DuzenleyenEbeveyn>()));

        auto kutu = std::make_unique<motor::Control>("KUTU");
        kutu->set_size({200, 40});
        Dil::konumla(kutu.get(), {350, 155});
        // Moving it afterwards does not change the design position that adding restores.
        kutu->set_position({1, 2});
        EXPECT_EQ(kutu->get_meta("dil_sabit_konum").as_array(), (motor::Array{350.0, 155.0}));
        motor::Control* eklenen = Dil::kontrol_ekle(ebeveyn, std::move(kutu));
        ASSERT_NE(eklenen, nullptr);
        EXPECT_EQ(eklenen->parent(), ebeveyn);
        if (servisli) {
            EXPECT_EQ(eklenen->position(), (motor::Vec2{350, 155}));
            EXPECT_EQ(eklenen->size(), (motor::Vec2{200, 40}));
        } else {
            // Without the service adding is a plain add: the parent's layout wins.
            EXPECT_EQ(eklenen->position(), (motor::Vec2{0, 0}));
        }

        // Without a stored position the present one is kept; a plain node is just added.
        auto ikinci = std::make_unique<motor::Control>("IKINCI");
        ikinci->set_rect({{5, 6}, {70, 80}});
        motor::Control* ikinci_eklenen = Dil::kontrol_ekle(ebeveyn, std::move(ikinci));
        if (servisli) {
            EXPECT_EQ(ikinci_eklenen->rect(), (motor::Rect2{{5, 6}, {70, 80}}));
        }
        motor::Node* duz = Dil::kontrol_ekle(ebeveyn, std::make_unique<motor::Node>("DUZ"));
        EXPECT_EQ(duz->parent(), ebeveyn);
        EXPECT_EQ(Dil::kontrol_ekle(nullptr, std::make_unique<motor::Node>("YETIM")), nullptr);
    }
}

} // namespace
